/*
 * Carries a folder rename into the files that store the folder's path. follow() turns both names
 * into base-relative form, walks the base, summary and collector folders and picks a method of
 * Work by file suffix. Each of those methods loads one file, applies rebaseStored() or a
 * piece-by-piece comparison to the fields that hold a path, and saves only when something changed.
 * One Work object carries the names, visited paths, results and optional report through all the
 * walks. rebaseAbsolute() stands apart: it treats absolute paths and the walks do not use it.
 */
#include "shell/core/FolderReferences.h"

#include "common/core/StoredPath.h"
#include "files/core/alarmstate/AlarmStateFile.h"
#include "files/core/alarmstate/SummaryFolder.h"
#include "platform/core/ini/IniFile.h"
#include "platform/core/json/JsonFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>

#include <functional>

namespace FolderReferences {

namespace {

// Brings paths to one spelling so that they can be compared as text; cleanPath() drops doubled
// separators, "." parts and a trailing "/". Letter case is kept, so callers that must ignore it do
// so themselves.
QString clean(const QString &p)
{
    return QDir::cleanPath(StoredPath::fromStored(p));
}

// For files that keep one folder name per cell or key. Empty parts are dropped, so a leading "\"
// adds no piece: "\A\B" gives A and B.
QStringList components(const QString &stored)
{
    return StoredPath::toStored(stored).split(QLatin1Char('\\'), Qt::SkipEmptyParts);
}

// True when the pieces of b stand in a from index from on, ignoring letter case. Whatever follows
// them in a is free, so paths below the folder match too.
bool samePieces(const QStringList &a, qsizetype from, const QStringList &b)
{
    // Guards the indexing below: 3 pieces in a, from 1 and 3 in b leave only 2, so the answer is
    // false. The sizes are signed, so a row shorter than from gives a negative count and is
    // refused as well.
    if (a.size() - from < b.size())
        return false;
    for (qsizetype i = 0; i < b.size(); ++i)
        if (a[from + i].compare(b[i], Qt::CaseInsensitive) != 0)
            return false;
    return true;
}

struct Work
{
    const QString oldRel;
    const QString newRel;
    // May be null; failures are then dropped and the file is merely absent from rewritten.
    FolderWalks::FixupReport *report;
    QStringList rewritten;
    QSet<QString> seen;

    // Records a failed save. Every path is listed, but an error text is taken only while
    // firstWriteError is empty, so later ones do not replace it.
    void unwritten(const QString &path, const QString &error)
    {
        if (!report)
            return;
        report->unwritten << path;
        if (report->firstWriteError.isEmpty())
            report->firstWriteError = error;
    }
    void unreadable()
    {
        if (report)
            ++report->unreadable;
    }
    // True only the first time a path is offered, so no file is parsed, rewritten or counted twice
    // in a run. The path is marked before the file is read, hence a file that failed is not tried
    // again by the same Work.
    bool firstVisit(const QString &path)
    {
        const QString key = clean(path);
        if (seen.contains(key))
            return false;
        seen.insert(key);
        return true;
    }

    // A JSON file of ours: parsed, changed by f (true when it changed something), written.
    void json(const QString &path, const std::function<bool(Json &)> &f, bool foreignIsUnreadable = true)
    {
        if (!firstVisit(path))
            return;
        JsonFile::ReadResult r = JsonFile::read(path);
        if (!r.ok()) {
            if (foreignIsUnreadable)
                unreadable();
            return;
        }
        bool changed = false;
        // An exception out of f ends the work on this file before the save, so a half-changed
        // document does not reach the disk.
        try {
            changed = f(r.value);
        } catch (const std::exception &) {
            return;
        }
        if (!changed)
            return;
        QString error;
        if (JsonFile::save(path, r.value, &error))
            rewritten << path;
        else
            unwritten(path, error);
    }

    // Replaces one JSON value in place through rebaseStored(). A value that is no string, or a
    // path outside the old folder, stays as it is and gives false, so callers may offer any
    // element.
    bool rebaseString(Json &value)
    {
        if (!value.is_string())
            return false;
        const auto moved = rebaseStored(JsonFile::toQString(value), oldRel, newRel);
        if (!moved)
            return false;
        value = JsonFile::fromQString(*moved);
        return true;
    }

    void route(const QString &path)
    {
        json(path, [this](Json &doc) {
            bool changed = false;
            if (!doc.is_array())
                return false;
            // rebaseString() stands left of the || so that it runs for every point; the other way
            // round, evaluation would stop at the first change and leave the later points with the
            // old name.
            for (Json &point : doc)
                if (point.is_object() && point.contains("Arquivo"))
                    changed = rebaseString(point["Arquivo"]) || changed;
            return changed;
        });
    }

    // Point rows hold the path's pieces from column 1; an alarm line holds "Alarme em " and
    // the first piece in column 2, the others from column 3.
    void routeLog(const QString &path)
    {
        const QStringList oldPieces = components(oldRel);
        const QStringList newPieces = components(newRel);
        json(path, [&](Json &doc) {
            Json *cells = doc.is_object() && doc.contains("Celulas") ? &doc["Celulas"] : nullptr;
            // Names are swapped cell for cell, so both paths need the same number of pieces: A\B
            // to A\C fits, A\B to C does not, because the cells behind the path would have to
            // shift.
            if (!cells || !cells->is_array() || oldPieces.size() != newPieces.size())
                return false;
            static const QString kAlarm = QStringLiteral("Alarme em ");
            bool changed = false;
            for (Json &row : *cells) {
                if (!row.is_array())
                    continue;
                QStringList texts;
                for (const Json &c : row)
                    texts << JsonFile::toQString(c);
                qsizetype from = 1;
                bool alarm = false;
                // value() gives an empty string past the end, so short rows need no length check
                // here. For old pieces A and B, a row "", "", "Alarme em A", "B" has its prefix
                // cut and is then compared from column 2.
                if (texts.value(1).isEmpty() && texts.value(2).startsWith(kAlarm)) {
                    texts[2] = texts[2].mid(kAlarm.size());
                    from = 2;
                    alarm = true;
                }
                if (!samePieces(texts, from, oldPieces))
                    continue;
                for (qsizetype i = 0; i < newPieces.size(); ++i)
                    texts[from + i] = newPieces[i];
                // The prefix was cut only for the comparison. Without it the line would not be
                // recognised as an alarm line on the next rename.
                if (alarm)
                    texts[2] = kAlarm + texts[2];
                // texts took one entry per cell, so i stays inside the row.
                for (qsizetype i = 0; i < texts.size(); ++i)
                    row[std::size_t(i)] = JsonFile::fromQString(texts[i]);
                changed = true;
            }
            return changed;
        });
    }

    void schedule(const QString &path)
    {
        json(path, [this](Json &doc) {
            // Each level is checked before it is entered; a document of another shape returns
            // false and is not saved.
            Json *config = doc.is_object() && doc.contains("Config") ? &doc["Config"] : nullptr;
            if (!config || !config->is_object() || !config->contains("Nome") || !(*config)["Nome"].is_array())
                return false;
            bool changed = false;
            for (Json &name : (*config)["Nome"])
                changed = rebaseString(name) || changed;
            return changed;
        });
    }

    // Only files that carry the key are alarm-state files; any other ".json" is not ours.
    void alarmState(const QString &path)
    {
        // The false at the end keeps a ".json" that does not parse out of the unreadable count,
        // since it need not be an alarm-state file. contains() is asked first because [] on a
        // missing key would insert it.
        json(path, [this](Json &doc) {
            if (!doc.is_object() || !doc.contains(AlarmState::Key::NomeDaConfiguracao))
                return false;
            return rebaseString(doc[AlarmState::Key::NomeDaConfiguracao]);
        }, false);
    }

    // Treats both kinds of card file, which are read as INI: with routeFile the whole path is one
    // value, otherwise it is spread over numbered keys, one piece each.
    void cardFile(const QString &path, bool routeFile)
    {
        if (!firstVisit(path))
            return;
        IniFile ini;
        QString error;
        if (!ini.load(path, &error)) {
            unreadable();
            return;
        }
        bool changed = false;
        if (routeFile) {
            const QString nome = ini.value(QStringLiteral("Geral"), QStringLiteral("Nome"));
            if (const auto moved = rebaseStored(nome, oldRel, newRel)) {
                ini.setValue(QStringLiteral("Geral"), QStringLiteral("Nome"), *moved);
                changed = true;
            }
        } else {
            const QString dir = QStringLiteral("Dir");
            // Nr_Dir says how many pieces to read: 3 reads the keys 0, 1 and 2. With 0 the list
            // stays empty and cannot match the old folder.
            const int n = ini.valueInt(QStringLiteral("Geral"), QStringLiteral("Nr_Dir"), 0);
            QStringList pieces;
            for (int i = 0; i < n; ++i)
                pieces << ini.value(dir, QString::number(i));
            const QStringList oldPieces = components(oldRel);
            const QStringList newPieces = components(newRel);
            // Depth must be equal, because Nr_Dir and the keys behind the renamed folder are left
            // untouched.
            if (oldPieces.size() == newPieces.size() && samePieces(pieces, 0, oldPieces)) {
                // samePieces() ignored letter case, this test does not: a rename from dados to
                // Dados is still written, while pieces that are already right do not cause a save.
                for (qsizetype i = 0; i < newPieces.size(); ++i)
                    if (pieces[i] != newPieces[i]) {
                        ini.setValue(dir, QString::number(i), newPieces[i]);
                        changed = true;
                    }
            }
        }
        if (!changed)
            return;
        if (ini.save(path, &error))
            rewritten << path;
        else
            unwritten(path, error);
    }
};

// Ignores letter case. The dot in each suffix matters: without it "X.LogRota8" would also end in
// "ROTA8" and be taken for a route.
bool hasSuffix(const QString &name, std::initializer_list<const char *> suffixes)
{
    for (const char *s : suffixes)
        if (name.endsWith(QLatin1String(s), Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace

// Sets a leading "\" aside for the comparison and puts it back at the end. With oldRel "A\B" and
// newRel "A\C", "\a\b\x" becomes "\A\C\x".
std::optional<QString> rebaseStored(const QString &stored, const QString &oldRel, const QString &newRel)
{
    QString s = StoredPath::toStored(stored);
    const bool lead = s.startsWith(QLatin1Char('\\'));
    if (lead)
        s.remove(0, 1);
    const QString from = StoredPath::toStored(oldRel);
    if (from.isEmpty() || s.isEmpty())
        return std::nullopt;
    QString rest;
    // The old name must end the path or be followed by "\"; a bare prefix test would also take
    // "A\Pump2" for something below "A\Pump".
    if (s.compare(from, Qt::CaseInsensitive) == 0)
        rest.clear();
    else if (s.startsWith(from + QLatin1Char('\\'), Qt::CaseInsensitive))
        rest = s.mid(from.size());
    else
        return std::nullopt;
    const QString moved = (lead ? QStringLiteral("\\") : QString()) + StoredPath::toStored(newRel) + rest;
    // Matters when the names differ only in letter case: the new name still matches the old one,
    // and without this test it would be reported as a change on every run.
    if (moved == stored)
        return std::nullopt;
    return moved;
}

// Both sides are compared in cleaned form and the result is built from it: "/d/old/x" moved from
// "/d/old" to "/d/new" gives "/d/new/x".
std::optional<QString> rebaseAbsolute(const QString &path, const QString &oldFolder, const QString &newFolder)
{
    if (path.isEmpty())
        return std::nullopt;
    const QString p = clean(path);
    const QString from = clean(oldFolder);
    QString rest;
    if (p.compare(from, Qt::CaseInsensitive) == 0)
        rest.clear();
    else if (p.startsWith(from + QLatin1Char('/'), Qt::CaseInsensitive))
        rest = p.mid(from.size());
    else
        return std::nullopt;
    QString moved = clean(newFolder) + rest;
    // A folder stored with its trailing separator keeps it.
    if (path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\')))
        moved += QLatin1Char('/');
    if (moved == path)
        return std::nullopt;
    return moved;
}

QStringList follow(const Places &places, const QString &oldFolder, const QString &newFolder,
                   FolderWalks::FixupReport *report)
{
    const QString base = clean(places.diretorioBase);
    const QString oldRel = StoredPath::relativeTo(base, clean(oldFolder));
    const QString newRel = StoredPath::relativeTo(base, clean(newFolder));
    // Stops before any file is touched. An empty oldRel must not go on: with no pieces to compare,
    // samePieces() would accept every row. The names are compared with letter case, so a rename
    // that changes only case goes ahead.
    if (base.isEmpty() || oldRel.isEmpty() || newRel.isEmpty() || oldRel == newRel)
        return {};
    // The values follow the field order of Work. Both names are QString, so swapping them would
    // compile and undo the rename.
    Work w{oldRel, newRel, report, {}, {}};

    // With no summary folder set, the base takes its place and the walk below also handles
    // ".json"; otherwise those files are left to the second walk.
    const bool summaryIsBase =
        places.summaryFolder.trimmed().isEmpty() || SummaryFolder::sameFolder(base, places.summaryFolder);
    {
        QDirIterator it(base, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString name = it.fileName();
            if (hasSuffix(name, {".ROTA8"}))
                w.route(path);
            else if (hasSuffix(name, {".LogRota8"}))
                w.routeLog(path);
            else if (hasSuffix(name, {".zunosch"}))
                w.schedule(path);
            else if (summaryIsBase && hasSuffix(name, {".json"}))
                w.alarmState(path);
        }
    }
    if (!summaryIsBase && QFileInfo(places.summaryFolder).isDir()) {
        QDirIterator it(clean(places.summaryFolder), {QStringLiteral("*.json"), QStringLiteral("*.JSON")},
                        QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            w.alarmState(it.next());
    }
    // The card holds <collector>/<route>/<route>.RotaQD1 and <route>_<n>.QDRT1: only those
    // folders are looked at (the collector folder may be a large folder such as the home).
    if (!places.collectorFolder.trimmed().isEmpty() && QFileInfo(places.collectorFolder).isDir()) {
        const QString card = clean(places.collectorFolder);
        // The card folder comes first, then its direct subfolders. entryInfoList() does not
        // descend, so nothing deeper is read.
        QStringList folders{card};
        for (const QString &d : QDir(card).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            folders << card + QLatin1Char('/') + d;
        for (const QString &f : folders)
            for (const QFileInfo &fi : QDir(f).entryInfoList(QDir::Files)) {
                const QString name = fi.fileName();
                if (hasSuffix(name, {".RotaQD1", ".RotaQD1bck"}))
                    w.cardFile(fi.absoluteFilePath(), true);
                else if (hasSuffix(name, {".QDRT1", ".QDRT1bck"}))
                    w.cardFile(fi.absoluteFilePath(), false);
            }
    }
    return w.rewritten;
}

} // namespace FolderReferences
