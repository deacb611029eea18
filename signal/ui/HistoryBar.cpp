// The history bar of a signal frame: the trend table's tool bar (save, rebuild, update, remove
// a row, progress and cancel), the history options (spectrum stack, removal of old spectra and
// rows, backup size), and the trend table kept in step with the tab's history.

#include "signal/ui/HistoryBar.h"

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
#include "signal/ui/FramePanelWidgets.h"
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

namespace {

using FramePanelWidgets::make;
using FramePanelWidgets::makeButton;
using FramePanelWidgets::makeCheck;

} // namespace

// ---- construction ---------------------------------------------------------------------------------

HistoryBar::HistoryBar(TFrameSinal *frame, Ui::TFrameSinal *form, FrameHost *host, TabHistory *history)
    : QObject(frame), m_frame(frame), ui(form), m_host(host), m_history(history)
{
    // The order matters: connectControls looks the widgets up by name and uses most of them
    // without a null check, so build must have made them first.
    build();
    connectControls();
}

template <typename T>
T *HistoryBar::own(const char *name) const
{
    // The widgets this bar made: on the table's tool bar and in the history options.
    return m_own.find<T>(name);
}

void HistoryBar::build()
{
    // The trend table's tool bar above the table, and the history options in their panel.
    auto *bar = make<QFrame>(ui->PanelTabela, "ToolbarTabela");
    m_tableBar = bar;
    // There are two roots because the widgets have two parents: the tool bar made here and the
    // options panel of the form. Lookups through own depend on this call.
    m_own.setRoots({m_tableBar, ui->PanelOpTendencia});
    // The buttons wrap onto further lines in a narrow trend part, so the bar widens that part
    // no further than its widest button: every caption stays whole.
    auto *hl = new FlowLayout(bar);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Without height-for-width the surrounding layout would not give the bar the extra height its
    // wrapped lines need.
    policy.setHeightForWidth(true);
    bar->setSizePolicy(policy);
    auto *salva = makeButton(bar, "BtnSalvaTendencia", QT_TRANSLATE_NOOP("TFrameSinal", "Salva Tendencia"));
    m_saveTrend = salva;
    // Starts disabled. An out-of-date table, a removed row or the end of a history operation
    // enables it; a successful save, a finished update or rebuild, and opening a history disable
    // it.
    salva->setEnabled(false);
    auto *limpa = makeButton(bar, "BtnLimpaHistorico", QT_TRANSLATE_NOOP("TFrameSinal", "Limpa Tabela de Histórico"));
    limpa->setVisible(false);
    hl->addWidget(salva);
    hl->addWidget(limpa);
    hl->addWidget(makeButton(bar, "BtnRefaz", QT_TRANSLATE_NOOP("TFrameSinal", "Refaz Tabela a partir dos Arquivos")));
    hl->addWidget(makeButton(bar, "BtnRefazTendencia", QT_TRANSLATE_NOOP("TFrameSinal", "Atualiza Tendencia")));
    m_removeRow = makeButton(bar, "BtnRemoveLinha", QT_TRANSLATE_NOOP("TFrameSinal", "Remove Linha"));
    hl->addWidget(m_removeRow);
    auto *prog = make<QProgressBar>(bar, "ProgressHistorico");
    prog->setVisible(false);
    prog->setMaximumWidth(120);
    hl->addWidget(prog);
    auto *cancel = makeButton(bar, "BtnCancelaHistorico", QT_TRANSLATE_NOOP("TFrameSinal", "Cancelar"));
    cancel->setVisible(false);
    hl->addWidget(cancel);
    // Index 0 puts the bar above the table. The cast relies on the form giving PanelTabela a
    // vertical box layout.
    static_cast<QVBoxLayout *>(ui->PanelTabela->layout())->insertWidget(0, bar);

    QFrame *op = ui->PanelOpTendencia;
    auto *gl = new QGridLayout(op);
    gl->addWidget(makeCheck(op, "CheckBoxPilha", QT_TRANSLATE_NOOP("TFrameSinal", "Pilha de")), 0, 0);
    auto *pilha = make<QSpinBox>(op, "SpinnerPilhaEspectro");
    pilha->setRange(1, 1000);
    pilha->setValue(8);
    gl->addWidget(pilha, 0, 1);
    auto *pilhaText = make<QLabel>(op, "LabelPilhaEspectros");
    pilhaText->setText(TFrameSinal::tr("Espectros") + QLatin1Char(' ') + TFrameSinal::tr("(Antes e depois do Alarme)"));
    gl->addWidget(pilhaText, 0, 2);
    // Makes one clean-up row: a check box, an age and its unit. The order of the units is a rule,
    // since the click handlers take index 0 as months and anything else as days.
    auto ageRow = [op, gl](int r, const char *check, const char *caption, const char *spin, const char *combo) {
        gl->addWidget(makeCheck(op, check, caption), r, 0);
        auto *s = make<QSpinBox>(op, spin);
        s->setRange(1, 1000);
        s->setValue(3);
        gl->addWidget(s, r, 1);
        auto *c = make<QComboBox>(op, combo);
        c->addItems({QCoreApplication::translate("TFrameSinal", "Meses"),
                     QCoreApplication::translate("TFrameSinal", "Dias")});
        gl->addWidget(c, r, 2);
    };
    ageRow(1, "ChkBxEliminaEspectros", QT_TRANSLATE_NOOP("TFrameSinal", "Apaga Espectros  anteriores à"),
           "SpinnerEliminaEspectro", "ComboBoxEliminaEspectro");
    ageRow(2, "ChkBxEliminaLinhas",
           QT_TRANSLATE_NOOP("TFrameSinal", "Apaga linhas de Tendencia e Espectros  anteriores à"),
           "SpinnerEliminaLinhas", "ComboBoxEliminaLinhas");
    gl->addWidget(make<QLabel>(op, "StatusPaneBKP"), 3, 0, 1, 2);
    gl->addWidget(makeButton(op, "GlyphStatusVerPasta", QT_TRANSLATE_NOOP("TFrameSinal", "Ver na Pasta")), 3, 2);
    TrText::set(op, "TFrameSinal", QT_TRANSLATE_NOOP("TFrameSinal", "Definições para Histórico"), "toolTip");
}

// Renews only the texts that build sets directly. The combo entries are replaced in place rather
// than cleared and added again, so the selected unit survives a language switch.
void HistoryBar::retranslate()
{
    for (const char *name : {"ComboBoxEliminaEspectro", "ComboBoxEliminaLinhas"})
        if (auto *c = own<QComboBox>(name); c && c->count() == 2) {
            c->setItemText(0, TFrameSinal::tr("Meses"));
            c->setItemText(1, TFrameSinal::tr("Dias"));
        }
    if (auto *pilha = own<QLabel>("LabelPilhaEspectros"))
        pilha->setText(TFrameSinal::tr("Espectros") + QLatin1Char(' ') + TFrameSinal::tr("(Antes e depois do Alarme)"));
}

void HistoryBar::connectControls()
{
    // A zero-interval single-shot timer gathers a burst of model signals into one rebuild of the
    // table when control returns to the event loop: twenty rows inserted one by one cost one
    // rebuild, not twenty.
    m_trendSync = new QTimer(this);
    m_trendSync->setSingleShot(true);
    m_trendSync->setInterval(0);
    connect(m_trendSync, &QTimer::timeout, this, &HistoryBar::syncTrendTable);
    TrendTableModel *model = m_history->model();
    connect(model, &QAbstractItemModel::modelReset, this, &HistoryBar::scheduleTrendSync);
    connect(model, &QAbstractItemModel::layoutChanged, this, &HistoryBar::scheduleTrendSync);
    connect(model, &QAbstractItemModel::rowsInserted, this, &HistoryBar::scheduleTrendSync);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &HistoryBar::scheduleTrendSync);
    connect(model, &QAbstractItemModel::dataChanged, this, &HistoryBar::scheduleTrendSync);
    // Only the change to out of date is handled here. The button is switched off where the table
    // is saved, opened or rebuilt.
    connect(model, &TrendTableModel::outOfDateChanged, this, [this](bool outOfDate) {
        if (outOfDate)
            own<QToolButton>("BtnSalvaTendencia")->setEnabled(true);
    });
    connect(m_history, &TabHistory::busyChanged, this, &HistoryBar::historyBusyChanged);
    // The check box and the temperature of a data row are edited in the table: the model keeps them.
    connect(ui->TabTendencia, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        // Data rows start at table row 11, so row 11 is model row 0 and row 13 is model row 2.
        // Edits above the data or in the blank row after it fall outside the range and are
        // ignored.
        const int r = item->row() - 11;
        TrendTableModel *model = m_history->model();
        if (r < 0 || r >= model->rowCount())
            return;
        const QModelIndex idx = model->index(r, item->column());
        // A change in the model schedules a table sync in turn. That sync blocks the table's
        // signals, so the edit does not come back here in a loop.
        if (item->column() == TrendTableModel::ColActive)
            model->setData(idx, int(item->checkState()), Qt::CheckStateRole);
        else if (item->column() == TrendTableModel::ColTemperature)
            model->setData(idx, item->text(), Qt::EditRole);
    });
    connect(m_history, &TabHistory::progressChanged, this, [this](int done, int total) {
        auto *bar = own<QProgressBar>("ProgressHistorico");
        // A QProgressBar with the range 0 to 0 shows an endless busy animation, so a total of 0 is
        // raised to 1. The value is capped as well: 7 of 5 is shown as 5.
        bar->setRange(0, std::max(1, total));
        bar->setValue(std::min(done, std::max(1, total)));
    });
    connect(m_history, &TabHistory::atualizaFinished, this, [this](TabHistory::Outcome o) {
        // The table is synced first and whatever the outcome, because showNewestAndPublish selects
        // a table row and needs the new rows in place. A run that did not finish skips the steps
        // after the outcome test.
        syncTrendTable();
        own<QToolButton>("BtnRefazTendencia")->setEnabled(true);
        if (o != TabHistory::Outcome::Done)
            return;
        own<QToolButton>("BtnSalvaTendencia")->setEnabled(false);
        showNewestAndPublish();
    });
    connect(m_history, &TabHistory::refazFinished, this, [this](TabHistory::Outcome o) {
        syncTrendTable();
        own<QToolButton>("BtnRefaz")->setEnabled(true);
        if (o != TabHistory::Outcome::Done)
            return;
        own<QToolButton>("BtnSalvaTendencia")->setEnabled(false);
        // A rebuild can bring rows into a tab that had none, so the set-up is locked here too.
        if (m_history->model()->rowCount() > 0)
            m_frame->setSetupLocked(true);
        showNewestAndPublish();
    });

    connect(own<QToolButton>("BtnSalvaTendencia"), &QToolButton::clicked, this,
            [this] { BtnSalvaTendenciaClick(); });
    connect(own<QToolButton>("BtnLimpaHistorico"), &QToolButton::clicked, this,
            [this] { BtnLimpaHistoricoClick(); });
    connect(own<QToolButton>("BtnRefaz"), &QToolButton::clicked, this, [this] { BtnRefazClick(); });
    // The button starts the update that runs in the background; its result arrives through
    // atualizaFinished. BtnRefazTendenciaClick does the same work while the caller waits.
    connect(own<QToolButton>("BtnRefazTendencia"), &QToolButton::clicked, this,
            [this] { startTrendUpdate(); });
    connect(own<QToolButton>("BtnRemoveLinha"), &QToolButton::clicked, this, [this] { BtnRemoveLinhaClick(); });
    connect(own<QToolButton>("BtnCancelaHistorico"), &QToolButton::clicked, this,
            [this] { m_history->cancel(); });
    // The clicked signal comes from the user only. Ticking a box by setChecked does not send it,
    // so restoring settings never starts a clean-up.
    connect(own<QCheckBox>("ChkBxEliminaEspectros"), &QCheckBox::clicked, this,
            &HistoryBar::ChkBxEliminaEspectrosClick);
    connect(own<QCheckBox>("ChkBxEliminaLinhas"), &QCheckBox::clicked, this,
            &HistoryBar::ChkBxEliminaLinhasClick);
    connect(own<QCheckBox>("CheckBoxPilha"), &QCheckBox::clicked, this, &HistoryBar::CheckBoxPilhaClick);
    // The backup size is worked out when the panel opens, before it becomes visible, and not while
    // it stays closed.
    connect(ui->ControlDropDownOpTendencia, &QToolButton::toggled, this, [this](bool down) {
        if (down)
            MostraTamanhoBKP();
        ui->PanelOpTendencia->setVisible(down);
    });
    connect(own<QToolButton>("GlyphStatusVerPasta"), &QToolButton::clicked, this,
            [this] { QDesktopServices::openUrl(QUrl::fromLocalFile(m_history->bkpFolder())); });}

// ---- history ----------------------------------------------------------------------------------------

bool HistoryBar::AbreHistorico()
{
    // The names are built first, because the data folder tested next comes from them. With no
    // folder the history is left as it was.
    m_frame->MontaNome();
    if (m_frame->DiretorioDeDados.isEmpty())
        return false;
    const FrameMainState m = m_host->mainState();
    m_history->setTab(m_frame->DiretorioDeDados, m_frame->Norma.Nome);
    m_history->setFolders(m.diretorioBase, m.diretorioBackup);
    // With no configuration name, the history keeps the one it already has.
    if (!m.nomeConfig.isEmpty())
        m_history->setNomeConfig(storedConfigName(m));
    m_history->setBands(History::bandsFrom(m_frame->Alarme));
    const bool rows = m_history->AbreHistorico(Prompter::instance());
    // The result decides the lock as well as the return value. A false result does not by itself
    // mean failure: BtnRefazClick carries on after it as long as the tab has a data folder.
    m_frame->setSetupLocked(rows);
    m_frame->bands()->writeBandHeader();
    syncTrendTable();
    own<QToolButton>("BtnSalvaTendencia")->setEnabled(false);
    return rows;
}

bool HistoryBar::BtnSalvaTendenciaClick()
{
    // The bands are handed over just before the save, so the table is written with the alarm
    // levels as they are now. If the save fails, the button stays enabled for another try.
    m_history->setBands(History::bandsFrom(m_frame->Alarme));
    const bool ok = m_history->SalvaTabela(Prompter::instance());
    if (ok)
        own<QToolButton>("BtnSalvaTendencia")->setEnabled(false);
    return ok;
}

bool HistoryBar::BtnLimpaHistoricoClick()
{
    const bool ok = m_history->LimpaHistorico(Prompter::instance());
    // Synced whatever the result, so the table matches the model even if the clearing was refused
    // or failed.
    syncTrendTable();
    return ok;
}

namespace {

// Reads one signal file and computes what the history keeps of it, without touching a window:
// the band values over its spectrum and the values of the automatic bands.
TabHistory::SignalEvaluator makeEvaluator(const TAlarme &alarme, const AutoBands::Set &cpb, const TabSetup &setup,
                                          bool exclusion)
{
    // Everything is captured by value, because the evaluator is also used by runs that go on after
    // the click has returned. Edits to the bands or set-up meanwhile do not reach it, so every
    // file of a run is judged by the same settings.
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
        // Exclusion is set before loadReading, in the same order as when a file is opened into the
        // frame.
        e.setExclusion(exclusion, alarme);
        e.loadReading(setup, r.samples, r.marks);
        // The band values start from the reading's own, so a slot that computeBandValues does not
        // write keeps its value.
        Bands::Values v = e.Dados.Bandas;
        // The spectrum with bands excluded is used only when exclusion is on and has produced one;
        // otherwise the full spectrum serves.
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
            // The captured set is constant inside the lambda, so each file works on its own copy.
            // The automatic bands are measured on the full spectrum, even when exclusion is on.
            AutoBands::Set c = cpb;
            AutoBands::updateValues(c, e.Dados.AmpF);
            out.automaticas.assign(c.val.begin(), c.val.end());
        }
        return out;
    };
}

} // namespace

bool HistoryBar::BtnRefazClick()
{
    if (m_frame->isHistoryBusy())
        return false;
    // The history is opened only if it has no folder yet. When AbreHistorico returns false, the
    // tab's folder tells the two cases apart: with a folder there are merely no rows yet and the
    // rebuild goes on, without one there is nothing to rebuild from.
    if (m_history->dataFolder().isEmpty() && !AbreHistorico() && m_frame->DiretorioDeDados.isEmpty())
        return false;
    m_history->setBands(History::bandsFrom(m_frame->Alarme));
    std::vector<double> a1, a2;
    // Bounded by both the count and the actual size of the list, so a count larger than the list
    // does not read past its end. The two level lists always come out equally long.
    for (int i = 0; i < m_frame->CPB.count && size_t(i) < m_frame->CPB.ala.size(); ++i) {
        a1.push_back(m_frame->CPB.ala[size_t(i)].Ala1);
        a2.push_back(m_frame->CPB.ala[size_t(i)].Ala2);
    }
    m_history->setAutomaticLevels(a1, a2);
    // Disabled before the start, because refazFinished enables it again; disabling it afterwards
    // could undo a signal that had already come. A run that did not start is handled just below.
    own<QToolButton>("BtnRefaz")->setEnabled(false);
    const bool started = m_history->RefazHistoricoAsync(
        makeEvaluator(m_frame->Alarme, m_frame->CPB, m_frame->setup(), m_frame->engine().exclusionEnabled()));
    if (!started)
        own<QToolButton>("BtnRefaz")->setEnabled(true);
    return started;
}

// The waiting form of the trend update: it returns only when the work is over, and returns true
// only when the outcome is Done.
bool HistoryBar::BtnRefazTendenciaClick()
{
    if (m_frame->isHistoryBusy() || m_history->dataFolder().isEmpty())
        return false;
    auto *btn = own<QToolButton>("BtnRefazTendencia");
    btn->setEnabled(false);
    m_history->setBands(History::bandsFrom(m_frame->Alarme));
    // No events run meanwhile: nothing can close the tab or start another operation under it.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const TabHistory::Outcome o = m_history->AtualizaTendencia(
        makeEvaluator(m_frame->Alarme, m_frame->CPB, m_frame->setup(), m_frame->engine().exclusionEnabled()),
        Prompter::instance());
    // Override cursors are stacked, so this must match the one call that set it, whatever the
    // outcome.
    QGuiApplication::restoreOverrideCursor();
    btn->setEnabled(true);
    // No events ran during the update, so a sync scheduled by the model is still waiting. The
    // table is brought up to date here, before its first data row is selected.
    syncTrendTable();
    if (o == TabHistory::Outcome::Done) {
        own<QToolButton>("BtnSalvaTendencia")->setEnabled(false);
        showNewestAndPublish();
    }
    return o == TabHistory::Outcome::Done;
}

// The newest reading is model row 0, shown in table row 11. With no rows, nothing is selected,
// opened or published.
void HistoryBar::showNewestAndPublish()
{
    if (m_history->model()->rowCount() == 0)
        return;
    {
        // Selected here without the table's handler: it would ask about the unsaved reading.
        QSignalBlocker block(ui->TabTendencia);
        ui->TabTendencia->setCurrentCell(11, 0);
    }
    // A reading not saved yet stays on the charts: the newest file would replace it.
    if (!m_frame->engine().Sinal_Lido || m_frame->engine().SalvouSinal) {
        m_frame->NomeArquivoSinal = m_history->signalFileOf(0);
        if (!QFileInfo::exists(m_frame->NomeArquivoSinal) || !m_frame->AbreArquivo()) {
            m_frame->LimpaGraficos();
            return;
        }
        m_frame->trendPanel()->markViewed(0);
    }
    // The newest rows changed: the summary folder's alarm-state file states them.
    AlarmStatePublisher::instance().GeraJSON();
}

// Returns only whether the update started; the outcome comes later through atualizaFinished. The
// evaluator is built from the frame's state at this moment.
bool HistoryBar::startTrendUpdate()
{
    if (m_frame->isHistoryBusy() || m_history->dataFolder().isEmpty())
        return false;
    m_history->setBands(History::bandsFrom(m_frame->Alarme));
    return m_history->AtualizaTendenciaAsync(
        makeEvaluator(m_frame->Alarme, m_frame->CPB, m_frame->setup(), m_frame->engine().exclusionEnabled()));
}

// Table row 11 is model row 0. Rows above the data and rows past its end give 0, so a caller can
// take 0 as no reading there.
double HistoryBar::Get_Data_Tend(int Linha) const
{
    if (Linha <= 10)
        return 0;
    const int i = Linha - 11;
    return i < m_history->model()->rowCount() ? m_history->Get_Data_Tend(i) : 0.0;
}

// Takes a table row, not a model row: 11 is the first reading. Rows outside the data, and calls
// during a history operation, are refused before any prompt.
bool HistoryBar::RemoveLinha(int Linha, bool Confirm)
{
    if (Linha <= 10 || m_frame->isHistoryBusy())
        return false;
    const int i = Linha - 11;
    if (i >= m_history->model()->rowCount())
        return false;
    // The removed reading's file goes to the backup folder of the preferences as they stand now.
    const FrameMainState m = m_host->mainState();
    m_history->setFolders(m.diretorioBase, m.diretorioBackup);
    const bool ok = m_history->RemoveLinha(i, Confirm, Prompter::instance());
    // Synced at once, because the selection below needs the table already shortened.
    syncTrendTable();
    if (ok) {
        const int rows = m_history->model()->rowCount();
        // Selects the row above the removed one, kept within the data. With 5 rows left the last
        // is 15: removing row 16 selects 15, while removing row 11 gives 10, raised to 11. An
        // empty table selects the blank row 11.
        ui->TabTendencia->setCurrentCell(rows == 0 ? 11 : std::max(11, std::min(Linha - 1, 10 + rows)), 0);
    }
    return ok;
}

bool HistoryBar::BtnRemoveLinhaClick()
{
    // With no cell selected the current row is -1, which RemoveLinha turns down like any row above
    // the data.
    const bool ok = RemoveLinha(ui->TabTendencia->currentRow(), true);
    if (ok)
        own<QToolButton>("BtnSalvaTendencia")->setEnabled(true);
    return ok;
}

// Runs on a click and again after each saved reading, so a ticked box keeps applying its age
// limit. An age of 3 with the first unit is passed as 3 and true, meaning months.
void HistoryBar::ChkBxEliminaEspectrosClick()
{
    if (!own<QCheckBox>("ChkBxEliminaEspectros")->isChecked() || m_frame->isHistoryBusy())
        return;
    m_history->EliminaEspectros(own<QSpinBox>("SpinnerEliminaEspectro")->value(),
                                own<QComboBox>("ComboBoxEliminaEspectro")->currentIndex() == 0);
}

void HistoryBar::ChkBxEliminaLinhasClick()
{
    if (!own<QCheckBox>("ChkBxEliminaLinhas")->isChecked() || m_frame->isHistoryBusy())
        return;
    m_history->EliminaLinhas(own<QSpinBox>("SpinnerEliminaLinhas")->value(),
                             own<QComboBox>("ComboBoxEliminaLinhas")->currentIndex() == 0,
                             Prompter::instance());
    // This clean-up can take rows out of the history, so the table is synced here; the one for
    // spectra alone does not do so.
    syncTrendTable();
}

// Acts on ticking only; clearing the box starts nothing.
void HistoryBar::CheckBoxPilhaClick()
{
    if (!own<QCheckBox>("CheckBoxPilha")->isChecked() || m_frame->isHistoryBusy())
        return;
    m_history->FazPilha(own<QSpinBox>("SpinnerPilhaEspectro")->value());
}

void HistoryBar::MostraTamanhoBKP()
{
    own<QLabel>("StatusPaneBKP")->setText(m_history->MostraTamanhoBKP());
}

void HistoryBar::historyBusyChanged(bool busy)
{
    own<QProgressBar>("ProgressHistorico")->setVisible(busy);
    own<QToolButton>("BtnCancelaHistorico")->setVisible(busy);
    // While busy, the loop disables three buttons and leaves the save button to the line after it;
    // when idle, it enables all four. The string_view makes the test compare text, where two plain
    // char pointers would compare addresses.
    for (const char *n : {"BtnSalvaTendencia", "BtnLimpaHistorico", "BtnRemoveLinha", "BtnRefazTendencia"})
        if (!busy || std::string_view(n) != "BtnSalvaTendencia")
            own<QToolButton>(n)->setEnabled(!busy);
    if (busy)
        own<QToolButton>("BtnSalvaTendencia")->setEnabled(false);
    // When the history is idle again, the button comes back only if there is a reading that has
    // not been saved.
    ui->ButtonSalvarSinal->setEnabled(!busy && m_frame->engine().Sinal_Lido && !m_frame->engine().SalvouSinal);
}

void HistoryBar::scheduleTrendSync()
{
    // A timer already running is left alone, as its one rebuild covers this change too.
    if (!m_trendSync->isActive())
        m_trendSync->start();
}

void HistoryBar::syncTrendTable()
{
    // A waiting sync is dropped, since this call does its work.
    m_trendSync->stop();
    const TrendTableModel *m = m_history->model();
    QTableWidget *tab = ui->TabTendencia;
    const int rows = m->rowCount();
    const int cols = std::min(tab->columnCount(), TrendTableModel::ColumnCount);
    tab->setUpdatesEnabled(false);
    // Without the blocker, filling the cells would reach the itemChanged handler, which would
    // write them into the model as if the user had edited them.
    QSignalBlocker block(tab);
    // Eleven rows come before the data and one blank row after it: with 3 readings there are 15
    // rows, with 11 to 13 holding the readings and 14 blank.
    tab->setRowCount(rows + 12);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const QModelIndex idx = m->index(r, c);
            // A fresh item for each cell is no leak: the table takes ownership in setItem and
            // deletes the item it replaces.
            auto *item = new QTableWidgetItem;
            item->setFlags(m->flags(idx));
            if (c == TrendTableModel::ColActive) {
                item->setCheckState(idx.data(Qt::CheckStateRole).value<Qt::CheckState>());
            } else {
                item->setText(idx.data(Qt::DisplayRole).toString());
                const int alarm = idx.data(TrendTableModel::AlarmRole).toInt();
                // Level 2 gets the second alarm colour, any other positive level the first, and 0
                // leaves the background as it is.
                if (alarm > 0)
                    item->setBackground(WinColor::toColor(alarm == 2 ? Bands::ColourAlarm2 : Bands::ColourAlarm1));
            }
            // The date value is kept beside the displayed text, so it can be read from the cell
            // without parsing the text.
            if (c == TrendTableModel::ColDate)
                item->setData(TrendTableModel::DateRole, idx.data(TrendTableModel::DateRole));
            tab->setItem(11 + r, c, item);
        }
    }
    // The blank row may still hold an old reading: when 4 rows shrink to 3, row 14 held the
    // fourth. Clearing it removes that leftover.
    for (int c = 0; c < tab->columnCount(); ++c)
        tab->setItem(11 + rows, c, nullptr);
    tab->setUpdatesEnabled(true);
    ui->ScrollBarTendencia->setMaximum(std::max(1, rows));
    // Shows the scroll position and the number of rows, such as "2/3", with a fixed "0/0" for an
    // empty history because the bar's maximum is kept at 1 or more.
    ui->StatusPaneTendencia->setText(rows == 0 ? QStringLiteral("0/0")
                                               : QString::number(ui->ScrollBarTendencia->value()) + QLatin1Char('/')
                                                     + QString::number(rows));
    // Told last, when the table and scroll range already match the model, so the panel does not
    // work from half-filled rows.
    if (m_frame->trendPanel())
        m_frame->trendPanel()->historyChanged();
}

