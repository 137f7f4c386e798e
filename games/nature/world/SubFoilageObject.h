// One kind of undergrowth (bush, fern, stone, flowers, a water plant, a plate of ground cover) as
// authored, and the habitat settings that say which kinds grow where. Read from JSON assets
// ("Undergrowth/<Kind>.asset", "Undergrowth/Habitat.asset"); a bad field keeps its default and is
// logged.
#pragma once

#include "games/nature/Export.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Feldra::Runtime::Nature {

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

// Where undergrowth grows and how much: the kinds of a habitat.
struct GAMES_NATURE_API SubFoilageHabitat {
    engine::Vector2 GeneralTreeDensity{0, 100};
    int MaxSubFoilagePerBioSphere = 10;
    float FoodMinSpawnDelay = 0;
    float PlateChance = 0;
    std::vector<std::shared_ptr<SubFoilageObject>> Plates;
    float RareObjectChance = 0;
    std::vector<std::shared_ptr<SubFoilageObject>> RereObjects;
    std::vector<std::shared_ptr<SubFoilageObject>> Objects;
    float TreeHugeDistance = 2;
    // How many pieces the world sows when it is built (until habitat spheres grow them).
    int SownAtWorldBuild = 0;

    // A uniformly random entry of the list, or null when it is empty.
    std::shared_ptr<SubFoilageObject> GetRandomObject() const;
    std::shared_ptr<SubFoilageObject> GetRandomPlate() const;
    std::shared_ptr<SubFoilageObject> GetRandomRareObject() const;

    // The habitat of the game's content with its kinds; a missing kind is logged and left out.
    static std::shared_ptr<SubFoilageHabitat> LoadDefault();
};

} // namespace Feldra::Runtime::Nature
