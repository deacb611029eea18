#pragma once
// TfrmBalance: the field-balancing window. Created once, hidden, at start-up; showing and hiding it is the main
// window's business, closing it only hides it.

#include <QWidget>
#include <memory>

namespace Ui { class TfrmBalance; }

class TfrmBalance : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmBalance(QWidget *parent = nullptr);
    ~TfrmBalance() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::TfrmBalance> ui;
};

// The one reference through which the other windows reach it (null while none exists).
extern TfrmBalance *frmBalance;
