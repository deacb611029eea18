#include "shell/core/login/LoginWorker.h"
#include "shell/core/login/PasswordSaver.h"
#include "shell/core/login/UserLogin.h"
#include "tests/support/SmallDisk.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QDeadlineTimer>
#include <QThread>
#include <QThreadPool>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

int modeOf(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

// rows: level, name, password as the file holds them.
UserLogin withRows(const QList<UserLogin::Row> &rows)
{
    UserLogin l;
    l.setNome(0, rows.first().nome);
    l.setSenha(0, rows.first().senha);
    for (int i = 1; i < rows.size(); ++i) {
        l.addRow();
        l.setNivel(i, rows.at(i).nivel);
        l.setNome(i, rows.at(i).nome);
        l.setSenha(i, rows.at(i).senha);
    }
    return l;
}

} // namespace

TEST(UserLogin, LoginRuleTable)
{
    const QList<UserLogin::Row> semSenhaAdmin = {{"Administrador", "Chefe", ""},
                                                 {"Inspetor", "Ana", "abc"},
                                                 {"Inspetor", "Bia", ""},
                                                 {"Supervisor", "Caio", "xyz"},
                                                 {"Administrador", "Davi", "7351"}};
    QList<UserLogin::Row> comSenhaAdmin = semSenhaAdmin;
    comSenhaAdmin[0].senha = QStringLiteral("root");
    struct Case { const char *what; bool adminSenha; int user; const char *typed; int level; };
    const Case cases[] = {
        {"access code, administrator without password, any user", false, 1, "7351", 2},
        {"access code, negative choice", false, -1, "7351", 2},
        {"access code with one more digit", false, 0, "73510", 0},
        {"administrator without password: empty text opens nothing", false, 0, "", 0},
        {"inspector with own password", false, 1, "abc", 1},
        {"inspector, wrong password", false, 1, "abd", 0},
        {"inspector, case matters", false, 1, "ABC", 0},
        {"inspector without password, empty text", false, 2, "", 1},
        {"inspector without password, any text", false, 2, "x", 0},
        {"unknown level word never logs in", false, 3, "xyz", 0},
        {"second administrator row", true, 4, "7351", 2},
        {"access code closed once the administrator has a password", true, 1, "7351", 0},
        {"administrator with password", true, 0, "root", 2},
        {"administrator password for another user", true, 1, "root", 0},
        {"user past the list", false, 9, "abc", 0},
    };
    for (const Case &c : cases) {
        const UserLogin l = withRows(c.adminSenha ? comSenhaAdmin : semSenhaAdmin);
        EXPECT_EQ(l.login(c.user, QString::fromUtf8(c.typed)), c.level) << c.what;
    }
}

TEST(UserLogin, HashedPasswordsMatchAsTypedAndNoOtherText)
{
    const QString h = UserLogin::hash(QStringLiteral("s\u00eanha"), 1000);
    EXPECT_TRUE(UserLogin::isHash(h));
    EXPECT_FALSE(h.contains(QStringLiteral("s\u00eanha")));
    EXPECT_TRUE(UserLogin::matches(h, QStringLiteral("s\u00eanha")));
    EXPECT_FALSE(UserLogin::matches(h, QStringLiteral("senha")));
    EXPECT_FALSE(UserLogin::matches(h, QString()));
    // the same password twice gives two different stored texts (random salt)
    EXPECT_NE(UserLogin::hash(QStringLiteral("x"), 10), UserLogin::hash(QStringLiteral("x"), 10));
    // damaged stored hashes never match, and a huge count is refused instead of computed
    for (const char *bad : {"pbkdf2-sha256$", "pbkdf2-sha256$10$$", "pbkdf2-sha256$0$AAAA$AAAA",
                            "pbkdf2-sha256$2147483647$AAAAAAAAAAAAAAAAAAAAAA==$AAAA", "pbkdf2-sha256$10$@@$AAAA"})
        EXPECT_FALSE(UserLogin::matches(QString::fromLatin1(bad), QString())) << bad;
}

TEST(UserLogin, EditingKeepsTheAdministratorRow)
{
    UserLogin l;
    EXPECT_FALSE(l.canRemove(0));
    EXPECT_FALSE(l.removeRow(0));
    EXPECT_FALSE(l.setNivel(0, QStringLiteral("Inspetor")));
    l.addRow();
    EXPECT_EQ(l.row(1).nivel, QStringLiteral("Inspetor"));
    EXPECT_TRUE(l.row(1).nome.isEmpty());
    l.setNome(1, QStringLiteral("Ana"));
    EXPECT_EQ(l.userNames(), (QStringList{QString(), QStringLiteral("Ana")}));
    EXPECT_TRUE(l.removeRow(1));
    EXPECT_FALSE(l.removeRow(1));
    EXPECT_EQ(l.count(), 1);
}

TEST(UserLogin, FileRoundTripHashesAndRestrictsTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ZUNO 2017.WDPASS"));
    // missing file: the administrator alone, the access code opens
    UserLogin l;
    EXPECT_EQ(l.load(path), UserLogin::LoadStatus::Missing);
    EXPECT_EQ(l.count(), 1);
    EXPECT_EQ(l.login(0, QStringLiteral("7351")), 2);

    l.setNome(0, QStringLiteral("Chefe"));
    l.setSenha(0, QStringLiteral("segredo-adm"));
    l.addRow();
    l.setNome(1, QStringLiteral("Jo\u00e3o"));
    l.setSenha(1, QStringLiteral("segredo-ins"));
    l.addRow();   // an inspector without password stays without one
    ASSERT_TRUE(l.save(path));
    EXPECT_EQ(modeOf(path), 0600);
    const QByteArray bytes = readAll(path);
    EXPECT_FALSE(bytes.contains("segredo")) << bytes.constData();
    EXPECT_TRUE(bytes.contains("\"Administrador\"") && bytes.contains("\"Inspetor\""));
    // still logs in after the save turned the passwords into hashes
    EXPECT_EQ(l.login(1, QStringLiteral("segredo-ins")), 1);

    UserLogin back;
    ASSERT_EQ(back.load(path), UserLogin::LoadStatus::Ok);
    ASSERT_EQ(back.count(), 3);
    EXPECT_EQ(back.userNames(), (QStringList{"Chefe", "Jo\u00e3o", ""}));
    EXPECT_EQ(back.login(0, QStringLiteral("segredo-adm")), 2);
    EXPECT_EQ(back.login(1, QStringLiteral("segredo-ins")), 1);
    EXPECT_EQ(back.login(2, QString()), 1);
    EXPECT_EQ(back.login(0, QStringLiteral("7351")), 0);
    EXPECT_TRUE(back.row(2).senha.isEmpty());

    // over a file others could read, the saved file is owner-only again
    ::chmod(QFile::encodeName(path).constData(), 0644);
    ASSERT_TRUE(back.save(path));
    EXPECT_EQ(modeOf(path), 0600);
}

TEST(UserLogin, HandMadeFilesAndOtherLayouts)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.WDPASS"));
    // plain passwords of a hand-made file compare as typed; row 1 is the administrator
    writeAll(path, R"({"Usuarios": [["Inspetor", "Ana", "abc"], ["Inspetor", "Bia", "def"]]})");
    UserLogin l;
    ASSERT_EQ(l.load(path), UserLogin::LoadStatus::Ok);
    EXPECT_EQ(l.row(0).nivel, QStringLiteral("Administrador"));
    EXPECT_EQ(l.login(0, QStringLiteral("abc")), 2);
    EXPECT_EQ(l.login(1, QStringLiteral("def")), 1);
    ASSERT_TRUE(l.save(path));
    EXPECT_FALSE(readAll(path).contains("\"abc\""));

    // not in this layout (an empty file too): reported, no level opens, not even with the access
    // code; the file is copied aside at the save
    const QByteArray other[] = {"",          "not json at all", "[1,2,3]", R"({"Usuarios": [["Inspetor", "Ana"]]})",
                                R"({"Usuarios": [["Inspetor", "Ana", 5]]})", R"({"Outro": []})"};
    for (const QByteArray &bytes : other) {
        writeAll(path, bytes);
        for (const QString &f : QDir(dir.path()).entryList({QStringLiteral("p.WDPASS.*")}, QDir::Files | QDir::Hidden))
            QFile::remove(dir.filePath(f));
        UserLogin d;
        QString error;
        EXPECT_EQ(d.load(path, &error), UserLogin::LoadStatus::Damaged) << bytes.constData();
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(d.count(), 1);
        EXPECT_TRUE(d.damaged());
        EXPECT_EQ(d.login(0, QStringLiteral("7351")), 0) << bytes.constData();
        EXPECT_EQ(d.login(0, QString()), 0);
        ASSERT_TRUE(d.save(path));
        const QStringList aside = QDir(dir.path()).entryList({QStringLiteral("p.WDPASS.*")}, QDir::Files | QDir::Hidden);
        ASSERT_EQ(aside.size(), 1) << bytes.constData();
        EXPECT_EQ(readAll(dir.filePath(aside.first())), bytes);
        UserLogin again;
        EXPECT_EQ(again.load(path), UserLogin::LoadStatus::Ok);
    }
}

// Stored hashes: the standard PBKDF2-HMAC-SHA-256 (files of earlier versions keep logging in),
// new ones of at least 600,000 rounds, weaker ones strengthened at the next save without the
// password, and a count above the cap refused at once instead of computed.
TEST(UserLogin, HashStrengthUpgradeAndCap)
{
    // RFC 7914 section 11: P "passwd", S "salt", c 1, 64 bytes
    const QByteArray rfc = QByteArray::fromHex("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
                                               "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
    const QString standard = QStringLiteral("pbkdf2-sha256$1$c2FsdA==$") + QString::fromLatin1(rfc.toBase64());
    EXPECT_TRUE(UserLogin::matches(standard, QStringLiteral("passwd")));
    EXPECT_FALSE(UserLogin::matches(standard, QStringLiteral("passwe")));

    const QString made = UserLogin::hash(QStringLiteral("nova"));
    EXPECT_GE(UserLogin::rounds(made), 600000);
    EXPECT_TRUE(UserLogin::matches(made, QStringLiteral("nova")));
    EXPECT_EQ(UserLogin::strengthened(made), made);   // already strong: left as it is

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ZUNO 2017.WDPASS"));
    const QString old = UserLogin::hash(QStringLiteral("antiga"), 5000);   // an earlier version's count
    const QString oldInsp = UserLogin::hash(QStringLiteral("ins"), 5000);
    writeAll(path, QStringLiteral(R"({"Usuarios": [["Administrador", "Chefe", "%1"], ["Inspetor", "Ana", "%2"]]})")
                       .arg(old, oldInsp).toUtf8());
    UserLogin l;
    ASSERT_EQ(l.load(path), UserLogin::LoadStatus::Ok);
    EXPECT_EQ(l.login(0, QStringLiteral("antiga")), 2);
    ASSERT_TRUE(l.save(path));   // nobody typed Ana's password: hers is strengthened all the same
    UserLogin back;
    ASSERT_EQ(back.load(path), UserLogin::LoadStatus::Ok);
    for (int i = 0; i < 2; ++i) {
        EXPECT_GE(UserLogin::rounds(back.row(i).senha), 605000) << back.row(i).senha.toStdString();
        EXPECT_NE(back.row(i).senha.section(QLatin1Char('$'), 3), old.section(QLatin1Char('$'), 3));
    }
    EXPECT_EQ(back.login(0, QStringLiteral("antiga")), 2);
    EXPECT_EQ(back.login(1, QStringLiteral("ins")), 1);
    EXPECT_EQ(back.login(1, QStringLiteral("antiga")), 0);
    ASSERT_TRUE(back.save(path));   // strengthened once only
    UserLogin third;
    ASSERT_EQ(third.load(path), UserLogin::LoadStatus::Ok);
    EXPECT_EQ(third.row(1).senha, back.row(1).senha);

    // the cap: a file asking for more rounds in all never matches, and answers at once
    const QString salt = QStringLiteral("AAAAAAAAAAAAAAAAAAAAAA==$AAAA");
    for (const char *counts : {"2000001", "1000000+1000001", "1+2000000", "5000+0", "+5000", "1+2+3"})
        EXPECT_FALSE(UserLogin::matches(QStringLiteral("pbkdf2-sha256$%1$").arg(QLatin1String(counts)) + salt,
                                        QString()))
            << counts;
    EXPECT_EQ(UserLogin::rounds(QStringLiteral("pbkdf2-sha256$2000001$") + salt), 0);
}

// The first save of the list on a full disk: no file appears (an empty one would open the
// administrator level at the next start), and an earlier file keeps every byte.
TEST(UserLogin, SaveOnAFullDiskLeavesNoEmptyFile)
{
    QTemporaryDir tmp;
    SmallDisk disk(tmp.filePath(QStringLiteral("disco")), 256);
    if (!disk.mounted())
        GTEST_SKIP() << disk.why();
    const QString path = disk.path(QStringLiteral("ZUNO 2017.WDPASS"));
    UserLogin l;
    l.setSenha(0, QStringLiteral("segredo"));
    disk.fill(0);
    QString error;
    EXPECT_FALSE(l.save(path, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("disco cheio"))) << error.toStdString();
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral(".filler")});
    UserLogin next;
    EXPECT_EQ(next.load(path), UserLogin::LoadStatus::Missing);

    disk.freeAll();
    ASSERT_TRUE(l.save(path, &error)) << error.toStdString();
    const QByteArray saved = readAll(path);
    l.addRow();
    l.setSenha(1, QStringLiteral("outra"));
    disk.fill(0);
    EXPECT_FALSE(l.save(path));
    EXPECT_EQ(readAll(path), saved);
    disk.freeAll();

    // an empty file left by an earlier version opens nothing, not even with the access code
    writeAll(path, QByteArray());
    ASSERT_EQ(next.load(path, &error), UserLogin::LoadStatus::Damaged);
    EXPECT_EQ(next.login(0, QStringLiteral("7351")), 0);
}

// The login off the GUI thread: the answer arrives later through the event loop, only for the
// newest text, and a worker destroyed while a hash is computed is simply not answered.
TEST(LoginWorker, OnlyTheNewestTextIsAnswered)
{
    UserLogin users;
    users.addRow();
    users.setSenha(1, UserLogin::hash(QStringLiteral("abc")));
    auto *worker = new LoginWorker;
    QList<QPair<quint64, int>> answers;
    QObject::connect(worker, &LoginWorker::levelReady, [&answers](quint64 n, int level) { answers.append({n, level}); });
    quint64 last = 0;
    for (const char *typed : {"a", "ab", "abc", "abcd", "abc"})
        last = worker->request(users, 1, QString::fromLatin1(typed));
    EXPECT_TRUE(answers.isEmpty());   // nothing was computed on this thread
    const QDeadlineTimer deadline(20000);
    while ((worker->busy() || answers.isEmpty()) && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    QCoreApplication::processEvents();
    ASSERT_EQ(answers.size(), 1);
    EXPECT_EQ(answers.first(), qMakePair(last, 1));

    worker->request(users, 1, QStringLiteral("abc"));
    delete worker;
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_EQ(answers.size(), 1);
}

// Saving off the GUI thread: start() returns before the hash rounds are done, a second save is
// refused while one runs, the saved rows come back hashed, and a saver destroyed during a save
// still leaves the file written.
TEST(PasswordSaver, OneSaveAtATimeOffTheCallingThreadAndNeverLost)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.WDPASS"));
    const QString other = dir.filePath(QStringLiteral("b.WDPASS"));
    UserLogin users = withRows({{QStringLiteral("Administrador"), QStringLiteral("Admin"), QStringLiteral("adm")},
                                {QStringLiteral("Inspetor"), QStringLiteral("Ana"), QStringLiteral("abc")}});
    {
        PasswordSaver saver;
        int finished = 0;
        QObject::connect(&saver, &PasswordSaver::finished, [&finished] { ++finished; });
        ASSERT_TRUE(saver.start(users, path));
        EXPECT_TRUE(saver.busy());
        EXPECT_FALSE(QFile::exists(path));   // two passwords' rounds are still under way
        EXPECT_FALSE(saver.start(users, other));
        const QDeadlineTimer deadline(30000);
        while (finished == 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_EQ(finished, 1);
        EXPECT_FALSE(saver.busy());
        EXPECT_TRUE(saver.ok()) << saver.error().toStdString();
        EXPECT_TRUE(UserLogin::isHash(saver.saved().row(1).senha));
        EXPECT_EQ(saver.saved().login(1, QStringLiteral("abc")), UserLogin::Inspetor);
        EXPECT_FALSE(QFile::exists(other));

        users.setSenha(1, QStringLiteral("xyz"));
        ASSERT_TRUE(saver.start(users, other));
    }
    UserLogin read;
    ASSERT_EQ(read.load(other), UserLogin::LoadStatus::Ok);
    EXPECT_EQ(read.login(1, QStringLiteral("xyz")), UserLogin::Inspetor);
    EXPECT_EQ(read.login(1, QStringLiteral("abc")), UserLogin::Nenhum);
}
