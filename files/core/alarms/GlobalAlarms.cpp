#include "files/core/alarms/GlobalAlarms.h"

#include "common/core/NumberFormat.h"
#include "common/core/StoredPath.h"
#include "platform/core/io/AtomicWrite.h"
#include "platform/core/io/SideBySide.h"
#include "platform/core/json/JsonLayout.h"
#include "signal/core/TabSetup.h"
#include "signal/core/history/HistoryEnds.h"
#include "signal/core/history/HistoryLayout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <limits>
#include <mutex>

namespace GlobalAlarms {

namespace {

constexpr int kBandCount = 3;   // the standard bands: RMS, peak, crest factor

const char *const kRemovedRootKeys[] = {"FreqFiltroIntegral", "TipoFiltroIntegral"};

// A stored level read as a number: numbers as they are, texts with "." or ",", anything else 0.
double levelOf(const Json &v)
{
    if (v.is_number())
        return v.get<double>();
    if (v.is_string()) {
        const std::optional<double> d = NumberFormat::parse(QString::fromStdString(v.get<std::string>()).trimmed());
        return d && std::isfinite(*d) ? *d : 0.0;
    }
    return 0.0;
}

std::optional<double> numberOf(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    const std::optional<double> d = NumberFormat::parse(t);
    if (!d || !std::isfinite(*d))
        return std::nullopt;
    return d;
}

// The array member key of obj, made when missing; null when it holds something else.
Json *arrayMember(Json &obj, const char *key)
{
    auto it = obj.find(key);
    if (it == obj.end())
        return &(obj[key] = Json::array());
    return it->is_array() ? &*it : nullptr;
}

bool setEntry(Json &array, int k, const Json &value, const Json &pad)
{
    while (array.size() <= std::size_t(k))
        array.push_back(pad);
    if (array[std::size_t(k)] == value)
        return false;
    array[std::size_t(k)] = value;
    return true;
}

const char *const kBandKeys[] = {"Nome", "Ativo", "Rele", "FreqInf", "FreqSup", "Nivel1", "Nivel2"};
constexpr std::size_t kBandEntries = 15;   // every band array of a history holds all the bands

// What a history's band array holds where nothing else is known.
Json blankEntry(const char *key)
{
    const std::string k = key;
    if (k == "Nome")
        return Json("");
    if (k == "Ativo" || k == "Rele")
        return Json(false);
    if (k == "FreqInf" || k == "FreqSup")
        return Json(0);
    return Json("0");
}

// Sets Ativo[k], Nivel1[k] and Nivel2[k] of a "Bandas" object (made when missing). Nothing is
// touched when one of the three is not an array. changed tells whether a value differed.
// fullFrom (a history's update): the tab's own "Bandas" in the configuration; every band array
// of the history that is missing or short is completed to all the bands with the tab's values,
// so that a history never holds an array shorter than its bands.
bool setBand(Json &owner, const Options &o, bool *changed, const Json *fullFrom = nullptr)
{
    auto it = owner.find("Bandas");
    if (it != owner.end() && !it->is_object())
        return false;
    const bool made = it == owner.end();
    Json &bandas = made ? (owner["Bandas"] = Json::object()) : *it;
    for (const char *key : {"Ativo", "Nivel1", "Nivel2"})
        if (auto m = bandas.find(key); m != bandas.end() && !m->is_array())
            return false;
    bool c = made;
    if (fullFrom && fullFrom->is_object()) {
        for (const char *key : kBandKeys) {
            auto m = bandas.find(key);
            if (m != bandas.end() && !m->is_array())
                continue;   // not an array: left as it is
            Json &array = m == bandas.end() ? (bandas[key] = Json::array()) : *m;
            const Json *own = JsonFile::member(*fullFrom, key);
            for (std::size_t i = array.size(); i < kBandEntries; ++i) {
                array.push_back(own && own->is_array() && i < own->size() ? (*own)[i] : blankEntry(key));
                c = true;
            }
        }
    }
    c |= setEntry(*arrayMember(bandas, "Ativo"), o.band, Json(o.ativa), Json(false));
    c |= setEntry(*arrayMember(bandas, "Nivel1"), o.band, JsonFile::fromQString(o.nivel1.trimmed()), Json("0"));
    c |= setEntry(*arrayMember(bandas, "Nivel2"), o.band, JsonFile::fromQString(o.nivel2.trimmed()), Json("0"));
    *changed |= c;
    return true;
}

// The tab's band k already holds what the options write.
bool bandHolds(const Json &tab, const Options &o)
{
    const Json *bandas = JsonFile::member(tab, "Bandas");
    if (!bandas || !bandas->is_object())
        return false;
    const auto entry = [&](const char *key) -> const Json * {
        const Json *a = JsonFile::member(*bandas, key);
        return a && a->is_array() && a->size() > std::size_t(o.band) ? &(*a)[std::size_t(o.band)] : nullptr;
    };
    const Json *ativo = entry("Ativo"), *n1 = entry("Nivel1"), *n2 = entry("Nivel2");
    return ativo && n1 && n2 && *ativo == Json(o.ativa) && *n1 == JsonFile::fromQString(o.nivel1.trimmed())
           && *n2 == JsonFile::fromQString(o.nivel2.trimmed());
}

// Current level 1 of band k in a tab object (0 when it cannot be read).
double currentLevel1(const Json &tab, int k)
{
    const Json *bandas = JsonFile::member(tab, "Bandas");
    if (!bandas || !bandas->is_object())
        return 0.0;
    const Json *n1 = JsonFile::member(*bandas, "Nivel1");
    if (!n1 || !n1->is_array() || n1->size() <= std::size_t(k))
        return 0.0;
    return levelOf((*n1)[std::size_t(k)]);
}

// The tab's mode, or -1 when it holds none that can be read.
int normaOf(const Json &tab)
{
    const Json *n = JsonFile::member(tab, "Norma");
    if (!n || !(n->is_number() || n->is_string()))
        return -1;
    return JsonFile::integer(tab, "Norma", -1);
}

QString sameFileKey(const QString &path)
{
    const QFileInfo fi(path);
    const QString c = fi.canonicalFilePath();
    return c.isEmpty() ? QDir::cleanPath(fi.absoluteFilePath()) : c;
}

enum class Splice { OtherLayout, Unchanged, Changed };

// A history in the layout the program writes gets its new band entries spliced into its bytes:
// only "Bandas" is read and written again, the rows stay as they are, and the result is what a
// write of the whole changed document gives (see JsonLayout): bytes[0, splice.cut) + splice.text +
// bytes[splice.resume, end). OtherLayout: the general path.
Splice spliceBands(const QByteArray &bytes, const Options &o, const Json *fullFrom, History::Layout::Splice *splice)
{
    const auto layout = JsonLayout::scanCanonical(bytes, "Data", 0);
    if (!layout || layout->members.empty())
        return Splice::OtherLayout;
    const JsonLayout::Member *bandas = nullptr;
    for (const JsonLayout::Member &m : layout->members)
        if (JsonLayout::keyIs(bytes, m.key, "Bandas"))
            bandas = &m;
    Json owner = Json::object();
    if (bandas) {
        if (bandas->value.kind != JsonLayout::Kind::Object)
            return Splice::Unchanged;
        owner["Bandas"] = Json::parse(bytes.constBegin() + bandas->value.span.begin,
                                      bytes.constBegin() + bandas->value.span.end);
    }
    bool changed = false;
    if (!setBand(owner, o, &changed, fullFrom) || !changed)
        return Splice::Unchanged;
    // The object's members sit at level 1; a new "Bandas" becomes the last of them.
    std::string text;
    std::uint32_t cut = 0, resume = 0;
    if (bandas) {
        cut = bandas->value.span.begin;
        resume = bandas->value.span.end;
    } else {
        cut = resume = layout->members.back().value.span.end;
        text = ",\r\n  \"Bandas\": ";
    }
    JsonFile::appendDump(text, owner["Bandas"], 1);
    splice->cut = cut;
    splice->resume = resume;
    splice->text = std::move(text);
    return Splice::Changed;
}

// A long history in the program's layout, "Data" its last member, is read at its two ends only
// (History::Layout::readEnds): its bands are changed there and its rows copied into the new file
// inside the kernel, from the file read (checked to be still the same). -2 when the file is not
// for this way (the whole file is then read), -1 when nothing is to be written or it failed.
int stageHistoryFromEnds(const QString &history, const Options &o, const Json &tabBandas, AtomicWrite::Batch &batch,
                         QStringList &errors)
{
    const std::optional<History::Layout::Ends> ends =
        History::Layout::readEnds(history, std::numeric_limits<double>::infinity());
    if (!ends)
        return -2;
    History::Layout::Splice splice;
    switch (spliceBands(ends->bytes, o, &tabBandas, &splice)) {
    case Splice::Unchanged:
        return -1;
    case Splice::Changed:
        break;
    case Splice::OtherLayout:
        return -2;
    }
    if (splice.cut < ends->cut && splice.resume > ends->cut)
        return -2;
    QString error;
    const int ticket = batch.stage(
        history,
        [&](AtomicWrite::Writer &out) {
            const auto r = History::Layout::writeAroundRows(out, history, ends->bytes, *ends, splice);
            if (r == History::Layout::EndsWrite::FileChanged)
                error = Text::tr("O histórico %1 mudou enquanto era gravado e não foi alterado.")
                            .arg(QDir::toNativeSeparators(history));
            return r == History::Layout::EndsWrite::Written;
        },
        &error);
    if (ticket < 0)
        errors << error;
    return ticket;
}

// Stages the band's entries of one history file into the batch: its ticket, or -1 when nothing
// is to be written (unchanged, or an error noted in errors).
int stageHistory(const QString &history, const Options &o, const Json &tabBandas, AtomicWrite::Batch &batch,
                 QStringList &errors)
{
    // A file that cannot be read or is not an object is named with the general reader's message.
    const auto unreadable = [&] {
        const JsonFile::ReadResult h = JsonFile::read(history);
        errors << (h.error.isEmpty() ? Text::tr("%1 não pôde ser lido").arg(QDir::toNativeSeparators(history)) : h.error);
        return -1;
    };
    if (const int ticket = stageHistoryFromEnds(history, o, tabBandas, batch, errors); ticket != -2)
        return ticket;
    QFile f(history);
    if (!f.open(QIODevice::ReadOnly))
        return unreadable();
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return unreadable();
    f.close();
    bool notObject = false;
    const std::optional<QByteArray> updated = updatedHistory(bytes, o, &notObject, &tabBandas);
    if (notObject)
        return unreadable();
    if (!updated)
        return -1;
    QString error;
    const int ticket = batch.stage(history, *updated, &error);
    if (ticket < 0)
        errors << error;
    return ticket;
}

void walk(const QString &folder, QStringList &out)
{
    const QDir dir(folder);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo &e : entries) {
        if (e.isDir())
            walk(e.absoluteFilePath(), out);
        else if (e.fileName().endsWith(QLatin1String(".CFG9"), Qt::CaseInsensitive))
            out << e.absoluteFilePath();
    }
}

} // namespace

QString refusal(const Options &o)
{
    const QString levels = Text::tr("Ajuste os níveis de Alarme");
    const std::optional<double> n1 = numberOf(o.nivel1);
    const std::optional<double> n2 = numberOf(o.nivel2);
    if (!n1 || !n2 || *n1 < 0 || *n2 < 0)
        return levels;
    if (o.ativa && *n2 < *n1)
        return levels;
    if (o.ajustarFiltro) {
        const std::optional<double> f = numberOf(o.filtro);
        if (!f || *f < 0.1 || *f > 10000.0)
            return Text::tr("Ajuste a frequência do filtro (de 0,1 a 10000 Hz)");
    }
    if (o.band < 0 || o.band >= kBandCount || o.norma < 0 || o.norma > 2)
        return levels;
    return QString();
}

DocResult apply(Json &doc, const Options &o)
{
    DocResult r;
    if (!doc.is_object())
        return r;
    r.valid = true;
    for (const char *key : kRemovedRootKeys)
        if (doc.erase(key) > 0)
            r.changed = true;

    auto canais = doc.find("Canais");
    if (canais == doc.end() || !canais->is_array())
        return r;
    for (Json &channel : *canais) {
        if (!channel.is_object())
            continue;
        auto abas = channel.find("Abas");
        if (abas == channel.end() || !abas->is_array())
            continue;
        for (Json &tab : *abas) {
            if (!tab.is_object() || normaOf(tab) != o.norma)
                continue;
            ++r.tabs;
            if (o.ajustarFiltro) {
                const Json filtro = JsonFile::fromQString(o.filtro.trimmed());
                auto f = tab.find("Filtro");
                if (f == tab.end() || *f != filtro) {
                    tab["Filtro"] = filtro;
                    r.changed = true;
                }
            }
            // A band that already holds these levels (an earlier run whose histories were not all
            // written) is kept, and its histories are completed.
            bool changed = false;
            if (o.naoAlterarPrevio && currentLevel1(tab, o.band) != 0.0) {
                if (!bandHolds(tab, o))
                    continue;
            } else if (!setBand(tab, o, &changed)) {
                continue;
            }
            r.changed |= changed;
            TabRef ref;
            ref.channel = JsonFile::str(channel, "Nome");
            ref.norma = o.norma;
            ref.freqMax = JsonFile::integer(tab, "FreqMax", -1);
            ref.nroPontos = JsonFile::integer(tab, "NroPontos", -1);
            if (const Json *b = JsonFile::member(tab, "Bandas"))
                ref.bandas = *b;
            r.bandsSet.push_back(std::move(ref));
        }
    }
    return r;
}

bool applyToHistory(Json &doc, const Options &o, const Json *tabBandas)
{
    if (!doc.is_object())
        return false;
    bool changed = false;
    return setBand(doc, o, &changed, tabBandas) && changed;
}

namespace {

// One configuration and its histories staged into a batch; what becomes of them is known after
// the batch's commit (settle).
struct Staged
{
    FileResult result;
    int configTicket = -1;                          // -1: the configuration is not written
    std::vector<std::pair<QString, int>> histories; // history, ticket
};

Staged stageFile(const QString &path, const Options &o, AtomicWrite::Batch &batch)
{
    Staged st;
    FileResult &r = st.result;
    JsonFile::ReadResult read = JsonFile::read(path);
    if (!read.ok()) {
        r.error = read.error.isEmpty() ? Text::tr("%1 não pôde ser lido").arg(QDir::toNativeSeparators(path)) : read.error;
        return st;
    }
    const DocResult d = apply(read.value, o);
    if (!d.valid) {
        r.error = Text::tr("%1 não é um arquivo de configuração").arg(QDir::toNativeSeparators(path));
        return st;
    }
    r.tabs = d.tabs;
    r.status = FileStatus::Unchanged;
    if (d.changed) {
        const std::string text = JsonFile::dump(read.value);
        st.configTicket = batch.stage(path, text.data(), qint64(text.size()), &r.error);
        if (st.configTicket < 0) {
            r.status = FileStatus::Failed;
            return st;
        }
    }

    // Also when the configuration holds the levels already: a history that an earlier run could
    // not write (a full disk) gets them now.
    const QString folder = QFileInfo(path).absolutePath();
    for (const TabRef &t : d.bandsSet) {
        TabSetup s;
        s.modeIndex = t.norma;
        s.indexFreq = t.freqMax;
        s.indexPontos = t.nroPontos;
        const std::optional<QString> data = s.dataFolder(folder, t.channel);
        if (!data)
            continue;
        const QString history = StoredPath::findExisting(s.historyFile(*data));
        if (!QFileInfo(history).isFile())
            continue;   // no reading saved yet: the first save writes the header
        if (!StoredPath::isInside(folder, history))
            continue;   // a channel folder that is a link out of the machine's folder is not ours
        const int ticket = stageHistory(history, o, t.bandas, batch, r.historyErrors);
        if (ticket >= 0)
            st.histories.emplace_back(history, ticket);
    }
    return st;
}

void settle(Staged &st, const AtomicWrite::Batch &batch)
{
    FileResult &r = st.result;
    if (st.configTicket >= 0) {
        if (batch.replaced(st.configTicket)) {
            r.status = FileStatus::Changed;
        } else {
            r.status = FileStatus::Failed;
            r.error = batch.errorOf(st.configTicket);
        }
    }
    for (const auto &[history, ticket] : st.histories) {
        if (batch.replaced(ticket))
            ++r.histories;
        else
            r.historyErrors << batch.errorOf(ticket);
    }
}

} // namespace

FileResult changeFile(const QString &path, const Options &o)
{
    AtomicWrite::Batch batch;
    Staged st = stageFile(path, o, batch);
    batch.commit();
    settle(st, batch);
    return st.result;
}

std::optional<QByteArray> updatedHistory(const QByteArray &bytes, const Options &o, bool *notObject,
                                         const Json *tabBandas)
{
    History::Layout::Splice splice;
    switch (spliceBands(bytes, o, tabBandas, &splice)) {
    case Splice::Unchanged:
        return std::nullopt;
    case Splice::Changed:
        return History::Layout::apply(bytes, splice);
    case Splice::OtherLayout:
        break;
    }
    JsonFile::ReadResult h = JsonFile::parse(bytes);
    if (!h.ok() || !h.value.is_object()) {
        if (notObject)
            *notObject = true;
        return std::nullopt;
    }
    if (!applyToHistory(h.value, o, tabBandas))
        return std::nullopt;
    const std::string text = JsonFile::dump(h.value);
    return QByteArray(text.data(), qsizetype(text.size()));
}

QStringList configurations(const QString &folder)
{
    QStringList out;
    if (QFileInfo(folder).isDir())
        walk(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()), out);
    return out;
}

RunReport run(const QStringList &files, const Options &o, const OpenConfig &open, const std::atomic<bool> *cancel,
              const Progress &progress, int threads)
{
    RunReport report;
    const QString openKey = open.path.isEmpty() ? QString() : sameFileKey(open.path);
    const int count = int(files.size());

    struct Done
    {
        bool started = false;
        bool skipped = false;
        bool isOpen = false;
        Staged staged;
    };
    std::vector<Done> done(static_cast<std::size_t>(count));
    std::mutex lock;
    int tabsSoFar = 0;
    std::atomic<int> next{0};
    std::atomic<bool> stopped{false};

    // Every file goes into one batch: all the new contents written first, made durable together
    // (one syncfs per file system instead of one fsync per file), then put in place. Reading and
    // rewriting run on a few threads side by side. Cancel is looked at before a configuration is
    // taken: none is started after it; those staged are committed.
    AtomicWrite::Batch batch;
    const auto work = [&] {
        for (;;) {
            if (cancel && cancel->load(std::memory_order_relaxed)) {
                stopped = true;
                return;
            }
            const int i = next++;
            if (i >= count)
                return;
            Done &d = done[std::size_t(i)];
            const QString &file = files[i];
            d.started = true;
            d.isOpen = !openKey.isEmpty() && sameFileKey(file) == openKey;
            if (d.isOpen && open.changed)
                d.skipped = true;
            else
                d.staged = stageFile(file, o, batch);
            const std::lock_guard<std::mutex> guard(lock);
            tabsSoFar += d.staged.result.tabs;
            if (progress)
                progress(tabsSoFar, file);
        }
    };
    SideBySide::onThreads(threads > 0 ? threads : 16, count, work);
    batch.commit();

    for (int i = 0; i < count; ++i) {
        Done &d = done[std::size_t(i)];
        if (!d.started)
            continue;
        if (d.skipped) {
            report.skippedOpen = files[i];
            continue;
        }
        ++report.files;
        settle(d.staged, batch);
        const FileResult &f = d.staged.result;
        report.tabs += f.tabs;
        report.histories += f.histories;
        report.historyErrors << f.historyErrors;
        if (f.status == FileStatus::Failed)
            report.failed << f.error;
        else if (f.status == FileStatus::Changed) {
            ++report.changed;
            if (d.isOpen)
                report.reopen = true;
        }
    }
    report.cancelled = stopped.load();
    return report;
}

} // namespace GlobalAlarms
