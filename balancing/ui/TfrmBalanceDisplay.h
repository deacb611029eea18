#pragma once
// The balancing window's side of a running reading: the view BalanceReading reports to (speed,
// status, gains, means, end) and the sink of the calculation's corrections, which turn the two
// vector meters. It writes only into the window's own controls; what it shows comes from the
// reading and the calculation, never from the fields.

#include "balancing/core/BalanceComputation.h"
#include "balancing/core/BalanceReading.h"

class TfrmBalance;
namespace Ui { class TfrmBalance; }

class BalanceReadingDisplay : public BalanceReadingView, public BalanceSink
{
public:
    BalanceReadingDisplay(TfrmBalance &window, Ui::TfrmBalance *form);

    // BalanceReadingView
    void mediaText(const QString &text) override;
    void speedZero() override;
    void speedShown(float rpm, SpeedGate gate) override;
    void status(const QString &text) override;
    void overUnder(bool visible, const QString &caption) override;
    void acquisitionIndices(int indexFreq, int indexPontos) override;
    void gainIndex(int plane, int index) override;
    void adquireText(const QString &text) override;
    void showMeans() override;
    void readingEnded() override;

    // BalanceSink
    void correctionPhase(int plane, float phase) override;
    void correctionAmplitude(int plane, float amplitude) override;

private:
    TfrmBalance &w;
    Ui::TfrmBalance *ui;
};
