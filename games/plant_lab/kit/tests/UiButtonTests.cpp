// The interface buttons on real scene objects: a box collider seen through a real orthographic
// interface camera, the six named clips on a real legacy animation component, sounds caught
// through the sound hook, and the curve button's scale motions stepped by the engine's game time.
#include "games/plant_lab/kit/UiAnimationCurveButton.h"
#include "games/plant_lab/kit/UiButton.h"
#include "games/plant_lab/kit/UiButtonClips.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Gruvio {
namespace {

class UiButtons : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto camGo = engine::GameObject::Create("GuiCamera");
        camGo->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        camera = camGo->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        // Half the height of the view: the camera sees y from -5 to 5, and x to 5 times the aspect
        // ratio on each side.
        camera->SetOrthographicSize(5.0f);
        // Both hooks are static, so each test's SetUp replaces them with ones bound to its own
        // fixture.
        UiButton::SetGuiCameraSource([this] { return camera; });
        // Notes the sound instead of playing it, with the arguments just as the button passed
        // them.
        UiButton::SetPlayEffect([this](const engine::Ref<SAEffect>& s, float pan, float volume, float pitch) {
            sounds.push_back({s->name(), pan, volume, pitch});
        });
    }

    // A button at x with a one-unit box and a graphics child of scale 2, its clips on.
    template <class T>
    engine::Ref<T> MakeButton(float x, bool clips) {
        auto go = engine::GameObject::Create("Button");
        // Inactive while it is put together, so that the parts and sounds are in place when the
        // button wakes. Setup is left to the tests, which set curves or hideOnStart before it.
        go->SetActive(false);
        go->transform()->SetPosition({x, 0.0f, 0.0f});
        auto graphics = engine::GameObject::Create("Graphics");
        graphics->transform()->SetParent(go->transform(), false);
        // A scale other than 1 shows whether the button works from the graphics' own scale or
        // assumes 1.
        graphics->transform()->SetLocalScale(engine::Vector3(2.0f));
        // The box sits on the parent, so the child's scale of 2 does not widen it: it reaches 0.5
        // to each side of x.
        go->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(1.0f));
        // The clips move the child by name, so this has to match the name given to the graphics
        // object above.
        if (clips) UiButtonClips::AddTo(*go->AddComponent<engine::Animation>(), "Graphics");
        auto button = go->AddComponent<T>();
        for (auto* s :
             {&button->inSound, &button->outSound, &button->pressSound, &button->appearSound, &button->hintSound}) {
            *s = engine::ScriptableObject::CreateInstance<SAEffect>();
        }
        // Each sound gets its own name, since the name is how the tests tell which one was played.
        button->inSound->SetName("in");
        button->outSound->SetName("out");
        button->pressSound->SetName("press");
        button->appearSound->SetName("appear");
        button->hintSound->SetName("hint");
        go->SetActive(true);
        return button;
    }

    // Projects the world point through the camera the button uses for its ray, so the touch lands
    // on that point whatever the screen size. The record is made by hand and does not pass through
    // the touch library.
    STTouchRef TouchAt(const engine::Vector3& world) const {
        auto t = std::make_shared<STTouch>();
        const engine::Vector3 s = camera->WorldToScreenPoint(world);
        t->Position = {s.x, s.y};
        t->State = STTouchState::Press;
        return t;
    }

    struct Sound {
        std::string name;
        float pan, volume, pitch;
    };
    engine::Ref<engine::Camera> camera;
    std::vector<Sound> sounds;
};

TEST_F(UiButtons, AButtonTakesItsPartsAndItsPanFromWhereItStandsOnTheInterfaceCamera) {
    // The right edge of the view in world units; at an aspect ratio of 16:9 it is 5 * 16 / 9,
    // about 8.89.
    const float halfWidth = 5.0f * float(engine::Screen::width()) / float(engine::Screen::height());
    struct Case {
        float x;
        float pan;
    };
    // The pan grows linearly from the middle to 0.4 at the edge: half way out gives 0.4 * 0.5 =
    // 0.2, and the left side is negative.
    for (const Case c : {Case{0.0f, 0.0f}, Case{halfWidth, 0.4f}, Case{-halfWidth, -0.4f}, Case{halfWidth / 2, 0.2f}}) {
        auto b = MakeButton<UiButton>(c.x, true);
        b->Setup();
        EXPECT_NEAR(b->_xScreenPan, c.pan, 1e-3f) << c.x;
        EXPECT_EQ(b->_guiCamera.get(), camera.get());
        EXPECT_EQ(b->_graphicsTransform->gameObject()->name(), "Graphics");
        EXPECT_TRUE(b->_animation);
        EXPECT_TRUE(b->IsEnabled());
        EXPECT_TRUE(b->Compare(b->_collider.get()));
        EXPECT_FALSE(b->Compare(nullptr));
    }
    auto hidden = MakeButton<UiButton>(0.0f, true);
    // Set before Setup, which is where the button reads it and switches its object off.
    hidden->hideOnStart = true;
    hidden->Setup();
    EXPECT_FALSE(hidden->gameObject()->activeSelf());
    EXPECT_FALSE(hidden->IsEnabled());
}

TEST_F(UiButtons, ATouchIsWantedOverTheColliderAndOnlyWhileNoneIsHeldWhenAsked) {
    auto b = MakeButton<UiButton>(2.0f, true);
    b->Setup();
    // The box spans x 1.5 to 2.5 and y -0.5 to 0.5, so the first point is inside and the second
    // half a unit to the right of it.
    const STTouchRef over = TouchAt({2.2f, 0.3f, 0.0f}), beside = TouchAt({3.0f, 0.0f, 0.0f});
    // The second argument asks for interest only while no touch is held. With a null camera the
    // button uses the interface camera it took in Setup.
    EXPECT_TRUE(b->InterestedInTouch(over, true, nullptr));
    EXPECT_TRUE(b->RaycastTouch(over, camera.get()));
    EXPECT_FALSE(b->InterestedInTouch(beside, false, nullptr));
    b->TakeTouch(over);
    EXPECT_FALSE(b->InterestedInTouch(over, true, nullptr)) << "it holds one already";
    EXPECT_TRUE(b->InterestedInTouch(over, false, nullptr));
    b->ReleaseTouch();
    // Without a collider there is nothing to hit, and the answer is no rather than a failure.
    b->_collider = nullptr;
    EXPECT_FALSE(b->InterestedInTouch(over, false, nullptr));
}

TEST_F(UiButtons, TheClipsAndSoundsFollowTheButtonAndAReleaseIsNeverCutShort) {
    auto b = MakeButton<UiButton>(0.0f, true);
    b->Setup();
    // Asked right after an action, with no frame in between, so it tells which clip the action
    // started or left running.
    auto playing = [&](const char* name) { return b->_animation->IsPlaying(name); };
    struct Step {
        const char* name;
        std::function<void()> act;
        const char* clip; // playing afterwards
        std::vector<std::string> sounds;
    };
    // The steps build on each other, so their order matters. UpdateOnButton acts on a change
    // alone, which is why the second call with false is silent. The sound named press belongs to
    // the release: pressing makes none. Once the release clip runs, a hint or a returning finger
    // still sounds but does not replace the clip.
    const Step steps[] = {
        {"appear", [&] { b->Appear(); }, UiButton::_appearAnimation, {"appear"}},
        {"press", [&] { b->Press(true); }, UiButton::_pressAnimation, {}},
        {"finger off", [&] { b->UpdateOnButton(false); }, UiButton::_releaseOutsideAnimation, {"out"}},
        {"finger off again: nothing", [&] { b->UpdateOnButton(false); }, UiButton::_releaseOutsideAnimation, {}},
        {"finger back on", [&] { b->UpdateOnButton(true); }, UiButton::_pressAnimation, {"in"}},
        {"release", [&] { b->Release(true); }, UiButton::_releaseAnimation, {"press"}},
        {"a hint during the release: its sound only", [&] { b->DoHint(); }, UiButton::_releaseAnimation, {"hint"}},
        {"a finger in during the release: its sound only", [&] { b->OnIn(); }, UiButton::_releaseAnimation, {"in"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        sounds.clear();
        s.act();
        EXPECT_TRUE(playing(s.clip));
        std::vector<std::string> names;
        for (const auto& snd : sounds) names.push_back(snd.name);
        EXPECT_EQ(names, s.sounds);
    }
    // Release lets go of the touch and the pressed state at once, without waiting for its clip to
    // end.
    EXPECT_FALSE(b->IsPressed());
    EXPECT_FALSE(b->touch);
    // The press sound is centred, the others at the button's pan; all at the record's own volume.
    b->Release(false);
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.back().pan, 0.0f);
    EXPECT_EQ(sounds.back().volume, -1.0f);
    EXPECT_EQ(sounds.back().pitch, -1.0f);

    // Once the release has run its course, a hint plays; hidden, the button hints no more.
    Frames(30);
    sounds.clear();
    b->DoHint();
    // This same call started no clip while the release was running; the frames in between have let
    // it finish.
    EXPECT_TRUE(playing(UiButton::_hintAnimation));
    b->Hide();
    EXPECT_FALSE(b->gameObject()->activeSelf());
    sounds.clear();
    // Hide switched the object off, and a hidden button gives neither the clip nor the sound of a
    // hint.
    b->DoHint();
    EXPECT_TRUE(sounds.empty());
}

TEST_F(UiButtons, ACurveButtonGrowsShrinksToEightyPercentWhilePressedAndShrinksAwayOnRelease) {
    // Built without clips: this button moves its graphics by curves, stepped in Tick.
    auto b = MakeButton<UiAnimationCurveButton>(0.0f, false);
    // Linear curves from 0 to 1 turn progress in time directly into progress of the scale, so the
    // expected values can be worked out by hand.
    for (auto* c : {&b->scaleInCurve, &b->scaleOutCurve, &b->appearCurve, &b->removeCurve, &b->removeByPressCurve}) {
        *c = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    }
    b->Setup();
    EXPECT_FALSE(b->gameObject()->activeSelf()) << "hidden until it appears";
    EXPECT_EQ(b->_initialScale, engine::Vector3(2.0f));

    auto scale = [&] { return b->_graphicsTransform->localScale().x; };
    // Each step: run the action, then tick after `seconds` more of game time.
    struct Step {
        const char* name;
        std::function<void()> act;
        double seconds;
        float scale;
        UiButtonMode mode;
    };
    // Appearing takes 0.3 s to scale 2, so 0.15 s gives 1. Pressing takes 0.2 s from 2 to 1.6, so
    // 0.1 s gives 1.8; leaving takes 0.1 s back. The release takes 0.4 s and starts from the
    // pressed 1.6, so half way is 0.8. Closing steps run 0.01 s past the end, so rounding of the
    // time cannot leave a motion unfinished.
    const Step steps[] = {
        {"appears from nothing", [&] { b->Appear(); }, 0.0, 0.0f, UiButtonMode::Appear},
        {"half way after 0.15 s", [] {}, 0.15, 1.0f, UiButtonMode::Appear},
        {"full size after 0.3 s", [] {}, 0.16, 2.0f, UiButtonMode::None},
        {"pressed", [&] { b->Press(false); }, 0.1, 1.8f, UiButtonMode::In},
        {"at 80 % after 0.2 s", [] {}, 0.11, 1.6f, UiButtonMode::None},
        {"the finger leaves", [&] { b->OnOut(); }, 0.05, 1.8f, UiButtonMode::Out},
        {"back to full after 0.1 s", [] {}, 0.06, 2.0f, UiButtonMode::None},
        {"the finger comes back", [&] { b->OnIn(); }, 0.21, 1.6f, UiButtonMode::None},
        {"released: from 80 %", [&] { b->Release(false); }, 0.2, 0.8f, UiButtonMode::Remove},
        {"gone after 0.4 s", [] {}, 0.21, 0.0f, UiButtonMode::None},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        // A step of 0 seconds runs no frame, so the first Tick shows the very start of the motion,
        // scale 0.
        if (s.seconds > 0) Frames(1, s.seconds);
        b->Tick();
        EXPECT_NEAR(scale(), s.scale, 0.05f);
        EXPECT_EQ(b->_mode, s.mode);
    }
    // The end of the release motion switches the object off; the button does not stay behind at
    // scale 0.
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_FALSE(b->IsEnabled());
}

TEST_F(UiButtons, ACurveButtonsIdleCurveRunsOverTwoSecondsAndRestsWhilePressed) {
    auto b = MakeButton<UiAnimationCurveButton>(0.0f, false);
    // Constant at 1, so appearing brings no change of scale of its own into the measurements.
    b->appearCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
    b->idlingCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    b->Setup();
    // The length of the idle curve, whose last key is at 1. Play runs at half speed, so one pass
    // takes two seconds.
    EXPECT_FLOAT_EQ(b->_idleDuration, 1.0f);
    b->Appear();
    Frames(1, 0.3);
    b->Tick(); // full size
    struct Step {
        double advance;
        bool pressed;
    };
    for (const Step s : {Step{0.25, false}, Step{0.5, false}, Step{0.9, false}, Step{0.2, true}}) {
        Frames(1, s.advance);
        // The flag is set directly rather than through Press, which would start the shrinking
        // motion and change the scale as well.
        b->isPressed = s.pressed;
        b->Tick();
        // The idle value is added to the resting scale of 2 and follows the game clock, not the
        // time since Appear: at 1.5 s it is 0.75, so y is 2.75, and at 2 s it starts over from 0.
        // While pressed nothing is added.
        const float expected = s.pressed ? 0.0f : std::fmod(engine::Time::time(), 2.0f) * 0.5f;
        EXPECT_NEAR(b->_graphicsTransform->localScale().y - 2.0f, expected, 1e-3f) << engine::Time::time();
    }
}

} // namespace
} // namespace Gruvio
