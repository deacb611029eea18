/*
 * Edits and shows one planetary stage at a time, with the speed of each member, its bearings and
 * the matching lines on the channel's charts. A user's change is written to the channel
 * configuration, Calc_Planetario recomputes planetary() from it, and
 * SpinEditEstagioPlanetarioChange repaints both tables from these two sources. The filling() flag
 * is up during a repaint, so that values set by the code do not come back as edits. The last
 * clicked cell is kept in m_planetaryCell, which lets a speed change redraw its lines. The reducer
 * panel is repainted from here too, because either gearbox can drive the other.
 */
#include "channels/ui/calc/PlanetaryPanel.h"

#include "channels/core/bearings/Calculators.h"
#include "channels/core/calculators/Gearbox.h"
#include "channels/ui/calc/BearingListPanel.h"
#include "channels/ui/calc/CalcWidgets.h"
#include "channels/ui/calc/ChosenBearingPanel.h"
#include "channels/ui/calc/ReducerPanel.h"
#include "common/core/NumberFormat.h"
#include "platform/core/prompt/Prompter.h"
#include "platform/ui/window/TrText.h"
#include "signal/core/SpectralHelpers.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace CalcWidgets;

// Widgets get their ranges and first values before any signal is connected, and the member
// pointers are set in between. The handlers read those pointers, so a connect moved above the
// assignments could run on unset ones.
PlanetaryPanel::PlanetaryPanel(TFrmCanal &canal, QWidget *parent) : CalculatorPanel(canal, parent)
{
    auto *w = this;
    w->setObjectName(QStringLiteral("PanelGroupPlanetario"));
    auto *lay = new QVBoxLayout(w);
    lay->setContentsMargins(0, 0, 0, 0);
    auto *top = new QHBoxLayout;
    auto *stage = new QSpinBox(w);
    stage->setObjectName(QStringLiteral("SpinEditEstagioPlanetario"));
    stage->setRange(1, ChannelConfig::PlanetaryStages);
    auto *sat = new QSpinBox(w);
    sat->setObjectName(QStringLiteral("SpinEditQntSatelites"));
    // A stored planet count outside 2 to 255 is shown clamped to this range by the spin box.
    sat->setRange(2, 255);
    sat->setValue(3);
    top->addWidget(TrText::made(new QLabel(w), "TFrmCanal", QT_TRANSLATE_NOOP("TFrmCanal", " Estágio:")));
    top->addWidget(stage);
    top->addWidget(TrText::made(new QLabel(w), "TFrmCanal", QT_TRANSLATE_NOOP("TFrmCanal", "Satelites:")));
    top->addWidget(sat);
    lay->addLayout(top);
    auto *gp = new QTableWidget(6, 3, w);
    gp->setObjectName(QStringLiteral("GridPlanetario"));
    gp->horizontalHeader()->hide();
    gp->verticalHeader()->hide();
    // The same limits are applied again in GridPlanetarioEditCellDone, so both places must change
    // together.
    gp->setItemDelegateForColumn(2, new TeethDelegate(kMaxByteTeeth, gp, 3, kMaxTeeth));   // row 3: ring
    gp->setMinimumHeight(170);
    lay->addWidget(gp);
    const std::initializer_list<const char *> members = {QT_TRANSLATE_NOOP("TFrmCanal", "Gaiola"),
                                                         QT_TRANSLATE_NOOP("TFrmCanal", "Central"),
                                                         QT_TRANSLATE_NOOP("TFrmCanal", "Circular")};
    // The fixed and the turning member one above the other: side by side they would not fit the
    // narrow panel of a small screen.
    lay->addWidget(radioGroup(QStringLiteral("RadioGroupEstacionario"), QT_TRANSLATE_NOOP("TFrmCanal", "Estacionária"),
                              members, w, &m_fixed, true));
    lay->addWidget(radioGroup(QStringLiteral("RadioGroupEntradaRot"), QT_TRANSLATE_NOOP("TFrmCanal", "Entrada Rot."),
                              members, w, &m_turning, true));
    lay->addWidget(
        radioGroup(QStringLiteral("RdGroupEntrPlanetario"), QT_TRANSLATE_NOOP("TFrmCanal", "Entrada:"),
                   {QT_TRANSLATE_NOOP("TFrmCanal", "RPM Principal"), QT_TRANSLATE_NOOP("TFrmCanal", "Saída Redutor")},
                   w, &m_input, true));
    // A new window starts on "RPM Principal"; load() later shows the stored choice.
    checkItem(m_input, 0);
    // Row 0 holds the member names, row 1 their speeds and rows 2 to 11 the bearing slots. Column
    // 0 is for labels, columns 1 to 4 for cage, sun, ring and planet.
    auto *gr = new QTableWidget(12, 5, w);
    gr->setObjectName(QStringLiteral("GridRolPlanetario"));
    TrText::set(gr, "TFrmCanal", QT_TRANSLATE_NOOP("TFrmCanal", "Rolamentos no Redutor"), "toolTip");
    gr->horizontalHeader()->hide();
    gr->verticalHeader()->hide();
    // Bearings are placed by double click from the selected one, so the cells take no typed text.
    gr->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gr->setMinimumHeight(200);
    lay->addWidget(gr);
    m_stage = stage;
    m_planets = sat;
    m_grid = gp;
    m_bearings = gr;
    connect(stage, &QSpinBox::valueChanged, this, [this] { SpinEditEstagioPlanetarioChange(); });
    // The lambda also fires when the count is set by code, hence the filling() test: without it,
    // showing another stage could mark the configuration as changed.
    connect(sat, &QSpinBox::valueChanged, this, [this](int n) {
        if (filling())
            return;
        const int s = m_stage->value() - 1;
        config().planetario[std::size_t(s)].nrSatelites = n;
        Calc_Planetario();
        this->canal().setMudouConfig();
    });
    // Column 2 holds the tooth counts; the other columns are results and labels, so their changes
    // are ignored.
    connect(gp, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (!filling() && item && item->column() == 2)
            GridPlanetarioEditCellDone();
    });
    connect(gp, &QTableWidget::cellClicked, this, [this](int r) { GridPlanetarioClickCell(r); });
    connect(gr, &QTableWidget::cellClicked, this, [this](int r, int c) { GridRolPlanetarioClickCell(r, c); });
    connect(gr, &QTableWidget::cellDoubleClicked, this, [this](int r, int c) { GridRolPlanetarioDblClickCell(r, c); });
    connect(m_fixed, &QButtonGroup::idClicked, this, [this](int id) { RadioGroupMemberClick(true, id); });
    connect(m_turning, &QButtonGroup::idClicked, this, [this](int id) { RadioGroupMemberClick(false, id); });
    connect(m_input, &QButtonGroup::idClicked, this, [this](int id) { RdGroupEntrPlanetarioClick(id); });
}

void PlanetaryPanel::load() { showInput(); }

// The stored input is itself the button id, unlike the member groups, whose stored values start at
// 1.
void PlanetaryPanel::showInput() { checkItem(m_input, config().planetarioEntradaRPM); }

// Repaints from planetary() as it stands and recomputes nothing, so the new speeds must already be
// there when this is called.
void PlanetaryPanel::afterSpeed()
{
    SpinEditEstagioPlanetarioChange();
    if (canal().groupOpen(TFrmCanal::GroupPlanetario))
        drawPlanetaryCell();
}

// Forgetting the chosen cell first means that a later afterSpeed() draws no lines until the user
// clicks a cell again.
void PlanetaryPanel::opened()
{
    m_planetaryCell = PlanetaryCell{};   // nothing drawn from the group yet
    Calc_Planetario();
    host().Set_Panel_Busca_Rol(nullptr);
}

// Recomputes all stages, not just the one shown, then repaints. The configuration and rpm() must
// be up to date before the call.
void PlanetaryPanel::Calc_Planetario()
{
    planetary() = Gearbox::recomputeAll(config(), rpm());
    SpinEditEstagioPlanetarioChange();
    // With the reducer fed by this gearbox, its table shows speeds that have just changed. The
    // call there only repaints, so the two panels do not call each other in a loop.
    if (config().redutorEntradaRPM == Gearbox::OtherGearbox)
        sibling<ReducerPanel>(TFrmCanal::GroupRedutor)->SpinEditEstagioRedChange();
}

// Repaints the whole group for the stage in the spin box. It is a pure display step: callers that
// changed teeth, members or input go through Calc_Planetario instead.
void PlanetaryPanel::SpinEditEstagioPlanetarioChange()
{
    QSpinBox *spin = m_stage;
    QTableWidget *gp = m_grid;
    QTableWidget *gr = m_bearings;
    // Stages are numbered from 1 on screen and from 0 in the arrays: stage 3 reads index 2.
    const int s = std::clamp(spin->value(), 1, ChannelConfig::PlanetaryStages) - 1;
    const PlanetaryStage &st = config().planetario[std::size_t(s)];
    const TPlanetario &r = planetary()[std::size_t(s)];
    const bool cpm = this->cpm();
    filling() = true;
    // Members are stored from 1 and buttons numbered from 0, so a stored 2 checks button 1,
    // "Central". A stored 0 gives -1, the value also used when a choice is refused.
    checkItem(m_fixed, st.estacionario - 1);
    checkItem(m_turning, st.entrada - 1);
    {
        const QSignalBlocker b(m_planets);
        m_planets->setValue(st.nrSatelites);
    }
    {
        const QSignalBlocker b(gp);
        cell(gp, 0, 1, false)->setText(cpm ? TFrmCanal::tr("kCPM") : TFrmCanal::tr("Hz"));
        cell(gp, 0, 2, false)->setText(TFrmCanal::tr("Nr.Dentes"));
        const QString rows[5] = {TFrmCanal::tr("Gaiola"), TFrmCanal::tr("Central"), TFrmCanal::tr("Circular"),
                                 TFrmCanal::tr("Satelite"), TFrmCanal::tr("Engr.")};
        for (int i = 1; i <= 5; ++i) {
            cell(gp, i, 0, false)->setText(rows[i - 1]);
            // Values are in revolutions or cycles per minute: 1800 is shown as 1.8 in kCPM or as
            // 30 in Hz.
            const float v = *Gearbox::planetaryRowValue(r, i);
            cell(gp, i, 1, false)->setText(NumberFormat::format(cpm ? v / 1000.0 : v / 60.0));
        }
        // The cage and the mesh row have no tooth count, so their cells stay blank and read-only.
        cell(gp, 1, 2, false)->setText(QString());
        cell(gp, 2, 2, true)->setText(QString::number(st.ndCentral));
        cell(gp, 3, 2, true)->setText(QString::number(st.ndCircular));
        cell(gp, 4, 2, true)->setText(QString::number(st.ndSatelites));
        cell(gp, 5, 2, false)->setText(QString());
    }
    {
        const QSignalBlocker b(gr);
        const QString cols[5] = {QString(), TFrmCanal::tr("Gaiola"), TFrmCanal::tr("Central"),
                                 TFrmCanal::tr("Circular"), TFrmCanal::tr("Satelite")};
        // The bearing lists referenced below live inside this copy, so it has to outlast the loop.
        PlanetaryStage copy = st;
        for (int c = 1; c <= 4; ++c) {
            cell(gr, 0, c, false)->setText(cols[c]);
            cell(gr, 1, c, false)->setText(NumberFormat::format(*Gearbox::planetaryMemberSpeed(r, c)));
            const std::vector<TRol> &list = *Gearbox::memberBearings(copy, c);
            // A list may be shorter than the table; slots past its end are blanked so that nothing
            // remains from the stage shown before.
            for (int k = 0; k < PlanetaryStage::MaxBearings; ++k)
                cell(gr, 2 + k, c, false)->setText(k < int(list.size()) ? rolText(list[std::size_t(k)]) : QString());
        }
        cell(gr, 1, 0, false)->setText(TFrmCanal::tr("RPM"));
        for (int k = 0; k < PlanetaryStage::MaxBearings; ++k)
            cell(gr, 2 + k, 0, false)->setText(TFrmCanal::tr("Rol.") + QLatin1Char(' ') + QString::number(k + 1));
    }
    // Lowered once the last cell is written; left up, it would make the handlers drop the user's
    // next edits.
    filling() = false;
    gp->resizeColumnsToContents();
    gr->resizeColumnsToContents();
    fitGridWidth(gp);
    fitGridWidth(gr);
    if (canal().groupOpen(TFrmCanal::GroupPlanetario))
        fitPanel();
}

// Takes over all three tooth counts and the planet count, whichever cell was edited. The final
// repaint replaces the typed text by the value stored, so an entry above the limit turns into the
// limit.
void PlanetaryPanel::GridPlanetarioEditCellDone()
{
    QSpinBox *spin = m_stage;
    QTableWidget *gp = m_grid;
    QSpinBox *sat = m_planets;
    // A missing item counts as empty text, and the result is held between 0 and kMaxByteTeeth.
    auto teeth = [gp](int row) {
        const int v = Gearbox::parseTeeth(gp->item(row, 2) ? gp->item(row, 2)->text() : QString());
        return std::clamp(v, 0, kMaxByteTeeth);
    };
    PlanetaryStage &st = config().planetario[std::size_t(spin->value() - 1)];
    st.ndCentral = teeth(2);
    st.ndSatelites = teeth(4);
    // The ring has its own, separate upper limit, so it does not go through teeth().
    st.ndCircular = std::clamp(Gearbox::parseTeeth(gp->item(3, 2) ? gp->item(3, 2)->text() : QString()), 0, kMaxTeeth);
    st.nrSatelites = sat->value();
    Calc_Planetario();
    canal().setMudouConfig();
}

void PlanetaryPanel::GridPlanetarioClickCell(int row)
{
    // Row 0 is the heading; rows 1 to 5 match the five values of planetaryRowValue.
    if (row < 1 || row > 5)
        return;
    host().Set_Panel_Busca_Rol(nullptr);
    m_planetaryCell = PlanetaryCell{0, row, 2};
    drawPlanetaryCell();
}

// The stage is read from the spin box at the time of drawing, not remembered with the cell, so the
// lines follow the stage now shown.
void PlanetaryPanel::drawPlanetaryCell()
{
    const PlanetaryCell chosen = m_planetaryCell;
    // No cell has been chosen since the group was opened.
    if (chosen.grid < 0)
        return;
    const int s = m_stage->value() - 1;
    if (chosen.grid == 1) {
        drawPlanetaryMember(s, chosen.row, chosen.col);
        return;
    }
    const int row = chosen.row;
    const float v = *Gearbox::planetaryRowValue(planetary()[std::size_t(s)], row);
    static const char *const names[5] = {
        QT_TRANSLATE_NOOP("TFrmCanal", "Gaiola"), QT_TRANSLATE_NOOP("TFrmCanal", "Central"),
        QT_TRANSLATE_NOOP("TFrmCanal", "Circular"), QT_TRANSLATE_NOOP("TFrmCanal", "Satelite"),
        QT_TRANSLATE_NOOP("TFrmCanal", "Engrenamento")};
    // In this and the other PosRol calls of the two gearbox panels the last two arguments multiply
    // to 1000 times the value per minute, here 1000 times v.
    canal().PosRol(TFrmCanal::tr("Estágio") + QString::number(s + 1), TFrmCanal::tr(names[row - 1]), true, 1000.0f, v);
    // The filter is suggested for three times the frequency, 5400 for a v of 1800. A value of zero
    // or below, as for a stage not filled in, clears the text.
    setFilterText(v > 0 ? FiltroSugerido(3.0f * v) : QString());
}

// Row 1 draws the member's speed, the rows below it the bearing of that slot. The cell is
// remembered before drawing so that afterSpeed() can repeat it.
void PlanetaryPanel::GridRolPlanetarioClickCell(int row, int col)
{
    if (col < 1 || col > 4 || row < 1)
        return;
    if (!canal().groupOpen(TFrmCanal::GroupRolSel))
        canal().setGroupOpen(TFrmCanal::GroupRolSel, true);
    m_planetaryCell = PlanetaryCell{1, row, col};
    drawPlanetaryMember(m_stage->value() - 1, row, col);
    if (row == 1) {
        host().Set_Panel_Busca_Rol(nullptr);
        return;
    }
    // On a bearing row the search panel comes to this channel if the bearing list asks for it, and
    // is released otherwise.
    const bool search = sibling<BearingListPanel>(TFrmCanal::GroupRolamento)->searchWanted();
    host().Set_Panel_Busca_Rol(search ? &canal() : nullptr);
}

// Expects row 1 or higher and col 1 to 4, as checked by the click handler; col indexes both the
// names and the member.
void PlanetaryPanel::drawPlanetaryMember(int s, int row, int col)
{
    const float speed = *Gearbox::planetaryMemberSpeed(planetary()[std::size_t(s)], col);
    const QString s1 = TFrmCanal::tr("Estágio: ") + QString::number(s + 1);
    if (row == 1) {
        static const char *const names[5] = {
            QT_TRANSLATE_NOOP("TFrmCanal", "Freq. Engrenamento"), QT_TRANSLATE_NOOP("TFrmCanal", "Rot. da Gaiola"),
            QT_TRANSLATE_NOOP("TFrmCanal", "Freq. da Central"), QT_TRANSLATE_NOOP("TFrmCanal", "Freq. da Circular"),
            QT_TRANSLATE_NOOP("TFrmCanal", "Freq. da Satelite")};
        canal().PosRol(s1, TFrmCanal::tr(names[col]), true, 1000.0f, speed);
        setFilterText(speed > 0 ? FiltroSugerido(3.0f * speed) : QString());
        return;
    }
    std::vector<TRol> &list = *Gearbox::memberBearings(config().planetario[std::size_t(s)], col);
    const std::size_t k = std::size_t(row - 2);
    TShowRol &shown = canal().Rolamento_ToShow;
    // Cleared first, so an empty slot shows a blank bearing instead of the one clicked before.
    shown = TShowRol{};
    if (k < list.size())
        shown.Rol = list[k];
    shown.Rot = speed;
    // Three times the inner-race frequency, with BPFI in thousandths of the speed: 5430 at 1000
    // RPM gives 16290.
    const float filter = float(shown.Rol.BPFI) * speed * 3.0f / 1000.0f;
    setFilterText(filter > 0 ? FiltroSugerido(filter) : QString());
    sibling<ChosenBearingPanel>(TFrmCanal::GroupRolSel)->Show_Rolamento();
}

// Puts the bearing selected in the host into the clicked slot of the member, after a check for
// duplicates and a question if the slot is taken.
void PlanetaryPanel::GridRolPlanetarioDblClickCell(int row, int col)
{
    if (row < 2 || row > 11 || col < 1 || col > 4)
        return;
    const TRol chosen = host().RolSelected();
    // An empty Marca marks a blank bearing throughout these lists; here it means nothing is
    // selected.
    if (chosen.Marca.isEmpty()) {
        message(TFrmCanal::tr("Selecione um rolamento"));
        return;
    }
    std::vector<TRol> &list = *Gearbox::memberBearings(config().planetario[std::size_t(m_stage->value() - 1)], col);
    // Maker, type and element count together identify a bearing. The clicked slot is compared as
    // well, so placing the same bearing over itself is reported as a duplicate.
    for (const TRol &r : list)
        if (r.Marca == chosen.Marca && r.Tipo == chosen.Tipo && r.QtEle == chosen.QtEle) {
            message(TFrmCanal::tr("Rolamento") + QLatin1Char(' ') + chosen.Marca.text() + QLatin1Char(' ') +
                    chosen.Tipo.text() + QLatin1Char(' ') + TFrmCanal::tr("já está cadastrado"));
            return;
        }
    const std::size_t k = std::size_t(row - 2);
    if (k < list.size() && !list[k].Marca.isEmpty()) {
        const Prompter::Button b = Prompter::instance().question(
            TFrmCanal::tr("Confirmação"),
            TFrmCanal::tr("Substituir o rolamento") + QStringLiteral("  ") + rolText(list[k]) + QLatin1Char('?'),
            {Prompter::Button::Yes, Prompter::Button::No}, Prompter::Button::No);
        if (b != Prompter::Button::Yes)
            return;
    }
    // Slots may be filled out of order. Row 5 is index 3, so with one bearing in the list it grows
    // to four, and indexes 1 and 2 stay blank.
    if (list.size() <= k)
        list.resize(k + 1);
    list[k] = chosen;
    SpinEditEstagioPlanetarioChange();
    // Acts as a click on the same cell, so the lines and the filter match the bearing just placed.
    GridRolPlanetarioClickCell(row, col);
    canal().setMudouConfig();
}

void PlanetaryPanel::RadioGroupMemberClick(bool fixedMember, int item)
{
    if (filling())
        return;
    host().Set_Panel_Busca_Rol(nullptr);
    PlanetaryStage &st = config().planetario[std::size_t(m_stage->value() - 1)];
    // A refused choice loses its check mark, and neither the recomputation nor the change mark
    // follows.
    if (!Gearbox::chooseMember(st, fixedMember, item)) {
        checkItem(fixedMember ? m_fixed : m_turning, -1);
        return;
    }
    Calc_Planetario();
    canal().setMudouConfig();
}

// Takes effect on both gearboxes: the reducer's input is shown again because the choice here may
// have altered it.
void PlanetaryPanel::RdGroupEntrPlanetarioClick(int item)
{
    Gearbox::setPlanetaryInput(config(), item);
    auto *reducer = sibling<ReducerPanel>(TFrmCanal::GroupRedutor);
    reducer->showInput();
    Calc_Planetario();
    // Calc_Planetario repaints the reducer just when that is fed by this gearbox. This call covers
    // the other case, where it has gone back to the main speed.
    reducer->SpinEditEstagioRedChange();
    canal().setMudouConfig();
}
