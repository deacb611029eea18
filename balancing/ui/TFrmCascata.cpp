#include "balancing/ui/TFrmCascata.h"

#include "ui_TFrmCascata.h"

#include <QEvent>

TFrmCascata *FrmCascata = nullptr;

TFrmCascata::TFrmCascata(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TFrmCascata>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::Window);
    FrmCascata = this;
}

TFrmCascata::~TFrmCascata()
{
    if (FrmCascata == this)
        FrmCascata = nullptr;
}

void TFrmCascata::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
