// The builder of a tool scene (see the header).
#include "games/cooking/scenes/ToolSceneKit.h"

#include "games/cooking/kit/Cameras.h"
#include "games/cooking/kit/ViewportAnchors.h"
#include "games/cooking/scenes/Buttons.h"
#include "games/cooking/scenes/CuttingBoardScene.h"
#include "games/cooking/scenes/Kitchen.h"
#include "games/cooking/scenes/SceneFlow.h"
#include "games/cooking/tools/ToolLoader.h"
#include "games/cooking/tools/ToolRoot.h"

#include "games/kit/scene/SceneBuilding.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"

#include <cmath>

namespace Brasko {

namespace {

float Finite(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

// The interface's back button sits a finger's width in from the top-left corner: its middle 1 unit
// in from each edge of a view 10 units tall, 1.3 across.
constexpr float kBackButtonInset = 1.0f, kBackButtonSize = 1.3f, kInterfaceHalfHeight = 5.0f;

// A patch twice the back button's width around it, on the tool camera at the food's plane: a press
// about the button that misses it does not take the food beneath. Pinned to the view's top-left
// corner by its anchor whatever the screen's shape, and carried with the camera as it pans.
void AddBackButtonStealer(const engine::Ref<engine::GameObject>& cameraObject,
                          const engine::Ref<engine::Camera>& camera, float halfHeight) {
    using GamesKit::SceneBuilding::Child;
    constexpr float kFoodPlaneDistance = 10.0f;
    const float scale = halfHeight / kInterfaceHalfHeight;
    auto stealer = Child(cameraObject, "TouchStealer", {0.0f, 0.0f, kFoodPlaneDistance});
    stealer->SetLayer(kInterfaceLayer);
    stealer->SetActive(false);
    const float side = 2.0f * kBackButtonSize * scale;
    stealer->AddComponent<engine::BoxCollider>()->SetSize({side, side, 1.0f});
    auto anchor = stealer->AddComponent<ViewportAnchor3D>();
    anchor->ViewportCamera = camera;
    anchor->XAnchor = 0;
    anchor->YAnchor = 2;
    anchor->dist = kFoodPlaneDistance;
    anchor->Anchor = {kBackButtonInset * scale, -kBackButtonInset * scale};
    stealer->AddComponent<TouchStealer>();
    stealer->SetActive(true);
}

} // namespace

ToolSceneParts BuildToolScene(const std::string& name, ToolType tool, const ToolSceneCamera& cameraSpec,
                              const ToolSceneMarkers& markers, const ToolSceneSpawners& spawners) {
    using GamesKit::SceneBuilding::Child;
    ToolSceneParts parts;
    parts.root = engine::GameObject::Create(name);
    parts.root->AddComponent<CookingSceneController>();

    auto cameraObject = Child(parts.root, "GameCamera", cameraSpec.position);
    auto camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    const float halfHeight =
        cameraSpec.halfHeight > 0.0f && std::isfinite(cameraSpec.halfHeight) ? cameraSpec.halfHeight : 5.0f;
    camera->SetOrthographicSize(halfHeight);
    camera->SetNearClipPlane(0.1f);
    camera->SetFarClipPlane(50.0f);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(cameraSpec.background);
    camera->SetCullingMask(~(1 << kInterfaceLayer));
    cameraObject->AddComponent<GameCamera>();
    cameraObject->AddComponent<CullableCamera>();
    parts.camera = camera;
    AddBackButtonStealer(cameraObject, camera, halfHeight);

    parts.toolRoot = parts.root->AddComponent<ToolRootController>();
    parts.toolRoot->toolType = tool;

    // The play area: the markers the food code reads, and the bodies that hold the food in.
    float ground = Finite(markers.groundY, -3.0f);
    float left = Finite(markers.leftWallX, -8.5f), right = Finite(markers.rightWallX, 8.5f);
    if (left > right) std::swap(left, right);
    auto area = Child(parts.root, "FoodArea");
    Child(area, "GroundMarker", {0.0f, ground, 0.0f})->AddComponent<GroundMarker>();
    Child(area, "LeftWallMarker", {left, 0.0f, 0.0f})->AddComponent<LeftWallMarker>();
    Child(area, "RightWallMarker", {right, 0.0f, 0.0f})->AddComponent<RightWallMarker>();
    if (markers.safeSpot) Child(area, "SafeSpotMarker", *markers.safeSpot)->AddComponent<SafeSpotMarker>();
    if (markers.foodWalls) {
        const float mid = 0.5f * (left + right), half = 0.5f * (right - left);
        AddFoodWall(area, "Ground", {mid, ground - 1.0f, 0.0f}, {half + 1.0f, 1.0f});
        AddFoodWall(area, "LeftWall", {left - 1.0f, ground + 12.0f, 0.0f}, {1.0f, 14.0f});
        AddFoodWall(area, "RightWall", {right + 1.0f, ground + 12.0f, 0.0f}, {1.0f, 14.0f});
    }

    if (spawners.selectedFood)
        parts.selectedFoodSpawner =
            Child(parts.root, "SelectedFoodSpawner", *spawners.selectedFood)->AddComponent<SelectedFoodSpawner>();
    if (spawners.tableFood) {
        parts.toolFoodSpawner =
            Child(parts.root, "ToolFoodSpawner", *spawners.tableFood)->AddComponent<ToolFoodSpawner>();
        parts.toolFoodSpawner->LineWidth = Finite(spawners.tableLine.x, 10.0f);
        parts.toolFoodSpawner->LineHeight = Finite(spawners.tableLine.y, 5.0f);
    }
    return parts;
}

void RegisterToolScene(std::string_view name, void (*build)()) {
    if (!build) return;
    engine::SceneManager::RegisterScene(ScenePath(name), [build](engine::Scene) { build(); });
}

} // namespace Brasko
