/*
 * Puts the report designer widget into a main window and drives it through its commands. The
 * constructor takes designer and preview from one tab widget, sets the initial template and fills
 * the menus; loadStartTemplate can replace that template afterwards. Menu entries are mostly
 * designer commands, kept by object name in m_items, while exit and about run slots here. A
 * preview request comes back from the designer as a signal to showPreview, and closing first asks
 * the designer's maybeSave.
 */
#include "designer/ui/TfrmGeradorRelatorio.h"

#include "designer/core/RelatorioStart.h"
#include "designer/ui/TfrmAbout.h"
#include "platform/core/report/ReportXml.h"
#include "platform/ui/report/DesignerSheets.h"
#include "platform/ui/report/ReportDesignerWidget.h"
#include "platform/ui/report/ReportPreview.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QToolBar>

using Report::DesignerWidget;

TfrmGeradorRelatorio::TfrmGeradorRelatorio(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmGeradorRelatorio"));
    setWindowTitle(tr("Gerador de Relatório"));
    m_pages = new Report::DesignerSheets(QStringLiteral("PageControl"), QStringLiteral("frxPreview"), this);
    m_designer = m_pages->designer();
    m_preview = m_pages->preview();
    m_pages->setTabText(Report::DesignerSheets::DesignerSheet, tr("Designer"));
    m_pages->setTabText(Report::DesignerSheets::PreviewSheet, tr("Pré-visualizar"));
    m_pages->setTabVisible(Report::DesignerSheets::PreviewSheet, false);
    connect(m_designer, &DesignerWidget::previewRequested, this, &TfrmGeradorRelatorio::showPreview);
    // Back on the designer's tab, the preview tab goes until it is asked for again.
    connect(m_pages, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == Report::DesignerSheets::DesignerSheet)
            m_pages->setTabVisible(Report::DesignerSheets::PreviewSheet, false);
    });
    setCentralWidget(m_pages);
    m_designer->setTemplate(Relatorio::initialTemplate());
    buildMenus();

    // Comes after buildMenus because the menu bar's height hint depends on its entries; a hint of
    // 22 gives a window of 862 x 608, leaving 586 below the bar.
    resize(862, 586 + menuBar()->sizeHint().height());
    if (const QScreen *s = screen()) {
        const QRect avail = s->availableGeometry();
        move(avail.center() - QPoint(width() / 2, height() / 2));
    }
}

void TfrmGeradorRelatorio::buildMenus()
{
    using D = DesignerWidget;
    const auto menu = [this](const QString &title, const QString &name, const QList<Report::CommandItem> &items) {
        QMenu *m = menuBar()->addMenu(title);
        m->setObjectName(name);
        Report::addCommandItems(m, m_designer, items, &m_items);
        return m;
    };
    // "Novo" keeps its own caption over the new-page command.
    QMenu *file = menu(tr("Arquivo"), QStringLiteral("FileMenu"),
                       {{D::NewPageCmd, false, "Novo", tr("Novo")}, {D::OpenCmd, false, "OpenMI"}, {D::SaveCmd, false, "SaveMI"},
                        {D::SaveAsCmd, true, "SaveasMI"}, {D::PageSettingsCmd, true, "PagesettingsMI"}});
    // The window's own action, not a designer command, so it is named and entered in m_items by
    // hand; otherwise menuItem would return null for it.
    QAction *exit = file->addAction(tr("Sair"), this, &TfrmGeradorRelatorio::ExitMIClick);
    exit->setObjectName(QStringLiteral("ExitMI"));
    m_items.insert(exit->objectName(), exit);

    menu(tr("Editar"), QStringLiteral("EditMenu"),
         {{D::UndoCmd, false, "UndoMI"}, {D::RedoCmd, true, "RedoMI"}, {D::CutCmd, false, "CutMI"},
          {D::CopyCmd, false, "CopyMI"}, {D::PasteCmd, true, "PasteMI"}, {D::DeleteCmd, false, "DeleteMI"},
          {D::DeletePageCmd, false, "DeletePageMI"}, {D::SelectAllCmd, false, "SelectAllMI"},
          {D::GroupCmd, false, "GroupMI"}, {D::UngroupCmd, false, "UngroupMI"}, {D::EditCmd, true, "EditMI"},
          {D::FindCmd, false, "FindMI"}, {D::ReplaceCmd, false, "ReplaceMI"}, {D::FindNextCmd, true, "FindNextMI"},
          {D::BringToFrontCmd, false, "BringtoFrontMI"}, {D::SendToBackCmd, false, "SendtoBackMI"}});
    menu(tr("Relatório"), QStringLiteral("ReportMenu"),
         {{D::VariablesCmd, false, "VariablesMI"}, {D::ReportStylesCmd, false, "StylesMI"},
          {D::ReportOptionsCmd, false, "ReportOptionsMI"}});
    QMenu *view = menu(tr("Visualizar"), QStringLiteral("ViewMenu"), {{D::ToolbarsCmd, true, "ToolbarsMI"}});
    QMenu *bars = new QMenu(view);
    // Needs the ToolbarsMI entry that the menu call above put into m_items: value() gives null for
    // an absent name. The toolbar commands then go into the submenu, the remaining view commands
    // below it.
    m_items.value(QStringLiteral("ToolbarsMI"))->setMenu(bars);
    Report::addCommandItems(bars, m_designer,
                            {{D::StandardTBCmd, false, "StandardMI"}, {D::TextTBCmd, false, "TextMI"},
                             {D::FrameTBCmd, false, "FrameMI"}, {D::AlignTBCmd, false, "AlignmentPaletteMI"},
                             {D::ObjectTBCmd, false, "ObjectsMI"}},
                            &m_items);
    Report::addCommandItems(view, m_designer,
                            {{D::ShowRulersCmd, false, "RulersMI"}, {D::ShowGuidesCmd, false, "GuidesMI"},
                             {D::DeleteGuidesCmd, true, "DeleteGuidesMI"}, {D::OptionsCmd, false, "OptionsMI"}},
                            &m_items);
    QMenu *help = menu(tr("Ajuda"), QStringLiteral("HelpMenu"), {{D::HelpContentsCmd, false, "HelpContentsMI"}});
    QAction *about = help->addAction(tr("Sobre..."), this, &TfrmGeradorRelatorio::AboutFastReportMIClick);
    about->setObjectName(QStringLiteral("AboutFastReportMI"));
    m_items.insert(about->objectName(), about);
}

// Reads into a local template first, so a failed read leaves the designer's current one untouched.
// The path is handed over only with a template that was read.
void TfrmGeradorRelatorio::loadStartTemplate(const QString &path)
{
    Report::Template t;
    if (!path.isEmpty() && Report::loadTemplate(path, t))
        m_designer->setTemplate(t, path);
}

void TfrmGeradorRelatorio::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    FormShow();
}

// Runs at every show, so its steps must bear repeating: removing an action that is already off the
// bar does nothing. Disabling the three commands keeps the user from bringing the hidden windows
// back through them.
void TfrmGeradorRelatorio::FormShow()
{
    m_designer->setToolWindowsVisible(false, false, false);
    // Taken off the Standard bar (a hidden button would come back when the bars are laid out anew).
    m_designer->toolBar(DesignerWidget::StandardTBCmd)->removeAction(m_designer->action(DesignerWidget::NewReportCmd));
    for (auto c : {DesignerWidget::ObjectInspectorCmd, DesignerWidget::DataTreeCmd, DesignerWidget::ReportTreeCmd})
        m_designer->action(c)->setEnabled(false);
}

void TfrmGeradorRelatorio::showPreview()
{
    m_pages->showPrepared();
    m_preview->firstPage();
    // The currentChanged handler hides this tab only for the designer's index, so choosing the
    // preview next leaves it visible.
    m_pages->setTabVisible(Report::DesignerSheets::PreviewSheet, true);
    m_pages->setCurrentIndex(Report::DesignerSheets::PreviewSheet);
}

void TfrmGeradorRelatorio::ExitMIClick()
{
    close();
}

// Reached from the exit entry as well as from the window's close button. When maybeSave returns
// false, the window and the about box both stay open. The box is closed explicitly because one
// given to setAbout need not be this window's child.
void TfrmGeradorRelatorio::closeEvent(QCloseEvent *event)
{
    if (!m_designer->maybeSave()) {
        event->ignore();
        return;
    }
    if (m_about)
        m_about->close();
    event->accept();
}

void TfrmGeradorRelatorio::AboutFastReportMIClick()
{
    // Made at the first request and then reused: closing the box only hides it, as it is not set
    // to delete itself, so m_about stays valid.
    if (!m_about)
        m_about = new TfrmAbout(this);
    m_about->show();
    m_about->raise();
}

void TfrmGeradorRelatorio::HelpContentsMIClick()
{
    Report::DesignerSheets::openManual();
}
