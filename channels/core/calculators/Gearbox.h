#pragma once
// The channel window's gearbox calculators: the chain of parallel-shaft reducer stages and
// the five planetary stages. Speeds in RPM, frequencies per minute.
//
// The two gearboxes take their input from the window's real speed or from the other
// gearbox's output, never both from each other.

#include "channels/core/channel/ChannelConfig.h"
#include "signal/core/SpectralHelpers.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace Gearbox {

enum Input { MainSpeed = 0, OtherGearbox = 1 };

using PlanetaryResults = std::array<TPlanetario, ChannelConfig::PlanetaryStages>;

// Teeth typed into a grid cell: text that is not a whole number gives 0.
int parseTeeth(const QString &text);

// "3:1" when ND1 < ND2 (ND2 / ND1 rounded), "1:3" otherwise (ND1 / ND2 rounded); empty
// when ND2 <= 0 or ND1 < 1.
QString ratioText(int nd1, int nd2);

// A stage with no teeth and no speed.
bool isEmptyStage(const Tredutor &stage);

// Sets the teeth of one stage (ignored outside the list).
void setTeeth(std::vector<Tredutor> &stages, int stage, int nd1, int nd2);

// Recomputes the chain from the input speed: stage 0 runs at inputRpm; a filled last
// stage (both teeth and a speed) gets a new empty stage after it; empty stages before the
// last are removed; each later stage runs at ND1 x RPM / ND2 of the stage before (0 when
// that stage has no driven teeth); FE = ND1 x RPM. The list is never left empty.
void recomputeReducer(std::vector<Tredutor> &stages, float inputRpm);

// The output speed of stage i: the next stage's input; none for the last stage.
std::optional<float> outputSpeed(const std::vector<Tredutor> &stages, int i);

// The five planetary stages chained from inputRpm (each stage's input is the output of the
// one before).
PlanetaryResults computePlanetary(const std::array<PlanetaryStage, ChannelConfig::PlanetaryStages> &stages,
                                  float inputRpm);
TPlanetario toPlanetario(const PlanetaryStage &stage, float inputRpm);

// Output of the last planetary stage whose output is above 0 (0 when none).
float planetaryOutput(const PlanetaryResults &results);

// The inputs of both gearboxes from the window's real speed and the current data.
float reducerInput(const ChannelConfig &c, float realRpm);
float planetaryInput(const ChannelConfig &c, float realRpm);

// Recomputes both gearboxes in the order their inputs need: the gearbox fed from the real
// speed first, then the one fed from it.
PlanetaryResults recomputeAll(ChannelConfig &c, float realRpm);

// Gearbox inputs; choosing the other gearbox's output on one sets the other back to the
// real speed, so the two never feed each other.
void setReducerInput(ChannelConfig &c, int item);
void setPlanetaryInput(ChannelConfig &c, int item);
// A configuration holding both inputs on the other gearbox: the planetary input goes back
// to the real speed.
void normaliseInputs(ChannelConfig &c);

// Chooses the fixed (fixedMember) or the input member of a planetary stage by item
// (0 "Gaiola", 1 "Central", 2 "Circular"; the stored code is item + 1). The same member
// as the other choice is refused: the choice is cleared (0) and false returned.
bool chooseMember(PlanetaryStage &stage, bool fixedMember, int item);

// Per-minute value behind a reducer grid row of stage s (row 0 input speed, 1 to 3 the mesh
// frequency, 4 the output speed) and its envelope-filter value; none where nothing is drawn.
std::optional<float> reducerRowValue(const std::vector<Tredutor> &stages, int s, int row);
float reducerFilterValue(const std::vector<Tredutor> &stages, int s, int row);

// Values of the planetary grid rows 1..5 (carrier speed, sun, ring and planet faults, mesh).
std::optional<float> planetaryRowValue(const TPlanetario &r, int row);
// Member speeds of the bearing grid columns 1..4 (carrier, sun, ring, planet spin).
std::optional<float> planetaryMemberSpeed(const TPlanetario &r, int column);
// The bearing table behind a bearing grid column (1 carrier, 2 sun, 3 ring, 4 planets).
std::vector<TRol> *memberBearings(PlanetaryStage &stage, int column);

} // namespace Gearbox
