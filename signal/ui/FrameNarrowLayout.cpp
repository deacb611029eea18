#include "signal/ui/FrameNarrowLayout.h"

#include "platform/ui/chart/RChart.h"
#include "platform/ui/layout/ColumnFlowLayout.h"

#include "ui_TFrameSinal.h"

#include <QBoxLayout>
#include <QEvent>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>

#include <algorithm>
#include <functional>

namespace {

// The least width a layout gives a widget (as Qt's layouts work it out: its minimum size, else
// its minimum size hint, or its size hint where its policy does not let it shrink).
int leastWidth(const QWidget *w)
{
    const QSizePolicy::Policy policy = w->sizePolicy().horizontalPolicy();
    int width = 0;
    if (policy != QSizePolicy::Ignored)
        width = (int(policy) & int(QSizePolicy::ShrinkFlag)) ? w->minimumSizeHint().width()
                                                   : std::max(w->sizeHint().width(), w->minimumSizeHint().width());
    if (w->minimumWidth() > 0)
        width = w->minimumWidth();
    return std::clamp(width, 0, w->maximumWidth());
}

// A splitter's least width with its panes side by side or one above the other (paneWidth: the
// least width of a pane, by default the one it has now).
int splitWidth(const QSplitter *s, Qt::Orientation o, const std::function<int(const QWidget *)> &paneWidth = leastWidth)
{
    int sum = 0, most = 0, shown = 0;
    for (int i = 0; i < s->count(); ++i) {
        const QWidget *pane = s->widget(i);
        if (pane->isHidden())
            continue;
        const int w = paneWidth(pane);
        sum += w;
        most = std::max(most, w);
        ++shown;
    }
    return o == Qt::Horizontal ? sum + std::max(0, shown - 1) * s->handleWidth() : most;
}

int scrollBarWidth(const QScrollArea *a) { return a->verticalScrollBar()->sizeHint().width() + 2 * a->frameWidth(); }

// The chart area's scroll area: never narrower than the narrowest arrangement needs (sideways it
// scrolls only when squeezed below that by hand), and the arrangement follows its width.
class ChartArea : public QScrollArea
{
public:
    explicit ChartArea(FrameNarrowLayout *owner) : m_owner(owner) {}

    QSize minimumSizeHint() const override
    {
        QSize size = QScrollArea::minimumSizeHint();
        if (m_owner)
            size.setWidth(m_owner->needs(FrameNarrowLayout::Step::Stacked) + scrollBarWidth(this));
        return size;
    }
    // As large as the contents ask (a scroll area otherwise asks for a small part of them).
    QSize sizeHint() const override
    {
        const QWidget *w = widget();
        const QSize inner = w ? w->sizeHint() : QScrollArea::sizeHint();
        return (inner + QSize(2 * frameWidth(), 2 * frameWidth())).expandedTo(minimumSizeHint());
    }

protected:
    bool event(QEvent *event) override
    {
        const bool done = QScrollArea::event(event);
        if (m_owner && (event->type() == QEvent::Show || event->type() == QEvent::Resize))
            m_owner->update();
        return done;
    }
    bool viewportEvent(QEvent *event) override
    {
        // The contents' least size changed (a panel shown, another language): the frame asks
        // again for its own, and the arrangement is chosen again.
        if (event->type() == QEvent::LayoutRequest) {
            updateGeometry();
            if (m_owner)
                m_owner->update();
        }
        return QScrollArea::viewportEvent(event);
    }

private:
    QPointer<FrameNarrowLayout> m_owner;   // goes before the area when the frame is destroyed
};

} // namespace

FrameNarrowLayout::FrameNarrowLayout(QWidget *frame, Ui::TFrameSinal *ui)
    : QObject(frame), m_central(ui->SplitterCentral), m_esquerdo(ui->SplitterEsquerdo), m_direito(ui->SplitterDireito),
      m_panes{ChartPane{ui->PanelEspectro, ui->PanelGraficoFreq, ui->ToolbarFreq},
              ChartPane{ui->PanelTempo, ui->PanelGraficoTempo, ui->ToolbarTempo}},
      m_box(ui->PanelBaseSinalLayout)
{
    for (QWidget *chart : {static_cast<QWidget *>(ui->RChartFreq), static_cast<QWidget *>(ui->RChartTempo),
                           static_cast<QWidget *>(ui->RChartTendencia)})
        chart->setMinimumSize(chart->minimumSize().expandedTo(kChartLeast));
    m_trendColumn = qobject_cast<QScrollArea *>(m_esquerdo->parentWidget() ? m_esquerdo->parentWidget()->parentWidget()
                                                                          : nullptr);
    m_preferredEsquerdo = m_esquerdo->orientation();
    m_preferredDireito = m_direito->orientation();
    // Extra height goes to the charts, not to the panels below them.
    m_box->setStretchFactor(m_central, 1);

    // A tab not shown is arranged for the width of the page it stands in, so that every tab of a
    // window is arranged alike and one brought to the front needs no new arrangement.
    m_frame = frame;
    frame->installEventFilter(this);
    watchPage();

    auto *area = new ChartArea(this);
    area->setObjectName(QStringLiteral("ScrollBaseSinal"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    delete ui->TFrameSinalLayout->replaceWidget(ui->PanelBaseSinal, area);
    area->setWidget(ui->PanelBaseSinal);
    m_area = area;
}

QSplitter *FrameNarrowLayout::splitter(QChar which) const
{
    return which == QLatin1Char('E') ? m_esquerdo
           : which == QLatin1Char('D') ? m_direito
           : which == QLatin1Char('C') ? m_central : nullptr;
}

void FrameNarrowLayout::orientationChosen(QChar which)
{
    if (which == QLatin1Char('E'))
        m_preferredEsquerdo = m_esquerdo->orientation();
    else if (which == QLatin1Char('D'))
        m_preferredDireito = m_direito->orientation();
    else
        return;
    if (m_step == Step::Stacked)
        splitter(which)->setOrientation(Qt::Vertical);
    update();
}

int FrameNarrowLayout::trendColumnWidth(Qt::Orientation esquerdo) const
{
    const int part = splitWidth(m_esquerdo, esquerdo);
    return m_trendColumn ? part + scrollBarWidth(m_trendColumn) : part;
}

int FrameNarrowLayout::needs(Step step) const
{
    if (!m_central || !m_esquerdo || !m_direito || !m_box)
        return 0;
    QBoxLayout *box = m_box;
    const QMargins m = box->contentsMargins();
    // The band editor's panels, shown by their buttons.
    int sides = 0, widestSide = 0, shownSides = 0;
    for (int i = 0; i < box->count(); ++i) {
        const QWidget *w = box->itemAt(i)->widget();
        if (!w || w == m_central || w == m_esquerdo || w->isHidden())
            continue;
        const int width = leastWidth(w);
        sides += width;
        widestSide = std::max(widestSide, width);
        ++shownSides;
    }
    int inner = 0;
    if (step == Step::Preferred || step == Step::ToolsAbove) {
        const int trend = trendColumnWidth(m_preferredEsquerdo);
        const int right = rightWidth(m_preferredDireito, step == Step::ToolsAbove);
        const int central = m_central->orientation() == Qt::Horizontal
                                ? trend + m_central->handleWidth() + right
                                : std::max(trend, right);
        inner = sides + shownSides * box->spacing() + central;
    } else if (step == Step::PartsBelow) {
        inner = std::max({rightWidth(m_preferredDireito, false), splitWidth(m_esquerdo, m_preferredEsquerdo), widestSide});
    } else {
        inner = std::max({rightWidth(Qt::Vertical, true), splitWidth(m_esquerdo, Qt::Vertical), widestSide});
    }
    return m.left() + m.right() + inner;
}

int FrameNarrowLayout::rightWidth(Qt::Orientation o, bool toolsAbove) const
{
    return splitWidth(m_direito, o, [&](const QWidget *pane) {
        for (const ChartPane &p : m_panes)
            if (pane == p.pane && p.graph && p.tools)
                return paneWidth(p, toolsAbove);
        return leastWidth(pane);
    });
}

int FrameNarrowLayout::paneWidth(const ChartPane &p, bool toolsAbove) const
{
    // Whatever the pane's arrangement now: the chart with its strips and the side panels shown in
    // a row, and the tools either in the columns they take at the chart's height beside them or
    // in rows above the chart as wide as their widest button.
    auto *box = qobject_cast<const QBoxLayout *>(p.pane->layout());
    auto *flow = dynamic_cast<const ColumnFlowLayout *>(p.tools->layout());
    if (!box || !flow)
        return leastWidth(p.pane);
    const QMargins m = box->contentsMargins();
    int sum = 0, shown = 0;
    for (int i = 0; i < box->count(); ++i) {
        const QWidget *w = box->itemAt(i)->widget();
        if (!w || w == p.tools || w->isHidden())
            continue;
        sum += w == p.graph ? std::max(leastWidth(w), toolsAbove ? flow->minimumSize().width() : 0) : leastWidth(w);
        ++shown;
    }
    if (!toolsAbove && !p.tools->isHidden()) {
        sum += flow->rows() ? flow->widthForHeight(p.graph->height()) : leastWidth(p.tools);
        ++shown;
    }
    return m.left() + m.right() + sum + std::max(0, shown - 1) * std::max(0, box->spacing());
}

void FrameNarrowLayout::watchPage()
{
    QWidget *page = m_frame ? m_frame->parentWidget() : nullptr;
    if (page == m_page)
        return;
    if (m_page)
        m_page->removeEventFilter(this);
    m_page = page;
    if (m_page)
        m_page->installEventFilter(this);
}

bool FrameNarrowLayout::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_frame && event->type() == QEvent::ParentChange)
        watchPage();
    else if (watched == m_page && event->type() == QEvent::Resize)
        update();
    return QObject::eventFilter(watched, event);
}

void FrameNarrowLayout::update()
{
    if (m_applying || !m_area || !m_frame || !m_central || !m_esquerdo || !m_direito || !m_box)
        return;
    // A shown tab by its own width; a hidden one by the page it would fill (the frame has no
    // margins around its chart area). Outside a page a hidden frame's size means nothing.
    int width = m_area->width();
    if (!m_area->isVisible()) {
        if (!m_page || !m_page->isVisible())
            return;
        width = m_page->width();
    }
    // The room beside a vertical scroll bar, whether it shows or not: the choice never depends on
    // a bar that the choice itself brings or takes away.
    const int room = width - scrollBarWidth(m_area);
    Step wanted = Step::Stacked;
    if (needs(Step::Preferred) <= room)
        wanted = Step::Preferred;
    else if (needs(Step::ToolsAbove) <= room)
        wanted = Step::ToolsAbove;
    else if (needs(Step::PartsBelow) <= room)
        wanted = Step::PartsBelow;
    if (wanted != m_step)
        apply(wanted);
}

void FrameNarrowLayout::apply(Step step)
{
    m_applying = true;
    const bool below = step == Step::PartsBelow || step == Step::Stacked;
    placeTrendPart(below);
    // Left to right as designed; narrow, the side panels go below the charts and the trend part.
    m_box->setDirection(below ? QBoxLayout::BottomToTop : QBoxLayout::LeftToRight);
    const bool stacked = step == Step::Stacked;
    m_esquerdo->setOrientation(stacked ? Qt::Vertical : m_preferredEsquerdo);
    m_direito->setOrientation(stacked ? Qt::Vertical : m_preferredDireito);
    placeTools(stacked || step == Step::ToolsAbove);
    m_step = step;
    m_applying = false;
}

void FrameNarrowLayout::setToolsSide(bool left)
{
    m_toolsLeft = left;
    for (const ChartPane &p : m_panes) {
        auto *box = p.pane ? qobject_cast<QBoxLayout *>(p.pane->layout()) : nullptr;
        if (!box || !p.tools || box->indexOf(p.tools) < 0)
            continue;   // above the chart now
        box->removeWidget(p.tools);
        box->insertWidget(left ? 0 : 1, p.tools);
    }
}

void FrameNarrowLayout::placeTools(bool above)
{
    for (const ChartPane &p : m_panes) {
        auto *box = p.pane ? qobject_cast<QBoxLayout *>(p.pane->layout()) : nullptr;
        auto *graphBox = p.graph ? qobject_cast<QBoxLayout *>(p.graph->layout()) : nullptr;
        auto *flow = p.tools ? dynamic_cast<ColumnFlowLayout *>(p.tools->layout()) : nullptr;
        if (!box || !graphBox || !flow || flow->rows() == above)
            continue;
        // Beside the chart the column keeps its width; above it the rows take the chart's width
        // and wrap. The side panels stay beside the chart either way.
        const bool shown = !p.tools->isHidden();
        if (above) {
            box->removeWidget(p.tools);
            graphBox->insertWidget(0, p.tools);
        } else {
            graphBox->removeWidget(p.tools);
            box->insertWidget(m_toolsLeft ? 0 : 1, p.tools);   // right: just after the chart
        }
        p.tools->setVisible(shown);
        p.tools->setSizePolicy(above ? QSizePolicy::Preferred : QSizePolicy::Fixed, QSizePolicy::Preferred);
        flow->setRows(above);
    }
}

void FrameNarrowLayout::placeTrendPart(bool below)
{
    if (!m_trendColumn)
        return;
    const bool isBelow = m_trendColumn->widget() != m_esquerdo;
    if (below == isBelow)
        return;
    QBoxLayout *box = m_box;
    if (below) {
        // Out of its column, which stays in the central splitter hidden: the splitter keeps the
        // column's share for when the frame is wide again. Below the charts the part needs no
        // scrolling of its own; the chart area scrolls.
        m_trendColumn->takeWidget();
        box->insertWidget(box->indexOf(m_central), m_esquerdo);
        m_esquerdo->show();
        m_trendColumn->hide();
    } else {
        box->removeWidget(m_esquerdo);
        m_trendColumn->setWidget(m_esquerdo);
        m_esquerdo->show();
        m_trendColumn->show();
    }
}
