// What a new user meets first: the demo start beside a damaged configuration of the user's own,
// a balancing run on the demo, damaged files named on the command line, and window places taken
// from a settings file with values that do not fit the screen. Runs on an offscreen screen of 1600 x 1000 pixels.
#include "ShellTestApp.h"

#include "tests/support/OffscreenScreen.h"
#include "tests/support/Screenshots.h"

#include "channels/ui/TFrmCanal.h"
#include "platform/core/prompt/Prompter.h"
#include "shell/core/acquisition/AcquisitionControl.h"
#include "shell/ui/MainTargets.h"
#include "signal/ui/MarksNotesPanel.h"
#include "signal/ui/PolarPanel.h"
#include "signal/ui/TFrameSinal.h"
#include "tests/support/FrameForm.h"
#include "ui_TFrameSinal.h"
#include "ui_TFrmCanal.h"

#include "balancing/ui/TFrmRelatorioBal.h"
#include "balancing/ui/MeterPanel.h"
#include "balancing/ui/TfrmBalance.h"
#include "balancing/ui/Vectormeter.h"
#include "common/ui/NumIO.h"
#include "common/core/NumberFormat.h"
#include "platform/ui/report/ReportPreview.h"
#include "channels/ui/TFrmSimula.h"
#include "routes/ui/TfrmEditorRotas.h"
#include "routes/ui/TfrmRotas.h"
#include "routes/core/RouteTree.h"
#include "common/ui/WinColor.h"
#include "channels/ui/BearingSearchPanel.h"
#include "platform/ui/chart/RChart.h"
#include "signal/ui/ExtrapolationPanel.h"
#include "signal/ui/TrendPanel.h"
#include "signal/core/history/TabHistory.h"
#include "common/core/DayTime.h"
#include "files/core/report/HistoryReport.h"
#include "files/ui/ReportPane.h"
#include "files/ui/TFrmArquivos.h"
#include "shell/core/save/SaveAll.h"
#include "tests/support/XlsxDump.h"
#include "shell/ui/MainBearings.h"

#include <QCheckBox>
#include <QFileSystemModel>
#include <QJsonObject>
#include <QScopeGuard>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QLabel>
#include <QTreeView>
#include <QTreeWidget>
#include <QToolButton>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>
#include <QScrollArea>
#include <QtTest>

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Bytes of a file that is not what its name says: binary, control characters, a stray brace.
const QByteArray kGarbage = QByteArray("\x89PNG\r\n\x1a\n\x00\x01\x02{\"Canais\": [\x07\x1b[31m", 25);

bool printableText(const QString &text)
{
    for (const QChar c : text)
        if (c != QLatin1Char('\n') && (!c.isPrint() || c == QChar::ReplacementCharacter))
            return false;
    return true;
}

QRect screenArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// Lines of the calculators and bearings on a tab's spectrum.
int calculatorLines(TFrameSinal *f) { return f->RChartFreq()->itemCount(TFrmCanal::CalculatorLineClass); }

// Channel window w large, its tab shown and laid out, saved as a picture among the tests' screenshots.
bool keepPicture(TFrmCanal *w, int tab, const QString &name)
{
    w->form()->PageControlCanal->setCurrentIndex(tab);
    QWidget *outer = qobject_cast<QMdiSubWindow *>(w->parentWidget()) ? w->parentWidget() : w;
    outer->resize(1400, 900);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return w->grab().save(screenshotPath(name));
}

// The most points of one curve on a chart.
int longestCurve(RChart *c)
{
    int n = 0;
    for (int i = 0; i < c->plottableCount(); ++i)
        if (QCPAbstractPlottable *p = c->plottable(i); p->interface1D())
            n = std::max(n, p->interface1D()->dataCount());
    return n;
}

// The demo data folder copied into the test's data folder and opened by the real main window.
bool openDemo(ShellTestApp &app, TFormMain *main, QString *why)
{
    return !main->openDemo(QStringLiteral(ZUNO_SOURCE_DIR "/resources/demo/base"),
                           app.dir.filePath(QStringLiteral("data")), why)
                .isEmpty();
}

} // namespace

class TestNewUser : public QObject
{
    Q_OBJECT
    ScriptedPrompter prompter;

private slots:
    void initTestCase()
    {
        Prompter::setInstance(&prompter);
        QCOMPARE(screenArea().size(), QSize(1600, 1000));
    }
    void cleanupTestCase() { Prompter::setInstance(nullptr); }
    void init() { prompter.answers.clear(); prompter.calls.clear(); }

    // The demo opens its own configuration by its path, although a damaged one of the user's
    // sorts before it; the recent list names it, and the first reading of every tab is taken at
    // a sound input level (neither OVER nor UNDER) at the windows' starting gain.
    void demoOpensItsOwnConfigurationAndReadsAtASoundLevel()
    {
        ShellTestApp app;
        TFormMain *main = app.run();
        const QString data = app.dir.filePath(QStringLiteral("data"));
        writeFile(data + QStringLiteral("/demo/Danificado/lixo.CFG9"), kGarbage);

        QString why;
        const QString opened = main->openDemo(QStringLiteral(ZUNO_SOURCE_DIR "/resources/demo/base"), data, &why);
        QVERIFY2(!opened.isEmpty(), qPrintable(why));
        QVERIFY(opened.endsWith(QStringLiteral("demo/Motobomba 01/Mancais do motor.CFG9")));
        QCOMPARE(main->model()->nomeConfig(), opened);
        QVERIFY2(prompter.calls.isEmpty(), qPrintable(prompter.calls.value(0).text));
        QCOMPARE(main->FCanal.size(), 2);
        QCOMPARE(main->FCanal[0]->pointName(), QStringLiteral("Motor LA"));
        QCOMPARE(main->FCanal[1]->pointName(), QStringLiteral("Motor LO"));
        QCOMPARE(main->windowTitle(), QStringLiteral("Motobomba 01"));
        // Every tab, the one each window had before and those the configuration added, shows
        // its point's name.
        for (TFrmCanal *w : {main->FCanal[0].data(), main->FCanal[1].data()})
            for (int t = 0; t < w->tabCount(); ++t)
                QCOMPARE(frameForm(w->frame(t))->PanelNomeCanal->text(), w->pointName());

        const QList<QAction *> recent = main->findChild<QMenu *>(QStringLiteral("MenuRecentes"))->actions();
        QCOMPARE(recent.size(), 1);
        QCOMPARE(recent.first()->text(), QStringLiteral("Motobomba 01\\Mancais do motor"));

        // Every block the demo's tabs ask for, and the level check before them, stays between
        // the simulator's UNDER and OVER limits whatever the noise.
        VirtualMachine &vm = FrmSimula->machine();
        for (TFrmCanal *w : {main->FCanal[0].data(), main->FCanal[1].data()}) {
            ChannelTarget *ch = main->targetOf(w);
            const QList<AcquisitionFrame *> frames = ch->frames();
            QCOMPARE(frames.size(), 2);
            QList<std::pair<TNorma, int>> blocks;
            TNorma level;
            level.Index = TabSetup::Acceleration;
            level.IndexFreq = std::uint8_t(frames.first()->tabSetup().indexFreq);
            blocks.append({level, AcquisitionControl::kLevelBlockSamples});
            for (AcquisitionFrame *f : frames)
                blocks.append({f->tabSetup().norma(ch->unidade()), f->tabSetup().np()});
            for (const auto &[norma, samples] : blocks)
                for (std::uint32_t seed = 1; seed <= 5; ++seed) {
                    vm.setSeed(seed);
                    vm.LeNivel = true;
                    std::vector<int> marks;
                    std::vector<float> block(std::size_t(samples), 0.0f);
                    vm.GeraSeno(norma, ch->nrCanal(), InputGains[std::size_t(ch->gainIndex())], false, marks, block);
                    vm.LeNivel = false;
                    QVERIFY2(vm.MaxSimula > AcquisitionControl::kSimUnder && vm.MaxSimula < AcquisitionControl::kSimOver,
                             qPrintable(QStringLiteral("%1 mode %2: %3").arg(w->pointName()).arg(norma.Index).arg(vm.MaxSimula)));
                }
        }
        vm.setSeed(0);

        QVERIFY(main->actAdquireExecute());
        QVERIFY2(prompter.calls.isEmpty(), qPrintable(prompter.calls.value(0).text));
        for (TFrmCanal *w : {main->FCanal[0].data(), main->FCanal[1].data()}) {
            QVERIFY2(w->form()->StatusPaneOver->isHidden(), qPrintable(w->form()->StatusPaneOver->text()));
            for (int t = 0; t < w->tabCount(); ++t)
                QVERIFY(w->frame(t)->engine().Sinal_Lido);
        }

        // "Nova Aba" starts from the preferred set-up, here the set-up of the first tab: the
        // next reading stops and says which tabs are alike and what to change.
        main->FCanal[0]->form()->BtnNovaAba->click();
        QCOMPARE(main->FCanal[0]->tabCount(), 3);
        main->actAdquireExecute();
        QCOMPARE(prompter.calls.size(), 1);
        const QString told = prompter.calls.first().text;
        QVERIFY2(told.startsWith(QCoreApplication::translate("AcquisitionControl", "Configuração Repetida!")), qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral("Config.")) && told.contains(QLatin1Char('3')), qPrintable(told));
    }

    // The balance report as a new user reaches it: "Novo Relatório" in the balancing window, the
    // demo's folders chosen once, its template and result file, the preview (kept as
    // relatorio-demo.png among the screenshots) and a PDF.
    void demoBalanceReport()
    {
        ShellTestApp app;
        TFormMain *main = app.run();
        QString why;
        const QString opened = main->openDemo(QStringLiteral(ZUNO_SOURCE_DIR "/resources/demo/base"),
                                              app.dir.filePath(QStringLiteral("data")), &why);
        QVERIFY2(!opened.isEmpty(), qPrintable(why));
        const QString demo = app.dir.filePath(QStringLiteral("data/demo"));

        QVERIFY(frmBalance && FrmRelatorioBal);
        auto *novo = frmBalance->findChild<QAction *>(QStringLiteral("NovoRelatrio1"));
        QVERIFY(novo);
        novo->trigger();
        QVERIFY(FrmRelatorioBal->isVisible());
        TFrmRelatorioBal &w = *FrmRelatorioBal;
        w.resize(1100, 800);
        prompter.push(demo);
        w.findChild<QToolButton *>(QStringLiteral("btnDirectoryDados"))->click();
        prompter.push(demo + QStringLiteral("/Modelos de Relatório"));
        w.findChild<QToolButton *>(QStringLiteral("btnDirectoryModeloRelatorio"))->click();
        for (const char *list : {"lstvwRelatorio", "lstvwDados"}) {
            auto *l = w.findChild<QTreeWidget *>(QLatin1String(list));
            QCOMPARE(l->topLevelItemCount(), 1);
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->topLevelItem(0)).center());
        }
        auto *preview = w.findChild<Report::ReportPreview *>(QStringLiteral("frxPreview"));
        QCOMPARE(preview->pageCount(), 1);
        QCOMPARE(preview->report().reportPages().first()->find(QStringLiteral("Cliente"))->text,
                 QStringLiteral("Usina Demonstração"));
        w.findChild<QComboBox *>(QStringLiteral("cmbxZoom"))->setCurrentIndex(4);
        QVERIFY(w.grab().save(screenshotPath(QStringLiteral("relatorio-demo.png"))));

        QStringList pdfs;
        w.setPdfOpener([&pdfs](const QString &path) { pdfs << path; });
        prompter.push(app.dir.filePath(QStringLiteral("relatorio.pdf")));
        w.findChild<QToolButton *>(QStringLiteral("tlbtnGeraRelatorio"))->click();
        QCOMPARE(pdfs, QStringList{app.dir.filePath(QStringLiteral("relatorio.pdf"))});
        QVERIFY(QFileInfo(pdfs.first()).size() > 1000);
        QVERIFY2(prompter.texts(Prompter::Kind::Error).isEmpty(), qPrintable(prompter.texts(Prompter::Kind::Error).join('|')));
        w.hide();
    }

    // A balancing run as a new user makes it on the demo: "Balanceamento" on the tool bar, the
    // readings without mass and with a trial mass in each plane from the virtual machine (its
    // unbalance changed as the trial mass changes it), "Calcular", a reading on the meters tab
    // after the correction and "Valor final". The window is kept as balanceamento-demo.png among
    // the screenshots.
    void demoBalancingRun()
    {
        ShellTestApp app;
        TFormMain *main = app.run();
        QString why;
        QVERIFY2(openDemo(app, main, &why), qPrintable(why));
        auto *open = main->findChild<QAction *>(QStringLiteral("BtnBalance"));
        QVERIFY(open && open->isVisible() && open->isEnabled());
        open->trigger();
        QVERIFY(frmBalance && frmBalance->isVisible());
        TfrmBalance &w = *frmBalance;
        w.resize(1100, 760);
        VirtualMachine &vm = FrmSimula->machine();
        const int levelLA = int(vm.Niveis[VirtualMachine::DesbalMLA]), levelLO = int(vm.Niveis[VirtualMachine::DesbalMLO]);
        const float faseLA = vm.FaseLA, faseLO = vm.FaseLO;

        const auto type = [&](const char *name, const QString &text) {
            auto *f = w.findChild<QLineEdit *>(QLatin1String(name));
            QVERIFY2(f, name);
            f->setText(text);
        };
        type("NumIOPesoRotor", QStringLiteral("60"));
        type("NumIORPMTrabalho", QString::number(vm.rpm));
        for (const char *n : {"NumIOPesoM1", "NumIOPesoM2"})
            type(n, QStringLiteral("20"));
        for (const char *n : {"NumIORaioM1", "NumIORaioM2"})
            type(n, QStringLiteral("120"));
        for (const char *n : {"NumIOAnguloM1", "NumIOAnguloM2"})
            type(n, QStringLiteral("0"));
        for (const char *n : {"NumIODiv1", "NumIODiv2"})
            type(n, QStringLiteral("8"));
        w.findChild<QComboBox *>(QStringLiteral("cmbxMedia"))->setCurrentIndex(0);
        auto *tabs = w.findChild<QTabWidget *>(QStringLiteral("PageCalibra"));
        auto *read = w.findChild<QToolButton *>(QStringLiteral("BtnLerBalance"));
        const auto readOn = [&](const char *tab) {
            tabs->setCurrentWidget(w.findChild<QWidget *>(QLatin1String(tab)));
            QVERIFY2(read->isEnabled(), tab);
            read->click();
            QVERIFY2(!read->isChecked(), tab);
            QVERIFY2(prompter.calls.isEmpty(), qPrintable(prompter.calls.value(0).text));
        };
        const auto amplitude = [&](const char *name) {
            return NumberFormat::parse(w.findChild<QLineEdit *>(QLatin1String(name))->text()).value_or(0);
        };
        readOn("TabBalSM");
        QVERIFY(amplitude("NumIOA1SM") > 0 && amplitude("NumIOA2SM") > 0);
        // The trial mass in plane 1, then moved to plane 2.
        vm.setLevel(VirtualMachine::DesbalMLA, levelLA + 20);
        vm.FaseLA = faseLA + 70;
        readOn("TabBalM1");
        vm.setLevel(VirtualMachine::DesbalMLA, levelLA);
        vm.FaseLA = faseLA;
        vm.setLevel(VirtualMachine::DesbalMLO, levelLO + 20);
        vm.FaseLO = faseLO + 70;
        readOn("TabBalM2");
        QVERIFY(amplitude("NumIOA1M1") > 0 && amplitude("NumIOA2M2") > 0);

        w.findChild<QToolButton *>(QStringLiteral("BtnCalcBal"))->click();
        QVERIFY2(prompter.calls.isEmpty(), qPrintable(prompter.calls.value(0).text));
        for (int p = 0; p < 2; ++p)
            QVERIFY(w.computation().Gramas.Final[p] > 0);

        // The correction made: less unbalance, read on the meters.
        vm.setLevel(VirtualMachine::DesbalMLO, levelLO / 2);
        vm.setLevel(VirtualMachine::DesbalMLA, levelLA / 2);
        vm.FaseLO = faseLO;
        readOn("TabVectometros");
        for (int p = 0; p < 2; ++p) {
            QVERIFY(w.meter(p)->EditAmplitude()->value() > 0);
            QVERIFY2(w.meter(p)->PanelResidual()->text().contains(QStringLiteral("Atual: ")),
                     qPrintable(w.meter(p)->PanelResidual()->text()));
        }
        QVERIFY(w.grab().save(screenshotPath(QStringLiteral("balanceamento-demo.png"))));

        const QString path = app.dir.filePath(QStringLiteral("final.BalDados"));
        prompter.push(path);
        w.findChild<QToolButton *>(QStringLiteral("tlbtnValorFinal"))->click();
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll().contains("ResidualRotorKg="));
        QVERIFY2(prompter.texts(Prompter::Kind::Error).isEmpty(), qPrintable(prompter.texts(Prompter::Kind::Error).join('|')));
        vm.setLevel(VirtualMachine::DesbalMLA, levelLA);
        vm.setLevel(VirtualMachine::DesbalMLO, levelLO);
        open->trigger();
        QVERIFY(!w.isVisible());
    }

    // The demo's trend as a new user finds it: the tab with a year of monthly readings shows
    // them in its table and chart, and "Extrapolação" draws the extrapolated curve and labels
    // where it ends. Kept as tendencia-demo.png.
    void demoTrendAndExtrapolation()
    {
        ShellTestApp app;
        TFormMain *main = app.run();
        QString why;
        QVERIFY2(openDemo(app, main, &why), qPrintable(why));
        TFrmCanal *w = nullptr;
        TFrameSinal *f = nullptr;
        int tab = -1;
        for (TFrmCanal *c : {main->FCanal[0].data(), main->FCanal[1].data()})
            for (int t = 0; t < c->tabCount() && !f; ++t)
                if (frameForm(c->frame(t))->TabTendencia->rowCount() >= 12)
                    w = c, f = c->frame(t), tab = t;
        QVERIFY2(f, "no demo tab shows a year of readings");
        QCOMPARE(w->pointName(), QStringLiteral("Motor LA"));
        QVERIFY(frameForm(f)->PanelTendencia->isVisibleTo(f));
        QVERIFY2(longestCurve(f->RChartTendencia()) >= 12, qPrintable(QString::number(longestCurve(f->RChartTendencia()))));

        auto *check = f->findChild<QCheckBox *>(QStringLiteral("CheckBoxExtrapola"));
        auto *button = f->findChild<QToolButton *>(QStringLiteral("BtnExtrapola"));
        QVERIFY(check && button);
        check->click();
        button->click();
        QVERIFY2(prompter.calls.isEmpty(), qPrintable(prompter.calls.value(0).text));
        QVERIFY(button->isChecked());
        QCOMPARE(f->RChartTendencia()->itemCount(7), 1);
        const Trend::Extrapolation &r = f->trendPanel()->extrapolation()->last();
        QVERIFY(r.endX > f->history().Get_Data_Tend(11));
        QCOMPARE(f->RChartTendencia()->labels().labelMode(1), RChart::LabelMode::Box);
        QVERIFY(!f->RChartTendencia()->labels().labelText(1).isEmpty());
        QVERIFY(keepPicture(w, tab, QStringLiteral("tendencia-demo.png")));
        // The tool bar above the chart is as tall as its lines of buttons: the chart has the rest.
        auto *bar = f->findChild<QWidget *>(QStringLiteral("ToolbarTendencia"));
        QVERIFY2(bar->height() <= bar->layout()->heightForWidth(bar->width()) + 4,
                 qPrintable(QStringLiteral("bar %1 px, chart %2 px").arg(bar->height()).arg(f->RChartTendencia()->height())));
    }

    // The cursors after a reading of the demo: "Locate" on the 1x peak, "Harmônicas", "Def RPM",
    // a mark and a note on the spectrum. Kept as cursores-demo.png.
    void demoCursorsMarkAndNote()
    {
        ShellTestApp app;
        TFormMain *main = app.run();
        QString why;
        QVERIFY2(openDemo(app, main, &why), qPrintable(why));
        QVERIFY(main->actAdquireExecute());
        QVERIFY2(prompter.calls.isEmpty(), qPrintable(prompter.calls.value(0).text));
        TFrmCanal *w = main->FCanal[0];
        TFrameSinal *f = w->frame(0);
        Ui::TFrameSinal *ui = frameForm(f);
        const float step = f->engine().StepHz;
        QVERIFY(step > 0);
        const float oneX = FrmSimula->machine().rpm / 60.0f;
        ui->ScrollBarF1->setValue(int(std::lround(oneX / step)) - 2);
        ui->BtnHarmonica->click();
        QVERIFY(ui->PanelHarmonica->isVisibleTo(f));
        ui->BtnLocate->click();
        QVERIFY2(std::abs(f->VarLocate.MaxFreq - oneX) < 2 * step,
                 qPrintable(QStringLiteral("%1 Hz, 1x %2 Hz").arg(f->VarLocate.MaxFreq).arg(oneX)));
        auto *harm = f->findChild<QTableWidget *>(QStringLiteral("GridHarmonicas"));
        QVERIFY(harm->rowCount() > 2);
        bool firstHarmonic = false;   // the rows start with the sub-harmonics
        for (int r = 1; r < harm->rowCount(); ++r)
            firstHarmonic = firstHarmonic || (harm->item(r, 0) && harm->item(r, 0)->text() == QStringLiteral("1"));
        QVERIFY(firstHarmonic);
        QVERIFY(f->RChartFreq()->itemCount(2) > 1);

        f->findChild<QPushButton *>(QStringLiteral("BtnDefRPM"))->click();
        QVERIFY2(prompter.texts(Prompter::Kind::Error).isEmpty(), qPrintable(prompter.texts(Prompter::Kind::Error).join('|')));
        QVERIFY(std::abs(f->engine().Dados.RPM - f->VarLocate.MaxFreq * 60) < 1.0f);

        prompter.push(QStringLiteral("1x"));
        f->findChild<QToolButton *>(QStringLiteral("BtnDefinirMarca"))->click();
        QVERIFY(f->marksNotes()->markLabel(0) && f->marksNotes()->markLabel(0)->visible());
        QVERIFY2(f->marksNotes()->markLabel(0)->text().endsWith(QStringLiteral(" 1x")), qPrintable(f->marksNotes()->markLabel(0)->text()));

        f->findChild<QToolButton *>(QStringLiteral("BtnEditNotasFreq"))->click();
        QVERIFY(ui->PanelNotas->isVisibleTo(f));
        auto *notes = f->findChild<QTableWidget *>(QStringLiteral("GridNotas"));
        notes->item(1, 1)->setText(QStringLiteral("desbalanceamento?"));
        notes->item(1, 0)->setCheckState(Qt::Checked);
        QCOMPARE(f->RChartFreq()->labels().labelText(16), QStringLiteral("desbalanceamento?"));
        QCOMPARE(f->RChartFreq()->labels().labelMode(16), RChart::LabelMode::Box);
        QVERIFY(keepPicture(w, 0, QStringLiteral("cursores-demo.png")));
    }

    // The bearing look-up of the main window on the demo: "6203" found and chosen, its lines on
    // every tab of the window it is lent to, and the polar plot between the time cursors. Kept as
    // rolamentos-demo.png.
    void demoBearingLinesAndPolarPlot()
    {
        ShellTestApp app;
        TFormMain *main = app.run();
        QString why;
        QVERIFY2(openDemo(app, main, &why), qPrintable(why));
        auto *find = main->findChild<QToolButton *>(QStringLiteral("btnbuscarol"));
        QVERIFY(find);
        if (!find->isEnabled())   // the file lies beside the installed program, not the test's
            main->bearings().CarregaRolamentos(QStringLiteral(ZUNO_SOURCE_DIR "/resources/bearings/ZUNOR.dll"));
        QVERIFY(find->isEnabled());
        QVERIFY(main->actAdquireExecute());
        find->click();
        BearingSearchPanel *panel = main->bearings().panelBaseRol();
        auto *edit = panel->findChild<QLineEdit *>(QStringLiteral("btnEditBuscaRol"));
        edit->setText(QStringLiteral("6203"));
        QTest::keyClick(edit, Qt::Key_Return);
        auto *found = panel->findChild<QTableView *>(QStringLiteral("GridBuscaRol"));
        QVERIFY(found->model()->rowCount() > 0);
        QVERIFY2(main->bearings().RolSelected().Tipo.text().startsWith(QStringLiteral("6203")), qPrintable(main->bearings().RolSelected().Tipo.text()));

        TFrmCanal *w = main->FCanal[0];
        if (!w->form()->BtnAnalise->isChecked())
            w->form()->BtnAnalise->click();
        w->findChild<QToolButton *>(QStringLiteral("GroupRolamento"))->click();
        auto *chk = w->findChild<QCheckBox *>(QStringLiteral("ChkBxBuscaRol"));
        if (!chk->isChecked())
            chk->click();
        QVERIFY(main->bearings().panelBuscaRolIn(w));
        // The demo's list already holds a bearing: the chosen one goes on its empty last row.
        auto *list = w->findChild<QTableWidget *>(QStringLiteral("GridRol"));
        const int row = list->rowCount() - 1;
        list->setCurrentCell(row, 1);
        emit list->cellDoubleClicked(row, 1);
        QVERIFY2(prompter.calls.isEmpty(), qPrintable(prompter.calls.value(0).text));
        QVERIFY(list->item(row, 1)->text().contains(QStringLiteral("6203")));
        for (int t = 0; t < w->tabCount(); ++t)
            QVERIFY2(calculatorLines(w->frame(t)) > 4, qPrintable(QString::number(t)));

        TFrameSinal *f = w->frame(0);
        f->findChild<QToolButton *>(QStringLiteral("BtnPolar"))->click();
        QVERIFY(frameForm(f)->PanelPolar->isVisibleTo(f));
        // The time cursors a few revolutions apart.
        frameForm(f)->ScrollBarT1->setValue(frameForm(f)->ScrollBarT1->minimum() + 10);
        frameForm(f)->ScrollBarT2->setValue(frameForm(f)->ScrollBarT1->value() + 400);
        QVERIFY(f->polar()->polarTables().x.size() >= 10);
        QVERIFY(longestCurve(f->RChartPolar()) >= 10);
        QVERIFY(keepPicture(w, 0, QStringLiteral("rolamentos-demo.png")));
        // Laid out in the large window: the lent panel leaves the spectrum it draws on in view,
        // and the polar chart, shown while the window was smaller, is round and readable.
        const QRect panelArea(panel->mapTo(w, QPoint(0, 0)), panel->size());
        RChart *spectrum = f->RChartFreq();
        // (The part in view: a tab narrower than its charts scrolls sideways.)
        const QWidget *view = f->findChild<QScrollArea *>(QStringLiteral("ScrollBaseSinal"))->viewport();
        const QRect plot = spectrum->axisRect()->rect().translated(spectrum->mapTo(w, QPoint(0, 0)))
                           & QRect(view->mapTo(w, QPoint(0, 0)), view->size());
        QVERIFY(panel->isVisible() && !plot.isEmpty());
        QVERIFY2(!panelArea.intersects(plot), qPrintable(QStringLiteral("panel %1,%2 %3x%4 over plot %5,%6 %7x%8")
                 .arg(panelArea.x()).arg(panelArea.y()).arg(panelArea.width()).arg(panelArea.height())
                 .arg(plot.x()).arg(plot.y()).arg(plot.width()).arg(plot.height())));
        const QSize polar = f->RChartPolar()->size();
        QVERIFY2(polar.width() >= 150 && polar.height() >= 150
                     && std::max(polar.width(), polar.height()) <= 1.5 * std::min(polar.width(), polar.height()),
                 qPrintable(QStringLiteral("%1x%2").arg(polar.width()).arg(polar.height())));
    }

    // The demo's calculators after a reading: "Redutor", "Correias" and "Motor Gaiola" opened
    // from their headers show the stored values, and a reducer cell, the belt and a slot-pass
    // frequency draw their lines. Kept as calculadoras-demo.png.
    void demoCalculatorsShowValuesAndLines()
    {
        ShellTestApp app;
        TFormMain *main = app.run();
        QString why;
        QVERIFY2(openDemo(app, main, &why), qPrintable(why));
        QVERIFY(main->actAdquireExecute());
        TFrmCanal *w = main->FCanal[0];
        if (!w->form()->BtnAnalise->isChecked())
            w->form()->BtnAnalise->click();
        const auto open = [&](const char *header) {
            auto *b = w->findChild<QToolButton *>(QLatin1String(header));
            QVERIFY2(b, header);
            b->click();
        };
        const auto linesOnEveryTab = [&](const char *what) {
            for (int t = 0; t < w->tabCount(); ++t)
                QVERIFY2(calculatorLines(w->frame(t)) > 0, what);
        };

        open("GroupRedutor");
        auto *reducer = w->findChild<QTableWidget *>(QStringLiteral("GridRedutor"));
        QVERIFY(reducer->isVisibleTo(w));
        // The input is the channel's speed, here the one the reading found.
        QCOMPARE(NumberFormat::parse(reducer->item(0, 1)->text()).value_or(0), NumberFormat::parse(w->form()->EditRPM->text()).value_or(-1));
        QCOMPARE(reducer->item(4, 0)->text(), QStringLiteral("3:1"));
        reducer->setCurrentCell(1, 1);   // the mesh
        emit reducer->cellClicked(1, 1);
        linesOnEveryTab("Redutor");

        open("GroupFreqCorreias");
        QCOMPARE(w->findChild<QLineEdit *>(QStringLiteral("NumIODiamPMenor"))->text(), QStringLiteral("120"));
        auto *p2 = w->findChild<QRadioButton *>(QStringLiteral("RadioButtonPoliaP2"));
        QVERIFY2(p2->text().startsWith(QStringLiteral("P2= ")) && NumberFormat::parse(p2->text().mid(4)).value_or(0) > 0,
                 qPrintable(p2->text()));
        w->findChild<QRadioButton *>(QStringLiteral("RadioButtonCorreia"))->click();
        linesOnEveryTab("Correias");

        open("GroupCorrente");
        QCOMPARE(w->findChild<QLineEdit *>(QStringLiteral("EditRotNominal"))->text(), QStringLiteral("1800.00"));
        auto *slot = w->findChild<QRadioButton *>(QStringLiteral("GroupFreqRanhurasItem0"));
        QVERIFY(slot && !slot->text().isEmpty());
        slot->click();
        linesOnEveryTab("Motor Gaiola");
        QVERIFY2(prompter.calls.isEmpty(), qPrintable(prompter.calls.value(0).text));
        QVERIFY(keepPicture(w, 0, QStringLiteral("calculadoras-demo.png")));
    }

    // The history reports as a new user reaches them: two rounds of F4 and F2 on the demo,
    // "Relatórios" on the tool bar, the preview of a saved signal file, the report of the demo
    // machine's folder into the grid ("Usar Diretório", "Vizualizar Abaixo") and into a
    // spreadsheet ("Exportar para Excel"), read back with openpyxl. The browser is kept after
    // each step as arquivos-1-previa.png ... arquivos-4-planilha.png among the screenshots.
    void demoReportsOfTheReadingsJustSaved()
    {
        ShellTestApp app;
        TFormMain *main = app.run();
        QString why;
        QVERIFY2(openDemo(app, main, &why), qPrintable(why));
        const QString machine = QFileInfo(main->model()->nomeConfig()).absolutePath();
        // Readings are dated to the second: the report rows must come from these.
        const QDateTime started = QDateTime::currentDateTime().addSecs(-1);
        QStringList saved;
        for (int round = 0; round < 2; ++round) {
            if (round) {   // signal files are named by the second: the next reading in another one
                const int second = QTime::currentTime().second();
                QTRY_VERIFY(QTime::currentTime().second() != second);
            }
            QVERIFY(main->actAdquireExecute());
            const SaveResult r = main->actSalvarTodosExecute();
            QVERIFY2(r.ok(), qPrintable(r.message));
            for (const TabSaveResult &t : r.tabs)
                saved << t.signalPath;
        }
        QCOMPARE(saved.size(), 8);
        QVERIFY2(prompter.calls.isEmpty(), qPrintable(prompter.calls.value(0).text));
        // After the save the charts name the file just written.
        const QString missing = QCoreApplication::translate("TFrameSinal", "Arquivo inexistente");
        QStringList named;   // "<data folder> - <channel folder>" of each file saved
        for (const QString &path : saved) {
            const QString channel = QFileInfo(QFileInfo(path).path()).path();
            named << QFileInfo(QFileInfo(channel).path()).fileName() + QStringLiteral(" - ") + QFileInfo(channel).fileName();
        }
        for (TFrmCanal *cw : {main->FCanal[0].data(), main->FCanal[1].data()})
            for (int t = 0; t < cw->tabCount(); ++t) {
                const Ui::TFrameSinal *f = frameForm(cw->frame(t));
                for (const QString &caption : {f->RChartTempo->caption(), f->StatusPaneNomeArquivo->text()}) {
                    QVERIFY2(!caption.isEmpty() && !caption.contains(missing), qPrintable(caption));
                    QVERIFY2(std::any_of(named.cbegin(), named.cend(), [&](const QString &n) { return caption.startsWith(n); }),
                             qPrintable(caption + QStringLiteral(" | ") + named.join(QStringLiteral(", "))));
                }
            }

        auto *open = main->findChild<QAction *>(QStringLiteral("BtnArquivos"));
        QVERIFY(open && open->isEnabled());
        open->setChecked(true);
        QVERIFY(FrmArquivos && FrmArquivos->isVisible());
        TFrmArquivos &w = *FrmArquivos;
        w.resize(1400, 900);
        const auto keep = [&w](const char *name) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            QVERIFY2(w.grab().save(screenshotPath(QLatin1String(name))), name);
        };

        // The preview of the last signal file saved: its values and its date as date and time.
        const QString signal = saved.last();
        w.selectFolder(QFileInfo(signal).absolutePath());
        auto *list = w.ShellListView;
        auto *files = qobject_cast<QFileSystemModel *>(list->model());
        QVERIFY(files);
        QTRY_VERIFY(files->index(signal).isValid() && files->rowCount(list->rootIndex()) > 0);
        list->setCurrentIndex(files->index(signal));
        QVERIFY(w.GridNotasArquivo->isVisible());
        for (QLabel *label : {w.LabelRMS, w.LabelPICO, w.LabelRPM}) {
            const QString value = label->text().section(QStringLiteral(" = "), 1);
            QVERIFY2(NumberFormat::parse(value).value_or(0) > 0, qPrintable(label->text()));
        }
        QVERIFY2(w.LabelData->text().contains(QLocale().toString(started.date(), QLocale::ShortFormat))
                     || w.LabelData->text().contains(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat)),
                 qPrintable(w.LabelData->text()));
        // The names differ only in their last digits: the list shows them whole.
        QTRY_VERIFY(list->columnWidth(0) > list->fontMetrics().horizontalAdvance(QFileInfo(signal).fileName()));
        keep("arquivos-1-previa.png");

        // "Usar Diretório" over the demo machine's folder, into the grid below.
        w.selectFolder(machine);
        ReportPane *pane = w.report();
        qobject_cast<QToolButton *>(pane->optionsButton())->click();
        QWidget *options = pane->optionsPanel();
        QVERIFY(options->isVisible());
        options->findChild<QRadioButton *>(QStringLiteral("RdBtnUsarDir"))->click();
        QVERIFY(options->findChild<QRadioButton *>(QStringLiteral("RdBtnUsarDir"))->isChecked());
        // The window holds today, also when the day changed since the browser was made.
        options->findChild<QDateEdit *>(QStringLiteral("PickerInicio"))->setDate(started.date());
        options->findChild<QDateEdit *>(QStringLiteral("PickerFim"))->setDate(QDate::currentDate());
        QVERIFY(options->grab().save(screenshotPath(QStringLiteral("arquivos-2-opcoes.png"))));
        options->findChild<QPushButton *>(QStringLiteral("BtnVerAbaixo"))->click();
        QVERIFY2(prompter.calls.isEmpty(), qPrintable(prompter.calls.value(0).text));
        auto *grid = w.findChild<QTableView *>(QStringLiteral("GridRelatorio"));
        QVERIFY(grid && grid->isVisible());
        const QAbstractItemModel *rows = grid->model();
        QStringList points;
        for (int r = 0; r < rows->rowCount(); ++r) {
            const double day = rows->index(r, 0).data(ReportTableModel::DateRole).toDouble();
            if (day == 0)
                continue;   // the machine's path, date and heading rows
            QVERIFY2(DayTime::toDateTime(day) >= started, qPrintable(DayTime::toDateTime(day).toString()));
            QVERIFY(rows->index(r, 0).data(ReportTableModel::ConfigRole).toString().endsWith(QStringLiteral("Mancais do motor.CFG9")));
            bool value = false;
            for (int c = 1; c < rows->columnCount() - 1; ++c)
                value = value || NumberFormat::parse(rows->index(r, c).data().toString()).value_or(0) > 0;
            QVERIFY2(value, qPrintable(rows->index(r, 0).data().toString()));
            points << rows->index(r, 0).data().toString();
        }
        points.sort();
        QCOMPARE(points, (QStringList{QStringLiteral("Motor LA"), QStringLiteral("Motor LO")}));
        keep("arquivos-3-relatorio.png");

        // "Exportar para Excel": the spreadsheet is written and handed to the opener.
        QStringList opened;
        ReportPane::setOpener([&opened](const QString &path) {
            opened << path;
            return true;
        });
        qobject_cast<QToolButton *>(pane->optionsButton())->click();
        prompter.push(QDir::temp().filePath(QStringLiteral("zuno-newuser-relatorio.xlsx")));
        options->findChild<QPushButton *>(QStringLiteral("btnExpExcel"))->click();
        ReportPane::setOpener(nullptr);
        // Asked where to save, proposed in the data folder chosen in the browser.
        QCOMPARE(prompter.calls.size(), 1);
        QCOMPARE(prompter.calls.first().kind, Prompter::Kind::SaveFile);
        QVERIFY2(prompter.calls.first().text.contains(QStringLiteral("Motobomba 01")), qPrintable(prompter.calls.first().text));
        prompter.answers.clear();
        prompter.calls.clear();
        QCOMPARE(opened.size(), 1);
        const QString sheet = opened.first();
        QVERIFY(sheet.endsWith(QStringLiteral(".xlsx")) && QFileInfo::exists(sheet));
        const auto removeSheet = qScopeGuard([&sheet] { QFile::remove(sheet); });
        QString err;
        const QJsonArray book = xlsxDump(sheet, &err);
        if (err.contains(QLatin1String("No module named 'openpyxl'")))
            QSKIP("openpyxl is not installed");
        QJsonObject cells;
        for (const QJsonValue &ws : book)
            if (ws[QStringLiteral("name")].toString() == QLatin1String("Planilha1"))
                cells = ws[QStringLiteral("cells")].toObject();
        QVERIFY2(!cells.isEmpty(), qPrintable(err));
        QCOMPARE(cells[QStringLiteral("A1")].toArray().at(1).toString(), HistReport::reportTitle(pane->options()));
        QStringList sheetPoints;
        for (auto it = cells.begin(); it != cells.end(); ++it) {
            const QString text = it.value().toArray().at(1).toString();
            if (it.key().size() > 1 && it.key()[0] == QLatin1Char('A') && it.key()[1].isDigit() && text.startsWith(QStringLiteral("Motor L")))
                sheetPoints << text;
        }
        sheetPoints.sort();
        QCOMPARE(sheetPoints, points);
        options->hide();
        keep("arquivos-4-planilha.png");
        open->setChecked(false);
    }

    // A reading taken (F4) and not saved, then the demo route opened and its other point
    // double-clicked: the windows of that point show nothing of the reading before - no curve,
    // caption, value or alarm colour on any tab (kept as rota-proximo-ponto-1.png and -2.png). After
    // "Mede, Salva e Abre Próximo Ponto" every chart names the file of its own point.
    void nextRoutePointAfterAnUnsavedReadingShowsCleanWindows()
    {
        ShellTestApp app;
        TFormMain *main = app.run();
        QString why;
        QVERIFY2(openDemo(app, main, &why), qPrintable(why));
        main->linkController().setTimeScale(0.1);
        main->acquisition().setTimeScale(0.1);
        QVERIFY(main->actAdquireExecute());
        QVERIFY2(prompter.calls.isEmpty(), qPrintable(prompter.calls.value(0).text));
        QCOMPARE(main->FCanal[1]->pointName(), QStringLiteral("Motor LO"));
        QVERIFY(main->FCanal[1]->frame(0)->engine().Sinal_Lido);
        const QColor alarm2 = WinColor::toColor(3158271), alarm1 = WinColor::toColor(55295);

        const QString base = main->model()->DiretorioBase;
        prompter.push(base + QStringLiteral("Rota demo.ROTA8"));
        main->findChild<QAction *>(QStringLiteral("actAbrirRota"))->trigger();
        QVERIFY(frmRotas && frmRotas->isVisible());
        prompter.calls.clear();
        const QModelIndex bomba =
            RouteTree::MyFindNode(frmRotas->runner().model(), QStringLiteral("Motobomba 01\\Rolamentos da bomba"));
        QVERIFY(bomba.isValid());
        frmRotas->setFocusedNode(bomba);
        QTreeView *tree = frmRotas->TreeViewRota;
        tree->scrollTo(tree->currentIndex());
        const QRect item = tree->visualRect(tree->currentIndex());
        QVERIFY2(tree->viewport()->rect().contains(item.center()), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(item.x()).arg(item.y()).arg(item.width()).arg(item.height())));
        QSignalSpy doubled(tree, &QAbstractItemView::doubleClicked);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, item.center());
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, item.center());
        QCOMPARE(doubled.size(), 1);
        QVERIFY2(prompter.calls.isEmpty(), qPrintable(prompter.calls.value(0).text));
        QCOMPARE(main->FCanal.size(), 2);
        QCOMPARE(main->FCanal[0]->pointName(), QStringLiteral("Bomba LA"));
        QCOMPARE(main->FCanal[1]->pointName(), QStringLiteral("Bomba LO"));

        const auto clean = [&](const char *step) {
            for (TFrmCanal *w : {main->FCanal[0].data(), main->FCanal[1].data()}) {
                QVERIFY2(!w->autoFillBackground() || (w->palette().color(QPalette::Window) != alarm2
                                                      && w->palette().color(QPalette::Window) != alarm1),
                         step);
                for (int t = 0; t < w->tabCount(); ++t) {
                    TFrameSinal *f = w->frame(t);
                    const QString where = QStringLiteral("%1: %2 tab %3").arg(QLatin1String(step), w->pointName()).arg(t);
                    QVERIFY2(!f->engine().Sinal_Lido && f->AlarmeFrame == 1, qPrintable(where));
                    // no curve, and no running-speed mark left at the old spectrum's height
                    QVERIFY2(f->RChartFreq()->itemCount(1) == 0 && f->RChartTempo()->itemCount(1) == 0
                                 && f->RChartFreq()->itemCount(6) == 0,
                             qPrintable(where));
                    for (RChart *c : {f->RChartFreq(), f->RChartTempo(), f->RChartTendencia()})
                        QVERIFY2(c->caption().isEmpty() || c->caption().contains(w->pointName()),
                                 qPrintable(where + QStringLiteral(": ") + c->caption()));
                }
            }
        };
        clean("opened");
        // What the user sees: no alarm colour anywhere in the point's windows.
        for (int i : {0, 1}) {
            TFrmCanal *w = main->FCanal[i];
            QVERIFY(keepPicture(w, 0, QStringLiteral("rota-proximo-ponto-%1.png").arg(i + 1)));
            const QImage shot = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
            int coloured = 0;
            for (int y = 0; y < shot.height(); y += 2)
                for (int x = 0; x < shot.width(); x += 2)
                    coloured += QColor(shot.pixel(x, y)) == alarm2 || QColor(shot.pixel(x, y)) == alarm1;
            QVERIFY2(coloured == 0, qPrintable(QStringLiteral("%1: %2 pixels").arg(w->pointName()).arg(coloured)));
        }

        // "Mede, Salva e Abre Próximo Ponto" on the route's last point: its windows show the
        // reading just saved, and the three charts of every tab name that point's file.
        QVERIFY(frmRotas->btnMSP->isEnabled());
        frmRotas->btnMSP->click();
        QVERIFY2(prompter.calls.isEmpty(), qPrintable(prompter.calls.value(0).text));
        for (TFrmCanal *w : {main->FCanal[0].data(), main->FCanal[1].data()})
            for (int t = 0; t < w->tabCount(); ++t) {
                TFrameSinal *f = w->frame(t);
                QVERIFY(f->engine().Sinal_Lido && f->engine().SalvouSinal);
                const QString named = frameForm(f)->StatusPaneNomeArquivo->text();
                QVERIFY2(named.contains(QStringLiteral("Motobomba 01 - ") + w->pointName()), qPrintable(named));
                for (RChart *c : {f->RChartFreq(), f->RChartTempo(), f->RChartTendencia()})
                    QCOMPARE(c->caption(), named);
            }
    }

    // Each damaged file named on the command line gives one message, in the interface's
    // language, of printable text, naming the file and its first problem; the caption is the
    // same on every message.
    void damagedCommandLineFilesGiveOneClearMessageEach()
    {
        QTemporaryDir files;
        const QString base = files.filePath(QStringLiteral("base/"));
        const QString cfg = base + QStringLiteral("Maquina/lixo\x01.CFG9");
        const QString hst = base + QStringLiteral("Maquina/Ponto/lixo.HST9");
        const QString lone = base + QStringLiteral("Sozinho/sinal.ZUNO8");          // no history beside it
        const QString signal = base + QStringLiteral("Outro/Ponto/sinal.ZUNO8");   // a damaged history beside it
        const QString empty = base + QStringLiteral("Vazio/vazio.CFG9");
        writeFile(cfg, kGarbage);
        writeFile(hst, kGarbage);
        writeFile(lone, kGarbage);
        writeFile(signal, kGarbage);
        writeFile(base + QStringLiteral("Outro/Ponto/hist.HST9"), kGarbage);
        writeFile(empty, QByteArray());
        const QStringList paths = {cfg, hst, lone, signal, empty};

        QByteArray ini = "[Idioma]\r\nEnglish=0\r\nPortugues=0\r\nEspanhol=1\r\n[Opções]\r\nDiretorioBase=";
        ini += base.toUtf8() + "\r\n";
        ShellTestApp app(ini, paths);
        QSignalSpy finished(app.startup.get(), &ZunoStartup::startupFinished);
        TFormMain *main = app.run();
        QVERIFY(finished.wait(10000));
        QCOMPARE(main->language(), QStringLiteral("es"));

        QCOMPARE(prompter.calls.size(), paths.size());
        const QString caption = QCoreApplication::translate("TFormMain", "ATENÇÃO");
        for (int i = 0; i < paths.size(); ++i) {
            const ScriptedPrompter::Call &call = prompter.calls.at(i);
            QCOMPARE(call.title, caption);
            QVERIFY2(printableText(call.text), qPrintable(call.text));
            QVERIFY2(call.text.contains(QFileInfo(paths.at(i)).fileName().replace(QChar(1), QLatin1Char('?'))),
                     qPrintable(call.text));
            QVERIFY2(!call.text.contains(QLatin1String("json.exception")) && !call.text.contains(QLatin1String("parse error")),
                     qPrintable(call.text));
        }
        // The first problem of each: a damaged configuration, a damaged history, no history.
        QVERIFY(prompter.calls.at(0).text.contains(QCoreApplication::translate("ConfigController", "Arquivo Corrompido")));
        QVERIFY(prompter.calls.at(0).text.contains(   // the place of the first problem
            QCoreApplication::translate("JsonFile", "Arquivo danificado: conteúdo inválido na linha %1, coluna %2").arg(1).arg(1)));
        QVERIFY(prompter.calls.at(2).text.contains(
            QCoreApplication::translate("ConfigController", "Nenhum arquivo de histórico (.HST9) na pasta do sinal")));
        QVERIFY(prompter.calls.at(4).text.contains(
            QCoreApplication::translate("JsonFile", "Arquivo danificado: o arquivo está vazio")));
        QVERIFY(main->FCanal.isEmpty());
    }

    // Stored places that lie off the screen, sizes larger than it, negative and absurd values:
    // the main window, the simulator, the route editor and the balancing window open wholly on
    // the screen.
    void storedWindowPlacesAreKeptOnTheScreen_data()
    {
        QTest::addColumn<QByteArray>("left");
        QTest::addColumn<QByteArray>("top");
        QTest::addColumn<QByteArray>("width");
        QTest::addColumn<QByteArray>("height");
        QTest::newRow("right of the screen") << QByteArray("2500") << QByteArray("0") << QByteArray("800") << QByteArray("600");
        QTest::newRow("below the screen") << QByteArray("100") << QByteArray("5000") << QByteArray("800") << QByteArray("600");
        QTest::newRow("negative") << QByteArray("-3000") << QByteArray("-2000") << QByteArray("800") << QByteArray("600");
        QTest::newRow("larger than the screen") << QByteArray("100") << QByteArray("100") << QByteArray("90000") << QByteArray("70000");
        QTest::newRow("largest integers") << QByteArray("2147483647") << QByteArray("2147483647") << QByteArray("2147483647")
                                          << QByteArray("2147483647");
        QTest::newRow("negative size") << QByteArray("10") << QByteArray("10") << QByteArray("-800") << QByteArray("-1");
    }
    void storedWindowPlacesAreKeptOnTheScreen()
    {
        QFETCH(QByteArray, left);
        QFETCH(QByteArray, top);
        QFETCH(QByteArray, width);
        QFETCH(QByteArray, height);
        const QByteArray place = "Left=" + left + "\r\nTop=" + top + "\r\nWidth=" + width + "\r\nHeight=" + height + "\r\n";
        QByteArray ini = "[Opções]\r\n" + place + "FrmSimulaTop=" + top + "\r\nFrmSimulaLeft=" + left + "\r\n"
                         + "EditorRotasTop=" + top + "\r\nEditorRotasLeft=" + left + "\r\nEditorRotasWidth=" + width
                         + "\r\nEditorRotasHeight=" + height + "\r\n[Balanceamento]\r\n" + place;
        ShellTestApp app(ini);
        TFormMain *main = app.run();
        const QRect area = screenArea();
        for (QWidget *w : {static_cast<QWidget *>(main), static_cast<QWidget *>(FrmSimula),
                           static_cast<QWidget *>(frmEditorRotas), static_cast<QWidget *>(frmBalance)}) {
            QVERIFY(w);
            QVERIFY2(area.contains(w->frameGeometry()),
                     qPrintable(QStringLiteral("%1 at %2,%3 %4x%5").arg(w->objectName()).arg(w->x()).arg(w->y())
                                    .arg(w->width()).arg(w->height())));
            QVERIFY(w->width() >= 200 && w->height() >= 150);
        }
    }

    // A configuration whose channel windows were stored far outside the main window's area, or
    // larger than it: they open inside the area.
    void storedChannelWindowPlacesAreKeptInTheMainArea()
    {
        QTemporaryDir files;
        const QString base = files.filePath(QStringLiteral("base/"));
        QFile demo(QStringLiteral(ZUNO_SOURCE_DIR "/resources/demo/base/Motobomba 01/Mancais do motor.CFG9"));
        QVERIFY(demo.open(QIODevice::ReadOnly));
        QByteArray text = demo.readAll();
        text.replace("\"Left\": 0,", "\"Left\": 50000,").replace("\"Top\": 440,", "\"Top\": -9000,");
        text.replace("\"Width\": 940,", "\"Width\": 90000,");
        const QString cfg = base + QStringLiteral("Motobomba 01/Mancais do motor.CFG9");
        writeFile(cfg, text);
        ShellTestApp app("[Opções]\r\nDiretorioBase=" + base.toUtf8() + "\r\n");
        TFormMain *main = app.run();
        QVERIFY(main->AbreConfig(cfg));
        QCOMPARE(main->FCanal.size(), 2);
        for (TFrmCanal *w : {main->FCanal[0].data(), main->FCanal[1].data()}) {
            QWidget *sub = w->parentWidget();
            QVERIFY(sub && sub->parentWidget());
            QVERIFY2(sub->parentWidget()->rect().contains(sub->geometry()),
                     qPrintable(QStringLiteral("%1 at %2,%3 %4x%5").arg(w->pointName()).arg(sub->x()).arg(sub->y())
                                    .arg(sub->width()).arg(sub->height())));
        }
    }

    // A first start (no settings file) opens the main window over most of the screen, and the
    // virtual machine beside it, not over the channel windows.
    void firstStartUsesTheScreenAndPutsTheSimulatorBeside()
    {
        ShellTestApp app;
        TFormMain *main = app.run();
        const QRect area = screenArea();
        QVERIFY(area.contains(main->frameGeometry()));
        const QRect frame = main->frameGeometry();
        QVERIFY2(frame.width() >= area.width() / 2 && frame.height() >= area.height() * 9 / 10,
                 qPrintable(QStringLiteral("%1x%2").arg(frame.width()).arg(frame.height())));
        QVERIFY(area.contains(FrmSimula->frameGeometry()));
        QVERIFY(!FrmSimula->frameGeometry().intersects(main->frameGeometry()));
    }
};

int main(int argc, char **argv)
{
    // An offscreen screen of a common desktop size.
    QTemporaryDir dir;
    offscreenScreen(dir, QSize(1600, 1000));
    QApplication app(argc, argv);
    TestNewUser test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_newuser.moc"
