/*
 * Reads signal, configuration and history files for the file browser, and drives a rebuild whose
 * actual work comes in as callbacks. Nothing is kept between calls, so every answer reflects the
 * disk at that moment. A list such as configurationsBelow returns is what both rebuild and
 * rowsWithoutSignal take; the latter goes through historiesOf to the history paths and through
 * rowsWithoutSignalIn to the rows. Rows meant for restoreRows must be collected before the
 * rebuild, because they can no longer be read from the rebuilt history.
 */
#include "files/core/browser/FileBrowserCore.h"

#include "common/core/Codecs.h"
#include "common/core/NumberFormat.h"
#include "common/core/StoredPath.h"
#include "platform/core/ini/IniFile.h"
#include "platform/core/json/JsonFile.h"
#include "signal/core/TabSetup.h"
#include "signal/core/history/HistoryFile.h"
#include "signal/core/history/HistoryOps.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace FileBrowser {

namespace {

const QString kGeral = QStringLiteral("Geral");
const QString kNotas = QStringLiteral("Notas");
constexpr int kNoteRows = 5;

// An empty text stays empty instead of becoming "/", so callers can still test for "no base
// folder". The closing slash keeps a base "D:/Dados/" from matching the start of "D:/Dados2/P1".
QString withSlash(QString s)
{
    s = QDir::fromNativeSeparators(s);
    if (!s.isEmpty() && !s.endsWith(QLatin1Char('/')))
        s += QLatin1Char('/');
    return s;
}

// A number read with either separator, written with the user's decimals; the text itself
// when it is not a number.
QString numberText(const QString &raw)
{
    const QString t = raw.trimmed();
    if (t.isEmpty())
        return t;
    const std::optional<double> v = NumberFormat::parse(t);
    if (!v || !std::isfinite(*v))
        return t;
    return FormataValor(float(*v));
}

// The absolute path is built from what findExisting reports, not from the text passed in. A folder
// of that name counts as not found.
QString existingFile(const QString &path)
{
    if (path.isEmpty())
        return {};
    const QString found = StoredPath::findExisting(path);
    return QFileInfo(found).isFile() ? QFileInfo(found).absoluteFilePath() : QString();
}

QString storedConfiguration(const QString &base, const QString &stored)
{
    const QString s = stored.trimmed();
    if (s.isEmpty())
        return {};
    // A stored name is relative to the base folder (a whole path only when it lies inside it);
    // one that leads elsewhere names nothing, and the look-up goes on by the folders.
    if (base.isEmpty())
        return {};
    const StoredPath::Inside at = StoredPath::resolveInside(base, s);
    // A name that resolves inside the base but has no file behind it also gives an empty text,
    // which sends configurationOfSignal on to its next source.
    return at.ok() ? existingFile(at.path) : QString();
}

// The history file of a signal file's folder: the one named after the folder, else the first.
QString historyInFolder(const QString &folder)
{
    const QDir dir(folder);
    // Sorted, so that the fallback to the first entry picks the same file on each call whatever
    // order the file system lists them in.
    const QStringList found = dir.entryList({QStringLiteral("*.HST9")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    const QString own = dir.dirName() + QStringLiteral(".HST9");
    for (const QString &f : found)
        if (f.compare(own, Qt::CaseInsensitive) == 0)
            return dir.filePath(f);
    return found.isEmpty() ? QString() : dir.filePath(found.first());
}

// Appends to out while descending, files and folders taken together in name order. Linked folders
// are not entered, since a link to a parent would make the recursion endless; a link to a
// configuration file is still listed.
void walk(const QString &folder, QStringList &out)
{
    const QDir dir(folder);
    const QFileInfoList entries = dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                                    QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &e : entries) {
        if (e.isDir() && !e.isSymLink())
            walk(e.absoluteFilePath(), out);
        else if (e.isFile() && e.suffix().compare(QLatin1String("CFG9"), Qt::CaseInsensitive) == 0)
            out << e.absoluteFilePath();
    }
}

} // namespace

// The four patterns correspond to the four suffixes kindOf tells apart. A type added only here
// would be listed as Kind::Other.
QStringList listFilters()
{
    return {QStringLiteral("*.ZUNO8"), QStringLiteral("*.JPG"), QStringLiteral("*.MP3"), QStringLiteral("*.CFG9")};
}

// Judges by the text after the last dot alone, without looking at the disk: "a.b.jpg" is a
// Picture, "a.jpeg" is Other.
Kind kindOf(const QString &path)
{
    const QString x = QFileInfo(path).suffix().toUpper();
    if (x == QLatin1String("ZUNO8"))
        return Kind::Signal;
    if (x == QLatin1String("JPG"))
        return Kind::Picture;
    if (x == QLatin1String("MP3"))
        return Kind::Recording;
    if (x == QLatin1String("CFG9"))
        return Kind::Configuration;
    return Kind::Other;
}

SignalPreview previewSignal(const QString &path)
{
    SignalPreview p;
    // The five empty notes are put in first, so the early return for an unreadable file still
    // hands back a list that can be indexed from 0 to 4.
    for (int i = 0; i < kNoteRows; ++i)
        p.notes << QString();
    IniFile doc;
    if (!QFileInfo(path).isFile() || !doc.load(path))
        return p;
    p.read = true;
    for (int i = 0; i < kNoteRows; ++i)
        p.notes[i] = DecodificaQuebras(doc.value(kNotas, QStringLiteral("Nota") + QString::number(i)));
    p.rms = numberText(doc.value(kGeral, QStringLiteral("RMS")));
    p.pico = numberText(doc.value(kGeral, QStringLiteral("Pico")));
    p.rpm = doc.value(kGeral, QStringLiteral("RPM")).trimmed();
    const QString data = doc.value(kGeral, QStringLiteral("Data")).trimmed();
    const std::optional<double> day = data.isEmpty() ? std::nullopt : NumberFormat::parse(data);
    const QString shown = day && std::isfinite(*day) ? History::displayDate(*day) : QString();
    // The stored text is kept both when it is no number and when displayDate yields nothing, so an
    // odd date stays visible instead of vanishing.
    p.data = shown.isEmpty() ? data : shown;
    return p;
}

QString previewConfiguration(const QString &path)
{
    const JsonFile::ReadResult r = JsonFile::read(path);
    if (!r.ok() || !r.value.is_object())
        return {};
    QString name = JsonFile::str(r.value, "NomeConfig");
    // Five is the length of ".CFG9" with its dot: "Ponto 1.cfg9" becomes "Ponto 1".
    if (name.endsWith(QLatin1String(".CFG9"), Qt::CaseInsensitive))
        name.chop(5);
    return name;
}

// Asks the sources one after the other; a source that cannot be read or names no existing file is
// passed over and does not end the search.
QString configurationOfSignal(const QString &signalPath, const QString &diretorioBase)
{
    const QString base = withSlash(diretorioBase);
    const QFileInfo file(signalPath);

    IniFile doc;
    if (doc.load(signalPath)) {
        const QString own = storedConfiguration(base, doc.value(kGeral, QStringLiteral("NomeConfig")));
        if (!own.isEmpty())
            return own;
    }

    const QString tabFolder = file.absolutePath();
    const QString history = historyInFolder(tabFolder);
    if (!history.isEmpty()) {
        const JsonFile::ReadResult r = JsonFile::read(history);
        if (r.ok() && r.value.is_object()) {
            const QString named = storedConfiguration(base, JsonFile::str(r.value, "NomeConfig"));
            if (!named.isEmpty())
                return named;
        }
    }

    // For "D:/Base/M1/P1/T/x.ZUNO8" the channel folder is "P1" and the machine folder "M1", so
    // "D:/Base/M1/P1.CFG9" is tried next. Without an existing parent folder there is nowhere left
    // to look.
    QDir channel(tabFolder);
    if (!channel.cdUp())
        return {};
    const QString channelName = channel.dirName();
    QDir machine(channel);
    if (!machine.cdUp())
        return {};
    const QString byName = existingFile(machine.filePath(channelName + QStringLiteral(".CFG9")));
    if (!byName.isEmpty())
        return byName;

    // With two or more configurations the choice would be a guess, so only a single one is
    // accepted.
    const QStringList configs = machine.entryList({QStringLiteral("*.CFG9")}, QDir::Files);
    if (configs.size() == 1)
        return machine.absoluteFilePath(configs.first());
    return {};
}

QString withoutBase(const QString &path, const QString &diretorioBase)
{
    QString p = QDir::fromNativeSeparators(path);
    const QString base = withSlash(diretorioBase);
    if (!base.isEmpty()) {
        const qsizetype at = p.indexOf(base, 0, Qt::CaseInsensitive);
        if (at >= 0)
            p.remove(at, base.size());
        else if (withSlash(p).compare(base, Qt::CaseInsensitive) == 0)
            p.clear();
    }
    return QDir::toNativeSeparators(p);
}

// An empty or missing folder gives an empty list. The starting folder may itself be a link,
// because walk tests only the entries below it.
QStringList configurationsBelow(const QString &folder)
{
    QStringList out;
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        walk(QFileInfo(folder).absoluteFilePath(), out);
    return out;
}

// Builds the paths from the configuration alone and does not ask whether the histories exist;
// rowsWithoutSignalIn tests that. An unreadable configuration gives an empty list.
QStringList historiesOf(const QString &configuration)
{
    QStringList out;
    const JsonFile::ReadResult r = JsonFile::read(configuration);
    if (!r.ok() || !r.value.is_object())
        return out;
    const Json *canais = JsonFile::member(r.value, "Canais");
    if (!canais || !canais->is_array())
        return out;
    const QString folder = QFileInfo(configuration).absolutePath();
    for (const Json &c : *canais) {
        if (!c.is_object())
            continue;
        const std::optional<QString> channel = TabSetup::folderNameOf(JsonFile::str(c, "Nome"));
        const Json *abas = JsonFile::member(c, "Abas");
        if (!channel || !abas || !abas->is_array())
            continue;
        for (const Json &a : *abas) {
            if (!a.is_object())
                continue;
            TabSetup s;
            // A missing index reads as -1, not 0, so a tab without "Norma" is left out below
            // instead of being taken for a tab of mode 0 and leading to a different history.
            s.modeIndex = JsonFile::integer(a, "Norma", -1);
            s.indexFreq = JsonFile::integer(a, "FreqMax", -1);
            s.indexPontos = JsonFile::integer(a, "NroPontos", -1);
            const QString tab = s.nome();
            if (s.modeIndex < 0 || s.modeIndex > 3 || tab.trimmed().isEmpty() || !s.inTables())
                continue;
            // Below the configuration's own folder: a channel folder that is a link out of it
            // names no history.
            const StoredPath::Inside at =
                StoredPath::resolveInside(folder, *channel + QLatin1Char('/') + tab + QLatin1Char('/') + tab + QStringLiteral(".HST9"));
            if (at.ok())
                out << at.path;
        }
    }
    return out;
}

std::vector<History::Row> rowsWithoutSignalIn(const QString &historyPath)
{
    std::vector<History::Row> out;
    if (!QFileInfo(historyPath).isFile())
        return out;
    const History::ReadResult r = History::read(historyPath);
    const QString folder = QFileInfo(historyPath).absolutePath();
    // A row whose date is 0 is passed over: it is neither counted as missing nor handed on for
    // restoring.
    for (const History::Row &row : r.rows)
        if (row.data != 0 && !QFileInfo(History::signalFilePath(folder, row.data)).isFile())
            out.push_back(row);
    std::stable_sort(out.begin(), out.end(), [](const History::Row &a, const History::Row &b) { return a.data < b.data; });
    return out;
}

bool restoreRows(const QString &historyPath, const std::vector<History::Row> &rows, QString *error)
{
    // Nothing to restore succeeds before the file is touched, so even a missing history is no
    // error then.
    if (rows.empty())
        return true;
    const History::ReadResult r = History::read(historyPath);
    // A partly read history is refused as well: writing back just the rows that could be read
    // would drop the others for good.
    if (r.status != JsonFile::Status::Ok || r.partial()) {
        if (error)
            *error = r.error.isEmpty() ? QDir::toNativeSeparators(historyPath) : r.error;
        return false;
    }
    std::vector<History::Row> all = r.rows;
    for (const History::Row &row : rows) {
        // The test runs against the growing list, so two given rows that name the same signal file
        // add one row. sameSignalFile decides, not equality of the dates, as the file is what must
        // not be listed twice.
        const bool present = std::any_of(all.begin(), all.end(),
                                         [&](const History::Row &x) { return History::sameSignalFile(x.data, row.data); });
        if (!present)
            all.push_back(row);
    }
    // With no row added the file is not rewritten.
    if (all.size() == r.rows.size())
        return true;
    std::stable_sort(all.begin(), all.end(), [](const History::Row &a, const History::Row &b) { return a.data < b.data; });
    // Bands and configuration name are carried over from the file just read, since the save takes
    // them along with the rows; a history without bands gets default ones.
    const History::WriteResult w = History::saveRows(historyPath, all, r.bands.value_or(History::Bands{}), r.nomeConfig);
    if (!w.ok && error)
        *error = w.error;
    return w.ok;
}

// Gives only totals and paths, for example 3 rows and one path when one history lacks 3 files and
// another none. The rows themselves have to be fetched with rowsWithoutSignalIn.
MissingSignals rowsWithoutSignal(const QStringList &configurations)
{
    MissingSignals m;
    for (const QString &cfg : configurations) {
        for (const QString &history : historiesOf(cfg)) {
            const int missing = int(rowsWithoutSignalIn(history).size());
            if (missing > 0) {
                m.rows += missing;
                m.histories << history;
            }
        }
    }
    return m;
}

RebuildSummary rebuild(const QStringList &configurations, const QString &diretorioBase, const RebuildHooks &hooks)
{
    RebuildSummary s;
    // Without a running hook the rebuild goes through to the end.
    const auto running = [&] { return !hooks.running || hooks.running(); };
    for (const QString &cfg : configurations) {
        if (!running()) {
            s.stopped = true;
            break;
        }
        // Counted before opening, so this figure includes those not opened. Two configurations,
        // the first failing to open and the second having 3 tabs of which one is skipped, give
        // configurations 2, notOpened 1, tabs 2 and skippedTabs 1.
        ++s.configurations;
        if (hooks.showing)
            hooks.showing(withoutBase(cfg, diretorioBase));
        if (!hooks.open || !hooks.open(cfg)) {
            ++s.notOpened;
            continue;
        }
        // Asked only after open succeeded, because the count belongs to the configuration now
        // open. The tab loop does not consult running, so a configuration once begun is finished.
        const int tabs = hooks.tabCount ? hooks.tabCount() : 0;
        for (int t = 0; t < tabs; ++t) {
            if (hooks.rebuildTab && hooks.rebuildTab(t))
                ++s.tabs;
            else
                ++s.skippedTabs;
        }
    }
    return s;
}

} // namespace FileBrowser
