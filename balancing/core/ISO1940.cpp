/*
 * Converts between a balance quality grade and the unbalance a rotor may keep. CalcularQualidade
 * must run after the setters, since they recompute nothing; the plane getters then divide its
 * per-plane g.mm by the current radius. CalcularISO goes the opposite way and needs only rotor
 * mass and speed.
 */
#include "balancing/core/ISO1940.h"

#include <cmath>
#include <numbers>

void TISO1940::CalcularQualidade()
{
    // Grade 2.5 at 3000 RPM gives omega 314.16 and e 7.96; a 10 kg rotor may keep 79.6 g.mm, or
    // 39.8 per plane with two planes.
    const double G = FISOG, M = FPeso, n = FRPM;
    const double omega = n * 2.0 * std::numbers::pi / 60.0;
    const double e = G * 1000.0 / omega;
    const double U = e * M;
    if (!(G > 0.0 && M > 0.0 && n > 0.0) || !std::isfinite(U)) {
        FOmega = FE = 0.0f;
        FResidualRotorGmmKg = FResidualRotorGmm = FGramaMM = FResidualPorPlanoGmm = 0.0f;
        FMassa = FResidualPlano1 = FResidualPlano2 = 0.0f;
        return;
    }
    FOmega = float(omega);
    FE = float(e);
    FResidualRotorGmmKg = float(e);
    FResidualRotorGmm = float(U);
    FGramaMM = float(FUmPlano ? U : U / 2.0);
    FResidualPorPlanoGmm = FGramaMM;
    // Only FMassa changes here, and plane 2 overwrites plane 1; the plane fields are set by their
    // getters.
    if (FRaio1 > 0.0f)
        massaNoRaio(FRaio1);
    if (FRaio2 > 0.0f)
        massaNoRaio(FRaio2);
}

float TISO1940::massaNoRaio(float raio)
{
    FMassa = raio > 0.0f ? float(double(FGramaMM) / double(raio)) : 0.0f;
    return FMassa;
}

float TISO1940::CalcularISO(float Gramas, float Raio) const
{
    if (!(FPeso > 0.0f && FRPM > 0.0f))
        return 0.0f;
    const double grams = FMiligramas ? double(Gramas) / 1000.0 : double(Gramas);
    // 9549 is 60000 / (2 pi), the inverse of the steps in CalcularQualidade.
    const double g = grams * double(Raio) * double(FRPM) / (double(FPeso) * 9549.0);
    return std::isfinite(g) ? float(g) : 0.0f;
}

float TISO1940::ResidualPlano1()
{
    FResidualPlano1 = massaNoRaio(FRaio1);
    return inUnit(FResidualPlano1);
}

float TISO1940::ResidualPlano2()
{
    FResidualPlano2 = massaNoRaio(FRaio2);
    return inUnit(FResidualPlano2);
}
