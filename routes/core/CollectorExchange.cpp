#include "routes/core/CollectorExchange.h"

#include "channels/core/config/ConfigFile.h"
#include "common/core/Codecs.h"
#include "common/core/DayTime.h"
#include "common/core/FastCopy.h"
#include "common/core/NumberFormat.h"
#include "common/core/StoredPath.h"
#include "common/iface/CollectorAlarmWriter.h"
#include "platform/core/io/AtomicWrite.h"
#include "platform/core/json/JsonFile.h"
#include "routes/core/RouteFile.h"
#include "signal/core/TabSetup.h"
#include "signal/core/files/TabSettings.h"
#include "signal/core/history/HistoryFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <QSet>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <optional>
#include <thread>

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

// The name of the channel's own tab for a measurement code (tab t first, then the first tab
// of that mode); the fixed name when the configuration does not tell.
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
        if (t >= 0 && std::size_t(t) < tabs->size() && (*tabs)[std::size_t(t)].norma == code) {
            const QString n = nameOf((*tabs)[std::size_t(t)]);
            if (!n.isEmpty())
                return n;
        }
        for (const TabInfo &i : *tabs)
            if (i.norma == code) {
                const QString n = nameOf(i);
                if (!n.isEmpty())
                    return n;
            }
    }
    return fixedTabName(code);
}

qint64 toSecond(double dayTime) { return std::llround(dayTime * 86400.0); }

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

ExportResult exportRoute(const QString &baseFolder, const QString &cardFolder, const QString &routePath,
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

    QString nome = relativeIgnoringCase(baseFolder, routePath);
    nome = nome.isEmpty() ? name : withoutExtension(nome);

    IniFile routeIni;
    routeIni.setValue(kGeral, QStringLiteral("Nome"), nome);

    int n = 0;
    const int count = int(route.points.size());
    for (int p = 0; p < count; ++p) {
        const RouteFile::Entry &e = route.points[std::size_t(p)];
        if (progress)
            progress(p, count, RouteFile::folderOf(e.arquivo));
        const StoredPath::Inside cfgAt = StoredPath::resolveInside(baseFolder, e.arquivo + QStringLiteral(".CFG9"));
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
            point.setValue(kGeral, QStringLiteral("Nome"), JsonFile::str(channel, "Nome"));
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

// Runs job(0) ... job(count - 1) on a few threads. Waiting for the disk dominates the writes of
// an import (every file is fsynced before it replaces the old one): done side by side, the
// flushes share the file system's journal commits instead of queueing one behind the other.
// The folder fsyncs after the renames go to batch, when given.
template <typename Job>
void runSideBySide(int count, const Job &job, AtomicWrite::FolderSyncBatch *batch = nullptr)
{
    constexpr int kThreads = 8;
    std::atomic<int> next{0};
    const auto work = [&] {
        std::optional<AtomicWrite::FolderSyncBatch::Join> join;
        if (batch)
            join.emplace(*batch);
        for (int i; (i = next++) < count;)
            job(i);
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < std::min(count, kThreads); ++t)
        pool.emplace_back(work);
    work();
    for (std::thread &t : pool)
        t.join();
}

// A history as the import changes it: loaded once, every new reading of every section that
// names it appended, saved once at the end.
struct HistoryWork
{
    QString path;
    QString folder;
    Json doc;
    std::map<qint64, bool> present;
    int added = 0;
};

struct ImportPlan
{
    std::map<QString, JsonFile::ReadResult> loaded;       // existing histories read ahead (by path)
    std::map<QString, std::size_t> historyIndex;          // history key -> histories
    std::vector<HistoryWork> histories;
    QSet<QString> summariesPlanned;                       // lower-case paths
    std::vector<std::pair<QString, IniFile>> summaries;   // path, content
    std::vector<std::pair<QString, std::vector<TValJson>>> alarms;   // channel folder, readings in order
};

// The key of a history: an existing file by its own path; one still to be made by its path
// ignoring letter case, as the finding of existing files does.
QString historyKey(const QString &path, bool exists)
{
    return exists ? path : QStringLiteral("?") + path.toLower();
}

// One section of one point: its new readings appended to the history and the summaries and
// the alarm-state reading planned; nothing is written here but folders.
void planSection(const ImportOptions &o, const PointFile &point, const Section &s, const QString &tabName,
                 ImportPlan &plan, ImportResult &res)
{
    const QString relFolder = point.channelFolder() + tabName + u'\\';
    const QString folder = withSlash(StoredPath::resolve(o.baseFolder, relFolder));
    const QString histPath = StoredPath::findExisting(folder + tabName + QStringLiteral(".HST9"));
    res.readings += int(s.readings.size());
    if (s.readings.empty())
        return;

    const bool histExists = QFileInfo::exists(histPath);
    const QString key = historyKey(histPath, histExists);
    HistoryWork *hw = nullptr;
    if (const auto it = plan.historyIndex.find(key); it != plan.historyIndex.end()) {
        hw = &plan.histories[it->second];
    } else {
        // Only the dates of the rows are needed: the document is appended to and written back as it is.
        JsonFile::ReadResult hist;
        if (const auto ahead = plan.loaded.find(histPath); ahead != plan.loaded.end()) {
            hist = std::move(ahead->second);
            plan.loaded.erase(ahead);
        } else {
            hist = JsonFile::read(histPath);
        }
        Json doc;
        if (hist.status == JsonFile::Status::Missing) {
            doc = Json::object();
        } else if (!hist.ok() || !hist.value.is_object()
                   || (hist.value.contains("Data") && !hist.value["Data"].is_array())) {
            res.skipped.append(QCoreApplication::translate("CollectorExchange",
                                                           "histórico ilegível, leituras não importadas: %1")
                                   .arg(histPath));
            return;
        } else {
            doc = std::move(hist.value);
        }
        if (!doc.contains("Data"))
            doc["Data"] = Json::array();
        HistoryWork w;
        w.path = histPath;
        w.folder = folder;
        for (const Json &row : doc["Data"])
            if (row.is_array() && !row.empty())
                w.present[toSecond(History::dateFromItem(row[0]))] = true;
        w.doc = std::move(doc);
        plan.historyIndex.emplace(key, plan.histories.size());
        plan.histories.push_back(std::move(w));
        hw = &plan.histories.back();
    }

    const auto div10 = [](const QString &t) {
        const auto v = NumberFormat::parse(t);
        return QString::number(v && std::isfinite(*v) ? *v / 10.0 : 0.0);
    };
    const Reading *newest = nullptr;
    for (const Reading &r : s.readings) {
        if (!newest || r.data > newest->data)
            newest = &r;
        const qint64 second = toSecond(r.data);
        if (hw->present.count(second))
            continue;
        hw->present[second] = true;
        History::Row row;
        row.data = r.data;
        row.ativo = true;
        row.rpm = QStringLiteral("0");
        row.temperatura = QStringLiteral("0");
        row.bandas[0] = r.rms;
        row.bandas[1] = r.peak;
        hw->doc["Data"].push_back(History::rowToJson(row, 2));
        ++hw->added;

        const QString stem = DataParaNome(r.data);
        const QString signalPath = folder + stem + QStringLiteral(".ZUNO8");
        if (plan.summariesPlanned.contains(signalPath.toLower())
            || QFileInfo::exists(StoredPath::findExisting(signalPath)))
            continue;   // an existing signal file is never replaced
        if (!QDir().mkpath(folder)) {
            res.skipped.append(QCoreApplication::translate("CollectorExchange", "Não foi possível criar a pasta %1")
                .arg(folder));
            ++res.writeFailures;
            continue;
        }
        IniFile sig;
        sig.setValue(kGeral, QStringLiteral("Nome"), relFolder + stem + QStringLiteral(".ZUNO8"));
        sig.setValue(kGeral, QStringLiteral("Coletor"), point.coletor);
        sig.setValue(kGeral, QStringLiteral("Data"), r.dataText);
        sig.setValue(kGeral, QStringLiteral("Sensi"), QStringLiteral("100"));
        sig.setValue(kGeral, QStringLiteral("Ganho"), QStringLiteral("1"));
        sig.setValue(kGeral, QStringLiteral("Pico"), r.peak);
        sig.setValue(kGeral, QStringLiteral("RMS"), r.rms);
        sig.setValue(kGeral, QStringLiteral("RPM"), QStringLiteral("0"));
        sig.setValue(kGeral, QStringLiteral("Temperatura"), QStringLiteral("0"));
        sig.setInt(kGeral, QStringLiteral("Norma"), s.code);
        sig.setBool(kGeral, QStringLiteral("Acel"), true);
        plan.summariesPlanned.insert(signalPath.toLower());
        plan.summaries.emplace_back(signalPath, std::move(sig));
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
                        ImportPlan &plan)
{
    QStringList paths;
    QSet<QString> seen;
    for (const auto &[point, tabNames] : points)
        for (std::size_t t = 0; t < point.sections.size(); ++t) {
            if (point.sections[t].readings.empty())
                continue;
            const QString relFolder = point.channelFolder() + tabNames[t] + u'\\';
            const QString folder = withSlash(StoredPath::resolve(o.baseFolder, relFolder));
            const QString histPath = StoredPath::findExisting(folder + tabNames[t] + QStringLiteral(".HST9"));
            if (!seen.contains(histPath) && QFileInfo::exists(histPath)) {
                seen.insert(histPath);
                paths.append(histPath);
            }
        }
    std::vector<JsonFile::ReadResult> read(std::size_t(paths.size()));
    runSideBySide(int(paths.size()), [&](int i) { read[std::size_t(i)] = JsonFile::read(paths[i]); });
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

    // The point files and the tab name of each section.
    std::vector<std::pair<PointFile, std::vector<QString>>> points;
    for (int k = 0; k < info->nrP; ++k) {
        const QString path = pointFilePath(collectorRouteFile, info->route, k);
        if (progress)
            progress(k, info->nrP, QFileInfo(path).fileName());
        if (!QFileInfo(path).isFile())
            continue;
        IniFile ini;
        QString err;
        if (!ini.load(path, &err)) {
            res.skipped.append(err);
            continue;
        }
        if (ini.valueInt(kGeral, QStringLiteral("Nr_Dir"), 0) == 0 && restoreFromBackup(path))
            ini.load(path, &err);
        PointFile point = readPoint(ini);
        if (point.ok()) {
            // A link below the base folder never takes the readings elsewhere.
            if (const StoredPath::Inside at = StoredPath::resolveInside(o.baseFolder, point.channelFolder()); !at.ok())
                point.refusal = at.refusal;
        }
        if (!point.ok()) {
            res.skipped.append(QStringLiteral("%1: %2").arg(QFileInfo(path).fileName(), point.refusal));
            continue;
        }
        ++res.pointFiles;

        // The channel's own tab names, from its configuration when it can be read.
        std::vector<TabInfo> tabs;
        bool haveTabs = false;
        const ConfigFile::Parsed cfg =
            ConfigFile::read(StoredPath::resolve(o.baseFolder, point.configPath() + QStringLiteral(".CFG9")));
        if (cfg.doc) {
            const Json *match = nullptr;
            for (const Json &ch : cfg.doc->canais)
                if (ch.is_object() && JsonFile::str(ch, "Nome").trimmed() == point.nome) {
                    match = &ch;
                    break;
                }
            if (!match)
                for (const Json &ch : cfg.doc->canais)
                    if (ch.is_object()
                        && JsonFile::str(ch, "Nome").trimmed().compare(point.nome, Qt::CaseInsensitive) == 0) {
                        match = &ch;
                        break;
                    }
            if (match) {
                tabs = tabsOf(*match);
                haveTabs = true;
            }
        }
        std::vector<QString> tabNames;
        for (std::size_t t = 0; t < point.sections.size(); ++t) {
            const Section &s = point.sections[t];
            if (s.skippedReadings)
                res.skipped.append(QCoreApplication::translate("CollectorExchange", "%1: %2 leituras ilegíveis")
                    .arg(QFileInfo(path).fileName())
                                       .arg(s.skippedReadings));
            tabNames.push_back(tabNameFor(haveTabs ? &tabs : nullptr, int(t), s.code));
        }
        points.emplace_back(std::move(point), std::move(tabNames));
    }

    // Every history loaded once and every reading appended in memory; then each file written
    // once (histories, summaries, one alarm-state file per channel), each folder synced once.
    ImportPlan plan;
    readHistoriesAhead(o, points, plan);
    for (const auto &[point, tabNames] : points)
        for (std::size_t t = 0; t < point.sections.size(); ++t)
            planSection(o, point, point.sections[t], tabNames[t], plan, res);
    plan.loaded.clear();

    const std::size_t nHist = plan.histories.size(), nSum = plan.summaries.size();
    std::vector<WriteOutcome> out(nHist + nSum + plan.alarms.size());
    AtomicWrite::FolderSyncBatch batch;
    runSideBySide(int(out.size()), [&](int i) {
        WriteOutcome &w = out[std::size_t(i)];
        std::size_t j = std::size_t(i);
        if (j < nHist) {
            HistoryWork &h = plan.histories[j];
            if (h.added == 0)
                return;
            QString error;
            if (QDir().mkpath(h.folder) && JsonFile::save(h.path, h.doc, &error)) {
                w.rowsAdded += h.added;
            } else {
                ++w.failures;
                w.notes.append(error.isEmpty() ? QCoreApplication::translate("CollectorExchange",
                                                                             "Não foi possível criar a pasta %1")
                                                     .arg(h.folder)
                                               : error);
            }
        } else if ((j -= nHist) < nSum) {
            if (saveIni(plan.summaries[j].second, plan.summaries[j].first, &w.notes))
                ++w.signalFiles;
            else
                ++w.failures;
        } else {
            // The readings of one channel in their order: one file, never two writers at once.
            for (const TValJson &v : plan.alarms[j - nSum].second) {
                QString error;
                if (writer.GravaEstadoAlarme(o.summaryFolder, v, &error)) {
                    ++w.alarmFiles;
                } else {
                    ++w.failures;
                    if (!error.isEmpty())
                        w.notes.append(error);
                }
            }
        }
    }, &batch);
    QString syncError;
    if (!batch.finish(&syncError)) {
        ++res.writeFailures;
        res.skipped.append(syncError);
    }
    for (const WriteOutcome &w : out) {
        res.rowsAdded += w.rowsAdded;
        res.signalFiles += w.signalFiles;
        res.alarmFiles += w.alarmFiles;
        res.writeFailures += w.failures;
        res.skipped.append(w.notes);
    }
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
