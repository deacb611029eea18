#pragma once
// TfrmConfigUDP: the collector network window. Created once, hidden, at start-up; showing and hiding it is the main
// window's business, closing it only hides it. It holds the collector network frame (UDP) and a status bar whose
// text pane (pnl1) and progress indicator (ProgressStatus) show the frame's status; every text also goes to the
// main window's pane through statusMain.

#include <QWidget>
#include <functional>
#include <memory>

namespace Ui { class TfrmConfigUDP; }
class QLabel;
class QProgressBar;
class TframeUDP;

class TfrmConfigUDP : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmConfigUDP(QWidget *parent = nullptr);
    ~TfrmConfigUDP() override;

    TframeUDP *UDP = nullptr;
    std::function<void(const QString &)> statusMain;   // StatusPane510Main

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::TfrmConfigUDP> ui;
    QLabel *pnl1 = nullptr;
    QProgressBar *ProgressStatus = nullptr;
};

// The one reference through which the other windows reach it (null while none exists).
extern TfrmConfigUDP *frmConfigUDP;
