// LoadLinkedAsset: the asset a stored link names. Configuration read from JSON holds its links as
// text, a 32-digit GUID or an asset path ("Assets/.../Frame0.svg"); the link is looked up through
// the resource map and loaded by the resource reference loader (built-in resources, or the asset
// bundle that holds it while that bundle is loaded), else taken as a built-in resource path.
#pragma once

#include "framework/core/Export.h"

#include "engine/core/Object.h"
#include "engine/core/TypeOf.h"

#include <string>

namespace VumoCore::Resources {

// The asset, or null with the reason in `error` (empty when nothing was found under the link).
// An empty link is null without a reason.
FRAMEWORK_CORE_API engine::Ref<engine::Object> LoadLinkedAsset(const std::string& link, const engine::Type& type,
                                                               std::string& error);

} // namespace VumoCore::Resources
