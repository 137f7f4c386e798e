// A described roll: its shape, the sheets it is made of and what lies inside it. Only the first
// section's shape and foods are used.
#pragma once

#include "games/sushi/food/ColliderOutlines.h"
#include "games/sushi/food/FoodData.h"

#include <memory>
#include <vector>

namespace Maroki {

class RollLayerBlueprint;
struct FoodBlueprint;

struct RollSection {
    FoodExtrusionFoodShapeType shapeType = FoodExtrusionFoodShapeType::None;
    std::vector<std::shared_ptr<const FoodBlueprint>> foods;
};

struct RollConfiguration {
    RollShape rollShape = RollShape::Cylinder;
    std::vector<std::shared_ptr<RollLayerBlueprint>> rollLayersBlueprint;
    std::vector<RollSection> rollSections;
};

} // namespace Maroki
