// PhotoButton: the photo camera beside the scene camera, the capture with the logo preset, the
// album save and the flash.
#include "app/startup/PhotoButton.h"

#include "framework/presentation/Photo/CameraRoll.h"
#include "framework/presentation/Photo/PhotoFlash.h"
#include "framework/presentation/Photo/Presets/CameraRollPhotoPreset.h"
#include "framework/presentation/Touch/TouchArea.h"

#include "engine/core/GameObject.h"

#include <memory>

namespace PipkinApp {

engine::Ref<VumoPhoto::PhotoCamera> PhotoButton::EnsurePhotoCamera() {
    if (m_PhotoCamera || !SceneCamera) return m_PhotoCamera;
    // A camera at the scene camera's place that sees what it sees, rendering only for photos.
    auto go = engine::GameObject::Create("PhotoCamera");
    go->transform()->SetParent(SceneCamera->transform(), false);
    auto camera = go->AddComponent<engine::Camera>();
    camera->SetOrthographic(SceneCamera->orthographic());
    camera->SetOrthographicSize(SceneCamera->orthographicSize());
    camera->SetFieldOfView(SceneCamera->fieldOfView());
    camera->SetNearClipPlane(SceneCamera->nearClipPlane());
    camera->SetFarClipPlane(SceneCamera->farClipPlane());
    camera->SetCullingMask(SceneCamera->cullingMask());
    camera->SetBackgroundColor(SceneCamera->backgroundColor());
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor); // a photo needs its own backdrop
    m_PhotoCamera = go->AddComponent<VumoPhoto::PhotoCamera>();
    return m_PhotoCamera;
}

bool PhotoButton::TakePhoto() {
    if (m_Busy) return false;
    auto photoCamera = EnsurePhotoCamera();
    if (!photoCamera) return false;
    m_Busy = true;
    m_FlashDone = m_SaveDone = false;
    auto preset = std::make_shared<VumoPhoto::Presets::CameraRollPhotoPreset>();
    preset->SetPhotoWidth(PhotoSize);
    preset->SetPhotoHeight(PhotoSize);
    auto self = SelfRef<PhotoButton>();
    photoCamera->TakePhoto(
        PhotoSize, PhotoSize,
        [preset](const engine::Ref<engine::RenderTexture>& target, const engine::Ref<engine::Transform>& camera) {
            preset->OnPostRender(target, camera);
        },
        [self](const engine::Ref<engine::Texture2D>& picture) {
            bool saved = VumoPhoto::CameraRoll::Save(picture);
            if (!self) return;
            if (saved) ++self->m_PhotosSaved;
            self->m_SaveDone = true;
            self->m_Busy = !self->m_FlashDone;
        });
    // The flash comes after the render, so it is never in the picture.
    VumoPhoto::PhotoFlash::Create(SceneCamera, SceneCamera->nearClipPlane() + 0.5f, [self] {
        if (!self) return;
        self->m_FlashDone = true;
        self->m_Busy = !self->m_SaveDone;
    });
    return true;
}

void PhotoButton::Press(bool pressed) {
    if (Face) Face->SetLocalScale(engine::Vector3(pressed ? 0.92f : 1.0f));
}

void PhotoButton::OnTouchDown(const engine::Ref<VumoTouch::TouchArea>&, const VumoTouch::TouchPtr&) { Press(true); }
void PhotoButton::OnTouchEnter(const engine::Ref<VumoTouch::TouchArea>&, const VumoTouch::TouchPtr&) { Press(true); }
void PhotoButton::OnTouchExit(const engine::Ref<VumoTouch::TouchArea>&, const VumoTouch::TouchPtr&) { Press(false); }
void PhotoButton::OnTouchCancelled(const engine::Ref<VumoTouch::TouchArea>&, const VumoTouch::TouchPtr&) {
    Press(false);
}

void PhotoButton::OnTouchUp(const engine::Ref<VumoTouch::TouchArea>& touchArea, const VumoTouch::TouchPtr& touch) {
    Press(false);
    // Lifted over the button: a photo; slid off first: nothing.
    if (touchArea && touchArea->HitTest(touch)) TakePhoto();
}

} // namespace PipkinApp
