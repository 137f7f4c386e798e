// The burner as a child meets it, hosted by the app and entered from the tile through the lab:
// the scene's parts are in place; a finger drags the gas slider open (clicking as it goes, the knob
// turning); the flame is out at 15 % of gas and lights from nothing just above; with the gas open
// the creature's Hotness climbs by no more than 20 a second and the smoke comes once the liquid is
// warm; a creature that became a new element leaves for "Congratulations", any other for the lab.
#include "games/elements_lab/scenes/tests/ElementsHostedFixture.h"

#include "games/elements_lab/creature/BlobController.h"
#include "games/elements_lab/creature/BlobWaterLimit.h"
#include "games/elements_lab/lab/BackButton.h"
#include "games/elements_lab/progress/EvolutionTracker.h"
#include "games/elements_lab/progress/SceneSwitch.h"
#include "games/elements_lab/scenes/HeatParts.h"
#include "games/elements_lab/scenes/SceneNames.h"
#include "games/elements_lab/tools/BurnFlame.h"
#include "games/elements_lab/tools/BurnSlider.h"
#include "games/elements_lab/tools/BurnerController.h"
#include "games/elements_lab/tools/LiquidController.h"

#include "app/startup/tests/HeardSounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTrace.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace Zintra::testing {
namespace {

class BurnerScene : public ElementsHosted {
protected:
    void EnterBurner() {
        engine::AudioTrace::Start();
        EnterLab();
        Burner();
    }
    // To the burner from wherever the case is, its parts found again.
    void Burner() {
        LoadScene(SceneNames::kBurner);
        UntilVeilLifted();
        controller = engine::GameObject::Find("BurnerController")->GetComponent<BurnerController>();
        ASSERT_TRUE(controller);
        slider = BurnSlider::Instance();
        flame = BurnFlame::Instance();
        creature = BlobController::Instance();
        ASSERT_TRUE(slider && flame && creature && creature->StatusData);
        // (the creature stays what it is while the test heats it)
        creature->EvoLock = true;
    }
    engine::Vector2 SliderAt(float x) const {
        const auto p = slider->transform()->position();
        return OnScreen(*engine::Camera::main(), {x, p.y, p.z});
    }
    engine::Ref<BurnerController> controller;
    engine::Ref<BurnSlider> slider;
    engine::Ref<BurnFlame> flame;
    engine::Ref<BlobController> creature;
};

TEST_F(BurnerScene, TheBeakerTheBurnerTheSliderAndTheCreatureAreInPlace) {
    EnterBurner();
    EXPECT_EQ(controller->burnSlider, slider);
    EXPECT_EQ(controller->burnFlame, flame);
    EXPECT_EQ(controller->liquid, LiquidController::Instance());
    ASSERT_TRUE(controller->SmokeEmitter && controller->BubbleEmitter);
    ASSERT_TRUE(controller->mAudio && controller->mAudio->clip()) << "the boiling loop";
    // The flame's three joints and its material; its hiss.
    ASSERT_TRUE(flame->rootNode && flame->midNode && flame->topNode);
    EXPECT_EQ(flame->rootNode->gameObject()->name(), BurnFlame::kRootJoint);
    ASSERT_TRUE(flame->mat);
    ASSERT_TRUE(flame->mAudio && flame->mAudio->clip()) << "the flame's hiss";
    // The liquid rides the creature's water surface; the scene can be left.
    ASSERT_TRUE(LiquidController::Instance()->waterLimit);
    EXPECT_TRUE(SceneSwitch::Instance());
    EXPECT_TRUE(engine::GameObject::Find(HeatParts::kBackControl));
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    Frames(20); // (the splash comes 0.2 s in)
    EXPECT_TRUE(pipkin_test::Heard("splash")) << pipkin_test::HeardClips();
}

TEST_F(BurnerScene, AFingerDragsTheGasOpenClickingEveryHalfUnitAndTurningTheKnob) {
    EnterBurner();
    ASSERT_EQ(slider->Percent, 0.0f);
    const float knobAtStart = slider->RotationParent->localEulerAngles().y;
    const float from = slider->MinLimit, to = slider->MaxLimit;
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, SliderAt(from));
    Frames(2);
    const int steps = 32;
    for (int i = 1; i <= steps; ++i) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Moved, SliderAt(from + (to - from) * i / steps));
        Frames(1);
    }
    Frames(2);
    EXPECT_NEAR(slider->Percent, 1.0f, 0.02f);
    // 3.2 units of travel click every time more than half a unit has gathered: 5 or 6 times.
    EXPECT_GE(slider->clicks, 5);
    EXPECT_LE(slider->clicks, 6);
    EXPECT_TRUE(pipkin_test::Heard("pullSlider")) << pipkin_test::HeardClips();
    EXPECT_NE(slider->RotationParent->localEulerAngles().y, knobAtStart) << "the knob turned";
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, SliderAt(to));
    Frames(2);
    EXPECT_FALSE(slider->touch) << "the finger let go";
    EXPECT_TRUE(flame->visible) << "the open gas burns";
}

TEST_F(BurnerScene, TheFlameIsOutAtFifteenPercentAndLightsFromNothingJustAbove) {
    EnterBurner();
    const struct {
        float gas;
        bool burns;
    } cases[] = {{0.0f, false}, {0.15f, false}, {0.16f, true}, {0.6f, true}, {1.0f, true}, {0.15f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gas);
        slider->Percent = c.gas;
        Frames(1);
        // The frame after the gas changed: lit flames start from nothing, and Heat is the size
        // before the frame's growth.
        Frames(1);
        EXPECT_EQ(flame->visible, c.burns);
        if (!c.burns) {
            EXPECT_EQ(flame->Heat, 0.0f);
            EXPECT_EQ(flame->targetScale, 0.0f);
        }
        Frames(90);
        EXPECT_EQ(flame->visible, c.burns);
        if (c.burns) {
            EXPECT_NEAR(flame->scale, c.gas, 0.02f) << "grown to the gas";
            EXPECT_NEAR(flame->Heat, c.gas, 0.02f);
            EXPECT_NEAR(flame->mat->GetFloat("_Base"), 1.0f - 0.2f * flame->scale, 1e-4f);
            // Its joints stand over the flame (after it was out, shrunk to nothing): the middle at
            // 0.6 of its height, the tip at its height (give or take 0.1), widened over the last
            // quarter of its size.
            const float y = flame->transform()->position().y, height = flame->scale * flame->MaxHeight;
            EXPECT_NEAR(flame->midNode->position().y - y, 0.6f * height, 1e-3f);
            EXPECT_NEAR(flame->topNode->position().y - y, height, 0.1f * flame->scale + 1e-3f);
            EXPECT_NEAR(flame->topNode->position().x, flame->transform()->position().x, 0.2f) << "over the burner";
            EXPECT_NEAR(flame->topNode->localScale().x, 1.0f + 4.0f * std::max(4.0f * (flame->scale - 0.75f), 0.0f),
                        1e-4f);
        } else {
            EXPECT_EQ(flame->Heat, 0.0f);
            EXPECT_NEAR(flame->scale, 0.0f, 0.01f) << "died down";
        }
    }
}

TEST_F(BurnerScene, TheOpenGasHeatsTheCreatureByNoMoreThanTwentyASecondAndSmokesOnceWarm) {
    EnterBurner();
    creature->StatusData->Hotness = 0.0f;
    slider->Percent = 1.0f;
    float hottest = 0.0f;
    bool smokedCold = false, smokedWarm = false;
    const float dt = 1.0f / 60.0f;
    for (int frame = 0; frame < 60 * 8; ++frame) {
        const float before = creature->StatusData->Hotness;
        Frames(1);
        const float now = creature->StatusData->Hotness;
        ASSERT_LE(now - before, 20.0f * dt + 1e-4f) << "frame " << frame;
        hottest = std::max(hottest, now);
        const float rate = controller->SmokeEmitter->emission().rateOverTime.constant();
        if (controller->heat < 0.16f && rate > 0.0f) smokedCold = true;
        if (controller->heat > 0.2f && rate > 2.0f) smokedWarm = true;
        // The creature's Hotness follows the liquid's heat, never ahead of heat x 100.
        ASSERT_LE(now, controller->heat * 100.0f + 1e-3f);
    }
    EXPECT_GT(hottest, 60.0f) << "heated well along in 8 s (the liquid warms with a half-life of 1.4 s)";
    EXPECT_FALSE(smokedCold);
    EXPECT_TRUE(smokedWarm);
    EXPECT_NEAR(controller->BubbleEmitter->emission().rateOverTime.constant(), controller->heat * 100.0f, 1e-3f);
    EXPECT_NEAR(LiquidController::Instance()->Intencity, controller->heat, 1e-6f);
    EXPECT_NEAR(LiquidController::Instance()->waterLimit->_WaveHeight, controller->heat * 0.3f, 1e-4f);
    EXPECT_TRUE(controller->mAudio->isPlaying()) << "it boils";
    // The gas shut, the liquid stays warm a while: the creature keeps heating for a time.
    slider->Percent = 0.0f;
    Frames(30);
    EXPECT_GT(controller->heat, 0.5f);
}

TEST_F(BurnerScene, ANewElementLeavesForCongratulationsAndAKnownOneForTheLab) {
    const struct {
        bool madeBefore;
        const char* goesTo;
    } cases[] = {{false, SceneNames::kCongratulations}, {true, SceneNames::kLab}};
    EnterBurner();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.goesTo);
        if (!SceneIsUp(SceneNames::kBurner)) Burner();
        auto carbon = BlobController::LoadElement("C");
        ASSERT_TRUE(carbon);
        if (c.madeBefore) EvolutionTracker::EvolveElement(carbon->AtomicNumber);
        creature->OnBlobEvo.Invoke(carbon);
        EXPECT_EQ(controller->visit.newBlobEvolved, !c.madeBefore);
        EXPECT_EQ(SceneSwitch::Instance()->ForceCongratulations, !c.madeBefore);
        auto camera = engine::GameObject::Find("GuiCamera")->GetComponent<engine::Camera>();
        auto back = engine::GameObject::Find(HeatParts::kBackControl)->GetComponent<BackButton>();
        ASSERT_TRUE(back);
        ASSERT_TRUE(FramesUntil([&] { return back->idle; }, 5.0)) << "the back button is in";
        Tap(OnScreen(*camera, engine::GameObject::Find(HeatParts::kBackControl)->transform()->position()));
        ASSERT_TRUE(FramesUntil([&] { return SceneIsUp(c.goesTo); }, 60.0));
        EXPECT_EQ(SceneSwitch::LastTarget(), c.goesTo);
        // The burner is gone (the lab's tool button carries the scene's name: its controller does not).
        EXPECT_FALSE(SceneRoot(SceneNames::kBurner));
        EXPECT_FALSE(engine::GameObject::Find("BurnerController"));
    }
}

} // namespace
} // namespace Zintra::testing
