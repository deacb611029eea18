/*
 * Supplies the variable names of the balance report, grouped by category, and turns values into
 * the expression texts assigned to them. The "Balanceamento" names are fixed here, while the
 * additional ones are read from the template on each call.
 */
#include "common/core/ReportVariables.h"

#include "common/core/NumberFormat.h"
#include "platform/core/report/ReportPrepare.h"

namespace ReportVariables {

const QStringList &balanceamento()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Planes 1 and 2 are not always adjacent: "Peso Inicial 2" follows the gmm and ISOG
    // entries, so look names up by text, not by offset.
    static const QStringList names = {
        QStringLiteral("RPM Trabalho"), QStringLiteral("RPM Balanceamento"), QStringLiteral("Peso Rotor"),
        QStringLiteral("Raio 1"), QStringLiteral("Raio 2"),
        QStringLiteral("Residual por Plano"), QStringLiteral("Residual Rotor Kg"),
        QStringLiteral("Ângulo Inicial 1"), QStringLiteral("Ângulo Inicial 2"),
        QStringLiteral("Ângulo Final 1"), QStringLiteral("Ângulo Final 2"),
        QStringLiteral("Peso Inicial 1"),
        QStringLiteral("gmm Inicial 1"), QStringLiteral("gmm Inicial 2"),
        QStringLiteral("ISOG Inicial 1"), QStringLiteral("ISOG Inicial 2"),
        QStringLiteral("Peso Inicial 2"),
        QStringLiteral("Peso Final 1"), QStringLiteral("Peso Final 2"),
        QStringLiteral("Ideal Gramas 1"), QStringLiteral("Ideal Gramas 2"),
        QStringLiteral("Atual Gramas 1"), QStringLiteral("Atual Gramas 2"),
        QStringLiteral("Ideal ISOG 1"), QStringLiteral("Ideal ISOG 2"),
        QStringLiteral("Atual ISOG 1"), QStringLiteral("Atual ISOG 2"),
        QStringLiteral("Ideal gmm 1"), QStringLiteral("Ideal gmm 2"),
        QStringLiteral("Atual gmm 1"), QStringLiteral("Atual gmm 2"),
        QStringLiteral("Miligramas"),
    };
    return names;
}

QList<QPair<QString, QStringList>> categories(const Report::Template &t)
{
    return {{kCategoryBalanceamento, balanceamento()}, {kCategoryDadosAdicionais, t.variableNames(kCategoryDadosAdicionais)}};
}

QString numberValue(double value)
{
    // The explicit 2 bypasses the setDecimals preference; only the separator follows the user. A
    // NaN becomes the quoted text NAN.
    return Report::quoteLiteral(NumberFormat::format(value, 2));
}

QString booleanValue(bool value)
{
    // Left unquoted, unlike numbers, and not translated.
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace ReportVariables
