// The stations' own materials (PlaceStationMaterials.h).
#include "games/sushi/scenes/PlaceStationMaterials.h"

#include "games/sushi/stations/KitchenStations.h"
#include "games/sushi/stations/StationManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <string>
#include <vector>

namespace Maroki {

namespace {

using engine::Ref;

// Splits the shine materials off from the material the kitchen's models share, and hands the table
// renderers to their stations. Objects are found by the names the scene builder gave them, so this
// must run once the furniture stands. A missing station, child or model gives an empty list or a
// null material, and the rest still goes on.
std::vector<Ref<engine::Renderer>> RenderersUnder(Station* station, const std::string& childName) {
    auto child = station && station->transform() ? station->transform()->Find(childName) : nullptr;
    if (!child) return {};
    return child->gameObject()->GetComponentsInChildren<engine::Renderer>(true);
}

// One material shared by the renderers, a copy of the first one's: the shine runs on it alone.
Ref<engine::Material> ShareOneCopy(const std::vector<Ref<engine::Renderer>>& renderers) {
    Ref<engine::Material> shared;
    for (const auto& r : renderers) {
        if (!r || !r->sharedMaterial()) continue;
        // The first renderer that has a material supplies the copy; copying keeps later changes to
        // it from reaching other furniture drawn with the source.
        if (!shared) shared = engine::MakeRef<engine::Material>(*r->sharedMaterial());
        r->SetSharedMaterial(shared);
    }
    return shared;
}

} // namespace

void PlaceStationMaterials(StationManager& stations) {
    if (auto* bench = dynamic_cast<FoodPreparationStation*>(stations.GetStation(StationType::FoodPreparation))) {
        std::vector<Ref<engine::Renderer>> buttons;
        // The buttons sit under five separate children, so their renderers are gathered before the
        // one copy is made; a call per button would give five materials.
        for (StationType type : {StationType::Cutting, StationType::HotPlate, StationType::RollMat,
                                 StationType::RiceShaping, StationType::FoodShaping})
            for (auto& r : RenderersUnder(bench, std::string("SelectStation") + ToString(type))) buttons.push_back(r);
        bench->toolMaterial = ShareOneCopy(buttons);
        bench->fridgeWheelMaterial = ShareOneCopy(RenderersUnder(stations.GetStation(StationType::Fridge), "Fridge"));
        if (!bench->toolMaterial || !bench->fridgeWheelMaterial)
            engine::Debug::LogWarning("[Restaurant] The bench's buttons or the fridge have no model: no shine there");
    }
    if (auto* hotPlate = dynamic_cast<FryingStation*>(stations.GetStation(StationType::HotPlate))) {
        auto table = RenderersUnder(hotPlate, "Model");
        // Calling front() on an empty list is undefined, so without a model tableRenderer stays as
        // it was.
        if (!table.empty()) hotPlate->tableRenderer = table.front();
    }
    if (auto* rollMat = dynamic_cast<RollingStation*>(stations.GetStation(StationType::RollMat)))
        rollMat->tableRenderers = RenderersUnder(rollMat, "Model");
}

} // namespace Maroki
