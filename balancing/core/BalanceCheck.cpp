/*
 * Two stateless checks behind the balancing window. ChecaDados turns the chosen options into an
 * ordered list of field rules, reads the texts through the caller's callback and stops at the
 * first rule that fails. ChecaReacao starts from vectors already converted to numbers, lets
 * BalanceComputation rate the change between a run without and a run with a trial mass, and
 * returns percent texts and weak-reaction warnings. Both hand their findings back as values and
 * keep nothing between calls.
 */
#include "balancing/core/BalanceCheck.h"

#include "balancing/core/BalanceComputation.h"
#include "common/core/Codecs.h"

#include <algorithm>
#include <cmath>

namespace BalanceCheck {

namespace {

// Texts of the check live in this context for the catalogue tools.
class Texts
{
    // Gives this class, which is not a QObject, a static tr() with the context BalanceCheck.
    // Translations are looked up by that name, so renaming it would detach them.
    Q_DECLARE_TR_FUNCTIONS(BalanceCheck)
public:
    // The trailing space matters: ChecaDados appends the item's text directly.
    static QString informe() { return tr("Informe "); }
    static QString grade() { return tr("Informe a Qualidade de") + QLatin1Char('\n') + tr("Balanceamento"); }
    static QString pesoRotor() { return tr("o Peso do Rotor"); }
    static QString rpm() { return tr("a Rotação de Trabalho do Rotor"); }
    static QString gramas() { return tr("a Qualidade de Balanceamento em Gramas"); }
    static QString amplitude() { return tr("a Amplitude"); }
    static QString fase() { return tr("a Fase"); }
    static QString semMassa() { return tr("sem massa de prova"); }
    static QString comMassa() { return tr("com massa de prova"); }
    static QString massa() { return tr("a massa de Prova"); }
    static QString angulo() { return tr("o ângulo da massa de Prova"); }
    static QString divisoes() { return tr("quantas divisões tem o Plano"); }
    static QString raio() { return tr("o Raio da massa de Prova"); }
    static QString plano() { return tr("Plano"); }
    static QString faixa() { return tr(" (-360º -> 360º)"); }
    static QString pouca() { return tr("Pouca Reação da Máquina"); }
};

// Positive demands a value strictly above 0; Angle accepts -360 to 360 with both ends included.
enum class Kind { Positive, Angle };

struct Item
{
    QString field;
    Kind kind;
    QString text;
};

// The tab follows from the end of the object name: NumIOA1SM goes to SemMassa, NumIOA2M1 to
// MassaPlano1, NumIODiv2 to MassaPlano2. The Div names need their own test because they do not end
// in M1 or M2. Names without a known ending, such as NumIOPesoRotor, fall through to ISO, so a new
// field must follow this pattern.
BalanceTab tabOf(const QString &field)
{
    if (field.endsWith(QLatin1String("SM")))
        return BalanceTab::SemMassa;
    if (field.endsWith(QLatin1String("M1")) || field.endsWith(QLatin1String("Div1")))
        return BalanceTab::MassaPlano1;
    if (field.endsWith(QLatin1String("M2")) || field.endsWith(QLatin1String("Div2")))
        return BalanceTab::MassaPlano2;
    return BalanceTab::ISO;
}

bool fails(const Item &item, const QString &text)
{
    if (text.trimmed().isEmpty())
        return true;
    // Finiteness is tested before the range because an infinite value would pass the Positive
    // test.
    const std::optional<double> v = MyStrToFloat(text);
    if (!v || !std::isfinite(*v))
        return true;
    return item.kind == Kind::Positive ? !(*v > 0.0) : (*v < -360.0 || *v > 360.0);
}

} // namespace

std::optional<Failure> ChecaDados(const Input &in)
{
    using T = Texts;
    // Without a callback each field reads as empty and therefore fails, so a missing callback
    // cannot pass as good data.
    const auto tx = [&in](const char *f) { return in.text ? in.text(QLatin1String(f)) : QString(); };
    // The grade is tested apart from the list because it has to be chosen, not parsed as a number.
    // It comes first, ahead of the numeric fields.
    if (in.criterioIso || in.resultadoIsoG) {
        if (tx("ComboBoxISO").trimmed().isEmpty())
            return Failure{QStringLiteral("ComboBoxISO"), BalanceTab::ISO, T::grade()};
    }
    const QString nl(QLatin1Char('\n'));
    const QString sem = nl + T::semMassa(), com = nl + T::comMassa();
    // The order of insertion is the order of reporting: when several fields are bad, the earliest
    // one pushed is returned.
    std::vector<Item> items;
    if (in.criterioIso) {
        items.push_back({QStringLiteral("NumIOPesoRotor"), Kind::Positive, T::pesoRotor()});
        items.push_back({QStringLiteral("NumIORPMTrabalho"), Kind::Positive, T::rpm()});
    }
    if (in.criterioGramas)
        items.push_back({QStringLiteral("NumIOGramas1"), Kind::Positive, T::gramas()});
    items.push_back({QStringLiteral("NumIOA1SM"), Kind::Positive, T::amplitude() + sem});
    items.push_back({QStringLiteral("NumIOF1SM"), Kind::Angle, T::fase() + sem});
    items.push_back({QStringLiteral("NumIOA1M1"), Kind::Positive, T::amplitude() + com});
    items.push_back({QStringLiteral("NumIOF1M1"), Kind::Angle, T::fase() + com});
    items.push_back({QStringLiteral("NumIOPesoM1"), Kind::Positive, T::massa()});
    items.push_back({QStringLiteral("NumIOAnguloM1"), Kind::Angle, T::angulo()});
    items.push_back({QStringLiteral("NumIODiv1"), Kind::Positive, T::divisoes()});
    items.push_back({QStringLiteral("NumIORaioM1"), Kind::Positive, T::raio()});
    if (in.doisPlanos) {
        if (in.criterioGramas)
            items.push_back({QStringLiteral("NumIOGramas2"), Kind::Positive, T::gramas()});
        items.push_back({QStringLiteral("NumIOA2SM"), Kind::Positive, T::amplitude() + sem});
        items.push_back({QStringLiteral("NumIOF2SM"), Kind::Angle, T::fase() + sem});
        items.push_back({QStringLiteral("NumIOA2M2"), Kind::Positive, T::amplitude() + com});
        items.push_back({QStringLiteral("NumIOF2M2"), Kind::Angle, T::fase() + com});
        items.push_back({QStringLiteral("NumIOPesoM2"), Kind::Positive, T::massa()});
        items.push_back({QStringLiteral("NumIOAnguloM2"), Kind::Angle, T::angulo()});
        items.push_back({QStringLiteral("NumIODiv2"), Kind::Positive, T::divisoes()});
        items.push_back({QStringLiteral("NumIORaioM2"), Kind::Positive, T::raio()});
        // In these cross readings the first digit is the plane measured and the ending is the run.
        // NumIOA1M2 is thus labelled Plano 1 but leads to the MassaPlano2 tab.
        const QString p1 = nl + T::plano() + QStringLiteral(" 1"), p2 = nl + T::plano() + QStringLiteral(" 2");
        items.push_back({QStringLiteral("NumIOA1M2"), Kind::Positive, T::amplitude() + p1});
        items.push_back({QStringLiteral("NumIOF1M2"), Kind::Angle, T::fase() + p1});
        items.push_back({QStringLiteral("NumIOA2M1"), Kind::Positive, T::amplitude() + p2});
        items.push_back({QStringLiteral("NumIOF2M1"), Kind::Angle, T::fase() + p2});
    }
    for (const Item &item : items) {
        if (fails(item, in.text ? in.text(item.field) : QString())) {
            // For a bad NumIOF1M1 this gives "Informe a Fase", a line break, then "com massa de
            // prova (-360º -> 360º)".
            QString message = T::informe() + item.text;
            if (item.kind == Kind::Angle)
                message += T::faixa();
            return Failure{item.field, tabOf(item.field), message};
        }
    }
    return std::nullopt;
}

Reaction ChecaReacao(const Vectors &v, bool doisPlanos)
{
    Reaction out;
    // Example: amplitudes 10 and 12.5 give 25, phases 30 degrees apart give 15.67; with the added
    // 0.5 the sum is 41.17, shown as 41.
    const auto R = [](const TVetor &sem, const TVetor &com) {
        return int(BalanceComputation::Reacao(BalanceComputation::ReacaoAmplitude(sem.Amp, com.Amp),
                                              BalanceComputation::ReacaoFase(sem.Fase, com.Fase)));
    };
    const auto pct = [](int r) { return QString::number(r) + QLatin1Char('%'); };
    const auto warn = [](int plane) {
        return Texts::pouca() + QStringLiteral(" - ") + Texts::plano() + QString::number(plane);
    };
    // With one plane just edits[0] and avisoM1 can be filled; the other texts stay empty.
    if (!doisPlanos) {
        if (v.sm[0].Amp > 0 && v.m1[0].Amp > 0) {
            const int r11 = R(v.sm[0], v.m1[0]);
            out.edits[0] = pct(r11);
            if (r11 < 20)
                out.avisoM1 = Texts::pouca();
        }
        return out;
    }
    // Both planes need a reference amplitude, otherwise no pair is evaluated and all texts stay
    // empty.
    if (!(v.sm[0].Amp > 0 && v.sm[1].Amp > 0))
        return out;
    // Stays 0 when the plane 1 trial run is incomplete, which later switches the ratio test off.
    float max1 = 0.0f;
    if (v.m1[0].Amp > 0 && v.m1[1].Amp > 0) {
        const int r11 = R(v.sm[0], v.m1[0]), r21 = R(v.sm[1], v.m1[1]);
        out.edits[0] = pct(r11);
        out.edits[1] = pct(r21);
        max1 = std::max({v.sm[0].Amp, v.m1[0].Amp, v.m2[0].Amp});
        // The limit is exclusive: 19 warns, 20 does not.
        if (r11 < 20)
            out.avisoM1 = warn(1);
        if (r21 < 20)
            out.avisoM1 += QLatin1Char('\n') + warn(2);
    }
    if (v.m1[1].Amp > 0 && v.m2[1].Amp > 0) {
        // The trial mass in plane 2 warns for plane 1 on its own reaction R12.
        const int r12 = R(v.sm[0], v.m2[0]), r22 = R(v.sm[1], v.m2[1]);
        out.edits[2] = pct(r12);
        out.edits[3] = pct(r22);
        const float max2 = std::max({v.sm[1].Amp, v.m1[1].Amp, v.m2[1].Amp});
        const float big = std::max(max1, max2), small = std::min(max1, max2);
        // Compares the largest amplitudes of the two planes. With 120 and 2 the ratio is 60, above
        // 50, so both planes are warned about whatever their reactions are. A zero on either side
        // gives q = 0 instead of a division by zero.
        const double q = small > 0.0f ? double(big) / double(small) : 0.0;
        if (r12 < 20 || q > 50.0)
            out.avisoM2 = warn(1);
        if (r22 < 20 || q > 50.0)
            out.avisoM2 += QLatin1Char('\n') + warn(2);
    }
    return out;
}

} // namespace BalanceCheck
