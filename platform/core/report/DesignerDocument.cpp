/*
 * Holds a report template while it is edited, together with the current page, the selection and
 * the undo and redo stacks. An edit first checks that it would change something, then calls
 * record() to push a snapshot of the whole state, alters m_report and calls changed() for a new
 * revision. Objects are known by name: the selection is a list of names, looked up on the current
 * page. A drag is one edit spread over several calls, beginDrag(), then dragTo() or
 * dragGeometry(), then endDrag(), with a single snapshot taken at its start.
 */
#include "platform/core/report/DesignerDocument.h"

#include "platform/core/report/ReportXml.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>

namespace Report {

namespace {

const QString kGroupKey = QStringLiteral("groupIndex");

// An absent key and an empty value both give an empty string, so callers cannot tell them apart;
// setAttribute keeps to this by not storing empty values.
QString attribute(const Attributes &a, const QString &key)
{
    for (const auto &p : a)
        if (p.first == key)
            return p.second;
    return QString();
}

// An empty value removes the key. An existing key is changed in place, which keeps the order of
// the attributes.
void setAttribute(Attributes &a, const QString &key, const QString &value)
{
    for (int i = 0; i < a.size(); ++i) {
        if (a[i].first == key) {
            if (value.isEmpty())
                a.removeAt(i);
            else
                a[i].second = value;
            return;
        }
    }
    if (!value.isEmpty())
        a.append({key, value});
}

} // namespace

DesignerDocument::DesignerDocument()
{
    newReport();
    // newReport() records an undo step like any edit; it is dropped here so that a fresh document
    // has nothing to undo and counts as saved.
    m_undo.clear();
    m_savedRevision = m_revision;
}

// Starts over with another report: both stacks are emptied, since their snapshots belong to the
// previous one, and the new revision is at once the saved one. The search position goes back to
// the start.
void DesignerDocument::setReport(const Template &t, const QString &path)
{
    m_report = t;
    m_path = path;
    m_page = 0;
    m_selection.clear();
    m_undo.clear();
    m_redo.clear();
    m_revision = m_nextRevision++;
    m_savedRevision = m_revision;
    m_dragging = false;
    m_findObject = -1;
    m_findPage = 0;
    ++m_changes;
}

bool DesignerDocument::load(const QString &path, QString *error)
{
    // Read into a local template, so a file that fails to load leaves the open report, its path
    // and its undo steps untouched.
    Template t;
    if (!loadTemplate(path, t, error))
        return false;
    setReport(t, path);
    return true;
}

bool DesignerDocument::save(const QString &path, QString *error)
{
    if (!saveTemplate(path, m_report, error))
        return false;
    m_path = path;
    // Only the saved revision moves; the undo stack stays, so edits made before saving can still
    // be undone.
    m_savedRevision = m_revision;
    ++m_changes;
    return true;
}

int DesignerDocument::pageCount() const
{
    return int(m_report.reportPages().size());
}

void DesignerDocument::setCurrentPage(int index)
{
    // The inner max keeps the upper bound at 0 when there are no pages, as clamp needs a range
    // that is not reversed.
    index = std::clamp(index, 0, std::max(0, pageCount() - 1));
    if (index == m_page)
        return;
    m_page = index;
    // Selected names belong to the page being left. Turning a page is no edit, so no snapshot is
    // taken and the revision stays.
    m_selection.clear();
    ++m_changes;
}

const Page *DesignerDocument::page() const
{
    const auto pages = m_report.reportPages();
    return m_page >= 0 && m_page < pages.size() ? pages[m_page] : nullptr;
}

Page *DesignerDocument::editPage()
{
    const auto pages = m_report.reportPages();
    return m_page >= 0 && m_page < pages.size() ? pages[m_page] : nullptr;
}

// Must run before m_report is altered, as it saves the state as it is now. A new edit makes the
// undone ones unreachable, so the redo stack is emptied.
void DesignerDocument::record()
{
    m_undo.push_back(state());
    m_redo.clear();
}

void DesignerDocument::changed()
{
    // Revision numbers are not reused. If revision 5 was saved and then undone, the next edit gets
    // a higher number, so it is not mistaken for the saved state.
    m_revision = m_nextRevision++;
    ++m_changes;
}

// The old revision comes back with the report, so undoing or redoing to the saved state makes
// m_revision equal m_savedRevision again. A drag in progress is ended, because its start positions
// belong to the replaced report.
void DesignerDocument::restore(const State &s)
{
    m_report = s.report;
    m_page = s.page;
    m_selection = s.selection;
    m_revision = s.revision;
    m_dragging = false;
    ++m_changes;
}

void DesignerDocument::undo()
{
    if (m_undo.empty())
        return;
    // The present state goes to the other stack first, so that redo() can return to it with its
    // page and selection; redo() mirrors this.
    m_redo.push_back(state());
    State s = std::move(m_undo.back());
    m_undo.pop_back();
    restore(s);
}

void DesignerDocument::redo()
{
    if (m_redo.empty())
        return;
    m_undo.push_back(state());
    State s = std::move(m_redo.back());
    m_redo.pop_back();
    restore(s);
}

// Lists the names that are selected along with this one: all objects on the current page with the
// same groupIndex, the object alone if it has none, or nothing if the name is not on the page.
QStringList DesignerDocument::groupOf(const QString &name) const
{
    const Page *p = page();
    const Object *o = p ? p->find(name) : nullptr;
    if (!o)
        return {};
    const QString g = attribute(o->extra, kGroupKey);
    if (g.isEmpty())
        return {name};
    QStringList out;
    for (const Object &other : p->objects)
        if (attribute(other.extra, kGroupKey) == g)
            out << other.name;
    return out;
}

// Widens the names to whole groups, dropping duplicates and names not on the current page. If A
// and B are grouped, selecting A gives A and B. An unchanged result does not count as a change.
void DesignerDocument::select(const QStringList &names)
{
    QStringList out;
    for (const QString &n : names)
        for (const QString &member : groupOf(n))
            if (!out.contains(member))
                out << member;
    if (out == m_selection)
        return;
    m_selection = out;
    ++m_changes;
}

void DesignerDocument::selectAll()
{
    QStringList names;
    if (const Page *p = page())
        for (const Object &o : p->objects)
            names << o.name;
    select(names);
}

QString DesignerDocument::objectAt(const QPointF &pt) const
{
    const Page *p = page();
    if (!p)
        return QString();
    // Searched from the end because later objects lie in front, the order bringToFront() relies
    // on; the first hit is thus the topmost object.
    for (auto it = p->objects.crbegin(); it != p->objects.crend(); ++it) {
        QRectF r(it->left, it->top, it->width, it->height);
        // normalized() handles negative widths and heights. With the margin, a horizontal line at
        // top 50 and height 0 is hit from 48 to 52.
        r = r.normalized().adjusted(-2, -2, 2, 2);     // lines have no area
        if (r.contains(pt))
            return it->name;
    }
    return QString();
}

bool DesignerDocument::moveSelection(double dx, double dy)
{
    Page *p = editPage();
    if (!p || m_selection.isEmpty() || (dx == 0 && dy == 0))
        return false;
    record();
    for (Object &o : p->objects)
        if (m_selection.contains(o.name)) {
            o.left += dx;
            o.top += dy;
        }
    changed();
    return true;
}

void DesignerDocument::beginDrag()
{
    Page *p = editPage();
    if (!p || m_selection.isEmpty())
        return;
    // The one undo step of the whole drag; the moves that follow do not record.
    record();
    m_dragging = true;
    m_dragStart.clear();
    // Rectangles of all objects are kept, selected or not, so that dragTo() can pair them with the
    // objects by index.
    for (const Object &o : p->objects)
        m_dragStart << QRectF(o.left, o.top, o.width, o.height);
}

// The offsets count from the start of the drag, not from the last call: 5 and then 8 leaves an
// object 8 from its start, not 13. Nothing moves if the number of objects no longer matches the
// stored rectangles.
void DesignerDocument::dragTo(double dx, double dy)
{
    Page *p = editPage();
    if (!m_dragging || !p || m_dragStart.size() != p->objects.size())
        return;
    for (int i = 0; i < p->objects.size(); ++i) {
        Object &o = p->objects[i];
        if (m_selection.contains(o.name)) {
            o.left = m_dragStart[i].left() + dx;
            o.top = m_dragStart[i].top() + dy;
        }
    }
    changed();
}

// Sets a position and size outright during a drag, as when resizing. Without beginDrag() it does
// nothing, since there would be no snapshot to undo to.
void DesignerDocument::dragGeometry(const QString &name, const QRectF &g)
{
    Page *p = editPage();
    Object *o = p && m_dragging ? p->find(name) : nullptr;
    if (!o)
        return;
    o->left = g.left();
    o->top = g.top();
    o->width = g.width();
    o->height = g.height();
    changed();
}

void DesignerDocument::endDrag()
{
    if (!m_dragging)
        return;
    m_dragging = false;
    // A drag that ended where it began is no edit.
    if (!m_undo.empty() && m_undo.back().report == m_report) {
        // Going back to the revision of the snapshot keeps a drag without effect from marking the
        // report as modified.
        m_revision = m_undo.back().revision;
        m_undo.pop_back();
        ++m_changes;
    }
}

bool DesignerDocument::setGeometry(const QString &name, const QRectF &g)
{
    Page *p = editPage();
    Object *o = p ? p->find(name) : nullptr;
    if (!o || (o->left == g.left() && o->top == g.top() && o->width == g.width() && o->height == g.height()))
        return false;
    record();
    // Looked up again because the snapshot shares its page list with m_report until one of them is
    // written to. editPage() goes through the report afresh, so the write does not land in the
    // snapshot through the earlier pointer.
    o = editPage()->find(name);
    o->left = g.left();
    o->top = g.top();
    o->width = g.width();
    o->height = g.height();
    changed();
    return true;
}

bool DesignerDocument::setText(const QString &name, const QString &text)
{
    const Page *p = page();
    const Object *o = p ? p->find(name) : nullptr;
    if (!o || !editable(*o) || o->text == text)
        return false;
    // Changed on a copy, so setObject() can compare it with the stored object and record before
    // anything is altered.
    Object c = *o;
    c.text = text;
    return setObject(c);
}

// Replaces the object that has the same name. A rename cannot go this way, as the new name would
// not be found; setProperty() handles that case itself.
bool DesignerDocument::setObject(const Object &changedObject)
{
    const Page *p = page();
    const Object *o = p ? p->find(changedObject.name) : nullptr;
    if (!o || *o == changedObject)
        return false;
    record();
    *editPage()->find(changedObject.name) = changedObject;
    changed();
    return true;
}

bool DesignerDocument::setProperty(const QString &name, const QString &key, const QString &value, QString *error)
{
    const Page *p = page();
    const Object *o = p ? p->find(name) : nullptr;
    if (!o)
        return false;
    // The value is tried on a copy, so one that is refused leaves the report as it was and adds no
    // undo step.
    Object c = *o;
    if (!Report::setProperty(c, key, value, error))
        return false;
    if (key == QLatin1String("name")) {
        // False here only means that nothing changed; error is not set by this check.
        if (c.name == name)
            return false;
        if (!nameFree(c.name)) {
            if (error)
                *error = QCoreApplication::translate("ReportProperties", "O nome %1 já está em uso.").arg(c.name);
            return false;
        }
        record();
        *editPage()->find(name) = c;
        // The selection goes by name and must follow the rename. The anchors limit it to whole
        // names: renaming Memo1 leaves a selected Memo10 alone.
        m_selection.replaceInStrings(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(name) + QStringLiteral("$")), c.name);
        changed();
        return true;
    }
    return setObject(c);
}

// Looks through m_report.pages, so data pages and the names of the pages themselves count as taken
// too, not just objects on the current page.
bool DesignerDocument::nameFree(const QString &name) const
{
    for (const Page &p : m_report.pages)
        if (p.name == name || p.find(name))
            return false;
    return true;
}

bool DesignerDocument::setSelectionProperty(const QString &key, const QString &value, QString *error)
{
    if (m_selection.size() == 1)
        return setProperty(m_selection.first(), key, value, error);
    // Names must be unique, so one cannot be given to several objects at once.
    if (m_selection.isEmpty() || key == QLatin1String("name"))
        return false;
    // Every object is checked before any changes, so a bad value changes none.
    const Page *p = page();
    for (const QString &n : m_selection)
        if (const Object *o = p->find(n)) {
            Object c = *o;
            if (!Report::setProperty(c, key, value, error))
                return false;
        }
    // The second pass applies the value that the first has accepted, as one undo step for all
    // objects.
    return editSelection([&](Object &o) { return Report::setProperty(o, key, value); });
}

// Replaces the style list and mends the objects' references to it. With "Head" renamed to "Title",
// objects of "Head" now name "Title"; a style that is no longer in the list is cleared from them.
// Only the reference changes: fonts, frames and fills of the objects stay as they are.
bool DesignerDocument::setStyles(const QList<Style> &styles, const QHash<QString, QString> &renamed)
{
    // Built on a copy, so that a call without effect can be told by comparison and leaves no undo
    // step.
    Template t = m_report;
    t.styles = styles;
    for (Page &p : t.pages)
        for (Object &o : p.objects) {
            if (o.style.isEmpty())
                continue;
            const QString now = renamed.value(o.style, o.style);
            o.style = t.findStyle(now) ? now : QString();
        }
    if (t == m_report)
        return false;
    record();
    m_report = t;
    changed();
    return true;
}

bool DesignerDocument::applyStyle(const QString &styleName)
{
    const Style *st = m_report.findStyle(styleName);
    if (!st)
        return false;
    const Style s = *st;
    // Returning false skips that object only; the others still take the style. Text font goes to
    // memos alone, and lines get the frame but no fill.
    return editSelection([&s](Object &o) {
        if (o.kind == ObjectKind::Other)
            return false;
        if (o.kind == ObjectKind::Memo)
            o.font = s.font;
        o.frame = s.frame;
        o.frameWidth = s.frameWidth;
        o.frameColor = s.frameColor;
        if (o.kind != ObjectKind::Line)
            o.fill = s.fill;
        o.style = s.name;
        return true;
    });
}

// Appends to the text of a single selected object. For rich text, "[x]" put into "{\rtf1 Hello}"
// gives "{\rtf1 Hello[x]}"; after the brace it would lie outside the document. A body that is not
// RTF gets it at the end.
bool DesignerDocument::insertIntoSelectedText(const QString &text)
{
    if (m_selection.size() != 1)
        return false;
    return editSelection([&text](Object &o) {
        if (o.kind == ObjectKind::Memo || o.kind == ObjectKind::BarCode)
            o.text += text;
        else if (o.kind == ObjectKind::RichText) {
            // Into an RTF body: before its closing brace.
            QString body = richText(o);
            if (body.startsWith(QLatin1String("{\\rtf")) && body.endsWith(QLatin1Char('}')))
                body.insert(body.size() - 1, text);
            else
                body += text;
            setRichText(o, body);
        } else
            return false;
        return true;
    });
}

// Runs edit on a copy of each selected object and keeps the copy only if edit returns true and the
// object differs. All kept changes form one undo step; with none, the report and both stacks stay
// untouched.
bool DesignerDocument::editSelection(const std::function<bool(Object &)> &edit)
{
    const Page *p = page();
    if (!p || m_selection.isEmpty())
        return false;
    Page copy = *p;
    bool any = false;
    for (Object &o : copy.objects) {
        if (!m_selection.contains(o.name))
            continue;
        Object c = o;
        if (edit(c) && !(c == o)) {
            o = c;
            any = true;
        }
    }
    if (!any)
        return false;
    record();
    editPage()->objects = copy.objects;
    changed();
    return true;
}

bool DesignerDocument::alignSelection(AlignMode mode)
{
    const Page *p = page();
    if (!p || m_selection.size() < 2)
        return false;
    QList<Object> objects;
    for (const QString &n : m_selection)
        if (const Object *o = p->find(n))
            objects << *o;
    // The pointers are taken only once the list is complete, since appending may move its
    // elements. The copies stand in the order of the selection, not of the page.
    QList<Object *> refs;
    for (Object &o : objects)
        refs << &o;
    if (!alignObjects(refs, mode))
        return false;
    record();
    for (const Object &o : objects)
        *editPage()->find(o.name) = o;
    changed();
    return true;
}

bool DesignerDocument::deleteSelection()
{
    Page *p = editPage();
    if (!p || m_selection.isEmpty())
        return false;
    record();
    // Fetched anew after the snapshot, so the removal works on the report's own pages and not on
    // those shared with the undo state.
    p = editPage();
    p->objects.removeIf([&](const Object &o) { return m_selection.contains(o.name); });
    m_selection.clear();
    changed();
    return true;
}

// Adds the object in front of the others, selects it and returns the name it ended up with, which
// may differ from the one given; empty if there is no page.
QString DesignerDocument::addObject(Object object)
{
    if (!editPage())
        return QString();
    record();
    if (object.name.isEmpty() || m_report.uniqueName(object.name) != object.name) {
        // A taken name loses its trailing digits before uniqueName() looks for a free one, so a
        // copy of Memo12 is named from "Memo" and not from "Memo12". A name of digits only leaves
        // nothing and falls back to a default.
        QString base = object.name;
        while (!base.isEmpty() && base.back().isDigit())
            base.chop(1);
        if (base.isEmpty())
            base = object.kind == ObjectKind::Memo ? QStringLiteral("Memo") : QStringLiteral("Object");
        object.name = m_report.uniqueName(base);
    }
    // A group number brought along could match one on this page and tie the new object to
    // strangers.
    setAttribute(object.extra, kGroupKey, QString());
    Page *p = editPage();
    p->objects.append(object);
    m_selection = {object.name};
    changed();
    return object.name;
}

QString DesignerDocument::addVariableText(const QString &variable, const QPointF &at)
{
    Object o;
    o.kind = ObjectKind::Memo;
    o.name = QStringLiteral("Memo");
    o.left = at.x();
    o.top = at.y();
    o.width = 120;
    o.height = 18.89765;
    o.text = QLatin1Char('[') + variable + QLatin1Char(']');
    return addObject(o);
}

// Moves the selected objects to the end of the list, keeping their order among themselves: with B
// and D selected, A B C D becomes A C B D. If that is already the order, no undo step is made.
bool DesignerDocument::bringToFront()
{
    Page *p = editPage();
    if (!p || m_selection.isEmpty())
        return false;
    QList<Object> rest, picked;
    for (const Object &o : p->objects)
        (m_selection.contains(o.name) ? picked : rest).append(o);
    if (rest + picked == p->objects)
        return false;
    record();
    editPage()->objects = rest + picked;
    changed();
    return true;
}

// The same split with the selected objects first: with B and D selected, A B C D becomes B D A C.
bool DesignerDocument::sendToBack()
{
    Page *p = editPage();
    if (!p || m_selection.isEmpty())
        return false;
    QList<Object> rest, picked;
    for (const Object &o : p->objects)
        (m_selection.contains(o.name) ? picked : rest).append(o);
    if (picked + rest == p->objects)
        return false;
    record();
    editPage()->objects = picked + rest;
    changed();
    return true;
}

bool DesignerDocument::group()
{
    Page *p = editPage();
    if (!p || m_selection.size() < 2)
        return false;
    // One above the highest number on the page: with groups 2 and 5 the new one is 6. Ungrouped
    // objects read as 0, so the first group is 1. Selected objects that were in a group move to
    // the new one.
    int next = 1;
    for (const Object &o : p->objects)
        next = std::max(next, attribute(o.extra, kGroupKey).toInt() + 1);
    record();
    for (Object &o : editPage()->objects)
        if (m_selection.contains(o.name))
            setAttribute(o.extra, kGroupKey, QString::number(next));
    changed();
    return true;
}

bool DesignerDocument::ungroup()
{
    const Page *p = page();
    if (!p)
        return false;
    // Checked first, so that ungrouping objects without a group adds no undo step.
    bool any = false;
    for (const Object &o : p->objects)
        any = any || (m_selection.contains(o.name) && !attribute(o.extra, kGroupKey).isEmpty());
    if (!any)
        return false;
    record();
    for (Object &o : editPage()->objects)
        if (m_selection.contains(o.name))
            setAttribute(o.extra, kGroupKey, QString());
    changed();
    return true;
}

// Starts an empty report with one data page and one report page. As it records first, undo brings
// the former report back.
void DesignerDocument::newReport()
{
    record();
    m_report.clear();
    m_report.addDataPage(m_report.uniqueName(QStringLiteral("Data")));
    m_report.addPage(m_report.uniqueName(QStringLiteral("Page")));
    m_page = 0;
    m_selection.clear();
    changed();
}

void DesignerDocument::newPage()
{
    record();
    m_report.addPage(m_report.uniqueName(QStringLiteral("Page")));
    m_page = pageCount() - 1;
    m_selection.clear();
    changed();
}

bool DesignerDocument::deletePage()
{
    // The last report page cannot be deleted; data pages are not counted.
    if (pageCount() < 2)
        return false;
    const Page *p = page();
    record();
    // Copied, because removing pages moves the list that p points into. Data pages are spared even
    // if they bear the same name.
    const QString name = p->name;
    m_report.pages.removeIf([&](const Page &pg) { return !pg.dataPage && pg.name == name; });
    // Deleting the last of three pages (index 2) leaves two, so the page becomes min(2, 1) = 1;
    // otherwise the next page takes the index.
    m_page = std::min(m_page, pageCount() - 1);
    m_selection.clear();
    changed();
    return true;
}

bool DesignerDocument::setVariables(const QList<Variable> &variables)
{
    if (variables == m_report.variables)
        return false;
    record();
    m_report.variables = variables;
    changed();
    return true;
}

bool DesignerDocument::setReportAttributes(const Attributes &attributes)
{
    if (attributes == m_report.extra)
        return false;
    record();
    m_report.extra = attributes;
    changed();
    return true;
}

// Takes only the paper size, orientation and margins from s; its name and objects are ignored.
bool DesignerDocument::setPageSettings(const Page &s)
{
    const Page *p = page();
    if (!p)
        return false;
    Page n = *p;
    n.paperWidth = s.paperWidth;
    n.paperHeight = s.paperHeight;
    n.orientation = s.orientation;
    n.marginLeft = s.marginLeft;
    n.marginTop = s.marginTop;
    n.marginRight = s.marginRight;
    n.marginBottom = s.marginBottom;
    if (n == *p)
        return false;
    record();
    *editPage() = n;
    changed();
    return true;
}

// The clip is a complete template with one page, so paste() can read it like a report. Objects go
// in page order, not in selection order, which keeps what lies in front of what.
QByteArray DesignerDocument::copySelection() const
{
    const Page *p = page();
    if (!p || m_selection.isEmpty())
        return QByteArray();
    Template clip;
    Page &cp = clip.addPage(QStringLiteral("Clipboard"));
    for (const Object &o : p->objects)
        if (m_selection.contains(o.name))
            cp.objects.append(o);
    return writeTemplate(clip);
}

// Adds the objects of all report pages in the clip to the current page and selects them. An
// unreadable or empty clip is refused before the snapshot.
bool DesignerDocument::paste(const QByteArray &clip)
{
    Template t;
    if (clip.isEmpty() || !editPage() || !readTemplate(clip, t))
        return false;
    QList<Object> objects;
    for (const Page *p : std::as_const(t).reportPages())
        objects += p->objects;
    if (objects.isEmpty())
        return false;
    record();
    QStringList names;
    for (Object o : objects) {
        if (m_report.uniqueName(o.name) != o.name) {
            QString base = o.name;
            while (!base.isEmpty() && base.back().isDigit())
                base.chop(1);
            o.name = m_report.uniqueName(base.isEmpty() ? QStringLiteral("Object") : base);
        }
        setAttribute(o.extra, kGroupKey, QString());
        // Appended before the next name is tested, so two pasted objects of the same name get
        // different ones.
        editPage()->objects.append(o);
        names << o.name;
    }
    m_selection = names;
    changed();
    return true;
}

// Fills clip before deleting; with nothing selected, clip is left as it was.
bool DesignerDocument::cut(QByteArray *clip)
{
    const QByteArray bytes = copySelection();
    if (bytes.isEmpty())
        return false;
    if (clip)
        *clip = bytes;
    return deleteSelection();
}

bool DesignerDocument::find(const QString &text, Qt::CaseSensitivity cs)
{
    m_findText = text;
    m_findCase = cs;
    m_findPage = m_page;
    m_findObject = -1;
    // The search begins after the first selected object; without a selection, -1 makes findNext()
    // begin at the first object of the page.
    if (!m_selection.isEmpty()) {
        if (const Page *p = page())
            for (int i = 0; i < p->objects.size(); ++i)
                if (p->objects[i].name == m_selection.first())
                    m_findObject = i;
    }
    return findNext();
}

bool DesignerDocument::findNext()
{
    if (m_findText.isEmpty())
        return false;
    const auto pages = std::as_const(m_report).reportPages();
    const int n = int(pages.size());
    if (n == 0)
        return false;
    // Pages or objects may have gone since the last hit. The page is clamped, and an object index
    // past the end just leads on to the next page.
    int pageIndex = std::clamp(m_findPage, 0, n - 1);
    int obj = m_findObject + 1;
    // Runs n + 1 times, so the starting page is seen twice: first from the start position on, at
    // last from its beginning. With two pages and a start on page 1 at object 3, it searches page
    // 1 from 3, page 0, then all of page 1, so a sole match is found again.
    for (int visited = 0; visited <= n; ++visited) {
        const Page *p = pages[pageIndex];
        for (; obj < p->objects.size(); ++obj) {
            const Object &o = p->objects[obj];
            if (editable(o) && o.text.contains(m_findText, m_findCase)) {
                m_findPage = pageIndex;
                m_findObject = obj;
                // The page must be turned before selecting, since turning it clears the selection
                // and select() looks names up on the current page.
                setCurrentPage(pageIndex);
                select({o.name});
                return true;
            }
        }
        pageIndex = (pageIndex + 1) % n;
        obj = 0;
    }
    return false;
}

int DesignerDocument::replaceAll(const QString &text, const QString &by, Qt::CaseSensitivity cs)
{
    if (text.isEmpty())
        return 0;
    // Counted before anything is altered, so a search without a match adds no undo step. Replacing
    // covers all report pages and is undone as one.
    int count = 0;
    for (const Page *p : std::as_const(m_report).reportPages())
        for (const Object &o : p->objects)
            if (editable(o))
                count += int(o.text.count(text, cs));
    if (count == 0)
        return 0;
    record();
    for (Page *p : m_report.reportPages())
        for (Object &o : p->objects)
            if (editable(o))
                o.text.replace(text, by, cs);
    changed();
    return count;
}

} // namespace Report
