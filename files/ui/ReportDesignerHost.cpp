#include "files/ui/ReportDesignerHost.h"

#include "files/ui/TfrmReport.h"
#include "files/ui/TfrmReportWizard.h"
#include "platform/ui/report/ReportDesignerWidget.h"

void ReportDesignerHost::editTemplate(const QString &path)
{
    if (!frmReport)
        return;
    if (path.isEmpty()) {
        if (!frmReport->designer()->maybeSave())
            return;
        frmReport->designer()->action(Report::DesignerWidget::NewReportCmd)->trigger();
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
