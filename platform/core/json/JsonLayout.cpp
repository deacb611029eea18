/*
 * Checks in one forward pass that a JSON text has the exact form JsonFile writes, noting byte
 * spans instead of building values. scanCanonical runs a Scanner, whose document, object, array
 * and value methods call each other down the nesting and share one cursor. The first byte that
 * differs from the written form fails the whole scan, and no partial layout is returned. The
 * helpers at the end read keys, strings and numbers out of recorded spans; they rely on spans from
 * a successful scan of the same bytes.
 */
#include "platform/core/json/JsonLayout.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace JsonLayout {

namespace {

// JsonFile's writer: two spaces a level, CRLF line ends, ": " after keys.
constexpr int kIndent = 2;
// Deeper documents are left to the general reader (it has its own bound).
constexpr int kMaxLevel = 64;

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;   // upper-case hex is not what the writer makes
}

// Reads up to four bytes without knowing where the text ends, so the caller makes sure they are
// there. *out is set only on success: 00e9 gives 0x00E9.
bool hex4(const char *p, unsigned *out)
{
    unsigned v = 0;
    for (int i = 0; i < 4; ++i) {
        const int h = hexValue(p[i]);
        if (h < 0)
            return false;
        v = (v << 4) | unsigned(h);
    }
    *out = v;
    return true;
}

// Bytes a string holds as they are: printable ASCII but the quote and the backslash.
struct PlainBytes
{
    bool plain[256] = {};
    constexpr PlainBytes()
    {
        for (int c = 0x20; c < 0x7F; ++c)
            plain[c] = c != '"' && c != '\\';
    }
};
constexpr PlainBytes kPlain;

// The string, number, array and object methods start with m_p on the first byte of their value and
// leave it just past the last one. After a false result m_p can be anywhere, so the caller must
// give up rather than try another reading.
class Scanner
{
public:
    Scanner(const QByteArray &bytes, std::string_view arrayKey, std::uint32_t maxItems, Layout &layout)
        : m_base(bytes.constData()), m_p(m_base), m_end(m_base + bytes.size()), m_key(arrayKey), m_maxItems(maxItems),
          m_out(layout)
    {}

    bool document()
    {
        // An array or a bare value at the top is refused, since a Layout describes the members of
        // an object.
        if (m_p == m_end || *m_p != '{')
            return false;
        Item top;
        if (!object(0, &top, true))
            return false;
        // Nothing may follow the closing brace, not even a line end.
        return m_p == m_end;
    }

private:
    // The offset fits 32 bits because scanCanonical refuses longer texts before it makes a
    // Scanner.
    std::uint32_t pos(const char *p) const { return std::uint32_t(p - m_base); }

    // CRLF and the indentation of a level.
    bool newLine(int level)
    {
        // At level 2 this is 6 bytes: CR, LF and four spaces. Testing the length first keeps the
        // reads below inside the text.
        const std::ptrdiff_t need = 2 + std::ptrdiff_t(level) * kIndent;
        if (m_end - m_p < need || m_p[0] != '\r' || m_p[1] != '\n')
            return false;
        for (std::ptrdiff_t i = 2; i < need; ++i)
            if (m_p[i] != ' ')
                return false;
        m_p += need;
        return true;
    }

    bool string()
    {
        if (m_p == m_end || *m_p != '"')
            return false;
        ++m_p;
        while (m_p < m_end) {
            while (m_p < m_end && kPlain.plain[static_cast<unsigned char>(*m_p)])
                ++m_p;
            if (m_p == m_end)
                return false;
            const auto c = static_cast<unsigned char>(*m_p);
            if (c == '"') {
                ++m_p;
                return true;
            }
            if (c < 0x20 || c >= 0x7F)
                return false;   // the writer escapes these
            if (c != '\\') {
                ++m_p;
                continue;
            }
            if (m_end - m_p < 2)
                return false;
            const char e = m_p[1];
            if (e == '"' || e == '\\' || e == 'b' || e == 'f' || e == 'n' || e == 'r' || e == 't') {
                m_p += 2;
                continue;
            }
            if (e != 'u' || m_end - m_p < 6)
                return false;   // "\/" and the like are read but never written
            unsigned v = 0;
            if (!hex4(m_p + 2, &v))
                return false;
            m_p += 6;
            if (v >= 0xD800 && v <= 0xDBFF) {
                unsigned low = 0;
                if (m_end - m_p < 6 || m_p[0] != '\\' || m_p[1] != 'u' || !hex4(m_p + 2, &low) || low < 0xDC00
                    || low > 0xDFFF)
                    return false;
                m_p += 6;
                continue;
            }
            if (v >= 0xDC00 && v <= 0xDFFF)
                return false;
            const bool shortForm = v == '\b' || v == '\f' || v == '\n' || v == '\r' || v == '\t';
            if ((v < 0x20 && !shortForm) || v >= 0x7F)
                continue;
            return false;   // a character the writer puts as it is or in its short form
        }
        return false;
    }

    bool number()
    {
        const char *start = m_p;
        if (m_p < m_end && *m_p == '-')
            ++m_p;
        if (m_p == m_end || *m_p < '0' || *m_p > '9')
            return false;
        // A leading zero stands alone. For 01 the cursor stops at the 1, where the caller finds
        // neither a comma nor a line end and fails.
        if (*m_p == '0')
            ++m_p;
        else
            while (m_p < m_end && *m_p >= '0' && *m_p <= '9')
                ++m_p;
        bool integer = true;
        if (m_p < m_end && *m_p == '.') {
            integer = false;
            ++m_p;
            const char *digits = m_p;
            while (m_p < m_end && *m_p >= '0' && *m_p <= '9')
                ++m_p;
            if (m_p == digits)
                return false;
        }
        if (m_p < m_end && (*m_p == 'e' || *m_p == 'E')) {
            integer = false;
            ++m_p;
            if (m_p < m_end && (*m_p == '+' || *m_p == '-'))
                ++m_p;
            const char *digits = m_p;
            while (m_p < m_end && *m_p >= '0' && *m_p <= '9')
                ++m_p;
            if (m_p == digits)
                return false;
        }
        const std::ptrdiff_t len = m_p - start;
        if (integer) {
            // Whole numbers are read as 64-bit integers and written back as they were, except
            // "-0" (read as 0) and numbers too long to be sure they fit.
            const std::ptrdiff_t digits = len - (*start == '-' ? 1 : 0);
            // Any 18-digit number fits a signed 64-bit integer, whose largest value has 19 digits.
            if (digits > 18 || (len == 2 && start[0] == '-' && start[1] == '0'))
                return false;
            return true;
        }
        // A number with a fraction or exponent passes if writing its value again gives the same
        // bytes: 1.5 and 2.0 do, but 1.50 (written 1.5) and 1e5 (written 1e+05) do not.
        double v = 0;
        const auto r = std::from_chars(start, m_p, v);
        if (r.ec != std::errc() || r.ptr != m_p || !std::isfinite(v))
            return false;
        char buf[64];
        // The two bytes held back leave room for the ".0" added below, as to_chars writes 2.0 as a
        // bare 2.
        const auto w = std::to_chars(buf, buf + sizeof buf - 2, v);
        char *e = w.ptr;
        if (std::memchr(buf, '.', std::size_t(e - buf)) == nullptr && std::memchr(buf, 'e', std::size_t(e - buf)) == nullptr) {
            *e++ = '.';
            *e++ = '0';
        }
        return e - buf == len && std::memcmp(buf, start, std::size_t(len)) == 0;
    }

    bool literal(const char *word, std::size_t n)
    {
        if (std::size_t(m_end - m_p) < n || std::memcmp(m_p, word, n) != 0)
            return false;
        m_p += n;
        return true;
    }

    // One value at the given level; records its kind and span.
    bool value(int level, Item *item, int role)
    {
        if (m_p == m_end)
            return false;
        const char *start = m_p;
        bool ok = false;
        switch (*m_p) {
        case '"': item->kind = Kind::String; ok = string(); break;
        case '{': item->kind = Kind::Object; ok = object(level, item, false); break;
        case '[': item->kind = Kind::Array; ok = array(level, role); break;
        case 't': item->kind = Kind::True; ok = literal("true", 4); break;
        case 'f': item->kind = Kind::False; ok = literal("false", 5); break;
        case 'n': item->kind = Kind::Null; ok = literal("null", 4); break;
        // Any other first byte lands here, and number() refuses it unless it is a minus or a
        // digit.
        default: item->kind = Kind::Number; ok = number(); break;
        }
        item->span = {pos(start), pos(m_p)};
        return ok;
    }

    // Tells array() what to record: nothing for Plain, its elements for ChosenArray, its items for
    // ChosenElement. The role reaches array() only, so an element that is an object gets its span
    // and kind but no items.
    enum Role { Plain, ChosenArray, ChosenElement };

    bool array(int level, int role)
    {
        // Bounds the recursion through value(), so deep nesting cannot use up the stack.
        if (level > kMaxLevel)
            return false;
        ++m_p;   // '['
        // An empty array is written as [] with nothing between, so it is finished before the loop
        // asks for a line end.
        if (m_p < m_end && *m_p == ']') {
            ++m_p;
            return true;
        }
        // A missing comma ends the loop, and the closing bracket is checked after it. A trailing
        // comma fails, because newLine(level + 1) wants more indentation than the line of the
        // bracket has.
        for (bool first = true;; first = false) {
            if (!first) {
                if (m_p == m_end || *m_p != ',')
                    break;
                ++m_p;
            }
            if (!newLine(level + 1))
                return false;
            if (role == ChosenArray) {
                Element e;
                // Items of all elements share one vector. With a limit of 4, rows of 3 and 5 items
                // get firstItem 0 and 3 and itemCount 3 and 4.
                e.firstItem = std::uint32_t(m_out.items.size());
                m_elementFirst = e.firstItem;
                if (!value(level + 1, &e.value, ChosenElement))
                    return false;
                if (e.value.kind == Kind::Array)
                    e.itemCount = std::uint32_t(m_out.items.size()) - e.firstItem;
                m_out.elements.push_back(e);
            } else if (role == ChosenElement && std::uint32_t(m_out.items.size()) - m_elementFirst < m_maxItems) {
                // Items of an element of the chosen array: listed, but not their own items.
                const std::size_t slot = m_out.items.size();
                // The place is taken before the value is scanned and filled by index afterwards.
                // Nested values are scanned as Plain and add no items, so the order stays that of
                // the file.
                m_out.items.emplace_back();
                Item it;
                if (!value(level + 1, &it, Plain))
                    return false;
                m_out.items[slot] = it;
            } else {
                // Not recorded, but still scanned: the whole text must have the written form,
                // including items past the limit.
                Item it;
                if (!value(level + 1, &it, Plain))
                    return false;
            }
        }
        if (!newLine(level) || m_p == m_end || *m_p != ']')
            return false;
        ++m_p;
        return true;
    }

    bool object(int level, Item *, bool top)
    {
        if (level > kMaxLevel)
            return false;
        ++m_p;   // '{'
        if (m_p < m_end && *m_p == '}') {
            ++m_p;
            return true;
        }
        // Belongs to this one object, so the same key may appear again in another object.
        std::vector<Span> keys;
        for (bool first = true;; first = false) {
            if (!first) {
                if (m_p == m_end || *m_p != ',')
                    break;
                ++m_p;
            }
            if (!newLine(level + 1))
                return false;
            const char *k = m_p;
            if (!string())
                return false;
            const Span key{pos(k), pos(m_p)};
            // A key given twice is read as one: the file is not what a write of it gives.
            for (const Span &other : keys)
                if (other.size() == key.size() && std::memcmp(m_base + other.begin, k, key.size()) == 0)
                    return false;
            keys.push_back(key);
            if (m_end - m_p < 2 || m_p[0] != ':' || m_p[1] != ' ')
                return false;
            m_p += 2;
            // The 2 stands for the quotes around the key in the file. The comparison is with the
            // key as written, so an arrayKey needing escapes would not match.
            const bool chosen = top && m_out.chosen < 0 && key.size() == m_key.size() + 2
                                && std::memcmp(k + 1, m_key.data(), m_key.size()) == 0;
            Member m;
            m.key = key;
            // The role is given only when the value opens with a bracket; otherwise elements stays
            // empty and chosen stays -1.
            if (!value(level + 1, &m.value, chosen && m_p < m_end && *m_p == '[' ? ChosenArray : Plain))
                return false;
            if (top) {
                if (chosen && m.value.kind == Kind::Array)
                    m_out.chosen = int(m_out.members.size());
                m_out.members.push_back(m);
            }
        }
        if (!newLine(level) || m_p == m_end || *m_p != '}')
            return false;
        ++m_p;
        return true;
    }

    const char *m_base;
    const char *m_p;
    const char *m_end;
    std::string_view m_key;
    std::uint32_t m_maxItems;
    // Where the current element's items begin in Layout::items. Set by the ChosenArray loop and
    // read by the ChosenElement loop to apply m_maxItems.
    std::uint32_t m_elementFirst = 0;
    Layout &m_out;
};

} // namespace

std::optional<Layout> scanCanonical(const QByteArray &bytes, std::string_view arrayKey, std::uint32_t maxItems)
{
    // Spans hold 32-bit offsets, so a longer text goes to the general reader.
    if (bytes.size() >= qsizetype(std::numeric_limits<std::uint32_t>::max()))
        return std::nullopt;
    Layout layout;
    // Rows of a history take some 16 bytes an item: enough room from the start.
    layout.elements.reserve(std::size_t(bytes.size() / 256));
    // The second bound keeps a small maxItems from reserving room for items that will not be
    // listed. These are estimates; the vectors still grow when needed.
    layout.items.reserve(std::min<std::size_t>(std::size_t(bytes.size() / 16), layout.elements.capacity() * maxItems));
    Scanner s(bytes, arrayKey, maxItems, layout);
    if (!s.document())
        return std::nullopt;
    return layout;
}

// Needs the span of a scanned string: both quotes present and every escape complete, as nothing is
// checked again here.
QString decodeString(const QByteArray &bytes, Span span)
{
    const char *p = bytes.constData() + span.begin + 1;
    const char *end = bytes.constData() + span.end - 1;
    if (std::memchr(p, '\\', std::size_t(end - p)) == nullptr)
        return QString::fromLatin1(p, end - p);
    QString out;
    // Enough for the result, since an escape takes more bytes than the characters it gives.
    out.reserve(end - p);
    while (p < end) {
        if (*p != '\\') {
            out += QLatin1Char(*p++);
            continue;
        }
        const char e = p[1];
        p += 2;
        switch (e) {
        case 'b': out += u'\b'; break;
        case 'f': out += u'\f'; break;
        case 'n': out += u'\n'; break;
        case 'r': out += u'\r'; break;
        case 't': out += u'\t'; break;
        case 'u': {
            unsigned v = 0;
            hex4(p, &v);
            p += 4;
            out += QChar(char16_t(v));   // a surrogate pair arrives as its two halves
            break;
        }
        default: out += QLatin1Char(e); break;   // '"' and '\\'
        }
    }
    return out;
}

bool keyIs(const QByteArray &bytes, Span key, std::string_view name)
{
    // The name comes without quotes: a three-letter key has a span of 5 bytes.
    return key.size() == name.size() + 2 && std::memcmp(bytes.constData() + key.begin + 1, name.data(), name.size()) == 0;
}

double numberValue(const QByteArray &bytes, Span span)
{
    // from_chars ignores the locale, so the decimal point is always a dot. Integers beyond 2^53
    // may be rounded in the double.
    double v = 0;
    std::from_chars(bytes.constData() + span.begin, bytes.constData() + span.end, v);
    return v;
}

bool isIntegerText(const QByteArray &bytes, Span span)
{
    // -12 gives true; 12.0 and 1e+20 give false although their values are whole.
    for (std::uint32_t i = span.begin; i < span.end; ++i) {
        const char c = bytes.at(i);
        if (c == '.' || c == 'e' || c == 'E')
            return false;
    }
    return true;
}

} // namespace JsonLayout
