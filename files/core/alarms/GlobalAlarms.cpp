#include "files/core/alarms/GlobalAlarms.h"

#include "common/core/NumberFormat.h"
#include "common/core/StoredPath.h"
#include "platform/core/io/AtomicWrite.h"
#include "platform/core/json/JsonLayout.h"
#include "signal/core/TabSetup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <mutex>
#include <thread>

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

// Sets Ativo[k], Nivel1[k] and Nivel2[k] of a "Bandas" object (made when missing). Nothing is
// touched when one of the three is not an array. changed tells whether a value differed.
bool setBand(Json &owner, const Options &o, bool *changed)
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
    c |= setEntry(*arrayMember(bandas, "Ativo"), o.band, Json(o.ativa), Json(false));
    c |= setEntry(*arrayMember(bandas, "Nivel1"), o.band, JsonFile::fromQString(o.nivel1.trimmed()), Json("0"));
    c |= setEntry(*arrayMember(bandas, "Nivel2"), o.band, JsonFile::fromQString(o.nivel2.trimmed()), Json("0"));
    *changed |= c;
    return true;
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
// write of the whole changed document gives (see JsonLayout). OtherLayout: the general path.
Splice spliceBands(const QByteArray &bytes, const Options &o, QByteArray *out)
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
    if (!setBand(owner, o, &changed) || !changed)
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
    out->clear();
    out->reserve(bytes.size() + qsizetype(text.size()));
    out->append(bytes.constData(), cut);
    out->append(text.data(), qsizetype(text.size()));
    out->append(bytes.constData() + resume, bytes.size() - resume);
    return Splice::Changed;
}

// Sets the band's entries in one history file: true when it was written.
bool updateHistory(const QString &history, const Options &o, QStringList &errors)
{
    // A file that cannot be read or is not an object is named with the general reader's message.
    const auto unreadable = [&] {
        const JsonFile::ReadResult h = JsonFile::read(history);
        errors << (h.error.isEmpty() ? Text::tr("%1 não pôde ser lido").arg(QDir::toNativeSeparators(history)) : h.error);
        return false;
    };
    QFile f(history);
    if (!f.open(QIODevice::ReadOnly))
        return unreadable();
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return unreadable();
    f.close();
    bool notObject = false;
    const std::optional<QByteArray> updated = updatedHistory(bytes, o, &notObject);
    if (notObject)
        return unreadable();
    if (!updated)
        return false;
    QString error;
    if (AtomicWrite::writeFile(history, *updated, &error))
        return true;
    errors << error;
    return false;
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
            if (o.naoAlterarPrevio && currentLevel1(tab, o.band) != 0.0)
                continue;
            bool changed = false;
            if (!setBand(tab, o, &changed))
                continue;
            r.changed |= changed;
            TabRef ref;
            ref.channel = JsonFile::str(channel, "Nome");
            ref.norma = o.norma;
            ref.freqMax = JsonFile::integer(tab, "FreqMax", -1);
            ref.nroPontos = JsonFile::integer(tab, "NroPontos", -1);
            r.bandsSet.push_back(ref);
        }
    }
    return r;
}

bool applyToHistory(Json &doc, const Options &o)
{
    if (!doc.is_object())
        return false;
    bool changed = false;
    return setBand(doc, o, &changed) && changed;
}

FileResult changeFile(const QString &path, const Options &o)
{
    FileResult r;
    JsonFile::ReadResult read = JsonFile::read(path);
    if (!read.ok()) {
        r.error = read.error.isEmpty() ? Text::tr("%1 não pôde ser lido").arg(QDir::toNativeSeparators(path)) : read.error;
        return r;
    }
    const DocResult d = apply(read.value, o);
    if (!d.valid) {
        r.error = Text::tr("%1 não é um arquivo de configuração").arg(QDir::toNativeSeparators(path));
        return r;
    }
    r.tabs = d.tabs;
    if (!d.changed) {
        r.status = FileStatus::Unchanged;
        return r;
    }
    QString error;
    if (!JsonFile::save(path, read.value, &error)) {
        r.error = error;
        return r;
    }
    r.status = FileStatus::Changed;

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
        if (updateHistory(history, o, r.historyErrors))
            ++r.histories;
    }
    return r;
}

std::optional<QByteArray> updatedHistory(const QByteArray &bytes, const Options &o, bool *notObject)
{
    QByteArray spliced;
    switch (spliceBands(bytes, o, &spliced)) {
    case Splice::Unchanged:
        return std::nullopt;
    case Splice::Changed:
        return spliced;
    case Splice::OtherLayout:
        break;
    }
    JsonFile::ReadResult h = JsonFile::parse(bytes);
    if (!h.ok() || !h.value.is_object()) {
        if (notObject)
            *notObject = true;
        return std::nullopt;
    }
    if (!applyToHistory(h.value, o))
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
        FileResult result;
    };
    std::vector<Done> done(static_cast<std::size_t>(count));
    std::mutex lock;
    int tabsSoFar = 0;
    std::atomic<int> next{0};
    std::atomic<bool> stopped{false};

    // Waiting for the disk dominates (each file is fsynced before it replaces the old one), so
    // the configurations are changed on a few threads side by side. Cancel is looked at before
    // a configuration is taken: none is started after it.
    AtomicWrite::FolderSyncBatch batch;
    const auto work = [&] {
        AtomicWrite::FolderSyncBatch::Join join(batch);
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
                d.result = changeFile(file, o);
            const std::lock_guard<std::mutex> guard(lock);
            tabsSoFar += d.result.tabs;
            if (progress)
                progress(tabsSoFar, file);
        }
    };
    const int n = std::max(1, std::min(threads > 0 ? threads : 16, count));
    std::vector<std::thread> pool;
    for (int t = 1; t < n; ++t)
        pool.emplace_back(work);
    work();
    for (std::thread &t : pool)
        t.join();

    for (int i = 0; i < count; ++i) {
        const Done &d = done[std::size_t(i)];
        if (!d.started)
            continue;
        if (d.skipped) {
            report.skippedOpen = files[i];
            continue;
        }
        ++report.files;
        const FileResult &f = d.result;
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
    QString error;
    if (!batch.finish(&error))
        report.failed << error;
    return report;
}

} // namespace GlobalAlarms
