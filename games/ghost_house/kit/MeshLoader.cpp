/*
 * Runs animation loads in the background through one endless coroutine. Load files a request in a
 * weak cache and a strong queue; Main runs the front operation and waits for it, and the operation
 * opens its bundle through AssetBundleManager and leaves the result in Asset. State ties the parts
 * together: Load and Cancel change it from outside, and the load routine checks it again after
 * waiting. Destroying an operation marks its bundle, which a later Flush closes.
 */
#include "games/ghost_house/kit/MeshLoader.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"

#include <algorithm>

namespace Wispen {

namespace {
// Lets Exists answer without creating the manager, which Instance would do.
bool s_ManagerMade = false;
float Now() { return engine::Time::realtimeSinceStartup(); }
} // namespace

// [SECTION] Operations ----------------------------------------------------------------------------

MeshLoadOperation::~MeshLoadOperation() {
    // Runs when the last shared pointer goes, be it a holder's, the queue's or a routine's. It
    // marks the bundle and closes nothing itself.
    if (AssetBundleManager::Exists()) AssetBundleManager::Instance().Remove(AssetPath);
}

// The larger value sorts first in both steps: priority 5 goes before 3, and at equal priority a
// request at 12.0 s goes before one at 10.0 s.
int MeshLoadOperation::CompareTo(const MeshLoadOperation& other) const {
    if (Priority != other.Priority) return Priority > other.Priority ? -1 : 1;
    if (Timestamp != other.Timestamp) return Timestamp > other.Timestamp ? -1 : 1;
    return 0;
}

// An empty handle means there is nothing to wait for: the asset is there, the load was started or
// ended before, or there is no component to run it on. The operation must be owned by a
// shared_ptr, as shared_from_this needs one.
engine::Coroutine MeshLoadOperation::Run() {
    if (Asset) {
        State = MeshLoadOperationState::Done;
        return {};
    }
    if (State != MeshLoadOperationState::Unknown || !Behaviour) return {};
    State = MeshLoadOperationState::Running;
    // The routine receives a shared pointer, so the operation outlives holders that let go while
    // it loads.
    Behaviour->StartCoroutine(LoadRoutine(shared_from_this()));
    return Wait();
}

engine::Coroutine MeshLoadOperation::Wait() {
    if (!Behaviour) return {};
    return Behaviour->StartCoroutine(WaitRoutine(shared_from_this()));
}

void MeshLoadOperation::Cancel() {
    // Sets the state and no more; the load routine notices it when it resumes, and Load can put
    // the operation back to Unknown.
    if (State != MeshLoadOperationState::Done) State = MeshLoadOperationState::Cancelled;
}

engine::Routine MeshLoadOperation::WaitRoutine(std::shared_ptr<MeshLoadOperation> self) {
    // Ends on Cancelled as well as on Done, so a waiter has to look at Asset to learn whether the
    // load succeeded.
    while (self->State == MeshLoadOperationState::Unknown || self->State == MeshLoadOperationState::Running)
        co_await engine::NextFrame();
}

engine::Routine MeshLoadOperation::LoadRoutine(std::shared_ptr<MeshLoadOperation> self) {
    if (self->Asset) {
        self->State = MeshLoadOperationState::Done;
        co_return;
    }
    if (!AssetBundleManager::Exists()) {
        self->State = MeshLoadOperationState::Cancelled;
        co_return;
    }
    self->State = MeshLoadOperationState::Running;
    auto bundle = AssetBundleManager::Instance().FindOrCreate(self->AssetPath);
    if (self->State == MeshLoadOperationState::Cancelled) co_return;
    if (!bundle) {
        // A bundle that cannot be opened ends the operation without an asset.
        self->State = MeshLoadOperationState::Done;
        co_return;
    }
    std::string name = std::filesystem::path(self->AssetPath).filename().string();
    // Cuts at the first dot, not the last: "Ghost_Idle.asset" gives "Ghost_Idle", but
    // "Ghost.Idle.asset" gives "Ghost".
    if (auto dot = name.find('.'); dot != std::string::npos) name.erase(dot);
    auto request = bundle->LoadAssetAsync(name, engine::Type::Of<MeshAnimationAssetObject>());
    co_await request;
    // A Cancel made during the wait shows here; the loaded result is then not stored.
    if (self->State == MeshLoadOperationState::Cancelled) co_return;
    if (request) self->Asset = request->asset().As<MeshAnimationAssetObject>();
    self->State = MeshLoadOperationState::Done;
}

// [SECTION] Loader --------------------------------------------------------------------------------

MeshLoader* MeshLoader::Instance() {
    if (s_Instance) return s_Instance;
    // s_Instance is set in Awake, so a loader whose Awake has not run yet is found by this search
    // instead of being doubled.
    if (auto found = engine::Object::FindObjectOfType<MeshLoader>()) return found.get();
    auto go = engine::GameObject::Create("MeshLoader");
    auto loader = go->AddComponent<MeshLoader>();
    engine::Object::DontDestroyOnLoad(go);
    return loader.get();
}

void MeshLoader::Awake() {
    // A second loader removes itself before starting Main, so a single routine serves the queue.
    if (s_Instance && s_Instance != this) {
        engine::Object::Destroy(SelfRef<MeshLoader>());
        return;
    }
    s_Instance = this;
    // Creates the manager ahead of Main, because the load routine cancels an operation when no
    // manager exists.
    AssetBundleManager::Instance();
    StartCoroutine("Main", Main());
}

void MeshLoader::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the real loader.
    if (s_Instance == this) s_Instance = nullptr;
}

std::shared_ptr<MeshLoadOperation> MeshLoader::Find(const std::string& assetPath) {
    auto it = Cache.find(assetPath);
    if (it == Cache.end()) return nullptr;
    auto op = it->second.lock();
    // The operation has died, so its empty cache entry is removed on the way.
    if (!op) Cache.erase(it);
    return op;
}

// A repeated request shares the operation, raises its priority but does not lower it (2 then 5
// gives 5, 5 then 1 stays 5) and renews its time. ReferenceCount is left to the caller, who must
// raise it before the next CleanupList, or a load not yet started is cancelled.
std::shared_ptr<MeshLoadOperation> MeshLoader::Load(const std::string& assetPath, int priority) {
    auto op = Find(assetPath);
    if (op) {
        op->Priority = std::max(op->Priority, priority);
        op->Timestamp = Now();
    } else {
        op = std::make_shared<MeshLoadOperation>(this);
        op->AssetPath = assetPath;
        op->Priority = priority;
        op->Timestamp = Now();
        Cache[assetPath] = op;
    }
    if (op->Asset) {
        op->State = MeshLoadOperationState::Done;
        return op;
    }
    // Run accepts just the Unknown state, so a cancelled operation has to be reset to be served
    // again.
    if (op->State == MeshLoadOperationState::Cancelled) op->State = MeshLoadOperationState::Unknown;
    // Done without an asset is a failed load; it is returned as it is and not queued again.
    if (op->State == MeshLoadOperationState::Done) return op;
    if (std::find(List.begin(), List.end(), op) == List.end()) List.push_back(op);
    return op;
}

void MeshLoader::SortList() {
    std::stable_sort(List.begin(), List.end(), [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
}

void MeshLoader::CleanupList() {
    // Goes backwards so that erasing an entry does not shift those still to be visited.
    for (size_t i = List.size(); i-- > 0;) {
        MeshLoadOperation& op = *List[i];
        bool drop = false;
        if (op.Asset) {
            op.State = MeshLoadOperationState::Done;
            drop = true;
        } else if (op.State == MeshLoadOperationState::Done || op.State == MeshLoadOperationState::Cancelled) {
            drop = true;
        } else if (op.State == MeshLoadOperationState::Unknown && op.ReferenceCount == 0) {
            op.State = MeshLoadOperationState::Cancelled;
            drop = true;
        }
        // This may free the operation and so mark its bundle; `op` must not be used after it.
        if (drop) List.erase(List.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

engine::Routine MeshLoader::Main() {
    bool first = true;
    while (true) {
        if (!first) {
            CleanupList();
            if (AssetBundleManager::Exists()) AssetBundleManager::Instance().Flush();
        }
        first = false;
        if (!List.empty()) {
            CleanupList();
            SortList();
        }
        engine::Coroutine wait;
        if (!List.empty()) wait = List.front()->Run();
        // Waiting for the whole load keeps it to one at a time. Without a handle the loop must
        // still give up a frame, or it would spin without returning.
        if (wait) co_await wait;
        else co_await engine::NextFrame();
    }
}

void MeshLoader::UnloadUnusedAssets() {
    if (!s_Instance) return;
    auto& cache = s_Instance->Cache;
    for (auto it = cache.begin(); it != cache.end();) {
        auto op = it->second.lock();
        // An entry with a zero count is forgotten even if a shared pointer to it remains; the next
        // Load for that path makes a new operation.
        if (!op || op->ReferenceCount == 0) it = cache.erase(it);
        else ++it;
    }
    if (AssetBundleManager::Exists()) AssetBundleManager::Instance().Flush();
}

// [SECTION] Bundles -------------------------------------------------------------------------------

AssetBundleManager& AssetBundleManager::Instance() {
    // Not deleted, so operations destroyed late at exit can still reach it.
    static AssetBundleManager* manager = new AssetBundleManager();
    s_ManagerMade = true;
    return *manager;
}

bool AssetBundleManager::Exists() { return s_ManagerMade; }

std::filesystem::path AssetBundleManager::BundleFile(const std::string& assetPath) {
    const std::filesystem::path root =
        contentRoot.empty() ? std::filesystem::path(engine::Application::dataPath()) : contentRoot;
    return root / "Content" / "Wispen" / "_Resources_" / (assetPath + "_bundle.bundle");
}

engine::Ref<engine::AssetBundle> AssetBundleManager::FindOrCreate(const std::string& assetPath) {
    std::lock_guard lock(m_Lock);
    if (auto it = m_AssetBundles.find(assetPath); it != m_AssetBundles.end()) {
        if (it->second && it->second->isLoaded()) {
            // The bundle is wanted again, so its mark is taken back before Flush can close it.
            m_AssetBundlesToUnload.erase(assetPath);
            return it->second;
        }
        m_AssetBundles.erase(it); // a stale entry whose bundle is gone
    }
    const auto file = BundleFile(assetPath);
    std::error_code ec;
    // The error_code form reports a file system failure as false instead of throwing. A failure is
    // not cached, so the next call looks again.
    if (!std::filesystem::exists(file, ec)) return nullptr;
    std::string error;
    auto bundle = engine::AssetBundle::LoadFromFile(file, 0, &error);
    if (!bundle) return nullptr;
    m_AssetBundles[assetPath] = bundle;
    return bundle;
}

void AssetBundleManager::Remove(const std::string& key) {
    std::lock_guard lock(m_Lock);
    // A key without an open bundle is ignored. m_Lock is not recursive, so code holding it must
    // not call another locking method.
    if (m_AssetBundles.count(key) && !m_AssetBundlesToUnload.count(key)) m_AssetBundlesToUnload[key] = true;
}

void AssetBundleManager::Flush() {
    std::lock_guard lock(m_Lock);
    if (m_AssetBundlesToUnload.empty()) return;
    engine::Debug::Log("Flushing");
    for (const auto& [key, unused] : m_AssetBundlesToUnload) {
        auto it = m_AssetBundles.find(key);
        if (it == m_AssetBundles.end()) continue;
        if (it->second) it->second->Unload(true);
        m_AssetBundles.erase(it);
    }
    m_AssetBundlesToUnload.clear();
}

int AssetBundleManager::openCount() {
    std::lock_guard lock(m_Lock);
    // Includes bundles marked for closing, which stay in the map until Flush.
    return static_cast<int>(m_AssetBundles.size());
}

int AssetBundleManager::closingCount() {
    std::lock_guard lock(m_Lock);
    return static_cast<int>(m_AssetBundlesToUnload.size());
}

} // namespace Wispen
