// The shape machine's face on the built restaurant, entered from the bench's button: its eyes show
// one look per mood (sleepy over an empty box, opened through a blink by the waking lights, happy
// for a food more), its light strip glows on its material's colour and scroll values, the panel's
// rice lamp blinks and sounds while a step finds the box empty and ends lit, and every control the
// child works is counted in the play statistics.
#include "games/sushi/counter/Tracking.h"
#include "games/sushi/food/Food.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/scenes/tests/ShapeMachineFixture.h"
#include "games/sushi/stations/StationManager.h"
#include "games/sushi/tools/ShapePanelControlButton.h"
#include "games/sushi/tools/ShapePanelControlLever.h"
#include "games/sushi/tools/Tool.h"
#include "games/sushi/tools/ToolGUI.h"
#include "games/sushi/tools/shaping/ShapeMachine.h"
#include "games/sushi/tools/shaping/ShapeMachineControlPanel.h"
#include "games/sushi/tools/shaping/ShapePanelShapeSelector.h"
#include "games/sushi/tools/shaping/ShaperTool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Maroki {
namespace {

using engine::Vector2;
using engine::Vector3;
using S = ShapeMachineExtruder::ShapeMachineState;

// Puts the machine asleep over an empty box before a test body runs, then lets the tests act
// through touches and dropped food and read the results frame by frame. SetUp borrows the tool's
// parts as raw pointers, so they are usable only while the tool lives. The looks are read from
// which pupil children are active, the glow from the strip's live material. Food made by DropFood
// is remembered and destroyed in TearDown. The parameterised maki test below builds on the same
// set-up.
class ShapeMachineFaceSceneTest : public sushi_testing::ShapeMachineSceneFixture {
protected:
    void SetUp() override {
        // An ASSERT inside a helper only returns from that helper. This wrapper makes SetUp stop
        // too, instead of going on with a null tool.
        ASSERT_NO_FATAL_FAILURE(EnterShapingStation());
        ASSERT_TRUE(tool);
        const sushi_testing::ShapePanelControls controls = sushi_testing::FindShapePanelControls(*tool);
        panel = controls.panel;
        lever = controls.lever;
        selector = controls.selector;
        pushButtons = controls.pushButtons;
        face = tool->shapeMachineExtruder.get();
        machine = tool->shapeMachine.get();
        // FindShapePanelControls leaves a pointer null when no GUI of that type is on the tool, so
        // the controls are checked here once and the tests use them unchecked.
        ASSERT_TRUE(face && machine && panel && lever && selector);
        // BothShow loops over the eyes and would be true for an empty list, so the count is pinned
        // down first.
        ASSERT_EQ(face->eyes.eyes.size(), 2u) << "two eyes on the machine's face";
        ASSERT_EQ(face->lights.materials.size(), 1u) << "the light strip's own material";
        // The tests start from a known mood: the waking they watch must come from their own food.
        ASSERT_TRUE(FramesUntil([&] { return face->state() == S::Sleeping; }, 2.0)) << "an empty box";
    }
    Vector2 On(const ShapeToolGUI& control) const { return ScreenOf(*camera, control.touchCollider->bounds().center); }
    // Places a cucumber 1 unit above the top of the machine's box, in line with the suction pivot
    // and on the station's physics plane, and leaves it to fall. With a box centred at y 2 and
    // half-height 0.5 it starts at y 3.5. It returns at once, so callers must run frames before
    // the machine can react.
    std::shared_ptr<FoodInstance> DropFood() {
        const engine::Bounds box = machine->collider->bounds();
        auto instance = foods->CreateFoodInstance(foods->Blueprint(FoodType::CUCUMBER));
        foods->SpawnSceneFood(instance, {machine->suctionPivot->position().x, box.center.y + box.extents.y + 1.0f,
                                         manager->station()->physicsPlaneTransform->position().z});
        dropped.push_back(instance);
        return instance;
    }
    // The foods go before the base class tears the restaurant down, while the food manager is
    // still there. GoogleTest runs TearDown even after a fatal failure in SetUp; the list is then
    // empty and the manager is not touched.
    void TearDown() override {
        for (auto& f : dropped) foods->DestroyFoodInstance(f, true);
        RestaurantSceneTest::TearDown();
    }
    // The looks an eye's pupil shows now (active children, by mood number).
    static std::vector<int> ActiveLooks(const ShapeMachineExtruderEye& eye) {
        std::vector<int> shown;
        // Child 0 stands for mood 1, hence the i + 1: with only the third child active the result
        // is {3}. The order of the pupil's children must therefore match the numbers of the state
        // enum.
        for (int i = 0; i < eye.eyePupil->childCount(); ++i)
            if (eye.eyePupil->GetChild(i)->gameObject()->activeSelf()) shown.push_back(i + 1);
        return shown;
    }
    // True only when both eyes show this look and no other. Comparing the whole list makes two
    // looks active at once, or none, count as a mismatch.
    bool BothShow(S mood) const {
        for (const auto& eye : face->eyes.eyes)
            if (ActiveLooks(eye) != std::vector<int>{static_cast<int>(mood)}) return false;
        return true;
    }
    engine::Material& LightMaterial() const { return *face->lights.materials.front(); }
    // Reads the drawn pixel at a world point. The capture may differ in size from the screen, so
    // the point is scaled by the width ratio: with a capture 2048 wide on a screen 1024 wide,
    // (100, 50) reads pixel (200, 100). The same factor serves y, which relies on both having the
    // same proportions. A failed capture gives a default colour.
    engine::Color32 SeenAt(const Vector3& world) const {
        auto shot = engine::ScreenCapture::CaptureScreenshotAsTexture();
        if (!shot) return {};
        const Vector2 s = ScreenOf(*camera, world);
        const float scale = static_cast<float>(shot->width()) / static_cast<float>(engine::Screen::width());
        return engine::Color32(shot->GetPixel(static_cast<int>(s.x * scale), static_cast<int>(s.y * scale)));
    }
    // Sum of the red, green and blue differences in byte steps, from 0 to 765, with alpha left
    // out. For example (250, 200, 100) against (240, 210, 90) gives 30.
    static float ColourGap(engine::Color32 a, engine::Color a2) {
        const engine::Color32 b(a2);
        return static_cast<float>(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b));
    }

    ShapeMachineExtruder* face = nullptr;
    ShapeMachine* machine = nullptr;
    ShapeMachineControlPanel* panel = nullptr;
    ShapePanelControlLever* lever = nullptr;
    ShapePanelShapeSelector* selector = nullptr;
    std::vector<ShapePanelControlButton*> pushButtons;
    // Shared ownership keeps the instances valid until TearDown destroys them.
    std::vector<std::shared_ptr<FoodInstance>> dropped;
};

TEST_F(ShapeMachineFaceSceneTest, TheEyesSleepOverAnEmptyBoxAndTheWakingLightsOpenThemThroughABlink) {
    ASSERT_TRUE(FramesUntil([&] { return BothShow(S::Sleeping); }, 1.0)) << "asleep, the sleepy look alone";
    // Asleep the strip breathes in its split, scrolling look.
    EXPECT_EQ(LightMaterial().GetFloat("_HackSplitUV"), 1.0f);
    EXPECT_EQ(LightMaterial().GetFloat("_UVTimeAsScrollFactor"), 1.0f);
    // Colour and scroll time are sampled once and compared with later frames. The wait ends only
    // on a frame where both differ from the sample, so a frozen glow or a frozen scroll times out.
    const engine::Color asleep = LightMaterial().GetColor("_Color");
    const float uvAsleep = LightMaterial().GetFloat("_UVTime");
    ASSERT_TRUE(FramesUntil(
        [&] {
            const engine::Color now = LightMaterial().GetColor("_Color");
            return std::abs(now.b - asleep.b) > 0.05f && LightMaterial().GetFloat("_UVTime") != uvAsleep;
        },
        3.0))
        << "the sleeping glow and scroll move";
    EXPECT_LT(LightMaterial().GetColor("_Color").r, 0.5f) << "a dim blue";

    DropFood();
    // The waking phases pass within a few frames, so the wait below records them in these flags as
    // it polls, and they are checked once it has ended.
    bool closedWhileWaking = false, sleepyWhileWaking = false, openedBeforeEightyFive = false, secondFirst = false,
         flagBeforeEyes = false;
    // No frame has run since the drop, so this still sees the sleeping state.
    EXPECT_FALSE(face->buttonLamps.IsLit(0) || face->buttonLamps.IsLit(1)) << "asleep, the buttons dark";
    ASSERT_TRUE(FramesUntil(
        [&] {
            // This runs before closedWhileWaking is updated for the frame, so a flag already
            // showing on the very frame the closed look is first seen counts as too early.
            if (face->noFoodIndication && face->noFoodIndication->IsShowing() && !closedWhileWaking)
                flagBeforeEyes = true;
            if (face->lights.wakingUp()) {
                secondFirst = secondFirst || (face->buttonLamps.IsLit(1) && !face->buttonLamps.IsLit(0));
                sleepyWhileWaking = sleepyWhileWaking || BothShow(S::Sleeping);
                closedWhileWaking = closedWhileWaking || BothShow(S::Blink);
            }
            // Before the lights open them the eyes never show the new mood.
            if (face->lights.wakingUp() && !closedWhileWaking && (BothShow(S::Idle) || BothShow(S::Happy)))
                openedBeforeEightyFive = true;
            // State and look are both required, because the eyes can still be closed or sleepy
            // after the state has moved on to idle.
            return face->state() == S::Idle && BothShow(S::Idle);
        },
        5.0))
        << "awake and idle, the idle look";
    EXPECT_TRUE(sleepyWhileWaking) << "still sleepy as the lights begin to wake";
    EXPECT_TRUE(closedWhileWaking) << "the eyes open through the closed look";
    EXPECT_FALSE(openedBeforeEightyFive);
    EXPECT_FALSE(flagBeforeEyes) << "the flag waits for the eyes";
    ASSERT_TRUE(face->noFoodIndication);
    EXPECT_TRUE(face->noFoodIndication->IsShowing()) << "the eyes opened: the flag unfolds";
    EXPECT_TRUE(face->lights.idlePhase());
    EXPECT_EQ(LightMaterial().GetFloat("_HackSplitUV"), 0.0f) << "awake, one unsplit look";
    EXPECT_EQ(LightMaterial().GetFloat("_UVTimeAsScrollFactor"), 0.0f);
    EXPECT_TRUE(secondFirst) << "the waking lights light the second button first";
    // The buttons have a wait of their own, since the one above ends on the eyes and says nothing
    // about the lamps.
    ASSERT_TRUE(FramesUntil([&] { return face->buttonLamps.buttonsOn(); }, 1.0)) << "then all the buttons";
    const engine::Color awake = LightMaterial().GetColor("_Color");
    EXPECT_GT(awake.r, 0.9f) << "warm";
    // Warmth is judged by the distance between red and blue: red 1.0 with blue 0.4 gives 0.6 and
    // passes, while white gives 0 and fails.
    EXPECT_GT(awake.r - awake.b, 0.4f);

    // The strip is drawn in its colour: the picture at its middle follows "_Color".
    auto* strip = face->lights.materials.front().get();
    engine::MeshRenderer* renderer = nullptr;
    for (int i = 0; i < face->transform()->childCount(); ++i) {
        auto child = face->transform()->GetChild(i);
        if (child->gameObject()->name() == "ExtruderLights")
            renderer = child->gameObject()->GetComponent<engine::MeshRenderer>().get();
    }
    // Compares pointers: the renderer must use the very material the lights animate, or reading
    // its colour would say nothing about what is drawn.
    ASSERT_TRUE(renderer && renderer->sharedMaterial().get() == strip);
    const Vector3 middle = renderer->bounds().center;
    Frames(2);
    // The pixel and the material are read with no frame run between them, so the moving glow is
    // compared with itself. The margin of 40 covers all three channels together.
    EXPECT_LT(ColourGap(SeenAt(middle), LightMaterial().GetColor("_Color")), 40.0f) << "awake: warm yellow";
    Shot("shape_machine_face_awake");
}

TEST_F(ShapeMachineFaceSceneTest, AFoodMoreMakesTheEyesHappyThroughABlinkAndFlashesTheLights) {
    DropFood();
    ASSERT_TRUE(FramesUntil([&] { return face->state() == S::Idle && BothShow(S::Idle); }, 5.0));
    // The first food must be counted before the second drops, so that the second arrives as an
    // addition to a box that already holds one.
    ASSERT_TRUE(FramesUntil([&] { return machine->GetFoodCount() == 1; }, 3.0));
    DropFood();
    bool blinked = false, flashed = false;
    ASSERT_TRUE(FramesUntil(
        [&] {
            // Blink and flash are recorded before the happy look is tested, so the last polled
            // frame is included.
            blinked = blinked || BothShow(S::Blink);
            flashed = flashed || face->lights.flashing();
            return BothShow(S::Happy);
        },
        3.0))
        << "a food more: happy";
    EXPECT_TRUE(blinked) << "through a blink";
    EXPECT_TRUE(flashed) << "the lights flash for it";
    EXPECT_EQ(face->state(), S::Happy);
    ASSERT_TRUE(FramesUntil([&] { return BothShow(S::Idle); }, 3.0)) << "and back to idle";
}

TEST_F(ShapeMachineFaceSceneTest, LeftAloneAwakeTheEyesBlinkAndLookUpAtTheButtonsThenBack) {
    DropFood();
    ASSERT_TRUE(FramesUntil([&] { return face->state() == S::Idle && BothShow(S::Idle); }, 5.0));
    // The lookup can give null, so it is checked before its intervals, durations and offset are
    // used.
    const ShapeMachineExtruderEyes::PointOfInterest* buttons = face->eyes.buttonsPointOfInterest();
    ASSERT_TRUE(buttons && buttons->pressButton && buttons->lookAtOffset.y > 0.0f);
    engine::Transform& pupil = *face->eyes.eyes.front().eyePupil;
    // A copy taken while idle, since pupil is a live reference that moves with the prompt. Both
    // later checks measure from it.
    const Vector3 rest = pupil.localPosition();
    EXPECT_FALSE(face->eyes.prompting());
    bool blinked = false;
    // The limit is the first interval plus 4 s: the 3 s wait and 1 s to spare. An interval of 5 s
    // allows 9 s.
    ASSERT_TRUE(FramesUntil(
        [&] {
            // The prompt itself opens with a blink, so blinks are recorded only while no prompt
            // runs. The frame on which it begins is already left out.
            if (!face->eyes.prompting()) blinked = blinked || BothShow(S::Blink);
            return face->eyes.prompting();
        },
        // Just awake, the eyes wait 3 s more before the first interval.
        buttons->promptIntervals.front() + 4.0))
        << "left alone, a prompt";
    EXPECT_EQ(face->eyes.prompts(), 1);
    ASSERT_TRUE(FramesUntil([&] { return BothShow(S::Blink); }, 0.2)) << "it starts with a blink";
    // Half of the offset is enough: with an offset of 0.1 the wait ends once the pupil is more
    // than 0.05 above its rest.
    ASSERT_TRUE(FramesUntil([&] { return pupil.localPosition().y > rest.y + 0.5f * buttons->lookAtOffset.y; }, 1.0))
        << "the pupils look up at the buttons";
    EXPECT_FALSE(blinked) << "no blink before the prompt";
    ASSERT_TRUE(FramesUntil([&] { return !face->eyes.prompting(); }, buttons->promptDurations.front() + 0.5));
    ASSERT_TRUE(FramesUntil([&] { return glm::length(pupil.localPosition() - rest) < 2.0e-3f; }, 1.0)) << "and back";
    EXPECT_TRUE(FramesUntil([&] { return BothShow(S::Idle); }, 0.5)) << "still idle";
}

TEST_F(ShapeMachineFaceSceneTest, AStepOverAnEmptyBoxMakesTheRiceLampBlinkAndSoundThenItEndsLit) {
    ShapeMachineRiceLamp& lamp = panel->riceButton;
    ASSERT_TRUE(lamp.litLook && lamp.unlitLook);
    EXPECT_TRUE(lamp.IsLit()) << "lit at rest";
    EXPECT_TRUE(lamp.litLook->activeSelf() && !lamp.unlitLook->activeSelf());
    // The test relies on this lever being the one that extrudes, the step that needs food in the
    // box.
    ASSERT_EQ(lever->shapeProperty, ShapeProperty::ExtrudeShape);
    const Vector2 at = On(*lever);
    FingerDown(at);
    // The finger stays down after the slide, so the step goes on asking until FingerUp below.
    FingerSlide(at, at + Vector2(0.0f, 80.0f), 6, 1);
    bool wentDark = false;
    ASSERT_TRUE(FramesUntil(
        [&] {
            // The lamp's own state and both of its look objects must agree on the same frame
            // before it counts as dark.
            wentDark = wentDark || (!lamp.IsLit() && lamp.unlitLook->activeSelf() && !lamp.litLook->activeSelf());
            // Two notifications show that the lamp repeats its call; one could come from a single
            // lighting.
            return wentDark && lamp.notifications() >= 2;
        },
        4.0))
        << "asked for rice, the lamp blinks and sounds each time it lights";
    EXPECT_TRUE(lamp.IsPrompting());
    ASSERT_TRUE(lamp.notificationEffect) << "the restaurant's rice notification";
    EXPECT_GE(lamp.notificationPlayId(), 0) << "it sounded";
    EXPECT_EQ(face->state(), S::NoFood) << "the face asks for food";
    EXPECT_TRUE(face->lights.showingNoFood()) << "and its lights glow for it";
    FingerUp(at + Vector2(0.0f, 80.0f), 1);
    // Prompting ends first and the lamp may still be dark then, so being lit gets a separate,
    // longer wait.
    ASSERT_TRUE(FramesUntil([&] { return !lamp.IsPrompting(); }, 1.0));
    ASSERT_TRUE(FramesUntil([&] { return lamp.IsLit(); }, 2.0)) << "let go, it ends lit";
    // The count is kept and compared after 60 frames, so a lamp that stayed lit but kept ringing
    // would still fail.
    const int rung = lamp.notifications();
    Frames(60);
    EXPECT_TRUE(lamp.IsLit() && lamp.litLook->activeSelf()) << "and stays lit";
    EXPECT_EQ(lamp.notifications(), rung) << "silent once nobody asks";
    ASSERT_TRUE(FramesUntil([&] { return face->state() == S::Sleeping; }, 2.0));
    // The face can sleep again before the glow is gone, so the fade is waited for on its own.
    ASSERT_TRUE(FramesUntil([&] { return !face->lights.showingNoFood(); }, 3.0)) << "the glow fades out";
}

TEST_F(ShapeMachineFaceSceneTest, EveryControlTheChildWorksIsCountedInThePlayStatistics) {
    using T = Tracking::ShapingType;
    ASSERT_EQ(pushButtons.size(), 2u);
    ShapePanelControlButton* rice = nullptr;
    ShapePanelControlButton* full = nullptr;
    // The conditional picks which pointer receives the button: rice for SpawnRice, full for
    // anything else. Two buttons of one kind would leave the other pointer null, and the next line
    // also checks that full really is the full-shape one.
    for (auto* b : pushButtons) (b->shapeProperty == ShapeProperty::SpawnRice ? rice : full) = b;
    ASSERT_TRUE(rice && full && full->shapeProperty == ShapeProperty::SpawnFullShape);
    struct Case {
        const char* name;
        ShapeToolGUI* control;
        T counted;
    };
    for (const Case& c : {Case{"rice button", rice, T::Ricer}, Case{"full-shape button", full, T::Shaper},
                          Case{"extrusion lever", lever, T::Extruder}, Case{"shape selector", selector, T::Unique}}) {
        SCOPED_TRACE(c.name);
        // A copy, not a reference, so the taps below cannot change it. The statistics are static
        // and carry over from earlier taps and tests, so only differences mean anything.
        std::map<T, int> before = Tracking::TrackedShapingMachine;
        Tap(On(*c.control));
        Frames(5);
        // Goes through the kinds from 0 to Maki, not just the expected one, so a tap counted twice
        // or also under another kind fails. A kind missing from the copy reads as 0 through
        // operator[].
        for (int i = 0; i <= static_cast<int>(T::Maki); ++i) {
            const T t = static_cast<T>(i);
            EXPECT_EQ(Tracking::TrackedShapingMachine[t] - before[t], t == c.counted ? 1 : 0) << "kind " << i;
        }
        // These frames pass before the next case takes its copy, so a count that arrives late is
        // not charged to the next control.
        Frames(30);
    }
}

// A log's piece counts as a maki when the food it was made of had a shape already.
struct MakiCase {
    FoodExtrusionFoodShapeType fedShape;
    // How much the maki count must grow, not its total.
    int makis;
};
// Inherits the sleeping start and the food clean-up, and adds the parameter, so the set-up runs
// afresh for both cases.
class ShapeMachineMakiSceneTest : public ShapeMachineFaceSceneTest, public ::testing::WithParamInterface<MakiCase> {};

TEST_P(ShapeMachineMakiSceneTest, ALogOfAFoodThatHadAShapeAlreadyCountsAsAMaki) {
    using T = Tracking::ShapingType;
    const MakiCase c = GetParam();
    DropFood();
    ASSERT_TRUE(FramesUntil([&] { return face->state() == S::Idle; }, 5.0));
    const Vector2 at = On(*lever);
    const int before = Tracking::TrackedShapingMachine[T::Maki];
    FingerDown(at);
    // There must be a log before the fed food is looked up. The finger is held still on the lever
    // until the log is longer than 0.05.
    ASSERT_TRUE(FramesUntil([&] { return tool->logLength() > 0.05f; }, 3.0)) << "the lever pushes a log out";
    ASSERT_TRUE(machine->fedFood());
    // The shape is written straight onto the food being fed, while the log is still attached. It
    // has to be set before the release, which turns the log into a piece and settles the count.
    machine->fedFood()->shapeType = c.fedShape;
    FingerUp(at, 1);
    // A length of exactly zero marks the log as cut off, so the count is read only after that.
    ASSERT_TRUE(FramesUntil([&] { return tool->logLength() == 0.0f; }, 1.0)) << "let go, the log is a piece";
    EXPECT_EQ(Tracking::TrackedShapingMachine[T::Maki] - before, c.makis);
}

// The two cases differ only in the fed shape: None must leave the count unchanged, Heart must
// raise it by 1.
INSTANTIATE_TEST_SUITE_P(FedShapes, ShapeMachineMakiSceneTest,
                         ::testing::Values(MakiCase{FoodExtrusionFoodShapeType::None, 0},
                                           MakiCase{FoodExtrusionFoodShapeType::Heart, 1}));

} // namespace
} // namespace Maroki
