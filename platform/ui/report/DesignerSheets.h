#pragma once
// The window shell around the report designer, one for both programs that show it (the template
// designer program and the template editor inside the analysis program): the designer and the
// preview on two sheets of a tab widget, menu items that run the designer's commands, and the
// designer's manual behind its help command. Each window keeps only what is its own: which
// commands its menus offer, when the preview sheet shows, its size, and what closing does.

#include "platform/ui/report/ReportDesignerWidget.h"

#include <QHash>
#include <QList>
#include <QTabWidget>

class QMenu;
class QToolBar;

namespace Report {

class ReportPreview;

class DesignerSheets : public QTabWidget
{
    Q_OBJECT
public:
    enum Sheet { DesignerSheet = 0, PreviewSheet = 1 };

    // name and previewName: the object names of the tab widget and of the preview, which differ
    // between the two windows.
    DesignerSheets(const QString &name, const QString &previewName, QWidget *parent = nullptr);

    DesignerWidget *designer() const { return m_designer; }
    ReportPreview *preview() const { return m_preview; }
    // Puts a bar (of the preview sheet) above the preview.
    void addPreviewBar(QToolBar *bar);
    QWidget *previewSheet() const { return widget(PreviewSheet); }

    // The designer's current template prepared as a report, on the preview.
    void showPrepared();

    // The designer's manual (relatorio.pdf beside the program, else in the installed data folder);
    // a warning names the file looked for when it is missing or cannot be opened.
    static void openManual();

private:
    DesignerWidget *m_designer;
    ReportPreview *m_preview;
};

// One menu item bound to a designer command (its caption, icon, shortcut and state follow it).
struct CommandItem
{
    CommandItem(DesignerWidget::Command c, bool separator = false, const char *objectName = nullptr,
                const QString &ownCaption = QString())
        : command(c), separatorAfter(separator), name(objectName), caption(ownCaption)
    {
    }
    DesignerWidget::Command command;
    bool separatorAfter;   // a separator follows the item
    const char *name;      // object name; null: the command's, with "Cmd" made "MI"
    QString caption;       // the item's own caption; empty: the command's
};

// Adds the items to menu; each item made is put in made (by object name) when given.
void addCommandItems(QMenu *menu, DesignerWidget *designer, const QList<CommandItem> &items,
                     QHash<QString, QAction *> *made = nullptr);

} // namespace Report
