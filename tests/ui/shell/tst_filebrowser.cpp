// The file browser inside the whole program, on a copy of the demo data folder: the list and its
// preview, opening a signal file's configuration by double click, the history rebuild over the
// demo's two configurations (with the release that stops it), and analysis mode docking into
// the main window.
#include "ShellTestApp.h"

#include "channels/core/config/ConfigFile.h"
#include "channels/ui/TFrmCanal.h"
#include "common/core/Codecs.h"
#include "common/iface/InspectionExport.h"
#include "common/iface/RouteHost.h"
#include "files/core/browser/FileBrowserCore.h"
#include "files/ui/GlobalAlarmPanel.h"
#include "files/ui/TFrmArquivos.h"
#include "platform/core/prompt/Prompter.h"
#include "routes/ui/TfrmRotas.h"
#include "signal/core/TabSetup.h"
#include "signal/core/files/SignalFile.h"
#include "signal/core/history/HistoryFile.h"
#include "signal/core/history/HistoryOps.h"
#include "signal/ui/TFrameSinal.h"
#include "tests/support/PrivateHomeMain.h"
#include "shell/ui/MainInspection.h"

#include <QCheckBox>
#include <QFileSystemModel>
#include <QLabel>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>
#include <cmath>

namespace {

ScriptedPrompter *g_prompter = nullptr;

int historyRows(const QString &path) { return int(History::read(path).rows.size()); }

int signalFiles(const QString &folder)
{
    return int(QDir(folder).entryList({QStringLiteral("*.ZUNO8")}, QDir::Files).size());
}

// Two readings of a tab's set-up, a day apart, written as the frames write them.
void writeReadings(const QString &folder, const QString &nomeConfig, const TabSetup &setup, double firstDay)
{
    for (int k = 0; k < 2; ++k) {
        SignalFile::Reading r;
        r.nomeConfig = nomeConfig;
        r.dataHora = firstDay + k + 0.375;
        r.norma = setup.modeIndex;
        r.np = setup.indexPontos;
        r.fq = setup.indexFreq;
        r.rpm = 1780;
        r.samples.resize(std::size_t(setup.np()));
        for (std::size_t i = 0; i < r.samples.size(); ++i)
            r.samples[i] = float((1.0 + k) * std::sin(0.05 * double(i)));
        r.pico = 1.0f + float(k);
        r.rms = 0.7f * r.pico;
        QString error;
        QVERIFY2(SignalFile::write(folder + SignalFile::fileName(r.dataHora), r, &error), qPrintable(error));
    }
}

} // namespace

class TestFileBrowser : public QObject
{
    Q_OBJECT
    std::unique_ptr<ShellTestApp> app;
    TFormMain *main = nullptr;
    QString base;       // the demo's base folder, with "/"
    QString machine;    // its machine folder
    QStringList configs;

    QString alarmFile(const QString &cfg) const
    {
        return ConfigFile::alarmFile(main->model()->diretorioBaseAlarmes(), base, cfg);
    }

private slots:
    void initTestCase()
    {
        app = std::make_unique<ShellTestApp>();
        main = app->run();
        QVERIFY(main && FrmArquivos);
        QString why;
        QVERIFY2(!main->openDemo(QStringLiteral(ZUNO_SOURCE_DIR "/resources/demo/base"), app->dir.filePath(QStringLiteral("data")),
                                 &why).isEmpty(), qPrintable(why));
        base = main->model()->diretorioBase();
        machine = base + QStringLiteral("Motobomba 01");
        configs = FileBrowser::configurationsBelow(machine);
        QCOMPARE(configs.size(), 2);
        // Every tab of both configurations gets two readings of its own set-up.
        for (const QString &cfg : configs) {
            const ConfigFile::Parsed p = ConfigFile::read(cfg);
            QVERIFY(p.doc);
            const QStringList histories = FileBrowser::historiesOf(cfg);
            int h = 0;
            for (const Json &c : p.doc->canais)
                for (const Json &a : c["Abas"]) {
                    TabSetup s;
                    s.modeIndex = a["Norma"].get<int>();
                    s.indexFreq = a["FreqMax"].get<int>();
                    s.indexPontos = a["NroPontos"].get<int>();
                    const QString folder = QFileInfo(histories.value(h++)).absolutePath() + QLatin1Char('/');
                    writeReadings(folder, ConfigFile::storedName(base, cfg), s, 46000 + 3 * h);
                }
        }
        FrmArquivos->resize(1200, 800);
        FrmArquivos->show();
    }
    void cleanupTestCase()
    {
        app.reset();
    }
    void init() { g_prompter->answers.clear(); g_prompter->calls.clear(); }

    // The list shows the program's files in any letter case; a signal file's preview fills the
    // notes grid and the labels, and its double click opens the configuration it names.
    void listPreviewAndOpen()
    {
        const QString tab = machine + QStringLiteral("/Motor LA/V 1kHz 8k");
        QFile(tab + QStringLiteral("/foto.jpg")).open(QIODevice::WriteOnly);
        QFile(tab + QStringLiteral("/leia-me.txt")).open(QIODevice::WriteOnly);
        FrmArquivos->selectFolder(tab);
        QCOMPARE(FrmArquivos->ShellListPath, tab);
        QCOMPARE(FrmArquivos->StatusPaneArquivo->text(), QDir::toNativeSeparators(QStringLiteral("Motobomba 01/Motor LA/V 1kHz 8k")));
        auto *list = FrmArquivos->ShellListView;
        auto *model = qobject_cast<QFileSystemModel *>(list->model());
        QTRY_VERIFY(model->rowCount(list->rootIndex()) > 0);
        QStringList shown;
        for (int r = 0; r < model->rowCount(list->rootIndex()); ++r)
            shown << model->index(r, 0, list->rootIndex()).data().toString();
        QVERIFY(shown.contains(QStringLiteral("foto.jpg")));
        QVERIFY(!shown.contains(QStringLiteral("leia-me.txt")));
        // Signal files differ only at the end of their names: the name column shows them whole.
        QTRY_VERIFY2(list->columnWidth(0) > list->fontMetrics().horizontalAdvance(QStringLiteral("250110_093000.ZUNO8")),
                     qPrintable(QString::number(list->columnWidth(0))));

        const QString signal = tab + QStringLiteral("/250110_093000.ZUNO8");
        list->setCurrentIndex(model->index(signal));
        QVERIFY(FrmArquivos->GridNotasArquivo->isVisible());
        QCOMPARE(FrmArquivos->LabelRMS->text(), QStringLiteral("RMS = ") + FormataValor(0.6949169f));
        QVERIFY(!FrmArquivos->LabelData->text().contains(QStringLiteral("45667")));

        QVERIFY(main->AbreConfig(configs.last()));
        QVERIFY(FrmArquivos->ShellListViewDblClickOpen(signal));
        QCOMPARE(main->model()->nomeConfig(), machine + QStringLiteral("/Mancais do motor.CFG9"));
        QVERIFY(g_prompter->calls.isEmpty());
    }

    // Over both configurations every history is rewritten from the signal files and every
    // alarm-state file written again. Rows whose signal files are gone are asked about once,
    // before the walk; meanwhile the frames ask nothing and the link does not reconnect.
    void rebuildRewritesEveryHistory()
    {
        // A history row whose signal file a backup moved away: kept in the rebuilt history.
        const QString lost = FileBrowser::historiesOf(configs.last()).constFirst();
        History::Row row;
        row.data = 40000.5;
        row.bandas[0] = QStringLiteral("9");
        QVERIFY(History::writeNew(lost, QStringLiteral("x"), History::Bands{}, {row}).ok);
        for (const QString &cfg : configs)
            QFile::remove(alarmFile(cfg));

        QStringList opened;
        bool flagged = true;
        auto watch = connect(FrmArquivos, &TFrmArquivos::rebuildConfiguration, this, [&](const QString &cfg) {
            opened << cfg;
            flagged = flagged && main->model()->refazHist() && main->linkController().historyRebuildActive()
                   && main->model()->busy();
            for (TFrmCanal *w : main->channelWindows())
                flagged = flagged && w->mainState().refazHist;
        });
        // The open configuration was changed: the user is asked first (and declines saving).
        main->model()->setMudouConfig(true);
        g_prompter->push(Prompter::Button::No);
        g_prompter->push(Prompter::Button::Yes);
        FrmArquivos->selectFolder(machine);
        FrmArquivos->tlbtnRefazHist->click();
        disconnect(watch);

        QCOMPARE(opened, configs);
        QVERIFY(flagged);
        QVERIFY(!main->model()->refazHist() && !main->model()->busy());
        QVERIFY(!FrmArquivos->tlbtnRefazHist->isChecked());
        QCOMPARE(FrmArquivos->StatusPaneArquivo->text(), QStringLiteral("Pronto"));
        QCOMPARE(g_prompter->calls.size(), 2);
        QCOMPARE(g_prompter->calls[0].text, QStringLiteral("Salvar as Alterações?"));
        QVERIFY(g_prompter->calls[1].kind == Prompter::Kind::Question);
        QVERIFY(g_prompter->calls[1].text.startsWith(QStringLiteral("1 linhas em 1 arquivos de histórico")));
        // Every history holds a row per signal file; the row without one was kept (the answer Yes).
        for (const QString &cfg : configs) {
            QVERIFY2(QFileInfo::exists(alarmFile(cfg)), qPrintable(alarmFile(cfg)));
            for (const QString &h : FileBrowser::historiesOf(cfg))
                QCOMPARE(historyRows(h), signalFiles(QFileInfo(h).absolutePath()) + (h == lost ? 1 : 0));
        }
        QCOMPARE(History::read(lost).rows.front().data, 40000.5);
        QCOMPARE(main->model()->nomeConfig(), configs.last());
    }

    // Released while the first configuration is rebuilt: its tabs are finished, the second
    // configuration is never opened.
    void releaseStopsAfterTheCurrentConfiguration()
    {
        for (const QString &cfg : configs)
            QFile::remove(alarmFile(cfg));
        const QString secondHistory = FileBrowser::historiesOf(configs.last()).constFirst();
        const QDateTime before = QFileInfo(secondHistory).lastModified();
        QStringList opened;
        auto watch = connect(FrmArquivos, &TFrmArquivos::rebuildConfiguration, this, [&](const QString &cfg) {
            opened << cfg;
            FrmArquivos->tlbtnRefazHist->setChecked(false);
        });
        // The row kept by the previous rebuild still has no signal file: asked again, kept again.
        g_prompter->push(Prompter::Button::Yes);
        FrmArquivos->selectFolder(machine);
        FrmArquivos->tlbtnRefazHist->click();
        disconnect(watch);
        QCOMPARE(opened, QStringList{configs.first()});
        QVERIFY(QFileInfo::exists(alarmFile(configs.first())));
        QVERIFY(!QFileInfo::exists(alarmFile(configs.last())));
        QCOMPARE(QFileInfo(secondHistory).lastModified(), before);
        QCOMPARE(main->model()->nomeConfig(), configs.first());
        QCOMPARE(g_prompter->calls.size(), 1);
        QVERIFY(g_prompter->calls[0].text.startsWith(QStringLiteral("1 linhas em 1 arquivos de histórico")));
    }

    // "Exporta Inspeção" exports the inspection files below the folder of the tree, or below
    // the folder chosen in the list while the list has the focus.
    void exportInspectionTakesTheChosenFolder()
    {
        struct Recorder : InspectionExporter
        {
            QStringList folders;
            void exportFolder(const QString &folder) override { folders << folder; }
        } recorder;
        InspectionExporter::setInstance(&recorder);
        FrmArquivos->selectFolder(machine);
        FrmArquivos->ShellTree->setFocus();
        FrmArquivos->btnExportaInspec->click();
        auto *list = FrmArquivos->ShellListView;
        auto *model = qobject_cast<QFileSystemModel *>(list->model());
        const QString channel = machine + QStringLiteral("/Motor LA");
        QTRY_VERIFY(model->index(channel).isValid());
        list->setCurrentIndex(model->index(channel));
        list->setFocus();
        FrmArquivos->btnExportaInspec->click();
        InspectionExporter::setInstance(nullptr);
        QCOMPARE(recorder.folders, (QStringList{machine, channel}));
    }

    // The workbook of "Exporta Inspeção" is written; with no program for it (here no desktop at
    // all) the user is told where it is instead of nothing happening.
    void exportedWorkbookNamesItsFileWhenNothingOpensIt()
    {
        const QString workbook = app->dir.filePath(QStringLiteral("inspecao.xlsx"));
        main->model()->ListaInspec.clear();
        main->inspection().BuscaArquivoInspec(machine);
        QVERIFY(!main->model()->ListaInspec.isEmpty());
        QVERIFY(main->inspection().ExportaInspecExcel(workbook));
        QTRY_VERIFY(QFileInfo::exists(workbook));
        QTRY_COMPARE(g_prompter->texts(Prompter::Kind::Warning).size(), 1);
        const QString told = g_prompter->texts(Prompter::Kind::Warning).first();
        QVERIFY2(told.contains(QDir::toNativeSeparators(workbook)), qPrintable(told));
    }

    // Analysis mode moves the window into the main window's dock panel and back to the size and
    // place it had; the route window learns of it through the link.
    void analysisModeDocksAndReturns()
    {
        QWidget *dock = main->findChild<QWidget *>(QStringLiteral("pnlDock"));
        QVERIFY(dock);
        FrmArquivos->setGeometry(130, 90, 1000, 700);
        const QRect before = FrmArquivos->geometry();
        // The global alarms' panel lists configurations only; docking puts it away.
        auto *list = qobject_cast<QFileSystemModel *>(FrmArquivos->ShellListView->model());
        FrmArquivos->ButtonAlaGlobal->click();
        QVERIFY(FrmArquivos->PanelAlaGlobal->isVisible());
        QCOMPARE(list->nameFilters(), QStringList{QStringLiteral("*.CFG9")});
        FrmArquivos->ChkBoxAnalise->click();
        QVERIFY(!FrmArquivos->ButtonAlaGlobal->isChecked());
        QVERIFY(!FrmArquivos->PanelAlaGlobal->isVisible());
        QCOMPARE(FrmArquivos->parentWidget(), dock);
        QVERIFY(dock->isVisible() && FrmArquivos->isVisible());
        QVERIFY(FileBrowserLink::instance().analysisMode());
        // The route window's analysis mode is refused meanwhile.
        QVERIFY(frmRotas);
        auto *routeMode = frmRotas->findChild<QCheckBox *>(QStringLiteral("chkbxAnalise"));
        routeMode->click();
        QVERIFY(!routeMode->isChecked());
        QCOMPARE(FrmArquivos->parentWidget(), dock);
        QVERIFY(!FrmArquivos->findChild<QToolButton *>(QStringLiteral("tlbtnBackup"))->isVisible());
        FrmArquivos->ChkBoxAnalise->click();
        QVERIFY(FrmArquivos->isWindow());
        QVERIFY(!dock->isVisible());
        QCOMPARE(FrmArquivos->geometry(), before);
        QVERIFY(!FileBrowserLink::instance().analysisMode());
    }
};

int main(int argc, char **argv)
{
    return runInPrivateHome<TestFileBrowser>(argc, argv, &g_prompter);
}

#include "tst_filebrowser.moc"
