// The rules' progress: the status fraction of a rule, and the voltage band's banked time.
#include "games/elements_lab/creature/BlobEvo.h"

#include "games/elements_lab/creature/BlobEvoController.h"
#include "games/elements_lab/creature/BlobStatusData.h"

#include <algorithm>
#include <cmath>

namespace Zintra {

const char* ToString(BlobEvoCondition c) {
    switch (c) {
    case BlobEvoCondition::OFF: return "OFF";
    case BlobEvoCondition::HEAT: return "HEAT";
    case BlobEvoCondition::MOTION: return "MOTION";
    case BlobEvoCondition::COLD: return "COLD";
    case BlobEvoCondition::VOLTAGE: return "VOLTAGE";
    case BlobEvoCondition::MIXING: return "MIXING";
    }
    // Reached by a value cast from outside the enum.
    return "?";
}

float BlobEvo::EvaluateEvo(const BlobStatusData& status) const {
    // Written as a negated test so that a NaN Percent also gives 0, along with zero and negative
    // ones that would spoil the divisions below.
    if (!(Percent > 0.0f)) return 0.0f;
    switch (Condition) {
    // Hotness 40 with Percent 0.8 gives 0.4 / 0.8 = 0.5; Hotness 100 gives 1.25.
    case BlobEvoCondition::HEAT: return status.Hotness / 100.0f / Percent;
    case BlobEvoCondition::MOTION: return status.Motion / 100.0f / Percent;
    case BlobEvoCondition::COLD: return status.Coldness / 100.0f / Percent;
    default: return 0.0f;
    }
}

float BlobEvoController::EvaluateEvo(const BlobStatusData& status, float deltaTime) {
    if (evo.Condition != BlobEvoCondition::VOLTAGE) return evo.EvaluateEvo(status);
    // A single NaN or infinite step would stay in the banked time for good, so such a step counts
    // as no time.
    if (!std::isfinite(deltaTime) || deltaTime < 0.0f) deltaTime = 0.0f;
    const float v = status.Voltage;
    // Voltage is compared as it stands, without the division by 100.
    if (evo.Percent - evo.Range < v && v < evo.Percent + evo.Range) {
        time += deltaTime;
    } else {
        time = std::max(0.0f, time - deltaTime);
    }
    // With Time 2, 1.5 banked seconds give 0.75.
    return evo.Time > 0.0f ? time / evo.Time : 0.0f;
}

} // namespace Zintra
