#pragma once
// PlanetaryPanel: the group "Red.  Planetário" of a channel window's analysis panel - five
// planetary stages (teeth, fixed and input members, planet count) with the speeds and the
// bearings of each member. The computations live in channels/core/calculators/Gearbox.

#include "channels/ui/calc/CalculatorPanel.h"

class QButtonGroup;
class QSpinBox;
class QTableWidget;

class PlanetaryPanel : public CalculatorPanel
{
public:
    PlanetaryPanel(TFrmCanal &canal, QWidget *parent);

    void load() override;
    void refresh() override { SpinEditEstagioPlanetarioChange(); }
    void afterSpeed() override;
    void opened() override;
    void retranslate() override { SpinEditEstagioPlanetarioChange(); }

    // The input radio group shows the configuration's input (the reducer side changed it).
    void showInput();

    void Calc_Planetario();
    void SpinEditEstagioPlanetarioChange();
    void GridPlanetarioEditCellDone();
    void GridPlanetarioClickCell(int row);
    void GridRolPlanetarioClickCell(int row, int col);
    void GridRolPlanetarioDblClickCell(int row, int col);
    void RadioGroupMemberClick(bool fixedMember, int item);
    void RdGroupEntrPlanetarioClick(int item);

private:
    // Lines of the planetary cell chosen last (grid 0: GridPlanetario, 1: GridRolPlanetario).
    void drawPlanetaryCell();
    void drawPlanetaryMember(int stage, int row, int col);   // GridRolPlanetario

    QSpinBox *m_stage;
    QSpinBox *m_planets;
    QTableWidget *m_grid;       // GridPlanetario
    QTableWidget *m_bearings;   // GridRolPlanetario
    QButtonGroup *m_fixed = nullptr;
    QButtonGroup *m_turning = nullptr;
    QButtonGroup *m_input = nullptr;
    struct PlanetaryCell
    {
        int grid = -1;   // none chosen yet
        int row = 0;
        int col = 0;
    } m_planetaryCell;
};
