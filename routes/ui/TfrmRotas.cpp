#include "routes/ui/TfrmRotas.h"

#include "ui_TfrmRotas.h"

#include <QEvent>

TfrmRotas *frmRotas = nullptr;

TfrmRotas::TfrmRotas(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TfrmRotas>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::Window);
    frmRotas = this;
}

TfrmRotas::~TfrmRotas()
{
    if (frmRotas == this)
        frmRotas = nullptr;
}

void TfrmRotas::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
