#include "channels/ui/TFrmWizard.h"

#include "ui_TFrmWizard.h"

#include <QEvent>

TFrmWizard *FrmWizard = nullptr;

TFrmWizard::TFrmWizard(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TFrmWizard>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::Window);
    FrmWizard = this;
}

TFrmWizard::~TFrmWizard()
{
    if (FrmWizard == this)
        FrmWizard = nullptr;
}

void TFrmWizard::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
