/*
 * Shows the designer's page and turns mouse, keyboard and drops into edits of its document. A
 * press chooses the mode, moves act on that mode, and the release finishes it and returns to None.
 * The document, zoom, armed tool and snapping choice are read from the designer widget on each
 * use; the canvas itself keeps only the state of the running gesture, the guides and the rulers.
 * Geometry is held in report units measured from the margin corner, and toPage and toWidget
 * convert to and from widget pixels.
 */
#include "platform/ui/report/DesignerCanvas.h"

#include "platform/ui/report/ReportDesignerWidget.h"
#include "platform/ui/report/ReportRenderer.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace Report {

namespace {

// Width and height may be negative, as for a line drawn backwards, so callers that need ordered
// edges normalise the result.
QRectF geometryOf(const Object &o) { return QRectF(o.left, o.top, o.width, o.height); }

// The eight handles of a rectangle: corners and side middles, clockwise from the top left.
QList<QPointF> handles(const QRectF &r)
{
    // The index of a handle carries meaning: handleAt returns it and mouseMoveEvent picks the
    // edges to move by it. Even numbers are corners, odd ones side middles.
    return {r.topLeft(), QPointF(r.center().x(), r.top()), r.topRight(), QPointF(r.right(), r.center().y()),
            r.bottomRight(), QPointF(r.center().x(), r.bottom()), r.bottomLeft(), QPointF(r.left(), r.center().y())};
}

} // namespace

DesignerCanvas::DesignerCanvas(DesignerWidget *designer)
    : QWidget(designer), m_designer(designer)
{
    setObjectName(QStringLiteral("DesignPage"));
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    // Move events then arrive only while a button is held, so mouseMoveEvent sees drags and no
    // hovering.
    setMouseTracking(false);
    relayout();
}

double DesignerCanvas::scale() const
{
    return m_designer->zoom();      // report units are screen pixels at 96 dpi and 100 %
}

// The widget has a fixed size worked out from the page and the zoom, so this must run again
// whenever either changes.
void DesignerCanvas::relayout()
{
    const Page *p = m_designer->document().page();
    const double w = p ? mmToUnits(p->pageWidthMm()) : 794, h = p ? mmToUnits(p->pageHeightMm()) : 1123;
    // Rounded up so that a fraction of a pixel does not cut the paper's edge. kDesk is left free
    // on all four sides; the rulers use the left and top strips.
    setFixedSize(int(std::ceil(w * scale())) + 2 * kDesk, int(std::ceil(h * scale())) + 2 * kDesk);
    update();
}

// Page point (0, 0) is the corner inside the margins, not the paper's corner. At scale 2 with a
// left margin of 40 units, a widget x of kDesk + 100 gives 100 / 2 - 40 = 10.
QPointF DesignerCanvas::toPage(const QPointF &wp) const
{
    const Page *p = m_designer->document().page();
    const double ml = p ? mmToUnits(p->marginLeft) : 0, mt = p ? mmToUnits(p->marginTop) : 0;
    return QPointF((wp.x() - kDesk) / scale() - ml, (wp.y() - kDesk) / scale() - mt);
}

// The exact inverse of toPage: 10 goes back to (10 + 40) * 2 + kDesk. The two must be changed
// together.
QPointF DesignerCanvas::toWidget(const QPointF &pp) const
{
    const Page *p = m_designer->document().page();
    const double ml = p ? mmToUnits(p->marginLeft) : 0, mt = p ? mmToUnits(p->marginTop) : 0;
    return QPointF((pp.x() + ml) * scale() + kDesk, (pp.y() + mt) * scale() + kDesk);
}

double DesignerCanvas::snap(double v) const
{
    return m_designer->snapToGrid() ? std::round(v / kGrid) * kGrid : v;
}

bool DesignerCanvas::guidesActive() const
{
    return m_designer->guidesShown();
}

double DesignerCanvas::guideSnap(Guides::Direction d, double v) const
{
    if (!guidesActive())
        return v;
    // The reach is 5 screen pixels at any zoom, so at scale 2 it is 2.5 units. A negative index
    // means that no guide is near.
    const int g = m_guides.at(d, v, 5 / scale());
    return g >= 0 ? m_guides.positions(d)[g] : v;
}

QPointF DesignerCanvas::snapPoint(const QPointF &pp) const
{
    // The grid comes first and the guides second, so a guide within reach wins over the grid.
    return QPointF(guideSnap(Guides::Vertical, snap(pp.x())), guideSnap(Guides::Horizontal, snap(pp.y())));
}

// Handles exist only for a single selected object. A result of 0 or more therefore also promises
// that there is a page and that the selected object is on it, which mousePressEvent relies on.
int DesignerCanvas::handleAt(const QPointF &wpt) const
{
    const DesignerDocument &d = m_designer->document();
    if (d.selection().size() != 1 || !d.page())
        return -1;
    const Object *o = d.page()->find(d.selection().first());
    if (!o)
        return -1;
    const QList<QPointF> hs = handles(geometryOf(*o));
    // Distance is measured in widget pixels, so handles are as easy to grab at any zoom. Where
    // they crowd together on a small object, the lowest index wins.
    for (int i = 0; i < hs.size(); ++i)
        if (QLineF(toWidget(hs[i]), wpt).length() <= 5)
            return i;
    return -1;
}

void DesignerCanvas::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0xa0, 0xa0, 0xa0));
    const DesignerDocument &d = m_designer->document();
    const Page *p = d.page();
    if (!p)
        return;
    // Only the page itself is drawn with the painter shifted and scaled. After restore everything
    // is drawn in widget pixels, so pens stay one pixel wide and handles six at any zoom.
    painter.save();
    painter.translate(kDesk, kDesk);
    // Filled before the painter is scaled, hence the sizes multiplied by the scale here.
    const QRectF paper(0, 0, mmToUnits(p->pageWidthMm()) * scale(), mmToUnits(p->pageHeightMm()) * scale());
    painter.fillRect(paper, Qt::white);
    painter.scale(scale(), scale());
    paintPage(painter, *p, kUnitsPerInch);
    painter.restore();

    // Margins, then the frames of objects that draw nothing of their own, then the selection.
    painter.setPen(QPen(QColor(0x80, 0x80, 0xff), 1, Qt::DotLine));
    const QPointF m0 = toWidget(QPointF(0, 0));
    const QPointF m1 = toWidget(QPointF(mmToUnits(p->pageWidthMm() - p->marginLeft - p->marginRight),
                                        mmToUnits(p->pageHeightMm() - p->marginTop - p->marginBottom)));
    painter.drawRect(QRectF(m0, m1));
    painter.setPen(QPen(Qt::gray, 1, Qt::DotLine));
    for (const Object &o : p->objects)
        if (o.kind == ObjectKind::Other || ((o.kind == ObjectKind::Memo || o.kind == ObjectKind::RichText) && o.frame == 0)
            || (o.kind == ObjectKind::Picture && o.picture.isEmpty()))
            painter.drawRect(QRectF(toWidget(geometryOf(o).topLeft()), toWidget(geometryOf(o).bottomRight())));
    painter.setPen(QPen(Qt::blue, 1, Qt::DashLine));
    for (const QString &name : d.selection()) {
        const Object *o = p->find(name);
        if (!o)
            continue;
        const QRectF r(toWidget(geometryOf(*o).topLeft()), toWidget(geometryOf(*o).bottomRight()));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(r);
        // Handles are drawn under the same condition as handleAt tests them: exactly one object
        // selected.
        if (d.selection().size() == 1)
            for (const QPointF &h : handles(r))
                painter.fillRect(QRectF(h.x() - 3, h.y() - 3, 6, 6), Qt::black);
    }
    if (m_mode == Mode::Band || m_mode == Mode::Insert) {
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(QRectF(toWidget(m_band.topLeft()), toWidget(m_band.bottomRight())));
    }
    if (guidesActive()) {
        painter.setPen(QPen(QColor(0x00, 0x99, 0xcc), 1, Qt::DashLine));
        for (double x : m_guides.positions(Guides::Vertical)) {
            const double wx = toWidget(QPointF(x, 0)).x();
            painter.drawLine(QPointF(wx, 0), QPointF(wx, height()));
        }
        for (double y : m_guides.positions(Guides::Horizontal)) {
            const double wy = toWidget(QPointF(0, y)).y();
            painter.drawLine(QPointF(0, wy), QPointF(width(), wy));
        }
    }
    if (m_rulers) {
        painter.setPen(Qt::black);
        // One tick for each 10 mm, counted from the paper's edge at kDesk and not from the margin.
        const double cm = mmToUnits(10) * scale();
        for (double x = kDesk; x < width(); x += cm)
            painter.drawLine(QPointF(x, 0), QPointF(x, 8));
        for (double y = kDesk; y < height(); y += cm)
            painter.drawLine(QPointF(0, y), QPointF(8, y));
    }
}

// The order of the tests is the order of precedence: ruler, armed tool, resize handle, object,
// guide, empty page. Each branch leaves behind the mode and start values that the move and release
// handlers need.
void DesignerCanvas::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    setFocus();
    DesignerDocument &d = m_designer->document();
    m_pressPage = toPage(e->position());
    // A press on a ruler pulls out a new guide: a vertical one from the left ruler, a horizontal one
    // from the top ruler.
    const QPointF wp = e->position();
    // The inequality holds when the press is in exactly one of the two strips; the corner where
    // they meet starts no guide.
    if (m_rulers && guidesActive() && d.page() && (wp.x() < kDesk) != (wp.y() < kDesk)) {
        m_guideDirection = wp.x() < kDesk ? Guides::Vertical : Guides::Horizontal;
        m_guide = m_guides.add(m_guideDirection,
                               m_guideDirection == Guides::Vertical ? m_pressPage.x() : m_pressPage.y());
        m_mode = Mode::Guide;
        update();
        return;
    }
    if (m_designer->insertTool() != InsertTool::None && d.page()) {
        // The armed tool: a click puts its object there, a drag gives it the dragged box.
        m_pressPage = snapPoint(m_pressPage);
        m_band = QRectF(m_pressPage, m_pressPage);
        m_mode = Mode::Insert;
        update();
        return;
    }
    // Tested before the objects, since handles reach beyond their object and may lie over a
    // neighbour.
    m_handle = handleAt(e->position());
    if (m_handle >= 0) {
        const Object *o = d.page()->find(d.selection().first());
        // Each move works from this start geometry, so rounding does not add up during the drag.
        m_startGeometry = geometryOf(*o);
        // Opens a drag that the release, or a double click during a move, closes with endDrag.
        d.beginDrag();
        m_mode = Mode::Resize;
        return;
    }
    const QString hit = d.objectAt(m_pressPage);
    if (hit.isEmpty() && guidesActive()) {
        // An existing guide where no object is: it is dragged.
        for (Guides::Direction dir : {Guides::Vertical, Guides::Horizontal}) {
            // The reach for grabbing a guide is 3 pixels, less than the 5 used for snapping to
            // one.
            const int g = m_guides.at(dir, dir == Guides::Vertical ? m_pressPage.x() : m_pressPage.y(), 3 / scale());
            if (g >= 0) {
                m_guideDirection = dir;
                m_guide = g;
                m_mode = Mode::Guide;
                return;
            }
        }
    }
    if (hit.isEmpty()) {
        // With Shift the selection stays, and the band adds to it on release.
        if (!(e->modifiers() & Qt::ShiftModifier))
            d.select({});
        m_mode = Mode::Band;
        m_band = QRectF(m_pressPage, m_pressPage);
    } else {
        if (e->modifiers() & Qt::ShiftModifier) {
            QStringList s = d.selection();
            if (s.contains(hit))
                s.removeAll(hit);
            else
                s << hit;
            d.select(s);
            // A Shift click only changes the selection; with no mode set, moving on drags nothing.
            m_mode = Mode::None;
        } else {
            // A press on an object already selected keeps the whole selection, so that several
            // objects can be dragged together.
            if (!d.isSelected(hit))
                d.select({hit});
            m_moveStart.clear();
            // Normalised so that left and right, top and bottom are true edges when they are
            // compared with the guides.
            for (const QString &n : d.selection())
                if (const Object *o = d.page()->find(n))
                    m_moveStart << geometryOf(*o).normalized();
            d.beginDrag();
            m_mode = Mode::Move;
        }
    }
    m_designer->refresh();
}

void DesignerCanvas::mouseMoveEvent(QMouseEvent *e)
{
    DesignerDocument &d = m_designer->document();
    const QPointF at = toPage(e->position());
    switch (m_mode) {
    case Mode::Move: {
        // The shift is snapped, not the position, so objects keep their offset from the grid and
        // from each other. If the grid were 8, an object at 3 dragged by 10 would land at 11.
        double dx = snap(at.x() - m_pressPage.x()), dy = snap(at.y() - m_pressPage.y());
        if (guidesActive() && !m_guides.isEmpty()) {
            QList<double> xs, ys;
            for (const QRectF &r : std::as_const(m_moveStart)) {
                // Both edges of each moved object are offered, so either side can catch a guide;
                // the resulting correction applies to the whole selection.
                xs << r.left() + dx << r.right() + dx;
                ys << r.top() + dy << r.bottom() + dy;
            }
            dx += m_guides.snapShift(Guides::Vertical, xs, 5 / scale());
            dy += m_guides.snapShift(Guides::Horizontal, ys, 5 / scale());
        }
        // The shift is the total since the press, not since the last move.
        d.dragTo(dx, dy);
        break;
    }
    case Mode::Guide:
        // A guide follows the grid only, not other guides. It is no part of the document, so
        // repainting the canvas is enough and the designer is not refreshed.
        m_guides.move(m_guideDirection, m_guide, snap(m_guideDirection == Guides::Vertical ? at.x() : at.y()));
        update();
        return;
    case Mode::Resize: {
        QRectF r = m_startGeometry;
        const double x = guideSnap(Guides::Vertical, snap(at.x())), y = guideSnap(Guides::Horizontal, snap(at.y()));
        // A corner passes two of these tests and a side middle one: handle 0 sets left and top,
        // handle 3 only right.
        if (m_handle == 0 || m_handle == 6 || m_handle == 7) r.setLeft(x);
        if (m_handle == 2 || m_handle == 3 || m_handle == 4) r.setRight(x);
        if (m_handle == 0 || m_handle == 1 || m_handle == 2) r.setTop(y);
        if (m_handle == 4 || m_handle == 5 || m_handle == 6) r.setBottom(y);
        // A left edge dragged from 100 to 250 past a right edge at 200 gives 200 to 250. A line
        // keeps its signs, because they hold its direction.
        if (d.page()->find(d.selection().first())->kind != ObjectKind::Line)
            r = r.normalized();
        d.dragGeometry(d.selection().first(), r);
        break;
    }
    case Mode::Band:
        m_band.setBottomRight(at);
        break;
    case Mode::Insert:
        m_band.setBottomRight(snapPoint(at));
        update();
        return;
    case Mode::None:
        return;
    }
    m_designer->refresh();
}

void DesignerCanvas::mouseReleaseEvent(QMouseEvent *e)
{
    DesignerDocument &d = m_designer->document();
    if (m_mode == Mode::Guide) {
        // Dropped back on its ruler or off the view: the guide goes.
        const QPointF wp = e->position();
        // A plain click on a ruler ends here as well: the guide added by the press is still over
        // its ruler and is removed at once.
        const bool gone = m_guideDirection == Guides::Vertical ? (wp.x() < kDesk || wp.x() >= width())
                                                               : (wp.y() < kDesk || wp.y() >= height());
        if (gone)
            m_guides.remove(m_guideDirection, m_guide);
        m_guide = -1;
        m_mode = Mode::None;
        update();
        return;
    }
    if (m_mode == Mode::Insert) {
        // Cleared before insertObject, so that a repaint it causes no longer draws the band.
        m_mode = Mode::None;
        const QPointF end = snapPoint(toPage(e->position()));
        const InsertTool tool = m_designer->insertTool();
        QRectF g(m_pressPage, end);
        // Less than a grid step either way is a click: the tool's own size.
        if (std::abs(g.width()) < kGrid && std::abs(g.height()) < kGrid)
            g = QRectF(m_pressPage, defaultSize(tool));
        else if (tool != InsertTool::DLine)
            g = g.normalized();
        // A mostly vertical drag with the horizontal line tool is no click, yet gives hardly any
        // width: 0 by several grid steps gets the tool's own width. The vertical line below is
        // treated the same way with its height.
        if (tool == InsertTool::HLine && std::abs(g.width()) < kGrid)
            g.setWidth(defaultSize(tool).width());
        if (tool == InsertTool::VLine && std::abs(g.height()) < kGrid)
            g.setHeight(defaultSize(tool).height());
        m_designer->insertObject(g);
        return;
    }
    if (m_mode == Mode::Move || m_mode == Mode::Resize)
        d.endDrag();
    if (m_mode == Mode::Band && d.page()) {
        const QRectF band = m_band.normalized();
        QStringList picked = d.selection();
        // Each rectangle is grown by one unit a side because intersects is false for one without
        // width or height, as a straight line has. The band of a plain click has no size either
        // and picks nothing.
        for (const Object &o : d.page()->objects)
            if (band.intersects(geometryOf(o).normalized().adjusted(-1, -1, 1, 1)) && !picked.contains(o.name))
                picked << o.name;
        d.select(picked);
    }
    m_mode = Mode::None;
    m_designer->refresh();
}

// Qt delivers the second press of a double click here instead of to mousePressEvent, so the object
// is looked up again.
void DesignerCanvas::mouseDoubleClickEvent(QMouseEvent *e)
{
    DesignerDocument &d = m_designer->document();
    const QString hit = d.objectAt(toPage(e->position()));
    if (hit.isEmpty())
        return;
    // A move still open is closed first, as the release that follows finds no mode and would not
    // call endDrag.
    if (m_mode == Mode::Move)
        d.endDrag();
    m_mode = Mode::None;
    d.select({hit});
    m_designer->refresh();
    // Sent last, when the selection already holds just the object to edit.
    emit editRequested();
}

void DesignerCanvas::keyPressEvent(QKeyEvent *e)
{
    DesignerDocument &d = m_designer->document();
    // Arrow keys move by a grid step, or by one unit with Ctrl. The result is not snapped, so an
    // object off the grid stays off it.
    const double step = (e->modifiers() & Qt::ControlModifier) ? 1 : kGrid;
    double dx = 0, dy = 0;
    switch (e->key()) {
    case Qt::Key_Left: dx = -step; break;
    case Qt::Key_Right: dx = step; break;
    case Qt::Key_Up: dy = -step; break;
    case Qt::Key_Down: dy = step; break;
    case Qt::Key_Escape:
        // Escape disarms the object bar's tool.
        if (m_designer->insertTool() != InsertTool::None) {
            // This also drops a box being drawn: the release then finds no mode and inserts
            // nothing.
            m_mode = Mode::None;
            m_designer->setInsertTool(InsertTool::None);
            update();
            return;
        }
        QWidget::keyPressEvent(e);
        return;
    // Other keys go to the base class, which leaves them unaccepted so that a parent widget can
    // handle them.
    default: QWidget::keyPressEvent(e); return;
    }
    d.moveSelection(dx, dy);
    m_designer->refresh();
}

void DesignerCanvas::dragEnterEvent(QDragEnterEvent *e)
{
    // Without acceptance here Qt delivers no drop, so other kinds of data never reach dropEvent.
    if (e->mimeData()->hasFormat(QStringLiteral("application/x-zuno-report-variable")))
        e->acceptProposedAction();
}

void DesignerCanvas::dropEvent(QDropEvent *e)
{
    const QString name = QString::fromUtf8(e->mimeData()->data(QStringLiteral("application/x-zuno-report-variable")));
    if (name.isEmpty())
        return;
    const QPointF at = toPage(e->position());
    // The text's place is snapped to the grid only; guides do not attract it.
    m_designer->document().addVariableText(name, QPointF(snap(at.x()), snap(at.y())));
    e->acceptProposedAction();
    m_designer->refresh();
}

} // namespace Report
