#pragma once
// Saving an acquisition ("Salvar Todos", F2) and acquire-and-save ("Adquire e Salva", F5,
// the global hot key and the external command file).
//
// Save all (nothing at all, no dialog and no message, when no tab holds an unsaved reading),
// in this order:
// 1. the configuration must exist on disk (unsaved or changed: the save-as dialog first);
//    else "Salve a Configuração antes de salvar o Sinal" and nothing is written;
// 2. with the thermometer toggle down a temperature must have been read, else
//    "Falta Medida Temperatura";
// 3. no two tabs with readings may share a data folder (two point names that name the same
//    folder, ignoring letter case), else "Configuração Repetida!" for the second channel;
// 4. in route mode the route is asked about a point already read (Cancel stops here);
// 5. every tab that holds a reading not yet saved gets TemperaturaMain, writes its signal
//    file, and only when that file was written adds its history row (the trend table is
//    written back too when it holds edits not yet in the file); one tab's failure does not
//    stop the others;
// 6. the alarm-state file of the configuration is written into the summary folder;
// 7. in route mode the route entry and the route log are marked (RouteMarking).
// The save action stays enabled while a tab still holds an unsaved reading, or the alarm-state
// file could not be written, so a failed save can be done again once the cause is removed;
// saving again never writes a saved tab twice (with every tab saved it writes the alarm-state
// file alone).
// A tab counts as saved only when both its signal file and its history row were written: when
// the row fails, a signal file this save created is removed again and the tab stays unsaved.
// Whatever could not be written (a full disk, a read-only folder) is reported once, at the end,
// in one message that lists every file and its reason: through the host's message when a person
// saves, through its unattended message (status bar and log) for the hot key and command file.
//
// Acquire-and-save runs the acquire action and saves only a reading that completed: not
// stopped, and every active tab of every channel holds a new reading. A stopped or partial
// reading stays on screen unsaved (F2 still saves it).
//
// Reading, saving and the scheduler share one busy flag (the acquisition's): while it is set
// a save or an acquire-and-save is refused with Busy and does nothing.

#include "common/iface/AlarmStatePublisher.h"
#include "common/iface/RouteMarking.h"
#include "shell/core/save/SaveTarget.h"
#include "signal/core/files/SignalSave.h"

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class AcquisitionControl;
namespace AtomicWrite { class Batch; }
class Prompter;

namespace AlarmState { struct Input; }

struct TabSaveResult
{
    enum class Status {
        Saved,          // signal file and history row written
        NoFolder,       // the channel name cannot name a folder: nothing written
        Declined,       // the user kept an existing signal file
        KeptExisting,   // unattended: a signal file of the same second exists and was kept
        SignalFailed,   // the signal file could not be written: no history row added
        HistoryFailed   // the history row could not be written: the tab stays unsaved
    };
    int nrCanal = 0;
    QString nomeCanal;
    QString tabName;        // Norma.Nome
    QString signalPath;
    Status status = Status::SignalFailed;
    QString message;
    bool saved() const { return status == Status::Saved; }
};

struct SaveResult
{
    enum class Status {
        Saved,          // every tab with a reading, its history row and the alarm-state file written
        Failed,         // something was not written (see tabs and alarmStateError)
        Refused,        // one of the refusals: message tells which; nothing written
        Cancelled,      // the route question was cancelled; nothing written
        NothingToSave,  // no tab holds an unsaved reading
        Busy,           // a reading, a save or the scheduler runs: nothing done
        NotAcquired,    // acquire-and-save: the acquire action did not run a reading
        Incomplete      // acquire-and-save: the reading was stopped or left tabs unread
    };
    Status status = Status::Failed;
    QString message;                    // refusal text, or the one report of the failures
    std::vector<TabSaveResult> tabs;    // the tabs that held an unsaved reading, in order
    QString alarmStatePath;             // empty when no file is due (no summary folder)
    bool alarmStateWritten = false;
    QString alarmStateError;
    bool ok() const { return status == Status::Saved; }
};

struct SaveOptions
{
    // Ask: the user saves (an existing signal file only after "Reescrever?"); Unattended: the
    // hot key and the command file (an existing file is kept and reported).
    SignalFile::SavePolicy policy = SignalFile::SavePolicy::Ask;
};

// What the acquire step of acquire-and-save reports.
struct AcquireOutcome
{
    bool ran = false;       // the acquire action ran a reading (not refused by a check)
    bool stopped = false;   // the stop flag was set when it returned
};
using AcquireStep = std::function<AcquireOutcome()>;

class SaveAll : public AlarmStatePublisher
{
    Q_DECLARE_TR_FUNCTIONS(SaveAll)
public:
    // busyFlag: the flag shared with the acquisition (AcquisitionControl::busyFlag()); null
    // gives the engine its own. prompter: null means Prompter::instance().
    explicit SaveAll(SaveHost &host, bool *busyFlag = nullptr, Prompter *prompter = nullptr);

    void setBusyFlag(bool *busyFlag) { m_busy = busyFlag ? busyFlag : &m_ownBusy; }
    bool busy() const { return *m_busy; }

    // F2.
    SaveResult actSalvarTodosExecute(const SaveOptions &options = {});
    // F5, hot key, command file.
    SaveResult actMedirSalvarExecute(const AcquireStep &acquire, const SaveOptions &options = {});

    // The acquire step over the acquisition control (its acquire action and stop flag).
    static AcquireStep acquireWith(AcquisitionControl &acquisition);

    // The reading of a tab as its signal file stores it. storedConfig is the configuration's
    // path relative to the base folder with "\" separators.
    static SignalFile::Reading readingOf(SaveChannel &channel, SaveTab &tab, const QString &storedConfig);
    // The alarm-state document's input from the live channel windows.
    static AlarmState::Input alarmStateInput(SaveHost &host);
    // The alarm-state file of the open configuration alone (after a tab's history rebuild or
    // value update); a file that cannot be written is reported through the host's message.
    void GeraJSON() override;
    // Writes it; an empty path when no configuration is open. False with *error on failure.
    bool writeAlarmState(QString *path, QString *error);

    // A tab that holds a reading not yet saved.
    static bool holdsUnsavedReading(SaveTab &tab);

private:
    SaveResult saveLocked(const SaveOptions &options);
    std::optional<QString> refusal();
    // A tab's save in two steps: its signal file staged into the save's batch (the outcome Saved
    // then means staged, under *ticket), then, once the batch is committed, its history row.
    TabSaveResult stageSignal(SaveChannel &channel, SaveTab &tab, const QString &storedConfig, const SaveOptions &options,
                              Prompter &quiet, AtomicWrite::Batch &batch, int *ticket, bool *signalExisted);
    void finishTab(SaveTab &tab, TabSaveResult &t, const AtomicWrite::Batch &batch, int ticket, bool signalExisted,
                   const SaveOptions &options, Prompter &quiet);
    bool completed(const AcquireOutcome &outcome);
    void report(const QStringList &failures, const QStringList &notes, const SaveOptions &options, SaveResult &result);
    Prompter &prompter() const;

    SaveHost &m_host;
    bool m_ownBusy = false;
    bool *m_busy;
    Prompter *m_prompter;
    bool m_alarmStatePending = false;   // the last save could not write the alarm-state file
};
