// Carries the foods lying on the sheets along with a hand roll: a food too far out is drawn in
// toward the cone, a long one turns to lie along the cone's axis, it is squashed to fit, wrapped
// onto the cone once the fold has passed it (at its distance from the tip, turned about the axis by
// its angle from it) and pushed along the axis by pressing fingers (putting back and keeping the
// world poses: RollingIngredientsSubComponent).
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/tools/rolling/ConeRollShapeData.h"
#include "games/sushi/tools/rolling/RollIngredient.h"
#include "games/sushi/tools/rolling/RollingDataContainer.h"
#include "games/sushi/tools/rolling/RollingIngredientsSubComponent.h"
#include "games/sushi/tools/rolling/RollingPressurePoint.h"

#include <vector>

namespace Maroki {

class GAMES_SUSHI_API RollingConeIngredientsSubComponent : public RollingIngredientsSubComponent {
public:
    using RollingIngredientsSubComponent::RePivotIngredients;

    void RollIngredients(const RollingDataContainer& rollingData, const ConeRollShapeData& coneRollData,
                         std::vector<RollIngredient>& rollIngredients,
                         const std::vector<RollingPressurePoint>* pressurePoints) const;
    void SetAlignAnimationTime(const RollingDataContainer& rollingData, const ConeRollShapeData& coneRollData,
                               RollIngredient& rollIngredient, const engine::Vector3& projectedRollingAxis) const;
    engine::Vector3 GetSuckedInPosition(const RollingDataContainer& rollingData, const ConeRollShapeData& coneRollData,
                                        const RollIngredient& rollIngredient) const;
    engine::Quaternion GetRotation(const RollingDataContainer& rollingData, const ConeRollShapeData& coneRollData,
                                   const RollIngredient& rollIngredient, const engine::Vector3& projectedRollingAxis,
                                   bool behindFoldingPlane) const;
    engine::Vector3 GetScale(const RollingDataContainer& rollingData, const ConeRollShapeData& coneRollData,
                             const RollIngredient& rollIngredient, bool behindFoldingPlane) const;
    void RePivotIngredients(std::vector<RollIngredient>& rollIngredients,
                            const std::vector<engine::Vector3>& worldPositions,
                            const engine::Quaternion& rotation) const;
    std::vector<engine::Vector3> GetIngredientsWorldPositions(const std::vector<RollIngredient>& rollIngredients) const;
    void Bake(std::vector<RollIngredient>&) const {}
};

} // namespace Maroki
