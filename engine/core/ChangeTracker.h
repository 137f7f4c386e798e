// Visual change tracking: anything that can change what the screen shows marks a change, and
// the renderer draws a frame only when a count moved since its last frame, or when asked to.
//
// Two kinds of change:
// - a local change (a transform moving, a renderer enabled or re-coloured, a mesh or material
//   edited, an interface element rebuilt): the renderer finds where it shows by comparing what
//   it drew last with what it would draw now, and redraws just those parts of the screen;
// - a visual change of unknown extent (a camera setting, a texture upload): the whole screen is
//   drawn again.
#pragma once

#include "engine/core/Export.h"

#include <cstdint>

namespace engine {

class ENGINE_CORE_API ChangeTracker {
public:
    static void MarkVisualChange() { ++s_Count; }
    static void MarkLocalChange() { ++s_LocalCount; }
    static uint64_t count() { return s_Count; }
    static uint64_t localCount() { return s_LocalCount; }

private:
    static inline uint64_t s_Count = 1;
    static inline uint64_t s_LocalCount = 1;
};

} // namespace engine
