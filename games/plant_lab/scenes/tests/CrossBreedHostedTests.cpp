// The cross-breed station as the app enters it from the lab's second place: the two bottles, the
// machine, the lever and the seed bags are placed (two unlocked plants: two bags 7 apart, the
// partner another kind than the current plant, the alga); a seed pulled down out of the lily's bag
// rolls into the partner's bottle and the partner is switched to a lily (the lily and the alga
// together are the special pair); the lever dragged all the way starts the show, the new plant is
// revealed 11.2 s after the pull and its music asked for 5 s later, the event names the current
// plant as both "Plant Name" and "Source A", and the new cross-breed is the saved current plant,
// kept by a save killed mid-write and standing in the lab afterwards.
// The special pair (the lily and the alga, in either bottle) makes no cross-breed: the machine
// farts out a seed that hovers until tapped, and the special snow lily grows where a cross-breed
// would have walked to. New, it is unlocked, saved as the current plant and the chart opens on its
// picture (the lily and the alga show the cross-breed care icon); already had, it fades back into
// the station, where its music follows 5 s after the hand-over.
// The partner bottle carries the seeds' catch, which takes each seed once; a seed after the pull
// still hops in but changes no partner. Each bag's label shows its plant's still pose in the
// plant's colours, framed in its colour set's colour, and the sacks wobble on their hooks when the
// rope moves and settle straight. The change button steps only through the unlocked kinds.
// Breeding the plant with its own attributes saves it as a cross-breed and makes it anew.
// A state outside the station's is logged and goes back to idle.
// The bottles are glass, and drawn as the app draws them their neck masks hide what of a plant
// (drawn in the plant's own colour-swap look) stands beside the neck outside the glass, while what
// stands inside shows; with the mask put away it shows too. Each pipe is drawn in its own copy of
// the game's pipe material, whose bulge is the size its parent's weight gives, rides the pipe's
// wall down it as the show runs and shakes it round itself, and rests at the pipe's end once the
// show is through. The oscilloscope's two screens share one look, whose wave the show runs faster
// and packs tighter as the grinder speeds up. The round change button steps the partner through the
// unlocked kinds, the go button starts the machine, and neither is taken once it runs. A dropped
// seed tumbles down on the bags' layer and knocks the partner's bottle once as it drops in. Each
// seed kind is drawn with its own model, and the bags hang on the game's own bags' layer.
#include "games/plant_lab/base/LabServices.h"
#include "games/plant_lab/base/LayerMask.h"
#include "games/plant_lab/base/Tracking.h"
#include "games/plant_lab/character/CharacterLeg.h"
#include "games/plant_lab/character/CharacterProceduralLegs.h"
#include "games/plant_lab/character/ChartPoseMeshHub.h"
#include "games/plant_lab/character/JiggleBone.h"
#include "games/plant_lab/character/TouchLocomotion.h"
#include "games/plant_lab/chart_and_toys/ChartParts.h"
#include "games/plant_lab/game/GameManager.h"
#include "games/plant_lab/game/PlantManager.h"
#include "games/plant_lab/kit/DataManager.h"
#include "games/plant_lab/kit/MaterialHub.h"
#include "games/plant_lab/kit/PlantShaders.h"
#include "games/plant_lab/kit/ScopedAssets.h"
#include "games/plant_lab/scenes/ChangeCrossBreedButton.h"
#include "games/plant_lab/scenes/ChartScene.h"
#include "games/plant_lab/scenes/CrossBreedStation.h"
#include "games/plant_lab/scenes/EvolutionManager.h"
#include "games/plant_lab/scenes/LabScene.h"
#include "games/plant_lab/scenes/PerformCrossBreedButton.h"
#include "games/plant_lab/scenes/tests/PlantHostedFixture.h"

#include "engine/anim/Animation.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Display.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/KillMidWrite.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <random>
#include <string>

namespace Gruvio {
namespace {

using EvoState = EvolutionFlow::FlowState;
constexpr PlantTypeID kSpecial = PlantTypeID::SpecialLilyRafflesia;

class CrossBreedHosted : public PlantHostedFixture {
protected:
    void TearDown() override {
        ChartBetweenScenesData::Clear();
        PlantHostedFixture::TearDown();
    }
    static EvoState FlowState() {
        auto m = EvolutionManager::Current();
        return m ? m->flow.state() : EvoState::None;
    }
    // The lever's grip dragged all the way toward -x.
    void PullTheLever() {
        auto station = CrossBreedController::Current();
        DragWorld(*station->camera, station->lever->grip->position(), {-5.0f, 0.0f, 0.0f}, 30);
        ASSERT_TRUE(station->lever->pulled());
        ASSERT_TRUE(FramesUntil([&] { return station->state() == CrossBreedController::State::CameraPan; }, 2.0));
    }
    // After the pull with the special pair in the bottles: the machine farts the special plant's
    // seed out of its door, no cross-breed is made, and the seed is tapped once it hovers.
    void TapTheSpecialSeed() {
        auto station = CrossBreedController::Current();
        auto data = GameManager::Instance()->applicationDataManager;
        EXPECT_TRUE(station->shouldEvolveByCrossBreed());
        EXPECT_EQ(station->resultId(), -1) << "no cross-breed record for the special pair";
        EXPECT_EQ(data->GetIdOfLatestCrossBreed(), -1);
        ASSERT_TRUE(FramesUntil([] { return FlowState() != EvoState::None; }, 12.0)) << "the machine asked for it";
        auto evolution = EvolutionManager::Current();
        EXPECT_TRUE(station->machineHandler->evolutionChecked());
        EXPECT_FALSE(evolution->hasParentPlant());
        EXPECT_EQ(evolution->currentEvolution().evolvesTo, kSpecial);
        EXPECT_EQ(evolution->currentEvolution().seed, SeedType::C) << "the special plant's own seed";
        EXPECT_EQ(evolution->flow.spawnType(), EvolutionFlow::EvoSeedSpawnType::Fart);
        ASSERT_TRUE(FramesUntil([] { return FlowState() == EvoState::SeedIdle; }, 4.0)) << "the seed came out";
        ASSERT_TRUE(evolution->seedShown());
        // It waits for the tap while the camera comes down to the door.
        ASSERT_TRUE(FramesUntil([&] { return station->state() == CrossBreedController::State::Revealing; }, 10.0));
        Frames(150);
        ASSERT_EQ(FlowState(), EvoState::SeedIdle);
        EXPECT_FALSE(station->resultPlant) << "nothing walks out of the door";
        const engine::Vector2 at = OnScreen(*station->camera, evolution->seedPosition());
        ASSERT_TRUE(at.x > 0.0f && at.y > 0.0f && at.x < float(station->camera->pixelWidth()) &&
                    at.y < float(station->camera->pixelHeight()))
            << "the hovering seed is in view";
        Tap(at);
        ASSERT_EQ(FlowState(), EvoState::SeedFlyingDown);
        ASSERT_TRUE(FramesUntil([] { return FlowState() == EvoState::PlantScaling; }, 6.0)) << "the seed opened";
        ASSERT_TRUE(station->resultPlant) << "handed over to the station";
        EXPECT_EQ(station->resultPlant->GetPlantType(), kSpecial);
        EXPECT_EQ(station->resultId(), data->GetPlantIdForType(kSpecial));
        EXPECT_EQ(data->GetCurrentPlantId(), station->resultId()) << "the special plant is the current one";
        const auto& event = Tracking::LastParameters();
        ASSERT_TRUE(event.count("Plant Name") && event.count("Source A") && event.count("Source B"));
        EXPECT_EQ(event.at("Plant Name"), event.at("Source A"));
        EXPECT_EQ(event.at("Source B"), std::string(ToString(station->partnerType())));
    }

    static bool InStation() {
        auto station = CrossBreedController::Current();
        return station && station->currentPlant && station->crossBreedPlant && station->backButtonShown() &&
               CoverIsAway();
    }
    void EnterStation() {
        Enter();
        auto lab = LabController::Current();
        ASSERT_TRUE(lab);
        ASSERT_TRUE(lab->workStations[1]->LoadScene());
        ASSERT_TRUE(FramesUntil(&InStation, 20.0)) << "the second place opened the cross-breed station";
        auto station = CrossBreedController::Current();
        ASSERT_TRUE(FramesUntil([&] { return !station->cameraController->isZooming(); }, 5.0)) << "the camera is in";
    }
    // The station entered and its carousel of seed bags slid in.
    void EnterWithTheCarouselIn() {
        ASSERT_NO_FATAL_FAILURE(EnterStation());
        auto selector = CrossBreedController::Current()->crossBreedSelector;
        ASSERT_TRUE(selector) << "the station's carousel";
        ASSERT_TRUE(FramesUntil([&] { return !selector->introRunning(); }, 10.0)) << "the carousel slid in";
    }
    // The cord as drawn: a skinned tube in the bags' layer whose bones stand at the rope's points
    // (bone 0 and those past the points far off the screen), running through every bag's hook.
    static void ExpectTheCordFollowsTheRope(const CrossBreedSelector& selector) {
        const auto& mesh = selector.rope.mesh;
        ASSERT_TRUE(mesh.rootTrans);
        auto cord = mesh.rootTrans->gameObject()->GetComponent<engine::SkinnedMeshRenderer>();
        ASSERT_TRUE(cord && cord->sharedMesh());
        EXPECT_TRUE(cord->gameObject()->activeInHierarchy());
        EXPECT_TRUE(cord->skinError().empty()) << cord->skinError();
        EXPECT_EQ(cord->gameObject()->layer(), selector.bags().front().object->layer()) << "drawn with the bags";
        const auto& points = selector.rope.points();
        const auto& bones = mesh.bones();
        ASSERT_GE(bones.size(), points.size());
        EXPECT_EQ(cord->bones(), bones) << "the mesh's bones are the root's children";
        EXPECT_GT(bones[0]->position().x, points[0].trans->position().x + 40.0f) << "bone 0 far past the first end";
        for (std::size_t i = 1; i < points.size(); ++i)
            EXPECT_LT(glm::length(bones[i]->position() - points[i].trans->position()), 1e-4f) << "bone " << i;
        for (std::size_t i = points.size(); i < bones.size(); ++i)
            EXPECT_LT(bones[i]->position().x, points.back().trans->position().x - 40.0f) << "bone " << i << " off";
        // The drawn tube passes just above every bag, where it hangs from it.
        engine::Mesh posed;
        cord->BakeMesh(posed);
        ASSERT_FALSE(posed.vertices().empty());
        for (const auto& bag : selector.bags()) {
            const engine::Vector3 hook = bag.object->transform()->position() +
                                         engine::Vector3(0.0f, CrossBreedSelectorRopeMesh::kHookHeight, 0.0f);
            float nearest = 1e9f;
            for (const auto& v : posed.vertices())
                nearest = std::min(nearest, glm::length(cord->transform()->TransformPoint(v) - hook));
            EXPECT_LT(nearest, 0.15f) << "the cord runs through the hook of " << ToString(bag.plantType);
        }
    }
    // A finger from a world point moved by `by` (world units on the plane z = 0) in `steps` frames.
    void DragWorld(const engine::Camera& camera, engine::Vector3 from, engine::Vector3 by, int steps) {
        from.z = 0.0f;
        Press(OnScreen(camera, from), 3);
        for (int i = 1; i <= steps; ++i) Move(OnScreen(camera, from + by * (float(i) / float(steps))), 1);
        Frames(3);
        Release(OnScreen(camera, from + by), 2);
    }
};

TEST_F(CrossBreedHosted, ASeedFromTheLilyBagAndThePulledLeverMakeANewPlantThatIsSavedAndWalksIntoTheLab) {
    ASSERT_NO_FATAL_FAILURE(EnterStation());
    auto station = CrossBreedController::Current();
    ASSERT_TRUE(station->machineHandler && station->lever && station->crossBreedSelector);
    ASSERT_TRUE(station->currentBottle && station->partnerBottle);
    EXPECT_EQ(station->currentBottle->bottleType, BottleTargetEnum::Left);
    EXPECT_EQ(station->partnerBottle->bottleType, BottleTargetEnum::Right);
    const PlantTypeID current = station->currentPlant->GetPlantType();
    ASSERT_EQ(current, PlantTypeID::FlowerLily);
    EXPECT_EQ(station->partnerType(), PlantTypeID::AlgaeWaterMelonSnow) << "the first partner is another kind";
    EXPECT_TRUE(station->currentPlant->bottleFitter) << "the lily is fitted to its bottle by the game's rules";

    auto selector = station->crossBreedSelector;
    const auto& bags = selector->bags();
    ASSERT_EQ(bags.size(), 2u) << "the lily and the alga are unlocked";
    EXPECT_FLOAT_EQ(selector->layout().spacing, 7.0f);
    EXPECT_NEAR(selector->RestPosition(0).x - selector->RestPosition(1).x, 7.0f, 1e-4f);
    // The carousel slides in from the left, its bags dropping from a pile into their places on the
    // rope, where they hang a little below its line; its cord runs through them off the screen.
    EXPECT_TRUE(selector->introRunning());
    ASSERT_TRUE(FramesUntil([&] { return !selector->introRunning(); }, 10.0)) << "the carousel slid in";
    Frames(120);
    for (std::size_t i = 0; i < bags.size(); ++i) {
        const engine::Vector3 at = bags[i].object->transform()->position();
        const engine::Vector3 rest = selector->RestPosition(i);
        EXPECT_LT(at.y, rest.y) << "bag " << i << " hangs from the rope";
        EXPECT_NEAR(at.x, rest.x, 1.0f) << "bag " << i;
        const engine::Vector2 seen = OnScreen(*station->camera, at);
        EXPECT_GT(seen.x, 0.0f) << "bag " << i << " is on the screen";
        EXPECT_LT(seen.x, static_cast<float>(engine::Screen::width())) << "bag " << i << " is on the screen";
    }
    // Left alone, the rope settles with its bags a little below their places, clear above the rail.
    // (the cord is drawn taut: a chain of slack springs would sink its bags onto the rail)
    Frames(360);
    for (std::size_t i = 0; i < bags.size(); ++i) {
        const float below = selector->RestPosition(i).y - bags[i].object->transform()->position().y;
        EXPECT_GT(below, 0.0f) << "bag " << i;
        EXPECT_LT(below, 1.0f) << "bag " << i << " hangs a little below its place, not on the rail";
    }
    ASSERT_NO_FATAL_FAILURE(ExpectTheCordFollowsTheRope(*selector));
    EXPECT_EQ(station->crossBreedSelector->ropeEnds().size(), 2u);
    EXPECT_EQ(station->crossBreedSelector->seeds().size(), 5u) << "five seeds are made up front";
    int lily = -1;
    for (std::size_t i = 0; i < bags.size(); ++i)
        if (bags[i].plantType == PlantTypeID::FlowerLily) lily = static_cast<int>(i);
    ASSERT_GE(lily, 0);

    // The lily's seed pulled down out of its bag drops, rolls and hops into the partner's bottle:
    // a lily crossed with a lily is an ordinary pair.
    const engine::Vector3 bagAt = bags[static_cast<std::size_t>(lily)].object->transform()->position();
    DragWorld(*station->camera, bagAt + engine::Vector3(0.0f, -0.4f, 0.0f), {0.0f, -1.6f, 0.0f}, 20);
    ASSERT_TRUE(FramesUntil([&] { return station->state() == CrossBreedController::State::SwitchingTargetOut; }, 5.0))
        << "the seed reached the bottle and the partner switches";
    ASSERT_TRUE(FramesUntil([&] { return station->state() == CrossBreedController::State::Idle; }, 5.0));
    EXPECT_EQ(station->partnerType(), PlantTypeID::FlowerLily);
    ASSERT_TRUE(FramesUntil([&] { return station->crossBreedSelector->seedsInUse() == 0; }, 5.0))
        << "the seed vanished in the bottle";

    ASSERT_NO_FATAL_FAILURE(PullTheLever());
    EXPECT_FALSE(station->shouldEvolveByCrossBreed());
    const float pulledAt = station->leverPulledAt();
    EXPECT_TRUE(station->machineHandler->isAnimating());
    const int resultId = station->resultId();
    ASSERT_GE(resultId, 0) << "a new cross-breed is made";
    EXPECT_FALSE(station->IsSelectingPlant());

    ASSERT_TRUE(FramesUntil([&] { return station->state() == CrossBreedController::State::Revealing; }, 30.0));
    const float revealedAt = engine::Time::time();
    EXPECT_NEAR(revealedAt - pulledAt, 11.2f, 2.0f / 60.0f) << "revealed 11.2 s after the pull";
    EXPECT_TRUE(station->machineHandler->evolutionChecked());
    EXPECT_GE(station->machineHandler->voicesPlayed(), 4) << "each pipe's two spots sounded";
    ASSERT_TRUE(station->resultPlant);
    const auto& event = Tracking::LastParameters();
    ASSERT_TRUE(event.count("Plant Name") && event.count("Source A") && event.count("Source B"));
    EXPECT_EQ(event.at("Plant Name"), event.at("Source A"));
    EXPECT_EQ(event.at("Source A"), std::string(ToString(current)));
    EXPECT_EQ(event.at("Source B"), "FlowerLily");
    EXPECT_EQ(FlowState(), EvoState::None) << "an ordinary pair runs no evolution";

    ASSERT_TRUE(FramesUntil([&] { return station->musicRequested(); }, 10.0));
    EXPECT_NEAR(engine::Time::time() - station->revealSongTime(), 5.0f, 2.0f / 60.0f) << "the music 5 s after";
    // While it walks out of the machine the room reaches back through the door; once it is the
    // child's the machine's front closes the room, measured again, and a drag toward the machine
    // keeps it out in front.
    ASSERT_TRUE(station->cutsceneColliders && station->controllableColliders);
    auto room = CollisionManager::Instance();
    ASSERT_TRUE(room);
    const float machineFront =
        station->controllableColliders->GetComponentInChildren<engine::BoxCollider>(true)->bounds().min().z;
    const float startZ = station->resultCharacterAttachPoint->position().z;
    if (!station->walkComplete()) {
        EXPECT_TRUE(station->cutsceneColliders->activeSelf());
        EXPECT_FALSE(station->controllableColliders->activeSelf());
        EXPECT_GT(room->wallBounds.max().z, startZ) << "the walk starts inside the room";
    }
    ASSERT_TRUE(FramesUntil([&] { return station->walkComplete(); }, 10.0)) << "the new plant walked out";
    EXPECT_FALSE(station->cutsceneColliders->activeSelf());
    EXPECT_TRUE(station->controllableColliders->activeSelf());
    EXPECT_NEAR(room->wallBounds.max().z, machineFront, 0.05f) << "the room ends at the machine's front";
    EXPECT_LT(machineFront, startZ);
    engine::Vector3 behind = station->resultPlant->transform()->position();
    behind.z = startZ;
    engine::Bounds plantBox(behind, engine::Vector3(0.5f));
    EXPECT_TRUE(room->ClampPositionToWalls(behind, plantBox)) << "a plant dragged toward the machine is kept out";
    EXPECT_LT(behind.z, machineFront);

    auto data = GameManager::Instance()->applicationDataManager;
    EXPECT_EQ(data->GetCurrentPlantId(), resultId);
    ASSERT_TRUE(data->GetDataForPlantId(resultId));
    EXPECT_TRUE(data->GetDataForPlantId(resultId)->isCrossBred);

    // A writer of this save killed mid-write leaves the new plant and its place as the current one.
    std::mt19937 rng(73);
    for (int round = 0; round < 20; ++round) {
        ASSERT_TRUE(engine::testing::KillWriterMidWrite(
            [&](int readyFd) {
                for (bool first = true;; first = false) {
                    if (!data->SaveData()) ::_exit(3);
                    const char c = 1;
                    if (first && ::write(readyFd, &c, 1) != 1) ::_exit(4);
                }
            },
            rng, 4000));
        DataManager::Reset();
        ApplicationDataManager loaded(GameManager::Instance()->plantHub);
        ASSERT_NE(loaded.loadedFrom(), DataManager::LoadSource::None) << "round " << round;
        EXPECT_EQ(loaded.GetCurrentPlantId(), resultId) << "round " << round;
        ASSERT_TRUE(loaded.GetDataForPlantId(resultId)) << "round " << round;
        EXPECT_TRUE(loaded.GetDataForPlantId(resultId)->isCrossBred) << "round " << round;
    }

    Tap(OnScreen(*station->guiCamera, engine::GameObject::Find("BackButton")->transform()->position()));
    ASSERT_TRUE(FramesUntil(&InLab, 30.0)) << "back in the lab";
    ASSERT_TRUE(FramesUntil(&CoverIsAway, 5.0));
    ASSERT_TRUE(CurrentPlant());
    EXPECT_EQ(CurrentPlant()->saveData ? CurrentPlant()->saveData->id : -1, resultId)
        << "the new plant stands in the lab";
}

TEST_F(CrossBreedHosted, TheLilyAndTheAlgaMakeTheNewSpecialPlantThroughTheSeedAndTheChartOpensOnIt) {
    ASSERT_NO_FATAL_FAILURE(EnterStation());
    auto station = CrossBreedController::Current();
    auto data = GameManager::Instance()->applicationDataManager;
    ASSERT_EQ(station->currentPlant->GetPlantType(), PlantTypeID::FlowerLily);
    ASSERT_EQ(station->partnerType(), PlantTypeID::AlgaeWaterMelonSnow);
    ASSERT_FALSE(GameManager::Instance()->plantManager->IsPlantTypeUnlocked(kSpecial));
    ASSERT_NO_FATAL_FAILURE(PullTheLever());
    ASSERT_NO_FATAL_FAILURE(TapTheSpecialSeed());

    // A kind the save did not have: unlocked, saved, and the chart opens on its picture.
    ASSERT_TRUE(FramesUntil([] { return FlowState() == EvoState::Complete; }, 6.0));
    const int special = data->GetPlantIdForType(kSpecial);
    auto record = data->GetDataForPlantId(special);
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->isUnlocked);
    EXPECT_EQ(record->baseType, kSpecial);
    EXPECT_EQ(record->crossBreedData.colorSetIndex, station->resultPlant->blueprint->GetColorSetIndex())
        << "its own colour set";
    EXPECT_EQ(record->crossBreedData.mouthID, AccessoryID::Mouth02) << "the alga's mouth on the lily's model";
    EXPECT_TRUE(ChartBetweenScenesData::openWithEvolvedPlant);
    ASSERT_TRUE(FramesUntil(
        [] {
            auto chart = ChartSceneController::Current();
            return chart && chart->currentPlant && chart->currentPlant->isSetupExecuted;
        },
        10.0))
        << "the chart scene opens";
    auto chart = ChartSceneController::Current();
    EXPECT_EQ(chart->currentPlant->blueprint->type, kSpecial);
    ASSERT_TRUE(chart->PictureOf(kSpecial)) << "the chart has the special plant's picture";
    EXPECT_EQ(chart->selected(), chart->PictureOf(kSpecial)) << "and zooms to it";
    EXPECT_EQ(chart->state(), ChartSceneController::State::ZoomingInForEvolve);
    EXPECT_TRUE(ScopedAssets::Load<engine::Sprite>("Chart/SpecialLilyRafflesia.svg"));
    // The view comes to the new picture and it poofs in there.
    ASSERT_TRUE(FramesUntil([&] { return chart->state() == ChartSceneController::State::LineAfterEvolution; }, 10.0));
    Frames(60);
    const engine::Vector3 shown =
        chart->camera->WorldToScreenPoint(chart->PictureOf(kSpecial)->transform()->position());
    EXPECT_TRUE(shown.z > 0.0f && shown.x > 0.0f && shown.y > 0.0f && shown.x < float(chart->camera->pixelWidth()) &&
                shown.y < float(chart->camera->pixelHeight()))
        << "the special plant's picture is in view at " << shown.x << ", " << shown.y;
    // The parents' care icons name the cross-breed, the moss's does not.
    auto iconFor = [&](PlantTypeID type) {
        auto blueprint = GameManager::Instance()->plantManager->GetBlueprintFromPlantType(type);
        return blueprint && ChartInfoBox::ShowsIcon(PlantCareIconType::CrossBreed, *blueprint);
    };
    EXPECT_TRUE(iconFor(PlantTypeID::FlowerLily));
    EXPECT_TRUE(iconFor(PlantTypeID::AlgaeWaterMelonSnow));
    EXPECT_FALSE(iconFor(PlantTypeID::MossHypnum));
    EXPECT_FALSE(iconFor(kSpecial));
    for (const char* missing : {"Missing plant template", "No picture", "[Pots] No", "no plant is fitted"})
        EXPECT_EQ(CountLogs(engine::LogType::Warning, missing) + CountLogs(engine::LogType::Error, missing), 0)
            << missing;

    // The save as written: the special plant unlocked and current.
    DataManager::Reset();
    ApplicationDataManager loaded(GameManager::Instance()->plantHub);
    ASSERT_NE(loaded.loadedFrom(), DataManager::LoadSource::None);
    EXPECT_EQ(loaded.GetCurrentPlantId(), special);
    ASSERT_TRUE(loaded.GetDataForPlantId(special));
    EXPECT_TRUE(loaded.GetDataForPlantId(special)->isUnlocked);
    EXPECT_EQ(loaded.GetDataForPlantId(special)->baseType, kSpecial);
    EXPECT_EQ(loaded.GetIdOfLatestCrossBreed(), -1) << "no cross-breed was saved";
}

TEST_F(CrossBreedHosted, TheAlgaInFrontOfTheLilyMakesTheSpecialPlantAgainAndItFadesBackIntoTheStation) {
    Enter();
    auto data = GameManager::Instance()->applicationDataManager;
    // The alga in front this time.
    data->SetCurrentPlantId(data->GetOrCreatePlantIDForType(PlantTypeID::AlgaeWaterMelonSnow));
    auto lab = LabController::Current();
    ASSERT_TRUE(lab->workStations[1]->LoadScene());
    ASSERT_TRUE(FramesUntil(&InStation, 20.0));
    auto station = CrossBreedController::Current();
    ASSERT_EQ(station->currentPlant->GetPlantType(), PlantTypeID::AlgaeWaterMelonSnow);
    ASSERT_EQ(station->partnerType(), PlantTypeID::FlowerLily);
    // The save already has the special plant.
    data->UnlockPlant(kSpecial, false);
    const int savesBefore = station->savesMade();
    ASSERT_NO_FATAL_FAILURE(PullTheLever());
    ASSERT_NO_FATAL_FAILURE(TapTheSpecialSeed());
    EXPECT_GT(station->savesMade(), savesBefore) << "saved at the hand-over";
    const float handedOverAt = engine::Time::time();

    ASSERT_TRUE(FramesUntil([] { return FlowState() == EvoState::FadeOut; }, 6.0));
    EXPECT_FALSE(station->walkComplete()) << "the station waits for the fade";
    ASSERT_TRUE(FramesUntil([] { return FlowState() == EvoState::None; }, 4.0));
    EXPECT_TRUE(station->walkComplete()) << "the fade's end hands the plant to the child";
    EXPECT_FALSE(EvolutionManager::Current()->seedShown());
    EXPECT_FALSE(ChartBetweenScenesData::openWithEvolvedPlant);
    EXPECT_FALSE(station->IsPreparingSceneLoad()) << "it stays at the station";
    EXPECT_EQ(data->GetCurrentPlantId(), data->GetPlantIdForType(kSpecial));
    ASSERT_TRUE(station->resultPlant);
    EXPECT_NEAR(station->resultPlant->transform()->localScale().x, station->plantScale, 1e-3f) << "grown in full";
    EXPECT_TRUE(std::dynamic_pointer_cast<TouchLocomotion>(station->resultPlant->locomotion))
        << "the child may drag it about";
    ASSERT_TRUE(FramesUntil([&] { return station->musicRequested(); }, 8.0));
    EXPECT_NEAR(station->revealSongTime(), handedOverAt, 2.0f / 60.0f);
    EXPECT_NEAR(engine::Time::time() - handedOverAt, 5.0f, 2.0f / 60.0f) << "the music 5 s after the hand-over";
}

TEST_F(CrossBreedHosted, TheCatchOnThePartnerBottleTakesEachSeedOnceAndASeedAfterThePullChangesNoPartner) {
    ASSERT_NO_FATAL_FAILURE(EnterStation());
    auto station = CrossBreedController::Current();
    auto selector = station->crossBreedSelector;
    auto receiver = selector->seedBottleReceiver;
    ASSERT_TRUE(receiver) << "the carousel knows the bottle's catch";
    EXPECT_EQ(receiver->transform()->parent(), station->partnerBottle->transform())
        << "it sits on the partner's bottle";
    ASSERT_TRUE(receiver->receiverCollider);
    EXPECT_TRUE(receiver->receiverCollider->isTrigger());
    EXPECT_EQ(receiver->gameObject()->layer(), 2) << "out of the scene's ray queries";
    ASSERT_TRUE(receiver->targetPositionForSeed);
    EXPECT_TRUE(receiver->targetPositionForSeed->IsChildOf(station->partnerBottle->transform().get()));
    for (const auto& seed : selector->seeds()) EXPECT_EQ(seed->receiver, receiver);
    ASSERT_TRUE(FramesUntil([&] { return !selector->introRunning(); }, 10.0));
    Frames(60);

    // A seed pulled from the lily's bag: the catch takes it once and the partner becomes a lily.
    const auto& bags = selector->bags();
    const auto lily =
        std::find_if(bags.begin(), bags.end(), [](const auto& b) { return b.plantType == PlantTypeID::FlowerLily; });
    ASSERT_NE(lily, bags.end());
    DragWorld(*station->camera, lily->object->transform()->position() + engine::Vector3(0.0f, -0.4f, 0.0f),
              {0.0f, -1.6f, 0.0f}, 20);
    ASSERT_TRUE(FramesUntil([&] { return receiver->impacts() > 0; }, 5.0)) << "the seed reached the catch";
    ASSERT_TRUE(FramesUntil([&] { return station->state() == CrossBreedController::State::Idle; }, 5.0));
    EXPECT_EQ(receiver->impacts(), 1) << "the seed was caught once";
    EXPECT_EQ(station->partnerType(), PlantTypeID::FlowerLily);
    ASSERT_TRUE(FramesUntil([&] { return selector->seedsInUse() == 0; }, 5.0)) << "the seed vanished in the bottle";

    // After the pull a seed of the alga still rolls into the bottle and hops in, but the partner
    // stays the lily.
    ASSERT_NO_FATAL_FAILURE(PullTheLever());
    auto seed = selector->GetSeed();
    ASSERT_TRUE(seed);
    seed->plantType = PlantTypeID::AlgaeWaterMelonSnow;
    seed->Appear(lily->seedSpawn);
    seed->FallStart(true);
    ASSERT_TRUE(FramesUntil([&] { return receiver->impacts() == 2; }, 5.0)) << "the late seed reached the catch";
    EXPECT_TRUE(seed->inFlight()) << "it hops into the bottle";
    ASSERT_TRUE(FramesUntil([&] { return selector->seedsInUse() == 0; }, 5.0));
    EXPECT_EQ(receiver->impacts(), 2);
    EXPECT_EQ(station->partnerType(), PlantTypeID::FlowerLily) << "no partner change once the machine runs";
    EXPECT_EQ(station->state(), CrossBreedController::State::CameraPan);
}

TEST_F(CrossBreedHosted, EachBagsLabelShowsItsPlantsPoseInItsColoursAndTheSackWobblesOnItsHook) {
    ASSERT_NO_FATAL_FAILURE(EnterWithTheCarouselIn());
    auto station = CrossBreedController::Current();
    auto selector = station->crossBreedSelector;
    auto manager = GameManager::Instance();
    ASSERT_EQ(selector->bags().size(), 2u);
    auto poses = selector->plantPoses;
    ASSERT_TRUE(poses) << "the station places the pose hub";
    EXPECT_NE(selector->bags()[0].pose, selector->bags()[1].pose) << "each bag its own plant's pose";
    for (const auto& bag : selector->bags()) {
        const std::string kind(ToString(bag.plantType));
        ASSERT_TRUE(bag.pose) << kind << ": a pose on the label";
        EXPECT_EQ(bag.pose, poses->GetPoseFromId(bag.plantType)) << kind << ": the hub's pose of its plant";
        ASSERT_TRUE(poses->GetPosePrefab(bag.plantType)) << kind;
        EXPECT_NE(bag.pose, poses->GetPosePrefab(bag.plantType)) << kind << ": made from its template";
        EXPECT_TRUE(poses->CacheOf(bag.plantType)) << kind << ": drawn in its plant's colours";
        EXPECT_TRUE(bag.pose->activeInHierarchy()) << kind;
        auto holder = bag.object->transform()->Find("BagBody/poseHolder");
        ASSERT_TRUE(holder) << kind;
        EXPECT_EQ(bag.pose->transform()->parent(), holder) << kind;
        EXPECT_NEAR(holder->localScale().z, 0.1f, 1e-5f) << kind << ": flattened onto the sack";
        const auto renderers = bag.pose->GetComponentsInChildren<engine::Renderer>(false);
        ASSERT_FALSE(renderers.empty()) << kind << ": the pose draws";
        engine::Bounds shown = renderers.front()->bounds();
        for (const auto& renderer : renderers) {
            shown.Encapsulate(renderer->bounds());
            EXPECT_EQ(renderer->gameObject()->layer(), bag.object->layer()) << kind << ": drawn with the bags";
            for (const auto& look : renderer->sharedMaterials()) EXPECT_TRUE(look) << kind;
        }
        // Inside the label's frame, and as large as the frame allows on one side.
        auto border = bag.object->transform()->Find("BagBody/labelBorder");
        ASSERT_TRUE(border) << kind;
        auto line = border->gameObject()->GetComponent<engine::LineRenderer>();
        ASSERT_TRUE(line && line->positionCount() == 4) << kind;
        engine::Vector3 lo(1e9f), hi(-1e9f);
        for (int i = 0; i < 4; ++i) {
            const engine::Vector3 p = border->TransformPoint(line->GetPosition(i));
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        EXPECT_GT(shown.min().x, lo.x) << kind;
        EXPECT_LT(shown.max().x, hi.x) << kind;
        EXPECT_GT(shown.min().y, lo.y) << kind;
        EXPECT_LT(shown.max().y, hi.y) << kind;
        EXPECT_GT(std::max(shown.size().x / (hi.x - lo.x), shown.size().y / (hi.y - lo.y)), 0.6f)
            << kind << ": not a speck on the label";
        // The frame in the plant's own colours.
        auto blueprint = manager->plantManager->GetBlueprintFromPlantType(bag.plantType);
        ASSERT_TRUE(blueprint);
        const ColorSet* set = PlantManager::ColorSetAt(blueprint->GetColorSetIndex());
        ASSERT_TRUE(set) << kind;
        EXPECT_EQ(bag.borderColour, CrossBreedSelector::BorderColourOf(*set)) << kind;
        EXPECT_EQ(engine::Color32(line->startColor()), bag.borderColour) << kind;
        EXPECT_EQ(engine::Color32(line->sharedMaterial()->color()), bag.borderColour) << kind;
        // Drawn: over the pose's place on the screen, a good part of the pixels change when it is
        // put away.
        const engine::Vector3 a = station->camera->WorldToScreenPoint(shown.min());
        const engine::Vector3 z = station->camera->WorldToScreenPoint(shown.max());
        const int x0 = static_cast<int>(std::min(a.x, z.x)), x1 = static_cast<int>(std::max(a.x, z.x));
        const int y0 = static_cast<int>(std::min(a.y, z.y)), y1 = static_cast<int>(std::max(a.y, z.y));
        ASSERT_GT(x1 - x0, 4) << kind << ": the pose is a few pixels across at least";
        ASSERT_GT(y1 - y0, 4) << kind;
        engine::Display::SetPartialRedraws(false);
        Frames(2);
        auto with = engine::ScreenCapture::CaptureScreenshotAsTexture();
        bag.pose->SetActive(false);
        Frames(2);
        auto without = engine::ScreenCapture::CaptureScreenshotAsTexture();
        bag.pose->SetActive(true);
        engine::Display::SetPartialRedraws(true);
        int changed = 0, all = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const engine::Color p = with->GetPixel(x, y), q = without->GetPixel(x, y);
                changed += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 0.1f ? 1 : 0;
                ++all;
            }
        EXPECT_GT(changed, all / 5) << kind << ": the pose shows on the label (" << changed << " of " << all << ")";
        // The wobble: a spring bone between the rope's point and the sack.
        ASSERT_TRUE(bag.jiggleBone) << kind;
        EXPECT_EQ(bag.jiggleBone->transform()->parent(), bag.object->transform()) << kind;
        EXPECT_GE(bag.jiggleBone->bMass, 0.9f * 0.8f - 1e-4f) << kind;
        EXPECT_LE(bag.jiggleBone->bMass, 0.9f * 1.5f + 1e-4f) << kind;
        EXPECT_GE(bag.jiggleBone->axisStiffness.x, 0.12f * 0.8f - 1e-4f) << kind;
        EXPECT_LE(bag.jiggleBone->axisStiffness.x, 0.12f * 1.2f + 1e-4f) << kind;
    }

    // Hanging still the sacks stand straight on their hooks; the rope dragged sideways swings them
    // on it, and let go they settle straight again.
    const auto tilt = [](const CrossBreedSelector::Bag& bag) {
        return engine::Quat::Angle(engine::Quat::identity, bag.jiggleBone->transform()->localRotation());
    };
    const auto mostTilt = [&] {
        float most = 0.0f;
        for (const auto& bag : selector->bags()) most = std::max(most, tilt(bag));
        return most;
    };
    ASSERT_TRUE(FramesUntil([&] { return mostTilt() < 1.5f; }, 10.0)) << "straight at rest: " << mostTilt();
    const engine::Vector3 from =
        selector->bags()[0].object->transform()->position() + engine::Vector3(0.0f, -0.3f, 0.0f);
    float swung = 0.0f;
    Press(OnScreen(*station->camera, engine::Vector3(from.x, from.y, 0.0f)), 3);
    for (int i = 1; i <= 12; ++i) {
        Move(OnScreen(*station->camera, engine::Vector3(from.x + 0.5f * float(i), from.y, 0.0f)), 1);
        swung = std::max(swung, mostTilt());
    }
    // The cord keeps to the rope while it moves.
    ASSERT_NO_FATAL_FAILURE(ExpectTheCordFollowsTheRope(*selector));
    Release(OnScreen(*station->camera, engine::Vector3(from.x + 6.0f, from.y, 0.0f)), 1);
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        swung = std::max(swung, mostTilt());
    }
    EXPECT_GT(swung, 4.0f) << "the sacks swing as the rope moves";
    ASSERT_TRUE(FramesUntil([&] { return selector->IsStationary() && mostTilt() < 1.5f; }, 15.0))
        << "and settle straight: " << mostTilt();
}

TEST_F(CrossBreedHosted, TheChangeButtonStepsOnlyThroughTheKindsTheChildHasUnlocked) {
    ASSERT_NO_FATAL_FAILURE(EnterStation());
    auto station = CrossBreedController::Current();
    auto manager = GameManager::Instance();
    ASSERT_EQ(station->partnerType(), PlantTypeID::AlgaeWaterMelonSnow);
    // In the hub's own order the alga is followed by a kind still to find.
    const PlantTypeID hubNext = manager->plantHub->GetNextPlantType(PlantTypeID::AlgaeWaterMelonSnow);
    ASSERT_NE(hubNext, PlantTypeID::None);
    ASSERT_FALSE(manager->plantManager->IsPlantTypeUnlocked(hubNext)) << ToString(hubNext);
    const struct {
        PlantTypeID from, to;
    } steps[] = {{PlantTypeID::AlgaeWaterMelonSnow, PlantTypeID::FlowerLily},
                 {PlantTypeID::FlowerLily, PlantTypeID::AlgaeWaterMelonSnow},
                 {PlantTypeID::AlgaeWaterMelonSnow, PlantTypeID::FlowerLily}};
    for (const auto& step : steps) {
        ASSERT_EQ(station->partnerType(), step.from);
        station->ToggleCrossBreedPlant();
        EXPECT_EQ(station->state(), CrossBreedController::State::SwitchingTargetOut) << ToString(step.from);
        ASSERT_TRUE(FramesUntil([&] { return station->state() == CrossBreedController::State::Idle; }, 5.0));
        EXPECT_EQ(station->partnerType(), step.to) << "after " << ToString(step.from);
    }
    EXPECT_FALSE(manager->plantManager->IsPlantTypeUnlocked(hubNext)) << "still to find";
    // Only while waiting for a partner: after the pull the button changes nothing.
    ASSERT_NO_FATAL_FAILURE(PullTheLever());
    station->ToggleCrossBreedPlant();
    Frames(30);
    EXPECT_EQ(station->state(), CrossBreedController::State::CameraPan);
    EXPECT_EQ(station->partnerType(), PlantTypeID::FlowerLily);
}

TEST_F(CrossBreedHosted, TheRoundButtonsStepThePartnerThroughTheUnlockedKindsAndStartTheMachineOnlyWhileItWaits) {
    ASSERT_NO_FATAL_FAILURE(EnterStation());
    auto station = CrossBreedController::Current();
    auto manager = GameManager::Instance();
    auto changeObject = engine::GameObject::Find("CrossBreedChangeButton");
    auto performObject = engine::GameObject::Find("CrossBreedPerformButton");
    ASSERT_TRUE(changeObject && performObject) << "both buttons stand in the station";
    auto change = changeObject->GetComponent<ChangeCrossBreedButton>();
    auto perform = performObject->GetComponent<PerformCrossBreedButton>();
    ASSERT_TRUE(change && perform && change->collider && perform->collider);
    // Big round targets in the lower half of the screen, drawn with their pictures, apart from each
    // other and from the lever's grip.
    const auto centreOf = [&](const engine::Ref<BasicButton>& b) { return b->collider->bounds().center; };
    for (const auto& b : {engine::Ref<BasicButton>(change), engine::Ref<BasicButton>(perform)}) {
        SCOPED_TRACE(b->gameObject()->name());
        const engine::Vector2 at = OnScreen(*station->camera, centreOf(b));
        EXPECT_GT(at.x, 0.0f);
        EXPECT_LT(at.x, float(station->camera->pixelWidth()));
        EXPECT_GT(at.y, 0.1f * float(station->camera->pixelHeight())) << "not under the screen's lower edge";
        EXPECT_LT(at.y, 0.5f * float(station->camera->pixelHeight())) << "in the lower half, in reach";
        const float radius = b->collider->bounds().extents.x;
        const float across = glm::length(OnScreen(*station->camera, centreOf(b) + engine::Vector3(radius, 0, 0)) - at);
        EXPECT_GT(across, 0.07f * float(station->camera->pixelWidth())) << "a big target for a small finger";
        EXPECT_FALSE(b->gameObject()->GetComponentsInChildren<engine::MeshRenderer>().empty()) << "its model";
        EXPECT_GT(glm::length(centreOf(b) - station->lever->grip->position()), 2.5f) << "clear of the lever";
    }
    EXPECT_GT(glm::length(centreOf(change) - centreOf(perform)), 2.0f * change->collider->bounds().extents.x);
    const auto tapOn = [&](const engine::Ref<BasicButton>& b) { Tap(OnScreen(*station->camera, centreOf(b))); };
    const auto idle = [&] { return station->state() == CrossBreedController::State::Idle; };

    // Each tap of the change button sends the partner round to the next kind the child has found;
    // the hub's next kind, still to find, is passed over.
    ASSERT_EQ(station->partnerType(), PlantTypeID::AlgaeWaterMelonSnow);
    const PlantTypeID hubNext = manager->plantHub->GetNextPlantType(PlantTypeID::AlgaeWaterMelonSnow);
    ASSERT_FALSE(manager->plantManager->IsPlantTypeUnlocked(hubNext)) << ToString(hubNext);
    const struct {
        PlantTypeID from, to;
    } steps[] = {{PlantTypeID::AlgaeWaterMelonSnow, PlantTypeID::FlowerLily},
                 {PlantTypeID::FlowerLily, PlantTypeID::AlgaeWaterMelonSnow}};
    int taken = 0;
    for (const auto& step : steps) {
        ASSERT_EQ(station->partnerType(), step.from);
        tapOn(change);
        EXPECT_EQ(change->taps(), ++taken) << ToString(step.from);
        EXPECT_NE(station->state(), CrossBreedController::State::Idle) << "switching after " << ToString(step.from);
        ASSERT_TRUE(FramesUntil(idle, 5.0));
        EXPECT_EQ(station->partnerType(), step.to) << "after " << ToString(step.from);
    }
    // A finger that lifts beside the button (and came down beside it) changes nothing.
    const engine::Vector2 beside = OnScreen(
        *station->camera, centreOf(change) + engine::Vector3(0.0f, -2.6f * change->collider->bounds().extents.y, 0.0f));
    Tap(beside);
    Frames(10);
    EXPECT_EQ(change->taps(), taken);
    EXPECT_TRUE(idle());
    // A change tap while a switch runs is refused: one step, not two. A go tap then waits for the
    // switch to end and starts the machine on the partner it brought.
    tapOn(change);
    ASSERT_EQ(change->taps(), ++taken);
    ASSERT_FALSE(idle());
    tapOn(change);
    EXPECT_EQ(change->taps(), taken) << "refused while switching";
    EXPECT_FALSE(station->machineHandler->isAnimating());
    tapOn(perform);
    EXPECT_EQ(perform->taps(), 1);
    ASSERT_FALSE(idle()) << "still switching";
    EXPECT_FALSE(station->machineHandler->isAnimating()) << "the machine waits for the switch";
    bool wentIdle = false;
    ASSERT_TRUE(FramesUntil(
        [&] {
            wentIdle = wentIdle || idle();
            return station->state() == CrossBreedController::State::CameraPan;
        },
        5.0));
    EXPECT_TRUE(wentIdle) << "the switch ended first";
    EXPECT_EQ(station->partnerType(), PlantTypeID::FlowerLily);
    EXPECT_TRUE(station->machineHandler->isAnimating());
    EXPECT_GE(station->resultId(), 0) << "a lily and a lily: a new cross-breed is made";
    // Once it runs neither button is taken.
    tapOn(change);
    tapOn(perform);
    Frames(20);
    EXPECT_EQ(change->taps(), taken);
    EXPECT_EQ(perform->taps(), 1);
    EXPECT_EQ(station->state(), CrossBreedController::State::CameraPan);
    EXPECT_EQ(station->partnerType(), PlantTypeID::FlowerLily);
}

TEST_F(CrossBreedHosted, TheOscilloscopesScreensShareOneLookWhoseWaveRunsFasterAndTighterAsTheGrinderSpeedsUp) {
    ASSERT_NO_FATAL_FAILURE(EnterStation());
    auto station = CrossBreedController::Current();
    auto machine = station->machineHandler;
    auto look = machine->oscilloscopeMaterial();
    ASSERT_TRUE(look && look->shader());
    EXPECT_EQ(look->shader()->name(), kOscilloscopeShader);
    ASSERT_GE(machine->oscilloscopeRenderers.size(), 2u) << "a screen each side of the door";
    for (const auto& r : machine->oscilloscopeRenderers) {
        EXPECT_EQ(r->sharedMaterial(), look) << r->gameObject()->name() << ": the one look";
        EXPECT_TRUE(r->gameObject()->activeInHierarchy()) << r->gameObject()->name();
    }
    const float speed = machine->oscilloscopeSpeed(), frequency = machine->oscilloscopeOriginalFrequency();
    EXPECT_GT(speed, 0.0f);
    EXPECT_GT(frequency, 0.0f);
    EXPECT_FLOAT_EQ(look->GetFloat(CrossBreedMachine::OSCILLOSCOPE_SPEED_NAME), speed) << "its own speed";
    const auto timeOf = [&] { return look->GetFloat(CrossBreedMachine::OSCILLOSCOPE_TIME_NAME); };
    const auto frequencyOf = [&] { return look->GetFloat(CrossBreedMachine::OSCILLOSCOPE_FREQUENCY_NAME); };
    const float still = timeOf();
    Frames(30);
    EXPECT_EQ(timeOf(), still) << "the wave waits for the show";

    ASSERT_NO_FATAL_FAILURE(PullTheLever());
    // Frame by frame through the show: the time steps by (1 + 19 k) dt times the speed and the
    // frequency is (1 + 9 k) times its own, k the grinder's speed over 600 (at most 1).
    float timer = machine->animationTimer(), time = timeOf();
    bool slow = false, middle = false, fastest = false;
    int frames = 0;
    while (machine->animationTimer() < 9.5f && frames++ < 2000) {
        Frames(1);
        const float dt = machine->animationTimer() - timer;
        timer = machine->animationTimer();
        const float k = std::clamp(machine->grinderSpeedCurve.Evaluate(timer) / 600.0f, 0.0f, 1.0f);
        SCOPED_TRACE("show time " + std::to_string(timer) + ", k " + std::to_string(k));
        const float want = (1.0f + 19.0f * k) * dt * speed;
        EXPECT_NEAR(timeOf() - time, want, 1e-3f * want + 1e-5f);
        EXPECT_NEAR(frequencyOf(), (1.0f + 9.0f * k) * frequency, 1e-4f * frequency);
        EXPECT_FLOAT_EQ(timeOf(), machine->oscilloscopeTime());
        time = timeOf();
        slow = slow || k < 0.05f;
        middle = middle || (k > 0.3f && k < 0.7f);
        fastest = fastest || k > 0.999f;
    }
    EXPECT_TRUE(slow && middle && fastest) << "the grinder ran slow, in between and at full speed";
    EXPECT_GT(time - still, 20.0f * speed) << "it ran on";
}

TEST_F(CrossBreedHosted, BreedingThePlantWithItsOwnAttributesSavesItAsACrossBreedAndMakesItAnew) {
    ASSERT_NO_FATAL_FAILURE(EnterStation());
    auto station = CrossBreedController::Current();
    auto data = GameManager::Instance()->applicationDataManager;
    auto before = station->currentPlant;
    ASSERT_TRUE(before && before->saveData);
    const int id = before->saveData->id;
    ASSERT_FALSE(data->GetDataForPlantId(id)->isCrossBred);
    // A pull waiting for the next idle tick is dropped.
    station->CrossBreedLeverPulled();
    station->CrossBreedWithBreedAttributes();
    ASSERT_TRUE(station->currentPlant);
    EXPECT_NE(station->currentPlant, before) << "made anew";
    EXPECT_EQ(station->currentPlant->saveData ? station->currentPlant->saveData->id : -1, id);
    EXPECT_EQ(station->currentPlant->transform()->parent(), station->currentCharacterAttachPoint)
        << "in the left bottle";
    EXPECT_TRUE(station->currentPlant->ignoreMovementAndCollision);
    EXPECT_TRUE(station->currentPlant->bottleFitter) << "fitted to its bottle again";
    EXPECT_TRUE(data->GetDataForPlantId(id)->isCrossBred);
    EXPECT_EQ(data->GetCurrentPlantId(), id);
    Frames(30);
    EXPECT_EQ(station->state(), CrossBreedController::State::Idle) << "the dropped pull starts nothing";
    EXPECT_FALSE(station->lever->pulled());
    EXPECT_FALSE(station->machineHandler->isAnimating());
    // As written.
    DataManager::Reset();
    ApplicationDataManager loaded(GameManager::Instance()->plantHub);
    ASSERT_TRUE(loaded.GetDataForPlantId(id));
    EXPECT_TRUE(loaded.GetDataForPlantId(id)->isCrossBred);
    EXPECT_EQ(loaded.GetCurrentPlantId(), id);
}

TEST_F(CrossBreedHosted, AStateOutsideTheStationsIsLoggedAndGoesBackToIdle) {
    ASSERT_NO_FATAL_FAILURE(EnterStation());
    auto station = CrossBreedController::Current();
    station->ForceStateForTesting(9);
    Frames(2);
    EXPECT_EQ(station->state(), CrossBreedController::State::Idle);
    EXPECT_GE(CountLogs(engine::LogType::Error, "state 9"), 1);
    // Still working: a lever pull is taken.
    station->CrossBreedLeverPulled();
    ASSERT_TRUE(FramesUntil([&] { return station->state() == CrossBreedController::State::CameraPan; }, 2.0));
}

} // namespace
} // namespace Gruvio

namespace Gruvio {
namespace {

using engine::Ref;

// A flat square `size` across facing the camera, at `at`, drawn in `look`.
Ref<engine::GameObject> NeckProbe(const char* name, const engine::Vector3& at, float size,
                                  const Ref<engine::Material>& look) {
    const float h = 0.5f * size;
    auto mesh = engine::MakeRef<engine::Mesh>();
    mesh->SetVertices({{-h, -h, 0.0f}, {h, -h, 0.0f}, {h, h, 0.0f}, {-h, h, 0.0f}});
    mesh->SetNormals(std::vector<engine::Vector3>(4, engine::Vector3(0.0f, 0.0f, -1.0f)));
    mesh->SetColors(std::vector<engine::Color>(4, engine::Color(1.0f, 0.0f, 0.0f, 1.0f)));
    mesh->SetUVs(std::vector<engine::Vector2>(4, engine::Vector2(0.0f)));
    mesh->SetTriangles({0, 2, 1, 0, 3, 2});
    auto go = engine::GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(look);
    return go;
}

TEST_F(CrossBreedHosted, TheGlassBottlesNeckMasksHideWhatOfAPlantStandsBesideTheNeckButNotInside) {
    ASSERT_NO_FATAL_FAILURE(EnterStation());
    auto station = CrossBreedController::Current();
    for (const auto& bottle : {station->currentBottle, station->partnerBottle}) {
        SCOPED_TRACE(bottle->gameObject()->name());
        ASSERT_TRUE(bottle->topOfContainerMask && bottle->topOfContainerPivot);
        EXPECT_TRUE(bottle->topOfContainerMask->gameObject()->activeInHierarchy()) << "the mask shows";
        auto mask = bottle->topOfContainerMask->gameObject()->GetComponent<engine::MeshRenderer>();
        ASSERT_TRUE(mask && mask->sharedMaterial() && mask->sharedMaterial()->shader());
        EXPECT_EQ(mask->sharedMaterial()->shader()->name(), kNeckMaskShader);
        auto glass = bottle->transform()->Find("Glass");
        ASSERT_TRUE(glass) << "the bottle has its glass";
        auto look = glass->gameObject()->GetComponent<engine::MeshRenderer>()->sharedMaterial();
        ASSERT_TRUE(look && look->shader());
        EXPECT_EQ(look->shader()->name(), kSeeThroughPropsShader);
        EXPECT_GE(look->renderQueue(), engine::RenderQueue::Transparent) << "drawn over the plant inside";
    }
    auto fitter = station->currentPlant->gameObject()->GetComponent<BottleFitter>();
    EXPECT_TRUE(fitter && fitter->useTopBottleMask) << "the lily's fit keeps the mask";

    // The plant's own look: its body's colour-swap material, copied in a colour the station has nowhere.
    Ref<engine::Material> body;
    for (const auto& r : station->currentPlant->gameObject()->GetComponentsInChildren<engine::Renderer>())
        if (r->sharedMaterial() && r->sharedMaterial()->shader() &&
            r->sharedMaterial()->shader()->name() == kColorSwapShader) {
            body = r->sharedMaterial();
            break;
        }
    ASSERT_TRUE(body) << "the plant is drawn with the colour-swap look";
    auto magenta = engine::MakeRef<engine::Material>(*body);
    for (const char* colour : kColorSetProperties) magenta->SetColor(colour, engine::Color(1.0f, 0.0f, 1.0f, 1.0f));
    magenta->SetFloat("_RimStrength", 0.0f);
    magenta->SetFloat("_TintAmount", 0.0f);
    // Beside the neck of the left bottle, a little in front of it, and low inside its glass (between
    // its ribs).
    const engine::Vector3 neck = station->currentBottle->topOfContainerPivot->position();
    auto beside = NeckProbe("BesideTheNeck", neck + engine::Vector3(1.3f, -0.3f, -0.3f), 0.3f, magenta);
    auto inside =
        NeckProbe("InsideTheGlass",
                  station->currentBottle->transform()->position() + engine::Vector3(0.45f, 0.9f, -0.8f), 0.2f, magenta);
    const auto seen = [&](const Ref<engine::GameObject>& probe) {
        const engine::Vector3 s = station->camera->WorldToScreenPoint(probe->transform()->position());
        auto shot = engine::ScreenCapture::CaptureScreenshotAsTexture();
        const engine::Color c = shot->GetPixel(static_cast<int>(s.x), static_cast<int>(s.y));
        return c.r - c.g > 0.25f && c.b - c.g > 0.25f;
    };
    engine::Display::SetPartialRedraws(false);
    Frames(2);
    EXPECT_FALSE(seen(beside)) << "what stands beside the neck is hidden";
    EXPECT_TRUE(seen(inside)) << "what stands inside the glass shows through it";
    station->currentBottle->SetTopMaskEnabled(false);
    Frames(2);
    EXPECT_TRUE(seen(beside)) << "without the mask it shows";
    EXPECT_TRUE(seen(inside));
    station->currentBottle->SetTopMaskEnabled(true);
    Frames(2);
    EXPECT_FALSE(seen(beside)) << "hidden again";
    engine::Display::SetPartialRedraws(true);
}

TEST_F(CrossBreedHosted, EachPipesBulgeIsSizedByItsParentsWeightAndRidesItsWallDownAsTheShowRuns) {
    ASSERT_NO_FATAL_FAILURE(EnterStation());
    auto station = CrossBreedController::Current();
    auto machine = station->machineHandler;
    ASSERT_TRUE(machine->splineA && machine->splineB && machine->bulgeA && machine->bulgeB);
    auto hub = MaterialHub::Instance();
    ASSERT_TRUE(hub && hub->pipeDeformMaterial && hub->pipeDeformMaterial->shader());
    EXPECT_EQ(hub->pipeDeformMaterial->shader()->name(), kPipeDeformShader) << "the game's pipe material";
    struct Pipe {
        const char* name;
        const std::vector<Ref<engine::Renderer>>& renderers;
        Ref<engine::Material> material;
        std::shared_ptr<SplinePath> spline;
        Ref<engine::Transform> bulge;
        Ref<CharacterPlant> parent;
    };
    const Pipe pipes[] = {
        {"A, the current plant's", machine->deformRenderersA, machine->deformMaterialA(), machine->splineA,
         machine->bulgeA, station->currentPlant},
        {"B, the partner's", machine->deformRenderersB, machine->deformMaterialB(), machine->splineB, machine->bulgeB,
         station->crossBreedPlant},
    };
    ASSERT_NE(machine->deformMaterialA(), machine->deformMaterialB()) << "a copy for each pipe";
    const auto bulgeOf = [](const Pipe& p) { return p.material->GetVector(CrossBreedMachine::BULGE_PROPERTY_NAME); };
    // The pipe's wall as drawn: the world points of its tube's mesh.
    std::vector<std::vector<engine::Vector3>> walls;
    for (const Pipe& p : pipes) {
        SCOPED_TRACE(p.name);
        ASSERT_TRUE(p.material);
        EXPECT_NE(p.material, hub->pipeDeformMaterial);
        ASSERT_GE(p.renderers.size(), 2u) << "the tube and its collars";
        for (const auto& r : p.renderers) EXPECT_EQ(r->sharedMaterial(), p.material) << r->gameObject()->name();
        auto filter = p.renderers.front()->gameObject()->GetComponent<engine::MeshFilter>();
        ASSERT_TRUE(filter && filter->sharedMesh());
        std::vector<engine::Vector3> wall;
        for (const auto& v : filter->sharedMesh()->vertices())
            wall.push_back(p.renderers.front()->transform()->TransformPoint(v));
        walls.push_back(wall);
        EXPECT_EQ(bulgeOf(p).w, 0.0f) << "no bulge before the show";
    }
    const auto nearestWall = [&](std::size_t pipe, const engine::Vector3& at) {
        float d = 1e9f;
        for (const auto& w : walls[pipe]) d = std::min(d, glm::length(w - at));
        return d;
    };

    ASSERT_NO_FATAL_FAILURE(PullTheLever());
    ASSERT_TRUE(machine->isAnimating());
    // Through the show: each bulge keeps its parent's size, lies on its pipe's spline with the
    // wall round it within its swell's reach, runs down, and the wall shakes round it.
    const float reach = hub->pipeDeformMaterial->GetFloat("_BulgeReach");
    float lastY[2] = {1e9f, 1e9f};
    bool shook[2] = {false, false};
    int samples = 0;
    while (machine->animationTimer() < machine->animationTime) {
        ASSERT_TRUE(
            FramesUntil([&, t = machine->animationTimer()] { return machine->animationTimer() > t + 0.45f; }, 2.0));
        if (machine->animationTimer() < 0.0f) continue;
        ++samples;
        for (std::size_t i = 0; i < 2; ++i) {
            const Pipe& p = pipes[i];
            SCOPED_TRACE(std::string(p.name) + " at " + std::to_string(machine->animationTimer()));
            const engine::Vector4 b = bulgeOf(p);
            const float weight = static_cast<float>(p.parent->blueprint->weight);
            EXPECT_FLOAT_EQ(b.w, CrossBreedMachine::BulgeScale(weight * 0.25f)) << "weight " << weight;
            EXPECT_LT(glm::length(engine::Vector3(b) - p.bulge->position()), 1e-4f) << "where its carrier is";
            EXPECT_LT(nearestWall(i, engine::Vector3(b)), reach * b.w) << "the swell reaches the wall";
            EXPECT_GT(nearestWall(i, engine::Vector3(b)), 0.3f) << "inside the tube, not on its wall";
            EXPECT_LE(b.y, lastY[i] + 1e-3f) << "it runs down";
            lastY[i] = b.y;
            const engine::Vector4 skewAt = p.material->GetVector(CrossBreedMachine::SKEW_POSITION_NAME);
            EXPECT_LT(glm::length(engine::Vector3(skewAt) - engine::Vector3(b)), 1e-4f) << "the shake is round it";
            if (glm::length(engine::Vector3(p.material->GetVector(CrossBreedMachine::SKEW_PROPERTY_NAME))) > 0.01f)
                shook[i] = true;
        }
    }
    EXPECT_GE(samples, 8);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(shook[i]) << pipes[i].name;
        EXPECT_LT(lastY[i], pipes[i].spline->GetPoint(0.0f).y - 10.0f) << pipes[i].name << " went down its pipe";
    }
    // Through: the bulges rest at the pipes' ends and the shake is over.
    Frames(30);
    for (const Pipe& p : pipes) {
        SCOPED_TRACE(p.name);
        EXPECT_LT(glm::length(engine::Vector3(bulgeOf(p)) - p.spline->GetPoint(1.0f)), 1e-3f);
        EXPECT_LT(glm::length(engine::Vector3(p.material->GetVector(CrossBreedMachine::SKEW_PROPERTY_NAME))), 1e-3f);
    }
}

// A seed dropped anywhere over the rail rolls quickly along it into the partner's bottle, even from
// the far-left place of a full carousel of five bags; with the catch away it rolls its length along
// the rail, stops and vanishes when its life runs out.
TEST_F(CrossBreedHosted, ASeedDroppedAnywhereAlongTheRailRollsQuicklyIntoThePartnersBottle) {
    ASSERT_NO_FATAL_FAILURE(EnterWithTheCarouselIn());
    auto station = CrossBreedController::Current();
    auto selector = station->crossBreedSelector;
    ASSERT_TRUE(selector && selector->seedBottleReceiver && selector->seedBottleReceiver->receiverCollider);
    auto receiver = selector->seedBottleReceiver;
    const float catchLeft = receiver->receiverCollider->bounds().min().x;
    const auto& bags = selector->bags();
    ASSERT_EQ(bags.size(), 2u);
    const float spawnY = bags[0].seedSpawn->position().y;
    const float boxesX = selector->selectorBoxParent->position().x;
    struct Case {
        const char* where;
        float x;
    };
    const Case cases[] = {
        {"under the first bag", bags[0].seedSpawn->position().x},
        {"under the second bag", bags[1].seedSpawn->position().x},
        {"at the rail's left end", station->backgroundRails->transform()->Find("Rail0")->position().x - 1.0f},
        {"under a full carousel's far-left bag",
         boxesX - static_cast<float>(CrossBreedSelector::BOXES_COUNT - 1) * CrossBreedSelector::BOX_DISTANCE},
    };
    auto pivot = engine::GameObject::Create("TestDropPlace");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        ASSERT_TRUE(FramesUntil([&] { return selector->seedsInUse() == 0; }, 5.0));
        pivot->transform()->SetPosition({c.x, spawnY, 0.0f});
        auto seed = selector->GetSeed();
        ASSERT_TRUE(seed);
        seed->plantType = PlantTypeID::FlowerLily;
        seed->Appear(pivot->transform());
        seed->FallStart(true);
        const int impacts = receiver->impacts();
        ASSERT_TRUE(FramesUntil([&] { return seed->rolling() || !seed->gameObject()->activeSelf(); }, 3.0));
        ASSERT_TRUE(seed->rolling()) << "it landed on the rail";
        const float landedAt = engine::Time::time();
        // (the first bag hangs over the catch itself)
        const float distance = std::max(0.0f, catchLeft - seed->railStartPosition().x);
        ASSERT_TRUE(
            FramesUntil([&] { return receiver->impacts() > impacts || !seed->gameObject()->activeSelf(); }, 3.0));
        EXPECT_EQ(receiver->impacts(), impacts + 1) << "the seed reached the bottle before its life ran out";
        // It rolls up to 75 a second: a seed landing 7 away is in the bottle within half a second.
        EXPECT_LT(engine::Time::time() - landedAt, distance / 40.0f + 0.3f) << "from " << distance << " away";
        EXPECT_TRUE(seed->inFlight()) << "it hops into the bottle";
    }

    // With the catch away a seed rolls its length along the rail and stops there until it vanishes.
    ASSERT_TRUE(FramesUntil([&] { return selector->seedsInUse() == 0; }, 5.0));
    receiver->receiverCollider->SetEnabled(false);
    pivot->transform()->SetPosition({bags[1].seedSpawn->position().x, spawnY, 0.0f});
    auto seed = selector->GetSeed();
    ASSERT_TRUE(seed);
    seed->Appear(pivot->transform());
    seed->FallStart(true);
    const float droppedAt = engine::Time::time();
    ASSERT_TRUE(FramesUntil([&] { return seed->rolling(); }, 3.0));
    Frames(45);
    const engine::Vector3 end = seed->railStartPosition() + seed->railDirection * CrossBreedSeed::kRollLength;
    EXPECT_NEAR(seed->transform()->position().x, end.x, 1e-3f) << "it stopped at its roll's end";
    ASSERT_TRUE(FramesUntil([&] { return !seed->gameObject()->activeSelf(); }, 3.0));
    EXPECT_NEAR(engine::Time::time() - droppedAt, CrossBreedSeed::LIFETIME, 2.0f / 60.0f) << "it lived its 2 s";
    engine::Object::Destroy(pivot);
}

// A tap on a bag pops a seed out by the pressed look: quicker than a pull and past its grown-out
// size, under the bag's spawn point, and it drops once the pop is through.
TEST_F(CrossBreedHosted, ATapOnABagPopsASeedOutPastItsSizeAndDropsItOnceThePopIsThrough) {
    ASSERT_NO_FATAL_FAILURE(EnterWithTheCarouselIn());
    auto station = CrossBreedController::Current();
    auto selector = station->crossBreedSelector;
    ASSERT_TRUE(FramesUntil([&] { return selector->IsStationary(); }, 10.0));
    const auto& bag = selector->bags().front();
    const engine::Vector2 at =
        OnScreen(*station->camera, bag.object->transform()->position() + engine::Vector3(0.0f, -0.4f, 0.0f));
    Press(at, 3);
    Release(at, 0);
    engine::Ref<CrossBreedSeed> seed;
    ASSERT_TRUE(FramesUntil(
        [&] {
            for (const auto& s : selector->seeds())
                if (s->gameObject()->activeSelf()) seed = s;
            return seed != nullptr;
        },
        2.0))
        << "the tap brought a seed out";
    ASSERT_EQ(seed->state(), CrossBreedSeed::StateEnum::Appear);
    EXPECT_TRUE(seed->pressed()) << "a tapped seed pops by the pressed curves";
    EXPECT_EQ(seed->plantType, bag.plantType);
    float biggest = 0.0f;
    int popped = 0;
    while (seed->state() == CrossBreedSeed::StateEnum::Appear && popped < 120) {
        // (it plays at 2.5 times its speed: it was dropped as it came out)
        const float t = 2.5f * (engine::Time::time() - seed->appearTime());
        const float scale = seed->transform()->localScale().x;
        // (it follows the curve once a frame, in the frame's order: this frame's point or the last's)
        const float step = 2.5f / 60.0f;
        EXPECT_LT(std::min(std::abs(scale - seed->pressedScaleCurve.Evaluate(t)),
                           std::abs(scale - seed->pressedScaleCurve.Evaluate(t - step))),
                  1e-3f)
            << "at " << t;
        const engine::Vector3 expected =
            bag.seedSpawn->position() - bag.seedSpawn->up() * seed->pressedOffsetCurve.Evaluate(t);
        // (the bag springs back after the seed has followed it this frame)
        EXPECT_LT(glm::distance(seed->transform()->position(), expected), 0.35f) << "at " << t;
        biggest = std::max(biggest, scale);
        ++popped;
        Frames(1);
    }
    EXPECT_EQ(seed->state(), CrossBreedSeed::StateEnum::Fall) << "it dropped once the pop was through";
    EXPECT_GT(biggest, seed->onAppearScaleCurve.Evaluate(seed->onAppearScaleCurve.length()) + 0.1f)
        << "it popped out past a pulled seed's size";
    EXPECT_LE(popped, static_cast<int>(seed->AppearDuration() / 2.5f * 60.0f) + 2) << "the pop is quick";
    ASSERT_TRUE(FramesUntil([&] { return selector->seedBottleReceiver->impacts() > 0; }, 3.0))
        << "it rolled into the bottle";
}

// A seed pulled a little out of a bag and let go slowly shrinks back up into the bag, following the
// bag's spawn point as it swings, and is put back in the pool.
TEST_F(CrossBreedHosted, ASeedPulledALittleAndLetGoShrinksBackUpIntoItsSwingingBag) {
    ASSERT_NO_FATAL_FAILURE(EnterWithTheCarouselIn());
    auto station = CrossBreedController::Current();
    auto selector = station->crossBreedSelector;
    ASSERT_TRUE(FramesUntil([&] { return selector->IsStationary(); }, 10.0));
    const auto& bag = selector->bags().front();
    const engine::Vector3 grab = bag.object->transform()->position() + engine::Vector3(0.0f, -0.4f, 0.0f);
    Press(OnScreen(*station->camera, grab), 3);
    for (int i = 1; i <= 40; ++i)
        Move(OnScreen(*station->camera, grab + engine::Vector3(0.0f, -0.3f * float(i) / 40.0f, 0.0f)));
    engine::Ref<CrossBreedSeed> seed;
    for (const auto& s : selector->seeds())
        if (s->gameObject()->activeSelf()) seed = s;
    ASSERT_TRUE(seed) << "the pull brought a seed out";
    ASSERT_EQ(seed->state(), CrossBreedSeed::StateEnum::Appear);
    EXPECT_FALSE(seed->pressed()) << "a pulled seed grows by the appear curves";
    Release(OnScreen(*station->camera, grab + engine::Vector3(0.0f, -0.3f, 0.0f)), 1);
    ASSERT_EQ(seed->state(), CrossBreedSeed::StateEnum::Hide) << "let go slowly, it goes back";
    ASSERT_EQ(seed->appearPivot(), bag.seedSpawn);
    float lastY = seed->hideLocalToPivotPosition().y;
    float lastScale = seed->transform()->localScale().x;
    int frames = 0;
    while (seed->gameObject()->activeSelf() && frames < 240) {
        Frames(1);
        ++frames;
        if (!seed->gameObject()->activeSelf()) break;
        const engine::Vector3 local = seed->hideLocalToPivotPosition();
        EXPECT_GT(local.y, lastY) << "it rises into the bag";
        EXPECT_LT(local.y, 2.0f);
        EXPECT_LT(seed->transform()->localScale().x, lastScale) << "it shrinks";
        // (the bag swings on after the seed has followed it this frame)
        EXPECT_LT(glm::distance(seed->transform()->position(), bag.seedSpawn->TransformPoint(local)), 0.1f)
            << "it follows the bag's spawn point";
        lastY = local.y;
        lastScale = seed->transform()->localScale().x;
    }
    EXPECT_FALSE(seed->gameObject()->activeSelf()) << "back in the pool";
    EXPECT_EQ(seed->state(), CrossBreedSeed::StateEnum::None);
    EXPECT_EQ(selector->seedBottleReceiver->impacts(), 0) << "no seed dropped";
}

// Held, the lever squats wider and shorter as the hold goes on, trembling the more the further it
// is pulled; let go early it eases back to its size; pulled all the way the snap swells it and it
// settles back to its size.
TEST_F(CrossBreedHosted, TheHeldLeverSquatsAndTremblesEasesBackWhenLetGoAndSwellsAtTheSnap) {
    ASSERT_NO_FATAL_FAILURE(EnterStation());
    auto station = CrossBreedController::Current();
    auto lever = station->lever;
    ASSERT_TRUE(lever && lever->grip);
    const auto size = [&] { return lever->transform()->localScale(); };
    EXPECT_NEAR(size().y, 1.0f, 1e-4f) << "at rest it has its own size";
    const engine::Vector3 grip = lever->grip->position();
    const auto at = [&](float dx) { return OnScreen(*station->camera, grip + engine::Vector3(dx, 0.0f, 0.0f)); };
    Press(at(0.0f), 2);
    ASSERT_TRUE(lever->held());
    // Pulled part way and held there.
    for (int i = 1; i <= 20; ++i) Move(at(-2.4f * float(i) / 20.0f));
    Frames(30);
    ASSERT_TRUE(lever->held());
    ASSERT_FALSE(lever->pulled());
    ASSERT_GT(lever->pullLerp(), 0.3f);
    const engine::Vector3 squat = lever->HoldScale();
    EXPECT_GT(squat.x, 1.05f) << "it squats wider";
    EXPECT_LT(squat.y, 0.9f) << "and shorter";
    float lowest = 2.0f, highest = 0.0f;
    for (int i = 0; i < 30; ++i) {
        Move(at(-2.4f), 1);
        const float tremble = size().y / lever->HoldScale().y;
        EXPECT_GE(tremble, 1.0f - 1e-5f);
        EXPECT_LE(tremble, 1.0f + 0.02f * lever->vibrationOverLength.Evaluate(lever->pullLerp()) + 1e-5f);
        lowest = std::min(lowest, tremble);
        highest = std::max(highest, tremble);
    }
    EXPECT_GT(highest - lowest, 1e-4f) << "it trembles";
    // Let go early: it springs back and eases back to its size.
    Release(at(-2.4f), 2);
    ASSERT_FALSE(lever->held());
    ASSERT_TRUE(FramesUntil([&] { return glm::distance(size(), engine::Vector3(1.0f)) < 1e-3f; }, 3.0))
        << "it eased back to its size";

    // Pulled all the way: the snap swells it past its size, and it settles back.
    ASSERT_TRUE(FramesUntil([&] { return lever->pullLerp() < 0.01f; }, 3.0));
    const engine::Vector3 rest = lever->grip->position();
    const auto from = [&](float dx) { return OnScreen(*station->camera, rest + engine::Vector3(dx, 0.0f, 0.0f)); };
    Press(from(0.0f), 2);
    ASSERT_TRUE(lever->held());
    for (int i = 1; i <= 40 && !lever->pulled(); ++i) Move(from(-6.0f * float(i) / 30.0f));
    ASSERT_TRUE(lever->pulled());
    Release(from(-8.0f), 0);
    float biggest = 0.0f;
    ASSERT_TRUE(FramesUntil(
        [&] {
            biggest = std::max(biggest, size().y);
            return lever->finalLerp() > lever->finalSnapSizeCurve.length() + 0.5f;
        },
        3.0));
    EXPECT_GT(biggest, 1.08f) << "the snap swelled it";
    EXPECT_NEAR(size().y, lever->finalSnapSizeCurve.Evaluate(lever->finalSnapSizeCurve.length()), 1e-3f)
        << "and it settled back to its size";
}

// The plant standing still in its bottle keeps its legs going: shifted over, its legs stretch after it.
TEST_F(CrossBreedHosted, ThePlantHeldStillInItsBottleKeepsItsLegsGoing) {
    ASSERT_NO_FATAL_FAILURE(EnterStation());
    auto station = CrossBreedController::Current();
    auto plant = station->currentPlant;
    ASSERT_TRUE(plant && plant->ignoreMovementAndCollision) << "the plant stands still in its bottle";
    auto legs = plant->legs.As<CharacterProceduralLegs>();
    ASSERT_TRUE(legs && !legs->legs.empty()) << "the lily walks on legs";
    ASSERT_TRUE(FramesUntil([&] { return station->IsSelectingPlant(); }, 10.0));
    Frames(30);
    const float before = legs->maxLegDeformation;
    EXPECT_GT(before, 0.0f) << "the legs are solved each frame";
    // Shifted over, its feet keep their footing a moment and the legs stretch after the body.
    plant->transform()->SetPosition(plant->transform()->position() + engine::Vector3(1.5f, 0.0f, 0.0f));
    ASSERT_TRUE(FramesUntil([&] { return std::abs(legs->maxLegDeformation - before) > 0.05f; }, 3.0))
        << "the legs followed the shifted plant";
}

// Each bag's seed looks like its plant's seed kind: the lily's is a kind-A seed, the alga's a kind-B
// one, each seed drawn in its own tinted copy of its look.
TEST_F(CrossBreedHosted, EachBagsSeedWearsTheLookOfItsPlantsSeedKind) {
    ASSERT_NO_FATAL_FAILURE(EnterWithTheCarouselIn());
    auto station = CrossBreedController::Current();
    auto selector = station->crossBreedSelector;
    const struct {
        PlantTypeID plant;
        SeedType seed;
    } cases[] = {{PlantTypeID::FlowerLily, SeedType::A}, {PlantTypeID::AlgaeWaterMelonSnow, SeedType::B}};
    std::vector<engine::Color> looks;
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.plant));
        const auto& bags = selector->bags();
        const auto bag = std::find_if(bags.begin(), bags.end(), [&](const auto& b) { return b.plantType == c.plant; });
        ASSERT_NE(bag, bags.end());
        EXPECT_EQ(bag->seedType, c.seed) << "the bag knows its plant's seed kind";
        ASSERT_TRUE(FramesUntil([&] { return selector->seedsInUse() == 0 && selector->IsStationary(); }, 10.0));
        const engine::Vector2 at =
            OnScreen(*station->camera, bag->object->transform()->position() + engine::Vector3(0.0f, -0.4f, 0.0f));
        Press(at, 3);
        Release(at, 1);
        engine::Ref<CrossBreedSeed> seed;
        for (const auto& s : selector->seeds())
            if (s->gameObject()->activeSelf()) seed = s;
        ASSERT_TRUE(seed) << "the tap brought a seed out";
        EXPECT_EQ(seed->plantType, c.plant);
        EXPECT_EQ(seed->seedType(), c.seed);
        ASSERT_TRUE(seed->look());
        const engine::Color want = CrossBreedSeed::LookOf(c.seed);
        EXPECT_NEAR(seed->look()->color().g, want.g, 1e-4f);
        EXPECT_NEAR(seed->look()->color().b, want.b, 1e-4f);
        const auto renderers = seed->gameObject()->GetComponentsInChildren<engine::Renderer>(true);
        ASSERT_FALSE(renderers.empty());
        for (const auto& r : renderers) EXPECT_EQ(r->sharedMaterial(), seed->look()) << "drawn in its look";
        looks.push_back(seed->look()->color());
    }
    ASSERT_EQ(looks.size(), 2u);
    EXPECT_GT(std::abs(looks[0].r - looks[1].r) + std::abs(looks[0].g - looks[1].g) + std::abs(looks[0].b - looks[1].b),
              0.2f)
        << "the two kinds look different";
}

// Each seed kind has its own model: a tap on the lily's bag (kind A), the alga's (kind B) and, with
// the special plant found, its bag (kind C) lets out a seed drawn with its kind's model, the pooled
// seeds changing model as they are reused. The bags, their labels, the cord, the rails and the
// seeds hang on the bags' own layer, which the station's camera draws; once the machine starts the
// rails leave it for the default layer while the bags stay on it.
TEST_F(CrossBreedHosted, EachBagsSeedIsDrawnWithItsKindsOwnModelOnTheBagsOwnLayer) {
    Enter();
    GameManager::Instance()->applicationDataManager->UnlockPlant(kSpecial, false);
    ASSERT_TRUE(LabController::Current()->workStations[1]->LoadScene());
    ASSERT_TRUE(FramesUntil(&InStation, 20.0));
    auto station = CrossBreedController::Current();
    auto selector = station->crossBreedSelector;
    ASSERT_TRUE(FramesUntil([&] { return !selector->introRunning(); }, 10.0));
    const int bagsLayer = LayerMask::NameToLayer(CrossBreedController::SEEED_BAGS_LAYER_NAME);
    const int defaultLayer = LayerMask::NameToLayer(CrossBreedController::DEFAULT_LAYER_NAME);
    ASSERT_GT(bagsLayer, 0) << "the game's layer map names the bags' layer";
    ASSERT_EQ(defaultLayer, 0);
    EXPECT_NE(station->camera->cullingMask() & (1 << bagsLayer), 0) << "the station's camera draws the bags";
    ASSERT_EQ(selector->bags().size(), 3u) << "three kinds unlocked";
    // Everything drawn of it is on the bags' layer.
    const auto onBagsLayer = [&](const engine::Ref<engine::GameObject>& go) {
        const auto drawn = go->GetComponentsInChildren<engine::Renderer>(true);
        if (drawn.empty()) return false;
        for (const auto& r : drawn)
            if (r->gameObject()->layer() != bagsLayer) return false;
        return true;
    };
    for (const auto& bag : selector->bags()) {
        SCOPED_TRACE(ToString(bag.plantType));
        EXPECT_TRUE(onBagsLayer(bag.object)) << "the bag and its label";
    }
    ASSERT_TRUE(selector->rope.mesh.rootTrans && station->backgroundRails);
    EXPECT_TRUE(onBagsLayer(selector->rope.mesh.rootTrans->gameObject())) << "the cord";
    EXPECT_TRUE(onBagsLayer(station->backgroundRails)) << "the rails";

    const struct {
        PlantTypeID plant;
        SeedType seed;
        const char* model;
    } cases[] = {{PlantTypeID::FlowerLily, SeedType::A, "CrossBreedSeed"},
                 {PlantTypeID::AlgaeWaterMelonSnow, SeedType::B, "CrossBreedSeedB"},
                 {kSpecial, SeedType::C, "CrossBreedSeedC"},
                 {PlantTypeID::FlowerLily, SeedType::A, "CrossBreedSeed"}};
    std::vector<const engine::Mesh*> shown;
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.plant));
        const auto want = ScopedAssets::Load<engine::Mesh>(std::string("Models/") + c.model + ".mesh");
        ASSERT_TRUE(want) << c.model << " is in the game's content";
        ASSERT_TRUE(FramesUntil([&] { return selector->seedsInUse() == 0 && selector->IsStationary(); }, 10.0));
        const auto& bags = selector->bags();
        const auto bag = std::find_if(bags.begin(), bags.end(), [&](const auto& b) { return b.plantType == c.plant; });
        ASSERT_NE(bag, bags.end());
        EXPECT_EQ(bag->seedType, c.seed);
        const engine::Vector2 at =
            OnScreen(*station->camera, bag->object->transform()->position() + engine::Vector3(0.0f, -0.4f, 0.0f));
        Press(at, 3);
        Release(at, 1);
        engine::Ref<CrossBreedSeed> seed;
        for (const auto& s : selector->seeds())
            if (s->gameObject()->activeSelf()) seed = s;
        ASSERT_TRUE(seed) << "the tap brought a seed out";
        EXPECT_EQ(seed->seedType(), c.seed);
        EXPECT_EQ(seed->shownMesh(), want) << "drawn with its kind's model";
        shown.push_back(seed->shownMesh().get());
        ASSERT_TRUE(FramesUntil([&] { return seed->state() == CrossBreedSeed::StateEnum::Fall; }, 2.0));
        EXPECT_TRUE(onBagsLayer(seed->gameObject())) << "it drops on the bags' layer";
    }
    EXPECT_NE(shown[0], shown[1]);
    EXPECT_NE(shown[1], shown[2]);
    EXPECT_NE(shown[0], shown[2]);

    ASSERT_TRUE(FramesUntil([&] { return selector->seedsInUse() == 0 && station->IsSelectingPlant(); }, 10.0));
    ASSERT_NO_FATAL_FAILURE(PullTheLever());
    for (const auto& r : station->backgroundRails->GetComponentsInChildren<engine::Renderer>(true))
        EXPECT_EQ(r->gameObject()->layer(), defaultLayer) << "the rails went to the default layer";
    for (const auto& bag : selector->bags()) EXPECT_TRUE(onBagsLayer(bag.object)) << "the bags stay";
}

// A seed caught by the bottle hops in under its own weight (ten to fifteen times the world's pull),
// pushed a little toward the bottle, tumbling as it goes.
TEST_F(CrossBreedHosted, ACaughtSeedHopsInUnderItsOwnWeightPushedTowardTheBottle) {
    ASSERT_NO_FATAL_FAILURE(EnterWithTheCarouselIn());
    auto station = CrossBreedController::Current();
    auto selector = station->crossBreedSelector;
    const auto& bags = selector->bags();
    ASSERT_EQ(bags.size(), 2u);
    const float dt = 1.0f / 60.0f;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(FramesUntil([&] { return selector->seedsInUse() == 0; }, 5.0));
        auto seed = selector->GetSeed();
        ASSERT_TRUE(seed);
        seed->Appear(bags[1].seedSpawn);
        seed->FallStart(true);
        ASSERT_TRUE(FramesUntil([&] { return seed->inFlight() || !seed->gameObject()->activeSelf(); }, 3.0));
        ASSERT_TRUE(seed->inFlight());
        EXPECT_NEAR(seed->transform()->position().z, selector->seedBottleReceiver->targetPositionForSeed->position().z,
                    1e-4f)
            << "it hops in line with the bottle's middle";
        const float weight = seed->fallingVelocity().y;
        const float toward =
            selector->seedBottleReceiver->targetPositionForSeed->position().x >= seed->transform()->position().x
                ? 1.0f
                : -1.0f;
        // (measured along the way to the bottle's middle)
        const float push = toward * seed->fallingVelocity().x;
        EXPECT_GE(weight, 10.0f);
        EXPECT_LE(weight, 15.0f);
        EXPECT_GE(push, 1.0f) << "toward the bottle's middle";
        EXPECT_LE(push, 3.0f);
        EXPECT_GT(glm::length(seed->angularVelocity()), 1000.0f) << "it tumbles";
        std::vector<engine::Vector3> at{seed->transform()->position()};
        for (int i = 0; i < 6; ++i) {
            Frames(1);
            at.push_back(seed->transform()->position());
        }
        for (std::size_t i = 1; i + 1 < at.size(); ++i) {
            const float up = (at[i + 1].y - 2.0f * at[i].y + at[i - 1].y) / (dt * dt);
            EXPECT_NEAR(up, weight * CrossBreedSeed::FlightGravity(), 2.0f) << "frame " << i;
            const float side = toward * (at[i + 1].x - 2.0f * at[i].x + at[i - 1].x) / (dt * dt);
            EXPECT_GT(side, 0.8f * push) << "frame " << i;
            EXPECT_LE(side, push + 0.05f) << "frame " << i;
        }
    }
}

// A dropped seed tumbles down on the bags' layer under the world's pull, and dropping into the
// partner's bottle it knocks the bottle once, just above its target, going in on the default layer.
TEST_F(CrossBreedHosted, ADroppedSeedTumblesDownAndKnocksTheBottleOnceAsItDropsIn) {
    ASSERT_NO_FATAL_FAILURE(EnterWithTheCarouselIn());
    auto station = CrossBreedController::Current();
    auto selector = station->crossBreedSelector;
    ASSERT_TRUE(selector->bottleTapAnimation &&
                selector->bottleTapAnimation->GetClip(CrossBreedSelector::kBottleTapClip));
    const auto& bags = selector->bags();
    ASSERT_EQ(bags.size(), 2u);
    const int defaultLayer = std::max(0, LayerMask::NameToLayer("Default"));
    // (the bags' layer, on a layer of its own here so that the switch shows)
    const int bagsLayer = LayerMask::NameToLayer("Plant");
    ASSERT_GT(bagsLayer, 0);
    ASSERT_NE(bagsLayer, defaultLayer);
    const float dt = 1.0f / 60.0f;
    auto glass = selector->seedBottleReceiver->gameObject()->transform()->parentPtr()->Find("CrossBreedBottle");
    ASSERT_TRUE(glass);
    // (dropped from high over the second bag, so that it falls for a while)
    auto drop = engine::GameObject::Create("TestDropPlace");
    drop->transform()->SetPosition(bags[1].seedSpawn->position() + engine::Vector3(0.0f, 3.0f, 0.0f));
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(FramesUntil([&] { return selector->seedsInUse() == 0; }, 5.0));
        auto seed = selector->GetSeed();
        ASSERT_TRUE(seed);
        seed->fallLayer = bagsLayer;
        seed->Appear(drop->transform());
        seed->FallStart(true);
        EXPECT_EQ(seed->gameObject()->layer(), bagsLayer) << "it falls on the bags' layer";
        const engine::Vector3 tumble = seed->tumble();
        EXPECT_GE(tumble.x, 5.0f);
        EXPECT_LE(tumble.x, 10.0f);
        EXPECT_GE(tumble.z, 10.0f);
        EXPECT_LE(tumble.z, 20.0f);
        EXPECT_LE(glm::length(tumble), CrossBreedSeed::kMaxTumble + 1e-4f);
        // Falling: pulled down by the world's gravity times its weight, turning by its tumble.
        Frames(1);
        std::vector<engine::Vector3> at{seed->transform()->position()};
        std::vector<engine::Quaternion> turn{seed->transform()->rotation()};
        for (int i = 0; i < 4; ++i) {
            Frames(1);
            if (seed->rolling()) break;
            at.push_back(seed->transform()->position());
            turn.push_back(seed->transform()->rotation());
        }
        ASSERT_GE(at.size(), 4u) << "it fell for some frames before landing";
        for (std::size_t i = 1; i + 1 < at.size(); ++i) {
            const float down = (at[i + 1].y - 2.0f * at[i].y + at[i - 1].y) / (dt * dt);
            EXPECT_NEAR(down, CrossBreedSeed::FlightGravity() * seed->mass, 2.0f) << "frame " << i;
            const float degrees = glm::degrees(glm::angle(glm::inverse(turn[i]) * turn[i + 1]));
            EXPECT_NEAR(degrees, glm::degrees(glm::length(tumble)) * dt, 1.0f) << "frame " << i;
        }
        const int taps = selector->bottleTaps();
        ASSERT_TRUE(FramesUntil([&] { return seed->inFlight() || !seed->gameObject()->activeSelf(); }, 3.0));
        ASSERT_TRUE(seed->inFlight());
        EXPECT_FALSE(seed->hasPlayedBottleTapAnimation());
        const int tapsAtCatch = selector->bottleTaps();
        EXPECT_LE(tapsAtCatch - taps, 1) << "at most its knock on the catch's side";
        const float targetY = selector->seedBottleReceiver->targetPositionForSeed->position().y;
        ASSERT_TRUE(
            FramesUntil([&] { return seed->hasPlayedBottleTapAnimation() || !seed->gameObject()->activeSelf(); }, 2.0));
        ASSERT_TRUE(seed->hasPlayedBottleTapAnimation()) << "it knocked dropping in";
        EXPECT_LT(seed->transform()->position().y - targetY, 1.0f);
        EXPECT_EQ(selector->bottleTaps(), tapsAtCatch + 1);
        EXPECT_EQ(seed->gameObject()->layer(), defaultLayer) << "in among what the bottle holds";
        EXPECT_TRUE(selector->bottleTapAnimation->IsPlaying(CrossBreedSelector::kBottleTapClip));
        Frames(3);
        EXPECT_GT(std::abs(glass->localScale().y - 1.0f), 0.005f) << "the bottle squats";
        ASSERT_TRUE(FramesUntil([&] { return !seed->gameObject()->activeSelf(); }, 2.0));
        EXPECT_EQ(selector->bottleTaps(), tapsAtCatch + 1) << "once";
        EXPECT_EQ(seed->gameObject()->layer(), defaultLayer);
        ASSERT_TRUE(FramesUntil([&] { return !selector->bottleTapAnimation->isPlaying(); }, 2.0));
        EXPECT_NEAR(glass->localScale().y, 1.0f, 1e-3f) << "and stands as it was";
    }
    engine::Object::Destroy(drop);
}

} // namespace
} // namespace Gruvio
