// The shortcut editor in the started program: a first start without "Teclas.cfg", a hand-made
// file applied by position at creation, an edit swapped and written byte for byte at Finish,
// Cancel keeping the edits unapplied, and Alt+R, Alt+E and Alt+F running their actions.
#include "ShellTestApp.h"

#include "channels/ui/TfrmWzdTeclas.h"
#include "platform/core/ini/Windows1252.h"
#include "platform/core/prompt/Prompter.h"
#include "ui_TfrmWzdTeclas.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QTimer>
#include <QWizard>
#include <QtTest>

class TestTeclas : public QObject
{
    Q_OBJECT
    ScriptedPrompter prompter;

    static QKeySequence shortcutOf(TFormMain *main, const char *name)
    {
        QAction *a = main->findChild<QAction *>(name);
        return a ? a->shortcut() : QKeySequence();
    }
    static QByteArray readAll(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Picks a key for a row through the cell editor, as the user does.
    static void pick(TfrmWzdTeclas *w, int row, const QString &key)
    {
        QTableWidget *t = w->form()->vlstedtTeclas;
        t->setCurrentCell(row - 1, 1);
        t->editItem(t->item(row - 1, 1));
        auto *combo = qobject_cast<QComboBox *>(t->indexWidget(t->model()->index(row - 1, 1)));
        QVERIFY(combo);
        QCOMPARE(combo->count(), 15);
        QCOMPARE(combo->maxVisibleItems(), 12);
        combo->setEditText(key);
        QMetaObject::invokeMethod(t, "commitData", Q_ARG(QWidget *, combo));
        QMetaObject::invokeMethod(t, "closeEditor", Q_ARG(QWidget *, combo),
                                  Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
    }
    static QString keyOf(TfrmWzdTeclas *w, int row) { return w->form()->vlstedtTeclas->item(row - 1, 1)->text(); }
    static Shortcuts::Rows shown(TfrmWzdTeclas *w)
    {
        Shortcuts::Rows rows;
        for (int row = 1; row <= Shortcuts::Count; ++row)
            rows.append({w->form()->vlstedtTeclas->item(row - 1, 0)->text(), keyOf(w, row)});
        return rows;
    }
    static void finish(TfrmWzdTeclas *w)
    {
        QWizard *wz = w->form()->jvwzdTeclas;
        wz->show();
        while (wz->nextId() != -1)
            wz->next();
        wz->button(QWizard::FinishButton)->click();
    }

private slots:
    void initTestCase() { Prompter::setInstance(&prompter); }
    void cleanupTestCase() { Prompter::setInstance(nullptr); }

    void firstStartKeepsTheLayoutShortcuts()
    {
        ShellTestApp app;
        TFormMain *main = app.run();
        QVERIFY(main && frmWzdTeclas);
        QCOMPARE(shortcutOf(main, "actMSN"), QKeySequence("Ctrl+Shift+F12"));
        QCOMPARE(shortcutOf(main, "actAjuda"), QKeySequence("F1"));
        // the list's defaults are the keys the menus answer
        QCOMPARE(keyOf(frmWzdTeclas, 7), QStringLiteral("F7"));              // Rotas
        QCOMPARE(keyOf(frmWzdTeclas, 8), QStringLiteral("Alt + R"));         // Abrir Rota
        QCOMPARE(keyOf(frmWzdTeclas, 15), QStringLiteral("Ctrl + Shift + F12"));
        const QStringList names = Shortcuts::actionNames();
        QList<QKeySequence> layout;
        for (int row = 1; row <= Shortcuts::Count; ++row) {
            layout << shortcutOf(main, qPrintable(names.at(row - 1)));
            QCOMPARE(QKeySequence::fromString(Shortcuts::conversionText(keyOf(frmWzdTeclas, row)),
                                              QKeySequence::PortableText),
                     layout.last());
        }
        const QString file = app.settingsFolder() + "Teclas.cfg";
        QCOMPARE(frmWzdTeclas->fileName(), file);
        QVERIFY(!QFile::exists(file));

        // the first Finish creates the file and rebinds nothing
        finish(frmWzdTeclas);
        for (int row = 1; row <= Shortcuts::Count; ++row)
            QCOMPARE(shortcutOf(main, qPrintable(names.at(row - 1))), layout.at(row - 1));
        QCOMPARE(readAll(file), Shortcuts::write(shown(frmWzdTeclas)));
    }

    void handMadeFileAppliedByPosition()
    {
        QByteArray file = "Ajuda=F9\r\nQualquer r\xf3tulo=F1\r\n";   // Windows-1252, CRLF, labels edited
        for (int i = 3; i <= 14; ++i)
            file += "Linha " + QByteArray::number(i) + "=F" + QByteArray::number(i % 12 + 1) + "\r\n";
        file += "Medir e salvar=Alt + E\r\n";
        ShellTestApp app;
        QDir().mkpath(app.settingsFolder());
        {
            QFile f(app.settingsFolder() + "Teclas.cfg");
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(file);
        }
        TFormMain *main = app.run();
        QVERIFY(main && frmWzdTeclas);
        QCOMPARE(shortcutOf(main, "actAjuda"), QKeySequence("F9"));
        QCOMPARE(shortcutOf(main, "actSalvarTodos"), QKeySequence("F1"));
        QCOMPARE(shortcutOf(main, "actAbreConfig"), QKeySequence("F4"));
        QCOMPARE(shortcutOf(main, "actMSN"), QKeySequence("Alt+E"));
        QCOMPARE(frmWzdTeclas->form()->vlstedtTeclas->item(1, 0)->text(), QStringLiteral(u"Qualquer rótulo"));

        // an unchanged list is written back byte for byte
        finish(frmWzdTeclas);
        QCOMPARE(readAll(app.settingsFolder() + "Teclas.cfg"), file);
    }

    void swapFinishAndCancel()
    {
        ShellTestApp app;
        TFormMain *main = app.run();
        QVERIFY(main && frmWzdTeclas);
        QAction *previous = main->findChild<QAction *>("actPreviousConfig");
        QVERIFY(previous);

        // row 3 takes row 9's key; both change at Finish
        Shortcuts::Rows expected = shown(frmWzdTeclas);
        const QString key9 = keyOf(frmWzdTeclas, 9);
        QVERIFY(!key9.isEmpty() && key9 != "F3");
        pick(frmWzdTeclas, 3, key9);
        QCOMPARE(keyOf(frmWzdTeclas, 3), key9);
        QCOMPARE(keyOf(frmWzdTeclas, 9), QStringLiteral("F3"));
        QCOMPARE(shortcutOf(main, "actAbreConfig"), QKeySequence("F3"));   // not yet
        finish(frmWzdTeclas);
        QCOMPARE(shortcutOf(main, "actAbreConfig").toString(), Shortcuts::conversionText(key9));
        QCOMPARE(previous->shortcut(), QKeySequence("F3"));
        expected[2].key = key9;
        expected[8].key = "F3";
        QCOMPARE(readAll(app.settingsFolder() + "Teclas.cfg"), Shortcuts::write(expected));

        // Cancel after an edit: the list keeps it, the actions and the file do not change
        pick(frmWzdTeclas, 1, "F5");
        QCOMPARE(keyOf(frmWzdTeclas, 5), QStringLiteral("F1"));
        frmWzdTeclas->form()->jvwzdTeclas->button(QWizard::CancelButton)->click();
        QCOMPARE(shortcutOf(main, "actAjuda"), QKeySequence("F1"));
        QCOMPARE(readAll(app.settingsFolder() + "Teclas.cfg"), Shortcuts::write(expected));
        QCOMPARE(keyOf(frmWzdTeclas, 1), QStringLiteral("F5"));
        // a typed key no row holds changes that row alone
        pick(frmWzdTeclas, 2, "Ctrl + K");
        QCOMPARE(keyOf(frmWzdTeclas, 2), QStringLiteral("Ctrl + K"));
        QCOMPARE(keyOf(frmWzdTeclas, 1), QStringLiteral("F5"));

        // opened again, the editor shows the keys in force, not the cancelled edits
        QTimer::singleShot(0, frmWzdTeclas, [] { frmWzdTeclas->form()->jvwzdTeclas->button(QWizard::CancelButton)->click(); });
        main->findChild<QAction *>("EditarTeclasdeAtalho")->trigger();
        QCOMPARE(shown(frmWzdTeclas), expected);
    }

    void firstShowingOnTheListThenOnTheFirstPage()
    {
        ShellTestApp app;
        TFormMain *main = app.run();
        QVERIFY(main && frmWzdTeclas);
        QWizard *wz = frmWzdTeclas->form()->jvwzdTeclas;
        const QList<int> pages = wz->pageIds();
        QCOMPARE(pages.size(), 3);
        int shown = -2;
        QTimer::singleShot(0, frmWzdTeclas, [&] {
            shown = wz->currentId();
            wz->button(QWizard::CancelButton)->click();
        });
        main->findChild<QAction *>("EditarTeclasdeAtalho")->trigger();
        QCOMPARE(shown, pages[1]);
        QVERIFY(!frmWzdTeclas->isVisible());
        QTimer::singleShot(0, frmWzdTeclas, [&] {
            shown = wz->currentId();
            wz->button(QWizard::CancelButton)->click();
        });
        main->findChild<QAction *>("EditarTeclasdeAtalho")->trigger();
        QCOMPARE(shown, pages[0]);
    }

    void altKeysRunTheirActions()
    {
        ShellTestApp app;
        TFormMain *main = app.run();
        QVERIFY(main && frmWzdTeclas);
        // What the actions do (the route window, the route dialog, the acquisition) is not what
        // is tested here: only that their keys reach them.
        QList<QAction *> actions;
        for (const char *name : {"actRotas", "actAbrirRota", "actMSN"}) {
            QAction *a = main->findChild<QAction *>(name);
            QVERIFY2(a, name);
            a->disconnect();
            actions << a;
        }
        int counts[3] = {0, 0, 0};
        for (int i = 0; i < 3; ++i)
            connect(actions[i], &QAction::triggered, this, [&counts, i] { ++counts[i]; });
        pick(frmWzdTeclas, 7, "Alt + R");
        pick(frmWzdTeclas, 8, "Alt + E");
        pick(frmWzdTeclas, 15, "Alt + F");
        finish(frmWzdTeclas);

        main->show();
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        // the language the program started in is applied from the event loop; the titles follow it
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        for (QAction *a : actions)   // measure-save-next is enabled only while a route is open
            a->setEnabled(true);
        QTest::keyClick(main, Qt::Key_R, Qt::AltModifier);
        QTest::keyClick(main, Qt::Key_E, Qt::AltModifier);
        QTest::keyClick(main, Qt::Key_F, Qt::AltModifier);
        QCOMPARE(counts[0], 1);
        QCOMPARE(counts[1], 1);
        QCOMPARE(counts[2], 1);
        // the menus those letters named keep their titles, without the mnemonic
        QCOMPARE(main->findChild<QMenu *>("Funcoes1")->title(), QStringLiteral(u"Funções"));
        QCOMPARE(main->findChild<QMenu *>("Arquivos1")->title(), QStringLiteral("&Arquivos"));
    }
};

QTEST_MAIN(TestTeclas)
#include "tst_teclas.moc"
