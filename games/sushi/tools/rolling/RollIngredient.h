// One food being rolled: the food on the mat (parented to the roll root, so its local pose is in
// roll space), its pose when the roll began, and the roll shapes' per-food alignment state.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/tools/rolling/TransformState.h"

#include "engine/core/Ref.h"

namespace Maroki {

class Food;

struct GAMES_SUSHI_API RollIngredient {
    engine::Ref<Food> food;
    TransformState origTransform;
    float alignAnimationTime = 0.0f;
    float rollAlignDirection = 0.0f;

    RollIngredient() = default;
    // Takes the food's local position, rotation and scale as they are now.
    explicit RollIngredient(engine::Ref<Food> f);
};

} // namespace Maroki
