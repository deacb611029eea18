// The route editor without its window: the "Arquivo" text of a configuration path, dropped items,
// the folder scan (order, machine numbers, cancel, links back into the walk, folders outside the
// base), reopening a route and saving it (every point unread, machines numbered in tree order),
// and removing nodes.

#include "routes/core/RouteEditor.h"

#include "tests/unit/routes/RouteSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using routetest::Point;

namespace {

// An expected text of "" stands for a path that lies outside the base folder and is refused.
struct PathCase
{
    const char *fileName;
    const char *arquivo;
};

class ArquivoOfTable : public testing::TestWithParam<PathCase> {};

// The table runs on plain strings, so none of these paths has to exist on disk. Both sides are
// compared as std::string, which lets a failure print the text itself.
TEST_P(ArquivoOfTable, StripsOnlyATrailingExtension)
{
    const PathCase &c = GetParam();
    // The base is passed with its trailing slash. "/dados/base2/Bomba.CFG9" shares the letters of
    // "/dados/base" but must still count as outside.
    EXPECT_EQ(RouteEditor::arquivoOf(QString::fromUtf8(c.fileName), QStringLiteral("/dados/base/")).toStdString(),
              std::string(c.arquivo));
}

// "/dados/base/Usina/M1/Bomba 1.5.CFG9" loses the base and the final ".CFG9", and its slashes
// become backslashes: "Usina\M1\Bomba 1.5". An extension in the middle of the path stays, because
// it belongs to a folder name. The last case begins with the base text but climbs out through
// "..", so a bare prefix comparison would let it in.
INSTANTIATE_TEST_SUITE_P(
    Paths, ArquivoOfTable,
    testing::Values(PathCase{"/dados/base/Usina/M1/Bomba.CFG9", "Usina\\M1\\Bomba"},
                    PathCase{"/dados/base/Usina/M1/Bomba 1.5.CFG9", "Usina\\M1\\Bomba 1.5"},
                    PathCase{"/dados/base/Usina/X.CFG9/Bomba.CFG9", "Usina\\X.CFG9\\Bomba"},
                    PathCase{"/dados/base/Usina/.cfg9/Bomba.cfg9", "Usina\\.cfg9\\Bomba"},
                    PathCase{"/dados/base/Bomba.CFG9", "Bomba"},
                    // Opened from a route file: already relative, the dot is part of the name.
                    PathCase{"Usina\\M1\\Bomba 1.5", "Usina\\M1\\Bomba 1.5"},
                    PathCase{"Usina\\M1\\Bomba.CFG9", "Usina\\M1\\Bomba"},
                    // Outside the base folder.
                    PathCase{"/dados/outra/Bomba.CFG9", ""},
                    PathCase{"/dados/base2/Bomba.CFG9", ""},
                    PathCase{"/dados/base/../fora/Bomba.CFG9", ""}));

// The base is a sub-folder of the temporary folder, which leaves room beside it for files that are
// really outside the base.
class RouteEditorTest : public testing::Test
{
protected:
    QTemporaryDir dir;
    QString base;
    RouteEditor editor;

    void SetUp() override
    {
        base = dir.path() + QStringLiteral("/base/");
        // The editor asks for the base through this callback, which reads the member when it is
        // called instead of holding a copy of the text.
        editor.diretorioBase = [this] { return base; };
    }
    // A failed ASSERT leaves just this helper; the test that called it goes on.
    void touch(const char *rel) { ASSERT_TRUE(routetest::write(base + QString::fromUtf8(rel), "{}")); }
    // Saving also makes Saida.ROTA8 the editor's current route, so NomeRota() differs after this
    // call. The check is an EXPECT because ASSERT cannot be used in a function that returns a
    // value.
    std::string saved()
    {
        const QString path = base + QStringLiteral("Saida.ROTA8");
        EXPECT_TRUE(editor.save(path));
        return routetest::read(path).toStdString();
    }
};

// The files are created out of order, so the expected order has to come from the scan. Of the six,
// nota.txt and the file below .oculta are left out, while the lower-case a.cfg9 counts: four
// found.
TEST_F(RouteEditorTest, ScanPutsAFoldersPointsBeforeItsSubFolders)
{
    for (const char *f : {"Usina/M2/C.CFG9", "Usina/M1/B.CFG9", "Usina/M1/a.cfg9", "Usina/Z.CFG9", "Usina/nota.txt",
                          "Usina/M1/.oculta/D.CFG9"})
        touch(f);
    QStringList shown;
    int counted = 0;
    RouteEditor::ScanHooks hooks;
    // Each call overwrites the number, so what is left at the end is the last count reported.
    hooks.counted = [&](int n) { counted = n; };
    // Returning true lets the scan go on; false cancels it.
    hooks.folderDone = [&](const QString &s) {
        shown << s;
        return true;
    };
    const RouteEditor::ScanResult r = editor.scan(base + QStringLiteral("Usina"), hooks);
    EXPECT_EQ(r.found, 4);
    EXPECT_EQ(counted, 4);
    EXPECT_FALSE(r.cancelled);
    // Three folders hold points, yet two calls are expected, both with "Usina/". The text
    // therefore does not tell M1 from M2.
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Usina/"), QStringLiteral("Usina/")}));
    // Machine numbers follow the folders in scan order; the hidden folder is not walked.
    const QString b = base;
    // In braces the dump gives the point's path, its read flag and its machine number. Scanned
    // points keep the full path and the extension here; both are dropped when the route is saved.
    EXPECT_EQ(RouteTree::dump(editor.model()).toStdString(),
              QStringLiteral("Usina\n  Z.CFG9 {%1Usina/Z.CFG9,0,1}\n  M1\n    a.cfg9 {%1Usina/M1/a.cfg9,0,2}\n"
                             "    B.CFG9 {%1Usina/M1/B.CFG9,0,2}\n  M2\n    C.CFG9 {%1Usina/M2/C.CFG9,0,3}\n")
                  .arg(b)
                  .toStdString());
    // The start folder is listed too, and each entry ends with a slash.
    EXPECT_EQ(editor.DirListaMaquinasEditor(),
              (QStringList{b + QStringLiteral("Usina/"), b + QStringLiteral("Usina/M1/"), b + QStringLiteral("Usina/M2/")}));
    EXPECT_EQ(saved(), routetest::routeBytes({{"Usina\\Z", false, 0, 1},
                                              {"Usina\\M1\\a", false, 0, 2},
                                              {"Usina\\M1\\B", false, 0, 2},
                                              {"Usina\\M2\\C", false, 0, 3}})
                           .toStdString());
}

// The first call of the hook comes after U/A and U/M1/B are in, so two points are found and M2 and
// M3 are not reached. Points already added are not rolled back on cancel.
TEST_F(RouteEditorTest, ScanStopsWhenCancelledAndKeepsWhatItFound)
{
    for (const char *f : {"U/A.CFG9", "U/M1/B.CFG9", "U/M2/C.CFG9", "U/M3/D.CFG9"})
        touch(f);
    RouteEditor::ScanHooks hooks;
    hooks.folderDone = [](const QString &) { return false; };   // "Cancela" pressed at the first folder
    // The folder is given with a trailing slash here and without one in the other tests; the scan
    // takes both.
    const RouteEditor::ScanResult r = editor.scan(base + QStringLiteral("U/"), hooks);
    EXPECT_TRUE(r.cancelled);
    EXPECT_EQ(r.found, 2);
    EXPECT_EQ(RouteTree::machineNumbers(editor.model()).size(), 2u);
}

// The link makes U/M1/volta/M1/volta and so on without end. A count of one shows that the walk
// stops and that A is not added again under a second path.
TEST_F(RouteEditorTest, ScanWalksALinkBackIntoTheTreeOnce)
{
    touch("U/M1/A.CFG9");
    ASSERT_TRUE(QFile::link(base + QStringLiteral("U"), base + QStringLiteral("U/M1/volta")));
    const RouteEditor::ScanResult r = editor.scan(base + QStringLiteral("U"));
    EXPECT_EQ(r.found, 1);
}

TEST_F(RouteEditorTest, ConfigurationsOutsideTheBaseFolderAreRefused)
{
    touch("U/A.CFG9");
    ASSERT_TRUE(routetest::write(dir.path() + QStringLiteral("/fora/B.CFG9"), "{}"));
    const RouteEditor::ScanResult outside = editor.scan(dir.path() + QStringLiteral("/fora"));
    // The flag lets a caller tell a refused folder from one that merely holds no configurations,
    // since both give a count of zero.
    EXPECT_TRUE(outside.outside);
    EXPECT_EQ(outside.found, 0);

    // The base folder itself may be scanned: its sub-folders' points come in.
    EXPECT_EQ(editor.scan(base).found, 1);

    // A refused drop is handed back in the outside list, so the caller can name it.
    const RouteEditor::AddResult r = editor.addDropped({dir.path() + QStringLiteral("/fora/B.CFG9")});
    EXPECT_EQ(r.added, 0);
    EXPECT_EQ(r.outside.size(), 1);
    // The two nodes are U and A.CFG9 from the scan of the base. Neither refused attempt left an
    // empty folder behind.
    EXPECT_EQ(editor.model().nodeCount(), 2);
}

// Dropping is stricter than scanning: c.cfg9 is skipped for its letter case, although a scan takes
// such a file. A dropped folder is not walked, so Sub/D.CFG9 stays out.
TEST_F(RouteEditorTest, DropAddsOnlyConfigurationsWithTheExactExtension)
{
    for (const char *f : {"U/M1/A.CFG9", "U/M1/B.CFG9", "U/M1/c.cfg9", "U/M1/nota.txt", "U/M1/Sub/D.CFG9"})
        touch(f);
    const QString m1 = base + QStringLiteral("U/M1/");
    const RouteEditor::AddResult r = editor.addDropped({m1 + QStringLiteral("B.CFG9"), m1 + QStringLiteral("c.cfg9"),
                                                        m1 + QStringLiteral("nota.txt"), m1 + QStringLiteral("Sub"),
                                                        m1 + QStringLiteral("A.CFG9")});
    // The three skipped items lie inside the base, so they are not reported as outside either.
    EXPECT_EQ(r.added, 2);
    EXPECT_TRUE(r.outside.isEmpty());
    // Points keep the order of the drop, B before A, and share machine 1 because they share a
    // folder.
    EXPECT_EQ(saved(), routetest::routeBytes({{"U\\M1\\B", false, 0, 1}, {"U\\M1\\A", false, 0, 1}}).toStdString());
}

TEST_F(RouteEditorTest, SavingNumbersMachinesByFolderChangesInTreeOrder)
{
    for (const char *f : {"P/M1/A.CFG9", "P/M2/B.CFG9", "P/M1/C.CFG9", "R.CFG9"})
        touch(f);
    // A root-level point first still opens machine 1.
    editor.addConfiguration(base + QStringLiteral("R.CFG9"));
    editor.scan(base + QStringLiteral("P"));
    // M2 moved before M1: the machines are renumbered by tree order.
    const QModelIndex p = editor.model().index(1, 0);
    // R.CFG9 holds row 0, so P must be row 1. Without this check a change in the order would move
    // the wrong node below.
    ASSERT_EQ(editor.model().component(p), QStringLiteral("P"));
    editor.model().moveDown(editor.model().index(0, 0, p));
    // The numbers are worked out while saving: R opens machine 1, the change to P\M2 gives 2, the
    // change to P\M1 gives 3, and C stays at 3 because its folder is that of A.
    EXPECT_EQ(saved(), routetest::routeBytes({{"R", false, 0, 1},
                                              {"P\\M2\\B", false, 0, 2},
                                              {"P\\M1\\A", false, 0, 3},
                                              {"P\\M1\\C", false, 0, 3}})
                           .toStdString());
    EXPECT_EQ(editor.NomeRota(), base + QStringLiteral("Saida.ROTA8"));
    EXPECT_EQ(editor.routeShown(), QStringLiteral("Saida.ROTA8"));
}

TEST_F(RouteEditorTest, OpeningARouteShowsItsStatesAndSavesItUnread)
{
    const QString route = base + QStringLiteral("Rota.ROTA8");
    // The dotted point name and the folder ending in ".CFG9" check that opening does not cut texts
    // that are already relative.
    const QByteArray original = routetest::routeBytes({{"Usina\\M1\\Bomba 1.5", true, 3, 1, "2,50"},
                                                       {"Usina\\X.CFG9\\B", false, 0, 2},
                                                       {"Usina\\X.CFG9\\C", true, 1, 2, "1,00"}});
    ASSERT_TRUE(routetest::write(route, original));
    // This point must be gone after the open, which replaces the tree instead of adding to it.
    editor.addConfiguration(base + QStringLiteral("antigo.CFG9"));
    ASSERT_TRUE(editor.open(route));
    EXPECT_TRUE(editor.DirListaMaquinasEditor().isEmpty());
    EXPECT_EQ(editor.NomeRota(), route);
    // The number in brackets is the node's image, 19 plus the alarm state: alarm 3 gives 22 and
    // alarm 1 gives 20. The unread B has no image.
    EXPECT_EQ(RouteTree::dump(editor.model()).toStdString(),
              "Usina\n  M1\n    Bomba 1.5 [22] {Usina\\M1\\Bomba 1.5,1,1}\n  X.CFG9\n    B {Usina\\X.CFG9\\B,0,2}\n"
              "    C [20] {Usina\\X.CFG9\\C,1,2}\n");
    const std::string unread = routetest::routeBytes({{"Usina\\M1\\Bomba 1.5", false, 0, 1},
                                                      {"Usina\\X.CFG9\\B", false, 0, 2},
                                                      {"Usina\\X.CFG9\\C", false, 0, 2}})
                                   .toStdString();
    // The result goes to Saida.ROTA8, so the opened file keeps its readings. States and values
    // shown in the tree are not written.
    EXPECT_EQ(saved(), unread);

    // A damaged file changes nothing.
    ASSERT_TRUE(routetest::write(route, "[{\"Arquivo\": "));
    QString error;
    EXPECT_FALSE(editor.open(route, &error));
    EXPECT_FALSE(error.isEmpty());
    // The six nodes are Usina, M1, Bomba 1.5, X.CFG9, B and C. The failed open must leave them in
    // place, and the save after it must give the same bytes.
    EXPECT_EQ(editor.model().nodeCount(), 6);
    EXPECT_EQ(saved(), unread);
}

TEST_F(RouteEditorTest, RemovingAFolderWithOneOfItsPointsSelected)
{
    for (const char *f : {"U/M1/A.CFG9", "U/M1/B.CFG9", "U/M2/C.CFG9"})
        touch(f);
    editor.scan(base + QStringLiteral("U"));
    RouteTreeModel &m = editor.model();
    const QModelIndex u = m.index(0, 0);
    const QModelIndex m1 = m.index(0, 0, u);
    // The list holds B and its parent M1. Deleting M1 takes B with it, so the removal must not go
    // on to use an index whose node has already gone.
    editor.removeNodes({m.index(1, 0, m1), m1});
    // Removing does not renumber: C still carries machine 2 in the tree, and becomes machine 1
    // when the route is saved.
    EXPECT_EQ(RouteTree::dump(m).toStdString(),
              QStringLiteral("U\n  M2\n    C.CFG9 {%1U/M2/C.CFG9,0,2}\n").arg(base).toStdString());
    EXPECT_EQ(m.nodeCount(), 3);
    EXPECT_EQ(saved(), routetest::routeBytes({{"U\\M2\\C", false, 0, 1}}).toStdString());
}

} // namespace
