#include "common/core/FastCopy.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <vector>

#include <sys/stat.h>

namespace FastCopy {

namespace {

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

    if (sameFile(src, dst)) {
        setError(error, Text::tr("Origem e destino são o mesmo arquivo: %1").arg(src));
        return Result::Failed;
    }

    QFile in(src);
    if (!QFileInfo(src).isFile() || !in.open(QIODevice::ReadOnly)) {
        setError(error, Text::tr("Não foi possível abrir %1: %2").arg(src, in.errorString()));
        return Result::Failed;
    }
    const qint64 size = in.size();

    QFile out(dst);
    const QFileInfo targetInfo(dst);
    const bool existed = targetInfo.exists();
    // Only a regular file is ever deleted or cut back; a device or pipe is left alone, and a
    // link is never deleted (an append through it cuts the file it names back instead).
    const bool regularTarget = !existed || (targetInfo.isFile() && !targetInfo.isSymLink());
    const bool fileBehind = existed && targetInfo.isFile();
    const QIODevice::OpenMode openMode = mode == Mode::Append
        ? QIODevice::WriteOnly | QIODevice::Append
        : QIODevice::WriteOnly | QIODevice::Truncate;
    if (!out.open(openMode)) {
        setError(error, Text::tr("Não foi possível abrir %1: %2").arg(dst, out.errorString()));
        return Result::Failed;
    }
    const qint64 originalLength = mode == Mode::Append ? out.size() : 0;

    // Undoes this copy: a new or overwritten target goes, an appended one is cut back.
    const auto undo = [&]() {
        out.close();
        if (mode == Mode::Append && existed) {
            if (fileBehind)
                QFile::resize(dst, originalLength);
        } else if (regularTarget) {
            QFile::remove(dst);
        }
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
        qint64 written = out.write(buffer.data(), got);
        if (written >= 0 && written < got) {
            // One more attempt for the rest, as a device may take a block in two parts.
            const qint64 more = out.write(buffer.data() + written, got - written);
            written = more < 0 ? -1 : written + more;
        }
        if (written != got || !out.flush()) {
            setError(error, Text::tr("Erro de escrita em %1: %2").arg(dst, out.errorString()));
            undo();
            return Result::Failed;
        }
        copied += got;
        if (progress && !progress(source, copied, size)) {
            undo();
            setError(error, Text::tr("Cópia cancelada."));
            return Result::Cancelled;
        }
    }

    in.close();
    if (!out.flush()) {
        setError(error, Text::tr("Erro de escrita em %1: %2").arg(dst, out.errorString()));
        undo();
        return Result::Failed;
    }
    out.close();
    if (out.error() != QFileDevice::NoError) {
        setError(error, Text::tr("Erro de escrita em %1: %2").arg(dst, out.errorString()));
        undo();
        return Result::Failed;
    }
    return size == 0 ? Result::EmptySource : Result::Copied;
}

bool CopyFile(const QString &source, const QString &target, int mode)
{
    return copy(source, target, mode == 1 ? Mode::Append : Mode::Overwrite) == Result::Copied;
}

} // namespace FastCopy
