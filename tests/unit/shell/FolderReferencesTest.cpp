// The program's own files that name a renamed data folder by path follow it: routes, route
// logs and schedules below the base folder, alarm-state files of the summary folder, the
// collector's card files. Other files, other folders and files of other programs stay as they
// are; a file that cannot be written is reported, and a second run completes the work.
#include "shell/core/FolderReferences.h"

#include "platform/core/ini/IniFile.h"
#include "platform/core/json/JsonFile.h"
#include "tests/support/SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>


namespace {

const QString kOld = QStringLiteral("Planta\\Bomba 1");
// Expected stored form of the new folder: relative to the base folder, with "\" between the parts.
// It must name the same folder that follow() passes with "/". The letters ç, ã and º also show
// whether a name survives both the JSON and the INI files.
const QString kNew = QStringLiteral("Planta\\Bomba de Sucção nº 2");

// Gives each test its own three roots below one temporary folder. The roots are only path strings;
// a folder appears on disk when save() or write() first puts a file in it, so a test may leave a
// root missing.
class FolderReferencesTest : public ::testing::Test
{
protected:
    // Must stay the first member: the initializers of base, summary and card call tmp.filePath(),
    // and members are built in order of declaration. Its destructor removes the files of the test.
    QTemporaryDir tmp;
    QString base = tmp.filePath(QStringLiteral("base"));
    QString summary = tmp.filePath(QStringLiteral("resumo"));
    QString card = tmp.filePath(QStringLiteral("cartao"));

    QString at(const QString &root, const QString &rel) const { return root + QLatin1Char('/') + rel; }
    // The comma expression creates the parent folder first and then yields the path for the save.
    // A failed ASSERT returns from this helper only, so the test itself runs on.
    void save(const QString &path, const Json &doc) { ASSERT_TRUE(JsonFile::save((QDir().mkpath(QFileInfo(path).path()), path), doc)); }
    // Puts raw bytes on disk, for content that must not pass through a JSON or INI writer: exact
    // CRLF line ends and text that is no JSON. The file is closed when f goes out of scope.
    void write(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Renames nothing on disk. It passes the old and the new absolute folder, so a test decides
    // which folders already carry the new name. A fresh report for each call keeps the results of
    // two runs apart.
    FolderWalks::FixupReport follow()
    {
        FolderWalks::FixupReport report;
        FolderReferences::follow({base, summary, card}, at(base, QStringLiteral("Planta/Bomba 1")),
                                 at(base, QStringLiteral("Planta/Bomba de Sucção nº 2")), &report);
        return report;
    }
    Json read(const QString &path) { return JsonFile::read(path).value; }
    // One entry to move and two that look alike: "Bomba 10" starts with the text of the old
    // folder, and "Outra\Bomba 1" ends in the same folder name below another parent. A plain text
    // replacement would damage the first of these two.
    static Json route()
    {
        return Json::array({Json{{"Arquivo", "Planta\\Bomba 1\\Mancais"}, {"Lido", true}},
                            Json{{"Arquivo", "Planta\\Bomba 10\\Mancais"}, {"Lido", false}},
                            Json{{"Arquivo", "Outra\\Bomba 1\\Mancais"}, {"Lido", false}}});
    }
};

} // namespace

// Checks the path rule without files. A path moves when it is the old folder or lies below it;
// otherwise the result is an empty optional, so a caller can tell "not concerned" from a path.
TEST(FolderReferences, StoredPathsMoveOnlyBelowTheFolder)
{
    struct Case
    {
        const char *stored;
        const char *moved;   // nullptr: unchanged
    };
    // The match ends at a whole folder name. "Planta\Bomba 1" has 14 characters and "Planta\Bomba
    // 10\Mancais" starts with the same 14, but the next one is "0" and not a separator, so it
    // stays. A match takes its folder part from the new name and keeps its tail: "planta\BOMBA
    // 1\Mancais" gives "Planta\Bomba 2\Mancais".
    const Case cases[] = {
        {"Planta\\Bomba 1", "Planta\\Bomba 2"},
        {"Planta\\Bomba 1\\Mancais.CFG9", "Planta\\Bomba 2\\Mancais.CFG9"},
        {"planta\\BOMBA 1\\Mancais", "Planta\\Bomba 2\\Mancais"},          // letter case of another system
        {"Planta/Bomba 1/Mancais", "Planta\\Bomba 2\\Mancais"},            // read with "/"
        {"\\Planta\\Bomba 1\\Mancais", "\\Planta\\Bomba 2\\Mancais"},       // a leading "\" is kept
        {"Planta\\Bomba 10\\Mancais", nullptr},                             // a sibling with the same start
        {"Outra\\Planta\\Bomba 1", nullptr},
        {"Planta", nullptr},
        {"", nullptr},
    };
    for (const Case &c : cases) {
        const auto moved = FolderReferences::rebaseStored(QString::fromUtf8(c.stored), QStringLiteral("Planta\\Bomba 1"),
                                                          QStringLiteral("Planta\\Bomba 2"));
        EXPECT_EQ(moved.has_value(), c.moved != nullptr) << c.stored;
        // EXPECT_EQ does not stop the loop, so both sides are tested before they are dereferenced;
        // a wrong case is reported and the others still run.
        if (moved && c.moved) {
            EXPECT_EQ(*moved, QString::fromUtf8(c.moved)) << c.stored;
        }
    }
    // The trailing "/" belongs to the tail and is kept. value_or("") turns a missing result into a
    // failed comparison.
    EXPECT_EQ(FolderReferences::rebaseAbsolute("/b/Planta/Bomba 1/", "/b/Planta/Bomba 1", "/b/Planta/X").value_or(""),
              QStringLiteral("/b/Planta/X/"));
    EXPECT_FALSE(FolderReferences::rebaseAbsolute("/b/Planta/Bomba 10", "/b/Planta/Bomba 1", "/b/Planta/X"));
}

TEST_F(FolderReferencesTest, EveryKindOfFileFollowsAndOthersStay)
{
    save(at(base, "Rotas/R.ROTA8"), route());
    // A log holds a path with one folder per cell, so the parts must be matched across
    // neighbouring cells. Row 3 has words before "Planta" in its first path cell, row 2 holds no
    // path and row 4 names the sibling "Bomba 10".
    save(at(base, "Rotas/R.LogRota8"),
         Json{{"Celulas", Json::array({Json::array({"", "R.ROTA8"}), Json::array({"", "Planta", "Bomba 1", "Mancais"}),
                                       Json::array({"", "", "Lido em", "01/02/2026"}),
                                       Json::array({"", "", "Alarme em Planta", "Bomba 1", "Mancais"}),
                                       Json::array({"", "Planta", "Bomba 10", "Mancais"})})},
              {"Imagens", Json::array()}});
    // The list mixes a configuration below the renamed folder with a route file outside it; only
    // the first may change.
    save(at(base, "Agenda.zunosch"),
         Json{{"Config", Json{{"Ativo", Json::array({true, true})},
                              {"Nome", Json::array({"Planta\\Bomba 1\\Mancais.CFG9", "Rotas\\R.ROTA8"})}}}});
    const Json state{{"Nome_do_Monitor", ""}, {"Nome_da_Configura\u00e7\u00e3o", "Planta\\Bomba 1"}, {"Canais", Json::array()}};
    // The state file already lies in the folder with the new name while its content still gives
    // the old one. The content is what has to follow here, not the place of the file.
    save(at(summary, "Planta/Bomba de Sucção nº 2/Mancais.json"), state);
    save(at(summary, "Planta/Outra.json"), Json{{"Nome_da_Configura\u00e7\u00e3o", "Planta\\Outra"}});
    write(at(summary, "Planta/alheio.json"), "not json");   // another program's file
    write(at(card, "R/R.RotaQD1"), "[Geral]\r\nNome=Planta\\Bomba 1\\R\r\nNR_P=1\r\n");
    write(at(card, "R/R.RotaQD1bck"), "[Geral]\r\nNome=Planta\\Bomba 1\\R\r\nNR_P=1\r\n");
    // The point file numbers the folders of its path in [Dir], one key each. Only key 1 holds the
    // renamed part; keys 0 and 2 and the section [Geral] must come through unchanged.
    write(at(card, "R/R_0.QDRT1"), "[Dir]\r\n0=Planta\r\n1=Bomba 1\r\n2=Mancais\r\n[Geral]\r\nNr_Dir=3\r\nLido=1\r\n");

    const FolderWalks::FixupReport report = follow();
    EXPECT_TRUE(report.unwritten.isEmpty()) << report.firstWriteError.toStdString();
    // The file that is no JSON is not counted as unreadable, so a foreign file in the summary
    // folder does not show up as a problem.
    EXPECT_EQ(report.unreadable, 0);

    const Json r = read(at(base, "Rotas/R.ROTA8"));
    EXPECT_EQ(JsonFile::str(r[0], "Arquivo"), kNew + "\\Mancais");
    EXPECT_EQ(JsonFile::str(r[1], "Arquivo"), QStringLiteral("Planta\\Bomba 10\\Mancais"));
    EXPECT_EQ(JsonFile::str(r[2], "Arquivo"), QStringLiteral("Outra\\Bomba 1\\Mancais"));
    // Rewriting the path must keep the other fields of the entry and their types; get<bool>()
    // throws if the flag is no longer a boolean.
    EXPECT_TRUE(r[0]["Lido"].get<bool>());

    const Json log = read(at(base, "Rotas/R.LogRota8"))["Celulas"];
    EXPECT_EQ(JsonFile::toQString(log[1][2]), QStringLiteral("Bomba de Sucção nº 2"));
    // The cell with the leading words stays as it is, since its part "Planta" is the same in both
    // names; the change falls in the next cell.
    EXPECT_EQ(JsonFile::toQString(log[3][2]), QStringLiteral("Alarme em Planta"));
    EXPECT_EQ(JsonFile::toQString(log[3][3]), QStringLiteral("Bomba de Sucção nº 2"));
    EXPECT_EQ(JsonFile::toQString(log[4][2]), QStringLiteral("Bomba 10"));
    EXPECT_EQ(JsonFile::toQString(log[2][2]), QStringLiteral("Lido em"));

    const Json names = read(at(base, "Agenda.zunosch"))["Config"]["Nome"];
    EXPECT_EQ(JsonFile::toQString(names[0]), kNew + "\\Mancais.CFG9");
    EXPECT_EQ(JsonFile::toQString(names[1]), QStringLiteral("Rotas\\R.ROTA8"));

    EXPECT_EQ(JsonFile::str(read(at(summary, "Planta/Bomba de Sucção nº 2/Mancais.json")), "Nome_da_Configura\u00e7\u00e3o"), kNew);
    EXPECT_EQ(JsonFile::str(read(at(summary, "Planta/Outra.json")), "Nome_da_Configura\u00e7\u00e3o"),
              QStringLiteral("Planta\\Outra"));
    QFile foreign(at(summary, "Planta/alheio.json"));
    ASSERT_TRUE(foreign.open(QIODevice::ReadOnly));
    EXPECT_EQ(foreign.readAll(), QByteArray("not json"));

    for (const char *f : {"R/R.RotaQD1", "R/R.RotaQD1bck"}) {
        IniFile ini;
        ASSERT_TRUE(ini.load(at(card, f)));
        EXPECT_EQ(ini.value("Geral", "Nome"), kNew + "\\R") << f;
    }
    IniFile point;
    ASSERT_TRUE(point.load(at(card, "R/R_0.QDRT1")));
    EXPECT_EQ(point.value("Dir", "1"), QStringLiteral("Bomba de Sucção nº 2"));
    EXPECT_EQ(point.value("Dir", "2"), QStringLiteral("Mancais"));
    EXPECT_EQ(point.value("Geral", "Lido"), QStringLiteral("1"));

    // Everything right already: a second run writes nothing.
    FolderWalks::FixupReport again;
    // Calls the function directly because the fixture's follow() drops the return value, and that
    // value must be empty when no file needed a change.
    EXPECT_TRUE(FolderReferences::follow({base, summary, card}, at(base, "Planta/Bomba 1"),
                                         at(base, "Planta/Bomba de Sucção nº 2"), &again)
                    .isEmpty());
}

// On a full disk the files that could not be written are reported (with the reason); once
// there is room again a second run completes the work.
TEST_F(FolderReferencesTest, AFileThatCannotBeWrittenIsReportedAndARetryCompletesIt)
{
    SmallDisk disk(tmp.filePath(QStringLiteral("disco")), 256);
    // Where the small disk cannot be mounted, the test is skipped with the reason and does not
    // count as failed.
    if (!disk.mounted())
        GTEST_SKIP() << disk.why();
    // Only the base folder moves to the small disk. The other two roots are never created in this
    // test, so the two files saved below are the ones that can fail. They are saved before the
    // disk is filled because they need room themselves.
    base = disk.path(QStringLiteral("base"));
    save(at(base, "Rotas/R.ROTA8"), route());
    save(at(base, "Agenda.zunosch"), Json{{"Config", Json{{"Nome", Json::array({"Planta\\Bomba 1\\M.CFG9"})}}}});
    disk.fill(0);

    const FolderWalks::FixupReport first = follow();
    EXPECT_EQ(first.unwritten.size(), 2);
    EXPECT_FALSE(first.firstWriteError.isEmpty());
    // A failed write must leave the old content whole. The old path is still readable here, and
    // the retry depends on finding it.
    EXPECT_EQ(JsonFile::str(read(at(base, "Rotas/R.ROTA8"))[0], "Arquivo"), QStringLiteral("Planta\\Bomba 1\\Mancais"));

    disk.freeAll();
    // The same old and new folder are passed again; the retry needs nothing from the first report,
    // as the old paths still in the files show what is left to do.
    const FolderWalks::FixupReport second = follow();
    EXPECT_TRUE(second.unwritten.isEmpty()) << second.firstWriteError.toStdString();
    EXPECT_EQ(JsonFile::str(read(at(base, "Rotas/R.ROTA8"))[0], "Arquivo"), kNew + "\\Mancais");
    EXPECT_EQ(JsonFile::toQString(read(at(base, "Agenda.zunosch"))["Config"]["Nome"][0]), kNew + "\\M.CFG9");
}
