/*
 * Holds an ini document as a list of lines with their bytes, so that lines nobody changes are
 * written back as they were loaded. Loading splits the input and sorts each line into section
 * header, key or other; the look-ups search that list from the top, and writing joins the lines
 * with their own ends. For a repeated section or key the first one answers, while later ones stay
 * in the list. The typed getters read through the same key search, and the typed setters go
 * through setValue(), which edits a line in place or inserts one.
 */
#include "platform/core/ini/IniFile.h"

#include "platform/core/io/AtomicWrite.h"

#include "platform/core/ini/Windows1252.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// The end given to lines added here; loaded lines keep their own.
const QByteArray kCrLf("\r\n");
const QByteArray kUtf8Bom("\xEF\xBB\xBF");

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// raw and eol are what toBytes() writes; the other fields are derived from raw by parseLine().
// Code that changes raw must bring them up to date, as setValue() does with valueEnd, or look-ups
// answer from the old text.
struct Line
{
    enum Kind : quint8 { Other, Section, Key };

    QByteArray raw;          // the line without its end
    QByteArray eol;          // "\r\n", "\n", "\r" or "" (last line without an end)
    Kind kind = Other;
    QString name;            // section or key, as spelled (blanks around it removed)
    QString folded;          // name for look-ups (letter case ignored)
    qsizetype valueStart = 0;   // value bytes [valueStart, valueEnd) of raw
    qsizetype valueEnd = 0;
};

// Decodes only to learn whether an error occurs. Stateless makes a sequence cut off at the end
// count as an error instead of waiting for more bytes. Plain ASCII passes, so such a file is never
// converted.
bool validUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    Q_UNUSED(text);
    return !decoder.hasError();
}

// Blanks around names are not part of them (only spaces and tabs, as in the file).
QString lookupName(const QString &name)
{
    qsizetype a = 0, b = name.size();
    while (a < b && (name[a] == u' ' || name[a] == u'\t'))
        ++a;
    while (b > a && (name[b - 1] == u' ' || name[b - 1] == u'\t'))
        --b;
    return name.mid(a, b - a);
}

QString sanitized(const QString &text)
{
    // A line break inside a key or value would start a new line in the file
    // (and could plant keys); it is stored as a blank instead.
    if (!text.contains(u'\r') && !text.contains(u'\n'))
        return text;
    QString out = text;
    // The pair goes first, so that a Windows line break becomes one blank and not two.
    out.replace(QLatin1String("\r\n"), QLatin1String(" "));
    out.replace(u'\r', u' ');
    out.replace(u'\n', u' ');
    return out;
}

} // namespace

// The lines and the searches over them. The searches return indexes into lines, which hold only
// until a line is inserted or erased.
struct IniFile::Data
{
    Encoding encoding = Encoding::Windows1252;
    std::vector<Line> lines;

    // Utf8OrWindows1252 counts as UTF-8 here: loadFromBytes() has by then converted input that was
    // not valid UTF-8.
    bool writesUtf8() const { return encoding != Encoding::Windows1252; }

    QString decode(QByteArrayView bytes) const
    {
        if (!writesUtf8())
            return Windows1252::decode(bytes);
        // A byte-order mark inside the file belongs to the name or value it starts:
        // QString::fromUtf8 would drop it, and the name could no longer be looked up.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless
                                                      | QStringDecoder::Flag::ConvertInitialBom);
        return utf8.decode(bytes);
    }
    QByteArray encode(const QString &text) const
    {
        return writesUtf8() ? text.toUtf8() : Windows1252::encode(text);
    }

    // Fills the derived fields from line.raw. The value range is set for Key lines only, so it
    // must not be read for other kinds. first is true just for the first line of a file, where a
    // byte-order mark may stand.
    void parseLine(Line &line, bool first) const
    {
        const QByteArray &raw = line.raw;
        const qsizetype n = raw.size();
        qsizetype p = 0;
        // The mark is stepped over so that a "[" or key behind it is recognised, but it stays in
        // raw and is written back.
        if (first && raw.startsWith(kUtf8Bom))
            p = kUtf8Bom.size();
        while (p < n && isBlank(raw[p]))
            ++p;
        line.kind = Line::Other;
        line.name.clear();
        line.folded.clear();
        // Blank lines and ";" comments stay Other: no look-up sees them, yet they keep their place
        // in the file.
        if (p >= n || raw[p] == ';')
            return;
        if (raw[p] == '[') {
            // The first "]" closes the name. Text behind it is ignored but remains in raw; without
            // a "]" the line is no header.
            const qsizetype close = raw.indexOf(']', p + 1);
            if (close < 0)
                return;
            qsizetype a = p + 1, b = close;
            while (a < b && isBlank(raw[a]))
                ++a;
            while (b > a && isBlank(raw[b - 1]))
                --b;
            line.kind = Line::Section;
            line.name = decode(QByteArrayView(raw).sliced(a, b - a));
            line.folded = line.name.toCaseFolded();
            return;
        }
        // The first "=" separates, so "a=b=c" is the key "a" with the value "b=c".
        const qsizetype eq = raw.indexOf('=', p);
        if (eq < 0)
            return;
        qsizetype keyEnd = eq;
        while (keyEnd > p && isBlank(raw[keyEnd - 1]))
            --keyEnd;
        // A line such as "=5" has no name to look up and stays Other.
        if (keyEnd == p)
            return;
        // For "a = 5 " the range is [4, 5), the "5" alone. A ";" behind the value does not start a
        // comment: "a=5 ; x" has the value "5 ; x".
        qsizetype vs = eq + 1, ve = n;
        while (vs < ve && isBlank(raw[vs]))
            ++vs;
        while (ve > vs && isBlank(raw[ve - 1]))
            --ve;
        line.kind = Line::Key;
        line.name = decode(QByteArrayView(raw).sliced(p, keyEnd - p));
        line.folded = line.name.toCaseFolded();
        line.valueStart = vs;
        line.valueEnd = ve;
    }

    // Index of the first header of the section, or -1.
    // Names compare with their letter case folded, without making a folded copy of the name
    // asked for (writing a document asks for every key it holds).
    static bool sameName(const Line &l, QStringView name)
    {
        return l.folded.size() == name.size() && QStringView(l.folded).compare(name, Qt::CaseInsensitive) == 0;
    }
    // Names in lines have no blanks around them, so callers pass theirs through lookupName()
    // first.
    qsizetype findSection(QStringView name) const
    {
        for (qsizetype i = 0; i < qsizetype(lines.size()); ++i) {
            if (lines[i].kind == Line::Section && sameName(lines[i], name))
                return i;
        }
        return -1;
    }
    // One past the last line of the section whose header is at h.
    qsizetype sectionEnd(qsizetype h) const
    {
        qsizetype i = h + 1;
        while (i < qsizetype(lines.size()) && lines[i].kind != Line::Section)
            ++i;
        return i;
    }
    // Searches only the first section of that name; keys under a later header of the same name are
    // not found. Lines above the first header belong to no section and are not reached either.
    qsizetype findKey(const QString &section, const QString &key) const
    {
        const qsizetype h = findSection(lookupName(section));
        if (h < 0)
            return -1;
        const QString name = lookupName(key);
        const qsizetype end = sectionEnd(h);
        for (qsizetype i = h + 1; i < end; ++i) {
            if (lines[i].kind == Line::Key && sameName(lines[i], name))
                return i;
        }
        return -1;
    }
    // i must be the index of a Key line, as findKey() returns it.
    QString valueAt(qsizetype i) const
    {
        const Line &l = lines[i];
        return decode(QByteArrayView(l.raw).sliced(l.valueStart, l.valueEnd - l.valueStart));
    }

    // Parsed at once, so that look-ups find the new line like a loaded one. It is never the place
    // of a byte-order mark, hence false.
    Line makeLine(const QByteArray &raw)
    {
        Line l;
        l.raw = raw;
        l.eol = kCrLf;
        parseLine(l, false);
        return l;
    }
    // The last line gets its end before anything is appended after it.
    void closeLastLine()
    {
        if (!lines.empty() && lines.back().eol.isEmpty())
            lines.back().eol = kCrLf;
    }
};

IniFile::IniFile(Encoding encoding) : d(std::make_unique<Data>())
{
    d->encoding = encoding;
}

// Defined here, where Data is a complete type; the owning pointer needs that to delete it.
IniFile::~IniFile() = default;
// Copies get their own Data, so a change in one document never shows in the other.
IniFile::IniFile(const IniFile &other) : d(std::make_unique<Data>(*other.d)) {}
IniFile &IniFile::operator=(const IniFile &other)
{
    if (this != &other)
        d = std::make_unique<Data>(*other.d);
    return *this;
}
// The moved-from document has no Data left: it may only be assigned to or destroyed.
IniFile::IniFile(IniFile &&other) noexcept = default;
IniFile &IniFile::operator=(IniFile &&other) noexcept = default;

// A missing file is no error and gives an empty document. The old lines are dropped before
// anything is read, so after a failure the document is empty too, not the former one.
bool IniFile::load(const QString &path, QString *error)
{
    clear();
    QFileInfo info(path);
    if (!info.exists())
        return true;
    QFile file(path);
    if (info.isDir() || !file.open(QIODevice::ReadOnly)) {
        if (error) {
            *error = QCoreApplication::translate("IniFile", "Não foi possível ler o arquivo %1: %2")
                         .arg(QDir::toNativeSeparators(path),
                              info.isDir() ? QCoreApplication::translate("IniFile", "é uma pasta")
                                           : file.errorString());
        }
        return false;
    }
    const QByteArray bytes = file.readAll();
    // readAll() returns what it got even when reading broke off, so the error is asked for
    // separately and a partial file is not taken over.
    if (file.error() != QFileDevice::NoError) {
        if (error) {
            *error = QCoreApplication::translate("IniFile", "Não foi possível ler o arquivo %1: %2")
                         .arg(QDir::toNativeSeparators(path), file.errorString());
        }
        return false;
    }
    loadFromBytes(bytes);
    return true;
}

void IniFile::loadFromBytes(const QByteArray &input)
{
    d->lines.clear();
    QByteArray converted;
    // A Windows-1252 file read into a document written as UTF-8 is converted
    // whole, so that untouched lines keep their text in the new encoding.
    if (d->encoding == Encoding::Utf8OrWindows1252 && !validUtf8(input))
        converted = Windows1252::decode(input).toUtf8();
    // Null means that nothing was converted. Empty input counts as valid UTF-8, so converted text
    // is never null by being empty.
    const QByteArray &bytes = converted.isNull() ? input : converted;
    const char *s = bytes.constData();
    const qsizetype n = bytes.size();
    qsizetype start = 0;
    // Each round takes one line with its end. "a\r\nb" gives "a" with "\r\n" and "b" with an empty
    // end; input that ends with a line break gets no extra empty line, and empty input gives none
    // at all.
    while (start < n) {
        qsizetype i = start;
        while (i < n && s[i] != '\n' && s[i] != '\r')
            ++i;
        Line line;
        line.raw = QByteArray(s + start, i - start);
        if (i < n) {
            // "\r\n" is one end of two bytes; a lone "\r" or "\n" also ends a line. The exact
            // bytes are kept, so a file with mixed ends stays mixed.
            const qsizetype eolLen = (s[i] == '\r' && i + 1 < n && s[i + 1] == '\n') ? 2 : 1;
            line.eol = QByteArray(s + i, eolLen);
            i += eolLen;
        }
        d->parseLine(line, d->lines.empty());
        d->lines.push_back(std::move(line));
        start = i;
    }
}

// The total is added up first so that the buffer is allocated once.
QByteArray IniFile::toBytes() const
{
    qsizetype size = 0;
    for (const Line &l : d->lines)
        size += l.raw.size() + l.eol.size();
    QByteArray out;
    out.reserve(size);
    for (const Line &l : d->lines) {
        out.append(l.raw);
        out.append(l.eol);
    }
    return out;
}

bool IniFile::save(const QString &path, QString *error) const
{
    return AtomicWrite::writeFile(path, toBytes(), error);
}

IniFile::Encoding IniFile::encoding() const { return d->encoding; }

// Names come in file order, in the spelling of their first header; "[A]" and "[a]" are listed
// once.
QStringList IniFile::sections() const
{
    QStringList out;
    QStringList folded;
    for (const Line &l : d->lines) {
        if (l.kind == Line::Section && !folded.contains(l.folded)) {
            folded.append(l.folded);
            out.append(l.name);
        }
    }
    return out;
}

// Lists the keys value() can reach: those of the first section of that name, each once. An unknown
// section gives an empty list.
QStringList IniFile::keys(const QString &section) const
{
    QStringList out;
    const qsizetype h = d->findSection(lookupName(section));
    if (h < 0)
        return out;
    QStringList folded;
    const qsizetype end = d->sectionEnd(h);
    for (qsizetype i = h + 1; i < end; ++i) {
        const Line &l = d->lines[i];
        if (l.kind == Line::Key && !folded.contains(l.folded)) {
            folded.append(l.folded);
            out.append(l.name);
        }
    }
    return out;
}

bool IniFile::hasSection(const QString &section) const
{
    return d->findSection(lookupName(section)) >= 0;
}

bool IniFile::hasKey(const QString &section, const QString &key) const
{
    return d->findKey(section, key) >= 0;
}

// def stands in only for a missing key; "a=" gives empty text.
QString IniFile::value(const QString &section, const QString &key, const QString &def) const
{
    const qsizetype i = d->findKey(section, key);
    return i < 0 ? def : d->valueAt(i);
}

qint64 IniFile::valueInt64(const QString &section, const QString &key, qint64 def) const
{
    const qsizetype i = d->findKey(section, key);
    if (i < 0)
        return def;
    const QString text = d->valueAt(i);
    bool ok = false;
    qint64 v = text.toLongLong(&ok, 10);
    if (ok)
        return v;
    // Hexadecimal as "$1F" or "0x1F".
    QStringView hex;
    if (text.startsWith(u'$'))
        hex = QStringView(text).sliced(1);
    else if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        hex = QStringView(text).sliced(2);
    // toLongLong() would accept a sign after the prefix, so "$-5" is turned away here and gives
    // def. A prefix with no digits behind it gives def as well.
    if (!hex.isEmpty() && hex[0] != u'-' && hex[0] != u'+') {
        v = hex.toLongLong(&ok, 16);
        if (ok)
            return v;
    }
    return def;
}

int IniFile::valueInt(const QString &section, const QString &key, int def) const
{
    // The lowest 64-bit number stands for "missing or not a number", so that one call tells both
    // cases from a real value. It lies outside the int range, so no valid int is lost.
    constexpr qint64 sentinel = std::numeric_limits<qint64>::min();
    const qint64 v = valueInt64(section, key, sentinel);
    // A number that does not fit gives def instead of being cut: 3000000000 is not returned as a
    // negative int.
    if (v == sentinel || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return def;
    return int(v);
}

double IniFile::valueDouble(const QString &section, const QString &key, double def) const
{
    const qsizetype i = d->findKey(section, key);
    if (i < 0)
        return def;
    QString text = d->valueAt(i);
    // Takes a decimal comma as well as a point: "1,5" reads as 1.5. Grouped digits are not
    // understood, as "1.234,5" becomes "1.234.5" and gives def.
    text.replace(u',', u'.');
    bool ok = false;
    const double v = text.toDouble(&ok);
    return (ok && std::isfinite(v)) ? v : def;
}

bool IniFile::valueBool(const QString &section, const QString &key, bool def) const
{
    constexpr qint64 sentinel = std::numeric_limits<qint64>::min();
    const qint64 v = valueInt64(section, key, sentinel);
    // Any number but 0 is true. Words such as "true" are not numbers and give def.
    return v == sentinel ? def : v != 0;
}

// Changes the line value() would read. Without one, the key is added to the first section of that
// name, and a missing section is created at the end of the file.
void IniFile::setValue(const QString &section, const QString &key, const QString &value)
{
    const QByteArray encodedValue = d->encode(sanitized(value));
    const qsizetype at = d->findKey(section, key);
    if (at >= 0) {
        Line &l = d->lines[at];
        // Everything before the value stays, so the key's spelling and the blanks around "="
        // survive: "Name = old" becomes "Name = new". The line end is not touched.
        QByteArray raw = l.raw.left(l.valueStart);
        raw.append(encodedValue);
        l.raw = raw;
        l.valueEnd = l.raw.size();
        // Trailing blanks of the value are not part of it.
        while (l.valueEnd > l.valueStart && isBlank(l.raw[l.valueEnd - 1]))
            --l.valueEnd;
        return;
    }

    // Names are cleaned like the value and lose their outer blanks, as parseLine() would remove
    // those on the next load anyway.
    const QString sectionName = lookupName(sanitized(section));
    const QString keyName = lookupName(sanitized(key));
    QByteArray raw = d->encode(keyName);
    raw.append('=');
    raw.append(encodedValue);
    Line line = d->makeLine(raw);

    // findKey() gives -1 for a missing section as well as for a missing key, so the header is
    // looked up again to tell the two apart.
    qsizetype h = d->findSection(sectionName);
    if (h < 0) {
        // Must come before any line is added, or the new text would run on from a last line
        // without an end.
        d->closeLastLine();
        // Sections are set apart by a blank line.
        if (!d->lines.empty() && !d->lines.back().raw.trimmed().isEmpty())
            d->lines.push_back(d->makeLine(QByteArray()));
        QByteArray header("[");
        header.append(d->encode(sectionName));
        header.append(']');
        d->lines.push_back(d->makeLine(header));
        d->lines.push_back(std::move(line));
        return;
    }
    // After the last key of the section, else right after its header.
    qsizetype insertAt = h + 1;
    // Blank lines and comments that close the section stay behind the new key. With the header at
    // 0, keys at 1 and 2, a blank line at 3 and the next header at 4, the key goes in at 3.
    const qsizetype end = d->sectionEnd(h);
    for (qsizetype i = h + 1; i < end; ++i) {
        if (d->lines[i].kind == Line::Key)
            insertAt = i + 1;
    }
    // Whatever line ends up before the new one needs an end, or both would be read back as one
    // line.
    if (insertAt == qsizetype(d->lines.size()))
        d->closeLastLine();
    else if (d->lines[insertAt - 1].eol.isEmpty())
        d->lines[insertAt - 1].eol = kCrLf;
    d->lines.insert(d->lines.begin() + insertAt, std::move(line));
}

void IniFile::setInt(const QString &section, const QString &key, int value)
{
    setValue(section, key, QString::number(value));
}

void IniFile::setBool(const QString &section, const QString &key, bool value)
{
    setValue(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

// Works on the first section of that name only, the one value() reads; an unknown section or key
// changes nothing.
void IniFile::removeKey(const QString &section, const QString &key)
{
    // Every line of the key goes, so that no later duplicate shows up in its place.
    const qsizetype h = d->findSection(lookupName(section).toCaseFolded());
    if (h < 0)
        return;
    const QString folded = lookupName(key).toCaseFolded();
    qsizetype end = d->sectionEnd(h);
    // Runs backwards, since erasing a line shifts only those after it, which have been visited
    // already.
    for (qsizetype i = end - 1; i > h; --i) {
        if (d->lines[i].kind == Line::Key && d->lines[i].folded == folded)
            d->lines.erase(d->lines.begin() + i);
    }
}

// Removes every section of that name, not just the first, or the next one would take its place in
// look-ups. Comments and blank lines up to the following header go with it.
void IniFile::removeSection(const QString &section)
{
    const QString folded = lookupName(section).toCaseFolded();
    qsizetype h;
    // Searched anew each round, as erasing makes the old index stale; the loop ends when no header
    // of that name is left.
    while ((h = d->findSection(folded)) >= 0) {
        const qsizetype end = d->sectionEnd(h);
        d->lines.erase(d->lines.begin() + h, d->lines.begin() + end);
    }
}

// Drops the lines but keeps the encoding, so the document can be filled again in the same way.
void IniFile::clear()
{
    d->lines.clear();
}
