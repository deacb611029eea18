/*
 * Holds one open route and keeps its tree model, route file and route log in step. AbreRota fills
 * the model and the log from disk; SalvaEstadoRota, justify, reset and mark read the route file
 * afresh, edit the document and save it, updating the model alongside. Points that lead outside
 * the base folder appear in the tree, but justify, mark and the inspection part of reset leave
 * them out. Around a reading, check asks beforehand and mark records afterwards, and both need
 * markablePoint to confirm that the open configuration is the opened point. recount refreshes the
 * totals after read states change.
 */
#include "routes/core/RouteRunner.h"

#include "common/core/DayTime.h"
#include "common/core/NumberFormat.h"
#include "common/core/StoredPath.h"
#include "common/iface/MainState.h"
#include "platform/core/prompt/Prompter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <set>

RouteRunner::RouteRunner(QObject *parent) : QObject(parent)
{
    // Both lookups ask for the main state at each call, so a state that appears or changes after
    // this object was built is still seen. Without an instance they give an empty string.
    diretorioBase = [] {
        const MainStateView *s = MainStateView::instance();
        return s ? s->diretorioBase() : QString();
    };
    openConfig = [] {
        const MainStateView *s = MainStateView::instance();
        return s ? s->nomeConfig() : QString();
    };
}

RouteRunner::~RouteRunner() = default;

QString RouteRunner::base() const
{
    return diretorioBase ? diretorioBase() : QString();
}

// Counts from the model, not from the file, so it has to run after the model's read states are
// set.
void RouteRunner::recount()
{
    int total = 0, read = 0;
    for (const QModelIndex &i : m_model.allNodes()) {
        if (const TRotaFile *p = m_model.point(i)) {
            ++total;
            read += p->WasChecked ? 1 : 0;
        }
    }
    m_total = total;
    m_read = read;
    emit statusChanged();
}

// The division truncates: 2 of 3 points read gives 66 percent, and 100 is reached when read equals
// total. An empty route keeps the default counter and percent, which also avoids dividing by zero.
// A route of 250 points gets 100 segments.
RouteRunner::Status RouteRunner::statusOf(int total, int read)
{
    Status s;
    s.segments = std::min(total, 100);
    if (total > 0) {
        s.counter = QStringLiteral("%1/%2").arg(read).arg(total);
        s.percent = read * 100 / total;
    }
    return s;
}

RouteRunner::OpenResult RouteRunner::AbreRota(const QString &path, QString *message)
{
    // This failure and the damaged one below return before any member is changed, so a route that
    // was already open stays as it was.
    if (!QFileInfo(path).isFile()) {
        if (message) {
            *message = QStringList{tr("Diretório não encontrado."), tr("Verifique o diretório base em Preferências"),
                                   tr("Os Arquivos de configurações devem estar localizados"),
                                   tr("na mesma pasta onde os sinais serão salvos")}
                           .join(QLatin1Char('\r'));
        }
        return OpenResult::Missing;
    }
    RouteFile::Loaded loaded = RouteFile::load(path);
    if (!loaded.ok()) {
        if (message)
            *message = loaded.error;
        return OpenResult::Damaged;
    }
    m_routePath = path;
    // The old index belongs to a point of the previous route and must not outlive the rebuild of
    // the model.
    m_opened = QPersistentModelIndex();
    m_log.load(RouteFile::logPathOf(path));
    // Row 0, column 1 is the log's header. A new or unusable log gets the route's file name there;
    // a loaded one keeps its own text.
    if (m_log.cell(1, 0).isEmpty())
        m_log.setCell(1, 0, QFileInfo(path).fileName());
    emit logChanged();

    m_model.beginBuild();
    m_model.clear();
    m_refused.clear();
    const QString b = base();
    // The points share few folders: each is looked at once.
    StoredPath::Resolver resolver(b);
    for (const RouteFile::Entry &e : loaded.points) {
        // Shown as stored, but never opened, reset or marked: named once here.
        if (const StoredPath::Inside at = resolver.resolve(e.arquivo); !at.ok() && !m_refused.contains(at.refusal))
            m_refused << at.refusal;
        RouteTree::AddRotaNode(m_model, e.arquivo, b, e.valor, e.index, e.alarme, e.lido);
    }
    m_model.endBuild();
    // Counted before routeOpened goes out, so its listeners find the totals of the new route.
    recount();
    emit routeOpened(path);
    return OpenResult::Opened;
}

// All members are emptied before the first signal, so no listener sees a mix of old and new state.
void RouteRunner::close()
{
    RouteTree::ClearTreeViewPaths(m_model);
    m_model.clear();
    m_routePath.clear();
    m_refused.clear();
    m_opened = QPersistentModelIndex();
    m_log.clear();
    recount();
    emit logChanged();
    emit routeClosed();
}

// An empty result can mean that the index is not a point or that its path was refused. The refusal
// text is filled in the second case, and mark relies on that to tell them apart.
QString RouteRunner::configPathOf(const QModelIndex &point, QString *refusal) const
{
    const TRotaFile *p = m_model.point(point);
    if (!p)
        return QString();
    const QString b = base();
    const StoredPath::Inside inside = StoredPath::resolveInside(b, p->FileName);
    if (!inside.ok()) {
        if (refusal)
            *refusal = inside.refusal;
        return QString();
    }
    // A stored name may lack its extension. "M1\P1" is taken as it is when such a file exists,
    // otherwise it becomes "M1\P1.CFG9", which is resolved again because it is a different path.
    if (inside.path.endsWith(QStringLiteral(".CFG9"), Qt::CaseInsensitive) || QFileInfo(inside.path).isFile())
        return inside.path;
    return StoredPath::resolveInside(b, p->FileName + QStringLiteral(".CFG9")).path;
}

// An opened point is not enough: the configuration now open must be the same file, or a reading
// would be booked on the wrong point. The comparison ignores case, and an empty path on either
// side means no match.
QModelIndex RouteRunner::markablePoint() const
{
    if (!m_opened.isValid() || !isOpen())
        return QModelIndex();
    const QModelIndex i = m_opened;
    const QString want = configPathOf(i);
    const QString have = openConfig ? openConfig() : QString();
    if (want.isEmpty() || have.isEmpty())
        return QModelIndex();
    const QFileInfo a(want), b(StoredPath::findExisting(have));
    if (a.absoluteFilePath().compare(b.absoluteFilePath(), Qt::CaseInsensitive) != 0)
        return QModelIndex();
    return i;
}

// The document is read from disk for each change instead of being kept since AbreRota, so edits
// made to the file in the meantime survive the rewrite.
RouteFile::Loaded RouteRunner::loadForWrite(QString *error) const
{
    RouteFile::Loaded loaded = RouteFile::load(m_routePath);
    if (!loaded.ok() && error)
        *error = loaded.error;
    return loaded;
}

bool RouteRunner::SalvaEstadoRota(QString *error)
{
    if (!isOpen())
        return false;
    RouteFile::Loaded loaded = loadForWrite(error);
    if (!loaded.ok())
        return false;
    const auto numbers = RouteTree::machineNumbers(m_model);
    // machineNumbers lists the points in tree order, as allNodes visits them.
    std::size_t k = 0;
    for (const QModelIndex &i : m_model.allNodes()) {
        if (m_model.isPoint(i) && k < numbers.size())
            m_model.setMachineNumber(i, numbers[k++].second);
    }
    // The file side is matched by path, not by position, so its element order need not equal the
    // tree's.
    RouteFile::setIndexes(loaded.doc, numbers);
    return RouteFile::save(m_routePath, loaded.doc, error);
}

QModelIndex RouteRunner::justify(const QModelIndex &focused, QString *error)
{
    if (!focused.isValid() || !isOpen())
        return QModelIndex();
    RouteFile::Loaded loaded = loadForWrite(error);
    if (!loaded.ok())
        return QModelIndex();
    // A focused folder leads to the first point after it in tree order, at whatever depth that
    // lies.
    QModelIndex node = focused;
    while (node.isValid() && !m_model.isPoint(node))
        node = m_model.next(node);
    if (!node.isValid())
        return QModelIndex();
    QStringList arquivos, refused;
    QModelIndex last;
    const QModelIndex parent = node.parent();
    const QString b = base();
    StoredPath::Resolver resolver(b);
    // Runs from the found point to the last sibling, so earlier points of the folder stay
    // untouched: starting at row 2 of 5 marks rows 2, 3 and 4. A subfolder among the siblings is
    // skipped, not entered.
    for (int r = node.row(); r < m_model.rowCount(parent); ++r) {
        const QModelIndex i = m_model.index(r, 0, parent);
        const TRotaFile *p = m_model.point(i);
        if (!p)
            continue;
        // A point outside the base folder is never counted as read.
        if (const StoredPath::Inside at = resolver.resolve(p->FileName); !at.ok()) {
            refused << at.refusal;
            continue;
        }
        arquivos << p->FileName;
        m_model.setImage(i, RouteTreeModel::ReadImage);
        m_model.setWasChecked(i, true);
        last = i;
    }
    RouteFile::justify(loaded.doc, arquivos);
    recount();
    if (!RouteFile::save(m_routePath, loaded.doc, error))
        return QModelIndex();
    // Text in error does not by itself mean failure: with a valid index it says that the route was
    // saved but some points were refused.
    if (error && !refused.isEmpty())
        *error = refused.join(QLatin1Char('\n'));
    return last;
}

// Points that share a machine folder yield one file: "M1\P1" and "M1\P2" both lead to
// "M1\M1.INSP1", which is listed once and only if it exists.
QStringList RouteRunner::inspectionFiles(QStringList *refused) const
{
    QStringList out;
    const QString b = base();
    StoredPath::Resolver resolver(b);
    std::set<QString> seen;
    for (const QModelIndex &i : m_model.allNodes()) {
        const TRotaFile *p = m_model.point(i);
        if (!p)
            continue;
        // The machine folder as found below the base; a point that leads elsewhere names none.
        const StoredPath::Inside at = resolver.resolve(p->FileName);
        if (!at.ok()) {
            if (refused && !refused->contains(at.refusal))
                *refused << at.refusal;
            continue;
        }
        const QString rel = StoredPath::relativeTo(b, at.path);
        const QString file = RouteFile::inspectionFileOf(RouteFile::folderOf(rel));
        // The name is noted before the existence test, so a missing file is looked up once per
        // machine and not once per point. Lower case makes M1 and m1 the same folder.
        if (file.isEmpty() || !seen.insert(file.toLower()).second)
            continue;
        if (QFileInfo::exists(resolver.resolve(file).path))
            out << file;
    }
    return out;
}

// The inspection files are reset even when the route file could not be read or written. The return
// value speaks for the route file alone; damaged or unwritable inspection files and refused paths
// go to problems.
bool RouteRunner::reset(QString *error, QStringList *problems)
{
    if (!isOpen())
        return false;
    for (const QModelIndex &i : m_model.allNodes()) {
        if (m_model.isPoint(i)) {
            m_model.setImage(i, RouteTreeModel::NoImage);
            m_model.setWasChecked(i, false);
        }
    }
    recount();
    RouteFile::Loaded loaded = loadForWrite(error);
    bool ok = loaded.ok();
    if (ok) {
        RouteFile::reset(loaded.doc);
        ok = RouteFile::save(m_routePath, loaded.doc, error);
    }
    const QString b = base();
    QStringList refused;
    for (const QString &file : inspectionFiles(&refused)) {
        const StoredPath::Inside at = StoredPath::resolveInside(b, file);
        if (!at.ok()) {
            refused << at.refusal;
            continue;
        }
        QString why;
        const RouteFile::InspectionReset r = RouteFile::resetInspection(at.path, &why);
        // Missing is not reported, since a file that has gone since it was listed has nothing to
        // reset.
        if ((r == RouteFile::InspectionReset::Damaged || r == RouteFile::InspectionReset::Failed) && problems)
            *problems << why;
    }
    if (problems)
        *problems << refused;
    return ok;
}

RouteMarking::Previous RouteRunner::check(bool routeMode, bool attended, Prompter &prompter,
                                          const std::function<void()> &beforeQuestion)
{
    if (!routeMode)
        return RouteMarking::Previous::Proceed;
    const QModelIndex i = markablePoint();
    const TRotaFile *p = m_model.point(i);
    if (!p)
        return RouteMarking::Previous::Proceed;
    RouteFile::Loaded loaded = RouteFile::load(m_routePath);
    if (!loaded.ok())
        return RouteMarking::Previous::Proceed;
    const Json *e = RouteFile::find(loaded.doc, p->FileName);
    // The question concerns a stored reading with an alarm. A point that is unread, or read with
    // alarm 0, goes on without one. The file is asked here, not the tree.
    if (!e || !JsonFile::boolean(*e, "Lido") || JsonFile::integer(*e, "Alarme") == 0)
        return RouteMarking::Previous::Proceed;
    if (!attended)
        return RouteMarking::Previous::Proceed;
    // Called after all the early exits, so it runs just when the question is about to be shown.
    if (beforeQuestion)
        beforeQuestion();
    const Prompter::Button b =
        prompter.question(tr("Confirmação"), tr("Esse Ponto já foi Lido") + QLatin1Char('\r') +
                                                tr("Substituir a leitura Anterior") + QLatin1Char('?'),
                          {Prompter::Button::Yes, Prompter::Button::No, Prompter::Button::Cancel},
                          Prompter::Button::Cancel);
    if (b == Prompter::Button::Cancel)
        return RouteMarking::Previous::Cancel;
    // No is not a cancel: the caller goes on with Proceed, the same result as when no question was
    // needed.
    return b == Prompter::Button::Yes ? RouteMarking::Previous::Replace : RouteMarking::Previous::Proceed;
}

QString RouteRunner::dateText(double dayTime)
{
    return dateText(dayTime, QLocale::system());
}

QString RouteRunner::dateText(double dayTime, const QLocale &locale)
{
    QDate d;
    QTime t;
    if (!DayTime::split(dayTime, &d, &t))
        return QString();
    // Several short time formats (Portuguese among them) stop at the minutes: the seconds go in
    // right after them, keeping the locale's order, separators and any AM/PM marker.
    QString time = locale.timeFormat(QLocale::ShortFormat);
    // "HH:mm" becomes "HH:mm:ss" and "h:mm AP" becomes "h:mm:ss AP"; a format without an m gets
    // the seconds at its end.
    if (!time.contains(QLatin1Char('s'))) {
        const qsizetype m = time.lastIndexOf(QLatin1Char('m'));
        time = m < 0 ? time + QStringLiteral(":ss") : time.insert(m + 1, QStringLiteral(":ss"));
    }
    return locale.toString(d, QLocale::ShortFormat) + QLatin1Char(' ') + locale.toString(t, time);
}

// True also covers the cases with nothing to mark: route mode off, or an open configuration that
// is not the opened point.
bool RouteRunner::mark(bool routeMode, const RouteReading &reading, QString *error, QString *notice)
{
    if (!routeMode)
        return true;
    // The opened point leads outside the base folder: nothing of it is marked.
    QString refusal;
    if (m_opened.isValid() && configPathOf(m_opened, &refusal).isEmpty() && !refusal.isEmpty()) {
        if (error)
            *error = refusal;
        return false;
    }
    const QModelIndex i = markablePoint();
    const TRotaFile *p = m_model.point(i);
    if (!p)
        return true;
    // Copied, because p comes from the model, which is changed below before the name is used for
    // the log.
    const QString fileName = p->FileName;
    // A reading without a value is stored and shown as a formatted zero, which keeps it apart from
    // the empty text of a point never read.
    const QString valor = NumberFormat::format(reading.hasValue ? reading.value : 0.0);
    bool ok = true;
    QStringList errors;

    RouteFile::Loaded loaded = RouteFile::load(m_routePath);
    // A route file that cannot be read or written does not end the method: the message is
    // collected, and the tree and the log still receive the reading.
    if (!loaded.ok()) {
        ok = false;
        errors << loaded.error;
    } else {
        RouteFile::mark(loaded.doc, fileName, reading.allSaved, reading.highestAlarm, valor);
        QString why;
        if (!RouteFile::save(m_routePath, loaded.doc, &why)) {
            ok = false;
            errors << why;
        }
    }

    // States 0 to 3 pick four consecutive images from ReadImage on, and the clamp keeps other
    // numbers inside that range. A reading that was not wholly saved gets the plain ReadImage
    // whatever its alarm.
    m_model.setImage(i, RouteTreeModel::ReadImage + (reading.allSaved ? std::clamp(reading.highestAlarm, 0, 3) : 0));
    m_model.setCaption(i, RouteTree::pointCaption(m_model.component(i), valor));
    m_model.setWasChecked(i, true);
    recount();

    // The log names the point by its path relative to the base folder.
    QString rel = StoredPath::toStored(fileName);
    const QString storedBase = StoredPath::toStored(base());
    // writeReading finds the point's row by its relative pieces, so an absolute name would start a
    // second row for the same point. A name that is already relative does not begin with the base
    // and stays unchanged.
    if (!storedBase.isEmpty() && rel.startsWith(storedBase, Qt::CaseInsensitive))
        rel = rel.mid(storedBase.size());
    m_log.writeReading(rel, reading, dateText(reading.dataHora));
    emit logChanged();
    QString why, aside;
    if (!m_log.save(RouteFile::logPathOf(m_routePath), &why, &aside)) {
        ok = false;
        errors << why;
    }
    // The copy's name is set as soon as the copy exists, even if writing the log then fails, so
    // the notice does not depend on ok.
    if (!aside.isEmpty() && notice) {
        *notice = tr("O relatório de rota existente não estava no formato deste programa e foi guardado como %1")
                      .arg(QFileInfo(aside).fileName());
    }
    if (error)
        *error = errors.join(QLatin1Char('\n'));
    return ok;
}
