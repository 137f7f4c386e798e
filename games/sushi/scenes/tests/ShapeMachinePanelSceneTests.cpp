// The shape machine's control panel on the built restaurant, entered from the bench's button: the
// lever and the selector stand in the panel's vibration group; a finger on either makes the whole
// panel lean towards that control's side and hold the lean while it stays, and let go the panel
// swings once past rest and settles there.
// The extrusion lever kicks up its slot as it is taken and stands a little higher while held, and
// its dial's needle shows how far it stands, back at rest once the lever is. The extruder's two
// push buttons are dark over an empty box, light up as the machine wakes to food and blink in turn
// once a second while it is idle; a quick tap on one plays its press down and all the way back.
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

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace Maroki {
namespace {

using engine::Vector2;
using engine::Vector3;

class ShapeMachinePanelSceneTest : public sushi_testing::ShapeMachineSceneFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(EnterShapingStation());
        ASSERT_TRUE(tool);
        const sushi_testing::ShapePanelControls controls = sushi_testing::FindShapePanelControls(*tool);
        panel = controls.panel;
        lever = controls.lever;
        selector = controls.selector;
        pushButtons = controls.pushButtons;
        ASSERT_TRUE(panel && panel->vibrationGroup) << "the machine carries its panel";
        ASSERT_TRUE(lever && lever->touchCollider && selector && selector->touchCollider);
        Frames(10);
    }
    Vector2 On(const ShapeToolGUI& control) const { return ScreenOf(*camera, control.touchCollider->bounds().center); }
    // The side (-1 or 1) of the panel's middle a control stands on, along the panel's right.
    float SideOf(const ShapeToolGUI& control) const {
        const float d = glm::dot(panel->vibrationGroup->position() - control.transform()->position(),
                                 panel->vibrationGroup->right());
        return d < 0.0f ? -1.0f : 1.0f;
    }

    ShapeMachineControlPanel* panel = nullptr;
    ShapePanelControlLever* lever = nullptr;
    ShapePanelShapeSelector* selector = nullptr;
    std::vector<ShapePanelControlButton*> pushButtons;
};

TEST_F(ShapeMachinePanelSceneTest, AFingerOnAControlLeansThePanelToItsSideAndLetGoItSwingsBackToRest) {
    EXPECT_TRUE(panel->atStation());
    EXPECT_TRUE(lever->transform()->IsChildOf(panel->vibrationGroup.get())) << "the lever stands in the panel";
    EXPECT_TRUE(selector->transform()->IsChildOf(panel->vibrationGroup.get())) << "the selector stands in the panel";
    EXPECT_NEAR(SideOf(*lever), -SideOf(*selector), 1.0e-6f) << "on either side of the panel's middle";
    const engine::Quaternion rest = panel->vibrationGroup->localRotation();
    EXPECT_NEAR(panel->leanDegrees(), 0.0f, 1.0e-3f);

    struct Case {
        const char* name;
        ShapeToolGUI* control;
    };
    for (const Case& c : {Case{"lever", lever}, Case{"selector", selector}}) {
        SCOPED_TRACE(c.name);
        const Vector2 at = On(*c.control);
        const Vector3 before = c.control->transform()->position();
        FingerDown(at);
        ASSERT_TRUE(FramesUntil([&] { return panel->touchedControl() == c.control; }, 1.0));
        ASSERT_TRUE(FramesUntil([&] { return std::abs(panel->leanDegrees()) > 2.0f; }, 1.0)) << "the panel leans";
        EXPECT_GT(panel->leanDegrees() * SideOf(*c.control), 0.0f) << "towards the control's side";
        EXPECT_GT(glm::length(c.control->transform()->position() - before), 0.01f) << "the control moves with it";
        // Held still: the press settles and the lean stays.
        Frames(40);
        const float held = panel->leanDegrees();
        EXPECT_GT(held * SideOf(*c.control), 1.0f) << "held, it stays leaning";
        EXPECT_LT(std::abs(held), 10.0f);

        FingerUp(at, 1);
        ASSERT_TRUE(FramesUntil([&] { return panel->touchedControl() == nullptr; }, 1.0));
        bool swungPast = false;
        ASSERT_TRUE(FramesUntil(
            [&] {
                swungPast = swungPast || panel->leanDegrees() * SideOf(*c.control) < -0.2f;
                return panel->vibrationGroup->localRotation() == rest;
            },
            3.0))
            << "let go, it swings back to rest";
        EXPECT_TRUE(swungPast) << "swinging once past rest on its way";
        EXPECT_LT(glm::length(c.control->transform()->position() - before), 1.0e-3f) << "the control back in place";
        Frames(10);
    }
}

// The degrees between two rotations.
float DegreesBetween(const engine::Quaternion& a, const engine::Quaternion& b) {
    const float d = std::min(1.0f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))));
    return glm::degrees(2.0f * std::acos(d));
}

TEST_F(ShapeMachinePanelSceneTest, TheLeverKicksAsItIsTakenAndItsDialShowsHowFarItStands) {
    ASSERT_TRUE(lever->indicatorRenderer && lever->indicatorMaterial()) << "the lever carries its dial";
    engine::Transform* needle = lever->indicatorRenderer->transform().get();
    const engine::Quaternion rest = needle->localRotation();
    const float bottom = lever->leverPivot->localPosition().y;
    const float travel = lever->maxPosition - lever->minPosition;
    auto cutout = [&] { return lever->indicatorMaterial()->GetFloat("_UVCutout"); };
    EXPECT_NEAR(lever->shownValue(), 0.0f, 1.0e-3f);
    EXPECT_NEAR(cutout(), 0.0f, 1.0e-3f);

    const Vector2 at = On(*lever);
    FingerDown(at);
    ASSERT_TRUE(FramesUntil([&] { return lever->shownValue() > 0.1f; }, 0.5)) << "taken, it kicks";
    EXPECT_LT(lever->displayedLevel(), 0.05f) << "the kick, not the level";
    Frames(40);
    // Held still: the level stays at the foot, the lever a little above it, and the dial shows it.
    const float held = lever->shownValue();
    EXPECT_LT(lever->displayedLevel(), 0.01f);
    EXPECT_GT(held, 0.03f);
    EXPECT_NEAR(lever->leverPivot->localPosition().y, bottom + held * travel, 1.0e-3f) << "the lever shows it";
    EXPECT_NEAR(cutout(), held, 1.0e-3f) << "the dial's cut-out by the shown value";
    const float heldTurn = DegreesBetween(needle->localRotation(), rest);
    EXPECT_GT(heldTurn, 2.0f) << "the needle off its rest";
    // Up its slot: the needle turns on.
    FingerSlide(at, at + Vector2(0.0f, 80.0f), 6, 1);
    ASSERT_TRUE(FramesUntil([&] { return lever->displayedLevel() > 0.3f; }, 2.0));
    EXPECT_GT(DegreesBetween(needle->localRotation(), rest), heldTurn + 20.0f);
    EXPECT_GT(cutout(), 0.3f);
    Shot("shape_machine_lever_dial_up");

    FingerUp(at + Vector2(0.0f, 80.0f), 1);
    ASSERT_TRUE(FramesUntil([&] { return lever->shownValue() < 0.01f; }, 3.0)) << "let go, all of it fades";
    Frames(20);
    EXPECT_LT(DegreesBetween(needle->localRotation(), rest), 0.5f) << "the needle back at rest";
    EXPECT_NEAR(lever->leverPivot->localPosition().y, bottom, 0.01f);
    EXPECT_LT(cutout(), 0.02f);
}

TEST_F(ShapeMachinePanelSceneTest, TheButtonsAreDarkOverAnEmptyBoxAndBlinkInTurnOnceTheMachineWakesToFood) {
    using S = ShapeMachineExtruder::ShapeMachineState;
    ShapeMachineExtruder* face = tool->shapeMachineExtruder.get();
    ShapeMachine* machine = tool->shapeMachine.get();
    ASSERT_TRUE(face && machine);
    ShapeMachineExtruderButtons& lamps = face->buttonLamps;
    ASSERT_EQ(lamps.buttons.size(), 2u) << "two buttons, each with its lit and unlit look";
    ASSERT_EQ(pushButtons.size(), 2u) << "both push buttons on the machine";
    ASSERT_TRUE(FramesUntil([&] { return face->state() == S::Sleeping; }, 1.0)) << "an empty box";
    EXPECT_FALSE(lamps.IsLit(0) || lamps.IsLit(1)) << "asleep, both dark";

    // A food into the box: awake, then idle, and the lamps take turns.
    const engine::Bounds box = machine->collider->bounds();
    auto instance = foods->CreateFoodInstance(foods->Blueprint(FoodType::CUCUMBER));
    auto food =
        foods->SpawnSceneFood(instance, {machine->suctionPivot->position().x, box.center.y + box.extents.y + 1.0f,
                                         manager->station()->physicsPlaneTransform->position().z});
    ASSERT_TRUE(food);
    ASSERT_TRUE(FramesUntil([&] { return face->state() == S::Idle; }, 4.0));
    // The waking lights light the second button first, then all of them; the blinking follows.
    ASSERT_TRUE(FramesUntil([&] { return lamps.buttonsOn() && lamps.IsLit(0) && lamps.IsLit(1); }, 3.0))
        << "the waking lights turn them on";
    ASSERT_TRUE(FramesUntil([&] { return lamps.IsLit(0) != lamps.IsLit(1); }, 3.0)) << "one lit at a time";
    const bool first = lamps.IsLit(0);
    ASSERT_TRUE(FramesUntil([&] { return lamps.IsLit(0) != first; }, 1.5)) << "they swap";
    EXPECT_NE(lamps.IsLit(0), lamps.IsLit(1));
    const float swapped = FrameTimes::Current().time;
    ASSERT_TRUE(FramesUntil([&] { return lamps.IsLit(0) == first; }, 1.5)) << "and back";
    EXPECT_NEAR(FrameTimes::Current().time - swapped, ShapeMachineExtruderButtons::ALTERNATE_INTERVAL, 0.1f)
        << "once a second";
    Shot("shape_machine_buttons_blinking");

    // A quick tap on a button: its cap goes all the way down, then back up to rest.
    ShapePanelControlButton* push = pushButtons.front();
    ASSERT_TRUE(push->animationPivot && push->touchCollider);
    const float rest = push->animationPivot->localPosition().y;
    float lowest = rest;
    Tap(On(*push), sushi_testing::TapTiming{0, 1});
    EXPECT_TRUE(push->isReleaseTouchPending() || push->animationTime() > 0.0f);
    ASSERT_TRUE(FramesUntil(
        [&] {
            lowest = std::min(lowest, push->animationPivot->localPosition().y);
            return push->animationTime() == 0.0f && !push->isReleaseTouchPending();
        },
        2.0));
    EXPECT_NEAR(lowest, rest + push->offsetCurve.Evaluate(push->animationDuration()), 2.0e-3f)
        << "pressed to the end though let go at once";
    EXPECT_NEAR(push->animationPivot->localPosition().y, rest, 1.0e-4f) << "and back up";
    EXPECT_EQ(machine->fedFood(), nullptr) << "the button's finger works no food";
    foods->DestroyFoodInstance(instance, true);
}

TEST_F(ShapeMachinePanelSceneTest, TwoFingersWorkTheLeverAndTheSelectorAtOnceAndThePanelLeansToTheLaterControl) {
    const auto indexOf = [&](const ShapeToolGUI* c) {
        for (size_t i = 0; i < panel->panelControls.size(); ++i)
            if (panel->panelControls[i].get() == c) return static_cast<int>(i);
        return -1;
    };
    ASSERT_GE(indexOf(lever), 0);
    ASSERT_GE(indexOf(selector), 0);
    const ShapeToolGUI* later = indexOf(lever) > indexOf(selector) ? static_cast<ShapeToolGUI*>(lever) : selector;
    const Vector2 onLever = On(*lever), onSelector = On(*selector);
    // Both fingers come down in the same frame: each control takes its own.
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, onLever);
    engine::Input::InjectTouch(1, engine::TouchPhase::Began, onSelector);
    ASSERT_TRUE(FramesUntil([&] { return lever->touch && selector->touch; }, 1.0))
        << "the second finger reaches its control";
    EXPECT_NE(lever->touch.get(), selector->touch.get());
    ASSERT_TRUE(FramesUntil([&] { return panel->touchedControl() != nullptr; }, 1.0));
    EXPECT_EQ(panel->touchedControl(), later) << "the later control in the panel's order";
    // Each finger works its own control: the lever rises with the first, the drum turns with the second.
    const float level = lever->displayedLevel();
    for (int i = 1; i <= 6; ++i) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Moved, onLever + Vector2(0.0f, 14.0f * i));
        engine::Input::InjectTouch(1, engine::TouchPhase::Moved, onSelector + Vector2(0.0f, 10.0f * i));
        Frames(1);
    }
    ASSERT_TRUE(FramesUntil([&] { return lever->displayedLevel() > level + 0.2f; }, 2.0))
        << "the lever follows finger 0";
    EXPECT_GT(std::abs(selector->touchRotation()), 1.0f) << "the drum follows finger 1";
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, onLever + Vector2(0.0f, 84.0f));
    engine::Input::InjectTouch(1, engine::TouchPhase::Ended, onSelector + Vector2(0.0f, 60.0f));
    ASSERT_TRUE(FramesUntil([&] { return !lever->touch && !selector->touch; }, 1.0)) << "each let go";
}

} // namespace
} // namespace Maroki
