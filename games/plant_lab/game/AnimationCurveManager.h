// AnimationCurveManager: the scene's shared authored curves (set on the scene object) and the
// progress of a timed change.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/SingleBehaviour.h"

#include "games/plant_lab/catalogue/AxisCurveSets.h"
#include "games/plant_lab/catalogue/CharacterAnimationCurvesBlueprint.h"

#include "engine/core/AnimationCurve.h"

#include <optional>

namespace Gruvio {

class GAMES_PLANT_LAB_API AnimationCurveManager : public SingleBehaviour<AnimationCurveManager> {
public:
    engine::AnimationCurve StartCameraFollowAnimationCurve;
    engine::AnimationCurve CameraZoomCurve;
    engine::AnimationCurve characterCollisionCurve;
    // The base curves of every plant (plants override some of them).
    engine::Ref<CharacterAnimationCurvesBlueprint> defaultCharacterAnimationBlueprint;
    engine::AnimationCurve upAndDownIdle;
    // Three-axis curves of pots and work stations.
    TranslationXYZAnimationCurves onPressScaleCurve;
    TranslationXYZAnimationCurves idlePulsationScaleCurve;
    engine::AnimationCurve chartLineAppearCurve;
    engine::AnimationCurve sillhoueteChangeScaleCurve;
    engine::AnimationCurve onShelfShake;
    engine::AnimationCurve onShelfWeightEnter;
    engine::AnimationCurve onShelfWeightExit;

    // (currentTime - startTime) / duration within [0, 1]; 1 for a duration of 0. The current time
    // is the engine's time since the start unless given.
    static float CurrentProgressFromStartAndDuration(float startTime, float duration,
                                                     std::optional<float> currentTime = std::nullopt);
};

// Registers the scene managers' types by name.
GAMES_PLANT_LAB_API void RegisterSceneManagers();

} // namespace Gruvio
