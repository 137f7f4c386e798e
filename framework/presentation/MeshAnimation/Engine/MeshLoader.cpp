// MeshLoader: the loader object, the queue and its one-at-a-time routine.
#include "framework/presentation/MeshAnimation/Engine/MeshLoader.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/io/ProcessState.h"

#include <algorithm>
#include <atomic>

namespace VumoEngine {

namespace {
// Runs queued asset loads one after another from a single coroutine. Load finds or makes the
// operation of a GUID and queues it; Loop prunes the queue, sorts it, runs the front operation and
// waits for it. The queue shares ownership while the cache only observes, so cache entries can
// expire and are dropped by Find or by Loop. The instance, the quit mark and the unload flag are
// process-wide statics, which ResetForTesting puts back.
engine::Ref<MeshLoader>& Held() {
    static auto* held = new engine::Ref<MeshLoader>();
    return *held;
}
bool& Quitting() {
    static bool quitting = false;
    return quitting;
}
// Set when an operation is reclaimed, possibly off the main thread.
std::atomic<bool>& Flag() {
    static std::atomic<bool> flag{false};
    return flag;
}
} // namespace

bool MeshLoader::UnloadUnusedAssetsFlag() { return Flag().load(); }
void MeshLoader::SetUnloadUnusedAssetsFlag(bool v) { Flag().store(v); }

engine::Ref<MeshLoader> MeshLoader::Instance() {
    auto& held = Held();
    // Quitting blocks only the creation: a loader that exists is still returned, and without one
    // the caller gets an empty reference.
    if (!held && !Quitting() && !engine::Application::isQuitting()) {
        auto go = engine::GameObject::Create("MeshLoader");
        held = go->AddComponent<MeshLoader>();
        engine::Object::DontDestroyOnLoad(go);
    }
    return held;
}

void MeshLoader::ResetForTesting() {
    Held().reset();
    Quitting() = false;
    Flag().store(false);
}

void MeshLoader::Awake() {
    m_ActiveOperations.clear();
    m_CachedOperations.clear();
}

void MeshLoader::Start() { StartCoroutine(Loop()); }

void MeshLoader::OnApplicationQuit() { Quitting() = true; }

std::shared_ptr<MeshLoadOperation> MeshLoader::Find(const std::string& assetGuid) {
    auto it = m_CachedOperations.find(assetGuid);
    if (it == m_CachedOperations.end()) return nullptr;
    if (auto op = it->second.lock()) return op;
    m_CachedOperations.erase(it);
    return nullptr;
}

std::shared_ptr<MeshLoadOperation> MeshLoader::Load(const std::string& assetGuid, int32_t priority) {
    auto op = Find(assetGuid);
    const float now = engine::Time::realtimeSinceStartup();
    if (op) {
        // A repeated request can raise the priority but not lower it: queued at 5, a request at 2
        // leaves 5 and one at 9 gives 9.
        op->SetPriority(std::max(op->Priority(), priority));
        op->SetTimestamp(now);
    } else {
        op = std::make_shared<MeshLoadOperation>(assetGuid, engine::Ref<engine::Component>(SelfRef<MeshLoader>()),
                                                 priority, now);
        m_CachedOperations[assetGuid] = op;
    }
    if (op->Asset()) {
        op->SetState(MeshLoadOperationState::Done);
        return op;
    }
    // A cancelled operation becomes runnable again. One that is Done without an asset is returned
    // as it is, so it is not loaded again while somebody still holds it.
    if (op->State() == MeshLoadOperationState::Cancelled) op->SetState(MeshLoadOperationState::Unknown);
    else if (op->State() == MeshLoadOperationState::Done) return op;
    if (std::find(m_ActiveOperations.begin(), m_ActiveOperations.end(), op) == m_ActiveOperations.end())
        m_ActiveOperations.push_back(op);
    return op;
}

void MeshLoader::CancelAllLoadOperations() {
    for (auto& op : m_ActiveOperations)
        if (op && op->State() != MeshLoadOperationState::Done) op->Cancel();
}

void MeshLoader::CleanupActiveOperations() {
    // Runs backwards, so that an erase shifts only entries already visited.
    for (size_t i = m_ActiveOperations.size(); i-- > 0;) {
        auto& op = m_ActiveOperations[i];
        if (op && op->Asset()) op->SetState(MeshLoadOperationState::Done);
        if (!op || op->State() == MeshLoadOperationState::Done || op->State() == MeshLoadOperationState::Cancelled)
            m_ActiveOperations.erase(m_ActiveOperations.begin() + static_cast<long>(i));
    }
}

engine::Routine MeshLoader::Loop() {
    bool first = true;
    while (true) {
        if (!first) {
            // Pruning comes before the flag test: dropping the last reference to an operation
            // reclaims it, and the flag this raises is then handled in the same pass.
            CleanupActiveOperations();
            if (UnloadUnusedAssetsFlag()) {
                for (auto it = m_CachedOperations.begin(); it != m_CachedOperations.end();) {
                    if (it->second.expired()) it = m_CachedOperations.erase(it);
                    else ++it;
                }
                std::shared_ptr<engine::CustomYieldInstruction> unload =
                    m_OnUnloadUnusedAssets ? m_OnUnloadUnusedAssets() : engine::Resources::UnloadUnusedAssets();
                co_await unload;
                SetUnloadUnusedAssetsFlag(false);
            }
        }
        first = false;
        if (m_ActiveOperations.empty()) {
            // Yielding here hands control back to the engine; without it an empty queue would spin
            // forever.
            co_await engine::NextFrame();
            continue;
        }
        // Entries may have been cancelled during the wait for the release. This also removes null
        // entries, which the comparison below would dereference, and it can empty the queue, hence
        // the second test.
        CleanupActiveOperations();
        std::stable_sort(m_ActiveOperations.begin(), m_ActiveOperations.end(),
                         [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
        if (m_ActiveOperations.empty()) {
            co_await engine::NextFrame();
            continue;
        }
        // The front operation stays queued while it runs; a later cleanup removes it once it has
        // an asset or is done or cancelled.
        engine::Coroutine wait = m_ActiveOperations.front()->Run();
        co_await wait;
    }
}

} // namespace VumoEngine

namespace {
const bool kMeshLoaderReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "presentation: mesh loader",
                                   [] { VumoEngine::MeshLoader::ResetForTesting(); });
} // namespace
