// SingleBehaviour<T>: the base of a component type of which one enabled component is reachable
// from anywhere as T::Instance(). A component publishes itself when it is enabled and clears the
// slot when it is disabled (even when another one took the slot in between); nothing creates an
// instance on demand. The slots live in games_kit, keyed by the type's name, so every library and
// test binary of the process sees the same one.
#pragma once

#include "games/kit/Export.h"

#include "engine/core/Component.h"

#include <memory>
#include <typeinfo>

namespace GamesKit::Zuduze {

namespace detail {
// The process-wide slot of one type (stable for the life of the process; emptied by the reset of
// the live objects).
GAMES_KIT_API engine::Ref<engine::Component>& SingleSlot(const char* typeName);
} // namespace detail

template <class T>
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
    void OnEnable() override { Slot() = SelfRef<engine::Component>(); }
    void OnDisable() override { Slot() = nullptr; }

private:
    static engine::Ref<engine::Component>& Slot() {
        static engine::Ref<engine::Component>* slot = &detail::SingleSlot(typeid(T).name());
        return *slot;
    }
};

} // namespace GamesKit::Zuduze
