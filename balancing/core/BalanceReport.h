#pragma once
// The balance report's data: a result file (.BalDados) read into the report record, and the
// record turned into the report variables a template reads (their names, order and formats are
// the contract of common/core/ReportVariables.h). No widgets here: the window only shows it.

#include "balancing/core/BalanceFiles.h"
#include "common/core/Geral.h"
#include "platform/core/report/ReportModel.h"

#include <QList>
#include <QString>

namespace BalanceReport {

// One additional field of the report: its label (the template's variable) and its text.
struct Campo
{
    QString nome;
    QString texto;
    bool operator==(const Campo &) const = default;
};

struct TRelatorio
{
    float RPMBalanceamento = 0, PesoRotor = 0, Raio1 = 0, Raio2 = 0;
    float ResidualporPlano = 0, ResidualRotorKg = 0, RPMTrabalho = 0;
    TValoresBalance gmm, ISOG, Gramas, Fase;
    int PlanoUsado = 1;
    QList<Campo> Campos;            // as many as the template has additional variables
    QString ImagemPeca;
    bool UsouISO = false, Miligramas = false, DoisPlanos = true;
};

// LeDadosBalanceamento: a fresh record from the file's values (nothing is left from an earlier
// file: a missing or unreadable number reads 0); each label takes its value of section
// "Dados Adicionais" (empty when missing). usouIso comes from the balancing window.
TRelatorio fromBalDados(const BalanceFiles::BalDados &dados, const BalanceFiles::DadosAdicionais &adicionais,
                        const QStringList &labels, bool usouIso);

// MontaPreview: the whole variable list of the report, in the contract's order.
QList<Report::Variable> variables(const TRelatorio &r);

// Replaces the template's variables with those of the record.
void apply(Report::Template &t, const TRelatorio &r);

// A label that cannot be a key of "Dados Adicionais" ("=" inside, "[" or ";" first, a line break,
// empty or blank only).
bool isStorableLabel(const QString &label);

} // namespace BalanceReport
