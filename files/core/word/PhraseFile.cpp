/*
 * Turns the bytes of a phrase file into a list of phrases and back. Reading passes through
 * decodeText(), which picks the encoding, and then parse(), which walks the text once while
 * tracking quotes; writing passes through serialize() and one atomic file write. Whatever encoding
 * was read, the output is UTF-16LE.
 */
#include "PhraseFile.h"

#include "platform/core/io/AtomicWrite.h"

#include <QFile>
#include <QStringDecoder>

namespace PhraseFile {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};

QString fromCp1252(const QByteArray &b)
{
    // The loop fills every position, so the string can start uninitialized. Byte 0x80 takes entry
    // 0 (0x20AC) and 0x9F entry 31; a byte outside that range is its own code point.
    QString s(b.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < b.size(); ++i) {
        const auto c = static_cast<unsigned char>(b[i]);
        s[i] = (c >= 0x80 && c < 0xA0) ? QChar(kCp1252High[c - 0x80]) : QChar(c);
    }
    return s;
}

QString decodeWith(QStringConverter::Encoding e, QByteArrayView b)
{
    QStringDecoder d(e, QStringConverter::Flag::Stateless);
    return d.decode(b);
}

} // namespace

QString decodeText(const QByteArray &bytes)
{
    if (bytes.startsWith("\xFF\xFE")) return decodeWith(QStringConverter::Utf16LE, QByteArrayView(bytes).sliced(2));
    if (bytes.startsWith("\xFE\xFF")) return decodeWith(QStringConverter::Utf16BE, QByteArrayView(bytes).sliced(2));
    if (bytes.startsWith("\xEF\xBB\xBF")) return decodeWith(QStringConverter::Utf8, QByteArrayView(bytes).sliced(3));
    // UTF-8 must be tried before Windows-1252, since fromCp1252() accepts every byte and cannot
    // report a mismatch. Stateless makes a sequence cut off at the end an error too. The bytes E7
    // 61 are not valid UTF-8, so they become "ça".
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString s = utf8.decode(bytes);
    if (!utf8.hasError()) return s;
    return fromCp1252(bytes);
}

QStringList parse(const QByteArray &bytes)
{
    const QString text = decodeText(bytes);
    QStringList out;
    QString phrase, field;
    bool quoted = false, wasQuoted = false;
    // Puts back the comma that ended the field: the record a, b stays one phrase, and "a","b"
    // gives a,b without the quotes.
    auto endField = [&](bool last) {
        phrase += field;
        if (!last) phrase += QLatin1Char(',');
        field.clear();
        wasQuoted = false;
    };
    auto endRecord = [&] {
        endField(true);
        if (!phrase.isEmpty()) out << phrase;
        phrase.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Inside quotes, commas and line breaks belong to the phrase, and a doubled quote stands
        // for one. Without a closing quote the phrase runs to the end of the text.
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) { field += c; ++i; }
                else quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"') && field.isEmpty() && !wasQuoted) {
            quoted = wasQuoted = true;
        } else if (c == QLatin1Char(',')) {
            endField(false);
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
            endRecord();
        } else {
            field += c;
        }
    }
    // Keeps a last record that has no line break; after a final line break the phrase is empty and
    // nothing is added.
    endRecord();
    return out;
}

QByteArray serialize(const QStringList &phrases)
{
    QString text;
    for (const QString &p : phrases) {
        if (p.isEmpty()) continue;
        QString q = p;
        q.replace(QLatin1Char('"'), QLatin1String("\"\""));
        text += QLatin1Char('"') + q + QLatin1String("\"\r\n");
    }
    // The encoder writes no byte-order mark by default, so it is put in front here.
    QStringEncoder enc(QStringConverter::Utf16LE);
    return QByteArray("\xFF\xFE", 2) + QByteArray(enc.encode(text));
}

QStringList read(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return parse(f.read(16 * 1024 * 1024));
}

bool write(const QString &path, const QStringList &phrases, QString *error)
{
    return AtomicWrite::writeFile(path, serialize(phrases), error);
}

} // namespace PhraseFile
