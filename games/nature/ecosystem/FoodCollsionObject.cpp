// The food's collision record.
#include "games/nature/ecosystem/FoodCollsionObject.h"

#include "games/nature/ecosystem/FoodGameObject.h"

namespace Feldra::Runtime::Nature {

// The food reference is taken by value and moved into the record, while the world, key, radius and
// position go straight to the base record.
FoodCollsionObject::FoodCollsionObject(VegetationWorld* world, CollisionKey key, float radius, engine::Vector2 position,
                                       engine::Ref<FoodGameObject> food)
    : CollisionRefObject(world, key, radius, position), FoodGO(std::move(food)) {}

} // namespace Feldra::Runtime::Nature
