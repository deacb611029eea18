// Report templates: reading our XML form, writing it back without losing what the model does not
// know, the variable list with its categories, and the preparation of [Name] texts.
#include "platform/core/report/ObjectProperties.h"
#include "platform/core/report/ReportPrepare.h"
#include "platform/core/report/ReportXml.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

using namespace Report;

namespace Report {
// Failures show the template in its written form.
void PrintTo(const Template &t, std::ostream *os) { *os << writeTemplate(t).toStdString(); }
} // namespace Report

namespace {

// The failed check does not stop the function: a file that cannot be opened yields empty bytes,
// which readTemplate then refuses.
QByteArray defaultTemplateBytes()
{
    QFile f(QStringLiteral(ZUNO_SOURCE_DIR "/resources/report/Balanceamento.fr3"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// Uses EXPECT and not ASSERT, since a fatal assertion returns from the function and so cannot
// stand in one that returns a value. After a failure the caller goes on with an empty template.
Template read(const QByteArray &xml)
{
    Template t;
    QString error;
    EXPECT_TRUE(readTemplate(xml, t, &error)) << error.toStdString();
    return t;
}

// A leading space in a Variable's name marks a category heading, and the variables after it belong
// to that category. A count of 0 gives a heading followed directly by the next one.
QByteArray withAdditional(int count)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Report version=\"1\">\n <Variables>\n"
                     "  <Variable name=\" Dados Adicionais\"/>\n";
    for (int i = 1; i <= count; ++i)
        xml += "  <Variable name=\"Campo " + QByteArray::number(i) + "\" value=\"' '\"/>\n";
    // The second category shows where the first one ends: "Peso Rotor" must not be listed among
    // the additional variables.
    xml += "  <Variable name=\" Balanceamento\"/>\n  <Variable name=\"Peso Rotor\" value=\"' '\"/>\n"
           " </Variables>\n <Page name=\"Page1\"/>\n</Report>\n";
    return xml;
}

// Unknown elements of every level, a script, a dialog page, an object kind the model does not
// know, attributes of a later version, and a namespaced element.
const QByteArray kUnknownParts = R"(<?xml version="1.0" encoding="UTF-8"?>
<Report version="1" author="Oficina">
 <Variables>
  <Variable name=" Dados Adicionais"/>
  <Variable name="Cliente" value="' '"/>
 </Variables>
 <Script language="PascalScript">begin
  ShowMessage('never run'); Halt;
end.</Script>
 <DialogPage name="Dialog1"><Button name="Ok" caption="OK"/></DialogPage>
 <Page name="Page1" paperWidth="210" paperHeight="297" columns="2">
  <Memo name="Memo1" left="10" top="20" width="100" height="18" text="[Cliente]" rotation="90"><Highlight condition="x &gt; 1" color="#ff0000"/></Memo>
  <RichText name="Rich1" left="0" top="40" width="200" height="50">{\rtf1 texto}<Para k="1">a<b>c</b>d</Para></RichText>
  <Band kind="footer"><ext:Thing xmlns:ext="urn:x" ext:v="1"/></Band>
 </Page>
</Report>
)";

} // namespace

TEST(ReportTemplate, DefaultTemplateReadsIntoItsModel)
{
    const Template t = read(defaultTemplateBytes());
    ASSERT_EQ(t.pages.size(), 2);
    EXPECT_TRUE(t.pages[0].dataPage);
    const Page &p = t.pages[1];
    EXPECT_EQ(p.pageWidthMm(), 210);
    EXPECT_EQ(p.pageHeightMm(), 297);
    EXPECT_EQ(p.marginLeft, 10);
    EXPECT_EQ(p.marginBottom, 10);

    EXPECT_EQ(t.categories(), QStringList({"Dados Adicionais", "Balanceamento"}));
    EXPECT_EQ(t.variableNames("Dados Adicionais"), QStringList({"Cliente", "Peça", "OS", "Obs"}));
    // The category is accepted with or without the leading space of its stored heading.
    const QStringList bal = t.variableNames(" Balanceamento");
    // 29 names. After the first three come two runs of six that belong together, which is why the
    // numbered angle stands at index 3 and again at index 9.
    ASSERT_EQ(bal.size(), 3 + 12 + 6 + 6 + 2);
    EXPECT_EQ(bal.first(), "Peso Rotor");
    EXPECT_EQ(bal[3], "Ângulo Inicial 1");
    EXPECT_EQ(bal[9], "Ângulo Inicial 2");
    EXPECT_EQ(bal.last(), "RPM Balanceamento");
    // A heading has no value, while an unfilled variable holds a quoted single space, the literal
    // ' ', which is not the same as an empty value.
    for (const Variable &v : t.variables)
        EXPECT_EQ(v.value, v.isCategory() ? QString() : QStringLiteral("' '")) << v.name.toStdString();

    const Object *cell = p.find("gmmAtual2Var");
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->kind, ObjectKind::Memo);
    EXPECT_DOUBLE_EQ(cell->left, 604.7248);
    EXPECT_DOUBLE_EQ(cell->top, 835.27613);
    EXPECT_DOUBLE_EQ(cell->width, 75.5906);
    EXPECT_DOUBLE_EQ(cell->height, 18.89765);
    EXPECT_EQ(cell->text, "[Atual gmm 2]");
    EXPECT_EQ(cell->frame, FrameAll);

    const Object *title = p.find("Memo1");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text, "Relatório de Balanceamento");
    EXPECT_TRUE(title->font.bold);
    EXPECT_EQ(title->font.size, 24);
    EXPECT_EQ(title->hAlign, HAlign::Center);

    for (const char *name : {"Logotipo", "Desenho"}) {
        const Object *pic = p.find(name);
        ASSERT_TRUE(pic) << name;
        EXPECT_EQ(pic->kind, ObjectKind::Picture);
        // The model holds the decoded picture bytes, so they begin with the PNG signature and not
        // with a text encoding of it.
        EXPECT_TRUE(pic->picture.startsWith("\x89PNG")) << name;
    }
}

TEST(ReportTemplate, DemoFolderShipsTheDefaultTemplate)
{
    QFile demo(QStringLiteral(ZUNO_SOURCE_DIR "/resources/demo/base/Modelos de Relatório/Balanceamento.fr3"));
    ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
    // The two copies must match byte for byte, so a change to the default template has to be made
    // in both places.
    EXPECT_EQ(demo.readAll(), defaultTemplateBytes());
}

TEST(ReportTemplate, WrittenTemplateReadsBackAndWritesTheSameBytes)
{
    // The default template, and one with every attribute away from its default.
    Template full;
    Page &page = full.addPage("P");
    page.orientation = Orientation::Landscape;
    page.paperWidth = 215.9;
    page.marginTop = 7.5;
    Object m;
    m.name = "M";
    // One third has no finite decimal form, so the writer must put out enough digits for the same
    // double to be read back. The model is compared exactly, without a tolerance.
    m.left = 1.0 / 3.0;
    m.top = 75.5906;
    m.width = 18.89765;
    m.height = 1e-3;
    m.visible = false;
    // The frame is a mask of sides, here two that are not neighbours in the usual order.
    m.frame = FrameLeft | FrameBottom;
    m.frameWidth = 0.5;
    m.frameColor = "#102030";
    m.fill = "#ffffff";
    // A parser turns a raw newline or tab inside an attribute into a space, so both must be
    // written as character references, besides the usual escapes for markup and quotes.
    m.text = "linha 1\nlinha 2 & <x> \"aspas\" 'apóstrofo'\t[Var]";
    m.font = {"Times New Roman", 8.5, true, true, true, "#ff0000"};
    m.hAlign = HAlign::Justify;
    m.vAlign = VAlign::Bottom;
    m.wordWrap = false;
    full.addObject(page, m);
    // The length 9 is needed because the data starts with a zero byte, where a plain C string
    // would end. The returned reference is used before the next addObject, which may move the
    // page's objects.
    Object &pic = full.addPicture(page, "Pic", QByteArray("\x00\x01\xff bytes", 9), 10, 250);
    pic.center = true;
    pic.stretch = false;
    pic.keepAspect = false;
    Object cb;
    cb.kind = ObjectKind::CheckBox;
    cb.name = "CheckBox1";
    cb.checked = true;
    full.addObject(page, cb);
    Object g;
    g.kind = ObjectKind::Gradient;
    g.name = "G";
    g.fill = "#000000";
    g.endColor = "#0000ff";
    full.addObject(page, g);
    // Adds the category as well, since the template has none yet, and the apostrophe is stored
    // doubled by quoteLiteral.
    full.addVariable("Dados Adicionais", "Obs", quoteLiteral("D'Ávila"));

    // Two checks for each model: reading must lose nothing, and writing what was read must give
    // the same bytes, so that opening and saving a file does not change it.
    for (const Template &model : {read(defaultTemplateBytes()), full}) {
        const QByteArray first = writeTemplate(model);
        const Template again = read(first);
        EXPECT_EQ(again, model);
        EXPECT_EQ(writeTemplate(again), first);
    }
}

TEST(ReportTemplate, UnknownPartsSurviveLoadAndSave)
{
    const Template t = read(kUnknownParts);
    // Unknown elements directly below the root are kept on the template itself, in file order.
    ASSERT_EQ(t.kept.size(), 2);
    EXPECT_EQ(t.kept[0].name, "Script");
    // The text of a kept element is a child node of its own, so text and elements can alternate
    // without losing their order. value(0) gives an empty node instead of reading past the end if
    // there is no child.
    EXPECT_TRUE(t.kept[0].children.value(0).text.contains("ShowMessage('never run')"));
    EXPECT_EQ(t.kept[1].name, "DialogPage");
    // The "version" attribute is known to the reader and so is not in the list; what it does not
    // know goes into "extra".
    EXPECT_EQ(t.extra, Attributes({{"author", "Oficina"}}));

    ASSERT_EQ(t.pages.size(), 1);
    const Page &p = t.pages[0];
    EXPECT_EQ(p.extra, Attributes({{"columns", "2"}}));
    // Band is no object kind, so it is missing here and is found in the page's kept elements
    // below.
    ASSERT_EQ(p.objects.size(), 2);
    EXPECT_EQ(p.objects[0].extra, Attributes({{"rotation", "90"}}));
    EXPECT_EQ(p.objects[0].kept.value(0).name, "Highlight");
    const Object &rich = p.objects[1];
    EXPECT_EQ(rich.kind, ObjectKind::RichText);
    // Just the RTF text is returned. The Para element after it stays in the object and is checked
    // in the saved bytes.
    EXPECT_EQ(richText(rich), "{\\rtf1 texto}");
    EXPECT_EQ(rich.width, 200);
    ASSERT_EQ(p.kept.size(), 1);
    // The prefix stays part of the name. Its declaration must be written too, or the saved file
    // would use an undeclared prefix.
    EXPECT_EQ(p.kept[0].children.value(0).name, "ext:Thing");

    // Through a save and a load, everything is still there, in order.
    const QByteArray saved = writeTemplate(t);
    const Template again = read(saved);
    EXPECT_EQ(again, t);
    EXPECT_TRUE(saved.contains("{\\rtf1 texto}<Para k=\"1\">a<b>c</b>d</Para>")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("xmlns:ext=\"urn:x\""));
    EXPECT_EQ(writeTemplate(again), saved);
}

TEST(ReportTemplate, UnreadableValuesTakeTheirDefaultAndStayStable)
{
    // A value the model cannot read either takes the default (attributes the writer always
    // writes) or is kept as written (the others); either way a save reads back the same.
    const Template t = read(R"(<Report><DataPage name="D" paperWidth="100"/>
        <Page name="P" paperWidth="1e9" topMargin="abc"><Memo name="M" left="1" top="816.378,8" width="2" height="3"
        fontSize="-4" wordWrap="talvez" frame="all"/></Page></Report>)");
    ASSERT_EQ(t.pages.size(), 2);
    // A data page has no paper, so the attribute counts as unknown there and is kept, although a
    // report page knows it.
    EXPECT_EQ(t.pages[0].extra, Attributes({{"paperWidth", "100"}}));
    EXPECT_EQ(t.pages[1].paperWidth, 210);
    EXPECT_EQ(t.pages[1].marginTop, 10);
    // The unreadable paper width and margin are not kept beside the defaults: the writer puts
    // these attributes out itself, and a kept copy would make them appear twice.
    EXPECT_TRUE(t.pages[1].extra.isEmpty());
    const Object &m = t.pages[1].objects.value(0);
    EXPECT_EQ(m.top, 0);
    EXPECT_EQ(m.font.size, 10);
    EXPECT_TRUE(m.wordWrap);
    // The text in the file is kept while the model uses its default. The inspector accepts "all"
    // for a frame, but the stored form does not, so here it is an unreadable value.
    EXPECT_EQ(m.extra, Attributes({{"wordWrap", "talvez"}, {"frame", "all"}}));
    const QByteArray first = writeTemplate(t);
    EXPECT_EQ(read(first), t);
    EXPECT_EQ(writeTemplate(read(first)), first);
}

TEST(ReportTemplate, AdditionalVariablesKeepOrderWithoutLimit)
{
    for (int count : {0, 3, 10}) {
        const Template t = read(withAdditional(count));
        QStringList expected;
        for (int i = 1; i <= count; ++i)
            expected << QStringLiteral("Campo %1").arg(i);
        EXPECT_EQ(t.variableNames("Dados Adicionais"), expected) << count;
        EXPECT_EQ(t.variableNames("Balanceamento"), QStringList({"Peso Rotor"})) << count;
    }
    // An unknown category gives an empty list, not an error.
    EXPECT_TRUE(read(withAdditional(3)).variableNames("Sem categoria").isEmpty());
}

TEST(ReportTemplate, VariableEditsKeepCategories)
{
    Template t;
    t.addCategory("Dados Adicionais");
    t.addVariable("Dados Adicionais", "Cliente", "' '");
    t.addVariable("Balanceamento", "Peso Rotor", "'1'");     // new category at the end
    // The new variable goes to the end of its category's run and not to the end of the list, where
    // it would fall under " Balanceamento".
    t.addVariable(" Dados Adicionais", "OS", "' '");          // into the first, before " Balanceamento"
    QStringList names;
    for (const Variable &v : t.variables)
        names << v.name;
    EXPECT_EQ(names, QStringList({" Dados Adicionais", "Cliente", "OS", " Balanceamento", "Peso Rotor"}));
    EXPECT_EQ(t.variable("Peso Rotor")->value, "'1'");
    EXPECT_EQ(t.variable(" Balanceamento"), nullptr);        // a heading is no variable

    Page &p = t.addPage(t.uniqueName("Page"));
    EXPECT_EQ(p.name, "Page1");
    // The picture takes "Page2", and the next free name is then "Page3": pages and objects share
    // one set of names.
    t.addPicture(p, t.uniqueName("Page"), "x", 0, 0);
    EXPECT_EQ(t.uniqueName("Page"), "Page3");
    t.clear();
    EXPECT_EQ(t, Template());
}

TEST(ReportTemplate, PreparationReplacesVariables)
{
    Template t;
    t.addVariable("Balanceamento", "Peso Rotor", quoteLiteral("12,50"));
    // Without quotes the value is no literal and is put into the text as it stands.
    t.addVariable("Balanceamento", "Miligramas", "True");
    t.addVariable("Dados Adicionais", "Cliente", quoteLiteral("D'Ávila & Filhos [1]"));
    t.addVariable("Dados Adicionais", "Obs", quoteLiteral(""));
    // The fixed day makes the result independent of when the test runs, and the expected text is
    // formatted with the system locale, so it holds on machines with other date formats.
    const QDate day(2026, 3, 7);
    const QString date = QLocale::system().toString(day, QLocale::ShortFormat);

    struct Case { const char *text; QString expected; QStringList unset; };
    // A name without a value becomes nothing and is reported once however often it occurs. Names
    // match in any letter case. An opening bracket without a closing one stays as text, while "[]"
    // is a placeholder with an empty name: "] [] x" loses it and keeps both spaces.
    const Case cases[] = {
        {"[Peso Rotor] Kg", "12,50 Kg", {}},
        {"[Cliente]", "D'Ávila & Filhos [1]", {}},           // a value is never read again for names
        {"Data: [Date]", "Data: " + date, {}},
        {"[Miligramas]", "True", {}},
        {"[Obs]|[Sem Valor]|[Sem Valor]", "||", {"Sem Valor"}},
        {"[peso rotor]", "12,50", {}},
        {"a [b", "a [b", {}},
        {"] [] x", "]  x", {""}},
    };
    for (const Case &c : cases) {
        QStringList unset;
        EXPECT_EQ(prepareText(QString::fromUtf8(c.text), t, day, &unset), c.expected) << c.text;
        EXPECT_EQ(unset, c.unset) << c.text;
    }

    Page &p = t.addPage("Page1");
    Object m;
    m.name = "M";
    m.text = "[Cliente] [Falta]";
    t.addObject(p, m);
    const Prepared prepared = prepare(t, day);
    // The "[1]" that came in with the customer's value is neither replaced nor reported, and the
    // space before the missing "[Falta]" stays.
    EXPECT_EQ(prepared.report.pages[0].objects[0].text, "D'Ávila & Filhos [1] ");
    EXPECT_EQ(prepared.unset, QStringList({"Falta"}));
    EXPECT_EQ(t.pages[0].objects[0].text, "[Cliente] [Falta]");   // the template itself is untouched
}

TEST(ReportTemplate, LiteralsRoundTripThroughQuoting)
{
    // Quoting doubles the inner quotes and adds one at each end, so a text of two quotes becomes
    // six. Reading must undo exactly that, also for the empty text and for outer spaces.
    for (const char *text : {"", "'", "''", "D'Ávila", "a''b'", " espaço "})
        EXPECT_EQ(literalValue(quoteLiteral(QString::fromUtf8(text))), QString::fromUtf8(text)) << text;
    EXPECT_EQ(quoteLiteral("D'Ávila"), "'D''Ávila'");
}

TEST(ReportTemplate, DamagedInputIsRefusedWithAReason)
{
    QByteArray deep = "<Report><Page name=\"P\">";
    for (int i = 0; i < 200; ++i)
        deep += "<a>";
    // Apart from the well-formed document with a foreign root, the cases are not well-formed XML:
    // empty, plain text, cut off, with two roots, or with elements left open.
    const QByteArray cases[] = {
        "",
        "not xml at all",
        "<?xml version=\"1.0\"?><Other/>",
        "<Report><Page name=\"P\"><Memo name=\"M\"",
        "<Report></Report><Report/>",
        "<Report><Variables><Variable name=\"x\"></Report>",
        deep,
    };
    for (const QByteArray &xml : cases) {
        Template t;
        // The template is filled beforehand to show that a refused read leaves it empty, with
        // neither the old page nor a half-read new one.
        t.addPage("old");
        QString error;
        EXPECT_FALSE(readTemplate(xml, t, &error)) << xml.left(60).toStdString();
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(t, Template());
    }
}

TEST(ReportTemplate, FilesLoadAndSave)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString dir = tmp.path();
    const QString path = dir + "/Modelo.fr3";
    const Template t = read(kUnknownParts);
    QString error;
    ASSERT_TRUE(saveTemplate(path, t, &error)) << error.toStdString();
    Template back;
    ASSERT_TRUE(loadTemplate(path, back, &error)) << error.toStdString();
    EXPECT_EQ(back, t);
    EXPECT_FALSE(loadTemplate(dir + "/falta.fr3", back, &error));
    // The reason names the file, so the message can be shown to the user as it is.
    EXPECT_TRUE(error.contains("falta.fr3"));
    // The folder "sem" does not exist, and saving reports a failure instead of creating it.
    EXPECT_FALSE(saveTemplate(dir + "/sem/pasta.fr3", t, &error));
}

// Every object kind with every property away from its default, a style and a landscape page:
// the written bytes and the inspector's rows are those of the committed files, so neither the
// attributes, their order, their stored forms nor the rows of a kind can change unnoticed.
TEST(ReportTemplate, EveryPropertyWritesTheKnownBytesAndRows)
{
    Template t;
    Style st;
    st.name = QStringLiteral("Título");
    st.font = {"Courier", 14.5, true, false, true, "#00ff00"};
    st.frame = FrameTop | FrameRight;
    st.frameWidth = 2;
    st.frameColor = "#123456";
    st.fill = "#eeeeee";
    t.styles.append(st);
    Page &page = t.addPage("P");
    page.orientation = Orientation::Landscape;
    page.paperWidth = 215.9;
    page.marginRight = 12.25;

    // Gives the objects a common set of values off their defaults, so that the files also show
    // which of these a kind writes and offers as rows.
    auto boxed = [](ObjectKind kind, const char *name) {
        Object o;
        o.kind = kind;
        o.name = QString::fromLatin1(name);
        o.left = 1.5;
        o.top = 2.25;
        o.width = 30;
        o.height = 40.125;
        o.visible = false;
        o.frame = FrameAll;
        o.frameWidth = 0.5;
        o.frameColor = "#abcdef";
        o.fill = "#fedcba";
        o.style = QStringLiteral("Título");
        return o;
    };
    Object memo = boxed(ObjectKind::Memo, "Memo1");
    memo.text = "[Peso Rotor] Kg";
    memo.font = {"Times", 9.5, false, true, false, "#ff0000"};
    memo.hAlign = HAlign::Right;
    memo.vAlign = VAlign::Center;
    memo.wordWrap = false;
    Object pic = boxed(ObjectKind::Picture, "Picture1");
    pic.picture = QByteArray("\x89PNG\r\n\x1a\n", 8);
    pic.center = true;
    pic.stretch = false;
    pic.keepAspect = false;
    pic.autoSize = true;
    Object line = boxed(ObjectKind::Line, "Line1");
    // Replaces the common height with a negative one, so the stored form of a line drawn upwards
    // is covered.
    line.height = -12;
    Object rect = boxed(ObjectKind::Rect, "Shape1");
    rect.shape = "ellipse";
    Object check = boxed(ObjectKind::CheckBox, "CheckBox1");
    check.checked = true;
    check.checkStyle = "check";
    Object grad = boxed(ObjectKind::Gradient, "Gradient1");
    grad.endColor = "#0000ff";
    grad.direction = "horizontal";
    Object rich = boxed(ObjectKind::RichText, "Rich1");
    setRichText(rich, "{\\rtf1 corpo}");
    Object bar = boxed(ObjectKind::BarCode, "BarCode1");
    bar.barType = "qr";
    bar.text = "[OS]";
    bar.showText = false;
    Object other = boxed(ObjectKind::Other, "Ole1");
    // The kind Other does not tell which element to write, so the name has to travel with the
    // object.
    other.element = "OleObject";
    // The order of this list is the order of the objects in both committed files.
    for (const Object &o : {memo, pic, line, rect, check, grad, rich, bar, other})
        t.addObject(page, o);
    // Defaults stay unwritten, and the inspector shows what an empty value means.
    for (ObjectKind kind : {ObjectKind::Memo, ObjectKind::Picture, ObjectKind::CheckBox, ObjectKind::Gradient,
                            ObjectKind::Rect, ObjectKind::BarCode}) {
        Object plain;
        plain.kind = kind;
        // The number is the enumerator's value, so reordering ObjectKind changes these names and
        // with them the expected files.
        plain.name = QStringLiteral("Plain%1").arg(int(kind));
        t.addObject(page, plain);
    }

    auto fixture = [](const char *name) {
        QFile f(QStringLiteral(ZUNO_FIXTURES "/report/") + QLatin1String(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        return f.readAll();
    };
    const QByteArray written = writeTemplate(t);
    // A wanted change to the written form or to the rows needs the matching fixture updated along
    // with the code.
    EXPECT_EQ(written, fixture("every-property.fr3"));
    EXPECT_EQ(writeTemplate(read(written)), written);

    QByteArray rows;
    // Each object gives its name on one line and then its rows, indented, as key=value with "
    // (ro)" after those that cannot be edited. This layout is the format of the rows file.
    for (const Object &o : page.objects) {
        rows += o.name.toUtf8() + '\n';
        for (const Property &p : properties(o))
            rows += "  " + p.key.toUtf8() + '=' + p.value.toUtf8() + (p.readOnly ? " (ro)\n" : "\n");
    }
    EXPECT_EQ(rows, fixture("every-property-rows.txt"));
}
