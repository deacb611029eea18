#pragma once
// Checks of the balancing window without widgets: the data check before a calculation
// (ChecaDados: the first failing field, its tab and its message) and the reaction check of the
// trial-mass tabs. Fields are named by the window's object names.

#include "balancing/core/BalanceReading.h"
#include "common/core/Geral.h"

#include <QCoreApplication>
#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace BalanceCheck {

struct Input
{
    bool criterioIso = true;        // "Classe ISO G" chosen
    bool criterioGramas = false;    // "Gramas" chosen
    bool resultadoIsoG = false;     // the result unit is "ISO G"
    bool doisPlanos = true;
    // The text of a field by its object name (ComboBoxISO for the grade).
    std::function<QString(const QString &)> text;
};

struct Failure
{
    QString field;      // object name
    BalanceTab tab;
    QString message;
};

// The first field that fails, in the check's order; nothing when every field is good.
std::optional<Failure> ChecaDados(const Input &in);

// The vectors of the three measuring tabs (amplitude 0 for an empty field).
struct Vectors
{
    std::array<TVetor, 2> sm, m1, m2;
};

// Reaction texts ("19%") of Edit_R1M1, Edit_R2M1, Edit_R1M2, Edit_R2M2 (empty when not
// computed) and the two warnings.
struct Reaction
{
    std::array<QString, 4> edits;
    QString avisoM1, avisoM2;
};
Reaction ChecaReacao(const Vectors &v, bool doisPlanos);

} // namespace BalanceCheck
