#pragma once
// Part names inside an OOXML package (workbooks): the folder of a part, the relationships part
// that belongs to it, and the part a relationship's target names.

#include <QString>
#include <QStringList>

namespace grid::ooxml {

inline QString folderOf(const QString &part)
{
    const qsizetype slash = part.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : part.left(slash);
}

// "xl/workbook.xml" -> "xl/_rels/workbook.xml.rels"
inline QString relsOf(const QString &part)
{
    const QString folder = folderOf(part);
    const QString name = part.mid(folder.isEmpty() ? 0 : folder.size() + 1);
    return (folder.isEmpty() ? QString() : folder + QLatin1Char('/')) + QStringLiteral("_rels/") + name
           + QStringLiteral(".rels");
}

// A part name from a relationship target, relative to the folder of the part that names it
// (a target starting with "/" is from the package root); ".." never climbs above the root.
inline QString resolveTarget(const QString &fromFolder, const QString &target)
{
    QStringList out = target.startsWith(QLatin1Char('/')) ? QStringList()
                                                          : fromFolder.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &c : target.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (c == QLatin1String("..")) {
            if (!out.isEmpty())
                out.removeLast();
        } else if (c != QLatin1String(".")) {
            out << c;
        }
    }
    return out.join(QLatin1Char('/'));
}

} // namespace grid::ooxml
