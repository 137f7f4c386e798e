// ScreenCapture: read-back of the screen's surface.
#include "engine/render/ScreenCapture.h"

#include "engine/core/Debug.h"
#include "engine/render/Display.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/internal/GraphicsDevice.h"
#include "engine/render/internal/RenderLoop.h"
#include "engine/render/internal/RenderTargets.h"

#include <filesystem>
#include <fstream>

namespace engine {

// Copies the screen's pixels into a texture, makes them opaque and, on request, writes them out as
// PNG. The file path builds on the texture path and gives up when that returns null. The active
// render texture is shared state, so it is set aside for the read and put back after it.
Ref<Texture2D> ScreenCapture::CaptureScreenshotAsTexture() {
    using namespace render_internal;
    if (!GraphicsDevice::CanIssueCommands()) {
        Debug::LogError("ScreenCapture needs a window.");
        return nullptr;
    }
    if (!RenderLoop::screenIsFresh()) RenderLoop::DrawScreenNow();
    int w = Display::renderingWidth(), h = Display::renderingHeight();
    if (w <= 0 || h <= 0) return nullptr;
    // Read the screen, whatever render texture is active.
    Ref<RenderTexture> active = RenderTexture::active();
    // The early returns above come before this switch, so they have nothing to restore.
    RenderTexture::SetActive(nullptr);
    auto tex = MakeRef<Texture2D>(w, h, TextureFormat::RGBA32, false);
    tex->SetName("Screenshot");
    tex->ReadPixels(Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), 0, 0, false);
    // The screen is opaque whatever alpha the drawing left in its surface.
    std::vector<uint8_t> px = tex->GetRawTextureData();
    // Alpha is the fourth byte of each RGBA32 pixel: indices 3, 7, 11 and so on.
    for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;
    tex->LoadRawTextureData(px);
    tex->Apply(false);
    RenderTexture::SetActive(active);
    return tex;
}

bool ScreenCapture::CaptureScreenshot(const std::string& path) {
    Ref<Texture2D> tex = CaptureScreenshotAsTexture();
    if (!tex) return false;
    std::vector<uint8_t> png = tex->EncodeToPNG();
    std::error_code ec;
    std::filesystem::path p(path);
    // With ec passed, a failure here does not throw; it shows when the stream cannot open.
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    if (out) out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (png.empty() || !out) {
        Debug::LogError("ScreenCapture: could not write " + path);
        return false;
    }
    return true;
}

} // namespace engine
