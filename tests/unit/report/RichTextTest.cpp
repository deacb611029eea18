// Rich-text bodies: \'hh in the document's code page, font and colour kept through a write and a
// read, sizes held to a memo's cap, and hostile bodies read in one pass with bounded memory.
#include "platform/core/report/RichText.h"

#include <gtest/gtest.h>

using namespace Report;

namespace {

QString u8(const char *s) { return QString::fromUtf8(s); }

RichFormat firstFormat(const RichDocument &d)
{
    for (const RichParagraph &p : d.paragraphs)
        if (!p.runs.isEmpty())
            return p.runs.first().format;
    return RichFormat();
}

// What is written reads back to the same document, and writing that gives the same body.
void expectStableThroughWriting(const RichDocument &d)
{
    const QString written = writeRichText(d);
    const RichDocument again = readRichText(written);
    EXPECT_EQ(again, d) << written.toStdString();
    EXPECT_EQ(writeRichText(again), written);
}

} // namespace

TEST(RichText, CharactersInTheDocumentsCodePage)
{
    const struct { const char *rtf; const char *text; } cases[] = {
        {R"({\rtf1\ansi\ansicpg1252 \'80 100})", "€ 100"},
        {R"({\rtf1\ansi\ansicpg1252 \'93ok\'94})", "“ok”"},
        {R"({\rtf1\ansi 10\'9650 \'85\'99})", "10–50 …™"},                  // no \ansicpg: Windows-1252
        {R"({\rtf1\ansi\ansicpg1252 p\'e7a \'c9})", "pça É"},
        {R"({\rtf1\ansi\ansicpg65001 caf\'c3\'a9})", "café"},                // UTF-8 bytes
        {R"({\rtf1\ansi\ansicpg99999 \'80})", "€"},                           // unknown: Windows-1252
        {R"({\rtf1 \u8364? \u-3988?})", "€ \xef\x81\xac"},                    // \uN, negative beyond 32767
        {R"({\rtf1\uc2 \u8364\'80\'80x\uc0\u937 y})", "€xΩy"},                // \uc stand-ins skipped
        {R"({\rtf1 a\emdash b\ldblquote c\rdblquote\tab d\~e})", "a—b“c”\td\u00a0e"},
        {R"({\rtf1{\fonttbl{\f0\fswiss Arial;}}{\colortbl;\red1\green2\blue3;}{\*\x hidden}{\info x}vis\'edvel})", "visível"},
        {R"({\rtf1 um\par dois\line tr\'eas\\\{\}})", "um\ndois\ntrês\\{}"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(readRichText(u8(c.rtf)).plainText(), u8(c.text)) << c.rtf;
}

TEST(RichText, FontColourAndStyleSurviveWriting)
{
    const struct { const char *rtf; const char *family; const char *color; double size; bool bold, italic, underline; HAlign align; } cases[] = {
        {R"({\rtf1{\fonttbl{\f0 Arial;}{\f1\fmodern Courier New;}}{\colortbl ;\red255\green0\blue0;}\f1\cf1\fs24 vermelho})",
         "Courier New", "#ff0000", 12, false, false, false, HAlign::Left},
        {R"({\rtf1{\fonttbl\f0 Times;\f3 Verdana;}\deff3\qc\b\i\ul\fs31 t})", "Verdana", "#000000", 15.5, true, true, true, HAlign::Center},
        {R"({\rtf1{\fonttbl{\f2 {\*\panose 0}Tahoma;}}{\colortbl;\red0\green128\blue0;}{\f2\cf1\b x}\plain\qr})", "Tahoma", "#008000", 10, true, false, false, HAlign::Right},
        {R"({\rtf1{\colortbl;\red9\green9\blue9;}\cf7\qj y})", "Arial", "#000000", 10, false, false, false, HAlign::Justify},   // no such colour
        {R"({\rtf1{\fonttbl{\f0 Caf\'e9 Sans;}}\f0 z})", "Café Sans", "#000000", 10, false, false, false, HAlign::Left},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rtf);
        const RichDocument d = readRichText(u8(c.rtf));
        const RichFormat f = firstFormat(d);
        EXPECT_EQ(f.family, u8(c.family));
        EXPECT_EQ(f.color, QString::fromLatin1(c.color));
        EXPECT_EQ(f.size, c.size);
        EXPECT_EQ(f.bold, c.bold);
        EXPECT_EQ(f.italic, c.italic);
        EXPECT_EQ(f.underline, c.underline);
        EXPECT_EQ(d.paragraphs.first().align, c.align);
        expectStableThroughWriting(d);
    }
}

TEST(RichText, TextOfEveryKindSurvivesWriting)
{
    RichFormat red;
    red.family = QStringLiteral("Courier New");
    red.color = QStringLiteral("#ff0000");
    RichFormat big = red;
    big.size = 1000;
    big.family = u8("Fonte {estranha} \\ ç");
    RichDocument d;
    RichParagraph p;
    appendRun(p, red, u8("€ “aspas” – ç \\ { } \t fim") + QChar(QChar::LineSeparator) + u8("Ω \xf0\x9f\x98\x80"));
    appendRun(p, big, QString(QChar(0x81)) + QChar(0x01) + QChar(0xD800));   // undefined byte, control, lone surrogate
    d.paragraphs = {p, RichParagraph(), p};
    d.paragraphs[1].align = HAlign::Right;
    expectStableThroughWriting(d);
    const QString written = writeRichText(d);
    EXPECT_TRUE(written.contains(QStringLiteral("\\'80"))) << written.toStdString();     // € as the code page holds it
    EXPECT_TRUE(written.contains(QStringLiteral("\\ansicpg1252")));
}

TEST(RichText, SizesStayWithinAMemosCap)
{
    const struct { const char *rtf; double size; } cases[] = {
        {R"({\rtf1\fs10000 palavra})", kMaxRichFontPt},
        {R"({\rtf1\fs99999999999999999999 palavra})", kMaxRichFontPt},
        {R"({\rtf1\fs1 palavra})", 0.5},
        {R"({\rtf1\fs0 palavra})", 10},
        {R"({\rtf1\fs-40 palavra})", 10},
    };
    for (const auto &c : cases)
        EXPECT_EQ(firstFormat(readRichText(u8(c.rtf))).size, c.size) << c.rtf;
    Font huge;
    huge.size = 1e9;
    EXPECT_EQ(readRichText(QStringLiteral("texto"), huge).paragraphs.first().runs.first().format.size, kMaxRichFontPt);
}

TEST(RichText, HostileBodiesReadInOnePass)
{
    // A million open groups keep a bounded stack; the text inside is still read.
    const QString deep = QStringLiteral("{\\rtf1 ") + QString(1000000, QLatin1Char('{')) + QStringLiteral("\\b fundo");
    const RichDocument d = readRichText(deep);
    EXPECT_EQ(d.plainText(), QStringLiteral("fundo"));
    EXPECT_TRUE(firstFormat(d).bold);
    // Beyond the kept depth a group cannot hide the rest of the body.
    EXPECT_TRUE(readRichText(deep + QStringLiteral("{\\*\\x}{\\info}fim")).plainText().endsWith(QStringLiteral("fim")));

    // Broken escapes at the end of the body, a \bin longer than the body, numbers beyond int.
    for (const char *rtf : {R"({\rtf1 a\)", R"({\rtf1 a\')", R"({\rtf1 a\'4)", R"({\rtf1 a\u)", R"({\rtf1 a\bin99999999999 }}}b)",
                            R"({\rtf1 a\uc99999999999 \u65 bcdefghijk)", R"({\rtf1 a}}}}b)"}) {
        const QString text = readRichText(u8(rtf)).plainText();
        EXPECT_TRUE(text.startsWith(QLatin1Char('a'))) << rtf << " -> " << text.toStdString();
    }

    // 16,000 formatted runs: one run each, in order.
    QString runs = QStringLiteral("{\\rtf1 ");
    for (int i = 0; i < 16000; ++i)
        runs += i % 2 ? QStringLiteral("{\\b b}") : QStringLiteral("{\\i i}");
    const RichDocument many = readRichText(runs + QLatin1Char('}'));
    ASSERT_EQ(many.paragraphs.size(), 1);
    EXPECT_EQ(many.paragraphs.first().runs.size(), 16000);
}
