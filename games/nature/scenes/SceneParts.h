// The scenes' one way of adding a part (a new object under a parent, at a local position) and of
// finding the game's art.
#pragma once

#include "games/kit/scene/ScopedAsset.h"

#include "framework/core/Resources/ResourceReferenceLoader.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/core/AssetBundle.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <string>

namespace Feldra::Scenes {

inline engine::Ref<engine::GameObject> AddPart(const engine::Ref<engine::GameObject>& parent, const std::string& name,
                                               engine::Vector3 at = engine::Vector3(0.0f)) {
    auto go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    go->transform()->SetLocalPosition(at);
    return go;
}

// The game's resources folder in its bundle.
inline constexpr const char* kResources = "Assets/Games/Feldra/Content/_Resources_/";

// An asset of the game by its scoped path: through the game's scope, or, while the shell has
// loaded the game's bundle but not yet its scope (it builds the loader in between), from the
// loaded bundles by its full path; null (logged) when there is none.
template <class T>
inline engine::Ref<T> GameArt(const std::string& scopedPath) {
    auto asset = GamesKit::LoadScopedOrBundledAsset<T>(scopedPath, kResources);
    if (!asset) engine::Debug::LogWarning("Nature art missing: " + scopedPath);
    return asset;
}

} // namespace Feldra::Scenes
