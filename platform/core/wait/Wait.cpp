/*
 * Holds the caller in a nested QEventLoop until a condition, the stop flag, the watchdog or the
 * deadline ends the wait. waitUntil() asks verdict() before setting anything up, again from the
 * timers while the loop runs, and once more just before exec(); the timers end the loop through
 * finish(). waitFor() is the same wait without a condition, with the timeout as its success.
 */
#include "platform/core/wait/Wait.h"

#include <QEventLoop>
#include <QTimer>

#include <optional>

namespace {
int g_activeWaits = 0;   // GUI thread only, like the waits themselves
}

int activeWaits()
{
    return g_activeWaits;
}

WaitResult waitUntil(const std::function<bool()> &done, const WaitOptions &options)
{
    int ownCounter = 0;
    int *counter = options.watchdogCounter ? options.watchdogCounter : &ownCounter;

    // The order ranks outcomes that coincide: a condition that holds is reported as Done even when
    // the stop flag is set.
    auto verdict = [&]() -> std::optional<WaitResult> {
        if (done && done())
            return WaitResult::Done;
        if (options.stop && *options.stop)
            return WaitResult::Stopped;
        if (options.watchdogTicks > 0 && *counter >= options.watchdogTicks)
            return WaitResult::Watchdog;
        return std::nullopt;
    };
    if (auto v = verdict())
        return *v;

    QEventLoop loop;
    WaitResult result = WaitResult::TimedOut;
    bool finished = false;
    auto finish = [&](WaitResult r) {
        // The first result stands: the deadline handler calls check() and then finish(TimedOut),
        // which must not replace a Done.
        if (finished)
            return;
        finished = true;
        result = r;
        loop.quit();
    };
    auto check = [&] {
        if (auto v = verdict())
            finish(*v);
    };

    QTimer wake;
    wake.setInterval(options.pollMs > 0 ? options.pollMs : 10);
    QObject::connect(&wake, &QTimer::timeout, &loop, check);
    wake.start();

    // The watchdog counts whole seconds without done().
    QTimer watchdog;
    if (options.watchdogTicks > 0) {
        watchdog.setInterval(1000);
        QObject::connect(&watchdog, &QTimer::timeout, &loop, [&] {
            // A caller's counter goes on from its present value: at 3 with watchdogTicks 5, two
            // seconds remain.
            ++*counter;
            check();
        });
        watchdog.start();
    }

    QTimer deadline;
    if (options.timeoutMs > 0) {
        deadline.setSingleShot(true);
        deadline.setTimerType(Qt::PreciseTimer);
        QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
            check();   // done, stop or watchdog at the same moment win
            finish(WaitResult::TimedOut);
        });
        deadline.start(options.timeoutMs);
    }

    // Quitting from the handlers above happens inside exec(); a check before exec()
    // catches what changed while the timers were set up.
    if (auto v = verdict())
        return *v;
    ++g_activeWaits;
    loop.exec();
    --g_activeWaits;
    return result;
}

WaitResult waitFor(int milliseconds, const bool *stop)
{
    if (milliseconds <= 0)
        return (stop && *stop) ? WaitResult::Stopped : WaitResult::Done;
    WaitOptions options;
    options.stop = stop;
    options.timeoutMs = milliseconds;
    const WaitResult r = waitUntil({}, options);
    return r == WaitResult::TimedOut ? WaitResult::Done : r;
}
