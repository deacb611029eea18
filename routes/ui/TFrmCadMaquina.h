#pragma once
// TFrmCadMaquina: the machine register. Created once, hidden, at start-up; showing and hiding it is the main
// window's business, closing it only hides it.

#include <QWidget>
#include <memory>

namespace Ui { class TFrmCadMaquina; }

class TFrmCadMaquina : public QWidget
{
    Q_OBJECT
public:
    explicit TFrmCadMaquina(QWidget *parent = nullptr);
    ~TFrmCadMaquina() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::TFrmCadMaquina> ui;
};

// The one reference through which the other windows reach it (null while none exists).
extern TFrmCadMaquina *FrmCadMaquina;
