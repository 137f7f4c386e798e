// Reads the restaurant's built food data (Data/FoodBlueprints.json): the behaviour settings, the
// fridge boxes' variations and the blueprints, one per food offered plus the trash pieces that
// come attached to foods. A damaged file is refused as a whole with a reason: every number is
// range-checked, every name it refers to must be listed, and a blueprint whose trash lists lead
// back to itself is refused. Meshes are named, not loaded; ResolveFoodMeshes finds them.
//
// {"behaviourSettings": [{"name", "foodConsistency", "density", "softness", "volume" (0..1),
//   "pitch", "collisionEffect"}],
//  "variations": [{"name", "modelName", "hullData", "generateHullData"}],
//  "blueprints": [{"name", "Type", "Texture", "FryedTexture", "modelName", "color" [r, g, b, a],
//   "radius", "mass", "hullData": {"paths": [[[x, y], ...], ...]}, "foodFeel", "feelFactor",
//   "upSideSign", "fillSliceHoles", "offsetSliceHoles", "isConcaveMesh", "particleColors",
//   "TrashObject", "InnerTrash", "ColliderTrash", "TrashOriginOffset" [x, y, z],
//   "TrashOriginRotation" [x, y, z, w], "TrashBlueprints": [name, ...], "ExtrudedShapeHasSkin",
//   "FullShapeHasSkin", "HasSkin", the cut faces' texture rectangles ("VerticalInsideOffset",
//   "VerticalInsideOffsetSize", ... [u, v], 0..1) and layout flags, "FrontSliceTextureType",
//   "PeeledSliceTextureType", "foodAffectanceWhole"/"foodAffectancePiece": [{"foodEffect",
//   "amount" -20..20}], "foodBehaviourSettings": name, "isLayered", "variations": [name, ...]}],
//  "bakedHullDatas": [{"name", "rollShape": "Cylinder" | "Cone", "hullData"}]}: the outlines of the
//   two standard rolls, at most one per shape.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/food/ColliderOutlines.h"
#include "games/sushi/food/Food.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Maroki {

struct FoodDataSet {
    std::vector<std::shared_ptr<FoodBlueprint>> blueprints;
    std::vector<std::shared_ptr<FoodBehaviourSettings>> behaviourSettings;
    std::vector<std::shared_ptr<FoodVariationBlueprint>> variations;
    std::vector<BakedHullData> bakedHullDatas;
};

// The data, or none with `error` saying what is wrong.
GAMES_SUSHI_API std::unique_ptr<FoodDataSet> ReadFoodBlueprints(std::string_view text, std::string& error);

// Gives every blueprint and variation its built model, else (a blueprint) a round stand-in of its
// radius and colour; done once, before the data is shared.
GAMES_SUSHI_API void ResolveFoodMeshes(FoodDataSet& data);

// The built data of the restaurant, read and resolved; none (logged) when it is missing or damaged.
GAMES_SUSHI_API std::unique_ptr<FoodDataSet> LoadFoodBlueprints();

// The foods the fridge offers (every blueprint that is not a trash piece), in the data's order.
GAMES_SUSHI_API std::vector<std::shared_ptr<const FoodBlueprint>> OfferedFoods(const FoodDataSet& data);

} // namespace Maroki
