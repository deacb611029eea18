// A machine folder renamed in the data tree of the real main window, on the demo data with the
// virtual machine: the open route, the schedule, the alarm-state files of a separate summary
// folder and the collector's card all name it, and all follow. Afterwards the route's point
// opens, the schedule's row is read and saved, and the card's readings are imported, each at the
// new name; nothing is created again under the old one. A card whose machine folder is gone
// lists its readings among the import's notes instead of filing them into a new folder.

#include "tests/ui/shell/ShellTestApp.h"

#include "common/core/StoredPath.h"
#include "common/iface/SettingsStore.h"
#include "files/ui/DataTreePanel.h"
#include "platform/core/ini/IniFile.h"
#include "platform/core/json/JsonFile.h"
#include "routes/core/RouteTree.h"
#include "routes/ui/TFrmImpExpRota.h"
#include "routes/ui/TfrmAgendador.h"
#include "routes/ui/TfrmRotas.h"
#include "shell/ui/MainFolderTools.h"
#include "shell/core/acquisition/AcquisitionControl.h"
#include "tests/support/PrivateHomeMain.h"

#include <QDirIterator>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

ScriptedPrompter *g_prompter = nullptr;

QStringList filesBelow(const QString &folder, const QString &pattern)
{
    QStringList out;
    QDirIterator it(folder, {pattern}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next();
    return out;
}

Json readJson(const QString &path)
{
    return JsonFile::read(path).value;
}

void writeText(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A card with one point of the demo's first configuration and one reading (Windows-1252).
void writeCard(const QString &card, const QString &machine, const QByteArray &date)
{
    writeText(card + "/Rota demo/Rota demo.RotaQD1", "[Geral]\r\nNome=Rota demo\r\nNR_P=1\r\nPL=0\r\n");
    IniFile point;
    point.setValue("Dir", "0", machine);
    point.setValue("Dir", "1", "Mancais do motor");
    point.setValue("Geral", "Nr_Dir", "2");
    point.setValue("Geral", "Coletor", "QD310");
    point.setValue("Geral", "Nome", "Motor LA");
    point.setValue("Geral", "Temperatura", "0");
    point.setValue("Geral", "Lido", "1");
    point.setValue("Geral", "Nr_N", "1");
    point.setValue("N_0", "N", "2");
    point.setValue("N_0", "D_0", QString::fromLatin1(date + "\t2.5\t7.5"));
    QVERIFY(point.save(card + "/Rota demo/Rota demo_0.QDRT1"));
}

} // namespace

class TestRenameFollow : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        g_prompter->answers.clear();
        g_prompter->calls.clear();
    }

    void everyReferenceFollowsARenamedMachineFolder()
    {
        ShellTestApp app;
        TFormMain *main = app.run();
        QVERIFY(main);
        QString why;
        const QString config =
            main->openDemo(QStringLiteral(ZUNO_SOURCE_DIR "/resources/demo/base"), app.dir.filePath("dados"), &why);
        QVERIFY2(!config.isEmpty(), qPrintable(why));
        main->linkController().setTimeScale(0.1);
        main->acquisition().setTimeScale(0.1);
        const QString base = main->model()->DiretorioBase;
        const QString oldName = QStringLiteral("Motobomba 01");
        const QString newName = QStringLiteral("Bomba de Sucção nº 2");
        const QString machine = base + oldName;
        const QString renamed = base + newName;

        // A summary folder of its own with three alarm-state files of the machine.
        const QString summary = app.dir.filePath("resumo") + QLatin1Char('/');
        main->model()->DiretorioBaseAlarmes = summary;
        QVERIFY(QDir().mkpath(summary + oldName));
        for (const char *name : {"Mancais do motor", "Rolamentos da bomba", "Motor LA"})
            QVERIFY(JsonFile::save(summary + oldName + "/" + name + ".json",
                                   Json{{"Nome_do_Monitor", ""}, {"Nome_da_Configura\u00e7\u00e3o", oldName.toStdString()},
                                        {"Canais", Json::array()}}));

        // The route open in the route window, a schedule with a row of the machine, a card.
        const QString route = base + "Rota demo.ROTA8";
        QVERIFY(frmRotas->AbreRota(route));
        ScheduleDocument doc;
        ScheduleRow row;
        row.ativo = true;
        row.arquivo = StoredPath::relativeTo(base, config);
        row.hora = "00:00:10";
        doc.rows.push_back(row);
        const QString schedule = base + "Agenda.zunosch";
        QVERIFY(ScheduleFile::save(schedule, doc, nullptr));
        frmAgendador->setNomedaTabela(schedule);
        QVERIFY(frmAgendador->Abre_Agenda());
        const QString card = app.dir.filePath("cartao");
        writeCard(card, oldName, "46000.5");
        FrmImpExpRota->DirectoryEditColetor->setText(card);

        // The rename in the tree.
        DataTreePanel *panel = main->folders().dataTree();
        QVERIFY(panel->selectFolder(machine));
        QVERIFY(panel->treeModel()->setData(panel->treeModel()->index(machine), newName));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(renamed).isDir() && main->folders().ThreadRenomeia
                                     && main->folders().ThreadRenomeia->isFinished() && !main->folders().folderWalksRunning(),
                                 20000);
        QVERIFY2(g_prompter->calls.isEmpty(), qPrintable(g_prompter->calls.value(0).text));

        // Every file names the new folder.
        const Json points = readJson(route);
        QCOMPARE(JsonFile::str(points[0], "Arquivo"), newName + "\\Mancais do motor");
        QCOMPARE(JsonFile::str(points[1], "Arquivo"), newName + "\\Rolamentos da bomba");
        QCOMPARE(JsonFile::toQString(readJson(schedule)["Config"]["Nome"][0]), newName + "\\Mancais do motor.CFG9");
        QVERIFY(!QFileInfo::exists(summary + oldName));
        for (const char *name : {"Mancais do motor", "Rolamentos da bomba", "Motor LA"})
            QCOMPARE(JsonFile::str(readJson(summary + newName + "/" + name + ".json"), "Nome_da_Configura\u00e7\u00e3o"),
                     newName);
        IniFile cardPoint;
        QVERIFY(cardPoint.load(card + "/Rota demo/Rota demo_0.QDRT1"));
        QCOMPARE(cardPoint.value("Dir", "0"), newName);
        QCOMPARE(frmAgendador->model().rows()[0].arquivo, newName + "\\Mancais do motor.CFG9");

        // The route's point opens from the route window without a word.
        const QModelIndex point = RouteTree::MyFindNode(frmRotas->runner().model(), newName + "\\Rolamentos da bomba");
        QVERIFY(point.isValid());
        frmRotas->setFocusedNode(point);
        QVERIFY(frmRotas->TreeViewRotaDblClick());
        QCOMPARE(main->model()->NomeConfig, renamed + "/Rolamentos da bomba.CFG9");

        // The schedule's row is read and saved at the new place.
        const qsizetype shipped = filesBelow(renamed, "*.ZUNO8").size();
        auto *play = frmAgendador->findChild<QPushButton *>("BtnPlay");
        QTest::mouseClick(play, Qt::LeftButton);
        QVERIFY(frmAgendador->runner().running());
        frmAgendador->runner().engine().readNow(0);
        QTRY_VERIFY_WITH_TIMEOUT(filesBelow(renamed, "*.ZUNO8").size() > shipped
                                     && frmAgendador->runner().engine().queue().empty()
                                     && !frmAgendador->runner().stepInProgress(),
                                 60000);
        QTest::mouseClick(play, Qt::LeftButton);
        for (const QStringList &r : frmAgendador->runner().statusRows())
            QVERIFY2(r.value(3) != "Não Lido", qPrintable(r.join(" | ")));

        // The card's reading goes into the renamed folder.
        FrmImpExpRota->FileNameEditImportDadosValdrena->setText(card + "/Rota demo/Rota demo.RotaQD1");
        QSignalSpy done(FrmImpExpRota, &TFrmImpExpRota::finished);
        FrmImpExpRota->BtnImportaDadosRotaValdrenaClick();
        QVERIFY(done.wait(20000));
        QVERIFY2(FrmImpExpRota->lastNotes().isEmpty(), qPrintable(FrmImpExpRota->lastNotes()));
        bool imported = false;
        for (const QString &h : filesBelow(renamed + "/Motor LA", "*.HST9")) {
            const Json history = readJson(h);
            for (const Json &r : history["Data"])
                imported = imported || JsonFile::toQString(r[0]).startsWith("46000");
        }
        QVERIFY(imported);

        // Nothing under the old name, in the base folder or in the summary folder.
        QVERIFY(!QFileInfo::exists(machine));
        QVERIFY(!QFileInfo::exists(summary + oldName));
        QVERIFY2(g_prompter->texts(Prompter::Kind::Warning).isEmpty(),
                 qPrintable(g_prompter->texts(Prompter::Kind::Warning).join('|')));

        // A card of a folder that no longer exists: its reading is named among the notes and
        // no folder is made for it.
        writeCard(card, oldName, "46001.5");
        QSignalSpy again(FrmImpExpRota, &TFrmImpExpRota::finished);
        FrmImpExpRota->BtnImportaDadosRotaValdrenaClick();
        QVERIFY(again.wait(20000));
        QVERIFY2(FrmImpExpRota->lastNotes().contains("1 leitura(s) não importada(s)"), qPrintable(FrmImpExpRota->lastNotes()));
        QVERIFY(!QFileInfo::exists(machine));
    }
};

int main(int argc, char **argv)
{
    return runInPrivateHome<TestRenameFollow>(argc, argv, &g_prompter);
}

#include "tst_renamefollow.moc"
