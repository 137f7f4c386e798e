// STColliderButton: the lab's press, release and cancel button on an object's own 3-D collider,
// over the lab's touch dispatcher. A free button walks the frame's touches in order and takes the
// first one whose ray from its camera hits its collider (up to 100 units), one press a frame:
// without AllowRollover only a fresh, unclaimed press; with it any touch still down (Rollover then
// tells whether it was already held). Held, it waits for the touch's Release and casts again at
// the last position: a hit, or AllowRollout, raises Release, else Cancel. Sliding off while down
// is not followed. With UsePrioity the button is a prioritised handler at Prioity and claims the
// pressing touch (Used); without, it listens after every handler (OnTouch) and claims nothing.
// It registers when it starts and unregisters when destroyed, while a dispatcher is there.
#pragma once

#include "games/elements_lab/Export.h"

#include "games/elements_lab/kit/STTouch.h"

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Collider;
} // namespace engine

namespace Zintra {

class DedozaZazad;

class GAMES_ELEMENTS_LAB_API STColliderButton : public engine::Component {
public:
    using STColliderButtonEvent = engine::Event<STColliderButton&>;
    using STColliderButtonDelegate = STColliderButtonEvent::Handler;

    static constexpr float kRayLength = 100.0f;

    // The object's own collider (fetched at start when unset).
    engine::Ref<engine::Collider> coll;
    bool AllowRollover = false;
    bool AllowRollout = false;
    // The camera of the rays: the dispatcher's MainCamera at start when unset.
    engine::Ref<engine::Camera> MainCamera;
    bool UsePrioity = false;
    int Prioity = 0;
    // The press was taken from a touch already in Hold.
    bool Rollover = false;

    STColliderButtonEvent OnSTColliderButtonRelease;
    STColliderButtonEvent OnSTColliderButtonCancel;
    STColliderButtonEvent OnSTColliderButtonPress;

    // The touch holding the button down, null while up.
    const GamesKit::Zuduze::STTouchRef& HeldTouch() const { return touch; }
    bool IsDown() const { return static_cast<bool>(touch); }

    // Whether the camera's ray through the screen point hits the collider.
    bool HitTest(const engine::Vector2& screen) const;
    // The handler (prioritised or listener): runs while the component is enabled.
    void OnTouch(const STTouchList& touches);

    void Start() override;
    void OnDestroy() override;

private:
    GamesKit::Zuduze::STTouchRef touch;
    engine::Ref<DedozaZazad> dispatcher;
    bool registered = false;
};

} // namespace Zintra
