// Loading the vegetation's texts and meshes through the game's asset scope.
#include "games/nature/world/internal/ScopedContent.h"

#include "framework/core/Resources/AssetLinkLoader.h"
#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/core/Debug.h"
#include "engine/core/TextAsset.h"
#include "engine/core/Type.h"

namespace Feldra::Runtime::Nature::internal {

// Returns false alike for a path without a reference, a failed load, an asset that isn't text and
// an empty text. The text is cleared first, so a failed call never leaves the caller's old content
// in place.
bool LoadScopedText(const std::string& scopedPath, std::string& text) {
    text.clear();
    std::string error;
    if (auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(scopedPath))
        if (auto asset =
                VumoCore::Resources::LoadLinkedAsset(reference->Guid(), engine::Type::Of<engine::TextAsset>(), error)
                    .As<engine::TextAsset>())
            text = asset->bytesString();
    return !text.empty();
}

// Null when the path has no reference or the load yields no mesh; both end in the same warning,
// which names the path. Callers have to test the result, since a missing mesh isn't replaced by
// another.
engine::Ref<engine::Mesh> LoadScopedMesh(const std::string& scopedPath) {
    engine::Ref<engine::Mesh> mesh;
    if (auto reference = VumoScopedAssetMaps::ScopedAssetMap::GetResourceReference(scopedPath))
        mesh = VumoCore::Resources::ResourceReferenceLoader::Load<engine::Mesh>(reference)
                   ->template assetAs<engine::Mesh>();
    if (!mesh) engine::Debug::LogWarning("[Vegetation] No mesh " + scopedPath);
    return mesh;
}

} // namespace Feldra::Runtime::Nature::internal
