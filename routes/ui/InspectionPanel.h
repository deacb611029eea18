#pragma once
// The inspection part of the route window: one tab per checklist table of the selected machine
// (PageControlInspec), the administrator's tool bar (ToolbarInspec), the five condition buttons
// (ToolbarEstadoInsp) placed by the preference "Posicao do Menu", and the logged user. It
// follows the login (MainStateView) and the settings store (table font, menu position).

#include "routes/core/inspection/InspectionBook.h"

#include <QWidget>
#include <memory>

namespace Ui { class InspectionPanel; }
class QLabel;
class TFrameInspec;

class InspectionPanel : public QWidget
{
    Q_OBJECT
public:
    explicit InspectionPanel(QWidget *parent = nullptr);
    ~InspectionPanel() override;

    InspectionBook &book() { return m_book; }
    TFrameInspec *frame(int tab) const;
    int tabCount() const;

    // Loads the inspection file of a machine into the tabs (an empty path: no machine, no tabs).
    void AbreInspec(const QString &path);
    // Writes the tables into the file they were loaded from.
    bool SalvaInspec();
    // One of the five condition buttons.
    void Set_Condicao(int code);
    // "Nova Aba" (administrator).
    void BtnInsertRecordClick();
    // The close button of the active tab (administrator, after a question).
    void closeTab(int index);
    // Placement of the condition buttons: 0 top, 1 right, 2 left, 3 bottom.
    void AlinhaMenu(int position);
    int menuPosition() const { return m_posicao; }
    void AjustaFonteInspec(int pointSize);
    // The user's name and glyph, and what the level allows.
    void Set_Usuario_Rota();
    // The user pane and glyph, for a host that shows them in its own status bar.
    QLabel *userPane() const;
    QLabel *userGlyph() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    int level() const;
    void rebuildTabs();
    void showError(const QString &error);

    std::unique_ptr<Ui::InspectionPanel> ui;
    InspectionBook m_book;
    int m_posicao = -1;
};
