// The evolution cut-scene as the app runs it at the grow light: the lab's lily warms in the lamp's
// ray, evolves instead of warming, the seed comes out and hovers until tapped, and the alga grows
// where the lily stood, made current and saved. A new type opens the chart on it; a type the save
// already had fades back to the station in 2 s.
#include "games/plant_lab/character/CharacterNurtureEffects.h"
#include "games/plant_lab/chart_and_toys/ChartParts.h"
#include "games/plant_lab/game/GameManager.h"
#include "games/plant_lab/kit/ScopedAssets.h"
#include "games/plant_lab/savedata/ApplicationDataManager.h"
#include "games/plant_lab/scenes/ChartScene.h"
#include "games/plant_lab/scenes/EvolutionManager.h"
#include "games/plant_lab/scenes/GrowLightStation.h"
#include "games/plant_lab/scenes/LabScene.h"
#include "games/plant_lab/scenes/tests/PlantHostedFixture.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace Gruvio {
namespace {

using Flow = EvolutionFlow::FlowState;

// Drives the real grow light scene through frames, lamp steps and taps, and reads progress back
// from the scene controllers' Current() instances. Both tests share one path up to the tapped
// seed; whether the alga was unlocked beforehand decides which ending follows. Scene objects are
// fetched again after waits, since a scene change can replace them.
class EvolutionHosted : public PlantHostedFixture {
protected:
    // The nurture effects and the chart hand-over are static, so they outlive a scene. Without
    // clearing them, an openWithEvolvedPlant left true by the new-type test could fail the other
    // test's check that it is false.
    void TearDown() override {
        NurtureEffects::Reset();
        ChartBetweenScenesData::Clear();
        PlantHostedFixture::TearDown();
    }
    // The order matters: Current() and currentPlant can be null while the scene loads, and the &&
    // chain stops before using them. The back button and cover come last, so true means the
    // station can also take input.
    static bool InStation() {
        auto station = GrowLightController::Current();
        return station && station->currentPlant && station->currentPlant->isSetupExecuted &&
               station->backButtonShown() && CoverIsAway();
    }
    // None stands for both no manager and a flow at rest, so callers can poll this across scene
    // loads without a null check.
    static Flow FlowState() {
        auto m = EvolutionManager::Current();
        return m ? m->flow.state() : Flow::None;
    }
    // Enters the grow light with the lily (the alga unlocked or not), holds it in full light until the
    // flow starts and taps the seed once it hovers.
    void EvolveAtTheGrowLight(bool algaUnlocked) {
        Enter();
        ASSERT_EQ(CurrentType(), PlantTypeID::FlowerLily);
        auto data = GameManager::Instance()->applicationDataManager;
        // The save is set before the station loads, and both branches write it explicitly, so the
        // ending does not depend on what the fixture's save held.
        if (algaUnlocked) {
            data->UnlockPlant(PlantTypeID::AlgaeWaterMelonSnow, false);
        } else {
            data->LockPlant(PlantTypeID::AlgaeWaterMelonSnow);
        }
        // A true result is not enough to go on: the scene still needs frames to come up, hence the
        // wait of up to 20 s.
        ASSERT_TRUE(LabController::Current()->workStations[2]->LoadScene());
        ASSERT_TRUE(FramesUntil(&InStation, 20.0)) << "the grow light's scene is up";
        auto station = GrowLightController::Current();
        auto plant = station->currentPlant;
        ASSERT_TRUE(plant->blueprint->WillEvolveFromEffectType(NurtureEffectType::Warm));
        ASSERT_TRUE(plant->nurtureEffects->WillEvolve(NurtureEffectType::Warm)) << "the station holds a flow";
        auto behaviour = plant->GetCharacterSceneController<CharacterGrowLightController>();
        ASSERT_TRUE(behaviour);
        LampInfo lit;
        // The lamp sits 5 units straight above the plant and points down, so the plant is in the
        // middle of the ray.
        lit.position = plant->transform()->position() + engine::Vector3(0.0f, 5.0f, 0.0f);
        lit.lightDirection = {0.0f, -1.0f, 0.0f};
        lit.affectsCharacter = true;
        // Gives at most 300 steps of 0.05 s, which is 15 s of light, and stops at the first step
        // that leaves None. The frame after each step lets the rest of the scene advance too.
        for (int i = 0; i < 300 && FlowState() == Flow::None; ++i) {
            behaviour->Step(0.05f, lit);
            Frames(1);
        }
        auto evolution = EvolutionManager::Current();
        ASSERT_NE(FlowState(), Flow::None) << "the light started the evolution";
        EXPECT_EQ(evolution->currentEvolution().evolvesTo, PlantTypeID::AlgaeWaterMelonSnow);
        EXPECT_NE(NurtureEffects::SavedType, NurtureEffectType::Warm) << "an evolving plant does not warm";
        ASSERT_TRUE(FramesUntil([] { return FlowState() == Flow::SeedIdle; }, 16.0)) << "the seed came out";
        ASSERT_TRUE(evolution->seedShown());
        EXPECT_TRUE(ScopedAssets::Load<engine::Mesh>("Models/EvolutionSeed.mesh")) << "the seed's model is built";
        Frames(150); // it hovers and pulses
        EXPECT_EQ(FlowState(), Flow::SeedIdle) << "it waits for the tap";
        // The seed's position is read at the moment of the tap and projected through the station's
        // camera, because it moves while hovering.
        Tap(OnScreen(*station->camera, evolution->seedPosition()));
        EXPECT_EQ(FlowState(), Flow::SeedFlyingDown);
    }
    static void ExpectTheAlgaIsCurrentAndSaved() {
        auto station = GrowLightController::Current();
        ASSERT_TRUE(station && station->currentPlant);
        EXPECT_EQ(station->currentPlant->blueprint->type, PlantTypeID::AlgaeWaterMelonSnow);
        auto data = GameManager::Instance()->applicationDataManager;
        EXPECT_EQ(data->GetCurrentPlantId(), data->GetPlantIdForType(PlantTypeID::AlgaeWaterMelonSnow));
        EXPECT_GE(station->savesMade(), 1);
    }
    // Needs a live EvolutionManager, so call it before the station gives way to the chart.
    static bool Heard(const char* name) {
        const auto& s = EvolutionManager::Current()->soundsPlayed;
        return std::find(s.begin(), s.end(), name) != s.end();
    }
};

TEST_F(EvolutionHosted, ANewTypeGrowsOutOfTheTappedSeedAndTheChartOpensOnIt) {
    EvolveAtTheGrowLight(false);
    // Stops on the first frame seen as Complete, while the station can still be inspected; the
    // checks on its plant, saves and sounds must come before the wait for the chart.
    ASSERT_TRUE(FramesUntil([] { return FlowState() == Flow::Complete; }, 12.0));
    ExpectTheAlgaIsCurrentAndSaved();
    for (const char* sound : {"evoStartAnticipation", "evoSeedAppears", "evoSeedPulse", "evoSeedClicked",
                              "evoTransform", "evoEvolveJingle"})
        EXPECT_TRUE(Heard(sound)) << sound;
    EXPECT_TRUE(GameManager::Instance()->plantManager->IsPlantTypeUnlocked(PlantTypeID::AlgaeWaterMelonSnow));
    EXPECT_TRUE(ChartBetweenScenesData::openWithEvolvedPlant);
    // Waits for the plant's setup as well as the scene, so the blueprint read below belongs to a
    // finished plant.
    ASSERT_TRUE(FramesUntil(
        [] {
            auto chart = ChartSceneController::Current();
            return chart && chart->currentPlant && chart->currentPlant->isSetupExecuted;
        },
        10.0))
        << "the chart scene opens";
    EXPECT_EQ(ChartSceneController::Current()->currentPlant->blueprint->type, PlantTypeID::AlgaeWaterMelonSnow);
}

TEST_F(EvolutionHosted, AnAlreadyUnlockedTypeFadesBackToTheStationInTwoSeconds) {
    EvolveAtTheGrowLight(true);
    ASSERT_TRUE(FramesUntil([] { return FlowState() == Flow::FadeOut; }, 12.0));
    const float start = engine::Time::time();
    // The 4 s limit is looser than the fade on purpose: a 3 s fade would end this wait normally
    // and then fail the timing check below, which reports the measured time.
    ASSERT_TRUE(FramesUntil([] { return FlowState() == Flow::None; }, 4.0));
    // Within a frame's step of the 2 s fade.
    EXPECT_NEAR(engine::Time::time() - start, EvolutionFlow::FADE_OUT_TIME, 0.1f);
    ExpectTheAlgaIsCurrentAndSaved();
    // None alone could also mean the manager is gone; using it here relies on the station scene
    // still being loaded.
    EXPECT_FALSE(EvolutionManager::Current()->seedShown());
    EXPECT_FALSE(ChartBetweenScenesData::openWithEvolvedPlant);
    EXPECT_FALSE(GrowLightController::Current()->IsPreparingSceneLoad()) << "it stays at the station";
}

} // namespace
} // namespace Gruvio
