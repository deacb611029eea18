#pragma once
// The files the main window opens by their kind: named on the command line or handed over by
// a second start. Each kind (upper-cased extension) has its opener, registered by the part of
// the program that opens it. Owned by the main window.

#include <QCoreApplication>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <functional>

class TFormMain;

class MainFileOpeners : public QObject
{
    // Its texts are the main window's.
    Q_DECLARE_TR_FUNCTIONS(TFormMain)
public:
    explicit MainFileOpeners(TFormMain &main);

    // Opens every path by its upper-cased extension through the opener registered for it;
    // returns "path: reason" for each path that could not be opened (one entry per path, the
    // first problem met, printable text only). An opener that can tell why it failed writes
    // that into *problem instead of showing it.
    using FileOpener = std::function<bool(const QString &path, QString *problem)>;
    void registerOpener(const QString &extension, FileOpener opener);
    void registerOpener(const QString &extension, std::function<bool(const QString &path)> opener);
    QStringList GetParam(const QStringList &paths);
    // One message per entry of a GetParam answer.
    void showNotOpened(const QStringList &notOpened);
    // A second start handed these paths over (maybe none): come to the front and open them.
    // Returns at once the paths that cannot be opened (missing, or no opener for their kind);
    // the others are opened from the event loop and a failure among them is shown here.
    QStringList openForwarded(const QStringList &paths);
    // Why a path cannot be handed to an opener ("path: reason"), or an empty text.
    QString cannotOpen(const QString &path) const;

private:
    TFormMain &m;
    QHash<QString, FileOpener> m_openers;
};
