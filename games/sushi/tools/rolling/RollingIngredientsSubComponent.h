// What the straight roll's and the hand roll's food carriers share: the roll-tool curves, putting
// the foods back when a roll is undone, and keeping their world poses while a finished roll's root
// moves. The shapes' own carriers (RollingCylinderIngredientsSubComponent,
// RollingConeIngredientsSubComponent) wind the foods round their rolls.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/kit/AnimationCurveHubLayout.h"
#include "games/sushi/tools/rolling/RollIngredient.h"
#include "games/sushi/tools/rolling/TransformState.h"

#include "engine/core/Math.h"

#include <vector>

namespace Maroki {

class GAMES_SUSHI_API RollingIngredientsSubComponent {
public:
    // The roll-tool curves (none: no drawing in, turning or squashing; foods only wind round).
    const curve_groups::RollTool* curves = nullptr;

    void ResetIngredients(std::vector<RollIngredient>& rollIngredients) const;
    std::vector<TransformState> GetIngredientsWorldPositionsAndRotation(
        const std::vector<RollIngredient>& rollIngredients) const;
    void RePivotIngredients(std::vector<RollIngredient>& rollIngredients,
                            const std::vector<TransformState>& worldStates) const;

protected:
    // The extents of the food's mesh box (zero without a mesh).
    static engine::Vector3 FoodExtents(const RollIngredient& ingredient);
    // The named roll-tool curve at t, or whenMissing without curves or keys.
    float CurveAt(const engine::AnimationCurve curve_groups::RollTool::*curve, float t, float whenMissing) const;
};

} // namespace Maroki
