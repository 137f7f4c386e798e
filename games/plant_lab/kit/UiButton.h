// UiButton: a button of the interface camera (the back button, the title's play button). It
// plays its six named legacy clips (UiButtonClips) and its sounds as it is shown, hidden, entered,
// left, pressed, released or hinted, and answers whether a touch hits its collider; the scene's
// controller takes the touch and decides when it is pressed and released:
//   accept a new touch when InterestedInTouch(touch, true, camera); on it, TakeTouch and Press;
//   each tick while it holds the touch ask InterestedInTouch(touch, false, camera): while the
//   touch is down, UpdateOnButton(that); when it ended over the button, the button's action
//   (which includes Release); when it ended elsewhere, ReleaseOutside(true).
// A running release or disappear clip is never cut short by another clip (sounds still play).
//
// The interface camera and the sound output come from floors above, through the two hooks
// (SetGuiCameraSource: the camera manager's interface camera, else the scene controller's;
// SetPlayEffect: the game's sound front). Without them the button keeps the camera its scene set
// in _guiCamera and stays silent.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/UpdateManagedBehaviour.h"
#include "games/plant_lab/kit/TouchLibrary.h"

#include "games/kit/SABase.h"

#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace engine {
class Animation;
class Camera;
class Collider;
class GameObject;
class Renderer;
class Transform;
} // namespace engine

namespace Gruvio {

using GamesKit::Zuduze::SAEffect;

class GAMES_PLANT_LAB_API UiButton : public UpdateManagedBehaviour, public ISetuppable {
public:
    using GuiCameraSource = std::function<engine::Ref<engine::Camera>()>;
    using PlayEffect = std::function<void(const engine::Ref<SAEffect>& sound, float pan, float volume, float pitch)>;
    static void SetGuiCameraSource(GuiCameraSource source);
    static void SetPlayEffect(PlayEffect play);

    static constexpr const char* _appearAnimation = "ButtonAppearAnimation";
    static constexpr const char* _disappearAnimation = "ButtonDisappearAnimation";
    static constexpr const char* _pressAnimation = "ButtonPressAnimation";
    static constexpr const char* _releaseAnimation = "ButtonReleaseAnimation";
    static constexpr const char* _releaseOutsideAnimation = "ButtonReleaseOutsideAnimation";
    static constexpr const char* _hintAnimation = "ButtonHintAnimation";
    // Hit tests reach this far along the camera's ray.
    static constexpr float kRayLength = 100.0f;

    float _fadeLength = 0.2f;
    bool hideOnStart = false;
    int priortyLevel = 1;
    bool onButton = false;
    bool isPressed = false;
    engine::Ref<SAEffect> inSound, outSound, pressSound, appearSound, hintSound;
    float _xScreenPan = 0.0f;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::Animation> _animation;
    engine::Ref<engine::GameObject> _gameObject;
    engine::Ref<engine::Renderer> _renderer;
    engine::Ref<engine::Transform> _graphicsTransform;
    engine::Ref<engine::Camera> _guiCamera;
    STTouchRef touch;

    void Destroy() override {}
    void Setup() override;
    int GetPriortyLevel() override { return priortyLevel; }
    virtual void Press(bool playAnimation);
    virtual void Release(bool playAnimation);
    virtual void ReleaseOutside(bool playAnimation);
    virtual bool IsPressed() const { return isPressed; }
    bool IsEnabled() const;
    virtual bool RaycastTouch(const STTouchRef& t, const engine::Camera* camera);
    // False when ignoreIfHasOne and a touch is held, or without a collider; else whether the
    // camera's ray (the interface camera when camera is null) hits the collider within range.
    virtual bool InterestedInTouch(const STTouchRef& t, bool ignoreIfHasOne, const engine::Camera* camera);
    virtual void TakeTouch(const STTouchRef& t) { touch = t; }
    virtual void ReleaseTouch() { touch = nullptr; }
    virtual bool Compare(const engine::Collider* other) const;
    virtual void DoHint();
    virtual void Hide();
    virtual void Appear();
    virtual void Disappear();
    virtual void OnOut();
    virtual void OnIn();
    virtual void UpdateOnButton(bool on);

protected:
    // Plays (or cross-fades to) the named clip, unless the component lacks it or a release or
    // disappear clip is playing.
    void PlayAnimation(const std::string& name, bool crossFade);
    void PlaySound(const engine::Ref<SAEffect>& sound, float pan) const;
    void SetColliderEnabled(bool on);
};

} // namespace Gruvio
