/*
 * Edits a route's point files in place, as if a collector had just measured it. runCardMode takes
 * the route's name and point count from the route file, then loads each point file as lines,
 * tracks the current section while copying lines to a new list, and appends readings where an "N_"
 * section ends. One value counter runs across all the files, so the order of points and sections
 * decides which value each reading gets.
 */
#include "tools/collector-emulator/CardMode.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <cstdio>

namespace {

// The empty piece behind a final newline is dropped, because writeFile ends every line itself:
// "a\r\nb\r\n" gives "a" and "b", and rewriting adds no blank line.
QList<QByteArray> linesOf(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray &l : lines)
        if (l.endsWith('\r'))
            l.chop(1);
    return lines;
}

QByteArray keyOf(const QByteArray &line)
{
    const int eq = line.indexOf('=');
    return eq < 0 ? QByteArray() : line.left(eq).trimmed().toLower();
}

// Section and key match without regard to case, and the first hit wins. A missing key and an empty
// value both return an empty array, so a missing NR_P converts to 0 and no point is visited.
QByteArray valueOf(const QList<QByteArray> &lines, const QByteArray &section, const QByteArray &key)
{
    QByteArray current;
    for (const QByteArray &l : lines) {
        const QByteArray t = l.trimmed();
        if (t.startsWith('[') && t.endsWith(']'))
            current = t.mid(1, t.size() - 2).trimmed().toLower();
        else if (current == section.toLower() && keyOf(t) == key.toLower())
            return t.mid(t.indexOf('=') + 1).trimmed();
    }
    return QByteArray();
}

double nowDays()
{
    // The time of day is the fraction: noon on 31 December 1899 is 1.5.
    const QDateTime epoch(QDate(1899, 12, 30), QTime(0, 0));
    return double(epoch.msecsTo(QDateTime::currentDateTime())) / 86400000.0;
}

bool writeFile(const QString &path, const QList<QByteArray> &lines, bool lf)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray end = lf ? "\n" : "\r\n";
    QByteArray out;
    for (const QByteArray &l : lines)
        out += l + end;
    return f.write(out) == out.size() && f.flush();
}

} // namespace

int runCardMode(const CardOptions &o)
{
    QFile rf(o.routeFile);
    if (!rf.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(o.routeFile));
        return 2;
    }
    const QList<QByteArray> route = linesOf(rf.readAll());
    rf.close();
    QByteArray nome = valueOf(route, "Geral", "Nome");
    nome.replace('\\', '/');
    const QByteArray name = nome.mid(nome.lastIndexOf('/') + 1);
    const int nrP = valueOf(route, "Geral", "NR_P").toInt();
    if (name.isEmpty()) {
        std::fprintf(stderr, "route file without Nome\n");
        return 2;
    }
    const QString folder = QFileInfo(o.routeFile).absolutePath();
    const double start = o.date > 0 ? o.date : nowDays();
    int valueIndex = 0;
    int points = 0, written = 0;
    for (int k = 0; k < nrP; ++k) {
        const QString path = folder + QStringLiteral("/%1_%2.QDRT1").arg(QString::fromLatin1(name)).arg(k);
        QFile pf(path);
        // An absent point file is skipped and not counted.
        if (!pf.open(QIODevice::ReadOnly))
            continue;
        QList<QByteArray> lines = linesOf(pf.readAll());
        pf.close();
        // Lido=1 in Geral; readings after the last line of each N_ section.
        QByteArray current;
        QList<QByteArray> out;
        int existing = 0;
        // Runs at each new header and once more after the last line, since only then is a section
        // known to be complete.
        const auto flush = [&]() {
            if (!current.startsWith("n_"))
                return;
            // Drop blank lines at the section's end, append, then put them back.
            int blanks = 0;
            while (!out.isEmpty() && out.last().trimmed().isEmpty()) {
                out.removeLast();
                ++blanks;
            }
            for (int r = 0; r < o.readings; ++r) {
                // The index wraps on each list separately: with two RMS and three peak values,
                // readings 0 to 3 take RMS 0, 1, 0, 1 and peak 0, 1, 2, 0. Neither list may be
                // empty, as its size is the divisor.
                const QByteArray rms = o.rms.value(valueIndex % int(o.rms.size())).toLatin1();
                const QByteArray peak = o.peak.value(valueIndex % int(o.peak.size())).toLatin1();
                ++valueIndex;
                const QByteArray date = QByteArray::number(start + r * o.stepDays, 'f', 8);
                out.append("D_" + QByteArray::number(existing + r) + "=" + date + "\t" + rms + "\t" + peak);
                ++written;
            }
            for (int b = 0; b < blanks; ++b)
                out.append(QByteArray());
        };
        for (const QByteArray &l : lines) {
            const QByteArray t = l.trimmed();
            if (t.startsWith('[') && t.endsWith(']')) {
                flush();
                current = t.mid(1, t.size() - 2).trimmed().toLower();
                existing = 0;
                out.append(l);
                continue;
            }
            const QByteArray key = keyOf(t);
            if (current == "geral" && key == "lido") {
                out.append(l.left(l.indexOf('=') + 1) + "1");
                continue;
            }
            // The highest number counts, not the number of lines: D_0 and D_4 make the next
            // reading D_5.
            if (current.startsWith("n_") && key.startsWith("d_"))
                existing = qMax(existing, key.mid(2).toInt() + 1);
            out.append(l);
        }
        flush();
        if (!writeFile(path, out, o.lf)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 2;
        }
        ++points;
    }
    if (o.lf && !writeFile(o.routeFile, route, true)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(o.routeFile));
        return 2;
    }
    std::printf("CARD %d points %d readings\n", points, written);
    return 0;
}
