// The signal frame's signal file: saving and opening it (the history actions are HistoryBar's).

#include "signal/ui/TFrameSinal.h"
#include "signal/ui/BandAlarmPanel.h"
#include "signal/ui/HistoryBar.h"
#include "signal/ui/MarksNotesPanel.h"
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

using FramePanelHelpers::kAtencao;
using FramePanelHelpers::storedConfigName;

// ---- signal file ------------------------------------------------------------------------------------

SignalFile::Reading TFrameSinal::currentReading() const
{
    const FrameMainState m = m_host->mainState();
    return SignalFile::readingFromEngine(m_engine, setup(), storedConfigName(m), QString(), m_marks->notas());
}

// Writes straight to NomeArquivoSinal, with no overwrite question and no history row;
// ButtonSalvarSinalClick is the path that does both. When the writer gives no error text, the
// general message stands in for it.
bool TFrameSinal::SalvaSinal()
{
    QString error;
    if (SignalFile::write(NomeArquivoSinal, currentReading(), &error))
        return true;
    Prompter::instance().warning(tr("Erro ao salvar arquivo"), error.isEmpty() ? tr("Erro ao salvar arquivo") : error);
    return false;
}

// Saves in two stages, the signal file and then its history row, and returns true only when both
// were written. The flags, the file name and the button change after the second stage, so a
// refusal on the way leaves the button as it was.
bool TFrameSinal::ButtonSalvarSinalClick()
{
    // With no reading, or while the history is working, the click ends without a message.
    if (!m_engine.Sinal_Lido || isHistoryBusy())
        return false;
    // A missing data folder also calls for MontaNome, even when a file name is set; the check
    // below stops the save if the name is still empty.
    if (NomeArquivoSinal.isEmpty() || DiretorioDeDados.isEmpty())
        MontaNome();
    if (NomeArquivoSinal.isEmpty()) {
        Prompter::instance().warning(kAtencao, tr("Erro ao salvar arquivo"));
        return false;
    }
    Prompter &prompter = Prompter::instance();
    // Taken before the save, since afterwards the file is there either way; it decides whether a
    // failed history row may remove it.
    const bool existed = QFileInfo::exists(NomeArquivoSinal);
    const SignalFile::SaveResult res =
        SignalFile::saveReading(NomeArquivoSinal, currentReading(), SignalFile::SavePolicy::Ask, prompter);
    if (!res.saved()) {
        // Only a failed write marks the reading as unsaved; after any other refusal SalvouSinal
        // keeps its value.
        if (res.outcome == SignalFile::SaveOutcome::Failed)
            m_engine.SalvouSinal = false;
        return false;
    }
    // Raised while the history is opened and the row written, and lowered before the result is
    // tested, so both ways out leave it false.
    Salvando = true;
    // The paths are compared cleaned, so "data/" and "data" count as one folder and the history is
    // not opened again for nothing.
    if (QDir::cleanPath(m_history->dataFolder()) != QDir::cleanPath(DiretorioDeDados))
        m_historyBar->AbreHistorico();
    m_history->setBands(History::bandsFrom(Alarme));
    const bool rowWritten = m_history->SalvaLinhaHistorico(TabHistory::Reading::from(m_engine.Dados), prompter);
    Salvando = false;
    if (!rowWritten) {
        // Without its history row the reading is not saved: a new signal file goes again.
        if (!existed)
            QFile::remove(NomeArquivoSinal);
        // A file that existed before stays on disk with the new contents, yet the reading still
        // counts as unsaved.
        m_engine.SalvouSinal = false;
        return false;
    }
    m_engine.SalvouSinal = true;
    NomeArquivoSinalOld = NomeArquivoSinal;
    ui->ButtonSalvarSinal->setEnabled(false);
    setSetupLocked(true);
    m_historyBar->ChkBxEliminaEspectrosClick();
    m_historyBar->ChkBxEliminaLinhasClick();
    m_historyBar->syncTrendTable();
    SetCaptionRchart();   // the charts name the file just written
    return true;
}

// Opens NomeArquivoSinal into the engine and the charts; true only when a signal was loaded. A
// missing or unreadable file empties the charts, one without a date leaves them and the engine
// untouched, and one without a signal still passes on its date, temperature and RPM.
bool TFrameSinal::AbreArquivo()
{
    const SignalFile::ReadResult rr = SignalFile::read(NomeArquivoSinal);
    if (rr.status == SignalFile::Status::Missing || rr.status == SignalFile::Status::Unreadable) {
        LimpaGraficos();
        // A missing file is passed over in silence; only an unreadable one with an error text
        // brings a warning.
        if (rr.status == SignalFile::Status::Unreadable && !rr.error.isEmpty())
            Prompter::instance().warning(kAtencao, rr.error);
        return false;
    }
    if (rr.status == SignalFile::Status::NoDate)
        return false;
    const SignalFile::Reading &r = rr.reading;
    // Storing the date as a number only upgrades the file; one that cannot be rewritten (a
    // read-only medium) keeps its text date and reads the same next time.
    if (rr.dateWasText && !SignalFile::storeDateAsNumber(NomeArquivoSinal, r.dataHora))
        qWarning("signal file %s: the date could not be stored as a number", qUtf8Printable(NomeArquivoSinal));
    ColetorUsado = r.coletor;
    TDados &d = m_engine.Dados;
    d.DataHora = r.dataHora;
    // Order of Bandas: 0 is RMS, 1 the peak, 2 the crest factor.
    d.Bandas[1] = r.pico;
    d.Bandas[0] = r.rms;
    d.Bandas[2] = r.crestFactor();
    d.Temperatura = r.temperatura;
    d.RPM = r.rpm;
    if (rr.status == SignalFile::Status::NoSignal) {
        LimpaGraficos();
        return false;
    }
    // Reached only with a signal in hand, so the earlier returns keep the previous name.
    NomeArquivoSinalOld = NomeArquivoSinal;
    m_marks->setNotas(r.notes);
    const TabSetup s = setup();
    IndexPontosAnt = s.indexPontos;
    IndexFreqAnt = s.indexFreq;
    // Text that is no number gives a sensitivity of 0.
    m_engine.inputs.sensi = float(NumberFormat::parse(r.sensi).value_or(0.0));
    m_engine.inputs.gainIndex = r.ganho;
    m_engine.inputs.accelerometer = r.acel;
    // The inputs and the band exclusion are set before loadReading, so the engine already holds
    // them when the samples arrive.
    m_engine.setExclusion(m_bands->excludesBands(), Alarme);
    m_engine.loadReading(s, r.samples, r.marks);
    Max.Tempo = s.blockMs();
    IniGraficos();
    afterFinalReading(false);
    // The reading came from a file, so there is nothing new to save; done last, it holds whatever
    // the steps above did to the button.
    ui->ButtonSalvarSinal->setEnabled(false);
    return true;
}

// ---- history ----------------------------------------------------------------------------------------

bool TFrameSinal::isHistoryBusy() const
{
    // Before a history exists the answer is false.
    return m_history && m_history->isBusy();
}

void TFrameSinal::closeEvent(QCloseEvent *event)
{
    // An ignored close event keeps the frame open; the base class sees the event only once
    // canClose agrees.
    if (!canClose()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}
