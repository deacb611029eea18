// The signal frame's bearing defect lines on the spectrum and the polar plot of the waveform
// stretch between the two time cursors. Positions and tables come from signal/core
// (BearingLines, PolarPlot).

#include "signal/ui/PolarPanel.h"

#include "signal/ui/CursorPanel.h"
#include "signal/ui/TFrameSinal.h"
#include "signal/ui/FrameOutput.h"

#include "platform/ui/window/TrText.h"
#include "common/core/Codecs.h"
#include "platform/ui/chart/RChart.h"
#include "signal/core/BearingLines.h"

#include "ui_TFrameSinal.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QToolButton>

#include <functional>

namespace {

// The side the polar chart is given where the frame has room: its circle, angle captions and
// trace stay readable.
constexpr int kPolarSide = 200;

// Calls back after every resize of the widgets it watches.
class ResizeWatch : public QObject
{
public:
    ResizeWatch(QObject *parent, std::function<void(QObject *)> onResize)
        : QObject(parent), m_onResize(std::move(onResize))
    {
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            m_onResize(watched);
        return false;
    }

private:
    std::function<void(QObject *)> m_onResize;
};

QToolButton *polarButton(QWidget *parent, const char *name, Qt::ArrowType arrow)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setArrowType(arrow);
    b->setAutoRepeat(true);
    b->setAutoRepeatDelay(10);
    b->setAutoRepeatInterval(10);
    b->setAutoRaise(true);
    return b;
}

} // namespace

PolarPanel::PolarPanel(TFrameSinal *frame, Ui::TFrameSinal *form, FrameHost *host)
    : QObject(frame), m_frame(frame), ui(form), m_host(host)
{
    build();
}

void PolarPanel::clear()
{
    m_polar = PolarPlot::Tables{};
}

void PolarPanel::build()
{
    // BtnPolar on the waveform tool bar, before its closing spacer
    auto *btn = new QToolButton(ui->ToolbarTempo);
    m_button = btn;
    btn->setObjectName(QStringLiteral("BtnPolar"));
    TrText::set(btn, "TFrameSinal", QT_TRANSLATE_NOOP("TFrameSinal", "Polar"), "text");
    TrText::set(btn, "TFrameSinal", QT_TRANSLATE_NOOP("TFrameSinal", "Gráfico Polar"), "toolTip");
    btn->setCheckable(true);
    btn->setAutoRaise(true);
    if (auto *lay = qobject_cast<QBoxLayout *>(ui->ToolbarTempo->layout())) {
        int at = lay->count();
        if (at > 0 && lay->itemAt(at - 1)->spacerItem())
            --at;
        lay->insertWidget(at, btn);
    } else if (ui->ToolbarTempo->layout()) {
        ui->ToolbarTempo->layout()->addWidget(btn);
    }
    connect(btn, &QToolButton::clicked, this, &PolarPanel::BtnPolarClick);

    // PanelZeroPolar under the chart: the zero bar and the two step buttons
    auto *zero = new QFrame(ui->PanelPolar);
    m_zero = zero;
    zero->setObjectName(QStringLiteral("PanelZeroPolar"));
    auto *zl = new QHBoxLayout(zero);
    zl->setContentsMargins(0, 0, 0, 0);
    zl->setSpacing(1);
    auto *bar = new QScrollBar(Qt::Horizontal, zero);
    m_zeroBar = bar;
    bar->setObjectName(QStringLiteral("ScrollBarZeroPolar"));
    bar->setRange(0, 100);
    bar->setValue(0);
    TrText::set(bar, "TFrameSinal", QT_TRANSLATE_NOOP("TFrameSinal", "Ajuste de Zero"), "toolTip");
    auto *steps = new QFrame(zero);
    steps->setObjectName(QStringLiteral("BtnsPosPolar"));
    TrText::set(steps, "TFrameSinal", QT_TRANSLATE_NOOP("TFrameSinal", "Move Cursores do Tempo"), "toolTip");
    auto *sl = new QHBoxLayout(steps);
    sl->setContentsMargins(0, 0, 0, 0);
    sl->setSpacing(0);
    QToolButton *left = polarButton(steps, "BtnsPosPolarDownLeft", Qt::LeftArrow);
    QToolButton *right = polarButton(steps, "BtnsPosPolarUpRight", Qt::RightArrow);
    sl->addWidget(left);
    sl->addWidget(right);
    zl->addWidget(bar, 1);
    zl->addWidget(steps);
    zero->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    ui->PanelPolarLayout->addWidget(zero);
    ui->PanelPolarLayout->setStretchFactor(ui->RChartPolar, 1);
    connect(bar, &QScrollBar::valueChanged, this, &PolarPanel::ScrollBarZeroPolarChange);
    connect(left, &QToolButton::clicked, this, &PolarPanel::BtnsPosPolarDownLeftClick);
    connect(right, &QToolButton::clicked, this, &PolarPanel::BtnsPosPolarUpRightClick);

    // the polar chart: no axis figures, a dotted grid every 45 units, a square range
    RChart *c = ui->RChartPolar;
    for (QCPAxis *axis : {c->xAxis, c->yAxis}) {
        axis->setTickLabels(false);
        QSharedPointer<QCPAxisTickerFixed> ticker(new QCPAxisTickerFixed);
        ticker->setTickStep(45.0);
        axis->setTicker(ticker);
    }
    c->axisRect()->setMinimumMargins(QMargins(20, 20, 20, 20));
    c->setGridVisible(true);
    c->setMouseAction(RChart::MouseAction::DragCrosshair);

    // PopupMenuPolar
    m_menuPolar = new QMenu(m_frame);
    m_menuPolar->setObjectName(QStringLiteral("PopupMenuPolar"));
    QAction *fig = TrText::made(m_menuPolar->addAction(QString()), "TFrameSinal",
                                QT_TRANSLATE_NOOP("TFrameSinal", "Copiar como Figura"));
    fig->setObjectName(QStringLiteral("MenuCopiarFiguraPolar"));
    QAction *data = TrText::made(m_menuPolar->addAction(QString()), "TFrameSinal",
                                 QT_TRANSLATE_NOOP("TFrameSinal", "Copiar Dados"));
    data->setObjectName(QStringLiteral("MenuCopiarDadosPolar"));
    connect(fig, &QAction::triggered, this, [this] { ui->RChartPolar->output().copyPicture(); });
    connect(data, &QAction::triggered, this, [this] { QApplication::clipboard()->setText(polarDataText()); });
    c->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(c, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { m_menuPolar->popup(ui->RChartPolar->mapToGlobal(at)); });

    // The panel stays square whatever changes the waveform panel's height (the splitter, the
    // window, the frame's tool bars), and the angle captions follow the chart's size.
    auto *watch = new ResizeWatch(this, [this](QObject *watched) {
        if (watched == ui->RChartPolar)
            placePolarLabels();
        else if (ui->PanelPolar->isVisibleTo(m_frame))
            squarePolarPanel();
    });
    ui->PanelTempo->installEventFilter(watch);
    c->installEventFilter(watch);
}

void PolarPanel::squarePolarPanel()
{
    // The chart, not the panel with the zero bar under it, is made square, so that the circle
    // is drawn round.
    const auto *zero = m_zero;
    const int below = (zero ? zero->sizeHint().height() : 0) + ui->PanelPolarLayout->spacing();
    ui->PanelPolar->setFixedWidth(std::max(40, ui->PanelTempo->contentsRect().height() - below));
}

void PolarPanel::makeRoomForPolar()
{
    QSplitter *s = ui->SplitterDireito;
    const QList<int> sizes = s->sizes();   // spectrum, waveform
    if (s->orientation() != Qt::Vertical || sizes.size() != 2)
        return;
    const auto *zero = m_zero;
    const int want = kPolarSide + (zero ? zero->sizeHint().height() : 0) + ui->PanelPolarLayout->spacing();
    const int total = sizes[0] + sizes[1];
    const int wave = std::min(want, total / 2);
    if (wave <= sizes[1])
        return;
    s->setSizes({total - wave, wave});
    // As a move of the splitter by hand: every tab follows.
    m_frame->onSplitterMoved(QLatin1Char('D'));
}

bool PolarPanel::polarShown() const
{
    const auto *b = m_button;
    return b && b->isChecked();
}

const PolarPlot::Tables &PolarPanel::polarTables() const
{
    return m_polar;
}

QString PolarPanel::polarDataText() const
{
    const QString header = ui->RChartTempo->xTitle() + QLatin1Char('\t') + m_frame->readingCaption()
        + QStringLiteral(" (") + m_frame->Norma.Unidade + QLatin1Char(')');
    return PolarPlot::dataText(m_polar, header, [](double v) { return FormataValor(float(v)); });
}

void PolarPanel::PlotaPolar()
{
    RChart *c = ui->RChartPolar;
    const auto *zero = m_zeroBar;
    float peak = m_frame->engine().Dados.Bandas[1];
    if (ui->BtnFiltraFaixa->isChecked())
        peak = m_frame->engine().SinalFiltro.Pico;
    else if (ui->BtnIntegral->isChecked())
        peak = m_frame->engine().SinalIntegrado.Pico;
    // With too few samples the tables are emptied with the chart, so "Copiar Dados" never
    // copies a plot that is no longer shown.
    m_polar = PolarPlot::compute(m_frame->output()->shownWaveform(), ui->ScrollBarT1->value(),
                                 ui->ScrollBarT2->value(), peak, zero ? zero->value() : 0,
                                 zero ? zero->maximum() : 100);
    c->removeClass(1);
    c->removeClass(2);
    if (m_polar.empty()) {
        c->redraw();
        return;
    }
    const FramePreferences p = m_host->preferences();
    const std::size_t n = m_polar.x.size();
    // The zero circle is drawn through at most 720 of its points (it is a circle whatever n
    // is); the tables keep all n for "Copiar Dados".
    const std::size_t stride = std::max<std::size_t>(1, n / 720);
    std::vector<double> zx, zy, px(n), py(n);
    zx.reserve(n / stride + 1);
    zy.reserve(n / stride + 1);
    for (std::size_t i = 0; i < n; i += stride) {
        zx.push_back(m_polar.sen[i]);
        zy.push_back(m_polar.cos[i]);
    }
    for (std::size_t i = 0; i < n; ++i) {
        px[i] = m_polar.x[i];
        py[i] = m_polar.y[i];
    }
    const int previous = c->itemClass();
    c->setItemClass(1);
    c->addParametricCurve(zx, zy, p.cursor2);
    c->addParametricCurve(px, py, p.linha, p.linhaWidth);
    c->setItemClass(2);
    c->addMark(px[0], py[0], 12, p.cursor1);
    c->setItemClass(previous);
    const double r = ui->RChartTempo->yRange().upper;
    c->setXRange(-r, r);
    c->setYRange(-r, r);
    c->redraw();
}

void PolarPanel::ScrollBarZeroPolarChange()
{
    PlotaPolar();
}

void PolarPanel::BtnPolarClick()
{
    const bool down = polarShown();
    ui->PanelPolar->setVisible(down);
    if (!down)
        return;
    makeRoomForPolar();
    squarePolarPanel();
    placePolarLabels();
    m_frame->cursors()->relativeTimeCursorOn();
    PlotaPolar();
}

void PolarPanel::stepTimeCursors(bool forward)
{
    // Both bars move, then the readouts and the polar plot follow once.
    {
        const QSignalBlocker b1(ui->ScrollBarT1), b2(ui->ScrollBarT2);
        for (QScrollBar *bar : {ui->ScrollBarT1, ui->ScrollBarT2})
            bar->setValue(PolarPlot::step(bar->value(), bar->maximum(), forward));
    }
    m_frame->cursors()->ScrollBarT2Change(nullptr);
}

void PolarPanel::BtnsPosPolarDownLeftClick()
{
    stepTimeCursors(false);
}

void PolarPanel::BtnsPosPolarUpRightClick()
{
    stepTimeCursors(true);
}

void PolarPanel::placePolarLabels()
{
    RChart *c = ui->RChartPolar;
    const int w = c->width();
    const int h = c->height();
    const int font = m_host->preferences().fonteSize + 8;
    const struct { int n; const char *text; int x, y; } labels[] = {
        {1, "180º", w / 2, int(std::lround(0.8 * h))},
        {2, "90º", int(std::lround(0.8 * w)), h / 2},
        {3, "0º", w / 2, int(std::lround(0.2 * h))},
        {4, "270º", int(std::lround(0.2 * w)), h / 2},
    };
    for (const auto &l : labels) {
        c->labels().setLabel(l.n, QString::fromUtf8(l.text));
        c->labels().setLabelPos(l.n, l.x, l.y, false);
        c->labels().setLabelFont(l.n, font);
        c->labels().setLabelAlignment(l.n, Qt::AlignHCenter);
        c->labels().setLabelMode(l.n, RChart::LabelMode::Box);
    }
}
