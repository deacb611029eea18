/*
 * Shows a two-channel signal as time curves, spectra, an orbit and an optional transfer curve,
 * taken from the instrument through OrbitReading or from a file. Both sources fill the same raw
 * signals, spectra and marks, and then call redraw. From there bandFilter turns the raw signals
 * into filtered ones, and timeWindow computes the values and draws the time charts and the orbit
 * from those, so a new band needs both in that order and a new time window just the second. The
 * scroll bars hold band, window and principal line as indexes into the block, whose length
 * setBlock must give them first. A reading needs a host from attach; files work without one.
 */
#include "balancing/ui/TFrmOrbita.h"
#include "platform/ui/window/TrText.h"

#include "ui_TFrmOrbita.h"

#include "common/core/Codecs.h"
#include "common/core/DayTime.h"
#include "common/iface/BalanceHost.h"
#include "common/iface/InstrumentLink.h"
#include "common/iface/InstrumentProtocol.h"
#include "platform/core/prompt/Prompter.h"
#include "platform/ui/chart/RChart.h"
#include "platform/ui/layout/FlowLayout.h"
#include "platform/ui/window/ScreenFit.h"
#include "signal/core/TabSetup.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QShowEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

TFrmOrbita *FrmOrbita = nullptr;

namespace {

// Fills the panel with one new chart, which the panel owns as its parent. The panel must not have
// a layout yet.
RChart *chartIn(QWidget *panel, const QString &name)
{
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *chart = new RChart(panel);
    chart->setObjectName(name);
    chart->setMinimumSize(160, 120);
    layout->addWidget(chart);
    return chart;
}

// Copies the half-open range from..to, so 10 and 13 give samples 10, 11 and 12. The caller keeps
// from <= to <= v.size().
std::vector<double> toDouble(const std::vector<float> &v, std::size_t from, std::size_t to)
{
    return std::vector<double>(v.begin() + std::ptrdiff_t(from), v.begin() + std::ptrdiff_t(to));
}

} // namespace

TFrmOrbita::TFrmOrbita(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TFrmOrbita>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::Window);
    FrmOrbita = this;

    // These two indexes match the Block::of(4, 3) at the end of the constructor, so that the lists
    // and the scroll bar ranges agree before the first reading.
    ui->ComboBoxFiltro->setCurrentIndex(4);
    ui->ComboBoxLinhas->setCurrentIndex(3);
    for (int c = 0; c < 2; ++c) {
        const QString n = QString::number(c + 1);
        m_chartT[std::size_t(c)] = chartIn(c == 0 ? ui->PanelT1 : ui->PanelT2, QStringLiteral("RchartT") + n);
        m_chartF[std::size_t(c)] = chartIn(c == 0 ? ui->PanelF1 : ui->PanelF2, QStringLiteral("RChartF") + n);
        QWidget *panel = c == 0 ? ui->PanelCanal1 : ui->PanelCanal2;
        auto *grid = new QGridLayout(panel);
        grid->setContentsMargins(0, 0, 0, 0);
        auto *sensi = new QLineEdit(QStringLiteral("100"), panel);
        sensi->setObjectName(QStringLiteral("IOSensi") + n);
        auto *ganho = new QComboBox(panel);
        ganho->setObjectName(QStringLiteral("ComboBoxGanho") + n);
        // The items follow the order of kGainTable, so the index of the list is itself the gain
        // index that cmdGain and the reading setup take.
        for (int g : InstrumentProtocol::kGainTable)
            ganho->addItem(QString::number(g));
        ganho->setCurrentIndex(3);
        ganho->setEnabled(false);
        auto *nome = new QLineEdit(panel);
        nome->setObjectName(QStringLiteral("EditNomeSensor") + n);
        nome->setFixedWidth(100);
        grid->addWidget(sensi, 0, 0);
        grid->addWidget(ganho, 0, 1);
        grid->addWidget(nome, 1, 0, 1, 2);
        m_sensi[std::size_t(c)] = sensi;
        m_ganho[std::size_t(c)] = ganho;
        m_nome[std::size_t(c)] = nome;
        // The activated signal comes from a choice by the user and not from setCurrentIndex, so a
        // gain set by the program is not sent back to the instrument. The command counts channels
        // from 1, hence c + 1.
        connect(ganho, &QComboBox::activated, this, [this, c](int index) {
            if (m_host && !m_host->isVirtual())
                m_host->link().Envia_Comando(InstrumentProtocol::cmdGain(c + 1, index));
        });
    }
    m_chartOrbita = chartIn(ui->PanelOrbita, QStringLiteral("RChartOrbita"));
    m_chartTransf = chartIn(ui->PanelTransf, QStringLiteral("RChartTransf"));
    // The transfer chart shares the orbit's column only while it is shown.
    m_chartTransf->setVisible(false);
    ui->PanelTransf->setVisible(false);

    QTableWidget *notas = ui->StringGridNotas;
    notas->setColumnCount(2);
    notas->setRowCount(OrbitFile::NoteCount);
    notas->setHorizontalHeaderLabels({tr("Show"), tr("Notas")});
    // The notes grid is as tall as its five rows, so that the charts get the window's height.
    notas->horizontalHeader()->setStretchLastSection(true);
    notas->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    notas->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The length of the vertical header is the sum of the row heights; with the header row and the
    // frame at top and bottom, nothing needs scrolling, which is why both scroll bars can be off.
    notas->setFixedHeight(notas->horizontalHeader()->sizeHint().height() + notas->verticalHeader()->length()
                          + 2 * notas->frameWidth());
    // The row of buttons above the charts goes on in a second line when the window is narrow
    // (a small screen, longer captions in another language) instead of widening the window.
    auto *buttons = new QWidget(ui->PanelCentro);
    buttons->setObjectName(QStringLiteral("PanelBotoes"));
    // A negative spacing means that the layout leaves it to the style; 2 pixels are used then.
    auto *flow = new FlowLayout(buttons, ui->LayoutBotoes->spacing() < 0 ? 2 : ui->LayoutBotoes->spacing());
    flow->setContentsMargins(0, 0, 0, 0);
    // takeAt hands over the item, which must be deleted here; the widget in it lives on in the
    // flow layout. Spacers have no widget and are dropped.
    while (QLayoutItem *item = ui->LayoutBotoes->takeAt(0)) {
        if (item->widget())
            flow->addWidget(item->widget());
        delete item;
    }
    // The position is looked up while the old row is still in the column, so that the new widget
    // can take exactly its place.
    const int row = ui->LayoutCentro->indexOf(ui->LayoutBotoes);
    ui->LayoutCentro->takeAt(row);   // the item is the emptied row layout itself
    delete ui->LayoutBotoes;
    // The generated struct would otherwise keep a pointer to the deleted layout.
    ui->LayoutBotoes = nullptr;
    ui->LayoutCentro->insertWidget(row, buttons);
    ui->BtnLerOrbita->setEnabled(false);
    ui->ToolButton1n->setVisible(false);
    ui->ToolButton2n->setVisible(false);

    // Only the click that presses the button down starts a reading; the one that releases it does
    // nothing here.
    connect(ui->BtnLerOrbita, &QToolButton::clicked, this, [this](bool down) {
        if (down)
            BtnLerOrbitaClick();
    });
    connect(ui->BtnStop, &QToolButton::clicked, this, &TFrmOrbita::BtnStopClick);
    connect(ui->BtnRepete, &QToolButton::toggled, this, [this](bool on) {
        if (m_reading)
            m_reading->setRepeat(on);
    });
    connect(ui->BtnAbrirOrbita, &QToolButton::clicked, this, &TFrmOrbita::abrirClick);
    connect(ui->BtnSalvarOrbita, &QToolButton::clicked, this, &TFrmOrbita::salvarClick);
    connect(ui->BtnCopyTransfer, &QToolButton::clicked, this, &TFrmOrbita::BtnCopyTransferClick);
    connect(ui->ToolButtonCopiar, &QToolButton::clicked, this, &TFrmOrbita::copyFigura);
    connect(ui->BtnPrint, &QToolButton::clicked, this, &TFrmOrbita::BtnPrintClick);
    connect(ui->ButtonNorma, &QToolButton::clicked, this, &TFrmOrbita::normaClick);
    connect(ui->CheckBoxAcel, &QCheckBox::toggled, this, &TFrmOrbita::acelClick);
    connect(ui->CheckBoxGanhoAuto, &QCheckBox::toggled, this, [this](bool on) {
        for (QComboBox *g : m_ganho)
            g->setEnabled(!on);
    });
    // The harmonic buttons need a speed: empty or unreadable text counts as 0 and hides both, as a
    // negative number does.
    connect(ui->EditRPM, &QLineEdit::textChanged, this, [this] {
        const bool on = MyStrToFloat(ui->EditRPM->text()).value_or(0.0) > 0.0;
        ui->ToolButton1n->setVisible(on);
        ui->ToolButton2n->setVisible(on);
    });
    // At most one harmonic is chosen at a time. Unchecking the other button from code emits no
    // clicked signal, so the two handlers do not call each other.
    connect(ui->ToolButton1n, &QToolButton::clicked, this, [this](bool on) {
        if (on)
            ui->ToolButton2n->setChecked(false);
        applyHarmonic();
    });
    connect(ui->ToolButton2n, &QToolButton::clicked, this, [this](bool on) {
        if (on)
            ui->ToolButton1n->setChecked(false);
        applyHarmonic();
    });
    connect(ui->SpinEditBandaFiltro, &QSpinBox::valueChanged, this, &TFrmOrbita::applyHarmonic);
    // A moved band makes new filtered signals, and timeWindow must come second because it would
    // otherwise draw the signals of the old band.
    for (QScrollBar *s : {ui->ScrollBarIniF, ui->ScrollBarBandaF})
        connect(s, &QScrollBar::valueChanged, this, [this] { bandFilter(); timeWindow(); });
    for (QScrollBar *s : {ui->ScrollBarIniT, ui->ScrollBarFaixaT})
        connect(s, &QScrollBar::valueChanged, this, &TFrmOrbita::timeWindow);
    connect(ui->ScrollBarPrincipal, &QScrollBar::valueChanged, this, &TFrmOrbita::principal);
    for (QToolButton *b : {ui->BtnMostraK0, ui->BtnAutoRange})
        connect(b, &QToolButton::toggled, this, &TFrmOrbita::timeWindow);
    connect(ui->ToolButtonGrade, &QToolButton::toggled, this, [this] {
        drawSpectra();
        timeWindow();
    });
    // The caption is set before the redraw because axis titles, status panes and copied data take
    // the name of the frequency unit from it.
    connect(ui->ToolButtonCPM, &QToolButton::toggled, this, [this](bool kcpm) {
        ui->ToolButtonCPM->setText(kcpm ? QStringLiteral("kCPM") : QStringLiteral("Hz"));
        redraw();
    });
    connect(ui->BtnTransfer, &QToolButton::toggled, this, [this](bool on) {
        m_chartTransf->setVisible(on);
        ui->PanelTransf->setVisible(on);
        drawSpectra();
    });
    // The step goes up from m_scaleIndex, which automatic ranging keeps near the size of the
    // orbit. Automatic ranging has to go off, or timeWindow would replace the chosen step at once;
    // m_userZoom is cleared before that, since the unchecking may already call timeWindow through
    // its toggled signal.
    connect(ui->BtnSobeEscala, &QToolButton::clicked, this, [this] {
        m_scaleIndex = Orbit::scaleUp(m_scaleIndex);
        m_userZoom = false;
        ui->BtnAutoRange->setChecked(false);
        timeWindow();
    });
    connect(ui->BtnDesceEscala, &QToolButton::clicked, this, [this] {
        m_scaleIndex = Orbit::scaleDown(m_scaleIndex);
        m_userZoom = false;
        ui->BtnAutoRange->setChecked(false);
        timeWindow();
    });
    // PopupMenuCopia on the charts.
    auto *copia = new QMenu(this);
    copia->setObjectName(QStringLiteral("PopupMenuCopia"));
    // Its texts are remembered, to be set again after a language switch.
    const char *const context = "TFrmOrbita";
    // The menu is created without a title, because the translated one comes from TrText::remember,
    // which needs the menu object first. The helper for actions below works in the same way.
    auto sub = [&](const char *title) {
        QMenu *m = copia->addMenu(QString());
        m->setTitle(TrText::remember(m, context, title));
        return m;
    };
    auto item = [&](QMenu *m, const char *text, auto slot) {
        QAction *a = m->addAction(QString(), this, slot);
        a->setText(TrText::remember(a, context, text));
        return a;
    };
    QMenu *orbita = sub(QT_TR_NOOP("Copia &Orbita"));
    item(orbita, QT_TR_NOOP("&Figura"), &TFrmOrbita::copyFigura);
    item(orbita, QT_TR_NOOP("&Dados"), &TFrmOrbita::copyOrbita);
    item(sub(QT_TR_NOOP("Copia &Espectro")), QT_TR_NOOP("&Dados"), &TFrmOrbita::copyEspectro);
    item(sub(QT_TR_NOOP("Copia &Tempo")), QT_TR_NOOP("&Dados"), &TFrmOrbita::copyTempo);
    // Takes the speed from the line under the principal cursor. Writing it into EditRPM also shows
    // the harmonic buttons through textChanged.
    QAction *defineRpm = item(copia, QT_TR_NOOP("Define RPM"), [this] {
        ui->EditRPM->setText(FormataValor(float(Orbit::rpmOfLine(ui->ScrollBarPrincipal->value(), m_block.df))));
    });
    defineRpm->setObjectName(QStringLiteral("MenuDefineRPM"));
    // The transfer chart is left out of this menu; its data are copied with BtnCopyTransfer.
    for (RChart *c : {m_chartOrbita, m_chartT[0], m_chartT[1], m_chartF[0], m_chartF[1]}) {
        c->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(c, &QWidget::customContextMenuRequested, this,
                [copia, c](const QPoint &pos) { copia->popup(c->mapToGlobal(pos)); });
    }
    buildChartTools();
    // Gives the scroll bars their ranges before anything is read. The signals are still empty, so
    // the drawing methods return early or draw empty charts.
    setBlock(Orbit::Block::of(4, 3));
}

TFrmOrbita::~TFrmOrbita()
{
    // Another window may have set the pointer since, so it is cleared only if it still names this
    // one.
    if (FrmOrbita == this)
        FrmOrbita = nullptr;
}

void TFrmOrbita::attach(BalanceHost *host, VirtualMachine *simulator)
{
    m_host = host;
    m_vm = simulator;
    // The reading reports to this window through the OrbitReadingView reference, so it is owned
    // here and ends with the window. Attaching again replaces it, and a null host removes it and
    // disables the read button.
    m_reading = host ? std::make_unique<OrbitReading>(*host, static_cast<OrbitReadingView &>(*this)) : nullptr;
    if (m_reading)
        m_reading->setSimulator(simulator);
    ui->BtnLerOrbita->setEnabled(m_reading != nullptr);
}

void TFrmOrbita::setReadEnabled(bool enabled)
{
    // The host may ask for the button at any time, but without a reading it stays disabled.
    ui->BtnLerOrbita->setEnabled(enabled && m_reading);
}

void TFrmOrbita::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The whole window, frame included, on the screen's available area (a small screen, a task bar).
    const QRect area = ScreenFit::availableArea(frameGeometry());
    if (!area.contains(frameGeometry()))
        ScreenFit::restore(this, x(), y(), width(), height());
}

void TFrmOrbita::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The lists keep their choices across the new texts.
        const int f = ui->ComboBoxFiltro->currentIndex(), p = ui->ComboBoxLinhas->currentIndex();
        const QString fc = ui->NumFreqIntegral->text();
        // The status panes show the reading (names, values, units): the layout has no text for
        // them, and they keep theirs.
        QList<std::pair<QLabel *, QString>> panes;
        for (QLabel *l : findChildren<QLabel *>())
            if (l->objectName().startsWith(QLatin1String("StatusPane")))
                panes.append({l, l->text()});
        ui->retranslateUi(this);
        for (const auto &[pane, text] : panes)
            pane->setText(text);
        ui->ComboBoxFiltro->setCurrentIndex(f);
        ui->ComboBoxLinhas->setCurrentIndex(p);
        ui->NumFreqIntegral->setText(fc);
        ui->StringGridNotas->setHorizontalHeaderLabels({tr("Show"), tr("Notas")});
        if (auto *copia = findChild<QMenu *>(QStringLiteral("PopupMenuCopia")))
            TrText::retranslate(copia);
        // Those that name what they show are made again in the new language.
        for (std::size_t c = 0; c < 2; ++c)
            if (!findChild<QLabel *>(QStringLiteral("StatusPaneFase") + QString::number(c + 1))->text().isEmpty())
                showPhase(c);
        // An empty pane means that no relative phase has been shown, so there is no text to make
        // again.
        if (!ui->StatusPaneFaseRelativa->text().isEmpty())
            principal();
    }
    QWidget::changeEvent(event);
}

void TFrmOrbita::closeEvent(QCloseEvent *event)
{
    hide();
    event->ignore();
    emit closed();
}

// ---- settings --------------------------------------------------------------------------------

int TFrmOrbita::norma() const
{
    // Gives 3 for a sensor that is not an accelerometer, whatever m_velocity holds; otherwise 2
    // for velocity and 1 for acceleration.
    if (!ui->CheckBoxAcel->isChecked())
        return 3;
    return m_velocity ? 2 : 1;
}

QString TFrmOrbita::unit() const
{
    // With an accelerometer EditUnidade reads "g", yet the results are labelled m/s2 or mm/s. The
    // text of the field counts only in mode 3.
    switch (norma()) {
    case 1: return QStringLiteral("m/s2");
    case 2: return QStringLiteral("mm/s");
    default: return ui->EditUnidade->text();
    }
}

void TFrmOrbita::normaClick()
{
    // Without an accelerometer a click changes nothing and the button keeps its X. m_velocity
    // outlives switching the accelerometer off, and acelClick restores the letter from it.
    if (ui->CheckBoxAcel->isChecked()) {
        m_velocity = !m_velocity;
        ui->ButtonNorma->setText(m_velocity ? QStringLiteral("V") : QStringLiteral("A"));
        ui->ButtonNorma->setToolTip(m_velocity ? tr("Velocidade") : tr("Aceleração"));
    }
}

void TFrmOrbita::acelClick()
{
    // An accelerometer fixes the unit to g and locks the field. Without one CheckBoxICP is
    // unchecked as well as hidden, because setup reads it even while it cannot be seen.
    const bool acel = ui->CheckBoxAcel->isChecked();
    ui->EditUnidade->setReadOnly(acel);
    if (acel)
        ui->EditUnidade->setText(QStringLiteral("g"));
    else
        ui->CheckBoxICP->setChecked(false);
    ui->CheckBoxICP->setVisible(acel);
    ui->ButtonNorma->setText(acel ? (m_velocity ? QStringLiteral("V") : QStringLiteral("A")) : QStringLiteral("X"));
    ui->ButtonNorma->setToolTip(acel ? (m_velocity ? tr("Velocidade") : tr("Aceleração"))
                                     : tr("O Sensor não é um acelerômetro"));
}

OrbitReadingSetup TFrmOrbita::setup() const
{
    OrbitReadingSetup s;
    // A list without a selection has index -1, which becomes 0 here.
    s.indexFreq = std::max(0, ui->ComboBoxFiltro->currentIndex());
    s.indexPontos = std::max(0, ui->ComboBoxLinhas->currentIndex());
    s.norma = norma();
    s.acel = ui->CheckBoxAcel->isChecked();
    s.icp = ui->CheckBoxICP->isChecked();
    s.ganhoAuto = ui->CheckBoxGanhoAuto->isChecked();
    s.useK0 = ui->ButtonK0->isChecked();
    // Text that is not a number falls back to 2.0 instead of stopping the reading.
    s.fcIntegral = float(MyStrToFloat(ui->NumFreqIntegral->text()).value_or(2.0));
    for (std::size_t c = 0; c < 2; ++c) {
        s.gainIndex[c] = m_ganho[c]->currentIndex();
        s.sensi[c] = m_sensi[c]->text();
        s.names[c] = m_nome[c]->text();
    }
    return s;
}

void TFrmOrbita::setUpAxes()
{
    // The titles are copies of the names and the unit as they stand now, so this has to run again
    // when a reading starts or a file brings other settings.
    const QString u = unit();
    for (std::size_t c = 0; c < 2; ++c) {
        m_chartT[c]->setYTitle(u);
        m_chartF[c]->setYTitle(u);
        m_chartT[c]->setXTitle(QStringLiteral("ms"));
        m_chartF[c]->setXTitle(ui->ToolButtonCPM->text());
        findChild<QLabel *>(QStringLiteral("StatusPaneNome") + QString::number(c + 1))->setText(m_nome[c]->text());
    }
    m_chartOrbita->setXTitle(m_nome[0]->text() + QStringLiteral(" (") + u + QStringLiteral(")"));
    m_chartOrbita->setYTitle(m_nome[1]->text() + QStringLiteral(" (") + u + QStringLiteral(")"));
}

void TFrmOrbita::setBlock(const Orbit::Block &block)
{
    m_block = block;
    // The last valid index is n - 1, so a block of 1024 gives a maximum of 1023; an empty block
    // gives 0 and not -1.
    const int max = std::max(0, block.n - 1);
    for (QScrollBar *s : {ui->ScrollBarIniT, ui->ScrollBarFaixaT, ui->ScrollBarIniF, ui->ScrollBarBandaF,
                          ui->ScrollBarPrincipal}) {
        // A lower maximum can move the value and fire valueChanged. Blocking it keeps the filter
        // from running on the old signals with the new block length.
        QSignalBlocker b(s);
        s->setMaximum(max);
    }
    QSignalBlocker b1(ui->ScrollBarFaixaT), b2(ui->ScrollBarBandaF);
    // Opens window and band to the full width. The starts keep their places: with n = 1024 and a
    // start of 100, bandFilter or timeWindow later cuts the width from 1023 to 923.
    ui->ScrollBarFaixaT->setValue(max);
    ui->ScrollBarBandaF->setValue(max);
}

double TFrmOrbita::freq(int line) const
{
    // Cursors and status texts take their frequencies from here, in the unit chosen with the CPM
    // button, so that they agree with the curves of drawSpectra.
    return Orbit::frequencyOf(line, m_block.df, ui->ToolButtonCPM->isChecked());
}

// ---- reading -----------------------------------------------------------------------------------

void TFrmOrbita::BtnLerOrbitaClick()
{
    // A second run must not start while one is going on.
    if (!m_reading || m_reading->running())
        return;
    // Collectors below hardware code 12 read at most 8k lines.
    if (!m_host->isVirtual() && m_host->link().linkState().Versao_Hardware < 12 && ui->ComboBoxLinhas->currentIndex() > 3)
        ui->ComboBoxLinhas->setCurrentIndex(3);
    // The settings are collected after the number of lines may have been lowered, so that the
    // checks and the reading see the final choice.
    const OrbitReadingSetup s = setup();
    QString why = OrbitReading::checkSetup(s);
    if (why.isEmpty() && !TabSetup::frequencyItemAvailable(s.indexFreq, m_mede20k))
        why = tr("O coletor conectado não mede a frequência máxima %1. Escolha outra frequência.")
                  .arg(ui->ComboBoxFiltro->currentText());
    // The reading has not started, so no readingEnded will release the button; it is done here.
    if (!why.isEmpty()) {
        m_host->My_Message(why);
        ui->BtnLerOrbita->setChecked(false);
        return;
    }
    // Values of the last reading must not stand beside a new one. An emptied phase pane also tells
    // changeEvent that there is no phase to show again.
    for (int c = 1; c <= 2; ++c)
        for (const char *k : {"PP", "RMS", "Fase", "Over"})
            findChild<QLabel *>(QStringLiteral("StatusPane") + QLatin1String(k) + QString::number(c))->clear();
    setUpAxes();
    const double now = DayTime::fromDateTime(QDateTime::currentDateTime());
    m_dataText = QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
    const QString nomePonto = m_nome[0]->text() + QStringLiteral(" ") + m_nome[1]->text();
    const QString texto = ui->ComboBoxFiltro->currentText() + QStringLiteral(" ") + ui->ComboBoxLinhas->currentText();
    setWindowTitle(nomePonto + QStringLiteral(" ") + texto);
    m_fileName = DataParaNome(now) + QStringLiteral(".Orbita");
    // Only the path is made here, as Orbita, then the sensor names, then frequency and lines. The
    // folder itself is created when the user asks to save.
    if (!m_dataTreeFolder.isEmpty())
        m_dirDados = QDir(m_dataTreeFolder).filePath(QStringLiteral("Orbita/") + OrbitFile::safeFolderName(nomePonto)
                                                     + QLatin1Char('/') + OrbitFile::safeFolderName(texto));
    // The ranges must fit the new block before its data arrive, because blockDone does not set
    // them.
    setBlock(Orbit::Block::of(s.indexFreq, s.indexPontos));
    // The toggled handler passes on later changes only, so the present state of the button is
    // handed over before the start.
    m_reading->setRepeat(ui->BtnRepete->isChecked());
    m_reading->run(s);
}

void TFrmOrbita::BtnStopClick()
{
    // Stopping works in steps that do not depend on each other, so it also does its part without a
    // reading or a host. Unchecking BtnRepete switches the repetition off in the reading through
    // toggled.
    if (m_reading)
        m_reading->stop();
    if (m_host)
        m_host->Leitura_Habilitada(true);
    ui->BtnRepete->setChecked(false);
}

void TFrmOrbita::speedShown(float rpm)
{
    ui->EditRPM->setText(FormataValor(rpm));
}

void TFrmOrbita::gainIndex(int channel, int index)
{
    // The channel counts from 0 here, while the object names and the instrument command count from
    // 1.
    QSignalBlocker b(m_ganho[std::size_t(channel)]);
    m_ganho[std::size_t(channel)]->setCurrentIndex(index);
}

void TFrmOrbita::overUnder(int channel, const QString &text)
{
    findChild<QLabel *>(QStringLiteral("StatusPaneOver") + QString::number(channel + 1))->setText(text);
}

void TFrmOrbita::takeReading()
{
    // The window keeps its own copies, so that moving a scroll bar works on one whole block
    // whatever the reading does next. A file fills these same fields, which lets the drawing
    // ignore where the data came from.
    m_block = m_reading->block;
    for (std::size_t c = 0; c < 2; ++c) {
        m_raw[c] = m_reading->sinal[c];
        m_spec[c] = m_reading->spectrum[c];
    }
    m_marks = m_reading->Tabela_K0;
    m_transfer = m_reading->transfer.result();
}

void TFrmOrbita::blockDone()
{
    // The scroll bars are left alone, so band, window and principal line stay where the user put
    // them from one repeated block to the next.
    takeReading();
    redraw();
}

void TFrmOrbita::readingEnded()
{
    // The button starts a reading on clicked, which setChecked does not emit, so releasing it here
    // has no further effect.
    ui->BtnLerOrbita->setChecked(false);
}

// ---- redraw ------------------------------------------------------------------------------------

void TFrmOrbita::redraw()
{
    // The order matters for the last step, which needs the signals that bandFilter makes. The
    // first and third steps work on the spectra.
    drawSpectra();
    bandFilter();
    principal();
    timeWindow();
}

void TFrmOrbita::drawSpectra()
{
    const bool kcpm = ui->ToolButtonCPM->isChecked();
    const bool grade = ui->ToolButtonGrade->isChecked();
    for (std::size_t c = 0; c < 2; ++c) {
        RChart *chart = m_chartF[c];
        // Charts sort their items by class: 1 for curves, 2 for trigger marks, 3 for the principal
        // marker. Removing class 1 clears the old curve and leaves the marker to principal.
        chart->removeClass(1);
        chart->setGridVisible(grade);
        chart->setXTitle(ui->ToolButtonCPM->text());
        if (!m_spec[c].ampF.empty()) {
            chart->addCurve(0.0, Orbit::frequencyOf(1, m_block.df, kcpm), m_spec[c].ampF, m_prefs.linha, m_prefs.linhaWidth);
            chart->rescaleAxes();
        }
        chart->replot();
    }
    m_chartTransf->removeClass(1);
    m_chartTransf->setGridVisible(grade);
    // The curve is added only while its chart is shown; toggling BtnTransfer calls this method
    // again to add or remove it. After opening a file m_transfer is empty and the chart stays
    // without a curve.
    if (ui->BtnTransfer->isChecked() && !m_transfer.empty()) {
        m_chartTransf->addCurve(0.0, Orbit::frequencyOf(1, m_block.df, kcpm), m_transfer, m_prefs.linha, m_prefs.linhaWidth);
        m_chartTransf->rescaleAxes();
    }
    m_chartTransf->replot();
}

void TFrmOrbita::applyHarmonic()
{
    // With neither button down k is 0 and the band stays as it was, so releasing a harmonic does
    // not open the filter again.
    const int k = ui->ToolButton1n->isChecked() ? 1 : ui->ToolButton2n->isChecked() ? 2 : 0;
    if (k == 0 || m_block.n == 0)
        return;
    const double rpm = MyStrToFloat(ui->EditRPM->text()).value_or(0.0);
    const Orbit::Band b = Orbit::harmonicBand(k, rpm, m_block.df, ui->SpinEditBandaFiltro->value(), m_block.n);
    {
        // Both bars are set silently so that the filter runs once, with the final band, and not
        // after the first of the two changes.
        QSignalBlocker s1(ui->ScrollBarIniF), s2(ui->ScrollBarBandaF);
        ui->ScrollBarIniF->setValue(b.first);
        // The limit must follow the new start before the width is set. With n = 1024 and an old
        // start of 900 it would still be 123 and cut a width of 200.
        ui->ScrollBarBandaF->setMaximum(m_block.n - 1 - b.first);
        ui->ScrollBarBandaF->setValue(b.width);
    }
    bandFilter();
    timeWindow();
}

void TFrmOrbita::bandFilter()
{
    // Nothing has been read or opened yet, so there is nothing to filter.
    if (m_block.n == 0 || m_raw[0].empty())
        return;
    const int p = ui->ScrollBarIniF->value();
    {
        QSignalBlocker b(ui->ScrollBarBandaF);
        // Start plus width may not pass the last index: with n = 1024 and a start of 1000 the
        // limit is 23, and a width of 100 drops to 23. The blocker stops that drop from calling
        // this method again.
        ui->ScrollBarBandaF->setMaximum(std::max(0, m_block.n - 1 - p));
    }
    const Orbit::Band band = Orbit::clampBand({p, ui->ScrollBarBandaF->value()}, m_block.n);
    ui->StatusPaneF->setText(FormataValor(float(freq(band.first))) + tr(" a ")
                             + FormataValor(float(freq(band.first + band.width))) + QStringLiteral(" ")
                             + ui->ToolButtonCPM->text());
    // Crosshairs 1 and 2 mark the edges of the band on both spectra. The curves have not changed,
    // so redrawing the overlay is enough.
    for (RChart *c : m_chartF) {
        c->moveCrosshair(1, freq(band.first), 0);
        c->moveCrosshair(2, freq(band.first + band.width), 0);
        c->redrawOverlay();
    }
    // The filter starts from the raw signals and not from the last result, so widening the band
    // brings back what a narrow one had removed.
    for (std::size_t c = 0; c < 2; ++c)
        m_filtered[c] = Orbit::bandFilter(m_raw[c], m_block, band);
}

void TFrmOrbita::principal()
{
    const int k = ui->ScrollBarPrincipal->value();
    // The bar can stand beyond the spectrum or the spectrum can be empty; the old texts and marker
    // then stay. Only channel 1 is tested, so both spectra must have the same length.
    if (m_spec[0].ampF.empty() || std::size_t(k) >= m_spec[0].ampF.size())
        return;
    ui->StatusPaneFreqPrincipal->setText(FormataValor(float(freq(k))) + QStringLiteral(" ") + ui->ToolButtonCPM->text());
    // Cursor 3 and a marker on the principal line of both spectra.
    for (std::size_t c = 0; c < 2; ++c) {
        RChart *chart = m_chartF[c];
        chart->removeClass(3);
        // Class 3 is set just for the marker and 1 is restored after it. Curves added later would
        // otherwise get class 3, and removeClass(1) would not find them.
        chart->setItemClass(3);
        chart->addMark(freq(k), m_spec[c].ampF[std::size_t(k)], 1, m_prefs.cursor1);
        chart->setItemClass(1);
        chart->moveCrosshair(3, freq(k), 0);
        chart->redrawOverlay();
    }
    const Orbit::Relative r = Orbit::relativeAt(m_spec[0], m_spec[1], k);
    ui->StatusPaneFaseRelativa->setText(tr("Fase Relativa") + QStringLiteral(" = ") + FormataValor(r.faseDeg) + QStringLiteral(" °"));
    ui->StatusPaneAmpRelativa->setText(tr("Amplitude Relativa") + QStringLiteral(" = ") + FormataValor(r.ampDb) + QStringLiteral(" db"));
}

void TFrmOrbita::showPhase(std::size_t channel)
{
    // The text is made from the stored value, which lets changeEvent write it again in another
    // language without computing anything. The phase is rounded to whole degrees, so 89.6 shows as
    // 90.
    findChild<QLabel *>(QStringLiteral("StatusPaneFase") + QString::number(channel + 1))
        ->setText(tr("Fase= ") + QString::number(std::lround(m_values[channel].fase)) + QStringLiteral("°"));
}

void TFrmOrbita::timeWindow()
{
    // The filtered signals come from bandFilter, so until it has run there is nothing to show.
    if (m_block.n == 0 || m_filtered[0].sinal.empty())
        return;
    const int s = ui->ScrollBarIniT->value();
    {
        QSignalBlocker b(ui->ScrollBarFaixaT);
        // As for the band, start plus width stays within n - 1, and the blocker keeps a shortened
        // width from calling this method again.
        ui->ScrollBarFaixaT->setMaximum(std::max(0, m_block.n - 1 - s));
    }
    const Orbit::Window w = Orbit::clampWindow({s, ui->ScrollBarFaixaT->value()}, m_block.n);
    const std::vector<float> &f1 = m_filtered[0].sinal, &f2 = m_filtered[1].sinal;
    // The marks are sample indexes over the whole block, either those that came with the reading
    // or file, or zero crossings found in the filtered signals. The latter move when the band
    // changes.
    const std::vector<int> all = ui->ButtonK0->isChecked() ? m_marks : Orbit::zeroCrossingMarks(f1, f2);
    const std::vector<int> marks = Orbit::marksInWindow(all, w);
    const QString u = unit();
    for (std::size_t c = 0; c < 2; ++c) {
        // The values use just the marks inside the window, so moving either time bar changes
        // phase, PP and RMS without a new reading.
        m_values[c] = Orbit::valuesOf(m_filtered[c].sinal, marks);
        const QString n = QString::number(c + 1);
        showPhase(c);
        findChild<QLabel *>(QStringLiteral("StatusPanePP") + n)
            ->setText(FormataValor(m_values[c].pp) + QStringLiteral(" ") + u + QStringLiteral(" PP"));
        findChild<QLabel *>(QStringLiteral("StatusPaneRMS") + n)
            ->setText(FormataValor(m_values[c].rms) + QStringLiteral(" ") + u + QStringLiteral(" RMS"));
    }
    ui->StatusPaneT->setText(FormataValor(float(w.width * m_block.dtMs)) + QStringLiteral(" ms"));

    const bool grade = ui->ToolButtonGrade->isChecked();
    const bool showK0 = ui->BtnMostraK0->isChecked();
    const QColor line = m_prefs.linha, mark = m_prefs.cursor1;
    const int lw = m_prefs.linhaWidth;
    // Time charts without the first and last 1.5 % of the block.
    const int e = int(std::lround(m_block.n * 0.015));
    for (std::size_t c = 0; c < 2; ++c) {
        RChart *chart = m_chartT[c];
        chart->removeClass(1);
        chart->removeClass(2);
        chart->setGridVisible(grade);
        const std::vector<float> &f = m_filtered[c].sinal;
        // The curve starts at the time of sample e and not at 0, which keeps it in line with the
        // marks and the crosshairs. The signal must hold n samples.
        chart->addCurve(e * m_block.dtMs, m_block.dtMs, std::span<const float>(f.data() + e, std::size_t(m_block.n - 2 * e)), line, lw);
        if (showK0) {
            chart->setItemClass(2);
            // The loop begins with the second mark: of marks at 10, 50 and 90, those at 50 and 90
            // get a dot.
            for (std::size_t i = 1; i < all.size(); ++i)
                chart->addMark(all[i] * m_block.dtMs, f[std::size_t(all[i])], 1, mark);
            chart->setItemClass(1);
        }
        chart->rescaleAxes();
        chart->moveCrosshair(1, w.start * m_block.dtMs, 0);
        chart->moveCrosshair(2, (w.start + w.width) * m_block.dtMs, 0);
        chart->replot();
    }

    // The orbit: channel 1 on x, channel 2 on y from S to S + W; with the marks shown the pen is
    // lifted before every marked sample.
    RChart *o = m_chartOrbita;
    o->removeClass(1);
    o->removeClass(2);
    o->setGridVisible(grade);
    std::size_t from = std::size_t(w.start);
    // The end is exclusive, so a window of width w draws w + 1 samples. With start 0, width 1023
    // and n = 1024 it is 1024, the size of the signal.
    const std::size_t end = std::size_t(std::min(w.start + w.width + 1, m_block.n));
    // The end is the last cut, so without marks the orbit is one piece. With samples 0 to 99 and
    // marks at 20 and 60 the cuts are 20, 60 and 100, giving pieces 0-19, 20-59 and 60-99 with a
    // gap before each mark.
    std::vector<std::size_t> cuts;
    if (showK0)
        for (int m : marks)
            cuts.push_back(std::size_t(m));
    cuts.push_back(end);
    for (std::size_t cut : cuts) {
        // A piece needs two samples to make a line, so a cut at the start of the window or right
        // behind another adds none. The max keeps the next piece from starting before this one.
        if (cut > from + 1)
            o->addParametricCurve(toDouble(f1, from, cut), toDouble(f2, from, cut), line, lw);
        from = std::max(from, cut);
    }
    if (showK0) {
        o->setItemClass(2);
        // The first mark inside the window gets no dot here, though its time chart may show one if
        // it is not the first of the block.
        for (std::size_t i = 1; i < marks.size(); ++i)
            o->addMark(f1[std::size_t(marks[i])], f2[std::size_t(marks[i])], 1, mark);
        o->setItemClass(1);
    }
    if (ui->BtnAutoRange->isChecked()) {
        o->rescaleAxes();
        // The largest distance from zero on either axis picks the step: ranges of -3 to 5 and -8
        // to 2 give 8. The chart keeps its fitted ranges, and the index is stored for the scale
        // buttons to continue from.
        const double m = std::max({std::abs(o->xRange().lower), std::abs(o->xRange().upper),
                                   std::abs(o->yRange().lower), std::abs(o->yRange().upper)});
        m_scaleIndex = std::clamp(Orbit::scaleIndexBelow(float(m)), Orbit::MinScaleStep, Orbit::MaxScaleStep);
    } else if (!m_userZoom) {
        // A zoom or pan by hand stays until the next scale choice.
        const double step = escalaStep(m_scaleIndex);
        // Both axes get the same range around zero, so the two channels can be compared by eye.
        o->setXRange(-step, step);
        o->setYRange(-step, step);
    }
    o->replot();
    placeOrbitCursors();
}

// ---- files -------------------------------------------------------------------------------------

OrbitFile::Record TFrmOrbita::record() const
{
    OrbitFile::Record r;
    r.nome = m_fileName;
    r.dataText = m_dataText;
    // An empty speed field is stored as "0", so the record has a number there.
    r.rpm = ui->EditRPM->text().isEmpty() ? QStringLiteral("0") : ui->EditRPM->text();
    r.norma = norma();
    r.taqu = std::max(0, ui->ComboBoxFiltro->currentIndex());
    r.pontos = std::max(0, ui->ComboBoxLinhas->currentIndex());
    r.acel = ui->CheckBoxAcel->isChecked();
    r.marks = m_marks;
    // The stored notes come first and the grid is laid over them, so a cell without an item keeps
    // the old text or check state, and whatever else a note holds is kept.
    r.notes = m_notes;
    for (int row = 0; row < OrbitFile::NoteCount; ++row) {
        if (const QTableWidgetItem *it = ui->StringGridNotas->item(row, 1))
            r.notes[std::size_t(row)].text = it->text();
        if (const QTableWidgetItem *it = ui->StringGridNotas->item(row, 0))
            r.notes[std::size_t(row)].show = it->checkState() == Qt::Checked;
    }
    // The raw signals are saved, not the filtered ones, so that the band can still be chosen
    // freely after opening.
    r.sinais = m_raw;
    return r;
}

bool TFrmOrbita::saveFile(const QString &path)
{
    QString error;
    if (!OrbitFile::write(path, record(), &error)) {
        Prompter::instance().error(tr("Órbita"), error);
        return false;
    }
    // Folder and name change only after a successful write, so a failed save leaves the earlier
    // proposal for the next attempt.
    m_dirDados = QFileInfo(path).absolutePath();
    m_fileName = QFileInfo(path).fileName();
    return true;
}

bool TFrmOrbita::openFile(const QString &path)
{
    const OrbitFile::ReadResult res = OrbitFile::read(path);
    // A file that cannot be read leaves the window as it was, because no field has been touched
    // yet.
    if (!res.ok()) {
        Prompter::instance().error(tr("Órbita"), res.error);
        return false;
    }
    const OrbitFile::Record &r = res.record;
    m_dirDados = QFileInfo(path).absolutePath();
    m_fileName = QFileInfo(path).fileName();
    m_dataText = r.dataText;
    {
        // With its signal on, the acceleration box would call acelClick before m_velocity has the
        // file's value; the call is made by hand below.
        QSignalBlocker b1(ui->ComboBoxFiltro), b2(ui->ComboBoxLinhas), b3(ui->CheckBoxAcel), b4(ui->EditRPM);
        // An index outside the list is moved to its nearest end, so the block built from the lists
        // further down gets a valid choice.
        ui->ComboBoxFiltro->setCurrentIndex(std::clamp(r.taqu, 0, ui->ComboBoxFiltro->count() - 1));
        ui->ComboBoxLinhas->setCurrentIndex(std::clamp(r.pontos, 0, ui->ComboBoxLinhas->count() - 1));
        ui->CheckBoxAcel->setChecked(r.acel);
        ui->EditRPM->setText(r.rpm);
    }
    // The file's mode and sensor kind are applied; the sensor names are not stored and stay.
    m_velocity = r.norma == 2;
    acelClick();
    setUpAxes();
    m_notes = r.notes;
    fillNotesGrid();
    BtnRealocaNotasClick();
    // The block is built from the lists as they now stand and must come before the signals, whose
    // length is set from it.
    setBlock(Orbit::Block::of(ui->ComboBoxFiltro->currentIndex(), ui->ComboBoxLinhas->currentIndex()));
    m_marks = r.marks;
    for (std::size_t c = 0; c < 2; ++c) {
        m_raw[c] = r.sinais[c];
        // Drawing and filtering count on n samples: a shorter signal is filled up with zeros and a
        // longer one is cut.
        m_raw[c].resize(std::size_t(m_block.n), 0.0f);
        // The spectra are computed again from the raw signals, because the record carries none.
        m_spec[c] = Orbit::spectrumOf(m_raw[c], m_block);
    }
    // A record has no transfer curve, and the one of the last reading would not belong to these
    // signals.
    m_transfer.clear();
    redraw();
    return true;
}

void TFrmOrbita::abrirClick()
{
    const QString path = Prompter::instance().openFileName(tr("Abrir Órbita"), m_diretorioBase,
                                                           tr("Arquivo de Órbita") + QStringLiteral(" (*.Orbita)"));
    if (!path.isEmpty())
        openFile(path);
}

void TFrmOrbita::salvarClick()
{
    // The folder proposed for the current data goes first, and it is created now so that the
    // dialog can open in it. Without one the base folder is used.
    const QString folder = m_dirDados.isEmpty() ? m_diretorioBase : m_dirDados;
    if (!m_dirDados.isEmpty())
        QDir().mkpath(m_dirDados);
    QString path = Prompter::instance().saveFileName(tr("Salvar Órbita"), QDir(folder).filePath(m_fileName),
                                                     tr("Arquivo de Órbita") + QStringLiteral(" (*.Orbita)"));
    // An empty path means that the dialog was cancelled.
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".Orbita");
    saveFile(path);
}

// ---- copies and printing -----------------------------------------------------------------------

void TFrmOrbita::copyTempo()
{
    // Copies the filtered signals over the whole block, while copyOrbita takes only the chosen
    // window.
    QApplication::clipboard()->setText(Orbit::timeData(m_filtered[0].sinal, m_filtered[1].sinal, m_block.dtMs));
}

void TFrmOrbita::copyOrbita()
{
    // The window is worked out from the bars as in timeWindow, so the copied samples are those of
    // the orbit on screen.
    const Orbit::Window w = Orbit::clampWindow({ui->ScrollBarIniT->value(), ui->ScrollBarFaixaT->value()}, m_block.n);
    QApplication::clipboard()->setText(
        Orbit::orbitData(m_nome[0]->text(), m_nome[1]->text(), m_filtered[0].sinal, m_filtered[1].sinal, w));
}

void TFrmOrbita::copyEspectro()
{
    // Both spectra are passed unfiltered, with the frequencies in the unit that the button shows.
    QApplication::clipboard()->setText(Orbit::spectrumData(ui->ToolButtonCPM->text(), m_nome[0]->text(), m_nome[1]->text(),
                                                           m_spec[0].ampF, m_spec[1].ampF, m_block.df,
                                                           ui->ToolButtonCPM->isChecked()));
}

void TFrmOrbita::BtnCopyTransferClick()
{
    QApplication::clipboard()->setText(
        Orbit::transferData(ui->ToolButtonCPM->text(), m_transfer, m_block.df, ui->ToolButtonCPM->isChecked()));
}

void TFrmOrbita::copyFigura()
{
    // The logo is handed over before the picture is made, and a null logo switches it off in the
    // picture.
    m_chartOrbita->setLogo(m_logo);
    QApplication::clipboard()->setImage(m_chartOrbita->toImage(0, 0, !m_logo.isNull()));
}

void TFrmOrbita::print(QPrinter &printer)
{
    QPainter p(&printer);
    // The painter is not active if the printer could not be started, and then nothing is drawn.
    if (!p.isActive())
        return;
    // Positions are pixels of a 300-dpi page, scaled to the printer.
    const double k = printer.resolution() / 300.0;
    QFont font = p.font();
    font.setPointSize(12);
    p.setFont(font);
    // drawText takes the y of the baseline; adding the ascent makes 50 the top of the text.
    p.drawText(QPointF(100 * k, 50 * k + p.fontMetrics().ascent()), QStringLiteral("Sistema Zuno - VALDRENA"));
    p.drawText(QPointF(100 * k, 200 * k + p.fontMetrics().ascent()),
               m_nome[0]->text() + QStringLiteral(" x ") + m_nome[1]->text());
    m_chartOrbita->setLogo(m_logo);
    // The chart is rendered at 1200 by 1200 and stretched by k, which makes it four inches square
    // on paper.
    const QImage img = m_chartOrbita->toImage(1200, 1200, !m_logo.isNull());
    p.drawImage(QRectF(100 * k, 300 * k, 1200 * k, 1200 * k), img);
}

void TFrmOrbita::BtnPrintClick()
{
    QPrinter printer(QPrinter::HighResolution);
    // If a function for choosing the printer is set, it takes the place of the dialog, and a false
    // result prints nothing.
    if (m_choosePrinter) {
        if (m_choosePrinter(printer))
            print(printer);
        return;
    }
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        print(printer);
}
