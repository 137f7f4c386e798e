// Foods being rolled (RollIngredient.h).
#include "games/sushi/tools/rolling/RollIngredient.h"

#include "games/sushi/food/Food.h"

#include "engine/core/Transform.h"

namespace Maroki {

// Takes the food's starting local pose, reading the member because f is already moved from; a null
// food leaves origTransform default-constructed.
RollIngredient::RollIngredient(engine::Ref<Food> f) : food(std::move(f)) {
    if (auto t = food ? food->transform() : nullptr)
        origTransform = TransformState(t->localPosition(), t->localRotation(), t->localScale());
}

} // namespace Maroki
