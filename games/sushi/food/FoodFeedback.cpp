// Shadows and food sounds (see the header).
#include "games/sushi/food/FoodFeedback.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

#include <algorithm>
#include <cmath>

namespace Maroki {

using engine::Vector2;
using engine::Vector3;

namespace {

// A unit disc lying flat (in x, z), dark in the middle and clear at its rim.
engine::Ref<engine::Mesh> SoftShadowDisc() {
    constexpr int kSegments = 24;
    std::vector<Vector3> vertices{{0.0f, 0.0f, 0.0f}};
    std::vector<engine::Color> colours{{0.25f, 0.16f, 0.1f, 0.42f}};
    std::vector<int> triangles;
    for (int i = 0; i < kSegments; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / kSegments;
        vertices.push_back({std::cos(a), 0.0f, std::sin(a)});
        colours.push_back({0.25f, 0.16f, 0.1f, 0.0f});
        const int next = 1 + (i + 1) % kSegments;
        // Both sides, so it shows whichever way the view looks at it.
        triangles.insert(triangles.end(), {0, 1 + i, next, 0, next, 1 + i});
    }
    auto mesh = engine::MakeRef<engine::Mesh>();
    mesh->SetVertices(vertices);
    mesh->SetColors(colours);
    mesh->SetTriangles(triangles);
    return mesh;
}

} // namespace

// [SECTION] Shadows --------------------------------------------------------------------------------------

bool ShadowOfFood::Tick(float) {
    auto f = food.Lock();
    if (!f || !transform) return false;
    const Vector3 p = f->transform()->position();
    const float radius = f->circle ? f->circle->radius() : 0.3f;
    float surface = 0.0f;
    bool found = false;
    for (const auto& hit :
         engine::Physics2D::RaycastAll({p.x, p.y}, {0.0f, -1.0f}, ShadowManager::kMaxHeight + radius)) {
        if (!hit.collider() || hit.collider().get() == f->circle.get()) continue;
        surface = hit.point().y;
        found = true;
        break;
    }
    auto go = transform->gameObject();
    if (!found) {
        go->SetActive(false);
        return true;
    }
    go->SetActive(true);
    const float height = std::max(0.0f, p.y - radius - surface);
    const float size = baseScale * radius * 1.15f * std::clamp(1.0f - height / ShadowManager::kMaxHeight, 0.25f, 1.0f);
    transform->SetPosition({p.x, surface + 0.01f, p.z});
    transform->SetLocalScale({size, 1.0f, size * 0.7f});
    return true;
}

void ShadowManager::Init() {
    s_instance = this;
    _mesh = SoftShadowDisc();
    _material = engine::MakeRef<engine::Material>(engine::Shader::Find("Vumo Vumo/Core/Vertex Color Transparent"));
}

void ShadowManager::Unsetup() {
    if (s_instance == this) s_instance = nullptr;
    _active.clear();
    _pool.clear();
    MasterBehaviour::Unsetup();
}

ShadowOfFood* ShadowManager::AddShadow(Food& food) {
    std::unique_ptr<Shadow> shadow;
    if (!_pool.empty()) {
        shadow = std::move(_pool.back());
        _pool.pop_back();
    } else {
        shadow = std::make_unique<Shadow>();
        auto go = engine::GameObject::Create("Shadow");
        go->transform()->SetParent(trans(), false);
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(_mesh);
        go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(_material);
        shadow->transform = go->transform();
    }
    shadow->food = engine::Ref<Food>(std::static_pointer_cast<Food>(food.shared_from_this()));
    shadow->freeing = false;
    shadow->hasDestroyTarget = false;
    shadow->dynamicPlane = nullptr;
    shadow->transform->gameObject()->SetActive(shadowRendering);
    food.shadow = shadow.get();
    _active.push_back(std::move(shadow));
    return _active.back().get();
}

void ShadowManager::Free(size_t index) {
    auto shadow = std::move(_active[index]);
    _active.erase(_active.begin() + static_cast<std::ptrdiff_t>(index));
    if (auto f = shadow->food.Lock(); f && f->shadow == shadow.get()) f->shadow = nullptr;
    shadow->food = {};
    if (shadow->transform) shadow->transform->gameObject()->SetActive(false);
    _pool.push_back(std::move(shadow));
}

void ShadowManager::ToggleShadowRendering() {
    shadowRendering = !shadowRendering;
    for (const auto& s : _active)
        if (s->transform) s->transform->gameObject()->SetActive(shadowRendering);
}

void ShadowManager::FinishFreeingAnimations() {
    for (size_t i = _active.size(); i-- > 0;)
        if (_active[i]->freeing) Free(i);
}

void ShadowManager::UpdateShadows() {
    if (!shadowRendering) return;
    const float dt = FrameTimes::Current().clampedDeltaTime;
    for (size_t i = _active.size(); i-- > 0;)
        if (!_active[i]->Tick(dt)) Free(i);
}

void ShadowManager::LateTick() { UpdateShadows(); }

// [SECTION] Food sounds ----------------------------------------------------------------------------------

namespace {
// The length of a round food's combined bounds' size (a ball of that radius).
float FoodSize(const FoodInstance& instance) {
    const float r = instance.blueprint ? instance.blueprint->radius : 0.3f;
    return 2.0f * r * 1.7320508f * 0.5f;
}
} // namespace

void FoodAudioController::Setup() { _camera = camera; }

void FoodAudioController::Setup(const engine::Ref<engine::Camera>& panCamera) {
    camera = panCamera;
    Setup();
}

void FoodAudioController::UnSetup() { _camera = nullptr; }

void FoodAudioController::OnDestroy() {
    UnSetup();
    camera = nullptr;
    play = nullptr;
    AudioController::OnDestroy();
}

float FoodAudioController::Pan(Vector3 world) const {
    if (!_camera) return 0.0f;
    const Vector3 s = _camera->WorldToScreenPoint(world);
    const float width = static_cast<float>(std::max(1, engine::Screen::width()));
    return std::clamp(s.x / width * 2.0f - 1.0f, -1.0f, 1.0f);
}

float FoodAudioController::GrabVolume(float size, float settingsVolume) {
    return std::clamp(size * settingsVolume, 0.3f, 1.0f);
}

float FoodAudioController::GrabPitch(float size, float settingsPitch) {
    // A very big food would reach a pitch of nothing or below: it stays within an audible range.
    return std::clamp(1.0f - size + settingsPitch, 0.5f, 2.0f);
}

bool FoodAudioController::PlayCollisionEffect(const FoodInstance* instance, float currentTime, float relativeVelocity,
                                              float delay) {
    if (!instance || relativeVelocity <= 0.05f) return false;
    if (currentTime - _lastCollision <= minCollisionInterval) return false;
    _lastCollision = currentTime;
    const float size = FoodSize(*instance);
    const float settings = instance->blueprint ? instance->blueprint->soundVolume : 1.0f;
    const float volume = std::clamp(size * settings * std::min(1.0f, relativeVelocity / 3.0f), 0.05f, 1.0f);
    Vector3 at{0.0f};
    if (auto f = instance->sceneFood.Lock()) at = f->transform()->position();
    if (play) play(FoodSound::Collision, Pan(at), volume, 1.0f, delay);
    return true;
}

bool FoodAudioController::PlayFoodGrab(const FoodInstance* instance, Vector3 worldPosition) {
    if (!instance) {
        engine::Debug::Log("Food instance was null when trying to play food grab sound.");
        ++nullGrabs;
        return false;
    }
    const float size = FoodSize(*instance);
    const FoodBlueprint* b = instance->blueprint.get();
    const float volume = GrabVolume(size, b ? b->soundVolume : 1.0f);
    const float pitch = GrabPitch(size, b ? b->soundPitch : 0.0f);
    if (play) play(FoodSound::PickedUp, Pan(worldPosition), volume, pitch, 0.0f);
    return true;
}

} // namespace Maroki
