// The freezer as a child meets it, hosted by the app and entered from the tile through the lab:
// a finger holds the nozzle, which sprays, aims at the creature and stays over 10 units above it
// and inside its box; held from a warm start the room's cold reaches 0.8 after 160 frames and the
// frost shows it; the creature freezes into its ice block at a Coldness of 80 unless it is a gas;
// snow hitting it keeps it ticklish; let go, "showerOff" plays and the spray's loop fades out.
#include "games/elements_lab/scenes/tests/ElementsHostedFixture.h"

#include "games/elements_lab/creature/BlobController.h"
#include "games/elements_lab/creature/BlobFaceController.h"
#include "games/elements_lab/progress/EvolutionTracker.h"
#include "games/elements_lab/scenes/HeatParts.h"
#include "games/elements_lab/scenes/SceneNames.h"
#include "games/elements_lab/tools/FrezzNozzle.h"
#include "games/elements_lab/tools/FrezzVavle.h"
#include "games/elements_lab/tools/FrezzerController.h"
#include "games/elements_lab/tools/Frost.h"

#include "app/startup/tests/HeardSounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace Zintra::testing {
namespace {

class FreezerScene : public ElementsHosted {
protected:
    void EnterFreezer() {
        engine::AudioTrace::Start();
        EnterLab();
        LoadScene(SceneNames::kFreezer);
        controller = FrezzerController::Instance();
        nozzle = FrezzNozzle::Instance();
        creature = BlobController::Instance();
        ASSERT_TRUE(controller && nozzle && creature && creature->StatusData);
        creature->EvoLock = true;
        Frames(60); // the hose swings in and settles
    }
    engine::Vector2 NozzleOnScreen() const {
        return OnScreen(*engine::Camera::main(), nozzle->transform()->position());
    }
    void Hold() {
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, NozzleOnScreen());
        Frames(1);
    }
    void LetGo() {
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, NozzleOnScreen());
        Frames(1);
    }
    engine::Ref<FrezzerController> controller;
    engine::Ref<FrezzNozzle> nozzle;
    engine::Ref<BlobController> creature;
};

TEST_F(FreezerScene, AHeldNozzleCoolsTheRoomToPointEightIn160FramesAndTheFrostShowsIt) {
    EnterFreezer();
    ASSERT_EQ(controller->cold, 0.0f);
    ASSERT_TRUE(controller->FrostPlate && controller->frezzFloor);
    Hold();
    ASSERT_TRUE(FramesUntil([&] { return nozzle->IsOn; }, 5.0)) << "the finger took the nozzle";
    // The controller counts the nozzle as on from the frame after: 160 frames of it.
    int on = 0;
    while (on < 160) {
        Frames(1);
        ASSERT_TRUE(nozzle->IsOn) << "held at frame " << on;
        ++on;
    }
    EXPECT_NEAR(controller->cold, 0.8f, 0.0051f);
    // The frost follows the cold; the creature's Coldness follows at up to 30 a second.
    const engine::Vector4 mask = controller->FrostPlate->mat->GetVector("_Mask");
    const engine::Vector4 want = Frost::MaskFor(controller->cold);
    EXPECT_NEAR(mask.x, want.x, 1e-5f);
    EXPECT_NEAR(mask.z, want.z, 1e-5f);
    EXPECT_NEAR(controller->frezzFloor->mat->GetFloat("_Progress"), 0.8f * controller->cold, 1e-5f);
    EXPECT_LE(creature->StatusData->Coldness, 30.0f * 161.0f / 60.0f + 1e-3f);
    // Held, the spray sounds and the snow flies.
    EXPECT_TRUE(pipkin_test::Heard("showerOn")) << pipkin_test::HeardClips();
    EXPECT_TRUE(controller->mAudio->isPlaying());
    ASSERT_FALSE(nozzle->SnowParticleSystems.empty());
    EXPECT_TRUE(nozzle->SnowParticleSystems.front()->emission().enabled);
    EXPECT_GT(nozzle->SnowParticleSystems.front()->particleCount(), 0);

    // Let go: "showerOff" once, the loop gone within a third of a second; the room warms.
    LetGo();
    Frames(21);
    EXPECT_FALSE(nozzle->IsOn);
    EXPECT_TRUE(pipkin_test::Heard("showerOff")) << pipkin_test::HeardClips();
    EXPECT_FALSE(controller->mAudio->isPlaying());
    EXPECT_FALSE(nozzle->SnowParticleSystems.front()->emission().enabled);
    const float cold = controller->cold;
    Frames(10);
    EXPECT_NEAR(cold - controller->cold, 10 * 0.0012f, 1e-4f);
}

TEST_F(FreezerScene, TheNozzleStaysTenUnitsAboveTheCreatureAndInsideItsBox) {
    EnterFreezer();
    Hold();
    ASSERT_TRUE(FramesUntil([&] { return nozzle->IsOn; }, 5.0));
    // Dragged far down and far to the side, the nozzle stops at its limits. The snow pushes the
    // creature about, and the nozzle follows its raised limit a sixth of the way each frame: so on
    // the last frame it is at least 10 above the lowest the creature stood over the last 30 frames
    // (where it lay when the spray began, and so how far it moves, varies from run to run).
    constexpr int kFollowFrames = 30;
    const engine::Vector2 far[] = {{NozzleOnScreen().x, 5.0f}, {5.0f, NozzleOnScreen().y}, {1275.0f, 5.0f}};
    for (const engine::Vector2& to : far) {
        SCOPED_TRACE(::testing::Message() << to.x << ", " << to.y);
        engine::Input::InjectTouch(0, engine::TouchPhase::Moved, to);
        Frames(90 - kFollowFrames);
        float lowest = creature->transform()->position().y;
        for (int i = 0; i < kFollowFrames; ++i) {
            Frames(1);
            lowest = std::min(lowest, creature->transform()->position().y);
        }
        const engine::Vector3 p = nozzle->transform()->position();
        EXPECT_GE(p.y, std::min(lowest + FrezzNozzle::kAboveBlob, nozzle->areaMax.y) - 0.05f);
        EXPECT_GE(p.x, nozzle->areaMin.x - 0.05f);
        EXPECT_LE(p.x, nozzle->areaMax.x + 0.05f);
        EXPECT_LE(p.y, nozzle->areaMax.y + 0.05f);
    }
    // Aimed at the creature: the joint turned to 90 - the angle from the creature to the nozzle.
    const engine::Vector3 d = nozzle->transform()->position() - creature->transform()->position();
    const float aim = 90.0f - std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg;
    EXPECT_NEAR(engine::Mathf::DeltaAngle(nozzle->NozzelJoint->localEulerAngles().z, aim), 0.0f, 10.0f);
    LetGo();
    Frames(240);
    EXPECT_NEAR(nozzle->transform()->position().x, nozzle->orgPos.x, 0.1f) << "back at rest";
}

TEST_F(FreezerScene, ACreatureFreezesAtEightyUnlessItIsAGas) {
    const struct {
        const char* element;
        bool freezes;
    } cases[] = {{"Li", true}, {"H", false}, {"Na", true}, {"N", false}};
    EnterFreezer();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.element);
        if (!SceneIsUp(SceneNames::kFreezer)) {
            LoadScene(SceneNames::kFreezer);
            Frames(60);
        }
        controller = FrezzerController::Instance();
        nozzle = FrezzNozzle::Instance();
        creature = BlobController::Instance();
        ASSERT_TRUE(creature->ChangeBlobDescription(c.element, false));
        creature->EvoLock = true;
        Frames(5);
        const int freezesBefore = controller->freezes;
        Hold();
        ASSERT_TRUE(FramesUntil([&] { return nozzle->IsOn; }, 5.0));
        bool frozeBelowEighty = false;
        for (int frame = 0; frame < 60 * 6 && !creature->Frozen(); ++frame) {
            const float before = creature->StatusData->Coldness;
            Frames(1);
            if (creature->Frozen() && before + 30.0f / 60.0f < BlobStatusData::FrezzLimit) frozeBelowEighty = true;
        }
        EXPECT_EQ(creature->Frozen(), c.freezes);
        EXPECT_FALSE(frozeBelowEighty);
        EXPECT_EQ(controller->freezes - freezesBefore, c.freezes ? 1 : 0);
        if (c.freezes) {
            EXPECT_TRUE(pipkin_test::Heard("elementFreezes")) << pipkin_test::HeardClips();
            ASSERT_TRUE(controller->spawnEffect);
            EXPECT_NEAR(
                engine::Vector3(controller->spawnEffect->transform()->position() - creature->transform()->position()).x,
                0.0f, 0.5f)
                << "the freezing effect plays at the creature";
        } else {
            EXPECT_GT(creature->StatusData->Coldness, BlobStatusData::FrezzLimit) << "however cold";
        }
        LetGo();
        Frames(5);
        // The next row starts warm, in a fresh freezer.
        LoadScene(SceneNames::kLab);
    }
}

TEST_F(FreezerScene, SnowHittingTheCreatureKeepsItTicklishForASecond) {
    EnterFreezer();
    auto face = creature->Face();
    ASSERT_TRUE(face);
    Hold();
    ASSERT_TRUE(FramesUntil([&] { return controller->tickelColdown > 0.0f; }, 10.0)) << "the snow landed";
    Frames(2);
    EXPECT_TRUE(face->Ticklish);
    LetGo();
    // The last flakes land within a couple of seconds; a second after, the tickle is over.
    Frames(60 * 4);
    EXPECT_LE(controller->tickelColdown, 0.0f);
    EXPECT_FALSE(face->Ticklish);
}

// Helium chilled to half cold turns into neon, an element never made before, after a first visit's
// sodium: the evolution tells of neon (not of sodium, what neon's own rule leads to, which a chain
// rule's reload once put in its place), so the back button leads to the congratulations.
TEST_F(FreezerScene, HeliumChilledToHalfColdTurnsIntoNeonAndItsBackButtonBringsTheCongratulations) {
    // (as a first visit reaches it: lithium, sodium, magnesium, iron, uranium and helium made)
    std::string made;
    for (int number : {3, 11, 12, 26, 92, 2}) made += "<AtomicNumber>" + std::to_string(number) + "</AtomicNumber>";
    WriteProgress("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<PersistentData LastUsedElement=\"He\" "
                  "FirstStart=\"true\" ResetCount=\"0\"><EvolvedElements>" +
                  made + "</EvolvedElements></PersistentData>\n");
    EnterLab();
    LoadScene(SceneNames::kFreezer);
    Frames(60);
    controller = FrezzerController::Instance();
    nozzle = FrezzNozzle::Instance();
    creature = BlobController::Instance();
    ASSERT_TRUE(controller && nozzle && creature && creature->MainDescription);
    ASSERT_EQ(creature->MainDescription->AtomicNumber, 2);
    EXPECT_FALSE(EvolutionTracker::ElementHasBeenEvolved(10)) << "neon not made yet";
    engine::Ref<BlobDescription> told;
    creature->OnBlobEvo.Add([&](const engine::Ref<BlobDescription>& d) { told = d; });
    Hold();
    int held = 0;
    for (; held < 60 * 8 && creature->MainDescription->AtomicNumber != 10; ++held) Frames(1);
    ASSERT_EQ(creature->MainDescription->AtomicNumber, 10) << "neon";
    ASSERT_TRUE(told);
    EXPECT_EQ(told->AtomicNumber, 10) << "the evolution tells of neon, not of what neon turns into";
    EXPECT_TRUE(controller->visit.newBlobEvolved);
    // The nozzle held on (the neon colder still), let go, and a while later the way back.
    Frames(320 - held);
    LetGo();
    Frames(180);
    EXPECT_EQ(creature->MainDescription->AtomicNumber, 10);
    ASSERT_TRUE(controller->visit.newBlobEvolved) << "still new after the chill goes on";
    ASSERT_TRUE(controller->visit.OnBackButton());
    ASSERT_TRUE(FramesUntil([] { return SceneIsUp(SceneNames::kCongratulations); }, 10.0));
}

} // namespace
} // namespace Zintra::testing
