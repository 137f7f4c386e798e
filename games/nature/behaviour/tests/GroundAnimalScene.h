// What the ground behaviours' tests share: the real world root over the real terrain library on a
// flat map (the ground at one height everywhere, so that land, shallow water and deep water are
// what a case asks for; the water level is 0), the food registry and the animal registry, and
// ground animals built as the templates are: a root with the look, the steering and the
// behaviour, and a close-up model whose clip player holds the kind's clips by name (made here
// with their lengths). An animal is a copy of its template, as the registry spawns it.
//
// ZoomView() turns the world to the close-up view under a camera high over the middle of the map
// (the culling camera, which sees every food within 30 units of the middle); food grows there
// through the food registry, or is dragged out and dropped as the child drops it.
#pragma once

#include "games/nature/base/CullableCamera.h"
#include "games/nature/behaviour/Movement.h"
#include "games/nature/behaviour/TerrestrialBehaviour.h"
#include "games/nature/camera/CameraController.h"
#include "games/nature/camera/ZoomViewCameraController.h"
#include "games/nature/ecosystem/AnimalBones.h"
#include "games/nature/ecosystem/AnimalController.h"
#include "games/nature/ecosystem/AnimalGameObject.h"
#include "games/nature/ecosystem/FoodGameObject.h"
#include "games/nature/kit/NatureLib.h"
#include "games/nature/world/NatureController.h"
#include "games/nature/world/SubFoilageController.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Feldra::Runtime::Nature::GroundTesting {

// The clips every test animal has, "hare_<clip>", with their lengths in seconds.
struct TestClip {
    const char* clip;
    float length;
    engine::WrapMode wrap;
};
inline constexpr TestClip kClips[] = {
    {"idle", 1, engine::WrapMode::Loop},      {"walk", 1, engine::WrapMode::Loop},
    {"run", 0.6f, engine::WrapMode::Loop},    {"lookAround", 1.5f, engine::WrapMode::Once},
    {"swim", 1, engine::WrapMode::Loop},      {"idleSwim", 1, engine::WrapMode::Loop},
    {"eatHappy", 2, engine::WrapMode::Once},  {"eatVeryHappy", 2, engine::WrapMode::Once},
    {"eatSad", 2, engine::WrapMode::Once},    {"sleep", 2, engine::WrapMode::Loop},
    {"goToSleep", 1, engine::WrapMode::Once}, {"wakeUp", 1, engine::WrapMode::Once},
    {"dive", 1, engine::WrapMode::Once},
};

inline std::string ClipName(const char* clip) { return std::string("hare_") + clip; }

class GroundAnimalScene : public engine::testing::EngineFixture {
protected:
    // The height of the whole map; the world's water level is 0 and the steering swims below -0.5.
    virtual float GroundHeight() const { return 1; }

    void SetUp() override {
        EngineFixture::SetUp();
        engine::Random::InitState(63);
        auto rootObject = engine::GameObject::Create("NatureController");
        rootObject->SetActive(false);
        root = rootObject->AddComponent<NatureController>();
        root->MaxY = root->MinY = GroundHeight();
        rootObject->SetActive(true);
        foods = engine::GameObject::Create("SubFoilageController")->AddComponent<SubFoilageController>();
        registry = engine::GameObject::Create("AnimalController")->AddComponent<AnimalController>();
        Frames(2);
        ASSERT_TRUE(root->HasMap());
    }
    void TearDown() override {
        NatureLib::DestroyCurrentMap();
        EngineFixture::TearDown();
    }

    // The template of a ground animal with behaviour B: slow walkers (1 unit a second) and
    // runners (3), the kind's clips, meals every 8 seconds.
    template <class B = TerrestrialBehaviour>
    engine::Ref<engine::GameObject> MakeTemplate() {
        auto object = engine::GameObject::Create("Hare");
        object->SetActive(false);
        auto look = object->AddComponent<AnimalGameObject>();
        look->AnimalCategory = AnimalCategory::Hare;
        look->Radius = 0.5f;
        auto steering = object->AddComponent<Movement>();
        steering->WalkSpeedRange = {1, 1};
        steering->RunSpeedRange = {3, 3};
        steering->RotationWalkSpeedRange = {360, 360};
        steering->RotationRunSpeedRange = {720, 720};
        auto behaviour = object->AddComponent<B>();
        auto model = engine::GameObject::Create("ZoomModel");
        model->transform()->SetParent(object->transform(), false);
        auto head = engine::GameObject::Create("Head");
        head->transform()->SetParent(model->transform(), false);
        head->transform()->SetLocalPosition({0, 0.5f, 0.4f});
        auto mouth = engine::GameObject::Create("Mouth");
        mouth->transform()->SetParent(head->transform(), false);
        mouth->transform()->SetLocalPosition({0, 0, 0.2f});
        auto clips = model->AddComponent<engine::Animation>();
        clips->SetPlayAutomatically(false);
        for (const TestClip& made : kClips) {
            auto clip = engine::MakeRef<engine::AnimationClip>();
            clip->SetLength(made.length);
            clip->SetWrapMode(made.wrap);
            clip->SetName(ClipName(made.clip));
            clips->AddClip(clip, ClipName(made.clip));
        }
        auto bones = model->AddComponent<AnimalBones>();
        bones->HeadBone = head->transform();
        bones->MouthBone = mouth->transform();
        look->AnimalGO = model;
        look->Bones = look->ActiveBones = bones;
        behaviour->AnimationComponent = clips;
        behaviour->walkAnimationName = ClipName("walk");
        behaviour->runAnimationName = ClipName("run");
        behaviour->originalIdleAnimationName = behaviour->idleAnimationName = ClipName("idle");
        behaviour->lookAroundAnimationName = ClipName("lookAround");
        behaviour->sleepAnimationName = ClipName("sleep");
        behaviour->goToSleepAnimationName = ClipName("goToSleep");
        behaviour->wakeUpAnimationName = ClipName("wakeUp");
        behaviour->swimAnimationName = ClipName("swim");
        behaviour->idleSwimingAnimationName = ClipName("idleSwim");
        behaviour->eatHappyAnimationName = ClipName("eatHappy");
        behaviour->eatVeryHappyAnimationName = ClipName("eatVeryHappy");
        behaviour->eatSadAnimationName = ClipName("eatSad");
        behaviour->EatPeriodRange = {8, 8};
        return object;
    }

    // A copy of the template at (x, z), at the given stage, started (one frame).
    template <class B = TerrestrialBehaviour>
    engine::Ref<B> Spawn(const engine::Ref<engine::GameObject>& templ, engine::Vector2 at,
                         GrowthState growth = GrowthState::Adult) {
        auto copy = engine::Object::Instantiate(templ);
        copy->transform()->SetPosition({at.x, GroundHeight(), at.y});
        copy->SetActive(true);
        // The look draws a stage when it wakes; the case's stage replaces it before anything starts.
        copy->GetComponent<AnimalGameObject>()->Growth = growth;
        Frames(1);
        return copy->GetComponent<B>();
    }

    // The close-up view under the camera over the middle, and a food template of each kind.
    void ZoomView() {
        engine::Screen::SetSize(kScreen, kScreen);
        auto cameraObject = engine::GameObject::Create("ZoomViewCamera");
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetFieldOfView(60);
        camera->SetFarClipPlane(1000);
        auto cull = cameraObject->AddComponent<CullableCamera>();
        auto zoom = cameraObject->AddComponent<Camera::ZoomViewCameraController>();
        // Only its camera: the test places it.
        zoom->SetEnabled(false);
        zoom->cam = camera;
        cameras = engine::GameObject::Create("CameraController")->AddComponent<Camera::CameraController>();
        cameras->zoomviewCamera = zoom;
        CullableCamera* culling = cull.get();
        root->hooks.CullingCameraOf = [culling](NatureViewMode) { return culling; };
        Overhead();
        root->SetViewMode(NatureViewMode::ZoomView, true);
        for (FoodCategory kind :
             {FoodCategory::Mushroom, FoodCategory::Acorn, FoodCategory::BlueBerry, FoodCategory::RedBerry}) {
            auto object = engine::GameObject::Create(ToString(kind));
            object->AddComponent<engine::MeshFilter>()->SetSharedMesh(FoodBox());
            object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
                engine::MakeRef<engine::Material>(engine::Shader::Find("Vumo Vumo/Core/Vertex Color Opaque")));
            auto food = object->AddComponent<FoodGameObject>();
            food->FoodCategory = kind;
            food->Radius = 0.3f;
            object->SetActive(false);
            foodTemplates[kind] = food;
        }
        Frames(1);
    }
    // The camera high over the middle, looking straight down.
    void Overhead() {
        camera->transform()->SetPosition({50, GroundHeight() + 60, 50});
        camera->transform()->SetEulerAngles({90, 0, 0});
    }
    // Wild food of a kind growing at a map point (null when it does not fit there).
    engine::Ref<FoodGameObject> Grow(FoodCategory kind, engine::Vector2 at) {
        return foods->SpawnFood(foodTemplates[kind], at, nullptr, nullptr);
    }
    // Food of a kind dragged out and dropped at a map point as a child does it: the camera over the
    // point, the finger at the screen's middle for half a second, let go, a second and a half to
    // land; the camera back overhead.
    engine::Ref<FoodGameObject> Drop(FoodCategory kind, engine::Vector2 at) {
        camera->transform()->SetPosition({at.x, GroundHeight() + 8, at.y});
        camera->transform()->SetEulerAngles({90, 0, 0});
        const engine::Vector2 middle(kScreen / 2.0f, kScreen / 2.0f);
        auto food = foods->SpawnFeedFood(foodTemplates[kind], middle);
        if (!food) return food;
        auto finger = std::make_shared<GamesKit::Zuduze::STTouch>();
        finger->Position = middle;
        for (int i = 0; i < 30; ++i) {
            food->Continue(finger);
            Frames(1);
        }
        food->Continue(nullptr);
        Frames(90);
        Overhead();
        return food;
    }
    static engine::Ref<engine::Mesh> FoodBox() {
        auto mesh = engine::MakeRef<engine::Mesh>();
        std::vector<engine::Vector3> v;
        for (int i = 0; i < 8; ++i)
            v.push_back({(i & 1) ? 0.2f : -0.2f, (i & 2) ? 0.4f : 0.0f, (i & 4) ? 0.2f : -0.2f});
        mesh->SetVertices(v);
        mesh->SetTriangles({0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                            2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5});
        return mesh;
    }

    static constexpr int kScreen = 200;
    engine::Ref<NatureController> root;
    engine::Ref<SubFoilageController> foods;
    engine::Ref<AnimalController> registry;
    engine::Ref<engine::Camera> camera;
    engine::Ref<Camera::CameraController> cameras;
    std::map<FoodCategory, engine::Ref<FoodGameObject>> foodTemplates;
};

} // namespace Feldra::Runtime::Nature::GroundTesting
