/*
 * Ties the collector form to m_net: edits go from the fields into the collector list, and the
 * network's signals bring back answers, which LoadConfig writes into the fields. ClearConfig and
 * LoadConfig block the widgets' signals while they write, so a displayed value is not taken for an
 * edit. A discovery disables the collector buttons until an answer arrives. A firmware update runs
 * on a worker thread with its own copy of the job and reports through queued calls; m_updating
 * holds off a new discovery until it ends.
 */
#include "channels/ui/TframeUDP.h"

#include "ui_TframeUDP.h"

#include "channels/core/network/FirmwareUpdate.h"
#include "common/iface/MainState.h"
#include "platform/core/prompt/Prompter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QThread>
#include <QTimer>

using namespace CollectorNet;

TframeUDP::TframeUDP(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TframeUDP>())
{
    ui->setupUi(this);
    const QRegularExpression dotted(QStringLiteral("^(\\d{1,3}(\\.\\d{0,3}){0,3})?$"));
    for (QLineEdit *e : {ui->IPAddress, ui->IPMask, ui->IPGateway, ui->IPDNS1, ui->IPDNS2}) {
        e->setValidator(new QRegularExpressionValidator(dotted, e));
        // Set before addressEdited connects the fields, so these starting texts do not reach the
        // list.
        e->setText(QStringLiteral("0.0.0.0"));
    }
    ui->EdtPort->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^\\d{0,5}$")), ui->EdtPort));
    ui->edtNetBiosName->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^[\\x20-\\x7e]{0,16}$")), ui->edtNetBiosName));
    ui->UPDown->setRange(0, 0);

    addressEdited(ui->IPAddress, AddressField::IPAddress);
    addressEdited(ui->IPMask, AddressField::Mask);
    addressEdited(ui->IPGateway, AddressField::Gateway);
    addressEdited(ui->IPDNS1, AddressField::Dns1);
    addressEdited(ui->IPDNS2, AddressField::Dns2);
    connect(ui->EdtPort, &QLineEdit::textChanged, this, [this](const QString &t) { m_net.list().setPortText(t); });
    // clicked comes from the user only; setChecked in the code does not emit it.
    connect(ui->chckbxDHCP, &QCheckBox::clicked, this, [this](bool on) { m_net.list().setDhcp(on); });
    connect(ui->UPDown, &QSpinBox::valueChanged, this, [this](int v) {
        CollectorList &l = m_net.list();
        // The direction of the change picks the step, and one change makes one step call however
        // far the value jumped: 3 typed while entry 0 is current calls stepUp once. LoadConfig
        // then puts the list's own index back into the box.
        if (v > l.current() ? l.stepUp() : v < l.current() ? l.stepDown() : false)
            LoadConfig(l.current());
    });
    connect(ui->BtnUsarEsse, &QPushButton::clicked, this, [this] {
        if (useThis)
            useThis(ui->IPAddress->text(), ui->EdtPort->text(), ui->edtNetBiosName->text());
    });
    connect(ui->btnDiscover, &QToolButton::clicked, this, &TframeUDP::btnDiscoverClick);
    connect(ui->btnAplicar, &QToolButton::clicked, this, &TframeUDP::apply);
    connect(ui->btnUpdate, &QToolButton::clicked, this, &TframeUDP::btnUpdateClick);
    connect(ui->btnFactoryReset, &QToolButton::clicked, this, &TframeUDP::factoryReset);
    connect(ui->btnResetRemoto, &QToolButton::clicked, this, &TframeUDP::btnResetRemotoClick);
    connect(&m_net, &CollectorNetwork::cleared, this, &TframeUDP::ClearConfig);
    connect(&m_net, &CollectorNetwork::answered, this, &TframeUDP::onAnswer);
    connect(&m_net, &CollectorNetwork::timedOut, this, &TframeUDP::onTimeout);
}

// Defined here because the unique_ptr needs the complete Ui::TframeUDP, which the header only
// declares.
TframeUDP::~TframeUDP() = default;

void TframeUDP::addressEdited(QLineEdit *edit, AddressField field)
{
    // Text that does not parse as an address leaves the list's last value in place, so a
    // half-typed address changes nothing.
    connect(edit, &QLineEdit::textChanged, this, [this, field](const QString &t) {
        if (const std::optional<quint32> a = parseAddress(t))
            m_net.list().setAddress(field, *a);
    });
}

void TframeUDP::say(const QString &text)
{
    if (statusText)
        statusText(text);
}

void TframeUDP::setCollectorButtons(bool enabled)
{
    for (QWidget *w : {static_cast<QWidget *>(ui->btnAplicar), static_cast<QWidget *>(ui->btnUpdate),
                       static_cast<QWidget *>(ui->btnFactoryReset), static_cast<QWidget *>(ui->btnResetRemoto)})
        w->setEnabled(enabled);
    // Stepping makes sense only with two or more collectors, so the box stays off for a single one
    // even when the buttons are on.
    ui->UPDown->setEnabled(enabled && m_net.list().count() > 1);
}

// Runs when the network reports its list cleared. The blockers keep the blank values from going
// back to the list as edits.
void TframeUDP::ClearConfig()
{
    for (QLineEdit *e : {ui->IPAddress, ui->IPMask, ui->IPGateway, ui->IPDNS1, ui->IPDNS2}) {
        const QSignalBlocker block(e);
        e->setText(QStringLiteral("0.0.0.0"));
    }
    for (QLineEdit *e : {ui->edtNetBiosName, ui->edtMACAddress, ui->EdtPort}) {
        const QSignalBlocker block(e);
        e->clear();
    }
    {
        const QSignalBlocker block(ui->chckbxDHCP);
        ui->chckbxDHCP->setChecked(false);
    }
    {
        const QSignalBlocker block(ui->UPDown);
        // Shrinking the range forces the value to 0, which without the blocker would look like a
        // step by the user.
        ui->UPDown->setRange(0, 0);
    }
    say(QString());
    if (progress)
        progress(0, 0);
}

// Shows one entry of the list; the index must be valid for it. Widgets are written with their
// signals blocked, otherwise each setText would write the shown value back as an edit.
void TframeUDP::LoadConfig(int index)
{
    const CollectorRecord &r = m_net.list().entry(index);
    const std::pair<QLineEdit *, const Octets *> fields[] = {{ui->IPAddress, &r.myIPAddr}, {ui->IPMask, &r.myMask},
                                                            {ui->IPGateway, &r.myGateway}, {ui->IPDNS1, &r.primaryDNSServer},
                                                            {ui->IPDNS2, &r.secondaryDNSServer}};
    for (const auto &[edit, value] : fields) {
        const QSignalBlocker block(edit);
        edit->setText(addressText(*value));
    }
    const QSignalBlocker b1(ui->edtNetBiosName), b2(ui->edtMACAddress), b3(ui->EdtPort), b4(ui->chckbxDHCP), b5(ui->UPDown);
    ui->edtMACAddress->setText(r.macText(QStringLiteral(" - ")));
    ui->edtNetBiosName->setText(r.name());
    ui->EdtPort->setText(QString::number(r.myPort));
    ui->chckbxDHCP->setChecked(r.dhcp());
    // The range is set before the value because the spin box clamps: three collectors give 0..2,
    // and a value of 2 would be cut under an older 0..0 range. qMax keeps the upper end from
    // becoming -1 on an empty list.
    ui->UPDown->setRange(0, qMax(0, m_net.list().count() - 1));
    ui->UPDown->setValue(index);
    if (portShown)
        portShown(ui->EdtPort->text());
}

void TframeUDP::btnDiscoverClick()
{
    if (m_updating)
        return;
    // The buttons stay off until onAnswer turns them on again; onTimeout leaves them off.
    setCollectorButtons(false);
    m_net.discover();
    // The request went out on the network: the user sees that something was sent.
    say(tr("Procurando coletores na rede…"));
}

void TframeUDP::onAnswer(CollectorList::Answer a)
{
    LoadConfig(a.index);
    say(m_net.list().statusText());
    // An answer arriving during a firmware update still refreshes the fields but must not bring
    // the buttons back.
    setCollectorButtons(!m_net.list().isEmpty() && !m_updating);
    if (a.kind != CollectorList::Answer::Updated)
        return;
    // A collector already listed answered again (its new settings): confirm, then "R" to its
    // firmware port. Shown after this handler returns, never inside the socket's event.
    const quint32 to = a.resetAddress;
    // The address is captured by value since the answer is gone by then, and with the frame as
    // context the call is dropped if the frame is destroyed first.
    QTimer::singleShot(0, this, [this, to] {
        Prompter::instance().information(tr("Informação"), tr("Configuração efetuada com sucesso") + QLatin1Char('!'));
        m_net.sendResetCommand(to);
    });
}

void TframeUDP::onTimeout()
{
    say(tr("Nenhum monitor foi encontrado na rede"));
    setCollectorButtons(false);
}

void TframeUDP::apply()
{
    CollectorList &l = m_net.list();
    if (l.isEmpty())
        return;
    if (!l.setName(ui->edtNetBiosName->text())) {
        Prompter::instance().warning(tr("Informação"), tr("Verifique as Configurações de Rede"));
        return;
    }
    // Read before the question: read afterwards, it would already match whatever list had replaced
    // the one the user was asked about.
    const quint64 generation = l.generation();
    const QString mac = l.shown()->macText();
    if (Prompter::instance().question(tr("Informação"), tr("Aplicar estas mudanças ao monitor QD510 com MAC %1?").arg(mac))
        != Prompter::Button::Yes)
        return;
    // A reset or discovery while the question stood emptied the list: nothing stale is sent.
    m_net.apply(generation);
}

void TframeUDP::factoryReset()
{
    if (Prompter::instance().question(tr("Informação"), tr("Resetar o monitor QD510 para o padrão de fábrica?"))
        != Prompter::Button::Yes)
        return;
    m_net.factoryReset();
}

void TframeUDP::ResetQD510(quint32 hostOrder)
{
    m_net.remoteReset(hostOrder);
}

// Aims at the address the main window supplies, not at the collector shown here. A missing hook or
// an address that does not parse does nothing.
void TframeUDP::btnResetRemotoClick()
{
    if (!mainAddress)
        return;
    if (const std::optional<quint32> a = parseAddress(mainAddress()))
        ResetQD510(*a);
}

// Needs a shown collector, no update in progress and a firmware server. It fills the job on the
// GUI thread, starts the worker and returns at once; the outcome is handled by the call the worker
// queues at its end.
void TframeUDP::btnUpdateClick()
{
    const CollectorRecord *shown = m_net.list().shown();
    if (!shown || m_updating)
        return;
    const QString server = firmwareServer ? firmwareServer().trimmed() : QString();
    if (server.isEmpty()) {
        Prompter::instance().warning(tr("Informação"), tr("Nenhum servidor de firmware do QD510 foi definido"));
        return;
    }
    for (QWidget *w : {static_cast<QWidget *>(ui->btnDiscover), static_cast<QWidget *>(ui->btnAplicar),
                       static_cast<QWidget *>(ui->btnUpdate), static_cast<QWidget *>(ui->UPDown),
                       static_cast<QWidget *>(ui->btnFactoryReset), static_cast<QWidget *>(ui->btnResetRemoto)})
        w->setEnabled(false);
    m_updating = true;
    // Starts from updateTimes so that its timings carry over; the fields below are then filled for
    // this run. The worker gets a copy, so later changes to the list do not alter the job.
    FirmwareJob job = updateTimes;
    job.server = server;
    job.collector = m_net.list().answeredAt(m_net.list().current());
    job.tftpPort = m_net.endpoints.tftpPort;
    job.myVersion = shown->myVersion;
    // Shared so that the worker's closure can hold it for the whole update and then move it into
    // the final call.
    auto busy = std::make_shared<MainBusyScope>();
    QPointer<TframeUDP> self(this);
    FirmwareReport report;
    // Both report callbacks run on the worker, so they queue their work to the frame's thread,
    // where the hooks and widgets may be used.
    report.status = [self](const QString &s) {
        QMetaObject::invokeMethod(self, [self, s] { if (self) self->say(s); }, Qt::QueuedConnection);
    };
    report.progress = [self](qint64 done, qint64 total) {
        QMetaObject::invokeMethod(self, [self, done, total] {
            if (self && self->progress)
                self->progress(done, total);
        }, Qt::QueuedConnection);
    };
    QThread *worker = QThread::create([job, report, self, busy]() mutable {
        const FirmwareResult r = runFirmwareUpdate(job, report);
        report.status(QCoreApplication::translate("TframeUDP", "Limpando Arquivos Temporários"));
        // Posted to qApp rather than the frame, so the busy scope is released on the main thread
        // even when the frame is gone. The release also comes before a message box can hold things
        // up.
        QMetaObject::invokeMethod(qApp, [self, r, busy = std::move(busy)]() mutable {
            busy.reset();
            if (!self)
                return;
            self->m_updating = false;
            // Only discovery comes back here. The other buttons wait for the next answer, which
            // goes through setCollectorButtons.
            self->ui->btnDiscover->setEnabled(true);
            // Success stays in the status line; the other outcomes clear it and open a message
            // box, an information for UpToDate and a warning for the rest.
            if (r.outcome == FirmwareResult::Updated) {
                self->say(r.message);
            } else {
                self->say(QString());
                if (r.outcome == FirmwareResult::UpToDate)
                    Prompter::instance().information(tr("Informação"), r.message);
                else
                    Prompter::instance().warning(tr("Informação"), r.message);
            }
            if (self->progress)
                self->progress(0, 0);
            emit self->updateFinished();
        }, Qt::QueuedConnection);
    });
    // No member keeps the thread, so it deletes itself once it has finished.
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start();
}

void TframeUDP::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
