/*
 * Hosts the report designer and its preview on two sheets, with menus for the designer's commands
 * and a tool bar for exports. A template reaches the designer from the built-in default, a file or
 * the wizard's answers. Changing to the preview sheet, by tab or by the designer's own request,
 * makes the sheets show the prepared report. An export prepares the designer's current document
 * afresh, and the suffix of the path picks the writer. Replacing the template through the wizard,
 * and FormClose, first go through the designer's maybeSave.
 */
#include "files/ui/TfrmReport.h"
#include "platform/ui/window/TrText.h"

#include "platform/ui/window/ScreenFit.h"
#include "ui_TfrmReport.h"

#include "common/core/ReportVariables.h"
#include "common/ui/DefaultReport.h"
#include "platform/core/io/AtomicWrite.h"
#include "platform/core/prompt/Prompter.h"
#include "platform/core/report/ReportPrepare.h"
#include "platform/ui/report/DesignerSheets.h"
#include "platform/ui/report/ReportDesignerWidget.h"
#include "platform/ui/report/ReportPreview.h"
#include "platform/ui/report/ReportRenderer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QImage>
#include <QMenuBar>
#include <QToolBar>
#include <QVBoxLayout>

using Report::DesignerWidget;

TfrmReport *frmReport = nullptr;

// Fills the screen's available area on the first call only, so a size the user gives the window
// later is kept. show comes first because the frame's thickness is not known before the window is
// on screen.
void TfrmReport::showEditor()
{
    show();
    if (!m_placed) {
        m_placed = true;
        // The frame around the window counts: the window's own rectangle is the area less it.
        const QRect area = ScreenFit::availableArea();
        const QRect frame = frameGeometry(), inner = geometry();
        // With borders of 8 at the sides and bottom and 31 on top, an area of 1920 x 1040 at 0,0
        // gives the inner rectangle 1904 x 1001 at 8,31. Setting the area itself would push the
        // title bar and borders outside it.
        const QMargins decoration(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                                  frame.bottom() - inner.bottom());
        setGeometry(area.marginsRemoved(decoration));
    }
    raise();
    activateWindow();
}

TfrmReport::TfrmReport(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TfrmReport>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::Window);
    frmReport = this;

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_menu = new QMenuBar(this);
    m_menu->setObjectName(QStringLiteral("MainMenu"));
    layout->setMenuBar(m_menu);
    m_pages = new Report::DesignerSheets(QStringLiteral("PageControl1"), QStringLiteral("frxPreview1"), this);
    layout->addWidget(m_pages);
    m_designer = m_pages->designer();
    m_preview = m_pages->preview();

    auto *bar = new QToolBar(m_pages->previewSheet());
    bar->setObjectName(QStringLiteral("PreviewBar"));
    const QList<QPair<const char *, QPair<QString, QString>>> exports = {
        {QT_TR_NOOP("Exportar PDF"), {QStringLiteral("Arquivos PDF (*.pdf)"), QStringLiteral("pdf")}},
        {QT_TR_NOOP("Exportar HTML"), {QStringLiteral("HTML (*.html)"), QStringLiteral("html")}},
        {QT_TR_NOOP("Exportar JPEG"), {QStringLiteral("JPEG (*.jpg)"), QStringLiteral("jpg")}},
        {QT_TR_NOOP("Exportar BMP"), {QStringLiteral("BMP (*.bmp)"), QStringLiteral("bmp")}}};
    for (const auto &e : exports) {
        QAction *a = bar->addAction(QString());
        a->setText(TrText::remember(a, "TfrmReport", e.first));
        a->setObjectName(QStringLiteral("Export") + e.second.second.toUpper());
        // e is captured by copy, as the exports list is gone once the constructor ends.
        connect(a, &QAction::triggered, this, [this, e] { exportAsk(e.second.first, e.second.second); });
    }
    bar->addSeparator();
    QAction *whole = bar->addAction(QString(), this, [this] { m_preview->setZoomMode(Report::ReportPreview::ZoomMode::WholePage); });
    whole->setText(TrText::remember(whole, "TfrmReport", QT_TR_NOOP("Página inteira")));
    QAction *width = bar->addAction(QString(), this, [this] { m_preview->setZoomMode(Report::ReportPreview::ZoomMode::PageWidth); });
    width->setText(TrText::remember(width, "TfrmReport", QT_TR_NOOP("Largura da página")));
    bar->addAction(QStringLiteral("<"), m_preview, [this] { m_preview->priorPage(); });
    bar->addAction(QStringLiteral(">"), m_preview, [this] { m_preview->nextPage(); });
    m_pages->addPreviewBar(bar);
    // Needs the bar to exist under its object name, because it is looked up by that name. The
    // menus are not built yet and get their first titles in buildMenus.
    retranslateExtras();
    connect(m_pages, &QTabWidget::currentChanged, this, &TfrmReport::PageControl1Change);
    // Changing the sheet is enough: currentChanged then runs PageControl1Change, so both ways into
    // the preview share one path.
    connect(m_designer, &DesignerWidget::previewRequested, this, [this] { m_pages->setCurrentIndex(Report::DesignerSheets::PreviewSheet); });

    m_designer->setTemplate(DefaultReport::balancing());
    // The functions themselves are handed over, not their results, so the designer can call them
    // when it needs the data or a new template.
    m_designer->setReportData(&ReportVariables::categories);
    m_designer->setNewTemplate(&ReportWizard::newBalancingTemplate);
    buildMenus();
}

TfrmReport::~TfrmReport()
{
    if (frmReport == this)
        frmReport = nullptr;
}

// Needs m_menu and m_designer, so the constructor calls it after both are made. The titles go
// through TrText so that retranslateExtras can renew them.
void TfrmReport::buildMenus()
{
    using D = DesignerWidget;
    const auto menu = [this](const char *title, const QString &name, const QList<Report::CommandItem> &items) {
        QMenu *m = m_menu->addMenu(QString());
        m->setTitle(TrText::remember(m, "TfrmReport", title));
        m->setObjectName(name);
        Report::addCommandItems(m, m_designer, items);
        return m;
    };
    // The menu is kept in a variable because Sair is no designer command and has to be added to it
    // separately.
    QMenu *file = menu(QT_TR_NOOP("Arquivo"), QStringLiteral("FileMenu"),
                       {{D::NewCmd, false}, {D::NewReportCmd, false}, {D::NewPageCmd, false}, {D::NewDialogCmd, true},
                        {D::OpenCmd, false}, {D::SaveCmd, false}, {D::SaveAsCmd, true}, {D::PreviewCmd, false},
                        {D::PageSettingsCmd, true}});
    QAction *exit = file->addAction(QString(), this, &TfrmReport::ExitMIClick);
    exit->setText(TrText::remember(exit, "TfrmReport", QT_TR_NOOP("Sair")));
    exit->setObjectName(QStringLiteral("ExitMI"));
    menu(QT_TR_NOOP("Editar"), QStringLiteral("EditMenu"),
         {{D::UndoCmd, false}, {D::RedoCmd, true}, {D::CutCmd, false}, {D::CopyCmd, false}, {D::PasteCmd, true},
          {D::DeleteCmd, false}, {D::DeletePageCmd, false}, {D::SelectAllCmd, true}, {D::GroupCmd, false},
          {D::UngroupCmd, true}, {D::EditCmd, true}, {D::FindCmd, false}, {D::ReplaceCmd, false},
          {D::FindNextCmd, true}, {D::BringToFrontCmd, false}, {D::SendToBackCmd, false}});
    menu(QT_TR_NOOP("Relatório"), QStringLiteral("ReportMenu"),
         {{D::ReportDataCmd, false}, {D::VariablesCmd, false}, {D::ReportStylesCmd, false}, {D::ReportOptionsCmd, false}});
    menu(QT_TR_NOOP("Visualizar"), QStringLiteral("ViewMenu"),
         {{D::ToolbarsCmd, true}, {D::ObjectInspectorCmd, false}, {D::DataTreeCmd, false}, {D::ReportTreeCmd, true},
          {D::ShowRulersCmd, false}, {D::ShowGuidesCmd, false}, {D::DeleteGuidesCmd, true}, {D::OptionsCmd, false}});
    menu(QT_TR_NOOP("Ajuda"), QStringLiteral("HelpMenu"), {{D::HelpContentsCmd, false}});
}

// The designer sheet comes to the front before the file is opened, so it is also in view when
// opening fails and false is returned.
bool TfrmReport::loadTemplate(const QString &path)
{
    m_pages->setCurrentIndex(0);
    return m_designer->openTemplate(path);
}

// False means that maybeSave did not agree; the current template and sheet then stay as they were.
bool TfrmReport::CreateFields(const ReportWizard::Answers &answers)
{
    if (!m_designer->maybeSave())
        return false;
    m_designer->setTemplate(ReportWizard::createFields(answers));
    m_pages->setCurrentIndex(0);
    return true;
}

// Asks about unsaved changes and closes nothing itself. On false the caller has to keep the
// program open.
bool TfrmReport::FormClose()
{
    return m_designer->maybeSave();
}

// Hiding leaves the template in the designer, so the work is still there at the next showEditor.
void TfrmReport::ExitMIClick()
{
    hide();
}

void TfrmReport::PageControl1Change(int index)
{
    if (index == Report::DesignerSheets::PreviewSheet)
        m_pages->showPrepared();
}

// The suffix is compared in lower case, so REL.PDF is a PDF too. What is neither PDF, HTML nor BMP
// is written as JPEG.
bool TfrmReport::exportTo(const QString &path, QString *error)
{
    const Report::Template prepared = Report::prepare(m_designer->document().report()).report;
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("pdf"))
        return Report::exportPdf(prepared, path, error, windowTitle());
    // These are pointers into prepared, which therefore has to outlive the loops below.
    const auto pages = prepared.reportPages();
    if (suffix == QLatin1String("html") || suffix == QLatin1String("htm")) {
        // The title is escaped so that a & or < in it cannot break the markup. Each page is
        // embedded as a base64 PNG, which keeps the export a single file without companions.
        QByteArray html = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>"
                          + windowTitle().toHtmlEscaped().toUtf8() + "</title></head><body>\n";
        for (const Report::Page *p : pages) {
            QByteArray png;
            QBuffer b(&png);
            b.open(QIODevice::WriteOnly);
            Report::renderPage(*p, 96).save(&b, "PNG");
            html += "<p><img alt=\"\" src=\"data:image/png;base64," + png.toBase64() + "\"></p>\n";
        }
        html += "</body></html>\n";
        return AtomicWrite::writeFile(path, html, error);
    }
    const char *format = suffix == QLatin1String("bmp") ? "BMP" : "JPG";
    // One file per page: the first takes the name, the others a page number before the extension.
    for (int i = 0; i < pages.size(); ++i) {
        QString target = path;
        if (i > 0) {
            const QFileInfo fi(path);
            target = fi.path() + QLatin1Char('/') + fi.completeBaseName() + QString::number(i + 1) + QLatin1Char('.')
                     + fi.suffix();
        }
        QByteArray bytes;
        QBuffer b(&bytes);
        b.open(QIODevice::WriteOnly);
        // The page is encoded in memory first, so a failed conversion does not touch the target
        // file.
        if (!Report::renderPage(*pages[i], 150).save(&b, format)) {
            if (error)
                *error = tr("A página não pôde ser convertida em imagem.");
            return false;
        }
        if (!AtomicWrite::writeFile(target, bytes, error))
            return false;
    }
    return true;
}

// The button's suffix is added just when the name has none: rel becomes rel.pdf. A typed one wins,
// so rel.html given to the PDF button is exported as HTML. An empty path means the dialog was
// cancelled.
void TfrmReport::exportAsk(const QString &filter, const QString &suffix)
{
    QString path = Prompter::instance().saveFileName(tr("Exportar"), QString(), filter);
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + suffix;
    QString error;
    if (!exportTo(path, &error))
        Prompter::instance().error(tr("Exportar"), error);
}

// The form's texts are renewed before those made in code, so the latter win where both set the
// same one.
void TfrmReport::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        retranslateExtras();
    }
    QWidget::changeEvent(event);
}

void TfrmReport::retranslateExtras()
{
    // The menus and the preview's tool bar are made in code (the designer's commands translate
    // themselves).
    TrText::retranslate(m_menu);
    TrText::retranslate(this->findChild<QToolBar *>(QStringLiteral("PreviewBar")));
    m_pages->setTabText(Report::DesignerSheets::DesignerSheet, tr("Designer"));
    m_pages->setTabText(Report::DesignerSheets::PreviewSheet, tr("Pré-visualizar"));
}
