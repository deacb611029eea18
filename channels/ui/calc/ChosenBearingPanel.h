#pragma once
// ChosenBearingPanel: the group "Rol. Selecionado" of a channel window's analysis panel - the
// fault frequencies of the bearing chosen last (in "Rolamentos" or in a gearbox grid), drawn on
// every tab, all of them or the one picked in its radio group.

#include "channels/ui/calc/CalculatorPanel.h"

class QButtonGroup;
class QGroupBox;

class ChosenBearingPanel : public CalculatorPanel
{
public:
    ChosenBearingPanel(TFrmCanal &canal, QWidget *parent);

    void load() override;
    void opened() override;
    void retranslate() override;

    // Draws the window's Rolamento_ToShow (the group's captions follow it).
    void Show_Rolamento();

private:
    QGroupBox *m_box;
    QButtonGroup *m_group;
};
