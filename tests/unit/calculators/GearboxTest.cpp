// Reducer chain, planetary chain, gearbox inputs and the reducer file.
#include "channels/core/calculators/Gearbox.h"
#include "channels/core/calculators/ReducerFile.h"
#include "platform/core/ini/IniFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Starts from one empty stage. Each recompute appends a new empty stage once the last one has
// teeth, and the next setTeeth needs that stage to exist, so the two calls must alternate. The
// result has one stage more than the pairs given.
std::vector<Tredutor> chain(std::initializer_list<std::pair<int, int>> teeth, float rpm)
{
    std::vector<Tredutor> s(1, ChannelConfig::emptyStage());
    int i = 0;
    for (auto [a, b] : teeth) {
        Gearbox::setTeeth(s, i++, a, b);
        Gearbox::recomputeReducer(s, rpm);
    }
    return s;
}

TRol rol(const QString &marca, const QString &tipo, int n, int ftf, int bsf, int bpfo, int bpfi)
{
    TRol r;
    r.Marca = marca;
    r.Tipo = tipo;
    r.QtEle = n;
    r.FTF = ftf;
    r.BSF = bsf;
    r.BPFO = bpfo;
    r.BPFI = bpfi;
    return r;
}

} // namespace

TEST(Reducer, FirstStageGivesMeshRatioOutputAndANewEmptyStage)
{
    // 20 teeth at 1800 rpm mesh 36000 times a minute, and the output turns at 1800 * 20 / 60 =
    // 600. That output is the input speed of the appended stage.
    const std::vector<Tredutor> s = chain({{20, 60}}, 1800.0f);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_FLOAT_EQ(s[0].FE, 36000.0f);
    EXPECT_EQ(Gearbox::ratioText(s[0].ND1, s[0].ND2), "3:1");
    EXPECT_FLOAT_EQ(*Gearbox::outputSpeed(s, 0), 600.0f);
    EXPECT_FLOAT_EQ(s[1].RPM, 600.0f);
    EXPECT_EQ(s[1].ND1, 0);
    EXPECT_EQ(s[1].RolRed.size(), 1u);
    EXPECT_FALSE(Gearbox::outputSpeed(s, 1).has_value());   // the empty last stage has no output
    EXPECT_FALSE(Gearbox::reducerRowValue(s, 1, 4).has_value());
    // This row is the third multiple of the mesh frequency: 3 * 36000 = 108000.
    EXPECT_FLOAT_EQ(Gearbox::reducerFilterValue(s, 0, 1), 3 * 20 * 1800.0f);
    EXPECT_FLOAT_EQ(Gearbox::reducerFilterValue(s, 0, 4), 6000.0f);
}

TEST(Reducer, RatioTexts)
{
    // The larger count is divided by the smaller, and the side of the 1 tells the direction: 3:1
    // slows down and 1:3 speeds up. 35 / 10 = 3.5 goes up to 4 while 2.5 goes down to 2. A zero or
    // negative count gives no text.
    const struct { int nd1, nd2; const char *text; } rows[] = {
        {20, 60, "3:1"}, {60, 20, "1:3"}, {20, 50, "2:1"},   // 2.5 rounds to even
        {30, 75, "2:1"}, {10, 35, "4:1"}, {25, 25, "1:1"}, {0, 20, ""}, {20, 0, ""}, {5, -3, ""},
    };
    for (const auto &r : rows)
        EXPECT_EQ(Gearbox::ratioText(r.nd1, r.nd2), r.text) << r.nd1 << "/" << r.nd2;
}

TEST(Reducer, SpeedChangeUpdatesEveryStage)
{
    std::vector<Tredutor> s = chain({{20, 60}, {15, 45}, {10, 20}}, 1800.0f);
    ASSERT_EQ(s.size(), 4u);
    // The new speed runs down the chain: 3600 / 3 = 1200, then 400, then 200. The last stage is
    // still empty, so no further one is appended and the size stays at 4.
    Gearbox::recomputeReducer(s, 3600.0f);
    EXPECT_FLOAT_EQ(s[0].FE, 20 * 3600.0f);
    EXPECT_FLOAT_EQ(s[1].RPM, 1200.0f);
    EXPECT_FLOAT_EQ(s[1].FE, 15 * 1200.0f);
    EXPECT_FLOAT_EQ(s[2].RPM, 400.0f);
    EXPECT_FLOAT_EQ(s[2].FE, 10 * 400.0f);
    EXPECT_FLOAT_EQ(s[3].RPM, 200.0f);
    EXPECT_EQ(s.size(), 4u);
}

TEST(Reducer, EmptyMiddleStageAtStandstillIsRemovedAndLaterStagesKept)
{
    std::vector<Tredutor> s = chain({{20, 60}, {15, 45}, {10, 20}}, 1800.0f);
    // The shafts are brought to a standstill before the teeth are cleared. An empty stage in the
    // middle is removed only when its own shaft has no speed.
    Gearbox::recomputeReducer(s, 0.0f);
    Gearbox::setTeeth(s, 1, 0, 0);
    Gearbox::recomputeReducer(s, 0.0f);
    ASSERT_EQ(s.size(), 3u);
    // Stage 1 is gone and the 10/20 stage has moved up to its index, with the empty last stage
    // still behind it. An index held from before the recompute may therefore point to another
    // stage.
    EXPECT_EQ(s[0].ND1, 20);
    EXPECT_EQ(s[1].ND1, 10);
    EXPECT_EQ(s[1].ND2, 20);
    EXPECT_EQ(s[2].ND1, 0);
    // At speed, the cleared stage stays (its shaft still turns) and the next shaft stands.
    std::vector<Tredutor> t = chain({{20, 60}, {15, 45}, {10, 20}}, 1800.0f);
    Gearbox::setTeeth(t, 1, 0, 0);
    Gearbox::recomputeReducer(t, 1800.0f);
    ASSERT_EQ(t.size(), 4u);
    // A stage without teeth passes no speed on. The stage after it keeps its teeth but stands
    // still, so its mesh frequency is zero as well.
    EXPECT_FLOAT_EQ(t[2].RPM, 0.0f);
    EXPECT_FLOAT_EQ(t[2].FE, 0.0f);
}

TEST(Reducer, TeethTextsThatAreNotNumbersCountAsZero)
{
    // Blanks around a number are accepted, but "2.5" counts as 0 and not as 2: the whole text must
    // be an integer.
    const struct { const char *text; int v; } rows[] = {{"20", 20}, {" 7 ", 7}, {"", 0}, {"abc", 0}, {"2.5", 0}};
    for (const auto &r : rows)
        EXPECT_EQ(Gearbox::parseTeeth(r.text), r.v) << r.text;
}

TEST(Planetary, ChainedStagesAndMemberChoice)
{
    ChannelConfig c;
    PlanetaryStage &p = c.planetario[0];
    // The counts fit together as in a real gear set: the ring has the sun plus twice the planet,
    // 20 + 2 * 30 = 80.
    p.ndCentral = 20;
    p.ndSatelites = 30;
    p.nrSatelites = 3;
    p.ndCircular = 80;
    EXPECT_TRUE(Gearbox::chooseMember(p, true, 2));    // ring fixed
    EXPECT_TRUE(Gearbox::chooseMember(p, false, 1));   // sun input
    // The stored number is the choice plus one, so choice 2 is kept as 3 and choice 1 as 2. That
    // leaves 0 to mean that nothing is selected.
    EXPECT_EQ(p.estacionario, 3);
    EXPECT_EQ(p.entrada, 2);
    // Copies the teeth and the chosen members, which makes the second stage a repeat of the first,
    // fed by its output.
    c.planetario[1] = p;
    const Gearbox::PlanetaryResults r = Gearbox::computePlanetary(c.planetario, 1800.0f);
    EXPECT_FLOAT_EQ(r[0].RPMEntrada, 1800.0f);
    ASSERT_GT(r[0].RPMSaida, 0.0f);
    EXPECT_FLOAT_EQ(r[1].RPMEntrada, r[0].RPMSaida);
    EXPECT_FLOAT_EQ(r[2].RPMSaida, 0.0f);
    // The third stage is empty and gives 0, so the output of the whole chain is that of the second
    // stage and not of the last array element.
    EXPECT_FLOAT_EQ(Gearbox::planetaryOutput(r), r[1].RPMSaida);

    // "Central" as both fixed and input member: the second choice is left unselected.
    PlanetaryStage q;
    EXPECT_TRUE(Gearbox::chooseMember(q, true, 1));
    EXPECT_FALSE(Gearbox::chooseMember(q, false, 1));
    // The refused choice leaves the fixed member as it was; only the input falls back to 0.
    EXPECT_EQ(q.estacionario, 2);
    EXPECT_EQ(q.entrada, 0);

    // Addresses are compared, so the function must return a pointer into the stage itself and not
    // to a copy. It is valid only as long as that stage lives. Number 0 gives a null pointer,
    // which a caller has to check for.
    EXPECT_EQ(Gearbox::memberBearings(p, 1), &p.rol[PlanetaryStage::Gaiola]);
    EXPECT_EQ(Gearbox::memberBearings(p, 4), &p.rol[PlanetaryStage::Satelite]);
    EXPECT_EQ(Gearbox::memberBearings(p, 0), nullptr);
}

TEST(Gearboxes, NeverFeedEachOtherAndChainInOrder)
{
    ChannelConfig c;
    Gearbox::setTeeth(c.redutor, 0, 20, 60);
    PlanetaryStage &p = c.planetario[0];
    p = PlanetaryStage{3, 2, 20, 30, 3, 80, {}};
    // Both are told to take the other gearbox as input, which would make a circle. The later call
    // wins, and the earlier gearbox goes back to 0, the real speed.
    Gearbox::setReducerInput(c, Gearbox::OtherGearbox);
    Gearbox::setPlanetaryInput(c, Gearbox::OtherGearbox);
    EXPECT_EQ(c.planetarioEntradaRPM, 1);
    EXPECT_EQ(c.redutorEntradaRPM, 0);
    Gearbox::PlanetaryResults r = Gearbox::recomputeAll(c, 1800.0f);
    // The last reducer stage is the empty one, and its RPM is the reducer's output. For the
    // planetary chain to start at 600, recomputeAll has to work out the reducer first.
    EXPECT_FLOAT_EQ(r[0].RPMEntrada, c.redutor.back().RPM);
    EXPECT_FLOAT_EQ(c.redutor.back().RPM, 600.0f);

    Gearbox::setReducerInput(c, Gearbox::OtherGearbox);
    EXPECT_EQ(c.planetarioEntradaRPM, 0);
    r = Gearbox::recomputeAll(c, 1800.0f);
    // With the choice turned round, the order of calculation turns too: the first reducer stage
    // now starts from the planetary output.
    EXPECT_FLOAT_EQ(c.redutor[0].RPM, r[0].RPMSaida);

    // A stored configuration holding both: the planetary input goes back to the real speed.
    c.redutorEntradaRPM = c.planetarioEntradaRPM = 1;
    // The two fields were set directly, past the setters that keep them apart. recomputeAll breaks
    // the circle itself and writes the change back into the configuration.
    r = Gearbox::recomputeAll(c, 1800.0f);
    EXPECT_EQ(c.planetarioEntradaRPM, 0);
    EXPECT_FLOAT_EQ(r[0].RPMEntrada, 1800.0f);
}

// Written by hand: three stages (the last one empty), makers and models with Windows-1252
// letters, and the empty bearing entries an export writes.
static const QByteArray bdredFixture =
    "[Redutor]\r\n"
    "Estagio0ND1=20\r\nEstagio0ND2=60\r\n"
    "Estagio1ND1=15\r\nEstagio1ND2=47\r\n"
    "Estagio2ND1=0\r\nEstagio2ND2=0\r\n"
    "\r\n"
    "[RolRedutor]\r\n"
    "Marca00=SKF\r\nTipo00=6205-\xc7\r\nQtEle00=9\r\nFTF00=398\r\nBSF00=2357\r\nBPFO00=3585\r\nBPFI00=5415\r\n"
    "Marca01=N\xc3O\r\nTipo01=NU 2210 \xe9\r\nQtEle01=14\r\nFTF01=430\r\nBSF01=2600\r\nBPFO01=6020\r\nBPFI01=7980\r\n"
    "Marca02=\r\nTipo02=\r\nQtEle02=0\r\nFTF02=0\r\nBSF02=0\r\nBPFO02=0\r\nBPFI02=0\r\n"
    "Marca10=\r\nTipo10=\r\nQtEle10=0\r\nFTF10=0\r\nBSF10=0\r\nBPFO10=0\r\nBPFI10=0\r\n"
    "Marca20=\r\nTipo20=\r\nQtEle20=0\r\nFTF20=0\r\nBSF20=0\r\nBPFO20=0\r\nBPFI20=0\r\n";

TEST(ReducerFile, FixtureReadsAndWritesBackByteForByte)
{
    // The encoding has to be set before loading: byte C7 is "Ç" in Windows-1252, and the expected
    // texts below are built from UTF-8.
    IniFile ini(IniFile::Encoding::Windows1252);
    ini.loadFromBytes(bdredFixture);
    const std::vector<Tredutor> s = ReducerFile::fromIni(ini);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[1].ND2, 47);
    // The digits in a key are stage and entry, so "Marca01" is the second bearing of the first
    // stage. The empty third entry is kept as well, or the export could not give back the same
    // bytes.
    ASSERT_EQ(s[0].RolRed.size(), 3u);
    EXPECT_EQ(s[0].RolRed[0], rol("SKF", QString::fromUtf8("6205-Ç"), 9, 398, 2357, 3585, 5415));
    EXPECT_EQ(s[0].RolRed[1].Marca.text(), QString::fromUtf8("NÃO"));
    EXPECT_EQ(s[0].RolRed[1].Tipo.text(), QString::fromUtf8("NU 2210 é"));
    EXPECT_TRUE(s[0].RolRed[2].Marca.isEmpty());
    EXPECT_EQ(s[1].RolRed.size(), 1u);
    const std::optional<IniFile> out = ReducerFile::toIni(s);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->toBytes(), bdredFixture);
}

TEST(ReducerFile, ExportImportRoundTripAndReadingRules)
{
    std::vector<Tredutor> s = chain({{20, 60}, {15, 45}, {10, 20}}, 1800.0f);
    Gearbox::setTeeth(s, 1, 0, 45);   // a kept middle stage with ND1 0 must not end the reading
    Gearbox::recomputeReducer(s, 1800.0f);
    ASSERT_EQ(s.size(), 4u);
    // The bearing lists end with an empty entry, as the fixture's do, and that entry has to
    // survive the round trip too.
    s[0].RolRed = {rol("FAG", "6310", 8, 380, 2000, 3100, 4900), TRol{}};
    s[2].RolRed = {rol("SKF", "22220 E", 19, 420, 2800, 8200, 10800), rol("INA", "NK 25", 12, 400, 1900, 4700, 7300),
                   TRol{}};
    QTemporaryDir dir;
    const QString path = dir.filePath("r.bdred");
    QString error;
    ASSERT_TRUE(ReducerFile::save(path, s, &error)) << error.toStdString();
    const std::optional<std::vector<Tredutor>> back = ReducerFile::load(path, &error);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), s.size());
    // Only teeth and bearings are compared. The file holds no speeds, so these have to be computed
    // again after loading.
    for (std::size_t i = 0; i < s.size(); ++i) {
        EXPECT_EQ((*back)[i].ND1, s[i].ND1) << i;
        EXPECT_EQ((*back)[i].ND2, s[i].ND2) << i;
        EXPECT_EQ((*back)[i].RolRed, s[i].RolRed) << i;
    }

    // Trailing empty stages are dropped; one empty stage ends the list.
    IniFile ini(IniFile::Encoding::Windows1252);
    ini.loadFromBytes("[Redutor]\r\nEstagio0ND1=12\r\nEstagio0ND2=24\r\nEstagio1ND1=0\r\nEstagio1ND2=0\r\n"
                      "Estagio2ND1=0\r\nEstagio2ND2=0\r\n");
    const std::vector<Tredutor> t = ReducerFile::fromIni(ini);
    // Of the two empty stages at the end one is left, the place for the next entry. The first
    // stage gets one bearing entry even though the file has no [RolRedutor] section.
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].RolRed.size(), 1u);
    EXPECT_EQ(t[1].ND1, 0);

    // A bearing text longer than its field, cut where blanks follow, reads back the same after an
    // export (the file drops blanks at the end of a value).
    IniFile cut(IniFile::Encoding::Windows1252);
    cut.loadFromBytes("[Redutor]\r\nEstagio0ND1=21\r\nEstagio0ND2=0\r\n[RolRedutor]\r\nMarca00=S K\r\n"
                      "Tipo00=6205\xf7\xf7\xf7\xf7\t\t\t\t\t\t\t\t\t\t\xf7\xf7\r\n");
    const std::vector<Tredutor> c = ReducerFile::fromIni(cut);
    ASSERT_FALSE(c.empty());
    ASSERT_FALSE(c[0].RolRed.empty());
    // The cut falls before the last two "÷", and the tabs left at the end must go with them. Were
    // they kept in memory, the file would drop them and the comparison after the export would
    // fail.
    EXPECT_EQ(c[0].RolRed[0].Tipo.text(), QStringLiteral("6205\u00f7\u00f7\u00f7\u00f7"));
    const std::optional<IniFile> out = ReducerFile::toIni(c);
    ASSERT_TRUE(out);
    IniFile again(IniFile::Encoding::Windows1252);
    // The export goes through bytes and is read anew, because blanks at the end of a value are
    // lost only on that way.
    again.loadFromBytes(out->toBytes());
    const std::vector<Tredutor> c2 = ReducerFile::fromIni(again);
    ASSERT_EQ(c2.size(), c.size());
    EXPECT_EQ(c2[0].RolRed, c[0].RolRed);

    // A file that cannot be read gives no value and fills the error text.
    EXPECT_FALSE(ReducerFile::load(dir.filePath("missing.bdred"), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(ReducerFile, ExportRefusesCollidingKeysAndKeepsTheOldFile)
{
    std::vector<Tredutor> s(12, ChannelConfig::emptyStage());
    s[1].RolRed.resize(12);   // (1, 11) and (11, 1) would share "Marca111"
    s[11].RolRed.resize(2);
    QTemporaryDir dir;
    const QString path = dir.filePath("r.bdred");
    {
        // The inner block closes the file, so "old" is on disk before save tries the same path.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    QString error;
    EXPECT_FALSE(ReducerFile::save(path, s, &error));
    EXPECT_FALSE(error.isEmpty());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The refusal must come before the target is touched: the earlier export is still complete.
    EXPECT_EQ(f.readAll(), "old");

    // Ten stages of ten entries keep every key unique.
    std::vector<Tredutor> ok(10, ChannelConfig::emptyStage());
    // With ten of each, stage and entry run from 0 to 9 and take one digit each, so two different
    // pairs cannot form the same key.
    for (Tredutor &t : ok)
        t.RolRed.resize(10);
    EXPECT_TRUE(ReducerFile::toIni(ok).has_value());
}
