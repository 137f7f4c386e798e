// UICamera: the interface toolkit's input, a component beside a Camera. Each frame it reads the
// fingers (and the mouse's left button, as one more finger) from the engine's input; a finger that
// comes down casts a ray from its camera against the box colliders on the receiver layers (layer 13
// by default) and the object hit gets the toolkit's messages through SendMessage, none of them
// required: "OnPress" (true) when the finger comes down on it, "OnDrag" (the move in pixels) while
// it moves, "OnPress" (false) when it lifts or is cancelled, and "OnClick" when it lifts over the
// object it came down on. Fingers on other layers reach no one here. Disabling the component, or
// clearing useTouch and useMouse, stops the input (a finger held then gets its "OnPress" false).
#pragma once

#include "games/kit/sprite_ui/Export.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/input/Touch.h"

#include <unordered_map>

namespace GamesKit {

class GAMES_KIT_SPRITE_UI_API UICamera : public engine::Component {
public:
    static constexpr int kInterfaceLayer = 13;

    UICamera() = default;
    // A copy takes the settings, not the fingers held on the original.
    UICamera(const UICamera& o)
        : engine::Component(o), m_Mask(o.m_Mask), m_UseTouch(o.m_UseTouch), m_UseMouse(o.m_UseMouse),
          m_Range(o.m_Range) {}
    UICamera& operator=(const UICamera&) = delete;

    int eventReceiverMask() const { return m_Mask; }
    void SetEventReceiverMask(int mask) { m_Mask = mask; }
    bool useTouch() const { return m_UseTouch; }
    void SetUseTouch(bool use);
    bool useMouse() const { return m_UseMouse; }
    void SetUseMouse(bool use);
    // How far rays reach, in world units.
    float rangeDistance() const { return m_Range; }
    void SetRangeDistance(float range) { m_Range = range; }

    // Where the last finger the toolkit saw was, in pixels (origin lower left).
    static engine::Vector2 lastTouchPosition();
    // The object a finger is held on now; null when none.
    engine::Ref<engine::GameObject> pressedObject(int finger) const;

    // The object on the receiver layers under a screen point; null when none.
    engine::Ref<engine::GameObject> Raycast(engine::Vector2 screen) const;

    // One finger event, as Update feeds it from the input (the mouse is finger -1).
    void ProcessTouch(int finger, engine::TouchPhase phase, engine::Vector2 position, engine::Vector2 delta);

protected:
    void Update() override;
    void OnDisable() override;

private:
    void ReleaseAll();

    int m_Mask = 1 << kInterfaceLayer;
    bool m_UseTouch = true;
    bool m_UseMouse = true;
    float m_Range = 1000.0f;
    engine::Vector2 m_MouseLast{0};
    std::unordered_map<int, engine::WeakRef<engine::GameObject>> m_Pressed;
};

} // namespace GamesKit
