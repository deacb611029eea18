// zuno's template editor made into a designer that builds templates from nothing: the result tables
// of the balancing template drawn on an empty page with the object bar, the text editor and the
// bars, saved, reopened and filled by the balance report into a PDF; one object of every kind
// edited in its editor, saved, opened and saved again byte for byte and drawn in the preview;
// styles, the report's data and the inspector on several objects; tool bars whole.
#include "common/core/NumberFormat.h"
#include "common/core/ReportVariables.h"
#include "files/ui/TfrmReport.h"
#include "platform/core/report/ReportXml.h"
#include "platform/ui/report/DesignerDialogs.h"
#include "platform/ui/report/ReportPreview.h"
#include "tests/support/MemoryStore.h"
#include "tests/ui/report/DesignerDriver.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QProcess>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTreeWidget>

using namespace Report;
using namespace DesignerDriver;

namespace {

// Looks for an action by object name below the menu bar, then through the action lists of the
// menus, since a menu can show an action that another object owns. It does not return null, so
// callers trigger the result unchecked.
QAction *menuItem(TfrmReport &w, const char *name)
{
    QAction *a = w.menuBar()->findChild<QAction *>(QLatin1String(name));
    if (!a)
        for (QMenu *m : w.menuBar()->findChildren<QMenu *>())
            for (QAction *i : m->actions())
                if (i->objectName() == QLatin1String(name))
                    a = i;
    // qFatal() ends the program. The QtTest macros would not do here, as they leave the function
    // with a plain return and this one returns a value.
    if (!a)
        qFatal("no menu item %s", name);
    return a;
}

// Gives the whole file, or an empty array if it cannot be opened. Missing and empty files look the
// same, so a caller that needs the file to exist checks for content first.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One plain colour over 48 by 32 pixels, so a single pixel of the drawn page tells whether the
// picture is there. The path is handed back for direct use.
QString writePng(const QString &path, const QColor &c)
{
    QImage img(48, 32, QImage::Format_RGB32);
    img.fill(c);
    img.save(path, "PNG");
    return path;
}

// Pixels of the page image that are not paper-white inside an object's box (page units at 96 dpi).
int ink(const QImage &img, const Page &p, const Object &o)
{
    // normalized() turns a negative width or height around, and the extra unit on each side gives
    // a line without thickness a box to search. Objects are placed from the page margins while the
    // image shows the whole sheet, hence the shift.
    const QRectF box = QRectF(o.left, o.top, o.width, o.height).normalized().adjusted(-1, -1, 1, 1)
                           .translated(mmToUnits(p.marginLeft), mmToUnits(p.marginTop));
    int n = 0;
    // The box may reach past the image, so each pixel is checked for validity first. Only a grey
    // value below 200 counts, which leaves out faint edges.
    for (int y = int(box.top()); y <= int(box.bottom()); ++y)
        for (int x = int(box.left()); x <= int(box.right()); ++x)
            if (img.valid(x, y) && qGray(img.pixel(x, y)) < 200)
                ++n;
    return n;
}

// Page coordinates are shifted by the margins and cut to whole pixels. This fits only an image
// with one pixel per page unit, and the point has to lie on the page.
QColor pixelAt(const QImage &img, const Page &p, double x, double y)
{
    return img.pixelColor(int(x + mmToUnits(p.marginLeft)), int(y + mmToUnits(p.marginTop)));
}

} // namespace

// Tests drive the complete report window, mostly through its menu and the designer inside it, with
// file names, colours and replies coming from the scripted prompter. init() sets up a temporary
// folder, the settings store, the prompter and a new window for each test; cleanup() takes the
// window down before the two global instances. Saved files and PDFs go into the temporary folder.
class TestDesignerObjects : public QObject
{
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    // Serves as the global settings store during a test, and its v is what the balance report is
    // filled from.
    MemoryStore store;
    ScriptedPrompter prompter;
    // Held by pointer so that each test starts with a newly built window.
    std::unique_ptr<TfrmReport> editor;

    // Refers into the current window, so it is valid only between init() and cleanup().
    DesignerWidget &designer() { return *editor->designer(); }

    // "New Report" of the File menu: an empty page.
    void newReport()
    {
        // The window must be on screen before mouse events are sent to its canvas.
        editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
        // No is queued in case the program asks about unsaved changes. If it does not ask, the
        // answer is cleared below, or a later prompt of the test would receive it.
        prompter.push(Prompter::Button::No);
        menuItem(*editor, "NewReportMI")->trigger();
        prompter.answers.clear();
        QVERIFY(designer().document().page()->objects.isEmpty());
    }

private slots:
    void init()
    {
        // The separator is a global setting; fixing the comma makes the printed values independent
        // of the machine.
        NumberFormat::setDecimalSeparator(QLatin1Char(','));
        // Replaces the folder of the test before, which is deleted at this point and not in
        // cleanup().
        dir = std::make_unique<QTemporaryDir>();
        store.folder = dir->filePath(QStringLiteral("cfg/"));
        // Store and prompter are registered before the window is built, so that it finds both from
        // its construction on.
        SettingsStore::setInstance(&store);
        prompter = ScriptedPrompter();
        Prompter::setInstance(&prompter);
        editor = std::make_unique<TfrmReport>();
        editor->resize(1100, 800);
    }

    void cleanup()
    {
        // The window goes first, while the store and the prompter it may still use are in place.
        // Both pointers are then cleared, since they lead to members of this object.
        editor.reset();
        SettingsStore::setInstance(nullptr);
        Prompter::setInstance(nullptr);
    }

    void resultTablesFromAnEmptyPage()
    {
        // Checked before anything is drawn, because the test ends by reading the text of a PDF.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("poppler-utils is not installed");
        newReport();
        // Two tables side by side: both start at y 780, the second one 380 units further right.
        const QStringList one = resultTable(designer(), 1, 0, 780);
        const QStringList two = resultTable(designer(), 2, 380, 780);
        QCOMPARE(one.size() + two.size(), 30);
        // References into the open document; they are not used after Open below has replaced it.
        const Page &p = *designer().document().page();
        const Object &cell = *p.find(one[4]);
        QCOMPARE(cell.text, QStringLiteral("[Peso Inicial 1]"));    // chosen from the editor's list
        QCOMPARE(cell.font, Font());                                  // Arial 10 pt
        // The second column starts at 0 + 76 and the second row at 780 + 20, which puts this cell
        // at 76, 800.
        QCOMPARE(QRectF(cell.left, cell.top, cell.width, cell.height), QRectF(76, 800, 76, 20));
        QCOMPARE(cell.frame, int(FrameAll));
        QVERIFY(p.find(one[0])->font.bold);
        QCOMPARE(p.find(one[0])->hAlign, HAlign::Center);
        // The numbering runs on through both tables, from Memo1 for the first cell to Memo30 for
        // the last.
        QCOMPARE(p.find(one[0])->name, QStringLiteral("Memo1"));
        QCOMPARE(p.find(two.last())->name, QStringLiteral("Memo30"));

        const QString rel = dir->filePath(QStringLiteral("modelos"));
        // Made before saving, as a file cannot be created in a folder that does not exist.
        QDir().mkpath(rel);
        const QString path = rel + QStringLiteral("/Tabela.fr3");
        prompter.push(path);
        menuItem(*editor, "SaveAsMI")->trigger();
        const QByteArray saved = fileBytes(path);
        // fileBytes() also gives an empty array when the file is missing, so this proves that
        // something was written.
        QVERIFY(!saved.isEmpty());
        prompter.push(path);
        menuItem(*editor, "OpenMI")->trigger();
        // The reopened template is written again in memory and must give the bytes of the file.
        QCOMPARE(writeTemplate(designer().document().report()), saved);

        // From here on the file on disk counts, not the designer: the report is filled from the
        // store and its PDF comes back as text.
        const QString text = balanceReportText(store.v, prompter, path, dir->path());
        for (const QString &v : resultValues())
            QVERIFY2(text.contains(v), qPrintable(v + QStringLiteral(" missing in:\n") + text));
        // Fixed captions of the tables, as opposed to the filled-in values above; they must come
        // through unchanged.
        for (const char *caption : {"Grama", "ISOG", "g.mm", "Inicial:", "Limite:", "Final:"})
            QVERIFY2(text.contains(QLatin1String(caption)), caption);
    }

    void everyKindEditedSavedReopenedAndDrawn()
    {
        newReport();
        DesignerWidget &w = designer();
        // The object name of a tool's action and the page point at which to use it.
        struct Placed { const char *tool; QPointF at; };
        // Spread in steps of 200 across and 120 down to keep the objects apart, since their marks
        // are later counted box by box. The order also decides the names, so a tool put in between
        // would renumber the ones after it.
        const Placed tools[] = {{"InsertMemoCmd", {0, 0}},      {"InsertPictureCmd", {200, 0}},
                                {"InsertHLineCmd", {400, 0}},   {"InsertVLineCmd", {600, 0}},
                                {"InsertDLineCmd", {0, 120}},   {"InsertRectCmd", {200, 120}},
                                {"InsertRoundRectCmd", {400, 120}}, {"InsertEllipseCmd", {600, 120}},
                                {"InsertTriangleCmd", {0, 240}}, {"InsertDiamondCmd", {200, 240}},
                                {"InsertRichCmd", {400, 240}},  {"InsertCheckBoxCmd", {0, 360}},
                                {"InsertGradientCmd", {200, 360}}, {"InsertBarCodeCmd", {400, 360}}};
        QStringList names;
        for (const Placed &t : tools) {
            // The returned name shows that an object was made; it is empty otherwise.
            names << place(w, QString::fromLatin1(t.tool), t.at);
            QVERIFY2(!names.last().isEmpty(), t.tool);
            QCOMPARE(w.insertTool(), InsertTool::None);      // one object per click of the tool
        }
        // Numbers are counted by name stem and not by tool: three line tools give Line1 to Line3,
        // and five shape tools give Shape1 to Shape5. The pixel checks below rely on this, with
        // Shape3 as the ellipse, Shape4 the triangle and Shape5 the diamond.
        QCOMPARE(names, QStringList({"Memo1", "Picture1", "Line1", "Line2", "Line3", "Shape1", "Shape2", "Shape3",
                                     "Shape4", "Shape5", "Rich1", "CheckBox1", "Gradient1", "BarCode1"}));
        // Every insertion was one undo step.
        w.action(DesignerWidget::UndoCmd)->trigger();
        QVERIFY(!w.document().page()->find(QStringLiteral("BarCode1")));
        // Redo has to bring the object back under its old name, because the steps below look it up
        // by that name.
        w.action(DesignerWidget::RedoCmd)->trigger();
        QVERIFY(w.document().page()->find(QStringLiteral("BarCode1")));

        writeText(w, QStringLiteral("Memo1"), QStringLiteral("Linha 1\nLinha 2"));

        const QString logo = writePng(dir->filePath(QStringLiteral("logo.png")), Qt::red);
        // Both loads happen in one opening of the editor: after the missing file it must stay open
        // and take the second one. Each click asks for a file, so its answer is queued just before
        // it.
        onDialog<PictureEditor>([this, logo](PictureEditor *d) {
            prompter.push(dir->filePath(QStringLiteral("nao-existe.png")));
            QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("LoadPictureBtn")), Qt::LeftButton);
            prompter.push(logo);
            QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("LoadPictureBtn")), Qt::LeftButton);
            QTest::mouseClick(d->findChild<QCheckBox *>(QStringLiteral("PictureCenter")), Qt::LeftButton);
            ok(d);
        });
        doubleClick(w, QStringLiteral("Picture1"));
        QCOMPARE(prompter.texts(Prompter::Kind::Warning).size(), 1);     // the missing file said so
        // The object holds the bytes of the file itself, not a picture encoded anew.
        QCOMPARE(w.document().page()->find(QStringLiteral("Picture1"))->picture, fileBytes(logo));

        onDialog<RichTextEditor>([](RichTextEditor *d) {
            auto *edit = d->findChild<QTextEdit *>(QStringLiteral("RichText"));
            QTest::keyClicks(edit, QStringLiteral("Rotor "));
            // Bold is switched on between the two words, so only the second one may carry it.
            QTest::mouseClick(d->findChild<QToolButton *>(QStringLiteral("RichBold")), Qt::LeftButton);
            QTest::keyClicks(edit, QStringLiteral("pesado"));
            ok(d);
        });
        doubleClick(w, QStringLiteral("Rich1"));
        // In RTF the space after \b ends the control word and is not text, so the words remain
        // separated by the one space typed after Rotor.
        QVERIFY(richText(*w.document().page()->find(QStringLiteral("Rich1"))).contains(QStringLiteral("\\b pesado")));

        onDialog<BarCodeEditor>([](BarCodeEditor *d) {
            auto *type = d->findChild<QComboBox *>(QStringLiteral("BarType"));
            type->setCurrentIndex(type->findText(QStringLiteral("EAN-13")));
            auto *text = d->findChild<QLineEdit *>(QStringLiteral("BarText"));
            text->selectAll();
            // Twelve characters like the valid code below, but the last is a letter, and EAN-13
            // takes digits only.
            QTest::keyClicks(text, QStringLiteral("59012341234X"));
            ok(d);      // refused: stays open with the reason
            if (d->findChild<QLabel *>(QStringLiteral("BarError"))->text().isEmpty())
                d->reject();
            text->selectAll();
            QTest::keyClicks(text, QStringLiteral("590123412345"));
            ok(d);
        });
        doubleClick(w, QStringLiteral("BarCode1"));
        QCOMPARE(w.document().page()->find(QStringLiteral("BarCode1"))->text, QStringLiteral("590123412345"));
        // The list shows EAN-13, while the document stores ean13.
        QCOMPARE(w.document().page()->find(QStringLiteral("BarCode1"))->barType, QStringLiteral("ean13"));

        onDialog<CheckBoxEditor>([](CheckBoxEditor *d) {
            auto *mark = d->findChild<QComboBox *>(QStringLiteral("CheckMark"));
            mark->setCurrentIndex(1);
            ok(d);
        });
        doubleClick(w, QStringLiteral("CheckBox1"));
        QCOMPARE(w.document().page()->find(QStringLiteral("CheckBox1"))->checkStyle, QStringLiteral("check"));

        onDialog<GradientEditor>([this](GradientEditor *d) {
            // The colour buttons ask through the prompter, so each colour is queued before its
            // click.
            prompter.push(QStringLiteral("#ff0000"));
            QTest::mouseClick(d->findChild<QToolButton *>(QStringLiteral("StartColorBtn")), Qt::LeftButton);
            prompter.push(QStringLiteral("#0000ff"));
            QTest::mouseClick(d->findChild<QToolButton *>(QStringLiteral("EndColorBtn")), Qt::LeftButton);
            // Entry 1 runs from left to right, as the pixels compared further down show: red on
            // the left, blue on the right.
            d->findChild<QComboBox *>(QStringLiteral("GradientDirection"))->setCurrentIndex(1);
            ok(d);
        });
        doubleClick(w, QStringLiteral("Gradient1"));

        // The Edit command opens the same editors: a rectangle becomes a diamond and back.
        w.document().select({QStringLiteral("Shape1")});
        w.refresh();
        onDialog<ShapeEditor>([](ShapeEditor *d) {
            // Another kind is chosen and then rejected, so the document must keep its rectangle,
            // which is stored as an empty shape.
            d->findChild<QComboBox *>(QStringLiteral("ShapeKind"))->setCurrentIndex(4);
            d->reject();
        });
        menuItem(*editor, "EditMI")->trigger();
        QVERIFY(w.document().page()->find(QStringLiteral("Shape1"))->shape.isEmpty());

        // Save, open, save again: the same bytes.
        const QString a = dir->filePath(QStringLiteral("todos.fr3")), b = dir->filePath(QStringLiteral("again.fr3"));
        prompter.push(a);
        menuItem(*editor, "SaveAsMI")->trigger();
        prompter.push(a);
        menuItem(*editor, "OpenMI")->trigger();
        // One object for each of the 14 tools: none was lost on the way through the file.
        QCOMPARE(w.document().page()->objects.size(), 14);
        QCOMPARE(w.document().page()->find(QStringLiteral("Memo1"))->text, QStringLiteral("Linha 1\nLinha 2"));
        prompter.push(b);
        menuItem(*editor, "SaveAsMI")->trigger();
        // The second file comes from the document as read back, so anything lost or reordered in
        // reading would show up here.
        QCOMPARE(fileBytes(b), fileBytes(a));

        // Drawn in the preview: each kind leaves its marks.
        editor->findChild<QTabWidget *>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
        // At zoom 1.0 one image pixel stands for one page unit, which ink() and pixelAt() count
        // on.
        editor->preview()->setZoom(1.0);
        const QImage img = editor->preview()->grabPage();
        // Taken after Open, which replaced the document that was drawn above.
        const Page &p = *w.document().page();
        for (const Object &o : p.objects)
            QVERIFY2(ink(img, p, o) > 20, qPrintable(o.name));
        // Reads a pixel at a fraction of the object's box, so 0.5, 0.5 is its centre whatever its
        // size.
        auto at = [&](const char *name, double fx, double fy) {
            const Object &o = *p.find(QString::fromLatin1(name));
            return pixelAt(img, p, o.left + o.width * fx, o.top + o.height * fy);
        };
        QCOMPARE(at("Picture1", 0.5, 0.5), QColor(Qt::red));                 // centred in its box
        // White near the corner shows that the small picture was centred and not stretched over
        // the box.
        QCOMPARE(at("Picture1", 0.05, 0.05), QColor(Qt::white));
        QVERIFY(at("Shape3", 0.04, 0.04) == QColor(Qt::white));             // the ellipse's corner is empty
        // Rounding can put the top of the outline on either of two neighbouring rows, so a dark
        // pixel in one of them is enough.
        QVERIFY(qGray(at("Shape3", 0.5, 0.0).rgb()) < 200 || qGray(at("Shape3", 0.5, 0.01).rgb()) < 200);
        QVERIFY(at("Shape4", 0.1, 0.1) == QColor(Qt::white));               // beside the triangle's apex
        QVERIFY(at("Shape5", 0.1, 0.1) == QColor(Qt::white));               // beside the diamond's corner
        QVERIFY(at("Shape1", 0.5, 0.5) == QColor(Qt::white));               // a rectangle without fill
        // The limits leave room for blending: 5 percent into an even run from red to blue, red is
        // still about 242 and blue about 13.
        const QColor left = at("Gradient1", 0.05, 0.5), right = at("Gradient1", 0.95, 0.5);
        QVERIFY2(left.red() > 200 && left.blue() < 60 && right.blue() > 200 && right.red() < 60,
                 qPrintable(left.name() + QLatin1Char(' ') + right.name()));
        // The EAN-13: 30 bars across the middle of its bars.
        const Object &bar = *p.find(QStringLiteral("BarCode1"));
        // An EAN-13 has two bars in each of its start, centre and end marks and two for each of
        // the 12 digits drawn as bars: 6 + 24 = 30. The first digit has no bars of its own.
        int bars = 0;
        bool dark = false;
        // Half-unit steps read most pixels twice, which does no harm because only a change from
        // light to dark is counted, and no pixel column is passed over.
        for (double x = bar.left; x < bar.left + bar.width; x += 0.5) {
            const bool d = qGray(pixelAt(img, p, x, bar.top + bar.height * 0.3).rgb()) < 128;
            bars += d && !dark;
            dark = d;
        }
        QCOMPARE(bars, 30);

        // Filled by the balance report into a PDF: the texts stay text, the picture is embedded.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("poppler-utils is not installed");
        // The PDF part comes last, so that without the tool the checks on editing, saving and
        // drawing have still run.
        const QString text = balanceReportText(store.v, prompter, a, dir->path());
        // The bar code was typed with 12 digits and is printed with its check digit. The weighted
        // sum is 17 + 3 * 22 = 83, and 7 more reach the next multiple of ten.
        for (const char *part : {"Linha 1", "Linha 2", "Rotor pesado", "5901234123457"})
            QVERIFY2(text.contains(QLatin1String(part)), qPrintable(QLatin1String(part) + QStringLiteral(" missing in:\n") + text));
        QProcess images;
        images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), dir->filePath(QStringLiteral("saida.pdf"))});
        // Also false if the program could not be started, so a missing tool fails here and not in
        // the line count.
        QVERIFY(images.waitForFinished(30000));
        // pdfimages -list prints two heading lines and then one line per image, so three lines
        // mean at least one embedded picture.
        QVERIFY(QString::fromUtf8(images.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts).size() >= 3);
    }

    // A click of a tool puts the object on the grid, and onto a guide within reach.
    void insertedObjectsSnapToTheGridAndTheGuides()
    {
        newReport();
        DesignerWidget &w = designer();
        // Placed off the grid: 201 goes down to 200 and 99 up to 100, the nearest multiples of 4.
        const QString first = place(w, QStringLiteral("InsertMemoCmd"), QPointF(201, 99));
        const Object *o = w.document().page()->find(first);
        QCOMPARE(QPointF(o->left, o->top), QPointF(200, 100));
        // With the grid off (designer options), a vertical guide pulled from the left ruler to x 302.
        onDialog<DesignerOptionsDialog>([](DesignerOptionsDialog *d) {
            // No object name is given, so this takes the first check box found in the dialog. The
            // check of snapToGrid() below proves that it was the right one.
            d->findChild<QCheckBox *>()->setChecked(false);
            ok(d);
        });
        w.action(DesignerWidget::OptionsCmd)->trigger();
        QVERIFY(!w.snapToGrid());
        const int y = w.canvas()->height() / 2;
        // 302 is not a multiple of 4: with the grid still on, the guide would land on 300 or 304
        // and fail the tolerance below.
        const int gx = w.canvas()->toWidget(QPointF(302, 0)).toPoint().x();
        QTest::mousePress(w.canvas(), Qt::LeftButton, {}, QPoint(5, y));
        QTest::mouseMove(w.canvas(), QPoint(gx, y));
        QTest::mouseRelease(w.canvas(), Qt::LeftButton, {}, QPoint(gx, y));
        const QList<double> guides = w.canvas()->guides().positions(Guides::Vertical);
        QCOMPARE(guides.size(), 1);
        // The mouse works in whole pixels, so the guide may miss 302 by a fraction.
        QVERIFY(qAbs(guides[0] - 302) < 1);
        const QString second = draw(w, QStringLiteral("InsertRectCmd"), QRectF(300, 200, 100, 60));
        o = w.document().page()->find(second);
        QCOMPARE(o->left, guides[0]);          // pressed at 300: caught by the guide
        // The guide pulls only the edge that was pressed near it. The right edge stays at about
        // 400, which leaves the rectangle roughly 98 wide.
        QVERIFY(qAbs(o->left + o->width - 400) < 1);
        QVERIFY(w.document().canUndo());
        w.action(DesignerWidget::UndoCmd)->trigger();
        QVERIFY(!w.document().page()->find(second));
    }

    void stylesDataAndTheInspectorOnSeveralObjects()
    {
        newReport();
        DesignerWidget &w = designer();
        const QString a = draw(w, QStringLiteral("InsertMemoCmd"), QRectF(0, 0, 160, 20));
        const QString b = draw(w, QStringLiteral("InsertMemoCmd"), QRectF(0, 40, 160, 20));
        // The selection keeps the order of the clicks, as the comparison after it expects.
        selectByClicks(w, {a, b});
        QCOMPARE(w.document().selection(), (QStringList{a, b}));

        // A new style applied to both: one undo step.
        onDialog<StylesDialog>([this](StylesDialog *d) {
            // The new style must be the current one after Add, since the controls used next write
            // to it without a row being chosen.
            QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("AddStyleBtn")), Qt::LeftButton);
            QTest::mouseClick(d->findChild<QCheckBox *>(QStringLiteral("StyleBold")), Qt::LeftButton);
            d->findChild<QDoubleSpinBox *>(QStringLiteral("StyleFontSize"))->setValue(14);
            // The frame's sides are chosen one by one, in the user's language.
            for (const char *side : {"StyleFrameLeft", "StyleFrameBottom"})
                QTest::mouseClick(d->findChild<QCheckBox *>(QLatin1String(side)), Qt::LeftButton);
            prompter.push(QStringLiteral("#ffff00"));
            QTest::mouseClick(d->findChild<QToolButton *>(QStringLiteral("StyleFill")), Qt::LeftButton);
            // This handler ends with Apply and no ok(), so the button has to close the dialog as
            // well as give the style to the selection.
            QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("ApplyStyleBtn")), Qt::LeftButton);
        });
        menuItem(*editor, "ReportStylesMI")->trigger();
        // Compares both objects with the style's values and with the style name given. It is
        // called again after renaming and after deleting, when only the name may differ.
        auto check = [&](const QString &style) {
            for (const QString &n : {a, b}) {
                const Object &o = *w.document().page()->find(n);
                QVERIFY(o.font.bold);
                QCOMPARE(o.font.size, 14.0);
                QCOMPARE(o.fill, QStringLiteral("#ffff00"));
                QCOMPARE(o.frame, int(FrameLeft | FrameBottom));
                QCOMPARE(o.style, style);
            }
        };
        check(QStringLiteral("Estilo1"));
        w.action(DesignerWidget::UndoCmd)->trigger();
        QVERIFY(!w.document().page()->find(a)->font.bold);
        // Undo takes back what the style did to the objects, but the style itself stays in the
        // report.
        QCOMPARE(w.document().report().styles.size(), 1);
        // Brings the styled state back, which the renaming and deleting below start from.
        w.action(DesignerWidget::RedoCmd)->trigger();

        // Renamed, then deleted: the objects keep their own values.
        onDialog<StylesDialog>([this](StylesDialog *d) {
            // Rename and Delete work on the current row, so the one style is chosen first; its new
            // name comes from the prompter.
            d->list()->setCurrentRow(0);
            prompter.push(QStringLiteral("Destaque"));
            QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("RenameStyleBtn")), Qt::LeftButton);
            ok(d);
        });
        menuItem(*editor, "ReportStylesMI")->trigger();
        // The objects refer to their style by name, so a rename has to reach them too.
        check(QStringLiteral("Destaque"));
        onDialog<StylesDialog>([](StylesDialog *d) {
            d->list()->setCurrentRow(0);
            QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("DeleteStyleBtn")), Qt::LeftButton);
            ok(d);
        });
        menuItem(*editor, "ReportStylesMI")->trigger();
        // Deleting the style empties the objects' reference to it and leaves font, fill and frame
        // alone.
        check(QString());
        QVERIFY(w.document().report().styles.isEmpty());

        // The inspector on both: no name row; a size typed once goes to both as one step.
        auto *inspector = w.findChild<QTableWidget *>(QStringLiteral("ObjectInspector"));
        auto row = [inspector](const QString &key) {
            for (int r = 0; r < inspector->rowCount(); ++r)
                if (inspector->item(r, 0)->text() == key)
                    return r;
            return -1;
        };
        // A name belongs to one object only, so with two selected the row is left out and the
        // lookup gives -1.
        QCOMPARE(row(QStringLiteral("name")), -1);
        inspector->item(row(QStringLiteral("fontSize")), 1)->setText(QStringLiteral("9"));
        QTRY_COMPARE(w.document().page()->find(b)->font.size, 9.0);
        // No waiting here: once the second object has the new size, the first must have it as
        // well, as both change in one step.
        QCOMPARE(w.document().page()->find(a)->font.size, 9.0);
        w.action(DesignerWidget::UndoCmd)->trigger();
        // One undo goes back to 14, the size that came from the style and stayed after its
        // deletion.
        QCOMPARE(w.document().page()->find(a)->font.size, 14.0);

        // "Data...": the balance report's categories; the choice goes into the selected text.
        selectByClicks(w, {b});
        // Enabled here because the report window supplies the data; a designer on its own keeps
        // this command disabled.
        QVERIFY(menuItem(*editor, "ReportDataMI")->isEnabled());
        QVERIFY(!menuItem(*editor, "NewDialogMI")->isEnabled());
        QStringList categories, balanceamento;
        // Fills the two lists by reference. That works because the dialog runs and closes within
        // the trigger() call below, while both are still alive.
        onDialog<ReportDataDialog>([&](ReportDataDialog *d) {
            QTreeWidget *t = d->tree();
            for (int i = 0; i < t->topLevelItemCount(); ++i)
                categories << t->topLevelItem(i)->text(0);
            for (int i = 0; i < t->topLevelItem(0)->childCount(); ++i)
                balanceamento << t->topLevelItem(0)->child(i)->text(0);
            // Variables are children of the categories, and without MatchRecursive only the top
            // level would be searched.
            const auto found = t->findItems(QStringLiteral("Peso Rotor"), Qt::MatchExactly | Qt::MatchRecursive);
            t->setCurrentItem(found.value(0));
            QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("InsertDataBtn")), Qt::LeftButton);
        });
        menuItem(*editor, "ReportDataMI")->trigger();
        QCOMPARE(categories, (QStringList{"Balanceamento", "Dados Adicionais"}));
        // The whole list in its own order, so a variable added to ReportVariables has to appear in
        // the dialog too.
        QCOMPARE(balanceamento, ReportVariables::balanceamento());
        // The text was still empty, so the inserted variable is all it holds.
        QCOMPARE(w.document().page()->find(b)->text, QStringLiteral("[Peso Rotor]"));
    }

    // At the window's default size every bar shows whole; so does the object bar.
    void toolBarsShowWhole()
    {
        // A window of its own, because init() gave the shared one a size and this test is about
        // the default.
        TfrmReport fresh;
        fresh.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fresh));
        // Waits until no bar is reported as cut, since the layout may need a few rounds of the
        // event loop to settle. The names of the bars still cut go into the message.
        QTRY_VERIFY2(barsCut(*fresh.designer()).isEmpty(), qPrintable(barsCut(*fresh.designer()).join(u',')));
        auto *objects = fresh.designer()->findChild<QToolBar *>(QStringLiteral("ObjectTB"));
        QVERIFY(objects && objects->isVisible());
        QCOMPARE(fresh.designer()->toolBarArea(objects), Qt::LeftToolBarArea);
        // "Toolbars" hides and shows it with the others.
        fresh.designer()->action(DesignerWidget::ObjectTBCmd)->trigger();
        // One command does both: the first trigger hides the bar and the next shows it again.
        QVERIFY(!objects->isVisible());
        fresh.designer()->action(DesignerWidget::ObjectTBCmd)->trigger();
        QVERIFY(objects->isVisible());
    }
};

QTEST_MAIN(TestDesignerObjects)
#include "tst_designer_objects.moc"
