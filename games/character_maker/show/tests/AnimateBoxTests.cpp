// The box's intro and outro on a small box built in code: "root_box" with clips of the lengths the
// character's clips have (the door's height keyed, closed at 0 and open at the end), "box" with
// its four materials, the gesture router on the main camera, and hooks that record what the box
// asked of the director, the clear and the pattern. Frames are stepped at 60 a second.
#include "games/character_maker/base/Statics.h"
#include "games/character_maker/editor/InputManager.h"
#include "games/character_maker/show/AnimateBox.h"
#include "games/character_maker/show/BoxShaders.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Dolbo {
namespace {

using engine::GameObject;
using engine::Ref;

// The length of one Frames(1) step in seconds. Tolerances are written as multiples of it, because
// an event can only be seen at a frame's edge.
constexpr double kFrame = 1.0 / 60.0;

// Fixture for the box's timing and state changes. A test calls Build first, then steps frames and
// reads the box's public state, the router's input flag, the shaders on the materials and the hook
// counters. Tests that go through a table call Fresh between cases, since Build adds to whatever
// scene already exists.
class AnimateBoxTest : public engine::testing::EngineFixture {
protected:
    // Counts of the hook calls, raised only by the lambdas that Build installs. Fresh sets them
    // back to zero, so within one case they count from that case's Build.
    struct Asked {
        int intros = 0, outros = 0, unfrozen = 0, clears = 0, patterns = 0;
    } asked;

    Ref<AnimateBox> box;
    Ref<InputManager> router;
    Ref<GameObject> door;
    // The same references the renderer is given, so a shader taken away or a colour set on a
    // shared material can be read here without going through the scene.
    std::vector<Ref<engine::Material>> materials;
    // The box clips the director answers with, in turn.
    std::string introClip = "Box_Intro_WaveHand", outroClip = "Box_Ending_Hand";

    // Registration has to come before Build, which looks the shaders up by name. Fresh runs this
    // again for each new engine.
    void SetUp() override {
        EngineFixture::SetUp();
        RegisterBoxShaders();
    }

    // A clean engine for the next case of a table.
    void Fresh() {
        // The references into the old scene are dropped before the engine is torn down. The clip
        // names introClip and outroClip are not reset here, so a value set in one case carries
        // over to the next unless that case sets its own.
        box = nullptr;
        router = nullptr;
        door = nullptr;
        materials.clear();
        asked = {};
        EngineFixture::TearDown();
        SetUp();
    }

    // A clip whose pose tells its time: the door's height climbs in a straight line from 0 to 1
    // over the length, so a 3 s clip stands at 0.5 after 1.5 s and at 1 at its end.
    static Ref<engine::AnimationClip> DoorClip(float length) {
        auto clip = engine::MakeRef<engine::AnimationClip>();
        clip->SetLength(length);
        clip->SetCurve("door", "localPosition.y", engine::AnimationCurve::Linear(0.0f, 0.0f, length, 1.0f));
        return clip;
    }

    // The box on its `launches`-th opening; `materialNames` on "box" (none: no "box" at all).
    void Build(int launches,
               std::vector<std::string> materialNames = {"boxInside", "boxOutsideColour", "boxOutsideWhite",
                                                         "doorLogo"},
               std::vector<std::pair<std::string, float>> clips = {{"Box_Intro_WaveFinger", 3.0f},
                                                                   {"Box_Intro_WaveHand", 3.0f},
                                                                   {"Box_Intro_Short", 1.5f},
                                                                   {"Box_Ending_Hand", 3.0f}}) {
        // Stored before the box exists, because the box reads it as the number of earlier openings
        // and then counts itself in: Build(3) gives a launchCount of 3 and leaves 4 in the
        // preferences.
        engine::PlayerPrefs::SetInt(AnimateBox::kLaunchCountKey, launches);
        auto camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        router = camera->AddComponent<InputManager>();
        // An empty list creates no "box" object and leaves materials empty, so Material returns
        // null for every name. OutsideShown and OutsideHidden must not be called then.
        if (!materialNames.empty()) {
            auto picture = GameObject::Create("box");
            for (const auto& name : materialNames) {
                auto material = engine::MakeRef<engine::Material>(
                    engine::Shader::Find(name == "boxInside" ? kBoxShader : kBoxOutsideShader));
                // The suffix means an exact comparison with the plain name would fail, which is
                // why Material below searches for a part of the name.
                material->SetName(name + " (Instance)");
                materials.push_back(material);
            }
            picture->AddComponent<engine::MeshRenderer>()->SetSharedMaterials(materials);
        }
        auto root = GameObject::Create("root_box");
        // The root stays inactive while its clips, component and hooks are put in place.
        // Activating it is the last step, so the box opens with everything already there.
        root->SetActive(false);
        door = GameObject::Create("door");
        door->transform()->SetParent(root->transform(), false);
        auto animation = root->AddComponent<engine::Animation>();
        // With automatic play off, any movement of the door comes from what the box itself plays.
        animation->SetPlayAutomatically(false);
        for (const auto& [name, length] : clips) animation->AddClip(DoorClip(length), name);
        box = root->AddComponent<AnimateBox>();
        // The lambda reads introClip when the box asks, not when Build runs, so a test can still
        // change the name after Build as long as the intro has not begun. The outro hook works the
        // same way with outroClip.
        box->hooks.playIntroAnimation = [this] {
            ++asked.intros;
            return introClip;
        };
        box->hooks.playOutroAnimation = [this] {
            ++asked.outros;
            return outroClip;
        };
        box->hooks.unfreezeCharacter = [this] { ++asked.unfrozen; };
        box->hooks.clearCharacter = [this] { ++asked.clears; };
        box->hooks.switchToRandomBoxTexture = [this] { ++asked.patterns; };
        root->SetActive(true);
    }

    // Returns the first material whose name contains the text, or null when there is none.
    Ref<engine::Material> Material(const std::string& name) const {
        for (const auto& m : materials)
            if (m->name().find(name) != std::string::npos) return m;
        return nullptr;
    }
    // A part counts as drawn while its material has a shader. This is not the opposite of
    // OutsideHidden: with only some of the three parts hidden, both return false. Both need all
    // three materials to exist.
    bool OutsideShown() const {
        return Material("boxOutsideColour")->shader() && Material("boxOutsideWhite")->shader() &&
               Material("doorLogo")->shader();
    }
    bool OutsideHidden() const {
        return !Material("boxOutsideColour")->shader() && !Material("boxOutsideWhite")->shader() &&
               !Material("doorLogo")->shader();
    }
    // Steps until the state is `state`; the seconds it took (-1: not within `limit`).
    double SecondsUntil(BoxAnimationState state, double limit = 10.0) {
        // The state is tested before each step, so one already reached gives 0 and no frame
        // passes. The state after the very last step is not looked at.
        for (int f = 0; f < static_cast<int>(limit / kFrame); ++f) {
            if (box->animState == state) return f * kFrame;
            Frames(1);
        }
        return -1.0;
    }
    // Works like SecondsUntil, but on the router's flag. If input is already on it returns 0 at
    // once, so tests that measure the wait turn input off first.
    double SecondsUntilInput(double limit = 10.0) {
        for (int f = 0; f < static_cast<int>(limit / kFrame); ++f) {
            if (router->inputEnabled) return f * kFrame;
            Frames(1);
        }
        return -1.0;
    }
};

TEST_F(AnimateBoxTest, TheBoxHoldsTheFirstClipsFirstFrameUntilTheIntroBeginsATenthOfASecondIn) {
    Build(5);
    // Moved away from 0 on purpose: the later reading of 0 then proves that the clip's first pose
    // was applied, not that the door was never touched.
    door->transform()->SetLocalPosition({0.0f, 0.5f, 0.0f});
    Frames(2);
    EXPECT_EQ(box->animState, BoxAnimationState::OffScreen);
    // Played backwards from its start, the clip stops at once on its first pose.
    EXPECT_FLOAT_EQ(door->transform()->localPosition().y, 0.0f) << "held on the first frame";
    EXPECT_FALSE(box->animation->isPlaying());
    EXPECT_EQ(asked.intros, 0);
    // The start came in the first frame.
    EXPECT_NEAR(2 * kFrame + SecondsUntil(BoxAnimationState::SlidingIn), kFrame + 0.1, 1.5 * kFrame)
        << "0.1 s after the start";
    EXPECT_EQ(box->animState, BoxAnimationState::SlidingIn);
    EXPECT_EQ(asked.intros, 1);
    EXPECT_EQ(AnimateBox::currAnim, "Box_Intro_WaveHand") << "the director's clip, matched";
    EXPECT_TRUE(box->animation->IsPlaying("Box_Intro_WaveHand"));
    EXPECT_TRUE(OutsideShown());
    EXPECT_FLOAT_EQ(box->AnimationLength(), 3.0f);
}

// The limit lies between 2 and 3 earlier openings. An early opening gets its input from a 2.5 s
// wait while the intro is still running; a later one gets it from the intro's end at about 3.1 s.
// The state at the moment input arrives tells the two apart.
TEST_F(AnimateBoxTest, TheFirstThreeOpeningsLetInputInAfterTwoAndAHalfSecondsTheLaterOnesWithTheIntro) {
    struct Case {
        int launchesBefore;
        bool early;
    };
    for (const Case& c : {Case{0, true}, Case{1, true}, Case{2, true}, Case{3, false}, Case{7, false}}) {
        SCOPED_TRACE("launches before " + std::to_string(c.launchesBefore));
        Build(c.launchesBefore);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(AnimateBox::kLaunchCountKey), c.launchesBefore + 1) << "counted";
        EXPECT_EQ(box->launchCount, c.launchesBefore);
        EXPECT_EQ(box->buttonsAreHidden, !c.early) << "an early opening's intro reveals nothing";
        router->DisableInput(); // as the editor's start does
        const double input = SecondsUntilInput();
        if (c.early) {
            EXPECT_NEAR(input, 2.5, 1.5 * kFrame);
            EXPECT_FALSE(box->buttonsAreHidden);
        } else {
            // The intro's end (0.1 s + 3 s) lets input in; its reveal 2.5 s before that.
            EXPECT_NEAR(input, 3.1, 3 * kFrame);
            EXPECT_FALSE(box->buttonsAreHidden);
        }
        EXPECT_EQ(box->animState, c.early ? BoxAnimationState::SlidingIn : BoxAnimationState::OnScreen);
        Fresh();
    }
}

// The reveal time is the clip's length less 2.5 s: 3.0 - 2.5 = 0.5 s into the long clip. For the
// short one 1.5 - 2.5 is below zero, so the buttons come in the first frame.
TEST_F(AnimateBoxTest, TheButtonsAreRevealedTwoAndAHalfSecondsBeforeTheIntrosEndOrInTheFirstFrameOfAShortOne) {
    struct Case {
        const char* clip;
        double revealAfterStart; // seconds of the clip played when the buttons come
    };
    for (const Case& c : {Case{"Box_Intro_WaveHand", 0.5}, Case{"Box_Intro_Short", 0.0}}) {
        SCOPED_TRACE(c.clip);
        introClip = c.clip;
        // Three earlier openings is the lowest count at which the intro reveals the buttons
        // itself.
        Build(3);
        ASSERT_GE(SecondsUntil(BoxAnimationState::SlidingIn), 0.0);
        double played = 0;
        // The 5 s bound ends the loop if the buttons never come, and the check on the time played
        // then fails.
        while (box->buttonsAreHidden && played < 5.0) {
            Frames(1);
            played += kFrame;
        }
        EXPECT_NEAR(played, c.revealAfterStart, 2.5 * kFrame);
        EXPECT_EQ(box->animState, BoxAnimationState::SlidingIn) << "revealed while the intro still plays";
        Fresh();
    }
}

TEST_F(AnimateBoxTest, TheIntrosEndHidesTheOutsideUnfreezesTheCharacterAndLetsInputIn) {
    Build(4);
    router->DisableInput();
    // At least 3 s must have gone by, as the 3 s clip starts only after the 0.1 s wait.
    ASSERT_GE(SecondsUntil(BoxAnimationState::OnScreen), 3.0);
    EXPECT_TRUE(OutsideHidden()) << "the outside and the door's picture are not drawn";
    EXPECT_EQ(asked.unfrozen, 1);
    EXPECT_TRUE(router->inputEnabled);
    EXPECT_FLOAT_EQ(door->transform()->localPosition().y, 1.0f) << "the intro's last pose stays";
    EXPECT_TRUE(Material("boxInside")->shader()) << "the inside is always drawn";
}

TEST_F(AnimateBoxTest, ANewCharacterGoesOutClearedAndComesBackInWithoutGoingOffScreen) {
    Build(4);
    ASSERT_GE(SecondsUntil(BoxAnimationState::OnScreen), 0.0);
    // With true, the outro is followed by the clear, a new pattern and another intro. With false,
    // as in the next test, the box stays off screen.
    box->SlideOut(true);
    EXPECT_EQ(box->animState, BoxAnimationState::SlidingOut);
    EXPECT_TRUE(box->buttonsAreHidden);
    EXPECT_TRUE(OutsideShown());
    EXPECT_EQ(AnimateBox::currAnim, "Box_Ending_Hand");
    std::vector<BoxAnimationState> seen;
    // Ends in the frame where the second intro is asked for; 400 frames are over 6 s, ample for
    // the 3 s outro. Only changes of state are recorded, so a single frame spent OffScreen would
    // show up in the list.
    for (int f = 0; f < 400 && asked.intros < 2; ++f) {
        Frames(1);
        if (seen.empty() || seen.back() != box->animState) seen.push_back(box->animState);
    }
    EXPECT_EQ(asked.clears, 1);
    EXPECT_EQ(asked.patterns, 1);
    EXPECT_EQ(asked.intros, 2);
    EXPECT_EQ(seen, (std::vector<BoxAnimationState>{BoxAnimationState::SlidingOut, BoxAnimationState::SlidingIn}));
    EXPECT_TRUE(OutsideShown()) << "shown again for the intro";
    EXPECT_TRUE(box->buttonsAreHidden) << "to be revealed by the new intro";
}

TEST_F(AnimateBoxTest, TheWayBackToTheStartMenuEndsOffScreenWithInputOff) {
    Build(4);
    ASSERT_GE(SecondsUntil(BoxAnimationState::OnScreen), 0.0);
    box->SlideOut(false);
    const double left = SecondsUntil(BoxAnimationState::OffScreen);
    EXPECT_NEAR(left, box->AnimationLength(), 2 * kFrame);
    EXPECT_FALSE(router->inputEnabled);
    EXPECT_EQ(asked.clears, 0);
    // Half a second is well past the 0.1 s wait that comes before an opening's intro, so a wrongly
    // started one would have been counted by now.
    Frames(30);
    EXPECT_EQ(box->animState, BoxAnimationState::OffScreen) << "no new intro";
    EXPECT_EQ(asked.intros, 1);
}

TEST_F(AnimateBoxTest, AMissingBoxClipIsLoggedAndEndsItsIntroOrOutroOnTheNextFrame) {
    Build(4);
    // This name is not among the clips Build added, so the box has nothing to play when it asks
    // for its intro.
    introClip = "Box_Intro_Nowhere";
    ASSERT_GE(SecondsUntil(BoxAnimationState::SlidingIn), 0.0);
    EXPECT_EQ(CountLogs(engine::LogType::Error, "Box_Intro_Nowhere doesn't exist"), 1);
    Frames(1);
    EXPECT_EQ(box->animState, BoxAnimationState::OnScreen) << "nothing plays: the intro is over";
    EXPECT_EQ(asked.unfrozen, 1);
    outroClip = "Box_Ending_Nowhere";
    box->SlideOut(false);
    EXPECT_EQ(CountLogs(engine::LogType::Error, "Box_Ending_Nowhere doesn't exist"), 1);
    Frames(1);
    EXPECT_EQ(box->animState, BoxAnimationState::OffScreen) << "nothing plays: the outro is over";
    EXPECT_FALSE(router->inputEnabled);
}

TEST_F(AnimateBoxTest, MissingMaterialsAreLoggedAndLeftAloneWhileTheRestOfTheBoxWorks) {
    struct Case {
        std::vector<std::string> materials;
        std::vector<std::string> missing;
    };
    const std::vector<std::string> all = {"boxOutsideColour", "boxOutsideWhite", "doorLogo"};
    for (const Case& c : {Case{{"boxInside", "boxOutsideWhite"}, {"boxOutsideColour", "doorLogo"}}, Case{{}, all}}) {
        SCOPED_TRACE(std::to_string(c.missing.size()) + " missing");
        // Log counts are per case, so messages from the case before must not be added in.
        logs.clear();
        Build(4, c.materials);
        Frames(1);
        for (const auto& name : all) {
            const bool missing = std::find(c.missing.begin(), c.missing.end(), name) != c.missing.end();
            // The message is written as a plain log despite its ERROR text, so it has to be
            // counted under LogType::Log.
            EXPECT_EQ(CountLogs(engine::LogType::Log, "ERROR!! Couldn't find " + name + " material"), missing ? 1 : 0)
                << name;
        }
        // Neither case has a boxOutsideColour material, so this checks that setting the colour
        // copes without one.
        box->SetBoxOutsideColor(engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
        ASSERT_GE(SecondsUntil(BoxAnimationState::OnScreen), 0.0) << "the intro runs all the same";
        box->SlideOut(false);
        ASSERT_GE(SecondsUntil(BoxAnimationState::OffScreen), 0.0);
        // Only the first case has this material; in the second the lookup gives null and the check
        // is skipped.
        if (auto white = Material("boxOutsideWhite")) {
            EXPECT_TRUE(white->shader()) << "the one found is shown";
        }
        Fresh();
    }
}

TEST_F(AnimateBoxTest, AnOutsideColourSetWhileHiddenIsKeptAndShownWithTheOutside) {
    Build(4);
    ASSERT_GE(SecondsUntil(BoxAnimationState::OnScreen), 0.0);
    const engine::Color orange(240 / 255.0f, 136 / 255.0f, 0.0f, 1.0f);
    box->SetBoxOutsideColor(orange);
    EXPECT_EQ(box->outsideBoxColor, orange);
    EXPECT_FALSE(Material("boxOutsideColour")->shader()) << "still hidden";
    box->SlideOut(true);
    // No frame is stepped after SlideOut, so the shader and the kept colour must both be back on
    // the material by the time the call returns.
    EXPECT_TRUE(Material("boxOutsideColour")->shader());
    EXPECT_EQ(Material("boxOutsideColour")->GetColor(AnimateBox::kLightColor), orange);
}

TEST_F(AnimateBoxTest, TheBoxClipNameGoesBackToTheFirstClipWithTheGamesStatics) {
    Build(4);
    ASSERT_GE(SecondsUntil(BoxAnimationState::SlidingIn), 0.0);
    // The name must first have moved on to the intro's clip, or the check after the reset would
    // prove nothing. It is a static, so it would otherwise outlive this box.
    ASSERT_EQ(AnimateBox::currAnim, "Box_Intro_WaveHand");
    ResetStatics();
    EXPECT_EQ(AnimateBox::currAnim, AnimateBox::kFirstClip);
}

} // namespace
} // namespace Dolbo
