/*
 * Converts between the JSON of an inspection file and the in-memory Book, and reads and writes
 * that file. read() checks the document as a whole and hands it to fromJson(), which replaces
 * unusable values with defaults; save() sends the result of toJson() to disk. Rows that cannot be
 * interpreted travel through both directions as raw JSON, so a load and save does not lose them.
 */
#include "routes/core/inspection/InspectionFile.h"

#include "common/core/DayTime.h"
#include "common/core/Geral.h"
#include "platform/core/text/PlainNumber.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>


namespace InspectionFile {

namespace {

constexpr const char *kTabelas = "Tabelas";
constexpr const char *kTitulo = "Titulo";
constexpr const char *kLinhas = "Linhas";

QString textAt(const Json &row, size_t i)
{
    return i < row.size() && row[i].is_string() ? JsonFile::toQString(row[i]) : QString();
}

Row rowOf(const Json &j)
{
    Row r;
    // An empty list counts as unreadable too, and is kept raw like a value that is no list.
    if (!j.is_array() || j.empty()) {
        r.ilegivel = j;
        return r;
    }
    r.item = textAt(j, 0);
    if (j.size() > 1 && j[1].is_number()) {
        const double code = j[1].get<double>();
        // The range is tested before the cast because converting a double outside int's range is
        // undefined. Codes from 5 to 1000 survive as read, a fraction is cut (3.7 gives 3), and
        // anything outside becomes -1.
        r.condicao = code >= -1 && code <= 1000 ? int(code) : -1;
    } else {
        r.condicao = -1;
    }
    r.obs = textAt(j, 2);
    if (j.size() > 3 && j[3].is_number())
        r.setData(j[3].get<double>());
    else
        r.data = textAt(j, 3);
    // Text that does not yield a positive date in range is normalised to "0", whichever branch
    // above set it.
    if (!(r.dataValor() > 0))
        r.data = QStringLiteral("0");
    r.inspetor = textAt(j, 4);
    return r;
}

// The usual date text, plain digits with one separator, read without the general number
// reader: every row's date is checked on every save of a large file.
std::optional<double> plainNumber(QStringView text)
{
    return PlainNumber::read(text, {.maxLength = 31, .minus = false, .exponent = false});
}

} // namespace

double Row::dataValor() const
{
    // The cheap reader handles the usual form; only text it rejects goes to the general one.
    // Unreadable and out-of-range dates both give 0, so callers need only test for a value above
    // 0.
    std::optional<double> v = plainNumber(data);
    if (!v)
        v = DayTime::fromText(data.trimmed());
    return v && *v > 0 && *v < 2958466.0 ? *v : 0.0;   // up to the year 9999
}

void Row::setData(double dayTime)
{
    data = dayTime > 0 && dayTime < 2958466.0 ? DayTime::toText(dayTime) : QStringLiteral("0");
}

Book fromJson(const Json &doc)
{
    Book book;
    const Json *tabelas = doc.is_object() ? JsonFile::member(doc, kTabelas) : nullptr;
    if (!tabelas || !tabelas->is_array())
        return book;
    for (const Json &t : *tabelas) {
        Table table;
        if (t.is_object()) {
            table.titulo = JsonFile::str(t, kTitulo);
            const Json *linhas = JsonFile::member(t, kLinhas);
            if (linhas && linhas->is_array())
                for (const Json &l : *linhas)
                    table.linhas.append(rowOf(l));
        }
        // An entry that is not an object still adds an empty table, so the tables after it keep
        // their positions.
        book.append(table);
    }
    return book;
}

Json toJson(const Book &book)
{
    Json root = Json::object();
    if (book.isEmpty())
        return root;
    Json tabelas = Json::array();
    for (const Table &t : book) {
        Json table = Json::object();
        table[kTitulo] = JsonFile::fromQString(t.titulo);
        if (!t.linhas.isEmpty()) {
            Json linhas = Json::array();
            for (const Row &r : t.linhas) {
                // The raw value takes the row's place in the list, so the order of the rows is
                // unchanged.
                if (!r.legivel()) {
                    linhas.push_back(*r.ilegivel);
                    continue;
                }
                // A valid date is written as its stored text, not reformatted from the number, so
                // its digits and separator do not change on each save.
                linhas.push_back(Json::array({JsonFile::fromQString(r.item), r.condicao, JsonFile::fromQString(r.obs),
                                              JsonFile::fromQString(r.dataValor() > 0 ? r.data : QStringLiteral("0")),
                                              JsonFile::fromQString(r.inspetor)}));
            }
            table[kLinhas] = std::move(linhas);
        }
        tabelas.push_back(std::move(table));
    }
    root[kTabelas] = std::move(tabelas);
    return root;
}

Status read(const QString &path, Book &book, QString *error)
{
    book.clear();
    const JsonFile::ReadResult r = JsonFile::read(path);
    if (r.status == JsonFile::Status::Missing)
        return Status::Missing;
    // Valid JSON whose top level is a list or a plain value is also Damaged, which makes
    // InspectionBook refuse to overwrite it.
    if (!r.ok() || !r.value.is_object()) {
        if (error)
            *error = r.ok() ? QCoreApplication::translate("InspectionFile", "O arquivo %1 não é um arquivo de inspeção")
                                  .arg(QDir::toNativeSeparators(path))
                            : r.error;
        return Status::Damaged;
    }
    book = fromJson(r.value);
    return Status::Ok;
}

bool save(const QString &path, const Book &book, QString *error)
{
    return JsonFile::save(path, toJson(book), error);
}

QString pathFor(const QString &machineFolder)
{
    const QString folder = QDir::cleanPath(machineFolder);
    // cleanPath has removed a trailing slash, without which fileName() would be empty: "/rota/M1/"
    // gives "/rota/M1/M1.INSP1".
    return folder + QLatin1Char('/') + QFileInfo(folder).fileName() + QStringLiteral(".INSP1");
}

int codeOfText(const QString &text)
{
    const QString t = text.trimmed();
    // The lowest matching code wins. Accepting both texts lets a table copied in Portuguese be
    // pasted while another language is shown.
    for (int c = 0; c < InspectionConditionCount; ++c)
        if (t.compare(conditionText(c), Qt::CaseInsensitive) == 0 || t.compare(conditionSourceText(c), Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

} // namespace InspectionFile
