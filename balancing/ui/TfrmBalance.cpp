/*
 * Drives the balancing window from user input to meters and results. The constructor builds the
 * form, adds the controls made at run time, connects the handlers, and then loads the stored
 * settings, so later steps rely on earlier ones. Field and option changes run through small
 * handlers into the calculation m_calc, which reports to m_display, while a reading takes a
 * snapshot of the controls and runs through m_reading once attach has supplied a host. Settings
 * travel both ways: SetIniBalance fills the controls from the store and storeSettings writes them
 * back. A language change saves the entries, translates the form and restores them.
 */
#include "balancing/ui/TfrmBalance.h"

#include "common/iface/ReportDesigner.h"
#include "balancing/core/BalanceTolerance.h"
#include "balancing/ui/MeterPanel.h"
#include "balancing/ui/TfrmBalanceCustomer.h"
#include "balancing/ui/TfrmBalanceDisplay.h"
#include "balancing/ui/Vectormeter.h"
#include "channels/core/simulator/VirtualMachine.h"
#include "common/core/Codecs.h"
#include "common/core/NumberFormat.h"
#include "common/iface/BalanceHost.h"
#include "common/iface/InstrumentLink.h"
#include "common/iface/InstrumentProtocol.h"
#include "common/iface/SettingsStore.h"
#include "common/ui/NumIO.h"
#include "common/ui/WinColor.h"
#include "platform/core/prompt/Prompter.h"

#include "ui_TfrmBalance.h"

#include <QEvent>
#include <QGridLayout>
#include <QMenu>
#include <QPainter>
#include <QProxyStyle>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>

// Set by the constructor and cleared by the destructor. With two windows alive it points to the
// one built last.
TfrmBalance *frmBalance = nullptr;

namespace {

// The colour edits keep their colour as a property and show it as their face.
void setEditColor(QToolButton *edit, const QColor &c)
{
    // This property is the value that editColor reads back; the style sheet only paints the face.
    // Setting it fires no handler of this window, so a caller that wants the new colour on the
    // meters must run applyDisplaySettings afterwards.
    edit->setProperty("color", c);
    edit->setStyleSheet(QStringLiteral("background-color: %1;").arg(c.name()));
}

// Without a "color" property the result would be an invalid QColor. The constructor therefore
// gives each of the eleven colour edits a grey before anything reads them.
QColor editColor(const QToolButton *edit)
{
    return edit->property("color").value<QColor>();
}

// The speed bar's thumb shows the speed gate of the last reading (the slider's "gate" property,
// a SpeedGate): a green triangle inside the band, an amber arrow pointing left below it and
// right above it. Nothing is drawn over the thumb before the first speed.
class GateThumbStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;
    // Qt calls this for complex controls of several kinds, so the slider is singled out after the
    // normal drawing is done.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override
    {
        // The base style draws first, so that the gate shape ends up on top of the thumb and not
        // under it.
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control != CC_Slider || !widget)
            return;
        const auto gate = SpeedGate(widget->property("gate").toInt());
        if (gate == SpeedGate::NotMeasured)
            return;
        // The handle's rectangle is drawn in by one pixel on each side to keep its border visible:
        // a handle of 12 by 20 leaves 10 by 18 for the shape.
        const QRectF h = QRectF(subControlRect(CC_Slider, option, SC_SliderHandle, widget)).adjusted(1, 1, -1, -1);
        QPolygonF shape;
        if (gate == SpeedGate::Ok)
            shape << QPointF(h.left(), h.bottom()) << QPointF(h.right(), h.bottom()) << QPointF(h.center().x(), h.top());
        else if (gate == SpeedGate::Below)
            shape << QPointF(h.left(), h.center().y()) << QPointF(h.right(), h.top()) << QPointF(h.right(), h.bottom());
        else
            shape << QPointF(h.right(), h.center().y()) << QPointF(h.left(), h.top()) << QPointF(h.left(), h.bottom());
        // The painter belongs to the caller, which may go on drawing with it; pen, brush and
        // render hint are put back by the restore below.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(Qt::NoPen);
        painter->setBrush(gate == SpeedGate::Ok ? QColor(0, 160, 0) : QColor(230, 140, 0));
        painter->drawPolygon(shape);
        painter->restore();
    }
};

} // namespace

// The order of the steps matters: form first, then the helpers that hold on to it, then the
// run-time controls, the lists, the connections and finally the settings and the first run of the
// option handlers.
TfrmBalance::TfrmBalance(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TfrmBalance>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::Window);
    frmBalance = this;
    m_display = std::make_unique<BalanceReadingDisplay>(*this, ui.get());
    m_customer = std::make_unique<BalanceCustomerFields>(*this, ui.get());
    // The calculation gets a plain pointer to the display, while the window keeps the ownership.
    // The display must therefore exist before this line and stay alive as long as m_calc may
    // report to it.
    m_calc.setSink(m_display.get());

    // Must run before connectHandlers and SetIniBalance, which both use the meters or the
    // sensitivity fields created here.
    createRunTimeControls();
    auto *thumb = new GateThumbStyle;
    // QWidget::setStyle does not take ownership of a style. Making the slider its parent ties the
    // style's life to the slider.
    thumb->setParent(ui->TrackBarRPM);
    ui->TrackBarRPM->setStyle(thumb);
    for (QToolButton *e : {ui->ColorEditLinhaQuali, ui->ColorEditAbaixoQuali, ui->ColorEditAcimaQuali, ui->ColorEditLinha,
                           ui->ColorEditFundo, ui->edtColorResidual1, ui->edtColorResidual2, ui->edtColorResultado1,
                           ui->edtColorResultado2, ui->edtColorDivisor1, ui->edtColorDivisor2})
        setEditColor(e, QColor(128, 128, 128));
    // Four of the eleven edits get a starting colour of their own; the other seven stay grey
    // unless SetIniBalance loads stored colours over them.
    setEditColor(ui->ColorEditAbaixoQuali, Qt::red);
    setEditColor(ui->ColorEditAcimaQuali, QColor(0, 255, 0));
    setEditColor(ui->ColorEditLinhaQuali, Qt::red);
    setEditColor(ui->ColorEditFundo, palette().color(QPalette::Button));

    PopupMenuReport = new QMenu(this);
    PopupMenuReport->setObjectName(QStringLiteral("PopupMenuReport"));
    QAction *novo = PopupMenuReport->addAction(tr("Novo Relatório"));
    novo->setObjectName(QStringLiteral("NovoRelatrio1"));
    QAction *modelo = PopupMenuReport->addAction(tr("Novo Modelo"));
    modelo->setObjectName(QStringLiteral("novoModelo1"));
    modelo->setEnabled(ReportDesigner::instance() != nullptr);
    // The designer may be registered or removed after this window was built, so the entry's state
    // is worked out again each time the menu is about to open.
    connect(PopupMenuReport, &QMenu::aboutToShow, modelo,
            [modelo] { modelo->setEnabled(ReportDesigner::instance() != nullptr); });
    connect(modelo, &QAction::triggered, this, [] {
        // Asked again at the moment of the click, since the instance seen when the menu opened is
        // not kept.
        if (ReportDesigner *designer = ReportDesigner::instance())
            designer->startWizard();
    });
    connect(novo, &QAction::triggered, this, &TfrmBalance::reportRequested);
    ui->tlbtnRelatorio->setMenu(PopupMenuReport);
    ui->tlbtnRelatorio->setPopupMode(QToolButton::InstantPopup);

    // The list must be filled before SetIniBalance, which accepts a stored grade index only if it
    // lies within the number of entries.
    fillIsoList();
    m_customer->createCustomerFields();
    ui->imgPeca->installEventFilter(this);
    connectHandlers();
    ui->PageCalibra->setCurrentWidget(ui->TabISO);
    // A toggled signal comes only with a change, so a box that already has its state would leave
    // its dependent controls unset. Calling the handler by hand brings them into line; the calls
    // at the end of the constructor do the same.
    CheckBoxManualClick(ui->CheckBoxManual->isChecked());
    {
        // With the signal blocked, the handler runs once through the direct call below, whether or
        // not the form had the button checked already.
        const QSignalBlocker b(ui->tlbtnEscala);
        ui->tlbtnEscala->setChecked(true);
    }
    tlbtnEscalaClick();
    // Both branches end in applyDisplaySettings, so the meters are styled with or without a store.
    // Loading comes before the CheckBoxAcelClick call below, which can change the unit text and
    // thereby write the whole form to the store; in the reverse order the form's defaults could
    // replace the stored values.
    if (SettingsStore *store = SettingsStore::instance())
        SetIniBalance(store->values());
    else
        applyDisplaySettings();
    for (QLineEdit *e : {ui->Edit_R1M1, ui->Edit_R2M1, ui->Edit_R1M2, ui->Edit_R2M2})
        e->setPlaceholderText(tr("Reação"));
    ui->NumIOPesoRotor->setToolTip(HintPesoRotor());
    RadioButtonUmPlanoClick();
    CheckBoxAcelClick(ui->CheckBoxAcel->isChecked());
    CheckBoxAutoClick(ui->CheckBoxAuto->isChecked());
    CheckBoxGanhoAutoClick(ui->CheckBoxGanhoAuto->isChecked());
    updateHints();
    PageCalibraChange(ui->PageCalibra->currentIndex());
}

TfrmBalance::~TfrmBalance()
{
    // A window built later may have taken over the pointer; destroying the older one must not
    // clear it.
    if (frmBalance == this)
        frmBalance = nullptr;
}

// Connects the window to its host, or detaches it when host is null. The old reading is dropped in
// either case, and without a new one BtnLerBalanceClick returns at once.
void TfrmBalance::attach(BalanceHost *host, VirtualMachine *simulator)
{
    m_host = host;
    m_vm = simulator;
    m_reading.reset();
    if (!host)
        return;
    // The reading takes the host by reference, so it can be created only after the null check
    // above.
    m_reading = std::make_unique<BalanceReading>(*host, static_cast<BalanceReadingView &>(*m_display));
    m_reading->setSimulator(simulator);
    // A reading of all channels that runs keeps this one's button disabled.
    ui->BtnLerBalance->setEnabled(!host->readAllDown() && activeTab() != BalanceTab::ISO
                                  && activeTab() != BalanceTab::Opcoes);
}

// Passing true is a request, not a guarantee: without an attached host, or on the ISO or options
// tab, the button stays disabled. PageCalibraChange works the state out again when the user moves
// to another tab.
void TfrmBalance::setReadEnabled(bool enabled)
{
    ui->BtnLerBalance->setEnabled(enabled && m_reading && activeTab() != BalanceTab::ISO
                                  && activeTab() != BalanceTab::Opcoes);
}

// ---- creation ----------------------------------------------------------------------------------

void TfrmBalance::createRunTimeControls()
{
    // One pass per plane. The index p counts from 0, as in the arrays, while object names and grid
    // rows use p + 1. The Qt parents own the widgets; the arrays hold plain pointers to them.
    for (int p = 0; p < 2; ++p) {
        const QString n = QString::number(p + 1);
        auto *m = new TVectormeter(p == 0 ? ui->pnlPlano1 : ui->pnlPlano2);
        m->setObjectName(QStringLiteral("Vetometro") + n);
        m->ButtonRight()->setEnabled(false);
        m->PanelPlano()->setVisible(false);
        m->PanelInfo2()->setVisible(true);
        // The ghost starts at zero because there is no earlier correction yet; BtnLerBalanceClick
        // fills it from the last result before each reading.
        m->setGhostPhase(0);
        m->setGhostAmplitude(0);
        m->PanelVelocidade()->setToolTip(tr("Dois Cliques para Calcular Novamente"));
        (p == 0 ? ui->vlPlano1 : ui->vlPlano2)->addWidget(m);
        m_meter[std::size_t(p)] = m;

        auto *sensi = new NumIO(ui->GroupBoxSensor);
        sensi->setObjectName(QStringLiteral("IOSensi") + n);
        sensi->setText(QStringLiteral("100"));
        sensi->setFixedWidth(50);
        ui->glSensor->addWidget(sensi, p + 1, 2);
        IOSensi[std::size_t(p)] = sensi;

        auto *gain = new QComboBox(ui->GroupBoxGanho);
        gain->setObjectName(QStringLiteral("ComboBoxGanho") + n);
        gain->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("8"),
                        QStringLiteral("16"), QStringLiteral("32")});
        // Index 3 selects the gain 8, since the entries double from 1 upwards: 1, 2, 4, 8. The
        // reading is handed this index and not the gain itself, so the order of the entries must
        // be kept.
        gain->setCurrentIndex(3);
        ui->glGanho->addWidget(gain, p + 1, 1);
        ComboBoxGanho[std::size_t(p)] = gain;
        connectMeter(p);
    }
}

void TfrmBalance::fillIsoList()
{
    // Clearing and refilling the box changes its current entry several times. Unblocked, each
    // change would recalculate the tolerance and write a passing index to the settings.
    const QSignalBlocker b(ui->ComboBoxISO);
    // The choice is remembered as text, since clear drops the index. An empty text means nothing
    // was chosen yet, and the default grade is taken instead.
    const QString text = ui->ComboBoxISO->currentText();
    ui->ComboBoxISO->clear();
    ui->ComboBoxISO->addItems(ListaISO(NumberFormat::decimalSeparator()));
    if (text.isEmpty())
        ui->ComboBoxISO->setCurrentIndex(ListaISOPadrao);
    else
        ui->ComboBoxISO->setCurrentText(text);
}

void TfrmBalance::connectHandlers()
{
    connect(ui->PageCalibra, &QTabWidget::currentChanged, this, &TfrmBalance::PageCalibraChange);
    connect(ui->BtnCalcBal, &QToolButton::clicked, this, &TfrmBalance::CalculaBalanceamento);
    connect(ui->tlbtnValorInicial, &QToolButton::clicked, this, &TfrmBalance::tlbtnValorInicialClick);
    connect(ui->tlbtnValorFinal, &QToolButton::clicked, this, &TfrmBalance::tlbtnValorFinalClick);
    connect(ui->tlbtnAbrir, &QToolButton::clicked, this, &TfrmBalance::tlbtnAbrirClick);
    connect(ui->tlbtnSalvar, &QToolButton::clicked, this, &TfrmBalance::tlbtnSalvarClick);
    connect(ui->tlbtnSimetria, &QToolButton::clicked, this, &TfrmBalance::tlbtnSimetriaClick);
    connect(ui->tlbtnEscala, &QToolButton::toggled, this, &TfrmBalance::tlbtnEscalaClick);
    connect(ui->BtnLerBalance, &QToolButton::clicked, this, &TfrmBalance::BtnLerBalanceClick);
    connect(ui->BtnStop, &QToolButton::clicked, this, &TfrmBalance::BtnStopClick);
    connect(ui->spbtnLimparImagem, &QToolButton::clicked, this, [this] { m_customer->clearPicture(); });
    // Switching between two radio buttons of a group emits toggled twice, once for the button
    // going off and once for the one going on. Acting on the second alone runs the layout and the
    // tolerance once per choice.
    for (QRadioButton *r : {ui->RadioButtonIso, ui->RadioButtonGramas, ui->RadioButtonGmm, ui->ButtonDoisPlanos,
                            ui->RadioButtonUmPlano})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on) {
                RadioButtonUmPlanoClick();
                runTolerance();
            }
        });
    // The result unit changed, so the residuals are shown again; plane 2 is skipped while
    // balancing in one plane. As above, the button going off is ignored.
    for (QRadioButton *r : {ui->RadioGroupResultado0, ui->RadioGroupResultado1, ui->RadioGroupResultado2})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (!on)
                return;
            MostraResidual(0);
            if (doisPlanos())
                MostraResidual(1);
        });
    connect(ui->CheckBoxmg, &QCheckBox::toggled, this, &TfrmBalance::CheckBoxmgClick);
    connect(ui->CheckBoxManual, &QCheckBox::toggled, this, &TfrmBalance::CheckBoxManualClick);
    connect(ui->CheckBoxAcel, &QCheckBox::toggled, this, &TfrmBalance::CheckBoxAcelClick);
    connect(ui->CheckBoxAuto, &QCheckBox::toggled, this, &TfrmBalance::CheckBoxAutoClick);
    connect(ui->CheckBoxGanhoAuto, &QCheckBox::toggled, this, &TfrmBalance::CheckBoxGanhoAutoClick);
    // Uses clicked where the other boxes use toggled: the command to the instrument follows a
    // user's click, but not a change made by SetIniBalance or CheckBoxAcelClick.
    connect(ui->CheckBoxICP, &QCheckBox::clicked, this, &TfrmBalance::CheckBoxICPClick);
    connect(ui->CheckBoxGost, &QCheckBox::toggled, this, [this](bool on) {
        for (TVectormeter *m : m_meter)
            m->setGhost(on);
    });
    connect(ui->cmbxMedia, &QComboBox::currentIndexChanged, this, &TfrmBalance::cmbxMediaChange);
    // The text in LblAdquire belongs to the previous choice of lines and filter, so it is cleared
    // as soon as either changes.
    for (QComboBox *c : {ui->ComboBoxLinhas, ui->ComboBoxFiltro})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { ui->LblAdquire->clear(); });
    for (NumIO *f : {ui->NumIOA1SM, ui->NumIOF1SM, ui->NumIOA2SM, ui->NumIOF2SM, ui->NumIOA1M1, ui->NumIOF1M1,
                     ui->NumIOA2M1, ui->NumIOF2M1, ui->NumIOA1M2, ui->NumIOF1M2, ui->NumIOA2M2, ui->NumIOF2M2})
        connect(f, &QLineEdit::textChanged, this, &TfrmBalance::NumIOA1M1Change);
    connect(ui->NumIOAnguloM1, &QLineEdit::textChanged, this, [this] { anguloChange(0); });
    connect(ui->NumIOAnguloM2, &QLineEdit::textChanged, this, [this] { anguloChange(1); });
    // Rewritten when editing ends and not on each keystroke, which would change the text under the
    // cursor. Text that is no number is left as typed.
    connect(ui->NumIOAnguloM2, &QLineEdit::editingFinished, this, [this] {
        if (const auto v = ui->NumIOAnguloM2->number())
            ui->NumIOAnguloM2->setText(FormataValor(float(*v)));
    });
    connect(ui->NumIODiv1, &QLineEdit::textChanged, this, [this] { divisoesChange(0); });
    connect(ui->NumIODiv2, &QLineEdit::textChanged, this, [this] { divisoesChange(1); });
    for (NumIO *d : {ui->NumIODiv1, ui->NumIODiv2})
        connect(d, &QLineEdit::editingFinished, this, [d] {
            // The minimum of 3 is applied when editing ends, because typing 12 passes through 1,
            // which would be replaced at once. A finished 2 becomes 3, and that setText reaches
            // the meter through divisoesChange.
            if (d->value() < 3)
                d->setText(QStringLiteral("3"));
        });
    // Entering or clicking a trial-mass field selects its text, ready to be typed over.
    ui->NumIOPesoM1->installEventFilter(this);
    ui->NumIOPesoM2->installEventFilter(this);
    connect(ui->NumIOGramas1, &QLineEdit::textChanged, this, [this] { permissivelChange(0); });
    connect(ui->NumIOGramas2, &QLineEdit::textChanged, this, [this] { permissivelChange(1); });
    connect(ui->ComboBoxISO, &QComboBox::currentTextChanged, this, &TfrmBalance::runTolerance);
    for (NumIO *f : {ui->NumIOPesoRotor, ui->NumIORPMTrabalho, ui->NumIORaioM1, ui->NumIORaioM2})
        connect(f, &QLineEdit::textChanged, this, &TfrmBalance::runTolerance);

    // The settings of the window follow its controls into the store.
    const auto persist = [this] {
        // Writes the whole set of settings and not just the changed one. While the controls are
        // only partly loaded this must not run, which is why SetIniBalance blocks their signals.
        if (SettingsStore *store = SettingsStore::instance())
            storeSettings(store->values());
    };
    // Qt calls slots in the order of connection. CheckBoxAcelClick was connected earlier, so the
    // unit and ICP box it adjusts are already in place when the settings are stored here.
    for (QCheckBox *c : {ui->CheckBoxAcel, ui->CheckBoxICP, ui->CheckBoxGost, ui->chckbx2Planos})
        connect(c, &QCheckBox::toggled, this, persist);
    for (QLineEdit *e : {static_cast<QLineEdit *>(IOSensi[0]), static_cast<QLineEdit *>(IOSensi[1]), ui->EditUnidade})
        connect(e, &QLineEdit::textChanged, this, persist);
    connect(ui->ComboBoxISO, &QComboBox::currentIndexChanged, this, persist);

    // display settings
    for (QSpinBox *s : {ui->SpinEditCirculos, ui->SpinEditEspessuraLinha, ui->SpinEditEspLinhaQuali, ui->SpinnerFonteSize})
        connect(s, &QSpinBox::valueChanged, this, &TfrmBalance::applyDisplaySettings);
    for (QComboBox *c : {ui->cmbxResidualStyle, ui->cmbxResultadoStyle, ui->cmbxDivisorStyle})
        connect(c, &QComboBox::currentIndexChanged, this, &TfrmBalance::applyPanelStyles);
    for (QToolButton *e : {ui->ColorEditLinhaQuali, ui->ColorEditAbaixoQuali, ui->ColorEditAcimaQuali, ui->ColorEditLinha,
                           ui->ColorEditFundo, ui->edtColorResidual1, ui->edtColorResidual2, ui->edtColorResultado1,
                           ui->edtColorResultado2, ui->edtColorDivisor1, ui->edtColorDivisor2})
        connect(e, &QToolButton::clicked, this, [this, e] {
            // The mask removes the alpha byte from Qt's 0xAARRGGBB form, so opaque red,
            // 0xFFFF0000, is passed on as 0xFF0000. No value in the answer means no colour was
            // picked, and the old one stays.
            const std::optional<quint32> c = Prompter::instance().colour(e->toolTip(), editColor(e).rgb() & 0xFFFFFFu);
            if (!c)
                return;
            setEditColor(e, QColor::fromRgb(*c));
            // Changing the edit's colour triggers no handler, so the meters and the store are
            // updated by this call.
            applyDisplaySettings();
        });
}

// ---- settings ------------------------------------------------------------------------------------

void TfrmBalance::SetIniBalance(const SettingsValues &stored)
{
    // A copy: the store is written back as controls change, and stored may be the store's own values.
    const SettingsValues v = stored;
    {
        // Without the blockers, each value set below would run its handler, store a half-loaded
        // form and restyle the meters again and again. They end with this block, and what the
        // handlers would have done is made up for after it.
        const QSignalBlocker b13(IOSensi[0]), b14(IOSensi[1]), b15(ui->EditUnidade);
        const QSignalBlocker b1(ui->CheckBoxAcel), b2(ui->CheckBoxICP), b3(ui->CheckBoxGost), b4(ui->ComboBoxISO),
            b5(ui->SpinEditCirculos), b6(ui->SpinnerFonteSize), b7(ui->SpinEditEspessuraLinha),
            b8(ui->SpinEditEspLinhaQuali), b9(ui->cmbxResidualStyle), b10(ui->cmbxResultadoStyle),
            b11(ui->cmbxDivisorStyle), b12(ui->chckbx2Planos);
        ui->CheckBoxAcel->setChecked(v.balAcel);
        ui->CheckBoxICP->setChecked(v.balICP);
        IOSensi[0]->setText(v.balSensi1);
        IOSensi[1]->setText(v.balSensi2);
        ui->EditUnidade->setText(v.balUnidade);
        setEditColor(ui->ColorEditAbaixoQuali, WinColor::toColor(v.balCorAbaixo));
        setEditColor(ui->ColorEditAcimaQuali, WinColor::toColor(v.balCorAcima));
        ui->CheckBoxGost->setChecked(v.balGost);
        // An index outside the present list, such as -1 from a box without a choice, leaves the
        // current grade selected.
        if (v.balISO >= 0 && v.balISO < ui->ComboBoxISO->count())
            ui->ComboBoxISO->setCurrentIndex(v.balISO);
        ui->SpinEditCirculos->setValue(v.balCirculos);
        ui->SpinnerFonteSize->setValue(v.balFontSize);
        ui->SpinEditEspessuraLinha->setValue(v.balEspLinha);
        setEditColor(ui->ColorEditLinha, WinColor::toColor(v.balCorLinha));
        setEditColor(ui->ColorEditFundo, WinColor::toColor(v.balCorFundo));
        setEditColor(ui->ColorEditLinhaQuali, WinColor::toColor(v.balCorTarget));
        ui->SpinEditEspLinhaQuali->setValue(v.balEspessTarget);
        ui->cmbxResidualStyle->setCurrentIndex(v.balResidualStyle);
        ui->cmbxResultadoStyle->setCurrentIndex(v.balResultadoStyle);
        ui->cmbxDivisorStyle->setCurrentIndex(v.balDivisorStyle);
        setEditColor(ui->edtColorResidual1, WinColor::toColor(v.balResidualCorInicial));
        setEditColor(ui->edtColorResidual2, WinColor::toColor(v.balResidualCorFinal));
        setEditColor(ui->edtColorResultado1, WinColor::toColor(v.balResultadoCorInicial));
        setEditColor(ui->edtColorResultado2, WinColor::toColor(v.balResultadoCorFinal));
        setEditColor(ui->edtColorDivisor1, WinColor::toColor(v.balDivisorCorInicial));
        setEditColor(ui->edtColorDivisor2, WinColor::toColor(v.balDivisorCorFinal));
        ui->chckbx2Planos->setChecked(v.balAlteracoes);
    }
    // The box's own handler was blocked during loading, so the ghosts are switched here.
    for (TVectormeter *m : m_meter)
        m->setGhost(v.balGost);
    // Runs after the blockers are gone and has the last word on the unit: with acceleration on, a
    // stored unit such as "mm/s" is replaced by "g"; with it off, a stored ICP choice is
    // unchecked.
    CheckBoxAcelClick(ui->CheckBoxAcel->isChecked());
    applyDisplaySettings();
}

// The counterpart of SetIniBalance: a new setting needs a line in both, or it is lost at the next
// start. It reads the controls and changes none of them, so it can be called from their handlers
// without starting a loop.
void TfrmBalance::storeSettings(SettingsValues &v) const
{
    v.balAcel = ui->CheckBoxAcel->isChecked();
    v.balICP = ui->CheckBoxICP->isChecked();
    v.balSensi1 = IOSensi[0]->text();
    v.balSensi2 = IOSensi[1]->text();
    v.balUnidade = ui->EditUnidade->text();
    v.balCorAbaixo = WinColor::fromColor(editColor(ui->ColorEditAbaixoQuali));
    v.balCorAcima = WinColor::fromColor(editColor(ui->ColorEditAcimaQuali));
    v.balGost = ui->CheckBoxGost->isChecked();
    v.balISO = ui->ComboBoxISO->currentIndex();
    v.balCirculos = ui->SpinEditCirculos->value();
    v.balFontSize = ui->SpinnerFonteSize->value();
    v.balEspLinha = ui->SpinEditEspessuraLinha->value();
    v.balCorLinha = WinColor::fromColor(editColor(ui->ColorEditLinha));
    v.balCorFundo = WinColor::fromColor(editColor(ui->ColorEditFundo));
    v.balCorTarget = WinColor::fromColor(editColor(ui->ColorEditLinhaQuali));
    v.balEspessTarget = ui->SpinEditEspLinhaQuali->value();
    v.balResidualStyle = ui->cmbxResidualStyle->currentIndex();
    v.balResultadoStyle = ui->cmbxResultadoStyle->currentIndex();
    v.balDivisorStyle = ui->cmbxDivisorStyle->currentIndex();
    v.balResidualCorInicial = WinColor::fromColor(editColor(ui->edtColorResidual1));
    v.balResidualCorFinal = WinColor::fromColor(editColor(ui->edtColorResidual2));
    v.balResultadoCorInicial = WinColor::fromColor(editColor(ui->edtColorResultado1));
    v.balResultadoCorFinal = WinColor::fromColor(editColor(ui->edtColorResultado2));
    v.balDivisorCorInicial = WinColor::fromColor(editColor(ui->edtColorDivisor1));
    v.balDivisorCorFinal = WinColor::fromColor(editColor(ui->edtColorDivisor2));
    v.balAlteracoes = ui->chckbx2Planos->isChecked();
}

// Pushes the display options from the controls to both meters, then stores them. It leaves the
// value of each option control alone, so it does not trigger itself.
void TfrmBalance::applyDisplaySettings()
{
    for (TVectormeter *m : m_meter) {
        m->setCircleDivisions(ui->SpinEditCirculos->value());
        m->setLineWidth(ui->SpinEditEspessuraLinha->value());
        m->setTargetLineWidth(ui->SpinEditEspLinhaQuali->value());
        m->setFontSize(ui->SpinnerFonteSize->value());
        m->setLineColor(editColor(ui->ColorEditLinha));
        m->setTargetLineColor(editColor(ui->ColorEditLinhaQuali));
        const QColor fundo = editColor(ui->ColorEditFundo);
        m->setColor(fundo);
        for (MeterPanel *panel : {m->PanelInfo1(), m->PanelInfo2(), m->PanelPlano()})
            panel->setColor(fundo);
    }
    const QColor abaixo = editColor(ui->ColorEditAbaixoQuali);
    // The suggested trial weights are written in the same colour as the one chosen for values
    // below the limit.
    for (QLabel *l : {ui->LabelPesoSugeridoP1, ui->LabelPesoSugeridoP2}) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, abaixo);
        l->setPalette(pal);
    }
    applyPanelStyles();
    if (SettingsStore *store = SettingsStore::instance())
        storeSettings(store->values());
}

void TfrmBalance::applyPanelStyles()
{
    // One row ties a style box to its two colour edits, their labels and the panel it governs. The
    // panel is given as a pointer to a member function, so one row serves both meters.
    struct Group { QComboBox *style; QToolButton *c1, *c2; QLabel *l1, *l2; MeterPanel *(TVectormeter::*panel)() const; };
    const Group groups[] = {
        {ui->cmbxResidualStyle, ui->edtColorResidual1, ui->edtColorResidual2, ui->lblCorResidual1, ui->lblCorResidual2,
         &TVectormeter::PanelResidual},
        {ui->cmbxResultadoStyle, ui->edtColorResultado1, ui->edtColorResultado2, ui->lblCorResultado1,
         ui->lblCorResultado2, &TVectormeter::PanelResultado},
        {ui->cmbxDivisorStyle, ui->edtColorDivisor1, ui->edtColorDivisor2, ui->lblCorDivisor1, ui->lblCorDivisor2,
         &TVectormeter::PanelDivisor},
    };
    for (const Group &g : groups) {
        // The second colour matters only for a gradient, so its edit and label are hidden
        // otherwise. The edit keeps its colour while hidden, and it returns when the gradient is
        // chosen again.
        const bool gradient = g.style->currentIndex() == MeterPanel::Gradiente;
        g.c2->setVisible(gradient);
        g.l2->setVisible(gradient);
        g.l1->setText(gradient ? tr("Cor Inicial:") : tr("Cor:"));
        for (TVectormeter *m : m_meter) {
            MeterPanel *panel = (m->*g.panel)();
            // The box's index is used directly as the panel's style number, so the entries must
            // keep the order of the MeterPanel styles.
            panel->setStyleIndex(g.style->currentIndex());
            panel->setColor(editColor(g.c1));
            panel->setGradientStop(editColor(g.c2));
        }
    }
}

// ---- options -------------------------------------------------------------------------------------

bool TfrmBalance::doisPlanos() const
{
    return ui->ButtonDoisPlanos->isChecked();
}

bool TfrmBalance::miligramas() const
{
    return ui->CheckBoxmg->isChecked();
}

// Returns 1 or 2 for the second or third button and 0 otherwise, which covers both the first
// button and the case where none is checked.
int TfrmBalance::resultUnit() const
{
    return ui->RadioGroupResultado1->isChecked() ? 1 : ui->RadioGroupResultado2->isChecked() ? 2 : 0;
}

// Compares page widgets and not indexes, so moving a tab in the form does no harm. A page that
// matches none of the five tests counts as the meters tab.
BalanceTab TfrmBalance::activeTab() const
{
    const QWidget *w = ui->PageCalibra->currentWidget();
    if (w == ui->TabOpcoes)
        return BalanceTab::Opcoes;
    if (w == ui->TabISO)
        return BalanceTab::ISO;
    if (w == ui->TabBalSM)
        return BalanceTab::SemMassa;
    if (w == ui->TabBalM1)
        return BalanceTab::MassaPlano1;
    if (w == ui->TabBalM2)
        return BalanceTab::MassaPlano2;
    return BalanceTab::Vectometros;
}

// The reverse of activeTab. A value outside the enumeration falls through to the ISO page, so
// callers get a page of the form in each case.
QWidget *TfrmBalance::tabWidget(BalanceTab tab) const
{
    switch (tab) {
    case BalanceTab::Opcoes: return ui->TabOpcoes;
    case BalanceTab::ISO: return ui->TabISO;
    case BalanceTab::SemMassa: return ui->TabBalSM;
    case BalanceTab::MassaPlano1: return ui->TabBalM1;
    case BalanceTab::MassaPlano2: return ui->TabBalM2;
    case BalanceTab::Vectometros: return ui->TabVectometros;
    }
    return ui->TabISO;
}

void TfrmBalance::setActiveTab(BalanceTab tab)
{
    ui->PageCalibra->setCurrentWidget(tabWidget(tab));
}

void TfrmBalance::PageCalibraChange(int)
{
    update();
    // Changing the tab raises the link's stop flag, since a reading belongs to the tab it was
    // started from.
    if (m_host)
        m_host->link().linkState().Stop = true;
    const BalanceTab tab = activeTab();
    // Leaving the plane-1 trial tab brings its angle into -360..360.
    if (tab != BalanceTab::MassaPlano1) {
        // Whole turns are taken off until the angle fits: 800 becomes 440 and then 80, while -725
        // becomes -365 and then -5. Exactly 360 or -360 is left alone, and so is a field without a
        // number.
        if (const auto a = ui->NumIOAnguloM1->number(); a && (*a > 360.0 || *a < -360.0)) {
            double v = *a;
            while (v > 360.0)
                v -= 360.0;
            while (v < -360.0)
                v += 360.0;
            // Writing the field fires textChanged, so anguloChange passes the new angle on to the
            // meter of plane 1.
            ui->NumIOAnguloM1->setText(FormataValor(float(v)));
        }
    }
    ui->BtnLerBalance->setChecked(false);
    // Reading needs an attached host and a tab that takes measurements, and must wait while a
    // reading of all channels is running.
    ui->BtnLerBalance->setEnabled(m_reading && tab != BalanceTab::ISO && tab != BalanceTab::Opcoes
                                  && !(m_host && m_host->readAllDown()));
    // The options tab leaves the status line as it was. For the others the tab is remembered, so
    // that changeEvent can write the same message in a new language.
    if (tab != BalanceTab::Opcoes) {
        ui->StatusPaneMess->setText(tabStatus(tab));
        m_tabStatusShown = true;
        m_statusTab = tab;
    }
    if (tab == BalanceTab::MassaPlano1 || tab == BalanceTab::MassaPlano2)
        runTolerance();   // and the trial-mass suggestions
}

QString TfrmBalance::tabStatus(BalanceTab tab) const
{
    switch (tab) {
    case BalanceTab::ISO:
        return tr("Dados para balanceamento");
    case BalanceTab::SemMassa:
        return tr("Medir sem massa de prova");
    case BalanceTab::MassaPlano1:
        return tr("Colocar massa de prova no plano") + QStringLiteral(" 1");
    case BalanceTab::MassaPlano2:
        return tr("Colocar massa de prova no plano") + QStringLiteral(" 2");
    case BalanceTab::Vectometros:
    case BalanceTab::Opcoes:
        break;
    }
    // An empty text clears the status line, which is what happens on the meters tab.
    return QString();
}

void TfrmBalance::sugerePeso(int p)
{
    QLabel *l = p == 0 ? ui->LabelPesoSugeridoP1 : ui->LabelPesoSugeridoP2;
    l->setText(TextoPesoSugerido(m_calc.Gramas.Ideal[std::size_t(p)], valueOf(p == 0 ? ui->NumIORaioM1 : ui->NumIORaioM2),
                                 miligramas()));
}

// Serves five radio buttons, both the plane choice and the kind of tolerance, and sets the
// visibility of what depends on them. It computes no result; the connected handler calls
// runTolerance after it.
void TfrmBalance::RadioButtonUmPlanoClick()
{
    const bool two = doisPlanos();
    m_iso.setUmPlano(!two);
    ui->tlbtnSimetria->setVisible(two);
    ui->chckbx2Planos->setVisible(two);
    const int m2 = ui->PageCalibra->indexOf(ui->TabBalM2);
    // A hidden tab keeps its place in the widget, so the indexes of the other pages do not shift.
    ui->PageCalibra->setTabVisible(m2, two);
    ui->grbPlano2SM->setVisible(two);
    ui->grbPlano2M1->setVisible(two);
    ui->pnlPlano2->setVisible(two);
    // With a limit in grams or g·mm the fields for it are shown, the second one only for two
    // planes. With the ISO choice both are hidden and the grade box appears instead.
    const bool permissible = ui->RadioButtonGramas->isChecked() || ui->RadioButtonGmm->isChecked();
    ui->NumIOGramas1->setVisible(permissible);
    ui->lblPlano1->setVisible(permissible);
    ui->NumIOGramas2->setVisible(permissible && two);
    ui->lblPlano2->setVisible(permissible && two);
    ui->ComboBoxISO->setVisible(ui->RadioButtonIso->isChecked());
}

// Manual entry and measuring exclude each other: when on, the twelve measurement fields can be
// edited and the read button disappears; when off, it is the other way round.
void TfrmBalance::CheckBoxManualClick(bool on)
{
    for (NumIO *f : {ui->NumIOA1SM, ui->NumIOF1SM, ui->NumIOA2SM, ui->NumIOF2SM, ui->NumIOA1M1, ui->NumIOF1M1,
                     ui->NumIOA2M1, ui->NumIOF2M1, ui->NumIOA1M2, ui->NumIOF1M2, ui->NumIOA2M2, ui->NumIOF2M2})
        f->setEnabled(on);
    ui->BtnLerBalance->setVisible(!on);
    for (TVectormeter *m : m_meter)
        m->PanelInfo2()->setEnabled(on);
}

// Acceleration fixes the unit to "g" and offers the ICP option. Switching it off makes the unit
// editable again but keeps its text, and unchecks ICP without sending a command, as that follows
// clicks alone.
void TfrmBalance::CheckBoxAcelClick(bool on)
{
    ui->EditUnidade->setReadOnly(on);
    ui->CheckBoxICP->setVisible(on);
    if (on)
        ui->EditUnidade->setText(QStringLiteral("g"));
    else
        ui->CheckBoxICP->setChecked(false);
}

// With automatic adjustment the reading gets its lines and filter without the user, so both boxes
// are locked and the old text in LblAdquire is removed.
void TfrmBalance::CheckBoxAutoClick(bool on)
{
    ui->ComboBoxLinhas->setEnabled(!on);
    ui->ComboBoxFiltro->setEnabled(!on);
    ui->LblAdquire->clear();
}

void TfrmBalance::CheckBoxGanhoAutoClick(bool on)
{
    for (QComboBox *c : ComboBoxGanho)
        c->setEnabled(!on);
}

void TfrmBalance::CheckBoxICPClick()
{
    // Without a host there is nobody to send to, and a virtual host gets no instrument commands.
    if (!m_host || m_host->isVirtual())
        return;
    // The protocol call takes channel numbers 1 and 2, not the array index. Both channels are set,
    // even when balancing in one plane.
    for (int p = 1; p <= 2; ++p)
        m_host->link().Envia_Comando(InstrumentProtocol::cmdIcp(p, ui->CheckBoxICP->isChecked()));
}

void TfrmBalance::cmbxMediaChange()
{
    // Moving from no choice to the first entry emits the signal again, so this handler is entered
    // a second time; the index is then 0 and the nesting ends there.
    if (ui->cmbxMedia->currentIndex() < 0)
        ui->cmbxMedia->setCurrentIndex(0);
    // The entry is the number of averages, shown as the count still at its first: entry 4 gives
    // "1/4".
    m_display->mediaText(tr("Media ") + QStringLiteral("1/") + ui->cmbxMedia->currentText());
}

void TfrmBalance::tlbtnSimetriaClick()
{
    // Each setText fires the plane 2 handlers when the text differs, so the meter's angle and
    // divisions and the tolerance follow without further calls.
    ui->NumIOPesoM2->setText(ui->NumIOPesoM1->text());
    ui->NumIOAnguloM2->setText(ui->NumIOAnguloM1->text());
    ui->NumIORaioM2->setText(ui->NumIORaioM1->text());
    ui->NumIODiv2->setText(ui->NumIODiv1->text());
}

void TfrmBalance::anguloChange(int p)
{
    const std::optional<double> a = (p == 0 ? ui->NumIOAnguloM1 : ui->NumIOAnguloM2)->number();
    // An empty or unreadable field counts as an offset of 0, so the meter does not keep the angle
    // of a text that is gone.
    m_meter[std::size_t(p)]->setAngleDefasagem(a ? float(*a) : 0.0f);
    divisoesChange(p);
}

void TfrmBalance::divisoesChange(int p)
{
    const double d = (p == 0 ? ui->NumIODiv1 : ui->NumIODiv2)->value();
    // Converting an infinite or huge number to int is undefined, so such input leaves the meter's
    // divisions unchanged. Small numbers pass: while 12 is being typed, the meter briefly gets 1.
    if (std::isfinite(d) && std::abs(d) < 1e6)
        m_meter[std::size_t(p)]->setDivisions(int(NumberFormat::round(d)));
}

void TfrmBalance::permissivelChange(int p)
{
    // The limit must be stored before runTolerance, which works from it.
    m_calc.Gramas.Ideal[std::size_t(p)] = valueOf(p == 0 ? ui->NumIOGramas1 : ui->NumIOGramas2);
    runTolerance();
}

void TfrmBalance::updateHints()
{
    ui->NumIOPesoM1->setToolTip(tr("Peso da massa de teste"));
    ui->NumIOPesoM2->setToolTip(tr("Peso da massa de teste"));
    ui->NumIOAnguloM1->setToolTip(tr("Ângulo da massa de teste"));
    ui->NumIOAnguloM2->setToolTip(tr("Ângulo da massa de teste"));
    ui->NumIODiv1->setToolTip(tr("Divisões possiveis para correção"));
    ui->NumIODiv2->setToolTip(tr("Divisões possiveis para correção"));
}

// ---- reading -------------------------------------------------------------------------------------

void TfrmBalance::BtnLerBalanceClick()
{
    // A second click while a reading runs must not start another one inside it.
    if (!m_reading || m_reading->running())
        return;
    ui->BtnLerBalance->setChecked(true);
    if (ui->cmbxMedia->currentIndex() < 0)
        ui->cmbxMedia->setCurrentIndex(0);
    // The ghost of each meter shows the last correction of its plane.
    for (int p = 0; p < (doisPlanos() ? 2 : 1); ++p) {
        TVectormeter *m = m_meter[std::size_t(p)];
        // The scale goes first, so the old correction is drawn to the scale it was shown with. The
        // phase is converted by shownAngle, because the meter may display angles differently from
        // the way the calculation keeps them.
        m->setGhostScale(m->Scale());
        m->setGhostAmplitude(m_calc.Gramas.Final[std::size_t(p)]);
        m->setGhostPhase(m->shownAngle(m_calc.Fase.Final[std::size_t(p)]));
    }
    // The choices are copied into a plain structure, so the reading works from the controls as
    // they stood at the click.
    BalanceReadingSetup s;
    s.doisPlanos = doisPlanos();
    s.autoAjuste = ui->CheckBoxAuto->isChecked();
    s.indexFreq = ui->ComboBoxFiltro->currentIndex();
    s.indexPontos = ui->ComboBoxLinhas->currentIndex();
    s.acel = ui->CheckBoxAcel->isChecked();
    s.icp = ui->CheckBoxICP->isChecked();
    s.ganhoAuto = ui->CheckBoxGanhoAuto->isChecked();
    s.gainIndex = {ComboBoxGanho[0]->currentIndex(), ComboBoxGanho[1]->currentIndex()};
    s.sensi = {IOSensi[0]->text(), IOSensi[1]->text()};
    // A text that is no number gives 0 here.
    s.medias = ui->cmbxMedia->currentText().toInt();
    s.tab = activeTab();
    // The window can be destroyed while run is still busy. The QPointer then turns null, and the
    // button is not touched through a dead object.
    QPointer<TfrmBalance> self(this);
    m_reading->run(s);
    if (self)
        ui->BtnLerBalance->setChecked(false);
}

void TfrmBalance::BtnStopClick()
{
    // An attached reading is stopped through its own call. Without one, the link's stop flag is
    // raised directly, provided there is a host.
    if (m_reading)
        m_reading->stop();
    else if (m_host)
        m_host->link().linkState().Stop = true;
    if (m_host)
        m_host->Leitura_Habilitada(true);
    ui->BtnLerBalance->setChecked(false);
    const BalanceTab tab = activeTab();
    ui->BtnLerBalance->setEnabled(m_reading && tab != BalanceTab::ISO && tab != BalanceTab::Opcoes);
}

// ---- language and layout ---------------------------------------------------------------------------

void TfrmBalance::changeEvent(QEvent *event)
{
    // Translating the form can cause another language event; the flag keeps that one from saving
    // and restoring half-translated texts.
    if (event->type() == QEvent::LanguageChange && !m_translating) {
        m_translating = true;
        // The entered values survive the translation of the form.
        const std::array<NumIO *, 20> fields{
            ui->NumIOA1SM, ui->NumIOF1SM, ui->NumIOA2SM, ui->NumIOF2SM, ui->NumIOA1M1, ui->NumIOF1M1, ui->NumIOA2M1,
            ui->NumIOF2M1, ui->NumIOA1M2, ui->NumIOF1M2, ui->NumIOA2M2, ui->NumIOF2M2, ui->NumIORaioM1,
            ui->NumIORaioM2, ui->NumIOAnguloM1, ui->NumIOAnguloM2, ui->NumIOPesoM1, ui->NumIOPesoM2, ui->NumIODiv1,
            ui->NumIODiv2};
        // Saved as text and not as numbers, so empty or unfinished entries come back exactly as
        // they were typed.
        std::array<QString, 20> texts;
        for (std::size_t i = 0; i < fields.size(); ++i)
            texts[i] = fields[i]->text();
        // The blockers live until the end of this block, so neither the translation nor the
        // restoring of values runs a handler, which could recalculate or clear results.
        std::vector<QSignalBlocker> blockers;
        for (QObject *o : std::initializer_list<QObject *>{ui->ComboBoxLinhas, ui->ComboBoxFiltro, ui->cmbxMedia, ui->ComboBoxISO,
                                                           ui->cmbxResidualStyle, ui->cmbxResultadoStyle,
                                                           ui->cmbxDivisorStyle, ui->PageCalibra})
            blockers.emplace_back(o);
        for (NumIO *f : fields)
            blockers.emplace_back(f);
        const int linhas = ui->ComboBoxLinhas->currentIndex(), filtro = ui->ComboBoxFiltro->currentIndex(),
                  media = ui->cmbxMedia->currentIndex(), tab = ui->PageCalibra->currentIndex();
        // The grade is restored by its text, and the default entry is taken when nothing was
        // selected.
        const QString grade = ui->ComboBoxISO->currentIndex() < 0 ? ui->ComboBoxISO->itemText(ListaISOPadrao)
                                                                   : ui->ComboBoxISO->currentText();
        // A box without a choice falls back to its entry 1.
        const auto styleIndex = [](QComboBox *c) { return c->currentIndex() < 0 ? 1 : c->currentIndex(); };
        const int s1 = styleIndex(ui->cmbxResidualStyle), s2 = styleIndex(ui->cmbxResultadoStyle),
                  s3 = styleIndex(ui->cmbxDivisorStyle);
        const QString status = ui->StatusPaneMess->text();
        const QString sensiLabels[2] = {IOSensi[0]->text(), IOSensi[1]->text()};
        ui->retranslateUi(this);
        for (std::size_t i = 0; i < fields.size(); ++i)
            fields[i]->setText(texts[i]);
        ui->ComboBoxLinhas->setCurrentIndex(linhas);
        ui->ComboBoxFiltro->setCurrentIndex(filtro);
        ui->cmbxMedia->setCurrentIndex(media);
        ui->ComboBoxISO->setCurrentText(grade);
        ui->cmbxResidualStyle->setCurrentIndex(s1);
        ui->cmbxResultadoStyle->setCurrentIndex(s2);
        ui->cmbxDivisorStyle->setCurrentIndex(s3);
        ui->PageCalibra->setCurrentIndex(tab);
        IOSensi[0]->setText(sensiLabels[0]);
        IOSensi[1]->setText(sensiLabels[1]);
        if (miligramas())
            mgCaptions(true);   // the milligram captions again, values untouched
        // The tab's own message follows the language; a reading's message stays as it came.
        ui->StatusPaneMess->setText(m_tabStatusShown ? tabStatus(m_statusTab) : status);
        for (QLineEdit *e : {ui->Edit_R1M1, ui->Edit_R2M1, ui->Edit_R1M2, ui->Edit_R2M2})
            e->setPlaceholderText(tr("Reação"));
        ui->NumIOPesoRotor->setToolTip(HintPesoRotor());
        const QString campoHint = tr("Dois cliques para mudar o nome do campo") + QLatin1Char('\n')
            + tr("Deixar vazio para não aparecer no relatório");
        // A label the user has renamed carries the "renamed" property and keeps its name; the
        // others get the translated word and their number, "Campo 1" to "Campo 5".
        for (int i = 0; i < 5; ++i) {
            if (m_campoLabel[std::size_t(i)]->property("renamed").toBool() == false)
                m_campoLabel[std::size_t(i)]->setText(tr("Campo ") + QString::number(i + 1));
            m_campoLabel[std::size_t(i)]->setToolTip(campoHint);
            m_campo[std::size_t(i)]->setToolTip(campoHint);
        }
        for (TVectormeter *m : m_meter) {
            m->ButtonArc()->setToolTip(tr("Arco / Graus"));
            // This hint names the action of the next click, so it depends on the button's present
            // state as well as on the language.
            m->ButtonInvertAngle()->setToolTip(m->ButtonInvertAngle()->isChecked() ? tr("Adicionar") : tr("Remover"));
            m->ButtonMassDivider()->setToolTip(tr("Divisão de Massa"));
            m->PanelVelocidade()->setToolTip(tr("Dois Cliques para Calcular Novamente"));
        }
        // The entries are found by position: 0 is the report and 1 the template, in the order in
        // which the constructor added them.
        PopupMenuReport->actions().at(0)->setText(tr("Novo Relatório"));
        PopupMenuReport->actions().at(1)->setText(tr("Novo Modelo"));
        retranslateResults();
        applyPanelStyles();
        updateHints();
        m_translating = false;
    }
    // The base class gets every change event, including a language change already handled above.
    QWidget::changeEvent(event);
}

void TfrmBalance::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Each meter takes half of the meters tab.
    const int half = ui->TabVectometros->width() / 2;
    // The 12 pixels leave room for margins: a tab 800 wide gives 400 - 12 = 388. The lower bound
    // of 0 covers a very narrow tab, where a width of 20 would give -2.
    ui->pnlPlano1->setMinimumWidth(std::max(0, half - 12));
}
