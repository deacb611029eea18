// Editing a template in the designer: undo and redo give back the exact bytes, a drag is one step,
// the clipboard carries template XML, what the model does not know survives a save, and find and
// replace walk every page.
#include "platform/core/report/DesignerDocument.h"
#include "platform/core/report/ReportXml.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

using namespace Report;

namespace {

// ZUNO_SOURCE_DIR has to be a string literal supplied by the build, as it is joined to the path at
// compile time. A failed load is reported but the template is still returned, so later failures in
// the same test may only follow from it.
Template balancing()
{
    Template t;
    QString error;
    EXPECT_TRUE(loadTemplate(QStringLiteral(ZUNO_SOURCE_DIR "/resources/report/Balanceamento.fr3"), t, &error))
        << error.toStdString();
    return t;
}

// Mixes known objects with parts the model has no fields for: extra attributes, a script, a
// foreign object with a child element and a dialog page. The text starts right after the opening
// parenthesis because an XML declaration must come first in its document.
const char kUnknownParts[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<Report version="1" later="x">
 <Script language="PascalScript">begin end.</Script>
 <DataPage name="Data"/>
 <Page name="Page1">
  <Memo name="Memo1" left="10" top="10" width="100" height="20" text="[Cliente]" shadow="3"/>
  <OLEObject name="Ole1" left="10" top="60" width="80" height="40" code="123"><Extra k="1">x</Extra></OLEObject>
 </Page>
 <DialogPage name="Dialog1"/>
</Report>
)";

// Comparing the written form catches a difference in any part that is saved, where a check of
// chosen fields could miss one.
QByteArray bytes(const DesignerDocument &d) { return writeTemplate(d.report()); }

} // namespace

TEST(DesignerDocument, SeededEditsUndoneAndRedoneGiveTheExactBytes)
{
    DesignerDocument d;
    d.setReport(balancing());
    const QByteArray start = bytes(d);
    // The fixed seed repeats the same edits on every run, so a failure can be reproduced.
    QRandomGenerator rng(2812);
    QByteArray clip;
    int steps = 0;
    for (int i = 0; i < 200; ++i) {
        const Page *p = d.page();
        const int n = int(p->objects.size());
        // Most of the edits act on the selection. On an empty page nothing is selected here, which
        // is why the cases that read selection().first() check n first.
        if (n > 0)
            d.select({p->objects[rng.bounded(n)].name});
        bool did = false;
        switch (rng.bounded(9)) {
        case 0: did = d.moveSelection(rng.bounded(-20, 20), rng.bounded(-20, 20)); break;
        case 1:
            if (n > 0) {
                const Object &o = *p->find(d.selection().first());
                // At least 1 wider and always 2 higher, so this edit never leaves the geometry as
                // it was.
                did = d.setGeometry(o.name, QRectF(o.left + 1, o.top, o.width + rng.bounded(1, 30), o.height + 2));
            }
            break;
        case 2: if (n > 0) did = d.setText(d.selection().first(), QStringLiteral("texto %1").arg(i)); break;
        case 3: did = d.deleteSelection(); break;
        case 4: did = !d.addVariableText(QStringLiteral("Peso Rotor"), QPointF(i, i)).isEmpty(); break;
        case 5: clip = d.copySelection(); did = d.paste(clip); break;
        // Sending to the back is tried only when bringing to the front returned false.
        case 6: did = d.bringToFront() || d.sendToBack(); break;
        case 7: did = d.cut(&clip); break;
        case 8:
            // Offsets count from where the drag began, so this one ends at (7, -2) and not at the
            // sum (10, 2).
            d.beginDrag();
            d.dragTo(3, 4);
            d.dragTo(7, -2);
            d.endDrag();
            did = n > 0;
            break;
        }
        steps += did ? 1 : 0;
    }
    // Keeps the test from passing on edits that did nothing: more than half of the 200 must have
    // changed something.
    ASSERT_GT(steps, 100);
    EXPECT_TRUE(d.modified());
    const QByteArray end = bytes(d);
    // Reaching the start again needs each step in the history; one that dropped old steps after
    // some limit would stop short of it.
    while (d.canUndo())
        d.undo();
    EXPECT_EQ(bytes(d), start);
    // Back at the loaded state the document counts as unmodified, even though there are steps to
    // redo.
    EXPECT_FALSE(d.modified());
    while (d.canRedo())
        d.redo();
    EXPECT_EQ(bytes(d), end);
}

TEST(DesignerDocument, DragIsOneStepAndADragBackIsNone)
{
    DesignerDocument d;
    d.setReport(balancing());
    d.select({QStringLiteral("Memo1"), QStringLiteral("Memo2")});
    const double left = d.page()->find(QStringLiteral("Memo2"))->left;
    d.beginDrag();
    // Ten moves within one drag. The last offset decides, giving left + 10; added up, the offsets
    // would give 55.
    for (int i = 1; i <= 10; ++i)
        d.dragTo(i, i);
    d.endDrag();
    EXPECT_DOUBLE_EQ(d.page()->find(QStringLiteral("Memo2"))->left, left + 10);
    d.undo();
    EXPECT_DOUBLE_EQ(d.page()->find(QStringLiteral("Memo2"))->left, left);
    // One undo took back all ten moves, so the drag left a single step.
    EXPECT_FALSE(d.canUndo());

    d.beginDrag();
    d.dragTo(5, 5);
    d.dragTo(0, 0);
    d.endDrag();
    EXPECT_FALSE(d.canUndo());
    EXPECT_FALSE(d.modified());
}

TEST(DesignerDocument, ClipboardIsTemplateXmlAndPastedObjectsGetFreeNames)
{
    DesignerDocument d;
    d.setReport(balancing());
    QByteArray clip;
    // Relies on setReport leaving nothing selected. A refused cut must not leave a step behind
    // either.
    EXPECT_FALSE(d.cut(&clip)) << "nothing selected";
    EXPECT_FALSE(d.canUndo());

    d.select({QStringLiteral("Memo1")});
    clip = d.copySelection();
    // The clipboard has to parse as a template by itself, with one page that holds the copied
    // object.
    Template t;
    ASSERT_TRUE(readTemplate(clip, t));
    ASSERT_EQ(t.reportPages().size(), 1);
    EXPECT_EQ(t.reportPages()[0]->objects.at(0).text, d.page()->find(QStringLiteral("Memo1"))->text);

    ASSERT_TRUE(d.paste(clip));
    ASSERT_EQ(d.selection().size(), 1);
    // Selection, find and setText address objects by name, so a pasted copy that kept the name
    // Memo1 could not be told from its source.
    const QString pasted = d.selection().first();
    EXPECT_NE(pasted, QStringLiteral("Memo1"));
    EXPECT_TRUE(pasted.startsWith(QStringLiteral("Memo")));
    EXPECT_EQ(d.page()->find(pasted)->text, d.page()->find(QStringLiteral("Memo1"))->text);
    EXPECT_FALSE(d.paste("<not a template"));
}

TEST(DesignerDocument, UnknownPartsSurviveEditsAndSaveAsReopenSaveIsStable)
{
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a.fr3")), b = dir.filePath(QStringLiteral("b.fr3"));
    {
        QFile f(a);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kUnknownParts);
    }
    DesignerDocument d;
    ASSERT_TRUE(d.load(a));
    // The OLE object is not ours: it moves and goes, but its text is not edited.
    EXPECT_FALSE(d.setText(QStringLiteral("Ole1"), QStringLiteral("x")));
    d.select({QStringLiteral("Ole1")});
    EXPECT_TRUE(d.moveSelection(5, 0));
    EXPECT_TRUE(d.setText(QStringLiteral("Memo1"), QStringLiteral("[OS]")));
    ASSERT_TRUE(d.save(b));
    EXPECT_FALSE(d.modified());

    QFile fb(b);
    ASSERT_TRUE(fb.open(QIODevice::ReadOnly));
    const QByteArray saved = fb.readAll();
    // The parts are searched for as literal text, so they must be written back with the same
    // quoting and no added spaces.
    for (const char *part : {"<Script language=\"PascalScript\">begin end.</Script>", "later=\"x\"", "shadow=\"3\"",
                             "code=\"123\"", "<Extra k=\"1\">x</Extra>", "<DialogPage name=\"Dialog1\"/>"})
        EXPECT_TRUE(saved.contains(part)) << part;

    DesignerDocument again;
    ASSERT_TRUE(again.load(b));
    ASSERT_TRUE(again.save(b));
    fb.seek(0);
    EXPECT_EQ(fb.readAll(), saved);

    QString error;
    // The target folder does not exist. After the failure path() still names the last file saved,
    // so a failed save under a new name does not change where the document belongs.
    EXPECT_FALSE(d.save(dir.filePath(QStringLiteral("missing/x.fr3")), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(d.path(), b);
}

TEST(DesignerDocument, GroupsSelectTogetherAndPagesComeAndGo)
{
    DesignerDocument d;
    d.setReport(balancing());
    d.select({QStringLiteral("Memo1"), QStringLiteral("Memo2")});
    ASSERT_TRUE(d.group());
    // Asking for one member is enough to select the whole group; after ungroup the same call
    // selects Memo2 alone.
    d.select({QStringLiteral("Memo2")});
    EXPECT_EQ(d.selection(), (QStringList{QStringLiteral("Memo1"), QStringLiteral("Memo2")}));
    ASSERT_TRUE(d.ungroup());
    d.select({QStringLiteral("Memo2")});
    EXPECT_EQ(d.selection(), QStringList{QStringLiteral("Memo2")});

    EXPECT_FALSE(d.deletePage()) << "the last page stays";
    // The new page becomes the current one, index 1 counted from zero, and deletePage removes the
    // current page. Memo1 on the first page must therefore still be found.
    d.newPage();
    EXPECT_EQ(d.pageCount(), 2);
    EXPECT_EQ(d.currentPage(), 1);
    EXPECT_TRUE(d.deletePage());
    EXPECT_EQ(d.pageCount(), 1);
    EXPECT_NE(d.page()->find(QStringLiteral("Memo1")), nullptr);
}

TEST(DesignerDocument, FindWalksTheTextsAndReplaceIsOneStep)
{
    DesignerDocument d;
    d.setReport(balancing());
    d.newPage();
    // The variable is stored in brackets, so this adds a second "[Peso Rotor]" beside the one in
    // the template, on another page.
    d.addVariableText(QStringLiteral("Peso Rotor"), QPointF(0, 0));
    d.setCurrentPage(0);
    // The lower-case search still matches, so find ignores case unless told otherwise. With two
    // matches the walk goes from page 0 to page 1 and then back to the first.
    ASSERT_TRUE(d.find(QStringLiteral("[peso rotor]")));
    EXPECT_EQ(d.currentPage(), 0);
    const QString first = d.selection().first();
    ASSERT_TRUE(d.findNext());
    EXPECT_EQ(d.currentPage(), 1);
    ASSERT_TRUE(d.findNext());
    EXPECT_EQ(d.selection().first(), first) << "wraps around";
    EXPECT_FALSE(d.find(QStringLiteral("no such text")));

    const QByteArray before = bytes(d);
    // Returns the number of replacements, one on each page. A single undo must bring back both.
    EXPECT_EQ(d.replaceAll(QStringLiteral("[Peso Rotor]"), QStringLiteral("[Raio 1]"), Qt::CaseSensitive), 2);
    EXPECT_FALSE(d.find(QStringLiteral("[Peso Rotor]")));
    d.undo();
    EXPECT_EQ(bytes(d), before);
}
