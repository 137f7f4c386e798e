// The rice splash (see the header).
#include "games/sushi/tools/RollingToolRiceSplash.h"

#include "games/sushi/tools/RollingArea.h"

#include "games/kit/tween/CurveExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Maroki {

void RollingToolRiceSplash::Setup() {
    MasterBehaviour::Setup();
    _animationDuration = GamesKit::AnimationCurveExtensions::Duration(animationCurve);
    if (blender) blender->gameObject()->SetActive(false);
}

// Starting again during a splash rewinds it and drops the earlier callback, which then does not
// run.
void RollingToolRiceSplash::DoRiceSplash(std::function<void()> onRiceSplashEnd) {
    _riceSplashEnd = std::move(onRiceSplashEnd);
    _animationTime = 0.0f;
}

void RollingToolRiceSplash::Tick() {
    MasterBehaviour::Tick();
    if (_animationTime < 0.0f) return;
    const float raw = FrameTimes::Current().deltaTime;
    _animationTime += std::isfinite(raw) ? std::max(raw, 0.0f) : 0.0f;
    // The place is taken anew each tick, so the splash follows the stack if its height changes
    // meanwhile.
    if (rollingArea) transform()->SetPosition(rollingArea->GetLayersTopPos());
    // The first curve turns seconds into progress, and the other two are read at that progress,
    // not at the time.
    const float p = animationCurve.Evaluate(_animationTime);
    if (topPivot) topPivot->SetLocalScale({1.0f, topPivotScaleCurve.Evaluate(p), 1.0f});
    if (blender) {
        // The opening is inverted into a weight: 0.25 gives 75, and the clamp keeps it between 0
        // and 100.
        blender->SetBlendShapeWeight(0, 100.0f * (1.0f - std::clamp(blendValueCurve.Evaluate(p), 0.0f, 1.0f)));
        blender->gameObject()->SetActive(true);
    }
    if (_animationTime >= _animationDuration) {
        // The time is reset before the callback runs, so IsUsing is already false inside it and a
        // splash started there is not cancelled.
        _animationTime = -1.0f;
        if (blender) blender->gameObject()->SetActive(false);
        // Calling a copy lets the callback start a new splash, which replaces the stored function
        // while the copy is still running.
        if (auto end = _riceSplashEnd) end();
    }
}

} // namespace Maroki
