// The scene "Congratulations": the creature that has just become an element never made before,
// standing on a festive floor under a ribbon of stars while confetti falls; the controller records
// the element, plays the fanfare, lets the creature say its name and after 4 s pulls the chart down,
// which takes the child on to the periodic table.
#include "games/elements_lab/base/CollisionTag.h"
#include "games/elements_lab/creature/BlobController.h"
#include "games/elements_lab/lab/CongratulationsController.h"
#include "games/elements_lab/lab/PulldownChart.h"
#include "games/elements_lab/physics/Physics.h"
#include "games/elements_lab/scenes/SceneBuilders.h"
#include "games/elements_lab/scenes/SceneKit.h"
#include "games/elements_lab/scenes/SceneNames.h"
#include "games/elements_lab/scenes/TitleParts.h"

#include "games/kit/scene/SceneBuilding.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"

namespace Zintra {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using GamesKit::SceneBuilding::Child;

constexpr Vector3 kCongratulationsCameraAt{0.0f, 0.6f, -12.0f};
constexpr engine::Color kCongratulationsSky{0.99f, 0.93f, 0.86f, 1.0f};
constexpr float kCongratulationsFloorY = -3.2f;
// When the confetti sounds play, seconds after the scene starts.
constexpr float kConfettiSoundTimes[] = {0.4f, 0.65f, 0.95f, 1.3f, 1.7f, 2.2f, 2.8f};

// The floor the creature stands on: drawn, and a static body of its world.
void BuildCongratulationsFloor(const Ref<GameObject>& root) {
    auto floor = GamesKit::SceneBuilding::Box(root, "Floor", {0.0f, kCongratulationsFloorY - 4.0f, 1.0f},
                                              {40.0f, 8.0f, 6.0f}, {0.96f, 0.70f, 0.62f, 1.0f});
    auto body = floor->AddComponent<B2DBody>();
    body->type = B2_STATIC_BODY;
    body->UserData = CollisionTag::Ground;
    // (a box shape takes half extents: the body is the drawn floor's top unit, its top face the
    // drawn top)
    auto box = floor->AddComponent<B2DBoxShape>();
    box->width = 40.0f * 0.5f;
    box->height = 1.0f * 0.5f;
    box->center = {0.0f, 3.5f, 0.0f};
    box->friction = 0.6f;
    for (float side : {-1.0f, 1.0f}) {
        auto wall = Child(root, side < 0 ? "WallLeft" : "WallRight", {side * 8.5f, 0.0f, 0.0f});
        auto wallBody = wall->AddComponent<B2DBody>();
        wallBody->type = B2_STATIC_BODY;
        wallBody->UserData = CollisionTag::Wall;
        auto wallBox = wall->AddComponent<B2DBoxShape>();
        wallBox->width = 1.0f * 0.5f;
        wallBox->height = 20.0f * 0.5f;
    }
}

// Confetti falling from above both sides: bright discs that tumble down.
void BuildConfetti(const Ref<GameObject>& root) {
    auto material = engine::MakeRef<engine::Material>(engine::Shader::Find("Vumo Vumo/Core/Vertex Color Transparent"));
    for (float side : {-1.0f, 1.0f}) {
        auto go = Child(root, side < 0 ? "ConfettiLeft" : "ConfettiRight", {side * 3.5f, 4.4f, -1.0f});
        go->SetActive(false);
        auto ps = go->AddComponent<engine::ParticleSystem>();
        ps->SetSharedMaterial(material);
        ps->SetRenderMode(engine::ParticleSystemRenderMode::Disc);
        ps->main().startLifetime = engine::MinMaxCurve(2.5f, 3.5f);
        ps->main().startSpeed = engine::MinMaxCurve(0.5f, 2.0f);
        ps->main().startSize = engine::MinMaxCurve(0.2f, 0.34f);
        ps->main().startColor =
            engine::MinMaxGradient(engine::Color(1.0f, 0.35f, 0.4f, 1.0f), engine::Color(0.3f, 0.65f, 1.0f, 1.0f));
        ps->main().gravityModifier = engine::MinMaxCurve(0.12f);
        ps->main().simulationSpace = engine::ParticleSystemSimulationSpace::World;
        ps->main().maxParticles = 300;
        ps->SetRandomSeed(side < 0 ? 11u : 23u);
        ps->emission().rateOverTime = engine::MinMaxCurve(30.0f);
        ps->shape().shapeType = engine::ParticleSystemShapeType::Box;
        ps->shape().boxSize = {7.0f, 0.5f, 0.5f};
        ps->shape().randomDirection = true;
        go->SetActive(true);
    }
}

} // namespace

void AssembleCongratulationsScene(const Ref<GameObject>& root) {
    SceneKit::PlacePhysics(root);
    auto camera = SceneKit::PlaceMainCamera(root, kCongratulationsCameraAt, 40.0f, kCongratulationsSky);
    SceneKit::PlaceTouches(root, camera);
    SceneKit::PlaceSceneSwitch(camera, false);
    SceneKit::PlaceEvolutionTracker(root);

    auto sun = Child(root, "Sun");
    sun->transform()->SetRotation(engine::Quat::Euler(40.0f, 30.0f, 0.0f));
    auto light = sun->AddComponent<engine::Light>();
    light->SetType(engine::LightType::Directional);
    light->SetIntensity(0.8f);

    auto backdrop = TitleParts::Picture(root, "Backdrop", "Title/Backdrop.svg", {0.0f, 0.4f, 8.0f}, 0);
    backdrop->transform()->SetLocalScale(Vector3(1.3f));
    TitleParts::Picture(root, "Banner", "Title/Banner.svg", {0.0f, 3.3f, 0.5f}, 5);
    BuildCongratulationsFloor(root);
    SceneKit::PlaceCreature(root, {0.0f, 0.0f, 0.0f});
    BuildConfetti(root);
    auto chart = TitleParts::PlaceChart(root);

    auto controllerObject = Child(root, "CongratulationsController");
    controllerObject->SetActive(false);
    auto voice = controllerObject->AddComponent<engine::AudioSource>();
    voice->SetPlayOnAwake(false);
    auto controller = controllerObject->AddComponent<CongratulationsController>();
    controller->PulldownChart = chart;
    controller->VoiceAudioSource = voice;
    controller->confettiSoundTimes.assign(std::begin(kConfettiSoundTimes), std::end(kConfettiSoundTimes));
    controllerObject->SetActive(true);
}

} // namespace Zintra
