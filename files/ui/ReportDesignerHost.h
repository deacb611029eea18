#pragma once
// The report designer as the other subsystems reach it: the report editor and the wizard windows.

#include "common/iface/ReportDesigner.h"

class ReportDesignerHost : public ReportDesigner
{
public:
    void editTemplate(const QString &path) override;
    void startWizard() override;
};
