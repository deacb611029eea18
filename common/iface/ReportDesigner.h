#pragma once
// The report designer windows as the other subsystems reach them: open a template in the
// designer, or start the template wizard. The designer's subsystem registers the one instance;
// until it does, instance() is null and the commands that need it stay disabled.

#include <QString>

class ReportDesigner
{
public:
    virtual ~ReportDesigner() = default;

    // Loads the template at path (an empty path: an empty template) into the designer and shows it.
    virtual void editTemplate(const QString &path) = 0;
    // Shows the template wizard on its first page.
    virtual void startWizard() = 0;

    static ReportDesigner *instance() { return s_instance; }
    static void setInstance(ReportDesigner *designer) { s_instance = designer; }

private:
    static inline ReportDesigner *s_instance = nullptr;
};
