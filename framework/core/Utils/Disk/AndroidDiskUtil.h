// AndroidDiskUtil: total and free bytes of internal or external storage from the device's disk
// plug-in (platform/DiskUtil.h), and whether free space is low for a planned write. A failing
// plug-in is logged ("... Reason: <message>") and answers the largest 64-bit value, so a failed
// query never looks low. Nothing is thrown to the caller.
#pragma once

#include "framework/core/Export.h"

#include <cstdint>
#include <functional>

namespace VumoUtils {

class FRAMEWORK_CORE_API AndroidDiskUtil {
public:
    using ThresholdFunc = std::function<std::int64_t(bool externalStorage)>;

    // The low-space threshold in bytes per storage (true = external); unset until installed.
    static ThresholdFunc& LowDiskSpaceThresholdFunc();

    static std::int64_t AvailableBytes(bool externalStorage);
    static std::int64_t TotalBytes(bool externalStorage);
    // A tenth of the storage's total (0 when the total is unknown, so an unknown disk is never low).
    static std::int64_t LowDiskSpaceThreshold(bool externalStorage);
    // True when available - requested <= threshold (equality counts as low).
    static bool IsAvailableDiskSpaceLow(std::int64_t requested, bool externalStorage);
};

} // namespace VumoUtils
