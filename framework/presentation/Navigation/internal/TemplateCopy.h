// CopyOfTemplate<T>: what the transitions' Create() share: load the template object named by its
// GUID through the resource reference loader, copy it, and hand back the copy's T. Leans on the
// core resource references and the engine's object copy.
#pragma once

#include "engine/core/GameObject.h"
#include "framework/core/Resources/ResourceReference.h"
#include "framework/core/Resources/ResourceReferenceLoader.h"

namespace VumoNavigation::internal {

// The T on a fresh copy of the template; null when the template is missing or carries no T.
template <class T>
engine::Ref<T> CopyOfTemplate(const char* guid) {
    auto reference = VumoCore::Resources::ResourceReference::Create(guid);
    auto request = VumoCore::Resources::ResourceReferenceLoader::Load<engine::GameObject>(reference);
    auto original = request ? request->assetAs<engine::GameObject>() : engine::Ref<engine::GameObject>();
    if (!original) return nullptr;
    auto copy = engine::Object::Instantiate(original);
    return copy ? copy->GetComponent<T>() : engine::Ref<T>();
}

} // namespace VumoNavigation::internal
