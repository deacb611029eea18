#pragma once
// The inspection workbook export as other windows reach it (the data-folder tree, the file browser,
// the route window): collect the inspection files below a folder and export them into a workbook,
// or export given files into a named workbook. The main window
// registers the implementation at start-up; until then the instance does nothing.

#include <QString>
#include <QStringList>

#include <algorithm>

class InspectionExporter
{
public:
    virtual ~InspectionExporter() = default;

    // Collects every inspection file below folder (full path) and exports them; the user is told
    // the outcome by the implementation.
    virtual void exportFolder(const QString &folder) { (void)folder; }
    // Exports inspection files (relative to the base folder) into the workbook (full path; an
    // existing one keeps its sheets). The user is told the outcome by the implementation.
    virtual void exportFiles(const QStringList &files, const QString &workbook) { (void)files, (void)workbook; }

    // The workbook of a route: the route file's path with the extension ".xlsx".
    static QString workbookOfRoute(const QString &routePath)
    {
        const qsizetype slash = std::max(routePath.lastIndexOf(QLatin1Char('/')), routePath.lastIndexOf(QLatin1Char('\\')));
        const qsizetype dot = routePath.lastIndexOf(QLatin1Char('.'));
        return (dot > slash ? routePath.left(dot) : routePath) + QStringLiteral(".xlsx");
    }

    static InspectionExporter &instance()
    {
        static InspectionExporter none;
        return s_instance ? *s_instance : none;
    }
    static void setInstance(InspectionExporter *exporter) { s_instance = exporter; }   // not owned

private:
    static inline InspectionExporter *s_instance = nullptr;
};
