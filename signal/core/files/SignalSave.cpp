/*
 * Settles what happens when the signal file is already there, then either writes the reading at
 * once or encodes it and stages the bytes in a batch. Both public functions end in the same
 * routine, so the rules for an existing file and the reported outcomes are the same on both
 * routes.
 */
#include "signal/core/files/SignalSave.h"

#include "platform/core/io/AtomicWrite.h"
#include "platform/core/prompt/Prompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace SignalFile {

namespace {

// A null batch selects the direct write, and ticket is then left alone, so it may be null too;
// with a batch it must point to an int.
SaveResult save(AtomicWrite::Batch *batch, int *ticket, const QString &path, const Reading &reading, SavePolicy policy,
                Prompter &prompter)
{
    SaveResult r;
    if (QFileInfo::exists(path)) {
        if (policy == SavePolicy::Unattended) {
            // Two readings in the same second share a name: the older file stays.
            r.outcome = SaveOutcome::KeptExisting;
            r.message = QCoreApplication::translate("SignalFile", "Arquivo já existe, leitura não salva: %1")
                            .arg(QDir::toNativeSeparators(path));
            return r;
        }
        const Prompter::Button answer =
            prompter.question(QCoreApplication::translate("SignalFile", "Confirmação"),
                              QCoreApplication::translate("SignalFile", "Arquivo já existe. Reescrever?"),
                              {Prompter::Button::Yes, Prompter::Button::No}, Prompter::Button::No);
        // An answer other than Yes leaves the old file as it is and returns with no message, since
        // the user made the choice.
        if (answer != Prompter::Button::Yes) {
            r.outcome = SaveOutcome::Declined;
            return r;
        }
    }
    QString error;
    QByteArray bytes;
    bool written = false;
    if (!batch) {
        written = write(path, reading, &error);
    } else if (bytesFor(path, reading, &bytes, &error)) {
        *ticket = batch->stage(path, bytes, &error);
        // A negative ticket from stage means that nothing was queued; error then goes out as the
        // message.
        written = *ticket >= 0;
    }
    if (!written) {
        r.outcome = SaveOutcome::Failed;
        r.message = error;
        if (policy == SavePolicy::Ask)
            prompter.warning(QCoreApplication::translate("SignalFile", "Erro ao salvar arquivo"), error);
        return r;
    }
    r.outcome = SaveOutcome::Saved;
    return r;
}

} // namespace

SaveResult saveReading(const QString &path, const Reading &reading, SavePolicy policy, Prompter &prompter)
{
    return save(nullptr, nullptr, path, reading, policy, prompter);
}

SaveResult stageReading(AtomicWrite::Batch &batch, int *ticket, const QString &path, const Reading &reading,
                        SavePolicy policy, Prompter &prompter)
{
    *ticket = -1;
    return save(&batch, ticket, path, reading, policy, prompter);
}

} // namespace SignalFile
