// MeshLoadOperation: one request of the mesh loader for one animation asset, by GUID. Whoever
// asked for it holds it; the loader's queue holds it only while queued and its cache only
// weakly, so an operation nobody holds is reclaimed, which asks the loader to release unused
// assets once. The operation holds its loaded asset.
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/MeshAnimation/Engine/MeshAnimationAsset.h"

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <memory>
#include <string>

namespace VumoEngine {

// Unknown: made or restarted, not running; Done: finished, with or without an asset.
enum class MeshLoadOperationState : int32_t { Unknown = 0, Running = 1, Cancelled = 2, Done = 3 };
enum class MeshLoadOperationSortOrder : int32_t { Descending = 0, Ascending = 1 };

class MeshLoader;

class FRAMEWORK_PRESENTATION_API MeshLoadOperation : public std::enable_shared_from_this<MeshLoadOperation> {
public:
    MeshLoadOperation(std::string assetGuid, engine::Ref<engine::Component> behaviour, int32_t priority,
                      float timestamp);
    ~MeshLoadOperation();
    MeshLoadOperation(const MeshLoadOperation&) = delete;
    MeshLoadOperation& operator=(const MeshLoadOperation&) = delete;

    // The queue's order: higher priority first, then the later request first (by default).
    static MeshLoadOperationSortOrder PrioritySortOrder;
    static MeshLoadOperationSortOrder TimestampSortOrder;

    const engine::Ref<MeshAnimationAsset>& Asset() const { return m_Asset; }
    void SetAsset(const engine::Ref<MeshAnimationAsset>& asset) { m_Asset = asset; }
    const std::string& AssetGuid() const { return m_AssetGuid; }
    const engine::Ref<engine::Component>& Behaviour() const { return m_Behaviour; }
    int32_t Priority() const { return m_Priority; }
    void SetPriority(int32_t priority) { m_Priority = priority; }
    MeshLoadOperationState State() const { return m_State; }
    void SetState(MeshLoadOperationState state) { m_State = state; }
    float Timestamp() const { return m_Timestamp; }
    void SetTimestamp(float t) { m_Timestamp = t; }

    // Starts the load when it has not started; a handle to wait on, or none.
    engine::Coroutine Run();
    // A routine on Behaviour that ends once the operation is cancelled or done.
    engine::Coroutine Wait();
    // Cancelled unless Done.
    void Cancel();
    // Negative when this one runs first.
    int CompareTo(const MeshLoadOperation& other) const;

private:
    static engine::Routine LoadRoutine(std::shared_ptr<MeshLoadOperation> self);
    static engine::Routine WaitRoutine(std::shared_ptr<MeshLoadOperation> self);

    engine::Ref<MeshAnimationAsset> m_Asset;
    std::string m_AssetGuid;
    engine::Ref<engine::Component> m_Behaviour;
    int32_t m_Priority = 0;
    MeshLoadOperationState m_State = MeshLoadOperationState::Unknown;
    float m_Timestamp = 0.0f;
};

} // namespace VumoEngine
