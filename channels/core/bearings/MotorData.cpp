#include "channels/core/bearings/MotorData.h"

#include "common/core/Geral.h"

namespace MotorData {

bool optionalRange(int maker, int frame)
{
    // first and last frame index of each maker's optional bearings, in maker-list order
    static constexpr int range[6][2] = {{13, 15}, {11, 13}, {13, 15}, {13, 15}, {11, 15}, {13, 14}};
    if (maker < 0 || maker >= 6)
        return false;
    return frame >= range[maker][0] && frame <= range[maker][1];
}

Shown show(int maker, int frame, int poleItem)
{
    Shown s;
    const MotorFrame *f = motorFrame(maker, frame);
    if (!f)
        return s;
    s.rolLA = f->driveEnd;
    s.rolLOA = f->nonDriveEnd;
    if (optionalRange(maker, frame)) {
        s.rolOpLA = f->optionalDriveEnd;      // Eberle has none: the edit is cleared
        s.rolOpLOA = f->optionalNonDriveEnd;
    }
    if (poleItem >= 0 && poleItem < 4) {
        const int count = f->rotorSlots[std::size_t(poleItem)];
        if (count != 0)
            s.ranhuras = QString::number(count);
    }
    return s;
}

} // namespace MotorData
