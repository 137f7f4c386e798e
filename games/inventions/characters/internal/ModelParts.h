// The characters' ways into their models: a bone found by name anywhere under a model, an empty
// pivot in its place when the model lacks it (so that a character without its looks still works),
// a static mesh of the game's scope drawn in the models' material, and the camera's yaw.
#pragma once

#include "games/inventions/characters/CharacterModels.h"
#include "games/inventions/characters/internal/ScopedAsset.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <string>

namespace Tinkra::Scripts::Characters::internal {

inline engine::Ref<engine::GameObject> FindBone(const engine::Ref<engine::Transform>& under, const std::string& name) {
    if (!under) return {};
    for (int i = 0; i < under->childCount(); ++i) {
        auto child = under->GetChild(i);
        if (child->gameObject()->name() == name) return child->gameObject();
        if (auto found = FindBone(child, name)) return found;
    }
    return {};
}

// The bone `name` of the model, or a new empty object of that name under `fallbackParent` at
// `fallbackAt` (local) when the model has none.
inline engine::Ref<engine::GameObject> BoneOrPivot(const engine::Ref<engine::GameObject>& model,
                                                   const std::string& name,
                                                   const engine::Ref<engine::GameObject>& fallbackParent,
                                                   const engine::Vector3& fallbackAt) {
    if (auto bone = FindBone(model->transform(), name)) return bone;
    auto pivot = engine::GameObject::Create(name);
    pivot->transform()->SetParent(fallbackParent->transform(), false);
    pivot->transform()->SetLocalPosition(fallbackAt);
    return pivot;
}

// The main camera's yaw in degrees (0 without a camera): the drive inputs turn by it.
inline float MainCameraYaw() {
    auto camera = engine::Camera::main();
    return camera ? camera->transform()->eulerAngles().y : 0.0f;
}

// An object drawing the scope's static mesh at `meshPath` (nothing drawn when it is missing).
inline engine::Ref<engine::GameObject> DrawnMesh(const std::string& name, const std::string& meshPath,
                                                 const engine::Ref<engine::Transform>& parent) {
    auto go = engine::GameObject::Create(name);
    if (parent) go->transform()->SetParent(parent, false);
    if (auto mesh = LoadScopedAsset<engine::Mesh>(meshPath)) {
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(SharedModelMaterial());
    }
    return go;
}

} // namespace Tinkra::Scripts::Characters::internal
