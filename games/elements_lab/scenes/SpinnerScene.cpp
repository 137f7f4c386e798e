// The scene "Spinner": the creature sits inside a big wheel; a finger spins the wheel round its
// middle, a finger held still brakes it with sparks, splats of the creature's colour stay on the
// rim while it spins fast, and a gear and a strap beside it follow.
//   Spinner
//     ApplicationConfig, Physics, Main Camera (scene switch), Touches, EvolutionTracker, Sun
//     Room          the back wall and the floor under the wheel
//     WheelMount > Wheel   the wheel (SpinWheel): a turning body of the physics with its rim and
//                   paddles, a sphere for the fingers, its picture, the splats on its rim
//     BlobHolder > Blob    the creature, turned with the part of the spin the physics does not take
//     FingerSparks  the sparks under a braking finger
//     Sparks        the spin's sparks (SpinEffect, SpinSparkSounds)
//     Gear (SmallSpinWheel), Strap (SpinStrap)
//     SpinnerController (the spin and brake loops), GuiCamera > BackControl
#include "games/elements_lab/base/CollisionTag.h"
#include "games/elements_lab/creature/BlobController.h"
#include "games/elements_lab/kit/ScopedAssets.h"
#include "games/elements_lab/physics/Physics.h"
#include "games/elements_lab/scenes/HeatParts.h"
#include "games/elements_lab/scenes/SceneBuilders.h"
#include "games/elements_lab/scenes/SceneKit.h"
#include "games/elements_lab/tools/SpinEffect.h"
#include "games/elements_lab/tools/SpinWheel.h"
#include "games/elements_lab/tools/SpinnerController.h"
#include "games/elements_lab/tools/SpinnerSplat.h"

#include "games/kit/scene/SceneBuilding.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

#include <cmath>
#include <string>
#include <vector>

namespace Zintra {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using GamesKit::SceneBuilding::Box;
using GamesKit::SceneBuilding::Child;

constexpr Vector3 kSpinnerCentre{0.0f, 0.4f, 0.0f};
// The rim's inner face, the pieces it is made of and the paddles that carry the creature round.
constexpr float kSpinnerRimRadius = 4.15f;
constexpr int kSpinnerRimPieces = 24;
constexpr int kSpinnerPaddles = 3;
constexpr float kSpinnerPaddleLength = 0.8f;
constexpr int kSpinnerSplats = 10;
// What the camera shows: the wheel, the gear and the strap under it.
constexpr engine::Vector2 kSpinnerView{9.6f, 11.6f};
constexpr engine::Vector2 kSpinnerViewCentre{0.0f, -0.4f};
constexpr engine::Color kSpinnerSky{0.93f, 0.88f, 0.98f, 1.0f};
constexpr float kSpinnerPi = 3.14159265f;

// The rim and the paddles: box shapes of the wheel's turning body, in the physics' frame.
void SpinnerRim(const Ref<GameObject>& wheel) {
    const float step = 2.0f * kSpinnerPi / kSpinnerRimPieces;
    const float thickness = 0.4f;
    for (int i = 0; i < kSpinnerRimPieces; ++i) {
        const float a = step * static_cast<float>(i);
        const float r = kSpinnerRimRadius + thickness * 0.5f;
        auto piece = wheel->AddComponent<B2DBoxShape>();
        // (a box shape takes half extents)
        piece->width = (2.0f * r * std::tan(step * 0.5f) + 0.05f) * 0.5f;
        piece->height = thickness * 0.5f;
        piece->center = {r * std::cos(a), r * std::sin(a), 0.0f};
        piece->angle = a + kSpinnerPi * 0.5f;
        piece->friction = 0.8f;
    }
    for (int i = 0; i < kSpinnerPaddles; ++i) {
        const float a = 2.0f * kSpinnerPi * static_cast<float>(i) / kSpinnerPaddles + 0.3f;
        const float r = kSpinnerRimRadius - kSpinnerPaddleLength * 0.5f;
        auto paddle = wheel->AddComponent<B2DBoxShape>();
        paddle->width = kSpinnerPaddleLength * 0.5f;
        paddle->height = 0.25f * 0.5f;
        paddle->center = {r * std::cos(a), r * std::sin(a), 0.0f};
        paddle->angle = a;
        paddle->friction = 0.8f;
    }
}

// The splats lying on the wheel's face inside the rim, facing the camera (the wheel's own frame is
// turned about y by its mount: its -z is the world's +z, behind the creature); off until the
// controller takes one.
std::vector<Ref<SpinnerSplat>> SpinnerRimSplats(const Ref<GameObject>& wheel) {
    std::vector<Ref<engine::Mesh>> meshes;
    for (int k = 1; k <= 3; ++k) {
        const std::string key = "Models/Splat" + std::to_string(k) + ".mesh";
        if (auto mesh = ScopedAssets::Load<engine::Mesh>(key)) meshes.push_back(mesh);
        else engine::Debug::LogWarning("[Spinner] No splat model " + key + " in the game's content");
    }
    auto material = ScopedAssets::Load<engine::Material>("Materials/SplatMat.mat");
    if (!material) engine::Debug::LogWarning("[Spinner] No splat material in the game's content");
    std::vector<Ref<SpinnerSplat>> splats;
    for (int i = 0; i < kSpinnerSplats; ++i) {
        const float degrees = 360.0f * static_cast<float>(i) / kSpinnerSplats + 9.0f;
        const float a = degrees * kSpinnerPi / 180.0f;
        const float r = kSpinnerRimRadius - 0.9f - 0.5f * static_cast<float>(i % 3);
        auto go = Child(wheel, "Splat" + std::to_string(i), {r * std::cos(a), r * std::sin(a), -1.1f});
        go->transform()->SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(meshes.empty() ? nullptr : meshes.front());
        if (material) go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
        auto splat = go->AddComponent<SpinnerSplat>();
        splat->SplatMeshes = meshes;
        go->SetActive(false);
        splats.push_back(splat);
    }
    return splats;
}

struct SpinnerWheelParts {
    Ref<SpinWheel> wheel;
    std::vector<Ref<SpinnerSplat>> splats;
};

SpinnerWheelParts SpinnerWheel(const Ref<GameObject>& root, const Ref<engine::Transform>& holder,
                               const Ref<engine::Transform>& fingerEmitter) {
    // The wheel's own turn is shown the other way round (its angle is the negative of the
    // physics'): its mount turns it about y so that it is seen turning with the creature.
    auto mount = Child(root, "WheelMount", kSpinnerCentre);
    mount->transform()->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    auto wheelObject = Child(mount, "Wheel");
    wheelObject->SetActive(false);
    auto picture = HeatParts::Prop(wheelObject, "WheelPicture", "HeatWheel", {0.0f, 0.0f, 0.0f});
    picture->transform()->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    auto body = wheelObject->AddComponent<B2DBody>();
    body->type = B2_KINEMATIC_BODY;
    body->ApplyRotation = false;
    body->UserData = CollisionTag::Wall;
    SpinnerRim(wheelObject);
    wheelObject->AddComponent<engine::SphereCollider>()->SetRadius(kSpinnerRimRadius + 0.5f);
    SpinnerWheelParts parts;
    parts.splats = SpinnerRimSplats(wheelObject);
    parts.wheel = wheelObject->AddComponent<SpinWheel>();
    parts.wheel->BlobHolder = holder;
    parts.wheel->FingerEmitter = fingerEmitter;
    wheelObject->SetActive(true);
    return parts;
}

void SpinnerSparks(const Ref<GameObject>& root) {
    auto sparks = Child(root, "Sparks", kSpinnerCentre + Vector3(0.0f, 0.0f, -0.8f));
    sparks->SetActive(false);
    for (float side : {-1.0f, 1.0f}) {
        auto ps = HeatParts::Particles(sparks, side < 0 ? "SparksLeft" : "SparksRight",
                                       {side * 0.5f, -kSpinnerRimRadius - 0.3f, 0.0f}, {1.0f, 0.85f, 0.35f, 1.0f},
                                       0.16f, 0.5f, 5.0f, 35.0f, false);
        ps->emission().rateOverTime = engine::MinMaxCurve(40.0f);
        ps->main().gravityModifier = engine::MinMaxCurve(0.6f);
        ps->transform()->SetLocalEulerAngles({0.0f, 0.0f, side * 40.0f});
    }
    // A glow at the rim's foot that shows while the sparks fly.
    Box(sparks, "SparkGlow", {0.0f, -kSpinnerRimRadius - 0.3f, 0.1f}, {1.2f, 0.25f, 0.1f}, {1.0f, 0.75f, 0.3f, 1.0f});
    sparks->AddComponent<SpinEffect>();
    sparks->AddComponent<SpinSparkSounds>()->burstTimes = {0.2f, 0.9f, 1.5f, 2.3f, 3.1f, 3.6f};
    sparks->SetActive(true);
}

} // namespace

void AssembleSpinnerScene(const Ref<GameObject>& root) {
    HeatParts::PlaceToolFrame(root, kSpinnerViewCentre, kSpinnerView, 40.0f, kSpinnerSky);
    auto room = Child(root, "Room");
    Box(room, "BackWall", {0.0f, 0.0f, 3.0f}, {40.0f, 16.0f, 0.1f}, {0.90f, 0.84f, 0.96f, 1.0f});
    Box(room, "Floor", {0.0f, kSpinnerCentre.y - kSpinnerRimRadius - 1.6f, 0.5f}, {30.0f, 1.0f, 5.0f},
        {0.62f, 0.55f, 0.70f, 1.0f});

    auto holder = Child(root, "BlobHolder", kSpinnerCentre);
    auto fingerSparks = HeatParts::Particles(root, "FingerSparks", kSpinnerCentre, {1.0f, 0.8f, 0.3f, 1.0f}, 0.18f,
                                             0.45f, 4.0f, 30.0f, true);
    fingerSparks->emission().enabled = false;
    auto parts = SpinnerWheel(root, holder->transform(), fingerSparks->transform());
    // The creature lies in the holder (its place kept), which shows the physics' scene turned.
    if (auto creature = SceneKit::PlaceCreature(root, kSpinnerCentre + Vector3(0.0f, -2.0f, 0.0f)))
        creature->transform()->SetParent(holder->transform(), true);

    SpinnerSparks(root);
    HeatParts::Prop(root, "Gear", "HeatGear", {3.4f, -4.5f, 0.8f}, 1.0f)->AddComponent<SmallSpinWheel>();
    HeatParts::Prop(root, "Strap", "HeatStrap", {0.0f, kSpinnerCentre.y - kSpinnerRimRadius - 0.9f, 0.4f})
        ->AddComponent<SpinStrap>();

    auto controllerObject = Child(root, "SpinnerController");
    controllerObject->SetActive(false);
    auto controller = controllerObject->AddComponent<SpinnerController>();
    controller->spinSound = HeatParts::Loop(controllerObject, "tools/spinLoop");
    controller->breakSound = HeatParts::Loop(controllerObject, "tools/brakeLoop");
    controller->SpinnerSplats = parts.splats;
    controllerObject->SetActive(true);
    HeatParts::PlaceBackControl(root, BlobEvoCondition::MOTION,
                                [weak = engine::WeakRef<SpinnerController>(controller)] {
                                    if (auto c = weak.Lock()) c->OnBackButton();
                                });
}

} // namespace Zintra
