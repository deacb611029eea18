#pragma once
// The channel object of a measurement configuration (.CFG9, one element of "Canais"): the
// settings of one channel window and the data of its calculators, written key by key and
// read back key by key onto the window's current state.
//
// Keys as written: Nr_Canal, Nome, RPM, Acel, Amp, um, outro, ICP, K0, Sensi, Unidade,
// GanhoAuto, VerificaCabo, Top, Left, Height, Width, Correia {Diametro_P1, Diametro_P2,
// Distancia, Entrada, Massa, Tensao}, Corrente {Nr_Polos, Nr_Barras, Freq_Rede},
// FSinc {xRPM, Desc}, Abas, Historico, Rolamento {Marca, Tipo, QtEle, FTF, BSF, BPFO, BPFI},
// Redutor {EntradaRPM, ND1, ND2, Rol}, Planetario {EntradaRPM, Estacionario, Entrada,
// ND_Central, ND_Satelites, Nr_Satelites, ND_Circular, Rol_Central, Rol_Satelite, Rol_Gaiola,
// Rol_Circular}. Readers look keys up by name; a missing or damaged key leaves the field as
// it was (the belt diameters and distance and the motor edits start from "0").

#include "common/core/Geral.h"
#include "platform/core/json/JsonFwd.h"
#include "signal/core/files/TabSettings.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

// One row of the user frequency list (GridFreqFalha): factor of the speed and description.
struct UserFrequency
{
    QString xRPM;
    QString desc;
    friend bool operator==(const UserFrequency &, const UserFrequency &) = default;
};

// One planetary stage. The fixed member (estacionario) and the input member (entrada) hold
// the member codes 1 carrier "Gaiola", 2 sun "Central", 3 ring "Circular" (0 none); the
// bearing tables are indexed by Member.
struct PlanetaryStage
{
    static constexpr int MaxBearings = 10;
    enum Member { Central = 0, Satelite = 1, Gaiola = 2, Circular = 3 };

    int estacionario = 0;
    int entrada = 0;
    int ndCentral = 0;
    int ndSatelites = 0;
    int nrSatelites = 0;
    int ndCircular = 0;
    // Bearings of the sun, planets, carrier and ring (at most MaxBearings each).
    std::array<std::vector<TRol>, 4> rol;
};

struct ChannelConfig
{
    static constexpr int PlanetaryStages = 5;

    int nrCanal = 1;
    QString nome;
    QString rpm;                 // EditRPM as shown
    // Sensor kind: exactly one is meant to be set.
    bool acel = true;
    bool amp = false;
    bool um = false;
    bool outro = false;
    bool icp = false;
    bool k0 = false;
    QString sensi = QStringLiteral("100");
    QString unidade = QStringLiteral("g");
    bool ganhoAuto = false;
    bool verificaCabo = false;
    int top = 0, left = 0, height = 0, width = 0;

    // Belt (texts as the edits show them).
    QString correiaDiametroP1 = QStringLiteral("0");
    QString correiaDiametroP2 = QStringLiteral("0");
    QString correiaDistancia = QStringLiteral("0");
    bool correiaEntrada = true;
    QString correiaMassa;
    QString correiaTensao;

    // Squirrel-cage motor.
    QString nrPolos = QStringLiteral("0");
    QString nrBarras = QStringLiteral("0");
    QString freqRede = QStringLiteral("0");

    std::vector<UserFrequency> fsinc;   // rows with a factor or a description

    std::vector<TabSettings::Settings> abas = std::vector<TabSettings::Settings>(1);

    std::vector<TRol> rolamento;       // TabelaRol: bearings with a maker

    int redutorEntradaRPM = 0;
    // Reducer stages; the list always ends with one empty stage holding one empty bearing.
    std::vector<Tredutor> redutor = std::vector<Tredutor>(1, emptyStage());

    int planetarioEntradaRPM = 0;
    std::array<PlanetaryStage, PlanetaryStages> planetario{};

    static Tredutor emptyStage()
    {
        Tredutor t;
        t.RolRed.resize(1);
        return t;
    }
};

namespace ChannelConfigIO {

// The channel object, keys in the order above. Bearings without maker are left out.
Json toJson(const ChannelConfig &channel);

// Applies obj onto channel (a non-object leaves it untouched and returns false).
// Reducer pairs are read by index and a pair of two zeros without bearings is skipped;
// bearing tables are read by index and aligned on "Marca"; planetary data never go past
// 5 stages of 10 bearings per member; surplus entries are ignored.
bool apply(const Json &obj, ChannelConfig &channel);

// Bearing-table object of seven parallel arrays; only bearings with a maker.
Json bearingTable(const std::vector<TRol> &bearings, int limit = -1);
std::vector<TRol> readBearingTable(const Json &obj, int limit = -1);

// The tab's history file name (no folder) as "Historico" lists it.
QString historyFileName(const TabSettings::Settings &tab);

} // namespace ChannelConfigIO

// The rules for point names: they name the channel's folder inside the data folder.
namespace PointName {

// Characters the name edit refuses while typing.
bool isRefusedKey(QChar c);
// Why the name cannot be used (empty, blank, ".", "..", or holding "/", "\" or ".."),
// std::nullopt when it can.
std::optional<QString> problem(const QString &name);
// The typed or pasted text with every refused character removed.
QString filtered(const QString &text);
// Names that appear more than once, ignoring case (each reported once, as first written).
QStringList duplicates(const QStringList &names);

} // namespace PointName
