/*
 * Adds up the expected measuring time of one configuration, or of the configurations a route file
 * lists, by walking the parsed JSON from channels down to tabs. Paths are resolved against the
 * base folder first, and the file suffix then picks between the two cases. Whatever cannot be read
 * contributes 0, so callers get a smaller sum and not an error.
 */
#include "routes/core/scheduler/ScheduleEstimate.h"

#include "common/core/Geral.h"
#include "common/core/StoredPath.h"
#include "platform/core/json/JsonFile.h"
#include "routes/core/scheduler/SchedulerEngine.h"
#include "routes/core/scheduler/ScheduleTime.h"

#include <QFileInfo>
#include <cmath>

namespace ScheduleEstimate {

namespace {

qint64 tabMs(const Json &tab)
{
    const int pontos = JsonFile::integer(tab, "NroPontos", -1);
    const int freq = JsonFile::integer(tab, "FreqMax", -1);
    const int medias = JsonFile::integer(tab, "Medias", -1);
    const int samples = blockLength(pontos);
    // freq indexes SamplingIntervals in the next step, so its range must be checked first; a
    // missing FreqMax or Medias arrives as -1 and is rejected here.
    if (samples <= 0 || freq < 0 || freq >= SamplingIntervalCount || medias < 0 || medias > 100000)
        return 0;
    const double ms = double(samples) * double(SamplingIntervals[std::size_t(freq)]) * double(medias);
    return qint64(std::floor(ms + 0.5));
}

qint64 configFile(const QString &path)
{
    const JsonFile::ReadResult r = JsonFile::read(path);
    return r.ok() ? EstimaTempoConfig(r.value) : 0;
}

} // namespace

qint64 EstimaTempoConfig(const Json &config)
{
    qint64 total = 3000;
    const Json *canais = JsonFile::member(config, "Canais");
    if (!canais || !canais->is_array())
        return total;
    for (const Json &canal : *canais) {
        if (!canal.is_object())
            continue;
        // Counted before the tabs are looked at, so a channel without Abas still costs 4000: two
        // such channels give 3000 + 2 * 4000 = 11000.
        total += 4000;
        const Json *abas = JsonFile::member(canal, "Abas");
        if (!abas || !abas->is_array())
            continue;
        for (const Json &aba : *abas)
            total += tabMs(aba);
    }
    return total;
}

qint64 estimateFile(const QString &base, const QString &relativePath)
{
    const QString path = StoredPath::resolveInside(base, relativePath).path;
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.compare(QLatin1String("ROTA8"), Qt::CaseInsensitive) == 0) {
        qint64 total = 0;
        for (const QString &cfg : routeConfigs(path))
            total += configFile(StoredPath::resolveInside(base, cfg).path);
        return total;
    }
    return configFile(path);
}

QString estimateText(const QString &base, const QString &relativePath)
{
    // The text wraps after a day: an estimate of 25 hours reads 01:00:00.
    return Schedule::formatTimeOfDay(estimateFile(base, relativePath));
}

} // namespace ScheduleEstimate
