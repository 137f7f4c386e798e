// HouseGhost: the ghost as the house's doors and hiding places hold it. The ghost is a feature
// above the house; it derives from this, keeps `current` (set as it wakes, cleared as it goes)
// and answers the two questions below, so the house follows it, sends it through doors and hides
// it without knowing it.
#pragma once

#include "games/ghost_house/Export.h"

#include "games/ghost_house/base/Container.h"
#include "games/ghost_house/kit/VirtualTouch.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Wispen {

class DepthHandler;

class GAMES_GHOST_HOUSE_API HouseGhost : public Container {
public:
    using MoveHook = std::function<void(const VirtualTouch::VTouchPtr&)>;

    // The ghost of the running game; null when there is none.
    static inline HouseGhost* current = nullptr;
    // The room the ghost left through a door: with no arrival point of the door's name in the next
    // room, it comes out of the door that leads back there.
    static inline std::string cameFrom;

    // Set while the ghost passes a door (a door sets it as it takes the ghost).
    bool transitioning = false;
    // Set while the ghost listens for a newcomer: no door takes it then.
    bool listening = false;
    // The arrival point the ghost comes out at in the next room ("<room>.<side>").
    std::string moveToTransformName;
    void UpdateDoorName(std::string name) { moveToTransformName = std::move(name); }

    // Called with the dragging touch after every accepted drag step; returns an id to remove it.
    int AddMoveHook(MoveHook hook);
    void RemoveMoveHook(int id);

    // How far above the finger the ghost floats.
    virtual float fingerOffset() const = 0;
    // The ghost's depth among the room's objects (null before it is set up).
    virtual DepthHandler* GetDepthHandler() const = 0;

protected:
    // Runs the move hooks for an accepted drag step.
    void RunMoveHooks(const VirtualTouch::VTouchPtr& touch);

private:
    std::vector<std::pair<int, MoveHook>> m_MoveHooks;
    int m_NextHook = 0;
};

} // namespace Wispen
