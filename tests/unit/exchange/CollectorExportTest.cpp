// Export of a route to a collector card: the card files byte for byte.
#include "ExchangeSupport.h"

#include "routes/core/CollectorExchange.h"

using namespace exchangetest;
namespace CE = CollectorExchange;

namespace {

// Each test writes configurations and a route under a temporary base folder, runs the exporter and
// compares what lands on the card. The route names its points by path, and each path leads to a
// configuration whose channels may become point files. makeFixture builds the three-point case and
// must run before `route` is used; the other tests write a smaller route of their own or call the
// level and tab rules directly.
class CollectorExport : public ExchangeTest
{
protected:
    // Route "Rotas/Rota Á.ROTA8" with three points: a two-channel configuration (velocity with
    // both bands, mode 3 at 10 kHz), one whose last tab has 4k lines, one without configuration.
    void makeFixture()
    {
        // The tab's mode becomes N in the card file, and empty levels leave out their keys: the
        // second tab has peak levels only, so it gives AP1 and AP2 but no AR1 or AR2. ASSERT_TRUE
        // returns from the function it stands in, so this helper has to return void.
        ASSERT_TRUE(write(at("Planta/Bomba 1/Bomba 1.CFG9"),
                          configBytes({{"Ventila\\u00e7\\u00e3o LA", true,
                                        {{2, 5, 2, "2,8", "7,1", "4,5", "11,25"}, {1, 6, 2, "", "", "3,05", "6"}}},
                                       {"Sensor X", false, {{3, 7, 2, "0,25", "0,35"}}}})));
        // The first tab alone would be exportable; only the last one, with 1 as its third number,
        // makes the channel be passed over.
        ASSERT_TRUE(write(at("Planta/Motor/Motor.CFG9"),
                          configBytes({{"Mancal", false, {{2, 5, 2, "1", "2"}, {2, 5, 1, "1", "2"}}}})));
        route = at("Rotas/Rota \u00c1.ROTA8");
        ASSERT_TRUE(write(route, routetest::routeBytes({{"Planta\\Bomba 1\\Bomba 1"},
                                                        {"Planta\\Motor\\Motor"},
                                                        {"Planta\\Sem\\Sem"}})));
    }
    QString route;
};

TEST_F(CollectorExport, CardFilesAreTheExpectedBytes)
{
    makeFixture();
    std::vector<int> seen;
    // Progress counts the route's points, not the files written: it is called with 0, 1 and 2 of
    // 3, also for the points that give no file.
    const CE::ExportResult r = CE::exportRoute(base, card, route, [&](int p, int n, const QString &) {
        EXPECT_EQ(n, 3);
        seen.push_back(p);
    });
    ASSERT_TRUE(r.ok) << r.errors.join(u'\n').toStdString();
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(r.pointFiles, 2);
    EXPECT_EQ(r.channelsPassedOver, 1);
    EXPECT_EQ(r.pointsWithoutConfig, 1);

    const QString folder = card + QStringLiteral("/Rota \u00c1/");
    EXPECT_EQ(r.routeFile, folder + QStringLiteral("Rota \u00c1.RotaQD1"));
    // Card text is Latin-1, so U+00C1 is the single byte C1. NR_P is 2, the point files written,
    // though the route has three points.
    const QByteArray routeFile = "[Geral]\r\nNome=Rotas\\Rota \xc1\r\nNR_P=2\r\nPL=0\r\n";
    EXPECT_EQ(read(r.routeFile), routeFile);
    // The import takes the count from this copy when the route file's own NR_P is 0.
    EXPECT_EQ(read(r.routeFile + "bck"), routeFile);

    // Levels x 10 rounded half to even: 112.5 -> 112, 30.5 -> 30, 2.5 -> 2, 3.5 -> 4.
    EXPECT_EQ(read(folder + QStringLiteral("Rota \u00c1_0.QDRT1")),
              QByteArray("[Dir]\r\n0=Planta\r\n1=Bomba 1\r\n2=Bomba 1\r\n\r\n"
                         "[Geral]\r\nNr_Dir=3\r\nColetor=QD310\r\nNome=Ventila\xe7\xe3o LA\r\nTemperatura=1\r\n"
                         "Lido=0\r\nNr_N=2\r\n\r\n"
                         "[N_0]\r\nN=2\r\nAR1=28\r\nAR2=71\r\nAP1=45\r\nAP2=112\r\n\r\n"
                         "[N_1]\r\nN=1\r\nAP1=30\r\nAP2=60\r\n"));
    // A second channel of the same configuration gets its own file with the same [Dir].
    EXPECT_EQ(read(folder + QStringLiteral("Rota \u00c1_1.QDRT1")),
              QByteArray("[Dir]\r\n0=Planta\r\n1=Bomba 1\r\n2=Bomba 1\r\n\r\n"
                         "[Geral]\r\nNr_Dir=3\r\nColetor=QD310\r\nNome=Sensor X\r\nTemperatura=0\r\n"
                         "Lido=0\r\nNr_N=1\r\n\r\n"
                         "[N_0]\r\nN=3\r\nAR1=2\r\nAR2=4\r\n"));
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("Rota \u00c1_2.QDRT1")));
}

TEST_F(CollectorExport, TheLastTabDecides)
{
    struct Case
    {
        int norma, freqMax, nroPontos;
        bool exported;
    };
    // Modes 0, 1 and 2 each have a lowest accepted frequency index (4 is enough for mode 0, while
    // 1 needs 6 and 2 needs 5), mode 3 takes even 0, and the third number must be 2.
    const Case cases[] = {
        {0, 4, 2, true},  {1, 6, 2, true},  {2, 5, 2, true},  {3, 0, 2, true},  {3, 9, 2, true},
        {0, 5, 2, false}, {1, 5, 2, false}, {2, 4, 2, false}, {2, 5, 1, false}, {2, 5, 3, false},
        {3, 5, 1, false}, {-1, 5, 2, false}, {4, 5, 2, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CE::exportable(c.norma, c.freqMax, c.nroPontos), c.exported)
            << c.norma << " " << c.freqMax << " " << c.nroPontos;
}

TEST_F(CollectorExport, LevelsTimesTenRoundHalfToEven)
{
    // 0.35f widened to double is just under 0.35, and times ten just under 3.5, yet "4" is
    // expected: single-precision noise must not turn the half into a 3. A level too large to
    // write, such as 1e300, gives "0".
    const std::pair<double, const char *> cases[] = {{0.25, "2"}, {0.35, "4"}, {11.25, "112"}, {11.35, "114"},
                                                     {0, "0"},    {7.1, "71"}, {1e300, "0"}, {double(0.35f), "4"}, {double(11.35f), "114"}};
    for (const auto &[level, text] : cases)
        EXPECT_EQ(CE::levelText(level), QString::fromLatin1(text)) << level;
}

TEST_F(CollectorExport, ARouteOutsideTheBaseIsNamedByItsFile)
{
    ASSERT_TRUE(write(at("Planta/Motor/Motor.CFG9"), configBytes({{"M", false, {{2, 5, 2}}}})));
    // The route lies outside the base, so Nome has no folder part, but its points are still looked
    // up under the base.
    const QString outside = tmp.filePath(QStringLiteral("fora/R1.ROTA8"));
    ASSERT_TRUE(write(outside, routetest::routeBytes({{"Planta\\Motor\\Motor"}})));
    const CE::ExportResult r = CE::exportRoute(base, card, outside);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(read(r.routeFile), QByteArray("[Geral]\r\nNome=R1\r\nNR_P=1\r\nPL=0\r\n"));
    // No active band: no level keys.
    EXPECT_TRUE(read(card + "/R1/R1_0.QDRT1").endsWith("[N_0]\r\nN=2\r\n"));
}

TEST_F(CollectorExport, AnUnwritableCardIsReportedNotSaved)
{
    ASSERT_TRUE(write(at("Planta/Motor/Motor.CFG9"), configBytes({{"M", false, {{2, 5, 2}}}})));
    const QString r1 = at("R1.ROTA8");
    ASSERT_TRUE(write(r1, routetest::routeBytes({{"Planta\\Motor\\Motor"}})));
    // A plain file with the folder's name stops the folder from being made whatever the user's
    // permissions are.
    ASSERT_TRUE(write(card + "/R1", "a file where the folder should be"));
    const CE::ExportResult r = CE::exportRoute(base, card, r1);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.errors.isEmpty());
}

} // namespace
