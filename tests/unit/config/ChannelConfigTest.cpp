// The channel object of a configuration: cases where reading must keep the arrays aligned,
// keep the fixed tables' limits and leave fields it does not find as they were.
#include "channels/core/calculators/Gearbox.h"
#include "tests/unit/config/ConfigHostFake.h"

#include <gtest/gtest.h>

namespace {

// Invalid text is reported as a failure that quotes it, but the test goes on with whatever value
// the result holds.
Json parse(const char *text)
{
    const JsonFile::ReadResult r = JsonFile::parse(QByteArray(text));
    EXPECT_TRUE(r.ok()) << text;
    return r.value;
}

// The start state comes in by value and the result goes out as a new object, so one prepared state
// can serve several readings.
ChannelConfig read(const char *text, ChannelConfig c = {})
{
    EXPECT_TRUE(ChannelConfigIO::apply(parse(text), c));
    return c;
}

TRol bearing(const char *maker, const char *model, int ftf)
{
    TRol r;
    r.Marca = QString::fromUtf8(maker);
    r.Tipo = QString::fromUtf8(model);
    r.QtEle = 9;
    r.FTF = ftf;
    r.BSF = 2000;
    r.BPFO = 3000;
    r.BPFI = 5000;
    return r;
}

} // namespace

TEST(ChannelConfig, BearingsWithoutMakerAreNotWrittenAndReadingStaysAligned)
{
    ChannelConfig c;
    c.rolamento = {bearing("SKF", "6205", 398), bearing("", "sem marca", 1), bearing("FAG", "6310", 400)};
    // Three bearings go in and two come out. The 6310 moves up to index 1 in the columns instead
    // of leaving a gap.
    const Json o = ChannelConfigIO::toJson(c);
    EXPECT_EQ(o["Rolamento"]["Marca"].size(), 2u);
    EXPECT_EQ(o["Rolamento"]["Tipo"][1], "6310");

    // A stored entry without maker in the middle is skipped with all its columns.
    const ChannelConfig r = read(R"({"Rolamento": {"Marca": ["SKF", "", "FAG"], "Tipo": ["6205", "x", "6310"],
        "QtEle": [9, 1, 8], "FTF": [398, 1, 0], "BSF": [1, 1, 2], "BPFO": [1, 1, 3], "BPFI": [1, 1, 4]}})");
    ASSERT_EQ(r.rolamento.size(), 2u);
    // Index 1 here was index 2 in the columns. If the blank maker were dropped from Marca alone,
    // this bearing would pair with Tipo "x" and QtEle 1.
    EXPECT_EQ(r.rolamento[1].Tipo.text(), "6310");
    EXPECT_EQ(r.rolamento[1].QtEle, 8);
    EXPECT_EQ(r.rolamento[1].BPFI, 4);
}

TEST(ChannelConfig, ReducerStagesReadByIndex)
{
    const struct {
        const char *name;
        const char *json;
        std::vector<std::pair<int, int>> stages;   // ND1, ND2 of the stages read (the empty last one not listed)
        // Indexed together with stages, so it needs an entry for each stage listed.
        std::vector<int> ftfOfFirstBearing;
    } rows[] = {
        {"a zero without pair does not advance", R"({"Redutor": {"ND1": [20, 0, 15]}})", {{20, 0}, {15, 0}}, {0, 0}},
        {"pairs by index", R"({"Redutor": {"ND1": [20, 15], "ND2": [61, 47]}})", {{20, 61}, {15, 47}}, {0, 0}},
        {"a bearing with FTF 0 keeps its place",
         R"({"Redutor": {"ND1": [20], "ND2": [61], "Rol": [{"Marca": ["SKF", "FAG"], "Tipo": ["a", "b"], "QtEle": [9, 8],
            "FTF": [0, 410], "BSF": [1, 2], "BPFO": [3, 4], "BPFI": [5, 6]}]}})",
         {{20, 61}}, {0}},
        {"no reducer key keeps one empty stage", R"({"Nome": "x"})", {}, {}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const ChannelConfig c = read(row.json);
        // The reader leaves one blank stage after the last one read. In the first row the zero at
        // index 1 has no pair and is passed over, so 15 lands in stage 1 and three elements
        // result, not four.
        ASSERT_EQ(c.redutor.size(), row.stages.size() + 1);
        for (std::size_t i = 0; i < row.stages.size(); ++i) {
            EXPECT_EQ(c.redutor[i].ND1, row.stages[i].first);
            EXPECT_EQ(c.redutor[i].ND2, row.stages[i].second);
            EXPECT_EQ(c.redutor[i].RolRed.at(0).FTF, row.ftfOfFirstBearing[i]);
        }
        EXPECT_EQ(c.redutor.back().ND1, 0);
        EXPECT_EQ(c.redutor.back().RolRed.size(), 1u);
    }
    // An FTF of 0 must not drop the SKF entry, or FAG would slide into its place.
    const ChannelConfig fag = read(rows[2].json);
    ASSERT_EQ(fag.redutor[0].RolRed.size(), 2u);
    EXPECT_EQ(fag.redutor[0].RolRed[1].Marca.text(), "FAG");
    EXPECT_EQ(fag.redutor[0].RolRed[1].FTF, 410);
    EXPECT_EQ(fag.redutor[0].RolRed[1].BPFI, 6);

    std::vector<Tredutor> s = read(rows[1].json).redutor;
    // The shaft speed passes from stage to stage: 1800 * 20 / 61 is about 590.16, then * 15 / 47
    // is about 188.35, which ends up in the blank last stage.
    Gearbox::recomputeReducer(s, 1800.0f);
    EXPECT_FLOAT_EQ(s[0].FE, 20 * 1800.0f);
    EXPECT_FLOAT_EQ(s[1].RPM, 20 * 1800.0f / 61);
    EXPECT_FLOAT_EQ(s[2].RPM, s[1].RPM * 15 / 47);
}

TEST(ChannelConfig, MissingGroupsLeaveFieldsAsTheWindowHadThem)
{
    ChannelConfig before;
    before.correiaMassa = "210";
    before.correiaTensao = "450";
    before.correiaDiametroP1 = "120";
    before.nrPolos = "4";
    before.sensi = "500";
    before.abas.resize(4);
    before.abas[1].norma = 1;

    const ChannelConfig older = read(R"({"Correia": {"Diametro_P1": "90", "Diametro_P2": "180", "Distancia": "500"}})", before);
    EXPECT_EQ(older.correiaDiametroP1, "90");
    EXPECT_EQ(older.correiaMassa, "210");   // an older file without mass and tension
    EXPECT_EQ(older.correiaTensao, "450");
    EXPECT_EQ(older.sensi, "500");
    EXPECT_EQ(older.nrPolos, "0");          // the motor edits start from "0"
    EXPECT_EQ(older.abas.size(), 4u);       // no "Abas": the tabs stay

    const ChannelConfig noBelt = read(R"({"Abas": [{"Norma": 3}, {}]})", before);
    // Without the belt group the diameter falls back to "0", while the mass stays as the window
    // had it.
    EXPECT_EQ(noBelt.correiaDiametroP1, "0");
    EXPECT_EQ(noBelt.correiaMassa, "210");
    ASSERT_EQ(noBelt.abas.size(), 2u);      // surplus tabs closed
    EXPECT_EQ(noBelt.abas[0].norma, 3);
    EXPECT_EQ(noBelt.abas[1].norma, 1);     // an empty tab object changes nothing

    // An empty list is not the same as a missing one: four tabs are cut to one here, but kept
    // above.
    EXPECT_EQ(read(R"({"Abas": []})", before).abas.size(), 1u);   // one tab always remains
    const ChannelConfig numbers = read(R"({"RPM": 1780, "Sensi": 10.5, "Nome": null})", before);
    EXPECT_EQ(numbers.rpm, "1780");        // numbers of older files read as their text
    EXPECT_EQ(numbers.sensi, "10.5");
    EXPECT_EQ(numbers.nome, before.nome);
    // A text in place of a truth value does not switch the field on.
    EXPECT_FALSE(read(R"({"K0": "sim"})").k0);
    // [1] is valid JSON, so parse accepts it and the refusal comes from apply.
    EXPECT_FALSE(ChannelConfigIO::apply(parse("[1]"), before));
}

TEST(ChannelConfig, PlanetarySurplusIsIgnoredAndNeverWritten)
{
    std::string json = R"({"Planetario": {"EntradaRPM": 1, "ND_Central": [1, 2, 3, 4, 5, 6, 7], "Rol_Gaiola": [)";
    std::string marca, tipo;
    // Numbered names show which bearings survive the cut: of the twelve the first ten stay, so the
    // last model read is T9.
    for (int i = 0; i < 12; ++i) {
        marca += std::string(i ? "," : "") + "\"M" + std::to_string(i) + "\"";
        tipo += std::string(i ? "," : "") + "\"T" + std::to_string(i) + "\"";
    }
    for (int s = 0; s < 7; ++s)
        json += std::string(s ? "," : "") + "{\"Marca\": [" + marca + "], \"Tipo\": [" + tipo + "]}";
    json += "]}}";
    const ChannelConfig c = read(json.c_str());
    EXPECT_EQ(c.planetario[4].ndCentral, 5);
    EXPECT_EQ(c.planetario[0].rol[PlanetaryStage::Gaiola].size(), 10u);
    EXPECT_EQ(c.planetario[4].rol[PlanetaryStage::Gaiola].back().Tipo.text(), "T9");

    ChannelConfig big = c;
    // Filled directly in memory, past the reader's limit, so that writing has to apply the limit
    // of ten by itself.
    big.planetario[0].rol[PlanetaryStage::Central].assign(14, bearing("SKF", "6205", 1));
    const Json o = ChannelConfigIO::toJson(big)["Planetario"];
    EXPECT_EQ(o["ND_Central"].size(), 5u);
    EXPECT_EQ(o["Rol_Central"][0]["Marca"].size(), 10u);
}

TEST(ChannelConfig, UserFrequencyListRoundTripIsStable)
{
    ChannelConfig c;
    c.fsinc = {{"1", "Rotação"}, {"", ""}, {"0.43", ""}, {"", "só texto"}, {"", ""}};
    const Json first = ChannelConfigIO::toJson(c);
    // The two fully blank rows are dropped; a row with just a factor or just a text stays.
    EXPECT_EQ(first["FSinc"]["xRPM"].size(), 3u);
    ChannelConfig back;
    ASSERT_TRUE(ChannelConfigIO::apply(first, back));
    EXPECT_EQ(back.fsinc.size(), 3u);
    // Writing the read list again must give the same JSON, or each save would alter the file.
    EXPECT_EQ(ChannelConfigIO::toJson(back), first);
}

TEST(PointName, UnsafeAndRepeatedNames)
{
    // A dot inside a name is fine, but ".." is refused wherever it stands, as are slashes, a tab
    // and names made of blanks.
    const struct { const char *name; bool usable; } rows[] = {
        {"Motor Elétrico LA", true}, {"Mancal 1.2", true}, {"", false}, {"   ", false}, {".", false},
        {"..", false}, {"a/b", false}, {"a\\b", false}, {"x..y", false}, {"../../etc", false}, {"tab\there", false},
    };
    for (const auto &row : rows)
        EXPECT_EQ(!PointName::problem(QString::fromUtf8(row.name)).has_value(), row.usable) << row.name;

    // Stricter than the check above: the single dot goes too, although "Mancal 1.2" passes as a
    // name.
    EXPECT_EQ(PointName::filtered("a/b\\c:d?e\"f.g|h<i>j[k]l{m}n`o\u00B4p"), "abcdefghijklmnop");
    for (QChar c : QStringLiteral("\"./:<>?[]\\`{}|\u00B4"))
        EXPECT_TRUE(PointName::isRefusedKey(c)) << QString(c).toStdString();
    EXPECT_FALSE(PointName::isRefusedKey(QLatin1Char('-')));

    // The later spelling is returned, not the first one.
    EXPECT_EQ(PointName::duplicates({"Motor", "Bomba", "MOTOR", "motor ", "Ventilador"}), QStringList{"MOTOR"});
    EXPECT_TRUE(PointName::duplicates({"Motor", "Bomba", ""}).isEmpty());
    // Letter case is folded for accented letters too.
    EXPECT_EQ(PointName::duplicates({"Saída", "SAÍDA"}), QStringList{"SAÍDA"});
}
