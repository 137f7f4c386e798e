// AssetBundle: loading bundle files and the assets in them.
#include "engine/core/AssetBundle.h"

#include "engine/core/Debug.h"
#include "engine/core/internal/AssetStore.h"
#include "engine/io/BundleOpenJob.h"
#include "engine/io/Crc32.h"
#include "engine/io/Lockstep.h"
#include "engine/io/ProcessState.h"

#include <algorithm>

namespace engine {

namespace {
// Tracks live bundles in one process-wide list and loads, queries and unloads them. The load
// functions refuse a name already in use, open the file and build a bundle, whose constructor adds
// it to the list; only the destructor takes it off. Each bundle reads its assets through an
// AssetStore that owns the file. Unload drops that store, so a null m_Store marks an unloaded
// bundle, and the asset methods test for it first. The asynchronous forms do their work in the
// steps of an AsyncOperation.
std::vector<AssetBundle*>& Loaded() {
    // Allocated once and never freed, so a bundle destroyed during static destruction can still
    // remove itself from the list.
    static auto* list = new std::vector<AssetBundle*>();
    return *list;
}

// Being listed is not enough: an unloaded bundle stays in the list while someone holds a
// reference, and its name must be free for loading again.
bool IsNameLoaded(const std::string& name) {
    for (AssetBundle* b : Loaded())
        if (b->name() == name && b->isLoaded()) return true;
    return false;
}

std::string DuplicateError(const std::string& name) {
    return "The AssetBundle '" + name +
           "' can't be loaded because another AssetBundle with the same files is already loaded.";
}

// Whole-file CRC check for callers that know the expected value.
bool CheckFileCrc(const std::filesystem::path& path, uint32_t crc, std::string& error) {
    // Zero means no expected value was given, so the file is not read for the check.
    if (crc == 0) return true;
    uint32_t actual = 0;
    IoResult r = Crc32::ComputeFile(path, actual);
    if (!r) {
        error = "Unable to open archive file: " + path.string();
        return false;
    }
    if (actual != crc) {
        error = "CRC Mismatch. Provided " + std::to_string(crc) + ", calculated " + std::to_string(actual) +
                " from data. Will not load AssetBundle '" + path.filename().string() + "'";
        return false;
    }
    return true;
}

// What must hold before a bundle file is opened: no bundle of that name is loaded, and the file
// has the expected CRC when one is given. Empty when both hold.
std::string CheckBeforeOpen(const std::string& name, const std::filesystem::path& path, uint32_t crc) {
    // The name comes first because it costs little, while a CRC check goes through the whole file.
    if (IsNameLoaded(name)) return DuplicateError(name);
    std::string err;
    CheckFileCrc(path, crc, err);
    return err;
}
} // namespace

// The list holds plain pointers and owns nothing; the destructor must remove the entry or later
// walks would touch a dead bundle.
AssetBundle::AssetBundle(std::unique_ptr<BundleFile> file, std::string name)
    : Object(std::move(name)), m_Store(std::make_unique<AssetStore>(std::move(file))) {
    Loaded().push_back(this);
}

AssetBundle::~AssetBundle() {
    auto& l = Loaded();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

Ref<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& path, uint32_t crc, std::string* error,
                                           std::string name) {
    // Only the last path component is used, so a/ui.bundle and b/ui.bundle collide unless the
    // caller gives one of them a name.
    if (name.empty()) name = path.filename().string();
    std::string err = CheckBeforeOpen(name, path, crc);
    std::unique_ptr<BundleFile> file;
    if (err.empty()) {
        IoResult r = BundleFile::Open(path, file);
        if (!r) err = r.error();
    }
    if (!err.empty()) {
        Debug::LogError(err);
        // Written only on failure; after a success the caller's string keeps what it held.
        if (error) *error = err;
        return nullptr;
    }
    return MakeRef<AssetBundle>(std::move(file), name);
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const std::filesystem::path& path,
                                                                         uint32_t crc, std::string name) {
    auto req = std::make_shared<AssetBundleCreateRequest>();
    if (name.empty()) name = path.filename().string();
    std::shared_ptr<BundleOpenJob> job;
    bool started = false;
    // The operation holds the request weakly, so it does not keep it alive. If the caller drops
    // the request, the next step ends the operation and no bundle is made.
    std::weak_ptr<AssetBundleCreateRequest> weak = req;
    // The request is stepped once per frame; the file is read and checked on a worker thread.
    auto op = AsyncOperation::Start([weak, path, crc, name, job, started](AsyncOperation& self) mutable {
        auto r = weak.lock();
        if (!r) return true;
        if (!started) {
            started = true;
            std::string err = CheckBeforeOpen(name, path, crc);
            if (!err.empty()) {
                r->m_Error = err;
                Debug::LogError(err);
                r->Complete();
                return true;
            }
            // A shared_ptr keeps the lambda copyable, which a captured unique_ptr would not.
            job = std::shared_ptr<BundleOpenJob>(BundleFile::OpenAsync(path).release());
        }
        // Scaled to stay short of 1 while the file is being opened: a job at 0.5 shows as 0.495.
        // Finishing is left to Complete.
        r->SetProgress(job->progress() * 0.99f);
        // Returning false asks for another step; true ends the operation.
        if (!Lockstep::WaitUntil("a bundle being opened", [&job] { return job->isDone(); })) return false;
        std::string err = job->error();
        // Checked again because the name may have been taken while the file was being read. Two
        // requests for one name can both pass the first check; the one that finishes second gets
        // the error.
        if (err.empty() && IsNameLoaded(name)) err = DuplicateError(name);
        if (!err.empty()) {
            r->m_Error = err;
            Debug::LogError(err);
        } else {
            r->m_Bundle = MakeRef<AssetBundle>(job->TakeFile(), name);
        }
        // Failure completes the request as well, so a waiting caller is released and finds the
        // error in it.
        r->Complete();
        return true;
    });
    (void)op;
    return req;
}

// There is no path to take a name from, so the name is used as given, and no CRC is checked.
Ref<AssetBundle> AssetBundle::LoadFromMemory(std::string bytes, std::string name, std::string* error) {
    std::string err;
    if (IsNameLoaded(name)) err = DuplicateError(name);
    std::unique_ptr<BundleFile> file;
    if (err.empty()) {
        IoResult r = BundleFile::OpenMemory(std::move(bytes), file);
        if (!r) err = r.error();
    }
    if (!err.empty()) {
        Debug::LogError(err);
        if (error) *error = err;
        return nullptr;
    }
    return MakeRef<AssetBundle>(std::move(file), std::move(name));
}

// Returns owning references, which keep the bundles alive while the caller works through them.
std::vector<Ref<AssetBundle>> AssetBundle::GetAllLoadedAssetBundles() {
    std::vector<Ref<AssetBundle>> out;
    for (AssetBundle* b : Loaded()) {
        if (b->isLoaded())
            out.push_back(Ref<AssetBundle>(std::static_pointer_cast<AssetBundle>(b->shared_from_this())));
    }
    return out;
}

void AssetBundle::UnloadAllAssetBundles(bool unloadAllObjects) {
    // Walks the returned copy, not the live list, which would change under the loop if a bundle
    // were destroyed on the way.
    for (auto& b : GetAllLoadedAssetBundles()) b->Unload(unloadAllObjects);
}

Ref<Object> AssetBundle::LoadAsset(std::string_view name, const Type& type) {
    if (!m_Store) {
        m_LastError = "The AssetBundle '" + this->name() + "' has been unloaded";
        Debug::LogError(m_LastError);
        return nullptr;
    }
    std::string err;
    Ref<Object> obj = m_Store->Load(name, type, AssetStore::Lookup::PathOrName, &err);
    // A successful load does not clear m_LastError, so it describes the latest failure, not the
    // latest call.
    if (!obj) m_LastError = err;
    return obj;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(std::string_view name, const Type& type) {
    auto req = std::make_shared<AssetBundleRequest>();
    std::weak_ptr<AssetBundleRequest> weak = req;
    // A strong reference keeps the bundle alive until the operation has run, even if the caller
    // lets go of it. The name is copied for the same reason, as a string_view may outlive its
    // text; the type is held by address and must stay valid.
    Ref<AssetBundle> self = SelfRef<AssetBundle>();
    std::string key(name);
    const Type* t = &type;
    AsyncOperation::Start([weak, self, key, t](AsyncOperation&) {
        if (auto r = weak.lock()) {
            // The whole load happens in this one step. If the bundle was unloaded meanwhile,
            // LoadAsset logs that and the request completes with a null asset.
            r->m_Asset = self->LoadAsset(key, *t);
            r->Complete();
        }
        return true;
    });
    return req;
}

bool AssetBundle::Prefetch(std::string_view name) {
    return m_Store && m_Store->Prefetch(name, AssetStore::Lookup::PathOrName);
}

bool AssetBundle::Contains(std::string_view name) const {
    return m_Store && m_Store->Contains(name, AssetStore::Lookup::PathOrName);
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> out;
    if (!m_Store) return out;
    for (auto& e : m_Store->file()->entries()) {
        // Compares only with the previous name, so neighbouring entries of one path merge: a, a, b
        // gives a, b.
        if (out.empty() || out.back() != e.path()) out.emplace_back(e.path());
    }
    return out;
}

std::vector<std::string> AssetBundle::GetAllScenePaths() const {
    std::vector<std::string> out;
    if (!m_Store) return out;
    for (auto& e : m_Store->file()->entries())
        if (e.kind() == "scene") out.emplace_back(e.path());
    return out;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    // Makes a second Unload do nothing.
    if (!m_Store) return;
    // The store must be cleared before it is dropped, since it is what receives the choice about
    // objects already loaded.
    m_Store->Clear(unloadAllLoadedObjects);
    m_Store.reset();
    MarkDestroyed();
}

// True when at least one store reports a release. The |= form still calls ReleaseUnused on every
// loaded bundle, where a short-circuiting || would stop at the first success.
bool AssetBundle::ReleaseUnusedInAll() {
    bool any = false;
    for (AssetBundle* b : Loaded())
        if (b->m_Store) any |= b->m_Store->ReleaseUnused();
    return any;
}

} // namespace engine

namespace {
// The constant exists for its initialiser, which registers the callback during static
// initialisation. Passing false hands each store the choice not to unload all loaded objects.
const bool kAssetBundleReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Assets, "engine: loaded asset bundles",
                                   [] { engine::AssetBundle::UnloadAllAssetBundles(false); });
} // namespace
