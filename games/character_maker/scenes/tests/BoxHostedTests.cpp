// The box in the editor as a child meets it, entered from the home menu's tile: the editor opens
// white over a closed box whose door swings open as the character climbs out; the first openings
// let the child in by time, later ones when the intro shows the buttons; the clear's button sends
// the character off in its box and back clean, turned to the camera; the pattern button scrolls to
// the next pattern with its sound; the way back to the start menu ends with the box closed and
// the view white; the camera and the box fit the screen's shape; and a notch raises the panels.
#include "games/character_maker/base/Game.h"
#include "games/character_maker/base/SceneFlow.h"
#include "games/character_maker/character/CharacterAnimation.h"
#include "games/character_maker/editor/CharacterFiles.h"
#include "games/character_maker/editor/InputManager.h"
#include "games/character_maker/editor/SaveCharacter.h"
#include "games/character_maker/editor/UserInteraction.h"
#include "games/character_maker/scenes/GameScenes.h"
#include "games/character_maker/scenes/ShellBridge.h"
#include "games/character_maker/show/AnimateBox.h"
#include "games/character_maker/show/BoxShaders.h"
#include "games/character_maker/show/ChangeBackgroundPattern.h"
#include "games/character_maker/show/FadeIn.h"

#include "games/kit/screen/AspectRatioFOV.h"
#include "games/kit/screen/AspectRatioMover.h"
#include "games/kit/sprite_ui/UISprite.h"

#include "app/startup/tests/HeardSounds.h"
#include "app/startup/tests/HostedGameFixture.h"
#include "menu/scene/MenuScene.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace Dolbo {
namespace {

using engine::GameObject;
using engine::Ref;

// Each test runs the whole game inside its host: it goes in through EnterEditor or EnterGame,
// waits on the box's state and ends by waiting for State::Project. The helpers look objects up by
// name on every call and keep no reference, so a scene change leaves nothing stale behind. Apart
// from InEditor and Box they use the found object unchecked, so call them only once InEditor has
// held.
class BoxHosted : public pipkin_test::HostedGameFixture {
protected:
    void RegisterGame() override { RegisterCharacterMakerScenes(); }
    const char* HomeScene() const override { return PipkinBundle::Menu::Scene::kMenuScene; }

    // Both halves matter: the scene's name says which scene is active, the second half that the
    // box already stands in it, which Box() and UntilState rely on.
    static bool InEditor() {
        return engine::SceneManager::GetActiveScene().name() == SceneNames::EditCharacter &&
               GameObject::Find("root_box");
    }
    // Null while no "root_box" stands, for instance during the loader; UntilState uses the result
    // without a check.
    static Ref<AnimateBox> Box() {
        auto root = GameObject::Find("root_box");
        return root ? root->GetComponent<AnimateBox>() : nullptr;
    }
    static Ref<UserInteraction> Controller() { return GameObject::Find("UI")->GetComponent<UserInteraction>(); }
    static Ref<ChangeBackgroundPattern> Patterns() {
        return GameObject::Find("UI")->GetComponent<ChangeBackgroundPattern>();
    }
    static Ref<InputManager> Router() { return engine::Camera::main()->GetComponent<InputManager>(); }
    // Answers the first material of that name on the "box" renderer and skips empty slots; null
    // when none matches, so a misspelt name shows up as a missing material.
    static Ref<engine::Material> BoxMaterial(const std::string& name) {
        for (const auto& m : GameObject::Find("box")->GetComponent<engine::Renderer>()->sharedMaterials())
            if (m && m->name() == name) return m;
        return nullptr;
    }
    // Scales 0..255 to 0..1, so a channel of 51 becomes 0.2. Alpha is forced to 1 and ExpectColour
    // doesn't compare it.
    static engine::Color Bytes(engine::Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1.0f}; }
    // The tolerance of 0.003 is smaller than one byte step (1/255, about 0.0039), so a colour one
    // step off in a channel still fails.
    static void ExpectColour(engine::Color got, engine::Color want) {
        EXPECT_NEAR(got.r, want.r, 0.003f);
        EXPECT_NEAR(got.g, want.g, 0.003f);
        EXPECT_NEAR(got.b, want.b, 0.003f);
    }
    // Into the editor on its `launchesBefore`-th opening.
    void EnterEditor(int launchesBefore) {
        // Written before the game starts, so the count is in place when the box comes to read it.
        // 0 gives the first opening, 3 the fourth.
        engine::PlayerPrefs::SetInt(AnimateBox::kLaunchCountKey, launchesBefore);
        EnterGame("Dolbo");
        ASSERT_TRUE(FramesUntil(&InEditor, 60.0)) << "the intro, the start menu and the loader lead on";
    }
    // The lambda asks Box() afresh at each check, so "root_box" has to stay in the scene for as
    // long as the wait lasts.
    bool UntilState(BoxAnimationState state, double seconds = 10.0) {
        return FramesUntil([state] { return Box()->animState == state; }, seconds);
    }
    // A tap on an interface object, where the interface camera shows it.
    void TapInterface(const std::string& name) {
        // The interface has a camera of its own, named "Camera"; projecting through the main
        // camera would put the finger somewhere else on the screen.
        auto camera = GameObject::Find("Camera")->GetComponent<engine::Camera>();
        const auto at = camera->WorldToScreenPoint(GameObject::Find(name)->transform()->position());
        // The finger goes down and up at the same point, so the touch is a tap and not a drag. The
        // closing frame lets the release be handled, and callers check its effect straight
        // afterwards. The point is computed once, so the target should be at rest before the tap.
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, {at.x, at.y});
        Frames(3);
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, {at.x, at.y});
        Frames(1);
    }
    // The bar's height in its parent's units: around -530 when hidden below the screen, -30 when
    // fully in.
    static float BottomBarY() { return GameObject::Find("Panel_Bottom")->transform()->localPosition().y; }
    // Whether "Character" stands exactly at the director's rest turn (0, 180.1, 0) in the world.
    static bool AtRestTurn() {
        const engine::Quaternion q = GameObject::Find("Character")->transform()->rotation();
        const engine::Quaternion want = engine::Quat::Euler(0.0f, 180.1f, 0.0f);
        // A quaternion and its negative are the same rotation, hence the absolute value. The
        // margin of 1e-6 lets through a difference of about 0.16 degrees.
        return std::abs(glm::dot(q, want)) > 1.0f - 1e-6f;
    }
};

// Follows a first opening in time order: the closed box under the white, the open door, input
// during the intro, then the resting box. The order of the checks matters, since each stage is
// gone once the next has begun.
TEST_F(BoxHosted, TheEditorOpensWhiteOverAClosedBoxWhoseDoorOpensAsTheCharacterClimbsOut) {
    EnterEditor(0);
    auto box = Box();
    ASSERT_TRUE(box);
    // The box from the game's model: a clip for each of the character's climb-outs and goodbyes,
    // each as long as the character's, and its picture "box" in its four materials.
    auto clips = GameObject::Find("root_box")->GetComponent<engine::Animation>();
    auto rig = CharacterAnimation::anim;
    ASSERT_TRUE(rig) << "the character's clip player";
    int boxClips = 0;
    for (int i = 0; i < clips->GetClipCount(); ++i) {
        const std::string name = clips->GetStateAt(i)->name();
        // Passes over clips that don't start with "Box_". For the others, dropping those four
        // characters gives the character's clip name, so "Box_X" is compared with "X".
        if (name.rfind("Box_", 0) != 0) continue;
        ++boxClips;
        SCOPED_TRACE(name);
        auto character = rig->GetState(name.substr(4));
        ASSERT_TRUE(character) << "the character has the matching clip";
        EXPECT_NEAR(clips->GetStateAt(i)->length(), character->length(), 1e-3f);
    }
    // Without this count the loop would also pass if no clip carried the prefix.
    EXPECT_EQ(boxClips, 14);
    auto picture = GameObject::Find("box")->GetComponent<engine::SkinnedMeshRenderer>();
    ASSERT_TRUE(picture);
    for (const char* name : {"boxInside", "boxOutsideColour", "boxOutsideWhite", "doorLogo"})
        EXPECT_TRUE(BoxMaterial(name)) << name;
    auto dish = GameObject::Find("cylinder");
    ASSERT_TRUE(dish);
    EXPECT_TRUE(dish->GetComponent<RotateDish>());

    // White at first, over the closed door; clear after a second, the door by then open.
    auto plane = GameObject::Find("WhitePlane");
    ASSERT_TRUE(plane);
    auto white = plane->GetComponent<engine::MeshRenderer>();
    EXPECT_TRUE(white->enabled());
    // Frames have already run by the time InEditor is noticed, so the check asks for nearly opaque
    // and not for exactly 1.
    EXPECT_GT(white->sharedMaterial()->GetColor("_Color").a, 0.8f);
    auto door = GameObject::Find("root_box")->transform()->Find("box_JNT/door_JNT");
    ASSERT_TRUE(door);
    // The door's own up axis tells its position: upright it points along the world's y, and after
    // falling a quarter turn it lies level and points along -z. The limits leave roughly 8 degrees
    // of play when closed and 6 when open.
    const engine::Vector3 closedUp = door->up();
    EXPECT_GT(closedUp.y, 0.99f) << "the door stands closed";
    ASSERT_TRUE(FramesUntil([&] { return !white->enabled(); }, 3.0)) << "the white clears and switches off";
    EXPECT_LT(std::abs(door->up().y), 0.1f) << "the door lies open on the floor";
    EXPECT_LT(door->up().z, -0.9f) << "towards the camera";

    // The first opening: the child may touch after 2.5 s, before the intro ends; the buttons stay
    // below the screen until the first return from a zoomed part.
    ASSERT_TRUE(FramesUntil([] { return Router()->inputEnabled; }, 5.0));
    // Read as soon as input comes on: the state is still SlidingIn, which shows that time let the
    // child in and not the end of the intro.
    EXPECT_EQ(box->animState, BoxAnimationState::SlidingIn);
    ASSERT_TRUE(UntilState(BoxAnimationState::OnScreen));
    EXPECT_LT(BottomBarY(), -530.0f + 1.0f) << "the bar stays below the screen";
    EXPECT_FALSE(GameObject::Find("Character")->GetComponent<CharacterAnimation>()->isFrozen);
    // A material without a shader counts as hidden here. "boxInside" is left out of the list
    // because it keeps its shader, checked below.
    for (const char* name : {"boxOutsideColour", "boxOutsideWhite", "doorLogo"})
        EXPECT_FALSE(BoxMaterial(name)->shader()) << name << " hidden after the intro";
    // The inside shows a drawn pattern (never the last first) in its colours, the character faces
    // the camera from the middle of it.
    auto patterns = Patterns();
    const int pattern = patterns->currentBoxPattern;
    // Patterns are numbered 0 to 20, so 20 is the last.
    EXPECT_NE(pattern, 20);
    EXPECT_EQ(BoxMaterial("boxInside")->shader(), engine::Shader::Find(kBoxShader));
    ASSERT_TRUE(BoxMaterial("boxInside")->mainTexture());
    // A result of 0 from find means the name begins with the text: for pattern 7 it must start
    // with "Pattern_7", and whatever follows is free.
    EXPECT_EQ(BoxMaterial("boxInside")->mainTexture()->name().find("Pattern_" + std::to_string(pattern)), 0u);
    // One index picks the texture, the dish's light colour and the outside colour, so the three
    // tables have to stay in the same order.
    ExpectColour(patterns->dishMaterial->GetColor("_LightColor"),
                 Bytes(ChangeBackgroundPattern::colorForTexture[static_cast<size_t>(pattern)]));
    ExpectColour(box->outsideBoxColor,
                 Bytes(ChangeBackgroundPattern::outsideColorForTexture[static_cast<size_t>(pattern)]));
    auto front = GameObject::Find("friends_rig")->transform()->forward();
    EXPECT_GT(front.z, 0.99f) << "the model looks along its -z: at the camera";
    // The dish turns with the character, after the frame's updates.
    GameObject::Find("Character")->transform()->SetLocalEulerAngles({0.0f, 123.0f, 0.0f});
    Frames(1);
    EXPECT_GT(std::abs(glm::dot(dish->transform()->rotation(), GameObject::Find("Character")->transform()->rotation())),
              1.0f - 1e-6f);
    LeaveEditor();
    ASSERT_TRUE(WaitFor(State::Project));
}

// The counterpart of the first opening: after three earlier launches, input and buttons arrive
// together, tied to the clip's remaining time.
TEST_F(BoxHosted, FromTheFourthOpeningTheIntroShowsTheButtonsTwoAndAHalfSecondsBeforeItsEnd) {
    EnterEditor(3);
    auto box = Box();
    Frames(2);
    EXPECT_FALSE(Router()->inputEnabled);
    // -520 lies just above the hidden position, so the wait ends as the bar starts to move, close
    // enough to that moment for the clip's time to be checked to a tenth of a second.
    ASSERT_TRUE(FramesUntil([] { return BottomBarY() > -520.0f; }, 5.0)) << "the bar comes in";
    EXPECT_EQ(box->animState, BoxAnimationState::SlidingIn) << "while the intro plays";
    const auto* state = GameObject::Find("root_box")->GetComponent<engine::Animation>()->GetState(AnimateBox::currAnim);
    ASSERT_TRUE(state);
    // For a clip of 6 s this expects a time of 3.5 s, give or take 0.1.
    EXPECT_NEAR(state->time(), state->length() - 2.5f, 0.1f);
    EXPECT_TRUE(Router()->inputEnabled) << "the buttons come with input";
    ASSERT_TRUE(UntilState(BoxAnimationState::OnScreen));
    // Gives the bar time to finish its slide before its resting height is measured.
    Frames(30);
    EXPECT_NEAR(BottomBarY(), -30.0f, 0.5f);
    EXPECT_TRUE(GameObject::Find("Button_Pattern")->GetComponent<engine::Collider>()->enabled());
    LeaveEditor();
    ASSERT_TRUE(WaitFor(State::Project));
}

// Dirties everything the clear has to reset, taps the button, then checks in two stages: at
// SlidingIn what must be done while the box is shut, at OnScreen what the child sees afterwards.
TEST_F(BoxHosted, TheClearSendsTheCharacterOffInItsBoxAndBringsItBackCleanFacingTheCamera) {
    EnterEditor(3);
    ASSERT_TRUE(UntilState(BoxAnimationState::OnScreen));
    Frames(40);
    // A character with paint on its head, an eye, and the face-part menu's eye icon dimmed by the
    // limit; turned away by a spin.
    auto head = GameObject::Find("Head");
    auto paint = PaintLayerOf(*head);
    ASSERT_TRUE(paint);
    // One red pixel is enough as a marker; the same pixel must read white after the clear.
    paint->SetPixel(3, 3, engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    paint->Apply(false);
    auto eye = GameObject::Create("Eye_1");
    eye->SetTag("Eye");
    // The stored count goes with the eye created above; the clear has to remove the object and
    // bring the number back to 0.
    engine::PlayerPrefs::SetInt(CharacterFiles::kNumFacePartsKey, 1);
    auto panel = Controller()->panelFaceStamps;
    ASSERT_TRUE(panel);
    // Remembered because the clear reaches an icon inside this panel and must not leave the panel
    // switched on or off differently.
    const bool panelWasActive = panel->activeSelf();
    auto icon = GameObject::Create("FaceIcon_Eye");
    icon->SetTag("MenuEye");
    icon->transform()->SetParent(panel->transform(), false);
    auto background = GameObject::Create("Background");
    background->transform()->SetParent(icon->transform(), false);
    auto sprite = background->AddComponent<GamesKit::UISprite>();
    sprite->SetAlpha(0.2f);
    // A quarter turn is well away from 180.1 degrees, so the later checks pass only if the
    // character was really turned back.
    GameObject::Find("Character")->transform()->SetEulerAngles({0.0f, 90.0f, 0.0f});
    const int patternBefore = Patterns()->currentBoxPattern;

    TapInterface("Button_Clear");
    auto box = Box();
    EXPECT_EQ(box->animState, BoxAnimationState::SlidingOut);
    EXPECT_EQ(AnimateBox::currAnim.rfind("Box_Ending_", 0), 0u) << AnimateBox::currAnim;
    Frames(2);
    EXPECT_FALSE(Router()->inputEnabled) << "no touches while the box is away";
    // SlidingIn begins once the goodbye is over, so what is found clean here was cleaned out of
    // the child's sight.
    ASSERT_TRUE(UntilState(BoxAnimationState::SlidingIn));
    // The character turned back square to the camera while it said goodbye.
    EXPECT_TRUE(AtRestTurn());
    // Cleared while the door was shut.
    EXPECT_EQ(paint->GetPixel(3, 3), engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_FALSE(GameObject::Find("Eye_1"));
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(CharacterFiles::kNumFacePartsKey, -1), 0);
    EXPECT_EQ(panel->activeSelf(), panelWasActive) << "the panel as it was";
    // A new pattern drawn from the bag (which may meet the old one again).
    EXPECT_EQ(Patterns()->randomBoxTextures.size(), 19u) << "two drawn since the bag was filled";
    (void)patternBefore;
    ASSERT_TRUE(UntilState(BoxAnimationState::OnScreen));
    EXPECT_FLOAT_EQ(sprite->alpha(), 1.0f) << "the limit's dimmed icon is back";
    EXPECT_TRUE(Router()->inputEnabled);
    EXPECT_TRUE(AtRestTurn());
    LeaveEditor();
    ASSERT_TRUE(WaitFor(State::Project));
}

TEST_F(BoxHosted, ThePatternButtonScrollsToTheNextPatternWithItsSound) {
    // Started before the game is entered, so the trace is already running when the button is
    // tapped.
    engine::AudioTrace::Start();
    EnterEditor(3);
    ASSERT_TRUE(UntilState(BoxAnimationState::OnScreen));
    Frames(40);
    auto patterns = Patterns();
    const int before = patterns->currentBoxPattern;
    TapInterface("Button_Pattern");
    // The modulo wraps the last pattern round to the first: from 20 the next is 0.
    EXPECT_EQ(patterns->animateToBoxPattern, (before + 1) % 21);
    EXPECT_EQ(BoxMaterial("boxInside")->shader(), engine::Shader::Find(kBoxScrollShader));
    EXPECT_TRUE(pipkin_test::Heard("patternChangeClip")) << "heard: " << pipkin_test::HeardClips();
    // The first tap ended only a few frames ago, so this one lands while the scroll is still
    // running.
    TapInterface("Button_Pattern");
    EXPECT_EQ(patterns->animateToBoxPattern, (before + 1) % 21) << "a tap mid-scroll changes nothing";
    // Only when the scroll is over does the target become the current pattern and the plain box
    // shader return.
    ASSERT_TRUE(FramesUntil([&] { return !patterns->Transitioning(); }, 2.0));
    EXPECT_EQ(patterns->currentBoxPattern, (before + 1) % 21);
    EXPECT_EQ(BoxMaterial("boxInside")->shader(), engine::Shader::Find(kBoxShader));
    LeaveEditor();
    ASSERT_TRUE(WaitFor(State::Project));
}

TEST_F(BoxHosted, TheWayBackToTheStartMenuClosesTheBoxFadesToWhiteAndLeaves) {
    EnterEditor(3);
    ASSERT_TRUE(UntilState(BoxAnimationState::OnScreen));
    Frames(40);
    // The counter is static and may hold a value from earlier, so the test compares with this
    // reading and not with a fixed number.
    const int left = ShellBridge::timesLeft;
    Controller()->BackToStartMenu();
    auto box = Box();
    // No frame runs between the call and this check: BackToStartMenu itself has to start the
    // goodbye.
    EXPECT_EQ(box->animState, BoxAnimationState::SlidingOut);
    const float length = box->AnimationLength();
    EXPECT_GT(length, 2.9f);
    auto white = GameObject::Find("WhitePlane")->GetComponent<engine::MeshRenderer>();
    ASSERT_TRUE(UntilState(BoxAnimationState::OffScreen));
    EXPECT_FALSE(Router()->inputEnabled);
    Frames(20);
    EXPECT_TRUE(white->enabled()) << "the white comes up over the closed box";
    EXPECT_GT(white->sharedMaterial()->GetColor("_Color").a, 0.1f);
    // Unlike the other tests, this one never calls LeaveEditor: the game's own way back has to
    // bring the host to State::Project.
    ASSERT_TRUE(WaitFor(State::Project));
    EXPECT_EQ(ShellBridge::timesLeft, left + 1);
}

TEST_F(BoxHosted, TheCameraAndTheBoxFitTheScreensShape) {
    EnterEditor(3);
    Frames(2);
    auto camera = engine::Camera::main();
    auto fov = camera->GetComponent<GamesKit::AspectRatioFOV>();
    auto mover = GameObject::Find("root_box")->GetComponent<GamesKit::AspectRatioMover>();
    ASSERT_TRUE(fov);
    ASSERT_TRUE(mover);
    struct Case {
        int width, height;
        GamesKit::AspectRatioFOV::Mode mode;
        // How far the view has moved from baseFov (0) to maxFov (1) for this screen shape.
        float t;
    };
    using Mode = GamesKit::AspectRatioFOV::Mode;
    for (const Case& c : {Case{768, 1024, Mode::PORTRAIT, 0.0f}, Case{720, 1280, Mode::PORTRAIT, 0.509f},
                          Case{720, 1560, Mode::PORTRAIT, 1.0f}, Case{1280, 720, Mode::LANDSCAPE, 0.418f},
                          Case{1024, 768, Mode::LANDSCAPE, 0.0f}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        // Size, mode and the two flags are all set before the single frame, so the values read
        // below are the ones that frame worked out.
        engine::Screen::SetSize(c.width, c.height);
        fov->mode = c.mode;
        fov->debug = true;
        mover->debug = true;
        Frames(1);
        EXPECT_NEAR(camera->fieldOfView(), fov->baseFov + c.t * (fov->maxFov - fov->baseFov), 0.01f);
        if (c.mode == Mode::PORTRAIT) {
            const auto scale = GameObject::Find("root_box")->transform()->localScale();
            // The box grows by up to 12 percent in height: t = 0.509 gives a scale of about 1.061,
            // t = 1 gives 1.12.
            EXPECT_NEAR(scale.y, 1.0f + c.t * 0.12f, 0.002f) << "the box grows with a tall view";
        }
    }
    EXPECT_NEAR(fov->baseFov + 0.509f * (fov->maxFov - fov->baseFov), 60.0f, 0.5f)
        << "a 9:16 screen sees the editor as it was laid out";
    LeaveEditor();
    ASSERT_TRUE(WaitFor(State::Project));
}

// Runs the way in twice, without and with an inset; the first run pins the plain positions that
// the second is measured against. For 132 the panels' shown position goes from -790 to -698.
TEST_F(BoxHosted, ANotchOf132PixelsRaisesTheShownPanelsBy92) {
    struct Case {
        int inset;
        int raised;
    };
    for (const Case& c : {Case{0, 0}, Case{132, 92}}) {
        SCOPED_TRACE("inset " + std::to_string(c.inset));
        EnterGame("Dolbo");
        // The device's safe area as the platform reports it before the editor wakes.
        ASSERT_TRUE(FramesUntil(
            [&] {
                // The area has to be set on the way in, while the loader's scene is active,
                // because the editor works out its panel positions as it wakes. That is why
                // EnterEditor isn't used here.
                if (engine::SceneManager::GetActiveScene().name() == SceneNames::LoadingScene) {
                    // The inset comes off the low end of y: for 132 the area starts at 132 and is
                    // 132 shorter, so its upper edge stays at the screen's height.
                    engine::Screen::SetSafeArea(engine::Rect(0.0f, static_cast<float>(c.inset),
                                                             static_cast<float>(engine::Screen::width()),
                                                             static_cast<float>(engine::Screen::height() - c.inset)));
                }
                return InEditor();
            },
            60.0));
        auto controller = Controller();
        EXPECT_EQ(controller->MENUPANEL_Y_POSITION_IN, -790 + c.raised);
        EXPECT_EQ(controller->BUTTONPANEL_Y_POSITION_IN, -790 + c.raised);
        EXPECT_EQ(controller->BACKDROP_Y_POSITION_IN, -1034) << "the backdrop stays";
        Frames(2);
        const float clearY = GameObject::Find("Button_Clear")->transform()->localPosition().y;
        // Without an inset the button rests at -1024 + 165 = -859; an inset adds its compensated
        // share on top.
        EXPECT_NEAR(clearY, -1024.0f + 220.0f * 0.75f + c.inset * UserInteraction::NOTCH_COMPENSATION_FACTOR, 0.01f)
            << "the bottom bar's buttons clear it too";
        // The safe area belongs to the screen and not to the scene, so it is set back to the full
        // screen before the next run or test.
        engine::Screen::SetSafeArea(engine::Rect(0.0f, 0.0f, static_cast<float>(engine::Screen::width()),
                                                 static_cast<float>(engine::Screen::height())));
        LeaveEditor();
        ASSERT_TRUE(WaitFor(State::Project));
        Frames(30);
    }
}

} // namespace
} // namespace Dolbo
