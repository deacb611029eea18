#pragma once
// The report wizard's answers: kept in "Relatório.ini" in the settings folder, and turned into a new
// template whose variable list holds the chosen fields and balancing results (every value "' '")
// and whose page holds the logo and part pictures.

#include "platform/core/report/ReportModel.h"

#include <QString>
#include <QStringList>

class IniFile;

namespace ReportWizard {

inline constexpr int kMaxFields = 8;
inline const QString kFileName = QStringLiteral("Relatório.ini");
inline const QString kSection = QStringLiteral("Relatório");

struct Answers
{
    QString logo;                   // picture paths
    QString drawing;
    int fieldCount = kMaxFields;    // 1 to 8
    QStringList fields = QStringList(kMaxFields, QString());   // always 8 rows; the first fieldCount are used
    bool raio = false, rpmTrabalho = false, rpmBalanceamento = false, gmm = false, gramas = false,
         isog = false, pesoRotor = false;
    bool doisPlanos = true;
    bool residualRotor = false, residualPlano = false;
    int qualMancal = 1;             // 1 or 2; used when doisPlanos is false
    bool operator==(const Answers &) const = default;
};

// The answers of a document (defaults for what it lacks), and written into one (other keys stay).
Answers read(const IniFile &ini);
void write(IniFile &ini, const Answers &a);

// A missing file gives the defaults; a stored field count is kept within 1 to 8 and a bearing other
// than 2 is bearing 1. False only when the file exists and cannot be read (defaults then).
bool load(const QString &path, Answers &out, QString *error = nullptr);
// Writes the keys in their fixed order into the file (other keys in it stay); atomic.
[[nodiscard]] bool save(const QString &path, const Answers &a, QString *error = nullptr);

// The field names to use: the first fieldCount rows without the empty ones. A translated message
// when one is repeated or is a name of the balance report; empty when they can be used.
QStringList usedFields(const Answers &a);
QString checkFields(const Answers &a);

// The variable list and pictures of a new template (a data page and an A4 portrait page).
Report::Template createFields(const Answers &a);

// A new balancing template made in the editor without the wizard: the variables of every option,
// two planes, the additional fields "Cliente", "Peça", "OS" and "Obs", without the two residual
// variables; no pictures.
Report::Template newBalancingTemplate();

} // namespace ReportWizard
