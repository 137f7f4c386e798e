// A food item's collision record: the circle a food places in the terrain library's collision
// index (kind Food), registered so that a query that returns keys leads back to the food.
#pragma once

#include "games/nature/Export.h"

#include "games/nature/world/CollisionRefObject.h"

#include "engine/core/Ref.h"

namespace Feldra::Runtime::Nature {

class FoodGameObject;

class GAMES_NATURE_API FoodCollsionObject : public CollisionRefObject {
public:
    FoodCollsionObject(VegetationWorld* world, CollisionKey key, float radius, engine::Vector2 position,
                       engine::Ref<FoodGameObject> food);

    // The food it belongs to; null once that food's object is gone.
    engine::Ref<FoodGameObject> FoodGO;
};

} // namespace Feldra::Runtime::Nature
