#pragma once
// The three files of a balancing run, as models with a reader and a writer each:
//   .CalBal    the balancing window's whole state (continue or repeat a run);
//   .BalDados  the result of a finished run, read by the balance report;
//   .Dados     the report's additional data only.
// All are Windows-1252 INI files written through IniFile: an existing file is updated in
// place (keys this program does not know stay), and every save is atomic (a failed save
// leaves the old file as it was and says why). Reading never writes.
//
// Numbers are read accepting "." and ","; a value missing or not a number reads as its
// default. Line breaks of the observation text are stored as "#13" (texts of old files
// without it read unchanged).

#include "common/core/Geral.h"

#include <QList>
#include <QPair>
#include <QString>
#include <array>
#include <optional>

class IniFile;

namespace BalanceFiles {

inline constexpr char kExtCalBal[] = ".CalBal";
inline constexpr char kExtBalDados[] = ".BalDados";
inline constexpr char kExtDados[] = ".Dados";

// One additional customer field: its text and its label.
struct CampoCliente
{
    QString Texto;
    QString Titulo;
    // The file holds a label for the field (an empty one too, which keeps the field out of the
    // report); without one the field keeps the label it is created with.
    bool hasTitulo = true;
    bool operator==(const CampoCliente &) const = default;
};

// Vector fields of the three measuring tabs, in the file's order.
enum VetorCampo {
    A1SM, F1SM, A2SM, F2SM,     // without trial mass
    A1M1, F1M1, A2M1, F2M1,     // trial mass in plane 1
    A1M2, F1M2, A2M2, F2M2,     // trial mass in plane 2
    VetorCampos
};
// Trial-mass fields: plane 1 then plane 2.
enum MassaCampo { PesoP1, AnguloP1, RaioP1, DivP1, PesoP2, AnguloP2, RaioP2, DivP2, MassaCampos };

// .CalBal: field texts as the window shows them.
struct CalBal
{
    bool Iso = true;
    bool Gramas = false;
    bool Gmm = false;
    bool mg = false;
    QString PesoRotor;
    QString RPMRotor;
    QString IsoG = QStringLiteral("6,3");
    QString PesoGramaP1;
    QString PesoGramaP2;
    int Medias = 1;                 // item index of the averaging list
    bool Planos = true;             // two planes
    // Written with the user's decimals; on reading, empty when the stored text is not a
    // number (the window then keeps its reference).
    std::optional<float> RPMRef = 0.0f;
    QString Nome, Peca, Operador, Obs, Figura;
    std::array<CampoCliente, 5> Campos;
    std::array<QString, VetorCampos> Vetores;
    std::array<QString, MassaCampos> Massa;
    bool operator==(const CalBal &) const = default;
};

// .BalDados ("Dados", "Gramas", "Fase", "gmm", "ISOG", "Campo1".."Campo5").
struct BalDados
{
    QString Cliente, Peca, Operador, Obs, ImagemPeca;
    QString PesoRotor;              // field texts
    QString ClasseISOG;
    QString RPMTrabalho;
    float RPMBalanceamento = 0.0f;
    QString Raio1, Raio2;
    // Permissible residual of the rotor (g.mm/kg) and per plane (g.mm), for the report.
    float ResidualRotorKg = 0.0f;
    float ResidualPlano = 0.0f;
    TValoresBalance Gramas, gmm, ISOG, Fase;   // Fase has no Ideal values in the file
    bool UmPlano = false;
    bool Miligramas = false;
    int PlanoUsado = 1;             // always written as 1; reads 1 when set, else 2
    std::array<CampoCliente, 5> Campos;
    bool operator==(const BalDados &) const;
};

// Additional report data (section "Dados Adicionais"): label and text, in file order.
using DadosAdicionais = QList<QPair<QString, QString>>;

// ---- on a document -----------------------------------------------------------------------
CalBal readCalBal(const IniFile &ini);
void writeCalBal(IniFile &ini, const CalBal &v);
BalDados readBalDados(const IniFile &ini);
void writeBalDados(IniFile &ini, const BalDados &v);
DadosAdicionais readDadosAdicionais(const IniFile &ini);
void writeDadosAdicionais(IniFile &ini, const DadosAdicionais &v);

// ---- on files (false with a translated reason in *error) ----------------------------------
bool loadCalBal(const QString &path, CalBal &out, QString *error = nullptr);
[[nodiscard]] bool saveCalBal(const QString &path, const CalBal &v, QString *error = nullptr);
bool loadBalDados(const QString &path, BalDados &out, QString *error = nullptr);
[[nodiscard]] bool saveBalDados(const QString &path, const BalDados &v, QString *error = nullptr);
bool loadDados(const QString &path, DadosAdicionais &out, QString *error = nullptr);
[[nodiscard]] bool saveDados(const QString &path, const DadosAdicionais &v, QString *error = nullptr);

} // namespace BalanceFiles
