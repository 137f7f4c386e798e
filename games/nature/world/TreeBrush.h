// A tree brush: one tree kind as the planting tool and the initial forests use it (its models,
// the rim it plants on, the range of its trees' full size), read from its authored asset
// ("Brushes/<Kind>.asset": JSON). A bad asset is read as far as it is sound and the rest is
// logged and left out, so a brush may end with no models: it then plants nothing.
#pragma once

#include "games/nature/Export.h"

#include "games/nature/world/NatureObject.h"

#include "games/nature/base/NatureEnums.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Feldra::Runtime::Nature {

// The tree kinds (the game's enumeration); the tree controller's brushes are indexed by them.
using Feldra::kTreeCategoryCount;
using Feldra::TreeCategory;

struct GAMES_NATURE_API TreeBrush {
    TreeCategory BrushId = TreeCategory::None;
    std::vector<std::shared_ptr<NatureObject>> Trees;
    float BrushRadius = 4;
    float TreesMinMaxGrowth = 0.9f;
    float TreesMaxMaxGrowth = 1.1f;
    // The animal population a grown tree of this brush attracts, by name (none yet).
    std::string animalPopulation;

    // One of the models, uniformly at random; null (and a log line) for a brush without models.
    std::shared_ptr<NatureObject> GetRandomTree() const;

    // Reads a brush from its asset's JSON. Meshes are named by scoped path and loaded through
    // the game's scope when loadMeshes is set. Every field that is missing or of the wrong kind
    // keeps its default, a model without a usable radius is left out, and each problem is
    // appended to problems; the result is null only for text that is not a JSON object.
    static std::shared_ptr<TreeBrush> Read(const nlohmann::json& json, bool loadMeshes,
                                           std::vector<std::string>& problems);
    // The same from the asset's text (not well-formed JSON: null and one problem).
    static std::shared_ptr<TreeBrush> ReadText(const std::string& text, bool loadMeshes,
                                               std::vector<std::string>& problems);
    // The five brushes from the game's content, in TreeCategory order; a brush whose asset is
    // missing or whose id does not match its slot is logged and left empty (it plants nothing).
    static std::vector<std::shared_ptr<TreeBrush>> LoadAll();
};

} // namespace Feldra::Runtime::Nature
