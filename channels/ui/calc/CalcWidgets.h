#pragma once
// Small helpers the analysis-panel groups of a channel window share: grid cells, key hooks,
// radio groups and number edits.

#include <QObject>
#include <QString>
#include <QStyledItemDelegate>
#include <functional>
#include <initializer_list>

class QButtonGroup;
class QGroupBox;
class QKeyEvent;
class QLineEdit;
class QTableWidget;
class QTableWidgetItem;
class QWidget;
struct TRol;

namespace CalcWidgets {

constexpr int kMaxTeeth = 1000000;   // reducer gears and planetary ring (whole-number fields)
constexpr int kMaxByteTeeth = 255;   // sun and planet teeth, planet count (byte fields)

// Whole numbers in the teeth cells: up to max, or up to wideMax in row wideRow.
class TeethDelegate : public QStyledItemDelegate
{
public:
    TeethDelegate(int max, QObject *parent, int wideRow = -1, int wideMax = 0);
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const override;

private:
    int m_max;
    int m_wideRow;
    int m_wideMax;
};

// Key presses of a widget offered to a handler first; true from it swallows the key.
class KeyHook : public QObject
{
public:
    KeyHook(QWidget *w, std::function<bool(QKeyEvent *)> on);
    bool eventFilter(QObject *, QEvent *e) override;

private:
    std::function<bool(QKeyEvent *)> m_on;
};

// Delete in a grid calls back with the current row (while a cell is edited the keys go to its
// editor, not here).
void onDeleteKey(QTableWidget *grid, std::function<void(int)> onDelete);

// The cell at (row, col), made when missing, editable or not.
QTableWidgetItem *cell(QTableWidget *g, int row, int col, bool editable);

// A grid asks for its columns' width, but no more than kGridLeastWidth: a wider grid scrolls
// sideways instead of widening the analysis panel past what a small screen leaves it.
constexpr int kGridLeastWidth = 200;
void fitGridWidth(QTableWidget *g);

// A group box of radio buttons named name + "Item<i>" in the button group *group (named
// name + "Buttons"); its texts are the channel window's, set again after a language switch.
QGroupBox *radioGroup(const QString &name, const char *title, std::initializer_list<const char *> items,
                      QWidget *parent, QButtonGroup **group, bool column = false);

// Item checked in g without its click handling (-1: none).
void checkItem(QButtonGroup *g, int item);

QString rolText(const TRol &r);
double numberOf(const QLineEdit *e);

// "," and "." enter the decimal separator (decimal fields) or are refused (counts).
void decimalKeys(QLineEdit *e, bool allowDecimal);

} // namespace CalcWidgets
