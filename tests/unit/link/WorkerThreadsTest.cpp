// Hand-offs to the GUI thread, folder walks in workers, and the port-list fallback of the
// USB watcher.
#include "common/iface/InstrumentBlockHandOff.h"
#include "platform/core/wait/Wait.h"
#include "shell/core/link/UsbWatcher.h"
#include "shell/core/link/WorkerThreads.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace {
// Waits up to 5 seconds for the condition. The tests call it from the GUI thread, and the
// hand-offs it waits for run in that same thread, so the wait has to keep the event loop going.
bool settle(const std::function<bool()> &cond)
{
    WaitOptions o;
    o.timeoutMs = 5000;
    return waitUntil(cond, o) == WaitResult::Done;
}
} // namespace

TEST(WorkerThreads, GraphThreadHandsTheBlockToTheGuiThreadOnly)
{
    QObject frame;
    QThread *ranIn = nullptr;
    bool FimThreadGrafico = false;
    TThreadGrafico t(&frame, [&] {
        ranIn = QThread::currentThread();
        FimThreadGrafico = true;
    });
    t.start();
    ASSERT_TRUE(settle([&] { return FimThreadGrafico; }));
    EXPECT_EQ(ranIn, QCoreApplication::instance()->thread());
    EXPECT_TRUE(settle([&] { return t.isFinished(); }));

    // A frame closed before the hand-off arrives gets nothing.
    auto gone = std::make_unique<QObject>();
    bool ran = false;
    TThreadGrafico late(gone.get(), [&] { ran = true; });
    late.start();
    // wait() blocks without handling events, so the hand-off can't have run when the receiver is
    // destroyed; processEvents() then gives a left-over hand-off its chance to run and set the
    // flag.
    late.wait();
    gone.reset();
    QCoreApplication::processEvents();
    EXPECT_FALSE(ran);
}

TEST(WorkerThreads, FolderWalksRunInTheWorkerAndTheirEffectsInTheGuiThread)
{
    QObject gui;
    QThread *const main = QThread::currentThread();
    // Both start at true, the failing value, so a walk that didn't run can't pass.
    std::atomic<bool> walkOnMain{true};
    std::atomic<bool> menuEnabledDuringWalk{true};
    bool menuEnabled = true;
    QThread *afterIn = nullptr;
    QString walked;
    TThreadCopiaConfig copy(
        QStringLiteral("/data/a"),
        [&](const QString &path) {
            walkOnMain = QThread::currentThread() == main;
            menuEnabledDuringWalk = menuEnabled;
            walked = path;
        },
        &gui, [&] { menuEnabled = false; },
        [&] {
            afterIn = QThread::currentThread();
            menuEnabled = true;
        });
    // No start() call here: the constructor runs the disabling step at once and launches the
    // worker itself.
    EXPECT_FALSE(menuEnabled);   // disabled before the worker could run
    ASSERT_TRUE(settle([&] { return afterIn != nullptr; }));
    EXPECT_FALSE(walkOnMain);
    EXPECT_FALSE(menuEnabledDuringWalk);
    EXPECT_EQ(afterIn, main);
    EXPECT_TRUE(menuEnabled);
    EXPECT_EQ(walked, "/data/a");
}

TEST(WorkerThreads, RenameFixUpsRunOneAfterTheOther)
{
    QObject gui;
    std::atomic<int> running{0};
    std::atomic<int> overlap{0};
    std::atomic<bool> release{false};
    auto walk = [&](const QString &) {
        if (++running > 1)
            ++overlap;
        while (!release)
            QThread::msleep(1);
        --running;
    };
    auto first = std::make_unique<TThreadRenomeia>(QStringLiteral("/a"), walk, &gui, nullptr);
    // The walks spin until release is set, and the timer fires just when this thread handles
    // events. The second constructor must therefore keep handling them while it waits for the
    // first thread; a plain blocking wait would hang here.
    QTimer::singleShot(50, [&] { release = true; });
    TThreadRenomeia second(QStringLiteral("/b"), walk, &gui, nullptr, first.get());   // waits for the first
    EXPECT_TRUE(first->isFinished());
    second.wait();
    EXPECT_EQ(overlap, 0);
}

TEST(UsbWatcher, PortListChangesBecomeArrivalsAndRemovals)
{
    using Port = UsbWatcher::Port;
    const Port usb{"/dev/ttyUSB0", "FT232R USB UART", "FTDI", true};
    const Port board{"/dev/ttyS0", "", "", false};
    const Port usb2{"/dev/ttyUSB1", "", "", true};

    // The unchanged port is absent from the result and the removal comes before the arrival. An
    // empty description leaves the brackets out of the device type.
    const auto changes = UsbWatcher::diffPorts({board, usb}, {board, usb2});
    ASSERT_EQ(changes.size(), 2);
    EXPECT_FALSE(changes[0].arrived);
    EXPECT_EQ(changes[0].devType, "USB Serial Converter (FT232R USB UART)");
    EXPECT_EQ(changes[0].driverName, "FTDI");
    EXPECT_TRUE(changes[1].arrived);
    EXPECT_EQ(changes[1].devType, "USB Serial Converter");
    EXPECT_EQ(changes[1].friendlyName, "/dev/ttyUSB1");
    EXPECT_TRUE(UsbWatcher::diffPorts({board}, {board}).isEmpty());
    // A port not marked as USB is still reported, but without the converter text.
    const auto other = UsbWatcher::diffPorts({}, {board});
    ASSERT_EQ(other.size(), 1);
    EXPECT_FALSE(other[0].devType.contains("USB Serial Converter"));
}
