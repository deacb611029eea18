// The frame buttons that show the main window's information panels: while the pointer is over
// the button with Shift held the panel is shown, and the pointer leaving the button hides it.
// The mode button shows its panel only in mode A.

#include "signal/ui/TFrameSinal.h"
#include "signal/ui/FrameSetupStrip.h"

#include "ui_TFrameSinal.h"

#include <QApplication>
#include <QEvent>
#include <QInputEvent>
#include <QToolButton>
#include <functional>

namespace {

class InfoPanelHook : public QObject
{
public:
    InfoPanelHook(QWidget *button, std::function<void(bool)> show, std::function<bool()> allowed)
        : QObject(button), m_show(std::move(show)), m_allowed(std::move(allowed))
    {
        // Hover moves carry the modifiers, so Shift pressed over the button counts too.
        button->setAttribute(Qt::WA_Hover, true);
        button->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Enter:
        case QEvent::HoverEnter:
        case QEvent::HoverMove: {
            const auto *input = dynamic_cast<const QInputEvent *>(event);
            const Qt::KeyboardModifiers mods = input ? input->modifiers() | QApplication::keyboardModifiers()
                                                     : QApplication::keyboardModifiers();
            if ((mods & Qt::ShiftModifier) && !m_shown && m_allowed()) {
                m_shown = true;
                m_show(true);
            }
            break;
        }
        case QEvent::Leave:
        case QEvent::HoverLeave:
            if (m_shown) {
                m_shown = false;
                m_show(false);
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    std::function<void(bool)> m_show;
    std::function<bool()> m_allowed;
    bool m_shown = false;
};

} // namespace

void TFrameSinal::hookInfoPanels()
{
    const auto hook = [this](QWidget *button, InfoPanelId which, std::function<bool()> allowed) {
        new InfoPanelHook(button, [this, which](bool show) { m_host->showInfoPanel(which, show); }, std::move(allowed));
    };
    hook(ui->BtnHarmonica, InfoPanelId::Prima, [] { return true; });
    hook(ui->BtnNorma, InfoPanelId::Secunda, [this] { return m_setupStrip->modeIndex() == TabSetup::Acceleration; });
    hook(ui->BtnIntegral, InfoPanelId::Tercia, [] { return true; });
}
