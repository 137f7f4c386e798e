// TouchGestureResolver: tells whether a finger's stroke is horizontal, vertical or circular. The
// stroke's points (in viewport units) are kept in a ring of a fixed size; a point is taken only
// when it lies farther than the minimum step from the last one taken (the first point after a
// reset is always taken), and the stroke is judged anew after every point taken.
//
// Each step is straight when it turns less than 5 degrees from the step before (vertical or
// horizontal by its larger component), angular when it turns less than 45, and a conflict when it
// turns more than 90. The stroke is circular with no conflict and more angular steps than
// horizontal ones (over a fifth of them), else vertical or horizontal by the larger straight share
// (over three tenths), else none. The first step after a reset measures from the last point of
// the stroke before, so it is left out while the ring is not yet full.
#pragma once

#include "games/sushi/Export.h"

#include "engine/core/Math.h"

#include <vector>

namespace Maroki {

enum class TouchGestureType { None = 0, Horizontal = 1, Vertical = 2, Circular = 3 };

struct GAMES_SUSHI_API GesturePoint {
    bool isSet = false;
    engine::Vector2 position{0.0f};
    engine::Vector2 direction{0.0f}; // unit, from the point before
    float angle = 0.0f;              // degrees in [0, 360) of the step from the point before
    float angleDeviation = 0.0f;     // degrees between this step and the step before
    float distance = 0.0f;           // the step's length

    void SetFrom(const GesturePoint& other);
    void Reset();
};

class GAMES_SUSHI_API TouchGestureResolver {
public:
    TouchGestureResolver(float minimumStepDistance, int rememberedPoints);

    float addMemoryPointMinDistance = 0.02f;
    int gesturePointMemorySamples = 10;
    float circularFilterSensitivity = 0.2f;
    float verticalFilterSensitivity = 0.3f;
    float horizontalFilterSensitivity = 0.3f;
    float straightStrokeMax = 5.0f;
    float angularStrokeMax = 45.0f;
    float directionalConflictAngleMax = 90.0f;
    // A copy of the latest point taken (it outlives a reset).
    GesturePoint lastGestureAdded;

    // False when the point is too close to the last one taken.
    bool TryAddGesturePoint(engine::Vector2 viewportPosition);
    TouchGestureType GetCurrentTouchGestureType() const { return _currentTouchGestureType; }
    void ResetGesturePoints();
    // atan2(a.y - b.y, a.x - b.x) in degrees, in [0, 360).
    static float GetAngleDegrees(engine::Vector2 a, engine::Vector2 b);

private:
    void Resolve();

    TouchGestureType _currentTouchGestureType = TouchGestureType::None;
    std::vector<GesturePoint> _touchGesturePoints;
    int _touchGesturePointIndex = 0;
    int _prevTouchGesturePointIndex = 0;
    int _totalMemoriesAddedOverTouch = 0;
};

} // namespace Maroki
