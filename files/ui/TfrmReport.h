#pragma once
// TfrmReport: the report template editor. Created once, hidden, at start-up; closing it only
// hides it. The designer in the first tab, the prepared template in the second (prepared anew on
// every switch), and the window's own menus on the designer's commands.

#include "files/core/report/ReportWizard.h"

#include <QWidget>
#include <memory>

namespace Ui { class TfrmReport; }
namespace Report { class DesignerSheets; class DesignerWidget; class ReportPreview; }
class QMenuBar;

class TfrmReport : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmReport(QWidget *parent = nullptr);
    ~TfrmReport() override;

    Report::DesignerWidget *designer() const { return m_designer; }
    Report::ReportPreview *preview() const { return m_preview; }
    QMenuBar *menuBar() const { return m_menu; }

    // Loads a template (a changed one is offered for saving first); false when not loaded.
    bool loadTemplate(const QString &path);
    // A new template from the wizard's answers (a changed one is offered for saving first).
    bool CreateFields(const ReportWizard::Answers &answers);
    // Asks to save a changed template; false when the user cancels.
    bool FormClose();

    // Shows the editor in front; the first time as large as the screen's free area allows, so
    // that the page, the rulers and the bars have room (later the user's own size is kept).
    void showEditor();

    // Exports the prepared template; the format follows the extension (pdf, html, jpg, bmp).
    bool exportTo(const QString &path, QString *error = nullptr);

public slots:
    void ExitMIClick();
    void PageControl1Change(int index);

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildMenus();
    void retranslateExtras();
    void exportAsk(const QString &filter, const QString &suffix);

    std::unique_ptr<Ui::TfrmReport> ui;
    QMenuBar *m_menu;
    Report::DesignerSheets *m_pages;
    Report::DesignerWidget *m_designer;
    Report::ReportPreview *m_preview;
    bool m_placed = false;
};

// The one reference through which the other windows reach it (null while none exists).
extern TfrmReport *frmReport;
