// A finished roll on the roll mat becomes one new table food. The sheets on the mat, as the roll
// shape baked them, become the roll's pieces (the bottom sheet its root, the others joined to it);
// up to three of the foods rolled in become extruded pieces inside it, cut to the shape catalogue's
// pieces for a roll of that many (the shape most of them were shaped to, the first to get there
// winning a tie), the largest first, a kind just taken giving way to another kind; a straight roll
// also gets a core of its innermost sheet. A fourth food and more are only remembered by the roll
// (their kinds and tastes). The roll gets its outline (the baked cone outline for a hand roll, the
// box of its sheet for a straight one), each sheet kind counts as used, the foods rolled in are
// destroyed without the mat rolling back, and the mat's stack is cleared.
//
// The roll tool calls CreateRollFood as it bakes a completed roll, and resets itself after.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/food/ColliderOutlines.h"
#include "games/sushi/food/FoodData.h"
#include "games/sushi/tools/rolling/RollIngredient.h"
#include "games/sushi/tools/rolling/RollingDataContainer.h"
#include "games/sushi/tools/rolling/TransformState.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {
class Mesh;
class Transform;
} // namespace engine

namespace Maroki {

class ConeRollShape;
class Food;
class FoodInstance;
class FoodManager;
class RollingArea;
class RollingStation;
class ShaperTool;
struct FoodBlueprint;
struct RollConfiguration;

// What the roll tool hands over from a baked roll. The food manager, the shape machine's tool and
// the roll mat's station are looked up when not given.
struct RollFoodCreation {
    static constexpr int MAX_FOODS_IN_ROLL = 3;

    RollingArea* rollingArea = nullptr;
    RollingDataContainer* rollingData = nullptr;
    std::vector<RollIngredient>* rollIngredients = nullptr;
    // The hand roll's shape when the roll was a cone; none for a straight roll.
    const ConeRollShape* coneRollShape = nullptr;
    // The roll root's pose when the roll began.
    TransformState origPosRot;
    // A shape forced on the pieces inside (None: the ingredients' majority).
    FoodExtrusionFoodShapeType debugShape = FoodExtrusionFoodShapeType::None;
    FoodManager* foodManager = nullptr;
    ShaperTool* shaper = nullptr;
    RollingStation* station = nullptr;

    // Written by the creation: the roll's outline and the blueprints of its inside pieces.
    OutlinePaths colliderPaths;
    std::array<std::shared_ptr<const FoodBlueprint>, MAX_FOODS_IN_ROLL> foodsInRoll{};
};

// Builds the roll food from what was rolled (or, with a configuration, from its first section's
// shape and foods); none, with nothing changed, when the mat has no sheet or the roll no meshes.
GAMES_SUSHI_API engine::Ref<Food> CreateRollFood(RollFoodCreation& creation,
                                                 const RollConfiguration* rollConfiguration = nullptr);

// The steps of the creation, for the roll tool and its tests.
namespace RollFoodCreationSteps {
// The shape most ingredients were shaped to; the first to reach the highest count wins, and
// None without ingredients.
GAMES_SUSHI_API FoodExtrusionFoodShapeType MajorityShape(const std::vector<RollIngredient>& rollIngredients);
// Largest mesh box first, then a run of one kind broken up so that other kinds come first.
GAMES_SUSHI_API void SortRollIngredientByBoundVolume(std::vector<RollIngredient>& rollIngredients);
// A new mesh with the mesh's vertices, normals, first texture coordinates, first sub-mesh and
// colours, carried from oldTransform's space into newTransform's when both are given.
GAMES_SUSHI_API engine::Ref<engine::Mesh> RePivotMesh(const engine::Ref<engine::Mesh>& mesh,
                                                      const engine::Transform* oldTransform,
                                                      const engine::Transform* newTransform);
} // namespace RollFoodCreationSteps

} // namespace Maroki
