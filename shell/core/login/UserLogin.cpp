#include "shell/core/login/UserLogin.h"

#include "platform/core/json/JsonFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QPasswordDigestor>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char *kUsuarios = "Usuarios";
const QString kPrefixo = QStringLiteral("pbkdf2-sha256$");
// A stored count above this never matches: a damaged or hostile file cannot stall the login.
constexpr int kMaxIteracoes = 1000000;

UserLogin::Row administrador()
{
    return {QString::fromLatin1(UserLogin::kAdministrador), QString(), QString()};
}

// Owner read and write only, before and after the file is replaced, so no password hash is
// ever readable by others (the replacement keeps the bits of the file it replaces).
void restrictMode(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    if (QFileInfo::exists(path)) {
        ::chmod(native.constData(), S_IRUSR | S_IWUSR);
        return;
    }
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd >= 0)
        ::close(fd);
}

bool constantTimeEqual(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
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
    m_rows = {administrador()};
    m_damagedPath.clear();
    const JsonFile::ReadResult r = JsonFile::read(path);
    if (r.status == JsonFile::Status::Missing)
        return LoadStatus::Missing;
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
    if (!layout) {
        m_damagedPath = path;
        if (error)
            *error = r.ok() || r.error.isEmpty()
                         ? QCoreApplication::translate("UserLogin", "O arquivo de senhas %1 não está no formato esperado; "
                                                                    "ele será guardado à parte ao salvar.").arg(path)
                         : r.error;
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
    if (!m_damagedPath.isEmpty() && m_damagedPath == path && QFileInfo::exists(path)) {
        if (JsonFile::copyAside(path, QString(), error).isEmpty())
            return false;
    }
    Json list = Json::array();
    QList<Row> stored = m_rows;
    for (Row &r : stored) {
        if (!r.senha.isEmpty() && !isHash(r.senha))
            r.senha = hash(r.senha);
        list.push_back(Json::array({JsonFile::fromQString(r.nivel), JsonFile::fromQString(r.nome),
                                    JsonFile::fromQString(r.senha)}));
    }
    Json doc = Json::object();
    doc[kUsuarios] = std::move(list);
    restrictMode(path);
    const bool ok = JsonFile::save(path, doc, error);
    restrictMode(path);
    if (ok) {
        m_rows = stored;
        m_damagedPath.clear();
    }
    return ok;
}

int UserLogin::login(int user, const QString &typed) const
{
    if (m_rows.first().senha.isEmpty() && typed == QLatin1String(kCodigoAcesso))
        return Administrador;
    const int u = user < 0 ? 0 : user;
    if (u >= count())
        return Nenhum;
    const Row &r = m_rows.at(u);
    // The administrator without a password opens only with the access code, never with an
    // empty text.
    if (u == 0 && r.senha.isEmpty())
        return Nenhum;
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
    QByteArray salt(16, Qt::Uninitialized);
    QRandomGenerator::system()->generate(reinterpret_cast<quint32 *>(salt.data()),
                                         reinterpret_cast<quint32 *>(salt.data() + salt.size()));
    const QByteArray key = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, plain.toUtf8(), salt,
                                                              iterations, 32);
    return kPrefixo + QString::number(iterations) + QLatin1Char('$') + QString::fromLatin1(salt.toBase64())
           + QLatin1Char('$') + QString::fromLatin1(key.toBase64());
}

bool UserLogin::isHash(const QString &stored)
{
    return stored.startsWith(kPrefixo);
}

bool UserLogin::matches(const QString &stored, const QString &typed)
{
    if (!isHash(stored))
        return stored == typed;
    const QStringList parts = stored.mid(kPrefixo.size()).split(QLatin1Char('$'));
    if (parts.size() != 3)
        return false;
    bool ok = false;
    const int iterations = parts.at(0).toInt(&ok);
    if (!ok || iterations < 1 || iterations > kMaxIteracoes)
        return false;
    const auto salt = QByteArray::fromBase64Encoding(parts.at(1).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto want = QByteArray::fromBase64Encoding(parts.at(2).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!salt || !want || salt.decoded.isEmpty() || want.decoded.isEmpty() || want.decoded.size() > 64)
        return false;
    const QByteArray key = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, typed.toUtf8(), salt.decoded,
                                                              iterations, quint64(want.decoded.size()));
    return constantTimeEqual(key, want.decoded);
}
