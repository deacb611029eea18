// The gearbox, belt and motor groups of a channel window's analysis panel: "Redutor" (a
// chain of parallel-shaft stages with their bearings, kept in .bdred files), "Red.
// Planetário" (five planetary stages), "Correias" (a two-pulley belt drive) and "Motor
// Gaiola" (slot-pass frequencies and the broken-rotor-bar check on the current spectrum).
// The controls of all four are made here; the belt and motor handlers are in
// CanalBeltMotor.cpp. The computations live in channels/core/calculators.

#include "channels/ui/TFrmCanal.h"

#include "platform/ui/window/TrText.h"
#include "ui_TFrmCanal.h"

#include "channels/core/bearings/Calculators.h"
#include "channels/core/calculators/BeltDrive.h"
#include "channels/core/calculators/Gearbox.h"
#include "channels/core/calculators/MotorCurrent.h"
#include "channels/core/calculators/ReducerFile.h"
#include "common/core/NumberFormat.h"
#include "platform/core/prompt/Prompter.h"
#include "platform/ui/chart/RChart.h"
#include "signal/ui/TFrameSinal.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

// Row colours of the reducer grid: aqua behind ND.1 and the bearing rows, cream behind ND.2. The
// remaining rows get an empty brush and so keep the view's own background.
const QColor kAqua(0x00, 0xFF, 0xFF);
const QColor kCream(0xF0, 0xFB, 0xFF);

// Whole numbers in the teeth cells: up to max, or up to wideMax in row wideRow.
class TeethDelegate : public QStyledItemDelegate
{
public:
    // The default wideRow of -1 matches no row, so without the last two arguments one limit holds
    // for the whole column. The planetary grid passes 255, row 3 and 1000000: 300 can be typed for
    // the ring but not for the sun.
    TeethDelegate(int max, QObject *parent, int wideRow = -1, int wideMax = 0)
        : QStyledItemDelegate(parent), m_max(max), m_wideRow(wideRow), m_wideMax(wideMax)
    {
    }
    // The validator belongs to the editor and goes with it, so the limit is chosen afresh from the
    // row at the start of an edit. It guards typing alone; the planetary handler clamps the
    // numbers again when it reads the cells.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        auto *e = new QLineEdit(parent);
        e->setObjectName(QStringLiteral("TeethEditor"));
        e->setValidator(new QIntValidator(0, index.row() == m_wideRow ? m_wideMax : m_max, e));
        return e;
    }

private:
    int m_max;
    int m_wideRow;
    int m_wideMax;
};

constexpr int kMaxTeeth = 1000000;   // reducer gears and planetary ring (whole-number fields)
constexpr int kMaxByteTeeth = 255;   // sun and planet teeth, planet count (byte fields)

// A grid as wide as its columns' contents, so the panel can make room for it.
void fitGridWidth(QTableWidget *g)
{
    // Room for the vertical scroll bar is counted whether or not it is showing, so the columns are
    // not squeezed when it appears.
    int w = 2 * g->frameWidth() + g->verticalScrollBar()->sizeHint().width();
    // A column counts as the wider of its contents and the header's smallest section. The cast is
    // needed because sizeHintForColumn is public in QAbstractItemView but protected in QTableView.
    for (int c = 0; c < g->columnCount(); ++c)
        w += std::max(static_cast<const QAbstractItemView *>(g)->sizeHintForColumn(c),
                      g->horizontalHeader()->minimumSectionSize());
    g->setMinimumWidth(w);
}

// Gives the cell's item, making it on first use, so a refill changes the existing items and keeps
// the selection. Both setFlags here and the caller's setText can emit itemChanged, so the fill
// methods block the grid's signals around their calls. The table owns the items.
QTableWidgetItem *calcCell(QTableWidget *g, int row, int col, bool editable)
{
    auto *item = g->item(row, col);
    if (!item) {
        item = new QTableWidgetItem;
        g->setItem(row, col, item);
    }
    // The flags are replaced as a whole, so a cell asked for with editable false loses any editing
    // it allowed before.
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (editable)
        f |= Qt::ItemIsEditable;
    item->setFlags(f);
    return item;
}

// Lets a lambda see a widget's key presses before the widget does, without subclassing the widget.
// It is a child of the widget it watches, so callers create it with new and keep no pointer.
class KeyHook : public QObject
{
public:
    KeyHook(QWidget *w, std::function<bool(QKeyEvent *)> on) : QObject(w), m_on(std::move(on))
    {
        w->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *e) override
    {
        // True from the callback swallows the key; false lets the widget handle it as usual.
        // Events other than key presses pass untouched.
        return e->type() == QEvent::KeyPress && m_on(static_cast<QKeyEvent *>(e));
    }

private:
    std::function<bool(QKeyEvent *)> m_on;
};

// The button ids are the positions in items, and handlers take them as the choice. The object
// names built here, name + "Item0", "Item1" and so on, and name + "Buttons" for the group, are
// what buttons() and the overload below search for, so the suffixes must change together.
QGroupBox *radioGroup(const QString &name, const QString &title, const QStringList &items, QWidget *parent,
                      bool column = false)
{
    auto *box = new QGroupBox(title, parent);
    box->setObjectName(name);
    // The cast gives both branches of the conditional a common type; QVBoxLayout and QHBoxLayout
    // pointers do not convert to each other.
    QBoxLayout *lay = column ? static_cast<QBoxLayout *>(new QVBoxLayout(box)) : new QHBoxLayout(box);
    auto *group = new QButtonGroup(box);
    group->setObjectName(name + QStringLiteral("Buttons"));
    for (int i = 0; i < items.size(); ++i) {
        auto *r = new QRadioButton(items[i], box);
        r->setObjectName(name + QStringLiteral("Item%1").arg(i));
        group->addButton(r, i);
        lay->addWidget(r);
    }
    return box;
}

// The same with texts of the channel window's (QT_TR_NOOP), set again after a language switch.
QGroupBox *radioGroup(const QString &name, const char *title, std::initializer_list<const char *> items,
                      QWidget *parent, bool column = false)
{
    // Builds the group with one blank text per item, then finds the buttons by name and hands
    // their source texts to TrText. The blank list must be as long as items, or the later texts
    // would find no button.
    auto *box = radioGroup(name, QString(), QStringList(qsizetype(items.size()), QString()), parent, column);
    TrText::set(box, "TFrmCanal", title);
    int i = 0;
    for (const char *item : items)
        if (auto *r = box->findChild<QRadioButton *>(name + QStringLiteral("Item%1").arg(i++)))
            TrText::set(r, "TFrmCanal", item);
    return box;
}

// The search is recursive, so w may be the group box itself, its panel or the whole window. It
// gives null when the group has not been built, which checkItem accepts but connect does not.
QButtonGroup *buttons(const QWidget *w, const char *name)
{
    return w->findChild<QButtonGroup *>(QLatin1String(name) + QStringLiteral("Buttons"));
}

// Checks one button from code; an id that no button has, such as -1, leaves the group with nothing
// checked. An exclusive group refuses to uncheck its checked button, so exclusivity is lifted
// while all are cleared and restored before the new one is set.
void checkItem(QButtonGroup *g, int item)
{
    if (!g)
        return;
    const QSignalBlocker b(g);
    g->setExclusive(false);
    for (QAbstractButton *x : g->buttons())
        x->setChecked(false);
    g->setExclusive(true);
    if (QAbstractButton *x = g->button(item))
        x->setChecked(true);
}

// An empty Marca marks a free bearing slot, which shows as an empty cell.
QString rolText(const TRol &r)
{
    return r.Marca.isEmpty() ? QString() : r.Marca.text() + QLatin1Char(' ') + r.Tipo.text();
}

// A missing field, an empty one and text that does not parse all count as 0, so callers need no
// separate error path.
double numberOf(const QLineEdit *e)
{
    return e ? NumberFormat::parse(e->text()).value_or(0.0) : 0.0;
}

// "," and "." enter the decimal separator (decimal fields) or are refused (counts).
void decimalKeys(QLineEdit *e, bool allowDecimal)
{
    // The typed text is compared, not the key code, so the main keyboard and the keypad act alike.
    // Both keys are swallowed in either mode; with allowDecimal the locale's separator goes in at
    // the cursor instead, so "." typed where the separator is "," gives ",".
    new KeyHook(e, [e, allowDecimal](QKeyEvent *k) {
        if (k->text() != QLatin1String(",") && k->text() != QLatin1String("."))
            return false;
        if (allowDecimal)
            e->insert(QString(NumberFormat::decimalSeparator()));
        return true;
    });
}

} // namespace

// ---- building ------------------------------------------------------------------------------------

QWidget *TFrmCanal::buildCalculatorContent(Group g, QWidget *parent)
{
    // Makes the content of one group and wires its signals. The rest of the class reaches these
    // controls by object name through findChild, and most handlers return quietly when a name is
    // not found, so renaming a control here disables its handler without any error.
    if (g == GroupRedutor) {
        auto *w = new QWidget(parent);
        w->setObjectName(QStringLiteral("PanelGroupRedutor"));
        auto *lay = new QVBoxLayout(w);
        lay->setContentsMargins(0, 0, 0, 0);
        auto *top = new QHBoxLayout;
        top->addWidget(TrText::made(new QLabel(w), "TFrmCanal", QT_TR_NOOP(" Estágio:")));
        auto *spin = new QSpinBox(w);
        spin->setObjectName(QStringLiteral("SpinEditEstagioRed"));
        // A single stage until the configuration is shown; SpinEditEstagioRedChange then sets the
        // range to the number of stages in m_config.redutor.
        spin->setRange(1, 1);
        top->addWidget(spin);
        lay->addLayout(top);
        // Five fixed rows (speed, mesh frequency, ND.1, ND.2, ratio with output speed) and one
        // bearing row. SpinEditEstagioRedChange changes the row count with the shaft's bearing
        // list, and the handlers take row 5 as the first bearing.
        auto *grid = new QTableWidget(6, 2, w);
        grid->setObjectName(QStringLiteral("GridRedutor"));
        TrText::set(grid, "TFrmCanal", QT_TR_NOOP("Frequencias de engrenamento e rolamento do Redutor"), "toolTip");
        grid->horizontalHeader()->hide();
        grid->verticalHeader()->hide();
        grid->horizontalHeader()->setStretchLastSection(true);
        grid->setItemDelegateForColumn(1, new TeethDelegate(kMaxTeeth, grid));
        grid->setMinimumHeight(180);
        lay->addWidget(grid);
        auto *entr = radioGroup(QStringLiteral("RdGroupEntrRedutor"), QT_TR_NOOP("Entrada:"),
                                {QT_TR_NOOP("RPM Principal"), QT_TR_NOOP("Saída Planetário")}, w);
        checkItem(buttons(entr, "RdGroupEntrRedutor"), 0);   // a new window's input
        lay->addWidget(entr);
        auto *btns = new QHBoxLayout;
        const std::pair<const char *, const char *> bs[3] = {{"BtnExportaRedutor", QT_TR_NOOP("Exporta")},
                                                             {"BtnImportaRedutor", QT_TR_NOOP("Importa")},
                                                             {"BtnApagaRedutor", QT_TR_NOOP("Apaga")}};
        QPushButton *pb[3];
        for (int i = 0; i < 3; ++i) {
            pb[i] = TrText::made(new QPushButton(w), "TFrmCanal", bs[i].second);
            pb[i]->setObjectName(QLatin1String(bs[i].first));
            btns->addWidget(pb[i]);
        }
        lay->addLayout(btns);
        connect(spin, &QSpinBox::valueChanged, this, [this] { SpinEditEstagioRedChange(); });
        // Rows 2 and 3 hold the teeth, the cells a user can edit. The m_fillingCalc test keeps a
        // refill from being read back as an edit and marking the configuration as changed.
        connect(grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
            if (!m_fillingCalc && item && (item->row() == 2 || item->row() == 3)) {
                GridRedutorEditCellDone();
                setMudouConfig();
            }
        });
        connect(grid, &QTableWidget::cellClicked, this, [this](int r, int c) { GridRedutorClickCell(r, c); });
        // Moving with the arrow keys draws the row too. A click on the cell that is already
        // current gives no currentCellChanged, which is why cellClicked is connected as well.
        connect(grid, &QTableWidget::currentCellChanged, this, [this](int r, int c, int pr, int pc) {
            if (!m_fillingCalc && r >= 0 && (r != pr || c != pc))
                GridRedutorClickCell(r, c);
        });
        connect(grid, &QTableWidget::cellDoubleClicked, this, [this](int r) { GridRedutorDblClickCell(r); });
        // Delete is swallowed on all rows; GridRedutorKeyDown itself ignores those above the
        // bearings.
        new KeyHook(grid, [this, grid](QKeyEvent *k) {
            if (k->key() != Qt::Key_Delete)
                return false;
            GridRedutorKeyDown(grid->currentRow());
            return true;
        });
        // idClicked comes from user clicks and not from setChecked, so checkItem can update these
        // buttons from code without running the handler again.
        connect(buttons(w, "RdGroupEntrRedutor"), &QButtonGroup::idClicked, this,
                [this](int id) { RdGroupEntrRedutorClick(id); });
        connect(pb[0], &QPushButton::clicked, this, &TFrmCanal::BtnExportaRedutorClick);
        connect(pb[1], &QPushButton::clicked, this, &TFrmCanal::BtnImportaRedutorClick);
        connect(pb[2], &QPushButton::clicked, this, &TFrmCanal::BtnApagaRedutorClick);
        return w;
    }
    if (g == GroupPlanetario) {
        auto *w = new QWidget(parent);
        w->setObjectName(QStringLiteral("PanelGroupPlanetario"));
        auto *lay = new QVBoxLayout(w);
        lay->setContentsMargins(0, 0, 0, 0);
        auto *top = new QHBoxLayout;
        auto *stage = new QSpinBox(w);
        stage->setObjectName(QStringLiteral("SpinEditEstagioPlanetario"));
        // The planetary chain has a fixed number of stages, so unlike the reducer's this range is
        // not adjusted later.
        stage->setRange(1, ChannelConfig::PlanetaryStages);
        auto *sat = new QSpinBox(w);
        sat->setObjectName(QStringLiteral("SpinEditQntSatelites"));
        // A stored count outside 2 to 255 is shown as the nearest limit, and
        // GridPlanetarioEditCellDone writes the shown number back with the next teeth edit.
        sat->setRange(2, 255);
        sat->setValue(3);
        top->addWidget(TrText::made(new QLabel(w), "TFrmCanal", QT_TR_NOOP(" Estágio:")));
        top->addWidget(stage);
        top->addWidget(TrText::made(new QLabel(w), "TFrmCanal", QT_TR_NOOP("Satelites:")));
        top->addWidget(sat);
        lay->addLayout(top);
        // Row 0 is the heading; rows 1 to 5 are cage, sun, ring, planet and mesh, in the numbering
        // that Gearbox::planetaryRowValue is called with.
        auto *gp = new QTableWidget(6, 3, w);
        gp->setObjectName(QStringLiteral("GridPlanetario"));
        gp->horizontalHeader()->hide();
        gp->verticalHeader()->hide();
        gp->setItemDelegateForColumn(2, new TeethDelegate(kMaxByteTeeth, gp, 3, kMaxTeeth));   // row 3: ring
        gp->setMinimumHeight(170);
        lay->addWidget(gp);
        // The order matters: the configuration holds the button id plus one, so "Central", id 1,
        // is stored as 2. Both member groups share this list.
        const std::initializer_list<const char *> members = {QT_TR_NOOP("Gaiola"), QT_TR_NOOP("Central"),
                                                             QT_TR_NOOP("Circular")};
        auto *memberRow = new QHBoxLayout;
        memberRow->addWidget(radioGroup(QStringLiteral("RadioGroupEstacionario"), QT_TR_NOOP("Estacionária"), members, w, true));
        memberRow->addWidget(radioGroup(QStringLiteral("RadioGroupEntradaRot"), QT_TR_NOOP("Entrada Rot."), members, w, true));
        lay->addLayout(memberRow);
        lay->addWidget(radioGroup(QStringLiteral("RdGroupEntrPlanetario"), QT_TR_NOOP("Entrada:"),
                                  {QT_TR_NOOP("RPM Principal"), QT_TR_NOOP("Saída Redutor")}, w));
        checkItem(buttons(w, "RdGroupEntrPlanetario"), 0);
        // Row 0 names the members, row 1 gives their speeds and rows 2 to 11 are bearing slots.
        // Columns 1 to 4 are the members and column 0 the row labels.
        auto *gr = new QTableWidget(12, 5, w);
        gr->setObjectName(QStringLiteral("GridRolPlanetario"));
        TrText::set(gr, "TFrmCanal", QT_TR_NOOP("Rolamentos no Redutor"), "toolTip");
        gr->horizontalHeader()->hide();
        gr->verticalHeader()->hide();
        gr->setEditTriggers(QAbstractItemView::NoEditTriggers);
        gr->setMinimumHeight(200);
        lay->addWidget(gr);
        connect(stage, &QSpinBox::valueChanged, this, [this] { SpinEditEstagioPlanetarioChange(); });
        // The count goes straight into the stage selected in the other spin box. A change of stage
        // refills this box under m_fillingCalc, so it cannot count as an edit of the new stage.
        connect(sat, &QSpinBox::valueChanged, this, [this](int n) {
            if (m_fillingCalc)
                return;
            const int s = findChild<QSpinBox *>(QStringLiteral("SpinEditEstagioPlanetario"))->value() - 1;
            m_config.planetario[std::size_t(s)].nrSatelites = n;
            Calc_Planetario();
            setMudouConfig();
        });
        connect(gp, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
            if (!m_fillingCalc && item && item->column() == 2)
                GridPlanetarioEditCellDone();
        });
        connect(gp, &QTableWidget::cellClicked, this, [this](int r) { GridPlanetarioClickCell(r); });
        connect(gr, &QTableWidget::cellClicked, this, [this](int r, int c) { GridRolPlanetarioClickCell(r, c); });
        connect(gr, &QTableWidget::cellDoubleClicked, this,
                [this](int r, int c) { GridRolPlanetarioDblClickCell(r, c); });
        // True selects the stationary member and false the rotating input; both groups share one
        // handler because the choice of one must be checked against the other by
        // Gearbox::chooseMember.
        connect(buttons(w, "RadioGroupEstacionario"), &QButtonGroup::idClicked, this,
                [this](int id) { RadioGroupMemberClick(true, id); });
        connect(buttons(w, "RadioGroupEntradaRot"), &QButtonGroup::idClicked, this,
                [this](int id) { RadioGroupMemberClick(false, id); });
        connect(buttons(w, "RdGroupEntrPlanetario"), &QButtonGroup::idClicked, this,
                [this](int id) { RdGroupEntrPlanetarioClick(id); });
        return w;
    }
    if (g == GroupFreqCorreias) {
        auto *w = new QWidget(parent);
        w->setObjectName(QStringLiteral("PanelGroupCorreias"));
        auto *lay = new QGridLayout(w);
        lay->setContentsMargins(0, 0, 0, 0);
        auto edit = [w](const char *name) {
            auto *e = new QLineEdit(w);
            e->setObjectName(QLatin1String(name));
            decimalKeys(e, true);
            return e;
        };
        QLineEdit *d1 = edit("NumIODiamPMenor"), *d2 = edit("NumIODiamPMaior"), *c = edit("NumericEditDistanciaPolia");
        lay->addWidget(TrText::made(new QLabel(w), "TFrmCanal", QT_TR_NOOP("Diâmetro da polia 1 (mm)")), 0, 0);
        lay->addWidget(d1, 0, 1);
        lay->addWidget(TrText::made(new QLabel(w), "TFrmCanal", QT_TR_NOOP("Diâmetro da polia 2 (mm)")), 1, 0);
        lay->addWidget(d2, 1, 1);
        lay->addWidget(TrText::made(new QLabel(w), "TFrmCanal", QT_TR_NOOP("Distância entre centros (mm)")), 2, 0);
        lay->addWidget(c, 2, 1);
        auto *entr = TrText::made(new QGroupBox(w), "TFrmCanal", QT_TR_NOOP("Entrada"));
        auto *el = new QHBoxLayout(entr);
        auto *e1 = new QRadioButton(QStringLiteral("P1"), entr);
        e1->setObjectName(QStringLiteral("RadioButtonEntradaP1"));
        auto *e2 = new QRadioButton(QStringLiteral("P2"), entr);
        e2->setObjectName(QStringLiteral("RadioButtonEntradaP2"));
        el->addWidget(e1);
        el->addWidget(e2);
        e1->setChecked(true);
        lay->addWidget(entr, 3, 0, 1, 2);
        auto *freqs = TrText::made(new QGroupBox(w), "TFrmCanal", QT_TR_NOOP("Frequências"));
        auto *fl = new QVBoxLayout(freqs);
        // These buttons choose which belt frequency is drawn. They have their own group and ids,
        // and the choice is not stored, so their handler below does not mark the configuration as
        // changed.
        auto *show = new QButtonGroup(freqs);
        const char *names[3] = {"RadioButtonPoliaP1", "RadioButtonPoliaP2", "RadioButtonCorreia"};
        for (int i = 0; i < 3; ++i) {
            auto *r = new QRadioButton(freqs);
            r->setObjectName(QLatin1String(names[i]));
            show->addButton(r, i);
            fl->addWidget(r);
        }
        show->button(0)->setChecked(true);
        lay->addWidget(freqs, 4, 0, 1, 2);
        auto *len = new QLabel(w);
        len->setObjectName(QStringLiteral("LabelComprimentoCorreia"));
        lay->addWidget(len, 5, 0, 1, 2);
        auto *modeFreq = TrText::made(new QRadioButton(w), "TFrmCanal", QT_TR_NOOP("Análise de Vibração"));
        modeFreq->setObjectName(QStringLiteral("RadioFreqCorreia"));
        auto *modeTens = TrText::made(new QRadioButton(w), "TFrmCanal", QT_TR_NOOP("Tensionamento"));
        modeTens->setObjectName(QStringLiteral("RadioTensaoCorreia"));
        modeFreq->setChecked(true);
        // The group supplies ids for the handler below: 0 shows the frequency panel and 1 the
        // tension panel.
        auto *modes = new QButtonGroup(w);
        modes->addButton(modeFreq, 0);
        modes->addButton(modeTens, 1);
        lay->addWidget(modeFreq, 6, 0);
        lay->addWidget(modeTens, 6, 1);
        auto *pf = new QWidget(w);
        pf->setObjectName(QStringLiteral("PanelFreqCorreia"));
        lay->addWidget(pf, 7, 0, 1, 2);
        auto *pt = new QWidget(w);
        pt->setObjectName(QStringLiteral("PanelTensaoCorreia"));
        auto *tl = new QGridLayout(pt);
        QLineEdit *m = edit("NumIOGramasPorMetro"), *t = edit("NumIOTensao");
        // edit() makes its fields children of w; these two move into the tension panel so that
        // they hide and show with it.
        m->setParent(pt);
        t->setParent(pt);
        tl->addWidget(TrText::made(new QLabel(pt), "TFrmCanal", QT_TR_NOOP("Massa (g/m)")), 0, 0);
        tl->addWidget(m, 0, 1);
        tl->addWidget(TrText::made(new QLabel(pt), "TFrmCanal", QT_TR_NOOP("Tensão (N)")), 1, 0);
        tl->addWidget(t, 1, 1);
        auto *res = new QLabel(pt);
        res->setObjectName(QStringLiteral("LabelResultFreq"));
        auto *ten = new QLabel(pt);
        ten->setObjectName(QStringLiteral("LabelTensaoNewton"));
        auto *bar = new QSlider(Qt::Horizontal, pt);
        bar->setObjectName(QStringLiteral("TrackBarTensaoCorreia"));
        // The slider is a display; the user sets the tension in the field, not by dragging.
        bar->setEnabled(false);
        auto *dir = new QLabel(pt);
        dir->setObjectName(QStringLiteral("LabelDirecaoTensao"));
        auto *pct = new QLabel(pt);
        pct->setObjectName(QStringLiteral("LabelPorcentoTensao"));
        tl->addWidget(res, 2, 0, 1, 2);
        tl->addWidget(ten, 3, 0, 1, 2);
        tl->addWidget(bar, 4, 0);
        tl->addWidget(dir, 4, 1);
        tl->addWidget(pct, 5, 0, 1, 2);
        // Agrees with modeFreq being checked above, since idClicked does not fire for that first
        // setChecked.
        pt->hide();
        lay->addWidget(pt, 8, 0, 1, 2);
        // textEdited is emitted for the user's typing and not for setText, so loading a
        // configuration does not come through here.
        for (QLineEdit *e : {d1, d2, c})
            connect(e, &QLineEdit::textEdited, this, [this] {
                CalculaCorreia();
                RadioButtonPoliaP1Click();
                setMudouConfig();
            });
        // The slider's limits depend on the tension alone, so they are set again from the new text
        // before the belt is recalculated. An edit of the mass passes here too and gives the same
        // limits.
        for (QLineEdit *e : {m, t})
            connect(e, &QLineEdit::textEdited, this, [this, bar, t] {
                const BeltDrive::Range r = BeltDrive::trackRange(numberOf(t));
                bar->setRange(r.min, r.max);
                CalculaCorreia();
                setMudouConfig();
            });
        connect(show, &QButtonGroup::idClicked, this, [this] {
            CalculaCorreia();
            RadioButtonPoliaP1Click();
        });
        // clicked fires once for a choice, where toggled would fire for the button switched on and
        // for the one switched off, calculating twice.
        for (QRadioButton *r : {e1, e2})
            connect(r, &QRadioButton::clicked, this, [this] {
                CalculaCorreia();
                RadioButtonPoliaP1Click();
                setMudouConfig();
            });
        // The change of mode is a matter of view and leaves the configuration unmarked.
        connect(modes, &QButtonGroup::idClicked, this, [this, pf, pt](int id) {
            pf->setVisible(id == 0);
            pt->setVisible(id == 1);
            CalculaCorreia();
        });
        return w;
    }
    if (g == GroupCorrente) {
        auto *w = new QWidget(parent);
        w->setObjectName(QStringLiteral("PanelGroupCorrente"));
        TrText::set(w, "TFrmCanal", QT_TR_NOOP("Cálculo para definição de barras quebradas em motores de gaiola"), "toolTip");
        auto *lay = new QGridLayout(w);
        lay->setContentsMargins(0, 0, 0, 0);
        // Poles and slots are counts, so their fields refuse both separator keys; the line
        // frequency accepts them.
        auto edit = [w](const char *name, bool decimal) {
            auto *e = new QLineEdit(w);
            e->setObjectName(QLatin1String(name));
            decimalKeys(e, decimal);
            return e;
        };
        QLineEdit *f = edit("EditFreqRede", true), *p = edit("EditPolos", false), *r = edit("EditRanhuras", false);
        auto *ns = new QLineEdit(w);
        ns->setObjectName(QStringLiteral("EditRotNominal"));
        // A result, not an input: it takes part neither in loadCalculators nor in
        // storeCalculators.
        ns->setReadOnly(true);
        lay->addWidget(TrText::made(new QLabel(w), "TFrmCanal", QT_TR_NOOP("Freq. elétrica:")), 0, 0);
        lay->addWidget(f, 0, 1);
        lay->addWidget(TrText::made(new QLabel(w), "TFrmCanal", QT_TR_NOOP("Nr. Polos: ")), 1, 0);
        lay->addWidget(p, 1, 1);
        lay->addWidget(TrText::made(new QLabel(w), "TFrmCanal", QT_TR_NOOP("Nr. Ranhuras: ")), 2, 0);
        lay->addWidget(r, 2, 1);
        lay->addWidget(TrText::made(new QLabel(w), "TFrmCanal", QT_TR_NOOP("Rotação Nominal")), 3, 0);
        lay->addWidget(ns, 3, 1);
        auto *list = TrText::made(new QGroupBox(w), "TFrmCanal", QT_TR_NOOP("Freq. Ranhuras"));
        list->setObjectName(QStringLiteral("GroupFreqRanhuras"));
        TrText::set(list, "TFrmCanal", QT_TR_NOOP("Frequências de Ranhuras"), "toolTip");
        // The box starts with a layout and no buttons. The layout is reached through the box,
        // which owns it, so no pointer is kept; the button group beside it is found by name.
        new QVBoxLayout(list);
        auto *group = new QButtonGroup(list);
        group->setObjectName(QStringLiteral("GroupFreqRanhurasButtons"));
        lay->addWidget(list, 4, 0, 1, 2);
        lay->addWidget(TrText::made(new QLabel(w), "TFrmCanal", QT_TR_NOOP("* É necessário um sensor de corrente AC.")), 5, 0, 1, 2);
        auto *memo = new QPlainTextEdit(w);
        memo->setObjectName(QStringLiteral("MemoDiagCorrente"));
        memo->setReadOnly(true);
        memo->setMinimumHeight(120);
        lay->addWidget(memo, 6, 0, 1, 2);
        auto *calc = TrText::made(new QPushButton(w), "TFrmCanal", QT_TR_NOOP("Calcular"));
        calc->setObjectName(QStringLiteral("ButtonCalcBarras"));
        lay->addWidget(calc, 7, 0, 1, 2);
        // The slot frequencies follow the typing, while the broken-bar check waits for the
        // Calcular button.
        for (QLineEdit *e : {f, p, r})
            connect(e, &QLineEdit::textEdited, this, [this] {
                CalcFreqRanhuras();
                setMudouConfig();
            });
        connect(group, &QButtonGroup::idClicked, this, [this](int id) { GroupFreqRanhurasClick(id); });
        connect(calc, &QPushButton::clicked, this, &TFrmCanal::ButtonCalcBarrasClick);
        return w;
    }
    // The caller gets null for any group other than the four calculators.
    return nullptr;
}

// ---- loading, storing, speed ----------------------------------------------------------------------

void TFrmCanal::loadCalculators()
{
    // Takes the configuration into the controls, then calculates, then fills the grids. The flag
    // covers the first part, so that handlers reached by a programmatic change do not write
    // half-loaded values back.
    m_fillingCalc = true;
    // A field that does not exist is skipped; storeCalculators likewise keeps the configuration's
    // value for it, so a group that was not built loses nothing in a load and store.
    auto set = [this](const char *name, const QString &text) {
        if (auto *e = findChild<QLineEdit *>(QLatin1String(name))) {
            const QSignalBlocker b(e);
            e->setText(text);
        }
    };
    set("NumIODiamPMenor", m_config.correiaDiametroP1);
    set("NumIODiamPMaior", m_config.correiaDiametroP2);
    set("NumericEditDistanciaPolia", m_config.correiaDistancia);
    set("NumIOGramasPorMetro", m_config.correiaMassa);
    set("NumIOTensao", m_config.correiaTensao);
    set("EditPolos", m_config.nrPolos);
    set("EditRanhuras", m_config.nrBarras);
    set("EditFreqRede", m_config.freqRede);
    // Checking one of the pair is enough: radio buttons with the same parent are exclusive, so the
    // other goes off by itself.
    if (auto *r = findChild<QRadioButton *>(m_config.correiaEntrada ? QStringLiteral("RadioButtonEntradaP1")
                                                                    : QStringLiteral("RadioButtonEntradaP2"))) {
        const QSignalBlocker b(r);
        r->setChecked(true);
    }
    // The field's textEdited handler did not run for the loaded tension, so the slider's limits
    // are worked out here from the stored text.
    if (auto *bar = findChild<QSlider *>(QStringLiteral("TrackBarTensaoCorreia"))) {
        const BeltDrive::Range r = BeltDrive::trackRange(NumberFormat::parse(m_config.correiaTensao).value_or(0.0));
        bar->setRange(r.min, r.max);
    }
    // The gearbox inputs are stored as button ids without an offset, unlike the planetary members,
    // which are stored one higher.
    checkItem(buttons(this, "RdGroupEntrRedutor"), m_config.redutorEntradaRPM);
    checkItem(buttons(this, "RdGroupEntrPlanetario"), m_config.planetarioEntradaRPM);
    m_fillingCalc = false;
    // Which input a gearbox uses decides its speeds, so the inputs are settled before the
    // recompute and the grids are filled after it. The planetary results are kept in m_planetario,
    // apart from the configuration; the reducer's are read from m_config.redutor.
    Gearbox::normaliseInputs(m_config);
    m_planetario = Gearbox::recomputeAll(m_config, realRpm());
    SpinEditEstagioRedChange();
    SpinEditEstagioPlanetarioChange();
    CalculaCorreia();
    CalcFreqRanhuras();
}

// Collects the belt and motor fields alone. Teeth, bearings, members and gearbox inputs are
// already in m_config, written there by their own handlers at the moment of the edit.
void TFrmCanal::storeCalculators(ChannelConfig &c) const
{
    // The default is the value c came with, so a missing field leaves it unchanged.
    auto text = [this](const char *name, const QString &def) {
        const auto *e = findChild<QLineEdit *>(QLatin1String(name));
        return e ? e->text() : def;
    };
    c.correiaDiametroP1 = text("NumIODiamPMenor", c.correiaDiametroP1);
    c.correiaDiametroP2 = text("NumIODiamPMaior", c.correiaDiametroP2);
    c.correiaDistancia = text("NumericEditDistanciaPolia", c.correiaDistancia);
    c.correiaMassa = text("NumIOGramasPorMetro", c.correiaMassa);
    c.correiaTensao = text("NumIOTensao", c.correiaTensao);
    c.nrPolos = text("EditPolos", c.nrPolos);
    c.nrBarras = text("EditRanhuras", c.nrBarras);
    c.freqRede = text("EditFreqRede", c.freqRede);
    if (const auto *r = findChild<QRadioButton *>(QStringLiteral("RadioButtonEntradaP1")))
        c.correiaEntrada = r->isChecked();
}

// Both gearboxes, the belt and the motor are brought up to the new speed whether or not their
// groups are open, but drawing on the charts is kept to open groups. The reducer needs no line of
// its own for that, because SpinEditEstagioRedChange redraws the current row when its group is
// open.
void TFrmCanal::calculatorsAfterSpeed()
{
    if (m_loading)
        return;
    // One call covers both gearboxes, since either may take its speed from the other's output. The
    // grids below show its results and so must come after it.
    m_planetario = Gearbox::recomputeAll(m_config, realRpm());
    SpinEditEstagioRedChange();
    SpinEditEstagioPlanetarioChange();
    CalculaCorreia();
    CalcFreqRanhuras();
    if (groupOpen(GroupFreqCorreias))
        RadioButtonPoliaP1Click();
    if (groupOpen(GroupPlanetario))
        drawPlanetaryCell();
}

// Recalculates a group as it opens; closing needs no work.
void TFrmCanal::calculatorGroupOpened(Group g, bool open)
{
    if (!open)
        return;
    // Not just a refresh: this also reads the two teeth cells of the shown stage back into the
    // configuration before recalculating.
    if (g == GroupRedutor)
        GridRedutorEditCellDone();
    else if (g == GroupPlanetario) {
        m_planetaryCell = PlanetaryCell{};   // nothing drawn from the group yet
        Calc_Planetario();
        m_host->Set_Panel_Busca_Rol(nullptr);
    } else if (g == GroupFreqCorreias) {
        CalculaCorreia();
        RadioButtonPoliaP1Click();
    } else if (g == GroupCorrente)
        CalcFreqRanhuras();
}

// ---- reducer --------------------------------------------------------------------------------------

void TFrmCanal::GridRedutorEditCellDone()
{
    // Carries an edit of the teeth through in a fixed order: store them, recompute both gearboxes,
    // adjust the stage range, refill the grid. The other handlers also call it when they need a
    // full refresh of the reducer.
    auto *grid = findChild<QTableWidget *>(QStringLiteral("GridRedutor"));
    auto *spin = findChild<QSpinBox *>(QStringLiteral("SpinEditEstagioRed"));
    if (!grid || !spin)
        return;
    const int s = spin->value() - 1;
    // During a fill the cells may still hold another stage's numbers, so they are not read then;
    // the recompute below runs all the same.
    if (!m_fillingCalc && s >= 0 && s < int(m_config.redutor.size())) {
        // A cell that has no item yet reads as empty text, and parseTeeth decides what that is
        // worth.
        auto text = [grid](int row) { return grid->item(row, 1) ? grid->item(row, 1)->text() : QString(); };
        Gearbox::setTeeth(m_config.redutor, s, Gearbox::parseTeeth(text(2)), Gearbox::parseTeeth(text(3)));
    }
    m_planetario = Gearbox::recomputeAll(m_config, realRpm());
    {
        // The range follows the list as setTeeth left it. If the selected stage no longer exists
        // the spin box falls back, for example from 4 to 3 when three stages remain; with its
        // signals blocked that does not trigger a second refill, as the call below does it once.
        const QSignalBlocker b(spin);
        spin->setRange(1, int(m_config.redutor.size()));
    }
    SpinEditEstagioRedChange();
    // A change of teeth alters the planetary speeds only when the planetary is driven by the
    // reducer's output; otherwise its grids are still right.
    if (m_config.planetarioEntradaRPM == Gearbox::OtherGearbox)
        SpinEditEstagioPlanetarioChange();
}

void TFrmCanal::SpinEditEstagioRedChange()
{
    // Shows the selected stage in the grid from values already computed; it computes no stage
    // speeds itself, so recomputeAll must have run after any change of teeth, input or speed.
    auto *grid = findChild<QTableWidget *>(QStringLiteral("GridRedutor"));
    auto *spin = findChild<QSpinBox *>(QStringLiteral("SpinEditEstagioRed"));
    if (!grid || !spin)
        return;
    {
        // Setting the range first brings the stage number within the list before it is used as an
        // index. This needs at least one stage in m_config.redutor: with an empty list the box
        // would still give 1, and index 0 would be out of bounds.
        const QSignalBlocker b(spin);
        spin->setRange(1, int(m_config.redutor.size()));
    }
    const int s = spin->value() - 1;
    const Tredutor &t = m_config.redutor[std::size_t(s)];
    const bool cpm = ui->BtnCPM->isChecked();
    m_fillingCalc = true;
    {
        const QSignalBlocker b(grid);
        // One bearing row is shown even for an empty list. Three entries in the list make 5 + 3 =
        // 8 rows.
        const int bearings = int(std::max<std::size_t>(t.RolRed.size(), 1));
        grid->setRowCount(5 + bearings);
        calcCell(grid, 0, 0, false)->setText(tr("RPM"));
        calcCell(grid, 0, 1, false)->setText(NumberFormat::format(t.RPM));
        calcCell(grid, 1, 0, false)->setText(cpm ? tr("kCPM") : tr("Hz"));
        // FE is per minute. 36000 shows as 600 in Hz (36000 / 60) or as 36 in kCPM (36000 / 1000).
        calcCell(grid, 1, 1, false)->setText(NumberFormat::format(cpm ? t.FE / 1000.0 : t.FE / 60.0));
        calcCell(grid, 2, 0, false)->setText(tr("ND.1"));
        calcCell(grid, 2, 1, true)->setText(QString::number(t.ND1));
        calcCell(grid, 3, 0, false)->setText(tr("ND.2"));
        calcCell(grid, 3, 1, true)->setText(QString::number(t.ND2));
        calcCell(grid, 4, 0, false)->setText(Gearbox::ratioText(t.ND1, t.ND2));
        // A stage may have no output speed to show; its cell is then blank rather than 0.
        const std::optional<float> out = Gearbox::outputSpeed(m_config.redutor, s);
        calcCell(grid, 4, 1, false)->setText(out ? NumberFormat::format(*out) : QString());
        for (int k = 0; k < bearings; ++k) {
            calcCell(grid, 5 + k, 0, false)->setText(tr("Rol.") + QLatin1Char(' ') + QString::number(k + 1) +
                                                     QLatin1Char('-') + tr("Eixo") + QLatin1Char(' ') +
                                                     QString::number(s + 1));
            calcCell(grid, 5 + k, 1, false)->setText(k < int(t.RolRed.size()) ? rolText(t.RolRed[std::size_t(k)]) : QString());
        }
        for (int r = 0; r < grid->rowCount(); ++r) {
            // Set again at each fill, because the number of bearing rows changes from stage to
            // stage.
            const QColor bg = r == 3 ? kCream : (r == 2 || r >= 5 ? kAqua : QColor());
            for (int c = 0; c < 2; ++c)
                if (auto *it = grid->item(r, c))
                    it->setBackground(bg.isValid() ? QBrush(bg) : QBrush());
        }
    }
    m_fillingCalc = false;
    fitGridWidth(grid);
    // With the group open, the charts follow the new stage or speed by drawing the current row
    // again. drawReducerRow is called and not GridRedutorClickCell, so a refill neither opens the
    // bearing group nor touches the bearing search.
    if (groupOpen(GroupRedutor)) {
        fitAnalysisPanel();
        if (grid->currentRow() >= 0)
            drawReducerRow(grid->currentRow());
    }
}

void TFrmCanal::GridRedutorClickCell(int row, int)
{
    if (row < 0)
        return;
    // The search is tied to this window for a bearing row, and then only with the search box
    // checked. For the upper rows the setting is left as it was.
    if (row >= 5) {
        auto *chk = findChild<QCheckBox *>(QStringLiteral("ChkBxBuscaRol"));
        m_host->Set_Panel_Busca_Rol(chk && chk->isChecked() ? this : nullptr);
    }
    // Opened before drawing, and for any row, not just the bearings.
    if (!groupOpen(GroupRolSel))
        setGroupOpen(GroupRolSel, true);
    drawReducerRow(row);
}

// Draws what the row stands for on the charts: shaft speed, mesh frequency, output speed or a
// bearing. It changes no configuration, so both clicks and refills may call it.
void TFrmCanal::drawReducerRow(int row)
{
    auto *spin = findChild<QSpinBox *>(QStringLiteral("SpinEditEstagioRed"));
    if (!spin)
        return;
    const int s = spin->value() - 1;
    if (s < 0 || s >= int(m_config.redutor.size()))
        return;
    const Tredutor &t = m_config.redutor[std::size_t(s)];
    const float filter = Gearbox::reducerFilterValue(m_config.redutor, s, row);
    const QString stage = tr("Estágio") + QStringLiteral(": ") + QString::number(s + 1);
    // The last two arguments, multiplied and divided by 1000, give the frequency per minute. For a
    // speed 1000 is passed with the RPM, which comes to the RPM itself.
    if (row == 0) {
        PosRol(tr("Entrada"), QString(), true, 1000.0f, t.RPM);
    } else if (row >= 1 && row <= 3) {
        // The mesh frequency in the same form: 20 teeth at 1800 RPM give 1800 * 20000 / 1000 =
        // 36000 per minute, or 600 Hz. Rows 1 to 3 draw the same line; rows 2 and 3 add the
        // side-band cursors.
        PosRol(stage, QString(), true, t.RPM, float(t.ND1) * 1000.0f);
        if (row >= 2) {
            // Side bands: the two frequency cursors at the mesh and one shaft speed further.
            const double meshHz = double(t.ND1) * t.RPM / 60.0;
            // For 20 teeth at 1800 RPM the first cursor goes to 600 Hz and the second to 630, one
            // turn of the shaft (30 Hz) above.
            const double sideHz = meshHz + t.RPM / 60.0;
            // Goes through all the tabs, but moves cursors just in those with the side-band box
            // checked.
            for (int i = 0; i < tabCount(); ++i) {
                TFrameSinal *f = frame(i);
                auto *band = f ? f->findChild<QCheckBox *>(QStringLiteral("CheckCursorBandas")) : nullptr;
                if (!band || !band->isChecked())
                    continue;
                // The frequency width of one scroll bar position: at 0.5 Hz, 600 Hz is position
                // 1200 and 630 Hz is 1260. The test below is written as !(step > 0) so that a NaN
                // is skipped along with zero, before the division.
                const float step = f->Get_EixoX(false, 1);
                auto *f1 = f->findChild<QScrollBar *>(QStringLiteral("ScrollBarF1"));
                auto *f2 = f->findChild<QScrollBar *>(QStringLiteral("ScrollBarF2"));
                if (!(step > 0) || !f1 || !f2)
                    continue;
                // The cursors go into relative mode before they are moved. setChecked does not
                // emit triggered, so the click handler is called by hand; when the mode is on
                // already it is left alone, and a frame without the action goes on without it.
                if (auto *rel = f->findChild<QAction *>(QStringLiteral("MenuCursorRelativoFreq")); rel && !rel->isChecked()) {
                    rel->setChecked(true);
                    f->MenuCursorRelativoFreqClick();
                }
                // Rounded to the nearest position, and held by the scroll bar within its own
                // range. Both cursors are set before the handlers run, so those see the finished
                // pair.
                f1->setValue(int(std::lround(meshHz / step)));
                f2->setValue(int(std::lround(sideHz / step)));
                f->ScrollBarF1Change(nullptr);
                f->FreqMouseUp();
            }
        }
    } else if (row == 4) {
        // Without an output speed there is nothing to draw, so the lines of the previous row are
        // cleared instead of left standing.
        if (const std::optional<float> out = Gearbox::outputSpeed(m_config.redutor, s))
            PosRol(tr("Saída"), QString(), true, 1000.0f, *out);
        else
            LimpaHarmonicas();
    } else {
        const std::size_t k = std::size_t(row - 5);
        // Starts from a blank record so that an empty slot does not show the bearing of the last
        // click. The speed is filled in either way and is that of this stage's shaft.
        Rolamento_ToShow = TShowRol{};
        if (k < t.RolRed.size() && !t.RolRed[k].Marca.isEmpty())
            Rolamento_ToShow.Rol = t.RolRed[k];
        Rolamento_ToShow.Rot = t.RPM;
        Show_Rolamento();
    }
    // Zero or less means no suggestion, and the text of the previous row is removed.
    ui->StatusPaneFiltro->setText(filter > 0 ? FiltroSugerido(filter) : QString());
}

void TFrmCanal::GridRedutorDblClickCell(int row)
{
    // Puts the bearing chosen in the host's list into a slot of this shaft. All refusals come
    // before the first change, so an early return leaves the configuration as it was.
    auto *spin = findChild<QSpinBox *>(QStringLiteral("SpinEditEstagioRed"));
    auto *grid = findChild<QTableWidget *>(QStringLiteral("GridRedutor"));
    if (row < 5 || !spin || !grid)
        return;
    const TRol chosen = m_host->RolSelected();
    if (chosen.Marca.isEmpty()) {
        message(tr("Selecione um rolamento"));
        return;
    }
    // If the search is not attached to this window, the double click acts as a single one, which
    // can attach it; the bearing is then taken by a later double click.
    if (!m_host->panelBuscaRolIn(this)) {
        GridRedutorClickCell(row, 1);
        return;
    }
    Tredutor &t = m_config.redutor[std::size_t(spin->value() - 1)];
    // Two bearings are the same when Marca, Tipo and QtEle all agree. The comparison covers this
    // shaft only, so the same bearing may be used in another stage.
    for (const TRol &r : t.RolRed)
        if (r.Marca == chosen.Marca && r.Tipo == chosen.Tipo && r.QtEle == chosen.QtEle) {
            message(tr("Rolamento") + QLatin1Char(' ') + chosen.Marca.text() + QLatin1Char(' ') + chosen.Tipo.text() +
                    QLatin1Char(' ') + tr("já está cadastrado"));
            return;
        }
    const std::size_t k = std::size_t(row - 5);
    // A row must have a slot in the list behind it; the placeholder row shown for an empty list
    // has none.
    if (k >= t.RolRed.size())
        return;
    // Filling the free slot adds another, so the list keeps an empty entry at its end and the grid
    // a row for the next bearing. Replacing a bearing leaves the length unchanged.
    if (t.RolRed[k].Marca.isEmpty()) {
        t.RolRed[k] = chosen;
        t.RolRed.emplace_back();
    } else {
        const Prompter::Button b = Prompter::instance().question(
            tr("Confirmação"), tr("Substituir o rolamento") + QLatin1Char(' ') + rolText(t.RolRed[k]) + QLatin1Char('?'),
            {Prompter::Button::Yes, Prompter::Button::No}, Prompter::Button::No);
        if (b != Prompter::Button::Yes)
            return;
        t.RolRed[k] = chosen;
    }
    // The grid is refilled first, since the list may have grown by a row, and the click then draws
    // the new bearing.
    SpinEditEstagioRedChange();
    GridRedutorClickCell(row, 1);
    grid->resizeColumnToContents(1);
    setMudouConfig();
}

// Removes the bearing in the row after a question whose default is No. Rows above the bearings and
// empty slots are ignored without a message.
void TFrmCanal::GridRedutorKeyDown(int row)
{
    auto *spin = findChild<QSpinBox *>(QStringLiteral("SpinEditEstagioRed"));
    if (row < 5 || !spin)
        return;
    Tredutor &t = m_config.redutor[std::size_t(spin->value() - 1)];
    const std::size_t k = std::size_t(row - 5);
    if (k >= t.RolRed.size() || t.RolRed[k].Marca.isEmpty())
        return;
    const Prompter::Button b = Prompter::instance().question(
        tr("Confirmação"), tr("Remover rolamento") + QLatin1Char(' ') + rolText(t.RolRed[k]) + QLatin1Char('?'),
        {Prompter::Button::Yes, Prompter::Button::No}, Prompter::Button::No);
    if (b != Prompter::Button::Yes)
        return;
    // The pop relies on CompactaLista having left the blank at the end. Removing A from [A, B,
    // free] gives [free, B, free], then [B, free, free], then [B, free]. Without that step the pop
    // could drop a bearing that should stay.
    t.RolRed[k] = TRol{};
    CompactaLista(t.RolRed, int(t.RolRed.size()) - 1);
    t.RolRed.pop_back();
    // Restores the free slot at the end when the list had none: [A, B] without A becomes [B] and
    // then [B, free].
    if (t.RolRed.empty() || !t.RolRed.back().Marca.isEmpty())
        t.RolRed.emplace_back();
    SpinEditEstagioRedChange();
    setMudouConfig();
}

// setReducerInput works on the whole configuration and may alter the planetary's input as well, so
// the other group's buttons are set again from the stored value.
void TFrmCanal::RdGroupEntrRedutorClick(int item)
{
    Gearbox::setReducerInput(m_config, item);
    checkItem(buttons(this, "RdGroupEntrPlanetario"), m_config.planetarioEntradaRPM);
    GridRedutorEditCellDone();
    // GridRedutorEditCellDone refreshes the planetary grids just when the reducer drives them, so
    // they are refreshed here for the other cases.
    SpinEditEstagioPlanetarioChange();
    setMudouConfig();
}

void TFrmCanal::BtnExportaRedutorClick()
{
    QString path = Prompter::instance().saveFileName(tr("Exporta"), QString(), tr("Arquivos de Redutores ZUNO (*.bdred)"));
    if (path.isEmpty())
        return;
    // The ending is compared without regard to case: "caixa" becomes "caixa.bdred", while
    // "caixa.BDRED" is kept as typed.
    if (!path.endsWith(QLatin1String(".bdred"), Qt::CaseInsensitive))
        path += QStringLiteral(".bdred");
    QString error;
    // Exporting writes the stages and leaves the configuration itself unchanged, so it is not
    // marked.
    if (!ReducerFile::save(path, m_config.redutor, &error))
        message(error);
}

void TFrmCanal::BtnImportaRedutorClick()
{
    const QString path = Prompter::instance().openFileName(tr("Importa"), QString(), tr("Arquivos de Redutores ZUNO (*.bdred)"));
    if (path.isEmpty())
        return;
    QString error;
    std::optional<std::vector<Tredutor>> stages = ReducerFile::load(path, &error);
    // The file is read in full before anything is replaced; after a failed load the present
    // gearbox stays as it was.
    if (!stages) {
        message(error);
        return;
    }
    m_config.redutor = std::move(*stages);
    if (auto *spin = findChild<QSpinBox *>(QStringLiteral("SpinEditEstagioRed"))) {
        // Blocked because a new range or value would otherwise refill the grid before the imported
        // stages have been computed.
        const QSignalBlocker b(spin);
        spin->setRange(1, int(m_config.redutor.size()));
        spin->setValue(1);
    }
    m_fillingCalc = true;   // the shown teeth come from the file, not from the grid
    m_planetario = Gearbox::recomputeAll(m_config, realRpm());
    m_fillingCalc = false;
    SpinEditEstagioRedChange();
    setMudouConfig();
}

void TFrmCanal::BtnApagaRedutorClick()
{
    // One empty stage is left rather than an empty list, as the grid and the spin box need a stage
    // to show.
    m_config.redutor.assign(1, ChannelConfig::emptyStage());
    m_planetario = Gearbox::recomputeAll(m_config, realRpm());
    // This also brings the spin box back to 1, through the new range.
    SpinEditEstagioRedChange();
    setMudouConfig();
}

// ---- planetary ------------------------------------------------------------------------------------

void TFrmCanal::Calc_Planetario()
{
    // The common path after any planetary edit. The reducer's grid is refilled only when the
    // reducer is driven by the planetary, as its speeds cannot have changed otherwise.
    m_planetario = Gearbox::recomputeAll(m_config, realRpm());
    SpinEditEstagioPlanetarioChange();
    if (m_config.redutorEntradaRPM == Gearbox::OtherGearbox)
        SpinEditEstagioRedChange();
}

void TFrmCanal::SpinEditEstagioPlanetarioChange()
{
    // Fills both planetary grids, the member buttons and the planet count for the selected stage
    // from m_config.planetario and m_planetario. It recomputes nothing, so those results must be
    // current.
    auto *spin = findChild<QSpinBox *>(QStringLiteral("SpinEditEstagioPlanetario"));
    auto *gp = findChild<QTableWidget *>(QStringLiteral("GridPlanetario"));
    auto *gr = findChild<QTableWidget *>(QStringLiteral("GridRolPlanetario"));
    if (!spin || !gp || !gr)
        return;
    const int s = std::clamp(spin->value(), 1, ChannelConfig::PlanetaryStages) - 1;
    const PlanetaryStage &st = m_config.planetario[std::size_t(s)];
    const TPlanetario &r = m_planetario[std::size_t(s)];
    const bool cpm = ui->BtnCPM->isChecked();
    m_fillingCalc = true;
    // Stored members start at 1 and button ids at 0. A stored 0 becomes -1, which checks none, and
    // so shows that no member has been chosen.
    checkItem(buttons(this, "RadioGroupEstacionario"), st.estacionario - 1);
    checkItem(buttons(this, "RadioGroupEntradaRot"), st.entrada - 1);
    if (auto *sat = findChild<QSpinBox *>(QStringLiteral("SpinEditQntSatelites"))) {
        const QSignalBlocker b(sat);
        sat->setValue(st.nrSatelites);
    }
    {
        const QSignalBlocker b(gp);
        calcCell(gp, 0, 1, false)->setText(cpm ? tr("kCPM") : tr("Hz"));
        calcCell(gp, 0, 2, false)->setText(tr("Nr.Dentes"));
        const QString rows[5] = {tr("Gaiola"), tr("Central"), tr("Circular"), tr("Satelite"), tr("Engr.")};
        for (int i = 1; i <= 5; ++i) {
            calcCell(gp, i, 0, false)->setText(rows[i - 1]);
            // The result is dereferenced without a test, which is sound for rows 1 to 5, the ones
            // that have a value. Speeds are per minute: 1800 shows as 30 in Hz or 1.8 in kCPM.
            const float v = *Gearbox::planetaryRowValue(r, i);
            calcCell(gp, i, 1, false)->setText(NumberFormat::format(cpm ? v / 1000.0 : v / 60.0));
        }
        // The cage has no teeth and the mesh row is a result, so both cells are blank and closed
        // to editing.
        calcCell(gp, 1, 2, false)->setText(QString());
        calcCell(gp, 2, 2, true)->setText(QString::number(st.ndCentral));
        calcCell(gp, 3, 2, true)->setText(QString::number(st.ndCircular));
        calcCell(gp, 4, 2, true)->setText(QString::number(st.ndSatelites));
        calcCell(gp, 5, 2, false)->setText(QString());
    }
    {
        const QSignalBlocker b(gr);
        const QString cols[5] = {QString(), tr("Gaiola"), tr("Central"), tr("Circular"), tr("Satelite")};
        // memberBearings gives access to a list that can be changed, so it is called on a copy,
        // since the stage is held const here.
        PlanetaryStage copy = st;
        for (int c = 1; c <= 4; ++c) {
            calcCell(gr, 0, c, false)->setText(cols[c]);
            calcCell(gr, 1, c, false)->setText(NumberFormat::format(*Gearbox::planetaryMemberSpeed(r, c)));
            const std::vector<TRol> &list = *Gearbox::memberBearings(copy, c);
            // Slots beyond the end of the list are written as empty text, which also wipes what
            // the previous stage left there.
            for (int k = 0; k < PlanetaryStage::MaxBearings; ++k)
                calcCell(gr, 2 + k, c, false)->setText(k < int(list.size()) ? rolText(list[std::size_t(k)]) : QString());
        }
        calcCell(gr, 1, 0, false)->setText(tr("RPM"));
        for (int k = 0; k < PlanetaryStage::MaxBearings; ++k)
            calcCell(gr, 2 + k, 0, false)->setText(tr("Rol.") + QLatin1Char(' ') + QString::number(k + 1));
    }
    m_fillingCalc = false;
    // The columns take their new widths first, then the grids claim the room for them, and last
    // the panel is fitted around the grids.
    gp->resizeColumnsToContents();
    gr->resizeColumnsToContents();
    fitGridWidth(gp);
    fitGridWidth(gr);
    if (groupOpen(GroupPlanetario))
        fitAnalysisPanel();
}

// Takes all the teeth cells of the stage, whichever of them was edited, together with the planet
// count, and then recomputes.
void TFrmCanal::GridPlanetarioEditCellDone()
{
    auto *spin = findChild<QSpinBox *>(QStringLiteral("SpinEditEstagioPlanetario"));
    auto *gp = findChild<QTableWidget *>(QStringLiteral("GridPlanetario"));
    auto *sat = findChild<QSpinBox *>(QStringLiteral("SpinEditQntSatelites"));
    if (!spin || !gp || !sat)
        return;
    // The clamp keeps a number that did not come through the cell editor within the same limits:
    // 300 becomes 255 and -1 becomes 0. The ring is read separately below for its higher limit.
    auto teeth = [gp](int row) {
        const int v = Gearbox::parseTeeth(gp->item(row, 2) ? gp->item(row, 2)->text() : QString());
        return std::clamp(v, 0, kMaxByteTeeth);
    };
    PlanetaryStage &st = m_config.planetario[std::size_t(spin->value() - 1)];
    st.ndCentral = teeth(2);
    st.ndSatelites = teeth(4);
    st.ndCircular = std::clamp(Gearbox::parseTeeth(gp->item(3, 2) ? gp->item(3, 2)->text() : QString()), 0, kMaxTeeth);
    st.nrSatelites = sat->value();
    Calc_Planetario();
    setMudouConfig();
}

void TFrmCanal::GridPlanetarioClickCell(int row)
{
    // The heading row is left out; the rows that pass are those drawPlanetaryCell can look up a
    // value for.
    if (row < 1 || row > 5)
        return;
    m_host->Set_Panel_Busca_Rol(nullptr);
    // Grid 0 is the gear grid and 1 the bearing grid. The cell is remembered so that
    // calculatorsAfterSpeed can draw it again when the speed changes.
    m_planetaryCell = PlanetaryCell{0, row, 2};
    drawPlanetaryCell();
}

void TFrmCanal::drawPlanetaryCell()
{
    // Draws the remembered cell for whichever stage the spin box now shows, so a repeat after a
    // speed change uses the present values. A negative grid number means that nothing has been
    // clicked yet.
    auto *spin = findChild<QSpinBox *>(QStringLiteral("SpinEditEstagioPlanetario"));
    const PlanetaryCell cell = m_planetaryCell;
    if (!spin || cell.grid < 0)
        return;
    const int s = spin->value() - 1;
    if (cell.grid == 1) {
        drawPlanetaryMember(s, cell.row, cell.col);
        return;
    }
    const int row = cell.row;
    const float v = *Gearbox::planetaryRowValue(m_planetario[std::size_t(s)], row);
    // The names are marked here and translated at use, so a static table does not fix them in the
    // language of the first call.
    static const char *const names[5] = {QT_TR_NOOP("Gaiola"), QT_TR_NOOP("Central"), QT_TR_NOOP("Circular"),
                                         QT_TR_NOOP("Satelite"), QT_TR_NOOP("Engrenamento")};
    PosRol(tr("Estágio") + QString::number(s + 1), tr(names[row - 1]), true, 1000.0f, v);
    // The filter is suggested from three times the frequency: 1800 per minute passes 5400. A
    // stopped member clears the text.
    ui->StatusPaneFiltro->setText(v > 0 ? FiltroSugerido(3.0f * v) : QString());
}

void TFrmCanal::GridRolPlanetarioClickCell(int row, int col)
{
    auto *spin = findChild<QSpinBox *>(QStringLiteral("SpinEditEstagioPlanetario"));
    // Column 0 and row 0 are labels. What passes is a member from 1 to 4 and either the speed row
    // or a bearing row.
    if (!spin || col < 1 || col > 4 || row < 1)
        return;
    if (!groupOpen(GroupRolSel))
        setGroupOpen(GroupRolSel, true);
    // Kept before drawing, so a later speed change repeats this cell and not an earlier one.
    m_planetaryCell = PlanetaryCell{1, row, col};
    drawPlanetaryMember(spin->value() - 1, row, col);
    // The speed row has no bearing to replace, so the search is detached there; the bearing rows
    // attach it if the search box is checked.
    if (row == 1) {
        m_host->Set_Panel_Busca_Rol(nullptr);
        return;
    }
    auto *chk = findChild<QCheckBox *>(QStringLiteral("ChkBxBuscaRol"));
    m_host->Set_Panel_Busca_Rol(chk && chk->isChecked() ? this : nullptr);
}

// Row 1 draws the member's own speed; any row from 2 on shows the bearing in slot row - 2 running
// at that speed. The caller must keep col within 1 to 4, because the lookups are dereferenced
// without a test.
void TFrmCanal::drawPlanetaryMember(int s, int row, int col)
{
    const float speed = *Gearbox::planetaryMemberSpeed(m_planetario[std::size_t(s)], col);
    const QString s1 = tr("Estágio: ") + QString::number(s + 1);
    if (row == 1) {
        static const char *const names[5] = {QT_TR_NOOP("Freq. Engrenamento"), QT_TR_NOOP("Rot. da Gaiola"),
                                             QT_TR_NOOP("Freq. da Central"), QT_TR_NOOP("Freq. da Circular"),
                                             QT_TR_NOOP("Freq. da Satelite")};
        PosRol(s1, tr(names[col]), true, 1000.0f, speed);
        ui->StatusPaneFiltro->setText(speed > 0 ? FiltroSugerido(3.0f * speed) : QString());
        return;
    }
    std::vector<TRol> &list = *Gearbox::memberBearings(m_config.planetario[std::size_t(s)], col);
    const std::size_t k = std::size_t(row - 2);
    // Reset first, so that a row past the end of the list gives an empty bearing with the member's
    // speed.
    Rolamento_ToShow = TShowRol{};
    if (k < list.size())
        Rolamento_ToShow.Rol = list[k];
    Rolamento_ToShow.Rot = speed;
    // With a BPFI of 5400 at 1000 RPM this gives 5400 * 1000 * 3 / 1000 = 16200, three times 5400
    // per minute.
    const float filter = float(Rolamento_ToShow.Rol.BPFI) * speed * 3.0f / 1000.0f;
    ui->StatusPaneFiltro->setText(filter > 0 ? FiltroSugerido(filter) : QString());
    Show_Rolamento();
}

void TFrmCanal::GridRolPlanetarioDblClickCell(int row, int col)
{
    auto *spin = findChild<QSpinBox *>(QStringLiteral("SpinEditEstagioPlanetario"));
    // Rows 2 to 11 are the ten bearing slots. Unlike the reducer's double click, this one does not
    // ask for the search to be attached first.
    if (!spin || row < 2 || row > 11 || col < 1 || col > 4)
        return;
    const TRol chosen = m_host->RolSelected();
    if (chosen.Marca.isEmpty()) {
        message(tr("Selecione um rolamento"));
        return;
    }
    std::vector<TRol> &list = *Gearbox::memberBearings(m_config.planetario[std::size_t(spin->value() - 1)], col);
    // The search for a duplicate covers this member of this stage; other members and stages may
    // have the same bearing.
    for (const TRol &r : list)
        if (r.Marca == chosen.Marca && r.Tipo == chosen.Tipo && r.QtEle == chosen.QtEle) {
            message(tr("Rolamento") + QLatin1Char(' ') + chosen.Marca.text() + QLatin1Char(' ') + chosen.Tipo.text() +
                    QLatin1Char(' ') + tr("já está cadastrado"));
            return;
        }
    const std::size_t k = std::size_t(row - 2);
    // Asked only when the slot is taken; a free slot, or one past the end of the list, is filled
    // at once.
    if (k < list.size() && !list[k].Marca.isEmpty()) {
        const Prompter::Button b = Prompter::instance().question(
            tr("Confirmação"), tr("Substituir o rolamento") + QStringLiteral("  ") + rolText(list[k]) + QLatin1Char('?'),
            {Prompter::Button::Yes, Prompter::Button::No}, Prompter::Button::No);
        if (b != Prompter::Button::Yes)
            return;
    }
    // Slots may be filled in any order here, with no free entry kept at the end. A bearing put in
    // row 5 of an empty list has k = 3, so the list grows to four entries, the first three blank.
    if (list.size() <= k)
        list.resize(k + 1);
    list[k] = chosen;
    SpinEditEstagioPlanetarioChange();
    GridRolPlanetarioClickCell(row, col);
    setMudouConfig();
}

void TFrmCanal::RadioGroupMemberClick(bool fixedMember, int item)
{
    auto *spin = findChild<QSpinBox *>(QStringLiteral("SpinEditEstagioPlanetario"));
    // A choice made while the buttons are being filled is not the user's and must not reach the
    // configuration.
    if (!spin || m_fillingCalc)
        return;
    m_host->Set_Panel_Busca_Rol(nullptr);
    PlanetaryStage &st = m_config.planetario[std::size_t(spin->value() - 1)];
    // If the choice is refused, the clicked group is left with no button checked and nothing is
    // recomputed or marked as changed.
    if (!Gearbox::chooseMember(st, fixedMember, item)) {
        checkItem(buttons(this, fixedMember ? "RadioGroupEstacionario" : "RadioGroupEntradaRot"), -1);
        return;
    }
    Calc_Planetario();
    setMudouConfig();
}

void TFrmCanal::RdGroupEntrPlanetarioClick(int item)
{
    // The counterpart of RdGroupEntrRedutorClick: the reducer's buttons are set again from the
    // configuration, since this call may have changed its input too.
    Gearbox::setPlanetaryInput(m_config, item);
    checkItem(buttons(this, "RdGroupEntrRedutor"), m_config.redutorEntradaRPM);
    Calc_Planetario();
    // Needed besides Calc_Planetario, which passes over the reducer's grid when the planetary does
    // not drive it, as is the case once this click has moved the reducer to another input.
    SpinEditEstagioRedChange();
    setMudouConfig();
}
