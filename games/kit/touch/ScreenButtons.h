// The interface buttons' shared core: a button of an interface camera that knows its collider,
// legacy clip player and renderer, tests touch rays against its collider, tracks whether the finger
// is on it and plays its named clips and sounds; and the curve button, whose look is scale motions
// along authored curves (grow or shrink while pressed, back when the finger leaves, pop in, shrink
// away when removed or released, breathe while idle).
//
// Buttons take no touches themselves: their owner finds the touch, asks InterestedInTouch, and calls
// Press, UpdateOnButton, Release or ReleaseOutside. The cores are no components: a game's button
// component derives from its own lifecycle base and from a core, answers ButtonComponent() with
// itself, plays the sounds it is asked for (PlayButtonSound) and hands in its rules as a policy.
//
// The games differ in (UiButtonPolicy, UiCurveButtonPolicy):
// - how far the hit test reaches;
// - whether a running release or hide clip holds off every other clip;
// - whether the in and out clips play only when the press asked for clips;
// - whether set-up switches the collider with hideOnStart;
// - the names of the show and hide clips;
// - the curve button's step durations and pressed size; whether curve values are clamped to
//   [0, 1]; the idle clock (a fixed two-second cycle of game time, or the idle curve's own length
//   stepped by the frame time, resting outside the idle step); whether a removal locks out
//   presses, releases and in steps; what set-up hides; whether the button switches its own object
//   (and plays its show clip) or its graphic; and whether a removal request restarts a running one.
#pragma once

#include "games/kit/touch/Export.h"

#include "games/kit/touch/STTouch.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Animation;
class Camera;
class Collider;
class Component;
class GameObject;
class Renderer;
class Transform;
} // namespace engine

namespace GamesKit {

enum class UiButtonMode { None = 0, In = 1, Out = 2, Remove = 3, Appear = 4 };

// The moments a button makes a sound; the game's component decides what plays.
enum class UiButtonSound { In, Out, Press, Appear, Hint };

// The scale factor a self-scaling button takes on a screen at `aspectRangeValue` (0 at 4:3, 1 at
// the widest): tabletScaleAmount + (1 - tabletScaleAmount) * clamp01(aspectRangeValue).
GAMES_KIT_TOUCH_API float TabletScale(float tabletScaleAmount, float aspectRangeValue);

struct GAMES_KIT_TOUCH_API UiButtonPolicy {
    float rayLength = 100.0f;
    // A running release or hide clip is never cut short by another clip.
    bool releaseClipsHoldOthers = true;
    // The in and out steps play their clips only when the last press or release asked for clips.
    bool inOutClipsFollowPress = false;
    // Set-up switches the collider on, or off with hideOnStart.
    bool setupSetsCollider = true;
    const char* showClip = "ButtonAppearAnimation";
    const char* hideClip = "ButtonDisappearAnimation";

    // The plant lab's rules and the restaurant's.
    static UiButtonPolicy Lab();
    static UiButtonPolicy Restaurant();
};

struct GAMES_KIT_TOUCH_API UiCurveButtonPolicy {
    float inDuration = 0.2f, outDuration = 0.1f, appearDuration = 0.3f, removeDuration = 0.4f;
    // The size while pressed.
    float maxScaleSize = 0.8f;
    // Curve values are clamped to [0, 1].
    bool clampCurves = true;
    enum class IdleClock {
        // (game time mod 2) / 2, in every step.
        TwoSecondGameTime,
        // The idle curve's own length, advanced by the frame time, only in the step None.
        OwnCycle,
    };
    IdleClock idleClock = IdleClock::TwoSecondGameTime;
    // A removal ignores presses, releases and in steps (not out steps).
    bool removalLocksPress = false;
    // Set-up hides every button (it appears later), else only one with hideOnStart.
    bool setupHidesAll = true;
    // The button switches its own object on and off (and plays its show clip as it appears); else
    // the object of its buttonTransform.
    bool switchOwnObject = true;
    // A removal request while removing starts it again, and leaves the collider as it is; else it
    // keeps the running removal (see Remove) and switches the collider off at once.
    bool removeRestarts = true;

    static UiCurveButtonPolicy Lab();
    static UiCurveButtonPolicy Restaurant();
};

class GAMES_KIT_TOUCH_API UiButtonCore {
public:
    using STTouch = Zuduze::STTouch;
    using STTouchRef = Zuduze::STTouchRef;
    static constexpr const char* kPressClip = "ButtonPressAnimation";
    static constexpr const char* kReleaseClip = "ButtonReleaseAnimation";
    static constexpr const char* kReleaseOutsideClip = "ButtonReleaseOutsideAnimation";
    static constexpr const char* kHintClip = "ButtonHintAnimation";

    explicit UiButtonCore(const UiButtonPolicy& p) : buttonPolicy(p) {}
    // Copies what is authored; the found parts are found again.
    UiButtonCore(const UiButtonCore& o);
    UiButtonCore& operator=(const UiButtonCore&) = delete;
    virtual ~UiButtonCore() = default;

    UiButtonPolicy buttonPolicy;
    bool useTabletScaling = false;
    float tabletScaleAmount = 0.85f;
    float _fadeLength = 0.2f;
    bool hideOnStart = false;
    bool visible = true;
    bool onButton = false;
    bool isPressed = false;
    // Authored, else found on the object (the clip player and renderer also in its children).
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::Animation> _animation;
    engine::Ref<engine::Renderer> _renderer;
    engine::Ref<engine::GameObject> _gameObject;
    // The first child, else the button itself.
    engine::Ref<engine::Transform> _graphicsTransform;
    STTouchRef touch;

    // Finds the parts (see the fields).
    void FindParts();
    // Multiplies the button's local scale by TabletScale when useTabletScaling is set.
    void ApplyTabletScaling(float aspectRangeValue);
    // hideOnStart switches the object off and clears visible; otherwise visible. With the policy's
    // setupSetsCollider the collider is on exactly when the button is not hidden.
    void SetupVisibility();

    virtual void Press(bool playAnimation, bool activate);
    void Press(bool playAnimation) { Press(playAnimation, false); }
    // Pressed, the clip at once (no cross-fade); no clips on the in and out steps.
    virtual void Press(const std::string& clip, const STTouchRef& by);
    virtual void Release(bool playAnimation);
    virtual void Release(const std::string& clip);
    virtual void ReleaseOutside(bool playAnimation);
    virtual void ReleaseOutside(const std::string& clip);
    virtual bool IsPressed() const { return isPressed; }
    // The collider's flag, else what the button last switched it to.
    bool IsEnabled() const;
    virtual void SetAnimation(const std::string& clip, float time);
    // False when ignoreIfHasOne and a touch is held, or without a collider; else whether the ray
    // through `camera` (the button's own camera when none is given) meets it within reach.
    virtual bool InterestedInTouch(const STTouch& t, bool ignoreIfHasOne, const engine::Camera* camera) const;
    bool InterestedInTouch(const STTouchRef& t, bool ignoreIfHasOne, const engine::Camera* camera) const {
        return t && InterestedInTouch(*t, ignoreIfHasOne, camera);
    }
    bool RaycastTouch(const STTouchRef& t, const engine::Camera* camera) const {
        return InterestedInTouch(t, false, camera);
    }
    bool RaycastTouch(const STTouch& t, const engine::Camera* camera) const {
        return InterestedInTouch(t, false, camera);
    }
    // Forgets the touch once it has ended.
    virtual void UpdateTouch();
    virtual void TakeTouch(const STTouchRef& t) { touch = t; }
    virtual void ReleaseTouch() { touch.reset(); }
    bool Compare(const engine::Collider* other) const { return other && other == _collider.get(); }
    // visible, and the show (hide) clip when asked.
    virtual void Show(bool playAnimation);
    virtual void Hide(bool playAnimation);
    // Switches the object and collider off.
    virtual void Hide();
    // Collider and object on, the show clip at once and the appear sound.
    virtual void Appear();
    // Collider off, the hide clip.
    virtual void Disappear();
    // Only while the collider is on and no hint runs: the hint clip at once and its sound.
    virtual void DoHint();
    virtual void OnIn();
    virtual void OnOut();
    // The in step when the finger came on, the out step when it left; true while not visible.
    virtual bool UpdateOnButton(bool on);

protected:
    virtual engine::Component& ButtonComponent() = 0;
    const engine::Component& ButtonComponent() const { return const_cast<UiButtonCore*>(this)->ButtonComponent(); }
    virtual const engine::Camera* DefaultTouchCamera() const { return nullptr; }
    virtual void PlayButtonSound(UiButtonSound) {}
    void PlayAnimation(const std::string& clip, bool crossFade);
    void SetColliderEnabled(bool on);

    bool _animationsPlayOnLogicChange = false;
    // What the button last switched its collider to (answers IsEnabled without a collider).
    bool cCollider = true;
};

class GAMES_KIT_TOUCH_API UiCurveButtonCore : public UiButtonCore {
public:
    UiCurveButtonCore(const UiButtonPolicy& button, const UiCurveButtonPolicy& curve)
        : UiButtonCore(button), curvePolicy(curve), _scaleRemoveDuration(curve.removeDuration) {}
    UiCurveButtonCore(const UiCurveButtonCore& o);

    UiCurveButtonPolicy curvePolicy;
    engine::AnimationCurve scaleInCurve, scaleOutCurve, appearCurve, removeCurve, removeByPressCurve, idlingCurve;
    // The fraction of a press removal before which Remove(true) makes it an ordinary removal.
    float overrideRemoveByPressTimeLimit = 0.0f;
    // The transform that is scaled; the graphics transform when none is set.
    engine::Ref<engine::Transform> buttonTransform;
    float _scaleRemoveDuration = 0.4f;

    float _idleTime = 0.0f;
    float _idleDuration = 0.0f;
    float _scaleTimeStart = 0.0f;
    engine::Vector3 _targetScale{1.0f};
    engine::Vector3 _initialScale{1.0f};
    bool _removeByPress = false;
    UiButtonMode _mode = UiButtonMode::None;

    // FindParts, then the scaled transform and the idle curve's length.
    void FindCurveParts();
    // The start scale, then what the policy hides.
    void SetupCurve();
    // One frame of the running step (see the policy).
    void TickCurve();

    void AppearDelayed(float delay);
    void Remove(bool overrideRemoveByPress);
    void Remove() { Remove(false); }
    UiButtonMode GetMode() const { return _mode; }
    bool ShouldAppearDelayed() const { return _shouldAppearDelayed; }
    void SetNormalizedIdleTimeDelta(float delta) {
        _idleTimeDrivenExternally = true;
        _idleTimeDelta = delta;
    }
    float ScaleSize() const { return _scaleSize; }
    float IdleTime() const { return _idleTime; }
    // How many in steps began.
    int InSteps() const { return _inSteps; }

    using UiButtonCore::Hide;
    using UiButtonCore::Press;
    using UiButtonCore::Release;
    void Press(bool playAnimation, bool activate) override;
    void Release(bool playAnimation) override;
    void Appear() override;
    void Hide() override;
    void Hide(bool playAnimation) override;
    void OnIn() override;
    void OnOut() override;

protected:
    engine::GameObject* SwitchedObject() const;

private:
    float StepDuration() const;
    float CurveAt(const engine::AnimationCurve& curve, float t) const;
    engine::Ref<engine::GameObject> _buttonObject;
    bool _idleTimeDrivenExternally = false;
    float _idleTimeDelta = 0.0f;
    float _appearDelayedTime = 0.0f;
    bool _shouldAppearDelayed = false;
    float _scaleSize = 1.0f;
    int _inSteps = 0;
};

} // namespace GamesKit
