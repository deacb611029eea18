/*
 * Loads a tab-separated bearing table into one decoded string and searches it by model text and
 * maker. loadBytes() indexes the non-empty lines as offsets into that string, with a packed
 * three-character maker key for quick comparison, and counts the lines of each key for the maker
 * list. search() compares normalised models and splits only the matching lines into fields;
 * toRol() then turns such a row into the entry used by the bearing lists. Text offsets and keys
 * belong together, so a reload replaces them together.
 */
#include "channels/core/bearings/BearingDatabase.h"

#include "platform/core/ini/Windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {

// Characters ignored when models are compared. normalise() and search() both use this, so the
// typed text and the stored models are reduced alike.
bool dropped(QChar c)
{
    switch (c.unicode()) {
    case ' ': case '/': case '(': case ')': case '[': case ']': case '-':
        return true;
    default:
        return false;
    }
}

QString fileIn(const QString &folder, const QString &name)
{
    if (folder.isEmpty())
        return {};
    const QDir dir(folder);
    // The exact name is tried first, which avoids listing the folder in the usual case.
    if (QFileInfo(dir.filePath(name)).isFile())
        return dir.filePath(name);
    // A folder copied from Windows may hold the file in another case.
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden);
    for (const QString &e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(e);
    return {};
}

} // namespace

QString BearingDatabase::locate(const QString &firstFolder, const QStringList &otherFolders)
{
    const QString name = QString::fromLatin1(FileName);
    if (QString p = fileIn(firstFolder, name); !p.isEmpty())
        return p;
    for (const QString &folder : otherFolders)
        if (QString p = fileIn(folder, name); !p.isEmpty())
            return p;
    return {};
}

bool BearingDatabase::load(const QString &path)
{
    // Cleared before anything can fail, so an unreadable file leaves an empty database and not the
    // previous contents.
    m_lines.clear();
    m_makers.clear();
    m_text.clear();
    m_loaded = false;
    QFile f(path);
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly))
        return false;
    // A read that breaks off midway is refused as a whole, so a truncated table is never indexed.
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return false;
    loadBytes(bytes);
    return true;
}

BearingDatabase::Row BearingDatabase::splitLine(const QString &line)
{
    Row r;
    // Missing trailing fields become empty strings, which decodeCode() turns into 0; fields after
    // the seventh are ignored.
    const QList<QStringView> fields = QStringView(line).split(QLatin1Char('\t'));
    auto field = [&](int i) { return i < fields.size() ? fields[i].toString() : QString(); };
    r.maker = field(0);
    r.model = field(1);
    r.elements = field(2);
    for (int k = 0; k < 4; ++k)
        r.codes[std::size_t(k)] = field(3 + k);
    return r;
}

// Each of up to three characters takes 16 bits, the first one highest, and the length sits from
// bit 48 up. "ab" gives 0x0041, 0x0042, 0 with length 2, the same key as "AB".
std::uint64_t BearingDatabase::packKey(QStringView text)
{
    std::uint64_t key = 0;
    for (qsizetype i = 0; i < 3; ++i) {
        const char16_t c = i < text.size() ? QChar(text[i]).toUpper().unicode() : 0;
        key = (key << 16) | c;
    }
    // the key's length in the top bits, so "AB" and "AB" + U+0000 differ
    return key | (std::uint64_t(std::min<qsizetype>(text.size(), 3)) << 48);
}

QString BearingDatabase::unpackKey(std::uint64_t key)
{
    const int n = int(key >> 48);
    QString out;
    for (int i = 0; i < 3; ++i) {
        const char16_t c = char16_t((key >> (16 * (2 - i))) & 0xFFFF);
        if (i < n)
            out.append(QChar(c));
    }
    return out;
}

void BearingDatabase::loadBytes(const QByteArray &bytes)
{
    m_lines.clear();
    m_makers.clear();
    m_text = Windows1252::decode(bytes);
    const QStringView text(m_text);
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        qsizetype length = end - start;
        // Without this the carriage return of a CRLF line would end up in its last field.
        if (length > 0 && text[start + length - 1] == QLatin1Char('\r'))
            --length;
        // Offsets are stored, not pointers, so the index does not depend on where the text lies in
        // memory.
        if (length > 0)
            m_lines.push_back({start, length, packKey(text.mid(start, std::min<qsizetype>(length, 3)))});
        start = end + 1;
    }
    // Maker counts over the lines in sorted order, grouped by the upper-case key (so a key
    // written in two cases is one maker).
    std::vector<std::uint64_t> keys;
    keys.reserve(m_lines.size());
    for (const Line &l : m_lines)
        keys.push_back(l.key);
    // The length bits are masked off for the first comparison; with them included, "Z" (length 1)
    // would sort before "ABC" (length 3). They only break a tie.
    std::sort(keys.begin(), keys.end(), [](std::uint64_t a, std::uint64_t b) {
        // by the characters, a shorter key before its longer extensions
        const std::uint64_t ca = a & 0xFFFFFFFFFFFFull, cb = b & 0xFFFFFFFFFFFFull;
        return ca != cb ? ca < cb : a < b;
    });
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Equal keys are adjacent after the sort, so a change of key starts a new maker and the
        // first pass always creates one before the count is raised.
        if (i == 0 || keys[i] != keys[i - 1])
            m_makers.push_back({unpackKey(keys[i]), 0});
        ++m_makers.back().count;
    }
    m_loaded = true;
}

QStringList BearingDatabase::makerItems(const QString &allName) const
{
    QStringList items;
    items.reserve(qsizetype(m_makers.size()) + 1);
    items << allName + QStringLiteral(" (") + QString::number(lineCount()) + QLatin1Char(')');
    for (const Maker &m : m_makers)
        items << m.key + QStringLiteral(" (") + QString::number(m.count) + QLatin1Char(')');
    return items;
}

// Reads the key back from the front of the caption built by makerItems(), so the key must stay
// first there. An empty result means no maker filter in search().
QString BearingDatabase::makerKeyOfItem(int index, const QString &itemText)
{
    if (index <= 0)
        return {};
    return itemText.left(3).toUpper();
}

// "6205-2rs/C3" becomes "62052RSC3", so separators and case do not affect a match.
QString BearingDatabase::normalise(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (!dropped(c))
            out.append(c.toUpper());
    return out;
}

std::vector<BearingDatabase::Row> BearingDatabase::search(const QString &text, const QString &makerKey) const
{
    std::vector<Row> found;
    const QString wanted = normalise(text);
    if (wanted.isEmpty())
        return found;
    const bool filter = !makerKey.isEmpty();
    const std::uint64_t key = filter ? packKey(QStringView(makerKey).left(3)) : 0;
    QString model;
    for (const Line &l : m_lines) {
        if (filter && l.key != key)
            continue;
        const QStringView line = lineText(l);
        const qsizetype t1 = line.indexOf(QLatin1Char('\t'));
        // A line without a tab has no model field and cannot match; without a second tab the model
        // runs to the end of the line.
        if (t1 < 0)
            continue;
        qsizetype t2 = line.indexOf(QLatin1Char('\t'), t1 + 1);
        if (t2 < 0)
            t2 = line.size();
        // The same reduction as normalise(), written into one reused string to spare an allocation
        // per line; the two must stay in step.
        model.resize(0);
        for (QChar c : line.mid(t1 + 1, t2 - t1 - 1))
            if (!dropped(c))
                model.append(c.toUpper());
        if (model.contains(wanted))
            found.push_back(splitLine(line.toString()));
    }
    return found;
}

// "1@5" has the digits 1, 16 and 5 and gives 4096 + 1024 + 5 = 5125. Characters after the third
// are ignored, and the mask wraps values above 65535.
int BearingDatabase::decodeCode(const QString &code)
{
    if (code.size() < 3)
        return 0;
    int digits[3];
    for (int i = 0; i < 3; ++i) {
        const int d = int(code.at(i).unicode()) - 48;
        if (d < 0 || d > 63)
            return 0;
        digits[i] = d;
    }
    return (4096 * digits[0] + 64 * digits[1] + digits[2]) & 0xFFFF;
}

QString BearingDatabase::elementsText(const QString &elements)
{
    return elements == QLatin1String("0") ? QStringLiteral("?") : elements;
}

TRol BearingDatabase::toRol(const Row &row)
{
    TRol r;
    r.Marca = row.maker;
    r.Tipo = row.model;
    bool ok = false;
    // Text that is no number counts as 0 elements, the same value as a stored "0".
    const int n = row.elements.trimmed().toInt(&ok);
    r.QtEle = ok ? n : 0;
    r.FTF = decodeCode(row.codes[0]);
    r.BSF = decodeCode(row.codes[1]);
    r.BPFO = decodeCode(row.codes[2]);
    r.BPFI = decodeCode(row.codes[3]);
    return r;
}
