/*
 * Checks the helpers that measure, delete, trash, move and copy whole folders, on real trees built
 * in temporary folders. A test writes small files with known sizes and fill bytes, calls one
 * helper, then compares the listing of the tree and the content of files that could have been
 * replaced. Refused operations are checked for their side effects as well, so the source and the
 * target must both still be there. Two tests change process-wide state, the prompter and the
 * environment, and put it back before they end.
 */
#include "common/core/DayTime.h"
#include "common/core/FileHelpers.h"
#include "platform/core/prompt/Prompter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Makes the parent folders as well, so one call can build a nested tree. The fill byte shows later
// which of two files with the same name survived.
void writeFile(const QString &path, qint64 size, char fill = 'x')
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(f.write(QByteArray(size, fill)), size);
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    // The marker has 9 bytes, so a check for a size of 10 can't pass on a missing file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Sorted relative paths of every file and folder below root.
QStringList tree(const QString &root)
{
    QStringList out;
    const QDir dir(root);
    // Names sort by character code, capitals first, and a folder comes directly before its
    // content: Maq/, Maq/Canal/, Maq/Canal/b.ZUNO8, Maq/a.ZUNO8. The expected lists depend on this
    // order.
    const QFileInfoList entries = dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                                    QDir::Name);
    for (const QFileInfo &e : entries) {
        out << e.fileName() + (e.isDir() ? QStringLiteral("/") : QString());
        // A linked folder is listed but not entered, so a link to a parent can't make the
        // recursion endless.
        if (e.isDir() && !e.isSymLink()) {
            for (const QString &sub : tree(e.absoluteFilePath()))
                out << e.fileName() + QLatin1Char('/') + sub;
        }
    }
    return out;
}

// Installs a scripted prompter for one test.
class PrompterScope
{
public:
    // The old prompter has to be read before the new one is set. Members are built in declaration
    // order, so scripted already exists when its address is handed over.
    PrompterScope() : previous(&Prompter::instance()) { Prompter::setInstance(&scripted); }
    // Runs before scripted is destroyed, so the global pointer never refers to a dead object. It
    // also runs when an ASSERT leaves the test early.
    ~PrompterScope() { Prompter::setInstance(previous); }
    ScriptedPrompter scripted;

private:
    // Borrowed, not owned; it must outlive this scope.
    Prompter *previous;
};

} // namespace

TEST(FolderSize, CountsFilesBelowWithoutFollowingLinks)
{
    QTemporaryDir tmp;
    const QString root = tmp.filePath(QStringLiteral("Máquina"));
    writeFile(root + QStringLiteral("/a.ZUNO8"), 60);
    writeFile(root + QStringLiteral("/.oculto"), 40);
    writeFile(root + QStringLiteral("/Canal 1/b.HST9"), 50);
    // 60 + 40 + 50 = 150, so the hidden file counts, and a slash at the end of the path makes no
    // difference.
    EXPECT_EQ(TamanhoDiretorio(root + QLatin1Char('/')), 150);
    EXPECT_EQ(TamanhoDiretorio(root), 150);

    // A link back to the top and a link to a big file outside count nothing.
    writeFile(tmp.filePath(QStringLiteral("fora.bin")), 1000);
    // Following this link would lead back to the root without end; following the next one would
    // add 1000 bytes.
    ASSERT_TRUE(QFile::link(root, root + QStringLiteral("/Canal 1/volta")));
    ASSERT_TRUE(QFile::link(tmp.filePath(QStringLiteral("fora.bin")), root + QStringLiteral("/fora")));
    EXPECT_EQ(TamanhoDiretorio(root), 150);

    // A missing folder measures 0, the same as an empty one.
    EXPECT_EQ(TamanhoDiretorio(tmp.filePath(QStringLiteral("nada"))), 0);

    // Sums beyond 32 bits (a sparse 5 GiB file).
    QFile big(root + QStringLiteral("/grande.bin"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // The size is set without writing data; where that fails, this check is left out. The expected
    // sum is 5368709120 + 150, and the cast before the shift keeps it in 64 bits.
    if (big.resize(qint64(5) << 30)) {
        big.close();
        EXPECT_EQ(TamanhoDiretorio(root), (qint64(5) << 30) + 150);
    }
}

TEST(DeleteFiles, DeletesExactlyWhatIsNamed)
{
    QTemporaryDir tmp;
    const QString base = tmp.path();
    // A path longer than 128 characters beside a sibling named by its first part.
    const QString longDir = base + QLatin1Char('/') + QString(90, QLatin1Char('d'));
    const QString longFile = longDir + QLatin1Char('/') + QString(60, QLatin1Char('f')) + QStringLiteral(".txt");
    ASSERT_GT(longFile.size(), 128);
    writeFile(longFile, 3);
    // With a base of 20 characters, folder and slashes take 112, so the first 128 end after 16 of
    // the 60 f's. A helper that cut its path at 128 would delete this sibling and leave the named
    // file.
    writeFile(longFile.left(128), 3);
    writeFile(longDir + QStringLiteral("/outro.txt"), 3);
    EXPECT_TRUE(ApagaArquivos(longFile, false));
    EXPECT_FALSE(QFileInfo::exists(longFile));
    EXPECT_TRUE(QFileInfo::exists(longFile.left(128)));
    EXPECT_TRUE(QFileInfo::exists(longDir + QStringLiteral("/outro.txt")));

    // A pattern deletes the matching entries only; a folder goes with its content.
    const QString m = base + QStringLiteral("/m");
    writeFile(m + QStringLiteral("/a.txt"), 1);
    writeFile(m + QStringLiteral("/b.txt"), 1);
    writeFile(m + QStringLiteral("/c.dat"), 1);
    // A folder whose name fits the pattern: *.txt has to remove it together with the file inside,
    // which has no extension.
    writeFile(m + QStringLiteral("/sub.txt/x"), 1);
    EXPECT_TRUE(ApagaArquivos(m + QStringLiteral("/*.txt"), false));
    EXPECT_EQ(tree(m), QStringList{QStringLiteral("c.dat")});
    writeFile(m + QStringLiteral("/sem extensao"), 1);
    EXPECT_TRUE(ApagaArquivos(m + QStringLiteral("/*.*"), false));   // every entry, dot or not
    // The pattern empties the folder but keeps the folder itself; the next call names it without a
    // pattern and removes it.
    EXPECT_TRUE(tree(m).isEmpty());
    EXPECT_TRUE(ApagaArquivos(m, false));
    EXPECT_FALSE(QFileInfo::exists(m));
    // Nothing is left to delete, and that counts as a failure.
    EXPECT_FALSE(ApagaArquivos(m, false));

    // A link to a folder is removed itself; the folder stays.
    writeFile(base + QStringLiteral("/alvo/keep.txt"), 1);
    ASSERT_TRUE(QFile::link(base + QStringLiteral("/alvo"), base + QStringLiteral("/link")));
    EXPECT_TRUE(ApagaArquivos(base + QStringLiteral("/link"), false));
    EXPECT_TRUE(QFileInfo::exists(base + QStringLiteral("/alvo/keep.txt")));
    // isSymLink looks at the link itself and not at what it points to, so this proves that the
    // link is gone.
    EXPECT_FALSE(QFileInfo(base + QStringLiteral("/link")).isSymLink());
}

TEST(DeleteFiles, AsksFirstWhenToldTo)
{
    PrompterScope prompts;
    QTemporaryDir tmp;
    const QString f = tmp.filePath(QStringLiteral("x.txt"));
    writeFile(f, 1);
    // Each queued answer serves one question, so it must be pushed before the call that asks. No
    // returns false and keeps the file.
    prompts.scripted.push(Prompter::Button::No);
    EXPECT_FALSE(ApagaArquivos(f, true));
    EXPECT_TRUE(QFileInfo::exists(f));
    prompts.scripted.push(Prompter::Button::Yes);
    EXPECT_TRUE(ApagaArquivos(f, true));
    EXPECT_FALSE(QFileInfo::exists(f));
    // One question for each call, also for the one that was refused.
    EXPECT_EQ(prompts.scripted.calls.size(), 2);
}

TEST(Trash, SendsTheFolderToTheUsersTrash)
{
    QTemporaryDir tmp;
    // The trash of a home on the same file system as the folder.
    const QByteArray oldHome = qgetenv("HOME");
    // Kept with its null state, because an unset variable must be unset again later and not become
    // an empty one.
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    qputenv("HOME", tmp.path().toUtf8());
    qputenv("XDG_DATA_HOME", tmp.filePath(QStringLiteral("share")).toUtf8());
    const QString folder = tmp.filePath(QStringLiteral("Dados/Máquina 1"));
    writeFile(folder + QStringLiteral("/a.CFG9"), 10);

    const bool moved = ApagaPasta(folder + QLatin1Char('/'));
    const QString trashed = tmp.filePath(QStringLiteral("share/Trash/files/Máquina 1/a.CFG9"));
    // The results are collected while the changed environment is in force. It is restored next and
    // the checks come last, so a failed check can't leave later tests with this home.
    const bool inTrash = QFileInfo::exists(trashed);
    qputenv("HOME", oldHome);
    if (oldData.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", oldData);

    EXPECT_TRUE(moved);
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_TRUE(inTrash);
    EXPECT_EQ(readFile(trashed).size(), 10);
    EXPECT_FALSE(ApagaPasta(tmp.filePath(QStringLiteral("nada"))));
}

TEST(MoveFolder, IntoAFolderToANewPathAndMerging)
{
    QTemporaryDir tmp;
    const QString base = tmp.path();
    writeFile(base + QStringLiteral("/Dados/Maq/a.ZUNO8"), 5, 'a');
    writeFile(base + QStringLiteral("/Dados/Maq/Canal/b.ZUNO8"), 6, 'b');
    QDir().mkpath(base + QStringLiteral("/Backup"));

    // Into an existing folder.
    EXPECT_TRUE(MovePasta(base + QStringLiteral("/Dados/Maq/"), base + QStringLiteral("/Backup")));
    // An existing target folder receives the source under its own name, Backup/Maq, and the source
    // is gone afterwards.
    EXPECT_FALSE(QFileInfo::exists(base + QStringLiteral("/Dados/Maq")));
    EXPECT_EQ(tree(base + QStringLiteral("/Backup")),
              (QStringList{"Maq/", "Maq/Canal/", "Maq/Canal/b.ZUNO8", "Maq/a.ZUNO8"}));

    // Again, with the same folder in the backup: the two merge, newer files replacing.
    writeFile(base + QStringLiteral("/Dados/Maq/a.ZUNO8"), 7, 'n');
    writeFile(base + QStringLiteral("/Dados/Maq/c.ZUNO8"), 1, 'c');
    // A plain rename can't replace a folder that has content, so the two trees must be joined
    // entry by entry. b.ZUNO8 exists only in the backup and stays, c.ZUNO8 is added, and a.ZUNO8
    // changes from 5 bytes of 'a' to 7 of 'n'.
    EXPECT_TRUE(MovePasta(base + QStringLiteral("/Dados/Maq"), base + QStringLiteral("/Backup")));
    EXPECT_EQ(tree(base + QStringLiteral("/Backup")),
              (QStringList{"Maq/", "Maq/Canal/", "Maq/Canal/b.ZUNO8", "Maq/a.ZUNO8", "Maq/c.ZUNO8"}));
    EXPECT_EQ(readFile(base + QStringLiteral("/Backup/Maq/a.ZUNO8")), QByteArray(7, 'n'));
    EXPECT_FALSE(QFileInfo::exists(base + QStringLiteral("/Dados/Maq")));

    // To a new path (its parents made).
    EXPECT_TRUE(MovePasta(base + QStringLiteral("/Backup/Maq"), base + QStringLiteral("/Novo/Lugar/Maq2")));
    // The target didn't exist, so its last part becomes the new name: Maq turns into Maq2 and not
    // Maq2/Maq.
    EXPECT_TRUE(QFileInfo::exists(base + QStringLiteral("/Novo/Lugar/Maq2/Canal/b.ZUNO8")));

    // Never into itself; a missing source fails.
    EXPECT_FALSE(MovePasta(base + QStringLiteral("/Novo"), base + QStringLiteral("/Novo/Lugar")));
    // The refusal has to come before anything moves, so the tree is still complete.
    EXPECT_TRUE(QFileInfo::exists(base + QStringLiteral("/Novo/Lugar/Maq2/Canal/b.ZUNO8")));
    EXPECT_FALSE(MovePasta(base + QStringLiteral("/nada"), base + QStringLiteral("/Backup")));

    // A folder never replaces a file of the same name.
    writeFile(base + QStringLiteral("/Alvo/Maq2"), 3, 'f');
    // Alvo exists, so the move aims at Alvo/Maq2, which is a file. Both that file and the source
    // tree must be unchanged after the refusal.
    EXPECT_FALSE(MovePasta(base + QStringLiteral("/Novo/Lugar/Maq2"), base + QStringLiteral("/Alvo")));
    EXPECT_EQ(readFile(base + QStringLiteral("/Alvo/Maq2")), QByteArray(3, 'f'));
    EXPECT_TRUE(QFileInfo::exists(base + QStringLiteral("/Novo/Lugar/Maq2/Canal/b.ZUNO8")));
}

TEST(MoveFolder, AcrossFileSystems)
{
    QTemporaryDir here;
    QTemporaryDir there(QStringLiteral("/dev/shm/zuno-move-XXXXXX"));
    // The test needs two different devices, because a rename can't cross between them and the move
    // has to copy and then delete. It is skipped where the second folder can't be made or lies on
    // the same device.
    if (!there.isValid() || QStorageInfo(here.path()).device() == QStorageInfo(there.path()).device())
        GTEST_SKIP() << "no second file system";
    writeFile(here.filePath(QStringLiteral("Maq/Canal/s.ZUNO8")), 2000, 's');
    EXPECT_TRUE(MovePasta(here.filePath(QStringLiteral("Maq")), there.path()));
    EXPECT_FALSE(QFileInfo::exists(here.filePath(QStringLiteral("Maq"))));
    EXPECT_EQ(readFile(there.filePath(QStringLiteral("Maq/Canal/s.ZUNO8"))), QByteArray(2000, 's'));
}

TEST(CopyFolder, CopiesAndReportsErrors)
{
    QTemporaryDir tmp;
    const QString base = tmp.path();
    writeFile(base + QStringLiteral("/Remoto/Maq/x.json"), 4, 'r');
    writeFile(base + QStringLiteral("/Remoto/y.json"), 2, 'y');
    writeFile(base + QStringLiteral("/Remoto/LEIAME"), 1, 'l');
    writeFile(base + QStringLiteral("/Resumo/y.json"), 9, 'o');   // replaced without asking

    // Starts with old text to prove that a success clears the message.
    QString message = QStringLiteral("stale");
    EXPECT_TRUE(CopiaPasta(base + QStringLiteral("/Remoto/*.*"), base + QStringLiteral("/Resumo"), &message));
    EXPECT_TRUE(message.isEmpty());
    // With the pattern, the content of Remoto is copied and not the folder itself. LEIAME has no
    // dot and is still matched by *.*.
    EXPECT_EQ(tree(base + QStringLiteral("/Resumo")), (QStringList{"LEIAME", "Maq/", "Maq/x.json", "y.json"}));
    EXPECT_EQ(readFile(base + QStringLiteral("/Resumo/y.json")), QByteArray(2, 'y'));

    // A folder into an existing folder, and to a new name.
    EXPECT_TRUE(CopiaPasta(base + QStringLiteral("/Remoto"), base + QStringLiteral("/Resumo"), &message));
    // Without a pattern, an existing target receives the folder under its own name.
    EXPECT_TRUE(QFileInfo::exists(base + QStringLiteral("/Resumo/Remoto/Maq/x.json")));
    // Copia doesn't exist yet, so it becomes the copy and there is no Copia/Remoto, even with the
    // slash after the source.
    EXPECT_TRUE(CopiaPasta(base + QStringLiteral("/Remoto/"), base + QStringLiteral("/Copia"), &message));
    EXPECT_EQ(tree(base + QStringLiteral("/Copia")), (QStringList{"LEIAME", "Maq/", "Maq/x.json", "y.json"}));
    EXPECT_TRUE(QFileInfo::exists(base + QStringLiteral("/Remoto/Maq/x.json")));

    // Errors come back as the message, nothing is shown.
    EXPECT_FALSE(CopiaPasta(base + QStringLiteral("/nada"), base + QStringLiteral("/Resumo"), &message));
    EXPECT_TRUE(message.startsWith(QStringLiteral(" Houve um erro na cópia das imagens: ")));
    // The fixed beginning has 37 characters, so more than 40 means that a reason follows it.
    EXPECT_GT(message.size(), 40);
    // A target inside its own source would be copied into itself over and over; the refusal must
    // come before the folder dentro is made.
    EXPECT_FALSE(CopiaPasta(base + QStringLiteral("/Copia"), base + QStringLiteral("/Copia/dentro"), &message));
    EXPECT_FALSE(QFileInfo::exists(base + QStringLiteral("/Copia/dentro")));
    writeFile(base + QStringLiteral("/Ocupado/Maq"), 1);           // a file where a folder must go
    EXPECT_FALSE(CopiaPasta(base + QStringLiteral("/Remoto/*"), base + QStringLiteral("/Ocupado"), &message));
    EXPECT_TRUE(message.startsWith(QStringLiteral(" Houve um erro na cópia das imagens: ")));
}

TEST(SmallHelpers, TempFolderAndFileDate)
{
    const QString t = DiretorioTemp();
    // Callers can append a file name directly, without adding a separator.
    EXPECT_TRUE(t.endsWith(QLatin1Char('/')));
    EXPECT_TRUE(QFileInfo(t).isDir());

    QTemporaryDir tmp;
    const QString f = tmp.filePath(QStringLiteral("Command.json"));
    writeFile(f, 2);
    QFile file(f);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QDateTime when(QDate(2024, 3, 5), QTime(7, 8, 9, 250));
    // The time can only be set on an open file, and it is set after the content is written,
    // because a write would move it to the present.
    ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
    file.close();
    // The 250 ms must survive as well: 07:08:09.250 is 25689.25 seconds, so the value is about
    // 45356.29733.
    EXPECT_DOUBLE_EQ(DataArquivo(f), DayTime::fromDateTime(when));
    // A missing file gives 0.0, which as a day value is also 1899-12-30 at midnight, so callers
    // must treat 0 as no date.
    EXPECT_EQ(DataArquivo(tmp.filePath(QStringLiteral("nada.json"))), 0.0);
}
