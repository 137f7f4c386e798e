// SingleBehaviour<T>: the base of a component type of which one enabled component is reachable
// from anywhere as T::Instance(). A component publishes itself when it is enabled; nothing creates
// an instance on demand. The slots live in games_kit_behaviour, keyed by the type's name, so every
// library and test binary of the process sees the same one.
//
// How the slot changes hands is the game's policy:
//   LastEnabled     the last enabled component takes the slot; any disable clears it, even when
//                   another one took the slot in between.
//   DestroyEarlier  one at a time: enabling a second one destroys the published one first when it
//                   is still alive (the component only, its object stays); a disable clears the
//                   slot only when it holds the disabled component.
// A published component that has been destroyed counts as absent either way.
#pragma once

#include "games/kit/behaviour/Export.h"

#include "engine/core/Component.h"

#include <memory>
#include <typeinfo>

namespace GamesKit::Zuduze {

enum class SinglePolicy { LastEnabled, DestroyEarlier };

namespace detail {
// The process-wide slot of one type (stable for the life of the process; emptied by the reset of
// the live objects).
GAMES_KIT_BEHAVIOUR_API engine::Ref<engine::Component>& SingleSlot(const char* typeName);
} // namespace detail

template <class T, SinglePolicy Policy = SinglePolicy::LastEnabled>
class SingleBehaviour : public engine::Component {
public:
    // The enabled component of type T, or null.
    static engine::Ref<T> Instance() {
        const engine::Ref<engine::Component>& slot = Slot();
        if (!slot) return nullptr;
        return engine::Ref<T>(std::static_pointer_cast<T>(slot.shared()));
    }
    static bool HasInstance() { return static_cast<bool>(Slot()); }

    // A type that overrides these calls them first.
    void OnEnable() override {
        engine::Ref<engine::Component>& slot = Slot();
        if constexpr (Policy == SinglePolicy::DestroyEarlier) {
            if (slot && slot.get() != this) engine::Object::Destroy(slot);
        }
        slot = SelfRef<engine::Component>();
    }
    void OnDisable() override {
        engine::Ref<engine::Component>& slot = Slot();
        if constexpr (Policy == SinglePolicy::DestroyEarlier) {
            if (slot.get() == this) slot = nullptr;
        } else {
            slot = nullptr;
        }
    }

private:
    static engine::Ref<engine::Component>& Slot() {
        static engine::Ref<engine::Component>* slot = &detail::SingleSlot(typeid(T).name());
        return *slot;
    }
};

} // namespace GamesKit::Zuduze
