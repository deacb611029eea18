/*
 * Works out the permissible unbalance of both correction planes from a quality grade, a typed mass
 * or a typed g.mm value, and builds the texts shown for it. CalculaTolerancia loads the rotor data
 * into the calculator, fills the three Ideal pairs according to the criterion, and only then
 * writes the labels from those pairs. The calculator keeps its own milligram setting, which
 * decides the unit of the masses going in and out. The remaining functions supply the grade list
 * and the field texts.
 */
#include "balancing/core/BalanceTolerance.h"

#include "balancing/core/ISO1940.h"
#include "common/core/Codecs.h"
#include "common/core/NumberFormat.h"
#include "signal/core/SpectralHelpers.h"

#include <QCoreApplication>
#include <cmath>

namespace {

// A grade text read as a number, either separator; anything unreadable is 0.
float gradeValue(const QString &text)
{
    const auto v = NumberFormat::parse(text.trimmed());
    return v && std::isfinite(*v) ? float(*v) : 0.0f;
}

QString labelText(float grade, float grams, float gmm)
{
    return QStringLiteral("ISO G = ") + FormataValor(grade) + QLatin1Char('\n') + QCoreApplication::translate("TISO1940", "gramas")
           + QStringLiteral(" = ") + FormataValor(grams) + QLatin1Char('\n') + QStringLiteral("g.mm = ")
           + FormataValor(gmm);
}

} // namespace

std::array<QString, 2> CalculaTolerancia(TISO1940 &iso, const ToleranciaEntrada &in, TValoresBalance &Gramas,
                                         TValoresBalance &gmm, TValoresBalance &ISOG)
{
    // The rotor data is set before the switch because CalcularQualidade and CalcularISO both read
    // it from the calculator. The values stay in iso after the return.
    iso.setUmPlano(!in.doisPlanos);
    iso.setRPM(in.rpm);
    iso.setPeso(in.peso);
    iso.setRaio1(in.raio[0]);
    iso.setRaio2(in.raio[1]);

    std::array<bool, 2> complete{true, true};
    switch (in.criterio) {
    case CriterioTolerancia::ClasseISO: {
        iso.setISOG(gradeValue(in.grau));
        iso.CalcularQualidade();
        // CalcularQualidade has cleared its results if one of these is not above 0, yet iso still
        // holds the entered grade; the flag keeps that grade out of ISOG.Ideal.
        const bool ok = iso.ISOG() > 0.0f && iso.Peso() > 0.0f && iso.RPM() > 0.0f;
        const std::array<float, 2> mass{iso.ResidualPlano1(), iso.ResidualPlano2()};
        for (int p = 0; p < 2; ++p) {
            complete[p] = ok;
            Gramas.Ideal[p] = ok ? mass[p] : 0.0f;
            gmm.Ideal[p] = ok ? iso.ResidualPlanoPorPlanoGmm() : 0.0f;
            ISOG.Ideal[p] = ok ? iso.ISOG() : 0.0f;
        }
        break;
    }
    case CriterioTolerancia::Gramas:
        for (int p = 0; p < 2; ++p) {
            Gramas.Ideal[p] = in.digitado[p];
            // A typed 5 g at 100 mm gives 500 g.mm. With radius 0 the product and the grade are
            // both 0, and the radius test at the end leaves the label empty.
            gmm.Ideal[p] = in.raio[p] * in.digitado[p];
            ISOG.Ideal[p] = iso.CalcularISO(in.digitado[p], in.raio[p]);
        }
        break;
    case CriterioTolerancia::Gmm:
        for (int p = 0; p < 2; ++p) {
            gmm.Ideal[p] = in.digitado[p];
            // The mass is g.mm divided by radius, so 500 g.mm at 100 mm gives 5 g; without a
            // radius there is nothing to divide by.
            complete[p] = in.raio[p] > 0.0f;
            const float mass = complete[p] ? float(double(in.digitado[p]) / double(in.raio[p])) : 0.0f;
            Gramas.Ideal[p] = mass;
            ISOG.Ideal[p] = complete[p] ? iso.CalcularISO(mass, in.raio[p]) : 0.0f;
        }
        break;
    }

    std::array<QString, 2> labels;
    for (int p = 0; p < 2; ++p) {
        // With the grade criterion a plane without radius is still complete: its g.mm and grade
        // stay filled while its mass is 0 and its label is empty.
        if (complete[p] && in.raio[p] > 0.0f)
            labels[p] = labelText(ISOG.Ideal[p], Gramas.Ideal[p], gmm.Ideal[p]);
    }
    return labels;
}

QStringList ListaISO(QChar separator)
{
    // The order matters, since ListaISOPadrao points at index 4, the 2.5 entry.
    QStringList list{QStringLiteral("4000"), QStringLiteral("250"), QStringLiteral("40")};
    for (const char *g : {"6.3", "2.5", "1.0", "0.4"})
        list << QString::fromLatin1(g).replace(QLatin1Char('.'), separator);
    return list;
}

QString TextoPesoSugerido(float gramasIdeal, float raio, bool miligramas)
{
    QString text = QCoreApplication::translate("TISO1940", "Massa Sugerida") + QStringLiteral(": ");
    // A permissible mass that rounds to 2 suggests 10 to 20. Without a radius only the caption and
    // the unit remain.
    if (raio > 0.0f) {
        const float a = ArredondaSignificativo(gramasIdeal);
        text += QCoreApplication::translate("TISO1940", "%1 a %2").arg(FormataValor(5.0f * a), FormataValor(10.0f * a));
    }
    if (miligramas)
        text += QLatin1Char(' ') + QCoreApplication::translate("TISO1940", "mili");
    return text + QLatin1Char(' ') + QCoreApplication::translate("TISO1940", "gramas");
}

QString HintPesoRotor()
{
    return QCoreApplication::translate("TISO1940", "Peso aproximado do Rotor");
}
