#include "routes/ui/TfrmAgendador.h"

#include "ui_TfrmAgendador.h"

#include <QEvent>

TfrmAgendador *frmAgendador = nullptr;

TfrmAgendador::TfrmAgendador(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TfrmAgendador>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::Window);
    frmAgendador = this;
}

TfrmAgendador::~TfrmAgendador()
{
    if (frmAgendador == this)
        frmAgendador = nullptr;
}

void TfrmAgendador::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
