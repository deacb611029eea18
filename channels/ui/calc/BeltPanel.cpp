/*
 * Takes a belt drive's pulleys, centre distance, mass and tension, and shows the resulting speeds,
 * belt length and frequencies. CalculaCorreia reads the fields, has BeltDrive compute and word the
 * results, writes the labels and keeps the figures in m_correia. RadioButtonPoliaP1Click takes the
 * chosen figure from m_correia and has the window draw its lines, so it must run after the
 * calculation. In tensioning mode CalculaCorreia also drives the tension bar and draws the natural
 * frequency. Edits by the user mark the configuration as changed; load and store carry the texts
 * between fields and configuration.
 */
#include "channels/ui/calc/BeltPanel.h"

#include "channels/core/calculators/BeltDrive.h"
#include "channels/ui/calc/CalcWidgets.h"
#include "common/core/NumberFormat.h"
#include "platform/ui/window/TrText.h"
#include "signal/core/SpectralHelpers.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

using namespace CalcWidgets;

// The widgets are built in locals, copied to the members and connected last, so the checks set
// while building reach none of the handlers.
BeltPanel::BeltPanel(TFrmCanal &canal, QWidget *parent) : CalculatorPanel(canal, parent)
{
    auto *w = this;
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
    // Each caption above its field: beside it, the longest caption and a field would not fit the
    // narrow panel of a small screen.
    const std::pair<const char *, QLineEdit *> fields[3] = {
        {QT_TRANSLATE_NOOP("TFrmCanal", "Diâmetro da polia 1 (mm)"), d1},
        {QT_TRANSLATE_NOOP("TFrmCanal", "Diâmetro da polia 2 (mm)"), d2},
        {QT_TRANSLATE_NOOP("TFrmCanal", "Distância entre centros (mm)"), c}};
    int row = 0;
    // Caption and field take a row each, so the three fields fill rows 0 to 5 and the next box
    // starts at row 6.
    for (const auto &[caption, field] : fields) {
        auto *label = TrText::made(new QLabel(w), "TFrmCanal", caption);
        lay->addWidget(label, row++, 0, 1, 2);
        lay->addWidget(field, row++, 0, 1, 2);
    }
    auto *entr = TrText::made(new QGroupBox(w), "TFrmCanal", QT_TRANSLATE_NOOP("TFrmCanal", "Entrada"));
    auto *el = new QHBoxLayout(entr);
    auto *e1 = new QRadioButton(QStringLiteral("P1"), entr);
    e1->setObjectName(QStringLiteral("RadioButtonEntradaP1"));
    auto *e2 = new QRadioButton(QStringLiteral("P2"), entr);
    e2->setObjectName(QStringLiteral("RadioButtonEntradaP2"));
    el->addWidget(e1);
    el->addWidget(e2);
    e1->setChecked(true);
    lay->addWidget(entr, row++, 0, 1, 2);
    auto *freqs = TrText::made(new QGroupBox(w), "TFrmCanal", QT_TRANSLATE_NOOP("TFrmCanal", "Frequências"));
    auto *fl = new QVBoxLayout(freqs);
    auto *show = new QButtonGroup(freqs);
    const char *names[3] = {"RadioButtonPoliaP1", "RadioButtonPoliaP2", "RadioButtonCorreia"};
    QRadioButton *shown[3];
    for (int i = 0; i < 3; ++i) {
        auto *r = new QRadioButton(freqs);
        r->setObjectName(QLatin1String(names[i]));
        show->addButton(r, i);
        fl->addWidget(r);
        shown[i] = r;
    }
    show->button(0)->setChecked(true);
    lay->addWidget(freqs, row++, 0, 1, 2);
    auto *len = new QLabel(w);
    len->setObjectName(QStringLiteral("LabelComprimentoCorreia"));
    lay->addWidget(len, row++, 0, 1, 2);
    auto *modeFreq =
        TrText::made(new QRadioButton(w), "TFrmCanal", QT_TRANSLATE_NOOP("TFrmCanal", "Análise de Vibração"));
    modeFreq->setObjectName(QStringLiteral("RadioFreqCorreia"));
    auto *modeTens = TrText::made(new QRadioButton(w), "TFrmCanal", QT_TRANSLATE_NOOP("TFrmCanal", "Tensionamento"));
    modeTens->setObjectName(QStringLiteral("RadioTensaoCorreia"));
    modeFreq->setChecked(true);
    auto *modes = new QButtonGroup(w);
    // The ids 0 and 1 decide in the idClicked handler below which of the two sub-panels is
    // visible.
    modes->addButton(modeFreq, 0);
    modes->addButton(modeTens, 1);
    lay->addWidget(modeFreq, row++, 0, 1, 2);   // one above the other, as the fields
    lay->addWidget(modeTens, row++, 0, 1, 2);
    auto *pf = new QWidget(w);
    pf->setObjectName(QStringLiteral("PanelFreqCorreia"));
    lay->addWidget(pf, row++, 0, 1, 2);
    auto *pt = new QWidget(w);
    pt->setObjectName(QStringLiteral("PanelTensaoCorreia"));
    auto *tl = new QGridLayout(pt);
    QLineEdit *m = edit("NumIOGramasPorMetro"), *t = edit("NumIOTensao");
    m->setParent(pt);
    t->setParent(pt);
    tl->addWidget(TrText::made(new QLabel(pt), "TFrmCanal", QT_TRANSLATE_NOOP("TFrmCanal", "Massa (g/m)")), 0, 0);
    tl->addWidget(m, 0, 1);
    tl->addWidget(TrText::made(new QLabel(pt), "TFrmCanal", QT_TRANSLATE_NOOP("TFrmCanal", "Tensão (N)")), 1, 0);
    tl->addWidget(t, 1, 1);
    auto *res = new QLabel(pt);
    res->setObjectName(QStringLiteral("LabelResultFreq"));
    auto *ten = new QLabel(pt);
    ten->setObjectName(QStringLiteral("LabelTensaoNewton"));
    auto *bar = new QSlider(Qt::Horizontal, pt);
    bar->setObjectName(QStringLiteral("TrackBarTensaoCorreia"));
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
    pt->hide();
    lay->addWidget(pt, row++, 0, 1, 2);
    m_d1 = d1;
    m_d2 = d2;
    m_distance = c;
    m_mass = m;
    m_tension = t;
    m_inputP1 = e1;
    m_inputP2 = e2;
    m_showP1 = shown[0];
    m_showP2 = shown[1];
    m_showBelt = shown[2];
    m_tensioning = modeTens;
    m_length = len;
    m_natural = res;
    m_newton = ten;
    m_direction = dir;
    m_percent = pct;
    m_bar = bar;
    // textEdited is not sent for setText, so filling the fields in load does not mark the
    // configuration as changed.
    for (QLineEdit *e : {d1, d2, c})
        connect(e, &QLineEdit::textEdited, this, [this] {
            CalculaCorreia();
            RadioButtonPoliaP1Click();
            this->canal().setMudouConfig();
        });
    for (QLineEdit *e : {m, t})
        connect(e, &QLineEdit::textEdited, this, [this, bar, t] {
            // The range follows the typed tension and is set before the calculation, which clamps
            // the bar's value to it.
            const BeltDrive::Range r = BeltDrive::trackRange(numberOf(t));
            bar->setRange(r.min, r.max);
            CalculaCorreia();
            this->canal().setMudouConfig();
        });
    // Choosing which figure to show is not part of the configuration (store leaves it out), so no
    // change is marked here.
    connect(show, &QButtonGroup::idClicked, this, [this] {
        CalculaCorreia();
        RadioButtonPoliaP1Click();
    });
    for (QRadioButton *r : {e1, e2})
        connect(r, &QRadioButton::clicked, this, [this] {
            CalculaCorreia();
            RadioButtonPoliaP1Click();
            this->canal().setMudouConfig();
        });
    connect(modes, &QButtonGroup::idClicked, this, [this, pf, pt](int id) {
        // Swapping the sub-panels can change the least width, which AnalysisGroups::event answers
        // by refitting the panel. The calculation comes after, as its results depend on the mode.
        pf->setVisible(id == 0);
        pt->setVisible(id == 1);
        CalculaCorreia();
    });
}

void BeltPanel::load()
{
    const ChannelConfig &c = config();
    const std::pair<QLineEdit *, const QString *> edits[] = {{m_d1, &c.correiaDiametroP1},
                                                            {m_d2, &c.correiaDiametroP2},
                                                            {m_distance, &c.correiaDistancia},
                                                            {m_mass, &c.correiaMassa},
                                                            {m_tension, &c.correiaTensao}};
    for (const auto &[e, text] : edits) {
        const QSignalBlocker b(e);
        e->setText(*text);
    }
    {
        QRadioButton *r = c.correiaEntrada ? m_inputP1 : m_inputP2;
        // Checking one button clears the other, as both share a parent, so setting the saved one
        // is enough.
        const QSignalBlocker b(r);
        r->setChecked(true);
    }
    // A tension text that does not parse counts as 0 for the range.
    const BeltDrive::Range r = BeltDrive::trackRange(NumberFormat::parse(c.correiaTensao).value_or(0.0));
    m_bar->setRange(r.min, r.max);
}

// The texts are stored as they stand in the fields, not as parsed numbers. The tensioning mode is
// not stored.
void BeltPanel::store(ChannelConfig &c) const
{
    c.correiaDiametroP1 = m_d1->text();
    c.correiaDiametroP2 = m_d2->text();
    c.correiaDistancia = m_distance->text();
    c.correiaMassa = m_mass->text();
    c.correiaTensao = m_tension->text();
    c.correiaEntrada = m_inputP1->isChecked();
}

void BeltPanel::afterSpeed()
{
    // The figures are renewed even while the group is closed; lines are drawn for an open group
    // only.
    CalculaCorreia();
    if (canal().groupOpen(TFrmCanal::GroupFreqCorreias))
        RadioButtonPoliaP1Click();
}

void BeltPanel::opened()
{
    CalculaCorreia();
    RadioButtonPoliaP1Click();
}

// With textsOnly the labels are rewritten without moving the bar or drawing, and nothing happens
// until a full call has been made once.
void BeltPanel::CalculaCorreia(bool textsOnly)
{
    if (textsOnly && !m_beltShown)
        return;
    m_beltShown = true;
    BeltDrive::Input in;
    in.d1 = numberOf(m_d1);
    in.d2 = numberOf(m_d2);
    in.c = numberOf(m_distance);
    in.rpm = rpm();
    // Asking P2 makes P1 the fallback if neither button is checked.
    in.inputP1 = !m_inputP2->isChecked();
    in.tensioning = m_tensioning->isChecked();
    in.massGm = numberOf(m_mass);
    in.tensionN = numberOf(m_tension);
    in.cursorHz = canal().FreqCursor;
    const BeltDrive::Result r = BeltDrive::compute(in);
    const BeltDrive::Texts t = BeltDrive::texts(in, r, cpm());
    config().correiaEntrada = in.inputP1;
    m_showP1->setText(t.p1);
    m_showP2->setText(t.p2);
    m_showBelt->setText(t.belt);
    m_length->setText(t.length);
    // Started afresh on each full pass; a belt frequency with no value becomes 0, which
    // RadioButtonPoliaP1Click treats as nothing to draw.
    m_correia = TCorreia{};
    m_correia.RotP1 = float(r.rotP1);
    m_correia.RotP2 = float(r.rotP2);
    m_correia.Compr = float(r.lengthMm.value_or(0.0));
    m_correia.Freq = float(r.freqCpm.value_or(0.0));
    m_correia.P1In = m_showP1->isChecked();
    if (!in.tensioning)
        return;
    m_natural->setText(t.natural);
    m_newton->setText(t.tension);
    m_percent->setText(t.percent);
    if (textsOnly)
        return;
    if (r.tensionAtCursor) {
        // Rounded and then held inside the bar's range: with a range of 0 to 500, a tension of
        // 612.4 becomes 612 and then 500.
        m_bar->setValue(std::clamp(int(NumberFormat::round(*r.tensionAtCursor)), m_bar->minimum(), m_bar->maximum()));
        static const char *const arrows[3] = {"left", "centre", "right"};
        // The code relies on BeltDrive::compute supplying thumb whenever it supplies
        // tensionAtCursor. Its values 0, 1 and 2 pick the left, centre and right sign.
        const int d = int(*r.thumb);
        m_direction->setText(QString::fromUtf8(d == 0 ? "\u25C0" : d == 1 ? "\u25C6" : "\u25B6"));
        m_direction->setProperty("direction", QLatin1String(arrows[d]));
    }
    // PosRol is given CPM times 1000: 25 Hz is 1500 CPM, and 25 * 60000 = 1500000.
    if (r.naturalHz && canal().groupOpen(TFrmCanal::GroupFreqCorreias))
        canal().PosRol(TFrmCanal::tr("Frequencia Natural da Correia"), QString(), false, 1.0f,
                       float(*r.naturalHz * 60000.0));
}

void BeltPanel::RadioButtonPoliaP1Click()
{
    // With both pulley speeds at 0 there is no figure to show; lines and filter text stay as they
    // are.
    if (!canal().groupOpen(TFrmCanal::GroupFreqCorreias) || (m_correia.RotP1 == 0 && m_correia.RotP2 == 0))
        return;
    const bool p1 = m_showP1->isChecked();
    const bool p2 = m_showP2->isChecked();
    const float b = p1 ? m_correia.RotP1 : (p2 ? m_correia.RotP2 : m_correia.Freq);
    // The filter is suggested for three times the chosen figure: 1200 CPM asks for 3600.
    setFilterText(b > 0 ? FiltroSugerido(3 * b) : QString());
    // The negated test catches NaN as well as 0. It applies, for example, when the pulleys turn
    // but the belt frequency has no value; the old lines are then cleared.
    if (!(b > 0)) {
        canal().LimpaHarmonicas();
        return;
    }
    const QString label = p1 ? TFrmCanal::tr("Polia 1") : (p2 ? TFrmCanal::tr("Polia 2") : TFrmCanal::tr("Correia"));
    // 1200 CPM is passed as 1200000, the same scale as the natural frequency above.
    canal().PosRol(label, QString(), true, 1.0f, b * 1000.0f);
}
