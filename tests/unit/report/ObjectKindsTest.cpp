// Every object kind of the object bar: bar codes drawn module for module, a template holding one
// object of each kind and named styles read back to the same model and bytes, the inspector's rows
// of each kind, names unique on rename, selection-wide edits and styles one undo step each, and
// a style renamed or deleted leaving the objects' own values.
#include "platform/core/report/BarCode.h"
#include "platform/core/report/DesignerDocument.h"
#include "platform/core/report/ObjectFactory.h"
#include "platform/core/report/ObjectProperties.h"
#include "platform/core/report/ReportPrepare.h"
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

// One object of every kind the object bar inserts, each with values off their defaults.
Template everyKind()
{
    // The objects are inserted through a DesignerDocument because makeObject gets just a tool and
    // a box and cannot know which names are taken. The lookups below need the numbered names that
    // result.
    Template t;
    t.addDataPage(QStringLiteral("Data"));
    t.addPage(QStringLiteral("Page1"));
    DesignerDocument d;
    d.setReport(t);
    // This order decides the numbers in the names: the three line tools give Line1 to Line3 and
    // the five shape tools Shape1 to Shape5, so Shape3 is the ellipse. Moving an entry breaks the
    // lookups by name in the tests below.
    const InsertTool tools[] = {InsertTool::Memo, InsertTool::Picture, InsertTool::HLine, InsertTool::VLine,
                                InsertTool::DLine, InsertTool::Rect, InsertTool::RoundRect, InsertTool::Ellipse,
                                InsertTool::Triangle, InsertTool::Diamond, InsertTool::RichText, InsertTool::CheckBox,
                                InsertTool::Gradient, InsertTool::BarCode};
    double top = 0;
    for (InsertTool tool : tools) {
        // Tops run 0, 100, 200 and so on up to 1300 for the fourteenth tool, so no two objects
        // have the same box.
        d.addObject(makeObject(tool, QRectF(QPointF(8, top), defaultSize(tool))));
        top += 100;
    }
    // From here on the copy is edited directly, which bypasses the document's undo steps and
    // checks.
    Template out = d.report();
    Page &p = *out.reportPages().first();
    // The newline, ampersand, angle brackets and quotes each need escaping in an XML attribute. A
    // raw newline would come back from the parser as a space, which is why the written form has to
    // hold "&#10;".
    p.find(QStringLiteral("Memo1"))->text = QStringLiteral("Linha 1\nLinha 2 & <3> \"aspas\"");
    // The length is given explicitly: 8 signature bytes plus the 5 of " fake" make 13, the number
    // the inspector row is later expected to show.
    p.find(QStringLiteral("Picture1"))->picture = QByteArray("\x89PNG\r\n\x1a\n fake", 13);
    // The placeholder inside the RTF is what the preparation test fills in.
    setRichText(*p.find(QStringLiteral("Rich1")), QStringLiteral("{\\rtf1 {\\b [Peso Rotor]}\\par fim}"));
    p.find(QStringLiteral("CheckBox1"))->checkStyle = QStringLiteral("check");
    p.find(QStringLiteral("Gradient1"))->direction = QStringLiteral("horizontal");
    p.find(QStringLiteral("BarCode1"))->barType = QStringLiteral("ean13");
    // Twelve digits, without the check digit, which the encoder works out itself.
    p.find(QStringLiteral("BarCode1"))->text = QStringLiteral("590123412345");
    p.find(QStringLiteral("BarCode1"))->showText = false;
    Style title;
    title.name = QStringLiteral("Título");
    title.font.size = 16;
    title.font.bold = true;
    title.font.color = QStringLiteral("#102030");
    title.frame = FrameBottom;
    title.frameWidth = 2;
    title.fill = QStringLiteral("#eeeeee");
    // A style with nothing but a name, so that default values in a style are covered by the round
    // trip too.
    Style plain;
    plain.name = QStringLiteral("Simples");
    out.styles = {title, plain};
    // Assigning the name alone copies nothing from the style: Memo1 keeps its default font, as
    // checked below. Taking over the style's values is the work of applyStyle.
    p.find(QStringLiteral("Memo1"))->style = QStringLiteral("Título");
    return out;
}

} // namespace

TEST(BarCode, ModulesOfKnownValues)
{
    // Code 128 of "ABC": start B, A, B, C, check value 1, stop (the standard's patterns).
    BarSymbol s;
    // The check value weights each character by its position, with start B counting 104: 104 + 33
    // × 1 + 34 × 2 + 35 × 3 = 310, and 310 mod 103 = 1.
    ASSERT_TRUE(encodeBarCode(QStringLiteral("code128"), QStringLiteral("ABC"), s));
    ASSERT_EQ(s.rows, 1);
    // Five symbols of 11 modules and a stop of 13 make a row of 68.
    EXPECT_EQ(s.rowText(0), QStringLiteral("11010010000" "10100011000" "10001011000" "10001000110" "11001101100"
                                           "1100011101011"));
    // EAN-13 5901234123457: first digit 5 sets the parities L G G L L G of the left half.
    const QString ean = QStringLiteral("101" "0001011" "0100111" "0110011" "0010011" "0111101" "0011101" "01010"
                                       "1100110" "1101100" "1000010" "1011100" "1001110" "1000100" "101");
    // Both spellings must give the same symbol. For the twelve digits the odd places add up to 17
    // and the even ones to 22; 17 + 3 × 22 = 83, so the check digit that reaches the next ten is
    // 7.
    for (const char *digits : {"590123412345", "5901234123457"}) {
        ASSERT_TRUE(encodeBarCode(QStringLiteral("ean13"), QString::fromLatin1(digits), s)) << digits;
        EXPECT_EQ(s.rowText(0), ean) << digits;
        EXPECT_EQ(s.humanText, QStringLiteral("5901234123457"));
    }
    // Code 39 carries its start and stop characters; QR is a square of at least 21 modules.
    ASSERT_TRUE(encodeBarCode(QStringLiteral("code39"), QStringLiteral("A1"), s));
    EXPECT_EQ(s.humanText, QStringLiteral("*A1*"));
    // The same symbol object is reused after linear codes, so encoding has to replace its size,
    // modules and linear flag rather than add to them.
    ASSERT_TRUE(encodeBarCode(QStringLiteral("qr"), QStringLiteral("Relatório 12,50"), s));
    EXPECT_FALSE(s.linear);
    EXPECT_EQ(s.rows, s.columns);
    EXPECT_GE(s.rows, 21);
    // The finder pattern covers modules 0 to 6 in both directions with a dark outer ring; module
    // (7, 7) belongs to the light separator around it.
    EXPECT_TRUE(s.at(0, 0) && s.at(6, 6) && !s.at(7, 7));     // the corner finder pattern
}

TEST(BarCode, TextsAKindCannotHoldAreRefusedWithAReason)
{
    struct Case { const char *type; const char *text; };
    // In order: a character that is no digit, a wrong check digit (7 would be right), too few
    // digits, a character outside the Code 39 set, an empty text, and a bar code type the encoder
    // does not offer.
    for (const Case &c : {Case{"ean13", "59012341234X"}, Case{"ean13", "5901234123458"}, Case{"ean13", "123"},
                          Case{"code39", "a~b"}, Case{"code128", ""}, Case{"pdf417", "1"}}) {
        BarSymbol s;
        QString error;
        EXPECT_FALSE(encodeBarCode(QString::fromLatin1(c.type), QString::fromLatin1(c.text), s, &error)) << c.type << c.text;
        EXPECT_FALSE(error.isEmpty()) << c.type << c.text;
    }
}

TEST(ObjectKinds, EveryKindAndStylesReadBackToTheSameModelAndBytes)
{
    const Template t = everyKind();
    const QByteArray bytes = writeTemplate(t);
    Template again;
    QString error;
    ASSERT_TRUE(readTemplate(bytes, again, &error)) << error.toStdString();
    EXPECT_EQ(again, t);
    // Comparing bytes as well as models catches a writer whose output changes from one save to the
    // next.
    EXPECT_EQ(writeTemplate(again), bytes);
    EXPECT_EQ(again.styles.value(0), t.styles.value(0));
    for (const char *part : {"<Styles>", "name=\"Título\"", "<RichText name=\"Rich1\"", "shape=\"ellipse\"",
                             "checkStyle=\"check\"", "direction=\"horizontal\"", "barType=\"ean13\"",
                             "text=\"Linha 1&#10;Linha 2", "style=\"Título\""})
        EXPECT_TRUE(bytes.contains(part)) << part << "\n" << bytes.toStdString();
    EXPECT_EQ(again.reportPages().first()->find(QStringLiteral("Memo1"))->text,
              QStringLiteral("Linha 1\nLinha 2 & <3> \"aspas\""));

    // Names as the object bar gives them, each of its kind.
    QStringList names;
    for (const Object &o : t.reportPages().first()->objects)
        names << o.name;
    // The names follow the insertion order of everyKind, with a separate counter for each base
    // name.
    EXPECT_EQ(names, QStringList({"Memo1", "Picture1", "Line1", "Line2", "Line3", "Shape1", "Shape2", "Shape3", "Shape4",
                                  "Shape5", "Rich1", "CheckBox1", "Gradient1", "BarCode1"}));
    const Object &memo = *t.reportPages().first()->find(QStringLiteral("Memo1"));
    EXPECT_EQ(memo.font, Font());       // Arial 10 pt
    EXPECT_EQ(memo.font.family, QStringLiteral("Arial"));
    // A horizontal line is a box without height and a vertical one a box without width, so zero
    // sizes must survive insertion and the round trip.
    EXPECT_EQ(t.reportPages().first()->find(QStringLiteral("Line1"))->height, 0);
    EXPECT_EQ(t.reportPages().first()->find(QStringLiteral("Line2"))->width, 0);
}

TEST(ObjectKinds, PreparationFillsRichTextsAndBarCodes)
{
    Template t = everyKind();
    // The value is stored as a quoted literal. Its braces, backslash and accented letter are the
    // characters that RTF cannot take as they are.
    t.addVariable(QStringLiteral("Balanceamento"), QStringLiteral("Peso Rotor"), quoteLiteral(QStringLiteral("{12,50}\\Ç")));
    t.reportPages().first()->find(QStringLiteral("BarCode1"))->text = QStringLiteral("[Peso Rotor]");
    const Prepared p = prepare(t);
    const Page &page = *p.report.reportPages().first();
    // A bar code text receives the plain value, since escapes would end up in the encoded symbol.
    EXPECT_EQ(page.find(QStringLiteral("BarCode1"))->text, QStringLiteral("{12,50}\\Ç"));
    // Inside RTF the value's own braces and backslash are escaped.
    EXPECT_EQ(richText(*page.find(QStringLiteral("Rich1"))), QStringLiteral("{\\rtf1 {\\b \\{12,50\\}\\\\\\u199?}\\par fim}"));
}

TEST(ObjectKinds, InspectorRowsOfEachKindAreCheckedAndStored)
{
    const Template t = everyKind();
    const Page &p = *t.reportPages().first();
    struct Case { const char *object; const char *key; const char *good; const char *stored; const char *bad; };
    // "stored" is the normalised form: "1" becomes "true", "CROSS" becomes "cross" and "#F00"
    // becomes "#ff0000". A null "bad" means that no refused value is tried for the row, as for
    // texts, which take free input. A name may contain digits but not start with one.
    const Case cases[] = {
        {"Picture1", "keepAspect", "false", "false", "talvez"},
        {"Picture1", "center", "1", "true", "x"},
        {"CheckBox1", "checked", "false", "false", "sim"},
        {"CheckBox1", "checkStyle", "CROSS", "cross", "estrela"},
        {"Gradient1", "endColor", "#F00", "#ff0000", "vermelho"},
        {"Gradient1", "direction", "vertical", "vertical", "diagonal"},
        {"Shape3", "shape", "diamond", "diamond", "hexagon"},
        {"Shape1", "shape", "rectangle", "rectangle", "circle"},
        {"BarCode1", "barType", "qr", "qr", "pdf417"},
        {"BarCode1", "text", "[OS]", "[OS]", nullptr},
        {"BarCode1", "showText", "true", "true", "2"},
        {"Rich1", "text", "{\\rtf1 x}", "{\\rtf1 x}", nullptr},
        {"Memo1", "name", "Titulo_2", "Titulo_2", "2Titulo"},
    };
    for (const Case &c : cases) {
        Object o = *p.find(QString::fromLatin1(c.object));
        if (c.bad) {
            QString error;
            // Comparing the whole object shows that a refused value leaves no partial change in
            // other fields either.
            const Object before = o;
            EXPECT_FALSE(setProperty(o, QString::fromLatin1(c.key), QString::fromLatin1(c.bad), &error)) << c.object << c.key;
            EXPECT_FALSE(error.isEmpty());
            EXPECT_EQ(o, before);
        }
        ASSERT_TRUE(setProperty(o, QString::fromLatin1(c.key), QString::fromLatin1(c.good))) << c.object << c.key;
        EXPECT_EQ(valueOf(o, QString::fromLatin1(c.key)), QString::fromLatin1(c.stored)) << c.object << c.key;
    }
    // Kinds offer only their own rows.
    EXPECT_EQ(valueOf(*p.find(QStringLiteral("CheckBox1")), QStringLiteral("barType")), QStringLiteral("<none>"));
    // The picture row describes the data by format and size instead of showing the bytes.
    EXPECT_EQ(valueOf(*p.find(QStringLiteral("Picture1")), QStringLiteral("picture")), QStringLiteral("PNG, 13 bytes"));
}

TEST(ObjectKinds, NamesStayUniqueAndSelectionEditsAreOneStep)
{
    DesignerDocument d;
    d.setReport(everyKind());
    QString error;
    // Names are unique across objects and pages together, so both another object's name and the
    // page's own name are refused, the former with the clashing name in the reason.
    EXPECT_FALSE(d.setProperty(QStringLiteral("Memo1"), QStringLiteral("name"), QStringLiteral("BarCode1"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("BarCode1")));
    EXPECT_FALSE(d.setProperty(QStringLiteral("Memo1"), QStringLiteral("name"), QStringLiteral("Page1"), &error));
    d.select({QStringLiteral("Memo1")});
    ASSERT_TRUE(d.setSelectionProperty(QStringLiteral("name"), QStringLiteral("Titulo"), &error));
    // The selection is held by name, so a rename has to update it or the object would drop out of
    // the selection.
    EXPECT_EQ(d.selection(), QStringList{QStringLiteral("Titulo")});
    d.undo();
    EXPECT_TRUE(d.page()->find(QStringLiteral("Memo1")));
    // The two refused renames left no undo step behind.
    EXPECT_FALSE(d.canUndo());

    // Several objects: a shared row goes to all at once; a value one of them refuses changes none.
    d.select({QStringLiteral("Shape1"), QStringLiteral("Shape2"), QStringLiteral("Gradient1")});
    ASSERT_TRUE(d.setSelectionProperty(QStringLiteral("frameWidth"), QStringLiteral("3")));
    for (const char *n : {"Shape1", "Shape2", "Gradient1"})
        EXPECT_EQ(d.page()->find(QString::fromLatin1(n))->frameWidth, 3) << n;
    // Gradient1 has no "shape" row, so the edit is refused for the two shapes as well.
    EXPECT_FALSE(d.setSelectionProperty(QStringLiteral("shape"), QStringLiteral("ellipse"), &error));
    // One name cannot go to several objects at once.
    EXPECT_FALSE(d.setSelectionProperty(QStringLiteral("name"), QStringLiteral("X")));
    // This one undo takes back the frame width, and nothing is left to undo, so neither refused
    // edit was recorded.
    d.undo();
    EXPECT_FALSE(d.canUndo());
    EXPECT_EQ(d.page()->find(QStringLiteral("Shape2"))->frameWidth, 1);
}

TEST(ObjectKinds, StylesApplyInOneStepAndRenameOrDeleteKeepTheObjectsValues)
{
    DesignerDocument d;
    d.setReport(everyKind());
    d.select({QStringLiteral("Memo1"), QStringLiteral("Shape1")});
    ASSERT_TRUE(d.applyStyle(QStringLiteral("Título")));
    // A copy, not a reference, because it is the yardstick for the object after the styles have
    // been renamed and deleted.
    const Object memo = *d.page()->find(QStringLiteral("Memo1"));
    EXPECT_EQ(memo.font.size, 16);
    EXPECT_TRUE(memo.font.bold);
    EXPECT_EQ(memo.font.color, QStringLiteral("#102030"));
    EXPECT_EQ(memo.frame, int(FrameBottom));
    EXPECT_EQ(d.page()->find(QStringLiteral("Shape1"))->fill, QStringLiteral("#eeeeee"));
    EXPECT_EQ(d.page()->find(QStringLiteral("Shape1"))->style, QStringLiteral("Título"));
    // Undo must take back the values as well as the style's name; the redo then restores the
    // styled state that the rest of the test starts from.
    d.undo();
    EXPECT_EQ(d.page()->find(QStringLiteral("Shape1"))->fill, QString());
    d.redo();

    QList<Style> renamed = d.report().styles;
    renamed[0].name = QStringLiteral("Cabeçalho");
    // The pair maps the old name to the new one. Without it the new list would simply lack
    // "Título", which is treated as a deletion, as the next setStyles call shows.
    ASSERT_TRUE(d.setStyles(renamed, {{QStringLiteral("Título"), QStringLiteral("Cabeçalho")}}));
    Object now = *d.page()->find(QStringLiteral("Memo1"));
    EXPECT_EQ(now.style, QStringLiteral("Cabeçalho"));
    // With the old name put back, comparing whole objects proves that the rename touched nothing
    // but the style's name.
    now.style = memo.style;
    EXPECT_EQ(now, memo);
    // The list now holds "Simples" alone and no renames, so the style Memo1 refers to is gone: its
    // reference is emptied while font and frame stay.
    ASSERT_TRUE(d.setStyles({renamed[1]}));
    now = *d.page()->find(QStringLiteral("Memo1"));
    EXPECT_TRUE(now.style.isEmpty());
    EXPECT_EQ(now.font, memo.font);
    EXPECT_EQ(now.frame, memo.frame);

    // Saved and read again, the styles and the objects' values are what they were.
    Template back;
    ASSERT_TRUE(readTemplate(writeTemplate(d.report()), back));
    EXPECT_EQ(back, d.report());
}
