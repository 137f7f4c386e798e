// The resource map's authoring-tool lookups, which the app refuses.
#include "framework/core/Authoring/ResourceMapEditorAdaptor.h"

#include "framework/core/Exceptions.h"

namespace VumoCore::Resources {

// Throws from each resource map lookup without looking at the argument, so even an empty guid gets
// the same exception.
bool ResourceMapEditorAdaptor::Contains(const std::string&) { throw InvalidOperationException(); }
std::string ResourceMapEditorAdaptor::GetAssetBundleName(const std::string&) { throw InvalidOperationException(); }
std::string ResourceMapEditorAdaptor::GetAssetPath(const std::string&) { throw InvalidOperationException(); }
std::string ResourceMapEditorAdaptor::GetResourcePath(const std::string&) { throw InvalidOperationException(); }
// Throwing instead of returning a null reference keeps the refusal apart from a resource that was
// not found.
engine::Ref<ResourceReference> ResourceMapEditorAdaptor::GetResourceReference(const std::string&) {
    throw InvalidOperationException();
}

} // namespace VumoCore::Resources
