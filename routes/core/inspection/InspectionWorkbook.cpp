/*
 * Finds inspection files in a folder tree and exports their checklists into one spreadsheet sheet.
 * BuscaArquivoInspec() collects stored paths, and fillSheet() resolves them again, reads each file
 * and lays its block to the right of the previous one while counting conditions. exportTo() fills
 * the sheet before it touches any workbook, then either adds it to the existing file or saves a
 * new one. Rows and columns are 0-based in this code.
 */
#include "routes/core/inspection/InspectionWorkbook.h"

#include "common/core/DayTime.h"
#include "common/core/Geral.h"
#include "common/core/StoredPath.h"
#include "platform/core/grid/XlsxExtend.h"
#include "routes/core/inspection/InspectionFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <set>

namespace InspectionWorkbook {

namespace {

QString relativeOrFull(const QString &base, const QString &path)
{
    // An empty base or an empty relative result both fall back to the full path in stored form.
    const QString rel = base.isEmpty() ? QString() : StoredPath::relativeTo(base, path);
    return rel.isEmpty() ? StoredPath::toStored(QDir::cleanPath(path)) : rel;
}

// Depth-first search that shares list and listed across all levels. listed holds lower-case keys
// for comparison, while list keeps each path in its original letter case.
void walk(const QString &base, const QString &dir, QStringList &list, std::set<QString> &listed,
          const std::function<void(const QString &)> &searching)
{
    const QFileInfoList entries = QDir(dir).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                                          QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &e : entries) {
        if (e.isDir()) {
            if (e.isSymLink())
                continue;   // a link could lead back up the tree
            if (searching)
                searching(relativeOrFull(base, e.absoluteFilePath()));
            walk(base, e.absoluteFilePath(), list, listed, searching);
        } else if (e.suffix().compare(QLatin1String("INSP1"), Qt::CaseInsensitive) == 0) {
            const QString rel = relativeOrFull(base, e.absoluteFilePath());
            // insert() reports true only for a new key, so a path that differs only in letter case
            // is not added twice.
            if (listed.insert(rel.toLower()).second)
                list << rel;
        }
    }
}

QString fullPath(const QString &base, const QString &file)
{
    const QString native = StoredPath::fromStored(file);
    return QDir::isAbsolutePath(native) ? native : StoredPath::resolve(base, file);
}

// The folder components of a stored path (its last component is the file).
QStringList folderComponents(const QString &file)
{
    // "A\B\B.INSP1" gives A and B; a file directly in the base folder gives no components.
    QStringList parts = StoredPath::toStored(file).split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    if (!parts.isEmpty())
        parts.removeLast();
    return parts;
}

} // namespace

void BuscaArquivoInspec(const QString &base, const QString &dir, QStringList &list,
                        const std::function<void(const QString &)> &searching)
{
    // Seeding from the caller's list lets several folders be searched one after another into the
    // same list without repeats.
    std::set<QString> listed;
    for (const QString &f : list)
        listed.insert(f.toLower());
    walk(base, dir, list, listed, searching);
    if (searching)
        searching(QString());
}

QString sheetName(const QDateTime &when)
{
    // The quoted parts are literal, so the h and m after the numbers are not taken as format
    // codes. A colon is avoided because spreadsheet sheet names do not allow it.
    return when.toString(QStringLiteral("dd'-'MM'-'yyyy '('HH'h'mm'm)'"));
}

Counts fillSheet(grid::XlsxSheet &sheet, const QString &base, const QStringList &files)
{
    Counts counts{};
    grid::CellFormat header;
    header.bold = true;
    const QStringList titles{QCoreApplication::translate("InspectionWorkbook", "Item"), QCoreApplication::translate("InspectionWorkbook", "Condição"), QCoreApplication::translate("InspectionWorkbook", "Obs."), QCoreApplication::translate("InspectionWorkbook", "Data"), QCoreApplication::translate("InspectionWorkbook", "Inspetor")};
    int column = 0;   // 0-based here: the sheet's column 1 is 0
    for (const QString &file : files) {
        const QString path = fullPath(base, file);
        // Only a file that holds "Tabelas" takes a block.
        const JsonFile::ReadResult doc = JsonFile::read(path);
        // The skip comes before column advances, so a file without tables leaves no gap between
        // blocks.
        if (!doc.ok() || !doc.value.is_object() || !doc.value.contains("Tabelas"))
            continue;
        const InspectionFile::Book book = InspectionFile::fromJson(doc.value);
        // Starting at -1 puts the first component on row 0. Two components fill rows 0 and 1, and
        // adding 2 puts the header on row 3 with row 2 empty. Without components the header is on
        // row 1.
        int row = -1;
        for (const QString &component : folderComponents(file))
            sheet.setText(++row, column, component);
        row += 2;
        for (int k = 0; k < titles.size(); ++k)
            sheet.setText(row, column + k, titles.at(k), header);
        ++row;
        for (const InspectionFile::Table &table : book) {
            sheet.setText(row, column, table.titulo);
            ++row;
            for (const InspectionFile::Row &item : table.linhas) {
                if (item.legivel()) {
                    sheet.setText(row, column, item.item);
                    // The same test protects the index into counts. Code -1 or 7 leaves the
                    // condition cell empty and adds to no total, though the item's other cells are
                    // still written.
                    if (item.condicao >= 0 && item.condicao < int(counts.size())) {
                        sheet.setText(row, column + 1, conditionText(item.condicao));
                        ++counts[size_t(item.condicao)];
                    }
                    sheet.setText(row, column + 2, item.obs);
                    if (const double d = item.dataValor(); d > 0)
                        sheet.setDateTime(row, column + 3, DayTime::toDateTime(d));
                    sheet.setText(row, column + 4, item.inspetor);
                }
                // This stands outside the readable test so that an unreadable row still takes up
                // its line.
                ++row;
            }
            ++row;
        }
        for (int k = 0; k < titles.size(); ++k)
            sheet.setColumnWidth(column + k, k == 0 || k == 2 ? 30 : k == 3 ? 18 : 14);
        column += 6;
    }
    // After one block column is 6, so the counts go to column 8 and their texts to column 9. If no
    // file took a block, they go to columns 2 and 3.
    column += 2;
    for (int code = 0; code < int(counts.size()); ++code) {
        sheet.setNumber(code, column, counts[size_t(code)]);
        sheet.setText(code, column + 1, conditionText(code));
    }
    sheet.setColumnWidth(column + 1, 18);
    return counts;
}

QString besidePath(const QString &workbook, const QString &sheet)
{
    const QFileInfo fi(workbook);
    // completeBaseName() drops only the last extension, so "rota.norte.xlsx" keeps "rota.norte" in
    // the new name. The new file has the extension .xlsx whatever the workbook had.
    return fi.absoluteDir().filePath(fi.completeBaseName() + QLatin1Char(' ') + sheet + QStringLiteral(".xlsx"));
}

Result exportTo(const QString &base, const QStringList &files, const QString &workbook, const QDateTime &when)
{
    Result r;
    const QString name = sheetName(when);
    grid::XlsxSheet sheet(name);
    r.counts = fillSheet(sheet, base, files);
    r.path = workbook;
    QString refused;
    if (QFileInfo::exists(workbook)) {
        // The user's workbook gets the sheet as new parts; what it held stays as it was.
        const grid::SheetAddition added = grid::addSheetFirstToFile(workbook, sheet);
        // The name is taken from the addition because it can differ from the requested one when
        // that was already in use.
        r.sheet = added.sheet;
        switch (added.status) {
        case grid::SheetAddition::Status::Added:
            r.status = Result::Status::Written;
            return r;
        case grid::SheetAddition::Status::Failed:
            r.status = Result::Status::Failed;
            r.message = QCoreApplication::translate("XlsxWorkbook", "Não foi possível gravar a planilha %1: %2")
                            .arg(QDir::toNativeSeparators(workbook), added.reason);
            return r;
        // Refused is the one status that does not return: it picks a new path and goes on to the
        // code that builds a separate workbook.
        case grid::SheetAddition::Status::Refused:
            // Never written over: what it holds may be all the user has.
            refused = added.reason;
            r.path = besidePath(workbook, name);
            // An earlier export beside the workbook is kept too: the name gets " 2", then " 3",
            // until no such file exists.
            for (int n = 2; QFileInfo::exists(r.path); ++n)
                r.path = besidePath(workbook, name + QStringLiteral(" %1").arg(n));
            break;
        }
    }
    grid::XlsxWorkbook book;
    grid::XlsxSheet &only = book.addSheet(name);
    r.sheet = only.name();
    // The filled sheet replaces the empty one that addSheet() created, and sheet must not be used
    // after this move.
    only = std::move(sheet);
    QString error;
    if (!book.save(r.path, &error)) {
        r.status = Result::Status::Failed;
        r.message = error;
        return r;
    }
    // The path differs from workbook only after a refusal, so this also tells when refused holds a
    // reason to show.
    if (r.path != workbook) {
        r.status = Result::Status::WrittenBeside;
        r.message = QCoreApplication::translate("InspectionWorkbook", "A planilha %1 não pode receber uma nova folha sem risco e foi mantida como está (%2).\nA inspeção foi exportada para %3.")
                        .arg(QDir::toNativeSeparators(workbook), refused, QDir::toNativeSeparators(r.path));
    } else {
        r.status = Result::Status::Written;
    }
    return r;
}

} // namespace InspectionWorkbook
