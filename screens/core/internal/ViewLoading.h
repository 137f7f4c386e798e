// The non-template half of ViewLoader<T>: the asynchronous template load by reference, the copy
// under the root canvas, and the error lines when something is missing.
#pragma once

#include "screens/Export.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace engine {
class Type;
}
namespace VumoCore::Resources {
class ResourceReference;
}

namespace VumoStore::internal {

// Loads the template and copies it under `parent` (keeping its local placement), inactive.
// `copy` stays null on failure, with the error logged ("Failed to load View prefab {0}",
// "Failed to instantiate View prefab {0}").
SCREENS_API engine::Routine LoadViewTemplate(engine::Ref<VumoCore::Resources::ResourceReference> reference,
                                             engine::Ref<engine::Transform> parent, const engine::Type& viewType,
                                             engine::Ref<engine::GameObject>* copy);
// "Failed to find View type {0} in prefab {1}"; destroys the copy.
SCREENS_API void ReportMissingViewType(const engine::Ref<VumoCore::Resources::ResourceReference>& reference,
                                       const engine::Type& viewType, const engine::Ref<engine::GameObject>& copy);

} // namespace VumoStore::internal
