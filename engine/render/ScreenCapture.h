// ScreenCapture: what the screen shows, as a PNG file or a texture. Inside a drawn frame (after
// the Render phase, for example from a routine waiting for the end of the frame) it reads the
// frame just drawn; elsewhere it draws the cameras first, so it always answers the current
// state of the scene. The screen is opaque: captures have alpha 255 throughout.
#pragma once

#include "engine/render/Export.h"

#include "engine/core/Ref.h"

#include <string>

namespace engine {

class Texture2D;

class ENGINE_RENDER_API ScreenCapture {
public:
    // Writes the screen as PNG; false (and logged) without a window or when the file cannot
    // be written.
    static bool CaptureScreenshot(const std::string& path);
    // The screen as an RGBA32 texture; null without a window.
    static Ref<Texture2D> CaptureScreenshotAsTexture();
};

} // namespace engine
