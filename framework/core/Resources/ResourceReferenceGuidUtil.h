// ResourceReferenceGuidUtil: a reference made in memory from a GUID constant or a stored text.
#pragma once

#include "framework/core/Export.h"

#include "framework/core/Resources/ResourceReference.h"

#include <string>

namespace VumoCore::Resources {

class FRAMEWORK_CORE_API ResourceReferenceGuidUtil {
public:
    // A new in-memory reference holding the GUID.
    static engine::Ref<IResourceReference> GetResourceReference(const std::string& guid);
};

} // namespace VumoCore::Resources
