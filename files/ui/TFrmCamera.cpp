#include "files/ui/TFrmCamera.h"

#include "ui_TFrmCamera.h"

#include <QEvent>

TFrmCamera *FrmCamera = nullptr;

TFrmCamera::TFrmCamera(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TFrmCamera>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::Window);
    FrmCamera = this;
}

TFrmCamera::~TFrmCamera()
{
    if (FrmCamera == this)
        FrmCamera = nullptr;
}

void TFrmCamera::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
