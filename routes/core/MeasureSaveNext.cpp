/*
 * Drives the measure, save and advance sequence through a host interface that does the window
 * work, and returns an outcome telling at which step it ended.
 */
#include "routes/core/MeasureSaveNext.h"

#include <QCoreApplication>

namespace MeasureSaveNext {

QString readingError()
{
    return QCoreApplication::translate("MeasureSaveNext", "Ocorreu um erro na leitura");
}

QString nextError()
{
    return QCoreApplication::translate("MeasureSaveNext", "Ocorreu um erro ao avançar para o próximo ponto");
}

QString openNextError()
{
    return QCoreApplication::translate("MeasureSaveNext", "Ocorreu um erro ao abrir o próximo ponto");
}

namespace {

// Restoring in the destructor covers each return of run() after this object is made. It is made
// after keepWindowState(), so with no point focused nothing is restored.
struct RestoreState
{
    MeasureSaveNextHost &host;
    ~RestoreState() { host.restoreWindowState(); }
};

} // namespace

Outcome run(MeasureSaveNextHost &host)
{
    if (!host.pointFocused())
        return Outcome::NothingFocused;
    host.keepWindowState();
    const RestoreState restore{host};
    if (!host.openFocusedPoint())
        return Outcome::NotOpened;
    if (!host.acquire()) {
        host.message(readingError());
        return Outcome::ReadingFailed;
    }
    if (!host.saveAll())
        return Outcome::NotSaved;
    if (!host.focusNextPoint())
        host.message(nextError());
    if (!host.openFocusedPoint())
        host.message(openNextError());
    return Outcome::Done;
}

} // namespace MeasureSaveNext
