#include "shell/ui/TFrmPreferencias.h"

#include "ui_TFrmPreferencias.h"

#include <QEvent>

TFrmPreferencias *FrmPreferencias = nullptr;

TFrmPreferencias::TFrmPreferencias(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TFrmPreferencias>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::Window);
    FrmPreferencias = this;
}

TFrmPreferencias::~TFrmPreferencias()
{
    if (FrmPreferencias == this)
        FrmPreferencias = nullptr;
}

void TFrmPreferencias::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
