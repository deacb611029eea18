/*
 * Puts the trend part of the frame together and runs it: the controls around the chart, the curve
 * of one stored value per history row, its alarm lines, the machine-history marks and the opening
 * of a stored reading. Table, scroll bar, status panes and crosshair lead into openRow, which
 * moves the other controls to that row and has the frame load its signal file. Changes of value,
 * axis or ticks lead into redraw, which rebuilds the chart from the history model. The scale step,
 * the trend maximum and the signal file name live in the frame and are shared with it. The flags
 * m_redrawing and m_opening keep those two paths from entering themselves, and code that moves a
 * control blocks its signals first.
 */
#include "signal/ui/TrendPanel.h"

#include "common/core/Codecs.h"
#include "common/core/DayTime.h"
#include "common/iface/MachineHistory.h"
#include "platform/core/prompt/Prompter.h"
#include "platform/ui/chart/RChart.h"
#include "signal/core/files/SignalFile.h"
#include "signal/core/history/TabHistory.h"
#include "signal/core/history/TrendTableModel.h"
#include "signal/ui/ChartScale.h"
#include "signal/ui/CursorPanel.h"
#include "signal/ui/ExtrapolationPanel.h"
#include "platform/ui/layout/FlowLayout.h"
#include "signal/ui/FrameHost.h"
#include "signal/ui/TFrameSinal.h"

#include "ui_TFrameSinal.h"

#include <QApplication>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QToolButton>

#include <cmath>
#include <type_traits>

namespace {

const QString kAtencao = QStringLiteral("ATENÇÃO");
// Level 1 is dark red and level 2 bright red; plotAlarmLines uses each for the line and for the
// background of its label.
const QColor kAlarm1(128, 0, 0);
const QColor kAlarm2(255, 0, 0);

// The values index the two arrays in setMouseMode, so the order here and there must stay the same.
enum MouseMode { ModeCursor, ModePan, ModeWindow, ModeZoom };

// The object name is more than a label: keep() files the widget under it, and retranslate() and
// the connections in build() find it again by that name.
template <typename W>
W *makeNamed(QWidget *parent, const char *name)
{
    auto *w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QToolButton *toolButton(QWidget *parent, const char *name, bool checkable = false)
{
    auto *b = makeNamed<QToolButton>(parent, name);
    b->setCheckable(checkable);
    b->setAutoRaise(true);
    return b;
}

QAction *action(QMenu *menu, const char *name, bool checkable = false)
{
    auto *a = menu->addAction(QString());
    a->setObjectName(QString::fromLatin1(name));
    a->setCheckable(checkable);
    return a;
}

// Adds a widget at the end of a bar. With an empty box layout, last is -1 and the widget goes in
// at index 0; a layout that is not a box simply appends, and a bar without a layout is left
// unchanged.
void addToBar(QWidget *bar, QWidget *w)
{
    if (auto *box = qobject_cast<QBoxLayout *>(bar->layout())) {
        // Before a closing stretch, when the bar has one.
        const int last = box->count() - 1;
        box->insertWidget(last >= 0 && box->itemAt(last)->spacerItem() ? last : box->count(), w);
    } else if (bar->layout()) {
        bar->layout()->addWidget(w);
    }
}

} // namespace

// build() must run before retranslate(), which looks the controls up by name to give them their
// captions. The machine-history listener is registered last, because its drawing needs the
// controls that build() creates.
TrendPanel::TrendPanel(TFrameSinal *frame, Ui::TFrameSinal *form, QWidget *tableBar, QToolButton *removeRow,
                       FrameHost *host)
    : QObject(frame), m_frame(frame), m_form(form), m_host(host), m_chart(form->RChartTendencia),
      m_table(form->TabTendencia), m_bar(form->ScrollBarTendencia), m_list(form->ComboBoxTendencia),
      m_tableBar(tableBar), m_removeRow(removeRow)
{
    build();
    retranslate();
    m_historyListener = MachineHistory::subscribe([this] { drawMachineHistory(); });
}

// The listener captures this, so it has to be withdrawn before the panel goes; a later
// notification would otherwise call into a destroyed object.
TrendPanel::~TrendPanel()
{
    MachineHistory::unsubscribe(m_historyListener);
}

bool TrendPanel::autoScaleOn() const
{
    return m_auto && m_auto->isChecked();
}

// Files an action or a button under its object name and hands the same pointer back, so that
// creation, registration and insertion fit in one expression. The name must already be set, and
// two controls of one kind with the same name would replace each other in the map.
template <typename W>
W *TrendPanel::keep(W *w)
{
    if constexpr (std::is_base_of_v<QAction, W>)
        m_actions.insert(w->objectName(), w);
    else
        m_buttons.insert(w->objectName(), w);
    return w;
}

// Creates the controls the designer form lacks and connects them. The captions stay empty here;
// retranslate() supplies them, so a language change can repeat that step alone.
void TrendPanel::build()
{
    Ui::TFrameSinal *ui = m_form;

    // Tool bar above the trend chart.
    auto *bar = makeNamed<QFrame>(ui->PanelTendencia, "ToolbarTendencia");
    // The buttons wrap onto a second line in a narrow trend part: every caption stays whole.
    auto *hl = new FlowLayout(bar, 2);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Lets the parent layout ask the bar how high it must be at its present width, which changes
    // when the buttons wrap.
    policy.setHeightForWidth(true);
    bar->setSizePolicy(policy);
    m_auto = keep(toolButton(bar, "BtnAutoTend", true));
    m_auto->setChecked(true);
    hl->addWidget(m_auto);
    for (const char *n : {"BtnAutoEscTend", "ButtonMaisTendecia", "ButtonMenosTendencia"})
        hl->addWidget(keep(toolButton(bar, n)));
    hl->addWidget(keep(toolButton(bar, "BtnCursorTend")));
    hl->addWidget(keep(toolButton(bar, "BtnEditNotasTend")));
    ui->PanelTendenciaLayout->insertWidget(0, bar);
    // The chart takes the height the bar's lines leave.
    ui->PanelTendenciaLayout->setStretchFactor(ui->RChartTendencia, 1);
    // Must exist before the first retranslate() or redraw(), since both call it without a null
    // check.
    m_extra = new ExtrapolationPanel(this, m_frame, ui->PanelExtrapola, bar);
    hl->addWidget(m_extra->checkBox());

    // X-axis choice beside the value list.
    auto *axes = new QButtonGroup(this);
    m_time = makeNamed<QRadioButton>(ui->StatusBarFrame, "RadioBtnTempo");
    m_speed = makeNamed<QRadioButton>(ui->StatusBarFrame, "RadioBtnRPM");
    m_temperature = makeNamed<QRadioButton>(ui->StatusBarFrame, "RadioBtnTemperatura");
    // Checked before the toggled connections are made, so choosing the default axis does not start
    // a redraw while the panel is still being built.
    m_time->setChecked(true);
    // The three choices go directly after the value list, in the order time, speed, temperature;
    // at moves on by one with each insertion.
    int at = ui->StatusBarFrameLayout->indexOf(m_list) + 1;
    for (QRadioButton *r : {m_time, m_speed, m_temperature}) {
        keep(r);
        axes->addButton(r);
        ui->StatusBarFrameLayout->insertWidget(at++, r);
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            // Changing the choice toggles two buttons, the one going up and the one going down.
            // Reacting to the checked one gives a single redraw, at a moment when axis() already
            // reads the new choice.
            if (on)
                redraw();
        });
    }
    // Bar positions count from 1, as the position/maximum text in the status pane does;
    // Trend::rowAt and Trend::positionOf convert between them and model rows.
    m_bar->setMinimum(1);
    m_bar->setPageStep(10);

    // The table's tool bar.
    if (QWidget *tableBar = m_tableBar) {
        auto *alarms = keep(toolButton(tableBar, "tlbtnMostraAlarmes", true));
        alarms->setChecked(true);
        addToBar(tableBar, alarms);
        auto *fit = keep(toolButton(tableBar, "BtnAjustaTabelaTendencia"));
        auto *copyTable = keep(toolButton(tableBar, "BtnCopyTabTendencia"));
        addToBar(tableBar, fit);
        addToBar(tableBar, copyTable);
        connect(alarms, &QToolButton::toggled, this, [this](bool down) {
            // Grid rows 3 to 8 belong to the table's fixed head; the readings start at row 11 and
            // are not touched by this button.
            for (int r = 3; r <= 8; ++r)
                m_table->setRowHidden(r, !down);
        });
        connect(fit, &QToolButton::clicked, this, [this] { m_table->resizeColumnsToContents(); });
        connect(copyTable, &QToolButton::clicked, this, &TrendPanel::BtnCopyTabTendenciaClick);
    }

    // Pop-up menu of the chart.
    m_menu = new QMenu(m_frame);
    m_menu->setObjectName(QStringLiteral("PopupMenuTendencia"));
    m_cursor = keep(action(m_menu, "MenuCursorTendencia", true));
    m_cursor->setChecked(true);
    QAction *pan = keep(action(m_menu, "MenuPanTendencia", true));
    QAction *window = keep(action(m_menu, "MenuJanelaTendencia", true));
    QAction *zoom = keep(action(m_menu, "MenuZoomTendencia", true));
    m_menu->addSeparator();
    QAction *autoScale = keep(action(m_menu, "MenuEscalaAutoTend"));
    QAction *copy = keep(action(m_menu, "MenuCopiarDadosTendencia"));
    QAction *print = keep(action(m_menu, "MenuImprimirTendencia"));
    QAction *picture = keep(action(m_menu, "MenuCopiarFiguraTendencia"));
    QAction *save = keep(action(m_menu, "MenuSalvarFiguraTend"));
    m_marks = m_menu->addMenu(QString());
    m_marks->setObjectName(QStringLiteral("MenuMarcacoesTend"));
    QAction *define = keep(action(m_marks, "MenuDefineMarcaTend"));
    QAction *edit = keep(action(m_marks, "MenuEditarMarcaTend"));
    m_chart->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_chart, &QWidget::customContextMenuRequested, m_menu,
            [this](const QPoint &p) { m_menu->popup(m_chart->mapToGlobal(p)); });
    connect(m_cursor, &QAction::triggered, this, [this] { setMouseMode(ModeCursor); });
    connect(pan, &QAction::triggered, this, [this] { setMouseMode(ModePan); });
    connect(window, &QAction::triggered, this, [this] { setMouseMode(ModeWindow); });
    connect(zoom, &QAction::triggered, this, [this] { setMouseMode(ModeZoom); });
    connect(autoScale, &QAction::triggered, this, &TrendPanel::MenuEscalaAutoTendClick);
    connect(copy, &QAction::triggered, this, &TrendPanel::MenuCopiarDadosTendenciaClick);
    connect(print, &QAction::triggered, this, &TrendPanel::MenuImprimirTendenciaClick);
    connect(picture, &QAction::triggered, this, &TrendPanel::MenuCopiarFiguraTendenciaClick);
    connect(save, &QAction::triggered, this, &TrendPanel::MenuSalvarFiguraTendClick);
    connect(define, &QAction::triggered, this, &TrendPanel::MenuDefineMarcaTendClick);
    connect(edit, &QAction::triggered, this, &TrendPanel::MenuEditarMarcaTendClick);

    // Controls.
    connect(m_list, &QComboBox::activated, this, [this] { redraw(); });
    connect(m_auto, &QToolButton::clicked, this, &TrendPanel::BtnAutoTendClick);
    connect(m_buttons.value(QStringLiteral("BtnAutoEscTend")), &QToolButton::clicked, this,
            &TrendPanel::MenuEscalaAutoTendClick);
    connect(m_buttons.value(QStringLiteral("ButtonMaisTendecia")), &QToolButton::clicked, this,
            [this] { stepScale(-1); });
    connect(m_buttons.value(QStringLiteral("ButtonMenosTendencia")), &QToolButton::clicked, this,
            [this] { stepScale(1); });
    connect(m_buttons.value(QStringLiteral("BtnCursorTend")), &QToolButton::clicked, this,
            [this] { setMouseMode(ModeCursor); });
    connect(m_buttons.value(QStringLiteral("BtnEditNotasTend")), &QToolButton::clicked, this,
            &TrendPanel::MenuDefineMarcaTendClick);

    // Only moves made by the user open a row; moves made in code pass unheard.
    connect(m_bar, &QAbstractSlider::actionTriggered, this, [this](int a) {
        // Qt emits actionTriggered before the bar's value has taken the new position. The queued
        // call runs afterwards, so ScrollBarTendenciaChange reads the value the user moved to.
        if (a != QAbstractSlider::SliderNoAction)
            QMetaObject::invokeMethod(this, &TrendPanel::ScrollBarTendenciaChange, Qt::QueuedConnection);
    });
    connect(m_table, &QTableWidget::currentCellChanged, this,
            [this](int row, int column, int previousRow, int previousColumn) {
                // Qt reports the change after the current cell has moved, so a refusal cannot
                // prevent it and has to put the old cell back. Signals are blocked for that, or
                // the way back would count as another cell change.
                bool allow = true;
                TabTendenciaCellChanging(previousRow, previousColumn, row, column, allow);
                if (!allow) {
                    QSignalBlocker b(m_table);
                    m_table->setCurrentCell(previousRow, previousColumn);
                }
            });
    // TabTendenciaCheckBoxChange: the model took the tick already.
    connect(m_table, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        // Ticks on the readings, from grid row 11 down, decide what the curve holds; edits in
        // other columns or in the head rows leave the chart alone.
        if (item->column() == TrendTableModel::ColActive && item->row() >= 11)
            redraw();
    });
    connect(m_table, &QTableWidget::cellDoubleClicked, this, &TrendPanel::TabTendenciaDblClickCell);
    // Remembers which crosshair moved last, because the mouse release handled in mouseUp does not
    // say which one was dragged.
    connect(m_chart, &RChart::crossHairMove, this, [this](int n) { m_crossTend = n; });
    connect(m_chart, &RChart::chartMouseDown, this, &TrendPanel::mouseDown);
    connect(m_chart, &RChart::chartMouseUp, this, &TrendPanel::mouseUp);
    // The two panes are watched for clicks and the frame for a language change; eventFilter tells
    // them apart by the watched object.
    ui->StatusPaneTendencia->installEventFilter(this);
    ui->StatusPaneNomeArquivo->installEventFilter(this);
    m_frame->installEventFilter(this);
}

// Sets the captions by object name. A name that was never registered is skipped, which is the case
// for the table buttons when the panel was given no table bar.
void TrendPanel::retranslate()
{
    auto text = [this](const char *name, const QString &t, const QString &tip = QString()) {
        if (QAbstractButton *b = m_buttons.value(QString::fromLatin1(name))) {
            b->setText(t);
            if (!tip.isEmpty())
                b->setToolTip(tip);
        }
    };
    text("BtnAutoTend", tr("Auto"), tr("Escala Automática"));
    text("BtnAutoEscTend", tr("Escala"), tr("Escala Automática"));
    text("ButtonMaisTendecia", QStringLiteral("+"), tr("Diminuir Escala"));
    text("ButtonMenosTendencia", QStringLiteral("-"), tr("Aumentar Escala"));
    text("BtnCursorTend", tr("Select"));
    text("BtnEditNotasTend", tr("Notas"));
    text("RadioBtnTempo", tr("Tempo"));
    text("RadioBtnRPM", tr("RPM  "));
    text("RadioBtnTemperatura", tr("Temperatura"));
    text("tlbtnMostraAlarmes", tr("Alarmes"), tr("Mostrar / Esconder Alarmes"));
    text("BtnAjustaTabelaTendencia", tr("Ajusta Tabela"));
    text("BtnCopyTabTendencia", tr("Copia Tabela"));
    m_bar->setToolTip(tr("Pontos do Histórico"));
    auto item = [this](const char *name, const QString &t) {
        if (QAction *a = m_actions.value(QString::fromLatin1(name)))
            a->setText(t);
    };
    item("MenuCursorTendencia", tr("Cursor"));
    item("MenuPanTendencia", tr("Arrastar Sinal"));
    item("MenuJanelaTendencia", tr("Janela"));
    item("MenuZoomTendencia", tr("Zoom"));
    item("MenuEscalaAutoTend", tr("Escala Auto"));
    item("MenuCopiarDadosTendencia", tr("Copiar Dados"));
    item("MenuImprimirTendencia", tr("Imprimir"));
    item("MenuCopiarFiguraTendencia", tr("Copiar como Figura"));
    item("MenuSalvarFiguraTend", tr("Salvar como Figura"));
    m_marks->setTitle(tr("Marcações"));
    for (QAction *a : m_marks->actions())
        a->setText(a->objectName() == QLatin1String("MenuDefineMarcaTend") ? tr("Definir") : tr("Editar"));
    m_extra->retranslate();
}

bool TrendPanel::eventFilter(QObject *watched, QEvent *event)
{
    // The frame is dealt with first and returns at once, so a mouse release on the frame itself is
    // not taken for a click on a status pane. False is returned throughout, which lets the event
    // go on to its widget.
    if (watched == m_frame) {
        if (event->type() == QEvent::LanguageChange) {
            retranslate();
            // The chart's ordinate caption and alarm-line labels are made when it is drawn.
            redraw();
        }
        return false;
    }
    if (event->type() == QEvent::MouseButtonRelease)
        StatusPaneTendenciaClick();
    return false;
}

Trend::Axis TrendPanel::axis() const
{
    if (m_speed->isChecked())
        return Trend::Axis::Speed;
    if (m_temperature->isChecked())
        return Trend::Axis::Temperature;
    return Trend::Axis::Time;
}

// Returns the index of the plotted value. When nothing is selected it first selects the default of
// the tab's mode, limited to the last item: with 5 items and a default of 7, item 4 is taken. An
// empty list gives -1, so callers that index with the result must allow for it.
int TrendPanel::band()
{
    if (m_list->currentIndex() < 0 && m_list->count() > 0) {
        QSignalBlocker b(m_list);
        m_list->setCurrentIndex(std::min(m_list->count() - 1, Trend::defaultItem(m_frame->setup().modeIndex)));
    }
    return m_list->currentIndex();
}

// Unlike band(), this replaces a choice the user has already made, then draws the curve for the
// new item.
void TrendPanel::chooseDefaultItem()
{
    if (m_list->count() == 0)
        return;
    {
        QSignalBlocker b(m_list);
        m_list->setCurrentIndex(std::min(m_list->count() - 1, Trend::defaultItem(m_frame->setup().modeIndex)));
    }
    redraw();
}

float TrendPanel::maxTend() const
{
    return m_frame->Max.Tend;
}

// On the time and speed axes the caption is the unit followed by the listed value in brackets. It
// reads the list's current text, so a default item must be selected before it is called.
QString TrendPanel::ordinateCaption() const
{
    switch (axis()) {
    case Trend::Axis::Temperature:
        return tr("Celcius");
    default:
        return m_frame->Norma.Unidade + QStringLiteral(" (") + m_list->currentText() + u')';
    }
}

// Gives the model row at the scroll bar's position, or -1 when the history is empty or the
// position falls outside it.
int TrendPanel::viewedRow() const
{
    const int rows = m_frame->history().model()->rowCount();
    if (rows == 0)
        return -1;
    const int r = Trend::rowAt(m_bar->value(), m_bar->maximum());
    return r >= 0 && r < rows ? r : -1;
}

// ---- drawing ------------------------------------------------------------------------------------

void TrendPanel::redraw()
{
    // A call that arrives while the chart is being drawn is dropped. The same flag tells
    // drawMachineHistory that the scale is being handled here.
    if (m_redrawing)
        return;
    QScopedValueRollback guard(m_redrawing, true);
    RChart *c = m_chart;
    const TrendTableModel &model = *m_frame->history().model();
    // What was drawn before is removed by class: 1 is the curve, 8 the machine history and 10 the
    // alarm lines. Without this each redraw would add another set on top of the last.
    for (int cls : {1, 7, 8, 10})
        c->removeClass(cls);
    c->labels().hideLabels(1, RChart::kLabelCount);
    // Must come before the ordinate caption is set, because band() may select the default item
    // whose text the caption shows.
    const int b = band();
    const Trend::Axis ax = axis();
    const History::Bands bands = History::bandsFrom(m_frame->Alarme);

    // The ordinate always names what is plotted; the speed goes along the abscissa.
    c->setXDateTime(ax != Trend::Axis::Speed);
    c->setXTitle(ax == Trend::Axis::Speed ? QStringLiteral("RPM") : QString());
    c->setYTitle(ordinateCaption());

    // The maximum goes in and comes back, and is stored before the automatic scale and the
    // machine-history marks read it further down.
    const Trend::Curve cv = Trend::curve(model, bands, b, ax, m_frame->Max.Tend);
    m_frame->Max.Tend = cv.maxTend;
    // Keeps one speed per row so that crosshairReleased can find the nearest row without reading
    // the model again. On the other axes the list is emptied, so speeds from an earlier drawing
    // cannot be used.
    if (ax == Trend::Axis::Speed)
        m_speeds = Trend::rowSpeeds(model);
    else
        m_speeds.clear();
    // With no points there is no abscissa range to draw on: alarm lines, marks and scaling are
    // left out, while the cleared chart and its new captions are still shown.
    if (cv.points.empty()) {
        c->replot();
        return;
    }
    const FramePreferences p = m_host->preferences();
    std::vector<double> xs, ys;
    xs.reserve(cv.points.size());
    ys.reserve(cv.points.size());
    for (const Trend::Point &pt : cv.points) {
        xs.push_back(pt.x);
        ys.push_back(pt.y);
    }
    // Items added from here on carry class 1, by which the next redraw removes them. Code that
    // draws under another class puts this one back when it is done.
    c->setItemClass(1);
    // Table order, oldest first: by speed the points go back and forth.
    if (ax == Trend::Axis::Speed)
        c->addParametricCurve(xs, ys, p.linha, p.linhaWidth);
    else
        c->addCurve(std::span<const double>(xs), std::span<const double>(ys), p.linha, p.linhaWidth);

    // Label 13 marks the viewed row. A row without a date gets none; showViewedRow later writes a
    // fuller caption into the same label.
    const int viewed = viewedRow();
    if (viewed >= 0 && Trend::hasDate(model, viewed)) {
        const double y = Trend::yOf(model, viewed, b, ax);
        c->labels().setLabel(13, FormataValor(float(y)));
        c->labels().setLabelPos(13, Trend::xOf(model, viewed, ax), y, true);
        c->labels().setLabelMode(13, RChart::LabelMode::Box);
    }

    const Trend::AlarmTargets a = Trend::alarmTargets(bands, b, ax);
    // The extrapolation panel is given the targets even when no lines are drawn for them.
    m_extra->setAlarmTargets(a);
    if (a.drawLines)
        plotAlarmLines(cv.xMin, cv.xMax, a.level1, a.level2);
    // Scaling comes before the marks; drawMachineHistory does not repeat it while m_redrawing is
    // set.
    if (m_auto->isChecked())
        applyAutoScale();
    drawMachineHistory();
    m_extra->afterTrendRedraw();
    c->replot();
}

// The extrapolation panel gets the new row limit first, because redraw() calls it again at its
// end.
void TrendPanel::historyChanged()
{
    m_extra->setMaximum(m_bar->maximum());
    redraw();
}

// Draws both levels as horizontal lines across the curve's own range, with labels 14 and 15 at its
// left end. The old class 10 items go first, so calling it again replaces the lines instead of
// doubling them.
void TrendPanel::plotAlarmLines(double xMin, double xMax, double level1, double level2)
{
    RChart *c = m_chart;
    c->removeClass(10);
    const int previous = c->itemClass();
    c->setItemClass(10);
    c->addLine(xMin, level1, xMax, level1, kAlarm1, 1);
    c->addLine(xMin, level2, xMax, level2, kAlarm2, 1);
    // The caller may go on adding items, so the class it had set is restored.
    c->setItemClass(previous);
    const struct {
        int n;
        double level;
        QColor back;
        const char *digit;
    } labels[] = {{14, level1, kAlarm1, "1"}, {15, level2, kAlarm2, "2"}};
    for (const auto &l : labels) {
        c->labels().setLabel(l.n, tr("Alarme") + QLatin1String(l.digit));
        c->labels().setLabelPos(l.n, xMin, l.level, true);
        c->labels().setLabelColors(l.n, Qt::white, l.back);
        c->labels().setLabelMode(l.n, RChart::LabelMode::Box);
    }
}

void TrendPanel::drawMachineHistory()
{
    // Runs within redraw() and also alone, when the machine history changes or a table cell is
    // chosen. It therefore clears its own class 8 items and labels first and ends with its own
    // replot.
    RChart *c = m_chart;
    c->removeClass(8);
    c->labels().hideLabels(21, 50);
    std::vector<Trend::HistoryEntry> entries;
    for (const MachineHistory::Entry &e : MachineHistory::instance().entries())
        entries.push_back({e.date, e.title, e.description});
    // The chart's ordinate title is handed over too, so it must already name the plotted value
    // when this runs.
    const auto marks = Trend::historyMarks(*m_frame->history().model(), entries, band(), axis(), c->yTitle(),
                                           m_frame->Max.Tend);
    if (!marks.empty()) {
        const FramePreferences p = m_host->preferences();
        const int previous = c->itemClass();
        c->setItemClass(8);
        for (const Trend::HistoryMark &m : marks) {
            // Each mark is a vertical line from zero up to the height worked out for it, with its
            // caption standing on the upper end.
            c->addLine(m.date, 0, m.date, m.y, p.cursor3, 1);
            QCPItemText *t = c->addText(m.date, m.y, m.caption, p.fonteSize + 8, p.cursor3);
            t->setPositionAlignment(Qt::AlignLeft | Qt::AlignBottom);
            t->setTextAlignment(Qt::AlignLeft);
            // A positive angle turns clockwise on screen; the minus sign makes a positive
            // preference slant the text upwards to the right.
            t->setRotation(-p.inclinaTexto);
        }
        c->setItemClass(previous);
    }
    // Called alone, it applies the automatic scale itself. Inside redraw() that has just been done
    // and is skipped.
    if (!m_redrawing && m_auto->isChecked())
        applyAutoScale();
    c->replot();
}

// ---- scales -------------------------------------------------------------------------------------

void TrendPanel::applyAutoScale()
{
    RChart *c = m_chart;
    // The curve is worked out afresh, because this also runs without a redraw, for example from
    // the scale button or the pop-up menu.
    const Trend::Curve cv = Trend::curve(*m_frame->history().model(), History::bandsFrom(m_frame->Alarme), band(),
                                         axis(), m_frame->Max.Tend);
    const bool dates = axis() != Trend::Axis::Speed;
    if (!cv.points.empty()) {
        const double span = cv.xMax - cv.xMin;
        // The margin is 5% of the span on each side: 1000 to 2000 RPM is shown as 950 to 2050. A
        // single point has no span and would give an empty range, so dates get 1 on each side and
        // speeds 5% of their value but at least 1: 1800 RPM is shown as 1710 to 1890.
        const double margin = span > 0 ? span * 0.05 : (dates ? 1.0 : std::max(1.0, std::abs(cv.xMax) * 0.05));
        c->setXRange(cv.xMin - margin, cv.xMax + margin);
    }
    // A date axis that reaches zero or below holds no usable dates, as can happen with an empty
    // curve; the day before to the day after now is shown instead.
    if (dates && c->xRange().lower <= 0) {
        const double today = DayTime::now();
        c->setXRange(today - 1, today + 1);
    }
    // Leaves 20% of room above the highest value: a maximum of 5 asks for a scale that suits 6.
    // Without a positive maximum, step 13 is used, the value the frame starts with.
    const float top = 1.2f * m_frame->Max.Tend;
    m_frame->ContaEscalaTendencia = top > 0 ? clampScaleStep(IndiceEscala(top)) : 13;
    SetRangeTendencia();
}

// Applies the frame's current step to the ordinate, which starts at zero, and fits the decimals to
// its size. The step is limited here as well, since the counter is a public member of the frame
// and can be set elsewhere.
void TrendPanel::SetRangeTendencia()
{
    const double top = escalaStep(clampScaleStep(m_frame->ContaEscalaTendencia));
    m_chart->setYRange(0, top);
    m_chart->setYDecimals(CasasPorGrandeza(float(top)));
    m_chart->replot();
}

// The button has already changed state when clicked arrives. Letting it up keeps the last step and
// the abscissa as they are and sets the ordinate back to that step.
void TrendPanel::BtnAutoTendClick()
{
    if (m_auto->isChecked())
        applyAutoScale();
    else
        SetRangeTendencia();
}

void TrendPanel::MenuEscalaAutoTendClick()
{
    {
        QSignalBlocker b(m_auto);
        m_auto->setChecked(true);
    }
    applyAutoScale();
}

// A delta of -1 goes to the step before and 1 to the step after, stopping at the ends of the
// table. The automatic scale is let go, or the next redraw would replace the chosen step.
void TrendPanel::stepScale(int delta)
{
    m_frame->ContaEscalaTendencia = clampScaleStep(m_frame->ContaEscalaTendencia + delta);
    {
        QSignalBlocker b(m_auto);
        m_auto->setChecked(false);
    }
    SetRangeTendencia();
}

// ---- mouse -------------------------------------------------------------------------------------

void TrendPanel::setMouseMode(int mode)
{
    // Indexed directly by mode, which must be one of the four MouseMode values; nothing checks it.
    static const RChart::MouseAction actions[] = {RChart::MouseAction::DragCrosshair, RChart::MouseAction::Pan,
                                                  RChart::MouseAction::ZoomWindow, RChart::MouseAction::ZoomDrag};
    m_chart->setMouseAction(actions[mode]);
    const char *names[] = {"MenuCursorTendencia", "MenuPanTendencia", "MenuJanelaTendencia", "MenuZoomTendencia"};
    // The menu entries are checkable but not in an exclusive group, so the other three are
    // unticked here.
    for (int i = 0; i < 4; ++i)
        if (QAction *a = m_actions.value(QString::fromLatin1(names[i])))
            a->setChecked(i == mode);
    if (mode == ModeCursor)
        m_chart->unsetCursor();
}

// The middle button switches between cursor and zoom window; from pan or zoom it goes back to the
// cursor.
void TrendPanel::mouseDown(QMouseEvent *event)
{
    if (event->button() != Qt::MiddleButton)
        return;
    setMouseMode(m_chart->mouseAction() == RChart::MouseAction::DragCrosshair ? ModeWindow : ModeCursor);
}

// A middle release ends the mode switch made in mouseDown and must not count as dropping a
// crosshair or as a finished zoom.
void TrendPanel::mouseUp(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton)
        return;
    if (m_chart->mouseAction() != RChart::MouseAction::DragCrosshair) {
        // A zoom or a pan keeps its ranges: the automatic scale lets go.
        QSignalBlocker b(m_auto);
        m_auto->setChecked(false);
        return;
    }
    crosshairReleased(m_crossTend);
}

// Crosshair 1 opens the row nearest to where it was dropped; the others set the extrapolation
// panel. Nothing happens with an empty history or during an acquisition.
void TrendPanel::crosshairReleased(int n)
{
    const TrendTableModel &model = *m_frame->history().model();
    if (model.rowCount() == 0 || m_host->acquisitionRunning())
        return;
    const double x = m_chart->crosshairPos(n).x();
    // The stored speeds serve while there is one per model row. If rows have come or gone since
    // the last redraw the counts differ, and the model is searched instead.
    const bool cached = axis() == Trend::Axis::Speed && int(m_speeds.size()) == model.rowCount();
    const int row = cached ? (x > 0 ? Trend::nearestSpeed(m_speeds, x) : -1) : Trend::nearestRow(model, x, axis());
    if (row < 0)
        return;
    if (n == 1) {
        openRow(row, Source::Crosshair);
        // openRow replots when it succeeds; this one also covers an opening that was refused.
        m_chart->replot();
    } else {
        m_extra->setFromCrosshair(n, row);
    }
}

// ---- opening rows ---------------------------------------------------------------------------

bool TrendPanel::mayDiscardSignal()
{
    // True when the reading in the engine may be replaced: it is saved already, or the user agreed
    // to drop it. No is the default button.
    TabSignals &e = m_frame->engine();
    if (e.SalvouSinal)
        return true;
    m_host->routeWindowAside(true);
    const Prompter::Button answer =
        Prompter::instance().question(tr("Confirmação"), tr("O Sinal não foi salvo. Descartar?"),
                                      {Prompter::Button::Yes, Prompter::Button::No}, Prompter::Button::No);
    m_host->routeWindowAside(false);
    if (answer != Prompter::Button::Yes)
        return false;
    // Marking the reading as saved keeps the question from coming twice: the cell change asks
    // first, and openRow asks again for the same move.
    e.SalvouSinal = true;
    return true;
}

void TrendPanel::showViewedRow(int row, bool centre)
{
    const TrendTableModel &model = *m_frame->history().model();
    RChart *c = m_chart;
    const Trend::Axis ax = axis();
    const double x = Trend::xOf(model, row, ax);
    // Crosshair 1 moves to the row's abscissa and keeps its own height.
    c->moveCrosshair(1, x, c->crosshairPos(1).y());
    const QCPRange xr = c->xRange();
    if (centre && (x < xr.lower || x > xr.upper))
        c->setXRange(x - xr.size() / 2, x + xr.size() / 2);
    // On the time axis a row without a date has no point to label, so label 13 is left as it was.
    if (ax == Trend::Axis::Time && !Trend::hasDate(model, row))
        return;
    const double y = Trend::yOf(model, row, band(), ax);
    const QCPRange yr = c->yRange();
    if (centre && (y < yr.lower || y > yr.upper))
        c->setYRange(y - yr.size() / 2, y + yr.size() / 2);
    const History::Row &r = model.row(row);
    // band() is -1 while the value list is empty, so the index is limited to the array before it
    // is used.
    const QString value = r.bandas[std::size_t(std::clamp(band(), 0, History::BandCount - 1))];
    QString caption;
    if (ax == Trend::Axis::Speed)
        caption = r.rpm + QStringLiteral(" RPM\n") + value;
    else if (ax == Trend::Axis::Temperature)
        caption = r.temperatura + u' ' + tr("Celcius");
    else
        caption = value;
    c->labels().setLabel(13, caption);
    c->labels().setLabelPos(13, x, y, true);
    c->labels().setLabelMode(13, RChart::LabelMode::Box);
}

// Common path for opening a stored reading. It returns false, with controls and charts unchanged,
// when another opening is under way, the row does not exist, a reading or a save is running, or
// the user keeps an unsaved signal. True means the row was taken, even if its file could not be
// shown.
bool TrendPanel::openRow(int row, Source source)
{
    if (m_opening)
        return false;
    QScopedValueRollback guard(m_opening, true);
    const TrendTableModel &model = *m_frame->history().model();
    if (row < 0 || row >= model.rowCount() || m_host->acquisitionRunning() || m_frame->Salvando)
        return false;
    // Table and status pane may open a row that has no date or is not ticked. Bar and crosshair
    // follow the plotted points, so for them such a row is refused.
    if (source != Source::Table && source != Source::Pane
        && (!Trend::hasDate(model, row) || !Trend::isTicked(model, row)))
        return false;
    if (!mayDiscardSignal())
        return false;
    {
        // Moving the table's current cell would otherwise run TabTendenciaCellChanging for a move
        // made by code.
        QSignalBlocker bt(m_table);
        QSignalBlocker bb(m_bar);
        // The table reports column -1 when no cell is current; column 0 is used then.
        const int column = std::max(0, m_table->currentColumn());
        // The readings start at grid row 11, so model row 0 stands there and model row 3 at grid
        // row 14.
        m_table->setCurrentCell(row + 11, column);
        m_bar->setValue(Trend::positionOf(row, m_bar->maximum()));
    }
    // Read after the bar has moved, so the pane shows the new position, such as 3/12.
    m_form->StatusPaneTendencia->setText(QString::number(m_bar->value()) + u'/'
                                                  + QString::number(m_bar->maximum()));
    showViewedRow(row, true);
    // AbreArquivo reads this name, so it is set first. If nothing can be shown the charts are
    // cleared, so that the former reading does not remain under the newly selected row.
    m_frame->NomeArquivoSinal = m_frame->history().signalFileOf(row);
    if (!m_frame->AbreArquivo())
        m_frame->LimpaGraficos();
    // Sent even when the file could not be shown, since the row has become the viewed one.
    emit rowOpened(row);
    m_chart->replot();
    return true;
}

// Moves bar, status pane, crosshair and label to a row without loading its file and without asking
// about an unsaved signal. The table's current cell stays where it is; a row outside the history
// is ignored.
void TrendPanel::markViewed(int row)
{
    if (row < 0 || row >= m_frame->history().model()->rowCount())
        return;
    {
        QSignalBlocker bb(m_bar);
        m_bar->setValue(Trend::positionOf(row, m_bar->maximum()));
    }
    m_form->StatusPaneTendencia->setText(QString::number(m_bar->value()) + u'/'
                                                  + QString::number(m_bar->maximum()));
    showViewedRow(row, true);
    m_chart->replot();
}

void TrendPanel::ScrollBarTendenciaChange()
{
    const int row = Trend::rowAt(m_bar->value(), m_bar->maximum());
    openRow(row, Source::Bar);
}

// Handles a move of the table's current cell. Setting Allow to false makes the caller in build()
// put the old cell back; it is used when the user keeps an unsaved signal.
void TrendPanel::TabTendenciaCellChanging(int OldRow, int OldCol, int NewRow, int NewCol, bool &Allow)
{
    m_frame->NomeArquivoSinalOld.clear();
    if (m_removeRow)
        m_removeRow->setEnabled(NewRow >= 11);
    // m_opening is set while openRow is at work, so a cell change arriving then does not start a
    // second opening.
    if (m_host->acquisitionRunning() || m_frame->Salvando || m_opening)
        return;
    const int rows = m_frame->history().model()->rowCount();
    const int row = NewRow - 11;
    // Outside route analysis, staying on the same cell does nothing and a cell outside the
    // readings clears the charts. In route analysis the same cell goes on and opens its row again,
    // and a cell outside the readings leaves the charts as they are.
    if (!m_host->routeAnalysisMode()) {
        if (OldRow == NewRow && OldCol == NewCol)
            return;
        if (row < 0 || row >= rows) {
            m_frame->LimpaGraficos();
            return;
        }
    }
    if (row < 0 || row >= rows)
        return;
    // Asked before the value list changes, so that after a refusal the curve still matches the
    // cell the selection returns to.
    if (!mayDiscardSignal()) {
        Allow = false;
        return;
    }
    if (m_removeRow)
        m_removeRow->setEnabled(row >= 0 && row < rows);
    // Value columns begin at 4: column 4 is list item 0 and column 6 is item 2. The list is
    // compared as well, because the value may have been changed there while the table stayed on
    // its column.
    if (NewCol != OldCol || m_list->currentIndex() != NewCol - 4) {
        if (NewCol >= 4 && NewCol - 4 < m_list->count()) {
            QSignalBlocker b(m_list);
            m_list->setCurrentIndex(NewCol - 4);
            redraw();   // with the machine history and the automatic scale
        } else {
            drawMachineHistory();   // applies the automatic scale when it is on
        }
    }
    openRow(row, Source::Table);
}

void TrendPanel::StatusPaneTendenciaClick()
{
    // Each click steps one reading up the table: from grid row 14, model row 3, it opens model row
    // 2. With no current cell, or one in the head rows, it opens row 0.
    const int rows = m_frame->history().model()->rowCount();
    if (rows == 0)
        return;
    const int current = m_table->currentRow();
    // One row newer; the newest (grid row 11) opens again.
    const int row = current > 11 && current - 11 <= rows ? current - 12 : 0;
    openRow(row, Source::Pane);
}

// A double click gives the channel's speed to the reading in that row and moves one column to the
// right.
void TrendPanel::TabTendenciaDblClickCell(int row, int column)
{
    TrendTableModel *model = m_frame->history().model();
    const int r = row - 11;
    if (r < 0 || r >= model->rowCount())
        return;
    // The speed belongs to the reading the frame shows, and goes the way of "Def RPM": its file
    // first, then its row. A row that did not open (the user kept an unsaved reading) is not the
    // shown one: nothing changes and the selection stays where it went back to.
    if (m_frame->cursors()->shownReadingRow() != r)
        return;
    // A channel without a speed would wipe the reading's stored one.
    const float rpm = m_host->channel().rpm;
    if (rpm > 0)
        m_frame->cursors()->DefineRPM(rpm);
    // This move is heard by the cell handler like one made by the user, so a value column reached
    // this way is also plotted. In the last column the cell stays.
    if (column + 1 < m_table->columnCount())
        m_table->setCurrentCell(row, column + 1);
}

// ---- machine history -------------------------------------------------------------------------

void TrendPanel::MenuDefineMarcaTendClick()
{
    // The new entry takes its date from the viewed row, so a row without one cannot be marked.
    const int row = viewedRow();
    const TrendTableModel &model = *m_frame->history().model();
    if (row < 0 || !Trend::hasDate(model, row))
        return;
    MachineHistory &history = MachineHistory::instance();
    Prompter &prompter = Prompter::instance();
    // An entry needs a register to live in: drawn but not saved, it would be lost.
    if (!history.isOpen()) {
        prompter.warning(kAtencao, tr("Nenhum cadastro de máquina aberto: a marca não foi definida."));
        return;
    }
    const std::optional<QString> title = prompter.text(tr("Editar Marca"), tr("Marca"), QString());
    // Cancelling the prompt gives no value and confirming it blank gives an empty title; both
    // leave the register as it was.
    if (!title || title->isEmpty())
        return;
    QString error;
    if (!history.addEntry({model.dateAt(row), *title, QString()}, &error)) {
        prompter.warning(kAtencao, error.isEmpty() ? tr("O cadastro da máquina não foi salvo.") : error);
        return;
    }
    // Nothing is drawn here: the mark appears through the listener the constructor registered.
    MachineHistory::notifyChanged();
}

void TrendPanel::MenuEditarMarcaTendClick()
{
    MachineHistory::instance().showRegister();
}

// ---- clipboard ------------------------------------------------------------------------------------

QString TrendPanel::copyDataText()
{
    // Builds the text for the plotted value alone: each of head rows 1 to 10 gives its title from
    // column 0 and its entry from the value's column, which is the list index plus 4. The readings
    // come from the model.
    const int b = band();
    std::vector<std::pair<QString, QString>> header;
    auto cell = [this](int r, int c) {
        const QTableWidgetItem *it = m_table->item(r, c);
        // A grid cell that was never filled has no item and counts as empty text.
        return it ? it->text() : QString();
    };
    for (int r = 1; r <= 10 && r < m_table->rowCount(); ++r)
        header.emplace_back(cell(r, 0), cell(r, b + 4));
    return Trend::copyDataText(m_chart->caption(), m_list->currentText(), header, *m_frame->history().model(), b);
}

QString TrendPanel::copyTableText()
{
    // Takes head rows 0 to 10 with all their columns from the grid, row 0 included, and leaves the
    // readings to the model.
    std::vector<QStringList> header;
    for (int r = 0; r <= 10 && r < m_table->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < m_table->columnCount(); ++c) {
            const QTableWidgetItem *it = m_table->item(r, c);
            cells << (it ? it->text() : QString());
        }
        header.push_back(cells);
    }
    return Trend::copyTableText(header, *m_frame->history().model());
}

void TrendPanel::MenuCopiarDadosTendenciaClick()
{
    QGuiApplication::clipboard()->setText(copyDataText());
}

void TrendPanel::BtnCopyTabTendenciaClick()
{
    // Shows the user what was copied; the text itself is built from the head cells and the model,
    // not from the selection.
    m_table->selectAll();
    QGuiApplication::clipboard()->setText(copyTableText());
}

// ---- printing and pictures -----------------------------------------------------------------------

void TrendPanel::MenuImprimirTendenciaClick()
{
    QPrinter printer(QPrinter::HighResolution);
    // Without a chosen printer nothing is printed and no message appears.
    if (!m_host->choosePrinter(printer))
        return;
    m_chart->setLogo(m_host->logo());
    if (!m_chart->output().printChart(&printer, QStringLiteral("Sistema Zuno - VALDRENA")))
        Prompter::instance().error(tr("Imprimir"), tr("Não foi possível imprimir o gráfico."));
}

void TrendPanel::MenuCopiarFiguraTendenciaClick()
{
    m_chart->setLogo(m_host->logo());
    m_chart->output().copyPicture();
}

QString TrendPanel::proposedPictureName() const
{
    QString mode;
    // The three names are looked up in the frame's translation context, not this class's. Any
    // other index takes the ordinate title of the spectrum chart.
    switch (m_frame->Norma.Index) {
    case 0: mode = QCoreApplication::translate("TFrameSinal", "Envelope"); break;
    case 1: mode = QCoreApplication::translate("TFrameSinal", "Aceleração"); break;
    case 2: mode = QCoreApplication::translate("TFrameSinal", "Velocidade"); break;
    default: mode = m_frame->RChartFreq()->yTitle(); break;
    }
    // The channel folder, two levels above the history file, relative to the base data folder.
    QString place;
    if (!m_frame->NomeHistorico.isEmpty()) {
        // The first path() drops the file name and the second the folder that holds it: /d/M/P/H/x
        // becomes /d/M/P. With /d as base folder that leaves M/P, which ends up as "M P" because
        // separators cannot stand in a file name.
        const QString channel = QFileInfo(QFileInfo(m_frame->NomeHistorico).path()).path().trimmed();
        const QString base = m_host->mainState().diretorioBase;
        place = (base.isEmpty() ? channel : QDir(base).relativeFilePath(channel)).trimmed();
        place.replace(u'\\', u' ');
        place.replace(u'/', u' ');
    }
    return tr("Curva de Tendência") + u' ' + mode + QStringLiteral(" (") + m_list->currentText() + QStringLiteral(") ")
           + place + QStringLiteral(".jpg");
}

void TrendPanel::MenuSalvarFiguraTendClick()
{
    const QString folder = m_frame->DiretorioDeDados.isEmpty() ? QDir::homePath() : m_frame->DiretorioDeDados;
    QString path = Prompter::instance().saveFileName(
        tr("Salvar como Figura"), QDir(folder).filePath(proposedPictureName()), tr("Figura JPEG (*.jpg)"));
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    // Adds the ending when the typed name has none; a name that already has one is kept as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".jpg");
    m_chart->setLogo(m_host->logo());
    QString error;
    if (!m_chart->output().saveJpeg(path, &error))
        Prompter::instance().error(tr("Salvar como Figura"),
                                   tr("Não foi possível salvar a figura em %1: %2").arg(path, error));
}
