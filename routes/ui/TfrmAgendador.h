#pragma once
// TfrmAgendador: the measurement scheduler. Created once, hidden, at start-up; showing and hiding it is the main
// window's business, closing it only hides it.

#include <QWidget>
#include <memory>

namespace Ui { class TfrmAgendador; }

class TfrmAgendador : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmAgendador(QWidget *parent = nullptr);
    ~TfrmAgendador() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::TfrmAgendador> ui;
};

// The one reference through which the other windows reach it (null while none exists).
extern TfrmAgendador *frmAgendador;
