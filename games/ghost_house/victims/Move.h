// Move: the scripted walker the people of the house use. A walk goes through a list of
// destinations in straight legs, one axis at a time (first down or up to the floor line when the
// walker has one); a path walk runs along a corridor's path points, may stop for breath at a
// panting point, and keeps going in its last direction once the points are behind it. The owner
// hears which way each leg goes (to switch its animation), every step (for its depth) and the
// arrivals. The walks are routines the owner starts on itself.
#pragma once

#include "games/ghost_house/Export.h"

#include "games/ghost_house/kit/LightComponents.h"

#include "engine/core/Math.h"
#include "engine/core/Routine.h"

#include <functional>
#include <vector>

namespace Wispen {

class PathPoint;

class GAMES_GHOST_HOUSE_API Move : public LightComponentBase {
public:
    using ReachDelegate = std::function<void()>;
    using MoveDelegate = std::function<void(float)>;
    using MoveWithVectorDelegate = std::function<void(engine::Vector3)>;
    using OnSubGoalReachedDelegate = std::function<void(engine::Vector2)>;

    // A walker with a floor line at `fixedYPos`.
    Move(engine::Transform* t, float speedX, float speedY, float speedXMultiplier, float speedYMultiplier,
         float fixedYPos, float pantingChance);
    // A walker without a floor line.
    Move(engine::Transform* t, float speedX, float speedY, float speedXMultiplier, float speedYMultiplier);

    bool fixedY = false;
    float fixedYValue = 0;
    bool shouldSendReachedMessage = false;
    ReachDelegate ReachedDestination, ReachedFinalPathPoint, PantingDelegate;
    MoveDelegate MovingRight, MovingLeft, MovingUp, MovingDown, ChangeSpeedMultiplierDelegate;
    MoveWithVectorDelegate Moving;
    OnSubGoalReachedDelegate OnSubGoalReached;

    void SetSpeeds(float speedX, float speedY, float speedMultiplierX, float speedMultiplierY);
    void SetMoveSpeedX(float x) { moveSpeedX = x; }
    void SetFixedY(float y) { fixedYValue = y; }
    void SetFixedYValue(float y) { fixedYValue = y; }

    engine::Routine DoMove(std::vector<engine::Vector2> destinations, float speedMultiplier);
    engine::Routine DoPathMove(float timeBase, std::vector<PathPoint*> destinations, float speedMultiplier);
    void StopMoving();
    bool IsMoving() const { return isMoving || isPathMoving; }
    void OverrideSpeedMultiplier(float m);
    void SetPanting(bool p) { panting = p; }
    bool IsPanting() const { return panting; }
    float GetTimeLeftOnPath() const;
    float TimeDist(engine::Vector2 start, engine::Vector2 end) const;
    int SetPathIndexAndStartPos(float timeBase);
    float speedX() const { return moveSpeedX; }
    float speedY() const { return moveSpeedY; }
    float speedMultiplier() const { return curSpeedMultiplier; }

    static int GetDirection(float moveTo, float alignment) { return moveTo > alignment ? 1 : -1; }
    static bool HasPassedDestination(int direction, float destination, float alignment) {
        return (direction == 1 && destination < alignment) || (direction == -1 && destination > alignment);
    }
    static bool GetPathDir(engine::Vector2 dir) { return std::abs(dir.y) > 0.9f; }

private:
    void DelegateHorizontalDirection(int direction, float speed);
    void DelegateVerticalDirection(int direction, float speed);
    bool DelegatePathDirection(engine::Vector2 dir, float speed);
    void SendIsMovingDelegate();
    void VerticalStep(int direction);
    engine::Vector2 Position2() const;

    float moveSpeedX = 1, moveSpeedY = 1, moveSpeedMultiplierX = 1, moveSpeedMultiplierY = 1;
    bool isMoving = false, isResettingY = false, isMovingX = false, isMovingY = false;
    int pathMovingStamp = 0;
    float moveToX = 0, moveToY = 0;
    bool stopIterating = false, reachedY = false, reachedX = false;
    float pantingChance = 0;
    const MoveDelegate* saveMoveDelegate = nullptr;
    float dirMultiplier = 0;
    std::vector<PathPoint*> curDestinations;
    float curSpeedMultiplier = 0;
    int curDestIndex = 0;
    float leftRoomTimeStamp = 0;
    bool panting = false;
    bool isPathMoving = false;
};

} // namespace Wispen
