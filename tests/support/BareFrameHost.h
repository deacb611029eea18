#pragma once
// A signal frame's host with nothing behind it, for window tests and benchmarks that build a
// frame on its own: the preferences, channel and main-window state are plain members the test
// sets, there is no logo and no printer. Tests that watch a call derive from it and override
// that call.

#include "signal/ui/FrameHost.h"

#include <QImage>

class BareFrameHost : public FrameHost
{
public:
    FramePreferences prefs;
    FrameChannel ch;
    FrameMainState state;

    FramePreferences preferences() const override { return prefs; }
    FrameChannel channel() const override { return ch; }
    FrameMainState mainState() const override { return state; }
    QImage logo() const override { return QImage(); }
    bool choosePrinter(QPrinter &) override { return false; }
};
