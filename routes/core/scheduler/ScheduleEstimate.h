#pragma once
// How long one measurement of a schedule row takes: 3 s per configuration, 4 s per channel and
// the acquisition time of every tab (samples x sampling interval x averages).

#include "platform/core/json/JsonFwd.h"

#include <QString>

namespace ScheduleEstimate {

// EstimaTempoConfig: milliseconds of one parsed configuration.
qint64 EstimaTempoConfig(const Json &config);
// Milliseconds of a row's file (a .CFG9 or a .ROTA8 relative to base); unreadable files and
// points add nothing.
qint64 estimateFile(const QString &base, const QString &relativePath);
// The "Estimado" text of a row's file.
QString estimateText(const QString &base, const QString &relativePath);

} // namespace ScheduleEstimate
