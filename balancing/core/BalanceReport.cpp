/*
 * Copies the values of a balancing result file into one record, then flattens that record into the
 * ordered name and value list a report template reads. The data runs one way: fromBalDados builds
 * the record, variables lists it, and apply puts that list into a template. Values are paired with
 * names purely by position, so the order inside variables has to follow the shared name list.
 */
#include "balancing/core/BalanceReport.h"

#include "common/core/NumberFormat.h"
#include "common/core/ReportVariables.h"
#include "platform/core/report/ReportPrepare.h"

namespace BalanceReport {

namespace {

// Text that does not parse, or parses to an infinity or NaN, becomes 0, so later formatting gets a
// plain number.
float number(const QString &text)
{
    const std::optional<double> v = NumberFormat::parse(text.trimmed());
    return v && std::isfinite(*v) ? float(*v) : 0.0f;
}

} // namespace

TRelatorio fromBalDados(const BalanceFiles::BalDados &d, const BalanceFiles::DadosAdicionais &adicionais,
                        const QStringList &labels, bool usouIso)
{
    TRelatorio r;
    r.PesoRotor = number(d.PesoRotor);
    r.RPMTrabalho = number(d.RPMTrabalho);
    r.RPMBalanceamento = d.RPMBalanceamento;
    r.Raio1 = number(d.Raio1);
    r.Raio2 = number(d.Raio2);
    r.ResidualRotorKg = d.ResidualRotorKg;
    r.ResidualporPlano = d.ResidualPlano;
    // Each label yields one entry in label order, even when the file has no such key; its text
    // then stays empty. With duplicate keys the first one wins.
    for (const QString &label : labels) {
        Campo c{label, QString()};
        for (const auto &kv : adicionais) {
            if (kv.first == label) {
                c.texto = kv.second;
                break;
            }
        }
        r.Campos.append(c);
    }
    r.Gramas = d.Gramas;
    r.gmm = d.gmm;
    r.ISOG = d.ISOG;
    r.Fase = d.Fase;
    r.UsouISO = usouIso;
    r.DoisPlanos = !d.UmPlano;
    r.Miligramas = d.Miligramas;
    // Anything but 2 falls back to plane 1, so a stored 0 or 3 reads as 1.
    r.PlanoUsado = d.PlanoUsado == 2 ? 2 : 1;
    return r;
}

QList<Report::Variable> variables(const TRelatorio &r)
{
    using ReportVariables::numberValue;
    // The position here selects the name: the 31 values take names 0 to 30, and the boolean below
    // takes name 31. Inserting or moving a value shifts the names of all those after it.
    const float values[] = {
        r.RPMTrabalho, r.RPMBalanceamento, r.PesoRotor, r.Raio1, r.Raio2, r.ResidualporPlano, r.ResidualRotorKg,
        r.Fase.Inicial[0], r.Fase.Inicial[1], r.Fase.Final[0], r.Fase.Final[1],
        r.Gramas.Inicial[0],
        r.gmm.Inicial[0], r.gmm.Inicial[1], r.ISOG.Inicial[0], r.ISOG.Inicial[1],
        r.Gramas.Inicial[1],
        r.Gramas.Final[0], r.Gramas.Final[1], r.Gramas.Ideal[0], r.Gramas.Ideal[1],
        r.Gramas.Final[0], r.Gramas.Final[1], r.ISOG.Ideal[0], r.ISOG.Ideal[1],
        r.ISOG.Final[0], r.ISOG.Final[1], r.gmm.Ideal[0], r.gmm.Ideal[1], r.gmm.Final[0], r.gmm.Final[1],
    };
    const QStringList &names = ReportVariables::balanceamento();
    QList<Report::Variable> out;
    // Category rows carry a leading space and no value, and they do not advance the name index.
    out.append({QLatin1Char(' ') + ReportVariables::kCategoryBalanceamento, QString()});
    int i = 0;
    for (float v : values)
        out.append({names[i++], numberValue(v)});
    out.append({names[i], ReportVariables::booleanValue(r.Miligramas)});
    out.append({QLatin1Char(' ') + ReportVariables::kCategoryDadosAdicionais, QString()});
    for (const Campo &c : r.Campos)
        out.append({c.nome, Report::quoteLiteral(c.texto)});
    return out;
}

void apply(Report::Template &t, const TRelatorio &r)
{
    t.variables = variables(r);
}

bool isStorableLabel(const QString &label)
{
    // This test must come first, because front() below needs a non-empty string.
    if (label.trimmed().isEmpty())
        return false;
    if (label.contains(QLatin1Char('=')) || label.contains(QLatin1Char('\n')) || label.contains(QLatin1Char('\r')))
        return false;
    // Leading blanks are skipped, so "  [x" is refused just like "[x".
    const QChar first = label.trimmed().front();
    return first != QLatin1Char('[') && first != QLatin1Char(';');
}

} // namespace BalanceReport
