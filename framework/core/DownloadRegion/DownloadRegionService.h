// DownloadRegionService: keeps the current download-region check (valid for 5 hours after it was
// made; the first request after that starts a new one) and raises an event whenever a check it
// made completes. Lives on a scene object "DownloadRegionService - Singleton" that survives scene
// changes.
#pragma once

#include "framework/core/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "framework/core/DownloadRegion/DownloadRegionOperation.h"

#include <memory>

namespace VumoCore::DownloadRegion {

class FRAMEWORK_CORE_API DownloadRegionService : public engine::Component {
public:
    static constexpr int ValidityHours = 5;

    static engine::Ref<DownloadRegionService> Instance();
    // The current check; a new one (which starts at once) when there is none or it has expired.
    std::shared_ptr<VumoCore::DownloadRegion::DownloadRegionOperation> DownloadRegionOperation();

    engine::Event<VumoCore::DownloadRegion::DownloadRegionOperation&> OnDownloadRegionOperationCompleteAction;

    // Destroys the service's object, so the next use starts without a check.
    static void ResetForTesting();

private:
    std::shared_ptr<VumoCore::DownloadRegion::DownloadRegionOperation> m_DownloadRegionOperation;
};

} // namespace VumoCore::DownloadRegion
