// Touch records: clamping, the running maximum of the distance moved, and the tap and press-in-place
// rules with and without a reported screen density.
#include "framework/presentation/Touch/Touch.h"

#include "engine/input/Screen.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

// Inside the touch layer's namespace rather than under a using-declaration, so that its Touch is the
// one these tests mean even where another test of the unit sees the engine's.
namespace VumoTouch {
namespace {

class TouchTest : public engine::testing::EngineFixture {
protected:
};

TEST_F(TouchTest, PositionsAreClampedAndTheDistanceNeverShrinks) {
    Touch t;
    t.SetPosition({-50, 700});
    EXPECT_EQ(t.Position(), (Vector2{0, 640}));
    EXPECT_EQ(t.InitialPosition(), t.Position());
    t.SetPosition({100, 640});
    t.SetPosition({0, 640});
    EXPECT_FLOAT_EQ(t.DistanceMovedInPixels(), 100.0f);
    EXPECT_EQ(t.PreviousPosition(), (Vector2{100, 640}));
}

TEST_F(TouchTest, TapNeedsAShortAgeAndASmallDistanceAndAPressInPlaceOnlyTheDistance) {
    struct Case {
        const char* name;
        float dpi;
        float pixels; // moved away, and back when `back`
        bool back;
        int frames; // age in frames of 1/60 s
        bool tap, inPlace;
    };
    const Case cases[] = {
        {"still, young", 320, 0, false, 1, true, true},
        {"small move", 320, 70, false, 5, true, true},     // 0.22 inch
        {"quarter inch", 320, 80, false, 5, false, false}, // exactly 0.25 is not below it
        {"too old", 320, 0, false, 20, false, true},       // 0.333 s
        {"just young enough", 320, 0, false, 19, true, true},
        {"held two seconds, still", 320, 20, false, 120, false, true},
        {"away and back", 320, 200, true, 5, false, false},
        {"low density counts as 72", 30, 17, false, 1, true, true},
        {"no density: a long quick drag", 0, 300, false, 3, false, false}, // 1.9 inch at the fallback density
        {"no density: a small move", 0, 30, false, 3, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen::SetDpi(c.dpi);
        Touch t;
        t.SetPosition({100, 100});
        t.SetPosition({100 + c.pixels, 100});
        if (c.back) t.SetPosition({100, 100});
        Frames(c.frames);
        EXPECT_EQ(t.IsTap(), c.tap);
        EXPECT_EQ(t.StayedInPlace(), c.inPlace);
    }
    EXPECT_FLOAT_EQ(Screen::fallbackDpi(), 160.0f);
}

} // namespace
} // namespace VumoTouch
