#pragma once
// CalculatorPanel: the content of one group of a channel window's analysis panel (the bearing
// lists, the gearboxes, the belt drive, the motor). The window makes one per group through the
// table of make() and tells each what happened to the channel: a configuration opened or
// saved, the speed or the unit changed, the group opened, the language switched. A panel keeps
// its own controls and draws its lines on the window's tabs through the window.

#include "channels/ui/TFrmCanal.h"
#include "channels/ui/calc/AnalysisGroups.h"

#include <QWidget>

class QToolButton;

class CalculatorPanel : public QWidget
{
public:
    using Group = TFrmCanal::Group;

    // The panel of group g, made under parent.
    static CalculatorPanel *make(Group g, TFrmCanal &canal, QWidget *parent);
    // The bearing lists ("Rol. Selecionado", "Rolamentos", "Freq. Falhas") are told of an opened
    // group or a new speed before the calculators, and read a configuration without them.
    static bool isBearingList(Group g);

    CalculatorPanel(TFrmCanal &canal, QWidget *parent);

    // A configuration was opened (or the window reset): the controls show its values.
    virtual void load() {}
    // The controls' values into the configuration being saved.
    virtual void store(ChannelConfig &) const {}
    // The computed texts again after the configuration was read; nothing drawn.
    virtual void refresh() {}
    // The real speed or the unit changed: the texts again, the lines where the group is open.
    virtual void afterSpeed() { refresh(); }
    // The unit switched between Hz and kCPM (the calculators follow through afterSpeed()).
    virtual void unitChanged() {}
    // The group was opened.
    virtual void opened() {}
    // The language switched: texts that are not layout texts.
    virtual void retranslate() {}
    // The sensor kind changed.
    virtual void sensorKindChanged() {}

protected:
    TFrmCanal &canal() const { return m_canal; }
    ChannelConfig &config() const { return m_canal.m_config; }
    std::array<TPlanetario, ChannelConfig::PlanetaryStages> &planetary() const { return m_canal.m_planetario; }
    // Set while the gearbox grids are filled by code (their edit handling waits).
    bool &filling() const { return m_canal.m_fillingCalc; }
    ChannelWindowHost &host() const { return *m_canal.m_host; }
    template <class T>
    T *sibling(Group g) const
    {
        return groups().panel<T>(g);
    }
    QToolButton *groupHeader(Group g) const;
    void fitPanel() const { m_canal.fitAnalysisPanel(); }
    void message(const QString &text) const { m_canal.message(text); }
    float rpm() const { return m_canal.realRpm(); }

    const AnalysisGroups &groups() const;
    bool cpm() const;
    bool analysisShown() const;
    void setFilterText(const QString &text) const;
    void focusRpm() const;
    TFrameSinal *currentFrame() const;

private:
    TFrmCanal &m_canal;
};
