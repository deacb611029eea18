#include "routes/core/CollectorExchange.h"

#include "channels/core/config/ConfigFile.h"
#include "common/core/Codecs.h"
#include "common/core/DayTime.h"
#include "common/core/FastCopy.h"
#include "common/core/NumberFormat.h"
#include "common/core/StoredPath.h"
#include "common/iface/CollectorAlarmWriter.h"
#include "platform/core/ini/Windows1252.h"
#include "platform/core/io/AtomicWrite.h"
#include "platform/core/io/SideBySide.h"
#include "platform/core/json/JsonFile.h"
#include "routes/core/CollectorImportFiles.h"
#include "routes/core/CollectorImportFolders.h"
#include "routes/core/RouteFile.h"
#include "signal/core/TabSetup.h"
#include "signal/core/files/TabSettings.h"
#include "signal/core/history/HistoryEnds.h"
#include "signal/core/history/HistoryFile.h"
#include "signal/core/history/HistoryLayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <optional>

namespace CollectorExchange {

namespace {

const QString kGeral = QStringLiteral("Geral");
const QString kDir = QStringLiteral("Dir");

QString withSlash(const QString &folder)
{
    QString f = StoredPath::fromStored(folder);
    if (!f.endsWith(u'/'))
        f += u'/';
    return f;
}

// path relative to base (letter case ignored), "\"-separated; empty when outside.
QString relativeIgnoringCase(const QString &base, const QString &path)
{
    const QString b = QDir::cleanPath(StoredPath::fromStored(base));
    const QString p = QDir::cleanPath(StoredPath::fromStored(path));
    if (b.isEmpty())
        return QString();
    const QString prefix = b.endsWith(u'/') ? b : b + u'/';
    if (!p.startsWith(prefix, Qt::CaseInsensitive))
        return QString();
    return StoredPath::toStored(p.mid(prefix.size()));
}

QString withoutExtension(const QString &path)
{
    const int slash = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    const int dot = path.lastIndexOf(u'.');
    return dot > slash ? path.left(dot) : path;
}

QStringList components(const QString &stored)
{
    return stored.split(QRegularExpression(QStringLiteral("[\\\\/]")), Qt::SkipEmptyParts);
}

// A number written with "." or ","; nullopt for anything else (empty included).
std::optional<double> cardNumber(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // Kept in single precision by every reader of the files it goes into.
    const auto v = NumberFormat::parse(t);
    if (!v || !NumberFormat::fitsSingle(*v))
        return std::nullopt;
    return v;
}

QString withSeparator(QString text)
{
    text = text.trimmed();
    AjustaSeparadorDecimal(text);
    return text;
}

bool saveIni(const IniFile &ini, const QString &path, QStringList *errors)
{
    QString error;
    if (ini.save(path, &error))
        return true;
    if (errors)
        errors->append(error.isEmpty() ? path : error);
    return false;
}

// Highest k + 1 of the point files "<route>_<k>.QDRT1" present in folder (letter case ignored).
int pointFilesPresent(const QString &folder, const QString &route)
{
    const QRegularExpression re(QStringLiteral("^%1_(\\d{1,9})\\.QDRT1$").arg(QRegularExpression::escape(route)),
                                QRegularExpression::CaseInsensitiveOption);
    int top = 0;
    const QStringList names = QDir(folder).entryList(QDir::Files);
    for (const QString &n : names) {
        const auto m = re.match(n);
        if (m.hasMatch())
            top = std::max(top, m.captured(1).toInt() + 1);
    }
    return top;
}

// Restores path from "<path>bck" (when present); true when the copy was made.
bool restoreFromBackup(const QString &path)
{
    const QString bck = StoredPath::findExisting(path + QLatin1String(BackupSuffix));
    if (!QFileInfo(bck).isFile())
        return false;
    return FastCopy::copy(bck, path, FastCopy::Mode::Overwrite) == FastCopy::Result::Copied;
}

struct TabInfo
{
    int norma = -1;
    int freqMax = -1;
    int nroPontos = -1;
    TAlarme alarme;
};

std::vector<TabInfo> tabsOf(const Json &channel)
{
    std::vector<TabInfo> tabs;
    const Json *abas = JsonFile::member(channel, "Abas");
    if (!abas || !abas->is_array())
        return tabs;
    for (const Json &aba : *abas) {
        TabInfo t;
        if (aba.is_object()) {
            TabSettings::Settings s;
            s.norma = -1;
            s.freqMax = -1;
            s.nroPontos = -1;
            TabSettings::apply(aba, s);
            t.norma = s.norma;
            t.freqMax = s.freqMax;
            t.nroPontos = s.nroPontos;
            t.alarme = s.alarme;
        }
        tabs.push_back(t);
    }
    return tabs;
}

// A name the collector's character set (Windows-1252) holds as it is. A name that does not
// fit reaches the card with "?" in place of what it could not hold.
bool fitsCard(const QString &text) { return Windows1252::decode(Windows1252::encode(text)) == text; }

// The configuration's channel a card "Nome" stands for: the channel of that name, then one of
// that name in another letter case, then the only channel whose name the card's character set
// turns into the same text. Null when none; null with *refusal when several channels would
// give the same text on the card (the readings cannot be told apart).
const Json *channelNamed(const std::vector<Json> &canais, const QString &nome, QString *refusal)
{
    const auto nameOf = [](const Json &ch) { return JsonFile::str(ch, "Nome").trimmed(); };
    for (const Json &ch : canais)
        if (ch.is_object() && nameOf(ch) == nome)
            return &ch;
    for (const Json &ch : canais)
        if (ch.is_object() && nameOf(ch).compare(nome, Qt::CaseInsensitive) == 0)
            return &ch;
    const QByteArray bytes = Windows1252::encode(nome);
    const Json *found = nullptr;
    QStringList names;
    for (const Json &ch : canais)
        if (ch.is_object() && Windows1252::encode(nameOf(ch)) == bytes) {
            found = found ? found : &ch;
            names << nameOf(ch);
        }
    if (names.size() > 1) {
        *refusal = QCoreApplication::translate("CollectorExchange",
                                               "o nome de canal \"%1\" do coletor corresponde a mais de um canal: %2")
                       .arg(nome, names.join(QStringLiteral(", ")));
        return nullptr;
    }
    return found;
}

// A card's configuration path whose components hold "?" (names the card could not hold) is
// taken back to the folders and configuration that give the same text on the card; false
// with *refusal when none or several do, so that no folder is ever made from such a name.
bool mapCardFolders(ImportFolders &folders, const QString &diretorioBase, QStringList &dir, QString *refusal)
{
    if (std::none_of(dir.cbegin(), dir.cend(), [](const QString &c) { return c.contains(u'?'); }))
        return true;
    QString current = withSlash(diretorioBase);
    for (qsizetype i = 0; i < dir.size(); ++i) {
        const bool last = i == dir.size() - 1;
        const QString &c = dir[i];
        if (c.contains(u'?')) {
            const QByteArray bytes = Windows1252::encode(c);
            QStringList found;
            const QFileInfoList entries =
                QDir(current).entryInfoList(last ? QDir::Files : QDir::Dirs | QDir::NoDotAndDotDot);
            for (const QFileInfo &e : entries) {
                if (last && e.suffix().compare(QLatin1String("CFG9"), Qt::CaseInsensitive) != 0)
                    continue;
                const QString name = last ? e.completeBaseName() : e.fileName();
                if (Windows1252::encode(name) == bytes)
                    found << name;
            }
            if (found.size() != 1) {
                *refusal = QCoreApplication::translate("CollectorExchange",
                                                       "a pasta \"%1\" do coletor não corresponde a uma pasta da base")
                               .arg(c);
                return false;
            }
            dir[i] = found.front();
        }
        current = withSlash(folders.resolve(current, dir[i]));
    }
    return true;
}

// The name of the channel's own tab for the readings of section t, taken in mode code at the
// collector's own frequency and lines: the tab whose mode, frequency and lines match (tab t
// first when it is one), then tab t when its mode matches, then the first tab of the mode; the
// fixed name when the configuration does not tell.
QString tabNameFor(const std::vector<TabInfo> *tabs, int t, int code)
{
    if (tabs) {
        const auto nameOf = [](const TabInfo &i) {
            TabSetup s;
            s.modeIndex = i.norma;
            s.indexFreq = i.freqMax;
            s.indexPontos = i.nroPontos;
            return s.nome();
        };
        const auto sameMode = [code](const TabInfo &i) { return i.norma == code; };
        const auto sameSettings = [code](const TabInfo &i) {
            return i.norma == code && exportable(i.norma, i.freqMax, i.nroPontos);
        };
        const TabInfo *atIndex = t >= 0 && std::size_t(t) < tabs->size() ? &(*tabs)[std::size_t(t)] : nullptr;
        std::vector<const TabInfo *> order;
        if (atIndex && sameSettings(*atIndex))
            order.push_back(atIndex);
        for (const TabInfo &i : *tabs)
            if (sameSettings(i))
                order.push_back(&i);
        if (atIndex && sameMode(*atIndex))
            order.push_back(atIndex);
        for (const TabInfo &i : *tabs)
            if (sameMode(i))
                order.push_back(&i);
        for (const TabInfo *i : order)
            if (const QString n = nameOf(*i); !n.isEmpty())
                return n;
    }
    return fixedTabName(code);
}

using ImportFiles::toSecond;

} // namespace

QString fixedTabName(int code)
{
    switch (code) {
    case 0: return QStringLiteral("E 1kHz 8k");
    case 1: return QStringLiteral("A 5kHz 8k");
    case 2: return QStringLiteral("V 2kHz 8k");
    default: return QStringLiteral(" 8k");
    }
}

bool exportable(int norma, int freqMax, int nroPontos)
{
    if (nroPontos != 2)
        return false;
    switch (norma) {
    case 0: return freqMax == 4;
    case 1: return freqMax == 6;
    case 2: return freqMax == 5;
    case 3: return true;
    default: return false;
    }
}

QString levelText(double level)
{
    // Levels are kept in single precision: 0.35 is 0.34999999. The product is taken to the
    // micro-unit first, so that the level as the user typed it decides the rounding.
    const double v = NumberFormat::round(std::round(level * 10.0 * 1e6) / 1e6);
    if (!std::isfinite(v) || std::fabs(v) > 2e9)
        return QStringLiteral("0");
    return QString::number(qint64(v));
}

// ---------------------------------------------------------------------------------------------
// Export

ExportResult exportRoute(const QString &diretorioBase, const QString &cardFolder, const QString &routePath,
                         const Progress &progress)
{
    ExportResult res;
    const RouteFile::Loaded route = RouteFile::load(routePath);
    if (!route.ok()) {
        res.errors.append(route.error);
        return res;
    }
    const QString name = QFileInfo(routePath).completeBaseName();
    const QString folder = withSlash(cardFolder) + name + u'/';
    if (!QDir().mkpath(folder)) {
        res.errors.append(QCoreApplication::translate("CollectorExchange", "Não foi possível criar a pasta %1")
            .arg(QDir::toNativeSeparators(folder)));
        return res;
    }
    res.routeFile = folder + name + QLatin1String(RouteExtension);

    QString nome = relativeIgnoringCase(diretorioBase, routePath);
    nome = nome.isEmpty() ? name : withoutExtension(nome);

    IniFile routeIni;
    routeIni.setValue(kGeral, QStringLiteral("Nome"), nome);

    int n = 0;
    const int count = int(route.points.size());
    for (int p = 0; p < count; ++p) {
        const RouteFile::Entry &e = route.points[std::size_t(p)];
        if (progress)
            progress(p, count, RouteFile::folderOf(e.arquivo));
        const StoredPath::Inside cfgAt = StoredPath::resolveInside(diretorioBase, e.arquivo + QStringLiteral(".CFG9"));
        if (!cfgAt.ok()) {
            res.errors.append(cfgAt.refusal);
            continue;
        }
        const QString cfgPath = cfgAt.path;
        if (!QFileInfo(cfgPath).isFile()) {
            ++res.pointsWithoutConfig;
            continue;
        }
        const ConfigFile::Parsed cfg = ConfigFile::read(cfgPath);
        if (!cfg.doc) {
            ++res.pointsWithoutConfig;
            continue;
        }
        const QStringList dir = components(e.arquivo);
        if (!fitsCard(e.arquivo))
            res.unwritableNames.append(QDir::toNativeSeparators(StoredPath::fromStored(e.arquivo)));
        for (const Json &channel : cfg.doc->canais) {
            if (!channel.is_object())
                continue;
            const std::vector<TabInfo> tabs = tabsOf(channel);
            if (tabs.empty() || !exportable(tabs.back().norma, tabs.back().freqMax, tabs.back().nroPontos)) {
                ++res.channelsPassedOver;
                continue;
            }
            IniFile point;
            for (int i = 0; i < dir.size(); ++i)
                point.setValue(kDir, QString::number(i), dir[i]);
            point.setInt(kGeral, QStringLiteral("Nr_Dir"), int(dir.size()));
            point.setValue(kGeral, QStringLiteral("Coletor"), QLatin1String(CollectorModel));
            const QString nome = JsonFile::str(channel, "Nome");
            if (!fitsCard(nome))
                res.unwritableNames.append(QDir::toNativeSeparators(StoredPath::fromStored(e.arquivo)) + QStringLiteral(": ")
                                           + nome);
            point.setValue(kGeral, QStringLiteral("Nome"), nome);
            point.setBool(kGeral, QStringLiteral("Temperatura"), JsonFile::boolean(channel, "Termometro"));
            point.setInt(kGeral, QStringLiteral("Lido"), 0);
            for (std::size_t t = 0; t < tabs.size(); ++t) {
                const QString section = QStringLiteral("N_%1").arg(t);
                point.setInt(section, QStringLiteral("N"), tabs[t].norma);
                const TAlarme &a = tabs[t].alarme;
                if (a.Ativo[0]) {
                    point.setValue(section, QStringLiteral("AR1"), levelText(a.Nivel1[0]));
                    point.setValue(section, QStringLiteral("AR2"), levelText(a.Nivel2[0]));
                }
                if (a.Ativo[1]) {
                    point.setValue(section, QStringLiteral("AP1"), levelText(a.Nivel1[1]));
                    point.setValue(section, QStringLiteral("AP2"), levelText(a.Nivel2[1]));
                }
            }
            point.setInt(kGeral, QStringLiteral("Nr_N"), int(tabs.size()));
            if (saveIni(point, folder + QStringLiteral("%1_%2").arg(name).arg(n) + QLatin1String(PointExtension),
                        &res.errors))
                ++n;
        }
    }
    routeIni.setInt(kGeral, QStringLiteral("NR_P"), n);
    routeIni.setInt(kGeral, QStringLiteral("PL"), 0);
    res.pointFiles = n;
    const bool saved = saveIni(routeIni, res.routeFile, &res.errors)
                       && saveIni(routeIni, res.routeFile + QLatin1String(BackupSuffix), &res.errors);
    res.ok = saved && res.errors.isEmpty();
    return res;
}

// ---------------------------------------------------------------------------------------------
// Card files as read

bool safeComponent(const QString &c)
{
    if (c.trimmed().isEmpty() || c == u'.' || c == QLatin1String(".."))
        return false;
    if (c.contains(u'/') || c.contains(u'\\') || StoredPath::hasControlCharacters(c))
        return false;
    // A drive ("C:") or any other colon form names a place outside the base on Windows.
    if (c.contains(u':'))
        return false;
    return !QDir::isAbsolutePath(c);
}

QString PointFile::configPath() const { return dir.join(u'\\'); }

QString PointFile::channelFolder() const
{
    const QStringList parent = dir.mid(0, dir.size() - 1);
    return (parent.isEmpty() ? QString() : parent.join(u'\\') + u'\\') + nome + u'\\';
}

PointFile readPoint(const IniFile &ini)
{
    PointFile p;
    const int nrDir = ini.valueInt(kGeral, QStringLiteral("Nr_Dir"), 0);
    const int dirKeys = int(ini.keys(kDir).size());
    if (nrDir <= 0) {
        p.refusal = QCoreApplication::translate("CollectorExchange", "ponto sem pastas");
        return p;
    }
    if (nrDir > dirKeys) {
        p.refusal = QCoreApplication::translate("CollectorExchange", "ponto com pastas incompletas");
        return p;
    }
    for (int i = 0; i < nrDir; ++i) {
        const QString c = ini.value(kDir, QString::number(i)).trimmed();
        if (!safeComponent(c)) {
            p.refusal = QCoreApplication::translate("CollectorExchange", "caminho inválido no ponto: \"%1\"").arg(c);
            return p;
        }
        p.dir.append(c);
    }
    p.nome = ini.value(kGeral, QStringLiteral("Nome")).trimmed();
    if (!safeComponent(p.nome)) {
        p.refusal = QCoreApplication::translate("CollectorExchange", "nome de canal inválido no ponto: \"%1\"")
            .arg(p.nome);
        return p;
    }
    p.coletor = ini.value(kGeral, QStringLiteral("Coletor"));
    const int nrN = std::clamp(ini.valueInt(kGeral, QStringLiteral("Nr_N"), 0), 0, int(ini.sections().size()));
    for (int t = 0; t < nrN; ++t) {
        const QString section = QStringLiteral("N_%1").arg(t);
        Section s;
        s.code = ini.valueInt(section, QStringLiteral("N"), -1);
        const auto level = [&](const char *key) {
            const QString v = ini.value(section, QLatin1String(key)).trimmed();
            return v.isEmpty() ? QStringLiteral("0") : v;
        };
        s.ar1 = level("AR1");
        s.ar2 = level("AR2");
        s.ap1 = level("AP1");
        s.ap2 = level("AP2");
        const int keyCount = int(ini.keys(section).size());
        for (int j = 0; j < keyCount; ++j) {
            const QString d = ini.value(section, QStringLiteral("D_%1").arg(j));
            if (d.trimmed().isEmpty())
                break;
            const QStringList f = d.split(u'\t');
            const auto date = cardNumber(f.value(0));
            const auto rms = cardNumber(f.value(1));
            const auto peak = cardNumber(f.value(2));
            QDate day;
            QTime time;
            if (f.size() < 3 || !date || !rms || !peak || !DayTime::split(*date, &day, &time)) {
                ++s.skippedReadings;
                continue;
            }
            s.readings.push_back(Reading{*date, withSeparator(f[0]), withSeparator(f[1]), withSeparator(f[2])});
        }
        p.sections.push_back(std::move(s));
    }
    return p;
}

// ---------------------------------------------------------------------------------------------
// Import

QString pointFilePath(const QString &collectorRouteFile, const QString &route, int k)
{
    const QString folder = withSlash(QFileInfo(collectorRouteFile).absolutePath());
    return StoredPath::findExisting(folder + QStringLiteral("%1_%2").arg(route).arg(k) + QLatin1String(PointExtension));
}

std::optional<RouteInfo> readRouteFile(const QString &collectorRouteFile, QString *error)
{
    IniFile ini;
    QString err;
    if (!QFileInfo(collectorRouteFile).isFile() || !ini.load(collectorRouteFile, &err)) {
        if (error)
            *error = err.isEmpty() ? QCoreApplication::translate("CollectorExchange", "Arquivo não encontrado: %1")
                .arg(collectorRouteFile) : err;
        return std::nullopt;
    }
    if (ini.valueInt(kGeral, QStringLiteral("NR_P"), 0) == 0 && restoreFromBackup(collectorRouteFile))
        ini.load(collectorRouteFile, &err);
    RouteInfo info;
    info.nome = ini.value(kGeral, QStringLiteral("Nome")).trimmed();
    info.nrP = std::max(0, ini.valueInt(kGeral, QStringLiteral("NR_P"), 0));
    const QStringList parts = components(info.nome);
    info.route = parts.isEmpty() ? QString() : parts.last();
    if (info.route.isEmpty() || !safeComponent(info.route)) {
        if (error)
            *error = QCoreApplication::translate("CollectorExchange", "A rota do coletor não tem nome válido: %1")
                .arg(collectorRouteFile);
        return std::nullopt;
    }
    // A damaged count never makes the walk go beyond the point files present.
    info.nrP = std::min(info.nrP, pointFilesPresent(QFileInfo(collectorRouteFile).absolutePath(), info.route));
    return info;
}

namespace {

// The outcome of one write of an import, merged into the result in the order planned.
struct WriteOutcome
{
    int rowsAdded = 0;
    int signalFiles = 0;
    int alarmFiles = 0;
    int failures = 0;
    QStringList notes;
};

// Reading, building and writing the files of an import run side by side on this many threads.
constexpr int kThreads = 8;

using ImportFiles::LoadedHistory;
using ImportFiles::loadHistory;

// A history as the import changes it: loaded once, every new reading of every section that
// names it planned, saved once at the end with the rows whose signal summaries reached the disk.
struct HistoryWork
{
    QString path;
    QString folder;
    Json doc;                                     // read whole
    QByteArray bytes;                             // or in the program's layout
    std::optional<JsonLayout::Layout> layout;
    std::optional<History::Layout::Ends> ends;    // bytes are the file's ends (see LoadedHistory)
    std::vector<Json> appended;                   // the rows going into the file, in card order
    std::vector<qint64> inFile;       // seconds of the rows in the file, sorted
    std::set<qint64> planned;         // seconds of the rows this import adds
    bool present(qint64 second) const
    {
        return std::binary_search(inFile.begin(), inFile.end(), second) || planned.count(second) > 0;
    }
    struct NewRow
    {
        Json row;
        QString signalPath;           // the reading's summary
        std::size_t reading;          // index into ImportPlan::readings
        bool appended = false;        // its summary is on disk: the row goes into the file
    };
    std::vector<NewRow> rows;         // in card order
    int added = 0;                    // rows going into the file (after the summaries were written)

    // The file's new bytes: the rows spliced into the bytes read (bytes[0, cut) + text +
    // bytes[resume, end), written without joining them), or the document written whole (all of it
    // in text). The rows go in date order, as a tab's own append puts them: a reading older than
    // the last rows goes before them (readers such as the cascade take the rows in file order).
    History::Layout::Splice newBytes()
    {
        if (layout)
            return History::Layout::rowsInDateOrder(bytes, *layout, appended);
        Json &data = doc["Data"];
        const auto dateOf = [](const Json &row) {
            return row.is_array() && !row.empty() ? std::optional<double>(History::dateFromItem(row[0])) : std::nullopt;
        };
        std::vector<std::optional<double>> existing, added;
        for (const Json &row : data)
            existing.push_back(dateOf(row));
        for (const Json &row : appended)
            added.push_back(dateOf(row));
        Json merged = Json::array();
        for (std::size_t i : History::Layout::dateOrder(existing, added))
            merged.push_back(i < existing.size() ? std::move(data[i]) : appended[i - existing.size()]);
        data = std::move(merged);
        History::Layout::Splice whole;
        whole.text = JsonFile::dump(doc);
        return whole;
    }
};

// A reading of the card and what makes it complete: its summary and its row on disk.
struct ReadingWork
{
    std::size_t history = 0;
    bool rowOnDisk = false;           // the history held its row before this import
    QString signalPath;
    int sameAs = -1;                  // a reading of the same second planned earlier (a repeat)
};

struct ImportPlan
{
    std::map<QString, LoadedHistory> loaded;              // existing histories read ahead (by path)
    std::map<QString, std::size_t> historyIndex;          // history key -> histories
    std::vector<HistoryWork> histories;
    std::vector<ReadingWork> readings;
    QSet<QString> summariesPlanned;                       // lower-case paths
    std::vector<ImportFiles::Summary> summaries;
    std::vector<std::pair<QString, std::vector<TValJson>>> alarms;   // channel folder, readings in order
};

// The key of a history: an existing file by its own path; one still to be made by its path
// ignoring letter case, as the finding of existing files does.
QString historyKey(const QString &path, bool exists)
{
    return exists ? path : QStringLiteral("?") + path.toLower();
}

bool fileOnDisk(const QString &path) { return QFileInfo::exists(StoredPath::findExisting(path)); }

// One section of one point: its new readings planned as rows, the summaries missing for its
// readings planned (also for readings whose row is already in the history: an import cut
// short left them so), and the alarm-state reading planned; nothing is written here but folders.
void planSection(const ImportOptions &o, const PointFile &point, const Section &s, const QString &tabName,
                 ImportFolders &folders, ImportPlan &plan, ImportResult &res)
{
    const QString relFolder = point.channelFolder() + tabName + u'\\';
    const QString folder = withSlash(folders.resolve(o.diretorioBase, relFolder));
    const QString histPath = folders.findExisting(folder + tabName + QStringLiteral(".HST9"));
    res.readings += int(s.readings.size());
    if (s.readings.empty())
        return;

    const bool histExists = folders.exists(histPath);
    const QString key = historyKey(histPath, histExists);
    std::size_t hi = 0;
    if (const auto it = plan.historyIndex.find(key); it != plan.historyIndex.end()) {
        hi = it->second;
    } else {
        // Only the dates of the rows are needed: the document is appended to and written back as it is.
        LoadedHistory hist;
        if (const auto ahead = plan.loaded.find(histPath); ahead != plan.loaded.end()) {
            hist = std::move(ahead->second);
            plan.loaded.erase(ahead);
        } else {
            hist = loadHistory(histPath);
        }
        const auto unreadable = [&] {
            res.skipped.append(QCoreApplication::translate("CollectorExchange",
                                                           "histórico ilegível, leituras não importadas: %1")
                                   .arg(histPath));
        };
        HistoryWork w;
        w.path = histPath;
        w.folder = folder;
        if (hist.layout) {
            if (hist.dataIsNotArray)
                return unreadable();
            w.inFile = std::move(hist.rowSeconds);
            w.bytes = std::move(hist.bytes);
            w.layout = std::move(hist.layout);
            w.ends = std::move(hist.ends);
            if (w.ends)
                w.ends->bytes.clear();   // the same as bytes
        } else {
            Json doc;
            JsonFile::ReadResult &read = hist.general;
            if (read.status == JsonFile::Status::Missing) {
                doc = Json::object();
            } else if (!read.ok() || !read.value.is_object()
                       || (read.value.contains("Data") && !read.value["Data"].is_array())) {
                return unreadable();
            } else {
                doc = std::move(read.value);
            }
            if (!doc.contains("Data"))
                doc["Data"] = Json::array();
            for (const Json &row : doc["Data"])
                if (row.is_array() && !row.empty())
                    w.inFile.push_back(toSecond(History::dateFromItem(row[0])));
            w.doc = std::move(doc);
        }
        std::sort(w.inFile.begin(), w.inFile.end());
        hi = plan.histories.size();
        plan.historyIndex.emplace(key, hi);
        plan.histories.push_back(std::move(w));
    }
    HistoryWork &hw = plan.histories[hi];

    const auto div10 = [](const QString &t) {
        const auto v = NumberFormat::parse(t);
        return QString::number(v && std::isfinite(*v) ? *v / 10.0 : 0.0);
    };
    const Reading *newest = nullptr;
    for (const Reading &r : s.readings) {
        if (!newest || r.data > newest->data)
            newest = &r;
        const qint64 second = toSecond(r.data);
        const QString stem = DataParaNome(r.data);
        const QString signalPath = folder + stem + QStringLiteral(".ZUNO8");
        ReadingWork rw;
        rw.history = hi;
        rw.signalPath = signalPath;
        const std::size_t index = plan.readings.size();
        if (hw.present(second)) {
            // A repeat of a reading planned by this import shares its fate; a row already in the
            // file only needs its summary.
            const auto earlier = std::find_if(hw.rows.begin(), hw.rows.end(), [&](const HistoryWork::NewRow &n) {
                return toSecond(History::dateFromItem(n.row[0])) == second;
            });
            if (earlier != hw.rows.end()) {
                rw.sameAs = int(earlier->reading);
                plan.readings.push_back(rw);
                continue;
            }
            rw.rowOnDisk = true;
        } else {
            hw.planned.insert(second);
            History::Row row;
            row.data = r.data;
            row.ativo = true;
            row.rpm = QStringLiteral("0");
            row.temperatura = QStringLiteral("0");
            row.bandas[0] = r.rms;
            row.bandas[1] = r.peak;
            hw.rows.push_back({History::rowToJson(row, 2), signalPath, index});
        }
        plan.readings.push_back(rw);

        if (plan.summariesPlanned.contains(signalPath.toLower()) || folders.exists(folders.findExisting(signalPath)))
            continue;   // an existing signal file is never replaced
        if (!folders.makePath(folder)) {
            res.skipped.append(QCoreApplication::translate("CollectorExchange", "Não foi possível criar a pasta %1")
                .arg(folder));
            ++res.writeFailures;
            continue;
        }
        plan.summariesPlanned.insert(signalPath.toLower());
        plan.summaries.push_back(
            {signalPath, relFolder + stem + QStringLiteral(".ZUNO8"), point.coletor, r.dataText, r.peak, r.rms, s.code});
    }
    // The summary states the newest reading of the tab (also when it was present already).
    if (newest && !o.summaryFolder.isEmpty()) {
        TValJson v;
        v.Dir = relFolder + DataParaNome(newest->data) + QStringLiteral(".ZUNO8");
        v.Data = newest->dataText;
        v.Norma = tabName;
        v.NormaColetor = std::uint8_t(std::clamp(s.code, 0, 255));
        v.RMS = newest->rms;
        v.Pico = newest->peak;
        v.Ala1_RMS = div10(s.ar1);
        v.Ala2_RMS = div10(s.ar2);
        v.Ala1_Pico = div10(s.ap1);
        v.Ala2_Pico = div10(s.ap2);
        const QString channel = point.channelFolder();
        auto it = std::find_if(plan.alarms.begin(), plan.alarms.end(),
                               [&](const auto &a) { return a.first == channel; });
        if (it == plan.alarms.end()) {
            plan.alarms.emplace_back(channel, std::vector<TValJson>());
            it = plan.alarms.end() - 1;
        }
        it->second.push_back(v);
    }
}

// The existing histories the point files name, read side by side before the readings are
// appended (reading and parsing them is most of an import's work).
void readHistoriesAhead(const ImportOptions &o, const std::vector<std::pair<PointFile, std::vector<QString>>> &points,
                        ImportFolders &folders, ImportPlan &plan)
{
    QStringList paths;
    QSet<QString> seen;
    std::map<QString, double> oldest;   // the oldest reading going into each history
    for (const auto &[point, tabNames] : points)
        for (std::size_t t = 0; t < point.sections.size(); ++t) {
            if (point.sections[t].readings.empty())
                continue;
            const QString relFolder = point.channelFolder() + tabNames[t] + u'\\';
            const QString folder = withSlash(folders.resolve(o.diretorioBase, relFolder));
            const QString histPath = folders.findExisting(folder + tabNames[t] + QStringLiteral(".HST9"));
            if (!seen.contains(histPath) && folders.exists(histPath)) {
                seen.insert(histPath);
                paths.append(histPath);
            }
            double &o = oldest.try_emplace(histPath, std::numeric_limits<double>::infinity()).first->second;
            for (const Reading &r : point.sections[t].readings)
                o = std::min(o, r.data);
        }
    std::vector<LoadedHistory> read(std::size_t(paths.size()));
    SideBySide::forEach(int(paths.size()), kThreads,
                        [&](int i) { read[std::size_t(i)] = loadHistory(paths[i], oldest[paths[i]]); });
    for (qsizetype i = 0; i < paths.size(); ++i)
        plan.loaded.emplace(paths[i], std::move(read[std::size_t(i)]));
}

} // namespace

ImportResult importReadings(const ImportOptions &o, const QString &collectorRouteFile, const Progress &progress)
{
    ImportResult res;
    const auto info = readRouteFile(collectorRouteFile, &res.error);
    if (!info)
        return res;
    res.ok = true;
    CollectorAlarmWriter &writer = o.alarmWriter ? *o.alarmWriter : CollectorAlarmWriter::instance();

    // The point files and the tab name of each section, each folder of the base looked at once.
    ImportFolders folders;
    StoredPath::Resolver inside(o.diretorioBase);
    std::vector<std::pair<PointFile, std::vector<QString>>> points;
    // The point files are read and parsed side by side, then taken in their order.
    struct CardPoint
    {
        QString path, error;
        bool there = false;
        std::optional<PointFile> point;
    };
    std::vector<CardPoint> card(std::size_t(info->nrP));
    SideBySide::forEach(info->nrP, kThreads, [&](int k) {
        CardPoint &c = card[std::size_t(k)];
        c.path = pointFilePath(collectorRouteFile, info->route, k);
        IniFile ini;
        if (!(c.there = QFileInfo(c.path).isFile()) || !ini.load(c.path, &c.error))
            return;
        if (ini.valueInt(kGeral, QStringLiteral("Nr_Dir"), 0) == 0 && restoreFromBackup(c.path))
            ini.load(c.path, &c.error);
        c.point = readPoint(ini);
    });
    for (int k = 0; k < info->nrP; ++k) {
        const QString &path = card[std::size_t(k)].path;
        if (progress)
            progress(k, info->nrP, QFileInfo(path).fileName());
        if (!card[std::size_t(k)].there)
            continue;
        if (!card[std::size_t(k)].point) {
            res.skipped.append(card[std::size_t(k)].error);
            ++res.pointsRefused;
            continue;
        }
        PointFile point = std::move(*card[std::size_t(k)].point);
        if (point.ok()) {
            // A link below the base folder never takes the readings elsewhere.
            if (const StoredPath::Inside at = inside.resolve(point.channelFolder()); !at.ok())
                point.refusal = at.refusal;
        }
        if (!point.ok()) {
            res.skipped.append(QStringLiteral("%1: %2").arg(QFileInfo(path).fileName(), point.refusal));
            ++res.pointsRefused;
            continue;
        }
        if (QString refusal; !mapCardFolders(folders, o.diretorioBase, point.dir, &refusal)) {
            res.skipped.append(QStringLiteral("%1: %2").arg(QFileInfo(path).fileName(), refusal));
            ++res.pointsRefused;
            continue;
        }
        // Readings of a machine folder that is gone (renamed, moved or deleted) are not filed
        // into a new folder without a configuration, where no report would ever find them.
        if (const QString machine = QFileInfo(folders.resolve(o.diretorioBase, point.configPath())).absolutePath();
            !folders.isDir(machine)) {
            int readings = 0;
            for (const Section &s : point.sections)
                readings += int(s.readings.size());
            res.skipped.append(QCoreApplication::translate("CollectorExchange",
                                                           "%1: a pasta \"%2\" não existe na base (renomeada, movida ou apagada?); "
                                                           "%3 leitura(s) não importada(s)")
                                   .arg(QFileInfo(path).fileName(), StoredPath::toStored(point.configPath()).section(u'\\', 0, -2))
                                   .arg(readings));
            ++res.pointsRefused;
            continue;
        }
        ++res.pointFiles;

        // The channel's own tab names, from its configuration when it can be read.
        std::vector<TabInfo> tabs;
        bool haveTabs = false;
        const ConfigFile::Parsed &cfg =
            folders.config(folders.resolve(o.diretorioBase, point.configPath() + QStringLiteral(".CFG9")));
        QString refusal;
        if (const Json *match = cfg.doc ? channelNamed(cfg.doc->canais, point.nome, &refusal) : nullptr) {
            tabs = tabsOf(*match);
            haveTabs = true;
            // A name the card could not hold comes back as the channel's own name.
            const QString own = JsonFile::str(*match, "Nome").trimmed();
            if (Windows1252::encode(own) == Windows1252::encode(point.nome))
                point.nome = own;
        } else if (refusal.isEmpty() && point.nome.contains(u'?')) {
            // Possibly a name the card could not hold: no folder is made from it.
            refusal = QCoreApplication::translate("CollectorExchange",
                                                  "o nome de canal \"%1\" não corresponde a nenhum canal da configuração")
                          .arg(point.nome);
        }
        if (!refusal.isEmpty()) {
            res.skipped.append(QStringLiteral("%1: %2").arg(QFileInfo(path).fileName(), refusal));
            ++res.pointsRefused;
            --res.pointFiles;
            continue;
        }
        std::vector<QString> tabNames;
        for (std::size_t t = 0; t < point.sections.size(); ++t) {
            const Section &s = point.sections[t];
            res.readingsUnreadable += s.skippedReadings;
            if (s.skippedReadings)
                res.skipped.append(QCoreApplication::translate("CollectorExchange", "%1: %2 leituras ilegíveis")
                    .arg(QFileInfo(path).fileName())
                                       .arg(s.skippedReadings));
            tabNames.push_back(tabNameFor(haveTabs ? &tabs : nullptr, int(t), s.code));
        }
        points.emplace_back(std::move(point), std::move(tabNames));
    }

    // Every history loaded once and every reading appended in memory; then each file written
    // once (histories, summaries, one alarm-state file per channel).
    ImportPlan plan;
    readHistoriesAhead(o, points, folders, plan);
    for (const auto &[point, tabNames] : points)
        for (std::size_t t = 0; t < point.sections.size(); ++t)
            planSection(o, point, point.sections[t], tabNames[t], folders, plan, res);
    plan.loaded.clear();

    // The signal summaries first, made durable and put in place as one batch; only then the
    // history rows of the readings whose summaries are on disk. An import cut short (a full disk,
    // a crash) so never leaves a row without its summary, and a summary without its row gets the
    // row next time. Each batch writes all its temporaries, syncs the file system once and then
    // renames (AtomicWrite::Batch): each file is its old or its whole new content at any moment.
    std::vector<WriteOutcome> sumOut(plan.summaries.size());
    std::vector<int> sumTicket(plan.summaries.size(), -1);
    QSet<QString> summaryWritten;
    {
        AtomicWrite::Batch batch;
        SideBySide::forEach(int(sumOut.size()), kThreads, [&](int i) {
            const ImportFiles::Summary &summary = plan.summaries[std::size_t(i)];
            QString error;
            sumTicket[std::size_t(i)] = batch.stage(summary.path, summary.bytes(), &error);
            if (sumTicket[std::size_t(i)] < 0) {
                ++sumOut[std::size_t(i)].failures;
                sumOut[std::size_t(i)].notes.append(error);
            }
        });
        batch.commit();
        for (std::size_t i = 0; i < plan.summaries.size(); ++i) {
            if (sumTicket[i] < 0)
                continue;
            if (batch.replaced(sumTicket[i])) {
                ++sumOut[i].signalFiles;
                summaryWritten.insert(plan.summaries[i].path.toLower());
            } else {
                ++sumOut[i].failures;
                sumOut[i].notes.append(batch.errorOf(sumTicket[i]));
            }
        }
    }
    const auto summaryDurable = [&](const QString &signalPath) {
        if (summaryWritten.contains(signalPath.toLower()))
            return true;
        return !plan.summariesPlanned.contains(signalPath.toLower()) && fileOnDisk(signalPath);
    };
    for (HistoryWork &h : plan.histories)
        for (HistoryWork::NewRow &n : h.rows)
            if (summaryDurable(n.signalPath)) {
                h.appended.push_back(n.row);
                n.appended = true;
                ++h.added;
            }

    // Then the histories and the alarm-state files, in a second batch.
    const std::size_t nHist = plan.histories.size();
    std::vector<WriteOutcome> out(nHist + plan.alarms.size());
    std::vector<int> ticket(out.size(), -1);
    std::vector<char> historySaved(nHist, 0);
    AtomicWrite::Batch batch;
    SideBySide::forEach(int(out.size()), kThreads, [&](int i) {
        WriteOutcome &w = out[std::size_t(i)];
        const std::size_t j = std::size_t(i);
        if (j < nHist) {
            HistoryWork &h = plan.histories[j];
            if (h.added == 0)
                return;
            QString error;
            if (QDir().mkpath(h.folder)) {
                const History::Layout::Splice splice = h.newBytes();
                const QByteArrayView old(h.bytes);
                const QByteArrayView text(splice.text.data(), qsizetype(splice.text.size()));
                if (!h.ends) {
                    ticket[j] = batch.stage(h.path, {old.first(splice.cut), text, old.sliced(splice.resume)}, &error);
                } else {
                    // The rows between the file's ends are copied from the file, which must still
                    // be the one read; the change lies among its last rows.
                    ticket[j] = batch.stage(
                        h.path,
                        [&](AtomicWrite::Writer &out) {
                            const auto r = History::Layout::writeAroundRows(out, h.path, old, *h.ends, splice);
                            if (r == History::Layout::EndsWrite::FileChanged)
                                error = QCoreApplication::translate("CollectorExchange",
                                                                    "o histórico %1 mudou durante a importação")
                                            .arg(QDir::toNativeSeparators(h.path));
                            return r == History::Layout::EndsWrite::Written;
                        },
                        &error);
                }
            }
            if (ticket[j] < 0) {
                ++w.failures;
                w.notes.append(error.isEmpty() ? QCoreApplication::translate("CollectorExchange",
                                                                             "Não foi possível criar a pasta %1")
                                                     .arg(h.folder)
                                               : error);
            }
        } else {
            // The readings of one channel in their order, merged into one file.
            const std::vector<TValJson> &readings = plan.alarms[j - nHist].second;
            QString path, error;
            QByteArray bytes;
            if (writer.estadoAlarmeBytes(o.summaryFolder, readings, &path, &bytes, &error)) {
                if (QDir().mkpath(QFileInfo(path).path()))
                    ticket[j] = batch.stage(path, bytes, &error);
                else
                    error = QCoreApplication::translate("CollectorExchange", "Não foi possível criar a pasta %1")
                                .arg(QDir::toNativeSeparators(QFileInfo(path).path()));
                if (ticket[j] < 0) {
                    w.failures += int(readings.size());
                    w.notes.append(error);
                }
                return;
            }
            if (!error.isEmpty()) {
                w.failures += int(readings.size());
                w.notes.append(error);
                return;
            }
            // A writer that offers no content writes each reading itself.
            for (const TValJson &v : readings) {
                if (writer.GravaEstadoAlarme(o.summaryFolder, v, &error)) {
                    ++w.alarmFiles;
                } else {
                    ++w.failures;
                    if (!error.isEmpty())
                        w.notes.append(error);
                }
            }
        }
    });
    batch.commit();
    for (std::size_t j = 0; j < out.size(); ++j) {
        if (ticket[j] < 0)
            continue;
        WriteOutcome &w = out[j];
        const bool done = batch.replaced(ticket[j]);
        if (j < nHist) {
            if (done) {
                w.rowsAdded += plan.histories[j].added;
                historySaved[j] = 1;
            } else {
                ++w.failures;
                w.notes.append(batch.errorOf(ticket[j]));
            }
        } else {
            const int n = int(plan.alarms[j - nHist].second.size());
            if (done) {
                w.alarmFiles += n;
            } else {
                w.failures += n;
                w.notes.append(batch.errorOf(ticket[j]));
            }
        }
    }
    for (const std::vector<WriteOutcome> *list : {&sumOut, &out})
        for (const WriteOutcome &w : *list) {
            res.rowsAdded += w.rowsAdded;
            res.signalFiles += w.signalFiles;
            res.alarmFiles += w.alarmFiles;
            res.writeFailures += w.failures;
            res.skipped.append(w.notes);
        }

    // A reading is imported when its summary and its row are both on disk.
    std::vector<char> rowSaved(plan.readings.size(), 0);
    for (std::size_t j = 0; j < nHist; ++j)
        if (historySaved[j])
            for (const HistoryWork::NewRow &n : plan.histories[j].rows)
                if (n.appended)
                    rowSaved[n.reading] = 1;
    for (std::size_t r = 0; r < plan.readings.size(); ++r) {
        const ReadingWork &rw = plan.readings[r];
        const std::size_t own = rw.sameAs >= 0 ? std::size_t(rw.sameAs) : r;
        const ReadingWork &first = plan.readings[own];
        const bool row = first.rowOnDisk || rowSaved[own];
        if (row && summaryDurable(first.signalPath))
            ++res.readingsComplete;
    }
    res.readingsIncomplete = res.readings - res.readingsComplete;
    if (res.readingsIncomplete > 0)
        res.skipped.prepend(QCoreApplication::translate("CollectorExchange",
                                                       "%1 de %2 leituras não foram gravadas por completo")
                               .arg(res.readingsIncomplete)
                               .arg(res.readings));
    return res;
}

// ---------------------------------------------------------------------------------------------
// Clearing

ClearResult clearReadings(const QString &collectorRouteFile, bool deleteReadings, const Progress &progress)
{
    ClearResult res;
    QString err;
    const auto info = readRouteFile(collectorRouteFile, &err);
    if (!info) {
        if (!err.isEmpty())
            res.errors.append(err);
        return res;
    }
    IniFile routeIni;
    if (!routeIni.load(collectorRouteFile, &err)) {
        res.errors.append(err);
        return res;
    }
    routeIni.setInt(kGeral, QStringLiteral("PL"), 0);
    saveIni(routeIni, collectorRouteFile, &res.errors);
    for (int k = 0; k < info->nrP; ++k) {
        const QString path = pointFilePath(collectorRouteFile, info->route, k);
        if (progress)
            progress(k, info->nrP, QFileInfo(path).fileName());
        if (!QFileInfo(path).isFile())
            continue;
        IniFile ini;
        if (!ini.load(path, &err)) {
            res.errors.append(err);
            continue;
        }
        ini.setInt(kGeral, QStringLiteral("Lido"), 0);
        if (deleteReadings) {
            const int nrN = std::clamp(ini.valueInt(kGeral, QStringLiteral("Nr_N"), 0), 0, int(ini.sections().size()));
            for (int t = 0; t < nrN; ++t) {
                const QString section = QStringLiteral("N_%1").arg(t);
                for (int j = 0;; ++j) {
                    const QString key = QStringLiteral("D_%1").arg(j);
                    if (!ini.hasKey(section, key))
                        break;
                    ini.removeKey(section, key);
                    ++res.readingsDeleted;
                }
            }
        }
        if (saveIni(ini, path, &res.errors))
            ++res.pointFiles;
    }
    res.ok = res.errors.isEmpty();
    return res;
}

} // namespace CollectorExchange
