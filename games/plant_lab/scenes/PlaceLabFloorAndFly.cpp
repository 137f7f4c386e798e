// The lab's denting floor, the shelves' shadows and the fly.
#include "games/plant_lab/scenes/PlaceLabFloorAndFly.h"

#include "games/plant_lab/kit/AudioLibrary.h"
#include "games/plant_lab/kit/ScopedAssets.h"
#include "games/plant_lab/scenes/BugEyes.h"
#include "games/plant_lab/scenes/GroundDeformer.h"
#include "games/plant_lab/scenes/LabCollisions.h"
#include "games/plant_lab/scenes/LabController.h"
#include "games/plant_lab/scenes/LabFly.h"
#include "games/plant_lab/scenes/LabScene.h"
#include "games/plant_lab/scenes/LabShelfShadows.h"
#include "games/plant_lab/scenes/SceneParts.h"
#include "games/plant_lab/scenes/ToyPuffs.h"

#include "games/kit/scene/SceneBuilding.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"

#include <string>

namespace Gruvio {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

using GamesKit::SceneBuilding::Child;

// Builds three groups under the lab's root: a floor with its denting component, shadow patches at
// the shelves, and the fly with its spots, eyes, trail and sounds. PlaceLabFloorAndFly runs the
// three steps and returns the fly. Parts are wired by reference as they are made: each shadow
// renderer goes to the shadow manager, the wings to the fly, the lids and pupils to its eyes. A
// sound whose set is absent is left null instead of being loaded.
Ref<SAEffect> FlyEffect(const char* name) { return HasSoundSet(name) ? LoadSoundEffect(name) : nullptr; }

// The fly's spots: crumbs to sit on, and places to circle in the air.
struct FlySpot {
    Vector3 at;
    FlyPOI::FlyPOItype type;
};
constexpr float kCrumbTop = 0.035f;
const FlySpot kFlySpots[] = {
    {{3.0f, LabCollisionLayout::kTopBoardFace, 0.1f}, FlyPOI::FlyPOItype::Stand},
    {{5.6f, LabCollisionLayout::kTopBoardFace, 0.1f}, FlyPOI::FlyPOItype::Stand},
    {{-3.4f, 1.37f, 3.02f}, FlyPOI::FlyPOItype::Stand},
    {{3.35f, 1.37f, 3.02f}, FlyPOI::FlyPOItype::Stand},
    {{-5.0f, 0.0f, -1.2f}, FlyPOI::FlyPOItype::Stand},
    {{-4.8f, 3.0f, 1.0f}, FlyPOI::FlyPOItype::Orbit},
    {{2.0f, 3.4f, 1.6f}, FlyPOI::FlyPOItype::Orbit},
};

// The floor prop and the deformer are given the same material reference, so what the deformer sets
// on it shows on the floor. A prop without a renderer leaves affectedRenderers empty, and a null
// controller is simply not told of the deformer.
void PlaceFloor(const Ref<GameObject>& root, const Ref<LabController>& controller) {
    auto material = ScopedAssets::Load<engine::Material>("Materials/LabFloorMaterial.mat");
    auto floor = PlaceLabProp(root, "LabFloor", Vector3(0.0f), -1, material);
    auto deformer = Child(root, "FloorDent")->AddComponent<GroundDeformer>();
    deformer->floorMaterial = material;
    if (auto renderer = floor->GetComponent<engine::MeshRenderer>()) deformer->affectedRenderers.push_back(renderer);
    if (controller) controller->groundDeformer = deformer;
}

void PlaceShelfShadows(const Ref<GameObject>& root) {
    using namespace LabCollisionLayout;
    auto shadows = Child(root, "ShelfShadows");
    auto manager = shadows->AddComponent<LabShelfShadowManager>();
    auto material = ScopedAssets::Load<engine::Material>("Materials/LabShelfShadowMaterial.mat");
    // Without the material no patch is placed; the manager is already there, with an empty
    // renderer list.
    if (!material) return;
    struct Patch {
        float x, y;
        Vector3 size;
    };
    // Two patches for the floor, then two for the lower boards. Each is lifted a little, 0.008
    // above the floor's height of 0 or 0.004 above the board's face, so that it does not lie in
    // the same plane and flicker. The floor patches are scaled 0.3 wider and 0.35 deeper than a
    // shelf; the board patches keep the board's own measures.
    const Patch patches[] = {
        {LabScenes::kShelfX, 0.008f, {kShelfWidth + 0.3f, 1.0f, kShelfDepth + 0.35f}},
        {kRightShelfX, 0.008f, {kShelfWidth + 0.3f, 1.0f, kShelfDepth + 0.35f}},
        {LabScenes::kShelfX, kLowerBoardFace + 0.004f, {kLowerBoardWidth, 1.0f, kLowerBoardDepth}},
        {kRightShelfX, kLowerBoardFace + 0.004f, {kLowerBoardWidth, 1.0f, kLowerBoardDepth}},
    };
    for (const auto& patch : patches) {
        // Each patch draws with its own copy of the material, so changing one patch's fade leaves
        // the others as they are.
        auto go = PlaceLabProp(shadows, "LabShelfShadow", {patch.x, patch.y, LabScenes::kShelfZ}, -1,
                               engine::MakeRef<engine::Material>(*material));
        go->transform()->SetLocalScale(patch.size);
        if (auto renderer = go->GetComponent<engine::MeshRenderer>()) manager->shadowRenderers.push_back(renderer);
    }
}

// One googly eye at `at` in the fly's frame: its frame faces the camera; a lid hangs from its top
// and a pupil lies on its front.
void PlaceFlyEye(const Ref<GameObject>& body, const char* name, Vector3 at, const Ref<BugEyes>& eyes, bool first) {
    constexpr float kEyeRadius = 0.045f;
    auto eye = Child(body, name, at);
    // The half turn points the eye's local +z along the body's -z, the side the eyes sit on. The
    // pupil's offset of 0.045 * 0.92 = 0.0414 therefore moves it outwards, from -0.12 to about
    // -0.161 in the body's frame.
    eye->transform()->SetLocalRotation(engine::Quat::Euler(0.0f, 180.0f, 0.0f));
    eyes->eyeLids.push_back(PlaceLabProp(eye, "LabFlyLid", {0.0f, kEyeRadius * 1.1f, 0.0f})->transform());
    auto pupil = PlaceLabProp(eye, "LabFlyPupil", {0.0f, 0.0f, kEyeRadius * 0.92f});
    // Both pupils move together: the second follows the first's slide.
    if (first) {
        eyes->pupil.transform = pupil->transform();
        eyes->pupil.radius = kEyeRadius * 0.38f;
        eyes->pupil.clampAngle = 45.0f;
        eyes->pupil.lerpSpeed = 1.0f;
    } else {
        eyes->pupilTwins.push_back(pupil->transform());
    }
}

Ref<Fly> PlaceFly(const Ref<GameObject>& root) {
    auto spots = Child(root, "FlySpots");
    int index = 0;
    for (const auto& spot : kFlySpots) {
        // The name takes index before it grows and the perch's angle below takes it after:
        // FlySpot0 faces 160 + 10 = 170 degrees, and the fifth standing spot, FlySpot4, faces 210.
        auto go = Child(spots, "FlySpot" + std::to_string(index++), spot.at);
        // A standing spot carries its FlyPOI on the raised perch, an orbit spot on the spot object
        // itself.
        if (spot.type == FlyPOI::FlyPOItype::Stand) {
            PlaceLabProp(go, "LabFlyCrumb", Vector3(0.0f));
            go->transform()->SetPosition(spot.at);
            auto perch = Child(go, "Perch", {0.0f, kCrumbTop, 0.0f});
            perch->AddComponent<FlyPOI>()->type = spot.type;
            // Sitting, it faces the room's front a little turned.
            perch->transform()->SetRotation(
                engine::Quat::Euler(0.0f, 160.0f + 10.0f * static_cast<float>(index), 0.0f));
        } else {
            go->AddComponent<FlyPOI>()->type = spot.type;
        }
    }
    auto body = PlaceLabProp(root, "LabFly", {2.4f, 3.0f, 1.0f});
    auto fly = body->AddComponent<Fly>();
    // This lab's sizes: the fly hovers a little over the plant's head and circles close.
    fly->mouthOffset = 1.1f;
    fly->orbitRadius = 0.8f;
    fly->maxSpeed = 9.0f;
    for (float side : {1.0f, -1.0f}) {
        auto wing = PlaceLabProp(body, "LabFlyWing", {side * 0.03f, 0.15f, 0.04f});
        wing->SetName(side > 0.0f ? "WingLeft" : "WingRight");
        // Both wings come from one prop: side -1 gives a negative x scale, which mirrors it for
        // the right wing, just as it mirrors the x offset from 0.03 to -0.03.
        wing->transform()->SetLocalScale({side, 1.0f, 1.0f});
        fly->wings.push_back(wing->transform());
    }
    auto eyes = body->AddComponent<BugEyes>();
    eyes->eyeLidConfigurations = {{{0.2f, 0.2f}}, {{0.35f, 0.2f}}, {{0.2f, 0.4f}}};
    // One eye has to be placed as the first, since only that call sets the pupil's transform,
    // radius and limits; the other eye just adds its pupil as a twin.
    PlaceFlyEye(body, "EyeLeft", {0.045f, 0.13f, -0.12f}, eyes, true);
    PlaceFlyEye(body, "EyeRight", {-0.045f, 0.13f, -0.12f}, eyes, false);
    fly->eyes = eyes;
    auto trail = body->AddComponent<engine::TrailRenderer>();
    // With a time of zero the trail keeps no length behind the fly until its time is raised; the
    // fly holds the reference below.
    trail->SetTime(0.0f);
    trail->SetStartWidth(0.03f);
    trail->SetEndWidth(0.0f);
    trail->SetStartColor(engine::Color(1.0f, 1.0f, 1.0f, 0.5f));
    trail->SetEndColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    trail->SetMinVertexDistance(0.02f);
    fly->trail = trail;
    fly->oneBuzzEffect = FlyEffect("labFlyBuzz");
    fly->eatenEffect = FlyEffect("labFlyEaten");
    fly->flyingEffect = FlyEffect("labFlyFlying");
    fly->flyingLoop = HasSoundSet("labFlyLoop") ? LoadSoundLoop("labFlyLoop") : nullptr;
    // Crumbs from the mouth that snaps it up.
    fly->eatenParticles = [puffs = std::make_shared<ToyPuffs>()] { return puffs->Effect("fly_eaten"); };
    return fly;
}

} // namespace

Ref<Fly> PlaceLabFloorAndFly(const Ref<GameObject>& root, const Ref<LabController>& controller) {
    PlaceFloor(root, controller);
    PlaceShelfShadows(root);
    return PlaceFly(root);
}

} // namespace Gruvio
