#include "platform/core/wait/Wait.h"

#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A periodic timer that keeps counting while a wait runs: proof that the loop serves events.
struct Ticker
{
    QTimer timer;
    int ticks = 0;
    Ticker()
    {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] { ++ticks; });
        timer.start();
    }
};

} // namespace

TEST(Wait, EndsOnDoneStopWatchdogAndTimeout)
{
    struct Case
    {
        const char *name;
        int setDoneAfterMs;     // < 0: never
        int setStopAfterMs;     // < 0: never
        int watchdogTicks;
        int timeoutMs;
        WaitResult expected;
    };
    const Case cases[] = {
        {"done", 40, -1, 0, 0, WaitResult::Done},
        {"stop", -1, 40, 0, 0, WaitResult::Stopped},
        {"watchdog", -1, -1, 1, 0, WaitResult::Watchdog},
        {"timeout", -1, -1, 0, 60, WaitResult::TimedOut},
        {"done before the timeout", 20, -1, 0, 5000, WaitResult::Done},
        {"stop before the watchdog", -1, 20, 3, 0, WaitResult::Stopped},
    };
    for (const Case &c : cases) {
        bool done = false;
        bool stop = false;
        Ticker ticker;
        if (c.setDoneAfterMs >= 0)
            QTimer::singleShot(c.setDoneAfterMs, [&] { done = true; });
        if (c.setStopAfterMs >= 0)
            QTimer::singleShot(c.setStopAfterMs, [&] { stop = true; });
        WaitOptions options;
        options.stop = &stop;
        options.watchdogTicks = c.watchdogTicks;
        options.timeoutMs = c.timeoutMs;
        EXPECT_EQ(waitUntil([&] { return done; }, options), c.expected) << c.name;
        EXPECT_GT(ticker.ticks, 0) << c.name;
    }
}

TEST(Wait, AnAlreadyMetConditionReturnsAtOnce)
{
    bool stop = true;
    EXPECT_EQ(waitUntil([] { return true; }, {&stop, 1, nullptr, 10, 10}), WaitResult::Done);
    EXPECT_EQ(waitUntil([] { return false; }, {&stop, 0, nullptr, 0, 10}), WaitResult::Stopped);
    int counter = 2;
    EXPECT_EQ(waitUntil([] { return false; }, {nullptr, 2, &counter, 0, 10}), WaitResult::Watchdog);
}

TEST(Wait, ProgressResetsTheExternalWatchdogCounter)
{
    // Data keeps arriving every 300 ms for 1.8 s: a two-tick watchdog never fires, since
    // the counter is reset between any two of its one-second ticks.
    int counter = 0;
    int arrivals = 0;
    bool done = false;
    QTimer data;
    data.setInterval(300);
    QObject::connect(&data, &QTimer::timeout, [&] {
        counter = 0;
        if (++arrivals == 6)
            done = true;
    });
    data.start();
    WaitOptions options;
    options.watchdogTicks = 2;
    options.watchdogCounter = &counter;
    EXPECT_EQ(waitUntil([&] { return done; }, options), WaitResult::Done);

    // Without progress the same counter ends the wait, and shows the ticks counted.
    data.stop();
    counter = 0;
    EXPECT_EQ(waitUntil([] { return false; }, options), WaitResult::Watchdog);
    EXPECT_EQ(counter, 2);
}

TEST(Wait, FixedWaitsAndNestedWaits)
{
    Ticker ticker;
    EXPECT_EQ(waitFor(30), WaitResult::Done);
    EXPECT_GT(ticker.ticks, 0);

    bool stop = false;
    QTimer::singleShot(20, [&] { stop = true; });
    EXPECT_EQ(waitFor(60000, &stop), WaitResult::Stopped);
    EXPECT_EQ(waitFor(0, &stop), WaitResult::Stopped);

    // A wait started from inside another one (a timer handler) ends first; the outer one goes on.
    bool outerDone = false;
    WaitResult inner = WaitResult::TimedOut;
    QTimer::singleShot(10, [&] {
        inner = waitFor(30);
        outerDone = true;
    });
    EXPECT_EQ(waitUntil([&] { return outerDone; }, {nullptr, 0, nullptr, 10000, 10}), WaitResult::Done);
    EXPECT_EQ(inner, WaitResult::Done);
}

TEST(Wait, BusyGuardRefusesReentry)
{
    bool busy = false;
    int runs = 0;
    std::function<void(int)> acquire = [&](int depth) {
        BusyGuard guard(busy);
        if (!guard)
            return;
        ++runs;
        if (depth < 3)
            acquire(depth + 1);   // a hot key or a timer arriving during the work
    };
    acquire(0);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(busy);

    {
        BusyGuard first(busy);
        EXPECT_TRUE(first.acquired());
        BusyGuard second(busy);
        EXPECT_FALSE(second.acquired());
    }
    EXPECT_FALSE(busy);   // the refused guard did not release the flag early, the first one did at the end

    bool reentered = false;
    {
        BusyGuard outer(busy);
        QTimer::singleShot(0, [&] { BusyGuard g(busy); reentered = g.acquired(); });
        waitFor(20);
    }
    EXPECT_FALSE(reentered);
}
