// The editor's device-dependent choices and tables: atlas sets by screen and memory, face-part
// limits by memory, the camera's stand per view and screen, the strips' layout, the direction
// tests of the gesture router and the colour wheel's first visits.
#include "games/character_maker/editor/EditorLimits.h"

#include "engine/input/SystemInfo.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Dolbo {
namespace {

using namespace EditorLimits;

// Either condition is enough for the small set: both sides at most 1300 pixels, or at most 700 MB.
// So 1280x1920 gets the large set, its longer side being over the limit, and 1920x1200 changes
// sets between 700 and 701 MB.
TEST(DolboEditorLimits, AtlasSetFollowsScreenAndSystemMemory) {
    struct Case {
        int width, height, memory;
        bool small;
    };
    const Case cases[] = {
        {1280, 800, 4096, true},                              // a small screen whatever the memory
        {800, 1280, 4096, true},                              // the same screen upright
        {1300, 1300, 4096, true},                             // the edge of small
        {1920, 1200, 1024, false},                            // a large screen with memory
        {1920, 1200, 700, true},                              // the same screen with 700 MB
        {1920, 1200, 701, false},  {1280, 1920, 2048, false}, // only one side small
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " " << c.memory << " MB");
        EXPECT_EQ(UsesSmallAtlases(c.width, c.height, c.memory), c.small);
    }
    EXPECT_EQ(AtlasNamesFor(true).stamps1, "Textures/Stamps_Small/StampAtlas1_Small");
    EXPECT_EQ(AtlasNamesFor(false).facePartsMenuTexture, "Textures/ToolTab_FaceParts");
    EXPECT_EQ(AtlasNamesFor(true).guiPanelNoAlpha, "Textures/GUI/GUI_Panel_NoAlpha_Small");
}

// The path is cut at the slashes. A fourth piece is ignored, and a path with fewer than three
// pieces comes back whole.
TEST(DolboEditorLimits, AtlasShortNameIsTheThirdPiece) {
    EXPECT_EQ(AtlasShortName("Textures/GUI/GUI_Panel"), "GUI_Panel");
    EXPECT_EQ(AtlasShortName("Textures/Stamps_Small/StampAtlas1_Small"), "StampAtlas1_Small");
    EXPECT_EQ(AtlasShortName("Textures/GUI/EmptyAtlas/extra"), "EmptyAtlas");
    EXPECT_EQ(AtlasShortName("Textures/GUI"), "Textures/GUI");
}

// The limits double from 700 MB up. Eyebrow_3 also begins with Eye, so the longer kind has to win
// the match, or a brow would be counted as an eye.
TEST(DolboEditorLimits, FacePartLimitsByKindAndMemory) {
    struct Case {
        const char* name;
        const char* kind; // null: none of the four
        int at699, at700;
    };
    const Case cases[] = {
        {"Eye_7", "Eye", 2, 4},    {"Eyebrow_3", "Eyebrow", 2, 4}, // a brow is never an eye
        {"Nose_11", "Nose", 1, 2}, {"Mouth_12", "Mouth", 1, 2},    {"Sticker_1", nullptr, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FacePartKind* kind = FacePartKindFor(c.name);
        // A name of no kind gives null, which must not be dereferenced for the limits, so the case
        // ends here.
        if (!c.kind) {
            EXPECT_EQ(kind, nullptr);
            continue;
        }
        ASSERT_NE(kind, nullptr);
        EXPECT_STREQ(kind->tag, c.kind);
        EXPECT_EQ(FacePartLimit(*kind, 699), c.at699);
        EXPECT_EQ(FacePartLimit(*kind, 700), c.at700);
    }
}

class DolboEditorMemory : public engine::testing::EngineFixture {};

TEST_F(DolboEditorMemory, DeviceMemoryIsGraphicsPlusSystem) {
    // 512 + 187 = 699 MB: two eyes; 512 + 188 = 700 MB: four.
    engine::SystemInfo::SetSystemMemorySize(512);
    engine::SystemInfo::SetGraphicsMemorySize(187);
    EXPECT_EQ(DeviceMemoryMB(), 699);
    EXPECT_EQ(FacePartLimit(*FacePartKindFor("Eye"), DeviceMemoryMB()), 2);
    engine::SystemInfo::SetGraphicsMemorySize(188);
    EXPECT_EQ(FacePartLimit(*FacePartKindFor("Eye"), DeviceMemoryMB()), 4);
}

// The full view is the one tried on several screens: the camera steps back from -0.76 to -0.9 when
// height / width is strictly above 1.7. 2400 / 1080 = 2.22 is, 1700 / 1000 is not. Among these
// views the legs' alone also tilts the camera, by 9.6 degrees.
TEST(DolboEditorLimits, CameraStandsPerViewAndScreen) {
    struct Case {
        GameState view;
        int width, height;
        engine::Vector3 position, rotation;
    };
    const Case cases[] = {
        {GameState::EditCharacter, 1080, 2400, {0, 0.3f, -0.9f}, {0, 0, 0}},  // ratio 2.22
        {GameState::EditCharacter, 1536, 2048, {0, 0.3f, -0.76f}, {0, 0, 0}}, // ratio 1.33
        {GameState::EditCharacter, 1000, 1700, {0, 0.3f, -0.76f}, {0, 0, 0}}, // 1.7 is not above
        {GameState::ZoomedInHead, 1080, 2400, {0, 0.33f, -0.55f}, {0, 0, 0}},
        {GameState::ZoomedInBody, 1080, 2400, {0, 0.231f, -0.41f}, {0, 0, 0}},
        {GameState::ZoomedInLeftArm, 1080, 2400, {0.01f, 0.186f, -0.4f}, {0, 0, 0}},
        {GameState::ZoomedInRightArm, 1080, 2400, {-0.01f, 0.186f, -0.4f}, {0, 0, 0}},
        {GameState::ZoomedInLegs, 1080, 2400, {0, 0.205f, -0.287f}, {9.6f, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << ToString(c.view) << " " << c.width << "x" << c.height);
        engine::Vector3 p = CameraZoomPosition(c.view, c.width, c.height);
        EXPECT_FLOAT_EQ(p.x, c.position.x);
        EXPECT_FLOAT_EQ(p.y, c.position.y);
        EXPECT_FLOAT_EQ(p.z, c.position.z);
        engine::Vector3 r = CameraZoomRotation(c.view);
        EXPECT_FLOAT_EQ(r.x, c.rotation.x);
    }
}

// The visible width is the screen's width scaled to a height of 2048: 1080 * 2048 / 1920 = 1152.
// The clip centre is half of that less 233: 576 - 233 = 343, and 768 - 233 = 535. The notch
// compensation is 0.7 of its argument, cut to a whole number and not rounded.
TEST(DolboEditorLimits, StripLayoutAndNotchShare) {
    StripLayout tall = StripLayoutFor(1080, 1920); // C = 1152, D = 343
    EXPECT_FLOAT_EQ(tall.visibleWidth, 1152.0f);
    EXPECT_FLOAT_EQ(tall.clipCentreX, 343.0f);
    StripLayout square = StripLayoutFor(1536, 2048);
    EXPECT_FLOAT_EQ(square.visibleWidth, 1536.0f);
    EXPECT_FLOAT_EQ(square.clipCentreX, 535.0f);
    EXPECT_EQ(NotchCompensation(100.0f), 70);
    EXPECT_EQ(NotchCompensation(99.0f), 69); // 69.3 truncated
    EXPECT_EQ(NotchCompensation(0.0f), 0);
}

TEST(DolboEditorLimits, DragDirections) {
    // Movements at an angle from screen up (degrees, clockwise), 100 pixels long.
    auto at = [](float degrees) {
        // Sine goes to x and cosine to y because the angle runs clockwise from up: 30 degrees
        // gives (50, 86.6).
        float r = degrees * 3.14159265f / 180.0f;
        return engine::Vector2{100.0f * std::sin(r), 100.0f * std::cos(r)};
    };
    struct Case {
        float degrees;
        bool pullsOut, paints;
    };
    // Pulling out needs an angle within 65 of straight up, on either side; painting accepts 50
    // from up or from down. So 60 pulls out but doesn't paint, and 140 paints but doesn't pull
    // out. The cases keep clear of both limits, so rounding can't tip them.
    const Case cases[] = {
        {0, true, true},     {30, true, true},   {40, true, true},   {60, true, false},
        {80, false, false},  {-30, true, true},  {140, false, true}, // 40 from straight down
        {120, false, false}, {180, false, true}, {90, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        EXPECT_EQ(PullsOut(at(c.degrees), 65.0f), c.pullsOut);
        EXPECT_EQ(PaintsStroke(at(c.degrees), 50.0f), c.paints);
    }
    EXPECT_NEAR(AngleFromScreenUp(at(30)), 30.0f, 0.01f);
}

// The argument counts from 0, as the visits already made: 0, 1 and 2 open the wheel, 3 and 4 do
// not.
TEST(DolboEditorLimits, WheelOpensByItselfOnTheFirstThreeVisits) {
    const bool expected[] = {true, true, true, false, false};
    for (int visits = 0; visits < 5; ++visits) EXPECT_EQ(WheelOpensByItself(visits), expected[visits]) << visits;
}

} // namespace
} // namespace Dolbo
