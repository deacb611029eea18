// The signal frame's set-up strip: the measurement mode, frequency range, lines, averages and
// high-pass of a tab, the names of its data files, and the acquisition time it implies.
#include "signal/ui/TFrameSinal.h"

#include "common/core/DayTime.h"
#include "platform/ui/chart/RChart.h"
#include "ui_TFrameSinal.h"

#include <QComboBox>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>

#include <algorithm>
#include <optional>

// Keeps a tab's set-up in its controls and derives from it the unit, file names, point counts and
// acquisition times. setSetup() fills the controls and setup() reads them back, so the other
// methods work from what the strip currently holds. A stored index outside its list lives in
// m_strayFreq or m_strayPontos and is handed back unchanged by setup(). SetNorma() and MontaNome()
// both apply the envelope limit before deriving anything, so unit and names follow the limited
// frequency range.
void TFrameSinal::setSetup(const TabSetup &s)
{
    m_loading = true;
    // Brings a damaged mode into range: -1 becomes 0 and 7 becomes 3.
    m_modeIndex = std::clamp(s.modeIndex, 0, 3);
    // The lists must have their items before the selection below, or every stored index would
    // count as stray.
    if (ui->ComboBoxFiltro->count() == 0)
        fillLists();
    // A stored index that no list item shows (damaged or hand-edited configuration) is kept
    // as it is, with the list showing no item: the tab keeps its set-up and its name, and
    // refuses to acquire, until the user picks an item.
    auto select = [](QComboBox *box, int index, std::optional<int> &stray) {
        const bool listed = index >= 0 && index < box->count();
        box->setCurrentIndex(listed ? index : -1);
        stray = listed ? std::nullopt : std::optional<int>(index);
    };
    select(ui->ComboBoxFiltro, s.indexFreq, m_strayFreq);
    select(ui->ComboBoxLinhas, s.indexPontos, m_strayPontos);
    ui->SpinEditMedia->setValue(s.averages);
    ui->NumFreqIntegral->setValue(double(s.highPassHz));
    ui->BtnAtivo->setChecked(s.active);
    applyNormaButton();
    m_loading = false;
    // Read through setup() once the controls are filled, so it reflects the values they accepted.
    m_lastStepHz = setup().finalStepHz();
    MostraTempoAquisicao();
}

// A listed selection wins, then the stray index, then 0. With index 12 stored for a list of 8
// items, the list shows none and 12 is returned. Numbers come from the spin boxes, so a stored
// value beyond their range comes back as the nearest bound.
TabSetup TFrameSinal::setup() const
{
    TabSetup s;
    s.modeIndex = m_modeIndex;
    const int f = ui->ComboBoxFiltro->currentIndex();
    const int l = ui->ComboBoxLinhas->currentIndex();
    s.indexFreq = f >= 0 ? f : m_strayFreq.value_or(0);
    s.indexPontos = l >= 0 ? l : m_strayPontos.value_or(0);
    s.averages = ui->SpinEditMedia->value();
    s.highPassHz = float(ui->NumFreqIntegral->value());
    s.active = ui->BtnAtivo->isChecked();
    return s;
}

void TFrameSinal::applyNormaButton()
{
    const FrameChannel ch = m_host->channel();
    ui->BtnNorma->setText(TabSetup::caption(m_modeIndex));
    ui->BtnNorma->setToolTip(TabSetup::modeHint(m_modeIndex, ch.numeroCanal));
    ui->BtnMostraNorma->setText(ui->BtnNorma->text());
    ui->BtnMostraNorma->setToolTip(ui->BtnNorma->toolTip());
}

// Locks the mode, lines and frequency range; averages, high-pass and the active button stay
// usable.
void TFrameSinal::setSetupLocked(bool locked)
{
    ui->BtnNorma->setEnabled(!locked);
    ui->ComboBoxLinhas->setEnabled(!locked);
    ui->ComboBoxFiltro->setEnabled(!locked);
}

void TFrameSinal::SetNorma()
{
    const FrameChannel ch = m_host->channel();
    // Without an accelerometer the only mode allowed is the channel's own unit, so any other is
    // replaced before the set-up is read.
    if (!ch.acelerometro && m_modeIndex != TabSetup::OwnUnit) {
        m_modeIndex = TabSetup::OwnUnit;
        applyNormaButton();
    }
    TabSetup s = setup();
    // A stray index skips the limit, because selecting a list item here would replace the index
    // being preserved.
    if (!m_strayFreq && s.applyEnvelopeLimit()) {
        ui->ComboBoxFiltro->setCurrentIndex(s.indexFreq);   // runs ComboBoxLinhasChange
    }
    Norma = s.norma(ch.unidade);
    QTableWidget *tab = ui->TabTendencia;
    if (tab->rowCount() > 2 && tab->columnCount() > 4) {
        tab->setItem(2, 3, new QTableWidgetItem(ui->ComboBoxFiltro->currentText()));
        tab->setItem(2, 4, new QTableWidgetItem(ui->ComboBoxLinhas->currentText()));
        tab->setItem(2, 1, new QTableWidgetItem(Norma.Caption));
        tab->setItem(2, 2, new QTableWidgetItem(Norma.Unidade));
        tab->resizeColumnsToContents();
    }
    m_host->setTabCaption(this, Norma.Nome);
    ui->BtnIntegral->setEnabled(Norma.Index == 1 || Norma.Index == 2);
    // Once a signal has been read, the axis titles are left alone.
    if (!m_engine.Sinal_Lido)
        ui->RChartFreq->setYTitle(Norma.Unidade), ui->RChartTempo->setYTitle(Norma.Unidade);
}

void TFrameSinal::SetaNrPontos()
{
    // Falls back to the third item when nothing is selected and no stray index explains it.
    // Signals are blocked so this does not pass for a choice by the user.
    if (ui->ComboBoxLinhas->currentIndex() < 0 && !m_strayPontos) {
        QSignalBlocker b(ui->ComboBoxLinhas);
        ui->ComboBoxLinhas->setCurrentIndex(2);
    }
    const TabSetup s = setup();
    m_engine.SetaNrPontos(s);
    const int np = s.np();
    const int lim = s.limiteSinal();
    // Keeps the time cursors the limit away from both ends: 2048 points and a limit of 100 allow
    // 100 to 1948.
    for (QScrollBar *bar : {ui->ScrollBarT1, ui->ScrollBarT2})
        bar->setRange(lim, np - lim);
    // The minimum is capped at the maximum so that the range cannot be inverted.
    for (QScrollBar *bar : {ui->ScrollBarF1, ui->ScrollBarF2})
        bar->setRange(std::min(s.frequencyCursorMinimum(), 2 * np - 1), 2 * np - 1);
    m_host->setContaRecebeSerial(np);
    Max.Tempo = s.blockMs();
}

void TFrameSinal::MontaNome()
{
    TabSetup s = setup();
    if (!m_strayFreq && s.applyEnvelopeLimit())
        ui->ComboBoxFiltro->setCurrentIndex(s.indexFreq);
    const FrameChannel ch = m_host->channel();
    Norma = s.norma(ch.unidade);
    const auto folder = s.dataFolder(m_host->mainState().pastaSelecionada, ch.nomeCanal);
    // Without a folder the directory and all the file names are left empty.
    DiretorioDeDados = folder.value_or(QString());
    NomeHistorico = folder ? s.historyFile(*folder) : QString();
    NomeHistoricoCPB = folder ? s.historyFileCPB(*folder) : QString();
    // The signal file's name needs a time. The one set here is kept in the engine, so later calls
    // build the same name.
    if (m_engine.Dados.DataHora == 0)
        m_engine.Dados.DataHora = DayTime::now();
    NomeArquivoSinal = folder ? TabSetup::signalFile(*folder, m_engine.Dados.DataHora) : QString();
}

void TFrameSinal::MostraTempoAquisicao()
{
    const TabSetup s = setup();
    ui->StatusPaneTaqui->setText(s.acquisitionTimeText());
    ui->StatusPaneTTotal->setText(s.totalTimeText());
}
