#include "shell/ui/MainWizardHost.h"

#include "channels/ui/ChannelWindowGeometry.h"
#include "channels/ui/TFrmCanal.h"
#include "channels/ui/TFrmWizard.h"
#include "platform/core/json/JsonFile.h"
#include "platform/core/wait/Wait.h"
#include "shell/core/MainModel.h"
#include "shell/core/settings/SettingsModel.h"
#include "shell/ui/MainChannelWindows.h"
#include "shell/ui/MainFolderTools.h"
#include "shell/ui/TFormMain.h"
#include "ui_TFormMain.h"

#include <QAction>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

MainWizardHost::MainWizardHost(TFormMain &main) : QObject(&main), m(main)
{
    setObjectName(QStringLiteral("MainWizardHost"));
}

MainWizardHost *MainWizardHost::install(TFormMain &main)
{
    auto *host = new MainWizardHost(main);
    QMenu *arquivos = main.ui->Arquivos1;
    host->m_item = new QAction(&main);
    host->m_item->setObjectName(QStringLiteral("MenuWizard"));
    // right after "Recentes"
    const QList<QAction *> items = arquivos->actions();
    const int at = int(items.indexOf(main.ui->MenuRecentes->menuAction()));
    QAction *before = at >= 0 && at + 1 < items.size() ? items.at(at + 1) : nullptr;
    arquivos->insertAction(before, host->m_item);
    connect(host->m_item, &QAction::triggered, host, &MainWizardHost::showWizard);
    host->retranslate();
    main.installEventFilter(host);
    return host;
}

void MainWizardHost::retranslate()
{
    if (m_item)
        m_item->setText(tr("&Wizard"));
}

bool MainWizardHost::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == &m && e->type() == QEvent::LanguageChange)
        retranslate();
    return QObject::eventFilter(watched, e);
}

void MainWizardHost::showWizard()
{
    if (!FrmWizard)
        return;
    FrmWizard->setHost(this);
    FrmWizard->showNormal();
    FrmWizard->raise();
    FrmWizard->activateWindow();
}

bool MainWizardHost::adquirindo() const
{
    return m.adquirindo() || m.model()->AgendadorAtivo;
}

QString MainWizardHost::diretorioBase() const { return m.model()->DiretorioBase; }

QString MainWizardHost::selectedDataFolder() const { return m.pastaSelecionada(); }

// The base-folder drop-down opened with the data tree focused, for a data folder to be chosen.
void MainWizardHost::showDataTree() { m.folders().showDataTree(); }

bool MainWizardHost::closeChannelWindows(bool ask)
{
    if (m.FCanal.isEmpty())
        return true;
    if (ask) {
        m.model()->FecharTodas = false;
        m.windows().actFecharExecute();
        return m.FCanal.isEmpty();
    }
    // Each window closes by itself first, so one that refuses (a reading, a history rebuild, a
    // cancelled question) stops the build here instead of being dropped from the list.
    const QList<QPointer<TFrmCanal>> windows = m.FCanal;
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        if (!*it)
            continue;
        auto *sub = qobject_cast<QMdiSubWindow *>((*it)->parentWidget());
        if (sub && !sub->close())
            return false;
    }
    WaitOptions o;
    o.timeoutMs = 3000;
    waitUntil([this] { return m.channelWindows().isEmpty(); }, o);
    if (!m.channelWindows().isEmpty())
        return false;
    m.model()->FecharTodas = true;
    m.windows().actFecharExecute();   // the main window's own bookkeeping of the closed windows
    m.model()->FecharTodas = false;
    return true;
}

QList<TFrmCanal *> MainWizardHost::channelWindows() const { return m.channelWindows(); }

TFrmCanal *MainWizardHost::newChannelWindow()
{
    const int i = m.NovaJanela();
    return i >= 0 && i < m.FCanal.size() ? m.FCanal.at(i).data() : nullptr;
}

int MainWizardHost::numeroCanais() const { return m.model()->NumeroCanais; }

void MainWizardHost::setNumeroCanais(int n) { m.model()->NumeroCanais = n; }

void MainWizardHost::setAbrindoConfig(bool opening) { m.model()->AbrindoConfig = opening; }

void MainWizardHost::organizeWindows()
{
    m.windows().Organiza_Janelas();
    // A new configuration has no stored places: with no arrangement chosen its windows share
    // the part of the area the simulator leaves free, at a size where their charts can be read.
    if (!m.settings() || m.settings()->values().organizaNovaJanela == 3)
        ChannelWindowGeometry::arrange(m.ui->MdiArea);
    m.windows().Gera_Menu_Canais();
}

bool MainWizardHost::saveConfigAs(const QString &nomeConfig)
{
    m.model()->setNomeConfig(nomeConfig);
    return m.MenuSalvaConfigClick();
}
