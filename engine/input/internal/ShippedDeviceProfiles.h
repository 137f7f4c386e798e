// The device profiles shipped with the engine (engine/input/devices/*.json), built into the
// library by the build. Private to engine/input: DeviceProfile::Load finds them by name.
#pragma once

#include <string_view>
#include <vector>

namespace engine::internal {

struct ShippedDeviceProfile {
    std::string_view name; // the file's name without ".json"
    std::string_view json;
};

// In the order of their file names.
const std::vector<ShippedDeviceProfile>& ShippedDeviceProfiles();

} // namespace engine::internal
