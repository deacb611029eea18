// Moving the alarm-state files when the summary folder changes, and the copies of the
// machine registers, over real folders.

#include "files/core/alarmstate/SummaryFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Makes the parent folders first and replaces what was there. A failed assertion is fatal to this
// helper alone: the calling test goes on and is reported as failed.
void put(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
}

// Gives a marker text when the file cannot be opened, so an absent file compares unequal to an
// empty one and the failure message shows which it was.
QByteArray get(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// In a raw string the backslashes stay as typed, so the file holds the JSON escapes themselves and
// decoding them is left to the JSON parser. The two keys shared with the next sample are
// Nome_do_Monitor and Canais.
const QByteArray kAlarmState = R"({"Nome_do_Monitor": "", "Nome_da_Configura\u00e7\u00e3o": "Planta\\Bomba", )"
                               R"("Estado_da_Configura\u00e7\u00e3o": "Satisfat\u00f3rio", "Canais": []})";
// The same two keys in the other order, with a filled Canais and no further keys. It is still
// expected to move, so neither the key order nor an empty list may decide.
const QByteArray kCollectorChannel = R"({"Canais": [{"Numero_do_Canal": 1}], "Nome_do_Monitor": "QD310"})";
// A command file that another program filled with extra keys, the alarm-state ones among them.
const QByteArray kCommand = R"({"Config": "Planta\\Bomba\\Bomba.CFG9", "Result": "", "Start": false, )"
                            R"("Nome_do_Monitor": "", "Canais": []})";

class SummaryFolderTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString path(const char *rel) const { return m_dir.filePath(QString::fromUtf8(rel)); }

    QTemporaryDir m_dir;
};

TEST_F(SummaryFolderTest, MovesOnlyAlarmStateFilesAndCopiesRegisters)
{
    // Holds both alarm-state keys, so its content alone would get it moved; its name at the top of
    // the base folder is what keeps it there.
    put(path("base/Command.json"), kCommand);
    put(path("base/Planta/Bomba/Command.json"), kAlarmState);   // only the base folder's is the command file
    put(path("base/Planta/Bomba/Bomba.json"), kAlarmState);
    put(path("base/Planta/Bomba/Bomba.CFG9"), "{}");
    // A case-sensitive match on .json would pass this one by.
    put(path("base/Planta/Bomba/Mancal LA.JSON"), kCollectorChannel);
    // Three near misses that have to stay: one lacks Nome_do_Monitor, one has the keys inside an
    // array instead of at the root, and one is cut short and does not parse.
    put(path("base/Planta/Bomba/notas.json"), R"({"Canais": [], "Outro": 1})");
    put(path("base/Planta/Bomba/lista.json"), R"([{"Nome_do_Monitor": "", "Canais": []}])");
    put(path("base/Planta/Bomba/quebrado.json"), R"({"Nome_do_Monitor": "", "Canais": [)");
    put(path("base/Planta/Planta.CDT1"), "{\"Cadastro\": {}}");
    put(path("base/Planta/Planta.jpg"), "JPEG");
    put(path("base/Planta/Motor/.oculto/Motor.json"), kAlarmState);
    put(path("resumo/Planta/Velho/Velho.json"), "kept");
    put(path("base/Planta/Velho/Velho.json"), kAlarmState);   // its target exists

    const auto report = SummaryFolder::transfer(path("base"), path("resumo"));

    const char *moved[] = {"Planta/Bomba/Bomba.json", "Planta/Bomba/Mancal LA.JSON", "Planta/Motor/.oculto/Motor.json",
                           "Planta/Bomba/Command.json"};
    for (const char *rel : moved) {
        SCOPED_TRACE(rel);
        EXPECT_FALSE(QFileInfo::exists(m_dir.filePath(QStringLiteral("base/") + QString::fromUtf8(rel))));
        EXPECT_TRUE(QFileInfo::exists(m_dir.filePath(QStringLiteral("resumo/") + QString::fromUtf8(rel))));
    }
    // Counts the alarm-state files that went over. The copied register and photo are not in it,
    // nor is the file held back because its target exists.
    EXPECT_EQ(report.moved.size(), 4);
    EXPECT_EQ(get(path("resumo/Planta/Bomba/Bomba.json")), kAlarmState);

    const char *stay[] = {"base/Command.json", "base/Planta/Bomba/Bomba.CFG9", "base/Planta/Bomba/notas.json",
                          "base/Planta/Bomba/lista.json", "base/Planta/Bomba/quebrado.json",
                          "base/Planta/Planta.CDT1", "base/Planta/Planta.jpg", "base/Planta/Velho/Velho.json"};
    for (const char *rel : stay)
        EXPECT_TRUE(QFileInfo::exists(path(rel))) << rel;
    EXPECT_EQ(get(path("base/Command.json")), kCommand);
    EXPECT_FALSE(QFileInfo::exists(path("resumo/Command.json")));
    EXPECT_FALSE(QFileInfo::exists(path("resumo/Planta/Bomba/notas.json")));
    EXPECT_EQ(get(path("resumo/Planta/Velho/Velho.json")), "kept");
    EXPECT_EQ(report.kept, QStringList{path("base/Planta/Velho/Velho.json")});

    EXPECT_EQ(get(path("resumo/Planta/Planta.CDT1")), "{\"Cadastro\": {}}");
    EXPECT_EQ(get(path("resumo/Planta/Planta.jpg")), "JPEG");
}

// With the summary folder below the base folder, the walk meets its own destination. Entering it
// would carry X.json on to Resumo/Resumo/X, and the count would be 2 instead of 1.
TEST_F(SummaryFolderTest, SummaryFolderInsideTheBaseFolderIsLeftAlone)
{
    put(path("base/M/P.json"), kAlarmState);
    put(path("base/Resumo/X/X.json"), kAlarmState);
    const auto report = SummaryFolder::transfer(path("base/"), path("base/Resumo/"));
    EXPECT_TRUE(QFileInfo::exists(path("base/Resumo/M/P.json")));
    EXPECT_FALSE(QFileInfo::exists(path("base/M/P.json")));
    EXPECT_TRUE(QFileInfo::exists(path("base/Resumo/X/X.json")));
    EXPECT_FALSE(QFileInfo::exists(path("base/Resumo/Resumo/X/X.json")));
    EXPECT_EQ(report.moved.size(), 1);
}

TEST_F(SummaryFolderTest, MoveOnlyWhenTheOldSummaryWasTheBaseFolder)
{
    QDir().mkpath(path("base"));
    QDir().mkpath(path("novo"));
    QDir().mkpath(path("outro"));
    struct Case
    {
        const char *name, *oldSummary, *newSummary;
        bool move;
    };
    const Case cases[] = {
        {"base to an existing folder", "base/", "novo", true},
        {"base without its slash", "base", "novo/", true},
        {"from another folder", "outro/", "novo", false},
        {"to a missing folder", "base/", "falta", false},
        {"to the same folder", "base/", "base", false},
        {"to nothing", "base/", "", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // path("") would give the temporary folder itself, which exists, so the case without a
        // folder needs an empty string instead.
        const QString newSummary = *c.newSummary ? path(c.newSummary) : QString();
        EXPECT_EQ(SummaryFolder::moveNeeded(path("base/"), path(c.oldSummary), newSummary), c.move);
    }
}

TEST_F(SummaryFolderTest, RegisterAndPhotoCopies)
{
    QDir().mkpath(path("resumo"));
    put(path("base/Planta/Planta.CDT1"), "registro 2");
    put(path("base/Planta/Planta.JPG"), "foto");
    // An older copy of the register is replaced, unlike an alarm-state file, whose existing target
    // wins in transfer.
    put(path("resumo/Planta/Planta.CDT1"), "registro 1");
    put(path("base/Sem Foto/Sem Foto.CDT1"), "so registro");

    auto r = SummaryFolder::copyRegister(path("base"), path("resumo/"), path("base/Planta/Planta.CDT1"));
    EXPECT_TRUE(r.registerCopied);
    EXPECT_TRUE(r.photoCopied);
    EXPECT_EQ(get(path("resumo/Planta/Planta.CDT1")), "registro 2");
    // The photo was Planta.JPG in the base folder; its copy gets the lower-case extension.
    EXPECT_EQ(get(path("resumo/Planta/Planta.jpg")), "foto");

    r = SummaryFolder::copyRegister(path("base"), path("resumo"), path("base/Sem Foto/Sem Foto.CDT1"));
    EXPECT_TRUE(r.registerCopied);
    EXPECT_FALSE(r.photoCopied);
    EXPECT_EQ(get(path("resumo/Sem Foto/Sem Foto.CDT1")), "so registro");
    EXPECT_FALSE(QFileInfo::exists(path("resumo/Sem Foto/Sem Foto.jpg")));

    struct Case
    {
        const char *name, *summary, *reg;
    };
    const Case nothing[] = {
        {"register not saved yet", "resumo", "base/Nova/Nova.CDT1"},
        {"summary folder missing", "falta", "base/Planta/Planta.CDT1"},
        {"summary folder is the base folder", "base/", "base/Planta/Planta.CDT1"},
    };
    for (const Case &c : nothing) {
        SCOPED_TRACE(c.name);
        r = SummaryFolder::copyRegister(path("base"), path(c.summary), path(c.reg));
        EXPECT_FALSE(r.registerCopied || r.photoCopied);
    }
    // A refused copy must not leave an empty folder behind, so the folders are looked for as well
    // as the flags.
    EXPECT_FALSE(QFileInfo::exists(path("resumo/Nova")));
    EXPECT_FALSE(QFileInfo::exists(path("falta")));
    // With summary and base the same, source and target are one file; opening it for writing first
    // would have emptied the register.
    EXPECT_EQ(get(path("base/Planta/Planta.CDT1")), "registro 2");
}

} // namespace
