/*
 * Puts the designer and its preview on two tabs, and fills menus with items that run the
 * designer's commands. The preview does not follow edits by itself: showPrepared takes the
 * designer's current template, prepares it and hands the result over. A help request from the
 * designer ends in openManual, which asks the program data first and then tries beside the
 * program.
 */
#include "platform/ui/report/DesignerSheets.h"

#include "platform/core/io/ProgramData.h"
#include "platform/core/prompt/Prompter.h"
#include "platform/core/report/ReportPrepare.h"
#include "platform/ui/report/ActionBinding.h"
#include "platform/ui/report/ReportPreview.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

namespace Report {

namespace {

// A sheet that holds one widget edge to edge.
QVBoxLayout *sheetLayout(QWidget *sheet)
{
    auto *box = new QVBoxLayout(sheet);
    box->setContentsMargins(0, 0, 0, 0);
    return box;
}

} // namespace

DesignerSheets::DesignerSheets(const QString &name, const QString &previewName, QWidget *parent) : QTabWidget(parent)
{
    setObjectName(name);
    auto *designerSheet = new QWidget(this);
    designerSheet->setObjectName(QStringLiteral("DesignerSheet"));
    m_designer = new DesignerWidget(designerSheet);
    sheetLayout(designerSheet)->addWidget(m_designer);
    // The tabs must be added in the order of the Sheet enum, whose values serve as tab indexes in
    // setCurrentIndex and previewSheet.
    addTab(designerSheet, QString());

    auto *previewSheet = new QWidget(this);
    previewSheet->setObjectName(QStringLiteral("PreviewSheet"));
    m_preview = new ReportPreview(previewSheet);
    m_preview->setObjectName(previewName);
    sheetLayout(previewSheet)->addWidget(m_preview);
    addTab(previewSheet, QString());
    setCurrentIndex(DesignerSheet);

    connect(m_designer, &DesignerWidget::helpRequested, this, &DesignerSheets::openManual);
}

void DesignerSheets::addPreviewBar(QToolBar *bar)
{
    // The cast relies on sheetLayout having given the sheet a QVBoxLayout. Index 0 puts a later
    // bar above an earlier one.
    static_cast<QVBoxLayout *>(previewSheet()->layout())->insertWidget(0, bar);
}

void DesignerSheets::showPrepared()
{
    m_preview->setReport(prepare(m_designer->document().report()).report);
}

void DesignerSheets::openManual()
{
    QString manual = ProgramData::locate(QStringLiteral("relatorio.pdf"));
    if (manual.isEmpty())
        manual = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("relatorio.pdf"));
    // A missing file is never passed to openUrl; either failure gives the same warning.
    if (!QFileInfo::exists(manual) || !QDesktopServices::openUrl(QUrl::fromLocalFile(manual)))
        Prompter::instance().warning(tr("Conteúdo da Ajuda..."),
                                     tr("O manual não foi encontrado:\n%1").arg(QDir::toNativeSeparators(manual)));
}

void addCommandItems(QMenu *menu, DesignerWidget *designer, const QList<CommandItem> &items, QHash<QString, QAction *> *made)
{
    for (const CommandItem &it : items) {
        QAction *command = designer->action(it.command);
        QAction *a = menu->addAction(QString());
        // objectName() returns a copy, so replace leaves the command's own name alone: a command
        // named "InsertMemoCmd" would give the item "InsertMemoMI".
        a->setObjectName(it.name ? QString::fromLatin1(it.name)
                                 : command->objectName().replace(QStringLiteral("Cmd"), QStringLiteral("MI")));
        bindAction(a, command, designer, it.caption);
        if (made)
            made->insert(a->objectName(), a);
        if (it.separatorAfter)
            menu->addSeparator();
    }
}

} // namespace Report
