/*
 * Runs the six view transitions through one coroutine, Run, which takes its timing, curves and
 * direction from a Shape. Run finds the canvas centre, sets the start state and then calls apply
 * once a frame with a progress from 0 to 1, which apply turns into alpha and, where asked, scale
 * or position. The public functions only choose the Shape.
 */
#include "screens/views/TransitionUtil.h"

#include "screens/core/View.h"

#include "framework/core/Easing/Cubic.h"
#include "framework/core/Easing/Elastic.h"

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace VumoStore {

namespace {

enum class Motion { None, Pop, Slide };
enum class Curve { CubicOut, CubicIn };

// The functions at the end of the file fill this by position, so the order of the fields must stay
// in step with their brace lists.
struct Shape {
    float duration;
    float alphaFrom, alphaTo;
    Curve alphaCurve;
    float shiftStart, shiftEnd; // the part of the time the alpha runs in
    Motion motion;
    bool motionIn; // towards the rest state (in) or away from it (out)
    // Read only for Slide: Pop uses its own elastic curve and None does not move, so the value
    // passed for those has no effect.
    Curve motionCurve;
};

float Shift(float start, float end, float t) { return std::clamp((t - start) / (end - start), 0.0f, 1.0f); }

float Ease(Curve curve, float a, float b, float t) {
    return curve == Curve::CubicOut ? VumoEasing::Cubic::EaseOut(a, b, t) : VumoEasing::Cubic::EaseIn(a, b, t);
}

// The shape is taken by value because the coroutine outlives the caller's temporary. The copy
// lives in the coroutine's frame, which also keeps the references captured by apply valid across
// each wait.
engine::Routine Run(engine::Ref<View> view, bool animated, Shape shape) {
    if (!view) co_return;
    auto group = view->Group();
    auto transform = view->Transform();
    engine::Vector3 centre{0, 0, 0};
    if (auto canvas = view->Canvas()) {
        if (auto rect = canvas->transform().As<engine::RectTransform>()) {
            // The centre stays at the origin without a canvas rectangle. With xMin -200 and width
            // 400 it lies at x 0, with xMin 0 at x 200.
            engine::Rect r = rect->rect();
            centre = {r.xMin() + r.width / 2, r.yMin() + r.height / 2, 0};
        }
    }
    const engine::Vector3 below = centre + engine::Vector3{0, -40, 0};
    const engine::Vector3 popped{0.7f, 0.7f, 0.7f}, rest{1, 1, 1};

    auto apply = [&](float t) {
        if (group)
            group->SetAlpha(
                Ease(shape.alphaCurve, shape.alphaFrom, shape.alphaTo, Shift(shape.shiftStart, shape.shiftEnd, t)));
        if (!transform) return;
        switch (shape.motion) {
        case Motion::None: break;
        case Motion::Pop:
            // Both directions use the ease-out curve with the ends swapped, so popping out also
            // moves fastest at the beginning.
            transform->SetLocalScale(shape.motionIn ? VumoEasing::Elastic::EaseOut(popped, rest, t, 0.5f, 0.7f)
                                                    : VumoEasing::Elastic::EaseOut(rest, popped, t, 0.5f, 0.7f));
            break;
        case Motion::Slide: {
            engine::Vector3 from = shape.motionIn ? below : centre, to = shape.motionIn ? centre : below;
            transform->SetLocalPosition({Ease(shape.motionCurve, from.x, to.x, t),
                                         Ease(shape.motionCurve, from.y, to.y, t),
                                         Ease(shape.motionCurve, from.z, to.z, t)});
            break;
        }
        }
    };

    // The start: alpha, and the view at the centre (or below it for a slide in) at its scale.
    if (group) group->SetAlpha(shape.alphaFrom);
    if (transform) {
        // Position and scale are both set whatever the motion is: a view left at scale 0.7 by
        // PopOut is back at 1 when FadeIn starts.
        transform->SetLocalPosition(shape.motion == Motion::Slide && shape.motionIn ? below : centre);
        transform->SetLocalScale(shape.motion == Motion::Pop && shape.motionIn ? popped : rest);
    }
    if (!animated) {
        apply(1.0f);
        co_return;
    }
    float elapsed = 0;
    while (elapsed < shape.duration) {
        elapsed += engine::Time::deltaTime();
        apply(std::clamp(elapsed / shape.duration, 0.0f, 1.0f));
        co_await engine::NextFrame();
    }
    // The last pass of the loop already reached 1 through the clamp and then waited a frame; this
    // sets the end state once more after that wait.
    apply(1.0f);
}

} // namespace

engine::Routine TransitionUtil::FadeIn(engine::Ref<View> view, bool animated) {
    return Run(std::move(view), animated, {0.3f, 0, 1, Curve::CubicOut, 0, 1, Motion::None, true, Curve::CubicOut});
}
engine::Routine TransitionUtil::FadeOut(engine::Ref<View> view, bool animated) {
    return Run(std::move(view), animated, {0.3f, 1, 0, Curve::CubicOut, 0, 1, Motion::None, false, Curve::CubicOut});
}
engine::Routine TransitionUtil::PopIn(engine::Ref<View> view, bool animated) {
    return Run(std::move(view), animated, {0.7f, 0, 1, Curve::CubicOut, 0, 0.3f, Motion::Pop, true, Curve::CubicOut});
}
engine::Routine TransitionUtil::PopOut(engine::Ref<View> view, bool animated) {
    // The alpha holds at 1 for the first 0.49 s (0.7 of 0.7 s) and fades in the remaining 0.21 s,
    // so the shrinking is seen before the view vanishes.
    return Run(std::move(view), animated, {0.7f, 1, 0, Curve::CubicOut, 0.7f, 1, Motion::Pop, false, Curve::CubicOut});
}
engine::Routine TransitionUtil::SlideIn(engine::Ref<View> view, bool animated) {
    return Run(std::move(view), animated,
               {0.3f, 0, 1, Curve::CubicOut, 0, 0.666f, Motion::Slide, true, Curve::CubicOut});
}
engine::Routine TransitionUtil::SlideOut(engine::Ref<View> view, bool animated) {
    return Run(std::move(view), animated,
               {0.3f, 1, 0, Curve::CubicIn, 0.333f, 1, Motion::Slide, false, Curve::CubicIn});
}

} // namespace VumoStore
