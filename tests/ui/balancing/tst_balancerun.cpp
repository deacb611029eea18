// The balancing window as the program opens it ("Balanceamento" on the tool bar), on a private X
// server of 1366 x 768 (an offscreen screen of that size where no Xvfb is installed):
// - a two-plane run on the virtual machine as a new user makes it, with "Remover" down: the
//   result text, the arc value and the dot of both planes name one angle, in degrees and in
//   arcs, and the result file keeps the correction; pictures of the meters and of a result
//   panel are kept in the working folder (balanceamento-remover*.png, balanceamento-resultado.png);
// - the meters readable at the window's default size and filling the screen: captions at least
//   the system font's size, no label under a panel or button, each dot's label beside its dot;
// - the automatic scale after "Calcular" on a two-plane fan whose targets exceed the corrections;
// - the suggested trial mass following the radius, rotor mass and speed fields;
// - the customer-field labels through calibration files (an emptied label kept, missing ones
//   back to their first names);
// - a collector that falls silent at the level check: one message, the controls enabled.
#include "../shell/ShellTestApp.h"

#include "balancing/ui/MeterPanel.h"
#include "balancing/ui/TfrmBalance.h"
#include "balancing/ui/Vectormeter.h"
#include "channels/core/simulator/VirtualMachine.h"
#include "channels/ui/TFrmSimula.h"
#include "common/core/NumberFormat.h"
#include "common/iface/InstrumentProtocol.h"
#include "common/ui/NumIO.h"
#include "platform/core/ini/IniFile.h"
#include "platform/core/prompt/Prompter.h"
#include "shell/core/acquisition/AcquisitionControl.h"
#include "tests/peers/link/PeerSupport.h"
#include "tests/support/XServer.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>
#include <cmath>
#include <complex>
#include <optional>

namespace {

using Complex = std::complex<double>;

template<class T>
T *find(QWidget *w, const char *name)
{
    T *c = w->findChild<T *>(QLatin1String(name));
    if (!c)
        qWarning("no control %s", name);
    return c;
}

void type(QWidget *w, const char *name, const QString &text)
{
    if (auto *f = find<QLineEdit>(w, name))
        f->setText(text);
}

double angleDiff(double a, double b)
{
    double d = std::fmod(a - b, 360.0);
    if (d > 180.0)
        d -= 360.0;
    if (d < -180.0)
        d += 360.0;
    return d;
}

// The angle, clockwise from the top, at which a point stands from the dial's centre.
double angleOf(QPoint centre, QPoint at)
{
    const double a = std::atan2(double(at.x() - centre.x()), double(centre.y() - at.y())) * 180.0 / M_PI;
    return a < 0 ? a + 360.0 : a;
}

// The number after "@ " in a result text, and the arc length after "Arco=".
std::optional<double> numberAfter(const QString &text, const QString &mark)
{
    const qsizetype at = text.indexOf(mark);
    if (at < 0)
        return std::nullopt;
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+([.,][0-9]+)?"));
    const QRegularExpressionMatch m = number.match(text.mid(at + mark.size()));
    return m.hasMatch() ? NumberFormat::parse(m.captured()) : std::nullopt;
}

// Everything a user reads on a meter can be read: the amplitude and phase captions are at least
// the system font's size and wholly shown, no position label lies under a button or panel, and
// the dots' labels stand beside their dots, clear of the panels too. Empty when so, else what
// is wrong.
QString unreadable(TVectormeter *m)
{
    QStringList wrong;
    const QFontMetrics system(QApplication::font());
    for (const char *name : {"LblAmplitudeCaption", "LblFaseCaption"}) {
        auto *c = m->PanelInfo2()->findChild<QLabel *>(QLatin1String(name));
        if (!c || !c->isVisibleTo(m)) {
            wrong << QStringLiteral("%1 missing").arg(QLatin1String(name));
            continue;
        }
        if (c->height() < system.height() || QFontInfo(c->font()).pixelSize() < QFontInfo(QApplication::font()).pixelSize())
            wrong << QStringLiteral("%1 %2 px high").arg(QLatin1String(name)).arg(c->height());
        if (QFontMetrics(c->font()).horizontalAdvance(c->text()) > c->contentsRect().width()
            || !m->PanelInfo2()->rect().contains(c->geometry()))
            wrong << QStringLiteral("%1 cut").arg(QLatin1String(name));
    }
    std::vector<QRect> taken;
    for (QWidget *c : m->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (c->isVisibleTo(m))
            taken.push_back(c->geometry());
    const QRect space(0, 0, m->width(), m->PanelResultado()->y());
    const auto covered = [&](const QRect &r) {
        if (!space.contains(r))
            return true;
        for (const QRect &t : taken)
            if (t.intersects(r))
                return true;
        return false;
    };
    const std::vector<QRect> labels = m->drawing().positionLabelRects();
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (covered(labels[i]))
            wrong << QStringLiteral("position label %1 covered").arg(i);
    for (int i = 0; i < 2 && !m->drawing().valueLabel(i).isEmpty(); ++i) {
        const QRect dot = m->drawing().dotRect(i), label = m->drawing().valueLabelRect(i);
        const QRect both = dot.united(label);
        if (label.intersects(dot) || both.width() > dot.width() + label.width() + 4
            || both.height() > dot.height() + label.height() + 4)
            wrong << QStringLiteral("value label %1 not beside its dot").arg(i);
        if (covered(label))
            wrong << QStringLiteral("value label %1 covered").arg(i);
    }
    return wrong.join(QStringLiteral("; "));
}

} // namespace

class TestBalanceRun : public QObject
{
    Q_OBJECT
    ScriptedPrompter prompter;
    int decimals = 2;
    QChar separator = QLatin1Char(',');

    // The program started and the balancing window opened from the tool bar; the user's
    // decimals are two with a comma.
    TfrmBalance *open(ShellTestApp &app)
    {
        TFormMain *main = app.main ? app.main : app.run();
        if (!main)
            return nullptr;
        NumberFormat::setDecimals(2);
        NumberFormat::setDecimalSeparator(QLatin1Char(','));
        auto *button = main->findChild<QAction *>(QStringLiteral("BtnBalance"));
        if (!button || !button->isVisible() || !button->isEnabled())
            return nullptr;
        button->trigger();
        if (!frmBalance || !frmBalance->isVisible())
            return nullptr;
        frmBalance->reading()->setTimeScale(0.1);
        frmBalance->reading()->setGatePollMs(20);
        return frmBalance;
    }

    static void showTab(TfrmBalance *w, const char *tab)
    {
        find<QTabWidget>(w, "PageCalibra")->setCurrentWidget(find<QWidget>(w, tab));
    }

    // The window's meters at the moment, on the screen (the X server's own picture where there
    // is one) and as the window draws itself.
    static void keepPictures(TfrmBalance *w, const QString &name)
    {
        QCoreApplication::processEvents();
        w->grab().save(name + QStringLiteral(".png"));
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            const QRect r = w->frameGeometry();
            QGuiApplication::primaryScreen()->grabWindow(0, r.x(), r.y(), r.width(), r.height())
                .save(name + QStringLiteral("-tela.png"));
        }
    }

private slots:
    void initTestCase()
    {
        Prompter::setInstance(&prompter);
        decimals = NumberFormat::decimals();
        separator = NumberFormat::decimalSeparator();
        qInfo("platform %s, screen %dx%d", qPrintable(QGuiApplication::platformName()),
              QGuiApplication::primaryScreen()->size().width(), QGuiApplication::primaryScreen()->size().height());
    }
    void cleanupTestCase()
    {
        Prompter::setInstance(nullptr);
        NumberFormat::setDecimals(decimals);
        NumberFormat::setDecimalSeparator(separator);
    }
    void init()
    {
        prompter.answers.clear();
        prompter.calls.clear();
    }

    // A two-plane run on the virtual machine, then "Remover" down on both meters: each plane's
    // result text, arc value and dot name the angle opposite the correction, in degrees and in
    // arcs; up again, the correction's own angle. The result file keeps the correction whatever
    // the button shows. The meters are readable at the window's default size and filling the screen.
    void removeRunOnTheVirtualMachine()
    {
        ShellTestApp app;
        TFormMain *main = app.run();
        QVERIFY(main);
        QString why;
        QVERIFY2(!main->openDemo(QStringLiteral(ZUNO_SOURCE_DIR "/resources/demo/base"), app.dir.filePath(QStringLiteral("data")), &why)
                      .isEmpty(),
                 qPrintable(why));
        TfrmBalance *w = open(app);
        QVERIFY(w);
        const QSize defaultSize = w->size();
        qInfo("balancing window opened at %dx%d", defaultSize.width(), defaultSize.height());
        VirtualMachine &vm = FrmSimula->machine();
        const int levelLA = int(vm.Niveis[VirtualMachine::DesbalMLA]), levelLO = int(vm.Niveis[VirtualMachine::DesbalMLO]);
        const float faseLA = vm.FaseLA, faseLO = vm.FaseLO;
        const auto restore = qScopeGuard([&] {
            vm.setLevel(VirtualMachine::DesbalMLA, levelLA);
            vm.setLevel(VirtualMachine::DesbalMLO, levelLO);
            vm.FaseLA = faseLA;
            vm.FaseLO = faseLO;
        });

        type(w, "NumIOPesoRotor", QStringLiteral("60"));
        type(w, "NumIORPMTrabalho", QString::number(vm.rpm));
        const std::pair<const char *, const char *> fields[] = {
            {"NumIOPesoM1", "20"}, {"NumIORaioM1", "120"}, {"NumIOAnguloM1", "30"}, {"NumIODiv1", "6"},
            {"NumIOPesoM2", "20"}, {"NumIORaioM2", "120"}, {"NumIOAnguloM2", "30"}, {"NumIODiv2", "6"}};
        for (const auto &[name, text] : fields)
            type(w, name, QString::fromLatin1(text));
        find<QComboBox>(w, "cmbxMedia")->setCurrentIndex(0);
        auto *read = find<QToolButton>(w, "BtnLerBalance");
        const auto readOn = [&](const char *tab) {
            showTab(w, tab);
            QVERIFY2(read->isEnabled(), tab);
            read->click();
            QVERIFY2(prompter.calls.isEmpty(), qPrintable(prompter.calls.value(0).text));
        };
        readOn("TabBalSM");
        vm.setLevel(VirtualMachine::DesbalMLA, levelLA + 20);
        vm.FaseLA = faseLA + 70;
        readOn("TabBalM1");
        vm.setLevel(VirtualMachine::DesbalMLA, levelLA);
        vm.FaseLA = faseLA;
        vm.setLevel(VirtualMachine::DesbalMLO, levelLO + 20);
        vm.FaseLO = faseLO + 70;
        readOn("TabBalM2");
        find<QToolButton>(w, "BtnCalcBal")->click();
        QVERIFY2(prompter.calls.isEmpty(), qPrintable(prompter.calls.value(0).text));
        showTab(w, "TabVectometros");
        QCoreApplication::processEvents();

        find<QCheckBox>(w, "chckbx2Planos")->setChecked(false);   // each meter's own buttons
        const auto check = [&](int p, bool inverted, bool arc) {
            const QString where = QStringLiteral("plane %1%2%3").arg(p + 1).arg(inverted ? " removing" : "").arg(arc ? " in arcs" : "");
            TVectormeter *m = w->meter(p);
            const double correction = w->computation().Fase.Final[std::size_t(p)];
            const double shown = inverted ? correction + 180.0 : correction;
            const QString text = m->PanelResultado()->text();
            QVERIFY2(text.startsWith(inverted ? QStringLiteral("Remover\n") : QStringLiteral("Adicionar\n")), qPrintable(where + ": " + text));
            // The dot, and the meter's own angle, stand at the angle shown.
            QVERIFY2(std::abs(angleDiff(m->Phase(), shown)) <= 0.5, qPrintable(where));
            const QPoint dot = m->drawing().dotRect(0).center();
            if (std::hypot(dot.x() - m->drawing().dialCentre().x(), dot.y() - m->drawing().dialCentre().y()) > 15.0)   // else too near to tell
                QVERIFY2(std::abs(angleDiff(angleOf(m->drawing().dialCentre(), dot), shown)) <= 4.0, qPrintable(where));
            const std::optional<double> at = numberAfter(text, QStringLiteral("@ "));
            QVERIFY2(at, qPrintable(where + ": " + text));
            if (arc) {
                // Arcs count the positions from the trial mass's angle.
                const double angle = m->AngleDefasagem() + *at * 360.0 / m->Divisions();
                QVERIFY2(std::abs(angleDiff(angle, shown)) <= 0.6, qPrintable(where + ": " + text));
            } else {
                QVERIFY2(std::abs(angleDiff(*at, shown)) <= 0.5, qPrintable(where + ": " + text));
            }
            // The arc length along the rotor at the trial radius is of that same angle.
            const std::optional<double> length = numberAfter(text, QStringLiteral("Arco="));
            QVERIFY2(length && std::abs(*length - std::round(m->Phase()) * 120.0 * M_PI / 180.0) <= 1.0, qPrintable(where + ": " + text));
        };
        for (int p = 0; p < 2; ++p) {
            check(p, false, false);
            w->meter(p)->ButtonInvertAngle()->click();
            check(p, true, false);
            w->meter(p)->ButtonArc()->click();
            check(p, true, true);
        }
        QVERIFY(w->meter(0)->drawing().MarkColor() == QColor(Qt::red));
        // A reading on the meters: the previous correction becomes the ghost, at the angle shown.
        const std::array<float, 2> previous{w->computation().Fase.Final[0], w->computation().Fase.Final[1]};
        find<QCheckBox>(w, "CheckBoxGost")->setChecked(true);
        readOn("TabVectometros");
        for (int p = 0; p < 2; ++p) {
            QVERIFY(std::abs(angleDiff(w->meter(p)->GhostPhase(), previous[std::size_t(p)] + 180.0)) <= 0.5);
            check(p, true, true);
        }
        keepPictures(w, QStringLiteral("balanceamento-remover"));
        w->meter(0)->PanelResultado()->grab().save(QStringLiteral("balanceamento-resultado.png"));

        // Readable at the default size and with the window filling the 1366 x 768 screen.
        for (int p = 0; p < 2; ++p)
            QVERIFY2(unreadable(w->meter(p)).isEmpty(), qPrintable(unreadable(w->meter(p))));
        w->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        QTest::qWait(50);
        QCoreApplication::processEvents();
        for (int p = 0; p < 2; ++p)
            QVERIFY2(unreadable(w->meter(p)).isEmpty(), qPrintable(QStringLiteral("filling the screen: ") + unreadable(w->meter(p))));
        keepPictures(w, QStringLiteral("balanceamento-remover-tela-cheia"));

        // The result file keeps the correction, not the angle the button shows.
        const QString path = app.dir.filePath(QStringLiteral("final.BalDados"));
        prompter.push(path);
        find<QToolButton>(w, "tlbtnValorFinal")->click();
        IniFile ini;
        QVERIFY(ini.load(path));
        for (int p = 0; p < 2; ++p) {
            const std::optional<double> stored = NumberFormat::parse(ini.value(QStringLiteral("Fase"), QStringLiteral("Final%1").arg(p + 1)));
            QVERIFY(stored);
            QVERIFY(std::abs(angleDiff(*stored, w->meter(p)->Phase() + 180.0)) <= 0.6);
        }
        for (int p = 0; p < 2; ++p) {
            w->meter(p)->ButtonArc()->click();
            w->meter(p)->ButtonInvertAngle()->click();
            check(p, false, false);
        }
        w->hide();
    }

    // A two-plane fan at grade 40 whose permissible masses (141 and 161 g) exceed the
    // corrections: after "Calcular" both meters take the scale of 200, and the target discs lie
    // inside the dials.
    void scaleAfterCalcular()
    {
        ShellTestApp app;
        QVERIFY(app.run());
        QVERIFY(app.main->selectLink(LinkKind::Virtual));
        TfrmBalance *w = open(app);
        QVERIFY(w);
        const Complex H[2][2] = {{std::polar(0.08, 0.4), std::polar(0.03, 1.9)},
                                 {std::polar(0.025, -0.7), std::polar(0.07, 2.6)}};
        const Complex U0[2] = {std::polar(30.0, 0.2), std::polar(25.0, 3.5)};
        const Complex T[2] = {std::polar(100.0, 0.0), std::polar(100.0, M_PI / 2)};
        const auto put = [&](const char *amp, const char *fase, Complex v) {
            type(w, amp, NumberFormat::format(std::abs(v), 4));
            type(w, fase, NumberFormat::format(std::arg(v) * 180.0 / M_PI, 4));
        };
        find<QCheckBox>(w, "CheckBoxManual")->setChecked(true);
        find<QComboBox>(w, "ComboBoxISO")->setCurrentText(QStringLiteral("40"));
        const std::pair<const char *, const char *> fields[] = {
            {"NumIOPesoRotor", "100"}, {"NumIORPMTrabalho", "1800"},
            {"NumIOPesoM1", "100"}, {"NumIOAnguloM1", "0"}, {"NumIORaioM1", "75,2"}, {"NumIODiv1", "8"},
            {"NumIOPesoM2", "100"}, {"NumIOAnguloM2", "90"}, {"NumIORaioM2", "65,9"}, {"NumIODiv2", "8"}};
        for (const auto &[name, text] : fields)
            type(w, name, QString::fromLatin1(text));
        const auto reading = [&](int p, Complex u1, Complex u2) { return H[p][0] * u1 + H[p][1] * u2; };
        put("NumIOA1SM", "NumIOF1SM", reading(0, U0[0], U0[1]));
        put("NumIOA2SM", "NumIOF2SM", reading(1, U0[0], U0[1]));
        put("NumIOA1M1", "NumIOF1M1", reading(0, U0[0] + T[0], U0[1]));
        put("NumIOA2M1", "NumIOF2M1", reading(1, U0[0] + T[0], U0[1]));
        put("NumIOA1M2", "NumIOF1M2", reading(0, U0[0], U0[1] + T[1]));
        put("NumIOA2M2", "NumIOF2M2", reading(1, U0[0], U0[1] + T[1]));
        find<QToolButton>(w, "BtnCalcBal")->click();
        QVERIFY2(prompter.calls.isEmpty(), qPrintable(prompter.calls.value(0).text));
        const float targets[] = {141.1f, 161.0f};
        for (int p = 0; p < 2; ++p) {
            TVectormeter *m = w->meter(p);
            QVERIFY(std::abs(w->computation().Gramas.Final[std::size_t(p)] - std::abs(U0[p])) < 1.0f);
            QVERIFY2(std::abs(m->TargetValue() - targets[p]) < 0.5f, qPrintable(QString::number(m->TargetValue())));
            QVERIFY(m->AutoScale());
            QCOMPARE(m->Scale(), 200.0f);
            QVERIFY(m->TargetValue() < m->Scale());
        }
        // A larger ghost, then a smaller target: the scale follows each while automatic.
        TVectormeter *m = w->meter(0);
        m->setGhost(true);
        m->setGhostAmplitude(300.0f);
        QCOMPARE(m->Scale(), 500.0f);
        m->setGhost(false);
        m->setTargetValue(4.0f);
        QCOMPARE(m->Scale(), 50.0f);
        w->hide();
    }

    // The trial-mass suggestion of both planes follows every edit of a radius, the rotor mass and
    // the service speed (grade 2.5): 3.979 g per plane at 100 mm suggests 20 to 40 g.
    void suggestionFollowsEdits()
    {
        ShellTestApp app;
        QVERIFY(app.run());
        QVERIFY(app.main->selectLink(LinkKind::Virtual));
        TfrmBalance *w = open(app);
        QVERIFY(w);
        find<QComboBox>(w, "ComboBoxISO")->setCurrentText(QStringLiteral("2,5"));
        type(w, "NumIOPesoRotor", QStringLiteral("100"));
        type(w, "NumIORPMTrabalho", QStringLiteral("3000"));
        showTab(w, "TabBalM1");
        auto *p1 = find<QLabel>(w, "LabelPesoSugeridoP1");
        auto *p2 = find<QLabel>(w, "LabelPesoSugeridoP2");
        QCOMPARE(p1->text(), QStringLiteral("Massa Sugerida:  gramas"));
        struct Step { const char *field; const char *text; QLabel *label; const char *suggestion; };
        const Step steps[] = {
            {"NumIORaioM1", "100", p1, "20,00 a 40,00"},
            {"NumIORaioM2", "200", p2, "10,00 a 20,00"},
            {"NumIOPesoRotor", "50", p2, "5,00 a 10,00"},
            {"NumIORPMTrabalho", "6000", p2, "2,50 a 5,00"},
            {"NumIORaioM1", "50", p1, "10,00 a 20,00"},
        };
        for (const Step &s : steps) {
            type(w, s.field, QString::fromLatin1(s.text));
            QCOMPARE(s.label->text(), QStringLiteral("Massa Sugerida: %1 gramas").arg(QLatin1String(s.suggestion)));
        }
        w->hide();
    }

    // Customer-field labels through calibration files: an emptied label (kept out of the report)
    // survives a save and a reopening; a file without a field's keys gives that field its first
    // label and an empty text, whatever an earlier file held.
    void customerFieldLabels()
    {
        ShellTestApp app;
        QVERIFY(app.run());
        QVERIFY(app.main->selectLink(LinkKind::Virtual));
        TfrmBalance *w = open(app);
        QVERIFY(w);
        const auto write = [&](const QString &name, const QString &text) {
            const QString path = app.dir.filePath(name);
            QFile f(path);
            if (f.open(QIODevice::WriteOnly))
                f.write(text.toLatin1());
            return path;
        };
        const QString first = write(QStringLiteral("primeira.CalBal"),
                                    QStringLiteral("[Qualidade]\r\nIso=1\r\n[Campo1]\r\nTexto=OS-17\r\nTitulo=Ordem de Servi\u00e7o\r\n"
                                                   "[Campo2]\r\nTexto=nada\r\nTitulo=\r\n[Campo3]\r\nTexto=Sala 2\r\nTitulo=Local\r\n"));
        const QString bare = write(QStringLiteral("sem-campos.CalBal"), QStringLiteral("[Qualidade]\r\nIso=1\r\n"));
        const auto openFile = [&](const QString &path) {
            prompter.push(path);
            find<QToolButton>(w, "tlbtnAbrir")->click();
        };
        const auto labels = [&] {
            QStringList out;
            for (int i = 1; i <= 5; ++i)
                out << find<QLabel>(w, qPrintable(QStringLiteral("lbledtCampo%1Label").arg(i)))->text();
            return out;
        };
        const auto texts = [&] {
            QStringList out;
            for (int i = 1; i <= 5; ++i)
                out << find<QLineEdit>(w, qPrintable(QStringLiteral("lbledtCampo%1").arg(i)))->text();
            return out;
        };
        const QStringList firstLabels{QStringLiteral("Ordem de Servi\u00e7o"), QString(), QStringLiteral("Local"),
                                      QStringLiteral("Campo 4"), QStringLiteral("Campo 5")};
        openFile(first);
        QCOMPARE(labels(), firstLabels);

        const QString saved = app.dir.filePath(QStringLiteral("salva.CalBal"));
        prompter.push(saved);
        find<QToolButton>(w, "tlbtnSalvar")->click();
        IniFile ini;
        QVERIFY(ini.load(saved));
        QVERIFY(ini.hasKey(QStringLiteral("Campo2"), QStringLiteral("Titulo")));
        QCOMPARE(ini.value(QStringLiteral("Campo2"), QStringLiteral("Titulo")), QString());

        openFile(bare);
        QCOMPARE(labels(), (QStringList{"Campo 1", "Campo 2", "Campo 3", "Campo 4", "Campo 5"}));
        QCOMPARE(texts(), QStringList(5, QString()));
        openFile(saved);
        QCOMPARE(labels(), firstLabels);
        QCOMPARE(texts().value(0), QStringLiteral("OS-17"));
        QVERIFY2(prompter.texts(Prompter::Kind::Error).isEmpty(), qPrintable(prompter.texts(Prompter::Kind::Error).join('|')));
        w->hide();
    }

    // The collector over the network falls silent at the first level check of a reading: the
    // reading ends within one watchdog with one message, and the read button is enabled again.
    void silentCollectorEndsTheReading()
    {
        Emulator emu({"--tcp", "0", "--code", "12", "--time-scale", "0.02", "--rpm", "1800", "--silent-from", "NIVEL"});
        QVERIFY(emu.ready);
        ShellTestApp app;
        TFormMain *main = app.run();
        QVERIFY(main);
        main->linkController().setTimeScale(0.1);
        main->acquisition().setTimeScale(0.1);
        main->linkController().network.ipAddress = QStringLiteral("127.0.0.1");
        main->linkController().network.porta = QString::number(emu.port);
        QVERIFY(main->selectLink(LinkKind::Intranet));
        main->linkController().linkState().Stop = false;
        QCOMPARE(main->linkController().send(InstrumentProtocol::cmdIdentify()), SendResult::Answered);
        main->linkController().linkState().Stop = true;
        TfrmBalance *w = open(app);
        QVERIFY(w);
        showTab(w, "TabBalSM");
        auto *read = find<QToolButton>(w, "BtnLerBalance");
        QVERIFY(read->isEnabled());
        QTimer guard;   // a reading that would wait for ever is stopped, so that the test fails instead
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, w, [w] { find<QToolButton>(w, "BtnStop")->click(); });
        guard.start(20000);
        QElapsedTimer t;
        t.start();
        read->click();
        const qint64 took = t.elapsed();
        guard.stop();
        QVERIFY2(took < 5000, qPrintable(QString::number(took)));
        QCOMPARE(prompter.texts(Prompter::Kind::Warning), QStringList{QStringLiteral("O coletor não respondeu. Leitura interrompida.")});
        QVERIFY(read->isEnabled());
        QVERIFY(!read->isChecked());
        QCOMPARE(find<QLabel>(w, "StatusPaneMess")->text(), QStringLiteral("O coletor não respondeu. Leitura interrompida."));
        QCOMPARE(emu.log().filter(QRegularExpression(QStringLiteral("^RX NIVEL04$"))).size(), 1);
        w->hide();
    }
};

int main(int argc, char **argv)
{
    // A private X server of a common laptop size; where none can be had, an offscreen screen of
    // the same size.
    XServer server(XServer::Prefer::PrivateServer, QStringLiteral("1366x768x24"));
    QTemporaryDir dir;
    if (!server.display.isEmpty() && QProcessEnvironment::systemEnvironment().value(QStringLiteral("ZUNO_NO_X")).isEmpty()) {
        server.useInThisProcess();
    } else {
        const QString config = dir.filePath(QStringLiteral("screens.json"));
        QFile f(config);
        if (f.open(QIODevice::WriteOnly))
            f.write(R"({"screens": [{"name": "tela", "x": 0, "y": 0, "width": 1366, "height": 768, "logicalDpi": 96}]})");
        f.close();
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
    }
    QApplication app(argc, argv);
    TestBalanceRun test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_balancerun.moc"
