#pragma once
// The main window's external triggers, readings started without a person: the command file
// polled once a second while the preference "Habilita Comando Externo" is on, and the global
// hot key of "Mede, Salva e Abre Próximo Ponto". Owned by the main window.

#include "shell/core/command/ExternalCommand.h"

#include <QObject>
#include <memory>

class GlobalHotKey;
class MainCommandHost;
class QAction;
class QTimer;
class SettingsModel;
class TFormMain;

class MainTriggers : public QObject
{
public:
    // msn: the action whose shortcut the hot key takes (the default keys when it has none).
    MainTriggers(TFormMain &main, SettingsModel *settings, QAction *msn);
    ~MainTriggers() override;

    // The command-file poll runs exactly while enabled (the preference "Habilita Comando Externo").
    void setComandoExtEnabled(bool enabled);
    bool comandoExtEnabled() const;
    ExternalCommand::Outcome TimerComandoExtTimer();
    GlobalHotKey *hotKey() const { return m_hotKey; }
    QTimer *TimerComandoExt = nullptr;

private:
    TFormMain &m;
    SettingsModel *m_settings;
    std::unique_ptr<MainCommandHost> m_commandHost;
    std::unique_ptr<ExternalCommand> m_command;
    GlobalHotKey *m_hotKey = nullptr;
};
