#pragma once
// Stepping through a route tree the way the "&Rota" commands do: to the next or previous point,
// and to the first point of the next machine or the last point of the previous one.
//
// A machine is a run of points that follow one another in tree order below one parent. The
// points at the top level of the tree (paths without a backslash) have no parent folder: a run
// of them is a machine of its own, also when it follows the last point of a folder. Every function takes the focused node and returns the node to focus:
// the focused node itself when there is nowhere to go, an invalid index only when the focus
// is invalid.

#include "routes/core/RouteTree.h"

namespace RouteNavigation {

// "Próxima Config.": the first point after the focus; on the last point the focus stays.
QModelIndex nextPoint(const RouteTreeModel &model, const QModelIndex &focus);
// "Config. Anterior": the nearest point before the focus; on the first point the focus stays.
QModelIndex previousPoint(const RouteTreeModel &model, const QModelIndex &focus);
// "Próxima Máquina": the first point of the machine after the focused one (for a folder: the
// first point after everything below it); after the last machine the first point of the tree.
QModelIndex nextMachine(const RouteTreeModel &model, const QModelIndex &focus);
// "Máquina Anterior": the last point of the machine before the focused one (for a folder: the
// nearest point before it); on the first machine of the tree the last point of that machine.
QModelIndex previousMachine(const RouteTreeModel &model, const QModelIndex &focus);

// The first and last point of the machine of a point (invalid for a folder).
QModelIndex machineStart(const RouteTreeModel &model, const QModelIndex &point);
QModelIndex machineEnd(const RouteTreeModel &model, const QModelIndex &point);

} // namespace RouteNavigation
