// DownloadRegionService: the kept service object and its current check.
#include "framework/core/DownloadRegion/DownloadRegionService.h"

#include "engine/core/GameObject.h"
#include "engine/io/ProcessState.h"

#include <chrono>

namespace VumoCore::DownloadRegion {

namespace {
// Keeps one service component, made on first use, and hands out its current check. A request
// reuses that check until it has expired, then starts another with the service as its runner. When
// a check completes, its callback raises the service's event.
engine::Ref<DownloadRegionService>& HeldDownloadRegionService() {
    static auto* held = new engine::Ref<DownloadRegionService>();
    return *held;
}
} // namespace

engine::Ref<DownloadRegionService> DownloadRegionService::Instance() {
    auto& held = HeldDownloadRegionService();
    if (!held) {
        auto go = engine::GameObject::Create("DownloadRegionService - Singleton");
        held = go->AddComponent<DownloadRegionService>();
        // Keeps the object, and with it the current check, across scene loads.
        engine::Object::DontDestroyOnLoad(go);
    }
    return held;
}

void DownloadRegionService::ResetForTesting() {
    auto& held = HeldDownloadRegionService();
    // The object is reached through the held reference, so it must be destroyed before that is
    // cleared.
    if (held) engine::Object::DestroyImmediate(held->gameObject());
    held.reset();
}

std::shared_ptr<VumoCore::DownloadRegion::DownloadRegionOperation> DownloadRegionService::DownloadRegionOperation() {
    // A check that is still running is never expired, so callers share it instead of starting a
    // second one.
    if (!m_DownloadRegionOperation || m_DownloadRegionOperation->IsExpired()) {
        engine::Ref<DownloadRegionService> self(std::static_pointer_cast<DownloadRegionService>(shared_from_this()));
        // The service owns the operation and the operation owns this callback; a strong reference
        // here would make a cycle.
        std::weak_ptr<DownloadRegionService> weak = self.shared();
        // Validity counts from this moment, not from completion. The callback can run inside
        // Create, before the member is assigned, so listeners should use the operation they are
        // passed.
        m_DownloadRegionOperation = VumoCore::DownloadRegion::DownloadRegionOperation::Create(
            self, engine::Clock::UtcNow() + std::chrono::hours(ValidityHours),
            [weak](VumoCore::DownloadRegion::DownloadRegionOperation& op) {
                engine::Ref<DownloadRegionService> service(weak.lock());
                if (service) service->OnDownloadRegionOperationCompleteAction.Invoke(op);
            });
    }
    return m_DownloadRegionOperation;
}

} // namespace VumoCore::DownloadRegion

namespace {
const bool kDownloadRegionServiceReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "framework: download region service",
                                   [] { VumoCore::DownloadRegion::DownloadRegionService::ResetForTesting(); });
} // namespace
