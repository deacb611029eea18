/*
 * Builds the window around the network frame and wires the frame's two output hooks to a status
 * bar. Status texts go to the label and on to statusMain when it is set; progress counts are
 * scaled to fit the bar.
 */
#include "channels/ui/TfrmConfigUDP.h"

#include "channels/ui/TframeUDP.h"
#include "ui_TfrmConfigUDP.h"

#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>
#include <QVBoxLayout>

TfrmConfigUDP *frmConfigUDP = nullptr;

TfrmConfigUDP::TfrmConfigUDP(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TfrmConfigUDP>())
{
    ui->setupUi(this);
    // Keeps it a separate window even when it is given a parent.
    setWindowFlag(Qt::Window);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    UDP = new TframeUDP(this);
    UDP->setObjectName(QStringLiteral("UDP"));
    layout->addWidget(UDP);
    auto *bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("StatusBar"));
    bar->setSizeGripEnabled(false);
    ProgressStatus = new QProgressBar(bar);
    ProgressStatus->setObjectName(QStringLiteral("ProgressStatus"));
    ProgressStatus->setRange(0, 0);
    ProgressStatus->setValue(0);
    ProgressStatus->setTextVisible(false);
    ProgressStatus->setMaximumWidth(120);
    pnl1 = new QLabel(bar);
    pnl1->setObjectName(QStringLiteral("pnl1"));
    bar->addWidget(ProgressStatus);
    bar->addWidget(pnl1, 1);
    layout->addWidget(bar);
    // A range of 0..0 would show a busy bar: an idle indicator is 0 of 1.
    ProgressStatus->setRange(0, 1);
    UDP->statusText = [this](const QString &text) {
        pnl1->setText(text);
        if (statusMain)
            statusMain(text);
    };
    UDP->progress = [this](qint64 done, qint64 total) {
        // The bar takes int values, so totals above 2^30 are counted in units of 1024: 3221225472
        // becomes 3145728.
        const int scale = total > 1 << 30 ? 1024 : 1;
        // At least 1, so the frame's progress(0, 0) gives the idle 0 of 1.
        ProgressStatus->setRange(0, int(qMax<qint64>(1, total / scale)));
        ProgressStatus->setValue(int(done / scale));
    };
    layout->setSizeConstraint(QLayout::SetFixedSize);
    frmConfigUDP = this;
}

TfrmConfigUDP::~TfrmConfigUDP()
{
    // Cleared only if it still points here, so a newer window's reference survives.
    if (frmConfigUDP == this)
        frmConfigUDP = nullptr;
}

void TfrmConfigUDP::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
