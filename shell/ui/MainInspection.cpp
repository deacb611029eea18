// The main window's inspection export: collecting the inspection files below a folder
// (BuscaArquivoInspec, "Buscando" in StatusPaneDir) and exporting ListaInspec into a workbook
// (ExportaInspecExcel), which is then opened. The data-folder tree's "Exporta Inspeção", the
// file browser and the route window reach it through InspectionExporter.

#include "shell/ui/MainInspection.h"
#include "shell/ui/TFormMain.h"

#include "common/core/StoredPath.h"
#include "common/iface/InspectionExport.h"
#include "files/ui/DataTreePanel.h"
#include "platform/core/prompt/Prompter.h"
#include "routes/core/inspection/InspectionWorkbook.h"
#include "shell/core/MainModel.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QLabel>
#include <QStatusBar>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

namespace {

class MainInspectionExporter : public QObject, public InspectionExporter
{
public:
    MainInspectionExporter(MainInspection *inspection, MainModel *model) : QObject(inspection), m(inspection), m_model(model)
    {
        InspectionExporter::setInstance(this);
    }
    ~MainInspectionExporter() override
    {
        if (&InspectionExporter::instance() == this)
            InspectionExporter::setInstance(nullptr);
    }

    void exportFolder(const QString &folder) override { m->exportInspectionFolder(folder); }
    void exportFiles(const QStringList &files, const QString &workbook) override
    {
        m_model->ListaInspec = files;
        m->ExportaInspecExcel(workbook);
    }

private:
    MainInspection *m;
    MainModel *m_model;
};

} // namespace

MainInspection::MainInspection(TFormMain &main, MainModel *model, DataTreePanel *tree)
    : QObject(&main), m(main), m_model(model)
{
    new MainInspectionExporter(this, m_model);
    // The written workbook is opened in the spreadsheet program of the desktop; when no
    // program opens it (none for the type, or no desktop at all) the user learns where it is.
    openWorkbook = [this](const QString &path) {
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
            m.My_Message(tr("Nenhum programa abriu a planilha. Ela foi gravada em:") + QLatin1Char('\n')
                       + QDir::toNativeSeparators(path));
    };

    StatusPaneDir = new QLabel(&m);
    StatusPaneDir->setObjectName(QStringLiteral("StatusPaneDir"));
    m.statusBar()->addWidget(StatusPaneDir);

    if (tree) {
        connect(tree->MenuExportaInspec, &QAction::triggered, this, [this, tree] {
            const QString folder = tree->selectedFolder();
            if (!folder.isEmpty())
                exportInspectionFolder(folder);
        });
    }
}

void MainInspection::BuscaArquivoInspec(const QString &Dir)
{
    InspectionWorkbook::BuscaArquivoInspec(m_model->DiretorioBase, Dir, m_model->ListaInspec, [this](const QString &rel) {
        StatusPaneDir->setText(rel.isEmpty() ? QString() : tr("Buscando") + QLatin1Char(' ') + QDir::toNativeSeparators(rel));
        StatusPaneDir->repaint();
    });
}

void MainInspection::exportInspectionFolder(const QString &folder)
{
    m_model->ListaInspec.clear();
    BuscaArquivoInspec(folder);
    ExportaInspecExcel(QString());
}

// The files are read and the workbook written (or extended) on a worker: a large workbook of
// another program takes its time, and the window keeps answering meanwhile. The result (the
// counts, a message, the workbook opened) is shown when it is done. One export at a time; one
// still running at the program's end finishes its file first (the thread pool is waited for).
bool MainInspection::ExportaInspecExcel(const QString &NomeExcel)
{
    if (m_inspectionExport) {
        m.My_Message(tr("A exportação da inspeção anterior ainda está em andamento"));
        return false;
    }
    const QDateTime now = QDateTime::currentDateTime();
    QString workbook = NomeExcel;
    if (workbook.isEmpty()) {
        // No workbook of its own: the user says where it goes, the sheet's name proposed.
        QString folder = m_model->DiretorioBase;
        const QStringList files = m_model->ListaInspec;
        if (const StoredPath::Inside first = StoredPath::resolveInside(m_model->DiretorioBase, files.value(0));
            !files.isEmpty() && first.ok())
            folder = QFileInfo(first.path).absolutePath();
        workbook = Prompter::instance().saveFileName(
            tr("Exporta Inspeção"), QDir(folder).filePath(InspectionWorkbook::sheetName(now) + QStringLiteral(".xlsx")),
            tr("Planilhas") + QStringLiteral(" (*.xlsx)"));
        if (workbook.isEmpty())
            return false;
        if (QFileInfo(workbook).suffix().isEmpty())
            workbook += QStringLiteral(".xlsx");
    }
    using Watcher = QFutureWatcher<InspectionWorkbook::Result>;
    auto *watcher = new Watcher(this);
    m_inspectionExport = watcher;
    StatusPaneDir->setText(tr("Exportando inspeção"));
    connect(watcher, &Watcher::finished, this, [this, watcher] {
        const InspectionWorkbook::Result r = watcher->result();
        watcher->deleteLater();
        m_inspectionExport = nullptr;
        StatusPaneDir->clear();
        for (int code = 0; code < int(r.counts.size()); ++code)
            Conta_Condicao[code] = r.counts[size_t(code)];
        if (!r.message.isEmpty())
            m.My_Message(r.message);
        if (r.status != InspectionWorkbook::Result::Status::Failed && openWorkbook)
            openWorkbook(r.path);
    });
    watcher->setFuture(QtConcurrent::run([base = m_model->DiretorioBase, files = m_model->ListaInspec, workbook, now] {
        return InspectionWorkbook::exportTo(base, files, workbook, now);
    }));
    return true;
}
