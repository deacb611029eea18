// The main window's controls of the instrument and of the configuration: the relay test toggle
// (hardware code 12), the thermometer toggle kept with the configuration, the status-bar
// displays that follow the collector's capabilities, the double click on the thermometer, the
// printer of the charts and the preferences' backup folder.

#include "shell/ui/MainControls.h"
#include "shell/ui/TFormMain.h"

#include "platform/ui/grid/GridPrinter.h"
#include "platform/ui/window/TrText.h"
#include "shell/core/MainModel.h"
#include "shell/core/acquisition/AcquisitionControl.h"
#include "shell/core/link/InstrumentLinkController.h"
#include "shell/core/link/LinkModel.h"
#include "shell/core/settings/SettingsModel.h"
#include "ui_TFormMain.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolBar>

namespace {

constexpr int kRelayHardware = 12;

// The caption of the relay toggle, in the link's words.
QString releCaption(bool on)
{
    const char *ctx = "InstrumentLinkController";
    return QCoreApplication::translate(ctx, "Teste de Relê") + QStringLiteral(": ")
           + (on ? QCoreApplication::translate(ctx, "Ligado") : QCoreApplication::translate(ctx, "Desligado"));
}

// Hands a double click on a widget to a function.
class DoubleClick : public QObject
{
public:
    DoubleClick(QObject *parent, std::function<void()> f) : QObject(parent), m_f(std::move(f)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick) {
            m_f();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_f;
};

// A PDF file that does not exist yet in folder: "Grafico.pdf", else "Grafico 2.pdf", ...
QString freePdfName(const QString &folder)
{
    const QDir dir(folder);
    QString path = dir.filePath(QStringLiteral("Grafico.pdf"));
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(QStringLiteral("Grafico %1.pdf").arg(n));
    return path;
}

} // namespace

MainControls::MainControls(TFormMain &main, MainModel *model, SettingsModel *settings, InstrumentLinkController &link,
                           LinkModel &linkModel, Ui::TFormMain &form)
    : QObject(&main), m(main), m_model(model), m_settings(settings), m_link(&link), m_linkModel(&linkModel), ui(&form)
{
    BtnHabTermometro = new QAction(&m);
    BtnHabTermometro->setObjectName(QStringLiteral("BtnHabTermometro"));
    BtnHabTermometro->setCheckable(true);
    TrText::set(BtnHabTermometro, "TFormMain", QT_TRANSLATE_NOOP("TFormMain", "Termometro"));
    TrText::set(BtnHabTermometro, "TFormMain", QT_TRANSLATE_NOOP("TFormMain", "Exige uma medida de temperatura para salvar"),
                "toolTip");
    connect(BtnHabTermometro, &QAction::toggled, this, [this](bool down) {
        m_termometro = down;
        m_model->MudouConfig = true;
    });

    BtnRele = new QAction(releCaption(false), &m);
    BtnRele->setObjectName(QStringLiteral("BtnRele"));
    BtnRele->setCheckable(true);
    connect(BtnRele, &QAction::triggered, this, [this](bool pressed) { BtnReleClick(pressed); });

    // Beside the stop button.
    QAction *after = nullptr;
    const QList<QAction *> bar = ui->ToolBarMain->actions();
    const qsizetype stop = bar.indexOf(ui->ActStop);
    if (stop >= 0 && stop + 1 < bar.size())
        after = bar.at(stop + 1);
    ui->ToolBarMain->insertAction(after, BtnHabTermometro);
    ui->ToolBarMain->insertAction(after, BtnRele);

    m.LEDTemperatura->installEventFilter(new DoubleClick(m.LEDTemperatura, [this] { LEDTemperaturaDblClick(); }));
    connect(m_linkModel, &LinkModel::hardwareChanged, this, [this] { applyHardwareDisplays(); });
    applyHardwareDisplays();
}

void MainControls::retranslateControls()
{
    if (BtnRele)
        BtnRele->setText(releCaption(BtnRele->isChecked()));
}

void MainControls::applyHardwareDisplays()
{
    const InstrumentCapabilities &caps = m_linkModel->caps;
    m.ProgressStatusBarBat->setVisible(caps.batteryBar);
    if (caps.thermometer != InstrumentCapabilities::Display::Unchanged)
        m.LEDTemperatura->setVisible(caps.thermometer == InstrumentCapabilities::Display::Shown);
    const bool relay = m_linkModel->s.Versao_Hardware == kRelayHardware;
    BtnRele->setVisible(relay);
    if (!relay && BtnRele->isChecked()) {
        // Another collector: the toggle goes up without a command (the relay was that collector's).
        const QSignalBlocker block(BtnRele);
        BtnRele->setChecked(false);
        BtnRele->setText(releCaption(false));
    }
}

void MainControls::whenLinkIdle(const std::function<void()> &f)
{
    // One job, run by whichever comes first: the reading's next gap between blocks (a
    // continuous reading may not end for hours), or the idle program.
    auto job = std::make_shared<std::function<void()>>(f);
    const auto once = [job] {
        if (!*job)
            return;
        const std::function<void()> g = std::move(*job);
        *job = nullptr;
        g();
    };
    if (m.adquirindo() && m.m_acq)
        m.m_acq->atNextBlockGap(once);
    runWhenIdle(once);
}

void MainControls::runWhenIdle(const std::function<void()> &once)
{
    if (!m_link->waiting() && !m.adquirindo()) {
        once();
        return;
    }
    QTimer::singleShot(50, this, [this, once] { runWhenIdle(once); });
}

void MainControls::BtnReleClick(bool pressed)
{
    InstrumentLinkState &s = m_linkModel->s;
    if (s.Versao_Hardware != kRelayHardware) {
        const QSignalBlocker block(BtnRele);
        BtnRele->setChecked(false);
        return;
    }
    BtnRele->setText(releCaption(pressed));
    whenLinkIdle([this, pressed] { sendRelay(pressed); });
}

void MainControls::sendRelay(bool on)
{
    InstrumentLinkState &st = m_linkModel->s;
    if (st.Versao_Hardware != kRelayHardware)
        return;
    // The command lowers the stop flag to go out; a program that was stopped stays stopped.
    const bool stopped = st.Stop;
    m_link->BtnReleClick(on);
    if (stopped)
        st.Stop = true;
}

void MainControls::requestRelay()
{
    // Several tabs in alarm before the link is free switch the relay on once, and so do the
    // tabs of one pass of a reading: the relay is latched, and while its toggle stays down
    // the next tab in alarm has nothing to add. A new pass (continuous reading) switches it on
    // again, as does an alarm after the toggle was released by hand.
    if (m_relayQueued || m_linkModel->s.Versao_Hardware != kRelayHardware)
        return;
    if (m.adquirindo() && m.m_acq && BtnRele->isChecked() && m_relayPass == m.m_acq->passNumber())
        return;
    m_relayQueued = true;
    whenLinkIdle([this] {
        m_relayQueued = false;
        if (m_linkModel->s.Versao_Hardware != kRelayHardware)
            return;
        m_relayPass = m.adquirindo() && m.m_acq ? m.m_acq->passNumber() : -1;
        {
            const QSignalBlocker block(BtnRele);
            BtnRele->setChecked(true);
        }
        BtnRele->setText(releCaption(true));
        sendRelay(true);   // the link is free now: no second wait
    });
}

void MainControls::LEDTemperaturaDblClick()
{
    if (m.adquirindo() || m_link->waiting())
        return;
    if (m.linkKind() != LinkKind::Usb)
        m.selectLink(LinkKind::Usb);
    InstrumentLinkState &s = m_linkModel->s;
    m_link->LEDTemperaturaDblClick();
    // The collector has reported; nothing runs on after it.
    s.Stop = true;
}

void MainControls::setTermometro(bool down)
{
    m_termometro = down;
    if (BtnHabTermometro) {
        const QSignalBlocker block(BtnHabTermometro);
        BtnHabTermometro->setChecked(down);
    }
}

bool MainControls::choosePrinter(QPrinter &printer)
{
    // Without an installed printer the dialog prints into a PDF file, proposed in the selected
    // data folder (else the base folder, else the home folder) under a name not yet taken.
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        if (printer.outputFileName().isEmpty()) {
            QString folder = m.pastaSelecionada();
            if (folder.isEmpty() || !QFileInfo(folder).isDir())
                folder = m_model->DiretorioBase;
            if (folder.isEmpty() || !QFileInfo(folder).isDir())
                folder = QDir::homePath();
            printer.setOutputFileName(freePdfName(folder));
        }
    }
    return GridPrintDialogs::instance().choosePrinter(printer, &m);
}

QString MainControls::diretorioBackup() const
{
    return m_settings ? m_settings->values().diretorioBackup : QString();
}
