// Carries the foods lying on the sheets along with a straight roll: a food too far out is drawn in
// toward the roll, a long one turns to lie along the roll's axis (whichever way is nearer, kept for
// the roll), it is squashed to fit, wound round with the sheet once the fold has passed it, and
// pushed sideways and squeezed by pressing fingers. It also puts the foods back when a roll is
// undone and keeps their world poses while a finished roll's root moves.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/kit/AnimationCurveHubLayout.h"
#include "games/sushi/tools/rolling/CylinderRollShapeData.h"
#include "games/sushi/tools/rolling/RollIngredient.h"
#include "games/sushi/tools/rolling/RollingDataContainer.h"
#include "games/sushi/tools/rolling/RollingPressurePoint.h"

#include <vector>

namespace Maroki {

class GAMES_SUSHI_API RollingCylinderIngredientsSubComponent {
public:
    // The roll-tool curves (none: no drawing in, turning or squashing; foods only wind round).
    const curve_groups::RollTool* curves = nullptr;

    void RollIngredients(const RollingDataContainer& rollingData, const CylinderRollShapeData& cylinderRolldata,
                         std::vector<RollIngredient>& rollIngredients,
                         const std::vector<RollingPressurePoint>* pressurePoints) const;
    void ResetIngredients(std::vector<RollIngredient>& rollIngredients) const;
    std::vector<TransformState> GetIngredientsWorldPositionsAndRotation(
        const std::vector<RollIngredient>& rollIngredients) const;
    void RePivotIngredients(std::vector<RollIngredient>& rollIngredients,
                            const std::vector<TransformState>& worldStates) const;

    void SetAlignAnimationTime(const RollingDataContainer& rollingData, const CylinderRollShapeData& data,
                               RollIngredient& ingredient, float deltaTime) const;
    engine::Vector3 GetSuckedInPosition(const RollingDataContainer& rollingData, const CylinderRollShapeData& data,
                                        const RollIngredient& ingredient) const;
    engine::Quaternion GetRotation(const RollingDataContainer& rollingData, const CylinderRollShapeData& data,
                                   RollIngredient& ingredient) const;
    engine::Vector3 GetScale(const RollingDataContainer& rollingData, const CylinderRollShapeData& data,
                             const RollIngredient& ingredient) const;
};

} // namespace Maroki
