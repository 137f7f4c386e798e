/*
 * Moves a transform with two coroutines that advance it a little each frame. DoMove visits a list
 * of points one axis at a time, with an optional return to floor height first, while DoPathMove
 * goes in straight lines between path points and can join the path part-way by time. Both tell
 * their listeners about direction, speed and position through optional delegates, and both read
 * curSpeedMultiplier on each step, so a change of pace shows at once. StopMoving ends either one:
 * cleared flags stop DoMove's loops, and a raised stamp makes DoPathMove give up.
 */
#include "games/ghost_house/victims/Move.h"

#include "games/ghost_house/base/Events.h"
#include "games/ghost_house/base/Messenger.h"
#include "games/ghost_house/house/PathFinder.h"
#include "games/ghost_house/house/RoomsHandler.h"
#include "games/ghost_house/kit/DeviceMemory.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace Wispen {

namespace {
// Compares the squared distance with 1e-10, so points closer than 0.00001 units count as the same
// and no square root is needed.
bool SamePoint(engine::Vector2 a, engine::Vector2 b) {
    const engine::Vector2 d = a - b;
    return d.x * d.x + d.y * d.y < 1e-10f;
}
// A vector of almost no length gives zero instead of a division by nearly nothing; callers then
// have no direction to move in.
engine::Vector2 Normalised(engine::Vector2 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    return length > 1e-5f ? v / length : engine::Vector2(0.0f);
}
float Length(engine::Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
} // namespace

// The only constructor here that switches fixedY on: DoMove will then go through fixedYPos before
// walking sideways. The chance is the one DoPathMove tests at panting points.
Move::Move(engine::Transform* t, float speedX, float speedY, float speedXMultiplier, float speedYMultiplier,
           float fixedYPos, float chance)
    : LightComponentBase(t), fixedY(true), fixedYValue(fixedYPos), moveSpeedX(speedX), moveSpeedY(speedY),
      moveSpeedMultiplierX(speedXMultiplier), moveSpeedMultiplierY(speedYMultiplier), pantingChance(chance) {}

Move::Move(engine::Transform* t, float speedX, float speedY, float speedXMultiplier, float speedYMultiplier)
    : LightComponentBase(t), moveSpeedX(speedX), moveSpeedY(speedY), moveSpeedMultiplierX(speedXMultiplier),
      moveSpeedMultiplierY(speedYMultiplier) {}

// DoMove reads these on its next step. DoPathMove takes its speed and axis multiplier at the start
// of a segment, so between points it keeps the old ones until the next segment.
void Move::SetSpeeds(float speedX, float speedY, float speedMultiplierX, float speedMultiplierY) {
    moveSpeedX = speedX;
    moveSpeedY = speedY;
    moveSpeedMultiplierX = speedMultiplierX;
    moveSpeedMultiplierY = speedMultiplierY;
}

engine::Vector2 Move::Position2() const {
    const engine::Vector3 p = myTransform->position();
    return {p.x, p.y};
}

void Move::SendIsMovingDelegate() {
    if (Moving) Moving(myTransform->position());
}

// Expects 1 or -1; with any other direction, or with no listener set, nothing is called.
void Move::DelegateHorizontalDirection(int direction, float speed) {
    if (direction == 1 && MovingRight) MovingRight(speed);
    else if (direction == -1 && MovingLeft) MovingLeft(speed);
}

void Move::DelegateVerticalDirection(int direction, float speed) {
    if (direction == 1 && MovingUp) MovingUp(speed);
    else if (direction == -1 && MovingDown) MovingDown(speed);
}

// Announces the main direction of a path segment and returns whether it is vertical, which the
// caller uses to pick the matching speed. A zero direction chooses no delegate.
bool Move::DelegatePathDirection(engine::Vector2 dir, float speed) {
    const bool vertical = GetPathDir(dir);
    const MoveDelegate* chosen = nullptr;
    float axis = moveSpeedMultiplierX;
    if (vertical) {
        axis = moveSpeedMultiplierY;
        if (dir.y < 0) chosen = &MovingDown;
        else if (dir.y > 0) chosen = &MovingUp;
    } else {
        if (dir.x < 0) chosen = &MovingLeft;
        else if (dir.x > 0) chosen = &MovingRight;
    }
    // Remembering the last delegate by address keeps a run of segments in one direction from
    // announcing it again: two segments to the right call MovingRight once. An unset delegate is
    // not remembered.
    if (chosen && *chosen && chosen != saveMoveDelegate) {
        saveMoveDelegate = chosen;
        (*chosen)(axis * speed);
    }
    return vertical;
}

// Clearing the flags lets DoMove fall out of its current leg and skip the remaining ones, with the
// reached flag of an unfinished leg still false, so no arrival is reported for it. Raising the
// stamp does the same job for DoPathMove, whose loops compare it with their own copy.
void Move::StopMoving() {
    stopIterating = true;
    isPathMoving = isMoving = isResettingY = isMovingX = isMovingY = false;
    ++pathMovingStamp;
}

// Listeners get the product with dirMultiplier, the multiplier of the axis now in use, so that
// they see the effective pace.
void Move::OverrideSpeedMultiplier(float m) {
    curSpeedMultiplier = m;
    if (ChangeSpeedMultiplierDelegate) ChangeSpeedMultiplierDelegate(dirMultiplier * m);
}

// One frame of vertical travel, shared by the return to the floor and the climb to a target. It
// may overshoot; the calling loop checks for that and snaps the height.
void Move::VerticalStep(int direction) {
    engine::Vector3 p = myTransform->position();
    p.y += direction * moveSpeedY * engine::Time::deltaTime() * curSpeedMultiplier * moveSpeedMultiplierY;
    myTransform->SetPosition(p);
    SendIsMovingDelegate();
}

// Takes the list by value because the coroutine keeps running over many frames after the caller's
// own list may be gone. Each point is handled as up to three legs: to the floor, across, then up
// or down.
engine::Routine Move::DoMove(std::vector<engine::Vector2> destinations, float speedMultiplier) {
    stopIterating = false;
    bool floorReached = false;
    curSpeedMultiplier = speedMultiplier;
    if (ChangeSpeedMultiplierDelegate) ChangeSpeedMultiplierDelegate(speedMultiplier * dirMultiplier);
    // An empty list still sets the speed but reports no arrival, and leaving here keeps back()
    // below from being called on it.
    if (destinations.empty()) co_return;
    // Already standing on the last point: the whole route is skipped, yet each sub-goal is
    // reported and the flags are set, so listeners get the same closing events as after a walk.
    if (SamePoint(Position2(), destinations.back())) {
        reachedX = reachedY = true;
        if (OnSubGoalReached)
            for (const engine::Vector2& d : destinations) OnSubGoalReached(d);
    } else {
        for (const engine::Vector2& d : destinations) {
            moveToX = d.x;
            moveToY = d.y;
            reachedX = reachedY = false;
            isMoving = true;
            const engine::Vector3 at = myTransform->position();
            // The floor leg is needed only when both height and x must change and the floor has
            // not been reached earlier in this run. With the floor at 0, going from (1, 2) to (5,
            // 3) leads down to (1, 0), across to (5, 0) and up to (5, 3), while going from (1, 2)
            // to (1, 3) is a straight climb.
            const bool skipFloor = !fixedY || floorReached || at.y == fixedYValue ||
                                   engine::Mathf::Approximately(at.y, d.y) || at.x == d.x;
            if (!skipFloor) {
                const int direction = fixedYValue > at.y ? 1 : -1;
                dirMultiplier = moveSpeedMultiplierY;
                isResettingY = true;
                DelegateVerticalDirection(direction, moveSpeedMultiplierY * curSpeedMultiplier);
                while (isResettingY) {
                    VerticalStep(direction);
                    engine::Vector3 p = myTransform->position();
                    // A step rarely lands exactly on the floor, so passing it counts too. From
                    // 0.03 a step of -0.05 gives -0.02, which is put back to 0.
                    if (HasPassedDestination(direction, fixedYValue, p.y) || p.y == fixedYValue) {
                        p.y = fixedYValue;
                        myTransform->SetPosition(p);
                        isResettingY = false;
                        floorReached = true;
                    }
                    co_await engine::NextFrame();
                }
            }
            // StopMoving may have been called during the floor leg; isMoving is then false and
            // both remaining legs are skipped.
            if (isMoving) {
                if (engine::Mathf::Approximately(myTransform->position().x, moveToX)) {
                    reachedX = true;
                } else {
                    // The direction is fixed for the whole leg, since the overshoot test below
                    // needs to know from which side the target was approached.
                    const int direction = GetDirection(moveToX, myTransform->position().x);
                    dirMultiplier = moveSpeedMultiplierX;
                    DelegateHorizontalDirection(direction, moveSpeedMultiplierX * curSpeedMultiplier);
                    isMovingX = true;
                    while (isMovingX) {
                        engine::Vector3 p = myTransform->position();
                        p.x += direction * moveSpeedX * engine::Time::deltaTime() * curSpeedMultiplier *
                               moveSpeedMultiplierX;
                        myTransform->SetPosition(p);
                        SendIsMovingDelegate();
                        // On overshoot x is set to the target exactly, so the vertical leg and the
                        // next point start from a clean value.
                        if (HasPassedDestination(direction, moveToX, p.x) || p.x == moveToX) {
                            p.x = moveToX;
                            myTransform->SetPosition(p);
                            isMovingX = false;
                            reachedX = true;
                        }
                        co_await engine::NextFrame();
                    }
                }
            }
            if (isMoving) {
                if (engine::Mathf::Approximately(myTransform->position().y, moveToY)) {
                    reachedY = true;
                } else {
                    const int direction = GetDirection(moveToY, myTransform->position().y);
                    dirMultiplier = moveSpeedMultiplierY;
                    DelegateVerticalDirection(direction, moveSpeedMultiplierY * curSpeedMultiplier);
                    isMovingY = true;
                    while (isMovingY) {
                        VerticalStep(direction);
                        engine::Vector3 p = myTransform->position();
                        if (HasPassedDestination(direction, moveToY, p.y) || p.y == moveToY) {
                            p.y = moveToY;
                            myTransform->SetPosition(p);
                            isMovingY = false;
                            reachedY = true;
                        }
                        co_await engine::NextFrame();
                    }
                }
                isMoving = false;
            }
            // A leg cut short leaves its flag false, so a sub-goal is reported only when both
            // coordinates were reached.
            if (reachedX && reachedY && OnSubGoalReached) OnSubGoalReached(d);
            if (stopIterating) break;
        }
    }
    // The flags describe the last point handled, so a walk stopped in the middle of a leg ends
    // without the reached events.
    if (reachedX && reachedY) {
        if (shouldSendReachedMessage) Messenger::Broadcast<engine::Vector2>(Events::Reached, destinations.back());
        if (ReachedDestination) ReachedDestination();
    }
}

// Places the transform where it would be after timeBase seconds on the path and returns the index
// of the point to head for next. A negative time means it has yet to arrive at the first point,
// and zero puts it right there. An empty path gives 0, which leaves DoPathMove no segment to walk.
int Move::SetPathIndexAndStartPos(float timeBase) {
    auto at = [this](size_t i) {
        const engine::Vector3 p = curDestinations[i]->transform()->position();
        return engine::Vector2(p.x, p.y);
    };
    const size_t n = curDestinations.size();
    if (n == 0) return 0;
    if (timeBase < 0) {
        // Starts behind the first point, on the line of the first segment drawn backwards. With
        // points (0, 0) and (10, 0), a horizontal speed of 3 and a time of -2, the start is (-6,
        // 0). A single point gives no direction, so the start is the point itself.
        const engine::Vector2 u = n > 1 ? Normalised(at(1) - at(0)) : engine::Vector2(0.0f);
        const float s = std::abs(u.y) > 0.9f ? moveSpeedY : moveSpeedX;
        const engine::Vector2 p = at(0) - std::abs(timeBase) * u * s;
        myTransform->SetPosition({p.x, p.y, 0});
        return 0;
    }
    if (timeBase > 0) {
        // Uses up the time segment by segment, then interpolates in the one where it runs out.
        // With points at x 0, 4 and 10 and a rate of 2, the segments take 2 and 3 seconds; a time
        // of 3.5 leaves 1.5 for the second, so the start is x 7 and the next index is 2.
        for (size_t i = 0; i + 1 < n; ++i) {
            const float t = TimeDist(at(i), at(i + 1));
            if (timeBase > t) {
                timeBase -= t;
                continue;
            }
            const engine::Vector2 p = at(i) + (at(i + 1) - at(i)) * std::clamp(t > 0 ? timeBase / t : 1.0f, 0.0f, 1.0f);
            myTransform->SetPosition({p.x, p.y, 0});
            return static_cast<int>(i + 1);
        }
        // The time exceeds the whole path: the start is set nine tenths along the last segment, so
        // there is still a short way to walk before the final point is reported. With a single
        // point the position is left as it is.
        if (n >= 2) {
            const engine::Vector2 p = at(n - 2) + (at(n - 1) - at(n - 2)) * 0.9f;
            myTransform->SetPosition({p.x, p.y, 0});
        }
        return static_cast<int>(n - 1);
    }
    myTransform->SetPosition(curDestinations[0]->transform()->position());
    return 1;
}

float Move::TimeDist(engine::Vector2 start, engine::Vector2 end) const {
    const engine::Vector2 d = end - start;
    const float s = std::abs(Normalised(d).y) > 0.9f ? moveSpeedY : moveSpeedX;
    const float rate = s * curSpeedMultiplier;
    return rate > 0 ? Length(d) / rate : 0.0f;
}

// Adds the rest of the current segment to the later ones. Once the last point is behind, the
// result is the time since then as a negative number: a stamp of 10 read at time 12 gives -2.
float Move::GetTimeLeftOnPath() const {
    const size_t n = curDestinations.size();
    if (curDestIndex >= static_cast<int>(n)) return leftRoomTimeStamp - engine::Time::time();
    auto at = [this](size_t i) {
        const engine::Vector3 p = curDestinations[i]->transform()->position();
        return engine::Vector2(p.x, p.y);
    };
    float left = TimeDist(Position2(), at(static_cast<size_t>(curDestIndex)));
    for (size_t i = static_cast<size_t>(curDestIndex); i + 1 < n; ++i) left += TimeDist(at(i), at(i + 1));
    return left;
}

engine::Routine Move::DoPathMove(float timeBase, std::vector<PathPoint*> destinations, float speedMultiplier) {
    // Each run keeps its own stamp. A newer run or StopMoving raises the shared one, and the older
    // coroutine sees the difference when it next resumes, so two runs never go on steering the
    // transform together.
    const int stamp = ++pathMovingStamp;
    isPathMoving = true;
    // These keep the last segment's values for the walk after the final point. If no segment is
    // walked they stay zero and the transform stands still.
    engine::Vector2 direction(0.0f);
    float speed = 0;
    // Forgotten at the start, so that the first segment announces its direction even if the
    // previous run ended in the same one.
    saveMoveDelegate = nullptr;
    curDestinations = std::move(destinations);
    // Must be set before the start position is worked out, because TimeDist divides by a rate that
    // includes it.
    curSpeedMultiplier = speedMultiplier;
    if (ChangeSpeedMultiplierDelegate) ChangeSpeedMultiplierDelegate(speedMultiplier * dirMultiplier);
    const int index = SetPathIndexAndStartPos(timeBase);
    for (curDestIndex = index; stamp == pathMovingStamp && curDestIndex < static_cast<int>(curDestinations.size()) &&
                               curDestinations[static_cast<size_t>(curDestIndex)];
         ++curDestIndex) {
        PathPoint* point = curDestinations[static_cast<size_t>(curDestIndex)];
        const engine::Vector2 start = Position2();
        const engine::Vector3 endPoint = point->transform()->position();
        const engine::Vector2 end(endPoint.x, endPoint.y);
        direction = Normalised(end - start);
        speed = moveSpeedX;
        dirMultiplier = moveSpeedMultiplierX;
        // Speed and multiplier have to come from the same axis, so both are switched together when
        // the segment counts as vertical.
        if (DelegatePathDirection(direction, curSpeedMultiplier)) {
            speed = moveSpeedY;
            dirMultiplier = moveSpeedMultiplierY;
        }
        const float length = Length(end - start);
        // The segment is walked as a fraction v from 0 to 1. With length 4 and speed 2 the rate is
        // 0.5, so at multipliers of 1 a frame of 0.1 seconds adds 0.05. A segment of no length
        // starts at 1 and is skipped, which also avoids dividing by zero.
        const float rate = length > 0 ? speed / length : 0.0f;
        float v = length > 0 ? 0.0f : 1.0f;
        while (stamp == pathMovingStamp && v < 1) {
            // Capping at 1 makes the last step land on the end point, so overshoot does not build
            // up from segment to segment.
            v = std::min(1.0f, v + rate * engine::Time::deltaTime() * curSpeedMultiplier * dirMultiplier);
            const engine::Vector2 p = start + (end - start) * v;
            myTransform->SetPosition({p.x, p.y, 0});
            SendIsMovingDelegate();
            co_await engine::NextFrame();
        }
        // Another run may own the shared fields by now, so this one leaves without touching them.
        if (stamp != pathMovingStamp) co_return;
        // The random number is drawn only at a panting point on a device not marked low on memory,
        // and a chance of 0 never passes the strict comparison.
        if (!DeviceMemory::isLow && point->pantingPoint && engine::Random::value() < pantingChance) {
            // Cleared so that the next segment announces its direction again after the pause, even
            // when it has not changed. The wait below ends when panting is cleared or the stamp
            // moves on.
            saveMoveDelegate = nullptr;
            panting = true;
            if (PantingDelegate) PantingDelegate();
            while (panting && stamp == pathMovingStamp) co_await engine::NextFrame();
        }
    }
    // GetTimeLeftOnPath counts from this moment once the index has run past the last point.
    leftRoomTimeStamp = engine::Time::time();
    if (stamp == pathMovingStamp && ReachedFinalPathPoint) ReachedFinalPathPoint();
    // After the final point the transform keeps going in the last segment's direction until the
    // stamp changes, so the end of the path does not bring it to a halt. If that segment had no
    // length, the direction is zero and it stays put.
    while (stamp == pathMovingStamp) {
        float m = 0;
        if (speed == moveSpeedX) m = moveSpeedMultiplierX;
        else if (speed == moveSpeedY) m = moveSpeedMultiplierY;
        engine::Vector3 p = myTransform->position();
        p.x += direction.x * speed * engine::Time::deltaTime() * curSpeedMultiplier * m;
        p.y += direction.y * speed * engine::Time::deltaTime() * curSpeedMultiplier * m;
        myTransform->SetPosition(p);
        SendIsMovingDelegate();
        co_await engine::NextFrame();
    }
}

} // namespace Wispen
