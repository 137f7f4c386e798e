// A food on the plating table's plate (PlatingFood.h).
#include "games/sushi/food/PlatingFood.h"

#include "games/sushi/food/FoodManager.h"
#include "games/sushi/kit/AnimationCurveHub.h"
#include "games/sushi/kit/Lifecycle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Maroki {

namespace {

// The game's authored plating curve, none where it has no keys.
const engine::AnimationCurve* PlatingCurve(engine::AnimationCurve curve_groups::Plating::*which) {
    auto* manager = FoodManager::Instance();
    const auto* hub = manager && manager->curves ? manager->curves.get() : nullptr;
    if (!hub || (hub->plating.*which).keys().empty()) return nullptr;
    return &(hub->plating.*which);
}

} // namespace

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
    // A look that a shake or a hop moves already keeps the rest it had.
    if (!_isJumping && !_lookMoved && _stackRemovalWeight <= 0.0f)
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

void PlatingFood::HighlightStacking() {
    _isHighlighting = true;
    _highlightStartTime = FrameTimes::Current().time;
}

void PlatingFood::HighlightRemoval() {
    _isStackRemovalHighlighting = true;
    _stackRemovalHighlightStartTime = FrameTimes::Current().time;
}

namespace {

// A highlight lasts this long past its last request.
constexpr float kHighlightHold = 0.1f;
// Without an authored curve the glow pulses from nothing to full and back over this period.
constexpr float kHighlightPulse = 0.6f;

const engine::AnimationCurve* PlatingHighlightCurve() {
    return PlatingCurve(&curve_groups::Plating::platingFoodHighlightCurve);
}

// One glow: on while requested in the last tenth of a second, cycling through the curve; off, it
// fades by one unit a second.
void StepGlow(bool& on, float startTime, float& t, float& amount, float now, float dt) {
    if (on && now - startTime > kHighlightHold) on = false;
    if (on) {
        const engine::AnimationCurve* curve = PlatingHighlightCurve();
        const float period = curve && curve->length() > 0.0f ? curve->length() : kHighlightPulse;
        t = std::fmod(t + dt, period);
        amount = curve ? curve->Evaluate(t) : 0.5f - 0.5f * std::cos(t / period * 2.0f * 3.14159265f);
        amount = std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0.0f;
    } else if (amount > 0.0f) {
        amount = std::max(0.0f, amount - dt);
    }
}

} // namespace

void PlatingFood::StepHighlights(float now, float dt) {
    StepGlow(_isHighlighting, _highlightStartTime, _highlightT, _highlightAmount, now, dt);
    StepGlow(_isStackRemovalHighlighting, _stackRemovalHighlightStartTime, _stackRemovalHighlightT,
             _stackRemovalHighlightAmount, now, dt);
}

void PlatingFood::StepRemovalShake(float now, float dt) {
    const bool wasStill = _stackRemovalWeight <= 0.0f && !_isJumping;
    if (_isStackRemovalHighlighting) {
        _stackRemovalWeight = std::min(1.0f, _stackRemovalWeight + dt);
        _stackRemovalShakeX =
            _stackRemovalWeight * std::sin(12.0f * now + static_cast<float>(stackIndex)) * kRemovalShakeAmplitude;
    } else if (_stackRemovalWeight > 0.0f) {
        // It dies away with the weight.
        _stackRemovalWeight += (0.0f - _stackRemovalWeight) * std::clamp(8.0f * dt, 0.0f, 1.0f);
        if (_stackRemovalWeight < 1e-4f) _stackRemovalWeight = 0.0f;
        _stackRemovalShakeX *= _stackRemovalWeight;
    } else {
        _stackRemovalShakeX = 0.0f;
    }
    if (!std::isfinite(_stackRemovalShakeX)) _stackRemovalShakeX = 0.0f;
    // The look's rest is taken as it starts to move.
    if (wasStill && _stackRemovalWeight > 0.0f)
        if (auto* look = GetRenderTransform(); look && !IsLerpingGraphics()) _lookRest = look->localPosition();
}

void PlatingFood::Update() {
    if (_frozen) return;
    const float dt = FrameTimes::Current().deltaTime;
    StepGraphicsLerp(dt);
    StepHighlights(FrameTimes::Current().time, dt);
    StepRemovalShake(FrameTimes::Current().time, dt);
    if (!_isJumping) {
        if (auto* look = GetRenderTransform();
            look && !IsLerpingGraphics() && (_lookMoved || _stackRemovalWeight > 0.0f)) {
            look->SetLocalPosition(_lookRest);
            look->SetPosition(look->position() + engine::Vector3(_stackRemovalShakeX, 0.0f, 0.0f));
            _lookMoved = _stackRemovalWeight > 0.0f;
        }
        return;
    }
    // The hop: the timer falls by two a second and the look's lift follows the hop curve over the
    // last unit of it (a half sine where none is authored).
    _jumpUpT -= 2.0f * FrameTimes::Current().deltaTime;
    const float s = std::clamp(1.0f - _jumpUpT, 0.0f, 1.0f);
    const engine::AnimationCurve* hop = PlatingCurve(&curve_groups::Plating::platingJumpUpCurve);
    const float lift = hop ? hop->Evaluate(s) : std::sin(s * 3.14159265f);
    _jumpHeight = _jumpUpAmount * (std::isfinite(lift) ? lift : 0.0f);
    if (_jumpUpT <= 0.0f) {
        _isJumping = false;
        _jumpHeight = 0.0f;
    }
    if (auto* look = GetRenderTransform(); look && !IsLerpingGraphics()) {
        look->SetLocalPosition(_lookRest + engine::Vector3(0.0f, _jumpHeight, 0.0f));
        look->SetPosition(look->position() + engine::Vector3(_stackRemovalShakeX, 0.0f, 0.0f));
        _lookMoved = true;
    }
}

void PlatingFood::LateUpdate() {
    if (!foodInstance || foodInstance->IsReleased()) return;
    // The glows go to the shader values only when they changed.
    if (_highlightAmount != _writtenHighlight || _stackRemovalHighlightAmount != _writtenRemoval) {
        static const int highlightId = engine::Shader::PropertyToID("_StackHighlightAmount");
        static const int removalId = engine::Shader::PropertyToID("_StackRemovalAmount");
        foodInstance->SetPropertyBlock();
        foodInstance->SetPropertyBlockFloat(highlightId, _highlightAmount);
        foodInstance->SetPropertyBlockFloat(removalId, _stackRemovalHighlightAmount);
        _writtenHighlight = _highlightAmount;
        _writtenRemoval = _stackRemovalHighlightAmount;
    }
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
