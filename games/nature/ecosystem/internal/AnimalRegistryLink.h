// What an animal's look and fade take from the registry of the visit: the growth curves and
// durations and the two shaders (the registry's settings when there is one, the animals' own
// defaults otherwise), and whether the camera controller's current view sees a box.
#pragma once

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Shader;
}

namespace Feldra::Runtime::Nature::internal {

struct GrowSettings {
    engine::AnimationCurve GrowCurve;
    engine::AnimationCurve FullGrowCurve;
    float GrowDuration = 1.48f;
    float FullGrowDuration = 1.48f;
};

GrowSettings CurrentGrowSettings();
engine::Ref<engine::Shader> CurrentAnimalShader();
engine::Ref<engine::Shader> CurrentFadeAnimalShader();
// The bounds lie at least partly inside the view of the camera controller's main camera.
bool MainCameraSees(const engine::Bounds& bounds);

} // namespace Feldra::Runtime::Nature::internal
