#pragma once
// Saving a shown reading as its signal file, with the question asked when the file exists.
// The caller adds the history row, and locks the tab's set-up, only when the outcome is
// Saved: a failed write adds nothing and is reported.

#include "signal/core/files/SignalFile.h"

#include <QString>

class Prompter;
namespace AtomicWrite { class Batch; }

namespace SignalFile {

enum class SavePolicy {
    Ask,          // the user saves: an existing file is overwritten only after "Reescrever?"
    Unattended    // scheduler, external command: an existing file is kept, and that is reported
};

enum class SaveOutcome { Saved, Declined, KeptExisting, Failed };

struct SaveResult
{
    SaveOutcome outcome = SaveOutcome::Failed;
    QString message;   // for Failed and KeptExisting (already shown under Ask)
    bool saved() const { return outcome == SaveOutcome::Saved; }
};

SaveResult saveReading(const QString &path, const Reading &reading, SavePolicy policy, Prompter &prompter);

// The same with the file staged into batch instead of written: Saved then means staged, under
// *ticket; the file is written (or not, see Batch::replaced) when the batch is committed, and a
// failure there is the caller's to report.
SaveResult stageReading(AtomicWrite::Batch &batch, int *ticket, const QString &path, const Reading &reading,
                        SavePolicy policy, Prompter &prompter);

} // namespace SignalFile
