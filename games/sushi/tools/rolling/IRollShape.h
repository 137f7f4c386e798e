// What the roll mat tool asks of a roll shape: where a roll stands and how far it has come, how it
// starts, follows the finger, completes or rolls back by itself, freezes when done and is undone.
// All positions are in the roll root's space. The starts and touch updates answer whether they
// took the position: a position that is not a number, or a start with no direction to roll in, is
// refused and leaves the roll as it was.
#pragma once

#include "games/sushi/tools/rolling/RollIngredient.h"
#include "games/sushi/tools/rolling/RollingDataContainer.h"
#include "games/sushi/tools/rolling/RollingPressurePoint.h"

#include "engine/core/Math.h"

#include <vector>

namespace Maroki {

class IRollShape {
public:
    virtual ~IRollShape() = default;
    virtual void Init() = 0;
    virtual float GetCompletionRate(const RollingDataContainer& rollingData) const = 0;
    virtual float GetCompletionRate(const RollingDataContainer& rollingData,
                                    const engine::Vector3& localRollPos) const = 0;
    virtual engine::Vector3 GetEndPos(const RollingDataContainer& rollingData,
                                      const engine::Vector3& localPos) const = 0;
    virtual bool RollStart(RollingDataContainer& rollingData, std::vector<RollIngredient>& ingredients,
                           std::vector<RollingPressurePoint>& pressurePoints, const engine::Vector3& localRollPos) = 0;
    virtual bool RollTouchUpdate(RollingDataContainer& rollingData, std::vector<RollIngredient>& ingredients,
                                 std::vector<RollingPressurePoint>& pressurePoints,
                                 const engine::Vector3& localRollPos) = 0;
    // True once the roll is complete.
    virtual bool RollCompletingUpdate(RollingDataContainer& rollingData, std::vector<RollIngredient>& ingredients,
                                      std::vector<RollingPressurePoint>& pressurePoints, float deltaTime) = 0;
    // True once the roll is back behind its start.
    virtual bool RollRollbackUpdate(RollingDataContainer& rollingData, std::vector<RollIngredient>& ingredients,
                                    std::vector<RollingPressurePoint>& pressurePoints, float deltaTime) = 0;
    // Freezes the finished roll; the roll's radius as a world vector along the mat's normal.
    virtual engine::Vector3 Bake(RollingDataContainer& rollingData, std::vector<RollIngredient>& ingredients) = 0;
    virtual void Reset(RollingDataContainer& rollingData, std::vector<RollIngredient>& ingredients) = 0;
};

} // namespace Maroki
