// AssetUtil: the authoring tool's asset-database helpers. The running app has no asset
// database: SetDirty does nothing and every lookup answers none.
#pragma once

#include "engine/core/Object.h"

#include <string>

namespace VumoMesh::Internal {

class AssetUtil {
public:
    static void SetDirty(const engine::Ref<engine::Object>&) {}
    static std::string AssetToGUID(const engine::Ref<engine::Object>&) { return {}; }
    static std::string AssetToPath(const engine::Ref<engine::Object>&) { return {}; }
    static std::string GUIDToPath(const std::string&) { return {}; }
    static std::string PathToGUID(const std::string&) { return {}; }
    static engine::Ref<engine::Object> GUIDToAsset(const std::string&) { return {}; }
    static engine::Ref<engine::Object> PathToAsset(const std::string&) { return {}; }
};

} // namespace VumoMesh::Internal
