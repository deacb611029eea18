#include "routes/core/RouteNavigation.h"

namespace RouteNavigation {

namespace {

// The first point at or after n in tree order; invalid when none.
QModelIndex pointFrom(const RouteTreeModel &model, QModelIndex n)
{
    while (n.isValid() && !model.isPoint(n))
        n = model.next(n);
    return n;
}

// The nearest point at or before n in tree order; invalid when none.
QModelIndex pointUpTo(const RouteTreeModel &model, QModelIndex n)
{
    while (n.isValid() && !model.isPoint(n))
        n = model.previous(n);
    return n;
}

// The node that follows everything below n in tree order; invalid after the last subtree.
QModelIndex afterSubtree(const RouteTreeModel &model, QModelIndex n)
{
    for (; n.isValid(); n = model.parent(n)) {
        const QModelIndex sibling = model.index(n.row() + 1, 0, model.parent(n));
        if (sibling.isValid())
            return sibling;
    }
    return QModelIndex();
}

QModelIndex orFocus(const QModelIndex &found, const QModelIndex &focus)
{
    return found.isValid() ? found : focus;
}

} // namespace

QModelIndex machineStart(const RouteTreeModel &model, const QModelIndex &point)
{
    if (!model.isPoint(point))
        return QModelIndex();
    QModelIndex n = point;
    for (QModelIndex p = model.previous(n); model.isPoint(p) && p.parent() == point.parent(); p = model.previous(p))
        n = p;
    return n;
}

QModelIndex machineEnd(const RouteTreeModel &model, const QModelIndex &point)
{
    if (!model.isPoint(point))
        return QModelIndex();
    QModelIndex n = point;
    for (QModelIndex p = model.next(n); model.isPoint(p) && p.parent() == point.parent(); p = model.next(p))
        n = p;
    return n;
}

QModelIndex nextPoint(const RouteTreeModel &model, const QModelIndex &focus)
{
    if (!focus.isValid())
        return QModelIndex();
    return orFocus(pointFrom(model, model.next(focus)), focus);
}

QModelIndex previousPoint(const RouteTreeModel &model, const QModelIndex &focus)
{
    if (!focus.isValid())
        return QModelIndex();
    return orFocus(pointUpTo(model, model.previous(focus)), focus);
}

QModelIndex nextMachine(const RouteTreeModel &model, const QModelIndex &focus)
{
    if (!focus.isValid())
        return QModelIndex();
    const QModelIndex after = model.isPoint(focus) ? model.next(machineEnd(model, focus)) : afterSubtree(model, focus);
    QModelIndex found = pointFrom(model, after);
    if (!found.isValid())   // after the last machine: round to the first one
        found = pointFrom(model, model.index(0, 0));
    return orFocus(found, focus);
}

QModelIndex previousMachine(const RouteTreeModel &model, const QModelIndex &focus)
{
    if (!focus.isValid())
        return QModelIndex();
    const QModelIndex before = model.previous(model.isPoint(focus) ? machineStart(model, focus) : focus);
    // The nearest point before the machine is the last point of the one before it (any point
    // between them would belong to one of the two).
    if (const QModelIndex found = pointUpTo(model, before); found.isValid())
        return found;
    // The first machine: its own last point.
    const QModelIndex first = model.isPoint(focus) ? focus : pointFrom(model, model.next(focus));
    return orFocus(machineEnd(model, first), focus);
}

} // namespace RouteNavigation
