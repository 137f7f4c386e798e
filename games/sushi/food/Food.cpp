// The food model (see the header).
#include "games/sushi/food/Food.h"

#include "games/sushi/food/FoodFeedback.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/food/FryingPan.h"

#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

#include <algorithm>
#include <cmath>

namespace Maroki {

const char* ToString(FoodType type) {
    static const char* const kNames[] = {
        "None",         "TRASH",        "TUNA",       "TUNA_FILET",   "NORI_SHEET",   "BREAD_SHEET",
        "LEAF_SHEET",   "TOFU_SHEETS",  "RED_CHILI",  "YELLOW_CHILI", "OCTOPUS",      "CUCUMBER",
        "WATERMELON",   "SPRING_ONION", "PLUM",       "RICE",         "STRAWBERRY",   "POTATO",
        "SWEET_POTATO", "TOMATO",       "SALMON",     "AVOCADO",      "TOFU",         "SALAMI",
        "SHRIMP",       "MUSHROOM",     "LETTUCE",    "BEEF",         "CARROT",       "URCHIN",
        "ASPARAGUS",    "RADDISH",      "CANDY_CANE", "GINGER",       "URCHIN_SHELL", "SQUID"};
    const int i = static_cast<int>(type);
    return i >= 0 && i < static_cast<int>(std::size(kNames)) ? kNames[i] : "?";
}

std::vector<FoodAffectance> FoodInstance::GetFoodAffectances() const {
    std::vector<FoodAffectance> out(kFoodEffectCount);
    for (int e = 0; e < kFoodEffectCount; ++e) {
        out[e].foodEffect = static_cast<FoodEffect>(e);
        out[e].amount = condimentAmounts[e];
    }
    if (blueprint) {
        for (const auto& a : isCut ? blueprint->foodAffectancePiece : blueprint->foodAffectanceWhole) {
            const int e = static_cast<int>(a.foodEffect);
            if (e >= 0 && e < kFoodEffectCount) out[e].amount += a.amount;
        }
    }
    return out;
}

// [SECTION] Table and tray foods ---------------------------------------------------------------------

void Food::OnCollisionEnter2D(const engine::Collision2D& collision) {
    auto* manager = FoodManager::Instance();
    if (!manager || !foodInstance) return;
    const engine::Collider2D* own = circle.get();
    const engine::Ref<engine::Collider2D>& other =
        collision.collider().get() == own ? collision.otherCollider() : collision.collider();
    const float speed = glm::length(collision.relativeVelocity());
    if (manager->audio) manager->audio->PlayCollisionEffect(foodInstance.get(), speed, 0.0f);
    if (!other) return;
    for (const auto& m : Root::MasterBehaviours())
        if (auto* pan = dynamic_cast<FryingPan*>(m.get()); pan && pan->floor && pan->floor.get() == other.get())
            pan->OnFoodImpactOnFloor(*this, std::min(1.0f, speed / 4.0f));
}

void Food::OnDestroy() {
    if (auto* manager = FoodManager::Instance())
        manager->sceneFoods.erase(std::remove_if(manager->sceneFoods.begin(), manager->sceneFoods.end(),
                                                 [this](const engine::Ref<Food>& f) { return !f || f.get() == this; }),
                                  manager->sceneFoods.end());
    if (foodInstance && foodInstance->sceneFood.Lock().get() == this) foodInstance->sceneFood = {};
    foodInstance.reset();
    dragger = nullptr;
    shadow = nullptr;
    body = nullptr;
    circle = nullptr;
    renderer = nullptr;
}

void Food::PrepareForStationTransition() {
    if (!body) return;
    body->SetVelocity({0.0f, 0.0f});
    body->SetAngularVelocity(0.0f);
}

void ApplyFriedTint(engine::MeshRenderer& renderer, float friedFactor) {
    const float f = std::clamp(friedFactor, 0.0f, 1.0f);
    // White tints nothing; a burned food is a warm dark brown.
    const engine::Color tint{1.0f - 0.55f * f, 1.0f - 0.68f * f, 1.0f - 0.78f * f, 1.0f};
    if (auto material = renderer.sharedMaterial()) material->SetColor(tint);
}

void Food::ApplyFried() {
    if (renderer && foodInstance) ApplyFriedTint(*renderer, foodInstance->friedFactor);
}

void TrayFood::OnDestroy() {
    if (foodInstance && foodInstance->trayFood.Lock().get() == this) foodInstance->trayFood = {};
    foodInstance.reset();
}

// [SECTION] The look -----------------------------------------------------------------------------------

namespace {

engine::Ref<engine::Mesh> FoodModelMesh(const std::string& name) {
    if (name.empty()) return nullptr;
    auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference("Models/" + name + ".mesh");
    if (!reference) return nullptr;
    auto loaded = VumoCore::Resources::ResourceReferenceLoader::Load<engine::Mesh>(reference);
    return loaded ? loaded->template assetAs<engine::Mesh>() : nullptr;
}

// A round, slightly domed stand-in facing the view (+z), shaded from the rim to a lighter middle.
engine::Ref<engine::Mesh> RoundStandIn(float radius, engine::Color colour) {
    constexpr int kSegments = 28;
    std::vector<engine::Vector3> vertices{{0.0f, 0.0f, radius * 0.35f}};
    std::vector<engine::Color> colours{
        {std::min(1.0f, colour.r * 1.15f), std::min(1.0f, colour.g * 1.15f), std::min(1.0f, colour.b * 1.15f), 1.0f}};
    std::vector<int> triangles;
    for (int i = 0; i < kSegments; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / kSegments;
        vertices.push_back({std::cos(a) * radius, std::sin(a) * radius, 0.0f});
        colours.push_back({colour.r * 0.85f, colour.g * 0.85f, colour.b * 0.85f, 1.0f});
        const int next = 1 + (i + 1) % kSegments;
        triangles.insert(triangles.end(), {0, next, 1 + i});
    }
    auto mesh = engine::MakeRef<engine::Mesh>();
    mesh->SetVertices(vertices);
    mesh->SetColors(colours);
    mesh->SetTriangles(triangles);
    return mesh;
}

} // namespace

engine::Ref<engine::Mesh> FoodLookMesh(const FoodBlueprint& blueprint) {
    engine::Ref<engine::Mesh> mesh = blueprint.DisplayMesh;
    if (!mesh) mesh = FoodModelMesh(blueprint.modelName);
    if (!mesh) mesh = RoundStandIn(blueprint.radius, blueprint.color);
    return mesh;
}

engine::Ref<engine::MeshRenderer> AddFoodLook(const engine::Ref<engine::GameObject>& go,
                                              const FoodBlueprint& blueprint) {
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(FoodLookMesh(blueprint));
    auto renderer = go->AddComponent<engine::MeshRenderer>();
    // Its own material, so frying tints this food only.
    auto material = engine::MakeRef<engine::Material>(engine::Shader::Find("Vumo Vumo/Core/Vertex Color Opaque"));
    material->SetColor({1, 1, 1, 1});
    renderer->SetSharedMaterial(material);
    return renderer;
}

} // namespace Maroki
