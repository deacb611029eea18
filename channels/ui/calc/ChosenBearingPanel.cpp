/*
 * Shows the window's Rolamento_ToShow: it writes the bearing's captions into the header and the
 * radio group and draws the fault frequencies on the charts. Opening the group, choosing a radio
 * button and switching the language all end in Show_Rolamento, which reads the bearing, speed and
 * unit afresh. Code that changes Rolamento_ToShow has to call it for the change to appear.
 */
#include "channels/ui/calc/ChosenBearingPanel.h"

#include "channels/core/bearings/Calculators.h"
#include "platform/ui/window/TrText.h"
#include "signal/ui/TFrameSinal.h"
#include "signal/ui/FrameCharts.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The index is the button id: 0 draws all frequencies, and 1 to 4 follow the order of names and
// factors in Show_Rolamento. The order must stay the same in all three.
const char *const kRadioItems[5] = {QT_TRANSLATE_NOOP("TFrmCanal", "Todos"),
                                    QT_TRANSLATE_NOOP("TFrmCanal", "Gaiola-FTF"),
                                    QT_TRANSLATE_NOOP("TFrmCanal", "Elemento-BSF"),
                                    QT_TRANSLATE_NOOP("TFrmCanal", "Pista Externa-BPFO"),
                                    QT_TRANSLATE_NOOP("TFrmCanal", "Pista Interna-BPFI")};

} // namespace

ChosenBearingPanel::ChosenBearingPanel(TFrmCanal &canal, QWidget *parent) : CalculatorPanel(canal, parent)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *box = TrText::made(new QGroupBox(this), "TFrmCanal", QT_TRANSLATE_NOOP("TFrmCanal", "Freq.:"));
    box->setObjectName(QStringLiteral("RadioGroupRol"));
    auto *lay = new QVBoxLayout(box);
    auto *group = new QButtonGroup(box);
    group->setObjectName(QStringLiteral("RadioGroupRolButtons"));
    for (int i = 0; i < 5; ++i) {
        auto *r = new QRadioButton(TFrmCanal::tr(kRadioItems[i]), box);
        r->setObjectName(QStringLiteral("RadioGroupRolItem%1").arg(i));
        group->addButton(r, i);
        lay->addWidget(r);
    }
    // Checking a button from code does not emit idClicked, so nothing is drawn during
    // construction.
    group->button(0)->setChecked(true);
    connect(group, &QButtonGroup::idClicked, this, [this] { Show_Rolamento(); });
    outer->addWidget(box);
    m_box = box;
    m_group = group;
}

// Only the stored choice is reset here; captions and lines follow with the next Show_Rolamento.
void ChosenBearingPanel::load() { canal().Rolamento_ToShow = TShowRol{}; }

void ChosenBearingPanel::opened() { Show_Rolamento(); }

void ChosenBearingPanel::retranslate()
{
    // The plain names are set first because Show_Rolamento returns at once while the group is
    // closed. When it is open, buttons 1 to 4 then get their captions for the bearing, and button
    // 0 keeps the text set here.
    for (int i = 0; i < 5; ++i)
        if (QAbstractButton *b = m_group->button(i))
            b->setText(TFrmCanal::tr(kRadioItems[i]));
    Show_Rolamento();
}

void ChosenBearingPanel::Show_Rolamento()
{
    // A closed group leaves the charts alone; opened() calls this again, so nothing is lost by
    // returning.
    if (!canal().groupOpen(TFrmCanal::GroupRolSel))
        return;
    const TShowRol show = canal().Rolamento_ToShow;
    const BearingList::Captions c = BearingList::captions(show.Rol, show.Rot, rpm(), cpm());
    for (int i = 1; i < 5; ++i)
        m_group->button(i)->setText(c.items[std::size_t(i - 1)]);
    if (QToolButton *header = groupHeader(TFrmCanal::GroupRolSel))
        header->setText(show.Rol.Marca.isEmpty() ? TFrmCanal::tr("Rol. Selecionado") : c.group);
    m_box->setTitle(c.radio);
    // The box lies inside this panel: the accordion, which sizes the analysis panel from its
    // contents at once, learns of the new texts now rather than at the next layout pass.
    updateGeometry();
    // Without a bearing or a speed nothing is drawn (the caption asks for the speed).
    if (show.Rol.Marca.isEmpty() || !(show.Rot > 0)) {
        // Lines of an earlier bearing would otherwise stay on the charts under the new caption.
        canal().LimpaHarmonicas();
        return;
    }
    const int item = m_group->checkedId();
    if (item <= 0) {
        for (int t = 0; t < canal().tabCount(); ++t)
            if (TFrameSinal *f = canal().frame(t))
                f->charts()->PutAllRol(show.Rol, show.Rot);
        return;
    }
    // Button ids start at 1 for these, hence item - 1: id 3 picks "BPFO" and the factor BPFO.
    static const char *const names[4] = {"FTF", "BSF", "BPFO", "BPFI"};
    const std::int32_t factors[4] = {show.Rol.FTF, show.Rol.BSF, show.Rol.BPFO, show.Rol.BPFI};
    canal().PosRol(c.group, QLatin1String(names[item - 1]), true, show.Rot, float(factors[item - 1]));
}
