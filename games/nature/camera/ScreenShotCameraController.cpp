// The photo: set-up, the camera's copy, the capture routine with its sky, copy-down, read-back and
// logo stamp, and the hand-over to the album.
#include "games/nature/camera/ScreenShotCameraController.h"

#include "games/nature/camera/LogoStamp.h"
#include "games/nature/camera/SkyboxRender.h"

#include "games/kit/screen/DeviceLockFilter.h"

#include "framework/core/Utils/Permissions/AndroidPermissionUtil.h"
#include "framework/presentation/Photo/CameraRoll.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/input/SystemInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace Feldra::Runtime::Camera {

// Start fixes the photo's size and scale, creates the render target and reads the logo's pixels;
// the later steps rely on these values. TakeScreenShot starts Capture, which waits for the end of
// the frame, copies the viewing camera and renders into the large target. The picture is then
// scaled into a temporary texture, read into a Texture2D, stamped and passed to Screenshot for
// saving. The active render texture is shared engine state, so Capture saves it and puts it back.
int ScreenShotCameraController::PhotoScale(bool highres, int height, int maxTextureSize) {
    if (!highres || height <= 0) return 1;
    // For a height of 1536, a limit of 4096 holds 3072 and gives 2, while a limit of 2048 gives 1.
    return maxTextureSize >= 2 * height ? 2 : 1;
}

// Unusable camera values are replaced so that the matrix stays finite, and the far plane is kept
// beyond the near one. A field of view of 54 degrees becomes 35.1.
engine::Matrix4x4 ScreenShotCameraController::PhotoProjection(float fov, float nearPlane, float farPlane) {
    float f = std::isfinite(fov) && fov > 0.0f ? fov : 60.0f;
    float n = std::isfinite(nearPlane) && nearPlane > 0.0f ? nearPlane : 0.3f;
    float far = std::isfinite(farPlane) && farPlane > n ? farPlane : n + 1000.0f;
    const engine::Matrix4x4 p = glm::perspective(glm::radians(kFovShare * f), 1.0f, n, far);
    // Multiplying from the left shifts clip-space y by kShift times w. After the divide that is
    // -0.15 at every depth, so a point in the middle of the view lands slightly below the photo's
    // middle.
    return glm::translate(engine::Matrix4x4(1), engine::Vector3(0, kShift, 0)) * p;
}

// TakeScreenShot also calls this, so the guard keeps the target from being created twice. A later
// change of screen height does not alter the photo's size.
void ScreenShotCameraController::Start() {
    if (m_Started) return;
    m_Started = true;
    m_Camera = GetComponent<engine::Camera>();
    m_Sky = GetComponent<SkyboxRender>();
    // At least 1, because std::clamp needs an upper bound that is not below its lower one.
    const int maxTexture = std::max(1, engine::SystemInfo::maxTextureSize());
    // The photo is as high as the screen, never past the largest texture.
    m_Size = std::clamp(engine::Screen::height(), 1, maxTexture);
    m_Scale = PhotoScale(HighresPhoto && HighresPhoto->Passed(), m_Size, maxTexture);
    m_Target = engine::MakeRef<engine::RenderTexture>(m_Scale * m_Size, m_Scale * m_Size, 24,
                                                      engine::RenderTextureFormat::Default,
                                                      engine::RenderTextureReadWrite::Linear);
    m_Target->Create();
    if (m_Camera) {
        m_Camera->SetTargetTexture(m_Target);
        // It renders only when a photo is taken.
        m_Camera->SetEnabled(false);
    }
    auto shader = BlitShader ? BlitShader : engine::Shader::Find("Hidden/BlitCopy");
    // Without a shader the material stays null and Capture uses the plain blit.
    if (shader) m_BlitMaterial = engine::MakeRef<engine::Material>(shader);
    LoadLogoPixels();
}

// Needs m_Size, which selects the picture. The colours are copied into a vector, so the texture
// need not be kept. On failure width and height stay 0, which Capture reads as "no stamp".
void ScreenShotCameraController::LoadLogoPixels() {
    const std::string path = LogoPathFor(m_Size);
    engine::Ref<engine::Texture2D> logo = LoadLogo ? LoadLogo(path) : nullptr;
    if (logo && logo->isReadable() && logo->width() > 0 && logo->height() > 0) {
        m_LogoColors = logo->GetPixels();
        m_LogoWidth = logo->width();
        m_LogoHeight = logo->height();
        return;
    }
    // Said once: every photo then goes out without the stamp.
    engine::Debug::LogWarning("[ScreenShotCameraController] no logo at " + path + ": photos are saved without it");
}

void ScreenShotCameraController::OnDestroy() {
    // The camera lets go of the target before it is released, so it does not keep pointing at a
    // released texture.
    if (m_Camera) m_Camera->SetTargetTexture({});
    if (m_Target) m_Target->Release();
    m_Target = {};
    m_Sky = {};
    m_Camera = {};
    LastScreenShot = {};
}

// Does nothing unless both cameras exist. The clip planes are set as well as the matrix because
// SkyboxRender scales the sky by this camera's far plane.
void ScreenShotCameraController::CloneCamera() {
    if (!m_Camera || !CopyCamera) return;
    auto own = transform();
    auto other = CopyCamera->transform();
    own->SetPosition(other->position());
    own->SetRotation(other->rotation());
    m_Camera->SetNearClipPlane(CopyCamera->nearClipPlane());
    m_Camera->SetFarClipPlane(CopyCamera->farClipPlane());
    m_Camera->SetProjectionMatrix(
        PhotoProjection(CopyCamera->fieldOfView(), CopyCamera->nearClipPlane(), CopyCamera->farClipPlane()));
}

void ScreenShotCameraController::TakeScreenShot(const engine::Ref<engine::Transform>& target) {
    // Makes sure the size and target exist even when a photo is requested before the engine has
    // called Start.
    Start();
    // Only our reference goes: a print showing the old photo keeps its own.
    LastScreenShot = {};
    StartCoroutine(Capture(target));
}

engine::Routine ScreenShotCameraController::Capture(engine::Ref<engine::Transform> target) {
    m_Capturing = true;
    // By the end of the frame the controllers' LateUpdate has placed the viewing camera, so the
    // copy matches the picture just shown.
    co_await engine::WaitForEndOfFrame{};
    CloneCamera();
    if (dofTarget) {
        if (target) dofTarget->SetPosition(target->position());
        else dofTarget->SetLocalPosition({0, 0, RealFocalPoint});
    }
    auto photo = engine::MakeRef<engine::Texture2D>(m_Size, m_Size, engine::TextureFormat::RGB24, false);
    photo->SetName("Photo");
    // Published before it is filled, but the routine does not wait again after this, so code
    // running in later frames finds the finished photo.
    LastScreenShot = photo;
    const engine::Ref<engine::RenderTexture> previous = engine::RenderTexture::active();
    // The photo camera is disabled, so its sky is skipped in LateUpdate and has to be queued here,
    // before Render.
    if (m_Sky) m_Sky->ForceRender();
    if (m_Camera && m_Target) m_Camera->Render();
    // This one has the photo's own size. At scale 2 a 3072 target shrinks to 1536, two texels to a
    // pixel each way.
    auto temporary = engine::RenderTexture::GetTemporary(m_Size, m_Size, 0, engine::RenderTextureFormat::Default,
                                                         engine::RenderTextureReadWrite::Linear);
    if (m_Target && temporary) {
        if (m_BlitMaterial) engine::Graphics::Blit(m_Target, temporary, m_BlitMaterial, 0);
        else engine::Graphics::Blit(m_Target, temporary);
        // ReadPixels copies from the active render texture, so the small one must be active first.
        engine::RenderTexture::SetActive(temporary);
        photo->ReadPixels(engine::Rect(0, 0, static_cast<float>(m_Size), static_cast<float>(m_Size)), 0, 0);
        photo->Apply();
        m_Target->DiscardContents();
    }
    engine::Debug::Log("picture taken");
    engine::RenderTexture::SetActive({});
    // The stamp works on the pixels read back above, so it comes after ReadPixels and needs its
    // own Apply to upload the changed picture.
    if (m_LogoWidth > 0 && m_LogoHeight > 0) {
        std::vector<engine::Color> pixels = photo->GetPixels();
        StampLogo(pixels, photo->width(), photo->height(), m_LogoColors, m_LogoWidth, m_LogoHeight);
        photo->SetPixels(pixels);
        photo->Apply();
    }
    // Restored before the temporary goes back to the pool, so that the pooled texture is no longer
    // the active one.
    engine::RenderTexture::SetActive(previous);
    if (temporary) engine::RenderTexture::ReleaseTemporary(temporary);
    Screenshot::SaveScreenshot(photo);
    m_Capturing = false;
}

void Screenshot::SaveScreenshot(const engine::Ref<engine::Texture2D>& texture) {
    if (!texture) {
        engine::Debug::LogError("ERROR! Screenshot texture is null!");
        return;
    }
    // The test is whether the question was asked, not how it was answered, so a refusal does not
    // bring the prompt up again from here. Save is called in either case.
    if (!VumoUtils::AndroidPermissionUtil::HasAskedForPermission(kPermission))
        VumoUtils::AndroidPermissionUtil::AskForPermission(kPermission, [](bool) {});
    VumoPhoto::CameraRoll::Save(texture);
}

} // namespace Feldra::Runtime::Camera
