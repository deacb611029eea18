#pragma once
// The main window's route commands: the "&Rota" items, route files named on the command line
// or handed over by a second start, the dock panel of the route window's analysis mode, the
// services the route window asks of the main window (RouteHost), and the route window's place
// and show state around a measurement or a frame's question. Owned by the main window.

#include <QCoreApplication>
#include <QObject>

class MainModel;
class QWidget;
class TFormMain;
namespace Ui { class TFormMain; }

class MainRouteCoordinator : public QObject
{
    // Its texts are the main window's.
    Q_DECLARE_TR_FUNCTIONS(TFormMain)
public:
    MainRouteCoordinator(TFormMain &main, MainModel *model, Ui::TFormMain &form);

    // "Rotas" (F7): the route window shown normal, on top, in front.
    void actRotasExecute();
    // "Abrir Rota" (Alt+R): a route file chosen in the open dialog is opened in the route window.
    void actAbrirRotaExecute();
    // "Abrir Relatório de Rota" (F9): the route log window in front.
    void actReportRotaExecute();
    // "Editar Rota": the route editor shown normal, in front.
    void actEditarRotasExecute();
    // "Config. Anterior" (Alt+E), "Próxima Config.", "Abrir Config Rota" (F8), "Próxima
    // Máquina" (F10), "Máquina Anterior" (F11): the route window's focus moves and the point
    // is opened as each command says.
    void actPreviousConfigExecute();
    void actNextConfigExecute();
    void actAbrirConfigRotaExecute();
    void ActNextMaqExecute();
    void ActPrevMaqExecute();
    // "Mede, Salva e Abre Próximo Ponto" (MeasureSaveNext); true when it ran to its end.
    bool actMSNExecute();
    // Opens a route file in the route window (command line, second start); false when it failed.
    bool openRoute(const QString &path);
    // The route window's show state around a measurement.
    void GetJanelaRotaState();
    void SetJanelaRotaState();
    // The route window minimised while a frame asks something (nested questions keep it so).
    void routeWindowAside(bool aside);
    // "Rotas e Inspeção" placed in the middle of the main window.
    void centreRouteWindow();
    // The dock panel (pnlDock) of the route window's and the file browser's analysis mode.
    QWidget *dockPanel() const { return m_dockPanel; }

private:
    TFormMain &m;
    MainModel *m_model;
    QWidget *m_dockPanel = nullptr;       // pnlDock
    bool m_msnRunning = false;            // actMSNExecute runs
    int m_routeAside = 0;                 // questions under way with the route window minimised
    bool m_routeAsideMoved = false;       // the outer question minimised it
    bool m_routeAsideMaximized = false;   // it was maximised before
};
