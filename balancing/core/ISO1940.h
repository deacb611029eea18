#pragma once
// TISO1940: permissible residual unbalance of a rigid rotor from its balance quality grade G,
// its mass and its service speed, split per correction plane; and the grade that a mass at a
// radius represents. Masses are grams inside; with Miligramas on the plane masses and the
// g.mm values are handed out (and CalcularISO takes its mass) in milligrams.

class TISO1940
{
public:
    TISO1940() = default;

    float ISOG() const { return FISOG; }
    void setISOG(float v) { if (v != FISOG) FISOG = v; }
    float Peso() const { return FPeso; }
    void setPeso(float v) { if (v != FPeso) FPeso = v; }
    float RPM() const { return FRPM; }
    void setRPM(float v) { if (v != FRPM) FRPM = v; }
    float Raio1() const { return FRaio1; }
    void setRaio1(float v) { if (v != FRaio1) FRaio1 = v; }
    float Raio2() const { return FRaio2; }
    void setRaio2(float v) { if (v != FRaio2) FRaio2 = v; }
    bool Miligramas() const { return FMiligramas; }
    void setMiligramas(bool v) { FMiligramas = v; }
    bool UmPlano() const { return FUmPlano; }
    void setUmPlano(bool v) { FUmPlano = v; }

    // Permissible values for ISOG, Peso and RPM. With any of them not above 0 every result is
    // cleared, so no value of an earlier rotor is handed out.
    void CalcularQualidade();

    // Grade G of a mass at a radius (mm), rating the mass as the whole rotor's unbalance:
    // mass x radius x RPM / (Peso x 9549). The mass is in milligrams while Miligramas is on.
    // 0 unless Peso and RPM are above 0.
    float CalcularISO(float Gramas, float Raio) const;

    // Permissible mass of plane 1 / 2 at Raio1 / Raio2 (0 for a radius not above 0). Reading
    // keeps the gram value (residualGramas) and returns milligrams while Miligramas is on.
    float ResidualPlano1();
    float ResidualPlano2();
    float residualGramas(int plane) const { return plane == 0 ? FResidualPlano1 : FResidualPlano2; }

    float ResidualRotorGmm() const { return inUnit(FResidualRotorGmm); }
    float ResidualRotorGmmKg() const { return inUnit(FResidualRotorGmmKg); }
    float ResidualPlanoPorPlanoGmm() const { return inUnit(FResidualPorPlanoGmm); }
    float Massa() const { return FMassa; }   // last permissible mass computed for a radius, grams

private:
    float inUnit(float grams) const { return FMiligramas ? grams * 1000.0f : grams; }
    float massaNoRaio(float raio);

    float FISOG = 0.0f;
    float FE = 0.0f;
    float FOmega = 0.0f;
    float FRPM = 0.0f;
    float FPeso = 0.0f;
    float FGramaMM = 0.0f;
    float FMassa = 0.0f;
    float FResidualPlano1 = 0.0f;
    float FResidualPlano2 = 0.0f;
    float FResidualRotorGmm = 0.0f;
    float FResidualRotorGmmKg = 0.0f;
    float FResidualPorPlanoGmm = 0.0f;
    float FRaio1 = 0.0f;
    float FRaio2 = 0.0f;
    bool FMiligramas = false;
    bool FUmPlano = false;
};
