/*
 * Keeps an editable table of speed multiples in step with the channel configuration. The working
 * copy is m_ffRows: load() takes it from config().fsinc, fill() draws it, and an edit is read back
 * into it, stored without its empty rows and drawn again. Column 0 is calculated from the speed
 * and the unit, so user data sits only in columns 1 and 2. m_fillingFF is up while the code itself
 * writes to the grid, so that those writes are not handled as edits.
 */
#include "channels/ui/calc/UserFrequencyPanel.h"

#include "channels/core/bearings/Calculators.h"
#include "channels/ui/calc/CalcWidgets.h"
#include "platform/core/prompt/Prompter.h"
#include "signal/core/SpectralHelpers.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

using CalcWidgets::cell;

UserFrequencyPanel::UserFrequencyPanel(TFrmCanal &canal, QWidget *parent) : CalculatorPanel(canal, parent)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *grid = new QTableWidget(1, 3, this);
    grid->setObjectName(QStringLiteral("GridFreqFalha"));
    grid->setHorizontalHeaderLabels(
        {UserFrequencies::header(false), TFrmCanal::tr("xRPM"), TFrmCanal::tr("Descrição")});
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setMinimumHeight(140);
    outer->addWidget(grid);
    m_grid = grid;
    // Column 0 is left out because it holds results; a change there carries nothing to store.
    connect(grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (!m_fillingFF && item && item->column() > 0)
            GridFreqFalhaEditCellDone();
    });
    connect(grid, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous) {
        if (row != previous && row >= 0)
            GridFreqFalhaSelectCell(row);
    });
    connect(grid, &QTableWidget::cellClicked, this, [this](int row) { MostraFF(row); });
    CalcWidgets::onDeleteKey(grid, [this](int row) { GridFreqFalhaKeyDown(row); });
}

void UserFrequencyPanel::load()
{
    m_ffRows = config().fsinc;
    // The emptiness test has to come first, since back() on an empty vector is undefined. Two
    // stored rows therefore give three grid rows, the last one free for typing.
    if (m_ffRows.empty() || !m_ffRows.back().xRPM.isEmpty() || !m_ffRows.back().desc.isEmpty())
        m_ffRows.push_back({});
    fill();
}

void UserFrequencyPanel::afterSpeed()
{
    // A closed group is not recalculated; opened() does the same two steps later and catches up
    // with the speed.
    if (canal().groupOpen(TFrmCanal::GroupFF)) {
        Calc_Fre_Falha();
        MostraFF(m_grid->currentRow());
    }
}

void UserFrequencyPanel::unitChanged() { Calc_Fre_Falha(); }

void UserFrequencyPanel::opened()
{
    Calc_Fre_Falha();
    MostraFF(m_grid->currentRow());
}

void UserFrequencyPanel::retranslate()
{
    m_grid->setHorizontalHeaderLabels(
        {UserFrequencies::header(cpm()), TFrmCanal::tr("xRPM"), TFrmCanal::tr("Descrição")});
}

void UserFrequencyPanel::fill()
{
    m_fillingFF = true;
    const QSignalBlocker block(m_grid);
    const auto &rows = m_ffRows;
    m_grid->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        cell(m_grid, r, 0, false);
        cell(m_grid, r, 1, true)->setText(rows[std::size_t(r)].xRPM);
        cell(m_grid, r, 2, true)->setText(rows[std::size_t(r)].desc);
    }
    // Lowered before the call below, which raises and lowers the flag itself. The signal blockers
    // nest: the inner one restores the blocked state it found.
    m_fillingFF = false;
    Calc_Fre_Falha();
}

void UserFrequencyPanel::storeUserRows()
{
    config().fsinc.clear();
    // A row with only one of its two texts is kept; the closing empty row never reaches the
    // configuration.
    for (const UserFrequency &f : m_ffRows)
        if (!f.xRPM.isEmpty() || !f.desc.isEmpty())
            config().fsinc.push_back(f);
}

void UserFrequencyPanel::Calc_Fre_Falha()
{
    QTableWidget *g = m_grid;
    const bool cpm = this->cpm();
    m_fillingFF = true;
    const QSignalBlocker block(g);
    g->setHorizontalHeaderItem(0, new QTableWidgetItem(UserFrequencies::header(cpm)));
    const QStringList f = UserFrequencies::frequencies(m_ffRows, rpm(), cpm);
    for (int r = 0; r < g->rowCount() && r < f.size(); ++r)
        cell(g, r, 0, false)->setText(f[r]);
    g->resizeColumnToContents(0);
    m_fillingFF = false;
}

void UserFrequencyPanel::GridFreqFalhaEditCellDone()
{
    QTableWidget *g = m_grid;
    m_ffRows.resize(std::size_t(g->rowCount()));
    for (int r = 0; r < g->rowCount(); ++r) {
        // A cell that was never filled has no item, as in the constructor's first row, and reads
        // as empty text.
        m_ffRows[std::size_t(r)].xRPM = g->item(r, 1) ? g->item(r, 1)->text() : QString();
        m_ffRows[std::size_t(r)].desc = g->item(r, 2) ? g->item(r, 2)->text() : QString();
    }
    QString rpm;
    // The note scale sets the point's real speed to 60 RPM on purpose: it is saved with the
    // configuration and used by the readings like any speed typed in.
    if (UserFrequencies::afterEdit(m_ffRows, &rpm))
        canal().setRpmText(rpm);
    storeUserRows();
    fill();
    canal().setMudouConfig();
}

void UserFrequencyPanel::GridFreqFalhaSelectCell(int row)
{
    if (row < 0 || row >= int(m_ffRows.size()))
        return;
    const float rpm = this->rpm();
    const UserFrequency &f = m_ffRows[std::size_t(row)];
    // Without a multiple or a speed the suggestion is asked for 0. Otherwise it gets three times
    // the row's frequency: factor 2 at 1800 RPM passes 10800.
    const bool has = !f.xRPM.trimmed().isEmpty() && rpm != 0;
    const double factor = has ? UserFrequencies::factor(f) : 0.0;
    setFilterText(FiltroSugerido(float(factor * rpm * 3.0)));
    MostraFF(row);
}

void UserFrequencyPanel::MostraFF(int row)
{
    if (!canal().groupOpen(TFrmCanal::GroupFF) || row < 0 || row >= int(m_ffRows.size()))
        return;
    const UserFrequency &f = m_ffRows[std::size_t(row)];
    canal().PosRol(f.desc, QString(), true, rpm(), float(UserFrequencies::factor(f) * 1000.0));
}

void UserFrequencyPanel::GridFreqFalhaKeyDown(int row)
{
    // A row without a description cannot be deleted this way, which also protects the closing
    // empty row.
    if (row < 0 || row >= int(m_ffRows.size()) || m_ffRows[std::size_t(row)].desc.isEmpty())
        return;
    const Prompter::Button b = Prompter::instance().question(
        TFrmCanal::tr("Confirmação"),
        TFrmCanal::tr("Excluir") + QLatin1Char(' ') + m_ffRows[std::size_t(row)].desc + QLatin1Char('?'),
        {Prompter::Button::Yes, Prompter::Button::No}, Prompter::Button::No);
    if (b != Prompter::Button::Yes)
        return;
    // The row must leave the grid as well as the vector: GridFreqFalhaEditCellDone rebuilds
    // m_ffRows from the grid, and a row left there would come back.
    m_ffRows.erase(m_ffRows.begin() + row);
    m_fillingFF = true;
    m_grid->removeRow(row);
    m_fillingFF = false;
    GridFreqFalhaEditCellDone();
}
