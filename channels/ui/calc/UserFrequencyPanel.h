#pragma once
// UserFrequencyPanel: the group "Freq. Falhas" of a channel window's analysis panel - the
// user's list of multiples of the running speed (xRPM and a description), a row drawn on
// every tab when chosen. The list rules live in channels/core/bearings/Calculators.

#include "channels/ui/calc/CalculatorPanel.h"

#include <vector>

class QTableWidget;

class UserFrequencyPanel : public CalculatorPanel
{
public:
    UserFrequencyPanel(TFrmCanal &canal, QWidget *parent);

    void load() override;
    void afterSpeed() override;
    void unitChanged() override;
    void opened() override;
    void retranslate() override;

    void Calc_Fre_Falha();
    void MostraFF(int row);
    void GridFreqFalhaEditCellDone();
    void GridFreqFalhaSelectCell(int row);
    void GridFreqFalhaKeyDown(int row);

private:
    void fill();
    void storeUserRows();

    QTableWidget *m_grid;
    std::vector<UserFrequency> m_ffRows;   // the grid's rows, ending with an empty row
    bool m_fillingFF = false;
};
