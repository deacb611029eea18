// The signal frame's relay request, tab history and signal-file button, and the evaluation that
// follows a final reading (the history bar is HistoryBar's, the band editor and the automatic
// bands are BandAlarmPanel's).

#include "signal/ui/TFrameSinal.h"
#include "signal/ui/BandAlarmPanel.h"
#include "signal/ui/FrameSignalFile.h"
#include "platform/ui/window/TrText.h"

#include "common/core/Codecs.h"
#include "common/core/DayTime.h"
#include "common/core/NumberFormat.h"
#include "common/core/StoredPath.h"
#include "common/iface/AlarmStatePublisher.h"
#include "common/ui/WinColor.h"
#include "platform/core/prompt/Prompter.h"
#include "platform/ui/chart/RChart.h"
#include "platform/ui/layout/FlowLayout.h"
#include "signal/core/bands/AlarmSink.h"
#include "signal/core/bands/BandEditor.h"
#include "signal/core/bands/GetAlarme.h"
#include "signal/core/bands/LevelText.h"
#include "signal/core/bands/RelayRequest.h"
#include "signal/core/files/EngineReading.h"
#include "signal/core/files/SignalSave.h"
#include "signal/core/history/HistoryFile.h"
#include "signal/core/history/TabHistory.h"
#include "signal/ui/ChartScale.h"
#include "signal/ui/FramePanelHelpers.h"
#include "signal/ui/TrendPanel.h"

#include "ui_TFrameSinal.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <string_view>

// Creates the frame's helpers for the relay request, the tab history and the signal file, and runs
// the evaluation that follows a final reading. The relay helper does not switch anything itself:
// its signal is passed to the host together with the frame that asked. The evaluation uses
// m_bands, which is not created here, so it must exist before afterFinalReading() runs.
void TFrameSinal::connectPanels()
{
    m_relay = new RelayRequest(this);
    connect(m_relay, &RelayRequest::relayRequested, this, [this] { m_host->requestRelay(this); });
    m_history = new TabHistory(this);
    // the signal file
    m_signalFile = new FrameSignalFile(this, ui.get(), m_host);
}

void TFrameSinal::afterFinalReading(bool live)
{
    // Stored before the evaluation and the display, so whatever they call already finds the origin
    // of this reading.
    m_liveReading = live;
    m_bands->GetAlarme();
    // With no CPB bands there is nothing to compare. Otherwise the band values are updated first,
    // because the alarm check that follows would else judge the values of the reading before.
    if (!CPB.isEmpty()) {
        m_bands->AtualizaValoresCPB();
        m_bands->VerificaAlarmeCPB();
    }
    ui->ButtonSalvarSinal->setEnabled(true);
    // Drawn last, after the alarm evaluation has finished with the new values.
    showReading();
}
