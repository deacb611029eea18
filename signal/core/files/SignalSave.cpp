#include "signal/core/files/SignalSave.h"

#include "platform/core/prompt/Prompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace SignalFile {

SaveResult saveReading(const QString &path, const Reading &reading, SavePolicy policy, Prompter &prompter)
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
        if (answer != Prompter::Button::Yes) {
            r.outcome = SaveOutcome::Declined;
            return r;
        }
    }
    QString error;
    if (!write(path, reading, &error)) {
        r.outcome = SaveOutcome::Failed;
        r.message = error;
        if (policy == SavePolicy::Ask)
            prompter.warning(QCoreApplication::translate("SignalFile", "Erro ao salvar arquivo"), error);
        return r;
    }
    r.outcome = SaveOutcome::Saved;
    return r;
}

} // namespace SignalFile
