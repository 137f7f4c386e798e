// The one random engine the framework's utilities draw from (pools, the random bag, random signs),
// seeded once from the device's entropy on first use. Main thread only, like its callers.
#pragma once

#include <random>

namespace VumoCore::internal {

inline std::mt19937& Rng() {
    static std::mt19937 rng{std::random_device{}()};
    return rng;
}

} // namespace VumoCore::internal
