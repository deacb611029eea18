/*
 * Loads a configuration as JSON, changes names in it and saves it under a given name in the same
 * folder. Both operations clean and check the new name first, then match the new channel names to
 * the elements of "Canais" by position. The rename also moves the channel folders and removes the
 * old file after the new one is saved; the copy leaves the channel folders alone. A result starts
 * as Failed, so a return after a read or save error sets no outcome.
 */
#include "files/core/datatree/ConfigTools.h"

#include "common/core/StoredPath.h"
#include "platform/core/json/JsonFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPair>

namespace ConfigTools {

namespace {

const QString kCfg = QStringLiteral(".CFG9");

bool readConfig(const QString &path, Json *doc, QString *error)
{
    JsonFile::ReadResult r = JsonFile::read(path);
    if (!r.ok() || !r.value.is_object()) {
        if (error)
            *error = r.ok() ? QCoreApplication::translate("ConfigTools", "Configuração inválida: %1").arg(path)
                            : r.error;
        return false;
    }
    *doc = std::move(r.value);
    return true;
}

// The pointer leads into doc and is good only while doc lives; null stands for a missing "Canais"
// or one that is not an array.
Json *channels(Json &doc)
{
    auto it = doc.find("Canais");
    return it != doc.end() && it->is_array() ? &*it : nullptr;
}

// Another file of the folder answers to the name in any letter case.
bool takenByOther(const QString &folder, const QString &name, const QString &self)
{
    // The names are listed and compared because asking for the file by name would miss other
    // letter cases on a case-sensitive file system. Folders and hidden entries count as taken too.
    for (const QString &e : QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        if (e.compare(name, Qt::CaseInsensitive) == 0 && QDir(folder).filePath(e) != self)
            return true;
    return false;
}

QString referenceOf(const QString &base, const QString &path)
{
    const QString rel = StoredPath::relativeTo(base, path);
    return rel.isEmpty() ? QFileInfo(path).fileName() : rel;
}

} // namespace

QStringList channelNames(const QString &configPath, QString *error)
{
    Json doc;
    if (!readConfig(configPath, &doc, error))
        return {};
    QStringList names;
    // An element that is not an object gives an empty name, so that positions still match those in
    // "Canais".
    if (Json *c = channels(doc))
        for (const Json &ch : *c)
            names << (ch.is_object() ? JsonFile::str(ch, "Nome") : QString());
    return names;
}

// " Pump .cfg9 " gives "Pump": the second trim removes the blank left before the suffix. A bare
// ".CFG9" ends up empty, which rename and copy treat as cancelled.
QString cleanName(const QString &typed)
{
    QString n = typed.trimmed();
    if (n.endsWith(kCfg, Qt::CaseInsensitive))
        n.chop(kCfg.size());
    return n.trimmed();
}

RenameResult renameConfiguration(const QString &diretorioBase, const QString &configPath, const QString &newName,
                                 const QStringList &newChannels)
{
    RenameResult res;
    const QFileInfo fi(configPath);
    const QString folder = fi.absolutePath();
    const QString oldFile = fi.fileName();
    const QString r = cleanName(newName);
    // A separator would lead into another folder; it is reported as Cancelled, without an error
    // text.
    if (r.isEmpty() || r.contains(QLatin1Char('/')) || r.contains(QLatin1Char('\\'))) {
        res.outcome = Outcome::Cancelled;
        return res;
    }
    const QString newFile = r + kCfg;
    const QString target = folder + QLatin1Char('/') + newFile;
    if (takenByOther(folder, newFile, fi.absoluteFilePath())) {
        res.outcome = Outcome::TargetExists;
        res.error = QCoreApplication::translate("ConfigTools", "Já existe uma configuração com o nome %1.").arg(r);
        return res;
    }
    Json doc;
    if (!readConfig(configPath, &doc, &res.error))
        return res;

    Json *chs = channels(doc);
    QList<QPair<QString, QString>> moved;   // (old, new) channel folders
    if (chs) {
        // The shorter list sets the end: extra names are ignored, and channels without one stay as
        // they are.
        for (qsizetype i = 0; i < newChannels.size() && i < qsizetype(chs->size()); ++i) {
            Json &ch = (*chs)[size_t(i)];
            if (!ch.is_object())
                continue;
            const QString old = JsonFile::str(ch, "Nome");
            const QString now = newChannels.at(i).trimmed();
            if (now.isEmpty() || now == old)
                continue;
            if (now.contains(QLatin1Char('/')) || now.contains(QLatin1Char('\\'))) {
                res.keptChannels << old;
                continue;
            }
            const QString oldDir = folder + QLatin1Char('/') + old;
            const QString newDir = folder + QLatin1Char('/') + now;
            // With an empty old name oldDir would be the configuration's own folder, which must
            // not be renamed. A channel without a data folder just gets its new name.
            if (!old.isEmpty() && QFileInfo(oldDir).isDir()) {
                // The channel keeps its name when its data cannot follow it.
                if (QFileInfo::exists(newDir) || !QDir().rename(oldDir, newDir)) {
                    res.keptChannels << old;
                    continue;
                }
                moved.append({oldDir, newDir});
                res.renamedChannelFolders << newDir;
            }
            // Reached only when the folder has moved or there was none to move.
            ch["Nome"] = JsonFile::fromQString(now);
        }
    }
    doc["NomeConfig"] = JsonFile::fromQString(referenceOf(diretorioBase, target));
    // The new file first, the old one removed after: an error leaves the configuration whole.
    if (!JsonFile::save(target, doc, &res.error)) {
        // The folders go back, so that the stored names and the data still agree.
        for (const auto &[from, to] : moved)
            QDir().rename(to, from);
        res.renamedChannelFolders.clear();
        return res;
    }
    if (target != fi.absoluteFilePath() && QFileInfo::exists(fi.absoluteFilePath()))
        QFile::remove(fi.absoluteFilePath());
    // Done does not mean that every channel was renamed; keptChannels tells which were refused.
    res.outcome = Outcome::Done;
    res.newPath = target;
    // With a new file name the whole folder needs the fix-up; when only channels changed, just
    // their renamed folders do.
    if (oldFile != newFile) {
        res.renamedConfigs.insert(oldFile, newFile);
        res.fixupFolders << folder;
    } else {
        res.fixupFolders = res.renamedChannelFolders;
    }
    return res;
}

CopyResult copyConfiguration(const QString &diretorioBase, const QString &configPath, const QString &newName,
                             const QStringList &newChannels, bool overwrite)
{
    CopyResult res;
    const QFileInfo fi(configPath);
    const QString c = cleanName(newName);
    if (c.isEmpty() || c.contains(QLatin1Char('/')) || c.contains(QLatin1Char('\\'))) {
        res.outcome = Outcome::Cancelled;
        return res;
    }
    const QString target = fi.absolutePath() + QLatin1Char('/') + c + kCfg;
    // Compared without case, since on some file systems both names are one file. overwrite does
    // not lift this.
    if ((c + kCfg).compare(fi.fileName(), Qt::CaseInsensitive) == 0) {
        res.outcome = Outcome::SameAsSource;
        return res;
    }
    Json doc;
    if (!readConfig(configPath, &doc, &res.error))
        return res;
    bool changed = false;
    if (Json *chs = channels(doc)) {
        for (qsizetype i = 0; i < newChannels.size() && i < qsizetype(chs->size()); ++i) {
            Json &ch = (*chs)[size_t(i)];
            if (!ch.is_object())
                continue;
            const QString now = newChannels.at(i);
            if (now != JsonFile::str(ch, "Nome")) {
                ch["Nome"] = JsonFile::fromQString(now);
                changed = true;
            }
        }
    }
    // Tested before the target, so a copy with nothing new ends here even when its name is taken.
    // NomeConfig is set later and does not count as a change.
    if (!changed) {
        res.outcome = Outcome::NothingToWrite;
        return res;
    }
    if (takenByOther(fi.absolutePath(), c + kCfg, QString()) && !overwrite) {
        res.outcome = Outcome::TargetExists;
        return res;
    }
    doc["NomeConfig"] = JsonFile::fromQString(referenceOf(diretorioBase, target));
    if (!JsonFile::save(target, doc, &res.error))
        return res;
    res.outcome = Outcome::Done;
    res.newPath = target;
    return res;
}

} // namespace ConfigTools
