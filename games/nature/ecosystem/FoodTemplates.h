// The five food templates (Mushroom, Acorn, BlueBerry, RedBerry, Fish), each an inactive scene
// object built from its asset "Food/<Kind>.json": the growing mesh ("model"), the food's own
// material on the food shader, a touch sphere on the food layer and the FoodGameObject with the
// asset's fields. A missing or bad field keeps its default and is logged; a missing mesh leaves
// the food without one (it still lives, unseen).
#pragma once

#include "games/nature/Export.h"

#include "engine/core/Ref.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace Feldra::Runtime::Nature {

class FoodGameObject;

// The layer of the food's touch spheres (the zoom view's tap finds food on it).
inline constexpr int kFoodLayer = 10;
// The food shader: vertex colours lit by the scene, lifted by "_Incandescent"; a swimming fish
// wriggles by "_SwimingTime".
inline constexpr const char* kFoodShader = "Feldra/Food/Food";

struct GAMES_NATURE_API FoodTemplates {
    static constexpr std::array<const char*, 5> kKinds = {"Mushroom", "Acorn", "BlueBerry", "RedBerry", "Fish"};

    // "Food/<Kind>.json".
    static std::string AssetPath(const std::string& kind);
    // A template from its asset's JSON; meshes are loaded by scoped path when loadArt is set.
    // Never null: a broken asset gives a template of defaults, its problems appended.
    static engine::Ref<FoodGameObject> Build(const nlohmann::json& asset, bool loadArt,
                                             std::vector<std::string>& problems);
    // Every kind's template from the game's content, under parent (kept inactive there); a kind
    // whose asset is missing or unreadable is logged and left out.
    static std::vector<engine::Ref<FoodGameObject>> LoadAll(const engine::Ref<engine::Transform>& parent);
};

// Adds the food shader to the engine's set and the food types to the type registry (the front
// door calls it; idempotent).
GAMES_NATURE_API void RegisterFoodTypes();

} // namespace Feldra::Runtime::Nature
