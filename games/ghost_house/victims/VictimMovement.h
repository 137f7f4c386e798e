// VictimMovement: how a victim gets about. Its walks and runs turn into the movers' direction
// animations; it idles, strolls between the room's edges, walks to the objects that lure it (the
// last stored spots are the ones in force) and back out along the spots it passed. A part of
// VictimContainer, which owns it; the container and its other parts call it and read its state.
#pragma once

#include "games/ghost_house/Export.h"

#include "games/ghost_house/base/ContainerPart.h"
#include "games/ghost_house/house/RoomsHandler.h"

#include "engine/core/Math.h"
#include "engine/core/Routine.h"

#include <string>
#include <vector>

namespace Wispen {

class InteractiveObjectContainer;
class Move;
class VictimContainer;

class GAMES_GHOST_HOUSE_API VictimMovement : public ContainerPart<VictimContainer> {
public:
    using ContainerPart::ContainerPart;

    // Idling, strolling and lures.
    void TryIdle();
    void CheckAssetBundleFinishedThenLure();
    void CheckLureObjects();
    void WalkToDestination(engine::Vector2 destination);
    void StopMoving();
    void StopMovingIfMoving();
    void QueueInteractAnimations(InteractiveObjectContainer* object);
    void StoreTransformAndReact(InteractiveObjectContainer* lure);
    void StoreTransformLowPrio(InteractiveObjectContainer* lure);
    void RemoveTransform(const StoreTransforms::Array& spots);
    // The objects already on as the victim starts: their spots stored, their animations asked for.
    std::vector<InteractiveObjectContainer*> StoreTurnedOnInteractiveObjects(std::vector<std::string>& forceLoad);
    void GoToTurnedOnInteractiveObjects(const std::vector<InteractiveObjectContainer*>& objects);
    // The spots passed on the way in, walked back along on the way out.
    void StoreForBackTrack(engine::Vector2 position);
    void UnloadBackTrack(engine::Vector2 position);
    // The movers' direction callbacks, set once their animators are there.
    void SetWalkMoverActions();
    void SetRunMoverActions();

    StoreTransforms storeLureObjects;
    std::vector<engine::Vector2> backTrackPositions;
    bool foundInteractiveObjectOnStart = false;

private:
    using MoveAnimDelegate = void (VictimMovement::*)(float);

    bool ShouldBackTrack() const;
    void MoveToTransform(const StoreTransforms::Array& spots);
    void WalkToRandomX();
    void StartWalk(Move& mover, std::vector<engine::Vector2> destinations, float speed);
    void WalkRight(float speed);
    void WalkLeft(float speed);
    void WalkUp(float speed);
    void WalkDown(float speed);
    void RunRight(float speed);
    void RunLeft(float speed);
    void RunUp(float speed);
    void RunDown(float speed);
    void WalkDirection(int index, float speed, MoveAnimDelegate again);
    void RunDirection(int index, float speed, MoveAnimDelegate again);
    void TryMoveAnimAgain(MoveAnimDelegate again, float speed);
    engine::Routine MoveAnimAgainNextFrame(MoveAnimDelegate again, float speed, int index);

    int moveAnimAgainIndex = 0;
};

} // namespace Wispen
