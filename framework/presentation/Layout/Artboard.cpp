// Artboard: the visible box and the camera set-up.
#include "framework/presentation/Layout/Artboard.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"

#include <algorithm>

namespace VumoLayout {

// Derives the visible box from the design size and the camera, and sets the camera up to show it.
// Camera caches what GetCamera finds or creates, and CalculateBounds goes through it, so even
// asking for the bounds can create a camera. Apply writes the fields to the camera; changing a
// field does not reach it until then.
engine::Ref<engine::Camera> Artboard::Camera() {
    if (!m_Camera) m_Camera = GetCamera();
    return m_Camera;
}

engine::Ref<engine::Camera> Artboard::GetCamera() {
    if (m_Camera) return m_Camera;
    if (auto found = GetComponentInChildren<engine::Camera>(false)) return found;
    auto go = engine::GameObject::Create("Camera");
    // Set before parenting, which keeps the world position, so the artboard's own place does not
    // shift the camera.
    go->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    go->transform()->SetParent(transform(), true);
    auto camera = go->AddComponent<engine::Camera>();
    camera->SetNearClipPlane(1.0f);
    return camera;
}

engine::Bounds Artboard::CalculateBounds(bool useCameraAspect) {
    auto camera = Camera();
    const engine::Vector3 p = transform()->position();
    const float h = camera ? camera->orthographicSize() : Size.y / 2;
    const float a = Size.x / Size.y;
    float r = a;
    if (useCameraAspect) {
        const float cameraAspect = camera ? camera->aspect() : a;
        const float inverse = 1.0f / cameraAspect;
        if (engine::Screen::autorotateToLandscapeLeft() || engine::Screen::autorotateToLandscapeRight()) {
            // Taking the larger of the aspect and its inverse keeps the box landscape even while
            // the camera reports a portrait shape: 0.5 counts as 2.
            r = std::max(cameraAspect, inverse);
        } else if (engine::Screen::autorotateToPortrait() || engine::Screen::autorotateToPortraitUpsideDown()) {
            r = std::min(cameraAspect, inverse);
        } else {
            engine::Debug::LogWarning("Invalid auto rotation setting, camera aspect may not be correct.");
            r = cameraAspect;
        }
    }
    engine::Bounds b;
    // The centre uses the design aspect, the width the screen's: at 1136 x 640 with a camera
    // aspect of 2 the half width is 640 instead of 568, so 72 units show beyond each side.
    b.center = p + engine::Vector3(h * a, -h, 0.0f);
    b.extents = {h * r, h, 0.0f};
    return b;
}

engine::CameraClearFlags Artboard::GetCameraClearFlags() const {
    return BackgroundOpaque ? engine::CameraClearFlags::SolidColor : engine::CameraClearFlags::Depth;
}

engine::Vector3 Artboard::GetCameraPosition() {
    engine::Bounds b = CalculateBounds(true);
    auto camera = Camera();
    float z = camera ? camera->transform()->position().z : 0.0f;
    return {b.center.x, b.center.y, z};
}

void Artboard::Apply() {
    auto camera = Camera();
    if (!camera) return;
    camera->SetBackgroundColor(engine::Color(BackgroundColor));
    camera->SetClearFlags(GetCameraClearFlags());
    camera->SetDepth(static_cast<float>(CameraDepth));
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(GetCameraSize());
    // Needs the orthographic size set just before, since the centre is computed from it.
    camera->transform()->SetPosition(GetCameraPosition());
    if (LockToLayer) {
        // The % operator keeps the sign in C++, so adding 32 and folding again brings -1 to 31.
        const int layer = ((Layer % 32) + 32) % 32;
        camera->SetCullingMask(static_cast<int>(1u << static_cast<unsigned>(layer)));
        gameObject()->SetLayer(Layer);
        for (auto& t : GetComponentsInChildren<engine::Transform>(false)) t->gameObject()->SetLayer(Layer);
    }
}

void Artboard::Reset() {
    LayoutComponent::Reset();
    BackgroundColor = {255, 255, 255, 255};
    BackgroundOpaque = true;
    CameraDepth = -1;
    Layer = 0;
    LockToLayer = true;
    Size = {1136.0f, 640.0f};
}

} // namespace VumoLayout
