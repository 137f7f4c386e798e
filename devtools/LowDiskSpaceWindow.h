// LowDiskSpaceWindow: the overlay client "Disk Space". Shows the free and total space of the
// volume holding the data folder, and says when it is low.
#pragma once

#include "devtools/Export.h"

#include "engine/core/Math.h"

#include <cstdint>
#include <filesystem>

namespace VumoDebug {

class DEVTOOLS_API LowDiskSpaceWindow {
public:
    static constexpr std::int64_t kLowBytes = 200ll * 1024 * 1024;
    struct Space {
        bool known = false;
        std::int64_t available = 0;
        std::int64_t capacity = 0;
    };
    static Space Read(const std::filesystem::path& folder);

    void Draw(bool& open);
    // Where the window was drawn last (screen pixels): the overlay keeps the touches on it.
    engine::Rect WindowRect;
};

} // namespace VumoDebug
