// The save in route mode through the route-marking interface: a cancelled question writes
// nothing; replacing the earlier reading removes its trend row (and moves its signal file to
// the backup folder) only in tabs whose new reading was saved; the point handed to the route
// carries the highest alarm, the velocity RMS and every band state.

#include "tests/unit/save/SaveSupport.h"

#include "files/core/alarmstate/AlarmStateFile.h"

#include <gtest/gtest.h>

namespace {

struct TestRoute : RouteMarking
{
    Previous answer = Previous::Proceed;
    int asked = 0;
    std::vector<RouteReading> marked;
    Previous checkPoint() override
    {
        ++asked;
        return answer;
    }
    void markPoint(const RouteReading &r) override { marked.push_back(r); }
};

// Registers the route for the scope of a test.
struct RouteScope
{
    explicit RouteScope(RouteMarking &r) { RouteMarking::setInstance(&r); }
    ~RouteScope() { RouteMarking::setInstance(nullptr); }
};

// Band 0 (RMS) with both levels below the values the blocks give: a reading in alarm 2.
void levelsBelow(EngineSaveTab &tab)
{
    tab.Alarme.Ativo[0] = true;
    tab.Alarme.Nivel1[0] = 0.0001f;
    tab.Alarme.Nivel2[0] = 0.0002f;
}

} // namespace

TEST(RouteSave, CancelWritesNothing)
{
    SaveRig rig;
    TestRoute route;
    RouteScope scope(route);
    route.answer = RouteMarking::Previous::Cancel;
    EngineSaveChannel &ch = rig.addChannel(1, "Bomba");
    EngineSaveTab &tab = SaveRig::addTab(ch, TabSetup::Velocity);
    ASSERT_TRUE(SaveRig::read(ch, tab, dayAt(11, 8, 0, 0)));
    EXPECT_EQ(rig.save.actSalvarTodosExecute().status, SaveResult::Status::Cancelled);
    EXPECT_EQ(route.asked, 1);
    EXPECT_TRUE(route.marked.empty());
    EXPECT_TRUE(filesBelow(rig.host.base, "*.ZUNO8").isEmpty());
    EXPECT_FALSE(QFileInfo::exists(rig.alarmFile()));
    EXPECT_FALSE(tab.engine().SalvouSinal);
}

TEST(RouteSave, ReplacingTheEarlierReadingOnlyWhereTheNewOneWasSaved)
{
    SaveRig rig;
    TestRoute route;
    RouteScope scope(route);
    const double older = dayAt(12, 7, 0, 0);
    const double first = dayAt(12, 8, 0, 0);
    const double second = dayAt(12, 9, 0, 0);
    EngineSaveChannel &ch = rig.addChannel(1, "Bomba");
    EngineSaveTab &a = SaveRig::addTab(ch, TabSetup::Acceleration);
    EngineSaveTab &v = SaveRig::addTab(ch, TabSetup::Velocity);
    levelsBelow(v);
    for (double when : {older, first}) {
        for (EngineSaveTab *t : {&a, &v})
            ASSERT_TRUE(SaveRig::read(ch, *t, when));
        ASSERT_TRUE(rig.save.actSalvarTodosExecute().ok());
    }
    ASSERT_EQ(route.marked.size(), 2u);

    for (EngineSaveTab *t : {&a, &v})
        ASSERT_TRUE(SaveRig::read(ch, *t, second));
    // The acceleration tab's new file cannot be written (a folder stands where it goes).
    ASSERT_TRUE(QDir().mkpath(a.dataFolder() + "260312_090000.ZUNO8"));
    route.answer = RouteMarking::Previous::Replace;
    const SaveResult r = rig.save.actSalvarTodosExecute(SaveOptions{SignalFile::SavePolicy::Unattended});
    EXPECT_EQ(r.status, SaveResult::Status::Failed);

    // Velocity: the new reading replaced the earlier one, whose file went to the backup folder.
    ASSERT_EQ(v.history().model()->rowCount(), 2);
    EXPECT_NEAR(v.history().model()->dateAt(0), second, 1e-9);
    EXPECT_NEAR(v.history().model()->dateAt(1), older, 1e-9);
    EXPECT_EQ(historyRows(v.history().nomeHistorico()), 2);
    EXPECT_FALSE(QFileInfo::exists(v.dataFolder() + "260312_080000.ZUNO8"));
    EXPECT_EQ(filesBelow(rig.dir.filePath("backup"), "260312_080000.ZUNO8").size(), 1);
    // Acceleration: nothing new was saved, so both earlier readings stay.
    ASSERT_EQ(a.history().model()->rowCount(), 2);
    EXPECT_NEAR(a.history().model()->dateAt(0), first, 1e-9);
    EXPECT_NEAR(a.history().model()->dateAt(1), older, 1e-9);
    EXPECT_EQ(historyRows(a.history().nomeHistorico()), 2);
    EXPECT_TRUE(QFileInfo::exists(a.dataFolder() + "260312_070000.ZUNO8"));

    ASSERT_EQ(route.marked.size(), 3u);
    const RouteReading &p = route.marked.back();
    EXPECT_FALSE(p.allSaved);
    EXPECT_EQ(p.highestAlarm, 3);   // the velocity RMS above level 2
    EXPECT_TRUE(p.hasValue);
    EXPECT_FLOAT_EQ(float(p.value), v.engine().Dados.Bandas[0]);
    ASSERT_EQ(p.tabs.size(), 2u);
    EXPECT_FALSE(p.tabs[0].saved);
    EXPECT_TRUE(p.tabs[1].saved);
    EXPECT_EQ(p.tabs[1].tabName, "V 1kHz 2k");
    EXPECT_EQ(p.tabs[1].unit, "mm/s");
    EXPECT_EQ(p.tabs[1].states[0], 2);
    EXPECT_EQ(p.tabs[1].bandNames[0], "RMS");
    // The acceleration tab's active band keeps its levels of 0: its positive value is alarm 2.
    EXPECT_EQ(p.tabs[0].states[0], 2);

    // The alarm-state file judges the same reading.
    const JsonFile::ReadResult doc = JsonFile::read(rig.alarmFile());
    ASSERT_TRUE(doc.ok());
    EXPECT_EQ(JsonFile::str(doc.value, AlarmState::Key::EstadoDaConfiguracao), QString::fromUtf8("Inaceitável"));
}
