#pragma once
// The bearing search panel PanelBaseRol of the main window: maker list, search text, result
// grid and the defect frequencies of the chosen bearing (RolSelected). The main window owns
// it and lends it to a channel window while that window's bearing list asks for it.

#include "channels/core/bearings/BearingDatabase.h"
#include "common/core/Geral.h"

#include <QFrame>
#include <QPointer>

class QBoxLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;
class BearingResultModel;

class BearingSearchPanel : public QFrame
{
    Q_OBJECT
public:
    explicit BearingSearchPanel(QWidget *parent = nullptr);
    ~BearingSearchPanel() override;

    // Loads the maker list from the bearing file at path (empty: none found); the headers and
    // the all-makers item follow the English menu. False with the message when there is no
    // file.
    bool CarregaRolamentos(const QString &path, bool english);
    // The headers and the "all makers" item in English or in Portuguese, the file left loaded.
    void setEnglish(bool english);
    void BuscaRol();
    void MostraRolamento();
    // The search text, as a motor bearing edit hands it over.
    void setSearchText(const QString &text);
    bool fileFound() const { return m_db.isLoaded(); }
    const BearingDatabase &database() const { return m_db; }

    TRol RolSelected;

    // Moves the panel into a window, at the end of dock, a row layout of that window, so that
    // it takes a column of its own beside the charts instead of lying over them; the layout
    // keeps it in place when the window is resized. Null window: back to home, hidden.
    void attachTo(QWidget *window, QBoxLayout *dock);
    QWidget *attachedWindow() const { return m_window; }

signals:
    // The bearing file is there or missing (the search button follows).
    void searchAvailable(bool available);
    // A message for the user (the missing-file message).
    void message(const QString &text);
    void rolSelectedChanged();

protected:
    void changeEvent(QEvent *event) override;

private:
    void clearPanes();
    void retranslate();

    BearingDatabase m_db;
    QString m_path;
    bool m_english = false;
    QComboBox *ComboBoxRol;
    QLineEdit *btnEditBuscaRol;
    QLabel *LabelBuscarol;
    QLabel *LabelRolFound;
    QTableView *GridBuscaRol;
    BearingResultModel *m_model;
    QLabel *StatusPaneFTF, *StatusPaneBSF, *StatusPaneBPFO, *StatusPaneBPFI;
    QLabel *StatusPaneMarcaBusca, *StatusPaneNrBusca;
    QWidget *m_home;
    QPointer<QWidget> m_window;
    int m_found = 0;
};
