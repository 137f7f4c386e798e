// The restaurant's screen buttons and viewport anchors.
//
// UiButton knows its collider, animation and renderer, tests touch rays against its collider (300
// units through a given camera), tracks whether the finger is on it and plays named clips. It takes
// no touches itself: its owner finds the touch and calls Press, UpdateOnButton, Release or
// ReleaseOutside.
//
// UiAnimationCurveButton is the look of most buttons: it grows to 1.2 while pressed (0.3 s), shrinks
// back when the finger leaves (0.2 s), pops in with its appear curve (0.8 s, optionally delayed),
// shrinks away when removed or pressed (0.4 s) and breathes while idle. A removal ignores presses,
// releases and in steps, not out steps; a second Release cannot replay the press removal or its
// sound; a second AppearDelayed keeps the first time; Remove(true) early in a press removal turns it
// into an ordinary one.
//
// ViewportAnchor keeps a flat object at a viewport corner or edge of its camera (optionally on a
// whole pixel); ViewportAnchor3D keeps an object at a distance in front of a perspective camera.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/kit/AudioLibrary.h"
#include "games/sushi/kit/Lifecycle.h"
#include "games/sushi/kit/TouchLibrary.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Animation;
class Camera;
class Collider;
class GameObject;
class Renderer;
class Transform;
} // namespace engine

namespace Maroki {

enum class UiButtonMode { None = 0, In = 1, Out = 2, Remove = 3, Appear = 4 };

class GAMES_SUSHI_API UiButton : public MasterBehaviour {
public:
    static constexpr float kTouchRayLength = 300.0f;

    UiButton() = default;
    UiButton(const UiButton& o)
        : MasterBehaviour(o), useTabletScaling(o.useTabletScaling), tabletScaleAmount(o.tabletScaleAmount),
          fadeLength(o.fadeLength), hideOnStart(o.hideOnStart), visible(o.visible), ccCollider(o.ccCollider),
          ccAnimation(o.ccAnimation), ccRenderer(o.ccRenderer) {}

    bool useTabletScaling = false;
    float tabletScaleAmount = 0.85f;
    float fadeLength = 0.2f;
    bool hideOnStart = false;
    bool visible = true;
    bool onButton = false;
    engine::Ref<engine::Collider> ccCollider;
    engine::Ref<engine::Animation> ccAnimation;
    engine::GameObject* ccSceneObject = nullptr;
    engine::Ref<engine::Renderer> ccRenderer;
    engine::Ref<engine::Transform> graphicsTransform;
    bool isPressed = false;
    STTouchRef touch;

    virtual void Press(const std::string& clip, const STTouchRef& touch);
    virtual void Press(bool playAnimation, bool activate);
    virtual void Release(bool playAnimation);
    virtual void Release(const std::string& clip);
    virtual void ReleaseOutside(const std::string& clip);
    virtual void ReleaseOutside(bool playAnimation);
    virtual bool IsPressed() const { return isPressed; }
    virtual void SetAnimation(const std::string& clip, float time);
    virtual bool RaycastTouch(const STTouch& t, const engine::Camera* camera) const {
        return InterestedInTouch(t, false, camera);
    }
    virtual bool InterestedInTouch(const STTouch& t, bool ignoreIfHasOne, const engine::Camera* camera) const;
    virtual void UpdateTouch();
    virtual void TakeTouch(const STTouchRef& t) { touch = t; }
    virtual void ReleaseTouch() { touch.reset(); }
    virtual bool Compare(const engine::Collider* collider) const { return collider && collider == ccCollider.get(); }
    virtual void Show(bool playAnimation);
    virtual void Hide(bool playAnimation);
    virtual void OnOut();
    virtual void OnIn();
    virtual bool UpdateOnButton(bool on);

    void Awake() override;
    void Setup() override;

protected:
    void PlayAnimation(const std::string& clip);
    bool _animationsPlayOnLogicChange = false;
};

class GAMES_SUSHI_API UiAnimationCurveButton : public UiButton {
public:
    static constexpr float kMaxScaleSize = 1.2f;
    static constexpr float kScaleInDuration = 0.3f, kScaleOutDuration = 0.2f, kScaleAppearDuration = 0.8f;

    UiAnimationCurveButton() = default;
    UiAnimationCurveButton(const UiAnimationCurveButton& o)
        : UiButton(o), inSound(o.inSound), outSound(o.outSound), pressSound(o.pressSound), appearSound(o.appearSound),
          pan(o.pan), scaleInCurve(o.scaleInCurve), scaleOutCurve(o.scaleOutCurve), appearCurve(o.appearCurve),
          removeCurve(o.removeCurve), removeByPressCurve(o.removeByPressCurve),
          overrideRemoveByPressTimeLimit(o.overrideRemoveByPressTimeLimit), idlingCurve(o.idlingCurve),
          buttonTransform(o.buttonTransform), _scaleRemoveDuration(o._scaleRemoveDuration) {}

    engine::Ref<SAEffect> inSound, outSound, pressSound, appearSound;
    float pan = 0.0f;
    engine::AnimationCurve scaleInCurve, scaleOutCurve, appearCurve, removeCurve, removeByPressCurve;
    float overrideRemoveByPressTimeLimit = 0.0f;
    engine::AnimationCurve idlingCurve;
    engine::Ref<engine::Transform> buttonTransform;
    float _scaleRemoveDuration = 0.4f;

    void AppearDelayed(float delay);
    void Appear();
    void Remove(bool overrideRemoveByPress);
    UiButtonMode GetMode() const { return _mode; }
    bool IsEnabled() const;
    bool ShouldAppearDelayed() const { return _shouldAppearDelayed; }
    void SetNormalizedIdleTimeDelta(float delta) {
        _idleTimeDrivenExternally = true;
        _idleTimeDelta = delta;
    }
    float ScaleSize() const { return _scaleSize; }
    float IdleTime() const { return _idleTime; }
    // How many in steps began (tests and the in sound read it).
    int InSteps() const { return _inSteps; }

    void Press(bool playAnimation, bool activate) override;
    void Release(bool playAnimation) override;
    void Hide(bool playAnimation) override;
    void OnOut() override;
    void OnIn() override;

    void Awake() override;
    void Setup() override;
    void Tick() override;

protected:
    UiButtonMode _mode = UiButtonMode::None;

private:
    void StopInOutSounds();
    float StepDuration() const;
    engine::GameObject* _buttonObject = nullptr;
    float _idleTime = 0.0f;
    float _idleDuration = 0.0f;
    float _scaleTimeStart = 0.0f;
    engine::Vector3 _targetScale{1.0f}, _initialScale{1.0f};
    bool _removeByPress = false;
    bool cCollider = true;
    bool _idleTimeDrivenExternally = false;
    float _appearDelayedTime = 0.0f;
    bool _shouldAppearDelayed = false;
    engine::Ref<SASource> _inSource, _outSource;
    float _scaleSize = 1.0f;
    float _idleTimeDelta = 0.0f;
    int _inSteps = 0;
};

class GAMES_SUSHI_API ViewportAnchor : public engine::Component {
public:
    enum { Left = 0, Center = 1, Right = 2 };
    enum { Bottom = 0, Middle = 1, Top = 2 };
    ViewportAnchor() = default;
    ViewportAnchor(const ViewportAnchor& o)
        : engine::Component(o), Anchor(o.Anchor), ViewportCamera(o.ViewportCamera), PixelCorrect(o.PixelCorrect),
          XAnchor(o.XAnchor), YAnchor(o.YAnchor) {}
    engine::Vector2 Anchor{0.0f};
    engine::Ref<engine::Camera> ViewportCamera;
    bool PixelCorrect = false;
    int XAnchor = Left;
    int YAnchor = Bottom;
    bool Locked = false;

    void CorrectPosition();
    void UpdateAnchor();
    void Awake() override;
};

class GAMES_SUSHI_API ViewportAnchor3D : public engine::Component {
public:
    ViewportAnchor3D() = default;
    ViewportAnchor3D(const ViewportAnchor3D& o)
        : engine::Component(o), Anchor(o.Anchor), ZOffset(o.ZOffset), ViewportCamera(o.ViewportCamera),
          XAnchor(o.XAnchor), YAnchor(o.YAnchor), dist(o.dist), Inset(o.Inset) {}
    engine::Vector2 Anchor{0.0f};
    float ZOffset = 0.0f;
    engine::Ref<engine::Camera> ViewportCamera;
    int XAnchor = ViewportAnchor::Left;
    int YAnchor = ViewportAnchor::Bottom;
    float dist = 10.0f;
    engine::Vector2 Inset{0.0f};

    void CorrectPosition();
    void UpdateAnchor();
    void Start() override;
    // The screen's aspect ratio may change between frames (a window resized).
    void LateUpdate() override;

private:
    float _lastAspect = -1.0f;
};

} // namespace Maroki
