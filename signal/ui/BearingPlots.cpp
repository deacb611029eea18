// The signal frame's bearing defect lines on the spectrum and the polar plot of the waveform
// stretch between the two time cursors. Positions and tables come from signal/core
// (BearingLines, PolarPlot).

#include "signal/ui/FrameCharts.h"
#include "signal/ui/TFrameSinal.h"

#include "platform/ui/window/TrText.h"
#include "common/core/Codecs.h"
#include "platform/ui/chart/RChart.h"
#include "signal/core/BearingLines.h"

#include "ui_TFrameSinal.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QToolButton>

#include <functional>

void FrameCharts::PutAllRol(const TRol &rol, float rot)
{
    const FramePreferences p = m_host->preferences();
    RChart *wave = ui->RChartTempo;
    RChart *spec = ui->RChartFreq;
    wave->removeClass(BearingLines::CalculatorLineClass);
    wave->redraw();
    spec->removeClass(BearingLines::CalculatorLineClass);
    const int previous = spec->itemClass();
    spec->setItemClass(BearingLines::CalculatorLineClass);
    const QCPRange y = spec->yRange();
    // The lines reach the top of the axis also when it lies above 500.
    const double top = std::max(BearingLines::LineTop, y.upper);
    const double bottom = spec->yLogarithmic() ? y.lower : 0.0;
    for (const BearingLines::Mark &m : BearingLines::bearingMarks(rol, rot, m_frame->isCPM)) {
        spec->addLine(m.x, bottom, m.x, top, p.cursor3, p.cursorWidth);
        spec->addText(m.x, 0.8 * y.upper, QString::fromLatin1(m.name), 8, p.cursor3);
    }
    const QCPRange x = spec->xRange();
    spec->addText(0.8 * x.upper, 0.9 * y.upper, BearingLines::bearingTitle(rol), 8, p.linha);
    spec->setItemClass(previous);
    spec->redrawOverlay();
}
