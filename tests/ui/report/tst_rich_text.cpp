// Rich texts in the editor's text document: characters in the document's code page, font,
// colour and style kept when the editor's document is written back, sizes held to a memo's cap.
#include "platform/ui/report/RichTextRtf.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QtTest>

using namespace Report;

namespace {

// Searches block by block and returns the format of the first fragment that has text. A document
// without text gives a default format, so the caller's comparison fails instead of reading past
// the end.
QTextCharFormat firstFormat(const QTextDocument &doc)
{
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().isValid() && !it.fragment().text().isEmpty())
                return it.fragment().charFormat();
    return QTextCharFormat();
}

} // namespace

// Each data row is RTF source plus the text and format it should give. The row is read into a
// document, written back and read into a second one, and both must match, which separates a
// reading error from a writing error.
class TestRichText : public QObject
{
    Q_OBJECT
private slots:
    void editorKeepsTextAndFormat_data()
    {
        QTest::addColumn<QString>("rtf");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("color");
        QTest::addColumn<bool>("bold");
        // Byte 80 in code page 1252 is the euro sign. With no font or colour table, the reader has
        // to fall back on Arial and black.
        QTest::newRow("euro") << QStringLiteral(R"({\rtf1\ansi\ansicpg1252 \'80 100})") << QStringLiteral("€ 100")
                              << QStringLiteral("Arial") << QStringLiteral("#000000") << false;
        QTest::newRow("quotes") << QStringLiteral(R"({\rtf1\ansi\ansicpg1252 \'93ok\'94})") << QStringLiteral("“ok”")
                                << QStringLiteral("Arial") << QStringLiteral("#000000") << false;
        // The escape takes exactly two hex digits: 9650 is byte 96, an en dash, followed by the
        // plain text "50".
        QTest::newRow("dash") << QStringLiteral(R"({\rtf1\ansi\ansicpg1252 10\'9650})") << QStringLiteral("10–50")
                              << QStringLiteral("Arial") << QStringLiteral("#000000") << false;
        // The colour table starts with an empty entry, so \cf1 means the red one.
        QTest::newRow("red courier")
            << QStringLiteral(R"({\rtf1\ansi{\fonttbl{\f0 Arial;}{\f1 Courier New;}}{\colortbl ;\red255\green0\blue0;}\f1\cf1 texto})")
            << QStringLiteral("texto") << QStringLiteral("Courier New") << QStringLiteral("#ff0000") << false;
        // The font is found by its number 4, not by its place in the table.
        QTest::newRow("bold blue tahoma")
            << QStringLiteral(R"({\rtf1{\fonttbl{\f4 Tahoma;}}{\colortbl;\red0\green0\blue255;}{\f4\cf1\b a\'e7\'e3o}})")
            << QStringLiteral("ação") << QStringLiteral("Tahoma") << QStringLiteral("#0000ff") << true;
    }

    void editorKeepsTextAndFormat()
    {
        QFETCH(QString, rtf);
        QFETCH(QString, text);
        QFETCH(QString, family);
        QFETCH(QString, color);
        QFETCH(bool, bold);
        QTextDocument doc;
        readRtf(rtf, doc);
        // Saved from the editor and opened again: the same text in the same font and colour.
        QTextDocument again;
        readRtf(writeRtf(doc), again);
        for (const QTextDocument *d : {&doc, &again}) {
            QCOMPARE(d->toPlainText(), text);
            const QTextCharFormat f = firstFormat(*d);
            QCOMPARE(f.fontFamilies().toStringList().value(0), family);
            QCOMPARE(f.foreground().color().name(), color);
            QCOMPARE(f.fontWeight() >= QFont::Bold, bold);
        }
        QVERIFY(!doc.isUndoAvailable());     // opening a text is no step the user undoes
    }

    void sizesStayWithinAMemosCap()
    {
        QTextDocument doc;
        // \fs counts half points: 10000 would be 5000 pt, and the reader holds it to 1000.
        readRtf(QStringLiteral(R"({\rtf1\fs10000 palavra palavra})"), doc);
        QCOMPARE(firstFormat(doc).fontPointSize(), 1000.0);
    }
};

QTEST_MAIN(TestRichText)
#include "tst_rich_text.moc"
