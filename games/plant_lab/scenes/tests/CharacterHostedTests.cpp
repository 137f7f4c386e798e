// The lab's plant as a character, in the lab entered from its tile: the lily and, shown in its place,
// the alga are each a character made afresh from its template and set up in the lab (its
// parts bound in order, two legs, its own material instances, jiggle bones on its leaf tips (which
// no clip holds, so they swing as the plant moves), the clips' events received, a fitted capsule, standing on the main
// floor as the scene's main plant with the lab's camera); what it wears tallied into its record and saved; the lab's
// floor, six shelf boards and walls answer the plant's questions; the lab's camera shakes with its rumble (the heavy
// one above 5), dies away and follows the plant; and in developer mode only the lab places its gauges, while the
// developer's walking test walks a real plant on a follow-position locomotion.
#include "games/plant_lab/character/CharacterAnimator.h"
#include "games/plant_lab/character/CharacterAttachmentPoints.h"
#include "games/plant_lab/character/CharacterBody.h"
#include "games/plant_lab/character/CharacterEventReceiver.h"
#include "games/plant_lab/character/CharacterEye.h"
#include "games/plant_lab/character/CharacterLeg.h"
#include "games/plant_lab/character/CharacterLocomotionController.h"
#include "games/plant_lab/character/CharacterLookAt.h"
#include "games/plant_lab/character/CharacterProceduralLegs.h"
#include "games/plant_lab/character/CharacterReactor.h"
#include "games/plant_lab/character/CharacterSubcomponent.h"
#include "games/plant_lab/character/CharacterVoice.h"
#include "games/plant_lab/character/FollowPositionLocomotion.h"
#include "games/plant_lab/character/JiggleBone.h"
#include "games/plant_lab/character/MaterialCache.h"
#include "games/plant_lab/game/GameManager.h"
#include "games/plant_lab/kit/Lane.h"
#include "games/plant_lab/kit/RunSimmulator.h"
#include "games/plant_lab/scenes/LabScene.h"
#include "games/plant_lab/scenes/tests/PlantHostedFixture.h"

#include "app/startup/tests/HeardSounds.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioTrace.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/DeveloperGui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace Gruvio {
namespace {

class CharacterHosted : public PlantHostedFixture {};

std::vector<std::string> PartNames(const CharacterPlant& plant) {
    std::vector<std::string> names;
    for (const auto& part : plant.subcomponentsExecutionOrder) names.push_back(part ? part->TypeName() : "-");
    return names;
}

TEST_F(CharacterHosted, TheLilyAndThenTheAlgaAreCharactersSetUpAfreshInTheLab) {
    Enter();
    auto lab = LabController::Current();
    engine::Ref<CharacterPlant> before;
    for (PlantTypeID type : {PlantTypeID::FlowerLily, PlantTypeID::AlgaeWaterMelonSnow}) {
        SCOPED_TRACE(ToString(type));
        if (before) {
            // Another plant shown: a new one, the old one gone.
            ShowPlant(type);
            Frames(3);
            EXPECT_FALSE(before) << "the plant before is destroyed";
        }
        auto plant = CurrentPlant();
        ASSERT_TRUE(plant);
        ASSERT_EQ(CurrentType(), type);
        EXPECT_FALSE(plant == before) << "made afresh";
        EXPECT_TRUE(plant->IsStartExecuted);
        EXPECT_TRUE(plant->isSetupExecuted);
        EXPECT_EQ(PartNames(*plant), (std::vector<std::string>{"Gruvio.CharacterAnimator", "Gruvio.CharacterBody",
                                                               "Gruvio.CharacterProceduralLegs",
                                                               "Gruvio.CharacterLookAt", "Gruvio.CharacterEye"}));
        for (const auto& part : plant->subcomponentsExecutionOrder) EXPECT_TRUE(part->character == plant);
        auto legs = plant->subcomponentsExecutionOrder[2].As<CharacterProceduralLegs>();
        ASSERT_TRUE(legs);
        ASSERT_EQ(legs->legs.size(), 2u);
        // Each leg on its hip bone inside the plant, its foot found.
        for (const auto& leg : legs->legs) {
            ASSERT_TRUE(leg);
            EXPECT_TRUE(leg->transform()->IsChildOf(plant->transform().get()));
            EXPECT_EQ(leg->gameObject()->name().rfind("leg_", 0), 0u) << leg->gameObject()->name();
            EXPECT_TRUE(leg->footTransform);
        }
        EXPECT_TRUE(plant->legs == legs && plant->body && plant->eye && plant->lookAt && plant->characterAnimator);
        // Its renderers draw with its own material instances.
        ASSERT_FALSE(plant->colorSwappingRenderers.empty());
        ASSERT_TRUE(plant->GetMaterialCache());
        const auto& entries = plant->GetMaterialCache()->entries();
        for (const auto& renderer : plant->colorSwappingRenderers)
            for (const auto& material : renderer->sharedMaterials())
                EXPECT_TRUE(std::any_of(entries.begin(), entries.end(), [&](const auto& e) {
                    return e.materialInstance == material;
                })) << renderer->gameObject()->name();
        // Both leaves' tips spring.
        ASSERT_EQ(plant->jiggleBones.size(), 2u);
        for (const auto& bone : plant->jiggleBones) {
            EXPECT_NE(bone->gameObject()->name().find("tip"), std::string::npos);
            EXPECT_TRUE(bone->updateManually) << "stepped by the plant";
        }
        auto receiver = plant->gameObject()->GetComponentInChildren<CharacterEventReceiver>(true);
        ASSERT_TRUE(receiver) << "the clips' events have somewhere to go";
        EXPECT_TRUE(receiver->character == plant);
        // Its capsule is fitted round it (along its longest side), its feet on the lab's main floor.
        ASSERT_TRUE(plant->collider);
        EXPECT_GT(plant->collider->height(), 0.3f);
        EXPECT_GT(plant->collider->radius(), 0.1f);
        EXPECT_GT(plant->bodyBounds.extents.y, 0.2f);
        EXPECT_TRUE(plant->floorInfo.isValid);
        EXPECT_TRUE(plant->floorInfo.isMainFloor);
        EXPECT_NEAR(plant->floorInfo.point.y, 0.0f, 1e-3f);
        EXPECT_TRUE(plant->OverMainFloor());
        EXPECT_TRUE(plant->_collisionManager);
        // The lab's main plant, with the lab's camera, an idle locomotion, a reactor and a voice.
        EXPECT_EQ(plant->SceneKind(), LabSceneKind::Lab);
        EXPECT_TRUE(plant->IsMainPlant());
        EXPECT_TRUE(plant->labCamera == lab->labCameraController);
        EXPECT_TRUE(plant->locomotion);
        EXPECT_TRUE(plant->characterReactor);
        EXPECT_TRUE(plant->characterVoice);
        EXPECT_EQ(plant->weight, static_cast<float>(plant->blueprint->weight));
        before = plant;
    }
}

TEST_F(CharacterHosted, TheLeafTipsAreSpringBonesNoClipHoldsAndTheySwingAsThePlantIsMoved) {
    EnterUntilPlantIsSetUp();
    auto plant = CurrentPlant();
    ASSERT_TRUE(plant && plant->characterAnimator && !plant->characterAnimator->animators().empty());
    auto anim = plant->characterAnimator;
    auto controller = anim->animators().front()->runtimeAnimatorController();
    ASSERT_TRUE(controller);
    ASSERT_EQ(plant->jiggleBones.size(), 2u);
    // No clip keys a tip and the animator blends neither, so nothing overwrites its spring.
    for (const auto& bone : plant->jiggleBones) {
        const std::string& name = bone->gameObject()->name();
        EXPECT_EQ(name.find("_anim"), std::string::npos) << name;
        for (const auto& w : anim->animatedTransformWeights()) EXPECT_FALSE(w.transform == bone->transform()) << name;
        for (const auto& clip : controller->animationClips())
            for (const auto& binding : clip->curves())
                EXPECT_FALSE(binding.path.ends_with(name)) << clip->name() << " keys " << name;
    }
    // The idle loop at full weight, the plant shoved sideways 4 cm a frame: the tips swing behind
    // their leaves, away from their rest.
    plant->AllowEnteringIdle(1e9f);
    anim->AnimateIdleLoop();
    Frames(30);
    ASSERT_EQ(anim->animationWeight(), 1.0f);
    const engine::Vector3 start = plant->transform()->position();
    float most = 0;
    for (int i = 1; i <= 20; ++i) {
        plant->transform()->SetPosition(start + engine::Vector3(0.04f * float(i), 0.0f, 0.0f));
        Frames(1);
        for (const auto& bone : plant->jiggleBones) {
            const float dot =
                std::min(1.0f, std::fabs(glm::dot(bone->transform()->localRotation(), bone->_originalLocalRotation)));
            most = std::max(most, glm::degrees(2.0f * std::acos(dot)));
        }
    }
    EXPECT_GT(most, 2.0f) << "the tips spring";
}

TEST_F(CharacterHosted, WhatThePlantWearsIsTalliedIntoItsRecordAndSaved) {
    Enter();
    auto lab = LabController::Current();
    const struct {
        PlantTypeID type;
        std::vector<AccessoryInfo> tally;
    } cases[] = {
        // Of its five points, the branch and the blob count; eyes and mouth do not.
        {PlantTypeID::FlowerLily, {{AccessoryID::FlowerLilyBranch, 1}, {AccessoryID::FlowerLilyBlob, 1}}},
        {PlantTypeID::AlgaeWaterMelonSnow,
         {{AccessoryID::AlgaeWaterMelonSnowBranch, 1}, {AccessoryID::AlgaeWaterMelonSnowBlob, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.type));
        if (CurrentType() != c.type) {
            ShowPlant(c.type);
            Frames(3);
        }
        auto plant = CurrentPlant();
        ASSERT_EQ(CurrentType(), c.type);
        ASSERT_TRUE(plant->saveData);
        EXPECT_EQ(plant->saveData->totalAttachmentPointsCount, 2);
        EXPECT_EQ(plant->saveData->accessoriesInfo, c.tally);
        // Through the save it always had: read back from the disk, the tally is there.
        ASSERT_TRUE(lab->Save());
        ApplicationDataManager saved(GameManager::Instance()->plantHub);
        auto record = saved.GetDataForPlantId(plant->saveData->id);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->totalAttachmentPointsCount, 2);
        EXPECT_EQ(record->accessoriesInfo, c.tally);
    }
}

TEST_F(CharacterHosted, TheLabsFloorShelvesAndWallsAnswerThePlant) {
    Enter();
    auto manager = CollisionManager::Instance();
    ASSERT_TRUE(manager);
    ASSERT_EQ(manager->shelfs.size(), 6u);
    // Straight down from above each spot: which floor, how high, which shelf.
    const struct {
        const char* what;
        engine::Vector3 from;
        float y;
        int shelf;
        bool bottom, mainFloor;
    } below[] = {
        {"the floor in the middle", {0.4f, 3, 0}, 0, -1, false, true},
        {"the left top board, left half", {-3.0f, 3, LabScenes::kShelfZ}, 1.0f, 0, false, false},
        {"the left top board, right half", {-1.4f, 3, LabScenes::kShelfZ}, 1.0f, 1, false, false},
        {"the left lower board", {-2.6f, 0.8f, LabScenes::kShelfZ}, 0.38f, 2, true, false},
        {"the right top board, left half", {3.6f, 3, LabScenes::kShelfZ}, 1.0f, 3, false, false},
        {"the right top board, right half", {5.2f, 3, LabScenes::kShelfZ}, 1.0f, 4, false, false},
        {"the right lower board", {4.4f, 0.8f, LabScenes::kShelfZ}, 0.38f, 5, true, false},
    };
    for (const auto& c : below) {
        const FloorInfo floor = manager->GetFloorInfoBelowPosition(c.from);
        ASSERT_TRUE(floor.isValid) << c.what;
        EXPECT_NEAR(floor.point.y, c.y, 1e-3f) << c.what;
        EXPECT_EQ(manager->IndexOfShelf(floor.collider), c.shelf) << c.what;
        EXPECT_EQ(manager->IsShelfCollider(floor.collider), c.shelf >= 0) << c.what;
        EXPECT_EQ(CollisionManager::IsShelfIndexBottomShelf(c.shelf), c.bottom) << c.what;
        EXPECT_EQ(floor.isMainFloor, c.mainFloor) << c.what;
        // The main floor alone is found under a shelf too.
        const FloorInfo main = manager->GetFloorInfoOnMainFloor(c.from);
        EXPECT_TRUE(main.isValid && main.isMainFloor) << c.what;
        EXPECT_NEAR(main.point.y, 0.0f, 1e-3f) << c.what;
    }
    // Up from between the left unit's boards: the top board's underside.
    const FloorInfo above = manager->GetFloorInfoAbovePosition({-3.0f, 0.6f, LabScenes::kShelfZ});
    ASSERT_TRUE(above.isValid);
    EXPECT_NEAR(above.point.y, 1.0f - 0.12f, 1e-3f);
    EXPECT_EQ(manager->IndexOfShelf(above.collider), 0);
    EXPECT_FALSE(manager->GetFloorInfoBelowPosition({0, 3, 40}).isValid) << "beyond the floor: nothing";

    // The walls, less the plant's box (extents 0.5, 1, 0.5).
    const engine::Bounds box({0, 0, 0}, {1, 2, 1});
    const struct {
        const char* what;
        engine::Vector3 at, clamped;
        bool changed;
    } walls[] = {
        {"inside", {0, 1, 0}, {0, 1, 0}, false},
        {"past the right wall", {10, 1, 0}, {6.0f, 1, 0}, true},
        {"past the left wall", {-7, 1, 0}, {-6.0f, 1, 0}, true},
        {"under the ceiling less twice its height", {0, 5.5f, 0}, {0, 3.8f, 0}, true},
        {"below the floor is not the walls' business", {0, -3, 0}, {0, -3, 0}, false},
        {"in front of the floor", {0, 1, -5}, {0, 1, -2.0f}, true},
        {"behind the back wall", {0, 1, 9}, {0, 1, 2.7f}, true},
    };
    for (const auto& c : walls) {
        engine::Vector3 p = c.at;
        EXPECT_EQ(manager->ClampPositionToWalls(p, box), c.changed) << c.what;
        EXPECT_NEAR(glm::length(p - c.clamped), 0.0f, 1e-4f) << c.what;
    }

    // A plant walking in under the left shelf from the front is held at the lower board's front;
    // one flying there is lifted onto it; away from the shelves nothing changes.
    const float lowerFront = LabScenes::kShelfZ + 0.02f - 0.315f; // the lower board 0.63 deep
    const engine::Vector3 from{-3.0f, 0, lowerFront - 0.5f}, into{-3.0f, 0, lowerFront + 0.2f};
    EXPECT_NEAR(CollisionManager::SolveShelfCollision(from, into, false).z, lowerFront, 1e-3f);
    EXPECT_NEAR(CollisionManager::SolveShelfCollision(from, into, true).y, 0.38f, 1e-3f);
    const engine::Vector3 open{0.4f, 0, 0.5f};
    EXPECT_EQ(CollisionManager::SolveShelfCollision({0.4f, 0, 0}, open, false), open);
}

TEST_F(CharacterHosted, TheLabCameraShakesDiesAwayAndFollowsThePlant) {
    engine::AudioTrace::Start();
    Enter();
    auto lab = LabController::Current();
    auto camera = lab->labCameraController;
    ASSERT_TRUE(camera);
    const engine::Vector3 rest = camera->transform()->position();
    // An amount above the longest shake is held to it; a direction too short to tell is (1, 1).
    EXPECT_FALSE(pipkin_test::Heard("labCameraShake_.*"));
    camera->StartCameraShake(10.0f, {0.0f, 0.0f});
    EXPECT_FLOAT_EQ(camera->shakeAmount(), ILabCamera::MAX_SHAKE_DURATION);
    EXPECT_TRUE(camera->IsShaking());
    Frames(3);
    EXPECT_TRUE(pipkin_test::Heard("labCameraShake_heavy")) << "above 5: " << pipkin_test::HeardClips();
    EXPECT_FALSE(pipkin_test::Heard("labCameraShake_light"));
    EXPECT_GT(glm::length(camera->transform()->position() - rest), 1e-4f) << "the view shakes";
    Frames(60);
    EXPECT_FALSE(camera->IsShaking());
    EXPECT_FLOAT_EQ(camera->shakeAmount(), 0.0f);
    EXPECT_NEAR(glm::length(camera->labCamera->shakeOffset()), 0.0f, 1e-6f)
        << "back where its follow puts it: no shake left";
    // Above 1 the lighter rumble; a weak shake is no shake to the plant.
    camera->StartCameraShake(3.0f, {1.0f, 0.0f});
    Frames(3);
    EXPECT_TRUE(pipkin_test::Heard("labCameraShake_light")) << pipkin_test::HeardClips();
    Frames(60);
    camera->StartCameraShake(0.4f, {1.0f, 0.0f});
    EXPECT_FALSE(camera->IsShaking());
    Frames(30);

    // Following: the camera glides after the plant, no further than the walls allow.
    auto plant = CurrentPlant();
    plant->shouldUpdate = false;
    plant->transform()->SetPosition({3.0f, 0.0f, 0.0f});
    camera->ForceFollow(0.0f);
    EXPECT_TRUE(camera->IsFollowing());
    const float limit = camera->MaxOffset();
    EXPECT_TRUE(FramesUntil(
        [&] { return std::abs(camera->transform()->position().x - std::min(3.0f, camera->restX() + limit)) < 0.05f; },
        4.0))
        << "at " << camera->transform()->position().x;
    // A finger panning the room takes the camera back from the plant.
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    Press({w * 0.1f, h * 0.12f});
    EXPECT_TRUE(camera->IsPanning());
    camera->ForceFollow(0.0f);
    Release({w * 0.1f, h * 0.12f});
    EXPECT_FALSE(camera->IsFollowing()) << "no follow while panning";
}

TEST_F(CharacterHosted, InDeveloperModeTheLabPlacesItsGaugesAndTheWalkingTestWalksARealPlant) {
    for (const bool developer : {false, true}) {
        SCOPED_TRACE(developer ? "a developer's run" : "a child's run");
        engine::DeveloperGui::SetEnabled(developer);
        Enter();
        EXPECT_EQ(static_cast<bool>(engine::GameObject::Find("FPSMeter")), developer);
        EXPECT_EQ(static_cast<bool>(engine::GameObject::Find("MemoryMeter")), developer);
        if (!developer) {
            LabController::Current()->LeaveGame();
            ASSERT_TRUE(WaitFor(State::Project));
        }
    }
    // The walking test, placed by hand on a lane of two waypoints across the floor: a plant like
    // the lab's, walking toward each in turn on a follow-position locomotion.
    auto host = engine::GameObject::Create("Walker");
    host->SetActive(false);
    for (float x : {-2.0f, 2.0f}) {
        auto waypoint = engine::GameObject::Create("Waypoint");
        waypoint->transform()->SetParent(host->transform(), false);
        waypoint->transform()->SetPosition({x, 0.0f, 0.5f});
    }
    host->AddComponent<Lane>();
    auto walker = host->AddComponent<RunSimmulator>();
    walker->maxSpeed = 2.0f;
    host->SetActive(true);
    Frames(5);
    ASSERT_TRUE(walker->_plant) << "a plant was made";
    auto plant = walker->_plant->GetComponent<CharacterPlant>();
    ASSERT_TRUE(plant);
    EXPECT_EQ(plant->GetPlantType(), CurrentType());
    EXPECT_TRUE(std::dynamic_pointer_cast<FollowPositionLocomotion>(plant->locomotion)) << "a real locomotion";
    const float startX = plant->transform()->position().x;
    Frames(120);
    EXPECT_GT(plant->transform()->position().x - startX, 0.5f) << "it walked toward the next waypoint";
    engine::Object::Destroy(host);
    engine::Object::Destroy(walker->_plant);
    engine::DeveloperGui::SetEnabled(false);
}

} // namespace
} // namespace Gruvio
