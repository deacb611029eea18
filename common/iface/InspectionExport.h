#pragma once
// The inspection workbook export as other windows reach it (the data-folder tree, the file browser):
// collect the inspection files below a folder and export them into a workbook. The main window
// registers the implementation at start-up; until then the instance does nothing.

#include <QString>

class InspectionExporter
{
public:
    virtual ~InspectionExporter() = default;

    // Collects every inspection file below folder (full path) and exports them; the user is told
    // the outcome by the implementation.
    virtual void exportFolder(const QString &folder) { (void)folder; }

    static InspectionExporter &instance()
    {
        static InspectionExporter none;
        return s_instance ? *s_instance : none;
    }
    static void setInstance(InspectionExporter *exporter) { s_instance = exporter; }   // not owned

private:
    static inline InspectionExporter *s_instance = nullptr;
};
