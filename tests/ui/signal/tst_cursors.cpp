// Cursors, spectrum marks, notes and principal frequencies of TFrameSinal in a bare host: a
// reading is fed, then its spectrum replaced by three known peaks.

#include "common/core/Codecs.h"
#include "platform/core/ini/IniFile.h"
#include "platform/core/prompt/Prompter.h"
#include "platform/ui/chart/RChart.h"
#include "signal/core/SampleLine.h"
#include "signal/core/history/TabHistory.h"
#include "signal/core/history/TrendTableModel.h"
#include "signal/ui/FitGrid.h"
#include "signal/ui/MarksNotesPanel.h"
#include "signal/ui/CursorPanel.h"
#include "signal/ui/FrameCharts.h"
#include "signal/ui/FrameSignalFile.h"
#include "signal/ui/TFrameSinal.h"
#include "tests/support/FrameForm.h"
#include "ui_TFrameSinal.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <cmath>

namespace {

class Host : public FrameHost
{
public:
    FramePreferences prefs;
    FrameChannel ch;
    FrameMainState state;
    // Kept in order of arrival, in revolutions per minute; the tests read last(), which needs at
    // least one call before it.
    QList<float> rpms;
    int saves = 0;
    QList<float> cursorHz;

    FramePreferences preferences() const override { return prefs; }
    FrameChannel channel() const override { return ch; }
    FrameMainState mainState() const override { return state; }
    QImage logo() const override { return {}; }
    bool choosePrinter(QPrinter &) override { return false; }
    void setChannelRpm(float rpm) override { rpms << rpm; }
    void saveConfig() override { ++saves; }
    void freqCursorMoved(TFrameSinal *, float hz) override { cursorHz << hz; }
};

// Builds a shown frame that already holds one reading and a spectrum with known heights, so each
// test starts from the same state by declaring one local Window. The frame must be created, laid
// out and given its reading in the order of the constructor.
struct Window
{
    // Declared before the tabs because members are destroyed in reverse order: the tabs take the
    // frame down with them while the host it points to still exists.
    Host host;
    QTabWidget tabs;
    TFrameSinal *frame = nullptr;
    Ui::TFrameSinal *ui = nullptr;

    Window()
    {
        // Preferences are filled in before the frame is constructed, so that FrameCreate and the
        // reading find them in place.
        host.prefs.prefLinhas = 0;   // 1024 samples, 2048 lines
        host.prefs.freqPrinc = 5;
        frame = new TFrameSinal(&host);
        tabs.resize(1100, 800);
        frame->FrameCreate();
        tabs.addTab(frame, QStringLiteral("V"));
        ui = frameForm(frame);
        tabs.show();
        ui->SpinEditMedia->setValue(1);
        ReadingInputs in;
        in.sensi = 2.0f;
        std::vector<int> s(1024);
        // Eight whole sine periods in 1024 samples, 128 samples each: k = 32 is a quarter period
        // and gives 1000, k = 96 gives -1000.
        for (int k = 0; k < 1024; ++k)
            s[size_t(k)] = int(std::lround(1000 * std::sin(2 * M_PI * 8 * k / 1024)));
        frame->Inicia_Leitura(in);
        // One mark every 256 samples, which is two periods of the sine.
        const std::vector<int> marks{0, 256, 512, 768};
        frame->GeraGrafico(SampleLine::encode(s, marks));
        // three known peaks: (line, height) (100.3, 1), (250, 0.5), (400.7, 0.25), width 3 lines
        auto &amp = frame->engine().Dados.AmpF;
        // The reference writes straight into the frame's own spectrum, after GeraGrafico so that
        // the reading's result does not overwrite it. Each line is cleared first, then sums the
        // three bells.
        for (size_t i = 0; i < amp.size(); ++i) {
            amp[i] = 0;
            for (auto [c, h] : {std::pair{100.3f, 1.0f}, {250.0f, 0.5f}, {400.7f, 0.25f}}) {
                const float d = (float(i) - c) / 3.0f;
                amp[i] += h * std::exp(-0.5f * d * d);
            }
        }
        // The chart was drawn from the reading's spectrum, so it is drawn again from the replaced
        // one.
        frame->charts()->GraficoFreq();
    }
    // Finds a child of the frame by object name and type. The callers use the result without a
    // check, so the warning is what tells which name was not found.
    template <typename T>
    T *w(const char *name) const
    {
        T *p = frame->findChild<T *>(QLatin1String(name));
        if (!p)
            qWarning("missing %s", name);
        return p;
    }
    QString pane(const char *name) const { return w<QLabel>(name)->text(); }
    QAction *act(const char *name) const { return w<QAction>(name); }
    // Position of a spectrum line on the frequency axis in Hz; x(1) serves the tests as the width
    // of one line.
    float x(int line) const { return frame->Get_EixoX(false, line); }
    // A cell without an item reads as an empty string, so a missing cell shows up as a failed
    // comparison and not as a null pointer.
    QString cell(const char *grid, int row, int col) const
    {
        auto *it = w<QTableWidget>(grid)->item(row, col);
        return it ? it->text() : QString();
    }
};

// Texts in menu order, so a comparison also checks that the entries follow the order of the marks.
QStringList menuTexts(QMenu *m)
{
    QStringList out;
    for (QAction *a : m->actions())
        out << a->text();
    return out;
}

} // namespace

class TestCursors : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the first test. From here on the frame's questions are answered from the
    // script and no dialog waits for a user.
    void initTestCase() { Prompter::setInstance(&m_prompter); }
    // Runs before each test, so answers left over from a test that stopped early do not reach the
    // next one.
    void init() { m_prompter.answers.clear(), m_prompter.calls.clear(); }
    void relativeCursorOffChangesOnlyTheMainPanes();
    void relativeReadoutsAndSidebands();
    void locateHarmonicsAndTable();
    void defRpmChangesOnlyTheSpeedLineAndItsRow();
    void runningSpeedMarkInsideTheSpectrumOnly();
    void marksAddRemoveEditShow();
    void notesBoxRelocateAndSignalFile();
    void principalFrequenciesMoveTheCursor();
    void timeCursorsAndPhaseMeter();
    void waveformMouseUpReleasesTheAutomaticScale();
    void gridColumnsFitLikeResizeToContents();

private:
    ScriptedPrompter m_prompter;
};

void TestCursors::relativeCursorOffChangesOnlyTheMainPanes()
{
    Window win;
    // relative cursor on, both cursors placed: the relative panes get their texts
    win.act("MenuCursorRelativoFreq")->trigger();
    QVERIFY(win.w<QFrame>("StatusBarRel")->isVisible());
    win.ui->ScrollBarF2->setValue(90);
    win.ui->ScrollBarF1->setValue(100);
    const QString sub = win.pane("StPane_F_SUB_FR"), rms = win.pane("StPane_RMS"), f2 = win.ui->StatusPaneF2->text();
    // Without this check the comparisons below would also pass if the panes had never been filled.
    QVERIFY(!sub.isEmpty() && !rms.isEmpty());
    // off: moving cursor 1 changes its panes only; crosshair 2 hidden
    win.act("MenuCursorRelativoFreq")->trigger();
    QVERIFY(!win.w<QFrame>("StatusBarRel")->isVisible());
    QCOMPARE(win.frame->RChartFreq()->crosshairMode(2), RChart::CrossMode::Off);
    win.ui->ScrollBarF1->setValue(250);
    QCOMPARE(win.ui->StatusPaneF1->text(), FormataValor(win.x(250)) + QStringLiteral(" Hz"));
    QCOMPARE(win.ui->StatusPaneA1->text(),
             FormataValor(win.frame->engine().Dados.AmpF[250]) + QLatin1Char(' ') + win.frame->RChartFreq()->yTitle());
    QCOMPARE(win.pane("StPane_F_SUB_FR"), sub);
    QCOMPARE(win.pane("StPane_RMS"), rms);
    QCOMPARE(win.ui->StatusPaneF2->text(), f2);
    // the channel window hears every main-cursor move in Hz
    QCOMPARE(win.host.cursorHz.last(), win.x(250));
}

void TestCursors::relativeReadoutsAndSidebands()
{
    Window win;
    const auto &amp = win.frame->engine().Dados.AmpF;
    win.act("MenuCursorRelativoFreq")->trigger();
    // both cursors on one line
    win.ui->ScrollBarF1->setValue(250);
    win.ui->ScrollBarF2->setValue(250);
    QCOMPARE(win.pane("StPane_F_SUB_FR"), QStringLiteral("F - Fr= ") + FormataValor(0) + QStringLiteral(" Hz"));
    QCOMPARE(win.pane("StPane_F_DIV_FR"), QStringLiteral("F / Fr= ") + FormataValor(1));
    QCOMPARE(win.pane("StPane_FR_DIV_F"), QStringLiteral("Fr / F= ") + FormataValor(1));
    // Both cursors stand on one line, and the level difference is left blank there instead of
    // showing 0 db.
    QCOMPARE(win.pane("StPane_DB"), QString());
    // The band is a single line, so the root of the sum of squares is that line's own height: 0.5
    // * 0.366 = 0.183.
    QCOMPARE(win.pane("StPane_RMS"), FormataValor(amp[250] * 0.366f) + QStringLiteral(" (RMS)"));

    // 100 and 250: ratio, level difference, band RMS over 100..250 inclusive
    win.ui->ScrollBarF1->setValue(100);
    QCOMPARE(win.pane("StPane_F_DIV_FR"), QStringLiteral("F / Fr= ") + FormataValor(win.x(100) / win.x(250)));
    // Cursor 1 over cursor 2: 20 * log10(0.995 / 0.5) is about 6 db, positive because cursor 1 is
    // on the higher line.
    QCOMPARE(win.pane("StPane_DB"), FormataValor(20 * std::log10(amp[100] / amp[250])) + QStringLiteral(" db"));
    double sum = 0;
    for (int i = 100; i <= 250; ++i)
        sum += double(amp[size_t(i)]) * amp[size_t(i)];
    QCOMPARE(win.pane("StPane_RMS"), FormataValor(float(std::sqrt(sum)) * 0.366f) + QStringLiteral(" (RMS)"));
    // This pane joins value and unit without a space, unlike the pane of cursor 1.
    QCOMPARE(win.ui->StatusPaneA2->text(), FormataValor(amp[250]) + win.frame->RChartFreq()->yTitle());

    // sideband cursor: spacing 150 lines around 250 (cursor 2 at 100): lower /2 at 100, upper *2 at 400
    win.ui->ScrollBarF1->setValue(250);
    win.ui->ScrollBarF2->setValue(100);
    win.w<QCheckBox>("CheckCursorBandas")->click();
    QVERIFY(win.ui->PanelBandas->isVisible());
    QCOMPARE(win.cell("GridBandasLaterais", 0, 0), QStringLiteral("Harm"));
    // Row 6 is the centre row. Lower sidebands go upwards from row 5 and upper ones downwards from
    // row 7, so the distance from row 6 gives the multiple of the spacing.
    QCOMPARE(win.cell("GridBandasLaterais", 6, 0), QStringLiteral("-->"));
    QCOMPARE(win.cell("GridBandasLaterais", 5, 0), QStringLiteral("/2"));
    QCOMPARE(win.cell("GridBandasLaterais", 5, 1), FormataValor(win.x(100)));
    QCOMPARE(win.cell("GridBandasLaterais", 5, 2), FormataValor(amp[100]));
    QCOMPARE(win.cell("GridBandasLaterais", 4, 1), FormataValor(0));   // 2 x 150 > 250: nothing below
    QCOMPARE(win.cell("GridBandasLaterais", 7, 0), QStringLiteral("*2"));
    // 250 + 150 = 400, the line just below the third peak's highest one, hence amp[400] and not
    // the peak's height.
    QCOMPARE(win.cell("GridBandasLaterais", 7, 2), FormataValor(amp[400]));
    // the top: the largest of cursor 1's line and the ten sideband lines
    QCOMPARE(win.cell("GridBandasLaterais", 6, 2), FormataValor(std::max({amp[250], amp[100], amp[400]})));
    QCOMPARE(win.pane("PanelDifBandaLat"), win.pane("StPane_F_SUB_FR"));
    // The number given to itemCount picks a group of drawn items: 5 holds the sideband marks, 2
    // those of the located harmonics and 6 the running speed mark.
    QVERIFY(win.frame->RChartFreq()->itemCount(5) > 2);
}

void TestCursors::locateHarmonicsAndTable()
{
    Window win;
    // Hz times 60 gives revolutions per minute. The peak at 100.3 is then 1.003 times the speed,
    // which the locator rounds to order 1 below.
    win.frame->engine().Dados.RPM = win.x(100) * 60;   // the peak at 100.3 is about 1x
    win.ui->ScrollBarF1->setValue(96);
    win.ui->BtnHarmonica->click();
    QVERIFY(win.ui->PanelHarmonica->isVisible());
    win.ui->BtnLocate->click();
    QVERIFY(win.w<QToolButton>("ToolButtonLocate")->isChecked());
    QVERIFY(win.act("MenuDefinirMarcaFreq")->isEnabled());
    QVERIFY(win.w<QToolButton>("BtnDefinirMarca")->isEnabled());
    // on the interpolated peak
    QVERIFY(std::abs(win.frame->VarLocate.MaxFreq - 100.3f * win.x(1)) < 0.05f * win.x(1));
    QCOMPARE(win.ui->ScrollBarF1->value(), 100);
    QCOMPARE(win.frame->MultMicroLocate, 1.0f);
    QCOMPARE(win.w<QSpinBox>("NumericEditORD")->value(), 1);
    QCOMPARE(win.host.rpms.last(), win.x(100) * 60);
    // table: header and the 1x row at 100 %; the located-peak curve and marks are drawn
    QCOMPARE(win.cell("GridHarmonicas", 0, 0), QStringLiteral("HAR."));
    QCOMPARE(win.cell("GridHarmonicas", 1, 0), QStringLiteral("1"));
    QVERIFY(win.frame->RChartFreq()->itemCount(2) > 1);
    win.w<QRadioButton>("RdTabHarmPorcento")->click();
    QCOMPARE(win.cell("GridHarmonicas", 0, 2), QStringLiteral("%"));
    // The reference is the located peak's height, not the height of the line itself, so the 1x row
    // need not read exactly 100.
    const float pct = win.frame->engine().Dados.AmpF[100] * 100 / win.frame->VarLocate.MaxAmp;
    QCOMPARE(win.cell("GridHarmonicas", 1, 2), FormataValor(pct));
    win.w<QRadioButton>("RdTabHarmDb")->click();
    QCOMPARE(win.cell("GridHarmonicas", 0, 2), QStringLiteral("db"));
    // fine tuning moves the tuned frequency; "Define RPM" hands it on
    win.w<QSlider>("TrackBarMicroChange")->setValue(500);
    // Copied before the button is pressed, because defining the speed puts the slider back to 0
    // and the factor would be lost for the comparison.
    const float mult = win.frame->MultMicroLocate;
    QVERIFY(mult > 1.0f);
    win.w<QPushButton>("BtnDefRPM")->click();
    QCOMPARE(win.host.rpms.last(), mult * win.frame->VarLocate.MaxFreq * 60);
    QCOMPARE(win.frame->engine().Dados.RPM, win.host.rpms.last());
    QCOMPARE(win.w<QSlider>("TrackBarMicroChange")->value(), 0);   // DefineRPM resets the tuning
    // up: marks gone, table back to its title row, commands disabled
    win.ui->BtnLocate->click();
    QCOMPARE(win.frame->RChartFreq()->itemCount(2), 0);
    QCOMPARE(win.w<QTableWidget>("GridHarmonicas")->rowCount(), 1);
    QVERIFY(!win.act("MenuDefinirMarcaFreq")->isEnabled());
}

// Defining the speed must touch three places, the reading in memory, the saved file and the trend
// row of the same date, and leave the rest of each alone.
void TestCursors::defRpmChangesOnlyTheSpeedLineAndItsRow()
{
    Window win;
    QTemporaryDir dir;
    TabSignals &e = win.frame->engine();
    // The name must be set before saving; defining the speed later writes to this same file.
    win.frame->NomeArquivoSinal = dir.filePath(QStringLiteral("sinal.ZUNO8"));
    QVERIFY(win.frame->signalFile()->SalvaSinal());
    QFile f(win.frame->NomeArquivoSinal);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The whole file is kept as lines, so that the copy read after the change can be compared line
    // by line.
    const QList<QByteArray> before = f.readAll().split('\n');
    f.close();
    // two trend rows: the shown reading's and an older one
    TrendTableModel *model = win.frame->history().model();
    History::Row shown, older;
    shown.data = e.Dados.DataHora;
    shown.rpm = QStringLiteral("1");
    older.data = e.Dados.DataHora - 1;
    older.rpm = QStringLiteral("2");
    // Inserted older first on purpose: the newer one must still end up in row 0, which the checks
    // below rely on.
    model->insertByDate(older);
    model->insertByDate(shown);

    win.ui->ScrollBarF1->setValue(250);
    win.ui->BtnLocate->click();
    win.w<QToolButton>("Def_RPM")->click();
    const float rpm = win.frame->VarLocate.MaxFreq * 60;
    QCOMPARE(e.Dados.RPM, rpm);
    QCOMPARE(win.host.rpms.last(), rpm);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> after = f.readAll().split('\n');
    f.close();
    // With equal line counts the lines can be paired by index, and the loop below cannot run past
    // the end of the older list.
    QCOMPARE(after.size(), before.size());
    int changed = 0;
    for (int i = 0; i < after.size(); ++i) {
        if (after[i] == before[i])
            continue;
        ++changed;
        QVERIFY2(after[i].startsWith("RPM="), after[i].constData());
        // trimmed() drops a carriage return that the split on line feeds may leave at the end.
        QCOMPARE(after[i].trimmed(), ("RPM=" + FormataValor(rpm)).toLatin1());
    }
    QCOMPARE(changed, 1);
    QCOMPARE(model->row(0).rpm, FormataValor(rpm));
    QCOMPARE(model->row(1).rpm, QStringLiteral("2"));

    // a reading not in the table (a newer acquisition): the rows keep their speeds
    e.Dados.DataHora += 5;
    win.frame->cursors()->DefineRPM(1234);
    QCOMPARE(model->row(0).rpm, FormataValor(rpm));
    QCOMPARE(model->row(1).rpm, QStringLiteral("2"));
}

void TestCursors::runningSpeedMarkInsideTheSpectrumOnly()
{
    Window win;
    TabSignals &e = win.frame->engine();
    RChart *c = win.frame->RChartFreq();
    // The way back gives the line: speed / 60 / StepHz = 300.
    e.Dados.RPM = e.StepHz * 60 * 300;   // line 300
    win.frame->cursors()->MarcaK0();
    QCOMPARE(c->itemCount(6), 1);
    e.Dados.RPM = e.StepHz * 60 * 5000;   // past the last line
    win.frame->cursors()->MarcaK0();
    QCOMPARE(c->itemCount(6), 0);
    // the end of a reading: the mark stands only when the channel's speed field is above 0
    e.Dados.RPM = e.StepHz * 60 * 300;
    win.frame->showReading();              // the processing draws it from the reading's speed
    QCOMPARE(c->itemCount(6), 1);
    win.frame->finishReading(false);
    QCOMPARE(c->itemCount(6), 0);
    win.frame->finishReading(true);
    QCOMPARE(c->itemCount(6), 1);
}

void TestCursors::marksAddRemoveEditShow()
{
    Window win;
    auto *remover = win.w<QMenu>("MenuRemoverMarcaFreq");
    auto *editar = win.w<QMenu>("MenuEditarMarcaFreq");
    auto *mostrar = win.w<QMenu>("MenuMostrarMarcaFreq");
    // Cancel and an empty text change nothing
    win.ui->BtnLocate->click();
    // nullopt stands for Cancel, an empty string for a dialog accepted without text; both leave
    // the list as it is.
    m_prompter.push(std::nullopt);
    win.act("MenuDefinirMarcaFreq")->trigger();
    m_prompter.push(QString());
    win.act("MenuDefinirMarcaFreq")->trigger();
    // The list holds one spare entry after the defined marks: size 1 means no mark, and two marks
    // below give 3.
    QCOMPARE(win.frame->MarcasLblFreq.size(), size_t(1));
    QVERIFY(remover->actions().isEmpty());

    // two marks, the locator pressed again in between
    win.ui->ScrollBarF1->setValue(250);
    m_prompter.push(QStringLiteral("engrenamento"));
    win.act("MenuDefinirMarcaFreq")->trigger();
    QVERIFY(!win.act("MenuDefinirMarcaFreq")->isEnabled());
    // Two clicks are needed. The button stays down after a mark is defined, so the first click
    // lets it up and the second, after the cursor has moved, starts a new search.
    win.ui->BtnLocate->click();
    win.ui->ScrollBarF1->setValue(96);
    win.ui->BtnLocate->click();
    m_prompter.push(QStringLiteral("1x"));
    win.w<QToolButton>("BtnDefinirMarca")->click();
    QCOMPARE(win.frame->MarcasLblFreq.size(), size_t(3));
    // The cursor was put on 96, so 100 proves that the mark takes the place of the peak and not
    // the one the cursor was set to.
    QCOMPARE(win.frame->MarcasLblFreq[1].Position, 100);   // the located peak's line
    for (QMenu *m : {remover, editar, mostrar})
        QCOMPARE(menuTexts(m), (QStringList{QStringLiteral("engrenamento"), QStringLiteral("1x")}));
    QVERIFY(win.frame->marksNotes()->markLabel(0) && win.frame->marksNotes()->markLabel(0)->visible());
    QVERIFY(win.frame->marksNotes()->markLabel(0)->text().endsWith(QStringLiteral(" engrenamento")));
    QVERIFY(win.frame->marksNotes()->markLabel(1)->text().startsWith(FormataValor(win.x(100)) + QStringLiteral("Hz")));

    // removing the first moves the second to the first place
    remover->actions().at(0)->trigger();
    QCOMPARE(win.frame->MarcasLblFreq.size(), size_t(2));
    QVERIFY(win.frame->marksNotes()->markLabel(0)->text().endsWith(QStringLiteral(" 1x")));
    QCOMPARE(menuTexts(editar), QStringList{QStringLiteral("1x")});

    // hide it, then edit another mark: every mark is shown again
    win.ui->BtnLocate->click();
    win.ui->BtnLocate->click();
    m_prompter.push(QStringLiteral("outra"));
    win.act("MenuDefinirMarcaFreq")->trigger();
    mostrar->actions().at(0)->trigger();
    QVERIFY(!win.frame->MarcasLblFreq[0].Checked);
    QVERIFY(!win.frame->marksNotes()->markLabel(0)->visible());
    m_prompter.push(QStringLiteral("outra nova"));
    editar->actions().at(1)->trigger();
    QVERIFY(win.frame->marksNotes()->markLabel(0)->visible());
    QVERIFY(win.frame->marksNotes()->markLabel(1)->text().endsWith(QStringLiteral(" outra nova")));
    // Cancel keeps the text; editing to empty removes the mark at once
    m_prompter.push(std::nullopt);
    editar->actions().at(1)->trigger();
    QCOMPARE(win.frame->MarcasLblFreq[1].Coment.text(), QStringLiteral("outra nova"));
    // Empty text means different things: when defining it adds nothing, when editing it deletes
    // the mark.
    m_prompter.push(QString());
    editar->actions().at(1)->trigger();
    QCOMPARE(win.frame->MarcasLblFreq.size(), size_t(2));
    QCOMPARE(menuTexts(mostrar), QStringList{QStringLiteral("1x")});
    // "Salvar" saves the configuration through the host
    win.act("MenuSalvarMarcaFreq")->trigger();
    // Exactly one save, so none of the defining, editing, hiding or removing above saved by
    // itself.
    QCOMPARE(win.host.saves, 1);
}

void TestCursors::notesBoxRelocateAndSignalFile()
{
    Window win;
    RChart *c = win.frame->RChartFreq();
    auto *grid = win.w<QTableWidget>("GridNotas");
    win.w<QToolButton>("BtnEditNotasFreq")->click();
    QVERIFY(win.ui->PanelNotas->isVisible());
    QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("Show"));
    // note 5 with text, ticked: label 20 in box mode
    grid->item(5, 1)->setText(QStringLiteral("rolamento\nlado acoplado"));
    grid->item(5, 0)->setCheckState(Qt::Checked);
    QCOMPARE(c->labels().labelText(20), QStringLiteral("rolamento\nlado acoplado"));
    QCOMPARE(c->labels().labelMode(20), RChart::LabelMode::Box);
    // a mark at the same time: both stay visible
    win.ui->BtnLocate->click();
    m_prompter.push(QStringLiteral("m0"));
    win.act("MenuDefinirMarcaFreq")->trigger();
    // Drawn again so that the note and the mark are checked after a redraw, not just after being
    // placed.
    win.frame->charts()->GraficoFreq();
    QCOMPARE(c->labels().labelMode(20), RChart::LabelMode::Box);
    QVERIFY(c->labels().label(20)->visible());
    QVERIFY(win.frame->marksNotes()->markLabel(0)->visible());
    // a note whose stored place lies beyond this chart comes inside it when ticked
    c->labels().setLabelPos(19, c->width() + 50, c->height() + 50, false);
    grid->item(4, 1)->setText(QStringLiteral("nota 4"));
    grid->item(4, 0)->setCheckState(Qt::Checked);
    {
        const QRect plot = c->axisRect()->rect();
        const QPointF at = c->labels().label(19)->position->coords();
        QVERIFY2(plot.contains(at.toPoint()), qPrintable(QStringLiteral("%1,%2").arg(at.x()).arg(at.y())));
    }
    // unticked: hidden, text kept
    grid->item(2, 1)->setText(QStringLiteral("nota 2"));
    QCOMPARE(c->labels().labelMode(17), RChart::LabelMode::Off);
    QCOMPARE(c->labels().labelText(17), QStringLiteral("nota 2"));

    // dragged out of the plot area and put back 20 pixels inside the rim
    const QRect plot = c->axisRect()->rect();
    // Label 20 goes out over the top right corner and label 17 over the bottom left one, so
    // together they cover all four rims.
    c->labels().setLabelPos(20, c->width() + 50, -30, false);
    c->labels().setLabelPos(17, -40, c->height() + 10, false);
    win.w<QToolButton>("BtnRealocaNotas")->click();
    // QRect::right() and bottom() are the last pixel inside, hence the extra 1. With a chart 800
    // wide and right() at 789 the rim is 10 and label 20 goes to x = 770.
    const int rightRim = c->width() - plot.right() - 1, bottomRim = c->height() - plot.bottom() - 1;
    QCOMPARE(c->labels().label(20)->position->coords(), QPointF(c->width() - rightRim - 20, plot.top() + 20));
    QCOMPARE(c->labels().label(17)->position->coords(), QPointF(plot.left() + 20, c->height() - bottomRim - 20));

    // saved with the signal file and shown again on reading it
    QTemporaryDir dir;
    win.frame->NomeArquivoSinal = dir.filePath(QStringLiteral("notas.ZUNO8"));
    win.w<QToolButton>("ButtonSalvaNotas")->click();
    // A second window with its own reading; opening the file has to replace its notes with the
    // saved ones.
    Window other;
    other.frame->NomeArquivoSinal = win.frame->NomeArquivoSinal;
    QVERIFY(other.frame->AbreArquivo());
    auto *og = other.w<QTableWidget>("GridNotas");
    QCOMPARE(og->item(5, 1)->text(), QStringLiteral("rolamento\nlado acoplado"));
    QCOMPARE(og->item(5, 0)->checkState(), Qt::Checked);
    QCOMPARE(og->item(2, 1)->text(), QStringLiteral("nota 2"));
    QCOMPARE(other.frame->RChartFreq()->labels().labelMode(20), RChart::LabelMode::Box);
    // Both windows are made with the same size, so the pixel positions can be compared directly.
    QCOMPARE(other.frame->RChartFreq()->labels().label(20)->position->coords(), c->labels().label(20)->position->coords());
}

void TestCursors::principalFrequenciesMoveTheCursor()
{
    Window win;
    auto *grid = win.w<QTableWidget>("GridPrincFreq");
    win.w<QToolButton>("ToolBtnPrincFreq")->click();
    QVERIFY(win.ui->PanelPrincFreq->isVisible());
    // A title row plus the five rows asked for by freqPrinc; with three peaks in the spectrum the
    // last two rows stay at zero.
    QCOMPARE(grid->rowCount(), 6);
    QCOMPARE(win.cell("GridPrincFreq", 0, 1), QStringLiteral("Hz"));
    QCOMPARE(win.cell("GridPrincFreq", 1, 1), FormataValor(win.x(100)));
    QCOMPARE(win.cell("GridPrincFreq", 2, 1), FormataValor(win.x(250)));
    QCOMPARE(win.cell("GridPrincFreq", 3, 1), FormataValor(win.x(401)));
    QCOMPARE(win.cell("GridPrincFreq", 4, 1), FormataValor(0));
    QCOMPARE(win.cell("GridPrincFreq", 5, 2), FormataValor(0));
    win.frame->marksNotes()->GridPrincFreqSelectCell(2);
    QCOMPARE(win.ui->ScrollBarF1->value(), 250);
    // a row beyond the bar's range puts the cursor at the bar's maximum
    grid->item(4, 1)->setText(FormataValor(win.x(100000)));
    win.frame->marksNotes()->GridPrincFreqSelectCell(4);
    QCOMPARE(win.ui->ScrollBarF1->value(), win.ui->ScrollBarF1->maximum());
}

void TestCursors::timeCursorsAndPhaseMeter()
{
    Window win;
    TabSignals &e = win.frame->engine();
    win.w<QToolButton>("BtnCursorRelativoTempo")->click();
    QVERIFY(win.ui->StatusBarTempoRelativo->isVisible());
    QVERIFY(win.w<QToolButton>("BtnDefineCicloTempo")->isVisible());
    // Milliseconds between samples, set before the cursors move because the readouts are worked
    // out on the move: 10 samples * 0.1 = 1 ms, which is 1000 Hz or 60000 per minute.
    e.Adquirido.Taqu = 0.1f;
    win.ui->ScrollBarT1->setValue(300);
    win.ui->ScrollBarT2->setValue(310);
    QCOMPARE(win.ui->StatusPaneMS->text(), FormataValor(1) + QStringLiteral(" ms"));
    QCOMPARE(win.ui->StatusPaneHz->text(),
             FormataValor(1000) + QStringLiteral(" Hz (") + FormataValor(60000) + QStringLiteral(" CPM)"));
    QCOMPARE(win.ui->StatusPaneFase->text(), QString());
    // phase meter over the 10-sample cycle: 36 degrees a sample, marks kept apart from the
    // once-per-revolution marks and drawn again after a waveform redraw
    win.ui->BtnVerK0->setChecked(true);
    win.w<QToolButton>("BtnDefineCicloTempo")->click();
    // 360 degrees / 10 samples of the defined cycle.
    QCOMPARE(win.frame->Fase_por_Ponto, 36.0f);
    // every 10 samples from 300 below the last sample: 300, 310, ..., 1020
    auto phaseMarks = [&win] {
        RChart *t = win.frame->RChartTempo();
        for (int g = 0; g < t->graphCount(); ++g)
            if (t->graph(g)->lineStyle() == QCPGraph::lsNone && t->graph(g)->dataCount() == 73
                && std::abs(t->graph(g)->data()->at(0)->key - 30.0) < 1e-3)
                return true;
        return false;
    };
    QVERIFY(phaseMarks());
    win.frame->charts()->GraficoTempo();
    QVERIFY(phaseMarks());
    win.ui->ScrollBarT2->setValue(305);
    // Five samples after cursor 1: 5 * 36 = 180. The cycle stays as defined although cursor 2 has
    // moved.
    QCOMPARE(win.ui->StatusPaneFase->text(), FormataValor(180) + QStringLiteral(" graus"));
}

// Each case sets a view by hand and clicks without dragging. What the release does depends on the
// mouse mode: the zoom window keeps the scale set by hand, the other two go back to the automatic
// one.
void TestCursors::waveformMouseUpReleasesTheAutomaticScale()
{
    Window win;
    RChart *t = win.frame->RChartTempo();
    QToolButton *autoScale = win.ui->BtnAutoTempo;
    const TabSignals &e = win.frame->engine();
    const double taqu = e.Adquirido.Taqu;
    // The part of the waveform that may be shown, in axis units: LimiteSinal samples are cut off
    // at both ends.
    const QCPRange limits(e.LimiteSinal * taqu, (e.Adquirido.NP - e.LimiteSinal) * taqu);
    QScrollBar *bar = win.ui->ScrollBarT1;
    struct Case {
        const char *name;
        RChart::MouseAction mode;
        int sample;      // where the button goes down and up
        bool released;   // the automatic scale goes up and the scale step is applied
        int barAfter;    // the time cursor's sample (crosshair mode)
    };
    const Case cases[] = {
        {"crosshair", RChart::MouseAction::DragCrosshair, 400, true, 400},
        {"crosshair over the cut-off start", RChart::MouseAction::DragCrosshair, e.LimiteSinal / 2, true,
         bar->minimum()},
        {"pan", RChart::MouseAction::Pan, 400, true, 0},
        {"zoom window", RChart::MouseAction::ZoomWindow, 400, false, 0},
    };
    for (const Case &c : cases) {
        // Set again for each case because the one before may have released it. setChecked does not
        // emit clicked, so the handler is called directly.
        autoScale->setChecked(true);
        win.frame->charts()->BtnAutoTempoClick();
        const QCPRange yAuto = t->yRange();
        t->setMouseAction(c.mode);
        t->setXRange(-20 * taqu, limits.upper + 20 * taqu);   // a view set by hand, past both ends
        t->setYRange(-7, 9);
        t->redraw();
        // Worked out after the ranges are set and drawn, because the pixel of a sample depends on
        // the view.
        const QPoint at(int(std::lround(t->xAxis->coordToPixel(c.sample * taqu))), int(t->yAxis->coordToPixel(0)));
        QTest::mouseClick(t, Qt::LeftButton, {}, at);

        QVERIFY2(t->xRange().lower >= 0, c.name);
        QCOMPARE(autoScale->isChecked(), !c.released);
        const QCPRange y = t->yRange();
        if (c.released)
            QVERIFY2(qFuzzyCompare(y.lower, yAuto.lower) && qFuzzyCompare(y.upper, yAuto.upper), c.name);
        else
            QVERIFY2(qFuzzyCompare(y.lower, -7.0) && qFuzzyCompare(y.upper, 9.0), c.name);
        if (c.mode == RChart::MouseAction::DragCrosshair) {
            // the bar takes the sample under the crosshair, and the crosshair stands on the bar's sample
            QVERIFY2(std::abs(bar->value() - c.barAfter) <= 1, c.name);
            // Compared with the bar's real value, not the sample aimed at. The product is made in
            // float and then widened; a product in double would differ by more than QCOMPARE
            // allows.
            QCOMPARE(t->crosshairPos(1).x(), double(float(bar->value()) * float(taqu)));
        }
        if (c.mode == RChart::MouseAction::Pan) {
            // qFuzzyCompare does not work against 0, and the lower limit is 0 when nothing is cut
            // off; adding 1 to both sides avoids that.
            QVERIFY2(qFuzzyCompare(t->xRange().lower + 1, limits.lower + 1), c.name);
            QVERIFY2(qFuzzyCompare(t->xRange().upper, limits.upper), c.name);
        }
    }
}

// The grids measure only each column's widest-looking texts: the widths must be those of
// resizeColumnsToContents, also where length and width disagree ("iiiiiiii" against "WWW").
void TestCursors::gridColumnsFitLikeResizeToContents()
{
    // Indexed by column, then row. The empty string in the last column leaves that cell without an
    // item, so missing items are measured too.
    const QStringList texts[] = {
        {QStringLiteral("HAR."), QStringLiteral("1/4"), QStringLiteral("12"), QStringLiteral("1/2")},
        {QStringLiteral("iiiiiiii"), QStringLiteral("WWW"), QStringLiteral("1,5"), QStringLiteral("7,00")},
        {QStringLiteral("Aceleração"), QStringLiteral("-0,03"), QStringLiteral("mm/s"), QString()},
    };
    QWidget top;
    // The grid is a child of top but lives on the stack. Declared after top, it is destroyed first
    // and detaches itself, so top does not delete it.
    FitGrid grid(4, 3, &top);
    top.resize(400, 300);
    top.show();
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 4; ++r)
            if (!texts[c][r].isEmpty())
                grid.setItem(r, c, new QTableWidgetItem(texts[c][r]));
    grid.fitColumns();
    // Copied out now, because resizeColumnsToContents overwrites the widths it is compared with.
    const int fitted[] = {grid.columnWidth(0), grid.columnWidth(1), grid.columnWidth(2)};
    grid.resizeColumnsToContents();
    for (int c = 0; c < 3; ++c)
        QCOMPARE(fitted[c], grid.columnWidth(c));
}

// Supplies main() with the application object that widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestCursors)
#include "tst_cursors.moc"
