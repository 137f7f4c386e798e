/*
 * Loads a view's prefab asynchronously, places an inactive copy under the parent and hands it back
 * through an out pointer. If the prefab lacks the wanted view type, ReportMissingViewType logs
 * that and disposes of the copy.
 */
#include "screens/core/internal/ViewLoading.h"

#include "framework/core/Resources/ResourceReference.h"
#include "framework/core/Resources/ResourceReferenceLoader.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"

namespace VumoStore::internal {

// The reference and parent are taken by value so they stay alive across the suspension. The
// caller's `copy` must stay valid until the routine ends; it is written only on success, so the
// caller should set it to null beforehand and test it afterwards.
engine::Routine LoadViewTemplate(engine::Ref<VumoCore::Resources::ResourceReference> reference,
                                 engine::Ref<engine::Transform> parent, const engine::Type& viewType,
                                 engine::Ref<engine::GameObject>* copy) {
    auto request = VumoCore::Resources::ResourceReferenceLoader::LoadAsync<engine::GameObject>(reference);
    co_await request;
    auto original = request ? request->assetAs<engine::GameObject>() : engine::Ref<engine::GameObject>();
    if (!original) {
        engine::Debug::LogError("Failed to load View prefab " + reference->AssetPath());
        co_return;
    }
    engine::Ref<engine::GameObject> instance =
        parent ? engine::Object::Instantiate(original, parent, false) : engine::Object::Instantiate(original);
    if (!instance) {
        engine::Debug::LogError("Failed to instantiate View prefab " + reference->AssetPath());
        co_return;
    }
    instance->SetActive(false);
    *copy = instance;
}

void ReportMissingViewType(const engine::Ref<VumoCore::Resources::ResourceReference>& reference,
                           const engine::Type& viewType, const engine::Ref<engine::GameObject>& copy) {
    engine::Debug::LogError("Failed to find View type " + viewType.Name() + " in prefab " + reference->AssetPath());
    engine::Object::Destroy(copy);
}

} // namespace VumoStore::internal
