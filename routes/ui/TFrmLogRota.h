#pragma once
// TFrmLogRota: the route log. Created once, hidden, at start-up; showing and hiding it is the main
// window's business, closing it only hides it.

#include <QWidget>
#include <memory>

namespace Ui { class TFrmLogRota; }

class TFrmLogRota : public QWidget
{
    Q_OBJECT
public:
    explicit TFrmLogRota(QWidget *parent = nullptr);
    ~TFrmLogRota() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::TFrmLogRota> ui;
};

// The one reference through which the other windows reach it (null while none exists).
extern TFrmLogRota *FrmLogRota;
