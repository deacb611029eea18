#pragma once
// The designer's small dialogs: the variable list, the page settings and the designer options.

#include "platform/core/report/ReportModel.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QTableWidget;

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

} // namespace Report
