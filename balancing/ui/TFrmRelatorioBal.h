#pragma once
// TFrmRelatorioBal: the balance report. Created once, hidden, at start-up; showing and hiding it is the main
// window's business, closing it only hides it.

#include <QWidget>
#include <memory>

namespace Ui { class TFrmRelatorioBal; }

class TFrmRelatorioBal : public QWidget
{
    Q_OBJECT
public:
    explicit TFrmRelatorioBal(QWidget *parent = nullptr);
    ~TFrmRelatorioBal() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::TFrmRelatorioBal> ui;
};

// The one reference through which the other windows reach it (null while none exists).
extern TFrmRelatorioBal *FrmRelatorioBal;
