// AndroidDiskUtil: plug-in queries with neutral answers, and the low-space rule without overflow.
#include "framework/core/Utils/Disk/AndroidDiskUtil.h"

#include "platform/DiskUtil.h"

#include "engine/core/Debug.h"
#include "engine/io/ProcessState.h"

#include <limits>

namespace VumoUtils {

namespace {
constexpr std::int64_t kUnknown = std::numeric_limits<std::int64_t>::max();
} // namespace

AndroidDiskUtil::ThresholdFunc& AndroidDiskUtil::LowDiskSpaceThresholdFunc() {
    static auto* func = new ThresholdFunc();
    return *func;
}

std::int64_t AndroidDiskUtil::AvailableBytes(bool externalStorage) {
    try {
        return platform::vumoutils::DiskUtil::_GetAvailableBytes(externalStorage);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("Failed to get disk space availableBytes. Reason: ") + e.what());
        return kUnknown;
    }
}

std::int64_t AndroidDiskUtil::TotalBytes(bool externalStorage) {
    try {
        return platform::vumoutils::DiskUtil::_GetTotalBytes(externalStorage);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("Failed to get disk space totalBytes. Reason: ") + e.what());
        return kUnknown;
    }
}

std::int64_t AndroidDiskUtil::LowDiskSpaceThreshold(bool externalStorage) {
    std::int64_t total = TotalBytes(externalStorage);
    // total * 10 / 100 without the multiplication, which overflows for large totals; an unknown
    // total gives no threshold rather than an enormous one.
    if (total == kUnknown || total <= 0) return 0;
    return total / 10;
}

bool AndroidDiskUtil::IsAvailableDiskSpaceLow(std::int64_t requested, bool externalStorage) {
    const std::int64_t available = AvailableBytes(externalStorage);
    auto& func = LowDiskSpaceThresholdFunc();
    const std::int64_t threshold = func ? func(externalStorage) : LowDiskSpaceThreshold(externalStorage);
    if (requested < 0) requested = 0;
    // available - requested, saturating at the lowest value instead of wrapping.
    const std::int64_t left = available < std::numeric_limits<std::int64_t>::min() + requested
                                  ? std::numeric_limits<std::int64_t>::min()
                                  : available - requested;
    return left <= threshold;
}

} // namespace VumoUtils

namespace {
const bool kAndroidDiskUtilReset =
    engine::ProcessState::Register(engine::ProcessState::Stage::Services, "framework: low-disk threshold",
                                   [] { VumoUtils::AndroidDiskUtil::LowDiskSpaceThresholdFunc() = nullptr; });
} // namespace
