// MultiBehaviour<T>: the base of a component type whose enabled components are all reachable as
// T::Instances(), in the order they were enabled. Like SingleBehaviour's slot, the list lives in
// games_kit_behaviour keyed by the type's name, so every library of the process sees the same one.
#pragma once

#include "games/kit/behaviour/Export.h"

#include "engine/core/Component.h"

#include <memory>
#include <typeinfo>
#include <vector>

namespace GamesKit::Zuduze {

namespace detail {
GAMES_KIT_BEHAVIOUR_API std::vector<engine::Ref<engine::Component>>& MultiList(const char* typeName);
GAMES_KIT_BEHAVIOUR_API void MultiRemove(std::vector<engine::Ref<engine::Component>>& list, const engine::Component* c);
} // namespace detail

template <class T>
class MultiBehaviour : public engine::Component {
public:
    // The enabled components of type T (a copy: enabling or disabling one while walking it is safe).
    static std::vector<engine::Ref<T>> Instances() {
        std::vector<engine::Ref<T>> out;
        for (const auto& c : List()) {
            if (c) out.emplace_back(std::static_pointer_cast<T>(c.shared()));
        }
        return out;
    }

    // A type that overrides these calls them first.
    void OnEnable() override { List().push_back(SelfRef<engine::Component>()); }
    void OnDisable() override { detail::MultiRemove(List(), this); }

private:
    static std::vector<engine::Ref<engine::Component>>& List() {
        static std::vector<engine::Ref<engine::Component>>* list = &detail::MultiList(typeid(T).name());
        return *list;
    }
};

} // namespace GamesKit::Zuduze
