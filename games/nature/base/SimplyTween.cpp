// SimplyTween bodies: the one routine behind all three forms.
#include "games/nature/base/SimplyTween.h"

#include "engine/core/Time.h"

#include <utility>

namespace Feldra {

void SimplyTween::StartTween(TweenUpdate update, float duration, const engine::AnimationCurve& animationCurve,
                             float delay) {
    auto progress = [curve = animationCurve, duration](float t) { return curve.Evaluate(t / duration); };
    StartCoroutine(Run(std::move(update), duration, std::move(progress), delay));
}

void SimplyTween::StartTween(TweenUpdate update, float duration, EaseDelegate ease) {
    auto progress = [ease = std::move(ease), duration](float t) {
        return ease ? ease(t, 0.0f, 1.0f, duration) : t / duration;
    };
    StartCoroutine(Run(std::move(update), duration, std::move(progress), 0.0f));
}

void SimplyTween::StartTween(TweenUpdate update, float duration) {
    auto progress = [duration](float t) { return t / duration; };
    StartCoroutine(Run(std::move(update), duration, std::move(progress), 0.0f));
}

bool SimplyTween::Start(TweenUpdate update, float duration, const engine::AnimationCurve& curve, float delay) {
    auto runner = Instance();
    if (!runner) return false;
    runner->StartTween(std::move(update), duration, curve, delay);
    return true;
}

engine::Routine SimplyTween::Run(TweenUpdate update, float duration, std::function<float(float)> progress,
                                 float delay) {
    if (delay != 0.0f) co_await engine::WaitForSeconds(delay);
    float t = 0.0f;
    while (t < duration) {
        const bool done = update ? update(progress(t)) : true;
        // A step that answers false waits one more frame before the time moves on.
        if (!done) co_await engine::NextFrame();
        co_await engine::WaitForEndOfFrame();
        t += engine::Time::deltaTime();
    }
    if (update) update(1.0f); // exactly 1, whatever the curve or the easing gives at the end
}

} // namespace Feldra
