/*
 * Checks a block-wise file copy that either replaces its target or appends to it, and the promise
 * that a copy which doesn't finish leaves the target as it was. Each test builds real files in its
 * own temporary folder, runs the copy, then compares the result code, the bytes of the target and
 * often the number of files left behind. The progress callback is also the tests' lever: it
 * records counts, cancels by returning false, or changes the source between two blocks. Failures
 * inside the write path are injected through a global fault hook that has to be cleared after each
 * use.
 */
#include "common/core/FastCopy.h"

#include "platform/core/io/AtomicWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cerrno>
#include <unistd.h>

namespace {

// Repeatable bytes that expose misplaced data. The first term alone repeats every 256 bytes; i >>
// 9 adds one more for each 512-byte stretch, so data displaced by 512 bytes no longer compares
// equal. Different seeds below 256 give different contents.
QByteArray pattern(qint64 size, int seed)
{
    QByteArray b(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        b[i] = char((i * 131 + seed * 7 + (i >> 9)) & 0xFF);
    return b;
}

// ASSERT needs a void function and returns only from this helper, so the calling test continues
// after a failure here. The QFile closes on return, which puts the bytes on disk before the copy
// reads them.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    // The marker keeps a missing file apart from an empty one, which matters where an empty source
    // must still leave an empty target.
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return f.readAll();
}

struct Call { qint64 copied; qint64 total; };

} // namespace

// Sizes around the 512 KiB block, in both modes, against an existing target.
TEST(FastCopy, CopiesWholeFilesInBlocks)
{
    // These give 0, 1, 1, 2 and 3 blocks: nothing, a short block, exactly one block, one byte
    // over, and two full blocks plus a rest.
    const qint64 sizes[] = {0, 10, 524288, 524289, 1200000};
    const QByteArray before = pattern(700000, 99);   // longer than some sources: must not survive
    for (FastCopy::Mode mode : {FastCopy::Mode::Overwrite, FastCopy::Mode::Append}) {
        for (qint64 size : sizes) {
            SCOPED_TRACE(testing::Message() << "mode " << int(mode) << " size " << size);
            QTemporaryDir tmp;
            const QString src = tmp.filePath(QStringLiteral("origem ção.ZUNO8"));
            const QString dst = tmp.filePath(QStringLiteral("destino.ZUNO8"));
            const QByteArray data = pattern(size, int(size % 251));
            writeFile(src, data);
            // Five old bytes put the appended data at an offset that is not a multiple of the
            // block size.
            const QByteArray old = mode == FastCopy::Mode::Append ? QByteArray("12345") : before;
            writeFile(dst, old);

            std::vector<Call> calls;
            const auto result = FastCopy::copy(src, dst, mode, [&](const QString &s, qint64 c, qint64 t) {
                EXPECT_EQ(s, src);
                calls.push_back({c, t});
                return true;
            });
            // An empty source has its own result, yet the mode still applies: an overwrite leaves
            // the target empty and an append leaves its five bytes.
            EXPECT_EQ(result, size == 0 ? FastCopy::Result::EmptySource : FastCopy::Result::Copied);
            EXPECT_EQ(readFile(dst), mode == FastCopy::Mode::Append ? old + data : data);
            EXPECT_EQ(readFile(src), data);

            // One call per block, with the running count.
            const qint64 blocks = (size + FastCopy::BlockSize - 1) / FastCopy::BlockSize;
            // Rounded up: 524289 bytes give (524289 + 524287) / 524288 = 2, and 0 bytes give 0, so
            // an empty source never calls back. ASSERT guards the indexing below.
            ASSERT_EQ(qint64(calls.size()), blocks);
            for (qint64 k = 0; k < blocks; ++k) {
                // For 1200000 bytes the counts run 524288, 1048576, 1200000; qMin caps the last,
                // short block.
                EXPECT_EQ(calls[std::size_t(k)].copied, qMin(size, (k + 1) * FastCopy::BlockSize));
                EXPECT_EQ(calls[std::size_t(k)].total, size);
            }

            // The Boolean form: true only for a non-empty source copied whole.
            QFile::remove(dst);
            EXPECT_EQ(FastCopy::CopyFile(src, dst, int(mode)), size > 0);
            // With the target removed first, both modes have to create it and end with the same
            // bytes. The empty source returns false but still creates an empty file.
            EXPECT_TRUE(QFileInfo::exists(dst));
            EXPECT_EQ(readFile(dst), data);
        }
    }
}

TEST(FastCopy, CancelLeavesNoTrace)
{
    QTemporaryDir tmp;
    const QString src = tmp.filePath(QStringLiteral("src.bin"));
    const QByteArray data = pattern(1200000, 3);
    writeFile(src, data);
    // The callback runs after a block is copied, so returning false at the first call stops with
    // 524288 of the 1200000 bytes done and there is output to undo.
    const auto cancelAfterFirst = [](const QString &, qint64, qint64) { return false; };

    // An overwrite that is cancelled keeps the old target whole; a new one is not created.
    const QString over = tmp.filePath(QStringLiteral("over.bin"));
    writeFile(over, "old content");
    EXPECT_EQ(FastCopy::copy(src, over, FastCopy::Mode::Overwrite, cancelAfterFirst),
              FastCopy::Result::Cancelled);
    EXPECT_EQ(readFile(over), QByteArray("old content"));
    const QString newOver = tmp.filePath(QStringLiteral("new-over.bin"));
    EXPECT_EQ(FastCopy::copy(src, newOver, FastCopy::Mode::Overwrite, cancelAfterFirst),
              FastCopy::Result::Cancelled);
    EXPECT_FALSE(QFileInfo::exists(newOver));
    // Only src.bin and over.bin may remain. Hidden files are counted too, since a temporary could
    // have a dot name.
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "no temporary left";

    // An append that is cancelled keeps the earlier content, cut back to its length.
    const QString app = tmp.filePath(QStringLiteral("app.bin"));
    writeFile(app, "earlier readings");
    EXPECT_EQ(FastCopy::copy(src, app, FastCopy::Mode::Append, cancelAfterFirst),
              FastCopy::Result::Cancelled);
    EXPECT_EQ(readFile(app), QByteArray("earlier readings"));

    // Through a link: the file it names is cut back and the link stays.
    const QString linked = tmp.filePath(QStringLiteral("linked.bin"));
    const QString link = tmp.filePath(QStringLiteral("link.bin"));
    writeFile(linked, "earlier readings");
    ASSERT_TRUE(QFile::link(linked, link));
    // Undoing an append must shorten the file behind the link. Deleting the path or renaming
    // another file over it would lose the link.
    EXPECT_EQ(FastCopy::copy(src, link, FastCopy::Mode::Append, cancelAfterFirst),
              FastCopy::Result::Cancelled);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readFile(linked), QByteArray("earlier readings"));

    const QString fresh = tmp.filePath(QStringLiteral("fresh.bin"));
    EXPECT_EQ(FastCopy::copy(src, fresh, FastCopy::Mode::Append, cancelAfterFirst),
              FastCopy::Result::Cancelled);
    // The append itself created this target, so undoing it means removing the file and not leaving
    // an empty one.
    EXPECT_FALSE(QFileInfo::exists(fresh));
    EXPECT_EQ(readFile(src), data);
}

TEST(FastCopy, UnreadableSourcesLeaveTheTargetUntouched)
{
    QTemporaryDir tmp;
    const QString dst = tmp.filePath(QStringLiteral("dst.bin"));
    writeFile(dst, "keep me");
    QDir(tmp.path()).mkdir(QStringLiteral("pasta"));
    const QString sources[] = {tmp.filePath(QStringLiteral("missing.bin")),
                               tmp.filePath(QStringLiteral("pasta"))};
    // One source doesn't exist and the other is a folder, which can't be read as a file. Both must
    // be rejected before the target is truncated or extended.
    for (const QString &src : sources) {
        for (int mode : {0, 1}) {
            QString error;
            // The empty braces pass no progress callback, so the copy must check for one before
            // calling it.
            EXPECT_EQ(FastCopy::copy(src, dst, FastCopy::Mode(mode), {}, &error),
                      FastCopy::Result::Failed);
            EXPECT_FALSE(error.isEmpty());
            EXPECT_FALSE(FastCopy::CopyFile(src, dst, mode));
            EXPECT_EQ(readFile(dst), QByteArray("keep me")) << src.toStdString();
        }
    }
}

TEST(FastCopy, UnwritableTargetsFail)
{
    QTemporaryDir tmp;
    const QString src = tmp.filePath(QStringLiteral("src.bin"));
    writeFile(src, pattern(600000, 5));
    const QString folder = tmp.filePath(QStringLiteral("pasta"));
    QDir(tmp.path()).mkdir(QStringLiteral("pasta"));

    for (int mode : {0, 1}) {
        EXPECT_FALSE(FastCopy::CopyFile(src, tmp.filePath(QStringLiteral("no/such/dir/x.bin")), mode));
        // A missing parent folder is an error; the copy must not create the path on the way.
        EXPECT_FALSE(QFileInfo::exists(tmp.filePath(QStringLiteral("no"))));
        EXPECT_FALSE(FastCopy::CopyFile(src, folder, mode));
        EXPECT_TRUE(QFileInfo(folder).isDir());
    }
    // A device that is always full: the write fails, and the device is left alone.
    if (QFileInfo::exists(QStringLiteral("/dev/full"))) {
        QString error;
        // Opening this device succeeds and each write reports that no space is left. An overwrite
        // that renamed a temporary over the path, or removed it after the failure, would destroy
        // the device node if the tests have the rights for it.
        EXPECT_EQ(FastCopy::copy(src, QStringLiteral("/dev/full"), FastCopy::Mode::Overwrite, {}, &error),
                  FastCopy::Result::Failed);
        EXPECT_FALSE(error.isEmpty());
        EXPECT_TRUE(QFileInfo::exists(QStringLiteral("/dev/full")));
    }
}

TEST(FastCopy, ASourceThatShrinksMidwayStopsTheCopy)
{
    for (FastCopy::Mode mode : {FastCopy::Mode::Overwrite, FastCopy::Mode::Append}) {
        QTemporaryDir tmp;
        const QString src = tmp.filePath(QStringLiteral("src.bin"));
        const QString dst = tmp.filePath(QStringLiteral("dst.bin"));
        writeFile(src, pattern(1200000, 8));
        writeFile(dst, "abc");
        int calls = 0;
        // The first call comes with the read position at 524288. Cutting the source to 1000 bytes
        // puts its end behind that position, so the copy gets no more data although 1200000 bytes
        // were expected. It must report failure and not take the early end as success, and no
        // second call may follow.
        const auto result = FastCopy::copy(src, dst, mode, [&](const QString &, qint64, qint64) {
            if (++calls == 1)
                QFile::resize(src, 1000);   // the next read finds nothing
            return true;
        });
        EXPECT_EQ(result, FastCopy::Result::Failed);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(readFile(dst), QByteArray("abc"));
    }
}

TEST(FastCopy, AFileIsNeverCopiedOntoItself)
{
    QTemporaryDir tmp;
    const QString src = tmp.filePath(QStringLiteral("same.bin"));
    const QByteArray data = pattern(1000, 1);
    writeFile(src, data);
    QFile::link(src, tmp.filePath(QStringLiteral("alias.bin")));
    const QString hard = tmp.filePath(QStringLiteral("hard.bin"));
    // QFile::link makes symbolic links here, so the hard link needs the system call. Its two names
    // are equal paths to one file and resolving links doesn't join them; only comparing the file's
    // identity does.
    ASSERT_EQ(::link(QFile::encodeName(src).constData(), QFile::encodeName(hard).constData()), 0);
    for (int mode : {0, 1}) {
        // Truncating the target would empty the source, and appending would read back what was
        // just written, so both modes must refuse before touching the file.
        EXPECT_FALSE(FastCopy::CopyFile(src, src, mode));
        EXPECT_FALSE(FastCopy::CopyFile(src, tmp.filePath(QStringLiteral("alias.bin")), mode));
        EXPECT_FALSE(FastCopy::CopyFile(hard, src, mode));
        EXPECT_EQ(readFile(src), data);
    }
}

TEST(FastCopy, SizesAbove4GiB)
{
    // A sparse source of 4 GiB + 10 bytes: sizes and counts must not wrap at 32 bits.
    QTemporaryDir tmp;
    const QString src = tmp.filePath(QStringLiteral("big.bin"));
    // Cut to 32 bits this size would be 10, so the copy would report a total of 10 and finish
    // after one block.
    const qint64 size = (qint64(1) << 32) + 10;
    {
        QFile f(src);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The size is set without writing data, so on a file system with sparse files the source
        // takes almost no space. The block around it closes the file before the copy opens it.
        if (!f.resize(size))
            GTEST_SKIP() << "no sparse files here";
    }
    qint64 lastTotal = -1;
    int calls = 0;
    // Cancel after a few blocks: enough to see the size; the target must vanish.
    const QString dst = tmp.filePath(QStringLiteral("big-copy.bin"));
    const auto result = FastCopy::copy(src, dst, FastCopy::Mode::Overwrite,
                                       [&](const QString &, qint64, qint64 t) {
                                           lastTotal = t;
                                           // True for calls 1 and 2, false for call 3, so about
                                           // 1.5 MiB are copied instead of 4 GiB.
                                           return ++calls < 3;
                                       });
    EXPECT_EQ(result, FastCopy::Result::Cancelled);
    EXPECT_EQ(lastTotal, size);
    EXPECT_FALSE(QFileInfo::exists(dst));
}

// A disk that fails in the middle (full, or an I/O error at fsync or rename): the copy reports
// it, an overwritten target keeps its old bytes, an appended one is cut back, nothing is left.
TEST(FastCopy, AWriteThatFailsAnywhereLeavesTheTargetAsItWas)
{
    using Step = AtomicWrite::Step;
    // Each row picks one point of the write by step and index. The second Write row lets an
    // earlier write through, so part of the output exists when the fault strikes.
    const struct { Step step; int index; } faults[] = {
        {Step::Open, 0}, {Step::Write, 0}, {Step::Write, 1}, {Step::Sync, 0}, {Step::Close, 0}, {Step::Rename, 0}};
    for (const FastCopy::Mode mode : {FastCopy::Mode::Overwrite, FastCopy::Mode::Append}) {
        for (const auto &f : faults) {
            // The fault would never fire here: hits would stay 0 and the copy would succeed.
            if (mode == FastCopy::Mode::Append && f.step == Step::Rename)
                continue;   // an append renames nothing
            SCOPED_TRACE(testing::Message() << "mode " << int(mode) << " step " << int(f.step) << " #" << f.index);
            QTemporaryDir tmp;
            const QString src = tmp.filePath(QStringLiteral("src.HST9"));
            const QString dst = tmp.filePath(QStringLiteral("dst.HST9"));
            writeFile(src, pattern(1200000, 4));   // three blocks
            writeFile(dst, "earlier rows");
            int hits = 0;
            AtomicWrite::setFaultHook([&](Step s, int i, const QString &) {
                // The count is raised only when step and index both match, and it is then nonzero,
                // so the match returns ENOSPC. Any other point returns 0 and goes on normally.
                return s == f.step && i == f.index && ++hits ? ENOSPC : 0;
            });
            QString error;
            const FastCopy::Result r = FastCopy::copy(src, dst, mode, {}, &error);
            // The hook is global and holds references to hits and f, which end with this pass.
            // Clearing it before the checks keeps it from being called with dead references in the
            // next one.
            AtomicWrite::setFaultHook({});
            // Proves that the failure came from the injected fault and that the step was reached
            // once, without a retry.
            EXPECT_EQ(hits, 1);
            EXPECT_EQ(r, FastCopy::Result::Failed);
            EXPECT_TRUE(error.contains(QStringLiteral("dst.HST9"))) << error.toStdString();
            EXPECT_EQ(readFile(dst), QByteArray("earlier rows"));
            // The source and the target, hidden files included; a leftover temporary would make
            // three.
            EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
        }
    }
}
