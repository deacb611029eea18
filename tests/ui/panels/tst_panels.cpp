// The signal frame's band editor, alarm evaluation, automatic bands, signal file and history
// actions, driven through the widgets by their object names in a bare host window.

#include "common/core/DayTime.h"
#include "common/core/NumberFormat.h"
#include "platform/core/io/AtomicWrite.h"
#include "platform/core/prompt/Prompter.h"
#include "platform/ui/chart/RChart.h"
#include "signal/core/SampleLine.h"
#include "signal/core/files/SignalFile.h"
#include "signal/core/history/HistoryFile.h"
#include "signal/core/history/TabHistory.h"
#include "signal/ui/HistoryBar.h"
#include "signal/ui/FrameSignalFile.h"
#include "signal/ui/TFrameSinal.h"
#include "tests/support/BareFrameHost.h"
#include "tests/support/FrameForm.h"
#include "ui_TFrameSinal.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <cerrno>
#include <cmath>

namespace {

// Stands in for the surrounding program and records what the frame asks of it, so tests can check
// requests without a collector or a main window.
class BareHost : public BareFrameHost
{
public:
    int relayRequests = 0;
    // Invalid until the frame passes a valid colour, which lets a test tell whether an alarm was
    // announced.
    QColor alarmColour;

    void requestRelay(TFrameSinal *) override { ++relayRequests; }
    void setAlarmColour(TFrameSinal *, const QColor &c) override { alarmColour = c; }
};

// A signal frame with its host, ready for a reading. The host is declared first and so destroyed
// last: the frame, a child of tabs, keeps a pointer to it and must go before it.
struct Window
{
    BareHost host;
    QTabWidget tabs;
    TFrameSinal *frame = nullptr;

    // An empty folder suits tests that write no files; otherwise the same folder serves as
    // selected folder and as base. The host is filled before the frame is created, so the frame
    // can read its settings from the start.
    explicit Window(const QString &folder = QString())
    {
        host.ch.nomeCanal = QStringLiteral("Motor 1");
        host.ch.numeroCanal = QStringLiteral("1");
        host.prefs.prefLinhas = 0;   // 1024 samples per block
        host.state.pastaSelecionada = folder;
        host.state.diretorioBase = folder;
        frame = new TFrameSinal(&host);
        frame->FrameCreate();
        TabSetup s = frame->setup();
        // With one average a single block completes the reading, which feed relies on when it
        // expects Final.
        s.averages = 1;
        frame->setSetup(s);
        tabs.resize(1100, 800);
        // Adding the page makes tabs the frame's parent, so the frame needs no delete of its own.
        tabs.addTab(frame, QStringLiteral("V"));
    }

    // Finds a widget of the frame by object name and type. A wrong name or type ends the program
    // at once, so callers use the result without a null check.
    template <typename T>
    T *w(const char *name) const
    {
        T *found = frame->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no widget %s", name);
        return found;
    }

    // One reading of a sine of 8 cycles with the given amplitude in counts.
    void feed(double amplitude)
    {
        // 8 cycles over 1024 samples make 128 samples per cycle; an amplitude of 1000 gives counts
        // from -1000 to 1000.
        std::vector<int> s(1024);
        for (int k = 0; k < 1024; ++k)
            s[size_t(k)] = int(std::lround(amplitude * std::sin(2 * M_PI * 8 * k / 1024.0)));
        ReadingInputs in;
        in.sensi = 2.0f;
        // A returned value is the reason for a refusal, so none means that the reading started. A
        // failing check here marks the test as failed but returns from feed only, and the test
        // function runs on.
        QVERIFY(!frame->Inicia_Leitura(in).has_value());
        // The marks lie 128 samples apart, exactly one cycle of the sine.
        const std::vector<int> marks{0, 128, 256};
        QCOMPARE(frame->GeraGrafico(SampleLine::encode(s, marks)).status, TabSignals::BlockStatus::Final);
    }

    // Sends real key presses, because setText would not emit textEdited as a user's typing does.
    // An empty text therefore sends no key at all and leaves the edit just cleared.
    void type(const char *edit, const QString &text)
    {
        auto *e = w<QLineEdit>(edit);
        e->clear();
        QTest::keyClicks(e, text);
    }
};

// Five signal files of one tab written out of date order, one day apart from base.
void writeFiveSignalFiles(const QString &folder, const QDateTime &base)
{
    // Each number is both the day offset and the size of the reading: 4 gives the newest file,
    // with RMS 5, peak 7 and a sine of amplitude 5. The mixed order shows that sorting does not
    // depend on the order of writing.
    const int days[] = {3, 0, 4, 1, 2};
    for (int d : days) {
        SignalFile::Reading r;
        r.dataHora = DayTime::fromDateTime(base.addDays(d));
        r.nome = SignalFile::fileName(r.dataHora);
        r.rms = float(1 + d);
        r.pico = float(3 + d);
        r.rpm = 1780;
        r.samples.assign(1024, 0.0f);
        for (int k = 0; k < 1024; ++k)
            r.samples[size_t(k)] = float((1 + d) * std::sin(2 * M_PI * 8 * k / 1024.0));
        QString error;
        // Path and name are joined without a separator, so folder must already end with one.
        QVERIFY2(SignalFile::write(folder + r.nome, r, &error), qPrintable(error));
    }
}

// The stored colour has red in its lowest byte, then green, then blue: 55295 is 0x00D7FF, which
// gives red 255, green 215, blue 0.
QColor fromStored(std::uint32_t c)
{
    return QColor(int(c & 0xff), int((c >> 8) & 0xff), int((c >> 16) & 0xff));
}

} // namespace

class TestPanels : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void bandEditorChecks_data();
    void bandEditorChecks();
    void temperatureLevelsNeverTouchBands();
    void typedSeparatorBecomesTheUsersOne();
    void alarmStateAndRelay_data();
    void alarmStateAndRelay();
    void automaticBandsDefineAndUpdate();
    void saveThenOpenSignalFile();
    void storedConfigNameAndSensitivity_data();
    void storedConfigNameAndSensitivity();
    void failedSaveAddsNoHistoryRow();
    void historyRowThatFailsLeavesTheReadingUnsaved();
    void rebuildFillsTableNewestFirstAndLocksTheTab();
    void tableEditsAndRemovalReachTheFile();
    void cancelledRebuildLeavesHistoryAlone();

private:
    ScriptedPrompter m_prompter;
};

void TestPanels::init()
{
    // Runs before each data row too, so no queued answer or recorded call passes from one row to
    // the next. The object keeps its address; only its content is replaced.
    m_prompter = ScriptedPrompter();
    Prompter::setInstance(&m_prompter);
}

void TestPanels::bandEditorChecks_data()
{
    QTest::addColumn<QString>("nivel1");
    QTest::addColumn<QString>("nivel2");
    QTest::addColumn<QString>("inf");
    QTest::addColumn<QString>("sup");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("message");   // empty: accepted
    const QString levels = QStringLiteral("Ajuste os Níveis de Alarmes da Banda");
    QTest::newRow("level 1 above level 2") << "5" << "3" << "10" << "100" << "B1" << levels;
    // Levels left at 0 would alarm on every reading and could drive the relay.
    QTest::newRow("zero levels") << "0" << "0" << "10" << "100" << "B1" << levels;
    QTest::newRow("reversed limits") << "1" << "2" << "100" << "10" << "B1"
                                     << QStringLiteral("Ajuste as Freqüências da Banda");
    QTest::newRow("no name") << "1" << "2" << "10" << "100" << ""
                             << QStringLiteral("Defina um nome para esta Banda");
    // The two levels use different separators on purpose; both must be understood, as 0.5 and 2.5.
    QTest::newRow("valid, decimal comma") << "0,5" << "2.5" << "10" << "100" << "Rolamento" << QString();
}

void TestPanels::bandEditorChecks()
{
    QFETCH(QString, nivel1);
    QFETCH(QString, nivel2);
    QFETCH(QString, inf);
    QFETCH(QString, sup);
    QFETCH(QString, nome);
    QFETCH(QString, message);
    Window win;
    // A reading comes first, so the engine has a frequency step and band values for the checks
    // below.
    win.feed(1000);
    QTest::mouseClick(win.w<QToolButton>("BtnAlarme"), Qt::LeftButton);
    // The window is never shown, so isVisible would be false whatever the panel's state;
    // isVisibleTo asks about the panel relative to the frame.
    QVERIFY(frameForm(win.frame)->PanelBaseAlarmes->isVisibleTo(win.frame));
    win.w<QSpinBox>("SpinEditContaBanda")->setValue(4);   // first user band, index 3
    win.type("EditNomeBanda", nome);
    // Typing an empty name sends no key press, so the name is emptied in the alarm data directly.
    if (nome.isEmpty())
        win.frame->Alarme.Nome[3] = QString();
    win.type("NumIOBandaNivel1", nivel1);
    win.type("NumIOBandaNivel2", nivel2);
    win.type("NumIOFreqInf", inf);
    win.type("NumIOFreqSup", sup);
    // Ticking the box is what starts the checks; a refused band is unticked again and shows one
    // warning.
    win.w<QCheckBox>("CheckBoxBanda")->click();

    const QStringList warnings = m_prompter.texts(Prompter::Kind::Warning);
    if (message.isEmpty()) {
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('|')));
        QVERIFY(win.frame->Alarme.Ativo[3]);
        QCOMPARE(win.frame->Alarme.Nivel1[3], 0.5f);
        QCOMPARE(win.frame->Alarme.Nivel2[3], 2.5f);
        QCOMPARE(win.frame->Alarme.Nome[3].text(), nome);
        QCOMPARE(frameForm(win.frame)->ComboBoxTendencia->itemText(3), nome);
        // In the trend table band b stands in column b + 4, here column 7, and row 10 holds the
        // names.
        QCOMPARE(frameForm(win.frame)->TabTendencia->item(10, 3 + 4)->text(), nome);
        const double step = win.frame->engine().StepHz;
        QCOMPARE(win.frame->Alarme.FreqInf[3], int(std::lround(10 / step)));
        QCOMPARE(win.frame->Alarme.FreqSup[3], int(std::lround(100 / step)));
        QVERIFY(win.w<QCheckBox>("CheckBoxRele")->isEnabled());
        QVERIFY(win.w<QToolButton>("BtnSalvaTendencia")->isEnabled());
        // Its zones and name on the spectrum: 0 .. level 1, level 1 .. level 2, above level 2.
        win.w<QCheckBox>("CheckBoxVerBandas")->click();
        QCOMPARE(win.frame->RChartFreq()->itemCount(9), 3);
        QCOMPARE(win.frame->RChartFreq()->labels().labelText(1), nome);
        QVERIFY(win.frame->Max.Banda > 2.5f);
        QTest::mouseClick(win.w<QToolButton>("BtnAlarme"), Qt::LeftButton);   // closing the editor removes them
        QCOMPARE(win.frame->RChartFreq()->itemCount(9), 0);
    } else {
        QCOMPARE(warnings, QStringList{message});
        QVERIFY(!win.frame->Alarme.Ativo[3]);
        QVERIFY(!win.w<QCheckBox>("CheckBoxBanda")->isChecked());
        // The relay can be chosen only for an active band, so a refusal must leave this box
        // disabled.
        QVERIFY(!win.w<QCheckBox>("CheckBoxRele")->isEnabled());
    }
}

void TestPanels::temperatureLevelsNeverTouchBands()
{
    Window win;
    win.feed(1000);
    // The spin box counts from 1, so this selects index 0.
    win.w<QSpinBox>("SpinEditContaBanda")->setValue(1);
    win.type("NumIOBandaNivel1", QStringLiteral("3"));
    win.type("NumIOBandaNivel2", QStringLiteral("4"));
    // These edits are filled after the band's, so a temperature stored in the wrong place would
    // overwrite the 3 and 4 or appear in another band.
    win.type("NumIOAlaTemp1", QStringLiteral("80"));
    win.type("NumIOAlaTemp2", QStringLiteral("95"));
    QCOMPARE(win.frame->Alarme.Nivel1[0], 3.0f);
    QCOMPARE(win.frame->Alarme.Nivel2[0], 4.0f);
    for (int b = 1; b < BandCount; ++b)
        QCOMPARE(win.frame->Alarme.Nivel1[size_t(b)], 0.0f);
}

// Either separator may be typed into a level or limit; the edit shows the user's and the
// band keeps the value.
void TestPanels::typedSeparatorBecomesTheUsersOne()
{
    Window win;
    win.feed(1000);
    win.w<QSpinBox>("SpinEditContaBanda")->setValue(1);
    // The separator is shared by the whole program and so has to be put back for the tests that
    // follow.
    const QChar kept = NumberFormat::decimalSeparator();
    const struct { char sep; const char *edit; const char *typed; const char *shown; } cases[] = {
        {',', "NumIOBandaNivel1", "2.5", "2,5"},
        {'.', "NumIOBandaNivel2", "0,004", "0.004"},
        {',', "NumIOExclInf", "12,5", "12,5"},
    };
    // Each case sets the user's separator before typing: with a comma set, 2.5 must read 2,5, and
    // with a point set, 0,004 must read 0.004. A text that already has the right one stays as
    // typed.
    for (const auto &c : cases) {
        NumberFormat::setDecimalSeparator(QLatin1Char(c.sep));
        win.type(c.edit, QString::fromLatin1(c.typed));
        QCOMPARE(win.w<QLineEdit>(c.edit)->text(), QString::fromLatin1(c.shown));
    }
    NumberFormat::setDecimalSeparator(kept);
    QCOMPARE(win.frame->Alarme.Nivel1[0], 2.5f);
    QCOMPARE(win.frame->Alarme.Nivel2[0], 0.004f);
}

void TestPanels::alarmStateAndRelay_data()
{
    // Levels as factors of the RMS of the reading; 0 leaves the level unset.
    QTest::addColumn<double>("f1");
    QTest::addColumn<double>("f2");
    QTest::addColumn<bool>("rele");
    // Expected state: 1 for no alarm, 2 above level 1, 3 above level 2.
    QTest::addColumn<int>("frame");
    // A request is expected only in state 3 with the relay chosen; level 1 alone never asks for
    // it.
    QTest::addColumn<int>("requests");
    // With levels at 0.2 and 0.5 of the RMS, the RMS itself lies above both.
    QTest::newRow("above level 2, relay") << 0.2 << 0.5 << true << 3 << 1;
    QTest::newRow("above level 2, no relay") << 0.2 << 0.5 << false << 3 << 0;
    QTest::newRow("between the levels") << 0.5 << 2.0 << true << 2 << 0;
    QTest::newRow("below both") << 2.0 << 3.0 << true << 1 << 0;
    // Levels of 0 are refused by the editor but can be set directly, and a positive RMS is then
    // above both.
    QTest::newRow("levels of 0: a positive value is alarm 2") << 0.0 << 0.0 << true << 3 << 1;
}

// Takes two equal readings. The first yields the RMS from which the levels are scaled, the second
// is judged against them, so the factors hold whatever the absolute value is.
void TestPanels::alarmStateAndRelay()
{
    QFETCH(double, f1);
    QFETCH(double, f2);
    QFETCH(bool, rele);
    QFETCH(int, frame);
    QFETCH(int, requests);
    Window win;
    win.feed(1000);
    const float rms = win.frame->engine().Dados.Bandas[0];
    QVERIFY(rms > 0);
    TAlarme &a = win.frame->Alarme;
    a.Ativo[0] = true;
    a.Rele[0] = rele;
    a.Nivel1[0] = float(f1) * rms;
    a.Nivel2[0] = float(f2) * rms;
    // Work queued by the first reading is run off before the counter is reset, so that only
    // requests of the second one are counted.
    QCoreApplication::processEvents();
    win.host.relayRequests = 0;

    win.feed(1000);
    QCOMPARE(int(win.frame->AlarmeFrame), frame);
    QCOMPARE(win.host.relayRequests, 0);   // never from inside block processing
    // The request is queued and arrives with the event loop; the second pass further down shows
    // that it comes once and is not repeated.
    QCoreApplication::processEvents();
    QCOMPARE(win.host.relayRequests, requests);
    QCoreApplication::processEvents();
    QCOMPARE(win.host.relayRequests, requests);

    const QColor expected = frame == 3   ? fromStored(3158271)
                            : frame == 2 ? fromStored(55295)
                                         : win.host.prefs.fundoGrafico;
    QCOMPARE(win.frame->RChartFreq()->chartColor(), expected);
    // Without an alarm the host gets no valid colour, so states 2 and 3 are the ones that set it.
    QCOMPARE(win.host.alarmColour.isValid(), frame > 1);
    QCOMPARE(frameForm(win.frame)->PanelBaseAlarmes->property("alarmeFrame").toInt(), frame);
}

void TestPanels::automaticBandsDefineAndUpdate()
{
    Window win;
    win.feed(1000);
    QTest::mouseClick(win.w<QToolButton>("BtnCPB"), Qt::LeftButton);
    QVERIFY(frameForm(win.frame)->PanelCPB->isVisibleTo(win.frame));
    // Derives the bands and their levels from the reading now shown, so one has to be fed before.
    QTest::mouseClick(win.w<QToolButton>("BtnDefCPB"), Qt::LeftButton);
    // A copy, not a reference: the next reading changes CPB, and the old values are needed for
    // comparison.
    const AutoBands::Set defined = win.frame->CPB;
    QVERIFY(defined.count > 1);
    QCOMPARE(win.w<QTableWidget>("GridCPB")->rowCount(), defined.count);
    QCOMPARE(win.frame->RChartFreq()->itemCount(11), 3);   // values, level 1, level 2
    QCOMPARE(int(win.frame->Estado_Ala_CPB), 0);            // levels lie above the values that set them

    // A reading twice as large passes the levels the first one set (60 % above the values).
    win.feed(2000);
    // Sums are compared instead of single bands, as one nearly empty band says little. Doubling
    // the input should double the sum; 1.8 leaves room for rounding.
    float before = 0, after = 0;
    for (int i = 0; i < defined.count; ++i) {
        before += defined.val[size_t(i)];
        after += win.frame->CPB.val[size_t(i)];
    }
    QVERIFY2(after > 1.8f * before, qPrintable(QStringLiteral("%1 %2").arg(before).arg(after)));
    // Twice the old value is above 1.6 times the old value, so the alarm is at its higher state.
    QCOMPARE(int(win.frame->Estado_Ala_CPB), 2);
    QCOMPARE(win.w<QTableWidget>("GridCPB")->item(0, 1)->text(),
             QString::asprintf("%1.1f", double(win.frame->CPB.val[0])));

    // A new line count keeps the bands on their frequencies.
    const int edge = win.frame->CPB.ala[2].Freq;
    const int items = frameForm(win.frame)->ComboBoxLinhas->currentIndex();
    frameForm(win.frame)->ComboBoxLinhas->setCurrentIndex(items + 1);   // twice the lines
    QCOMPARE(win.frame->CPB.ala[2].Freq, 2 * edge);
    frameForm(win.frame)->ComboBoxLinhas->setCurrentIndex(items);
    QCOMPARE(win.frame->CPB.ala[2].Freq, edge);

    // Leaving the view: frequency axis linear, amplitude axis as the menu item says.
    auto *lin = win.frame->findChild<QAction *>(QStringLiteral("MenuEscalaLinear"));
    // The scale choice is locked while the band view is open, and leaving the view must release
    // it.
    QVERIFY(!lin->isEnabled());
    QTest::mouseClick(win.w<QToolButton>("BtnCPB"), Qt::LeftButton);
    QVERIFY(lin->isEnabled());
    QCOMPARE(win.frame->RChartFreq()->xAxis->scaleType(), QCPAxis::stLinear);
    QCOMPARE(win.frame->RChartFreq()->yLogarithmic(), lin->isChecked());
    QCOMPARE(win.frame->RChartFreq()->itemCount(11), 0);
}

void TestPanels::saveThenOpenSignalFile()
{
    QTemporaryDir dir;
    // The folder is both base and target, so the files written here vanish with dir.
    Window win(dir.path());
    win.feed(1000);
    QVERIFY(win.w<QToolButton>("ButtonSalvarSinal")->isEnabled());
    QTest::mouseClick(win.w<QToolButton>("ButtonSalvarSinal"), Qt::LeftButton);
    const QString path = win.frame->NomeArquivoSinal;
    QVERIFY(QFileInfo::exists(path));
    QVERIFY(path.startsWith(dir.path()));
    QCOMPARE(win.frame->history().model()->rowCount(), 1);
    QVERIFY(QFileInfo::exists(win.frame->history().nomeHistorico()));
    // Once stored, the reading must not be saved again by the button, and its line count is fixed.
    QVERIFY(!win.w<QToolButton>("ButtonSalvarSinal")->isEnabled());
    QVERIFY(!frameForm(win.frame)->ComboBoxLinhas->isEnabled());
    // Brings the table up to date now, so the row can be checked without waiting for the event
    // loop. Row 11 is the first one with a reading.
    win.frame->historyBar()->syncTrendTable();
    QTableWidget *tab = frameForm(win.frame)->TabTendencia;
    QCOMPARE(tab->item(11, 0)->data(TrendTableModel::DateRole).toDouble(), win.frame->engine().Dados.DataHora);

    // Saving the same reading again asks first; "No" leaves the file as it was.
    const QByteArray bytes = [&] { QFile f(path); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    m_prompter.push(Prompter::Button::No);
    // Marks the reading as not saved, so the call gets as far as finding the existing file and
    // asking.
    win.frame->engine().SalvouSinal = false;
    QVERIFY(!win.frame->signalFile()->ButtonSalvarSinalClick());
    QCOMPARE(m_prompter.calls.last().kind, Prompter::Kind::Question);
    QFile again(path);
    QVERIFY(again.open(QIODevice::ReadOnly));
    QCOMPARE(again.readAll(), bytes);
    // Declining must add no second history row either.
    QCOMPARE(win.frame->history().model()->rowCount(), 1);

    // Another tab opens it.
    // Its alarm is shown, but an old reading never switches the collector's relay.
    Window other(dir.path());
    TAlarme &al = other.frame->Alarme;
    al.Ativo[0] = al.Rele[0] = true;
    // Both levels are set far below the stored RMS, so opening the file must lead to state 3.
    al.Nivel1[0] = 1e-3f;
    al.Nivel2[0] = 2e-3f;
    other.frame->NomeArquivoSinal = path;
    QVERIFY(other.frame->AbreArquivo());
    // Relay requests arrive with the event loop, so a wrong one would be delivered here and
    // counted below.
    QCoreApplication::processEvents();
    QCOMPARE(int(other.frame->AlarmeFrame), 3);
    QCOMPARE(other.host.relayRequests, 0);
    const TabSignals &a = win.frame->engine();
    const TabSignals &b = other.frame->engine();
    QCOMPARE(b.Dados.DataHora, a.Dados.DataHora);
    QCOMPARE(b.Dados.Sinal.size(), a.Dados.Sinal.size());
    // Within the part of the block the peak is taken over, every sample comes back within one
    // code step (beyond it the samples are clamped to what the code can carry).
    const float scale = a.Dados.Bandas[1];
    const size_t lim = size_t(a.LimiteSinal);
    // Leaves out lim samples at each end: with 1024 samples and a lim of 100 it checks 100 to 923.
    // The sum on the left avoids a subtraction that would wrap round in size_t if lim were larger
    // than the block.
    for (size_t k = lim; k + lim < a.Dados.Sinal.size(); ++k)
        QVERIFY(std::abs(b.Dados.Sinal[k] - a.Dados.Sinal[k]) <= scale / 16000 * 1.01f);
    QVERIFY(std::abs(b.Dados.Bandas[0] - a.Dados.Bandas[0]) <= 1e-3f * a.Dados.Bandas[0]);
    QVERIFY(b.Sinal_Lido);
    QVERIFY(!other.frame->readingCaption().isEmpty());
}

void TestPanels::storedConfigNameAndSensitivity_data()
{
    QTest::addColumn<QString>("config");     // relative to the temporary folder, or absolute
    QTest::addColumn<bool>("insideBase");
    QTest::addColumn<QString>("stored");     // empty: the whole path with "\\"
    QTest::newRow("inside the base folder") << "Planta/Bomba 1.CFG9" << true << "Planta\\Bomba 1.CFG9";
    QTest::newRow("outside it") << "/opcoes/Outra.Planta/Bomba 2.CFG9" << false << QString();
}

// The signal file and the history name the open configuration relative to the base folder,
// or by its whole path when it lies elsewhere (never an empty name); the sensitivity is
// written with the user's decimal separator.
void TestPanels::storedConfigNameAndSensitivity()
{
    QFETCH(QString, config);
    QFETCH(bool, insideBase);
    QFETCH(QString, stored);
    QTemporaryDir dir;
    Window win(dir.path());
    win.host.state.nomeConfig = insideBase ? dir.filePath(config) : config;
    // The expected text is built from a copy, as replace changes the string in place:
    // /opcoes/Outra.Planta/Bomba 2.CFG9 becomes \opcoes\Outra.Planta\Bomba 2.CFG9.
    if (stored.isEmpty())
        stored = QString(config).replace(QLatin1Char('/'), QLatin1Char('\\'));
    const QChar sep = NumberFormat::decimalSeparator();
    NumberFormat::setDecimalSeparator(QLatin1Char(','));
    win.feed(1000);
    // Set after feed, which starts its reading with 2.0; with the comma as separator it must be
    // stored as 98,5.
    win.frame->engine().inputs.sensi = 98.5f;
    const bool saved = win.frame->signalFile()->ButtonSalvarSinalClick();
    // The result is kept and the separator restored before the check, because a failing QVERIFY
    // returns at once and would leave the comma set for later tests.
    NumberFormat::setDecimalSeparator(sep);
    QVERIFY(saved);
    // Read back from the disk, so the comparison covers what was really written and not the state
    // in memory.
    const SignalFile::ReadResult r = SignalFile::read(win.frame->NomeArquivoSinal);
    QCOMPARE(r.status, SignalFile::Status::Ok);
    QCOMPARE(r.reading.nomeConfig, stored);
    QCOMPARE(r.reading.sensi, QStringLiteral("98,5"));
    QCOMPARE(win.frame->history().nomeConfig(), stored);
}

void TestPanels::failedSaveAddsNoHistoryRow()
{
    QTemporaryDir dir;
    // A file where the data folder would go: the folder cannot be made.
    const QString blocked = dir.filePath(QStringLiteral("blocked"));
    QFile f(blocked);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    Window win(blocked);
    win.feed(1000);
    QVERIFY(!win.frame->signalFile()->ButtonSalvarSinalClick());
    QVERIFY(!m_prompter.texts(Prompter::Kind::Warning).isEmpty());
    QCOMPARE(win.frame->history().model()->rowCount(), 0);
    // After a failure the reading counts as unsaved, and the button and the line count stay
    // usable, so the user can try again.
    QVERIFY(!win.frame->engine().SalvouSinal);
    QVERIFY(win.w<QToolButton>("ButtonSalvarSinal")->isEnabled());
    QVERIFY(frameForm(win.frame)->ComboBoxLinhas->isEnabled());
}

// The disk fills between the signal file and the history row: the reading is not saved (its
// new signal file goes again, so the next save starts clean) and can be saved once there is room.
void TestPanels::historyRowThatFailsLeavesTheReadingUnsaved()
{
    QTemporaryDir dir;
    Window win(dir.path());
    win.feed(1000);
    // Exactly one warning is expected from the failed save, so earlier calls are dropped.
    m_prompter.calls.clear();
    // The hook returns an errno value to make a step fail, or 0 to let it pass. Only writes to the
    // .HST9 history fail, so the signal file is already on disk when the error comes.
    AtomicWrite::setFaultHook([](AtomicWrite::Step step, int, const QString &target) {
        return step == AtomicWrite::Step::Write && target.endsWith(QLatin1String(".HST9")) ? ENOSPC : 0;
    });
    const bool saved = win.frame->signalFile()->ButtonSalvarSinalClick();
    // The hook applies to atomic writes everywhere, so it is removed before a check can leave the
    // test.
    AtomicWrite::setFaultHook({});
    QVERIFY(!saved);
    QCOMPARE(m_prompter.texts(Prompter::Kind::Warning).size(), 1);
    QVERIFY(!QFileInfo::exists(win.frame->NomeArquivoSinal));
    QVERIFY(!QFileInfo::exists(win.frame->history().nomeHistorico()));
    QCOMPARE(win.frame->history().model()->rowCount(), 0);
    QVERIFY(!win.frame->engine().SalvouSinal);
    QVERIFY(win.w<QToolButton>("ButtonSalvarSinal")->isEnabled());

    QVERIFY(win.frame->signalFile()->ButtonSalvarSinalClick());
    QVERIFY(QFileInfo::exists(win.frame->NomeArquivoSinal));
    // One row, not two: the failed attempt left nothing behind in the history.
    QCOMPARE(int(History::read(win.frame->history().nomeHistorico()).rows.size()), 1);
    QVERIFY(win.frame->engine().SalvouSinal);
}

void TestPanels::rebuildFillsTableNewestFirstAndLocksTheTab()
{
    QTemporaryDir dir;
    Window win(dir.path());
    // Works out DiretorioDeDados, which has to be known before the files are placed there for the
    // rebuild to find.
    win.frame->MontaNome();
    const QString folder = win.frame->DiretorioDeDados;
    QVERIFY(!folder.isEmpty());
    const QDateTime base(QDate(2024, 3, 1), QTime(8, 0, 0));
    writeFiveSignalFiles(folder, base);

    // True means that the rebuild has started, not finished; it completes while the event loop
    // runs.
    QVERIFY(win.frame->BtnRefazClick());
    // While it runs the tab stays: no closing, no acquisition, no second operation.
    QVERIFY(win.frame->isHistoryBusy());
    QVERIFY(win.frame->isReading());
    QVERIFY(!win.frame->close());
    ReadingInputs in;
    in.sensi = 2.0f;
    // Here a returned value is wanted: it is the refusal of a new reading.
    QVERIFY(win.frame->Inicia_Leitura(in).has_value());
    QVERIFY(!win.frame->BtnRefazClick());
    QVERIFY(!win.w<QToolButton>("BtnRefaz")->isEnabled());

    QTRY_VERIFY_WITH_TIMEOUT(!win.frame->isHistoryBusy(), 20000);
    // Readings begin at table row 11 and one empty row follows them, so five readings make 17
    // rows, with row 16 empty.
    QTRY_COMPARE(frameForm(win.frame)->TabTendencia->rowCount(), 5 + 12);
    QTableWidget *tab = frameForm(win.frame)->TabTendencia;
    for (int i = 0; i < 5; ++i) {
        // Row 11 holds the newest file, 5 March, and row 15 the oldest, 1 March.
        const double expected = DayTime::fromDateTime(base.addDays(4 - i));
        QCOMPARE(tab->item(11 + i, 0)->data(TrendTableModel::DateRole).toDouble(), expected);
        // Get_Data_Tend takes the row of the table, headings included, not that of the model.
        QCOMPARE(win.frame->historyBar()->Get_Data_Tend(11 + i), expected);
    }
    QVERIFY(!tab->item(16, 0) || tab->item(16, 0)->text().isEmpty());
    QVERIFY(QFileInfo::exists(win.frame->history().nomeHistorico()));
    QVERIFY(win.w<QToolButton>("BtnRefaz")->isEnabled());
    QVERIFY(!win.frame->isReading());
    QVERIFY(win.frame->canClose());
    // The newest reading is shown.
    QCOMPARE(win.frame->engine().Dados.DataHora, DayTime::fromDateTime(base.addDays(4)));
}

void TestPanels::tableEditsAndRemovalReachTheFile()
{
    QTemporaryDir dir, backup;
    Window win(dir.path());
    win.host.state.diretorioBackup = backup.path();
    win.frame->MontaNome();
    const QString folder = win.frame->DiretorioDeDados;
    const QDateTime base(QDate(2024, 3, 1), QTime(8, 0, 0));
    writeFiveSignalFiles(folder, base);
    // No history file exists yet, so there is nothing to open until the rebuild has made one.
    QVERIFY(win.frame->AbreHistorico() == false);
    QVERIFY(win.frame->BtnRefazClick());
    QTRY_VERIFY_WITH_TIMEOUT(!win.frame->isHistoryBusy(), 20000);
    QTableWidget *tab = frameForm(win.frame)->TabTendencia;
    QTRY_COMPARE(tab->rowCount(), 5 + 12);
    // Table and file agree right after the rebuild, so there is nothing to save.
    QVERIFY(!win.w<QToolButton>("BtnSalvaTendencia")->isEnabled());

    // Unticking a row in the table reaches the model and marks the table out of date.
    tab->item(12, 1)->setCheckState(Qt::Unchecked);
    // Table row 12 is model row 1, as the first reading stands in row 11.
    QVERIFY(!win.frame->history().model()->row(1).ativo);
    QVERIFY(win.frame->history().tabelaDesatualizada());
    QVERIFY(win.w<QToolButton>("BtnSalvaTendencia")->isEnabled());

    // Removing the newest row keeps a copy of its signal file in the backup folder.
    const QString newest = win.frame->history().signalFileOf(0);
    QVERIFY(QFileInfo::exists(newest));
    // The removal acts on the current row, so the newest reading is selected first.
    tab->setCurrentCell(11, 0);
    QVERIFY(win.frame->historyBar()->BtnRemoveLinhaClick());
    QVERIFY(!QFileInfo::exists(newest));
    // The copy keeps its path relative to the base folder, so files of different channels would
    // not meet in one place.
    const QString copy = QDir(backup.path()).filePath(QDir(dir.path()).relativeFilePath(newest));
    QVERIFY2(QFileInfo::exists(copy), qPrintable(copy));
    QTRY_COMPARE(tab->rowCount(), 4 + 12);
    QCOMPARE(win.frame->historyBar()->Get_Data_Tend(11), DayTime::fromDateTime(base.addDays(3)));

    QTest::mouseClick(win.w<QToolButton>("BtnSalvaTendencia"), Qt::LeftButton);
    QVERIFY(!win.frame->history().tabelaDesatualizada());
    const History::ReadResult file = History::read(win.frame->history().nomeHistorico());
    QCOMPARE(int(file.rows.size()), 4);
    // The file runs from oldest to newest, the reverse of the table, so the newest row is at the
    // back. With 5 March removed, that is 4 March.
    QCOMPARE(file.rows.back().data, DayTime::fromDateTime(base.addDays(3)));
    QVERIFY(!file.rows.back().ativo);   // the unticked row, now the newest
    QCOMPARE(file.rows.front().data, DayTime::fromDateTime(base));
}

void TestPanels::cancelledRebuildLeavesHistoryAlone()
{
    QTemporaryDir dir;
    Window win(dir.path());
    win.frame->MontaNome();
    writeFiveSignalFiles(win.frame->DiretorioDeDados, QDateTime(QDate(2024, 3, 1), QTime(8, 0, 0)));
    QVERIFY(win.frame->BtnRefazClick());
    QVERIFY(win.w<QToolButton>("BtnCancelaHistorico")->isVisibleTo(win.frame));
    QTest::mouseClick(win.w<QToolButton>("BtnCancelaHistorico"), Qt::LeftButton);
    // Cancelling is a request too, so the test waits until the operation has really ended.
    QTRY_VERIFY_WITH_TIMEOUT(!win.frame->isHistoryBusy(), 20000);
    QVERIFY(!win.w<QToolButton>("BtnCancelaHistorico")->isVisibleTo(win.frame));
    // A cancelled rebuild is all or nothing: readings already gathered must not reach the model or
    // a history file.
    QCOMPARE(win.frame->history().model()->rowCount(), 0);
    QVERIFY(!QFileInfo::exists(win.frame->history().nomeHistorico()));
    QVERIFY(win.w<QToolButton>("BtnRefaz")->isEnabled());
}

QTEST_MAIN(TestPanels)
#include "tst_panels.moc"
