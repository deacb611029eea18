// Global alarms: the rewrite of one configuration as a table of choices over a small fixture,
// compared key by key with what it was; the histories of the changed tabs; runs over a folder
// and over chosen files; the open configuration; Cancel between files; the checks of the input.

#include "files/core/alarms/GlobalAlarms.h"

#include "common/core/NumberFormat.h"
#include "platform/core/io/AtomicWrite.h"
#include "signal/core/TabSetup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>

namespace {

// Builds small configurations and histories, lets the rewrite change them, and compares the
// outcome by JSON path or by bytes. The first tests apply a set of options to a document in
// memory; the later ones use a temporary plant folder, where changing a configuration also reaches
// the history files of its tabs. Helpers make the documents from the inside out, bands into tabs
// and tabs into channels, and a tab's indexes must agree with those used to find its history. The
// band helper expects values for three bands and appends inactive entries with level "0" for the
// other twelve.
Json bands(const Json &ativo, const Json &n1, const Json &n2)
{
    Json nome = Json::array(), rele = Json::array(), fi = Json::array(), fs = Json::array();
    Json a = ativo, l1 = n1, l2 = n2;
    for (int i = 0; i < 15; ++i) {
        nome.push_back(i == 0 ? "RMS" : i == 1 ? "Pico" : i == 2 ? "F. Crista" : "");
        rele.push_back(false);
        fi.push_back(i * 10);
        fs.push_back(i * 10 + 5);
        if (i >= 3) {
            a.push_back(false);
            l1.push_back("0");
            l2.push_back("0");
        }
    }
    return Json{{"Nome", nome}, {"Ativo", a},      {"Rele", rele},     {"FreqInf", fi},
                {"FreqSup", fs}, {"Nivel1", l1},   {"Nivel2", l2},     {"ExclInf", Json::array({0})},
                {"ExclSup", Json::array({0})},     {"ExclAtivo", Json::array({false})}};
}

// FreqMax 4 and NroPontos 2 are the indexes that historyOf uses as well; if they change here, the
// histories the tests write are no longer those of these tabs. Band 0 is active and bands 1 and 2
// are not, which decides whether a rewrite shows up as a change of Ativo.
Json tab(int norma, const Json &n1, const Json &n2)
{
    return Json{{"Norma", norma},
                {"Unidade", norma == 2 ? "mm/s" : "g"},
                {"Filtro", "2"},
                {"FreqMax", 4},
                {"NroPontos", 2},
                {"Medias", 3},
                {"CPB", Json{{"NrBandas_CPB", 0}, {"Freq", Json::array({0})}}},
                {"Bandas", bands(Json::array({true, false, false}), n1, n2)},
                {"Marcas", Json{{"Coment", Json::array({""})}, {"Posicao", Json::array({0})}}}};
}

// Channel MTR: velocity (levels 0), acceleration, envelope; channel BOMBA: velocity with a
// level 1 of 4,5 already, and a tab in the channel's own unit.
Json fixture()
{
    return Json{{"NomeConfig", "Plant\\Pump 1\\Pump 1.CFG9"},
                {"FreqFiltroIntegral", "2"},
                {"Canais",
                 Json::array({Json{{"Nome", "MTR"},
                                   {"Abas", Json::array({tab(2, Json::array({"0", "0", "0"}), Json::array({"0", "0", "0"})),
                                                         tab(1, Json::array({"0", "0", "0"}), Json::array({"0", "0", "0"})),
                                                         tab(0, Json::array({"0", "0", "0"}), Json::array({"0", "0", "0"}))})}},
                              Json{{"Nome", "BOMBA"},
                                   {"Abas", Json::array({tab(2, Json::array({"4,5", "0", "0"}), Json::array({"9", "0", "0"})),
                                                         tab(3, Json::array({"0", "0", "0"}), Json::array({"0", "0", "0"}))})}}})},
                {"TipoFiltroIntegral", 1},
                {"Rota", "x"}};
}

// The paths at which two documents differ (JSON pointer texts).
std::set<std::string> differences(const Json &a, const Json &b)
{
    std::set<std::string> out;
    for (const Json &op : Json::diff(a, b))
        out.insert(op["path"].get<std::string>());
    return out;
}

// Every object keeps its keys in their order (values may differ).
void expectSameKeyOrder(const Json &a, const Json &b, const std::string &at = "")
{
    if (a.is_object() && b.is_object()) {
        std::vector<std::string> ka, kb;
        for (auto it = a.begin(); it != a.end(); ++it)
            ka.push_back(it.key());
        for (auto it = b.begin(); it != b.end(); ++it)
            kb.push_back(it.key());
        EXPECT_EQ(ka, kb) << at;
        for (auto it = a.begin(); it != a.end(); ++it)
            if (b.contains(it.key()))
                expectSameKeyOrder(*it, b[it.key()], at + '/' + it.key());
    } else if (a.is_array() && b.is_array()) {
        for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
            expectSameKeyOrder(a[i], b[i], QStringLiteral("%1/%2").arg(QString::fromStdString(at)).arg(i).toStdString());
    }
}

// The usual choice of these tests: band 0 of the Norma 2 tabs, active, with levels 2,8 and 7,1.
// The field naoAlterarPrevio keeps its default, under which the 4,5 of channel BOMBA stays as it
// is; a test that wants it overwritten sets the field to false.
GlobalAlarms::Options velocityRms()
{
    GlobalAlarms::Options o;
    o.norma = 2;
    o.band = 0;
    o.ativa = true;
    o.nivel1 = QStringLiteral("2,8");
    o.nivel2 = QStringLiteral("7,1");
    return o;
}

std::string tabPath(int channel, int tab)
{
    return QStringLiteral("/Canais/%1/Abas/%2").arg(channel).arg(tab).toStdString();
}

// The three entries that one band rewrite may touch, as JSON pointers; channel 0, tab 1, band 1
// gives /Canais/0/Abas/1/Bandas/Ativo/1 and the same for the two levels.
std::set<std::string> bandPaths(int channel, int tab, int band)
{
    std::set<std::string> out;
    for (const char *key : {"Ativo", "Nivel1", "Nivel2"})
        out.insert(QStringLiteral("/Canais/%1/Abas/%2/Bandas/%3/%4").arg(channel).arg(tab).arg(QLatin1String(key)).arg(band).toStdString());
    return out;
}

// Each case lists the tabs whose band and whose filter must be written, and the expected set of
// paths is built from those lists. The count in tabs is that of the matching tabs, written or not:
// in the first case BOMBA keeps its 4,5, so one band is set but 2 tabs are counted.
TEST(GlobalAlarmRewrite, OnlyTheChosenEntriesOfMatchingTabsChange)
{
    struct Case
    {
        const char *name;
        int norma;
        int band;
        bool ativa;
        bool naoAlterar;
        bool filtro;
        std::vector<std::pair<int, int>> bandSet;     // (channel, tab) whose band is written
        std::vector<std::pair<int, int>> filterSet;   // (channel, tab) whose filter is written
        int tabs;
    };
    const Case cases[] = {
        {"velocity RMS keeps an earlier level 1", 2, 0, true, true, false, {{0, 0}}, {}, 2},
        {"velocity RMS over earlier levels", 2, 0, true, false, false, {{0, 0}, {1, 0}}, {}, 2},
        {"acceleration peak, inactive", 1, 1, false, true, false, {{0, 1}}, {}, 1},
        {"envelope crest factor and filter", 0, 2, true, true, true, {{0, 2}}, {{0, 2}}, 1},
        {"filter set even where the band is kept", 2, 0, true, true, true, {{0, 0}}, {{0, 0}, {1, 0}}, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        GlobalAlarms::Options o = velocityRms();
        o.norma = c.norma;
        o.band = c.band;
        o.ativa = c.ativa;
        o.naoAlterarPrevio = c.naoAlterar;
        o.ajustarFiltro = c.filtro;
        o.filtro = QStringLiteral("10");

        const Json before = fixture();
        Json doc = before;
        const GlobalAlarms::DocResult r = GlobalAlarms::apply(doc, o);
        EXPECT_TRUE(r.valid);
        EXPECT_TRUE(r.changed);
        EXPECT_EQ(r.tabs, c.tabs);
        ASSERT_EQ(r.bandsSet.size(), c.bandSet.size());

        // The two root keys go in every case, whatever tabs match.
        std::set<std::string> expected = {"/FreqFiltroIntegral", "/TipoFiltroIntegral"};
        for (auto [ch, t] : c.bandSet) {
            const Json &b = doc["Canais"][ch]["Abas"][t]["Bandas"];
            EXPECT_EQ(b["Ativo"][c.band], c.ativa);
            EXPECT_EQ(b["Nivel1"][c.band], "2,8");
            EXPECT_EQ(b["Nivel2"][c.band], "7,1");
            // A written entry may hold the value it had before and then gives no difference. Band
            // 0 is already active in the fixture, so setting it active changes the two levels but
            // not Ativo.
            for (const std::string &p : bandPaths(ch, t, c.band))
                if (Json(before.at(Json::json_pointer(p))) != doc.at(Json::json_pointer(p)))
                    expected.insert(p);
        }
        for (auto [ch, t] : c.filterSet) {
            EXPECT_EQ(doc["Canais"][ch]["Abas"][t]["Filtro"], "10");
            expected.insert(tabPath(ch, t) + "/Filtro");
        }
        EXPECT_EQ(differences(before, doc), expected);
        // The keys the rewrite removes are taken out of the old document first, since the order
        // check also demands the same keys on both sides.
        Json withoutRoot = before;
        withoutRoot.erase("FreqFiltroIntegral");
        withoutRoot.erase("TipoFiltroIntegral");
        expectSameKeyOrder(withoutRoot, doc);

        // Done again, nothing more changes.
        Json again = doc;
        // A second pass must report no change, as the file runs rely on this to leave a finished
        // configuration alone and not ask for it to be opened again.
        EXPECT_FALSE(GlobalAlarms::apply(again, o).changed);
        EXPECT_EQ(again, doc);
    }
}

TEST(GlobalAlarmRewrite, RootKeysGoEvenWithoutAMatchingTabAndOddTabsAreLeftAlone)
{
    Json doc = fixture();
    // One tab has no Norma and the other has Norma 3, so neither matches; the first must not be
    // taken for Norma 0, or for a velocity tab because of its unit.
    doc["Canais"][0]["Abas"] = Json::array({Json{{"Unidade", "mm/s"}}, tab(3, Json::array({"0"}), Json::array({"0"}))});
    doc["Canais"][1]["Abas"][0]["Bandas"] = "damaged";
    doc["Canais"].push_back("not a channel");
    const Json before = doc;
    GlobalAlarms::Options o = velocityRms();
    // With earlier levels kept, an unwritten tab could be explained by that choice. Switching it
    // off leaves the damaged Bandas as the reason.
    o.naoAlterarPrevio = false;
    const GlobalAlarms::DocResult r = GlobalAlarms::apply(doc, o);
    EXPECT_TRUE(r.changed);
    EXPECT_EQ(r.tabs, 1);   // the damaged velocity tab is examined, not written
    EXPECT_TRUE(r.bandsSet.empty());
    EXPECT_EQ(differences(before, doc), (std::set<std::string>{"/FreqFiltroIntegral", "/TipoFiltroIntegral"}));

    // A root that is a list is no configuration: the result says so, and the document is returned
    // as it was.
    Json array = Json::array({1, 2});
    EXPECT_FALSE(GlobalAlarms::apply(array, o).valid);
    EXPECT_EQ(array, Json::array({1, 2}));

    // Short or missing band arrays are completed up to the band.
    Json bare = Json{{"Canais", Json::array({Json{{"Nome", "A"}, {"Abas", Json::array({Json{{"Norma", 2}}})}}})}};
    // Band 2 needs three entries. The two before it are filled with "0" for the levels and false
    // for Ativo, so no earlier band becomes active by being completed.
    o.band = 2;
    EXPECT_TRUE(GlobalAlarms::apply(bare, o).changed);
    EXPECT_EQ(bare["Canais"][0]["Abas"][0]["Bandas"]["Nivel1"], Json::array({"0", "0", "2,8"}));
    EXPECT_EQ(bare["Canais"][0]["Abas"][0]["Bandas"]["Ativo"], Json::array({false, false, true}));
}

// The check runs on the options alone, before a file is opened. Both decimal signs are accepted
// and equal levels are allowed. A level that is empty, negative or no number is refused even for
// an inactive band, while the order of the two levels matters for an active one. The filter has to
// be above 0, but it is judged just when it is to be written.
TEST(GlobalAlarmOptions, LevelsAndFilterAreCheckedBeforeAnythingIsWritten)
{
    const QString levels = QStringLiteral("Ajuste os níveis de Alarme");
    const struct
    {
        const char *n1;
        const char *n2;
        bool ativa;
        bool filtro;
        const char *freq;
        bool refused;
    } cases[] = {
        {"2,8", "7,1", true, false, "5", false},
        {"2.8", "7.1", true, false, "5", false},
        {"7,1", "2,8", true, false, "5", true},    // level 2 below level 1
        {"7,1", "2,8", false, false, "5", false},  // an inactive band is not judged
        {"3", "3", true, false, "5", false},
        {"", "7", true, false, "5", true},
        {"-1", "7", true, false, "5", true},
        {"abc", "7", false, false, "5", true},
        {"1", "2", true, true, "0", true},
        {"1", "2", true, true, "", true},
        {"1", "2", true, true, "0,5", false},
        {"1", "2", true, false, "0", false},       // the filter is not written
    };
    for (const auto &c : cases) {
        GlobalAlarms::Options o = velocityRms();
        o.nivel1 = QString::fromUtf8(c.n1);
        o.nivel2 = QString::fromUtf8(c.n2);
        o.ativa = c.ativa;
        o.ajustarFiltro = c.filtro;
        o.filtro = QString::fromUtf8(c.freq);
        const QString why = GlobalAlarms::refusal(o);
        EXPECT_EQ(!why.isEmpty(), c.refused) << c.n1 << " " << c.n2 << " " << c.freq;
        // The text about levels is expected where the filter is not in play; a refusal caused by
        // the filter is checked for being given, not for its wording.
        if (c.refused && !c.filtro) {
            EXPECT_EQ(why, levels);
        }
    }
}

// A plant folder with four copies of the same configuration: one for each pump, and two in the Fan
// folder, the second with a lower-case extension. The text file beside them holds valid JSON, so a
// walk that chose by content instead of by extension would pick it up.
class GlobalAlarmFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        root = tmp.path() + QStringLiteral("/Plant");
        for (const QString &name : {QStringLiteral("Pump 1"), QStringLiteral("Pump 2"), QStringLiteral("Fan")})
            save(root + "/" + name + "/" + name + ".CFG9", fixture());
        save(root + "/Fan/old.cfg9", fixture());
        write(root + "/Fan/notes.txt", "{}");
    }

    static void write(const QString &path, const QByteArray &b)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    // Files are saved in the program's own form, which is what lets a test compare bytes and not
    // just values after a run.
    static void save(const QString &path, const Json &doc) { write(path, QByteArray::fromStdString(JsonFile::dump(doc))); }
    // A file that can't be opened gives an empty array, the same as an empty file; a comparison
    // with known bytes fails in both cases.
    static QByteArray bytes(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static Json read(const QString &path) { return JsonFile::read(path).value; }

    // The history of a tab of the fixture (all tabs are 1kHz 8k).
    static QString historyOf(const QString &cfg, const QString &channel, int norma)
    {
        TabSetup s;
        s.modeIndex = norma;
        s.indexFreq = 4;
        s.indexPontos = 2;
        const QString folder = *s.dataFolder(QFileInfo(cfg).absolutePath(), channel);
        return s.historyFile(folder);
    }

    QTemporaryDir tmp;
    QString root;
};

// Four histories cover the outcomes: MTR velocity in Pump 1 is written, BOMBA velocity is not
// because its band was kept, MTR acceleration is not because the tab does not match, and the
// damaged one in Pump 2 gives an error. That error does not count the configuration as failed, so
// changed is still 4.
TEST_F(GlobalAlarmFiles, AWalkChangesEveryConfigurationAndTheHistoriesOfTheTabsWhoseBandWasSet)
{
    const QString cfg = root + "/Pump 1/Pump 1.CFG9";
    const QString vMtr = historyOf(cfg, "MTR", 2);
    const QString vBomba = historyOf(cfg, "BOMBA", 2);
    const QString aMtr = historyOf(cfg, "MTR", 1);
    const Json rows = Json::array({Json::array({45000.5, "1,2", "3,4"})});
    save(vMtr, Json{{"NomeConfig", "Plant\\Pump 1\\Pump 1.CFG9"}, {"Bandas", bands(Json::array({true, false, false}),
                                                                                      Json::array({"0", "0", "0"}),
                                                                                      Json::array({"0", "0", "0"}))},
                    {"Data", rows}});
    save(vBomba, read(vMtr));
    save(aMtr, read(vMtr));
    write(historyOf(root + "/Pump 2/Pump 2.CFG9", "MTR", 2), "{ damaged");
    const QByteArray bombaBefore = bytes(vBomba);
    const QByteArray aBefore = bytes(aMtr);

    const QStringList files = GlobalAlarms::configurations(root);
    EXPECT_EQ(files, (QStringList{root + "/Fan/Fan.CFG9", root + "/Fan/old.cfg9", root + "/Pump 1/Pump 1.CFG9",
                                  root + "/Pump 2/Pump 2.CFG9"}));
    std::vector<int> counter;
    const GlobalAlarms::RunReport r =
        GlobalAlarms::run(files, velocityRms(), {}, nullptr, [&](int tabs, const QString &) { counter.push_back(tabs); });
    // The callback receives the running total after each file, and every configuration adds its
    // two velocity tabs: 2, 4, 6, 8.
    EXPECT_EQ(counter, (std::vector<int>{2, 4, 6, 8}));
    EXPECT_EQ(r.files, 4);
    EXPECT_EQ(r.changed, 4);
    EXPECT_EQ(r.tabs, 8);
    EXPECT_EQ(r.histories, 1);
    EXPECT_TRUE(r.failed.isEmpty());
    ASSERT_EQ(r.historyErrors.size(), 1);   // the damaged history is named, and left as it was
    EXPECT_TRUE(r.historyErrors[0].contains(QStringLiteral("Pump 2")));
    EXPECT_EQ(bytes(historyOf(root + "/Pump 2/Pump 2.CFG9", "MTR", 2)), "{ damaged");

    const Json h = read(vMtr);
    EXPECT_EQ(h["Bandas"]["Nivel1"][0], "2,8");
    EXPECT_EQ(h["Bandas"]["Nivel2"][0], "7,1");
    EXPECT_EQ(h["Bandas"]["Ativo"][0], true);
    EXPECT_EQ(h["Data"], rows);
    // The BOMBA history began as a copy of this one and was not written, so it serves as the
    // earlier state. Ativo does not appear because band 0 was active already.
    EXPECT_EQ(differences(read(vBomba), h), (std::set<std::string>{"/Bandas/Nivel1/0", "/Bandas/Nivel2/0"}));
    EXPECT_EQ(bytes(vBomba), bombaBefore);   // its band was kept ("Não Alterar")
    EXPECT_EQ(bytes(aMtr), aBefore);         // another type

    const Json c = read(cfg);
    EXPECT_FALSE(c.contains("FreqFiltroIntegral"));
    EXPECT_EQ(c["Canais"][0]["Abas"][0]["Bandas"]["Nivel1"][0], "2,8");
    EXPECT_EQ(QByteArray::fromStdString(JsonFile::dump(c)), bytes(cfg));   // written as the program writes
    EXPECT_EQ(bytes(root + "/Fan/notes.txt"), "{}");
}

// Only the band entries of a history in the program's layout are written again, its rows are
// not; whatever the history's layout, the file ends exactly as a write of its whole changed
// document (or untouched when nothing changes).
TEST_F(GlobalAlarmFiles, HistoryBytesAreThoseOfAWholeWriteInEveryLayout)
{
    const QString cfg = root + "/Pump 1/Pump 1.CFG9";
    const QString history = historyOf(cfg, "MTR", 2);
    const auto dump = [](const Json &doc) { return QByteArray::fromStdString(JsonFile::dump(doc)); };
    Json rows = Json::array();
    for (int i = 0; i < 3; ++i)
        rows.push_back(Json::array({QStringLiteral("45000,%1").arg(i).toStdString(), true, "1780", "", "1,2", "3,4", nullptr}));
    const Json zero = Json::array({"0", "0", "0"});
    // The name has a letter outside ASCII, so its characters and bytes differ in number; an offset
    // counted in characters would put the new bands in the wrong place. The Ativo list gets one
    // value plus twelve and is thus two entries shorter than the levels.
    const Json full{{"NomeConfig", "Plant\\Pump 1 \u00e7.CFG9"}, {"Bandas", bands(Json::array({false}), zero, zero)}, {"Data", rows}};
    // The rows stand before the bands here and an unknown key lies inside them, so neither a fixed
    // key order nor a fixed set of keys may be assumed.
    const Json short_{{"Data", rows}, {"Bandas", Json{{"Nivel1", Json::array({"1"})}, {"Extra", 1}}}, {"NomeConfig", "P"}};
    // Long histories are read at their two ends only: the same bytes come out.
    Json longRows = Json::array();
    for (int i = 0; i < 3000; ++i)
        longRows.push_back(Json::array({45000 + i * 0.25, true, "1780", "", "1,2", "3,4", nullptr}));
    Json longFull = full;
    longFull["Data"] = longRows;
    const Json set{{"Ativo", Json::array({true})}, {"Nivel1", Json::array({"2,8"})}, {"Nivel2", Json::array({"7,1"})}};
    const struct
    {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"bands and rows", dump(full)},
        {"short arrays, other keys", dump(short_)},
        {"no bands", dump({{"NomeConfig", "P"}, {"Data", rows}})},
        {"empty object", "{}"},
        {"already set", dump({{"Bandas", {{"Ativo", Json::array({true})}, {"Nivel1", Json::array({"2,8"})}, {"Nivel2", Json::array({"7,1"})}}}, {"Data", rows}})},
        {"bands not an object", dump({{"Bandas", Json::array()}, {"Data", rows}})},
        {"levels not a list", dump({{"Bandas", {{"Nivel1", "2"}}}, {"Data", rows}})},
        {"LF line ends", dump(full).replace("\r\n", "\n")},
        {"compact", QByteArray::fromStdString(full.dump())},
        {"long, bands and rows", dump(longFull)},
        {"long, no bands", dump({{"NomeConfig", "P"}, {"Data", longRows}})},
        {"long, already set", dump({{"Bandas", set}, {"Data", longRows}})},
        {"long, rows first", dump({{"Data", longRows}, {"Bandas", set}})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        write(history, c.bytes);
        Json doc = JsonFile::parse(c.bytes).value;
        // The history takes its band values from the tab as it is after the rewrite, so the
        // configuration is changed in memory first, the way changeFile will do it on disk.
        Json changedConfig = fixture();
        GlobalAlarms::apply(changedConfig, velocityRms());
        const Json &tabBandas = changedConfig["Canais"][0]["Abas"][0]["Bandas"];
        const bool changes = GlobalAlarms::applyToHistory(doc, velocityRms(), &tabBandas);
        // The configuration is put back each time, so every case starts from a file that still has
        // to be changed.
        save(cfg, fixture());
        const GlobalAlarms::FileResult r = GlobalAlarms::changeFile(cfg, velocityRms());
        EXPECT_EQ(r.histories, changes ? 1 : 0);
        EXPECT_TRUE(r.historyErrors.isEmpty());
        EXPECT_EQ(bytes(history), changes ? dump(doc) : c.bytes);
    }

    // A long history replaced by another program between its reading and its writing is left as
    // that program wrote it, and named.
    const QByteArray before = dump(longFull);
    write(history, before);
    save(cfg, fixture());
    // The hook runs when the history is about to be written and puts another file with the same
    // bytes in its place. Comparing contents could not reveal this; the change must be noticed
    // from the file itself. Returning 0 lets the write go on, so the error comes from that check
    // and not from an injected failure.
    AtomicWrite::setFaultHook([&](AtomicWrite::Step step, int, const QString &target) {
        if (step == AtomicWrite::Step::Open && target == history) {
            write(history + ".other", before);
            if (!QFile::remove(history) || !QFile::rename(history + ".other", history))
                ADD_FAILURE();
        }
        return 0;
    });
    const GlobalAlarms::FileResult r = GlobalAlarms::changeFile(cfg, velocityRms());
    // The hook applies to the whole process and refers to variables of this test, so it is removed
    // before they go out of scope.
    AtomicWrite::setFaultHook({});
    EXPECT_EQ(r.histories, 0);
    ASSERT_EQ(r.historyErrors.size(), 1);
    EXPECT_TRUE(r.historyErrors[0].contains(QStringLiteral("mudou"))) << r.historyErrors[0].toStdString();
    EXPECT_EQ(bytes(history), before);
}

// A run over chosen files touches no others: Fan is not in the first list and keeps its bytes. The
// damaged configuration is named in failed and left as it was, and the good one beside it is still
// written.
TEST_F(GlobalAlarmFiles, ChosenFilesOnlyADamagedOneIsReportedAndCancelStopsBeforeTheNextFile)
{
    const QString one = root + "/Pump 1/Pump 1.CFG9";
    const QString two = root + "/Pump 2/Pump 2.CFG9";
    const QString fan = root + "/Fan/Fan.CFG9";
    write(two, "{ \"Canais\": [");
    const QByteArray fanBefore = bytes(fan);

    GlobalAlarms::RunReport r = GlobalAlarms::run({one, two}, velocityRms());
    EXPECT_EQ(r.changed, 1);
    ASSERT_EQ(r.failed.size(), 1);
    EXPECT_TRUE(r.failed[0].contains(QStringLiteral("Pump 2")));
    EXPECT_EQ(bytes(two), "{ \"Canais\": [");
    EXPECT_EQ(bytes(fan), fanBefore);
    EXPECT_EQ(read(one)["Canais"][0]["Abas"][0]["Bandas"]["Nivel2"][0], "7,1");

    // The first run has already changed this file. It is put back so that its new level after the
    // second run proves that this run wrote it.
    save(one, fixture());
    std::atomic<bool> cancel = false;
    // The flag is raised when the first file is reported, by which time that file is finished. Fan
    // comes next and is not begun, so files is 1 and the damaged third file is never reached.
    r = GlobalAlarms::run({one, fan, two}, velocityRms(), {}, &cancel, [&](int, const QString &) { cancel = true; }, 1);
    EXPECT_TRUE(r.cancelled);
    EXPECT_EQ(r.files, 1);
    EXPECT_EQ(read(one)["Canais"][0]["Abas"][0]["Bandas"]["Nivel2"][0], "7,1");
    EXPECT_EQ(bytes(fan), fanBefore);
}

// A history without band arrays (as the collector import makes it), or with short ones, gets
// every band array at the length of all the bands, with the configuration's values of its tab.
TEST_F(GlobalAlarmFiles, AHistoryWithoutBandsGetsEveryBandArrayAtFullLengthFromItsTab)
{
    const QString cfg = root + "/Pump 1/Pump 1.CFG9";
    const QString history = historyOf(cfg, "MTR", 2);
    const Json rows = Json::array({Json::array({"45000,5", true, "0", "0", "1,2", "3,4", nullptr})});
    // The first history has no Bandas at all, the second one level list with a single entry. Both
    // must end alike, with the old "1" replaced and the six other lists added.
    for (const Json &start : {Json{{"Data", rows}}, Json{{"Bandas", {{"Nivel1", Json::array({"1"})}}}, {"Data", rows}}}) {
        SCOPED_TRACE(start.dump());
        save(cfg, fixture());
        save(history, start);
        const GlobalAlarms::RunReport r = GlobalAlarms::run({cfg}, velocityRms());
        EXPECT_EQ(r.histories, 1);
        const Json h = read(history);
        const Json tabBands = read(cfg)["Canais"][0]["Abas"][0]["Bandas"];
        // Names and frequency limits come along with the levels, so the history describes its
        // bands by itself. The arrays have 15 entries, the number of bands in the tab, although
        // the options name just band 0.
        for (const char *key : {"Nome", "Ativo", "Rele", "FreqInf", "FreqSup", "Nivel1", "Nivel2"}) {
            SCOPED_TRACE(key);
            ASSERT_TRUE(h["Bandas"][key].is_array());
            ASSERT_EQ(h["Bandas"][key].size(), 15u);
            EXPECT_EQ(h["Bandas"][key], tabBands[key]);
        }
        EXPECT_EQ(h["Bandas"]["Nivel1"][0], "2,8");
        EXPECT_EQ(h["Bandas"]["Nivel2"][0], "7,1");
        EXPECT_EQ(h["Data"], rows);
        // The completed arrays must count as finished, or each later run would write the history
        // again.
        EXPECT_EQ(GlobalAlarms::run({cfg}, velocityRms()).histories, 0);   // nothing left to write
    }
}

// A run that wrote the configuration but not its histories (a full disk) is completed by the
// next run: the configuration already holds the levels, and every history that does not is
// written; also while earlier levels are kept ("Não Alterar Valores Anteriores").
TEST_F(GlobalAlarmFiles, ARetryCompletesTheHistoriesAnEarlierRunCouldNotWrite)
{
    const QString cfg = root + "/Pump 1/Pump 1.CFG9";
    const QString vMtr = historyOf(cfg, "MTR", 2);
    const Json zero = Json::array({"0", "0", "0"});
    const Json start{{"NomeConfig", "Plant\\Pump 1\\Pump 1.CFG9"},
                     {"Bandas", bands(Json::array({true, false, false}), zero, zero)},
                     {"Data", Json::array({Json::array({"45000,5", true, "1780", "", "1,2", "3,4"})})}};
    save(vMtr, start);
    const QByteArray before = bytes(vMtr);
    for (const bool keepEarlier : {true, false}) {
        SCOPED_TRACE(keepEarlier);
        save(cfg, fixture());
        save(vMtr, start);
        GlobalAlarms::Options o = velocityRms();
        o.naoAlterarPrevio = keepEarlier;
        // The write fails with a full disk for history files alone, recognised by their extension,
        // so the configuration of the same run goes through.
        AtomicWrite::setFaultHook([](AtomicWrite::Step step, int, const QString &target) {
            return step == AtomicWrite::Step::Write && target.endsWith(QLatin1String(".HST9")) ? ENOSPC : 0;
        });
        GlobalAlarms::RunReport r = GlobalAlarms::run({cfg}, o);
        AtomicWrite::setFaultHook({});
        EXPECT_EQ(r.changed, 1);
        EXPECT_EQ(r.histories, 0);
        ASSERT_EQ(r.historyErrors.size(), 1);
        EXPECT_TRUE(r.historyErrors[0].contains(AtomicWrite::reasonText(ENOSPC)));
        // A failed write leaves the former file whole, not cut short or emptied.
        EXPECT_EQ(bytes(vMtr), before);
        EXPECT_EQ(read(cfg)["Canais"][0]["Abas"][0]["Bandas"]["Nivel1"][0], "2,8");

        r = GlobalAlarms::run({cfg}, o);
        EXPECT_EQ(r.changed, 0);
        EXPECT_EQ(r.histories, 1);
        EXPECT_TRUE(r.historyErrors.isEmpty());
        EXPECT_EQ(read(vMtr)["Bandas"]["Nivel1"][0], "2,8");
        EXPECT_EQ(read(vMtr)["Bandas"]["Nivel2"][0], "7,1");
    }
    // The kept earlier levels of another tab are still not written into its history.
    const QString vBomba = historyOf(cfg, "BOMBA", 2);
    // BOMBA's tab holds 4,5 while its history holds 0. The kept level differs from the 2,8 asked
    // for, so the tab does not count as set and the history stays at 0.
    save(cfg, fixture());
    save(vBomba, start);
    GlobalAlarms::run({cfg}, velocityRms());
    EXPECT_EQ(read(vBomba), start);
}

TEST_F(GlobalAlarmFiles, TheOpenConfigurationIsSkippedWhileChangedAndReopenedOtherwise)
{
    const QString one = root + "/Pump 1/Pump 1.CFG9";
    const QString two = root + "/Pump 2/Pump 2.CFG9";
    const QByteArray before = bytes(one);

    // The open file is given by a roundabout path through the parent folder and must still be
    // recognised. The flag true says it has unsaved changes, so it is skipped and named by the
    // path in the list, while Pump 2 accounts for the one changed file.
    GlobalAlarms::RunReport r = GlobalAlarms::run({one, two}, velocityRms(), {root + "/Pump 1/../Pump 1/Pump 1.CFG9", true});
    EXPECT_EQ(r.skippedOpen, one);
    EXPECT_FALSE(r.reopen);
    EXPECT_EQ(bytes(one), before);
    EXPECT_EQ(r.changed, 1);

    // Without unsaved changes the open file is rewritten like the others, and reopen tells the
    // caller that what it has loaded is now out of date.
    r = GlobalAlarms::run({one}, velocityRms(), {one, false});
    EXPECT_TRUE(r.skippedOpen.isEmpty());
    EXPECT_TRUE(r.reopen);
    EXPECT_NE(bytes(one), before);

    // The levels are already there, so the file is not written and the loaded configuration still
    // matches it; opening it again would serve nothing.
    r = GlobalAlarms::run({one}, velocityRms(), {one, false});   // nothing left to change
    EXPECT_FALSE(r.reopen);
}

} // namespace
