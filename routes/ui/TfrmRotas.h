#pragma once
// TfrmRotas: the route runner with its inspection checklists. Created once, hidden, at
// start-up; showing and hiding it is the main window's business, closing it only hides it.
// It opens a route file into its tree, opens, measures and saves the points in turn, marks the
// saved reading of a point (RouteMarking) and can dock into the main window in analysis mode.
// The route itself (file, tree model, log, counters) lives in its RouteRunner.

#include "common/iface/RouteMarking.h"
#include "routes/core/RouteRunner.h"

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

namespace Ui { class TfrmRotas; }

class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QSplitter;
class QTabWidget;
class QToolButton;
class QTreeView;
class InspectionPanel;
class RouteTreeIconModel;

class TfrmRotas : public QWidget, public RouteMarking
{
    Q_OBJECT
public:
    explicit TfrmRotas(QWidget *parent = nullptr);
    ~TfrmRotas() override;

    RouteRunner &runner() { return m_runner; }

    // Opens a route into the tree; false (after the message) when it could not be opened.
    bool AbreRota(const QString &path);
    void BitBtnFechaRotaClick();
    void BitBtnZeraRotaClick();
    void BitBtnJustificaRotaClick();
    void Set_Status_Rota();
    bool SalvaEstadoRota();
    // Opens the focused point (double click, Enter, a click in analysis mode); false when a
    // point is focused but its configuration could not be opened.
    bool TreeViewRotaDblClick();
    // "Mede": reads the focused point (opened first when no channel window exists); true when
    // a reading ran to its end.
    bool glwbtnMeasureClick();
    // "Mede, Salva e Abre Próximo Ponto com RPM padrão": read, the default speed into every
    // channel window, save, next point; a reading or a save that fails ends it there.
    void GBtnMSAPP_RPMClick();

    // The route commands of the main window ("Próxima Config.", "Config. Anterior", "Próxima
    // Máquina", "Máquina Anterior"): the focus moves (RouteNavigation) and is scrolled into
    // view; a point reached by "Próxima Config." or "Config. Anterior" is opened. Nothing
    // happens without a focused node; false then.
    bool ProximaConfig();
    bool ConfigAnterior();
    bool ProximaMaquina();
    bool MaquinaAnterior();
    // The focus to the next point, not opened.
    bool focusNextPoint();
    void btnUpClick();
    void btnDownClick();
    void chkbxAnaliseClick();
    void BtnEditaRotaClick();
    // "Foto": opens the camera, or saves its picture as the focused point's photo.
    void BtnCameraRotaClick();
    // The camera window's current picture (none until a camera registers).
    std::function<QImage()> cameraPicture;
    // The main window's camera toggle: pressed when it is up (true), so that the first press
    // only opens the camera; false when it was down already (or there is none).
    std::function<bool()> openCamera;

    // The show state around a measurement: 2 maximised, 1 minimised, 3 otherwise.
    void GetJanelaRotaState();
    void SetJanelaRotaState();

    // Route mode: the window is shown (minimised included) with a route open.
    bool routeMode() const;
    bool analysisMode() const;

    // The focused node of the tree (invalid when none).
    QModelIndex focusedNode() const;
    void setFocusedNode(const QModelIndex &index);

    // RouteMarking
    Previous checkPoint() override;
    Previous checkPointUnattended() override;
    void markPoint(const RouteReading &reading) override;

    // Docking into the main window (analysis mode): the panel is the main window's "pnlDock",
    // set by the main window. Without one, analysis mode works undocked.
    void setDockPanel(QWidget *panel);

    // The inspection checklists of the machine focused in the tree (the tab "Inspeção").
    // SelecionaMaquinaInspec: the focused folder node chooses the machine and its file;
    // AbreInspec loads NomeInspec; SalvaInspec writes the tables into the file they came from.
    void SelecionaMaquinaInspec();
    void AbreInspec();
    bool SalvaInspec();
    void Set_Condicao(int code);
    // ListaInspec := the inspection files of the open route's machines (relative, route order).
    void ListaInspecRota();
    void AlinhaMenu(int position);
    void AjustaFonteInspec(int pointSize);
    void Set_Usuario_Rota();

    // The route log window's refresh after the log changed.
    std::function<void()> logChanged;

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildLayout();
    void retranslateExtras();
    void connectControls();
    void TreeViewRotaFocusedNodeChanged();
    void showPicture(const QModelIndex &point);
    void showNewestReadings();
    void clearPanes();
    void setRouteOpen(bool open);
    void popupMenu(const QPoint &pos);
    void adicListaRelatorio();
    void removeListaRelatorio();
    void limparListaRelatorio();
    QString machineFolder(const QModelIndex &machine) const;
    void dock(bool on);
    void message(const QString &text);
    bool step(QModelIndex (*to)(const RouteTreeModel &, const QModelIndex &), bool open);
    void exportInspection();

    std::unique_ptr<Ui::TfrmRotas> ui;
    RouteRunner m_runner;
    RouteTreeIconModel *m_view = nullptr;
    bool m_attended = true;
    int m_rotaState = 3;
    QPointer<QWidget> m_dockPanel;
    QRect m_undockedGeometry;
    QList<int> m_undockedSplitter;

public:
    // Controls by their component names.
    QTabWidget *PageControlRota = nullptr;
    QWidget *TabRota = nullptr;
    QWidget *TabInspecao = nullptr;
    QFrame *ToolBarRota = nullptr;
    QToolButton *BtnMaqAnterior = nullptr;
    QToolButton *BtnProxMaq = nullptr;
    QToolButton *BtnAbrirConfigRota = nullptr;
    QToolButton *glwbtnMeasure = nullptr;
    QToolButton *BtnSalvarTodos = nullptr;
    QToolButton *GBtnMSAPP_RPM = nullptr;
    QToolButton *btnExportaTodaInspec = nullptr;
    QSplitter *SplitterRota = nullptr;
    QFrame *pnlComando = nullptr;
    QGroupBox *GroupBoxFoto = nullptr;
    QLabel *ImageRota = nullptr;
    QFrame *pnlJustifica = nullptr;
    QPushButton *BitBtnJustificaRota = nullptr;
    QLineEdit *EditJustifica = nullptr;
    QFrame *pnlOpcoes = nullptr;
    QToolButton *BitBtnFechaRota = nullptr;
    QToolButton *BitBtnZeraRota = nullptr;
    QToolButton *BtnAbrirRota = nullptr;
    QToolButton *BtnEditaRota = nullptr;
    QToolButton *BtnCameraRota = nullptr;
    QSpinBox *SpinEditFonte = nullptr;
    QCheckBox *chkbxAnalise = nullptr;
    QFrame *pnlRPM = nullptr;
    QLineEdit *LabeledEditRPM = nullptr;
    QGroupBox *pnlArvore = nullptr;
    QLabel *StatusPaneArqNome = nullptr;
    QLabel *StatusPanePathArq = nullptr;
    QLabel *StatusPaneContaPontoRota = nullptr;
    QProgressBar *ProgressStatusRota = nullptr;
    QLineEdit *EditProcura = nullptr;
    QTreeView *TreeViewRota = nullptr;
    QPushButton *btnUp = nullptr;
    QPushButton *btnDown = nullptr;
    QFrame *pnlNavega = nullptr;
    QPushButton *btnMSP = nullptr;
    QPushButton *btnProximaConfig = nullptr;
    QPushButton *btnConfigAnterior = nullptr;
    QLabel *StatusPaneNomeArq = nullptr;
    QLabel *StatusPaneUsuario = nullptr;
    QLabel *GlyphStatusUsuario = nullptr;
    QLabel *StatusPaneRelogio = nullptr;
    InspectionPanel *PainelInspec = nullptr;
    QMenu *PopupMenuRota = nullptr;
    QAction *ExpandirNos = nullptr;
    QAction *ContrairNos = nullptr;
    QAction *AdicListaRelatorio = nullptr;
    QAction *RemoveListaRelatorio = nullptr;
    QAction *LimparListaRelatorio = nullptr;
};

// The one reference through which the other windows reach it (null while none exists).
extern TfrmRotas *frmRotas;
