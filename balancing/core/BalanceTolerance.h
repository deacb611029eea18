#pragma once
// The balancing window's tolerance step, grade list and trial-mass suggestion, kept free of
// widgets: the window reads its fields into these inputs and shows the texts given back.

#include "common/core/Geral.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <array>

class TISO1940;

enum class CriterioTolerancia { ClasseISO, Gramas, Gmm };

struct ToleranciaEntrada
{
    CriterioTolerancia criterio = CriterioTolerancia::ClasseISO;
    bool doisPlanos = true;
    float rpm = 0.0f;                    // service speed
    float peso = 0.0f;                   // rotor mass, kg
    std::array<float, 2> raio{};         // trial radius of plane 1 and 2, mm
    QString grau;                        // grade text of the list ("2,5" and "2.5" alike)
    std::array<float, 2> digitado{};     // typed permissible mass (Gramas) or g.mm (Gmm) per plane
};

// Fills the Ideal values of both planes and returns the quality label of each plane (empty for
// a plane without trial radius). With the grade criterion and a grade, mass or speed that is
// missing, and with the g.mm criterion and no radius, the plane's Ideal values are cleared and
// its label is empty.
std::array<QString, 2> CalculaTolerancia(TISO1940 &iso, const ToleranciaEntrada &in, TValoresBalance &Gramas,
                                         TValoresBalance &gmm, TValoresBalance &ISOG);

// Grade list: "4000", "250", "40", then "6,3", "2,5", "1,0", "0,4" written with the separator.
QStringList ListaISO(QChar separator);
// Index of the default grade (2.5) in that list.
inline constexpr int ListaISOPadrao = 4;

// Text of the trial-mass suggestion of a plane: "Massa Sugerida: " 5 a to 10 a, with a the
// permissible mass rounded to one significant digit (nothing between for a plane without
// radius), then the unit.
QString TextoPesoSugerido(float gramasIdeal, float raio, bool miligramas);

// Hint of the rotor mass field.
QString HintPesoRotor();
