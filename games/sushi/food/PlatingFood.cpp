// A food on the plating table's plate (PlatingFood.h).
#include "games/sushi/food/PlatingFood.h"

#include "games/sushi/food/FoodManager.h"
#include "games/sushi/kit/Lifecycle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace Maroki {

void PlatingFood::SetFoodInstance(const std::shared_ptr<FoodInstance>& instance) {
    foodInstance = instance;
    if (!instance) return;
    auto go = gameObject();
    if (go && !renderer) {
        auto look = engine::GameObject::Create("Look");
        look->transform()->SetParent(go->transform(), false);
        renderer = AddFoodRenderer(look, *instance);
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

void PlatingFood::Update() {
    if (_frozen) return;
    StepGraphicsLerp(FrameTimes::Current().deltaTime);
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
