// A food on the plating table's plate (PlatingFood.h).
#include "games/sushi/food/PlatingFood.h"

#include "games/sushi/food/FoodManager.h"
#include "games/sushi/kit/Lifecycle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Maroki {

void PlatingFood::SetFoodInstance(const std::shared_ptr<FoodInstance>& instance) {
    foodInstance = instance;
    if (!instance) return;
    auto go = gameObject();
    if (go && !renderer) {
        auto look = engine::GameObject::Create("Look");
        look->transform()->SetParent(go->transform(), false);
        renderer = AddFoodRenderer(look, *instance);
        // Its look's hull is what sprays and casts at the plate meet.
        if (auto filter = look->GetComponent<engine::MeshFilter>(); filter && filter->sharedMesh()) {
            collider = look->AddComponent<engine::MeshCollider>();
            collider->SetConvex(true);
            collider->SetSharedMesh(filter->sharedMesh());
        }
        auto parenting = engine::GameObject::Create("Parenting");
        parenting->transform()->SetParent(look->transform(), false);
        parentingTransform = parenting->transform();
        BindGraphics(look->transform().get());
    }
    timeCreated = FrameTimes::Current().time;
    if (auto t = transform()) platingScale = t->localScale();
}

bool PlatingFood::IntersectsRay(const engine::Ray& ray, float* distance) const {
    if (!renderer || !renderer->enabled()) return false;
    return renderer->bounds().IntersectRay(ray, distance);
}

float PlatingFood::BounceStrength(float density, float boundsSize) {
    return std::clamp(density, 0.0f, 0.5f) * (1.0f - std::clamp(boundsSize, 0.02f, 0.15f));
}

void PlatingFood::SetForPhoto() {
    const int frame = engine::Time::frameCount();
    _frozen = true;
    if (_drawnFrame == frame) return;
    _drawnFrame = frame;
}

void PlatingFood::RemoveParent() {
    auto t = transform();
    if (!t) return;
    _rotationAtLift = t->rotation();
    t->SetParent(nullptr, true);
}

void PlatingFood::JumpUp(float amount, float timeStart) {
    if (!_isJumping)
        if (auto* look = GetRenderTransform(); look && !IsLerpingGraphics()) _lookRest = look->localPosition();
    _jumpUpT = timeStart;
    _jumpUpAmount = amount;
    _isJumping = true;
}

namespace {

// The lowest and highest height of the mesh's vertices as the transform turns and scales them,
// relative to its position; false without a mesh.
bool MeshHeights(const engine::MeshRenderer* renderer, const engine::Transform* t, float& low, float& high) {
    if (!renderer || !t) return false;
    auto filter = renderer->GetComponent<engine::MeshFilter>();
    auto mesh = filter ? filter->sharedMesh() : nullptr;
    if (!mesh || mesh->vertices().empty()) return false;
    const engine::Quaternion r = t->rotation();
    const engine::Vector3 s = t->lossyScale();
    low = std::numeric_limits<float>::max();
    high = -low;
    for (const auto& v : mesh->vertices()) {
        const float y = (r * (v * s)).y;
        low = std::min(low, y);
        high = std::max(high, y);
    }
    return std::isfinite(low) && std::isfinite(high);
}

} // namespace

float PlatingFood::BottomOffset() const {
    float low = 0.0f, high = 0.0f;
    return MeshHeights(renderer.get(), transform().get(), low, high) ? -low : 0.0f;
}

float PlatingFood::MeshHeight() const {
    float low = 0.0f, high = 0.0f;
    return MeshHeights(renderer.get(), transform().get(), low, high) ? high - low : 0.0f;
}

void PlatingFood::TouchRotateStart() {
    _touchDeltaSmooth = {0.0f, 0.0f};
    if (auto t = transform()) _rotationAtLift = t->rotation();
    _isRotating = true;
}

void PlatingFood::TouchRotateUpdate(engine::Vector2 previous, engine::Vector2 position, engine::Vector2 screenSize,
                                    float dt) {
    auto t = transform();
    if (!t || !_isRotating || screenSize.x <= 0.0f || screenSize.y <= 0.0f) return;
    const engine::Vector2 m = (previous - position) / screenSize;
    if (!std::isfinite(m.x) || !std::isfinite(m.y)) return;
    _touchDeltaSmooth += (m - _touchDeltaSmooth) * std::clamp(12.0f * dt, 0.0f, 1.0f);
    const engine::Quaternion aboutRight =
        glm::angleAxis(glm::radians(_touchDeltaSmooth.y * 360.0f), engine::Vector3(1, 0, 0));
    const engine::Quaternion aboutUp =
        glm::angleAxis(glm::radians(_touchDeltaSmooth.x * 360.0f), engine::Vector3(0, 1, 0));
    t->SetRotation(glm::normalize(aboutRight * aboutUp * t->rotation()));
}

void PlatingFood::Update() {
    if (_frozen) return;
    StepGraphicsLerp(FrameTimes::Current().deltaTime);
    if (!_isJumping) return;
    // The hop: the timer falls by two a second and the look's lift follows a half sine over the
    // last unit of it.
    _jumpUpT -= 2.0f * FrameTimes::Current().deltaTime;
    const float s = std::clamp(1.0f - _jumpUpT, 0.0f, 1.0f);
    _jumpHeight = _jumpUpAmount * std::sin(s * 3.14159265f);
    if (_jumpUpT <= 0.0f) {
        _isJumping = false;
        _jumpHeight = 0.0f;
    }
    if (auto* look = GetRenderTransform(); look && !IsLerpingGraphics())
        look->SetLocalPosition(_lookRest + engine::Vector3(0.0f, _jumpHeight, 0.0f));
}

void PlatingFood::LateUpdate() {
    if (!foodInstance || foodInstance->IsReleased()) return;
    if (renderer) foodInstance->SetMaterialPropertyBlock(*renderer);
    // A hidden food hides its pieces too, unless a draw is asked for or it was made this frame.
    if (IsPendingToRender() || IsRendererEnabled() || timeCreated == FrameTimes::Current().time) RenderAttachments();
}

void PlatingFood::OnDestroy() {
    SceneFood::OnDestroy();
    if (auto* manager = FoodManager::Instance()) {
        auto& list = manager->platingFoods;
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [this](const engine::Ref<SceneFood>& f) { return !f || f.get() == this; }),
                   list.end());
    }
    if (foodInstance && foodInstance->platingFood.Lock().get() == this) foodInstance->platingFood = {};
    foodInstance.reset();
    renderer = nullptr;
    parentingTransform = nullptr;
}

} // namespace Maroki
