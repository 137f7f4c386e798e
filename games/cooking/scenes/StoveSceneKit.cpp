#include "games/cooking/scenes/StoveSceneKit.h"

#include "games/kit/scene/SceneBuilding.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace Brasko {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using GamesKit::SceneBuilding::Child;

Ref<engine::Transform> StoveVesselBone(const Ref<GameObject>& model, const std::string& name, Vector3 fallback,
                                       std::string_view vessel) {
    for (const auto& t : model->GetComponentsInChildren<engine::Transform>(true))
        if (t->gameObject()->name() == name) return t;
    engine::Debug::LogWarning("The " + std::string(vessel) + " has no " + name + "; a marker stands in");
    return Child(model, name, fallback)->transform();
}

float StoveVesselRadius(Vector3 centre, Vector3 wall, float fallback) {
    const float radius = std::hypot(wall.x - centre.x, wall.y - centre.y);
    if (!(radius > 0.5f) || !std::isfinite(radius)) return fallback;
    return radius;
}

Ref<B2DBody> StoveWallRing(const Ref<GameObject>& parent, const std::string& name, Vector3 centre, float radius,
                           int32_t layer, int32_t category) {
    auto go = Child(parent, name, {centre.x, centre.y, 0.0f});
    go->SetActive(false);
    auto body = go->AddComponent<B2DBody>();
    body->type = B2_STATIC_BODY;
    body->UserData = layer;
    constexpr int kPieces = 32;
    const float thick = 0.5f;
    const float half = radius * 3.14159265f / kPieces + 0.1f;
    for (int i = 0; i < kPieces; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / kPieces;
        auto box = go->AddComponent<B2DBoxShape>();
        box->width = thick;
        box->height = half;
        box->center = {std::cos(a) * (radius + thick), std::sin(a) * (radius + thick), 0.0f};
        box->angle = a;
        box->catogoryBits = category;
    }
    go->SetActive(true);
    return body;
}

} // namespace Brasko
