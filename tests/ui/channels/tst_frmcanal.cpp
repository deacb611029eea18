// TFrmCanal in an MDI area, driven as the main window drives it: configurations opened into
// real channel windows and saved back, tab rules, point-name rules, sensor choice, channel
// number, gain steps and fault-frequency lines; the ICP command seen by the collector emulator.

#include "channels/core/channel/ChannelCommands.h"
#include "channels/core/config/ConfigController.h"
#include "channels/ui/TFrmCanal.h"
#include "common/ui/WinColor.h"
#include "common/core/NumberFormat.h"
#include "common/iface/InstrumentCapabilities.h"
#include "platform/core/prompt/Prompter.h"
#include "platform/ui/chart/RChart.h"
#include "shell/core/MainModel.h"
#include "shell/core/link/InstrumentLinkController.h"
#include "shell/core/link/LinkModel.h"
#include "signal/core/SampleLine.h"
#include "signal/core/files/SignalFile.h"
#include "signal/core/history/TabHistory.h"
#include "signal/core/history/TrendTableModel.h"
#include "signal/ui/TFrameSinal.h"
#include "tests/support/FrameForm.h"
#include "ui_TFrameSinal.h"
#include "ui_TFrmCanal.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QMenu>
#include <QtTest>

#include <cmath>

namespace {

// The main window's part, as small as the channel windows and the configuration need.
class Host : public ChannelWindowHost, public ConfigHost
{
public:
    // The state is borrowed and has to outlive the host, since every window made here is given the
    // same pointer.
    explicit Host(MainModel *state) : m_state(state) {}
    // The windows go while the host is still whole: as they are destroyed they call
    // channelWindowClosing, which needs the list. Deleting the parent deletes the MDI sub-window
    // together with the channel window inside it.
    ~Host() override
    {
        const QList<TFrmCanal *> all = windows;   // each window leaves the list as it goes
        for (TFrmCanal *w : all)
            delete w->parentWidget();
    }

    MainModel *m_state;
    QMdiArea area;
    QList<TFrmCanal *> windows;
    ChannelDefaults defaults;
    FramePreferences prefs;
    // Borrowed. Null stands for no collector connected, which is how the tests run except the one
    // that starts an emulator.
    InstrumentLink *instrument = nullptr;
    bool acquiring = false;
    // Counts the windows' requests for verification, which shows whether a name got past the
    // window's own checks. VerificaCanal answers false each time, so no acquisition follows.
    int verifica = 0;
    // One folder behind both interfaces: selectDataFolder sets it, and pastaSelecionada and
    // selectedDataFolder return it.
    QString selected;

    // Makes a window as the main window would: placed in the area, listed, given its first tab,
    // then shown. It is listed before NovaAba so that code asking the host for its windows while
    // the tab is built finds this one too.
    TFrmCanal *NovaJanela()
    {
        // The index is the number of windows before this one joins, so the first gets 0 and the
        // second 1.
        auto *w = new TFrmCanal(this, m_state, int(windows.size()));
        // addSubWindow wraps the window in a QMdiSubWindow, which becomes its parent. That is why
        // windows are resized and deleted through parentWidget() throughout.
        area.addSubWindow(w);
        windows << w;
        w->NovaAba();
        w->show();
        return w;
    }

    // ChannelWindowHost
    InstrumentLink *link() override { return instrument; }
    ChannelDefaults channelDefaults() const override { return defaults; }
    FramePreferences framePreferences() const override { return prefs; }
    bool adquirindo() const override { return acquiring; }
    QList<TFrmCanal *> channelWindows() const override { return windows; }
    QString pastaSelecionada() const override { return selected; }
    bool VerificaCanal(int) override { ++verifica; return false; }
    // Harmless when the window has already left the list, as when setChannelCount takes it out
    // before deleting it.
    void channelWindowClosing(TFrmCanal *w) override { windows.removeAll(w); }

    // ConfigHost
    int channelCount() const override { return int(windows.size()); }
    // The index is not checked: it must lie between 0 and channelCount() - 1.
    ChannelConfig channelConfig(int i) const override { return windows[i]->SalvaConfigCanal(); }
    // Grows and shrinks at the end only, so earlier windows are reused with their tabs. With three
    // windows open and a configuration of two, the third is deleted; with one open, it is kept as
    // the first and another is made.
    void setChannelCount(int n) override
    {
        while (windows.size() < n)
            NovaJanela();
        while (windows.size() > n) {
            TFrmCanal *w = windows.takeLast();
            delete w->parentWidget();
        }
    }
    // The audio path is set first, so it is in place by the time the window reads its
    // configuration.
    void applyChannel(int i, const ChannelConfig &c, const QString &audio) override
    {
        windows[i]->EnderArquivoAudio = audio;
        windows[i]->AbreConfigCanal(c);
    }
    // Differs from the link() above in its const and its return type. A call on a non-const Host
    // gives the instrument, one on a const Host gives the stored link settings; through the base
    // classes each caller sees only its own.
    ConfigLink link() const override { return m_link; }
    void applyLink(const ConfigLink &l, bool) override { m_link = l; }
    QString versionText() const override { return QStringLiteral("1.0.0.0"); }
    QString selectedDataFolder() const override { return selected; }
    void selectDataFolder(const QString &f) override { selected = f; }

    ConfigLink m_link;
};

Json readJson(const QString &path)
{
    const JsonFile::ReadResult r = JsonFile::read(path);
    return r.value;
}

// The folder macro is joined to the file name at compile time, so it has to expand to a string
// literal.
QString emulatorPath() { return QStringLiteral(ZUNO_BIN_DIR "/collector-emulator"); }

// The alarm-2 colour of a tab and its window.
const QColor kAlarme2 = WinColor::toColor(3158271);

// A live reading of one block (1024 samples at the preferences' first line count) into a tab
// whose RMS is watched with the given levels: levels of 0 put it in alarm 2.
void readInto(TFrameSinal *f, float nivel1, float nivel2)
{
    // One average makes the first block the final one, so a single call completes the reading. The
    // set-up is fetched, changed and put back whole to leave the tab's other choices alone. A
    // failed check in this helper returns from the helper alone; the calling test goes on.
    TabSetup setup = f->setup();
    setup.averages = 1;
    f->setSetup(setup);
    // The watch and its levels are set before the block arrives, because they are judged on that
    // reading. With both levels at 0 any signal passes them; at 1e6 and 2e6 an amplitude of 1000
    // stays far below.
    f->Alarme.Ativo[0] = true;
    f->Alarme.Nivel1[0] = nivel1;
    f->Alarme.Nivel2[0] = nivel2;
    ReadingInputs in;
    in.sensi = 2.0f;
    // A returned value is a refusal to start; no value means that the reading is under way.
    QVERIFY(!f->Inicia_Leitura(in).has_value());
    std::vector<int> samples(size_t(setup.np()));
    // Eight whole cycles over the block, with a peak of 1000. With 1024 samples, k = 32 gives
    // sin(pi / 2), so the sample there is 1000.
    for (size_t k = 0; k < samples.size(); ++k)
        samples[k] = int(std::lround(1000 * std::sin(2 * M_PI * 8 * double(k) / double(samples.size()))));
    const std::vector<int> marks{0, 128, 256};
    // The samples go in encoded as a sample line, so the tab decodes them itself instead of being
    // handed ready numbers.
    QCOMPARE(f->GeraGrafico(SampleLine::encode(samples, marks)).status, TabSignals::BlockStatus::Final);
    QVERIFY(f->engine().Sinal_Lido);
}

// Share of a tab sheet's pixels in the alarm-2 colour, the tab shown.
double alarmShare(TFrmCanal *w, int tab)
{
    // Only the current tab is laid out and painted at its real size. The events are processed
    // before the grab so that pending layout and colour changes are in the picture.
    w->form()->PageControlCanal->setCurrentIndex(tab);
    QCoreApplication::processEvents();
    const QImage img = w->frame(tab)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    qint64 red = 0;
    // Counts exact matches only: each comparison adds 0 or 1, and blended pixels at the edge of a
    // text or line do not count.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            red += QColor(img.pixel(x, y)) == kAlarme2;
    // The lower bound of 1 avoids dividing by zero if the picture is empty.
    return double(red) / std::max<qint64>(1, qint64(img.width()) * img.height());
}

} // namespace

class TestFrmCanal : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Fixed here so that formatted numbers do not depend on the language of the machine.
        NumberFormat::setDecimalSeparator(QLatin1Char('.'));
        m_prompter = std::make_unique<ScriptedPrompter>();
        Prompter::setInstance(m_prompter.get());
        m_state = std::make_unique<MainModel>();
        // Set before any window exists, so new tabs start with 20 kHz and 64k lines available. The
        // test that identifies another collector relies on that starting point.
        m_state->Versao_Hardware = 12;
        m_state->NumeroCanais = 8;
        m_state->Mede20kHz = m_state->Mede64kLinhas = true;
        QVERIFY(m_dir.isValid());
        // The folder is shared by all tests of the run. QFile::copy refuses to overwrite, so each
        // test that copies a configuration here needs a file name of its own.
        QDir(m_dir.path()).mkpath("base/Máquina 1");
        m_state->DiretorioBase = m_dir.filePath("base") + "/";
        m_host = std::make_unique<Host>(m_state.get());
        // Off, so that a new window doesn't switch the supply on by itself; the test of the ICP
        // commands turns it on where it wants that.
        m_host->defaults.icpPadrao = false;
        m_host->defaults.organizarNovaJanela = 3;
        // The area is really shown, which gives the windows a size to be measured and grabbed.
        m_host->area.resize(1400, 900);
        m_host->area.show();
    }
    void cleanup()
    {
        // The windows go first, while a prompter is still registered for anything they might ask
        // as they are destroyed.
        m_host.reset();
        Prompter::setInstance(nullptr);
    }

    // A stored set-up that no list item shows (the 40 kHz interval of an older file) keeps its
    // name, and the tab caption shows it instead of a blank frequency.
    void keptSetUpOutsideTheListsIsCaptionedByItsName()
    {
        QFile fixture(ZUNO_FIXTURES "/cfg9/ponto_redutor.CFG9");
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        QByteArray text = fixture.readAll();
        // The fixture is changed in memory only. indexOf finds the first match, so just the first
        // tab of the first channel moves from 4 to 9, and the second tab remains as a control. The
        // text searched for is 13 characters long and so is its replacement.
        const qsizetype at = text.indexOf("\"FreqMax\": 4,");
        QVERIFY(at > 0);
        text.replace(at, 13, "\"FreqMax\": 9,");
        const QString path = m_state->DiretorioBase + "Máquina 1/Ponto 40k.CFG9";
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(text);
        // Closed before the controller opens the path, so the buffered text is on disk by then.
        out.close();
        ConfigController controller(*m_host, *m_state, *m_prompter);
        QVERIFY(controller.AbreConfig(path));
        TFrmCanal *a = m_host->windows.at(0);
        // The name keeps its leading unit, "V 40kHz 8k", while the tab caption shows the same name
        // without it.
        QCOMPARE(a->frame(0)->Norma.Nome, QString("V 40kHz 8k"));
        QCOMPARE(a->form()->PageControlCanal->tabText(0), QString("40kHz 8k"));
        QCOMPARE(a->form()->PageControlCanal->tabText(1), QString("1kHz 16k"));
    }

    void marksSurviveASaveAndReopen()
    {
        const QString path = m_state->DiretorioBase + "Máquina 1/Marcas.CFG9";
        QVERIFY(QFile::copy(ZUNO_FIXTURES "/cfg9/ponto_redutor.CFG9", path));
        // QFile::copy also copies the permissions, so a read-only fixture would give a copy that
        // could not be saved later.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        ConfigController controller(*m_host, *m_state, *m_prompter);
        QVERIFY(controller.AbreConfig(path));
        TFrameSinal *f = m_host->windows.at(0)->frame(0);
        // the stored marks are listed, each with its stored show flag
        auto *mostrar = f->findChild<QMenu *>("MenuMostrarMarcaFreq");
        // Only two marks are listed in the menu, while MarcasLblFreq is expected to hold three
        // entries further down; the two counts are not meant to agree.
        QCOMPARE(mostrar->actions().size(), 2);
        QCOMPARE(mostrar->actions().at(0)->text(), QString("Engrenamento"));
        QVERIFY(mostrar->actions().at(0)->isChecked());
        QVERIFY(!mostrar->actions().at(1)->isChecked());
        // renamed, saved through the mark menu's "Salvar" path and opened again
        m_prompter->push(QString("Engrenamento 2x"));
        // The rename takes its text from the prompter, so the answer had to be queued before this
        // trigger.
        f->findChild<QMenu *>("MenuEditarMarcaFreq")->actions().at(0)->trigger();
        QVERIFY(controller.salvaConfigMarcas());
        QVERIFY(controller.AbreConfig(path));
        // Fetched again because opening a configuration may rebuild the tabs, which would leave
        // the earlier pointer dangling.
        f = m_host->windows.at(0)->frame(0);
        QCOMPARE(f->MarcasLblFreq.size(), size_t(3));
        QCOMPARE(f->MarcasLblFreq[0].Coment.text(), QString("Engrenamento 2x"));
        // Renaming must change the text alone; the mark stays at its position.
        QCOMPARE(f->MarcasLblFreq[0].Position, 360);
        QCOMPARE(f->findChild<QMenu *>("MenuRemoverMarcaFreq")->actions().at(0)->text(), QString("Engrenamento 2x"));
    }

    void fixtureOpensIntoWindowsAndSavesBackKeyByKey()
    {
        const QString path = m_state->DiretorioBase + "Máquina 1/Ponto Redutor.CFG9";
        QVERIFY(QFile::copy(ZUNO_FIXTURES "/cfg9/ponto_redutor.CFG9", path));
        // One window more than the configuration has channels, so opening it must close the third
        // as well as fill the first two.
        m_host->NovaJanela();
        m_host->NovaJanela();
        m_host->NovaJanela();
        ConfigController controller(*m_host, *m_state, *m_prompter);
        QVERIFY(controller.AbreConfig(path));
        QCOMPARE(m_host->windows.size(), 2);

        TFrmCanal *a = m_host->windows[0];
        QCOMPARE(a->form()->EditNomeCanal->text(), QString("Motor Elétrico LA"));
        QCOMPARE(a->windowTitle(), QString("Motor Elétrico LA"));
        QVERIFY(a->form()->RdBtnAcel->isChecked());
        QVERIFY(a->form()->CheckBoxICP->isChecked());
        QVERIFY(a->form()->CheckBoxGanhoAuto->isChecked());
        QVERIFY(a->form()->BtnK0->isChecked());
        QCOMPARE(a->tabCount(), 2);
        QCOMPARE(a->frame(0)->setup().modeIndex, 2);
        QCOMPARE(a->frame(1)->setup().modeIndex, 0);
        QCOMPARE(a->frame(0)->Alarme.Nome[3].text(), QString("1x Rotação"));
        QCOMPARE(a->form()->PageControlCanal->tabText(0), QString("1kHz 8k"));
        QCOMPARE(a->form()->PageControlCanal->tabText(1), QString("1kHz 16k"));
        const ChannelConfig ac = a->SalvaConfigCanal();
        QCOMPARE(ac.rolamento.size(), size_t(2));
        QCOMPARE(ac.redutor[0].ND1, 20);

        TFrmCanal *b = m_host->windows[1];
        // The second window shows channel 3: the number comes from the configuration and not from
        // the window's place in the list.
        QCOMPARE(b->NrCanal, 3);
        QCOMPARE(b->form()->BtnNrCanal->text(), QString("3"));
        QCOMPARE(b->form()->ControlDropDownCanal->text(), QString("Canal 3"));
        QVERIFY(b->form()->RdBtnOutro->isChecked());
        QVERIFY(b->form()->EditUnidade->isEnabled());
        // isVisibleTo asks whether the box would show if the window did, so the answer does not
        // depend on the window being on screen. With the "other" sensor the unit can be edited and
        // the ICP choice is hidden.
        QVERIFY(!b->form()->CheckBoxICP->isVisibleTo(b));
        QVERIFY(b->form()->ckbxCabo->isChecked());
        QCOMPARE(b->tabCount(), 1);
        QCOMPARE(b->frame(0)->setup().modeIndex, 3);
        // Opening fills many controls, and none of that may count as a change made by the user.
        QVERIFY(!m_state->MudouConfig);

        // Saving the windows back gives the same document, key by key.
        QVERIFY(controller.SalvaConfig(path, true));
        // Read from the fixture, since the copy at path has just been overwritten. Both documents
        // are dumped to text so that a failure shows where they differ.
        const Json original = readJson(ZUNO_FIXTURES "/cfg9/ponto_redutor.CFG9");
        const Json saved = readJson(path);
        QCOMPARE(QString::fromStdString(JsonFile::dump(saved)), QString::fromStdString(JsonFile::dump(original)));
    }

    void tabRules()
    {
        TFrmCanal *w = m_host->NovaJanela();
        QTabWidget *pc = w->form()->PageControlCanal;
        QVERIFY(!w->PageControlCanalClose(0));   // the last tab stays
        QCOMPARE(pc->count(), 1);

        w->form()->BtnNovaAba->click();
        QCOMPARE(pc->count(), 2);
        QVERIFY(m_state->MudouConfig);

        // The answers are listed in the order the questions come: first whether to close the tab,
        // then, for an out-of-date table, whether to update it. closes is the expected outcome.
        struct Row { const char *name; QList<ScriptedPrompter::Answer> answers; bool acquiring; bool outOfDate; bool closes; };
        const Row rows[] = {
            {"No to the question", {Prompter::Button::No}, false, false, false},
            {"while acquiring", {Prompter::Button::Yes}, true, false, false},
            {"out-of-date table, Cancel", {Prompter::Button::Yes, Prompter::Button::Cancel}, false, true, false},
            {"out-of-date table, No", {Prompter::Button::Yes, Prompter::Button::No}, false, true, true},
            {"out-of-date table, Yes", {Prompter::Button::Yes, Prompter::Button::Yes}, false, true, true},
        };
        for (const Row &r : rows) {
            // A row that closed the tab leaves one behind, so the second is made again before the
            // next row.
            if (pc->count() < 2)
                w->NovaAba();
            m_prompter->calls.clear();
            for (const auto &a : r.answers)
                m_prompter->push(a);
            m_host->acquiring = r.acquiring;
            TFrameSinal *f = w->frame(1);
            f->history().model()->setOutOfDate(r.outOfDate);
            QCOMPARE(w->PageControlCanalClose(1), r.closes);
            QCOMPARE(pc->count(), r.closes ? 1 : 2);
            // As many questions as answers: none was skipped and none was added. The acquiring row
            // is still asked its one question before the warning refuses the close.
            QCOMPARE(m_prompter->texts(Prompter::Kind::Question).size(), r.answers.size());
            // The frame is looked at only when the tab was kept; after a close the pointer is no
            // longer valid. A refused close must leave the out-of-date flag as it was.
            if (!r.closes)
                QCOMPARE(f->history().tabelaDesatualizada(), r.outOfDate);
            if (r.acquiring)
                QCOMPARE(m_prompter->texts(Prompter::Kind::Warning), QStringList{"O ZUNO está Adquirindo"});
        }
        m_host->acquiring = false;
    }

    // Another collector identified after the tabs exist: every tab of every window greys what
    // the new collector cannot measure, keeps its selection, and a closed window hears nothing.
    void identifiedCollectorRegreysEveryTab()
    {
        TFrmCanal *a = m_host->NovaJanela();
        a->NovaAba();
        TFrmCanal *b = m_host->NovaJanela();
        // The highest filter and line count, placed on one tab, so that both of its choices become
        // unavailable when a lesser collector is identified.
        TabSetup at20k;
        at20k.indexFreq = 8;
        at20k.indexPontos = 5;
        a->frame(1)->setSetup(at20k);
        // Greying is a flag on the list's item and not on the box, so it is read from the box's
        // standard item model.
        auto enabled = [](QComboBox *box, int i) {
            return qobject_cast<QStandardItemModel *>(box->model())->item(i)->isEnabled();
        };
        // Checks the entries that depend on the collector, filter 8 and line counts 4 and 5, and
        // also their neighbours 7 and 3, which must stay enabled throughout. The selection of the
        // second tab has to survive even where its entries are greyed.
        auto expectLists = [&](bool mede20k, bool mede64k) {
            for (TFrameSinal *f : {a->frame(0), a->frame(1), b->frame(0)}) {
                QCOMPARE(enabled(frameForm(f)->ComboBoxFiltro, 8), mede20k);
                QVERIFY(enabled(frameForm(f)->ComboBoxFiltro, 7));
                QCOMPARE(enabled(frameForm(f)->ComboBoxLinhas, 4), mede64k);
                QCOMPARE(enabled(frameForm(f)->ComboBoxLinhas, 5), mede64k);
                QVERIFY(enabled(frameForm(f)->ComboBoxLinhas, 3));
            }
            QCOMPARE(a->frame(1)->setup().indexFreq, 8);
            QCOMPARE(a->frame(1)->setup().indexPontos, 5);
        };
        expectLists(true, true);
        // Code 6 measures neither 20 kHz nor 64k lines, while code 7 adds the 64k lines but not 20
        // kHz. Two steps show that the entries are judged separately and can be enabled again.
        const InstrumentCapabilities k3a = capabilitiesFor(6);
        m_state->setHardware(6, k3a.numeroCanais, k3a.mede20kHz, k3a.mede64kLinhas);
        expectLists(false, false);
        const InstrumentCapabilities k3b = capabilitiesFor(7);
        m_state->setHardware(7, k3b.numeroCanais, k3b.mede20kHz, k3b.mede64kLinhas);
        expectLists(false, true);

        // The window is taken off the list and deleted before the next change is announced, so a
        // connection that outlived it would be called here on a deleted object.
        m_host->windows.removeAll(b);
        delete b->parentWidget();
        m_state->setHardware(13, 2, true, true);
        for (TFrameSinal *f : {a->frame(0), a->frame(1)})
            QVERIFY(enabled(frameForm(f)->ComboBoxFiltro, 8) && enabled(frameForm(f)->ComboBoxLinhas, 5));
    }

    void historyOperationKeepsTabAndWindow()
    {
        // While a tab rebuilds its history neither the tab nor its window may go: the
        // rebuild's loop would run on a deleted frame.
        TFrmCanal *w = m_host->NovaJanela();
        // A second tab is needed because the last one can never be closed; with two, a refusal can
        // only come from the running rebuild.
        w->NovaAba();
        QTabWidget *pc = w->form()->PageControlCanal;
        TFrameSinal *f = w->frame(1);
        QTemporaryDir data;
        f->history().setTab(data.path() + "/", "V 2kHz 8k");
        QVERIFY(f->history().RefazHistoricoAsync());
        QVERIFY(f->isHistoryBusy());

        m_prompter->calls.clear();
        m_prompter->push(Prompter::Button::Yes);   // "Fechar Janela"
        QVERIFY(!w->PageControlCanalClose(1));
        QVERIFY(!w->close());
        QCOMPARE(pc->count(), 2);
        QVERIFY(m_host->windows.contains(w));
        // One warning for each attempt, the tab's and the window's.
        QCOMPARE(m_prompter->texts(Prompter::Kind::Warning),
                 (QStringList(2, "Aguarde o fim da operação do histórico")));

        QTRY_VERIFY(!f->isHistoryBusy());

        // The update button runs in the background and its Cancel leaves the history alone.
        TabHistory::Reading r;
        r.dataHora = 45400.5;
        r.bandas.fill(0.5);
        // Writes the history file whose bytes are then kept, so the cancelled update can be
        // compared with something real.
        QVERIFY(f->history().SalvaLinhaHistorico(r, *m_prompter));
        QFile hst(f->history().nomeHistorico());
        QVERIFY(hst.open(QIODevice::ReadOnly));
        const QByteArray before = hst.readAll();
        hst.close();
        auto *update = f->findChild<QToolButton *>("BtnRefazTendencia");
        auto *cancel = f->findChild<QToolButton *>("BtnCancelaHistorico");
        update->click();
        QVERIFY(f->isHistoryBusy());
        QVERIFY(!update->isEnabled());
        QVERIFY(cancel->isVisibleTo(f));
        // Cancelling only asks the background work to stop: the tab stays busy until the event
        // loop has seen it finish, hence the wait before the file is read again.
        cancel->click();
        QTRY_VERIFY(!f->isHistoryBusy());
        QVERIFY(update->isEnabled());
        QVERIFY(hst.open(QIODevice::ReadOnly));
        QCOMPARE(hst.readAll(), before);
        hst.close();

        // The same close that was refused above now succeeds, so the refusal did not outlast the
        // operation.
        m_prompter->push(Prompter::Button::Yes);
        QVERIFY(w->PageControlCanalClose(1));
        QCOMPARE(pc->count(), 1);
    }

    void rebuildKeepsAnUnsavedReading()
    {
        // After a rebuild the newest file is shown, but never over a reading not saved yet.
        m_host->prefs.prefLinhas = 0;   // 1024 samples per block
        TFrmCanal *w = m_host->NovaJanela();
        TFrameSinal *f = w->frame(0);
        TabSetup setup = f->setup();
        setup.averages = 1;
        f->setSetup(setup);
        QTemporaryDir data;
        const QString folder = data.path() + "/";
        // A reading on disk with a fixed date, 45000.5, named from that date as the program names
        // its files. It is what a rebuild would normally bring to the screen.
        SignalFile::Reading stored;
        stored.dataHora = 45000.5;
        stored.nome = SignalFile::fileName(stored.dataHora);
        stored.rms = 1;
        stored.pico = 3;
        stored.rpm = 1780;
        stored.samples.assign(1024, 0.0f);
        for (int k = 0; k < 1024; ++k)
            stored.samples[size_t(k)] = float(std::sin(2 * M_PI * 8 * k / 1024.0));
        QString error;
        QVERIFY2(SignalFile::write(folder + stored.nome, stored, &error), qPrintable(error));
        f->history().setTab(folder, f->setup().nome());

        ReadingInputs in;
        in.sensi = 2.0f;
        QVERIFY(!f->Inicia_Leitura(in).has_value());
        std::vector<int> samples(1024);
        for (int k = 0; k < 1024; ++k)
            samples[size_t(k)] = int(std::lround(1000 * std::sin(2 * M_PI * 8 * k / 1024.0)));
        const std::vector<int> marks{0, 128, 256};
        QCOMPARE(f->GeraGrafico(SampleLine::encode(samples, marks)).status, TabSignals::BlockStatus::Final);
        // The date of the live reading identifies it: if the stored file replaced it, the value
        // would turn into 45000.5.
        const double live = f->engine().Dados.DataHora;
        QVERIFY(f->engine().Sinal_Lido && !f->engine().SalvouSinal);

        QVERIFY(f->BtnRefazClick());
        QTRY_VERIFY(!f->isHistoryBusy());
        // The rebuild did its work, as the stored file now has its row in the table; only the
        // reading on display was left alone.
        QCOMPARE(f->history().model()->rowCount(), 1);
        QCOMPARE(f->engine().Dados.DataHora, live);
        QVERIFY(!f->engine().SalvouSinal);
    }

    // A configuration opened into windows whose tabs still show another point's reading, in
    // alarm and not saved: every tab, kept or made, starts empty - no curve, value, caption or
    // alarm colour of that reading on the tabs, the window or what a save or report takes.
    void openedConfigurationStartsEveryTabEmpty()
    {
        m_host->prefs.prefLinhas = 0;   // 1024 samples per block
        TFrmCanal *w = m_host->NovaJanela();
        w->NovaAba();
        // Both levels at 0 put both tabs in alarm, so there is something to clear on each of them.
        for (int t : {0, 1})
            readInto(w->frame(t), 0.0f, 0.0f);
        QCOMPARE(int(w->frame(0)->AlarmeFrame), 3);
        QCOMPARE(w->palette().color(QPalette::Window), kAlarme2);

        const QString path = m_state->DiretorioBase + "Máquina 1/Outro ponto.CFG9";
        QVERIFY(QFile::copy(ZUNO_FIXTURES "/cfg9/ponto_redutor.CFG9", path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        ConfigController controller(*m_host, *m_state, *m_prompter);
        QVERIFY(controller.AbreConfig(path));
        QCOMPARE(m_host->windows.size(), 2);
        // The first window is the same object, reused with its two tabs, while the second is newly
        // made. The checks below thus cover tabs that were kept as well as new ones.
        QCOMPARE(m_host->windows[0], w);
        QCOMPARE(w->tabCount(), 2);

        for (TFrmCanal *win : m_host->windows) {
            QVERIFY(!win->autoFillBackground());
            QVERIFY(win->palette().color(QPalette::Window) != kAlarme2);
            for (int t = 0; t < win->tabCount(); ++t) {
                const QString where = win->pointName() + QStringLiteral(", tab ") + QString::number(t);
                TFrameSinal *f = win->frame(t);
                const TabSignals &e = f->engine();
                // An empty tab counts as saved: nothing has been read, so there is nothing left to
                // store.
                QVERIFY2(!e.Sinal_Lido && e.SalvouSinal, qPrintable(where));
                const auto zero = [](const std::vector<float> &v) {
                    return std::all_of(v.begin(), v.end(), [](float x) { return x == 0.0f; });
                };
                QVERIFY2(zero(e.Dados.Sinal) && zero(e.Dados.AmpF) && zero(e.SinalIntegrado.Sinal), qPrintable(where));
                QVERIFY2(std::all_of(e.Dados.Bandas.begin(), e.Dados.Bandas.end(), [](float x) { return x == 0.0f; }),
                         qPrintable(where));
                QCOMPARE(int(f->AlarmeFrame), 1);
                // An invalid colour is how QTabBar says that a tab has no colour of its own, so
                // the alarm colour was removed and not painted over with another.
                QVERIFY(!win->form()->PageControlCanal->tabBar()->tabTextColor(t).isValid());
                QVERIFY(f->palette().color(QPalette::Window) != kAlarme2);
                for (RChart *c : {f->RChartFreq(), f->RChartTempo()}) {
                    QVERIFY2(c->itemCount(1) == 0, qPrintable(where));
                    QCOMPARE(c->chartColor(), m_host->prefs.fundoGrafico);
                }
                for (int n : {13, 14})
                    QCOMPARE(f->RChartFreq()->labels().labelMode(n), RChart::LabelMode::Off);
                for (RChart *c : {f->RChartFreq(), f->RChartTempo(), f->RChartTendencia()})
                    QVERIFY2(c->caption().isEmpty(), qPrintable(where + QStringLiteral(": ") + c->caption()));
                QVERIFY(frameForm(f)->StatusPaneNomeArquivo->text().isEmpty());
            }
        }
    }

    // A tab in alarm colours its sheet and the window; a quiet tab of the same window, and one
    // made afterwards, keep the button face in every panel.
    void alarmColourStaysOnItsOwnTab()
    {
        m_host->prefs.prefLinhas = 0;
        TFrmCanal *w = m_host->NovaJanela();
        w->NovaAba();
        // Enlarged through the sub-window so that the panels have enough area for the shares
        // measured below.
        w->parentWidget()->resize(1200, 800);
        // The first tab passes levels of 0, while the second has levels far above its signal and
        // stays quiet. The third tab is made after the alarm, when the window already carries the
        // colour it could inherit.
        readInto(w->frame(0), 0.0f, 0.0f);
        readInto(w->frame(1), 1.0e6f, 2.0e6f);
        w->NovaAba();
        QCOMPARE(int(w->frame(0)->AlarmeFrame), 3);
        QCOMPARE(int(w->frame(1)->AlarmeFrame), 1);
        QCOMPARE(w->palette().color(QPalette::Window), kAlarme2);
        const double alarmed = alarmShare(w, 0);
        // The two bounds lie far apart, above 20 % in alarm and below 0.1 % when quiet, so small
        // differences in drawing between platforms don't decide the result.
        QVERIFY2(alarmed > 0.2, qPrintable(QString::number(alarmed)));
        for (int t : {1, 2}) {
            const double quiet = alarmShare(w, t);
            QVERIFY2(quiet < 0.001, qPrintable(QStringLiteral("tab %1: %2").arg(t).arg(quiet)));
        }
    }

    // "Nova Aba": before any reading the trend of the new tab shows dates along its abscissa
    // and names the value on its ordinate.
    void newTabTrendShowsDates()
    {
        TFrmCanal *w = m_host->NovaJanela();
        // The button is clicked instead of calling NovaAba, because the new tab must also become
        // the current one.
        w->form()->BtnNovaAba->click();
        QCOMPARE(w->tabCount(), 2);
        TFrameSinal *f = w->frame(1);
        QCOMPARE(w->form()->PageControlCanal->currentIndex(), 1);
        RChart *c = f->RChartTendencia();
        // Redrawn first so that the labels read next belong to the present axis. Ticks without
        // text are dropped, and those that remain must all contain the slash of a date.
        c->redraw();
        QStringList labels = c->tickLabels(c->xAxis);
        labels.removeAll(QString());
        QVERIFY(!labels.isEmpty());
        for (const QString &l : labels)
            QVERIFY2(l.contains(QLatin1Char('/')), qPrintable(labels.join(QStringLiteral(" | "))));
        QVERIFY2(!f->Norma.Unidade.isEmpty() && c->yTitle().startsWith(f->Norma.Unidade + QStringLiteral(" (")),
                 qPrintable(c->yTitle()));
    }

    void pointNames()
    {
        TFrmCanal *w = m_host->NovaJanela();
        TFrmCanal *other = m_host->NovaJanela();
        QLineEdit *e = w->form()->EditNomeCanal;
        // Given a value so that its clearing by the first key can be seen.
        m_state->NomeConfig = "x.CFG9";
        e->setFocus();
        // The slash and the question mark are dropped as they are typed, and the rest of the name
        // goes on: "Bo/mb?a" becomes "Bomba".
        QTest::keyClicks(e, "Bo/mb?a");
        QCOMPARE(e->text(), QString("Bomba"));
        QVERIFY(m_state->NomeConfig.isEmpty());   // any key asks for a new name
        QCOMPARE(w->windowTitle(), QString("Bomba"));
        QCOMPARE(frameForm(w->frame(0))->PanelNomeCanal->text(), QString("Bomba"));

        // Pasted text goes through the same filter.
        e->clear();
        e->insert("../../etc");
        QCOMPARE(e->text(), QString("etc"));

        // A name read from a configuration stays as stored, but reading refuses it.
        const struct { const char *name; const char *otherName; const char *message; } rows[] = {
            {"../fora", "Bomba", "O nome do ponto \"../fora\" não pode conter \"/\", \"\\\" nem \"..\""},
            {"..", "Bomba", "O nome do ponto \"..\" não pode ser usado como pasta"},
            {"  ", "Bomba", "Defina um Nome para o Canal 1"},
            {"Motor", "MOTOR", "Nome já existe: Motor\nDuas janelas com o mesmo nome gravariam na mesma pasta de dados."},
        };
        // Each name is put in through a configuration, which bypasses the filter of the entry and
        // so brings the forbidden ones this far. In the last row the two names differ only in
        // case, and that already counts as the same name.
        for (const auto &r : rows) {
            ChannelConfig c = w->SalvaConfigCanal();
            c.nome = QString::fromUtf8(r.name);
            w->AbreConfigCanal(c);
            other->form()->EditNomeCanal->setText(QString::fromUtf8(r.otherName));
            QCOMPARE(w->pointName(), QString::fromUtf8(r.name));
            m_prompter->calls.clear();
            m_host->verifica = 0;
            w->form()->BtnLerCanal->click();
            // The check stops before the host is asked, with exactly one warning that gives the
            // reason.
            QCOMPARE(m_host->verifica, 0);
            QCOMPARE(m_prompter->texts(Prompter::Kind::Warning), QStringList{QString::fromUtf8(r.message)});
        }
        // A sound, unique name goes on to the verification.
        other->form()->EditNomeCanal->setText("Bomba");
        e->setText("Motor");
        w->form()->BtnLerCanal->click();
        QCOMPARE(m_host->verifica, 1);

        // Closing the drop-down reports a repeated channel and name.
        other->form()->EditNomeCanal->setText("motor");
        m_prompter->calls.clear();
        w->ControlDropDownCanalDropUp();
        QCOMPARE(m_prompter->texts(Prompter::Kind::Warning), (QStringList{"Canal já existe", "Nome já existe"}));
    }

    void channelNumberCyclesAndGainSteps()
    {
        // Lowered from 8 before the window is made. From channel 1, five clicks then give 2, 3, 4,
        // 1 and 2, which shows the return to 1 after the last channel.
        m_state->NumeroCanais = 4;
        TFrmCanal *w = m_host->NovaJanela();
        QList<int> seen;
        for (int i = 0; i < 5; ++i) {
            w->form()->BtnNrCanal->click();
            seen << w->NrCanal;
        }
        QCOMPARE(seen, (QList<int>{2, 3, 4, 1, 2}));
        QCOMPARE(w->form()->ControlDropDownCanal->text(), QString("Canal 2"));
        QTableWidget *trend = frameForm(w->frame(0))->TabTendencia;
        QVERIFY(trend->rowCount() > 2);
        QCOMPARE(trend->item(2, 0)->text(), QString("Canal 2"));

        struct Row { int index; bool over, under, subiu; bool changed; int after; };
        // Overload steps down and underload steps up, within the ends of the list: index 3 goes to
        // 2 and index 2 to 3, while 0 on overload and 5 on underload stay. The row with subiu
        // already true stays at 3 despite the underload.
        const Row rows[] = {
            {0, true, false, false, false, 0}, {3, true, false, false, true, 2},
            {3, false, true, true, false, 3},  {5, false, true, false, false, 5}, {2, false, true, false, true, 3},
        };
        for (const Row &r : rows) {
            // adjustGain changes its index in place, so it works on copies and leaves the table
            // row intact.
            int index = r.index;
            bool subiu = r.subiu;
            QCOMPARE(ChannelCommands::adjustGain(index, r.over, r.under, subiu), r.changed);
            QCOMPARE(index, r.after);
        }
    }

    void sensorChoiceAndIcpOnTheWire()
    {
        QProcess emu;
        QTemporaryDir logDir;
        const QString log = logDir.filePath("emu.log");
        emu.start(emulatorPath(), {"--tcp", "0", "--code", "12", "--time-scale", "0.01", "--log", log});
        QVERIFY(emu.waitForStarted(5000));
        int port = 0;
        QByteArray out;
        // Port 0 makes the emulator choose one and print it as a "PORT" line. The output is
        // collected across reads because that line may arrive in pieces; the loop gives up after
        // 100 waits of up to 100 ms.
        for (int i = 0; i < 100 && port == 0; ++i) {
            emu.waitForReadyRead(100);
            out += emu.readAllStandardOutput();
            for (const QByteArray &line : out.split('\n'))
                if (line.startsWith("PORT "))
                    port = line.mid(5).trimmed().toInt();
        }
        QVERIFY(port > 0);
        LinkModel model;
        InstrumentLinkController link(&model);
        link.setTimeScale(0.1);
        link.selectLink(LinkKind::Intranet);
        link.network.ipAddress = "127.0.0.1";
        link.network.porta = QString::number(port);
        model.s.Stop = false;
        QCOMPARE(link.send(InstrumentProtocol::cmdIdentify()), SendResult::Answered);
        // The link is a local object, so the host's pointer is set back to null at the end; the
        // windows are destroyed only later, in cleanup.
        m_host->instrument = &link;

        TFrmCanal *w = m_host->NovaJanela();
        auto *ui = w->form();
        ui->CheckBoxICP->click();                // on: "I11"
        QVERIFY(ui->CheckBoxICP->isChecked());
        ui->ComboBoxGanho->setCurrentIndex(5);
        // setCurrentIndex does not emit activated, which QComboBox keeps for a choice by the user,
        // so the signal is sent by hand.
        emit ui->ComboBoxGanho->activated(5);    // "G15"
        ui->RdBtnCorr->click();                  // current: the supply goes off, "I10"
        QCOMPARE(ui->EditUnidade->text(), QString("Amp"));
        QVERIFY(!ui->CheckBoxICP->isChecked());
        QVERIFY(!ui->CheckBoxICP->isVisibleTo(w));
        QVERIFY(!ui->EditUnidade->isEnabled());
        ui->RdBtnProx->click();
        QCOMPARE(ui->EditUnidade->text(), QString("µm"));
        ui->RdBtnOutro->click();
        QVERIFY(ui->EditUnidade->isEnabled());

        // The file is opened anew on each call because the emulator is still writing to it. Until
        // it exists the list is empty, and the polling goes on.
        const auto logLines = [&log] {
            QFile f(log);
            return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).split('\n') : QStringList();
        };
        // "I10" is the last command sent, so once it is in the log the others are there too, and
        // all the counts can be taken from one copy.
        QTRY_VERIFY(logLines().contains("RX I10"));
        const QStringList lines = logLines();
        QCOMPARE(lines.count("RX I11"), 1);
        QCOMPARE(lines.count("RX G15"), 1);
        QCOMPARE(lines.count("RX I10"), 1);

        // A new window whose ICP default is on switches the supply on, unless a configuration
        // is being opened.
        m_host->defaults.icpPadrao = true;
        // Both new windows show the box checked, but only the one made with AbrindoConfig false
        // sends the command. The count of "RX I11" therefore goes from 1 to 2 and not to 3.
        m_state->AbrindoConfig = true;
        QVERIFY(m_host->NovaJanela()->form()->CheckBoxICP->isChecked());
        m_state->AbrindoConfig = false;
        QVERIFY(m_host->NovaJanela()->form()->CheckBoxICP->isChecked());
        QTRY_COMPARE(logLines().count("RX I11"), 2);

        // Cable answers shown in the status pane.
        w->showCable(true, false);
        QCOMPARE(ui->StatusPaneOver->text(), QString("CABO EM ABERTO"));
        QVERIFY(ui->StatusPaneOver->isVisibleTo(w));
        w->showCable(false, false);
        QVERIFY(!ui->StatusPaneOver->isVisibleTo(w));
        m_host->instrument = nullptr;
        emu.kill();
        emu.waitForFinished(3000);
    }

    void speedEntryAndPasteToAllWindows()
    {
        TFrmCanal *a = m_host->NovaJanela();
        TFrmCanal *b = m_host->NovaJanela();
        QLineEdit *e = a->form()->EditRPM;
        e->setFocus();
        // The letter is dropped while the comma is accepted as typed, whatever decimal separator
        // was set in init.
        QTest::keyClicks(e, "17x80,5");
        QCOMPARE(e->text(), QString("1780,5"));
        e->setText("12345678");            // above the highest value: refused by the entry
        QTest::keyClicks(e, "9");
        QVERIFY(e->text().size() <= 10);
        e->setText("1780.5");
        // The menu action is triggered directly, and the text must arrive in the other window
        // unchanged.
        a->form()->PanelRPM->findChild<QAction *>("MenuColarTodasRPM")->trigger();
        QCOMPARE(b->form()->EditRPM->text(), QString("1780.5"));
    }

    void faultLinesOnEveryTab()
    {
        TFrmCanal *w = m_host->NovaJanela();
        w->NovaAba();
        // the frames draw the period lines while a calculator group is open
        w->form()->BtnAnalise->click();
        w->setGroupOpen(TFrmCanal::GroupFF, true);
        // One call draws in every tab, on the spectrum and on the time chart. CalculatorLineClass
        // counts only what the calculator drew, apart from the curves.
        w->PosRol("BPFO", "6205", true, 1800, 3585);
        for (int i = 0; i < 2; ++i) {
            QVERIFY(w->frame(i)->RChartFreq()->itemCount(TFrmCanal::CalculatorLineClass) > 2);
            QVERIFY(w->frame(i)->RChartTempo()->itemCount(TFrmCanal::CalculatorLineClass) > 0);
        }
        w->PosRol("x", "y", false, 1800, 0);   // nothing drawn without a factor
        // Each call replaces the lines of the one before, so a factor of 0 leaves none of the
        // earlier ones behind.
        QCOMPARE(w->frame(0)->RChartFreq()->itemCount(TFrmCanal::CalculatorLineClass), 0);
        w->PosRol("1x", "", false, 1800, 1000);
        QCOMPARE(w->frame(1)->RChartFreq()->itemCount(TFrmCanal::CalculatorLineClass), 3);   // line and two texts
        w->LimpaHarmonicas();
        QCOMPARE(w->frame(1)->RChartFreq()->itemCount(TFrmCanal::CalculatorLineClass), 0);
    }

    void analysisGroupsAccordion()
    {
        TFrmCanal *w = m_host->NovaJanela();
        w->form()->BtnAnalise->click();
        QVERIFY(w->form()->PanelAnaliseLeft->isVisibleTo(w));
        w->setGroupOpen(TFrmCanal::GroupFF, true);
        // Opening one group closes the other, and the bearing group brings its selection group
        // with it. Opening the belt group below must therefore close both.
        w->setGroupOpen(TFrmCanal::GroupRolamento, true);
        QVERIFY(!w->groupOpen(TFrmCanal::GroupFF));
        QVERIFY(w->groupOpen(TFrmCanal::GroupRolSel));
        w->setGroupOpen(TFrmCanal::GroupFreqCorreias, true);
        QVERIFY(!w->groupOpen(TFrmCanal::GroupRolSel));
        QVERIFY(!w->groupOpen(TFrmCanal::GroupRolamento));
        // The second click hides the panel and closes the group still open in it, so no group
        // counts as open while it can't be seen.
        w->form()->BtnAnalise->click();
        QVERIFY(!w->form()->PanelAnaliseLeft->isVisibleTo(w));
        QVERIFY(!w->groupOpen(TFrmCanal::GroupFreqCorreias));
    }

private:
    // Members are destroyed in reverse order: the host first, then the state and prompter it
    // points to, and the folder last.
    QTemporaryDir m_dir;
    std::unique_ptr<ScriptedPrompter> m_prompter;
    std::unique_ptr<MainModel> m_state;
    std::unique_ptr<Host> m_host;
};

// Each private slot runs with its own init and cleanup on this one object, which is why the
// temporary folder is shared while state, prompter and host are made anew.
QTEST_MAIN(TestFrmCanal)
#include "tst_frmcanal.moc"
