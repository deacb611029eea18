/*
 * Builds the exact bytes of a route file from a list of Point values, and stores or loads whole
 * files for the tests. routeBytes passes each path through escaped, and its result can go straight
 * to write, which creates the folder before it opens the file.
 */
#pragma once
// Small helpers of the route tests: files in a temporary base folder.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace routetest {

inline bool write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

inline QByteArray read(const QString &path)
{
    QFile f(path);
    // A file that does not open gives the same empty array as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A route file in the written form (two-blank indent, CRLF), one object per point.
struct Point
{
    const char *arquivo;
    bool lido = false;
    int alarme = 0;
    int index = 1;
    const char *valor = "";
};

// Only the backslash is doubled, so A\B becomes A\\B; quotes and control characters pass
// unchanged, and text must not be null.
inline QByteArray escaped(const char *text)
{
    QByteArray out;
    for (const char *c = text; *c; ++c) {
        if (*c == '\\')
            out += "\\\\";
        else
            out += *c;
    }
    return out;
}

// An empty list still gives both brackets with a CRLF between them.
inline QByteArray routeBytes(const std::vector<Point> &points)
{
    QByteArray out = "[";
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point &p = points[i];
        out += i ? ",\r\n  {\r\n" : "\r\n  {\r\n";
        out += "    \"Arquivo\": \"" + escaped(p.arquivo) + "\",\r\n";
        out += QByteArray("    \"Lido\": ") + (p.lido ? "true" : "false") + ",\r\n";
        out += "    \"Alarme\": " + QByteArray::number(p.alarme) + ",\r\n";
        out += "    \"Index\": " + QByteArray::number(p.index) + ",\r\n";
        out += "    \"Valor\": \"" + QByteArray(p.valor) + "\"\r\n  }";
    }
    out += "\r\n]";
    return out;
}

} // namespace routetest
