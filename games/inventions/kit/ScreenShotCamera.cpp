// ScreenShotCamera: the aligned one-off render, the read-back into RGB and the PNG write.
#include "games/inventions/kit/ScreenShotCamera.h"

#include "engine/core/GameObject.h"
#include "engine/io/AtomicFile.h"
#include "engine/render/Texture2D.h"

#include <string>

namespace Tinkra::Scripts::Utilities {

namespace {
// Renders the view through one shared path: RenderAligned poses the camera, draws into a new
// square target and returns it. The two public calls differ in the size they ask for and in what
// becomes of the target. SaveScreenShot reads it back, releases it and writes the encoded picture,
// while ReturnScreenshot hands it on unreleased.
constexpr int kScreenShotDepthBits = 32;
} // namespace

engine::Ref<engine::Camera> ScreenShotCamera::OwnCamera() { return GetComponent<engine::Camera>(); }

void ScreenShotCamera::Start() {
    if (auto camera = OwnCamera()) camera->SetEnabled(false);
}

engine::Ref<engine::RenderTexture> ScreenShotCamera::RenderAligned(int size) {
    auto camera = OwnCamera();
    if (!camera) return nullptr;
    if (auto main = engine::Camera::main()) {
        // When this camera is itself the main one it already stands at the right pose.
        if (main.get() != camera.get())
            transform()->SetPositionAndRotation(main->transform()->position(), main->transform()->rotation());
    }
    auto target =
        engine::MakeRef<engine::RenderTexture>(size, size, kScreenShotDepthBits, engine::RenderTextureFormat::ARGB32);
    // The target is attached for this one render and detached at once, so that a later render of
    // the camera cannot draw over the picture the caller holds.
    camera->SetTargetTexture(target);
    camera->Render();
    camera->SetTargetTexture(nullptr);
    camera->SetEnabled(false);
    return target;
}

engine::IoResult ScreenShotCamera::SaveScreenShot(const std::filesystem::path& path) {
    auto target = RenderAligned(kThumbnailSize);
    if (!target) return engine::IoResult::Fail("no camera to take the thumbnail with");
    engine::Texture2D picture(kThumbnailSize, kThumbnailSize, engine::TextureFormat::RGB24, false);
    // ReadPixels copies from the active render texture, so the target is made active before the
    // read and released only after it.
    engine::RenderTexture::SetActive(target);
    picture.ReadPixels(engine::Rect(0, 0, kThumbnailSize, kThumbnailSize), 0, 0, false);
    engine::RenderTexture::SetActive(nullptr);
    target->Release();
    const std::vector<uint8_t> png = picture.EncodeToPNG();
    // An empty buffer ends the call before the write, so a file already at path is left as it is.
    if (png.empty()) return engine::IoResult::Fail("the thumbnail could not be encoded");
    return engine::AtomicFile::Write(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
}

engine::Ref<engine::RenderTexture> ScreenShotCamera::ReturnScreenshot() { return RenderAligned(kPhotoSize); }

} // namespace Tinkra::Scripts::Utilities
