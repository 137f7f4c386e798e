// ResourceReferenceGuidUtil: in-memory references from GUID texts.
#include "framework/core/Resources/ResourceReferenceGuidUtil.h"

namespace VumoCore::Resources {

engine::Ref<IResourceReference> ResourceReferenceGuidUtil::GetResourceReference(const std::string& guid) {
    return engine::Ref<IResourceReference>(ResourceReference::Create(guid).shared());
}

} // namespace VumoCore::Resources
