#include "balancing/ui/TfrmBalance.h"

#include "ui_TfrmBalance.h"

#include <QEvent>

TfrmBalance *frmBalance = nullptr;

TfrmBalance::TfrmBalance(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TfrmBalance>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::Window);
    frmBalance = this;
}

TfrmBalance::~TfrmBalance()
{
    if (frmBalance == this)
        frmBalance = nullptr;
}

void TfrmBalance::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
