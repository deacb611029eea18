// The import's view of the base folder: the answers it keeps are the disk's, also after the
// import made folders of its own.
#include "ExchangeSupport.h"

#include "common/core/StoredPath.h"
#include "files/core/alarmstate/CollectorAlarmState.h"
#include "routes/core/CollectorExchange.h"
#include "routes/core/CollectorImportFolders.h"
#include "signal/core/history/HistoryFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace exchangetest;
namespace CE = CollectorExchange;

namespace {

class CollectorImportFolders : public ExchangeTest
{
protected:
    // Every question of the table asked of the cache and of the disk directly.
    void expectTheDisksAnswers(CE::ImportFolders &folders, const char *when)
    {
        SCOPED_TRACE(when);
        const QString relative[] = {
            QStringLiteral("planta\\MAQ\\canal\\v 2KHZ 8k"),   // folders in another letter case
            QStringLiteral("Planta\\maq\\x.txt"),              // two folders differing only in case
            QStringLiteral("Planta\\Maq\\Canal\\Novo\\Tab"),   // missing tail kept as given
            QStringLiteral("PLANTA\\bomba\\..\\Maq"),
            QStringLiteral("\\Planta\\ARQUIVO"),
            QStringLiteral("planta/atalho/CANAL"),            // through a link
            QStringLiteral("Planta\\Quebrado"),               // a dangling link
            QStringLiteral("planta\\nova\\TAB\\h.HST9"),       // made by makePath below
        };
        for (const QString &r : relative)
            EXPECT_EQ(folders.resolve(base, r), StoredPath::resolve(base, r)) << r.toStdString();
        const QString whole[] = {
            at(QStringLiteral("planta/maq/canal/v 2khz 8k/251209_120000.zuno8")),
            at(QStringLiteral("Planta/Maq/Canal/V 2kHz 8k/251209_120500.ZUNO8")),   // not there
            at(QStringLiteral("Planta\\MAQ\\X.TXT")),
            at(QStringLiteral("PLANTA/MAQ")),
            at(QStringLiteral("Planta/Nova/tab/")),
            at(QStringLiteral("planta/NOVA")),
            base,
        };
        for (const QString &w : whole) {
            const QString found = folders.findExisting(w);
            EXPECT_EQ(found, StoredPath::findExisting(w)) << w.toStdString();
            EXPECT_EQ(folders.exists(found), QFileInfo::exists(found)) << found.toStdString();
            EXPECT_EQ(folders.exists(w), QFileInfo::exists(w)) << w.toStdString();
            EXPECT_EQ(folders.isDir(found), QFileInfo(found).isDir()) << found.toStdString();
        }
    }
};

TEST_F(CollectorImportFolders, AnswersAreTheDisksBeforeAndAfterAFolderIsMade)
{
    ASSERT_TRUE(write(at("Planta/Maq/Canal/V 2kHz 8k/V 2kHz 8k.HST9"), "{}"));
    ASSERT_TRUE(write(at("Planta/Maq/Canal/V 2kHz 8k/251209_120000.ZUNO8"), "[Geral]\r\n"));
    ASSERT_TRUE(write(at("Planta/maq/x.txt"), "x"));
    ASSERT_TRUE(write(at("Planta/Arquivo"), "x"));
    ASSERT_TRUE(QDir().mkpath(at("Planta/Bomba")));
    ASSERT_TRUE(QFile::link(at("Planta/Maq"), at("Planta/Atalho")));
    ASSERT_TRUE(QFile::link(at("Planta/nada"), at("Planta/Quebrado")));

    CE::ImportFolders folders;
    expectTheDisksAnswers(folders, "as found");
    // A folder made by the import is seen by every later question, in any letter case.
    EXPECT_TRUE(folders.makePath(at("Planta/Nova/Tab/")));
    EXPECT_TRUE(QFileInfo(at("Planta/Nova/Tab")).isDir());
    expectTheDisksAnswers(folders, "after makePath");
    // Where a file stands in the way, no folder is made, as QDir::mkpath says.
    EXPECT_FALSE(folders.makePath(at("Planta/Arquivo/Tab/")));
    EXPECT_TRUE(folders.makePath(at("Planta/Bomba")));
}

// One import: two point files name one channel in two letter cases, its folders still to be
// made; a third reading has a signal file there already, in another letter case. The second
// point's readings go into the folder the first one made (one history, no second folder), and
// the signal file that is there is neither replaced nor doubled.
TEST_F(CollectorImportFolders, AnImportFindsWhatItMadeAndWhatWasThere)
{
    const QString folder = card + QStringLiteral("/R");
    ASSERT_TRUE(write(folder + "/R.RotaQD1", "[Geral]\nNome=R\nNR_P=3\nPL=0\n"));
    const auto point = [](const char *nome, const QByteArray &readings) {
        return "[Dir]\n0=P\n1=M\n2=M\n[Geral]\nNr_Dir=3\nColetor=QD310\nNome=" + QByteArray(nome) + "\nNr_N=1\n[N_0]\nN=2\n"
               + readings;
    };
    ASSERT_TRUE(write(folder + "/R_0.QDRT1", point("Motor", "D_0=46000.5\t1\t2\n")));
    ASSERT_TRUE(write(folder + "/R_1.QDRT1", point("MOTOR", "D_0=46001.5\t3\t4\nD_1=46002.5\t5\t6\n")));
    ASSERT_TRUE(write(folder + "/R_2.QDRT1", point("OUTRO", "D_0=46000.5\t7\t8\n")));
    ASSERT_TRUE(QDir().mkpath(at("P/M")));
    const QString theirs = at("P/M/Outro/v 2khz 8k/251209_120000.zuno8");
    ASSERT_TRUE(write(theirs, "[Geral]\r\nPico=3\r\n"));

    AlarmState::CollectorAlarmStateWriter writer;
    CE::ImportOptions o;
    o.diretorioBase = base;
    o.summaryFolder = summary;
    o.alarmWriter = &writer;
    const CE::ImportResult r = CE::importReadings(o, folder + "/R.RotaQD1");
    EXPECT_TRUE(r.complete()) << r.skipped.join(u'\n').toStdString();
    EXPECT_EQ(r.rowsAdded, 4);
    EXPECT_EQ(r.signalFiles, 3);

    EXPECT_EQ(QDir(at("P/M")).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList({QStringLiteral("Motor"), QStringLiteral("Outro")}));
    const History::ReadResult motor = History::read(at("P/M/Motor/V 2kHz 8k/V 2kHz 8k.HST9"));
    EXPECT_EQ(motor.rows.size(), 3u);
    EXPECT_EQ(QDir(at("P/M/Motor/V 2kHz 8k")).entryList(QDir::Files).size(), 4);
    EXPECT_EQ(History::read(at("P/M/Outro/v 2khz 8k/V 2kHz 8k.HST9")).rows.size(), 1u);
    EXPECT_EQ(read(theirs), QByteArray("[Geral]\r\nPico=3\r\n"));
    EXPECT_EQ(QDir(at("P/M/Outro/v 2khz 8k")).entryList(QDir::Files),
              QStringList({QStringLiteral("251209_120000.zuno8"), QStringLiteral("V 2kHz 8k.HST9")}));
}

} // namespace
