#pragma once
// What the route runner and the scheduler need of the main window: open a configuration into
// channel windows, acquire, save all, set the default speed, show the program's message. The
// main window implements it and registers itself; tests register a recording host. Until one
// registers, the instance is a null object that does nothing and reports failure.

#include <QString>
#include <QStringList>

class RouteHost
{
public:
    virtual ~RouteHost() = default;

    // Opens a configuration (full path) into channel windows; false when it was not opened.
    virtual bool abreConfig(const QString &path) { (void)path; return false; }
    // The same for a reading without a person (scheduler): never a message box; false with the
    // reason in *problem. A host whose abreConfig shows nothing may keep this default.
    virtual bool abreConfigSemAviso(const QString &path, QString *problem)
    {
        (void)problem;
        return abreConfig(path);
    }
    // The acquisition of every channel window (F4); false when no reading ran or it was stopped.
    virtual bool adquire() { return false; }
    // "Salvar Todos" (F2); false when not everything was saved. unattended: a save without a
    // person (scheduler): no question, no message box, existing files kept and reported.
    virtual bool salvarTodos(bool unattended = false) { (void)unattended; return false; }
    // "Adquire e Salva" (F5): acquire, then save all; false when not everything was saved.
    virtual bool medirSalvar(bool unattended = false) { (void)unattended; return false; }
    // The main window's "Mede, Salva e Abre Próximo Ponto" (nothing while it is disabled).
    virtual void medeSalvaProximo() {}
    // The main window's next-machine action (after a justification).
    virtual void proximaMaquina() {}
    // Writes the speed text into the speed edit of every channel window.
    virtual void setSpeed(const QString &rpm) { (void)rpm; }
    // The program's message box (caption "ATENÇÃO"); a reading without a person never waits on it.
    virtual void message(const QString &text) { (void)text; }
    // Number of channel windows open.
    virtual int channelWindowCount() const { return 0; }
    // The route is open (true) or closed: the main window's "Mede, Salva e Abre Próximo Ponto".
    virtual void setRouteOpen(bool open) { (void)open; }
    // The save dialog's first folder.
    virtual void setSaveFolder(const QString &folder) { (void)folder; }
    // Saves the open configuration through the save-as dialog; false when it was not saved.
    virtual bool salvaConfigComo() { return false; }
    // Every tab of every channel window opens the newest trend row whose date is not later than
    // dayTime (the newest row when none is, or for 0); with mode 0..3 the first tab of that
    // measurement mode becomes the active tab of each window.
    virtual void mostraLeitura(double dayTime, int mode) { (void)dayTime, (void)mode; }

    static RouteHost &instance()
    {
        static RouteHost none;
        return s_instance ? *s_instance : none;
    }
    static void setInstance(RouteHost *host) { s_instance = host; }   // not owned

private:
    static inline RouteHost *s_instance = nullptr;
};

// What the route window needs of the file browser: its report folder list, its own analysis
// mode (the two exclude each other) and its folder tree. A null object until the file browser
// registers: an empty list kept here, analysis mode off, no tree.
class FileBrowserLink
{
public:
    virtual ~FileBrowserLink() = default;

    // The report folder list (one folder per line, with a trailing "\").
    virtual QStringList reportFolders() const { return m_folders; }
    virtual void setReportFolders(const QStringList &folders) { m_folders = folders; }
    // The file browser's own analysis mode.
    virtual bool analysisMode() const { return false; }
    // Opens the file browser and selects a folder (full path).
    virtual void showFolder(const QString &folder) { (void)folder; }

    static FileBrowserLink &instance()
    {
        static FileBrowserLink none;
        return s_instance ? *s_instance : none;
    }
    static void setInstance(FileBrowserLink *link) { s_instance = link; }   // not owned

private:
    QStringList m_folders;
    static inline FileBrowserLink *s_instance = nullptr;
};
