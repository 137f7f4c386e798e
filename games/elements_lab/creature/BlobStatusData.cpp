// The status values' per-frame decay.
#include "games/elements_lab/creature/BlobStatusData.h"

#include <cmath>

namespace Zintra {

namespace {

// Brings heat, motion and cold down by a fixed step per call, with the frozen flag pinning the
// cold instead.
void DecayStatusValue(float& v, float cooling) {
    // NaN fails every ordered comparison, so the cap and the floor below would let it through.
    if (!std::isfinite(v)) v = std::isinf(v) && v > 0.0f ? 100.0f : 0.0f;
    if (v > 100.0f) v = 100.0f;
    if (v == 0.0f) return;
    v -= cooling;
    if (v < 0.01f) v = 0.0f;
}

} // namespace

void BlobStatusData::Update() {
    DecayStatusValue(Hotness, HotnessCooling);
    DecayStatusValue(Motion, MotionCooling);
    if (Frozzen) {
        // After the flag clears, cold decays from 80, about 400 updates at 0.2 each.
        Coldness = FrezzLimit;
        return;
    }
    DecayStatusValue(Coldness, ColdnessCooling);
}

void BlobStatusData::Reset() {
    Hotness = Motion = Coldness = Voltage = EffectVoltage = 0.0f;
    Exploded = false;
    Frozzen = false;
}

} // namespace Zintra
