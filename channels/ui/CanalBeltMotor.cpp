// The belt drive and motor current groups of a channel window's analysis panel: "Correias"
// (pulley speeds, belt length and pass frequency, free-span frequency and tension at the
// cursor) and "Motor Gaiola" (slot-pass frequencies and the broken-rotor-bar check on the
// current spectrum of the active tab). Their controls are made in CanalCalculators.cpp.

#include "channels/ui/TFrmCanal.h"

#include "ui_TFrmCanal.h"

#include "channels/core/bearings/Calculators.h"
#include "channels/core/calculators/BeltDrive.h"
#include "channels/core/calculators/MotorCurrent.h"
#include "common/core/NumberFormat.h"
#include "platform/core/prompt/Prompter.h"
#include "signal/core/SpectralHelpers.h"
#include "signal/ui/TFrameSinal.h"

#include <QAction>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>
#include <cmath>

namespace {

// The button group carries the name of its box plus "Buttons": "GroupFreqRanhuras" finds
// "GroupFreqRanhurasButtons". Null if that group has not been built.
QButtonGroup *buttons(const QWidget *w, const char *name)
{
    return w->findChild<QButtonGroup *>(QLatin1String(name) + QStringLiteral("Buttons"));
}

// A missing field and a text that is no number both count as 0, so the belt calculation receives a
// number for each input.
double numberOf(const QLineEdit *e)
{
    return e ? NumberFormat::parse(e->text()).value_or(0.0) : 0.0;
}

} // namespace

// ---- belt -----------------------------------------------------------------------------------------

void TFrmCanal::CalculaCorreia(bool textsOnly)
{
    // This one field stands for the whole belt group: if it exists, the controls below are used
    // without a test of their own, so they must be built together. A textsOnly call, which only
    // renews captions, does nothing until a full calculation has run once.
    auto *d1 = findChild<QLineEdit *>(QStringLiteral("NumIODiamPMenor"));
    if (!d1 || (textsOnly && !m_beltShown))
        return;
    m_beltShown = true;
    auto num = [this](const char *n) { return numberOf(findChild<QLineEdit *>(QLatin1String(n))); };
    auto radio = [this](const char *n) { return findChild<QRadioButton *>(QLatin1String(n)); };
    BeltDrive::Input in;
    in.d1 = num("NumIODiamPMenor");
    in.d2 = num("NumIODiamPMaior");
    in.c = num("NumericEditDistanciaPolia");
    in.rpm = realRpm();
    // Pulley 1 counts as the driven-from side unless P2 is checked, and the choice is stored in
    // the configuration below.
    in.inputP1 = !radio("RadioButtonEntradaP2")->isChecked();
    in.tensioning = radio("RadioTensaoCorreia")->isChecked();
    in.massGm = num("NumIOGramasPorMetro");
    in.tensionN = num("NumIOTensao");
    in.cursorHz = FreqCursor;
    const BeltDrive::Result r = BeltDrive::compute(in);
    const BeltDrive::Texts t = BeltDrive::texts(in, r, ui->BtnCPM->isChecked());
    m_config.correiaEntrada = in.inputP1;
    radio("RadioButtonPoliaP1")->setText(t.p1);
    radio("RadioButtonPoliaP2")->setText(t.p2);
    radio("RadioButtonCorreia")->setText(t.belt);
    findChild<QLabel *>(QStringLiteral("LabelComprimentoCorreia"))->setText(t.length);
    // Built anew each time, with 0 for a length or belt frequency that could not be computed.
    // RadioButtonPoliaP1Click reads a 0 there as nothing to draw.
    m_correia = TCorreia{};
    m_correia.RotP1 = float(r.rotP1);
    m_correia.RotP2 = float(r.rotP2);
    m_correia.Compr = float(r.lengthMm.value_or(0.0));
    m_correia.Freq = float(r.freqCpm.value_or(0.0));
    m_correia.P1In = radio("RadioButtonPoliaP1")->isChecked();
    // Span frequency and tension matter only in the tensioning mode; the pulley and belt results
    // above are complete by now.
    if (!in.tensioning)
        return;
    findChild<QLabel *>(QStringLiteral("LabelResultFreq"))->setText(t.natural);
    findChild<QLabel *>(QStringLiteral("LabelTensaoNewton"))->setText(t.tension);
    findChild<QLabel *>(QStringLiteral("LabelPorcentoTensao"))->setText(t.percent);
    // The slider and the lines follow a real calculation only, so renewing the captions leaves the
    // charts as they are.
    if (textsOnly)
        return;
    auto *bar = findChild<QSlider *>(QStringLiteral("TrackBarTensaoCorreia"));
    auto *dir = findChild<QLabel *>(QStringLiteral("LabelDirecaoTensao"));
    if (r.tensionAtCursor) {
        // A tension outside the slider's range puts the thumb at the nearer end.
        bar->setValue(std::clamp(int(NumberFormat::round(*r.tensionAtCursor)), bar->minimum(), bar->maximum()));
        static const char *const arrows[3] = {"left", "centre", "right"};
        // thumb is read only where a tension at the cursor exists. 0 is left, 1 centre and 2
        // right, and it also indexes arrows, so it must stay within 0 to 2.
        const int d = int(*r.thumb);
        dir->setText(QString::fromUtf8(d == 0 ? "\u25C0" : d == 1 ? "\u25C6" : "\u25B6"));
        dir->setProperty("direction", QLatin1String(arrows[d]));
    }
    // Hz times 60 is CPM, and times 1000 the thousandths PosRol expects with a speed of 1: 25 Hz
    // goes in as 1500000 and is drawn at 1500 CPM.
    if (r.naturalHz && groupOpen(GroupFreqCorreias))
        PosRol(tr("Frequencia Natural da Correia"), QString(), false, 1.0f, float(*r.naturalHz * 60000.0));
}

void TFrmCanal::RadioButtonPoliaP1Click()
{
    // Both speeds at 0 mean there is no belt result yet, so filter and lines are left alone.
    if (!groupOpen(GroupFreqCorreias) || (m_correia.RotP1 == 0 && m_correia.RotP2 == 0))
        return;
    auto radio = [this](const char *n) { return findChild<QRadioButton *>(QLatin1String(n)); };
    const bool p1 = radio("RadioButtonPoliaP1")->isChecked();
    const bool p2 = radio("RadioButtonPoliaP2")->isChecked();
    // All three values are in CPM; with neither pulley checked the belt's pass frequency is taken.
    const float b = p1 ? m_correia.RotP1 : (p2 ? m_correia.RotP2 : m_correia.Freq);
    ui->StatusPaneFiltro->setText(b > 0 ? FiltroSugerido(3 * b) : QString());
    // Reached, for example, when the pulleys turn but the belt frequency is 0. Written as a
    // negation so that a value that is no number also clears the lines.
    if (!(b > 0)) {
        LimpaHarmonicas();
        return;
    }
    const QString label = p1 ? tr("Polia 1") : (p2 ? tr("Polia 2") : tr("Correia"));
    // A speed of 1 and the CPM value times 1000: 900 CPM goes in as 900000.
    PosRol(label, QString(), true, 1.0f, b * 1000.0f);
}

// ---- motor ----------------------------------------------------------------------------------------

void TFrmCanal::CalcFreqRanhuras()
{
    auto *box = findChild<QGroupBox *>(QStringLiteral("GroupFreqRanhuras"));
    auto *group = buttons(this, "GroupFreqRanhuras");
    if (!box || !group || !(ui->BtnAnalise->isChecked() || groupOpen(GroupCorrente)))
        return;
    auto text = [this](const char *n) { return findChild<QLineEdit *>(QLatin1String(n))->text(); };
    // Remembered before the buttons are deleted, so the same position can be checked again among
    // the new ones. With none checked it is -1, and button() then gives null.
    const int chosen = group->checkedId();
    // buttons() returns a list of its own, so taking buttons out of the group does not disturb the
    // loop.
    for (QAbstractButton *b : group->buttons()) {
        group->removeButton(b);
        delete b;
    }
    m_freqRanhuras.clear();
    const MotorCurrent::SlotPass s = MotorCurrent::slotPass(text("EditFreqRede"), text("EditPolos"), text("EditRanhuras"),
                                                            realRpm());
    // The synchronous speed is shown even when the rest of the motor data is not valid, and the
    // field is emptied when it cannot be computed.
    findChild<QLineEdit *>(QStringLiteral("EditRotNominal"))->setText(s.syncRpm ? NumberFormat::format(*s.syncRpm) : QString());
    if (!s.valid) {
        box->setTitle(tr("Verifique dados do Motor ou Rotação"));
        // A real speed above the synchronous one contradicts the motor data, so lines drawn
        // earlier are cleared.
        if (s.syncRpm && realRpm() > *s.syncRpm && groupOpen(GroupCorrente))
            LimpaHarmonicas();
        return;
    }
    const bool cpm = ui->BtnCPM->isChecked();
    for (int i = 0; i < int(s.hz.size()); ++i) {
        const double v = s.hz[std::size_t(i)];
        // Stored in the order of the button ids, because GroupFreqRanhurasClick uses the id as
        // index; the unrounded Hz value is kept whatever unit the caption shows.
        m_freqRanhuras.push_back(float(v));
        // Hz times 60 / 1000 is kCPM, hence 0.06: 1200 Hz reads as 72 kCPM.
        auto *r = new QRadioButton(cpm ? NumberFormat::format(v * 0.06) + QStringLiteral(" kCPM")
                                       : NumberFormat::format(v) + QStringLiteral(" Hz"),
                                   box);
        r->setObjectName(QStringLiteral("GroupFreqRanhurasItem%1").arg(i));
        group->addButton(r, i);
        box->layout()->addWidget(r);
    }
    if (QAbstractButton *b = group->button(chosen))
        b->setChecked(true);
    box->setTitle(tr("Frequências de Ranhuras"));
}

void TFrmCanal::GroupFreqRanhurasClick(int item)
{
    // Ids without a frequency, such as -1 or one left from a longer list, are ignored.
    if (item < 0 || item >= int(m_freqRanhuras.size()))
        return;
    QAbstractButton *b = buttons(this, "GroupFreqRanhuras")->button(item);
    // From Hz to thousandths of a CPM: 1200 Hz gives 72000000, drawn at 72000 CPM.
    PosRol(tr("Ranhuras"), b ? b->text() : QString(), true, 1.0f, m_freqRanhuras[std::size_t(item)] * 60000.0f);
}

void TFrmCanal::sensorKindShown()
{
    // The rotor bar check is not offered while acceleration is selected, and a report already
    // shown is cleared because it came from the earlier setting.
    if (auto *calc = findChild<QPushButton *>(QStringLiteral("ButtonCalcBarras")))
        calc->setEnabled(!ui->RdBtnAcel->isChecked());
    if (auto *memo = findChild<QPlainTextEdit *>(QStringLiteral("MemoDiagCorrente")))
        memo->clear();
}

void TFrmCanal::ButtonCalcBarrasClick()
{
    auto *memo = findChild<QPlainTextEdit *>(QStringLiteral("MemoDiagCorrente"));
    auto *fe = findChild<QLineEdit *>(QStringLiteral("EditFreqRede"));
    auto *pe = findChild<QLineEdit *>(QStringLiteral("EditPolos"));
    if (!memo || !fe || !pe)
        return;
    // Emptied first, so a check that stops early leaves no report of an earlier run on screen.
    memo->clear();
    const QString attention = tr("ATENÇÃO");
    auto ask = [&](const QString &text) {
        Prompter::instance().question(attention, text, {Prompter::Button::Ok}, Prompter::Button::Ok);
    };
    const QString ft = fe->text().trimmed();
    const std::optional<double> f = NumberFormat::parse(ft);
    // An empty, unreadable, zero or negative mains frequency asks the user and puts the focus on
    // the field to fill in.
    if (ft.isEmpty() || ft == QLatin1String("0") || !f || !(*f > 0)) {
        ask(tr("Qual o valor da frequencia de rede elétrica") + QLatin1Char('?'));
        fe->setFocus();
        return;
    }
    bool okP = false;
    // toInt accepts whole numbers only: "4.0" or an empty field fails and leads to the question.
    const int p = pe->text().trimmed().toInt(&okP);
    if (!okP || p <= 0) {
        ask(tr("Qual o Número de Polos do Motor") + QLatin1Char('?'));
        // The group is opened before the focus is set, since a field in a closed group could not
        // show it.
        setGroupOpen(GroupCorrente, true);
        pe->setFocus();
        return;
    }
    const double rpm = realRpm();
    if (!(rpm > 0)) {
        ask(tr("Qual o valor da rotação real") + QLatin1Char('?'));
        ui->EditRPM->setFocus();
        return;
    }
    // Poles come in pairs, so an odd count is a typing error and gets a message of its own.
    if (p % 2 != 0) {
        message(tr("O Numero de polos do Motor não pode ser impar."));
        setGroupOpen(GroupCorrente, true);
        pe->setFocus();
        return;
    }
    TFrameSinal *fr = frame(ui->PageControlCanal->currentIndex());
    const float step = fr ? fr->Get_EixoX(false, 1) : 0.0f;
    const auto hasSpectrum = [fr] {
        const auto &amp = fr->engine().Dados.AmpF;
        return std::any_of(amp.begin(), amp.end(), [](float v) { return v > 0; });
    };
    // The order of the tests matters: hasSpectrum reads through fr, and step is a divisor further
    // down. A spectrum counts as present once one amplitude is above zero.
    if (!fr || !(step > 0) || !hasSpectrum()) {
        message(tr("A aba ativa não tem espectro para analisar."));
        return;
    }
    const double fs = MotorCurrent::sideBandHz(*f, p, rpm);
    // The check needs the second cursor for the side band. setChecked does not emit triggered, so
    // the handler is called by hand.
    if (auto *rel = fr->findChild<QAction *>(QStringLiteral("MenuCursorRelativoFreq")); rel && !rel->isChecked()) {
        rel->setChecked(true);
        fr->MenuCursorRelativoFreqClick();
    }
    auto *f1 = fr->findChild<QScrollBar *>(QStringLiteral("ScrollBarF1"));
    auto *f2 = fr->findChild<QScrollBar *>(QStringLiteral("ScrollBarF2"));
    if (!f1 || !f2)
        return;
    // The scroll bars count spectrum lines, so Hz is divided by the line spacing: at 0.125 Hz a
    // line, 60 Hz is position 480. The first cursor goes to the mains frequency, the second to the
    // side band.
    f1->setValue(int(std::lround(*f / step)));
    f2->setValue(int(std::lround(fs / step)));
    for (const char *name : {"BtnLocate", "BtnLocateR"})
        if (auto *b = fr->findChild<QAbstractButton *>(QLatin1String(name))) {
            // Blocked so that checking the buttons runs no handler; the two calls below run them
            // once each, when both buttons are down and both cursors are placed.
            const QSignalBlocker blk(b);
            b->setChecked(true);
        }
    fr->BtnLocateClick();
    fr->BtnLocateRClick();
    fr->ScrollBarF1Change(nullptr);
    // The peak amplitudes are read only after both searches have run. Without a usable pair there
    // is no severity, and the user gets a message instead of a report.
    const std::optional<double> d = MotorCurrent::severityDb(fr->VarLocate.MaxAmp, fr->VarLocateR.MaxAmp);
    if (!d) {
        message(tr("Não foi possível localizar os picos da frequência de rede e da banda lateral."));
        return;
    }
    memo->setPlainText(MotorCurrent::report(fs, *d).join(QLatin1Char('\n')));
}
