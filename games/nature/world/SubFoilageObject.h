// One kind of undergrowth (bush, fern, stone, flowers, a water plant, a plate of ground cover) as
// authored, and the undergrowth habitats that say which kinds and wild food grow where (a habitat
// sphere that supports one grows them, ecosystem/BioSphere.h). Read from JSON assets
// ("Undergrowth/<Kind>.json", "Undergrowth/Habitats.json"); a bad field keeps its default and is
// logged.
#pragma once

#include "games/nature/Export.h"

#include "games/nature/world/HabitatSO.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Feldra::Runtime::Nature {

// A food item's template (ecosystem/FoodGameObject.h, a floor higher).
class FoodGameObject;

struct GAMES_NATURE_API SubFoilageObject {
    std::string Name;
    engine::Ref<engine::Mesh> SharedMesh;
    engine::Ref<engine::Mesh> SharedLODMesh;
    bool VisibleInOverView = false;
    bool TreeHugger = false;
    bool DontAllowPlates = false;
    bool RotateWithGround = false;
    float Radius = 0.5f;
    bool Solid = false;
    bool TakesNoSpace = false;
    bool WaterFoilage = false;
    engine::Vector2 WaterDepth{0, 100};
    bool BottomFoilage = false;
    engine::Vector2 ScaleRange{1, 1};

    // The low-detail mesh when asked and present, else the full one.
    engine::Ref<engine::Mesh> GetMesh(bool useLOD) const;

    // Reads a kind from its asset's JSON (meshes by scoped path, loaded when loadMeshes is set);
    // null only for JSON that is not an object. Problems are appended, each field kept sound.
    static std::shared_ptr<SubFoilageObject> Read(const nlohmann::json& json, bool loadMeshes,
                                                  std::vector<std::string>& problems);
};

// Where undergrowth and wild food grow and how much: the thresholds of a habitat and its kinds.
struct GAMES_NATURE_API SubFoilageHabitat : HabitatSO {
    SubFoilageHabitat() { GeneralTreeDensity = {0, 100}; }

    std::string Name;
    // Most undergrowth pieces of one sphere (of all its habitats together) for a new one here.
    int MaxSubFoilagePerBioSphere = 10;
    // Least seconds between two wild food items of one sphere.
    float FoodMinSpawnDelay = 0;
    // The food templates by name ("Food/Mushroom"), and the templates themselves, which the
    // scene resolves from the names (a name without a template is left out there).
    std::vector<std::string> Foods;
    std::vector<engine::Ref<FoodGameObject>> FoodTemplates;
    float PlateChance = 0;
    std::vector<std::shared_ptr<SubFoilageObject>> Plates;
    float RareObjectChance = 0;
    std::vector<std::shared_ptr<SubFoilageObject>> RereObjects;
    std::vector<std::shared_ptr<SubFoilageObject>> Objects;
    // How far from a tree's stem a tree hugger may stand.
    float TreeHugeDistance = 2;

    // A uniformly random entry of the list, or null when it is empty.
    std::shared_ptr<SubFoilageObject> GetRandomObject() const;
    std::shared_ptr<SubFoilageObject> GetRandomPlate() const;
    std::shared_ptr<SubFoilageObject> GetRandomRareObject() const;
    engine::Ref<FoodGameObject> GetRandomFood() const;

    // Reads a habitat from its JSON: the thresholds, the counts and chances, the food names and
    // the kinds by name (each found through kindOf; a name it does not know is a problem and is
    // left out). Null only for JSON that is not an object.
    using KindLookup = std::shared_ptr<SubFoilageObject> (*)(const std::string& name, bool loadMeshes,
                                                             std::vector<std::string>& problems);
    static std::shared_ptr<SubFoilageHabitat> Read(const nlohmann::json& json, bool loadMeshes,
                                                   std::vector<std::string>& problems, KindLookup kindOf = &LoadKind);
    // An undergrowth kind from the game's content ("Undergrowth/<name>.json"), or null.
    static std::shared_ptr<SubFoilageObject> LoadKind(const std::string& name, bool loadMeshes,
                                                      std::vector<std::string>& problems);
    // The game's undergrowth habitats ("Undergrowth/Habitats.json": {"Habitats": [...]}), in
    // their order; problems are logged, an unreadable habitat left out.
    static std::vector<std::shared_ptr<SubFoilageHabitat>> LoadAll();
};

} // namespace Feldra::Runtime::Nature
