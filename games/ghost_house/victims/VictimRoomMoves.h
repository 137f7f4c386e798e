// VictimRoomMoves: a victim between rooms. It walks in through a door, leaves the screen running
// and is given another room, runs on through the corridors when the ghost follows it (panting or
// walking in where it arrives), and the third time runs off for good through a door (a run-out
// figure plays there). A part of VictimContainer, which owns it; the container and its other parts
// call it and read its state.
#pragma once

#include "games/ghost_house/Export.h"

#include "games/ghost_house/base/ContainerPart.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace Wispen {

class CRoom;
class DoorContainer;
class PathPoint;
class VictimContainer;

class GAMES_GHOST_HOUSE_API VictimRoomMoves : public ContainerPart<VictimContainer> {
public:
    using ContainerPart::ContainerPart;

    void WalkIn(engine::Vector3 spawnerPos);
    void RequestWalkIn(engine::Vector2 destination);
    // Back at the room's spawner, walking (or panting) in again.
    void ResetVictim();
    // A victim door of the room: a random one but `ignoreThis`, or the one to `findThis`.
    DoorContainer* GetValidVictimDoor(const std::string& ignoreThis, const std::string& findThis) const;
    void VictimWentOffScreen();
    void OnPreSwitchRoom(CRoom* goToRoom);
    void OnSwitchedRoom();
    void OnFadeToBlack();
    void DoneFading(bool isBlack);
    void OnLeaveRoom() { leftRoomFirst = true; }

    int chasedToNewRoomCount = 0;
    int maxNumberOfChases = 3;
    std::string goingToRoomName;
    std::string spawnRoomName;
    std::string fromRoomName;
    std::optional<engine::Vector2> pendingWalkIn;

private:
    engine::Routine ActivateThingsAfterPassingDoor(DoorContainer* door);
    engine::Routine AutoSetVictims(float waitTime);
    void StartRunningInCorridor();
    void MoveToAnotherRoomAndDestroy(const std::string& notThisRoom);
    void RunOutForGood(const std::string& enteredRoom);
    engine::Ref<engine::GameObject> MakeRunOutFigure() const;

    bool leftRoomFirst = false;
    bool destroying = false;
    std::vector<PathPoint*> lePath;
};

} // namespace Wispen
