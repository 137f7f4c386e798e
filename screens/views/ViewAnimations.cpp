/*
 * Changes interface elements over time with coroutines, either as components that move one
 * rectangle or as static routines that blend a value linearly. For the components, RunAnimation
 * starts the subclass's RunAnimationAsync, which works out a target height and awaits MoveTo for
 * the steps. The static routines read their start value once and blend from it. The keyboard
 * rectangle comes from one replaceable function shared by the whole process.
 */
#include "screens/views/ViewAnimations.h"

#include "screens/core/View.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/io/ProcessState.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TouchScreenKeyboard.h"

#include <algorithm>
#include <limits>

namespace VumoStore {

// Called by RegisterScreens() (screens/RegisterScreens.cpp).
void RegisterViewAnimations() {
    ViewTemplate::RegisterComponent<AnimateToNormalizedY>();
    ViewTemplate::RegisterComponent<AnimateToTopOfKeyboard>();
}

namespace {

std::function<engine::Rect(float)> DefaultKeyboardRect() {
    return [](float scaleFactor) {
        engine::Rect area = engine::TouchScreenKeyboard::area();
        // Dividing by the scale turns the keyboard area into canvas units: a height of 600 at
        // scale 2 becomes 300. A scale of zero or less counts as 1, which avoids dividing by zero.
        float s = scaleFactor > 0 ? scaleFactor : 1.0f;
        return engine::Rect(area.x / s, area.y / s, area.width / s, area.height / s);
    };
}
std::function<engine::Rect(float)> s_KeyboardRect = DefaultKeyboardRect();
// Initialised for its side effect: it registers a callback that puts the default function back, so
// a replacement made through KeyboardRectFunc() lasts only until that callback runs.
const bool kKeyboardRectReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "screens: keyboard rectangle",
                                   [] { s_KeyboardRect = DefaultKeyboardRect(); });

// Normalized linear interpolation of rotations, along the shorter way.
engine::Quaternion Nlerp(const engine::Quaternion& a, engine::Quaternion b, float t) {
    // b and -b are the same rotation. With a negative dot product the plain blend would take the
    // long way round and could shrink to almost zero length before normalize.
    if (glm::dot(a, b) < 0) b = -b;
    return glm::normalize(a * (1 - t) + b * t);
}

float Progress(float elapsed, float duration) {
    // No duration counts as finished, which also keeps zero out of the division.
    return duration > 0 ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
}
} // namespace

// [AbstractViewAnimation]

engine::Ref<View> AbstractViewAnimation::View() {
    // The flag separates "not looked up yet" from "looked up and not found". The search runs once,
    // so moving this object under another view later does not change the answer.
    if (!m_ViewLooked) {
        m_ViewLooked = true;
        m_View = GetComponentInParent<VumoStore::View>(true);
    }
    return m_View;
}

void AbstractViewAnimation::RunAnimation(engine::Action onCompleteCallback) {
    // Two runs at once would both step the same rectangle towards their own targets, so the
    // earlier one has to stop first.
    if (m_RunAnimationCoroutine) StopCoroutine(m_RunAnimationCoroutine);
    m_RunAnimationCoroutine = StartCoroutine(RunAnimationAsync(std::move(onCompleteCallback)));
}

engine::Routine AbstractViewAnimation::RunAnimationAsync(engine::Action) {
    engine::Debug::LogError("This animation coroutine should not be executed");
    co_await engine::NextFrame();
}

float AbstractViewAnimation::CanvasHeight() {
    auto view = View();
    auto canvas = view ? view->Canvas() : nullptr;
    auto rect = canvas ? canvas->transform().As<engine::RectTransform>() : nullptr;
    // Without a view, a canvas or its rectangle the height is 0, and a normalized target then
    // becomes y 0.
    return rect ? rect->rect().height : 0.0f;
}

engine::Routine AbstractViewAnimation::MoveTo(engine::Vector2 target, bool endAfterDuration) {
    float elapsed = 0;
    for (;;) {
        // Tested on every pass because the target can be replaced or cleared during a wait. A
        // replacement is picked up in mid-run, with the time already elapsed.
        if (!m_AnimationTarget) co_return;
        engine::Vector3 p = m_AnimationTarget->localPosition();
        float t = Progress(elapsed, m_Duration);
        // The step starts from the present position, not from a stored start, so the motion runs
        // ahead of a linear one: going from 0 to 100, t = 0.5 on the first moving step gives 50,
        // and t = 0.75 on the next gives 87.5. It also sets z to 0.
        m_AnimationTarget->SetLocalPosition({p.x + (target.x - p.x) * t, p.y + (target.y - p.y) * t, 0});
        // With endAfterDuration, landing exactly on the duration costs one more frame; the target
        // is already reached by then, as t is 1. The test for no duration is needed because 0 > 0
        // would otherwise keep the loop going.
        bool done = m_Duration <= 0 || (endAfterDuration ? elapsed > m_Duration : elapsed >= m_Duration);
        if (done) co_return;
        co_await engine::NextFrame();
        elapsed += engine::Time::smoothDeltaTime();
    }
}

void AbstractViewAnimation::OnAfterInstantiate(const engine::CloneMap& map) { map.Remap(m_AnimationTarget); }

void AbstractViewAnimation::ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) {
    // A missing duration keeps the present value, while the target below is assigned on every
    // call.
    m_Duration = fields.value("m_Duration", m_Duration);
    m_AnimationTarget = references.Component<engine::RectTransform>(fields, "m_AnimationTarget");
}

// [AnimateToNormalizedY]

engine::Routine AnimateToNormalizedY::RunAnimationAsync(engine::Action) {
    // Measured before the start action runs, so a canvas resized by that action does not change
    // this run's target. The rectangle is tested after the action, which may have set or cleared
    // it.
    float height = CanvasHeight();
    if (OnAnimationStartAction) OnAnimationStartAction();
    if (!m_AnimationTarget) co_return;
    // Passing the rectangle's own x keeps the move vertical. A m_TargetY of 0.25 on a canvas 800
    // high gives y 200.
    co_await MoveTo({m_AnimationTarget->localPosition().x, m_TargetY * height}, false);
}

void AnimateToNormalizedY::ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) {
    AbstractViewAnimation::ApplyTemplateFields(fields, references);
    m_TargetY = fields.value("m_TargetY", m_TargetY);
}

// [AnimateToTopOfKeyboard]

std::function<engine::Rect(float)>& AnimateToTopOfKeyboard::KeyboardRectFunc() { return s_KeyboardRect; }

engine::Routine AnimateToTopOfKeyboard::RunAnimationAsync(engine::Action) {
    auto view = View();
    auto canvas = view ? view->Canvas() : nullptr;
    float scale = canvas ? canvas->scaleFactor() : 1.0f;
    float height = CanvasHeight();
    if (OnAnimationStartAction) OnAnimationStartAction();
    engine::Rect keyboard = s_KeyboardRect ? s_KeyboardRect(scale) : engine::Rect();
    // min() is the smallest positive normal float, not the most negative number, so this waits
    // while the height is zero or less. There is no time limit, and the start action has already
    // run by now.
    while (keyboard.height < std::numeric_limits<float>::min()) {
        co_await engine::NextFrame();
        keyboard = s_KeyboardRect ? s_KeyboardRect(scale) : engine::Rect();
    }
    if (!m_AnimationTarget) co_return;
    // Half the canvas height is taken off because the keyboard is measured from the bottom and the
    // target from the middle: a keyboard of 300 on a canvas of 800 gives y -100.
    co_await MoveTo({m_AnimationTarget->localPosition().x, keyboard.height - height / 2}, true);
}

// [StoreEaseUtils]

engine::Routine StoreEaseUtils::LinearAlphaTransitionRoutine(engine::Ref<engine::CanvasGroup> group, float endAlpha,
                                                             float duration) {
    if (!group) co_return;
    const float start = group->alpha();
    // Time is added after the wait, so the first pass has progress 0. A duration of zero or less
    // skips the loop and goes straight to the end value.
    for (float elapsed = 0; elapsed < duration; elapsed += engine::Time::deltaTime()) {
        group->SetAlpha(start + (endAlpha - start) * Progress(elapsed, duration));
        co_await engine::NextFrame();
        // The reference is tested again after each wait, since the group may have gone in the
        // meantime.
        if (!group) co_return;
    }
    // The loop stops short of the end: for 1 s with frames of 0.4 s it sets 0, 0.4 and 0.8 of the
    // way, and this line sets the rest.
    group->SetAlpha(endAlpha);
}

engine::Routine StoreEaseUtils::LinearAnchorTransitionRoutine(engine::Ref<engine::RectTransform> transform,
                                                              engine::Vector2 endPosition, float duration) {
    if (!transform) co_return;
    const engine::Vector2 start = transform->anchoredPosition();
    for (float elapsed = 0; elapsed < duration; elapsed += engine::Time::deltaTime()) {
        transform->SetAnchoredPosition(start + (endPosition - start) * Progress(elapsed, duration));
        co_await engine::NextFrame();
        if (!transform) co_return;
    }
    transform->SetAnchoredPosition(endPosition);
}

engine::Routine StoreEaseUtils::LinearTopTransitionRoutine(engine::Ref<engine::RectTransform> transform,
                                                           engine::Vector2 endTop, float duration) {
    if (!transform) co_return;
    const engine::Vector2 start = transform->offsetMax();
    for (float elapsed = 0; elapsed < duration; elapsed += engine::Time::deltaTime()) {
        // Both components are blended, so endTop.x must carry the present x when only the top edge
        // is to move.
        transform->SetOffsetMax(start + (endTop - start) * Progress(elapsed, duration));
        co_await engine::NextFrame();
        if (!transform) co_return;
    }
    transform->SetOffsetMax(endTop);
}

engine::Routine StoreEaseUtils::LinearRotationRoutine(engine::Ref<engine::RectTransform> transform,
                                                      engine::Vector3 rotation, float duration) {
    if (!transform) co_return;
    const engine::Quaternion start = transform->localRotation();
    // The rotation is the final local one, not an amount to add. As Nlerp takes the shorter way, a
    // target three quarters of a turn away is reached by a quarter turn in the other direction.
    const engine::Quaternion end = engine::Quat::Euler(rotation);
    for (float elapsed = 0; elapsed < duration; elapsed += engine::Time::deltaTime()) {
        transform->SetLocalRotation(Nlerp(start, end, Progress(elapsed, duration)));
        co_await engine::NextFrame();
        if (!transform) co_return;
    }
    transform->SetLocalRotation(end);
}

} // namespace VumoStore
