#include "files/ui/ReportPane.h"

#include <QToolButton>
#include <QWidget>

ReportPane::ReportPane(QWidget *browser) : QObject(browser)
{
    auto *options = new QToolButton(browser);
    options->setObjectName(QStringLiteral("ControlDropDownArquivos"));
    m_options = options;
    m_side = new QWidget(browser);
    m_side->setObjectName(QStringLiteral("PanelRelatorioLateral"));
    m_grid = new QWidget(browser);
    m_grid->setObjectName(QStringLiteral("PanelRelatorioGrade"));
}

ReportPane::~ReportPane() = default;

void ReportPane::setSourceFolder(const QString &folder) { m_source = folder; }

QStringList ReportPane::reportFolders() const { return m_folders; }

void ReportPane::setReportFolders(const QStringList &folders) { m_folders = folders; }
