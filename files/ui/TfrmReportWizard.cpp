#include "files/ui/TfrmReportWizard.h"

#include "ui_TfrmReportWizard.h"

#include <QEvent>

TfrmReportWizard *frmReportWizard = nullptr;

TfrmReportWizard::TfrmReportWizard(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TfrmReportWizard>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::Window);
    frmReportWizard = this;
}

TfrmReportWizard::~TfrmReportWizard()
{
    if (frmReportWizard == this)
        frmReportWizard = nullptr;
}

void TfrmReportWizard::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
