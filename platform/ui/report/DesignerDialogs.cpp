#include "platform/ui/report/DesignerDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace Report {

namespace {

QDialogButtonBox *buttons(QDialog *d)
{
    auto *b = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, d);
    QObject::connect(b, &QDialogButtonBox::accepted, d, &QDialog::accept);
    QObject::connect(b, &QDialogButtonBox::rejected, d, &QDialog::reject);
    return b;
}

QDoubleSpinBox *millimetres(double value, QWidget *parent)
{
    auto *s = new QDoubleSpinBox(parent);
    s->setRange(0, 2000);
    s->setDecimals(1);
    s->setSuffix(QStringLiteral(" mm"));
    s->setValue(value);
    return s;
}

} // namespace

VariablesDialog::VariablesDialog(const QList<Variable> &variables, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("VariablesDialog"));
    setWindowTitle(tr("Variables..."));
    m_table = new QTableWidget(int(variables.size()), 2, this);
    m_table->setObjectName(QStringLiteral("VariablesTable"));
    m_table->setHorizontalHeaderLabels({tr("Nome"), tr("Valor")});
    m_table->horizontalHeader()->setStretchLastSection(true);
    for (int i = 0; i < variables.size(); ++i) {
        m_table->setItem(i, 0, new QTableWidgetItem(variables[i].name));
        m_table->setItem(i, 1, new QTableWidgetItem(variables[i].value));
    }
    auto *add = new QPushButton(tr("Adicionar"), this);
    add->setObjectName(QStringLiteral("btnAdd"));
    connect(add, &QPushButton::clicked, this, [this] {
        m_table->insertRow(m_table->rowCount());
        m_table->setItem(m_table->rowCount() - 1, 1, new QTableWidgetItem(QStringLiteral("' '")));
    });
    auto *remove = new QPushButton(tr("Remover"), this);
    remove->setObjectName(QStringLiteral("btnRemove"));
    connect(remove, &QPushButton::clicked, this, [this] {
        if (m_table->currentRow() >= 0)
            m_table->removeRow(m_table->currentRow());
    });
    auto *l = new QVBoxLayout(this);
    l->addWidget(m_table);
    auto *row = new QHBoxLayout;
    row->addWidget(add);
    row->addWidget(remove);
    row->addStretch();
    l->addLayout(row);
    l->addWidget(buttons(this));
}

QList<Variable> VariablesDialog::variables() const
{
    QList<Variable> out;
    for (int i = 0; i < m_table->rowCount(); ++i) {
        const QString name = m_table->item(i, 0) ? m_table->item(i, 0)->text() : QString();
        if (name.trimmed().isEmpty())
            continue;
        out.append({name, m_table->item(i, 1) ? m_table->item(i, 1)->text() : QString()});
    }
    return out;
}

PageSettingsDialog::PageSettingsDialog(const Page &page, QWidget *parent)
    : QDialog(parent), m_page(page)
{
    setObjectName(QStringLiteral("PageSettingsDialog"));
    setWindowTitle(tr("Page settings..."));
    auto *f = new QFormLayout(this);
    f->addRow(tr("Largura"), m_width = millimetres(page.paperWidth, this));
    f->addRow(tr("Altura"), m_height = millimetres(page.paperHeight, this));
    m_orientation = new QComboBox(this);
    m_orientation->addItems({tr("Retrato"), tr("Paisagem")});
    m_orientation->setCurrentIndex(page.orientation == Orientation::Landscape ? 1 : 0);
    f->addRow(tr("Orientação"), m_orientation);
    f->addRow(tr("Margem esquerda"), m_left = millimetres(page.marginLeft, this));
    f->addRow(tr("Margem superior"), m_top = millimetres(page.marginTop, this));
    f->addRow(tr("Margem direita"), m_right = millimetres(page.marginRight, this));
    f->addRow(tr("Margem inferior"), m_bottom = millimetres(page.marginBottom, this));
    f->addRow(buttons(this));
}

Page PageSettingsDialog::settings() const
{
    Page p = m_page;
    p.paperWidth = m_width->value();
    p.paperHeight = m_height->value();
    p.orientation = m_orientation->currentIndex() == 1 ? Orientation::Landscape : Orientation::Portrait;
    p.marginLeft = m_left->value();
    p.marginTop = m_top->value();
    p.marginRight = m_right->value();
    p.marginBottom = m_bottom->value();
    return p;
}

DesignerOptionsDialog::DesignerOptionsDialog(bool snap, double zoom, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DesignerOptionsDialog"));
    setWindowTitle(tr("Options..."));
    auto *f = new QFormLayout(this);
    m_snap = new QCheckBox(tr("Alinhar à grade"), this);
    m_snap->setChecked(snap);
    f->addRow(m_snap);
    m_zoom = new QDoubleSpinBox(this);
    m_zoom->setRange(25, 400);
    m_zoom->setSuffix(QStringLiteral(" %"));
    m_zoom->setValue(zoom * 100);
    f->addRow(tr("Zoom"), m_zoom);
    f->addRow(buttons(this));
}

bool DesignerOptionsDialog::snapToGrid() const { return m_snap->isChecked(); }
double DesignerOptionsDialog::zoom() const { return m_zoom->value() / 100.0; }

} // namespace Report
