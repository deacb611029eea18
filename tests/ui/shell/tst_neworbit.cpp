// The orbit and cascade windows as a new user meets them on the demo, with the virtual machine as
// the link: an orbit read, saved in the demo folder and reopened with the same values; readings of
// the demo's tabs acquired and saved (F5) and their cascade. The windows are kept as orbita-demo.png
// and cascata-demo.png in the working folder. The orbit prints through the program's print dialog.
#include "ShellTestApp.h"

#include "balancing/ui/CascadePaintBox.h"
#include "balancing/ui/TFrmCascata.h"
#include "balancing/ui/TFrmOrbita.h"
#include "channels/ui/TFrmSimula.h"
#include "platform/core/prompt/Prompter.h"
#include "platform/ui/chart/RChart.h"
#include "platform/ui/grid/GridPrinter.h"
#include "shell/core/save/SaveAll.h"

#include <QComboBox>
#include <QDateTime>
#include <QHeaderView>
#include <QLineEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>
#include <QSignalSpy>
#include <QTableView>
#include <QToolButton>
#include <QtTest>
#include <cmath>

namespace {

// The print dialog as a person confirms it: into the test's file; the proposal is kept.
class PrintToFile : public GridPrintDialogs
{
public:
    QString path, proposed;
    int asked = 0;
    bool choosePrinter(QPrinter &printer, QWidget *) override
    {
        ++asked;
        proposed = printer.outputFileName();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    }
};

} // namespace

class TestNewOrbit : public QObject
{
    Q_OBJECT
    ScriptedPrompter prompter;

private slots:
    void initTestCase() { Prompter::setInstance(&prompter); }
    void cleanupTestCase() { Prompter::setInstance(nullptr); }

    void demoOrbitAndCascade()
    {
        ShellTestApp app;
        TFormMain *main = app.run();
        QVERIFY(main);
        QString why;
        QVERIFY2(!main->openDemo(QStringLiteral(ZUNO_SOURCE_DIR "/resources/demo/base"),
                                 app.dir.filePath(QStringLiteral("data")), &why).isEmpty(),
                 qPrintable(why));
        const QString demo = app.dir.filePath(QStringLiteral("data/demo"));

        // The orbit: "Órbita" on the tool bar, two named sensors, one reading.
        auto *orbita = main->findChild<QAction *>(QStringLiteral("BtnOrbita"));
        QVERIFY(orbita && orbita->isVisible() && orbita->isEnabled());
        orbita->trigger();
        QVERIFY(FrmOrbita && FrmOrbita->isVisible());
        TFrmOrbita &o = *FrmOrbita;
        o.resize(1200, 800);
        o.findChild<QComboBox *>(QStringLiteral("ComboBoxLinhas"))->setCurrentIndex(1);
        o.findChild<QLineEdit *>(QStringLiteral("EditNomeSensor1"))->setText(QStringLiteral("Motor LA H"));
        o.findChild<QLineEdit *>(QStringLiteral("EditNomeSensor2"))->setText(QStringLiteral("Motor LA V"));
        auto *ler = o.findChild<QToolButton *>(QStringLiteral("BtnLerOrbita"));
        QVERIFY(ler->isEnabled());
        // Fixed blocks: without a key phasor the revolutions are the zero crossings of the larger
        // signal, and a random block whose noise crosses zero between two code steps would give
        // the stored copy one crossing more or less than the reading it came from.
        QVERIFY(FrmSimula);
        FrmSimula->machine().setSeed(5);
        ler->click();
        QVERIFY2(prompter.calls.isEmpty(), qPrintable(prompter.calls.value(0).text));
        QVERIFY(o.findChild<RChart *>(QStringLiteral("RChartOrbita"))->plottableCount() > 0);
        const auto before = o.values();
        QVERIFY(before[0].pp > 0.0f && before[1].pp > 0.0f);
        // The charts get the window's height: the notes grid is only as tall as its five rows,
        // and shows them whole.
        auto height = [&o](const char *name) { return o.findChild<QWidget *>(QLatin1String(name))->height(); };
        auto *notes = o.findChild<QTableView *>(QStringLiteral("StringGridNotas"));
        QVERIFY(notes->viewport()->height() >= notes->verticalHeader()->length());
        QVERIFY2(height("RchartT1") + height("RchartT2") > 2 * notes->height()
                     && height("RChartOrbita") > 2 * notes->height(),
                 qPrintable(QStringLiteral("%1+%2, %3 against %4").arg(height("RchartT1")).arg(height("RchartT2"))
                                .arg(height("RChartOrbita")).arg(notes->height())));
        QVERIFY(o.grab().save(QStringLiteral("orbita-demo.png")));

        const QString path = QDir(demo).filePath(QStringLiteral("orbita-demo.Orbita"));
        prompter.push(path);
        o.findChild<QToolButton *>(QStringLiteral("BtnSalvarOrbita"))->click();
        QVERIFY2(QFile::exists(path), qPrintable(prompter.texts(Prompter::Kind::Error).join('|')));
        const OrbitFile::Record saved = o.record();
        // Reopened over a different reading: the values come back from the file (within one code step).
        FrmSimula->machine().setSeed(6);
        ler->click();
        FrmSimula->machine().setSeed(0);
        prompter.push(path);
        o.findChild<QToolButton *>(QStringLiteral("BtnAbrirOrbita"))->click();
        QVERIFY2(prompter.texts(Prompter::Kind::Error).isEmpty(), qPrintable(prompter.texts(Prompter::Kind::Error).join('|')));
        const OrbitFile::Record reopened = o.record();
        QCOMPARE(reopened.rpm, saved.rpm);
        QCOMPARE(reopened.marks, saved.marks);
        const auto after = o.values();
        for (std::size_t c = 0; c < 2; ++c) {
            QCOMPARE(reopened.sinais[c].size(), saved.sinais[c].size());
            QVERIFY2(std::abs(after[c].pp - before[c].pp) <= 0.01f * before[c].pp,
                     qPrintable(QStringLiteral("%1 %2").arg(after[c].pp).arg(before[c].pp)));
            QVERIFY(std::abs(after[c].rms - before[c].rms) <= 0.01f * before[c].rms);
            QVERIFY2(std::abs(after[c].fase - before[c].fase) <= 1.0f,
                     qPrintable(QStringLiteral("%1 %2").arg(after[c].fase).arg(before[c].fase)));
        }

        // "Imprimir": through the program's print dialog, as the channel windows' charts print;
        // without a printer it proposes a PDF file in the data folder, not one in the home.
        PrintToFile dialogs;
        dialogs.path = QDir(demo).filePath(QStringLiteral("orbita.pdf"));
        GridPrintDialogs::setInstance(&dialogs);
        // A dialog of the window's own would wait for a person: it is closed unanswered.
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [] {
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        });
        closer.start(500);
        o.findChild<QToolButton *>(QStringLiteral("BtnPrint"))->click();
        closer.stop();
        GridPrintDialogs::setInstance(nullptr);
        QCOMPARE(dialogs.asked, 1);
        if (QPrinterInfo::availablePrinters().isEmpty())
            QVERIFY2(dialogs.proposed.endsWith(QStringLiteral(".pdf")) && !dialogs.proposed.startsWith(QDir::homePath() + QStringLiteral("/print")),
                     qPrintable(dialogs.proposed));
        QVERIFY2(QFileInfo(dialogs.path).size() > 1000, qPrintable(dialogs.path));

        o.close();
        prompter.calls.clear();

        // Two readings of the demo's tabs acquired and saved (F5), each in its own second.
        QString tabFolder;
        for (int k = 0; k < 2; ++k) {
            if (k) {
                const qint64 second = QDateTime::currentSecsSinceEpoch();
                QTRY_VERIFY_WITH_TIMEOUT(QDateTime::currentSecsSinceEpoch() > second, 2000);
            }
            const SaveResult r = main->actMedirSalvarExecute(SignalFile::SavePolicy::Unattended);
            QVERIFY2(r.ok(), qPrintable(r.message));
            QVERIFY(!r.tabs.empty() && r.tabs.front().saved());
            tabFolder = QFileInfo(r.tabs.front().signalPath).absolutePath();
        }
        QVERIFY2(prompter.calls.isEmpty(), qPrintable(prompter.calls.value(0).text));

        auto *cascata = main->findChild<QAction *>(QStringLiteral("BtnCascata"));
        QVERIFY(cascata && cascata->isEnabled());
        cascata->trigger();
        QVERIFY(FrmCascata && FrmCascata->isVisible());
        TFrmCascata &c = *FrmCascata;
        c.resize(1000, 700);
        QSignalSpy loaded(&c, &TFrmCascata::loaded);
        c.selectFolder(tabFolder);
        QVERIFY(loaded.wait(3000) || !loaded.isEmpty());
        QVERIFY2(loaded.last().first().toInt() >= 2, qPrintable(tabFolder));
        QVERIFY(c.paintBox()->data().rows.size() >= 2);
        QVERIFY(c.grab().save(QStringLiteral("cascata-demo.png")));
        c.close();
    }
};

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestNewOrbit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_neworbit.moc"
