// The water-tank station as the app opens it from the lab's place: its parts, sounds, models and
// clips are there and the shared water values are the tank's; holding the hose sprays and fills the
// tank, tapping the sink drains it and the open sink of the emptied tank closes itself; the plant in
// risen water gets wet once and comes back to the lab wet, where the water values are at rest again.
// A plant held under the water lets bubbles out of its mouth, more the longer it stays; a stream
// landing in a nearly empty tank raises dust, and let go it falls on away from the nozzle; an
// evolution's seed opening empties the tank and the water left on the glass dries away as the flow
// fades back. The stream swept onto the plant pours onto it, splits there and soaks it; the water
// shows only inside the glass (drawn on the real headless GL) and narrows to the middle as the last
// of it goes. The hose filling the drained tank floats the plant up to the surface, where it swims
// and stays, and drained again it stands on the floor. The stream is widest at the nozzle, where
// its width wobbles, and a strong one tapers on from there; the held nozzle draws the rope's anchor
// after it, and let go it springs on its jiggle bone while the anchor eases back. A toy dragged on
// the handle's spring follows the finger but stays inside the room's walls. The alga, wet through
// under the held hose, evolves into the lily after 10 weighted soaked seconds; the lily only gets wet.
#include "games/plant_lab/character/CharacterAttachmentPoints.h"
#include "games/plant_lab/character/CharacterBody.h"
#include "games/plant_lab/character/CharacterLegs.h"
#include "games/plant_lab/character/CharacterNurtureEffects.h"
#include "games/plant_lab/character/CharacterReactor.h"
#include "games/plant_lab/character/JiggleBone.h"
#include "games/plant_lab/game/GameManager.h"
#include "games/plant_lab/kit/AudioHub.h"
#include "games/plant_lab/kit/FlowPivot.h"
#include "games/plant_lab/kit/ScopedAssets.h"
#include "games/plant_lab/kit/StrengthBasedParticleSystem.h"
#include "games/plant_lab/savedata/ApplicationDataManager.h"
#include "games/plant_lab/scenes/EvolutionManager.h"
#include "games/plant_lab/scenes/LabScene.h"
#include "games/plant_lab/scenes/WaterTankStation.h"
#include "games/plant_lab/scenes/tests/PlantHostedFixture.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpringJoint.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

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
    // Takes the nozzle and carries it to `to` over `steps` frames; the finger stays down.
    void TakeHoseTo(engine::Vector3 to, int steps) {
        auto hose = WaterTankController::Current()->hose;
        const engine::Vector3 nozzle = hose->transform()->position();
        Press(OnStationScreen(nozzle), 2);
        ASSERT_TRUE(hose->HasTouch()) << "the finger took the nozzle";
        for (int i = 1; i <= steps; ++i) Move(OnStationScreen(nozzle + (to - nozzle) * (i / float(steps))));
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
    // Take the nozzle and hold it over the tank beside the plant (water poured onto the plant
    // soaks it instead of filling the tank).
    const engine::Vector3 over(station->currentPlant->transform()->position().x - 3.2f, 13.0f, 0.0f);
    const engine::Vector3 nozzle = hose->transform()->position();
    Press(OnStationScreen(nozzle), 2);
    ASSERT_TRUE(hose->HasTouch()) << "the finger took the nozzle";
    for (int i = 1; i <= 20; ++i) Move(OnStationScreen(nozzle + (over - nozzle) * (i / 20.0f)));
    for (int i = 0; i < 180; ++i) Move(OnStationScreen(over));
    EXPECT_GT(hose->currentStrength(), 4.0f) << "the water runs at full strength";
    EXPECT_GE(hose->streamsInUse(), 1);
    EXPECT_GT(tank->waterLevel, start + 0.3f) << "the stream fills the tank";
    Release(OnStationScreen(over), 2);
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

TEST_F(WaterTankHosted, AMouthHeldUnderTheWaterBubblesMoreTheLongerItStaysAndNoneComeOutOfIt) {
    EnterStation();
    auto station = WaterTankController::Current();
    auto tank = station->waterTank;
    auto plant = station->currentPlant;
    auto behaviour = plant->GetCharacterSceneController<CharacterWaterTankController>();
    ASSERT_TRUE(behaviour && plant->attachmentPoints && plant->collider);
    const auto mouths = plant->attachmentPoints->GetMouthTransforms();
    ASSERT_FALSE(mouths.empty()) << "the lily has a mouth";
    const auto& bubbles = behaviour->underWaterBubbles();
    ASSERT_TRUE(bubbles.bubbleParticles) << "the station's mouth bubbles";

    // The sink drains the tank: once the plant stands on the dry floor its mouth lets out nothing.
    Tap(OnStationScreen(tank->sink.sinkTransform->position() + engine::Vector3(0.0f, 0.2f, 0.0f)));
    ASSERT_TRUE(tank->sink.IsOpen());
    ASSERT_TRUE(FramesUntil([&] { return tank->waterLevel == 0.0f && !tank->sink.IsOpen(); }, 3.0));
    const auto mouthAboveTheWater = [&] {
        for (const auto& mouth : mouths)
            if (mouth->position().y < tank->waterLevelPosition.y + 0.5f) return false;
        return true;
    };
    ASSERT_TRUE(FramesUntil([&] { return mouthAboveTheWater() && bubbles.underWaterTime() == 0.0f; }, 5.0));
    const int dry = bubbles.emissions();
    Frames(20);
    if (mouthAboveTheWater()) {
        EXPECT_EQ(bubbles.emissions(), dry) << "no bubbles out of the water";
    }

    // A full tank, and a finger holding the plant down on the tank's floor: its mouth goes under.
    while (tank->waterLevel < 1.0f) tank->AddWater(0.05f, tank->waterLevelPosition);
    const engine::Vector3 middle = plant->collider->bounds().center;
    const engine::Vector3 down = {middle.x, 0.3f, middle.z};
    Press(OnStationScreen(middle), 2);
    const auto mouthUnder = [&] {
        for (const auto& mouth : mouths)
            if (mouth->position().y < tank->waterLevelPosition.y - 0.3f) return true;
        return false;
    };
    ASSERT_TRUE(FramesUntil(
        [&] {
            Move(OnStationScreen(down));
            tank->AddWater(0.02f, tank->waterLevelPosition);
            return mouthUnder() && bubbles.emissions() > dry + 5;
        },
        6.0))
        << "bubbles once the mouth is under (mouth y " << mouths.front()->position().y << ", surface "
        << tank->waterLevelPosition.y << ")";
    const engine::Vector3 at = bubbles.bubbleParticles->transform()->position();
    float nearest = 1e9f;
    for (const auto& mouth : mouths)
        nearest = std::min(nearest, glm::length(at - (mouth->position() + engine::Vector3(0.0f, 0.0f, -1.0f))));
    EXPECT_LT(nearest, 1.0f) << "the bubbles leave from the mouth";
    // Stronger the longer the mouth stays under: 42 s to the most.
    const float early = bubbles.underWaterTime();
    EXPECT_GT(early, 0.0f);
    EXPECT_LT(early, 0.15f);
    int frames = 0;
    for (; frames < 60 && mouthUnder(); ++frames) {
        Move(OnStationScreen(down));
        tank->AddWater(0.02f, tank->waterLevelPosition);
    }
    EXPECT_EQ(frames, 60) << "held under";
    EXPECT_GT(plant->surfaceWeightModifier, 0.5f) << "held deep in the water, it feels heavier";
    EXPECT_GT(bubbles.underWaterTime(), early);
    EXPECT_LT(bubbles.underWaterTime(), early + 2.0f / UnderWaterMouthBubbles::TIME_TO_MAX_BUBBLES);
    Release(OnStationScreen(down), 2);
    EXPECT_EQ(plant->surfaceWeightModifier, 0.0f) << "let go, no longer";
}

TEST_F(WaterTankHosted, AStreamLandingInANearlyEmptyTankRaisesDustAndLetGoItFallsAwayFromTheNozzle) {
    EnterStation();
    auto station = WaterTankController::Current();
    auto tank = station->waterTank;
    auto hose = station->hose;
    // An emptied tank: the stream lands on its floor.
    Tap(OnStationScreen(tank->sink.sinkTransform->position() + engine::Vector3(0.0f, 0.2f, 0.0f)));
    ASSERT_TRUE(tank->sink.IsOpen());
    ASSERT_TRUE(FramesUntil([&] { return tank->waterLevel == 0.0f; }, 2.0));
    const engine::Vector3 above = station->currentPlant->transform()->position() + engine::Vector3(-3.5f, 8.0f, 0.0f);
    TakeHoseTo(above, 10);
    ASSERT_TRUE(FramesUntil(
        [&] {
            Move(OnStationScreen(above));
            return hose->dustBursts() > 0;
        },
        4.0))
        << "the stream's front raised dust on the dry floor";
    ASSERT_TRUE(FramesUntil(
        [&] {
            Move(OnStationScreen(above));
            return hose->currentStream()->GetStreamPointCount() >= 5;
        },
        3.0));
    const WaterTankHoseWaterStream* stream = hose->currentStream();
    // A tank filled past a third raises none.
    while (tank->waterLevel < 0.5f) tank->AddWater(0.05f, tank->waterLevelPosition);
    const int dust = hose->dustBursts();
    Frames(30);
    EXPECT_EQ(hose->dustBursts(), dust) << "no dust through deeper water";

    // Let go, the water already out falls on by itself: its line starts at its newest point, no
    // longer at the nozzle.
    Release(OnStationScreen(above), 2);
    ASSERT_TRUE(stream->used && !stream->streamPoints().empty());
    ASSERT_TRUE(stream->lineRenderer);
    const auto& line = stream->lineRenderer->GetPositions();
    ASSERT_FALSE(line.empty());
    EXPECT_LT(glm::length(line.front() - stream->streamPoints().back().position), 1e-3f);
    ASSERT_TRUE(FramesUntil([&] { return hose->streamsInUse() <= 1; }, 5.0)) << "it lands and goes back";
}

TEST_F(WaterTankHosted, AnEvolutionsSeedEmptiesTheTankAndTheWaterOnTheGlassDriesAsTheFlowFadesBack) {
    EnterStation();
    auto station = WaterTankController::Current();
    auto tank = station->waterTank;
    auto handler = engine::GameObject::FindObjectOfType<WaterTankEvolutionFlowHandler>();
    ASSERT_TRUE(handler);
    ASSERT_EQ(handler->affectedRenderers.size(), 1u);
    auto wash = handler->affectedRenderers.front();
    ASSERT_TRUE(wash);
    EXPECT_FALSE(wash->enabled()) << "no water on the glass before an evolution";
    while (tank->waterLevel < 0.8f) tank->AddWater(0.05f, tank->waterLevelPosition);

    // The flow into a type the save already has: it fades back to the station.
    GameManager::Instance()->applicationDataManager->UnlockPlant(PlantTypeID::AlgaeWaterMelonSnow, false);
    auto evolution = EvolutionManager::Current();
    ASSERT_TRUE(evolution);
    EvolutionInfo info;
    info.trigger = NurtureEffectType::Wet;
    info.evolvesTo = PlantTypeID::AlgaeWaterMelonSnow;
    ASSERT_TRUE(evolution->Evolve(station->currentPlant, info));
    using Flow = EvolutionFlow::FlowState;
    ASSERT_TRUE(tank->evolutionRunning);
    EXPECT_TRUE(tank->evolutionRunning()) << "the tank knows the evolution runs (its loops keep quiet)";
    ASSERT_TRUE(FramesUntil([&] { return evolution->flow.state() == Flow::SeedIdle; }, 16.0)) << "the seed came out";
    EXPECT_GT(tank->waterLevel, 0.5f) << "the tank is full until the seed opens";
    Tap(OnStationScreen(evolution->seedPosition()));
    ASSERT_TRUE(FramesUntil([&] { return evolution->flow.state() == Flow::PlantScaling; }, 6.0));
    EXPECT_EQ(tank->waterLevel, 0.0f) << "the seed's opening emptied the tank";
    EXPECT_EQ(handler->emptyings(), 1);
    EXPECT_FALSE(wash->enabled());

    // The fade back: the wash shows and dries (its fade falls), then hides.
    ASSERT_TRUE(FramesUntil([&] { return evolution->flow.state() == Flow::FadeOut; }, 6.0));
    Frames(2);
    EXPECT_TRUE(wash->enabled());
    const float early = wash->material()->GetFloat("_Fade");
    ASSERT_TRUE(FramesUntil([&] { return evolution->flow.stateTimer() > 1.0f; }, 2.0));
    const float mid = wash->material()->GetFloat("_Fade");
    EXPECT_GT(early, mid) << "it dries away";
    EXPECT_GT(mid, 0.05f);
    EXPECT_LT(mid, 0.95f);
    ASSERT_TRUE(FramesUntil([&] { return evolution->flow.state() == Flow::None; }, 3.0));
    Frames(2);
    EXPECT_FALSE(wash->enabled()) << "dry again once the flow is over";
    EXPECT_FALSE(tank->evolutionRunning()) << "and the tank's loops may play again";
    EXPECT_EQ(handler->emptyings(), 1) << "one opening, one emptying";
}

// The child holds the nozzle beside the plant, the water pouring into the tank, and sweeps it over
// the plant: the stream comes down on the plant (the tank stops filling while it does), the water
// already past the plant falls on as a stream of its own, and the plant gets wet through and keeps
// it.
TEST_F(WaterTankHosted, TheStreamAimedAtThePlantPoursOntoItSplitsThereAndSoaksIt) {
    EnterStation();
    auto station = WaterTankController::Current();
    auto tank = station->waterTank;
    auto hose = station->hose;
    auto plant = station->currentPlant;
    auto behaviour = plant->GetCharacterSceneController<CharacterWaterTankController>();
    ASSERT_TRUE(behaviour && plant->collider);
    const float overPlant = 6.0f, beside = 2.4f;
    const auto aimAt = [&](float dx) {
        const engine::Vector3 p = plant->collider->bounds().center;
        return engine::Vector3(p.x + dx, p.y + overPlant, 0.0f);
    };
    // Beside the plant first: the water lands in the tank.
    TakeHoseTo(aimAt(-beside), 10);
    ASSERT_TRUE(FramesUntil(
        [&] {
            Move(OnStationScreen(aimAt(-beside)));
            return hose->currentStream()->hasImpactedOnWater && hose->currentStream()->GetStreamPointCount() >= 4;
        },
        4.0))
        << "the stream reaches the water beside the plant";
    const int cutsBefore = hose->streamCuts();
    // Swept slowly over the plant: the stream pours onto it, and the water already past the plant
    // is cut off (swept again from beside it should the stream have met the plant first with nothing
    // past it).
    for (int sweep = 0; sweep < 3 && hose->streamCuts() == cutsBefore; ++sweep) {
        if (sweep > 0) {
            ASSERT_TRUE(FramesUntil(
                [&] {
                    Move(OnStationScreen(aimAt(-beside)));
                    return !hose->IsImpactingPlant() && hose->currentStream()->GetStreamPointCount() >= 4;
                },
                4.0));
        }
        int step = 0;
        ASSERT_TRUE(FramesUntil(
            [&] {
                step = std::min(step + 1, 15);
                Move(OnStationScreen(aimAt(-beside + beside * static_cast<float>(step) / 15.0f)));
                return hose->IsImpactingPlant();
            },
            4.0))
            << "the stream meets the plant (surface " << tank->waterLevelPosition.y << ", plant top "
            << plant->collider->bounds().max().y << ")";
    }
    EXPECT_GT(plant->collider->bounds().max().y, tank->waterLevelPosition.y) << "the plant is above the water";
    // The water past the plant went on by itself, falling through the plant into the tank.
    EXPECT_GT(hose->streamCuts(), cutsBefore) << "the stream split on the plant";
    const WaterTankHoseWaterStream* part = nullptr;
    for (int i = 0; i < WaterTankHose::kStreams; ++i)
        if (&hose->stream(i) != hose->currentStream() && hose->stream(i).used && hose->stream(i).ignoresPlant())
            part = &hose->stream(i);
    if (part) {
        EXPECT_FALSE(part->isImpactingOnPlant);
        ASSERT_TRUE(FramesUntil(
            [&] {
                Move(OnStationScreen(aimAt(0.0f)));
                return !part->used;
            },
            3.0))
            << "the cut-off water lands and its stream goes back to the pool";
    }
    // Held on the plant: the plant is soaked through, and over the frames the stream stays on it
    // no water reaches the tank.
    int filledWhilePouring = 0, pouring = 0;
    const auto holdOnPlant = [&] {
        const bool before = hose->IsImpactingPlant();
        const float level = tank->waterLevel;
        Move(OnStationScreen(aimAt(0.0f)));
        if (before && hose->IsImpactingPlant()) {
            ++pouring;
            filledWhilePouring += tank->waterLevel > level;
        }
    };
    ASSERT_TRUE(FramesUntil(
        [&] {
            holdOnPlant();
            return behaviour->gaveWet();
        },
        4.0))
        << "soaked (wet " << behaviour->wetFactor << ")";
    EXPECT_GT(pouring, 0);
    EXPECT_EQ(filledWhilePouring, 0) << "the water on the plant does not fill the tank";
    EXPECT_EQ(NurtureEffects::SavedType, NurtureEffectType::Wet);
    Release(OnStationScreen(aimAt(0.0f)), 2);
    ASSERT_TRUE(FramesUntil([&] { return !hose->IsImpactingPlant(); }, 3.0)) << "let go, the stream ends";
}

// The water shows only inside the glass: what the water adds to the picture (the screen with it
// against the same moment without it) lies within the glass's inside on screen, also with the tank
// brimming and its waves at their highest; below a tenth full the water narrows to the middle.
TEST_F(WaterTankHosted, TheWaterShowsOnlyInsideTheGlassAndNarrowsAwayAsTheTankEmpties) {
    EnterStation();
    auto station = WaterTankController::Current();
    auto tank = station->waterTank;
    ASSERT_TRUE(tank->waterRenderer && tank->waterSimmulator);
    // The screen rectangle of the water's box between the glass's floor and rim (its front nearer
    // by the water's push), over `widthShare` of its width about the middle.
    const engine::Bounds box = tank->tankBounds;
    const auto onScreenRect = [&](float widthShare) {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (float sx : {-1.0f, 1.0f})
            for (float sy : {-1.0f, 1.0f})
                for (float sz : {-1.0f, 1.0f}) {
                    const engine::Vector3 corner =
                        box.center +
                        engine::Vector3(sx * box.extents.x * widthShare, sy * box.extents.y, sz * box.extents.z) +
                        engine::Vector3(0.0f, 0.0f, sz < 0.0f ? -0.2f : 0.0f);
                    const engine::Vector2 p = OnStationScreen(corner);
                    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
                }
        return engine::Vector4(x0 - 2.0f, y0 - 2.0f, x1 + 2.0f, y1 + 2.0f);
    };
    struct WaterPixels {
        int inside = 0, outside = 0;
    };
    // The screen drawn twice at one moment (the clock stopped), with the water and without it.
    const auto waterPixels = [&](engine::Vector4 rect) {
        const float timeScale = engine::Time::timeScale();
        engine::Time::SetTimeScale(0.0f);
        Frames(2);
        auto with = engine::ScreenCapture::CaptureScreenshotAsTexture();
        tank->waterRenderer->SetEnabled(false);
        Frames(1);
        auto without = engine::ScreenCapture::CaptureScreenshotAsTexture();
        tank->waterRenderer->SetEnabled(true);
        engine::Time::SetTimeScale(timeScale);
        WaterPixels n;
        if (!with || !without || with->width() != without->width() || with->height() != without->height()) return n;
        const auto a = with->GetPixels32(), b = without->GetPixels32();
        for (int y = 0; y < with->height(); ++y)
            for (int x = 0; x < with->width(); ++x) {
                const auto& p = a[static_cast<size_t>(y * with->width() + x)];
                const auto& q = b[static_cast<size_t>(y * with->width() + x)];
                if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) <= 6) continue;
                const bool in = x >= rect.x && x <= rect.z && y >= rect.y && y <= rect.w;
                ++(in ? n.inside : n.outside);
            }
        return n;
    };
    // Brimming, its waves high (the water pours in).
    ASSERT_TRUE(FramesUntil(
        [&] {
            tank->AddWater(0.05f, tank->waterLevelPosition);
            return tank->waterLevel >= 1.0f && tank->waterSimmulator->waveIntensity > 0.9f;
        },
        5.0));
    const WaterPixels full = waterPixels(onScreenRect(1.0f));
    EXPECT_GT(full.inside, 1000) << "the water shows in the glass";
    EXPECT_EQ(full.outside, 0) << "none over the rim or past the glass";

    // Under a tenth full: the film left narrows toward the middle (half the width at 0.05).
    tank->waterLevel = 0.05f;
    Frames(1);
    tank->waterLevel = 0.05f;
    Frames(1);
    const WaterPixels low = waterPixels(onScreenRect(0.55f));
    EXPECT_GT(low.inside, 50) << "the last of the water shows";
    EXPECT_EQ(low.outside, 0) << "only about the middle";
}

// The child drains the tank, then fills it again with the hose held beside the plant: the plant
// stands on the dry floor, then floats up with the water on its hidden float, swims with its top
// out of the water, and keeps swimming the seconds after (it never drops out of the water and falls
// back in, also when it is light and rides high); drained again, it comes down and stands on the
// floor.
TEST_F(WaterTankHosted, TheHoseFillsTheTankAndThePlantFloatsUpSwimsAtTheSurfaceAndSettlesOnTheFloorDrained) {
    EnterStation();
    auto station = WaterTankController::Current();
    auto tank = station->waterTank;
    auto hose = station->hose;
    auto plant = station->currentPlant;
    auto locomotion = std::dynamic_pointer_cast<WaterTankLocomotion>(plant->locomotion);
    ASSERT_TRUE(locomotion && plant->collider && plant->legs);
    const auto feet = [&] { return plant->transform()->position().y; };
    const auto top = [&] { return plant->collider->bounds().max().y; };
    const auto surface = [&] { return tank->waterLevelPosition.y; };
    const auto swimming = [&] {
        return locomotion->IsSwimming() && plant->flyingState.simmulatingSwimming &&
               plant->state == CharacterPlant::State::Flying;
    };
    const auto standing = [&] {
        return !plant->flyingState.simmulatingSwimming &&
               (plant->state == CharacterPlant::State::Idle || plant->state == CharacterPlant::State::Walking) &&
               std::fabs(feet() - plant->floorInfo.point.y) < 0.01f;
    };
    const auto drain = [&] {
        Tap(OnStationScreen(tank->sink.sinkTransform->position() + engine::Vector3(0.0f, 0.2f, 0.0f)));
        ASSERT_TRUE(tank->sink.IsOpen());
        ASSERT_TRUE(FramesUntil([&] { return tank->waterLevel == 0.0f && !tank->sink.IsOpen(); }, 3.0));
    };
    // The float is the plant's own size (its bounds are measured in the world, with its scale).
    ASSERT_TRUE(locomotion->fakeObject() && locomotion->fakeObject()->rigidbody);
    const float plantHeight = plant->collider->bounds().size().y;
    EXPECT_NEAR(locomotion->fakeObject()->rigidbody->transform()->localScale().y, plantHeight, 0.1f * plantHeight);

    // The tank drained: the plant stands on the dry floor.
    drain();
    ASSERT_TRUE(FramesUntil(standing, 4.0))
        << "on the floor (feet " << feet() << ", state " << int(plant->state) << ")";
    EXPECT_FALSE(locomotion->IsSwimming());
    const float floorY = feet();
    auto floatBody = locomotion->fakeObject()->rigidbody;
    const float plantMass = floatBody->mass();

    // The lily as it is, its legs and the foot of its body under the water; and a float a third as
    // heavy, which rides high, its feet over the surface, and swims all the same as long as the
    // water is deep enough.
    const struct {
        const char* what;
        float massShare;
        bool feetInTheWater;
    } cases[] = {{"the lily", 1.0f, true}, {"a light plant", 1.0f / 3.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        floatBody->SetMass(plantMass * c.massShare);
        // The hose held over the tank's left, clear of the plant: it fills the tank, and once the
        // water passes the plant's legs the plant floats up with it and swims.
        const engine::Vector3 over(plant->transform()->position().x - 3.8f, 13.0f, 0.0f);
        TakeHoseTo(over, 15);
        ASSERT_TRUE(FramesUntil(
            [&] {
                Move(OnStationScreen(over));
                return swimming();
            },
            8.0))
            << "it swims once the water passes its legs (surface " << surface() << ", feet " << feet() << ")";
        EXPECT_GT(surface(), floorY + plant->legs->legLength) << "the water had passed its legs";
        ASSERT_TRUE(FramesUntil(
            [&] {
                Move(OnStationScreen(over));
                return tank->waterLevel > 0.9f;
            },
            12.0))
            << "the hose fills the tank (level " << tank->waterLevel << ")";
        Release(OnStationScreen(over), 2);

        // The water came up faster than the plant rises: it comes up to the surface.
        const auto floating = [&] { return top() > surface() + 0.5f && (!c.feetInTheWater || feet() < surface()); };
        ASSERT_TRUE(FramesUntil(floating, 4.0))
            << "it floats up to the surface (top " << top() << ", feet " << feet() << ", surface " << surface() << ")";
        // Over the next seconds it floats at the surface, its top out of the water, risen well off
        // the floor with the water, and swims all the while.
        int framesOutOfTheWater = 0, framesSunk = 0, framesNotSwimming = 0, frames = 0;
        float lowestFeet = 1e9f, highestFeet = -1e9f;
        const float until = engine::Time::time() + 3.0f;
        ASSERT_TRUE(FramesUntil(
            [&] {
                ++frames;
                framesNotSwimming += !swimming();
                framesSunk += top() < surface() + 0.5f;
                framesOutOfTheWater += feet() > surface();
                lowestFeet = std::min(lowestFeet, feet());
                highestFeet = std::max(highestFeet, feet());
                return engine::Time::time() > until;
            },
            8.0));
        EXPECT_GT(frames, 30);
        EXPECT_EQ(framesNotSwimming, 0) << "it swam all the while, never falling out of the water";
        EXPECT_EQ(framesSunk, 0) << "its top stayed out of the water (top " << top() << ", surface " << surface()
                                 << ")";
        if (c.feetInTheWater) {
            EXPECT_EQ(framesOutOfTheWater, 0) << "its feet stayed in the water (feet " << feet() << ")";
        }
        EXPECT_GT(lowestFeet, floorY + 2.0f) << "it rose off the floor with the water";
        EXPECT_LT(highestFeet - lowestFeet, 1.5f) << "it bobs gently, going down with the water as it seeps away";
        // It splashes about its feet as it swims.
        auto splash = station->waterTankParticlesHub->swimmingSplashParticles;
        ASSERT_TRUE(splash);
        const auto bodyTr = plant->body ? plant->body->transform() : plant->transform();
        EXPECT_LT(
            glm::length(splash->transform()->position() - (bodyTr->position() - bodyTr->up() * plant->legs->legLength)),
            1.0f)
            << "the swimming splash at its feet";
        // The toys float in the water beside it, neither sunk nor hovering over it.
        const auto& bodies = tank->waterSimmulator->affectedObjects();
        for (size_t i = 1; i < bodies.size(); ++i) {
            ASSERT_TRUE(bodies[i].collider);
            const engine::Bounds box = bodies[i].collider->bounds();
            EXPECT_LT(box.min().y, surface()) << bodies[i].rigidbody->gameObject()->name() << " in the water";
            EXPECT_GT(box.max().y, surface()) << bodies[i].rigidbody->gameObject()->name() << " at the surface";
        }

        // Drained again, it comes down with the water and stands on the floor, no longer swimming.
        drain();
        ASSERT_TRUE(FramesUntil(standing, 5.0))
            << "back on the floor (feet " << feet() << ", state " << int(plant->state) << ")";
        EXPECT_NEAR(feet(), floorY, 0.05f);
        EXPECT_FALSE(locomotion->IsSwimming());
    }
}

// Whether the plant's reactor is on (or about to start) that reaction.
bool ReactsWith(const CharacterPlant& plant, ReactionEnum reaction) {
    const auto& r = plant.characterReactor;
    return r && (r->currentReaction.reaction == reaction || r->pendingReaction.reaction == reaction);
}

TEST_F(WaterTankHosted, ThePlantWatchesTheHeldHoseReactsToItOverheadAndTurnsToTheOpenedSink) {
    struct Case {
        bool evolvesFromWet;
        ReactionEnum aside, overhead, sink;
    } cases[] = {
        {false, ReactionEnum::None, ReactionEnum::StationLike, ReactionEnum::StationDislike},
        // (a plant that will evolve from wetness builds up to it whenever the hose is held)
        {true, ReactionEnum::EvolutionBuildup, ReactionEnum::EvolutionBuildup, ReactionEnum::EvolutionBuildup}};
    EnterStation();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.evolvesFromWet ? "it evolves from wetness" : "it likes the water");
        auto station = WaterTankController::Current();
        auto plant = station->currentPlant;
        auto behaviour = plant->GetCharacterSceneController<CharacterWaterTankController>();
        ASSERT_TRUE(behaviour && plant->characterReactor);
        behaviour->willEvolveFromWet = [e = c.evolvesFromWet] { return e; };
        const engine::Vector3 at = plant->transform()->position();
        // Held far aside (and high), the plant looks the nozzle's way.
        TakeHoseTo({at.x - 4.5f, 15.0f, 0.0f}, 20);
        ASSERT_TRUE(FramesUntil([&] { return plant->characterReactor->currentReaction.active; }, 2.0));
        const auto& look = plant->characterReactor->currentReaction;
        EXPECT_EQ(look.reaction, c.aside);
        if (c.aside == ReactionEnum::None) {
            EXPECT_NEAR(look.GetLookAt().x, station->hose->transform()->position().x, 0.5f);
            EXPECT_GT(look.GetLookAt().z, station->hose->transform()->position().z + 4.0f) << "a little in front";
        }
        // Brought over the plant, the hose draws its reaction.
        const engine::Vector3 aside = station->hose->transform()->position();
        for (int i = 1; i <= 20; ++i)
            Move(OnStationScreen(aside + (engine::Vector3(at.x, 15.0f, 0.0f) - aside) * (i / 20.0f)));
        EXPECT_TRUE(FramesUntil([&] { return ReactsWith(*plant, c.overhead); }, 3.0));
        Release(OnStationScreen(station->hose->transform()->position()), 2);
        ASSERT_TRUE(FramesUntil([&] { return !station->hose->IsMoving(); }, 5.0)) << "the hose has swung still";
        // The sink opened on a tank with water: the plant turns to the sink (a water lover is cross).
        auto tank = station->waterTank;
        tank->waterLevel = 0.6f;
        plant->characterReactor->StopReaction();
        ASSERT_TRUE(FramesUntil([&] { return !plant->characterReactor->IsReacting(); }, 5.0));
        Tap(OnStationScreen(tank->sink.sinkTransform->position() + engine::Vector3(0.0f, 0.2f, 0.0f)));
        ASSERT_TRUE(tank->sink.IsOpen());
        EXPECT_TRUE(FramesUntil([&] { return ReactsWith(*plant, c.sink); }, 1.0));
        const auto& r = plant->characterReactor;
        const auto& record = r->pendingReaction.reaction == c.sink ? r->pendingReaction : r->currentReaction;
        EXPECT_NEAR(record.GetLookAt().x, tank->sink.sinkTransform->position().x, 0.01f) << "toward the sink";
        ASSERT_TRUE(FramesUntil([&] { return tank->waterLevel == 0.0f && !tank->sink.IsOpen(); }, 3.0));
        plant->characterReactor->StopReaction();
        Frames(30);
    }
}

TEST_F(WaterTankHosted, ASwollenWetPlantKeepsItsFaceOnItsSurfaceBackInTheLab) {
    // (the alga: its eyes and mouth sit on the front of its round body)
    {
        Enter();
        ShowPlant(PlantTypeID::AlgaeWaterMelonSnow);
        Frames(20);
        // The front of the plant's body and of each accessory standing out of it, dry in the lab.
        auto fronts = [](const CharacterPlant& plant) {
            std::vector<float> out;
            auto model = plant.transform()->Find("Model");
            auto body = model ? model->GetComponent<engine::Renderer>() : nullptr;
            out.push_back(body ? body->bounds().min().z : 0.0f);
            for (const auto& point : plant.attachmentPoints->GetAttachmentPoints()) {
                float front = 1e9f;
                for (const auto& r : point->gameObject()->GetComponentsInChildren<engine::Renderer>())
                    front = std::min(front, r->bounds().min().z);
                out.push_back(front);
            }
            return out;
        };
        const auto dry = fronts(*CurrentPlant());
        ASSERT_GT(dry.size(), 1u);
        ASSERT_LT(dry[0], CurrentPlant()->transform()->position().z) << "the body's model is found";
        ASSERT_TRUE(LabController::Current()->workStations[4]->LoadScene());
        ASSERT_TRUE(FramesUntil(&InStation, 20.0));
        auto station = WaterTankController::Current();
        auto behaviour = station->currentPlant->GetCharacterSceneController<CharacterWaterTankController>();
        auto tank = station->waterTank;
        ASSERT_TRUE(FramesUntil(
            [&] {
                tank->AddWater(0.01f, tank->waterLevelPosition);
                return behaviour->gaveWet();
            },
            3.0));
        Frames(60); // the swelling has settled
        ASSERT_TRUE(station->TransitionBack());
        ASSERT_TRUE(FramesUntil(&InLab, 20.0));
        Frames(30);
        auto plant = CurrentPlant();
        ASSERT_TRUE(plant->body);
        EXPECT_GT(plant->body->scaleModifier.x, 1.2f) << "back in the lab the wet plant is swollen";
        const auto wet = fronts(*plant);
        ASSERT_EQ(wet.size(), dry.size());
        EXPECT_LT(wet[0], dry[0] - 0.1f) << "its body stands out further";
        int face = 0;
        for (size_t i = 1; i < dry.size(); ++i) {
            if (dry[i] > dry[0] + 0.01f) continue; // not standing out of the front
            ++face;
            EXPECT_LE(wet[i], wet[0] + 0.01f) << "accessory " << i << " still shows in front of the body";
        }
        EXPECT_GE(face, 2) << "the eyes and the mouth are in front";
        NurtureEffects::Reset();
    }
}

TEST_F(WaterTankHosted, ThePlantsFloatTurnsWithThePlantWhileNobodyHoldsIt) {
    EnterStation();
    auto plant = WaterTankController::Current()->currentPlant;
    auto locomotion = std::dynamic_pointer_cast<WaterTankLocomotion>(plant->locomotion);
    ASSERT_TRUE(locomotion && locomotion->fakeObject() && locomotion->fakeObject()->rigidbody);
    auto body = locomotion->fakeObject()->rigidbody;
    const auto turned = engine::Quat::Euler(0.0f, 0.0f, 25.0f) * plant->transform()->rotation();
    ASSERT_TRUE(FramesUntil(
        [&] {
            plant->transform()->SetRotation(turned);
            return engine::Quat::Angle(body->rotation(), turned) < 1.0f;
        },
        1.0))
        << "the float took the plant's turn";
}

TEST_F(WaterTankHosted, TheStreamIsWidestAtTheWobblingNozzleAndAStrongOneTapersOn) {
    EnterStation();
    auto station = WaterTankController::Current();
    auto hose = station->hose;
    const engine::Vector3 over(station->currentPlant->transform()->position().x - 3.2f, 13.0f, 0.0f);
    TakeHoseTo(over, 10);
    const float w0 = hose->waterStreamStartEndWidth.x, w1 = hose->waterStreamStartEndWidth.y;
    // Each frame: the nozzle's key is w0 x wobble x overall, the middle w1 blended toward it by a
    // weak stream, the tip nothing; the overall width is the strength's.
    std::vector<float> wobbles;
    float strongest = 0.0f;
    for (int i = 0; i < 90; ++i) {
        Move(OnStationScreen(over));
        const WaterTankHoseWaterStream* stream = hose->currentStream();
        if (!stream || stream->GetStreamPointCount() == 0) continue;
        const auto& keys = stream->lineRenderer->widthCurve();
        ASSERT_EQ(keys.size(), 3u);
        const float s = std::clamp(stream->streamStrength / 5.0f, 0.0f, 1.0f);
        const float overall = stream->overallWidth();
        EXPECT_NEAR(overall, hose->waterStreamWidthBasedOnStrength.Evaluate(s), 1e-4f) << "at strength " << s;
        ASSERT_GT(overall, 0.0f);
        const float wobble = keys[0].y / (w0 * overall);
        wobbles.push_back(wobble);
        EXPECT_NEAR(keys[1].y, overall * (w0 * wobble + (w1 - w0 * wobble) * s), 1e-4f) << "at strength " << s;
        EXPECT_EQ(keys[2].y, 0.0f) << "the falling tip";
        EXPECT_EQ(keys[0].x, 0.0f);
        EXPECT_EQ(keys[2].x, 1.0f);
        strongest = std::max(strongest, s);
    }
    ASSERT_GT(wobbles.size(), 30u) << "the stream ran";
    EXPECT_GT(strongest, 0.9f) << "held long enough for full strength";
    const auto [low, high] = std::minmax_element(wobbles.begin(), wobbles.end());
    EXPECT_GT(*high - *low, 0.1f) << "the width at the nozzle wobbles";
    const WaterTankHoseWaterStream* stream = hose->currentStream();
    const auto keys = stream->lineRenderer->widthCurve();
    EXPECT_LT(keys[1].y, 0.6f * keys[0].y) << "a full stream narrows away from the nozzle";

    // Let go, the water out keeps its width but no longer tapers by strength.
    const float overall = stream->overallWidth();
    Release(OnStationScreen(over), 2);
    ASSERT_TRUE(stream->used && stream->GetStreamPointCount() > 0);
    EXPECT_NEAR(stream->lineRenderer->widthCurve()[1].y, w1 * overall, 1e-4f);
}

TEST_F(WaterTankHosted, TheHeldNozzleDrawsTheRopesAnchorAfterItAndLetGoItSpringsAsTheAnchorEasesBack) {
    EnterStation();
    auto station = WaterTankController::Current();
    auto hose = station->hose;
    auto rope = hose->rope;
    ASSERT_TRUE(rope && rope->endJiggleBone);
    ASSERT_TRUE(FramesUntil([&] { return glm::length(rope->anchorShift()) < 0.01f; }, 5.0))
        << "the anchor is home after the drop-in";
    // The anchor follows 0.7 of the end's sideways move, 0.3 of its height change and all of its
    // depth change; below its start height the end's fall raises the anchor.
    const engine::Vector3 nozzle = hose->transform()->position();
    const engine::Vector3 places[] = {nozzle + engine::Vector3(2.0f, -0.5f, 0.0f),
                                      nozzle + engine::Vector3(5.0f, -1.5f, 0.0f)};
    TakeHoseTo(places[0], 10);
    std::vector<engine::Vector3> ends, shifts;
    for (const auto& at : places) {
        for (int i = 0; i < 40; ++i) Move(OnStationScreen(at));
        ends.push_back(hose->ropeEnd->position());
        shifts.push_back(rope->anchorShift());
    }
    const engine::Vector3 moved = ends[1] - ends[0], drawn = shifts[1] - shifts[0];
    ASSERT_GT(std::abs(moved.x), 1.0f);
    EXPECT_NEAR(drawn.x, 0.7f * moved.x, 0.02f);
    EXPECT_NEAR(drawn.y, -0.3f * moved.y, 0.02f) << "lowered further, the anchor rises further";
    EXPECT_NEAR(drawn.z, moved.z, 0.02f);
    EXPECT_GT(shifts[0].y, 0.0f);

    // Let go: the nozzle swings and springs on its bone, and the anchor eases home.
    auto bone = rope->endJiggleBone->transform();
    Release(OnStationScreen(places[1]), 2);
    float swing = 0.0f;
    ASSERT_TRUE(FramesUntil(
        [&] {
            swing = std::max(swing, glm::degrees(glm::angle(bone->localRotation())));
            return glm::length(rope->anchorShift()) < 0.02f;
        },
        6.0))
        << "the anchor went back";
    EXPECT_GT(swing, 1.0f) << "the nozzle sprang about";
    EXPECT_LE(swing, rope->endJiggleBone->clampAngle + 0.5f);
}

TEST_F(WaterTankHosted, ADraggedToyHangsOnTheHandlesSpringAndStaysInsideTheWalls) {
    EnterStation();
    auto station = WaterTankController::Current();
    auto manipulator = station->manipulator;
    ASSERT_TRUE(manipulator && manipulator->springJoint && manipulator->handleBody());
    EXPECT_TRUE(manipulator->handleBody()->isKinematic());
    auto duck = engine::GameObject::Find("Duck");
    ASSERT_TRUE(duck);
    auto body = duck->GetComponent<engine::Rigidbody>();
    auto walls = CollisionManager::Instance();
    ASSERT_TRUE(body && walls);
    ASSERT_TRUE(FramesUntil([&] { return body->velocity().y > -0.05f && body->velocity().y < 0.05f; }, 10.0));

    const engine::Vector3 grip = duck->transform()->position() + engine::Vector3(0.0f, 0.4f, 0.0f);
    Press(OnStationScreen(grip), 2);
    ASSERT_EQ(manipulator->grabbed(), body) << "the finger took the duck";
    EXPECT_EQ(manipulator->springJoint->connectedBody(), body) << "on the handle's spring";
    EXPECT_NEAR(manipulator->springJoint->spring(), WaterTankObjectManipulator::SpringStrength(body->mass()), 1e-5f);
    // Out past the left wall, as far as the screen goes: the handle stops inside the room and the
    // duck comes to hang there.
    const engine::Vector2 farLeft(2.0f, OnStationScreen(grip).y);
    for (int i = 1; i <= 20; ++i) Move(OnStationScreen(grip) + (farLeft - OnStationScreen(grip)) * (i / 20.0f));
    const float inner = walls->wallBounds.min().x;
    ASSERT_GT(OnStationScreen({inner, grip.y, 0.0f}).x, farLeft.x + 20.0f) << "the finger goes past the wall";
    ASSERT_TRUE(FramesUntil(
        [&] {
            Move(farLeft);
            EXPECT_GE(manipulator->handleBody()->position().x, inner) << "the handle never leaves the room";
            return std::abs(body->velocity().x) < 0.05f && body->position().x < grip.x - 1.0f;
        },
        10.0))
        << "the duck was drawn left and hangs still";
    EXPECT_GE(body->position().x, inner) << "inside the wall";
    const float halfWidth = duck->GetComponent<engine::Collider>()->bounds().extents.x;
    EXPECT_NEAR(manipulator->handleBody()->position().x, inner + halfWidth, 0.05f) << "held at the wall";
    Release(farLeft, 2);
    ASSERT_TRUE(FramesUntil([&] { return !manipulator->grabbed(); }, 1.0));
    EXPECT_FALSE(manipulator->springJoint->connectedBody()) << "let go";
}

// The wet evolution through the hose: a plant whose kind evolves from wetness (the alga, by the
// game's content) wet through and under the held hose gathers soaked time at 1 + its wetness a
// second, so 10 weighted seconds take 5 s held, and evolves then and not a frame before, through
// the evolution's flow into the lily the child already has; the lily, which evolves from nothing
// wet, only gets wet however long the hose is held.
TEST_F(WaterTankHosted, AWetPlantUnderTheHeldHoseEvolvesFromWetnessAfterTenWeightedSeconds) {
    using Flow = EvolutionFlow::FlowState;
    struct Case {
        PlantTypeID type;
        bool evolves;
    } cases[] = {{PlantTypeID::FlowerLily, false}, {PlantTypeID::AlgaeWaterMelonSnow, true}};
    Enter();
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.type));
        ShowPlant(c.type);
        Frames(20);
        ASSERT_TRUE(LabController::Current()->workStations[4]->LoadScene());
        ASSERT_TRUE(FramesUntil(&InStation, 20.0)) << "the water tank's scene is up";
        ASSERT_TRUE(FramesUntil([] { return !WaterTankController::Current()->hose->doingIntro(); }, 5.0));
        auto station = WaterTankController::Current();
        auto tank = station->waterTank;
        auto hose = station->hose;
        auto plant = station->currentPlant;
        ASSERT_EQ(plant->blueprint->type, c.type);
        EXPECT_EQ(plant->blueprint->WillEvolveFromEffectType(NurtureEffectType::Wet), c.evolves) << "the content";
        EXPECT_EQ(plant->nurtureEffects->WillEvolve(NurtureEffectType::Wet), c.evolves) << "the station holds a flow";
        auto behaviour = plant->GetCharacterSceneController<CharacterWaterTankController>();
        ASSERT_TRUE(behaviour);
        // Wet through first, by risen water.
        ASSERT_TRUE(FramesUntil(
            [&] {
                tank->AddWater(0.01f, tank->waterLevelPosition);
                return behaviour->gaveWet();
            },
            3.0));
        ASSERT_FLOAT_EQ(behaviour->wetFactor, 1.0f);
        EXPECT_EQ(behaviour->timeGettingSoaked(), 0.0f) << "nothing gathers before the hose is held";

        // The nozzle held beside the plant, pouring into the tank (which keeps the plant wet).
        const engine::Vector3 over(plant->transform()->position().x - 3.2f, 13.0f, 0.0f);
        const engine::Vector3 nozzle = hose->transform()->position();
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, OnStationScreen(nozzle));
        float held = -1.0f, evolvedAt = -1.0f, driest = 1.0f;
        const float limit = c.evolves ? 7.0f : 8.0f;
        for (int frame = 1; held < limit && frame < 1200; ++frame) {
            const bool flowBefore = EvolutionManager::Current()->flow.state() != Flow::None;
            const float progressBefore = behaviour->EvolutionProgress();
            Move(OnStationScreen(nozzle + (over - nozzle) * std::min(1.0f, frame / 20.0f)));
            if (held < 0.0f && hose->HasTouch()) held = 0.0f;
            else if (held >= 0.0f) held += engine::Time::deltaTime();
            if (held < 0.0f) continue;
            driest = std::min(driest, behaviour->wetFactor);
            // (the soaking gathered in a frame is weighed for the evolution in the next one)
            const bool started = !flowBefore && EvolutionManager::Current()->flow.state() != Flow::None;
            if (progressBefore < 1.0f) {
                EXPECT_FALSE(started) << "not before the soaking was complete (held " << held << " s)";
            } else if (!flowBefore) {
                EXPECT_TRUE(started) << "as soon as it was complete";
            }
            if (started || progressBefore >= 1.0f) {
                evolvedAt = started ? held : -1.0f;
                break;
            }
        }
        ASSERT_GE(held, 0.0f) << "the finger took the nozzle";
        EXPECT_EQ(driest, 1.0f) << "wet through all the while";
        if (!c.evolves) {
            EXPECT_EQ(evolvedAt, -1.0f) << "no evolution";
            EXPECT_EQ(behaviour->timeGettingSoaked(), 0.0f);
            EXPECT_EQ(NurtureEffects::SavedType, NurtureEffectType::Wet) << "it keeps its wetness";
            Release(OnStationScreen(over), 2);
            ASSERT_TRUE(station->TransitionBack());
            ASSERT_TRUE(FramesUntil(&InLab, 20.0));
            Frames(5);
            NurtureEffects::Reset();
            continue;
        }
        // 10 weighted seconds at wetness 1: 5 s of holding, give or take the frame it tipped over on.
        ASSERT_GT(evolvedAt, 0.0f) << "it evolved (soaked " << behaviour->timeGettingSoaked() << ")";
        EXPECT_NEAR(evolvedAt, CharacterWaterTankController::REQUIRED_TIME_GETTING_SOAKED / 2.0f, 2.5f / 60.0f);
        auto evolution = EvolutionManager::Current();
        EXPECT_EQ(evolution->currentEvolution().trigger, NurtureEffectType::Wet);
        EXPECT_EQ(evolution->currentEvolution().evolvesTo, PlantTypeID::FlowerLily);
        Release(OnStationScreen(over), 2);
        ASSERT_TRUE(FramesUntil([&] { return evolution->flow.state() == Flow::SeedIdle; }, 16.0))
            << "the seed came out";
        Tap(OnStationScreen(evolution->seedPosition()));
        ASSERT_TRUE(FramesUntil([&] { return evolution->flow.state() == Flow::PlantScaling; }, 6.0));
        EXPECT_EQ(tank->waterLevel, 0.0f) << "the seed's opening emptied the tank";
        ASSERT_TRUE(FramesUntil([&] { return evolution->flow.state() == Flow::None; }, 12.0));
        // The lily was already found: the flow fades back to the station, the lily now in the tank.
        auto after = WaterTankController::Current();
        ASSERT_TRUE(after && after->currentPlant);
        EXPECT_EQ(after->currentPlant->blueprint->type, PlantTypeID::FlowerLily);
        auto data = GameManager::Instance()->applicationDataManager;
        EXPECT_EQ(data->GetCurrentPlantId(), data->GetPlantIdForType(PlantTypeID::FlowerLily));
    }
}

} // namespace
} // namespace Gruvio
