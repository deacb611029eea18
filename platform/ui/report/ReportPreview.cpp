/*
 * Shows one page of a prepared report on a scrollable canvas and turns pages by call, key or
 * wheel. The page index, zoom mode and factor are the shared state; whatever changes them calls
 * relayout, which sizes the canvas from page() and zoom() and repaints it. The canvas reads the
 * same two values when it paints, so its size and its drawing agree. pageChanged goes out after
 * the relayout, so listeners see the finished state.
 */
#include "platform/ui/report/ReportPreview.h"

#include "platform/ui/report/ReportRenderer.h"

#include <QPainter>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QWheelEvent>
#include <QScrollBar>

namespace Report {

namespace {
constexpr int kDesk = 12;   // grey border around the page, pixels
} // namespace

class PreviewCanvas : public QWidget
{
public:
    explicit PreviewCanvas(ReportPreview *owner) : QWidget(owner), owner(owner)
    {
        // Qt no longer clears the background, so paintEvent must fill the whole widget, also when
        // there is no page.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(0x80, 0x80, 0x80));
        const Page *page = owner->page();
        if (!page)
            return;
        const double z = owner->zoom();
        const QRectF paper(kDesk, kDesk, mmToUnits(page->pageWidthMm()) * z, mmToUnits(page->pageHeightMm()) * z);
        p.fillRect(paper.translated(3, 3), QColor(0x40, 0x40, 0x40));
        p.fillRect(paper, Qt::white);
        p.save();
        p.setClipRect(paper);
        p.translate(paper.topLeft());
        // The resolution carries the zoom: at zoom 2 it is twice kUnitsPerInch, which matches the
        // paper rectangle. The page margins are added by paintPage, not here.
        paintPage(p, *page, kUnitsPerInch * z);
        p.restore();
    }

private:
    ReportPreview *owner;
};

ReportPreview::ReportPreview(QWidget *parent) : QScrollArea(parent), m_canvas(new PreviewCanvas(this))
{
    setWidget(m_canvas);
    setWidgetResizable(false);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setFocusPolicy(Qt::StrongFocus);
    relayout();
}

void ReportPreview::setReport(const Template &prepared)
{
    m_report = prepared;
    // Index 4 becomes 2 when the new report has three pages. The inner max keeps the upper bound
    // at 0 for an empty report, as clamp needs ordered bounds.
    m_page = std::clamp(m_page, 0, std::max(0, pageCount() - 1));
    relayout();
    emit pageChanged(m_page);
}

void ReportPreview::clear()
{
    m_report = Template();
    m_page = 0;
    relayout();
    emit pageChanged(m_page);
}

void ReportPreview::setZoom(double factor)
{
    m_mode = ZoomMode::Factor;
    m_factor = std::clamp(factor, 0.05, 8.0);
    relayout();
}

void ReportPreview::setZoomMode(ZoomMode mode)
{
    m_mode = mode;
    relayout();
}

const Page *ReportPreview::page() const
{
    const QList<const Page *> pages = m_report.reportPages();
    // Null for a report without pages, so callers test it before use.
    return m_page >= 0 && m_page < pages.size() ? pages[m_page] : nullptr;
}

double ReportPreview::zoom() const
{
    const Page *p = page();
    if (!p || m_mode == ZoomMode::Factor)
        return m_factor;
    const double w = mmToUnits(p->pageWidthMm());
    const double h = mmToUnits(p->pageHeightMm());
    const QSize view = viewport()->size();
    // The desk border shows on both sides: a view 824 pixels wide leaves 800 for the paper.
    const double fitWidth = (view.width() - 2 * kDesk) / w;
    const double fitHeight = (view.height() - 2 * kDesk) / h;
    const double z = m_mode == ZoomMode::PageWidth ? fitWidth : std::min(fitWidth, fitHeight);
    // A view smaller than the two borders would give a negative factor; the floor keeps the page
    // size positive.
    return std::max(0.05, z);
}

int ReportPreview::pageCount() const
{
    return int(m_report.reportPages().size());
}

void ReportPreview::setPage(int index)
{
    const int n = pageCount();
    // The navigation helpers rely on this test: priorPage on the first page asks for -1 and
    // nothing happens. Asking for the current page again sends no signal.
    if (n == 0 || index < 0 || index >= n || index == m_page)
        return;
    m_page = index;
    relayout();
    emit pageChanged(m_page);
}

QImage ReportPreview::grabPage() const
{
    const Page *p = page();
    if (!p)
        return QImage();
    return renderPage(*p, kUnitsPerInch * zoom());
}

void ReportPreview::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    // A fixed factor does not depend on the view size, so only the fitted modes need a new layout.
    if (m_mode != ZoomMode::Factor)
        relayout();
}

void ReportPreview::keyPressEvent(QKeyEvent *event)
{
    QScrollBar *v = verticalScrollBar();
    if (event->key() == Qt::Key_PageDown && event->modifiers() == Qt::NoModifier) {
        if (m_page + 1 < pageCount()) {
            nextPage();
            // Set after the page turn, because a page of another size changes the scroll range.
            v->setValue(v->minimum());
        } else {
            v->setValue(v->maximum());
        }
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_PageUp && event->modifiers() == Qt::NoModifier) {
        if (m_page > 0)
            priorPage();
        v->setValue(v->minimum());
        event->accept();
        return;
    }
    QScrollArea::keyPressEvent(event);
}

void ReportPreview::wheelEvent(QWheelEvent *event)
{
    QScrollBar *v = verticalScrollBar();
    const int dy = event->angleDelta().y();
    // When the page fits the view, minimum and maximum are equal, so every wheel step turns a
    // page.
    if (dy < 0 && v->value() >= v->maximum() && m_page + 1 < pageCount()) {
        nextPage();
        v->setValue(v->minimum());
        event->accept();
        return;
    }
    if (dy > 0 && v->value() <= v->minimum() && m_page > 0) {
        priorPage();
        // Going back lands at the end of the earlier page, so scrolling up reads on without a
        // jump.
        v->setValue(v->maximum());
        event->accept();
        return;
    }
    QScrollArea::wheelEvent(event);
}

void ReportPreview::relayout()
{
    const Page *p = page();
    QSize size(2 * kDesk, 2 * kDesk);
    if (p) {
        const double z = zoom();
        // The 3 extra pixels hold the shadow, which paintEvent draws with that offset.
        size += QSize(int(std::ceil(mmToUnits(p->pageWidthMm()) * z)) + 3,
                      int(std::ceil(mmToUnits(p->pageHeightMm()) * z)) + 3);
    }
    m_canvas->resize(size);
    m_canvas->update();
}

} // namespace Report
