// PhotoCamera: the render into a multisampled temporary target, the resolve and read-back into a
// picture, and the delayed hand-over.
#include "framework/presentation/Photo/PhotoCamera.h"

#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"

namespace VumoPhoto {

// Takes a picture by drawing a camera into a temporary target and copying the pixels into a
// texture. TakePhoto stores the callbacks and target that OnPostRender later consumes, so they
// must be in place before the render starts. The finished picture goes through a coroutine to the
// caller.
engine::Ref<engine::Camera> PhotoCamera::Camera() {
    if (!m_Camera) m_Camera = GetComponent<engine::Camera>();
    return m_Camera;
}

engine::Ref<engine::Transform> PhotoCamera::Transform() {
    if (!m_Transform) m_Transform = transform();
    return m_Transform;
}

void PhotoCamera::Awake() {
    // A disabled camera takes no part in normal frame rendering; the explicit Render call still
    // draws it.
    if (auto camera = Camera()) camera->SetEnabled(false);
}

void PhotoCamera::TakePhoto(int widthInPixels, int heightInPixels, int antiAliasing, PostRenderAction onPostRender,
                            CompleteAction onComplete) {
    OnPostRenderAction = std::move(onPostRender);
    OnCompleteAction = std::move(onComplete);
    RenderTarget = GetRenderTexture(widthInPixels, heightInPixels, antiAliasing);
    Render();
}

engine::Ref<engine::RenderTexture> PhotoCamera::GetRenderTexture(int width, int height, int antiAliasing) {
    return engine::RenderTexture::GetTemporary(width, height, 24, engine::RenderTextureFormat::ARGB32,
                                               engine::RenderTextureReadWrite::Default, antiAliasing);
}

void PhotoCamera::Render() {
    auto camera = Camera();
    if (!camera || !RenderTarget) return;
    RenderTarget->DiscardContents();
    camera->SetTargetTexture(RenderTarget);
    camera->Render();
}

void PhotoCamera::OnPostRender() {
    // RenderTarget doubles as the sign of a photo in progress: it is cleared after the read-back,
    // so later renders of this camera stop here.
    if (!RenderTarget) return;
    if (OnPostRenderAction) OnPostRenderAction(RenderTarget, Transform());
    if (!OnCompleteAction) return;
    const int width = RenderTarget->width(), height = RenderTarget->height();
    auto picture = engine::MakeRef<engine::Texture2D>(width, height, engine::TextureFormat::ARGB32, false);
    picture->SetFilterMode(engine::FilterMode::Trilinear);
    // The read-back goes through a single-sample copy, into which the blit resolves the
    // multisampled target.
    auto resolved = GetRenderTexture(width, height, 1);
    engine::Graphics::Blit(RenderTarget, resolved);
    // ReadPixels reads from the active target, so the copy has to be active first; it is
    // deactivated again before being released.
    engine::RenderTexture::SetActive(resolved);
    picture->ReadPixels(engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)), 0, 0);
    picture->Apply();
    engine::RenderTexture::SetActive(nullptr);
    engine::RenderTexture::ReleaseTemporary(RenderTarget);
    engine::RenderTexture::ReleaseTemporary(resolved);
    RenderTarget.reset();
    StartCoroutine(CallbackDelayed(std::move(OnCompleteAction), picture));
    // A moved-from std::function has an unspecified value, so it is emptied explicitly for the
    // check above.
    OnCompleteAction = nullptr;
}

// Parameters are taken by value so that the coroutine keeps the callback and picture alive across
// the wait.
engine::Routine PhotoCamera::CallbackDelayed(CompleteAction action, engine::Ref<engine::Texture2D> picture) {
    co_await engine::NextFrame();
    if (action) action(picture);
}

} // namespace VumoPhoto
