// The signal frame's signal file: saving the shown reading and opening a stored one (the
// history actions are HistoryBar's).
#include "signal/ui/FrameSignalFile.h"

#include "signal/ui/BandAlarmPanel.h"
#include "signal/ui/HistoryBar.h"
#include "signal/ui/MarksNotesPanel.h"
#include "signal/ui/TFrameSinal.h"

#include "common/core/NumberFormat.h"
#include "platform/core/prompt/Prompter.h"
#include "signal/core/files/EngineReading.h"
#include "signal/core/files/SignalSave.h"
#include "signal/core/history/HistoryFile.h"
#include "signal/core/history/TabHistory.h"
#include "signal/ui/FramePanelHelpers.h"

#include "ui_TFrameSinal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QToolButton>

using FramePanelHelpers::kAtencao;
using FramePanelHelpers::storedConfigName;

// Moves readings between the frame and its signal file. Both directions pass through a
// SignalFile::Reading: saving builds one from the engine, the set-up and the notes, and opening
// spreads one over the engine, the notes and the charts. The path is shared state on the frame:
// NomeArquivoSinal must be set before an open, while the save button has it built when it is
// missing. A save by the button also adds a history row, and the engine's SalvouSinal becomes true
// only when both are written.
FrameSignalFile::FrameSignalFile(TFrameSinal *frame, Ui::TFrameSinal *form, FrameHost *host)
    : QObject(frame), m_frame(frame), ui(form), m_host(host)
{
    connect(ui->ButtonSalvarSinal, &QToolButton::clicked, this, [this] { ButtonSalvarSinalClick(); });
}

// Built afresh on each call, so a save takes the set-up and notes as they stand at that moment.
SignalFile::Reading FrameSignalFile::currentReading() const
{
    const FrameMainState m = m_host->mainState();
    return SignalFile::readingFromEngine(m_frame->engine(), m_frame->setup(), storedConfigName(m), QString(),
                                         m_frame->marksNotes()->notas());
}

bool FrameSignalFile::SalvaSinal()
{
    QString error;
    if (SignalFile::write(m_frame->NomeArquivoSinal, currentReading(), &error))
        return true;
    Prompter::instance().warning(TFrameSinal::tr("Erro ao salvar arquivo"),
                                 error.isEmpty() ? TFrameSinal::tr("Erro ao salvar arquivo") : error);
    return false;
}

bool FrameSignalFile::ButtonSalvarSinalClick()
{
    // A save also adds a history row, so it is refused while a history operation is running.
    if (!m_frame->engine().Sinal_Lido || m_frame->isHistoryBusy())
        return false;
    if (m_frame->NomeArquivoSinal.isEmpty() || m_frame->DiretorioDeDados.isEmpty())
        m_frame->MontaNome();
    if (m_frame->NomeArquivoSinal.isEmpty()) {
        Prompter::instance().warning(kAtencao, TFrameSinal::tr("Erro ao salvar arquivo"));
        return false;
    }
    Prompter &prompter = Prompter::instance();
    // Asked before the write, because afterwards the file exists in either case. The undo step
    // below removes only a file that this save created.
    const bool existed = QFileInfo::exists(m_frame->NomeArquivoSinal);
    const SignalFile::SaveResult res =
        SignalFile::saveReading(m_frame->NomeArquivoSinal, currentReading(), SignalFile::SavePolicy::Ask, prompter);
    if (!res.saved()) {
        // Only a failed write marks the reading unsaved. Any other outcome without a save leaves
        // the flag as it was.
        if (res.outcome == SignalFile::SaveOutcome::Failed)
            m_frame->engine().SalvouSinal = false;
        return false;
    }
    m_frame->Salvando = true;
    // The history is reopened only when it stands on another folder, so the row joins the table of
    // the folder the file went to. Cleaning both paths makes "a/b/" and "a/b" compare equal.
    if (QDir::cleanPath(m_frame->history().dataFolder()) != QDir::cleanPath(m_frame->DiretorioDeDados))
        m_frame->historyBar()->AbreHistorico();
    m_frame->history().setBands(History::bandsFrom(m_frame->Alarme));
    const bool rowWritten =
        m_frame->history().SalvaLinhaHistorico(TabHistory::Reading::from(m_frame->engine().Dados), prompter);
    // Lowered before the result is tested, so both ways out leave the flag down.
    m_frame->Salvando = false;
    if (!rowWritten) {
        // Without its history row the reading is not saved: a new signal file goes again.
        if (!existed)
            QFile::remove(m_frame->NomeArquivoSinal);
        m_frame->engine().SalvouSinal = false;
        return false;
    }
    m_frame->engine().SalvouSinal = true;
    m_frame->NomeArquivoSinalOld = m_frame->NomeArquivoSinal;
    ui->ButtonSalvarSinal->setEnabled(false);
    m_frame->setSetupLocked(true);
    // Both clean-ups do nothing unless their box is ticked. They run after the new row is written,
    // so they see the history with it included.
    m_frame->historyBar()->ChkBxEliminaEspectrosClick();
    m_frame->historyBar()->ChkBxEliminaLinhasClick();
    m_frame->historyBar()->syncTrendTable();
    m_frame->SetCaptionRchart();   // the charts name the file just written
    return true;
}

// What is left on screen depends on the status: a missing or unreadable file clears the charts, a
// file without a date changes nothing, and one without a signal fills in the overall values but
// clears the charts.
bool FrameSignalFile::AbreArquivo()
{
    const SignalFile::ReadResult rr = SignalFile::read(m_frame->NomeArquivoSinal);
    if (rr.status == SignalFile::Status::Missing || rr.status == SignalFile::Status::Unreadable) {
        m_frame->LimpaGraficos();
        if (rr.status == SignalFile::Status::Unreadable && !rr.error.isEmpty())
            Prompter::instance().warning(kAtencao, rr.error);
        return false;
    }
    if (rr.status == SignalFile::Status::NoDate)
        return false;
    const SignalFile::Reading &r = rr.reading;
    // Storing the date as a number only upgrades the file; one that cannot be rewritten (a
    // read-only medium) keeps its text date and reads the same next time.
    if (rr.dateWasText && !SignalFile::storeDateAsNumber(m_frame->NomeArquivoSinal, r.dataHora))
        qWarning("signal file %s: the date could not be stored as a number",
                 qUtf8Printable(m_frame->NomeArquivoSinal));
    m_frame->ColetorUsado = r.coletor;
    TDados &d = m_frame->engine().Dados;
    d.DataHora = r.dataHora;
    // Slot 0 holds the RMS, slot 1 the peak and slot 2 the crest factor, the same layout the
    // history evaluator uses.
    d.Bandas[1] = r.pico;
    d.Bandas[0] = r.rms;
    d.Bandas[2] = r.crestFactor();
    d.Temperatura = r.temperatura;
    d.RPM = r.rpm;
    if (rr.status == SignalFile::Status::NoSignal) {
        m_frame->LimpaGraficos();
        return false;
    }
    m_frame->NomeArquivoSinalOld = m_frame->NomeArquivoSinal;
    m_frame->marksNotes()->setNotas(r.notes);
    const TabSetup s = m_frame->setup();
    m_frame->IndexPontosAnt = s.indexPontos;
    m_frame->IndexFreqAnt = s.indexFreq;
    // The sensitivity is stored as text; text that does not parse gives 0.
    m_frame->engine().inputs.sensi = float(NumberFormat::parse(r.sensi).value_or(0.0));
    m_frame->engine().inputs.gainIndex = r.ganho;
    m_frame->engine().inputs.accelerometer = r.acel;
    // Inputs and exclusion are set before loadReading, which works on the engine's state.
    m_frame->engine().setExclusion(m_frame->bands()->excludesBands(), m_frame->Alarme);
    m_frame->engine().loadReading(s, r.samples, r.marks);
    m_frame->Max.Tempo = s.blockMs();
    m_frame->IniGraficos();
    m_frame->afterFinalReading(false);
    // What is shown came from disk, so there is nothing to save.
    ui->ButtonSalvarSinal->setEnabled(false);
    return true;
}
