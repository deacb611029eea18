#include "common/ui/WinColor.h"

#include <QGuiApplication>
#include <QPalette>

namespace WinColor {

namespace {

constexpr quint32 kSystemFlag = 0xFF000000u;

// The palette role that stands for a system colour index.
QPalette::ColorRole roleOf(int index, QPalette::ColorGroup *group)
{
    *group = QPalette::Active;
    switch (index) {
    case 5:   // window background
        return QPalette::Base;
    case 6:   // window frame
    case 21:  // 3-D dark shadow
        return QPalette::Shadow;
    case 7:   // menu text
    case 8:   // window text
    case 9:   // caption text
        return QPalette::WindowText;
    case 13:  // highlight
        return QPalette::Highlight;
    case 14:  // highlighted text
        return QPalette::HighlightedText;
    case 16:  // button shadow
        return QPalette::Dark;
    case 17:  // grey text
    case 19:  // inactive caption text
        *group = QPalette::Disabled;
        return QPalette::WindowText;
    case 18:  // button text
        return QPalette::ButtonText;
    case 20:  // button highlight
    case 22:  // 3-D light
        return QPalette::Light;
    case 23:  // tool-tip text
        return QPalette::ToolTipText;
    case 24:  // tool-tip background
        return QPalette::ToolTipBase;
    case 26:  // hot-track (links)
        return QPalette::Link;
    default:  // button face, menu, borders, workspace, captions and the rest
        return QPalette::Button;
    }
}

} // namespace

QColor toColor(quint32 number)
{
    if ((number & kSystemFlag) == kSystemFlag) {
        QPalette::ColorGroup group;
        const QPalette::ColorRole role = roleOf(int(number & 0xFFu), &group);
        const QPalette palette = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
                                     ? QGuiApplication::palette() : QPalette();
        return palette.color(group, role);
    }
    return QColor(int(number & 0xFFu), int((number >> 8) & 0xFFu), int((number >> 16) & 0xFFu));
}

quint32 fromColor(const QColor &colour)
{
    const QColor c = colour.toRgb();
    return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16);
}

} // namespace WinColor
