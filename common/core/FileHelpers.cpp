/*
 * Deletes, trashes, moves, copies and measures files and folders given by path. The public
 * functions first strip trailing separators, then settle the real destination or the list of
 * matches, and leave the work on each entry to the recursive helpers removeEntry, copyEntry and
 * moveEntry. These treat a symbolic link as an entry of its own, so nothing behind a link is
 * deleted or copied. Deleting and merging go on after a failed entry and report it at the end,
 * while copying stops at the first failure. Nothing is rolled back beyond a half-made copy in
 * moveEntry.
 */
#include "common/core/FileHelpers.h"

#include "common/core/FastCopy.h"

#include "common/core/DayTime.h"
#include "platform/core/prompt/Prompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Gives the free functions below a tr() with the translation context "Geral", as they have no
// QObject class to take it from.
class Text
{
    Q_DECLARE_TR_FUNCTIONS(Geral)
};

// Hidden and system entries must be listed: moveEntry removes a merged source folder with rmdir,
// which fails while anything is left in it. Leaving out "." and ".." keeps the recursion from
// running back into the folder itself or its parent.
constexpr QDir::Filters AllEntries =
    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

bool isPattern(const QString &name)
{
    return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
}

// Entries of dir matching a name pattern; "*.*" means every entry, with or without a dot.
QFileInfoList matching(const QDir &dir, const QString &pattern)
{
    const QString p = pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern;
    return dir.entryInfoList(QStringList{p}, AllEntries);
}

// Removes one entry: a link or file by itself, a folder with its content.
bool removeEntry(const QFileInfo &info)
{
    // isDir() follows links, so the link test comes first; without it a link to a folder would
    // have the linked folder's content deleted.
    if (info.isSymLink() || !info.isDir())
        return QFile::remove(info.absoluteFilePath());
    return QDir(info.absoluteFilePath()).removeRecursively();
}

// Copies src (file or folder) to dst, replacing files. Appends the first failure to *why.
bool copyEntry(const QFileInfo &src, const QString &dst, QString *why)
{
    if (src.isSymLink()) {
        // QFile::link does not overwrite, so an old file or link has to go first. If dst is a real
        // folder the removal fails, and so does the link, which is then reported.
        QFile::remove(dst);
        if (!QFile::link(src.symLinkTarget(), dst)) {
            *why = Text::tr("não foi possível criar %1").arg(dst);
            return false;
        }
        return true;
    }
    if (src.isDir()) {
        if (!QDir().mkpath(dst)) {
            *why = Text::tr("não foi possível criar a pasta %1").arg(dst);
            return false;
        }
        const QDir dir(src.absoluteFilePath());
        const QFileInfoList entries = dir.entryInfoList(AllEntries);
        for (const QFileInfo &e : entries) {
            // The first failure ends the whole copy with its reason in *why; entries copied before
            // it stay in dst.
            if (!copyEntry(e, dst + QLatin1Char('/') + e.fileName(), why))
                return false;
        }
        return true;
    }
    const QFileInfo target(dst);
    // A file never replaces a real folder. A link to a folder passes this test and is removed
    // below like other links.
    if (target.isDir() && !target.isSymLink()) {
        *why = Text::tr("%1 é uma pasta").arg(dst);
        return false;
    }
    if (target.isSymLink() || (target.exists() && !target.isWritable()))
        QFile::remove(dst);   // a link itself is replaced (not the file it names), as is a read-only file
    QString error;
    // Only Failed is an error. An empty file gives EmptySource, which is a good copy here,
    // although FastCopy::CopyFile would answer false for it. Cancelled cannot occur without a
    // progress callback.
    if (FastCopy::copy(src.absoluteFilePath(), dst, FastCopy::Mode::Overwrite, {}, &error) == FastCopy::Result::Failed) {
        *why = Text::tr("%1 -> %2: %3").arg(src.absoluteFilePath(), dst, error);
        return false;
    }
    return true;
}

// Moves src (file or folder) to dst, merging into an existing folder.
bool moveEntry(const QFileInfo &src, const QString &dst)
{
    const QFileInfo target(dst);
    // exists() follows links and is false for a dangling one, so the link test is needed to see
    // that the name is taken.
    if (!target.exists() && !target.isSymLink()) {
        if (QDir().rename(src.absoluteFilePath(), dst))
            return true;
        // Another file system: copy, then delete what was copied.
        QString why;
        if (!copyEntry(src, dst, &why)) {
            // dst did not exist when this branch was entered, so removing the partial copy
            // destroys no earlier content.
            removeEntry(QFileInfo(dst));
            return false;
        }
        // The source is deleted only after a whole copy. If that deletion fails the result is
        // false, with the copy in place and the source whole or in part.
        return removeEntry(src);
    }
    // Two real folders are merged entry by entry; a subfolder present on both sides comes back
    // here through the recursion.
    if (src.isDir() && !src.isSymLink() && target.isDir() && !target.isSymLink()) {
        const QFileInfoList entries = QDir(src.absoluteFilePath()).entryInfoList(AllEntries);
        bool ok = true;
        // moveEntry stands before "&& ok" so that it still runs after an earlier failure; the
        // other order would skip the remaining entries.
        for (const QFileInfo &e : entries)
            ok = moveEntry(e, dst + QLatin1Char('/') + e.fileName()) && ok;
        // rmdir removes only an empty folder, so it is tried just when every entry has left.
        if (ok)
            ok = QDir().rmdir(src.absoluteFilePath());
        return ok;
    }
    const bool srcIsDir = src.isDir() && !src.isSymLink();
    const bool dstIsDir = target.isDir() && !target.isSymLink();
    if (srcIsDir || dstIsDir)
        return false;              // a folder and a file never replace each other
    // With dst gone, the call below takes the first branch: a rename, or a copy and delete.
    if (!QFile::remove(dst))
        return false;
    return moveEntry(src, dst);
}

// QFileInfo::fileName() is empty for a path ending in a separator, and the callers need that name
// to build a destination or to find a pattern. "/a/b//" becomes "/a/b"; a lone "/" stays, as one
// character is always kept.
QString stripTrailingSeparators(const QString &path)
{
    QString p = path;
    while (p.size() > 1 && (p.endsWith(QLatin1Char('/')) || p.endsWith(QLatin1Char('\\'))))
        p.chop(1);
    return p;
}

} // namespace

bool ApagaArquivos(const QString &path, bool confirm)
{
    const QString p = stripTrailingSeparators(path);
    if (p.isEmpty())
        return false;
    const QFileInfo info(p);
    QFileInfoList targets;
    if (isPattern(info.fileName())) {
        targets = matching(info.dir(), info.fileName());
    } else if (info.exists() || info.isSymLink()) {
        // The link test lets a dangling link be deleted too, since exists() is false for it.
        targets.append(info);
    }
    // Nothing to delete gives false before the user is asked.
    if (targets.isEmpty())
        return false;
    if (confirm) {
        const Prompter::Button answer = Prompter::instance().question(
            Text::tr("Confirmação"), Text::tr("Apagar definitivamente \"%1\"?").arg(path),
            {Prompter::Button::Yes, Prompter::Button::No}, Prompter::Button::No);
        if (answer != Prompter::Button::Yes)
            return false;
    }
    bool ok = true;
    // Each target is tried even after a failure; one failure is enough to make the result false.
    for (const QFileInfo &t : targets)
        ok = removeEntry(t) && ok;
    return ok;
}

// The path is taken literally: unlike ApagaArquivos, no pattern is expanded.
bool ApagaPasta(const QString &folder)
{
    const QString p = stripTrailingSeparators(folder);
    if (p.isEmpty() || !QFileInfo::exists(p))
        return false;
    // The trash lives in the user's data folder, which a fresh account may not have yet.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!data.isEmpty())
        QDir().mkpath(data);
    return QFile::moveToTrash(p);
}

bool MovePasta(const QString &source, const QString &target)
{
    const QString src = stripTrailingSeparators(source);
    const QString dst = stripTrailingSeparators(target);
    const QFileInfo srcInfo(src);
    if (src.isEmpty() || dst.isEmpty() || !srcInfo.exists())
        return false;
    const QFileInfo dstInfo(dst);
    QString dest = dst;
    // Moving "/a/x" to an existing "/b" gives "/b/x"; with "/b" missing, the folder itself becomes
    // "/b".
    if (dstInfo.isDir())
        dest = dst + QLatin1Char('/') + srcInfo.fileName();
    else if (!QDir().mkpath(dstInfo.absolutePath()))
        return false;
    const QString srcAbs = QDir::cleanPath(srcInfo.absoluteFilePath());
    const QString destAbs = QDir::cleanPath(QFileInfo(dest).absoluteFilePath());
    // The added separator keeps a sibling with a longer name apart: "/a/xy" is not inside "/a/x",
    // though it starts with the same text.
    if (destAbs == srcAbs || destAbs.startsWith(srcAbs + QLatin1Char('/')))
        return false;              // into itself
    return moveEntry(srcInfo, dest);
}

bool CopiaPasta(const QString &source, const QString &target, QString *message)
{
    // Returns false so that each error exit can set the message and leave in one statement; a null
    // message is allowed.
    const auto fail = [message](const QString &why) {
        if (message)
            *message = Text::tr(" Houve um erro na cópia das imagens: ") + why;
        return false;
    };
    if (message)
        message->clear();
    const QString src = stripTrailingSeparators(source);
    const QString dst = stripTrailingSeparators(target);
    if (src.isEmpty() || dst.isEmpty())
        return fail(Text::tr("caminho vazio"));
    const QFileInfo srcInfo(src);
    QString why;

    if (isPattern(srcInfo.fileName())) {
        if (!QDir().mkpath(dst))
            return fail(Text::tr("não foi possível criar a pasta %1").arg(dst));
        const QFileInfoList entries = matching(srcInfo.dir(), srcInfo.fileName());
        // A pattern that matches nothing still creates dst and succeeds. An error leaves the
        // entries already copied in place.
        for (const QFileInfo &e : entries) {
            if (!copyEntry(e, dst + QLatin1Char('/') + e.fileName(), &why))
                return fail(why);
        }
        return true;
    }
    if (!srcInfo.exists())
        return fail(Text::tr("%1 não existe").arg(src));
    QString dest = dst;
    if (QFileInfo(dst).isDir())
        dest = dst + QLatin1Char('/') + srcInfo.fileName();
    const QString srcAbs = QDir::cleanPath(srcInfo.absoluteFilePath());
    const QString destAbs = QDir::cleanPath(QFileInfo(dest).absoluteFilePath());
    // copyEntry creates the destination before listing the source, so a destination inside the
    // source would appear in that listing and be copied into itself again and again.
    if (destAbs == srcAbs || destAbs.startsWith(srcAbs + QLatin1Char('/')))
        return fail(Text::tr("a pasta de destino está dentro da origem"));
    if (!QDir().mkpath(QFileInfo(dest).absolutePath()))
        return fail(Text::tr("não foi possível criar a pasta %1").arg(QFileInfo(dest).absolutePath()));
    if (!copyEntry(srcInfo, dest, &why))
        return fail(why);
    return true;
}

qint64 TamanhoDiretorio(const QString &folder)
{
    const QFileInfo root(stripTrailingSeparators(folder));
    if (!root.isDir())
        return 0;
    qint64 sum = 0;
    // The iterator does not descend into linked folders; links themselves count nothing.
    QDirIterator it(root.absoluteFilePath(), QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System
                                                 | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        // isFile() follows links, so without the link test a link to a file would add its target's
        // size.
        if (info.isSymLink() || !info.isFile())
            continue;
        sum += info.size();
    }
    return sum;
}

QString DiretorioTemp()
{
    QString t = QDir::tempPath();
    // Callers can append a file name directly; the test avoids a double separator when the path
    // already ends in one.
    if (!t.endsWith(QLatin1Char('/')))
        t += QLatin1Char('/');
    return t;
}

double DataArquivo(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return 0.0;
    return DayTime::fromDateTime(info.lastModified());
}
