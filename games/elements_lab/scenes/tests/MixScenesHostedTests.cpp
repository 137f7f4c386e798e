// The mixer and the oscillator as a child meets them, entered from the tile and the lab: a finger
// lifts the red tube and pours it into the big tube; red and blue on a soft creature explode once
// the big tube holds 0.15 (not below it, and not red and yellow), the lid goes, the magnet holds the
// creature, "explosion" sounds and the scene fades out in white to the lab or the congratulations;
// the tap refills the small tubes to exactly 1 and empties the big one to exactly 0, and the next
// colour is set at once. On the oscillator the handle dragged right charges the creature, the wave
// lines show above 0.2, the charge effect comes, and lightning strikes from 0.7 and never at 0.69;
// the back button goes back to the lab. The microphone takes over only where the device lets the
// game use one. The lab's wall clock shows the time of day beside its gauges.
#include "games/elements_lab/scenes/tests/ElementsHostedFixture.h"

#include "games/elements_lab/creature/BlobController.h"
#include "games/elements_lab/creature/BlobDrag.h"
#include "games/elements_lab/creature/BlobFaceController.h"
#include "games/elements_lab/kit/DedozaZazad.h"
#include "games/elements_lab/kit/FPSMeter.h"
#include "games/elements_lab/kit/MemoryMeter.h"
#include "games/elements_lab/lab/BackButton.h"
#include "games/elements_lab/lab/Clock.h"
#include "games/elements_lab/scenes/MixParts.h"
#include "games/elements_lab/tools/LightningOscillator.h"
#include "games/elements_lab/tools/MixerBigTestTube.h"
#include "games/elements_lab/tools/MixerBlobMagnet.h"
#include "games/elements_lab/tools/MixerController.h"
#include "games/elements_lab/tools/MixerTap.h"
#include "games/elements_lab/tools/MixerTestTube.h"
#include "games/elements_lab/tools/OscillatorBlot.h"
#include "games/elements_lab/tools/OscillatorController.h"
#include "games/elements_lab/tools/OscillatorMicrophone.h"
#include "games/elements_lab/tools/OscillatorSlider.h"

#include "app/startup/tests/HeardSounds.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioTrace.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "games/kit/physics2d/B2DBody.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace Zintra::testing {
namespace {

using engine::Vector2;
using engine::Vector3;

class MixScenes : public ElementsHosted {
protected:
    void EnterTool(const char* name) {
        EnterLab();
        LoadScene(name);
    }
    static engine::Camera& MainCamera() { return *engine::Camera::main(); }
    Vector2 Screen(Vector3 world) const { return OnScreen(MainCamera(), world); }
    // A finger down at `from`, slid in `steps` frames to `to`, held there `hold` frames, lifted.
    void Drag(Vector2 from, Vector2 to, int steps, int hold) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, from);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            const float k = static_cast<float>(i) / static_cast<float>(steps);
            engine::Input::InjectTouch(0, engine::TouchPhase::Moved, from + (to - from) * k);
            Frames(1);
        }
        for (int i = 0; i < hold; ++i) {
            engine::Input::InjectTouch(0, engine::TouchPhase::Stationary, to);
            Frames(1);
        }
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, to);
        Frames(2);
    }
    // Until the mixer's intro has woken the tubes and the tap.
    void WaitForTheMixer() {
        auto mixer = MixerController::Instance();
        ASSERT_TRUE(mixer);
        ASSERT_TRUE(FramesUntil([&] { return mixer->RedTestTube->Active() && mixer->tap->Active(); }, 10.0));
        Frames(60); // the hops
    }
};

TEST_F(MixScenes, TheMixerPlacesItsTubesTapLidMagnetAndCreature) {
    EnterTool(SceneNames::kMixer);
    auto mixer = MixerController::Instance();
    ASSERT_TRUE(mixer);
    for (const char* tag : {"RedTestTube", "BlueTestTube", "YellowTestTube", "MixerTap", MixParts::kBackButton})
        EXPECT_TRUE(engine::GameObject::FindWithTag(tag)) << tag;
    EXPECT_EQ(MixerTestTube::Instances().size(), 3u);
    EXPECT_TRUE(MixerBigTestTube::Instance());
    EXPECT_TRUE(mixer->Lid && mixer->BigTubeBody && mixer->tap && mixer->WaterCollider);
    ASSERT_TRUE(mixer->BlobMagnet);
    EXPECT_FALSE(mixer->BlobMagnet->gameObject()->activeInHierarchy()) << "off until the explosion";
    EXPECT_EQ(mixer->PourSystems.size(), 3u);
    ASSERT_TRUE(BlobController::Instance());
    EXPECT_TRUE(mixer->colorNotSet);
    EXPECT_FALSE(mixer->exploding);
}

TEST_F(MixScenes, AFingerLiftsTheRedTubePoursItIntoTheBigTubeAndLetGoItGoesBack) {
    engine::AudioTrace::Start();
    EnterTool(SceneNames::kMixer);
    WaitForTheMixer();
    auto mixer = MixerController::Instance();
    auto red = mixer->RedTestTube;
    const Vector3 rest = red->holderOrg;
    // Up past the area's top and over towards the pipe: the tube swings out, tilts and pours.
    Drag(Screen(rest + Vector3(0.0f, 0.9f, 0.0f)), Screen({0.8f, 9.5f, 0.0f}), 30, 60);
    EXPECT_LT(red->Fill, 0.9f) << "poured";
    EXPECT_GT(red->Fill, 0.0f);
    EXPECT_FALSE(red->Draging);
    EXPECT_FALSE(red->Pouring()) << "a tube let go stops pouring at once";
    EXPECT_TRUE(pipkin_test::Heard("grabTube")) << pipkin_test::HeardClips();
    const float poured = red->Fill;
    Frames(120);
    EXPECT_GT(MixerBigTestTube::Instance()->t, 0.0f) << "drops landed in the big tube's liquid and stirred it";
    EXPECT_FLOAT_EQ(red->Fill, poured);
    EXPECT_NEAR(red->Holder->position().x, rest.x, 0.05f) << "back in its slot";
    EXPECT_NEAR(red->Holder->position().y, rest.y, 0.05f);
    // The big tube took red's colour at once and filled by a third of what was poured.
    auto big = MixerBigTestTube::Instance();
    EXPECT_EQ(big->Color, red->Color);
    EXPECT_NEAR(big->Fill, (1.0f - poured) / 3.0f, 0.01f);
    EXPECT_FALSE(mixer->exploding) << "one colour alone";
}

TEST_F(MixScenes, RedAndBlueOnASoftCreatureExplodeOnceTheBigTubeHoldsFifteenHundredths) {
    const struct {
        const char* name;
        const char* element; // Li: a soft creature without a mixing rule
        float red, blue, yellow;
        bool explodes, tubeGoes;
    } cases[] = {
        {"red and blue, 0.1333: short of 0.15", "Li", 0.8f, 0.8f, 0.999f, false, false},
        {"red and yellow on a soft creature", "Li", 0.7f, 1.0f, 0.8f, false, false},
        {"red and blue, 0.1667 in the big tube", "Li", 0.7f, 0.8f, 1.0f, true, false},
        // Iron mixes into uranium, a solid too: the tube's walls go with the lid.
        {"blue and yellow on iron, a solid", "Fe", 1.0f, 0.7f, 0.8f, true, true},
    };
    EnterLab();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::AudioTrace::Start();
        if (!InLab()) LoadScene(SceneNames::kLab);
        // The case's element, whole again, as the mixer's creature takes it over.
        if (auto& status = BlobController::savedStatusData()) status->Reset();
        BlobController::savedMainDescription() = BlobController::LoadElement(c.element);
        LoadScene(SceneNames::kMixer);
        auto creature = BlobController::Instance();
        ASSERT_TRUE(creature && creature->MainDescription);
        ASSERT_EQ(creature->MainDescription->name(), c.element);
        WaitForTheMixer();
        auto mixer = MixerController::Instance();
        auto big = MixerBigTestTube::Instance();
        mixer->RedTestTube->Fill = c.red;
        mixer->BlueTestTube->Fill = c.blue;
        mixer->YellowTestTube->Fill = c.yellow;
        // (a frame's mixing reads the fill the frame before left)
        float earlier = 0.0f, before = big->Fill;
        for (int i = 0; i < 120 && !mixer->exploding; ++i) {
            earlier = before;
            before = big->Fill;
            Frames(1);
        }
        EXPECT_EQ(mixer->exploding, c.explodes);
        if (!c.explodes) continue;
        EXPECT_GE(before, MixerController::kExplodeFill) << "at 0.15";
        EXPECT_LT(earlier, MixerController::kExplodeFill) << "not before 0.15";
        // The explosion: shaking, the lid gone, the magnet on at ten times sideways, the sound.
        ASSERT_TRUE(FramesUntil([&] { return !mixer->Lid; }, 10.0));
        EXPECT_TRUE(big->shakeing);
        EXPECT_TRUE(big->maxingOut);
        EXPECT_EQ(!mixer->BigTubeBody, c.tubeGoes);
        EXPECT_TRUE(mixer->BlobMagnet->gameObject()->activeInHierarchy());
        EXPECT_FLOAT_EQ(mixer->BlobMagnet->Xfactor, 10.0f);
        EXPECT_TRUE(creature->Exploded() || mixer->newBlobEvolved);
        EXPECT_TRUE(pipkin_test::Heard("explosion")) << pipkin_test::HeardClips();
        EXPECT_FALSE(engine::GameObject::FindWithTag(MixParts::kBackButton)) << "the back button hides";
        // The white fade out, to the lab or to the congratulations for a new element.
        const char* to = mixer->newBlobEvolved ? SceneNames::kCongratulations : SceneNames::kLab;
        EXPECT_EQ(mixer->newBlobEvolved, std::string(c.element) == "Fe") << "uranium is new, lithium has no mix";
        EXPECT_TRUE(FramesUntil([] { return SceneSwitch::wasWhiteFalg(); }, 10.0)) << "a white fade out";
        ASSERT_TRUE(FramesUntil([&] { return SceneIsUp(to); }, 30.0)) << to;
    }
}

TEST_F(MixScenes, TheTapRefillsTheSmallTubesToExactlyOneAndEmptiesTheBigOne) {
    EnterTool(SceneNames::kMixer);
    WaitForTheMixer();
    auto mixer = MixerController::Instance();
    auto big = MixerBigTestTube::Instance();
    mixer->RedTestTube->Fill = 0.93f;
    mixer->YellowTestTube->Fill = 0.61f;
    Frames(60);
    ASSERT_GT(big->Fill, 0.1f);
    const Vector3 tapAt = mixer->tap->transform()->position() + Vector3(0.0f, 0.5f, 0.0f);
    Tap(Screen(tapAt));
    EXPECT_TRUE(mixer->clearing);
    EXPECT_TRUE(mixer->tap->anim->IsPlaying(MixerTap::kOpenClip));
    ASSERT_TRUE(FramesUntil([&] { return !mixer->clearing; }, 10.0));
    for (const auto& tube : MixerTestTube::Instances()) EXPECT_EQ(tube->Fill, 1.0f);
    EXPECT_EQ(big->Fill, 0.0f);
    EXPECT_TRUE(mixer->tap->anim->IsPlaying(MixerTap::kCloseClip));
    EXPECT_TRUE(mixer->colorNotSet);
    // The next colour shows at once rather than blending in.
    mixer->BlueTestTube->Fill = 0.9f;
    Frames(1);
    EXPECT_EQ(big->Color, mixer->BlueTestTube->Color);
}

TEST_F(MixScenes, TheOscillatorsHandleChargesTheCreatureAndLightningStrikesFromSevenTenths) {
    EnterTool(SceneNames::kOscillator);
    Frames(60); // (the veil's camera move done)
    auto oscillator = OscillatorController::Instance();
    auto slider = OscillatorSlider::Instance();
    auto creature = BlobController::Instance();
    ASSERT_TRUE(oscillator && slider && creature);
    auto lightning = engine::GameObject::Find("Lightning")->GetComponent<LightningOscillator>();
    ASSERT_TRUE(lightning);
    EXPECT_EQ(OscillatorBlot::Instances().size(), 3u);
    EXPECT_FLOAT_EQ(slider->Percent, 0.0f);
    // The handle dragged to the right end: a click every half unit of travel.
    const Vector3 handle = slider->transform()->position();
    Drag(Screen(handle), Screen({slider->MaxLimit + 0.5f, handle.y, handle.z}), 40, 1);
    EXPECT_FLOAT_EQ(slider->Percent, 1.0f);
    EXPECT_GE(slider->Clicks(), 8);
    EXPECT_LE(slider->Clicks(), 12);
    ASSERT_TRUE(FramesUntil([&] { return oscillator->Voltage > 0.95f; }, 5.0));
    EXPECT_FLOAT_EQ(creature->StatusData->Voltage, oscillator->Voltage);
    EXPECT_GT(creature->StatusData->EffectVoltage, 0.2f);
    EXPECT_GT(lightning->Strikes(), 0);
    for (const auto& blot : OscillatorBlot::Instances()) EXPECT_TRUE(blot->lr->enabled());
    // Happy with the charge only when the voltage is not what evolves it.
    EXPECT_EQ(creature->Face()->Happy, !creature->GotEvolutionForCondition(BlobEvoCondition::VOLTAGE));
    if (oscillator->electricity) {
        EXPECT_TRUE(oscillator->electricity->activeSelf()) << "a soft creature crackles";
    }
    // Settled at 0.69: no lightning at all.
    slider->SetPercent(0.69f);
    Frames(120);
    const int struck = lightning->Strikes();
    Frames(300);
    EXPECT_NEAR(oscillator->Voltage, 0.69f, 1e-3f);
    EXPECT_EQ(lightning->Strikes(), struck);
    // Under 0.2 the wave lines go.
    slider->SetPercent(0.15f);
    Frames(120);
    for (const auto& blot : OscillatorBlot::Instances()) EXPECT_FALSE(blot->lr->enabled());
    // Back to the lab.
    auto back = engine::GameObject::FindWithTag(MixParts::kBackButton);
    ASSERT_TRUE(back && back->GetComponent<BackButton>());
    ASSERT_TRUE(FramesUntil([&] { return back->GetComponent<BackButton>()->idle; }, 5.0)) << "the back button is in";
    auto gui = engine::GameObject::Find("GuiCamera")->GetComponent<engine::Camera>();
    // The creature is asked for a touch before the interface: while the charged creature bounces
    // under the button's spot a finger there takes the creature, so the tap waits for it to move on.
    const Vector2 at = OnScreen(*gui, back->transform()->position());
    auto drag = creature->gameObject()->GetComponent<BlobDrag>();
    ASSERT_TRUE(drag);
    const auto creatureUnderFinger = [&] {
        const engine::Ray ray = MainCamera().ScreenPointToRay({at.x, at.y, 0.0f});
        if (std::fabs(ray.direction.z) < 1e-6f) return false;
        const Vector3 p = ray.GetPoint(-ray.origin.z / ray.direction.z);
        const engine::Bounds box = drag->HitBox();
        return box.Contains({p.x, p.y, box.center.z});
    };
    ASSERT_TRUE(FramesUntil([&] { return !creatureUnderFinger(); }, 20.0)) << "the creature moved off the button";
    // Which handler takes the finger, should the button not get it.
    auto dispatcher = DedozaZazad::Instance();
    ASSERT_TRUE(dispatcher);
    dispatcher->debugWhoTakesTouch = true;
    std::string taken;
    const int hook = engine::Debug::AddHook([&taken](engine::LogType, const std::string& message, const std::string&) {
        if (message.find("took a touch") != std::string::npos) taken += message + "; ";
    });
    Tap(at);
    engine::Debug::RemoveHook(hook);
    dispatcher->debugWhoTakesTouch = false;
    ASSERT_FALSE(back->GetComponent<BackButton>()->idle)
        << "the tap reached the button (taken by: " << (taken.empty() ? "none" : taken) << ")";
    ASSERT_TRUE(FramesUntil(&InLab, 30.0));
}

// The microphone on the cabinet, tapped twice with the device's answer: where the game may use a
// microphone it becomes the source (the lid opens, the charge sinks, the handle follows) until a
// finger takes the handle again; with none, or refused, the slider stays the source and one line says
// so however often it is tapped.
TEST_F(MixScenes, ATapOnTheMicrophoneSwitchesToItOnlyWhereTheDeviceAllowsOne) {
    using Permission = OscillatorMicrophone::Permission;
    const struct {
        Permission answer;
        bool listens;
    } kCases[] = {{Permission::Unknown, false}, {Permission::No, false}, {Permission::Yes, true}};
    EnterLab();
    for (const auto& c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        // (a visit of its own each: the refusal is said once a visit)
        if (!InLab()) LoadScene(SceneNames::kLab);
        LoadScene(SceneNames::kOscillator);
        Frames(60);
        auto oscillator = OscillatorController::Instance();
        auto slider = OscillatorSlider::Instance();
        auto microphone = engine::GameObject::FindWithTag("OscillatorMicrophone");
        ASSERT_TRUE(oscillator && slider && microphone);
        auto mic = microphone->GetComponent<OscillatorMicrophone>();
        ASSERT_TRUE(mic);
        mic->Access = [&c] { return c.answer; };
        auto lid = engine::GameObject::Find("MicLid")->GetComponent<engine::Renderer>();
        ASSERT_TRUE(lid);
        slider->SetPercent(0.8f);
        Frames(60);
        ASSERT_GT(oscillator->Voltage, 0.7f);
        int said = 0;
        const int hook =
            engine::Debug::AddHook([&said](engine::LogType, const std::string& message, const std::string&) {
                if (message.find("No microphone") != std::string::npos) ++said;
            });
        for (int tap = 0; tap < 2; ++tap) Tap(Screen(microphone->transform()->position()));
        Frames(60);
        engine::Debug::RemoveHook(hook);
        EXPECT_EQ(oscillator->SliderActive, !c.listens);
        EXPECT_EQ(said, c.listens ? 0 : 1);
        EXPECT_EQ(mic->Refusals(), c.listens ? 0 : 2);
        EXPECT_EQ(lid->enabled(), !c.listens) << "the lid covers the microphone while the slider is the source";
        if (c.listens) {
            EXPECT_LT(oscillator->Voltage, 0.05f) << "the charge sinks";
            EXPECT_NEAR(slider->Percent, oscillator->Voltage, 0.02f) << "the handle follows it";
            // A finger on the handle makes the slider the source again.
            const Vector3 handle = slider->transform()->position();
            Drag(Screen(handle), Screen({handle.x + 1.0f, handle.y, handle.z}), 10, 1);
            EXPECT_TRUE(oscillator->SliderActive);
        } else {
            EXPECT_GT(oscillator->Voltage, 0.7f) << "the slider still holds the charge";
        }
    }
}

TEST_F(MixScenes, TheLabsWallClockShowsTheTimeOfDay) {
    Clock::SetTimeSource([] { return 12.5f * 3600.0f; });
    EnterLab();
    auto clock = engine::GameObject::Find("Clock");
    ASSERT_TRUE(clock);
    auto component = clock->GetComponent<Clock>();
    ASSERT_TRUE(component);
    EXPECT_NEAR(std::fmod(component->hoursArm->localEulerAngles().z + 360.0f, 360.0f), 15.0f, 0.01f);
    EXPECT_NEAR(std::fmod(component->minutesArm->localEulerAngles().z + 360.0f, 360.0f), 180.0f, 0.01f);
    // Beside it the gauges, each needle turned by its meter.
    for (const char* dial : {"FPSDial", "MemoryDial"}) {
        auto go = engine::GameObject::Find(dial);
        ASSERT_TRUE(go) << dial;
        EXPECT_TRUE(go->GetComponentInChildren<FPSMeter>() || go->GetComponentInChildren<MemoryMeter>()) << dial;
    }
}

} // namespace
} // namespace Zintra::testing
