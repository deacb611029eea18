// The trend chart of a signal frame over a temporary tab folder of twelve monthly readings:
// ticks, row opening from the table, the crosshair and the status pane, the discard question,
// acquisitions, machine-history marks and the extrapolation curve.

#include "common/core/Codecs.h"
#include "common/core/DayTime.h"
#include "common/core/NumberFormat.h"
#include "common/iface/MachineHistory.h"
#include "platform/core/io/AtomicWrite.h"
#include "platform/core/prompt/Prompter.h"
#include "platform/ui/chart/RChart.h"
#include "signal/core/SampleLine.h"
#include "signal/core/files/SignalFile.h"
#include "signal/core/history/HistoryFile.h"
#include "signal/core/history/TabHistory.h"
#include "signal/core/history/TrendTableModel.h"
#include "signal/ui/ExtrapolationPanel.h"
#include "signal/ui/TFrameSinal.h"
#include "signal/ui/TrendPanel.h"
#include "tests/support/BareFrameHost.h"
#include "tests/support/FrameForm.h"
#include "ui_TFrameSinal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {

// Stands in for the frame's host. A test sets acquiring to make the frame believe a measurement is
// running, and reads rpms to see which speeds the frame sent out and in what order.
class BareHost : public BareFrameHost
{
public:
    bool acquiring = false;
    QList<float> rpms;   // speeds handed to the channel window

    bool acquisitionRunning() const override { return acquiring; }
    void setChannelRpm(float rpm) override { rpms << rpm; }
};

// A register that keeps its entries in memory; a save can be made to fail.
class FakeRegister : public MachineHistory
{
public:
    // Public so that tests can also fill it directly; entries put in that way skip the sort in
    // addEntry and send no notification.
    std::vector<Entry> list;
    bool failSave = false;

    bool isOpen() const override { return true; }
    std::vector<Entry> entries() const override { return list; }
    bool addEntry(const Entry &e, QString *error) override
    {
        // The failure path leaves the list untouched and writes through error, so a caller must
        // pass a valid string whenever failSave is set.
        if (failSave) {
            *error = QStringLiteral("disco cheio");
            return false;
        }
        list.push_back(e);
        // Keeps the list in date order, with entries of the same date in the order they were
        // added, so back() is the entry with the latest date.
        std::stable_sort(list.begin(), list.end(), [](const Entry &a, const Entry &b) { return a.date < b.date; });
        return true;
    }
};

// The 15th of month k + 1 of 2025 at 10:00, for k from 0 to 11: monthly(0) is 15 January and
// monthly(11) is 15 December. A larger k would make an invalid date.
double monthly(int k)
{
    return DayTime::fromDateTime(QDateTime(QDate(2025, k + 1, 15), QTime(10, 0)));
}

// One frame in a tab widget, with the helpers that fill and inspect it. The readings appear newest
// first below 11 header rows, so month k is model row 11 - k and table row 22 - k: September (k =
// 8) is model row 3, table row 14.
struct Window
{
    // Declared before tabs so that it is destroyed after it: the frame holds a pointer to this
    // host and must go first.
    BareHost host;
    QTabWidget tabs;
    // Owned by tabs once addTab has taken it, so it is not deleted here.
    TFrameSinal *frame = nullptr;

    explicit Window(const QString &folder)
    {
        host.ch.nomeCanal = QStringLiteral("Motor 1");
        host.ch.numeroCanal = QStringLiteral("1");
        host.prefs.prefLinhas = 0;   // 1024 samples per block
        host.state.pastaSelecionada = folder;
        host.state.diretorioBase = folder;
        frame = new TFrameSinal(&host);
        frame->FrameCreate();
        TabSetup s = frame->setup();
        // With one average a single block completes a reading, which is what feed() counts on when
        // it expects the status Final from its only block.
        s.averages = 1;
        frame->setSetup(s);
        tabs.resize(1100, 800);
        tabs.addTab(frame, QStringLiteral("V"));
        // Band 0 gets both levels, 2,0 and 4,0. The readings run from 1,0 to 3,2, so level 2 is
        // still ahead of the newest one, as the extrapolation test needs.
        frame->Alarme.Ativo[0] = true;
        frame->Alarme.Nivel1[0] = 2.0f;
        frame->Alarme.Nivel2[0] = 4.0f;
    }

    template <typename T>
    T *w(const char *name) const
    {
        // A missing name aborts the whole run through qFatal, so callers use the result without a
        // null check.
        T *found = frame->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no widget %s", name);
        return found;
    }
    RChart *chart() const { return frame->RChartTendencia(); }
    TrendPanel *trend() const { return frame->trendPanel(); }
    QTableWidget *table() const { return frameForm(frame)->TabTendencia; }

    // Points of the trend curve (class 1, in the preferences' line colour).
    int curvePoints() const
    {
        // Adds up the points of every plottable drawn in the trace colour, whether graph or curve,
        // so it works in both the time and the speed view. Anything else given that colour would
        // be counted too.
        int n = 0;
        for (int i = 0; i < chart()->plottableCount(); ++i) {
            QCPAbstractPlottable *p = chart()->plottable(i);
            if (p->pen().color() == host.prefs.linha)   // the trend is drawn in the trace colour
                n += int(p->interface1D() ? p->interface1D()->dataCount() : 0);
        }
        return n;
    }

    // Twelve monthly readings of 2025, RMS 1,0 rising by 0,2; the history rebuilt from them.
    void twelveReadings()
    {
        // Comes before the writes because the files go into DiretorioDeDados, which is read only
        // after this call.
        frame->MontaNome();
        for (int k = 0; k < 12; ++k) {
            // A failed check in this helper returns from the helper only: the test is marked as
            // failed but its remaining lines still run.
            SignalFile::Reading r;
            r.dataHora = monthly(k);
            r.nome = SignalFile::fileName(r.dataHora);
            r.rms = float(1.0 + 0.2 * k);
            r.pico = float(3.0 + 0.2 * k);
            // Speeds alternate between a high and a low group: 1780, 1699, 1782, 1697, 1784 and so
            // on. Order by speed therefore differs from order by date, which the speed view test
            // relies on.
            r.rpm = float(k % 2 == 0 ? 1780 + k : 1700 - k);
            r.samples.assign(1024, 0.0f);
            // Eight full sine periods over the 1024 samples, with the reading's peak as amplitude.
            for (int j = 0; j < 1024; ++j)
                r.samples[size_t(j)] = float(r.pico * std::sin(2 * M_PI * 8 * j / 1024.0));
            QString error;
            QVERIFY2(SignalFile::write(frame->DiretorioDeDados + r.nome, r, &error), qPrintable(error));
        }
        QVERIFY(frame->BtnRefazClick());
        // The rebuild goes on after the click returns, so the row count and the history file may
        // be checked only once the frame is no longer busy.
        QTRY_VERIFY_WITH_TIMEOUT(!frame->isHistoryBusy(), 20000);
        QCOMPARE(frame->history().model()->rowCount(), 12);
        QVERIFY(QFileInfo::exists(frame->history().nomeHistorico()));
        // Lets events still queued by the rebuild run now, before a test attaches its spies and
        // starts counting openings.
        QCoreApplication::processEvents();
    }

    // An unsaved reading from the collector.
    void feed()
    {
        // The block length matches the 1024 samples chosen by prefLinhas in the constructor.
        std::vector<int> s(1024);
        for (int k = 0; k < 1024; ++k)
            s[size_t(k)] = int(std::lround(500 * std::sin(2 * M_PI * 8 * k / 1024.0)));
        ReadingInputs in;
        in.sensi = 2.0f;
        QVERIFY(!frame->Inicia_Leitura(in).has_value());
        // The marks lie 128 samples apart, exactly one period of the sine above (1024 / 8).
        const std::vector<int> marks{0, 128};
        QCOMPARE(frame->GeraGrafico(SampleLine::encode(s, marks)).status, TabSignals::BlockStatus::Final);
        // The reading is complete but unsaved; this is the state in which opening another reading
        // has to ask first.
        QVERIFY(!frame->engine().SalvouSinal);
    }
};

// x of the running-speed mark (the green marker of class 6), NaN when there is none.
double runningSpeedMarkX(RChart *c)
{
    for (int g = 0; g < c->graphCount(); ++g) {
        QCPGraph *graph = c->graph(g);
        if (graph->lineStyle() == QCPGraph::lsNone && graph->dataCount() == 1
            && graph->scatterStyle().pen().color() == QColor(0, 128, 0))
            return graph->data()->at(0)->key;
    }
    return std::nan("");
}

// A file that cannot be opened gives an empty array, the same as an empty file, so a comparison of
// two results does not show that the file exists.
QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Qt Test runs each private slot as a test, with init() before and cleanup() after it. Each test
// builds its own Window over the fresh folder, and the scripted prompter answers the questions and
// records them.
class TestTrend : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void untickingRemovesThePointAtOnceAndTheFileWaits();
    void speedViewKeepsTableOrderAndAlarmLinesOnlyByTime();
    void selectingARowReadsItsFileOnce();
    void crosshairBetweenReadingsOpensTheNearer();
    void positionPaneWithNewestSelectedReopensIt();
    void unsavedReadingAsksOnceAndNoKeepsIt();
    void nothingOpensDuringAnAcquisition();
    void markNeedsAnOpenRegisterAndIsDrawn();
    void copyTextsFollowTheChosenValue();
    void finishedReadingShowsTheModesUsualValue();
    void pictureIsSavedUnderTheProposedName();
    void doubleClickGivesTheReadingTheChannelSpeed();
    void doubleClickTakesTheDefRpmPath();
    void extrapolationKeepsExactlyOneCurve();
    void extrapolationRefusals();

private:
    // Answers are pushed before the action that asks for them; calls and texts() show afterwards
    // what was asked.
    ScriptedPrompter m_prompter;
    QTemporaryDir *m_dir = nullptr;
};

void TestTrend::init()
{
    // Fixes the language, the two decimals and the comma, so that expected texts such as "3,20" do
    // not depend on the machine's settings.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    NumberFormat::setDecimals(2);
    NumberFormat::setDecimalSeparator(u',');
    // A new prompter drops answers left over and calls recorded by the previous test.
    m_prompter = ScriptedPrompter();
    Prompter::setInstance(&m_prompter);
    // Tests start without a machine register; the one that needs it installs its own.
    MachineHistory::setInstance(nullptr);
    m_dir = new QTemporaryDir;
}

void TestTrend::cleanup()
{
    // A test's register is a local object and is gone by now, so the global pointer to it must be
    // dropped.
    MachineHistory::setInstance(nullptr);
    // The test's Window has already been destroyed here, so no frame is still using the folder.
    delete m_dir;
}

void TestTrend::untickingRemovesThePointAtOnceAndTheFileWaits()
{
    Window win(m_dir->path());
    win.twelveReadings();
    QCOMPARE(win.curvePoints(), 12);
    const QByteArray before = bytesOf(win.frame->history().nomeHistorico());
    // Table row 13 is model row 2, the October reading.
    QTableWidgetItem *tick = win.table()->item(13, TrendTableModel::ColActive);
    QVERIFY(tick);
    tick->setCheckState(Qt::Unchecked);
    QCOMPARE(win.curvePoints(), 11);                          // no event loop needed
    QCoreApplication::processEvents();
    QCOMPARE(win.curvePoints(), 11);
    // The untick changes only the table and the chart. The history file keeps its bytes until the
    // save button is clicked.
    QCOMPARE(bytesOf(win.frame->history().nomeHistorico()), before);
    QVERIFY(win.w<QToolButton>("BtnSalvaTendencia")->isEnabled());
    QVERIFY(win.frame->BtnSalvaTendenciaClick());
    QVERIFY(bytesOf(win.frame->history().nomeHistorico()) != before);

    // No ticked row: an empty chart without alarm lines.
    for (int r = 11; r < 23; ++r)
        win.table()->item(r, TrendTableModel::ColActive)->setCheckState(Qt::Unchecked);
    // All twelve table rows, 11 to 22, are now unticked, including row 13 from before.
    QCOMPARE(win.curvePoints(), 0);
    // The alarm lines are the items of class 10; with no point left to draw they go as well.
    QCOMPARE(win.chart()->itemCount(10), 0);
}

void TestTrend::speedViewKeepsTableOrderAndAlarmLinesOnlyByTime()
{
    Window win(m_dir->path());
    win.twelveReadings();
    QCOMPARE(win.chart()->itemCount(10), 2);                   // both levels, active band, time view
    // Switching to speed on the x axis removes the alarm lines and, as checked below, disables the
    // level 2 choice.
    win.w<QRadioButton>("RadioBtnRPM")->setChecked(true);
    QCOMPARE(win.chart()->itemCount(10), 0);
    // The speed view must use a QCPCurve: a QCPGraph sorts its points by x, while a curve keeps
    // them in the order of its own parameter, so the line can run back and forth between speeds.
    QCPCurve *curve = nullptr;
    for (int i = 0; i < win.chart()->plottableCount(); ++i)
        if (auto *c = qobject_cast<QCPCurve *>(win.chart()->plottable(i)))
            curve = c;
    QVERIFY(curve);
    QCOMPARE(curve->dataCount(), 12);
    // Point k belongs to month k, oldest first, so the expected x values jump between the two
    // speed groups.
    for (int k = 0; k < 12; ++k)
        QCOMPARE(curve->data()->at(k)->key, double(k % 2 == 0 ? 1780 + k : 1700 - k));
    QVERIFY(!win.w<QRadioButton>("RadioButtonAla2")->isEnabled());
    // The crosshair takes the reading of the nearest speed, wherever it stands in the table.
    QSignalSpy opened(win.trend(), &TrendPanel::rowOpened);
    // 1784,2 lies closest to 1784, the speed of k = 4; its neighbours are 1782 and 1786. In the
    // table those three readings are not next to each other.
    win.chart()->moveCrosshair(1, 1784.2, 1);
    // Called directly to play the end of a drag, which is when the panel opens a reading.
    win.trend()->crosshairReleased(1);
    QCOMPARE(opened.count(), 1);
    QCOMPARE(opened.last().at(0).toInt(), 12 - 1 - 4);          // 1784 rpm, May
    win.w<QRadioButton>("RadioBtnTempo")->setChecked(true);
    QVERIFY(win.w<QRadioButton>("RadioButtonAla2")->isEnabled());
    QCOMPARE(win.w<QRadioButton>("RadioButtonAla2")->text(), QStringLiteral("Alarme 2 (4,00)"));

    // Level 1 only: no lines, and "Alar. 2" without a level.
    win.frame->Alarme.Nivel2[0] = 0;
    // The alarm level was changed in the frame's data behind the panel's back, so the chart has to
    // be told to redraw.
    win.frame->trendPanel()->redraw();
    QCOMPARE(win.chart()->itemCount(10), 0);
    QVERIFY(!win.w<QRadioButton>("RadioButtonAla2")->isEnabled());
    QCOMPARE(win.w<QRadioButton>("RadioButtonAla2")->text(), QStringLiteral("Alar. 2"));
}

void TestTrend::selectingARowReadsItsFileOnce()
{
    Window win(m_dir->path());
    win.twelveReadings();
    QSignalSpy opened(win.trend(), &TrendPanel::rowOpened);
    win.table()->setCurrentCell(14, 5);                        // model row 3, the peak column
    QCOMPARE(opened.count(), 1);
    QCOMPARE(opened.at(0).at(0).toInt(), 3);
    // The frame, the engine and the history must agree on the reading: model row 3 is month 11 - 3
    // = 8, September.
    QCOMPARE(win.frame->NomeArquivoSinal, win.frame->history().signalFileOf(3));
    QCOMPARE(win.frame->engine().Dados.DataHora, monthly(8));
    // The clicked column also chooses the value shown in the trend: column 5 selects item 1 of the
    // list.
    QCOMPARE(win.w<QComboBox>("ComboBoxTendencia")->currentIndex(), 1);
    auto *bar = win.w<QScrollBar>("ScrollBarTendencia");
    // The bar runs against the table: its maximum is the newest reading, and each step down is one
    // model row older.
    QCOMPARE(bar->value(), bar->maximum() - 3);
    // The position counts from the oldest reading: 12 - 3 = 9.
    QCOMPARE(win.w<QLabel>("StatusPaneTendencia")->text(), QStringLiteral("9/12"));
    // The same cell again opens nothing; the header rows clear the charts.
    win.table()->setCurrentCell(14, 5);
    QCOMPARE(opened.count(), 1);
    win.table()->setCurrentCell(5, 5);
    QCOMPARE(opened.count(), 1);
    // Row 5 is a header row, so there is no reading to show and the engine is left without a
    // signal.
    QVERIFY(!win.frame->engine().Sinal_Lido);

    // The history bar moved by the user opens its row; moves made in code do not.
    bar->setValue(bar->maximum());
    // Gives an opening that was merely queued the chance to happen, so that the unchanged count
    // means something.
    QCoreApplication::processEvents();
    QCOMPARE(opened.count(), 1);
    // triggerAction goes the way of a user's step, unlike setValue. One step below the maximum is
    // model row 1, table row 12.
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    QTRY_COMPARE(opened.count(), 2);
    QCOMPARE(opened.at(1).at(0).toInt(), 1);
    QCOMPARE(win.table()->currentRow(), 12);
}

void TestTrend::crosshairBetweenReadingsOpensTheNearer()
{
    Window win(m_dir->path());
    win.twelveReadings();
    QSignalSpy opened(win.trend(), &TrendPanel::rowOpened);
    struct Case {
        double x;
        int row;
    };
    // The first two points lie between 15 May and 15 June, 31 days apart: 5 days from one end is
    // 26 from the other. The last two lie outside the data and must stop at the end readings.
    const Case cases[] = {
        {monthly(4) + 5, 12 - 1 - 4},     // 5 days after May 15: May
        {monthly(5) - 5, 12 - 1 - 5},     // 5 days before June 15: June
        {monthly(0) - 90, 11},            // before every reading: the oldest
        {monthly(11) + 90, 0},            // after every reading: the newest
    };
    for (const Case &c : cases) {
        win.chart()->moveCrosshair(1, c.x, 1);
        win.trend()->crosshairReleased(1);
        QCOMPARE(opened.last().at(0).toInt(), c.row);
        QCOMPARE(win.table()->currentRow(), c.row + 11);
        // After the release the crosshair snaps from where it was dropped to the exact date of the
        // reading opened.
        QCOMPARE(win.chart()->crosshairPos(1).x(), win.frame->history().model()->dateAt(c.row));
    }
    // One opening for each release: moving the table selection along with the crosshair must not
    // open the file a second time.
    QCOMPARE(opened.count(), 4);
}

void TestTrend::positionPaneWithNewestSelectedReopensIt()
{
    Window win(m_dir->path());
    win.twelveReadings();
    QSignalSpy opened(win.trend(), &TrendPanel::rowOpened);
    // Table row 13 is model row 2, so the clicks below lead to rows 1, 0 and 0 again.
    win.table()->setCurrentCell(13, 4);
    QCOMPARE(opened.count(), 1);
    auto *pane = win.w<QLabel>("StatusPaneTendencia");
    QTest::mouseClick(pane, Qt::LeftButton);
    QCOMPARE(opened.count(), 2);
    QCOMPARE(opened.last().at(0).toInt(), 1);                  // one newer
    QTest::mouseClick(pane, Qt::LeftButton);
    QTest::mouseClick(pane, Qt::LeftButton);                   // row 11 selected: the newest again
    QCOMPARE(opened.count(), 4);
    QCOMPARE(opened.at(2).at(0).toInt(), 0);
    // The second opening of row 0 shows that a click with the newest already selected reads it
    // again instead of doing nothing.
    QCOMPARE(opened.at(3).at(0).toInt(), 0);
    QCOMPARE(win.frame->engine().Dados.DataHora, monthly(11));
}

void TestTrend::unsavedReadingAsksOnceAndNoKeepsIt()
{
    Window win(m_dir->path());
    win.twelveReadings();
    // Selects the newest row first, so there is a known row for the selection to return to after
    // No.
    win.table()->setCurrentCell(11, 4);
    win.feed();
    // The date identifies the unsaved reading; as long as the engine still shows it, the reading
    // has not been replaced.
    const double live = win.frame->engine().Dados.DataHora;
    QSignalSpy opened(win.trend(), &TrendPanel::rowOpened);
    m_prompter.push(Prompter::Button::No);
    win.table()->setCurrentCell(15, 4);
    QCOMPARE(m_prompter.texts(Prompter::Kind::Question), QStringList{QStringLiteral("O Sinal não foi salvo. Descartar?")});
    QCOMPARE(opened.count(), 0);
    QCOMPARE(win.frame->engine().Dados.DataHora, live);
    QVERIFY(!win.frame->engine().SalvouSinal);
    QCOMPARE(win.table()->currentRow(), 11);                    // the selection went back

    // An update of the values shows the newest reading only over a saved one: no question.
    QVERIFY(win.frame->BtnRefazTendenciaClick());
    // The count is still 1, from the refused selection above, so the update neither asked nor
    // opened anything.
    QCOMPARE(m_prompter.texts(Prompter::Kind::Question).size(), 1);
    QCOMPARE(win.frame->engine().Dados.DataHora, live);
    QCOMPARE(opened.count(), 0);

    // The crosshair asks the same single question; Yes opens the reading once.
    m_prompter.push(Prompter::Button::Yes);
    win.chart()->moveCrosshair(1, monthly(2), 1);
    win.trend()->crosshairReleased(1);
    // One more question and one opening, although the release also moves the table selection: the
    // answer Yes must cover both.
    QCOMPARE(m_prompter.texts(Prompter::Kind::Question).size(), 2);
    QCOMPARE(opened.count(), 1);
    QCOMPARE(win.frame->engine().Dados.DataHora, monthly(2));
}

void TestTrend::nothingOpensDuringAnAcquisition()
{
    Window win(m_dir->path());
    win.twelveReadings();
    win.host.acquiring = true;
    QSignalSpy opened(win.trend(), &TrendPanel::rowOpened);
    // From here the test tries four ways to open a reading: table row, crosshair, position pane
    // and history bar. Each must be refused while the host reports an acquisition.
    win.table()->setCurrentCell(14, 4);
    win.chart()->moveCrosshair(1, monthly(3), 1);
    win.trend()->crosshairReleased(1);
    QTest::mouseClick(win.w<QLabel>("StatusPaneTendencia"), Qt::LeftButton);
    win.w<QScrollBar>("ScrollBarTendencia")->triggerAction(QAbstractSlider::SliderSingleStepSub);
    QCoreApplication::processEvents();
    QCOMPARE(opened.count(), 0);
    QCOMPARE(win.frame->engine().Dados.DataHora, monthly(11));   // the newest, shown after the rebuild
}

void TestTrend::markNeedsAnOpenRegisterAndIsDrawn()
{
    Window win(m_dir->path());
    win.twelveReadings();
    win.table()->setCurrentCell(13, 4);                        // viewed: model row 2, September

    // Without a register: said so, nothing asked, nothing drawn.
    win.trend()->MenuDefineMarcaTendClick();
    QCOMPARE(m_prompter.texts(Prompter::Kind::Warning).size(), 1);
    // The refusal comes before the title is asked for, so the user does not type one in vain.
    QVERIFY(m_prompter.texts(Prompter::Kind::Text).isEmpty());
    QCOMPARE(win.chart()->itemCount(8), 0);

    // From here on the chart reads its marks from this register. Marks are items of class 8, two
    // for each entry.
    FakeRegister reg;
    reg.list.push_back({monthly(4) + 3, QStringLiteral("Alinhamento"), {}});
    MachineHistory::setInstance(&reg);                          // the frame hears of it
    QCOMPARE(win.chart()->itemCount(8), 2);                     // line and label

    m_prompter.push(QStringLiteral("Troca de rolamento"));
    win.trend()->MenuDefineMarcaTendClick();
    QCOMPARE(reg.list.size(), size_t(2));
    // The mark takes the date of the viewed reading: table row 13 is model row 2, month 11 - 2 =
    // 9, October. It is last in the list because it is later than the entry of 18 May.
    QCOMPARE(reg.list.back().date, monthly(9));
    QCOMPARE(reg.list.back().title, QStringLiteral("Troca de rolamento"));
    // FakeRegister sends no notification from addEntry, so the new mark appears through the menu
    // action itself.
    QCOMPARE(win.chart()->itemCount(8), 4);
    bool found = false;
    // The base class is named because RChart has its own itemCount, taking a class number, which
    // hides the one without arguments.
    for (int i = 0; i < win.chart()->QCustomPlot::itemCount(); ++i)
        if (auto *t = qobject_cast<QCPItemText *>(win.chart()->item(i)))
            found = found || t->text() == QStringLiteral("15/10/2025\n2,80 mm/s (RMS)\nTroca de rolamento");
    QVERIFY(found);

    // An empty title adds nothing; a failed save is reported and adds nothing.
    m_prompter.push(QString());
    win.trend()->MenuDefineMarcaTendClick();
    reg.failSave = true;
    m_prompter.push(QStringLiteral("Outra"));
    win.trend()->MenuDefineMarcaTendClick();
    QCOMPARE(reg.list.size(), size_t(2));
    QCOMPARE(m_prompter.texts(Prompter::Kind::Warning).last(), QStringLiteral("disco cheio"));

    // Every entry is drawn, not only thirty.
    for (int k = 0; k < 38; ++k)
        reg.list.push_back({monthly(0) + 7.0 * k, QStringLiteral("Inspeção %1").arg(k), {}});
    // The entries were pushed straight into the list, so the frame learns of them only through
    // this call.
    MachineHistory::notifyChanged();
    // The 2 entries from before and 38 new ones make 40, each with a line and a label: 80 items.
    QCOMPARE(win.chart()->itemCount(8), 2 * 40);
}

void TestTrend::copyTextsFollowTheChosenValue()
{
    Window win(m_dir->path());
    win.twelveReadings();
    // The clicked column decides which value is copied; column 4 is the RMS. The newest reading
    // has 1,0 + 0,2 * 11 = 3,20.
    win.table()->setCurrentCell(11, 4);
    const QStringList data = win.trend()->copyDataText().split(u'\n');
    QCOMPARE(data.at(1), QStringLiteral("Tendencia (RMS)"));
    QVERIFY(data.contains(QStringLiteral("15/12/2025 10:00:00\t3,20")));
    QCOMPARE(data.last(), QStringLiteral("\t"));
    const QStringList table = win.trend()->copyTableText().split(u'\n');
    QCOMPARE(table.size(), 11 + 12 + 1);
    QVERIFY(table.at(11).startsWith(QStringLiteral("15/12/2025 10:00:00\t")));
}

void TestTrend::finishedReadingShowsTheModesUsualValue()
{
    Window win(m_dir->path());
    auto *list = win.w<QComboBox>("ComboBoxTendencia");
    QVERIFY(list->count() > 2);
    // Each pair is a mode index and the list item it should choose: item 1 for modes 0 and 1, item
    // 0 for modes 2 and 3.
    for (const auto &[mode, item] : {std::pair{0, 1}, std::pair{1, 1}, std::pair{2, 0}, std::pair{3, 0}}) {
        TabSetup s = win.frame->setup();
        s.modeIndex = mode;
        win.frame->setSetup(s);
        // Starts from item 2, which is not the expected result of any mode, so the check cannot
        // pass without a change.
        list->setCurrentIndex(2);
        win.trend()->chooseDefaultItem();
        QCOMPARE(list->currentIndex(), item);
    }
}

void TestTrend::pictureIsSavedUnderTheProposedName()
{
    Window win(m_dir->path());
    win.twelveReadings();
    const QString proposed = win.trend()->proposedPictureName();
    QVERIFY2(proposed.startsWith(QStringLiteral("Curva de Tendência Velocidade (RMS) ")), qPrintable(proposed));
    QVERIFY(proposed.endsWith(QStringLiteral(".jpg")));
    // A name whose ending is no picture format: the file must still be written as JPEG, which the
    // reader below detects from the content.
    const QString target = m_dir->filePath(QStringLiteral("curva.v1"));
    m_prompter.push(target);
    win.trend()->MenuSalvarFiguraTendClick();
    QVERIFY(QFileInfo(target).size() > 0);
    QCOMPARE(QImageReader(target).format(), QByteArray("jpeg"));
    // The prompter is offered a full path; only the part after the last slash is compared with the
    // proposed name.
    QCOMPARE(m_prompter.calls.first().text.section(u'/', -1), proposed);
}

void TestTrend::doubleClickGivesTheReadingTheChannelSpeed()
{
    Window win(m_dir->path());
    win.twelveReadings();
    win.table()->setCurrentCell(14, 2);                        // model row 3, September
    const QString file = win.frame->NomeArquivoSinal;
    const QByteArray before = bytesOf(file);

    // No speed in the channel window: the reading keeps its own.
    emit win.table()->cellDoubleClicked(14, 2);
    // A double click without a channel speed writes nothing, yet the selection still moves one
    // column to the right.
    QCOMPARE(bytesOf(file), before);
    QCOMPARE(win.table()->currentColumn(), 3);

    win.host.ch.rpm = 1795.5f;
    emit win.table()->cellDoubleClicked(14, 3);
    QCOMPARE(win.frame->history().model()->row(3).rpm, QStringLiteral("1795,50"));
    // 1795,5 has an exact float value, so it can be compared without rounding after the trip
    // through the file.
    QCOMPARE(SignalFile::read(file).reading.rpm, 1795.5f);
    const History::ReadResult h = History::read(win.frame->history().nomeHistorico());
    // The history file lists the readings oldest first, so September is row 8 there but row 3 in
    // the model.
    QCOMPARE(History::cellNumber(h.rows.at(8).rpm), 1795.5);     // saved with the table
    QCOMPARE(win.table()->currentColumn(), 4);
    // The last (empty) row takes nothing.
    emit win.table()->cellDoubleClicked(23, 2);
    QCOMPARE(win.frame->history().model()->rowCount(), 12);
}

// The double click sets the speed the way "Def RPM" does (TFrameSinal::DefineRPM): file first,
// then the shown reading's row and the table; the fine tuning is reset and the running-speed
// mark drawn. The last column is clicked, so the selection does not move on and reopen the file.
void TestTrend::doubleClickTakesTheDefRpmPath()
{
    struct Case {
        const char *name;
        bool keepUnsaved;   // a new reading shown, and No to the discard question
        bool failWrite;     // the signal file cannot be replaced
    };
    const Case cases[] = {
        {"the shown reading takes the speed", false, false},
        {"an unsaved reading kept: nothing changes", true, false},
        {"the file refuses the speed: row and file keep theirs, one message", false, true},
    };
    // Far from September's own 1788, so the running-speed mark has to move to another spectrum
    // line.
    const float rpm = 2400.5f;
    for (const Case &c : cases) {
        // A separate folder for each case, so that speeds written in one case are not found by the
        // next.
        QTemporaryDir dir;
        Window win(dir.path());
        win.twelveReadings();
        m_prompter.calls.clear();
        win.host.ch.rpm = rpm;
        const int last = win.table()->columnCount() - 1;
        TrendTableModel *model = win.frame->history().model();
        // Taken from the history and not from the frame, because in the unsaved case the frame
        // shows a different reading.
        const QString file = win.frame->history().signalFileOf(3);   // September
        const QString history = win.frame->history().nomeHistorico();
        const QString rowRpm = model->row(3).rpm;
        const QByteArray fileBefore = bytesOf(file), historyBefore = bytesOf(history);
        if (c.keepUnsaved) {
            win.table()->setCurrentCell(11, 4);
            win.feed();
            m_prompter.push(Prompter::Button::No);
        }
        // In the unsaved case this selection already asks and gets the No; the selection returns
        // to row 11. The double click below must not ask again, hence the single question checked
        // later.
        win.table()->setCurrentCell(14, last);
        const double shown = win.frame->engine().Dados.DataHora;
        const float shownRpm = win.frame->engine().Dados.RPM;
        auto *track = win.w<QSlider>("TrackBarMicroChange");
        // Any value other than 0 will do: it makes the reset visible, or shows that nothing was
        // reset.
        track->setValue(300);
        const qsizetype speedsBefore = win.host.rpms.size();
        if (c.failWrite)
            AtomicWrite::setFaultHook([file](AtomicWrite::Step step, int, const QString &target) {
                // Fails only the final rename, and only for this signal file, as if the disk were
                // full. Other steps and other files go on normally.
                return step == AtomicWrite::Step::Rename && QFileInfo(target) == QFileInfo(file) ? ENOSPC : 0;
            });
        emit win.table()->cellDoubleClicked(14, last);
        // The hook is global, so it is removed at once; otherwise it would also act on the next
        // case.
        AtomicWrite::setFaultHook({});

        const bool changed = !c.keepUnsaved && !c.failWrite;
        QCOMPARE(model->row(3).rpm, changed ? FormataValor(rpm) : rowRpm);
        const float fileRpm = SignalFile::read(file).reading.rpm;
        // When nothing changed, the file must still hold the speed of the table row, 1788 for
        // September.
        QCOMPARE(fileRpm, changed ? rpm : float(NumberFormat::parse(rowRpm).value_or(-1)));
        if (changed)
            QCOMPARE(History::cellNumber(History::read(history).rows.at(8).rpm), double(rpm));
        else
            QCOMPARE(bytesOf(history), historyBefore);
        if (!changed)
            QCOMPARE(bytesOf(file), fileBefore);
        QCOMPARE(m_prompter.texts(Prompter::Kind::Warning).size(), c.failWrite ? 1 : 0);
        if (c.keepUnsaved) {
            QVERIFY2(m_prompter.texts(Prompter::Kind::Question).size() == 1, c.name);
            QCOMPARE(win.frame->engine().Dados.DataHora, shown);
            QCOMPARE(win.frame->engine().Dados.RPM, shownRpm);
            QCOMPARE(win.table()->currentRow(), 11);
            QCOMPARE(win.host.rpms.size(), speedsBefore);
            QCOMPARE(track->value(), 300);
            QVERIFY(!model->isOutOfDate());
            // The rest applies to both other cases. Even when the file refuses the speed, the
            // channel window and the shown reading still take it.
            continue;
        }
        // the speed goes to the channel window and the frame; tuning reset, mark at the new line
        QCOMPARE(win.host.rpms.last(), rpm);
        QCOMPARE(win.frame->engine().Dados.RPM, rpm);
        QCOMPARE(track->value(), 0);
        QCOMPARE(win.frame->MultMicroLocate, 1.0f);
        const TabSignals &e = win.frame->engine();
        const int line = int(std::lround(rpm / 60 / e.StepHz));
        // Makes sure the old and new speeds fall on different lines (about 29,8 Hz and 40,0 Hz);
        // otherwise a mark left in place would pass the position check below.
        QVERIFY2(line != int(std::lround(NumberFormat::parse(rowRpm).value_or(0) / 60 / e.StepHz)), c.name);
        QCOMPARE(win.frame->RChartFreq()->itemCount(6), 1);
        QCOMPARE(runningSpeedMarkX(win.frame->RChartFreq()), double(win.frame->Get_EixoX(false, line)));
    }
}

void TestTrend::extrapolationKeepsExactlyOneCurve()
{
    Window win(m_dir->path());
    win.twelveReadings();
    auto *check = win.w<QCheckBox>("CheckBoxExtrapola");
    check->click();
    // The window is never shown, so isVisible() would be false; isVisibleTo() tells whether the
    // panel would appear together with the frame.
    QVERIFY(win.w<QFrame>("PanelExtrapola")->isVisibleTo(win.frame));
    QCOMPARE(win.chart()->crosshairMode(2), RChart::CrossMode::Vertical);
    auto *button = win.w<QToolButton>("BtnExtrapola");
    button->click();
    QVERIFY(button->isChecked());
    // The extrapolated curve is the item of class 7. The count must stay at 1 after each change
    // below: a redraw replaces the curve and does not add another.
    QCOMPARE(win.chart()->itemCount(7), 1);
    // 1,0 + 0,2 a month reaches level 2 (4,0) after the newest reading (3,2).
    const Trend::Extrapolation &r = win.trend()->extrapolation()->last();
    // The newest value, 3,2, needs four more steps of 0,2 to reach 4,0, so the curve has to end
    // after December.
    QVERIFY(r.endY >= 4.0);
    QVERIFY(r.endX > monthly(11));
    QCOMPARE(win.chart()->labels().labelMode(1), RChart::LabelMode::Box);

    auto *ini = win.w<QScrollBar>("ScrollBarExtraIni");
    // The range bars count the readings from 1, oldest first: value 3 is monthly(2), March.
    // Crosshair 2 follows the start and crosshair 3 the end.
    ini->setValue(3);
    QCOMPARE(win.chart()->itemCount(7), 1);
    QCOMPARE(win.chart()->crosshairPos(2).x(), monthly(2));
    QCOMPARE(win.w<QLabel>("LabelIni")->text(), QStringLiteral("Inicio: ") + History::displayDate(monthly(2)));
    QCOMPARE(win.w<QLabel>("LabelFim")->text(), QStringLiteral("Fim: ") + History::displayDate(monthly(11)));
    win.w<QSpinBox>("SpinEditGrauCurva")->setValue(1);
    QCOMPARE(win.chart()->itemCount(7), 1);
    win.w<QRadioButton>("RadioButtonDataExtrapola")->setChecked(true);
    QCOMPARE(win.chart()->itemCount(7), 1);
    win.frame->trendPanel()->redraw();
    QCOMPARE(win.chart()->itemCount(7), 1);
    // Two days after 15 October, the nearest reading is October, k = 9, so the end bar goes to 10.
    win.chart()->moveCrosshair(3, monthly(9) + 2, 1);
    win.trend()->crosshairReleased(3);
    QCOMPARE(win.w<QScrollBar>("ScrollBarExtraFim")->value(), 10);
    QCOMPARE(win.chart()->itemCount(7), 1);

    // Released: no curve, no label; unticked: the panel goes.
    button->click();
    QCOMPARE(win.chart()->itemCount(7), 0);
    QCOMPARE(win.chart()->labels().labelMode(1), RChart::LabelMode::Off);
    button->click();
    QCOMPARE(win.chart()->itemCount(7), 1);
    check->click();
    // Unticking the box must also release the button, so that it does not stay pressed without a
    // curve.
    QVERIFY(!button->isChecked());
    QCOMPARE(win.chart()->itemCount(7), 0);
    QCOMPARE(win.chart()->crosshairMode(3), RChart::CrossMode::Off);
    QVERIFY(m_prompter.calls.isEmpty());
}

void TestTrend::extrapolationRefusals()
{
    Window win(m_dir->path());
    win.twelveReadings();
    win.w<QCheckBox>("CheckBoxExtrapola")->click();
    auto *ini = win.w<QScrollBar>("ScrollBarExtraIni");
    auto *fim = win.w<QScrollBar>("ScrollBarExtraFim");
    fim->setValue(12);
    // Readings 10, 11 and 12 remain, too few for a curve: the button springs back and one warning
    // is given.
    ini->setValue(10);                                          // three readings
    auto *button = win.w<QToolButton>("BtnExtrapola");
    button->click();
    QVERIFY(!button->isChecked());
    QCOMPARE(m_prompter.texts(Prompter::Kind::Warning),
             QStringList{QStringLiteral("Pontos insuficientes para extrapolação")});
    QCOMPARE(win.chart()->itemCount(7), 0);

    // Five readings: the degree stops at 4.
    ini->setValue(8);
    win.w<QSpinBox>("SpinEditGrauCurva")->setValue(9);
    button->click();
    QVERIFY(button->isChecked());
    QCOMPARE(win.w<QSpinBox>("SpinEditGrauCurva")->maximum(), 4);
    QCOMPARE(win.w<QSpinBox>("SpinEditGrauCurva")->value(), 4);

    // Typing 0 leaves "Nivel:" disabled and chooses "Alar. 2".
    auto *nivel = win.w<QRadioButton>("RadioButtonNivelExtrapola");
    auto *level = win.w<QLineEdit>("NumericEditNivelExtrapola");
    QTest::keyClicks(level, QStringLiteral("5"));
    QVERIFY(nivel->isEnabled());
    // The typed level becomes the target while the curve is on; the curve is replaced, so there is
    // still one.
    nivel->setChecked(true);
    QCOMPARE(win.chart()->itemCount(7), 1);
    level->clear();
    QTest::keyClicks(level, QStringLiteral("0"));
    QVERIFY(!nivel->isEnabled());
    // The choice cannot stay on a disabled button, so it moves to the alarm level and the curve is
    // kept.
    QVERIFY(win.w<QRadioButton>("RadioButtonAla2")->isChecked());
    QCOMPARE(win.chart()->itemCount(7), 1);
}

// Supplies main() with the application object that the widgets need. The moc include below is
// required because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestTrend)
#include "tst_trend.moc"
