// STColliderButton: any scene object with a collider as a touch button. It registers one handler
// with the touch dispatcher, takes a fresh press whose ray from its camera hits its own collider
// (never a scene-wide cast, so buttons do not hide one another), follows that touch while it is
// held, and reports a release over the collider, or a cancel when the finger was lifted elsewhere.
// Which button wins a press is decided by the dispatch order (priority) and the records' Used flag.
#pragma once

#include "games/kit/touch/Export.h"

#include "games/kit/touch/DedozaZazad.h"
#include "games/kit/touch/STTouch.h"

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Collider;
} // namespace engine

namespace GamesKit::Zuduze {

class GAMES_KIT_TOUCH_API STColliderButton : public engine::Component {
public:
    // (button, touch): the touch is null for Release and Cancel.
    using STColliderButtonEvent = engine::Event<STColliderButton&, const STTouchRef&>;
    using STColliderButtonDelegate = STColliderButtonEvent::Handler;

    // Hit tests reach this far along the camera's ray.
    static constexpr float kRayLength = 100.0f;

    engine::Ref<engine::Collider> coll;
    // A touch already down (Press or Hold, used or not) may be taken when it is over the button.
    bool AllowRollover = false;
    // A release away from the collider still counts as a release.
    bool AllowRollout = false;
    // While held, the touch entering and leaving the collider is reported.
    bool AllowMouseout = false;
    // The camera whose rays are tested; the dispatcher's MainCamera when none is set at start.
    engine::Ref<engine::Camera> MainCamera;
    int Priority = 0;
    int HolderLayer = 0; // not read: the layer written into touches is the object's own
    // The current touch was taken by rolling over (it was in Hold when taken).
    bool Rollover = false;

    STColliderButtonEvent OnSTColliderButtonRelease;
    STColliderButtonEvent OnSTColliderButtonCancel;
    STColliderButtonEvent OnSTColliderButtonPress;
    STColliderButtonEvent OnSTColliderButtonMouseout;
    STColliderButtonEvent OnSTColliderButtonMousein;
    STColliderButtonEvent OnSTColliderButtonMouseMove;

    bool IsDown() const { return static_cast<bool>(touch); }
    bool IsInside() const { return isInside; }
    bool IsEnabled() const { return enabled; }
    const STTouchRef& HeldTouch() const { return touch; }

    // The dispatcher's handler: ProcessTouches while enabled.
    void OnTouch(const STTouchList& touches);
    void OnPriorityTouch(const STTouchList& touches) { OnTouch(touches); }
    void Enable() { enabled = true; }
    // Lets the held touch go without an event and stops taking touches.
    void Disable();
    // Lets the held touch go with a Mouseout.
    void ReleaseTouch();
    // Hands a touch over (the caller sets it to Press and clears Used): taken when over the
    // collider, whether the button is enabled or not.
    void CaptureTouch(const STTouchRef& t);

    // Whether a ray from the button's camera through the screen point hits its collider.
    bool HitTest(const engine::Vector2& screen) const;

    void Start() override;
    void OnDestroy() override;

    // Scene set-up: enabled from the start.
    void SetEnabledAtStart(bool on) { enabled = on; }

private:
    void ProcessTouches(const STTouchList& touches);
    bool Take(const STTouchRef& t, bool writeLayer);
    int Layer() const;

    STTouchRef touch;
    bool isInside = false;
    bool enabled = false;
    // The dispatcher it registered with (unregistered from that one, even when it is no longer
    // the single instance, so a switched-off dispatcher never calls a destroyed button).
    engine::Ref<DedozaZazad> dispatcher;
};

} // namespace GamesKit::Zuduze
