/*
 * Turns rich text bodies into a RichDocument of paragraphs and formatted runs, and writes such a
 * document back as RTF. Input that does not start as RTF is split at its line ends; the rest goes
 * through Reader, which walks the body once. Bytes are decoded into pending text, and that text
 * becomes a run whenever the format, paragraph or group changes, so pending text has to be closed
 * before the state is altered. The writer first collects fonts and colours, then refers to them by
 * index. Both directions share the same normalising of families, sizes and colours, so equal
 * formats compare equal.
 */
#include "platform/core/report/RichText.h"

#include "platform/core/ini/Windows1252.h"

#include <QByteArray>
#include <QHash>
#include <QStringDecoder>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace Report {

namespace {

// Limits the saved states, so a body of nothing but opening braces cannot grow the stack without
// end.
constexpr int kMaxGroupDepth = 256;     // deeper groups are counted, not kept
constexpr int kMaxUcSkip = 8;

// Where characters go at the moment: into runs, nowhere, into a font name, or, in the colour
// table, only as the ";" that ends an entry.
enum class Dest { Text, Skip, FontTable, ColorTable };

// What a group keeps to itself: Reader copies it on "{" and puts it back on "}". Because dest is
// part of it, a closing brace also ends a skipped group or a table, and inner groups inherit the
// destination of the outer one.
struct State
{
    bool bold = false, italic = false, underline = false;
    int halfPoints = 20;
    int font = -1;          // index into the font table; -1 = the document's default font
    int color = 0;          // index into the colour table; 0 = automatic (the base colour)
    Dest dest = Dest::Text;
    int uc = 1;             // characters after \uN that stand in for it
};

// Sizes are held as whole half points, the unit of \fs. A size of 10.25 gives 20.5, which rounds
// to 21 and so becomes 10.5 points.
int clampHalfPoints(double points)
{
    const double h = std::round(points * 2);
    // Written as a negated comparison because every comparison with NaN is false; a plain "less
    // than" would let NaN through to the int conversion.
    if (!(h >= kMinRichFontPt * 2))        // also NaN
        return int(kMinRichFontPt * 2);
    return int(std::min(h, kMaxRichFontPt * 2));
}

QString colorName(int r, int g, int b)
{
    return QStringLiteral("#%1%2%3").arg(r, 2, 16, QLatin1Char('0')).arg(g, 2, 16, QLatin1Char('0')).arg(b, 2, 16, QLatin1Char('0'));
}

// Declared ahead because parseColor uses it before its definition.
int hexValue(QChar c);

// "#rrggbb" or "#rgb" into its components; false for any other text.
bool parseColor(QStringView text, int rgb[3])
{
    text = text.trimmed();
    if (!text.startsWith(QLatin1Char('#')) || (text.size() != 7 && text.size() != 4))
        return false;
    const int digits = text.size() == 7 ? 2 : 1;
    for (int k = 0; k < 3; ++k) {
        int v = 0;
        for (int d = 0; d < digits; ++d) {
            const int h = hexValue(text[1 + k * digits + d]);
            if (h < 0)
                return false;
            v = v * 16 + h;
        }
        // A single digit stands for the same digit twice, and 17 * v does that: "#f80" gives 255,
        // 136, 0, the same as "#ff8800".
        rgb[k] = digits == 1 ? v * 17 : v;
    }
    return true;
}

// A colour as runs keep it: "#rrggbb" in small letters; text that is no colour is black.
QString normalColor(QStringView text)
{
    int rgb[3];
    return parseColor(text, rgb) ? colorName(rgb[0], rgb[1], rgb[2]) : QStringLiteral("#000000");
}

// A font name as the table keeps it: no blanks around it and no ";" (it ends a table entry).
QString normalFamily(QString name)
{
    name.remove(QLatin1Char(';'));
    return name.trimmed();
}

// ASCII only, unlike QChar::isLetter: an accented letter straight after a control word is text and
// must not become part of the word's name.
bool isAsciiLetter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

bool isAsciiDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    return -1;
}

// The destinations whose text is not part of the rich text.
bool skippedDestination(QStringView w)
{
    static const char *const kSkipped[] = {
        "stylesheet", "info", "pict", "header", "headerl", "headerr", "headerf", "footer", "footerl", "footerr",
        "footerf", "footnote", "object", "fldinst", "listtable", "listoverridetable", "revtbl", "rsidtbl",
        "generator", "xmlnstbl", "themedata", "colorschememapping", "latentstyles", "datastore", "filetbl",
        "pgdsctbl", "nonshppict", "shp", "xe", "tc", "bkmkstart", "bkmkend", "template", "userprops"};
    for (const char *s : kSkipped)
        if (w == QLatin1String(s))
            return true;
    return false;
}

// Reads one RTF body in a single pass. It works through two buffers: bytes collects \'hh values
// until they can be decoded together, and text collects characters until the format changes.
class Reader
{
public:
    // Keeps a reference to rtf, so the string must outlive the reader. The base font is normalised
    // as in richFormat, and the first paragraph is added here because endText and setAlign use the
    // last paragraph without checking that there is one.
    Reader(const QString &rtf, const Font &base) : s(rtf)
    {
        baseFamily = normalFamily(base.family);
        baseColor = normalColor(base.color);
        state.halfPoints = baseHalfPoints = clampHalfPoints(base.size);
        state.bold = base.bold;
        state.italic = base.italic;
        state.underline = base.underline;
        doc.paragraphs.append(RichParagraph());
    }

    // Can be called once only, as the finished document is moved out at the end.
    RichDocument run()
    {
        const qsizetype n = s.size();
        qsizetype i = 0;
        while (i < n) {
            const QChar c = s[i];
            if (c == QLatin1Char('{')) {
                endText();
                skip = 0;
                if (int(stack.size()) < kMaxGroupDepth) {
                    stack.push_back(state);
                    groupStart = true;
                } else {
                    // Too deep to be restored on its "}": such a group cannot start a
                    // destination, or the rest of the body would be passed over.
                    ++lostDepth;
                    groupStart = false;
                }
                ++i;
                continue;
            }
            if (c == QLatin1Char('}')) {
                endText();
                skip = 0;
                // Stores a last font entry that lacks its ";". This must come before the state is
                // restored, since afterwards dest no longer says that a font table was being read.
                if (state.dest == Dest::FontTable)
                    commitFont();
                // The groups that were only counted are the innermost ones, so their closing
                // braces are used up before the stack is popped. A "}" with no open group changes
                // nothing.
                if (lostDepth > 0) {
                    --lostDepth;
                } else if (!stack.empty()) {
                    const Dest was = state.dest;
                    state = stack.back();
                    stack.pop_back();
                    // The destination differs only when the table's own group closes, not a group
                    // nested in it; a last colour without ";" is then still taken.
                    if (was != state.dest && was == Dest::ColorTable)
                        commitColor(false);
                }
                groupStart = false;
                ++i;
                continue;
            }
            if (c == QLatin1Char('\\')) {
                i = controlAt(i);
                groupStart = false;
                continue;
            }
            groupStart = false;
            ++i;
            // Raw line ends only lay out the file. They are passed over before flushBytes and the
            // skip count, so a multi-byte character written as several \'hh may run across two
            // lines.
            if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
                continue;
            flushBytes();
            if (skip > 0) {
                --skip;
                continue;
            }
            character(c);
        }
        // Input that ends without its closing braces still keeps the text and the font entry read
        // so far.
        endText();
        if (state.dest == Dest::FontTable)
            commitFont();
        return std::move(doc);
    }

private:
    // One control word or symbol starting at the backslash at i; returns the index after it.
    qsizetype controlAt(qsizetype i)
    {
        const qsizetype n = s.size();
        qsizetype j = i + 1;
        if (j >= n)
            return n;
        const QChar c = s[j];
        if (!isAsciiLetter(c)) {
            if (c == QLatin1Char('\'')) {
                const int hi = j + 1 < n ? hexValue(s[j + 1]) : -1;
                const int lo = j + 2 < n ? hexValue(s[j + 2]) : -1;
                // Without two hex digits only the \' is dropped; what follows is read as ordinary
                // text.
                if (hi < 0 || lo < 0)
                    return j + 1;
                if (skip > 0)
                    --skip;
                else if (state.dest != Dest::Skip)
                    bytes.append(char(hi * 16 + lo));
                return j + 3;
            }
            // Whatever is not another \'hh ends the byte sequence, so the waiting bytes are
            // decoded here to keep the characters in order.
            flushBytes();
            if (c == QLatin1Char('*')) {
                // Only straight after "{" does \* mark a destination. The whole group is then
                // passed over, whatever word comes next, because word() opens no destination
                // inside a skipped group.
                if (groupStart)
                    state.dest = Dest::Skip;
            } else if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}')) {
                literal(c);
            } else if (c == QLatin1Char('~')) {
                literal(QChar(0x00A0));
            } else if (c == QLatin1Char('_')) {
                literal(QChar(0x2011));
            } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
                // A backslash before a line end means \par. With "\r\n" the "\r" makes the
                // paragraph, and run() drops the "\n" as a raw line end, so only one break
                // results.
                word(u"par", false, 0);
            }
            return j + 1;
        }
        flushBytes();
        while (j < n && isAsciiLetter(s[j]))
            ++j;
        const QStringView name = QStringView(s).mid(i + 1, j - i - 1);
        bool negative = false;
        // The minus belongs to the word only if a digit follows; otherwise it is text, as in
        // "\b-x".
        if (j < n && s[j] == QLatin1Char('-') && j + 1 < n && isAsciiDigit(s[j + 1])) {
            negative = true;
            ++j;
        }
        bool hasNum = false;
        qint64 num = 0;
        while (j < n && isAsciiDigit(s[j])) {
            hasNum = true;
            // The cap keeps the next num * 10 far inside 64 bits however many digits there are.
            // The later clamp then brings the value into int range.
            num = std::min<qint64>(num * 10 + (s[j].unicode() - '0'), qint64(1) << 40);   // saturates
            ++j;
        }
        if (negative)
            num = -num;
        // One blank after a control word is its delimiter and not text; a second blank would be
        // kept.
        if (j < n && s[j] == QLatin1Char(' '))
            ++j;
        const int value = int(std::clamp<qint64>(num, -2147483647LL, 2147483647LL));
        if (name == u"bin") {
            // Binary data of that many characters follows; it is never text.
            if (hasNum && value > 0)
                j = std::min<qsizetype>(n, j + value);
            return j;
        }
        word(name, hasNum, value);
        return j;
    }

    // Acts on one control word. The order of the checks matters: destinations first, then the code
    // page, then the exit for skipped groups, then words that give characters, and last the words
    // that depend on the destination.
    void word(QStringView w, bool hasNum, int num)
    {
        const bool atGroupStart = groupStart;
        groupStart = false;
        // Nothing is opened inside a skipped group, or a font table nested there would replace
        // dest and be read after all.
        if (atGroupStart && state.dest != Dest::Skip) {
            if (w == u"fonttbl") {
                state.dest = Dest::FontTable;
                fontIndex = -1;
                fontName.clear();
                return;
            }
            if (w == u"colortbl") {
                state.dest = Dest::ColorTable;
                colorPending = false;
                return;
            }
            if (skippedDestination(w)) {
                state.dest = Dest::Skip;
                return;
            }
        }
        // Handled before the exit for skipped groups, so a code page is taken over wherever it
        // stands.
        if (w == u"ansicpg") {
            setCodePage(num);
            return;
        }
        if (state.dest == Dest::Skip)
            return;
        // Words that stand for characters, in the text and in font names alike.
        if (w == u"line") { literal(QChar::LineSeparator); return; }
        if (w == u"tab") { literal(QLatin1Char('\t')); return; }
        if (w == u"emdash") { literal(QChar(0x2014)); return; }
        if (w == u"endash") { literal(QChar(0x2013)); return; }
        if (w == u"lquote") { literal(QChar(0x2018)); return; }
        if (w == u"rquote") { literal(QChar(0x2019)); return; }
        if (w == u"ldblquote") { literal(QChar(0x201C)); return; }
        if (w == u"rdblquote") { literal(QChar(0x201D)); return; }
        if (w == u"bullet") { literal(QChar(0x2022)); return; }
        if (w == u"u") {
            // A signed 16-bit number; the characters after it stand in for readers without \u.
            if (hasNum)
                literal(QChar(char16_t(quint16(qint16(num)))));
            skip = state.uc;
            return;
        }
        // A switch without a number turns on: \b and \b1 start bold, \b0 ends it.
        const int flag = hasNum ? num : 1;
        if (w == u"uc") {
            state.uc = std::clamp(flag, 0, kMaxUcSkip);
            return;
        }
        switch (state.dest) {
        case Dest::Skip:
            return;
        case Dest::FontTable:
            if (w == u"f") {
                // A new \fN also ends an entry that had no ";", before its index is overwritten.
                commitFont();
                fontIndex = hasNum ? num : 0;
            }
            return;
        case Dest::ColorTable: {
            const int v = std::clamp(num, 0, 255);
            if (w == u"red") { rgb[0] = v; colorPending = true; }
            else if (w == u"green") { rgb[1] = v; colorPending = true; }
            else if (w == u"blue") { rgb[2] = v; colorPending = true; }
            return;
        }
        case Dest::Text:
            break;
        }
        if (w == u"par") {
            // The pending text has to go into the old paragraph before a new one becomes the last.
            // The new one starts with the current alignment, which holds until \pard or another
            // alignment word.
            endText();
            RichParagraph p;
            p.align = align;
            doc.paragraphs.append(p);
        } else if (w == u"deff") {
            defaultFont = hasNum ? num : 0;
        } else {
            // Closes the text under the old format before any field changes. Unknown words come
            // through here too, which does no harm, since appendRun joins neighbouring runs of
            // equal format.
            endText();
            if (w == u"b") state.bold = flag != 0;
            else if (w == u"i") state.italic = flag != 0;
            else if (w == u"ul") state.underline = flag != 0;
            else if (w == u"ulnone") state.underline = false;
            else if (w == u"fs") { if (hasNum && num > 0) state.halfPoints = std::min(num, int(kMaxRichFontPt * 2)); }
            else if (w == u"f") state.font = hasNum ? num : 0;
            else if (w == u"cf") state.color = hasNum ? num : 0;
            else if (w == u"plain") {
                // \plain returns to the base size, font and colour, but switches bold, italic and
                // underline off even where the base font has them.
                state.bold = state.italic = state.underline = false;
                state.halfPoints = baseHalfPoints;
                state.font = -1;
                state.color = 0;
            }
            else if (w == u"pard") setAlign(HAlign::Left);
            else if (w == u"ql") setAlign(HAlign::Left);
            else if (w == u"qc") setAlign(HAlign::Center);
            else if (w == u"qr") setAlign(HAlign::Right);
            else if (w == u"qj") setAlign(HAlign::Justify);
        }
    }

    void setAlign(HAlign a)
    {
        // A paragraph takes the last alignment given in it; it also outlives the group.
        align = a;
        doc.paragraphs.last().align = a;
    }

    // Bytes already waiting belong to the old code page and are decoded before the switch. For
    // 1252, and for a page Qt has no decoder for, the decoder stays empty and Windows-1252 is
    // used.
    void setCodePage(int cp)
    {
        flushBytes();
        decoder.reset();
        if (cp == 65001) {
            decoder.emplace(QStringConverter::Utf8);
        } else if (cp == 28591) {
            decoder.emplace(QStringConverter::Latin1);
        } else if (cp > 0 && cp != 1252) {
            QStringDecoder d(QStringLiteral("windows-%1").arg(cp).toLatin1().constData());
            if (d.isValid())
                decoder.emplace(std::move(d));
        }
    }

    // A character from the body itself.
    void character(QChar c)
    {
        if (state.dest == Dest::FontTable && c == QLatin1Char(';')) {
            commitFont();
            return;
        }
        if (state.dest == Dest::ColorTable) {
            if (c == QLatin1Char(';'))
                commitColor(true);
            return;
        }
        literal(c);
    }

    void literal(QChar c)
    {
        // A run holds no paragraph break: a carriage return or line feed given as a character
        // (\'0d, \u10) is a line break, as \line is.
        if (state.dest == Dest::Text)
            text += c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar::ParagraphSeparator ? QChar(QChar::LineSeparator) : c;
        else if (state.dest == Dest::FontTable)
            fontName += c;
    }

    // Decodes the waiting bytes as one piece: under UTF-8, \'c3\'a9 gives one "é". The result goes
    // where dest points, so this must run before dest changes.
    void flushBytes()
    {
        if (bytes.isEmpty())
            return;
        const QString chars = decoder ? QString((*decoder)(bytes)) : Windows1252::decode(bytes);
        // Emptied before the loop, because a ";" in a font name leads to commitFont, which looks
        // at the same buffer.
        bytes.clear();
        for (const QChar c : chars) {
            if (state.dest == Dest::FontTable && c == QLatin1Char(';'))
                commitFont();
            else if (state.dest != Dest::ColorTable)
                literal(c);
        }
    }

    // Puts the text read so far into the current paragraph in the current format.
    void endText()
    {
        flushBytes();
        if (text.isEmpty())
            return;
        RichFormat f;
        // The font is looked up when the run is made, not when \f is read, so \deff may come
        // before the font table. An index missing from the table falls back to the base family.
        const int fontKey = state.font >= 0 ? state.font : defaultFont;
        const auto font = fonts.constFind(fontKey);
        f.family = font != fonts.constEnd() ? *font : baseFamily;
        f.size = state.halfPoints / 2.0;
        f.bold = state.bold;
        f.italic = state.italic;
        f.underline = state.underline;
        // Index 0, a negative index, one past the end of the table and an "automatic" entry all
        // give the base colour.
        f.color = state.color > 0 && state.color < colors.size() && !colors[state.color].isEmpty() ? colors[state.color]
                                                                                                  : baseColor;
        appendRun(doc.paragraphs.last(), f, text);
        text.clear();
    }

    // Stores the name under the index from the last \f. The index is then reset, so in "{\f0
    // Arial;}" the ";" stores the font and the "}" finds nothing more to store.
    void commitFont()
    {
        flushBytesIntoName();
        const QString name = normalFamily(fontName);
        if (fontIndex >= 0 && !name.isEmpty())
            fonts.insert(fontIndex, name);
        fontName.clear();
        fontIndex = -1;
    }

    // Used by commitFont in place of flushBytes, which itself calls commitFont on a ";".
    void flushBytesIntoName()
    {
        if (bytes.isEmpty())
            return;
        fontName += decoder ? QString((*decoder)(bytes)) : Windows1252::decode(bytes);
        bytes.clear();
    }

    // An entry of the colour table ends at ";"; an entry without components is "automatic".
    void commitColor(bool atSemicolon)
    {
        if (!atSemicolon && !colorPending)
            return;
        colors.append(colorPending ? colorName(rgb[0], rgb[1], rgb[2]) : QString());
        colorPending = false;
        // Components left out of the next entry count as 0: after a red entry, "\green128;" gives
        // "#008000" with no red carried over.
        rgb[0] = rgb[1] = rgb[2] = 0;
    }

    const QString &s;
    RichDocument doc;
    State state;
    std::vector<State> stack;
    int lostDepth = 0;
    bool groupStart = false;
    HAlign align = HAlign::Left;
    QString text;               // text of the current format not yet in a run
    QByteArray bytes;           // \'hh bytes not yet decoded
    int skip = 0;
    std::optional<QStringDecoder> decoder;     // none: Windows-1252
    QHash<int, QString> fonts;
    int defaultFont = 0;
    int fontIndex = -1;
    QString fontName;
    // Holds automatic entries as empty strings, so positions match the \cf numbers: in "{\colortbl
    // ;\red255;}" index 0 is empty and index 1 is "#ff0000".
    QList<QString> colors;
    int rgb[3] = {0, 0, 0};
    bool colorPending = false;
    QString baseFamily, baseColor;
    int baseHalfPoints = 20;
};

// The byte Windows-1252 gives c, or -1.
int cp1252Byte(QChar c)
{
    const QByteArray b = Windows1252::encode(QStringView(&c, 1));
    // A "?" in answer to any other character is taken as a replacement, so only a real question
    // mark may give that byte.
    if (b.size() != 1 || (b[0] == '?' && c != QLatin1Char('?')))
        return -1;
    return static_cast<unsigned char>(b[0]);
}

void writeText(QString &out, QStringView text)
{
    static const char hex[] = "0123456789abcdef";
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}')) {
            out += QLatin1Char('\\');
            out += c;
        } else if (u == 0x2028) {
            // The blank ends the control word and is swallowed on reading. Without it a following
            // letter would join the name: "\linex" is another word.
            out += QLatin1String("\\line ");
        } else if (u == '\t') {
            out += QLatin1String("\\tab ");
        } else if (u >= 0x20 && u < 0x7F) {
            out += c;
        } else if (const int b = cp1252Byte(c); b >= 0) {
            out += QLatin1String("\\'");
            out += QLatin1Char(hex[b >> 4]);
            out += QLatin1Char(hex[b & 15]);
        } else {
            out += QStringLiteral("\\u%1?").arg(qint16(u));
        }
    }
}

} // namespace

// Must normalise as the Reader constructor does, so that a plain text body and unformatted RTF
// text get equal formats from the same base font.
RichFormat richFormat(const Font &base)
{
    RichFormat f;
    f.family = normalFamily(base.family);
    f.size = clampHalfPoints(base.size) / 2.0;
    f.bold = base.bold;
    f.italic = base.italic;
    f.underline = base.underline;
    f.color = normalColor(base.color);
    return f;
}

// Extends the last run when the format is the same, so "ab{cd}ef" with no format change gives one
// run and not three. Empty text adds no run.
void appendRun(RichParagraph &p, const RichFormat &f, const QString &text)
{
    if (text.isEmpty())
        return;
    if (!p.runs.isEmpty() && p.runs.last().format == f)
        p.runs.last().text += text;
    else
        p.runs.append({f, text});
}

// Paragraph breaks and line breaks inside a paragraph both come out as "\n", so the paragraphs
// cannot be told apart again from the result.
QString RichDocument::plainText() const
{
    QString out;
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        if (i > 0)
            out += QLatin1Char('\n');
        for (const RichRun &r : paragraphs[i].runs)
            out += r.text;
    }
    out.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return out;
}

RichDocument readRichText(const QString &rtf, const Font &base)
{
    if (!rtf.startsWith(QLatin1String("{\\rtf"))) {
        // A plain text body: a paragraph per line, whichever line end it uses.
        RichDocument doc;
        const RichFormat f = richFormat(base);
        QString text = rtf;
        // The pair is replaced first; otherwise "a\r\nb" would become "a\n\nb" and gain an empty
        // paragraph.
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        for (const QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
            RichParagraph p;
            appendRun(p, f, line.toString());
            doc.paragraphs.append(p);
        }
        return doc;
    }
    return Reader(rtf, base).run();
}

// Goes over the runs twice: once to number the families and colours, once to write the body. Both
// passes normalise in the same way, so each lookup finds its entry, and "#F00" and "#ff0000" share
// one.
QString writeRichText(const RichDocument &doc)
{
    QStringList families, colors;
    QHash<QString, int> familyIndex, colorIndex;    // colour index 1 is the table's first colour
    for (const RichParagraph &p : doc.paragraphs) {
        for (const RichRun &r : p.runs) {
            const QString family = normalFamily(r.format.family);
            if (!familyIndex.contains(family)) {
                // Fonts count from 0, so the index is taken before the append. Colours take theirs
                // after it and count from 1, as the table opens with an empty entry for index 0.
                familyIndex.insert(family, int(families.size()));
                families.append(family);
            }
            const QString c = normalColor(r.format.color);
            if (!colorIndex.contains(c)) {
                colors.append(c);
                colorIndex.insert(c, int(colors.size()));
            }
        }
    }
    // A document without runs still gets a font 0, to which \deff0 refers.
    if (families.isEmpty())
        families.append(QStringLiteral("Arial"));
    QString out = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl");
    for (qsizetype i = 0; i < families.size(); ++i) {
        out += QStringLiteral("{\\f%1 ").arg(i);
        writeText(out, families[i]);
        out += QLatin1String(";}");
    }
    out += QLatin1Char('}');
    if (!colors.isEmpty()) {
        out += QLatin1String("{\\colortbl ;");
        for (const QString &name : colors) {
            int rgb[3];
            // Cannot fail here, since the names in this list come from normalColor; rgb is
            // therefore filled.
            parseColor(name, rgb);
            out += QStringLiteral("\\red%1\\green%2\\blue%3;").arg(rgb[0]).arg(rgb[1]).arg(rgb[2]);
        }
        out += QLatin1Char('}');
    }
    for (qsizetype i = 0; i < doc.paragraphs.size(); ++i) {
        const RichParagraph &p = doc.paragraphs[i];
        if (i > 0)
            out += QLatin1String("\\par");
        // The reader hands a paragraph's alignment on to the next, so each one starts with \pard.
        // That sets it to the left, which is why Left needs no word of its own.
        out += QLatin1String("\\pard");
        switch (p.align) {
        case HAlign::Left: break;
        case HAlign::Center: out += QLatin1String("\\qc"); break;
        case HAlign::Right: out += QLatin1String("\\qr"); break;
        case HAlign::Justify: out += QLatin1String("\\qj"); break;
        }
        for (const RichRun &r : p.runs) {
            if (r.text.isEmpty())
                continue;
            // \plain first: the run's format does not depend on what the reader's base font is.
            out += QStringLiteral("{\\plain\\f%1\\fs%2\\cf%3")
                       .arg(familyIndex.value(normalFamily(r.format.family)))
                       .arg(clampHalfPoints(r.format.size))
                       .arg(colorIndex.value(normalColor(r.format.color)));
            if (r.format.bold) out += QLatin1String("\\b");
            if (r.format.italic) out += QLatin1String("\\i");
            if (r.format.underline) out += QLatin1String("\\ul");
            // Ends the last control word. Without it a run starting with "5" would turn \cf1 into
            // \cf15, and a leading blank in the text would be lost.
            out += QLatin1Char(' ');
            writeText(out, r.text);
            out += QLatin1Char('}');
        }
    }
    out += QLatin1Char('}');
    return out;
}

} // namespace Report
