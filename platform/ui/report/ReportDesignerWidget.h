#pragma once
// The template designer both report programs embed: the page view (select, move, resize, snap,
// rulers, guides), the object bar at its left (insert any object kind by a click or a drag on the
// page), tool bars (Standard; Text, Frame and Alignment act on the selection), an editor per
// object kind ("Edit", double click), named styles, an
// object inspector whose values are edited in place, data tree (variables by category; dragging one onto the
// page makes a "[Variable]" text) and report tree. Every command is one QAction a window puts
// into its own menu.

#include "platform/core/report/DesignerDocument.h"
#include "platform/core/report/ObjectFactory.h"

#include <functional>

#include <QHash>
#include <QMainWindow>

class QAction;
class QComboBox;
class QFontComboBox;
class QScrollArea;
class QTableWidget;
class QToolBar;
class QTreeWidget;
class QDockWidget;
class QRectF;

namespace Report {

class DesignerCanvas;

class DesignerWidget : public QMainWindow
{
    Q_OBJECT
public:
    enum Command {
        NewCmd, NewReportCmd, NewPageCmd, NewDialogCmd, OpenCmd, SaveCmd, SaveAsCmd, PreviewCmd, PageSettingsCmd,
        UndoCmd, RedoCmd, CutCmd, CopyCmd, PasteCmd, DeleteCmd, DeletePageCmd, SelectAllCmd, GroupCmd,
        UngroupCmd, EditCmd, FindCmd, ReplaceCmd, FindNextCmd, BringToFrontCmd, SendToBackCmd,
        ReportDataCmd, VariablesCmd, ReportStylesCmd, ReportOptionsCmd,
        ToolbarsCmd, StandardTBCmd, TextTBCmd, FrameTBCmd, AlignTBCmd, ObjectInspectorCmd, DataTreeCmd,
        ReportTreeCmd, ShowRulersCmd, ShowGuidesCmd, DeleteGuidesCmd, OptionsCmd, HelpContentsCmd,
        ObjectTBCmd, CommandCount
    };

    explicit DesignerWidget(QWidget *parent = nullptr);

    QAction *action(Command c) const { return m_actions.value(c); }
    DesignerDocument &document() { return m_doc; }
    const DesignerDocument &document() const { return m_doc; }

    // Loads a template (asks to save a changed one first). False when refused, cancelled or unreadable
    // (the reason said through the Prompter).
    bool openTemplate(const QString &path);
    void setTemplate(const Template &t, const QString &path = QString());
    bool save();
    bool saveAs();
    // A changed template: asks to save it; false when the user cancels or the save failed.
    bool maybeSave();

    void setToolWindowsVisible(bool inspector, bool dataTree, bool reportTree);
    QToolBar *toolBar(Command c) const;
    DesignerCanvas *canvas() const { return m_canvas; }
    bool snapToGrid() const { return m_snap; }
    bool guidesShown() const;
    double zoom() const { return m_zoom; }

    // The object bar's armed tool (None: selecting); a click or drag on the page inserts its object.
    InsertTool insertTool() const { return m_tool; }
    void setInsertTool(InsertTool tool);
    QAction *toolAction(InsertTool tool) const { return m_toolActions.value(int(tool)); }
    // Inserts the armed tool's object over geometry (page units), one undo step; the tool disarms.
    QString insertObject(const QRectF &geometry);

    // The report's data ("Data..."): its categories with their variables, asked for when the
    // dialog opens. Without it "Data..." stays disabled.
    using ReportData = QList<QPair<QString, QStringList>>;
    void setReportData(std::function<ReportData(const Template &)> data);
    // What "Novo..." and "Novo Relatório" start from (default: a data page and an empty page).
    void setNewTemplate(std::function<Template()> make);
    // The names the editors offer: the template's variables, then the report's data.
    QStringList variableNames() const;

signals:
    void previewRequested();
    void helpRequested();
    void documentChanged();

public slots:
    void refresh();

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QAction *make(Command c, const char *text, const QString &objectName, const QKeySequence &key = {});
    void refreshTrees();
    void refreshInspector();
    void inspectorEdited(int row, int column);
    void installInspectorDelegate();
    void buildFormatBars(QToolBar *text, QToolBar *frame, QToolBar *align);
    void updateFormatBars();
    QAction *barAction(QToolBar *bar, const char *source, const QString &objectName, const QString &icon,
                       bool checkable = false);
    void editFormat(const std::function<bool(Object &)> &edit);
    void pickColour(const QString &key);
    void updateActions();
    void editSelected();
    void editVariables();
    void editPageSettings();
    void editReportOptions();
    void findText(bool replace);
    void buildObjectBar();
    // Puts the top tool bars into as many rows as the width needs, so each shows whole.
    void arrangeToolBars();
    void editStyles();
    void chooseReportData();
    void inspectorDoubleClicked(int row, int column);

    DesignerDocument m_doc;
    QHash<int, QAction *> m_actions;
    QHash<int, QToolBar *> m_bars;
    DesignerCanvas *m_canvas;
    QScrollArea *m_scroll;
    QTreeWidget *m_dataTree, *m_reportTree;
    QTableWidget *m_inspector = nullptr;
    QDockWidget *m_inspectorDock, *m_dataDock, *m_reportDock;
    QFontComboBox *m_fontName = nullptr;
    QComboBox *m_fontSize = nullptr, *m_frameWidth = nullptr;
    QList<QAction *> m_formatActions;          // enabled with a selection
    bool m_fillingInspector = false;
    bool m_fillingBars = false;
    bool m_snap = true;
    double m_zoom = 1.0;
    quint64 m_seen = ~quint64(0);
    QString m_findText;
    InsertTool m_tool = InsertTool::None;
    QHash<int, QAction *> m_toolActions;
    std::function<ReportData(const Template &)> m_reportData;
    std::function<Template()> m_newTemplate;
    void startNewReport();
    QList<int> m_barRows;                      // row of each top tool bar as last arranged
};

} // namespace Report
