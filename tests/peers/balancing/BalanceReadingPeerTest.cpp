// The balancing read against the collector emulator (TCP on 127.0.0.1 and a socat pty): the
// two-plane block "O1" with its vectors and the order of the commands, a whole balancing run
// on a linear rotor model through the balancing window, the stop during a block, a differing
// echo, a silent collector (during a block and during the set-up), a shaft at standstill, the
// automatic gain on an over- and an under-range signal, the speed gate, plane-by-plane reads of
// hardware code 7, and the checks before anything is sent.
#include "balancing/core/BalanceComputation.h"
#include "balancing/core/BalanceReading.h"
#include "balancing/core/ISO1940.h"
#include "balancing/ui/TfrmBalance.h"
#include "common/core/NumberFormat.h"
#include "platform/core/prompt/Prompter.h"
#include "shell/core/acquisition/AcquisitionBalanceHost.h"
#include "tests/peers/acquisition/AcquisitionSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QTimer>
#include <cmath>
#include <complex>
#include <gtest/gtest.h>

namespace {

using Complex = std::complex<double>;

struct View : BalanceReadingView
{
    QStringList statuses;
    QList<QPair<int, int>> indices;
    int means = 0;
    int ended = 0;
    QString adquire;
    void status(const QString &t) override { statuses << t; }
    void acquisitionIndices(int f, int p) override { indices << qMakePair(f, p); }
    void showMeans() override { ++means; }
    void readingEnded() override { ++ended; }
    void adquireText(const QString &t) override { adquire = t; }
};

struct Rig
{
    explicit Rig(QStringList args, bool serial = false)
        : pty(dir, QStringLiteral("bal")),
          emu(serial ? (args << "--serial" << pty.b()) : (args << "--tcp" << "0"))
    {
        control.setTimeScale(0.1);
        reading.setTimeScale(0.1);
        reading.setGatePollMs(20);
        if (!emu.ready)
            return;
        if (serial)
            link.useSerial({pty.a()});
        else
            link.useNetwork(emu.port);
    }
    QStringList rx() const
    {
        QStringList out;
        for (const QString &c : receivedCommands(emu))
            if (c != QLatin1String("ATT") && c != QLatin1String("R"))
                out << c;
        return out;
    }
    QTemporaryDir dir;
    PtyPair pty;
    Emulator emu;
    TestLink link{0.1};
    TestMain main;
    AcquisitionControl control{&main, &link.c};
    AcquisitionBalanceHost host{control, link.c, main};
    View view;
    BalanceReading reading{host, view};
};

BalanceReadingSetup setup(bool twoPlanes = true, BalanceTab tab = BalanceTab::SemMassa)
{
    BalanceReadingSetup s;
    s.doisPlanos = twoPlanes;
    s.acel = false;          // the channel's own unit: vectors without integration
    s.ganhoAuto = false;
    s.gainIndex = {2, 2};    // x4
    s.medias = 5;
    s.tab = tab;
    return s;
}

// Reading of an emulator vector (peak counts at gain 1, phase after the mark): the RMS of the
// scaled signal, counts x gain / (sensitivity x gain / 2).
double expectedAmp(double counts, double sens = 100.0) { return std::sqrt(2.0) * counts / sens; }

double angleDiff(double a, double b)
{
    double d = std::fmod(a - b, 360.0);
    if (d > 180.0)
        d -= 360.0;
    if (d < -180.0)
        d += 360.0;
    return d;
}

template<class T>
T *field(QWidget &w, const char *name)
{
    T *c = w.findChild<T *>(QLatin1String(name));
    if (!c)
        ADD_FAILURE() << "no control " << name;
    return c;
}

// The user's decimals and separator for one test.
struct DecimalsScope
{
    explicit DecimalsScope(int n) : decimals(NumberFormat::decimals()), separator(NumberFormat::decimalSeparator())
    {
        NumberFormat::setDecimals(n);
        NumberFormat::setDecimalSeparator(QLatin1Char(','));
    }
    ~DecimalsScope()
    {
        NumberFormat::setDecimals(decimals);
        NumberFormat::setDecimalSeparator(separator);
    }
    int decimals;
    QChar separator;
};

struct PrompterScope
{
    explicit PrompterScope(Prompter &p) { Prompter::setInstance(&p); }
    ~PrompterScope() { Prompter::setInstance(nullptr); }
};

const QStringList kMachine{"--code", "12", "--time-scale", "0.02", "--rpm", "1800", "--orders", "2:20", "--noise", "2"};

} // namespace

// Five averages of a two-plane block: the emulator's vectors come back as the means, the
// reference speed is set, and the collector heard the commands in order.
TEST(BalanceReadingPeer, TwoPlaneReadingOverTcp)
{
    Rig rig(QStringList(kMachine) << "--vector1" << "300@30" << "--vector2" << "200@250");
    ASSERT_TRUE(rig.emu.ready);
    EXPECT_EQ(rig.reading.run(setup()), BalanceReading::Outcome::Done);
    EXPECT_TRUE(rig.main.messages.isEmpty()) << rig.main.messages.join('|').toStdString();
    EXPECT_NEAR(rig.reading.VetorBalance[0].Media.Amp, expectedAmp(300), 0.01 * expectedAmp(300));
    EXPECT_NEAR(angleDiff(rig.reading.VetorBalance[0].Media.Fase, 30), 0, 1.0);
    EXPECT_NEAR(rig.reading.VetorBalance[1].Media.Amp, expectedAmp(200), 0.01 * expectedAmp(200));
    EXPECT_NEAR(angleDiff(rig.reading.VetorBalance[1].Media.Fase, 250), 0, 1.0);
    EXPECT_NEAR(rig.reading.RPMReferencia, 1800.0f, 1.0f);
    EXPECT_EQ(rig.reading.mediasValidas, (std::array<int, 2>{5, 5}));
    // 1800 RPM: frequency index 6, 30 Hz: line index 1.
    EXPECT_EQ(rig.view.indices, (QList<QPair<int, int>>{{6, 1}}));
    QStringList expected{"CPM", "I11", "I21", "G12", "NIVEL04", "G22", "NIVEL14"};
    for (int a = 0; a < 5; ++a)
        expected << "CPM" << "O16112";
    EXPECT_EQ(rig.rx(), expected);
    EXPECT_EQ(rig.view.ended, 1);
    EXPECT_TRUE(rig.link.model.s.Stop);
    EXPECT_TRUE(rig.view.adquire.contains(QStringLiteral("Ciclos")));
}

// A whole run on a linear rotor, driven through the balancing window: the readings without
// mass, with the trial mass in plane 1 and in plane 2 come from the model through the control
// line into the window's fields, and the corrections of "Calcular" (BtnCalcBal) cancel the
// model's unbalance. The fields without mass carry the model's vectors.
TEST(BalanceReadingPeer, WholeRunCancelsModelledUnbalance)
{
    Rig rig(QStringList(kMachine) << "--vector1" << "1@0" << "--vector2" << "1@0");
    ASSERT_TRUE(rig.emu.ready);
    // reading (in the channel's unit) = H x unbalance (g at an angle)
    const Complex H[2][2] = {{std::polar(0.08, 0.4), std::polar(0.03, 1.9)},
                             {std::polar(0.025, -0.7), std::polar(0.07, 2.6)}};
    const Complex U0[2] = {std::polar(18.0, 1.1), std::polar(11.0, 4.0)};
    const double sens = 100.0;
    const auto reading = [&](int p, Complex u1, Complex u2) { return H[p][0] * u1 + H[p][1] * u2; };
    const auto apply = [&](Complex u1, Complex u2) {
        for (int p = 0; p < 2; ++p) {
            const Complex v = reading(p, u1, u2);
            const double counts = std::abs(v) * sens / std::sqrt(2.0);
            const double phase = std::arg(v) * 180.0 / M_PI;
            ASSERT_TRUE(rig.emu.control("vector " + QByteArray::number(p + 1) + " " + QByteArray::number(counts, 'f', 4)
                                        + " " + QByteArray::number(phase, 'f', 4)));
        }
    };
    const TrialMass t1{10.0f, 0.0f, 100.0f}, t2{8.0f, 90.0f, 100.0f};
    const Complex T1 = std::polar(double(t1.massa), double(t1.angulo) * M_PI / 180.0);
    const Complex T2 = std::polar(double(t2.massa), double(t2.angulo) * M_PI / 180.0);

    // The window as the user sets it: the reading's set-up, the rotor and the trial masses.
    const DecimalsScope decimals(3);
    ScriptedPrompter prompter;
    const PrompterScope prompterScope(prompter);
    TfrmBalance w;
    w.attach(&rig.host, nullptr);
    w.reading()->setTimeScale(0.1);
    w.reading()->setGatePollMs(20);
    ASSERT_TRUE(field<QAbstractButton>(w, "ButtonDoisPlanos")->isChecked());
    field<QCheckBox>(w, "CheckBoxAcel")->setChecked(false);
    field<QCheckBox>(w, "CheckBoxGanhoAuto")->setChecked(false);
    field<QCheckBox>(w, "CheckBoxAuto")->setChecked(true);
    for (const char *g : {"ComboBoxGanho1", "ComboBoxGanho2"})
        field<QComboBox>(w, g)->setCurrentIndex(2);   // x4
    field<QComboBox>(w, "cmbxMedia")->setCurrentText(QStringLiteral("5"));
    const std::pair<const char *, const char *> typed[] = {
        {"IOSensi1", "100"},      {"IOSensi2", "100"},      {"NumIOPesoRotor", "100"}, {"NumIORPMTrabalho", "1800"},
        {"NumIOPesoM1", "10"},    {"NumIOAnguloM1", "0"},   {"NumIORaioM1", "100"},    {"NumIODiv1", "8"},
        {"NumIOPesoM2", "8"},     {"NumIOAnguloM2", "90"},  {"NumIORaioM2", "100"},    {"NumIODiv2", "8"}};
    for (const auto &[name, text] : typed)
        field<QLineEdit>(w, name)->setText(QString::fromLatin1(text));
    field<QComboBox>(w, "ComboBoxISO")->setCurrentText(QStringLiteral("2,5"));

    BalanceReadings in;
    in.prova = {t1, t2};
    const auto read = [&](const char *tab, std::array<TVetor, 2> &out) {
        field<QTabWidget>(w, "PageCalibra")->setCurrentWidget(field<QWidget>(w, tab));
        auto *button = field<QToolButton>(w, "BtnLerBalance");
        ASSERT_TRUE(button->isEnabled());
        button->click();
        out = {w.reading()->VetorBalance[0].Media, w.reading()->VetorBalance[1].Media};
        EXPECT_EQ(w.reading()->mediasValidas, (std::array<int, 2>{5, 5}));
    };
    apply(U0[0], U0[1]);
    read("TabBalSM", in.semMassa);
    apply(U0[0] + T1, U0[1]);
    read("TabBalM1", in.massaPlano1);
    apply(U0[0], U0[1] + T2);
    read("TabBalM2", in.massaPlano2);
    EXPECT_TRUE(rig.main.messages.isEmpty()) << rig.main.messages.join('|').toStdString();

    // Without mass: the model's vectors in the window's fields, and the reference speed.
    const char *const semMassa[2][2] = {{"NumIOA1SM", "NumIOF1SM"}, {"NumIOA2SM", "NumIOF2SM"}};
    for (int p = 0; p < 2; ++p) {
        SCOPED_TRACE(p);
        const Complex v = reading(p, U0[0], U0[1]);
        const std::optional<double> amp = NumberFormat::parse(field<QLineEdit>(w, semMassa[p][0])->text());
        const std::optional<double> phase = NumberFormat::parse(field<QLineEdit>(w, semMassa[p][1])->text());
        ASSERT_TRUE(amp && phase);
        EXPECT_NEAR(*amp, std::abs(v), 0.01 * std::abs(v));
        EXPECT_NEAR(angleDiff(*phase, std::arg(v) * 180.0 / M_PI), 0, 1.0);
    }
    EXPECT_NEAR(w.reading()->RPMReferencia, 1800.0f, 1.0f);
    EXPECT_NEAR(NumberFormat::parse(field<QLabel>(w, "LabelRPMRef")->text()).value_or(0), 1800.0, 1.0);

    // "Calcular": the correction is the unbalance turned by 180 degrees; the engine gives the same
    // from the reading's own means.
    field<QToolButton>(w, "BtnCalcBal")->click();
    EXPECT_TRUE(prompter.calls.isEmpty()) << prompter.calls.value(0).text.toStdString();
    TISO1940 iso;
    BalanceComputation bc(iso);
    ASSERT_EQ(bc.CalculaDoisPlanos(in), BalanceComputation::Result::Ok);
    const std::array<const BalanceComputation *, 2> results{&w.computation(), &bc};
    for (int p = 0; p < 2; ++p) {
        SCOPED_TRACE(p);
        for (const BalanceComputation *c : results) {
            EXPECT_NEAR(c->Gramas.Final[p], std::abs(U0[p]), 0.02 * std::abs(U0[p]));
            EXPECT_NEAR(angleDiff(c->Fase.Final[p], std::arg(U0[p]) * 180.0 / M_PI + 180.0), 0, 2.0);
        }
    }
}

// Stop while a block is acquired puts "R" on the wire and ends the reading; the read-all
// toggle is released.
TEST(BalanceReadingPeer, StopDuringBlockSendsReset)
{
    Rig rig(QStringList(kMachine) << "--block-stall");
    ASSERT_TRUE(rig.emu.ready);
    rig.main.acquireDown = true;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (rig.emu.log().contains(QStringLiteral("RX O16112")))
            rig.reading.stop();
    });
    poll.start(20);
    EXPECT_EQ(rig.reading.run(setup()), BalanceReading::Outcome::Stopped);
    poll.stop();
    EXPECT_TRUE(eventually([&] { return rig.emu.log().contains(QStringLiteral("RX R")); }));
    EXPECT_FALSE(rig.main.acquireDown);
    EXPECT_EQ(rig.view.ended, 1);
    EXPECT_TRUE(rig.main.messages.isEmpty());
}

// An echo naming another block: "R" and the block again; the reading then goes on.
TEST(BalanceReadingPeer, DifferingEchoGetsResetAndTheBlockAgain)
{
    Rig rig(QStringList(kMachine) << "--wrong-echo" << "1" << "--vector1" << "300@30");
    ASSERT_TRUE(rig.emu.ready);
    BalanceReadingSetup s = setup(false);
    s.medias = 1;
    EXPECT_EQ(rig.reading.run(s), BalanceReading::Outcome::Done);
    const QStringList rx = receivedCommands(rig.emu);
    const qsizetype first = rx.indexOf(QStringLiteral("O16112"));
    ASSERT_GE(first, 0);
    EXPECT_EQ(rx.mid(first, 3), (QStringList{"O16112", "R", "O16112"}));
    EXPECT_NEAR(rig.reading.VetorBalance[0].Media.Amp, expectedAmp(300), 0.02 * expectedAmp(300));
}

// A collector that stops answering blocks: the reading ends with a message within the link's
// watchdog and its bounded re-requests (3 requests of 10 ticks of 0.1 s on a network link).
TEST(BalanceReadingPeer, SilentCollectorEndsWithMessage)
{
    Rig rig(QStringList(kMachine) << "--block-stall");
    ASSERT_TRUE(rig.emu.ready);
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(rig.reading.run(setup()), BalanceReading::Outcome::Failed);
    EXPECT_LT(t.elapsed(), 8000);
    EXPECT_EQ(rig.main.messages.size(), 1);
    EXPECT_EQ(receivedCommands(rig.emu).count(QStringLiteral("O16112")), 3);
    EXPECT_TRUE(rig.link.model.s.Stop);
}

// A collector that falls silent after the reading started: at the first speed request, at the
// first level request, or at the speed request before the first average. The reading ends at once
// with one message, the unanswered command went out once, and no block was asked for. (A timer
// stops a reading that would wait for ever, so that such a fault fails here instead of hanging.)
TEST(BalanceReadingPeer, SilentCollectorDuringSetUpEndsWithOneMessage)
{
    struct Case
    {
        const char *silentFrom;   // the emulator's --silent-from
        const char *unanswered;
        int sent;                 // times the unanswered command went out, the one unanswered last
    };
    const Case cases[] = {
        {"CPM", "CPM", 1},            // the first speed request
        {"NIVEL", "NIVEL04", 1},      // the first level request
        {"CPM:2", "CPM", 2},          // the speed request before the first average
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.silentFrom);
        Rig rig(QStringList(kMachine) << "--silent-from" << c.silentFrom);
        ASSERT_TRUE(rig.emu.ready);
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&] { rig.reading.stop(); });
        guard.start(15000);
        QElapsedTimer t;
        t.start();
        EXPECT_EQ(rig.reading.run(setup()), BalanceReading::Outcome::Failed);
        // One watchdog of 10 ticks of 0.1 s, and the pauses of the set-up.
        EXPECT_LT(t.elapsed(), 4000);
        EXPECT_EQ(rig.main.messages, QStringList{"O coletor não respondeu. Leitura interrompida."});
        EXPECT_EQ(rig.view.statuses.value(rig.view.statuses.size() - 1), rig.main.messages.value(0));
        EXPECT_EQ(rig.view.ended, 1);
        EXPECT_TRUE(rig.link.model.s.Stop);
        const QStringList rx = rig.rx();
        EXPECT_EQ(rx.count(QLatin1String(c.unanswered)), c.sent) << rx.join(' ').toStdString();
        for (const QString &cmd : rx)
            EXPECT_FALSE(cmd.startsWith(QLatin1Char('O'))) << cmd.toStdString();
    }
}

// A shaft at standstill answers the speed request with 0: the reading waits, without a message,
// until the user stops.
TEST(BalanceReadingPeer, StandstillAnswerWaitsUntilStopped)
{
    Rig rig(QStringList{"--code", "12", "--time-scale", "0.02", "--rpm", "0"});
    ASSERT_TRUE(rig.emu.ready);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (receivedCommands(rig.emu).count(QStringLiteral("CPM")) >= 3)
            rig.reading.stop();
    });
    poll.start(20);
    EXPECT_EQ(rig.reading.run(setup()), BalanceReading::Outcome::Stopped);
    EXPECT_TRUE(rig.main.messages.isEmpty()) << rig.main.messages.join('|').toStdString();
    EXPECT_GE(receivedCommands(rig.emu).count(QStringLiteral("CPM")), 3);
    EXPECT_EQ(rig.view.ended, 1);
}

// A signal over full scale at the gain chosen: the collector answers the level check with
// "OVER" and the automatic gain steps down until it fits (plane 1 once, plane 2 twice), so the
// vectors read whole instead of clipped.
TEST(BalanceReadingPeer, OverRangeSignalStepsTheGainDown)
{
    Rig rig(QStringList(kMachine) << "--vector1" << "400@30" << "--vector2" << "700@250");
    ASSERT_TRUE(rig.emu.ready);
    BalanceReadingSetup s = setup();
    s.ganhoAuto = true;
    s.gainIndex = {3, 3};   // x8: 3200 and 5600 counts
    s.medias = 2;
    EXPECT_EQ(rig.reading.run(s), BalanceReading::Outcome::Done);
    EXPECT_EQ(rig.reading.gain, (std::array<int, 2>{2, 1}));
    const QStringList rx = rig.rx();
    for (const char *g : {"G13", "G12", "G23", "G22", "G21"})
        EXPECT_TRUE(rx.contains(QLatin1String(g))) << g << ": " << rx.join(' ').toStdString();
    EXPECT_TRUE(rx.contains(QStringLiteral("O16112")));
    EXPECT_NEAR(rig.reading.VetorBalance[0].Media.Amp, expectedAmp(400), 0.01 * expectedAmp(400));
    EXPECT_NEAR(rig.reading.VetorBalance[1].Media.Amp, expectedAmp(700), 0.01 * expectedAmp(700));
    EXPECT_NEAR(angleDiff(rig.reading.VetorBalance[1].Media.Fase, 250), 0, 1.0);
}

// Signals well below full scale at the gains chosen: the collector answers the level checks with
// "UNDER" and the automatic gain steps each plane up until its level is sound (plane 1 from x1 to
// x8, plane 2 from x2 to x16); the vectors are read at the gains reached.
TEST(BalanceReadingPeer, UnderRangeSignalStepsTheGainUp)
{
    Rig rig(QStringList(kMachine) << "--vector1" << "120@30" << "--vector2" << "60@250");
    ASSERT_TRUE(rig.emu.ready);
    BalanceReadingSetup s = setup();
    s.ganhoAuto = true;
    s.gainIndex = {0, 1};
    s.medias = 2;
    EXPECT_EQ(rig.reading.run(s), BalanceReading::Outcome::Done);
    EXPECT_EQ(rig.reading.gain, (std::array<int, 2>{3, 4}));
    QStringList gains;
    for (const QString &r : rig.rx())
        if (r.startsWith(QLatin1Char('G')))
            gains << r;
    EXPECT_EQ(gains, (QStringList{"G10", "G21", "G11", "G22", "G12", "G23", "G13", "G24"}));
    EXPECT_EQ(rig.rx().count(QStringLiteral("O16113")), 2);
    EXPECT_NEAR(rig.reading.VetorBalance[0].Media.Amp, expectedAmp(120), 0.02 * expectedAmp(120));
    EXPECT_NEAR(rig.reading.VetorBalance[1].Media.Amp, expectedAmp(60), 0.02 * expectedAmp(60));
    EXPECT_NEAR(angleDiff(rig.reading.VetorBalance[1].Media.Fase, 250), 0, 1.5);
}

// Outside the gate the reading waits (no block requested) until the user stops.
TEST(BalanceReadingPeer, SpeedOutsideGateWaitsUntilStopped)
{
    Rig rig(kMachine);
    ASSERT_TRUE(rig.emu.ready);
    rig.reading.RPMReferencia = 1500.0f;
    // Stopped once the gate has refused the speed three times (or after a generous bound on a
    // loaded machine): the reading must keep asking and never request a block meanwhile.
    QElapsedTimer since;
    since.start();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if ((rig.view.statuses.contains(QStringLiteral("Rotação acima da Referência"))
             && receivedCommands(rig.emu).count(QStringLiteral("CPM")) >= 3)
            || since.elapsed() > 20000)
            rig.reading.stop();
    });
    poll.start(20);
    EXPECT_EQ(rig.reading.run(setup(true, BalanceTab::MassaPlano1)), BalanceReading::Outcome::Stopped);
    EXPECT_TRUE(rig.view.statuses.contains(QStringLiteral("Rotação acima da Referência")));
    for (const QString &c : receivedCommands(rig.emu))
        EXPECT_FALSE(c.startsWith(QLatin1Char('O'))) << c.toStdString();
    EXPECT_GE(receivedCommands(rig.emu).count(QStringLiteral("CPM")), 3);
}

// Hardware code 7 over a pty: one-channel blocks, plane 1 then plane 2, each at its own gain.
TEST(BalanceReadingPeer, CodeSevenReadsPlaneByPlaneOverPty)
{
    // 1830 RPM: clear of the frequency step at 1800, which code 7's clock reads as 1799.99.
    Rig rig(QStringList{"--code", "7", "--time-scale", "0.02", "--rpm", "1830", "--orders", "2:20", "--noise", "2",
                        "--vector1", "300@30", "--vector2", "100@200"},
            true);
    ASSERT_TRUE(rig.pty.ready);
    ASSERT_TRUE(rig.emu.ready);
    ASSERT_EQ(rig.link.c.send(InstrumentProtocol::cmdIdentify()), SendResult::Answered);
    ASSERT_EQ(rig.link.model.s.Versao_Hardware, 7);
    BalanceReadingSetup s = setup();
    s.medias = 2;
    s.gainIndex = {2, 3};
    EXPECT_EQ(rig.reading.run(s), BalanceReading::Outcome::Done);
    QStringList blocks;
    for (const QString &c : rig.rx())
        if (c.size() == 6 && c[0].isDigit())
            blocks << c;
    EXPECT_EQ(blocks, (QStringList{"016112", "116113", "016112", "116113"}));
    EXPECT_NEAR(rig.reading.VetorBalance[0].Media.Amp, expectedAmp(300), 0.01 * expectedAmp(300));
    EXPECT_NEAR(angleDiff(rig.reading.VetorBalance[1].Media.Fase, 200), 0, 1.0);
    EXPECT_NEAR(rig.reading.VetorBalance[1].Media.Amp, expectedAmp(100), 0.02 * expectedAmp(100));
}

// Checks before anything is sent: a plane in use without sensitivity, and a trial-mass reading
// without a reference speed (no reading without mass yet). One-plane mode ignores plane 2.
TEST(BalanceReadingPeer, ChecksBeforeSending)
{
    Rig rig(kMachine);
    ASSERT_TRUE(rig.emu.ready);
    BalanceReadingSetup s = setup();
    s.sensi[1] = QString();
    EXPECT_EQ(rig.reading.run(s), BalanceReading::Outcome::Failed);
    EXPECT_EQ(rig.main.messages, (QStringList{"Defina Sensibilidade para o canal 2"}));
    EXPECT_EQ(rig.rx(), (QStringList{"CPM"}));

    rig.main.messages.clear();
    EXPECT_EQ(rig.reading.run(setup(true, BalanceTab::MassaPlano1)), BalanceReading::Outcome::Failed);
    EXPECT_EQ(rig.main.messages.size(), 1);
    EXPECT_EQ(rig.rx(), (QStringList{"CPM", "CPM"}));

    rig.main.messages.clear();
    s.doisPlanos = false;
    s.medias = 1;
    EXPECT_EQ(rig.reading.run(s), BalanceReading::Outcome::Done);
    EXPECT_TRUE(rig.main.messages.isEmpty());
    EXPECT_FALSE(rig.rx().contains(QStringLiteral("I21")));
    EXPECT_TRUE(rig.rx().contains(QStringLiteral("O16112")));   // one plane still asks for both channels
}
