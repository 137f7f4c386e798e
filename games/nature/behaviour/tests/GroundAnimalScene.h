// What the ground behaviours' tests share: the real world root over the real terrain library on a
// flat map (the ground at one height everywhere, so that land, shallow water and deep water are
// what a case asks for; the water level is 0), the food registry and the animal registry, and
// ground animals built as the templates are: a root with the look, the steering and the
// behaviour, and a close-up model whose clip player holds the kind's clips by name (made here
// with their lengths). An animal is a copy of its template, as the registry spawns it.
#pragma once

#include "games/nature/behaviour/Movement.h"
#include "games/nature/behaviour/TerrestrialBehaviour.h"
#include "games/nature/ecosystem/AnimalBones.h"
#include "games/nature/ecosystem/AnimalController.h"
#include "games/nature/ecosystem/AnimalGameObject.h"
#include "games/nature/kit/NatureLib.h"
#include "games/nature/world/NatureController.h"
#include "games/nature/world/SubFoilageController.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace Feldra::Runtime::Nature::GroundTesting {

// The clips every test animal has, "hare_<clip>", with their lengths in seconds.
struct ClipSpec {
    const char* clip;
    float length;
    engine::WrapMode wrap;
};
inline constexpr ClipSpec kClips[] = {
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
        for (const ClipSpec& spec : kClips) {
            auto clip = engine::MakeRef<engine::AnimationClip>();
            clip->SetLength(spec.length);
            clip->SetWrapMode(spec.wrap);
            clip->SetName(ClipName(spec.clip));
            clips->AddClip(clip, ClipName(spec.clip));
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

    engine::Ref<NatureController> root;
    engine::Ref<SubFoilageController> foods;
    engine::Ref<AnimalController> registry;
};

} // namespace Feldra::Runtime::Nature::GroundTesting
