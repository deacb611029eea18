#pragma once
// The editors of the schedule grid: period list, speed limits as whole numbers, time editors,
// weekday list or day of month 1..30 after the period; no editor elsewhere.

#include <QStyledItemDelegate>

class ScheduleDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
};
