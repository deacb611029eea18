// The merge of a collector reading into a channel's alarm-state file. Input: the reading's
// fields on the first line (Dir, Data, Norma, RMS, Pico and the four levels, separated by tabs),
// then the existing file. Whatever both hold: the file a reading goes to stays below the summary
// folder, the result is an alarm-state document with one channel holding the reading's tab once,
// the channel's state is the largest of its measurements, and merging the same reading again
// changes nothing.
#include "platform/core/json/JsonFile.h"
#include "files/core/alarmstate/AlarmStateFile.h"
#include "files/core/alarmstate/CollectorAlarmState.h"

#include <QDir>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString summary = QStringLiteral("/srv/resumo");
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype eol = bytes.indexOf('\n');
    const QStringList f = QString::fromUtf8(eol < 0 ? bytes : bytes.left(eol)).split(u'\t');
    TValJson r;
    QString *fields[] = {&r.Dir, &r.Data, &r.Norma, &r.RMS, &r.Pico, &r.Ala1_RMS, &r.Ala2_RMS, &r.Ala1_Pico, &r.Ala2_Pico};
    for (qsizetype i = 0; i < f.size() && i < qsizetype(std::size(fields)); ++i)
        *fields[i] = f[i];

    const QString path = AlarmState::collectorFilePath(summary, r.Dir);
    if (!path.isEmpty() && AlarmState::relativeBelow(summary, path).isEmpty())
        abort();
    const QString target = path.isEmpty() ? summary + QStringLiteral("/M/C.json") : path;

    const JsonFile::ReadResult existing = JsonFile::parse(eol < 0 ? QByteArray() : bytes.mid(eol + 1));
    const Json merged = AlarmState::mergeCollectorReading(existing.ok() ? existing.value : Json(), summary, target, r);
    if (!AlarmState::isAlarmStateDocument(merged))
        abort();
    const Json &canais = merged.at(AlarmState::Key::Canais);
    if (!canais.is_array() || canais.size() != 1)
        abort();
    const Json &medidas = canais[0].at(AlarmState::Key::Medidas);
    int same = 0;
    int largest = AlarmState::NoAlarmDefined;
    for (const Json &m : medidas) {
        if (!m.is_object())
            abort();
        if (JsonFile::str(m, AlarmState::Key::NormaDaMedida) == r.Norma)
            ++same;
        largest = std::max(largest, AlarmState::stateOf(JsonFile::str(m, AlarmState::Key::EstadoDaMedida)));
    }
    if (same != 1 || AlarmState::stateOf(JsonFile::str(canais[0], AlarmState::Key::EstadoDoCanal)) != largest)
        abort();
    if (AlarmState::mergeCollectorReading(merged, summary, target, r) != merged)
        abort();
    return 0;
}
