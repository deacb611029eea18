// The tab object of a configuration and the history header a configuration save updates.
#include "signal/core/files/TabSettings.h"

#include "common/core/NumberFormat.h"
#include "platform/core/json/JsonFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Checks that tab settings survive the way to JSON, through a file and back, and that partial or
// malformed input does only limited harm. The main path starts at a filled sample, goes through
// toJson, JsonFile::save, JsonFile::read and apply, and ends in a field-by-field comparison. Other
// tests feed apply hand-written JSON, where missing, mistyped, oversized or mismatched entries
// have to be skipped, clamped or defaulted. The last test runs the update of a history header on a
// new, an unchanged, an existing and a truncated file. Expected number texts depend on the shared
// NumberFormat state, which the fixture sets before each test.
QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Collects the keys in iteration order, so comparing the result with a list checks the order of
// the keys as well as their presence.
std::vector<std::string> keysOf(const Json &o)
{
    std::vector<std::string> k;
    for (auto it = o.begin(); it != o.end(); ++it)
        k.push_back(it.key());
    return k;
}

// Fills the settings with values that come back exactly from their text form, because expectEqual
// compares floats without a tolerance.
TabSettings::Settings sample()
{
    TabSettings::Settings s;
    s.norma = 2;
    s.unidade = QStringLiteral("mm/s");
    s.filtro = QStringLiteral("2");
    s.freqMax = 5;
    s.nroPontos = 3;
    s.medias = 4;
    s.pilha = 12;
    s.fazerPilha = true;
    s.apagaEspectro = 6;
    s.eliminaEspectro = true;
    s.apagaEspectroMesDia = 1;
    s.eliminaLinhas = true;
    s.apagaLinha = 9;
    s.apagaLinhaMesDia = 1;
    // Two bands need three entries in ala, since the entries are the edges of the bands, while val
    // holds one level for each band.
    s.cpb.count = 2;
    s.cpb.ala = {{0.5f, 0.8f, 33}, {1.25f, 2.0f, 164}, {0.0f, 0.0f, 16383}};
    s.cpb.val = {0.3125f, 0.75f};
    // This has to be the largest level of the bands. JSON has no key for it, so apply derives it
    // again, and any other value here would fail the round trip.
    s.cpb.maxLevel = 2.0f;
    TAlarme &a = s.alarme;
    a.Nome[0] = QStringLiteral("RMS");
    a.Nome[1] = QStringLiteral("Pico Max.");
    a.Nome[2] = QStringLiteral("F. Crista");
    // The cedilla, the tilde, the en dash and the multiplication sign are there to exercise the
    // escaping of non-ASCII text in the saved file.
    a.Nome[3] = QStringLiteral("Vibração axial – 1×");
    a.Ativo[0] = a.Ativo[3] = true;
    a.Rele[3] = true;
    a.FreqInf[3] = 120;
    a.FreqSup[3] = 480;
    a.Nivel1[0] = 0.004f;        // an envelope level that 2 decimals would lose
    a.Nivel2[0] = 0.008f;
    a.Nivel1[3] = 2.5f;
    a.Nivel2[3] = 4.0f;
    a.ExclInf[1] = 10;
    a.ExclSup[1] = 14;
    a.ExclAtivo[1] = true;
    // The positions descend from 812 to 95, so a reader that sorted the marks would be noticed.
    // The empty mark at the end belongs to the list: apply ends its list with one too, and the
    // sizes would differ without it.
    TMarca m1, m2;
    m1.Coment = QStringLiteral("Engrenamento");
    m1.Position = 812;
    m1.Checked = true;
    m2.Coment = QStringLiteral("Correia");
    m2.Position = 95;
    s.marcas = {m1, m2, TMarca{}};
    return s;
}

// Uses EXPECT for single fields so that one run shows all differences. ASSERT guards the vector
// sizes before indexing, and on failure it leaves only this helper, not the calling test.
void expectEqual(const TabSettings::Settings &a, const TabSettings::Settings &b)
{
    EXPECT_EQ(a.norma, b.norma);
    EXPECT_EQ(a.unidade, b.unidade);
    EXPECT_EQ(a.filtro, b.filtro);
    EXPECT_EQ(a.freqMax, b.freqMax);
    EXPECT_EQ(a.nroPontos, b.nroPontos);
    EXPECT_EQ(a.medias, b.medias);
    EXPECT_EQ(a.pilha, b.pilha);
    EXPECT_EQ(a.fazerPilha, b.fazerPilha);
    EXPECT_EQ(a.apagaEspectro, b.apagaEspectro);
    EXPECT_EQ(a.eliminaEspectro, b.eliminaEspectro);
    EXPECT_EQ(a.apagaEspectroMesDia, b.apagaEspectroMesDia);
    EXPECT_EQ(a.eliminaLinhas, b.eliminaLinhas);
    EXPECT_EQ(a.apagaLinha, b.apagaLinha);
    EXPECT_EQ(a.apagaLinhaMesDia, b.apagaLinhaMesDia);
    EXPECT_EQ(a.cpb.count, b.cpb.count);
    ASSERT_EQ(a.cpb.ala.size(), b.cpb.ala.size());
    for (std::size_t i = 0; i < a.cpb.ala.size(); ++i) {
        EXPECT_EQ(a.cpb.ala[i].Freq, b.cpb.ala[i].Freq);
        EXPECT_EQ(a.cpb.ala[i].Ala1, b.cpb.ala[i].Ala1);
        EXPECT_EQ(a.cpb.ala[i].Ala2, b.cpb.ala[i].Ala2);
    }
    EXPECT_EQ(a.cpb.val, b.cpb.val);
    EXPECT_EQ(a.cpb.maxLevel, b.cpb.maxLevel);
    EXPECT_EQ(a.alarme.Nome, b.alarme.Nome);
    EXPECT_EQ(a.alarme.Ativo, b.alarme.Ativo);
    EXPECT_EQ(a.alarme.Rele, b.alarme.Rele);
    EXPECT_EQ(a.alarme.FreqInf, b.alarme.FreqInf);
    EXPECT_EQ(a.alarme.FreqSup, b.alarme.FreqSup);
    EXPECT_EQ(a.alarme.Nivel1, b.alarme.Nivel1);
    EXPECT_EQ(a.alarme.Nivel2, b.alarme.Nivel2);
    EXPECT_EQ(a.alarme.ExclInf, b.alarme.ExclInf);
    EXPECT_EQ(a.alarme.ExclSup, b.alarme.ExclSup);
    EXPECT_EQ(a.alarme.ExclAtivo, b.alarme.ExclAtivo);
    ASSERT_EQ(a.marcas.size(), b.marcas.size());
    for (std::size_t i = 0; i < a.marcas.size(); ++i) {
        EXPECT_EQ(a.marcas[i].Coment, b.marcas[i].Coment);
        EXPECT_EQ(a.marcas[i].Position, b.marcas[i].Position);
        EXPECT_EQ(a.marcas[i].Checked, b.marcas[i].Checked);
    }
}

// Gives each test its own temporary folder and a known number format. The format is global state,
// so a test that changes it, as the number text test does, must not affect the next one.
class TabSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The comma and the two decimals are what make expected texts such as "2,50" hold on a
        // machine with any locale.
        NumberFormat::setDecimalSeparator(QLatin1Char(','));
        NumberFormat::setDecimals(2);
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs without a
        // usable folder.
        ASSERT_TRUE(dir.isValid());
    }
    // Takes the comma away again, so that it does not leak into other tests of the same process.
    void TearDown() override { NumberFormat::setDecimalSeparator(QChar()); }
    QTemporaryDir dir;
};

} // namespace

// Checks the written form first and the read values afterwards, since a writer and a reader that
// share a mistake would still agree with each other.
TEST_F(TabSettingsTest, WrittenIntoAConfigurationKeepsOrderAndEscapesAndReadsBackEqual)
{
    const TabSettings::Settings s = sample();
    const Json tab = TabSettings::toJson(s);
    // The order is not alphabetical, so this also fails if the JSON type sorts its keys instead of
    // keeping the order of insertion.
    EXPECT_EQ(keysOf(tab), (std::vector<std::string>{
                               "Norma", "Unidade", "Filtro", "FreqMax", "NroPontos", "Medias", "Pilha", "FazerPilha",
                               "ApagaEspectro", "EliminaEspectro", "ApagaEspectroMesDia", "EliminaLinhas", "ApagaLinha",
                               "ApagaLinhaMesDia", "CPB", "Bandas", "Marcas"}));
    EXPECT_EQ(keysOf(tab["CPB"]), (std::vector<std::string>{"NrBandas_CPB", "Freq", "Val", "Ala1", "Ala2"}));
    EXPECT_EQ(keysOf(tab["Bandas"]), (std::vector<std::string>{"Nome", "Ativo", "Rele", "FreqInf", "FreqSup", "Nivel1",
                                                                "Nivel2", "ExclInf", "ExclSup", "ExclAtivo"}));
    EXPECT_EQ(keysOf(tab["Marcas"]), (std::vector<std::string>{"Coment", "Posicao", "Check"}));
    // Two decimals are a minimum and not a limit: 2.5 is padded to "2,50", but 0.004 keeps its
    // third digit, where rounding would have given "0,00".
    EXPECT_EQ(tab["Bandas"]["Nivel1"][0], "0,004");
    EXPECT_EQ(tab["Bandas"]["Nivel1"][3], "2,50");
    EXPECT_EQ(tab["CPB"]["Val"][0], "0,3125");
    EXPECT_EQ(tab["CPB"]["Freq"].size(), 3u);
    EXPECT_EQ(tab["Marcas"]["Coment"].size(), 3u);   // with the empty last element

    Json config = Json::object();
    config["HID"] = false;
    config["NomeConfig"] = "F\u00e1brica\\Ponto.CFG9";
    Json canal = Json::object();
    // The same tab is stored twice, so that reading is also checked for an element after the
    // first.
    canal["Abas"] = Json::array({tab, tab});
    config["Canais"] = Json::array({canal});
    const QString path = dir.filePath(QStringLiteral("Ponto.CFG9"));
    ASSERT_TRUE(JsonFile::save(path, config));

    const QByteArray bytes = bytesOf(path);
    // The doubled backslashes make this search for the escape sequences as plain characters in the
    // file, not for the letters they stand for.
    EXPECT_TRUE(bytes.contains("Vibra\\u00e7\\u00e3o axial \\u2013 1\\u00d7"));
    // The cast matters where char is signed: a byte such as 0xC3 would be negative there and would
    // pass the comparison with 0x80.
    EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
    EXPECT_LT(bytes.indexOf("\"Norma\""), bytes.indexOf("\"ApagaLinhaMesDia\""));
    EXPECT_LT(bytes.indexOf("\"CPB\""), bytes.indexOf("\"Bandas\""));
    EXPECT_LT(bytes.indexOf("\"Bandas\""), bytes.indexOf("\"Marcas\""));

    const JsonFile::ReadResult back = JsonFile::read(path);
    ASSERT_TRUE(back.ok());
    // This is a reference into back.value, so back has to outlive the loop and the check after it.
    const Json &abas = back.value["Canais"][0]["Abas"];
    ASSERT_EQ(abas.size(), 2u);
    for (const Json &t : abas) {
        TabSettings::Settings read;
        const TabSettings::Found f = TabSettings::apply(t, read);
        EXPECT_TRUE(f.cpb && f.bandas && f.marcas);
        expectEqual(read, s);
    }
    // And the object written again is the same document.
    TabSettings::Settings read;
    TabSettings::apply(abas[0], read);
    // Comparing the dumps also catches changes in key order or number text, which expectEqual
    // cannot see.
    EXPECT_EQ(JsonFile::dump(TabSettings::toJson(read)), JsonFile::dump(tab));
}

// Shows that apply overlays a tab that already has values: a missing or unusable key keeps the
// earlier value. The bands of "CPB" and the marks are the exception, as they are cleared when
// their object is missing.
TEST_F(TabSettingsTest, MissingKeysLeaveTheTabAsCreated)
{
    const TabSettings::Settings created = sample();
    TabSettings::Settings s = created;
    const TabSettings::Found f = TabSettings::apply(Json::parse(R"({"Norma": 1})"), s);
    EXPECT_FALSE(f.cpb || f.bandas || f.marcas);
    EXPECT_EQ(s.norma, 1);
    EXPECT_EQ(s.unidade, created.unidade);
    EXPECT_EQ(s.pilha, created.pilha);
    EXPECT_EQ(s.alarme.Nome, created.alarme.Nome);
    EXPECT_EQ(s.alarme.Nivel1, created.alarme.Nivel1);
    // Without "CPB" there are no automatic bands, without "Marcas" only the empty mark.
    EXPECT_TRUE(s.cpb.isEmpty());
    EXPECT_EQ(s.marcas.size(), 1u);
    EXPECT_TRUE(s.marcas[0].Coment.isEmpty());

    // Keys of the wrong kind are skipped one by one.
    s = created;
    TabSettings::apply(Json::parse(R"({"Norma": "x", "Unidade": 3, "Medias": 2.6, "FazerPilha": "sim",
                                        "Bandas": {"Nome": ["A", 5, "C"], "FreqInf": [1, "2", {}, 4.9],
                                                   "Ativo": [true, 0, null]}})"),
                       s);
    EXPECT_EQ(s.norma, created.norma);
    EXPECT_EQ(s.unidade, created.unidade);
    // A fractional count is rounded here, 2.6 to 3, whereas the frequency 4.9 further down is cut
    // to 4.
    EXPECT_EQ(s.medias, 3);
    EXPECT_EQ(s.fazerPilha, created.fazerPilha);
    EXPECT_EQ(s.alarme.Nome[0], QStringLiteral("A"));
    EXPECT_EQ(s.alarme.Nome[1], created.alarme.Nome[1]);
    EXPECT_EQ(s.alarme.Nome[2], QStringLiteral("C"));
    EXPECT_EQ(s.alarme.FreqInf[0], 1);
    // A number given as text is accepted for a frequency, while the object in the next element is
    // skipped and leaves that entry as it was.
    EXPECT_EQ(s.alarme.FreqInf[1], 2);
    EXPECT_EQ(s.alarme.FreqInf[2], created.alarme.FreqInf[2]);
    EXPECT_EQ(s.alarme.FreqInf[3], 4);
    EXPECT_TRUE(s.alarme.Ativo[0]);
    EXPECT_FALSE(s.alarme.Ativo[1]);
    EXPECT_EQ(s.alarme.Ativo[2], created.alarme.Ativo[2]);
}

TEST_F(TabSettingsTest, NumberTextsMarksAndDamagedArrays)
{
    // The point is set on purpose while the data below mixes "2,5" and "1.25": reading has to
    // accept both separators whatever the setting is.
    NumberFormat::setDecimalSeparator(QLatin1Char('.'));
    TabSettings::Settings s;
    TabSettings::apply(Json::parse(R"({
        "Bandas": {"Nome": ["a","b","c","d","e","f","g","h","i","j","k","l","m","n","o","p","q"],
                   "Nivel1": ["2,5", "1.25", "abc", "", 7],
                   "Nome2": [], "ExclAtivo": [true]},
        "Marcas": {"Coment": ["A", "", "B", "Um comentário bem comprido que passa dos cinquenta caracteres"],
                   "Posicao": [10, 20, 30], "Check": [true]}
    })"), s);
    EXPECT_FLOAT_EQ(s.alarme.Nivel1[0], 2.5f);
    EXPECT_FLOAT_EQ(s.alarme.Nivel1[1], 1.25f);
    // Text that is no number, and empty text, must end as level 0. The plain JSON number 7 after
    // them is still read, so one bad element does not stop the array.
    EXPECT_EQ(s.alarme.Nivel1[2], 0.0f);
    EXPECT_EQ(s.alarme.Nivel1[3], 0.0f);
    EXPECT_EQ(s.alarme.Nivel1[4], 7.0f);
    EXPECT_EQ(s.alarme.Nome[14], QStringLiteral("o"));   // at most 15 entries
    EXPECT_TRUE(s.alarme.ExclAtivo[0]);

    // Four comments give three marks plus the empty one at the end, because the comment that is
    // empty is dropped.
    ASSERT_EQ(s.marcas.size(), 4u);
    EXPECT_EQ(s.marcas[0].Coment, QStringLiteral("A"));
    EXPECT_EQ(s.marcas[0].Position, 10);
    EXPECT_TRUE(s.marcas[0].Checked);
    EXPECT_EQ(s.marcas[1].Coment, QStringLiteral("B"));
    // B takes 30, the position at its own index in the source arrays. The 20 belongs to the
    // dropped comment, so the arrays must be walked by source index and not by the number of marks
    // kept.
    EXPECT_EQ(s.marcas[1].Position, 30);
    EXPECT_FALSE(s.marcas[1].Checked);
    EXPECT_EQ(s.marcas[2].Coment.size(), 50);
    EXPECT_EQ(s.marcas[2].Position, 0);                  // beyond the shorter arrays: defaults
    EXPECT_TRUE(s.marcas[3].Coment.isEmpty());

    struct Case { const char *cpb; int count; std::size_t ala; };
    // The expected count is the smallest of the declared number, the entries in "Freq" less one,
    // and the entries in "Val", but not below zero. For 5 declared bands with 2 frequencies and 3
    // values that is min(5, 1, 3) = 1, with 2 edges. The declared 2000000000 must therefore not
    // decide any size. With a count of zero the edges are dropped as well.
    const Case cases[] = {
        {R"({"NrBandas_CPB": 2, "Freq": [1, 5, 9], "Val": ["1", "2"], "Ala1": ["1,5", "2"], "Ala2": ["3", "4,5"]})", 2, 3},
        {R"({"NrBandas_CPB": 2000000000, "Freq": [1, 5, 9], "Val": ["1", "2"]})", 2, 3},
        {R"({"NrBandas_CPB": -3, "Freq": [1, 5, 9], "Val": ["1", "2"]})", 0, 0},
        {R"({"NrBandas_CPB": 5, "Freq": [1, 5], "Val": ["1", "2", "3"]})", 1, 2},
        {R"({"NrBandas_CPB": 2, "Freq": "x", "Val": ["1", "2"]})", 0, 0},
        {R"({"NrBandas_CPB": 2})", 0, 0},
    };
    for (const Case &c : cases) {
        TabSettings::Settings t;
        TabSettings::apply(Json::parse(std::string(R"({"CPB": )") + c.cpb + "}"), t);
        EXPECT_EQ(t.cpb.count, c.count) << c.cpb;
        EXPECT_EQ(t.cpb.ala.size(), c.ala) << c.cpb;
        // Surplus values are cut off to match the count: the case with three values and one band
        // keeps one.
        EXPECT_EQ(t.cpb.val.size(), std::size_t(c.count)) << c.cpb;
    }
    TabSettings::Settings t;
    TabSettings::apply(Json::parse(std::string(R"({"CPB": )") + cases[0].cpb + "}"), t);
    EXPECT_FLOAT_EQ(t.cpb.ala[0].Ala1, 1.5f);
    EXPECT_FLOAT_EQ(t.cpb.ala[1].Ala2, 4.5f);
    // The largest of the levels read, here the second "Ala2" text "4,5".
    EXPECT_FLOAT_EQ(t.cpb.maxLevel, 4.5f);
}

// Goes through the four outcomes of a header update. Only the header may change; measured rows and
// foreign keys have to survive, and a file that cannot be parsed must not be overwritten.
TEST_F(TabSettingsTest, HistoryHeaderUpdate)
{
    const TabSettings::Settings s = sample();
    const QString nomeConfig = QStringLiteral("F\u00e1brica\\Ponto.CFG9");

    // A new history: folder created, NomeConfig and the six band arrays.
    const QString fresh = dir.filePath(QStringLiteral("Motor/V 2kHz 8k/V 2kHz 8k.HST9"));
    TabSettings::HeaderResult r = TabSettings::updateHistoryHeader(fresh, nomeConfig, s.alarme);
    ASSERT_EQ(r.status, TabSettings::HeaderStatus::Written) << r.error.toStdString();
    JsonFile::ReadResult back = JsonFile::read(fresh);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(keysOf(back.value), (std::vector<std::string>{"NomeConfig", "Bandas"}));
    // A new header carries only six arrays. The relay flags and the exclusion ranges of the alarm
    // are not written to it.
    EXPECT_EQ(keysOf(back.value["Bandas"]),
              (std::vector<std::string>{"Nome", "Ativo", "FreqInf", "FreqSup", "Nivel1", "Nivel2"}));
    EXPECT_EQ(back.value["NomeConfig"], "F\u00e1brica\\Ponto.CFG9");
    EXPECT_EQ(back.value["Bandas"]["Nivel1"][0], "0,004");

    // The same header again: the file is not rewritten.
    const QByteArray before = bytesOf(fresh);
    r = TabSettings::updateHistoryHeader(fresh, nomeConfig, s.alarme);
    EXPECT_EQ(r.status, TabSettings::HeaderStatus::Unchanged);
    EXPECT_EQ(bytesOf(fresh), before);

    // An existing history keeps its rows, its "Rele" and its other keys.
    const QString existing = dir.filePath(QStringLiteral("h.HST9"));
    // The old name and the empty arrays make the header differ from the new one, which forces a
    // write. "Rele" and "Data" are the parts that the write must carry over.
    Json doc = Json::parse(R"({"NomeConfig": "velho.CFG9",
        "Bandas": {"Nome": [], "Ativo": [], "Rele": [true], "FreqInf": [], "FreqSup": [], "Nivel1": [], "Nivel2": []},
        "Data": [["45603,5", true, "1780", "36", "1,2", "3,4", "2,8", "", "", "", "", "", "", "", "", "", "", "", ""]]})");
    ASSERT_TRUE(JsonFile::save(existing, doc));
    r = TabSettings::updateHistoryHeader(existing, nomeConfig, s.alarme);
    ASSERT_EQ(r.status, TabSettings::HeaderStatus::Written);
    back = JsonFile::read(existing);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.value["Data"], doc["Data"]);
    EXPECT_EQ(back.value["Bandas"]["Rele"], Json::array({true}));
    // "Data" keeps its place behind the header, so the existing keys are replaced where they
    // stand.
    EXPECT_EQ(keysOf(back.value), (std::vector<std::string>{"NomeConfig", "Bandas", "Data"}));
    EXPECT_EQ(back.value["Bandas"]["Nome"][3], "Vibra\u00e7\u00e3o axial \u2013 1\u00d7");

    // A damaged history is left untouched and reported.
    const QString damaged = dir.filePath(QStringLiteral("d.HST9"));
    {
        // The enclosing block ends the life of the QFile, which flushes and closes it before the
        // bytes are read back.
        QFile f(damaged);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The text breaks off inside a string in a nested array, like a write that was cut short,
        // so it cannot parse as JSON.
        f.write("{\"NomeConfig\": \"x\", \"Data\": [[\"4560");
    }
    const QByteArray damagedBytes = bytesOf(damaged);
    r = TabSettings::updateHistoryHeader(damaged, nomeConfig, s.alarme);
    EXPECT_EQ(r.status, TabSettings::HeaderStatus::Damaged);
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_EQ(bytesOf(damaged), damagedBytes);
}
