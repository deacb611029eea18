// The controls of the route window, built once: the route tab with its tool bar, the command
// panel (photo, justify, options), the tree group and the navigation panel; the inspection tab
// (hidden until a machine is focused); the bottom status bar.

#include "routes/ui/TfrmRotas.h"

#include "platform/ui/button/WrapButton.h"
#include "routes/ui/InspectionPanel.h"
#include "routes/ui/RouteImages.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTime>
#include <QTimer>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Sets the object name and returns the same pointer with its static type kept, so a control is
// created, named and assigned in one expression. It works for widgets and for the menu's actions
// alike. The name matters beyond styling: retranslateExtras finds two labels by it.
template <class T>
T *named(T *w, const char *name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

// The tool bar's captions of two or more words take two lines, so that the seven buttons fit
// the window's width.
QToolButton *toolButton(QWidget *parent, const char *name, bool wrap = false)
{
    // Both branches of the conditional meet in QToolButton, so the caller gets the base type
    // whether or not the caption wraps.
    auto *b = named(wrap ? new WrapToolButton(parent) : new QToolButton(parent), name);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // A tool button is fixed in width by default. Expanding lets it grow into its share: in the
    // tool bar there are six buttons with stretch 1 and one with 2, so the wide one gets 2 of 8
    // parts.
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return b;
}

// A long path or name is shown shortened rather than widening the window.
QLabel *pane(QWidget *parent, const char *name)
{
    auto *l = named(new ElidedLabel(parent), name);
    l->setFrameShape(QFrame::StyledPanel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumHeight(20);
    return l;
}

} // namespace

// Creates every control under a parent that owns it and leaves the captions empty;
// retranslateExtras fills them and dereferences the pointers set here, so this has to run first.
// It must run once only, since a second pass would build a second set of controls.
void TfrmRotas::buildLayout()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(2, 2, 2, 2);
    outer->setSpacing(2);

    PageControlRota = named(new QTabWidget(this), "PageControlRota");
    outer->addWidget(PageControlRota, 1);
    TabRota = named(new QWidget(PageControlRota), "TabRota");
    TabInspecao = named(new QWidget(PageControlRota), "TabInspecao");
    // The order of these two calls fixes the tab indexes: 0 is the route and 1 the inspection. The
    // hiding at the end of this method and the captions in retranslateExtras address the tabs by
    // these numbers.
    PageControlRota->addTab(TabRota, QString());
    PageControlRota->addTab(TabInspecao, QString());
    {
        auto *insp = new QVBoxLayout(TabInspecao);
        insp->setContentsMargins(0, 0, 0, 0);
        // Has to exist before the status bar is built, because that takes the user glyph and the
        // user pane from this panel.
        PainelInspec = new InspectionPanel(TabInspecao);
        insp->addWidget(PainelInspec);
    }

    auto *tab = new QVBoxLayout(TabRota);
    tab->setContentsMargins(2, 2, 2, 2);
    ToolBarRota = named(new QFrame(TabRota), "ToolBarRota");
    auto *bar = new QHBoxLayout(ToolBarRota);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(2);
    BtnMaqAnterior = toolButton(ToolBarRota, "BtnMaqAnterior", true);
    BtnProxMaq = toolButton(ToolBarRota, "BtnProxMaq", true);
    BtnAbrirConfigRota = toolButton(ToolBarRota, "BtnAbrirConfigRota", true);
    glwbtnMeasure = toolButton(ToolBarRota, "glwbtnMeasure", true);
    BtnSalvarTodos = toolButton(ToolBarRota, "BtnSalvarTodos", true);
    GBtnMSAPP_RPM = toolButton(ToolBarRota, "GBtnMSAPP_RPM", true);
    btnExportaTodaInspec = toolButton(ToolBarRota, "btnExportaTodaInspec", true);
    // The seven buttons share the width; the measure-save-next button takes two shares.
    for (QToolButton *b : {BtnMaqAnterior, BtnProxMaq, BtnAbrirConfigRota, glwbtnMeasure, BtnSalvarTodos,
                           GBtnMSAPP_RPM, btnExportaTodaInspec})
        bar->addWidget(b, b == GBtnMSAPP_RPM ? 2 : 1);
    tab->addWidget(ToolBarRota);

    // A widget constructed with the splitter as parent is inserted into it at once. The order in
    // which pnlComando, pnlArvore and pnlNavega are created is therefore their order from left to
    // right, and gives the indexes 0, 1 and 2 used for the stretch factors below.
    SplitterRota = named(new QSplitter(Qt::Horizontal, TabRota), "SplitterRota");
    tab->addWidget(SplitterRota, 1);

    // Command panel.
    pnlComando = named(new QFrame(SplitterRota), "pnlComando");
    // No fixed least width: the splitter leaves the panel what its buttons need in the chosen
    // language (a fixed one let it squeeze their captions).
    auto *cmd = new QVBoxLayout(pnlComando);
    cmd->setContentsMargins(0, 0, 0, 0);
    GroupBoxFoto = named(new QGroupBox(pnlComando), "GroupBoxFoto");
    auto *foto = new QVBoxLayout(GroupBoxFoto);
    ImageRota = named(new QLabel(GroupBoxFoto), "ImageRota");
    ImageRota->setAlignment(Qt::AlignCenter);
    // An explicit least size replaces the one the label would derive from its picture, so a large
    // photo cannot force the command panel wider.
    ImageRota->setMinimumSize(120, 90);
    // The picture is stretched to fill the label, whatever its own proportions are.
    ImageRota->setScaledContents(true);
    foto->addWidget(ImageRota);
    cmd->addWidget(GroupBoxFoto, 1);

    pnlJustifica = named(new QFrame(pnlComando), "pnlJustifica");
    auto *just = new QVBoxLayout(pnlJustifica);
    just->setContentsMargins(0, 0, 0, 0);
    BitBtnJustificaRota = named(new QPushButton(pnlJustifica), "BitBtnJustificaRota");
    BitBtnJustificaRota->setEnabled(false);
    EditJustifica = named(new QLineEdit(pnlJustifica), "EditJustifica");
    just->addWidget(BitBtnJustificaRota);
    just->addWidget(EditJustifica);
    cmd->addWidget(pnlJustifica);

    pnlOpcoes = named(new QFrame(pnlComando), "pnlOpcoes");
    // Three columns: the buttons fill row 0 and two cells of row 1, the font field spans columns 1
    // and 2, and the analysis check box spans all three.
    auto *opt = new QGridLayout(pnlOpcoes);
    opt->setContentsMargins(0, 0, 0, 0);
    BtnAbrirRota = toolButton(pnlOpcoes, "BtnAbrirRota");
    BitBtnFechaRota = toolButton(pnlOpcoes, "BitBtnFechaRota");
    BitBtnZeraRota = toolButton(pnlOpcoes, "BitBtnZeraRota");
    BtnEditaRota = toolButton(pnlOpcoes, "BtnEditaRota");
    BtnCameraRota = toolButton(pnlOpcoes, "BtnCameraRota");
    opt->addWidget(BtnAbrirRota, 0, 0);
    opt->addWidget(BitBtnFechaRota, 0, 1);
    opt->addWidget(BitBtnZeraRota, 0, 2);
    opt->addWidget(BtnEditaRota, 1, 0);
    opt->addWidget(BtnCameraRota, 1, 1);
    auto *fonteLabel = named(new QLabel(pnlOpcoes), "LabelFonte");
    SpinEditFonte = named(new QSpinBox(pnlOpcoes), "SpinEditFonte");
    SpinEditFonte->setRange(8, 20);
    SpinEditFonte->setValue(8);
    fonteLabel->setBuddy(SpinEditFonte);
    opt->addWidget(fonteLabel, 2, 0);
    opt->addWidget(SpinEditFonte, 2, 1, 1, 2);
    chkbxAnalise = named(new QCheckBox(pnlOpcoes), "chkbxAnalise");
    opt->addWidget(chkbxAnalise, 3, 0, 1, 3);
    cmd->addWidget(pnlOpcoes);

    pnlRPM = named(new QFrame(pnlComando), "pnlRPM");
    auto *rpm = new QHBoxLayout(pnlRPM);
    rpm->setContentsMargins(0, 0, 0, 0);
    auto *rpmLabel = named(new QLabel(pnlRPM), "LabelRPM");
    LabeledEditRPM = named(new QLineEdit(pnlRPM), "LabeledEditRPM");
    // The pattern must match the whole text, so only digits can be typed. An empty field also
    // passes and the length has no limit, so whoever reads the speed has to handle empty text and
    // a number too large for its type.
    LabeledEditRPM->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")),
                                                                 LabeledEditRPM));
    rpmLabel->setBuddy(LabeledEditRPM);
    rpm->addWidget(rpmLabel);
    rpm->addWidget(LabeledEditRPM, 1);
    cmd->addWidget(pnlRPM);

    // The tree group.
    pnlArvore = named(new QGroupBox(SplitterRota), "pnlArvore");
    auto *tree = new QVBoxLayout(pnlArvore);
    auto *names = new QHBoxLayout;
    StatusPaneArqNome = pane(pnlArvore, "StatusPaneArqNome");
    StatusPanePathArq = pane(pnlArvore, "StatusPanePathArq");
    names->addWidget(StatusPaneArqNome, 1);
    names->addWidget(StatusPanePathArq, 1);
    tree->addLayout(names);
    auto *counter = new QHBoxLayout;
    StatusPaneContaPontoRota = pane(pnlArvore, "StatusPaneContaPontoRota");
    StatusPaneContaPontoRota->setMinimumWidth(70);
    ProgressStatusRota = named(new QProgressBar(pnlArvore), "ProgressStatusRota");
    // The bar counts in percent and ignores a value outside 0 to 100, so counts have to be scaled
    // first: 3 of 12 points is 25.
    ProgressStatusRota->setRange(0, 100);
    ProgressStatusRota->setValue(0);
    counter->addWidget(StatusPaneContaPontoRota);
    counter->addWidget(ProgressStatusRota, 1);
    tree->addLayout(counter);
    EditProcura = named(new QLineEdit(pnlArvore), "EditProcura");
    EditProcura->setClearButtonEnabled(true);
    tree->addWidget(EditProcura);
    TreeViewRota = named(new QTreeView(pnlArvore), "TreeViewRota");
    TreeViewRota->setHeaderHidden(true);
    // No key or click starts an editor in a row, even if the model allows editing; double click
    // and Enter are used to open a point.
    TreeViewRota->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The tree shows no menu by itself; it only emits customContextMenuRequested with a position
    // in its viewport.
    TreeViewRota->setContextMenuPolicy(Qt::CustomContextMenu);
    // The view measures one row and uses that height for the rest, which keeps a large route fast.
    // It holds only while all rows are equally high; a taller one would be cut.
    TreeViewRota->setUniformRowHeights(true);
    // Otherwise the double click that opens a point would also expand or collapse a folder node.
    TreeViewRota->setExpandsOnDoubleClick(false);
    tree->addWidget(TreeViewRota, 1);
    auto *moves = new QHBoxLayout;
    btnUp = named(new QPushButton(pnlArvore), "btnUp");
    btnDown = named(new QPushButton(pnlArvore), "btnDown");
    btnUp->setEnabled(false);
    btnDown->setEnabled(false);
    moves->addWidget(btnUp);
    moves->addWidget(btnDown);
    tree->addLayout(moves);

    // Navigation panel.
    pnlNavega = named(new QFrame(SplitterRota), "pnlNavega");
    auto *nav = new QVBoxLayout(pnlNavega);
    nav->setContentsMargins(0, 0, 0, 0);
    btnMSP = named(new WrapPushButton(pnlNavega), "btnMSP");
    btnProximaConfig = named(new WrapPushButton(pnlNavega), "btnProximaConfig");
    btnConfigAnterior = named(new WrapPushButton(pnlNavega), "btnConfigAnterior");
    for (QPushButton *b : {btnMSP, btnProximaConfig, btnConfigAnterior}) {
        // A push button is fixed in height by default, so without this the stretch would not
        // enlarge it. The shares are 2, 1 and 1: of 400 pixels, btnMSP gets about 200 and the
        // other two 100 each.
        b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        nav->addWidget(b, b == btnMSP ? 2 : 1);
    }
    // When the window is resized, the tree in the middle takes the change and the side panels keep
    // their width.
    SplitterRota->setStretchFactor(0, 0);
    SplitterRota->setStretchFactor(1, 1);
    SplitterRota->setStretchFactor(2, 0);
    // Needs all three panels in place. If the splitter is not 640 pixels wide, the numbers act as
    // proportions.
    SplitterRota->setSizes({210, 330, 100});

    // Status bar.
    auto *status = new QHBoxLayout;
    StatusPaneNomeArq = pane(this, "StatusPaneNomeArq");
    // The checklists' user glyph and pane live in this status bar.
    GlyphStatusUsuario = PainelInspec->userGlyph();
    StatusPaneUsuario = PainelInspec->userPane();
    StatusPaneUsuario->setFrameShape(QFrame::StyledPanel);
    StatusPaneUsuario->setFrameShadow(QFrame::Sunken);
    StatusPaneUsuario->setMinimumHeight(20);
    status->addWidget(StatusPaneNomeArq, 1);
    status->addWidget(GlyphStatusUsuario);
    status->addWidget(StatusPaneUsuario);
    StatusPaneRelogio = pane(this, "StatusPaneRelogio");
    status->addWidget(StatusPaneRelogio);
    // Owned by the window, so the ticking ends with it and the lambda never outlives the pane it
    // writes to.
    auto *clock = new QTimer(this);
    auto tick = [this] { StatusPaneRelogio->setText(QLocale().toString(QTime::currentTime(), QLocale::ShortFormat)); };
    connect(clock, &QTimer::timeout, this, tick);
    clock->start(1000);
    // Fills the clock at once; the timer's first timeout comes only after a second.
    tick();
    outer->addLayout(status);

    PopupMenuRota = named(new QMenu(this), "PopupMenuRota");
    ExpandirNos = named(PopupMenuRota->addAction(QString()), "ExpandirNos");
    ContrairNos = named(PopupMenuRota->addAction(QString()), "ContrairNos");
    AdicListaRelatorio = named(PopupMenuRota->addAction(QString()), "AdicListaRelatorio");
    RemoveListaRelatorio = named(PopupMenuRota->addAction(QString()), "RemoveListaRelatorio");
    LimparListaRelatorio = named(PopupMenuRota->addAction(QString()), "LimparListaRelatorio");
    // Of the five menu entries only this one starts disabled.
    AdicListaRelatorio->setEnabled(false);

    // The route commands wait for a route.
    for (QWidget *w : std::initializer_list<QWidget *>{BtnMaqAnterior, BtnProxMaq, BtnAbrirConfigRota, GBtnMSAPP_RPM,
                                                       btnExportaTodaInspec, btnMSP, btnProximaConfig,
                                                       btnConfigAnterior})
        w->setEnabled(false);
    // Waits like the commands above. BtnAbrirRota stays enabled, as it is the way to get a route,
    // and so does BtnSalvarTodos.
    glwbtnMeasure->setEnabled(false);
    // Hidden, not removed, so index 1 remains valid and the panel keeps its place.
    PageControlRota->setTabVisible(1, false);
}

// Sets captions only and touches no state, so it can run again after each change of language. The
// file, counter, user and clock panes are left alone because their text is data.
void TfrmRotas::retranslateExtras()
{
    PageControlRota->setTabText(0, tr("Rota Vibração"));
    PageControlRota->setTabText(1, tr("Inspeção"));
    BtnMaqAnterior->setText(tr("Máquina Anterior"));
    BtnProxMaq->setText(tr("Próxima Máquina"));
    BtnAbrirConfigRota->setText(tr("Abrir Config Rota"));
    glwbtnMeasure->setText(tr("Mede"));
    BtnSalvarTodos->setText(tr("Salvar Todos"));
    GBtnMSAPP_RPM->setText(tr("Mede, Salva e Abre Próximo Ponto com RPM padrão"));
    btnExportaTodaInspec->setText(tr("Exporta Inspeção"));
    GroupBoxFoto->setTitle(tr("Foto"));
    BitBtnJustificaRota->setText(tr("Não disponível Justificar:"));
    BtnAbrirRota->setText(tr("Abrir Rota"));
    BitBtnFechaRota->setText(tr("Fechar Rota"));
    BitBtnFechaRota->setToolTip(tr("Fechar Rota"));
    BitBtnZeraRota->setText(tr("Zerar"));
    BitBtnZeraRota->setToolTip(tr("Inicia as leituras da Rota novamente"));
    BtnEditaRota->setText(tr("Edita Rota"));
    BtnCameraRota->setText(tr("Foto"));
    // This label has no member, so it is found by the name given in buildLayout. If the two names
    // differ, the caption is silently left empty; the same holds for LabelRPM.
    if (auto *l = findChild<QLabel *>(QStringLiteral("LabelFonte")))
        l->setText(tr("Fonte"));
    chkbxAnalise->setText(tr("Modo Análise"));
    if (auto *l = findChild<QLabel *>(QStringLiteral("LabelRPM")))
        l->setText(tr("RPM= "));
    pnlArvore->setTitle(tr("Arquivos da Rota:"));
    EditProcura->setPlaceholderText(tr("Procurar"));
    // The source text is the key into the translation catalogue, leading space included; changing
    // it here alone loses the translation.
    btnUp->setText(tr(" Mover para cima"));
    btnDown->setText(tr("Mover para baixo"));
    btnMSP->setText(tr("Mede, Salva e Abre Próximo Ponto"));
    btnProximaConfig->setText(tr("Próxima Config."));
    btnConfigAnterior->setText(tr("Config. Anterior"));
    ExpandirNos->setText(tr("Expandir nós"));
    ContrairNos->setText(tr("Contrair nós"));
    AdicListaRelatorio->setText(tr("Adic. Lista Relatório"));
    RemoveListaRelatorio->setText(tr("Remove Lista Relatório"));
    LimparListaRelatorio->setText(tr("LimparLista Relatório"));
}
