// RenderStats: what the renderer did, for tests, benchmarks and the developer overlay.
// The per-frame figures count from the start of the last drawn frame (a skipped frame leaves
// them; immediate drawing and manual camera renders after it add to them); the totals count
// since start-up (or the last Reset).
#pragma once

#include "engine/render/Export.h"

#include <cstdint>

namespace engine {

struct ENGINE_RENDER_API RenderStats {
    // The last drawn frame.
    int drawCalls = 0; // GL draw calls of every kind
    int batches = 0;   // draw calls that joined several renderers into one
    int batchedRenderers = 0;
    int vertices = 0;
    int culled = 0;            // renderers and queued meshes in a camera's layers left out as outside its view
    int cameras = 0;           // camera renders (a partial redraw of several parts renders a camera per part)
    int64_t pixelsRedrawn = 0; // screen pixels the frame drew again (all of them unless partial)
    // Totals.
    uint64_t framesDrawn = 0;    // frames drawn by the render phase
    uint64_t framesSkipped = 0;  // frames where nothing visible changed
    uint64_t framesPartial = 0;  // drawn frames that redrew only the parts of the screen that changed
    uint64_t totalDrawCalls = 0; // including manual camera renders and immediate drawing
    uint64_t depthClears = 0;    // cameras' depth clears done (left undone while nothing uses depth)

    // The renderer's counters.
    static const RenderStats& Get();
    static void Reset();
};

} // namespace engine
