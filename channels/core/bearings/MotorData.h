#pragma once
// What the motor panel shows for a maker, frame and pole count of the motor tables: the
// drive-end and non-drive-end bearings, the optional ones where the maker offers them for
// that frame, and the rotor slot count.

#include <QString>

namespace MotorData {

struct Shown
{
    QString rolLA;        // LabeledEditRolLA
    QString rolLOA;       // LabeledEditRolLOA
    QString rolOpLA;      // LabeledEditRolOp_LA
    QString rolOpLOA;     // LabeledEditRolOp_LOA
    QString ranhuras;     // LabeledEditRanhura: empty when the table holds 0
};

// True when the maker's optional bearings apply to the frame index.
bool optionalRange(int maker, int frame);
// Pole item index (0..3 for 2, 4, 6, 8 poles). Everything empty outside the tables.
Shown show(int maker, int frame, int poleItem);

} // namespace MotorData
