#include "routes/ui/TfrmEditorRotas.h"

#include "ui_TfrmEditorRotas.h"

#include <QEvent>

TfrmEditorRotas *frmEditorRotas = nullptr;

TfrmEditorRotas::TfrmEditorRotas(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TfrmEditorRotas>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::Window);
    frmEditorRotas = this;
}

TfrmEditorRotas::~TfrmEditorRotas()
{
    if (frmEditorRotas == this)
        frmEditorRotas = nullptr;
}

void TfrmEditorRotas::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
