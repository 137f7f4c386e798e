// The characters' one way to an asset of the game's scope by its scoped path: looked up in the
// loaded maps and loaded at once; null when the scope has no such asset or it does not load.
#pragma once

#include "games/kit/scene/ScopedAsset.h"

#include "engine/core/Debug.h"
#include "engine/core/Ref.h"

#include <string>

namespace Tinkra::Scripts::Characters::internal {

template <class T>
engine::Ref<T> LoadScopedAsset(const std::string& scopedPath) {
    auto asset = GamesKit::LoadScopedAsset<T>(scopedPath);
    if (!asset) engine::Debug::LogWarning("[Characters] No asset " + scopedPath);
    return asset;
}

} // namespace Tinkra::Scripts::Characters::internal
