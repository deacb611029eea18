#pragma once
// AnalysisGroups: the accordion of a channel window's analysis panel - a header button per
// group with the group's panel below it. Opening a group closes the groups it excludes. The
// panels hear of an opened group, a new speed or unit, an opened or saved configuration and a
// language switch; the bearing lists before the calculators, as the calculators may show a
// bearing through "Rol. Selecionado".

#include "channels/ui/TFrmCanal.h"

#include <QWidget>
#include <array>

class CalculatorPanel;
class QToolButton;

class AnalysisGroups : public QWidget
{
public:
    using Group = TFrmCanal::Group;

    AnalysisGroups(TFrmCanal &canal, QWidget *parent = nullptr);

    bool isOpen(Group g) const { return m_open[std::size_t(g)]; }
    void setOpen(Group g, bool open);
    QToolButton *header(Group g) const { return m_headers[std::size_t(g)]; }
    template <class T>
    T *panel(Group g) const
    {
        return static_cast<T *>(m_panels[std::size_t(g)]);
    }

    // The header captions and the panels' texts that are no layout texts, again.
    void retranslate();
    // A configuration was opened (or the window reset): the bearing lists, then the calculators.
    void loadBearingLists();
    void loadCalculators();
    void store(ChannelConfig &c) const;
    void bearingListsAfterSpeed();
    void calculatorsAfterSpeed();
    void unitChanged();
    void sensorKindChanged();

protected:
    // A group whose contents change their least width while open (the belt group showing its
    // tension fields) sizes the panel again.
    bool event(QEvent *e) override;

private:
    void bearingGroupOpened(Group g, bool open);
    void calculatorGroupOpened(Group g, bool open);

    TFrmCanal &m_canal;
    std::array<QToolButton *, 7> m_headers{};
    std::array<CalculatorPanel *, 7> m_panels{};
    std::array<bool, 7> m_open{};
    int m_leastWidth = -1;   // the least width the panel was last fitted to
};
