/*
 * Shows the configuration's bearings in a grid and turns row actions into list changes.
 * GridRolClickCell is the central step: it copies a bearing and the speed into the window's
 * Rolamento_ToShow, suggests a filter and has the selected-bearing panel show the result; opening
 * the group, a new speed and an accepted double click end there too. Double click and the delete
 * key change config().rolamento, refill the grid and mark the configuration as changed. The search
 * checkbox asks the host to place or take back its search panel.
 */
#include "channels/ui/calc/BearingListPanel.h"

#include "channels/core/bearings/Calculators.h"
#include "channels/ui/calc/CalcWidgets.h"
#include "channels/ui/calc/ChosenBearingPanel.h"
#include "platform/core/prompt/Prompter.h"
#include "platform/ui/window/TrText.h"
#include "signal/core/SpectralHelpers.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

using CalcWidgets::cell;

BearingListPanel::BearingListPanel(TFrmCanal &canal, QWidget *parent) : CalculatorPanel(canal, parent)
{
    setObjectName(QStringLiteral("PanelGroupRolamento"));
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    auto *grid = new QTableWidget(1, 2, this);
    grid->setObjectName(QStringLiteral("GridRol"));
    grid->setHorizontalHeaderLabels({TFrmCanal::tr("Rol."), TFrmCanal::tr("Marca / Modelo")});
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setMinimumHeight(120);
    auto *chk = TrText::made(new QCheckBox(this), "TFrmCanal", QT_TRANSLATE_NOOP("TFrmCanal", "Lista de Rolamentos"));
    chk->setObjectName(QStringLiteral("ChkBxBuscaRol"));
    lay->addWidget(grid);
    lay->addWidget(chk);
    m_grid = grid;
    m_search = chk;
    connect(grid, &QTableWidget::cellClicked, this, [this](int row) { GridRolClickCell(row); });
    // Catches moves by keyboard, while cellClicked also covers a click on the row already current.
    // A click on another row triggers both, so GridRolClickCell must bear being run twice.
    connect(grid, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous) {
        if (row != previous && row >= 0)
            GridRolClickCell(row);
    });
    connect(grid, &QTableWidget::cellDoubleClicked, this, [this](int row) { GridRolDblClickCell(row); });
    CalcWidgets::onDeleteKey(grid, [this](int row) { GridRolKeyDown(row); });
    connect(chk, &QCheckBox::clicked, this, &BearingListPanel::ChkBxBuscaRolClick);
}

void BearingListPanel::load() { fill(); }

void BearingListPanel::afterSpeed()
{
    if (canal().groupOpen(TFrmCanal::GroupRolamento) && m_grid->currentRow() >= 0)
        GridRolClickCell(m_grid->currentRow());
}

void BearingListPanel::opened()
{
    ChkBxBuscaRolClick();
    if (m_grid->currentRow() >= 0)
        GridRolClickCell(m_grid->currentRow());
}

void BearingListPanel::retranslate()
{
    m_grid->setHorizontalHeaderLabels({TFrmCanal::tr("Rol."), TFrmCanal::tr("Marca / Modelo")});
}

bool BearingListPanel::searchWanted() const { return m_search->isChecked(); }

void BearingListPanel::dropSearch()
{
    if (m_search->isChecked()) {
        m_search->setChecked(false);
        // setChecked does not send clicked, so the slot has to be called by hand.
        ChkBxBuscaRolClick();
    }
}

void BearingListPanel::fill()
{
    // Without the blocker, changes to the rows could move the current cell and run
    // GridRolClickCell on a half-filled grid.
    const QSignalBlocker block(m_grid);
    const auto &list = config().rolamento;
    // One blank numbered row follows the bearings: three bearings give rows numbered 1 to 4, and
    // row 4 is the place for a new one.
    m_grid->setRowCount(int(list.size()) + 1);
    for (int r = 0; r <= int(list.size()); ++r) {
        cell(m_grid, r, 0, false)->setText(QString::number(r + 1));
        cell(m_grid, r, 1, false)
            ->setText(r < int(list.size()) ? BearingList::rowText(list[std::size_t(r)]) : QString());
    }
    m_grid->resizeColumnToContents(0);
}

void BearingListPanel::GridRolClickCell(int row)
{
    if (row < 0)
        return;
    const float rpm = this->rpm();
    TShowRol &shown = canal().Rolamento_ToShow;
    // The speed is stored even for the blank row, where the previously shown bearing stays in
    // place.
    shown.Rot = rpm;
    if (row >= int(config().rolamento.size()))
        return;
    shown.Rol = config().rolamento[std::size_t(row)];
    // Three times the BPFI frequency, with BPFI held in thousandths: 1800 rpm and 5400 give 1800 *
    // 5400 * 3 / 1000 = 29160 CPM. Without a positive speed the filter text is cleared.
    const float cpm = rpm * float(shown.Rol.BPFI) * 3.0f / 1000.0f;
    setFilterText(rpm > 0 ? FiltroSugerido(cpm) : QString());
    sibling<ChosenBearingPanel>(TFrmCanal::GroupRolSel)->Show_Rolamento();
}

void BearingListPanel::GridRolDblClickCell(int row)
{
    const TRol chosen = host().RolSelected();
    if (row < 0 || chosen.Marca.isEmpty())
        return;
    if (!m_search->isChecked()) {
        GridRolClickCell(row);
        return;
    }
    auto &list = config().rolamento;
    switch (BearingList::add(list, row, chosen, true)) {
    case BearingList::Add::Duplicate:
        message(TFrmCanal::tr("Rolamento") + QLatin1Char(' ') + chosen.Marca.text() + QLatin1Char(' ') +
                chosen.Tipo.text() + QLatin1Char(' ') + TFrmCanal::tr("já está cadastrado"));
        return;
    case BearingList::Add::Appended:
        // After growing from three to four entries the new bearing has index 3, which the
        // selection below needs.
        row = int(list.size()) - 1;
        break;
    case BearingList::Add::AskReplace: {
        const QString text = BearingList::rowText(list[std::size_t(row)]);
        // No is the default button, and any answer but Yes leaves before replace and
        // setMudouConfig.
        const Prompter::Button b = Prompter::instance().question(
            TFrmCanal::tr("Confirmação"),
            TFrmCanal::tr("Substituir o rolamento") + QLatin1Char(' ') + text + QLatin1Char('?'),
            {Prompter::Button::Yes, Prompter::Button::No}, Prompter::Button::No);
        if (b != Prompter::Button::Yes)
            return;
        BearingList::replace(list, row, chosen);
        break;
    }
    }
    fill();
    {
        // The selection is set silently and the bearing then shown by one explicit call.
        const QSignalBlocker block(m_grid);
        m_grid->setCurrentCell(row, 1);
    }
    GridRolClickCell(row);
    canal().setMudouConfig();
}

void BearingListPanel::GridRolKeyDown(int row)
{
    // A row equal to the list's size is refused, as the blank last row holds nothing to remove.
    if (row < 0 || row >= int(config().rolamento.size()))
        return;
    const QString text = BearingList::rowText(config().rolamento[std::size_t(row)]);
    const Prompter::Button b = Prompter::instance().question(
        TFrmCanal::tr("Confirmação"), TFrmCanal::tr("Remover rolamento") + QLatin1Char(' ') + text + QLatin1Char('?'),
        {Prompter::Button::Yes, Prompter::Button::No}, Prompter::Button::No);
    if (b != Prompter::Button::Yes)
        return;
    BearingList::remove(config().rolamento, row);
    fill();
    canal().setMudouConfig();
}

void BearingListPanel::ChkBxBuscaRolClick()
{
    // The search panel comes to this window when the box is ticked and the group open; otherwise
    // null sends it back.
    host().Set_Panel_Busca_Rol(m_search->isChecked() && canal().groupOpen(TFrmCanal::GroupRolamento) ? &canal()
                                                                                                     : nullptr);
}
