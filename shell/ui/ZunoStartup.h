#pragma once
// Start-up of the program after the single-instance check: the settings and main-state models,
// the splash that creates the main window and every tool window (hidden) in their fixed order,
// the last settings pass, then (queued, once the event loop runs and any scheduler left active
// has stopped) the files of the command line and the updater.

#include "shell/core/link/ReachabilityProbe.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <memory>

class MainModel;
class SettingsModel;
class TFormMain;
class QWidget;

class ZunoStartup : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        QString settingsFolder;     // SettingsFile::defaultFolder() in the program
        QStringList paths;          // files named on the command line
        bool showSplash = true;
        QString programFolder;      // where the updater is looked for (the executable's folder when empty)
    };

    explicit ZunoStartup(Options options, QObject *parent = nullptr);
    ~ZunoStartup() override;   // frees the tool windows and the main window

    // What choosing the internet link pings (the public host unless set before run()).
    void setInternetProbe(const ReachabilityProbe::Target &probe) { m_internetProbe = probe; }

    // Creates everything and shows the main window.
    TFormMain *run();

    TFormMain *mainWindow() const { return m_main; }
    QList<QWidget *> toolWindows() const;
    MainModel *model() const { return m_model.get(); }
    SettingsModel *settings() const { return m_settings.get(); }

    // The update server the updater is pointed at.
    static QString updateServer();

signals:
    void splashStep(int position, const QString &text);
    // The command-line files were handled (those not opened are listed).
    void startupFinished(const QStringList &notOpened);

private:
    void afterStart();
    // The scheduler window: its start-up starter, its stop and its running state.
    void hookScheduler();
    void startUpdater();

    Options m_options;
    ReachabilityProbe::Target m_internetProbe;
    std::unique_ptr<MainModel> m_model;
    std::unique_ptr<SettingsModel> m_settings;
    QPointer<TFormMain> m_main;
    QList<QPointer<QWidget>> m_tools;
};
