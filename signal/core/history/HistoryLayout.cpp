#include "signal/core/history/HistoryLayout.h"

#include "platform/core/json/JsonFile.h"
#include "platform/core/text/PlainNumber.h"
#include "signal/core/history/HistoryOps.h"

#include <QFile>
#include <sys/stat.h>
#include <cmath>
#include <string>

namespace History::Layout {

using JsonLayout::Item;
using JsonLayout::Kind;

namespace {

constexpr int kRowLevel = 2;   // document, "Data", its rows
constexpr char kRowSeparator[] = ",\r\n    ";

// itemText of a canonical item.
QString text(const QByteArray &bytes, const Item &item)
{
    switch (item.kind) {
    case Kind::String: return JsonLayout::decodeString(bytes, item.span);
    case Kind::True: return QStringLiteral("true");
    case Kind::False: return QStringLiteral("false");
    case Kind::Number:
        // A whole number is written back digit for digit; a fraction as itemText prints it.
        if (JsonLayout::isIntegerText(bytes, item.span))
            return QString::fromLatin1(bytes.constData() + item.span.begin, item.span.size());
        return QString::number(JsonLayout::numberValue(bytes, item.span), 'g', 15);
    default: return {};
    }
}

// dateFromItem of a canonical item. The plain number texts the program writes are read from
// the bytes as dateFromText's own quick path reads them; any other text goes through it.
double date(const QByteArray &bytes, const Item &item)
{
    if (item.kind == Kind::Number) {
        const double v = JsonLayout::numberValue(bytes, item.span);
        return std::isfinite(v) ? v : 0;
    }
    if (item.kind != Kind::String)
        return 0;
    const std::uint32_t n = item.span.size() - 2;
    if (const auto v = PlainNumber::read(QByteArrayView(bytes.constData() + item.span.begin + 1, qsizetype(n))))
        return *v;
    return dateFromText(JsonLayout::decodeString(bytes, item.span));
}

Json memberValue(const QByteArray &bytes, const Item &item)
{
    return Json::parse(bytes.constBegin() + item.span.begin, bytes.constBegin() + item.span.end);
}

} // namespace

std::optional<JsonLayout::Layout> scan(const QByteArray &bytes, bool dateItemOnly)
{
    return JsonLayout::scanCanonical(bytes, "Data", dateItemOnly ? 1 : UINT32_MAX);
}

ReadResult read(const QByteArray &bytes, const JsonLayout::Layout &layout)
{
    ReadResult out;
    out.status = JsonFile::Status::Ok;
    bool dataSeen = false;
    for (const JsonLayout::Member &m : layout.members) {
        if (JsonLayout::keyIs(bytes, m.key, "NomeConfig")) {
            if (m.value.kind == Kind::String)
                out.nomeConfig = JsonLayout::decodeString(bytes, m.value.span);
        } else if (JsonLayout::keyIs(bytes, m.key, "Bandas")) {
            if (m.value.kind == Kind::Object)
                out.bands = bandsFromJson(memberValue(bytes, m.value));
        } else if (JsonLayout::keyIs(bytes, m.key, "Data") && !dataSeen) {
            dataSeen = true;
            out.dataDamaged = m.value.kind != Kind::Array && m.value.kind != Kind::Null;
        }
    }
    // Room for the readings a tab saves next: the first of them does not move every row.
    out.rows.reserve(layout.elements.size() + 64);
    for (const JsonLayout::Element &e : layout.elements) {
        if (e.value.kind != Kind::Array) {
            ++out.skippedRows;
            continue;
        }
        const Item *items = layout.items.data() + e.firstItem;
        const std::uint32_t n = e.itemCount;
        Row r;
        r.data = n > 0 ? date(bytes, items[0]) : 0;
        r.ativo = n > 1 && text(bytes, items[1]).trimmed().toUpper() == QLatin1String("TRUE");
        r.rpm = n > 2 ? text(bytes, items[2]) : QString();
        r.temperatura = n > 3 ? text(bytes, items[3]) : QString();
        for (int i = 0; i < BandCount; ++i) {
            const std::uint32_t k = std::uint32_t(FirstBandItem + i);
            if (n > k)
                r.bandas[std::size_t(i)] = text(bytes, items[k]);
        }
        out.rows.push_back(std::move(r));
    }
    return out;
}

std::vector<std::optional<double>> rowDates(const QByteArray &bytes, const JsonLayout::Layout &layout)
{
    std::vector<std::optional<double>> dates;
    dates.reserve(layout.elements.size());
    for (const JsonLayout::Element &e : layout.elements) {
        if (e.value.kind == Kind::Array && e.itemCount > 0)
            dates.emplace_back(date(bytes, layout.items[e.firstItem]));
        else
            dates.emplace_back(std::nullopt);
    }
    return dates;
}

Rows rows(const QByteArray &bytes, const JsonLayout::Layout &layout)
{
    Rows r;
    r.dates = rowDates(bytes, layout);
    r.spans.reserve(layout.elements.size());
    for (const JsonLayout::Element &e : layout.elements)
        r.spans.push_back(e.value.span);
    return r;
}

QByteArray apply(const QByteArray &bytes, const Splice &s)
{
    QByteArray out;
    out.reserve(bytes.size() + qsizetype(s.text.size()) - qsizetype(s.resume - s.cut));
    out.append(bytes.constData(), s.cut);
    out.append(s.text.data(), qsizetype(s.text.size()));
    out.append(bytes.constData() + s.resume, bytes.size() - s.resume);
    return out;
}

Splice placeRow(Rows &rows, const Row &row)
{
    auto &spans = rows.spans;
    auto &dates = rows.dates;
    const Json json = rowToJson(row);
    Splice s;
    JsonFile::appendDump(s.text, json, kRowLevel);
    const auto length = std::uint32_t(s.text.size());
    // The date the row reads back with from its text.
    const std::optional<double> date = dateFromItem(json[0]);
    // Moves the spans from index i on by the change of length.
    const auto shift = [&](std::size_t i, std::int64_t by) {
        for (; i < spans.size(); ++i) {
            spans[i].begin = std::uint32_t(spans[i].begin + by);
            spans[i].end = std::uint32_t(spans[i].end + by);
        }
    };
    // The newest rows are last: look back for a row of the same signal file.
    for (std::size_t i = spans.size(); i-- > 0;) {
        if (dates[i] && sameSignalFile(*dates[i], row.data)) {
            s.cut = spans[i].begin;
            s.resume = spans[i].end;
            spans[i] = {s.cut, s.cut + length};
            dates[i] = date;
            shift(i + 1, std::int64_t(length) - std::int64_t(s.resume - s.cut));
            return s;
        }
    }
    // In date order: a reading older than the last rows goes before them.
    std::size_t at = spans.size();
    while (at > 0 && dates[at - 1] && *dates[at - 1] > row.data)
        --at;
    const auto separator = std::uint32_t(sizeof kRowSeparator - 1);
    if (at == spans.size()) {
        s.cut = s.resume = spans.back().end;
        s.text.insert(0, kRowSeparator);
        spans.push_back({s.cut + separator, s.cut + separator + length});
        dates.push_back(date);
    } else {
        s.cut = s.resume = spans[at].begin;
        s.text += kRowSeparator;
        shift(at, length + separator);
        spans.insert(spans.begin() + std::ptrdiff_t(at), JsonLayout::Span{s.cut, s.cut + length});
        dates.insert(dates.begin() + std::ptrdiff_t(at), date);
    }
    return s;
}

QByteArray withRow(const QByteArray &bytes, const JsonLayout::Layout &layout, const Row &row)
{
    Rows r = rows(bytes, layout);
    return apply(bytes, placeRow(r, row));
}

std::optional<FileStamp> stampOf(const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    FileStamp s;
    s.device = quint64(st.st_dev);
    s.inode = quint64(st.st_ino);
    s.size = qint64(st.st_size);
    s.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s.changedNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return s;
}

bool dataIsNotArray(const QByteArray &bytes, const JsonLayout::Layout &layout)
{
    for (const JsonLayout::Member &m : layout.members)
        if (JsonLayout::keyIs(bytes, m.key, "Data"))
            return m.value.kind != Kind::Array;
    return false;
}

QByteArray withRowsAtEnd(const QByteArray &bytes, const JsonLayout::Layout &layout, const std::vector<Json> &rows)
{
    if (rows.empty())
        return bytes;
    std::string text;
    std::uint32_t cut = 0;   // where the text goes
    std::uint32_t resume = 0;   // where the old bytes go on after it
    if (layout.chosen >= 0 && !layout.elements.empty()) {
        // After the last row: each new row on its own line at the rows' level.
        cut = resume = layout.elements.back().value.span.end;
        for (const Json &row : rows) {
            text += kRowSeparator;
            JsonFile::appendDump(text, row, kRowLevel);
        }
    } else {
        const Json array(rows);
        if (layout.chosen >= 0) {
            // "Data": [] becomes the array of the new rows.
            const JsonLayout::Span span = layout.members[std::size_t(layout.chosen)].value.span;
            cut = span.begin;
            resume = span.end;
            JsonFile::appendDump(text, array, kRowLevel - 1);
        } else if (!layout.members.empty()) {
            // No "Data": a new last member.
            cut = resume = layout.members.back().value.span.end;
            text += ",\r\n  \"Data\": ";
            JsonFile::appendDump(text, array, kRowLevel - 1);
        } else {
            // "{}"
            Json doc = Json::object();
            doc["Data"] = array;
            const std::string whole = JsonFile::dump(doc);
            return QByteArray(whole.data(), qsizetype(whole.size()));
        }
    }
    QByteArray out;
    out.reserve(bytes.size() + qsizetype(text.size()) - qsizetype(resume - cut));
    out.append(bytes.constData(), cut);
    out.append(text.data(), qsizetype(text.size()));
    out.append(bytes.constData() + resume, bytes.size() - resume);
    return out;
}

std::vector<std::size_t> dateOrder(const std::vector<std::optional<double>> &existing,
                                   const std::vector<std::optional<double>> &added)
{
    std::vector<std::size_t> order(existing.size());
    std::vector<std::optional<double>> dates = existing;
    for (std::size_t i = 0; i < existing.size(); ++i)
        order[i] = i;
    order.reserve(existing.size() + added.size());
    dates.reserve(existing.size() + added.size());
    for (std::size_t k = 0; k < added.size(); ++k) {
        std::size_t at = order.size();
        if (added[k])
            while (at > 0 && dates[at - 1] && *dates[at - 1] > *added[k])
                --at;
        order.insert(order.begin() + std::ptrdiff_t(at), existing.size() + k);
        dates.insert(dates.begin() + std::ptrdiff_t(at), added[k]);
    }
    return order;
}

QByteArray withRowsInDateOrder(const QByteArray &bytes, const JsonLayout::Layout &layout, const std::vector<Json> &rows)
{
    std::vector<std::optional<double>> added;
    added.reserve(rows.size());
    for (const Json &row : rows)
        added.emplace_back(row.is_array() && !row.empty() ? std::optional<double>(dateFromItem(row[0])) : std::nullopt);
    const bool hasRows = layout.chosen >= 0 && !layout.elements.empty();
    // The common case without reading every row's date: each new row goes after the one before
    // it (the file's last row for the first), so all of them go at the end.
    std::optional<double> last;
    if (hasRows) {
        const JsonLayout::Element &e = layout.elements.back();
        if (e.value.kind == Kind::Array && e.itemCount > 0)
            last = date(bytes, layout.items[e.firstItem]);
    }
    bool atEnd = true;
    for (const std::optional<double> &d : added) {
        if (d && last && *last > *d) {
            atEnd = false;
            break;
        }
        last = d;
    }
    if (atEnd)
        return withRowsAtEnd(bytes, layout, rows);
    const std::vector<std::optional<double>> existing = hasRows ? rowDates(bytes, layout) : std::vector<std::optional<double>>();
    const std::vector<std::size_t> order = dateOrder(existing, added);
    if (!hasRows) {
        std::vector<Json> sorted;
        sorted.reserve(rows.size());
        for (std::size_t i : order)
            sorted.push_back(rows[i]);
        return withRowsAtEnd(bytes, layout, sorted);
    }
    // From the first row to the end of the last: every row, old or new, in its place.
    std::string text;
    for (std::size_t n = 0; n < order.size(); ++n) {
        if (n > 0)
            text += kRowSeparator;
        const std::size_t i = order[n];
        if (i < existing.size()) {
            const JsonLayout::Span span = layout.elements[i].value.span;
            text.append(bytes.constData() + span.begin, span.size());
        } else {
            JsonFile::appendDump(text, rows[i - existing.size()], kRowLevel);
        }
    }
    const std::uint32_t cut = layout.elements.front().value.span.begin;
    const std::uint32_t resume = layout.elements.back().value.span.end;
    QByteArray out;
    out.reserve(bytes.size() + qsizetype(text.size()) - qsizetype(resume - cut));
    out.append(bytes.constData(), cut);
    out.append(text.data(), qsizetype(text.size()));
    out.append(bytes.constData() + resume, bytes.size() - resume);
    return out;
}

} // namespace History::Layout
