#include "files/ui/TfrmReport.h"

#include "ui_TfrmReport.h"

#include <QEvent>

TfrmReport *frmReport = nullptr;

TfrmReport::TfrmReport(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TfrmReport>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::Window);
    frmReport = this;
}

TfrmReport::~TfrmReport()
{
    if (frmReport == this)
        frmReport = nullptr;
}

void TfrmReport::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
