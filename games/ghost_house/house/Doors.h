// The house's doors and the ghost that passes them. A door holds the way to the room behind it
// (SwitchRoom): when the ghost is let go inside the door's "AreaForSwitchRoom", the screen fades
// to black, the room is unloaded and the next one loaded, and the ghost comes out there at the
// door that leads back. HouseGhost is the ghost as the rooms need it: it floats after the finger
// (MoveSmooth, a little above the finger), leans into its flight and is let go on release.
#pragma once

#include "games/ghost_house/core/Container.h"
#include "games/ghost_house/kit/AnimationConfigs.h"
#include "games/ghost_house/kit/LightComponents.h"
#include "games/ghost_house/kit/MoveSmooth.h"
#include "games/ghost_house/kit/VirtualTouch.h"

#include "engine/core/Math.h"

#include <string>

namespace Wispen {

class CRoom;
class TouchInputParser;

// How a door leaves its room (a plain object the door owns and drives).
class SwitchRoom {
public:
    SwitchRoom(engine::Transform* door, std::string levelToLoad, std::string goToThisTransformName, float delay,
               std::string messageOnSwitchRoom)
        : myTransform(door), levelToLoad(std::move(levelToLoad)),
          goToThisTransformName(std::move(goToThisTransformName)), delay(delay),
          messageOnSwitchRoom(std::move(messageOnSwitchRoom)) {}
    engine::Transform* myTransform;
    std::string levelToLoad;
    std::string goToThisTransformName;
    float delay;
    std::string messageOnSwitchRoom;
    CRoom* myRoom = nullptr;

    engine::Routine SwitchRoomDelayed();
};

class DoorContainer : public Container {
public:
    std::string leadsTo;
    float fadeTime = 1.0f;
    static inline bool switching = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void CheckGhostInsideOnRelease(const VirtualTouch::VTouchPtr& touch);

private:
    std::unique_ptr<SwitchRoom> m_Switch;
};

class HouseGhost : public Container {
public:
    static inline HouseGhost* instance = nullptr;
    static constexpr float kFramePixelsToUnits = 0.01f;
    // The name of the room the ghost left through a door: it enters the next room at the door back.
    static inline std::string cameFrom;
    float followRate = 8.0f; // approach rate per second
    float depthTop = -1.0f, depthBottom = -2.0f;

    engine::Vector3 target() const { return m_Move ? m_Move->target() : engine::Vector3(0.0f); }
    bool dragged() const { return m_Dragged; }
    // How far above the finger the ghost floats where it is now.
    float fingerOffset() const { return m_Move ? m_Move->GetScreenAndHeightRelativeOffset() : 0.0f; }
    void PlaceAt(engine::Vector3 p);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void OnSwitchedRoom();
    TouchInputParser* m_Parser = nullptr;
    std::unique_ptr<MoveSmooth> m_Move;
    std::unique_ptr<TiltFromMove> m_Tilt;
    std::unique_ptr<MovementSound> m_Sound;
    bool m_Dragged = false;

    // The ghost's own animations: idle between flights, the fly frames following its speed.
    void SetUpAnimations();
    void AnimateIdle();
    engine::Ref<GhostAnimations> m_Animations;
    std::unique_ptr<AnimateQueued> m_Idle;
    std::unique_ptr<AnimateMoveSmooth> m_Fly;

public:
    const AnimateQueued* idle() const { return m_Idle.get(); }
    const AnimateMoveSmooth* fly() const { return m_Fly.get(); }
};

} // namespace Wispen
