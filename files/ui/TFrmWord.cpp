#include "files/ui/TFrmWord.h"

#include "ui_TFrmWord.h"

#include <QEvent>

TFrmWord *FrmWord = nullptr;

TFrmWord::TFrmWord(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TFrmWord>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::Window);
    FrmWord = this;
}

TFrmWord::~TFrmWord()
{
    if (FrmWord == this)
        FrmWord = nullptr;
}

void TFrmWord::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
