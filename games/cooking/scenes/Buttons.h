// The kitchen's hardware keys and the base of its tappable interface buttons.
//
// HardwareButtons raises Back when the platform's back key (Escape) was released this frame, then
// Options for the menu key; this platform has no menu key, so Options is never raised. The keys
// are not gated by the touch manager.
//
// GUIButton claims, at TouchPriority GUI (10), the first unused pressed touch whose ray from the
// interface camera (or the touch manager's camera when it has none) meets its collider within 1000
// units; the held touch released over it (anywhere with AllowDragOut) is a tap (OnRelease).
#pragma once

#include "games/cooking/Export.h"

#include "games/cooking/kit/TouchManager.h"

#include "games/kit/behaviour/SingleBehaviour.h"

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
class Collider;
} // namespace engine

namespace Brasko {

class GAMES_COOKING_API HardwareButtons : public GamesKit::Zuduze::SingleBehaviour<HardwareButtons> {
public:
    enum class HardwareButton { Back = 0, Options = 1 };
    using HardwareButtonCallback = engine::Event<HardwareButton>;
    HardwareButtonCallback OnHardwareButtonClick;

    void Update() override;
};

// Whether the touch's ray from the camera meets the collider within `distance`.
GAMES_COOKING_API bool TouchOver(const STTouch& touch, const engine::Camera* camera, const engine::Collider* collider,
                                 float distance = 1000.0f);

class GAMES_COOKING_API GUIButton : public engine::Component {
public:
    STTouchRef touch;
    engine::Ref<engine::Collider> col;
    bool LockTouch = false;
    bool AllowDragOut = false;
    engine::Vector3 orgTouchPos{0.0f};

    void Start() override;
    void OnDestroy() override;
    // The tap.
    virtual void OnRelease() {}
    // The camera the button is tested through.
    engine::Camera* TouchCamera() const;
    bool TouchFilter(const STTouch& t) const { return TouchOver(t, TouchCamera(), col.get()); }
    // Whether the held touch is over the button now.
    bool HeldOver() const { return touch && TouchFilter(*touch); }

    void OnTouch(const STTouchList& touches);

private:
    engine::WeakRef<DedozaZazad> m_Manager;
};

// Keeps presses on its area away from the food: at TouchPriority FOOD + 1 (level with the glass) it
// marks every pressed touch whose ray from the touch manager's camera meets its collider as used.
class GAMES_COOKING_API TouchStealer : public engine::Component {
public:
    engine::Ref<engine::Collider> col;
    void Start() override;
    void OnDestroy() override;
    void OnTouch(const STTouchList& touches);

private:
    engine::WeakRef<DedozaZazad> m_Manager;
};

} // namespace Brasko
