#pragma once
// Bar codes of report templates: the modules of a symbol, encoded by libzint. A linear code is one
// row of modules (true = bar); a two-dimensional code (QR) is a square of them. The renderer draws
// the modules, so the preview, the printer and PDF files get the same crisp symbol.

#include "platform/core/report/ReportModel.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace Report {

// The kinds a template's "barType" names, in the order the designer offers them.
struct BarTypeInfo
{
    const char *key;        // as stored: "code128", "code39", "ean13", "qr"
    const char *caption;    // as shown: "Code 128", ...
    bool linear;
};
const QList<BarTypeInfo> &barTypes();
const BarTypeInfo *barType(const QString &key);

struct BarSymbol
{
    int rows = 0;
    int columns = 0;
    bool linear = true;
    std::vector<bool> modules;      // row by row
    QString humanText;              // the text printed under a linear code (with a check digit)
    bool at(int row, int column) const { return modules[size_t(row) * size_t(columns) + size_t(column)]; }
    // One row as "1" and "0" characters.
    QString rowText(int row) const;
};

// An empty type is Code 128. False with a translated reason for an unknown kind or a text the kind cannot encode (an EAN-13
// of letters, a wrong check digit, ...).
bool encodeBarCode(const QString &type, const QString &text, BarSymbol &out, QString *error = nullptr);

// A report draws at most this many bar codes. A symbol can hold tens of thousands of modules, and
// a template of a thousand of them took most of a minute and hundreds of megabytes to export.
inline constexpr int kMaxBarCodes = 100;
// The number of bar codes the report pages of t draw (visible ones).
int barCodeCount(const Template &t);
// Empty when t is within kMaxBarCodes, else the translated reason it is not drawn.
QString barCodeLimitError(const Template &t);
// The text drawn in place of a bar code beyond the limit of its page.
QString barCodeOverLimitText();

} // namespace Report
