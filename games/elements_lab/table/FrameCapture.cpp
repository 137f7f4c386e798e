// The booth's camera work (FrameCapture.h).
#include "games/elements_lab/table/FrameCapture.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

#include <algorithm>

namespace Zintra {

// Takes one still picture from a camera on request. DoCapture borrows the camera, aims it at a
// temporary render texture, renders once and copies the pixels into a new texture. The camera's
// target and the active target are state other code may use, so both are saved before the render
// and put back after it. Start only warns when no camera is set, so DoCapture tests for it again.
void FrameCapture::Start() {
    if (!Camera) engine::Debug::LogWarning("[PhotoBooth] the frame capture has no camera");
}

void FrameCapture::OnDestroy() { Camera = nullptr; }

engine::Ref<engine::Texture2D> FrameCapture::DoCapture(int width, int height, float cameraDistance) {
    if (!Camera || width <= 0 || height <= 0) return nullptr;
    // A zoomScale below 1 counts as 1, so the target never gets a zero or negative size.
    const int zoom = std::max(1, zoomScale);
    const auto previous = engine::RenderTexture::active();
    const auto previousTarget = Camera->targetTexture();
    auto target =
        engine::MakeRef<engine::RenderTexture>(zoom * width, zoom * height, 24, engine::RenderTextureFormat::ARGB32);
    Camera->SetTargetTexture(target);
    auto t = Camera->transform();
    engine::Vector3 at = t->position();
    at.z = cameraDistance;
    t->SetPosition(at);
    engine::RenderTexture::SetActive(target);
    auto picture = engine::MakeRef<engine::Texture2D>(width, height, engine::TextureFormat::ARGB32, false);
    Camera->Render();
    // (the middle of the double-size render: a sharper view from twice as close)
    picture->ReadPixels(engine::Rect(static_cast<float>(width / zoom), static_cast<float>(height / zoom),
                                     static_cast<float>(width), static_cast<float>(height)),
                        0, 0, false);
    picture->Apply(false);
    // The camera lets go of the target before it is released, so it never points at a released
    // texture.
    Camera->SetTargetTexture(previousTarget);
    engine::RenderTexture::SetActive(previous);
    target->Release();
    return picture;
}

} // namespace Zintra
