/*
 * Keeps sheets of values, formats and column widths in memory and writes them as an .xlsx file
 * with libxlsxwriter. The setters check the position, grow the rows as needed and store a format
 * as an index into the list of its sheet. Saving recreates each list in the same order, so the
 * indices in the cells pick the matching library formats. The book is built in a temporary folder,
 * read back and only then handed to the atomic writer, so a failure while building leaves the
 * target file alone.
 */
#include "platform/core/grid/XlsxWorkbook.h"

#include "platform/core/io/AtomicWrite.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <cmath>
#include <xlsxwriter.h>

namespace grid {

namespace {


// Excel keeps at most this many characters in a cell.
constexpr int kMaxCellText = 32767;

// Makes a name the format accepts: forbidden characters become underscores, apostrophes go from
// both ends, and the rest is cut to the 31 characters Excel allows. "'Jan/Feb'" becomes "Jan_Feb".
// A name with nothing left gets a default.
QString validSheetName(const QString &name)
{
    QString out;
    for (QChar c : name) {
        if (QStringLiteral("[]:*?/\\").contains(c) || c.unicode() < 0x20)
            out += QLatin1Char('_');
        else
            out += c;
    }
    while (out.startsWith(QLatin1Char('\'')))
        out.remove(0, 1);
    while (out.endsWith(QLatin1Char('\'')))
        out.chop(1);
    out = out.left(31).trimmed();
    if (out.isEmpty())
        out = QStringLiteral("Planilha");
    return out;
}

lxw_datetime toLxw(const QDateTime &value)
{
    const QDate d = value.date();
    const QTime t = value.time();
    lxw_datetime out{};
    out.year = d.year();
    out.month = d.month();
    out.day = d.day();
    out.hour = t.hour();
    out.min = t.minute();
    // The library takes seconds as a fraction, so 5 seconds and 250 milliseconds become 5.25.
    out.sec = t.second() + t.msec() / 1000.0;
    return out;
}

}

// Grows the rows, and then this one row, until the cell exists; rows keep their own lengths.
// Callers check the range first, as a negative index would turn into a huge size. The reference
// holds only until the next growth.
XlsxSheet::Cell &XlsxSheet::at(int row, int col)
{
    if (row >= rowCount())
        m_rows.resize(size_t(row) + 1);
    auto &cells = m_rows[size_t(row)];
    if (col >= int(cells.size()))
        cells.resize(size_t(col) + 1);
    return cells[size_t(col)];
}

// Null for a position outside the stored cells, which depends on the length of that row and not on
// the widest one.
const XlsxSheet::Cell *XlsxSheet::cell(int row, int col) const
{
    if (row < 0 || col < 0 || row >= rowCount() || col >= columnCount(row))
        return nullptr;
    return &m_rows[size_t(row)][size_t(col)];
}

// Equal formats share one entry, and the default format gets -1 instead of an entry. New formats
// go to the end, so indices already stored in cells stay valid.
int XlsxSheet::formatIndex(const CellFormat &format)
{
    if (format == CellFormat{})
        return -1;
    for (size_t i = 0; i < m_formats.size(); ++i)
        if (m_formats[i] == format)
            return int(i);
    m_formats.push_back(format);
    return int(m_formats.size()) - 1;
}

void XlsxSheet::setText(int row, int col, const QString &text, const CellFormat &format)
{
    if (row < 0 || col < 0 || row >= kMaxRows || col >= kMaxColumns)
        return;
    Cell &c = at(row, col);
    c = Cell{};
    // Empty text makes an empty cell, but its format is kept below, so a fill without text is
    // still written.
    c.kind = text.isEmpty() ? Kind::Empty : Kind::Text;
    c.text = text.left(kMaxCellText);
    c.format = formatIndex(format);
}

void XlsxSheet::setNumber(int row, int col, double value, const CellFormat &format)
{
    if (row < 0 || col < 0 || row >= kMaxRows || col >= kMaxColumns)
        return;
    Cell &c = at(row, col);
    c = Cell{};
    // A spreadsheet has no NaN nor infinity: such a value leaves the cell empty.
    c.kind = std::isfinite(value) ? Kind::Number : Kind::Empty;
    c.number = value;
    c.format = formatIndex(format);
}

void XlsxSheet::setDateTime(int row, int col, const QDateTime &value, const CellFormat &format)
{
    if (row < 0 || col < 0 || row >= kMaxRows || col >= kMaxColumns)
        return;
    // A date without a date format would show as a bare serial number, so a default one is filled
    // in on a copy.
    CellFormat f = format;
    if (f.numberFormat.isEmpty())
        f.numberFormat = QString::fromLatin1(kDateTimeFormat);
    Cell &c = at(row, col);
    c = Cell{};
    // Serial dates start in 1900; anything outside 1900..9999 is kept as its text.
    if (!value.isValid() || value.date().year() < 1900 || value.date().year() > 9999) {
        c.kind = value.isValid() ? Kind::Text : Kind::Empty;
        c.text = value.isValid() ? value.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : QString();
        // Text needs no date format, so the format is stored as the caller gave it, without the
        // default added above.
        c.format = formatIndex(format);
        return;
    }
    c.kind = Kind::DateTime;
    c.dateTime = value;
    c.format = formatIndex(f);
}

// Choosing the date format first keeps setDateTime from adding the one with a time. The value is
// stored as midnight, and an invalid date ends up as an empty cell.
void XlsxSheet::setDate(int row, int col, const QDate &value, const CellFormat &format)
{
    CellFormat f = format;
    if (f.numberFormat.isEmpty())
        f.numberFormat = QString::fromLatin1(kDateFormat);
    setDateTime(row, col, QDateTime(value, QTime(0, 0)), f);
}

void XlsxSheet::setValue(int row, int col, const QVariant &value, const CellFormat &format)
{
    // Types without a case of their own go in as text, so a boolean is stored as "true" or
    // "false".
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        setNumber(row, col, value.toDouble(), format);
        return;
    case QMetaType::QDate:
        setDate(row, col, value.toDate(), format);
        return;
    case QMetaType::QDateTime:
        setDateTime(row, col, value.toDateTime(), format);
        return;
    default:
        break;
    }
    // A null value sets only the format, so what the cell held before stays.
    if (!value.isValid() || value.isNull())
        setFormat(row, col, format);
    else
        setText(row, col, value.toString(), format);
}

void XlsxSheet::setFormat(int row, int col, const CellFormat &format)
{
    if (row < 0 || col < 0 || row >= kMaxRows || col >= kMaxColumns)
        return;
    at(row, col).format = formatIndex(format);
}

void XlsxSheet::setColumnWidth(int col, double width)
{
    if (col < 0 || col >= kMaxColumns)
        return;
    // A column has one entry at most, and a later width replaces the earlier one.
    for (auto &w : m_widths)
        if (w.first == col) {
            w.second = width;
            return;
        }
    m_widths.emplace_back(col, width);
}

// Excel treats names that differ only in letter case as the same, so "Dados" and "dados" clash.
bool XlsxWorkbook::hasSheet(const QString &name) const
{
    for (const auto &s : m_sheets)
        if (s.name().compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString XlsxWorkbook::uniqueSheetName(const QString &name) const
{
    const QString base = validSheetName(name);
    if (!hasSheet(base))
        return base;
    for (int n = 2;; ++n) {
        const QString suffix = QStringLiteral(" %1").arg(n);
        // The base is shortened to make room for the number: a name of 31 characters keeps 29
        // before " 2".
        const QString candidate = base.left(31 - suffix.size()) + suffix;
        if (!hasSheet(candidate))
            return candidate;
    }
}

// The reference is good until the next sheet is added, which may move the sheets in memory.
XlsxSheet &XlsxWorkbook::addSheet(const QString &name)
{
    m_sheets.emplace_back(uniqueSheetName(name));
    return m_sheets.back();
}

bool XlsxWorkbook::save(const QString &path, QString *error) const
{
    auto fail = [&](const QString &reason) {
        if (error)
            *error = QCoreApplication::translate("XlsxWorkbook", "Não foi possível gravar a planilha %1: %2").arg(path, reason);
        return false;
    };

    // The folder and the book in it are removed when this object goes out of scope, on each way
    // out of the function.
    QTemporaryDir dir;
    if (!dir.isValid())
        return fail(dir.errorString());
    const QByteArray tmpPath = QFile::encodeName(dir.filePath(QStringLiteral("book.xlsx")));
    const QByteArray tmpFolder = QFile::encodeName(dir.path());

    lxw_workbook_options options{};
    options.constant_memory = LXW_FALSE;
    // The option is a plain pointer into tmpFolder, so that array has to stay alive while the book
    // is in use.
    options.tmpdir = const_cast<char *>(tmpFolder.constData());
    lxw_workbook *book = workbook_new_opt(tmpPath.constData(), &options);
    if (!book)
        return fail(QCoreApplication::translate("XlsxWorkbook", "sem memória"));

    lxw_error status = LXW_NO_ERROR;
    // A workbook file must hold at least one sheet, so an empty one is written with a blank sheet.
    const std::vector<XlsxSheet> sheets = m_sheets.empty() ? std::vector<XlsxSheet>{XlsxSheet(QStringLiteral("Planilha1"))}
                                                           : m_sheets;
    for (const XlsxSheet &sheet : sheets) {
        const QByteArray name = sheet.name().toUtf8();
        lxw_worksheet *ws = workbook_add_worksheet(book, name.constData());
        // The failure is noted in status instead of returning, because workbook_close below still
        // has to release the book.
        if (!ws) {
            status = LXW_ERROR_SHEETNAME_ALREADY_USED;
            break;
        }
        // One library format for each entry of the sheet's list, in the same order, since
        // cell.format indexes straight into this vector.
        std::vector<lxw_format *> formats;
        formats.reserve(sheet.formats().size());
        for (const CellFormat &f : sheet.formats()) {
            lxw_format *fmt = workbook_add_format(book);
            if (f.fill >= 0)
                format_set_bg_color(fmt, lxw_color_t(f.fill & 0xFFFFFF));
            if (f.font >= 0)
                format_set_font_color(fmt, lxw_color_t(f.font & 0xFFFFFF));
            if (f.bold)
                format_set_bold(fmt);
            if (!f.numberFormat.isEmpty())
                format_set_num_format(fmt, f.numberFormat.toUtf8().constData());
            formats.push_back(fmt);
        }
        for (const auto &[col, width] : sheet.columnWidths())
            worksheet_set_column(ws, lxw_col_t(col), lxw_col_t(col), width, nullptr);
        for (int r = 0; r < sheet.rowCount() && status == LXW_NO_ERROR; ++r) {
            for (int c = 0; c < sheet.columnCount(r); ++c) {
                const XlsxSheet::Cell &cell = *sheet.cell(r, c);
                lxw_format *fmt = cell.format >= 0 ? formats[size_t(cell.format)] : nullptr;
                switch (cell.kind) {
                case XlsxSheet::Kind::Empty:
                    // A blank cell is worth writing only for its format.
                    if (fmt)
                        status = worksheet_write_blank(ws, lxw_row_t(r), lxw_col_t(c), fmt);
                    break;
                case XlsxSheet::Kind::Text:
                    status = worksheet_write_string(ws, lxw_row_t(r), lxw_col_t(c), cell.text.toUtf8().constData(), fmt);
                    break;
                case XlsxSheet::Kind::Number:
                    status = worksheet_write_number(ws, lxw_row_t(r), lxw_col_t(c), cell.number, fmt);
                    break;
                case XlsxSheet::Kind::DateTime: {
                    lxw_datetime dt = toLxw(cell.dateTime);
                    status = worksheet_write_datetime(ws, lxw_row_t(r), lxw_col_t(c), &dt, fmt);
                    break;
                }
                }
                if (status != LXW_NO_ERROR)
                    break;
            }
        }
        if (status != LXW_NO_ERROR)
            break;
    }
    // Closing writes the file and frees the book, so it has to run after an earlier error too.
    // That earlier error is the one reported; the result of closing counts only when there was
    // none.
    const lxw_error closed = workbook_close(book);
    if (status == LXW_NO_ERROR)
        status = closed;
    if (status != LXW_NO_ERROR)
        return fail(QString::fromUtf8(lxw_strerror(status)));

    QFile built(QFile::decodeName(tmpPath));
    if (!built.open(QIODevice::ReadOnly))
        return fail(built.errorString());
    const QByteArray bytes = built.readAll();
    // A finished book is never empty, so no bytes means that reading it back failed.
    if (bytes.isEmpty())
        return fail(built.errorString());
    QString why;
    // The writer's reason is passed on as it is, without the prefix that fail would add.
    if (!AtomicWrite::writeFile(path, bytes, &why)) {
        if (error)
            *error = why;
        return false;
    }
    return true;
}

}
