#pragma once
// The small images of route trees and the route log: 19 read without alarm levels, 20
// satisfactory, 21 attention, 22 unacceptable, 28 machine in the report list.

#include <QIcon>
#include <QIdentityProxyModel>

namespace RouteImages {
QIcon icon(int index);   // a null icon for -1 and unknown indexes
}

// Shows a route tree model with its image indexes as icons.
class RouteTreeIconModel : public QIdentityProxyModel
{
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};
