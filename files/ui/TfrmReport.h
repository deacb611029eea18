#pragma once
// TfrmReport: the report template editor. Created once, hidden, at start-up; showing and hiding it is the main
// window's business, closing it only hides it.

#include <QWidget>
#include <memory>

namespace Ui { class TfrmReport; }

class TfrmReport : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmReport(QWidget *parent = nullptr);
    ~TfrmReport() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::TfrmReport> ui;
};

// The one reference through which the other windows reach it (null while none exists).
extern TfrmReport *frmReport;
