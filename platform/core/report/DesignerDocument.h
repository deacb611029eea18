#pragma once
// The template being edited in a designer: the template, the page shown, the selected objects and
// the undo history. Every edit is one undo step (a drag is one step however many moves it takes);
// undoing all steps gives back the template as it was loaded, byte for byte once written.
// The clipboard form of a selection is template XML, read back by the template reader.

#include "platform/core/report/ObjectProperties.h"
#include "platform/core/report/ReportModel.h"

#include <QByteArray>
#include <QHash>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace Report {

class DesignerDocument
{
public:
    DesignerDocument();

    // Replaces the template; the history is cleared and the document is unmodified.
    void setReport(const Template &t, const QString &path = QString());
    const Template &report() const { return m_report; }
    const QString &path() const { return m_path; }
    bool modified() const { return m_revision != m_savedRevision; }

    // False with a translated reason; the document keeps its state then.
    bool load(const QString &path, QString *error = nullptr);
    [[nodiscard]] bool save(const QString &path, QString *error = nullptr);   // atomic; becomes the document's path

    // Report pages only (the data page is never shown).
    int pageCount() const;
    int currentPage() const { return m_page; }
    void setCurrentPage(int index);
    const Page *page() const;

    // Selection: object names on the current page, in selection order.
    const QStringList &selection() const { return m_selection; }
    void select(const QStringList &names);
    void selectAll();
    bool isSelected(const QString &name) const { return m_selection.contains(name); }
    // The topmost object at a point of the page (report units from the margin corner), or empty.
    QString objectAt(const QPointF &p) const;

    // Edits. Each returns false when it changed nothing (and then makes no undo step).
    bool moveSelection(double dx, double dy);
    // A drag (move or resize): begin records one undo step, each step moves by the total offset
    // since begin (or gives the resized object its new geometry).
    void beginDrag();
    void dragTo(double dx, double dy);
    void dragGeometry(const QString &name, const QRectF &geometry);   // a resize within the drag
    void endDrag();
    bool setGeometry(const QString &name, const QRectF &geometry);
    bool setText(const QString &name, const QString &text);   // texts only
    bool setObject(const Object &changed);                     // by name, any property
    // One property of one object from its text (ObjectProperties); false with a translated reason
    // for a bad value, false without one when the value was already so.
    bool setProperty(const QString &name, const QString &key, const QString &value, QString *error = nullptr);
    // One property of every selected object, one undo step (a name only for a single object).
    bool setSelectionProperty(const QString &key, const QString &value, QString *error = nullptr);
    // Applies an edit to every selected object as one undo step; objects for which the edit
    // returns false are left as they were (kept objects of unknown kinds, for a text edit).
    bool editSelection(const std::function<bool(Object &)> &edit);
    bool alignSelection(AlignMode mode);                       // first selected is the reference
    bool deleteSelection();
    QString addObject(Object object);                          // a unique name when taken; selects it
    QString addVariableText(const QString &variable, const QPointF &at);
    bool bringToFront();
    bool sendToBack();
    bool group();
    bool ungroup();
    void newReport();                                          // one empty A4 page and a data page
    void newPage();
    bool deletePage();                                         // never the last report page
    bool setVariables(const QList<Variable> &variables);
    // The named styles, one undo step. renamed maps old names to new ones: objects that name a
    // renamed style follow it, objects that name a style no longer there name none; neither
    // changes the objects' own values.
    bool setStyles(const QList<Style> &styles, const QHash<QString, QString> &renamed = {});
    // Copies the style's values into the selected objects (one undo step).
    bool applyStyle(const QString &styleName);
    // Inserts text at the end of the selected object's text (memo, rich text or bar code).
    bool insertIntoSelectedText(const QString &text);
    bool setReportAttributes(const Attributes &attributes);
    bool setPageSettings(const Page &settings);                // paper, orientation, margins of the current page

    QByteArray copySelection() const;
    bool paste(const QByteArray &clip);                        // pasted objects get free names; selected
    bool cut(QByteArray *clip);

    // Finding texts on every report page, from after the current find position.
    bool find(const QString &text, Qt::CaseSensitivity cs = Qt::CaseInsensitive);
    bool findNext();
    int replaceAll(const QString &text, const QString &by, Qt::CaseSensitivity cs = Qt::CaseInsensitive);

    bool canUndo() const { return !m_undo.empty(); }
    bool canRedo() const { return !m_redo.empty(); }
    void undo();
    void redo();

    // Bumped on every change of template, page or selection; views compare it to repaint.
    quint64 revision() const { return m_revision; }
    quint64 changeCount() const { return m_changes; }

    // Whether an object can be edited as text (kept objects of unknown kinds only move and go).
    static bool editable(const Object &o) { return o.kind == ObjectKind::Memo; }
    // Whether an object has an editor ("Edit", double click): every kind but lines and kept ones.
    static bool hasEditor(const Object &o)
    {
        return o.kind != ObjectKind::Other && o.kind != ObjectKind::Line;
    }

private:
    struct State { Template report; int page; QStringList selection; quint64 revision; };
    Page *editPage();
    void record();            // pushes the current state before an edit
    void changed();
    State state() const { return {m_report, m_page, m_selection, m_revision}; }
    void restore(const State &s);
    QStringList groupOf(const QString &name) const;
    bool nameFree(const QString &name) const;

    Template m_report;
    QString m_path;
    int m_page = 0;
    QStringList m_selection;
    std::vector<State> m_undo, m_redo;
    quint64 m_revision = 0, m_savedRevision = 0, m_nextRevision = 1, m_changes = 0;
    bool m_dragging = false;
    QList<QRectF> m_dragStart;
    QString m_findText;
    Qt::CaseSensitivity m_findCase = Qt::CaseInsensitive;
    int m_findPage = 0, m_findObject = -1;
};

} // namespace Report
