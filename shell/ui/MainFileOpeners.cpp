#include "shell/ui/MainFileOpeners.h"

#include "shell/ui/TFormMain.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

MainFileOpeners::MainFileOpeners(TFormMain &main) : QObject(&main), m(main) {}

// ---- opening files -----------------------------------------------------------------------

void MainFileOpeners::registerOpener(const QString &extension, std::function<bool(const QString &)> opener)
{
    registerOpener(extension, FileOpener([opener = std::move(opener)](const QString &path, QString *) {
        return opener(path);
    }));
}

void MainFileOpeners::registerOpener(const QString &extension, FileOpener opener)
{
    QString ext = extension.toUpper();
    if (!ext.startsWith(QLatin1Char('.')))
        ext.prepend(QLatin1Char('.'));
    m_openers.insert(ext, std::move(opener));
}

namespace {
// A text for a message box: control characters and undecodable bytes (a file name or a
// reason quoting a damaged file) become "?"; line breaks stay.
QString printable(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('\n') || (c.isPrint() && c != QChar::ReplacementCharacter))
            out += c;
        else if (c == QLatin1Char('\t'))
            out += QLatin1Char(' ');
        else if (c != QLatin1Char('\r'))
            out += QLatin1Char('?');
    }
    return out;
}

QString shownPath(const QString &path) { return printable(QDir::toNativeSeparators(path)); }
} // namespace

QString MainFileOpeners::cannotOpen(const QString &path) const
{
    const QFileInfo info(path);
    if (!info.isFile())
        return tr("%1: arquivo não encontrado").arg(shownPath(path));
    if (!m_openers.contains(QLatin1Char('.') + info.suffix().toUpper()))
        return tr("%1: tipo de arquivo não suportado").arg(shownPath(path));
    return QString();
}

QStringList MainFileOpeners::GetParam(const QStringList &paths)
{
    QStringList notOpened;
    for (const QString &path : paths) {
        const QString why = cannotOpen(path);
        if (!why.isEmpty()) {
            notOpened << why;
            continue;
        }
        const QFileInfo info(path);
        const FileOpener opener = m_openers.value(QLatin1Char('.') + info.suffix().toUpper());
        QString problem;
        if (!opener(info.absoluteFilePath(), &problem))
            notOpened << shownPath(path) + QStringLiteral(": ")
                             + (problem.isEmpty() ? tr("não foi possível abrir") : printable(problem));
    }
    return notOpened;
}

void MainFileOpeners::showNotOpened(const QStringList &notOpened)
{
    for (const QString &entry : notOpened)
        m.My_Message(entry);
}

QStringList MainFileOpeners::openForwarded(const QStringList &paths)
{
    if (m.isMinimized())
        m.showMaximized();
    else
        m.show();
    m.raise();
    m.activateWindow();
    // The second start gets its answer at once: missing files and kinds without an opener.
    // The opening itself follows from the event loop, because it may ask the user something
    // and the second start must not wait for that; what fails then is shown here.
    QStringList refused;
    QStringList accepted;
    for (const QString &path : paths) {
        const QString why = cannotOpen(path);
        if (why.isEmpty())
            accepted << path;
        else
            refused << why;
    }
    QTimer::singleShot(0, this, [this, accepted, refused] {
        showNotOpened(refused + GetParam(accepted));
    });
    return refused;
}
