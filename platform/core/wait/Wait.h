#pragma once
// The one way the program waits for the instrument, the acquisition and the scheduler:
// a nested QEventLoop woken by the events it waits for and by a short timer, so there is
// no busy loop and the interface stays responsive. The stop flag and the one-second
// watchdog are honoured.

#include <functional>

class QObject;

enum class WaitResult { Done, Stopped, Watchdog, TimedOut };

struct WaitOptions
{
    const bool *stop = nullptr;      // the program's stop flag: Stopped as soon as it is set
    int watchdogTicks = 0;           // > 0: Watchdog after that many whole seconds without done()
    int *watchdogCounter = nullptr;  // optional external counter: the wait adds one per second and
                                     // ends when it reaches watchdogTicks; the caller resets it on progress
    int timeoutMs = 0;               // > 0: TimedOut after that many milliseconds
    int pollMs = 10;                 // wake timer of the loop
};

// Runs the event loop until done() is true or one of the options ends the wait.
WaitResult waitUntil(const std::function<bool()> &done, const WaitOptions &options = {});
// Waits a fixed time while keeping the interface responsive: Done when the time has
// passed, Stopped as soon as the flag is set.
WaitResult waitFor(int milliseconds, const bool *stop = nullptr);
// How many of these waits are running now (nested ones included). While one runs, whatever
// it waits for may still use the windows, so the program must not be closed under it.
int activeWaits();

// Refuses re-entry: the second guard on the same flag is not acquired.
class BusyGuard
{
public:
    explicit BusyGuard(bool &busy) : m_busy(busy), m_acquired(!busy) { if (m_acquired) m_busy = true; }
    ~BusyGuard() { if (m_acquired) m_busy = false; }
    BusyGuard(const BusyGuard &) = delete;
    BusyGuard &operator=(const BusyGuard &) = delete;
    bool acquired() const { return m_acquired; }
    explicit operator bool() const { return m_acquired; }
private:
    bool &m_busy;
    bool m_acquired;
};
