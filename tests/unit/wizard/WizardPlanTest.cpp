// The wizard's plan: the ".Wiza8" bytes and their reading (kept content, refused documents,
// bounds), row removal, row completion, the choices a row offers and the mode of a word.

#include "channels/core/wizard/WizardPlan.h"
#include "platform/core/json/JsonFile.h"

#include <gtest/gtest.h>

namespace {

Wizard::Plan samplePlan()
{
    Wizard::Plan p{};
    p[0].Nome = QStringLiteral(u"Motor LA Ação");
    p[0].Val[0] = {QStringLiteral(u"Aceleração"), "2kHz", "8k", "3"};
    p[0].Val[1] = {"Envelope", "1kHz", "4k", "5"};
    p[2].Nome = QStringLiteral("Bomba");
    p[2].Val[0] = {"Velocidade", "500Hz", "16k", "2"};
    return p;
}

} // namespace

TEST(WizardFile, BytesAndRoundTrip)
{
    Wizard::Plan one{};
    one[0].Nome = QStringLiteral(u"é");
    one[0].Val[0] = {"V", "1kHz", "2k", "1"};
    const std::string bytes = JsonFile::dump(Wizard::toJson(one));
    // members in ascending name order, non-ASCII escaped, all ten rows and eight channels kept
    EXPECT_EQ(bytes.find("\"Canal\""), bytes.find('"'));
    EXPECT_LT(bytes.find("\"Aba\""), bytes.find("\"Nome\""));
    EXPECT_NE(bytes.find("\"\\u00e9\""), std::string::npos);
    const Json doc = Wizard::toJson(one);
    ASSERT_EQ(doc["Canal"].size(), 8u);
    ASSERT_EQ(doc["Canal"][7]["Aba"].size(), 10u);
    ASSERT_EQ(doc["Canal"][7]["Aba"][9].size(), 4u);

    const Wizard::Plan p = samplePlan();
    const QByteArray saved = QByteArray::fromStdString(JsonFile::dump(Wizard::toJson(p)));
    const std::optional<Wizard::Plan> back = Wizard::apply(saved, Wizard::Plan{});
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(QByteArray::fromStdString(JsonFile::dump(Wizard::toJson(*back))), saved);
    EXPECT_EQ((*back)[0].Nome.text(), p[0].Nome.text());
}

TEST(WizardFile, OpeningKeepsWhatTheFileDoesNotReach)
{
    Wizard::Plan before = samplePlan();
    before[0].Val[4] = {"Velocidade", "5kHz", "64k", "9"};
    before[6].Nome = QStringLiteral("Ventilador");
    // a file with one channel of one row
    const QByteArray file = R"({"Canal":[{"Aba":[["Envelope","500Hz","2k","1"]],"Nome":"Novo"}]})";
    const std::optional<Wizard::Plan> after = Wizard::apply(file, before);
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ((*after)[0].Nome.text(), QStringLiteral("Novo"));
    EXPECT_EQ((*after)[0].Val[0][0], QStringLiteral("Envelope"));
    EXPECT_EQ((*after)[0].Val[1][0], QStringLiteral("Envelope"));   // row 1 untouched
    EXPECT_EQ((*after)[0].Val[4][2], QStringLiteral("64k"));
    EXPECT_EQ((*after)[2].Nome.text(), QStringLiteral("Bomba"));
    EXPECT_EQ((*after)[6].Nome.text(), QStringLiteral("Ventilador"));
}

TEST(WizardFile, RefusesDamagedDocumentsAndStaysInBounds)
{
    const Wizard::Plan before = samplePlan();
    for (const char *bad : {"", "not json", "[]", R"({"Canais":[]})", R"({"Canal":{}})", R"({"Canal":[{"Aba":[]}]})",
                            R"({"Canal":[{"Nome":"x"}]})", R"({"Canal":[{"Aba":[["A",1,"2k","3"]],"Nome":"x"}]})",
                            R"({"Canal":[{"Aba":["A"],"Nome":"x"}]})", R"({"Canal":[3]})"}) {
        SCOPED_TRACE(bad);
        QString error;
        EXPECT_FALSE(Wizard::apply(bad, before, &error).has_value());
        EXPECT_FALSE(error.isEmpty());
    }
    // twelve channels of fifteen rows and a 60-character name: only 8 x 40 texts and 50 characters are taken
    Json canal = Json::array();
    for (int j = 0; j < 12; ++j) {
        Json aba = Json::array();
        for (int k = 0; k < 15; ++k)
            aba.push_back(Json::array({QStringLiteral("A%1_%2").arg(j).arg(k).toStdString(), "1kHz", "2k", "1"}));
        canal.push_back(Json{{"Aba", aba}, {"Nome", std::string(60, 'n')}});
    }
    const std::optional<Wizard::Plan> big =
        Wizard::apply(QByteArray::fromStdString(JsonFile::dump(Json{{"Canal", canal}})), before);
    ASSERT_TRUE(big.has_value());
    EXPECT_EQ((*big)[7].Val[9][0], QStringLiteral("A7_9"));
    EXPECT_EQ((*big)[7].Nome.size(), 50);
}

TEST(WizardTable, RemoveRow)
{
    struct Case
    {
        int gridRow;
        std::vector<QString> modes;   // rows 0.. after the removal
    };
    const std::vector<Case> cases = {
        {1, {"V2", "V3", ""}},      // the first of three rows: rows 2 and 3 move up, row 3 empties
        {2, {"V1", "V3", ""}},
        {3, {"V1", "V2", ""}},
        {4, {"V1", "V2", "V3"}},    // the empty row after the last: nothing moves
        {10, {"V1", "V2", "V3"}},   // only row 9 is emptied
        {0, {"V1", "V2", "V3"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.gridRow);
        TSWizard ch;
        for (int k = 0; k < 3; ++k)
            ch.Val[std::size_t(k)] = {"V" + QString::number(k + 1), "1kHz", "2k", "1"};
        Wizard::removeRow(ch, c.gridRow);
        for (std::size_t k = 0; k < c.modes.size(); ++k)
            EXPECT_EQ(ch.Val[k][0], c.modes[k]) << k;
        EXPECT_TRUE(ch.Val[9][0].isEmpty());
    }
    TSWizard full;
    for (auto &row : full.Val)
        row = {"A", "1kHz", "2k", "1"};
    EXPECT_EQ(Wizard::shownRows(full), 10);   // ten rows in use: no row beyond the table
    Wizard::removeRow(full, 10);
    EXPECT_TRUE(full.Val[9][0].isEmpty());
    EXPECT_EQ(Wizard::shownRows(full), 10);
    EXPECT_EQ(Wizard::shownRows(TSWizard{}), 1);
}

TEST(WizardTable, RowDefaultsChoicesAndModes)
{
    std::array<QString, 4> row{"Velocidade", "", "", ""};
    Wizard::completeRow(row);
    EXPECT_EQ(row, (std::array<QString, 4>{"Velocidade", "2kHz", "8k", "3"}));
    std::array<QString, 4> env{"Envelope", "", "16k", ""};
    Wizard::completeRow(env);
    EXPECT_EQ(env, (std::array<QString, 4>{"Envelope", "2kHz", "16k", "3"}));   // as the table fills it
    std::array<QString, 4> none{"", "", "", ""};
    Wizard::completeRow(none);
    EXPECT_EQ(none, (std::array<QString, 4>{}));

    EXPECT_EQ(Wizard::frequencyChoices("Envelope"), (QStringList{"50Hz", "100Hz", "200Hz", "500Hz", "1kHz"}));
    EXPECT_EQ(Wizard::frequencyChoices(QStringLiteral(u"Aceleração")).size(), 9);
    EXPECT_EQ(Wizard::frequencyChoices(QStringLiteral(u"Aceleração")).last(), QStringLiteral("20kHz"));
    EXPECT_TRUE(Wizard::frequencyChoices("").isEmpty());
    EXPECT_TRUE(Wizard::lineChoices("").isEmpty());
    EXPECT_EQ(Wizard::lineChoices("Velocidade").size(), 6);

    // the mode words of the three languages share their first letters
    const std::vector<std::pair<QString, std::optional<int>>> modes = {
        {QStringLiteral(u"Aceleração"), 1}, {"Acceleration", 1}, {QStringLiteral(u"Aceleración"), 1},
        {"Velocidade", 2},  {"Velocity", 2}, {"Velocidad", 2},
        {"Envelope", 0},    {"Envolvente", 0}, {"velocidade", 2},
        {"Xis", std::nullopt}, {"", std::nullopt},
    };
    for (const auto &[word, mode] : modes)
        EXPECT_EQ(Wizard::modeOf(word), mode) << word.toStdString();
}
