// The global-alarm panel offscreen, by component names: its controls and defaults, the level
// message, check boxes on a real file list and a run over the ticked files, a run over a
// folder with the open configuration reopened, and releasing the button during a run.

#include "common/core/NumberFormat.h"
#include "common/iface/RouteHost.h"
#include "files/ui/GlobalAlarmPanel.h"
#include "platform/core/json/JsonFile.h"
#include "platform/core/prompt/Prompter.h"
#include "shell/core/MainModel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Drives GlobalAlarmPanel by its named controls over real CFG9 files, with a new folder and a new
// panel for each test, then reads the files back to see which levels changed. A run starts with a
// click on ButtonDefAlaGlobal, asks through the scripted prompter and goes on in the event loop
// until runFinished, so answers are pushed before the click and results read after the signal.
// RecordingHost keeps the paths the panel asks to have opened again, and the shared MainModel
// holds the open configuration's name, its changed flag and the busy state.
class RecordingHost : public RouteHost
{
public:
    bool abreConfig(const QString &path) override
    {
        opened << path;
        return true;
    }
    QStringList opened;
};

// Only the standard and the first band's level 1 vary. Levels are texts with a decimal comma, and
// "0" is a level the run may fill even while previous values are kept.
Json tab(int norma, const char *level1)
{
    return Json{{"Norma", norma},
                {"Filtro", "2"},
                {"FreqMax", 4},
                {"NroPontos", 2},
                {"Bandas", Json{{"Ativo", Json::array({false, false, false})},
                                {"Nivel1", Json::array({level1, "0", "0"})},
                                {"Nivel2", Json::array({"0", "0", "0"})}}}};
}

// Tabs 0 and 2 have Norma 2, which the "Vel." choice reaches, and tab 1 has Norma 1, reached by
// "Acel.". Tab 2 already has the level 4,5, to show that previous values stay. FreqFiltroIntegral
// at the root is the tests' mark of an untouched file: it is gone once a run has rewritten the
// file.
Json config()
{
    return Json{{"FreqFiltroIntegral", "2"},
                {"Canais", Json::array({Json{{"Nome", "MTR"}, {"Abas", Json::array({tab(2, "0"), tab(1, "0"), tab(2, "4,5")})}}})}};
}

// Raw bytes rather than parsed JSON, so a comparison also notices a file rewritten with the same
// values.
QByteArray bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestGlobalAlarms : public QObject
{
    Q_OBJECT
    ScriptedPrompter prompter;
    MainModel state;
    RecordingHost host;
    QTemporaryDir dir;
    int round = 0;
    QString folder;
    std::unique_ptr<GlobalAlarmPanel> panel;

    // A wrong name ends the program with that name in the message, so callers use the pointer
    // without a check.
    template <class T>
    T *get(const char *name)
    {
        T *c = panel->findChild<T *>(QLatin1String(name));
        if (!c)
            qFatal("no control %s", name);
        return c;
    }
    // Gives an empty string when no button of the group is checked.
    QString checkedIn(const char *group)
    {
        for (QRadioButton *b : get<QGroupBox>(group)->findChildren<QRadioButton *>())
            if (b->isChecked())
                return b->text();
        return QString();
    }
    // Uses click, not setChecked, so the panel gets the same signals as from a user. A text that
    // matches no button leaves the group as it was.
    void chooseIn(const char *group, const QString &text)
    {
        for (QRadioButton *b : get<QGroupBox>(group)->findChildren<QRadioButton *>())
            if (b->text() == text)
                b->click();
    }
    // Writing to an existing path replaces the file, which a test uses to bring a changed
    // configuration back to its first state.
    QString write(const QString &rel, const Json &doc = config())
    {
        const QString path = folder + QLatin1Char('/') + rel;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        f.write(QByteArray::fromStdString(JsonFile::dump(doc)));
        return path;
    }
    Json read(const QString &path) { return JsonFile::read(path).value; }
    // setText sends no key events, so the levels are passed with the comma already in them.
    void setLevels(const QString &n1, const QString &n2)
    {
        get<QLineEdit>("DefAlaGlobalBandaNivel1")->setText(n1);
        get<QLineEdit>("DefAlaGlobalBandaNivel2")->setText(n2);
    }
    // The spy is in place before the click, so even a very short run is noticed. The answer to the
    // question has to be pushed before this call; false means that no end was seen within 30
    // seconds.
    bool runAndWait()
    {
        QSignalSpy done(panel.get(), &GlobalAlarmPanel::runFinished);
        get<QPushButton>("ButtonDefAlaGlobal")->click();
        return done.wait(30000);
    }

private slots:
    void initTestCase()
    {
        Prompter::setInstance(&prompter);
        MainStateView::setInstance(&state);
        RouteHost::setInstance(&host);
        // The levels are compared as texts such as "2,8", so the separator is fixed here and not
        // taken from the machine.
        NumberFormat::setDecimalSeparator(u',');
    }
    void cleanupTestCase()
    {
        Prompter::setInstance(nullptr);
        MainStateView::setInstance(nullptr);
        RouteHost::setInstance(nullptr);
    }
    void init()
    {
        prompter.answers.clear();
        prompter.calls.clear();
        host.opened.clear();
        // An empty name means that no configuration is open; a name left by the test before would
        // draw the reopening into this one.
        state.setNomeConfig(QString());
        state.setMudouConfig(false);
        folder = dir.filePath(QString::number(++round));
        QDir().mkpath(folder);
        panel = std::make_unique<GlobalAlarmPanel>();
        panel->setFolder(folder);
    }
    void cleanup() { panel.reset(); }

    void controlsAndDefaults()
    {
        QCOMPARE(panel->objectName(), QStringLiteral("PanelAlaGlobal"));
        auto *ok = get<QPushButton>("ButtonDefAlaGlobal");
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QVERIFY(ok->isCheckable());
        QCOMPARE(ok->palette().color(QPalette::ButtonText), QColor(0, 128, 0));
        QCOMPARE(get<QGroupBox>("RadioGroupNorma")->title(), QStringLiteral("Norma"));
        QCOMPARE(checkedIn("RadioGroupNorma"), QStringLiteral("Vel."));
        QCOMPARE(get<QGroupBox>("RadioGroupModoAlarme")->title(), QStringLiteral("Alarme"));
        QCOMPARE(checkedIn("RadioGroupModoAlarme"), QStringLiteral("RMS"));
        QStringList items;
        // The groups are read one after the other and findChildren follows the order of the
        // children, so the list checks the order of the buttons as well as their texts.
        for (const char *g : {"RadioGroupNorma", "RadioGroupModoAlarme"})
            for (QRadioButton *b : get<QGroupBox>(g)->findChildren<QRadioButton *>())
                items << b->text();
        QCOMPARE(items, (QStringList{"Acel.", "Vel.", "Enve.", "RMS", "Pico Max.", "F. Crista"}));
        const struct
        {
            const char *name;
            const char *caption;
            bool ticked;
        } boxes[] = {{"CheckBoxAtivaAlaGeral", "Ativa", true},
                     {"ChkBoxFiltro", "Ajustar Filtro", false},
                     {"ChkBoxNaoAlteraPrevio", "Não Alterar Valores Anteriores", true},
                     {"ChckBoxTodoDiretorio", "Todo Diretório", true}};
        for (const auto &b : boxes) {
            // The captions hold accents, as in "Não", and come from a UTF-8 source, so they are
            // decoded as UTF-8.
            QCOMPARE(get<QCheckBox>(b.name)->text(), QString::fromUtf8(b.caption));
            QCOMPARE(get<QCheckBox>(b.name)->isChecked(), b.ticked);
        }
        auto *filter = get<QLineEdit>("NumIOFiltro");
        QCOMPARE(filter->text(), QStringLiteral("5"));
        QVERIFY(!filter->isEnabled());
        // The first click ticks the box and frees the filter field, the second unticks it and
        // locks the field again.
        get<QCheckBox>("ChkBoxFiltro")->click();
        QVERIFY(filter->isEnabled());
        get<QCheckBox>("ChkBoxFiltro")->click();
        QVERIFY(!filter->isEnabled());
        QCOMPARE(get<QLabel>("PanelContaMudaAlarme")->text(), QStringLiteral("Arquivos Lidos= 0"));
        // A typed point becomes the user's separator.
        QTest::keyClicks(get<QLineEdit>("DefAlaGlobalBandaNivel1"), "2.8");
        QCOMPARE(get<QLineEdit>("DefAlaGlobalBandaNivel1")->text(), QStringLiteral("2,8"));
    }

    void levelTwoBelowLevelOneChangesNothing()
    {
        const QString cfg = write("Pump/Pump.CFG9");
        const QByteArray before = bytes(cfg);
        // Level 1 is 7,1 and level 2 is 2,8, the wrong way round. No answer is pushed, because the
        // check comes before the question.
        setLevels("7,1", "2,8");
        get<QPushButton>("ButtonDefAlaGlobal")->click();
        QCOMPARE(prompter.texts(Prompter::Kind::Warning), QStringList{"Ajuste os níveis de Alarme"});
        QVERIFY(prompter.texts(Prompter::Kind::Question).isEmpty());
        // The click has already pressed the checkable button, so the refusal has to release it.
        QVERIFY(!get<QPushButton>("ButtonDefAlaGlobal")->isChecked());
        QCOMPARE(bytes(cfg), before);
    }

    void tickedFilesOfTheListOnly()
    {
        // The three files start with equal content, so after the run any difference between them
        // comes from the ticks alone.
        const QString a = write("a.CFG9"), b = write("b.CFG9"), c = write("c.CFG9");
        const QByteArray aBefore = bytes(a);
        // Set before the run and compared after it: ticking files here must not disturb the
        // report's own list of folders.
        const QStringList reportFolders = {QStringLiteral("Plant\\Pump\\")};
        FileBrowserLink::instance().setReportFolders(reportFolders);

        QFileSystemModel model;
        model.setRootPath(folder);
        QListView list;
        list.setModel(&model);
        list.setRootIndex(model.index(folder));
        // Kept to tell later whether the panel has put its own delegate on the list and whether it
        // gives this one back.
        QAbstractItemDelegate *own = list.itemDelegate();
        // QFileSystemModel reads a folder in the background, so the three rows appear only after
        // some turns of the event loop.
        QTRY_COMPARE(model.rowCount(model.index(folder)), 3);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        panel->attachList(&list);
        QCOMPARE(list.itemDelegate(), own);   // no check boxes while the whole folder is chosen

        get<QCheckBox>("ChckBoxTodoDiretorio")->click();
        QVERIFY(list.itemDelegate() != own);
        for (const QString &path : {a, c, a, b}) {   // a ticked, c ticked, a unticked, b ticked
            list.setCurrentIndex(model.index(path));
            // Space turns the tick of the current row on or off, so the second visit to a takes
            // its tick away.
            QTest::keyClick(&list, Qt::Key_Space);
        }
        // The order is that of ticking, not of the list: c was ticked before b, and a dropped out.
        QCOMPARE(panel->tickedFiles(), (QStringList{c, b}));
        QCOMPARE(model.filePath(list.rootIndex()), folder);   // the list kept its own model and root

        setLevels("2,8", "7,1");
        prompter.push(Prompter::Button::Yes);
        QVERIFY(runAndWait());
        QCOMPARE(prompter.calls.size(), 1);
        QCOMPARE(prompter.calls[0].title, QStringLiteral("Confirmação"));
        QVERIFY(prompter.calls[0].text.contains(QStringLiteral("marcados")));
        QVERIFY(!prompter.calls[0].text.contains(QStringLiteral("todos os arquivos da pasta")));
        // Both files began equal and took the same levels, so they have to end equal to the last
        // byte.
        QCOMPARE(bytes(c), bytes(b));
        // Tab 0 had "0" and takes the new level. Tab 2 keeps its 4,5, because
        // ChkBoxNaoAlteraPrevio is ticked by default.
        QCOMPARE(read(b)["Canais"][0]["Abas"][0]["Bandas"]["Nivel1"][0], "2,8");
        QCOMPARE(read(b)["Canais"][0]["Abas"][2]["Bandas"]["Nivel1"][0], "4,5");
        QVERIFY(!read(b).contains("FreqFiltroIntegral"));
        QCOMPARE(bytes(a), aBefore);
        // The figure counts tabs, though the caption speaks of files: b and c have two Norma 2
        // tabs each, so 2 x 2 = 4. The tab that kept its level is counted too.
        QCOMPARE(get<QLabel>("PanelContaMudaAlarme")->text(), QStringLiteral("Arquivos Lidos= 4"));
        QCOMPARE(FileBrowserLink::instance().reportFolders(), reportFolders);

        // The whole folder again: the boxes go and the list gets its own delegate back.
        get<QCheckBox>("ChckBoxTodoDiretorio")->click();
        QCOMPARE(list.itemDelegate(), own);
        QVERIFY(panel->tickedFiles().isEmpty());
    }

    void folderRunAsksOnceAndReopensTheOpenConfiguration()
    {
        const QString open = write("Pump/Pump.CFG9");
        const QString other = write("Fan/Fan.CFG9");
        // An ordinary file in the first run; it becomes the open configuration with unsaved
        // changes in the last part.
        const QString changedOpen = write("Fan/Open.CFG9");
        state.setNomeConfig(open);
        state.setMudouConfig(false);
        setLevels("2,8", "7,1");
        // This choice reaches the Norma 1 tab, and "Pico Max." the second entry of its level
        // lists, where the default "RMS" reaches the first.
        chooseIn("RadioGroupNorma", QStringLiteral("Acel."));
        chooseIn("RadioGroupModoAlarme", QStringLiteral("Pico Max."));

        prompter.push(Prompter::Button::No);
        get<QPushButton>("ButtonDefAlaGlobal")->click();
        QVERIFY(!get<QPushButton>("ButtonDefAlaGlobal")->isChecked());
        // The root key is still there, so declining wrote nothing.
        QVERIFY(read(open).contains("FreqFiltroIntegral"));
        QCOMPARE(prompter.texts(Prompter::Kind::Question),
                 QStringList{"Definir esses alarmes para todos os arquivos da pasta " + QDir::toNativeSeparators(folder)
                             + QDir::separator() + "?"});

        prompter.push(Prompter::Button::Yes);
        QVERIFY(runAndWait());
        QCOMPARE(prompter.texts(Prompter::Kind::Question).size(), 2);   // asked once per run
        // Three files were rewritten, but only the open one is opened again, and once.
        QCOMPARE(host.opened, QStringList{open});
        for (const QString &f : {open, other, changedOpen}) {
            // Tab 1 has Norma 1 and takes the level in its second band; tab 0 has Norma 2 and
            // keeps "0" there.
            QCOMPARE(read(f)["Canais"][0]["Abas"][1]["Bandas"]["Nivel1"][1], "2,8");
            QCOMPARE(read(f)["Canais"][0]["Abas"][0]["Bandas"]["Nivel1"][1], "0");
        }
        QCOMPARE(get<QPushButton>("ButtonDefAlaGlobal")->text(), QStringLiteral("OK"));
        QVERIFY(!state.busy());

        // An open configuration with unsaved changes is left alone, and the user is told.
        write("Fan/Open.CFG9");
        // The file has just been written anew with its first levels, so this run would have
        // something to change in it and equal bytes prove that it was passed over.
        const QByteArray fresh = bytes(changedOpen);
        state.setNomeConfig(changedOpen);
        state.setMudouConfig(true);
        host.opened.clear();
        prompter.push(Prompter::Button::Yes);
        QVERIFY(runAndWait());
        QCOMPARE(bytes(changedOpen), fresh);
        QVERIFY(host.opened.isEmpty());
        const QStringList notes = prompter.texts(Prompter::Kind::Information);
        // One note for the whole run, which names the file left out.
        QCOMPARE(notes.size(), 1);
        QVERIFY(notes[0].contains(QStringLiteral("alterações não salvas")));
        QVERIFY(notes[0].contains(QStringLiteral("Open.CFG9")));
    }

    void releasingTheButtonStopsBeforeTheNextFile()
    {
        // Enough files that the run is still busy when the second click comes; with a handful it
        // could end first and r.files would reach the total.
        const int total = 300;
        for (int i = 0; i < total; ++i)
            write(QStringLiteral("M%1/M.CFG9").arg(i, 3, 10, QLatin1Char('0')));
        setLevels("2,8", "7,1");
        prompter.push(Prompter::Button::Yes);
        // runAndWait does not serve here, because the button has to be clicked again while the run
        // is on.
        QSignalSpy done(panel.get(), &GlobalAlarmPanel::runFinished);
        auto *button = get<QPushButton>("ButtonDefAlaGlobal");
        button->click();
        // The first click returns with the run still going, which leaves the time to look at the
        // "Cancelar" state and to release the button.
        QVERIFY(panel->running());
        QCOMPARE(button->text(), QStringLiteral("Cancelar"));
        QCOMPARE(button->palette().color(QPalette::ButtonText), QColor(Qt::red));
        QVERIFY(state.busy());
        button->click();   // released
        // A cancelled run also ends with runFinished; without that signal the panel would never be
        // seen to come to rest.
        QVERIFY(done.wait(30000));
        const GlobalAlarms::RunReport &r = panel->lastReport();
        QVERIFY(r.cancelled);
        QVERIFY(r.files < total);
        int changed = 0;
        // A file without the root key was rewritten and counts 1, one that still has it counts 0.
        // The sum from the disk must equal the report's own count, so no file is changed without
        // being reported.
        for (int i = 0; i < total; ++i)
            changed += read(folder + QStringLiteral("/M%1/M.CFG9").arg(i, 3, 10, QLatin1Char('0'))).contains("FreqFiltroIntegral") ? 0 : 1;
        QCOMPARE(changed, r.changed);
        QVERIFY(!button->isChecked());
        QVERIFY(button->isEnabled());
        QCOMPARE(button->text(), QStringLiteral("OK"));
        QCOMPARE(get<QLabel>("PanelContaMudaAlarme")->text(), QStringLiteral("Arquivos Lidos= %1").arg(r.tabs));
    }
};

QTEST_MAIN(TestGlobalAlarms)
#include "tst_globalalarms.moc"
