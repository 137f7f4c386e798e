/*
 * Finds the cheapest route between two doors over linked path points, spreading costs out from the
 * start and then walking back from the end. The search state lives in the points themselves, so
 * SetupMyPoints has to reset them before each search. A link costs its squared length: one link of
 * 4 costs 16, two of 2 cost 8, so routes of short links are favoured.
 */
#include "games/ghost_house/house/PathFinder.h"

#include "games/ghost_house/house/Doors.h"
#include "games/ghost_house/house/RoomsHandler.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace Wispen {

void PathFinder::SetupMyPoints(CRoom* room) {
    const std::string name = room && room->gameObject() ? room->gameObject()->name() : std::string();
    // The scan of all loaded scenes is repeated when the room's name changes or the last scan
    // found nothing.
    if (name != testRoomName || myPoints.empty()) {
        myPoints.clear();
        for (auto& scene : engine::SceneManager::GetLoadedScenes())
            for (auto& root : scene.GetRootGameObjects())
                for (auto& p : root->GetComponentsInChildren<PathPoint>()) myPoints.push_back(p.get());
        testRoomName = name;
    }
    for (PathPoint* p : myPoints) {
        p->originatorPoint = nullptr;
        p->searchFlag = false;
        p->moveDistSqr = std::numeric_limits<float>::infinity();
    }
}

bool PathFinder::HasPoints(CRoom* room) {
    if (!room) return false;
    SetupMyPoints(room);
    return !myPoints.empty();
}

PathPoint* PathFinder::FindPointByDoorName(const std::string& doorName) const {
    for (PathPoint* p : myPoints)
        if (p->myDoor && p->myDoor->levelToLoad == doorName) return p;
    return nullptr;
}

void PathFinder::MarkPath(PathPoint* start) {
    start->searchFlag = true;
    start->moveDistSqr = 0;
    for (;;) {
        // Collected first, since the loop below flags points for the next round.
        std::vector<PathPoint*> flagged;
        for (PathPoint* p : myPoints)
            if (p->searchFlag) flagged.push_back(p);
        if (flagged.empty()) break;
        for (PathPoint* p : flagged) {
            p->searchFlag = false;
            const engine::Vector3 at = p->transform()->position();
            for (PathPoint* n : p->points) {
                if (!n) continue;
                const engine::Vector3 d = n->transform()->position() - at;
                const float c = p->moveDistSqr + glm::dot(d, d);
                // Strictly cheaper only: an equal cost does not flag the point again, so the
                // rounds come to an end.
                if (n->moveDistSqr > c) {
                    n->originatorPoint = p;
                    n->moveDistSqr = c;
                    n->searchFlag = true;
                }
            }
        }
    }
}

std::vector<PathPoint*> PathFinder::GetPathAndSetDistance(const std::string& from, const std::string& to) {
    SetupMyPoints(RoomsHandler::GetCurrentRoom());
    PathPoint* start = FindPointByDoorName(from);
    if (!start) {
        engine::Debug::LogError("No startpoint for path zomg D:");
        return {};
    }
    PathPoint* end = FindPointByDoorName(to);
    if (!end) {
        engine::Debug::LogError("No endpoint for path zomg D:");
        return {};
    }
    // An end that was not reached has no originator, so the result is then the end point alone, as
    // it is when both doors are the same.
    MarkPath(start);
    std::vector<PathPoint*> path;
    // A point list with a cycle of originators cannot happen (costs only fall), but stay bounded.
    for (PathPoint* p = end; p && path.size() <= myPoints.size(); p = p->originatorPoint) path.insert(path.begin(), p);
    return path;
}

} // namespace Wispen
