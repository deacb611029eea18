/*
 * Adds a worksheet as the first tab of an existing .xlsx package by editing the XML parts that
 * have to know about it. Extender finds the workbook part, reads its relationships and the content
 * types, edits the workbook and the styles, and rebuilds the zip. Each XmlPart queues its edits at
 * positions found while parsing and applies them in result(), so the text around them stays as it
 * was. StylesEditor supplies the format indices and editWorkbook() the date system, so both come
 * before worksheetXml(). A failure while extending gives Refused, a reason and no output.
 */
#include "platform/core/grid/XlsxExtend.h"

#include "platform/core/grid/OoxmlPaths.h"

#include "platform/core/grid/XlsxRead.h"
#include "platform/core/grid/ZipPackage.h"
#include "platform/core/io/AtomicWrite.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>

namespace grid {

namespace {

using ooxml::folderOf;
using ooxml::relsOf;
using ooxml::resolveTarget;

const QString kMainNs = QStringLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main");
// Known here so that a strict workbook is refused with a reason of its own; the elements this code
// writes belong to kMainNs.
const QString kStrictNs = QStringLiteral("http://purl.oclc.org/ooxml/spreadsheetml/main");
const QString kRelNs = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
const QString kPackageRelNs = QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");
const QString kTypesNs = QStringLiteral("http://schemas.openxmlformats.org/package/2006/content-types");
const QString kWorksheetType = QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml");
const QString kStylesType = QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml");
// The largest part the extension unpacks and edits (the workbook part, its relationships, the
// content types, the styles). Far above what a workbook with thousands of sheets, names and cell
// formats holds; a larger one (a few KB packed can unpack to tens of MB) is refused before it is
// unpacked, so the time and memory an export takes stay bounded. Other parts are copied packed.
constexpr qint64 kMaxPartBytes = 16ll * 1024 * 1024;

// ---- Editing XML text in place -------------------------------------------------------------

QString escaped(const QString &text, bool attribute)
{
    // In an attribute, tabs and line breaks become character references, because an XML parser
    // turns literal ones into spaces. Control characters that XML 1.0 forbids are written in the
    // "_xHHHH_" form: U+0001 becomes "_x0001_".
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const char16_t u = c.unicode();
        if (u == '&')
            out += QLatin1String("&amp;");
        else if (u == '<')
            out += QLatin1String("&lt;");
        else if (u == '>')
            out += QLatin1String("&gt;");
        else if (attribute && u == '"')
            out += QLatin1String("&quot;");
        else if (attribute && (u == '\t' || u == '\n' || u == '\r'))
            out += QStringLiteral("&#%1;").arg(int(u));
        else if ((u < 0x20 && u != '\t' && u != '\n' && u != '\r') || u == 0xfffe || u == 0xffff)
            out += QStringLiteral("_x%1_").arg(QStringLiteral("%1").arg(int(u), 4, 16, QLatin1Char('0')).toUpper());
        else if (!attribute && u == '_' && i + 6 < text.size() && text.at(i + 1) == QLatin1Char('x')
                 && text.at(i + 6) == QLatin1Char('_')) {
            // "_xHHHH_" is how a cell says a control character: a literal one keeps its "_".
            bool hex = true;
            // Four hex digits between "_x" and "_" are needed for the text to be read as an
            // escape. The text "_x0041_" becomes "_x005F_x0041_", which reads back as typed;
            // "_xyzzy_" stays as it is.
            for (int k = 2; k < 6; ++k)
                hex = hex && QStringLiteral("0123456789abcdefABCDEF").contains(text.at(i + k));
            out += hex ? QStringLiteral("_x005F_") : QStringLiteral("_");
        } else
            out += c;
    }
    return out;
}

// Where a start tag lies in a part's text. The positions refer to the text as loaded, and queued
// edits do not move them.
struct Tag
{
    qsizetype begin = -1;   // at "<"
    qsizetype end = -1;     // after ">"
    bool selfClosing = false;
};

// A stretch of a part's text. An attribute with an empty value is found with length 0; one that is
// absent has begin -1.
struct Span
{
    qsizetype begin = -1;
    qsizetype length = 0;
    bool found() const { return begin >= 0; }
};

// The four characters XML counts as white space; QChar::isSpace() would also accept others, such
// as a no-break space.
bool isSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

// The value of an attribute of a start tag, by its qualified name.
Span attributeIn(const QString &text, const Tag &tag, QStringView name)
{
    // Passes over "<" and the element's name, up to the first space or the end of the tag.
    qsizetype i = tag.begin + 1;
    while (i < tag.end && !isSpace(text.at(i)) && text.at(i) != QLatin1Char('>') && text.at(i) != QLatin1Char('/'))
        ++i;
    // Takes one whole attribute per turn, with its quoted value, so a name that merely occurs
    // inside another attribute's value is not matched. A form the scan does not expect ends it as
    // not found.
    for (;;) {
        while (i < tag.end && isSpace(text.at(i)))
            ++i;
        if (i >= tag.end || text.at(i) == QLatin1Char('>') || text.at(i) == QLatin1Char('/'))
            return {};
        const qsizetype nameBegin = i;
        while (i < tag.end && text.at(i) != QLatin1Char('=') && !isSpace(text.at(i)))
            ++i;
        const QStringView found = QStringView(text).mid(nameBegin, i - nameBegin);
        while (i < tag.end && isSpace(text.at(i)))
            ++i;
        if (i >= tag.end || text.at(i) != QLatin1Char('='))
            return {};
        ++i;
        while (i < tag.end && isSpace(text.at(i)))
            ++i;
        if (i >= tag.end || (text.at(i) != QLatin1Char('"') && text.at(i) != QLatin1Char('\'')))
            return {};
        // The value ends at the same kind of quote that opened it, so an apostrophe inside double
        // quotes belongs to the value.
        const QChar quote = text.at(i);
        const qsizetype valueBegin = ++i;
        while (i < tag.end && text.at(i) != quote)
            ++i;
        if (i >= tag.end)
            return {};
        // The span leaves the quotes out and covers the raw text, in which entities are still
        // escaped.
        if (found == name)
            return {valueBegin, i - valueBegin};
        ++i;
    }
}

// A part's text with the edits to make, applied at the end from the back so that every
// position stays the one the reader reported.
struct XmlPart
{
    QString name;
    QString text;
    // Position, then the length to drop and the text to put there; a length of 0 is an insertion.
    std::vector<std::pair<qsizetype, std::pair<qsizetype, QString>>> edits;

    // Only UTF-8 text is edited: anything else would come back different.
    bool load(const QString &partName, const QByteArray &bytes)
    {
        name = partName;
        text = QString::fromUtf8(bytes);
        // Decoding replaces invalid bytes, so encoding the text again and comparing it shows
        // whether anything was lost.
        return text.toUtf8() == bytes;
    }
    void insert(qsizetype at, const QString &s) { edits.push_back({at, {0, s}}); }
    void replace(Span span, const QString &s) { edits.push_back({span.begin, {span.length, s}}); }
    bool changed() const { return !edits.empty(); }
    // One pass from the front: a part with many edits (a defined name per sheet) costs its
    // length once, not once per edit. Edits at one place come in the order they were made.
    QByteArray result() const
    {
        auto sorted = edits;
        std::stable_sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        QString out;
        qsizetype extra = 0;
        for (const auto &e : sorted)
            extra += e.second.second.size();
        out.reserve(text.size() + extra);
        qsizetype at = 0;
        // Copies the text between the edits and puts each new text in its place. For "abcdef",
        // replacing 2 characters at 1 by "X" and inserting "Y" at 4 gives "a", "X", "d", "Y" and
        // "ef".
        for (const auto &[begin, edit] : sorted) {
            if (begin > at)
                out += QStringView(text).mid(at, begin - at);
            out += edit.second;
            // The maximum keeps the position from moving back when an edit begins inside a stretch
            // already replaced.
            at = std::max(at, begin + edit.first);
        }
        out += QStringView(text).mid(at);
        return out.toUtf8();
    }

    // The start tag the reader has just passed (x stands on a StartElement).
    bool startTag(const QXmlStreamReader &x, Tag &tag) const
    {
        // The reader's offset lies just after the tag's ">". A literal "<" cannot stand in an
        // attribute value, so the nearest one before it opens this tag. The checks on the name and
        // the ">" make a mismatch between offset and text fail here, before an edit lands in the
        // wrong place.
        const qsizetype end = qsizetype(x.characterOffset());
        const qsizetype lt = end > 0 ? text.lastIndexOf(QLatin1Char('<'), end - 1) : -1;
        if (lt < 0 || !QStringView(text).mid(lt + 1).startsWith(x.qualifiedName()) || end > text.size()
            || text.at(end - 1) != QLatin1Char('>'))
            return false;
        tag = {lt, end, text.at(end - 2) == QLatin1Char('/')};
        return true;
    }
    // Where the end tag the reader has just passed begins (x stands on an EndElement that
    // closes an element written with a separate end tag).
    qsizetype endTagBegin(const QXmlStreamReader &x) const
    {
        // Searches back from just after the end tag to its "</". A self-closing element has no
        // such tag, so callers look at selfClosing first.
        const qsizetype end = qsizetype(x.characterOffset());
        const qsizetype lt = end > 1 ? text.lastIndexOf(QLatin1String("</"), end - 1) : -1;
        if (lt < 0 || !QStringView(text).mid(lt + 2).startsWith(x.qualifiedName()))
            return -1;
        return lt;
    }
    Span attribute(const Tag &tag, QStringView attributeName) const { return attributeIn(text, tag, attributeName); }
    // Sets a count attribute that is there; a missing one stays missing.
    void setCount(const Tag &tag, qsizetype count)
    {
        const Span s = attribute(tag, u"count");
        if (s.found())
            replace(s, QString::number(count));
    }
};

// New elements need the prefix their part uses for its namespace: with prefix "x", font becomes
// "x:font"; without one it stays "font".
QString qualified(const QString &prefix, const char *localName)
{
    return prefix.isEmpty() ? QString::fromLatin1(localName) : prefix + QLatin1Char(':') + QLatin1String(localName);
}

// ---- The new worksheet ---------------------------------------------------------------------

QString columnName(int col)
{
    // Letters count from 1 with no zero, hence the minus 1 at each step. Column 0 is A and 25 is
    // Z; column 26 starts with c = 27, which gives A, then c = 1, which gives A again: AA.
    QString out;
    for (int c = col + 1; c > 0; c = (c - 1) / 26)
        out.prepend(QChar(u'A' + (c - 1) % 26));
    return out;
}

// A date as the serial number a cell holds; nullopt when the date system cannot show it.
std::optional<double> serial(const QDateTime &value, bool date1904)
{
    const QDate d = value.date();
    double days = 0;
    if (date1904) {
        // In this date system 1 January 1904 is day 0.
        days = double(QDate(1904, 1, 1).daysTo(d));
    } else {
        // 1 January 1900 is day 1 and 28 February is day 59. 1 March comes out as 60 and is moved
        // to 61.
        days = double(QDate(1899, 12, 31).daysTo(d));
        if (days > 59)
            ++days;   // the serials count a 29 February 1900 that never was
    }
    // Earlier dates and years past 9999 have no serial number; worksheetXml() writes them as text.
    if (days < 0 || d.year() > 9999)
        return std::nullopt;
    // The time is the fraction of a day: 18:00 is 64800000 / 86400000 = 0.75.
    return days + value.time().msecsSinceStartOfDay() / 86400000.0;
}

// A column width in characters as the file stores it (digits of 7 pixels, 5 pixels padding).
double storedWidth(double width)
{
    constexpr double digit = 7, padding = 5;
    if (width <= 0)
        return 0;
    // A width of 10 gives 70 + 5 = 75 pixels; 75 / 7 cut down to 1/256 steps is 10.7109375. Below
    // one character the padding shrinks with the width, so 0.5 gives 6 pixels.
    const double pixels = width < 1 ? std::floor(width * (digit + padding) + 0.5) : std::floor(width * digit + 0.5) + padding;
    return std::floor(pixels / digit * 256.0) / 256.0;
}

// Writes the whole part for the new sheet. Texts are put into the cells themselves, so the
// package's shared strings need no edit. styleOf translates the sheet's own format numbers into
// those of the package and needs an entry for each format a cell uses.
QByteArray worksheetXml(const XlsxSheet &sheet, const std::vector<int> &styleOf, bool date1904)
{
    QString x = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                               "<worksheet xmlns=\"%1\" xmlns:r=\"%2\">")
                    .arg(kMainNs, kRelNs);
    auto widths = sheet.columnWidths();
    // The column entries have to stand in ascending order in the file, and an empty <cols> is not
    // valid, so it is left out when no width is set.
    std::sort(widths.begin(), widths.end());
    if (!widths.empty()) {
        x += QLatin1String("<cols>");
        for (const auto &[col, width] : widths)
            x += QStringLiteral("<col min=\"%1\" max=\"%1\" width=\"%2\" customWidth=\"1\"/>")
                     .arg(col + 1)
                     .arg(QString::number(storedWidth(width), 'g', QLocale::FloatingPointShortest));
        x += QLatin1String("</cols>");
    }
    x += QLatin1String("<sheetData>");
    for (int r = 0; r < sheet.rowCount(); ++r) {
        // The cells are collected first so that a row without any is not written. Every row and
        // cell carries its own reference, so gaps do no harm.
        QString cells;
        for (int c = 0; c < sheet.columnCount(r); ++c) {
            const XlsxSheet::Cell &cell = *sheet.cell(r, c);
            const QString style = cell.format >= 0 ? QStringLiteral(" s=\"%1\"").arg(styleOf[size_t(cell.format)]) : QString();
            const QString ref = columnName(c) + QString::number(r + 1);
            const auto text = [&](const QString &t) {
                // Without xml:space="preserve" a reader may drop the spaces at the ends of a text.
                const bool keepSpaces = !t.isEmpty() && (t.front().isSpace() || t.back().isSpace());
                cells += QStringLiteral("<c r=\"%1\"%2 t=\"inlineStr\"><is><t%3>%4</t></is></c>")
                             .arg(ref, style, keepSpaces ? QStringLiteral(" xml:space=\"preserve\"") : QString(), escaped(t, false));
            };
            const auto number = [&](double v) {
                // QString::number ignores the user's locale, so the decimal sign is a point, and
                // the shortest form still reads back as the same double.
                cells += QStringLiteral("<c r=\"%1\"%2><v>%3</v></c>").arg(ref, style, QString::number(v, 'g', QLocale::FloatingPointShortest));
            };
            switch (cell.kind) {
            case XlsxSheet::Kind::Empty:
                // An empty cell is worth writing just for its format, such as a fill colour.
                if (cell.format >= 0)
                    cells += QStringLiteral("<c r=\"%1\"%2/>").arg(ref, style);
                break;
            case XlsxSheet::Kind::Text:
                text(cell.text);
                break;
            case XlsxSheet::Kind::Number:
                number(cell.number);
                break;
            case XlsxSheet::Kind::DateTime:
                if (const auto v = serial(cell.dateTime, date1904))
                    number(*v);
                else
                    text(cell.dateTime.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
                break;
            }
        }
        if (!cells.isEmpty())
            x += QStringLiteral("<row r=\"%1\">").arg(r + 1) + cells + QLatin1String("</row>");
    }
    x += QLatin1String("</sheetData></worksheet>");
    return x.toUtf8();
}

// ---- Styles ----------------------------------------------------------------------------------

const char *kNewStyles =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
    "<fonts count=\"1\"><font><sz val=\"11\"/><name val=\"Calibri\"/><family val=\"2\"/></font></fonts>"
    "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill><fill><patternFill patternType=\"gray125\"/></fill></fills>"
    "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
    "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
    "<cellXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/></cellXfs>"
    "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
    "</styleSheet>";

// Number formats with a fixed id, which need no entry in the styles part. As 0 is a valid id
// (General), a code that is not listed gives -1.
int builtinFormatId(const QString &code)
{
    static const std::map<QString, int> ids{
        {QStringLiteral("General"), 0}, {QStringLiteral("0"), 1}, {QStringLiteral("0.00"), 2}, {QStringLiteral("#,##0"), 3},
        {QStringLiteral("#,##0.00"), 4}, {QStringLiteral("0%"), 9}, {QStringLiteral("0.00%"), 10},
        {QStringLiteral("0.00E+00"), 11}, {QStringLiteral("@"), 49}};
    const auto it = ids.find(code);
    return it == ids.end() ? -1 : it->second;
}

// One list of the styles part, such as its fonts. Other parts of the file refer to an entry by its
// position, so existing children keep their places and new ones go behind them.
struct Section
{
    Tag tag;
    bool present = false;
    qsizetype endTag = -1;
    std::vector<QString> children;   // raw text of each child element
    std::vector<QString> added;

    // The index of an element with this text, appended when there is none.
    int indexOf(const QString &raw)
    {
        // Entries are compared as raw text, so an equal format written in another way is appended
        // again, which costs an entry but does no harm. With 5 children, the second added entry
        // has index 6.
        for (size_t i = 0; i < children.size(); ++i)
            if (children[i] == raw)
                return int(i);
        for (size_t i = 0; i < added.size(); ++i)
            if (added[i] == raw)
                return int(children.size() + i);
        added.push_back(raw);
        return int(children.size() + added.size() - 1);
    }
};

// Finds or adds the fonts, fills and number formats the new sheet needs. The part has to be loaded
// first, then read() and resolve() are called once each, and part.result() gives the new text.
// After a failure, why holds the reason.
class StylesEditor
{
public:
    XmlPart part;
    QString why;

    bool read()
    {
        QXmlStreamReader x(part.text);
        // Depth 1 is the root, 2 a list such as fonts, 3 an entry of that list, and 4 a property
        // of an entry.
        int depth = 0;
        Section *section = nullptr;
        qsizetype childBegin = -1;
        bool inFirstFont = false;
        while (!x.atEnd()) {
            const auto token = x.readNext();
            if (token == QXmlStreamReader::StartElement) {
                ++depth;
                Tag tag;
                if (!part.startTag(x, tag))
                    return fail();
                if (depth == 1) {
                    if (x.namespaceUri() != kMainNs)
                        return fail();
                    m_prefix = x.prefix().toString();
                    // If the part has no numFmts, the new one goes right here, because the format
                    // wants it before the other lists.
                    m_rootEnd = tag.end;
                } else if (depth == 2) {
                    section = sectionNamed(x.name());
                    if (section) {
                        section->present = true;
                        section->tag = tag;
                    }
                } else if (depth == 3 && section) {
                    childBegin = tag.begin;
                    // Font 0 is the workbook's default font. Children are stored at their end tag,
                    // so the list is still empty while the first one is being read.
                    inFirstFont = section == &m_fonts && section->children.empty();
                    if (section == &m_numFmts) {
                        const int id = x.attributes().value(QLatin1String("numFmtId")).toInt();
                        m_maxNumFmt = std::max(m_maxNumFmt, id);
                        m_numFmtCodes.emplace_back(id, x.attributes().value(QLatin1String("formatCode")).toString());
                    }
                } else if (depth == 4 && inFirstFont) {
                    m_font0[x.name().toString()] = x.attributes().value(QLatin1String("val")).toString();
                }
            } else if (token == QXmlStreamReader::EndElement) {
                if (depth == 3 && section && childBegin >= 0) {
                    // The reader stands behind the entry's end, so this is its complete text,
                    // nested elements included, ready for the comparison in indexOf().
                    section->children.push_back(part.text.mid(childBegin, qsizetype(x.characterOffset()) - childBegin));
                    childBegin = -1;
                    inFirstFont = false;
                } else if (depth == 2 && section) {
                    if (!section->tag.selfClosing && (section->endTag = part.endTagBegin(x)) < 0)
                        return fail();
                    section = nullptr;
                }
                --depth;
            }
        }
        return !x.hasError() || fail();
    }

    // The cell format index of each of the sheet's formats, adding what is missing.
    bool resolve(const std::vector<CellFormat> &formats, std::vector<int> &styleOf)
    {
        for (const CellFormat &f : formats) {
            // A format that asks for neither bold nor colour uses entry 0 of the fonts and fills,
            // the workbook's defaults, and adds nothing to those lists.
            const int numFmt = numberFormatId(f.numberFormat);
            const int font = f.bold || f.font >= 0 ? m_fonts.indexOf(fontXml(f)) : 0;
            const int fill = f.fill >= 0 ? m_fills.indexOf(fillXml(f.fill)) : 0;
            // The xfId points into cellStyleXfs, so it is left out where that list does not exist.
            // A bold format without a number format gives numFmtId 0, the new fontId and
            // applyFont, with no applyNumberFormat.
            QString xf = QStringLiteral("<%1 numFmtId=\"%2\" fontId=\"%3\" fillId=\"%4\" borderId=\"0\"%5%6%7%8/>")
                             .arg(qualified(m_prefix, "xf"))
                             .arg(numFmt)
                             .arg(font)
                             .arg(fill)
                             .arg(m_cellStyleXfs.present ? QStringLiteral(" xfId=\"0\"") : QString(),
                                  numFmt ? QStringLiteral(" applyNumberFormat=\"1\"") : QString(),
                                  font ? QStringLiteral(" applyFont=\"1\"") : QString(),
                                  fill ? QStringLiteral(" applyFill=\"1\"") : QString());
            // Pushed in the order of formats, so styleOf[i] belongs to format i; equal formats
            // share one index.
            styleOf.push_back(m_cellXfs.indexOf(xf));
        }
        // Sections that must grow must be there to grow.
        for (const Section *s : {&m_fonts, &m_fills, &m_cellXfs})
            if (!s->added.empty() && (!s->present || s->tag.selfClosing))
                return fail();
        // Cell formats without a font of their own point to font 0, so the part needs at least one
        // font.
        if (!m_fonts.present || m_fonts.children.empty())
            return fail();
        appendTo(m_fonts);
        appendTo(m_fills);
        appendTo(m_cellXfs);
        // Unlike the other lists, this one may be missing, as many workbooks use built-in number
        // formats alone; it is then written whole.
        if (!m_numFmts.added.empty()) {
            const QString name = qualified(m_prefix, "numFmts");
            if (!m_numFmts.present) {
                part.insert(m_rootEnd, QStringLiteral("<%1 count=\"%2\">").arg(name).arg(m_numFmts.added.size())
                                           + join(m_numFmts.added) + QStringLiteral("</%1>").arg(name));
            } else {
                appendTo(m_numFmts);
            }
        }
        return true;
    }

private:
    bool fail()
    {
        why = QCoreApplication::translate("XlsxExtend", "a folha de estilos não pode ser ampliada");
        return false;
    }

    Section *sectionNamed(QStringView name)
    {
        if (name == QLatin1String("numFmts"))
            return &m_numFmts;
        if (name == QLatin1String("fonts"))
            return &m_fonts;
        if (name == QLatin1String("fills"))
            return &m_fills;
        if (name == QLatin1String("cellXfs"))
            return &m_cellXfs;
        if (name == QLatin1String("cellStyleXfs"))
            return &m_cellStyleXfs;
        return nullptr;
    }

    void appendTo(Section &s)
    {
        if (s.added.empty())
            return;
        if (s.tag.selfClosing) {
            // Only numFmts comes here empty: it is written out with its new content.
            const QString name = qualified(m_prefix, "numFmts");
            part.replace({s.tag.begin, s.tag.end - s.tag.begin},
                         QStringLiteral("<%1 count=\"%2\">").arg(name).arg(s.added.size()) + join(s.added) + QStringLiteral("</%1>").arg(name));
            return;
        }
        // New entries go just before the end tag, which matches the indices indexOf() gave out.
        // With 3 children and 2 added, the count becomes 5.
        part.insert(s.endTag, join(s.added));
        part.setCount(s.tag, qsizetype(s.children.size() + s.added.size()));
    }

    static QString join(const std::vector<QString> &list)
    {
        QString out;
        for (const QString &s : list)
            out += s;
        return out;
    }

    int numberFormatId(const QString &code)
    {
        if (code.isEmpty())
            return 0;
        if (const int id = builtinFormatId(code); id >= 0)
            return id;
        for (const auto &[id, existing] : m_numFmtCodes)
            if (existing == code)
                return id;
        // Ids up to 163 are reserved for built-in formats, so the first own one is 164. In a
        // workbook whose highest id is 170 it is 171.
        const int id = std::max(m_maxNumFmt, 163) + 1;
        m_maxNumFmt = id;
        // Remembered at once, so a later format with the same code gets this id and no second
        // entry.
        m_numFmtCodes.emplace_back(id, code);
        m_numFmts.added.push_back(QStringLiteral("<%1 numFmtId=\"%2\" formatCode=\"%3\"/>")
                                      .arg(qualified(m_prefix, "numFmt"))
                                      .arg(id)
                                      .arg(escaped(code, true)));
        return id;
    }

    // A font like the workbook's default one, bold and coloured as asked.
    QString fontXml(const CellFormat &f) const
    {
        // Copies one property of font 0. The parser has decoded the value, so it is escaped again;
        // a property font 0 does not have is left out.
        const auto val = [&](const char *name) {
            const auto it = m_font0.find(QString::fromLatin1(name));
            return it == m_font0.end() || it->second.isEmpty()
                       ? QString()
                       : QStringLiteral("<%1 val=\"%2\"/>").arg(qualified(m_prefix, name), escaped(it->second, true));
        };
        QString out = QStringLiteral("<%1>").arg(qualified(m_prefix, "font"));
        if (f.bold)
            out += QStringLiteral("<%1/>").arg(qualified(m_prefix, "b"));
        out += val("sz");
        if (f.font >= 0)
            out += QStringLiteral("<%1 rgb=\"FF%2\"/>").arg(qualified(m_prefix, "color"), QStringLiteral("%1").arg(f.font & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper());
        out += val("name") + val("family") + val("charset") + val("scheme");
        return out + QStringLiteral("</%1>").arg(qualified(m_prefix, "font"));
    }

    QString fillXml(int rgb) const
    {
        // A solid pattern is painted in its foreground colour, so the cell's colour goes into
        // fgColor. The colour is opaque: 0xFFCC00 becomes "FFFFCC00".
        return QStringLiteral("<%1><%2 patternType=\"solid\"><%3 rgb=\"FF%4\"/><%5 indexed=\"64\"/></%2></%1>")
            .arg(qualified(m_prefix, "fill"), qualified(m_prefix, "patternFill"), qualified(m_prefix, "fgColor"),
                 QStringLiteral("%1").arg(rgb & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper(), qualified(m_prefix, "bgColor"));
    }

    QString m_prefix;
    qsizetype m_rootEnd = -1;
    Section m_numFmts, m_fonts, m_fills, m_cellXfs, m_cellStyleXfs;
    std::vector<std::pair<int, QString>> m_numFmtCodes;
    int m_maxNumFmt = 0;
    std::map<QString, QString> m_font0;
};

// The package's parts as they are read and edited.
class Extender
{
public:
    explicit Extender(const QByteArray &package) : m_package(package) {}

    SheetAddition run(const XlsxSheet &sheet, QByteArray &out)
    {
        SheetAddition r;
        // On a refusal out is emptied, so no partial package reaches the caller. The sheet name
        // may already be set by then, which makes status the value to test.
        if (!extend(sheet, out, r.sheet)) {
            out.clear();
            r.status = SheetAddition::Status::Refused;
            r.reason = m_why;
            return r;
        }
        r.status = SheetAddition::Status::Added;
        return r;
    }

private:
    bool fail(const QString &why)
    {
        m_why = why;
        return false;
    }
    bool xmlFail(const XmlPart &part) { return fail(QCoreApplication::translate("XlsxExtend", "a parte %1 tem XML inválido").arg(part.name)); }

    bool loadPart(const QString &name, XmlPart &part)
    {
        const int i = m_zip.find(name);
        if (i < 0)
            return fail(QCoreApplication::translate("XlsxExtend", "falta a parte %1").arg(name));
        QByteArray bytes;
        QString why;
        // The size limit is given to the unpacking itself, so a part above it is turned down with
        // the reason from the zip reader.
        if (!m_zip.content(i, kMaxPartBytes, bytes, &why))
            return fail(QStringLiteral("%1: %2").arg(name, why));
        if (!part.load(name, bytes))
            return fail(QCoreApplication::translate("XlsxExtend", "a parte %1 não está em UTF-8").arg(name));
        return true;
    }

    // The workbook part named by the package's relationships.
    bool findWorkbook()
    {
        // The workbook part may have any name, so it is looked up through the package's own
        // relationships. Targets are resolved from the root: "/xl/workbook.xml" and
        // "xl/workbook.xml" both give "xl/workbook.xml".
        XmlPart rels;
        if (!loadPart(QStringLiteral("_rels/.rels"), rels))
            return false;
        QXmlStreamReader x(rels.text);
        while (!x.atEnd()) {
            if (x.readNext() != QXmlStreamReader::StartElement || x.name() != QLatin1String("Relationship"))
                continue;
            const QStringView type = x.attributes().value(QLatin1String("Type"));
            if (type == kRelNs + QStringLiteral("/officeDocument"))
                m_workbook = resolveTarget(QString(), x.attributes().value(QLatin1String("Target")).toString());
            else if (type.endsWith(QLatin1String("/officeDocument")) && type.startsWith(QLatin1String("http://purl.oclc.org/")))
                return fail(QCoreApplication::translate("XlsxExtend", "a planilha está no formato OOXML estrito"));
        }
        if (x.hasError())
            return xmlFail(rels);
        if (m_workbook.isEmpty() || m_zip.find(m_workbook) < 0)
            return fail(QCoreApplication::translate("XlsxExtend", "o pacote não tem pasta de trabalho"));
        return true;
    }

    // Reads the sheets and prepares the workbook part's edits around the new first sheet.
    bool editWorkbook(const QString &relId, int &sheetId, QString &sheetName, const XlsxSheet &sheet)
    {
        // One pass collects the names and numbers in use and queues the index changes; the new
        // sheet's entry is added after it, when both are known. The positions stay valid because
        // the text itself is not altered.
        XmlPart &wb = m_workbookPart;
        if (!loadPart(m_workbook, wb))
            return false;
        QXmlStreamReader x(wb.text);
        int depth = 0;
        Tag sheets;
        QString sheetsPrefix;
        qint64 maxSheetId = 0;
        bool inSheets = false;
        bool bookViews = false;
        QSet<QString> names;   // case-folded, as a sheet name is unique without regard to case
        while (!x.atEnd()) {
            const auto token = x.readNext();
            if (token == QXmlStreamReader::EndElement) {
                if (depth == 2 && x.name() == QLatin1String("sheets"))
                    inSheets = false;
                --depth;
                continue;
            }
            if (token != QXmlStreamReader::StartElement)
                continue;
            ++depth;
            const QXmlStreamAttributes a = x.attributes();
            const QStringView n = x.name();
            if (depth == 1) {
                if (x.namespaceUri() == kStrictNs)
                    return fail(QCoreApplication::translate("XlsxExtend", "a planilha está no formato OOXML estrito"));
                if (x.namespaceUri() != kMainNs || n != QLatin1String("workbook"))
                    return fail(QCoreApplication::translate("XlsxExtend", "o pacote não tem pasta de trabalho"));
            } else if (depth == 2 && n == QLatin1String("workbookPr")) {
                const QStringView d = a.value(QLatin1String("date1904"));
                // Kept for worksheetXml(), since a date has a different serial number in each of
                // the two systems.
                m_date1904 = d == QLatin1String("1") || d == QLatin1String("true");
            } else if (depth == 2 && n == QLatin1String("bookViews")) {
                bookViews = true;
            } else if (depth == 3 && n == QLatin1String("workbookView")) {
                // The tab that was active stays active; the tab bar keeps its first tab.
                Tag tag;
                if (!wb.startTag(x, tag))
                    return xmlFail(wb);
                // An activeTab of 2 becomes 3, the same sheet as before. A firstSheet of 0 stays
                // 0, so the new tab is in view, while 3 becomes 4.
                if (!shiftIndex(wb, tag, u"activeTab", true) || !shiftIndex(wb, tag, u"firstSheet", false))
                    return false;
            } else if (depth == 2 && n == QLatin1String("sheets")) {
                if (!wb.startTag(x, sheets) || sheets.selfClosing)
                    return xmlFail(wb);
                sheetsPrefix = x.prefix().toString();
                inSheets = true;
            } else if (depth == 3 && inSheets && n == QLatin1String("sheet")) {
                names.insert(a.value(QLatin1String("name")).toString().toCaseFolded());
                // Read wide: a number at the top of the range must be seen to be refused below.
                bool ok = false;
                const qint64 id = a.value(QLatin1String("sheetId")).trimmed().toLongLong(&ok);
                if (ok)
                    maxSheetId = std::max(maxSheetId, id);
            } else if (n == QLatin1String("definedName")) {
                // A name that belongs to one sheet names it by its position.
                Tag tag;
                if (!wb.startTag(x, tag))
                    return xmlFail(wb);
                // Position 0 has to move too: a name that belonged to the first sheet belongs to
                // the second one now.
                if (!shiftIndex(wb, tag, u"localSheetId", false, 0))
                    return false;
            }
        }
        if (x.hasError() || sheets.begin < 0)
            return xmlFail(wb);
        // Without views the first tab counted as active, so a view is written that points to the
        // same sheet at its new place. It goes before sheets, where the format expects it.
        if (!bookViews) {
            wb.insert(sheets.begin, QStringLiteral("<%1><%2 activeTab=\"1\"/></%1>")
                                        .arg(qualified(sheetsPrefix, "bookViews"), qualified(sheetsPrefix, "workbookView")));
        }
        // The new sheet's number must stay a number every reader takes (a signed 32-bit one).
        if (maxSheetId >= std::numeric_limits<int>::max())
            return fail(tooLarge());
        // The name comes from an empty workbook, which knows nothing of the package's sheets, so
        // clashes with those are settled below.
        sheetName = XlsxWorkbook().uniqueSheetName(sheet.name());
        if (names.contains(sheetName.toCaseFolded())) {
            const QString base = sheetName;
            for (int n = 2;; ++n) {
                const QString suffix = QStringLiteral(" %1").arg(n);
                // A sheet name has at most 31 characters, so the base is cut to make room for the
                // suffix: " 2" leaves 29. A second "Dados" becomes "Dados 2".
                sheetName = base.left(31 - suffix.size()) + suffix;
                if (!names.contains(sheetName.toCaseFolded()))
                    break;
            }
        }
        // Sheet numbers may have gaps and need not follow the tab order; with 1, 2 and 7 in use
        // the new one is 8.
        sheetId = int(maxSheetId + 1);
        // The prefix is declared on the element itself: the other sheets may each declare theirs.
        const QString idAttribute = QStringLiteral("xmlns:r=\"%1\" r:id").arg(kRelNs);
        // Right after the opening tag of sheets, which makes it the first tab.
        wb.insert(sheets.end, QStringLiteral("<%1 name=\"%2\" sheetId=\"%3\" %4=\"%5\"/>")
                                  .arg(qualified(sheetsPrefix, "sheet"), escaped(sheetName, true))
                                  .arg(sheetId)
                                  .arg(idAttribute, relId));
        return true;
    }

    static QString tooLarge()
    {
        return QCoreApplication::translate("XlsxExtend", "a pasta de trabalho tem um número de folha grande demais");
    }

    // An index attribute moved on by one as the new sheet comes first. A missing activeTab
    // meant the first tab: it becomes the second (addMissing). Indices below from stay. An
    // index that cannot move on within a signed 32-bit number refuses the workbook: it would
    // come back negative.
    bool shiftIndex(XmlPart &part, const Tag &tag, QStringView name, bool addMissing, int from = 1)
    {
        const Span s = part.attribute(tag, name);
        if (!s.found()) {
            // The attribute goes in front of the tag's closing characters, which are two in "/>"
            // and one in ">".
            if (addMissing)
                part.insert(tag.end - (tag.selfClosing ? 2 : 1), QStringLiteral(" %1=\"1\"").arg(name));
            return true;
        }
        bool ok = false;
        const qint64 v = QStringView(part.text).mid(s.begin, s.length).trimmed().toLongLong(&ok);
        // An index that is not a whole number from 0 up cannot be moved reliably, so the part is
        // refused as invalid.
        if (!ok || v < 0)
            return xmlFail(part);
        if (v >= from || addMissing) {
            if (v >= std::numeric_limits<int>::max())
                return fail(tooLarge());
            part.replace(s, QString::number(v + 1));
        }
        return true;
    }

    bool extend(const XlsxSheet &sheet, QByteArray &out, QString &sheetName)
    {
        // These are the opening bytes of a compound file, which is not a zip; testing for them
        // first gives the user a more useful reason than a zip error.
        if (m_package.startsWith(QByteArray::fromHex("d0cf11e0a1b11ae1")))
            return fail(QCoreApplication::translate("XlsxExtend", "a planilha é protegida por senha ou está no formato antigo (.xls)"));
        QString why;
        if (!m_zip.parse(m_package, &why))
            return fail(why);
        if (!findWorkbook())
            return false;
        const QString folder = folderOf(m_workbook);
        const QString relsName = relsOf(m_workbook);

        // The workbook's relationships: the ids in use and the styles part.
        XmlPart rels;
        if (!loadPart(relsName, rels))
            return false;
        QSet<QString> ids;
        QString styles;
        Tag relsRoot;
        qsizetype relsEnd = -1;
        QString relsPrefix;
        {
            QXmlStreamReader x(rels.text);
            int depth = 0;
            while (!x.atEnd()) {
                const auto token = x.readNext();
                if (token == QXmlStreamReader::StartElement) {
                    if (++depth == 1) {
                        if (x.namespaceUri() != kPackageRelNs || !rels.startTag(x, relsRoot) || relsRoot.selfClosing)
                            return xmlFail(rels);
                        relsPrefix = x.prefix().toString();
                    } else if (x.name() == QLatin1String("Relationship")) {
                        const QXmlStreamAttributes a = x.attributes();
                        ids.insert(a.value(QLatin1String("Id")).toString());
                        if (a.value(QLatin1String("Type")) == kRelNs + QStringLiteral("/styles"))
                            styles = resolveTarget(folder, a.value(QLatin1String("Target")).toString());
                    }
                } else if (token == QXmlStreamReader::EndElement) {
                    // The depth is tested before it is lowered, so 1 means the root's own end tag.
                    // New relationships are inserted in front of it.
                    if (depth-- == 1)
                        relsEnd = rels.endTagBegin(x);
                }
            }
            if (x.hasError() || relsEnd < 0)
                return xmlFail(rels);
        }
        // Gives the lowest free id and reserves it at once, so the next call gets another: with
        // rId1, rId2 and rId4 in use, it gives rId3 and then rId5.
        const auto newId = [&] {
            for (int n = 1;; ++n)
                if (!ids.contains(QStringLiteral("rId%1").arg(n))) {
                    ids.insert(QStringLiteral("rId%1").arg(n));
                    return QStringLiteral("rId%1").arg(n);
                }
        };

        // The content types: the parts listed, and where a new one goes.
        XmlPart types;
        if (!loadPart(QStringLiteral("[Content_Types].xml"), types))
            return false;
        QSet<QString> typed;
        qsizetype typesEnd = -1;
        QString typesPrefix;
        {
            QXmlStreamReader x(types.text);
            int depth = 0;
            while (!x.atEnd()) {
                const auto token = x.readNext();
                if (token == QXmlStreamReader::StartElement) {
                    if (++depth == 1) {
                        Tag root;
                        if (x.namespaceUri() != kTypesNs || !types.startTag(x, root) || root.selfClosing)
                            return xmlFail(types);
                        typesPrefix = x.prefix().toString();
                    } else if (x.name() == QLatin1String("Override")) {
                        // Part names are compared without regard to case, so they are kept in
                        // lower case here and in freePart.
                        typed.insert(x.attributes().value(QLatin1String("PartName")).toString().toLower());
                    }
                } else if (token == QXmlStreamReader::EndElement) {
                    if (depth-- == 1)
                        typesEnd = types.endTagBegin(x);
                }
            }
            if (x.hasError() || typesEnd < 0)
                return xmlFail(types);
        }
        // A name has to be free in the content types as well, since an entry may be left for a
        // part the package no longer holds, and a second entry for it would be invalid.
        const auto freePart = [&](const QString &name) {
            return m_zip.find(name) < 0 && !typed.contains(QLatin1Char('/') + name.toLower());
        };
        const auto addPart = [&](const QString &part, const QString &relType, const QString &contentType, const QString &id) {
            // The target is relative to the workbook's folder: "xl/worksheets/sheet4.xml" becomes
            // "worksheets/sheet4.xml".
            const QString target = folder.isEmpty() ? part : part.mid(folder.size() + 1);
            rels.insert(relsEnd, QStringLiteral("<%1 Id=\"%2\" Type=\"%3/%4\" Target=\"%5\"/>")
                                     .arg(qualified(relsPrefix, "Relationship"), id, kRelNs, relType, escaped(target, true)));
            types.insert(typesEnd, QStringLiteral("<%1 PartName=\"/%2\" ContentType=\"%3\"/>")
                                       .arg(qualified(typesPrefix, "Override"), escaped(part, true), contentType));
        };
        const QString prefix = folder.isEmpty() ? QString() : folder + QLatin1Char('/');

        // The workbook part, with the new sheet first.
        const QString sheetRel = newId();
        int sheetId = 0;
        if (!editWorkbook(sheetRel, sheetId, sheetName, sheet))
            return false;

        // The styles the sheet's cells need.
        std::vector<int> styleOf;
        StylesEditor editor;
        std::vector<std::pair<int, QByteArray>> replaced;
        std::vector<std::pair<QString, QByteArray>> added;
        // A sheet without formats leaves the styles as they are, and styleOf stays empty.
        if (!sheet.formats().empty()) {
            if (styles.isEmpty()) {
                styles = prefix + QStringLiteral("styles.xml");
                for (int n = 2; !freePart(styles); ++n)
                    styles = prefix + QStringLiteral("styles%1.xml").arg(n);
                // The new part starts from a minimal text and goes through the same reading and
                // resolving as an existing one.
                editor.part.load(styles, QByteArray(kNewStyles));
                if (!editor.read() || !editor.resolve(sheet.formats(), styleOf))
                    return fail(editor.why);
                addPart(styles, QStringLiteral("styles"), kStylesType, newId());
                added.emplace_back(styles, editor.part.result());
            } else {
                if (!loadPart(styles, editor.part))
                    return false;
                if (!editor.read() || !editor.resolve(sheet.formats(), styleOf))
                    return fail(editor.why);
                // When the workbook already had all the formats, there are no edits and the part
                // need not be replaced.
                if (editor.part.changed())
                    replaced.emplace_back(m_zip.find(styles), editor.part.result());
            }
        }

        QString sheetPart;
        // The empty name makes the loop run at least once; it then goes on until a name is free.
        // If sheet1 and sheet2 exist, it stops at sheet3.
        for (int n = 1; sheetPart.isEmpty() || !freePart(sheetPart); ++n)
            sheetPart = prefix + QStringLiteral("worksheets/sheet%1.xml").arg(n);
        addPart(sheetPart, QStringLiteral("worksheet"), kWorksheetType, sheetRel);
        // This has to follow editWorkbook() and the styles, as it uses the date system from the
        // one and the format indices from the other.
        added.emplace_back(sheetPart, worksheetXml(sheet, styleOf, m_date1904));

        // These parts were queued for edits above, and each was loaded from the zip earlier, so
        // find() gives a valid index.
        replaced.emplace_back(m_zip.find(m_workbook), m_workbookPart.result());
        replaced.emplace_back(m_zip.find(relsName), rels.result());
        replaced.emplace_back(m_zip.find(QStringLiteral("[Content_Types].xml")), types.result());
        if (!m_zip.rebuild(replaced, added, out, &why))
            return fail(why);
        return true;
    }

    // A reference, not a copy, so the package has to outlive the object; addSheetFirst() uses it
    // within a single expression.
    const QByteArray &m_package;
    ZipPackage m_zip;
    QString m_why;
    QString m_workbook;
    XmlPart m_workbookPart;
    bool m_date1904 = false;
};

} // namespace

SheetAddition addSheetFirst(const QByteArray &package, const XlsxSheet &sheet, QByteArray &out)
{
    return Extender(package).run(sheet, out);
}

SheetAddition addSheetFirstToFile(const QString &path, const XlsxSheet &sheet)
{
    SheetAddition r;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        r.status = SheetAddition::Status::Failed;
        r.reason = f.errorString();
        return r;
    }
    // Tested before reading, so an oversized file is not loaded into memory.
    if (f.size() > kMaxUnpackedBytes) {
        r.reason = QCoreApplication::translate("XlsxExtend", "pacote grande demais");
        return r;
    }
    const QByteArray bytes = f.readAll();
    // Closed before the write, because Windows does not let a file be replaced while it is held
    // open like this.
    f.close();
    QByteArray out;
    r = addSheetFirst(bytes, sheet, out);
    // A refusal returns before anything is written, so the file on disk stays as it was.
    if (r.status != SheetAddition::Status::Added)
        return r;
    QString why;
    // The new package is complete in memory by now. If writing fails, the status changes to
    // Failed, while the sheet name stays in the result.
    if (!AtomicWrite::writeFile(path, out, &why)) {
        r.status = SheetAddition::Status::Failed;
        r.reason = why;
    }
    return r;
}

} // namespace grid
