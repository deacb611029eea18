#pragma once
// The template designer program's main window: the embedded designer with the program's own menus.
// The preview tab shows only while the designer's preview command has it show the current
// template; the inspector, data tree and report tree are hidden at every show.

#include <QHash>
#include <QMainWindow>

class TfrmAbout;

namespace Report { class DesignerSheets; class DesignerWidget; class ReportPreview; }

class TfrmGeradorRelatorio : public QMainWindow
{
    Q_OBJECT
public:
    explicit TfrmGeradorRelatorio(QWidget *parent = nullptr);

    Report::DesignerWidget *designer() const { return m_designer; }
    Report::ReportPreview *preview() const { return m_preview; }
    // The menu item of that object name (UndoMI, SaveMI, ...), or null.
    QAction *menuItem(const QString &objectName) const { return m_items.value(objectName); }
    void setAbout(TfrmAbout *about) { m_about = about; }

    // Opens the template (no message when it cannot be read: the initial one stays).
    void loadStartTemplate(const QString &path);

public slots:
    void ExitMIClick();
    // The current template prepared as a report, on the preview tab, which shows until the
    // designer's tab is chosen again.
    void showPreview();
    void AboutFastReportMIClick();
    void HelpContentsMIClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenus();
    void FormShow();

    Report::DesignerSheets *m_pages;
    Report::DesignerWidget *m_designer;
    Report::ReportPreview *m_preview;
    QHash<QString, QAction *> m_items;
    TfrmAbout *m_about = nullptr;
};
