#include "channels/ui/TFrmSimula.h"

#include "ui_TFrmSimula.h"

#include <QEvent>

TFrmSimula *FrmSimula = nullptr;

TFrmSimula::TFrmSimula(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TFrmSimula>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::Window);
    FrmSimula = this;
}

TFrmSimula::~TFrmSimula()
{
    if (FrmSimula == this)
        FrmSimula = nullptr;
}

void TFrmSimula::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
