#pragma once
// BearingListPanel: the group "Rolamentos" of a channel window's analysis panel - the point's
// bearing list, filled from the main window's bearing search; a click shows a bearing in
// "Rol. Selecionado".

#include "channels/ui/calc/CalculatorPanel.h"

class QCheckBox;
class QTableWidget;

class BearingListPanel : public CalculatorPanel
{
public:
    BearingListPanel(TFrmCanal &canal, QWidget *parent);

    void load() override;
    void afterSpeed() override;
    void opened() override;
    void retranslate() override;

    // "Lista de Rolamentos": the bearing search panel is asked for.
    bool searchWanted() const;
    // The box unticked, the search panel sent back (the analysis panel closes).
    void dropSearch();

    void GridRolClickCell(int row);
    void GridRolDblClickCell(int row);
    void GridRolKeyDown(int row);
    void ChkBxBuscaRolClick();

private:
    void fill();

    QTableWidget *m_grid;
    QCheckBox *m_search;
};
