#pragma once
// Renaming and copying a measurement configuration (.CFG9) together with the names of its
// channels. The names are asked by the window; these functions check and apply them, and
// change nothing when the result could not be complete.

#include <QHash>
#include <QString>
#include <QStringList>

namespace ConfigTools {

// The "Nome" of every element of "Canais", in order; empty when the file cannot be read.
QStringList channelNames(const QString &configPath, QString *error = nullptr);

// A typed configuration name: trimmed, a trailing ".CFG9" (any case) dropped.
QString cleanName(const QString &typed);

enum class Outcome {
    Done,
    Cancelled,        // empty new name
    TargetExists,     // another configuration has the new name: nothing changed
    SameAsSource,     // a copy onto the configuration itself
    NothingToWrite,   // a copy that keeps every channel name
    Failed            // read or write error (see error)
};

struct RenameResult
{
    Outcome outcome = Outcome::Failed;
    QString error;
    QString newPath;                        // the configuration's path now
    QStringList renamedChannelFolders;      // new paths of channel folders renamed
    QStringList keptChannels;               // channels whose folder could not be renamed (kept their name)
    QStringList fixupFolders;               // folders whose references need the fix-up
    QHash<QString, QString> renamedConfigs; // for the fix-up: old file name -> new file name
};

// Renames configPath to <its folder>/<newName>.CFG9 and its channels to newChannels (same
// length as channelNames; an empty entry keeps the name). The target name is checked first;
// a channel's data folder is renamed with it, and a channel whose folder rename fails keeps
// its old name. The configuration's "NomeConfig" is its new relative path.
RenameResult renameConfiguration(const QString &diretorioBase, const QString &configPath, const QString &newName,
                                 const QStringList &newChannels);

struct CopyResult
{
    Outcome outcome = Outcome::Failed;
    QString error;
    QString newPath;
};

// Writes a copy of configPath as <its folder>/<newName>.CFG9 with the channel names
// newChannels, only when at least one channel name differs. An existing target is replaced
// only with overwrite; the configuration itself never.
CopyResult copyConfiguration(const QString &diretorioBase, const QString &configPath, const QString &newName,
                             const QStringList &newChannels, bool overwrite);

} // namespace ConfigTools
