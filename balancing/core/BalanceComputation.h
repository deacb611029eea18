#pragma once
// Field balancing in one or two planes: the 1x vector of a reading, the averaging of readings,
// the influence of the trial masses, the correction masses and angles, the re-evaluation of a
// correction with the stored influence (trim runs), the reaction percentages, the centrifugal
// force and the split of a correction onto two fixed positions.
//
// Angles are degrees; a vector (A, phi) has the components (A cos phi, A sin phi). Planes are
// numbered from 0 (plane 1) as in TValoresBalance. Values are stored as floats and computed
// in double precision. A step whose result would not be finite fails and changes nothing.

#include "common/core/Geral.h"

#include <QString>
#include <array>
#include <complex>
#include <cstdint>
#include <vector>

class TISO1940;

// Receives each plane's correction as it is computed: the phase first, then the amplitude
// (the mass), which is the order the vector meter needs.
class BalanceSink
{
public:
    virtual ~BalanceSink() = default;
    virtual void correctionPhase(int plane, float phase) = 0;
    virtual void correctionAmplitude(int plane, float amplitude) = 0;
};

// Trial mass of one plane: mass (grams or milligrams), angle (degrees), radius (mm).
struct TrialMass
{
    float massa = 0.0f;
    float angulo = 0.0f;
    float raio = 0.0f;
};

// The vector fields of a calculation and the trial masses. Index p is the plane measured.
struct BalanceReadings
{
    std::array<TVetor, 2> semMassa;       // without trial mass
    std::array<TVetor, 2> massaPlano1;    // with the trial mass in plane 1
    std::array<TVetor, 2> massaPlano2;    // with the trial mass in plane 2
    std::array<TrialMass, 2> prova;
};

// A correction split onto two neighbouring fixed positions.
struct MassSplit
{
    float massa1 = 0.0f;
    int angulo1 = 0;      // 0..359
    int posicao1 = 0;
    float massa2 = 0.0f;
    int angulo2 = 0;
    int posicao2 = 0;
};

class BalanceComputation
{
public:
    using Complex = std::complex<double>;

    // The grade of each correction is computed by iso (its milligram option is followed).
    explicit BalanceComputation(const TISO1940 &iso);

    void setSink(BalanceSink *sink) { m_sink = sink; }

    // --- one reading -------------------------------------------------------------------
    // 1x vector of plane.Sinal between the first and the last-but-one once-per-revolution
    // mark (sample indices, in order): Amp the RMS of the 1x component, Fase in [180, 540).
    // False (the vector kept) with fewer than three marks or marks outside the buffer.
    static bool CalculaVetor1X(TVetorBalance &plane, const std::vector<int> &marks);
    // CalculaVetor1X, then, with acceleration on (buffer in g), the velocity in mm/s at rpm
    // with the phase turned by 90. When either step fails the plane keeps its previous vector.
    static bool CalculaVetorPlano(TVetorBalance &plane, const std::vector<int> &marks, bool acceleration,
                                  float rpm);
    // Adds the reading's vector to the running sums; n counts the readings from 1. Sums, means
    // and Media are each updated only when their step gives a finite value.
    static void AcumulaMedia(TVetorBalance &plane, int n);

    // --- corrections -------------------------------------------------------------------
    // One plane, from plane 1's vectors and trial mass. False, with nothing changed, when the
    // trial mass is not above 0.
    bool CalculaUmPlano(const BalanceReadings &in);
    // Plane 1's correction for the vector v with the stored effect angle and sensitivity.
    // False, with nothing changed, when the trial mass is not above 0 or no effect is stored.
    bool RecalculaUmPlano(TVetor v, const TrialMass &prova1);

    enum class Result { Ok, NoIndependentEffect };
    // Two planes: the inverse influence matrix and both corrections. When the two trial masses
    // had no independent effect the stored matrix is dropped, both corrections are cleared
    // (and sent as 0) and NoIndependentEffect is returned.
    Result CalculaDoisPlanos(const BalanceReadings &in);
    // Both corrections for the vectors v1, v2 with the stored matrix; false, with nothing
    // changed, while no matrix is stored.
    bool RecalculaDoisPlanos(TVetor v1, TVetor v2, const std::array<TrialMass, 2> &prova);
    static QString failureText(Result r);

    // --- reaction, force, split ----------------------------------------------------------
    static double ReacaoAmplitude(float semMassa, float comMassa);
    static double ReacaoFase(float semMassa, float comMassa);
    // The reaction shown: the sum plus 0.5 rounded halves to even, at most 65535.
    static std::uint16_t Reacao(double termoAmplitude, double termoFase);

    // Centrifugal force of each plane's correction mass (grams, milligrams with the
    // milligram option) at its radius (mm) and rpm, in kg.
    void CalculaForca(const std::array<float, 2> &massas, const std::array<float, 2> &raios, float rpm);
    // The velocity panel's text: the amplitude field's text, " mm/s" and a line break with
    // acceleration on (and a text), then "F= " and the force with " kg".
    static QString TextoVelocidade(const QString &amplitudeText, bool acceleration, float forca);

    // The correction (amp, phase) split onto the two fixed positions around it; positions at
    // trunc(360 / D x i + offset) brought into 0..359. False for D outside 3..360.
    static bool DivideMassa(float amp, float phase, int divisions, float offset, MassSplit &out);
    // Position of the undivided correction in divisions from the offset, in 0..D.
    static float Arco(float phase, int divisions, float offset);

    // --- results and state ---------------------------------------------------------------
    TValoresBalance Gramas;
    TValoresBalance Fase;
    TValoresBalance gmm;
    TValoresBalance ISOG;

    float AnguloEfeito() const { return m_anguloEfeito; }
    float Sensibilidade() const { return m_sensibilidade; }
    bool hasMatrizInversa() const { return m_hasInverse; }
    const std::array<Complex, 4> &MatrizInversa() const { return m_inversa; }   // K11, K12, K21, K22
    const std::array<Complex, 2> &SemMassaNegado() const { return m_semMassaNegado; }
    TVetor ultimaCorrecaoUmPlano() const { return m_ultimaUmPlano; }
    const std::array<float, 2> &ForcaCentrifuga() const { return m_forca; }

private:
    void writePlane(int p, double mass, double angle, float raio);
    void CorrecaoDoisPlanos(const std::array<TrialMass, 2> &prova);

    const TISO1940 &m_iso;
    BalanceSink *m_sink = nullptr;
    std::array<Complex, 2> m_semMassaNegado{};
    std::array<Complex, 4> m_inversa{};
    bool m_hasInverse = false;
    float m_anguloEfeito = 0.0f;
    float m_sensibilidade = 0.0f;
    TVetor m_ultimaUmPlano;
    std::array<float, 2> m_forca{};
};
