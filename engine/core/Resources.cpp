// The built-in resources, opened on first use from the package folder.
#include "engine/core/Resources.h"

#include "engine/core/AssetBundle.h"
#include "engine/core/Debug.h"
#include "engine/core/internal/AssetStore.h"
#include "engine/io/Paths.h"
#include "engine/io/ProcessState.h"

#include <mutex>
#include <thread>

namespace engine {

namespace {
// `opened` means an open was tried, not that it worked: opened with a null store is a failed open.
struct BuiltinState {
    std::filesystem::path file;
    bool opened = false;
    std::unique_ptr<AssetStore> store;
    std::mutex prefetchMutex;
    std::thread prefetch;
};
// Never deleted: destroying the state at exit with an unjoined prefetch thread would terminate the
// process.
BuiltinState& BuiltinGlobals() {
    static auto* s = new BuiltinState();
    return *s;
}

// Set only inside the worker, which would otherwise try to join itself in Store().
thread_local bool t_PrefetchWorker = false;

// Any thread but the prefetching worker waits for the worker before touching the state.
void WaitForPrefetch(BuiltinState& s) {
    if (t_PrefetchWorker) return;
    // With several threads waiting, one joins under the lock; the others block on it, then find
    // nothing joinable.
    std::lock_guard lock(s.prefetchMutex);
    if (s.prefetch.joinable()) s.prefetch.join();
}

AssetStore* Store() {
    auto& s = BuiltinGlobals();
    WaitForPrefetch(s);
    if (!s.opened) {
        // Set before the attempt, so a failure is logged once and later calls just return null
        // until SetBuiltinFile or ResetForTesting clears the flag.
        s.opened = true;
        auto path = s.file.empty() ? Paths::packagePath() / "Resources.bundle" : s.file;
        std::unique_ptr<BundleFile> file;
        // Read through, the file would cost the start a pass over tens of megabytes; its
        // entries are checked one by one as they are loaded instead.
        IoResult r = BundleFile::OpenTablesOnly(path, file);
        if (!r) {
            Debug::LogError("[Resources] The built-in resources could not be opened: " + r.error());
            return nullptr;
        }
        s.store = std::make_unique<AssetStore>(std::move(file));
    }
    return s.store.get();
}
} // namespace

Ref<Object> Resources::Load(std::string_view path, const Type& type) {
    AssetStore* store = Store();
    if (!store) return nullptr;
    return store->Load(path, type, AssetStore::Lookup::ResourcePath);
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(std::string_view path, const Type& type) {
    auto req = std::make_shared<ResourceRequest>();
    // Held weakly, so a request its caller has dropped is not loaded for.
    std::weak_ptr<ResourceRequest> weak = req;
    // The step can run after the caller's string is gone, so the path is copied. The type is kept
    // by address and must outlive the step.
    std::string key(path);
    const Type* t = &type;
    AsyncOperation::Start([weak, key, t](AsyncOperation&) {
        if (auto r = weak.lock()) {
            r->m_Asset = Load(key, *t);
            r->Complete();
        }
        return true;
    });
    return req;
}

std::vector<Ref<Object>> Resources::LoadAllImpl(std::string_view folder, const Type& type) {
    std::vector<Ref<Object>> out;
    AssetStore* store = Store();
    if (!store) return out;
    std::string prefix(folder);
    // The closing slash keeps a folder from matching a longer name: "a/b" becomes "a/b/", which
    // "a/bc/d" does not start with. An empty folder stays empty and matches top-level paths.
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    for (const auto& [resourcePath, index] : store->file()->resourceRows()) {
        if (resourcePath.size() <= prefix.size() || resourcePath.compare(0, prefix.size(), prefix) != 0) continue;
        // Another slash after the prefix means a subfolder: for "a/b/", "a/b/c" is kept and
        // "a/b/c/d" is skipped.
        if (resourcePath.find('/', prefix.size()) != std::string::npos) continue;
        for (auto& o : store->LoadAll(resourcePath, type, AssetStore::Lookup::ResourcePath)) {
            // Compares with the last object added only, so just consecutive repeats are dropped.
            if (out.empty() || out.back() != o) out.push_back(o);
        }
    }
    return out;
}

void Resources::UnloadAsset(const Ref<Object>& asset) {
    // Reads the store directly rather than through Store(), so unloading never opens the file.
    WaitForPrefetch(BuiltinGlobals());
    if (AssetStore* store = BuiltinGlobals().store.get()) store->Forget(asset.get());
}

std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssets() {
    return AsyncOperation::Start([](AsyncOperation&) {
        // Releasing one object can free others it held (a material's texture), so repeat.
        WaitForPrefetch(BuiltinGlobals());
        // Ends at the first pass that frees nothing, and after eight at the latest. `|=` does not
        // short-circuit, so each pass asks all three holders.
        for (int pass = 0; pass < 8; ++pass) {
            bool any = false;
            if (AssetStore* store = BuiltinGlobals().store.get()) any |= store->ReleaseUnused();
            any |= AssetBundle::ReleaseUnusedInAll();
            any |= AssetStore::ReleaseUnusedOrphans();
            if (!any) break;
        }
        return true;
    });
}

void Resources::Prefetch(std::function<void()> warm) {
    auto& s = BuiltinGlobals();
    // An earlier worker must be joined first: assigning over a joinable std::thread terminates the
    // process.
    WaitForPrefetch(s);
    std::lock_guard lock(s.prefetchMutex);
    s.prefetch = std::thread([warm = std::move(warm)] {
        // Must come before Store(), or the worker would wait for itself.
        t_PrefetchWorker = true;
        if (!Store() || !warm) return;
        try {
            warm();
        } catch (...) {
            // Left to the same load on the main thread, which reports it where it is needed.
        }
    });
}

void Resources::SetBuiltinFile(const std::filesystem::path& path) {
    auto& s = BuiltinGlobals();
    WaitForPrefetch(s);
    s.file = path;
    // Clearing the flag and the store makes the next Store() call open the new path; nothing is
    // opened here.
    s.opened = false;
    s.store.reset();
}

// Not a passive query: the first call opens the file, and it waits for a running prefetch.
bool Resources::IsAvailable() { return Store() != nullptr; }

void Resources::ResetForTesting() {
    auto& s = BuiltinGlobals();
    WaitForPrefetch(s);
    s.opened = false;
    s.store.reset();
    // An empty path brings back the default file in the package folder.
    s.file.clear();
}

} // namespace engine

namespace {
// The constant exists for its initialiser, which registers the reset during static initialisation.
const bool kResourcesReset = engine::ProcessState::Register(
    engine::ProcessState::Stage::Assets, "engine: built-in resources", [] { engine::Resources::ResetForTesting(); });
} // namespace
