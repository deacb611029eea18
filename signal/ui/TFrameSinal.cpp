/*
 * Holds one signal tab together: it builds the panels around a single form, forwards many commands
 * straight to them, and keeps the state they share, such as the alarm bands, the frequency marks
 * and the acquisition engine. The constructor only assembles the parts; FrameCreate then fills in
 * defaults and needs the panels in place. A reading begins in Inicia_Leitura, its blocks arrive
 * through GeraGrafico, and showBlock turns the engine's answer into drawing. Preferences are
 * fetched from the host where they are used, so applyPreferences brings in a change mostly by
 * running the same setters again.
 */
#include "signal/ui/TFrameSinal.h"
#include "signal/ui/StatusPaneFit.h"
#include "platform/ui/window/TrText.h"
#include "signal/core/bands/AutoBands.h"

#include <QComboBox>
#include <QRadioButton>
#include <QTableWidget>

#include "signal/ui/BandAlarmPanel.h"
#include "signal/ui/CursorPanel.h"
#include "signal/ui/FrameNarrowLayout.h"
#include "signal/ui/FrameCharts.h"
#include "signal/ui/FrameOutput.h"
#include "signal/ui/FrameSetupStrip.h"
#include "signal/ui/FrameSignalFile.h"
#include "signal/ui/HistoryBar.h"
#include "signal/ui/MarksNotesPanel.h"
#include "signal/ui/PolarPanel.h"
#include "signal/ui/TrendPanel.h"

#include "common/core/Codecs.h"
#include "common/core/DayTime.h"
#include "platform/core/prompt/Prompter.h"
#include "platform/ui/chart/RChart.h"
#include "platform/ui/layout/ColumnFlowLayout.h"
#include "platform/ui/layout/FlowLayout.h"
#include "signal/ui/ChartScale.h"

#include "ui_TFrameSinal.h"

#include <QAction>
#include <QCloseEvent>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTabWidget>

#include <algorithm>
#include <cmath>

namespace {


// The trend part's scroll area: as narrow as its contents allow, not narrower, so that a splitter
// squeezing it shrinks the chart and never cuts a control sideways.
class TrendColumn : public QScrollArea
{
public:
    QSize minimumSizeHint() const override
    {
        // Only the width is raised. The height stays the scroll area's own small hint, because
        // vertically the part may scroll. Contents needing 200 with a bar of 16 and no frame give
        // 216; the bar's width is counted even while it is hidden, so its appearance never covers
        // a control.
        QSize size = QScrollArea::minimumSizeHint();
        if (const QWidget *w = widget())
            size.setWidth(w->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width() + 2 * frameWidth());
        return size;
    }

protected:
    bool viewportEvent(QEvent *event) override
    {
        // The contents' layout changed (a language, a wrapped line): the splitter asks again.
        if (event->type() == QEvent::LayoutRequest)
            updateGeometry();
        return QScrollArea::viewportEvent(event);
    }
};

} // namespace

// The order of construction is a chain: the trend panel takes a bar and a button from the history
// bar, the cursor panel takes widgets from the bands, the charts and the history bar, and the
// marks panel takes the cursor panel's buttons. Moving a part up would hand it pieces that do not
// exist yet.
TFrameSinal::TFrameSinal(FrameHost *host, QWidget *parent)
    : QWidget(parent), m_host(host), ui(std::make_unique<Ui::TFrameSinal>())
{
    ui->setupUi(this);
    // The tool columns beside the spectrum and the waveform go on in a second column when the
    // chart is short, so their buttons are never drawn over one another.
    ColumnFlowLayout::replaceBoxLayout(ui->ToolbarFreq);
    ColumnFlowLayout::replaceBoxLayout(ui->ToolbarTempo);
    // The trend part (chart, its buttons, the table) scrolls when the window is too short for
    // all of it, rather than squeezing them over one another.
    // Sideways it never scrolls: the splitter leaves it at least the width its controls need,
    // and the chart shrinks to the rest.
    auto *trendScroll = new TrendColumn;
    trendScroll->setObjectName(QStringLiteral("ScrollBoxEsquerdo"));
    trendScroll->setFrameShape(QFrame::NoFrame);
    trendScroll->setWidgetResizable(true);
    trendScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area takes the splitter's own slot, so the order of the panes is kept. The
    // splitter swapped out is left without a parent until setWidget adopts it, and since a change
    // of parent hides a widget, it has to be shown again explicitly.
    ui->SplitterCentral->replaceWidget(ui->SplitterCentral->indexOf(ui->SplitterEsquerdo), trendScroll);
    trendScroll->setWidget(ui->SplitterEsquerdo);
    ui->SplitterEsquerdo->show();
    // The trend chart keeps room for its caption, two lines of dates and a readable plot: the
    // part scrolls instead.
    ui->RChartTendencia->setMinimumHeight(6 * QFontMetrics(ui->RChartTendencia->font()).height() + 30);
    m_output = new FrameOutput(this, ui.get(), host);
    m_charts = new FrameCharts(this, ui.get(), host, m_output);
    m_setupStrip = new FrameSetupStrip(this, ui.get(), host);
    connectControls();
    m_bands = new BandAlarmPanel(this, ui.get(), host);
    connectPanels();
    m_historyBar = new HistoryBar(this, ui.get(), host, m_history);
    hookInfoPanels();
    m_trend = new TrendPanel(this, ui.get(), m_historyBar->tableBar(), m_historyBar->removeRowButton(), host);
    CursorPanel::FrameWidgets cursorWidgets;
    cursorWidgets.cursorBands = m_bands->cursorBandsCheck();
    cursorWidgets.arrastarTempo = m_charts->dragTimeItem();
    cursorWidgets.saveTrend = m_historyBar->saveButton();
    // The filter is installed on the strip widget and not on its layout, so it goes on working
    // after the loop below gives these same strips another layout.
    for (QWidget *strip : {ui->StatusBarFreq, ui->StatusBarTempo, ui->StatusBarTempoRelativo})
        StatusPaneFit::keepTextsWhole(strip);
    m_cursors = new CursorPanel(this, ui.get(), host, cursorWidgets);
    m_marks = new MarksNotesPanel(this, ui.get(), host, m_cursors->markButtons());
    // Cursor and marks panels need something from each other. The marks panel gets its buttons
    // when it is made, so the item going the other way has to be handed over afterwards.
    m_cursors->setDefineMarkItem(m_marks->defineItem());
    m_polarPanel = new PolarPanel(this, ui.get(), host);
    // The rows above and below the charts, and the charts' read-out strips, go on in a further
    // line in a narrow tab instead of squeezing their buttons and panes (every part has put its
    // own into them by now).
    for (QWidget *row : {static_cast<QWidget *>(ui->ToolbarFrame), static_cast<QWidget *>(ui->PanelBaseConfig),
                         static_cast<QWidget *>(ui->StatusBarFrame), static_cast<QWidget *>(ui->StatusBarFreq),
                         static_cast<QWidget *>(ui->StatusBarTempo), static_cast<QWidget *>(ui->StatusBarTempoRelativo)}) {
        FlowLayout::replaceBoxLayout(row);
        // A row that wraps needs more height than one line, so height limits are lifted here; a
        // fixed height kept from the form would cut the second line off.
        row->setMaximumHeight(QWIDGETSIZE_MAX);
        row->setMinimumHeight(0);
        row->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    }
    // These members of the form still point at the box layouts just replaced. They are cleared so
    // that later code finds null there and not a layout the rows no longer use.
    ui->ToolbarFrameLayout = nullptr;
    ui->PanelBaseConfigLayout = nullptr;
    ui->StatusBarFrameLayout = nullptr;
    ui->StatusBarFreqLayout = nullptr;
    ui->StatusBarTempoLayout = nullptr;
    ui->StatusBarTempoRelativoLayout = nullptr;
    // Made after the rows have their flow layouts. The methods here that use this part test the
    // pointer first.
    m_narrow = new FrameNarrowLayout(this, ui.get());
}

TFrameSinal::~TFrameSinal()
{
    // The trend part goes first: the widgets it listens to may still signal while they go.
    delete m_trend;
    m_trend = nullptr;
}

// The charts remain children of the form; a caller may keep the pointer only as long as this frame
// lives.
RChart *TFrameSinal::RChartFreq() const { return ui->RChartFreq; }
RChart *TFrameSinal::RChartTempo() const { return ui->RChartTempo; }
RChart *TFrameSinal::RChartTendencia() const { return ui->RChartTendencia; }
RChart *TFrameSinal::RChartPolar() const { return ui->RChartPolar; }

std::vector<SignalFile::Note> TFrameSinal::notas() const
{
    return m_marks->notas();
}

void TFrameSinal::ListaTxtLabelFreq(bool keepShown)
{
    m_marks->ListaTxtLabelFreq(keepShown);
}

void TFrameSinal::GeraTab_CPB()
{
    m_bands->GeraTab_CPB();
}

// The history commands other windows give.
bool TFrameSinal::AbreHistorico()
{
    return m_historyBar->AbreHistorico();
}

bool TFrameSinal::BtnSalvaTendenciaClick()
{
    return m_historyBar->BtnSalvaTendenciaClick();
}

bool TFrameSinal::BtnLimpaHistoricoClick()
{
    return m_historyBar->BtnLimpaHistoricoClick();
}

bool TFrameSinal::BtnRefazClick()
{
    return m_historyBar->BtnRefazClick();
}

bool TFrameSinal::BtnRefazTendenciaClick()
{
    return m_historyBar->BtnRefazTendenciaClick();
}

// The cursor commands other windows give.
void TFrameSinal::ScrollBarF1Change(QScrollBar *sender)
{
    m_cursors->ScrollBarF1Change(sender);
}

void TFrameSinal::BtnLocateClick()
{
    m_cursors->BtnLocateClick();
}

void TFrameSinal::BtnLocateRClick()
{
    m_cursors->BtnLocateRClick();
}

void TFrameSinal::finishReading(bool speedMark)
{
    m_cursors->finishReading(speedMark);
}

void TFrameSinal::setLocateEnabled(bool enabled)
{
    m_cursors->setLocateEnabled(enabled);
}

void TFrameSinal::setChannelName(const QString &name)
{
    ui->PanelNomeCanal->setText(name);
}

void TFrameSinal::setTrendChannelCaption(const QString &caption)
{
    // The table has no cells until FrameCreate gives it a size, so an earlier call does nothing.
    // The table owns its items, and setItem deletes the one it replaces.
    QTableWidget *t = ui->TabTendencia;
    if (t->rowCount() > 2 && t->columnCount() > 0)
        t->setItem(2, 0, new QTableWidgetItem(caption));
}

int TFrameSinal::MyIndex() const
{
    // A page's direct parent is a stack inside the tab widget, hence the climb. The nearest tab
    // widget decides: if the frame is nested within a page and is not the page itself, indexOf
    // gives -1, the same answer as when there is no tab widget above it.
    for (QWidget *w = parentWidget(); w; w = w->parentWidget())
        if (auto *tabs = qobject_cast<QTabWidget *>(w))
            return tabs->indexOf(const_cast<TFrameSinal *>(this));
    return -1;
}

// ---- controls ------------------------------------------------------------------

void TFrameSinal::connectControls()
{
    // The letters C, E and D stand for the three splitters in the methods below and in calls to
    // the host. splitterMoved comes from a dragged handle and not from setSizes, so sizes set by
    // code do not enter here.
    connect(ui->SplitterCentral, &QSplitter::splitterMoved, this, [this] { onSplitterMoved(QLatin1Char('C')); });
    connect(ui->SplitterEsquerdo, &QSplitter::splitterMoved, this, [this] { onSplitterMoved(QLatin1Char('E')); });
    connect(ui->SplitterDireito, &QSplitter::splitterMoved, this, [this] { onSplitterMoved(QLatin1Char('D')); });
}

// ---- creation -------------------------------------------------------------------------------

void TFrameSinal::FrameCreate()
{
    // The order matters in several places: the lists are filled before setSetup selects in them,
    // the trend table gets its size before header and units are written to it, and m_created turns
    // true as the very last step.
    const FramePreferences p = m_host->preferences();
    const FrameChannel ch = m_host->channel();

    MarcasLblFreq.assign(1, TMarca{});

    // set-up defaults
    m_setupStrip->fillLists();
    {
        TabSetup s;
        s.modeIndex = TabSetup::Velocity;
        s.indexFreq = p.freqVelIni != 0 ? 5 : 4;
        // The stored preferences are forced into range before use: a prefLinhas of 9 becomes 5,
        // and a freqIntegral of 0 becomes 0.1, so the high-pass frequency can never be zero or
        // negative.
        s.indexPontos = std::clamp(p.prefLinhas, 0, 5);
        s.highPassHz = float(std::clamp(p.freqIntegral, 0.1, 10000.0));
        setSetup(s);
    }
    isCPM = ch.cpm;

    // crosshairs
    RChart *t = ui->RChartTempo;
    RChart *f = ui->RChartFreq;
    RChart *tr_ = ui->RChartTendencia;
    // Only crosshair 1 is visible at the start. The others get their colour and width now but stay
    // Off, so that switching one on later needs no more than a change of mode.
    t->setCrosshair(1, RChart::CrossMode::Both, p.cursor1, p.cursorWidth);
    t->setCrosshair(2, RChart::CrossMode::Off, p.cursor2, p.cursorWidth);
    t->setCrosshair(3, RChart::CrossMode::Off, p.cursor3, p.cursorWidth);
    f->setCrosshair(1, RChart::CrossMode::Vertical, p.cursor1, p.cursorWidth);
    f->setCrosshair(2, RChart::CrossMode::Off, p.cursor2, p.cursorWidth);
    tr_->setCrosshair(1, RChart::CrossMode::Vertical, p.cursor1, p.cursorWidth);
    tr_->setCrosshair(2, RChart::CrossMode::Off, Qt::green, 1, Qt::DashLine);
    tr_->setCrosshair(3, RChart::CrossMode::Off, Qt::green, 1, Qt::DashLine);
    for (QLabel *pane : {ui->StatusPaneMS, ui->StatusPaneHz, ui->StatusPaneDif, ui->StatusPaneFase}) {
        QPalette pal = pane->palette();
        pal.setColor(QPalette::WindowText, p.cursor2);
        pane->setPalette(pal);
    }

    // The lower bound of zero comes before the cast: a negative preference turned into size_t
    // would ask for an enormous vector. applyPreferences uses the same expression to tell whether
    // the count changed.
    FreqPrinc.assign(size_t(std::max(0, p.freqPrinc)), TFreqPrinc{});
    // The counters and the spectrum's upper limit must start from the same step, 13, or the first
    // press of a scale button would jump away from the range being shown.
    ContaEscalaF = ContaEscalaT = ContaEscalaTendencia = 13;
    f->setYRange(0, escalaStep(13));
    t->setXRange(0, 10000);
    t->setYRange(-10, 10);
    f->setXRange(0, 1000);
    ui->RChartPolar->setXRange(-180, 180);
    ui->RChartPolar->setYRange(-180, 180);
    CrossF = CrossT = 1;
    t->setXTitle(QStringLiteral("ms"));

    // grid and side tool bars
    AjustaGrid();
    AjustaIconesLaterias();

    // logarithmic spectrum unless the preference asks for a linear one
    if (QAction *a = m_charts->linearItem())
        a->setChecked(!p.espectroLinear);
    // The item is ticked for the logarithmic axis, the opposite of what espectroLinear says. The
    // handler is called directly so that the scale is applied even when the tick was already right
    // and nothing changed.
    m_charts->MenuEscalaLinearClick();
    m_engine.FimThreadGrafico = true;

    // value labels
    const int font = p.fonteSize + 8;
    // Each label is given its place and look but stays Off until there is something to show. The
    // font size is the preference plus 8, so a stored 2 gives 10; setLabelStyle repeats this sum,
    // and the two must agree or labels would change size at the next change of preferences.
    auto prepare = [font](RChart *c, int n, int x, int y) {
        c->labels().label(n);
        c->labels().setLabelPos(n, x, y, false);
        c->labels().setLabelFont(n, font);
        c->labels().setLabelAlignment(n, Qt::AlignLeft);
        c->labels().setLabelMode(n, RChart::LabelMode::Off);
    };
    prepare(f, 13, 100, 40);
    prepare(f, 14, 200, 40);
    prepare(t, 13, 100, 40);
    prepare(t, 14, 200, 40);
    prepare(t, 15, 350, 40);
    // The value boxes show whole or not at all on a short chart (the notes are the user's).
    for (int n : {13, 14})
        f->labels().setLabelKeptWhole(n, true);
    for (int n : {13, 14, 15})
        t->labels().setLabelKeptWhole(n, true);
    m_polarPanel->placePolarLabels();
    // Labels 16 to 20, one under the other: r = 1 gives label 16 at y 40, and r = 5 gives label 20
    // at y 200.
    for (int r = 1; r <= 5; ++r)
        prepare(f, 15 + r, 500, 40 * r);
    tr_->labels().label(1);
    tr_->labels().setLabelPos(1, 0, 0, true);
    tr_->labels().setLabelAlignment(1, Qt::AlignHCenter);
    tr_->labels().setLabelMode(1, RChart::LabelMode::Off);
    for (RChart *c : {t, f, tr_})
        c->setToolTip(QString());

    IniGraficos();
    SetFiguraGrafico();
    // Cleared once the defaults are in, because Inicia_Leitura empties the frequency marks when it
    // finds this flag set.
    MudouParametro = false;

    // trend table header
    QTableWidget *tab = ui->TabTendencia;
    // Nineteen columns are four leading ones and fifteen bands: band b goes to column b + 4, so
    // the last, b = 14, fills column 18. AtualizaCPM checks for this size and leaves the limits
    // and units unwritten in a smaller table, so the size must be set before it is called below.
    tab->setRowCount(12);
    tab->setColumnCount(19);
    for (const TrendHeaderCell &c : trendHeaderTexts()) {
        auto *item = new QTableWidgetItem(c.text);
        item->setData(kTrendHeaderRole, true);   // a label of the header, set again on a language switch
        tab->setItem(c.row, c.col, item);
    }

    m_setupStrip->SetaNrPontos();
    Alarme.Nome[0] = QStringLiteral("RMS");
    Alarme.Nome[1] = QStringLiteral("Pico Max.");
    Alarme.Nome[2] = QStringLiteral("F. Crista");
    ui->BtnHarmonica->setToolTip(tr("Visualizar Harmônicas") + QStringLiteral("\n(shift)"));
    ui->BtnIntegral->setToolTip(tr("Integra o Sinal") + QStringLiteral("\n(shift)"));

    AtualizaCPM();
    m_engine.SalvouSinal = true;
    ui->PanelNomeCanal->setText(ch.nomeCanal);

    ui->SplitterCentral->setHandleWidth(p.espessSplit);
    ui->SplitterEsquerdo->setHandleWidth(p.espessSplit);
    ui->SplitterDireito->setHandleWidth(p.espessSplit);
    m_setupStrip->MostraTempoAquisicao();
    setSplitterPercents(p.splitCentral, p.splitEsquerdo, p.splitDireito);
    SetNorma();
    m_bands->fillTrendList();
    m_bands->writeBandHeader();
    // The trend chart set up as every drawing sets it: dates along the abscissa and the value
    // named on the ordinate, before the tab holds any row.
    if (m_trend)
        m_trend->redraw();
    m_created = true;
}

void TFrameSinal::IniGraficos()
{
    // Run at creation and again after each change of preferences. The crosshair modes are read
    // back and passed in unchanged, so new colours and widths never switch a cursor on or off.
    const FramePreferences p = m_host->preferences();
    for (RChart *c : {ui->RChartTempo, ui->RChartFreq}) {
        c->setCrosshair(1, c->crosshairMode(1), p.cursor1, p.cursorWidth);
        c->setCrosshair(2, c->crosshairMode(2), p.cursor2, p.cursorWidth);
        c->setChartColor(p.fundoGrafico);
        for (int n : {13, 14, 15})
            if (c != ui->RChartFreq || n != 15)
                c->labels().setLabelColors(n, Qt::black, p.fundoTexto);
    }
    RChart *tr_ = ui->RChartTendencia;
    tr_->setCrosshair(1, tr_->crosshairMode(1), p.cursor1, p.cursorWidth);
    tr_->setChartColor(p.fundoGrafico);
    // A lower limit of zero or less means that no dates have been set yet. The axis counts days,
    // so a current value of 45000.6 is cut to 45000 and the range becomes 44999 to 45001. A range
    // that already shows dates is left alone.
    if (tr_->xRange().lower <= 0) {
        const double today = std::floor(DayTime::now());
        tr_->setXRange(today - 1, today + 1);
    }
    ui->RChartPolar->setChartColor(p.fundoGrafico);
    // A read-out wears the colour of the cursor whose values it shows, so the pairs can be told
    // apart in the strip.
    auto paneColour = [](QLabel *pane, const QColor &c) {
        QPalette pal = pane->palette();
        pal.setColor(QPalette::WindowText, c);
        pane->setPalette(pal);
    };
    paneColour(ui->StatusPaneF1, p.cursor1);
    paneColour(ui->StatusPaneA1, p.cursor1);
    paneColour(ui->StatusPaneF2, p.cursor2);
    paneColour(ui->StatusPaneA2, p.cursor2);
    paneColour(ui->StatusPaneAmp, p.cursor1);
    paneColour(ui->StatusPaneT, p.cursor1);
    // With a reading present the curves, cursors and marks are made again from the data, since a
    // plain redraw would not rebuild them.
    if (m_engine.Sinal_Lido)
        showReading();
    else
        for (RChart *c : {ui->RChartTempo, ui->RChartFreq, ui->RChartTendencia, ui->RChartPolar})
            c->redraw();
}

void TFrameSinal::SetFiguraGrafico()
{
    const FramePreferences p = m_host->preferences();
    for (RChart *c : {ui->RChartTendencia, ui->RChartTempo, ui->RChartFreq}) {
        TBakGndImg *bg = c->BackGroundImg();
        // The background's signals are held back while fill mode and image change, so listeners do
        // not react to a half-made state; the redraw at the end shows both together. An empty
        // image removes the picture, which also covers a preference whose picture does not exist.
        QSignalBlocker b(bg);
        if (p.mostraFigura) {
            bg->setFillMode(p.figuraCanto ? bfSimple : bfStretch);
            bg->setImagem1(p.figuraExiste ? p.figura : QImage());
        } else {
            bg->setImagem1(QImage());
        }
        c->redraw();
    }
}

void TFrameSinal::AjustaIconesLaterias()
{
    // The value 2 hides both tool columns, 0 puts them on the left and anything else just after
    // the chart. While they are hidden the side is left untouched.
    const int item = m_host->preferences().iconesLaterais;
    for (QWidget *bar : {ui->ToolbarFreq, ui->ToolbarTempo})
        bar->setVisible(item != 2);
    // Left of the chart or just after it; a narrow tab keeps them above the charts meanwhile.
    if (item != 2 && m_narrow)
        m_narrow->setToolsSide(item == 0);
}

void TFrameSinal::AjustaGrid()
{
    const bool grade = m_host->preferences().grade;
    for (RChart *c : {ui->RChartTempo, ui->RChartFreq, ui->RChartTendencia}) {
        c->setGridVisible(grade);
        c->redraw();
    }
}

void TFrameSinal::AtualizaCPM()
{
    isCPM = m_host->channel().cpm;
    const QString unit = isCPM ? QStringLiteral("kCPM") : QStringLiteral("Hz");
    ui->RChartFreq->setXTitle(unit);
    const TabSetup s = setup();
    const float step = s.finalStepHz() * (isCPM ? 0.06f : 1.0f);
    QTableWidget *tab = ui->TabTendencia;
    if (tab->rowCount() > 8 && tab->columnCount() >= 19) {
        for (int b = 0; b < 15; ++b) {
            // A band whose first level is zero is skipped, and its two cells keep whatever they
            // held.
            if (Alarme.Nivel1[size_t(b)] == 0)
                continue;
            tab->setItem(7, b + 4, new QTableWidgetItem(FormataValor(float(Alarme.FreqInf[size_t(b)]) * step)));
            tab->setItem(8, b + 4, new QTableWidgetItem(FormataValor(float(Alarme.FreqSup[size_t(b)]) * step)));
        }
        tab->setItem(7, 1, new QTableWidgetItem(unit));
        tab->setItem(8, 1, new QTableWidgetItem(unit));
    }
    m_bands->setFrequencyUnit(unit);
    if (m_engine.Sinal_Lido)
        m_charts->GraficoFreq();   // the curve's abscissa follows the unit
    m_cursors->ScrollBarF1Change(nullptr);
}

void TFrameSinal::SetCaptionRchart()
{
    QString cap;
    if (!NomeArquivoSinal.isEmpty() && QFileInfo::exists(NomeArquivoSinal)) {
        // The file's folder is dropped first, then two levels are named. For
        // base/Pump/Ch1/Signals/a.dat, channel is base/Pump/Ch1 and data is base/Pump, so the
        // caption begins "Pump - Ch1". A file stored at another depth would put the wrong folder
        // names in the caption.
        const QString channel = QFileInfo(QFileInfo(NomeArquivoSinal).path()).path();
        const QString data = QFileInfo(channel).path();
        cap = QFileInfo(data).fileName() + QStringLiteral(" - ") + QFileInfo(channel).fileName();
        // Zero stands for a reading without a date, and the caption then leaves the date out.
        if (m_engine.Dados.DataHora != 0) {
            const QDateTime dt = DayTime::toDateTime(m_engine.Dados.DataHora);
            cap += QStringLiteral(" - ") + (dt.isValid() ? QLocale().toString(dt, QLocale::ShortFormat) : QString());
        }
    } else {
        cap = tr("Arquivo inexistente");
    }
    if (!ColetorUsado.isEmpty())
        cap = tr("Coletado por") + QLatin1Char(' ') + ColetorUsado + QStringLiteral(" - ") + cap;
    if (m_charts->captionNamesFrequency())
        cap += QStringLiteral(" - ") + ui->ComboBoxFiltro->currentText();
    if (m_charts->captionNamesLines())
        cap += QStringLiteral(" - ") + ui->ComboBoxLinhas->currentText() + QLatin1Char(' ') + tr("Linhas");
    // Kept as well as shown: changeEvent looks at it to know whether a caption has been made and
    // has to be composed again in the new language.
    m_caption = cap;
    ui->StatusPaneNomeArquivo->setText(cap);
    for (RChart *c : {ui->RChartTempo, ui->RChartFreq, ui->RChartTendencia})
        c->setCaption(cap);
}

void TFrameSinal::applyPreferences()
{
    const FramePreferences p = m_host->preferences();
    for (QSplitter *s : {ui->SplitterCentral, ui->SplitterEsquerdo, ui->SplitterDireito})
        s->setHandleWidth(p.espessSplit);
    for (QChar which : {QLatin1Char('E'), QLatin1Char('C'), QLatin1Char('D')})
        applySplitterOrientation(which);
    AjustaGrid();
    AjustaIconesLaterias();
    SetFiguraGrafico();
    setLabelStyle();
    // Assigning empties every entry, so it is done only when the count really changed; any other
    // change of preferences keeps the values found so far.
    if (FreqPrinc.size() != size_t(std::max(0, p.freqPrinc)))
        FreqPrinc.assign(size_t(std::max(0, p.freqPrinc)), TFreqPrinc{});
    IniGraficos();   // colours and widths; a shown reading is drawn again, marks at the new angle
}

void TFrameSinal::setLabelStyle()
{
    const FramePreferences p = m_host->preferences();
    const int font = p.fonteSize + 8;
    for (int n : {13, 14})
        ui->RChartFreq->labels().setLabelFont(n, font);
    for (int n : {13, 14, 15})
        ui->RChartTempo->labels().setLabelFont(n, font);
    for (int n = 20; n <= 50; ++n) {
        ui->RChartFreq->labels().setLabelAngle(n, p.inclinaTexto);
        ui->RChartTendencia->labels().setLabelAngle(n, p.inclinaTexto);
        ui->RChartTendencia->labels().setLabelFont(n, font);
    }
    m_polarPanel->placePolarLabels();
}

void TFrameSinal::applySplitterOrientation(QChar which)
{
    const FramePreferences p = m_host->preferences();
    if (which == QLatin1Char('E'))
        ui->SplitterEsquerdo->setOrientation(p.splitEsquerdoV ? Qt::Vertical : Qt::Horizontal);
    else if (which == QLatin1Char('C'))
        ui->SplitterCentral->setOrientation(p.splitCentralV ? Qt::Vertical : Qt::Horizontal);
    else if (which == QLatin1Char('D'))
        ui->SplitterDireito->setOrientation(p.splitDireitoV ? Qt::Vertical : Qt::Horizontal);
    if (m_narrow)
        m_narrow->orientationChosen(which);
}

void TFrameSinal::setSplitterPercents(int central, int esquerdo, int direito)
{
    // The splitter shares its real size out in these proportions.
    auto apply = [](QSplitter *s, int percent) {
        // Neither side may reach 0, because a splitter treats a pane of size 0 as collapsed and
        // hides it. The two numbers are only weights: 30 gives 3000 and 7000, about 240 and 560 in
        // a splitter of 800, while 0 is raised to 1 and gives 100 and 9900. Minimum widths of the
        // panes still come first.
        const int pc = std::clamp(percent, 1, 99);
        s->setSizes({pc * 100, (100 - pc) * 100});
    };
    apply(ui->SplitterCentral, central);
    apply(ui->SplitterEsquerdo, esquerdo);
    apply(ui->SplitterDireito, direito);
}

void TFrameSinal::setSplitterSizes(QChar which, const QList<int> &sizes)
{
    QSplitter *s = which == QLatin1Char('E') ? ui->SplitterEsquerdo
                   : which == QLatin1Char('C') ? ui->SplitterCentral
                   : which == QLatin1Char('D') ? ui->SplitterDireito : nullptr;
    if (s)
        s->setSizes(sizes);   // setSizes reports no move, so the copy goes no further
}

void TFrameSinal::onSplitterMoved(QChar which)
{
    // Without channels, or while the host has movendoSplit set, the move is not reported, and the
    // polar panel is not resized either.
    const FrameMainState m = m_host->mainState();
    if (!m.temCanais || m.movendoSplit)
        return;
    QSplitter *s = which == QLatin1Char('E') ? ui->SplitterEsquerdo
                   : which == QLatin1Char('C') ? ui->SplitterCentral : ui->SplitterDireito;
    m_host->splitterMoved(this, which, s->sizes());
    // The right splitter divides the height between spectrum and waveform, and the polar square
    // takes its side from the waveform panel, so only this splitter calls for a new square.
    if (which == QLatin1Char('D'))
        m_polarPanel->squarePolarPanel();
}

// The texts are built anew at every call, so tr() answers in the language of that moment.
// FrameCreate and retranslateCodeTexts share this one list; a header cell added here is therefore
// both created and translated.
QList<TFrameSinal::TrendHeaderCell> TFrameSinal::trendHeaderTexts() const
{
    return {
        {0, 2, tr("Canal") + QLatin1Char(' ') + m_host->channel().numeroCanal},
        {1, 1, tr("Norma") + QStringLiteral(": ")},
        {2, 1, tr("Unidade") + QStringLiteral(": ")},
        {3, 1, tr("Freq. Max") + QStringLiteral(": ")},
        {4, 1, tr("N. ") + tr("Pontos")},
        {0, 3, tr("Bandas")},
        {1, 3, tr("Ativo")},
        {2, 3, tr("RPM")},
        {3, 3, tr("ºC")},
        {0, 4, tr("Alarmes")},
        {0, 5, tr("Nível") + QStringLiteral(" 1")},
        {0, 6, tr("Nível") + QStringLiteral(" 2")},
        {0, 7, tr("Freq. Inf")},
        {0, 8, tr("Freq. Sup")},
        {0, 10, tr("Data Hora")},
        {1, 10, tr("Ativo")},
        {2, 10, tr("RPM")},
        {3, 10, tr("ºC")},
    };
}

// A header cell is rewritten only if its item still carries the role set in FrameCreate. An item
// put there later without that mark holds data and keeps its text.
void TFrameSinal::retranslateCodeTexts()
{
    // Texts the constructor set on widgets of the layout or in tables (items are no objects).
    for (const TrendHeaderCell &c : trendHeaderTexts())
        if (QTableWidgetItem *item = ui->TabTendencia->item(c.row, c.col);
            item && item->data(kTrendHeaderRole).toBool())
            item->setText(c.text);
    ui->BtnHarmonica->setToolTip(tr("Visualizar Harmônicas") + QStringLiteral("\n(shift)"));
    ui->BtnIntegral->setToolTip(tr("Integra o Sinal") + QStringLiteral("\n(shift)"));
    if (m_historyBar)
        m_historyBar->retranslate();
    if (m_marks)
        m_marks->retranslate();
    if (m_cursors)
        m_cursors->retranslate();
    if (m_bands)
        m_bands->retranslate();
}

void TFrameSinal::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The layout's texts are translated again. The panes that show the tab's state are
        // not layout texts: those made of names, numbers and units (cursor readouts, trend
        // counter, channel name) are kept as they are, the others are made again from the
        // state, in the new language.
        QList<std::pair<QLabel *, QString>> kept;
        for (QLabel *pane : {ui->PanelNomeCanal, ui->StatusPaneTendencia, ui->StatusPaneF1, ui->StatusPaneA1,
                             ui->StatusPaneF2, ui->StatusPaneA2, ui->StatusPaneT, ui->StatusPaneAmp,
                             ui->StatusPaneMS, ui->StatusPaneHz, ui->StatusPaneDif, ui->StatusPaneFase})
            kept.append({pane, pane->text()});
        // The form's own texts overwrite every label, including those showing live values, which
        // is why the texts were copied before this call and are put back right after it.
        ui->retranslateUi(this);
        for (const auto &[pane, text] : kept)
            pane->setText(text);
        m_charts->retranslate();
        TrText::retranslate(this);   // the panels, tool buttons and menu items made in code
        retranslateCodeTexts();
        m_setupStrip->retranslate();
        // The layout's text of the name bar is empty: the point's name comes back from the window.
        ui->PanelNomeCanal->setText(m_host->channel().nomeCanal);
        // Comes after the form and the set-up strip are translated, because the caption may copy
        // the selected texts of the two combo boxes. A tab that never had a caption does not get
        // one here.
        if (!m_caption.isEmpty())
            SetCaptionRchart();
    }
    QWidget::changeEvent(event);
}

void TFrameSinal::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
}

// ---- acquisition ---------------------------------------------------------------------------------

std::optional<QString> TFrameSinal::Inicia_Leitura(const ReadingInputs &inputs)
{
    // The result is empty when the reading has started; otherwise it holds the reason, which has
    // already been shown to the user, so a caller need not show it again. A running history
    // operation refuses the reading before anything in the tab is changed.
    if (isHistoryBusy()) {
        const QString refusal = tr("Aguarde o fim da operação do histórico");
        Prompter::instance().warning(tr("Aquisição"), refusal);
        return refusal;
    }
    SetNorma();
    m_setupStrip->SetaNrPontos();
    // The caller's inputs are copied so that three fields can be replaced: both measuring
    // capabilities and the accelerometer come from the host, whatever the caller passed in.
    ReadingInputs in = inputs;
    const FrameMainState m = m_host->mainState();
    in.mede20kHz = m.mede20kHz;
    in.mede64kLinhas = m.mede64kLinhas;
    in.accelerometer = m_host->channel().acelerometro;
    // The engine may still refuse. The old curves and value labels are cleared only further down,
    // so after a refusal the previous reading stays on screen.
    if (auto refusal = m_engine.Inicia_Leitura(setup(), in, DayTime::now())) {
        Prompter::instance().error(tr("Aquisição"), *refusal);
        return refusal;
    }
    ui->BtnIntegral->setChecked(false);
    ui->BtnFiltraFaixa->setChecked(false);
    for (RChart *c : {ui->RChartTempo, ui->RChartFreq}) {
        // In repeated acquisition the last curves and labels stay until new ones replace them,
        // which avoids an empty chart between two readings.
        if (!m.repetir) {
            c->removeClass(1);
            c->removeClass(2);
            c->removeClass(7);
            for (int n : {13, 14, 15})
                c->labels().setLabelMode(n, RChart::LabelMode::Off);
        }
        c->redraw();
    }
    MontaNome();
    if (MudouParametro) {
        // Marks placed under the former parameters are emptied in place, so the vector keeps its
        // length. The flag is then cleared, and further readings with the same parameters keep
        // their marks.
        for (size_t i = 0; i < MarcasLblFreq.size(); ++i) {
            MarcasLblFreq[i].Position = 0;
            MarcasLblFreq[i].Coment.clear();
        }
        m_marks->drawMarkLabels();
        MudouParametro = false;
    }
    return std::nullopt;
}

// The engine takes in the line and tells what it amounted to; showBlock draws accordingly and
// passes the same result back to the caller. The integral button is released first, since the
// charts are about to show the incoming signal.
TabSignals::BlockResult TFrameSinal::GeraGrafico(QByteArrayView line)
{
    ui->BtnIntegral->setChecked(false);
    return showBlock(m_engine.GeraGrafico(line));
}

TabSignals::BlockResult TFrameSinal::GeraGraficoSimulado()
{
    ui->BtnIntegral->setChecked(false);
    return showBlock(m_engine.GeraGraficoSimulado());
}

void TFrameSinal::AjustaBandas()
{
    // Line numbers of the bands depend on both the points and the frequency chosen, so they are
    // converted when either differs from the former index. With both equal the method returns
    // early, and the configuration is not marked as changed.
    const TabSetup s = setup();
    if (s.indexPontos == IndexPontosAnt && s.indexFreq == IndexFreqAnt)
        return;
    TabSetup::AjustaBandas(Alarme, IndexPontosAnt, IndexFreqAnt, s.indexPontos, s.indexFreq);
    // The exclusion of the reading works on its own copy of the ranges.
    m_engine.setExclusion(m_engine.exclusionEnabled(), Alarme);
    m_bands->bandsChanged();
    m_host->setMudouConfig();
}

TabSignals::BlockResult TFrameSinal::showBlock(const TabSignals::BlockResult &r)
{
    // A partial result is drawn only when averaging: with 4 averages the charts follow each
    // intermediate block, with 1 they wait for the final one. Any other status draws nothing.
    switch (r.status) {
    case TabSignals::BlockStatus::Intermediate:
        if (setup().averages > 1) {
            m_charts->GraficoTempo();
            m_charts->GraficoFreq();
        }
        break;
    case TabSignals::BlockStatus::Final: afterFinalReading(true); break;
    default: break;
    }
    return r;
}

void TFrameSinal::showReading()
{
    // Integration is offered only for norm indexes 1 and 2. The curves are drawn next and the
    // cursors brought up to date last, because they have to match the curves now on the charts;
    // the null sender means that no scroll bar was moved.
    ui->BtnIntegral->setEnabled(Norma.Index == 1 || Norma.Index == 2);
    m_charts->GraficoTempo();
    m_charts->GraficoFreq();
    m_cursors->ScrollBarF1Change(nullptr);
    m_cursors->ScrollBarT2Change(nullptr);
    m_cursors->MarcaK0();
}

// ---- charts ---------------------------------------------------------------------------------------

float TFrameSinal::Get_EixoX(bool CPM, int i) const
{
    const float x = float(i) * m_engine.StepHz;
    return CPM ? x * 0.06f : x;
}


void TFrameSinal::BtnAutoEscFreqClick()
{
    m_charts->BtnAutoEscFreqClick();
}

// ---- set-up strip ------------------------------------------------------------------------------

void TFrameSinal::setSetup(const TabSetup &setup) { m_setupStrip->setSetup(setup); }
TabSetup TFrameSinal::setup() const { return m_setupStrip->setup(); }
void TFrameSinal::SetNorma() { m_setupStrip->SetNorma(); }
void TFrameSinal::MontaNome() { m_setupStrip->MontaNome(); }
void TFrameSinal::applyCapabilities() { m_setupStrip->applyCapabilities(); }
void TFrameSinal::setSetupLocked(bool locked) { m_setupStrip->setSetupLocked(locked); }

// ---- closing ---------------------------------------------------------------------------------

bool TFrameSinal::isHistoryBusy() const
{
    // No history object counts as not busy, so a reading can start before there is one.
    return m_history && m_history->isBusy();
}

void TFrameSinal::closeEvent(QCloseEvent *event)
{
    // An ignored event keeps the tab open; the base class sees the event only once closing has
    // been agreed.
    if (!canClose()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

// ---- signal file -------------------------------------------------------------------------------

bool TFrameSinal::AbreArquivo()
{
    return m_signalFile->AbreArquivo();
}
