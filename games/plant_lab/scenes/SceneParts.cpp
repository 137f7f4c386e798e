// The pieces the lab's places share (see the header).
#include "games/plant_lab/scenes/SceneParts.h"

#include "games/plant_lab/base/LayerMask.h"
#include "games/plant_lab/kit/AudioManager.h"
#include "games/plant_lab/kit/ScopedAssets.h"

#include "games/kit/scene/SceneBuilding.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"

namespace Gruvio {

using engine::GameObject;
using engine::Ref;

Ref<GameObject> PlaceLabProp(const Ref<GameObject>& parent, const std::string& model, engine::Vector3 at, int layer,
                             const Ref<engine::Material>& material) {
    auto go = GamesKit::SceneBuilding::Child(parent, model, at);
    go->SetLayer(layer >= 0 ? layer : parent->layer());
    auto mesh = ScopedAssets::Load<engine::Mesh>("Models/" + model + ".mesh");
    if (!mesh) {
        engine::Debug::LogWarning("[Lab] No model Models/" + model + ".mesh in the game's content");
        return go;
    }
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
        material ? material : ScopedAssets::Load<engine::Material>("Materials/LabPropsMaterial.mat"));
    return go;
}

std::function<void(const char*, engine::Vector3)> LabSoundAt(const Ref<LabAudioHub>& hub) {
    return [hub](const char* name, engine::Vector3 at) {
        if (auto effect = FindLabSound<SAEffect>(hub, name)) AudioManager::PlayEffect(effect, at, 1.0f, 1.0f);
    };
}

int SceneLayer(const char* name, int fallback) {
    const int layer = LayerMask::NameToLayer(name);
    return layer >= 0 ? layer : fallback;
}

void AddSceneSun(const Ref<GameObject>& root, engine::Color ambient) {
    auto sun = GamesKit::SceneBuilding::Child(root, "Sun");
    sun->transform()->SetRotation(engine::Quat::Euler(40.0f, 30.0f, 0.0f));
    auto light = sun->AddComponent<engine::Light>();
    light->SetType(engine::LightType::Directional);
    light->SetColor(engine::Color(1.0f, 0.93f, 0.82f, 1.0f));
    light->SetIntensity(0.8f);
    engine::RenderSettings::SetAmbientLight(ambient);
}

} // namespace Gruvio
