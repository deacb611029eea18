/*
 * Builds the report designer's window: a canvas in the middle, docks for the inspector and the two
 * trees, and a table of commands shared by tool bars, menus and shortcuts. Commands change the
 * document held in m_doc and then call refresh(), which compares the document's change count with
 * the last one seen and rebuilds the canvas, trees and inspector only when it moved.
 * updateActions() then derives which commands are enabled from the selection, the undo state and
 * the clipboard. The constructor must make an action before anything looks it up, and must fill
 * the bar table before bars are arranged. Replacing the document from a command goes through
 * maybeSave() first, so cancelling or a failed save leaves it untouched.
 */
#include "platform/ui/report/ReportDesignerWidget.h"
#include "platform/ui/window/TrText.h"

#include <QComboBox>
#include <QFontComboBox>

#include "platform/core/prompt/Prompter.h"
#include "platform/core/report/ReportXml.h"
#include "platform/ui/report/DesignerCanvas.h"
#include "platform/ui/report/DesignerDialogs.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QFileInfo>
#include <QHeaderView>
#include <QIcon>
#include <QMenu>
#include <QMimeData>
#include <QScrollArea>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeWidget>

namespace Report {

namespace {

// Private clipboard type for copied objects. Cut and copy write it, and both the paste handler and
// updateActions() test for it, so text copied elsewhere does not enable pasting.
const QString kClipFormat = QStringLiteral("application/x-zuno-report");
// Carries the bare variable name of a drag. A drop target has to test for the same string.
const QString kVariableFormat = QStringLiteral("application/x-zuno-report-variable");

// The data tree: variables by category; dragging a variable carries its name.
class DataTree : public QTreeWidget
{
public:
    using QTreeWidget::QTreeWidget;

protected:
    // Only a leaf under a category yields data. Returning null makes the item view start no drag
    // at all, so category rows stay put.
    QMimeData *mimeData(const QList<QTreeWidgetItem *> &items) const override
    {
        if (items.isEmpty() || items.first()->childCount() > 0 || !items.first()->parent())
            return nullptr;
        auto *m = new QMimeData;
        // Two forms of one variable: for "Total" the private format holds the UTF-8 bytes of
        // Total, and the plain text is "[Total]", which an ordinary text field can accept.
        m->setData(kVariableFormat, items.first()->text(0).toUtf8());
        m->setText(QLatin1Char('[') + items.first()->text(0) + QLatin1Char(']'));
        return m;
    }
};

} // namespace

// The order matters here: actions come before the tool bars that show them, m_bars before the View
// commands that toggle its entries, and the first refresh() after every command it reads.
DesignerWidget::DesignerWidget(QWidget *parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frxDesigner"));
    // QMainWindow makes itself a top-level window even when it has a parent; resetting the flag
    // lets the designer sit inside another widget's layout.
    setWindowFlags(Qt::Widget);

    m_canvas = new DesignerCanvas(this);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("DesignScroll"));
    m_scroll->setWidget(m_canvas);
    m_scroll->setAlignment(Qt::AlignCenter);
    setCentralWidget(m_scroll);
    connect(m_canvas, &DesignerCanvas::editRequested, this, &DesignerWidget::editSelected);

    m_dataTree = new DataTree(this);
    m_dataTree->setObjectName(QStringLiteral("DataTree"));
    m_dataTree->setHeaderHidden(true);
    m_dataTree->setDragEnabled(true);
    m_reportTree = new QTreeWidget(this);
    m_reportTree->setObjectName(QStringLiteral("ReportTree"));
    m_reportTree->setHeaderHidden(true);
    // A page row has no parent and is ignored. For an object row, the parent's position serves as
    // the page index, which works because refreshTrees() adds the pages in the report's order. The
    // item must not be used after refresh(), since that may clear this tree and delete it.
    connect(m_reportTree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) {
        if (!item->parent())
            return;
        m_doc.setCurrentPage(m_reportTree->indexOfTopLevelItem(item->parent()));
        m_doc.select({item->text(0)});
        refresh();
    });
    m_inspector = new QTableWidget(0, 2, this);
    m_inspector->setObjectName(QStringLiteral("ObjectInspector"));
    m_inspector->horizontalHeader()->setStretchLastSection(true);
    m_inspector->verticalHeader()->hide();
    m_inspector->setHorizontalHeaderLabels({tr("Propriedade"), tr("Valor")});
    m_inspector->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                 | QAbstractItemView::SelectedClicked);
    // cellChanged is emitted when code sets a cell as well as when the user edits one, which
    // matters to anything that fills this table.
    connect(m_inspector, &QTableWidget::cellChanged, this, &DesignerWidget::inspectorEdited);
    installInspectorDelegate();

    // Takes the untranslated title, because TrText keeps the source text with the dock and
    // changeEvent() has it translated again later. The object name identifies the dock to
    // QMainWindow's saveState() and restoreState(), so it should stay stable.
    auto dock = [this](QWidget *w, const char *title, const QString &name, Qt::DockWidgetArea area) {
        auto *d = new QDockWidget(this);
        d->setWindowTitle(TrText::remember(d, staticMetaObject.className(), title));
        d->setObjectName(name);
        d->setWidget(w);
        addDockWidget(area, d);
        return d;
    };
    m_inspectorDock = dock(m_inspector, QT_TR_NOOP("Inspetor de Objetos"), QStringLiteral("FInspector"), Qt::LeftDockWidgetArea);
    m_dataDock = dock(m_dataTree, QT_TR_NOOP("Árvore de Dados"), QStringLiteral("FDataTree"), Qt::RightDockWidgetArea);
    m_reportDock = dock(m_reportTree, QT_TR_NOOP("Árvore do Relatório"), QStringLiteral("FReportTree"), Qt::RightDockWidgetArea);

    // File
    connect(make(NewCmd, QT_TR_NOOP("Novo..."), QStringLiteral("NewCmd")), &QAction::triggered, this, [this] {
        // False means the user cancelled or the save failed; the current template is then kept.
        if (maybeSave())
            startNewReport();
    });
    connect(make(NewReportCmd, QT_TR_NOOP("Novo Relatório"), QStringLiteral("NewReportCmd"), QKeySequence::New), &QAction::triggered,
            this, [this] {
                if (maybeSave())
                    startNewReport();
            });
    connect(make(NewPageCmd, QT_TR_NOOP("Nova Página"), QStringLiteral("NewPageCmd")), &QAction::triggered, this,
            [this] { m_doc.newPage(); refresh(); });
    make(NewDialogCmd, QT_TR_NOOP("Novo Diálogo"), QStringLiteral("NewDialogCmd"));
    connect(make(OpenCmd, QT_TR_NOOP("Abrir..."), QStringLiteral("OpenCmd"), QKeySequence::Open), &QAction::triggered, this, [this] {
        const QString path = Prompter::instance().openFileName(tr("Abrir modelo"), QFileInfo(m_doc.path()).path(),
                                                               tr("Modelos de relatório (*.fr3)"));
        // An empty path is a cancelled dialog. The question about unsaved changes is left to
        // openTemplate(), so it comes after the file has been picked.
        if (!path.isEmpty())
            openTemplate(path);
    });
    connect(make(SaveCmd, QT_TR_NOOP("Salvar"), QStringLiteral("SaveCmd"), QKeySequence::Save), &QAction::triggered, this,
            &DesignerWidget::save);
    connect(make(SaveAsCmd, QT_TR_NOOP("Salvar como..."), QStringLiteral("SaveAsCmd")), &QAction::triggered, this,
            &DesignerWidget::saveAs);
    connect(make(PreviewCmd, QT_TR_NOOP("Pré-visualizar"), QStringLiteral("PreviewCmd")), &QAction::triggered, this,
            &DesignerWidget::previewRequested);
    connect(make(PageSettingsCmd, QT_TR_NOOP("Configurar Página..."), QStringLiteral("PageSettingsCmd")), &QAction::triggered,
            this, &DesignerWidget::editPageSettings);

    // Edit
    connect(make(UndoCmd, QT_TR_NOOP("Desfazer"), QStringLiteral("UndoCmd"), QKeySequence::Undo), &QAction::triggered, this,
            [this] { m_doc.undo(); refresh(); });
    connect(make(RedoCmd, QT_TR_NOOP("Refazer"), QStringLiteral("RedoCmd"), QKeySequence::Redo), &QAction::triggered, this,
            [this] { m_doc.redo(); refresh(); });
    connect(make(CutCmd, QT_TR_NOOP("Recortar"), QStringLiteral("CutCmd"), QKeySequence::Cut), &QAction::triggered, this, [this] {
        QByteArray clip;
        // The clipboard is replaced only when something was really cut. It takes ownership of the
        // mime data, so m is not deleted here.
        if (m_doc.cut(&clip)) {
            auto *m = new QMimeData;
            m->setData(kClipFormat, clip);
            QApplication::clipboard()->setMimeData(m);
        }
        refresh();
    });
    connect(make(CopyCmd, QT_TR_NOOP("Copiar"), QStringLiteral("CopyCmd"), QKeySequence::Copy), &QAction::triggered, this, [this] {
        const QByteArray clip = m_doc.copySelection();
        // With nothing to copy, whatever the clipboard already holds is kept.
        if (clip.isEmpty())
            return;
        auto *m = new QMimeData;
        m->setData(kClipFormat, clip);
        QApplication::clipboard()->setMimeData(m);
        updateActions();
    });
    connect(make(PasteCmd, QT_TR_NOOP("Colar"), QStringLiteral("PasteCmd"), QKeySequence::Paste), &QAction::triggered, this,
            [this] {
                const QMimeData *m = QApplication::clipboard()->mimeData();
                // Checked again although updateActions() disables the command, because the
                // clipboard belongs to the whole desktop and its mime data can be null.
                if (m && m->hasFormat(kClipFormat))
                    m_doc.paste(m->data(kClipFormat));
                refresh();
            });
    connect(make(DeleteCmd, QT_TR_NOOP("Excluir"), QStringLiteral("DeleteCmd"), QKeySequence::Delete), &QAction::triggered,
            this, [this] { m_doc.deleteSelection(); refresh(); });
    connect(make(DeletePageCmd, QT_TR_NOOP("Excluir Página"), QStringLiteral("DeletePageCmd")), &QAction::triggered, this,
            [this] { m_doc.deletePage(); refresh(); });
    connect(make(SelectAllCmd, QT_TR_NOOP("Selecionar Tudo"), QStringLiteral("SelectAllCmd"), QKeySequence::SelectAll),
            &QAction::triggered, this, [this] { m_doc.selectAll(); refresh(); });
    connect(make(GroupCmd, QT_TR_NOOP("Agrupar"), QStringLiteral("GroupCmd")), &QAction::triggered, this,
            [this] { m_doc.group(); refresh(); });
    connect(make(UngroupCmd, QT_TR_NOOP("Desagrupar"), QStringLiteral("UngroupCmd")), &QAction::triggered, this,
            [this] { m_doc.ungroup(); refresh(); });
    connect(make(EditCmd, QT_TR_NOOP("Editar"), QStringLiteral("EditCmd")), &QAction::triggered, this, &DesignerWidget::editSelected);
    connect(make(FindCmd, QT_TR_NOOP("Localizar"), QStringLiteral("FindCmd"), QKeySequence::Find), &QAction::triggered, this,
            [this] { findText(false); });
    connect(make(ReplaceCmd, QT_TR_NOOP("Substituir"), QStringLiteral("ReplaceCmd"), QKeySequence::Replace), &QAction::triggered,
            this, [this] { findText(true); });
    connect(make(FindNextCmd, QT_TR_NOOP("Localizar Próximo"), QStringLiteral("FindNextCmd"), QKeySequence::FindNext),
            &QAction::triggered, this, [this] {
                if (!m_doc.findNext())
                    Prompter::instance().information(tr("Localizar"), tr("Texto não encontrado."));
                refresh();
            });
    connect(make(BringToFrontCmd, QT_TR_NOOP("Trazer para a Frente"), QStringLiteral("BringToFrontCmd")), &QAction::triggered, this,
            [this] { m_doc.bringToFront(); refresh(); });
    connect(make(SendToBackCmd, QT_TR_NOOP("Enviar para Trás"), QStringLiteral("SendToBackCmd")), &QAction::triggered, this,
            [this] { m_doc.sendToBack(); refresh(); });

    // Report
    connect(make(ReportDataCmd, QT_TR_NOOP("Dados..."), QStringLiteral("ReportDataCmd")), &QAction::triggered, this,
            &DesignerWidget::chooseReportData);
    connect(make(VariablesCmd, QT_TR_NOOP("Variáveis..."), QStringLiteral("VariablesCmd")), &QAction::triggered, this,
            &DesignerWidget::editVariables);
    connect(make(ReportStylesCmd, QT_TR_NOOP("Estilos..."), QStringLiteral("ReportStylesCmd")), &QAction::triggered, this,
            &DesignerWidget::editStyles);
    connect(make(ReportOptionsCmd, QT_TR_NOOP("Opções..."), QStringLiteral("ReportOptionsCmd")), &QAction::triggered, this,
            &DesignerWidget::editReportOptions);

    // View: tool bars and tool windows
    QToolBar *standard = addToolBar(QString());
    standard->setObjectName(QStringLiteral("StandardTB"));
    standard->setWindowTitle(TrText::remember(standard, staticMetaObject.className(), QT_TR_NOOP("Padrão")));
    // action() finds these because each was made above; a command added to this list needs its
    // make() call before this point.
    for (Command c : {NewReportCmd, OpenCmd, SaveCmd, PreviewCmd, CutCmd, CopyCmd, PasteCmd, UndoCmd, RedoCmd})
        standard->addAction(action(c));
    QToolBar *text = addToolBar(QString());
    text->setObjectName(QStringLiteral("TextTB"));
    text->setWindowTitle(TrText::remember(text, staticMetaObject.className(), QT_TR_NOOP("Texto")));
    text->addAction(action(EditCmd));
    text->addAction(action(FindCmd));
    text->addSeparator();
    QToolBar *frame = addToolBar(QString());
    frame->setObjectName(QStringLiteral("FrameTB"));
    frame->setWindowTitle(TrText::remember(frame, staticMetaObject.className(), QT_TR_NOOP("Moldura")));
    QToolBar *align = addToolBar(QString());
    align->setObjectName(QStringLiteral("AlignTB"));
    align->setWindowTitle(TrText::remember(align, staticMetaObject.className(), QT_TR_NOOP("Paleta de Alinhamento")));
    buildFormatBars(text, frame, align);
    // In rows as the width allows (arrangeToolBars).
    for (QToolBar *b : {standard, text, frame, align})
        addToolBar(Qt::TopToolBarArea, b);
    m_bars = {{StandardTBCmd, standard}, {TextTBCmd, text}, {FrameTBCmd, frame}, {AlignTBCmd, align}};
    // The loop over barCmds below reads m_bars[ObjectTBCmd] and dereferences it, so the object bar
    // has to be in the table once this returns.
    buildObjectBar();

    QAction *toolbars = make(ToolbarsCmd, QT_TR_NOOP("Barras de Ferramentas"), QStringLiteral("ToolbarsCmd"));
    auto *barsMenu = new QMenu(this);
    toolbars->setMenu(barsMenu);
    const QList<QPair<Command, const char *>> barCmds = {{StandardTBCmd, QT_TR_NOOP("Padrão")}, {TextTBCmd, QT_TR_NOOP("Texto")},
                                                         {FrameTBCmd, QT_TR_NOOP("Moldura")}, {AlignTBCmd, QT_TR_NOOP("Paleta de Alinhamento")},
                                                         {ObjectTBCmd, QT_TR_NOOP("Objetos")}};
    for (const auto &b : barCmds) {
        // The name is derived from the bar's own: "StandardTB" gives "StandardTBCmd".
        QAction *a = make(b.first, b.second, m_bars[b.first]->objectName() + QStringLiteral("Cmd"));
        // The check mark is set before the signals are connected, so this initial state does not
        // trigger a rearrangement for each bar.
        a->setCheckable(true);
        a->setChecked(true);
        connect(a, &QAction::toggled, m_bars[b.first], &QToolBar::setVisible);
        // Hiding a bar can leave the row numbers as they were, say {0,0,0,0} before and after.
        // Emptying the cache makes arrangeToolBars() lay the bars out anyway.
        connect(a, &QAction::toggled, this, [this] { m_barRows.clear(); arrangeToolBars(); });
        barsMenu->addAction(a);
    }
    const QList<QPair<Command, QDockWidget *>> docks = {
        {ObjectInspectorCmd, m_inspectorDock}, {DataTreeCmd, m_dataDock}, {ReportTreeCmd, m_reportDock}};
    const char *const dockTexts[] = {QT_TR_NOOP("Inspetor de Objetos"), QT_TR_NOOP("Árvore de Dados"), QT_TR_NOOP("Árvore do Relatório")};
    const QStringList dockNames = {QStringLiteral("ObjectInspectorCmd"), QStringLiteral("DataTreeCmd"),
                                   QStringLiteral("ReportTreeCmd")};
    for (int i = 0; i < docks.size(); ++i) {
        QAction *a = make(docks[i].first, dockTexts[i], dockNames[i]);
        a->setCheckable(true);
        a->setChecked(true);
        connect(a, &QAction::toggled, docks[i].second, &QDockWidget::setVisible);
        // Keeps the menu's check mark right when the dock is closed by its own button. The signal
        // also fires when a dock is covered by another tab or its window is hidden, so isHidden()
        // is asked instead, which tells only whether the dock itself was hidden. The blocker stops
        // toggled from calling setVisible() back on the dock.
        connect(docks[i].second, &QDockWidget::visibilityChanged, a, [a, d = docks[i].second] {
            QSignalBlocker b(a);
            a->setChecked(!d->isHidden());
        });
    }
    QAction *rulers = make(ShowRulersCmd, QT_TR_NOOP("Réguas"), QStringLiteral("ShowRulersCmd"));
    rulers->setCheckable(true);
    rulers->setChecked(true);
    connect(rulers, &QAction::toggled, m_canvas, &DesignerCanvas::setRulers);
    // Guides are pulled from the rulers; objects being moved snap to them while they show.
    QAction *guides = make(ShowGuidesCmd, QT_TR_NOOP("Guias"), QStringLiteral("ShowGuidesCmd"));
    guides->setCheckable(true);
    guides->setChecked(true);
    // A repaint is enough, as the state lives in the action itself and is read through
    // guidesShown(). qOverload<> picks the update() without arguments; the signal's bool is
    // dropped.
    connect(guides, &QAction::toggled, m_canvas, qOverload<>(&QWidget::update));
    connect(make(DeleteGuidesCmd, QT_TR_NOOP("Excluir Guias"), QStringLiteral("DeleteGuidesCmd")), &QAction::triggered, this,
            [this] { m_canvas->guides().clear(); m_canvas->update(); });
    connect(make(OptionsCmd, QT_TR_NOOP("Opções..."), QStringLiteral("OptionsCmd")), &QAction::triggered, this, [this] {
        // Snap and zoom belong to the view and not to the template, so they do not pass through
        // m_doc. refresh() would see no new change count, hence the direct relayout() for the new
        // zoom.
        DesignerOptionsDialog dlg(m_snap, m_zoom, this);
        if (dlg.exec() == QDialog::Accepted) {
            m_snap = dlg.snapToGrid();
            m_zoom = dlg.zoom();
            m_canvas->relayout();
        }
    });
    connect(make(HelpContentsCmd, QT_TR_NOOP("Conteúdo da Ajuda..."), QStringLiteral("HelpContentsCmd")), &QAction::triggered,
            this, &DesignerWidget::helpRequested);

    // Dialog pages need the template's script language, which is never run here; the report's
    // data is there once a program says what it is (setReportData).
    for (Command c : {NewDialogCmd, ReportDataCmd})
        action(c)->setEnabled(false);
    // Images from the desktop's icon theme, where it has them (menu items take them over).
    const QList<QPair<Command, const char *>> icons = {
        {NewReportCmd, "document-new"}, {OpenCmd, "document-open"}, {SaveCmd, "document-save"},
        {SaveAsCmd, "document-save-as"}, {PreviewCmd, "document-print-preview"},
        {PageSettingsCmd, "document-page-setup"}, {UndoCmd, "edit-undo"}, {RedoCmd, "edit-redo"},
        {CutCmd, "edit-cut"}, {CopyCmd, "edit-copy"}, {PasteCmd, "edit-paste"}, {DeleteCmd, "edit-delete"},
        {SelectAllCmd, "edit-select-all"}, {FindCmd, "edit-find"}, {ReplaceCmd, "edit-find-replace"},
        {BringToFrontCmd, "go-top"}, {SendToBackCmd, "go-bottom"}, {HelpContentsCmd, "help-contents"}};
    // Where the theme lacks an icon, the action's icon is left as it is.
    for (const auto &i : icons)
        if (QIcon::hasThemeIcon(QString::fromLatin1(i.second)))
            action(i.first)->setIcon(QIcon::fromTheme(QString::fromLatin1(i.second)));
    // Another program can change the clipboard at any moment, so the paste command follows this
    // signal as well as the designer's own edits. updateActions() reads commands made throughout
    // this constructor, which is why the connection and the first refresh() come last.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &DesignerWidget::updateActions);
    refresh();
}

void DesignerWidget::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    arrangeToolBars();
}

// Spreads the four top bars over as many rows as the width needs. It first computes a row number
// for each bar and touches the layout only if the numbers differ from m_barRows, so most steps of
// a window resize cost little. Callers that need a rebuild regardless empty m_barRows first: it
// then cannot equal a list of four.
void DesignerWidget::arrangeToolBars()
{
    const QList<QToolBar *> order = {m_bars.value(StandardTBCmd), m_bars.value(TextTBCmd), m_bars.value(FrameTBCmd),
                                     m_bars.value(AlignTBCmd)};
    // A bar needs its own width and a little for its handle and the layout's spacing.
    const int available = width() - 4;
    // The lookup by StandardTBCmd + i needs the four bar commands to be consecutive in the enum
    // and in the same sequence as the order list.
    QList<bool> shown;
    for (int i = 0; i < order.size(); ++i) {
        const QAction *a = action(Command(StandardTBCmd + i));
        shown << (!a || a->isChecked());       // the View menu's choice (shown before it exists)
    }
    // With a width of 800, 796 is available. Size hints of 300, 250, 200 and 150 need 306, 256,
    // 206 and 156: the first three add up to 768 and fit, the fourth would make 924, so the rows
    // are {0,0,0,1}.
    QList<int> rows;
    int row = 0, used = 0;
    for (int i = 0; i < order.size(); ++i) {
        const int need = order[i]->sizeHint().width() + 6;
        // The test on used keeps a bar wider than the window on the current row when that row is
        // empty, instead of leaving an empty row above it. Hidden bars take no room and cannot
        // start a row.
        if (shown[i] && used > 0 && used + need > available) {
            ++row;
            used = 0;
        }
        if (shown[i])
            used += need;
        rows << row;
    }
    if (rows == m_barRows)
        return;
    m_barRows = rows;
    // All four are taken out before any is put back, so the new breaks fall between them in a
    // known order.
    for (QToolBar *b : order)
        removeToolBar(b);
    for (int i = 0; i < order.size(); ++i) {
        if (i > 0 && rows[i] != rows[i - 1])
            addToolBarBreak(Qt::TopToolBarArea);
        addToolBar(Qt::TopToolBarArea, order[i]);
        // removeToolBar() hides a bar and adding it again does not show it, so the visibility is
        // set each time.
        order[i]->setVisible(shown[i]);
    }
}

void DesignerWidget::changeEvent(QEvent *event)
{
    // The commands, tool bars and tool windows are made in code: their texts are set again.
    if (event->type() == QEvent::LanguageChange && m_inspector) {
        // TrText handles the texts registered through remember(). The header labels and tool tips
        // below were set with plain tr() and must be renewed by hand.
        TrText::retranslate(this);
        // Translated captions can change the width of a bar, so the old row division no longer
        // counts.
        m_barRows.clear();
        arrangeToolBars();
        m_inspector->setHorizontalHeaderLabels({tr("Propriedade"), tr("Valor")});
        if (m_fontName)
            m_fontName->setToolTip(tr("Fonte"));
        if (m_fontSize)
            m_fontSize->setToolTip(tr("Tamanho da fonte"));
        if (m_frameWidth)
            m_frameWidth->setToolTip(tr("Espessura da moldura"));
    }
    QMainWindow::changeEvent(event);
}

// Creates a command, owned by this widget, and registers it under c for action(). The text is
// passed untranslated so it can follow a language change. Calling it twice for one command would
// replace the table entry while the first action lives on.
QAction *DesignerWidget::make(Command c, const char *text, const QString &objectName, const QKeySequence &key)
{
    auto *a = new QAction(this);
    a->setText(TrText::remember(a, staticMetaObject.className(), text));
    a->setObjectName(objectName);
    if (!key.isEmpty()) {
        a->setShortcut(key);
        // The shortcut works only while the focus is in the designer, so an embedding window can
        // use the same keys elsewhere. A shortcut fires only for a widget the action was added to,
        // hence addAction().
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
    }
    m_actions.insert(c, a);
    return a;
}

// Null for a command that has no tool bar.
QToolBar *DesignerWidget::toolBar(Command c) const
{
    return m_bars.value(c);
}

// Sets the docks and their check marks separately, because a dock in a window not yet on screen
// may send no visibilityChanged. A changed check mark calls setVisible() with the value already
// set, so nothing loops.
void DesignerWidget::setToolWindowsVisible(bool inspector, bool dataTree, bool reportTree)
{
    m_inspectorDock->setVisible(inspector);
    m_dataDock->setVisible(dataTree);
    m_reportDock->setVisible(reportTree);
    action(ObjectInspectorCmd)->setChecked(inspector);
    action(DataTreeCmd)->setChecked(dataTree);
    action(ReportTreeCmd)->setChecked(reportTree);
}

// The function is called anew for each new report. An empty one brings back the document's own
// blank report.
void DesignerWidget::setNewTemplate(std::function<Template()> make)
{
    m_newTemplate = std::move(make);
}

// Does not ask about unsaved changes; the commands call maybeSave() before it.
void DesignerWidget::startNewReport()
{
    if (m_newTemplate) {
        setTemplate(m_newTemplate());
        return;
    }
    m_doc.newReport();
    m_doc.setReport(m_doc.report());
    refresh();
}

// Replaces the document without asking, so a caller that may lose edits has to call maybeSave()
// itself.
void DesignerWidget::setTemplate(const Template &t, const QString &path)
{
    m_doc.setReport(t, path);
    refresh();
}

bool DesignerWidget::guidesShown() const
{
    return action(ShowGuidesCmd)->isChecked();
}

bool DesignerWidget::openTemplate(const QString &path)
{
    // Asked before loading, since a successful load replaces the document.
    if (!maybeSave())
        return false;
    QString error;
    // Returns false both here and after a cancelled question, but only the failed load shows a
    // message.
    if (!m_doc.load(path, &error)) {
        Prompter::instance().error(tr("Abrir modelo"), error);
        return false;
    }
    refresh();
    return true;
}

// The result matters to maybeSave(): false, from an error or a cancelled file dialog, stops the
// action that would have discarded the edits.
bool DesignerWidget::save()
{
    if (m_doc.path().isEmpty())
        return saveAs();
    QString error;
    if (!m_doc.save(m_doc.path(), &error)) {
        Prompter::instance().error(tr("Salvar modelo"), error);
        return false;
    }
    refresh();
    return true;
}

bool DesignerWidget::saveAs()
{
    QString path = Prompter::instance().saveFileName(tr("Salvar modelo"), m_doc.path(),
                                                     tr("Modelos de relatório (*.fr3)"));
    if (path.isEmpty())
        return false;
    // Only a name without any suffix is completed: "vendas" becomes "vendas.fr3", while
    // "vendas.xml" is kept as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".fr3");
    QString error;
    if (!m_doc.save(path, &error)) {
        Prompter::instance().error(tr("Salvar modelo"), error);
        return false;
    }
    refresh();
    return true;
}

// True means the caller may discard the document: it had no changes, the user declined to save, or
// the save succeeded. Answering yes and then cancelling the file name of an untitled template
// gives false, because save() passes on the result of saveAs().
bool DesignerWidget::maybeSave()
{
    if (!m_doc.modified())
        return true;
    const auto answer = Prompter::instance().question(
        tr("Relatório"), tr("O modelo foi alterado. Deseja salvá-lo?"),
        {Prompter::Button::Yes, Prompter::Button::No, Prompter::Button::Cancel}, Prompter::Button::Cancel);
    if (answer == Prompter::Button::Cancel)
        return false;
    return answer == Prompter::Button::No || save();
}

// To be called after anything that may have changed the document; calling it without a change is
// cheap. Several edits before one call cause a single rebuild: with m_seen at 7 and the count at
// 9, everything is rebuilt once and 9 is remembered.
void DesignerWidget::refresh()
{
    if (m_seen != m_doc.changeCount()) {
        // Stored before the signal goes out, so a listener that calls refresh() again finds
        // nothing new and does not recurse.
        m_seen = m_doc.changeCount();
        m_canvas->relayout();
        refreshTrees();
        refreshInspector();
        emit documentChanged();
    }
    updateActions();
    m_canvas->update();
}

// Rebuilds both trees from scratch, so pointers to earlier items are invalid afterwards.
void DesignerWidget::refreshTrees()
{
    m_dataTree->clear();
    QTreeWidgetItem *category = nullptr;
    // The list is flat: a category applies to the variables after it until the next category.
    // Vendas (a category), Total, Data gives one branch with two leaves; variables ahead of the
    // first category go to the root. Only category names are trimmed, since a variable's text is
    // what a drag carries.
    for (const Variable &v : m_doc.report().variables) {
        if (v.isCategory()) {
            category = new QTreeWidgetItem(m_dataTree, {v.name.trimmed()});
            category->setExpanded(true);
        } else {
            new QTreeWidgetItem(category ? category : m_dataTree->invisibleRootItem(), {v.name});
        }
    }
    m_dataTree->expandAll();
    m_reportTree->clear();
    // The click handler turns a page's position here back into a page index, so pages must not be
    // skipped or sorted.
    for (const Page *p : m_doc.report().reportPages()) {
        auto *pi = new QTreeWidgetItem(m_reportTree, {p->name});
        for (const Object &o : p->objects)
            new QTreeWidgetItem(pi, {o.name});
    }
    m_reportTree->expandAll();
}

// Derives every state afresh from the document and the clipboard and keeps none of its own, so it
// can run at any time once the actions exist.
void DesignerWidget::updateActions()
{
    const bool any = !m_doc.selection().isEmpty();
    action(UndoCmd)->setEnabled(m_doc.canUndo());
    action(RedoCmd)->setEnabled(m_doc.canRedo());
    action(CutCmd)->setEnabled(any);
    action(CopyCmd)->setEnabled(any);
    action(DeleteCmd)->setEnabled(any);
    action(BringToFrontCmd)->setEnabled(any);
    action(SendToBackCmd)->setEnabled(any);
    action(GroupCmd)->setEnabled(m_doc.selection().size() > 1);
    action(UngroupCmd)->setEnabled(any);
    const QMimeData *m = QApplication::clipboard()->mimeData();
    action(PasteCmd)->setEnabled(m && m->hasFormat(kClipFormat));
    // Keeps the last page from being deleted.
    action(DeletePageCmd)->setEnabled(m_doc.pageCount() > 1);
    // Editing needs exactly one selected object that is found on the current page and whose kind
    // has an editor; otherwise the command stays disabled.
    bool editable = false;
    if (m_doc.selection().size() == 1 && m_doc.page())
        if (const Object *o = m_doc.page()->find(m_doc.selection().first()))
            editable = DesignerDocument::hasEditor(*o);
    action(EditCmd)->setEnabled(editable);
    action(SaveCmd)->setEnabled(true);
    updateFormatBars();
}

void DesignerWidget::editVariables()
{
    // The dialog's result reaches the document only on acceptance. After a cancel the change count
    // is the same, so refresh() rebuilds nothing.
    VariablesDialog dlg(m_doc.report().variables, this);
    if (dlg.exec() == QDialog::Accepted)
        m_doc.setVariables(dlg.variables());
    refresh();
}

void DesignerWidget::editPageSettings()
{
    if (!m_doc.page())
        return;
    PageSettingsDialog dlg(*m_doc.page(), this);
    if (dlg.exec() == QDialog::Accepted)
        m_doc.setPageSettings(dlg.settings());
    refresh();
}

void DesignerWidget::editReportOptions()
{
    // The report's name, kept among the template's own attributes.
    Attributes attrs = m_doc.report().extra;
    // Stays -1 when the template has no name attribute. If there were several, the last one would
    // be shown and changed.
    int at = -1;
    for (int i = 0; i < attrs.size(); ++i)
        if (attrs[i].first == QLatin1String("name"))
            at = i;
    const QString current = at >= 0 ? attrs[at].second : QString();
    const auto name = Prompter::instance().text(tr("Opções..."), tr("Nome do relatório"), current);
    // A cancelled prompt or an unchanged name makes no edit. A missing attribute counts as an
    // empty name, so accepting an empty field does not add one.
    if (!name || *name == current)
        return;
    // An existing entry is changed in place, which keeps the other attributes and their order.
    if (at >= 0)
        attrs[at].second = *name;
    else
        attrs.append({QStringLiteral("name"), *name});
    m_doc.setReportAttributes(attrs);
    refresh();
}

// Asks for the text, then either selects a match or replaces all matches at once. Cancelling or
// leaving the search text empty does nothing.
void DesignerWidget::findText(bool replace)
{
    const auto what = Prompter::instance().text(tr("Localizar"), tr("Texto a procurar"), m_findText);
    if (!what || what->isEmpty())
        return;
    // Offered as the default next time, even if the replacement prompt below is cancelled.
    m_findText = *what;
    if (replace) {
        const auto by = Prompter::instance().text(tr("Substituir"), tr("Substituir por"));
        // Only a cancel stops here; an empty replacement is accepted and removes the text found.
        if (!by)
            return;
        const int n = m_doc.replaceAll(*what, *by);
        Prompter::instance().information(tr("Substituir"), tr("%n substituição(ões).", nullptr, n));
    } else if (!m_doc.find(*what)) {
        Prompter::instance().information(tr("Localizar"), tr("Texto não encontrado."));
    }
    refresh();
}

} // namespace Report
