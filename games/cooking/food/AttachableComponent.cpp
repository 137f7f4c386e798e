// The tools' per-food components (see the header).
#include "games/cooking/food/AttachableComponent.h"

#include "games/cooking/food/FoodGameObject.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace Brasko {

// Lock turns each weak reference into an owning one and drops foods already destroyed. The list is
// emptied as well, so a second call returns nothing until new overlaps are set.
std::vector<engine::Ref<FoodGameObject>> AttachableComponent::TakeInitialOverlaps() {
    std::vector<engine::Ref<FoodGameObject>> alive;
    for (const auto& weak : initialOverlaps)
        if (auto f = weak.Lock()) alive.push_back(f);
    initialOverlaps.clear();
    return alive;
}

engine::Ref<AttachableComponent> ComponentToAttach::AttachTo(engine::GameObject& food) const {
    if (!type_ || !type_->IsComponent()) {
        if (!logged_) engine::Debug::LogError("The tool has no food component to attach");
        logged_ = true;
        return nullptr;
    }
    // An adder made by Of<T> returns the right type already, so the checks below are not needed.
    if (adder_) return adder_(food);
    auto added = food.AddComponent(*type_);
    auto attachable = std::dynamic_pointer_cast<AttachableComponent>(added.shared());
    if (!attachable) {
        // The component is on the food before its type can be tested, so a wrong one has to be
        // taken off again.
        if (added) engine::Object::Destroy(added);
        if (!logged_) engine::Debug::LogError("The tool's food component " + type_->FullName() + " is not attachable");
        logged_ = true;
        return nullptr;
    }
    return engine::Ref<AttachableComponent>(attachable);
}

} // namespace Brasko
