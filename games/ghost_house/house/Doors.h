// The house's doors. A door holds the way to the room behind it (SwitchRoom): when the ghost is
// let go inside the door's "AreaForSwitchRoom", the screen fades to black, the room is unloaded
// and the next one loaded, and the ghost comes out there at the door's arrival point, or at the
// door that leads back.
#pragma once

#include "games/ghost_house/Export.h"

#include "games/ghost_house/base/Container.h"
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

class GAMES_GHOST_HOUSE_API DoorContainer : public Container {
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

} // namespace Wispen
