#pragma once
// The route file (.ROTA8): a JSON array, one object per point in route order, with the keys
// "Arquivo", "Lido", "Alarme", "Index" and "Valor". Every change parses the file, edits the
// elements in place (unknown keys and the key order stay) and writes the whole document back,
// so a file that is opened and rewritten unchanged comes out byte for byte.

#include "platform/core/json/JsonFile.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace RouteFile {

inline constexpr const char *Extension = ".ROTA8";
inline constexpr const char *LogExtension = ".LogRota8";

// One point as the route window reads it.
struct Entry
{
    QString arquivo;   // relative configuration path, "\"-separated, as stored
    bool lido = false;
    int alarme = 0;    // 0..3
    int index = 0;     // machine number
    QString valor;     // last value as shown, empty when never read
};

// Reads the points of a parsed document, each key in its own guarded step. A missing or
// damaged "Lido", "Alarme" or "Valor" takes its default (unread, 0, empty); a missing "Index"
// keeps the previous point's machine number; an element without a usable "Arquivo" is no point.
std::vector<Entry> entries(const Json &doc);

struct Loaded
{
    JsonFile::Status status = JsonFile::Status::Missing;
    QString error;                 // the user's message when not Ok (a file that is not an array included)
    Json doc;
    std::vector<Entry> points;
    bool ok() const { return status == JsonFile::Status::Ok; }
};
Loaded load(const QString &path);

// The first element whose "Arquivo" equals arquivo exactly, or null.
Json *find(Json &doc, const QString &arquivo);

// Machine numbers: each (arquivo, number) sets "Index" of the first element with that
// "Arquivo"; nothing else changes. Returns the number of elements changed.
int setIndexes(Json &doc, const std::vector<std::pair<QString, int>> &numbers);
// Justified points: "Lido" true and "Alarme" 0. Returns the number of elements changed.
int justify(Json &doc, const QStringList &arquivos);
// Every element: "Lido" false and "Alarme" 0 (an element that is not an object is skipped).
int reset(Json &doc);
// A saved reading of one point; false when no element has that "Arquivo".
bool mark(Json &doc, const QString &arquivo, bool lido, int alarme, const QString &valor);
// Sets one key of an object, appending it when missing (existing keys keep their place).
void put(Json &element, const char *key, Json value);

[[nodiscard]] bool save(const QString &path, const Json &doc, QString *error = nullptr);

// The route log beside a route: the extension changed to ".LogRota8".
QString logPathOf(const QString &routePath);
// A route beside its log: the extension changed to ".ROTA8".
QString routePathOf(const QString &logPath);

// The inspection file of a machine folder (relative, "\"-separated, maybe with a trailing
// "\"): the folder + its own name + ".INSP1".
QString inspectionFileOf(const QString &machineFolder);
// The folder part of a point path with a trailing "\" (empty for a root-level point).
QString folderOf(const QString &arquivo);

// Inspection records of a reset: every row of every table gets condition 0, an empty
// observation, date "0" and an empty inspector. A file that cannot be parsed is left alone
// and reported; a missing file is not created. True when the file was rewritten.
enum class InspectionReset { Written, Missing, Damaged, Failed };
InspectionReset resetInspection(const QString &path, QString *error = nullptr);

} // namespace RouteFile
