// ISO 1940 tolerance: the worked example of a 100 kg rotor at 3000 RPM, milligrams, missing
// inputs, the window's tolerance step, the grade list and the trial-mass suggestion.

#include "balancing/core/BalanceTolerance.h"
#include "balancing/core/ISO1940.h"
#include "common/core/NumberFormat.h"

#include <gtest/gtest.h>

namespace {

// Holds one rotor that the tests vary: grade 2.5, 100 kg, 3000 RPM and a radius of 100 mm in both
// planes. SetUp stores inputs without calculating, so a test must call CalcularQualidade after its
// last setter and before it reads a result.
class Tolerance : public ::testing::Test
{
protected:
    void SetUp() override
    {
        NumberFormat::setDecimals(2);
        NumberFormat::setDecimalSeparator(QLatin1Char(','));
        iso.setISOG(2.5f);
        iso.setPeso(100.0f);
        iso.setRPM(3000.0f);
        iso.setRaio1(100.0f);
        iso.setRaio2(100.0f);
    }
    void TearDown() override { NumberFormat::setDecimalSeparator(QChar()); }
    TISO1940 iso;
};

TEST_F(Tolerance, WorkedExampleTwoPlanes)
{
    // By hand: 9549 x 2.5 / 3000 = 7.958 g.mm per kg; times 100 kg gives 795.8 g.mm for the rotor;
    // half of it, 397.9, goes to each plane; divided by the 100 mm radius that is 3.979 g.
    iso.CalcularQualidade();
    EXPECT_NEAR(iso.ResidualRotorGmmKg(), 7.958, 1e-3);
    EXPECT_NEAR(iso.ResidualRotorGmm(), 795.8, 0.05);
    EXPECT_NEAR(iso.ResidualPlanoPorPlanoGmm(), 397.9, 0.05);
    EXPECT_NEAR(iso.ResidualPlano1(), 3.979, 1e-3);
    EXPECT_NEAR(iso.ResidualPlano2(), 3.979, 1e-3);
    // The whole rotor's unbalance rates the grade; a per-plane share rates half of it.
    EXPECT_NEAR(iso.CalcularISO(7.958f, 100.0f), 2.5, 1e-3);
    EXPECT_NEAR(iso.CalcularISO(3.979f, 100.0f), 1.25, 1e-3);
}

TEST_F(Tolerance, OnePlaneTakesTheWholeUnbalance)
{
    // With one plane the halving drops out: the full 795.8 g.mm over 100 mm gives 7.958 g, twice
    // the two-plane mass.
    iso.setUmPlano(true);
    iso.CalcularQualidade();
    EXPECT_NEAR(iso.ResidualPlanoPorPlanoGmm(), 795.8, 0.05);
    EXPECT_NEAR(iso.ResidualPlano1(), 7.958, 1e-3);
}

TEST_F(Tolerance, MilligramsAreHandedOutButGramsKept)
{
    // The flag scales the mass and g.mm results by 1000, as 3.979 g reads 3979 mg, while
    // residualGramas stays in grams whatever the flag says. Its argument counts planes from 0, so
    // 0 matches ResidualPlano1.
    iso.setMiligramas(true);
    iso.CalcularQualidade();
    EXPECT_NEAR(iso.ResidualPlano1(), 3979.0, 1.0);
    EXPECT_NEAR(iso.residualGramas(0), 3.979, 1e-3);
    EXPECT_NEAR(iso.ResidualRotorGmm(), 795775.0, 50.0);
    // A mass typed in milligrams rates the same grade as in grams.
    EXPECT_NEAR(iso.CalcularISO(3979.0f, 100.0f), 1.25, 1e-3);
}

TEST_F(Tolerance, MissingInputsOrRadiusGiveNoPermissibleMass)
{
    // Calculates first so that the copies below start with non-zero results. Without that, a
    // calculation that returned early and left old values in place would pass unnoticed.
    iso.CalcularQualidade();
    ASSERT_GT(iso.ResidualPlano1(), 0.0f);
    for (int missing = 0; missing < 3; ++missing) {
        TISO1940 other = iso;
        if (missing == 0) other.setISOG(0);
        if (missing == 1) other.setPeso(0);
        if (missing == 2) other.setRPM(0);
        other.CalcularQualidade();
        EXPECT_EQ(other.ResidualPlano1(), 0.0f) << missing;    // not the earlier rotor's value
        EXPECT_EQ(other.ResidualRotorGmm(), 0.0f) << missing;
    }
    // The mass is g.mm divided by the radius, so a zero radius must give 0 and not an infinite
    // value.
    iso.setRaio2(0.0f);
    iso.CalcularQualidade();
    EXPECT_EQ(iso.ResidualPlano2(), 0.0f);
    TISO1940 none;
    EXPECT_EQ(none.CalcularISO(4, 100), 0.0f);                // no mass or speed: no grade
}

TEST_F(Tolerance, StepByCriterion)
{
    // The three records are passed to every call below and keep their content between the blocks.
    // The order of the blocks therefore matters: the incomplete grades come after a valid one so
    // that there is something to clear.
    TValoresBalance Gramas, gmm, ISOG;
    ToleranciaEntrada in;
    in.rpm = 3000;
    in.peso = 100;
    in.raio = {100, 0};
    for (const char *grade : {"2,5", "2.5", " 2,5 "}) {         // either separator
        in.grau = QString::fromLatin1(grade);
        const auto labels = CalculaTolerancia(iso, in, Gramas, gmm, ISOG);
        EXPECT_NEAR(Gramas.Ideal[0], 3.979, 1e-3) << grade;
        EXPECT_NEAR(gmm.Ideal[0], 397.9, 0.05);
        // The grade is taken over as typed, so it is compared exactly; the derived mass and g.mm
        // need a margin.
        EXPECT_EQ(ISOG.Ideal[0], 2.5f);
        EXPECT_EQ(labels[0], QString::fromUtf8("ISO G = 2,50\ngramas = 3,98\ng.mm = 397,89"));
        EXPECT_EQ(Gramas.Ideal[1], 0.0f);                       // plane 2 has no radius
        EXPECT_TRUE(labels[1].isEmpty());
    }

    // Incomplete inputs clear what an earlier rotor left.
    for (const char *grade : {"", "abc"}) {
        // An empty and an unreadable grade are treated alike: the ideals go to 0 and the label is
        // empty, with no partial result.
        in.grau = QString::fromLatin1(grade);
        const auto labels = CalculaTolerancia(iso, in, Gramas, gmm, ISOG);
        EXPECT_EQ(Gramas.Ideal[0], 0.0f);
        EXPECT_EQ(gmm.Ideal[0], 0.0f);
        EXPECT_EQ(ISOG.Ideal[0], 0.0f);
        EXPECT_TRUE(labels[0].isEmpty());
    }

    in.criterio = CriterioTolerancia::Gramas;
    // Masses are typed here and the rest follows from them: 4 g x 100 mm = 400 g.mm and 2 g x 50
    // mm = 100 g.mm. Plane 1 then rates 4 x 100 x 3000 / (100 x 9549) = 1.257.
    in.digitado = {4, 2};
    in.raio = {100, 50};
    auto labels = CalculaTolerancia(iso, in, Gramas, gmm, ISOG);
    EXPECT_EQ(Gramas.Ideal[0], 4.0f);
    EXPECT_EQ(gmm.Ideal[0], 400.0f);
    EXPECT_NEAR(ISOG.Ideal[0], 4.0 * 100 * 3000 / (100 * 9549.0), 1e-5);
    EXPECT_EQ(gmm.Ideal[1], 100.0f);
    EXPECT_FALSE(labels[1].isEmpty());

    in.criterio = CriterioTolerancia::Gmm;
    // Now g.mm is typed: 400 / 100 mm = 4 g for plane 1. Plane 2 keeps its typed 300 although
    // nothing can be derived from it, and its label stays empty.
    in.digitado = {400, 300};
    in.raio = {100, 0};
    labels = CalculaTolerancia(iso, in, Gramas, gmm, ISOG);
    EXPECT_EQ(Gramas.Ideal[0], 4.0f);
    EXPECT_EQ(gmm.Ideal[1], 300.0f);
    EXPECT_EQ(Gramas.Ideal[1], 0.0f);                           // no radius: no mass from g.mm
    EXPECT_EQ(ISOG.Ideal[1], 0.0f);
    EXPECT_TRUE(labels[1].isEmpty());
}

TEST_F(Tolerance, GradeListAndSuggestedMass)
{
    EXPECT_EQ(ListaISO(QLatin1Char(',')), QStringList({"4000", "250", "40", "6,3", "2,5", "1,0", "0,4"}));
    EXPECT_EQ(ListaISO(QLatin1Char('.')), QStringList({"4000", "250", "40", "6.3", "2.5", "1.0", "0.4"}));
    // The default is an index into the list, so reordering or extending the grades must keep it
    // pointing at 2.5.
    EXPECT_EQ(ListaISO(QLatin1Char('.'))[ListaISOPadrao], QString("2.5"));

    // The range is about 5 to 10 times the permissible residual, rounded to easy figures: 3.979
    // gives 19.9 to 39.8, shown as 20 to 40. In the three cases with a range the upper figure is
    // twice the lower. A zero second argument leaves the numbers out but keeps the surrounding
    // text.
    EXPECT_EQ(TextoPesoSugerido(3.979f, 100, false), QString("Massa Sugerida: 20,00 a 40,00 gramas"));
    EXPECT_EQ(TextoPesoSugerido(3979.0f, 100, true), QString("Massa Sugerida: 20000,00 a 40000,00 mili gramas"));
    EXPECT_EQ(TextoPesoSugerido(0.0347f, 100, false), QString("Massa Sugerida: 0,15 a 0,30 gramas"));
    EXPECT_EQ(TextoPesoSugerido(3.979f, 0, false), QString("Massa Sugerida:  gramas"));
}

} // namespace
