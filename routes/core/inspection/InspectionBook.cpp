/*
 * Keeps one inspection file's tables in memory and writes the whole book back after each accepted
 * change. open() fixes the target path and whether saving is allowed, and it resets the current
 * place. The edit methods check the user level and the position first, then change m_book, then
 * call save(), so a false result can mean either a refused edit or one that is in memory but not
 * on disk. Grid rows count the header as row 0, so stored index and grid row differ by one
 * throughout.
 */
#include "routes/core/inspection/InspectionBook.h"

#include "common/core/Geral.h"

#include <QCoreApplication>

using InspectionFile::Row;

namespace {
constexpr int kInspetor = 1;
constexpr int kAdministrador = 2;

// Row itself starts with condition 0, so rows created here set the not verified code explicitly.
Row newRow()
{
    Row r;
    r.condicao = CondNaoVerificado;
    return r;
}
} // namespace

InspectionFile::Status InspectionBook::open(const QString &path, QString *error)
{
    // Everything from the previous file goes before the read, so an empty or missing path leaves
    // an empty book and an earlier damaged file does not block saving the new one.
    m_book.clear();
    m_path = path;
    m_damaged = false;
    m_table = 0;
    m_row = 1;
    if (path.isEmpty())
        return InspectionFile::Status::Missing;
    const InspectionFile::Status s = InspectionFile::read(path, m_book, error);
    // Only Damaged blocks writing. After Missing the path stays usable, so a first table can be
    // added and saved there.
    m_damaged = s == InspectionFile::Status::Damaged;
    return s;
}

int InspectionBook::gridRows(int t) const
{
    // A table with three items has four grid rows and one without items has one. An invalid index
    // gives 0, so no row passes a range check against it.
    return t >= 0 && t < tableCount() ? int(m_book.at(t).linhas.size()) + 1 : 0;
}

void InspectionBook::setCurrent(int table, int row)
{
    // The table is settled first because the row limit depends on it. The inner max keeps the
    // upper bound from falling below 0: with no tables, the place becomes table 0, row 0.
    m_table = std::clamp(table, 0, std::max(0, tableCount() - 1));
    m_row = std::clamp(row, 0, std::max(0, gridRows(m_table) - 1));
}

Row *InspectionBook::item(int table, int row)
{
    // Null stands for a bad position, the header row or an unreadable row, so callers need one
    // test. The pointer goes into m_book and must not be kept across insertions or removals.
    if (table < 0 || table >= tableCount() || row < 1 || row >= gridRows(table))
        return nullptr;
    Row *r = &m_book[table].linhas[row - 1];
    return r->legivel() ? r : nullptr;
}

bool InspectionBook::save(QString *error)
{
    if (m_path.isEmpty())
        return false;
    // A damaged file was read as an empty book, so saving it would replace the file's contents
    // with an empty object.
    if (m_damaged) {
        if (error)
            *error = QCoreApplication::translate("InspectionBook", "O arquivo de inspeção %1 está danificado e não será "
                                                                   "sobrescrito.").arg(m_path);
        return false;
    }
    return InspectionFile::save(m_path, m_book, error);
}

bool InspectionBook::setCondicao(int code, int level, const QString &user, double now, QString *error)
{
    if (level < kInspetor || code < 0 || code >= InspectionConditionCount || tableCount() == 0)
        return false;
    if (m_row == 0) {
        m_row = 1;
        return false;
    }
    bool stamped = false;
    // An unreadable or absent row is not stamped, but the place still moves on below, so the walk
    // cannot get stuck on it.
    if (Row *r = item(m_table, m_row)) {
        r->condicao = code;
        r->setData(now);
        r->inspetor = user;
        stamped = save(error);
    }
    // With two items gridRows is 3: from row 1 the place goes to row 2, and from row 2 to row 1 of
    // the next table, or nowhere if this is the last one.
    if (m_row + 1 < gridRows(m_table))
        ++m_row;
    else if (m_table + 1 < tableCount()) {
        ++m_table;
        m_row = 1;
    }
    return stamped;
}

bool InspectionBook::editCondicao(int table, int row, int code, int level, QString *error)
{
    Row *r = level >= kInspetor ? item(table, row) : nullptr;
    if (!r)
        return false;
    // An unknown code is stored as -1 instead of being refused. Date and inspector stay as they
    // were, unlike in setCondicao().
    r->condicao = code >= 0 && code < InspectionConditionCount ? code : -1;
    return save(error);
}

bool InspectionBook::editObs(int table, int row, const QString &obs, int level, const QString &user, QString *error)
{
    Row *r = level >= kInspetor ? item(table, row) : nullptr;
    if (!r)
        return false;
    r->obs = obs;
    r->inspetor = user;
    return save(error);
}

bool InspectionBook::editItem(int table, int row, const QString &text, int level, QString *error)
{
    Row *r = level >= kAdministrador ? item(table, row) : nullptr;
    if (!r)
        return false;
    r->item = text;
    return save(error);
}

bool InspectionBook::editTitulo(int table, const QString &titulo, int level, QString *error)
{
    if (level < kAdministrador || table < 0 || table >= tableCount())
        return false;
    m_book[table].titulo = titulo;
    return save(error);
}

int InspectionBook::addTable(int level, QString *error)
{
    if (level < kAdministrador || m_path.isEmpty() || m_damaged)
        return -1;
    InspectionFile::Table t;
    // The first row gives the current place set below, row 1, a real item to point at.
    t.linhas.append(newRow());
    m_book.append(t);
    m_table = tableCount() - 1;
    m_row = 1;
    // The new table stays in the window even when the file did not take it: *error says why
    // (the caller shows it) and the next save writes it.
    [[maybe_unused]] const bool saved = save(error);
    return m_table;
}

bool InspectionBook::removeTable(int table, int level, QString *error)
{
    if (level < kAdministrador || table < 0 || table >= tableCount() || m_damaged)
        return false;
    m_book.removeAt(table);
    // Removing the only table passes -1 here, which setCurrent() turns into table 0, row 0.
    setCurrent(std::min(m_table, tableCount() - 1), 1);
    return save(error);
}

bool InspectionBook::insertRow(int table, int belowRow, int level, QString *error)
{
    if (level < kAdministrador || table < 0 || table >= tableCount() || m_damaged)
        return false;
    // Grid row g holds list index g - 1, so inserting at index g lands just below it. With three
    // items, belowRow 2 makes the new item grid row 3, and belowRow 9 is cut to 3, which appends.
    const int at = std::clamp(belowRow, 0, gridRows(table) - 1);   // below the header: the first item
    m_book[table].linhas.insert(at, newRow());
    return save(error);
}

bool InspectionBook::removeRow(int table, int row, int level, QString *error)
{
    if (level < kAdministrador || table < 0 || table >= tableCount() || row < 1 || row >= gridRows(table) || m_damaged)
        return false;
    m_book[table].linhas.removeAt(row - 1);
    // Removing the last of three items while on row 3 moves the place to row 2. An emptied table
    // leaves row 1, for which item() gives null.
    if (m_table == table)
        m_row = std::clamp(m_row, 1, std::max(1, gridRows(table) - 1));
    return save(error);
}

bool InspectionBook::paste(int table, int row, const QString &text, int level, QString *error)
{
    if (level < kAdministrador || table < 0 || table >= tableCount() || m_damaged)
        return false;
    QStringList lines = text.split(QLatin1Char('\n'));
    // The line break that ends the text from copy() would otherwise become an extra blank item.
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    // a copied table starts with its header line: it is no item
    if (!lines.isEmpty()) {
        const QStringList head = lines.first().trimmed().split(QLatin1Char('\t'));
        if (head.value(0).compare(QCoreApplication::translate("InspectionBook", "Item"), Qt::CaseInsensitive) == 0
            || head.value(0).compare(QStringLiteral("Item"), Qt::CaseInsensitive) == 0)
            lines.removeFirst();
    }
    int r = std::max(1, row) - 1;   // never into the header
    QList<Row> &linhas = m_book[table].linhas;
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QStringList cells = line.split(QLatin1Char('\t'));
        // A start past the end is padded with unverified rows: with two items and grid row 5, r is
        // 4 and three rows are added, the last one taking the text. The reference below is taken
        // afterwards because append may move the list's storage.
        while (r >= linhas.size())
            linhas.append(newRow());
        Row &target = linhas[r];
        // An unreadable row is replaced entirely, since its kept JSON would otherwise be written
        // to the file instead of the pasted cells.
        if (!target.legivel())
            target = newRow();
        target.item = cells.value(0);
        // A column absent from the line leaves the row's old value, while a condition text that is
        // not recognised gives -1.
        if (cells.size() > 1)
            target.condicao = InspectionFile::codeOfText(cells.at(1));
        if (cells.size() > 2)
            target.obs = cells.at(2);
        ++r;
    }
    return save(error);
}

QString InspectionBook::copy(int table) const
{
    if (table < 0 || table >= tableCount())
        return QString();
    QStringList lines;
    lines << QStringList{QCoreApplication::translate("InspectionBook", "Item"),
                         QCoreApplication::translate("InspectionBook", "Condição"),
                         QCoreApplication::translate("InspectionBook", "Obs.")}.join(QLatin1Char('\t'));
    // Unreadable rows are left out, so line numbers in the text need not match grid rows.
    for (const Row &r : m_book.at(table).linhas)
        if (r.legivel())
            lines << QStringList{r.item, conditionText(r.condicao), r.obs}.join(QLatin1Char('\t'));
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
