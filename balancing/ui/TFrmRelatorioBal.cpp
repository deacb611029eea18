#include "balancing/ui/TFrmRelatorioBal.h"

#include "ui_TFrmRelatorioBal.h"

#include <QEvent>

TFrmRelatorioBal *FrmRelatorioBal = nullptr;

TFrmRelatorioBal::TFrmRelatorioBal(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TFrmRelatorioBal>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::Window);
    FrmRelatorioBal = this;
}

TFrmRelatorioBal::~TFrmRelatorioBal()
{
    if (FrmRelatorioBal == this)
        FrmRelatorioBal = nullptr;
}

void TFrmRelatorioBal::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
