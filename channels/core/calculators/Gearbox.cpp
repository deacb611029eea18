/*
 * Chains gear stages so that each shaft speed follows from the one before, and derives the values
 * the grids show and filter on. recomputeAll is the entry point for a whole configuration: it
 * settles which gearbox runs from the real speed, computes that one and hands its output to the
 * other. Reducer speeds are stored in the stages themselves, while planetary results come back in
 * a separate array. After a change of teeth or input the chain has to be recomputed before row
 * values are read.
 */
#include "channels/core/calculators/Gearbox.h"

#include "common/core/NumberFormat.h"

#include <algorithm>

namespace Gearbox {

int parseTeeth(const QString &text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? v : 0;
}

QString ratioText(int nd1, int nd2)
{
    if (nd2 <= 0 || nd1 < 1)
        return {};
    // Teeth 20 and 60 give 60 / 20 = "3:1", 60 and 20 give "1:3"; equal teeth take the second
    // form, "1:1".
    if (nd1 < nd2)
        return QString::number(qint64(NumberFormat::round(double(nd2) / nd1))) + QStringLiteral(":1");
    return QStringLiteral("1:") + QString::number(qint64(NumberFormat::round(double(nd1) / nd2)));
}

bool isEmptyStage(const Tredutor &t)
{
    return t.ND1 == 0 && t.ND2 == 0 && t.RPM == 0.0f;
}

// Changes the teeth only: the stage's RPM and FE stay as they were until recomputeReducer runs.
void setTeeth(std::vector<Tredutor> &stages, int stage, int nd1, int nd2)
{
    if (stage < 0 || std::size_t(stage) >= stages.size())
        return;
    stages[std::size_t(stage)].ND1 = nd1;
    stages[std::size_t(stage)].ND2 = nd2;
}

void recomputeReducer(std::vector<Tredutor> &stages, float inputRpm)
{
    if (stages.empty())
        stages.push_back(ChannelConfig::emptyStage());
    // Set before the removal pass below, so a first stage that has a speed but no teeth yet does
    // not count as empty.
    stages[0].RPM = inputRpm;
    stages[0].FE = float(stages[0].ND1) * inputRpm;
    // This reference must not be used after the push_back below, which may move the vector's
    // storage.
    const Tredutor &last = stages.back();
    if (last.ND1 > 0 && last.ND2 > 0 && last.RPM > 0.0f)
        stages.push_back(ChannelConfig::emptyStage());
    // The bound leaves the last stage out, so the open empty stage survives. After an erase the
    // next stage slides into place i, hence no increment.
    for (std::size_t i = 0; i + 1 < stages.size();) {
        if (isEmptyStage(stages[i]))
            stages.erase(stages.begin() + std::ptrdiff_t(i));
        else
            ++i;
    }
    // The removal may have brought another stage to the front, and that one now runs at the input
    // speed.
    stages[0].RPM = inputRpm;
    // Front to back, because each stage reads the speed just written to the one before. With 1800
    // RPM in and teeth 20 and 60, stage 0 gets FE = 36000 and stage 1 runs at 20 x 1800 / 60 =
    // 600.
    for (std::size_t k = 0; k < stages.size(); ++k) {
        if (k > 0) {
            const Tredutor &p = stages[k - 1];
            // A stage without driven teeth has no output speed: the next shaft stands.
            stages[k].RPM = p.ND2 > 0 ? float(p.ND1) * p.RPM / float(p.ND2) : 0.0f;
        }
        stages[k].FE = float(stages[k].ND1) * stages[k].RPM;
        if (stages[k].RolRed.empty())
            stages[k].RolRed.resize(1);
    }
}

std::optional<float> outputSpeed(const std::vector<Tredutor> &stages, int i)
{
    if (i < 0 || std::size_t(i) + 1 >= stages.size())
        return std::nullopt;
    return stages[std::size_t(i) + 1].RPM;
}

TPlanetario toPlanetario(const PlanetaryStage &s, float inputRpm)
{
    TPlanetario p;
    // Clamped before the narrowing cast: without it 256 teeth would wrap to 0. The ring's teeth
    // are passed on unclamped.
    p.ND_Central = std::uint8_t(std::clamp(s.ndCentral, 0, 255));
    p.ND_Satelites = std::uint8_t(std::clamp(s.ndSatelites, 0, 255));
    p.Nr_Satelites = std::uint8_t(std::clamp(s.nrSatelites, 0, 255));
    p.ND_Circular = s.ndCircular;
    p.Estacionario = std::uint8_t(std::clamp(s.estacionario, 0, 255));
    p.Entrada = std::uint8_t(std::clamp(s.entrada, 0, 255));
    p.RPMEntrada = inputRpm;
    // Works on the fields set above, so it has to come last; the chain reads RPMSaida from its
    // result.
    CalculaPlanetario(p);
    return p;
}

PlanetaryResults computePlanetary(const std::array<PlanetaryStage, ChannelConfig::PlanetaryStages> &stages,
                                  float inputRpm)
{
    PlanetaryResults out{};
    float in = inputRpm;
    for (std::size_t i = 0; i < stages.size(); ++i) {
        out[i] = toPlanetario(stages[i], in);
        in = out[i].RPMSaida;
    }
    return out;
}

float planetaryOutput(const PlanetaryResults &results)
{
    // Searched from the end, so unused stages behind the last working one are passed over: outputs
    // 300, 60, 0, 0, 0 give 60.
    for (auto it = results.rbegin(); it != results.rend(); ++it)
        if (it->RPMSaida > 0.0f)
            return it->RPMSaida;
    return 0.0f;
}

float reducerInput(const ChannelConfig &c, float realRpm)
{
    // With both inputs set to the other gearbox neither can be computed first, so the real speed
    // is used.
    if (c.redutorEntradaRPM == OtherGearbox && c.planetarioEntradaRPM != OtherGearbox)
        return planetaryOutput(computePlanetary(c.planetario, realRpm));
    return realRpm;
}

float planetaryInput(const ChannelConfig &c, float realRpm)
{
    // The last stage is the open end of the chain, so its RPM is the reducer's output. It is
    // current only after recomputeReducer has run.
    if (c.planetarioEntradaRPM == OtherGearbox && c.redutorEntradaRPM != OtherGearbox && !c.redutor.empty())
        return c.redutor.back().RPM;
    return realRpm;
}

PlanetaryResults recomputeAll(ChannelConfig &c, float realRpm)
{
    // From here on at most one gearbox depends on the other, so a single pass in the right order
    // is enough.
    normaliseInputs(c);
    if (c.planetarioEntradaRPM == OtherGearbox) {
        // The reducer goes first, since planetaryInput reads the speed this call leaves in the
        // last stage.
        recomputeReducer(c.redutor, realRpm);
        return computePlanetary(c.planetario, planetaryInput(c, realRpm));
    }
    const PlanetaryResults pl = computePlanetary(c.planetario, realRpm);
    recomputeReducer(c.redutor, c.redutorEntradaRPM == OtherGearbox ? planetaryOutput(pl) : realRpm);
    return pl;
}

void setReducerInput(ChannelConfig &c, int item)
{
    c.redutorEntradaRPM = item == OtherGearbox ? OtherGearbox : MainSpeed;
    if (c.redutorEntradaRPM == OtherGearbox && c.planetarioEntradaRPM == OtherGearbox)
        c.planetarioEntradaRPM = MainSpeed;
}

void setPlanetaryInput(ChannelConfig &c, int item)
{
    c.planetarioEntradaRPM = item == OtherGearbox ? OtherGearbox : MainSpeed;
    if (c.planetarioEntradaRPM == OtherGearbox && c.redutorEntradaRPM == OtherGearbox)
        c.redutorEntradaRPM = MainSpeed;
}

void normaliseInputs(ChannelConfig &c)
{
    if (c.redutorEntradaRPM == OtherGearbox && c.planetarioEntradaRPM == OtherGearbox)
        c.planetarioEntradaRPM = MainSpeed;
}

bool chooseMember(PlanetaryStage &stage, bool fixedMember, int item)
{
    int &mine = fixedMember ? stage.estacionario : stage.entrada;
    const int other = fixedMember ? stage.entrada : stage.estacionario;
    // An item outside 0 to 2 becomes code 0, no choice, and is treated like a refused one:
    // cleared, with false returned.
    const int code = (item >= 0 && item <= 2) ? item + 1 : 0;
    if (code == 0 || code == other) {
        mine = 0;
        return false;
    }
    mine = code;
    return true;
}

std::optional<float> reducerRowValue(const std::vector<Tredutor> &stages, int s, int row)
{
    if (s < 0 || std::size_t(s) >= stages.size())
        return std::nullopt;
    const Tredutor &t = stages[std::size_t(s)];
    switch (row) {
    case 0: return t.RPM;
    case 1: case 2: case 3: return float(t.ND1) * t.RPM;
    case 4: return outputSpeed(stages, s);
    default: return std::nullopt;
    }
}

// The value is ten times the shaft speed for rows 0 and 4, and three times the mesh frequency for
// rows 1 to 3. Rows from 5 on stand for the stage's bearings, row 5 being the first.
float reducerFilterValue(const std::vector<Tredutor> &stages, int s, int row)
{
    if (s < 0 || std::size_t(s) >= stages.size())
        return 0.0f;
    const Tredutor &t = stages[std::size_t(s)];
    if (row == 0)
        return 10.0f * t.RPM;
    if (row >= 1 && row <= 3)
        return 3.0f * float(t.ND1) * t.RPM;
    if (row == 4)
        return 10.0f * outputSpeed(stages, s).value_or(0.0f);
    // For rows below 5 the subtraction wraps to a huge index, so the row test in the condition
    // must stay in front of any use of k.
    const std::size_t k = std::size_t(row - 5);
    // BPFI is held in thousandths of the shaft speed: 5430 at 1000 RPM gives 5430 x 1000 x 3 /
    // 1000 = 16290, three times the fault frequency.
    if (row >= 5 && k < t.RolRed.size() && !t.RolRed[k].Marca.isEmpty())
        return float(t.RolRed[k].BPFI) * t.RPM * 3.0f / 1000.0f;
    return 0.0f;
}

std::optional<float> planetaryRowValue(const TPlanetario &r, int row)
{
    switch (row) {
    case 1: return r.RPMGaiola;
    case 2: return r.FalhaCentral;
    case 3: return r.FalhaCircular;
    case 4: return r.FalhaSatelite;
    case 5: return r.FreqEngrenamento;
    default: return std::nullopt;
    }
}

std::optional<float> planetaryMemberSpeed(const TPlanetario &r, int column)
{
    switch (column) {
    case 1: return r.RPMGaiola;
    case 2: return r.RPMCentral;
    case 3: return r.RPMCircular;
    case 4: return r.RotacaoSatelite;
    default: return std::nullopt;
    }
}

std::vector<TRol> *memberBearings(PlanetaryStage &stage, int column)
{
    // Maps grid columns to places in the rol array; place 0 is a filler that the range test below
    // keeps out of reach. The returned pointer refers into the stage, so it lives no longer than
    // that stage.
    static constexpr int member[5] = {-1, PlanetaryStage::Gaiola, PlanetaryStage::Central, PlanetaryStage::Circular,
                                      PlanetaryStage::Satelite};
    if (column < 1 || column > 4)
        return nullptr;
    return &stage.rol[std::size_t(member[column])];
}

} // namespace Gearbox
