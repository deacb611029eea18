#include "files/core/datatree/FolderWalks.h"

#include "common/core/FastCopy.h"
#include "common/core/StoredPath.h"
#include "files/core/datatree/DataFolders.h"
#include "platform/core/ini/IniFile.h"
#include "platform/core/json/JsonFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace FolderWalks {

namespace {

const QString kCfg = QStringLiteral(".CFG9");

QString clean(const QString &p)
{
    return QDir::cleanPath(StoredPath::fromStored(p));
}

// Stored reference of a folder below the base, with a trailing "\" (empty for the base).
QString storedFolder(const QString &base, const QString &folder)
{
    const QString rel = StoredPath::relativeTo(base, folder);
    return rel.isEmpty() ? QString() : rel + QLatin1Char('\\');
}

QString upperSuffix(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot).toUpper();
}

bool hasFileNoCase(const QString &folder, const QString &name)
{
    if (QFileInfo::exists(folder + QLatin1Char('/') + name))
        return true;
    for (const QString &e : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

class Fixup
{
public:
    Fixup(const FixupOptions &o) : m_o(o), m_base(clean(o.baseFolder)) {}

    void walk(const QString &dir)
    {
        const QFileInfoList entries =
            QDir(dir).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
        for (const QFileInfo &e : entries) {
            if (e.isSymLink())
                continue;   // a link may lead out of the tree, or round in a circle
            if (e.isDir()) {
                walk(e.absoluteFilePath());
                continue;
            }
            file(e);
        }
    }

    FixupReport report;

private:
    QString mapName(const QString &name) const
    {
        for (auto it = m_o.renamedConfigs.cbegin(); it != m_o.renamedConfigs.cend(); ++it)
            if (it.key().compare(name, Qt::CaseInsensitive) == 0)
                return it.value();
        return name;
    }

    void file(const QFileInfo &e)
    {
        const QString path = e.absoluteFilePath();
        const QString folder = e.absolutePath();
        const QString ext = upperSuffix(e.fileName());
        if (m_o.progress) {
            QString rel = StoredPath::relativeTo(m_base, path);
            if (rel.endsWith(kCfg, Qt::CaseInsensitive))
                rel.chop(kCfg.size());
            m_o.progress(rel);
        }
        if (ext == QLatin1String(".CFG9"))
            json(path, folder, true);
        else if (ext == QLatin1String(".HST9"))
            json(path, folder, false);
        else if (ext == QLatin1String(".ZUNO8"))
            signalFile(path, folder);
        else if (ext == QLatin1String(".INSP1"))
            renameAfterFolder(path, folder, QStringLiteral(".INSP1"));
        else if (ext == QLatin1String(".CDT1") && DataFolders::isMachineFolder(folder))
            renameRegister(path, folder);
    }

    QString newReference(const QString &old, const QString &folder, bool configuration)
    {
        const QString name = mapName(configName(old));
        QString owner = folder;
        if (!configuration) {
            // Every file of a tab folder asks the same question.
            const QString key = folder + QLatin1Char('\n') + name.toUpper();
            auto it = m_owners.constFind(key);
            if (it == m_owners.cend())
                it = m_owners.insert(key, machineFolderOf(m_base, folder, name));
            owner = *it;
        }
        return storedFolder(m_base, owner) + name;
    }

    void json(const QString &path, const QString &folder, bool configuration)
    {
        JsonFile::ReadResult r = JsonFile::read(path);
        if (!r.ok() || !r.value.is_object()) {
            ++report.skipped;
            return;
        }
        const Json *ref = JsonFile::member(r.value, "NomeConfig");
        if (!ref || !ref->is_string()) {
            // A history without the key is left as it is; a configuration without it is an error.
            if (configuration)
                ++report.skipped;
            return;
        }
        const QString old = JsonFile::toQString(*ref);
        const QString now = newReference(old, folder, configuration);
        if (now == old)
            return;
        r.value["NomeConfig"] = JsonFile::fromQString(now);
        if (!JsonFile::save(path, r.value)) {
            ++report.skipped;
            return;
        }
        ++(configuration ? report.configurations : report.histories);
    }

    void signalFile(const QString &path, const QString &folder)
    {
        IniFile ini(IniFile::Encoding::Windows1252);
        if (!ini.load(path)) {
            ++report.skipped;
            return;
        }
        const QString section = QStringLiteral("Geral");
        const QString key = QStringLiteral("NomeConfig");
        if (!ini.hasKey(section, key))
            return;
        const QString old = ini.value(section, key);
        const QString now = newReference(old, folder, false);
        if (now == old)
            return;
        ini.setValue(section, key, now);
        if (!ini.save(path)) {
            ++report.skipped;
            return;
        }
        ++report.signalFiles;
    }

    void renameAfterFolder(const QString &path, const QString &folder, const QString &ext)
    {
        const QString target = folder + QLatin1Char('/') + QFileInfo(folder).fileName() + ext;
        if (path == target)
            return;
        if (hasFileNoCase(folder, QFileInfo(target).fileName()) || !QFile::rename(path, target)) {
            ++report.skipped;
            return;
        }
        ++report.renamed;
    }

    // The register of a renamed machine folder takes the folder's name, and its photo with it.
    void renameRegister(const QString &path, const QString &folder)
    {
        const QString target = DataFolders::registerPath(folder);
        if (path == target || hasFileNoCase(folder, QFileInfo(target).fileName()))
            return;
        if (!QFile::rename(path, target)) {
            ++report.skipped;
            return;
        }
        ++report.renamed;
        const QString oldPhoto = QFileInfo(SummaryPhoto(path)).exists() ? SummaryPhoto(path) : QString();
        const QString newPhoto = folder + QLatin1Char('/') + QFileInfo(folder).fileName() + QStringLiteral(".jpg");
        if (!oldPhoto.isEmpty() && !hasFileNoCase(folder, QFileInfo(newPhoto).fileName()))
            QFile::rename(oldPhoto, newPhoto);
    }

    static QString SummaryPhoto(const QString &registerPath)
    {
        const QFileInfo fi(registerPath);
        const QDir d = fi.dir();
        const QString stem = fi.completeBaseName();
        for (const QString &e : d.entryList(QDir::Files))
            if (e.compare(stem + QStringLiteral(".jpg"), Qt::CaseInsensitive) == 0)
                return d.filePath(e);
        return QString();
    }

    const FixupOptions &m_o;
    QString m_base;
    QHash<QString, QString> m_owners;
};

bool copyHistory(const QString &source, const QString &target)
{
    JsonFile::ReadResult r = JsonFile::read(source);
    if (!r.ok() || !r.value.is_object())
        return false;
    if (r.value.contains("NomeConfig"))
        r.value["NomeConfig"] = "";
    if (r.value.contains("Data"))
        r.value["Data"] = Json::array();
    return JsonFile::save(target, r.value);
}

void copyWalk(const QString &dir, const QString &source, const QString &target, const Progress &progress,
              CopyReport &report)
{
    const QFileInfoList entries =
        QDir(dir).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo &e : entries) {
        if (e.isSymLink())
            continue;
        const QString path = e.absoluteFilePath();
        if (DataFolders::isInside(path, target))
            continue;   // a target inside the source is never copied into itself
        if (e.isDir()) {
            copyWalk(path, source, target, progress, report);
            continue;
        }
        const QString ext = upperSuffix(e.fileName());
        if (ext != QLatin1String(".CFG9") && ext != QLatin1String(".HST9") && ext != QLatin1String(".INSP1"))
            continue;
        if (progress)
            progress(path);
        const QString rel = path.mid(source.size() + 1);
        QString to = target + QLatin1Char('/') + rel;
        const QString toFolder = QFileInfo(to).absolutePath();
        if (!QDir().mkpath(toFolder)) {
            ++report.skipped;
            continue;
        }
        bool ok = false;
        if (ext == QLatin1String(".HST9")) {
            ok = copyHistory(path, to);
        } else {
            if (ext == QLatin1String(".INSP1"))
                to = toFolder + QLatin1Char('/') + QFileInfo(toFolder).fileName() + QStringLiteral(".INSP1");
            const FastCopy::Result c = FastCopy::copy(path, to, FastCopy::Mode::Overwrite);
            ok = c == FastCopy::Result::Copied || (c == FastCopy::Result::EmptySource && QFileInfo::exists(to));
        }
        ++(ok ? report.copied : report.skipped);
    }
}

} // namespace

QString configName(const QString &reference)
{
    QString r = StoredPath::fromStored(reference.trimmed());
    while (r.endsWith(QLatin1Char('/')))
        r.chop(1);
    const qsizetype slash = r.lastIndexOf(QLatin1Char('/'));
    const QString last = r.mid(slash + 1);
    if (last.endsWith(kCfg, Qt::CaseInsensitive) && last.size() > kCfg.size())
        return last;
    return last + kCfg;
}

QString machineFolderOf(const QString &baseFolder, const QString &fileFolder, const QString &configName)
{
    const QString base = clean(baseFolder);
    QString f = clean(fileFolder);
    for (QString d = f; DataFolders::isInside(d, base); d = QFileInfo(d).absolutePath()) {
        if (hasFileNoCase(d, configName))
            return d;
        if (d == base)
            break;
    }
    if (QFileInfo(f).fileName().compare(QLatin1String("BKP"), Qt::CaseInsensitive) == 0)
        f = QFileInfo(f).absolutePath();
    const QString up = QFileInfo(QFileInfo(f).absolutePath()).absolutePath();
    return DataFolders::isInside(up, base) ? up : base;
}

FixupReport fixReferences(const QString &folder, const FixupOptions &options)
{
    Fixup f(options);
    const QString d = clean(folder);
    if (QFileInfo(d).isDir())
        f.walk(d);
    return f.report;
}

CopyReport copyConfigurations(const QString &source, const QString &target, const Progress &progress)
{
    CopyReport report;
    const QString s = clean(source);
    const QString t = clean(target);
    if (!QFileInfo(s).isDir() || s == t || !QDir().mkpath(t))
        return report;
    copyWalk(s, s, t, progress, report);
    return report;
}

QString copyTarget(const QString &folder)
{
    return clean(folder) + QStringLiteral(" (") + QStringLiteral("Cópia") + QStringLiteral(")");
}

} // namespace FolderWalks
