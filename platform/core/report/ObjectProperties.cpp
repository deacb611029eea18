/*
 * Lists and changes an object's properties as text, and lines up a selection of objects. Both
 * property functions are driven by the attribute table: an entry says whether it is shown for a
 * kind, how its value is written and how a new text is applied. A change is tried on a copy and
 * taken over only when it succeeds. Alignment works on the objects' numbers directly, without the
 * table.
 */
#include "platform/core/report/ObjectProperties.h"

#include <QCoreApplication>

namespace Report {

namespace {

// Returns false so that a caller can report and leave in one statement; the message is dropped
// when no error string was given.
bool fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

} // namespace

QList<Property> properties(const Object &o)
{
    QList<Property> rows;
    for (const ObjectAttribute &a : objectAttributes()) {
        if (!shownFor(a, o.kind))
            continue;
        QString value = a.text(o);
        // Some attributes are empty in the object but stand for a default; the inspector then
        // shows the name of that default.
        if (value.isEmpty() && a.emptyShownAs)
            value = QString::fromLatin1(a.emptyShownAs);
        rows.append({QString::fromLatin1(a.name), value, bool(a.flags & ObjectAttribute::ReadOnly)});
    }
    return rows;
}

bool setProperty(Object &o, const QString &key, const QString &value, QString *error)
{
    const ObjectAttribute *a = findAttribute(o.kind, key, ObjectAttribute::InInspector);
    // An unknown key, a row hidden for this kind, a read-only row and one without an edit function
    // get the same message.
    if (!a || !shownFor(*a, o.kind) || (a->flags & ObjectAttribute::ReadOnly) || !a->edit)
        return fail(error, QCoreApplication::translate("ReportProperties", "A propriedade \"%1\" não pode ser alterada neste objeto.").arg(key));

    // The edit works on a copy, so one that fails halfway leaves the object as it was.
    Object c = o;
    QString reason;
    if (!a->edit(c, o, value, &reason))
        return fail(error, reason.isEmpty()
                               ? QCoreApplication::translate("ReportProperties", "Valor inválido para \"%1\": %2").arg(key, value)
                               : reason);
    o = c;
    return true;
}

bool alignObjects(const QList<Object *> &objects, AlignMode mode)
{
    if (objects.size() < 2)
        return false;
    const Object &ref = *objects.first();
    bool moved = false;
    for (int i = 1; i < objects.size(); ++i) {
        Object &o = *objects[i];
        const Object before = o;
        switch (mode) {
        case AlignMode::Left: o.left = ref.left; break;
        // Centres are matched: with a reference at 10 of width 100 and an object of width 40, left
        // becomes 10 + (100 - 40) / 2 = 40.
        case AlignMode::HCenter: o.left = ref.left + (ref.width - o.width) / 2; break;
        case AlignMode::Right: o.left = ref.left + ref.width - o.width; break;
        case AlignMode::Top: o.top = ref.top; break;
        case AlignMode::VCenter: o.top = ref.top + (ref.height - o.height) / 2; break;
        case AlignMode::Bottom: o.top = ref.top + ref.height - o.height; break;
        case AlignMode::SameWidth: o.width = ref.width; break;
        case AlignMode::SameHeight: o.height = ref.height; break;
        }
        // Compares with the copy taken before the change, so an object already in place does not
        // count as moved.
        moved = moved || !(before == o);
    }
    return moved;
}

} // namespace Report
