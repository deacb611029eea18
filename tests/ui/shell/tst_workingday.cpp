// A plant's working day through the real main window, from an empty base folder with the
// virtual machine as the link: two machine folders, a configuration built by the wizard in one
// of them, a route and a schedule (with mail to a local SMTP server) that name it, a first
// reading by "Ler Agora" and a collector card. The machine folder is then renamed in the data
// tree: the route's point opens, "Ler Agora" reads and saves, and the card's readings are filed,
// all at the new name, and nothing comes back under the old one. Last, the folder is deleted
// and the scheduler left running on its own: the due row is reported in the status list and by
// mail, and no box ever comes up while a reading runs without a person.

#include "ShellTestApp.h"

#include "channels/ui/TFrmWizard.h"
#include "common/core/StoredPath.h"
#include "files/ui/DataTreePanel.h"
#include "platform/core/ini/IniFile.h"
#include "platform/core/json/JsonFile.h"
#include "platform/ui/prompt/QtPrompter.h"
#include "routes/core/RouteFile.h"
#include "routes/core/RouteTree.h"
#include "routes/ui/TFrmImpExpRota.h"
#include "routes/ui/TfrmAgendador.h"
#include "routes/ui/TfrmRotas.h"
#include "shell/core/acquisition/AcquisitionControl.h"
#include "shell/ui/MainFolderTools.h"
#include "tests/peers/scheduler/SmtpPeer.h"
#include "tests/support/PrivateHomeMain.h"
#include "ui_TFrmWizard.h"

#include <QAction>
#include <QDialog>
#include <QDirIterator>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

namespace {

ScriptedPrompter *g_prompter = nullptr;

QStringList filesBelow(const QString &folder, const QString &pattern = QStringLiteral("*"))
{
    QStringList out;
    QDirIterator it(folder, {pattern}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next();
    return out;
}

void writeText(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// A collector card with one read point of configuration `config` in machine folder `machine`.
void writeCard(const QString &card, const QString &machine, const QString &config, const QString &point,
               const QByteArray &date)
{
    writeText(card + "/Rota dia/Rota dia.RotaQD1", "[Geral]\r\nNome=Rota dia\r\nNR_P=1\r\nPL=0\r\n");
    IniFile p;
    p.setValue("Dir", "0", machine);
    p.setValue("Dir", "1", config);
    p.setValue("Geral", "Nr_Dir", "2");
    p.setValue("Geral", "Coletor", "QD310");
    p.setValue("Geral", "Nome", point);
    p.setValue("Geral", "Temperatura", "0");
    p.setValue("Geral", "Lido", "1");
    p.setValue("Geral", "Nr_N", "1");
    p.setValue("N_0", "N", "2");
    p.setValue("N_0", "D_0", QString::fromLatin1(date + "\t2.5\t7.5"));
    QVERIFY(p.save(card + "/Rota dia/Rota dia_0.QDRT1"));
}

// Notes every message box or modal dialog that becomes visible, and closes it so that a run
// that fails still ends.
struct BoxWatch
{
    QStringList shown;
    QTimer timer;
    BoxWatch()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            QWidget *box = QApplication::activeModalWidget();
            for (QWidget *w : QApplication::topLevelWidgets())
                if (!box && w->isVisible()
                    && (qobject_cast<QMessageBox *>(w) || (qobject_cast<QDialog *>(w) && w->isModal())))
                    box = w;
            if (!box)
                return;
            const auto *m = qobject_cast<QMessageBox *>(box);
            shown << (m ? m->text() : box->objectName() + QLatin1Char(' ') + box->windowTitle());
            box->close();
        });
        timer.start(50);
    }
};

bool historyHolds(const QString &folder, const QString &datePrefix)
{
    for (const QString &h : filesBelow(folder, "*.HST9")) {
        const Json history = JsonFile::read(h).value;
        for (const Json &r : history["Data"])
            if (JsonFile::toQString(r[0]).startsWith(datePrefix))
                return true;
    }
    return false;
}

} // namespace

class TestWorkingDay : public QObject
{
    Q_OBJECT

private slots:
    void aDayFromAnEmptyBaseFolder()
    {
        QTemporaryDir data;
        const QString base = data.filePath("base/");
        const QString summary = data.filePath("resumo/");
        QVERIFY(QDir().mkpath(base) && QDir().mkpath(summary));
        ShellTestApp app("[Opções]\r\nDiretorioBase=" + base.toUtf8() + "\r\nDiretorioBaseAlarmes=" + summary.toUtf8()
                         + "\r\n");
        TFormMain *main = app.run();
        QVERIFY(main);
        QCOMPARE(main->model()->DiretorioBase, base);
        QVERIFY(main->selectLink(LinkKind::Virtual));
        main->linkController().setTimeScale(0.1);
        main->acquisition().setTimeScale(0.1);
        SmtpPeer server("estacao@planta.local", "s3nha");
        QVERIFY(server.port() > 0);

        // Two machine folders; the wizard builds and saves a configuration of one point in one.
        const QString oldName = QString::fromUtf8("Bomba de Sucção nº 2");
        const QString newName = QString::fromUtf8("Bomba de Recalque nº 3");
        const QString machine = base + oldName, renamed = base + newName;
        QVERIFY(QDir().mkpath(machine) && QDir().mkpath(base + "Ventilador 1"));
        main->setPastaSelecionada(machine + "/");
        main->findChild<QAction *>("MenuWizard")->trigger();
        Wizard::Plan plan{};
        plan[0].Nome = QStringLiteral("Motor LA");
        plan[0].Val[0] = {"Velocidade", "1kHz", "2k", "1"};
        FrmWizard->setPlan(plan);
        FrmWizard->form()->EditNomeConfigWizard->setText("Mancais");
        g_prompter->push(machine + "/Mancais.CFG9");
        QVERIFY(FrmWizard->BtnOKWizardClick());
        QVERIFY(QFile::exists(machine + "/Mancais.CFG9"));
        const QString stored = oldName + "\\Mancais";

        // A route with that point, open in the route window.
        const QString route = base + "Rota dia.ROTA8";
        QVERIFY(RouteFile::save(route, Json::array({Json{{"Arquivo", stored.toStdString()}, {"Lido", false},
                                                         {"Alarme", 0}, {"Index", 1}, {"Valor", ""}}})));
        g_prompter->push(route);
        main->findChild<QAction *>("actAbrirRota")->trigger();
        QVERIFY(frmRotas && frmRotas->isVisible());

        // A schedule of the configuration with mail to the local server, opened and started.
        ScheduleDocument doc;
        ScheduleRow row;
        row.ativo = true;
        row.arquivo = stored + ".CFG9";
        row.hora = "01:00:00";
        doc.rows.push_back(row);
        doc.email.enviar = true;
        doc.email.host = "127.0.0.1";
        doc.email.porta = QString::number(server.port());
        doc.email.usuario = "estacao@planta.local";
        doc.email.destino = "chefe@planta.local";
        doc.email.autentica = false;
        doc.email.seguranca = SmtpMail::Security::None;   // the local server speaks no TLS
        doc.email.temSeguranca = true;
        const QString schedule = base + "Agenda.zunosch";
        QVERIFY(ScheduleFile::save(schedule, doc, nullptr));
        QVERIFY(frmAgendador);
        g_prompter->push(schedule);
        frmAgendador->findChild<QToolButton *>("tlbtnAbrir")->click();
        QCOMPARE(frmAgendador->NomedaTabela(), schedule);
        QVERIFY(frmAgendador->model().document().email.enviar);
        auto *play = frmAgendador->findChild<QPushButton *>("BtnPlay");
        auto *lerAgora = frmAgendador->findChild<QToolButton *>("tlbtnLerAgora");
        auto *grid = frmAgendador->findChild<QTableView *>("GridAgenda");
        QTest::mouseClick(play, Qt::LeftButton);
        QVERIFY(frmAgendador->runner().running());
        for (const ScriptedPrompter::Call &c : g_prompter->calls)   // the wizard and "Abrir" asked for files only
            QVERIFY2(c.kind == Prompter::Kind::SaveFile || c.kind == Prompter::Kind::OpenFile, qPrintable(c.text));

        // From here on every question is a real box: none may come up.
        QtPrompter boxes;
        Prompter::setInstance(&boxes);
        const auto restore = qScopeGuard([] { Prompter::setInstance(g_prompter); });
        BoxWatch watch;
        const auto readNow = [&](const QString &folder) {
            const qsizetype before = filesBelow(folder, "*.ZUNO8").size();
            const std::size_t rows = frmAgendador->runner().statusRows().size();
            grid->setCurrentIndex(frmAgendador->model().index(0, ScheduleModel::ColArquivo));
            QVERIFY(lerAgora->isEnabled());
            QSignalSpy stepped(&frmAgendador->runner(), &SchedulerRunner::stepFinished);
            lerAgora->click();
            QTRY_VERIFY_WITH_TIMEOUT(!stepped.isEmpty() && frmAgendador->runner().engine().queue().empty()
                                         && !frmAgendador->runner().stepInProgress(),
                                     30000);
            const auto &all = frmAgendador->runner().statusRows();
            QStringList said = watch.shown;
            for (std::size_t i = rows; i < all.size(); ++i)
                said << all[i].join(" | ");
            QVERIFY2(filesBelow(folder, "*.ZUNO8").size() > before, qPrintable(said.join('\n')));
            for (std::size_t i = rows; i < all.size(); ++i)
                QVERIFY2(all[i].value(3) != QString::fromUtf8("Não Lido"), qPrintable(all[i].join(" | ")));
        };
        // The user looks at another machine in the data tree while the row is read.
        QVERIFY(main->folders().dataTree()->selectFolder(base + "Ventilador 1"));
        readNow(machine);
        QVERIFY(filesBelow(base + "Ventilador 1").isEmpty() && !QFileInfo::exists(base + "Motor LA"));
        QVERIFY(!filesBelow(summary + oldName).isEmpty());   // the alarm-state file of the configuration

        const QString card = data.filePath("cartao");
        writeCard(card, oldName, "Mancais", "Motor LA", "46000.5");
        FrmImpExpRota->DirectoryEditColetor->setText(card);

        // The rename in the data tree.
        DataTreePanel *panel = main->folders().dataTree();
        QVERIFY(panel->selectFolder(machine));
        QVERIFY(panel->treeModel()->setData(panel->treeModel()->index(machine), newName));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(renamed).isDir() && main->folders().ThreadRenomeia && main->folders().ThreadRenomeia->isFinished()
                                     && !main->folders().folderWalksRunning(),
                                 20000);
        QCOMPARE(JsonFile::str(JsonFile::read(route).value[0], "Arquivo"), newName + "\\Mancais");
        QCOMPARE(JsonFile::toQString(JsonFile::read(schedule).value["Config"]["Nome"][0]), newName + "\\Mancais.CFG9");
        QCOMPARE(frmAgendador->model().rows()[0].arquivo, newName + "\\Mancais.CFG9");
        QVERIFY(!filesBelow(summary + newName).isEmpty());
        IniFile cardPoint;
        QVERIFY(cardPoint.load(card + "/Rota dia/Rota dia_0.QDRT1"));
        QCOMPARE(cardPoint.value("Dir", "0"), newName);

        // The route's point opens at the new place.
        const QModelIndex point = RouteTree::MyFindNode(frmRotas->runner().model(), newName + "\\Mancais");
        QVERIFY(point.isValid());
        frmRotas->setFocusedNode(point);
        QVERIFY(frmRotas->TreeViewRotaDblClick());
        QCOMPARE(main->model()->NomeConfig, renamed + "/Mancais.CFG9");

        // "Ler Agora" reads and saves there.
        readNow(renamed);

        // The card's reading is filed under the new name.
        FrmImpExpRota->FileNameEditImportDadosValdrena->setText(card + "/Rota dia/Rota dia.RotaQD1");
        QSignalSpy imported(FrmImpExpRota, &TFrmImpExpRota::finished);
        FrmImpExpRota->BtnImportaDadosRotaValdrenaClick();
        QVERIFY(imported.wait(20000));
        QVERIFY2(FrmImpExpRota->lastNotes().isEmpty(), qPrintable(FrmImpExpRota->lastNotes()));
        QVERIFY(historyHolds(renamed + "/Motor LA", "46000"));
        QVERIFY(!QFileInfo::exists(machine));
        QVERIFY(!QFileInfo::exists(summary + oldName));
        QCOMPARE(server.count(), 0);   // nothing was left unread

        // The folder is deleted while the scheduler runs on its own; its row comes due.
        QVERIFY(QDir(renamed).removeRecursively());
        QTest::mouseClick(play, Qt::LeftButton);
        QVERIFY(!frmAgendador->runner().running());
        ScheduleDocument soon;
        QVERIFY(ScheduleFile::load(schedule, &soon, nullptr));
        soon.rows[0].hora = "00:00:02";
        QVERIFY(ScheduleFile::save(schedule, soon, nullptr));
        QVERIFY(frmAgendador->startFromFile(schedule));
        const std::size_t before = frmAgendador->runner().statusRows().size();
        QTRY_VERIFY_WITH_TIMEOUT(frmAgendador->runner().statusRows().size() > before, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(server.count() >= 1, 10000);
        QTest::mouseClick(play, Qt::LeftButton);
        const QStringList unread = frmAgendador->runner().statusRows()[before];
        QCOMPARE(unread.value(1), newName + "\\Mancais.CFG9");
        QCOMPARE(unread.value(3), QString::fromUtf8("Não Lido"));
        const auto *status = frmAgendador->findChild<QTableWidget *>("StringGridStatus");
        QVERIFY(status->item(int(before), 3) && status->item(int(before), 3)->text() == unread.value(3));
        const QByteArray body = QByteArray(server.message(1).data).replace("=\r\n", "");
        QVERIFY2(body.contains("N=C3=A3o Lido") || body.contains(QString::fromUtf8("Não Lido").toUtf8()), body.constData());
        QVERIFY(!QFileInfo::exists(renamed) && !QFileInfo::exists(machine));
        watch.timer.stop();
        QVERIFY2(watch.shown.isEmpty(), qPrintable(watch.shown.join(" | ")));
    }
};

int main(int argc, char **argv)
{
    return runInPrivateHome<TestWorkingDay>(argc, argv, &g_prompter);
}

#include "tst_workingday.moc"
