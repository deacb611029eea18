#include "routes/ui/TFrmLogRota.h"

#include "ui_TFrmLogRota.h"

#include <QEvent>

TFrmLogRota *FrmLogRota = nullptr;

TFrmLogRota::TFrmLogRota(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TFrmLogRota>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::Window);
    FrmLogRota = this;
}

TFrmLogRota::~TFrmLogRota()
{
    if (FrmLogRota == this)
        FrmLogRota = nullptr;
}

void TFrmLogRota::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
