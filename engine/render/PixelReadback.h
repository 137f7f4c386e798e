// PixelReadback: a render texture's pixels brought back to the CPU without waiting for the GPU.
// A request copies them, behind every command issued so far, into a buffer of the driver's and
// returns at once. At the start of each later frame the engine asks the GPU, without waiting,
// whether it is past the copy; once it is, the pixels go to the request's callback on the main
// thread: four bytes a pixel (r, g, b, a), the bottom row first, byte for byte what
// Texture2D::ReadPixels reads. Drawing into the texture after the request, or releasing it, does
// not change what the request gets. Requests complete in the order they were made.
//
// FinishAll completes every request at once, waiting for the GPU as far as needed: before a quit
// or a pause lets the app stop, and before a window's context goes (the window calls it then).
// A request that can no longer complete (its context was lost) calls back with no pixels.
#pragma once

#include "engine/render/Export.h"

#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class RenderTexture;

namespace PixelReadback {

using Callback = std::function<void(std::vector<uint8_t> rgba)>;

// Starts reading the whole texture. False (logged, no callback) when nothing can be read: no
// context on this thread, or a texture whose GL objects cannot be made.
ENGINE_RENDER_API bool Request(const Ref<RenderTexture>& texture, Callback done);
// Completes the requests the GPU is done with, in order, without waiting (each frame does this).
ENGINE_RENDER_API void Poll();
// Completes every request now.
ENGINE_RENDER_API void FinishAll();
// Requests made and not completed yet.
ENGINE_RENDER_API int Pending();

} // namespace PixelReadback
} // namespace engine
