#include "shell/ui/MainTriggers.h"

#include "shell/core/settings/SettingsModel.h"
#include "shell/ui/GlobalHotKey.h"
#include "shell/ui/MainHosts.h"
#include "shell/ui/TFormMain.h"

#include <QAction>
#include <QGuiApplication>
#include <QTimer>

MainTriggers::MainTriggers(TFormMain &main, SettingsModel *settings, QAction *msn)
    : QObject(&main), m(main), m_settings(settings)
{
    m_commandHost = std::make_unique<MainCommandHost>(m);
    m_command = std::make_unique<ExternalCommand>(*m_commandHost);

    TimerComandoExt = new QTimer(&m);
    TimerComandoExt->setObjectName(QStringLiteral("TimerComandoExt"));
    TimerComandoExt->setInterval(1000);
    connect(TimerComandoExt, &QTimer::timeout, this, [this] { TimerComandoExtTimer(); });
    if (m_settings && m_settings->values().habilitaComandoExt)
        TimerComandoExt->start();

    // The hot key of "Mede, Salva e Abre Próximo Ponto" is registered once, here. While it is
    // registered the key reaches the hot key alone (its filter takes the key press before any
    // window sees it), so one press runs acquire-and-save and never actMSN as well; where no
    // hot key could be registered, the same keys run actMSN as its shortcut.
    m_hotKey = new GlobalHotKey(&m);
    m_hotKey->setObjectName(QStringLiteral("HotKey"));
    connect(m_hotKey, &GlobalHotKey::activated, this, [this] {
        m.actMedirSalvarExecute(SignalFile::SavePolicy::Unattended);
    });
    const QKeySequence keys = msn->shortcut().isEmpty() ? GlobalHotKey::defaultShortcut() : msn->shortcut();
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        m_hotKey->registerShortcut(keys);
}

MainTriggers::~MainTriggers()
{
    // No poll while the main window goes.
    if (TimerComandoExt)
        TimerComandoExt->stop();
}

void MainTriggers::setComandoExtEnabled(bool enabled)
{
    if (enabled)
        TimerComandoExt->start();
    else
        TimerComandoExt->stop();
    if (m_settings)
        m_settings->values().habilitaComandoExt = enabled;
}

bool MainTriggers::comandoExtEnabled() const
{
    return TimerComandoExt && TimerComandoExt->isActive();
}

ExternalCommand::Outcome MainTriggers::TimerComandoExtTimer()
{
    return m_command->tick();
}
