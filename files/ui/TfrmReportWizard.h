#pragma once
// TfrmReportWizard: the report wizard. Created once, hidden, at start-up; showing and hiding it is the main
// window's business, closing it only hides it.

#include <QWidget>
#include <memory>

namespace Ui { class TfrmReportWizard; }

class TfrmReportWizard : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmReportWizard(QWidget *parent = nullptr);
    ~TfrmReportWizard() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::TfrmReportWizard> ui;
};

// The one reference through which the other windows reach it (null while none exists).
extern TfrmReportWizard *frmReportWizard;
