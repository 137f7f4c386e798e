// What both rolls' food carriers share (RollingIngredientsSubComponent.h).
#include "games/sushi/tools/rolling/RollingIngredientsSubComponent.h"

#include "games/sushi/food/Food.h"
#include "games/sushi/tools/rolling/RollingUtils.h"

#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"

#include <algorithm>

namespace Maroki {

// Saves and restores the poses of the foods on a roll, and gives the shapes' carriers a food's
// size and curve values. To keep foods in place while the root moves,
// GetIngredientsWorldPositionsAndRotation is called before the move and RePivotIngredients after
// it, with the list in the same order. ResetIngredients instead goes back to the pose stored in
// each ingredient.
engine::Vector3 RollingIngredientsSubComponent::FoodExtents(const RollIngredient& ingredient) {
    if (!ingredient.food || !ingredient.food->foodInstance || !ingredient.food->foodInstance->displayMesh)
        return engine::Vector3(0.0f);
    return ingredient.food->foodInstance->displayMesh->bounds().extents;
}

float RollingIngredientsSubComponent::CurveAt(const engine::AnimationCurve curve_groups::RollTool::*curve, float t,
                                              float whenMissing) const {
    return RollingUtils::CurveOr(curves ? &(curves->*curve) : nullptr, t, whenMissing);
}

void RollingIngredientsSubComponent::ResetIngredients(std::vector<RollIngredient>& rollIngredients) const {
    for (auto& ingredient : rollIngredients) {
        auto t = ingredient.food ? ingredient.food->transform() : nullptr;
        if (!t) continue;
        // The stored pose is written as a local one, so it fits only under the parent it was taken
        // for.
        t->SetLocalPosition(ingredient.origTransform.position);
        t->SetLocalRotation(ingredient.origTransform.rotation);
        t->SetLocalScale(ingredient.origTransform.localScale);
    }
}

std::vector<TransformState> RollingIngredientsSubComponent::GetIngredientsWorldPositionsAndRotation(
    const std::vector<RollIngredient>& rollIngredients) const {
    std::vector<TransformState> states;
    states.reserve(rollIngredients.size());
    for (const auto& ingredient : rollIngredients) {
        auto t = ingredient.food ? ingredient.food->transform() : nullptr;
        // A missing food still gets an entry, or every later state would go to the wrong food.
        states.push_back(t ? TransformState(*t) : TransformState());
    }
    return states;
}

void RollingIngredientsSubComponent::RePivotIngredients(std::vector<RollIngredient>& rollIngredients,
                                                        const std::vector<TransformState>& worldStates) const {
    const size_t count = std::min(rollIngredients.size(), worldStates.size());
    for (size_t i = 0; i < count; ++i) {
        auto t = rollIngredients[i].food ? rollIngredients[i].food->transform() : nullptr;
        // Paired by index. Scale is left alone, so a squashed food stays squashed.
        if (t) t->SetPositionAndRotation(worldStates[i].position, worldStates[i].rotation);
    }
}

} // namespace Maroki
