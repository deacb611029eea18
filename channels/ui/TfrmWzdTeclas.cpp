#include "channels/ui/TfrmWzdTeclas.h"

#include "ui_TfrmWzdTeclas.h"

#include <QEvent>

TfrmWzdTeclas *frmWzdTeclas = nullptr;

TfrmWzdTeclas::TfrmWzdTeclas(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::TfrmWzdTeclas>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::Window);
    frmWzdTeclas = this;
}

TfrmWzdTeclas::~TfrmWzdTeclas()
{
    if (frmWzdTeclas == this)
        frmWzdTeclas = nullptr;
}

void TfrmWzdTeclas::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QDialog::changeEvent(event);
}
