// AssetBundle: a loaded bundle file (our own container, see engine/io/BundleFile.h) from which
// assets load by path or bare name and type, at once or over frames. Unloading keeps the objects
// already taken alive for their holders unless asked to destroy them. A bundle name (its file
// name) can be loaded once at a time; a corrupt or truncated file gives an error text.
#pragma once

#include "engine/core/Export.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/Object.h"
#include "engine/core/TypeOf.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AssetStore;
class BundleFile;
class AssetBundleCreateRequest;
class AssetBundleRequest;

class ENGINE_CORE_API AssetBundle final : public Object {
public:
    // Null on failure, with the reason in `error` when given (and logged). A bundle is named after
    // its file unless a name is given (a cached download lives in a file named after its hash).
    static Ref<AssetBundle> LoadFromFile(const std::filesystem::path& path, uint32_t crc = 0,
                                         std::string* error = nullptr, std::string name = {});
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::filesystem::path& path,
                                                                       uint32_t crc = 0, std::string name = {});
    static Ref<AssetBundle> LoadFromMemory(std::string bytes, std::string name, std::string* error = nullptr);
    static std::vector<Ref<AssetBundle>> GetAllLoadedAssetBundles();
    static void UnloadAllAssetBundles(bool unloadAllObjects);

    explicit AssetBundle(std::unique_ptr<BundleFile> file, std::string name);
    ~AssetBundle() override;

    Ref<Object> LoadAsset(std::string_view name, const Type& type);
    template <class T>
    Ref<T> LoadAsset(std::string_view name) {
        return LoadAsset(name, Type::Of<T>()).template As<T>();
    }
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string_view name, const Type& type);
    template <class T>
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string_view name) {
        return LoadAssetAsync(name, Type::Of<T>());
    }
    bool Contains(std::string_view name) const;
    // Starts decoding the asset (by path or name) on a worker thread, so that loading it later
    // costs only what needs the main thread; for kinds with a decoder (textures). False when
    // nothing was started (no such asset, another kind, already loaded or started).
    bool Prefetch(std::string_view name);
    std::vector<std::string> GetAllAssetNames() const;
    // Asset paths of the scene entries in this bundle.
    std::vector<std::string> GetAllScenePaths() const;
    bool isStreamedSceneAssetBundle() const { return !GetAllScenePaths().empty(); }

    void Unload(bool unloadAllLoadedObjects);
    bool isLoaded() const { return static_cast<bool>(m_Store); }
    const std::string& lastError() const { return m_LastError; }

    // Drops objects nobody else holds (the engine's release of unused assets calls this).
    static bool ReleaseUnusedInAll();

private:
    std::unique_ptr<AssetStore> m_Store;
    std::string m_LastError;
};

class AssetBundleCreateRequest : public AsyncOperation {
public:
    Ref<AssetBundle> assetBundle() const { return m_Bundle; }
    const std::string& error() const { return m_Error; }

private:
    friend class AssetBundle;
    Ref<AssetBundle> m_Bundle;
    std::string m_Error;
};

class AssetBundleRequest : public AsyncOperation {
public:
    Ref<Object> asset() const { return m_Asset; }
    std::vector<Ref<Object>> allAssets() const {
        return m_Asset ? std::vector<Ref<Object>>{m_Asset} : std::vector<Ref<Object>>{};
    }

private:
    friend class AssetBundle;
    Ref<Object> m_Asset;
};

} // namespace engine
