// The main window's settings: reading them at start, applying the preferences, writing them back.
#include "shell/ui/MainSettings.h"

#include "shell/ui/MainBearings.h"
#include "shell/ui/MainChannelWindows.h"
#include "shell/ui/MainFolderTools.h"
#include "shell/ui/MainLinkPanel.h"
#include "shell/ui/MainTriggers.h"
#include "shell/ui/TFormMain.h"
#include "ui_TFormMain.h"

#include "balancing/ui/TFrmCascata.h"
#include "balancing/ui/TFrmOrbita.h"
#include "balancing/ui/TfrmBalance.h"
#include "channels/core/config/ConfigController.h"
#include "channels/ui/BearingSearchPanel.h"
#include "channels/ui/TFrmSimula.h"
#include "files/core/alarmstate/SummaryFolder.h"
#include "files/ui/DataTreePanel.h"
#include "files/ui/TFrmArquivos.h"
#include "common/core/NumberFormat.h"
#include "platform/ui/window/ScreenFit.h"
#include "routes/ui/TFrmImpExpRota.h"
#include "routes/ui/TfrmEditorRotas.h"
#include "shell/core/MainModel.h"
#include "shell/core/link/InstrumentLinkController.h"
#include "shell/core/settings/SettingsFile.h"
#include "shell/core/settings/SettingsModel.h"
#include "shell/ui/Language.h"
#include "signal/ui/FrameHost.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTimer>

// ---- settings ----------------------------------------------------------------------------

namespace {
// The least width the main window keeps when the simulator starts beside it.
constexpr int kMainBesideSimulator = 950;
} // namespace

MainSettings::MainSettings(TFormMain &main, MainModel *model, SettingsModel *settings, Ui::TFormMain &form)
    : QObject(&main), m(main), m_model(model), m_settings(settings), ui(&form)
{
}

void MainSettings::SetIniMain()
{
    m_model->Stop = true;
    if (!m_settings)
        return;
    QString error;
    if (!m_settings->load(&error)) {
        const QString text = tr("Não foi possível ler as configurações:") + QLatin1Char('\n') + error;
        QTimer::singleShot(0, this, [this, text] { m.My_Message(text); });
    }
    const SettingsValues &v = m_settings->values();

    // (Items of an exclusive group: checking one unchecks the others through its signals, so
    // they are not blocked; the language handler runs on "triggered" only.)
    {
        if (v.idiomaEnglish)
            ui->EnglishMenu->setChecked(true);
        else if (v.idiomaEspanhol)
            ui->EspanholMenu->setChecked(true);
        else
            ui->PortuguesMenu->setChecked(true);
    }
    if (v.mainGeometryStored) {
        ScreenFit::restore(&m, v.left, v.top, v.width, v.height);
    } else {
        // A first start: most of the screen (the simulator's place is kept free once it exists).
        const QRect area = ScreenFit::availableArea();
        ScreenFit::restore(&m, area.left(), area.top(), area.width(), area.height());
    }

    {
        if (v.internet)
            ui->MenuInternet->setChecked(true);
        else if (v.intranet)
            ui->MenuIntranet->setChecked(true);
        // USB is the link exactly when neither network item nor the virtual machine is chosen.
        if (!ui->MenuInternet->isChecked() && !ui->MenuIntranet->isChecked() && !ui->MenuMqVirtual->isChecked())
            ui->MenuUSB->setChecked(true);
    }

    m_model->DiretorioBase = v.diretorioBase;
    m_model->DiretorioBaseAlarmes = v.diretorioBaseAlarmes;
    applyPreferences();
    m.m_link->network.ipAddress = v.ip.isEmpty() ? QStringLiteral("0.0.0.0") : v.ip;
    m.m_link->network.internetAddress = v.url;
    m.m_link->network.porta = v.portaRemota;
}

void MainSettings::SetIni()
{
    m.connectSimulator();
    m.connectBalance();
    if (!m_settings)
        return;
    SettingsValues &v = m_settings->values();
    m_model->DirIniFotos = v.dirIniFotos;
    m_model->DirIniDocs = v.dirIniDocs;

    // Shown now, the main window has its frame: the whole of it stays on the screen.
    ScreenFit::restore(&m, m.x(), m.y(), m.width(), m.height());
    if (FrmSimula) {
        const QRect area = ScreenFit::availableArea(m.frameGeometry());
        if (!v.mainGeometryStored && !v.frmSimulaTop && !v.frmSimulaLeft) {
            // A first start: the simulator beside the main window, not over its channel windows,
            // when the main window keeps room for its tool bars in two rows and a channel window
            // of the demo's width (940 pixels). Not shown yet, the simulator's frame is taken as
            // thick as the main window's.
            const QSize frame = m.frameGeometry().size() - m.size();
            const QSize sim = FrmSimula->isVisible() ? FrmSimula->frameGeometry().size() : FrmSimula->size() + frame;
            const int rest = area.width() - sim.width();
            if (rest >= kMainBesideSimulator) {
                ScreenFit::restore(&m, area.left(), area.top(), rest - frame.width(), area.height() - frame.height());
                ScreenFit::restorePosition(FrmSimula, qint64(m.frameGeometry().right()) + 1,
                                           qint64(area.top()) + area.height() - sim.height());
            } else {
                // In the lower right corner of the channel windows' area, above the status bar;
                // the demo's windows keep clear of it.
                const QPoint corner = m.mapToGlobal(QPoint(m.width(), m.statusBar()->y()));
                ScreenFit::restorePosition(FrmSimula, qint64(corner.x()) - sim.width(), qint64(corner.y()) - sim.height());
            }
        } else {
            const qint64 top = v.frmSimulaTop.value_or(m.height() - FrmSimula->height() - m.statusBar()->height());
            const qint64 left = v.frmSimulaLeft.value_or(m.width() - FrmSimula->width());
            ScreenFit::restorePosition(FrmSimula, left, top);
        }
    }
    if (frmEditorRotas)
        ScreenFit::restore(frmEditorRotas, v.editorRotasLeft, v.editorRotasTop, v.editorRotasWidth, v.editorRotasHeight);
    if (frmBalance)
        ScreenFit::restore(frmBalance, v.balLeft, v.balTop, v.balWidth, v.balHeight);

    DefDirBase();
    EspanholMenuClick();
    m.bearings().CarregaRolamentos();
}

void MainSettings::DefDirBase()
{
    m_model->DiretorioBase = SettingsFile::withTrailingSlash(m_model->DiretorioBase);
    if (m.m_folders && m.m_folders->dataTree())
        m.m_folders->dataTree()->setRoot(m_model->DiretorioBase);
    if (FrmCascata)
        FrmCascata->setDiretorioBase(m_model->DiretorioBase);
    if (FrmOrbita)
        FrmOrbita->setDiretorioBase(m_model->DiretorioBase);
    if (FrmArquivos)
        FrmArquivos->setDiretorioBase(m_model->DiretorioBase);
}

bool MainSettings::SalvaPreferencias(QString *error)
{
    if (!m_settings || m_model->EnderIniZuno.isEmpty())
        return true;
    SettingsValues &v = m_settings->values();
    v.idiomaEnglish = ui->EnglishMenu->isChecked();
    v.idiomaPortugues = ui->PortuguesMenu->isChecked();
    v.idiomaEspanhol = ui->EspanholMenu->isChecked();
    v.top = m.pos().y();
    v.left = m.pos().x();
    v.height = m.height();
    v.width = m.width();
    v.mainGeometryStored = true;
    v.diretorioBase = m_model->DiretorioBase;
    v.diretorioBaseAlarmes = m_model->DiretorioBaseAlarmes;
    v.figuraGrafico = m_model->EnderFigura;
    v.canais = m_model->NumeroCanais;
    v.versaoHardware = m_model->Versao_Hardware;
    v.internet = ui->MenuInternet->isChecked();
    v.intranet = ui->MenuIntranet->isChecked();
    // The network fields as they are now (an opened configuration may have changed them) and
    // the serial port chosen in the port list.
    const NetworkSettings &net = m.m_link->network;
    v.portaRemota = net.porta;
    if (m.m_linkPanel && m.m_linkPanel->EditNomeIP)
        v.nomeIP = m.m_linkPanel->EditNomeIP->text();
    v.url = net.internetAddress;
    v.ip = (net.ipAddress == QLatin1String("0.0.0.0") && v.ip.isEmpty()) ? QString() : net.ipAddress;
    v.portSerial = m.m_link->portList().value(m.m_link->currentPort());
    v.dirIniFotos = m_model->DirIniFotos;
    v.dirIniDocs = m_model->DirIniDocs;
    v.arquivosRecentes = m.m_config->ListaMenuArquivos;
    v.habilitaComandoExt = m.triggers().comandoExtEnabled();
    if (FrmSimula) {
        v.frmSimulaTop = FrmSimula->pos().y();
        v.frmSimulaLeft = FrmSimula->pos().x();
    }
    if (frmEditorRotas) {
        v.editorRotasTop = frmEditorRotas->pos().y();
        v.editorRotasLeft = frmEditorRotas->pos().x();
        v.editorRotasWidth = frmEditorRotas->width();
        v.editorRotasHeight = frmEditorRotas->height();
    }
    // The route-transfer window's folders as they are now, also when it is still open.
    if (FrmImpExpRota)
        FrmImpExpRota->storeSettings();
    if (frmBalance) {
        v.balTop = frmBalance->pos().y();
        v.balLeft = frmBalance->pos().x();
        v.balWidth = frmBalance->width();
        v.balHeight = frmBalance->height();
    }
    return m_settings->save(error);
}

QStringList MainSettings::changeSummaryFolder(const QString &folder)
{
    const QString chosen = folder.trimmed().isEmpty() ? m_model->DiretorioBase : folder.trimmed();
    QStringList kept;
    if (SummaryFolder::moveNeeded(m_model->DiretorioBase, m_model->diretorioBaseAlarmes(), chosen)) {
        kept = SummaryFolder::transfer(m_model->DiretorioBase, chosen).kept;
        if (!kept.isEmpty())
            m.My_Message(tr("Arquivos de alarme não transferidos para %1:").arg(chosen) + QLatin1Char('\n')
                       + kept.join(QLatin1Char('\n')));
    }
    m_model->DiretorioBaseAlarmes = SettingsFile::withTrailingSlash(chosen);
    SalvaDirResumo();
    return kept;
}

bool MainSettings::SalvaDirResumo()
{
    QString error;
    if (SettingsFile::salvaDirResumo(m_model->DiretorioBase, m_model->diretorioBaseAlarmes(), &error))
        return true;
    // Not blocking: the remote exchange would read a stale summary folder, so say it.
    m.StatusPaneStatus->setText(tr("Não foi possível gravar %1").arg(QString::fromLatin1(SettingsFile::kMarcadorResumo))
                              + QStringLiteral(" (") + error + QLatin1Char(')'));
    return false;
}

void MainSettings::EspanholMenuClick()
{
    QString code = QStringLiteral("pt");
    if (ui->EnglishMenu->isChecked())
        code = QStringLiteral("en");
    else if (ui->EspanholMenu->isChecked())
        code = QStringLiteral("es");
    QString error;
    if (!Language::apply(code, &error)) {
        m.StatusPaneStatus->setText(error);
        return;
    }
    m_language = code;
    if (BearingSearchPanel *panel = m.bearings().panelBaseRol())
        panel->setEnglish(code == QLatin1String("en"));
}

void MainSettings::setLanguage(const QString &code)
{
    const QString c = code.toLower();
    QAction *item = c == QLatin1String("en") ? ui->EnglishMenu
                    : c == QLatin1String("es") ? ui->EspanholMenu : ui->PortuguesMenu;
    item->setChecked(true);
    EspanholMenuClick();
}

void MainSettings::applyPreferences()
{
    if (!m_settings)
        return;
    const SettingsValues &v = m_settings->values();
    m_model->EnderFigura = v.figuraGrafico;
    NumberFormat::setDecimals(v.casasDecimais);
    const FramePreferences preferences(v, m_model->EnderFigura);
    m.windows().setFramePreferences(preferences);
    if (FrmOrbita)
        FrmOrbita->setPreferences(preferences);
}
