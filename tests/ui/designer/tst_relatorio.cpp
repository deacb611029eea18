// The template designer program's window: size, menus with their items and separators bound to the
// designer's commands, the preview and the hidden tool windows, the start template, and closing with a
// changed template.
#include "designer/core/RelatorioStart.h"
#include "designer/ui/RelatorioLanguage.h"
#include "designer/ui/TfrmAbout.h"
#include "designer/ui/TfrmGeradorRelatorio.h"
#include "platform/core/prompt/Prompter.h"
#include "platform/core/report/ReportXml.h"
#include "platform/ui/report/ReportDesignerWidget.h"
#include "platform/ui/report/ReportPreview.h"

#include <QDockWidget>
#include <QMenuBar>
#include <QPainter>
#include <QTabWidget>
#include <QToolBar>
#include <QTemporaryDir>
#include <QtTest>

using Report::DesignerWidget;

// Each slot builds its own window or box; what they share is the prompter and the language
// installed in the application.
class TestRelatorio : public QObject
{
    Q_OBJECT
    ScriptedPrompter prompter;

    // Uses object names rather than captions, so the lists do not depend on the language; "-"
    // marks a separator, which lets one comparison cover items, order and grouping.
    static QStringList layout(QMenu *m)
    {
        QStringList out;
        for (QAction *a : m->actions())
            out << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
        return out;
    }

private slots:
    // Qt Test calls this before every test slot. The fresh prompter discards any state, such as
    // unused answers, left by the slot before.
    void init()
    {
        prompter = ScriptedPrompter();
        Prompter::setInstance(&prompter);
    }

    void windowMenusAndHiddenParts()
    {
        TfrmGeradorRelatorio w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowTitle(), QStringLiteral("Gerador de Relatório"));
        QCOMPARE(w.centralWidget()->size(), QSize(862, 586));
        auto *pages = w.findChild<QTabWidget *>(QStringLiteral("PageControl"));
        QVERIFY(pages);
        QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("DesignerSheet"));
        // Tab 1 is the preview; it stays hidden until the preview command is used.
        QVERIFY(!pages->isTabVisible(1));
        // isHidden() looks at the dock's own state, whereas isVisible() would also be false merely
        // because a parent is not showing.
        for (const char *dock : {"FInspector", "FDataTree", "FReportTree"})
            QVERIFY(w.designer()->findChild<QDockWidget *>(QString::fromLatin1(dock))->isHidden());
        // "New Report" is not on the Standard bar, also once the bars are laid out anew.
        w.resize(700, w.height());
        w.resize(862, w.height());
        // Layout requests are posted events, so the bars are not settled until the loop has run.
        QApplication::processEvents();
        QToolBar *standard = w.designer()->toolBar(DesignerWidget::StandardTBCmd);
        const QWidget *b = standard->widgetForAction(w.designer()->action(DesignerWidget::NewReportCmd));
        // widgetForAction() gives null for an action that is not on the bar; a button that exists
        // but is not visible is accepted too.
        QVERIFY(!b || !b->isVisible());

        QStringList titles;
        for (QAction *a : w.menuBar()->actions())
            titles << a->text();
        QCOMPARE(titles, (QStringList{"Arquivo", "Editar", "Relatório", "Visualizar", "Ajuda"}));
        QCOMPARE(layout(w.menuBar()->findChild<QMenu *>(QStringLiteral("FileMenu"))),
                 (QStringList{"Novo", "OpenMI", "SaveMI", "SaveasMI", "-", "PagesettingsMI", "-", "ExitMI"}));
        QCOMPARE(layout(w.menuBar()->findChild<QMenu *>(QStringLiteral("EditMenu"))),
                 (QStringList{"UndoMI", "RedoMI", "-", "CutMI", "CopyMI", "PasteMI", "-", "DeleteMI", "DeletePageMI",
                              "SelectAllMI", "GroupMI", "UngroupMI", "EditMI", "-", "FindMI", "ReplaceMI",
                              "FindNextMI", "-", "BringtoFrontMI", "SendtoBackMI"}));
        QCOMPARE(layout(w.menuBar()->findChild<QMenu *>(QStringLiteral("ViewMenu"))),
                 (QStringList{"ToolbarsMI", "-", "RulersMI", "GuidesMI", "DeleteGuidesMI", "-", "OptionsMI"}));
        QCOMPARE(w.menuItem(QStringLiteral("Novo"))->text(), QStringLiteral("Novo"));
        QCOMPARE(w.menuItem(QStringLiteral("UndoMI"))->text(), QStringLiteral("Desfazer"));
        QCOMPARE(w.menuItem(QStringLiteral("UndoMI"))->shortcut(), QKeySequence(QKeySequence::Undo));
        QVERIFY(w.menuItem(QStringLiteral("StylesMI"))->isEnabled());
        QCOMPARE(layout(w.menuItem(QStringLiteral("ToolbarsMI"))->menu()),
                 (QStringList{"StandardMI", "TextMI", "FrameMI", "AlignmentPaletteMI", "ObjectsMI"}));

        // Items follow their command's state and run it.
        QVERIFY(!w.menuItem(QStringLiteral("CutMI"))->isEnabled());
        // The window already holds a start template, so there is something to select and the cut
        // command becomes available.
        w.menuItem(QStringLiteral("SelectAllMI"))->trigger();
        QVERIFY(w.menuItem(QStringLiteral("CutMI"))->isEnabled());
        // Counted relative to the start template, which brings pages of its own: "Novo" adds one
        // and undo takes it away.
        const int pagesBefore = w.designer()->document().pageCount();
        w.menuItem(QStringLiteral("Novo"))->trigger();
        QCOMPARE(w.designer()->document().pageCount(), pagesBefore + 1);
        QVERIFY(w.menuItem(QStringLiteral("UndoMI"))->isEnabled());
        w.menuItem(QStringLiteral("UndoMI"))->trigger();
        QCOMPARE(w.designer()->document().pageCount(), pagesBefore);

        // The tool windows cannot be brought back from the menus; hidden again at every show.
        w.designer()->findChild<QDockWidget *>(QStringLiteral("FDataTree"))->show();
        // Hiding the docks once at construction would not pass here: the dock was opened by hand,
        // and the second show has to hide it again.
        w.hide();
        w.show();
        QVERIFY(w.designer()->findChild<QDockWidget *>(QStringLiteral("FDataTree"))->isHidden());
    }

    // The Standard bar's preview button shows the template being edited, prepared, on the preview
    // tab; the designer's tab takes the preview away again.
    void previewButtonShowsTheCurrentTemplate()
    {
        TfrmGeradorRelatorio w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        Report::Template t = Relatorio::initialTemplate();
        // Points into t, so the edits below change t itself and must come before it is handed to
        // the designer.
        Report::Object *memo = t.pages[1].find(QStringLiteral("Memo1"));
        QVERIFY(memo);
        memo->text = QStringLiteral("Rotor 7 equilibrado em [Date]");
        // Large text in a taller box gives the pixel count further down enough ink to find.
        memo->font.size = 20;
        memo->height = 40;
        w.designer()->setTemplate(t);
        // Edited after loading: the preview shows the template as it is now.
        w.designer()->document().select({QStringLiteral("CheckBox1")});
        // The selection was made directly on the document, so the designer is refreshed before its
        // command state is read. If the selection did not reach the command, the next check fails
        // here rather than later as a leftover CheckBox1.
        w.designer()->refresh();
        QVERIFY(w.designer()->action(DesignerWidget::DeleteCmd)->isEnabled());
        w.designer()->action(DesignerWidget::DeleteCmd)->trigger();

        auto *pages = w.findChild<QTabWidget *>(QStringLiteral("PageControl"));
        QToolBar *standard = w.designer()->toolBar(DesignerWidget::StandardTBCmd);
        QWidget *button = standard->widgetForAction(w.designer()->action(DesignerWidget::PreviewCmd));
        QVERIFY(button && button->isVisible());
        // A real click on the bar's button, not a trigger of the action, so the button itself is
        // tested; it has to be visible for that.
        QTest::mouseClick(button, Qt::LeftButton);
        // Keeps the event loop running until the page changes or the time runs out, so the switch
        // need not be immediate.
        QTRY_COMPARE(pages->currentWidget()->objectName(), QStringLiteral("PreviewSheet"));
        QVERIFY(pages->isTabVisible(1));
        QVERIFY(w.preview()->isVisible());

        const Report::Template &shown = w.preview()->report();
        QVERIFY(!shown.pages.isEmpty());
        const Report::Object *printed = nullptr;
        // Keeps the first match and looks through all pages, since the prepared report need not
        // have the page numbering of the template. The pointer refers into the preview's own
        // report.
        for (const Report::Page &p : shown.pages)
            printed = printed ? printed : p.find(QStringLiteral("Memo1"));
        QVERIFY(printed);
        // Prepared: the date is filled in.
        QCOMPARE(printed->text, QStringLiteral("Rotor 7 equilibrado em ") + QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
        for (const Report::Page &p : shown.pages)
            QVERIFY(!p.find(QStringLiteral("CheckBox1")));
        // Drawn: the text's ink on the page.
        const QImage page = w.preview()->grabPage();
        QVERIFY(!page.isNull());
        int dark = 0;
        // Samples every second pixel both ways, a quarter of the page: 100x100 would give 2500
        // samples. Each dark one adds 1, so a blank page ends at 0 and fails the check for more
        // than 20.
        for (int y = 0; y < page.height(); y += 2)
            for (int x = 0; x < page.width(); x += 2)
                dark += qGray(page.pixel(x, y)) < 100;
        QVERIFY2(dark > 20, qPrintable(QString::number(dark)));

        // Changing to the designer's tab is enough to hide the preview tab; no separate close
        // command is needed.
        pages->setCurrentIndex(0);
        QVERIFY(!pages->isTabVisible(1));
    }

    void startTemplateAndClosingAChangedOne()
    {
        QTemporaryDir dir;
        Report::Template t;
        t.addPage(QStringLiteral("Page1"));
        Report::Object o;
        // The left position is not set, and the last check of this test relies on it starting at
        // 0.
        o.name = QStringLiteral("Marca");
        o.width = 50;
        o.height = 20;
        t.addObject(t.pages[0], o);
        // The extension is in capitals, so the start file must be recognised regardless of case.
        const QString path = dir.filePath(QStringLiteral("x.FR3"));
        QVERIFY(Report::saveTemplate(path, t));

        TfrmGeradorRelatorio w;
        // Without a file the window opens with the built-in template, recognised by Rich1; Marca
        // exists only in the file saved above.
        QVERIFY(w.designer()->document().page()->find(QStringLiteral("Rich1")));
        // The list has the form of program arguments: the program's name first, then the file.
        w.loadStartTemplate(Relatorio::templateToOpen({QStringLiteral("relatorio"), path}));
        QVERIFY(w.designer()->document().page()->find(QStringLiteral("Marca")));
        w.show();

        // Moving the selection changes the template, and that is what makes closing ask a
        // question.
        w.designer()->document().selectAll();
        w.designer()->document().moveSelection(4, 4);
        // The answer must be queued before the trigger, because the question is asked while the
        // command runs.
        prompter.push(Prompter::Button::Cancel);
        w.menuItem(QStringLiteral("ExitMI"))->trigger();
        QVERIFY(w.isVisible());
        // Cancel left the window open and the template still changed, so the question comes again.
        // Yes saves to the file the template was loaded from, then closes.
        prompter.push(Prompter::Button::Yes);
        w.menuItem(QStringLiteral("ExitMI"))->trigger();
        QVERIFY(!w.isVisible());
        Report::Template back;
        QVERIFY(Report::loadTemplate(path, back));
        // One move by 4 from 0, read back from disk, which proves that the save happened and that
        // Cancel did not lose the edit.
        QCOMPARE(back.pages[0].objects[0].left, 4.0);
    }

    // The program's catalogues are embedded: English and Spanish windows show translated captions,
    // down to the designer's tool bars; Portuguese installs none.
    void englishAndSpanishCaptions()
    {
        struct Case { const char *language; const char *title; QStringList menus; const char *novo; const char *frame; };
        // Portuguese comes last, so the slot after this one runs with the source texts.
        const Case cases[] = {
            {"en", "Report Generator", {"File", "Edit", "Report", "View", "Help"}, "New", "Full frame"},
            {"es", "Generador de informes", {"Archivo", "Editar", "Informe", "Ver", "Ayuda"}, "Nuevo", "Marco completo"},
            {"pt", "Gerador de Relatório", {"Arquivo", "Editar", "Relatório", "Visualizar", "Ajuda"}, "Novo",
             "Moldura completa"}};
        for (const Case &c : cases) {
            // Must precede the window: captions looked up during construction come from the
            // catalogue installed at that moment. Hence a new window for each case.
            QVERIFY(Relatorio::installLanguage(QString::fromLatin1(c.language)));
            TfrmGeradorRelatorio w;
            QCOMPARE(w.windowTitle(), QString::fromUtf8(c.title));
            QStringList titles;
            for (QAction *a : w.menuBar()->actions())
                titles << a->text();
            QCOMPARE(titles, c.menus);
            QCOMPARE(w.menuItem(QStringLiteral("Novo"))->text(), QString::fromUtf8(c.novo));
            // This action belongs to the designer widget rather than to the menus, so it shows
            // that the translation reaches that part too.
            QCOMPARE(w.designer()->findChild<QAction *>(QStringLiteral("FrameAllCmd"))->text(), QString::fromUtf8(c.frame));
        }
        // A language without a catalogue is refused with false.
        QVERIFY(!Relatorio::installLanguage(QStringLiteral("fr")));
    }

    void aboutBoxCaption()
    {
        TfrmAbout about;
        QVERIFY(about.windowTitle().startsWith(QStringLiteral("VALDRENA - QD470 - ")));
        // The prefix checked above is 8 + 3 + 5 + 3 = 19 characters long, so mid(19) leaves just
        // the version text. Change both together.
        QCOMPARE(about.windowTitle().mid(19), Relatorio::programVersionText());
        QCOMPARE(about.size(), QSize(379, 237));
        QImage img(379, 100, QImage::Format_RGB32);
        // The background must be known, because one of the pixels below is expected to be
        // untouched white.
        img.fill(Qt::white);
        QPainter p(&img);
        // Called on the class with a painter on a plain image, so the mark is tested without
        // showing the box.
        TfrmAbout::paintMark(p, true);
        p.end();
        QCOMPARE(qGray(img.pixel(50, 50)) < 100, true);    // inside the mark
        // A point near the lower left corner, outside the mark, where nothing may be painted.
        QCOMPARE(img.pixel(10, 90), QColor(Qt::white).rgb());
    }
};

// The Q_OBJECT class is defined in a .cpp, so its moc file is included below; without it the
// program would not link.
QTEST_MAIN(TestRelatorio)
#include "tst_relatorio.moc"
