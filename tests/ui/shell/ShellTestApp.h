#pragma once
// A started program in a temporary settings folder, for the window tests of the shell.

#include "shell/core/MainModel.h"
#include "shell/core/link/InstrumentLinkController.h"
#include "shell/core/settings/SettingsFile.h"
#include "shell/ui/TFormMain.h"
#include "shell/ui/ZunoStartup.h"
#include "tests/support/CollectorLoopback.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <memory>

struct ShellTestApp
{
    QTemporaryDir dir;
    std::unique_ptr<ZunoStartup> startup;
    TFormMain *main = nullptr;
    // The "internet" the internet link choice pings: a listening port on the loopback.
    QTcpServer internet;
    // Where the collector window's requests go (a drained port on 127.0.0.1); a test that wants
    // an emulated collector to answer puts its port into the defaults before run().
    quint16 collectorSink = 0;

    QString settingsFolder() const { return dir.filePath(QStringLiteral("zuno/")); }
    QString settingsFile() const { return SettingsFile::iniPath(settingsFolder()); }

    // iniText: the settings file to start from (none when empty).
    explicit ShellTestApp(const QByteArray &iniText = QByteArray(), const QStringList &paths = {},
                          const QString &programFolder = QString())
    {
        QDir().mkpath(settingsFolder());
        if (!iniText.isEmpty()) {
            QFile f(settingsFile());
            if (f.open(QIODevice::WriteOnly))
                f.write(iniText);
        }
        internet.listen(QHostAddress::LocalHost, 0);
        collectorSink = keepCollectorsOnLoopback();
        startup = std::make_unique<ZunoStartup>(ZunoStartup::Options{settingsFolder(), paths, false, programFolder});
        startup->setInternetProbe({QStringLiteral("127.0.0.1"), internet.serverPort(), ReachabilityProbe::Method::TcpOnly});
    }
    // No collector is attached: the link sees no serial port. Without this a channel window's
    // first command (the ICP supply of a new window) searched the host's own serial devices,
    // writing to them and waiting out the port-search watchdog on each one that opened.
    TFormMain *run()
    {
        main = startup->run();
        if (main) {
            main->linkController().refreshPorts = [] { return QStringList(); };
            main->linkController().setPortList({});
        }
        return main;
    }
};
