// iOSDiskUtil: the disk queries of another platform, inert in this build: space is never low and
// the byte counts are the largest 64-bit value. Its threshold function is stored but not used.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>

namespace VumoUtils {

class iOSDiskUtil {
public:
    static std::function<std::int64_t()>& LowDiskSpaceThresholdFunc() {
        static auto* func = new std::function<std::int64_t()>();
        return *func;
    }
    static bool IsAvailableDiskSpaceLow(std::int64_t) { return false; }
    static std::int64_t TotalBytes() { return std::numeric_limits<std::int64_t>::max(); }
    static std::int64_t AvailableBytes() { return std::numeric_limits<std::int64_t>::max(); }
};

} // namespace VumoUtils
