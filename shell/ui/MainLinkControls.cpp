// The main window's link and reading controls beside the transport menu: the internet address
// edit with its example-server button (internet link only), the serial port drop-down "Porta
// USB" with the port list, the "Fixa" box and the open button (USB link only), and the
// continuous-reading toggle of the tool bar.

#include "platform/ui/window/TrText.h"
#include "shell/ui/TFormMain.h"

#include "ui_TFormMain.h"

#include "shell/core/link/InstrumentLinkController.h"
#include "shell/core/link/UsbWatcher.h"
#include "shell/core/settings/SettingsModel.h"
#include "shell/ui/MainHosts.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

namespace {
// The port the example server listens on.
const QString kPortaExemplo = QStringLiteral("9704");
} // namespace

// Builds the controls once and ends with ajustaLinkControls, so their first visibility matches the
// current link. ToolBarRede, m_link and m_usb must already exist, which puts this after setupLink:
// the connections below use the watcher and fillPortList uses the link.
void TFormMain::setupLinkControls()
{
    // Internet address: what the internet link connects to, kept in the settings ("URL").
    EditInternet = new QLineEdit(ToolBarRede);
    EditInternet->setObjectName(QStringLiteral("EditInternet"));
    EditInternet->setMinimumWidth(160);
    EditInternet->setMaximumWidth(260);
    TrText::set(EditInternet, "TFormMain", QT_TRANSLATE_NOOP("TFormMain", "Endereço de Internet"), "toolTip");
    BtnSetEnderValdrena = new QToolButton(ToolBarRede);
    BtnSetEnderValdrena->setObjectName(QStringLiteral("BtnSetEnderValdrena"));
    TrText::set(BtnSetEnderValdrena, "TFormMain", QT_TRANSLATE_NOOP("TFormMain", "Servidor Exemplo"));
    TrText::set(BtnSetEnderValdrena, "TFormMain",
                QT_TRANSLATE_NOOP("TFormMain", "Usa o endereço do servidor de exemplo"), "toolTip");
    // The toolbar's actions are read again for the second insertion. With [A, B] the edit gives
    // [edit, A, B]; value(1) is then A, so the button lands between them. On an empty bar value()
    // yields null and the widget is appended. The returned actions are kept because a toolbar
    // widget is shown and hidden through its action.
    m_internetActions = {ToolBarRede->insertWidget(ToolBarRede->actions().value(0), EditInternet),
                         ToolBarRede->insertWidget(ToolBarRede->actions().value(1), BtnSetEnderValdrena)};
    // textEdited fires only for typing by the user, not for setText, so code that fills the edit
    // must update the link and the settings itself.
    connect(EditInternet, &QLineEdit::textEdited, this, [this](const QString &t) {
        m_link->network.internetAddress = t.trimmed();
        // Without a settings model the address still reaches the live link; it is just not kept.
        if (m_settings)
            m_settings->values().url = t.trimmed();
    });
    connect(BtnSetEnderValdrena, &QToolButton::clicked, this, &TFormMain::BtnSetEnderValdrenaClick);

    // Serial port: the drop-down holds the port list, the "Fixa" box and the open button.
    ControlDropDownPortaUSB = new QToolButton(this);
    ControlDropDownPortaUSB->setObjectName(QStringLiteral("ControlDropDownPortaUSB"));
    TrText::set(ControlDropDownPortaUSB, "TFormMain", QT_TRANSLATE_NOOP("TFormMain", "Porta USB"));
    ControlDropDownPortaUSB->setPopupMode(QToolButton::InstantPopup);
    ControlDropDownPortaUSB->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto *menu = new QMenu(ControlDropDownPortaUSB);
    menu->setObjectName(QStringLiteral("MenuPortaUSB"));
    auto *panel = new QWidget(menu);
    panel->setObjectName(QStringLiteral("PanelPortaUSB"));
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(6, 4, 6, 4);
    PortComboBox = new QComboBox(panel);
    PortComboBox->setObjectName(QStringLiteral("PortComboBox"));
    PortComboBox->setMinimumWidth(140);
    TrText::set(PortComboBox, "TFormMain", QT_TRANSLATE_NOOP("TFormMain", "Número da Porta"), "toolTip");
    CheckBoxFixaSerial = TrText::made(new QCheckBox(panel), "TFormMain", QT_TRANSLATE_NOOP("TFormMain", "Fixa"));
    CheckBoxFixaSerial->setObjectName(QStringLiteral("CheckBoxFixaSerial"));
    BtnAbrePorta = TrText::made(new QPushButton(panel), "TFormMain", QT_TRANSLATE_NOOP("TFormMain", "Abrir"));
    BtnAbrePorta->setObjectName(QStringLiteral("BtnAbrePorta"));
    row->addWidget(PortComboBox, 1);
    row->addWidget(CheckBoxFixaSerial);
    row->addWidget(BtnAbrePorta);
    // A menu holds actions, not widgets, so the panel is wrapped in one; the action takes
    // ownership of the panel.
    auto *holder = new QWidgetAction(menu);
    holder->setDefaultWidget(panel);
    menu->addAction(holder);
    ControlDropDownPortaUSB->setMenu(menu);
    m_portaUsbAction = ui->ToolBarMain->insertWidget(ui->ToolBarMain->actions().value(0), ControlDropDownPortaUSB);
    connect(CheckBoxFixaSerial, &QCheckBox::toggled, this, [this](bool on) { m_link->setFixaSerial(on); });
    connect(BtnAbrePorta, &QPushButton::clicked, this, &TFormMain::ControlDropDownPortaUSBDropDownFooterButtonClick);
    // The port list follows the ports that come and go.
    connect(m_usb.get(), &UsbWatcher::usbInsertion, this, [this] { fillPortList(); });
    // The signal's arguments are ignored: the whole list is rebuilt whatever device was removed.
    connect(m_usb.get(), &UsbWatcher::usbRemoval, this, [this] { fillPortList(); });
    // The watcher's signals cover later changes, so the ports already present are listed here.
    fillPortList();

    // Continuous reading: the whole pass repeats while the toggle is down.
    BtnRepeat = new QAction(this);
    BtnRepeat->setObjectName(QStringLiteral("BtnRepeat"));
    BtnRepeat->setCheckable(true);
    TrText::set(BtnRepeat, "TFormMain", QT_TRANSLATE_NOOP("TFormMain", "Repetir"));
    TrText::set(BtnRepeat, "TFormMain", QT_TRANSLATE_NOOP("TFormMain", "Leituras contínuas"), "toolTip");
    // Places the toggle right after ActStop: with ActStop at index 2 it goes before the action at
    // 3. If ActStop is last, value() gives null and the toggle is appended; if it is not in the
    // bar, indexOf gives -1 and the toggle goes to the front.
    const QList<QAction *> bar = ui->ToolBarMain->actions();
    const qsizetype stop = bar.indexOf(ui->ActStop);
    ui->ToolBarMain->insertAction(bar.value(stop + 1), BtnRepeat);
    connect(BtnRepeat, &QAction::toggled, this, &TFormMain::BtnRepeatClick);

    ajustaLinkControls();
}

// Brings the controls in line with the link: the address is copied from the link's network
// settings, and each group shows only for its own kind. With the intranet, virtual or HID link
// both groups are hidden.
void TFormMain::ajustaLinkControls()
{
    // The edit is the first control built, so a null pointer means setupLinkControls has not run
    // and there is nothing to adjust.
    if (!EditInternet)
        return;
    const LinkKind kind = m_link->linkKind();
    {
        // Keeps this refresh from emitting textChanged; the inner scope ends the blocking straight
        // after setText.
        const QSignalBlocker block(EditInternet);
        EditInternet->setText(m_link->network.internetAddress);
    }
    for (QAction *a : m_internetActions)
        a->setVisible(kind == LinkKind::Internet);
    m_portaUsbAction->setVisible(kind == LinkKind::Usb);
}

void TFormMain::BtnSetEnderValdrenaClick()
{
    // No settings model and a blank entry take the same path: the user gets the message, and the
    // address and port stay as they were.
    const QString address = m_settings ? m_settings->values().servidorExemplo.trimmed() : QString();
    if (address.isEmpty()) {
        My_Message(tr("Nenhum servidor de exemplo foi definido nas configurações (chave \"%1\").")
                       .arg(QStringLiteral("ServidorExemplo")));
        return;
    }
    // setText does not trigger the textEdited handler, so the link and, when present, the settings
    // are written explicitly below. Address and port change together in the edits, the link and
    // the settings.
    EditInternet->setText(address);
    EditPortaRede->setText(kPortaExemplo);
    m_link->network.internetAddress = address;
    m_link->network.porta = kPortaExemplo;
    if (m_settings) {
        m_settings->values().url = address;
        m_settings->values().portaRemota = kPortaExemplo;
    }
}

// Rebuilds the drop-down while keeping the user's choice by its text, since a port's index shifts
// when others come or go.
void TFormMain::fillPortList()
{
    if (!PortComboBox)
        return;
    const QString chosen = PortComboBox->currentText();
    // The callback, when set, enumerates the ports afresh; otherwise the link's stored list is
    // used.
    const QStringList ports = m_link->refreshPorts ? m_link->refreshPorts() : m_link->portList();
    // clear and addItems move the current index, and these passing changes must not be seen as
    // selections.
    const QSignalBlocker block(PortComboBox);
    PortComboBox->clear();
    PortComboBox->addItems(ports);
    const int keep = int(ports.indexOf(chosen));
    // If the chosen port was at index 1 and the one before it vanished, it is found at 0 and stays
    // selected. If it is gone itself, the first port is taken; an empty list gives -1, no
    // selection.
    PortComboBox->setCurrentIndex(keep >= 0 ? keep : (ports.isEmpty() ? -1 : 0));
}

// Returns true only when the link opened the selected port.
bool TFormMain::ControlDropDownPortaUSBDropDownFooterButtonClick()
{
    // A click on a button embedded in the menu does not close it, so it is hidden by hand.
    if (ControlDropDownPortaUSB->menu())
        ControlDropDownPortaUSB->menu()->hide();
    // The list is taken from the combo box rather than enumerated again, so that the index passed
    // to setCurrentPort refers to the same entries the user saw.
    QStringList ports;
    for (int i = 0; i < PortComboBox->count(); ++i)
        ports << PortComboBox->itemText(i);
    m_link->setPortList(ports);
    // With an empty combo box the index is -1; the link is given 0 instead, and the test below
    // then skips opening altogether.
    m_link->setCurrentPort(std::max(0, PortComboBox->currentIndex()));
    if (PortComboBox->currentIndex() >= 0 && m_link->openSerialPort())
        return true;
    // The port could not be opened: the list is read again and the search starts over.
    fillPortList();
    return false;
}

// Only the tooltip changes here; the toggle's state is read through repetir when it is needed.
void TFormMain::BtnRepeatClick(bool down)
{
    TrText::set(BtnRepeat, "TFormMain",
                down ? QT_TRANSLATE_NOOP("TFormMain", "Pausar") : QT_TRANSLATE_NOOP("TFormMain", "Repetir"), "toolTip");
}

bool TFormMain::repetir() const
{
    // Before setupLinkControls has created the action, the answer is false: no repeating.
    return BtnRepeat && BtnRepeat->isChecked();
}

bool MainAcquisitionHost::repeat() const
{
    return m.repetir();
}
