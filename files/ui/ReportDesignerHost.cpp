#include "files/ui/ReportDesignerHost.h"

#include "files/core/report/ReportWizard.h"
#include "files/ui/TfrmReport.h"
#include "files/ui/TfrmReportWizard.h"
#include "platform/ui/report/ReportDesignerWidget.h"

void ReportDesignerHost::editTemplate(const QString &path)
{
    if (!frmReport)
        return;
    if (path.isEmpty()) {
        // Asked once: after "No" the changed template is dropped, not offered again.
        Report::DesignerWidget *designer = frmReport->designer();
        if (!designer->maybeSave())
            return;
        // No template chosen: a new one, carrying every variable the balance report fills.
        designer->setTemplate(ReportWizard::newBalancingTemplate());
    } else if (!frmReport->loadTemplate(path)) {
        return;
    }
    frmReport->showEditor();
}

void ReportDesignerHost::startWizard()
{
    if (!frmReportWizard)
        return;
    frmReportWizard->LoadReport();
    frmReportWizard->restart();
    frmReportWizard->show();
    frmReportWizard->raise();
}
