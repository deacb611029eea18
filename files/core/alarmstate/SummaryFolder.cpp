/*
 * Keeps a summary folder in step with the base data folder by moving alarm-state files and copying
 * machine registers with their photos. moveNeeded decides whether a change of folder calls for a
 * move, and transfer then walks the base tree once, gathers the paths, and only afterwards moves
 * and copies. copyRegister does the copying for a single register. Everything lands at the same
 * relative path below the target, and an empty relative path means the file is not below the base
 * and is left alone.
 */
#include "files/core/alarmstate/SummaryFolder.h"

#include "common/core/FastCopy.h"
#include "common/core/StoredPath.h"
#include "files/core/alarmstate/AlarmStateFile.h"
#include "platform/core/json/JsonFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace SummaryFolder {

namespace {

// Backslashes become slashes before cleanPath, which would otherwise leave them as ordinary
// characters on Linux.
QString cleanFolder(const QString &path)
{
    QString p = path;
    p.replace(u'\\', u'/');
    return QDir::cleanPath(p);
}

QString withSlash(const QString &folder)
{
    const QString f = cleanFolder(folder);
    // The root folder "/" already ends in a slash after cleaning, so a second one is not added.
    return f.endsWith(u'/') ? f : f + u'/';
}

bool isAlarmStateFile(const QString &path)
{
    const JsonFile::ReadResult r = JsonFile::read(path);
    return r.ok() && AlarmState::isAlarmStateDocument(r.value);
}

// Register of folder dir: <dir>/<dir name>.CDT1 in any letter case; empty when there is none.
QString registerOf(const QString &dir)
{
    const QString name = QFileInfo(dir).fileName();
    // A root folder has no name, hence no register named after it.
    if (name.isEmpty())
        return QString();
    const QString path = StoredPath::findExisting(dir + u'/' + name + QStringLiteral(".CDT1"));
    return QFileInfo(path).isFile() ? path : QString();
}

bool copyOver(const QString &source, const QString &target, QString *error)
{
    if (!QDir().mkpath(QFileInfo(target).absolutePath())) {
        if (error)
            *error = QStringLiteral("cannot create %1").arg(QFileInfo(target).absolutePath());
        return false;
    }
    const FastCopy::Result r = FastCopy::copy(source, target, FastCopy::Mode::Overwrite, {}, error);
    // An empty source counts as copied, so a zero-length register or photo is no failure.
    return r == FastCopy::Result::Copied || r == FastCopy::Result::EmptySource;
}

} // namespace

bool sameFolder(const QString &a, const QString &b)
{
    // Two blank paths are the same folder, a blank and a set one are not. Settled first because a
    // cleaned empty path must not be resolved against the current directory.
    if (a.trimmed().isEmpty() || b.trimmed().isEmpty())
        return a.trimmed().isEmpty() && b.trimmed().isEmpty();
    const QString ca = QFileInfo(cleanFolder(a)).canonicalFilePath();
    const QString cb = QFileInfo(cleanFolder(b)).canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist, so links are resolved only when
    // both sides exist; otherwise the cleaned texts are compared.
    if (!ca.isEmpty() && !cb.isEmpty())
        return ca == cb;
    return cleanFolder(a) == cleanFolder(b);
}

bool moveNeeded(const QString &diretorioBase, const QString &oldSummary, const QString &newSummary)
{
    if (newSummary.trimmed().isEmpty() || diretorioBase.trimmed().isEmpty())
        return false;
    // A blank old summary folder is not the same as a set base folder, so nothing moves in that
    // case.
    if (!sameFolder(oldSummary, diretorioBase) || sameFolder(newSummary, oldSummary))
        return false;
    return QFileInfo(cleanFolder(newSummary)).isDir();
}

TransferReport transfer(const QString &diretorioBase, const QString &newSummary)
{
    TransferReport report;
    const QString base = withSlash(diretorioBase);
    const QString target = withSlash(newSummary);
    if (diretorioBase.trimmed().isEmpty() || newSummary.trimmed().isEmpty() || sameFolder(base, target))
        return report;
    const QString canonicalTarget = QFileInfo(cleanFolder(newSummary)).canonicalFilePath();
    // The external command file of the base folder belongs to the program that writes it.
    const QString commandFile = QFileInfo(base + QStringLiteral("Command.json")).absoluteFilePath();
    auto isCommandFile = [&](const QString &path) {
        return QFileInfo(path).absoluteFilePath().compare(commandFile, Qt::CaseInsensitive) == 0;
    };
    auto insideTarget = [&](const QString &path) {
        // A target that does not exist yet cannot hold any of the walked entries.
        if (canonicalTarget.isEmpty())
            return false;
        const QString c = QFileInfo(path).canonicalFilePath();
        // The slash keeps neighbours apart: with target "/d/sum", "/d/sum/a" is inside and
        // "/d/sum2" is not.
        return c == canonicalTarget || c.startsWith(canonicalTarget + u'/');
    };

    // Collected first, so that nothing moved is met again by the walk.
    QStringList alarmFiles;
    // The iterator yields only what lies below its start, so the base folder is entered by hand
    // for its own register.
    QStringList folders{cleanFolder(diretorioBase)};
    QDirIterator it(cleanFolder(diretorioBase), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        if (insideTarget(path))
            continue;
        if (info.isDir()) {
            // The cheap name tests come first, so only files with the json suffix are opened and
            // parsed.
            folders << path;
        } else if (info.isFile() && info.suffix().compare(QLatin1String("json"), Qt::CaseInsensitive) == 0
                   && !isCommandFile(path) && isAlarmStateFile(path)) {
            alarmFiles << path;
        }
    }

    for (const QString &path : std::as_const(alarmFiles)) {
        const QString rel = AlarmState::relativeBelow(base, path);
        const QString to = target + rel;
        // The conditions run in order and the rename comes last, once the target is known to be
        // free and its folder exists. QFile::rename also refuses an existing target. A failure at
        // any step puts the file in kept under its old path.
        if (rel.isEmpty() || QFileInfo::exists(to) || !QDir().mkpath(QFileInfo(to).absolutePath())
            || !QFile::rename(path, to)) {
            report.kept << path;
            continue;
        }
        report.moved << to;
    }

    // A register or photo that cannot be copied is simply absent from copied; kept lists
    // alarm-state files only.
    for (const QString &dir : std::as_const(folders)) {
        const QString reg = registerOf(dir);
        if (reg.isEmpty())
            continue;
        const QString rel = AlarmState::relativeBelow(base, reg);
        if (rel.isEmpty())
            continue;
        const QString to = target + rel;
        if (copyOver(reg, to, nullptr))
            report.copied << to;
        const QString photo = photoPath(reg);
        if (QFileInfo(photo).isFile()) {
            // Looked up on the target side as well, so an older photo there named ".JPG" is
            // overwritten instead of gaining a twin.
            const QString photoTo = photoPath(to);
            if (copyOver(photo, photoTo, nullptr))
                report.copied << photoTo;
        }
    }
    return report;
}

QString photoPath(const QString &registerPath)
{
    const QFileInfo info(registerPath);
    const QString dir = info.path();
    // Only the last extension goes: "a.b.CDT1" gives "a.b.jpg". A name such as ".CDT1" has an
    // empty base name, so the whole name serves as the stem.
    const QString stem = info.completeBaseName().isEmpty() ? info.fileName() : info.completeBaseName();
    return StoredPath::findExisting(dir + u'/' + stem + QStringLiteral(".jpg"));
}

RegisterCopy copyRegister(const QString &diretorioBase, const QString &summaryFolder, const QString &registerPath)
{
    RegisterCopy result;
    if (registerPath.isEmpty() || !QFileInfo(registerPath).isFile() || summaryFolder.trimmed().isEmpty()
        || !QFileInfo(cleanFolder(summaryFolder)).isDir() || sameFolder(diretorioBase, summaryFolder))
        return result;
    const QString rel = AlarmState::relativeBelow(diretorioBase, registerPath);
    // The register lies outside the base folder, so it has no relative place in the summary
    // folder.
    if (rel.isEmpty())
        return result;
    const QString target = withSlash(summaryFolder) + rel;
    QString error;
    result.registerCopied = copyOver(registerPath, target, &error);
    if (!result.registerCopied)
        result.error = error;
    const QString photo = photoPath(registerPath);
    if (QFileInfo(photo).isFile()) {
        // Cleared so that a message from the register copy is not taken for one about the photo.
        error.clear();
        const QFileInfo t(target);
        const QString photoTarget = t.path() + u'/' + t.completeBaseName() + QStringLiteral(".jpg");
        result.photoCopied = copyOver(photo, photoTarget, &error);
        // The register's error has priority; the photo's is kept only when there is none.
        if (!result.photoCopied && result.error.isEmpty())
            result.error = error;
    }
    return result;
}

} // namespace SummaryFolder
