#include "channels/ui/TfrmConfigUDP.h"

#include "ui_TfrmConfigUDP.h"

#include <QEvent>

TfrmConfigUDP *frmConfigUDP = nullptr;

TfrmConfigUDP::TfrmConfigUDP(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TfrmConfigUDP>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::Window);
    frmConfigUDP = this;
}

TfrmConfigUDP::~TfrmConfigUDP()
{
    if (frmConfigUDP == this)
        frmConfigUDP = nullptr;
}

void TfrmConfigUDP::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
