// Templates of LightComponents.h.
#pragma once

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Type.h"

namespace Wispen {

template <class T>
engine::Ref<T> GetRandomObjectOfType::FindRandomObject() const {
    auto all = engine::Object::FindObjectsOfType<T>();
    if (all.empty()) {
        engine::Debug::Log("No objects of type " + engine::Type::Of<T>().FullName() + " found");
        return nullptr;
    }
    return all[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(all.size())))];
}

} // namespace Wispen
