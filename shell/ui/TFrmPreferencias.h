#pragma once
// TFrmPreferencias: the preferences window. Created once, hidden, at start-up; showing and hiding it is the main
// window's business, closing it only hides it (after the folder check, writing the settings).
//
// The window is a view of the settings store: its controls are loaded from the store without
// running any handler, and every change a person makes goes into the store, which then tells
// every window (SettingsStore::notifyChanged). The tab "Inspeção Sensitiva" holds the inspection
// users and the login.

#include "shell/core/login/LoginWorker.h"
#include "shell/core/login/PasswordSaver.h"
#include "shell/core/login/UserLogin.h"

#include <QWidget>
#include <functional>
#include <memory>

namespace Ui { class TFrmPreferencias; }
class QAbstractButton;
class QButtonGroup;
class QSplitter;
class QToolButton;
class SettingsStore;
struct SettingsValues;

class TFrmPreferencias : public QWidget
{
    Q_OBJECT
public:
    explicit TFrmPreferencias(QWidget *parent = nullptr);
    ~TFrmPreferencias() override;

    // Loads every control from the store (no handler runs). Done at creation and whenever the
    // store changed while the window was hidden.
    void SetIniPreferencias();

    // The file last chosen for the chart background, and the font of the report and register tables.
    QString EnderFiguraOriginal;
    QString fontName() const;
    int fontSize() const;

    // The login: the users of the password file, and the level of the logged user.
    UserLogin &login() { return m_login; }
    QString enderSenha() const;
    void Set_Usuario(int level);

    // Sizes the chosen picture into the settings folder and makes it the chart background;
    // false when the picture could not be read or written (nothing changes then).
    bool SizePicture();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    SettingsStore *store() const;
    // Every change of a control goes through here: the store is changed, then told.
    void change(const std::function<void(SettingsValues &)> &f);
    void connectHandlers();
    void loadColours();
    void chooseColour(QToolButton *button, quint32 SettingsValues::*field);
    void DirectoryEditBaseChange();
    void DirectoryEditAlarmesChange();
    void modelSplitterMoved(QSplitter *splitter, int SettingsValues::*field);
    void applyModelOrientation();
    void BitBtnBuscaImagemClick();
    void LabelFonteDblClick();
    void BtnCriaArqComandoClick();
    void updateFiguraButtons();
    // login tab
    void loadPasswords();
    void fillGrid();
    void fillUsers();
    void MaskEditSenhaChange();
    void ComboBoxUsuarioChange();
    void GridSenhasEditCellDone(int row, int column);
    void BtnAddSenhaClick();
    void BtnRemoveSenhaClick();
    void BtnSaveSenhaClick();
    void passwordsSaved();
    void updatePasswordEditing();
    void updateRemoveButton();

    std::unique_ptr<Ui::TFrmPreferencias> ui;
    QButtonGroup *m_organizar = nullptr;
    QButtonGroup *m_filtro = nullptr;
    QButtonGroup *m_freqVel = nullptr;
    QButtonGroup *m_tamanhoFigura = nullptr;
    QButtonGroup *m_posicaoMenu = nullptr;
    QButtonGroup *m_icones = nullptr;
    UserLogin m_login;
    LoginWorker *m_loginWorker = nullptr;
    quint64 m_loginRequest = 0;   // the request whose level is applied (0: none)
    // Saves the list off the GUI thread; while it runs the list cannot be edited, so the rows
    // it saved (with their hashes) are the rows the window holds when it ends.
    PasswordSaver *m_passwordSaver = nullptr;
    int m_level = 0;
    bool m_loading = false;
};

// The one reference through which the other windows reach it (null while none exists).
extern TFrmPreferencias *FrmPreferencias;
