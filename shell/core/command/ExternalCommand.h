#pragma once
// The external command file "Command.json" in the base data folder, through which another
// program opens a measurement configuration or asks for an acquire-and-save:
//
//   { "Config": "<configuration relative to the base folder>", "Result": "", "Start": false }
//
// The main window calls tick() once a second while "Habilita Comando Externo" is ticked.
// A tick acts only when the file's last-write time differs from the one last handled:
// - "Config" naming a configuration other than the open one: the host opens it; "Result"
//   becomes "Opened" (or "Failed"), "Start" false, and nothing more happens in that tick;
// - otherwise "Start" true: the host acquires and saves; "Result" becomes "Saved" (or
//   "Failed"), "Start" false.
// The result is the real outcome, written back atomically with the other keys of the file
// kept. The time of the program's own write is remembered, so a failed command is tried
// once and again only after the other program rewrites the file. A file that cannot be read
// or parsed (for instance half written) is tried again at the next tick. While the host is
// busy (a reading, a scheduler run) or a command is being carried out, ticks do nothing and
// the file waits. An empty "Config" keeps the open configuration. When the other program
// rewrites the file while its command is carried out, the result is not written over the
// new command, which the next tick reads.

#include <QString>

class ExternalCommandHost
{
public:
    virtual ~ExternalCommandHost() = default;
    // DiretorioBase (empty when not set).
    virtual QString diretorioBase() const = 0;
    // NomeConfig: the open configuration's full path (empty when none).
    virtual QString currentConfiguration() const = 0;
    // AbreConfig: true when the configuration at path was opened.
    virtual bool openConfiguration(const QString &path) = 0;
    // Acquire-and-save: true only when the reading completed and every tab, the history rows
    // and the alarm-state file were saved.
    virtual bool acquireAndSave() = 0;
    // A reading, a scheduler run or another long operation is under way.
    virtual bool busy() const = 0;
};

class ExternalCommand
{
public:
    static constexpr const char *FileName = "Command.json";
    static constexpr const char *KeyConfig = "Config";
    static constexpr const char *KeyResult = "Result";
    static constexpr const char *KeyStart = "Start";
    static constexpr const char *Opened = "Opened";
    static constexpr const char *Saved = "Saved";
    static constexpr const char *Failed = "Failed";

    enum class Outcome {
        Idle,           // no file, or nothing new in it
        Busy,           // the host or a command under way: left for a later tick
        Unreadable,     // could not be read or parsed: tried again at the next tick
        NothingToDo,    // read, but neither a new configuration nor "Start" true
        Opened,
        OpenFailed,
        Saved,
        SaveFailed
    };

    explicit ExternalCommand(ExternalCommandHost &host);

    // One poll (the 1000 ms timer of the main window).
    Outcome tick();

    // Path of the command file of a base folder (an existing file that differs only in letter
    // case is found).
    static QString commandFilePath(const QString &diretorioBase);

    // Writes a new command file naming configPath (which must lie below diretorioBase) with
    // "Result" empty and "Start" false. False with a message in *error otherwise.
    static bool create(const QString &diretorioBase, const QString &configPath, QString *error = nullptr);

    // Why the last result could not be written back (full disk, read-only folder); empty
    // when it was written. The command was carried out once and is not repeated until the
    // file changes.
    QString lastWriteError() const { return m_writeError; }

private:
    // What identifies one version of the file: its last-write time (to the nanosecond where
    // the system keeps it), size and file number (a file replaced by a rename gets a new one).
    struct Stamp
    {
        qint64 modifiedNs = 0;
        qint64 size = -1;
        quint64 inode = 0;
        bool operator==(const Stamp &) const = default;
    };
    static Stamp stampOf(const QString &path);

    ExternalCommandHost &m_host;
    Stamp m_handled;          // DataMudouCommandExt: the file as last handled or written by us
    bool m_running = false;
    QString m_writeError;
};
