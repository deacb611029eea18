#pragma once
// An .xlsx workbook built in memory and written in one go: sheets of typed cells (text, number,
// date and time), each with an optional fill colour, font colour, bold face and number format, and
// column widths. Rows and columns count from 0 (A1 is row 0, column 0).
//
// save() lets libxlsxwriter write the package into a private temporary folder, then puts the
// bytes in place through the atomic-write helper: a workbook that could not be written whole never
// replaces the old file, and the error names the file.

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <vector>

namespace grid {

// Colours are 0xRRGGBB (QColor::rgb() & 0xFFFFFF); this layer does not need the GUI module.
struct CellFormat
{
    int fill = -1;         // 0xRRGGBB, -1: no fill
    int font = -1;         // 0xRRGGBB, -1: the default font colour
    bool bold = false;
    QString numberFormat;  // empty: General (dates: kDateTimeFormat)

    bool operator==(const CellFormat &o) const
    {
        return fill == o.fill && font == o.font && bold == o.bold && numberFormat == o.numberFormat;
    }
};

inline constexpr const char *kDateTimeFormat = "dd/mm/yyyy hh:mm:ss";
inline constexpr const char *kDateFormat = "dd/mm/yyyy";

class XlsxSheet
{
public:
    enum class Kind { Empty, Text, Number, DateTime };
    struct Cell
    {
        Kind kind = Kind::Empty;
        QString text;
        double number = 0;
        QDateTime dateTime;
        int format = -1;   // index into the sheet's format list, -1 for none
    };

    explicit XlsxSheet(const QString &name) : m_name(name) {}

    const QString &name() const { return m_name; }

    void setText(int row, int col, const QString &text, const CellFormat &format = {});
    void setNumber(int row, int col, double value, const CellFormat &format = {});
    // A date cell (a serial number with a date format); a date without time uses kDateFormat
    // unless the format names its own.
    void setDateTime(int row, int col, const QDateTime &value, const CellFormat &format = {});
    void setDate(int row, int col, const QDate &value, const CellFormat &format = {});
    // Dispatches on the variant's type: numbers, dates and date-times keep their type, anything
    // else becomes its text; a null or invalid variant leaves the cell empty but formatted.
    void setValue(int row, int col, const QVariant &value, const CellFormat &format = {});
    void setFormat(int row, int col, const CellFormat &format);
    void setColumnWidth(int col, double width);

    int rowCount() const { return int(m_rows.size()); }
    int columnCount(int row) const { return row < rowCount() ? int(m_rows[size_t(row)].size()) : 0; }
    const Cell *cell(int row, int col) const;
    const std::vector<CellFormat> &formats() const { return m_formats; }
    const std::vector<std::pair<int, double>> &columnWidths() const { return m_widths; }

private:
    Cell &at(int row, int col);
    int formatIndex(const CellFormat &format);

    QString m_name;
    std::vector<std::vector<Cell>> m_rows;
    std::vector<CellFormat> m_formats;
    std::vector<std::pair<int, double>> m_widths;
};

class XlsxWorkbook
{
public:
    // Adds a sheet; its name is made valid (at most 31 characters, none of []:*?/\) and unique
    // (case ignored) by appending " 2", " 3", ...
    XlsxSheet &addSheet(const QString &name);
    int sheetCount() const { return int(m_sheets.size()); }
    XlsxSheet &sheet(int index) { return m_sheets[size_t(index)]; }
    bool hasSheet(const QString &name) const;

    // The name addSheet() would give to a sheet asked for as name.
    QString uniqueSheetName(const QString &name) const;

    // Writes the workbook to path. False with the translated reason in *error; the old file then
    // keeps its bytes.
    [[nodiscard]] bool save(const QString &path, QString *error = nullptr) const;

private:
    std::vector<XlsxSheet> m_sheets;
};

// The largest row and column a sheet can hold.
inline constexpr int kMaxRows = 1048576;
inline constexpr int kMaxColumns = 16384;

}
