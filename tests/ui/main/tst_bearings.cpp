// The bearing look-up of the main window with two channel windows: the search panel, lent to
// a channel window's bearing list and handed back when that window goes; the chosen bearing's
// lines on every tab; the user frequency list; the lists through a configuration save and
// reopen; and the polar plot of the waveform between the time cursors.
#include "channels/core/channel/ChannelConfig.h"
#include "channels/core/config/ConfigFile.h"
#include "channels/ui/BearingSearchPanel.h"
#include "channels/ui/TFrmCanal.h"
#include "platform/core/json/JsonFile.h"
#include "platform/core/prompt/Prompter.h"
#include "platform/ui/chart/RChart.h"
#include "shell/core/MainModel.h"
#include "shell/core/settings/SettingsModel.h"
#include "shell/ui/MainBearings.h"
#include "shell/ui/MainChannelWindows.h"
#include "shell/ui/TFormMain.h"
#include "shell/ui/ZunoStartup.h"
#include "signal/core/SpectralHelpers.h"
#include "signal/ui/PolarPanel.h"
#include "signal/ui/TFrameSinal.h"
#include "tests/support/CollectorLoopback.h"
#include "ui_TFrmCanal.h"
#include "tests/support/FrameForm.h"
#include "ui_TFrameSinal.h"
#include "tests/support/PrivateHomeMain.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QScrollBar>
#include <QSplitter>
#include <QStandardPaths>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

namespace {

// Each test builds a Rig, which starts the program on a temporary base folder with four known
// bearings, then works the real widgets, found by object name, and reads back tables, chart items
// and saved JSON. Tests that need channel windows first write a two-channel configuration and open
// it; lendPanel then brings the search panel into a window before a search result can be put in
// its list. Questions and messages go through g_prompter: an answer has to be pushed before the
// action that asks, and the recorded calls are read afterwards.
ScriptedPrompter *g_prompter = nullptr;

// Codes: FTF 400 "06@", BSF 2500 "0W4", BPFO 3050 "0_Z", BPFI 5430 "1Df".
const QByteArray kBearings = "ZNR\t6205-2Z\t9\t06@\t0W4\t0_Z\t1Df\r\n"
                             "ZNR\t6205 2Z\t0\t0;0\t0W4\t0_Z\t1Df\r\n"
                             "KTR\t6205/2Z\t9\t06@\t0W4\t0_Z\t1Df\n"
                             "KTR\t6305\t8\t06@\t0W4\t0_Z\t1Df";

// The members are destroyed in reverse order, so startup goes before dir: the program is gone
// before its files are removed. main comes from startup->run() and is not deleted here.
struct Rig
{
    QTemporaryDir dir;
    std::unique_ptr<ZunoStartup> startup;
    TFormMain *main = nullptr;
    QString base;

    Rig()
    {
        // base keeps its trailing slash because writeConfig() appends the relative file name to it
        // directly.
        base = dir.filePath(QStringLiteral("base/"));
        // Made here because writeConfig() saves into this folder and creates none itself.
        QDir().mkpath(base + QStringLiteral("Maquina"));
        QDir().mkpath(dir.filePath(QStringLiteral("resumo")));
        keepCollectorsOnLoopback();   // the collector window never broadcasts
        startup = std::make_unique<ZunoStartup>(
            ZunoStartup::Options{dir.filePath(QStringLiteral("zuno/")), {}, false, QString()});
        main = startup->run();
        main->model()->DiretorioBase = base;
        main->model()->DiretorioBaseAlarmes = dir.filePath(QStringLiteral("resumo/"));
        QFile f(dir.filePath(QStringLiteral("ZUNOR.dll")));
        if (f.open(QIODevice::WriteOnly))
            f.write(kBearings);
        f.close();
        // Replaces whatever run() loaded with the four rows of kBearings, on which the counts and
        // frequencies in the tests rest.
        main->bearings().CarregaRolamentos(f.fileName());
    }

    // Writes channels 1 and 2, each at 1800 RPM with two tabs of one average, and returns the path
    // for AbreConfig(). 1800 RPM is 30 Hz, the base of the line positions checked later.
    QString writeConfig()
    {
        ConfigDocument doc;
        doc.link.usb = true;
        doc.versao = QStringLiteral("1.0.0.0");
        doc.nomeConfig = QStringLiteral("Maquina\\Ponto 1.CFG9");
        for (int nr : {1, 2}) {
            ChannelConfig c;
            c.nrCanal = nr;
            c.nome = nr == 1 ? QStringLiteral("Motor LA") : QStringLiteral("Motor LO");
            c.rpm = QStringLiteral("1800");
            // Drops any tabs a new ChannelConfig brings, so that each channel has exactly the two
            // pushed below.
            c.abas.clear();
            for (int mode : {1, 2}) {
                TabSettings::Settings s;
                s.norma = mode;
                s.medias = 1;
                c.abas.push_back(s);
            }
            doc.canais.push_back(ChannelConfigIO::toJson(c));
        }
        const QString path = base + QStringLiteral("Maquina/Ponto 1.CFG9");
        if (!JsonFile::save(path, ConfigFile::toJson(doc)))
            qFatal("fixture not written");
        return path;
    }

    BearingSearchPanel *panel() const { return main->bearings().panelBaseRol(); }
    // Searches from the panel itself, so it finds the widget whichever window holds the panel at
    // the time. The result is null when name or type does not match, and the callers use it mostly
    // unchecked.
    template <typename T>
    T *inPanel(const char *name) const
    {
        return panel()->findChild<T *>(QLatin1String(name));
    }
    // Setting the text is followed by Return in the edit, as a user would do it; the tests then
    // read the result grid and RolSelected() at once, without waiting.
    void search(const QString &text)
    {
        auto *edit = inPanel<QLineEdit>("btnEditBuscaRol");
        edit->setText(text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    // Lends the search panel to window w: analysis panel, "Rolamentos" and its check box.
    void lendPanel(TFrmCanal *w)
    {
        // The button toggles, so it is clicked only when it is off; a click on an open analysis
        // panel would close it.
        if (!w->form()->BtnAnalise->isChecked())
            w->form()->BtnAnalise->click();
        // This click is made without looking at the group's state, unlike the two around it. The
        // tests call lendPanel() once for each window.
        w->findChild<QToolButton *>(QStringLiteral("GroupRolamento"))->click();
        auto *chk = w->findChild<QCheckBox *>(QStringLiteral("ChkBxBuscaRol"));
        if (!chk->isChecked())
            chk->click();
    }
};

QTableWidget *gridRol(TFrmCanal *w) { return w->findChild<QTableWidget *>(QStringLiteral("GridRol")); }

// Emits the signal directly, so neither a visible window nor a mouse position is needed. The cell
// is made current first, so that current row and signal argument agree.
void doubleClickRow(QTableWidget *g, int row)
{
    g->setCurrentCell(row, 1);
    emit g->cellDoubleClicked(row, 1);
}

// Line positions and texts of a chart's items of one class.
struct Items
{
    // Holds the x of the start point alone, which is enough for a vertical line.
    QList<double> lines;
    QStringList texts;
    // Runs parallel to texts: entry i is the colour of texts[i].
    QList<QColor> textColours;
};
// Takes the line and text items in the chart's item order, so the first entries can be checked as
// the first and second multiple. Items of other kinds are passed over.
Items itemsOf(RChart *c)
{
    Items out;
    // The base class is named because RChart has its own itemCount, which takes a line class.
    for (int i = 0; i < c->QCustomPlot::itemCount(); ++i) {
        if (auto *l = qobject_cast<QCPItemLine *>(c->item(i)))
            out.lines << l->start->coords().x();
        else if (auto *t = qobject_cast<QCPItemText *>(c->item(i))) {
            out.texts << t->text();
            out.textColours << t->color();
        }
    }
    return out;
}

} // namespace

// Qt Test runs each private slot as a test of its own. Each builds its own Rig, so windows and
// base folders are not shared; g_prompter and the user's data folder are.
class TestBearings : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test, so that answers left unused and calls recorded by one test cannot
    // reach the next.
    void init()
    {
        g_prompter->answers.clear();
        g_prompter->calls.clear();
    }

    void searchChoosesTheBearingAndAMissingFileIsSaid()
    {
        Rig rig;
        auto *btn = rig.main->findChild<QToolButton *>(QStringLiteral("btnbuscarol"));
        QVERIFY(btn && btn->isEnabled());
        auto *makers = rig.inPanel<QComboBox>("ComboBoxRol");
        QCOMPARE(makers->count(), 3);
        QCOMPARE(makers->itemText(0), QStringLiteral("Todos (4)"));
        btn->click();
        // isVisibleTo() also accepts a panel that would show if the main window did, since this
        // test never shows that window itself.
        QVERIFY(rig.panel()->isVisible() || rig.panel()->isVisibleTo(rig.main));

        rig.search(QStringLiteral("6205-2z"));
        auto *grid = rig.inPanel<QTableView>("GridBuscaRol");
        // The three rows are 6205-2Z, 6205 2Z and 6205/2Z: the search ignores case and treats the
        // separators alike. 6305 is left out.
        QCOMPARE(grid->model()->rowCount(), 3);
        QCOMPARE(rig.inPanel<QLabel>("LabelRolFound")->text(), QStringLiteral("3 Rol Encontrados"));
        // The search itself chooses the first row found; nothing has been clicked in the grid yet.
        QCOMPARE(rig.main->bearings().RolSelected().Tipo.text(), QStringLiteral("6205-2Z"));
        QCOMPARE(rig.main->bearings().RolSelected().BPFO, 3050);
        QVERIFY(rig.inPanel<QLabel>("StatusPaneBPFO")->text().startsWith(QStringLiteral("BPFO = 3")));
        // The row without an element count: "?" in the grid, 0 when chosen.
        QCOMPARE(grid->model()->index(1, 2).data().toString(), QStringLiteral("?"));
        grid->setCurrentIndex(grid->model()->index(1, 1));
        QCOMPARE(rig.main->bearings().RolSelected().QtEle, 0);
        // Row 1 of the grid is the second line of kBearings, the only one with another FTF code;
        // 704 instead of 400 shows that the choice followed the grid.
        QCOMPARE(rig.main->bearings().RolSelected().FTF, 704);
        // The maker filter.
        makers->setCurrentIndex(1);   // KTR, the search runs again with the text there
        // KTR has two bearings, but only 6205/2Z fits the text still in the edit.
        QCOMPARE(grid->model()->rowCount(), 1);
        QCOMPARE(rig.main->bearings().RolSelected().Marca.text(), QStringLiteral("KTR"));

        rig.main->bearings().CarregaRolamentos(rig.dir.filePath(QStringLiteral("missing/ZUNOR.dll")));
        QVERIFY(!btn->isEnabled());
        // value(0) yields an empty string for a kind without messages, so the sum equals the text
        // whichever of the three kinds carried it.
        QCOMPARE(g_prompter->texts(Prompter::Kind::Warning).value(0) + g_prompter->texts(Prompter::Kind::Information).value(0)
                     + g_prompter->texts(Prompter::Kind::Error).value(0),
                 QStringLiteral("Arquivo de Rolamentos não encontrado!"));
    }

    // The user's own file in the user's data folder wins over the file shipped with the
    // program; without it the shipped file (published bearings and examples) is read.
    void usersOwnFileInTheDataFolderComesFirst()
    {
        Rig rig;
        auto *makers = rig.inPanel<QComboBox>("ComboBoxRol");
        const QString userFolder = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                                       .filePath(QStringLiteral("zuno"));
        QVERIFY(QDir().mkpath(userFolder));
        const QString userFile = QDir(userFolder).filePath(QStringLiteral("ZUNOR.dll"));
        {
            // The inner block closes the file, and so flushes it, before CarregaRolamentos() reads
            // it.
            QFile f(userFile);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(kBearings);
        }
        rig.main->bearings().CarregaRolamentos(QString());
        QCOMPARE(makers->itemText(0), QStringLiteral("Todos (4)"));
        QCOMPARE(makers->itemText(1), QStringLiteral("KTR (2)"));

        // Besides preparing the second half, this keeps the file from being found by later tests
        // that share the home folder.
        QVERIFY(QFile::remove(userFile));
        rig.main->bearings().CarregaRolamentos(QString());
        QStringList items;
        for (int i = 1; i < makers->count(); ++i)
            items << makers->itemText(i).left(3);
        QCOMPARE(items, QStringList({QStringLiteral("EXM"), QStringLiteral("SKF")}));
    }

    void bearingListWithTheLentPanel()
    {
        Rig rig;
        QVERIFY(rig.main->AbreConfig(rig.writeConfig()));
        QCOMPARE(rig.main->FCanal.size(), 2);
        TFrmCanal *w = rig.main->FCanal[0];
        rig.lendPanel(w);
        QCOMPARE(rig.panel()->parentWidget(), w);
        QVERIFY(rig.panel()->isVisibleTo(w));
        QVERIFY(rig.main->bearings().panelBuscaRolIn(w));

        rig.search(QStringLiteral("6205"));
        QTableWidget *g = gridRol(w);
        // An empty list still has one blank row, where the next bearing goes. Filling it adds a
        // new blank one, so n bearings show as n + 1 rows.
        QCOMPARE(g->rowCount(), 1);
        doubleClickRow(g, 0);
        QCOMPARE(g->rowCount(), 2);
        QCOMPARE(g->item(0, 1)->text(), QStringLiteral("ZNR 6205-2Z"));
        // The blank row is not saved: two rows in the grid, one bearing in the configuration.
        QCOMPARE(w->SalvaConfigCanal().rolamento.size(), 1u);
        QVERIFY(rig.main->model()->MudouConfig);
        // The same bearing again, on the empty row: refused with the message.
        doubleClickRow(g, 1);
        QCOMPARE(g->rowCount(), 2);
        QVERIFY(g_prompter->texts(Prompter::Kind::Warning).value(0).endsWith(QStringLiteral("já está cadastrado")));
        // Another bearing over the filled row: asked, and "No" keeps the row.
        rig.search(QStringLiteral("6305"));
        g_prompter->push(Prompter::Button::No);
        doubleClickRow(g, 0);
        QCOMPARE(g->item(0, 1)->text(), QStringLiteral("ZNR 6205-2Z"));
        QCOMPARE(g_prompter->calls.last().text, QStringLiteral("Substituir o rolamento ZNR 6205-2Z?"));
        // The blank row takes the bearing without a question, giving 6205-2Z, 6305 and a blank
        // row.
        doubleClickRow(g, 1);
        QCOMPARE(g->rowCount(), 3);
        // Delete asks and removes the first; the order of the rest is kept.
        g->setCurrentCell(0, 1);
        g_prompter->push(Prompter::Button::Yes);
        QTest::keyClick(g, Qt::Key_Delete);
        QCOMPARE(g_prompter->calls.last().text, QStringLiteral("Remover rolamento ZNR 6205-2Z?"));
        QCOMPARE(g->rowCount(), 2);
        QCOMPARE(g->item(0, 1)->text(), QStringLiteral("KTR 6305"));
        QCOMPARE(g->item(1, 1)->text(), QString());

        // Closing the window hands the panel back, alive and hidden.
        QPointer<BearingSearchPanel> panel = rig.panel();
        auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget());
        QVERIFY(sub);
        sub->close();
        // Waits with the event loop running, since the window may leave FCanal only after close()
        // has returned. w must not be used from here on.
        QTRY_VERIFY(rig.main->FCanal.size() == 1);
        QVERIFY(panel);
        QCOMPARE(panel->parentWidget(), rig.main);
        QVERIFY(!panel->isVisibleTo(rig.main));

        // Deleting the window that holds it does the same.
        TFrmCanal *other = rig.main->FCanal[0];
        rig.lendPanel(other);
        QCOMPARE(panel->parentWidget(), other);
        // Deleting a parent widget deletes its children at once, and the panel is now among them.
        // It has to be moved to the main window during this destruction, as no event loop runs
        // before the check.
        delete other->parentWidget();
        QVERIFY(panel);
        QCOMPARE(panel->parentWidget(), rig.main);
        rig.search(QStringLiteral("6305"));   // still usable
        QCOMPARE(rig.main->bearings().RolSelected().Tipo.text(), QStringLiteral("6305"));
    }

    void listsSurviveSaveAndReopen()
    {
        Rig rig;
        const QString path = rig.writeConfig();
        QVERIFY(rig.main->AbreConfig(path));
        TFrmCanal *w = rig.main->FCanal[1];
        rig.lendPanel(w);
        rig.search(QStringLiteral("6205 2z"));
        doubleClickRow(gridRol(w), 0);
        w->findChild<QToolButton *>(QStringLiteral("GroupFF"))->click();
        auto *ff = w->findChild<QTableWidget *>(QStringLiteral("GridFreqFalha"));
        // Column 1 takes the multiple of the running speed, here with a decimal comma, and column
        // 2 the name. The filled row brings a blank one after it, hence two rows.
        ff->item(0, 1)->setText(QStringLiteral("2,5"));
        ff->item(0, 2)->setText(QStringLiteral("Engrenamento"));
        QCOMPARE(ff->rowCount(), 2);
        QVERIFY(rig.main->actSalvaConfigExecute());
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray first = f.readAll();
        f.close();
        QVERIFY(first.contains("6205-2Z"));
        QVERIFY(first.contains("Engrenamento"));

        QVERIFY(rig.main->AbreConfig(path));
        // Fetched again, as is the table below, because reopening replaces the channel windows and
        // the old pointers no longer hold.
        w = rig.main->FCanal[1];
        QCOMPARE(gridRol(w)->item(0, 1)->text(), QStringLiteral("ZNR 6205-2Z"));
        ff = w->findChild<QTableWidget *>(QStringLiteral("GridFreqFalha"));
        QCOMPARE(ff->item(0, 2)->text(), QStringLiteral("Engrenamento"));
        // Nothing was edited since the reopening, so the flag that an edit would set is set by
        // hand before the second save.
        rig.main->model()->MudouConfig = true;
        QVERIFY(rig.main->actSalvaConfigExecute());
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The calculators' part of every channel is written again as it was read (the window
        // geometry may differ with the offscreen area).
        const Json a = Json::parse(first.toStdString()), b = Json::parse(f.readAll().toStdString());
        QCOMPARE(a["Canais"].size(), 2u);
        // Channel 0 has empty lists and channel 1 filled ones, so both cases go through the round
        // trip. The key is the failure message and names the part that differs.
        for (std::size_t i = 0; i < 2; ++i)
            for (const char *key : {"Rolamento", "FSinc", "RPM"})
                QVERIFY2(a["Canais"][i][key] == b["Canais"][i][key], key);
    }

    void chosenBearingLinesOnEveryTab()
    {
        Rig rig;
        QVERIFY(rig.main->AbreConfig(rig.writeConfig()));
        TFrmCanal *w = rig.main->FCanal[0];
        // a period line family first: the bearing removes it
        w->form()->BtnAnalise->click();
        w->setGroupOpen(TFrmCanal::GroupFF, true);
        w->PosRol(QStringLiteral("x"), QString(), true, 1800, 1000);
        QVERIFY(w->frame(0)->RChartTempo()->itemCount(TFrmCanal::CalculatorLineClass) > 0);

        rig.lendPanel(w);
        rig.search(QStringLiteral("6205-2Z"));
        doubleClickRow(gridRol(w), 0);
        // Read for the line colour, which the bearing's title on the chart must have.
        const FramePreferences p = rig.main->windows().framePreferences();
        for (int t = 0; t < w->tabCount(); ++t) {
            TFrameSinal *f = w->frame(t);
            QCOMPARE(f->RChartTempo()->itemCount(TFrmCanal::CalculatorLineClass), 0);
            const Items items = itemsOf(f->RChartFreq());
            // BPFO 3050 stands for 3.05 times the speed: 30 Hz x 3.05 = 91.5 Hz. contains()
            // compares exactly, which works because 91.5 has an exact binary form.
            QVERIFY2(items.lines.contains(91.5), qPrintable(QString::number(items.lines.size())));
            QVERIFY(items.texts.contains(QStringLiteral("BPFO")));
            const int title = int(items.texts.indexOf(QStringLiteral("ZNR 6205-2Z")));
            // indexOf() gives -1 for a missing title, so this has to come before title is used as
            // an index.
            QVERIFY(title >= 0);
            QCOMPARE(items.textColours[title], p.linha);
        }
        // The inner race alone: its caption, filter and lines at 162.9 Hz and multiples.
        auto *bpfi = w->findChild<QRadioButton *>(QStringLiteral("RadioGroupRolItem4"));
        bpfi->click();
        QVERIFY2(bpfi->text().startsWith(QStringLiteral("Pista Int.-BPFI - 162")), qPrintable(bpfi->text()));
        // The argument is three times BPFI in cycles per minute: 1800 x 5.43 = 9774, times 3 =
        // 29322.
        QCOMPARE(w->form()->StatusPaneFiltro->text(), FiltroSugerido(1800.0f * 5430.0f * 3.0f / 1000.0f));
        const Items bpfiLines = itemsOf(w->frame(1)->RChartFreq());
        QVERIFY(bpfiLines.lines.size() > 2);
        // 30 Hz x 5.43 = 162.9 Hz and its double 325.8 Hz. Neither is exact in binary, hence the
        // tolerance.
        QVERIFY(std::abs(bpfiLines.lines[0] - 162.9) < 1e-3);
        QVERIFY(std::abs(bpfiLines.lines[1] - 325.8) < 1e-3);
        // In kCPM: 3050 x 1800 / 10^6.
        w->form()->BtnCPM->click();
        w->findChild<QRadioButton *>(QStringLiteral("RadioGroupRolItem0"))->click();
        // The result is about 5.49 kCPM. contains() needs the very same rounding, so the sum is
        // done in float and in these steps; one division by a million could differ in the last
        // bit.
        QVERIFY(itemsOf(w->frame(0)->RChartFreq()).lines.contains(double(3050.0f * 1800.0f / 1000.0f / 1000.0f)));
        // A second click switches back from kCPM, so the speed check below starts from the first
        // unit.
        w->form()->BtnCPM->click();

        // Speed 0: nothing drawn, the caption asks for the speed.
        w->form()->EditRPM->setText(QStringLiteral("0"));
        QCOMPARE(w->frame(0)->RChartFreq()->itemCount(TFrmCanal::CalculatorLineClass), 0);
        QCOMPARE(w->findChild<QToolButton *>(QStringLiteral("GroupRolSel"))->text(), QStringLiteral("Defina a Rotação!"));
    }

    void userListLinesAndNoteScale()
    {
        Rig rig;
        QVERIFY(rig.main->AbreConfig(rig.writeConfig()));
        TFrmCanal *w = rig.main->FCanal[0];
        w->form()->BtnAnalise->click();
        w->findChild<QToolButton *>(QStringLiteral("GroupFF"))->click();
        auto *ff = w->findChild<QTableWidget *>(QStringLiteral("GridFreqFalha"));
        // 11 Hz at 660 RPM on a 1000 Hz axis: 91 lines, the last at or above the top.
        for (int t = 0; t < w->tabCount(); ++t)
            w->frame(t)->RChartFreq()->setXRange(0, 1000);
        w->form()->EditRPM->setText(QStringLiteral("660"));
        ff->item(0, 1)->setText(QStringLiteral("1"));
        ff->item(0, 2)->setText(QStringLiteral("1x"));
        // Leaving row 0 and coming back makes it the current row anew; setting the cell that is
        // already current would signal no change.
        ff->setCurrentCell(1, 1);
        ff->setCurrentCell(0, 1);
        for (int t = 0; t < w->tabCount(); ++t) {
            const Items items = itemsOf(w->frame(t)->RChartFreq());
            QCOMPARE(items.lines.size(), 91);
            QVERIFY(items.texts.contains(QStringLiteral("1x")));
        }
        // Column 0 shows the calculated frequency: 660 / 60 x 1 = 11 Hz.
        QCOMPARE(ff->item(0, 0)->text().left(2), QStringLiteral("11"));

        // Removing a row asks first.
        g_prompter->push(Prompter::Button::Yes);
        QTest::keyClick(ff, Qt::Key_Delete);
        QCOMPARE(g_prompter->calls.last().text, QStringLiteral("Excluir 1x?"));
        QCOMPARE(ff->rowCount(), 1);

        // The note scale.
        ff->item(0, 2)->setText(QStringLiteral("DO"));
        ff->item(0, 1)->setText(QStringLiteral("1"));
        ff->item(1, 2)->setText(QStringLiteral("re"));
        ff->item(1, 1)->setText(QStringLiteral("1"));
        ff->item(2, 2)->setText(QStringLiteral("Mi"));
        QCOMPARE(ff->rowCount(), 7);
        QCOMPARE(ff->item(6, 2)->text(), QStringLiteral("SI"));
        // Row 5 is the sixth note, at 440 Hz. The speed is set to 60 RPM, which is 1 Hz, so
        // multiple and frequency are the same number.
        QCOMPARE(ff->item(5, 1)->text(), QStringLiteral("440"));
        QCOMPARE(w->form()->EditRPM->text(), QStringLiteral("60"));
        QCOMPARE(ff->item(5, 0)->text().left(3), QStringLiteral("440"));
    }

    void polarPlotBetweenTheTimeCursors()
    {
        Rig rig;
        QVERIFY(rig.main->selectLink(LinkKind::Virtual));
        QVERIFY(rig.main->AbreConfig(rig.writeConfig()));
        QVERIFY(rig.main->actAdquireExecute());
        TFrameSinal *f = rig.main->FCanal[0]->frame(0);
        // A reference to the engine's own samples, not a copy; it is valid only while this tab
        // lives.
        const auto &sig = f->engine().Dados.Sinal;
        QVERIFY(sig.size() > 100);
        auto *btn = f->findChild<QToolButton *>(QStringLiteral("BtnPolar"));
        // A short waveform panel grows for a readable polar chart; the spectrum keeps half.
        TFrmCanal *w = rig.main->FCanal[0];
        // The frame to resize is the MDI subwindow when there is one, otherwise the channel window
        // itself.
        QWidget *outer = qobject_cast<QMdiSubWindow *>(w->parentWidget()) ? w->parentWidget() : w;
        rig.main->resize(1500, 1000);
        rig.main->show();
        QVERIFY(QTest::qWaitForWindowExposed(rig.main));
        outer->resize(1200, 800);
        outer->show();
        // The tab must be the visible one and the events processed before the splitter sizes are
        // read, since a hidden page has no real layout.
        w->form()->PageControlCanal->setCurrentIndex(0);
        QCoreApplication::processEvents();
        QSplitter *rightSplit = frameForm(f)->SplitterDireito;
        const int total = rightSplit->sizes().value(0) + rightSplit->sizes().value(1);
        // Giving the waveform 200 pixels and leaving the spectrum half needs at least 400 in all.
        // With 500, for example, the split goes from 420/80 to something between 300/200 and
        // 250/250.
        QVERIFY2(total > 450, qPrintable(QString::number(total)));
        rightSplit->setSizes({total - 80, 80});
        btn->click();
        QVERIFY(frameForm(f)->PanelPolar->isVisibleTo(f));
        QVERIFY(rightSplit->sizes().value(1) >= 200 && rightSplit->sizes().value(0) >= total / 2);
        // The chart takes its new size only when the layout events have run.
        QCoreApplication::processEvents();
        const QSize side = f->RChartPolar()->size();
        QVERIFY2(side.height() >= 150 && std::abs(side.width() - side.height()) <= 2,
                 qPrintable(QStringLiteral("%1x%2").arg(side.width()).arg(side.height())));
        QVERIFY(f->findChild<QToolButton *>(QStringLiteral("BtnCursorRelativoTempo"))->isChecked());
        QScrollBar *t1 = frameForm(f)->ScrollBarT1, *t2 = frameForm(f)->ScrollBarT2;
        RChart *polar = f->RChartPolar();
        auto *zero = f->findChild<QScrollBar *>(QStringLiteral("ScrollBarZeroPolar"));
        zero->setValue(0);

        const int lo = t1->minimum();   // the bars start past the samples left out at the ends
        t1->setValue(lo + 40);
        // Nine samples apart is one too few for a plot: chart and tables are emptied, and the
        // copied text is left with its header line alone.
        t2->setValue(lo + 49);
        QCOMPARE(polar->itemCount(1), 0);
        QVERIFY(f->polar()->polarTables().empty());   // the tables are emptied with the chart
        QCOMPARE(f->polar()->polarDataText().count(QLatin1Char('\n')), 1);
        // Ten apart gives ten points, samples lo + 40 to lo + 49; the sample at the second cursor
        // is not included.
        t2->setValue(lo + 50);
        QCOMPARE(f->polar()->polarTables().x.size(), 10u);
        QCPCurve *trace = nullptr;
        // The polar chart may hold other curves, so the trace is recognised by its ten points.
        for (int i = 0; i < polar->plottableCount(); ++i)
            if (auto *c = qobject_cast<QCPCurve *>(polar->plottable(i)); c && c->data()->size() == 10)
                trace = c;
        QVERIFY(trace);
        // zero bar at 0: the signal in polar form, point 0 straight up at the sample's value
        QCOMPARE(f->polar()->polarTables().y[0], sig[std::size_t(lo + 40)]);
        QVERIFY(std::abs(f->polar()->polarTables().x[0]) < 1e-6f);
        // Copied, because the tables are rebuilt as the cursors move.
        const std::vector<float> x = f->polar()->polarTables().x;
        t1->setValue(lo + 50);
        t2->setValue(lo + 40);
        QCOMPARE(f->polar()->polarTables().x, x);   // swapped cursors, same plot

        // "Copiar Dados": header and one line of four columns per point.
        const QStringList lines = f->polar()->polarDataText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // One header and ten points; SkipEmptyParts drops the empty piece after the last line end.
        QCOMPARE(lines.size(), 11);
        QCOMPARE(lines[1].split(QLatin1Char('\t')).size(), 4);

        // The step buttons move both cursors and stop at the ends.
        auto *left = f->findChild<QToolButton *>(QStringLiteral("BtnsPosPolarDownLeft"));
        auto *right = f->findChild<QToolButton *>(QStringLiteral("BtnsPosPolarUpRight"));
        QVERIFY(left->autoRepeat() && left->autoRepeatDelay() == 10);
        right->click();
        // Both cursors move by one sample, from 50 and 40 to 51 and 41, so the distance and the
        // ten points stay.
        QCOMPARE(t1->value(), lo + 51);
        QCOMPARE(t2->value(), lo + 41);
        QCOMPARE(f->polar()->polarTables().x.size(), 10u);
        t1->setValue(lo);
        t2->setValue(lo + 1);
        left->click();
        // Each cursor stops at its own end: the first is already at the minimum and stays while
        // the second still moves, so their distance shrinks from 1 to 0.
        QCOMPARE(t1->value(), lo);
        QCOMPARE(t2->value(), lo);
        t1->setValue(t1->maximum());
        right->click();
        QCOMPARE(t1->value(), t1->maximum());
        // The same at the upper end: the first cursor is held at the maximum, and the second goes
        // from lo to lo + 1.
        QCOMPARE(t2->value(), lo + 1);
    }
};

// The address of g_prompter is passed so that the pointer can be set before the tests run; init()
// uses it without a null check.
int main(int argc, char **argv)
{
    return runInPrivateHome<TestBearings>(argc, argv, &g_prompter);
}

#include "tst_bearings.moc"
