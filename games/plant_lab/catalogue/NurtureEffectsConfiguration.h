// NurtureEffectsConfiguration: the tuning of the work stations' lasting effects on a plant
// ("NurtureEffectsConfiguration.asset" in the game's scope):
//
//     { "$type": "Gruvio.NurtureEffectsConfiguration", "maxWarmTintAmount": 0.6,
//       "greenTintAmountMultiplier": 0.3, "warmTintColor": [1, 0.55, 0.3, 1],
//       "wetFactor": { "keys": [[0, 0], [1, 1]] }, "wetTintColorGradient": [[0, [0.6, 0.8, 1]], [1, [0.3, 0.5, 1]]],
//       "wetnessToScaleCurve": {...}, "wetnessScaleAnimationChangeCurve": {...},
//       "wetnessScaleAnimationLoopCurve": {...} }
//
// (curves as the clips store them; the gradient as [time, colour] keys). Every number is checked
// as it is read: the tint amounts are kept in 0 to 1 (the multiplier in 0 to 10), colour channels
// in 0 to 1; what does not read keeps its default (logged).
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/Blueprint.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Gradient.h"
#include "engine/core/Math.h"

namespace Gruvio {

class GAMES_PLANT_LAB_API NurtureEffectsConfiguration : public Blueprint {
public:
    static constexpr const char* RESOURCE_PATH = "NurtureEffectsConfiguration";
    static constexpr float kMaxGreenTintAmountMultiplier = 10.0f;

    float maxWarmTintAmount = 0.6f;
    float greenTintAmountMultiplier = 0.3f;
    engine::Color warmTintColor{1.0f, 0.55f, 0.3f, 1.0f};
    engine::AnimationCurve wetFactor;
    engine::Gradient wetTintColorGradient;
    engine::AnimationCurve wetnessToScaleCurve;
    engine::AnimationCurve wetnessScaleAnimationChangeCurve;
    engine::AnimationCurve wetnessScaleAnimationLoopCurve;

    // The asset from the game's content, or null (logged) when it is missing or of another type.
    static engine::Ref<NurtureEffectsConfiguration> Get();

    void Deserialize(const nlohmann::json& json) override;
};

} // namespace Gruvio
