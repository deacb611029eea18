/*
 * Works out the slot frequencies of a motor and, on request, diagnoses broken rotor bars from the
 * current spectrum of the active tab. Typing in a field rebuilds the list of slot frequencies, and
 * clicking one of them draws it through the window. The diagnosis is separate: it checks the
 * inputs in turn, sets the tab's two cursors on the mains line and its side band, lets the tab
 * locate the peaks and reports their difference in dB. Both use the window's real speed, and the
 * formulas are in MotorCurrent.
 */
#include "channels/ui/calc/MotorCurrentPanel.h"

#include "channels/core/calculators/MotorCurrent.h"
#include "channels/ui/calc/CalcWidgets.h"
#include "common/core/NumberFormat.h"
#include "platform/core/prompt/Prompter.h"
#include "platform/ui/window/TrText.h"
#include "signal/ui/TFrameSinal.h"
#include "signal/ui/CursorPanel.h"

#include <QAction>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

using namespace CalcWidgets;

MotorCurrentPanel::MotorCurrentPanel(TFrmCanal &canal, QWidget *parent) : CalculatorPanel(canal, parent)
{
    auto *w = this;
    w->setObjectName(QStringLiteral("PanelGroupCorrente"));
    TrText::set(w, "TFrmCanal",
                QT_TRANSLATE_NOOP("TFrmCanal", "Cálculo para definição de barras quebradas em motores de gaiola"),
                "toolTip");
    auto *lay = new QGridLayout(w);
    lay->setContentsMargins(0, 0, 0, 0);
    // Mains frequency takes decimals; poles and slots are counts, so the separator keys are
    // refused there.
    auto edit = [w](const char *name, bool decimal) {
        auto *e = new QLineEdit(w);
        e->setObjectName(QLatin1String(name));
        decimalKeys(e, decimal);
        return e;
    };
    QLineEdit *f = edit("EditFreqRede", true), *p = edit("EditPolos", false), *r = edit("EditRanhuras", false);
    auto *ns = new QLineEdit(w);
    ns->setObjectName(QStringLiteral("EditRotNominal"));
    ns->setReadOnly(true);
    lay->addWidget(TrText::made(new QLabel(w), "TFrmCanal", QT_TRANSLATE_NOOP("TFrmCanal", "Freq. elétrica:")), 0, 0);
    lay->addWidget(f, 0, 1);
    lay->addWidget(TrText::made(new QLabel(w), "TFrmCanal", QT_TRANSLATE_NOOP("TFrmCanal", "Nr. Polos: ")), 1, 0);
    lay->addWidget(p, 1, 1);
    lay->addWidget(TrText::made(new QLabel(w), "TFrmCanal", QT_TRANSLATE_NOOP("TFrmCanal", "Nr. Ranhuras: ")), 2, 0);
    lay->addWidget(r, 2, 1);
    lay->addWidget(TrText::made(new QLabel(w), "TFrmCanal", QT_TRANSLATE_NOOP("TFrmCanal", "Rotação Nominal")), 3, 0);
    lay->addWidget(ns, 3, 1);
    auto *list = TrText::made(new QGroupBox(w), "TFrmCanal", QT_TRANSLATE_NOOP("TFrmCanal", "Freq. Ranhuras"));
    list->setObjectName(QStringLiteral("GroupFreqRanhuras"));
    TrText::set(list, "TFrmCanal", QT_TRANSLATE_NOOP("TFrmCanal", "Frequências de Ranhuras"), "toolTip");
    // The box starts with an empty layout because CalcFreqRanhuras adds its buttons through
    // box->layout().
    new QVBoxLayout(list);
    auto *group = new QButtonGroup(list);
    group->setObjectName(QStringLiteral("GroupFreqRanhurasButtons"));
    lay->addWidget(list, 4, 0, 1, 2);
    auto *note = TrText::made(new QLabel(w), "TFrmCanal",
                              QT_TRANSLATE_NOOP("TFrmCanal", "* É necessário um sensor de corrente AC."));
    note->setWordWrap(true);   // a sentence: it takes the lines the panel's width asks for
    lay->addWidget(note, 5, 0, 1, 2);
    auto *memo = new QPlainTextEdit(w);
    memo->setObjectName(QStringLiteral("MemoDiagCorrente"));
    memo->setReadOnly(true);
    memo->setMinimumHeight(120);
    lay->addWidget(memo, 6, 0, 1, 2);
    auto *calc = TrText::made(new QPushButton(w), "TFrmCanal", QT_TRANSLATE_NOOP("TFrmCanal", "Calcular"));
    calc->setObjectName(QStringLiteral("ButtonCalcBarras"));
    lay->addWidget(calc, 7, 0, 1, 2);
    m_freqRede = f;
    m_polos = p;
    m_ranhuras = r;
    m_rotNominal = ns;
    m_slots = list;
    m_slotButtons = group;
    m_report = memo;
    m_calc = calc;
    // textEdited reports typing by the user and not setText(), so loading a configuration does not
    // mark it as changed.
    for (QLineEdit *e : {f, p, r})
        connect(e, &QLineEdit::textEdited, this, [this] {
            CalcFreqRanhuras();
            this->canal().setMudouConfig();
        });
    connect(group, &QButtonGroup::idClicked, this, [this](int id) { GroupFreqRanhurasClick(id); });
    connect(calc, &QPushButton::clicked, this, &MotorCurrentPanel::ButtonCalcBarrasClick);
}

// Restores the three typed texts without recalculating; the signals are blocked so that filling
// the fields sets nothing off.
void MotorCurrentPanel::load()
{
    const ChannelConfig &c = config();
    const std::pair<QLineEdit *, const QString *> edits[] = {
        {m_polos, &c.nrPolos}, {m_ranhuras, &c.nrBarras}, {m_freqRede, &c.freqRede}};
    for (const auto &[e, text] : edits) {
        const QSignalBlocker b(e);
        e->setText(*text);
    }
}

// The texts are saved as typed, without parsing, so an incomplete entry comes back unchanged.
void MotorCurrentPanel::store(ChannelConfig &c) const
{
    c.nrPolos = m_polos->text();
    c.nrBarras = m_ranhuras->text();
    c.freqRede = m_freqRede->text();
}

// Rebuilds the slot frequency buttons from the fields and the real speed. The new buttons and
// m_freqRanhuras are filled together, so a button's id is also the index of its frequency in Hz.
void MotorCurrentPanel::CalcFreqRanhuras()
{
    QGroupBox *box = m_slots;
    QButtonGroup *group = m_slotButtons;
    // The work is skipped only when the analysis panel is hidden and the group is closed as well.
    if (!(analysisShown() || canal().groupOpen(TFrmCanal::GroupCorrente)))
        return;
    // Read before the buttons are deleted, so that the same position can be checked again in the
    // new list.
    const int chosen = group->checkedId();
    for (QAbstractButton *b : group->buttons()) {
        // buttons() returns a list of its own, so removing from the group does not disturb the
        // loop. Deleting a button also takes it out of the box and its layout.
        group->removeButton(b);
        delete b;
    }
    m_freqRanhuras.clear();
    const MotorCurrent::SlotPass s = MotorCurrent::slotPass(m_freqRede->text(), m_polos->text(), m_ranhuras->text(),
                                                            rpm());
    // The synchronous speed can be known even when the slot frequencies are not valid, so it is
    // shown before that test.
    m_rotNominal->setText(s.syncRpm ? NumberFormat::format(*s.syncRpm) : QString());
    if (!s.valid) {
        box->setTitle(TFrmCanal::tr("Verifique dados do Motor ou Rotação"));
        // A real speed above the synchronous one, say 1850 against 1800 rpm, also clears the lines
        // on the charts, provided the group is open.
        if (s.syncRpm && rpm() > *s.syncRpm && canal().groupOpen(TFrmCanal::GroupCorrente))
            canal().LimpaHarmonicas();
        return;
    }
    const bool cpm = this->cpm();
    for (int i = 0; i < int(s.hz.size()); ++i) {
        const double v = s.hz[std::size_t(i)];
        m_freqRanhuras.push_back(float(v));
        // Hz times 60 gives cycles per minute and divided by 1000 gives kCPM, hence 0.06: 1500 Hz
        // reads 90 kCPM.
        auto *r = new QRadioButton(cpm ? NumberFormat::format(v * 0.06) + QStringLiteral(" kCPM")
                                       : NumberFormat::format(v) + QStringLiteral(" Hz"),
                                   box);
        r->setObjectName(QStringLiteral("GroupFreqRanhurasItem%1").arg(i));
        group->addButton(r, i);
        box->layout()->addWidget(r);
    }
    // If the new list is shorter than the old position, nothing is checked. Checking from code
    // does not emit idClicked, so the line is not drawn again here.
    if (QAbstractButton *b = group->button(chosen))
        b->setChecked(true);
    box->setTitle(TFrmCanal::tr("Frequências de Ranhuras"));
}

void MotorCurrentPanel::GroupFreqRanhurasClick(int item)
{
    // An id outside the present list is ignored, which covers -1 and a list that has become empty.
    if (item < 0 || item >= int(m_freqRanhuras.size()))
        return;
    QAbstractButton *b = m_slotButtons->button(item);
    // The speed is passed as 1, so the factor alone carries the frequency, in Hz times 60000: 100
    // Hz goes in as 6000000. The result therefore does not depend on the real speed a second time.
    canal().PosRol(TFrmCanal::tr("Ranhuras"), b ? b->text() : QString(), true, 1.0f,
                   m_freqRanhuras[std::size_t(item)] * 60000.0f);
}

void MotorCurrentPanel::sensorKindChanged()
{
    // The diagnosis needs a current signal, so the button is disabled for an accelerometer. A
    // report made with the previous sensor kind is removed.
    m_calc->setEnabled(!canal().sensor().acelerometro);
    m_report->clear();
}

// Runs the broken bar diagnosis. The inputs are tested one by one, and the first that fails gets a
// message and, for a field, the focus; the cursors of the tab are not moved until all tests have
// passed.
void MotorCurrentPanel::ButtonCalcBarrasClick()
{
    QPlainTextEdit *memo = m_report;
    QLineEdit *fe = m_freqRede;
    QLineEdit *pe = m_polos;
    // Cleared before the checks, so a run that stops early does not leave an older diagnosis on
    // view.
    memo->clear();
    const QString attention = TFrmCanal::tr("ATENÇÃO");
    auto ask = [&](const QString &text) {
        Prompter::instance().question(attention, text, {Prompter::Button::Ok}, Prompter::Button::Ok);
    };
    const QString ft = fe->text().trimmed();
    const std::optional<double> f = NumberFormat::parse(ft);
    // The test for a parsed value stands before *f, which must not be read when parsing failed.
    // Negative values are refused along with zero.
    if (ft.isEmpty() || ft == QLatin1String("0") || !f || !(*f > 0)) {
        ask(TFrmCanal::tr("Qual o valor da frequencia de rede elétrica") + QLatin1Char('?'));
        fe->setFocus();
        return;
    }
    bool okP = false;
    // toInt() returns 0 and sets okP to false for empty or non-numeric text.
    const int p = pe->text().trimmed().toInt(&okP);
    if (!okP || p <= 0) {
        ask(TFrmCanal::tr("Qual o Número de Polos do Motor") + QLatin1Char('?'));
        // The group is opened first so that the field receiving the focus is on view.
        canal().setGroupOpen(TFrmCanal::GroupCorrente, true);
        pe->setFocus();
        return;
    }
    const double rpm = this->rpm();
    if (!(rpm > 0)) {
        ask(TFrmCanal::tr("Qual o valor da rotação real") + QLatin1Char('?'));
        focusRpm();
        return;
    }
    // Poles come in pairs, so 3 is refused while 2 or 4 passes.
    if (p % 2 != 0) {
        message(TFrmCanal::tr("O Numero de polos do Motor não pode ser impar."));
        canal().setGroupOpen(TFrmCanal::GroupCorrente, true);
        pe->setFocus();
        return;
    }
    TFrameSinal *fr = currentFrame();
    // The frequency distance between two spectrum lines; 0 stands for no frame and is refused
    // below.
    const float step = fr ? fr->Get_EixoX(false, 1) : 0.0f;
    const auto hasSpectrum = [fr] {
        const auto &amp = fr->engine().Dados.AmpF;
        return std::any_of(amp.begin(), amp.end(), [](float v) { return v > 0; });
    };
    // The order matters: hasSpectrum() uses fr and may run only once fr is known to exist. One
    // amplitude above zero is enough to count as a spectrum.
    if (!fr || !(step > 0) || !hasSpectrum()) {
        message(TFrmCanal::tr("A aba ativa não tem espectro para analisar."));
        return;
    }
    const double fs = MotorCurrent::sideBandHz(*f, p, rpm);
    fr->cursors()->useRelativeFreqCursor();
    fr->cursors()->setFreqCursorLines(int(std::lround(*f / step)), int(std::lround(fs / step)));
    fr->cursors()->checkLocateButtons();
    // The two searches start from the cursor lines set above and must run before the peak
    // amplitudes are read from VarLocate and VarLocateR.
    fr->BtnLocateClick();
    fr->BtnLocateRClick();
    fr->ScrollBarF1Change(nullptr);
    const std::optional<double> d = MotorCurrent::severityDb(fr->VarLocate.MaxAmp, fr->VarLocateR.MaxAmp);
    // Without a level difference there is nothing to judge: the report stays empty, but the
    // cursors remain where the search put them.
    if (!d) {
        message(TFrmCanal::tr("Não foi possível localizar os picos da frequência de rede e da banda lateral."));
        return;
    }
    memo->setPlainText(MotorCurrent::report(fs, *d).join(QLatin1Char('\n')));
}
