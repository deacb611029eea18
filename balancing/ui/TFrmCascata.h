#pragma once
// TFrmCascata: the cascade (waterfall) view. Created once, hidden, at start-up; showing and hiding it is the main
// window's business, closing it only hides it.

#include <QWidget>
#include <memory>

namespace Ui { class TFrmCascata; }

class TFrmCascata : public QWidget
{
    Q_OBJECT
public:
    explicit TFrmCascata(QWidget *parent = nullptr);
    ~TFrmCascata() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::TFrmCascata> ui;
};

// The one reference through which the other windows reach it (null while none exists).
extern TFrmCascata *FrmCascata;
