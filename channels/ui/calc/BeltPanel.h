#pragma once
// BeltPanel: the group "Correias" of a channel window's analysis panel - a two-pulley belt
// drive: pulley speeds, belt length and pass frequency, and in tensioning mode the free-span
// frequency and the tension at the frequency cursor. The computations live in
// channels/core/calculators/BeltDrive.

#include "channels/ui/calc/CalculatorPanel.h"

class QLabel;
class QLineEdit;
class QRadioButton;
class QSlider;

class BeltPanel : public CalculatorPanel
{
public:
    BeltPanel(TFrmCanal &canal, QWidget *parent);

    void load() override;
    void store(ChannelConfig &c) const override;
    void refresh() override { CalculaCorreia(); }
    void afterSpeed() override;
    void opened() override;
    void retranslate() override { CalculaCorreia(true); }

    // textsOnly: the result texts again (a language switch), nothing drawn or moved.
    void CalculaCorreia(bool textsOnly = false);
    void RadioButtonPoliaP1Click();

private:
    QLineEdit *m_d1, *m_d2, *m_distance, *m_mass, *m_tension;
    QRadioButton *m_inputP1, *m_inputP2;
    QRadioButton *m_showP1, *m_showP2, *m_showBelt;
    QRadioButton *m_tensioning;
    QLabel *m_length, *m_natural, *m_newton, *m_direction, *m_percent;
    QSlider *m_bar;
    TCorreia m_correia;          // belt results of the last calculation
    bool m_beltShown = false;    // the texts hold a computation
};
