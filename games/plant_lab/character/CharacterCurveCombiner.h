// CharacterCurveCombiner: the curve questions a plant's walk asks every frame (the body's bob, a
// foot's raise, the body's sway) answered from the plant's own curve set and, for a cross-breed or
// a seedling, a second set mixed in by a mode and a value: None keeps the own answer, Replace takes
// the second's, Addhitive adds the second's times the value, Blend goes the value's way from the
// own answer to the second's (rotations by an unclamped spherical blend). A plant is made with its
// own set, mode None and value 0.5; the breed shaping installs the second set (SetOverrideCurves).
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/catalogue/CharacterAnimationCurvesBlueprint.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Gruvio {

class GAMES_PLANT_LAB_API CharacterCurveCombiner {
public:
    enum class CombineModeEnum { None = 0, Replace = 1, Addhitive = 2, Blend = 3 };

    explicit CharacterCurveCombiner(engine::Ref<CharacterAnimationCurvesBlueprint> curves);
    virtual ~CharacterCurveCombiner() = default;

    // The second set (null: none).
    engine::Ref<CharacterAnimationCurvesBlueprint> overrideCurves;
    CombineModeEnum combineMode = CombineModeEnum::None;
    float value = 0.5f;

    // a, b, a + b x value, a + (b - a) x value by mode; 0 for a mode outside the four.
    static float Combine(float a, float b, CombineModeEnum mode, float value);
    // qa, qb, qa x slerp(identity, qb, value), slerp(qa, qb, value) by mode (unclamped); the
    // identity for a mode outside the four.
    static engine::Quaternion Combine(const engine::Quaternion& qa, const engine::Quaternion& qb, CombineModeEnum mode,
                                      float value);

    // The walk's bob at a fraction of its stride (movingVerticalOffset over its cached duration).
    float GetBodyMovingOffset(float normalizedTime) const;
    // A foot's raise at a fraction of its step (footRaiseCurve over its cached duration).
    float GetFootRaise(float normalizedTime) const;
    // The body's sway at a fraction of its stride, mirrored by sign where its axes say.
    engine::Quaternion GetBodyMovingRotationOffset(float time, float sign);
    // Installs the second set and caches its two walk durations.
    void SetOverrideCurves(engine::Ref<CharacterAnimationCurvesBlueprint> curves);

    const engine::Ref<CharacterAnimationCurvesBlueprint>& curves() const { return _curves; }

protected:
    engine::Ref<CharacterAnimationCurvesBlueprint> _curves;
};

} // namespace Gruvio
