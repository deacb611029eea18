/*
 * Turns the bytes of a package into XlsxSheet objects, working from the container down to the
 * cells. The parts are unpacked into a map, relationships lead from the package root to the
 * workbook part and from there to the shared strings, the styles and the worksheets, and each
 * worksheet is streamed cell by cell into its sheet. Strings and formats have to be loaded before
 * the first worksheet, because cells refer to them by index. The running count of cells is shared
 * by the sheets of a workbook, so its limit holds for the workbook as a whole.
 */
#include "platform/core/grid/XlsxRead.h"

#include "platform/core/grid/OoxmlPaths.h"
#include "platform/core/grid/ZipPackage.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QXmlStreamReader>

#include <cmath>

namespace grid {

namespace {

using ooxml::folderOf;
using ooxml::relsOf;

// The parts of the package by their names, letter case ignored.
using Parts = QHash<QString, QByteArray>;

bool unpack(const QByteArray &bytes, Parts &parts, QString *why)
{
    ZipPackage zip;
    if (!zip.parse(bytes, why, ZipPackage::Trailing::Skip))
        return false;
    qint64 total = 0;
    for (int i = 0; i < int(zip.entries().size()); ++i) {
        const QByteArray &name = zip.entries()[size_t(i)].name;
        // Relationship targets never climb out of the package, so a part named outside it (or
        // from its root with a leading "/") is never looked up: it is not unpacked either.
        if (ZipPackage::isFolder(name) || ZipPackage::leavesFolder(name))
            continue;
        // The size limit is one budget for all parts: each part is given only what the earlier
        // ones left. After 200 MiB of parts, for example, the next one is allowed 56 MiB.
        QByteArray data;
        if (!zip.content(i, kMaxUnpackedBytes - total, data, why))
            return false;
        total += data.size();
        // Inserting replaces, so of two names that differ only in letter case the later entry
        // stays.
        parts.insert(QString::fromUtf8(name).toLower(), data);
    }
    return true;
}

// Part names are kept in lower case in the map of parts.
QString resolveTarget(const QString &fromFolder, const QString &target)
{
    return ooxml::resolveTarget(fromFolder, target).toLower();
}

struct Relationship
{
    QString type;     // the last segment of the type URI ("worksheet", "officeDocument", ...)
    QString target;   // the part name
};

// Reads the relationships part that belongs to ofPart, keyed by relationship id; an empty ofPart
// stands for the package itself. When the package has no such part the reader gets no bytes and
// the map comes back empty, which callers treat as nothing listed.
QHash<QString, Relationship> relationships(const Parts &parts, const QString &ofPart)
{
    QHash<QString, Relationship> out;
    const QString folder = folderOf(ofPart);
    QXmlStreamReader x(parts.value(relsOf(ofPart)));
    while (!x.atEnd()) {
        if (x.readNext() == QXmlStreamReader::StartElement && x.name() == QLatin1String("Relationship")) {
            const QXmlStreamAttributes a = x.attributes();
            // An external target names something outside the package, so there is no part to look
            // up for it.
            if (a.value(QLatin1String("TargetMode")) == QLatin1String("External"))
                continue;
            const QString type = a.value(QLatin1String("Type")).toString();
            // Keeping only the text after the last slash lets the different namespace forms of a
            // type compare alike. A type without a slash is kept whole, since lastIndexOf gives -1
            // and mid then starts at 0.
            out.insert(a.value(QLatin1String("Id")).toString(),
                       {type.mid(type.lastIndexOf(QLatin1Char('/')) + 1),
                        resolveTarget(folder, a.value(QLatin1String("Target")).toString())});
        }
    }
    return out;
}

// The text of the element the reader stands on, with the text of every <t> below it (rich
// text runs) and without phonetic runs.
QString stringItem(QXmlStreamReader &x)
{
    QString out;
    // The reader is already inside the item, so the depth starts at 1 and reaches 0 on the item's
    // own end tag. The reader is left there and the caller goes on with the next sibling. Two runs
    // holding "Ab" and "c" give "Abc".
    int depth = 1;
    bool inPhonetic = false;
    while (depth > 0 && !x.atEnd()) {
        const auto token = x.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (x.name() == QLatin1String("rPh"))
                inPhonetic = true;
            else if (x.name() == QLatin1String("t") && !inPhonetic) {
                // readElementText also consumes the end tag, so the level counted above is taken
                // back here. Otherwise the depth would stay too high and the loop would run on
                // into the following items.
                out += x.readElementText(QXmlStreamReader::IncludeChildElements);
                --depth;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
            if (x.name() == QLatin1String("rPh"))
                inPhonetic = false;
        }
    }
    return out;
}

// The position in the list is the number a cell stores, so an item without text still adds an
// empty string; leaving it out would shift the ones after it.
QStringList sharedStrings(const QByteArray &xml)
{
    QStringList out;
    QXmlStreamReader x(xml);
    while (!x.atEnd()) {
        if (x.readNext() == QXmlStreamReader::StartElement && x.name() == QLatin1String("si"))
            out << stringItem(x);
    }
    return out;
}

// Colour of a <color>/<fgColor> element as 0xRRGGBB; -1 for theme or indexed colours.
int rgbOf(const QXmlStreamAttributes &a)
{
    const QStringView rgb = a.value(QLatin1String("rgb"));
    // A missing attribute has length 0 and leaves here too, which is the case for theme and
    // indexed colours.
    if (rgb.size() != 8 && rgb.size() != 6)
        return -1;
    bool ok = false;
    const uint v = rgb.toUInt(&ok, 16);
    // Eight digits carry the alpha in front, and the mask drops it: FF1F4E78 gives 0x1F4E78.
    return ok ? int(v & 0xFFFFFF) : -1;
}

// The code of a number format that a file refers to by id without spelling it out. An id not in
// the table gives an empty string, which stands for no number format.
QString builtinFormat(int id)
{
    // The escaped question mark in the entry for 13 keeps older language modes from reading two
    // question marks and a slash as a trigraph.
    static const QHash<int, const char *> formats{
        {1, "0"}, {2, "0.00"}, {3, "#,##0"}, {4, "#,##0.00"}, {9, "0%"}, {10, "0.00%"}, {11, "0.00E+00"},
        {12, "# ?/?"}, {13, "# ?\?/??"}, {14, "mm-dd-yy"}, {15, "d-mmm-yy"}, {16, "d-mmm"}, {17, "mmm-yy"},
        {18, "h:mm AM/PM"}, {19, "h:mm:ss AM/PM"}, {20, "h:mm"}, {21, "h:mm:ss"}, {22, "m/d/yy h:mm"},
        {37, "#,##0 ;(#,##0)"}, {38, "#,##0 ;[Red](#,##0)"}, {39, "#,##0.00;(#,##0.00)"},
        {40, "#,##0.00;[Red](#,##0.00)"}, {45, "mm:ss"}, {46, "[h]:mm:ss"}, {47, "mmss.0"}, {48, "##0.0E+0"},
        {49, "@"}};
    const auto it = formats.constFind(id);
    return it == formats.cend() ? QString() : QString::fromLatin1(*it);
}

// The cell formats of styles.xml by their index (the "s" attribute of a cell).
std::vector<CellFormat> cellFormats(const QByteArray &xml)
{
    // The schema places number formats, fonts and fills ahead of cellXfs, so a single pass has
    // these lists filled when a cell format refers to them.
    QHash<int, QString> numFmts;
    struct Font
    {
        bool bold = false;
        int color = -1;
    };
    std::vector<Font> fonts;
    std::vector<int> fills;
    std::vector<CellFormat> out;
    QXmlStreamReader x(xml);
    // The section decides what an element counts for: xf also occurs in cellStyleXfs, and font and
    // fill also occur in dxfs. Counting those would shift the indices that cells and cell formats
    // use.
    QString sectionName;
    while (!x.atEnd()) {
        const auto token = x.readNext();
        if (token == QXmlStreamReader::EndElement) {
            if (x.name() == sectionName)
                sectionName.clear();
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QStringView n = x.name();
        const QXmlStreamAttributes a = x.attributes();
        if (n == QLatin1String("numFmts") || n == QLatin1String("fonts") || n == QLatin1String("fills")
            || n == QLatin1String("cellXfs") || n == QLatin1String("cellStyleXfs") || n == QLatin1String("dxfs")) {
            sectionName = n.toString();
        } else if (n == QLatin1String("numFmt") && sectionName == QLatin1String("numFmts")) {
            numFmts.insert(a.value(QLatin1String("numFmtId")).toInt(), a.value(QLatin1String("formatCode")).toString());
        } else if (sectionName == QLatin1String("fonts")) {
            // Each font takes a slot even when it sets nothing, so fontId keeps matching. A bold
            // element without a val attribute means bold; only "0" or "false" turns it off.
            if (n == QLatin1String("font"))
                fonts.emplace_back();
            else if (!fonts.empty() && n == QLatin1String("b"))
                fonts.back().bold = a.value(QLatin1String("val")) != QLatin1String("0")
                                    && a.value(QLatin1String("val")) != QLatin1String("false");
            else if (!fonts.empty() && n == QLatin1String("color"))
                fonts.back().color = rgbOf(a);
        } else if (sectionName == QLatin1String("fills")) {
            // The slot starts at -1, so a fill without a usable colour still keeps its place in
            // the numbering.
            if (n == QLatin1String("fill"))
                fills.push_back(-1);
            else if (!fills.empty() && n == QLatin1String("fgColor"))
                fills.back() = rgbOf(a);
        } else if (sectionName == QLatin1String("cellXfs") && n == QLatin1String("xf")) {
            CellFormat f;
            const int numFmt = a.value(QLatin1String("numFmtId")).toInt();
            // A code written in the file wins over the built-in one with the same id.
            f.numberFormat = numFmts.contains(numFmt) ? numFmts.value(numFmt) : builtinFormat(numFmt);
            const int font = a.value(QLatin1String("fontId")).toInt();
            // An index outside the list leaves the defaults of CellFormat in place, here and for
            // the fill below.
            if (font >= 0 && font < int(fonts.size())) {
                f.bold = fonts[size_t(font)].bold;
                f.font = fonts[size_t(font)].color;
            }
            const int fill = a.value(QLatin1String("fillId")).toInt();
            if (fill >= 0 && fill < int(fills.size()))
                f.fill = fills[size_t(fill)];
            out.push_back(f);
        }
    }
    return out;
}

// A number format that shows a date or a time: a date or time letter outside quotes,
// brackets (colours, conditions) and escapes.
bool isDateFormat(const QString &code)
{
    // "dd/mm/yyyy" is a date at its first letter. "[Red]#,##0" is not, because its only d lies in
    // brackets, while "[h]:mm:ss" is one through the m after the bracket.
    bool quoted = false;
    bool bracket = false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code.at(i);
        // Each of these characters takes the next one as a literal, a width or a fill character,
        // so both are passed over and the d in "0_d" does not count.
        if (c == QLatin1Char('\\') || c == QLatin1Char('_') || c == QLatin1Char('*')) {
            ++i;
            continue;
        }
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == QLatin1Char('['))
            bracket = true;
        else if (c == QLatin1Char(']'))
            bracket = false;
        else if (!bracket && QStringLiteral("dmyhsDMYHS").contains(c))
            return true;
    }
    return false;
}

// Fills one sheet from the XML of its worksheet part. It holds references to the sheet and to the
// strings, formats and cell count of the workbook, so those must outlive it. When reading returns
// false, error holds the reason without the name of the sheet.
struct SheetReader
{
    XlsxSheet &sheet;
    const QStringList &strings;
    const std::vector<CellFormat> &formats;
    bool date1904 = false;
    qint64 &cells;
    QString error;

    // Room for a cell at (row, col), counted against the limit.
    bool reserve(int row, int col)
    {
        // Counts what the sheet would grow by before anything is stored, so one far-off cell hits
        // the limit before it takes memory. Column 9 in a row of 3 cells adds 10 - 3 = 7; a row
        // past the end also adds one for each row it opens.
        qint64 more = 0;
        if (row >= sheet.rowCount())
            more += row + 1 - sheet.rowCount();
        more += std::max(0, col + 1 - sheet.columnCount(row));
        cells += more;
        if (cells > kMaxCells) {
            error = QCoreApplication::translate("XlsxRead", "a planilha tem células demais");
            return false;
        }
        return true;
    }

    // Stores one cell according to its type code; false means only that the cell limit was passed.
    // Values that do not fit their type are kept as text, or as empty text for a bad string index,
    // instead of failing the workbook.
    bool cell(int row, int col, const QString &type, const QString &value, bool hasValue, int style)
    {
        const CellFormat format = style >= 0 && style < int(formats.size()) ? formats[size_t(style)] : CellFormat();
        // A cell with neither value nor formatting is not stored and takes nothing from the limit.
        // A style index outside the list counts as no formatting.
        if (!hasValue && format == CellFormat())
            return true;
        if (!reserve(row, col))
            return false;
        if (!hasValue) {
            sheet.setFormat(row, col, format);
        } else if (type == QLatin1String("s")) {
            bool ok = false;
            const int i = value.trimmed().toInt(&ok);
            sheet.setText(row, col, ok && i >= 0 && i < strings.size() ? strings.at(i) : QString(), format);
        } else if (type == QLatin1String("str") || type == QLatin1String("inlineStr") || type == QLatin1String("e")) {
            sheet.setText(row, col, value, format);
        } else if (type == QLatin1String("d")) {
            const QDateTime dt = QDateTime::fromString(value.trimmed(), Qt::ISODateWithMs);
            if (dt.isValid())
                sheet.setDateTime(row, col, dt, format);
            else
                sheet.setText(row, col, value, format);
        } else {
            // A cell without a type code is a number, and so is any code not handled above: a
            // boolean is stored as 1 or 0.
            bool ok = false;
            double v = value.trimmed().toDouble(&ok);
            if (!ok || !std::isfinite(v)) {
                sheet.setText(row, col, value, format);
                return true;
            }
            // Serial dates of the 1904 system become serials of the 1900 system written back.
            if (date1904 && isDateFormat(format.numberFormat))
                v += 1462;
            // Serial 0 of the 1904 system arrives here as 1462. A number without a date format is
            // not moved, because only the format tells a date from a quantity.
            sheet.setNumber(row, col, v, format);
        }
        return true;
    }

    bool read(const QByteArray &xml)
    {
        QXmlStreamReader x(xml);
        // Row and cell references are optional in the file. An element without one takes the
        // position after its predecessor: a row after row 5 gets index 5, and the first cell of a
        // row gets column 0.
        int nextRow = 0;
        int row = 0;
        int nextCol = 0;
        int lastCol = -1;
        std::vector<std::tuple<int, int, double>> widths;
        while (!x.atEnd()) {
            if (x.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QStringView n = x.name();
            const QXmlStreamAttributes a = x.attributes();
            if (n == QLatin1String("row")) {
                bool ok = false;
                const int r = a.value(QLatin1String("r")).toInt(&ok);
                row = ok && r >= 1 && r <= kMaxRows ? r - 1 : nextRow;
                if (row >= kMaxRows) {
                    error = QCoreApplication::translate("XlsxRead", "a planilha tem linhas demais");
                    return false;
                }
                nextRow = row + 1;
                nextCol = 0;
            } else if (n == QLatin1String("c")) {
                // The running position is the default, and a reference, when there is one,
                // overrides both the row and the column.
                int r = row, c = nextCol;
                const QStringView ref = a.value(QLatin1String("r"));
                if (!ref.isEmpty() && !parseCellReference(ref, r, c)) {
                    error = QCoreApplication::translate("XlsxRead", "referência de célula inválida");
                    return false;
                }
                // A parsed reference is already within the limit, so this catches cells without a
                // reference that run past the last column.
                if (c >= kMaxColumns) {
                    error = QCoreApplication::translate("XlsxRead", "a planilha tem colunas demais");
                    return false;
                }
                nextCol = c + 1;
                const QString type = a.value(QLatin1String("t")).toString();
                const int style = a.hasAttribute(QLatin1String("s")) ? a.value(QLatin1String("s")).toInt() : -1;
                QString value;
                bool hasValue = false;
                // Reads up to the end of the cell. The value and inline string branches consume
                // their own end tags, so only other elements change the depth. A formula is passed
                // over this way, and its cached value is what gets stored.
                int depth = 1;
                while (depth > 0 && !x.atEnd()) {
                    const auto token = x.readNext();
                    if (token == QXmlStreamReader::StartElement) {
                        if (x.name() == QLatin1String("v")) {
                            value = x.readElementText(QXmlStreamReader::IncludeChildElements);
                            hasValue = true;
                        } else if (x.name() == QLatin1String("is")) {
                            value = stringItem(x);
                            hasValue = true;
                        } else {
                            ++depth;
                        }
                    } else if (token == QXmlStreamReader::EndElement) {
                        --depth;
                    }
                }
                if (!cell(r, c, type, value, hasValue, style))
                    return false;
                // Cells that were left out as empty count here too, so they extend the range of
                // columns that get a width.
                lastCol = std::max(lastCol, c);
            } else if (n == QLatin1String("col")) {
                // Column widths stand ahead of the rows in the file, when the last used column is
                // not known yet, so they are collected here and applied after the loop. Missing
                // bounds read as 0 and fail the check below.
                const int min = a.value(QLatin1String("min")).toInt();
                const int max = a.value(QLatin1String("max")).toInt();
                bool ok = false;
                const double w = a.value(QLatin1String("width")).toDouble(&ok);
                if (ok && min >= 1 && max >= min && std::isfinite(w) && w >= 0 && w <= 255)
                    widths.emplace_back(min - 1, max - 1, w);
            }
        }
        // The loop also ends on an XML error, so without this check a cut-off part would pass for
        // a shorter sheet.
        if (x.hasError()) {
            error = QCoreApplication::translate("XlsxRead", "XML inválido (%1)").arg(x.errorString());
            return false;
        }
        // Widths of the columns up to the last one that holds a cell. The file holds the width
        // with the cell padding of the default font (7-pixel digits, 5 pixels of padding); the
        // writer adds it again, so it comes off here.
        for (const auto &[from, to, stored] : widths) {
            // A stored 9.140625 is 63.98 pixels and gives (63.98 - 5) / 7, rounded to 8.43. Below
            // 12 pixels, one digit with its padding, the width scales straight down to zero; both
            // formulas give 1 at 12.
            const double pixels = stored * 7;
            const double w = pixels >= 12 ? (pixels - 5) / 7 : pixels / 12;
            // Stopping at the last used column keeps a range that spans the whole sheet from
            // adding thousands of widths. Without cells lastCol is -1 and nothing is set.
            for (int c = from; c <= std::min(to, lastCol); ++c)
                sheet.setColumnWidth(c, std::round(w * 100) / 100);
        }
        return true;
    }
};

} // namespace

// Letters count in base 26 without a zero, A being 1 and Z 26, so "AB7" gives 1 * 26 + 2 = 28,
// hence column 27 and row 6. Lower case is accepted, a dollar sign is not. The outputs are written
// only on success.
bool parseCellReference(QStringView ref, int &row, int &col)
{
    qsizetype i = 0;
    qint64 c = 0;
    while (i < ref.size() && ref.at(i).isLetter() && ref.at(i).unicode() < 128) {
        c = c * 26 + (ref.at(i).toUpper().unicode() - 'A' + 1);
        // Checking inside the loop, here and for the row digits, stops a very long reference
        // before the number can overflow.
        if (c > kMaxColumns)
            return false;
        ++i;
    }
    if (i == 0 || i == ref.size())
        return false;
    qint64 r = 0;
    for (; i < ref.size(); ++i) {
        // isDigit also accepts digits of other scripts, for which subtracting '0' would give a
        // wrong value, so only ASCII passes.
        if (!ref.at(i).isDigit() || ref.at(i).unicode() >= 128)
            return false;
        r = r * 10 + (ref.at(i).unicode() - '0');
        if (r > kMaxRows)
            return false;
    }
    if (r < 1)
        return false;
    row = int(r - 1);
    col = int(c - 1);
    return true;
}

bool readXlsx(const QByteArray &bytes, std::vector<XlsxSheet> &sheets, QString *error)
{
    sheets.clear();
    // Sheets that were read before the failure are dropped as well, so a caller never sees part of
    // a workbook.
    const auto fail = [&](const QString &why) {
        sheets.clear();
        if (error)
            *error = why;
        return false;
    };
    Parts parts;
    QString why;
    if (!unpack(bytes, parts, &why))
        return fail(why);

    // The conventional name serves when the package does not name its main part. It is in lower
    // case, like the keys of the map.
    QString workbook = QStringLiteral("xl/workbook.xml");
    for (const Relationship &r : relationships(parts, QString()))
        if (r.type == QLatin1String("officeDocument"))
            workbook = r.target;
    if (!parts.contains(workbook))
        return fail(QCoreApplication::translate("XlsxRead", "o pacote não tem pasta de trabalho"));
    const QHash<QString, Relationship> rels = relationships(parts, workbook);

    // Both parts are optional. Without them the lists stay empty, shared string cells become empty
    // text and styles fall back to the default format.
    QStringList strings;
    std::vector<CellFormat> formats;
    for (const Relationship &r : rels) {
        if (r.type == QLatin1String("sharedStrings"))
            strings = sharedStrings(parts.value(r.target));
        else if (r.type == QLatin1String("styles"))
            formats = cellFormats(parts.value(r.target));
    }

    struct Entry
    {
        QString name;
        QString part;
    };
    std::vector<Entry> entries;
    bool date1904 = false;
    QXmlStreamReader x(parts.value(workbook));
    while (!x.atEnd()) {
        if (x.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = x.attributes();
        if (x.name() == QLatin1String("workbookPr")) {
            const QStringView d = a.value(QLatin1String("date1904"));
            date1904 = d == QLatin1String("1") || d == QLatin1String("true");
        } else if (x.name() == QLatin1String("sheet")) {
            QString id;
            // The attribute is matched by its local name, so the prefix a file gives the
            // relationships namespace does not matter; sheetId has another local name and is not
            // taken for it.
            for (const QXmlStreamAttribute &attr : a)
                if (attr.name() == QLatin1String("id"))
                    id = attr.value().toString();
            const auto rel = rels.constFind(id);
            // A sheet that is not a worksheet (a chart sheet, a macro sheet) cannot be written
            // again: such a workbook is not read.
            if (rel == rels.cend() || rel->type != QLatin1String("worksheet") || !parts.contains(rel->target))
                return fail(QCoreApplication::translate("XlsxRead", "a folha \"%1\" não é uma planilha de valores").arg(a.value(QLatin1String("name"))));
            entries.push_back({a.value(QLatin1String("name")).toString(), rel->target});
        }
    }
    if (x.hasError())
        return fail(QCoreApplication::translate("XlsxRead", "XML inválido (%1)").arg(x.errorString()));
    if (entries.empty())
        return fail(QCoreApplication::translate("XlsxRead", "a pasta de trabalho não tem planilhas"));

    qint64 cells = 0;
    sheets.reserve(entries.size());
    for (const Entry &e : entries) {
        sheets.emplace_back(e.name);
        // The reader refers to the element just added, which stays in place because no other sheet
        // is added until it is done.
        SheetReader reader{sheets.back(), strings, formats, date1904, cells, QString()};
        if (!reader.read(parts.value(e.part)))
            return fail(QStringLiteral("%1: %2").arg(e.name, reader.error));
    }
    return true;
}

bool readXlsxFile(const QString &path, std::vector<XlsxSheet> &sheets, QString *error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        sheets.clear();
        if (error)
            *error = QCoreApplication::translate("XlsxRead", "Não foi possível ler %1: %2").arg(path, f.errorString());
        return false;
    }
    // The size on disk is checked before the file is loaded, against the same limit as the
    // unpacked parts.
    if (f.size() > kMaxUnpackedBytes) {
        sheets.clear();
        if (error)
            *error = QCoreApplication::translate("XlsxRead", "Não foi possível ler %1: %2").arg(path, QCoreApplication::translate("XlsxRead", "pacote grande demais"));
        return false;
    }
    QString why;
    // readXlsx has already emptied sheets when it fails; only the path is added to its reason
    // here.
    if (!readXlsx(f.readAll(), sheets, &why)) {
        if (error)
            *error = QCoreApplication::translate("XlsxRead", "Não foi possível ler %1: %2").arg(path, why);
        return false;
    }
    return true;
}

} // namespace grid
