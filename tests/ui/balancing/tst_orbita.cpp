// The orbit window offscreen, by object name, on the virtual machine: a reading fills the orbit
// chart and the value panes, the checks before a reading, the time copy, printing to a PDF, and
// a reading saved and reopened through the prompter.

#include "tests/support/MemoryStore.h"
#include "balancing/ui/TFrmOrbita.h"
#include "channels/core/simulator/VirtualMachine.h"
#include "common/iface/BalanceHost.h"
#include "common/iface/InstrumentLink.h"
#include "platform/core/prompt/Prompter.h"
#include "platform/ui/chart/RChart.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

// A link that carries no data: send() claims an answer, while readBlock() reports NoLink, so no
// samples can come from here. Its state is handed out by reference, which lets VirtualHost store
// the speed where users of the link read it.
struct NullLink : InstrumentLink
{
    InstrumentLinkState st;
    SendResult send(const QByteArray &) override { return SendResult::Answered; }
    void writeNoWait(const QByteArray &) override {}
    SendResult readBlock(const InstrumentProtocol::BlockRequest &) override { return SendResult::NoLink; }
    LinkKind linkKind() const override { return LinkKind::Virtual; }
    InstrumentLinkState &linkState() override { return st; }
};

// Stands in for the main program: level checks pass, nothing holds the read-all key down, and
// messages are collected in a list instead of being shown, so a test can compare them. The vm
// pointer is not owned and must be set before Mede_RPM() runs, which init() does.
struct VirtualHost : BalanceHost
{
    NullLink l;
    VirtualMachine *vm = nullptr;
    QStringList messages;
    InstrumentLink &link() override { return l; }
    bool isVirtual() const override { return true; }
    bool Le_Nivel(int) override { return true; }
    bool Mede_RPM() override
    {
        // The speed travels through the link state, not through the return value, which tells
        // success alone.
        l.st.RotacaoMain = float(vm->rpm);
        return true;
    }
    void Leitura_Habilitada(bool) override {}
    bool readAllDown() const override { return false; }
    void releaseReadAll() override {}
    void My_Message(const QString &t) override { messages << t; }
};

} // namespace

// One object serves all the tests, so vm and host are shared and init() puts back the values the
// tests rely on. Windows are local to a test and get the addresses of both members, which outlive
// them.
class OrbitaWindowTest : public QObject
{
    Q_OBJECT

    VirtualMachine vm;
    VirtualHost host;

    // A window on the virtual machine with named sensors and a short block (1k lines at 5 kHz).
    std::unique_ptr<TFrmOrbita> window()
    {
        auto w = std::make_unique<TFrmOrbita>();
        w->attach(&host, &vm);
        // Indices 6 and 0 come back elsewhere in these tests: as Orbit::Block::of(6, 0) for the
        // line and sample steps, as taqu and pontos in the saved record, and as "5k 1k" in the
        // window title.
        child<QComboBox>(*w, "ComboBoxFiltro")->setCurrentIndex(6);
        child<QComboBox>(*w, "ComboBoxLinhas")->setCurrentIndex(0);
        // Both names are needed before a reading: an empty one is refused with a message, as
        // checksBeforeReading() shows.
        child<QLineEdit>(*w, "EditNomeSensor1")->setText(QStringLiteral("Mancal H"));
        child<QLineEdit>(*w, "EditNomeSensor2")->setText(QStringLiteral("Mancal V"));
        return w;
    }

    // Clicks the read button and checks the outcome at once, so the reading must be complete when
    // click() returns. The message list is not cleared here, so a message left from earlier in the
    // same test fails it too. A failed check leaves this helper alone, not the calling test.
    void read(TFrmOrbita &w)
    {
        QToolButton *b = child<QToolButton>(w, "BtnLerOrbita");
        QVERIFY(b->isEnabled());
        b->click();
        QVERIFY2(host.messages.isEmpty(), qPrintable(host.messages.join('|')));
        QVERIFY(!b->isChecked());
    }

private slots:
    // Runs before each test and each data row. The fixed seed makes the simulated signals
    // repeatable.
    void init()
    {
        prompter = std::make_unique<ScriptedPrompter>();
        // The prompter is handed over as a raw pointer and stays owned by this object, so it must
        // live as long as it is installed.
        Prompter::setInstance(prompter.get());
        vm.setSeed(5);
        vm.rpm = 1800;
        vm.sensorPoint = {3, 2};
        vm.setLevel(VirtualMachine::DesbalMLA, 80);
        host.vm = &vm;
        host.messages.clear();
    }
    // Without this the installed pointer would dangle when the next init() replaces the prompter,
    // and after the last test.
    void cleanup() { Prompter::setInstance(nullptr); }

    void readingFillsOrbitAndPanes()
    {
        auto w = window();
        read(*w);
        QVERIFY(child<RChart>(*w, "RChartOrbita")->plottableCount() > 0);
        for (const char *k : {"RchartT1", "RchartT2", "RChartF1", "RChartF2"})
            QVERIFY2(child<RChart>(*w, k)->plottableCount() > 0, k);
        for (int c = 0; c < 2; ++c) {
            const QString n = QString::number(c + 1);
            QVERIFY(w->findChild<QLabel *>("StatusPanePP" + n)->text().endsWith(QStringLiteral("m/s2 PP")));
            QVERIFY(w->findChild<QLabel *>("StatusPaneRMS" + n)->text().endsWith(QStringLiteral("m/s2 RMS")));
            QVERIFY(w->findChild<QLabel *>("StatusPaneFase" + n)->text().startsWith(QStringLiteral("Fase= ")));
            // Panes are numbered from 1 but values() from 0. The peak-to-peak value cannot be
            // below the RMS of a signal centred on zero: a sine of amplitude 1 has 2 against about
            // 0.71.
            QVERIFY(w->values()[std::size_t(c)].pp > 0.0f);
            QVERIFY(w->values()[std::size_t(c)].pp >= w->values()[std::size_t(c)].rms);
        }
        QCOMPARE(child<QLabel>(*w, "StatusPaneNome1")->text(), QStringLiteral("Mancal H"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Mancal H Mancal V 5k 1k"));
        QVERIFY(w->fileName().endsWith(QStringLiteral(".Orbita")));
    }

    void checksBeforeReading_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("sensitivity") << "IOSensi2" << "0" << "Defina Sensibilidade para o canal 2";
        QTest::newRow("name") << "EditNomeSensor1" << "" << "Defina um Nome para o Canal 1";
    }
    void checksBeforeReading()
    {
        QFETCH(QString, control);
        QFETCH(QString, text);
        QFETCH(QString, message);
        auto w = window();
        // window() has already filled in both names, so the row's control is the one setting
        // spoiled on purpose.
        w->findChild<QLineEdit *>(control)->setText(text);
        QToolButton *b = child<QToolButton>(*w, "BtnLerOrbita");
        b->click();
        // Comparing with a one-element list also proves that a refused reading reports once and
        // raises no further message.
        QCOMPARE(host.messages, QStringList{message});
        QVERIFY(!b->isChecked());
        QCOMPARE(child<RChart>(*w, "RChartOrbita")->plottableCount(), 0);
    }

    // "Copia Tempo › Dados": rows of time, filtered channel 1 and 2 from time 0, one per sample.
    void timeCopyStartsAtZero()
    {
        auto w = window();
        read(*w);
        w->copyTempo();
        // Either line ending is accepted, and skipping empty parts drops the one left by a final
        // line break, which would otherwise make 1025 rows.
        const QStringList rows = QGuiApplication::clipboard()->text().split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts);
        QCOMPARE(rows.size(), 1024);
        const QStringList first = rows[0].split(QLatin1Char('\t'));
        QCOMPARE(first.size(), 3);
        QCOMPARE(first[0].toDouble(), 0.0);
        QVERIFY(rows[1].split(QLatin1Char('\t'))[0].replace(',', '.').toDouble() > 0.0);
    }

    void printToPdfHoldsTitleAndNames()
    {
        // The check depends on an external tool, so a machine without it skips the test instead of
        // failing.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext missing");
        auto w = window();
        read(*w);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("orbita.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        // The file is read right after this call, so print() must have finished the document when
        // it returns.
        w->print(printer);
        QProcess p;
        // The dash sends the extracted text to standard output, where the test picks it up.
        p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(p.waitForFinished(20000));
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY2(text.contains(QStringLiteral("Sistema Zuno - VALDRENA")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Mancal H x Mancal V")), qPrintable(text));
    }

    // The cursors of the spectrum, time and orbit charts drive the scroll bars and the readouts;
    // the mouse tools of the orbit chart; the preference colours; a second reading replaces the
    // curves instead of adding to them.
    void chartCursorsAndTools()
    {
        auto w = window();
        FramePreferences prefs;
        prefs.linha = QColor(10, 120, 30);
        prefs.cursor1 = QColor(200, 0, 200);
        // Set before the reading, so the curve drawn by it has to take the colour.
        w->setPreferences(prefs);
        read(*w);
        RChart *orbit = child<RChart>(*w, "RChartOrbita");
        // The count after the first reading is the reference: a redraw that kept old curves would
        // raise it on the second.
        const int drawn = orbit->plottableCount();
        read(*w);
        QCOMPARE(orbit->plottableCount(), drawn);
        auto *curve = qobject_cast<QCPCurve *>(orbit->plottable(0));
        QVERIFY(curve);
        QCOMPARE(curve->pen().color(), prefs.linha);
        QCOMPARE(orbit->crosshairColor(1), prefs.cursor1);

        const double df = Orbit::Block::of(6, 0).df;   // 5k, 1k lines
        RChart *f1 = child<RChart>(*w, "RChartF1"), *f2 = child<RChart>(*w, "RChartF2");
        // Moving the cursor and emitting the signal by hand stands for a mouse drag. Position 30.2
        // lies between two lines and must snap to 30, both in the scroll bar and on the cursor of
        // the other spectrum.
        f2->moveCrosshair(1, 30.2 * df, 0);
        emit f2->crossHairMove(1);
        QCOMPARE(child<QScrollBar>(*w, "ScrollBarIniF")->value(), 30);
        QCOMPARE(f1->crosshairPos(1).x(), 30 * df);
        f1->moveCrosshair(2, 34 * df, 0);
        emit f1->crossHairMove(2);
        // This bar holds the distance from cursor 1, not a position: 34 - 30 = 4.
        QCOMPARE(child<QScrollBar>(*w, "ScrollBarBandaF")->value(), 4);
        f1->moveCrosshair(3, 31 * df, 0);
        emit f1->crossHairMove(3);
        // Unlike the band, this bar holds the line number itself, so it reads 31 and not 1.
        QCOMPARE(child<QScrollBar>(*w, "ScrollBarPrincipal")->value(), 31);
        QCOMPARE(f2->crosshairPos(3).x(), 31 * df);

        RChart *t2 = child<RChart>(*w, "RchartT2");
        const double dt = Orbit::Block::of(6, 0).dtMs;
        t2->moveCrosshair(1, 99.6 * dt, 0);
        emit t2->crossHairMove(1);
        // The expected sample comes from Orbit::sampleAt, so the test follows the same rounding as
        // the program. The other time chart must then stand exactly on that sample.
        QCOMPARE(child<QScrollBar>(*w, "ScrollBarIniT")->value(), Orbit::sampleAt(99.6 * dt, dt));
        QCOMPARE(child<RChart>(*w, "RchartT1")->crosshairPos(1).x(), child<QScrollBar>(*w, "ScrollBarIniT")->value() * dt);

        orbit->moveCrosshair(1, 0.0, 0.0);
        // The cursors differ by 3 and 4, which makes the distance 5. The expected texts come from
        // Orbit::orbitCursors, so their number format is not fixed here.
        orbit->moveCrosshair(2, 3.0, 4.0);
        emit orbit->crossHairMove(2);
        QCOMPARE(orbit->labels().labelText(10), Orbit::orbitCursors(0, 0, 3, 4).distance);
        QCOMPARE(orbit->labels().labelText(8), Orbit::orbitCursors(0, 0, 3, 4).dx);

        child<QToolButton>(*w, "BtnZoon")->click();
        QVERIFY(!child<QToolButton>(*w, "BtnAutoRange")->isChecked());
        QCOMPARE(orbit->mouseAction(), RChart::MouseAction::ZoomDrag);
        child<QToolButton>(*w, "BtnMoverNotas")->click();
        QCOMPARE(orbit->mouseAction(), RChart::MouseAction::DragLabel);
        child<QToolButton>(*w, "BtnMoverNotas")->click();
        child<QToolButton>(*w, "BtnPan")->click();
        QCOMPARE(orbit->mouseAction(), RChart::MouseAction::Pan);
        // A hand zoom stays through a redraw until a scale button is pressed.
        orbit->zoom().zoomTo(QCPRange(-1, 1), QCPRange(-2, 2));
        // Moving the scroll bar forces the redraw that the hand zoom has to survive.
        child<QScrollBar>(*w, "ScrollBarIniT")->setValue(5);
        QCOMPARE(orbit->xRange().upper, 1.0);
        child<QToolButton>(*w, "BtnDesceEscala")->click();
        QCOMPARE(orbit->yRange().upper, orbit->xRange().upper);
        QCOMPARE(orbit->xRange().lower, -orbit->xRange().upper);
        child<QToolButton>(*w, "BtnCursor")->click();
        QCOMPARE(orbit->mouseAction(), RChart::MouseAction::DragCrosshair);
    }

    // A note typed and ticked shows boxed on the orbit chart; a file's note placed far outside
    // comes back inside the plot area; "Salvar Notas" saves the file with the new place.
    void notesOnTheOrbitChart()
    {
        auto w = window();
        read(*w);
        auto *grid = child<QTableWidget>(*w, "StringGridNotas");
        RChart *orbit = child<RChart>(*w, "RChartOrbita");
        grid->item(0, 1)->setText(QStringLiteral("Folga no mancal"));
        // Text alone does not show a note; the tick in column 0 does. Table row 0 belongs to label
        // 1, so row and note indices are one lower than the label number.
        QCOMPARE(orbit->labels().labelMode(1), RChart::LabelMode::Off);
        grid->item(0, 0)->setCheckState(Qt::Checked);
        QCOMPARE(orbit->labels().labelMode(1), RChart::LabelMode::Box);
        QCOMPARE(orbit->labels().labelText(1), QStringLiteral("Folga no mancal"));

        OrbitFile::Record r = w->record();
        // The position is far to the right of and above the plot. Note index 1 appears as label 2
        // in the other window.
        r.notes[1] = {QStringLiteral("fora"), 5000, -300, true};
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("notas.Orbita"));
        QVERIFY(OrbitFile::write(path, r));
        // This window is never attached to a host or machine: opening a file has to work without
        // them.
        TFrmOrbita other;
        other.resize(1000, 750);
        other.show();
        // The plot rectangle depends on the layout of the shown window, so the file is opened once
        // the window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        QVERIFY(other.openFile(path));
        RChart *o2 = child<RChart>(other, "RChartOrbita");
        const QPointF at = o2->labels().label(2)->position->coords();
        const QRect plot = o2->axisRect()->rect();
        // The label position is in pixels, like the rectangle, and must lie at least 9 pixels
        // inside each edge.
        QVERIFY2(plot.adjusted(9, 9, -9, -9).contains(at.toPoint()), qPrintable(QStringLiteral("%1,%2").arg(at.x()).arg(at.y())));
        QCOMPARE(o2->labels().labelMode(2), RChart::LabelMode::Box);
        // The answer is queued before the click, because the prompt is answered while click()
        // runs.
        prompter->push(path);
        child<QToolButton>(other, "BtnSalvarNotas")->click();
        const OrbitFile::ReadResult back = OrbitFile::read(path);
        QVERIFY(back.ok());
        // The file stores whole pixels, so the expected position is cut to an integer. Note 0 was
        // not touched and must survive the rewrite.
        QCOMPARE(back.record.notes[1].x, int(at.x()));
        QCOMPARE(back.record.notes[0].text, QStringLiteral("Folga no mancal"));
    }

    // "20k" is greyed for a collector that does not measure it, and a reading asked at 20k is
    // refused with a message.
    void twentyKOnlyWhenMeasured()
    {
        auto w = window();
        auto *list = child<QComboBox>(*w, "ComboBoxFiltro");
        // Greying works on the items of the list's own model, so this cast needs the combo box to
        // keep a QStandardItemModel.
        auto *model = qobject_cast<QStandardItemModel *>(list->model());
        w->setMede20kHz(false);
        QVERIFY(!model->item(8)->isEnabled());
        QVERIFY(model->item(7)->isEnabled());
        // A disabled item blocks the user but not setCurrentIndex(), which is how the test gets
        // past the list and reaches the check made by the reading itself.
        list->setCurrentIndex(8);
        child<QToolButton>(*w, "BtnLerOrbita")->click();
        QCOMPARE(host.messages.size(), 1);
        QVERIFY(host.messages[0].contains(QStringLiteral("20k")));
        QCOMPARE(child<RChart>(*w, "RChartOrbita")->plottableCount(), 0);
        w->setMede20kHz(true);
        QVERIFY(model->item(8)->isEnabled());
    }

    // Saved through the prompter and reopened in a new window: the samples within one code
    // step, the marks, the lists and the speed; opening leaves the file as it was.
    void saveAndReopen()
    {
        auto w = window();
        child<QToolButton>(*w, "ButtonK0")->setChecked(true);
        read(*w);
        const OrbitFile::Record before = w->record();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("leitura.Orbita"));
        prompter->push(path);
        child<QToolButton>(*w, "BtnSalvarOrbita")->click();
        QVERIFY2(QFile::exists(path), qPrintable(prompter->texts(Prompter::Kind::Error).join('|')));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Snapshot of the file as saved, compared byte for byte after another window has opened
        // it.
        const QByteArray bytes = f.readAll();
        f.close();

        TFrmOrbita other;
        prompter->push(path);
        child<QToolButton>(other, "BtnAbrirOrbita")->click();
        QVERIFY(prompter->texts(Prompter::Kind::Error).isEmpty());
        const OrbitFile::Record after = other.record();
        QCOMPARE(after.taqu, 6);
        QCOMPARE(after.pontos, 0);
        QCOMPARE(after.rpm, before.rpm);
        QCOMPARE(after.marks, before.marks);
        // Equal marks would prove nothing if both lists were empty.
        QVERIFY(!after.marks.empty());
        float maxP = OrbitFile::fullScale(before);
        for (std::size_t c = 0; c < 2; ++c) {
            // Equal sizes are checked first, because the loop indexes both signals by the length
            // of the original.
            QCOMPARE(after.sinais[c].size(), before.sinais[c].size());
            for (std::size_t i = 0; i < before.sinais[c].size(); ++i)
                QVERIFY(std::abs(after.sinais[c][i] - before.sinais[c][i]) <= maxP / 16000.0f * 1.01f);
        }
        QVERIFY(QFile(path).open(QIODevice::ReadOnly));
        QFile g(path);
        QVERIFY(g.open(QIODevice::ReadOnly));
        QCOMPARE(g.readAll(), bytes);
        QVERIFY(child<RChart>(other, "RChartOrbita")->plottableCount() > 0);
    }

private:
    std::unique_ptr<ScriptedPrompter> prompter;
};

// Supplies main() with the application object that the windows and the clipboard need. The moc
// file is included below it because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(OrbitaWindowTest)
#include "tst_orbita.moc"
