#include "signal/core/history/HistoryLayout.h"

#include "platform/core/json/JsonFile.h"
#include "platform/core/text/PlainNumber.h"
#include "signal/core/history/HistoryOps.h"

#include <QFile>
#include <cerrno>
#include <unistd.h>
#include <charconv>
#include <cstring>
#include <limits>
#include <string_view>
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

namespace {

FileStamp stampFrom(const struct stat &st)
{
    FileStamp s;
    s.device = quint64(st.st_dev);
    s.inode = quint64(st.st_ino);
    s.size = qint64(st.st_size);
    s.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s.changedNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return s;
}

} // namespace

std::optional<FileStamp> stampOf(int fd)
{
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return std::nullopt;
    return stampFrom(st);
}

std::optional<FileStamp> stampOf(const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return stampFrom(st);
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
    return apply(bytes, rowsAtEnd(bytes, layout, rows));
}

Splice rowsAtEnd(const QByteArray &bytes, const JsonLayout::Layout &layout, const std::vector<Json> &rows)
{
    Splice s;
    s.cut = s.resume = std::uint32_t(bytes.size());
    if (rows.empty())
        return s;
    std::string &text = s.text;
    std::uint32_t &cut = s.cut;         // where the text goes
    std::uint32_t &resume = s.resume;   // where the old bytes go on after it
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
            cut = 0;
            text = JsonFile::dump(doc);
        }
    }
    return s;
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
    if (rows.empty())
        return bytes;
    return apply(bytes, rowsInDateOrder(bytes, layout, rows));
}

Splice rowsInDateOrder(const QByteArray &bytes, const JsonLayout::Layout &layout, const std::vector<Json> &rows)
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
        return rowsAtEnd(bytes, layout, rows);
    const std::vector<std::optional<double>> existing = hasRows ? rowDates(bytes, layout) : std::vector<std::optional<double>>();
    const std::vector<std::size_t> order = dateOrder(existing, added);
    if (!hasRows) {
        std::vector<Json> sorted;
        sorted.reserve(rows.size());
        for (std::size_t i : order)
            sorted.push_back(rows[i]);
        return rowsAtEnd(bytes, layout, sorted);
    }
    // From the first row to the end of the last: every row, old or new, in its place.
    Splice s;
    std::string &text = s.text;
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
    s.cut = layout.elements.front().value.span.begin;
    s.resume = layout.elements.back().value.span.end;
    return s;
}

namespace {

// The canonical text around the rows: "Data" opening on its first row, the line that closes a
// row, and what lies between one row's end and the next row's '['.
constexpr std::string_view kDataOpen = "\r\n  \"Data\": [\r\n    [";
constexpr std::string_view kRowClose = "\r\n    ]";
constexpr std::string_view kRowNext = ",\r\n    [";
constexpr std::string_view kItemLine = "\r\n      ";
// Below this size the full scan costs little.
constexpr qsizetype kQuickFrom = 64 * 1024;

std::string_view viewOf(const QByteArray &bytes) { return {bytes.constData(), std::size_t(bytes.size())}; }

// The first item of the row whose '[' is at open, when it is a plain item alone on its line
// (a string, a number, true, false or null), as scan lists it.
std::optional<Item> firstItem(std::string_view b, std::size_t open)
{
    const std::size_t at = open + 1 + kItemLine.size();
    if (at >= b.size() || b.substr(open + 1, kItemLine.size()) != kItemLine)
        return std::nullopt;
    Item it;
    std::size_t end = at;
    if (b[at] == '"') {
        for (end = at + 1; end < b.size() && b[end] != '"'; ++end) {
            if (static_cast<unsigned char>(b[end]) < 0x20)
                return std::nullopt;
            if (b[end] == '\\')
                ++end;
        }
        if (end >= b.size())
            return std::nullopt;
        ++end;
        it.kind = Kind::String;
    } else {
        while (end < b.size() && b[end] != ',' && b[end] != '\r')
            ++end;
        const std::string_view word = b.substr(at, end - at);
        if (word == "true") {
            it.kind = Kind::True;
        } else if (word == "false") {
            it.kind = Kind::False;
        } else if (word == "null") {
            it.kind = Kind::Null;
        } else {
            double v = 0;
            const auto r = std::from_chars(word.data(), word.data() + word.size(), v);
            if (word.empty() || (word[0] != '-' && (word[0] < '0' || word[0] > '9')) || r.ec != std::errc()
                || r.ptr != word.data() + word.size())
                return std::nullopt;
            it.kind = Kind::Number;
        }
    }
    // The item ends its line: another item follows, or the row closes.
    if (end >= b.size() || (b[end] != ',' && b[end] != '\r'))
        return std::nullopt;
    it.span = {std::uint32_t(at), std::uint32_t(end)};
    return it;
}

// Where the line that closes a row begins ("\r\n    ]"), looking from inside the row: every line
// before it must lie deeper than the rows (another row opening there, or a line at a level above,
// means the file is not what it seems). npos when there is none.
std::size_t rowClose(std::string_view b, std::size_t from)
{
    const char *const base = b.data();
    const char *const end = base + b.size();
    for (const char *p = base + from; p < end;) {
        const auto *nl = static_cast<const char *>(std::memchr(p, '\n', std::size_t(end - p)));
        if (!nl)
            return std::string_view::npos;
        if (nl == base || nl[-1] != '\r' || end - nl < 6)
            return std::string_view::npos;
        if (nl[1] == ' ' && nl[2] == ' ' && nl[3] == ' ' && nl[4] == ' ') {
            if (nl[5] == ' ') {
                p = nl + 6;   // an item's line, or deeper
                continue;
            }
            if (nl[5] == ']')
                return std::size_t(nl - 1 - base);
        }
        return std::string_view::npos;
    }
    return std::string_view::npos;
}

std::optional<JsonLayout::Layout> quickScan(const QByteArray &bytes)
{
    const std::string_view b = viewOf(bytes);
    if (bytes.size() < kQuickFrom || bytes.size() >= qsizetype(std::numeric_limits<std::uint32_t>::max()))
        return std::nullopt;
    const std::size_t data = b.find(kDataOpen);
    if (data == std::string_view::npos)
        return std::nullopt;
    struct Found
    {
        JsonLayout::Span span;
        Item first;
    };
    std::vector<Found> rows;
    rows.reserve(std::size_t(bytes.size() / 256));
    for (std::size_t open = data + kDataOpen.size() - 1;;) {
        const std::optional<Item> first = firstItem(b, open);
        if (!first)
            return std::nullopt;
        const std::size_t close = rowClose(b, first->span.end);
        if (close == std::string_view::npos)
            return std::nullopt;
        const std::size_t end = close + kRowClose.size();
        rows.push_back({{std::uint32_t(open), std::uint32_t(end)}, *first});
        if (b.substr(end, kRowNext.size()) != kRowNext)
            break;
        open = end + kRowNext.size() - 1;
    }
    if (rows.size() < 3)
        return std::nullopt;
    // The document without the rows between the first and the last must be exactly what a write
    // of it gives, with these two rows where they were found.
    const std::uint32_t cut = rows.front().span.end;
    const std::uint32_t resume = rows.back().span.begin - std::uint32_t(kRowNext.size() - 1);
    const std::uint32_t dropped = resume - cut;
    QByteArray outer;
    outer.reserve(bytes.size() - qsizetype(dropped));
    outer.append(bytes.constData(), cut);
    outer.append(bytes.constData() + resume, bytes.size() - resume);
    std::optional<JsonLayout::Layout> ends = scan(outer, true);
    if (!ends || ends->chosen < 0 || ends->elements.size() != 2)
        return std::nullopt;
    const JsonLayout::Member &dataMember = ends->members[std::size_t(ends->chosen)];
    // A span of the shorter text in the file: what begins at the cut lay after the rows left out,
    // what ends there before them.
    const auto at = [&](JsonLayout::Span s) {
        return JsonLayout::Span{s.begin < cut ? s.begin : s.begin + dropped, s.end <= cut ? s.end : s.end + dropped};
    };
    const auto sameSpan = [&](JsonLayout::Span s, JsonLayout::Span f) {
        return at(s).begin == f.begin && at(s).end == f.end;
    };
    const auto same = [&](const JsonLayout::Element &e, const Found &f) {
        return e.value.kind == Kind::Array && e.itemCount == 1 && sameSpan(e.value.span, f.span)
               && ends->items[e.firstItem].kind == f.first.kind && sameSpan(ends->items[e.firstItem].span, f.first.span);
    };
    if (dataMember.value.span.begin != data + kDataOpen.find('[')
        || !same(ends->elements[0], rows.front()) || !same(ends->elements[1], rows.back()))
        return std::nullopt;

    JsonLayout::Layout out;
    out.chosen = ends->chosen;
    out.members = std::move(ends->members);
    for (JsonLayout::Member &m : out.members) {
        m.key = at(m.key);
        m.value.span = at(m.value.span);
    }
    out.elements.reserve(rows.size());
    out.items.reserve(rows.size());
    for (const Found &f : rows) {
        JsonLayout::Element e;
        e.value = {f.span, Kind::Array};
        e.firstItem = std::uint32_t(out.items.size());
        e.itemCount = 1;
        out.elements.push_back(e);
        out.items.push_back(f.first);
    }
    return out;
}

// Files from this size on are read from their ends.
constexpr qint64 kEndsFrom = 256 * 1024;
constexpr qint64 kEndsChunk = 64 * 1024;
constexpr std::string_view kDataLast = "\r\n    ]\r\n  ]\r\n}";

bool readAt(int fd, qint64 offset, qint64 length, QByteArray *out)
{
    out->resize(length);
    qint64 done = 0;
    while (done < length) {
        const ssize_t n = ::pread(fd, out->data() + done, std::size_t(length - done), offset + done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

} // namespace

std::optional<Ends> readEnds(const QString &path, double notBefore)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;
    const int fd = f.handle();
    const std::optional<FileStamp> stamp = stampOf(fd);
    if (!stamp || stamp->size < kEndsFrom || stamp->size >= qint64(std::numeric_limits<std::uint32_t>::max()) / 2)
        return std::nullopt;
    const qint64 size = stamp->size;
    // The head, up to the end of the first row (more rows follow it).
    QByteArray head;
    if (!readAt(fd, 0, std::min(size, kEndsChunk), &head))
        return std::nullopt;
    const std::string_view h = viewOf(head);
    const std::size_t data = h.find(kDataOpen);
    if (data == std::string_view::npos)
        return std::nullopt;
    const std::size_t firstOpen = data + kDataOpen.size() - 1;
    const std::optional<Item> first = firstItem(h, firstOpen);
    const std::size_t firstClose = first ? rowClose(h, first->span.end) : std::string_view::npos;
    if (firstClose == std::string_view::npos)
        return std::nullopt;
    const auto cut = std::uint32_t(firstClose + kRowClose.size());
    if (h.substr(cut, kRowNext.size()) != kRowNext)
        return std::nullopt;
    head.truncate(cut);

    // The tail, from the first row older than notBefore: "Data" closes the document.
    for (qint64 length = kEndsChunk;; length *= 4) {
        const qint64 from = size - length;
        if (from <= qint64(cut) + kEndsChunk)
            return std::nullopt;   // most of the file: read it whole
        QByteArray tail;
        if (!readAt(fd, from, length, &tail))
            return std::nullopt;
        const std::string_view t = viewOf(tail);
        if (t.size() < kDataLast.size() || t.substr(t.size() - kDataLast.size()) != kDataLast)
            return std::nullopt;
        const std::size_t next = t.find(kRowNext);
        if (next == std::string_view::npos)
            continue;
        const std::optional<Item> oldest = firstItem(t, next + kRowNext.size() - 1);
        if (!oldest)
            return std::nullopt;
        if (!(date(tail, *oldest) < notBefore))
            continue;   // not far enough back yet
        Ends e;
        e.cut = cut;
        e.dropped = std::uint32_t(from + qint64(next)) - cut;
        e.bytes = head;
        e.bytes.append(t.data() + next, qsizetype(t.size() - next));
        std::optional<JsonLayout::Layout> layout = scan(e.bytes, true);
        if (!layout || layout->chosen != int(layout->members.size()) - 1 || layout->elements.size() < 2
            || layout->members.back().value.span.begin != data + kDataOpen.find('[')
            || layout->elements.front().value.span.end != cut)
            return std::nullopt;
        // Only what follows the rows left out is for the append to see.
        layout->elements.erase(layout->elements.begin());
        e.layout = std::move(*layout);
        // The file read is the file that is there.
        if (stampOf(fd) != stamp)
            return std::nullopt;
        e.stamp = *stamp;
        return e;
    }
}

std::optional<JsonLayout::Layout> scanForAppend(const QByteArray &bytes)
{
    if (std::optional<JsonLayout::Layout> quick = quickScan(bytes))
        return quick;
    return scan(bytes, true);
}

} // namespace History::Layout
