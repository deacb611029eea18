/*
 * Keeps the user list, reads and writes it as JSON and turns a typed password into an access
 * level. A row's password is empty, plain text or a hash string; save() turns plain texts into
 * hashes, and login() compares either form through matches(). Row 0 is the administrator, put
 * there by the constructor and by load(), and login() relies on it being present. When load()
 * finds an unusable file it sets m_damaged, and login() refuses everyone until a later load or
 * save clears it.
 */
#include "shell/core/login/UserLogin.h"

#include "platform/core/json/JsonFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRandomGenerator>

#include <openssl/evp.h>

namespace {

constexpr const char *kUsuarios = "Usuarios";
const QString kPrefixo = QStringLiteral("pbkdf2-sha256$");
constexpr int kChave = 32;   // bytes of a hash we make

UserLogin::Row administrador()
{
    return {QString::fromLatin1(UserLogin::kAdministrador), QString(), QString()};
}

// An empty result means that the derivation failed.
QByteArray pbkdf2(const QByteArray &password, const QByteArray &salt, int iterations, int length)
{
    QByteArray key(length, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()),
                          reinterpret_cast<const unsigned char *>(salt.constData()), int(salt.size()), iterations,
                          EVP_sha256(), length, reinterpret_cast<unsigned char *>(key.data()))
        != 1)
        return QByteArray();
    return key;
}

// A stored hash taken apart: rounds of the first derivation, rounds that strengthened it later
// (0 when none), salt and expected key.
struct Parsed
{
    int first = 0;
    int more = 0;
    QByteArray salt;
    QByteArray key;
};

// Reads what compose() writes: the prefix, then counts, salt and key separated by '$', the last
// two in Base64. Counts of "1000" give first = 1000 and more = 0; "1000+5000" give 1000 and 5000.
// *out is written only on success.
bool parse(const QString &stored, Parsed *out)
{
    if (!stored.startsWith(kPrefixo))
        return false;
    const QStringList parts = stored.mid(kPrefixo.size()).split(QLatin1Char('$'));
    if (parts.size() != 3)
        return false;
    const QStringList counts = parts.at(0).split(QLatin1Char('+'));
    if (counts.size() > 2)
        return false;
    bool ok = false;
    const qint64 first = counts.at(0).toLongLong(&ok);
    if (!ok || first < 1)
        return false;
    qint64 more = 0;
    if (counts.size() == 2) {
        // A count after '+' must be at least 1, so more == 0 can only mean a hash that was not
        // strengthened.
        more = counts.at(1).toLongLong(&ok);
        if (!ok || more < 1)
            return false;
    }
    if (first + more > UserLogin::kMaxIteracoes)
        return false;
    const auto salt = QByteArray::fromBase64Encoding(parts.at(1).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto key = QByteArray::fromBase64Encoding(parts.at(2).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!salt || !key || salt.decoded.isEmpty() || key.decoded.isEmpty() || key.decoded.size() > 64)
        return false;
    // a strengthened hash's first key is always one of ours
    if (more > 0 && key.decoded.size() != kChave)
        return false;
    *out = {int(first), int(more), salt.decoded, key.decoded};
    return true;
}

QString compose(const QString &counts, const QByteArray &salt, const QByteArray &key)
{
    return kPrefixo + counts + QLatin1Char('$') + QString::fromLatin1(salt.toBase64()) + QLatin1Char('$')
           + QString::fromLatin1(key.toBase64());
}

bool constantTimeEqual(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    // The differences of all bytes are gathered before the verdict, so the time taken does not
    // tell where the first mismatch lies.
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

} // namespace

UserLogin::UserLogin()
{
    m_rows = {administrador()};
}

UserLogin::LoadStatus UserLogin::load(const QString &path, QString *error)
{
    // Reset first, so a missing or damaged file leaves just the administrator row without a
    // password.
    m_rows = {administrador()};
    m_damagedPath.clear();
    m_damaged = false;
    const JsonFile::ReadResult r = JsonFile::read(path);
    if (r.status == JsonFile::Status::Missing)
        return LoadStatus::Missing;
    // Rows are gathered aside and taken over only when the whole file fits: one bad row makes the
    // file damaged instead of loading part of the list.
    QList<Row> rows;
    bool layout = r.ok() && r.value.is_object();
    const Json *list = layout ? JsonFile::member(r.value, kUsuarios) : nullptr;
    layout = list && list->is_array();
    if (layout) {
        for (const Json &e : *list) {
            if (!e.is_array() || e.size() != 3 || !e[0].is_string() || !e[1].is_string() || !e[2].is_string()) {
                layout = false;
                break;
            }
            rows.append({JsonFile::toQString(e[0]), JsonFile::toQString(e[1]), JsonFile::toQString(e[2])});
        }
    }
    // A read that failed for a reason other than a missing file also ends here, because layout is
    // then false.
    if (!layout) {
        m_damagedPath = path;
        m_damaged = true;
        if (error)
            *error = r.ok() || r.error.isEmpty()
                         ? QCoreApplication::translate("UserLogin", "O arquivo de senhas %1 não está no formato esperado.")
                               .arg(path)
                         : r.error;
        if (error)
            *error += QLatin1Char('\n')
                      + QCoreApplication::translate("UserLogin", "Nenhum usuário pode entrar enquanto ele estiver assim: "
                                                                 "restaure o arquivo ou remova-o para recomeçar a lista.");
        return LoadStatus::Damaged;
    }
    if (rows.isEmpty())
        rows.append(administrador());
    rows[0].nivel = QString::fromLatin1(kAdministrador);   // the first row is always the administrator
    m_rows = rows;
    return LoadStatus::Ok;
}

bool UserLogin::save(const QString &path, QString *error)
{
    // The file that load() rejected is copied aside before it is overwritten; when the copy fails,
    // nothing is saved.
    if (!m_damagedPath.isEmpty() && m_damagedPath == path && QFileInfo::exists(path)) {
        if (JsonFile::copyAside(path, QString(), error).isEmpty())
            return false;
    }
    Json list = Json::array();
    // The hashes go into a copy, so a failed write leaves m_rows as it was.
    QList<Row> stored = m_rows;
    for (Row &r : stored) {
        // An empty password stays empty, since login() treats that case apart. A hash is
        // strengthened instead of being hashed again like a plain text, which would make the
        // password stop matching.
        if (!r.senha.isEmpty())
            r.senha = isHash(r.senha) ? strengthened(r.senha) : hash(r.senha);
        list.push_back(Json::array({JsonFile::fromQString(r.nivel), JsonFile::fromQString(r.nome),
                                    JsonFile::fromQString(r.senha)}));
    }
    Json doc = Json::object();
    doc[kUsuarios] = std::move(list);
    // One atomic write, owner-only from its first byte: a full disk leaves the earlier file (or
    // none), never an empty one that the next start would take for a list without passwords.
    const bool ok = JsonFile::save(path, doc, error, JsonFile::Access::OwnerOnly);
    if (ok) {
        // The rows take the hashes only once they are on disk.
        m_rows = stored;
        m_damagedPath.clear();
        m_damaged = false;
    }
    return ok;
}

int UserLogin::login(int user, const QString &typed) const
{
    if (m_damaged)
        return Nenhum;
    if (m_rows.first().senha.isEmpty() && typed == QLatin1String(kCodigoAcesso))
        return Administrador;
    // A negative index counts as row 0.
    const int u = user < 0 ? 0 : user;
    if (u >= count())
        return Nenhum;
    const Row &r = m_rows.at(u);
    // The administrator without a password opens only with the access code, never with an
    // empty text.
    if (u == 0 && r.senha.isEmpty())
        return Nenhum;
    // A correct password still gives Nenhum when the row's level text is neither of the two known
    // ones.
    return matches(r.senha, typed) ? levelOf(r.nivel) : Nenhum;
}

QStringList UserLogin::userNames() const
{
    QStringList names;
    for (const Row &r : m_rows)
        names.append(r.nome);
    return names;
}

bool UserLogin::setNivel(int i, const QString &nivel)
{
    // Row 0 is refused because its level is fixed.
    if (i <= 0 || i >= count())
        return false;
    m_rows[i].nivel = nivel;
    return true;
}

bool UserLogin::setNome(int i, const QString &nome)
{
    if (i < 0 || i >= count())
        return false;
    m_rows[i].nome = nome;
    return true;
}

bool UserLogin::setSenha(int i, const QString &plain)
{
    if (i < 0 || i >= count())
        return false;
    // The text stays plain in memory until a successful save() replaces it with its hash.
    m_rows[i].senha = plain;
    return true;
}

void UserLogin::addRow()
{
    m_rows.append({QString::fromLatin1(kInspetor), QString(), QString()});
}

bool UserLogin::removeRow(int i)
{
    if (!canRemove(i))
        return false;
    m_rows.removeAt(i);
    return true;
}

int UserLogin::levelOf(const QString &nivel)
{
    if (nivel == QLatin1String(kAdministrador))
        return Administrador;
    if (nivel == QLatin1String(kInspetor))
        return Inspetor;
    return Nenhum;
}

QString UserLogin::hash(const QString &plain, int iterations)
{
    // The salt is filled as four 32-bit words, so its size must stay a multiple of 4.
    QByteArray salt(16, Qt::Uninitialized);
    QRandomGenerator::system()->generate(reinterpret_cast<quint32 *>(salt.data()),
                                         reinterpret_cast<quint32 *>(salt.data() + salt.size()));
    // matches() has to convert the typed text to UTF-8 as well, or no password with accents would
    // match.
    return compose(QString::number(iterations), salt, pbkdf2(plain.toUtf8(), salt, iterations, kChave));
}

bool UserLogin::isHash(const QString &stored)
{
    return stored.startsWith(kPrefixo);
}

qint64 UserLogin::rounds(const QString &stored)
{
    Parsed p;
    // "1000+5000" counts as 6000 rounds; a plain or malformed text gives 0.
    return parse(stored, &p) ? qint64(p.first) + p.more : 0;
}

// Raises the cost of an older hash without knowing the password: the stored key itself is put
// through kIteracoes more rounds with the same salt. Counts of "1000" become "1000+" followed by
// kIteracoes.
QString UserLogin::strengthened(const QString &stored)
{
    Parsed p;
    // Returned unchanged when malformed, strengthened before, already at kIteracoes rounds or
    // more, or with a key of another length, which parse() would reject in strengthened form.
    if (!parse(stored, &p) || p.more > 0 || p.first >= kIteracoes || p.key.size() != kChave)
        return stored;
    const QByteArray key = pbkdf2(p.key, p.salt, kIteracoes, kChave);
    // On a failed derivation the old hash is kept, so the password goes on working.
    if (key.isEmpty())
        return stored;
    return compose(QString::number(p.first) + QLatin1Char('+') + QString::number(kIteracoes), p.salt, key);
}

bool UserLogin::matches(const QString &stored, const QString &typed)
{
    // A plain text, for instance one set since the last save, is compared directly.
    if (!isHash(stored))
        return stored == typed;
    Parsed p;
    if (!parse(stored, &p))
        return false;
    // For a strengthened hash this must rebuild the first key exactly as strengthened() received
    // it, kChave bytes long, because the second derivation takes it as its password. Otherwise the
    // length follows the stored key, which may be up to 64 bytes.
    QByteArray key = pbkdf2(typed.toUtf8(), p.salt, p.first, p.more > 0 ? kChave : int(p.key.size()));
    if (p.more > 0 && !key.isEmpty())
        key = pbkdf2(key, p.salt, p.more, kChave);
    // An empty key comes from a failed derivation and is never a match.
    return !key.isEmpty() && constantTimeEqual(key, p.key);
}
