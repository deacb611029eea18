#pragma once
// What the configuration wizard needs from the main window: its channel windows and the
// state a build changes, the data folders, and the configuration's save-as. The main window
// implements it; tests use a small host.

#include <QList>
#include <QString>

class TFrmCanal;

class WizardHost
{
public:
    virtual ~WizardHost() = default;

    // A reading, a save or the scheduler runs.
    virtual bool adquirindo() const = 0;
    // DiretorioBase and the folder selected in the data tree (empty: none).
    virtual QString diretorioBase() const = 0;
    virtual QString selectedDataFolder() const = 0;
    // Opens the base-folder drop-down with the data tree.
    virtual void showDataTree() {}

    // Closes every channel window. ask: "Fechar todas as janelas?" first (Limpa Tabela);
    // without it nothing is asked. True when no channel window is left (a window that refuses
    // to close, or stays past a bounded wait, gives false).
    virtual bool closeChannelWindows(bool ask) = 0;
    virtual QList<TFrmCanal *> channelWindows() const = 0;
    // A new channel window (NovaJanela); null when none could be made.
    virtual TFrmCanal *newChannelWindow() = 0;
    virtual int numeroCanais() const = 0;
    virtual void setNumeroCanais(int n) = 0;
    virtual void setAbrindoConfig(bool opening) = 0;
    virtual void organizeWindows() {}
    // NomeConfig := nomeConfig, then the configuration's save-as with its checks and dialog.
    // True when the configuration was written.
    virtual bool saveConfigAs(const QString &nomeConfig) = 0;
};
