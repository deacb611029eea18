/*
 * Shows the bearings and slot count that MotorData::show() gives for the chosen maker, frame size
 * and pole count. A change runs downwards: the maker refills the frame sizes, the frame size
 * refreshes the bearing edits, and the pole count refreshes the slot count, each handler calling
 * the next one itself. The choice is held in the combo box positions, so the lists must keep the
 * order of motorMakers() and its frames. A double click on a bearing edit leaves the panel as
 * bearingSearchRequested.
 */
#include "channels/ui/MotorPanel.h"

#include "channels/core/bearings/MotorData.h"
#include "common/core/Geral.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {
// Entry i labels row i of the fields list in the constructor, so a new row needs its text at the
// same position here and a higher bound in retranslate().
const char *const kLabels[8] = {QT_TRANSLATE_NOOP("MotorPanel", "Fabricante"),
                                QT_TRANSLATE_NOOP("MotorPanel", "Carcaça"),
                                QT_TRANSLATE_NOOP("MotorPanel", "Nr. de Polos"),
                                QT_TRANSLATE_NOOP("MotorPanel", "Rolamento LA"),
                                QT_TRANSLATE_NOOP("MotorPanel", "Rolamento LOA"),
                                QT_TRANSLATE_NOOP("MotorPanel", "Rol. LA Opcional"),
                                QT_TRANSLATE_NOOP("MotorPanel", "Rol. LOA Opcional"),
                                QT_TRANSLATE_NOOP("MotorPanel", "Nr. Ranhuras Rotor")};
} // namespace

MotorPanel::MotorPanel(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("PanelMotores"));
    auto *lay = new QFormLayout(this);
    auto combo = [this](const char *name) {
        auto *c = new QComboBox(this);
        c->setObjectName(QLatin1String(name));
        return c;
    };
    auto edit = [this](const char *name) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setReadOnly(true);
        return e;
    };
    CmBoxMotores = combo("CmBoxMotores");
    ComboBoxCarcaca = combo("ComboBoxCarcaca");
    ComboBoxNrPolos = combo("ComboBoxNrPolos");
    ComboBoxNrPolos->addItems({QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("6"), QStringLiteral("8")});
    for (const MotorMaker &m : motorMakers())
        CmBoxMotores->addItem(m.name);
    // Adding to an empty combo box selects its first entry, so the selection is taken back;
    // aboutToOpen() looks for this -1.
    CmBoxMotores->setCurrentIndex(-1);
    LabeledEditRolLA = edit("LabeledEditRolLA");
    LabeledEditRolLOA = edit("LabeledEditRolLOA");
    LabeledEditRolOp_LA = edit("LabeledEditRolOp_LA");
    LabeledEditRolOp_LOA = edit("LabeledEditRolOp_LOA");
    LabeledEditRanhura = edit("LabeledEditRanhura");
    const QList<QWidget *> fields{CmBoxMotores, ComboBoxCarcaca, ComboBoxNrPolos, LabeledEditRolLA,
                                  LabeledEditRolLOA, LabeledEditRolOp_LA, LabeledEditRolOp_LOA, LabeledEditRanhura};
    for (QWidget *f : fields) {
        auto *l = new QLabel(this);
        m_labels << l;
        lay->addRow(l, f);
    }
    // LabeledEditRanhura is left out, as its text is no bearing to search for.
    for (QLineEdit *e : {LabeledEditRolLA, LabeledEditRolLOA, LabeledEditRolOp_LA, LabeledEditRolOp_LOA})
        e->installEventFilter(this);
    retranslate();
    // Connected after the lists are filled, so the filling above runs no handler.
    connect(CmBoxMotores, &QComboBox::currentIndexChanged, this, &MotorPanel::CmBoxMotoresChange);
    connect(ComboBoxCarcaca, &QComboBox::currentIndexChanged, this, &MotorPanel::ComboBoxCarcacaChange);
    connect(ComboBoxNrPolos, &QComboBox::currentIndexChanged, this, &MotorPanel::ComboBoxNrPolosChange);
}

void MotorPanel::retranslate()
{
    for (int i = 0; i < m_labels.size() && i < 8; ++i)
        static_cast<QLabel *>(m_labels[i])->setText(tr(kLabels[i]));
}

void MotorPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QFrame::changeEvent(event);
}

void MotorPanel::aboutToOpen()
{
    if (CmBoxMotores->currentIndex() < 0)
        CmBoxMotores->setCurrentIndex(0);
}

void MotorPanel::CmBoxMotoresChange()
{
    const int maker = CmBoxMotores->currentIndex();
    {
        // Without the blockers, clearing and refilling would run the frame and pole handlers on
        // half-filled lists; the call after this block refreshes the edits once.
        const QSignalBlocker b1(ComboBoxCarcaca), b2(ComboBoxNrPolos);
        ComboBoxCarcaca->clear();
        if (maker >= 0 && maker < int(motorMakers().size()))
            for (const MotorFrame &f : motorMakers()[std::size_t(maker)].frames)
                ComboBoxCarcaca->addItem(f.size);
        // With no maker chosen the list is empty, the index stays -1 and MotorData::show()
        // receives that -1.
        ComboBoxCarcaca->setCurrentIndex(0);
        ComboBoxNrPolos->setCurrentIndex(0);
    }
    ComboBoxCarcacaChange();
}

void MotorPanel::ComboBoxCarcacaChange()
{
    // The pole index is passed as 0 because just the bearing texts of this result are used; the
    // call at the end looks up the slots with the chosen pole count.
    const MotorData::Shown s = MotorData::show(CmBoxMotores->currentIndex(), ComboBoxCarcaca->currentIndex(), 0);
    LabeledEditRolLA->setText(s.rolLA);
    LabeledEditRolLOA->setText(s.rolLOA);
    LabeledEditRolOp_LA->setText(s.rolOpLA);
    LabeledEditRolOp_LOA->setText(s.rolOpLOA);
    ComboBoxNrPolosChange();
}

void MotorPanel::ComboBoxNrPolosChange()
{
    LabeledEditRanhura->setText(
        MotorData::show(CmBoxMotores->currentIndex(), ComboBoxCarcaca->currentIndex(), ComboBoxNrPolos->currentIndex())
            .ranhuras);
}

bool MotorPanel::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true ends the double click here, so the edit does not select a word as well.
    if (event->type() == QEvent::MouseButtonDblClick)
        if (auto *e = qobject_cast<QLineEdit *>(watched)) {
            emit bearingSearchRequested(e->text());
            return true;
        }
    return QFrame::eventFilter(watched, event);
}
