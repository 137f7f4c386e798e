// The colour choosers: the wheel's arithmetic on its 600-degree circle (the true-modulo wrap, the
// folded window, the turn that stands the chosen arm at 270, a spin's frame and its tick pitch),
// the picker's check mark and centring; then a wheel of 20 arms built in code, opened and closed at
// the physics steps, spun, a movement refused while another runs, one cut short by the panel's
// deactivation; and a picker arm of three buttons, chosen with a tap, its check marks and shadows.
#include "games/character_maker/editor/ColorPickerMain.h"
#include "games/character_maker/editor/ColorSelectWheelMain.h"
#include "games/character_maker/editor/UserInteraction.h"

#include "games/kit/sprite_ui/UIPanel.h"
#include "games/kit/sprite_ui/UISprite.h"

#include "engine/core/GameObject.h"
#include "engine/core/MessageTable.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace Dolbo::testing {
namespace {

using W = ColorSelectWheelMain;
using Arm = ColorSelectWheelArm;

// std::fmod keeps the sign of its argument, so a negative remainder needs one more turn: -90 is
// still -90 after the fmod and becomes 270.
float Norm(float a) {
    a = std::fmod(a, 360.0f);
    return a < 0.0f ? a + 360.0f : a;
}

// [The arithmetic] ------------------------------------------------------------------------------

TEST(DolboColorWheelMath, TheTurnWrapsByATrueModuloIntoItsCircle) {
    struct Case {
        float in, out;
    };
    // A plain remainder would leave -1250 at -50; the wrap must give 550. Exactly 600 is 0 again,
    // so the range is half open, and NaN or infinity, which have no remainder, must fall back to 0
    // instead of spreading into the arms' angles.
    for (const Case& c :
         {Case{0.0f, 0.0f}, Case{599.5f, 599.5f}, Case{600.0f, 0.0f}, Case{-1.0f, 599.0f}, Case{1250.0f, 50.0f},
          Case{-1250.0f, 550.0f}, Case{-600.0f, 0.0f}, Case{std::numeric_limits<float>::quiet_NaN(), 0.0f},
          Case{std::numeric_limits<float>::infinity(), 0.0f}}) {
        SCOPED_TRACE(c.in);
        const float r = W::WrapRotation(c.in);
        EXPECT_NEAR(r, c.out, 1e-3f);
        EXPECT_GE(r, 0.0f);
        EXPECT_LT(r, 600.0f);
    }
    // A spin across either end stays on the circle.
    EXPECT_NEAR(W::StepSpin(599.0f, -5.0f, 0.12f).rotation, 4.0f, 1e-3f);
    // The step subtracts the speed from the turn: 599 - (-5) = 604 wraps to 4, and 2 - 5 = -3
    // wraps to 597.
    EXPECT_NEAR(W::StepSpin(2.0f, 5.0f, 0.12f).rotation, 597.0f, 1e-3f);
}

// Twenty arms at 30 degrees each make the circle 600 long, while angles on screen repeat after
// 360. One arm further means 30 more of turn: arm 0 opens at 180, arm 15 at 180 + 450 = 630, which
// wraps to 30. The chosen arm must also lie outside the folded part, or it would point straight up
// whatever its number.
TEST(DolboColorWheelMath, OpenStandsTheChosenArmAtTwoHundredSeventy) {
    for (int arm = 0; arm < W::kArms; ++arm) {
        SCOPED_TRACE(arm);
        const float r = W::OpenRotation(arm);
        EXPECT_GE(r, 0.0f);
        EXPECT_LT(r, 600.0f);
        EXPECT_FALSE(Arm::IsHidden(30.0f * arm, r));
        EXPECT_NEAR(Norm(Arm::AngleFor(arm, r)), 270.0f, 1e-3f);
    }
    EXPECT_FLOAT_EQ(W::OpenRotation(15), 30.0f);
    EXPECT_FLOAT_EQ(W::OpenRotation(0), 180.0f);
}

// The arms that don't fit into the 360 degrees on screen are folded away. Off the multiples of 30
// twelve remain, and 12 * 30 closes the circle. On a multiple of 30 eleven remain, giving ten gaps
// of 30 and one of 60, since the arm that would stand at 90 counts as folded.
TEST(DolboColorWheelMath, EightArmsFoldOrNineOnAMultipleOfThirtyAndTheRestStandThirtyApart) {
    struct Case {
        float rotation;
        int folded;
    };
    for (const Case& c : {Case{0.0f, 9}, Case{180.0f, 9}, Case{190.0f, 8}, Case{359.0f, 8}, Case{360.0f, 9},
                          Case{450.0f, 9}, Case{455.5f, 8}, Case{599.0f, 8}}) {
        SCOPED_TRACE(c.rotation);
        int folded = 0;
        std::vector<float> shown;
        for (int n = 0; n < W::kArms; ++n) {
            if (Arm::IsHidden(30.0f * n, c.rotation)) {
                ++folded;
                EXPECT_FLOAT_EQ(Arm::AngleFor(n, c.rotation), 90.0f) << "folded straight up";
            } else {
                shown.push_back(Norm(Arm::AngleFor(n, c.rotation)));
            }
        }
        EXPECT_EQ(folded, c.folded);
        // Round the circle 30 apart; with nine folded, one gap of 60 about the folded 90.
        std::sort(shown.begin(), shown.end());
        // Counts the double gaps. Only a gap that straddles 90 is let off the 30-degree check, so
        // a hole elsewhere in the circle fails.
        int wide = 0;
        for (size_t i = 0; i < shown.size(); ++i) {
            // The last arm's neighbour is the first one a turn later, which closes the circle:
            // from 330 to 0 + 360 is again 30.
            const float next = i + 1 < shown.size() ? shown[i + 1] : shown[0] + 360.0f;
            const float gap = next - shown[i];
            if (std::fabs(gap - 60.0f) < 1e-3f && shown[i] < 90.0f && next > 90.0f) ++wide;
            else EXPECT_NEAR(gap, 30.0f, 1e-3f) << shown[i];
        }
        EXPECT_EQ(wide, c.folded == 9 ? 1 : 0);
    }
    // Arm 0 is folded whenever the turn is 360 or more.
    for (float r : {360.0f, 420.0f, 599.9f}) EXPECT_TRUE(Arm::IsHidden(0.0f, r)) << r;
}

// The speed is tested first: at 0.3 or below, in either direction, the turn stays at 200 and the
// speed becomes 0. Above that the turn moves by the full speed, and only then does the speed
// shrink by the factor 0.94. So 0.31 still moves the wheel to 199.69 and leaves 0.2914, which the
// next frame would stop.
TEST(DolboColorWheelMath, ASpinSlowsSixPercentAFrameStopsAtAThirdAndTicksHigherAsItSpeeds) {
    struct Case {
        float speed, rotationAfter, speedAfter;
    };
    for (const Case& c : {Case{10.0f, 190.0f, 9.4f}, Case{-10.0f, 210.0f, -9.4f}, Case{0.31f, 199.69f, 0.2914f},
                          Case{0.3f, 200.0f, 0.0f}, Case{-0.2f, 200.0f, 0.0f}}) {
        SCOPED_TRACE(c.speed);
        const W::Spin s = W::StepSpin(200.0f, c.speed, 0.12f);
        EXPECT_NEAR(s.rotation, c.rotationAfter, 1e-3f);
        EXPECT_NEAR(s.speed, c.speedAfter, 1e-4f);
    }
    // The expected pitches follow 1 - 1 / |speed| with a floor of 0.8: 10 gives 0.9, -20 gives
    // 0.95, 5 gives just 0.8, and 2, which would give 0.5, is held at 0.8.
    struct Pitch {
        float speed, pitch;
    };
    for (const Pitch& p : {Pitch{2.0f, 0.8f}, Pitch{5.0f, 0.8f}, Pitch{10.0f, 0.9f}, Pitch{-20.0f, 0.95f}})
        EXPECT_NEAR(W::TickPitch(p.speed), p.pitch, 1e-5f) << p.speed;
}

// One reader takes the third piece between underscores, the other what follows the first
// underscore, so each fails on the other's names: in Button_WheelArm_15 the first underscore is
// followed by WheelArm_15, which is no number. Failure is -1 and not 0, because 0 is a valid arm.
TEST(DolboColorChoosersNames, NumbersComeFromTheNamesOrNotAtAll) {
    struct Case {
        const char* name;
        int third, afterFirst;
    };
    for (const Case& c : {Case{"Button_WheelArm_15", 15, -1}, Case{"WheelButton_2", -1, 2}, Case{"ColorArm_6", -1, 6},
                          Case{"ColorPickerButton_3", -1, 3}, Case{"Button_WheelArm_", -1, -1},
                          Case{"Button_WheelArm_x", -1, -1}, Case{"NoNumber", -1, -1}, Case{"", -1, -1}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(W::ThirdPieceNumber(c.name), c.third);
        EXPECT_EQ(ColorPickerMain::NumberAfterFirstUnderscore(c.name), c.afterFirst);
    }
}

TEST(DolboColorPickerMath, AColourDarkerThanASumOfPointTwoTakesTheWhiteCheck) {
    struct Case {
        engine::Color c;
        bool white;
    };
    for (const Case& c : {Case{{0.0f, 0.0f, 0.0f, 1.0f}, true}, Case{{0.06f, 0.05f, 0.07f, 1.0f}, true},
                          Case{{0.199f, 0.0f, 0.0f, 1.0f}, true}, Case{{0.2f, 0.0f, 0.0f, 1.0f}, false},
                          Case{{0.5f, 0.5f, 0.5f, 0.0f}, false}, Case{{1.0f, 1.0f, 1.0f, 1.0f}, false}}) {
        SCOPED_TRACE(c.c.r + c.c.g + c.c.b);
        EXPECT_EQ(ColorPickerMain::TakesWhiteCheck(c.c), c.white);
    }
}

// The window stands at its start plus 230 for each arm past the third, plus an offset for the
// screen's shape. Arm 6 on 1080x1920: 20 + 3 * 230 + 230 = 940. Below arm 3 it stays at its start.
// Past arm 16 it stands still too, at 20 + 13 * 230 = 3010 plus twice the offset: 3470 on the tall
// phone, 3240 in the middle band.
TEST(DolboColorPickerMath, CentringScrollsByTwoHundredThirtyAnArmBetweenThreeAndSixteen) {
    struct Case {
        int arm, width, height;
        float x; // with the window's start at 20
    };
    const Case cases[] = {
        // Tall phones (height / width above 1.6): 230 of aspect offset.
        {0, 1080, 1920, 20.0f},
        {2, 1080, 1920, 20.0f},
        {3, 1080, 1920, 250.0f},
        {6, 1080, 1920, 940.0f},
        {16, 1080, 1920, 3240.0f},
        {17, 1080, 1920, 3470.0f},
        {19, 1080, 1920, 3470.0f},
        // Between 1.4 and 1.6: 115; exactly 1.6 or 1.4: none.
        {6, 1000, 1500, 825.0f},
        {6, 1000, 1600, 710.0f},
        {17, 1000, 1500, 3240.0f},
        // Square-ish tablets: none, and 56 more at the far end.
        {6, 1536, 2048, 710.0f},
        {17, 1536, 2048, 3066.0f},
        {17, 1000, 1400, 3010.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.arm) + " on " + std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_NEAR(ColorPickerMain::CentredClipX(c.arm, c.width, c.height, 20.0f), c.x, 1e-3f);
    }
    // An arm's step is 0.8 of its background's width, 287.5 * 0.8 = 230, counted from the window's
    // left edge at minus half its width: 6 * 230 - 576 = 804.
    EXPECT_FLOAT_EQ(ColorPickerArmPositioning::ArmX(287.5f, 6, 1152.0f), 804.0f) << "230 units an arm";
    EXPECT_FLOAT_EQ(ColorPickerArmPositioning::ArmX(287.5f, 0, 1152.0f), -576.0f);
}

// [A wheel in a scene] ---------------------------------------------------------------------------

class DolboColorWheel : public engine::testing::EngineFixture {
protected:
    engine::Ref<engine::GameObject> panel, wheel;
    std::vector<engine::Ref<Arm>> arms;
    std::vector<engine::Color> chosen;

    // Each arm is a chain of pivot, arm, button and background. The numbers in the names are read
    // back, with arms counted from 0 and buttons from 1, so WheelButton_8 sits on arm 7.
    void SetUp() override {
        EngineFixture::SetUp();
        panel = engine::GameObject::Create("Panel_ColorWheel");
        wheel = engine::GameObject::Create("ColorWheel");
        wheel->transform()->SetParent(panel->transform(), false);
        for (int n = 0; n < W::kArms; ++n) {
            auto pivot = engine::GameObject::Create("WheelPivot_" + std::to_string(n));
            pivot->transform()->SetParent(wheel->transform(), false);
            // Each pivot rests at its own angle, 80 to 99, so a closing that sent the arms to one
            // shared angle would be noticed.
            pivot->transform()->SetLocalEulerAngles({0.0f, 0.0f, 80.0f + n});
            auto arm = engine::GameObject::Create("Button_WheelArm_" + std::to_string(n));
            arm->transform()->SetParent(pivot->transform(), false);
            arms.push_back(arm->AddComponent<Arm>());
            auto button = engine::GameObject::Create("WheelButton_" + std::to_string(n + 1));
            button->transform()->SetParent(arm->transform(), false);
            button->AddComponent<ColorSelectWheelButton>();
            auto background = engine::GameObject::Create("Background");
            background->transform()->SetParent(button->transform(), false);
            background->AddComponent<GamesKit::UISprite>()->SetColor({0.05f * n, 0.5f, 0.5f, 1.0f});
        }
        // The wheel wakes with its arms in place, as in the editor.
        wheel->AddComponent<W>();
        Frames(1);
    }

    // Physics steps until the movement ends (at most two seconds of them).
    int StepsUntilStill() {
        int frames = 0;
        // The cap keeps a movement that doesn't end from hanging the run; the caller then gets
        // 120.
        while ((W::isOpening || W::isClosing) && frames < 120) {
            Frames(1);
            ++frames;
        }
        return frames;
    }
    float AngleOf(int n) const { return arms[static_cast<size_t>(n)]->PivotAngle(); }
};

TEST_F(DolboColorWheel, OpensToTheChosenArmAtTheStepsFoldsBackAndRefusesAMovementDuringAnother) {
    // 180 is the turn that belongs to arm 0: the wheel wakes already turned for it.
    EXPECT_FLOAT_EQ(W::rotation, 180.0f);
    EXPECT_EQ(arms[3]->pivotOrgRot, 83.0f);
    EXPECT_EQ(arms[3]->offset, 180.0f);
    // Arm 11 has to go from its rest at 91 to 270. With 120 frames to two seconds, 600 degrees a
    // second is about 10 a frame, so the Close below falls well inside the opening.
    W::selectedArm = 11;
    W::Open();
    EXPECT_TRUE(W::isOpening);
    EXPECT_TRUE(W::isOpen);
    W::Close(); // refused: the opening runs
    EXPECT_TRUE(W::isOpen);
    EXPECT_FALSE(W::isClosing);
    Frames(1);
    EXPECT_TRUE(W::isOpening) << "600 degrees a second do not reach 270 in one step";
    EXPECT_GT(StepsUntilStill(), 3);
    EXPECT_FALSE(W::isOpening);
    EXPECT_EQ(W::armsDone, 0);
    EXPECT_NEAR(AngleOf(11), 270.0f, 0.01f);
    // Ties the scene to the pure arithmetic: shown arms stand at their computed angles and folded
    // ones at 90.
    for (int n = 0; n < W::kArms; ++n) EXPECT_NEAR(AngleOf(n), Norm(Arm::AngleFor(n, W::rotation)), 0.01f) << n;

    W::Close();
    W::Open(); // refused: the closing runs
    EXPECT_FALSE(W::isOpen);
    EXPECT_GT(StepsUntilStill(), 3);
    for (int n = 0; n < W::kArms; ++n) EXPECT_NEAR(AngleOf(n), 80.0f + n, 0.01f) << "back at rest";

    // Opened twice in a row the arms fan out again rather than leave the wheel busy.
    W::Open();
    StepsUntilStill();
    // The wheel is still open and only the chosen arm changes, so the second opening has to move
    // the arms to a new turn. Fewer than 120 steps means the movement ended by itself and not at
    // the cap.
    W::selectedArm = 2;
    W::Open();
    EXPECT_LT(StepsUntilStill(), 120);
    EXPECT_NEAR(AngleOf(2), 270.0f, 0.01f);
}

TEST_F(DolboColorWheel, ADragSpinsAnOpenWheelOnlyAndAMovementCutShortByTheDeactivationEndsAtOnce) {
    TFDragEvent drag;
    drag.gesture.deltaPosition = {0.0f, 40.0f};
    engine::SendMessage(*arms[4]->gameObject(), "Drag", drag);
    EXPECT_EQ(W::rotateSpeed, 0.0f) << "a closed wheel does not spin";
    W::Open();
    engine::SendMessage(*arms[4]->gameObject(), "Drag", drag);
    Frames(1);
    EXPECT_EQ(W::rotateSpeed, 0.0f) << "a spin during the opening is cancelled";
    StepsUntilStill();
    const float before = W::rotation;
    auto button = engine::GameObject::Find("WheelButton_5");
    engine::SendMessage(*button, "Drag", drag);
    // A button passes a drag on just as an arm does. The 40 pixels of vertical movement give a
    // speed of 12, or 0.3 a pixel.
    EXPECT_FLOAT_EQ(W::rotateSpeed, 12.0f);
    Frames(1);
    EXPECT_NEAR(W::rotation, W::WrapRotation(before - 12.0f), 1e-3f);
    EXPECT_NEAR(W::rotateSpeed, 12.0f * 0.94f, 1e-4f);
    // The speed falls to about 0.293 after 60 steps, 12 times 0.94 to the power 60, which is under
    // the limit of 0.3, so 120 frames are ample.
    Frames(120);
    EXPECT_EQ(W::rotateSpeed, 0.0f) << "it comes to rest";
    for (int n = 0; n < W::kArms; ++n) EXPECT_NEAR(AngleOf(n), Norm(Arm::AngleFor(n, W::rotation)), 0.01f) << n;

    W::Close();
    // Two frames start the closing but can't finish it, so the deactivation comes in the middle.
    // If that no longer held, the checks after the ASSERT would prove nothing.
    Frames(2);
    ASSERT_TRUE(W::isClosing);
    // Inactive objects get no further steps, so arms stopped halfway would leave isClosing set and
    // later calls refused. The deactivation itself has to put the arms at rest and clear the flag.
    panel->SetActive(false);
    EXPECT_FALSE(W::isClosing) << "the cut movement ends at once";
    EXPECT_EQ(W::armsDone, 0);
    for (int n = 0; n < W::kArms; ++n) EXPECT_NEAR(AngleOf(n), 80.0f + n, 0.01f);
    panel->SetActive(true);
    W::Open();
    EXPECT_TRUE(W::isOpening) << "the wheel answers again";
    StepsUntilStill();
    EXPECT_FALSE(W::isOpening);
}

TEST_F(DolboColorWheel, AButtonTappedGivesTheStickersItsColourAndItsArmIsTheNextToStandAt270) {
    auto uiObject = engine::GameObject::Create("UI");
    auto ui = uiObject->AddComponent<UserInteraction>();
    W::userInteraction = ui;
    auto button = engine::GameObject::Find("WheelButton_8");
    engine::SendMessage(*button, "Tap", TFTapEvent({}, button));
    EXPECT_EQ(W::selectedArm, 7);
    // The tints were shifted by the colour modifier as the wheel started; the choice takes it off.
    const auto& c = ui->currentPaletteBColor;
    EXPECT_NEAR(c.r, 0.35f, 1e-4f);
    EXPECT_NEAR(c.g, 0.5f, 1e-4f);
    // A name without "WheelButton" chooses nothing.
    auto other = engine::GameObject::Create("Knob");
    // The knob hangs under arm 2, so a choice made through the parent alone would show up as 2.
    other->transform()->SetParent(arms[2]->transform(), false);
    other->AddComponent<ColorSelectWheelButton>();
    engine::SendMessage(*other, "Tap", TFTapEvent({}, other));
    EXPECT_EQ(W::selectedArm, 7);
}

// [A picker in a scene] -------------------------------------------------------------------------

class DolboColorPicker : public engine::testing::EngineFixture {
protected:
    engine::Ref<engine::GameObject> strip, arm;
    engine::Ref<UserInteraction> ui;
    std::vector<engine::Color32> brushes;

    void SetUp() override {
        EngineFixture::SetUp();
        engine::Screen::SetSize(1080, 1920);
        auto uiObject = engine::GameObject::Create("UI");
        // Components under an inactive root don't wake, so the picker finds its marks, shadows and
        // arms complete when the root is switched on at the end.
        uiObject->SetActive(false);
        ui = uiObject->AddComponent<UserInteraction>();
        ui->hooks.setLinePaintColor = [this](engine::GameObject&, engine::Color32 c) { brushes.push_back(c); };
        auto body = engine::GameObject::Create("BodyCollider");
        body->SetTag("BodyColliders");
        // The picker wakes with the interface root, as in the editor.
        auto panel = engine::GameObject::Create("Panel_ColorPicker");
        panel->transform()->SetParent(uiObject->transform(), false);
        strip = engine::GameObject::Create("Panel_DraggableColorPicker");
        strip->transform()->SetParent(panel->transform(), false);
        strip->AddComponent<GamesKit::UIPanel>()->SetClipRange({-140.0f, 0.0f, 1152.0f, 2048.0f});
        // Three shadows face four buttons, so the last button's index points past them.
        for (int i = 1; i <= 3; ++i)
            engine::GameObject::Create("ColorShadow_" + std::to_string(i))
                ->transform()
                ->SetParent(strip->transform(), false);
        for (const char* mark : {"Check_Black", "Check_White"}) {
            auto check = engine::GameObject::Create(mark);
            check->transform()->SetParent(strip->transform(), false);
        }
        for (int n : {5, 6}) {
            auto a = engine::GameObject::Create("ColorArm_" + std::to_string(n));
            a->transform()->SetParent(strip->transform(), false);
            auto background = engine::GameObject::Create("Background");
            background->transform()->SetParent(a->transform(), false);
            background->transform()->SetLocalScale({287.5f, 760.0f, 1.0f});
            a->AddComponent<ColorPickerArmPositioning>();
            const engine::Color colours[] = {
                {1.0f, 0.8f, 0.8f, 1.0f}, {0.9f, 0.3f, 0.2f, 1.0f}, {0.05f, 0.05f, 0.05f, 1.0f}};
            // Button 2 is at the arm's middle and the others lie 240 apart, from 240 down to -480.
            // The colours repeat after three, so the fourth button is light like the first, while
            // the third, with a sum of 0.15, is the dark one.
            for (int k = 1; k <= 4; ++k) {
                auto b = engine::GameObject::Create("ColorPickerButton_" + std::to_string(k));
                b->transform()->SetParent(a->transform(), false);
                b->transform()->SetLocalPosition({0.0f, 240.0f * (2 - k), 0.0f});
                b->AddComponent<engine::BoxCollider>()->SetSize({220.0f, 220.0f, 1.0f});
                b->AddComponent<ColorPicker>();
                auto bg = engine::GameObject::Create("Background");
                bg->transform()->SetParent(b->transform(), false);
                bg->AddComponent<GamesKit::UISprite>()->SetColor(colours[(k - 1) % 3]);
            }
            if (n == 6) arm = a;
        }
        strip->AddComponent<ColorPickerMain>();
        uiObject->SetActive(true);
        Frames(2);
    }
    engine::Ref<engine::GameObject> Button(int k) {
        return arm->transform()->Find("ColorPickerButton_" + std::to_string(k))->gameObject();
    }
    // A mark is moved to the chosen button by changing its parent, so the choice shows as an
    // active mark among the button's children. Returns null if there is none.
    static engine::Ref<engine::GameObject> MarkUnder(const engine::Ref<engine::GameObject>& button) {
        for (const char* mark : {"Check_Black", "Check_White"}) {
            auto m = button->transform()->Find(mark);
            if (m && m->gameObject()->activeSelf()) return m->gameObject();
        }
        return nullptr;
    }
};

TEST_F(DolboColorPicker, StartsOnTheSecondButtonOfArmSixThenLaysTheArmsOutAndShiftsTheTints) {
    EXPECT_FLOAT_EQ(arm->transform()->localPosition().x, 804.0f) << "230 units an arm from the left edge";
    EXPECT_EQ(ColorPickerMain::selectedArm, 6);
    EXPECT_EQ(ColorPickerMain::selectedColorObj, Button(2));
    EXPECT_FLOAT_EQ(ColorPickerMain::orgClippingCenterX, -120.0f);
    ASSERT_FALSE(brushes.empty());
    // A choice adds the modifier of 0.03 to the sprite's colour, and the start takes 0.03 off the
    // tints. The first choice comes before that, so 0.9 reaches the brush as 0.93 and the sprite
    // is left at 0.87.
    EXPECT_EQ(brushes.back(), engine::Color32(engine::Color(0.93f, 0.33f, 0.23f, 1.0f))) << "before the shift";
    auto tint = Button(2)->transform()->Find("Background")->GetComponent<GamesKit::UISprite>()->color();
    EXPECT_NEAR(tint.r, 0.87f, 1e-4f) << "the tints shifted by the modifier after the first choice";
    auto mark = MarkUnder(Button(2));
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->name(), "Check_Black");
    Frames(30);
    EXPECT_NEAR(mark->transform()->localScale().x, 280.0f, 1e-3f) << "it pops in";
    // The collider is 220 wide and high, so its lower left corner is at -110 on both axes and the
    // mark stands at -55 and -60.
    const engine::Vector3 at = mark->transform()->localPosition();
    EXPECT_NEAR(at.x, -110.0f + 55.0f, 1e-3f) << "from the button's lower left corner";
    EXPECT_NEAR(at.y, -110.0f + 50.0f, 1e-3f);
    for (int i = 1; i <= 3; ++i)
        EXPECT_FALSE(strip->transform()->Find("ColorShadow_" + std::to_string(i))->gameObject()->activeSelf())
            << "kept hidden";
}

TEST_F(DolboColorPicker, ADarkColourTakesTheWhiteMarkTheSameMarkIsNotFadedAgainAndAButtonPastTheShadowsTouchesNone) {
    engine::SendMessage(*Button(3), "Tap", TFTapEvent({}, Button(3)));
    auto white = MarkUnder(Button(3));
    ASSERT_TRUE(white);
    EXPECT_EQ(white->name(), "Check_White");
    EXPECT_FALSE(MarkUnder(Button(2))) << "the black mark left the first choice";
    Frames(30);
    // A long press chooses as a tap does. The scale is read with no frame in between, when a mark
    // faded in anew would not yet be at its full 280.
    engine::SendMessage(*Button(3), "LongPress", TFLongPressEvent({}, Button(3)));
    EXPECT_NEAR(white->transform()->localScale().x, 280.0f, 1e-3f) << "already there: not faded in again";
    EXPECT_EQ(ColorPickerMain::oldShadowId, 2);

    // The fourth button has no shadow of its own; the shadows keep their scales and stay hidden.
    auto shadow = strip->transform()->Find("ColorShadow_1");
    ASSERT_TRUE(shadow);
    // A scale that differs from the shadow's own, so that a write to it would show.
    shadow->SetLocalScale({5.0f, 5.0f, 1.0f});
    engine::SendMessage(*Button(4), "Tap", TFTapEvent({}, Button(4)));
    EXPECT_EQ(ColorPickerMain::oldShadowId, 3);
    EXPECT_EQ(shadow->localScale().x, 5.0f);
    auto black = MarkUnder(Button(4));
    ASSERT_TRUE(black);
    EXPECT_EQ(black->name(), "Check_Black");
}

TEST_F(DolboColorPicker, CentringMovesTheStripWindowOntoTheChosenArmAndPutsThePanelBack) {
    auto panel = engine::GameObject::Find("Panel_ColorPicker");
    ASSERT_TRUE(panel);
    // Hidden before the call, so the check further down shows that centring restores the state it
    // found and doesn't simply leave the panel on.
    panel->SetActive(false);
    ColorPickerMain::CenterSelectedColor();
    auto clip = strip->GetComponent<GamesKit::UIPanel>()->clipRange();
    // Arm 6 lies 3 * 230 + 230 = 920 from the start at -120. The strip moves by the opposite
    // amount, -800, so the window keeps its place on the screen while its content shifts.
    EXPECT_FLOAT_EQ(clip.x, 920.0f - 120.0f);
    EXPECT_FLOAT_EQ(clip.w, 2048.0f);
    EXPECT_FLOAT_EQ(clip.z, 1152.0f) << "its width kept";
    EXPECT_FLOAT_EQ(strip->transform()->localPosition().x, -800.0f);
    EXPECT_NEAR(arm->transform()->localPosition().x - clip.x, 4.0f, 1e-3f) << "arm 6 in the middle of the window";
    EXPECT_FALSE(panel->activeSelf());
    // The choice is held in statics, which outlive the scene's objects, so it has to be dropped
    // explicitly.
    ColorPickerMain::CleanStaticVariables();
    EXPECT_EQ(ColorPickerMain::selectedArm, 0);
    EXPECT_FALSE(ColorPickerMain::selectedColorObj);
}

} // namespace
} // namespace Dolbo::testing
