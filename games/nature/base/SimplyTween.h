// SimplyTween: the nature game's tween runner, one component in the scene (the single instance).
// A tween is a routine on it that calls its step with a progress each frame until its duration has
// passed, then once with exactly 1, and ends; there is no handle, no cancellation and no queue.
// A step that answers false makes that step wait one more frame before the time moves on.
#pragma once

#include "games/nature/Export.h"

#include "games/nature/base/Ease.h"

#include "games/kit/behaviour/SingleBehaviour.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Routine.h"

#include <functional>

namespace Feldra {

class GAMES_NATURE_API SimplyTween : public GamesKit::Zuduze::SingleBehaviour<SimplyTween> {
public:
    using TweenUpdate = std::function<bool(float progress)>;

    // Progress = the curve at t / duration, after `delay` seconds (none when it is exactly 0: the
    // first step runs in the caller's frame).
    void StartTween(TweenUpdate update, float duration, const engine::AnimationCurve& animationCurve, float delay);
    // Progress = ease(t, 0, 1, duration).
    void StartTween(TweenUpdate update, float duration, EaseDelegate ease);
    // Progress = t / duration.
    void StartTween(TweenUpdate update, float duration);

    // On the single instance, or (when there is none) not at all: the step is never called.
    static bool Start(TweenUpdate update, float duration, const engine::AnimationCurve& curve, float delay);

private:
    engine::Routine Run(TweenUpdate update, float duration, std::function<float(float)> progress, float delay);
};

} // namespace Feldra
