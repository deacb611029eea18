/*
 * Gives each column of the schedule grid its editor and carries values between editor and model as
 * text. The view calls createEditor, then setEditorData, and setModelData on commit; the last two
 * go by the editor's widget type, not by the column.
 */
#include "routes/ui/ScheduleDelegate.h"

#include "routes/core/scheduler/ScheduleTable.h"
#include "routes/core/scheduler/ScheduleTime.h"

#include <QComboBox>
#include <QSpinBox>
#include <QTimeEdit>

using Schedule::Period;

namespace {

// The period is read from the same row, because the date column depends on it.
Period periodOf(const QModelIndex &index)
{
    return Schedule::periodKind(index.sibling(index.row(), ScheduleModel::ColPeriodo).data(Qt::EditRole).toString());
}

} // namespace

QWidget *ScheduleDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const
{
    switch (index.column()) {
    case ScheduleModel::ColPeriodo: {
        auto *box = new QComboBox(parent);
        // The label is shown to the user, while the item data holds the text that setModelData
        // writes.
        for (Period p : {Period::Intervalo, Period::TodoDia, Period::TodaSemana, Period::TodoMes})
            box->addItem(Schedule::periodDisplay(p), Schedule::periodText(p));
        return box;
    }
    case ScheduleModel::ColRpmMin:
    case ScheduleModel::ColRpmMax: {
        auto *spin = new QSpinBox(parent);
        spin->setRange(0, 999999);
        return spin;
    }
    case ScheduleModel::ColAdiar:
    case ScheduleModel::ColHora: {
        auto *edit = new QTimeEdit(parent);
        edit->setDisplayFormat(QStringLiteral("HH:mm:ss"));
        return edit;
    }
    case ScheduleModel::ColData:
        // Weekly rows pick a weekday, monthly rows a day number. The other periods have no date to
        // edit and fall through to no editor.
        if (periodOf(index) == Period::TodaSemana) {
            auto *box = new QComboBox(parent);
            for (int d : {2, 3, 4, 5, 6, 7, 1})   // Monday first
                box->addItem(Schedule::weekdayDisplay(d), Schedule::weekdayText(d));
            return box;
        }
        if (periodOf(index) == Period::TodoMes) {
            auto *spin = new QSpinBox(parent);
            spin->setRange(1, 30);
            return spin;
        }
        return nullptr;
    default: return nullptr;
    }
}

void ScheduleDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const QString text = index.data(Qt::EditRole).toString();
    if (auto *box = qobject_cast<QComboBox *>(editor)) {
        const int i = box->findText(text);
        box->setCurrentIndex(std::max(i, 0));
    } else if (auto *spin = qobject_cast<QSpinBox *>(editor)) {
        spin->setValue(text.toInt());
    } else if (auto *edit = qobject_cast<QTimeEdit *>(editor)) {
        // A text that cannot be parsed starts at 00:00:00. The remainder keeps the seconds within
        // one day: 90000 would show as 01:00:00.
        edit->setTime(QTime(0, 0).addSecs(Schedule::parseHms(text).value_or(0) % 86400));
    }
}

// A list writes its item data, not the visible label; numbers and times are written as text, a
// time as "HH:mm:ss".
void ScheduleDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (auto *box = qobject_cast<QComboBox *>(editor))
        model->setData(index, box->currentData(), Qt::EditRole);
    else if (auto *spin = qobject_cast<QSpinBox *>(editor))
        model->setData(index, QString::number(spin->value()), Qt::EditRole);
    else if (auto *edit = qobject_cast<QTimeEdit *>(editor))
        model->setData(index, edit->time().toString(QStringLiteral("HH:mm:ss")), Qt::EditRole);
}
