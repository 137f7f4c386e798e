// The smaller animations screens run while open: AbstractViewAnimation moves one rectangle and
// restarts cleanly (a new run stops the previous one where it is); AnimateToNormalizedY moves it
// to a height given as a fraction of its canvas, AnimateToTopOfKeyboard to the top of the
// on-screen keyboard once the keyboard reports a height. Each step covers the fraction
// elapsed / duration of the remaining distance, so the target is reached exactly when the time
// is up; a duration of zero or less jumps to the target at once. StoreEaseUtils: four linear
// moves (alpha, anchored position, top edge, rotation) that show their start value first.
#pragma once

#include "screens/Export.h"

#include "screens/core/ViewTemplate.h"

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

#include <functional>

namespace engine {
class CanvasGroup;
class RectTransform;
} // namespace engine

namespace VumoStore {

class View;

class IViewAnimation {
public:
    virtual ~IViewAnimation() = default;
    virtual void RunAnimation(engine::Action onCompleteCallback) = 0;
    virtual engine::Routine RunAnimationAsync(engine::Action onCompleteCallback) = 0;
    virtual float Duration() const = 0;
    virtual void SetDuration(float duration) = 0;
};

class SCREENS_API AbstractViewAnimation : public engine::Component, public IViewAnimation, public ITemplateFields {
public:
    void RunAnimation(engine::Action onCompleteCallback) override;
    // The base routine only logs "This animation coroutine should not be executed".
    engine::Routine RunAnimationAsync(engine::Action onCompleteCallback) override;
    float Duration() const override { return m_Duration; }
    void SetDuration(float duration) override { m_Duration = duration; }
    engine::Ref<VumoStore::View> View();
    engine::Action OnAnimationStartAction;

    engine::Ref<engine::RectTransform> AnimationTarget() const { return m_AnimationTarget; }
    void SetAnimationTarget(engine::Ref<engine::RectTransform> target) { m_AnimationTarget = std::move(target); }
    void OnAfterInstantiate(const engine::CloneMap& map) override;
    // Authored: m_Duration, m_AnimationTarget (a node path).
    void ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) override;

protected:
    // Steps the target towards `target` until the time is up (or at once for no duration).
    engine::Routine MoveTo(engine::Vector2 target, bool endAfterDuration);
    float CanvasHeight();

    float m_Duration = 0.3f;
    engine::Ref<engine::RectTransform> m_AnimationTarget;

private:
    engine::Ref<VumoStore::View> m_View;
    bool m_ViewLooked = false;
    engine::Coroutine m_RunAnimationCoroutine;
};

class SCREENS_API AnimateToNormalizedY : public AbstractViewAnimation {
public:
    float m_TargetY = 0;
    engine::Routine RunAnimationAsync(engine::Action onCompleteCallback) override;
    void ApplyTemplateFields(const nlohmann::json& fields, const TemplateReferences& references) override;
};

class AnimateToTopOfKeyboard : public AbstractViewAnimation {
public:
    // The on-screen keyboard's rectangle for a canvas scale factor (canvas units, from the
    // bottom); the engine's touch keyboard unless replaced.
    static std::function<engine::Rect(float scaleFactor)>& KeyboardRectFunc();
    engine::Routine RunAnimationAsync(engine::Action onCompleteCallback) override;
};

class SCREENS_API StoreEaseUtils {
public:
    static engine::Routine LinearAlphaTransitionRoutine(engine::Ref<engine::CanvasGroup> canvasGroup, float endAlpha,
                                                        float duration);
    static engine::Routine LinearAnchorTransitionRoutine(engine::Ref<engine::RectTransform> transform,
                                                         engine::Vector2 endPosition, float duration);
    static engine::Routine LinearTopTransitionRoutine(engine::Ref<engine::RectTransform> transform,
                                                      engine::Vector2 endTop, float duration);
    static engine::Routine LinearRotationRoutine(engine::Ref<engine::RectTransform> transform, engine::Vector3 rotation,
                                                 float duration);
};

} // namespace VumoStore
