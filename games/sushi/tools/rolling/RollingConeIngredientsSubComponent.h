// Carries the foods lying on the sheets along with a hand roll: a food too far out is drawn in
// toward the cone, a long one turns to lie along the cone's axis, it is squashed to fit, wrapped
// onto the cone once the fold has passed it (at its distance from the tip, turned about the axis by
// its angle from it) and pushed along the axis by pressing fingers. It also puts the foods back when
// a roll is undone and keeps their world poses while a finished roll's root moves.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/kit/AnimationCurveHubLayout.h"
#include "games/sushi/tools/rolling/ConeRollShapeData.h"
#include "games/sushi/tools/rolling/RollIngredient.h"
#include "games/sushi/tools/rolling/RollingDataContainer.h"
#include "games/sushi/tools/rolling/RollingPressurePoint.h"

#include <vector>

namespace Maroki {

class GAMES_SUSHI_API RollingConeIngredientsSubComponent {
public:
    // The roll-tool curves (none: no drawing in, turning, squashing or pushing; foods only wrap).
    const curve_groups::RollTool* curves = nullptr;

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
    void ResetIngredients(std::vector<RollIngredient>& rollIngredients) const;
    void RePivotIngredients(std::vector<RollIngredient>& rollIngredients,
                            const std::vector<TransformState>& worldStates) const;
    void RePivotIngredients(std::vector<RollIngredient>& rollIngredients,
                            const std::vector<engine::Vector3>& worldPositions,
                            const engine::Quaternion& rotation) const;
    std::vector<engine::Vector3> GetIngredientsWorldPositions(const std::vector<RollIngredient>& rollIngredients) const;
    std::vector<TransformState> GetIngredientsWorldPositionsAndRotation(
        const std::vector<RollIngredient>& rollIngredients) const;
    void Bake(std::vector<RollIngredient>&) const {}
};

} // namespace Maroki
