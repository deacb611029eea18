#include "routes/ui/TFrmImpExpRota.h"

#include "ui_TFrmImpExpRota.h"

#include <QEvent>

TFrmImpExpRota *FrmImpExpRota = nullptr;

TFrmImpExpRota::TFrmImpExpRota(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TFrmImpExpRota>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::Window);
    FrmImpExpRota = this;
}

TFrmImpExpRota::~TFrmImpExpRota()
{
    if (FrmImpExpRota == this)
        FrmImpExpRota = nullptr;
}

void TFrmImpExpRota::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
