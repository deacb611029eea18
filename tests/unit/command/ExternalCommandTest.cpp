// The external command file polled by the main window: opening a configuration, acquire-and-
// save, the result written back as the real outcome, no repeated attempts on an unchanged
// file, half-written files, and a busy program. Real files in a temporary base folder; the
// host stands in for the main window.

#include "platform/core/json/JsonFile.h"
#include "shell/core/command/ExternalCommand.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

class Host : public ExternalCommandHost
{
public:
    QString base;
    QString open;                       // NomeConfig
    bool busyNow = false;
    bool acquireResult = true;
    QStringList opened;                 // every path asked to open
    int acquisitions = 0;
    std::function<void()> duringAction; // runs inside an open or an acquisition

    QString diretorioBase() const override { return base; }
    QString currentConfiguration() const override { return open; }
    bool openConfiguration(const QString &path) override
    {
        opened << path;
        if (duringAction)
            duringAction();
        if (!QFileInfo(path).isFile())
            return false;
        open = path;
        return true;
    }
    bool acquireAndSave() override
    {
        ++acquisitions;
        if (duringAction)
            duringAction();
        return acquireResult;
    }
    bool busy() const override { return busyNow; }
};

class ExternalCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_host.base = m_dir.path() + u'/';
        QDir().mkpath(m_dir.filePath(QStringLiteral("Planta/Bomba")));
        QDir().mkpath(m_dir.filePath(QStringLiteral("Planta/Motor")));
        touch(QStringLiteral("Planta/Bomba/Bomba.CFG9"));
        touch(QStringLiteral("Planta/Motor/Motor.CFG9"));
    }

    void touch(const QString &rel)
    {
        QFile f(m_dir.filePath(rel));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{}");
    }
    QString commandPath() const { return m_dir.filePath(QStringLiteral("Command.json")); }
    QString config(const char *rel) const { return m_dir.filePath(QString::fromUtf8(rel)); }

    // The other program writes the whole file under a temporary name and renames it.
    void peerWrites(const QByteArray &bytes)
    {
        QSaveFile f(commandPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        ASSERT_TRUE(f.commit());
    }
    Json file() const
    {
        const JsonFile::ReadResult r = JsonFile::read(commandPath());
        EXPECT_TRUE(r.ok()) << r.error.toStdString();
        return r.value;
    }

    QTemporaryDir m_dir;
    Host m_host;
};

using Outcome = ExternalCommand::Outcome;

TEST_F(ExternalCommandTest, OpensTheNamedConfigurationThenAcquiresAndSaves)
{
    ExternalCommand cmd(m_host);
    EXPECT_EQ(cmd.tick(), Outcome::Idle);   // no file yet

    peerWrites(R"({"Config": "Planta\\Bomba\\Bomba.CFG9", "Result": "", "Start": true, "Extra": [1, 2]})");
    EXPECT_EQ(cmd.tick(), Outcome::Opened);
    EXPECT_EQ(m_host.open, config("Planta/Bomba/Bomba.CFG9"));
    EXPECT_EQ(m_host.acquisitions, 0);   // opening is all that happens in that tick
    Json doc = file();
    EXPECT_EQ(doc["Result"], "Opened");
    EXPECT_EQ(doc["Start"], false);
    EXPECT_EQ(doc["Config"], "Planta\\Bomba\\Bomba.CFG9");
    EXPECT_EQ(doc["Extra"], Json::parse("[1, 2]"));

    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(cmd.tick(), Outcome::Idle);   // our own write is not a new command

    // Same configuration in another letter case and with "/": no reopening, the reading runs.
    peerWrites(R"({"Config": "planta/BOMBA/bomba.cfg9", "Result": "", "Start": true})");
    EXPECT_EQ(cmd.tick(), Outcome::Saved);
    EXPECT_EQ(m_host.opened.size(), 1);
    EXPECT_EQ(m_host.acquisitions, 1);
    doc = file();
    EXPECT_EQ(doc["Result"], "Saved");
    EXPECT_EQ(doc["Start"], false);
    EXPECT_EQ(cmd.tick(), Outcome::Idle);
    EXPECT_EQ(m_host.acquisitions, 1);

    // Start false with the open configuration: nothing to do, the file is left as written.
    const QByteArray quiet = R"({"Config": "Planta\\Bomba\\Bomba.CFG9", "Result": "x", "Start": false})";
    peerWrites(quiet);
    EXPECT_EQ(cmd.tick(), Outcome::NothingToDo);
    QFile f(commandPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), quiet);

    // Without a configuration named, the open one is read.
    peerWrites(R"({"Config": "", "Start": true})");
    EXPECT_EQ(cmd.tick(), Outcome::Saved);
    EXPECT_EQ(m_host.opened.size(), 1);
    EXPECT_EQ(m_host.acquisitions, 2);
}

TEST_F(ExternalCommandTest, FailuresAreReportedOnceAndNeverAsSuccess)
{
    ExternalCommand cmd(m_host);

    // A missing configuration: one attempt, "Failed", and no retry while the file is unchanged.
    peerWrites(R"({"Config": "Planta\\Falta\\Falta.CFG9", "Result": "", "Start": false})");
    EXPECT_EQ(cmd.tick(), Outcome::OpenFailed);
    EXPECT_EQ(file()["Result"], "Failed");
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(cmd.tick(), Outcome::Idle);
    EXPECT_EQ(m_host.opened.size(), 1);

    // Rewritten by the other program: tried again, once.
    peerWrites(R"({"Config": "Planta\\Falta\\Falta.CFG9", "Result": "", "Start": true})");
    EXPECT_EQ(cmd.tick(), Outcome::OpenFailed);
    EXPECT_EQ(cmd.tick(), Outcome::Idle);
    EXPECT_EQ(m_host.opened.size(), 2);
    EXPECT_EQ(m_host.acquisitions, 0);
    EXPECT_EQ(file()["Start"], false);

    // A reading that could not be saved is "Failed", and is not repeated.
    m_host.open = config("Planta/Motor/Motor.CFG9");
    m_host.acquireResult = false;
    peerWrites(R"({"Config": "Planta\\Motor\\Motor.CFG9", "Result": "", "Start": true})");
    EXPECT_EQ(cmd.tick(), Outcome::SaveFailed);
    EXPECT_EQ(file()["Result"], "Failed");
    EXPECT_EQ(file()["Start"], false);
    EXPECT_EQ(cmd.tick(), Outcome::Idle);
    EXPECT_EQ(m_host.acquisitions, 1);
}

TEST_F(ExternalCommandTest, HalfWrittenFilesAndABusyProgramWaitForALaterTick)
{
    ExternalCommand cmd(m_host);
    m_host.open = config("Planta/Bomba/Bomba.CFG9");

    const char *unreadable[] = {R"({"Config": "Planta\\Bom)", "", "[true]", "\"Start\""};
    for (const char *bytes : unreadable) {
        SCOPED_TRACE(bytes);
        QFile f(commandPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        EXPECT_EQ(cmd.tick(), Outcome::Unreadable);
        EXPECT_EQ(cmd.tick(), Outcome::Unreadable);   // read again, not remembered
    }
    // The writer finishes in place: the very next tick acts on it.
    {
        QFile f(commandPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(R"({"Config": "Planta\\Bomba\\Bomba.CFG9", "Result": "", "Start": true})");
    }
    m_host.busyNow = true;
    EXPECT_EQ(cmd.tick(), Outcome::Busy);
    EXPECT_EQ(m_host.acquisitions, 0);
    m_host.busyNow = false;
    EXPECT_EQ(cmd.tick(), Outcome::Saved);
    EXPECT_EQ(m_host.acquisitions, 1);
}

TEST_F(ExternalCommandTest, NoReentryAndANewCommandWrittenDuringAReadingIsKept)
{
    ExternalCommand cmd(m_host);
    m_host.open = config("Planta/Bomba/Bomba.CFG9");

    // The poll timer fires inside the reading's wait: refused.
    Outcome inner = Outcome::Idle;
    m_host.duringAction = [&] { inner = cmd.tick(); };
    peerWrites(R"({"Config": "Planta\\Bomba\\Bomba.CFG9", "Result": "", "Start": true})");
    EXPECT_EQ(cmd.tick(), Outcome::Saved);
    EXPECT_EQ(inner, Outcome::Busy);
    EXPECT_EQ(m_host.acquisitions, 1);

    // The other program names another configuration while a reading runs: its command is not
    // overwritten by the result, and the next tick carries it out.
    const QByteArray next = R"({"Config": "Planta\\Motor\\Motor.CFG9", "Result": "", "Start": false})";
    m_host.duringAction = [&] { peerWrites(next); };
    peerWrites(R"({"Config": "Planta\\Bomba\\Bomba.CFG9", "Result": "", "Start": true})");
    EXPECT_EQ(cmd.tick(), Outcome::Saved);
    QFile f(commandPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), next);
    m_host.duringAction = nullptr;
    EXPECT_EQ(cmd.tick(), Outcome::Opened);
    EXPECT_EQ(m_host.open, config("Planta/Motor/Motor.CFG9"));
}

TEST_F(ExternalCommandTest, CreatingTheCommandFile)
{
    QString error;
    ASSERT_TRUE(ExternalCommand::create(m_host.base, config("Planta/Bomba/Bomba.CFG9"), &error))
        << error.toStdString();
    QFile f(commandPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("{\r\n  \"Config\": \"Planta\\\\Bomba\\\\Bomba.CFG9\",\r\n"
                                      "  \"Result\": \"\",\r\n  \"Start\": false\r\n}"));

    // A configuration outside the base folder is refused and the file is unchanged.
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    EXPECT_FALSE(ExternalCommand::create(m_host.base, elsewhere.filePath(QStringLiteral("P.CFG9")), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(file()["Config"], "Planta\\Bomba\\Bomba.CFG9");

    // The program reacts to the file it created like to any other.
    ExternalCommand cmd(m_host);
    EXPECT_EQ(cmd.tick(), Outcome::Opened);
    EXPECT_EQ(m_host.open, config("Planta/Bomba/Bomba.CFG9"));
}

} // namespace

// A configuration named outside the base folder (".." at any depth, a link leading out) is never opened: the result says "Failed" and the file outside is untouched.
TEST_F(ExternalCommandTest, AConfigurationOutsideTheBaseIsRefused)
{
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    {
        QFile f(outside.filePath(QStringLiteral("Fora.CFG9")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{}");
    }
    ASSERT_TRUE(QFile::link(outside.path(), m_dir.filePath(QStringLiteral("Planta/Atalho"))));
    const QString up = QDir(m_dir.path()).relativeFilePath(outside.filePath(QStringLiteral("Fora.CFG9"))).replace(u'/', u'\\');
    const QStringList names{up, QStringLiteral("Planta\\..\\..\\Fora.CFG9"), QStringLiteral("Planta\\Bomba\\..\\..\\..\\Fora.CFG9"),
                            QStringLiteral("Planta\\Atalho\\Fora.CFG9")};
    for (const QString &name : names) {
        ExternalCommand cmd(m_host);
        Json doc = Json::object();
        doc["Config"] = name.toStdString();
        doc["Result"] = "";
        doc["Start"] = true;
        peerWrites(QByteArray::fromStdString(doc.dump()));
        EXPECT_EQ(cmd.tick(), Outcome::OpenFailed) << name.toStdString();
        EXPECT_TRUE(m_host.opened.isEmpty()) << name.toStdString() << " opened " << m_host.opened.join(u',').toStdString();
        EXPECT_EQ(m_host.acquisitions, 0);
        EXPECT_EQ(file()["Result"], "Failed") << name.toStdString();
    }
}

// A name that resolves to a folder (the base itself or a data folder) is never handed to the
// opening as a configuration: "Failed", and nothing acquired. An empty name keeps the open
// configuration and opens nothing.
TEST_F(ExternalCommandTest, AFolderIsNeverOpenedAsAConfiguration)
{
    const std::pair<const char *, Outcome> cases[] = {
        {".", Outcome::OpenFailed},           {"./", Outcome::OpenFailed},        {".\\", Outcome::OpenFailed},
        {"Planta/..", Outcome::OpenFailed},   {"Planta\\..\\", Outcome::OpenFailed}, {"Planta", Outcome::OpenFailed},
        {"Planta\\Bomba\\", Outcome::OpenFailed}, {"\\", Outcome::OpenFailed},   {"", Outcome::NothingToDo},
    };
    for (const auto &[name, expected] : cases) {
        ExternalCommand cmd(m_host);
        Json doc = Json::object();
        doc["Config"] = name;
        doc["Result"] = "";
        doc["Start"] = false;
        peerWrites(QByteArray::fromStdString(doc.dump()));
        EXPECT_EQ(cmd.tick(), expected) << name;
        EXPECT_TRUE(m_host.opened.isEmpty()) << name << " opened " << m_host.opened.join(u',').toStdString();
        if (expected == Outcome::OpenFailed) {
            EXPECT_EQ(file()["Result"], "Failed") << name;
        }
    }
    EXPECT_EQ(m_host.acquisitions, 0);
}
