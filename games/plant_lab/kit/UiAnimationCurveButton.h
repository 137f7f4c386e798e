// UiAnimationCurveButton: an interface button whose clips are scale motions along authored
// curves instead of named clips. It grows from nothing to its start scale as it appears (0.3 s),
// shrinks to 80 % as the finger comes onto it (0.2 s) and back as it leaves (0.1 s), and shrinks
// away as it is removed (0.4 s: from 80 % after a release, from full size otherwise), then hides.
// While not pressed, an idle curve adds its value (over [0, 1) once every 2 s) to the scale.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/kit/UiButton.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"

namespace Gruvio {

enum class UiButtonMode { None = 0, In = 1, Out = 2, Remove = 3, Appear = 4 };

class GAMES_PLANT_LAB_API UiAnimationCurveButton : public UiButton, public ITickable {
public:
    engine::AnimationCurve scaleInCurve, scaleOutCurve, appearCurve, removeCurve, removeByPressCurve, idlingCurve;
    float _idleTime = 0.0f;
    float _idleDuration = 0.0f;
    engine::Ref<engine::GameObject> _curveGameObject;
    float _scaleTimeStart = 0.0f;
    float _scaleInDuration = 0.2f;
    float _scaleOutDuration = 0.1f;
    float _scaleAppearDuration = 0.3f;
    float _scaleRemoveDuration = 0.4f;
    float _maxScaleSize = 0.8f;
    engine::Vector3 _targetScale{1.0f};
    engine::Vector3 _initialScale{1.0f};
    bool _removeByPress = false;
    UiButtonMode _mode = UiButtonMode::None;

    void Setup() override;
    void Press(bool playAnimation) override;
    void Release(bool playAnimation) override;
    void OnOut() override;
    void OnIn() override;
    void Tick() override;
    void Appear() override;
    void Hide() override;
    void Remove();
};

} // namespace Gruvio
