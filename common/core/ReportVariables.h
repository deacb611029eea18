#pragma once
// The report variables of the balance report: the one contract between the balance report and
// the report templates (the designer windows build templates that read exactly these names).
// Categories are stored with a leading blank in a template's variable list; the names here are
// without it.

#include "platform/core/report/ReportModel.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace ReportVariables {

inline const QString kCategoryBalanceamento = QStringLiteral("Balanceamento");
inline const QString kCategoryDadosAdicionais = QStringLiteral("Dados Adicionais");

// The variables of category "Balanceamento" in the order the balance report sets them.
const QStringList &balanceamento();

// What the balance report fills for a template, by category in its order: "Balanceamento" with
// its variables, then "Dados Adicionais" with the template's own additional variables (the
// labels of the additional fields).
QList<QPair<QString, QStringList>> categories(const Report::Template &t);

// Values as expression texts: numbers quoted with two decimals and the user's decimal separator
// ('12,50'); "Miligramas" the bare literal True or False.
QString numberValue(double value);
QString booleanValue(bool value);

} // namespace ReportVariables
