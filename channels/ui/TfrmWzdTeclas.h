#pragma once
// TfrmWzdTeclas: the shortcut editor. Created once, hidden, at start-up; showing and hiding it is the main
// window's business, closing it only hides it.
//
// A three-page wizard around the value list vlstedtTeclas (function, key). At creation, when
// "Teclas.cfg" exists in the settings folder, its lines replace the rows and each row's key is
// given to its main-window action; Finish applies the list and writes the file; Cancel applies
// and writes nothing (the edits stay in the list for the next showing).

#include "channels/core/shortcuts/ShortcutList.h"

#include <QDialog>
#include <QHash>
#include <QPointer>
#include <memory>

class QAction;
namespace Ui { class TfrmWzdTeclas; }

class TfrmWzdTeclas : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmWzdTeclas(QWidget *parent = nullptr);
    // actionOwner: the main window whose menus and language the editor follows; actions: its
    // shortcut actions by the names Shortcuts::actionNames() gives them (a name it lacks is
    // skipped); settingsFolder: where "Teclas.cfg" lives.
    TfrmWzdTeclas(QWidget *actionOwner, const QHash<QString, QAction *> &actions, const QString &settingsFolder,
                  QWidget *parent = nullptr);
    ~TfrmWzdTeclas() override;

    Ui::TfrmWzdTeclas *form() const { return ui.get(); }
    const Shortcuts::Rows &rows() const { return m_rows; }
    QString fileName() const;

    // Shows the editor modally; afterwards the first page is the one shown next time.
    int exec() override;
    // Applies every row to its action and writes "Teclas.cfg"; false (with a message) when the
    // file could not be written.
    bool jvwzdTeclasFinishButtonClick();
    // Row r's key converted and given to the action at position r - 1 (an action not present
    // in the main window is skipped).
    void applyToActions();
    // Menu titles whose Alt+letter mnemonic an action now holds lose that mnemonic.
    void resolveMnemonicClashes();

    // The key swap of the cell being edited (the cell editor drives it).
    Shortcuts::KeySwap swap;
    void vlstedtTeclasGetEditText(int row);
    void vlstedtTeclasSetEditText(const QString &text);
    void vlstedtTeclasValidate(const QString &text);

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    // The rows' keys become the keys their actions hold.
    void takeKeysInForce();
    void fillList();
    void retranslateWizardButtons();
    QAction *action(const QString &name) const { return m_actions.value(name); }

    std::unique_ptr<Ui::TfrmWzdTeclas> ui;
    QPointer<QWidget> m_actionOwner;
    QHash<QString, QPointer<QAction>> m_actions;
    QString m_folder;
    Shortcuts::Rows m_rows;
    int m_firstPage = -1;
};

// The one reference through which the other windows reach it (null while none exists).
extern TfrmWzdTeclas *frmWzdTeclas;
