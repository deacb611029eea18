#pragma once
// TFrmImpExpRota: the route transfer window. Created once, hidden, at start-up; showing and hiding it is the main
// window's business, closing it only hides it.

#include <QWidget>
#include <memory>

namespace Ui { class TFrmImpExpRota; }

class TFrmImpExpRota : public QWidget
{
    Q_OBJECT
public:
    explicit TFrmImpExpRota(QWidget *parent = nullptr);
    ~TFrmImpExpRota() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::TFrmImpExpRota> ui;
};

// The one reference through which the other windows reach it (null while none exists).
extern TFrmImpExpRota *FrmImpExpRota;
