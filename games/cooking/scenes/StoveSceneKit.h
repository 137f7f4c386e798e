// StoveSceneKit: the pieces the stove tools' scenes (the boiler's pot, the frying pan) build
// alike: the tool scene on a tiled stove top, the vessel's model with its bones, the radius its
// inner wall gives, the static ring of boxes that holds the food inside that wall, and the
// vessel's controller tied to them.
#pragma once

#include "games/cooking/physics/Physics.h"
#include "games/cooking/scenes/ToolSceneKit.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Brasko {

class FryingPanController;

// The transform named `name` under `model`; when the model has none, a warning names the vessel
// (`vessel`: "pot", "pan") and a marker at `fallback` stands in.
engine::Ref<engine::Transform> StoveVesselBone(const engine::Ref<engine::GameObject>& model, const std::string& name,
                                               engine::Vector3 fallback, std::string_view vessel);

// The distance in the ground plane from `centre` to `wall`; `fallback` when that is not a usable
// radius (not finite, or 0.5 or less).
float StoveVesselRadius(engine::Vector3 centre, engine::Vector3 wall, float fallback);

// The round wall: 32 boxes in a ring of `radius` about `centre`, all on one static body named
// `name` under `parent`, its user data `layer` and the boxes' category bits `category`.
engine::Ref<B2DBody> StoveWallRing(const engine::Ref<engine::GameObject>& parent, const std::string& name,
                                   engine::Vector3 centre, float radius, int32_t layer, int32_t category);

// A stove tool's scene: its camera on the stove top's colour, the markers at the vessel's rim (the
// vessel's own wall holds the food), the food brought along dropped in just above `middle`, a
// checkerboard of tiles behind the vessel (on the squares whose i + j is even when `evenTiles`),
// and the tool root spawning in a circle inside the vessel, shadows off, food meeting food.
struct StoveSceneLook {
    std::string scene;
    ToolType tool = ToolType::FryingPan;
    engine::Color stove{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color tile{1.0f, 1.0f, 1.0f, 1.0f};
    bool evenTiles = true;
    engine::Vector3 middle{0.0f};
    float rim = 4.0f;
};
ToolSceneParts BuildStoveToolScene(const StoveSceneLook& look);

// The vessel on the stove: the model `model` at the look's middle (a flat box `standIn` of the
// rim's width, `standInColour`, `standInZ` deep, when the content has none), its "Center" and
// "container" bones (warnings name `vessel`), the radius they give (the rim when they give none),
// and under "FoodArea" the wall ring `wallName` of layer `container` and boxes `category`.
struct StoveVessel {
    engine::Ref<engine::GameObject> model;
    engine::Ref<engine::Transform> centre;
    engine::Vector3 c{0.0f};
    float radius = 0.0f;
    engine::Ref<B2DBody> wallBody;
};
StoveVessel PlaceStoveVessel(const engine::Ref<engine::GameObject>& root, const StoveSceneLook& look,
                             const std::string& model, std::string_view vessel, const std::string& standIn,
                             float standInZ, engine::Color standInColour, const std::string& wallName,
                             int32_t category);

// The controller's hold on the vessel: its middle, radius, pivot and wall.
void TieStoveController(FryingPanController& controller, const StoveVessel& vessel);

} // namespace Brasko
