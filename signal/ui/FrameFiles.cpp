// The signal frame's signal file and history actions: save, open, the history table and the trend.

#include "signal/ui/TFrameSinal.h"
#include "signal/ui/BandAlarmPanel.h"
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

using FramePanelHelpers::child;
using FramePanelHelpers::kAtencao;
using FramePanelHelpers::storedConfigName;

// ---- signal file ------------------------------------------------------------------------------------

SignalFile::Reading TFrameSinal::currentReading() const
{
    const FrameMainState m = m_host->mainState();
    return SignalFile::readingFromEngine(m_engine, setup(), storedConfigName(m), QString(), m_marks->notas());
}

bool TFrameSinal::SalvaSinal()
{
    QString error;
    if (SignalFile::write(NomeArquivoSinal, currentReading(), &error))
        return true;
    Prompter::instance().warning(tr("Erro ao salvar arquivo"), error.isEmpty() ? tr("Erro ao salvar arquivo") : error);
    return false;
}

bool TFrameSinal::ButtonSalvarSinalClick()
{
    if (!m_engine.Sinal_Lido || isHistoryBusy())
        return false;
    if (NomeArquivoSinal.isEmpty() || DiretorioDeDados.isEmpty())
        MontaNome();
    if (NomeArquivoSinal.isEmpty()) {
        Prompter::instance().warning(kAtencao, tr("Erro ao salvar arquivo"));
        return false;
    }
    Prompter &prompter = Prompter::instance();
    const bool existed = QFileInfo::exists(NomeArquivoSinal);
    const SignalFile::SaveResult res =
        SignalFile::saveReading(NomeArquivoSinal, currentReading(), SignalFile::SavePolicy::Ask, prompter);
    if (!res.saved()) {
        if (res.outcome == SignalFile::SaveOutcome::Failed)
            m_engine.SalvouSinal = false;
        return false;
    }
    Salvando = true;
    if (QDir::cleanPath(m_history->dataFolder()) != QDir::cleanPath(DiretorioDeDados))
        AbreHistorico();
    m_history->setBands(History::bandsFrom(Alarme));
    const bool rowWritten = m_history->SalvaLinhaHistorico(TabHistory::Reading::from(m_engine.Dados), prompter);
    Salvando = false;
    if (!rowWritten) {
        // Without its history row the reading is not saved: a new signal file goes again.
        if (!existed)
            QFile::remove(NomeArquivoSinal);
        m_engine.SalvouSinal = false;
        return false;
    }
    m_engine.SalvouSinal = true;
    NomeArquivoSinalOld = NomeArquivoSinal;
    ui->ButtonSalvarSinal->setEnabled(false);
    setSetupLocked(true);
    ChkBxEliminaEspectrosClick();
    ChkBxEliminaLinhasClick();
    syncTrendTable();
    SetCaptionRchart();   // the charts name the file just written
    return true;
}

bool TFrameSinal::AbreArquivo()
{
    const SignalFile::ReadResult rr = SignalFile::read(NomeArquivoSinal);
    if (rr.status == SignalFile::Status::Missing || rr.status == SignalFile::Status::Unreadable) {
        LimpaGraficos();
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
    d.Bandas[1] = r.pico;
    d.Bandas[0] = r.rms;
    d.Bandas[2] = r.crestFactor();
    d.Temperatura = r.temperatura;
    d.RPM = r.rpm;
    if (rr.status == SignalFile::Status::NoSignal) {
        LimpaGraficos();
        return false;
    }
    NomeArquivoSinalOld = NomeArquivoSinal;
    setNotas(r.notes);
    const TabSetup s = setup();
    IndexPontosAnt = s.indexPontos;
    IndexFreqAnt = s.indexFreq;
    m_engine.inputs.sensi = float(NumberFormat::parse(r.sensi).value_or(0.0));
    m_engine.inputs.gainIndex = r.ganho;
    m_engine.inputs.accelerometer = r.acel;
    m_engine.setExclusion(m_bands->excludesBands(), Alarme);
    m_engine.loadReading(s, r.samples, r.marks);
    Max.Tempo = s.blockMs();
    IniGraficos();
    afterFinalReading(false);
    ui->ButtonSalvarSinal->setEnabled(false);
    return true;
}

// ---- history ----------------------------------------------------------------------------------------

bool TFrameSinal::isHistoryBusy() const
{
    return m_history && m_history->isBusy();
}

bool TFrameSinal::AbreHistorico()
{
    MontaNome();
    if (DiretorioDeDados.isEmpty())
        return false;
    const FrameMainState m = m_host->mainState();
    m_history->setTab(DiretorioDeDados, Norma.Nome);
    m_history->setFolders(m.diretorioBase, m.diretorioBackup);
    if (!m.nomeConfig.isEmpty())
        m_history->setNomeConfig(storedConfigName(m));
    m_history->setBands(History::bandsFrom(Alarme));
    const bool rows = m_history->AbreHistorico(Prompter::instance());
    setSetupLocked(rows);
    m_bands->writeBandHeader();
    syncTrendTable();
    child<QToolButton>(this, "BtnSalvaTendencia")->setEnabled(false);
    return rows;
}

bool TFrameSinal::BtnSalvaTendenciaClick()
{
    m_history->setBands(History::bandsFrom(Alarme));
    const bool ok = m_history->SalvaTabela(Prompter::instance());
    if (ok)
        child<QToolButton>(this, "BtnSalvaTendencia")->setEnabled(false);
    return ok;
}

bool TFrameSinal::BtnLimpaHistoricoClick()
{
    const bool ok = m_history->LimpaHistorico(Prompter::instance());
    syncTrendTable();
    return ok;
}

namespace {

// Reads one signal file and computes what the history keeps of it, without touching a window:
// the band values over its spectrum and the values of the automatic bands.
TabHistory::SignalEvaluator makeEvaluator(const TAlarme &alarme, const AutoBands::Set &cpb, const TabSetup &setup,
                                          bool exclusion)
{
    return [alarme, cpb, setup, exclusion](const QString &path) -> std::optional<TabHistory::Evaluated> {
        const SignalFile::ReadResult rr = SignalFile::read(path);
        if (!rr.ok())
            return std::nullopt;
        const SignalFile::Reading &r = rr.reading;
        TabSignals e;
        e.Dados.DataHora = r.dataHora;
        e.Dados.Bandas[0] = r.rms;
        e.Dados.Bandas[1] = r.pico;
        e.Dados.Bandas[2] = r.crestFactor();
        e.setExclusion(exclusion, alarme);
        e.loadReading(setup, r.samples, r.marks);
        Bands::Values v = e.Dados.Bandas;
        const std::vector<float> &amp =
            exclusion && !e.SinalExclBandas.AmpF.empty() ? e.SinalExclBandas.AmpF : e.Dados.AmpF;
        Bands::computeBandValues(alarme, amp, v);
        TabHistory::Evaluated out;
        out.dataHora = r.dataHora;
        out.rpm = r.rpm;
        out.temperatura = r.temperatura;
        for (int i = 0; i < BandCount; ++i)
            out.bandas[size_t(i)] = v[size_t(i)];
        if (!cpb.isEmpty()) {
            AutoBands::Set c = cpb;
            AutoBands::updateValues(c, e.Dados.AmpF);
            out.automaticas.assign(c.val.begin(), c.val.end());
        }
        return out;
    };
}

} // namespace

bool TFrameSinal::BtnRefazClick()
{
    if (isHistoryBusy())
        return false;
    if (m_history->dataFolder().isEmpty() && !AbreHistorico() && DiretorioDeDados.isEmpty())
        return false;
    m_history->setBands(History::bandsFrom(Alarme));
    std::vector<double> a1, a2;
    for (int i = 0; i < CPB.count && size_t(i) < CPB.ala.size(); ++i) {
        a1.push_back(CPB.ala[size_t(i)].Ala1);
        a2.push_back(CPB.ala[size_t(i)].Ala2);
    }
    m_history->setAutomaticLevels(a1, a2);
    child<QToolButton>(this, "BtnRefaz")->setEnabled(false);
    const bool started =
        m_history->RefazHistoricoAsync(makeEvaluator(Alarme, CPB, setup(), m_engine.exclusionEnabled()));
    if (!started)
        child<QToolButton>(this, "BtnRefaz")->setEnabled(true);
    return started;
}

bool TFrameSinal::BtnRefazTendenciaClick()
{
    if (isHistoryBusy() || m_history->dataFolder().isEmpty())
        return false;
    auto *btn = child<QToolButton>(this, "BtnRefazTendencia");
    btn->setEnabled(false);
    m_history->setBands(History::bandsFrom(Alarme));
    // No events run meanwhile: nothing can close the tab or start another operation under it.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const TabHistory::Outcome o = m_history->AtualizaTendencia(
        makeEvaluator(Alarme, CPB, setup(), m_engine.exclusionEnabled()), Prompter::instance());
    QGuiApplication::restoreOverrideCursor();
    btn->setEnabled(true);
    syncTrendTable();
    if (o == TabHistory::Outcome::Done) {
        child<QToolButton>(this, "BtnSalvaTendencia")->setEnabled(false);
        showNewestAndPublish();
    }
    return o == TabHistory::Outcome::Done;
}

void TFrameSinal::showNewestAndPublish()
{
    if (m_history->model()->rowCount() == 0)
        return;
    {
        // Selected here without the table's handler: it would ask about the unsaved reading.
        QSignalBlocker block(ui->TabTendencia);
        ui->TabTendencia->setCurrentCell(11, 0);
    }
    // A reading not saved yet stays on the charts: the newest file would replace it.
    if (!m_engine.Sinal_Lido || m_engine.SalvouSinal) {
        NomeArquivoSinal = m_history->signalFileOf(0);
        if (!QFileInfo::exists(NomeArquivoSinal) || !AbreArquivo()) {
            LimpaGraficos();
            return;
        }
        m_trend->markViewed(0);
    }
    // The newest rows changed: the summary folder's alarm-state file states them.
    AlarmStatePublisher::instance().GeraJSON();
}

bool TFrameSinal::startTrendUpdate()
{
    if (isHistoryBusy() || m_history->dataFolder().isEmpty())
        return false;
    m_history->setBands(History::bandsFrom(Alarme));
    return m_history->AtualizaTendenciaAsync(makeEvaluator(Alarme, CPB, setup(), m_engine.exclusionEnabled()));
}

double TFrameSinal::Get_Data_Tend(int Linha) const
{
    if (Linha <= 10)
        return 0;
    const int i = Linha - 11;
    return i < m_history->model()->rowCount() ? m_history->Get_Data_Tend(i) : 0.0;
}

bool TFrameSinal::RemoveLinha(int Linha, bool Confirm)
{
    if (Linha <= 10 || isHistoryBusy())
        return false;
    const int i = Linha - 11;
    if (i >= m_history->model()->rowCount())
        return false;
    // The removed reading's file goes to the backup folder of the preferences as they stand now.
    const FrameMainState m = m_host->mainState();
    m_history->setFolders(m.diretorioBase, m.diretorioBackup);
    const bool ok = m_history->RemoveLinha(i, Confirm, Prompter::instance());
    syncTrendTable();
    if (ok) {
        const int rows = m_history->model()->rowCount();
        ui->TabTendencia->setCurrentCell(rows == 0 ? 11 : std::max(11, std::min(Linha - 1, 10 + rows)), 0);
    }
    return ok;
}

bool TFrameSinal::BtnRemoveLinhaClick()
{
    const bool ok = RemoveLinha(ui->TabTendencia->currentRow(), true);
    if (ok)
        child<QToolButton>(this, "BtnSalvaTendencia")->setEnabled(true);
    return ok;
}

void TFrameSinal::ChkBxEliminaEspectrosClick()
{
    if (!child<QCheckBox>(this, "ChkBxEliminaEspectros")->isChecked() || isHistoryBusy())
        return;
    m_history->EliminaEspectros(child<QSpinBox>(this, "SpinnerEliminaEspectro")->value(),
                                child<QComboBox>(this, "ComboBoxEliminaEspectro")->currentIndex() == 0);
}

void TFrameSinal::ChkBxEliminaLinhasClick()
{
    if (!child<QCheckBox>(this, "ChkBxEliminaLinhas")->isChecked() || isHistoryBusy())
        return;
    m_history->EliminaLinhas(child<QSpinBox>(this, "SpinnerEliminaLinhas")->value(),
                             child<QComboBox>(this, "ComboBoxEliminaLinhas")->currentIndex() == 0,
                             Prompter::instance());
    syncTrendTable();
}

void TFrameSinal::CheckBoxPilhaClick()
{
    if (!child<QCheckBox>(this, "CheckBoxPilha")->isChecked() || isHistoryBusy())
        return;
    m_history->FazPilha(child<QSpinBox>(this, "SpinnerPilhaEspectro")->value());
}

void TFrameSinal::MostraTamanhoBKP()
{
    child<QLabel>(this, "StatusPaneBKP")->setText(m_history->MostraTamanhoBKP());
}

void TFrameSinal::historyBusyChanged(bool busy)
{
    child<QProgressBar>(this, "ProgressHistorico")->setVisible(busy);
    child<QToolButton>(this, "BtnCancelaHistorico")->setVisible(busy);
    for (const char *n : {"BtnSalvaTendencia", "BtnLimpaHistorico", "BtnRemoveLinha", "BtnRefazTendencia"})
        if (!busy || std::string_view(n) != "BtnSalvaTendencia")
            child<QToolButton>(this, n)->setEnabled(!busy);
    if (busy)
        child<QToolButton>(this, "BtnSalvaTendencia")->setEnabled(false);
    ui->ButtonSalvarSinal->setEnabled(!busy && m_engine.Sinal_Lido && !m_engine.SalvouSinal);
}

void TFrameSinal::scheduleTrendSync()
{
    if (!m_trendSync->isActive())
        m_trendSync->start();
}

void TFrameSinal::syncTrendTable()
{
    m_trendSync->stop();
    const TrendTableModel *m = m_history->model();
    QTableWidget *tab = ui->TabTendencia;
    const int rows = m->rowCount();
    const int cols = std::min(tab->columnCount(), TrendTableModel::ColumnCount);
    tab->setUpdatesEnabled(false);
    QSignalBlocker block(tab);
    tab->setRowCount(rows + 12);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const QModelIndex idx = m->index(r, c);
            auto *item = new QTableWidgetItem;
            item->setFlags(m->flags(idx));
            if (c == TrendTableModel::ColActive) {
                item->setCheckState(idx.data(Qt::CheckStateRole).value<Qt::CheckState>());
            } else {
                item->setText(idx.data(Qt::DisplayRole).toString());
                const int alarm = idx.data(TrendTableModel::AlarmRole).toInt();
                if (alarm > 0)
                    item->setBackground(WinColor::toColor(alarm == 2 ? Bands::ColourAlarm2 : Bands::ColourAlarm1));
            }
            if (c == TrendTableModel::ColDate)
                item->setData(TrendTableModel::DateRole, idx.data(TrendTableModel::DateRole));
            tab->setItem(11 + r, c, item);
        }
    }
    for (int c = 0; c < tab->columnCount(); ++c)
        tab->setItem(11 + rows, c, nullptr);
    tab->setUpdatesEnabled(true);
    ui->ScrollBarTendencia->setMaximum(std::max(1, rows));
    ui->StatusPaneTendencia->setText(rows == 0 ? QStringLiteral("0/0")
                                               : QString::number(ui->ScrollBarTendencia->value()) + QLatin1Char('/')
                                                     + QString::number(rows));
    if (m_trend)
        m_trend->historyChanged();
}

void TFrameSinal::closeEvent(QCloseEvent *event)
{
    if (!canClose()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}
