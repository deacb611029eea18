#pragma once
// MotorCurrentPanel: the group "Motor Gaiola" of a channel window's analysis panel - the
// slot-pass frequencies of a squirrel-cage motor and the broken-rotor-bar check on the current
// spectrum of the active tab. The computations live in channels/core/calculators/MotorCurrent.

#include "channels/ui/calc/CalculatorPanel.h"

#include <vector>

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class MotorCurrentPanel : public CalculatorPanel
{
public:
    MotorCurrentPanel(TFrmCanal &canal, QWidget *parent);

    void load() override;
    void store(ChannelConfig &c) const override;
    void refresh() override { CalcFreqRanhuras(); }
    void opened() override { CalcFreqRanhuras(); }
    // The rotor-bar check follows the sensor kind (not for the accelerometer); its report goes.
    void sensorKindChanged() override;

    void CalcFreqRanhuras();
    void GroupFreqRanhurasClick(int item);
    void ButtonCalcBarrasClick();

private:
    QLineEdit *m_freqRede, *m_polos, *m_ranhuras, *m_rotNominal;
    QGroupBox *m_slots;
    QButtonGroup *m_slotButtons;
    QPlainTextEdit *m_report;
    QPushButton *m_calc;
    std::vector<float> m_freqRanhuras;   // slot-pass frequencies, Hz
};
