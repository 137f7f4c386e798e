// RollingToolRiceSplash: the splash of rice landing on the roll mat. It stands on top of the mat's
// stack while it plays: its top pivot stretches in y and its mesh opens by its one blend shape (100
// closed, 0 open), each along a roll tool curve of the splash's progress; at its end the mesh hides
// and the callback it was started with runs (the rice button adds the rice layer then).
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/kit/Lifecycle.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Ref.h"

#include <functional>

namespace engine {
class SkinnedMeshRenderer;
class Transform;
} // namespace engine

namespace Maroki {

class RollingArea;

class GAMES_SUSHI_API RollingToolRiceSplash : public MasterBehaviour {
public:
    RollingToolRiceSplash() = default;
    RollingToolRiceSplash(const RollingToolRiceSplash& o)
        : MasterBehaviour(o), topPivot(o.topPivot), blender(o.blender), animationCurve(o.animationCurve),
          topPivotScaleCurve(o.topPivotScaleCurve), blendValueCurve(o.blendValueCurve) {}

    engine::Ref<engine::Transform> topPivot;
    engine::Ref<engine::SkinnedMeshRenderer> blender;
    // The roll tool's riceSplashAnimationCurve, riceSplashTopScaleCurve and riceBlendCurve.
    engine::AnimationCurve animationCurve;
    engine::AnimationCurve topPivotScaleCurve;
    engine::AnimationCurve blendValueCurve;
    // The mat whose stack the splash stands on.
    RollingArea* rollingArea = nullptr;

    void DoRiceSplash(std::function<void()> onRiceSplashEnd);
    bool IsUsing() const { return _animationTime >= 0.0f; }

    void Setup() override;
    void Tick() override;

private:
    float _animationDuration = 0.0f;
    float _animationTime = -1.0f;
    std::function<void()> _riceSplashEnd;
};

} // namespace Maroki
