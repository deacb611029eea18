#include "routes/ui/TFrmCadMaquina.h"

#include "ui_TFrmCadMaquina.h"

#include <QEvent>

TFrmCadMaquina *FrmCadMaquina = nullptr;

TFrmCadMaquina::TFrmCadMaquina(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TFrmCadMaquina>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::Window);
    FrmCadMaquina = this;
}

TFrmCadMaquina::~TFrmCadMaquina()
{
    if (FrmCadMaquina == this)
        FrmCadMaquina = nullptr;
}

void TFrmCadMaquina::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
