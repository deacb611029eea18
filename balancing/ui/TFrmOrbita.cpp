#include "balancing/ui/TFrmOrbita.h"

#include "ui_TFrmOrbita.h"

#include <QEvent>

TFrmOrbita *FrmOrbita = nullptr;

TFrmOrbita::TFrmOrbita(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TFrmOrbita>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::Window);
    FrmOrbita = this;
}

TFrmOrbita::~TFrmOrbita()
{
    if (FrmOrbita == this)
        FrmOrbita = nullptr;
}

void TFrmOrbita::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
