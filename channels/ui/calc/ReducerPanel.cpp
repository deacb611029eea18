/*
 * Edits the stages of a parallel-shaft reducer, shows the speed, mesh frequency, output and
 * bearings of the chosen one, and saves or loads the whole list as a file. Tooth edits go to
 * config().redutor, Gearbox::recomputeAll derives the speeds of both gearboxes, and
 * SpinEditEstagioRedChange repaints the table. The number of stages can change with the
 * configuration, so the spin box range is renewed before its value is used as an index. Clicking a
 * row draws its lines on the channel's charts and suggests a filter. Code here relies on the list
 * holding at least one stage.
 */
#include "channels/ui/calc/ReducerPanel.h"

#include "channels/core/bearings/Calculators.h"
#include "channels/core/calculators/Gearbox.h"
#include "channels/core/calculators/ReducerFile.h"
#include "channels/ui/calc/BearingListPanel.h"
#include "channels/ui/calc/CalcWidgets.h"
#include "channels/ui/calc/ChosenBearingPanel.h"
#include "channels/ui/calc/PlanetaryPanel.h"
#include "common/core/NumberFormat.h"
#include "platform/core/prompt/Prompter.h"
#include "platform/ui/window/TrText.h"
#include "signal/core/SpectralHelpers.h"
#include "signal/ui/TFrameSinal.h"
#include "signal/ui/CursorPanel.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

using namespace CalcWidgets;

namespace {

// Row backgrounds: aqua for ND.1 and the bearings, cream for ND.2; result rows keep the default.
const QColor kAqua(0x00, 0xFF, 0xFF);
const QColor kCream(0xF0, 0xFB, 0xFF);

} // namespace

// Signals are connected last, after m_stage and m_grid are set, because the handlers use both.
ReducerPanel::ReducerPanel(TFrmCanal &canal, QWidget *parent) : CalculatorPanel(canal, parent)
{
    auto *w = this;
    w->setObjectName(QStringLiteral("PanelGroupRedutor"));
    auto *lay = new QVBoxLayout(w);
    lay->setContentsMargins(0, 0, 0, 0);
    auto *top = new QHBoxLayout;
    top->addWidget(TrText::made(new QLabel(w), "TFrmCanal", QT_TRANSLATE_NOOP("TFrmCanal", " Estágio:")));
    auto *spin = new QSpinBox(w);
    spin->setObjectName(QStringLiteral("SpinEditEstagioRed"));
    // Stays at one stage until SpinEditEstagioRedChange sets the real count.
    spin->setRange(1, 1);
    top->addWidget(spin);
    lay->addLayout(top);
    // Five fixed rows and one bearing row to start with; the repaint adjusts the number of rows.
    auto *grid = new QTableWidget(6, 2, w);
    grid->setObjectName(QStringLiteral("GridRedutor"));
    TrText::set(grid, "TFrmCanal", QT_TRANSLATE_NOOP("TFrmCanal", "Frequencias de engrenamento e rolamento do Redutor"),
                "toolTip");
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setItemDelegateForColumn(1, new TeethDelegate(kMaxTeeth, grid));
    grid->setMinimumHeight(180);
    lay->addWidget(grid);
    auto *entr = radioGroup(
        QStringLiteral("RdGroupEntrRedutor"), QT_TRANSLATE_NOOP("TFrmCanal", "Entrada:"),
        {QT_TRANSLATE_NOOP("TFrmCanal", "RPM Principal"), QT_TRANSLATE_NOOP("TFrmCanal", "Saída Planetário")}, w,
        &m_input, true);
    checkItem(m_input, 0);   // a new window's input
    lay->addWidget(entr);
    // Two buttons a row: three side by side ask for more than a narrow panel has.
    auto *btns = new QGridLayout;
    const std::pair<const char *, const char *> bs[3] = {
        {"BtnExportaRedutor", QT_TRANSLATE_NOOP("TFrmCanal", "Exporta")},
        {"BtnImportaRedutor", QT_TRANSLATE_NOOP("TFrmCanal", "Importa")},
        {"BtnApagaRedutor", QT_TRANSLATE_NOOP("TFrmCanal", "Apaga")}};
    QPushButton *pb[3];
    for (int i = 0; i < 3; ++i) {
        pb[i] = TrText::made(new QPushButton(w), "TFrmCanal", bs[i].second);
        pb[i]->setObjectName(QLatin1String(bs[i].first));
        // The third button, i = 2, lands in row 1, column 0.
        btns->addWidget(pb[i], i / 2, i % 2);
    }
    lay->addLayout(btns);
    m_stage = spin;
    m_grid = grid;
    connect(spin, &QSpinBox::valueChanged, this, [this] { SpinEditEstagioRedChange(); });
    // Rows 2 and 3 are the tooth counts, the only cells open to typing. The filling() test keeps
    // repaints from being stored as edits.
    connect(grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (!filling() && item && (item->row() == 2 || item->row() == 3)) {
            GridRedutorEditCellDone();
            this->canal().setMudouConfig();
        }
    });
    connect(grid, &QTableWidget::cellClicked, this, [this](int r, int c) { GridRedutorClickCell(r, c); });
    // Makes moving with the keyboard act like a click. The row is -1 when no cell is current, for
    // instance after rows are removed, and that is ignored.
    connect(grid, &QTableWidget::currentCellChanged, this, [this](int r, int c, int pr, int pc) {
        if (!filling() && r >= 0 && (r != pr || c != pc))
            GridRedutorClickCell(r, c);
    });
    connect(grid, &QTableWidget::cellDoubleClicked, this, [this](int r) { GridRedutorDblClickCell(r); });
    onDeleteKey(grid, [this](int row) { GridRedutorKeyDown(row); });
    connect(m_input, &QButtonGroup::idClicked, this, [this](int id) { RdGroupEntrRedutorClick(id); });
    connect(pb[0], &QPushButton::clicked, this, &ReducerPanel::BtnExportaRedutorClick);
    connect(pb[1], &QPushButton::clicked, this, &ReducerPanel::BtnImportaRedutorClick);
    connect(pb[2], &QPushButton::clicked, this, &ReducerPanel::BtnApagaRedutorClick);
}

void ReducerPanel::load() { showInput(); }

// The stored input is used directly as the button id.
void ReducerPanel::showInput() { checkItem(m_input, config().redutorEntradaRPM); }

// Stores the teeth of the shown stage and recomputes everything. RdGroupEntrRedutorClick calls it
// as well, just to recompute; the teeth it then reads back are those on display.
void ReducerPanel::GridRedutorEditCellDone()
{
    QTableWidget *grid = m_grid;
    QSpinBox *spin = m_stage;
    const int s = spin->value() - 1;
    if (!filling() && s >= 0 && s < int(config().redutor.size())) {
        auto text = [grid](int row) { return grid->item(row, 1) ? grid->item(row, 1)->text() : QString(); };
        Gearbox::setTeeth(config().redutor, s, Gearbox::parseTeeth(text(2)), Gearbox::parseTeeth(text(3)));
    }
    // From here on the stage list may have another length, so the index s must not be used again.
    planetary() = Gearbox::recomputeAll(config(), rpm());
    {
        // Blocked because a shorter list lowers the spin box value, and the signal would start a
        // repaint before the one below.
        const QSignalBlocker b(spin);
        spin->setRange(1, int(config().redutor.size()));
    }
    SpinEditEstagioRedChange();
    // When the planetary gearbox is driven by this one, its speeds have changed too and its table
    // needs a repaint.
    if (config().planetarioEntradaRPM == Gearbox::OtherGearbox)
        sibling<PlanetaryPanel>(TFrmCanal::GroupPlanetario)->SpinEditEstagioPlanetarioChange();
}

// Repaints the table for the stage in the spin box, without recomputing. Also serves as the
// handler of the spin box itself.
void ReducerPanel::SpinEditEstagioRedChange()
{
    QTableWidget *grid = m_grid;
    QSpinBox *spin = m_stage;
    {
        // Without the blocker, a range that lowers the value would call this function again from
        // inside itself.
        const QSignalBlocker b(spin);
        spin->setRange(1, int(config().redutor.size()));
    }
    const int s = spin->value() - 1;
    // The range above keeps s inside the list as long as the list is not empty.
    const Tredutor &t = config().redutor[std::size_t(s)];
    const bool cpm = this->cpm();
    filling() = true;
    {
        const QSignalBlocker b(grid);
        // A stage without bearings still gets one row, so the table has at least six.
        const int bearings = int(std::max<std::size_t>(t.RolRed.size(), 1));
        grid->setRowCount(5 + bearings);
        cell(grid, 0, 0, false)->setText(TFrmCanal::tr("RPM"));
        cell(grid, 0, 1, false)->setText(NumberFormat::format(t.RPM));
        cell(grid, 1, 0, false)->setText(cpm ? TFrmCanal::tr("kCPM") : TFrmCanal::tr("Hz"));
        // FE is per minute: 36000 is shown as 36 in kCPM or 600 in Hz.
        cell(grid, 1, 1, false)->setText(NumberFormat::format(cpm ? t.FE / 1000.0 : t.FE / 60.0));
        cell(grid, 2, 0, false)->setText(TFrmCanal::tr("ND.1"));
        cell(grid, 2, 1, true)->setText(QString::number(t.ND1));
        cell(grid, 3, 0, false)->setText(TFrmCanal::tr("ND.2"));
        cell(grid, 3, 1, true)->setText(QString::number(t.ND2));
        cell(grid, 4, 0, false)->setText(Gearbox::ratioText(t.ND1, t.ND2));
        // A stage may have no output speed; the cell is then left blank.
        const std::optional<float> out = Gearbox::outputSpeed(config().redutor, s);
        cell(grid, 4, 1, false)->setText(out ? NumberFormat::format(*out) : QString());
        for (int k = 0; k < bearings; ++k) {
            cell(grid, 5 + k, 0, false)->setText(TFrmCanal::tr("Rol.") + QLatin1Char(' ') + QString::number(k + 1) +
                                                 QLatin1Char('-') + TFrmCanal::tr("Eixo") + QLatin1Char(' ') +
                                                 QString::number(s + 1));
            cell(grid, 5 + k, 1, false)
                ->setText(k < int(t.RolRed.size()) ? rolText(t.RolRed[std::size_t(k)]) : QString());
        }
        // Colouring an item also raises itemChanged, so this loop belongs inside the signal
        // blocker.
        for (int r = 0; r < grid->rowCount(); ++r) {
            const QColor bg = r == 3 ? kCream : (r == 2 || r >= 5 ? kAqua : QColor());
            for (int c = 0; c < 2; ++c)
                if (auto *it = grid->item(r, c))
                    it->setBackground(bg.isValid() ? QBrush(bg) : QBrush());
        }
    }
    filling() = false;
    fitGridWidth(grid);
    if (canal().groupOpen(TFrmCanal::GroupRedutor)) {
        fitPanel();
        // The values behind the current row may have changed, so its lines are drawn again. With
        // the group closed the charts are left alone.
        if (grid->currentRow() >= 0)
            drawReducerRow(grid->currentRow());
    }
}

// A bearing row also offers the search panel to this channel if the bearing list wants it. The
// other rows leave the search panel where it is.
void ReducerPanel::GridRedutorClickCell(int row, int)
{
    if (row < 0)
        return;
    if (row >= 5) {
        const bool search = sibling<BearingListPanel>(TFrmCanal::GroupRolamento)->searchWanted();
        host().Set_Panel_Busca_Rol(search ? &canal() : nullptr);
    }
    if (!canal().groupOpen(TFrmCanal::GroupRolSel))
        canal().setGroupOpen(TFrmCanal::GroupRolSel, true);
    drawReducerRow(row);
}

// Draws by row: 0 the input speed, 1 to 3 the mesh frequency, 4 the output speed, 5 and up a
// bearing. Repaints call it as well as clicks.
void ReducerPanel::drawReducerRow(int row)
{
    const int s = m_stage->value() - 1;
    if (s < 0 || s >= int(config().redutor.size()))
        return;
    const Tredutor &t = config().redutor[std::size_t(s)];
    const float filter = Gearbox::reducerFilterValue(config().redutor, s, row);
    const QString stage = TFrmCanal::tr("Estágio") + QStringLiteral(": ") + QString::number(s + 1);
    if (row == 0) {
        canal().PosRol(TFrmCanal::tr("Entrada"), QString(), true, 1000.0f, t.RPM);
    } else if (row >= 1 && row <= 3) {
        // Mesh frequency as shaft speed times teeth: the tooth count is passed in thousandths, so
        // 20 teeth go in as 20000.
        canal().PosRol(stage, QString(), true, t.RPM, float(t.ND1) * 1000.0f);
        if (row >= 2) {
            // Side bands: the two frequency cursors at the mesh and one shaft speed further.
            const double meshHz = double(t.ND1) * t.RPM / 60.0;
            // With 20 teeth at 1800 RPM the mesh is at 600 Hz and the side band at 630 Hz, one
            // shaft turn of 30 Hz further.
            const double sideHz = meshHz + t.RPM / 60.0;
            for (int i = 0; i < canal().tabCount(); ++i) {
                TFrameSinal *f = canal().frame(i);
                // Tabs without a frame or with the band cursor off keep their cursors as they are.
                if (!f || !f->cursors()->bandCursorOn())
                    continue;
                const float step = f->Get_EixoX(false, 1);
                // Written as a negation so that NaN is skipped along with zero and negative steps;
                // the divisions below need a positive one.
                if (!(step > 0))
                    continue;
                f->cursors()->useRelativeFreqCursor();
                f->cursors()->setFreqCursorLines(int(std::lround(meshHz / step)), int(std::lround(sideHz / step)));
                f->ScrollBarF1Change(nullptr);
                f->cursors()->FreqMouseUp();
            }
        }
    } else if (row == 4) {
        if (const std::optional<float> out = Gearbox::outputSpeed(config().redutor, s))
            canal().PosRol(TFrmCanal::tr("Saída"), QString(), true, 1000.0f, *out);
        else
            canal().LimpaHarmonicas();
    } else {
        // Row 5 is the first bearing, index 0.
        const std::size_t k = std::size_t(row - 5);
        TShowRol &shown = canal().Rolamento_ToShow;
        // Start from a blank bearing, so an empty slot does not show the previous one; the shaft
        // speed is filled in either way.
        shown = TShowRol{};
        if (k < t.RolRed.size() && !t.RolRed[k].Marca.isEmpty())
            shown.Rol = t.RolRed[k];
        shown.Rot = t.RPM;
        sibling<ChosenBearingPanel>(TFrmCanal::GroupRolSel)->Show_Rolamento();
    }
    // Applies to every kind of row; a value of zero or less clears the suggestion.
    setFilterText(filter > 0 ? FiltroSugerido(filter) : QString());
}

// Places the bearing selected in the host on this stage's shaft. A blank slot is filled at once,
// an occupied one after a question whose default is No.
void ReducerPanel::GridRedutorDblClickCell(int row)
{
    QSpinBox *spin = m_stage;
    QTableWidget *grid = m_grid;
    if (row < 5)
        return;
    const TRol chosen = host().RolSelected();
    if (chosen.Marca.isEmpty()) {
        message(TFrmCanal::tr("Selecione um rolamento"));
        return;
    }
    // Unless the search panel is already in this channel, the double click counts as a plain
    // click, which may bring the panel here; the list stays unchanged.
    if (!host().panelBuscaRolIn(&canal())) {
        GridRedutorClickCell(row, 1);
        return;
    }
    Tredutor &t = config().redutor[std::size_t(spin->value() - 1)];
    // Same maker, type and element count mean the same bearing. The clicked slot takes part in the
    // comparison too.
    for (const TRol &r : t.RolRed)
        if (r.Marca == chosen.Marca && r.Tipo == chosen.Tipo && r.QtEle == chosen.QtEle) {
            message(TFrmCanal::tr("Rolamento") + QLatin1Char(' ') + chosen.Marca.text() + QLatin1Char(' ') +
                    chosen.Tipo.text() + QLatin1Char(' ') + TFrmCanal::tr("já está cadastrado"));
            return;
        }
    const std::size_t k = std::size_t(row - 5);
    // The table shows one row even for an empty list, and that row has no slot behind it.
    if (k >= t.RolRed.size())
        return;
    if (t.RolRed[k].Marca.isEmpty()) {
        t.RolRed[k] = chosen;
        // Keeps a blank slot at the end for the next bearing: a list of A and a blank becomes A, B
        // and a blank.
        t.RolRed.emplace_back();
    } else {
        const Prompter::Button b = Prompter::instance().question(
            TFrmCanal::tr("Confirmação"),
            TFrmCanal::tr("Substituir o rolamento") + QLatin1Char(' ') + rolText(t.RolRed[k]) + QLatin1Char('?'),
            {Prompter::Button::Yes, Prompter::Button::No}, Prompter::Button::No);
        if (b != Prompter::Button::Yes)
            return;
        t.RolRed[k] = chosen;
    }
    SpinEditEstagioRedChange();
    GridRedutorClickCell(row, 1);
    grid->resizeColumnToContents(1);
    canal().setMudouConfig();
}

// Delete key on a bearing row: after confirmation the slot is emptied, the list compacted and
// shortened by one. Tooth rows, results and blank slots are ignored.
void ReducerPanel::GridRedutorKeyDown(int row)
{
    QSpinBox *spin = m_stage;
    if (row < 5)
        return;
    Tredutor &t = config().redutor[std::size_t(spin->value() - 1)];
    const std::size_t k = std::size_t(row - 5);
    if (k >= t.RolRed.size() || t.RolRed[k].Marca.isEmpty())
        return;
    const Prompter::Button b = Prompter::instance().question(
        TFrmCanal::tr("Confirmação"),
        TFrmCanal::tr("Remover rolamento") + QLatin1Char(' ') + rolText(t.RolRed[k]) + QLatin1Char('?'),
        {Prompter::Button::Yes, Prompter::Button::No}, Prompter::Button::No);
    if (b != Prompter::Button::Yes)
        return;
    t.RolRed[k] = TRol{};
    CompactaLista(t.RolRed, int(t.RolRed.size()) - 1);
    t.RolRed.pop_back();
    // Restores the blank slot at the end; without it GridRedutorDblClickCell would have no place
    // to add a bearing.
    if (t.RolRed.empty() || !t.RolRed.back().Marca.isEmpty())
        t.RolRed.emplace_back();
    SpinEditEstagioRedChange();
    canal().setMudouConfig();
}

// The choice must be stored before the recomputation. The planetary input is shown again because
// setting this one may have altered it.
void ReducerPanel::RdGroupEntrRedutorClick(int item)
{
    Gearbox::setReducerInput(config(), item);
    auto *planetaryPanel = sibling<PlanetaryPanel>(TFrmCanal::GroupPlanetario);
    planetaryPanel->showInput();
    GridRedutorEditCellDone();
    // GridRedutorEditCellDone repaints the planetary table just when it is fed by the reducer;
    // this call covers its return to the main speed.
    planetaryPanel->SpinEditEstagioPlanetarioChange();
    canal().setMudouConfig();
}

void ReducerPanel::BtnExportaRedutorClick()
{
    QString path = Prompter::instance().saveFileName(TFrmCanal::tr("Exporta"), QString(),
                                                     TFrmCanal::tr("Arquivos de Redutores ZUNO (*.bdred)"));
    // An empty path means the dialog was cancelled.
    if (path.isEmpty())
        return;
    // The test ignores case: "caixa" becomes "caixa.bdred", while "caixa.BDRED" is kept.
    if (!path.endsWith(QLatin1String(".bdred"), Qt::CaseInsensitive))
        path += QStringLiteral(".bdred");
    QString error;
    if (!ReducerFile::save(path, config().redutor, &error))
        message(error);
}

void ReducerPanel::BtnImportaRedutorClick()
{
    const QString path = Prompter::instance().openFileName(TFrmCanal::tr("Importa"), QString(),
                                                           TFrmCanal::tr("Arquivos de Redutores ZUNO (*.bdred)"));
    if (path.isEmpty())
        return;
    QString error;
    // Loaded into a separate list first, so a file that cannot be read leaves the present reducer
    // untouched.
    std::optional<std::vector<Tredutor>> stages = ReducerFile::load(path, &error);
    if (!stages) {
        message(error);
        return;
    }
    config().redutor = std::move(*stages);
    {
        // The speeds of the new stages are not computed yet, so the spin box must not trigger a
        // repaint here.
        const QSignalBlocker b(m_stage);
        m_stage->setRange(1, int(config().redutor.size()));
        m_stage->setValue(1);
    }
    filling() = true;   // the shown teeth come from the file, not from the grid
    planetary() = Gearbox::recomputeAll(config(), rpm());
    filling() = false;
    SpinEditEstagioRedChange();
    canal().setMudouConfig();
}

// Replaces all stages by a single empty one rather than clearing the list, since the repaint reads
// the first stage without a check. The repaint also brings the spin box back to stage 1.
void ReducerPanel::BtnApagaRedutorClick()
{
    config().redutor.assign(1, ChannelConfig::emptyStage());
    planetary() = Gearbox::recomputeAll(config(), rpm());
    SpinEditEstagioRedChange();
    canal().setMudouConfig();
}
