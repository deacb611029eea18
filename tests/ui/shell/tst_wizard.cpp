// The configuration wizard in the started program: cell editors and defaults, the file kept
// byte for byte, a damaged file refused, OK building and saving the channel windows, and OK
// refused while busy, with the base folder selected, or when a window will not close.
#include "ShellTestApp.h"

#include "channels/ui/TFrmCanal.h"
#include "channels/ui/TFrmWizard.h"
#include "platform/core/prompt/Prompter.h"
#include "shell/core/acquisition/AcquisitionControl.h"
#include "signal/ui/TFrameSinal.h"
#include "tests/support/FrameForm.h"
#include "ui_TFrameSinal.h"
#include "ui_TFrmWizard.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>

// Each slot starts its own ShellTestApp, opens the wizard through start(), then drives the global
// FrmWizard by editing cells or by handing it a whole plan. Results are read back from the plan,
// the grid, the files written and the windows in FCanal. The scripted prompter and the temporary
// folder are shared by the slots: an answer has to be queued before the call that asks for it, and
// the recorded calls are read afterwards. init() empties both lists so that no slot sees what an
// earlier one left.
class TestWizard : public QObject
{
    Q_OBJECT
    ScriptedPrompter prompter;
    // Lives as long as the test object, so files written by one slot are still there for the next;
    // the slots therefore use different file names.
    QTemporaryDir data;

    QString base() const { return data.filePath("Base/"); }
    // The trailing slash is relied on: okBuildsAndSavesTheConfiguration() appends the file name
    // straight to this text.
    QString folder() const { return data.filePath("Base/Usina/"); }

    TFormMain *start(ShellTestApp &app)
    {
        // Failure is reported by a null return because QVERIFY returns without a value and cannot
        // be used in a function that returns a pointer. Callers check the result before they touch
        // FrmWizard.
        TFormMain *main = app.run();
        if (!main)
            return nullptr;
        main->model()->DiretorioBase = base();
        main->setPastaSelecionada(folder());
        main->selectLink(LinkKind::Virtual);
        main->findChild<QAction *>("MenuWizard")->trigger();
        return main;
    }

    // Opens the editor of a cell, picks an item (or a number) and commits it, as the user does.
    static QStringList edit(QTableWidget *g, int row, int col, const QString &choice)
    {
        g->setCurrentCell(row, col);
        g->editItem(g->item(row, col));
        // Stays empty when the cell opens no editor and also when the editor is a spin box, so
        // only a combo box yields a list to compare.
        QStringList offered;
        QWidget *editor = g->indexWidget(g->model()->index(row, col));
        if (auto *combo = qobject_cast<QComboBox *>(editor)) {
            for (int i = 0; i < combo->count(); ++i)
                offered << combo->itemText(i);
            // The text must match an item exactly. For one that is not offered findText() gives
            // -1, which clears the selection, and the commit below would then pass on no choice.
            combo->setCurrentIndex(combo->findText(choice));
            // commitData and closeEditor are protected slots of the view, so they are invoked by
            // name. The commit comes first because closing releases the editor without storing its
            // value.
            QMetaObject::invokeMethod(g, "commitData", Q_ARG(QWidget *, combo));
            QMetaObject::invokeMethod(g, "closeEditor", Q_ARG(QWidget *, combo),
                                      Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
        } else if (auto *spin = qobject_cast<QSpinBox *>(editor)) {
            spin->setValue(choice.toInt());
            QMetaObject::invokeMethod(g, "commitData", Q_ARG(QWidget *, spin));
            QMetaObject::invokeMethod(g, "closeEditor", Q_ARG(QWidget *, spin),
                                      Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
        }
        return offered;
    }
    // A cell without an item reads as empty text, so callers need not tell a missing item from a
    // blank one.
    static QString cell(QTableWidget *g, int r, int c) { return g->item(r, c) ? g->item(r, c)->text() : QString(); }

private slots:
    void initTestCase()
    {
        Prompter::setInstance(&prompter);
        QDir().mkpath(folder());
    }
    // The prompter is a member of this object, so the global pointer is cleared before the object
    // goes away.
    void cleanupTestCase() { Prompter::setInstance(nullptr); }
    void init()
    {
        prompter.answers.clear();
        prompter.calls.clear();
    }

    void menuItemAndCellEditors()
    {
        ShellTestApp app;
        TFormMain *main = start(app);
        QVERIFY(main && FrmWizard);
        QVERIFY(FrmWizard->isVisible());
        // "&Wizard" follows "Recentes" in "&Arquivos"
        const QList<QAction *> items = main->findChild<QMenu *>("Arquivos1")->actions();
        // A submenu appears in its parent's action list as its menuAction(), so that is what has
        // to be looked up to find the entry before the wizard's.
        const int recentes = int(items.indexOf(main->findChild<QMenu *>("MenuRecentes")->menuAction()));
        QCOMPARE(items.value(recentes + 1)->objectName(), QStringLiteral("MenuWizard"));

        auto *f = FrmWizard->form();
        QTableWidget *g = f->GridWizard;
        QCOMPARE(g->rowCount(), 1);
        // a row without a mode offers no frequencies
        QVERIFY(edit(g, 0, 1, "1kHz").isEmpty());
        QVERIFY(cell(g, 0, 1).isEmpty());
        // choosing only a mode completes the row and adds an empty one
        QCOMPARE(edit(g, 0, 0, "Envelope"), (QStringList{QStringLiteral(u"Aceleração"), "Velocidade", "Envelope"}));
        QCOMPARE(cell(g, 0, 1), QStringLiteral("2kHz"));
        QCOMPARE(cell(g, 0, 2), QStringLiteral("8k"));
        QCOMPARE(cell(g, 0, 3), QStringLiteral("3"));
        QCOMPARE(g->rowCount(), 2);
        // an envelope row offers up to 1 kHz
        QCOMPARE(edit(g, 0, 1, "500Hz"), (QStringList{"50Hz", "100Hz", "200Hz", "500Hz", "1kHz"}));
        edit(g, 0, 3, "7");
        // Val holds the texts in column order: mode, frequency, points, averages. The parentheses
        // keep the commas in the braces from splitting the macro's arguments.
        QCOMPARE(FrmWizard->plan()[0].Val[0], (std::array<QString, 4>{"Envelope", "500Hz", "8k", "7"}));

        // the name edit drops what a point name cannot hold, and follows the channel shown
        f->EditNomeCanalWizard->setText("Mo/tor:1");
        QCOMPARE(FrmWizard->plan()[0].Nome.text(), QStringLiteral("Motor1"));
        // The spin box counts channels from 1 while the plan counts from 0: 2 shows plan()[1],
        // which is untouched, hence a blank name and a single empty row.
        f->SpinWizardCanal->setValue(2);
        QVERIFY(f->EditNomeCanalWizard->text().isEmpty());
        QCOMPARE(g->rowCount(), 1);
        f->SpinWizardCanal->setValue(1);
        QCOMPARE(f->EditNomeCanalWizard->text(), QStringLiteral("Motor1"));
        QCOMPARE(g->rowCount(), 2);

        // the close button hides it
        FrmWizard->close();
        QVERIFY(!FrmWizard->isVisible());
        QVERIFY(FrmWizard);
    }

    void fileKeptByteForByteAndDamagedFileRefused()
    {
        ShellTestApp app;
        TFormMain *main = start(app);
        QVERIFY(main);
        Wizard::Plan p{};
        p[0].Nome = QStringLiteral(u"Mancal Ação");
        p[0].Val[0] = {"Velocidade", "1kHz", "4k", "2"};
        // Channels 2 and 3 stay empty between the two used ones, so the round trip also has to
        // keep a channel's position.
        p[3].Nome = QStringLiteral("B");
        p[3].Val[0] = {"Envelope", "500Hz", "2k", "1"};
        FrmWizard->setPlan(p);
        const QString first = data.filePath("a.Wiza8"), second = data.filePath("b.Wiza8");
        prompter.push(data.filePath("a"));   // the extension is added
        QVERIFY(FrmWizard->BtnSaveWizardClick());
        // The blank plan wipes the wizard first, so whatever reaches the second file can only have
        // come from reading the first.
        Wizard::Plan other{};
        FrmWizard->setPlan(other);
        prompter.push(first);
        QVERIFY(FrmWizard->BtnOpenWizardClick());
        QVERIFY(FrmWizard->saveTo(second));
        QFile a(first), b(second);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        QCOMPARE(a.readAll(), b.readAll());

        const QString damaged = data.filePath("damaged.Wiza8");
        QFile d(damaged);
        QVERIFY(d.open(QIODevice::WriteOnly));
        // This is well-formed JSON, but it has one channel with a name and no rows, so the refusal
        // rests on the content and not on a parse error.
        d.write(R"({"Canal":[{"Nome":"x"}]})");
        d.close();
        prompter.calls.clear();
        prompter.push(damaged);
        QVERIFY(!FrmWizard->BtnOpenWizardClick());
        QCOMPARE(prompter.texts(Prompter::Kind::Warning).size(), 1);
        // A refused file leaves the plan loaded before it in place: channel 1 keeps its name, and
        // the grid shows its one used row plus the empty one.
        QCOMPARE(FrmWizard->plan()[0].Nome.text(), QStringLiteral(u"Mancal Ação"));
        QCOMPARE(FrmWizard->form()->GridWizard->rowCount(), 2);
    }

    void okBuildsAndSavesTheConfiguration()
    {
        ShellTestApp app;
        TFormMain *main = start(app);
        QVERIFY(main);
        // Set below the highest channel in the plan, which is 3, so that the later value of 4
        // shows that OK raised it.
        main->model()->NumeroCanais = 2;
        Wizard::Plan p{};
        p[0].Nome = QStringLiteral("Motor LA");
        p[0].Val[0] = {QStringLiteral(u"Aceleração"), "5kHz", "16k", "4"};
        p[0].Val[1] = {"Velocidade", "1kHz", "4k", "3"};
        p[0].Val[2] = {"Envelope", "500Hz", "2k", "1"};
        // Channel 2 is skipped, so a window's place in FCanal differs from its channel number:
        // FCanal[1] must carry NrCanal 3, from plan index 2 plus 1.
        p[2].Nome = QStringLiteral("Motor LOA");
        p[2].Val[0] = {"Velocidade", "200Hz", "8k", "2"};
        for (auto &row : p[5].Val)   // not named: never built, though every row is used
            row = {"Velocidade", "1kHz", "2k", "1"};
        FrmWizard->setPlan(p);
        FrmWizard->form()->EditNomeConfigWizard->setText("Bomba 1");
        const QString cfg = folder() + "Bomba 1.CFG9";
        prompter.push(cfg);
        QVERIFY(FrmWizard->BtnOKWizardClick());
        QVERIFY(!FrmWizard->isVisible());
        QCOMPARE(main->FCanal.size(), 2);
        QCOMPARE(main->model()->NumeroCanais, 4);
        // Run once on the windows just built and once on those read back from the file. A failing
        // QCOMPARE in here leaves only the lambda; the slot goes on, but the test is still marked
        // as failed.
        auto check = [&] {
            TFrmCanal *a = main->FCanal[0], *b = main->FCanal[1];
            QCOMPARE(a->NrCanal, 1);
            QCOMPARE(b->NrCanal, 3);
            QCOMPARE(a->pointName(), QStringLiteral("Motor LA"));
            QCOMPARE(a->tabCount(), 3);
            QCOMPARE(b->tabCount(), 1);
            const TabSetup s0 = a->frame(0)->setup(), s1 = a->frame(1)->setup(), s2 = a->frame(2)->setup();
            // Mode indexes do not follow the order of the wizard's list: Aceleração is 1,
            // Velocidade 2 and Envelope 0. Frequency indexes count from 0 at 50Hz, so 200Hz is 2,
            // 500Hz is 3 and 5kHz is 6.
            QCOMPARE(s0.modeIndex, 1);
            QCOMPARE(s0.indexFreq, 6);
            QCOMPARE(s0.indexPontos, 3);
            QCOMPARE(s0.averages, 4);
            QCOMPARE(s1.modeIndex, 2);
            QCOMPARE(s2.modeIndex, 0);
            QCOMPARE(s2.indexFreq, 3);
            QCOMPARE(b->frame(0)->setup().indexFreq, 2);
        };
        check();
        QCOMPARE(frameForm(main->FCanal[1]->frame(0))->TabTendencia->item(2, 0)->text(), QStringLiteral("Canal 3"));
        QVERIFY(QFile::exists(cfg));
        QCOMPARE(main->model()->NomeConfig, cfg);

        main->model()->FecharTodas = true;
        main->findChild<QAction *>("actFechar")->trigger();
        // Events are processed until the list is empty; without this, the two windows counted
        // after AbreConfig() could be the old ones.
        QTRY_VERIFY(main->FCanal.isEmpty());
        QVERIFY(main->AbreConfig(cfg));
        QCOMPARE(main->FCanal.size(), 2);
        check();
    }

    void limpaTabela()
    {
        ShellTestApp app;
        TFormMain *main = start(app);
        QVERIFY(main);
        Wizard::Plan p{};
        p[0].Nome = QStringLiteral("M");
        p[0].Val[0] = {"Velocidade", "1kHz", "2k", "1"};
        FrmWizard->setPlan(p);
        QCOMPARE(main->NovaJanela(), 0);
        // Moved away from 8 so that the value checked after clearing proves a reset.
        main->model()->NumeroCanais = 2;
        prompter.push(Prompter::Button::Yes);
        FrmWizard->findChild<QAction *>("BtnNewWizard")->trigger();
        // The whole list is compared, so a second question would fail the test as well.
        QCOMPARE(prompter.texts(Prompter::Kind::Question), QStringList{"Fechar todas as janelas?"});
        QTRY_VERIFY(main->FCanal.isEmpty());
        QCOMPARE(main->model()->NumeroCanais, 8);
        QVERIFY(FrmWizard->plan()[0].Nome.isEmpty());
        QVERIFY(FrmWizard->plan()[0].Val[0][0].isEmpty());
        QCOMPARE(FrmWizard->form()->GridWizard->rowCount(), 1);
    }

    void okRefusals()
    {
        ShellTestApp app;
        TFormMain *main = start(app);
        QVERIFY(main);
        Wizard::Plan p{};
        p[0].Nome = QStringLiteral("M");
        p[0].Val[0] = {"Velocidade", "1kHz", "2k", "1"};
        FrmWizard->setPlan(p);

        // the base folder itself selected
        main->setPastaSelecionada(base());
        // One window is opened so that each refusal below can be shown to leave it alone.
        QCOMPARE(main->NovaJanela(), 0);
        QVERIFY(!FrmWizard->BtnOKWizardClick());
        QCOMPARE(prompter.texts(Prompter::Kind::Warning),
                 QStringList{QStringLiteral(u"Defina um Diretório de Dados\nou um Diretório Base")});
        QCOMPARE(main->FCanal.size(), 1);
        // A valid folder is selected again, so the next refusal can only come from the busy flag.
        main->setPastaSelecionada(folder());

        // during an acquisition
        prompter.calls.clear();
        main->acquisition().busyFlag() = true;
        QVERIFY(!FrmWizard->BtnOKWizardClick());
        main->acquisition().busyFlag() = false;
        QCOMPARE(prompter.texts(Prompter::Kind::Warning), QStringList{QStringLiteral(u"O ZUNO está Adquirindo")});
        QCOMPARE(main->FCanal.size(), 1);

        // a window that will not close (its tab is still reading): a message, no hang
        prompter.calls.clear();
        TFrmCanal *w = main->FCanal[0];
        // Marks the tab as still reading, which keeps its window from closing. It is set back at
        // the end so that the application does not shut down with a tab in that state.
        w->frame(0)->engine().FimThreadGrafico = false;
        QElapsedTimer t;
        t.start();
        QVERIFY(!FrmWizard->BtnOKWizardClick());
        QVERIFY(t.elapsed() < 5000);
        QVERIFY(prompter.texts(Prompter::Kind::Warning).contains(QStringLiteral(u"Não foi possível fechar as janelas de leitura.")));
        QCOMPARE(main->FCanal.size(), 1);
        // The count alone would not notice a window closed and replaced by a new one, so the
        // pointer is compared too.
        QCOMPARE(main->FCanal[0].data(), w);
        w->frame(0)->engine().FimThreadGrafico = true;
    }
};

QTEST_MAIN(TestWizard)
#include "tst_wizard.moc"
