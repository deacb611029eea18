/*
 * Stands in for the main window in tests of the configuration controller. FakeConfigHost keeps in
 * memory what the controller sets and hands it back when asked; ConfigBench joins it to a main
 * state, a scripted prompter and a controller over real files in a temporary folder. Tests put a
 * file in place, call the controller and then look at the host, the state, the prompts and the
 * bytes on disk.
 */
#pragma once
// A configuration host without windows: the channel windows are plain settings records, so
// the controller's reading and writing can be checked against real files.

#include "channels/core/config/ConfigController.h"
#include "common/core/NumberFormat.h"
#include "shell/core/MainModel.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

struct FakeConfigHost : ConfigHost
{
    std::vector<ChannelConfig> windows;
    std::vector<QString> audio;
    ConfigLink currentLink;
    QString selected;
    int opened = 0;
    QStringList recent;

    int channelCount() const override { return int(windows.size()); }
    ChannelConfig channelConfig(int i) const override { return windows[std::size_t(i)]; }
    // Both lists change length together, so an index below this count is valid in either;
    // applyChannel checks no bounds itself.
    void setChannelCount(int n) override
    {
        windows.resize(std::size_t(n));
        audio.resize(std::size_t(n));
    }
    void applyChannel(int i, const ChannelConfig &c, const QString &a) override
    {
        windows[std::size_t(i)] = c;
        audio[std::size_t(i)] = a;
    }
    void setChannelName(int i, const QString &n) override { windows[std::size_t(i)].nome = n; }
    ConfigLink link() const override { return currentLink; }
    void applyLink(const ConfigLink &l, bool hidPresent) override
    {
        // Read before the link is overwritten, or the old choice would be lost.
        const bool hid = currentLink.hid;
        currentLink = l;
        if (!hidPresent)
            currentLink.hid = hid;
    }
    QString versionText() const override { return QStringLiteral("1.0.0.0"); }
    QString selectedDataFolder() const override { return selected; }
    void selectDataFolder(const QString &f) override { selected = f; }
    void configurationOpened() override { ++opened; }
    void recentListChanged(const QStringList &l) override { recent = l; }
};

// A base folder, a summary folder, the main state and a controller over a fake host.
struct ConfigBench
{
    ConfigBench()
    {
        // The separator is a global setting that other tests set to a comma.
        NumberFormat::setDecimalSeparator(QLatin1Char('.'));
        QDir(dir.path()).mkpath(QStringLiteral("base/Máquina 1"));
        QDir(dir.path()).mkpath(QStringLiteral("resumo"));
        state.DiretorioBase = dir.filePath(QStringLiteral("base")) + QLatin1Char('/');
        state.DiretorioBaseAlarmes = dir.filePath(QStringLiteral("resumo")) + QLatin1Char('/');
        host.selected = machine();
    }
    QString base() const { return state.DiretorioBase; }
    QString machine() const { return base() + QStringLiteral("Máquina 1"); }
    // Copies a fixture into the machine folder.
    QString place(const QString &fixture, const QString &name = QStringLiteral("Ponto Redutor.CFG9"))
    {
        const QString to = machine() + QLatin1Char('/') + name;
        // QFile::copy does not overwrite an existing file.
        QFile::remove(to);
        QFile::copy(QStringLiteral(ZUNO_FIXTURES "/cfg9/") + fixture, to);
        // The copy takes over the fixture's permissions, which may be read-only.
        QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
        return to;
    }

    QTemporaryDir dir;
    MainModel state;
    FakeConfigHost host;
    ScriptedPrompter prompter;
    // Declared last: it is built from the host, the state and the prompter above and is destroyed
    // before them.
    ConfigController controller{host, state, prompter};
};

inline QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened reads like an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
