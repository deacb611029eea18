#include "shell/core/login/UserLogin.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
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

    // not in this layout: reported, login as with no file, the file copied aside at the save
    const QByteArray other[] = {"not json at all", "[1,2,3]", R"({"Usuarios": [["Inspetor", "Ana"]]})",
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
        EXPECT_EQ(d.login(0, QStringLiteral("7351")), 2);
        ASSERT_TRUE(d.save(path));
        const QStringList aside = QDir(dir.path()).entryList({QStringLiteral("p.WDPASS.*")}, QDir::Files | QDir::Hidden);
        ASSERT_EQ(aside.size(), 1) << bytes.constData();
        EXPECT_EQ(readAll(dir.filePath(aside.first())), bytes);
        UserLogin again;
        EXPECT_EQ(again.load(path), UserLogin::LoadStatus::Ok);
    }
}
