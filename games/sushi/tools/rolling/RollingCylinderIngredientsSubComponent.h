// Carries the foods lying on the sheets along with a straight roll: a food too far out is drawn in
// toward the roll, a long one turns to lie along the roll's axis (whichever way is nearer, kept for
// the roll), it is squashed to fit, wound round with the sheet once the fold has passed it, and
// pushed sideways and squeezed by pressing fingers (putting back and keeping the world poses:
// RollingIngredientsSubComponent).
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/tools/rolling/CylinderRollShapeData.h"
#include "games/sushi/tools/rolling/RollIngredient.h"
#include "games/sushi/tools/rolling/RollingDataContainer.h"
#include "games/sushi/tools/rolling/RollingIngredientsSubComponent.h"
#include "games/sushi/tools/rolling/RollingPressurePoint.h"

#include <vector>

namespace Maroki {

class GAMES_SUSHI_API RollingCylinderIngredientsSubComponent : public RollingIngredientsSubComponent {
public:
    void RollIngredients(const RollingDataContainer& rollingData, const CylinderRollShapeData& cylinderRolldata,
                         std::vector<RollIngredient>& rollIngredients,
                         const std::vector<RollingPressurePoint>* pressurePoints) const;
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
