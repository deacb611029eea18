#pragma once
// The set-up strip of a signal frame: the measurement mode, maximum frequency, line count,
// averages, high-pass and active button of a tab, the names of its data files, and the
// acquisition time the set-up implies. A stored list index that no item shows is kept as it is
// until the user picks an item.

#include "signal/core/TabSetup.h"

#include <QObject>

#include <optional>

class FrameHost;
class TFrameSinal;
namespace Ui { class TFrameSinal; }

class FrameSetupStrip : public QObject
{
    Q_OBJECT
public:
    // Connects the strip's controls (a change marks the configuration changed and is announced
    // by the frame's setupChanged).
    FrameSetupStrip(TFrameSinal *frame, Ui::TFrameSinal *form, FrameHost *host);

    // The tab's stored set-up shown in the strip (mode, lists, averages, high-pass, active).
    void setSetup(const TabSetup &setup);
    TabSetup setup() const;
    int modeIndex() const { return m_modeIndex; }
    void SetNorma();
    void SetaNrPontos();
    void MontaNome();
    void MostraTempoAquisicao();
    // The frequency and line lists filled (kept selections), greyed as applyCapabilities says.
    void fillLists();
    // Greys the list items the connected collector cannot measure; the selection stays.
    void applyCapabilities();
    // Locks mode, maximum frequency and line count while the tab holds readings.
    void setSetupLocked(bool locked);
    // The mode button, the active mark and the acquisition time after a language switch.
    void retranslate();

private:
    void connectControls();
    void applyNormaButton();
    void showAtivo(bool down);   // the active button's mark and hint

    TFrameSinal *m_frame;
    Ui::TFrameSinal *ui;
    FrameHost *m_host;
    int m_modeIndex = TabSetup::Velocity;
    bool m_loading = false;
    // Stored list indices that no list item shows (the list then shows none).
    std::optional<int> m_strayFreq;
    std::optional<int> m_strayPontos;
};
