#pragma once
// The designer's small dialogs: the variable list, the page settings and the designer options.

#include "platform/core/report/ReportModel.h"

#include <QDialog>
#include <QHash>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFontComboBox;
class QLineEdit;
class QListWidget;
class QTableWidget;
class QToolButton;
class QTreeWidget;

namespace Report {

// Variables as rows of name and value; a name beginning with a blank heads a category.
class VariablesDialog : public QDialog
{
    Q_OBJECT
public:
    explicit VariablesDialog(const QList<Variable> &variables, QWidget *parent = nullptr);
    QList<Variable> variables() const;   // rows with an empty name are left out
    QTableWidget *table() const { return m_table; }

private:
    QTableWidget *m_table;
};

class PageSettingsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PageSettingsDialog(const Page &page, QWidget *parent = nullptr);
    Page settings() const;

private:
    Page m_page;
    QDoubleSpinBox *m_width, *m_height, *m_left, *m_top, *m_right, *m_bottom;
    QComboBox *m_orientation;
};

class DesignerOptionsDialog : public QDialog
{
    Q_OBJECT
public:
    DesignerOptionsDialog(bool snap, double zoom, QWidget *parent = nullptr);
    bool snapToGrid() const;
    double zoom() const;

private:
    QCheckBox *m_snap;
    QDoubleSpinBox *m_zoom;
};

// The template's named styles: add, rename, delete, and each one's font, colours, frame and fill.
// "Apply" closes the dialog asking for the chosen style to be applied to the selection.
class StylesDialog : public QDialog
{
    Q_OBJECT
public:
    StylesDialog(const QList<Style> &styles, bool canApply, QWidget *parent = nullptr);
    QList<Style> styles() const { return m_styles; }
    QHash<QString, QString> renamed() const { return m_renamed; }     // old name -> new name
    QString toApply() const { return m_apply; }
    QListWidget *list() const { return m_list; }

private:
    void fillList(int current);
    void showStyle();
    void storeStyle();
    Style *current();

    QList<Style> m_styles;
    QHash<QString, QString> m_renamed;
    QString m_apply;
    bool m_loading = false;
    QListWidget *m_list;
    QFontComboBox *m_font;
    QDoubleSpinBox *m_size, *m_frameWidth;
    QCheckBox *m_bold, *m_italic, *m_underline;
    QCheckBox *m_frameLeft, *m_frameTop, *m_frameRight, *m_frameBottom;   // the frame's sides
    QToolButton *m_fontColor, *m_frameColor, *m_fill;
};

// The report's data as the balance report fills it: its variable categories with their variables.
// Choosing a variable (double click or "Insert") closes the dialog with its name.
class ReportDataDialog : public QDialog
{
    Q_OBJECT
public:
    ReportDataDialog(const QList<QPair<QString, QStringList>> &categories, QWidget *parent = nullptr);
    QString chosen() const { return m_chosen; }
    QTreeWidget *tree() const { return m_tree; }

private:
    QTreeWidget *m_tree;
    QString m_chosen;
};

} // namespace Report
