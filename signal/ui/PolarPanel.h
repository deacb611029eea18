#pragma once
// The polar plot of a signal frame: the waveform stretch between the two time cursors drawn
// around a circle, with its zero adjustment, the steps that move both cursors, and its square
// panel beside the waveform. The tables come from signal/core/PolarPlot.

#include "signal/core/PolarPlot.h"

#include <QObject>

class FrameHost;
class QMenu;
class QScrollBar;
class QToolButton;
class QWidget;
class TFrameSinal;
namespace Ui { class TFrameSinal; }

class PolarPanel : public QObject
{
    Q_OBJECT
public:
    PolarPanel(TFrameSinal *frame, Ui::TFrameSinal *form, FrameHost *host);

    bool polarShown() const;
    const PolarPlot::Tables &polarTables() const;
    // "Copiar Dados" of the polar chart.
    QString polarDataText() const;
    void PlotaPolar();
    void BtnPolarClick();
    void ScrollBarZeroPolarChange();
    void BtnsPosPolarDownLeftClick();
    void BtnsPosPolarUpRightClick();
    // The tables of the reading shown before dropped (a configuration opened into the tab).
    void clear();
    // The angle captions at the chart's sides.
    void placePolarLabels();
    // The polar chart square, as tall as the waveform panel leaves it.
    void squarePolarPanel();

private:
    void build();
    // The waveform panel made tall enough for a readable polar chart, where the spectrum keeps
    // at least half of the right splitter.
    void makeRoomForPolar();
    void stepTimeCursors(bool forward);

    TFrameSinal *m_frame;
    Ui::TFrameSinal *ui;
    FrameHost *m_host;
    QToolButton *m_button = nullptr;    // BtnPolar
    QWidget *m_zero = nullptr;          // PanelZeroPolar
    QScrollBar *m_zeroBar = nullptr;    // ScrollBarZeroPolar
    PolarPlot::Tables m_polar;
    QMenu *m_menuPolar = nullptr;
};
