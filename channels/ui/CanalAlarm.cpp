// The channel window's part of the alarm evaluation of its tabs: the relay request handed to
// the main window, and the colours of the tab and of the window.

#include "channels/ui/TFrmCanal.h"

#include "common/ui/WinColor.h"
#include "signal/core/bands/BandEvaluation.h"
#include "signal/ui/TFrameSinal.h"
#include "ui_TFrmCanal.h"

#include <QApplication>
#include <QTabBar>

#include <algorithm>
#include <optional>

void TFrmCanal::requestRelay(TFrameSinal *)
{
    m_host->requestRelay();
}

void TFrmCanal::setAlarmColour(TFrameSinal *frame, const QColor &colour)
{
    // The tab shows its own state (an invalid colour gives the tab bar's normal text colour).
    const int index = ui->PageControlCanal->indexOf(frame);
    if (index >= 0) {
        ui->PageControlCanal->tabBar()->setTabTextColor(index, colour);
        // The tab sheet takes its own colour, set on the frame itself: its panels inherit that
        // and never the window's, so a tab without alarm keeps the button face while another
        // tab's alarm colours the window.
        QPalette pal = frame->palette();
        pal.setColor(QPalette::Window, colour.isValid() ? colour : QApplication::palette().color(QPalette::Window));
        frame->setPalette(pal);
        frame->setAutoFillBackground(true);
    }

    // The window shows the worst state of its tabs: a tab read later without alarm does not
    // hide another tab's alarm.
    std::uint8_t worst = 1;
    for (int t = 0; t < tabCount(); ++t)
        if (const TFrameSinal *f = this->frame(t))
            worst = std::max(worst, f->AlarmeFrame);
    const std::optional<std::uint32_t> c = Bands::frameColour(worst);
    QPalette pal = palette();
    if (c) {
        pal.setColor(QPalette::Window, WinColor::toColor(*c));
        setPalette(pal);
        setAutoFillBackground(true);
    } else {
        setPalette(QPalette());
        setAutoFillBackground(false);
    }
    setProperty("alarmeFrame", int(worst));
}
