#pragma once
// The alarm-state file of one portable-collector channel in the summary folder:
// <summary>/<configuration folder>/<channel>.json, in the layout of a configuration's
// alarm-state file with one channel. Each imported reading updates the measurement of its
// tab ("Norma_da_Medida"); the other measurements of the channel stay, so an alarm in one tab
// is not hidden by a later reading of another. The channel's and the file's states are the
// largest of its measurements. "Data" keeps the reading's date text, as the collector
// import has always written it.
//
// A band's alarm is defined when its level 1 is above 0; then "Inaceitável" at or above
// level 2, "ATENÇÃO" at or above level 1, else "Satisfatório". A level 2 of 0 with a level 1
// above 0 therefore makes every value "Inaceitável", as in the configuration's file.

#include "common/core/Geral.h"
#include "common/iface/CollectorAlarmWriter.h"
#include "platform/core/json/JsonFwd.h"

#include <QString>

namespace AlarmState {

// State of one collector band value (see above).
int collectorBandState(double value, double nivel1, double nivel2);

// The file a reading goes to (empty when its "Dir" names no channel or leaves the folder).
QString collectorFilePath(const QString &summaryFolder, const QString &dir);

// The document after merging reading into existing (an alarm-state document or null).
Json mergeCollectorReading(const Json &existing, const QString &summaryFolder, const QString &filePath,
                           const TValJson &reading);

// Reads, merges and writes the file. A file that cannot be parsed is copied aside first.
[[nodiscard]] bool writeCollectorReading(const QString &summaryFolder, const TValJson &reading, QString *error = nullptr);

// The file and the content after merging readings (all of one channel) into what it holds now;
// a file that cannot be parsed is copied aside first. Nothing else is written.
bool collectorReadingsBytes(const QString &summaryFolder, const std::vector<TValJson> &readings, QString *path,
                            QByteArray *bytes, QString *error = nullptr);

class CollectorAlarmStateWriter : public CollectorAlarmWriter
{
public:
    bool estadoAlarmeBytes(const QString &summaryFolder, const std::vector<TValJson> &readings, QString *path,
                           QByteArray *bytes, QString *error) override
    {
        return collectorReadingsBytes(summaryFolder, readings, path, bytes, error);
    }
    bool GravaEstadoAlarme(const QString &summaryFolder, const TValJson &reading, QString *error = nullptr) override
    {
        return writeCollectorReading(summaryFolder, reading, error);
    }
};

} // namespace AlarmState
