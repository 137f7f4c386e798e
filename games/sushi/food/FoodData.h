// The small authored types every food shares: how a food feels and sounds (its behaviour
// settings), its collider outline (hull data: closed 2-D paths in the food's x-y plane), an
// alternative look for a fridge box, and the enumerations of consistency, feel, cooking state and
// extrusion shape. Enumerations are stored and compared as the integers they list.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/kit/AnimationCurveHubLayout.h" // FoodFeel

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Mesh;
}

namespace Maroki {

enum class FoodConsistency { Normal = 0, Squishy = 1, SuperSquishy = 2, Hard = 3, Soft = 4, Sheet = 5 };
enum class FoodCookingState { None = 0, Fried = 1 };
enum class FoodExtrusionFoodShapeType {
    None = 0,
    Cross = 1,
    Heart = 2,
    Long = 3,
    Round = 4,
    Square = 5,
    Triangle = 6,
    HalfRing = 7,
    Star = 8,
    Default = 9,
};
// Which region of the food's texture a face shows.
enum class FoodTextureType { None = 0, VerticalCut = 1, HorizontalCut = 2, Skin = 3, Peeled = 4 };

// The names of each enumeration's members by value; false (out untouched) for a name not listed.
GAMES_SUSHI_API bool FoodConsistencyByName(std::string_view name, FoodConsistency& out);
GAMES_SUSHI_API bool FoodFeelByName(std::string_view name, FoodFeel& out);
GAMES_SUSHI_API bool FoodTextureTypeByName(std::string_view name, FoodTextureType& out);
GAMES_SUSHI_API const char* ToString(FoodConsistency consistency);

// How a food behaves when it is dropped and how loud and high it sounds.
struct FoodBehaviourSettings {
    std::string name;
    FoodConsistency foodConsistency = FoodConsistency::Normal;
    float density = 0.5f; // how hard it makes a plate stack bounce
    float softness = 0.5f;
    float volume = 1.0f;
    float pitch = 1.0f;
    std::string collisionEffect; // the name of the sound it plays on a hit; none when empty
};

// One closed outline of a collider.
struct GAMES_SUSHI_API HullPath {
    HullPath() = default;
    // A copy of `path`, each point moved to (offset.x + x * scaleX, offset.y + y * scaleY) unless the
    // offset is zero and both scales are 1 (then the copy is exact).
    HullPath(const std::vector<engine::Vector2>& path, engine::Vector2 offset, float scaleX, float scaleY);
    std::vector<engine::Vector2> path;
};

// A food's baked collider: its closed outlines.
struct HullData {
    std::vector<HullPath> paths;
};

// Another look of a food in a fridge box: its mesh and the outline baked for it.
struct FoodVariationBlueprint {
    std::string name;
    std::string modelName;
    engine::Ref<engine::Mesh> DisplayMesh;
    std::shared_ptr<const Maroki::HullData> HullData;
    bool generateHullData = false; // an authoring switch only
};

} // namespace Maroki
