#pragma once
// Shared state of the main window as the other subsystems see it. The main window owns the
// one instance (shell/core MainModel) and registers it here; engines and windows of the lower
// layers read and write it through this interface and never include shell/ headers.

#include <QString>
#include <QStringList>

#include <functional>

class QObject;

class MainStateView
{
public:
    virtual ~MainStateView() = default;

    // Folders, each with a trailing "/" (empty when not set).
    virtual QString diretorioBase() const = 0;
    // The summary folder the alarm-state files go to: the base folder while no summary folder
    // is chosen.
    virtual QString diretorioBaseAlarmes() const = 0;

    // The open measurement configuration (full path, empty when none).
    virtual QString nomeConfig() const = 0;
    virtual void setNomeConfig(const QString &path) = 0;
    virtual bool mudouConfig() const = 0;
    virtual void setMudouConfig(bool changed) = 0;
    virtual bool abrindoConfig() const = 0;
    virtual void setAbrindoConfig(bool opening) = 0;

    // The global stop flag of every command, wait and reading loop.
    virtual bool stop() const = 0;
    virtual void setStop(bool stop) = 0;
    virtual const bool *stopFlag() const = 0;   // for WaitOptions::stop

    // Collector identification and the capabilities that follow from it.
    virtual int versaoHardware() const = 0;
    virtual int numeroCanais() const = 0;
    virtual bool mede20kHz() const = 0;
    virtual bool mede64kLinhas() const = 0;
    // Calls f in the GUI thread whenever another collector is identified and the code or the
    // capabilities above change; the calls end with context's life.
    virtual void onCapabilitiesChanged(QObject *context, std::function<void()> f) = 0;

    // Level of the logged user: 0 none, 1 inspector, 2 administrator.
    virtual int nivelUsuario() const = 0;
    virtual void setNivelUsuario(int level) = 0;
    // The logged user's name as the login chose it (written as the inspector of checklist rows).
    virtual QString nomeUsuario() const = 0;
    // Level and name together, as the login sets them; the listeners hear of a change.
    virtual void setUsuario(int level, const QString &name) = 0;
    // Calls f in the GUI thread after the level or the name changed; the calls end with context's life.
    virtual void onUsuarioChanged(QObject *context, std::function<void()> f) = 0;

    // The inspection file of the selected machine (empty: none), and the inspection files of the
    // open route (relative to the base folder) for the export.
    virtual QString nomeInspec() const = 0;
    virtual void setNomeInspec(const QString &path) = 0;
    virtual QStringList listaInspec() const = 0;
    virtual void setListaInspec(const QStringList &files) = 0;

    // Files and folders beside the settings.
    virtual QString enderIniZuno() const = 0;     // the settings file
    virtual QString enderSenha() const = 0;       // the user login file
    virtual QString enderFigura() const = 0;      // background picture of the charts

    // The open route: its file (full path, empty when no route is open), the route chosen
    // through "Abrir Rota" or the scheduler (base name of the inspection workbook), the
    // inspection file of the selected machine, and the route window's remembered show state
    // (2 maximised, 1 minimised, 3 otherwise).
    virtual QString nomeArquivoRota() const = 0;
    virtual void setNomeArquivoRota(const QString &path) = 0;
    virtual QString nomeRota() const = 0;
    virtual void setNomeRota(const QString &path) = 0;
    virtual int janelaRotaState() const = 0;
    virtual void setJanelaRotaState(int state) = 0;

    // Number of channel windows currently open.
    virtual int channelWindowCount() const = 0;

    // Long operations that pump the event loop (port search, firmware update, backup,
    // acquisition) hold the program busy; the main window refuses to close meanwhile.
    virtual void beginBusy() = 0;
    virtual void endBusy() = 0;
    virtual bool busy() const = 0;

    // The file browser's history rebuild is running (its "Refaz Histórico" is down): the
    // signal frames ask nothing and the serial link does not reconnect meanwhile.
    virtual bool refazHist() const = 0;
    virtual void setRefazHist(bool running) = 0;

    // The registered instance (null until the main window exists).
    static MainStateView *instance() { return s_instance; }
    static void setInstance(MainStateView *state) { s_instance = state; }

private:
    static inline MainStateView *s_instance = nullptr;
};

// Holds the program busy for the lifetime of the scope (no-op without a main window).
class MainBusyScope
{
public:
    explicit MainBusyScope(MainStateView *state = MainStateView::instance()) : m_state(state)
    {
        if (m_state)
            m_state->beginBusy();
    }
    ~MainBusyScope()
    {
        if (m_state)
            m_state->endBusy();
    }
    MainBusyScope(const MainBusyScope &) = delete;
    MainBusyScope &operator=(const MainBusyScope &) = delete;

private:
    MainStateView *m_state;
};
