// The main window's command surface: the menu table, the arrangement keys, the refreshes the
// chart preferences ask of every tab, and the information panels of the frame buttons.
#include "ShellTestApp.h"

#include "channels/ui/TFrmCanal.h"
#include "platform/core/prompt/Prompter.h"
#include "platform/ui/chart/RChart.h"
#include "shell/core/settings/SettingsModel.h"
#include "shell/ui/InformationPanel.h"
#include "signal/ui/TFrameSinal.h"
#include "shell/ui/MainChannelWindows.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

// Starts the program anew in each test and drives its main window by object names, key presses and
// synthetic events, then compares what the widgets and the settings hold. Windows that are not
// children of the main window come from the startup object through toolWindow(), and channel
// windows come from FCanal or, as MDI frames, from subs(). Settings written straight into values()
// reach the open charts and splitters through notifyChanged(), while a change made in the
// preferences window is checked right after the click or key. The scripted prompter is the one
// object shared by the tests, so it is emptied before each of them.
class TestWindowTools : public QObject
{
    Q_OBJECT
    ScriptedPrompter prompter;

    // Compares object names one by one and gives null when no tool window has that name.
    static QWidget *toolWindow(ShellTestApp &app, const char *name)
    {
        for (QWidget *w : app.startup->toolWindows())
            if (w->objectName() == QLatin1String(name))
                return w;
        return nullptr;
    }
    // The list comes in Qt's default order, that of creation, whichever window is active. The
    // tests count on it: index 0 is the window opened first.
    static QList<QMdiSubWindow *> subs(TFormMain *main)
    {
        return main->findChild<QMdiArea *>("MdiArea")->subWindowList();
    }
    // "text|shortcut|hint" of each item, "-" for a separator, "(hidden)" after a hidden item's
    // text, "[x]" after a checked one; the hint only where it differs from the text.
    static QStringList layout(const QList<QAction *> &actions)
    {
        QStringList out;
        for (QAction *a : actions) {
            // A separator gets its row here and skips the rest, so its empty text and key leave no
            // stray "|".
            if (a->isSeparator()) {
                out << QStringLiteral("-");
                continue;
            }
            QString row = a->text();
            // The marks are added in a fixed order, hidden before checked, and the expected rows
            // must be written the same way.
            if (!a->isVisible())
                row += QStringLiteral(" (hidden)");
            if (a->isChecked())
                row += QStringLiteral(" [x]");
            // The "|" is written even without a key, so "English" gives "English|". The portable
            // form keeps key names such as "Ctrl" the same whatever the platform or language.
            row += QLatin1Char('|') + a->shortcut().toString(QKeySequence::PortableText);
            // Rebuilds the tip Qt makes from the text when none is set, to leave that one out.
            // "Editar Teclas de Atalho..." becomes "Editar Teclas de Atalho", equal to its tip,
            // and the row ends at the "|". "Stop" has no key and the tip "Parar", which differs,
            // so its row is "Stop||Parar".
            QString plain = QString(a->text()).remove(QLatin1Char('&'));
            if (plain.endsWith(QStringLiteral("...")))
                plain.chop(3);   // a tool tip made from the text leaves the dots out
            if (a->toolTip() != plain)
                row += QLatin1Char('|') + a->toolTip();
            out << row;
        }
        return out;
    }

private slots:
    // Runs once, before the first test, so the prompter is in place when a ShellTestApp starts the
    // program.
    void initTestCase() { Prompter::setInstance(&prompter); }
    // Takes the pointer back before the test object, which owns the prompter, is destroyed.
    void cleanupTestCase() { Prompter::setInstance(nullptr); }
    // Qt Test calls this before each test and before each data row, so answers or recorded calls
    // left by one do not reach the next.
    void init() { prompter.answers.clear(); prompter.calls.clear(); }

    // Reads the menus as they stand just after the start, with no channel window open; checks,
    // keys and hidden items are those of that moment.
    void menuTable()
    {
        ShellTestApp app;
        TFormMain *main = app.run();
        QStringList titles;
        for (QAction *a : main->menuBar()->actions())
            if (a->menu() != main->findChild<QMenu *>("Rota1"))   // the route menu is the route actions'
                titles << a->text();
        QCOMPARE(titles, (QStringList{"&Arquivos", "&Canais", u"&Conexão"_qs, u"&Funções"_qs, u"&Preferências"_qs,
                                      "&Idioma", "&Sobre"}));
        QCOMPARE(main->findChild<QMenu *>("Funcoes1")->menuAction()->toolTip(), QStringLiteral("Ctrl-F"));
        // value(0) gives null for an empty menu, so a missing first item fails the comparison
        // instead of stopping the program.
        QCOMPARE(main->findChild<QMenu *>("Arquivos1")->actions().value(0),
                 main->findChild<QMenu *>("MenuRecentes")->menuAction());
        // Empty because the channel menu lists open windows and their tabs;
        // arrangementKeysRunTheActions() sees it fill.
        QVERIFY(main->findChild<QMenu *>("Canais1")->actions().isEmpty());

        QCOMPARE(layout(main->findChild<QMenu *>("Conexao1")->actions()),
                 (QStringList{"&HID (hidden)|", "&USB [x]|", "Int&ernet|", "Intr&anet|", u"Máquina &Virtual|"_qs}));
        // "Mede, Salva e Abre Próximo Ponto" belongs to the route actions, whichever menu holds it.
        QList<QAction *> funcoes = main->findChild<QMenu *>("Funcoes1")->actions();
        // Taken out by pointer, which does nothing if the action is not in this menu, so the
        // expected rows hold in both cases.
        funcoes.removeAll(main->findChild<QAction *>("actMSN"));
        QCOMPARE(layout(funcoes),
                 (QStringList{"Salvar Todos|F2", u"Abre Configuração|F3"_qs, u"Salva Configuração|"_qs,
                              u"Aquisição|F4|Medir"_qs, "Adquire e Salva|F5", "Nova Janela (hidden)|Alt+J",
                              "Janelas Hor. (hidden)|Alt+H|Ajusta Janelas Horizontalmente",
                              "Janelas Ver. (hidden)|Alt+V|Ajusta Janelas Verticalmente", "-",
                              "Agendador de medidas...|", "Editar Teclas de Atalho...|", "-",
                              "Importar CSV &Espectro|", "Importar CSV &Tempo|"}));
        QCOMPARE(layout(main->findChild<QMenu *>("IdiomaMenu")->actions()),
                 (QStringList{u"Português [x]|"_qs, "English|", u"Español|"_qs}));
        QCOMPARE(layout(main->findChild<QMenu *>("Sobre1")->actions()), (QStringList{"Ajuda|F1", "&Valdrena||Sobre"}));

        // The actions of the main window that no menu shows, and the split button's drop-down.
        QList<QAction *> actions;
        // The order of the names is the order of the expected rows below.
        for (const char *name : {"actSalvaConfig", "actNovaJanela", "actJanelasHor", "actJanelasVer", "actCascata",
                                 "actMinimizar", "actFechar", "ActStop"})
            actions << main->findChild<QAction *>(name);
        // These are other objects than the items of the same text in the functions menu: there
        // "Salva Configuração" has no key and "Nova Janela" is hidden, here the first has F6 and
        // the second is visible.
        QCOMPARE(layout(actions),
                 (QStringList{u"Salva Configuração|F6"_qs, "Nova Janela|Alt+J",
                              "Janelas Hor.|Alt+H|Ajusta Janelas Horizontalmente",
                              "Janelas Ver.|Alt+V|Ajusta Janelas Verticalmente", "Cascata|", "Minimizar Todas|",
                              "Fechar Todas|", "Stop||Parar"}));
        QVERIFY(!main->findChild<QAction *>("actSalvarTodos")->isEnabled());
        QStringList popup;
        for (QAction *a : main->findChild<QMenu *>("PopupMenuJanela")->actions())
            popup << a->objectName();
        // Object names are compared, in menu order, so a change of the items' texts does not
        // matter here.
        QCOMPARE(popup, (QStringList{"NJanela", "Vertical", "Horizontal", "Cascata", "MinimizarTodas", "FecharTodas1"}));
        QCOMPARE(main->windows().buttonJanela()->defaultAction(), main->findChild<QAction *>("actNovaJanela"));
    }

    // Alt+J, Alt+H and Alt+V run the actions: a new window rebuilds the channel menu and
    // follows the arrangement preference; the split button takes each action.
    void arrangementKeysRunTheActions()
    {
        ShellTestApp app;
        TFormMain *main = app.run();
        // Set before the first Alt+J, since the preference is applied as a window opens.
        main->settings()->values().organizaNovaJanela = 1;   // tile horizontally
        main->activateWindow();
        // Shortcuts are matched only in the active window; without the wait the key presses could
        // come too early and run nothing.
        QVERIFY(QTest::qWaitForWindowActive(main));
        QTest::keyClick(main, Qt::Key_J, Qt::AltModifier);
        QTest::keyClick(main, Qt::Key_J, Qt::AltModifier);
        QCOMPARE(main->FCanal.size(), 2);
        QCOMPARE(main->findChild<QMenu *>("Canais1")->actions().size(), 4);   // a window and its tab each
        // The button shows the arrangement and not "Nova Janela", although Alt+J was the key
        // pressed: the tiling that follows a new window also sets the button.
        QCOMPARE(main->windows().buttonJanela()->defaultAction(), main->findChild<QAction *>("actJanelasHor"));
        // Same x and different y means one above the other, which is what "horizontal" stands for
        // here; "vertical" puts the windows side by side, with the same y.
        QCOMPARE(subs(main)[0]->x(), subs(main)[1]->x());   // the preference laid them out
        QVERIFY(subs(main)[0]->y() != subs(main)[1]->y());

        QTest::keyClick(main, Qt::Key_V, Qt::AltModifier);
        QCOMPARE(subs(main)[0]->y(), subs(main)[1]->y());
        QVERIFY(subs(main)[0]->x() != subs(main)[1]->x());
        QCOMPARE(main->windows().buttonJanela()->defaultAction(), main->findChild<QAction *>("actJanelasVer"));
        QTest::keyClick(main, Qt::Key_H, Qt::AltModifier);
        QCOMPARE(subs(main)[0]->x(), subs(main)[1]->x());
        QCOMPARE(main->windows().buttonJanela()->defaultAction(), main->findChild<QAction *>("actJanelasHor"));
        // A tool button takes its tip from its default action, so the tip has to change along with
        // it.
        QCOMPARE(main->windows().buttonJanela()->toolTip(), QStringLiteral("Ajusta Janelas Horizontalmente"));
    }

    // Each row is a value of organizaNovaJanela: 0 expects windows side by side, 1 one above the
    // other, and 3 no arranging.
    void newWindowFollowsTheArrangementPreference_data()
    {
        QTest::addColumn<int>("preference");
        QTest::newRow("vertical") << 0;
        QTest::newRow("horizontal") << 1;
        QTest::newRow("none") << 3;
    }
    void newWindowFollowsTheArrangementPreference()
    {
        QFETCH(int, preference);
        ShellTestApp app;
        TFormMain *main = app.run();
        main->settings()->values().organizaNovaJanela = preference;
        auto *nova = main->findChild<QAction *>("actNovaJanela");
        nova->trigger();
        // Moved between the two openings to a place that tells the cases apart: with preference 3
        // this geometry must survive the second opening.
        subs(main)[0]->setGeometry(200, 150, 300, 200);
        nova->trigger();
        const QList<QMdiSubWindow *> s = subs(main);
        if (preference == 0) {
            QCOMPARE(s[0]->y(), s[1]->y());
            QVERIFY(s[0]->x() != s[1]->x());
        } else if (preference == 1) {
            QCOMPARE(s[0]->x(), s[1]->x());
            QVERIFY(s[0]->y() != s[1]->y());
        } else {
            // "Nenhum": the first stays where it was put, the new one at its own place.
            QCOMPARE(s[0]->geometry(), QRect(200, 150, 300, 200));
            QCOMPARE(s[1]->pos(), QPoint(30, 30));
        }
    }

    // Every refresh over no window does nothing; a window without tabs is passed over while
    // the tabs of the others take the change.
    void refreshesPassOverWindowsWithoutTabs()
    {
        ShellTestApp app;
        TFormMain *main = app.run();
        // Kept as one call because it runs twice: first over an empty window list, then over one
        // window without tabs beside one with two.
        const auto runAll = [main] {
            main->windows().Grid_ON();
            main->windows().SetGraficos();
            main->windows().MostraFiguraFundo();
            main->windows().IconesLaterias();
            main->windows().InclinaTexto();
            main->windows().JanOpEsqV();
            main->windows().JanOpCentV();
            main->windows().JanOpDirV();
            main->windows().SplitEsquerdoChange();
            main->windows().SplitCentralChange();
            main->windows().SplitDireitoChange();
        };
        runAll();
        QVERIFY(main->FCanal.isEmpty());

        main->NovaJanela();
        main->NovaJanela();
        TFrmCanal *empty = main->FCanal[0];
        // The flag is set before the close is asked for; the window's only tab then closes and the
        // window stays in FCanal with none.
        empty->FecharTodosTabs = true;
        QVERIFY(empty->PageControlCanalClose(0));
        QCoreApplication::processEvents();
        QCOMPARE(empty->tabCount(), 0);
        TFrmCanal *full = main->FCanal[1];
        full->BtnNovaAbaClick();
        // A new window starts with one tab, and the button adds the second.
        QCOMPARE(full->tabCount(), 2);
        runAll();

        SettingsValues &v = main->settings()->values();
        v.inclinaTexto = 30;
        v.grade = true;
        // Writing to values() alone does not tell the charts; this call does. It also passes over
        // the window without tabs, which must still have none afterwards.
        main->settings()->notifyChanged();
        for (int t = 0; t < full->tabCount(); ++t) {
            RChart *freq = full->frame(t)->RChartFreq();
            // The label's rotation is the preference with its sign turned: 30 gives -30.
            QCOMPARE(freq->labels().label(20)->rotation(), -30.0);
            QCOMPARE(full->frame(t)->RChartTendencia()->labels().label(50)->rotation(), -30.0);
        }
        QCOMPARE(empty->tabCount(), 0);
    }

    // The orientation chosen in the preferences window and the stored positions reach every
    // tab of every window, the tabs not shown included.
    void splittersReachEveryTab()
    {
        ShellTestApp app;
        TFormMain *main = app.run();
        // Two windows of two tabs each, so four frames, two of which lie behind another tab.
        for (int i = 0; i < 2; ++i) {
            main->NovaJanela();
            main->FCanal[i]->BtnNovaAbaClick();
        }
        QWidget *prefs = toolWindow(app, "FrmPreferencias");
        QVERIFY(prefs);
        // A failed QCOMPARE inside the check leaves only that check: the loop goes on to the next
        // tab, and the test is still reported as failed.
        const auto everyTab = [main](const std::function<void(TFrameSinal *)> &check) {
            for (TFrmCanal *w : main->channelWindows())
                for (int t = 0; t < w->tabCount(); ++t)
                    check(w->frame(t));
        };
        // Room enough for the arrangement the preferences choose (a narrow window puts its panes
        // one above the other whatever they say) and for shares not bent by the panes' least sizes.
        // (The trend chart beside its table takes more than a third of 1800 px.)
        main->resize(2600, 1300);
        for (QMdiSubWindow *s : subs(main))
            s->setGeometry(0, 0, 2500, 1200);
        // Several rounds, because handling one resize can post further layout events, and the
        // sizes must have settled before anything is compared.
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        // The central and the right splitter are each set both ways, so at least one of the two
        // clicks has to change something. The order also fixes what the shares are measured on
        // later: the central splitter ends horizontal, the right one vertical.
        const struct { const char *radio, *splitter; Qt::Orientation o; } orientations[] = {
            {"RadioButtonJanOpCentV", "SplitterCentral", Qt::Vertical},
            {"RadioButtonJanOpCentH", "SplitterCentral", Qt::Horizontal},
            {"RadioButtonJanOpEsqH", "SplitterEsquerdo", Qt::Horizontal},
            {"RadioButtonJanOpDirH", "SplitterDireito", Qt::Horizontal},
            {"RadioButtonJanOpDirV", "SplitterDireito", Qt::Vertical},
        };
        for (const auto &o : orientations) {
            // The click takes effect at once, with no confirmation, so the frames are checked
            // straight after it.
            prefs->findChild<QRadioButton *>(o.radio)->click();
            everyTab([&](TFrameSinal *f) { QCOMPARE(f->findChild<QSplitter *>(o.splitter)->orientation(), o.o); });
        }

        main->settings()->values().splitterCentral = 30;
        main->settings()->values().splitterDireito = 35;
        main->settings()->notifyChanged();
        // Percentage held by the first pane: sizes 300 and 700 give 30. The lower bound of 1
        // avoids dividing by zero when both panes still have size 0.
        const auto share = [](QSplitter *s) {
            const QList<int> sizes = s->sizes();
            return 100.0 * sizes.value(0) / std::max(1, sizes.value(0) + sizes.value(1));
        };
        for (TFrmCanal *w : main->channelWindows()) {
            for (int t = 0; t < w->tabCount(); ++t) {
                // Brings the tab to the front and lets it be laid out, because the sizes of a page
                // not yet shown need not be the final ones.
                w->findChild<QTabWidget *>("PageControlCanal")->setCurrentIndex(t);
                QCoreApplication::processEvents();
                TFrameSinal *f = w->frame(t);
                // The margin of 3 points leaves room for whole pixels and for the panes' least
                // sizes.
                QVERIFY(std::abs(share(f->findChild<QSplitter *>("SplitterCentral")) - 30) < 3);
                QVERIFY(std::abs(share(f->findChild<QSplitter *>("SplitterDireito")) - 35) < 3);
            }
        }
    }

    void emptyAngleBecomes45BeforeTheLabelsTurn()
    {
        ShellTestApp app;
        TFormMain *main = app.run();
        main->NovaJanela();
        QWidget *prefs = toolWindow(app, "FrmPreferencias");
        auto *angle = prefs->findChild<QSpinBox *>("SpinEditInclinaTexto");
        // Gives the labels a known angle other than 45 first, so the later -45 can only come from
        // the emptied field.
        angle->setValue(20);
        RChart *freq = main->FCanal[0]->frame(0)->RChartFreq();
        QCOMPARE(freq->labels().label(20)->rotation(), -20.0);
        // Empties the editor inside the spin box, as a user deleting the digits would; the Return
        // that follows ends the edit.
        angle->findChild<QLineEdit *>()->clear();
        QTest::keyClick(angle, Qt::Key_Return);
        QCOMPARE(angle->text(), QStringLiteral("45"));
        // The replacement has to reach the field, the stored setting and the labels of both
        // charts, so all of them are checked.
        QCOMPARE(main->settings()->values().inclinaTexto, 45);
        QCOMPARE(freq->labels().label(20)->rotation(), -45.0);
        QCOMPARE(main->FCanal[0]->frame(0)->RChartTendencia()->labels().label(30)->rotation(), -45.0);
    }

    // The orbit window opened while the channels are read cannot start a reading of its own.
    void orbitOpenedDuringAReadingCannotRead()
    {
        ShellTestApp app;
        TFormMain *main = app.run();
        QWidget *orbita = toolWindow(app, "FrmOrbita");
        auto *ler = orbita->findChild<QAbstractButton *>("BtnLerOrbita");
        auto *button = main->findChild<QAction *>("BtnOrbita");
        QVERIFY(ler && button);
        button->setChecked(true);
        // Shows that the read button is enabled when no reading runs; otherwise finding it
        // disabled below would prove nothing.
        QVERIFY(orbita->isVisible() && ler->isEnabled());
        button->setChecked(false);
        // The reading starts while the orbit window is closed, so the window has to take account
        // of it when it opens.
        main->findChild<QAction *>("BtnLerTodosCanais")->setChecked(true);
        button->setChecked(true);
        QVERIFY(orbita->isVisible());
        QVERIFY(!ler->isEnabled());
        // Ends the reading before the program is taken down.
        main->findChild<QAction *>("BtnLerTodosCanais")->setChecked(false);
    }

    // Shift over a frame button shows its panel below the tool bar, 100 pixels from the right
    // edge; the pointer leaving the button or the panel hides it.
    void informationPanels_data()
    {
        // The panel travels as an int, cast from InfoPanelId here and back in the test, so the
        // enum needs no registration as a meta type.
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("panel");
        QTest::addColumn<bool>("needsModeA");
        QTest::newRow("harmonics") << "BtnHarmonica" << int(InfoPanelId::Prima) << false;
        QTest::newRow("mode") << "BtnNorma" << int(InfoPanelId::Secunda) << true;
        QTest::newRow("integration") << "BtnIntegral" << int(InfoPanelId::Tercia) << false;
    }
    void informationPanels()
    {
        QFETCH(QString, button);
        QFETCH(int, panel);
        QFETCH(bool, needsModeA);
        ShellTestApp app;
        TFormMain *main = app.run();
        main->resize(1000, 700);
        main->NovaJanela();
        TFrameSinal *frame = main->FCanal[0]->frame(0);
        auto *b = frame->findChild<QToolButton *>(button);
        InformationPanel *p = main->windows().infoPanel(InfoPanelId(panel));
        QVERIFY(b && p);
        QCOMPARE(p->objectName(), QLatin1String(InformationPanel::objectNameOf(InfoPanelId(panel))));
        QVERIFY(!p->isVisible());
        // The label's name is "Texto" followed by the panel's name without its first five
        // characters.
        QVERIFY(!p->findChild<QLabel *>(QStringLiteral("Texto") + p->objectName().mid(5))->text().isEmpty());
        // Sent straight to the button, so the real pointer plays no part and the modifiers are
        // those in the event. sendEvent() returns after the handling, and the panel can be checked
        // at once.
        const auto hover = [b](Qt::KeyboardModifiers mods) {
            QHoverEvent e(QEvent::HoverMove, QPointF(3, 3), b->mapToGlobal(QPointF(3, 3)), QPointF(2, 2), mods);
            QCoreApplication::sendEvent(b, &e);
        };
        const auto leave = [](QWidget *w) {
            QEvent e(QEvent::Leave);
            QCoreApplication::sendEvent(w, &e);
        };

        // Without Shift the same movement must show nothing.
        hover(Qt::NoModifier);
        QVERIFY(!p->isVisible());
        hover(Qt::ShiftModifier);
        if (needsModeA) {
            // The tab starts in mode V: only mode A shows the panel.
            QVERIFY(!p->isVisible());
            // Ends the first hover, then clicks through the modes until the button reads "A"; the
            // new hover is then judged in that mode.
            leave(b);
            while (b->text() != QStringLiteral("A"))
                b->click();
            hover(Qt::ShiftModifier);
        }
        QVERIFY(p->isVisible());
        // Below the lowest row of tool bars.
        int below = 0;
        // Hidden bars are skipped since they take no room. The bottom edge is mapped to the main
        // window's coordinates, the ones the panel's position is compared in.
        for (const QToolBar *bar : main->findChildren<QToolBar *>())
            if (bar->isVisible())
                below = std::max(below, bar->mapTo(main, QPoint(0, bar->height())).y());
        // right() is the last pixel inside the panel, hence the 1: with a width of 1000 it is 899,
        // and 899 + 1 = 1000 - 100.
        QCOMPARE(p->geometry().right() + 1, main->width() - 100);
        // The panel may start at the bars' lower edge or up to 4 pixels under it.
        QVERIFY2(p->y() >= below && p->y() <= below + 4, qPrintable(QStringLiteral("%1 below %2").arg(p->y()).arg(below)));
        leave(b);
        QVERIFY(!p->isVisible());

        // Shown a second time to try the other way out, the pointer leaving the panel and not the
        // button.
        hover(Qt::ShiftModifier);
        QVERIFY(p->isVisible());
        leave(p);
        QVERIFY(!p->isVisible());
    }
};

// Creates the one QApplication on which all the tests start the program.
QTEST_MAIN(TestWindowTools)
#include "tst_windowtools.moc"
