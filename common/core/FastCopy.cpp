/*
 * Copies a file block by block onto a target that is either replaced or extended, reporting
 * progress and allowing a cancel between blocks. Both modes share one loop and differ only in the
 * object that takes the bytes, Writer or Appender; its commit() closes a successful copy.
 */
#include "common/core/FastCopy.h"

#include "platform/core/io/AtomicWrite.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <vector>

#include <sys/stat.h>

namespace FastCopy {

namespace {

// Gives the free functions here a tr() with the translation context "FastCopy".
class Text
{
    Q_DECLARE_TR_FUNCTIONS(FastCopy)
};

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// True when both names reach the same file (also through links of either kind).
bool sameFile(const QString &a, const QString &b)
{
    struct stat sa {};
    struct stat sb {};
    // A name that cannot be reached, such as a target not yet created, counts as different.
    if (::stat(QFile::encodeName(a).constData(), &sa) != 0
        || ::stat(QFile::encodeName(b).constData(), &sb) != 0)
        return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

} // namespace

Result copy(const QString &source, const QString &target, Mode mode, const Progress &progress,
            QString *error)
{
    const QString src = QFileInfo(source).absoluteFilePath();
    const QString dst = QFileInfo(target).absoluteFilePath();

    // Tested before anything is opened: appending a file to itself would repeat its content.
    if (sameFile(src, dst)) {
        setError(error, Text::tr("Origem e destino são o mesmo arquivo: %1").arg(src));
        return Result::Failed;
    }

    QFile in(src);
    if (!QFileInfo(src).isFile() || !in.open(QIODevice::ReadOnly)) {
        setError(error, Text::tr("Não foi possível abrir %1: %2").arg(src, in.errorString()));
        return Result::Failed;
    }
    // Read once, so bytes added to the source later are not copied; a source that shrinks ends in
    // the read error below.
    const qint64 size = in.size();

    // Overwrite: a temporary beside the target, renamed over it only when all was written.
    // Append: added at the end, cut back to the earlier length on any failure or a cancel.
    AtomicWrite::Writer writer(dst);
    AtomicWrite::Appender appender(dst);
    const bool append = mode == Mode::Append;
    if (!(append ? appender.open() : writer.open())) {
        setError(error, append ? appender.errorString() : writer.errorString());
        return Result::Failed;
    }
    const auto undo = [&]() {
        if (append)
            appender.cancel();
        else
            writer.cancel();
    };

    std::vector<char> buffer(static_cast<std::size_t>(BlockSize));
    qint64 copied = 0;
    while (copied < size) {
        const qint64 want = qMin(BlockSize, size - copied);
        const qint64 got = in.read(buffer.data(), want);
        if (got <= 0) {
            setError(error, Text::tr("Erro de leitura em %1: %2").arg(src, in.errorString()));
            undo();
            return Result::Failed;
        }
        if (!(append ? appender.write(buffer.data(), got) : writer.write(buffer.data(), got))) {
            setError(error, append ? appender.errorString() : writer.errorString());
            return Result::Failed;
        }
        copied += got;
        // Also asked after the last block, so a cancel there still discards a fully written copy.
        if (progress && !progress(source, copied, size)) {
            undo();
            setError(error, Text::tr("Cópia cancelada."));
            return Result::Cancelled;
        }
    }

    in.close();
    if (!(append ? appender.commit() : writer.commit())) {
        setError(error, append ? appender.errorString() : writer.errorString());
        return Result::Failed;
    }
    // An empty source skips the loop but is still committed, and has its own result.
    return size == 0 ? Result::EmptySource : Result::Copied;
}

bool CopyFile(const QString &source, const QString &target, int mode)
{
    // Any mode other than 1 overwrites. An empty source answers false here, although copy() has
    // committed the target.
    return copy(source, target, mode == 1 ? Mode::Append : Mode::Overwrite) == Result::Copied;
}

} // namespace FastCopy
