// ToolSceneKit: the one builder of a tool scene "Tools/<tool>". It makes what every tool scene
// carries and the loader and the food code rely on: the root (named as the scene, with its scene
// controller and its ToolRootController of the given type), the game camera (orthographic, culling
// the interface's layer, with GameCamera and CullableCamera), the play area's markers and walls
// (GroundMarker, LeftWallMarker, RightWallMarker, the food walls, a SafeSpotMarker when asked for),
// and the spawners (SelectedFoodSpawner for the food brought along, ToolFoodSpawner for the
// table's food). The tool's own parts then go under `root`.
//
//     void BuildFryingPanScene() {
//         auto scene = BuildToolScene("Tools/FryingPan", ToolType::FryingPan, ToolSceneCamera{wall},
//                                     ToolSceneMarkers{}, ToolSceneSpawners::Selected({0, 2, 0}));
//         scene.toolRoot->UseAirFriction = true;
//         ... the pan under scene.root ...
//     }
//     RegisterToolScene("Tools/FryingPan", &BuildFryingPanScene);   // once, at registration
#pragma once

#include "games/cooking/Export.h"

#include "games/cooking/kit/ToolType.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace Brasko {

// The interface's layer, which a tool's game camera leaves to the interface's own camera.
inline constexpr int kInterfaceLayer = 5;

class SelectedFoodSpawner;
class ToolFoodSpawner;
class ToolRootController;

struct ToolSceneCamera {
    engine::Color background{0.93f, 0.86f, 0.74f, 1.0f};
    float halfHeight = 5.0f; // the interface camera's, which reads the fingers
    engine::Vector3 position{0.0f, 0.0f, -10.0f};
};

struct ToolSceneMarkers {
    float groundY = -3.0f;
    float leftWallX = -8.5f;
    float rightWallX = 8.5f;
    // Bodies along the markers that hold the food in (floor and both walls).
    bool foodWalls = true;
    std::optional<engine::Vector3> safeSpot;
};

struct ToolSceneSpawners {
    std::optional<engine::Vector3> selectedFood; // SelectedFoodSpawner's place
    std::optional<engine::Vector3> tableFood;    // ToolFoodSpawner's place
    engine::Vector2 tableLine{10.0f, 5.0f};      // ToolFoodSpawner's LineWidth, LineHeight
    static ToolSceneSpawners Selected(engine::Vector3 at) { return {at, std::nullopt, {10.0f, 5.0f}}; }
    static ToolSceneSpawners Table(engine::Vector3 at, engine::Vector2 line) { return {std::nullopt, at, line}; }
};

struct ToolSceneParts {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Camera> camera;
    engine::Ref<ToolRootController> toolRoot;
    engine::Ref<SelectedFoodSpawner> selectedFoodSpawner;
    engine::Ref<ToolFoodSpawner> toolFoodSpawner;
};

GAMES_COOKING_API ToolSceneParts BuildToolScene(const std::string& name, ToolType tool, const ToolSceneCamera& camera,
                                                const ToolSceneMarkers& markers, const ToolSceneSpawners& spawners);

// Makes the scene `name` ("Tools/<tool>") buildable by `build` under the game's scene map.
GAMES_COOKING_API void RegisterToolScene(std::string_view name, void (*build)());

} // namespace Brasko
