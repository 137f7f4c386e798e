// AssetBundleLoader: the kept host object of the asset-bundle routines.
#include "framework/core/AssetBundles/AssetBundleLoader.h"

#include "framework/core/AssetBundles/AssetBundleLoaderRequest.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

namespace VumoCore::AssetBundles {

namespace {
engine::Ref<AssetBundleLoader>& HeldAssetBundleLoader() {
    // The holder is allocated once and not deleted, so no destructor touches the engine reference
    // during process exit.
    static auto* held = new engine::Ref<AssetBundleLoader>();
    return *held;
}
} // namespace

engine::Ref<AssetBundleLoader> AssetBundleLoader::Instance() {
    auto& held = HeldAssetBundleLoader();
    // Quitting blocks only creation: a loader already held is still returned.
    if (!held && !engine::Application::isQuitting()) {
        auto go = engine::GameObject::Create("AssetBundleLoader");
        held = go->AddComponent<AssetBundleLoader>();
        // Without this a scene change would destroy the host object together with the routines
        // running on it.
        engine::Object::DontDestroyOnLoad(go);
    }
    return held;
}

std::shared_ptr<AssetBundleLoaderRequest> AssetBundleLoader::LoadAsync(const std::string& assetBundleName) {
    return std::make_shared<AssetBundleLoaderRequest>(assetBundleName);
}

} // namespace VumoCore::AssetBundles
