#include "files/core/alarmstate/AlarmStateFile.h"

#include "common/core/Codecs.h"
#include "common/core/DayTime.h"
#include "common/iface/InstrumentLink.h"
#include "signal/core/history/TrendTableModel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace AlarmState {

namespace {

constexpr const char *kWords[] = {"Sem Alarme Definido", "Satisfat\u00f3rio", "ATEN\u00c7\u00c3O",
                                  "Inaceit\u00e1vel"};

QString tr(const char *text) { return QCoreApplication::translate("AlarmState", text); }

// Folder path with "/" separators, cleaned, without a trailing separator (except the root).
QString cleanFolder(const QString &path)
{
    QString p = path;
    p.replace(u'\\', u'/');
    return QDir::cleanPath(p);
}

Json jsonText(const QString &s) { return Json(s.toStdString()); }

// Value of a band cell: empty is 0 (the table leaves zero values blank); nullopt when the
// cell holds text that is not a number.
std::optional<double> cellValue(const QString &text)
{
    if (text.trimmed().isEmpty())
        return 0.0;
    return History::numberOf(text);
}

bool validDate(double data)
{
    if (!std::isfinite(data) || data == 0)
        return false;
    QDate d;
    QTime t;
    return DayTime::split(data, &d, &t);
}

// The date object of one row; nullopt when the row cannot be reported.
std::optional<Json> dateObject(const History::Row &row, const History::Bands &bands, int *dateState)
{
    if (!validDate(row.data))
        return std::nullopt;
    Json bandas = Json::array();
    int state = NoAlarmDefined;
    for (int b = 0; b < History::BandCount; ++b) {
        const auto k = std::size_t(b);
        const bool active = bands.ativo[k];
        if (b >= 2 && !active)
            continue;
        const auto value = cellValue(row.bandas[k]);
        if (!value)
            return std::nullopt;
        const double n1 = active ? bands.nivel1[k] : 0.0;
        const double n2 = active ? bands.nivel2[k] : 0.0;
        const int s = bandState(active, *value, n1, n2);
        state = std::max(state, s);
        Json band = Json::object();
        band[Key::Alarme1] = jsonText(FormataValor(float(n1)));
        band[Key::Alarme2] = jsonText(FormataValor(float(n2)));
        band[Key::NomeDaBanda] = jsonText(bands.nome[k]);
        band[Key::Valor] = jsonText(FormataValor(float(*value)));
        band[Key::Estado] = stateWord(s);
        bandas.push_back(std::move(band));
    }
    Json date = Json::object();
    date[Key::Data] = row.data;
    date[Key::DataS] = jsonText(History::displayDate(row.data));
    date[Key::Bandas] = std::move(bandas);
    date[Key::EstadoDaData] = stateWord(state);
    *dateState = state;
    return date;
}

Json measurementObject(const TabInput &tab, int *measurementState)
{
    Json m = Json::object();
    m[Key::NormaDaMedida] = jsonText(tab.norma);
    Json datas = Json::array();
    int state = NoAlarmDefined;
    const std::size_t n = std::min<std::size_t>(tab.newestRows.size(), MaxDates);
    for (std::size_t k = 0; k < n; ++k) {
        int dateState = NoAlarmDefined;
        auto date = dateObject(tab.newestRows[k], tab.bands, &dateState);
        if (!date)
            continue;
        // The measurement is judged by its newest reported reading only: an older reading in
        // alarm does not keep the point in alarm once a newer one is within its levels.
        if (datas.empty())
            state = dateState;
        datas.push_back(std::move(*date));
    }
    m[Key::Data] = std::move(datas);
    m[Key::EstadoDaMedida] = stateWord(state);
    *measurementState = state;
    return m;
}

Json channelObject(const ChannelInput &ch, int versaoHardware, int *channelState)
{
    Json c = Json::object();
    c[Key::NumeroDoCanal] = ch.nrCanal;
    c[Key::NomeDoCanal] = jsonText(ch.nomeCanal);
    if (versaoHardware >= FirstCableHardware) {
        const char *cabo = CaboOk;
        if (ch.cableCheck) {
            if (ch.cableShort)
                cabo = CaboEmCurto;
            else if (ch.cableOpen)
                cabo = CaboEmAberto;
        }
        c[Key::CaboDoSensor] = cabo;
    }
    Json medidas = Json::array();
    int state = NoAlarmDefined;
    for (const TabInput &tab : ch.tabs) {
        if (!tab.sinalLido)
            continue;
        int ms = NoAlarmDefined;
        medidas.push_back(measurementObject(tab, &ms));
        state = std::max(state, ms);
    }
    c[Key::Medidas] = std::move(medidas);
    c[Key::EstadoDoCanal] = stateWord(state);
    *channelState = state;
    return c;
}

} // namespace

const char *stateWord(int state)
{
    return kWords[std::clamp(state, 0, 3)];
}

int stateOf(const QString &word)
{
    for (int i = 0; i < 4; ++i) {
        if (word == QString::fromUtf8(kWords[i]))
            return i;
    }
    return -1;
}

int bandState(bool active, double value, double nivel1, double nivel2)
{
    const float n1 = float(nivel1);
    const float n2 = float(nivel2);
    if (!active || !(n1 > 0.0f) || !(n2 > 0.0f))
        return NoAlarmDefined;
    const float v = float(value);
    if (v >= n2)
        return Unacceptable;
    if (v >= n1)
        return Attention;
    return Satisfactory;
}

QString monitorName(LinkKind link, const QString &collectorName)
{
    switch (link) {
    case LinkKind::Intranet:
    case LinkKind::Internet:
        return collectorName;
    case LinkKind::Virtual:
        return QStringLiteral("M\u00e1quina Virtual");
    default:
        return QString();
    }
}

QString relativeBelow(const QString &folder, const QString &path)
{
    if (folder.trimmed().isEmpty() || path.trimmed().isEmpty())
        return QString();
    const QString f = cleanFolder(folder);
    const QString p = cleanFolder(path);
    const QString prefix = f.endsWith(u'/') ? f : f + u'/';
    if (p.size() <= prefix.size() || !p.startsWith(prefix, Qt::CaseInsensitive))
        return QString();
    return p.mid(prefix.size());
}

QString configurationName(const QString &baseFolder, const QString &nomeConfig)
{
    const QString rel = relativeBelow(baseFolder, nomeConfig);
    if (rel.isEmpty())
        return QString();
    const qsizetype slash = rel.lastIndexOf(u'/');
    QString folder = slash < 0 ? QString() : rel.left(slash);
    folder.replace(u'/', u'\\');
    return folder;
}

QString alarmFilePath(const QString &summaryFolder, const QString &baseFolder, const QString &nomeConfig)
{
    if (summaryFolder.trimmed().isEmpty())
        return QString();
    const QString rel = relativeBelow(baseFolder, nomeConfig);
    if (rel.isEmpty())
        return QString();
    const qsizetype slash = rel.lastIndexOf(u'/');
    const QString name = slash < 0 ? rel : rel.mid(slash + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString stem = rel.left(rel.size() - name.size()) + (dot > 0 ? name.left(dot) : name);
    return cleanFolder(summaryFolder) + u'/' + stem + QStringLiteral(".json");
}

std::vector<History::Row> newestRows(const TrendTableModel &model, int max)
{
    std::vector<History::Row> rows;
    const int n = std::min(model.rowCount(), max);
    rows.reserve(std::size_t(std::max(n, 0)));
    for (int i = 0; i < n; ++i)
        rows.push_back(model.row(i));
    return rows;
}

Json build(const Input &input)
{
    Json root = Json::object();
    root[Key::NomeDoMonitor] = jsonText(input.monitorName);
    root[Key::NomeDaConfiguracao] = jsonText(input.configurationName);
    Json canais = Json::array();
    int state = NoAlarmDefined;
    for (const ChannelInput &ch : input.channels) {
        int cs = NoAlarmDefined;
        canais.push_back(channelObject(ch, input.versaoHardware, &cs));
        state = std::max(state, cs);
    }
    root[Key::EstadoDaConfiguracao] = stateWord(state);
    root[Key::Canais] = std::move(canais);
    return root;
}

bool write(const QString &path, const Input &input, QString *error)
{
    if (path.isEmpty()) {
        if (error)
            *error = tr("Nenhuma configuração aberta");
        return false;
    }
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = tr("Não foi possível criar a pasta %1").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    return JsonFile::save(path, build(input), error);
}

bool isAlarmStateDocument(const Json &doc)
{
    return doc.is_object() && doc.contains(Key::NomeDoMonitor) && doc.contains(Key::Canais);
}

} // namespace AlarmState
