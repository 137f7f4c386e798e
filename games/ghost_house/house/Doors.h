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

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Wispen {

class CRoom;
class TouchInputParser;
class HouseGhost;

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
    // The room behind the door, and the arrival point there (empty: the door that leads back).
    std::string levelToLoad;
    std::string goToThisTransformName;
    float fadeTime = 1.0f;
    // The door lights up while the ghost is dragged over "AreaForLerpColor".
    float highLightLerpTime = 0.25f;
    engine::Color lerpStartColor{1, 1, 1, 1};
    engine::Color lerpEndColor{1, 1, 1, 1};
    // Tinted instead of the first renderer of the door when set.
    engine::Transform* lerpTransform = nullptr;
    // Where the ghost flies as the switch begins, and how fast.
    engine::Transform* behindDoorTransform = nullptr;
    float transitionSpeed = 1.75f;
    // One room switch at a time for the whole house.
    static inline bool switching = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void CheckGhostInsideOnRelease(const VirtualTouch::VTouchPtr& touch);
    void CheckContainsTouch(const VirtualTouch::VTouchPtr& touch);
    // Cancels a switch that has not begun yet (a boo, or the ghost starting to eat).
    void StopRoomTransition();
    void LerpBackwardsIfEndColor();

    bool switchRequested() const { return m_Requested; }
    bool highlighted() const { return m_ContainsTouch && m_ContainsTouch->inside(); }
    engine::Color CurrentColor() const { return m_Highlight ? m_Highlight->GetCurrentColor() : engine::Color(); }

private:
    engine::Routine FindGhost();
    engine::Routine SwitchRoomNextFrame();
    void AttachToGhost();
    void Lerp();
    void LerpBackwards();
    std::unique_ptr<SwitchRoom> m_Switch;
    std::unique_ptr<ContainsTouch> m_ContainsTouch;
    std::unique_ptr<LerpMaterialColor> m_Highlight;
    CBArea* m_SwitchArea = nullptr;
    HouseGhost* m_Ghost = nullptr;
    int m_MoveHook = 0;
    bool m_Requested = false;
};

class HouseGhost : public Container {
public:
    static inline HouseGhost* instance = nullptr;
    static constexpr float kFramePixelsToUnits = 0.01f;
    // The name of the room the ghost left through a door: it enters the next room at the door back.
    static inline std::string cameFrom;
    // Set by a door while a room switch is asked for; a listening ghost starts none.
    bool transitioning = false;
    bool listening = false;
    // Called with the dragging touch whenever the ghost moves; returns an id for RemoveMoveHook.
    int AddMoveHook(std::function<void(const VirtualTouch::VTouchPtr&)> hook);
    void RemoveMoveHook(int id);
    float followRate = 8.0f; // approach rate per second
    float depthTop = -1.0f, depthBottom = -2.0f;

    engine::Vector3 target() const { return m_Move ? m_Move->target() : engine::Vector3(0.0f); }
    bool dragged() const { return m_Dragged; }
    bool hidden() const { return m_Hidden; }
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
    engine::Routine FlyBehindDoor(engine::Vector3 to, float speed);
    // Into a hot spot and out of sight there; the next pick brings it out again.
    engine::Routine FlyIntoHotSpot(engine::Transform* spot);
    void ShowRenderers(bool show);
    bool m_Hidden = false;
    std::vector<std::pair<int, std::function<void(const VirtualTouch::VTouchPtr&)>>> m_MoveHooks;
    int m_NextHook = 0;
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
