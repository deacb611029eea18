// Import of collector readings into histories, signal summaries and alarm-state files, and
// clearing of the card.
#include "ExchangeSupport.h"

#include "files/core/alarmstate/CollectorAlarmState.h"
#include "common/core/StoredPath.h"
#include "routes/core/CollectorExchange.h"
#include "signal/core/files/SignalFile.h"
#include "signal/core/history/HistoryFile.h"
#include "signal/core/history/HistoryLayout.h"

#include "platform/core/io/AtomicWrite.h"
#include "tests/support/HostilePaths.h"

#include <QDirIterator>

#include <cerrno>

using namespace exchangetest;
namespace CE = CollectorExchange;

namespace {

// A hand-made card: route "R" with one point file per entry (LF ends, "," in values).
class CollectorImport : public ExchangeTest
{
protected:
    QString routeFile() const { return card + "/R/R.RotaQD1"; }
    QString pointFile(int k) const { return card + QStringLiteral("/R/R_%1.QDRT1").arg(k); }
    void writeRoute(int nrP, const QByteArray &end = "\n")
    {
        ASSERT_TRUE(write(routeFile(), "[Geral]" + end + "Nome=Rotas\\R" + end + "NR_P=" + QByteArray::number(nrP)
                                           + end + "PL=1" + end));
    }
    CE::ImportResult import()
    {
        // The route's machine folder is there, as it is when the route was exported from it.
        QDir().mkpath(at(QStringLiteral("Planta/Bomba 1")));
        return importAsItIs();
    }
    CE::ImportResult importAsItIs()
    {
        CE::ImportOptions o;
        o.diretorioBase = base;
        o.summaryFolder = summary;
        o.alarmWriter = &writer;
        return CE::importReadings(o, routeFile());
    }
    Json history(const QString &rel)
    {
        const JsonFile::ReadResult r = JsonFile::read(at(rel));
        EXPECT_TRUE(r.ok()) << rel.toStdString();
        return r.value;
    }
    AlarmState::CollectorAlarmStateWriter writer;
};

const QByteArray kPoint = "[Dir]\n0=Planta\n1=Bomba 1\n2=Bomba 1\n"
                          "[Geral]\nNr_Dir=3\nColetor=QD310\nNome=Ventila\xe7\xe3o\nTemperatura=0\nLido=1\nNr_N=2\n"
                          "[N_0]\nN=2\nAR1=28\nAR2=71\nAP1=45\nAP2=112\n"
                          "D_0=46000.5\t2.5\t9,1\nD_1=46000,75\t7.1\t4.4\n"
                          "[N_1]\nN=0\nD_0=46000.5\t0.1\t0.2\n";

// A machine folder renamed, moved or deleted since the export: its readings are named among the
// notes (and the card is not complete, so it is not cleared) instead of being filed into a new
// folder without a configuration, where no report would find them.
TEST_F(CollectorImport, ReadingsOfAMachineFolderThatIsGoneAreListedNotFiled)
{
    writeRoute(1);
    ASSERT_TRUE(write(pointFile(0), kPoint));
    const CE::ImportResult r = importAsItIs();
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.pointsRefused, 1);
    EXPECT_EQ(r.rowsAdded, 0);
    EXPECT_FALSE(r.complete());
    ASSERT_EQ(r.skipped.size(), 1);
    EXPECT_TRUE(r.skipped[0].contains(QStringLiteral("Planta\\Bomba 1"))) << r.skipped[0].toStdString();
    EXPECT_TRUE(r.skipped[0].contains(QStringLiteral("3 leitura(s) não importada(s)"))) << r.skipped[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(at(QStringLiteral("Planta/Bomba 1"))));
    EXPECT_FALSE(QFileInfo::exists(summary + QStringLiteral("/Planta/Bomba 1")));
}

TEST_F(CollectorImport, ReadingsBecomeRowsSummariesAndAlarmStates)
{
    writeRoute(1);
    ASSERT_TRUE(write(pointFile(0), kPoint));
    const CE::ImportResult r = import();
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.readings, 3);
    EXPECT_EQ(r.rowsAdded, 3);
    EXPECT_EQ(r.signalFiles, 3);
    EXPECT_TRUE(r.skipped.isEmpty()) << r.skipped.join(u'\n').toStdString();

    // 19 items: date, true, speed "0", temperature "0", RMS, peak, then 13 nulls.
    const Json v = history(QStringLiteral("Planta/Bomba 1/Ventila\u00e7\u00e3o/V 2kHz 8k/V 2kHz 8k.HST9"));
    ASSERT_EQ(v["Data"].size(), 2u);
    Json expected = Json::array({"46000,5", true, "0", "0", "2,5", "9,1"});
    for (int i = 0; i < 13; ++i)
        expected.push_back(nullptr);
    EXPECT_EQ(v["Data"][0], expected);
    EXPECT_EQ(v["Data"][1][0], "46000,75");
    EXPECT_EQ(v["Data"][1][4], "7,1");
    // The history reader takes such rows: empty cells for the null bands.
    const History::ReadResult back = History::read(at("Planta/Bomba 1/Ventila\u00e7\u00e3o/V 2kHz 8k/V 2kHz 8k.HST9"));
    ASSERT_EQ(back.rows.size(), 2u);
    EXPECT_EQ(back.skippedRows, 0);
    EXPECT_DOUBLE_EQ(back.rows[1].data, 46000.75);
    EXPECT_EQ(back.rows[0].bandas[1], QStringLiteral("9,1"));
    EXPECT_TRUE(back.rows[0].bandas[2].isEmpty());

    // The signal summary holds "Geral" only and reads as a file without waveform.
    const QString sig = at("Planta/Bomba 1/Ventila\u00e7\u00e3o/V 2kHz 8k/251209_120000.ZUNO8");
    EXPECT_EQ(read(sig), QByteArray("[Geral]\r\nNome=Planta\\Bomba 1\\Ventila\xe7\xe3o\\V 2kHz 8k\\251209_120000.ZUNO8\r\n"
                                    "Coletor=QD310\r\nData=46000,5\r\nSensi=100\r\nGanho=1\r\nPico=9,1\r\nRMS=2,5\r\n"
                                    "RPM=0\r\nTemperatura=0\r\nNorma=2\r\nAcel=1\r\n"));
    EXPECT_EQ(SignalFile::read(sig).status, SignalFile::Status::NoSignal);

    // One alarm-state file per channel, both tabs kept; the newest reading of each tab.
    const JsonFile::ReadResult a = JsonFile::read(summary + QStringLiteral("/Planta/Bomba 1/Ventila\u00e7\u00e3o.json"));
    ASSERT_TRUE(a.ok());
    EXPECT_EQ(a.value["Nome_do_Monitor"], "QD310");
    EXPECT_EQ(a.value["Nome_da_Configura\u00e7\u00e3o"], "Planta\\Bomba 1");
    const Json &ch = a.value["Canais"][0];
    EXPECT_EQ(ch["Nome_do_Canal"], "Ventila\u00e7\u00e3o");
    ASSERT_EQ(ch["Medidas"].size(), 2u);
    EXPECT_EQ(ch["Medidas"][0]["Norma_da_Medida"], "V 2kHz 8k");
    const Json &date = ch["Medidas"][0]["Data"][0];
    EXPECT_EQ(date["Data"], "46000,75");   // text, as the collector import writes it
    EXPECT_EQ(date["Bandas"][0]["Nome_da_Banda"], "RMS");
    EXPECT_EQ(date["Bandas"][0]["Estado"], "Inaceit\u00e1vel");   // 7.1 at level 2
    EXPECT_EQ(date["Bandas"][1]["Nome_da_Banda"], "Pico Max.");
    EXPECT_EQ(date["Bandas"][1]["Estado"], "Satisfat\u00f3rio"); // 4.4 below 4.5
    EXPECT_EQ(date["Bandas"][1]["Alarme_2"], "11,20");
    EXPECT_EQ(ch["Medidas"][1]["Norma_da_Medida"], "E 1kHz 8k");
    EXPECT_EQ(ch["Medidas"][1]["Estado_da_Medida"], "Sem Alarme Definido");
    // The alarm of one tab is not hidden by another tab read later.
    EXPECT_EQ(ch["Estado_do_Canal"], "Inaceit\u00e1vel");
    EXPECT_EQ(a.value["Estado_da_Configura\u00e7\u00e3o"], "Inaceit\u00e1vel");
}

TEST_F(CollectorImport, ASecondImportAppendsNothingButRewritesTheAlarmState)
{
    writeRoute(1);
    ASSERT_TRUE(write(pointFile(0), kPoint));
    ASSERT_EQ(import().rowsAdded, 3);
    const QString hist = at("Planta/Bomba 1/Ventila\u00e7\u00e3o/V 2kHz 8k/V 2kHz 8k.HST9");
    const QByteArray before = read(hist);
    const QString alarm = summary + QStringLiteral("/Planta/Bomba 1/Ventila\u00e7\u00e3o.json");
    ASSERT_TRUE(QFile::remove(alarm));
    const CE::ImportResult r = import();
    EXPECT_EQ(r.rowsAdded, 0);
    EXPECT_EQ(r.signalFiles, 0);
    EXPECT_EQ(read(hist), before);
    EXPECT_TRUE(QFileInfo::exists(alarm));
}

TEST_F(CollectorImport, PresentMeansTheSameSecondWhateverTheText)
{
    // A row stored as "46000.5" (another separator, another length) is the reading 46000,500000001.
    writeRoute(1);
    ASSERT_TRUE(write(pointFile(0), "[Dir]\n0=P\n1=M\n[Geral]\nNr_Dir=2\nNome=C\nNr_N=1\n"
                                    "[N_0]\nN=2\nD_0=46000.500000001\t1\t2\n"));
    ASSERT_TRUE(write(at("P/C/V 2kHz 8k/V 2kHz 8k.HST9"), "{\"Data\": [[\"46000.5\", true, \"0\", \"0\", \"1\", \"2\"]]}"));
    EXPECT_EQ(import().rowsAdded, 0);
}

// The new rows (newer than the file's) are spliced into a history in the program's own layout;
// whatever the history's layout, the file ends exactly as a write of its whole document with the
// new rows pushed onto "Data" ("Data" made when missing). Files in another layout take the general path and come
// out in the program's layout; one whose "Data" is not a list is left alone.
TEST_F(CollectorImport, HistoryBytesAreThoseOfAWholeWriteInEveryLayout)
{
    const auto row = [](const char *date, const char *rms, const char *peak) {
        Json r = Json::array({date, true, "0", "0", rms, peak});
        for (int i = 0; i < 13; ++i)
            r.push_back(nullptr);
        return r;
    };
    const Json present = row("46000,5", "1", "2");   // the card's first reading, already in the file
    Json bandas = Json::object();
    bandas["Nome"] = Json::array({"RMS \u00e7", "Pico"});
    bandas["Nivel1"] = Json::array({"2,8", "0"});
    const auto dump = [](const Json &doc) { return QByteArray::fromStdString(JsonFile::dump(doc)); };
    const Json full = {{"NomeConfig", "Planta\\Bomba 1.CFG9"}, {"Bandas", bandas}, {"Data", Json::array({row("46000,25", "1", "2"), present})}};
    const Json dataFirst = {{"Data", Json::array({present})}, {"NomeConfig", "P"}};
    const Json emptyData = {{"NomeConfig", "P"}, {"Data", Json::array()}};
    const Json noData = {{"NomeConfig", "P"}, {"Bandas", bandas}};
    const struct
    {
        const char *what;
        QByteArray bytes;
        bool keeps;   // the file is not a history that takes rows
    } cases[] = {
        {"rows and bands", dump(full), false},
        {"rows first", dump(dataFirst), false},
        {"no rows", dump(emptyData), false},
        {"without Data", dump(noData), false},
        {"empty object", dump(Json::object()), false},
        {"LF line ends", dump(full).replace("\r\n", "\n"), false},
        {"rows on one line", "{\"NomeConfig\": \"P\", \"Data\": [[\"46000,5\", true, \"0\", \"0\", \"1\", \"2\"]]}", false},
        {"Data not a list", dump({{"NomeConfig", "P"}, {"Data", nullptr}}), true},
    };
    const QString hist = at("P/C/V 2kHz 8k/V 2kHz 8k.HST9");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QDir(base).removeRecursively();
        writeRoute(1);
        ASSERT_TRUE(write(pointFile(0), "[Dir]\n0=P\n1=M\n[Geral]\nNr_Dir=2\nNome=C\nNr_N=1\n"
                                        "[N_0]\nN=2\nD_0=46000.5\t1\t2\nD_1=46000.75\t7.1\t4.4\nD_2=46000.875\t3\t5\n"));
        ASSERT_TRUE(write(hist, c.bytes));
        const CE::ImportResult r = import();
        if (c.keeps) {
            EXPECT_EQ(read(hist), c.bytes);
            EXPECT_EQ(r.rowsAdded, 0);
            continue;
        }
        Json doc = JsonFile::parse(c.bytes).value;
        Json &data = doc["Data"];
        if (!data.is_array())
            data = Json::array();
        const bool had = std::any_of(data.begin(), data.end(), [](const Json &r) { return r.is_array() && r[0] == "46000,5"; });
        if (!had)
            data.push_back(row("46000,5", "1", "2"));
        data.push_back(row("46000,75", "7,1", "4,4"));
        data.push_back(row("46000,875", "3", "5"));
        EXPECT_EQ(r.rowsAdded, had ? 2 : 3);
        EXPECT_EQ(read(hist), dump(doc));
        EXPECT_TRUE(r.complete()) << r.skipped.join(u'\n').toStdString();
    }
}

// A reading older than the history's last rows goes before them, as a tab's own append puts it,
// so that the file stays in date order for the readers that take its rows in file order (the
// cascade); in the program's layout and in any other, the bytes are those of a whole write.
TEST_F(CollectorImport, AnOlderReadingGoesBeforeTheNewerRowsInEveryLayout)
{
    const auto row = [](const char *date, const char *rms) {
        Json r = Json::array({date, true, "0", "0", rms, "2"});
        for (int i = 0; i < 13; ++i)
            r.push_back(nullptr);
        return r;
    };
    const auto dump = [](const Json &doc) { return QByteArray::fromStdString(JsonFile::dump(doc)); };
    const Json inFile = {{"NomeConfig", "P"}, {"Data", Json::array({row("46000,25", "1"), row("46000,5", "1"), row("46001", "1")})}};
    // The card: one between the rows, one before them all, one after them, one before it again.
    const QByteArray point = "[Dir]\n0=P\n1=M\n[Geral]\nNr_Dir=2\nNome=C\nNr_N=1\n[N_0]\nN=2\n"
                             "D_0=46000.75\t3\t2\nD_1=46000.125\t4\t2\nD_2=46002\t5\t2\nD_3=46001.5\t6\t2\n";
    Json expected = inFile;
    expected["Data"] = Json::array({row("46000,125", "4"), row("46000,25", "1"), row("46000,5", "1"), row("46000,75", "3"),
                                    row("46001", "1"), row("46001,5", "6"), row("46002", "5")});
    const QString hist = at("P/C/V 2kHz 8k/V 2kHz 8k.HST9");
    const struct
    {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"program's layout", dump(inFile)},
        {"LF line ends", dump(inFile).replace("\r\n", "\n")},
        {"no rows yet", dump({{"NomeConfig", "P"}, {"Data", Json::array()}})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QDir(base).removeRecursively();
        writeRoute(1);
        ASSERT_TRUE(write(pointFile(0), point));
        ASSERT_TRUE(write(hist, c.bytes));
        const CE::ImportResult r = import();
        EXPECT_TRUE(r.complete()) << r.skipped.join(u'\n').toStdString();
        Json want = expected;
        if (JsonFile::parse(c.bytes).value["Data"].empty())
            want["Data"] = Json::array({row("46000,125", "4"), row("46000,75", "3"), row("46001,5", "6"), row("46002", "5")});
        EXPECT_EQ(read(hist), dump(want));
        const History::ReadResult back = History::read(hist);
        EXPECT_TRUE(std::is_sorted(back.rows.begin(), back.rows.end(),
                                   [](const History::Row &a, const History::Row &b) { return a.data < b.data; }));
    }
}

// A long history in the program's layout is read from its two ends when the readings go among
// or after its last rows: the file comes out byte for byte as a whole write of it gives, whether
// the readings go after the rows, between the last ones, repeat one of them, or go far back (the
// whole file read then). A file replaced between the reading and the writing is not written.
TEST_F(CollectorImport, LongHistoriesGiveTheBytesOfAWholeWrite)
{
    const auto row = [](double date, const char *rms) {
        Json r = Json::array({QByteArray::number(date, 'g', 12).replace('.', ',').toStdString(), true, "0", "0", rms, "2"});
        for (int i = 0; i < 13; ++i)
            r.push_back(nullptr);
        return r;
    };
    Json inFile = Json::object();
    inFile["NomeConfig"] = "P";
    inFile["Bandas"] = {{"Nome", Json::array({"RMS", "Pico"})}, {"Nivel1", Json::array({"2,8", "0"})}};
    inFile["Data"] = Json::array();
    for (int i = 0; i < 3000; ++i)
        inFile["Data"].push_back(row(45000 + i * 0.25, i % 2 ? "1" : "1,5"));   // the last: 45749.75
    const auto dump = [](const Json &doc) { return QByteArray::fromStdString(JsonFile::dump(doc)); };
    const QByteArray bytes = dump(inFile);
    ASSERT_GT(bytes.size(), 300 * 1024);
    const QString hist = at("P/C/V 2kHz 8k/V 2kHz 8k.HST9");
    const struct
    {
        const char *what;
        QByteArray readings;
        std::vector<std::pair<double, const char *>> added;   // in the card's order
        bool replacedMeanwhile = false;
    } cases[] = {
        {"after, between, a repeat", "D_0=45750.5\t3\t2\nD_1=45749.6\t4\t2\nD_2=45749.5\t9\t2\n",
         {{45750.5, "3"}, {45749.6, "4"}}},
        {"far back", "D_0=45751\t3\t2\nD_1=45001.1\t5\t2\n", {{45751, "3"}, {45001.1, "5"}}},
        {"replaced meanwhile", "D_0=45750.5\t3\t2\n", {}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QDir(base).removeRecursively();
        writeRoute(1);
        ASSERT_TRUE(write(pointFile(0), "[Dir]\n0=P\n1=M\n[Geral]\nNr_Dir=2\nNome=C\nNr_N=1\n[N_0]\nN=2\n" + c.readings));
        ASSERT_TRUE(write(hist, bytes));
        if (c.replacedMeanwhile) {
            // Just before the new history is written: the same bytes by another program's rename.
            AtomicWrite::setFaultHook([&](AtomicWrite::Step step, int, const QString &target) {
                if (step == AtomicWrite::Step::Open && target == hist) {
                    const QString other = hist + QStringLiteral(".other");
                    if (!write(other, bytes) || !QFile::remove(hist) || !QFile::rename(other, hist))
                        ADD_FAILURE();
                }
                return 0;
            });
        }
        const CE::ImportResult r = import();
        AtomicWrite::setFaultHook({});
        if (c.replacedMeanwhile) {
            EXPECT_EQ(read(hist), bytes);
            EXPECT_EQ(r.rowsAdded, 0);
            EXPECT_EQ(r.readingsIncomplete, 1);
            EXPECT_TRUE(r.skipped.join(u'\n').contains(QStringLiteral("mudou"))) << r.skipped.join(u'\n').toStdString();
            continue;
        }
        Json want = inFile;
        std::vector<std::optional<double>> existing, fresh;
        for (const Json &r : want["Data"])
            existing.push_back(History::dateFromItem(r[0]));
        std::vector<Json> rows;
        for (const auto &[date, rms] : c.added) {
            rows.push_back(row(date, rms));
            fresh.push_back(date);
        }
        Json merged = Json::array();
        for (std::size_t i : History::Layout::dateOrder(existing, fresh))
            merged.push_back(i < existing.size() ? want["Data"][i] : rows[i - existing.size()]);
        want["Data"] = merged;
        EXPECT_EQ(r.rowsAdded, int(c.added.size()));
        EXPECT_TRUE(r.complete()) << r.skipped.join(u'\n').toStdString();
        EXPECT_EQ(read(hist), dump(want));
    }
}

TEST_F(CollectorImport, AnExistingSignalFileIsNeverReplaced)
{
    writeRoute(1);
    ASSERT_TRUE(write(pointFile(0), kPoint));
    const QString sig = at("Planta/Bomba 1/Ventila\u00e7\u00e3o/V 2kHz 8k/251209_120000.ZUNO8");
    ASSERT_TRUE(write(sig, "[Geral]\r\nPico=3\r\nSinal1=AAAA\r\n"));
    const CE::ImportResult r = import();
    EXPECT_EQ(r.rowsAdded, 3);
    EXPECT_EQ(r.signalFiles, 2);
    EXPECT_EQ(read(sig), QByteArray("[Geral]\r\nPico=3\r\nSinal1=AAAA\r\n"));
}

TEST_F(CollectorImport, ADamagedHistoryIsKeptAndItsReadingsNoted)
{
    writeRoute(1);
    ASSERT_TRUE(write(pointFile(0), kPoint));
    const QString hist = at("Planta/Bomba 1/Ventila\u00e7\u00e3o/V 2kHz 8k/V 2kHz 8k.HST9");
    ASSERT_TRUE(write(hist, "{\"Data\": [[\"1\""));
    const CE::ImportResult r = import();
    EXPECT_EQ(read(hist), QByteArray("{\"Data\": [[\"1\""));
    EXPECT_EQ(r.rowsAdded, 1);   // the other tab only
    EXPECT_FALSE(r.skipped.isEmpty());
}

// Two point files of one channel: one history gets the new readings of both, saved once; the
// alarm-state file ends with the newest reading. A write that fails (the disk full at a
// history's flush, a folder that cannot be synced) is counted and named, and the history keeps
// its bytes.
TEST_F(CollectorImport, PointsSharingAHistoryAndFailedWrites)
{
    writeRoute(2);
    ASSERT_TRUE(write(pointFile(0), kPoint));
    ASSERT_TRUE(write(pointFile(1), "[Dir]\n0=Planta\n1=Bomba 1\n2=Bomba 1\n"
                                    "[Geral]\nNr_Dir=3\nColetor=QD310\nNome=Ventila\xe7\xe3o\nNr_N=1\n"
                                    "[N_0]\nN=2\nAR1=28\nAR2=71\nD_0=46000.5\t2.5\t9,1\nD_1=46001\t1\t1\n"));
    const QString hist = at("Planta/Bomba 1/Ventila\u00e7\u00e3o/V 2kHz 8k/V 2kHz 8k.HST9");
    CE::ImportResult r = import();
    EXPECT_EQ(r.rowsAdded, 4);
    EXPECT_EQ(r.signalFiles, 4);
    EXPECT_EQ(r.alarmFiles, 3);
    EXPECT_EQ(r.writeFailures, 0);
    const Json v = history(QStringLiteral("Planta/Bomba 1/Ventila\u00e7\u00e3o/V 2kHz 8k/V 2kHz 8k.HST9"));
    ASSERT_EQ(v["Data"].size(), 3u);
    EXPECT_EQ(v["Data"][2][0], "46001");
    const JsonFile::ReadResult a = JsonFile::read(summary + QStringLiteral("/Planta/Bomba 1/Ventila\u00e7\u00e3o.json"));
    ASSERT_TRUE(a.ok());
    EXPECT_EQ(a.value["Canais"][0]["Medidas"][0]["Data"][0]["Data"], "46001");

    // The summary's folder cannot be synced (after the file system's sync failed): its row
    // waits; the history's flush fails (the same): the summary is there without its row. Either
    // way the history keeps its bytes and the next import adds the rows.
    const QString folder = QFileInfo(hist).absolutePath();
    const struct
    {
        AtomicWrite::Step step;
        QString target;
        int err;
        const char *reading;
        QString note;
        int fileSystemSync;   // which syncfs of a batch fails first (0 before the renames, 1 after)
        int signalFiles;      // summaries confirmed on disk by the first import
    } faults[] = {
        {AtomicWrite::Step::FolderSync, folder, EIO, "46002", QDir::toNativeSeparators(folder) + ": erro de leitura", 1, 0},
        {AtomicWrite::Step::Sync, hist, ENOSPC, "46003", QStringLiteral("disco cheio"), 0, 1},
    };
    for (const auto &f : faults) {
        SCOPED_TRACE(f.reading);
        const QByteArray before = read(hist);
        ASSERT_TRUE(write(pointFile(1), QByteArray("[Dir]\n0=Planta\n1=Bomba 1\n2=Bomba 1\n"
                                                   "[Geral]\nNr_Dir=3\nColetor=QD310\nNome=Ventila\xe7\xe3o\nNr_N=1\n"
                                                   "[N_0]\nN=2\nD_0=")
                                            + f.reading + "\t1\t1\n"));
        AtomicWrite::setFaultHook([&f](AtomicWrite::Step step, int index, const QString &target) {
            if (step == AtomicWrite::Step::FileSystemSync)
                return index == f.fileSystemSync ? EIO : 0;
            return step == f.step && target == f.target ? f.err : 0;
        });
        r = import();
        AtomicWrite::setFaultHook({});
        EXPECT_EQ(r.rowsAdded, 0);
        EXPECT_EQ(r.signalFiles, f.signalFiles);
        EXPECT_EQ(r.writeFailures, 1);
        EXPECT_FALSE(r.complete());
        EXPECT_EQ(read(hist), before);
        const QString notes = r.skipped.join(u'\n');
        EXPECT_TRUE(notes.contains(f.note)) << notes.toStdString();
        r = import();
        EXPECT_EQ(r.rowsAdded, 1);
        EXPECT_EQ(r.signalFiles, 0);
        EXPECT_TRUE(r.complete()) << r.skipped.join(u'\n').toStdString();
    }
}

TEST_F(CollectorImport, TabNamesComeFromTheChannelsConfiguration)
{
    // Mode 3 at 10 kHz and a velocity tab at 1 kHz: the readings go to the real tabs' folders.
    ASSERT_TRUE(write(at("P/M/M.CFG9"), configBytes({{"C", false, {{2, 4, 2}, {3, 7, 2}}}})));
    writeRoute(2);
    const QByteArray point = "[Dir]\n0=P\n1=M\n2=M\n[Geral]\nNr_Dir=3\nNome=C\nNr_N=2\n"
                             "[N_0]\nN=2\nD_0=46000.5\t1\t2\n[N_1]\nN=3\nD_0=46000.5\t1\t2\n";
    ASSERT_TRUE(write(pointFile(0), point));
    // Without a configuration (in a folder that is there) the fixed names are used.
    ASSERT_TRUE(write(pointFile(1), QByteArray(point).replace("0=P\n", "0=Q\n")));
    ASSERT_TRUE(QDir().mkpath(at("Q/M")));
    EXPECT_EQ(import().rowsAdded, 4);
    EXPECT_TRUE(QFileInfo::exists(at("P/M/C/V 1kHz 8k/V 1kHz 8k.HST9")));
    EXPECT_TRUE(QFileInfo::exists(at("P/M/C/X 10kHz 8k/X 10kHz 8k.HST9")));
    EXPECT_TRUE(QFileInfo::exists(at("Q/M/C/V 2kHz 8k/V 2kHz 8k.HST9")));
    EXPECT_TRUE(QFileInfo::exists(at("Q/M/C/ 8k/ 8k.HST9")));
}

TEST_F(CollectorImport, CardPathsNeverLeaveTheBaseFolder)
{
    const std::pair<const char *, const char *> cases[] = {
        {"0=..\n1=x\n", "C"}, {"0=/tmp\n1=x\n", "C"}, {"0=a/b\n1=x\n", "C"}, {"0=a\\b\n1=x\n", "C"},
        {"0=C:\n1=x\n", "C"}, {"0=.\n1=x\n", "C"},    {"0=a\n1=x\n", ".."},   {"0=a\n1=x\n", "../../x"},
        {"0=a\n1=x\n", "/abs"}, {"0=a\n1=x\n", ""},   {"0=a\n", "C"},
    };
    writeRoute(int(std::size(cases)));
    for (std::size_t k = 0; k < std::size(cases); ++k)
        ASSERT_TRUE(write(pointFile(int(k)), QByteArray("[Dir]\n") + cases[k].first + "[Geral]\nNr_Dir=2\nNome="
                                                 + cases[k].second + "\nNr_N=1\n[N_0]\nN=2\nD_0=46000.5\t1\t2\n"));
    const CE::ImportResult r = import();
    EXPECT_EQ(r.rowsAdded, 0);
    EXPECT_EQ(r.skipped.size(), qsizetype(std::size(cases)));
    // Nothing was written anywhere but the card itself.
    QDirIterator it(tmp.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        EXPECT_TRUE(f.startsWith(card + u'/')) << f.toStdString();
    }
}

TEST_F(CollectorImport, ControlCharactersLinksOutAndValuesBeyondSinglePrecisionAreRefused)
{
    // base/Planta/Link leads to a machine outside the base folder.
    const hostile::Tree t = hostile::tree(tmp.path(), "base");
    ASSERT_TRUE(t.make());
    ASSERT_TRUE(QDir().mkpath(at("Usina")));   // the good reading's machine folder
    const QByteArray before = t.hash();
    const QByteArray points[] = {
        "[Dir]\n0=Usina\x01S\xe3o\n1=M\n[Geral]\nNr_Dir=2\nNome=C\nNr_N=1\n[N_0]\nN=2\nD_0=46000.5\t1\t2\n",
        "[Dir]\n0=Usina\n1=M\n[Geral]\nNr_Dir=2\nNome=Motor\tLA\x7f\nNr_N=1\n[N_0]\nN=2\nD_0=46000.5\t1\t2\n",
        "[Dir]\n0=Planta\n1=Link\n2=M\n[Geral]\nNr_Dir=3\nNome=C\nNr_N=1\n[N_0]\nN=2\nD_0=46000.5\t1\t2\n",
        "[Dir]\n0=Usina\n1=M\n[Geral]\nNr_Dir=2\nNome=C\nNr_N=1\n[N_0]\nN=2\n"
        "D_0=46000.5\t1e39\t2\nD_1=46000.6\t1\t1e300\nD_2=46000.7\tnan\t1\nD_3=46000.8\t1,5\t2\n",
    };
    writeRoute(int(std::size(points)));
    for (std::size_t k = 0; k < std::size(points); ++k)
        ASSERT_TRUE(write(pointFile(int(k)), points[k]));
    const CE::ImportResult r = import();
    // Each refused point file and the file with unreadable values is one entry of the list.
    ASSERT_EQ(r.skipped.size(), 4) << r.skipped.join("\n").toStdString();
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(r.skipped[k].startsWith(QStringLiteral("R_%1.QDRT1: ").arg(k))) << r.skipped[k].toStdString();
    EXPECT_TRUE(r.skipped[3].startsWith(QStringLiteral("R_3.QDRT1: 3 "))) << r.skipped[3].toStdString();
    EXPECT_EQ(r.rowsAdded, 1);
    EXPECT_EQ(t.hash(), before);
    // Only the good reading's folders exist: none with a control character.
    QDirIterator it(base, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        EXPECT_FALSE(StoredPath::hasControlCharacters(f)) << f.toStdString();
        if (f.endsWith(".HST9")) {
            const QByteArray bytes = read(f).toUpper();
            EXPECT_FALSE(bytes.contains("\"INF\"") || bytes.contains("\"-INF\"") || bytes.contains("\"NAN\"")) << bytes.toStdString();
        }
    }
    EXPECT_TRUE(QFileInfo::exists(at("Usina/C/V 2kHz 8k/V 2kHz 8k.HST9")));
}

TEST_F(CollectorImport, AnEmptyCountIsRestoredFromTheBackup)
{
    writeRoute(0);
    ASSERT_TRUE(write(routeFile() + "bck", "[Geral]\r\nNome=Rotas\\R\r\nNR_P=1\r\nPL=0\r\n"));
    ASSERT_TRUE(write(pointFile(0), kPoint));
    EXPECT_EQ(import().rowsAdded, 3);
    EXPECT_EQ(read(routeFile()), QByteArray("[Geral]\r\nNome=Rotas\\R\r\nNR_P=1\r\nPL=0\r\n"));
}

TEST_F(CollectorImport, ARouteWithoutNameDoesNothing)
{
    ASSERT_TRUE(write(routeFile(), "[Geral]\nNR_P=1\n"));
    ASSERT_TRUE(write(pointFile(0), kPoint));
    const CE::ImportResult r = importAsItIs();
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(QFileInfo::exists(at("Planta")));
}

TEST_F(CollectorImport, AHugeCountStopsAtThePointFilesPresent)
{
    writeRoute(2000000000);
    ASSERT_TRUE(write(pointFile(0), kPoint));
    int calls = 0;
    CE::ImportOptions o;
    o.diretorioBase = base;
    o.alarmWriter = &writer;
    CE::importReadings(o, routeFile(), [&](int, int, const QString &) { ++calls; });
    EXPECT_EQ(calls, 1);
}

TEST_F(CollectorImport, PointFileReading)
{
    IniFile ini;
    ini.loadFromBytes("[Dir]\r\n0=A\r\n1=B\r\n[Geral]\r\nNr_Dir=2\r\nNome= C \r\nColetor=QD310\r\nNr_N=1\r\n"
                      "[N_0]\r\nN=1\r\nAR1=5\r\nD_0=46000.5\t1,5\t2\r\nD_1=x\t1\t2\r\nD_2=46000.6\t1\r\n"
                      "D_3=46000.7\t1\t2\r\nD_5=46001\t1\t2\r\n");
    const CE::PointFile p = CE::readPoint(ini);
    ASSERT_TRUE(p.ok());
    EXPECT_EQ(p.configPath(), QStringLiteral("A\\B"));
    EXPECT_EQ(p.channelFolder(), QStringLiteral("A\\C\\"));
    ASSERT_EQ(p.sections.size(), 1u);
    const CE::Section &s = p.sections[0];
    EXPECT_EQ(s.code, 1);
    EXPECT_EQ(s.ar1, QStringLiteral("5"));
    EXPECT_EQ(s.ap2, QStringLiteral("0"));
    // Unreadable readings are skipped; the list ends at the first missing key.
    ASSERT_EQ(s.readings.size(), 2u);
    EXPECT_EQ(s.skippedReadings, 2);
    EXPECT_EQ(s.readings[0].rms, QStringLiteral("1,5"));
    EXPECT_EQ(s.readings[1].dataText, QStringLiteral("46000,7"));
}

TEST(CollectorAlarmState, BandStates)
{
    struct Case
    {
        double value, n1, n2;
        int state;
    };
    const Case cases[] = {
        {1, 0, 0, 0},   {5, 0, 9, 0},  // no level 1: no alarm defined
        {1, 2, 4, 1},   {2, 2, 4, 2},  {3, 2, 4, 2}, {4, 2, 4, 3}, {5, 2, 4, 3},
        {0.1, 2, 0, 3}, // level 2 of 0: every value reaches it
    };
    for (const Case &c : cases)
        EXPECT_EQ(AlarmState::collectorBandState(c.value, c.n1, c.n2), c.state) << c.value << " " << c.n1 << " " << c.n2;
}

TEST(CollectorAlarmState, AnOlderReadingDoesNotReplaceANewerOne)
{
    TValJson v;
    v.Dir = QStringLiteral("P\\M\\C\\V 2kHz 8k\\x.ZUNO8");
    v.Norma = QStringLiteral("V 2kHz 8k");
    v.Data = QStringLiteral("46000,5");
    v.RMS = QStringLiteral("9");
    v.Ala1_RMS = QStringLiteral("2");
    v.Ala2_RMS = QStringLiteral("4");
    const Json first = AlarmState::mergeCollectorReading(Json(), QStringLiteral("/s"), QStringLiteral("/s/P/M/C.json"), v);
    v.Data = QStringLiteral("46000,4");
    v.RMS = QStringLiteral("1");
    const Json second = AlarmState::mergeCollectorReading(first, QStringLiteral("/s"), QStringLiteral("/s/P/M/C.json"), v);
    EXPECT_EQ(second, first);
    EXPECT_EQ(AlarmState::collectorFilePath(QStringLiteral("/s"), QStringLiteral("..\\C\\T\\x.ZUNO8")), QString());
    EXPECT_EQ(AlarmState::collectorFilePath(QStringLiteral("/s"), QStringLiteral("C\\x.ZUNO8")), QString());
}

// Clearing: the route's "PL" and every point's "Lido" reset; with deletion every "D_" key goes;
// every other line stays byte for byte.
TEST_F(CollectorImport, Clearing)
{
    const QByteArray point = "[Dir]\r\n0=P\r\n[Geral]\r\nNr_Dir=1\r\nLido=1\r\nNr_N=2\r\n; note\r\n"
                             "[N_0]\r\nN=2\r\nAR1=5\r\nD_0=1\t2\t3\r\nD_1=1\t2\t3\r\nX=1\r\n"
                             "[N_1]\r\nN=0\r\nD_0=1\t2\t3\r\n";
    for (const bool yes : {false, true}) {
        writeRoute(1, "\r\n");
        ASSERT_TRUE(write(pointFile(0), point));
        const CE::ClearResult r = CE::clearReadings(routeFile(), yes);
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(r.pointFiles, 1);
        EXPECT_EQ(read(routeFile()), QByteArray("[Geral]\r\nNome=Rotas\\R\r\nNR_P=1\r\nPL=0\r\n"));
        QByteArray expected = QByteArray(point).replace("Lido=1", "Lido=0");
        if (yes) {
            expected.replace("D_0=1\t2\t3\r\n", "").replace("D_1=1\t2\t3\r\n", "");
            EXPECT_EQ(r.readingsDeleted, 3);
        }
        EXPECT_EQ(read(pointFile(0)), expected) << yes;
    }
}

} // namespace

#include "platform/core/prompt/Prompter.h"
#include "signal/core/history/TabHistory.h"
#include "signal/core/history/TrendTableModel.h"

namespace {

// The imported rows (null bands) open in the trend table, and a rebuild from the tab folder
// takes the summaries without waveform as readings of their own.
TEST_F(CollectorImport, ImportedRowsOpenAndRebuild)
{
    writeRoute(1);
    ASSERT_TRUE(write(pointFile(0), kPoint));
    ASSERT_EQ(import().rowsAdded, 3);
    ScriptedPrompter prompter;
    const QString folder = at("Planta/Bomba 1/Ventila\u00e7\u00e3o/V 2kHz 8k/");
    for (const bool rebuild : {false, true}) {
        TabHistory h;
        h.setTab(folder, QStringLiteral("V 2kHz 8k"));
        if (rebuild)
            ASSERT_EQ(h.RefazHistorico(prompter), TabHistory::Outcome::Done);
        else
            ASSERT_TRUE(h.AbreHistorico(prompter));
        const TrendTableModel &m = *h.model();
        ASSERT_EQ(m.rowCount(), 2) << rebuild;
        // Newest first.
        const History::Row newest = m.row(0);
        EXPECT_DOUBLE_EQ(newest.data, 46000.75);
        EXPECT_EQ(NumberFormat::parse(newest.bandas[0]), 7.1);
        EXPECT_EQ(NumberFormat::parse(newest.bandas[1]), 4.4);
        EXPECT_TRUE(newest.bandas[5].isEmpty());
        EXPECT_TRUE(prompter.texts(Prompter::Kind::Warning).isEmpty());
    }
}

} // namespace
