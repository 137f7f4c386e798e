// The cross-breed station as the app enters it from the lab's second place: the two bottles, the
// machine, the lever and the seed bags are placed (two unlocked plants: two bags 7 apart, the
// partner another kind than the current plant); a seed pulled down out of the alga's bag rolls
// into the partner's bottle and the partner is switched; the lever dragged all the way starts the
// show, the new plant is revealed 11.2 s after the pull and its music asked for 5 s later, the
// event names the current plant as both "Plant Name" and "Source A", and the new cross-breed is
// the saved current plant, kept by a save killed mid-write and standing in the lab afterwards. A
// state outside the station's is logged and goes back to idle.
#include "games/plant_lab/base/Tracking.h"
#include "games/plant_lab/game/GameManager.h"
#include "games/plant_lab/kit/DataManager.h"
#include "games/plant_lab/scenes/CrossBreedStation.h"
#include "games/plant_lab/scenes/LabScene.h"
#include "games/plant_lab/scenes/tests/PlantHostedFixture.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/LineRenderer.h"
#include "engine/testing/KillMidWrite.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <random>
#include <string>

namespace Gruvio {
namespace {

class CrossBreedHosted : public PlantHostedFixture {
protected:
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
    // A finger from a world point moved by `by` (world units on the plane z = 0) in `steps` frames.
    void DragWorld(const engine::Camera& camera, engine::Vector3 from, engine::Vector3 by, int steps) {
        from.z = 0.0f;
        Press(OnScreen(camera, from), 3);
        for (int i = 1; i <= steps; ++i) Move(OnScreen(camera, from + by * (float(i) / float(steps))), 1);
        Frames(3);
        Release(OnScreen(camera, from + by), 2);
    }
};

TEST_F(CrossBreedHosted, ASeedFromTheAlgaBagAndThePulledLeverMakeANewPlantThatIsSavedAndWalksIntoTheLab) {
    EnterStation();
    auto station = CrossBreedController::Current();
    ASSERT_TRUE(station->machineHandler && station->lever && station->crossBreedSelector);
    ASSERT_TRUE(station->currentBottle && station->partnerBottle);
    EXPECT_EQ(station->currentBottle->bottleType, BottleTargetEnum::Left);
    EXPECT_EQ(station->partnerBottle->bottleType, BottleTargetEnum::Right);
    const PlantTypeID current = station->currentPlant->GetPlantType();
    EXPECT_NE(station->partnerType(), current) << "the first partner is another kind";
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
    ASSERT_TRUE(selector->rope.mesh.line);
    EXPECT_EQ(selector->rope.mesh.line->positionCount(), 6) << "the two ends, the bags and past both ends";
    EXPECT_EQ(station->crossBreedSelector->ropeEnds().size(), 2u);
    EXPECT_EQ(station->crossBreedSelector->seeds().size(), 5u) << "five seeds are made up front";
    int alga = -1;
    for (std::size_t i = 0; i < bags.size(); ++i)
        if (bags[i].plantType == PlantTypeID::AlgaeWaterMelonSnow) alga = static_cast<int>(i);
    ASSERT_GE(alga, 0);

    // The alga's seed pulled down out of its bag drops, rolls and hops into the partner's bottle.
    const engine::Vector3 bagAt = bags[static_cast<std::size_t>(alga)].object->transform()->position();
    DragWorld(*station->camera, bagAt + engine::Vector3(0.0f, -0.4f, 0.0f), {0.0f, -1.6f, 0.0f}, 20);
    ASSERT_TRUE(FramesUntil([&] { return station->state() == CrossBreedController::State::SwitchingTargetOut; }, 5.0))
        << "the seed reached the bottle and the partner switches";
    ASSERT_TRUE(FramesUntil([&] { return station->state() == CrossBreedController::State::Idle; }, 5.0));
    EXPECT_EQ(station->partnerType(), PlantTypeID::AlgaeWaterMelonSnow);
    ASSERT_TRUE(FramesUntil([&] { return station->crossBreedSelector->seedsInUse() == 0; }, 5.0))
        << "the seed vanished in the bottle";

    // The lever dragged all the way toward -x.
    const engine::Vector3 grip = station->lever->grip->position();
    DragWorld(*station->camera, grip, {-5.0f, 0.0f, 0.0f}, 30);
    ASSERT_TRUE(station->lever->pulled());
    ASSERT_TRUE(FramesUntil([&] { return station->state() == CrossBreedController::State::CameraPan; }, 2.0));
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
    EXPECT_EQ(event.at("Source B"), "AlgaeWaterMelonSnow");

    ASSERT_TRUE(FramesUntil([&] { return station->musicRequested(); }, 10.0));
    EXPECT_NEAR(engine::Time::time() - station->revealSongTime(), 5.0f, 2.0f / 60.0f) << "the music 5 s after";
    ASSERT_TRUE(FramesUntil([&] { return station->walkComplete(); }, 10.0)) << "the new plant walked out";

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

TEST_F(CrossBreedHosted, AStateOutsideTheStationsIsLoggedAndGoesBackToIdle) {
    EnterStation();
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
