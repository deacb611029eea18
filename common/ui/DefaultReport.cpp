/*
 * Reads the built-in balancing template from the program's resources into a Report::Template.
 */
#include "common/ui/DefaultReport.h"

#include "platform/core/report/ReportXml.h"

#include <QString>

// Stays outside the namespace because Q_INIT_RESOURCE cannot be used inside one.
static void initReportResource()
{
    Q_INIT_RESOURCE(report);
}

namespace DefaultReport {

Report::Template balancing()
{
    initReportResource();
    Report::Template t;
    Report::loadTemplate(QString::fromLatin1(kResourcePath), t);   // built in: it always reads
    return t;
}

} // namespace DefaultReport
