/*
 * Reads, changes and writes a route kept as a JSON array with one object per point. load() checks
 * the shape and derives plain entries from the document; the editing functions then work on the
 * document itself, finding points by their exact "Arquivo" text, so entries taken earlier do not
 * follow those changes. Nothing reaches the disk until save() is called. The remaining functions
 * derive related paths and clear the inspection file of a machine.
 */
#include "routes/core/RouteFile.h"

#include "routes/core/inspection/InspectionFile.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <string>
#include <unordered_map>

namespace RouteFile {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("RouteFile", text);
}

QString changeExtension(const QString &path, const QString &extension)
{
    // A dot counts only after the last separator: "Area.2\Route" has no extension and just gets
    // the new one appended, while "Area.2\Route.x" loses ".x". The new extension must bring its
    // own dot.
    const int slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot > slash ? path.left(dot) : path;
    return stem + extension;
}

// The comparison is exact, letter case included; an element without a text "Arquivo" never
// matches.
bool arquivoIs(const Json &element, const QString &arquivo)
{
    const Json *a = JsonFile::member(element, "Arquivo");
    return a && a->is_string() && JsonFile::toQString(*a) == arquivo;
}

} // namespace

std::vector<Entry> entries(const Json &doc)
{
    std::vector<Entry> out;
    if (!doc.is_array())
        return out;
    out.reserve(doc.size());
    int index = 0;
    for (const Json &element : doc) {
        if (!element.is_object())
            continue;
        const Json *a = JsonFile::member(element, "Arquivo");
        // The machine number carries on over a point that lacks it.
        index = JsonFile::integer(element, "Index", index);
        // Tested after the number is read, so a skipped element still passes its "Index" on: with
        // "Index" 2, then 3 on an element without "Arquivo", then none, the last point gets 3.
        if (!a || !a->is_string() || a->get_ref<const std::string &>().empty())
            continue;
        Entry e;
        e.arquivo = JsonFile::toQString(*a);
        e.lido = JsonFile::boolean(element, "Lido", false);
        // Values outside 0 to 3 are pulled to the nearest end: 7 becomes 3 and -1 becomes 0.
        e.alarme = std::clamp(JsonFile::integer(element, "Alarme", 0), 0, 3);
        e.index = index;
        e.valor = JsonFile::str(element, "Valor");
        out.push_back(std::move(e));
    }
    return out;
}

Loaded load(const QString &path)
{
    Loaded result;
    JsonFile::ReadResult r = JsonFile::read(path);
    result.status = r.status;
    result.error = r.error;
    if (!r.ok())
        return result;
    // Valid JSON of another shape, such as a single object, is reported as damaged, so a caller
    // testing the status never takes it for an empty route.
    if (!r.value.is_array()) {
        result.status = JsonFile::Status::Damaged;
        result.error = tr("O arquivo %1 não é um arquivo de rota").arg(QFileInfo(path).fileName());
        return result;
    }
    result.doc = std::move(r.value);
    result.points = entries(result.doc);
    return result;
}

// Returns the first match, also when the same "Arquivo" occurs twice. The pointer leads into doc
// and holds only while no element is added to or removed from the array.
Json *find(Json &doc, const QString &arquivo)
{
    if (!doc.is_array())
        return nullptr;
    for (Json &element : doc)
        if (arquivoIs(element, arquivo))
            return &element;
    return nullptr;
}

void put(Json &element, const char *key, Json value)
{
    // Writing by key into a number, text or array would throw, so anything but an object is left
    // untouched.
    if (element.is_object())
        element[key] = std::move(value);
}

int setIndexes(Json &doc, const std::vector<std::pair<QString, int>> &numbers)
{
    if (!doc.is_array())
        return 0;
    // The first element of each "Arquivo".
    std::unordered_map<std::string, Json *> first;
    // The map spares a search through the whole document for each number. Its pointers stay valid
    // because the loop below changes members of elements and never the array itself.
    first.reserve(doc.size());
    for (Json &element : doc) {
        const Json *a = JsonFile::member(element, "Arquivo");
        // emplace does not replace an existing key, which keeps the first of several equal
        // elements, the same one find() would return.
        if (a && a->is_string())
            first.emplace(a->get<std::string>(), &element);
    }
    int changed = 0;
    for (const auto &[arquivo, number] : numbers) {
        const auto it = first.find(arquivo.toStdString());
        if (it == first.end())
            continue;
        Json &e = *it->second;
        const Json *old = JsonFile::member(e, "Index");
        // An "Index" that is missing, or stored as text or as a fraction, is rewritten even if it
        // reads the same. Equal integers are not counted, so a result of 0 means the document did
        // not change.
        if (!old || !old->is_number_integer() || old->get<long long>() != number) {
            put(e, "Index", number);
            ++changed;
        }
    }
    return changed;
}

int justify(Json &doc, const QStringList &arquivos)
{
    int changed = 0;
    // Counts the names found, including points that were already read; a name not in the route is
    // passed over. "Valor" keeps its text.
    for (const QString &arquivo : arquivos) {
        if (Json *e = find(doc, arquivo)) {
            put(*e, "Lido", true);
            put(*e, "Alarme", 0);
            ++changed;
        }
    }
    return changed;
}

int reset(Json &doc)
{
    int changed = 0;
    if (!doc.is_array())
        return 0;
    // Every object counts, even one already unread, so the result is the number of points reset
    // and not of differences. "Index" and "Valor" stay.
    for (Json &element : doc) {
        if (!element.is_object())
            continue;
        put(element, "Lido", false);
        put(element, "Alarme", 0);
        ++changed;
    }
    return changed;
}

// False means the point is not in the route and nothing was changed; the other members of the
// element are kept.
bool mark(Json &doc, const QString &arquivo, bool lido, int alarme, const QString &valor)
{
    Json *e = find(doc, arquivo);
    if (!e)
        return false;
    put(*e, "Lido", lido);
    put(*e, "Alarme", alarme);
    put(*e, "Valor", JsonFile::fromQString(valor));
    return true;
}

bool save(const QString &path, const Json &doc, QString *error)
{
    return JsonFile::save(path, doc, error);
}

QString logPathOf(const QString &routePath)
{
    return changeExtension(routePath, QLatin1String(LogExtension));
}

QString routePathOf(const QString &logPath)
{
    return changeExtension(logPath, QLatin1String(Extension));
}

QString folderOf(const QString &arquivo)
{
    // Read with "\\" or "/", as every stored path.
    const int slash = std::max(arquivo.lastIndexOf(QLatin1Char('\\')), arquivo.lastIndexOf(QLatin1Char('/')));
    // The separator stays on the result: "Area\Pump\P1" gives "Area\Pump\", and a point directly
    // in the base folder gives an empty text.
    return slash < 0 ? QString() : arquivo.left(slash + 1);
}

QString inspectionFileOf(const QString &machineFolder)
{
    QString folder = machineFolder;
    // All trailing separators go first, otherwise the name taken below would be empty.
    // "Area\Pump\" gives "Area\Pump\Pump.INSP1"; a text of separators only gives an empty path.
    while (folder.endsWith(QLatin1Char('\\')))
        folder.chop(1);
    if (folder.isEmpty())
        return QString();
    const QString name = folder.mid(folder.lastIndexOf(QLatin1Char('\\')) + 1);
    return folder + QLatin1Char('\\') + name + QStringLiteral(".INSP1");
}

InspectionReset resetInspection(const QString &path, QString *error)
{
    InspectionFile::Book book;
    // A missing or damaged file ends here, before anything is written.
    switch (InspectionFile::read(path, book, error)) {
    case InspectionFile::Status::Missing:
        return InspectionReset::Missing;
    case InspectionFile::Status::Damaged:
        return InspectionReset::Damaged;
    case InspectionFile::Status::Ok:
        break;
    }
    for (InspectionFile::Table &table : book) {
        for (InspectionFile::Row &row : table.linhas) {
            // Rows that are not legible keep their content and go back into the file with the rest
            // of the book.
            if (!row.legivel())
                continue;
            row.condicao = 0;
            row.obs.clear();
            row.data = QStringLiteral("0");
            row.inspetor.clear();
        }
    }
    // The whole book is written once, after every table has been cleared in memory.
    return InspectionFile::save(path, book, error) ? InspectionReset::Written : InspectionReset::Failed;
}

} // namespace RouteFile
