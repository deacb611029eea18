// The alarm-state file: its exact bytes for a small configuration, read back by another
// JSON reader, the state words at and around the levels, and which rows and bands it holds.

#include "common/core/DayTime.h"
#include "common/core/NumberFormat.h"
#include "common/iface/InstrumentLink.h"
#include "files/core/alarmstate/AlarmStateFile.h"
#include "platform/core/json/JsonFile.h"
#include "signal/core/history/TrendTableModel.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace AlarmState;

namespace {

// A file that cannot be opened and an empty file both give an empty array, so a caller comparing
// contents must first check that the expected side is not empty.
QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Goes through the program's own conversion, so expected dates are the same doubles that rows
// carry and the file stores.
double at(int y, int mo, int d, int h, int mi, int s)
{
    return DayTime::fromDateTime(QDateTime(QDate(y, mo, d), QTime(h, mi, s)));
}

// Two decimals, "." and the Brazilian date form, whatever the machine's locale.
class AlarmStateTest : public ::testing::Test
{
protected:
    // The old values are read before the new ones are set; the other way round TearDown would
    // restore the test's own settings.
    void SetUp() override
    {
        m_locale = QLocale();
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        m_decimals = NumberFormat::decimals();
        m_sep = NumberFormat::decimalSeparator();
        NumberFormat::setDecimals(2);
        NumberFormat::setDecimalSeparator(u'.');
    }
    // These settings are global to the process, so leaving them changed would alter the number
    // texts of tests that run later.
    void TearDown() override
    {
        NumberFormat::setDecimals(m_decimals);
        NumberFormat::setDecimalSeparator(m_sep);
        QLocale::setDefault(m_locale);
    }

private:
    QLocale m_locale;
    int m_decimals = 2;
    QChar m_sep;
};

// Only the names are filled in here; tests switch bands on and set levels themselves. From index 3
// the name carries the index, so band 5 is "Banda 5", which a later test looks for.
History::Bands defaultBands()
{
    History::Bands b;
    b.nome[0] = QStringLiteral("RMS");
    b.nome[1] = QStringLiteral("Pico Max.");
    b.nome[2] = QStringLiteral("F. Crista");
    for (int i = 3; i < History::BandCount; ++i)
        b.nome[std::size_t(i)] = QStringLiteral("Banda %1").arg(i);
    return b;
}

// Texts fill the cells from band 0 upwards and the remaining cells stay empty. They are stored
// unparsed, which lets tests pass "2,5", "" or "x9". The list must not be longer than the band
// array, since nothing checks it.
History::Row row(double data, std::initializer_list<const char *> bands)
{
    History::Row r;
    r.data = data;
    std::size_t i = 0;
    for (const char *text : bands)
        r.bandas[i++] = QString::fromUtf8(text);
    return r;
}

// The worked example: newest row RMS 4.2 with band 0 active at 2.8 / 7.1, peak 12.0 with
// band 1 not active; one older row below the levels.
Input workedExample()
{
    TabInput tab;
    tab.norma = QStringLiteral("V 2kHz 8k");
    // With this false the tab yields no measurement at all, even if it has rows.
    tab.sinalLido = true;
    tab.bands = defaultBands();
    tab.bands.ativo[0] = true;
    tab.bands.nivel1[0] = 2.8f;
    tab.bands.nivel2[0] = 7.1f;
    tab.bands.nivel1[1] = 5.0f;   // levels of an inactive band are written as 0
    tab.bands.nivel2[1] = 9.0f;
    // Rows go in newest first, because the first one decides the state of the measurement. The
    // cells mix decimal point and comma on purpose, as both must be read.
    tab.newestRows = {row(at(2024, 3, 15, 10, 30, 5), {"4.2", "12"}),
                      row(at(2024, 3, 14, 9, 0, 0), {"2,5", "11.5"})};

    ChannelInput ch;
    ch.nrCanal = 1;
    ch.nomeCanal = QStringLiteral("Mancal LA");
    ch.tabs = {tab};

    Input in;
    // For the virtual link the given name is not used; the result is "Máquina Virtual".
    in.monitorName = monitorName(LinkKind::Virtual, QStringLiteral("ignored"));
    // The name is the folder below the base without the file name, joined by backslashes:
    // "Planta\Bomba 1".
    in.configurationName = configurationName(QStringLiteral("/dados/base/"),
                                             QStringLiteral("/dados/base/Planta/Bomba 1/Bomba 1.CFG9"));
    // Hardware 11 writes no cable key, so the worked example has none.
    in.versaoHardware = 11;
    in.channels = {ch};
    return in;
}

// The result points into the document, which must therefore outlive it. Tests that pass build(in)
// directly copy the measurement into a Json value instead of keeping a reference. At least one
// channel with one measurement must exist.
const Json &firstMeasurement(const Json &doc) { return doc["Canais"][0]["Medidas"][0]; }

TEST_F(AlarmStateTest, WorkedExampleGivesTheExpectedFileThatAnotherReaderLoads)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The summary tree mirrors the tree below the base. None of these folders exist yet, so
    // write() has to create them.
    const QString path = alarmFilePath(dir.filePath(QStringLiteral("resumo")), QStringLiteral("/dados/base"),
                                       QStringLiteral("/dados/base/Planta/Bomba 1/Bomba 1.CFG9"));
    ASSERT_EQ(path, dir.filePath(QStringLiteral("resumo/Planta/Bomba 1/Bomba 1.json")));
    QString error;
    ASSERT_TRUE(write(path, workedExample(), &error)) << error.toStdString();

    const QByteArray expected = readBytes(QStringLiteral(ZUNO_FIXTURES "/alarmstate/worked_example.json"));
    // Without this check a missing fixture would look like an expected file of zero bytes.
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(readBytes(path), expected);

    // Another reader: Python's json module, printing what a monitoring screen would look up.
    QProcess py;
    py.start(QStringLiteral("python3"),
             {QStringLiteral("-c"),
              QStringLiteral("import json,sys\n"
                             "d=json.load(open(sys.argv[1],encoding='ascii'))\n"
                             "m=d['Canais'][0]['Medidas'][0]\n"
                             "b=m['Data'][0]['Bandas']\n"
                             "print(json.dumps([d['Nome_do_Monitor'],d['Nome_da_Configura\\u00e7\\u00e3o'],"
                             "d['Estado_da_Configura\\u00e7\\u00e3o'],d['Canais'][0]['Estado_do_Canal'],"
                             "m['Estado_da_Medida'],m['Data'][0]['Estado da Data'],m['Data'][0]['Data'],"
                             "[[x['Nome_da_Banda'],x['Valor'],x['Alarme_1'],x['Alarme_2'],x['Estado']] for x in b],"
                             "len(m['Data'])]))\n"),
              path});
    ASSERT_TRUE(py.waitForFinished(30000));
    ASSERT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
    const JsonFile::ReadResult seen = JsonFile::parse(py.readAllStandardOutput());
    ASSERT_TRUE(seen.ok());
    // RMS 4.2 lies between 2.8 and 7.1, hence "ATENÇÃO". The peak band is not active, so its
    // levels 5 and 9 appear as "0.00". The 0 at index 6 only holds the place of the date, and the
    // final 2 is the number of readings.
    const Json want = Json::parse(R"([
        "Máquina Virtual", "Planta\\Bomba 1", "ATENÇÃO", "ATENÇÃO", "ATENÇÃO", "ATENÇÃO", 0,
        [["RMS", "4.20", "2.80", "7.10", "ATENÇÃO"],
         ["Pico Max.", "12.00", "0.00", "0.00", "Sem Alarme Definido"]], 2])");
    ASSERT_TRUE(seen.value.is_array() && seen.value.size() == want.size());
    // Index 6 is the date, a double compared with at() and not with the placeholder.
    for (std::size_t i = 0; i < want.size(); ++i) {
        if (i == 6)
            EXPECT_DOUBLE_EQ(seen.value[i].get<double>(), at(2024, 3, 15, 10, 30, 5));
        else
            EXPECT_EQ(seen.value[i], want[i]) << "item " << i;
    }
}

// The input has one channel, one tab and one row, so the state of band 0 must come out unchanged
// at the date, the measurement, the channel and the configuration.
TEST_F(AlarmStateTest, ValuesAtAndAroundTheLevelsGiveTheStateWords)
{
    struct Case
    {
        const char *name;
        bool active;
        float n1, n2;
        const char *cell;
        const char *word;
    };
    // Level 2 is decisive when both apply: with levels 2.8 and 0, a value of 1.5 is below level 1
    // yet reaches 0, giving "Inaceitável". An empty cell counts as 0, so it is satisfactory
    // against 2.8 / 7.1 but unacceptable against 0 / 0. Neither 2.8 nor 7.1 is exact in binary, so
    // the "exactly" rows also guard the precision of the comparison.
    const Case cases[] = {
        {"below level 1", true, 2.8f, 7.1f, "1.5", "Satisfatório"},
        {"empty cell is 0", true, 2.8f, 7.1f, "", "Satisfatório"},
        {"exactly level 1", true, 2.8f, 7.1f, "2.8", "ATENÇÃO"},
        {"exactly level 1, comma", true, 2.8f, 7.1f, "2,80", "ATENÇÃO"},
        {"between the levels", true, 2.8f, 7.1f, "5", "ATENÇÃO"},
        {"exactly level 2", true, 2.8f, 7.1f, "7.1", "Inaceitável"},
        {"above level 2", true, 2.8f, 7.1f, "30", "Inaceitável"},
        {"band not active", false, 2.8f, 7.1f, "30", "Sem Alarme Definido"},
        {"band not active, levels 0", false, 0.0f, 0.0f, "30", "Sem Alarme Definido"},
        // A level of 0 is a level like any other, and ">=" lets every value reach it (the
        // frame's strict evaluation leaves a value of 0 without alarm).
        {"active, both levels 0", true, 0.0f, 0.0f, "4.2", "Inaceitável"},
        {"active, both levels 0, value 0", true, 0.0f, 0.0f, "0", "Inaceitável"},
        {"active, both levels 0, empty cell", true, 0.0f, 0.0f, "", "Inaceitável"},
        {"active, level 2 is 0", true, 2.8f, 0.0f, "1.5", "Inaceitável"},
        {"active, level 1 is 0, below level 2", true, 0.0f, 7.1f, "1.5", "ATENÇÃO"},
        {"active, level 1 is 0, at level 2", true, 0.0f, 7.1f, "7.1", "Inaceitável"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Input in = workedExample();
        TabInput &tab = in.channels[0].tabs[0];
        tab.bands.ativo[0] = c.active;
        tab.bands.nivel1[0] = c.n1;
        tab.bands.nivel2[0] = c.n2;
        // Band 1 is not active and reports "Sem Alarme Definido". That word ranks below
        // "Satisfatório", so it never hides the state of band 0.
        tab.newestRows = {row(at(2024, 5, 1, 8, 0, 0), {c.cell, "1"})};
        const Json doc = build(in);
        const Json &date = firstMeasurement(doc)["Data"][0];
        EXPECT_EQ(date["Bandas"][0]["Estado"], c.word);
        EXPECT_EQ(date["Estado da Data"], c.word);
        EXPECT_EQ(firstMeasurement(doc)["Estado_da_Medida"], c.word);
        EXPECT_EQ(doc["Canais"][0]["Estado_do_Canal"], c.word);
        EXPECT_EQ(doc["Estado_da_Configuração"], c.word);
    }
}

// The largest band state climbs through the date, the measurement, the channel and the
// configuration; an active band without levels is as bad as it gets.
TEST_F(AlarmStateTest, StatesRollUpFromTheBandsToTheConfiguration)
{
    const double d1 = at(2024, 7, 2, 8, 0, 0);
    struct Case
    {
        const char *name;
        bool band5Active;
        float n1, n2;            // levels of band 5
        const char *band5;       // its value
        const char *date, *channel1, *configuration;
    };
    // Band 0 of channel 1 is "Satisfatório" (1.0 against 2.8 / 7.1); channel 2 is "ATENÇÃO".
    const Case cases[] = {
        {"band 5 inactive", false, 0.0f, 0.0f, "9", "Satisfatório", "Satisfatório", "ATENÇÃO"},
        {"band 5 satisfactory", true, 5.0f, 8.0f, "1", "Satisfatório", "Satisfatório", "ATENÇÃO"},
        {"band 5 attention", true, 5.0f, 8.0f, "6", "ATENÇÃO", "ATENÇÃO", "ATENÇÃO"},
        {"band 5 at level 2", true, 5.0f, 8.0f, "8", "Inaceitável", "Inaceitável", "Inaceitável"},
        {"band 5 active without levels", true, 0.0f, 0.0f, "0.01", "Inaceitável", "Inaceitável", "Inaceitável"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Input in = workedExample();
        TabInput &tab = in.channels[0].tabs[0];
        tab.bands.ativo[5] = c.band5Active;
        tab.bands.nivel1[5] = c.n1;
        tab.bands.nivel2[5] = c.n2;
        // The three empty texts are needed to place the value in the sixth cell, band 5; bands 2
        // to 4 are not active.
        tab.newestRows = {row(d1, {"1.0", "3", "", "", "", c.band5})};
        // The copy is taken after band 5 was set up, so band 5 has to be switched off again here.
        // Its own row then gives 3.0 against 2.8, which is "ATENÇÃO" in every case.
        ChannelInput second = in.channels[0];
        second.nrCanal = 2;
        second.tabs[0].bands.ativo[5] = false;
        second.tabs[0].newestRows = {row(d1, {"3.0", "3"})};
        in.channels.push_back(second);

        const Json doc = build(in);
        const Json &m = firstMeasurement(doc);
        EXPECT_EQ(m["Data"][0]["Estado da Data"], c.date);
        EXPECT_EQ(m["Estado_da_Medida"], c.date);
        EXPECT_EQ(doc["Canais"][0]["Estado_do_Canal"], c.channel1);
        EXPECT_EQ(doc["Canais"][1]["Estado_do_Canal"], "ATENÇÃO");
        EXPECT_EQ(doc["Estado_da_Configuração"], c.configuration);
    }
}

TEST_F(AlarmStateTest, MeasurementFollowsItsNewestReadingWhileOlderOnesKeepTheirStates)
{
    Input in = workedExample();
    // Against 2.8 / 7.1 these rows are satisfactory, unacceptable and attention. The worst state
    // rolls up across bands, but not across dates: the 9.0 of the day before must not raise the
    // measurement.
    in.channels[0].tabs[0].newestRows = {row(at(2024, 5, 3, 8, 0, 0), {"1.0", "3"}),
                                         row(at(2024, 5, 2, 8, 0, 0), {"9.0", "3"}),
                                         row(at(2024, 5, 1, 8, 0, 0), {"5.0", "3"})};
    const Json doc = build(in);
    const Json &m = firstMeasurement(doc);
    ASSERT_EQ(m["Data"].size(), 3u);
    EXPECT_EQ(m["Data"][0]["Estado da Data"], "Satisfatório");
    EXPECT_EQ(m["Data"][1]["Estado da Data"], "Inaceitável");
    EXPECT_EQ(m["Data"][2]["Estado da Data"], "ATENÇÃO");
    EXPECT_EQ(m["Estado_da_Medida"], "Satisfatório");
    EXPECT_EQ(doc["Canais"][0]["Estado_do_Canal"], "Satisfatório");
    EXPECT_EQ(doc["Estado_da_Configuração"], "Satisfatório");
}

TEST_F(AlarmStateTest, RowsAndBandsThatAreReported)
{
    // d1 is the newest and d5 the oldest, one day apart.
    const double d1 = at(2024, 6, 6, 6, 0, 0), d2 = at(2024, 6, 5, 6, 0, 0), d3 = at(2024, 6, 4, 6, 0, 0),
                 d4 = at(2024, 6, 3, 6, 0, 0), d5 = at(2024, 6, 2, 6, 0, 0);
    struct Case
    {
        const char *name;
        std::vector<History::Row> rows;
        std::vector<double> dates;   // the dates written, newest first
        const char *measurement;
    };
    // At most four readings are written, so the fifth, whose 9 would be "Inaceitável", is cut. A
    // row with an unusable date or a cell that is not a number is dropped whole, and the next row
    // moves up: with the zero date gone, d2 and its 9 decide the measurement. In the last case
    // "x9" costs d2 its place, while d1 remains the newest.
    const Case cases[] = {
        {"only the newest four of five", {row(d1, {"1"}), row(d2, {"1"}), row(d3, {"1"}), row(d4, {"1"}), row(d5, {"9"})},
         {d1, d2, d3, d4}, "Satisfatório"},
        {"two readings", {row(d1, {"3"}), row(d2, {"1"})}, {d1, d2}, "ATENÇÃO"},
        {"no reading", {}, {}, "Sem Alarme Definido"},
        {"zero date left out", {row(0, {"1"}), row(d2, {"9"})}, {d2}, "Inaceitável"},
        {"date out of range left out", {row(d1, {"1"}), row(1e9, {"9"}), row(d3, {"9"})}, {d1, d3}, "Satisfatório"},
        {"band cell that is not a number", {row(d1, {"1"}), row(d2, {"x9"}), row(d3, {"3"})}, {d1, d3}, "Satisfatório"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Input in = workedExample();
        in.channels[0].tabs[0].newestRows = c.rows;
        const Json m = firstMeasurement(build(in));
        // A fatal check, because the loop below indexes the array by the expected number of dates.
        ASSERT_EQ(m["Data"].size(), c.dates.size());
        for (std::size_t i = 0; i < c.dates.size(); ++i)
            EXPECT_DOUBLE_EQ(m["Data"][i]["Data"].get<double>(), c.dates[i]);
        EXPECT_EQ(m["Estado_da_Medida"], c.measurement);
    }

    // Bands 0 and 1 always, the others only while active, in band order.
    Input in = workedExample();
    TabInput &tab = in.channels[0].tabs[0];
    tab.bands.ativo[5] = true;
    tab.bands.nivel1[5] = 1.0f;
    tab.bands.nivel2[5] = 2.0f;
    // Bands 2 to 4 have values but are not active, so three entries remain: 0, 1 and 5. Band 5 at
    // 2.5 is above its level 2 of 2.0.
    tab.newestRows = {row(d1, {"1", "2", "3", "4", "5", "2.5"})};
    const Json bands = firstMeasurement(build(in))["Data"][0]["Bandas"];
    ASSERT_EQ(bands.size(), 3u);
    EXPECT_EQ(bands[0]["Nome_da_Banda"], "RMS");
    EXPECT_EQ(bands[1]["Nome_da_Banda"], "Pico Max.");
    EXPECT_EQ(bands[2]["Nome_da_Banda"], "Banda 5");
    EXPECT_EQ(bands[2]["Valor"], "2.50");
    EXPECT_EQ(bands[2]["Estado"], "Inaceitável");
}

TEST_F(AlarmStateTest, ChannelsTabsAndCableWords)
{
    struct Case
    {
        int hardware;
        bool check, shortCircuit, open;
        const char *cable;   // nullptr: no cable key
    };
    // Hardware 11 never gets the key here, even with the check done and a short reported. Without
    // a check the short and open flags are ignored, so the row for 12 reads "CABO OK" with both
    // set. When a check finds both, the short circuit is named.
    const Case cases[] = {
        {11, true, true, false, nullptr}, {12, false, true, true, "CABO OK"}, {13, true, false, false, "CABO OK"},
        {13, true, true, true, "CABO EM CURTO"}, {13, true, false, true, "CABO EM ABERTO"},
    };
    for (const Case &c : cases) {
        // Packs the case into one number for the failure message: hardware 13 with all three flags
        // set shows as 13111.
        SCOPED_TRACE(c.hardware * 1000 + c.check * 100 + c.shortCircuit * 10 + c.open);
        Input in = workedExample();
        in.versaoHardware = c.hardware;
        in.channels[0].cableCheck = c.check;
        in.channels[0].cableShort = c.shortCircuit;
        in.channels[0].cableOpen = c.open;
        const Json ch = build(in)["Canais"][0];
        // value() with a default turns a missing key into "-", so the comparison fails normally;
        // indexing a const object by a missing key is undefined.
        if (c.cable)
            EXPECT_EQ(ch.value("Cabo_do_Sensor", std::string("-")), c.cable);
        else
            EXPECT_FALSE(ch.contains("Cabo_do_Sensor"));
    }

    // Channels whose tabs hold no reading: empty measurements, no alarm defined anywhere;
    // a second channel's cable answer does not leak into the first.
    Input in = workedExample();
    in.versaoHardware = 13;
    // The rows of the worked example are still in the tab; clearing this flag alone must keep them
    // out of the file.
    in.channels[0].tabs[0].sinalLido = false;
    in.channels[0].cableCheck = true;
    // Copied after cableCheck was set, so both channels count as checked, and only the second then
    // gets a short.
    ChannelInput second = in.channels[0];
    second.nrCanal = 5;
    second.nomeCanal = QStringLiteral("Mancal LOA");
    second.cableShort = true;
    in.channels.push_back(second);
    const Json doc = build(in);
    ASSERT_EQ(doc["Canais"].size(), 2u);
    EXPECT_EQ(doc["Canais"][0]["Cabo_do_Sensor"], "CABO OK");
    EXPECT_EQ(doc["Canais"][1]["Cabo_do_Sensor"], "CABO EM CURTO");
    EXPECT_EQ(doc["Canais"][1]["Numero_do_Canal"], 5);
    for (const Json &ch : doc["Canais"]) {
        EXPECT_TRUE(ch["Medidas"].is_array() && ch["Medidas"].empty());
        EXPECT_EQ(ch["Estado_do_Canal"], "Sem Alarme Definido");
    }
    EXPECT_EQ(doc["Estado_da_Configuração"], "Sem Alarme Definido");
}

TEST_F(AlarmStateTest, NamesAndPaths)
{
    // The network links pass the given name on, while USB gives an empty one.
    EXPECT_EQ(monitorName(LinkKind::Intranet, QStringLiteral("Coletor 7")), QStringLiteral("Coletor 7"));
    EXPECT_EQ(monitorName(LinkKind::Internet, QStringLiteral("Remoto")), QStringLiteral("Remoto"));
    EXPECT_EQ(monitorName(LinkKind::Usb, QStringLiteral("Coletor 7")), QString());

    // The first three fields are inputs, the last two the expected configuration name and file
    // path. An empty expectation means that no name or path can be formed.
    struct Case
    {
        const char *base, *config, *summary, *name, *file;
    };
    // The base matches with or without a closing slash and in any letter case, and backslashes
    // count as separators, but it must end at a folder border: "/d/basement" is not inside
    // "/d/base". Only the last extension is replaced, so "Ponto.1.CFG9" becomes "Ponto.1.json". A
    // file directly in the base has a path but an empty name, and without a summary folder there
    // is a name but no path.
    const Case cases[] = {
        {"/d/base/", "/d/base/Planta/Bomba 1/Bomba 1.CFG9", "/d/resumo/", "Planta\\Bomba 1",
         "/d/resumo/Planta/Bomba 1/Bomba 1.json"},
        {"/d/base", "/d/BASE/Maquina/Ponto 1.cfg9", "/d/resumo", "Maquina", "/d/resumo/Maquina/Ponto 1.json"},
        {"/d/base/", "/d/base\\Maquina\\Ponto.1.CFG9", "/d/base/", "Maquina", "/d/base/Maquina/Ponto.1.json"},
        {"/d/base/", "/d/base/Ponto.CFG9", "/d/r/", "", "/d/r/Ponto.json"},
        {"/d/base/", "/d/basement/Maquina/P.CFG9", "/d/r/", "", ""},    // a prefix of the name only
        {"/d/base/", "/e/outra/P.CFG9", "/d/r/", "", ""},
        {"/d/base/", "", "/d/r/", "", ""},
        {"/d/base/", "/d/base/M/P.CFG9", "", "M", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.config);
        const QString base = QString::fromUtf8(c.base), config = QString::fromUtf8(c.config);
        EXPECT_EQ(configurationName(base, config), QString::fromUtf8(c.name));
        EXPECT_EQ(alarmFilePath(QString::fromUtf8(c.summary), base, config), QString::fromUtf8(c.file));
    }
}

TEST_F(AlarmStateTest, WritingReplacesTheFileAndReportsAFolderThatCannotBeMade)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("a/b/P.json"));
    Input in = workedExample();
    ASSERT_TRUE(write(path, in));
    // The second write is made shorter and worse, one row with 9 against level 2 = 7.1, so
    // leftovers of the first file would show in the row count or the state.
    in.channels[0].tabs[0].newestRows.resize(1);
    in.channels[0].tabs[0].newestRows[0].bandas[0] = QStringLiteral("9");
    ASSERT_TRUE(write(path, in));
    const JsonFile::ReadResult back = JsonFile::read(path);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.value["Estado_da_Configuração"], "Inaceitável");
    EXPECT_EQ(firstMeasurement(back.value)["Data"].size(), 1u);
    // Hidden files are listed too, so a temporary file left behind by the write would be counted.
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("a/b"))).entryList(QDir::Files | QDir::Hidden).size(), 1);

    // A file where a folder should be: nothing written, a message.
    QFile blocker(dir.filePath(QStringLiteral("x")));
    // Opening and closing creates an empty file named x, which makes the folder x/y impossible to
    // create.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QString error;
    EXPECT_FALSE(write(dir.filePath(QStringLiteral("x/y/P.json")), in, &error));
    EXPECT_FALSE(error.isEmpty());
    // An empty path is what alarmFilePath gives for a configuration outside the base, so write()
    // has to refuse it.
    EXPECT_FALSE(write(QString(), in, &error));
}

TEST_F(AlarmStateTest, TextIsWhatTheJsonWriterOfTheProgramWrites)
{
    // Names with quotes, backslashes, control characters, accents, a sign beyond Latin-1 and
    // a character outside the 16-bit range; a whole-number date; a channel without tabs.
    Input in = workedExample();
    in.monitorName = QStringLiteral("Coletor \"A\"\\B\tC\u007f");
    in.configurationName = QStringLiteral("Usina S\u00e3o Jo\u00e3o\\Linha \u20ac 1");
    in.versaoHardware = 12;
    TabInput &tab = in.channels[0].tabs[0];
    // These four UTF-8 bytes are one character, held as two 16-bit units in a QString, so the
    // writer must escape it as a surrogate pair.
    tab.norma = QString::fromUtf8("A 10kHz 16k \xF0\x9F\x94\xA7");
    tab.bands.nome[0] = QStringLiteral("Acelera\u00e7\u00e3o\r\n");
    // A whole number as date checks that the text keeps its ".0" and so stays a floating-point
    // value for readers.
    tab.newestRows = {row(45000.0, {"1", "2"}), row(44999.25, {"7.5", "0"})};
    ChannelInput empty;
    empty.nrCanal = 8;
    in.channels.push_back(empty);

    // render() must match the general writer byte for byte: its text is parsed, dumped again and
    // compared, and the parsed value must equal build(). The default Input covers the document
    // with nothing filled in.
    for (const Input &input : {in, Input{}}) {
        const std::string text = render(input);
        const JsonFile::ReadResult parsed = JsonFile::parse(QByteArray::fromStdString(text));
        ASSERT_TRUE(parsed.ok()) << parsed.error.toStdString();
        EXPECT_EQ(text, JsonFile::dump(parsed.value));
        EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char c) { return c > 0 && c < 0x7F; }));
        EXPECT_EQ(parsed.value, build(input));
    }
    const Json doc = build(in);
    EXPECT_EQ(doc["Nome_do_Monitor"], "Coletor \"A\"\\B\tC\u007f");
    EXPECT_EQ(doc["Canais"][0]["Medidas"][0]["Norma_da_Medida"], "A 10kHz 16k \xF0\x9F\x94\xA7");
    EXPECT_EQ(doc["Canais"][0]["Medidas"][0]["Data"][0]["Data"].get<double>(), 45000.0);
    EXPECT_NE(render(in).find("\"Data\": 45000.0,"), std::string::npos);
    EXPECT_TRUE(doc["Canais"][1]["Medidas"].empty());
}

TEST_F(AlarmStateTest, RowsComeFromTheTrendTableNewestFirst)
{
    TrendTableModel model;
    History::Bands bands = defaultBands();
    bands.ativo[0] = true;
    bands.nivel1[0] = 2.8;
    bands.nivel2[0] = 7.1;
    model.setBands(bands);
    std::vector<History::Row> oldestFirst;
    // Six days, oldest first: days 1 to 5 hold 8, above level 2, and only day 6, the newest, holds
    // 0.
    for (int d = 1; d <= 6; ++d)
        oldestFirst.push_back(row(at(2024, 7, d, 12, 0, 0), {d == 6 ? "0" : "8", "1"}));
    model.setRows(oldestFirst);

    // The order is reversed and cut to four, leaving days 6, 5, 4 and 3.
    const std::vector<History::Row> rows = newestRows(model);
    ASSERT_EQ(rows.size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(rows[std::size_t(i)].data, at(2024, 7, 6 - i, 12, 0, 0));

    Input in = workedExample();
    // The bands are taken back from the model, so the levels also make the trip through the table.
    in.channels[0].tabs[0].bands = model.bands();
    in.channels[0].tabs[0].newestRows = rows;
    const Json m = firstMeasurement(build(in));
    ASSERT_EQ(m["Data"].size(), 4u);
    EXPECT_EQ(m["Data"][0]["Bandas"][0]["Valor"], "0.00");   // a zero value is a blank cell in the table
    // The blank cell reads as 0, below 2.8, so the newest reading is satisfactory and sets the
    // measurement, although the 8 of the day before is unacceptable.
    EXPECT_EQ(m["Data"][0]["Estado da Data"], "Satisfatório");
    EXPECT_EQ(m["Data"][1]["Estado da Data"], "Inaceitável");
    EXPECT_EQ(m["Estado_da_Medida"], "Satisfatório");
}

} // namespace
