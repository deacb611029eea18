// The measuring cursors of the signal frame: frequency and time cursors with their readouts,
// the relative cursors, locate, harmonic marks and table, sidebands, the phase meter, period
// lines and the running speed. The arithmetic lives in signal/core/Cursors.

#include "signal/ui/CursorPanel.h"

#include "signal/ui/PolarPanel.h"
#include "signal/ui/HistoryBar.h"
#include "signal/ui/FrameCharts.h"
#include "signal/ui/TFrameSinal.h"
#include "signal/ui/FrameOutput.h"
#include "platform/ui/window/TrText.h"
#include "signal/ui/FitGrid.h"
#include "signal/ui/TrendPanel.h"

#include "common/core/Codecs.h"
#include "common/core/NumberFormat.h"
#include "platform/core/prompt/Prompter.h"
#include "platform/ui/chart/RChart.h"
#include "signal/core/BearingLines.h"
#include "signal/core/SpectralHelpers.h"
#include "signal/core/files/SignalFile.h"
#include "signal/core/history/HistoryOps.h"
#include "platform/core/ini/IniFile.h"

#include "ui_TFrameSinal.h"

#include <QAbstractButton>
#include <QAction>
#include <QSignalBlocker>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace {

// Waveform class of the phase-meter marks: apart from the once-per-revolution marks (class 2),
// which every waveform draw removes.
constexpr int kPhaseMeterClass = 10;

// Runs a function on a double click of the watched widget, or on the pointer entering and
// leaving it.
class EventHook : public QObject
{
public:
    using Handler = std::function<bool(QEvent *)>;
    // The hook is a child of the widget it watches, so Qt deletes it with that widget; callers can
    // drop the pointer that new returns.
    EventHook(QObject *watched, Handler handler) : QObject(watched), m_handler(std::move(handler))
    {
        watched->installEventFilter(this);
    }
    // The handler's answer decides what happens next: true swallows the event, false passes it on
    // to the watched widget. A handler must therefore return false for every event it does not
    // handle, or the widget stops painting and reacting.
    bool eventFilter(QObject *, QEvent *event) override { return m_handler(event); }

private:
    Handler m_handler;
};

QToolButton *makeTool(QWidget *parent, const char *name, const QString &text, const QString &hint, bool checkable)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(text);
    b->setToolTip(hint);
    b->setCheckable(checkable);
    b->setAutoRaise(true);
    return b;
}

// The same with texts of the frame's (QT_TR_NOOP), set again after a language switch.
QToolButton *makeTool(QWidget *parent, const char *name, const char *text, const char *hint, bool checkable)
{
    // The two empty QStrings select the QString overload above, which does the common setup;
    // TrText then supplies the real texts, so no text is set twice in different ways.
    auto *b = makeTool(parent, name, QString(), QString(), checkable);
    TrText::set(b, "TFrameSinal", text, "text");
    TrText::set(b, "TFrameSinal", hint, "toolTip");
    return b;
}

// Adds w to the tool bar's layout, before the closing spacer of a box layout.
void addToBar(QWidget *bar, QWidget *w)
{
    auto *lay = qobject_cast<QBoxLayout *>(bar->layout());
    if (!lay) {
        // A layout that is not a box has no insert position, so the widget goes at its end.
        // Without a layout the widget stays a plain child of the bar and is not positioned.
        if (bar->layout())
            bar->layout()->addWidget(w);
        return;
    }
    int at = lay->count();
    // With five items of which the last is the spacer, at goes from 5 to 4 and the button lands
    // before the spacer. Without a closing spacer at stays at the count, which appends.
    if (at > 0 && lay->itemAt(at - 1)->spacerItem())
        --at;
    lay->insertWidget(at, w);
}

// Markers of one type and colour gathered and drawn as one chart item.
struct MarkBatch
{
    // Parallel arrays: x[i] and y[i] form one marker, so both grow together in add and are emptied
    // together in draw.
    std::vector<double> x, y;
    void add(double px, double py)
    {
        x.push_back(px);
        y.push_back(py);
    }
    void draw(RChart *c, int type, const QColor &colour)
    {
        // An empty batch adds no chart item. The item joins whatever item class is current on the
        // chart, so callers set the class before drawing; emptying the arrays afterwards lets the
        // same batch be filled again.
        if (!x.empty())
            c->addMarks(x, y, type, colour);
        x.clear();
        y.clear();
    }
};

// A cell's text; with a point, the (x, y) a click on the row moves the crosshair to. A new
// item is complete before it joins the grid.
void setCell(QTableWidget *g, int row, int col, const QString &text, std::optional<QPointF> point = std::nullopt)
{
    // item() is null for a cell that was never filled. Later calls reuse the existing item, so a
    // table refreshed on each cursor step does not allocate new ones.
    QTableWidgetItem *item = g->item(row, col);
    const bool made = !item;
    if (made) {
        item = new QTableWidgetItem(text);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    } else {
        item->setText(text);
    }
    // Without a point the cell keeps whatever point it already had. Cells that were never given
    // one have no user data, which is how the click handler in build tells the header row from a
    // harmonic row.
    if (point) {
        item->setData(Qt::UserRole, point->x());
        item->setData(Qt::UserRole + 1, point->y());
    }
    if (made)
        g->setItem(row, col, item);
}

} // namespace

// ---- construction -----------------------------------------------------------------------------

CursorPanel::CursorPanel(TFrameSinal *frame, Ui::TFrameSinal *form, FrameHost *host, const FrameWidgets &widgets)
    : QObject(frame), m_frame(frame), ui(form), m_host(host)
{
    // These widgets are handed in from outside and must be stored before build runs, because build
    // connects the sideband check box if it is there.
    m_cw.cursorBandas = widgets.cursorBands;
    m_cw.arrastarTempo = widgets.arrastarTempo;
    m_cw.saveTrend = widgets.saveTrend;
    build();
}

void CursorPanel::setDefineMarkItem(QAction *item)
{
    // The menu item arrives after construction. Until then the pointer may be null, and
    // BtnLocateClick tests it before enabling the item.
    m_cw.definirMarcaMenu = item;
}

void CursorPanel::retranslate()
{
    // This caption was set directly with tr() and not through TrText, so it has to be set again
    // here; its neighbours "%" and "db" are the same in each language.
    if (m_cw.valor)
        m_cw.valor->setText(TFrameSinal::tr("Valor"));
}

void CursorPanel::relativeTimeCursorOn()
{
    // setChecked does not emit clicked, so the handler is called by hand; without that call the
    // button would look pressed while the second cursor stayed off.
    m_cw.relativoTempoButton->setChecked(true);
    BtnCursorRelativoTempoClick();
}

void CursorPanel::redrawPhaseMeter()
{
    // Only replaces the marks in the chart's item list; phaseMeterMarks does not repaint, so the
    // caller has to redraw the chart.
    if (m_cw.cicloTempo && m_cw.cicloTempo->isChecked())
        phaseMeterMarks();
}

// Makes the panel's widgets in code and connects them. Ranges, checked states and captions are set
// before the matching connect calls, so no handler runs on a half-built panel. The frame's charts
// must already exist, because their context menus get items here.
void CursorPanel::build()
{
    // relative-cursor status bar under the spectrum
    auto *rel = new QFrame(ui->PanelGraficoFreq);
    m_cw.statusRel = rel;
    rel->setObjectName(QStringLiteral("StatusBarRel"));
    rel->setFrameShape(QFrame::StyledPanel);
    auto *relLay = new QHBoxLayout(rel);
    relLay->setContentsMargins(2, 0, 2, 0);
    for (const char *name : {"StPane_F_SUB_FR", "StPane_F_DIV_FR", "StPane_FR_DIV_F", "StPane_RMS", "StPane_DB"}) {
        auto *pane = new QLabel(rel);
        pane->setObjectName(QLatin1String(name));
        pane->setMinimumWidth(90);
        relLay->addWidget(pane);
        // pane() returns a reference to the matching pointer member, so this assignment fills
        // subFr, divFr, frDiv, rms or db according to the name.
        m_cw.pane(name) = pane;
    }
    relLay->addStretch(1);
    auto *keep =
        TrText::made(new QCheckBox(rel), "TFrameSinal", QT_TRANSLATE_NOOP("TFrameSinal", "Manter Cursor na Janela"));
    keep->setObjectName(QStringLiteral("CkBoxManterCursorJanela"));
    relLay->addWidget(keep);
    // indexOf plus one puts the bar directly below the spectrum's own status bar. If the layout is
    // not a box, the bar remains an unplaced child of the panel.
    if (auto *lay = qobject_cast<QBoxLayout *>(ui->PanelGraficoFreq->layout()))
        lay->insertWidget(lay->indexOf(ui->StatusBarFreq) + 1, rel);
    // Hidden until MenuCursorRelativoFreqClick turns the relative cursor on, since its texts
    // compare two cursors.
    rel->setVisible(false);
    // QLabel has no double-click signal, hence the event filter. It can only be installed after
    // the loop above has filled subFr.
    new EventHook(m_cw.subFr, [this](QEvent *e) {
        if (e->type() != QEvent::MouseButtonDblClick)
            return false;
        StPane_F_SUB_FRDblClick();
        return true;
    });
    connect(keep, &QCheckBox::clicked, this, &CursorPanel::CkBoxManterCursorJanelaClick);

    // spectrum tool bar
    QWidget *fbar = ui->ToolbarFreq;
    m_cw.relativoFreqButton = makeTool(fbar, "BtnCursorRelativoFreq", QT_TRANSLATE_NOOP("TFrameSinal", "Rel"),
                                       QT_TRANSLATE_NOOP("TFrameSinal", "Cursor Relativo"), true);
    auto *defRpmTool = makeTool(fbar, "Def_RPM", QT_TRANSLATE_NOOP("TFrameSinal", "Def RPM"),
                                QT_TRANSLATE_NOOP("TFrameSinal", "Def RPM"), false);
    addToBar(fbar, m_cw.relativoFreqButton);
    addToBar(fbar, defRpmTool);
    // The mark buttons are made and placed here but get no connections in this method; they are
    // collected in m_markButtons for the code that handles marks and notes.
    MarksNotesPanel::Buttons &markButtons = m_markButtons;
    markButtons.defineMark = makeTool(fbar, "BtnDefinirMarca", QT_TRANSLATE_NOOP("TFrameSinal", "Marca"),
                                      QT_TRANSLATE_NOOP("TFrameSinal", "Definir Marca"), false);
    markButtons.editNotes = makeTool(fbar, "BtnEditNotasFreq", QT_TRANSLATE_NOOP("TFrameSinal", "Edit"),
                                     QT_TRANSLATE_NOOP("TFrameSinal", "Notas"), true);
    markButtons.principal = makeTool(fbar, "ToolBtnPrincFreq", QT_TRANSLATE_NOOP("TFrameSinal", "Princ"),
                                     QT_TRANSLATE_NOOP("TFrameSinal", "Principais Frequências"), true);
    for (QToolButton *b : {markButtons.defineMark, markButtons.editNotes, markButtons.principal})
        addToBar(fbar, b);
    // A mark needs a located peak, so the button starts disabled and BtnLocateClick enables it
    // while locate is on.
    markButtons.defineMark->setEnabled(false);
    m_cw.definirMarca = markButtons.defineMark;
    connect(m_cw.relativoFreqButton, &QToolButton::clicked, this,
            &CursorPanel::BtnCursorRelativoFreqClick);
    connect(defRpmTool, &QToolButton::clicked, this, &CursorPanel::Def_RPMClick);
    TrText::set(ui->BtnLocate, "TFrameSinal", QT_TRANSLATE_NOOP("TFrameSinal", "Locate"), "text");
    TrText::set(ui->BtnLocateR, "TFrameSinal", QT_TRANSLATE_NOOP("TFrameSinal", "Locate"), "text");
    connect(ui->BtnLocate, &QToolButton::clicked, this, &CursorPanel::BtnLocateClick);
    connect(ui->BtnLocateR, &QToolButton::clicked, this, &CursorPanel::BtnLocateRClick);
    auto *tl = makeTool(ui->ToolbarFrame, "ToolButtonLocate", QT_TRANSLATE_NOOP("TFrameSinal", "Locate"),
                        QT_TRANSLATE_NOOP("TFrameSinal", "Locate"), true);
    m_cw.toolLocate = tl;
    // Placed right after the harmonics button. This button is a second switch for BtnLocate, and
    // the two are kept equal by ToolButtonLocateClick and BtnLocateClick.
    if (auto *lay = qobject_cast<QBoxLayout *>(ui->ToolbarFrame->layout()))
        lay->insertWidget(lay->indexOf(ui->BtnHarmonica) + 1, tl);
    connect(tl, &QToolButton::clicked, this, &CursorPanel::ToolButtonLocateClick);

    // waveform tool bar
    QWidget *tbar = ui->ToolbarTempo;
    m_cw.relativoTempoButton = makeTool(tbar, "BtnCursorRelativoTempo", QT_TRANSLATE_NOOP("TFrameSinal", "Rel"),
                                        QT_TRANSLATE_NOOP("TFrameSinal", "Cursor Relativo"), true);
    addToBar(tbar, m_cw.relativoTempoButton);
    auto *fase = makeTool(tbar, "BtnDefineCicloTempo", QT_TRANSLATE_NOOP("TFrameSinal", "Fase"),
                          QT_TRANSLATE_NOOP("TFrameSinal", "Medidor de Fase Relativa"), true);
    m_cw.cicloTempo = fase;
    addToBar(tbar, fase);
    // The phase meter measures between two time cursors, so its button appears only when
    // BtnCursorRelativoTempoClick switches the second one on.
    fase->setVisible(false);
    connect(m_cw.relativoTempoButton, &QToolButton::clicked, this,
            &CursorPanel::BtnCursorRelativoTempoClick);
    connect(fase, &QToolButton::clicked, this, &CursorPanel::BtnDefineCicloTempoClick);

    // menus
    auto addItem = [](QMenu *menu, const char *name, const char *text) {
        // The action starts with an empty text that TrText fills. Being checkable, it has already
        // changed state when triggered arrives, so the handlers read isChecked as the new state.
        auto *a = menu->addAction(QString());
        TrText::set(a, "TFrameSinal", text);
        a->setObjectName(QLatin1String(name));
        a->setCheckable(true);
        return a;
    };
    m_cw.relativoFreq = addItem(m_frame->charts()->menuFreq(), "MenuCursorRelativoFreq",
                                QT_TRANSLATE_NOOP("TFrameSinal", "Cursor &Relativo"));
    connect(m_cw.relativoFreq, &QAction::triggered, this, &CursorPanel::MenuCursorRelativoFreqClick);
    m_cw.relativoTempo = addItem(m_frame->charts()->menuTempo(), "MenuCursorRelativoTempo",
                                 QT_TRANSLATE_NOOP("TFrameSinal", "Cursor Relativo"));
    connect(m_cw.relativoTempo, &QAction::triggered, this, &CursorPanel::MenuCursorRelativoTempoClick);

    // harmonic panel
    QWidget *ph = ui->PanelHarmonica;
    ph->setMaximumWidth(300);
    auto *hl = new QVBoxLayout(ph);
    hl->setContentsMargins(2, 2, 2, 2);
    auto *title =
        TrText::made(new QLabel(ph), "TFrameSinal", QT_TRANSLATE_NOOP("TFrameSinal", "Micro Ajuste Harmônicas"));
    title->setObjectName(QStringLiteral("LabelTituloMicro"));
    hl->addWidget(title);
    auto *track = new QSlider(Qt::Horizontal, ph);
    track->setObjectName(QStringLiteral("TrackBarMicroChange"));
    m_cw.micro = track;
    // Zero is the untuned middle position; the locate steps and DefineRPM put the slider back
    // there. The range is set before valueChanged is connected, so it causes no table update.
    track->setRange(-2000, 2000);
    hl->addWidget(track);
    auto *trackLabel = new QLabel(ph);
    trackLabel->setObjectName(QStringLiteral("LabelMicroChange"));
    m_cw.microLabel = trackLabel;
    hl->addWidget(trackLabel);
    auto *defRpm = TrText::made(new QPushButton(ph), "TFrameSinal", QT_TRANSLATE_NOOP("TFrameSinal", "Define RPM"));
    defRpm->setObjectName(QStringLiteral("BtnDefRPM"));
    hl->addWidget(defRpm);
    auto *ordRow = new QHBoxLayout;
    auto *byOrd =
        TrText::made(new QPushButton(ph), "TFrameSinal", QT_TRANSLATE_NOOP("TFrameSinal", " Definir RPM pela Ordem"));
    byOrd->setObjectName(QStringLiteral("BtnDefRPMbyORD"));
    auto *ord = new QSpinBox(ph);
    ord->setObjectName(QStringLiteral("NumericEditORD"));
    m_cw.ordem = ord;
    // The spin box holds whole orders: BtnLocateClick rounds the computed order into it, so 2.6
    // shows as 3, and the user may overwrite it before defining the speed by order. Values outside
    // the range are clamped by the box.
    ord->setRange(-100000, 100000);
    TrText::set(ord, "TFrameSinal", QT_TRANSLATE_NOOP("TFrameSinal", "Número de Ordem"), "toolTip");
    ordRow->addWidget(byOrd);
    ordRow->addWidget(ord);
    hl->addLayout(ordRow);
    // Row 0 is an ordinary row used as the heading and filled by setCell, so the grid starts with
    // one row and the harmonics begin at row 1.
    auto *grid = new FitGrid(1, 3, ph);
    grid->setObjectName(QStringLiteral("GridHarmonicas"));
    m_cw.harmonicas = grid;
    hl->addWidget(grid, 1);
    auto *copy = TrText::made(new QPushButton(ph), "TFrameSinal", QT_TRANSLATE_NOOP("TFrameSinal", "Copia Tabela"));
    copy->setObjectName(QStringLiteral("BtnCopiaTabelaHar"));
    hl->addWidget(copy);
    auto *unit = TrText::made(new QGroupBox(ph), "TFrameSinal", QT_TRANSLATE_NOOP("TFrameSinal", "Resultado em:"));
    unit->setObjectName(QStringLiteral("RdGroupTabHarm"));
    auto *ul = new QHBoxLayout(unit);
    auto *group = new QButtonGroup(unit);
    const char *unitNames[] = {"RdTabHarmValor", "RdTabHarmPorcento", "RdTabHarmDb"};
    const QString unitTexts[] = {TFrameSinal::tr("Valor"), QStringLiteral("%"), QStringLiteral("db")};
    for (int i = 0; i < 3; ++i) {
        auto *r = new QRadioButton(unitTexts[i], unit);
        r->setObjectName(QLatin1String(unitNames[i]));
        r->setChecked(i == 0);
        (i == 1 ? m_cw.porcento : i == 2 ? m_cw.emDb : m_cw.valor) = r;
        // The ids 0, 1 and 2 stand for value, percent and db, the same numbering that
        // TrackBarMicroChangeChange casts to Cursors::TableUnit. The order of the names, the
        // captions and the enum has to stay in step.
        group->addButton(r, i);
        ul->addWidget(r);
    }
    hl->addWidget(unit);
    connect(track, &QSlider::valueChanged, this, &CursorPanel::TrackBarMicroChangeChange);
    connect(group, &QButtonGroup::idClicked, this, &CursorPanel::RdGroupTabHarmClick);
    connect(defRpm, &QPushButton::clicked, this, &CursorPanel::BtnDefRPMClick);
    connect(byOrd, &QPushButton::clicked, this, &CursorPanel::BtnDefRPMbyORDClick);
    connect(copy, &QPushButton::clicked, this, &CursorPanel::BtnCopiaTabelaHarClick);
    // A click on the frequency or the amplitude moves the first crosshair to that harmonic. The
    // point is stored in column 1 only, so a click on column 2 reads it from there too; the
    // heading row has none and is ignored. The scroll bar is not moved.
    connect(grid, &QTableWidget::cellClicked, this, [this, grid](int row, int col) {
        if (col != 1 && col != 2)
            return;
        const QTableWidgetItem *it = grid->item(row, 1);
        if (!it || !it->data(Qt::UserRole).isValid())
            return;
        ui->RChartFreq->moveCrosshair(1, it->data(Qt::UserRole).toDouble(), it->data(Qt::UserRole + 1).toDouble());
        ui->RChartFreq->redrawOverlay();
    });
    connect(ui->BtnHarmonica, &QToolButton::clicked, this, &CursorPanel::BtnHarmonicaClick);

    // sideband panel
    QWidget *pb = ui->PanelBandas;
    auto *bl = new QVBoxLayout(pb);
    bl->setContentsMargins(2, 2, 2, 2);
    auto *df = new QLabel(QStringLiteral("df = "), pb);
    df->setObjectName(QStringLiteral("PanelDifBandaLat"));
    m_cw.difBandaLat = df;
    bl->addWidget(df);
    auto *sb = new FitGrid(12, 3, pb);
    // Twelve rows: the heading in row 0, five lower sidebands in rows 1 to 5, the centre in row 6
    // and five upper ones in rows 7 to 11. showSidebands relies on this layout.
    sb->setObjectName(QStringLiteral("GridBandasLaterais"));
    m_cw.bandasLaterais = sb;
    bl->addWidget(sb, 1);
    if (QCheckBox *cb = m_cw.cursorBandas)
        connect(cb, &QCheckBox::clicked, this, &CursorPanel::CheckCursorBandasClick);

    // charts
    connect(ui->ScrollBarF1, &QScrollBar::valueChanged, this, [this] { ScrollBarF1Change(ui->ScrollBarF1); });
    // Both bars share one handler, and the argument says which one moved. It matters because only
    // the harmonic marks of the bar that moved are drawn again.
    connect(ui->ScrollBarF2, &QScrollBar::valueChanged, this, [this] { ScrollBarF1Change(ui->ScrollBarF2); });
    connect(ui->ScrollBarT1, &QScrollBar::valueChanged, this, [this] { ScrollBarT2Change(ui->ScrollBarT1); });
    connect(ui->ScrollBarT2, &QScrollBar::valueChanged, this, [this] { ScrollBarT2Change(ui->ScrollBarT2); });
    // The number of the dragged crosshair has to be stored first, because FreqMouseUp picks the
    // scroll bar to move from CrossF.
    connect(ui->RChartFreq, &RChart::crossHairMove, this, [this](int n) {
        m_frame->CrossF = n;
        FreqMouseUp();
    });
    connect(ui->RChartFreq, &RChart::chartMouseUp, this, [this](QMouseEvent *e) {
        if (e->button() == Qt::LeftButton)
            FreqMouseUp();
    });
    // The middle button switches between two modes: from the zoom window back to the cursor, and
    // from any other mode to the zoom window.
    connect(ui->RChartFreq, &RChart::chartMouseDown, this, [this](QMouseEvent *e) {
        if (e->button() != Qt::MiddleButton)
            return;
        if (ui->RChartFreq->mouseAction() == RChart::MouseAction::ZoomWindow)
            m_frame->charts()->MenuCursorFreqClick();
        else
            m_frame->charts()->JanelaFreqClick();
    });
    // A double click returns to cursor mode and then locates the peak near the cursor that was
    // last active. The button is checked by hand because the locate handlers read its state to
    // know whether to switch on or off.
    connect(ui->RChartFreq, &RChart::chartDoubleClick, this, [this] {
        m_frame->charts()->MenuCursorFreqClick();
        if (m_frame->CrossF == 1) {
            ui->BtnLocate->setChecked(true);
            BtnLocateClick();
        } else if (m_frame->CrossF == 2) {
            ui->BtnLocateR->setChecked(true);
            BtnLocateRClick();
        }
    });
    connect(ui->RChartTempo, &RChart::crossHairMove, this, [this](int n) {
        m_frame->CrossT = n;
        // With a sample interval of 0 there is no time axis to divide by, so a crosshair move
        // before a reading is ignored.
        const float t = m_frame->engine().Adquirido.Taqu;
        if (t == 0 || (n != 1 && n != 2))
            return;
        QScrollBar *bar = n == 1 ? ui->ScrollBarT1 : ui->ScrollBarT2;
        // The time becomes a sample number: at 0.5 ms per sample, a crosshair at 10.2 ms gives
        // 20.4 and so sample 20. A changed value then runs ScrollBarT2Change, which puts the
        // crosshair exactly on that sample.
        bar->setValue(int(std::lround(ui->RChartTempo->crosshairPos(n).x() / t)));
        if (n == 2)
            bar->setFocus();
    });
    connect(ui->RChartTempo, &RChart::chartMouseUp, this, [this](QMouseEvent *e) {
        if (e->button() == Qt::LeftButton)
            RChartTempoMouseUp();
    });
    connect(ui->RChartTempo, &RChart::chartMouseDown, this, [this](QMouseEvent *e) {
        if (e->button() != Qt::MiddleButton)
            return;
        if (ui->RChartTempo->mouseAction() == RChart::MouseAction::ZoomWindow)
            m_frame->charts()->CursorTempoClick();
        else
            m_frame->charts()->MenuJanelaTempoClick();
    });
    connect(ui->RChartTempo, &RChart::chartDoubleClick, m_frame->charts(), &FrameCharts::CursorTempoClick);
}

// Returns a reference to the pointer itself so that build can assign through it. A name that
// matches none of the four tests ends at db, so a new pane needs its own test here.
QLabel *&CursorPanel::CursorWidgets::pane(std::string_view name)
{
    if (name == "StPane_F_SUB_FR")
        return subFr;
    if (name == "StPane_F_DIV_FR")
        return divFr;
    if (name == "StPane_FR_DIV_F")
        return frDiv;
    if (name == "StPane_RMS")
        return rms;
    return db;
}

// ---- frequency cursors ----------------------------------------------------------------------------

int CursorPanel::maxFreqLine() const
{
    // The upper line number for harmonic searches: a bar that reaches 1600 with a spectrum of 801
    // values gives 801.
    return std::min(ui->ScrollBarF1->maximum(), int(m_frame->output()->shownSpectrum().size()));
}

// Redraws both frequency cursors with their readouts from the bar positions. The sender tells
// whose harmonic marks to renew; a null sender refreshes the cursors and leaves classes 2 and 3 as
// they are, which the locate methods depend on.
void CursorPanel::ScrollBarF1Change(QScrollBar *sender)
{
    if (m_inFreqCursor)
        return;
    // If anything called below moves one of the bars, the nested call returns at once. The flag is
    // cleared at the very end, so a return added in between would leave it set and freeze the
    // cursors.
    m_inFreqCursor = true;
    const FramePreferences p = m_host->preferences();
    RChart *c = ui->RChartFreq;
    const auto &spec = m_frame->output()->shownSpectrum();
    const float step = m_frame->Get_EixoX(m_frame->isCPM, 1);
    const int maxLine = maxFreqLine();
    bool whole = false;

    // Class 5 holds the cursor marks and sideband lines of one cursor position. Removing the class
    // first keeps marks of earlier positions from piling up.
    c->removeClass(5);
    c->setItemClass(5);
    const int p1 = ui->ScrollBarF1->value();
    const float a1 = Cursors::valueAt(spec, p1);
    const float f1 = m_frame->Get_EixoX(m_frame->isCPM, p1);
    c->moveCrosshair(1, f1, a1);
    c->addMark(f1, a1, 9, p.cursor1);
    ui->StatusPaneA1->setText(FormataValor(a1) + QLatin1Char(' ') + m_frame->output()->ordinateTitle());
    ui->StatusPaneF1->setText(FormataValor(f1) + QLatin1Char(' ') + c->xTitle());

    // Harmonics are redrawn only when this bar itself moved. For the second bar or a null sender
    // the existing marks stay, including the tuned ones from TrackBarMicroChangeChange.
    if (ui->BtnLocate->isChecked() && sender == ui->ScrollBarF1) {
        c->removeClass(2);
        c->setItemClass(2);
        MarkBatch sub, harm;
        for (const Cursors::MarkLine &m : Cursors::cursorHarmonicLines(p1, maxLine))
            (m.type == 34 ? sub : harm).add(double(m.line) * step, Cursors::valueAt(spec, m.line));
        sub.draw(c, 34, p.cursor1);
        harm.draw(c, 9, p.cursor1);
        // Back to the cursor class, so that what follows is removed with the next cursor step and
        // not with the harmonics.
        c->setItemClass(5);
    }
    const QCPRange r = c->xRange();
    // A cursor outside the view is centred without changing the zoom: with 0 to 100 shown and the
    // cursor at 120, the range becomes 70 to 170. A new range needs the full redraw noted in
    // whole.
    if (f1 < r.lower || f1 > r.upper) {
        const double half = r.size() / 2;
        c->setXRange(f1 - half, f1 + half);
        whole = true;
    }
    // The host receives the same unit on either axis: on the CPM axis a position of 1.8 is passed
    // on as 1.8 / 0.06 = 30.
    m_host->freqCursorMoved(m_frame, m_frame->isCPM ? f1 / 0.06f : f1);

    const CursorWidgets &w = cw();
    // Everything about the second cursor, including its sidebands, the RMS and the band filter,
    // runs only while the relative cursor is on.
    if (w.relativoFreq && w.relativoFreq->isChecked()) {
        const int p2 = ui->ScrollBarF2->value();
        const float a2 = Cursors::valueAt(spec, p2);
        const float f2 = m_frame->Get_EixoX(m_frame->isCPM, p2);
        if (ui->BtnLocateR->isChecked() && sender == ui->ScrollBarF2) {
            c->removeClass(3);
            c->setItemClass(3);
            MarkBatch harm;
            for (int d : Cursors::cursorMultiples(p2, maxLine))
                harm.add(double(d) * step, Cursors::valueAt(spec, d));
            harm.draw(c, 9, p.cursor2);
            c->setItemClass(5);
        }
        c->moveCrosshair(2, f2, a2);
        c->addMark(f2, a2, 9, p.cursor2);
        Cursors::Sidebands s;
        if (w.cursorBandas && w.cursorBandas->isChecked()) {
            s = Cursors::sidebands(spec, p1, p2, step);
            // Each sideband gets a vertical line from its amplitude up to the common height s.top;
            // the horizontal line after the loop joins the outermost pair, index 4 on both sides.
            for (std::size_t i = 0; i < 5; ++i) {
                c->addLine(s.lowerFreq[i], s.lowerAmp[i], s.lowerFreq[i], s.top, p.cursor2);
                c->addLine(s.upperFreq[i], s.upperAmp[i], s.upperFreq[i], s.top, p.cursor2);
            }
            c->addLine(s.lowerFreq[4], s.top, s.upperFreq[4], s.top, p.cursor2);
        }
        // Also called when the sideband cursor is off. s then still has its default contents, so
        // the table shows those and not the previous position's sidebands.
        showSidebands(s, f1);
        ui->StatusPaneA2->setText(FormataValor(a2) + m_frame->output()->ordinateTitle());
        ui->StatusPaneF2->setText(FormataValor(f2) + QLatin1Char(' ') + c->xTitle());
        FreqRelativa();
        m_frame->RMSBanda = Cursors::bandRms(spec, p1, p2);
        w.rms->setText(FormataValor(m_frame->RMSBanda) + QStringLiteral(" (RMS)"));
        // With the band filter on, each cursor step filters the signal again between the two lines
        // and redraws the waveform. It needs a signal that was read, and integrates only if the
        // button is both pressed and enabled.
        if (ui->BtnFiltraFaixa->isChecked() && m_frame->engine().Sinal_Lido) {
            m_frame->engine().FiltraBanda(p1, p2, ui->BtnIntegral->isChecked() && ui->BtnIntegral->isEnabled());
            m_frame->charts()->GraficoTempo();
        }
    }
    // Class 1 is the resting class of this chart. Leaving another one current would let items
    // added later vanish with the next removeClass.
    c->setItemClass(1);
    // A moved axis range needs the whole chart, even while the overlay is held; the hold counter
    // only suppresses the cheaper overlay redraw.
    if (whole)
        c->redraw();
    else if (!m_holdFreqOverlay)
        c->redrawOverlay();
    m_inFreqCursor = false;
}

void CursorPanel::showSidebands(const Cursors::Sidebands &s, float f1)
{
    FitGrid *g = cw().bandasLaterais;
    if (!g)
        return;
    const float top = s.top;   // 0 without the sideband cursor
    setCell(g, 0, 0, QStringLiteral("Harm"));
    setCell(g, 0, 1, ui->RChartFreq->xTitle());
    setCell(g, 0, 2, m_frame->output()->ordinateTitle());
    setCell(g, 6, 0, QStringLiteral("-->"));
    setCell(g, 6, 1, FormataValor(f1));
    setCell(g, 6, 2, FormataValor(top));
    // Rows run outwards from the centre: i = 1 fills rows 5 and 7 with the labels /2 and *2, i = 5
    // fills rows 1 and 11 with /6 and *6. The array index is one less than i.
    for (int i = 1; i <= 5; ++i) {
        const std::size_t k = std::size_t(i - 1);
        setCell(g, 6 - i, 0, QStringLiteral("/") + QString::number(i + 1));
        setCell(g, 6 - i, 1, FormataValor(s.lowerFreq[k]));
        setCell(g, 6 - i, 2, FormataValor(s.lowerAmp[k]));
        setCell(g, 6 + i, 0, QStringLiteral("*") + QString::number(i + 1));
        setCell(g, 6 + i, 1, FormataValor(s.upperFreq[k]));
        setCell(g, 6 + i, 2, FormataValor(s.upperAmp[k]));
    }
    g->fitColumns();
}

// Fills the texts that compare the two cursors. It works from the bar positions, that is from
// whole lines, and not from the interpolated peaks in VarLocate and VarLocateR.
void CursorPanel::FreqRelativa()
{
    const int p1 = ui->ScrollBarF1->value(), p2 = ui->ScrollBarF2->value();
    const float f = m_frame->Get_EixoX(m_frame->isCPM, p1), fr = m_frame->Get_EixoX(m_frame->isCPM, p2);
    const Cursors::Ratios r = Cursors::ratios(f, fr);
    const QString diff = Cursors::differenceText(f, fr, m_frame->isCPM);
    const CursorWidgets &w = cw();
    w.subFr->setText(diff);
    w.difBandaLat->setText(diff);
    w.divFr->setText(QStringLiteral("F / Fr= ") + FormataValor(r.fDivFr));
    w.frDiv->setText(QStringLiteral("Fr / F= ") + FormataValor(r.frDivF));
    // The level difference uses the engine's own amplitudes instead of the shown spectrum, so it
    // does not follow the display's processing. Without a result the pane is emptied, so that no
    // old level remains.
    const auto &raw = m_frame->engine().Dados.AmpF;
    const auto db = Cursors::levelDifference(Cursors::valueAt(raw, p1), Cursors::valueAt(raw, p2));
    w.db->setText(db ? FormataValor(*db) + QStringLiteral(" db") : QString());
}

void CursorPanel::StPane_F_SUB_FRDblClick()
{
    // Takes the distance between the two cursors as the running speed and passes it to the host
    // only; unlike DefineRPM, it writes neither the engine's speed nor a file.
    const float f = m_frame->Get_EixoX(m_frame->isCPM, ui->ScrollBarF1->value());
    const float fr = m_frame->Get_EixoX(m_frame->isCPM, ui->ScrollBarF2->value());
    m_host->setChannelRpm(Cursors::speedFromDifference(f, fr, m_frame->isCPM));
}

void CursorPanel::MenuCursorRelativoFreqClick()
{
    // The menu item holds the state of the relative cursor; the button, the status bar and the
    // second crosshair are brought in line with it here.
    auto *a = m_cw.relativoFreq;
    const bool on = a && a->isChecked();
    m_cw.statusRel->setVisible(on);
    {
        QSignalBlocker b(m_cw.relativoFreqButton);
        m_cw.relativoFreqButton->setChecked(on);
    }
    ui->RChartFreq->setCrosshairMode(2, on ? RChart::CrossMode::Vertical : RChart::CrossMode::Off);
    // With the second cursor gone, drags must go to cursor 1 again, and its harmonics and peak
    // curve in class 3 have to be removed because ScrollBarF1Change will not touch them.
    if (!on) {
        m_frame->CrossF = 1;
        ui->RChartFreq->removeClass(3);
    }
    ScrollBarF1Change(nullptr);
}

void CursorPanel::BtnCursorRelativoFreqClick()
{
    // setChecked on the action does not emit triggered, so the menu handler runs once, through the
    // explicit call below.
    if (auto *a = m_cw.relativoFreq)
        a->setChecked(m_cw.relativoFreqButton->isChecked());
    MenuCursorRelativoFreqClick();
}

void CursorPanel::CheckCursorBandasClick()
{
    ui->PanelBandas->setVisible(m_cw.cursorBandas->isChecked());
    ScrollBarF1Change(nullptr);
}

void CursorPanel::CkBoxManterCursorJanelaClick()
{
    m_frame->charts()->RChartFreqZoomPan();
}

void CursorPanel::FreqMouseUp()
{
    RChart *c = ui->RChartFreq;
    const bool cpb = ui->BtnCPB->isChecked();
    QCPRange x = c->xRange(), y = c->yRange();
    // Panning can pull an axis below zero. Only the lower end is raised, so the range gets
    // narrower; with the automatic bands shown it stops at a small positive value and not at 0.
    const bool clipped = x.lower < 0 || y.lower < 0;
    if (clipped) {
        if (x.lower < 0)
            x.lower = cpb ? 0.01 : 0.0;
        if (y.lower < 0)
            y.lower = cpb ? 0.001 : 0.0;
        c->setXRange(x.lower, x.upper);
        c->setYRange(y.lower, y.upper);
    }
    const CursorWidgets &w = cw();
    // Without a relative cursor a drag can only mean cursor 1, so a number left from earlier does
    // not select the hidden one.
    if (!w.relativoFreq || !w.relativoFreq->isChecked())
        m_frame->CrossF = 1;
    const float a = m_frame->Get_EixoX(m_frame->isCPM, 1);
    // Without a line spacing no line can be computed; only the corrected ranges are drawn before
    // leaving.
    if (a == 0) {
        if (clipped)
            c->redraw();
        return;
    }
    if (c->mouseAction() == RChart::MouseAction::DragCrosshair) {
        QScrollBar *bar = m_frame->CrossF == 2 ? ui->ScrollBarF2 : ui->ScrollBarF1;
        const long long line = std::llround(c->crosshairPos(m_frame->CrossF == 2 ? 2 : 1).x() / double(a));
        bar->setValue(int(std::clamp<long long>(line, 0, bar->maximum())));
        if (bar == ui->ScrollBarF2 && bar->isVisible())
            bar->setFocus();
        // the cursor steps redraw the overlay only; new ranges need the whole chart
        if (clipped)
            c->redraw();
    } else {
        // After a zoom or pan by hand the automatic scale is switched off; it would otherwise
        // replace the chosen range. setChecked does not emit clicked, so no click handler runs
        // here.
        ui->BtnAutoEscFreq->setChecked(false);
        c->redraw();
    }
}

// ---- locate and harmonics -------------------------------------------------------------------------

void CursorPanel::setLocateEnabled(bool enabled)
{
    ui->BtnLocate->setEnabled(enabled);
    ui->BtnLocateR->setEnabled(enabled);
    m_cw.toolLocate->setEnabled(enabled);
}

void CursorPanel::ToolButtonLocateClick()
{
    // Only copies the state to BtnLocate and lets its handler do the work; that handler writes the
    // same state back with signals blocked.
    ui->BtnLocate->setChecked(m_cw.toolLocate->isChecked());
    BtnLocateClick();
}

void CursorPanel::drawLocateCurve(const Cursors::Located &l, const QColor &colour)
{
    // The curve needs indices up to 190. Point 0 and points 10 to 190 are kept, 182 in all. The
    // caller chooses the item class, which decides when the curve is removed.
    if (l.curveX.size() < 191)
        return;
    std::vector<float> xs{l.curveX[0]}, ys{l.curveY[0]};
    for (std::size_t i = 10; i <= 190; ++i) {
        xs.push_back(l.curveX[i]);
        ys.push_back(l.curveY[i]);
    }
    ui->RChartFreq->addCurve(std::span<const float>(xs), std::span<const float>(ys), colour);
}

void CursorPanel::BtnLocateClick()
{
    // Switches locate on or off for cursor 1. On: find the peak, move the bar to its line,
    // overwrite the readouts with the exact peak, draw the harmonics and table, then the peak
    // curve. Each step uses or covers what the one before left.
    const bool down = ui->BtnLocate->isChecked();
    const CursorWidgets &w = cw();
    {
        QSignalBlocker b(w.toolLocate);
        w.toolLocate->setChecked(down);
    }
    if (w.definirMarcaMenu)
        w.definirMarcaMenu->setEnabled(down);
    w.definirMarca->setEnabled(down);
    m_host->setDefineRpmEnabled(down);
    RChart *c = ui->RChartFreq;
    FitGrid *grid = w.harmonicas;
    // Switching off removes the harmonics and the peak curve together, as both are in class 2, and
    // cuts the table back to its heading.
    if (!down) {
        c->removeClass(2);
        c->redrawOverlay();
        grid->setRowCount(1);
        return;
    }
    const auto &spec = m_frame->output()->shownSpectrum();
    // When no peak comes back, the button stays pressed and the cursor, readouts and table stay as
    // they were.
    const auto located = Cursors::locate(spec, ui->ScrollBarF1->value(), m_frame->Get_EixoX(m_frame->isCPM, 1));
    if (!located)
        return;
    // one overlay redraw at the end instead of one per step
    ++m_holdFreqOverlay;
    {
        // The signal is blocked because the handler would run with the bar as sender and draw the
        // untuned harmonics. The call with a null sender below refreshes the cursor without them,
        // and also runs when the line did not change.
        QSignalBlocker b(ui->ScrollBarF1);
        ui->ScrollBarF1->setValue(std::clamp(located->line, 0, ui->ScrollBarF1->maximum()));
    }
    ScrollBarF1Change(nullptr);
    // Has to follow the cursor refresh, which writes the frequency and amplitude of the whole line
    // into the same readouts. The peak can lie between two lines, so these values replace those.
    m_frame->VarLocate = located->peak;
    c->moveCrosshair(1, m_frame->VarLocate.MaxFreq, m_frame->VarLocate.MaxAmp);
    ui->StatusPaneA1->setText(FormataValor(m_frame->VarLocate.MaxAmp) + QLatin1Char(' ')
                              + m_frame->output()->ordinateTitle());
    ui->StatusPaneF1->setText(FormataValor(m_frame->VarLocate.MaxFreq) + QLatin1Char(' ') + c->xTitle());
    {
        // Blocked so that the tuning runs exactly once through the call below; a slider already at
        // 0 would emit nothing, and the table would then keep the previous peak.
        QSignalBlocker b(w.micro);
        w.micro->setValue(0);
    }
    // Draws the harmonics and fills the table from VarLocate. It clears class 2 first, so the peak
    // curve has to be added after it or it would be erased at once.
    TrackBarMicroChangeChange();
    m_host->setChannelRpm(m_frame->engine().Dados.RPM);
    // If no order can be computed, 0 is stored and shown.
    m_frame->ValorOrdem =
        Cursors::order(m_frame->VarLocate.MaxFreq, m_frame->engine().Dados.RPM, m_frame->isCPM).value_or(0.0f);
    w.ordem->setValue(int(std::lround(m_frame->ValorOrdem)));
    c->setItemClass(2);
    drawLocateCurve(*located, m_host->preferences().cursor1);
    c->setItemClass(1);
    // Must balance the increment above. A return between the two would leave the counter above
    // zero and stop the cursor steps from redrawing the overlay.
    --m_holdFreqOverlay;
    c->redrawOverlay();
}

void CursorPanel::BtnLocateRClick()
{
    RChart *c = ui->RChartFreq;
    if (!ui->BtnLocateR->isChecked()) {
        c->removeClass(3);
        c->redrawOverlay();
        return;
    }
    const FramePreferences p = m_host->preferences();
    const auto &spec = m_frame->output()->shownSpectrum();
    const float step = m_frame->Get_EixoX(m_frame->isCPM, 1);
    const auto located = Cursors::locate(spec, ui->ScrollBarF2->value(), step);
    if (!located)
        return;
    ++m_holdFreqOverlay;
    {
        // As for the first cursor: the line is set silently and the refresh is called with a null
        // sender, so the plain multiples are not drawn before the tuned ones.
        QSignalBlocker b(ui->ScrollBarF2);
        ui->ScrollBarF2->setValue(std::clamp(located->line, 0, ui->ScrollBarF2->maximum()));
    }
    ScrollBarF1Change(nullptr);
    m_frame->VarLocateR = located->peak;
    c->moveCrosshair(2, m_frame->VarLocateR.MaxFreq, m_frame->VarLocateR.MaxAmp);
    ui->StatusPaneF2->setText(FormataValor(m_frame->VarLocateR.MaxFreq) + QLatin1Char(' ') + c->xTitle());
    ui->StatusPaneA2->setText(FormataValor(m_frame->VarLocateR.MaxAmp) + m_frame->output()->ordinateTitle());
    // ScrollBarF1Change fills these texts only while the relative cursor is on; this call fills
    // them in either case.
    FreqRelativa();
    // The peak curve and the multiples of cursor 2 share class 3, so the class is cleared once,
    // before both are added.
    c->removeClass(3);
    c->setItemClass(3);
    drawLocateCurve(*located, p.cursor2);
    const int p2 = ui->ScrollBarF2->value();
    const float x2 = m_frame->Get_EixoX(m_frame->isCPM, p2);
    // The position is a divisor below. The ratio corrects the line to the real peak: a peak at
    // 50.2 on a line at 50 gives 1.004, which shifts the higher multiples by several lines.
    if (x2 != 0) {
        // Blocked because the slider's handler belongs to cursor 1 and would rebuild its marks and
        // table.
        QSignalBlocker b(cw().micro);
        cw().micro->setValue(0);
        MarkBatch harm;
        for (int d : Cursors::tunedMultiples(p2, m_frame->VarLocateR.MaxFreq / x2, maxFreqLine()))
            harm.add(double(d) * step, Cursors::valueAt(spec, d));
        harm.draw(c, 9, p.cursor2);
    }
    c->setItemClass(1);
    --m_holdFreqOverlay;
    c->redrawOverlay();
}

// Recomputes the harmonics of cursor 1 for the slider's fine adjustment and fills the table. It
// runs for a slider move, a change of unit and each locate. Clearing class 2 also removes the peak
// curve, which only BtnLocateClick draws again afterwards.
void CursorPanel::TrackBarMicroChangeChange()
{
    const FramePreferences p = m_host->preferences();
    RChart *c = ui->RChartFreq;
    c->removeClass(2);
    c->setItemClass(2);
    const CursorWidgets &w = cw();
    // The factor stays on the frame, because BtnDefRPMClick multiplies the peak by it to define
    // the adjusted speed.
    m_frame->MultMicroLocate =
        Cursors::microFactor(m_frame->engine().Adquirido.Taqu, w.micro->value(), m_frame->engine().Adquirido.NP);
    // Four fixed decimals make small slider steps visible. QString::number writes a point in any
    // language, so the program's decimal separator is put in afterwards.
    QString tuned = QString::number(double(m_frame->VarLocate.MaxFreq * m_frame->MultMicroLocate), 'f', 4);
    tuned.replace(QLatin1Char('.'), NumberFormat::decimalSeparator());
    const QString label = tuned + QStringLiteral("  ") + c->xTitle();
    w.microLabel->setText(label);
    const int p1 = ui->ScrollBarF1->value();
    const float x1 = m_frame->Get_EixoX(m_frame->isCPM, p1);
    // At a position of 0 no ratio can be formed. The slider label is already updated, while the
    // readout and the table keep their contents; the item class is reset before leaving.
    if (x1 == 0) {
        c->setItemClass(1);
        return;
    }
    ui->StatusPaneF1->setText(label);
    const auto &spec = m_frame->output()->shownSpectrum();
    // The third argument is the tuned peak relative to its line: a peak at 50.2 with a factor of
    // 1.001 on a line at 50 gives about 1.005.
    const auto rows =
        Cursors::harmonicTable(spec, p1, m_frame->VarLocate.MaxFreq * m_frame->MultMicroLocate / x1,
                                 m_frame->VarLocate.MaxAmp, maxFreqLine(), m_frame->Get_EixoX(m_frame->isCPM, 1));
    MarkBatch sub, harm;
    for (const Cursors::HarmonicRow &r : rows)
        (r.type == 34 ? sub : harm).add(r.x, r.amp);
    sub.draw(c, 34, p.cursor1);
    harm.draw(c, 9, p.cursor1);
    c->setItemClass(1);

    FitGrid *grid = w.harmonicas;
    const int unit = w.porcento->isChecked() ? 1 : w.emDb->isChecked() ? 2 : 0;
    // rows made once and filled in place
    const int listed =
        int(std::count_if(rows.begin(), rows.end(), [](const Cursors::HarmonicRow &r) { return r.listed; }));
    // Not every marked harmonic gets a table row: eight rows of which five are listed make a grid
    // of six, heading included. setRowCount keeps the items of the remaining rows for setCell to
    // reuse.
    grid->setRowCount(1 + listed);
    setCell(grid, 0, 0, QStringLiteral("HAR."));
    setCell(grid, 0, 1, c->xTitle());
    setCell(grid, 0, 2,
            unit == 0 ? m_frame->output()->ordinateTitle() : unit == 1 ? QStringLiteral("%") : QStringLiteral("db"));
    int row = 0;
    for (const Cursors::HarmonicRow &r : rows) {
        if (!r.listed)
            continue;
        ++row;
        setCell(grid, row, 0, r.name);
        // The stored point has the amplitude in the chart's unit even if the table shows percent
        // or db, since a click moves the crosshair on the chart.
        setCell(grid, row, 1, FormataValor(r.x), QPointF(r.x, r.amp));
        setCell(grid, row, 2, FormataValor(r.shown(Cursors::TableUnit(unit))));
    }
    grid->fitColumns();
    // While BtnLocateClick runs, the redraw is left to its end.
    if (!m_holdFreqOverlay)
        c->redrawOverlay();
}

void CursorPanel::RdGroupTabHarmClick()
{
    TrackBarMicroChangeChange();
}

void CursorPanel::BtnHarmonicaClick()
{
    ui->PanelHarmonica->setVisible(ui->BtnHarmonica->isChecked());
}

void CursorPanel::BtnCopiaTabelaHarClick()
{
    auto *g = m_cw.harmonicas;
    QStringList lines;
    // Tabs between cells and newlines between rows let the text paste into a spreadsheet. A cell
    // without an item becomes an empty text, which keeps the columns aligned.
    for (int r = 0; r < g->rowCount(); ++r) {
        QStringList cells;
        for (int col = 0; col < g->columnCount(); ++col)
            cells << (g->item(r, col) ? g->item(r, col)->text() : QString());
        lines << cells.join(QLatin1Char('\t'));
    }
    QApplication::clipboard()->setText(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

// ---- running speed ----------------------------------------------------------------------------------

void CursorPanel::Def_RPMClick()
{
    // Uses the located peak without the slider's factor; BtnDefRPMClick is the variant that
    // includes it.
    DefineRPM(m_frame->VarLocate.MaxFreq * Cursors::unitToRpm(m_frame->isCPM));
}

void CursorPanel::BtnDefRPMClick()
{
    DefineRPM(m_frame->MultMicroLocate * m_frame->VarLocate.MaxFreq * Cursors::unitToRpm(m_frame->isCPM));
}

void CursorPanel::BtnDefRPMbyORDClick()
{
    // The whole number in the spin box says which order the located peak is. When no speed can be
    // derived from it, nothing is changed or saved.
    if (const auto rpm = Cursors::speedByOrder(m_frame->VarLocate.MaxFreq, m_frame->isCPM, m_cw.ordem->value()))
        DefineRPM(*rpm);
}

bool CursorPanel::DefineRPM(float Valor)
{
    // Sets the speed in memory and on screen first, then in the reading's file, then in its trend
    // row. If the file fails, false is returned and the trend is left alone, but the new speed
    // stays in the engine and on the chart.
    m_frame->engine().Dados.RPM = Valor;
    m_host->setChannelRpm(Valor);
    {
        // Blocked because the factor is set to 1 directly below; letting the handler run would
        // rebuild the harmonic marks and the table.
        QSignalBlocker b(cw().micro);
        cw().micro->setValue(0);
    }
    m_frame->MultMicroLocate = 1.0f;
    // Reads the speed from the engine, so it has to come after the assignment at the top.
    MarcaK0();
    // A reading without a file on disk counts as success: the speed applies to the display and
    // there is nothing to save.
    if (m_frame->NomeArquivoSinal.isEmpty() || !QFileInfo(m_frame->NomeArquivoSinal).isFile())
        return true;
    // Only the speed line of the shown reading's file changes; everything else stays byte for byte.
    IniFile doc(IniFile::Encoding::Windows1252);
    // Only save fills this text, so after a failed load the warning appears without a detail line.
    QString error;
    bool ok = doc.load(m_frame->NomeArquivoSinal);
    if (ok) {
        doc.setValue(QStringLiteral("Geral"), QStringLiteral("RPM"), FormataValor(Valor));
        ok = doc.save(m_frame->NomeArquivoSinal, &error);
    }
    if (!ok) {
        Prompter::instance().warning(
            TFrameSinal::tr("Erro ao salvar arquivo"),
            TFrameSinal::tr("Não foi possível gravar a rotação em %1.").arg(m_frame->NomeArquivoSinal)
                + (error.isEmpty() ? QString() : QLatin1Char('\n') + error));
        return false;
    }
    // The trend row of that reading (linked by its date) takes the speed, then the table is saved.
    const int r = shownReadingRow();
    // A reading that is not in the trend gives -1, and then only its file carries the new speed.
    if (r >= 0) {
        TrendTableModel *model = m_frame->history().model();
        // A copy of the row is changed and handed back through replaceRow, so the change goes
        // through the model and not past it.
        History::Row row = model->row(r);
        row.rpm = FormataValor(Valor);
        model->replaceRow(r, row);
        m_cw.saveTrend->setEnabled(true);
        m_frame->history().SalvaTabela(Prompter::instance());
        m_frame->historyBar()->syncTrendTable();
    }
    return true;
}

int CursorPanel::shownReadingRow() const
{
    const double shown = m_frame->engine().Dados.DataHora;
    const TrendTableModel *model = m_frame->history().model();
    // Returns the first row that matches. The dates go through sameSignalFile and are not compared
    // as plain doubles.
    for (int r = 0; r < model->rowCount(); ++r)
        if (History::sameSignalFile(model->dateAt(r), shown))
            return r;
    return -1;
}

void CursorPanel::MarcaK0()
{
    RChart *c = ui->RChartFreq;
    // The old mark goes before the new line is looked up, so a speed that has no line in the
    // spectrum leaves no mark at all. The redraw at the end runs in both cases to make the removal
    // visible.
    c->removeClass(6);
    const auto &spec = m_frame->output()->shownSpectrum();
    // The last argument is the highest valid index, which is -1 for an empty spectrum.
    const auto line =
        Cursors::runningSpeedLine(m_frame->engine().Dados.RPM, m_frame->engine().StepHz, int(spec.size()) - 1);
    if (line) {
        c->setItemClass(6);
        c->addMark(m_frame->Get_EixoX(m_frame->isCPM, *line), Cursors::valueAt(spec, *line), 34, QColor(0, 128, 0));
        c->setItemClass(1);
    }
    c->redrawOverlay();
}

void CursorPanel::finishReading(bool speedMark)
{
    // The trend panel may be absent, hence the test before its use.
    if (m_frame->trendPanel())
        m_frame->trendPanel()->chooseDefaultItem();
    if (speedMark) {
        MarcaK0();
        return;
    }
    // A channel without a speed: no running-speed mark, whatever the processing drew.
    ui->RChartFreq->removeClass(6);
    ui->RChartFreq->redrawOverlay();
}

// ---- time cursors -------------------------------------------------------------------------------------

void CursorPanel::RChartTempoMouseUp()
{
    const float taqu = m_frame->engine().Adquirido.Taqu;
    if (taqu == 0)
        return;
    RChart *c = ui->RChartTempo;
    const QCPRange x = c->xRange();
    // The time axis starts at 0; a view pulled further left is cut there and keeps its right end.
    if (x.lower < 0)
        c->setXRange(0, x.upper);
    const RChart::MouseAction mode = c->mouseAction();
    if (mode == RChart::MouseAction::DragCrosshair && (m_frame->CrossT == 1 || m_frame->CrossT == 2)) {
        QScrollBar *bar = m_frame->CrossT == 2 ? ui->ScrollBarT2 : ui->ScrollBarT1;
        // Nearest sample to the crosshair: at 0.25 ms per sample, 12.6 ms gives 50.4 and so sample
        // 50. The clamp to the bar's limits runs before the cast to int.
        const long long sample = std::llround(c->crosshairPos(m_frame->CrossT).x() / double(taqu));
        const int before = bar->value();
        bar->setValue(int(std::clamp<long long>(sample, bar->minimum(), bar->maximum())));
        // let go over the cut-off ends, the bar stays put: the crosshair goes back to it
        if (bar->value() == before)
            ScrollBarT2Change(bar);
        if (bar->isVisible())
            bar->setFocus();
    } else if (mode == RChart::MouseAction::Pan && m_frame->engine().Adquirido.NP > 0) {
        // the samples cut off at each end stay out of view
        const double lo = double(m_frame->engine().LimiteSinal) * taqu;
        // Example with 4096 samples, 100 cut at each end and 0.5 ms per sample: the view is
        // limited to 50 to 1998 ms, so 20 to 300 becomes 50 to 300. It is trimmed and not shifted.
        const double hi = double(m_frame->engine().Adquirido.NP - m_frame->engine().LimiteSinal) * taqu;
        const QCPRange r = c->xRange();
        if (hi > lo && (r.lower < lo || r.upper > hi))
            c->setXRange(std::max(r.lower, lo), std::min(r.upper, hi));
    }
    // A zoom keeps the range the user has drawn, so it returns before the scale step below could
    // replace it.
    if (mode == RChart::MouseAction::ZoomDrag || mode == RChart::MouseAction::ZoomWindow) {
        c->redraw();
        return;
    }
    // Outside the zoom modes the hand-placed view stays: the automatic scale goes up and the
    // scale step is applied (which redraws).
    ui->BtnAutoTempo->setChecked(false);
    m_frame->charts()->BtnAutoTempoClick();
}

void CursorPanel::ScrollBarT2Change(QScrollBar *)
{
    if (m_inTimeCursor)
        return;
    // Guards against nested calls when a step below moves a time bar. It is cleared only at the
    // end, so each path through the method has to reach that line.
    m_inTimeCursor = true;
    RChart *c = ui->RChartTempo;
    const auto &sig = m_frame->output()->shownWaveform();
    const float taqu = m_frame->engine().Adquirido.Taqu;
    bool whole = false;
    const int p1 = ui->ScrollBarT1->value();
    const float a1 = Cursors::valueAt(sig, p1);
    // The sample number times the sample interval gives milliseconds: sample 400 at 0.5 ms is 200
    // ms.
    const float t1 = float(p1) * taqu;
    c->moveCrosshair(1, t1, a1);
    ui->StatusPaneAmp->setText(FormataValor(a1) + QLatin1Char(' ') + m_frame->output()->ordinateTitle());
    ui->StatusPaneT->setText(FormataValor(t1) + QStringLiteral(" ms"));
    QCPRange r = c->xRange();
    // The view follows a cursor that left it, keeping its width, except when the bar stands at 0
    // or at its maximum.
    if ((t1 < r.lower || t1 > r.upper) && p1 > 0 && p1 < ui->ScrollBarT1->maximum()) {
        const double half = r.size() / 2;
        r = QCPRange(t1 - half, t1 + half);
        whole = true;
    }
    if (taqu > 0 && m_frame->engine().Adquirido.NP > 0) {
        const double lo = double(m_frame->engine().LimiteSinal) * taqu;
        const double hi = double(m_frame->engine().Adquirido.NP - m_frame->engine().LimiteSinal) * taqu;
        // The first part of the test skips short blocks: with 150 samples and 100 cut at each end,
        // the upper limit would lie below the lower one and give an inverted range.
        if (hi > lo && (r.lower < lo || r.upper > hi)) {
            r = QCPRange(std::max(r.lower, lo), std::min(r.upper, hi));
            whole = true;
        }
    }
    if (whole)
        c->setXRange(r.lower, r.upper);
    // Must follow the range change, because the period lines are made only for the range now
    // shown.
    Harmonicas_no_Tempo();

    const CursorWidgets &w = cw();
    // While dragging the waveform is on, the second cursor is off, so its crosshair and readouts
    // are left alone.
    if (!w.arrastarTempo || !w.arrastarTempo->isChecked()) {
        const int p2 = ui->ScrollBarT2->value();
        const Cursors::TimeReadout t =
            Cursors::timeReadout(sig, p1, p2, taqu, m_frame->Fase_por_Ponto, ui->BtnVerK0->isChecked());
        c->moveCrosshair(2, t.t2, t.a2);
        ui->StatusPaneMS->setText(FormataValor(t.dt) + QStringLiteral(" ms"));
        ui->StatusPaneHz->setText(Cursors::frequencyText(t));
        ui->StatusPaneFase->setText(t.phase ? FormataValor(*t.phase) + QStringLiteral(" graus") : QString());
        ui->StatusPaneDif->setText(QStringLiteral("Dif= ") + FormataValor(t.dif) + QLatin1Char(' ')
                                   + m_frame->output()->ordinateTitle());
    }
    if (w.cicloTempo && w.cicloTempo->isChecked())
        phaseMeterMarks();
    if (whole)
        c->redraw();
    else
        c->redrawOverlay();
    // The polar plot shows the stretch between the two cursors, so it is drawn again with each
    // step while it is visible.
    if (m_frame->polar()->polarShown())
        m_frame->polar()->PlotaPolar();
    m_inTimeCursor = false;
}

void CursorPanel::MenuCursorRelativoTempoClick()
{
    auto *a = m_cw.relativoTempo;
    auto *pan = m_cw.arrastarTempo;
    // Dragging the waveform takes priority: with both the menu item and the drag box ticked, the
    // second cursor stays off although the item remains ticked.
    const bool on = a && a->isChecked() && !(pan && pan->isChecked());
    ui->StatusBarTempoRelativo->setVisible(on);
    ui->RChartTempo->setCrosshairMode(2, on ? RChart::CrossMode::Both : RChart::CrossMode::Off);
    if (!on)
        m_frame->CrossT = 1;
    ScrollBarT2Change(nullptr);
}

void CursorPanel::BtnCursorRelativoTempoClick()
{
    const bool down = m_cw.relativoTempoButton->isChecked();
    if (auto *a = m_cw.relativoTempo)
        a->setChecked(down);
    MenuCursorRelativoTempoClick();
    // The phase button is only shown or hidden here; its checked state does not change.
    m_cw.cicloTempo->setVisible(down);
}

void CursorPanel::Harmonicas_no_Tempo()
{
    RChart *c = ui->RChartTempo;
    // Cleared before the tests, so closing the group or having no period to draw also removes the
    // old lines from the chart.
    c->removeClass(BearingLines::CalculatorLineClass);
    if (!m_host->periodLinesGroupOpen())
        return;
    const QCPRange r = c->xRange();
    const float t1 = float(ui->ScrollBarT1->value()) * m_frame->engine().Adquirido.Taqu;
    const auto times = Cursors::periodLineTimes(t1, m_frame->EspacoNoTempo, r.lower, r.upper);
    if (times.empty())
        return;
    const QColor colour = m_host->preferences().cursor3;
    const QCPRange y = c->yRange();
    // Thousands of periods fit in a long block: the lines are two impulse curves (from the
    // zero line up to the top of the axis and down to its bottom), not one item per period.
    c->setItemClass(BearingLines::CalculatorLineClass);
    for (double edge : {y.upper, y.lower}) {
        // Each line needs only its end value: the impulse style draws from zero to that value, so
        // one curve covers the upper half of the axis and the next the lower half.
        const std::vector<float> values(times.size(), float(edge));
        QCPGraph *g = c->addCurve(std::span<const float>(times), std::span<const float>(values), colour);
        g->setLineStyle(QCPGraph::lsImpulse);
    }
    c->setItemClass(1);
    c->redrawOverlay();
}

void CursorPanel::phaseMeterMarks()
{
    RChart *c = ui->RChartTempo;
    c->removeClass(kPhaseMeterClass);
    const auto &sig = m_frame->output()->shownWaveform();
    const Cursors::PhaseMeter m = Cursors::phaseMeter(ui->ScrollBarT1->value(), ui->ScrollBarT2->value(),
                                                      int(m_frame->engine().Dados.Sinal.size()) - 1);
    // Without a usable phase per sample no marks are drawn, and Fase_por_Ponto keeps its previous
    // value.
    if (m.fasePorPonto == 0)
        return;
    // ScrollBarT2Change reads this value from the frame for the phase readout between the cursors.
    m_frame->Fase_por_Ponto = m.fasePorPonto;
    const float taqu = m_frame->engine().Adquirido.Taqu;
    const QColor colour = m_host->preferences().cursor1;
    c->setItemClass(kPhaseMeterClass);
    MarkBatch marks;
    for (int s : m.samples)
        marks.add(double(s) * taqu, Cursors::valueAt(sig, s));
    marks.draw(c, 34, colour);
    c->setItemClass(1);
}

void CursorPanel::BtnDefineCicloTempoClick()
{
    auto *fase = m_cw.cicloTempo;
    if (fase->isChecked()) {
        // Comes first so that Fase_por_Ponto is set when ScrollBarT2Change makes the phase readout
        // from it.
        phaseMeterMarks();
        ScrollBarT2Change(nullptr);
    } else {
        ui->RChartTempo->removeClass(kPhaseMeterClass);
    }
    ui->RChartTempo->redrawOverlay();
}

// ---- for the channel window's calculators ------------------------------------------------------

bool CursorPanel::bandCursorOn() const
{
    return m_cw.cursorBandas && m_cw.cursorBandas->isChecked();
}

void CursorPanel::useRelativeFreqCursor()
{
    // Does nothing if the cursor is already on, so a calculator can call it repeatedly without
    // switching it off.
    if (QAction *rel = m_cw.relativoFreq; rel && !rel->isChecked()) {
        rel->setChecked(true);
        MenuCursorRelativoFreqClick();
    }
}

void CursorPanel::setFreqCursorLines(int line1, int line2)
{
    // Each bar that really changes runs ScrollBarF1Change with itself as sender, so both cursors
    // are placed and, with locate on, their harmonics follow. A value beyond the bar's range is
    // clamped by the bar.
    ui->ScrollBarF1->setValue(line1);
    ui->ScrollBarF2->setValue(line2);
}

void CursorPanel::checkLocateButtons()
{
    for (QAbstractButton *b : {static_cast<QAbstractButton *>(ui->BtnLocate),
                               static_cast<QAbstractButton *>(ui->BtnLocateR)}) {
        // Only the pressed state changes; no peak is searched here. ScrollBarF1Change reads that
        // state, so the harmonic marks appear with the next move of a bar.
        const QSignalBlocker blk(b);
        b->setChecked(true);
    }
}
