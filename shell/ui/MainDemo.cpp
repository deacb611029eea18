// The demo start: the demo data folder copied once and opened with the virtual machine.
#include "shell/ui/TFormMain.h"
#include "shell/ui/MainSettings.h"

#include "balancing/ui/TFrmCascata.h"
#include "files/ui/TfrmReport.h"
#include "balancing/ui/TFrmOrbita.h"
#include "balancing/ui/TfrmBalance.h"
#include "balancing/ui/TFrmRelatorioBal.h"
#include "shell/core/acquisition/AcquisitionBalanceHost.h"
#include "channels/ui/ChannelWindowGeometry.h"
#include "channels/ui/TFrmSimula.h"
#include "channels/ui/TfrmWzdTeclas.h"
#include "files/ui/TFrmArquivos.h"
#include "files/ui/TFrmCamera.h"
#include "files/ui/TFrmWord.h"
#include "common/core/FastCopy.h"
#include "common/core/NumberFormat.h"
#include "platform/core/prompt/Prompter.h"
#include "platform/core/wait/Wait.h"
#include "platform/ui/window/ScreenFit.h"
#include "platform/ui/window/ToolBarRows.h"
#include "files/ui/DataTreePanel.h"
#include "routes/ui/TFrmCadMaquina.h"
#include "routes/ui/TfrmAgendador.h"
#include "shell/ui/MainScheduler.h"
#include "routes/ui/TfrmEditorRotas.h"
#include "routes/ui/TfrmRotas.h"
#include "shell/core/MainModel.h"
#include "shell/core/settings/SettingsFile.h"
#include "shell/core/settings/SettingsModel.h"
#include "channels/core/config/ConfigController.h"
#include "channels/ui/TFrmCanal.h"
#include "files/core/alarmstate/SummaryFolder.h"
#include "shell/core/acquisition/AcquisitionControl.h"
#include "shell/core/acquisition/Unattended.h"
#include "shell/core/link/InstrumentLinkController.h"
#include "shell/core/link/LinkModel.h"
#include "shell/core/link/UsbWatcher.h"
#include "shell/ui/GlobalHotKey.h"
#include "shell/ui/Language.h"
#include "shell/ui/MainCsvImport.h"
#include "shell/ui/MainWizardHost.h"
#include "shell/ui/MainHosts.h"
#include "shell/ui/MainTargets.h"
#include "shell/ui/Version.h"
#include "signal/ui/TFrameSinal.h"
#include "shell/ui/TFrmPreferencias.h"
#include "ui_TFormMain.h"

#include <QActionGroup>
#include <optional>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QSerialPortInfo>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStyle>
#include <algorithm>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QGuiApplication>
#include <QUrl>

// ---- demo ------------------------------------------------------------------------------------

namespace {
// Copies the folder tree src into dst, never replacing a file that exists there.
bool copyTree(const QString &src, const QString &dst, QString *error)
{
    QDir source(src);
    if (!QDir().mkpath(dst)) {
        *error = QObject::tr("Não foi possível criar a pasta %1").arg(dst);
        return false;
    }
    for (const QFileInfo &e : source.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString target = QDir(dst).filePath(e.fileName());
        if (e.isDir()) {
            if (!copyTree(e.absoluteFilePath(), target, error))
                return false;
        } else if (!QFileInfo::exists(target)
                   && FastCopy::copy(e.absoluteFilePath(), target, FastCopy::Mode::Overwrite) == FastCopy::Result::Failed) {
            *error = QObject::tr("Não foi possível copiar %1").arg(target);
            return false;
        } else {
            QFile(target).setPermissions(QFile(target).permissions() | QFileDevice::WriteOwner);
        }
    }
    return true;
}

// The demo's own configuration, relative to the demo data folder. It is opened by its path:
// the user's own folders below the same base (damaged ones too) are never taken for it.
const QString kDemoConfiguration = QStringLiteral("Motobomba 01/Mancais do motor.CFG9");

// The virtual machine as the demo sets it up: sensor 1 on the coupling-side bearing (the
// "Motor LA" window), sensor 2 on the opposite-side bearing ("Motor LO"), and levels that give
// every tab of the demo a sound input level at the windows' starting gain, envelope included.
void setUpDemoMachine(TFrmSimula *sim)
{
    if (!sim)
        return;
    VirtualMachine &vm = sim->machine();
    if (vm.sensorPoint[0] == 0 && vm.sensorPoint[1] == 0) {
        sim->placeSensor(1, 3);   // PanelMLAH
        sim->placeSensor(2, 1);   // PanelMLOV
    }
    vm.setLevel(VirtualMachine::RolSKF, 3);
    vm.setLevel(VirtualMachine::Global, 50);
    sim->ComboBoxDefeitosChange();
}
} // namespace

QString TFormMain::openDemo(const QString &demoSource, const QString &dataHome, QString *error)
{
    QString why;
    const QString base = QDir(dataHome).filePath(QStringLiteral("demo"));
    if (!QFileInfo(demoSource).isDir())
        why = tr("Pasta de demonstração não encontrada: %1").arg(demoSource);
    else
        copyTree(demoSource, base, &why);
    const QString config = QDir(base).filePath(kDemoConfiguration);
    if (why.isEmpty() && !QFileInfo(config).isFile())
        why = tr("Configuração de demonstração não encontrada: %1").arg(QDir::toNativeSeparators(config));
    if (!why.isEmpty()) {
        if (error)
            *error = why;
        return {};
    }
    m_model->DiretorioBase = SettingsFile::withTrailingSlash(QDir(base).absolutePath());
    if (m_model->DiretorioBaseAlarmes.isEmpty())
        m_model->DiretorioBaseAlarmes = m_model->DiretorioBase;
    m_mainSettings->DefDirBase();
    selectLink(LinkKind::Virtual);
    setUpDemoMachine(FrmSimula);
    if (!AbreConfig(config)) {
        if (error)
            *error = tr("A configuração de demonstração não pôde ser aberta: %1").arg(config);
        return {};
    }
    m_config->AtualizaRecentes();
    return config;
}

void TFormMain::keepChannelWindowsClearOfSimulator()
{
    if (!FrmSimula || !FrmSimula->isVisible())
        return;
    // The tool bars' rows and the window's layout as they will stay decide the area: a language
    // applied at the start reaches the windows' texts through posted events.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    m_toolBarRows->update();
    layout()->activate();
    const QRect covered = ChannelWindowGeometry::simulatorOver(ui->MdiArea);
    const QRect free = ChannelWindowGeometry::freeArea(ui->MdiArea);
    QList<QMdiSubWindow *> subs;
    for (QMdiSubWindow *s : ui->MdiArea->subWindowList())
        if (s->isVisible() && !s->isMinimized())
            subs << s;
    // Windows the simulator leaves alone keep the places the configuration stored, unless they
    // are smaller than their content needs or too short for their charts to be read (a
    // maximised one fills the whole view, the simulator's part too).
    const QSize least = QSize(0, ChannelWindowGeometry::kReadableHeight).boundedTo(free.size());
    const bool misplaced = std::any_of(subs.cbegin(), subs.cend(), [&](const QMdiSubWindow *s) {
        const QSize need = s->minimumSizeHint().expandedTo(least).boundedTo(free.size());
        return (s->isMaximized() && !covered.isEmpty()) || s->geometry().intersects(covered)
               || s->width() < need.width() || s->height() < need.height();
    });
    if (!misplaced || free.isEmpty())
        return;
    // One above the other, as the demo stores them, where each keeps a readable height;
    // otherwise cascaded over the whole free part.
    ChannelWindowGeometry::arrange(ui->MdiArea);
}
