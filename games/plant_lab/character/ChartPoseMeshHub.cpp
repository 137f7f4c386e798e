// The chart's ready-made poses, made once from their templates.
#include "games/plant_lab/character/ChartPoseMeshHub.h"

#include "games/plant_lab/game/GameManager.h"
#include "games/plant_lab/game/PlantManager.h"
#include "games/plant_lab/kit/MaterialCache.h"
#include "games/plant_lab/kit/MaterialHub.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

#include <string>

namespace Gruvio {

namespace {

// Makes one inactive pose object for each plant type that has a template, and hands it out by
// type. Awake runs BuildPoses, which fills two arrays indexed by the plant type's number: the
// pose, and the material cache it draws with. The getters read the same index, so a pose and its
// cache belong together. Materials are swapped for the cache's instances before the colour set is
// applied.
constexpr int kChartPoseRenderQueue = 1994;
constexpr float kChartPoseEyePush = 2.5f;

bool PushesChartPoseEyes(const PlantBlueprint& blueprint) {
    const bool family = blueprint.group == PlantGroupID::Algae || blueprint.group == PlantGroupID::Moss ||
                        blueprint.group == PlantGroupID::Tree;
    return family && blueprint.type != PlantTypeID::FlowerLily && blueprint.type != PlantTypeID::FlowerDaisy;
}

} // namespace

void ChartPoseMeshHub::Awake() { BuildPoses(); }

engine::Ref<engine::GameObject> ChartPoseMeshHub::GetPosePrefab(PlantTypeID type) const {
    const std::string prefix = std::string(ToString(type)) + "_pose";
    // The name is tested at its start only, and the first match in the authored order wins. The
    // "_pose" in the prefix keeps a type whose name merely begins another type's name from taking
    // that one's template.
    for (const auto& t : posesPrefabs)
        if (t && t->name().rfind(prefix, 0) == 0) return t;
    return nullptr;
}

engine::Ref<engine::GameObject> ChartPoseMeshHub::GetPoseFromId(PlantTypeID type) const {
    const int v = static_cast<int>(type);
    if (v < 0 || v >= kPlantTypeIDCount) return nullptr;
    return _instantiatedPoses[static_cast<std::size_t>(v)];
}

const std::shared_ptr<MaterialCache>& ChartPoseMeshHub::CacheOf(PlantTypeID type) const {
    // The result is a reference, so an out-of-range type needs an empty pointer that outlives the
    // call.
    static const std::shared_ptr<MaterialCache> none;
    const int v = static_cast<int>(type);
    return v < 0 || v >= kPlantTypeIDCount ? none : _caches[static_cast<std::size_t>(v)];
}

void ChartPoseMeshHub::BuildPoses() {
    engine::Ref<engine::Shader> eyeLidShader, eyeShader;
    if (auto hub = MaterialHub::Instance()) {
        if (hub->eyeLidMaterial) eyeLidShader = hub->eyeLidMaterial->shader();
        if (hub->eyeMaterial) eyeShader = hub->eyeMaterial->shader();
    }
    const int pushZ = engine::Shader::PropertyToID("_PushZ");
    auto manager = GameManager::Instance();
    auto* plants = manager ? manager->plantManager.get() : nullptr;
    for (int v = 0; v < kPlantTypeIDCount; ++v) {
        const auto type = static_cast<PlantTypeID>(v);
        auto& slot = _instantiatedPoses[static_cast<std::size_t>(v)];
        // A filled slot is left alone, so a second call adds no duplicate objects under the scene.
        if (slot) continue;
        auto poseTemplate = GetPosePrefab(type);
        if (!poseTemplate) continue;
        auto blueprint = plants ? plants->GetBlueprintFromPlantType(type) : nullptr;
        slot = VumoNavigation::SceneObjectUtil::Instantiate(poseTemplate);
        if (!slot) continue;
        auto cache = std::make_shared<MaterialCache>();
        const bool push = blueprint && PushesChartPoseEyes(*blueprint);
        for (const auto& renderer : slot->GetComponentsInChildren<engine::Renderer>(true)) {
            std::vector<engine::Ref<engine::Material>> materials;
            for (const auto& shared : renderer->sharedMaterials()) {
                auto instance = cache->Get(shared);
                if (instance) {
                    instance->SetRenderQueue(kChartPoseRenderQueue);
                    // The instance's own shader is checked first: without a MaterialHub both
                    // wanted shaders are null, and a material without a shader would otherwise
                    // count as an eye.
                    const bool eye =
                        instance->shader() && (instance->shader() == eyeLidShader || instance->shader() == eyeShader);
                    if (push && eye && instance->HasProperty(pushZ))
                        instance->SetFloat(pushZ, instance->GetFloat(pushZ) * kChartPoseEyePush);
                }
                // A null entry is pushed as well, so the list keeps its length and each later
                // material its place on the renderer.
                materials.push_back(instance);
            }
            renderer->SetSharedMaterials(std::move(materials));
        }
        // Without a blueprint the pose is still made, but keeps its template's colours and eye
        // push.
        if (blueprint)
            if (const ColorSet* set = PlantManager::ColorSetAt(blueprint->GetColorSetIndex()))
                cache->SetColorSet(*set, *set);
        _caches[static_cast<std::size_t>(v)] = cache;
        slot->SetActive(false);
    }
}

} // namespace Gruvio
