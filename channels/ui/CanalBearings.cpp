// The bearing and user-frequency groups of a channel window's analysis panel: the point's
// bearing list "Rolamentos" filled from the main window's bearing search, the chosen bearing
// "Rol. Selecionado" drawn on every tab, and the user list "Freq. Falhas" of multiples of
// the running speed. The list rules live in channels/core/bearings/Calculators, the line
// positions in signal/core/BearingLines.

#include "channels/ui/TFrmCanal.h"

#include "platform/ui/window/TrText.h"
#include "ui_TFrmCanal.h"

#include "channels/core/bearings/Calculators.h"
#include "common/core/Codecs.h"
#include "common/core/NumberFormat.h"
#include "platform/core/prompt/Prompter.h"
#include "platform/ui/chart/RChart.h"
#include "signal/core/BearingLines.h"
#include "signal/core/SpectralHelpers.h"
#include "signal/ui/TFrameSinal.h"

#include <QButtonGroup>
#include <QSpinBox>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The index of a caption is the id of its button in RadioGroupRolButtons: 0 stands for all four
// families, 1 to 4 for one each, in the same order as names and factors in Show_Rolamento, so the
// three lists change together. The macro only marks the texts; tr() looks them up when the buttons
// are built and again in retranslateAnalysis.
const char *const kRadioItems[5] = {QT_TRANSLATE_NOOP("TFrmCanal", "Todos"),
                                    QT_TRANSLATE_NOOP("TFrmCanal", "Gaiola-FTF"),
                                    QT_TRANSLATE_NOOP("TFrmCanal", "Elemento-BSF"),
                                    QT_TRANSLATE_NOOP("TFrmCanal", "Pista Externa-BPFO"),
                                    QT_TRANSLATE_NOOP("TFrmCanal", "Pista Interna-BPFI")};

// Gives the item at row and col, made on demand because new rows of a QTableWidget hold null
// items. Setting flags or text makes the grid emit itemChanged, so callers block the grid's
// signals while they fill it.
QTableWidgetItem *cell(QTableWidget *g, int row, int col, bool editable)
{
    auto *item = g->item(row, col);
    if (!item) {
        item = new QTableWidgetItem;
        g->setItem(row, col, item);
    }
    // A new item is editable by default; writing the whole flag set makes a cell read-only unless
    // the caller asks for editing.
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (editable)
        f |= Qt::ItemIsEditable;
    item->setFlags(f);
    return item;
}

// Delete in a grid calls back with the current row.
class DeleteKeyHook : public QObject
{
public:
    // The grid is the parent of the hook and deletes it, so the call sites keep no pointer to it.
    DeleteKeyHook(QTableWidget *grid, std::function<void(int)> onDelete)
        : QObject(grid), m_grid(grid), m_onDelete(std::move(onDelete))
    {
        grid->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        // (while a cell is edited the keys go to its editor, not here)
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
            // currentRow() is -1 when no cell is current; the callbacks have to check for that
            // themselves.
            m_onDelete(m_grid->currentRow());
            return true;
        }
        return false;
    }

private:
    QTableWidget *m_grid;
    std::function<void(int)> m_onDelete;
};

} // namespace

QWidget *TFrmCanal::buildGroupContent(Group g, QWidget *parent)
{
    // The widgets made here are not kept in members: the other methods find them with findChild by
    // object name, so a name changed here must be changed in those lookups too.
    if (g == GroupRolamento) {
        auto *w = new QWidget(parent);
        w->setObjectName(QStringLiteral("PanelGroupRolamento"));
        auto *lay = new QVBoxLayout(w);
        lay->setContentsMargins(0, 0, 0, 0);
        // One blank row to start with; fillBearingGroups sets the real count, the list plus one
        // blank row.
        auto *grid = new QTableWidget(1, 2, w);
        grid->setObjectName(QStringLiteral("GridRol"));
        grid->setHorizontalHeaderLabels({tr("Rol."), tr("Marca / Modelo")});
        grid->verticalHeader()->hide();
        grid->horizontalHeader()->setStretchLastSection(true);
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setSelectionMode(QAbstractItemView::SingleSelection);
        grid->setMinimumHeight(120);
        auto *chk = TrText::made(new QCheckBox(w), "TFrmCanal", QT_TR_NOOP("Lista de Rolamentos"));
        chk->setObjectName(QStringLiteral("ChkBxBuscaRol"));
        lay->addWidget(grid);
        lay->addWidget(chk);
        // A click on the row that is already current changes no cell, so cellClicked is needed
        // beside currentCellChanged to draw the bearing again.
        connect(grid, &QTableWidget::cellClicked, this, [this](int row) { GridRolClickCell(row); });
        // Covers moves by keyboard. Comparing the rows skips moves between columns of one row, and
        // row is -1 when the grid loses its current cell.
        connect(grid, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous) {
            if (row != previous && row >= 0)
                GridRolClickCell(row);
        });
        connect(grid, &QTableWidget::cellDoubleClicked, this, [this](int row) { GridRolDblClickCell(row); });
        new DeleteKeyHook(grid, [this](int row) { GridRolKeyDown(row); });
        // clicked comes from the user's action and not from setChecked in code, so setting the box
        // by program does not move the search panel.
        connect(chk, &QCheckBox::clicked, this, &TFrmCanal::ChkBxBuscaRolClick);
        return w;
    }
    if (g == GroupRolSel) {
        auto *box = TrText::made(new QGroupBox(parent), "TFrmCanal", QT_TR_NOOP("Freq.:"));
        box->setObjectName(QStringLiteral("RadioGroupRol"));
        auto *lay = new QVBoxLayout(box);
        auto *group = new QButtonGroup(box);
        group->setObjectName(QStringLiteral("RadioGroupRolButtons"));
        for (int i = 0; i < 5; ++i) {
            auto *r = new QRadioButton(tr(kRadioItems[i]), box);
            r->setObjectName(QStringLiteral("RadioGroupRolItem%1").arg(i));
            group->addButton(r, i);
            lay->addWidget(r);
        }
        group->button(0)->setChecked(true);
        connect(group, &QButtonGroup::idClicked, this, [this] { RadioGroupRolClick(); });
        return box;
    }
    if (g == GroupFF) {
        auto *grid = new QTableWidget(1, 3, parent);
        grid->setObjectName(QStringLiteral("GridFreqFalha"));
        grid->setHorizontalHeaderLabels({UserFrequencies::header(false), tr("xRPM"), tr("Descrição")});
        grid->verticalHeader()->hide();
        grid->horizontalHeader()->setStretchLastSection(true);
        grid->setMinimumHeight(140);
        // Column 0 holds the computed frequency and is no user input. The m_fillingFF test keeps
        // the program's own writes from being read back as edits, which would refill the grid from
        // inside its own fill.
        connect(grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
            if (!m_fillingFF && item && item->column() > 0)
                GridFreqFalhaEditCellDone();
        });
        connect(grid, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous) {
            if (row != previous && row >= 0)
                GridFreqFalhaSelectCell(row);
        });
        connect(grid, &QTableWidget::cellClicked, this, [this](int row) { MostraFF(row); });
        // Delete removes the whole user row after a question, not the text of one cell.
        new DeleteKeyHook(grid, [this](int row) { GridFreqFalhaKeyDown(row); });
        return grid;
    }
    return buildCalculatorContent(g, parent);
}

float TFrmCanal::realRpm() const
{
    return float(NumberFormat::parse(ui->EditRPM->text()).value_or(0.0));
}

void TFrmCanal::retranslateAnalysis()
{
    // Texts of the analysis panels that are table headers, list items or follow the bearing shown.
    if (auto *g = gridRol())
        g->setHorizontalHeaderLabels({tr("Rol."), tr("Marca / Modelo")});
    if (auto *g = gridFreqFalha())
        g->setHorizontalHeaderLabels({UserFrequencies::header(ui->BtnCPM->isChecked()), tr("xRPM"), tr("Descrição")});
    // The plain captions go in first; Show_Rolamento then writes the captions of the shown bearing
    // over items 1 to 4 if its group is open. In the other order the values would be lost.
    if (auto *group = findChild<QButtonGroup *>(QStringLiteral("RadioGroupRolButtons")))
        for (int i = 0; i < 5; ++i)
            if (QAbstractButton *b = group->button(i))
                b->setText(tr(kRadioItems[i]));
    Show_Rolamento();
    // The spin box serves as the sign that its group has been built; without it there are no texts
    // to renew.
    if (findChild<QSpinBox *>(QStringLiteral("SpinEditEstagioRed")))
        SpinEditEstagioRedChange();
    if (findChild<QSpinBox *>(QStringLiteral("SpinEditEstagioPlanetario")))
        SpinEditEstagioPlanetarioChange();
}

// Both lookups give null until buildGroupContent has made the grid, so each caller tests the
// result.
QTableWidget *TFrmCanal::gridRol() const { return findChild<QTableWidget *>(QStringLiteral("GridRol")); }
QTableWidget *TFrmCanal::gridFreqFalha() const { return findChild<QTableWidget *>(QStringLiteral("GridFreqFalha")); }

void TFrmCanal::fillBearingGroups()
{
    // Fills whichever of the two grids exists, from m_config.rolamento and m_ffRows. With the
    // signals blocked, the fill neither draws lines nor counts as an edit.
    if (QTableWidget *g = gridRol()) {
        const QSignalBlocker block(g);
        const auto &list = m_config.rolamento;
        // One blank row follows the list: three bearings give four rows, numbered 1 to 4, and the
        // fourth has no entry in m_config.rolamento. Methods that take a row must therefore accept
        // one equal to the list size.
        g->setRowCount(int(list.size()) + 1);
        for (int r = 0; r <= int(list.size()); ++r) {
            cell(g, r, 0, false)->setText(QString::number(r + 1));
            cell(g, r, 1, false)->setText(r < int(list.size()) ? BearingList::rowText(list[std::size_t(r)]) : QString());
        }
        g->resizeColumnToContents(0);
    }
    if (QTableWidget *g = gridFreqFalha()) {
        m_fillingFF = true;
        const QSignalBlocker block(g);
        const auto &rows = m_ffRows;
        g->setRowCount(int(rows.size()));
        for (int r = 0; r < int(rows.size()); ++r) {
            // Only makes the read-only item; its text depends on speed and unit and is written by
            // Calc_Fre_Falha below.
            cell(g, r, 0, false);
            cell(g, r, 1, true)->setText(rows[std::size_t(r)].xRPM);
            cell(g, r, 2, true)->setText(rows[std::size_t(r)].desc);
        }
        // Calc_Fre_Falha raises and clears the same flag itself. It is a plain bool that does not
        // nest, so that call has to come after the fill.
        m_fillingFF = false;
        Calc_Fre_Falha();
    }
}

void TFrmCanal::loadBearingGroups()
{
    // m_ffRows is the working copy behind the grid and may hold blank rows; m_config.fsinc holds
    // the rows to be saved.
    m_ffRows = m_config.fsinc;
    // The list ends with a blank row for the next entry. The test for empty comes first because
    // back() needs an element. Two filled rows become three; a list whose last row is already
    // blank stays as it is.
    if (m_ffRows.empty() || !m_ffRows.back().xRPM.isEmpty() || !m_ffRows.back().desc.isEmpty())
        m_ffRows.push_back({});
    // Drops the bearing shown before, which belonged to the configuration just replaced.
    Rolamento_ToShow = TShowRol{};
    fillBearingGroups();
}

void TFrmCanal::storeUserRows()
{
    // Blank rows are dropped wherever they stand, while a row with only a ratio or only a
    // description is kept. Row numbers of the grid therefore match m_ffRows, not necessarily
    // m_config.fsinc.
    m_config.fsinc.clear();
    for (const UserFrequency &f : m_ffRows)
        if (!f.xRPM.isEmpty() || !f.desc.isEmpty())
            m_config.fsinc.push_back(f);
}

// ---- bearing list --------------------------------------------------------------------------------

void TFrmCanal::GridRolClickCell(int row)
{
    if (row < 0)
        return;
    const float rpm = realRpm();
    // The speed is stored before the row is checked, so a click on the blank last row renews the
    // speed but leaves the chosen bearing and the drawn lines alone.
    Rolamento_ToShow.Rot = rpm;
    if (row >= int(m_config.rolamento.size()))
        return;
    Rolamento_ToShow.Rol = m_config.rolamento[std::size_t(row)];
    // The bearing factors are thousandths of the running speed, hence the division. At 1800 RPM a
    // BPFI of 5432 gives 1800 * 5432 * 3 / 1000 = 29332.8 CPM, three times the inner race
    // frequency, from which the filter is suggested.
    const float cpm = rpm * float(Rolamento_ToShow.Rol.BPFI) * 3.0f / 1000.0f;
    // Without a speed there is no frequency to suggest a filter for, and the pane is emptied.
    ui->StatusPaneFiltro->setText(rpm > 0 ? FiltroSugerido(cpm) : QString());
    Show_Rolamento();
}

void TFrmCanal::GridRolDblClickCell(int row)
{
    // A copy of the bearing chosen in the search panel, so the one compared, asked about and
    // stored is the same throughout, even while the question is open.
    const TRol chosen = m_host->RolSelected();
    if (row < 0 || chosen.Marca.isEmpty())
        return;
    auto *chk = findChild<QCheckBox *>(QStringLiteral("ChkBxBuscaRol"));
    // The list changes only while "Lista de Rolamentos" is checked; otherwise a double click does
    // what a single one does.
    if (!chk || !chk->isChecked()) {
        GridRolClickCell(row);
        return;
    }
    auto &list = m_config.rolamento;
    // A duplicate ends here with a message. An appended bearing stands last, so row is moved to
    // it: a list grown to four gives row 3. For AskReplace the entry in row is overwritten only
    // after a Yes.
    switch (BearingList::add(list, row, chosen, true)) {
    case BearingList::Add::Duplicate:
        message(tr("Rolamento") + QLatin1Char(' ') + chosen.Marca.text() + QLatin1Char(' ') + chosen.Tipo.text() + QLatin1Char(' ')
                + tr("já está cadastrado"));
        return;
    case BearingList::Add::Appended:
        row = int(list.size()) - 1;
        break;
    case BearingList::Add::AskReplace: {
        const QString text = BearingList::rowText(list[std::size_t(row)]);
        // No is the default button, so the entry stays unless the user actively picks Yes.
        const Prompter::Button b = Prompter::instance().question(
            tr("Confirmação"), tr("Substituir o rolamento") + QLatin1Char(' ') + text + QLatin1Char('?'),
            {Prompter::Button::Yes, Prompter::Button::No}, Prompter::Button::No);
        if (b != Prompter::Button::Yes)
            return;
        BearingList::replace(list, row, chosen);
        break;
    }
    }
    fillBearingGroups();
    if (QTableWidget *g = gridRol()) {
        // Blocked so that selecting the row does not run GridRolClickCell through
        // currentCellChanged; it is called once below, after the grid shows the new list.
        const QSignalBlocker block(g);
        g->setCurrentCell(row, 1);
    }
    GridRolClickCell(row);
    setMudouConfig();
}

void TFrmCanal::GridRolKeyDown(int row)
{
    // The upper limit also turns away the blank row at the end, which has no bearing to remove.
    if (row < 0 || row >= int(m_config.rolamento.size()))
        return;
    const QString text = BearingList::rowText(m_config.rolamento[std::size_t(row)]);
    const Prompter::Button b = Prompter::instance().question(
        tr("Confirmação"), tr("Remover rolamento") + QLatin1Char(' ') + text + QLatin1Char('?'),
        {Prompter::Button::Yes, Prompter::Button::No}, Prompter::Button::No);
    if (b != Prompter::Button::Yes)
        return;
    BearingList::remove(m_config.rolamento, row);
    // A refill rather than removing one grid row, because the numbers in column 0 have to close
    // up.
    fillBearingGroups();
    setMudouConfig();
}

void TFrmCanal::ChkBxBuscaRolClick()
{
    auto *chk = findChild<QCheckBox *>(QStringLiteral("ChkBxBuscaRol"));
    // This window holds the search panel only while the box is checked and the group is open; in
    // any other case null hands it back. bearingGroupOpened calls this as well, so a box left
    // checked brings the panel back when the group reopens.
    m_host->Set_Panel_Busca_Rol(chk && chk->isChecked() && groupOpen(GroupRolamento) ? this : nullptr);
}

// ---- chosen bearing ------------------------------------------------------------------------------

void TFrmCanal::RadioGroupRolClick()
{
    Show_Rolamento();
}

void TFrmCanal::Show_Rolamento()
{
    // Callers need not check the group: with it closed nothing is done, and bearingGroupOpened
    // calls again when it opens.
    if (!groupOpen(GroupRolSel))
        return;
    const bool cpm = ui->BtnCPM->isChecked();
    const TShowRol show = Rolamento_ToShow;
    const BearingList::Captions c = BearingList::captions(show.Rol, show.Rot, realRpm(), cpm);
    auto *box = findChild<QGroupBox *>(QStringLiteral("RadioGroupRol"));
    auto *group = box ? box->findChild<QButtonGroup *>(QStringLiteral("RadioGroupRolButtons")) : nullptr;
    if (!box || !group)
        return;
    for (int i = 1; i < 5; ++i)
        group->button(i)->setText(c.items[std::size_t(i - 1)]);
    // The group header names the bearing, and goes back to its plain title when none is chosen.
    if (auto *header = qobject_cast<QToolButton *>(m_groupHeaders[GroupRolSel]))
        header->setText(show.Rol.Marca.isEmpty() ? tr("Rol. Selecionado") : c.group);
    box->setTitle(c.radio);
    // Without a bearing or a speed nothing is drawn (the caption asks for the speed).
    if (show.Rol.Marca.isEmpty() || !(show.Rot > 0)) {
        LimpaHarmonicas();
        return;
    }
    const int item = group->checkedId();
    if (item <= 0) {
        for (int t = 0; t < tabCount(); ++t)
            if (TFrameSinal *f = frame(t))
                f->PutAllRol(show.Rol, show.Rot);
        return;
    }
    // Both arrays start at button 1, hence item - 1: button 3 takes "BPFO" and its factor. With
    // BPFO 3580 at 1800 RPM, PosRol draws 1800 * 3.58 = 6444 CPM, or 107.4 Hz.
    static const char *const names[4] = {"FTF", "BSF", "BPFO", "BPFI"};
    const std::int32_t factors[4] = {show.Rol.FTF, show.Rol.BSF, show.Rol.BPFO, show.Rol.BPFI};
    PosRol(c.group, QLatin1String(names[item - 1]), true, show.Rot, float(factors[item - 1]));
}

// ---- line drawing ---------------------------------------------------------------------------------

void TFrmCanal::PosRol(const QString &s1, const QString &s2, bool showAll, float rot, float val)
{
    // The base frequency is rot in RPM times val in thousandths. A caller that already has a
    // frequency passes rot 1 and the CPM value times 1000. A family that is not valid clears the
    // lines instead of leaving those of the previous choice.
    const BearingLines::Family fam = BearingLines::family(rot, val, ui->BtnCPM->isChecked());
    if (!fam.valid()) {
        LimpaHarmonicas();
        return;
    }
    const FramePreferences p = m_host->framePreferences();
    for (int t = 0; t < tabCount(); ++t) {
        TFrameSinal *fr = frame(t);
        if (!fr)
            continue;
        // The old family goes; each chart's overlay is drawn once, with the new one.
        RChart *spec = fr->RChartFreq();
        RChart *tempo = fr->RChartTempo();
        // Noted before the frame redraws its period lines. If there were some and now there are
        // none, the waveform overlay is redrawn below so that the old ones leave the screen.
        const bool hadPeriods = tempo->itemCount(BearingLines::CalculatorLineClass) > 0;
        spec->removeClass(BearingLines::CalculatorLineClass);
        // period lines on the waveform, drawn by the frame from its time cursor
        fr->EspacoNoTempo = float(fam.periodMs);
        fr->Harmonicas_no_Tempo();
        if (hadPeriods && tempo->itemCount(BearingLines::CalculatorLineClass) == 0)
            tempo->redrawOverlay();
        // Lines and texts get the class of the chart's current setting, and the next call removes
        // them by that class. The previous class is restored afterwards, or items added later by
        // others would be removed with this family.
        const int previous = spec->itemClass();
        spec->setItemClass(BearingLines::CalculatorLineClass);
        const QCPRange xr = spec->xRange();
        const QCPRange yr = spec->yRange();
        // Lines reach at least LineTop, and higher if the visible range does.
        const double top = std::max(BearingLines::LineTop, yr.upper);
        // A logarithmic axis has no zero, so there the lines start at the lower edge of the
        // visible range.
        const double bottom = spec->yLogarithmic() ? yr.lower : 0.0;
        for (double x : BearingLines::familyPositions(fam.f, xr.upper, showAll))
            spec->addLine(x, bottom, x, top, p.cursor3, p.cursorWidth);
        // The two texts stand in the middle of the visible range, at 90 and 80 percent of its
        // height: with y from 0 to 10, at 9 and 8.
        spec->addText(xr.lower + xr.size() / 2, yr.lower + yr.size() * 0.9, s1, 9, p.linha);
        spec->addText(xr.lower + xr.size() / 2, yr.lower + yr.size() * 0.8, s2, 9, p.linha);
        spec->setItemClass(previous);
        spec->redrawOverlay();
    }
}

// ---- user frequency list --------------------------------------------------------------------------

void TFrmCanal::Calc_Fre_Falha()
{
    QTableWidget *g = gridFreqFalha();
    if (!g)
        return;
    const bool cpm = ui->BtnCPM->isChecked();
    // Rewrites only column 0, from m_ffRows, the real speed and the unit; flag and blocker keep
    // that from counting as an edit.
    m_fillingFF = true;
    const QSignalBlocker block(g);
    g->setHorizontalHeaderItem(0, new QTableWidgetItem(UserFrequencies::header(cpm)));
    const QStringList f = UserFrequencies::frequencies(m_ffRows, realRpm(), cpm);
    // Stops at the shorter of grid and list, so a difference in length cannot index past either.
    for (int r = 0; r < g->rowCount() && r < f.size(); ++r)
        cell(g, r, 0, false)->setText(f[r]);
    g->resizeColumnToContents(0);
    m_fillingFF = false;
}

void TFrmCanal::GridFreqFalhaEditCellDone()
{
    QTableWidget *g = gridFreqFalha();
    if (!g)
        return;
    // The whole grid is read back, not just the edited cell, so the same method serves after a row
    // has been removed. A cell without an item counts as empty text.
    m_ffRows.resize(std::size_t(g->rowCount()));
    for (int r = 0; r < g->rowCount(); ++r) {
        m_ffRows[std::size_t(r)].xRPM = g->item(r, 1) ? g->item(r, 1)->text() : QString();
        m_ffRows[std::size_t(r)].desc = g->item(r, 2) ? g->item(r, 2)->text() : QString();
    }
    QString rpm;
    // The note scale sets the point's real speed to 60 RPM on purpose: it is saved with the
    // configuration and used by the readings like any speed typed in.
    if (UserFrequencies::afterEdit(m_ffRows, &rpm))
        ui->EditRPM->setText(rpm);
    // Saved rows and grid are both taken from m_ffRows after afterEdit has run. The refill also
    // recomputes column 0 from EditRPM, so it must follow a change of the speed there.
    storeUserRows();
    fillBearingGroups();
    setMudouConfig();
}

void TFrmCanal::GridFreqFalhaSelectCell(int row)
{
    if (row < 0 || row >= int(m_ffRows.size()))
        return;
    const float rpm = realRpm();
    const UserFrequency &f = m_ffRows[std::size_t(row)];
    const bool has = !f.xRPM.trimmed().isEmpty() && rpm != 0;
    // The factor is worked out only for a row with a ratio and with a speed set. A ratio of 2.5 at
    // 1800 RPM asks for a filter for 2.5 * 1800 * 3 = 13500 CPM; otherwise the value passed is 0.
    const double factor = has ? UserFrequencies::factor(f) : 0.0;
    ui->StatusPaneFiltro->setText(FiltroSugerido(float(factor * rpm * 3.0)));
    MostraFF(row);
}

void TFrmCanal::MostraFF(int row)
{
    // Callers hand over currentRow() unchecked, so -1 has to end here.
    if (!groupOpen(GroupFF) || row < 0 || row >= int(m_ffRows.size()))
        return;
    const UserFrequency &f = m_ffRows[std::size_t(row)];
    // PosRol takes thousandths: a factor of 2.5 goes in as 2500 and at 1800 RPM gives 4500 CPM, or
    // 75 Hz.
    PosRol(f.desc, QString(), true, realRpm(), float(UserFrequencies::factor(f) * 1000.0));
}

void TFrmCanal::GridFreqFalhaKeyDown(int row)
{
    // The question names the row by its description, so a row without one is not removed; that
    // includes the blank row at the end.
    if (row < 0 || row >= int(m_ffRows.size()) || m_ffRows[std::size_t(row)].desc.isEmpty())
        return;
    const Prompter::Button b = Prompter::instance().question(
        tr("Confirmação"), tr("Excluir") + QLatin1Char(' ') + m_ffRows[std::size_t(row)].desc + QLatin1Char('?'),
        {Prompter::Button::Yes, Prompter::Button::No}, Prompter::Button::No);
    if (b != Prompter::Button::Yes)
        return;
    m_ffRows.erase(m_ffRows.begin() + row);
    if (QTableWidget *g = gridFreqFalha()) {
        m_fillingFF = true;
        // The grid has to lose the row as well as m_ffRows: GridFreqFalhaEditCellDone rebuilds the
        // list from the grid, and a row left there would come back. That call also saves the rows
        // and marks the configuration as changed.
        g->removeRow(row);
        m_fillingFF = false;
    }
    GridFreqFalhaEditCellDone();
}

// ---- speed, units and groups ------------------------------------------------------------------------

void TFrmCanal::bearingGroupsAfterSpeed()
{
    // Rolamento_ToShow keeps the speed of the last click, so the current row is clicked again to
    // take the new speed into the filter and the lines.
    if (groupOpen(GroupRolamento))
        if (QTableWidget *g = gridRol(); g && g->currentRow() >= 0)
            GridRolClickCell(g->currentRow());
    if (groupOpen(GroupFF)) {
        // The frequencies in column 0 are refreshed first, then the lines of the current row, if
        // there is one.
        Calc_Fre_Falha();
        if (QTableWidget *g = gridFreqFalha())
            MostraFF(g->currentRow());
    }
}

void TFrmCanal::bearingGroupOpened(Group g, bool open)
{
    if (open && g == GroupRolSel)
        Show_Rolamento();
    if (open && g == GroupFF) {
        Calc_Fre_Falha();
        if (QTableWidget *grid = gridFreqFalha())
            MostraFF(grid->currentRow());
    }
    if (g == GroupRolamento && open) {
        // Opening the group asks for the search panel again if the box was left checked, then
        // draws the bearing of the row still selected.
        ChkBxBuscaRolClick();
        if (QTableWidget *grid = gridRol(); grid && grid->currentRow() >= 0)
            GridRolClickCell(grid->currentRow());
    }
    // Any group that closed "Rolamentos" (or the group itself closing) sends the panel back.
    if (!groupOpen(GroupRolamento) && m_host->panelBuscaRolIn(this))
        m_host->Set_Panel_Busca_Rol(nullptr);
}
