#pragma once
// TFrmOrbita: the orbit window. Created once, hidden, at start-up; showing and hiding it is the main
// window's business, closing it only hides it.

#include <QWidget>
#include <memory>

namespace Ui { class TFrmOrbita; }

class TFrmOrbita : public QWidget
{
    Q_OBJECT
public:
    explicit TFrmOrbita(QWidget *parent = nullptr);
    ~TFrmOrbita() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::TFrmOrbita> ui;
};

// The one reference through which the other windows reach it (null while none exists).
extern TFrmOrbita *FrmOrbita;
