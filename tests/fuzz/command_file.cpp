// The external command file: any bytes give at most one action per tick, a configuration is
// opened only below the base folder and never a folder (the base or "Planta"), and a result
// written back leaves a file that parses.
#include "FuzzFolder.h"
#include "files/core/alarmstate/AlarmStateFile.h"
#include "platform/core/json/JsonFile.h"
#include "shell/core/command/ExternalCommand.h"

#include <QFileInfo>

#include <cstdint>
#include <cstdlib>

namespace {

class Host : public ExternalCommandHost
{
public:
    QString base;
    int actions = 0;
    QString diretorioBase() const override { return base; }
    QString currentConfiguration() const override { return QString(); }
    bool openConfiguration(const QString &path) override
    {
        ++actions;
        if (AlarmState::relativeBelow(base, path).isEmpty() || QFileInfo(path).isDir())
            abort();
        return false;
    }
    bool acquireAndSave() override
    {
        ++actions;
        return true;
    }
    bool busy() const override { return false; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString base = [] {
        const QString b = fuzzFolder() + QStringLiteral("/base");
        QDir().mkpath(b + QStringLiteral("/Planta"));
        return b;
    }();
    const QString path = base + QLatin1Char('/') + QLatin1String(ExternalCommand::FileName);
    fuzzWrite(path, QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    Host host;
    host.base = base;
    ExternalCommand command(host);
    const ExternalCommand::Outcome outcome = command.tick();
    if (host.actions > 1)
        abort();
    using O = ExternalCommand::Outcome;
    if (outcome == O::Opened || outcome == O::OpenFailed || outcome == O::Saved || outcome == O::SaveFailed) {
        if (command.lastWriteError().isEmpty() && !JsonFile::read(path).ok())
            abort();
        // The result written is handled: the next tick has nothing new.
        if (command.tick() != O::Idle)
            abort();
    }
    return 0;
}
