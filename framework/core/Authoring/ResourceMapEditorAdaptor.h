// ResourceMapEditorAdaptor: the resource map's lookups in the authoring tool, which reads the
// project's asset database. The app has no authoring project: every operation raises
// InvalidOperationException.
#pragma once

#include "framework/core/Resources/ResourceReference.h"

#include <string>

namespace VumoCore::Resources {

class ResourceMapEditorAdaptor {
public:
    static bool Contains(const std::string& assetGuid);
    static std::string GetAssetBundleName(const std::string& assetGuid);
    static std::string GetAssetPath(const std::string& assetGuid);
    static std::string GetResourcePath(const std::string& assetGuid);
    static engine::Ref<ResourceReference> GetResourceReference(const std::string& assetPath);
};

} // namespace VumoCore::Resources
