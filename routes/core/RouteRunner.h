#pragma once
// The open route without its window: the route file, the tree model the window shows, the
// route log, the two counters and every change the window's buttons and the save of an
// acquisition make to them. Messages and questions go through the Prompter and RouteHost.

#include "common/iface/RouteMarking.h"
#include "routes/core/RouteFile.h"
#include "routes/core/RouteLog.h"
#include "routes/core/RouteTree.h"

#include <QLocale>
#include <QObject>
#include <QPersistentModelIndex>
#include <functional>

class Prompter;

class RouteRunner : public QObject
{
    Q_OBJECT
public:
    explicit RouteRunner(QObject *parent = nullptr);
    ~RouteRunner() override;

    // The base data folder (default: the main window's, through MainStateView).
    std::function<QString()> diretorioBase;
    // The open configuration (default: MainStateView's NomeConfig).
    std::function<QString()> openConfig;

    RouteTreeModel &model() { return m_model; }
    const RouteTreeModel &model() const { return m_model; }
    RouteLog &log() { return m_log; }
    const RouteLog &log() const { return m_log; }

    QString routePath() const { return m_routePath; }
    bool isOpen() const { return !m_routePath.isEmpty(); }

    // Counters: point nodes of the tree, and those read. (A path listed twice is one node and
    // counts once.)
    int ContaPontosRota() const { return m_total; }
    int ContaPontosRotaLido() const { return m_read; }
    void recount();

    struct Status
    {
        QString counter;    // "3/12", empty without points
        int percent = 0;    // read x 100 div total
        int segments = 0;   // progress segments: the point count, at most 100
    };
    static Status statusOf(int total, int read);
    Status status() const { return statusOf(m_total, m_read); }

    enum class OpenResult { Opened, Missing, Damaged };
    // Opens a route into the tree and loads its log. A missing or damaged file changes nothing;
    // *message is the text to show.
    OpenResult AbreRota(const QString &path, QString *message = nullptr);
    // Empties the tree and the log, forgets the route.
    void close();

    // The configuration file of a point: base folder + its path (+ ".CFG9" unless it already
    // ends so, or names an existing file), letter case resolved. Empty for a point whose path
    // leads outside the base folder (*refusal says so).
    QString configPathOf(const QModelIndex &point, QString *refusal = nullptr) const;
    // The points of the open route that lead outside the base folder, one message each.
    const QStringList &refusedPoints() const { return m_refused; }
    // The point last opened from the tree (what a save marks).
    void setOpenedPoint(const QModelIndex &point) { m_opened = point; }
    QModelIndex openedPoint() const { return m_opened; }
    // The opened point, when the open configuration is still its configuration.
    QModelIndex markablePoint() const;

    // Writes the machine numbers of the tree order into the route file; false with *error when
    // the route file could not be read or written (a damaged file is never rewritten).
    bool SalvaEstadoRota(QString *error = nullptr);
    // Marks the focused point (or, for a folder, the first point after it) and its following
    // siblings read with alarm state 0; the counters follow; a point outside the base folder is
    // left unread and named in *error. Returns the last node justified (invalid when nothing was).
    QModelIndex justify(const QModelIndex &focused, QString *error = nullptr);
    // Every point unread, the route file's "Lido"/"Alarme" reset, then the inspection records
    // of the route's machines; *problems lists the files left alone.
    bool reset(QString *error = nullptr, QStringList *problems = nullptr);
    // Relative inspection files of the route's machines that exist, in route order; points
    // outside the base folder name none (*refused gets their messages).
    QStringList inspectionFiles(QStringList *refused = nullptr) const;

    // The save of an acquisition. check(): before anything is saved; mark(): after.
    // routeMode: the route window is shown (minimised included). beforeQuestion runs just before
    // the question "Esse Ponto já foi Lido" (the window minimises itself).
    RouteMarking::Previous check(bool routeMode, bool attended, Prompter &prompter,
                                 const std::function<void()> &beforeQuestion = {});
    // Returns false when the route file or the log could not be written, or the opened point
    // leads outside the base folder (*error tells why).
    bool mark(bool routeMode, const RouteReading &reading, QString *error = nullptr, QString *notice = nullptr);

    // The text the log writes for a date-time float: the locale's short date and time, always
    // with seconds (two saves within one minute must read apart).
    static QString dateText(double dayTime);
    static QString dateText(double dayTime, const QLocale &locale);

signals:
    void statusChanged();
    void routeOpened(const QString &path);
    void routeClosed();
    void logChanged();

private:
    QString base() const;
    RouteFile::Loaded loadForWrite(QString *error) const;

    RouteTreeModel m_model;
    RouteLog m_log;
    QString m_routePath;
    QStringList m_refused;
    int m_total = 0;
    int m_read = 0;
    QPersistentModelIndex m_opened;
};
