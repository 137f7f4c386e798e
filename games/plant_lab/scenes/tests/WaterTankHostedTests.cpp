// The water-tank station as the app opens it from the lab's place: its parts, sounds, models and
// clips are there and the shared water values are the tank's; holding the hose sprays and fills the
// tank, tapping the sink drains it and the open sink of the emptied tank closes itself; the plant in
// risen water gets wet once and comes back to the lab wet, where the water values are at rest again.
#include "games/plant_lab/character/CharacterNurtureEffects.h"
#include "games/plant_lab/kit/AudioHub.h"
#include "games/plant_lab/kit/FlowPivot.h"
#include "games/plant_lab/kit/ScopedAssets.h"
#include "games/plant_lab/kit/StrengthBasedParticleSystem.h"
#include "games/plant_lab/scenes/LabScene.h"
#include "games/plant_lab/scenes/WaterTankStation.h"
#include "games/plant_lab/scenes/tests/PlantHostedFixture.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/ShaderGlobals.h"

#include <gtest/gtest.h>

#include <string>

namespace Gruvio {
namespace {

class WaterTankHosted : public PlantHostedFixture {
protected:
    void TearDown() override {
        NurtureEffects::Reset();
        PlantHostedFixture::TearDown();
    }
    static bool InStation() {
        auto station = WaterTankController::Current();
        return station && station->currentPlant && station->currentPlant->isSetupExecuted && station->waterTank &&
               station->hose && station->backButtonShown() && CoverIsAway();
    }
    void EnterStation() {
        Enter();
        ASSERT_TRUE(LabController::Current()->workStations[4]->LoadScene());
        ASSERT_TRUE(FramesUntil(&InStation, 20.0)) << "the water tank's scene is up";
        ASSERT_TRUE(FramesUntil([] { return !WaterTankController::Current()->cameraController->isZooming(); }, 5.0));
        ASSERT_TRUE(FramesUntil([] { return !WaterTankController::Current()->hose->doingIntro(); }, 5.0))
            << "the hose has dropped in";
    }
    static engine::Vector2 OnStationScreen(engine::Vector3 world) {
        return OnScreen(*WaterTankController::Current()->camera, world);
    }
};

TEST_F(WaterTankHosted, TheStationsPartsSoundsModelsAndClipsAreThere) {
    EnterStation();
    auto station = WaterTankController::Current();
    ASSERT_TRUE(AudioHub::waterTank);
    int sounds = 0;
    AudioHub::waterTank->VisitSounds([&](const char* name, const auto& sound) {
        EXPECT_TRUE(sound) << name;
        ++sounds;
    });
    EXPECT_EQ(sounds, 13);
    for (const char* model :
         {"WaterTankGlass", "WaterTankWater", "WaterTankSink", "WaterTankSinkLid", "WaterTankDrainPipe",
          "WaterTankHoseNozzle", "WaterTankHoseLink", "WaterTankTap", "WaterTankDuck", "WaterTankBall"})
        EXPECT_TRUE(ScopedAssets::Load<engine::Mesh>(std::string("Models/") + model + ".mesh")) << model;
    auto& sink = station->waterTank->sink;
    ASSERT_TRUE(sink.sinkAnimator);
    for (const char* clip : {WaterTankSink::kOpenClip, WaterTankSink::kCloseClip})
        EXPECT_TRUE((*sink.sinkAnimator)[clip]) << clip;
    ASSERT_TRUE(station->hose->hoseAnimator);
    for (const char* clip : {WaterTankHose::kPressClip, WaterTankHose::kHoldClip, WaterTankHose::kReleaseClip})
        EXPECT_TRUE((*station->hose->hoseAnimator)[clip]) << clip;
    EXPECT_TRUE(sink.sinkFlow);
    ASSERT_TRUE(station->waterTankParticlesHub);
    int effects = 0;
    for (auto* effect : station->waterTankParticlesHub->Effects()) effects += *effect != nullptr;
    EXPECT_EQ(effects, 9);
    // The plant swims on the simulation's first body; the toys float on the "WaterObject" layer.
    ASSERT_TRUE(station->waterTank->waterSimmulator);
    EXPECT_EQ(station->waterTank->waterSimmulator->objects.size(), 3u);
    EXPECT_TRUE(station->currentPlant->GetCharacterSceneController<CharacterWaterTankController>());
    EXPECT_EQ(station->SceneKind(), LabSceneKind::WaterTank);
    EXPECT_FLOAT_EQ(engine::ShaderGlobals::GetFloat("_waterPushZ"), -0.2f);
    EXPECT_FLOAT_EQ(engine::ShaderGlobals::GetFloat("_waveFreq"), 0.3f);
    EXPECT_NEAR(station->WaterLevelY(), station->waterTank->waterLevelPosition.y, 1e-5f);
}

TEST_F(WaterTankHosted, HoldingTheHoseFillsTheTankAndTheOpenSinkDrainsItAndClosesItself) {
    EnterStation();
    auto station = WaterTankController::Current();
    auto tank = station->waterTank;
    auto hose = station->hose;
    const float start = tank->waterLevel;
    EXPECT_LT(start, tank->startingWaterLevel) << "it seeps away slowly by itself";
    // Take the nozzle and hold it over the middle of the tank.
    const engine::Vector3 nozzle = hose->transform()->position();
    Press(OnStationScreen(nozzle), 2);
    ASSERT_TRUE(hose->HasTouch()) << "the finger took the nozzle";
    for (int i = 1; i <= 20; ++i)
        Move(OnStationScreen(nozzle + (engine::Vector3(-1.0f, 13.0f, 0.0f) - nozzle) * (i / 20.0f)));
    for (int i = 0; i < 180; ++i) Move(OnStationScreen({-1.0f, 13.0f, 0.0f}));
    EXPECT_GT(hose->currentStrength(), 4.0f) << "the water runs at full strength";
    EXPECT_GE(hose->streamsInUse(), 1);
    EXPECT_GT(tank->waterLevel, start + 0.3f) << "the stream fills the tank";
    Release(OnStationScreen({-1.0f, 13.0f, 0.0f}), 2);
    EXPECT_FALSE(hose->HasTouch());

    // A tap on the sink opens it; the tank drains in well under a second and the sink shuts itself.
    ASSERT_FALSE(tank->sink.IsOpen());
    Tap(OnStationScreen(tank->sink.sinkTransform->position() + engine::Vector3(0.0f, 0.2f, 0.0f)));
    EXPECT_TRUE(tank->sink.IsOpen());
    ASSERT_TRUE(FramesUntil([&] { return tank->waterLevel == 0.0f; }, 1.0)) << "drained";
    ASSERT_TRUE(FramesUntil([&] { return !tank->sink.IsOpen(); }, 2.0)) << "the empty tank's sink closed itself";
}

TEST_F(WaterTankHosted, ThePlantInRisenWaterGetsWetOnceAndComesBackToTheLabWet) {
    EnterStation();
    auto station = WaterTankController::Current();
    auto tank = station->waterTank;
    auto behaviour = station->currentPlant->GetCharacterSceneController<CharacterWaterTankController>();
    ASSERT_TRUE(behaviour);
    EXPECT_LT(behaviour->wetFactor, 0.05f) << "the water at its starting level does not wet";
    // The water rises (as the hose adds it) well over the plant's feet: wet through in about a second.
    ASSERT_TRUE(FramesUntil(
        [&] {
            tank->AddWater(0.01f, tank->waterLevelPosition);
            return behaviour->gaveWet();
        },
        3.0));
    EXPECT_EQ(NurtureEffects::SavedType, NurtureEffectType::Wet);
    EXPECT_FLOAT_EQ(behaviour->wetFactor, 1.0f);

    ASSERT_TRUE(station->TransitionBack());
    ASSERT_TRUE(FramesUntil(&InLab, 20.0));
    Frames(5);
    auto labPlant = CurrentPlant();
    ASSERT_TRUE(labPlant->nurtureEffects);
    EXPECT_TRUE(labPlant->nurtureEffects->HasNurtureEffect(NurtureEffectType::Wet));
    EXPECT_EQ(engine::ShaderGlobals::GetFloat("_waterPushZ"), 0.0f) << "no tank in the lab";
    EXPECT_EQ(engine::ShaderGlobals::GetFloat("_waveSpeed"), 100.0f);
}

} // namespace
} // namespace Gruvio
