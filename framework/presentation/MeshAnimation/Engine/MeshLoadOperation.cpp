// MeshLoadOperation: the load through the resource reference loader, waiting and the queue order.
#include "framework/presentation/MeshAnimation/Engine/MeshLoadOperation.h"

#include "framework/presentation/MeshAnimation/Engine/MeshLoader.h"

#include "framework/core/Resources/ResourceReference.h"
#include "framework/core/Resources/ResourceReferenceLoader.h"

#include "engine/core/TypeOf.h"

namespace VumoEngine {

// Loads one animation asset by GUID and lets several callers wait for it. Run starts LoadRoutine
// on the behaviour, which issues the resource request and moves the state on to Done; WaitRoutine
// polls that state once per frame until it is Done or Cancelled. CompareTo orders operations by
// priority and then timestamp, with both directions shared by all operations through these two
// statics.
MeshLoadOperationSortOrder MeshLoadOperation::PrioritySortOrder = MeshLoadOperationSortOrder::Descending;
MeshLoadOperationSortOrder MeshLoadOperation::TimestampSortOrder = MeshLoadOperationSortOrder::Descending;

MeshLoadOperation::MeshLoadOperation(std::string assetGuid, engine::Ref<engine::Component> behaviour, int32_t priority,
                                     float timestamp)
    : m_AssetGuid(std::move(assetGuid)), m_Behaviour(std::move(behaviour)), m_Priority(priority),
      m_Timestamp(timestamp) {}

// Reclaimed: nobody holds the operation any longer, so its asset may be unused now.
MeshLoadOperation::~MeshLoadOperation() { MeshLoader::SetUnloadUnusedAssetsFlag(true); }

engine::Coroutine MeshLoadOperation::Run() {
    if (m_Asset) {
        m_State = MeshLoadOperationState::Done;
        return {};
    }
    // Only an operation not yet started can run, and it needs a behaviour to host its coroutines.
    // A second Run during loading gets an empty handle; Wait is the way to join it.
    if (m_State != MeshLoadOperationState::Unknown || !m_Behaviour) return {};
    m_State = MeshLoadOperationState::Running;
    // The routine holds a shared pointer to the operation, keeping it alive until loading ends.
    // This requires the operation itself to be owned by a shared_ptr.
    m_Behaviour->StartCoroutine(LoadRoutine(shared_from_this()));
    return Wait();
}

engine::Coroutine MeshLoadOperation::Wait() {
    if (!m_Behaviour) return {};
    return m_Behaviour->StartCoroutine(WaitRoutine(shared_from_this()));
}

void MeshLoadOperation::Cancel() {
    // The request under way is not stopped; LoadRoutine discards its result when it arrives. A
    // finished operation stays Done.
    if (m_State != MeshLoadOperationState::Done) m_State = MeshLoadOperationState::Cancelled;
}

int MeshLoadOperation::CompareTo(const MeshLoadOperation& other) const {
    if (m_Priority != other.m_Priority) {
        // A negative result puts this operation first. Priority 5 against 1 gives -1 when
        // descending and 1 when ascending.
        int higherFirst = m_Priority > other.m_Priority ? -1 : 1;
        return PrioritySortOrder == MeshLoadOperationSortOrder::Descending ? higherFirst : -higherFirst;
    }
    if (m_Timestamp != other.m_Timestamp) {
        // Among equal priorities, descending order puts the most recent timestamp first.
        int laterFirst = m_Timestamp > other.m_Timestamp ? -1 : 1;
        return TimestampSortOrder == MeshLoadOperationSortOrder::Descending ? laterFirst : -laterFirst;
    }
    return 0;
}

engine::Routine MeshLoadOperation::LoadRoutine(std::shared_ptr<MeshLoadOperation> self) {
    if (self->m_Asset) {
        self->m_State = MeshLoadOperationState::Done;
        co_return;
    }
    self->m_State = MeshLoadOperationState::Running;
    auto reference = VumoCore::Resources::ResourceReference::Create(self->m_AssetGuid);
    auto request =
        VumoCore::Resources::ResourceReferenceLoader::LoadAsync(reference, engine::Type::Of<MeshAnimationAsset>());
    co_await request;
    // Checked again after the wait, because Cancel may have been called in the meantime.
    if (self->m_State != MeshLoadOperationState::Cancelled) {
        // A null request still ends as Done with an empty asset, so Done alone does not promise
        // one.
        self->m_Asset = request ? request->asset().As<MeshAnimationAsset>() : engine::Ref<MeshAnimationAsset>();
        self->m_State = MeshLoadOperationState::Done;
    }
}

engine::Routine MeshLoadOperation::WaitRoutine(std::shared_ptr<MeshLoadOperation> self) {
    // Polled by hand: a wait condition holding the operation is not safe to hand to the
    // scheduler (GCC 12 destroys such a co_await temporary twice).
    while (self->m_State != MeshLoadOperationState::Cancelled && self->m_State != MeshLoadOperationState::Done)
        co_await engine::NextFrame();
}

} // namespace VumoEngine
