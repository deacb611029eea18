/*
 * Turns the text fields of collector readings into band states and folds them into the JSON
 * document of one channel. A reading's Dir gives the file path through collectorFilePath,
 * currentContent loads what is stored there, and mergeCollectorReading builds the new document
 * without touching the disk. writeCollectorReading saves the result itself, while
 * collectorReadingsBytes folds several readings one after another and hands back the bytes for the
 * caller to write. Both share currentContent, so an unparseable file must have been copied aside
 * before either of them goes on.
 */
#include "files/core/alarmstate/CollectorAlarmState.h"

#include "common/core/Codecs.h"
#include "common/core/NumberFormat.h"
#include "common/core/StoredPath.h"
#include "files/core/alarmstate/AlarmStateFile.h"
#include "signal/core/history/HistoryFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace AlarmState {

namespace {

// Text that does not parse, and infinities or NaN, count as 0. An unreadable level 1 therefore
// ends as "no alarm defined" in collectorBandState, and no NaN reaches the comparisons or the
// file.
double numberOf(const QString &text)
{
    const auto v = NumberFormat::parse(text.trimmed());
    return v && std::isfinite(*v) ? *v : 0.0;
}

// Accepts one path component only. The parts are joined below the summary folder, so a "..", a
// separator or a colon inside a part could lead the path out of it.
bool safe(const QString &c)
{
    return !c.trimmed().isEmpty() && c != u'.' && c != QLatin1String("..") && !c.contains(u':')
           && !c.contains(u'/') && !c.contains(u'\\');
}

QStringList dirParts(const QString &dir)
{
    // Both separators split, and empty parts vanish: "\A//B" gives A and B.
    return dir.split(QRegularExpression(QStringLiteral("[\\\\/]")), Qt::SkipEmptyParts);
}

Json band(const char *name, double value, double n1, double n2, int state)
{
    Json b = Json::object();
    b[Key::Alarme1] = FormataValor(float(n1)).toStdString();
    b[Key::Alarme2] = FormataValor(float(n2)).toStdString();
    b[Key::NomeDaBanda] = name;
    b[Key::Valor] = FormataValor(float(value)).toStdString();
    b[Key::Estado] = stateWord(state);
    return b;
}

// Date of a measurement object's newest date object (text or number); 0 when none.
double measurementDate(const Json &m)
{
    const Json *data = JsonFile::member(m, Key::Data);
    if (!data || !data->is_array() || data->empty())
        return 0;
    return JsonFile::num((*data)[0], Key::Data);
}

int stateOfMember(const Json &obj, const char *key)
{
    // A negative result of stateOf is raised to 0 before it enters a maximum.
    return std::max(0, stateOf(JsonFile::str(obj, key)));
}

} // namespace

int collectorBandState(double value, double nivel1, double nivel2)
{
    // Written as a negation so that a NaN level 1 also lands here; "nivel1 <= 0" would let it
    // through.
    if (!(nivel1 > 0))
        return NoAlarmDefined;
    // Level 2 is tested first because a value above both levels must get the graver state. With
    // levels 5 and 8, a value of 8 is Unacceptable, 5 is Attention and 4 is Satisfactory.
    if (value >= nivel2)
        return Unacceptable;
    if (value >= nivel1)
        return Attention;
    return Satisfactory;
}

QString collectorFilePath(const QString &summaryFolder, const QString &dir)
{
    QStringList parts = dirParts(dir);
    // The last two parts are dropped and at least one must remain to name the file: "A/B/C/D"
    // becomes "A/B.json", while "C/D" alone gives an empty path.
    if (summaryFolder.trimmed().isEmpty() || parts.size() < 3)
        return QString();
    parts = parts.mid(0, parts.size() - 2);
    if (!std::all_of(parts.begin(), parts.end(), safe))
        return QString();
    QString folder = StoredPath::fromStored(summaryFolder);
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder + parts.join(u'/') + QStringLiteral(".json");
}

Json mergeCollectorReading(const Json &existing, const QString &summaryFolder, const QString &filePath,
                           const TValJson &r)
{
    // Starts from a copy, so root keys that are not set below survive the merge. A null or
    // non-object document starts empty.
    Json root = existing.is_object() ? existing : Json::object();
    root[Key::NomeDoMonitor] = "QD310";
    QString rel = relativeBelow(summaryFolder, QFileInfo(filePath).path());
    root[Key::NomeDaConfiguracao] = StoredPath::toStored(rel).toStdString();

    const double rms = numberOf(r.RMS), pico = numberOf(r.Pico);
    const double a1r = numberOf(r.Ala1_RMS), a2r = numberOf(r.Ala2_RMS);
    const double a1p = numberOf(r.Ala1_Pico), a2p = numberOf(r.Ala2_Pico);
    const int sRms = collectorBandState(rms, a1r, a2r);
    const int sPico = collectorBandState(pico, a1p, a2p);
    // The larger number wins, which relies on the state constants rising with severity.
    const int state = std::max(sRms, sPico);

    const auto dateNumber = NumberFormat::parse(r.Data.trimmed());
    Json date = Json::object();
    date[Key::Data] = r.Data.toStdString();
    // A date that does not parse is shown as "0"; the same missing number later keeps this reading
    // from replacing a stored one.
    date[Key::DataS] = dateNumber ? History::displayDate(*dateNumber).toStdString() : std::string("0");
    date[Key::Bandas] = Json::array({band("RMS", rms, a1r, a2r, sRms), band("Pico Max.", pico, a1p, a2p, sPico)});
    date[Key::EstadoDaData] = stateWord(state);
    Json measurement = Json::object();
    measurement[Key::NormaDaMedida] = r.Norma.toStdString();
    measurement[Key::Data] = Json::array({date});
    measurement[Key::EstadoDaMedida] = stateWord(state);

    // The measurements kept: every other tab's, and this tab's when it is newer.
    Json medidas = Json::array();
    // Set at the first stored measurement of this tab. That one keeps its position in the list,
    // and further duplicates of the same tab are dropped.
    bool placed = false;
    const Json *canais = JsonFile::member(root, Key::Canais);
    if (canais && canais->is_array() && !canais->empty()) {
        const Json *old = JsonFile::member((*canais)[0], Key::Medidas);
        if (old && old->is_array())
            for (const Json &m : *old) {
                if (!m.is_object())
                    continue;
                if (JsonFile::str(m, Key::NormaDaMedida) == r.Norma) {
                    if (placed)
                        continue;
                    placed = true;
                    const double was = measurementDate(m);
                    // An equal date replaces too, so importing the same reading again refreshes
                    // it: with 45000 stored, 45000 replaces and 44999 does not. A stored
                    // measurement without a date counts as 0.
                    medidas.push_back(dateNumber && *dateNumber >= was ? measurement : m);
                } else {
                    medidas.push_back(m);
                }
            }
    }
    // A tab not stored before is added even when its date is unreadable, since there is nothing
    // newer to protect.
    if (!placed)
        medidas.push_back(measurement);
    // Computed from the kept list and not from this reading's state, because the reading may have
    // lost to a newer one.
    int channelState = NoAlarmDefined;
    for (const Json &m : medidas)
        channelState = std::max(channelState, stateOfMember(m, Key::EstadoDaMedida));

    Json channel = Json::object();
    channel[Key::NumeroDoCanal] = 1;
    channel[Key::NomeDoCanal] = QFileInfo(filePath).completeBaseName().toStdString();
    channel[Key::Medidas] = medidas;
    channel[Key::EstadoDoCanal] = stateWord(channelState);
    // The channel list is replaced by this single channel; of the old first channel only the
    // measurements carry over.
    root[Key::Canais] = Json::array({channel});
    root[Key::EstadoDaConfiguracao] = stateWord(channelState);
    return root;
}

namespace {

// What the file holds now (null when missing); false with the reason when it cannot be parsed and
// cannot be copied aside either, or when its path is not one.
bool currentContent(const QString &summaryFolder, const QString &dir, QString *path, Json *existing, QString *error)
{
    *path = collectorFilePath(summaryFolder, dir);
    if (path->isEmpty()) {
        if (error)
            *error = QCoreApplication::translate("AlarmState", "Caminho inválido para o arquivo de alarmes: %1").arg(dir);
        return false;
    }
    const JsonFile::ReadResult old = JsonFile::read(*path);
    if (old.ok()) {
        *existing = old.value;
    } else if (old.status != JsonFile::Status::Missing) {
        // The caller goes on with a null document and will replace the file, so its old content
        // must exist elsewhere first. A missing file takes neither branch and leaves existing as
        // it was.
        QString e;
        if (JsonFile::copyAside(*path, QString(), &e).isEmpty()) {
            if (error)
                *error = e;
            return false;
        }
    }
    return true;
}

} // namespace

bool writeCollectorReading(const QString &summaryFolder, const TValJson &reading, QString *error)
{
    QString path;
    Json existing;
    if (!currentContent(summaryFolder, reading.Dir, &path, &existing, error))
        return false;
    if (!QDir().mkpath(QFileInfo(path).path())) {
        if (error)
            *error = QCoreApplication::translate("AlarmState", "Não foi possível criar a pasta %1")
                         .arg(QDir::toNativeSeparators(QFileInfo(path).path()));
        return false;
    }
    return JsonFile::save(path, mergeCollectorReading(existing, summaryFolder, path, reading), error);
}

bool collectorReadingsBytes(const QString &summaryFolder, const std::vector<TValJson> &readings, QString *path,
                            QByteArray *bytes, QString *error)
{
    // No reading means no path to derive; false is returned and error stays unset.
    if (readings.empty())
        return false;
    Json doc;
    if (!currentContent(summaryFolder, readings.front().Dir, path, &doc, error))
        return false;
    for (const TValJson &r : readings) {
        // The first reading fixes the file, and a reading of another channel ends the whole call
        // with bytes untouched. Without this its measurements would be merged into the wrong
        // channel.
        if (collectorFilePath(summaryFolder, r.Dir) != *path) {
            if (error)
                *error = QCoreApplication::translate("AlarmState", "Caminho inválido para o arquivo de alarmes: %1").arg(r.Dir);
            return false;
        }
        // Each pass merges into the result of the one before, so of two readings with the same tab
        // and date the later in the vector stays.
        doc = mergeCollectorReading(doc, summaryFolder, *path, r);
    }
    const std::string text = JsonFile::dump(doc);
    *bytes = QByteArray(text.data(), qsizetype(text.size()));
    return true;
}

} // namespace AlarmState
