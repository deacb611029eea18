// Building the route tree from backslash paths: node sharing (letter case ignored), root-level
// points, a trailing backslash, value captions, images, and the tree-order helpers the window
// uses (absolute index, moves, machine runs, finding by path).

#include "routes/core/RouteTree.h"

#include <gtest/gtest.h>

namespace {

struct Add
{
    const char *path;
    const char *valor = "";
    int maquina = 1;
    int alarme = 0;
    bool lido = false;
};

struct TreeCase
{
    const char *name;
    std::vector<Add> adds;
    const char *dump;
    std::vector<int> indexes;   // what each AddRotaNode returned
};

class AddRotaNodeTable : public testing::TestWithParam<TreeCase> {};

TEST_P(AddRotaNodeTable, BuildsTheExpectedTree)
{
    const TreeCase &c = GetParam();
    RouteTreeModel model;
    std::vector<int> got;
    for (const Add &a : c.adds)
        got.push_back(RouteTree::AddRotaNode(model, QString::fromUtf8(a.path), QStringLiteral("/data/base/"),
                                             QString::fromUtf8(a.valor), a.maquina, a.alarme, a.lido));
    EXPECT_EQ(RouteTree::dump(model).toStdString(), std::string(c.dump));
    EXPECT_EQ(got, c.indexes);
}

INSTANTIATE_TEST_SUITE_P(
    Routes, AddRotaNodeTable,
    testing::Values(
        TreeCase{"SiblingMachines",
                 {{"Plant\\M1\\Cfg"}, {"Plant\\M2\\Cfg", "", 2}},
                 "Plant\n  M1\n    Cfg {Plant\\M1\\Cfg,0,1}\n  M2\n    Cfg {Plant\\M2\\Cfg,0,2}\n",
                 {2, 4}},
        TreeCase{"LetterCaseReusesNodesAndReplacesData",
                 {{"Plant\\M1\\Cfg"}, {"plant\\m1\\cfg", "", 7, 2, true}},
                 "Plant\n  M1\n    Cfg [21] {plant\\m1\\cfg,1,7}\n",
                 {2, 2}},
        TreeCase{"RootPointAddedOnceWithoutNewData",
                 {{"Cfg", "", 1, 1, true}, {"cfg", "", 5, 0, false}},
                 "Cfg [20] {Cfg,1,1}\n",
                 {0, 0}},
        TreeCase{"TrailingBackslashIsARootPoint",
                 {{"Cfg\\"}},
                 "Cfg {Cfg\\,0,1}\n",
                 {0}},
        TreeCase{"ValueCaptionAndUnacceptableImage",
                 {{"A\\Cfg", "2.5", 1, 3, true}},
                 "A\n  Cfg (2.5 mm/s RMS) [22] {A\\Cfg,1,1}\n",
                 {1}},
        // A point read again with another value keeps its node: matching ignores the suffix.
        TreeCase{"NewValueKeepsTheNode",
                 {{"A\\Cfg", "2.5", 1, 1, true}, {"A\\Cfg", "2.7", 1, 2, true}, {"A\\Cfg"}},
                 "A\n  Cfg {A\\Cfg,0,1}\n",
                 {1, 1, 1}},
        TreeCase{"PathBelowTheBaseFolderIsMadeRelative",
                 {{"/data/base/P/M/Cfg"}},
                 "P\n  M\n    Cfg {/data/base/P/M/Cfg,0,1}\n",
                 {2}},
        TreeCase{"DottedNameIsOneComponent",
                 {{"P\\Pump 1.5", "", 1, 0, true}},
                 "P\n  Pump 1.5 [19] {P\\Pump 1.5,1,1}\n",
                 {1}},
        TreeCase{"IndexCountsEarlierSubtrees",
                 {{"A\\M\\C1"}, {"A\\M\\C2"}, {"B\\C3"}, {"A\\N\\C4"}},
                 "A\n  M\n    C1 {A\\M\\C1,0,1}\n    C2 {A\\M\\C2,0,1}\n  N\n    C4 {A\\N\\C4,0,1}\nB\n  C3 {B\\C3,0,1}\n",
                 {2, 3, 5, 5}}),
    [](const testing::TestParamInfo<TreeCase> &i) { return std::string(i.param.name); });

TEST(RouteTree, TextHelpers)
{
    EXPECT_EQ(RouteTree::PrimeiroComponente(QLatin1Char('\\'), QStringLiteral("A\\B\\C")), QStringLiteral("A"));
    EXPECT_EQ(RouteTree::PrimeiroComponente(QLatin1Char('\\'), QStringLiteral("ABC")), QStringLiteral("ABC"));
    EXPECT_EQ(RouteTree::RestoCaminho(QStringLiteral("A"), QStringLiteral("A\\B\\C")), QStringLiteral("B\\C"));
    EXPECT_EQ(RouteTree::RestoCaminho(QStringLiteral("ABC"), QStringLiteral("ABC")), QString());

    RouteTreeModel model;
    RouteTree::AddRotaNode(model, QStringLiteral("X\\C"), QString(), QString(), 1, 0, false);
    RouteTree::AddRotaNode(model, QStringLiteral("Y\\C"), QString(), QString(), 1, 0, false);
    EXPECT_EQ(RouteTree::ProcuraNoRaiz(model, QStringLiteral("y")), 2);
    EXPECT_EQ(RouteTree::ProcuraNoRaiz(model, QStringLiteral("Z")), -1);
}

TEST(RouteTree, FindFollowsChildrenAndClearReleasesPoints)
{
    RouteTreeModel model;
    RouteTree::AddRotaNode(model, QStringLiteral("A\\M\\Cfg"), QString(), QStringLiteral("1.0"), 1, 1, true);
    RouteTree::AddRotaNode(model, QStringLiteral("B\\Cfg"), QString(), QString(), 2, 0, false);

    const QModelIndex found = RouteTree::MyFindNode(model, QStringLiteral("A\\M\\Cfg"));
    ASSERT_TRUE(found.isValid());
    EXPECT_EQ(model.point(found)->FileName, QStringLiteral("A\\M\\Cfg"));
    // "Cfg" exists below B, but not below A directly: the search follows the path.
    EXPECT_FALSE(RouteTree::MyFindNode(model, QStringLiteral("A\\Cfg")).isValid());
    EXPECT_FALSE(RouteTree::MyFindNode(model, QStringLiteral("/base/route.ROTA8")).isValid());

    RouteTree::ClearTreeViewPaths(model);
    EXPECT_EQ(model.nodeCount(), 5);
    for (const QModelIndex &i : model.allNodes())
        EXPECT_FALSE(model.isPoint(i));
}

TEST(RouteTree, TreeOrderMovesAndMachineRuns)
{
    RouteTreeModel model;
    // P holds two points, a sub-folder, then one more point: C3 (below S) and C4 follow each
    // other in tree order and so form one run.
    for (const char *p : {"P\\C1", "P\\C2", "P\\S\\C3", "P\\C4", "Q\\C5"})
        RouteTree::AddRotaNode(model, QString::fromLatin1(p), QString(), QString(), 0, 0, false);
    // Tree order: P C1 C2 S C3 C4 Q C5 (nodes keep their insertion order within a parent).
    for (int a = 0; a < model.nodeCount(); ++a) {
        EXPECT_EQ(model.absoluteIndex(model.atAbsolute(a)), a);
        if (a > 0) {
            EXPECT_EQ(model.previous(model.atAbsolute(a)), model.atAbsolute(a - 1));
        }
        EXPECT_EQ(model.next(model.atAbsolute(a)), model.atAbsolute(a + 1));
    }
    auto numbers = RouteTree::machineNumbers(model);
    const std::vector<std::pair<QString, int>> expected{{"P\\C1", 1}, {"P\\C2", 1}, {"P\\S\\C3", 2},
                                                        {"P\\C4", 2}, {"Q\\C5", 3}};
    EXPECT_EQ(numbers, expected);

    // Moving C4 above S joins it to the first run.
    const QModelIndex c4 = RouteTree::MyFindNode(model, QStringLiteral("P\\C4"));
    EXPECT_TRUE(model.moveUp(c4));
    numbers = RouteTree::machineNumbers(model);
    EXPECT_EQ(numbers[2], (std::pair<QString, int>{"P\\C4", 1}));
    EXPECT_EQ(numbers[3], (std::pair<QString, int>{"P\\S\\C3", 2}));
    // A first child stays first; a last child stays last.
    EXPECT_FALSE(model.moveUp(RouteTree::MyFindNode(model, QStringLiteral("P"))));
    EXPECT_FALSE(model.moveDown(RouteTree::MyFindNode(model, QStringLiteral("Q"))));
    EXPECT_TRUE(model.isMachine(RouteTree::MyFindNode(model, QStringLiteral("P"))));
    EXPECT_FALSE(model.isMachine(RouteTree::MyFindNode(model, QStringLiteral("P\\S\\C3"))));
}

TEST(RouteTree, RootLevelPointsAreAMachineOfTheirOwn)
{
    RouteTreeModel model;
    // Tree order: P C1 R1 R2 Q C2 - the root points follow P's last point directly.
    for (const char *p : {"P\\C1", "R1", "R2", "Q\\C2"})
        RouteTree::AddRotaNode(model, QString::fromLatin1(p), QString(), QString(), 0, 0, false);
    const std::vector<std::pair<QString, int>> expected{{"P\\C1", 1}, {"R1", 2}, {"R2", 2}, {"Q\\C2", 3}};
    EXPECT_EQ(RouteTree::machineNumbers(model), expected);
}

TEST(RouteTree, PhotoNamesStripOnlyTheConfigurationExtension)
{
    const QString base = QStringLiteral("/b/");
    EXPECT_EQ(RouteTree::photoFile(base, QStringLiteral("P\\Pump 1.5")), QStringLiteral("/b/P/Pump 1.5.jpg"));
    EXPECT_EQ(RouteTree::photoFile(base, QStringLiteral("P\\Cfg.CFG9")), QStringLiteral("/b/P/Cfg.jpg"));
    // Older saves cut the name at its last dot; the photo is still found there.
    EXPECT_EQ(RouteTree::photoFiles(base, QStringLiteral("P\\Pump 1.5")),
              (QStringList{QStringLiteral("/b/P/Pump 1.5.jpg"), QStringLiteral("/b/P/Pump 1.jpg")}));
    EXPECT_EQ(RouteTree::photoFiles(base, QStringLiteral("P\\Cfg")), QStringList{QStringLiteral("/b/P/Cfg.jpg")});
}

} // namespace
