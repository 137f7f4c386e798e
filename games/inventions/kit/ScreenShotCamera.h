// ScreenShotCamera: a second camera, kept disabled, that renders the main camera's view once on
// request: into a 512 by 512 RGB PNG file (a saved level's thumbnail) or into a 1024 by 1024 render
// texture the caller owns (a photo). Each render goes to a fresh target with a 32-bit depth buffer
// and 8-bit RGBA colour, and the camera is disabled again after it.
#pragma once

#include "games/inventions/Export.h"

#include "engine/core/Component.h"
#include "engine/io/IoResult.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

#include <filesystem>

namespace Tinkra::Scripts::Utilities {

class GAMES_INVENTIONS_API ScreenShotCamera : public engine::Component {
public:
    static constexpr int kThumbnailSize = 512;
    static constexpr int kPhotoSize = 1024;

    // Writes the view as a 512 by 512 RGB PNG at path, atomically (the old file, if any, stays
    // whole until the new one is complete). The result says whether it was written.
    engine::IoResult SaveScreenShot(const std::filesystem::path& path);
    // The view rendered into a new 1024 by 1024 texture; null without a camera.
    engine::Ref<engine::RenderTexture> ReturnScreenshot();

    // Disables the camera: it renders only on request.
    void Start() override;

private:
    // Puts the camera at the main camera's pose and renders it once into a new square target.
    engine::Ref<engine::RenderTexture> RenderAligned(int size);
    engine::Ref<engine::Camera> OwnCamera();
};

} // namespace Tinkra::Scripts::Utilities
