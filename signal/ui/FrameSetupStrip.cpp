// The signal frame's set-up strip: the measurement mode, frequency range, lines, averages and
// high-pass of a tab, the names of its data files, and the acquisition time it implies.
#include "signal/ui/FrameSetupStrip.h"

#include "signal/ui/TFrameSinal.h"

#include "common/core/DayTime.h"
#include "platform/ui/chart/RChart.h"
#include "ui_TFrameSinal.h"

#include <QComboBox>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTableWidget>

#include <algorithm>
#include <optional>

namespace {

// Runs a tab's set-up strip: it fills the controls, reads them back as a TabSetup and writes the
// derived unit, file names and block time into the frame. A change of mode, range or lines marks
// the configuration as changed, has the host rebuild the channel menu and then emits the frame's
// setupChanged(). m_loading keeps the list and spin-box handlers quiet while setSetup() fills the
// controls. A stored index that its list does not offer is held apart as a stray until an item is
// picked.
void setItemEnabled(QComboBox *box, int item, bool enabled)
{
    // Items can be disabled only through a QStandardItemModel, the default of a QComboBox; with
    // another model, or no such item, nothing happens.
    if (auto *model = qobject_cast<QStandardItemModel *>(box->model()))
        if (QStandardItem *it = model->item(item))
            it->setEnabled(enabled);
}

} // namespace

// The frame is the QObject parent and so deletes the strip. The form must already be set up, since
// its controls are connected here.
FrameSetupStrip::FrameSetupStrip(TFrameSinal *frame, Ui::TFrameSinal *form, FrameHost *host)
    : QObject(frame), m_frame(frame), ui(form), m_host(host)
{
    connectControls();
}

// Renews the texts set from code: the mode button, the active button's hint and the acquisition
// times.
void FrameSetupStrip::retranslate()
{
    applyNormaButton();
    showAtivo(ui->BtnAtivo->isChecked());
    MostraTempoAquisicao();
}

void FrameSetupStrip::setSetup(const TabSetup &s)
{
    // Without this flag, loading a stored set-up would be reported as a change by the user. The
    // active button has no such check, so its text still follows the loaded state.
    m_loading = true;
    m_modeIndex = std::clamp(s.modeIndex, 0, 3);
    if (ui->ComboBoxFiltro->count() == 0)
        fillLists();
    // A stored index that no list item shows (damaged or hand-edited configuration) is kept
    // as it is, with the list showing no item: the tab keeps its set-up and its name, and
    // refuses to acquire, until the user picks an item.
    auto select = [](QComboBox *box, int index, std::optional<int> &stray) {
        // For a list of 8 items, index 7 is selected and the stray cleared, while 8 or -1 selects
        // nothing and is kept as the stray.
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
    // Lowered only after the last control is set; from here on changes count as the user's.
    m_loading = false;
    m_frame->m_lastStepHz = setup().finalStepHz();
    MostraTempoAquisicao();
}

TabSetup FrameSetupStrip::setup() const
{
    TabSetup s;
    s.modeIndex = m_modeIndex;
    const int f = ui->ComboBoxFiltro->currentIndex();
    const int l = ui->ComboBoxLinhas->currentIndex();
    // The stray index counts only while the list has no selection, and 0 is the last resort.
    s.indexFreq = f >= 0 ? f : m_strayFreq.value_or(0);
    s.indexPontos = l >= 0 ? l : m_strayPontos.value_or(0);
    s.averages = ui->SpinEditMedia->value();
    s.highPassHz = float(ui->NumFreqIntegral->value());
    s.active = ui->BtnAtivo->isChecked();
    return s;
}

void FrameSetupStrip::applyNormaButton()
{
    const FrameChannel ch = m_host->channel();
    ui->BtnNorma->setText(TabSetup::caption(m_modeIndex));
    ui->BtnNorma->setToolTip(TabSetup::modeHint(m_modeIndex, ch.numeroCanal));
    ui->BtnMostraNorma->setText(ui->BtnNorma->text());
    ui->BtnMostraNorma->setToolTip(ui->BtnNorma->toolTip());
}

void FrameSetupStrip::setSetupLocked(bool locked)
{
    ui->BtnNorma->setEnabled(!locked);
    ui->ComboBoxLinhas->setEnabled(!locked);
    ui->ComboBoxFiltro->setEnabled(!locked);
}

void FrameSetupStrip::SetNorma()
{
    const FrameChannel ch = m_host->channel();
    // The mode is corrected before setup() is read, so the unit, caption and limit below all
    // belong to the corrected mode.
    if (!ch.acelerometro && m_modeIndex != TabSetup::OwnUnit) {
        m_modeIndex = TabSetup::OwnUnit;
        applyNormaButton();
    }
    TabSetup s = setup();
    if (!m_strayFreq && s.applyEnvelopeLimit()) {
        ui->ComboBoxFiltro->setCurrentIndex(s.indexFreq);   // runs ComboBoxLinhasChange
    }
    // The local set-up already carries the limited index, so the unit agrees with the list.
    m_frame->Norma = s.norma(ch.unidade);
    QTableWidget *tab = ui->TabTendencia;
    // The cells written are in row 2, up to column 4, so a smaller table is left alone. The table
    // owns the new items and deletes those they replace.
    if (tab->rowCount() > 2 && tab->columnCount() > 4) {
        tab->setItem(2, 3, new QTableWidgetItem(ui->ComboBoxFiltro->currentText()));
        tab->setItem(2, 4, new QTableWidgetItem(ui->ComboBoxLinhas->currentText()));
        tab->setItem(2, 1, new QTableWidgetItem(m_frame->Norma.Caption));
        tab->setItem(2, 2, new QTableWidgetItem(m_frame->Norma.Unidade));
        tab->resizeColumnsToContents();
    }
    m_host->setTabCaption(m_frame, m_frame->Norma.Nome);
    ui->BtnIntegral->setEnabled(m_frame->Norma.Index == 1 || m_frame->Norma.Index == 2);
    if (!m_frame->engine().Sinal_Lido) {
        ui->RChartFreq->setYTitle(m_frame->Norma.Unidade);
        ui->RChartTempo->setYTitle(m_frame->Norma.Unidade);
    }
}

void FrameSetupStrip::SetaNrPontos()
{
    if (ui->ComboBoxLinhas->currentIndex() < 0 && !m_strayPontos) {
        // Without the blocker, choosing the default would run the list's change handler and mark
        // the configuration as changed.
        QSignalBlocker b(ui->ComboBoxLinhas);
        ui->ComboBoxLinhas->setCurrentIndex(2);
    }
    const TabSetup s = setup();
    // The engine is given the same set-up from which the scroll bar ranges and the host's count
    // are derived, so they all agree on the number of points.
    m_frame->engine().SetaNrPontos(s);
    const int np = s.np();
    const int lim = s.limiteSinal();
    for (QScrollBar *bar : {ui->ScrollBarT1, ui->ScrollBarT2})
        bar->setRange(lim, np - lim);
    for (QScrollBar *bar : {ui->ScrollBarF1, ui->ScrollBarF2})
        bar->setRange(std::min(s.frequencyCursorMinimum(), 2 * np - 1), 2 * np - 1);
    m_host->setContaRecebeSerial(np);
    m_frame->Max.Tempo = s.blockMs();
}

void FrameSetupStrip::MontaNome()
{
    TabSetup s = setup();
    // Selecting the limited item runs the list's change handler when the index differs. With a
    // stray index the list is left alone, and the names are built from that index.
    if (!m_strayFreq && s.applyEnvelopeLimit())
        ui->ComboBoxFiltro->setCurrentIndex(s.indexFreq);
    const FrameChannel ch = m_host->channel();
    m_frame->Norma = s.norma(ch.unidade);
    const auto folder = s.dataFolder(m_host->mainState().pastaSelecionada, ch.nomeCanal);
    m_frame->DiretorioDeDados = folder.value_or(QString());
    m_frame->NomeHistorico = folder ? s.historyFile(*folder) : QString();
    m_frame->NomeHistoricoCPB = folder ? s.historyFileCPB(*folder) : QString();
    // A zero time means none has been set yet. It is filled once and then reused, so repeated
    // calls do not change the signal file's name.
    if (m_frame->engine().Dados.DataHora == 0)
        m_frame->engine().Dados.DataHora = DayTime::now();
    m_frame->NomeArquivoSinal =
        folder ? TabSetup::signalFile(*folder, m_frame->engine().Dados.DataHora) : QString();
}

void FrameSetupStrip::MostraTempoAquisicao()
{
    const TabSetup s = setup();
    ui->StatusPaneTaqui->setText(s.acquisitionTimeText());
    ui->StatusPaneTTotal->setText(s.totalTimeText());
}

void FrameSetupStrip::fillLists()
{
    // Clearing and refilling moves the selection, which would otherwise reach the change handlers
    // and drop the stray indexes.
    QSignalBlocker b1(ui->ComboBoxFiltro), b2(ui->ComboBoxLinhas);
    const int f = ui->ComboBoxFiltro->currentIndex();
    const int l = ui->ComboBoxLinhas->currentIndex();
    ui->ComboBoxFiltro->clear();
    ui->ComboBoxFiltro->addItems(TabSetup::frequencyItems());
    ui->ComboBoxLinhas->clear();
    ui->ComboBoxLinhas->addItems(TabSetup::lineItems());
    // Adding items to an empty list selects its first one, so the earlier selection is put back;
    // -1 returns it to showing none.
    ui->ComboBoxFiltro->setCurrentIndex(f);
    ui->ComboBoxLinhas->setCurrentIndex(l);
    // New items start enabled, so the greying has to be redone after each refill.
    applyCapabilities();
}

void FrameSetupStrip::applyCapabilities()
{
    // Items the collector cannot measure stay in the lists, greyed, so a stored set-up keeps
    // its selection and the names of its folder and history.
    const FrameMainState m = m_host->mainState();
    for (int i = 0; i < ui->ComboBoxFiltro->count(); ++i)
        setItemEnabled(ui->ComboBoxFiltro, i, TabSetup::frequencyItemAvailable(i, m.mede20kHz));
    for (int i = 0; i < ui->ComboBoxLinhas->count(); ++i)
        setItemEnabled(ui->ComboBoxLinhas, i, TabSetup::lineItemAvailable(i, m.mede64kLinhas));
}

void FrameSetupStrip::connectControls()
{
    connect(ui->DropDownConfig, &QToolButton::toggled, ui->PanelBaseConfig, &QWidget::setVisible);
    connect(ui->BtnNorma, &QToolButton::clicked, this, [this] {
        // The next mode depends on whether the channel has an accelerometer, so the host is asked
        // at each click.
        m_modeIndex = TabSetup::nextMode(m_modeIndex, m_host->channel().acelerometro);
        applyNormaButton();
        m_frame->MudouParametro = true;
        m_host->setMudouConfig();
        m_host->rebuildChannelMenu();
        emit m_frame->setupChanged();
    });
    // Shared by both lists, each passing its own stray index. The stray is cleared before the time
    // text and setupChanged(), so whoever reads the set-up in response sees the picked item alone,
    // and the envelope limit applies again.
    auto linhasChange = [this](std::optional<int> &stray) {
        if (m_loading)
            return;
        stray.reset();   // the user picked a list item: the tab takes its name from now on
        m_frame->MudouParametro = true;
        m_host->setMudouConfig();
        m_host->rebuildChannelMenu();
        MostraTempoAquisicao();
        emit m_frame->setupChanged();
    };
    connect(ui->ComboBoxLinhas, &QComboBox::currentIndexChanged, this,
            [this, linhasChange] { linhasChange(m_strayPontos); });
    connect(ui->ComboBoxFiltro, &QComboBox::currentIndexChanged, this,
            [this, linhasChange] { linhasChange(m_strayFreq); });
    // The number of averages changes the total time, so the times are shown again, but
    // MudouParametro and the channel menu are not touched.
    connect(ui->SpinEditMedia, &QSpinBox::valueChanged, this, [this] {
        if (m_loading)
            return;
        m_host->setMudouConfig();
        MostraTempoAquisicao();
        emit m_frame->setupChanged();
    });
    // The high-pass is announced by setupChanged() alone.
    connect(ui->NumFreqIntegral, &QDoubleSpinBox::valueChanged, this, [this] {
        if (!m_loading)
            emit m_frame->setupChanged();
    });
    // toggled() also fires when setChecked() changes the state, so the text follows a loaded
    // set-up as well as a click.
    connect(ui->BtnAtivo, &QToolButton::toggled, this, &FrameSetupStrip::showAtivo);
}

void FrameSetupStrip::showAtivo(bool down)
{
    // The texts are looked up in TFrameSinal's translation context, not in this class's own.
    ui->BtnAtivo->setToolTip(down ? TFrameSinal::tr("Janela Ativada") : TFrameSinal::tr("Janela Desativada"));
    ui->BtnAtivo->setText(down ? QStringLiteral("\u25CF") : QStringLiteral("\u25CB"));
}
