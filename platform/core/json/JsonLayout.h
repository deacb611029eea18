#pragma once
// The layout of a JSON file exactly as JsonFile writes it.
//
// A history of years holds tens of thousands of rows. Parsing it whole into a document and
// writing every row again for each new reading costs far more than the disk does. When the
// file's bytes are exactly what JsonFile::dump gives for their own content (every file we
// wrote, untouched), the scan below says where each top-level value lies, and where the
// elements of one chosen top-level array and their items lie, without building a document.
// Text spliced in at those places (made by JsonFile::dumpAt at the right level) gives the
// very bytes a whole-document write would give. Any other file (edited by hand, written by
// another program, damaged) is not "canonical" and goes through the general reader.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace JsonLayout {

struct Span
{
    std::uint32_t begin = 0;   // first byte
    std::uint32_t end = 0;     // one past the last byte
    std::uint32_t size() const { return end - begin; }
};

enum class Kind : std::uint8_t { String, Number, True, False, Null, Array, Object };

struct Item
{
    Span span;
    Kind kind = Kind::Null;
};

struct Member
{
    Span key;       // with its quotes
    Item value;
};

// One element of the chosen array; when it is an array, its items are
// items[firstItem, firstItem + itemCount) of Layout::items.
struct Element
{
    Item value;
    std::uint32_t firstItem = 0;
    std::uint32_t itemCount = 0;
};

struct Layout
{
    std::vector<Member> members;     // the top-level object's members, in file order
    int chosen = -1;                 // index in members of the chosen array, -1 when absent or not an array
    std::vector<Element> elements;   // the chosen array's elements
    std::vector<Item> items;         // the items of those elements that are arrays
};

// The layout when bytes are exactly JsonFile::dump of the object they hold; nullopt for any
// other text. arrayKey names the top-level member whose array elements are listed, with at
// most maxItems items of each (itemCount counts only those).
std::optional<Layout> scanCanonical(const QByteArray &bytes, std::string_view arrayKey,
                                    std::uint32_t maxItems = UINT32_MAX);

// The text of a canonical string item (quotes included in span), decoded.
QString decodeString(const QByteArray &bytes, Span span);
// Whether a canonical key span equals the given plain-ASCII key.
bool keyIs(const QByteArray &bytes, Span key, std::string_view name);
// The value of a canonical number item.
double numberValue(const QByteArray &bytes, Span span);
// Whether a canonical number item is written as an integer (no fraction, no exponent).
bool isIntegerText(const QByteArray &bytes, Span span);

} // namespace JsonLayout
