// Visual change tracking: anything that can change what the screen shows (a transform moving, an
// object activating, a material or mesh changing, text changing) marks a change; the renderer
// draws a frame only when the count moved since its last frame, or when asked to.
#pragma once

#include <cstdint>

namespace engine {

class ChangeTracker {
public:
    static void MarkVisualChange() { ++s_Count; }
    static uint64_t count() { return s_Count; }

private:
    static inline uint64_t s_Count = 1;
};

} // namespace engine
