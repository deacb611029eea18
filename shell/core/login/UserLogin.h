#pragma once
// The inspection users and the login: the list of users (level, name, password) kept in the
// password file beside the settings, and the rule that turns a chosen user and a typed text
// into a user level (0 nobody, 1 inspector, 2 administrator).
//
// The file is JSON: {"Usuarios": [[level, name, password], ...]}, one row per user in list
// order, the first row being the administrator. Levels are stored as the Portuguese words
// "Administrador" and "Inspetor" whatever language is shown. Passwords are stored as
// "pbkdf2-sha256$<iterations>$<salt>$<hash>" (base64 salt and hash); a cell without that prefix
// is a plain password of a hand-made file, compared as typed and hashed at the next save. An
// empty password stays empty. The file is readable by its owner only, and written only whole
// (atomically): a failed save leaves the earlier file, or none, never an empty one.
//
// A hash of fewer rounds than kIteracoes (files of earlier versions) still logs in, and is
// strengthened at the next save without knowing the password: its hash becomes the password of
// further rounds, stored as "pbkdf2-sha256$<first>+<more>$<salt>$<hash>". A stored count above
// kMaxIteracoes in all never matches, so no file can stall the login.
//
// A file that exists but cannot be read in this layout (damaged, empty, unreadable) opens no
// level at all, not even with the access code: only a missing file means "no users yet".

#include <QList>
#include <QString>
#include <QStringList>

class UserLogin
{
public:
    enum Level { Nenhum = 0, Inspetor = 1, Administrador = 2 };

    static constexpr const char *kAdministrador = "Administrador";
    static constexpr const char *kInspetor = "Inspetor";
    // Opens administrator level while the administrator has no password.
    static constexpr const char *kCodigoAcesso = "7351";
    static constexpr int kIteracoes = 600000;
    static constexpr int kMaxIteracoes = 2000000;

    struct Row
    {
        QString nivel;   // "Administrador", "Inspetor" or a text of a hand-made file (never logs in)
        QString nome;
        QString senha;   // stored form: empty, a hash, or a plain password not yet saved
        bool operator==(const Row &) const = default;
    };

    enum class LoadStatus { Ok, Missing, Damaged };

    UserLogin();

    // Reads the file. Missing: the administrator row alone. Damaged (not in this layout, empty,
    // unreadable): the same rows but no login opens any level, a message in *error, and the file
    // is copied aside before the next save. Either way the first row is the administrator.
    LoadStatus load(const QString &path, QString *error = nullptr);
    // Writes every row (plain passwords hashed first), owner-only. False with a message when
    // the file could not be written (the old file then stays as it was).
    [[nodiscard]] bool save(const QString &path, QString *error = nullptr);

    // The level the typed text opens for the user at index (a negative index means 0). May take
    // a good part of a second (the hash rounds): the window calls it off the GUI thread on a copy.
    int login(int user, const QString &typed) const;
    bool damaged() const { return m_damaged; }

    // Names of the users in list order (the choice of the login).
    QStringList userNames() const;
    int count() const { return int(m_rows.size()); }
    const Row &row(int i) const { return m_rows.at(i); }

    // Editing (the administrator's). The first row's level cannot change and it cannot be removed.
    bool setNivel(int i, const QString &nivel);
    bool setNome(int i, const QString &nome);
    bool setSenha(int i, const QString &plain);
    void addRow();   // an inspector with empty name and password
    bool canRemove(int i) const { return i > 0 && i < count(); }
    bool removeRow(int i);

    // Level of a stored level word: 2, 1, or 0 for any other text.
    static int levelOf(const QString &nivel);
    // Password helpers.
    static QString hash(const QString &plain, int iterations = kIteracoes);
    static bool isHash(const QString &stored);
    static bool matches(const QString &stored, const QString &typed);
    // The rounds a stored hash asks for in all (0 for a plain or malformed text).
    static qint64 rounds(const QString &stored);
    // A hash of fewer than kIteracoes rounds made strong (same password); others unchanged.
    static QString strengthened(const QString &stored);

private:
    QList<Row> m_rows;
    QString m_damagedPath;   // a file not in this layout, copied aside before the first save
    bool m_damaged = false;  // the file read was not in this layout: no level opens
};
