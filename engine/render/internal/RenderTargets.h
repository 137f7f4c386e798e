// Where drawing goes: the active render texture or the screen. Private to engine/render.
#pragma once

#include <cstdint>

namespace engine {
class RenderTexture;
namespace render_internal {

// Size in pixels of the active target (the active render texture, else the screen).
void ActiveTargetSize(int& width, int& height);
// Binds the active target for drawing with a full viewport; false when it cannot be made.
bool BindActiveTarget();
// Reads RGBA pixels (bottom row first) of a rectangle of the active target.
void ReadActiveTarget(int x, int y, int w, int h, uint8_t* rgba);
// Size of the screen's drawing surface.
void ScreenSize(int& width, int& height);

} // namespace render_internal
} // namespace engine
