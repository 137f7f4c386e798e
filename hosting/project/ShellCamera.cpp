/*
 * Builds a camera object under a given root and returns its camera component, so that scene
 * builders differ only in the backdrop and name they pass.
 */
#include "hosting/project/ShellCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace PipkinApp::Project {

engine::Ref<engine::Camera> AddShellCamera(const engine::Ref<engine::Transform>& root, const engine::Color& backdrop,
                                           const std::string& name) {
    auto go = engine::GameObject::Create(name);
    go->transform()->SetParent(root, false);
    go->transform()->SetLocalPosition({0, 0, -10});
    auto camera = go->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(backdrop);
    // Every bit is set except bit 1, so layer 0 and layers 2 to 31 are drawn.
    camera->SetCullingMask(~(1 << 1));
    return camera;
}

} // namespace PipkinApp::Project
