// AttachableComponent: the base of the per-food components a cooking tool puts on every food that
// comes into it (the pan's frying, the boiler's boiling, the fryer's deep frying). It carries the
// foods the new food overlapped as it was spawned (the tool's spawn fills them; the component reads
// and clears them).
//
// ComponentToAttach is the tool's choice of that type, set in the tool's scene: AttachTo adds a
// component of that type to a food object. A choice made by type (Of<T>) adds through the type's
// own AddComponent<T>; one made from a bare engine Type (a type named in data) goes through the
// engine's AddComponent(Type), which makes only types registered with a factory. An unset choice,
// or a type that is not an AttachableComponent, adds nothing (logged once per choice).
#pragma once

#include "games/cooking/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Type.h"
#include "engine/core/TypeOf.h"

#include <type_traits>

#include <vector>

namespace engine {
class GameObject;
}

namespace Brasko {

class FoodGameObject;

class GAMES_COOKING_API AttachableComponent : public engine::Component {
public:
    std::vector<engine::WeakRef<FoodGameObject>> initialOverlaps;
    void SetInitialOverlaps(std::vector<engine::WeakRef<FoodGameObject>> overlaps) {
        initialOverlaps = std::move(overlaps);
    }
    // The overlaps still alive, and the list cleared.
    std::vector<engine::Ref<FoodGameObject>> TakeInitialOverlaps();
};

class GAMES_COOKING_API ComponentToAttach {
public:
    ComponentToAttach() = default;
    using Adder = engine::Ref<AttachableComponent> (*)(engine::GameObject&);
    explicit ComponentToAttach(const engine::Type* type, Adder adder = nullptr) : type_(type), adder_(adder) {}
    template <class T>
    static ComponentToAttach Of() {
        static_assert(std::is_base_of_v<AttachableComponent, T>, "a tool attaches food components");
        return ComponentToAttach(
            &engine::Type::Of<T>(),
            [](engine::GameObject& go) -> engine::Ref<AttachableComponent> { return go.AddComponent<T>(); });
    }
    const engine::Type* type() const { return type_; }
    explicit operator bool() const { return type_ != nullptr; }

    // Adds one component of the chosen type to `food` (null when none is chosen or the type is
    // not an attachable food component).
    engine::Ref<AttachableComponent> AttachTo(engine::GameObject& food) const;

private:
    const engine::Type* type_ = nullptr;
    Adder adder_ = nullptr;
    mutable bool logged_ = false;
};

} // namespace Brasko
