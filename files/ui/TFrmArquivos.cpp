#include "files/ui/TFrmArquivos.h"

#include "ui_TFrmArquivos.h"

#include <QEvent>

TFrmArquivos *FrmArquivos = nullptr;

TFrmArquivos::TFrmArquivos(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TFrmArquivos>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::Window);
    FrmArquivos = this;
}

TFrmArquivos::~TFrmArquivos()
{
    if (FrmArquivos == this)
        FrmArquivos = nullptr;
}

void TFrmArquivos::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
