/*
 * Checks that phrase lists survive a trip to disk and that raw bytes in several encodings parse to
 * the same phrases. The first test writes a list, inspects the file's leading bytes and reads the
 * list back. The second skips the disk and hands byte arrays straight to the parser, with one
 * expected list per case.
 */
#include "files/core/word/PhraseFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(PhraseFile, RoundTripKeepsCommasQuotesAndAccents)
{
    const QStringList phrases{QStringLiteral("Desbalanceamento, leve"), QStringLiteral("Folga \"mecânica\" no mancal"),
                              QStringLiteral("Rolamento com defeito na pista externa"), QStringLiteral("a,\"b\",c")};
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("Diagnostico.txt"));
    // The appended empty string must not come back: the read below is compared with the list
    // without it.
    ASSERT_TRUE(PhraseFile::write(path, phrases + QStringList{QString()}));   // the grid's empty last row
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray raw = f.readAll();
    EXPECT_TRUE(raw.startsWith("\xFF\xFE"));   // UTF-16LE with its mark
    EXPECT_EQ(PhraseFile::read(path), phrases);
    EXPECT_TRUE(PhraseFile::read(tmp.filePath(QStringLiteral("missing.txt"))).isEmpty());
}

TEST(PhraseFile, ReadsEveryEncodingAndDialect)
{
    const QString acc = QStringLiteral("Vibração excessiva – ver nota");
    auto utf16 = [](const QString &s, bool le) {
        QByteArray b = le ? QByteArray("\xFF\xFE", 2) : QByteArray("\xFE\xFF", 2);
        for (QChar c : s) {
            // Built by hand so the expected bytes don't depend on a codec: the dash U+2013 splits
            // into 0x20 and 0x13, stored as 13 20 in little-endian order.
            const char hi = char(c.unicode() >> 8), lo = char(c.unicode() & 0xFF);
            b.append(le ? lo : hi).append(le ? hi : lo);
        }
        return b;
    };
    const struct { const char *what; QByteArray bytes; QStringList phrases; } cases[] = {
        {"utf-16le", utf16(acc + QStringLiteral("\r\nOK\r\n"), true), {acc, QStringLiteral("OK")}},
        {"utf-16be", utf16(acc + QStringLiteral("\n"), false), {acc}},
        {"utf-8 with mark", "\xEF\xBB\xBF" + acc.toUtf8() + "\n", {acc}},
        {"utf-8 without mark", acc.toUtf8(), {acc}},
        // Windows-1252: ç, ã and the en dash 0x96 of an old file.
        {"windows-1252", "Vibra\xE7\xE3o excessiva \x96 ver nota\r\n", {acc}},
        // An unquoted phrase with commas is one phrase; quotes and blank lines handled.
        {"unquoted commas", "Folga, desalinhamento, base\n\n\"Diga \"\"sim\"\"\"\n", {QStringLiteral("Folga, desalinhamento, base"), QStringLiteral("Diga \"sim\"")}},
        {"quoted line break", "\"linha 1\nlinha 2\",fim\r\nx", {QStringLiteral("linha 1\nlinha 2,fim"), QStringLiteral("x")}},
        {"unterminated quote", "\"aberto", {QStringLiteral("aberto")}},
    };
    // The case name is printed on failure, since the loop shares one line number.
    for (const auto &c : cases) EXPECT_EQ(PhraseFile::parse(c.bytes), c.phrases) << c.what;
}
