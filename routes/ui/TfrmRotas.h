#pragma once
// TfrmRotas: the route runner with its inspection checklists. Created once, hidden, at start-up; showing and hiding it is the main
// window's business, closing it only hides it.

#include <QWidget>
#include <memory>

namespace Ui { class TfrmRotas; }

class TfrmRotas : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmRotas(QWidget *parent = nullptr);
    ~TfrmRotas() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::TfrmRotas> ui;
};

// The one reference through which the other windows reach it (null while none exists).
extern TfrmRotas *frmRotas;
