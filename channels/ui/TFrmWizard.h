#pragma once
// TFrmWizard: the measurement-configuration wizard. Created once, hidden, at start-up; showing and hiding it is the main
// window's business, closing it only hides it.

#include <QWidget>
#include <memory>

namespace Ui { class TFrmWizard; }

class TFrmWizard : public QWidget
{
    Q_OBJECT
public:
    explicit TFrmWizard(QWidget *parent = nullptr);
    ~TFrmWizard() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::TFrmWizard> ui;
};

// The one reference through which the other windows reach it (null while none exists).
extern TFrmWizard *FrmWizard;
