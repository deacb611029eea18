/*
 * Helpers that build and adjust the small widgets of the calculator groups: grid cells and their
 * editors, key filters, radio groups and number fields. Keyboard handling runs through KeyHook, an
 * event filter that onDeleteKey and decimalKeys install with their own handler and that lives as
 * long as the widget it watches. The radio helpers work by button id: radioGroup numbers its
 * buttons from 0 in list order, and checkItem finds them again by that number.
 */
#include "channels/ui/calc/CalcWidgets.h"

#include "channels/core/bearings/Calculators.h"
#include "common/core/NumberFormat.h"
#include "platform/ui/window/TrText.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace CalcWidgets {

TeethDelegate::TeethDelegate(int max, QObject *parent, int wideRow, int wideMax)
    : QStyledItemDelegate(parent), m_max(max), m_wideRow(wideRow), m_wideMax(wideMax)
{
}

QWidget *TeethDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QStringLiteral("TeethEditor"));
    // With the default wideRow of -1 no row matches, so max limits the whole column. The validator
    // belongs to the editor and goes away with it.
    e->setValidator(new QIntValidator(0, index.row() == m_wideRow ? m_wideMax : m_max, e));
    return e;
}

KeyHook::KeyHook(QWidget *w, std::function<bool(QKeyEvent *)> on) : QObject(w), m_on(std::move(on))
{
    w->installEventFilter(this);
}

bool KeyHook::eventFilter(QObject *, QEvent *e)
{
    // The type test comes first, so the cast and the handler see key presses only; other events
    // pass on to the widget.
    return e->type() == QEvent::KeyPress && m_on(static_cast<QKeyEvent *>(e));
}

void onDeleteKey(QTableWidget *grid, std::function<void(int)> onDelete)
{
    new KeyHook(grid, [grid, onDelete = std::move(onDelete)](QKeyEvent *k) {
        if (k->key() != Qt::Key_Delete)
            return false;
        // currentRow() is -1 while the grid has no current cell, so the callback must be ready for
        // that value.
        onDelete(grid->currentRow());
        return true;
    });
}

QTableWidgetItem *cell(QTableWidget *g, int row, int col, bool editable)
{
    auto *item = g->item(row, col);
    if (!item) {
        item = new QTableWidgetItem;
        g->setItem(row, col, item);
    }
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (editable)
        f |= Qt::ItemIsEditable;
    // The flags are replaced as a whole, so a reused cell that was editable becomes read-only when
    // editable is false.
    item->setFlags(f);
    return item;
}

void fitGridWidth(QTableWidget *g)
{
    int w = 2 * g->frameWidth() + g->verticalScrollBar()->sizeHint().width();
    // The call goes through QAbstractItemView because QTableView declares its override of
    // sizeHintForColumn protected. Columns with little content count with the header's minimum
    // section size.
    for (int c = 0; c < g->columnCount(); ++c)
        w += std::max(static_cast<const QAbstractItemView *>(g)->sizeHintForColumn(c),
                      g->horizontalHeader()->minimumSectionSize());
    // Columns and margins adding up to 150 give a minimum of 150, while 340 is cut to 200.
    g->setMinimumWidth(std::min(w, kGridLeastWidth));
}

QGroupBox *radioGroup(const QString &name, const char *title, std::initializer_list<const char *> items,
                      QWidget *parent, QButtonGroup **group, bool column)
{
    auto *box = new QGroupBox(QString(), parent);
    box->setObjectName(name);
    QBoxLayout *lay = column ? static_cast<QBoxLayout *>(new QVBoxLayout(box)) : new QHBoxLayout(box);
    *group = new QButtonGroup(box);
    (*group)->setObjectName(name + QStringLiteral("Buttons"));
    TrText::set(box, "TFrmCanal", title);
    int i = 0;
    for (const char *item : items) {
        auto *r = new QRadioButton(QString(), box);
        r->setObjectName(name + QStringLiteral("Item%1").arg(i));
        (*group)->addButton(r, i++);
        lay->addWidget(r);
        TrText::set(r, "TFrmCanal", item);
    }
    return box;
}

void checkItem(QButtonGroup *g, int item)
{
    if (!g)
        return;
    const QSignalBlocker b(g);
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while the
    // buttons are cleared. With -1 no button is found afterwards and the group stays empty.
    g->setExclusive(false);
    for (QAbstractButton *x : g->buttons())
        x->setChecked(false);
    g->setExclusive(true);
    if (QAbstractButton *x = g->button(item))
        x->setChecked(true);
}

QString rolText(const TRol &r)
{
    return r.Marca.isEmpty() ? QString() : r.Marca.text() + QLatin1Char(' ') + r.Tipo.text();
}

double numberOf(const QLineEdit *e)
{
    // A missing field, an empty one or text that does not parse counts as 0.
    return e ? NumberFormat::parse(e->text()).value_or(0.0) : 0.0;
}

void decimalKeys(QLineEdit *e, bool allowDecimal)
{
    new KeyHook(e, [e, allowDecimal](QKeyEvent *k) {
        if (k->text() != QLatin1String(",") && k->text() != QLatin1String("."))
            return false;
        // The key typed is replaced by the separator of the number format, so a comma and a point
        // give the same text.
        if (allowDecimal)
            e->insert(QString(NumberFormat::decimalSeparator()));
        return true;
    });
}

} // namespace CalcWidgets
