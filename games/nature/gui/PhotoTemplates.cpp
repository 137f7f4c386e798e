// The preview's print and backdrop, and the camera tool's frame with its button.
#include "games/nature/gui/PhotoTemplates.h"

#include "games/nature/base/NatureEnums.h"
#include "games/nature/base/Zuduze.h"
#include "games/nature/gui/Button.h"
#include "games/nature/gui/GuiArt.h"
#include "games/nature/gui/PhotoPreview.h"
#include "games/nature/world/CameraToolIndicator.h"

#include "games/kit/scene/SceneBuilding.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"

namespace Feldra::Runtime::Gui {

namespace {

using GamesKit::SceneBuilding::Child;

constexpr int kFrameOrder = 12;

void AddQuad(const engine::Ref<engine::GameObject>& go, const engine::Ref<engine::Material>& material) {
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Primitives::GetMesh(engine::PrimitiveType::Quad));
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
}

engine::Ref<Button> AddTouchButton(const engine::Ref<engine::GameObject>& go, engine::Vector3 size) {
    go->AddComponent<engine::BoxCollider>()->SetSize(size);
    auto touch = go->AddComponent<External::Zuduze::STColliderButton>();
    touch->Priority = TouchPriority::GUI;
    touch->AllowMouseout = true;
    return go->AddComponent<Button>();
}

} // namespace

engine::Ref<PhotoPreview> BuildPhotoPreview(const engine::Ref<engine::GameObject>& parent) {
    auto root = Child(parent, "PhotoPreview");
    auto preview = root->AddComponent<PhotoPreview>();
    // The print: the photo on a quad, on its white border.
    auto print = Child(root, "Print");
    auto photo = engine::MakeRef<engine::Material>(engine::Shader::Find("Unlit/Texture"));
    photo->SetName("PhotoPrint");
    AddQuad(print, photo);
    AddGuiPicture(Child(print, "Border", {0.02f, -0.02f, 0.01f}), "PhotoPrint", 1.1f, kFrameOrder);
    preview->Preview = print->transform();
    // The backdrop: a dark veil over the whole screen that closes the preview when tapped.
    auto backdrop = Child(root, "Background");
    auto veil = engine::MakeRef<engine::Material>(engine::Shader::Find("Vumo/Transparent Color"));
    veil->SetColor(engine::Color(0.1f, 0.08f, 0.19f, 0.0f));
    AddQuad(backdrop, veil);
    // Thin, so the touch's ray from the camera's near plane starts in front of it.
    preview->Background = AddTouchButton(backdrop, {1, 1, 0.001f});
    preview->Background->Disable();
    return preview;
}

CameraIndicatorParts BuildCameraIndicator(const engine::Ref<engine::GameObject>& parent) {
    auto root = Child(parent, "CameraToolIndicator");
    root->SetActive(false);
    CameraIndicatorParts parts;
    parts.indicator = root->AddComponent<CameraToolIndicator>();
    auto middle = Child(root, "MiddleIndicator");
    AddGuiPicture(middle, "PhotoFrameMiddle", 0.8f, kFrameOrder);
    parts.indicator->MiddleIndicator = middle->transform();
    // Each corner is the one picture turned to its corner.
    struct Corner {
        const char* name;
        float turn;
        engine::Ref<engine::Transform> CameraToolIndicator::*slot;
    } corners[] = {{"TopLeftFrame", 0, &CameraToolIndicator::TopLeftFrame},
                   {"TopRightFrame", -90, &CameraToolIndicator::TopRightFrame},
                   {"BottomRightFrame", 180, &CameraToolIndicator::BottomRightFrame},
                   {"BottomLeftFrame", 90, &CameraToolIndicator::BottomLeftFrame}};
    for (const Corner& c : corners) {
        auto go = Child(root, c.name);
        AddGuiPicture(go, "PhotoFrameCorner", 1.0f, kFrameOrder);
        go->transform()->SetLocalRotation(engine::Quat::Euler(0, 0, c.turn));
        (*parts.indicator).*c.slot = go->transform();
    }
    // The frame's inside takes the tap that takes the photo (sized as the indicator starts).
    parts.frameButton = AddTouchButton(Child(root, "PhotoFrameButton"), {6, 6, 0.5f});
    return parts;
}

} // namespace Feldra::Runtime::Gui
