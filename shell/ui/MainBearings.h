#pragma once
// The main window's bearing and motor look-up: the toggle "Dados de Rolamentos" with the
// search panel PanelBaseRol, lent to a channel window while its bearing list asks for it,
// and the drop-down "Dados de Motores" with the motor panel. Owned by the main window.

#include "common/core/Geral.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QString>

class BearingSearchPanel;
class MotorPanel;
class QToolButton;
class TFormMain;
class TFrmCanal;
namespace Ui { class TFormMain; }

class MainBearings : public QObject
{
    // Its texts are the main window's.
    Q_DECLARE_TR_FUNCTIONS(TFormMain)
public:
    // The two buttons go at the end of the windows' tool bar.
    MainBearings(TFormMain &main, Ui::TFormMain &form);

    // Loads the bearing file's maker list (the file beside the program, else in the data
    // folder); a missing file disables the search button and says so.
    void CarregaRolamentos(const QString &path = QString());
    void BuscaRol();
    // The bearing chosen in the search (no maker: none chosen).
    TRol RolSelected() const;
    // The search panel moved into the window (null: back to the main window, hidden).
    void Set_Panel_Busca_Rol(TFrmCanal *window);
    // The search panel sits in the window.
    bool panelBuscaRolIn(const TFrmCanal *window) const;
    BearingSearchPanel *panelBaseRol() const;

private:
    void btnbuscarolClick(bool down);
    void placePanelBaseRol();

    TFormMain &m;
    Ui::TFormMain *ui;
    QPointer<BearingSearchPanel> PanelBaseRol;
    MotorPanel *PanelMotores = nullptr;
    QToolButton *btnbuscarol = nullptr;
    QToolButton *ControlDropDownMotores = nullptr;
};
