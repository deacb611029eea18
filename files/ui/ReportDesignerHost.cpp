#include "files/ui/ReportDesignerHost.h"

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
        designer->document().newReport();
        designer->setTemplate(designer->document().report());
    } else if (!frmReport->loadTemplate(path)) {
        return;
    }
    frmReport->show();
    frmReport->raise();
    frmReport->activateWindow();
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
