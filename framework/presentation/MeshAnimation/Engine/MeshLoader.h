// MeshLoader: loads the animation assets of the first mesh-animation family one at a time, the
// highest priority first and, among equals, the latest request first; it re-sorts between loads
// so a raised priority overtakes. Operations are shared per GUID while anybody holds them (the
// cache holds them weakly); when one is reclaimed, the next pass releases unused assets once.
// A persistent object "MeshLoader", made on first use (never while the app quits).
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/MeshAnimation/Engine/MeshLoadOperation.h"

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace VumoEngine {

class FRAMEWORK_PRESENTATION_API MeshLoader : public engine::Component {
public:
    using UnloadUnusedAssetsCallback = std::function<std::shared_ptr<engine::CustomYieldInstruction>()>;

    static engine::Ref<MeshLoader> Instance();

    std::shared_ptr<MeshLoadOperation> Load(const std::string& assetGuid) { return Load(assetGuid, 0); }
    // The one operation of the GUID, queued when it still has to run.
    std::shared_ptr<MeshLoadOperation> Load(const std::string& assetGuid, int32_t priority);
    // The cached operation of the GUID while it is alive.
    std::shared_ptr<MeshLoadOperation> Find(const std::string& assetGuid);
    // Every queued operation that is not done becomes cancelled.
    void CancelAllLoadOperations();
    // Asks for a release of unused assets at the next pass.
    static void UnloadUnusedAssets() { SetUnloadUnusedAssetsFlag(true); }
    static bool UnloadUnusedAssetsFlag();
    static void SetUnloadUnusedAssetsFlag(bool v);

    std::vector<std::shared_ptr<MeshLoadOperation>>& ActiveOperations() { return m_ActiveOperations; }
    std::map<std::string, std::weak_ptr<MeshLoadOperation>>& CachedOperations() { return m_CachedOperations; }
    // Replaces the engine's release of unused assets when set.
    const UnloadUnusedAssetsCallback& OnUnloadUnusedAssets() const { return m_OnUnloadUnusedAssets; }
    void SetOnUnloadUnusedAssets(UnloadUnusedAssetsCallback callback) { m_OnUnloadUnusedAssets = std::move(callback); }

    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;

    // Forgets the loader (tests); the next Instance makes a new one.
    static void ResetForTesting();

private:
    void CleanupActiveOperations();
    engine::Routine Loop();

    std::vector<std::shared_ptr<MeshLoadOperation>> m_ActiveOperations;
    std::map<std::string, std::weak_ptr<MeshLoadOperation>> m_CachedOperations;
    UnloadUnusedAssetsCallback m_OnUnloadUnusedAssets;
};

} // namespace VumoEngine
