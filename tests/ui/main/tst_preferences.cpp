// The chart preferences of the settings file as the signal frames show them: the program
// started over a settings file (or none: the settings' own defaults), a configuration opened
// and read from the virtual machine, then the frames' charts, labels and panes looked up by
// name. A change the settings store reports reaches the open frames; stored colour numbers
// read as the colours they name.
#include "channels/core/channel/ChannelConfig.h"
#include "channels/core/config/ConfigFile.h"
#include "channels/ui/TFrmCanal.h"
#include "channels/ui/TFrmSimula.h"
#include "common/core/NumberFormat.h"
#include "common/ui/WinColor.h"
#include "platform/core/json/JsonFile.h"
#include "platform/core/prompt/Prompter.h"
#include "platform/ui/chart/RChart.h"
#include "shell/core/MainModel.h"
#include "shell/core/link/InstrumentLinkController.h"
#include "shell/core/settings/SettingsFile.h"
#include "shell/core/settings/SettingsModel.h"
#include "shell/core/acquisition/AcquisitionControl.h"
#include "shell/ui/TFormMain.h"
#include "shell/ui/ZunoStartup.h"
#include "signal/ui/TFrameSinal.h"
#include "tests/support/CollectorLoopback.h"
#include "tests/support/PrivateHomeMain.h"

#include <QAction>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QRegularExpression>
#include <QSplitter>
#include <QtTest>

namespace {

// Null until main hands its address to runInPrivateHome. The tests dereference it unchecked, so it
// has to be set before they run.
ScriptedPrompter *g_prompter = nullptr;

// The constructor starts the program over a fresh temporary folder, and openAndRead() then brings
// up a channel window with a reading. Until that has succeeded, frame(), child() and chart()
// return null, so a test checks its result first.
struct Rig
{
    // Declared before startup, so it is destroyed after it: the folder still exists while the
    // program shuts down.
    QTemporaryDir dir;
    std::unique_ptr<ZunoStartup> startup;
    TFormMain *main = nullptr;
    QString base;

    // settings: lines of the "Opções" section of the settings file (none: no file at all).
    explicit Rig(const QStringList &settings)
    {
        base = dir.filePath(QStringLiteral("base/"));
        QDir().mkpath(base + QStringLiteral("Maquina"));
        const QString folder = dir.filePath(QStringLiteral("zuno/"));
        QDir().mkpath(folder);
        {
            // The inner block ends the life of the QFile, which flushes and closes it before
            // ZunoStartup gets the folder.
            QFile ini(SettingsFile::iniPath(folder));
            if (!ini.open(QIODevice::WriteOnly))
                qWarning() << ini.errorString();
            // The section header and DiretorioBase are written even for an empty list, so such a
            // rig has a file that sets only the base folder and leaves every other key to its
            // default.
            ini.write(QStringLiteral("[Op\u00e7\u00f5es]\r\nDiretorioBase=%1\r\n").arg(base).toUtf8());
            for (const QString &line : settings)
                ini.write(line.toUtf8() + "\r\n");
        }
        keepCollectorsOnLoopback();   // the collector window never broadcasts
        startup = std::make_unique<ZunoStartup>(ZunoStartup::Options{folder, {}, false, QString()});
        main = startup->run();
        // The port lister is replaced by one that finds nothing, which keeps the serial ports of
        // the machine running the test out of the result.
        main->linkController().refreshPorts = [] { return QStringList(); };
        main->linkController().setPortList({});
        main->linkController().setTimeScale(0.1);
        main->acquisition().setTimeScale(0.1);
    }

    // One channel, one velocity tab, one average, read from the virtual machine.
    bool openAndRead()
    {
        // Builds the configuration in memory, saves it below the base folder, and opens it through
        // the main window like a stored one. False means that saving, choosing the link or opening
        // failed, or that no signal was there when the acquire action returned.
        ConfigDocument doc;
        doc.link.usb = true;
        doc.versao = QStringLiteral("1.0.0.0");
        doc.nomeConfig = QStringLiteral("Maquina\\Ponto 1.CFG9");
        ChannelConfig c;
        c.nrCanal = 1;
        c.nome = QStringLiteral("Motor LA");
        c.icp = true;
        // Drops whatever tabs a new ChannelConfig starts with, so the one pushed below is the only
        // tab.
        c.abas.clear();
        TabSettings::Settings s;
        s.norma = 2;
        s.freqMax = 4;
        s.nroPontos = 0;
        s.medias = 1;
        c.abas.push_back(s);
        doc.canais.push_back(ChannelConfigIO::toJson(c));
        const QString path = base + QStringLiteral("Maquina/Ponto 1.CFG9");
        // The order matters: the file must exist before AbreConfig gets its path, and the virtual
        // link is chosen before anything is read. The first step that fails stops the rest.
        if (!JsonFile::save(path, ConfigFile::toJson(doc)) || !main->selectLink(LinkKind::Virtual)
            || !main->AbreConfig(path))
            return false;
        main->actAdquireExecute();
        return frame() && frame()->engine().Sinal_Lido;
    }

    TFrameSinal *frame() const
    {
        // Looked up afresh on each call, so nothing is cached from before the configuration was
        // opened. Only the first channel window counts.
        const QList<TFrmCanal *> windows = main->channelWindows();
        return windows.isEmpty() ? nullptr : windows.first()->findChild<TFrameSinal *>();
    }
    template <class T>
    T *child(const char *name) const
    {
        TFrameSinal *f = frame();
        return f ? f->findChild<T *>(QLatin1String(name)) : nullptr;
    }
    RChart *chart(const char *name) const { return child<RChart>(name); }
};

// Counts the digits after the point of the number that starts the text: "12.345 Hz" gives 3, "12"
// gives 0, and text that starts with no number gives -1, which matches no expected count. The
// number must end at a word boundary, so a unit glued to the decimals, as in "2.50kCPM", gives 0.
int decimalsOf(const QString &text)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^-?\\d+(?:\\.(\\d+))?\\b")).match(text);
    return m.hasMatch() ? int(m.captured(1).size()) : -1;
}

QColor textColour(const QLabel *pane)
{
    return pane->palette().color(QPalette::WindowText);
}

// Takes the first graph with more than 10 points as the signal curve, passing over short graphs.
// With none that long it returns an invalid colour, which equals no expected one, so a chart
// without a curve fails the comparison.
QColor curveColour(RChart *chart)
{
    for (int i = 0; i < chart->graphCount(); ++i)
        if (chart->graph(i)->dataCount() > 10)
            return chart->graph(i)->pen().color();
    return QColor();
}

} // namespace

class TestPreferences : public QObject
{
    Q_OBJECT

private slots:
    // The lowest byte of a stored number is red, then green, then blue. 0x00102030 therefore reads
    // as red 0x30, green 0x20, blue 0x10; its three different bytes would expose any swapped pair.
    // Each number is checked in both directions.
    void storedColourNumbers()
    {
        const struct { quint32 number; QColor colour; } cases[] = {
            {0, QColor(0, 0, 0)},
            {255, QColor(255, 0, 0)},
            {65280, QColor(0, 255, 0)},
            {16711680, QColor(0, 0, 255)},
            {12632256, QColor(192, 192, 192)},
            {0x00102030u, QColor(0x30, 0x20, 0x10)},
        };
        for (const auto &c : cases) {
            QCOMPARE(WinColor::toColor(c.number), c.colour);
            QCOMPARE(WinColor::fromColor(c.colour), c.number);
        }
        // System colours follow the palette: the button face, the window text.
        QCOMPARE(WinColor::toColor(SettingsDefaults::kCorFaceBotao), QApplication::palette().color(QPalette::Button));
        QCOMPARE(WinColor::toColor(0xFF000008u), QApplication::palette().color(QPalette::WindowText));
    }

    // The values of each row follow the order of the columns, and the column names and types must
    // match the QFETCH lines of the test.
    void framesFollowTheSettingsFile_data()
    {
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<bool>("log");
        QTest::addColumn<bool>("grid");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QColor>("line");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("cursor1");
        QTest::addColumn<int>("handle");
        QTest::addColumn<int>("principal");
        QTest::addColumn<double>("highPass");
        QTest::addColumn<QString>("frequencyUnit");

        // Taken from the running palette because the default chart background is a system colour,
        // not a fixed one.
        const QColor face = QApplication::palette().color(QPalette::Button);
        QTest::newRow("no settings file: the settings' own defaults")
            << QStringList() << false << false << 2 << QColor(Qt::black) << face << QColor(Qt::red) << 10 << 5 << 5.0
            << QStringLiteral("Hz");
        // Each value differs from its default. AmpLin=0 means a logarithmic spectrum, 32768
        // (0x8000) is green 128, 16711680 (0xFF0000) is blue, and the decimal comma in "2,5" has
        // to be read as 2.5.
        QTest::newRow("a user's settings")
            << QStringList{QStringLiteral("AmpLin=0"), QStringLiteral("Grade=1"), QStringLiteral("CasasDecimais=4"),
                           QStringLiteral("CorLinha=32768"), QStringLiteral("FundoGrafico=16777215"),
                           QStringLiteral("Cursor1=16711680"), QStringLiteral("EspessSpliter=20"),
                           QStringLiteral("Freq_Principal=7"), QStringLiteral("FiltroIntegralPreferencial=2,5"),
                           QStringLiteral("FreqHz=0")}
            << true << true << 4 << QColor(0, 128, 0) << QColor(Qt::white) << QColor(Qt::blue) << 20 << 7 << 2.5
            << QStringLiteral("kCPM");
        // Numbers out of range go to the nearest limit: 9 decimals become 6, a handle of 500
        // becomes 50, and -3 frequencies become 1. Text that is no number falls back to the
        // default, 5.0.
        QTest::newRow("values beyond what the preferences offer")
            << QStringList{QStringLiteral("CasasDecimais=9"), QStringLiteral("EspessSpliter=500"),
                           QStringLiteral("Freq_Principal=-3"), QStringLiteral("FiltroIntegralPreferencial=x")}
            << false << false << 6 << QColor(Qt::black) << face << QColor(Qt::red) << 50 << 1 << 5.0
            << QStringLiteral("Hz");
    }

    void framesFollowTheSettingsFile()
    {
        QFETCH(QStringList, settings);
        QFETCH(bool, log);
        QFETCH(bool, grid);
        QFETCH(int, decimals);
        QFETCH(QColor, line);
        QFETCH(QColor, background);
        QFETCH(QColor, cursor1);
        QFETCH(int, handle);
        QFETCH(int, principal);
        QFETCH(double, highPass);
        QFETCH(QString, frequencyUnit);

        Rig rig(settings);
        QVERIFY(rig.openAndRead());
        // Any recorded prompt fails the row, with its text as the message. value(0) gives a
        // default entry when the list is empty, so the message can be built either way.
        QVERIFY2(g_prompter->calls.isEmpty(), qPrintable(g_prompter->calls.value(0).text));
        QCOMPARE(NumberFormat::decimals(), decimals);

        RChart *freq = rig.chart("RChartFreq");
        QVERIFY(freq);
        QCOMPARE(freq->yLogarithmic(), log);
        // The action is checked when the axis is logarithmic, whatever its object name suggests.
        QCOMPARE(rig.frame()->findChild<QAction *>(QStringLiteral("MenuEscalaLinear"))->isChecked(), log);
        for (const char *name : {"RChartFreq", "RChartTempo", "RChartTendencia"}) {
            QCOMPARE(rig.chart(name)->gridVisible(), grid);
            QCOMPARE(rig.chart(name)->chartColor(), background);
        }
        QCOMPARE(freq->xTitle(), frequencyUnit);
        QCOMPARE(curveColour(freq), line);
        QCOMPARE(curveColour(rig.chart("RChartTempo")), line);
        // The Cursor1 setting colours both the crosshair and the text of its status pane.
        QCOMPARE(freq->crosshairColor(1), cursor1);
        QCOMPARE(textColour(rig.child<QLabel>("StatusPaneF1")), cursor1);
        QCOMPARE(decimalsOf(freq->labels().labelText(13)), decimals);
        QCOMPARE(decimalsOf(rig.chart("RChartTempo")->labels().labelText(13)), decimals);
        QCOMPARE(decimalsOf(rig.child<QLabel>("StatusPaneF1")->text()), decimals);
        QCOMPARE(rig.child<QSplitter>("SplitterCentral")->handleWidth(), handle);
        // Freq_Principal sets how many entries FreqPrinc holds.
        QCOMPARE(int(rig.frame()->FreqPrinc.size()), principal);
        // A new tab takes its high-pass frequency from the preferences (a stored tab keeps its own).
        TFrmCanal *window = rig.main->channelWindows().first();
        TFrameSinal *added = window->frame(window->NovaAba());
        QVERIFY(added);
        QCOMPARE(added->findChild<QDoubleSpinBox *>(QStringLiteral("NumFreqIntegral"))->value(), highPass);
        QCOMPARE(added->findChild<QAction *>(QStringLiteral("MenuEscalaLinear"))->isChecked(), log);
    }

    // The preferences window edits the store and reports the change: the open frames apply it
    // at once, with the reading on screen; the spectrum scale stays the tab's own.
    void framesApplyAChangeTheStoreReports()
    {
        Rig rig({QStringLiteral("AmpLin=0")});
        QVERIFY(rig.openAndRead());
        // These pointers are used again after the change, so the frame has to restyle its existing
        // charts and not replace them.
        RChart *freq = rig.chart("RChartFreq");
        RChart *tempo = rig.chart("RChartTempo");
        // Pins the state before the change, so the later checks prove that the notification caused
        // the difference.
        QVERIFY(!freq->gridVisible());
        QCOMPARE(decimalsOf(freq->labels().labelText(13)), 2);

        // Room for the splitters to share out as asked. The simulator goes first: a window over
        // it would be moved beside it, into a width where the trend part goes below the charts.
        if (FrmSimula)
            FrmSimula->hide();
        rig.main->resize(1600, 1000);
        QWidget *sub = rig.main->channelWindows().first()->parentWidget();
        sub->setGeometry(0, 0, 1500, 800);
        QTRY_VERIFY(rig.child<QSplitter>("SplitterEsquerdo")->isVisible());
        QTest::qWait(50);   // anything the resizing left queued has run
        // If the window had been moved or resized meanwhile, the splitter shares checked below
        // would be measured on another layout.
        QCOMPARE(sub->geometry(), QRect(0, 0, 1500, 800));

        // Held by reference, so the assignments below land in the store itself.
        SettingsValues &v = rig.main->settings()->values();
        v.grade = true;
        v.casasDecimais = 3;
        v.corLinha = 255;
        v.fundoGrafico = 12632256;
        v.cursor1 = 32768;
        v.espessSpliter = 30;
        v.freqPrincipal = 9;
        v.splitterCentral = 30;
        // The one change the open tab must not follow: it was opened with AmpLin=0 and has to be
        // logarithmic still at the end.
        v.ampLin = true;
        // The checks follow without running the event loop, so the frames have to apply the change
        // within this call.
        rig.main->settings()->notifyChanged();

        QCOMPARE(NumberFormat::decimals(), 3);
        for (RChart *c : {freq, tempo, rig.chart("RChartTendencia")}) {
            QVERIFY(c->gridVisible());
            QCOMPARE(c->chartColor(), QColor(192, 192, 192));
        }
        QCOMPARE(curveColour(freq), QColor(Qt::red));
        QCOMPARE(curveColour(tempo), QColor(Qt::red));
        QCOMPARE(freq->crosshairColor(1), QColor(0, 128, 0));
        QCOMPARE(textColour(rig.child<QLabel>("StatusPaneF1")), QColor(0, 128, 0));
        QCOMPARE(decimalsOf(freq->labels().labelText(13)), 3);
        QCOMPARE(decimalsOf(tempo->labels().labelText(13)), 3);
        QCOMPARE(decimalsOf(rig.child<QLabel>("StatusPaneF1")->text()), 3);
        // Together with the SplitterCentral check in the test above, this shows that one setting
        // gives the handle width of both splitters.
        QCOMPARE(rig.child<QSplitter>("SplitterEsquerdo")->handleWidth(), 30);
        const QList<int> central = rig.child<QSplitter>("SplitterCentral")->sizes();
        QCOMPARE(central.size(), 2);
        // The first part's share in whole percent, handle excluded, may be 2 off the 30 asked for:
        // sizes 285 and 715 give 28 and pass.
        QVERIFY2(std::abs(100 * central[0] / (central[0] + central[1]) - 30) <= 2,
                 qPrintable(QStringLiteral("%1 : %2").arg(central[0]).arg(central[1])));
        QCOMPARE(int(rig.frame()->FreqPrinc.size()), 9);
        QVERIFY(freq->yLogarithmic());
        // Applying preferences must not discard the reading already taken.
        QVERIFY(rig.frame()->engine().Sinal_Lido);
    }
};

int main(int argc, char **argv)
{
    return runInPrivateHome<TestPreferences>(argc, argv, &g_prompter);
}

#include "tst_preferences.moc"
