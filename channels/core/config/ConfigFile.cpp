/*
 * Converts configurations between their JSON form and ConfigDocument, and derives from a
 * configuration's path the names that belong to it. Bytes and file paths both end in the Json
 * overload of parse, which checks the structure and fills the document; the other overloads only
 * add their read errors. Nothing is kept between calls. The path functions share one
 * case-insensitive prefix comparison on cleaned text, except insideBase, which asks the file
 * system and so needs the base and at least the file's folder to exist.
 */
#include "channels/core/config/ConfigFile.h"

#include "common/core/StoredPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString tr(const char *text) { return QCoreApplication::translate("ConfigFile", text); }

// A text key; a number (as an older file may hold the port) gives its text.
QString text(const Json &obj, std::string_view key, const QString &def = QString())
{
    const Json *m = JsonFile::member(obj, key);
    if (!m)
        return def;
    // Integers are turned into decimal text, so a port stored as 30303 reads as "30303". A
    // fraction, a boolean or null gives the default, just as a missing key does.
    if (m->is_string())
        return JsonFile::toQString(*m);
    if (m->is_number_integer())
        return QString::number(m->get<long long>());
    return def;
}

// An empty text stays empty instead of becoming "/", so callers can still recognise a folder that
// is not set.
QString withSlash(QString s)
{
    s.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!s.isEmpty() && !s.endsWith(QLatin1Char('/')))
        s += QLatin1Char('/');
    return s;
}

// path relative to base ignoring letter case ("/" separated), or nullopt when outside.
std::optional<QString> relative(const QString &base, const QString &path)
{
    // The slash added to the base makes the prefix end at a folder boundary: base "C:/Dados" does
    // not match "C:/Dados2/P1.CFG9". For "c:\dados\Obra\P1.CFG9" the result is "Obra/P1.CFG9",
    // with the letter case of the path kept. The base folder itself counts as outside, because its
    // cleaned path has no final slash.
    const QString b = withSlash(QDir::cleanPath(QString(base).replace(QLatin1Char('\\'), QLatin1Char('/'))));
    const QString p = QDir::cleanPath(QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')));
    if (b.isEmpty() || !p.startsWith(b, Qt::CaseInsensitive))
        return std::nullopt;
    return p.mid(b.size());
}

} // namespace

namespace ConfigFile {

Json toJson(const ConfigDocument &d)
{
    using JsonFile::fromQString;
    Json o = Json::object();
    o["HID"] = d.link.hid;
    o["Internet"] = d.link.internet;
    o["Intranet"] = d.link.intranet;
    o["USB"] = d.link.usb;
    o["IP"] = fromQString(d.link.ip.isEmpty() ? QStringLiteral("0.0.0.0") : d.link.ip);
    o["NOMEIP"] = fromQString(d.link.nomeIp);
    o["URL"] = fromQString(d.link.url);
    o["Porta"] = fromQString(d.link.porta);
    o["Versao"] = fromQString(d.versao);
    o["NomeConfig"] = fromQString(d.nomeConfig);
    o["Termometro"] = d.link.termometro;
    Json canais = Json::array();
    for (const Json &c : d.canais)
        canais.push_back(c);
    o["Canais"] = std::move(canais);
    return o;
}

Parsed parse(const Json &j)
{
    // Both refusals return before doc is set, so an empty doc is the sign of failure and a partly
    // filled document is never handed out.
    Parsed r;
    if (!j.is_object()) {
        r.error = tr("O arquivo não contém uma configuração");
        return r;
    }
    const Json *canais = JsonFile::member(j, "Canais");
    if (!canais || !canais->is_array()) {
        r.error = tr("O arquivo não contém a lista de canais");
        return r;
    }
    ConfigDocument d;
    d.link.usb = JsonFile::boolean(j, "USB");
    d.link.url = text(j, "URL");
    d.link.intranet = JsonFile::boolean(j, "Intranet");
    d.link.internet = JsonFile::boolean(j, "Internet");
    d.link.ip = text(j, "IP", QStringLiteral("0.0.0.0"));
    // The default above covers a missing key; this covers a key that is present but empty.
    if (d.link.ip.isEmpty())
        d.link.ip = QStringLiteral("0.0.0.0");
    d.link.porta = text(j, "Porta");
    d.link.nomeIp = text(j, "NOMEIP");
    const Json *hid = JsonFile::member(j, "HID");
    // A "HID" that is not a boolean counts as absent. The order of the tests in the next line also
    // keeps get<bool> away from other types, where it would throw.
    d.hidPresent = hid && hid->is_boolean();
    d.link.hid = d.hidPresent && hid->get<bool>();
    d.link.termometro = JsonFile::boolean(j, "Termometro");
    d.versao = text(j, "Versao");
    d.nomeConfig = text(j, "NomeConfig");
    d.canais.assign(canais->begin(), canais->end());
    r.doc = std::move(d);
    return r;
}

Parsed parse(const QByteArray &bytes)
{
    const JsonFile::ReadResult rr = JsonFile::parse(bytes);
    if (!rr.ok()) {
        Parsed r;
        r.error = rr.error;
        return r;
    }
    return parse(rr.value);
}

Parsed read(const QString &path)
{
    const JsonFile::ReadResult rr = JsonFile::read(path);
    if (!rr.ok()) {
        Parsed r;
        r.error = rr.error;
        return r;
    }
    Parsed r = parse(rr.value);
    // Only an error about the content gets the path in front; an error from reading the file is
    // passed on above as it came.
    if (!r.doc)
        r.error = QDir::toNativeSeparators(path) + QLatin1Char('\n') + r.error;
    return r;
}

QString storedName(const QString &base, const QString &path)
{
    const std::optional<QString> rel = relative(base, path);
    return StoredPath::toStored(rel ? *rel : QDir::cleanPath(path));
}

QString alarmFile(const QString &baseAlarmes, const QString &base, const QString &path)
{
    const std::optional<QString> rel = relative(base, path);
    if (!rel || baseAlarmes.isEmpty())
        return {};
    QString r = *rel;
    const qsizetype slash = r.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = r.lastIndexOf(QLatin1Char('.'));
    // A dot before the last slash belongs to a folder name and must stay: "v1.2/P1" keeps its
    // text, while "Obra/P1.CFG9" becomes "Obra/P1" and ends as "Obra/P1.json" under the alarm
    // folder. With neither dot nor slash both positions are -1 and nothing is cut.
    if (dot > slash)
        r.truncate(dot);
    return withSlash(baseAlarmes) + r + QStringLiteral(".json");
}

QString audioFolder(const QString &path)
{
    QString p = path;
    // The 5 removed is the length of ".CFG9". Another extension stays in the folder name:
    // "P1.json" gives "P1.json/".
    if (p.endsWith(QLatin1String(".CFG9"), Qt::CaseInsensitive))
        p.chop(5);
    return p + QLatin1Char('/');
}

bool insideBase(const QString &base, const QString &path)
{
    const QString b = QFileInfo(base).canonicalFilePath();
    const QFileInfo fi(path);
    // A file still to be written is judged by its folder.
    QString p = fi.canonicalFilePath();
    // canonicalFilePath is empty for a file that does not exist, so its folder is resolved and the
    // name put back. If the folder is missing too, p stays empty and the answer is false.
    if (p.isEmpty()) {
        const QString folder = QFileInfo(fi.absolutePath()).canonicalFilePath();
        if (!folder.isEmpty())
            p = folder + QLatin1Char('/') + fi.fileName();
    }
    if (b.isEmpty() || p.isEmpty())
        return false;
    return p.startsWith(withSlash(b));   // canonical paths carry the real letter case
}

} // namespace ConfigFile
