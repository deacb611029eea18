// Formatting in the designer: inspector values are checked before they reach the template and what
// is set is what a saved template holds; selection-wide edits and the alignment palette are one undo
// step each; guides snap the nearest edge.
#include "platform/core/report/DesignerDocument.h"
#include "platform/core/report/DesignerGuides.h"
#include "platform/core/report/ObjectProperties.h"
#include "platform/core/report/ReportXml.h"

#include <gtest/gtest.h>

using namespace Report;

namespace {

QString valueOf(const Object &o, const QString &key)
{
    for (const Property &p : properties(o))
        if (p.key == key)
            return p.value;
    return QStringLiteral("<none>");
}

// The kind is left at its default, which the tests rely on being Memo: the selection edit further
// down picks A and B by that kind.
Object memo(const QString &name, double left, double top, double width, double height)
{
    Object o;
    o.name = name;
    o.left = left, o.top = top, o.width = width, o.height = height;
    o.text = QStringLiteral("[Cliente]");
    return o;
}

// The boxes differ in each edge, centre and size, so no alignment mode finds B or C already in
// place. Changing one number here means recomputing the table of the alignment test.
Template threeObjects()
{
    Template t;
    t.addDataPage(QStringLiteral("Data"));
    Page &p = t.addPage(QStringLiteral("Page1"));
    t.addObject(p, memo(QStringLiteral("A"), 10, 10, 100, 20));
    t.addObject(p, memo(QStringLiteral("B"), 40, 50, 60, 30));
    // An element kept under its own name: the kind stays Other although the element is called
    // "BarCode", so edits that test for Memo pass it by.
    Object kept;
    kept.kind = ObjectKind::Other;
    kept.element = QStringLiteral("BarCode");
    kept.name = QStringLiteral("C");
    kept.left = 0, kept.top = 100, kept.width = 80, kept.height = 40;
    t.addObject(p, kept);
    return t;
}

} // namespace

TEST(DesignerFormatting, InspectorValuesAreCheckedAndWrittenAsShown)
{
    struct Case { const char *key; const char *input; bool ok; const char *shown; };
    // For a refused input the last column is the value the fresh memo had before, such as width
    // 100 or height 20. For an accepted one it is the normalised form: "all" becomes the four
    // sides in fixed order, "#F00" becomes "#ff0000", and "italic BOLD" becomes "bold italic".
    const Case cases[] = {
        {"left", "12,5", true, "12.5"},          // a comma locale's decimal
        {"top", "-3", true, "-3"},
        {"width", "-1", false, "100"},           // a box has no negative size
        {"height", "abc", false, "20"},
        {"width", "inf", false, "100"},
        {"frame", "left bottom", true, "left bottom"},
        {"frame", "all", true, "left top right bottom"},
        {"frame", "", true, ""},
        {"frame", "left diagonal", false, ""},
        {"frameWidth", "0", false, "1"},
        {"frameWidth", "2.5", true, "2.5"},
        {"frameColor", "#F00", true, "#ff0000"},
        {"frameColor", "red", false, "#000000"},
        {"fill", "#00ff00", true, "#00ff00"},
        {"fill", "", true, ""},                  // no fill
        {"fontColor", "#12345", false, "#000000"},
        {"fontName", "  ", false, "Arial"},
        {"fontName", "DejaVu Sans", true, "DejaVu Sans"},
        {"fontSize", "0", false, "10"},
        {"fontSize", "14", true, "14"},
        {"fontStyle", "italic BOLD", true, "bold italic"},
        {"fontStyle", "shadow", false, ""},
        {"hAlign", "center", true, "center"},
        {"hAlign", "middle", false, "left"},
        {"vAlign", "bottom", true, "bottom"},
        {"wordWrap", "false", true, "false"},
        {"text", "Linha 1\nLinha 2", true, "Linha 1\nLinha 2"},
        {"name", "Other", true, "Other"},        // a word (uniqueness is the document's)
        {"name", "Memo 2", false, "A"},
        {"checked", "true", false, "<none>"},    // not a text's property
    };
    for (const Case &c : cases) {
        // A new object for each row keeps the cases independent of their order and gives refused
        // rows a known value to fall back on.
        Object o = memo(QStringLiteral("A"), 10, 10, 100, 20);
        QString error;
        // This free function also accepts a value equal to the current one: "frame" set to ""
        // succeeds on a memo whose frame is already empty. DesignerDocument::setProperty, tested
        // below, returns false for such a value.
        const bool ok = setProperty(o, QString::fromLatin1(c.key), QString::fromUtf8(c.input), &error);
        EXPECT_EQ(ok, c.ok) << c.key << " = " << c.input;
        EXPECT_EQ(ok, error.isEmpty()) << c.key << ": a refusal says why, an acceptance says nothing";
        EXPECT_EQ(valueOf(o, QString::fromLatin1(c.key)), QString::fromUtf8(c.shown)) << c.key << " = " << c.input;

        // What the inspector shows is what the template holds once written and read again.
        if (ok) {
            Template t;
            t.addDataPage(QStringLiteral("Data"));
            t.addObject(t.addPage(QStringLiteral("Page1")), o);
            Template back;
            // The assert has to stop the test here, because a failed read leaves no page and
            // first() on an empty list is undefined.
            ASSERT_TRUE(readTemplate(writeTemplate(t), back));
            EXPECT_EQ(properties(back.reportPages().first()->objects.first()), properties(o)) << c.key;
        }
    }
}

TEST(DesignerFormatting, KeptObjectsAndLinesOfferOnlyWhatTheyHave)
{
    Object kept;
    kept.kind = ObjectKind::Other;
    kept.name = QStringLiteral("BarCode1");
    // An object of kind Other has no text or font rows, yet its position can still be edited.
    EXPECT_EQ(valueOf(kept, QStringLiteral("text")), QStringLiteral("<none>"));
    EXPECT_FALSE(setProperty(kept, QStringLiteral("fontSize"), QStringLiteral("12")));
    EXPECT_TRUE(setProperty(kept, QStringLiteral("left"), QStringLiteral("30")));
    EXPECT_EQ(kept.left, 30);

    Object line;
    line.kind = ObjectKind::Line;
    // A line's height carries its direction, so the minus sign is accepted here, while a memo's
    // width of -1 is refused above.
    EXPECT_TRUE(setProperty(line, QStringLiteral("height"), QStringLiteral("-40")));   // drawn upwards
    EXPECT_FALSE(setProperty(line, QStringLiteral("hAlign"), QStringLiteral("center")));
}

TEST(DesignerFormatting, PropertyAndSelectionEditsAreOneStepEachAndBadValuesNone)
{
    DesignerDocument d;
    d.setReport(threeObjects());
    const QByteArray start = writeTemplate(d.report());

    QString error;
    EXPECT_FALSE(d.setProperty(QStringLiteral("A"), QStringLiteral("fontSize"), QStringLiteral("-2"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(d.canUndo());
    EXPECT_FALSE(d.modified());
    // A's left is 10 already. The return value is false for a refused value and for an unchanged
    // one alike, so it tells whether a step was made, not whether the value was valid.
    EXPECT_FALSE(d.setProperty(QStringLiteral("A"), QStringLiteral("left"), QStringLiteral("10"), &error))
        << "an unchanged value makes no step";
    EXPECT_FALSE(d.canUndo());

    ASSERT_TRUE(d.setProperty(QStringLiteral("A"), QStringLiteral("fontSize"), QStringLiteral("16"), &error));
    // Taken between the two edits, so that the first undo can be checked to land exactly here: 16
    // points and no bold.
    const QByteArray afterSize = writeTemplate(d.report());

    // Bold on all three: the bar code has no font, so it stays as it was; one step for the lot.
    d.select({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    // The callback reports whether it touched the object. False for C does not fail the edit,
    // since A and B were changed.
    ASSERT_TRUE(d.editSelection([](Object &o) {
        if (o.kind != ObjectKind::Memo)
            return false;
        o.font.bold = true;
        return true;
    }));
    const Page &p = *d.page();
    EXPECT_TRUE(p.find(QStringLiteral("A"))->font.bold);
    EXPECT_TRUE(p.find(QStringLiteral("B"))->font.bold);
    // Counting the word in the bytes works because no name or text in the template contains it and
    // a font that is not bold writes nothing.
    EXPECT_EQ(writeTemplate(d.report()).count("bold"), 2);
    // The assignment inside the condition makes the callback answer true for A and B although they
    // were bold before. The expected false must therefore come from comparing the result with the
    // earlier state, not from trusting the callback.
    EXPECT_FALSE(d.editSelection([](Object &o) { return o.kind == ObjectKind::Memo && (o.font.bold = true); }))
        << "nothing changed, no step";

    // Two undos reach the start and leave none, which also shows that the refused and unchanged
    // calls above added no step.
    d.undo();
    EXPECT_EQ(writeTemplate(d.report()), afterSize);
    d.undo();
    EXPECT_EQ(writeTemplate(d.report()), start);
    EXPECT_FALSE(d.canUndo());
    d.redo();
    d.redo();
    EXPECT_EQ(writeTemplate(d.report()).count("bold"), 2);
}

TEST(DesignerFormatting, AlignmentPaletteTakesTheFirstSelectedAsReference)
{
    struct Case { AlignMode mode; QRectF b; QRectF c; };
    // A is at (10, 10) 100 × 20; B at (40, 50) 60 × 30; C at (0, 100) 80 × 40.
    const Case cases[] = {
        {AlignMode::Left, {10, 50, 60, 30}, {10, 100, 80, 40}},
        {AlignMode::HCenter, {30, 50, 60, 30}, {20, 100, 80, 40}},
        {AlignMode::Right, {50, 50, 60, 30}, {30, 100, 80, 40}},
        {AlignMode::Top, {40, 10, 60, 30}, {0, 10, 80, 40}},
        {AlignMode::VCenter, {40, 5, 60, 30}, {0, 0, 80, 40}},
        {AlignMode::Bottom, {40, 0, 60, 30}, {0, -10, 80, 40}},
        {AlignMode::SameWidth, {40, 50, 100, 30}, {0, 100, 100, 40}},
        {AlignMode::SameHeight, {40, 50, 60, 20}, {0, 100, 80, 20}},
    };
    for (const Case &c : cases) {
        DesignerDocument d;
        d.setReport(threeObjects());
        const QByteArray start = writeTemplate(d.report());
        d.select({QStringLiteral("A")});
        EXPECT_FALSE(d.alignSelection(c.mode)) << "one object has nothing to align with";
        // The order of the names matters: A comes first and is the reference, so its own box must
        // stay as it was.
        d.select({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        ASSERT_TRUE(d.alignSelection(c.mode)) << int(c.mode);
        auto geometry = [&](const char *n) {
            const Object *o = d.page()->find(QString::fromLatin1(n));
            return QRectF(o->left, o->top, o->width, o->height);
        };
        EXPECT_EQ(geometry("A"), QRectF(10, 10, 100, 20)) << int(c.mode);
        EXPECT_EQ(geometry("B"), c.b) << int(c.mode);
        EXPECT_EQ(geometry("C"), c.c) << int(c.mode);
        EXPECT_FALSE(d.alignSelection(c.mode)) << "aligned already";
        // A single undo brings back the starting bytes, so B and C were moved in the same step.
        d.undo();
        EXPECT_EQ(writeTemplate(d.report()), start) << int(c.mode);
    }
}

TEST(DesignerFormatting, GuidesSnapTheNearestEdgeWithinReach)
{
    Guides g;
    EXPECT_EQ(g.snapShift(Guides::Vertical, {10, 50}, 5), 0) << "no guides";
    g.add(Guides::Vertical, 100);
    const int second = g.add(Guides::Vertical, 200);
    g.add(Guides::Horizontal, 100);
    // Edges 97 and 203: both within reach, 97 is nearer.
    EXPECT_EQ(g.snapShift(Guides::Vertical, {97, 203}, 5), 3);
    // The result is guide minus edge, the amount to add to the dragged box: 200 - 196 = 4. For
    // edges 97 and 203 the candidates are 100 - 97 = 3 and 200 - 203 = -3, equally far, and the
    // one from the first edge is expected.
    EXPECT_EQ(g.snapShift(Guides::Vertical, {150, 196}, 5), 4);
    EXPECT_EQ(g.snapShift(Guides::Vertical, {150, 190}, 5), 0) << "out of reach";
    EXPECT_EQ(g.snapShift(Guides::Horizontal, {96}, 5), 4) << "directions apart";
    // Guides are addressed by index within their direction. 198 is 2 away from the guide at 200,
    // inside the reach of 3; a miss gives -1.
    EXPECT_EQ(g.at(Guides::Vertical, 198, 3), second);
    EXPECT_EQ(g.at(Guides::Vertical, 150, 3), -1);
    g.move(Guides::Vertical, second, 300);
    EXPECT_EQ(g.positions(Guides::Vertical), (QList<double>{100, 300}));
    g.remove(Guides::Vertical, 0);
    g.remove(Guides::Vertical, 7);      // no such guide: nothing happens
    EXPECT_EQ(g.positions(Guides::Vertical), (QList<double>{300}));
    // The horizontal guide at 100 is still present here, so clear must empty both directions.
    g.clear();
    EXPECT_TRUE(g.isEmpty());
}
