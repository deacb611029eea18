// The gearbox, belt and motor groups of a channel window with two tabs holding spectra: lines
// on both tabs, the side-band cursors, bearings taken from the search, the rotor-bar check on
// a synthetic current spectrum, the reducer file and the demo configuration.

#include "channels/core/channel/ChannelConfig.h"
#include "channels/ui/TFrmCanal.h"
#include "common/core/NumberFormat.h"
#include "platform/core/json/JsonFile.h"
#include "platform/core/prompt/Prompter.h"
#include "platform/ui/chart/RChart.h"
#include "shell/core/MainModel.h"
#include "signal/core/Cursors.h"
#include "signal/core/SampleLine.h"
#include "signal/ui/FrameCharts.h"
#include "signal/ui/TFrameSinal.h"
#include "tests/support/FrameForm.h"
#include "tests/support/WindowFit.h"
#include "ui_TFrameSinal.h"
#include "ui_TFrmCanal.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

class Host : public ChannelWindowHost
{
public:
    ~Host() override
    {
        // Deleting a window can call back into channelWindowClosing, which edits the windows list,
        // so the loop walks a copy. The parent is the MDI sub-window that addSubWindow wrapped
        // around the channel window, and deleting it takes the channel window along. This happens
        // in the destructor body, while area and windows still exist.
        const QList<TFrmCanal *> all = windows;
        for (TFrmCanal *w : all)
            delete w->parentWidget();
    }
    QMdiArea area;
    QList<TFrmCanal *> windows;
    ChannelDefaults defaults;
    FramePreferences prefs;
    // Plays the part of the bearing picked in the search. Tests fill it in before a double click
    // on a bearing cell; left as constructed, it counts as no selection.
    TRol selected;
    // The window that holds the bearing search panel, or null when none does. The window under
    // test changes it too through Set_Panel_Busca_Rol, so a test that needs the panel in place
    // sets it again just before the step that depends on it.
    TFrmCanal *panelIn = nullptr;

    InstrumentLink *link() override { return nullptr; }
    ChannelDefaults channelDefaults() const override { return defaults; }
    FramePreferences framePreferences() const override { return prefs; }
    bool adquirindo() const override { return false; }
    QList<TFrmCanal *> channelWindows() const override { return windows; }
    QString pastaSelecionada() const override { return {}; }
    bool VerificaCanal(int) override { return false; }
    void channelWindowClosing(TFrmCanal *w) override { windows.removeAll(w); }
    TRol RolSelected() const override { return selected; }
    void Set_Panel_Busca_Rol(TFrmCanal *w) override { panelIn = w; }
    bool panelBuscaRolIn(const TFrmCanal *w) const override { return panelIn == w; }
};

// A reading on the tab, then its spectrum replaced by Gaussian peaks (Hz, height).
void feed(TFrameSinal *f, const std::vector<std::pair<double, float>> &peaks)
{
    // Needs a tab that already exists. The waveform goes through the normal reading path first, so
    // the tab gets its time axis, frequency step and charts; only then are the amplitudes
    // overwritten, as the step that turns Hz into bins is known only after the reading.
    frameForm(f)->SpinEditMedia->setValue(1);
    ReadingInputs in;
    in.sensi = 2.0f;
    std::vector<int> s(1024);
    // Eight whole cycles of a sine of height 1000 over 1024 samples, which is 128 samples a cycle.
    // The marks below are 256 samples apart, so one falls on every second cycle.
    for (int k = 0; k < 1024; ++k)
        s[size_t(k)] = int(std::lround(1000 * std::sin(2 * M_PI * 8 * k / 1024)));
    f->Inicia_Leitura(in);
    const std::vector<int> marks{0, 256, 512, 768};
    f->GeraGrafico(SampleLine::encode(s, marks));
    const float step = f->Get_EixoX(false, 1);
    auto &amp = f->engine().Dados.AmpF;
    for (size_t i = 0; i < amp.size(); ++i) {
        amp[i] = 0;
        for (auto [hz, h] : peaks) {
            // The distance from the peak in units of 0.7 bin. The centre is not rounded, so a peak
            // may lie between two bins. One bin away from the centre the height has dropped to
            // about 0.36, two bins away to about 0.02. Peaks add up where they overlap.
            const float d = (float(i) - float(hz / step)) / 0.7f;
            amp[i] += h * std::exp(-0.5f * d * d);
        }
    }
    // The amplitudes were changed behind the chart's back, so the spectrum has to be drawn again
    // before a test looks at it.
    f->charts()->GraficoFreq();
}

// Finds a control by object name at any depth and returns null, with a warning that names it, when
// there is none. Controls that every tab has, such as the cursor scroll bars, must be looked up
// from the tab's frame, since a search from the window would stop at the first match.
template <typename T>
T *child(const QObject *o, const char *name)
{
    T *p = o->findChild<T *>(QLatin1String(name));
    if (!p)
        qWarning("missing %s", name);
    return p;
}

// A cell without an item reads as an empty string, so a check for an empty string holds both for a
// blank cell and for one that was never filled.
QString cell(const TFrmCanal *w, const char *grid, int row, int col)
{
    const QTableWidgetItem *it = child<QTableWidget>(w, grid)->item(row, col);
    return it ? it->text() : QString();
}

// The cell must already have an item. Setting its text makes the table emit its change signals, so
// the window sees it as an edit, but no cell editor opens and the editor's own limits do not
// apply.
void setCell(TFrmCanal *w, const char *grid, int row, int col, const QString &text)
{
    child<QTableWidget>(w, grid)->item(row, col)->setText(text);
}

int lines(TFrameSinal *f) { return f->RChartFreq()->itemCount(TFrmCanal::CalculatorLineClass); }
int periodItems(TFrameSinal *f) { return f->RChartTempo()->itemCount(TFrmCanal::CalculatorLineClass); }

// The lowest calculator line on a tab's spectrum (the family's first harmonic).
double firstLine(TFrameSinal *f)
{
    // Stays infinite when the tab has no calculator line, so a comparison with a frequency then
    // fails instead of matching zero by chance.
    double x = std::numeric_limits<double>::infinity();
    RChart *c = f->RChartFreq();
    // RChart has its own itemCount that takes a class, which hides the one without arguments,
    // hence the explicit base class.
    for (int i = 0; i < c->QCustomPlot::itemCount(); ++i)
        if (auto *l = qobject_cast<QCPItemLine *>(c->item(i)); l && l->layer()->name() == "overlay")
            x = std::min(x, l->start->coords().x());
    return x;
}

// Impulse curves on a tab's waveform: keys and values of each.
QList<std::pair<std::vector<double>, std::vector<double>>> impulses(TFrameSinal *f)
{
    // Each impulse graph gives one pair: its keys in rising order and the value at each key.
    // Graphs drawn in another line style, such as the waveform itself, are passed over.
    QList<std::pair<std::vector<double>, std::vector<double>>> out;
    RChart *c = f->RChartTempo();
    for (int i = 0; i < c->graphCount(); ++i) {
        QCPGraph *g = c->graph(i);
        if (g->lineStyle() != QCPGraph::lsImpulse)
            continue;
        std::pair<std::vector<double>, std::vector<double>> kv;
        for (auto it = g->data()->constBegin(); it != g->data()->constEnd(); ++it) {
            kv.first.push_back(it->key);
            kv.second.push_back(it->value);
        }
        out << kv;
    }
    return out;
}

} // namespace

class TestCanalCalculators : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Two decimals and a point as separator are what the expected texts such as "200.00" rely
        // on, whatever the locale of the machine.
        NumberFormat::setDecimalSeparator(QLatin1Char('.'));
        NumberFormat::setDecimals(2);
        // The order matters: the prompter is in place before a window can ask anything, and the
        // state and the host exist before the window that keeps using them. Qt Test runs this
        // before every test function and every data row, so no test sees the edits of another.
        m_prompter = std::make_unique<ScriptedPrompter>();
        Prompter::setInstance(m_prompter.get());
        m_state = std::make_unique<MainModel>();
        m_state->Versao_Hardware = 12;
        m_state->NumeroCanais = 8;
        m_host = std::make_unique<Host>();
        m_host->prefs.prefLinhas = 0;
        m_host->area.resize(1400, 900);
        m_host->area.show();
        m_w = new TFrmCanal(m_host.get(), m_state.get(), 0);
        // The window must be wrapped in its sub-window before it goes on the host's list, because
        // ~Host deletes it through parentWidget().
        m_host->area.addSubWindow(m_w);
        m_host->windows << m_w;
        m_w->NovaAba();
        m_w->NovaAba();
        m_w->show();
        m_w->form()->BtnAnalise->click();
    }
    void cleanup()
    {
        // The host goes first and takes the window with it, while the state and the prompter are
        // still alive. The prompter is then unregistered, so the global pointer does not outlive
        // the object that the next init() replaces.
        m_host.reset();
        Prompter::setInstance(nullptr);
    }

    void reducerCellsDrawOnBothTabsAndSetTheSideBandCursors()
    {
        for (int i = 0; i < 2; ++i)
            feed(m_w->frame(i), {{20.0, 1.0f}, {30.0, 0.3f}});
        // 600 RPM is 10 Hz. With the 2 teeth set below the mesh is at 20 Hz, and mesh + 1x at 30
        // Hz, which is where feed() put the two peaks.
        m_w->form()->EditRPM->setText("600");
        m_w->setGroupOpen(TFrmCanal::GroupRedutor, true);
        QVERIFY(child<QRadioButton>(m_w, "RdGroupEntrRedutorItem0")->isChecked());   // the main speed
        QVERIFY(child<QRadioButton>(m_w, "RdGroupEntrPlanetarioItem0")->isChecked());
        // Cleared after the speed edit and the opening of the group, so the check below answers
        // for the teeth edit alone.
        m_state->MudouConfig = false;
        setCell(m_w, "GridRedutor", 2, 1, "2");
        QVERIFY(m_state->MudouConfig);   // a teeth edit is a change to save
        setCell(m_w, "GridRedutor", 3, 1, "6");
        // With both teeth counts set the first stage is complete, and a second, still empty stage
        // becomes reachable. The 2 and 6 teeth give the 3:1 ratio and an output of 600 x 2 / 6 =
        // 200 RPM.
        QCOMPARE(child<QSpinBox>(m_w, "SpinEditEstagioRed")->maximum(), 2);
        QCOMPARE(cell(m_w, "GridRedutor", 4, 0), QString("3:1"));
        QCOMPARE(cell(m_w, "GridRedutor", 4, 1), QString("200.00"));
        QCOMPARE(cell(m_w, "GridRedutor", 1, 1), QString("20.00"));   // mesh, Hz

        child<QTableWidget>(m_w, "GridRedutor")->setCurrentCell(1, 1);
        for (int i = 0; i < 2; ++i)
            QVERIFY(lines(m_w->frame(i)) > 2);

        // Rows 2 and 3 put both cursors of a tab with the side-band box at mesh and mesh + 1x.
        child<QCheckBox>(m_w->frame(1), "CheckCursorBandas")->setChecked(true);
        child<QTableWidget>(m_w, "GridRedutor")->setCurrentCell(2, 1);
        TFrameSinal *f = m_w->frame(1);
        const float step = f->Get_EixoX(false, 1);
        // The scroll bars count in spectrum bins, so a frequency is divided by the step and
        // rounded to the nearest bin.
        QCOMPARE(child<QScrollBar>(f, "ScrollBarF1")->value(), int(std::lround(20.0 / step)));
        QCOMPARE(child<QScrollBar>(f, "ScrollBarF2")->value(), int(std::lround(30.0 / step)));
        QVERIFY(child<QAction>(f, "MenuCursorRelativoFreq")->isChecked());
        // The first tab has its side-band box unticked, so the same row selection must leave its
        // cursor mode alone.
        QVERIFY(!child<QAction>(m_w->frame(0), "MenuCursorRelativoFreq")->isChecked());

        // The empty last stage shows no output and draws nothing for its row 4.
        child<QSpinBox>(m_w, "SpinEditEstagioRed")->setValue(2);
        // The second stage takes the 200 RPM output of the first as its input. Without teeth it
        // has no ratio, so its output cell is blank, and choosing that cell also has to clear the
        // lines left by the earlier row.
        QCOMPARE(cell(m_w, "GridRedutor", 0, 1), QString("200.00"));
        QCOMPARE(cell(m_w, "GridRedutor", 4, 1), QString());
        child<QTableWidget>(m_w, "GridRedutor")->setCurrentCell(4, 1);
        QCOMPARE(lines(m_w->frame(0)), 0);
    }

    // A group that closes takes its lines off both charts of every tab; a speed change redraws
    // the chosen planetary cell; the period lines are two impulse curves at the periods.
    void closingAGroupRemovesItsLines_data()
    {
        QTest::addColumn<int>("group");
        QTest::newRow("Redutor") << int(TFrmCanal::GroupRedutor);
        QTest::newRow("Red.  Planetário") << int(TFrmCanal::GroupPlanetario);
        QTest::newRow("Motor Gaiola") << int(TFrmCanal::GroupCorrente);
    }
    void closingAGroupRemovesItsLines()
    {
        QFETCH(int, group);
        for (int i = 0; i < 2; ++i)
            feed(m_w->frame(i), {{20.0, 1.0f}});
        m_w->form()->EditRPM->setText("1800");
        const auto g = TFrmCanal::Group(group);
        m_w->setGroupOpen(g, true);
        if (g == TFrmCanal::GroupRedutor) {
            setCell(m_w, "GridRedutor", 2, 1, "2");
            setCell(m_w, "GridRedutor", 3, 1, "6");
            child<QTableWidget>(m_w, "GridRedutor")->setCurrentCell(1, 1);   // mesh, 60 Hz
        } else if (g == TFrmCanal::GroupPlanetario) {
            setCell(m_w, "GridPlanetario", 2, 2, "20");
            setCell(m_w, "GridPlanetario", 3, 2, "80");
            setCell(m_w, "GridPlanetario", 4, 2, "30");
            child<QRadioButton>(m_w, "RadioGroupEstacionarioItem2")->click();
            child<QRadioButton>(m_w, "RadioGroupEntradaRotItem1")->click();
            // The signal is emitted by hand because moving the current cell from code does not
            // count as a click. The carrier turns at 1800 x 20 / (20 + 80) = 360 RPM.
            emit child<QTableWidget>(m_w, "GridPlanetario")->cellClicked(1, 1);   // carrier: 360 RPM, 6 Hz
            QCOMPARE(firstLine(m_w->frame(0)), 6.0);
            // Nothing is clicked after this edit, so the new line can only come from the speed
            // change: 900 RPM gives a carrier at 180 RPM, or 3 Hz. The other tab is read this
            // time, which shows that both follow.
            m_w->form()->EditRPM->setText("900");
            QCOMPARE(firstLine(m_w->frame(1)), 3.0);
        } else {
            m_w->form()->RdBtnCorr->click();
            // The motor fields are typed key by key, because a line edit emits textEdited for
            // typing but not for setText. The keys are added to what is there, so the fields have
            // to start out empty.
            QTest::keyClicks(child<QLineEdit>(m_w, "EditFreqRede"), "60");
            QTest::keyClicks(child<QLineEdit>(m_w, "EditPolos"), "4");
            QTest::keyClicks(child<QLineEdit>(m_w, "EditRanhuras"), "28");
            m_w->form()->EditRPM->setText("1764");
            // The rotor turns at 1764 / 60 = 29.4 Hz and has 28 bars, so the full bar frequency is
            // 823.2 Hz; this choice is a third of it.
            child<QRadioButton>(m_w, "GroupFreqRanhurasItem1")->click();   // 274.4 Hz
        }
        for (int i = 0; i < 2; ++i)
            QVERIFY(lines(m_w->frame(i)) > 2);
        if (g == TFrmCanal::GroupRedutor) {
            TFrameSinal *f = m_w->frame(1);
            QCOMPARE(periodItems(f), 2);
            const auto curves = impulses(f);
            QCOMPARE(curves.size(), 2);
            const QCPRange x = f->RChartTempo()->xRange(), y = f->RChartTempo()->yRange();
            // The time cursor is a sample index, turned into a time by the sampling interval. The
            // expected line times are then worked out from that cursor, the tab's period and the
            // visible range, just as wide as the chart shows at this moment.
            const float t1 = float(frameForm(f)->ScrollBarT1->value()) * f->engine().Adquirido.Taqu;
            const std::vector<float> want = Cursors::periodLineTimes(t1, f->EspacoNoTempo, x.lower, x.upper);
            QVERIFY(want.size() > 3);
            for (const auto &[keys, values] : curves)
                QCOMPARE(keys, std::vector<double>(want.begin(), want.end()));
            // An impulse is drawn from zero to its value, so a full-height line needs two curves
            // over the same keys: one up to the top of the axis and one down to its bottom. The
            // limits pass through float, as the comparison is exact.
            QCOMPARE(curves[0].second, std::vector<double>(want.size(), float(y.upper)));
            QCOMPARE(curves[1].second, std::vector<double>(want.size(), float(y.lower)));
        }
        // Indexed by the value of TFrmCanal::Group, so the names must stay in the order of that
        // enum. The list in analysisGroupsFitANarrowPanel_data follows the same order.
        static const char *const headers[7] = {"GroupRolSel", "GroupRolamento", "GroupRedutor", "GroupPlanetario",
                                               "GroupFF", "GroupFreqCorreias", "GroupCorrente"};
        child<QToolButton>(m_w, headers[group])->click();
        QVERIFY(!m_w->groupOpen(g));
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(lines(m_w->frame(i)), 0);
            QCOMPARE(periodItems(m_w->frame(i)), 0);
        }
    }

    void reducerBearingsAndFile()
    {
        m_w->form()->EditRPM->setText("1800");
        m_w->setGroupOpen(TFrmCanal::GroupRedutor, true);
        setCell(m_w, "GridRedutor", 2, 1, "20");
        setCell(m_w, "GridRedutor", 3, 1, "60");
        auto *grid = child<QTableWidget>(m_w, "GridRedutor");
        // The first bearing row comes right after the five fixed rows 0 to 4. No bearing is
        // selected yet, so the double click must be refused with a warning.
        grid->setCurrentCell(5, 1);
        emit grid->cellDoubleClicked(5, 1);
        QCOMPARE(m_prompter->texts(Prompter::Kind::Warning).value(0), QString("Selecione um rolamento"));
        m_host->selected.Marca = QStringLiteral("SKF");
        // The letter outside ASCII is there to show that the type survives the trip through the
        // exported file, which is checked after the import.
        m_host->selected.Tipo = QString::fromUtf8("6205-Ç");
        m_host->selected.QtEle = 9;
        m_host->selected.BPFI = 5415;
        m_host->panelIn = m_w;
        emit grid->cellDoubleClicked(5, 1);
        QCOMPARE(cell(m_w, "GridRedutor", 5, 1), QString::fromUtf8("SKF 6205-Ç"));
        // Five fixed rows, the new bearing, and a fresh blank row after it for the next one. The
        // second double click below goes to that blank row and is refused because the bearing is
        // the same.
        QCOMPARE(grid->rowCount(), 7);
        m_host->panelIn = m_w;   // the click on the row sent the panel back (the list box is unticked)
        emit grid->cellDoubleClicked(6, 1);
        QVERIFY(m_prompter->texts(Prompter::Kind::Warning).last().endsWith(QString::fromUtf8("já está cadastrado")));

        QTemporaryDir dir;
        const QString path = dir.filePath("r.bdred");
        // A scripted answer has to be queued before the click that asks for it. The same path is
        // queued again for the import.
        m_prompter->push(path);
        child<QPushButton>(m_w, "BtnExportaRedutor")->click();
        QVERIFY(QFile::exists(path));
        child<QPushButton>(m_w, "BtnApagaRedutor")->click();
        // Clearing leaves one stage, not zero. The import brings back the complete stage plus the
        // blank one after it, whose input speed is 1800 x 20 / 60 = 600 RPM.
        QCOMPARE(m_w->config().redutor.size(), size_t(1));
        m_prompter->push(path);
        child<QPushButton>(m_w, "BtnImportaRedutor")->click();
        QCOMPARE(m_w->config().redutor.size(), size_t(2));
        QCOMPARE(m_w->config().redutor[0].ND2, 60);
        QCOMPARE(m_w->config().redutor[0].RolRed[0].Tipo.text(), QString::fromUtf8("6205-Ç"));
        QCOMPARE(m_w->config().redutor[1].RPM, 600.0f);

        // Delete on the bearing row removes it after the question.
        m_prompter->push(Prompter::Button::Yes);
        grid->setCurrentCell(5, 1);
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Delete);
        // The entry that remains is the blank one that waits for a new bearing, which is why the
        // size is 1 and the maker is empty.
        QCOMPARE(m_w->config().redutor[0].RolRed.size(), size_t(1));
        QVERIFY(m_w->config().redutor[0].RolRed[0].Marca.isEmpty());
    }

    void planetaryStagesAndBearings()
    {
        m_w->parentWidget()->resize(1400, 900);
        m_w->form()->EditRPM->setText("1800");
        m_w->setGroupOpen(TFrmCanal::GroupPlanetario, true);
        setCell(m_w, "GridPlanetario", 2, 2, "20");
        setCell(m_w, "GridPlanetario", 3, 2, "80");
        setCell(m_w, "GridPlanetario", 4, 2, "30");
        child<QRadioButton>(m_w, "RadioGroupEstacionarioItem2")->click();   // ring fixed
        child<QRadioButton>(m_w, "RadioGroupEntradaRotItem1")->click();     // sun input
        // The buttons count from 0 and the stored member from 1, so Item2 is stored as 3 and Item1
        // as 2. That leaves 0 free to mean no choice, which is what the clash further down must
        // store.
        QCOMPARE(m_w->config().planetario[0].estacionario, 3);
        QCOMPARE(m_w->config().planetario[0].entrada, 2);
        QCOMPARE(cell(m_w, "GridRolPlanetario", 1, 2), QString("1800.00"));   // sun speed
        QCOMPARE(cell(m_w, "GridRolPlanetario", 1, 1), QString("360.00"));    // carrier: 1800 x 20 / 100
        // The same member for both choices leaves the second unselected.
        child<QRadioButton>(m_w, "RadioGroupEntradaRotItem2")->click();
        QCOMPARE(m_w->config().planetario[0].entrada, 0);
        QVERIFY(!child<QRadioButton>(m_w, "RadioGroupEntradaRotItem2")->isChecked());

        auto *gr = child<QTableWidget>(m_w, "GridRolPlanetario");
        m_host->selected.Marca = QStringLiteral("FAG");
        m_host->selected.Tipo = QStringLiteral("6310");
        m_host->selected.QtEle = 8;
        emit gr->cellDoubleClicked(2, 2);
        QCOMPARE(cell(m_w, "GridRolPlanetario", 2, 2), QString("FAG 6310"));
        // The column of the double click picks the member that gets the bearing: column 2 is the
        // sun, the same column that shows its speed.
        QCOMPARE(m_w->config().planetario[0].rol[PlanetaryStage::Central].at(0).Tipo.text(), QString("6310"));
        emit gr->cellDoubleClicked(3, 0);   // captions column: nothing
        QVERIFY(m_w->config().planetario[0].rol[PlanetaryStage::Satelite].empty());

        // The panel does not scroll sideways; the bearing grid keeps its columns whole and
        // scrolls sideways inside it. The two member groups stand one above the other, each as
        // wide as the panel lets it.
        QCoreApplication::processEvents();
        // Widths and positions are read only after the pending events have run, since the layouts
        // settle through posted events.
        QCOMPARE(m_w->form()->GroupBarAnalise->horizontalScrollBar()->maximum(), 0);
        auto *fixed = child<QGroupBox>(m_w, "RadioGroupEstacionario");
        auto *turning = child<QGroupBox>(m_w, "RadioGroupEntradaRot");
        QCOMPARE(fixed->width(), turning->width());
        QVERIFY(fixed->geometry().bottom() < turning->y());
        int columns = 0;
        for (int c = 0; c < gr->columnCount(); ++c) {
            // QTableView makes sizeHintForColumn protected while its base class has it public. The
            // cast reaches it, and as it is virtual the table's own version still runs.
            QVERIFY(gr->columnWidth(c) >= static_cast<QAbstractItemView *>(gr)->sizeHintForColumn(c));
            columns += gr->columnWidth(c);
        }
        if (columns > gr->viewport()->width())
            QVERIFY(gr->horizontalScrollBar()->maximum() > 0);   // the rest one scroll away
    }

    // Sun and planet teeth are byte fields: the editor does not take more than 255 and a value
    // set past it is held at 255; the ring teeth are a whole number with no such limit.
    void planetaryTeethLimits_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("stored");
        QTest::newRow("sun 255") << 2 << "255" << 255;
        // The expected 0 rules out two other outcomes: a value cut to the digits that fit, 25, and
        // one held at 255. What was typed is dropped as a whole.
        QTest::newRow("sun 256 not taken") << 2 << "256" << 0;      // the old value stays
        QTest::newRow("planet 300 not taken") << 4 << "300" << 0;
        QTest::newRow("ring 300") << 3 << "300" << 300;
        // 70000 is above 65535, so this row would also catch a ring count kept in 16 bits.
        QTest::newRow("ring 70000") << 3 << "70000" << 70000;
    }
    void planetaryTeethLimits()
    {
        QFETCH(int, row);
        QFETCH(QString, typed);
        QFETCH(int, stored);
        m_w->setGroupOpen(TFrmCanal::GroupPlanetario, true);
        auto *gp = child<QTableWidget>(m_w, "GridPlanetario");
        gp->setCurrentCell(row, 2);
        // The editor exists only while the cell is being edited, so it is opened first and then
        // found by name. Its old text is selected so that the typed digits replace it.
        gp->editItem(gp->item(row, 2));
        auto *editor = gp->findChild<QLineEdit *>("TeethEditor");
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, typed);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();   // the view commits the editor's text from its queue
        const PlanetaryStage &st = m_w->config().planetario[0];
        QCOMPARE(row == 2 ? st.ndCentral : row == 3 ? st.ndCircular : st.ndSatelites, stored);
        if (row != 3) {
            // Writing to the item skips the editor, so here the limit has to come from the
            // handling of the edit itself. Both the stored count and the text shown in the cell
            // must end at 255.
            setCell(m_w, "GridPlanetario", row, 2, "999");   // past the editor
            QCOMPARE(row == 2 ? st.ndCentral : st.ndSatelites, 255);
            QCOMPARE(cell(m_w, "GridPlanetario", row, 2), QString("255"));
        }
    }

    void beltAndTension()
    {
        m_w->form()->EditRPM->setText("1800");
        m_w->setGroupOpen(TFrmCanal::GroupFreqCorreias, true);
        QTest::keyClicks(child<QLineEdit>(m_w, "NumIODiamPMenor"), "100");
        QTest::keyClicks(child<QLineEdit>(m_w, "NumIODiamPMaior"), "200");
        QTest::keyClicks(child<QLineEdit>(m_w, "NumericEditDistanciaPolia"), "500");
        // Pulley 2 turns at 1800 x 100 / 200 = 900 RPM. The belt is 2 x 500 + 150 pi + 100 x 100 /
        // 2000, about 1476.2 mm long, and moves at 100 pi x 30, about 9425 mm/s, so it goes round
        // 6.38 times a second.
        QCOMPARE(child<QRadioButton>(m_w, "RadioButtonPoliaP2")->text(), QString("P2= 900.00"));
        QCOMPARE(child<QRadioButton>(m_w, "RadioButtonCorreia")->text(), QString("Correia= 6.38 Hz"));
        QVERIFY(child<QLabel>(m_w, "LabelComprimentoCorreia")->text().endsWith("58.00\""));
        child<QRadioButton>(m_w, "RadioTensaoCorreia")->click();
        QVERIFY(child<QWidget>(m_w, "PanelTensaoCorreia")->isVisibleTo(m_w));
        QTest::keyClicks(child<QLineEdit>(m_w, "NumIOGramasPorMetro"), "150");
        QTest::keyClicks(child<QLineEdit>(m_w, "NumIOTensao"), "300");
        // The bar reaches to one and a half times the wanted tension: 1.5 x 300 = 450.
        QCOMPARE(child<QSlider>(m_w, "TrackBarTensaoCorreia")->maximum(), 450);
        // Tension is 4 x mass per metre x span squared x frequency squared. The span squared is
        // the centre distance squared less half the difference of the diameters squared, and 4e-9
        // takes in grams to kilograms and square millimetres to square metres. Here k is 0.1485,
        // so a tension of 290 lies at about 44.2 Hz.
        const double k = 4e-9 * 150 * (500.0 * 500 - 50 * 50);
        m_w->freqCursorMoved(nullptr, float(std::sqrt(290 / k)));
        // (290 - 300) / 300 is -3.3 percent, shown without decimals. The arrow points left below
        // the wanted tension and right above it.
        QCOMPARE(child<QLabel>(m_w, "LabelPorcentoTensao")->text(), QString("-3%"));
        QCOMPARE(child<QLabel>(m_w, "LabelDirecaoTensao")->property("direction").toString(), QString("left"));
        m_w->freqCursorMoved(nullptr, float(std::sqrt(1000 / k)));   // beyond the range: clamped bar
        QCOMPARE(child<QSlider>(m_w, "TrackBarTensaoCorreia")->value(), 450);
        QCOMPARE(child<QLabel>(m_w, "LabelDirecaoTensao")->property("direction").toString(), QString("right"));
    }

    void rotorBarCheckOnTheActiveTab()
    {
        m_w->form()->EditRPM->setText("1764");
        m_w->setGroupOpen(TFrmCanal::GroupCorrente, true);
        auto *calc = child<QPushButton>(m_w, "ButtonCalcBarras");
        QVERIFY(!calc->isEnabled());   // the accelerometer of the defaults
        m_w->form()->RdBtnCorr->click();
        QVERIFY(calc->isEnabled());
        QTest::keyClicks(child<QLineEdit>(m_w, "EditFreqRede"), "60");
        child<QPushButton>(m_w, "ButtonCalcBarras")->click();
        QCOMPARE(m_prompter->calls.last().text, QString::fromUtf8("Qual o Número de Polos do Motor?"));
        QCOMPARE(m_prompter->calls.last().title, QString::fromUtf8("ATENÇÃO"));
        QTest::keyClicks(child<QLineEdit>(m_w, "EditPolos"), "4.");   // "." refused
        QCOMPARE(child<QLineEdit>(m_w, "EditPolos")->text(), QString("4"));
        QTest::keyClicks(child<QLineEdit>(m_w, "EditRanhuras"), "28");
        // The nominal speed is the synchronous one: 120 x 60 Hz / 4 poles = 1800 RPM. Half of the
        // 28 bars times 29.4 Hz gives the 411.60 Hz of the first choice, and all of them the
        // 823.20 Hz of the third.
        QCOMPARE(child<QLineEdit>(m_w, "EditRotNominal")->text(), QString("1800.00"));
        QCOMPARE(child<QRadioButton>(m_w, "GroupFreqRanhurasItem0")->text(), QString("411.60 Hz"));
        QCOMPARE(child<QRadioButton>(m_w, "GroupFreqRanhurasItem2")->text(), QString("823.20 Hz"));

        // No spectrum on the active tab: refused with a message.
        child<QPushButton>(m_w, "ButtonCalcBarras")->click();
        QVERIFY(child<QPlainTextEdit>(m_w, "MemoDiagCorrente")->toPlainText().isEmpty());
        // This is the first warning on record although the question about the poles came earlier,
        // so that one must have been shown as another kind of message.
        QCOMPARE(m_prompter->texts(Prompter::Kind::Warning).value(0), QString::fromUtf8("A aba ativa não tem espectro para analisar."));

        TFrameSinal *f = m_w->frame(m_w->form()->PageControlCanal->currentIndex());
        // At 1764 RPM the slip is 36 / 1800 = 0.02, which puts the lower side band 2 x 0.02 x 60 =
        // 2.4 Hz below the supply, at 57.6 Hz. Its height is 42 dB under the supply line, about
        // 0.008.
        feed(f, {{60.0, 1.0f}, {57.6, float(std::pow(10.0, -42.0 / 20))}});
        m_w->form()->EditRPM->setText("1764");   // the reading took the tab's speed
        const float step = f->Get_EixoX(false, 1);
        // At a step of 1 Hz the side band is 2.4 bins from the supply peak, whose flank is down to
        // about 0.003 there, still under the 0.008 of the side band. A coarser step would let the
        // flank hide it.
        QVERIFY2(step < 1.0f, "the side band must be apart from the supply line");
        child<QPushButton>(m_w, "ButtonCalcBarras")->click();
        const QString memo = child<QPlainTextEdit>(m_w, "MemoDiagCorrente")->toPlainText();
        QVERIFY2(memo.contains("Moderada"), qPrintable(memo));
        const QRegularExpressionMatch m = QRegularExpression("Severidade = ([0-9.]+)db").match(memo);
        QVERIFY(m.hasMatch());
        // The peaks need not fall on a bin, so the heights read from the spectrum differ a little
        // from those fed in, and the result is allowed 1.5 dB.
        QVERIFY(std::abs(m.captured(1).toDouble() - 42.0) < 1.5);

        // Another sensor clears the report; the accelerometer turns the check off.
        m_w->form()->RdBtnProx->click();
        QVERIFY(child<QPlainTextEdit>(m_w, "MemoDiagCorrente")->toPlainText().isEmpty());
        QVERIFY(calc->isEnabled());
        m_w->form()->RdBtnAcel->click();
        QVERIFY(!calc->isEnabled());

        // Above the synchronous 1800 RPM the slip would be negative, so the group shows a request
        // to check the data in place of its usual title.
        m_w->form()->EditRPM->setText("1810");
        QCOMPARE(child<QGroupBox>(m_w, "GroupFreqRanhuras")->title(), QString::fromUtf8("Verifique dados do Motor ou Rotação"));
    }

    // Each group opened alone in a channel window with the demo configuration (bearings in the
    // reducer, planetary stages, a belt drive, a motor), in each language: its contents ask for no
    // more than 230 px (a 710 px window on a small screen leaves the panel about 264 px beside the
    // signal tabs, less its frames and scroll bar), and at the width the window gives the panel no
    // text is cut and nothing is cut sideways.
    void analysisGroupsFitANarrowPanel_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("group");
        QTest::addColumn<bool>("tensioning");
        const char *const groups[7] = {"GroupRolSel", "GroupRolamento", "GroupRedutor", "GroupPlanetario",
                                       "GroupFF", "GroupFreqCorreias", "GroupCorrente"};
        for (const char *language : {"pt", "en", "es"}) {
            for (int g = 0; g < 7; ++g)
                QTest::addRow("%s %s", language, groups[g]) << QString::fromLatin1(language) << g << false;
            QTest::addRow("%s belt tensioning", language)
                << QString::fromLatin1(language) << int(TFrmCanal::GroupFreqCorreias) << true;
        }
    }
    void analysisGroupsFitANarrowPanel()
    {
        QFETCH(QString, language);
        QFETCH(int, group);
        QFETCH(bool, tensioning);
        QTranslator catalogue;
        // Portuguese is the language of the source texts and needs no catalogue.
        if (language != QLatin1String("pt")) {
            QVERIFY(catalogue.load(QStringLiteral(":/i18n/zuno_%1.qm").arg(language)));
            QCoreApplication::installTranslator(&catalogue);
        }
        // A failed check returns from the function at once, so the removal sits in a guard.
        // Otherwise one failing row would leave its language installed for the tests after it.
        const auto back = qScopeGuard([&] { QCoreApplication::removeTranslator(&catalogue); });
        // Delivers the language change now, so the texts are already translated when the widths
        // are measured.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        const Json j = JsonFile::read(QStringLiteral(ZUNO_SOURCE_DIR "/resources/demo/base/Motobomba 01/Mancais do motor.CFG9")).value;
        ChannelConfig c;
        QVERIFY(ChannelConfigIO::apply(j["Canais"][0], c));
        m_w->parentWidget()->resize(710, 700);   // beside the simulator on a 1366 x 768 screen
        m_w->AbreConfigCanal(c);
        m_w->setGroupOpen(TFrmCanal::Group(group), true);
        if (tensioning) {
            child<QRadioButton>(m_w, "RadioTensaoCorreia")->click();
            m_w->FreqCursor = 30.0f;   // a tension read at the cursor
            child<QLineEdit>(m_w, "NumIOTensao")->setText("400");
            // setText does not emit textEdited, so the signal is sent by hand to make the window
            // treat the value as typed.
            emit child<QLineEdit>(m_w, "NumIOTensao")->textEdited("400");
        }
        for (int i = 0; i < 4; ++i)   // the groups, then the panel, then the window lay out
            QCoreApplication::processEvents();

        // The least width the contents ask for, whatever width they have at present. It is
        // measured apart from the panel because a scroll area can be narrower than what it holds.
        const int least = m_w->form()->GroupBarAnalise->widget()->minimumSizeHint().width();
        QVERIFY2(least <= 230, qPrintable(QString::number(least)));
        QWidget *panel = m_w->form()->PanelAnaliseLeft;
        QCOMPARE(panel->width(), panel->maximumWidth());   // the width the window chose for it
        const QStringList cut = WindowFit::check(panel, QRect(QPoint(-10000, -10000), QSize(20000, 20000)));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    void demoConfigurationShowsItsCalculators()
    {
        const Json j = JsonFile::read(QStringLiteral(ZUNO_SOURCE_DIR "/resources/demo/base/Motobomba 01/Mancais do motor.CFG9")).value;
        ChannelConfig c;
        QVERIFY(ChannelConfigIO::apply(j["Canais"][0], c));
        m_w->AbreConfigCanal(c);
        m_w->setGroupOpen(TFrmCanal::GroupRedutor, true);
        QCOMPARE(cell(m_w, "GridRedutor", 0, 1), QString("1780.00"));
        QCOMPARE(cell(m_w, "GridRedutor", 4, 0), QString("3:1"));
        QCOMPARE(cell(m_w, "GridRedutor", 5, 1), QString("EXM EXEMPLO"));
        m_w->setGroupOpen(TFrmCanal::GroupPlanetario, true);
        QCOMPARE(cell(m_w, "GridPlanetario", 2, 2), QString("21"));
        QVERIFY(child<QRadioButton>(m_w, "RdGroupEntrPlanetarioItem1")->isChecked());
        QVERIFY(cell(m_w, "GridRolPlanetario", 1, 1).toDouble() > 0);
        m_w->setGroupOpen(TFrmCanal::GroupFreqCorreias, true);
        QCOMPARE(child<QLineEdit>(m_w, "NumIODiamPMenor")->text(), QString("120"));
        // A third of the 1780 RPM input, so the demo's large pulley is three times the 120 of the
        // small one.
        QCOMPARE(child<QRadioButton>(m_w, "RadioButtonPoliaP2")->text(), QString("P2= 593.33"));
        m_w->setGroupOpen(TFrmCanal::GroupCorrente, true);
        QCOMPARE(child<QLineEdit>(m_w, "EditRotNominal")->text(), QString("1800.00"));
        QVERIFY(child<QRadioButton>(m_w, "GroupFreqRanhurasItem0") != nullptr);
        // Saved straight after loading, with groups opened but nothing edited, so the belt mass
        // and the bar count must come back just as the file gave them.
        const ChannelConfig back = m_w->SalvaConfigCanal();
        QCOMPARE(back.correiaMassa, QString("210"));
        QCOMPARE(back.nrBarras, QString("28"));
    }

private:
    // Members are destroyed from the last to the first, so the host and its windows go before the
    // state and the prompter they use.
    std::unique_ptr<ScriptedPrompter> m_prompter;
    std::unique_ptr<MainModel> m_state;
    std::unique_ptr<Host> m_host;
    // Not owned here: the MDI sub-window owns it and ~Host deletes both. It is valid from init()
    // to cleanup() only.
    TFrmCanal *m_w = nullptr;
};

QTEST_MAIN(TestCanalCalculators)
#include "tst_canalcalculators.moc"
