// The animators' background loading: MeshLoader serves queued MeshLoadOperations one at a time,
// highest priority first and, among equals, the latest request first. One operation per asset
// path is shared by every holder through a cache of weak references; an operation that nobody
// holds any more marks its bundle for closing, and bundles are closed in batches at Flush.
// Each animation comes from a bundle file of its own, opened through AssetBundleManager.
//
// The game plays every animation through MeshAssetLoader; this path serves animators that ask
// for a background load.
#pragma once

#include "games/ghost_house/Export.h"

#include "games/ghost_house/kit/MeshAssetLoader.h"

#include "engine/core/AssetBundle.h"
#include "engine/core/Component.h"

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Wispen {

enum class MeshLoadOperationState { Unknown = 0, Running = 1, Cancelled = 2, Done = 3 };

class GAMES_GHOST_HOUSE_API MeshLoadOperation : public std::enable_shared_from_this<MeshLoadOperation> {
public:
    explicit MeshLoadOperation(engine::Component* behaviour) : Behaviour(behaviour) {}
    ~MeshLoadOperation();
    MeshLoadOperation(const MeshLoadOperation&) = delete;
    MeshLoadOperation& operator=(const MeshLoadOperation&) = delete;

    engine::Ref<MeshAnimationAssetObject> Asset;
    std::string AssetPath;
    engine::Component* Behaviour = nullptr;
    int Priority = 0;
    int ReferenceCount = 0; // holders (animators) other than the queue
    MeshLoadOperationState State = MeshLoadOperationState::Unknown;
    float Timestamp = 0;

    // -1 when this one is served first.
    int CompareTo(const MeshLoadOperation& other) const;
    // Starts the load when it has not started; a handle to wait on, or none.
    engine::Coroutine Run();
    engine::Coroutine Wait();
    void Cancel();

private:
    static engine::Routine LoadRoutine(std::shared_ptr<MeshLoadOperation> self);
    static engine::Routine WaitRoutine(std::shared_ptr<MeshLoadOperation> self);
};

class GAMES_GHOST_HOUSE_API MeshLoader : public engine::Component {
public:
    // The loader (found in the scene or made), kept across scene changes.
    static MeshLoader* Instance();
    static MeshLoader* ExistingInstance() { return s_Instance; }

    std::shared_ptr<MeshLoadOperation> Load(const std::string& assetPath, int priority = 0);
    std::shared_ptr<MeshLoadOperation> Find(const std::string& assetPath);
    void SortList();
    void CleanupList();
    static void UnloadUnusedAssets();
    const std::vector<std::shared_ptr<MeshLoadOperation>>& queue() const { return List; }

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine Main();
    static inline MeshLoader* s_Instance = nullptr;
    std::map<std::string, std::weak_ptr<MeshLoadOperation>> Cache;
    std::vector<std::shared_ptr<MeshLoadOperation>> List;
};

// The open animation bundles by asset path. Every operation holds the manager's lock: releases
// of operations may come from another thread.
class GAMES_GHOST_HOUSE_API AssetBundleManager {
public:
    static AssetBundleManager& Instance();
    static bool Exists();
    // "<data folder>/Content/Wispen/_Resources_/<asset path>_bundle.bundle" by default.
    static std::filesystem::path BundleFile(const std::string& assetPath);
    static inline std::filesystem::path contentRoot; // empty: the application's data folder

    engine::Ref<engine::AssetBundle> FindOrCreate(const std::string& assetPath);
    void Remove(const std::string& key);
    void Flush();
    int openCount();
    int closingCount();

private:
    std::mutex m_Lock;
    std::map<std::string, engine::Ref<engine::AssetBundle>> m_AssetBundles;
    std::map<std::string, bool> m_AssetBundlesToUnload;
};

} // namespace Wispen
