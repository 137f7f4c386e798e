// The gesture router against real colliders and cameras: which object a gesture goes to and by
// which message, the pull-out of a menu icon and the paint stroke by direction, the tap after a
// drag, and what still arrives while input is off.
#include "games/character_maker/editor/tests/EditorScene.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Dolbo::testing {
namespace {

class DolboInputManager : public EditorScene {};

engine::Vector2 Towards(float degreesFromUp, float pixels) {
    float r = degreesFromUp * 3.14159265f / 180.0f;
    return {pixels * std::sin(r), pixels * std::cos(r)};
}

TEST_F(DolboInputManager, AnIconIsPulledOutOfItsStripWhenTheDragLeavesNearlyUpward) {
    struct Case {
        float degrees, pixels;
        bool pulled;
    };
    const Case cases[] = {{30, 10, true}, {80, 10, false}, {30, 4, false}, {-30, 10, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.degrees << " degrees, " << c.pixels << " px");
        Build();
        Frames(30);
        Game::menuState = MenuState::Stamps;
        // The icon lies in front of the strip: the drag starts on both.
        icon->transform()->SetPosition(strip->transform()->position() + engine::Vector3{0, 0, -0.5f});
        engine::Physics::SyncTransforms();
        DragBy(stripPixel, Towards(c.degrees, c.pixels));
        EXPECT_EQ(router->selectedObject.get(), (c.pulled ? icon : strip).get());
        // The strip scrolls from the drag's start; a pulled icon takes the drag over.
        if (c.pulled) {
            EXPECT_EQ(Got(strip), (std::vector<std::string>{"Drag", "GestureEnded"}));
            EXPECT_EQ(Got(icon), (std::vector<std::string>{"DragStarted", "Drag"}));
        } else {
            EXPECT_EQ(Got(strip), (std::vector<std::string>{"Drag", "Drag"}));
            EXPECT_TRUE(Got(icon).empty());
        }
        TearDown();
        SetUp();
    }
}

TEST_F(DolboInputManager, MostlyUpAndDownStrokesOnTheZoomedPartPaintOthersTurnTheCharacter) {
    struct Case {
        float degrees;
        bool paints;
    };
    const Case cases[] = {{40, true}, {60, false}, {140, true}, {90, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        Build();
        Frames(30);
        TapAt(PixelOf("HeadCollider"));
        Settle();
        ASSERT_EQ(Game::menuState, MenuState::Paint);
        auto head = engine::GameObject::Find("HeadCollider");
        Got(head).clear();
        DragBy(PixelOf("HeadCollider"), Towards(c.degrees, 20));
        EXPECT_EQ(router->isPainting, c.paints);
        EXPECT_EQ(Got(head).size(), c.paints ? 1u : 0u);
        EXPECT_EQ(calls.rotations, c.paints ? 1 : 2); // the drag's start turns before the stroke is told
        TearDown();
        SetUp();
    }
}

TEST_F(DolboInputManager, ATapAfterADragIsIgnoredUnlessTheDragWasOnAButton) {
    struct Case {
        const char* what;
        engine::Vector2 from, move;
        bool tapArrives;
    };
    const Case cases[] = {
        {"the character turned", emptyPixel, {40, 0}, false},
        {"the paint tab touched", tabPixel, {40, 0}, true},
        {"the character barely moved", emptyPixel, {2, 10}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build();
        Frames(30);
        // One finger: it drags a little and comes up, and the recogniser also reports a tap.
        DragBy(c.from, c.move);
        LiftFinger(c.from);
        Got(paintTab).clear();
        router->Route(Gesture(engine::GestureKind::Tap, engine::GesturePhase::Ended, tabPixel, tabPixel));
        EXPECT_EQ(Got(paintTab).size(), c.tapArrives ? 1u : 0u);
        TearDown();
        SetUp();
    }
}

TEST_F(DolboInputManager, WithInputOffOnlyALongPressOnAMenuIconArrives) {
    Build();
    Frames(30);
    router->DisableInput();
    TapAt(iconPixel);
    DragBy(iconPixel, {0, 40});
    router->Route(Gesture(engine::GestureKind::Twist, engine::GesturePhase::Started, iconPixel, iconPixel));
    EXPECT_TRUE(Got(icon).empty());
    LiftFinger(iconPixel);
    router->Route(Gesture(engine::GestureKind::FingerDown, engine::GesturePhase::Started, iconPixel, iconPixel));
    router->Route(Gesture(engine::GestureKind::LongPress, engine::GesturePhase::Ended, iconPixel, iconPixel));
    EXPECT_EQ(Got(icon), std::vector<std::string>{"LongPress"});
    EXPECT_TRUE(router->longPressInProgress);
    LiftFinger(iconPixel); // the last finger up ends the gesture on the selected icon
    EXPECT_EQ(Got(icon), (std::vector<std::string>{"LongPress", "DragEnded", "GestureEnded"}));
}

TEST_F(DolboInputManager, TwoFingersAreLeftToTwistAndPinchAndTheFingerCountNeverFallsBelowZero) {
    Build();
    Frames(30);
    auto head = engine::GameObject::Find("HeadCollider");
    engine::Vector2 at = PixelOf("HeadCollider");
    using engine::GestureKind;
    using engine::GesturePhase;
    router->Route(Gesture(GestureKind::FingerDown, GesturePhase::Started, at, at));
    router->Route(Gesture(GestureKind::FingerDown, GesturePhase::Started, at, at));
    router->Route(Gesture(GestureKind::Drag, GesturePhase::Started, at, at));
    router->Route(Gesture(GestureKind::Twist, GesturePhase::Started, at, at));
    router->Route(Gesture(GestureKind::Pinch, GesturePhase::Started, at, at));
    router->Route(Gesture(GestureKind::Twist, GesturePhase::Ended, at, at));
    router->Route(Gesture(GestureKind::Pinch, GesturePhase::Ended, at, at));
    EXPECT_EQ(Got(head), (std::vector<std::string>{"Twist", "Pinch", "Twist", "Pinch", "GestureEnded"}));
    LiftFinger(at);
    LiftFinger(at);
    LiftFinger(at);
    EXPECT_EQ(router->numberOfFingers, 0);
    EXPECT_EQ(CountLogs(engine::LogType::Error, "ERROR! numberOfFingers is less than zero!"), 1);
}

} // namespace
} // namespace Dolbo::testing
