// The scenes' one way of adding a part: a new object under a parent, at a local position.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <string>

namespace Feldra::Scenes {

inline engine::Ref<engine::GameObject> AddPart(const engine::Ref<engine::GameObject>& parent, const std::string& name,
                                               engine::Vector3 at = engine::Vector3(0.0f)) {
    auto go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    go->transform()->SetLocalPosition(at);
    return go;
}

} // namespace Feldra::Scenes
