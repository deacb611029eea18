// The template designer widget: selecting, dragging and resizing with the mouse, editing a text,
// dropping a variable from the data tree, the command states, and open/save through the Prompter.
#include "common/ui/DefaultReport.h"
#include "platform/core/prompt/Prompter.h"
#include "platform/core/report/ReportXml.h"
#include "platform/ui/report/DesignerCanvas.h"
#include "platform/ui/report/ReportDesignerWidget.h"
#include "tests/ui/report/DesignerDriver.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

using namespace Report;

// Tests build a DesignerWidget on the default balancing template, act on it through canvas events,
// commands or the inspector, and read the outcome from its document. The prompter member stands in
// for the user: a test queues answers before the command that asks, then looks at the recorded
// calls. It is shared by all tests, so init() has to run before each of them.
class TestDesigner : public QObject
{
    Q_OBJECT

    ScriptedPrompter prompter;

    // Takes the middle of the object in page units and lets the canvas turn it into widget pixels
    // for QTest. The name must be on the current page, and the point holds only until the object
    // or the view moves.
    static QPoint centreOf(const DesignerWidget &w, const QString &name)
    {
        const Object *o = w.document().page()->find(name);
        return w.canvas()->toWidget(QPointF(o->left + o->width / 2, o->top + o->height / 2)).toPoint();
    }

private slots:
    void init()
    {
        // A fresh prompter drops the answers and recorded calls of the test before, so the counts
        // of warnings and errors start at zero.
        prompter = ScriptedPrompter();
        Prompter::setInstance(&prompter);
        // The clipboard belongs to the application and outlives a test; left filled, it could
        // enable Paste in a designer where nothing was copied yet.
        QApplication::clipboard()->clear();
    }

    void commandStatesFollowTheSelection()
    {
        DesignerWidget w;
        w.setTemplate(DefaultReport::balancing());
        w.resize(1000, 800);
        // Shown before any canvas point is computed, so that the layout has already given the
        // canvas its place and size.
        w.show();
        // Cut and Copy lack a selection, Paste lacks clipboard content and Undo lacks a step:
        // loading a template does not count as an edit.
        QVERIFY(!w.action(DesignerWidget::CutCmd)->isEnabled());
        QVERIFY(!w.action(DesignerWidget::CopyCmd)->isEnabled());
        QVERIFY(!w.action(DesignerWidget::PasteCmd)->isEnabled());
        QVERIFY(!w.action(DesignerWidget::UndoCmd)->isEnabled());
        // Dialog pages stay out; the report's data is there only where a program gives it.
        for (auto c : {DesignerWidget::NewDialogCmd, DesignerWidget::ReportDataCmd})
            QVERIFY(!w.action(c)->isEnabled());
        // Styles belong to the whole report, so this command does not wait for a selection.
        QVERIFY(w.action(DesignerWidget::ReportStylesCmd)->isEnabled());

        QTest::mouseClick(w.canvas(), Qt::LeftButton, {}, centreOf(w, QStringLiteral("Memo1")));
        QCOMPARE(w.document().selection(), QStringList{QStringLiteral("Memo1")});
        QVERIFY(w.action(DesignerWidget::CutCmd)->isEnabled());
        QVERIFY(w.action(DesignerWidget::EditCmd)->isEnabled());
        // Paste is checked directly after Copy with no event loop in between, so its state has to
        // be up to date when trigger() returns.
        w.action(DesignerWidget::CopyCmd)->trigger();
        QVERIFY(w.action(DesignerWidget::PasteCmd)->isEnabled());
        w.action(DesignerWidget::PasteCmd)->trigger();
        // The pasted copy replaces the selection and gets a name of its own, because objects are
        // looked up on the page by name.
        QCOMPARE(w.document().selection().size(), 1);
        QVERIFY(w.document().selection().first() != QStringLiteral("Memo1"));
        QVERIFY(w.action(DesignerWidget::UndoCmd)->isEnabled());
    }

    // One drag by the centre moves the object and one drag by a corner handle resizes it. After
    // each, a single undo must leave nothing more to undo.
    void mouseMovesAndResizesOnTheGrid()
    {
        DesignerWidget w;
        w.setTemplate(DefaultReport::balancing());
        w.resize(1000, 800);
        w.show();
        // A copy, not a pointer: the drags below change the object in the document, and these
        // values are the reference for both halves of the test.
        const Object before = *w.document().page()->find(QStringLiteral("Memo3"));
        const QPoint start = centreOf(w, QStringLiteral("Memo3"));
        QTest::mousePress(w.canvas(), Qt::LeftButton, {}, start);
        // The drag reaches its end in two moves, yet the whole gesture may leave only one undo
        // step.
        QTest::mouseMove(w.canvas(), start + QPoint(10, 5));
        QTest::mouseMove(w.canvas(), start + QPoint(21, 39));
        QTest::mouseRelease(w.canvas(), Qt::LeftButton, {}, start + QPoint(21, 39));
        const Object *moved = w.document().page()->find(QStringLiteral("Memo3"));
        // The nearest multiples of 4 are expected: 21 / 4 = 5.25 gives 5 steps or 20 units, 39 / 4
        // = 9.75 gives 10 steps or 40. Pixels are taken as page units here, so the view must be at
        // a scale of one.
        QCOMPARE(moved->left, before.left + 20);    // 21 and 39 snap to the 4-unit grid
        QCOMPARE(moved->top, before.top + 40);
        QCOMPARE(moved->width, before.width);
        w.action(DesignerWidget::UndoCmd)->trigger();
        QCOMPARE(w.document().page()->find(QStringLiteral("Memo3"))->left, before.left);
        QVERIFY(!w.document().canUndo());

        // The bottom-right handle of the single selection.
        w.document().select({QStringLiteral("Memo3")});
        // select() goes straight to the document, so the widget is told to take up the new
        // selection before its handle is pressed.
        w.refresh();
        const QPoint corner = w.canvas()->toWidget(QPointF(before.left + before.width, before.top + before.height)).toPoint();
        QTest::mousePress(w.canvas(), Qt::LeftButton, {}, corner);
        QTest::mouseMove(w.canvas(), corner + QPoint(-40, 20));
        QTest::mouseRelease(w.canvas(), Qt::LeftButton, {}, corner + QPoint(-40, 20));
        const Object *resized = w.document().page()->find(QStringLiteral("Memo3"));
        // Pulling the bottom-right handle must leave the opposite corner where it was, so the left
        // edge is compared exactly.
        QCOMPARE(resized->left, before.left);
        // The size may be off by one grid step: the corner was rounded to whole pixels, and the
        // dragged edge snaps as well.
        QVERIFY(qAbs(resized->width - (before.width - 40)) <= DesignerCanvas::kGrid);
        QVERIFY(qAbs(resized->height - (before.height + 20)) <= DesignerCanvas::kGrid);
        w.action(DesignerWidget::UndoCmd)->trigger();
        QVERIFY(!w.document().canUndo());
    }

    // A double click opens the text's editor: lines and a variable from its list come back as one
    // undo step; a kept object of an unknown kind has no editor.
    void doubleClickEditsTheTextAndKeptObjectsAreNotEdited()
    {
        DesignerWidget w;
        Template t = DefaultReport::balancing();
        Object other;
        // An object of kind Other carries its element name along, here OLEObject, in place of a
        // kind the designer can edit.
        other.kind = ObjectKind::Other;
        other.element = QStringLiteral("OLEObject");
        other.name = QStringLiteral("Ole1");
        other.left = 0;
        other.top = 600;
        other.width = 100;
        other.height = 40;
        // Added to the template before it is loaded, so that the object is there from the start
        // and makes no undo step.
        t.addObject(*t.reportPages().first(), other);
        w.setTemplate(t);
        w.resize(1000, 800);
        w.show();
        // Registered before the double click that opens the editor, because the document is read
        // as soon as that call returns.
        DesignerDriver::onDialog<MemoEditor>([](MemoEditor *d) {
            DesignerDriver::typeMemo(d, QStringLiteral("Novo título\n{Peso Rotor} kg"));
            DesignerDriver::ok(d);
        });
        DesignerDriver::doubleClick(w, QStringLiteral("Memo1"));
        // The variable typed in braces arrives in the stored text in square brackets, the form in
        // which a template refers to a variable.
        QCOMPARE(w.document().page()->find(QStringLiteral("Memo1"))->text, QStringLiteral("Novo título\n[Peso Rotor] kg"));
        w.action(DesignerWidget::UndoCmd)->trigger();
        QCOMPARE(w.document().page()->find(QStringLiteral("Memo1"))->text, QStringLiteral("Relatório de Balanceamento"));

        // Sent without a dialog handler, since no editor may open. The object is still selected by
        // the double click, and Delete works on it further down.
        QTest::mouseDClick(w.canvas(), Qt::LeftButton, {}, centreOf(w, QStringLiteral("Ole1")));
        QCOMPARE(w.document().selection(), QStringList{QStringLiteral("Ole1")});
        QVERIFY(!w.action(DesignerWidget::EditCmd)->isEnabled());
        QVERIFY(!QApplication::activeModalWidget());
        w.action(DesignerWidget::DeleteCmd)->trigger();
        QVERIFY(!w.document().page()->find(QStringLiteral("Ole1")));
    }

    // The inspector and the Text/Frame bars change the selection, one undo step each; a bad value is
    // refused with a message; guides pulled from a ruler catch a dragged object and go when dropped
    // back on it.
    void inspectorBarsAndGuidesEditTheSelection()
    {
        DesignerWidget w;
        w.setTemplate(DefaultReport::balancing());
        w.resize(1000, 800);
        w.show();
        QTest::mouseClick(w.canvas(), Qt::LeftButton, {}, centreOf(w, QStringLiteral("Memo3")));
        auto *inspector = w.findChild<QTableWidget *>(QStringLiteral("ObjectInspector"));
        QVERIFY(inspector);
        // Finds a property by the key in the first column and gives -1 if it is not listed. The
        // row is looked up again after edits instead of being remembered.
        auto row = [inspector](const QString &key) {
            for (int r = 0; r < inspector->rowCount(); ++r)
                if (inspector->item(r, 0)->text() == key)
                    return r;
            return -1;
        };
        const int size = row(QStringLiteral("fontSize"));
        QVERIFY(size >= 0);
        QVERIFY(inspector->item(size, 1)->flags() & Qt::ItemIsEditable);
        QVERIFY(inspector->item(row(QStringLiteral("name")), 1)->flags() & Qt::ItemIsEditable);
        inspector->item(size, 1)->setText(QStringLiteral("18"));
        // QTRY_COMPARE keeps the event loop running, so the inspector may hand the value to the
        // document after setText() has returned.
        QTRY_COMPARE(w.document().page()->find(QStringLiteral("Memo3"))->font.size, 18.0);
        QCOMPARE(inspector->item(row(QStringLiteral("fontSize")), 1)->text(), QStringLiteral("18"));

        // The text row takes line breaks.
        inspector->editItem(inspector->item(row(QStringLiteral("text")), 1));
        // The cell editor exists only once editItem() has opened it, which is why it is looked up
        // here and not with the inspector.
        auto *lines = inspector->findChild<QPlainTextEdit *>(QStringLiteral("InspectorTextEdit"));
        QVERIFY(lines);
        lines->setPlainText(QStringLiteral("Rua 1\nFone 2"));
        // The delegate's signals stand in for the user leaving the cell. Commit comes first,
        // because closing the editor gives up the text in it.
        emit inspector->itemDelegate()->commitData(lines);
        emit inspector->itemDelegate()->closeEditor(lines);
        QTRY_COMPARE(w.document().page()->find(QStringLiteral("Memo3"))->text, QStringLiteral("Rua 1\nFone 2"));

        inspector->item(row(QStringLiteral("fill")), 1)->setText(QStringLiteral("amarelo"));
        // This is the first message of the test, so a count of one also shows that the accepted
        // edits above raised none.
        QTRY_COMPARE(prompter.calls.size(), 1);
        QCOMPARE(prompter.calls.first().kind, Prompter::Kind::Warning);
        // The refused word does not stay in the cell: it goes back to the document's value, an
        // empty fill.
        QCOMPARE(inspector->item(row(QStringLiteral("fill")), 1)->text(), QString());    // shown as it is

        // Bold and a full frame on two objects: one step each.
        w.document().select({QStringLiteral("Memo3"), QStringLiteral("Memo1")});
        w.refresh();
        auto *bold = w.findChild<QAction *>(QStringLiteral("BoldCmd"));
        QVERIFY(bold && bold->isEnabled());
        bold->trigger();
        w.findChild<QAction *>(QStringLiteral("FrameAllCmd"))->trigger();
        for (const char *n : {"Memo1", "Memo3"}) {
            QVERIFY(w.document().page()->find(QString::fromLatin1(n))->font.bold);
            QCOMPARE(w.document().page()->find(QString::fromLatin1(n))->frame, int(FrameAll));
        }
        // Two undos for two commands, although each command changed two objects. The font size of
        // 18 is an older step and has to survive them.
        w.action(DesignerWidget::UndoCmd)->trigger();
        w.action(DesignerWidget::UndoCmd)->trigger();
        QVERIFY(!w.document().page()->find(QStringLiteral("Memo3"))->font.bold);
        QCOMPARE(w.document().page()->find(QStringLiteral("Memo3"))->font.size, 18.0);

        // A vertical guide from the left ruler at page x 300; Memo3 dragged near it snaps its left edge.
        const int y = w.canvas()->height() / 2;
        const int gx = w.canvas()->toWidget(QPointF(300, 0)).toPoint().x();
        // A press 5 pixels from the left edge lands on the vertical ruler, and the release at gx
        // leaves the guide at page x 300.
        QTest::mousePress(w.canvas(), Qt::LeftButton, {}, QPoint(5, y));
        QTest::mouseMove(w.canvas(), QPoint(gx, y));
        QTest::mouseRelease(w.canvas(), Qt::LeftButton, {}, QPoint(gx, y));
        QCOMPARE(w.canvas()->guides().positions(Guides::Vertical), QList<double>{300});
        // Emptied so that the next press picks up Memo3 alone and does not drag Memo1 with it.
        w.document().select({});
        w.refresh();
        const Object before = *w.document().page()->find(QStringLiteral("Memo3"));
        const QPoint from = centreOf(w, QStringLiteral("Memo3"));
        // The distance is the difference of two converted page points with the same y, so the drag
        // is purely horizontal. It would bring the left edge to 298, two units short of the guide.
        const QPoint to = from + w.canvas()->toWidget(QPointF(298, 0)).toPoint()
                          - w.canvas()->toWidget(QPointF(before.left, 0)).toPoint();
        QTest::mousePress(w.canvas(), Qt::LeftButton, {}, from);
        QTest::mouseMove(w.canvas(), to);
        QTest::mouseRelease(w.canvas(), Qt::LeftButton, {}, to);
        QCOMPARE(w.document().page()->find(QStringLiteral("Memo3"))->left, 300.0);
        QVERIFY(w.canvas()->guides().positions(Guides::Horizontal).isEmpty());

        // Dragged back onto its ruler, the guide goes; "Delete Guides" clears the rest.
        w.document().select({});
        w.refresh();
        // Near the bottom of the canvas and not at Memo3's height, because Memo3's left edge now
        // lies on the same x as the guide.
        const QPoint onGuide(gx, w.canvas()->height() - 5);
        QTest::mousePress(w.canvas(), Qt::LeftButton, {}, onGuide);
        QTest::mouseMove(w.canvas(), QPoint(4, onGuide.y()));
        QTest::mouseRelease(w.canvas(), Qt::LeftButton, {}, QPoint(4, onGuide.y()));
        QVERIFY(w.canvas()->guides().isEmpty());
        // The top ruler gives horizontal guides. Press and release are enough here, without a move
        // between them.
        QTest::mousePress(w.canvas(), Qt::LeftButton, {}, QPoint(300, 5));
        QTest::mouseRelease(w.canvas(), Qt::LeftButton, {}, QPoint(300, 100));
        QCOMPARE(w.canvas()->guides().positions(Guides::Horizontal).size(), 1);
        w.action(DesignerWidget::DeleteGuidesCmd)->trigger();
        QVERIFY(w.canvas()->guides().isEmpty());
    }

    void droppedVariableBecomesAText()
    {
        DesignerWidget w;
        w.setTemplate(DefaultReport::balancing());
        w.resize(1000, 800);
        w.show();
        auto *tree = w.findChild<QTreeWidget *>(QStringLiteral("DataTree"));
        QVERIFY(tree);
        // Without a program's data the tree lists Balanceamento second, so its first variable is
        // read from item 1 below.
        QStringList categories;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            categories << tree->topLevelItem(i)->text(0);
        QCOMPARE(categories, (QStringList{QStringLiteral("Dados Adicionais"), QStringLiteral("Balanceamento")}));
        QCOMPARE(tree->topLevelItem(1)->child(0)->text(0), QStringLiteral("Peso Rotor"));

        QMimeData mime;
        // The payload is the bare variable name; the brackets around it are added when the drop
        // makes the text.
        mime.setData(QStringLiteral("application/x-zuno-report-variable"), QByteArray("Peso Rotor"));
        // Off the grid on purpose: 201 has to come down to 200 and 99 go up to 100, the nearest
        // multiples of 4.
        const QPointF at = w.canvas()->toWidget(QPointF(201, 99));
        // The events are sent straight to the canvas, without a real drag. The enter event comes
        // first, as it does in Qt, where a widget accepts a drag before it gets the drop.
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(w.canvas(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(w.canvas(), &drop);
        // The new object's name is not known beforehand, but the drop leaves it selected. value(0)
        // gives an empty string if nothing is.
        const QString made = w.document().selection().value(0);
        const Object *o = w.document().page()->find(made);
        QVERIFY(o);
        QCOMPARE(o->text, QStringLiteral("[Peso Rotor]"));
        QCOMPARE(o->left, 200.0);
        QCOMPARE(o->top, 100.0);
    }

    void openAndSaveGoThroughThePrompterAndAskBeforeDroppingChanges()
    {
        // Declared first and so destroyed last, after the widget and the open file; its folder is
        // removed with everything in it.
        QTemporaryDir dir;
        const QString a = dir.filePath(QStringLiteral("a.fr3"));
        DesignerWidget w;
        w.setTemplate(DefaultReport::balancing());
        w.document().select({QStringLiteral("Memo1")});
        w.document().moveSelection(8, 8);
        prompter.push(dir.filePath(QStringLiteral("a")));    // the extension is added
        w.action(DesignerWidget::SaveAsCmd)->trigger();
        QVERIFY(QFile::exists(a));
        QVERIFY(!w.document().modified());
        QFile f(a);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The reference for the rest of the test: reopening this file and saving it again must
        // give exactly these bytes.
        const QByteArray saved = f.readAll();

        // A changed template: Cancel keeps it, No drops it.
        w.document().moveSelection(4, 0);
        // Both answers are queued before the command runs: the file to open and the reply to the
        // question about the changes.
        prompter.push(a);
        prompter.push(Prompter::Button::Cancel);
        w.action(DesignerWidget::OpenCmd)->trigger();
        QVERIFY(w.document().modified());
        prompter.push(a);
        prompter.push(Prompter::Button::No);
        w.action(DesignerWidget::OpenCmd)->trigger();
        QVERIFY(!w.document().modified());
        QCOMPARE(writeTemplate(w.document().report()), saved);
        // No answer is queued, since the designer already knows the file from Open. The reading
        // position is at the end by now, hence the seek before the next read.
        w.action(DesignerWidget::SaveCmd)->trigger();
        f.seek(0);
        QCOMPARE(f.readAll(), saved);

        // A failed save says so and leaves the document changed.
        w.document().select({QStringLiteral("Memo1")});
        QVERIFY(w.document().moveSelection(4, 0));
        // The folder "missing" does not exist, so the file cannot be created.
        prompter.push(dir.filePath(QStringLiteral("missing/b.fr3")));
        QVERIFY(!w.saveAs());
        QVERIFY(w.document().modified());
        QCOMPARE(prompter.texts(Prompter::Kind::Error).size(), 1);

        // An unreadable file is refused with a message.
        QFile bad(dir.filePath(QStringLiteral("bad.fr3")));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        // Not template XML. The space after \x04 also ends the hex escape: a c directly behind it
        // would be read as another digit.
        bad.write("PK\x03\x04 compressed");
        bad.close();
        // The failed save left the document changed, so the question about dropping the changes
        // comes up again before the file is read.
        prompter.push(Prompter::Button::No);
        QVERIFY(!w.openTemplate(bad.fileName()));
        // The count includes the error of the failed save, as the prompter keeps its calls for the
        // whole test.
        QCOMPARE(prompter.texts(Prompter::Kind::Error).size(), 2);
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestDesigner)
#include "tst_designer.moc"
