/*
 * Creates the panel of a group from a constant table and gives the panels their access to the
 * channel window. The table is indexed directly by the group's value, and a compile-time check
 * keeps its order in step with the enumeration. The accessors read the window's controls at the
 * moment of the call, so a panel gets the present unit, tab and visibility without storing them.
 */
#include "channels/ui/calc/CalculatorPanel.h"

#include "channels/ui/calc/BearingListPanel.h"
#include "channels/ui/calc/BeltPanel.h"
#include "channels/ui/calc/ChosenBearingPanel.h"
#include "channels/ui/calc/MotorCurrentPanel.h"
#include "channels/ui/calc/PlanetaryPanel.h"
#include "channels/ui/calc/ReducerPanel.h"
#include "channels/ui/calc/UserFrequencyPanel.h"

#include "ui_TFrmCanal.h"

namespace {

// A constructor has no address to store in a table; this wrapper gives the panel classes one
// common function type.
template <class T>
CalculatorPanel *makePanel(TFrmCanal &canal, QWidget *parent)
{
    return new T(canal, parent);
}

// The row's position does the lookup; group is there for the order check below.
struct Entry
{
    TFrmCanal::Group group;
    CalculatorPanel *(*make)(TFrmCanal &, QWidget *);
    bool bearingList;
};

// One panel class per group, in the order of TFrmCanal::Group.
constexpr Entry kPanels[] = {
    {TFrmCanal::GroupRolSel, &makePanel<ChosenBearingPanel>, true},
    {TFrmCanal::GroupRolamento, &makePanel<BearingListPanel>, true},
    {TFrmCanal::GroupRedutor, &makePanel<ReducerPanel>, false},
    {TFrmCanal::GroupPlanetario, &makePanel<PlanetaryPanel>, false},
    {TFrmCanal::GroupFF, &makePanel<UserFrequencyPanel>, true},
    {TFrmCanal::GroupFreqCorreias, &makePanel<BeltPanel>, false},
    {TFrmCanal::GroupCorrente, &makePanel<MotorCurrentPanel>, false},
};
// Row i must hold the group whose value is i. Two swapped rows, or a count other than 7, stop the
// build instead of opening the wrong panel.
constexpr bool inGroupOrder()
{
    for (std::size_t i = 0; i < std::size(kPanels); ++i)
        if (std::size_t(kPanels[i].group) != i)
            return false;
    return std::size(kPanels) == 7;
}
static_assert(inGroupOrder(), "one panel per group, in the order of TFrmCanal::Group");

} // namespace

CalculatorPanel *CalculatorPanel::make(Group g, TFrmCanal &canal, QWidget *parent)
{
    // g is the index itself, so it must be one of the seven groups. The new panel is owned by
    // parent.
    return kPanels[std::size_t(g)].make(canal, parent);
}

bool CalculatorPanel::isBearingList(Group g) { return kPanels[std::size_t(g)].bearingList; }

CalculatorPanel::CalculatorPanel(TFrmCanal &canal, QWidget *parent) : QWidget(parent), m_canal(canal) {}

const AnalysisGroups &CalculatorPanel::groups() const { return *m_canal.m_groups; }

QToolButton *CalculatorPanel::groupHeader(Group g) const { return m_canal.m_groups->header(g); }

bool CalculatorPanel::cpm() const { return m_canal.ui->BtnCPM->isChecked(); }

bool CalculatorPanel::analysisShown() const { return m_canal.ui->BtnAnalise->isChecked(); }

void CalculatorPanel::setFilterText(const QString &text) const { m_canal.ui->StatusPaneFiltro->setText(text); }

void CalculatorPanel::focusRpm() const { m_canal.ui->EditRPM->setFocus(); }

// Looked up anew on each call because the user can change tabs; callers test the result for null
// before using it.
TFrameSinal *CalculatorPanel::currentFrame() const
{
    return m_canal.frame(m_canal.ui->PageControlCanal->currentIndex());
}
