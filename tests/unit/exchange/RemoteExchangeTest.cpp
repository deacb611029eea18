// Exchange with a remote base folder: the four walks, the clean-up after a data export and the
// copy of the remote summary folder.
#include "ExchangeSupport.h"

#include "routes/core/RemoteExchange.h"
#include "tests/support/HostilePaths.h"

#include <QDir>
#include <QDirIterator>

using namespace exchangetest;
namespace RX = RemoteExchange;

namespace {

// Runs real exchanges between two base folders in one temporary folder and checks both the result
// record and the files left on disk. A fixture builds a local base with a three-point route and an
// empty remote base; a test then adds files, takes options for one of the four operations and
// calls run. The clean-up tests extend that fixture with signal files, since an export may then
// move the local folders away. History texts come from a helper that puts the interesting date in
// the second row, behind a row dated 1, so a reader that stopped at the first row would fail.
QByteArray historyWith(const char *newestDate)
{
    return QByteArray("{\"NomeConfig\": \"x\", \"Data\": [[\"1\", true], [\"") + newestDate + "\", true]]}";
}

// Two sibling folders, local and remote, stand for the two installations. They must stay siblings:
// the exchange refuses bases that are equal or lie one inside the other. The remote base starts
// without a route, so an import test has to put one there first, either by an export or by writing
// it.
class RemoteExchangeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        local = tmp.filePath("local");
        remote = tmp.filePath("remote");
        QDir().mkpath(local);
        QDir().mkpath(remote);
        // Three points, two of them in one folder.
        route = local + "/Rotas/R.ROTA8";
        // Points 0 and 1 share the folder Planta/M1 and point 2 lies in Planta/M2. Three points
        // over two folders is what the tests' counts rest on, such as 2 folders walked or 2
        // folders cleaned.
        ASSERT_TRUE(write(route, routetest::routeBytes({{"Planta\\M1\\M1"}, {"Planta\\M1\\M1b"}, {"Planta\\M2\\M2"}})));
    }
    // The route is read from the side that sends: the local base for both exports, the remote base
    // for both imports. Tests change single fields of the returned options afterwards.
    RX::Options options(RX::Operation op)
    {
        RX::Options o;
        o.operation = op;
        o.localBase = local;
        o.remoteBase = remote;
        o.routeFile = op == RX::Operation::ExportData || op == RX::Operation::ExportStructure
                          ? route
                          : remote + "/Rotas/R.ROTA8";
        return o;
    }
    QString L(const QString &rel) const { return local + u'/' + rel; }
    QString R(const QString &rel) const { return remote + u'/' + rel; }

    QTemporaryDir tmp;
    QString local, remote, route;
};

// Three copies are expected: M1.CFG9, M1b.cfg9 and V.HST9. The signal file is no part of the
// structure, M2.CFG9 already exists on the remote side and keeps its own content, and the route
// file goes over without being counted. The two spellings of the extension check that upper and
// lower case are both found.
TEST_F(RemoteExchangeTest, StructureExportCopiesWhatIsMissingAndWalksAFolderOnce)
{
    ASSERT_TRUE(write(L("Planta/M1/M1.CFG9"), "{}"));
    ASSERT_TRUE(write(L("Planta/M1/M1b.cfg9"), "{}"));
    ASSERT_TRUE(write(L("Planta/M1/C/V/V.HST9"), historyWith("5")));
    ASSERT_TRUE(write(L("Planta/M1/C/V/251209_120000.ZUNO8"), "x"));
    ASSERT_TRUE(write(L("Planta/M2/M2.CFG9"), "{\"local\": 1}"));
    ASSERT_TRUE(write(R("Planta/M2/M2.CFG9"), "{\"remote\": 1}"));
    std::vector<int> points;
    RX::Options o = options(RX::Operation::ExportStructure);
    // The export reports a point even when its folder was walked for an earlier one, so 0, 1 and 2
    // all arrive although foldersWalked is 2.
    o.onPoint = [&](int p, int n, const QString &) {
        EXPECT_EQ(n, 3);
        points.push_back(p);
    };
    const RX::Result r = RX::run(o);
    ASSERT_TRUE(r.ok) << r.refusal.toStdString();
    EXPECT_EQ(points, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(r.foldersWalked, 2);
    EXPECT_EQ(r.copies, 3);
    EXPECT_EQ(read(R("Rotas/R.ROTA8")), read(route));
    EXPECT_TRUE(QFileInfo::exists(R("Planta/M1/C/V/V.HST9")));
    EXPECT_TRUE(QFileInfo::exists(R("Planta/M1/M1b.cfg9")));
    EXPECT_FALSE(QFileInfo::exists(R("Planta/M1/C/V/251209_120000.ZUNO8")));
    EXPECT_EQ(read(R("Planta/M2/M2.CFG9")), QByteArray("{\"remote\": 1}"));

    // The structure import shows only the points whose folder it walks.
    points.clear();
    // Going back, point 1 is not reported because point 0 already walked M1. Nothing is copied, as
    // the local base still holds what the export sent and its own M2.CFG9.
    RX::Options back = options(RX::Operation::ImportStructure);
    back.onPoint = [&](int p, int, const QString &) { points.push_back(p); };
    const RX::Result b = RX::run(back);
    ASSERT_TRUE(b.ok) << b.refusal.toStdString();
    EXPECT_EQ(points, (std::vector<int>{0, 2}));
    EXPECT_EQ(b.copies, 0);
}

// Data walks: a history goes over when its newest date is later than the other side's; an
// unreadable source never goes, an unreadable target counts as 0 and is kept aside.
TEST_F(RemoteExchangeTest, DataWalksCompareNewestDates)
{
    struct Case
    {
        const char *name;
        QByteArray source;    // empty: missing
        QByteArray target;
        bool copied;
    };
    // Dates are written with a comma in some rows and a point in others, so both must be read as
    // decimals: 46000,5 is later than 46000.25, and equal to 46000.5, which does not count as
    // newer. A history without rows has the date 0, which is not later than the 0 of a missing
    // target, so it stays behind.
    const Case cases[] = {
        {"newer", historyWith("46000,5"), historyWith("46000.25"), true},
        {"equal", historyWith("46000.5"), historyWith("46000,5"), false},
        {"older", historyWith("45000"), historyWith("46000"), false},
        {"missing", historyWith("3"), QByteArray(), true},
        {"noRows", "{\"Data\": []}", QByteArray(), false},
        {"sourceDamaged", "{\"Data\": [[\"9", historyWith("1"), false},
        {"targetDamaged", historyWith("2"), "{\"Data\": [[", true},
    };
    for (const bool exporting : {true, false}) {
        SCOPED_TRACE(exporting ? "export" : "import");
        // Both trees are emptied so the second direction starts without the files the first one
        // left. Otherwise a history already copied would be found as an equal target and the
        // counts would change.
        QDir(local + "/Planta").removeRecursively();
        QDir(remote + "/Planta").removeRecursively();
        // These two swap the sides, which lets one table serve both directions: the source is
        // local for an export and remote for an import.
        const auto src = [&](const QString &rel) { return exporting ? L(rel) : R(rel); };
        const auto dst = [&](const QString &rel) { return exporting ? R(rel) : L(rel); };
        for (const Case &c : cases) {
            const QString rel = QStringLiteral("Planta/M1/C/%1/%1.HST9").arg(QLatin1String(c.name));
            ASSERT_TRUE(write(src(rel), c.source));
            if (!c.target.isEmpty()) {
                ASSERT_TRUE(write(dst(rel), c.target));
            }
        }
        // A signal file is copied only when missing, even when the two differ.
        ASSERT_TRUE(write(src("Planta/M1/C/V/a.ZUNO8"), "new"));
        ASSERT_TRUE(write(src("Planta/M2/C/V/b.zuno8"), "new"));
        ASSERT_TRUE(write(dst("Planta/M2/C/V/b.zuno8"), "old"));
        // The import reads its route from the remote base. For the export this writes the same
        // bytes that the run itself would send.
        ASSERT_TRUE(write(R("Rotas/R.ROTA8"), read(route)));
        const RX::Result r = RX::run(options(exporting ? RX::Operation::ExportData : RX::Operation::ImportData));
        ASSERT_TRUE(r.ok) << r.refusal.toStdString();
        for (const Case &c : cases) {
            const QString rel = QStringLiteral("Planta/M1/C/%1/%1.HST9").arg(QLatin1String(c.name));
            // Copied means that the target now equals the source byte for byte. This works for the
            // equal dates too, because the two texts differ in their decimal sign and a needless
            // copy would show.
            EXPECT_EQ(read(dst(rel)) == c.source, c.copied) << c.name;
        }
        EXPECT_TRUE(QFileInfo::exists(dst("Planta/M1/C/targetDamaged/targetDamaged.HST9.damaged")));
        EXPECT_EQ(read(dst("Planta/M1/C/V/a.ZUNO8")), QByteArray("new"));
        EXPECT_EQ(read(dst("Planta/M2/C/V/b.zuno8")), QByteArray("old"));
        // The four are newer, missing, targetDamaged and the signal file a.ZUNO8. The file b.zuno8
        // exists on both sides and is left out.
        EXPECT_EQ(r.copies, 4);   // the route file is not counted
    }
}

// Separates a history that holds no date from one that can't be read. An absent or empty Data list
// gives 0, while a Data that is no list, a root that is no object, cut-off text or a missing file
// gives no value. The data walks depend on this: an unreadable source must not be sent as if it
// were merely old.
TEST_F(RemoteExchangeTest, NewestDates)
{
    const QString h = tmp.filePath("h.HST9");
    // The first history mixes text and number dates, out of order, with an empty row and an entry
    // that is no row. The odd entries are passed over and the largest date wins, 46001.25, not the
    // last one, 45000.5.
    const std::pair<QByteArray, std::optional<double>> cases[] = {
        {"{\"Data\": [[\"46000,5\"], [46001.25], [\"45000.5\"], [], 7]}", 46001.25},
        {"{\"Data\": []}", 0.0},
        {"{\"NomeConfig\": \"x\"}", 0.0},
        {"{\"Data\": 3}", std::nullopt},
        {"[1, 2]", std::nullopt},
        {"{\"Data\": [[\"1\"", std::nullopt},
    };
    for (const auto &[bytes, expected] : cases) {
        ASSERT_TRUE(write(h, bytes));
        EXPECT_EQ(RX::newestHistoryDate(h), expected) << bytes.toStdString();
    }
    EXPECT_EQ(RX::newestHistoryDate(tmp.filePath("none")), std::nullopt);
}

TEST_F(RemoteExchangeTest, OverlappingBasesAndOutsideRoutesAreRefused)
{
    // In order: the same folder twice, the remote base inside the local one, the local base inside
    // the remote one, a route outside the local base, a route that does not exist, and a remote
    // base that does not exist.
    const struct
    {
        QString localBase, remoteBase, routeFile;
    } cases[] = {
        {local, local, route},
        {local, local + "/Planta", route},
        {local + "/Rotas", local, route},
        {local, remote, tmp.filePath("elsewhere.ROTA8")},
        {local, remote, local + "/missing.ROTA8"},
        {local, tmp.filePath("no-such-folder"), route},
    };
    // The folder must exist, or the second case could be refused as a missing remote base instead
    // of as an overlap.
    QDir().mkpath(local + "/Planta");
    ASSERT_TRUE(write(tmp.filePath("elsewhere.ROTA8"), read(route)));
    for (const auto &c : cases) {
        RX::Options o = options(RX::Operation::ExportData);
        o.localBase = c.localBase;
        o.remoteBase = c.remoteBase;
        o.routeFile = c.routeFile;
        // Cleaning is asked for on purpose. If a refusal came after the work had begun, the route
        // could be deleted, and the checks after the loop would find it gone.
        o.cleanAfterExport = true;
        const RX::Result r = RX::run(o);
        EXPECT_FALSE(r.ok) << c.remoteBase.toStdString();
        EXPECT_FALSE(r.refusal.isEmpty());
    }
    EXPECT_TRUE(QFileInfo::exists(route));
    EXPECT_TRUE(QFileInfo::exists(tmp.filePath("elsewhere.ROTA8")));
}

// Adds two signal files to M1 and one to M2, so a test can tell a folder that was partly handled
// from one that was finished. The base fixture's set-up has to run first, as it makes the local
// folder and the route these files belong to.
class CleanUp : public RemoteExchangeTest
{
protected:
    void SetUp() override
    {
        RemoteExchangeTest::SetUp();
        ASSERT_TRUE(write(L("Planta/M1/C/V/a.ZUNO8"), "1"));
        ASSERT_TRUE(write(L("Planta/M1/C/V/b.ZUNO8"), "2"));
        ASSERT_TRUE(write(L("Planta/M2/C/V/c.ZUNO8"), "3"));
    }
    RX::Options cleaning()
    {
        RX::Options o = options(RX::Operation::ExportData);
        o.cleanAfterExport = true;
        return o;
    }
};

// The backup repeats the path below the local base, so M1 arrives as backup/Planta/M1 with its
// files. Two entries in cleaned stand for three points, because M1 is moved once. The route is
// deleted after both folders have gone, and the remote copy is a separate one that stays.
TEST_F(CleanUp, FoldersMoveIntoTheBackupTree)
{
    RX::Options o = cleaning();
    o.backupFolder = tmp.filePath("backup");
    const RX::Result r = RX::run(o);
    EXPECT_EQ(r.cleaned.size(), 2);
    EXPECT_TRUE(r.routeDeleted);
    EXPECT_FALSE(QFileInfo::exists(route));
    EXPECT_FALSE(QFileInfo::exists(L("Planta/M1")));
    EXPECT_EQ(read(tmp.filePath("backup/Planta/M1/C/V/b.ZUNO8")), QByteArray("2"));
    EXPECT_EQ(read(tmp.filePath("backup/Planta/M2/C/V/c.ZUNO8")), QByteArray("3"));
    EXPECT_EQ(read(R("Planta/M1/C/V/a.ZUNO8")), QByteArray("1"));
}

TEST_F(CleanUp, WithoutABackupFolderTheFoldersGoToTheTrash)
{
    const QByteArray old = qgetenv("XDG_DATA_HOME");
    // On a freedesktop system the trash lies below XDG_DATA_HOME. Pointing it into the temporary
    // folder keeps the user's own trash out of the test and gives the moved folder a known place;
    // the former value is put back right after the run.
    qputenv("XDG_DATA_HOME", tmp.filePath("xdg").toUtf8());
    const RX::Result r = RX::run(cleaning());
    qputenv("XDG_DATA_HOME", old);
    EXPECT_EQ(r.cleaned.size(), 2);
    EXPECT_TRUE(r.routeDeleted);
    EXPECT_FALSE(QFileInfo::exists(L("Planta/M2")));
    // The trash stores a folder under its own name, so M2 lies directly in Trash/files without the
    // Planta level that the backup tree keeps.
    EXPECT_EQ(read(tmp.filePath("xdg/Trash/files/M2/C/V/c.ZUNO8")), QByteArray("3"));
}

// Cleaning is decided folder by folder, but the route needs all of them. Both files of M1 fail,
// which gives 2 failures and keeps that folder; M2 was copied whole and is cleaned. The route
// stays because a later export still needs it to reach M1.
TEST_F(CleanUp, AFailedCopyKeepsItsFolderAndTheRoute)
{
    // The remote M1 folder cannot take files: a file stands where its subfolder should be.
    ASSERT_TRUE(write(R("Planta/M1/C"), "a file"));
    const RX::Result r = RX::run(cleaning());
    EXPECT_EQ(r.failures.size(), 2);
    EXPECT_EQ(r.notCleaned, QStringList{L("Planta/M1")});
    EXPECT_EQ(r.cleaned.size(), 1);
    EXPECT_FALSE(r.routeDeleted);
    EXPECT_TRUE(QFileInfo::exists(route));
    EXPECT_EQ(read(L("Planta/M1/C/V/a.ZUNO8")), QByteArray("1"));
}

// The flag is raised by the first copy, and the data export looks at it before the next file, so
// M1 is left with one of its two files sent. A cancelled run cleans nothing, not even what was
// copied. The data import behaves differently and finishes the folder it is in.
TEST_F(CleanUp, ACancelInsideAFolderKeepsEverything)
{
    std::atomic_bool cancel{false};
    RX::Options o = cleaning();
    o.cancel = &cancel;
    o.onCopy = [&](int) { cancel = true; };
    const RX::Result r = RX::run(o);
    EXPECT_TRUE(r.cancelled);
    EXPECT_EQ(r.copies, 1);
    EXPECT_TRUE(r.cleaned.isEmpty());
    EXPECT_FALSE(r.routeDeleted);
    EXPECT_EQ(read(L("Planta/M1/C/V/a.ZUNO8")), QByteArray("1"));
    EXPECT_EQ(read(L("Planta/M1/C/V/b.ZUNO8")), QByteArray("2"));
}

// Both folders are copied but neither may be moved: the base holds everything else, and M2 can't
// go into a backup folder that lies inside itself. They are listed in notCleaned, and that alone
// is enough to keep the route.
TEST_F(CleanUp, TheBaseFolderAndAFolderHoldingTheBackupStay)
{
    // A point at the base folder's root walks the base itself; the backup folder lies in M2.
    ASSERT_TRUE(write(route, routetest::routeBytes({{"Raiz"}, {"Planta\\M2\\M2"}})));
    RX::Options o = cleaning();
    o.backupFolder = L("Planta/M2/BKP");
    const RX::Result r = RX::run(o);
    EXPECT_EQ(r.notCleaned.size(), 2);
    EXPECT_TRUE(r.cleaned.isEmpty());
    EXPECT_FALSE(r.routeDeleted);
    EXPECT_EQ(read(L("Planta/M1/C/V/a.ZUNO8")), QByteArray("1"));
    EXPECT_EQ(read(L("Planta/M2/C/V/c.ZUNO8")), QByteArray("3"));
    // No point names M1, yet its file arrives, because walking the base for the root point takes
    // in the whole tree below it.
    EXPECT_EQ(read(R("Planta/M1/C/V/a.ZUNO8")), QByteArray("1"));
}

// Mixes one ordinary point with entries that lead out of the base, and runs the four operations,
// the data export both with a backup folder and with the trash. Such entries don't refuse the
// route as a whole: the run ends ok, names them in refused, and leaves what they point at
// unchanged.
TEST_F(CleanUp, RouteEntriesLeadingOutsideAreRefusedInEveryDirection)
{
    // The victim lies beside both base folders; both hold a link to it.
    const hostile::Tree t = hostile::tree(tmp.path(), "local");
    ASSERT_TRUE(t.make());
    ASSERT_TRUE(QDir().mkpath(R("Planta")));
    ASSERT_TRUE(QFile::link(t.victim, R("Planta/Link")));
    ASSERT_TRUE(write(R("Planta/M1/C/V/r.ZUNO8"), "r"));
    // Taken once before the first run and compared after each one, so a change made by an earlier
    // run can't become the new reference.
    const QByteArray before = t.hash();
    // The points receive raw character pointers into these arrays, so the list is filled
    // completely first and stays alive while the route bytes are built.
    std::vector<QByteArray> texts;
    for (const QString &e : t.entries())
        texts.push_back(e.toUtf8());
    std::vector<routetest::Point> points{{"Planta\\M1\\M1"}};
    for (const QByteArray &e : texts)
        points.push_back({e.constData()});
    const QByteArray bytes = routetest::routeBytes(points);

    const struct
    {
        RX::Operation op;
        bool clean;
        const char *backup;
    } runs[] = {{RX::Operation::ExportData, true, "backup"}, {RX::Operation::ExportData, true, nullptr},
                {RX::Operation::ExportStructure, false, nullptr}, {RX::Operation::ImportData, false, nullptr},
                {RX::Operation::ImportStructure, false, nullptr}};
    const QByteArray xdg = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", tmp.filePath("xdg").toUtf8());
    for (const auto &run : runs) {
        RX::Options o = options(run.op);
        o.cleanAfterExport = run.clean;
        o.backupFolder = run.backup ? tmp.filePath(run.backup) : QString();
        o.summaryFolder = tmp.filePath("resumo");
        // The route is written anew for each run, on the side that the operation reads it from,
        // since imports and exports use different files.
        ASSERT_TRUE(write(o.routeFile, bytes));
        const RX::Result r = RX::run(o);
        ASSERT_TRUE(r.ok) << r.refusal.toStdString();
        // Each hostile entry is named once.
        ASSERT_EQ(r.refused.size(), qsizetype(texts.size())) << r.refused.join("\n").toStdString();
        // Refused entries keep the order of the route, which lets entry i be compared with text i.
        // Each message starts with the entry as written, so the user can find it in the route.
        for (std::size_t i = 0; i < texts.size(); ++i)
            EXPECT_TRUE(r.refused[qsizetype(i)].startsWith(QString::fromUtf8(texts[i]))) << r.refused[qsizetype(i)].toStdString();
        EXPECT_FALSE(r.routeDeleted);
        EXPECT_EQ(t.hash(), before) << int(run.op) << " backup " << (run.backup ? run.backup : "-");
        EXPECT_FALSE(QFileInfo::exists(tmp.filePath("backup/victim")));
        EXPECT_TRUE(QFileInfo::exists(o.routeFile));
    }
    qputenv("XDG_DATA_HOME", xdg);
    EXPECT_FALSE(QFileInfo::exists(tmp.filePath("xdg/Trash/files/M")));
}

// The flag is raised at the first copy, a.ZUNO8, yet b.ZUNO8 still follows: the import looks at it
// between points, not between files. A folder is therefore brought over whole or not begun, and
// c.ZUNO8 of the next folder is not copied.
TEST_F(RemoteExchangeTest, TheDataImportIsNotStoppedInsideAFolder)
{
    ASSERT_TRUE(write(R("Rotas/R.ROTA8"), read(route)));
    ASSERT_TRUE(write(R("Planta/M1/a.ZUNO8"), "1"));
    ASSERT_TRUE(write(R("Planta/M1/b.ZUNO8"), "2"));
    ASSERT_TRUE(write(R("Planta/M2/c.ZUNO8"), "3"));
    std::atomic_bool cancel{false};
    RX::Options o = options(RX::Operation::ImportData);
    o.cancel = &cancel;
    o.onCopy = [&](int) { cancel = true; };
    const RX::Result r = RX::run(o);
    EXPECT_TRUE(r.cancelled);
    EXPECT_EQ(r.copies, 2);   // the whole first folder, not the next point
    EXPECT_FALSE(QFileInfo::exists(L("Planta/M2/c.ZUNO8")));
}

// The summary folder is found through the text in ENDZUNO.END, and its files are then merged into
// the local one by date. Of the three remote files, C.json is older than the local one and is
// kept; D.json and the register are copied, which gives 2 copies and 1 kept.
TEST_F(RemoteExchangeTest, TheRemoteSummaryComesFromItsMarker)
{
    const QString summary = tmp.filePath("resumo");
    ASSERT_TRUE(write(R("Rotas/R.ROTA8"), read(route)));
    ASSERT_TRUE(write(R("Resumo/Planta/M1/C.json"), "{\"Nome_do_Monitor\": \"QD310\", \"Canais\": [{\"Medidas\": "
                                                   "[{\"Data\": [{\"Data\": \"46000,5\"}]}]}]}"));
    ASSERT_TRUE(write(R("Resumo/Planta/M1/D.json"), "{\"Nome_do_Monitor\": \"\", \"Canais\": [{\"Medidas\": "
                                                   "[{\"Data\": [{\"Data\": 46000.5}]}]}]}"));
    ASSERT_TRUE(write(R("Resumo/Planta/M1/M1.CDT1"), "register"));
    // Locally, C is newer and stays; D is older and is replaced.
    ASSERT_TRUE(write(summary + "/Planta/M1/C.json", "{\"Canais\": [{\"Medidas\": [{\"Data\": [{\"Data\": 46001}]}]}]}"));
    ASSERT_TRUE(write(summary + "/Planta/M1/D.json", "{\"Canais\": [{\"Medidas\": [{\"Data\": [{\"Data\": 1}]}]}]}"));
    const QByteArray keptC = read(summary + "/Planta/M1/C.json");

    // The marker names the folder in the remote machine's own namespace.
    const struct
    {
        QByteArray marker;
        bool found;
    } cases[] = {{"  D:\\ZUNO\\Resumo\r\n", true}, {(remote + "/Resumo").toUtf8(), true}, {"D:\\Outro\\Nada", false}};
    for (const auto &c : cases) {
        ASSERT_TRUE(write(R("ENDZUNO.END"), c.marker));
        RX::Options o = options(RX::Operation::ImportData);
        o.summaryFolder = summary;
        const RX::Result r = RX::run(o);
        EXPECT_EQ(!r.remoteSummary.isEmpty(), c.found) << c.marker.toStdString();
        EXPECT_TRUE(r.enderJson.endsWith(u'\\'));
        if (c.found) {
            // The second marker also gives 2 copies although D.json was replaced in the first
            // round. Equal dates are thus copied again; a local file is kept when its date is
            // later, as with 46001 against 46000,5.
            EXPECT_EQ(r.summaryCopies, 2);
            EXPECT_EQ(r.summaryKept, 1);
        }
    }
    EXPECT_EQ(read(summary + "/Planta/M1/C.json"), keptC);
    EXPECT_EQ(read(summary + "/Planta/M1/D.json"), read(R("Resumo/Planta/M1/D.json")));
    EXPECT_EQ(read(summary + "/Planta/M1/M1.CDT1"), QByteArray("register"));
}

// The marker names a folder of the remote installation: whatever it says, nothing outside the
// remote base is copied (a private key in the user's home, a system folder), no link is followed
// out of it, and a folder over the bounds is not copied at all.
TEST_F(RemoteExchangeTest, TheRemoteSummaryNeverBringsFilesFromOutsideTheRemoteBase)
{
    const QString home = tmp.filePath("home");
    const QString key = home + "/.ssh/id_ed25519";
    ASSERT_TRUE(write(key, "PRIVATE KEY"));
    ASSERT_TRUE(write(home + "/notas.txt", "user's notes"));
    const QString summary = tmp.filePath("resumo");
    // It has the same name as a file in the home folder, so a copy from there would overwrite it
    // and show in the content check.
    ASSERT_TRUE(write(summary + "/notas.txt", "local summary file"));
    ASSERT_TRUE(write(R("Rotas/R.ROTA8"), read(route)));
    // Inside the remote base: a summary holding a link to the key, and a link out of the base.
    ASSERT_TRUE(write(R("Resumo/Planta/M1/C.json"), "{\"Canais\": []}"));
    ASSERT_TRUE(QFile::link(key, R("Resumo/Planta/chave.json")));
    ASSERT_TRUE(QFile::link(home + "/.ssh", R("Resumo/Planta/ssh")));
    ASSERT_TRUE(QFile::link(home, R("Casa")));

    const struct
    {
        QByteArray marker;
        bool refused;
        int copies;
    } cases[] = {
        {home.toUtf8(), true, 0},                       // a folder of this computer
        {(home + "/.ssh").toUtf8(), true, 0},
        {"..\\home", true, 0},
        {(remote + "/Casa").toUtf8(), true, 0},          // a link inside the base that leads out
        {"D:\\ZUNO\\Casa\\.ssh", true, 0},
        {"/usr/share/zoneinfo", true, 0},
        {"D:\\ZUNO\\Resumo", false, 1},              // links inside the summary skipped
        {(remote + "/Resumo").toUtf8(), false, 1},
    };
    for (const auto &c : cases) {
        // Removes what an earlier case copied, so C.json counts as one new copy in both accepted
        // cases. The file notas.txt lies outside Planta and stays for the comparison.
        QDir(summary + "/Planta").removeRecursively();
        ASSERT_TRUE(write(R("ENDZUNO.END"), c.marker));
        RX::Options o = options(RX::Operation::ImportData);
        o.summaryFolder = summary;
        const RX::Result r = RX::run(o);
        ASSERT_TRUE(r.ok) << r.refusal.toStdString();
        EXPECT_EQ(!r.summaryRefusal.isEmpty(), c.refused) << c.marker.toStdString();
        EXPECT_EQ(r.summaryCopies, c.copies) << c.marker.toStdString();
        EXPECT_EQ(read(summary + "/notas.txt"), QByteArray("local summary file")) << c.marker.toStdString();
        // Hidden entries are included because the key's folder begins with a dot; without that
        // flag, a copied .ssh folder would go unnoticed. The content is compared, not the name, so
        // a copy under another name is found too.
        QDirIterator it(summary, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            EXPECT_NE(read(it.next()), QByteArray("PRIVATE KEY")) << c.marker.toStdString();
    }
    EXPECT_TRUE(QFileInfo::exists(summary + "/Planta/M1/C.json"));

    // Over the bounds: nothing at all is copied, and the user is told.
    ASSERT_TRUE(write(R("Resumo/Planta/M1/D.json"), "{\"Canais\": []}"));
    QDir(summary + "/Planta").removeRecursively();
    RX::Options o = options(RX::Operation::ImportData);
    o.summaryFolder = summary;
    o.summaryMaxFiles = 1;
    RX::Result r = RX::run(o);
    EXPECT_FALSE(r.summaryRefusal.isEmpty());
    EXPECT_EQ(r.summaryCopies, 0);
    EXPECT_FALSE(QFileInfo::exists(summary + "/Planta"));
    o.summaryMaxFiles = 10;
    // Each of the two files has 14 bytes, so neither passes 20 alone, but together they have 28.
    // The bound is on the sum, and it is judged before the first file is copied.
    o.summaryMaxBytes = 20;
    r = RX::run(o);
    EXPECT_FALSE(r.summaryRefusal.isEmpty());
    EXPECT_EQ(r.summaryCopies, 0);
    o.summaryMaxBytes = 1000;
    r = RX::run(o);
    EXPECT_TRUE(r.summaryRefusal.isEmpty()) << r.summaryRefusal.toStdString();
    EXPECT_EQ(r.summaryCopies, 2);
}

// Paths are compared without regard to case, but the part below the base keeps its spelling. The
// base must end at a folder boundary: Base2 begins with the same letters as base and still gives
// an empty result.
TEST(RemotePaths, Mapping)
{
    EXPECT_EQ(RX::mapPath("/a/Base/P/x.CFG9", "/a/base", "/r"), QStringLiteral("/r/P/x.CFG9"));
    EXPECT_EQ(RX::mapPath("/a/Base2/x", "/a/base", "/r"), QString());
    // A marker never leads out of the remote base, whatever the working folder.
    const QString cwd = QDir::currentPath();
    // With / as the working folder, a relative etc or tmp would name a folder that really exists.
    // The two missing bases check that a marker is not resolved against the working folder when
    // the base gives nothing.
    for (const char *wd : {"/", "/tmp"}) {
        QDir::setCurrent(QString::fromLatin1(wd));
        EXPECT_EQ(RX::summaryFolderOfMarker("..\\..\\etc", "/tmp"), QString()) << wd;
        EXPECT_EQ(RX::summaryFolderOfMarker("etc", "/tmp/no-such-base"), QString()) << wd;
        EXPECT_EQ(RX::summaryFolderOfMarker("tmp", "/no-such-base"), QString()) << wd;
    }
    // The working folder belongs to the whole process, so it is put back for the tests that run
    // after this one.
    QDir::setCurrent(cwd);
}

} // namespace
