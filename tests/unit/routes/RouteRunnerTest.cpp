// The open route without a window: opening a hand-made route file (escapes, a root-level point,
// a dotted name, a missing key) and rewriting it unchanged byte for byte; renumbering, justify,
// reset (route and inspection files) and the marking of a saved reading with its log lines.

#include "routes/core/RouteRunner.h"
#include "tests/support/HostilePaths.h"
#include "tests/unit/routes/RouteSupport.h"

#include "common/core/DayTime.h"
#include "common/core/NumberFormat.h"
#include "platform/core/prompt/Prompter.h"

#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using routetest::Point;

// A root-level point, two machines below "Usina", a dotted name, and "Lido" left out of the
// second element; the texts hold escaped non-ASCII characters.
const QByteArray kHandMade =
    "[\r\n"
    "  {\r\n"
    "    \"Arquivo\": \"Solto\",\r\n"
    "    \"Lido\": false,\r\n"
    "    \"Alarme\": 0,\r\n"
    "    \"Index\": 1,\r\n"
    "    \"Valor\": \"\"\r\n"
    "  },\r\n"
    "  {\r\n"
    "    \"Arquivo\": \"Usina\\\\Bomba \\u00c1gua\\\\Cfg\",\r\n"
    "    \"Lido\": true,\r\n"
    "    \"Alarme\": 2,\r\n"
    "    \"Index\": 2,\r\n"
    "    \"Valor\": \"2.50\"\r\n"
    "  },\r\n"
    "  {\r\n"
    "    \"Arquivo\": \"Usina\\\\Bomba \\u00c1gua\\\\Pump 1.5\",\r\n"
    "    \"Alarme\": 0,\r\n"
    "    \"Index\": 2,\r\n"
    "    \"Valor\": \"\"\r\n"
    "  },\r\n"
    "  {\r\n"
    "    \"Arquivo\": \"Usina\\\\Motor\\\\Cfg\",\r\n"
    "    \"Lido\": false,\r\n"
    "    \"Alarme\": 0,\r\n"
    "    \"Index\": 3,\r\n"
    "    \"Valor\": \"\"\r\n"
    "  }\r\n"
    "]";

// The runner is declared last and so destroyed first, while the strings read by its callbacks
// still exist.
class RouteRunnerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        base = dir.path() + QLatin1Char('/');
        // Both callbacks read the members at the time of the call, so a test can change base or
        // config later and the runner sees the new value.
        runner.diretorioBase = [this] { return base; };
        runner.openConfig = [this] { return config; };
        route = base + QStringLiteral("r.ROTA8");
        // The number format is shared by the whole program. It is set for each test because
        // captions and stored values are compared as text, such as "2.50".
        NumberFormat::setDecimals(2);
        NumberFormat::setDecimalSeparator(QLatin1Char('.'));
    }

    // Reads the file again on each call, so checks made through it see what was really written and
    // not the tree in memory.
    Json routeJson() { return Json::parse(routetest::read(route).toStdString()); }
    // A failed ASSERT leaves this helper alone; the calling test goes on with whatever route was
    // open before.
    void open(const QByteArray &bytes)
    {
        ASSERT_TRUE(routetest::write(route, bytes));
        ASSERT_EQ(runner.AbreRota(route), RouteRunner::OpenResult::Opened);
    }
    QModelIndex node(const char *path) { return RouteTree::MyFindNode(runner.model(), QString::fromUtf8(path)); }

    QTemporaryDir dir;
    QString base;
    QString route;
    QString config;
    RouteRunner runner;
};

TEST_F(RouteRunnerTest, HandMadeRouteOpensAndIsRewrittenByteForByte)
{
    open(kHandMade);
    // The read point shows its value in the caption and image 21, which is 19 plus alarm 2. The
    // escaped letter arrives as the bytes c3 81. In these literals the hex escape ends at the "g";
    // a following letter from a to f would be taken into it.
    EXPECT_EQ(RouteTree::dump(runner.model()).toStdString(),
              "Solto {Solto,0,1}\n"
              "Usina\n"
              "  Bomba \xc3\x81gua\n"
              "    Cfg (2.50 mm/s RMS) [21] {Usina\\Bomba \xc3\x81gua\\Cfg,1,2}\n"
              "    Pump 1.5 {Usina\\Bomba \xc3\x81gua\\Pump 1.5,0,2}\n"
              "  Motor\n"
              "    Cfg {Usina\\Motor\\Cfg,0,3}\n");
    EXPECT_EQ(runner.status().counter, QStringLiteral("1/4"));
    // Cells are addressed by column first, then row: this is column 1 of the top row.
    EXPECT_EQ(runner.log().cell(1, 0), QStringLiteral("r.ROTA8"));

    // The machine numbers already follow the tree, so nothing changes. The file must keep its
    // escapes and line ends, and the second element must not gain the "Lido" it lacks.
    ASSERT_TRUE(runner.SalvaEstadoRota());
    EXPECT_EQ(routetest::read(route).toStdString(), kHandMade.toStdString());
}

// B has nothing but a path, so it is unread and without a value although A before it is read; its
// machine number is 4, as for A in the same folder. The element without "Arquivo" and the bare 5
// are skipped, leaving three points. A "Lido" that is not a boolean counts as unread, and the
// "Index" beside it is still used.
TEST_F(RouteRunnerTest, MissingKeysTakeDefaultsNotThePreviousPoint)
{
    open("[{\"Arquivo\": \"M\\\\A\", \"Lido\": true, \"Alarme\": 3, \"Index\": 4, \"Valor\": \"9\"},"
         " {\"Arquivo\": \"M\\\\B\"}, {\"Lido\": true}, 5, {\"Arquivo\": \"N\\\\C\", \"Lido\": \"x\", \"Index\": 6}]");
    EXPECT_EQ(RouteTree::dump(runner.model()).toStdString(),
              "M\n  A (9 mm/s RMS) [22] {M\\A,1,4}\n  B {M\\B,0,4}\nN\n  C {N\\C,0,6}\n");
    EXPECT_EQ(runner.status().counter, QStringLiteral("1/3"));
}

TEST_F(RouteRunnerTest, MissingAndDamagedRoutesChangeNothing)
{
    open(routetest::routeBytes({{"M\\A"}}));
    QString message;
    EXPECT_EQ(runner.AbreRota(base + QStringLiteral("none.ROTA8"), &message), RouteRunner::OpenResult::Missing);
    // Three carriage returns split the message into four pieces.
    EXPECT_EQ(message.split(QLatin1Char('\r')).size(), 4);
    // This text is valid JSON, but an object where a route needs an array, and that is enough to
    // call it damaged.
    ASSERT_TRUE(routetest::write(base + QStringLiteral("bad.ROTA8"), "{\"not\": \"a route\"}"));
    EXPECT_EQ(runner.AbreRota(base + QStringLiteral("bad.ROTA8"), &message), RouteRunner::OpenResult::Damaged);
    EXPECT_FALSE(message.isEmpty());
    // After both failures the first route is still the open one, with its single point.
    EXPECT_EQ(runner.routePath(), route);
    EXPECT_EQ(runner.ContaPontosRota(), 1);

    // A route file damaged after opening is never rewritten by a renumbering.
    ASSERT_TRUE(routetest::write(route, "[{broken"));
    QString error;
    // Saving the state depends on the file as it is on disk now. When that cannot be parsed the
    // call fails with a text and leaves the bytes alone.
    EXPECT_FALSE(runner.SalvaEstadoRota(&error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(routetest::read(route), QByteArray("[{broken"));
}

TEST_F(RouteRunnerTest, StatusText)
{
    struct Case { int total, read; const char *counter; int percent, segments; };
    // 3 of 12 gives 25 percent in 12 segments. 3 of 150 gives 2 percent, with the segments capped
    // at 100. An empty route must not divide by zero and shows no counter text.
    for (const Case &c : {Case{0, 0, "", 0, 0}, Case{12, 3, "3/12", 25, 12}, Case{150, 3, "3/150", 2, 100},
                          Case{100, 100, "100/100", 100, 100}}) {
        const RouteRunner::Status s = RouteRunner::statusOf(c.total, c.read);
        EXPECT_EQ(s.counter, QString::fromLatin1(c.counter));
        EXPECT_EQ(s.percent, c.percent);
        EXPECT_EQ(s.segments, c.segments);
    }
}

TEST_F(RouteRunnerTest, RenumberingChangesOnlyIndex)
{
    open(routetest::routeBytes({{"P\\M1\\A", true, 2, 1, "1.00"}, {"P\\M1\\B", false, 0, 1},
                                {"P\\M2\\C", false, 0, 2}, {"Q\\M3\\D", true, 1, 3, "3.00"}}));
    const Json before = routeJson();
    // M2 above M1: the machines are numbered in the new tree order, the array order stays.
    ASSERT_TRUE(runner.model().moveUp(node("P\\M2")));
    ASSERT_TRUE(runner.SalvaEstadoRota());
    Json after = routeJson();
    // In the tree the machines now run M2, M1, M3, so C gets 1, A and B get 2 and D keeps 3. The
    // array still runs A, B, C, D, which gives 2, 2, 1, 3.
    const std::vector<int> indexes{2, 2, 1, 3};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(after[i]["Index"], indexes[i]) << i;
        // "Index" is taken out of copies, so the comparison covers whatever other keys the element
        // has.
        Json b = before[i], a = after[i];
        b.erase("Index");
        a.erase("Index");
        EXPECT_EQ(a, b);
    }
    // The tree is renumbered together with the file; otherwise the two would disagree until the
    // next open.
    EXPECT_EQ(runner.model().point(node("P\\M1\\A"))->MachineNumber, 2);
}

// Justifying a folder marks the points below it as read with alarm 0. B loses its alarm 3 but
// keeps its value, and C, in another machine, is untouched.
TEST_F(RouteRunnerTest, JustifyMarksTheMachineAndKeepsCountersTrue)
{
    open(routetest::routeBytes({{"P\\M1\\A", false, 0, 1}, {"P\\M1\\B", true, 3, 1, "7.00"}, {"P\\M2\\C", false, 0, 2}}));
    EXPECT_EQ(runner.status().counter, QStringLiteral("1/3"));
    // The result is the last point of the machine, from which a caller can step on.
    const QModelIndex last = runner.justify(node("P\\M1"));
    EXPECT_EQ(last, node("P\\M1\\B"));
    const Json after = routeJson();
    EXPECT_EQ(after[0]["Lido"], true);
    EXPECT_EQ(after[1]["Lido"], true);
    EXPECT_EQ(after[1]["Alarme"], 0);
    EXPECT_EQ(after[1]["Valor"], "7.00");
    EXPECT_EQ(after[2]["Lido"], false);
    // Image 19 belongs to a read point with alarm 0, and -1 means that the node has no image.
    EXPECT_EQ(runner.model().image(node("P\\M1\\A")), 19);
    EXPECT_EQ(runner.model().image(node("P\\M2\\C")), -1);
    // B was read already, so the count rises by one, from 1 to 2, and not by the two points
    // marked.
    EXPECT_EQ(runner.status().counter, QStringLiteral("2/3"));
}

TEST_F(RouteRunnerTest, ResetClearsRouteAndInspectionRecords)
{
    // The same point twice: one node, counted once, so a reset leaves 0/2.
    open(routetest::routeBytes({{"P\\M1\\A", true, 2, 1}, {"P\\M1\\A", true, 2, 1}, {"P\\M2\\B", true, 1, 2},
                                {"P\\M3\\C", false, 0, 3}}));
    // Four elements make three nodes. A and B are the two that are read, with A counted once.
    EXPECT_EQ(runner.status().counter, QStringLiteral("2/3"));
    // The inspection file lies in the machine's folder and carries that folder's name.
    const QString insp1 = base + QStringLiteral("P/M1/M1.INSP1");
    ASSERT_TRUE(routetest::write(insp1, "{\"Tabelas\": [{\"Titulo\": \"T\", \"Linhas\": [[\"Item\", 3, \"obs\", "
                                        "\"45000.5\", \"ana\"], [\"Short\", 1]]}, {\"Titulo\": \"Vazia\"}]}"));
    const QString insp2 = base + QStringLiteral("P/M2/M2.INSP1");
    ASSERT_TRUE(routetest::write(insp2, "{\"Tabelas\": [ broken"));

    QStringList problems;
    // A damaged inspection file does not make the reset fail. It is reported in the list while the
    // other files are still cleared.
    ASSERT_TRUE(runner.reset(nullptr, &problems));
    EXPECT_EQ(runner.status().counter, QStringLiteral("0/3"));
    // The loop runs over all four elements, so the repeated point must be cleared in both places.
    for (const Json &e : routeJson()) {
        EXPECT_EQ(e["Lido"], false);
        EXPECT_EQ(e["Alarme"], 0);
    }
    const Json insp = Json::parse(routetest::read(insp1).toStdString());
    // The first cell of a row stays and the other four go back to 0, "", "0" and "". The two-cell
    // row is filled up to the same five cells.
    EXPECT_EQ(insp["Tabelas"][0]["Linhas"][0], Json::parse(R"(["Item", 0, "", "0", ""])"));
    EXPECT_EQ(insp["Tabelas"][0]["Linhas"][1], Json::parse(R"(["Short", 0, "", "0", ""])"));
    // A table without rows is left as it was and gains no empty "Linhas".
    EXPECT_EQ(insp["Tabelas"][1], Json::parse(R"({"Titulo": "Vazia"})"));
    // The damaged file is kept and reported; no file is created for M3.
    EXPECT_EQ(routetest::read(insp2), QByteArray("{\"Tabelas\": [ broken"));
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].contains(QStringLiteral("M2.INSP1"))) << problems[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(base + QStringLiteral("P/M3/M3.INSP1")));
}

TEST_F(RouteRunnerTest, ConfigurationPathOfAPoint)
{
    // The three names cover a plain name, a dot that is not an extension, and an extension already
    // written in the route.
    open(routetest::routeBytes({{"Plant\\M\\Cfg"}, {"Plant\\M\\Pump 1.5"}, {"Plant\\M\\Raw.CFG9"}}));
    ASSERT_TRUE(routetest::write(base + QStringLiteral("plant/m/CFG.cfg9"), "{}"));
    // Folders made on Windows may differ in letter case.
    EXPECT_EQ(runner.configPathOf(node("Plant\\M\\Cfg")), base + QStringLiteral("plant/m/CFG.cfg9"));
    // No such file exists, so the path is built: the folders take their spelling from the disk,
    // and ".CFG9" is added after "1.5".
    EXPECT_EQ(runner.configPathOf(node("Plant\\M\\Pump 1.5")), base + QStringLiteral("plant/m/Pump 1.5.CFG9"));
    // The extension is already there and must not be added twice.
    EXPECT_EQ(runner.configPathOf(node("Plant\\M\\Raw.CFG9")), base + QStringLiteral("plant/m/Raw.CFG9"));
    // A folder has no configuration of its own, so the path is empty.
    EXPECT_EQ(runner.configPathOf(node("Plant\\M")), QString());
}

// The log's "Lido em" keeps the seconds in every language, also where the locale's short time
// format stops at the minutes (Portuguese): two saves within one minute must read apart.
TEST(RouteRunnerDate, LogDateKeepsTheSecondsInEveryLanguage)
{
    // The two times share the hour and the minute and differ in the seconds alone, 07 against 48.
    const double first = DayTime::fromDateTime(QDateTime(QDate(2025, 1, 10), QTime(9, 30, 7)));
    const double second = DayTime::fromDateTime(QDateTime(QDate(2025, 1, 10), QTime(9, 30, 48)));
    for (const char *name : {"pt_BR", "en_US", "es_ES", "de_DE", "C"}) {
        SCOPED_TRACE(name);
        const QLocale locale{QString::fromLatin1(name)};
        const QString a = RouteRunner::dateText(first, locale);
        const QString b = RouteRunner::dateText(second, locale);
        // Minutes and seconds are checked together. The hour is checked apart by its digit,
        // because a locale may write 9 or 09.
        EXPECT_TRUE(a.contains(QStringLiteral("30:07"))) << a.toStdString();
        EXPECT_TRUE(b.contains(QStringLiteral("30:48"))) << b.toStdString();
        EXPECT_TRUE(a.contains(QLatin1Char('9'))) << a.toStdString();
    }
    // A date that is not a number gives an empty text instead of a made-up day.
    EXPECT_EQ(RouteRunner::dateText(std::nan(""), QLocale::c()), QString());
}

// Builds a reading with one tab and one band. The band is in state 2 once the highest alarm is 2
// or more, so a reading with highest 3 still has a band for the log to list.
RouteReading reading(int highest, bool allSaved, bool hasValue, double value)
{
    RouteReading r;
    r.highestAlarm = highest;
    r.allSaved = allSaved;
    r.hasValue = hasValue;
    r.value = value;
    r.dataHora = 45000.5;
    RouteReading::Tab t;
    t.tabName = QStringLiteral("Vel");
    t.bandNames[0] = QStringLiteral("RMS");
    t.values[0] = float(value);
    t.states[0] = highest >= 2 ? 2 : 0;
    r.tabs.push_back(t);
    return r;
}

TEST_F(RouteRunnerTest, MarkingASavedReading)
{
    open(routetest::routeBytes({{"P\\M\\A"}, {"P\\M\\B"}}));
    const QModelIndex a = node("P\\M\\A");
    // mark() takes no point; it works on the one set here, so this has to come first.
    runner.setOpenedPoint(a);
    // Answers are queued before the call that asks, and each question asked is recorded in calls.
    ScriptedPrompter prompter;

    // Not in route mode, or another configuration open: nothing is marked.
    config = base + QStringLiteral("P/M/B.CFG9");
    // Having nothing to mark is not an error, so the result is true. The file and the log are
    // checked below to show that nothing was written.
    EXPECT_TRUE(runner.mark(true, reading(3, true, true, 4.0)));
    // With the opened point's own path as the open configuration, the one condition left unmet is
    // the route mode, passed as false next.
    config = runner.configPathOf(a);
    EXPECT_TRUE(runner.mark(false, reading(3, true, true, 4.0)));
    EXPECT_EQ(routeJson()[0]["Lido"], false);
    EXPECT_FALSE(QFileInfo::exists(base + QStringLiteral("r.LogRota8")));

    ASSERT_TRUE(runner.mark(true, reading(3, true, true, 4.0)));
    Json after = routeJson();
    EXPECT_EQ(after[0]["Lido"], true);
    EXPECT_EQ(after[0]["Alarme"], 3);
    // The value is stored as text in the current number format, so 4.0 becomes "4.00".
    EXPECT_EQ(after[0]["Valor"], "4.00");
    EXPECT_EQ(runner.model().image(a), 22);
    EXPECT_EQ(runner.model().caption(a), QStringLiteral("A (4.00 mm/s RMS)"));
    EXPECT_EQ(runner.status().counter, QStringLiteral("1/2"));
    RouteLog saved;
    ASSERT_EQ(saved.load(base + QStringLiteral("r.LogRota8")), RouteLog::LoadStatus::Loaded);
    // The point's own row is 2, so its date is in row 3, the alarm line in row 4 and the band in
    // row 5.
    EXPECT_EQ(saved.cell(2, 3), QStringLiteral("Lido em"));
    EXPECT_EQ(saved.cell(2, 4), QStringLiteral("Alarme em P"));
    EXPECT_EQ(saved.cell(3, 5), QStringLiteral("RMS"));

    // Read and in alarm: the question; Cancel stops, unattended saves never ask.
    prompter.push(Prompter::Button::Cancel);
    int minimised = 0;
    // The callback has to run once when the question comes up.
    EXPECT_EQ(runner.check(true, true, prompter, [&] { ++minimised; }), RouteMarking::Previous::Cancel);
    EXPECT_EQ(minimised, 1);
    prompter.push(Prompter::Button::Yes);
    EXPECT_EQ(runner.check(true, true, prompter), RouteMarking::Previous::Replace);
    // With false as the second argument nothing is asked, even though the point is read and in
    // alarm, and no queued answer is used. The two recorded calls below are the Cancel and the
    // Yes.
    EXPECT_EQ(runner.check(true, false, prompter), RouteMarking::Previous::Proceed);
    EXPECT_EQ(prompter.calls.size(), 2);

    // A second reading replaces the caption's value and does not count again; a failed tab
    // leaves the entry unread with image 19; a reading without a velocity tab stores 0.
    ASSERT_TRUE(runner.mark(true, reading(2, false, false, 0.0)));
    after = routeJson();
    EXPECT_EQ(after[0]["Lido"], false);
    EXPECT_EQ(after[0]["Valor"], "0.00");
    EXPECT_EQ(runner.model().caption(a), QStringLiteral("A (0.00 mm/s RMS)"));
    // The highest alarm is 2, but the unsaved tab takes precedence and gives 19 instead of 21.
    EXPECT_EQ(runner.model().image(a), 19);
    EXPECT_EQ(runner.status().counter, QStringLiteral("1/2"));
    // No answer is queued for this call: the entry is no longer read and in alarm, so the reading
    // may go ahead.
    EXPECT_EQ(runner.check(true, true, prompter), RouteMarking::Previous::Proceed);
}

TEST_F(RouteRunnerTest, PointsLeadingOutsideTheBaseAreNeverOpenedResetJustifiedOrMarked)
{
    const hostile::Tree t = hostile::tree(dir.path(), QStringLiteral("base"));
    ASSERT_TRUE(t.make());
    // The base is changed after SetUp. This works because the runner asks for it through the
    // callback.
    base = t.base + QLatin1Char('/');
    route = base + QStringLiteral("r.ROTA8");
    // Taken before the route is opened and compared as the last step, so a change made by any of
    // the calls between would show.
    const QByteArray before = t.hash();
    // The byte arrays are kept here because constData() points into them; they have to live for as
    // long as those pointers are used.
    std::vector<QByteArray> texts;
    for (const QString &e : t.entries())
        texts.push_back(e.toUtf8());
    // One ordinary point goes first. The counts below equal the number of the other entries, which
    // shows that this one is not refused.
    std::vector<Point> points{{"Planta\\M1\\A"}};
    for (const QByteArray &e : texts)
        points.push_back({e.constData()});
    open(routetest::routeBytes(points));

    // Opening names every such point once.
    ASSERT_EQ(runner.refusedPoints().size(), qsizetype(texts.size())) << runner.refusedPoints().join("\n").toStdString();
    std::vector<QModelIndex> hostileNodes;
    // Folder nodes have no point data and give null, so they are passed over before the name is
    // compared.
    for (const QModelIndex &i : runner.model().allNodes())
        if (const TRotaFile *p = runner.model().point(i); p && p->FileName != QStringLiteral("Planta\\M1\\A"))
            hostileNodes.push_back(i);
    // Each entry must have its own node. This also keeps the loop below from passing with nothing
    // to check.
    ASSERT_EQ(hostileNodes.size(), texts.size());

    for (const QModelIndex &i : hostileNodes) {
        const QString name = runner.model().point(i)->FileName;
        QString why;
        EXPECT_TRUE(runner.configPathOf(i, &why).isEmpty()) << name.toStdString();
        EXPECT_FALSE(why.isEmpty());
        // Photo paths are built from the same route text, so they need the same refusal.
        EXPECT_TRUE(RouteTree::photoFile(base, name).isEmpty()) << name.toStdString();

        // Justify leaves it unread and says why.
        QString error;
        runner.justify(i, &error);
        EXPECT_FALSE(error.isEmpty()) << name.toStdString();
        EXPECT_FALSE(runner.model().point(i)->WasChecked);

        // A reading saved while it is the opened point marks nothing and says why.
        runner.setOpenedPoint(i);
        // The open configuration is not the one of this point. Elsewhere that makes mark() return
        // true without marking; here the refusal of the point must win and give false.
        config = t.victim + QStringLiteral("/M/M.CFG9");
        // The text still holds the message from justify, which would satisfy the check below by
        // itself.
        error.clear();
        EXPECT_FALSE(runner.mark(true, reading(3, true, true, 4.0), &error));
        EXPECT_FALSE(error.isEmpty());
    }
    // The ordinary point is in the file too and must be unread as well, since nothing was done to
    // it.
    for (const Json &e : routeJson())
        EXPECT_EQ(e["Lido"], false);
    EXPECT_FALSE(QFileInfo::exists(base + QStringLiteral("r.LogRota8")));

    // Reset touches no inspection file outside and names each point once.
    QStringList problems;
    // Refused points do not make the reset fail; they are listed as problems, one line each.
    ASSERT_TRUE(runner.reset(nullptr, &problems));
    EXPECT_EQ(problems.size(), qsizetype(texts.size())) << problems.join("\n").toStdString();
    EXPECT_EQ(t.hash(), before);
}

} // namespace
