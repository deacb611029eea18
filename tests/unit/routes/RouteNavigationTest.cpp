// Stepping through one route tree: points, machines across plant folders, the top-level points
// (no parent folder), the ends of the tree, a tree whose point data were released, and an
// empty tree.

#include "routes/core/RouteNavigation.h"

#include <gtest/gtest.h>

namespace {

// Plant A, M1, P1, P2, P3, M2, P4, P5, Plant B, M3, P6, P7, R1, R2, Plant C, M4, P8
const char *const kPaths[] = {"Plant A\\M1\\P1", "Plant A\\M1\\P2", "Plant A\\M1\\P3", "Plant A\\M2\\P4",
                              "Plant A\\M2\\P5", "Plant B\\M3\\P6", "Plant B\\M3\\P7", "R1",
                              "R2",            "Plant C\\M4\\P8"};

// Just the path differs between the calls, so the shape of the tree decides where a step lands.
void build(RouteTreeModel &model, std::initializer_list<const char *> paths)
{
    for (const char *p : paths)
        RouteTree::AddRotaNode(model, QString::fromUtf8(p), QString(), QString(), 1, 0, false);
}

using Step = QModelIndex (*)(const RouteTreeModel &, const QModelIndex &);

// The name becomes part of the test's name, so it must be unique and hold letters, digits or
// underscores. Focus and expected are full tree paths with backslashes.
struct Case
{
    const char *name;
    Step step;
    const char *focus;
    const char *expected;
};

// Climbs from the node to the root, putting each parent in front: P4, then M2, then Plant A gives
// "Plant A\M2\P4". An invalid index gives an empty text, so a step that goes nowhere shows up as a
// mismatch.
QString pathOf(const RouteTreeModel &model, QModelIndex i)
{
    QStringList parts;
    for (; i.isValid(); i = model.parent(i))
        parts.prepend(model.component(i));
    return parts.join(QLatin1Char('\\'));
}

class Navigation : public testing::TestWithParam<Case> {};

// Each case gets its own tree, so no case depends on an earlier one.
TEST_P(Navigation, LandsWhereExpected)
{
    RouteTreeModel model;
    for (const char *p : kPaths)
        RouteTree::AddRotaNode(model, QString::fromUtf8(p), QString(), QString(), 1, 0, false);
    const Case &c = GetParam();
    const QModelIndex focus = RouteTree::MyFindNode(model, QString::fromUtf8(c.focus));
    // A misspelt focus would otherwise hand an invalid index to the step and make the failure hard
    // to read. The lookup finds folders as well as points.
    ASSERT_TRUE(focus.isValid()) << c.focus;
    EXPECT_EQ(pathOf(model, c.step(model, focus)).toStdString(), std::string(c.expected));
}

using namespace RouteNavigation;

// A machine is a run of points under the same parent; R1 and R2 have none and form one run. Point
// steps stop at both ends. Next machine lands on the first point of the run and wraps from the
// last machine to P1. Previous machine lands on the last point and does not wrap: from P1 it goes
// to P3, the end of its own machine. From a folder, next machine leaves the whole folder, so Plant
// A skips M1 and M2 and lands on P6.
INSTANTIATE_TEST_SUITE_P(
    OneTree, Navigation,
    testing::Values(
        Case{"NextPoint", nextPoint, "Plant A\\M1\\P1", "Plant A\\M1\\P2"},
        Case{"NextPointIntoTheNextMachine", nextPoint, "Plant A\\M1\\P3", "Plant A\\M2\\P4"},
        Case{"NextPointIntoTheTopLevelPoints", nextPoint, "Plant B\\M3\\P7", "R1"},
        Case{"NextPointOutOfTheTopLevelPoints", nextPoint, "R2", "Plant C\\M4\\P8"},
        Case{"NextPointOnTheLastPointStays", nextPoint, "Plant C\\M4\\P8", "Plant C\\M4\\P8"},
        Case{"NextPointFromAFolder", nextPoint, "Plant B", "Plant B\\M3\\P6"},
        Case{"PreviousPoint", previousPoint, "Plant A\\M1\\P2", "Plant A\\M1\\P1"},
        Case{"PreviousPointIntoThePreviousMachine", previousPoint, "Plant A\\M2\\P4", "Plant A\\M1\\P3"},
        Case{"PreviousPointFromTheTopLevel", previousPoint, "R1", "Plant B\\M3\\P7"},
        Case{"PreviousPointOnTheFirstPointStays", previousPoint, "Plant A\\M1\\P1", "Plant A\\M1\\P1"},
        Case{"PreviousPointFromAFolder", previousPoint, "Plant A\\M2", "Plant A\\M1\\P3"},
        Case{"NextMachineFromItsFirstPoint", nextMachine, "Plant A\\M1\\P1", "Plant A\\M2\\P4"},
        Case{"NextMachineFromInsideTheRun", nextMachine, "Plant A\\M1\\P2", "Plant A\\M2\\P4"},
        Case{"NextMachineIntoTheNextPlant", nextMachine, "Plant A\\M2\\P5", "Plant B\\M3\\P6"},
        Case{"NextMachineIntoTheTopLevelRun", nextMachine, "Plant B\\M3\\P7", "R1"},
        Case{"NextMachineOverTheTopLevelRun", nextMachine, "R1", "Plant C\\M4\\P8"},
        Case{"NextMachineOnTheLastMachineWraps", nextMachine, "Plant C\\M4\\P8", "Plant A\\M1\\P1"},
        Case{"NextMachineFromAMachineFolder", nextMachine, "Plant A\\M1", "Plant A\\M2\\P4"},
        Case{"NextMachineFromAPlantFolder", nextMachine, "Plant A", "Plant B\\M3\\P6"},
        Case{"NextMachineFromTheLastFolderWraps", nextMachine, "Plant C", "Plant A\\M1\\P1"},
        Case{"PreviousMachineLandsOnItsLastPoint", previousMachine, "Plant A\\M2\\P5", "Plant A\\M1\\P3"},
        Case{"PreviousMachineIntoThePreviousPlant", previousMachine, "Plant B\\M3\\P6", "Plant A\\M2\\P5"},
        Case{"PreviousMachineOnTheFirstMachineGoesToItsLastPoint", previousMachine, "Plant A\\M1\\P1",
             "Plant A\\M1\\P3"},
        Case{"PreviousMachineFromTheTopLevelRun", previousMachine, "R2", "Plant B\\M3\\P7"},
        Case{"PreviousMachineOntoTheTopLevelRun", previousMachine, "Plant C\\M4\\P8", "R2"},
        Case{"PreviousMachineFromAMachineFolder", previousMachine, "Plant A\\M2", "Plant A\\M1\\P3"},
        Case{"PreviousMachineFromTheFirstFolder", previousMachine, "Plant A", "Plant A\\M1\\P3"}),
    [](const testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

// With one machine, next wraps to its own first point and previous goes to its own last point.
TEST(NavigationEdges, TopLevelPointsAloneAreOneMachine)
{
    RouteTreeModel model;
    build(model, {"R1", "R2", "R3"});
    const QModelIndex r1 = model.index(0, 0), r2 = model.index(1, 0), r3 = model.index(2, 0);
    EXPECT_EQ(nextMachine(model, r2), r1);
    EXPECT_EQ(previousMachine(model, r2), r3);
    EXPECT_EQ(nextPoint(model, r3), r3);
    EXPECT_EQ(previousPoint(model, r1), r1);
    // The start and end of the run are found from a point at its far end, so the search has to
    // cross R2.
    EXPECT_EQ(machineStart(model, r3), r1);
    EXPECT_EQ(machineEnd(model, r1), r3);
}

// Two different results are checked: an invalid focus stays invalid, and a valid focus with no
// point to go to comes back unchanged.
TEST(NavigationEdges, NoPointsLeaveTheFocusAndNoFocusGoesNowhere)
{
    RouteTreeModel model;
    for (Step step : {nextPoint, previousPoint, nextMachine, previousMachine})
        EXPECT_FALSE(step(model, QModelIndex()).isValid());

    build(model, {"Plant\\M\\P1", "Plant\\M\\P2"});
    RouteTree::ClearTreeViewPaths(model);   // the nodes stay, their point data go
    // The lookup still works after the release because it goes by the nodes.
    const QModelIndex m = RouteTree::MyFindNode(model, QStringLiteral("Plant\\M"));
    // The steps must pass over nodes that have no point data, or they would land on P1, which can
    // no longer be opened. The invalid focus is tried again because this tree, unlike the first,
    // has nodes.
    for (Step step : {nextPoint, previousPoint, nextMachine, previousMachine}) {
        EXPECT_EQ(step(model, m), m);
        EXPECT_FALSE(step(model, QModelIndex()).isValid());
    }
    // Unlike the steps, this search does not fall back to the node it was given: without point
    // data there is no end to return.
    EXPECT_FALSE(machineEnd(model, m).isValid());
}

} // namespace
