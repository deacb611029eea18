#pragma once
// ReducerPanel: the group "Redutor" of a channel window's analysis panel - a chain of
// parallel-shaft stages (teeth, mesh frequency, output speed) with the bearings of each shaft,
// kept in .bdred files. The computations live in channels/core/calculators/Gearbox.

#include "channels/ui/calc/CalculatorPanel.h"

class QButtonGroup;
class QSpinBox;
class QTableWidget;

class ReducerPanel : public CalculatorPanel
{
public:
    ReducerPanel(TFrmCanal &canal, QWidget *parent);

    void load() override;
    void refresh() override { SpinEditEstagioRedChange(); }
    void opened() override { GridRedutorEditCellDone(); }
    void retranslate() override { SpinEditEstagioRedChange(); }

    // The input radio group shows the configuration's input (the planetary side changed it).
    void showInput();

    void GridRedutorEditCellDone();
    void SpinEditEstagioRedChange();
    void GridRedutorClickCell(int row, int col);
    void GridRedutorDblClickCell(int row);
    void GridRedutorKeyDown(int row);
    void RdGroupEntrRedutorClick(int item);
    void BtnExportaRedutorClick();
    void BtnImportaRedutorClick();
    void BtnApagaRedutorClick();

private:
    void drawReducerRow(int row);

    QSpinBox *m_stage;
    QTableWidget *m_grid;
    QButtonGroup *m_input;
};
