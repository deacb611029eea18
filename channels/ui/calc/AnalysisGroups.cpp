/*
 * Builds seven header buttons with a panel under each and decides which may be open together. A
 * header click goes to the channel window's setGroupOpen; setOpen updates flags, buttons and
 * panels and then tells the panels through two helpers, one for bearing lists and one for
 * calculators. Loading and speed changes are split into the same two halves, so the window can run
 * the bearing lists first. The calculator half also recomputes the gearbox results in m_canal
 * before its panels read them.
 */
#include "channels/ui/calc/AnalysisGroups.h"

#include "channels/core/calculators/Gearbox.h"
#include "channels/ui/calc/CalculatorPanel.h"

#include <QEvent>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>
#include <vector>

namespace {

// The index in both tables is the Group value, since the code casts it with Group(g); a new order
// here must match the enum.
const char *const kGroupNames[7] = {"GroupRolSel", "GroupRolamento", "GroupRedutor", "GroupPlanetario",
                                    "GroupFF", "GroupFreqCorreias", "GroupCorrente"};
const char *const kGroupCaptions[7] = {QT_TRANSLATE_NOOP("TFrmCanal", "Rol. Selecionado"),
                                       QT_TRANSLATE_NOOP("TFrmCanal", "Rolamentos"),
                                       QT_TRANSLATE_NOOP("TFrmCanal", "Redutor"),
                                       QT_TRANSLATE_NOOP("TFrmCanal", "Red.  Planetário"),
                                       QT_TRANSLATE_NOOP("TFrmCanal", "Freq. Falhas"),
                                       QT_TRANSLATE_NOOP("TFrmCanal", "Correias"),
                                       QT_TRANSLATE_NOOP("TFrmCanal", "Motor Gaiola")};

} // namespace

AnalysisGroups::AnalysisGroups(TFrmCanal &canal, QWidget *parent) : QWidget(parent), m_canal(canal)
{
    auto *content = this;
    auto *lay = new QVBoxLayout(content);
    lay->setContentsMargins(2, 2, 2, 2);
    for (int g = 0; g < 7; ++g) {
        auto *b = new QToolButton(content);
        b->setObjectName(QString::fromLatin1(kGroupNames[g]));
        b->setText(TFrmCanal::tr(kGroupCaptions[g]));
        b->setCheckable(true);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        lay->addWidget(b);
        m_headers[std::size_t(g)] = b;
        CalculatorPanel *w = CalculatorPanel::make(Group(g), canal, content);
        lay->addWidget(w);
        w->hide();
        m_panels[std::size_t(g)] = w;
        // clicked comes from the user alone, so the setChecked calls in setOpen do not lead back
        // here.
        connect(b, &QToolButton::clicked, this, [this, g](bool open) { m_canal.setGroupOpen(Group(g), open); });
    }
    lay->addStretch();
}

// Flags, buttons and panels are all brought up to date before the helpers run, because a panel
// that is told it opened may ask which groups are open.
void AnalysisGroups::setOpen(Group g, bool open)
{
    auto set = [this](Group x, bool o) {
        // m_open is kept apart from widget visibility, which is false for an open group whenever
        // the whole panel is hidden.
        m_open[std::size_t(x)] = o;
        if (QToolButton *b = m_headers[std::size_t(x)]) {
            const QSignalBlocker blk(b);
            b->setChecked(o);
        }
        if (QWidget *w = m_panels[std::size_t(x)])
            w->setVisible(o);
    };
    // Read before set changes it, so closing a group that is already closed leaves the lines on
    // the tabs alone.
    const bool wasOpen = m_open[std::size_t(g)];
    set(g, open);
    if (!open) {
        // A calculator group that closes takes its lines off every tab ("Rolamentos" draws none).
        if (wasOpen && g != TFrmCanal::GroupRolamento)
            m_canal.LimpaHarmonicas();
        bearingGroupOpened(g, false);
        calculatorGroupOpened(g, false);
        return;
    }
    using enum TFrmCanal::Group;
    // Opening a group closes the others it excludes.
    static const std::vector<Group> closes[7] = {
        {},                                                                                      // RolSel
        {GroupRedutor, GroupCorrente, GroupFF, GroupFreqCorreias, GroupPlanetario},              // Rolamento
        {GroupRolamento, GroupCorrente, GroupFF, GroupFreqCorreias, GroupPlanetario},            // Redutor
        {GroupCorrente, GroupFF, GroupRedutor, GroupFreqCorreias},                                // Planetario
        {GroupRolamento, GroupCorrente, GroupRedutor, GroupFreqCorreias, GroupPlanetario, GroupRolSel},   // FF
        {GroupFF, GroupRedutor, GroupRolamento, GroupPlanetario, GroupCorrente, GroupRolSel},            // Correias
        {GroupRolSel, GroupRolamento, GroupFF, GroupFreqCorreias, GroupRedutor, GroupPlanetario},        // Corrente
    };
    // Groups closed here get no helper call of their own. Opening FF, for example, closes
    // Rolamento silently, and the bearingGroupOpened call below then notices that and sends back a
    // search panel sitting in this window.
    for (Group c : closes[g])
        set(c, false);
    // The bearing list shows its choice in this group's panel, so it has to be open too.
    if (g == GroupRolamento || g == GroupRedutor)
        set(GroupRolSel, true);
    bearingGroupOpened(g, true);
    if (g == GroupRolamento || g == GroupRedutor)
        bearingGroupOpened(GroupRolSel, true);
    calculatorGroupOpened(g, true);
    m_canal.fitAnalysisPanel();
}

bool AnalysisGroups::event(QEvent *e)
{
    const bool done = QWidget::event(e);
    // The layout has taken the change in when this arrives; only a new least width refits, so
    // fitting the panel (which lays it out again) does not come back here for ever.
    if (e->type() == QEvent::LayoutRequest) {
        const int least = minimumSizeHint().width();
        if (least != m_leastWidth) {
            // Stored before the call, so a layout request raised by the refit finds an equal
            // width. From the initial -1, a first width of 180 refits, a second 180 does not, and
            // 220 does.
            m_leastWidth = least;
            m_canal.fitAnalysisPanel();
        }
    }
    return done;
}

void AnalysisGroups::retranslate()
{
    for (int g = 0; g < 7; ++g)
        m_headers[std::size_t(g)]->setText(TFrmCanal::tr(kGroupCaptions[g]));
    for (CalculatorPanel *p : m_panels)
        p->retranslate();
}

void AnalysisGroups::loadBearingLists()
{
    for (int g = 0; g < 7; ++g)
        if (CalculatorPanel::isBearingList(Group(g)))
            m_panels[std::size_t(g)]->load();
}

void AnalysisGroups::loadCalculators()
{
    // The flag spans just the loading of the panels. After it the inputs in m_config are
    // normalised, the results are computed from them, and refresh comes last, when both are ready.
    m_canal.m_fillingCalc = true;
    for (int g = 0; g < 7; ++g)
        if (!CalculatorPanel::isBearingList(Group(g)))
            m_panels[std::size_t(g)]->load();
    m_canal.m_fillingCalc = false;
    Gearbox::normaliseInputs(m_canal.m_config);
    m_canal.m_planetario = Gearbox::recomputeAll(m_canal.m_config, m_canal.realRpm());
    for (int g = 0; g < 7; ++g)
        if (!CalculatorPanel::isBearingList(Group(g)))
            m_panels[std::size_t(g)]->refresh();
}

void AnalysisGroups::store(ChannelConfig &c) const
{
    for (const CalculatorPanel *p : m_panels)
        p->store(c);
}

void AnalysisGroups::bearingListsAfterSpeed()
{
    for (int g = 0; g < 7; ++g)
        if (CalculatorPanel::isBearingList(Group(g)))
            m_panels[std::size_t(g)]->afterSpeed();
}

void AnalysisGroups::calculatorsAfterSpeed()
{
    if (m_canal.m_loading)
        return;
    // Has to precede afterSpeed, so the panels find results for the new speed.
    m_canal.m_planetario = Gearbox::recomputeAll(m_canal.m_config, m_canal.realRpm());
    for (int g = 0; g < 7; ++g)
        if (!CalculatorPanel::isBearingList(Group(g)))
            m_panels[std::size_t(g)]->afterSpeed();
}

void AnalysisGroups::unitChanged()
{
    for (CalculatorPanel *p : m_panels)
        p->unitChanged();
}

void AnalysisGroups::sensorKindChanged()
{
    for (CalculatorPanel *p : m_panels)
        p->sensorKindChanged();
}

void AnalysisGroups::bearingGroupOpened(Group g, bool open)
{
    if (open && CalculatorPanel::isBearingList(g))
        m_panels[std::size_t(g)]->opened();
    // Any group that closed "Rolamentos" (or the group itself closing) sends the panel back.
    ChannelWindowHost &host = *m_canal.m_host;
    // Runs for any group, opening or closing. The second test limits it to a search panel placed
    // in this window, so one in use by another window stays there.
    if (!isOpen(TFrmCanal::GroupRolamento) && host.panelBuscaRolIn(&m_canal))
        host.Set_Panel_Busca_Rol(nullptr);
}

void AnalysisGroups::calculatorGroupOpened(Group g, bool open)
{
    if (open && !CalculatorPanel::isBearingList(g))
        m_panels[std::size_t(g)]->opened();
}
