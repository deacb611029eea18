/*
 * An event filter owned by the spin box checks for blank text when an edit ends and sets the
 * fallback value before the box handles that event.
 */
#include "shell/ui/SpinFill.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>

namespace {

class EmptyFill : public QObject
{
public:
    EmptyFill(QSpinBox *box, int value) : QObject(box), m_box(box), m_value(value)
    {
        box->installEventFilter(this);
        if (auto *edit = box->findChild<QLineEdit *>())
            edit->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        bool ends = event->type() == QEvent::FocusOut;
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            ends = key == Qt::Key_Return || key == Qt::Key_Enter;
        }
        // Before the box reads its text (which would bring the old value back).
        if (ends && m_box->cleanText().trimmed().isEmpty())
            m_box->setValue(m_value);
        // The event is passed on, so the box still does its own Enter or focus-out handling.
        return false;
    }

private:
    QSpinBox *m_box;
    // QSpinBox clamps this to its range when it is set.
    int m_value;
};

} // namespace

void fillWhenEmpty(QSpinBox *box, int value)
{
    if (box)
        new EmptyFill(box, value);
}
