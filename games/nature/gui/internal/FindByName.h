// Finding a part of a bar or button by its object's name, so that a copy made from a template
// reaches its own parts (found again at start, not carried over from the template).
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <string_view>

namespace Feldra::Runtime::Gui::internal {

// The first component T on `root` or below whose object is named `name` (inactive ones too).
template <class T>
T* FindNamed(const engine::Component& root, std::string_view name) {
    for (auto& c : root.GetComponentsInChildren<T>(true))
        if (c->gameObject() && c->gameObject()->name() == name) return c.get();
    return nullptr;
}

// The first transform named `name` on `root` or below.
inline engine::Ref<engine::Transform> FindNamedTransform(const engine::Component& root, std::string_view name) {
    for (auto& t : root.GetComponentsInChildren<engine::Transform>(true))
        if (t->gameObject() && t->gameObject()->name() == name) return t;
    return {};
}

} // namespace Feldra::Runtime::Gui::internal
