/*
 * Sets up a stove tool in three steps around one StoveSceneLook: the scene is built first, the
 * vessel goes under its root, and the finished vessel is then tied to the controller. The radius
 * is measured once between two bones; the wall ring and the controller both take that number, so
 * they agree on where the wall is.
 */
#include "games/cooking/scenes/StoveSceneKit.h"

#include "games/cooking/scenes/SceneArt.h"
#include "games/cooking/stations/FryingPan.h"
#include "games/cooking/tools/ToolRoot.h"

#include "games/kit/scene/SceneBuilding.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace Brasko {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using GamesKit::SceneBuilding::Box;
using GamesKit::SceneBuilding::Child;

Ref<engine::Transform> StoveVesselBone(const Ref<GameObject>& model, const std::string& name, Vector3 fallback,
                                       std::string_view vessel) {
    // Inactive children are searched too, and the first match wins when a name occurs twice.
    for (const auto& t : model->GetComponentsInChildren<engine::Transform>(true))
        if (t->gameObject()->name() == name) return t;
    engine::Debug::LogWarning("The " + std::string(vessel) + " has no " + name + "; a marker stands in");
    return Child(model, name, fallback)->transform();
}

float StoveVesselRadius(Vector3 centre, Vector3 wall, float fallback) {
    const float radius = std::hypot(wall.x - centre.x, wall.y - centre.y);
    // The negated comparison sends NaN to the fallback as well, along with exactly 0.5; isfinite
    // catches infinity.
    if (!(radius > 0.5f) || !std::isfinite(radius)) return fallback;
    return radius;
}

Ref<B2DBody> StoveWallRing(const Ref<GameObject>& parent, const std::string& name, Vector3 centre, float radius,
                           int32_t layer, int32_t category) {
    auto go = Child(parent, name, {centre.x, centre.y, 0.0f});
    // Kept inactive while the body and its boxes get their fields, so that none goes live half
    // set.
    go->SetActive(false);
    auto body = go->AddComponent<B2DBody>();
    body->type = B2_STATIC_BODY;
    body->UserData = layer;
    constexpr int kPieces = 32;
    const float thick = 0.5f;
    // Half of one piece's share of the circumference, plus 0.1 so that neighbours overlap: radius
    // 4 gives 0.393 + 0.1 = 0.493.
    const float half = radius * 3.14159265f / kPieces + 0.1f;
    for (int i = 0; i < kPieces; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / kPieces;
        auto box = go->AddComponent<B2DBoxShape>();
        box->width = thick;
        box->height = half;
        // Moved out by the thickness so that the food meets the ring's inner face at the radius:
        // for radius 4 the box centres sit at 4.5.
        box->center = {std::cos(a) * (radius + thick), std::sin(a) * (radius + thick), 0.0f};
        box->angle = a;
        box->catogoryBits = category;
    }
    go->SetActive(true);
    return body;
}

ToolSceneParts BuildStoveToolScene(const StoveSceneLook& look) {
    const Vector3 m = look.middle;
    auto scene = BuildToolScene(look.scene, look.tool, ToolSceneCamera{look.stove},
                                ToolSceneMarkers{m.y - look.rim, m.x - look.rim, m.x + look.rim, false, {}},
                                ToolSceneSpawners::Selected(m + Vector3(0.0f, 0.5f, 0.0f)));
    // Squares are 3 apart and tiles 2.9 wide, leaving a 0.1 gap. The parity test also holds for
    // negative sums, since -1 % 2 is -1, not 0. Even squares give 17 tiles, odd ones 18.
    for (int i = -3; i <= 3; ++i)
        for (int j = -2; j <= 2; ++j)
            if (((i + j) % 2 == 0) == look.evenTiles)
                Box(scene.root, "Tile", {i * 3.0f, j * 3.0f, 6.0f}, {2.9f, 2.9f, 0.2f}, look.tile);
    auto& toolRoot = *scene.toolRoot;
    toolRoot.ToolAllowShadows = false;
    toolRoot.AllowFoodInnerCollision = true;
    toolRoot.spawnerSolver = SpawnerSolver::Circular;
    toolRoot.SpawnRadius = 2.5f;
    toolRoot.GroundDepth = 0.0f;
    return scene;
}

StoveVessel PlaceStoveVessel(const Ref<GameObject>& root, const StoveSceneLook& look, const std::string& model,
                             std::string_view vessel, const std::string& standIn, float standInZ,
                             engine::Color standInColour, const std::string& wallName, int32_t category) {
    StoveVessel v;
    v.model = SceneArt::Model(root, model, model, look.middle, 1.0f);
    if (!v.model) {
        v.model = Child(root, model, look.middle);
        Box(v.model, standIn, {0.0f, 0.0f, standInZ}, {2.0f * look.rim, 2.0f * look.rim, 0.4f}, standInColour);
    }
    v.centre = StoveVesselBone(v.model, "Center", Vector3(0.0f), vessel);
    // With both bones missing, the markers stand at the model's middle and one rim along x, so the
    // measured radius comes out as look.rim.
    auto wall = StoveVesselBone(v.model, "container", {look.rim, 0.0f, 0.0f}, vessel);
    v.c = v.centre->position();
    v.radius = StoveVesselRadius(v.c, wall->position(), look.rim);
    auto area = Child(root, "FoodArea");
    v.wallBody = StoveWallRing(area, wallName, v.c, v.radius, container, category);
    return v;
}

// The radius is copied by value, so call this after PlaceStoveVessel. The pivot is the model's own
// transform, not its centre bone.
void TieStoveController(FryingPanController& controller, const StoveVessel& vessel) {
    controller.PanTransform = vessel.centre;
    controller.PanRadius = vessel.radius;
    controller.CollisionRotationPivot = vessel.model->transform();
    controller.wallBody = vessel.wallBody;
}

} // namespace Brasko
