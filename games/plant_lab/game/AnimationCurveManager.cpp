// The scene managers' registration and the progress function.
#include "games/plant_lab/game/AnimationCurveManager.h"

#include "games/plant_lab/game/CameraManager.h"

#include "engine/core/Time.h"
#include "engine/core/TypeOf.h"

#include <algorithm>

namespace Gruvio {

float AnimationCurveManager::CurrentProgressFromStartAndDuration(float startTime, float duration,
                                                                 std::optional<float> currentTime) {
    // Checked before the division: at now equal to startTime it would be 0 / 0, a NaN that the
    // clamp does not remove.
    if (duration == 0.0f) return 1.0f;
    const float now = currentTime ? *currentTime : engine::Time::time();
    // Start 2, duration 4, now 3 gives 0.25; a now before the start gives 0 for a positive
    // duration.
    return std::clamp((now - startTime) / duration, 0.0f, 1.0f);
}

void RegisterSceneManagers() {
    engine::TypeRegistry::Register<CameraManager>();
    engine::TypeRegistry::Register<AnimationCurveManager>();
}

} // namespace Gruvio
