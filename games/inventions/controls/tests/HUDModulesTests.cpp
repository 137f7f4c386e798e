// The on-screen controls driven as a finger drives them (down, moves, up over the control camera)
// and what each writes into the character it drives: buttons shown and hidden, the lever switch's
// turn, the ball's drive, the joystick's dead zone and rim, the steering wheel's limits and sides,
// the height wheel's give and settling, the colour wheel's segments; and showing, hiding, removal.
#include "games/inventions/controls/HUDBall.h"
#include "games/inventions/controls/HUDBlockSwitch.h"
#include "games/inventions/controls/HUDButton.h"
#include "games/inventions/controls/HUDColorWheel.h"
#include "games/inventions/controls/HUDJoystick.h"
#include "games/inventions/controls/HUDScrollWheel.h"
#include "games/inventions/controls/HUDWheel.h"
#include "games/inventions/controls/tests/ControlsTestScene.h"

#include "games/inventions/voxels/World.h"

#include "engine/core/MessageTable.h"
#include "engine/physics/BoxCollider.h"

#include <cmath>

namespace Tinkra::Scripts::ControlsTesting {
namespace {

using namespace Tinkra::Scripts::HUDModules;
using Journal = std::vector<std::string>;

// Binds one control at a time to a character that logs what it is told, calls the control's finger
// methods directly and compares the log or the character's fields with worked figures; the colour
// index table alone needs no control. Button presses and lever flips reach the journal at once,
// while turning, settling and spinning are checked after Frames(n), with figures that assume 60
// frames a second. The tables make a new control for each row but keep the character, so what one
// row leaves on it must be cleared or overwritten before the next is judged.
class HUDModules : public ControlsScene {
protected:
    void SetUp() override {
        ControlsScene::SetUp();
        character = MakeCharacter("Machine");
    }
    engine::Ref<StandInCharacter> character;
};

TEST_F(HUDModules, ButtonsPressTheCharacterOnlyAsTheirVariantSaysWhileShownOrHidden) {
    const struct {
        const char* control;
        bool hidden;
        // Exact journal contents expected after the down and after the up. An empty list means
        // that the character must hear nothing, as with a hidden walk button.
        Journal onDown, onUp;
        // Expected timeOfUsage after the up. The walk button earns none, while the other two earn
        // 1.5 even when hidden.
        float credit;
    } cases[] = {
        {"HUDButton", false, {"press"}, {"release"}, 1.5f},
        {"HUDButton", true, {}, {"release"}, 1.5f},
        {"HUDBlockWalkButton", false, {"press"}, {"release"}, 0.0f},
        {"HUDBlockWalkButton", true, {}, {}, 0.0f},
        {"HUDSecondButton", false, {"second press"}, {"second release"}, 1.5f},
        {"HUDSecondButton", true, {"second press (hidden)"}, {"second release"}, 1.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.control) + (c.hidden ? " hidden" : " shown"));
        auto button = MakeControl<HUDModuleBase>(c.control, {5, 0, 0}, character);
        EXPECT_TRUE(button->acceptTouch(Px(5.5f, 0.5f)));
        EXPECT_FALSE(button->acceptTouch(Px(-5, 0))) << "off the button";
        if (c.hidden) button->HideHUD();
        // Cleared after hiding, so that anything HideHUD wrote cannot be mistaken for an answer to
        // the finger going down.
        character->journal.clear();
        button->FingerDown(0, Px(5, 0));
        EXPECT_EQ(character->journal, c.onDown);
        character->journal.clear();
        button->FingerUp(0, Px(5, 0), 0.1f);
        EXPECT_EQ(character->journal, c.onUp);
        EXPECT_FLOAT_EQ(button->timeOfUsage, c.credit);
        // The next row puts its button in the same place, so this one has to be gone first.
        engine::Object::DestroyImmediate(button->gameObject());
    }
}

TEST_F(HUDModules, HidingReleasesAHeldWalkOrSecondButton) {
    const struct {
        const char* control;
        Journal onHide;
    } cases[] = {
        {"HUDButton", {}},
        {"HUDBlockWalkButton", {"release"}},
        {"HUDSecondButton", {"second release"}},
    };
    // Each button is held when it is hidden. The walk and second buttons must let go by
    // themselves, since the character would otherwise stay pressed; the plain button stays silent
    // here and, as the test above shows, still reports its release when the finger lifts.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        auto button = MakeControl<HUDModuleBase>(c.control, {5, 0, 0}, character);
        button->FingerDown(0, Px(5, 0));
        character->journal.clear();
        // Hiding goes by message name here instead of by a direct call, so this also fails if the
        // control stops answering to the name "HideHUD".
        engine::BroadcastMessage(*button->gameObject(), "HideHUD", {}, engine::SendMessageOptions::DontRequireReceiver);
        EXPECT_EQ(character->journal, c.onHide);
        EXPECT_TRUE(button->isDisabled);
        EXPECT_FALSE(button->isShowing);
        engine::Object::DestroyImmediate(button->gameObject());
    }
}

TEST_F(HUDModules, ShowingHidingAndRemovalFollowTheirFlags) {
    auto button = MakeControl<HUDButton>("HUDButton", {0, 0, 0}, character);
    EXPECT_TRUE(button->isShowing) << "shown from the start";
    button->ShowHUD();
    EXPECT_FALSE(button->isDisabled);
    button->HideHUD();
    EXPECT_TRUE(button->isDisabled);
    button->ShowHUD();
    EXPECT_TRUE(button->isShowing);
    EXPECT_FALSE(button->isDisabled);
    // Held separately so that it can be tested after the control is destroyed: a reference to a
    // destroyed object reads as false.
    auto object = button->gameObject();
    engine::SendMessage(*object, "HideAndDie", engine::SendMessageOptions::DontRequireReceiver);
    EXPECT_TRUE(button->isDying);
    // HideAndDie has already marked the control as dying, and a later HideHUD must leave isShowing
    // alone. Both are read before the next frame, because the object is gone after it.
    button->HideHUD();
    EXPECT_TRUE(button->isShowing) << "ignored while dying";
    Frames(1);
    EXPECT_FALSE(object) << "without an exit clip the control goes at once";
}

TEST_F(HUDModules, TheLeverSwitchFlipsOnceItHasArrived) {
    // Set before the control exists, since the switch takes its first position from the character.
    // Off is the lever turned 180 degrees about x, on is no turn.
    character->switchValue = false;
    auto lever = engine::GameObject::Create("Lever");
    auto control = MakeControl<HUDBlockSwitch>("HUDBlockSwitch", {0, 0, 0}, character);
    lever->transform()->SetParent(control->transform(), false);
    // The lever is handed over before the first frame, so that the starting pose can be put on it
    // by the time the angle is checked.
    control->switchRotate = lever;
    Frames(1);
    EXPECT_FALSE(control->isActive) << "starts from the character's state";
    EXPECT_NEAR(engine::Quat::Angle(lever->transform()->localRotation(), engine::Quat::Euler(180, 0, 0)), 0.0f, 0.1f);

    control->FingerDown(0, Px(0, 0));
    control->FingerUp(0, Px(0, 0), 0.1f);
    EXPECT_EQ(character->journal, Journal{"switch on"});
    EXPECT_FALSE(control->canSwitch);
    // Nine frames are 0.15 s, so the lever has turned 90 of its 180 degrees. The tolerance of 12
    // leaves room for one frame more or less, which is 10 degrees.
    Frames(9); // 600 degrees a second: halfway after 0.15 s
    float left = engine::Quat::Angle(lever->transform()->localRotation(), engine::Quat::Euler(0, 0, 0));
    EXPECT_NEAR(left, 90.0f, 12.0f);
    control->FingerUp(0, Px(0, 0), 0.1f);
    EXPECT_EQ(character->journal, Journal{"switch on"}) << "no flip while the lever turns";
    // With these the lever has had 21 frames, or 0.35 s: enough for 210 degrees where 180 are
    // needed. Only then may canSwitch be true again and the next lift flip it back.
    Frames(12);
    EXPECT_TRUE(control->canSwitch);
    EXPECT_NEAR(engine::Quat::Angle(lever->transform()->localRotation(), engine::Quat::identity), 0.0f, 0.01f);
    control->FingerUp(0, Px(0, 0), 0.1f);
    EXPECT_EQ(character->journal, (Journal{"switch on", "switch off"}));
}

TEST_F(HUDModules, TheBallTurnsFingerMovementIntoADriveThatDiesAway) {
    auto ball = MakeControl<HUDBall>("HUDBall", {0, 0, 0}, character);
    Frames(1);
    ball->FingerDown(0, Px(0, 0));
    // Moves carry the finger's new position, and the ball works out the difference from the last
    // one. Here that is (30, -60) pixels, and a third of it gives the drive (10, -20).
    ball->FingerMove(0, Px(0, 0) + engine::Vector2(30, -60));
    // Lerp towards the move by 20 x 1/60 of the way.
    EXPECT_NEAR(character->ballRotationSpeed.x, 10.0f, 1e-3f);
    EXPECT_NEAR(character->ballRotationSpeed.y, -20.0f, 1e-3f);
    Frames(1);
    EXPECT_NEAR(character->ballRotationSpeed.x, 10.0f * (1 - 2.0f / 60), 1e-3f) << "dies away by 2 x frame time";
    Frames(200);
    EXPECT_LT(glm::length(character->ballRotationSpeed), 0.01f);

    ball->isDisabled = true;
    // No frame runs between this copy and the comparison, so the drive cannot die away in between
    // and exact equality is fair.
    const engine::Vector2 before = character->ballRotationSpeed;
    ball->FingerMove(0, Px(5, 5));
    EXPECT_EQ(character->ballRotationSpeed, before) << "a hidden ball drives nothing";
    // Disabling the component is a different matter from isDisabled: it sets the character idling,
    // and enabling it again ends that.
    ball->SetEnabled(false);
    EXPECT_TRUE(character->isIdling);
    ball->SetEnabled(true);
    EXPECT_FALSE(character->isIdling);
}

TEST_F(HUDModules, TheJoystickDrivesBeyondItsDeadZoneUpToItsRim) {
    const struct {
        const char* name;
        float x, y;
        // The drive is the stick's distance less a dead zone of 0.2, along the finger's direction:
        // 0.4 to the right gives 0.2. The point (3, 4) lies 5 away, is cut to 0.3 and splits by
        // 3/5 and 4/5 into (0.18, 0.24).
        engine::Vector2 drive;
        // The finger's direction in radians, counted from the right, so straight up is half of pi.
        float wheelAngle;
    } cases[] = {
        {"inside the dead zone", 0.15f, 0.0f, {0, 0}, 0.0f},
        {"right", 0.4f, 0.0f, {0.2f, 0}, 0.0f},
        {"up", 0.0f, 0.45f, {0, 0.25f}, engine::Mathf::PI / 2},
        {"beyond the rim: 0.3 at most", 3.0f, 4.0f, {0.18f, 0.24f}, std::atan2(4.0f, 3.0f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The character outlives the row, so an angle left by the row before could otherwise pass
        // for this one's result.
        character->wheelAngle = 0.0f;
        auto joystick = MakeControl<HUDJoystick>("HUDJoystick", {0, 0, 0}, character);
        auto stick = engine::GameObject::Create("Stick");
        stick->transform()->SetParent(joystick->transform(), false);
        // A unit box around the centre reaches 0.5 to each side, so (0.2, 0.2) hits the stick and
        // 0.8 misses it.
        stick->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
        joystick->stick = stick;
        EXPECT_FALSE(joystick->acceptTouch(Px(0.8f, 0))) << "only the stick is touched";
        ASSERT_TRUE(joystick->acceptTouch(Px(0.2f, 0.2f)));
        joystick->FingerMove(0, Px(c.x, c.y));
        Frames(1);
        EXPECT_NEAR(character->ballRotationSpeed.x, c.drive.x, 1e-3f);
        EXPECT_NEAR(character->ballRotationSpeed.y, c.drive.y, 1e-3f);
        EXPECT_NEAR(character->wheelAngle, c.wheelAngle, 1e-3f);
        joystick->FingerUp(0, Px(c.x, c.y), 0.2f);
        Frames(60);
        EXPECT_NEAR(joystick->distance, 0.0f, 1e-3f) << "springs back";
        EXPECT_NEAR(glm::length(stick->transform()->localPosition()), 0.0f, 1e-3f);
        engine::Object::DestroyImmediate(joystick->gameObject());
    }
}

TEST_F(HUDModules, TheSteeringWheelTurnsAtMostMaxAngleAndReportsItsSide) {
    // The finger goes down above the wheel and turns around it (counter-clockwise positive).
    const struct {
        float turn;
        // The finger's turn with its sign reversed, held within 15 degrees either way: a turn of
        // 40 gives -15.
        float wheelAngle;
        // Zero near straight, 1 for a large enough negative angle and 2 for a positive one. The
        // rows put the change between 8 and 12 degrees.
        int wheelDirection;
        // The values fit ten-degree steps around a full circle: -12 counts as 348 and gives 34, -8
        // counts as 352 and gives 35, and 12 gives 1.
        int angleIndex;
    } cases[] = {
        {12, -12, 1, 34}, {15, -15, 1, 34}, {40, -15, 1, 34}, {8, -8, 0, 35},
        {-5, 5, 0, 0},    {-12, 12, 2, 1},  {-40, 15, 2, 1},  {0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.turn);
        auto wheel = MakeControl<HUDWheel>("HUDWheel", {0, 0, 0}, character);
        // Places the finger 3 units from the centre, starting straight above it, so that only the
        // angle changes from move to move.
        auto around = [](float degrees) {
            float r = (90.0f + degrees) * engine::Mathf::Deg2Rad;
            return Px(3.0f * std::cos(r), 3.0f * std::sin(r));
        };
        wheel->FingerDown(0, around(0));
        wheel->FingerMove(0, around(c.turn * 0.5f));
        wheel->FingerMove(0, around(c.turn));
        Frames(1);
        EXPECT_NEAR(character->wheelAngle, c.wheelAngle, 0.05f);
        EXPECT_EQ(character->wheelDirection, c.wheelDirection);
        EXPECT_EQ(wheel->currentAngleIndex, c.angleIndex);
        EXPECT_FLOAT_EQ(wheel->timeOfUsage, c.wheelDirection != 0 ? 3.0f : 0.0f);
        wheel->FingerUp(0, around(c.turn), 0.5f);
        Frames(6); // back towards straight at 90 degrees a second: 9 degrees in 0.1 s
        // Whatever lies within 9 degrees of straight has arrived and must not swing past: -8
        // becomes 0, while -15 becomes -6. The tolerance of 2 covers one frame of 1.5 degrees.
        float expected = std::fabs(c.wheelAngle) <= 9.0f ? 0.0f : c.wheelAngle - std::copysign(9.0f, c.wheelAngle);
        EXPECT_NEAR(character->wheelAngle, expected, 2.0f);
        wheel->isDisabled = true;
        Frames(1);
        EXPECT_EQ(character->wheelDirection, 0);
        EXPECT_EQ(character->wheelAngle, 0.0f) << "a hidden wheel steers straight";
        engine::Object::DestroyImmediate(wheel->gameObject());
    }
}

TEST_F(HUDModules, TheHeightWheelGivesAtItsEndsAndSettlesOnAWholeHeight) {
    character->maxHeight = 4;
    const struct {
        // The drag past an end is cut by twice the overshoot. From 3.9, a drag of 0.3 would reach
        // 4.2, so 0.6 of it counts: 0.18, ending at 4.08. An overshoot of 0.9 would make the
        // factor negative, and the height stays where it was.
        float from, drag, after;
    } drags[] = {
        {1.0f, 0.5f, 1.5f},   // free
        {3.9f, 0.3f, 4.08f},  // 0.2 past the top: the drag is cut by 2 x 0.2
        {3.9f, 1.0f, 3.9f},   // far past: no give at all
        {0.2f, -0.3f, -0.04f} // 0.1 below the bottom
    };
    for (const auto& d : drags) {
        SCOPED_TRACE(d.from + d.drag);
        auto wheel = MakeControl<HUDScrollWheel>("HUDScrollWheel", {0, 0, 0}, character);
        // No frame runs in this loop, so settling cannot move the height between the drag and the
        // check.
        wheel->height = d.from;
        wheel->FingerDown(0, Px(0, 1));
        EXPECT_TRUE(character->draggingScrollWheel);
        wheel->FingerMove(0, Px(0, 1 + d.drag));
        EXPECT_NEAR(wheel->height, d.after, 1e-3f);
        wheel->FingerUp(0, Px(0, 1 + d.drag), 0.3f);
        EXPECT_FALSE(character->draggingScrollWheel);
        engine::Object::DestroyImmediate(wheel->gameObject());
    }
    const struct {
        // Halves go to the even neighbour: 2.5 settles on 2 but 3.5 on 4. Heights given past an
        // end come back to that end, as 4.15 to 4 and -0.15 to 0.
        float released, settles;
    } settles[] = {{2.5f, 2.0f}, {2.6f, 3.0f}, {3.5f, 4.0f}, {4.15f, 4.0f}, {-0.15f, 0.0f}, {1.2f, 1.0f}};
    for (const auto& s : settles) {
        SCOPED_TRACE(s.released);
        auto wheel = MakeControl<HUDScrollWheel>("HUDScrollWheel", {0, 0, 0}, character);
        // The control's first frame is over before the height is set, so the six frames counted
        // below are all settling.
        Frames(1);
        wheel->height = s.released;
        wheel->speed = 0.0f;
        Frames(6);
        // Each frame closes 5/60 of the gap, so six frames leave (11/12)^6, about 0.593 of it.
        // Released at 2.5, the wheel should stand near 2.297.
        float t = 5.0f / 60.0f, remaining = std::pow(1 - t, 6.0f);
        EXPECT_NEAR(wheel->height, s.settles + (s.released - s.settles) * remaining, 1e-3f) << "on its way";
        Frames(240);
        EXPECT_NEAR(wheel->height, s.settles, 1e-3f);
        EXPECT_NEAR(character->height, s.settles, 1e-3f) << "the character gets it a frame later";
        engine::Object::DestroyImmediate(wheel->gameObject());
    }
}

TEST_F(HUDModules, TheColourWheelsPointerPicksASegmentOfIntegerWidth) {
    const struct {
        // The pointer's zero lies at 90 degrees, and the index is the angle past it, wrapped to a
        // full circle, over the segment width. With 32 colours, 360 / 32 is cut to 11, so 101
        // gives 1 and 0 counts as 270 and gives 24. The 32 segments cover 352 degrees, and 89.5,
        // which is 359.5 on, gives 32.
        float z;
        int colors, index;
    } cases[] = {
        {90, 32, 0}, {101, 32, 1}, {100.9f, 32, 0}, {0, 32, 24}, {89.5f, 32, 32}, // 11-degree segments
        {90, 41, 0}, {98, 41, 1},  {89, 41, 44},                                  // 8-degree segments
        {45, 0, 0},                                                               // no colours
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.z);
        EXPECT_EQ(HUDColorWheel::ColorIndexFor(c.z, c.colors), c.index) << c.colors << " colours";
    }
}

TEST_F(HUDModules, TheColourWheelSpunByAFingerPaintsWithTheColourUnderItsPointer) {
    auto world = Tinkra::Scripts::Map::World::Instance();
    // The world's colours are set before the wheel is made, because the wheel takes its starting
    // angle from them.
    world->colorCount = 32;
    world->SetCurrentColor(3);
    auto wheel = MakeControl<HUDColorWheel>("HUDColorWheel", {0, 0, 0}, character);
    Frames(1);
    // The start uses the exact width, 360 / 32 = 11.25, while picking uses 11. At 123.75 the
    // pointer is 33.75 past zero, and 33.75 / 11 still gives colour 3.
    EXPECT_NEAR(wheel->ZAngle(), 3 * 11.25f + 90, 1e-3f) << "starts at the world's colour";
    EXPECT_EQ(character->blockColor, 3);
    auto around = [](float degrees) {
        float r = degrees * engine::Mathf::Deg2Rad;
        return Px(3.0f * std::cos(r), 3.0f * std::sin(r));
    };
    wheel->FingerDown(0, around(0));
    wheel->FingerMove(0, around(30));
    Frames(1);
    EXPECT_EQ(character->blockColor, 5) << "(153 - 90) / 11";
    EXPECT_EQ(world->currentColor(), 5);
    // Across the wheel's left side the finger's angle jumps from 170 to -170: a turn of 20.
    wheel->FingerMove(0, around(170));
    // Both are read after the move to 170, so the checks below concern the crossing alone. Taken
    // the wrong way round, it would count as -340 degrees and throw the spin far backwards.
    const float before = wheel->ZAngle();
    const float spinBefore = wheel->spinSpeed;
    wheel->FingerMove(0, around(190));
    EXPECT_NEAR(wheel->ZAngle(), before + 20, 1e-2f);
    EXPECT_NEAR(wheel->spinSpeed, 0.1f * 20 + 0.9f * spinBefore, 1e-2f) << "no fling at the crossing";
    wheel->FingerUp(0, around(190), 0.5f);
    Frames(1);
    EXPECT_NE(wheel->spinSpeed, 0.0f) << "it spins on once let go";
    Frames(600);
    EXPECT_EQ(wheel->spinSpeed, 0.0f) << "and comes to rest";
    // Where the wheel stops depends on how it slows, so the expected colour is worked out from its
    // resting angle instead of being written down.
    EXPECT_EQ(world->currentColor(), HUDColorWheel::ColorIndexFor(wheel->ZAngle(), 32));
}

} // namespace
} // namespace Tinkra::Scripts::ControlsTesting
