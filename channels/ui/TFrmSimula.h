#pragma once
// TFrmSimula: the simulator (virtual machine). Created once, hidden, at start-up; showing and hiding it is the main
// window's business, closing it only hides it.

#include <QWidget>
#include <memory>

namespace Ui { class TFrmSimula; }

class TFrmSimula : public QWidget
{
    Q_OBJECT
public:
    explicit TFrmSimula(QWidget *parent = nullptr);
    ~TFrmSimula() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::TFrmSimula> ui;
};

// The one reference through which the other windows reach it (null while none exists).
extern TFrmSimula *FrmSimula;
