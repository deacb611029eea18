#pragma once
// TfrmConfigUDP: the collector network window. Created once, hidden, at start-up; showing and hiding it is the main
// window's business, closing it only hides it.

#include <QWidget>
#include <memory>

namespace Ui { class TfrmConfigUDP; }

class TfrmConfigUDP : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmConfigUDP(QWidget *parent = nullptr);
    ~TfrmConfigUDP() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::TfrmConfigUDP> ui;
};

// The one reference through which the other windows reach it (null while none exists).
extern TfrmConfigUDP *frmConfigUDP;
