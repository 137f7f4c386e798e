// Resources: the built-in resources packaged with the app (one bundle file in the package folder,
// indexed by resource path: the path below a "Resources" or "_Resources_" folder, without its
// extension). Loads are typed, at once or over frames; each asset is one object while loaded.
#pragma once

#include "engine/core/Export.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/Object.h"
#include "engine/core/TypeOf.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ResourceRequest : public AsyncOperation {
public:
    Ref<Object> asset() const { return m_Asset; }

private:
    friend class Resources;
    Ref<Object> m_Asset;
};

class ENGINE_CORE_API Resources {
public:
    static Ref<Object> Load(std::string_view path, const Type& type);
    template <class T>
    static Ref<T> Load(std::string_view path) {
        return Load(path, Type::Of<T>()).template As<T>();
    }
    // Completes over frames (at the next frame); the request's asset is null when nothing matched.
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path, const Type& type);
    template <class T>
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path) {
        return LoadAsync(path, Type::Of<T>());
    }
    // Every asset directly under a resource folder path.
    template <class T>
    static std::vector<Ref<T>> LoadAll(std::string_view folder) {
        std::vector<Ref<T>> out;
        for (auto& o : LoadAllImpl(folder, Type::Of<T>())) out.push_back(o.template As<T>());
        return out;
    }
    // Forgets a loaded asset so the next Load reads it anew; the object stays for its holders.
    static void UnloadAsset(const Ref<Object>& asset);
    // Releases every loaded asset (built-in and from bundles) that nothing else holds; done next frame.
    static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();

    // The built-in resources file; default: Resources.bundle in the package folder.
    static void SetBuiltinFile(const std::filesystem::path& path);
    static bool IsAvailable();
    // Opens the built-in resources on a worker thread, then runs `warm` there (loads the start
    // will need anyway), so that both overlap with other start-up work (the window and its GL
    // context). The first use of the built-in resources from any other thread waits for the
    // worker to finish; nothing else may touch them meanwhile. An exception from `warm` is
    // dropped: the same load made later reports its own failure.
    static void Prefetch(std::function<void()> warm = {});
    static void ResetForTesting();

private:
    static std::vector<Ref<Object>> LoadAllImpl(std::string_view folder, const Type& type);
};

} // namespace engine
