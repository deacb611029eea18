#pragma once
// The windows as the save of an acquisition sees them: the main window (SaveHost), its
// channel windows (SaveChannel) and their tabs (SaveTab). The signal frame, the channel
// window and the main window implement these; EngineSaveTab/EngineSaveChannel implement
// them over the plain tab engines for programs and tests without windows.

#include "common/core/Geral.h"
#include "signal/core/TabSetup.h"
#include "signal/core/files/SignalFile.h"

#include <QList>
#include <QString>
#include <vector>

class TabHistory;
class TabSignals;

// One tab (one signal frame).
class SaveTab
{
public:
    virtual ~SaveTab() = default;

    virtual TabSignals &engine() = 0;          // Sinal_Lido, SalvouSinal, Dados, Tabela_K0
    virtual TabSetup tabSetup() const = 0;     // mode, line count, maximum frequency
    virtual bool isActive() const = 0;         // BtnAtivo down: the tab is read by an acquisition
    virtual TabHistory &history() = 0;         // trend table and history file of the tab
    virtual const TAlarme &alarme() const = 0; // the tab's band definitions
    // DiretorioDeDados of the reading, with a trailing "/"; empty when the tab has none (its
    // channel name cannot name a folder): the tab is then not saved.
    virtual QString dataFolder() const = 0;
    // Unit of the tab's mode (Norma.Unidade).
    virtual QString unit() const = 0;
    // The notes of the spectrum, written into the signal file.
    virtual std::vector<SignalFile::Note> notes() const { return {}; }
    // After the tab's save: a saved tab disables its save button, keeps its set-up locked,
    // applies the history housekeeping and rescales the trend chart.
    virtual void afterSave(bool /*saved*/) {}
};

// One channel window.
class SaveChannel
{
public:
    virtual ~SaveChannel() = default;

    virtual int nrCanal() const = 0;             // from 1
    virtual QString nomeCanal() const = 0;       // EditNomeCanal: the point name
    virtual QString sensiText() const = 0;       // NumIOSensi as the user typed it
    virtual bool verificaCabo() const { return false; }   // ckbxCabo
    // This channel's last cable answer (never another channel's).
    virtual bool caboCurto() const { return false; }
    virtual bool caboAberto() const { return false; }
    virtual QList<SaveTab *> tabs() = 0;         // in page order
};

// The main window's part.
class SaveHost
{
public:
    virtual ~SaveHost() = default;

    virtual QList<SaveChannel *> channels() = 0;   // FCanal order, live windows only
    virtual QString diretorioBase() const = 0;        // DiretorioBase
    virtual QString summaryFolder() const = 0;     // the summary folder in effect (empty: none)
    virtual QString nomeConfig() const = 0;        // the open configuration's full path
    virtual bool mudouConfig() const = 0;          // the configuration changed since its save
    // The configuration's save-as dialog (MenuSalvaConfigClick); afterwards nomeConfig() names
    // the saved file, or stays as it was when the user cancelled.
    virtual void salvaConfigComo() {}
    virtual bool termometro() const { return false; }        // BtnHabTermometro down
    virtual float temperaturaMain() const { return 0.0f; }   // TemperaturaMain
    virtual QString monitorName() const { return {}; }       // see AlarmState::monitorName
    virtual int versaoHardware() const { return 0; }
    virtual void setSaveEnabled(bool) {}                     // actSalvarTodos
    // My_Message; the default goes through the Prompter with the caption "ATENÇÃO".
    virtual void message(const QString &text);
    // A message of a save nobody watches (hot key, command file): never a box. The default
    // writes it to the log; the main window also shows it on its status bar.
    virtual void unattendedMessage(const QString &text);
};
