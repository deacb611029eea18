/*
 * Converts between the register's JSON document and the in-memory MachineRegister, and turns
 * history rows, typed or loaded, into dated and ordered entries. Reading goes through fromJson(),
 * which takes the parts one after another and leaves an unusable one at its default. Writing first
 * loads the present content with startFrom(), then replaces only the keys being saved, so the rest
 * of the document survives. The row functions and putTable() share one test of what counts as a
 * date, so a row accepted here is also one that gets written.
 */
#include "routes/core/MachineRegister.h"

#include "common/core/DayTime.h"
#include "signal/core/history/HistoryFile.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace RegisterFile {

namespace {

// Null, arrays and objects give an empty text instead of being left out, so a malformed cell still
// takes its column and the cells after it do not shift.
QString textOf(const Json &item)
{
    if (item.is_string())
        return JsonFile::toQString(item);
    if (item.is_number() || item.is_boolean())
        return History::itemText(item);
    return QString();
}

// Entry i of a history array: the value inside its one-element array (a bare value is taken too).
const Json *entryValue(const Json &arr, size_t i)
{
    // The title and description arrays may be shorter than the date array; an index past the end
    // gives nullptr and the field stays empty.
    if (!arr.is_array() || i >= arr.size())
        return nullptr;
    const Json &e = arr[i];
    // [45000.5] gives 45000.5, and an empty inner array counts as no value. Only the first item is
    // looked at.
    if (e.is_array())
        return e.empty() ? nullptr : &e[0];
    return &e;
}

// 0 stands for "no date" throughout: a missing value, an unreadable text and an unexpected type
// all end as 0. Such an entry is still loaded, but putTable() does not write it back.
double dateValue(const Json *v)
{
    if (!v)
        return 0;
    if (v->is_number())
        return v->get<double>();
    if (v->is_string())
        return dateOf(JsonFile::toQString(*v)).value_or(0);
    return 0;
}

bool usable(double d)
{
    // The finite test comes first so that NaN and infinity never reach the conversion to a
    // calendar date.
    return std::isfinite(d) && d != 0 && DayTime::toDateTime(d).isValid();
}

} // namespace

std::optional<double> dateOf(const QString &text)
{
    // A text that reads as 0 is accepted here; callers that need a real date test it with usable()
    // as well.
    const std::optional<double> d = DayTime::fromText(text.trimmed());
    if (d && std::isfinite(*d))
        return d;
    return std::nullopt;
}

MachineRegister fromJson(const Json &doc)
{
    MachineRegister reg;
    if (!doc.is_object())
        return reg;
    // Table.
    try {
        if (const Json *cad = JsonFile::member(doc, "Cadastro"); cad && cad->is_object()) {
            qsizetype width = 0;
            if (const Json *lines = JsonFile::member(*cad, "Linhas"); lines && lines->is_array()) {
                for (const Json &line : *lines) {
                    // A line that is not an array still adds an empty row, which keeps the row
                    // numbers in step with those of "Bold".
                    QStringList row;
                    if (line.is_array())
                        for (const Json &c : line)
                            row << textOf(c);
                    width = std::max(width, row.size());
                    reg.cells << row;
                }
            }
            // Short rows are filled up to the widest: lines of 3 and 1 cells become two rows of 3.
            for (QStringList &row : reg.cells)
                while (row.size() < width)
                    row << QString();
            for (const QStringList &row : reg.cells)
                reg.bold << QList<bool>(row.size(), false);
            if (const Json *bold = JsonFile::member(*cad, "Bold"); bold && bold->is_array()) {
                // The stored flags are laid over a grid of false shaped like the cells. Flags
                // beyond the grid are ignored, and cells without a flag stay plain.
                for (size_t r = 0; r < bold->size() && qsizetype(r) < reg.bold.size(); ++r) {
                    const Json &line = (*bold)[r];
                    if (!line.is_array())
                        continue;
                    for (size_t c = 0; c < line.size() && qsizetype(c) < reg.bold[qsizetype(r)].size(); ++c)
                        reg.bold[qsizetype(r)][qsizetype(c)] =
                            line[c].is_boolean() ? line[c].get<bool>() : (line[c].is_number() && line[c] != 0);
                }
            }
        }
    } catch (const Json::exception &) {
    }
    // Limited here and again in putTable(), so -5 becomes 0 and 900 becomes 500 whichever way the
    // value came in.
    reg.periodoColeta = std::clamp(JsonFile::integer(doc, "PeriodoColeta", 0), 0, 500);
    reg.diagnostico = JsonFile::str(doc, "Diagnostico");
    reg.providencias = JsonFile::str(doc, "Providencias");
    if (const Json *d = JsonFile::member(doc, "DataDiagnostico"))
        reg.dataDiagnostico = textOf(*d);
    if (const Json *d = JsonFile::member(doc, "DataProvidencias"))
        reg.dataProvidencias = textOf(*d);
    // History: three parallel arrays, as long as "Data".
    try {
        if (const Json *h = JsonFile::member(doc, "Historico"); h && h->is_object()) {
            const Json *data = JsonFile::member(*h, "Data");
            const Json *title = JsonFile::member(*h, "Titulo");
            const Json *desc = JsonFile::member(*h, "Descritivo");
            if (data && data->is_array()) {
                // "Data" alone decides how many entries there are; surplus titles or descriptions
                // are not read.
                for (size_t i = 0; i < data->size(); ++i) {
                    MachineHistory::Entry e;
                    e.date = dateValue(entryValue(*data, i));
                    if (title)
                        if (const Json *t = entryValue(*title, i))
                            e.title = textOf(*t);
                    if (desc)
                        if (const Json *t = entryValue(*desc, i))
                            e.description = textOf(*t);
                    reg.history.push_back(std::move(e));
                }
            }
        }
    } catch (const Json::exception &) {
    }
    return reg;
}

bool read(const QString &path, MachineRegister *reg, QString *error)
{
    const JsonFile::ReadResult r = JsonFile::read(path);
    // The error text is empty for a missing file, which lets the caller tell a new register from a
    // broken one. *reg is reset too, so nothing of an earlier machine remains in it.
    if (!r.ok()) {
        if (error)
            *error = r.status == JsonFile::Status::Missing ? QString() : r.error;
        *reg = MachineRegister();
        return false;
    }
    *reg = fromJson(r.value);
    return true;
}

void putTable(Json &doc, const MachineRegister &reg)
{
    // Keys can only be set on an object, so any other kind of document is replaced.
    if (!doc.is_object())
        doc = Json::object();
    Json lines = Json::array();
    Json bold = Json::array();
    for (qsizetype r = 0; r < reg.cells.size(); ++r) {
        Json line = Json::array();
        Json b = Json::array();
        for (qsizetype c = 0; c < reg.cells[r].size(); ++c) {
            line.push_back(JsonFile::fromQString(reg.cells[r][c]));
            // The bounds are tested before the flag is read, since a caller may pass fewer flags
            // than cells; a missing flag is written as false.
            b.push_back(r < reg.bold.size() && c < reg.bold[r].size() && reg.bold[r][c]);
        }
        lines.push_back(std::move(line));
        bold.push_back(std::move(b));
    }
    Json cad = Json::object();
    cad["Linhas"] = std::move(lines);
    cad["Bold"] = std::move(bold);
    doc["Cadastro"] = std::move(cad);
    doc["PeriodoColeta"] = std::clamp(reg.periodoColeta, 0, 500);
    Json data = Json::array(), title = Json::array(), desc = Json::array();
    for (const MachineHistory::Entry &e : reg.history) {
        // An entry without a usable date is left out of all three arrays at once, which keeps
        // their indexes parallel.
        if (!usable(e.date))
            continue;
        // Each value goes into its own one-element array, the shape entryValue() unwraps on
        // reading.
        data.push_back(Json::array({e.date}));
        title.push_back(Json::array({JsonFile::fromQString(e.title)}));
        desc.push_back(Json::array({JsonFile::fromQString(e.description)}));
    }
    Json h = Json::object();
    h["Data"] = std::move(data);
    h["Titulo"] = std::move(title);
    h["Descritivo"] = std::move(desc);
    doc["Historico"] = std::move(h);
}

namespace {

// The file's document to start a save from; a damaged file is kept aside first.
bool startFrom(const QString &path, Json *doc, QString *error)
{
    JsonFile::ReadResult r = JsonFile::read(path);
    if (r.ok() && r.value.is_object()) {
        *doc = std::move(r.value);
        return true;
    }
    *doc = Json::object();
    if (r.status == JsonFile::Status::Missing)
        return true;
    // The content could not be seen, so starting from an empty object would overwrite it blindly;
    // the save stops instead.
    if (r.status == JsonFile::Status::Unreadable) {
        if (error)
            *error = r.error;
        return false;
    }
    // What is left here is a file that does not parse or whose root is not an object. Unless the
    // copy succeeds the save is given up, so the only original is not overwritten.
    return !JsonFile::copyAside(path, QString(), error).isEmpty();
}

} // namespace

bool save(const QString &path, const MachineRegister &reg, QString *error)
{
    if (path.isEmpty())
        return false;
    Json doc;
    if (!startFrom(path, &doc, error))
        return false;
    putTable(doc, reg);
    return JsonFile::save(path, doc, error);
}

bool saveMemo(const QString &path, Memo which, const QString &text, double date, QString *error)
{
    if (path.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(path).absolutePath());
    Json doc;
    if (!startFrom(path, &doc, error))
        return false;
    const bool diag = which == Memo::Diagnostico;
    // Only this memo's text and date are set; the other memo, the table and the history stay as
    // loaded by startFrom().
    doc[diag ? "Diagnostico" : "Providencias"] = JsonFile::fromQString(text);
    doc[diag ? "DataDiagnostico" : "DataProvidencias"] = JsonFile::fromQString(History::dateToText(date));
    return JsonFile::save(path, doc, error);
}

std::optional<double> rowDate(const QString &shown)
{
    const QString t = shown.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    const double d = History::parseDateTimeText(t);
    // An unusable result falls through to the second reading, as a plain day number.
    if (usable(d))
        return d;
    if (const std::optional<double> n = dateOf(t); n && usable(*n))
        return n;
    return std::nullopt;
}

QString shownDate(double dayTime)
{
    return History::displayDate(dayTime);
}

QList<Row> sortRows(const QList<Row> &rows)
{
    struct Dated
    {
        double date;
        Row row;
    };
    std::vector<Dated> dated;
    QList<Row> undated;
    for (const Row &r : rows) {
        // The kept value wins over the text. Rows with no date and no text at all match none of
        // the three branches and are dropped, so the result can be shorter than the input.
        if (r.value != 0 && usable(r.value))
            dated.push_back({r.value, r});
        else if (const std::optional<double> d = rowDate(r.date))
            dated.push_back({*d, r});
        else if (!(r.date.trimmed().isEmpty() && r.title.isEmpty() && r.description.isEmpty()))
            undated << r;
    }
    // Rows equal in date, title and description keep their order. usable() has already kept NaN
    // out, which the comparison needs to be a valid ordering.
    std::stable_sort(dated.begin(), dated.end(), [](const Dated &a, const Dated &b) {
        if (a.date != b.date)
            return a.date < b.date;
        if (const int c = a.row.title.compare(b.row.title, Qt::CaseInsensitive))
            return c < 0;
        return a.row.description.compare(b.row.description, Qt::CaseInsensitive) < 0;
    });
    QList<Row> out;
    out.reserve(rows.size());
    for (Dated &d : dated) {
        // They differ when the date was read from the text; only then is the text rewritten in the
        // shown form.
        if (d.row.value != d.date)
            d.row.date = shownDate(d.date);
        d.row.value = d.date;
        out << d.row;
    }
    out << undated;
    return out;
}

// Chooses the date as sortRows() does, the kept value before the text, so both accept the same
// rows.
std::vector<MachineHistory::Entry> entriesOf(const QList<Row> &rows)
{
    std::vector<MachineHistory::Entry> out;
    for (const Row &r : rows) {
        if (r.value != 0 && usable(r.value))
            out.push_back({r.value, r.title, r.description});
        else if (const std::optional<double> d = rowDate(r.date))
            out.push_back({*d, r.title, r.description});
    }
    return out;
}

} // namespace RegisterFile
