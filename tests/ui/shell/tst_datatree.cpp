// The main window's data tree, found by component names: menu enabling, what selecting a
// folder loads, the in-place rename with its fix-up, the folder copy, delete, and the machine
// register window with its history served to the frames and its save on close.
#include "ShellTestApp.h"

#include "common/core/DayTime.h"
#include "common/iface/MachineHistory.h"
#include "common/iface/SettingsStore.h"
#include "files/ui/DataTreePanel.h"
#include "platform/core/json/JsonFile.h"
#include "platform/core/prompt/Prompter.h"
#include "routes/ui/TFrmCadMaquina.h"
#include "shell/ui/MainFolderTools.h"
#include "shell/core/save/SaveAll.h"
#include "tests/support/SmallDisk.h"

#include <QAction>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTableWidget>
#include <QThread>
#include <QToolButton>
#include <QTreeView>
#include <QPlainTextEdit>
#include <QtTest>

using B = Prompter::Button;

namespace {

// Creates missing parent folders first. A failed open is recorded as a test failure, but QVERIFY
// returns from this helper alone, so the calling test goes on.
void writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// The configuration reference held in a JSON file, such as "Plant\Pump 1\Pump 1.CFG9". The rename
// tests compare it before and after a fix-up; an empty result stands for no reference.
QString ref(const QString &path)
{
    return JsonFile::str(JsonFile::read(path).value, "NomeConfig");
}

} // namespace

// Each test gets a fresh folder tree from init() and starts its own application with start(). The
// register window FrmCadMaquina, MachineHistory and SettingsStore are reached through globals, so
// a test that changes a setting there has to think of the tests after it.
class TestDataTree : public QObject
{
    Q_OBJECT
    ScriptedPrompter prompter;
    QTemporaryDir data;
    // Both are held without a trailing slash. The full-disk test points them at another disk;
    // init() sets them back before the next test.
    QString base, pump;

    // Reads base when called, so base must be final by then: it reaches the application through
    // the settings text. The caller owns the result, and the application ends with the test's
    // scope.
    std::unique_ptr<ShellTestApp> start()
    {
        auto app = std::make_unique<ShellTestApp>("[Opções]\r\nDiretorioBase=" + base.toUtf8() + "\r\n");
        app->run();
        return app;
    }

private slots:
    void initTestCase() { Prompter::setInstance(&prompter); }
    void cleanupTestCase() { Prompter::setInstance(nullptr); }
    void init()
    {
        prompter.answers.clear();
        prompter.calls.clear();
        // Clears everything, including the backup, summary and home folders that single tests make
        // beside the base, then recreates the directory under the same path.
        QDir(data.path()).removeRecursively();
        QDir().mkpath(data.path());
        base = data.filePath("base");
        pump = base + "/Plant/Pump 1";
        // The comma expression creates the folder before save() is entered, and passes on the file
        // path as the argument.
        QVERIFY(JsonFile::save((QDir().mkpath(pump), pump + "/Pump 1.CFG9"),
                       Json{{"NomeConfig", "Plant\\Pump 1\\Pump 1.CFG9"}, {"Canais", Json::array({Json{{"Nome", "MTR"}}})}}));
        // References are relative to the base folder and use backslashes. Four of them in this
        // literal are two in the file, which JSON reads as one.
        writeFile(pump + "/MTR/Tab1/a.HST9", "{\"NomeConfig\": \"Plant\\\\Pump 1\\\\Pump 1.CFG9\", \"Data\": [[1]]}");
        // The same reference in INI form, so a fix-up has to handle both file formats.
        writeFile(pump + "/MTR/Tab1/s.ZUNO8", "[Geral]\r\nNomeConfig=Plant\\Pump 1\\Pump 1.CFG9\r\n");
        // A register under its old fixed name, with one row whose first cell is bold and a period
        // of 30; later tests look for exactly these values.
        writeFile(pump + "/Cadastro.CDT1",
                  "{\"Cadastro\": {\"Linhas\": [[\"Motor\", \"75 kW\"]], \"Bold\": [[true, false]]}, \"PeriodoColeta\": 30}");
        // A folder without any configuration, used wherever a test needs one that is not a
        // machine.
        QDir().mkpath(base + "/Plant/Empty");
    }

    void menusFollowTheSelection()
    {
        auto app = start();
        TFormMain *main = app->main;
        auto *panel = main->findChild<DataTreePanel *>("PanelDirBase");
        QVERIFY(panel);
        QVERIFY(panel->findChild<QTreeView *>("TreeDirDados"));
        QVERIFY(panel->findChild<QObject *>("ShellListConfigMain"));
        auto *drop = main->findChild<QToolButton *>("ControlDropDownDirBase");
        QVERIFY(drop);
        // These three act on the selected folder itself and must stay off for the base folder,
        // whereas creating a new folder inside it is allowed.
        const QStringList items = {"MenuApagarPasta", "MenuCopiaPasta", "MenuRenomearArquivos"};
        QCOMPARE(panel->selectedFolder(), base);
        for (const QString &n : items)
            QVERIFY2(!panel->findChild<QAction *>(n)->isEnabled(), qPrintable(n));
        QVERIFY(panel->findChild<QAction *>("MenuNovaPastaArquivos")->isEnabled());
        // Covers a plain folder and a machine folder. The loop ends on the machine, and the checks
        // after it rely on that selection.
        for (const QString &folder : {base + "/Plant", pump}) {
            QVERIFY(panel->selectFolder(folder));
            for (const QString &n : items)
                QVERIFY2(panel->findChild<QAction *>(n)->isEnabled(), qPrintable(n));
        }
        // The button shows the path relative to the base folder, with backslashes.
        QCOMPARE(drop->text(), QString("Plant\\Pump 1"));
        // The list holds the folder's configurations; choosing one enables the open button.
        auto *list = panel->findChild<QListWidget *>("ShellListConfigMain");
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), QString("Pump 1.CFG9"));
        auto *open = panel->findChild<QPushButton *>("BtnAbrirConfigDirBase");
        QVERIFY(!open->isEnabled());
        list->setCurrentRow(0);
        QVERIFY(open->isEnabled());
        QCOMPARE(main->pastaSelecionada(), pump);
        // "Apagar Pasta" on the base folder is refused with its message.
        panel->selectFolder(base);
        // Called directly, because the menu item is disabled while the base folder is selected;
        // the handler has to refuse by itself.
        main->folders().MenuApagarPastaClick();
        QCOMPARE(prompter.texts(Prompter::Kind::Warning), QStringList({"Não pode Remover Diretorio Princial"}));
        QVERIFY(QFileInfo::exists(base));
        // F2 on the base folder edits nothing (it is never renamed).
        drop->click();
        main->activateWindow();
        // The tree can take keyboard focus only in an active window, so the key presses wait for
        // it.
        QVERIFY(QTest::qWaitForWindowActive(main));
        panel->tree()->setFocus();
        QTest::keyClick(panel->tree(), Qt::Key_F2);
        QVERIFY(panel->tree()->findChildren<QLineEdit *>().isEmpty());
        // Below it F2 starts the edit of the name.
        panel->selectFolder(base + "/Plant/Empty");
        QTest::keyClick(panel->tree(), Qt::Key_F2);
        // The editor may appear after a pass of the event loop, hence the retrying form.
        QTRY_COMPARE(panel->tree()->findChildren<QLineEdit *>().size(), 1);
        // Escape drops the edit, so "Empty" keeps its name and no fix-up starts.
        QTest::keyClick(panel->tree()->findChild<QLineEdit *>(), Qt::Key_Escape);
        panel->selectFolder(base);
        // Closes the drop-down opened for the F2 checks, so the next click is an opening one.
        drop->click();
        // Opening the drop-down shows the tree.
        drop->click();
        QVERIFY(panel->isVisible());
    }

    void machineFolderLoadsItsRegister()
    {
        auto app = start();
        TFormMain *main = app->main;
        DataTreePanel *panel = main->folders().dataTree();
        // The register window exists from the start of the application, before any machine is
        // selected.
        QVERIFY(FrmCadMaquina);
        auto *grid = FrmCadMaquina->findChild<QTableWidget *>("GridCadastro");
        panel->selectFolder(pump);
        // The legacy register took the folder's name and was loaded; no inspection file was made.
        QVERIFY(QFileInfo::exists(pump + "/Pump 1.CDT1"));
        QVERIFY(!QFileInfo::exists(pump + "/Cadastro.CDT1"));
        QVERIFY(!QFileInfo::exists(pump + "/Pump 1.INSP1"));
        QCOMPARE(main->folders().NomeCadastro, pump + "/Pump 1.CDT1");
        QCOMPARE(FrmCadMaquina->findChild<QLabel *>("LabelNomeMaquina")->text(), QString("Pump 1"));
        // Row 0, column 1 is the "75 kW" written by init(), which shows that the content survived
        // the renaming of the file.
        QCOMPARE(grid->item(0, 1)->text(), QString("75 kW"));
        QVERIFY(grid->item(0, 0)->font().bold());
        QCOMPARE(FrmCadMaquina->findChild<QSpinBox *>("SpinDiasColeta")->value(), 30);
        QCOMPARE(FrmCadMaquina->windowTitle(), QString("Plant\\Pump 1"));
        // The history opens and closes along with the register: selecting the folder without
        // configurations below closes it again.
        QVERIFY(MachineHistory::instance().isOpen());

        // A folder without configurations clears it.
        panel->selectFolder(base + "/Plant/Empty");
        QVERIFY(main->folders().NomeCadastro.isEmpty());
        QVERIFY(FrmCadMaquina->nomeCadastro().isEmpty());
        // A cleared cell may have no item at all or an item with empty text; both count as empty.
        QVERIFY(!grid->item(0, 1) || grid->item(0, 1)->text().isEmpty());
        QVERIFY(!MachineHistory::instance().isOpen());
    }

    // Data typed into the register of a folder that has no configuration yet is kept: "Salvar"
    // is offered, the folder's first configuration gives it its register (table and diagnosis
    // then saved), and leaving for a folder that cannot take it asks first.
    void registerTypedBeforeTheFirstConfigurationIsKept()
    {
        auto app = start();
        TFormMain *main = app->main;
        DataTreePanel *panel = main->folders().dataTree();
        const QString empty = base + "/Plant/Empty";
        QVERIFY(panel->selectFolder(empty));
        auto *grid = FrmCadMaquina->findChild<QTableWidget *>("GridCadastro");
        auto *salvar = FrmCadMaquina->findChild<QToolButton *>("BtnSaveCadastro");
        // Placing an item from code counts as an edit, just like typing, and enables "Salvar"
        // although no register file is loaded.
        grid->setItem(0, 0, new QTableWidgetItem("Bomba centrífuga"));
        QVERIFY(salvar->isEnabled());
        FrmCadMaquina->findChild<QPlainTextEdit *>("MemoDiagnostico")->setPlainText("Desalinhamento");
        // No folder can take it yet: "Salvar" says why and keeps everything.
        salvar->click();
        // This is the one warning of the whole test; the count is compared again at the end to
        // prove that the later saves raised none.
        QCOMPARE(prompter.texts(Prompter::Kind::Warning).size(), 1);
        QCOMPARE(grid->item(0, 0)->text(), QString("Bomba centrífuga"));

        // Leaving for a machine folder with a register of its own asks; No keeps the data.
        prompter.push(B::No);
        QVERIFY(panel->selectFolder(pump));
        QCOMPARE(prompter.texts(Prompter::Kind::Question).size(), 1);
        // The selection did move to the pump folder, yet its own register was not loaded over the
        // typed data.
        QCOMPARE(grid->item(0, 0)->text(), QString("Bomba centrífuga"));

        // The wizard saves the folder's first configuration: the typed data is its register.
        QVERIFY(panel->selectFolder(empty));
        // Writing the file directly stands in for the wizard. The folder is selected already, so
        // it is selected once more to make the application look at its configurations again.
        QVERIFY(JsonFile::save(empty + "/Empty.CFG9", Json{{"NomeConfig", "Plant\\Empty\\Empty.CFG9"}, {"Canais", Json::array()}}));
        QVERIFY(panel->selectFolder(empty));
        // The register is named after its folder, "Empty", and not after the configuration.
        QCOMPARE(FrmCadMaquina->nomeCadastro(), empty + "/Empty.CDT1");
        QCOMPARE(grid->item(0, 0)->text(), QString("Bomba centrífuga"));
        QVERIFY(salvar->isEnabled());
        salvar->click();
        // Table and diagnosis have separate save buttons, and both write into the same register
        // file.
        FrmCadMaquina->findChild<QPushButton *>("BtnSalvaDiagnostico")->click();
        const Json saved = JsonFile::read(empty + "/Empty.CDT1").value;
        // The searched text stops before the accented letter, so the check does not depend on how
        // dump() writes it.
        QVERIFY2(QString::fromStdString(saved.dump()).contains("Bomba centr"), saved.dump().c_str());
        QVERIFY2(QString::fromStdString(saved.dump()).contains("Desalinhamento"), saved.dump().c_str());
        QCOMPARE(prompter.texts(Prompter::Kind::Warning).size(), 1);
    }

    void vanishedFolderGivesTheThreeLineMessage()
    {
        auto app = start();
        DataTreePanel *panel = app->main->folders().dataTree();
        panel->selectFolder(base + "/Plant/Empty");
        // Removed behind the application's back, while the tree still has it selected.
        QVERIFY(QDir(base + "/Plant/Empty").removeRecursively());
        app->main->folders().MenuNovaPastaArquivosClick();
        QCOMPARE(prompter.texts(Prompter::Kind::Warning),
                 QStringList({"Diretório não encontrado.\nVerifique se a pasta foi Apagada, Renomeada ou Movida.\n"
                              "Verifique o diretório base em Preferências"}));
        // After the message the panel gives up its root instead of showing a tree that may no
        // longer match the disk.
        QVERIFY(panel->root().isEmpty());
    }

    void renameInTheTreeRunsOneFixup()
    {
        auto app = start();
        TFormMain *main = app->main;
        DataTreePanel *panel = main->folders().dataTree();
        panel->selectFolder(pump);
        QFileSystemModel *model = panel->treeModel();
        // Setting an index's data on a QFileSystemModel renames the folder on disk, the same path
        // an in-place edit takes.
        QVERIFY(model->setData(model->index(pump), "Pump 2"));
        const QString pump2 = base + "/Plant/Pump 2";
        // ThreadRenomeia still points to the thread after it has finished, so the end is read from
        // isFinished() and not from a null pointer.
        QTRY_VERIFY(main->folders().ThreadRenomeia && main->folders().ThreadRenomeia->isFinished());
        QThread *first = main->folders().ThreadRenomeia;
        // A single child thread shows that one rename started one fix-up and not several.
        QCOMPARE(main->findChildren<QThread *>().count(), 1);
        // Only the folder part changes: "Plant\Pump 1\Pump 1.CFG9" becomes "Plant\Pump 2\Pump
        // 1.CFG9", because the configuration file keeps its name.
        QCOMPARE(ref(pump2 + "/MTR/Tab1/a.HST9"), QString("Plant\\Pump 2\\Pump 1.CFG9"));
        QCOMPARE(ref(pump2 + "/Pump 1.CFG9"), QString("Plant\\Pump 2\\Pump 1.CFG9"));
        // The register followed its folder and is the one loaded.
        QVERIFY(QFileInfo::exists(pump2 + "/Pump 2.CDT1"));
        QCOMPARE(panel->selectedFolder(), pump2);
        QCOMPARE(FrmCadMaquina->nomeCadastro(), pump2 + "/Pump 2.CDT1");
        QCOMPARE(main->pastaSelecionada(), pump2);
        QTRY_VERIFY(panel->footerCaption()->text().isEmpty());

        // Unsaved edits of the loaded register survive a rename and are saved at the new place.
        FrmCadMaquina->findChild<QSpinBox *>("SpinDiasColeta")->setValue(12);
        QVERIFY(model->setData(model->index(pump2), "Pump 2b"));
        QTRY_VERIFY(FrmCadMaquina->nomeCadastro() == base + "/Plant/Pump 2b/Pump 2b.CDT1");
        QVERIFY(FrmCadMaquina->changed());
        QVERIFY(FrmCadMaquina->BtnSaveCadastroClick());
        QCOMPARE(JsonFile::read(base + "/Plant/Pump 2b/Pump 2b.CDT1").value["PeriodoColeta"].get<int>(), 12);
        // The next rename waits for both the thread and the folder's busy state, since the thread
        // can finish before the window has handled its end.
        QTRY_VERIFY(main->folders().ThreadRenomeia->isFinished() && !main->folders().folderBusy(base + "/Plant"));
        QThread *second = main->folders().ThreadRenomeia;
        QVERIFY(model->setData(model->index(base + "/Plant/Pump 2b"), "Pump 2"));
        // A finished thread alone would not do, as the previous one is finished too; the changed
        // pointer tells that a new fix-up ran.
        QTRY_VERIFY(main->folders().ThreadRenomeia != second && main->folders().ThreadRenomeia->isFinished());
        first = main->folders().ThreadRenomeia;

        // A second rename: a new fix-up after the first.
        QVERIFY(model->setData(model->index(pump2), "Pump 3"));
        QTRY_VERIFY(main->folders().ThreadRenomeia != first && main->folders().ThreadRenomeia->isFinished());
        QCOMPARE(ref(base + "/Plant/Pump 3/MTR/Tab1/a.HST9"), QString("Plant\\Pump 3\\Pump 1.CFG9"));
        QVERIFY(prompter.texts(Prompter::Kind::Warning).isEmpty());
    }

    // A rename on a full disk: the fix-up cannot write, so one question lists every file that
    // still names the old folder and offers to run it again; space is freed while the question
    // is open, Yes runs the fix-up again, and every reference is right afterwards.
    void renameOnAFullDiskReportsTheFilesAndFixesThemOnRetry()
    {
        SmallDisk disk(data.filePath("disco"), 1024);
        // Where the small disk cannot be mounted, the test is skipped and not failed.
        if (!disk.mounted())
            QSKIP(disk.why().c_str());
        // From here the fixture is built again on the small disk; the one made by init() is not
        // used.
        base = disk.path("base");
        pump = base + "/Plant/Pump 1";
        const QByteArray old = "Plant\\Pump 1\\Pump 1.CFG9";
        QStringList files;
        QVERIFY(JsonFile::save((QDir().mkpath(pump), pump + "/Pump 1.CFG9"),
                       Json{{"NomeConfig", "Plant\\Pump 1\\Pump 1.CFG9"}, {"Canais", Json::array({Json{{"Nome", "MTR"}}})}}));
        // Collects each file whose reference will go stale: 1 configuration + 3 tabs x 2 files =
        // 7, the number expected in the question.
        files << "Pump 1.CFG9";
        for (int i = 0; i < 3; ++i) {
            writeFile(pump + QString("/MTR/Tab%1/h.HST9").arg(i),
                      "{\"NomeConfig\": \"Plant\\\\Pump 1\\\\Pump 1.CFG9\", \"Data\": [[1]]}");
            writeFile(pump + QString("/MTR/Tab%1/s.ZUNO8").arg(i), "[Geral]\r\nNomeConfig=" + old + "\r\n");
            files << QString("MTR\\Tab%1\\h.HST9").arg(i) << QString("MTR\\Tab%1\\s.ZUNO8").arg(i);
        }
        writeFile(pump + "/MTR/Tab0/ruim.HST9", "{\"NomeConfig\": ");   // cannot be parsed: counted only

        struct FreeingPrompter : ScriptedPrompter
        {
            std::function<void()> beforeAnswer;
            // Runs the hook before the scripted answer is returned, so the space is already free
            // when the application receives Yes and starts the second run.
            Button question(const QString &title, const QString &text, const QList<Button> &buttons,
                            Button defaultButton) override
            {
                if (beforeAnswer)
                    beforeAnswer();
                return ScriptedPrompter::question(title, text, buttons, defaultButton);
            }
        } asking;
        asking.beforeAnswer = [&disk] { disk.freeAll(); };
        asking.push(B::Yes);
        Prompter::setInstance(&asking);
        // Puts the shared prompter back even when a check returns early. Declared after asking,
        // the guard runs before asking is destroyed, so the instance never points to a dead
        // object.
        const auto restore = qScopeGuard([this] { Prompter::setInstance(&prompter); });
        auto app = start();
        TFormMain *main = app->main;
        DataTreePanel *panel = main->folders().dataTree();
        panel->selectFolder(pump);
        // Filled after the start and the selection, which may write files of their own; the
        // shortage is meant to hit the fix-up.
        disk.fill(0);
        QVERIFY(panel->treeModel()->setData(panel->treeModel()->index(pump), "Pump 2"));
        const QString pump2 = base + "/Plant/Pump 2";
        QTRY_COMPARE_WITH_TIMEOUT(asking.texts(Prompter::Kind::Question).size(), 1, 10000);
        // The question appears before the retry has run, so the references are read only after the
        // thread and all folder walks have ended.
        QTRY_VERIFY(main->folders().ThreadRenomeia && main->folders().ThreadRenomeia->isFinished() && !main->folders().folderWalksRunning());

        const QString question = asking.texts(Prompter::Kind::Question).first();
        QVERIFY2(question.contains("7 arquivo(s) ainda apontam"), qPrintable(question));
        QVERIFY2(question.contains("disco cheio"), qPrintable(question));
        // The broken file is counted apart from the 7, and its name must not appear in the list.
        QVERIFY2(question.contains("1 arquivo(s) não puderam ser lidos"), qPrintable(question));
        // The listed paths already carry "Pump 2": the folder itself was renamed, and just the
        // references inside the files lag behind.
        for (const QString &f : files)
            QVERIFY2(question.contains("Plant\\Pump 2\\" + f), qPrintable(f));
        QVERIFY(!question.contains("ruim.HST9"));
        // asked once: the second run found room and wrote everything
        QCOMPARE(asking.texts(Prompter::Kind::Question).size(), 1);
        const QString now = "Plant\\Pump 2\\Pump 1.CFG9";
        QCOMPARE(ref(pump2 + "/Pump 1.CFG9"), now);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(ref(pump2 + QString("/MTR/Tab%1/h.HST9").arg(i)), now);
            QFile sig(pump2 + QString("/MTR/Tab%1/s.ZUNO8").arg(i));
            QVERIFY(sig.open(QIODevice::ReadOnly));
            // A byte-for-byte comparison, so the section line and the CRLF endings must survive
            // the rewrite as well.
            QCOMPARE(sig.readAll(), "[Geral]\r\nNomeConfig=" + now.toUtf8() + "\r\n");
        }
        // Ends the application while its prompter is still installed and its base folder is still
        // mounted.
        app.reset();
    }

    void folderCopyDisablesItsItemWhileRunning()
    {
        auto app = start();
        TFormMain *main = app->main;
        DataTreePanel *panel = main->folders().dataTree();
        panel->selectFolder(pump);
        main->folders().MenuCopiaPastaClick();
        // Checked straight after the call, before the event loop runs and can deliver the end of
        // the copy.
        QVERIFY(!panel->MenuCopiaPasta->isEnabled());
        QCOMPARE(main->folders().DirConfigDestino, base + "/Plant/Pump 1 (Cópia)/");
        // Here the pointer itself is the signal: it returns to null when the copy is done, unlike
        // ThreadRenomeia.
        QTRY_VERIFY(main->folders().ThreadCopiaConfig == nullptr);
        QVERIFY(panel->MenuCopiaPasta->isEnabled());
        QVERIFY(main->folders().DirConfigOrigem.isEmpty());
        const QString copy = base + "/Plant/Pump 1 (Cópia)";
        QVERIFY(QFileInfo::exists(copy + "/Pump 1.CFG9"));
        // The copied history must not point back to the original machine's configuration.
        QCOMPARE(ref(copy + "/MTR/Tab1/a.HST9"), QString());
        // Signal files stay behind; the copy takes over the configuration but not the measured
        // signals.
        QVERIFY(!QFileInfo::exists(copy + "/MTR/Tab1/s.ZUNO8"));
    }

    void deleteGoesToTheBackupFolder()
    {
        auto app = start();
        TFormMain *main = app->main;
        const QString backup = data.filePath("backup");
        // The backup folder lies beside the base folder, so the moved data cannot show up in the
        // tree.
        SettingsStore::instance()->values().diretorioBackup = backup;
        main->folders().dataTree()->selectFolder(base + "/Plant/Empty");
        prompter.push(B::Yes);
        main->folders().MenuApagarPastaClick();
        QVERIFY(!QFileInfo::exists(base + "/Plant/Empty"));
        // The path relative to the base folder is kept inside the backup, "Plant/Empty" in this
        // case.
        QVERIFY(QFileInfo(backup + "/Plant/Empty").isDir());
        // With the selected folder gone, the selection moves up to its parent.
        QCOMPARE(main->folders().dataTree()->selectedFolder(), base + "/Plant");
        // The store is global, so the path is cleared again for whatever runs next.
        SettingsStore::instance()->values().diretorioBackup.clear();
    }

    void trendMarkAddsSortsAndSavesWithSummaryCopies()
    {
        auto app = start();
        TFormMain *main = app->main;
        const QString summary = data.filePath("resumo");
        QDir().mkpath(summary);
        main->model()->DiretorioBaseAlarmes = summary + "/";
        main->folders().dataTree()->selectFolder(pump);
        int heard = 0;
        // The callback holds a reference to the local counter, so it is unsubscribed before the
        // counter goes out of scope.
        const int id = MachineHistory::subscribe([&] { ++heard; });
        const auto day = [](int m, int d) { return DayTime::fromDateTime(QDateTime(QDate(2024, m, d), QTime(8, 0))); };
        QString error;
        // March goes in before January on purpose: the grid and entries() must both give them back
        // in date order.
        QVERIFY(MachineHistory::instance().addEntry({day(3, 10), "Março", ""}, &error));
        QVERIFY(MachineHistory::instance().addEntry({day(1, 2), "Janeiro", ""}, &error));
        MachineHistory::unsubscribe(id);
        QVERIFY(heard >= 2);
        auto *h = FrmCadMaquina->findChild<QTableWidget *>("GridHistorico");
        QCOMPARE(h->item(0, 1)->text(), QString("Janeiro"));
        QCOMPARE(h->item(1, 1)->text(), QString("Março"));
        // The entries are in the file without any click on "Salvar": addEntry() writes the
        // register itself.
        const Json doc = JsonFile::read(pump + "/Pump 1.CDT1").value;
        QCOMPARE(doc["Historico"]["Titulo"].size(), size_t(2));
        // Writing the history must leave the register's other fields as they were, here the 30
        // from init().
        QCOMPARE(doc["PeriodoColeta"].get<int>(), 30);
        // The copy below the summary folder repeats the machine's path relative to the base
        // folder.
        QVERIFY(QFileInfo::exists(summary + "/Plant/Pump 1/Pump 1.CDT1"));
        QCOMPARE(MachineHistory::instance().entries().front().title, QString("Janeiro"));
    }

    void closingWithAChangedRegisterAsksAndSaves()
    {
        auto app = start();
        TFormMain *main = app->main;
        main->folders().dataTree()->selectFolder(pump);
        // Closing the register window only hides it and releases its button.
        auto *button = main->findChild<QAction *>("BtnCadastro");
        // The action is checkable and mirrors the window: checked while it is shown, released once
        // it is closed.
        button->trigger();
        QTRY_VERIFY(FrmCadMaquina->isVisible());
        QVERIFY(button->isChecked());
        FrmCadMaquina->close();
        QTRY_VERIFY(!button->isChecked());
        QVERIFY(FrmCadMaquina);
        auto *spin = FrmCadMaquina->findChild<QSpinBox *>("SpinDiasColeta");
        spin->setValue(45);
        QVERIFY(FrmCadMaquina->findChild<QToolButton *>("BtnSaveCadastro")->isEnabled());
        // The change shows in two places, the window's save button and the flag in the main model.
        QVERIFY(main->model()->CadastroAlterado);
        prompter.push(B::Yes);   // close ZUNO?
        prompter.push(B::Yes);   // save the register
        main->close();
        // The file is polled for the new value, so the check does not depend on the save ending
        // within close().
        QTRY_COMPARE(JsonFile::read(pump + "/Pump 1.CDT1").value["PeriodoColeta"].get<int>(), 45);
        QVERIFY(!main->model()->CadastroAlterado);
    }

    void savesWaitWhileAFixupWritesTheFolder()
    {
        auto app = start();
        TFormMain *main = app->main;
        main->folders().dataTree()->selectFolder(pump);
        // Starts the walk without a rename, which is enough to make the folder busy.
        main->folders().startFixup(pump);
        // The end of the walk reaches the window through its event loop: until then the
        // folder is busy, whatever the worker's pace.
        QVERIFY(main->folders().folderBusy(pump + "/MTR/Tab1"));
        QVERIFY(!main->folders().folderBusy(base + "/Plant/Empty"));
        QCOMPARE(main->actSalvarTodosExecute().status, SaveResult::Status::Busy);
        QCOMPARE(prompter.texts(Prompter::Kind::Warning).size(), 1);
        // A reading without a person is refused too, with a notice instead of a box.
        QCOMPARE(main->actMedirSalvarExecute(SignalFile::SavePolicy::Unattended).status, SaveResult::Status::Busy);
        QCOMPARE(prompter.texts(Prompter::Kind::Warning).size(), 1);
        QTRY_VERIFY(!main->folders().folderBusy(pump));
    }

    void configurationMenuRenamesAndCopies()
    {
        auto app = start();
        TFormMain *main = app->main;
        main->folders().dataTree()->selectFolder(pump);
        // Rename to "Pump A" with the channel renamed: folder and references follow.
        prompter.push(pump + "/Pump 1.CFG9");
        prompter.push(QString("Pump A"));
        prompter.push(QString("MOTOR"));
        main->folders().MenuRenomeiaConfigClick();
        QVERIFY(QFileInfo::exists(pump + "/Pump A.CFG9"));
        // The channel's folder is renamed from MTR to MOTOR, and its contents move along.
        QVERIFY(QFileInfo::exists(pump + "/MOTOR/Tab1/a.HST9"));
        QTRY_VERIFY(main->folders().ThreadRenomeia && main->folders().ThreadRenomeia->isFinished() && !main->folders().folderBusy(pump));
        // The machine folder keeps its name "Pump 1"; the file part of the reference alone becomes
        // "Pump A.CFG9".
        QCOMPARE(ref(pump + "/MOTOR/Tab1/a.HST9"), QString("Plant\\Pump 1\\Pump A.CFG9"));

        // A copy whose name prompt is cancelled writes nothing; one keeping every channel
        // name neither.
        prompter.push(pump + "/Pump A.CFG9");
        // An empty optional plays the cancelled prompt.
        prompter.push(std::nullopt);
        main->folders().MenuCopiaConfigClick();
        prompter.push(pump + "/Pump A.CFG9");
        prompter.push(QString("Pump B"));
        // Repeats the channel's present name, so the copy would differ from the source in its file
        // name alone and is not made.
        prompter.push(QString("MOTOR"));
        main->folders().MenuCopiaConfigClick();
        QCOMPARE(QDir(pump).entryList({"*.CFG9"}), QStringList({"Pump A.CFG9"}));
        QVERIFY(prompter.texts(Prompter::Kind::Warning).isEmpty());
    }

    void openingFromTheListClosesTheDropDownQuietly()
    {
        auto app = start();
        TFormMain *main = app->main;
        QString error;
        // Returns the path of the opened configuration, or an empty string with the reason in
        // error.
        const QString config = main->openDemo(QStringLiteral(ZUNO_SOURCE_DIR "/resources/demo/base"), data.filePath("home"), &error);
        QVERIFY2(!config.isEmpty(), qPrintable(error));
        // The open selected the configuration's folder in the tree, and its register.
        const QString machine = QFileInfo(config).absolutePath();
        QCOMPARE(main->folders().dataTree()->selectedFolder(), machine);
        QCOMPARE(FrmCadMaquina->nomeCadastro(), machine + "/Motobomba 01.CDT1");
        main->folders().showDataTree();
        auto *list = main->folders().dataTree()->findChild<QListWidget *>("ShellListConfigMain");
        QVERIFY(list->count() >= 2);
        list->setCurrentRow(1);
        // Forgets what the opening of the demo may have asked, so the check for no warnings covers
        // the click alone.
        prompter.calls.clear();
        main->folders().dataTree()->findChild<QPushButton *>("BtnAbrirConfigDirBase")->click();
        QVERIFY(!main->folders().ControlDropDownDirBase->isChecked());
        QVERIFY(prompter.texts(Prompter::Kind::Warning).isEmpty());
        // Each list entry shows a file name and keeps under UserRole the path that the model takes
        // over as NomeConfig.
        QCOMPARE(main->model()->NomeConfig, list->item(1)->data(Qt::UserRole).toString());
    }

    void registerGridFontFollowsThePreferences()
    {
        auto app = start();
        SettingsStore::instance()->values().gridFontSizes = 17;
        // Changing the value does not reach the windows by itself; the notification makes them
        // read it again.
        SettingsStore::instance()->notifyChanged();
        QTRY_COMPARE(FrmCadMaquina->findChild<QTableWidget *>("GridCadastro")->font().pointSize(), 17);
    }

    void historyDeletesMarkTheRegisterChanged()
    {
        auto app = start();
        app->main->folders().dataTree()->selectFolder(pump);
        QString error;
        QVERIFY(MachineHistory::instance().addEntry({45000.5, "x", ""}, &error));
        // Adding an entry saves at once and leaves nothing pending, whereas the delete below
        // changes the window's data without writing the file.
        QVERIFY(!FrmCadMaquina->changed());
        prompter.push(B::Yes);
        FrmCadMaquina->findChild<QToolButton *>("btnDeleteHistorico")->click();
        QVERIFY(FrmCadMaquina->changed());
        QVERIFY(app->main->model()->CadastroAlterado);
        // Selecting another machine asks to save first.
        QVERIFY(JsonFile::save(base + "/Plant/Empty/Empty.CFG9", Json{{"NomeConfig", ""}}));
        prompter.push(B::Yes);
        app->main->folders().dataTree()->selectFolder(base + "/Plant/Empty");
        // Yes writes the old machine's register, now without the entry, before the new one takes
        // its place in the window.
        QVERIFY(JsonFile::read(pump + "/Pump 1.CDT1").value["Historico"]["Data"].empty());
        QCOMPARE(FrmCadMaquina->nomeCadastro(), base + "/Plant/Empty/Empty.CDT1");
    }
};

QTEST_MAIN(TestDataTree)
#include "tst_datatree.moc"
