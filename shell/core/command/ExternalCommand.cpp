/*
 * Polls a JSON file and turns a new version of it into at most one host operation, whose outcome
 * goes back into the same file. A tick compares the file's stamp with the last handled one, parses
 * the file, considers opening before starting, and ends a carried-out or refused command in one
 * helper that saves the result and remembers the new stamp. That remembered stamp keeps the
 * program from answering its own write.
 */
#include "shell/core/command/ExternalCommand.h"

#include "common/core/StoredPath.h"
#include "files/core/alarmstate/AlarmStateFile.h"
#include "platform/core/json/JsonFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

QString tr(const char *text) { return QCoreApplication::translate("ExternalCommand", text); }

QString cleanPath(const QString &path)
{
    // Backslashes are turned first, since on Unix they are ordinary characters to QDir:
    // "Planta\..\A" becomes "Planta/../A" and then "A".
    QString p = path;
    p.replace(u'\\', u'/');
    return QDir::cleanPath(p);
}

bool samePath(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    // The canonical form resolves links but is empty for a path that does not exist, so a missing
    // file on either side falls back to comparing the cleaned texts.
    const QString ca = QFileInfo(cleanPath(a)).canonicalFilePath();
    const QString cb = QFileInfo(cleanPath(b)).canonicalFilePath();
    if (!ca.isEmpty() && !cb.isEmpty())
        return ca == cb;
    return cleanPath(a) == cleanPath(b);
}

} // namespace

ExternalCommand::ExternalCommand(ExternalCommandHost &host) : m_host(host) {}

QString ExternalCommand::commandFilePath(const QString &diretorioBase)
{
    const QString base = cleanPath(diretorioBase);
    return StoredPath::findExisting(base + u'/' + QLatin1String(FileName));
}

ExternalCommand::Stamp ExternalCommand::stampOf(const QString &path)
{
    Stamp s;
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return s;
    s.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + qint64(st.st_mtim.tv_nsec);
    s.size = qint64(st.st_size);
    s.inode = quint64(st.st_ino);
#else
    const QFileInfo info(path);
    if (!info.exists())
        return s;
    s.modifiedNs = info.lastModified().toMSecsSinceEpoch() * 1000000;
    s.size = info.size();
#endif
    return s;
}

ExternalCommand::Outcome ExternalCommand::tick()
{
    // The host may run the event loop while it opens or acquires, and the timer could then tick
    // inside this call; m_running turns that nested tick away.
    if (m_running || m_host.busy())
        return Outcome::Busy;
    const QString base = m_host.diretorioBase();
    if (base.trimmed().isEmpty())
        return Outcome::Idle;
    const QString path = commandFilePath(base);
    if (!QFileInfo(path).isFile())
        return Outcome::Idle;
    const Stamp seen = stampOf(path);
    if (seen == m_handled)
        return Outcome::Idle;

    // Remembered only once the file parsed: a file caught half written is read again.
    JsonFile::ReadResult read = JsonFile::read(path);
    // The second stamp ties the parsed content to the version seen above; a file changed during
    // the read is left for the next tick.
    if (!read.ok() || !read.value.is_object() || !(stampOf(path) == seen))
        return Outcome::Unreadable;
    Json doc = std::move(read.value);

    auto finish = [&](const char *result) {
        doc[KeyResult] = result;
        doc[KeyStart] = false;
        m_writeError.clear();
        if (!(stampOf(path) == seen)) {
            // The other program wrote a new command meanwhile: it is read at the next tick
            // instead of being overwritten by this result.
            return;
        }
        if (JsonFile::save(path, doc, &m_writeError))
            m_handled = stampOf(path);
        else
            m_handled = seen;   // carried out once; not again until the file changes
    };

    const QString config = JsonFile::str(doc, KeyConfig);
    if (!config.trimmed().isEmpty()) {
        // A command file never opens (and so never saves into) a configuration outside the base.
        const StoredPath::Inside inside = StoredPath::resolveInside(base, config);
        // Nor a folder: ".", "Planta\.." or "Planta\" name the base or a data folder, which
        // the opening would take for a configuration file.
        const QString refusal = !inside.ok()                  ? inside.refusal
                                : QFileInfo(inside.path).isDir() ? tr("\"%1\" é uma pasta, não uma configuração").arg(config)
                                                                 : QString();
        if (!refusal.isEmpty()) {
            qWarning("%s", qPrintable(refusal));
            finish(Failed);
            return Outcome::OpenFailed;
        }
        const QString target = inside.path;
        // The open configuration falls through to the start check. With "A" open, "A" plus a true
        // start acquires in this tick, while "B" plus a true start opens B and writes start back
        // as false, so the acquisition has to be asked for again.
        if (!samePath(target, m_host.currentConfiguration())) {
            m_running = true;
            const bool ok = m_host.openConfiguration(target);
            m_running = false;
            finish(ok ? Opened : Failed);
            return ok ? Outcome::Opened : Outcome::OpenFailed;
        }
    }

    if (JsonFile::boolean(doc, KeyStart)) {
        m_running = true;
        const bool ok = m_host.acquireAndSave();
        m_running = false;
        finish(ok ? Saved : Failed);
        return ok ? Outcome::Saved : Outcome::SaveFailed;
    }

    // Nothing is written back here, but the stamp is kept so the same file is not parsed every
    // second.
    m_handled = seen;
    return Outcome::NothingToDo;
}

bool ExternalCommand::create(const QString &diretorioBase, const QString &configPath, QString *error)
{
    const QString rel = AlarmState::relativeBelow(diretorioBase, configPath);
    if (diretorioBase.trimmed().isEmpty() || rel.isEmpty()) {
        if (error)
            *error = tr("Esse arquivo não está no Diretório Base");
        return false;
    }
    // The document is built from nothing, so extra keys of an earlier command file are not carried
    // over.
    Json doc = Json::object();
    doc[KeyConfig] = StoredPath::toStored(rel).toStdString();
    doc[KeyResult] = "";
    doc[KeyStart] = false;
    return JsonFile::save(commandFilePath(diretorioBase), doc, error);
}
