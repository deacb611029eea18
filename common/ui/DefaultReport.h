#pragma once
// The default balancing report template, built into the program: the initial template of the
// report windows (the balance report and the designers).

#include "platform/core/report/ReportModel.h"

namespace DefaultReport {

inline constexpr char kResourcePath[] = ":/report/Balanceamento.fr3";

Report::Template balancing();

} // namespace DefaultReport
