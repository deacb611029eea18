// Export to a card folder, the collector emulator's card mode, import: the whole round trip
// with a real peer writing the card the way a portable collector does.
#include "../../unit/exchange/ExchangeSupport.h"

#include "files/core/alarmstate/CollectorAlarmState.h"
#include "routes/core/CollectorExchange.h"
#include "signal/core/history/HistoryFile.h"

#include <QProcess>

using namespace exchangetest;
namespace CE = CollectorExchange;

namespace {

class CardRoundTrip : public ExchangeTest
{
protected:
    void SetUp() override
    {
        ExchangeTest::SetUp();
        // RMS levels 2 / 4 and peak levels 3 / 6 on both channels.
        ASSERT_TRUE(write(at("Planta/Bomba/Bomba.CFG9"),
                          configBytes({{"Ch\\u00e3o", false, {{2, 5, 2, "2", "4", "3", "6"}}},
                                       {"Topo", true, {{0, 4, 2, "2", "4", "3", "6"}}}})));
        route = at("Rotas/Ronda.ROTA8");
        ASSERT_TRUE(write(route, routetest::routeBytes({{"Planta\\Bomba\\Bomba"}})));
        const CE::ExportResult e = CE::exportRoute(base, card, route);
        ASSERT_TRUE(e.ok);
        ASSERT_EQ(e.pointFiles, 2);
        routeFile = e.routeFile;
    }
    void collector(const QStringList &extra)
    {
        QProcess p;
        p.start(QStringLiteral(ZUNO_BIN_DIR "/collector-emulator"),
                QStringList{"--card", routeFile, "--card-date", "46000.5"} + extra);
        ASSERT_TRUE(p.waitForFinished(20000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }
    CE::ImportResult import()
    {
        CE::ImportOptions o;
        o.diretorioBase = base;
        o.summaryFolder = summary;
        o.alarmWriter = &writer;
        return CE::importReadings(o, routeFile);
    }
    Json alarm(const char *channel)
    {
        const JsonFile::ReadResult r = JsonFile::read(summary + "/Planta/Bomba/" + QString::fromUtf8(channel) + ".json");
        EXPECT_TRUE(r.ok()) << channel;
        return r.value;
    }
    AlarmState::CollectorAlarmStateWriter writer;
    QString route, routeFile;
};

TEST_F(CardRoundTrip, ExportCollectImport)
{
    // Three readings per section, an hour apart: RMS 1, 2, 5 then 3 (below, at level 1, above
    // level 2, between); peaks 6, 1, 3, 2.
    collector({"--card-readings", "3", "--card-rms", "1:2:5:3", "--card-peak", "6:1:3:2"});
    IniFile p0;
    ASSERT_TRUE(p0.load(card + "/Ronda/Ronda_0.QDRT1"));
    EXPECT_EQ(p0.value("Geral", "Lido"), QStringLiteral("1"));
    EXPECT_EQ(p0.value("N_0", "D_2"), QStringLiteral("46000.58333333\t5\t3"));

    const CE::ImportResult r = import();
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.rowsAdded, 6);
    EXPECT_EQ(r.signalFiles, 6);
    EXPECT_EQ(r.alarmFiles, 2);

    const History::ReadResult h = History::read(at("Planta/Bomba/Ch\u00e3o/V 2kHz 8k/V 2kHz 8k.HST9"));
    ASSERT_EQ(h.rows.size(), 3u);
    EXPECT_EQ(h.rows[2].bandas[0], QStringLiteral("5"));
    for (const History::Row &row : h.rows)
        for (int b = 2; b < History::BandCount; ++b)
            EXPECT_TRUE(row.bandas[std::size_t(b)].isEmpty());
    EXPECT_EQ(History::read(at("Planta/Bomba/Topo/E 1kHz 8k/E 1kHz 8k.HST9")).rows.size(), 3u);

    // The newest reading of each channel: channel 0 RMS 5 (above 4), peak 3 (at 3);
    // channel 1 RMS 3 (between), peak 2 (below 3).
    const Json a0 = alarm("Ch\u00e3o");
    const Json &d0 = a0["Canais"][0]["Medidas"][0]["Data"][0];
    EXPECT_EQ(d0["Bandas"][0]["Estado"], "Inaceit\u00e1vel");
    EXPECT_EQ(d0["Bandas"][1]["Estado"], "ATEN\u00c7\u00c3O");
    const Json a1 = alarm("Topo");
    const Json &d1 = a1["Canais"][0]["Medidas"][0]["Data"][0];
    EXPECT_EQ(d1["Bandas"][0]["Estado"], "ATEN\u00c7\u00c3O");
    EXPECT_EQ(d1["Bandas"][1]["Estado"], "Satisfat\u00f3rio");
    EXPECT_EQ(a1["Estado_da_Configura\u00e7\u00e3o"], "ATEN\u00c7\u00c3O");

    // A second import appends nothing.
    EXPECT_EQ(import().rowsAdded, 0);

    // Clearing with No keeps the readings; with Yes they go, and the collector can start again.
    ASSERT_TRUE(CE::clearReadings(routeFile, false).ok);
    ASSERT_TRUE(p0.load(card + "/Ronda/Ronda_0.QDRT1"));
    EXPECT_EQ(p0.value("Geral", "Lido"), QStringLiteral("0"));
    EXPECT_TRUE(p0.hasKey("N_0", "D_2"));
    ASSERT_TRUE(CE::clearReadings(routeFile, true).ok);
    ASSERT_TRUE(p0.load(card + "/Ronda/Ronda_0.QDRT1"));
    EXPECT_FALSE(p0.hasKey("N_0", "D_0"));
    collector({"--card-date", "46001.5"});
    EXPECT_EQ(import().rowsAdded, 2);
}

TEST_F(CardRoundTrip, LineFeedCardAndAnEmptiedCount)
{
    collector({"--card-lf", "--card-rms", "1.25", "--card-peak", "2.5"});
    ASSERT_FALSE(read(card + "/Ronda/Ronda_1.QDRT1").contains('\r'));
    // A collector that emptied the count: the "bck" copy gives it back.
    ASSERT_TRUE(write(routeFile, "[Geral]\nNome=Rotas\\Ronda\nNR_P=0\nPL=1\n"));
    const CE::ImportResult r = import();
    EXPECT_EQ(r.rowsAdded, 2);
    const History::ReadResult h = History::read(at("Planta/Bomba/Topo/E 1kHz 8k/E 1kHz 8k.HST9"));
    ASSERT_EQ(h.rows.size(), 1u);
    EXPECT_EQ(h.rows[0].bandas[0], QStringLiteral("1,25"));
    EXPECT_EQ(read(routeFile), read(routeFile + "bck"));
}

} // namespace
