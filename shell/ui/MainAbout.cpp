// The about box and the manual of the main window.
#include "platform/core/io/ProgramData.h"
#include "shell/ui/MainMedia.h"
#include "shell/ui/TFormMain.h"
#include "shell/ui/TFormSobre.h"

#include <QDesktopServices>
#include <QDir>
#include <QPointer>
#include <QUrl>

void MainMedia::MenuValdrenaClick()
{
    // exec() below runs a nested event loop in which this method can be called again; the check
    // returns while a box is recorded as open.
    if (m_about)
        return;
    const QPointer<TFormSobre> box = new TFormSobre(&m);
    m_about = box;
    box->asAboutBox();
    box->exec();
    delete box;   // null when the main window went first
}

void MainMedia::actAjudaExecute()
{
    const QString manual = ProgramData::locate(m_helpFile);
    if (manual.isEmpty()) {
        // The message names the manual's path in the first search folder, as one place where it
        // was expected; constFirst() needs that list to hold at least one folder.
        const QString beside = QDir(ProgramData::searchFolders().constFirst()).filePath(m_helpFile);
        m.My_Message(tr("Arquivo de ajuda não encontrado: %1").arg(QDir::toNativeSeparators(beside)));
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(manual)))
        m.My_Message(tr("Nenhum programa abriu o manual: %1").arg(QDir::toNativeSeparators(manual)));
}
