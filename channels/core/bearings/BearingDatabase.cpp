#include "channels/core/bearings/BearingDatabase.h"

#include "platform/core/ini/Windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {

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

QString BearingDatabase::locate(const QString &programFolder, const QStringList &dataFolders)
{
    const QString name = QString::fromLatin1(FileName);
    if (QString p = fileIn(programFolder, name); !p.isEmpty())
        return p;
    for (const QString &folder : dataFolders)
        if (QString p = fileIn(folder, name); !p.isEmpty())
            return p;
    return {};
}

bool BearingDatabase::load(const QString &path)
{
    m_lines.clear();
    m_makers.clear();
    m_loaded = false;
    QFile f(path);
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return false;
    loadBytes(bytes);
    return true;
}

BearingDatabase::Row BearingDatabase::splitLine(const QString &line)
{
    Row r;
    const QList<QStringView> fields = QStringView(line).split(QLatin1Char('\t'));
    auto field = [&](int i) { return i < fields.size() ? fields[i].toString() : QString(); };
    r.maker = field(0);
    r.model = field(1);
    r.elements = field(2);
    for (int k = 0; k < 4; ++k)
        r.codes[std::size_t(k)] = field(3 + k);
    return r;
}

void BearingDatabase::loadBytes(const QByteArray &bytes)
{
    m_lines.clear();
    m_makers.clear();
    const QString text = Windows1252::decode(bytes);
    std::vector<QStringView> raw;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        QStringView line = QStringView(text).mid(start, end - start);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (!line.isEmpty())
            raw.push_back(line);
        start = end + 1;
    }
    m_lines.reserve(raw.size());
    for (QStringView v : raw) {
        Line l;
        l.row = splitLine(v.toString());
        l.key = v.left(3).toString().toUpper();
        l.normModel = normalise(l.row.model);
        m_lines.push_back(std::move(l));
    }
    // Maker counts over the lines in sorted order, grouped by the upper-case key (so a key
    // written in two cases is one maker).
    std::vector<const QString *> keys;
    keys.reserve(m_lines.size());
    for (const Line &l : m_lines)
        keys.push_back(&l.key);
    std::sort(keys.begin(), keys.end(), [](const QString *a, const QString *b) { return *a < *b; });
    for (const QString *k : keys) {
        if (m_makers.empty() || m_makers.back().key != *k)
            m_makers.push_back({*k, 0});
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

QString BearingDatabase::makerKeyOfItem(int index, const QString &itemText)
{
    if (index <= 0)
        return {};
    return itemText.left(3).toUpper();
}

QString BearingDatabase::normalise(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (!dropped(c))
            out.append(c);
    return out.toUpper();
}

std::vector<BearingDatabase::Row> BearingDatabase::search(const QString &text, const QString &makerKey) const
{
    std::vector<Row> found;
    const QString wanted = normalise(text);
    if (wanted.isEmpty())
        return found;
    const QString key = makerKey.toUpper();
    for (const Line &l : m_lines) {
        if (!key.isEmpty() && l.key != key)
            continue;
        if (l.normModel.contains(wanted))
            found.push_back(l.row);
    }
    return found;
}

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
    const int n = row.elements.trimmed().toInt(&ok);
    r.QtEle = ok ? n : 0;
    r.FTF = decodeCode(row.codes[0]);
    r.BSF = decodeCode(row.codes[1]);
    r.BPFO = decodeCode(row.codes[2]);
    r.BPFI = decodeCode(row.codes[3]);
    return r;
}
