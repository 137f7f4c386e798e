// Corridor paths: PathPoint is a node of a room's path graph (a door may stand at it, a walker
// may stop for breath at it); PathFinder finds the chain of points from the door to one room to
// the door to another. A path's cost is the sum of its legs' squared lengths, so several short
// legs are preferred to one long leg of the same total length.
#pragma once

#include "games/ghost_house/Export.h"

#include "engine/core/Component.h"

#include <limits>
#include <string>
#include <vector>

namespace Wispen {

class CRoom;
class DoorContainer;

class GAMES_GHOST_HOUSE_API PathPoint : public engine::Component {
public:
    DoorContainer* myDoor = nullptr;
    std::vector<PathPoint*> points; // neighbours: directed edges, as authored
    bool pantingPoint = false;
    engine::Transform* myTransform = nullptr;
    void Awake() override { myTransform = transform().get(); }

    // Written by the search.
    PathPoint* originatorPoint = nullptr;
    float moveDistSqr = std::numeric_limits<float>::infinity();
    bool searchFlag = false;
};

class GAMES_GHOST_HOUSE_API PathFinder {
public:
    std::string testRoomName;
    std::vector<PathPoint*> myPoints;

    bool HasPoints(CRoom* room);
    void SetupMyPoints(CRoom* room);
    PathPoint* FindPointByDoorName(const std::string& doorName) const;
    void MarkPath(PathPoint* start);
    // Start first; empty when the start is missing, the end alone when it cannot be reached.
    std::vector<PathPoint*> GetPathAndSetDistance(const std::string& from, const std::string& to);
};

} // namespace Wispen
