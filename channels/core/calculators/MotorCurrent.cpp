/*
 * Evaluates a motor current spectrum from the supply frequency, the pole count and the real speed.
 * syncSpeed is the base of both the side band and the slot-pass list, since slip is measured
 * against it. severityDb compares two peak amplitudes, and report turns that figure and the side
 * band into text, with gradeLines choosing the wording. Nothing is kept between calls.
 */
#include "channels/core/calculators/MotorCurrent.h"

#include "common/core/NumberFormat.h"

#include <QCoreApplication>
#include <cmath>

namespace MotorCurrent {

namespace {

// An empty result keeps unreadable text apart from a typed 0.
std::optional<int> wholeNumber(const QString &text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

} // namespace

// The pole count must not be 0; slotPass checks this before it calls. 60 Hz and 4 poles give 1800
// RPM.
double syncSpeed(double f, int poles)
{
    return 120.0 * f / poles;
}

double sideBandHz(double f, int poles, double rpm)
{
    const double ns = syncSpeed(f, poles);
    // Two slips below the supply frequency: at 60 Hz, 4 poles and 1746 RPM the slip is 54 / 1800 =
    // 0.03, so the band lies at 60 - 3.6 = 56.4 Hz.
    return f - 2 * f * (ns - rpm) / ns;
}

SlotPass slotPass(const QString &freqText, const QString &polesText, const QString &slotsText, double rpm)
{
    SlotPass out;
    const QString ft = freqText.trimmed();
    const std::optional<double> fp = NumberFormat::parse(ft);
    const std::optional<int> pp = wholeNumber(polesText);
    if (ft.isEmpty() || !fp || !pp || *pp <= 1)
        return out;
    const double fv = *fp;
    const int pv = *pp;
    const double *f = &fv;
    const int *p = &pv;
    const double ns = syncSpeed(*f, *p);
    // Set before the remaining checks, so the synchronous speed is available even when slots or
    // real speed are unusable and the list stays empty.
    out.syncRpm = ns;
    const std::optional<int> r = wholeNumber(slotsText);
    // The negated comparisons also turn away NaN, which a plain "<= 0" would let through.
    if (!r || *r <= 0 || !(rpm > 0) || *p % 2 != 0 || !(*f > 0))
        return out;
    const double s = (ns - rpm) / ns;
    if (s < 0)
        return out;
    // With 60 Hz, 4 poles, 40 slots and 1746 RPM the base is 0.97 x 40 x 60 = 2328, and the first
    // value 2328 / 4 = 582 Hz.
    const double base = (1 - s) * *r * *f;
    out.hz.push_back(base / *p);
    // The bound keeps p - 2k at 2 or more, so the division never meets 0. For 4 poles only k = 1
    // runs and adds 2328 / 6 = 388 and 2328 / 2 = 1164; for 2 poles there are no pairs.
    for (int k = 1; 2 * k < *p; ++k) {
        out.hz.push_back(base / (*p + 2 * k));
        out.hz.push_back(base / (*p - 2 * k));
    }
    out.valid = true;
    return out;
}

std::optional<double> severityDb(double mainAmplitude, double sideAmplitude)
{
    if (!(mainAmplitude > 0) || !(sideAmplitude > 0) || !std::isfinite(mainAmplitude) || !std::isfinite(sideAmplitude))
        return std::nullopt;
    return 20.0 * std::log10(mainAmplitude / sideAmplitude);
}

QStringList gradeLines(double d)
{
    // Limits are tested in rising order and belong to the better grade: exactly 35 dB skips this
    // chain up to the "below 40" entry.
    if (d < 25)
        return {QCoreApplication::translate("MotorCurrent", "Condição Severa"),
                QCoreApplication::translate("MotorCurrent", "Desmontar ou substituir o rotor para inspeção")};
    if (d < 30)
        return {QCoreApplication::translate("MotorCurrent", "Muitas barras trincadas ou quebradas"),
                QCoreApplication::translate("MotorCurrent", "Várias trincas nos anéis de curto"),
                QCoreApplication::translate("MotorCurrent", "Falhas severas em toda gaiola")};
    if (d < 35)
        return {QCoreApplication::translate("MotorCurrent", "Provavelmente duas barras trincadas ou quebradas"),
                QCoreApplication::translate("MotorCurrent", "Juntas com alta resistência")};
    if (d < 40)
        return {QCoreApplication::translate("MotorCurrent", "Desenvolvendo trinca na barra do rotor"),
                QCoreApplication::translate("MotorCurrent", "Juntas com alta resistência")};
    if (d < 44)
        return {QCoreApplication::translate("MotorCurrent", "Moderada")};
    if (d < 50)
        return {QCoreApplication::translate("MotorCurrent", "Boa")};
    return {QCoreApplication::translate("MotorCurrent", "Excelente")};
}

QStringList report(double sideHz, double db)
{
    QStringList out;
    out << QCoreApplication::translate("MotorCurrent", "Freq. Escorreg.= ") + NumberFormat::format(sideHz) +
               QStringLiteral("Hz")
        << QString()
        << QCoreApplication::translate("MotorCurrent", "Severidade") + QStringLiteral(" = ") + NumberFormat::format(db) +
               QStringLiteral("db")
        << QString();
    // At 0 dB or less the side band is at least as high as the supply peak, and the report ends
    // without a grade.
    if (db > 0) {
        out << gradeLines(db) << QString()
            << QStringLiteral("* ") + QCoreApplication::translate("MotorCurrent", "Recomendações baseadas na")
            << QCoreApplication::translate("MotorCurrent", "tabela usual de severidade da banda lateral")
            << QCoreApplication::translate("MotorCurrent", "de escorregamento na corrente do motor.");
    }
    return out;
}

} // namespace MotorCurrent
