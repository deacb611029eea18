#include "designer/ui/TfrmGeradorRelatorio.h"
#include "platform/core/io/ProgramData.h"

#include "designer/core/RelatorioStart.h"
#include "designer/ui/TfrmAbout.h"
#include "platform/core/prompt/Prompter.h"
#include "platform/core/report/ReportPrepare.h"
#include "platform/core/report/ReportXml.h"
#include "platform/ui/report/ActionBinding.h"
#include "platform/ui/report/ReportDesignerWidget.h"
#include "platform/ui/report/ReportPreview.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QScreen>
#include <QTabWidget>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

using Report::DesignerWidget;

TfrmGeradorRelatorio::TfrmGeradorRelatorio(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmGeradorRelatorio"));
    setWindowTitle(tr("Gerador de Relatório"));
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl"));
    auto *designerSheet = new QWidget(m_pages);
    designerSheet->setObjectName(QStringLiteral("DesignerSheet"));
    m_designer = new DesignerWidget(designerSheet);
    auto *box = new QVBoxLayout(designerSheet);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(m_designer);
    auto *preview = new QWidget(m_pages);
    preview->setObjectName(QStringLiteral("PreviewSheet"));
    m_preview = new Report::ReportPreview(preview);
    m_preview->setObjectName(QStringLiteral("frxPreview"));
    auto *previewBox = new QVBoxLayout(preview);
    previewBox->setContentsMargins(0, 0, 0, 0);
    previewBox->addWidget(m_preview);
    const int d = m_pages->addTab(designerSheet, tr("Designer"));
    m_pages->setTabVisible(m_pages->addTab(preview, tr("Pré-visualizar")), false);
    m_pages->setCurrentIndex(d);
    connect(m_designer, &DesignerWidget::previewRequested, this, &TfrmGeradorRelatorio::showPreview);
    // Back on the designer's tab, the preview tab goes until it is asked for again.
    connect(m_pages, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 0)
            m_pages->setTabVisible(1, false);
    });
    setCentralWidget(m_pages);
    m_designer->setTemplate(Relatorio::initialTemplate());
    buildMenus();

    resize(862, 586 + menuBar()->sizeHint().height());
    if (const QScreen *s = screen()) {
        const QRect avail = s->availableGeometry();
        move(avail.center() - QPoint(width() / 2, height() / 2));
    }
}

void TfrmGeradorRelatorio::buildMenus()
{
    struct Item { const char *name; DesignerWidget::Command command; bool separatorAfter; };
    auto menu = [this](const QString &title, const QString &name, const QList<Item> &items) {
        QMenu *m = menuBar()->addMenu(title);
        m->setObjectName(name);
        for (const Item &it : items) {
            QAction *a = m->addAction(QString());
            a->setObjectName(QString::fromLatin1(it.name));
            // "Novo" keeps its own caption over the new-page command.
            Report::bindAction(a, m_designer->action(it.command), m_designer,
                               a->objectName() == QLatin1String("Novo") ? tr("Novo") : QString());
            m_items.insert(a->objectName(), a);
            if (it.separatorAfter)
                m->addSeparator();
        }
        return m;
    };
    using D = DesignerWidget;
    QMenu *file = menu(tr("Arquivo"), QStringLiteral("FileMenu"),
                       {{"Novo", D::NewPageCmd, false}, {"OpenMI", D::OpenCmd, false}, {"SaveMI", D::SaveCmd, false},
                        {"SaveasMI", D::SaveAsCmd, true}, {"PagesettingsMI", D::PageSettingsCmd, true}});
    QAction *exit = file->addAction(tr("Sair"), this, &TfrmGeradorRelatorio::ExitMIClick);
    exit->setObjectName(QStringLiteral("ExitMI"));
    m_items.insert(exit->objectName(), exit);

    menu(tr("Editar"), QStringLiteral("EditMenu"),
         {{"UndoMI", D::UndoCmd, false}, {"RedoMI", D::RedoCmd, true}, {"CutMI", D::CutCmd, false},
          {"CopyMI", D::CopyCmd, false}, {"PasteMI", D::PasteCmd, true}, {"DeleteMI", D::DeleteCmd, false},
          {"DeletePageMI", D::DeletePageCmd, false}, {"SelectAllMI", D::SelectAllCmd, false},
          {"GroupMI", D::GroupCmd, false}, {"UngroupMI", D::UngroupCmd, false}, {"EditMI", D::EditCmd, true},
          {"FindMI", D::FindCmd, false}, {"ReplaceMI", D::ReplaceCmd, false}, {"FindNextMI", D::FindNextCmd, true},
          {"BringtoFrontMI", D::BringToFrontCmd, false}, {"SendtoBackMI", D::SendToBackCmd, false}});
    menu(tr("Relatório"), QStringLiteral("ReportMenu"),
         {{"VariablesMI", D::VariablesCmd, false}, {"StylesMI", D::ReportStylesCmd, false},
          {"ReportOptionsMI", D::ReportOptionsCmd, false}});
    QMenu *view = menu(tr("Visualizar"), QStringLiteral("ViewMenu"), {{"ToolbarsMI", D::ToolbarsCmd, true}});
    QMenu *bars = new QMenu(view);
    m_items.value(QStringLiteral("ToolbarsMI"))->setMenu(bars);
    for (const Item &it : QList<Item>{{"StandardMI", D::StandardTBCmd, false}, {"TextMI", D::TextTBCmd, false},
                                      {"FrameMI", D::FrameTBCmd, false}, {"AlignmentPaletteMI", D::AlignTBCmd, false},
                                      {"ObjectsMI", D::ObjectTBCmd, false}}) {
        QAction *a = bars->addAction(QString());
        a->setObjectName(QString::fromLatin1(it.name));
        Report::bindAction(a, m_designer->action(it.command), m_designer);
        m_items.insert(a->objectName(), a);
    }
    for (const Item &it : QList<Item>{{"RulersMI", D::ShowRulersCmd, false}, {"GuidesMI", D::ShowGuidesCmd, false},
                                      {"DeleteGuidesMI", D::DeleteGuidesCmd, true}, {"OptionsMI", D::OptionsCmd, false}}) {
        QAction *a = view->addAction(QString());
        a->setObjectName(QString::fromLatin1(it.name));
        Report::bindAction(a, m_designer->action(it.command), m_designer);
        m_items.insert(a->objectName(), a);
        if (it.separatorAfter)
            view->addSeparator();
    }
    QMenu *help = menu(tr("Ajuda"), QStringLiteral("HelpMenu"), {{"HelpContentsMI", D::HelpContentsCmd, false}});
    connect(m_designer, &DesignerWidget::helpRequested, this, &TfrmGeradorRelatorio::HelpContentsMIClick);
    QAction *about = help->addAction(tr("Sobre..."), this, &TfrmGeradorRelatorio::AboutFastReportMIClick);
    about->setObjectName(QStringLiteral("AboutFastReportMI"));
    m_items.insert(about->objectName(), about);
}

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
    m_preview->setReport(Report::prepare(m_designer->document().report()).report);
    m_preview->firstPage();
    m_pages->setTabVisible(1, true);
    m_pages->setCurrentIndex(1);
}

void TfrmGeradorRelatorio::ExitMIClick()
{
    close();
}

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
    if (!m_about)
        m_about = new TfrmAbout(this);
    m_about->show();
    m_about->raise();
}

void TfrmGeradorRelatorio::HelpContentsMIClick()
{
    // Beside the program, else in the installed data folder.
    QString manual = ProgramData::locate(QStringLiteral("relatorio.pdf"));
    if (manual.isEmpty())
        manual = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("relatorio.pdf"));
    if (!QFileInfo::exists(manual) || !QDesktopServices::openUrl(QUrl::fromLocalFile(manual)))
        Prompter::instance().warning(tr("Conteúdo da Ajuda..."),
                                     tr("O manual não foi encontrado:\n%1").arg(QDir::toNativeSeparators(manual)));
}
