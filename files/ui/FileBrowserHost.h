#pragma once
// What the file browser needs of the main window: opening and saving configurations, its
// channel windows (the history rebuild goes through their tabs) and its dock panel. The main
// window implements it and hands it to the browser once both exist.

#include <QList>
#include <QString>

class QWidget;
class TFrmCanal;

class FileBrowserHost
{
public:
    virtual ~FileBrowserHost() = default;

    // TFormMain.AbreConfig: true when the configuration is now the open one.
    virtual bool abreConfig(const QString &path) = 0;
    // The open configuration saved through the main window's save-as; true when written.
    virtual bool salvaConfig() = 0;
    // Every channel window, in FCanal order.
    virtual QList<TFrmCanal *> channelWindows() const = 0;
    // The dock panel of analysis mode ("pnlDock"), null when there is none.
    virtual QWidget *dockPanel() const = 0;
    // The program's message box.
    virtual void message(const QString &text) = 0;
};
