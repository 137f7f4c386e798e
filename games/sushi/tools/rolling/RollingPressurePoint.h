// One finger pressing the sheet on the roll mat. The tool keeps the press itself (where, how hard,
// when, the finger); the roll shapes write where the press lands on the roll and how it pulses.
#pragma once

#include "games/sushi/kit/TouchLibrary.h"

#include "engine/core/Math.h"

namespace Maroki {

struct RollingPressurePoint {
    engine::Vector3 localPressurePoint{0.0f};
    float pressure = 0.0f;
    STTouchRef touch;
    float startTime = 0.0f;
    float endTime = 0.0f;
    bool startDone = false;
    bool tapped = false;
    bool skippEnding = false;
    float pullMod = 0.0f;
    float timeMod = 0.0f;
    engine::Vector3 projectedPos{0.0f};
    engine::Vector3 closestPointOnRollPlane{0.0f};
};

} // namespace Maroki
