// The bar's parts on stand-ins: the wheel's touch map and sectors, the disc mesh, the logotype's
// stamp, the screen scalers, the row's order and its button-by-button slide, and the bar's
// mutually exclusive states.
#include "games/inventions/characters/Character.h"
#include "games/inventions/interface/CharacterPanel.h"
#include "games/inventions/interface/ColorWheel.h"
#include "games/inventions/interface/MainSceneMenu2.h"
#include "games/inventions/interface/MenuBar.h"
#include "games/inventions/interface/PhotoButton.h"
#include "games/inventions/voxels/ColorSettings.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>

namespace Tinkra::Scripts::GUI::MainScene {
namespace {

using engine::Color;
using engine::Vector2;

// Checks the bar's parts with plain inputs and small built objects. The early tests call static
// functions directly: a touch becomes a swatch, a close or nothing, colours become a disc mesh, a
// logotype is stamped into a picture, and a width gives a scale. The later tests share a fixture
// that builds a whole bar around named characters, runs one frame, and is then driven through the
// menu's own calls. WheelPoint serves the touch table, turning wheel units and degrees into the
// offset that MapTouch receives.
Vector2 WheelPoint(float units, float degrees, float scale = 1.0f) {
    const float a = degrees * engine::Mathf::Deg2Rad;
    return {units * scale * std::cos(a), units * scale * std::sin(a)};
}

// [SECTION] Colour wheel ----------------------------------------------------------------------------

struct TouchCase {
    const char* name;
    float units, degrees, scale;
    bool isDrag;
    bool closes;
    // Empty when no swatch is picked. The outer ring holds 0 to 15, the inner ring 16 to 31.
    std::optional<int> index;
};

TEST(ColorWheelTouch, RingAndAngleChooseTheColourTheBandsCloseOrDoNothing) {
    // A swatch spans 22.5 degrees, so 100 degrees gives 100 / 22.5 = 4.4, swatch 4, and 350 gives
    // 15.6, swatch 15; the inner ring adds 16 to the same sector.
    const TouchCase cases[] = {
        {"outer ring at 10 degrees", 120, 10, 1, false, false, 0},
        {"inner ring at 10 degrees", 100, 10, 1, false, false, 16},
        {"outer ring at 350 degrees", 120, 350, 1, false, false, 15},
        {"inner ring at 350 degrees", 100, 350, 1, false, false, 31},
        {"outer ring at 100 degrees", 120, 100, 1, false, false, 4},
        {"the ring boundary at 110 is the outer ring", 110, 45, 1, false, false, 2},
        {"the dead band at 150", 150, 10, 1, false, false, std::nullopt},
        {"a tap beyond 180 closes", 200, 10, 1, false, true, std::nullopt},
        {"a tap inside 80 closes", 60, 10, 1, false, true, std::nullopt},
        {"a drag out to 200 does not close", 200, 10, 1, true, false, std::nullopt},
        {"a drag into the middle does not close", 60, 10, 1, true, false, std::nullopt},
        {"a drag on the rings picks", 120, 190, 1, true, false, 8},
        {"units, not pixels, at twice the scale", 120, 10, 2, false, false, 0},
        {"a scale of 0 is skipped", 120, 10, 0, false, false, std::nullopt},
        {"a negative scale is skipped", 120, 10, -1, false, false, std::nullopt},
    };
    for (const auto& c : cases) {
        // A scale of 0 would put the point in the middle, where a tap closes, so the point is
        // built at scale 1 while MapTouch still gets the 0. The negative case uses the absolute
        // value likewise: the point lies on the outer ring and only the scale can make the answer
        // empty.
        const auto touch = ColorWheelInit::MapTouch(
            WheelPoint(c.units, c.degrees, c.scale == 0 ? 1 : std::abs(c.scale)), c.scale, c.isDrag);
        EXPECT_EQ(touch.close, c.closes) << c.name;
        EXPECT_EQ(touch.index, c.index) << c.name;
    }
}

TEST(ColorWheelTouch, EveryAngleGivesASwatchOfTheRing) {
    // Angles that reach 360 through rounding (a hair below 0 turned into 0..360) stay on the ring.
    for (float degrees : {-1e-6f, -1e-3f, 359.99999f, 360.0f, 720.0f, -360.0f, 0.0f, 22.5f, 337.5f}) {
        const int k = ColorWheelInit::SectorFor(degrees);
        EXPECT_GE(k, 0) << degrees;
        EXPECT_LE(k, 15) << degrees;
    }
    // Adding 360 to -1e-6 in float rounds to exactly 360, and 360 / 22.5 is 16, one past the last
    // sector; the answer has to stay 15. A sector owns its lower edge: 22.5 gives 1, while 337.4
    // still gives 14.
    EXPECT_EQ(ColorWheelInit::SectorFor(-1e-6f), 15);
    EXPECT_EQ(ColorWheelInit::SectorFor(22.5f), 1);
    EXPECT_EQ(ColorWheelInit::SectorFor(337.4f), 14);
    // Each swatch sits in the middle of its sector.
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(ColorWheelInit::SectorFor(ColorWheelInit::SwatchAngle(k) * engine::Mathf::Rad2Deg), k) << k;
}

TEST(ColorWheelMeshTest, ThirtyTwoColoursMakeThirtyTwoClockwiseSectorsOfFourTriangles) {
    std::vector<Color> colors(Map::ColorSettings::DefaultColors().begin(),
                              Map::ColorSettings::DefaultColors().begin() + 32);
    engine::Mesh mesh;
    ColorWheelMesh::Build(mesh, colors);
    // 32 sectors x 4 triangles x 3 vertices = 384: no vertex is shared, so each can carry its own
    // sector's colour. The sizes are asserted because the loop below indexes by them.
    ASSERT_EQ(mesh.vertexCount(), 384);
    const auto triangles = mesh.triangles();
    ASSERT_EQ(triangles.size(), 128u * 3);
    const auto& vertices = mesh.vertices();
    const auto vertexColors = mesh.colors();
    std::set<int> sectorsSeen;
    for (size_t t = 0; t < 128; ++t) {
        const int sector = static_cast<int>(t / 4);
        // Each triangle starts at the disc's centre; its other two vertices lie on the rim.
        const auto& centre = vertices[static_cast<size_t>(triangles[t * 3])];
        EXPECT_EQ(centre, engine::Vector3(0)) << t;
        // Every vertex of the triangle in its sector's colour.
        for (int v = 0; v < 3; ++v) EXPECT_EQ(vertexColors[static_cast<size_t>(triangles[t * 3 + v])], colors[sector]);
        // Sector i spans clockwise from 360 - (i + 1) x 11.25 degrees up to 360 - i x 11.25.
        for (int v = 1; v < 3; ++v) {
            const auto& p = vertices[static_cast<size_t>(triangles[t * 3 + v])];
            EXPECT_NEAR(glm::length(p), 1.4f, 1e-5f);
            // (the +x axis is both the first sector's end, 360, and the last one's start, 0)
            const float a = std::atan2(p.y, p.x) * engine::Mathf::Rad2Deg;
            const float from = 360.0f - (sector + 1) * 11.25f - 1e-3f, to = 360.0f - sector * 11.25f + 1e-3f;
            // atan2 answers in -180 to 180, so a rim point at 350 degrees comes back as -10 and
            // matches sector 0 (348.75 to 360) only after 360 is added.
            const bool inside = (a >= from && a <= to) || (a + 360 >= from && a + 360 <= to);
            EXPECT_TRUE(inside) << "triangle " << t << " at " << a << " degrees";
        }
        sectorsSeen.insert(sector);
    }
    EXPECT_EQ(sectorsSeen.size(), 32u);
}

// [SECTION] Logotype -------------------------------------------------------------------------------

struct StampCase {
    const char* name;
    int logoWidth, logoHeight;
    // Kept apart from width x height, so that a case can give a buffer that does not match the
    // stated size.
    size_t colors; // how many logotype pixels there are
    int stampedPixels;
};

TEST(PhotoLogo, TheLogotypeSitsTwentyPixelsFromTheRightAndBottomAndIsClippedOrSkipped) {
    // In a 64 pixel picture the margin leaves 44 columns and 44 rows, so a 200 x 10 logotype
    // stamps 44 x 10 = 440 pixels. With 299 colours for 30 x 10 = 300 pixels nothing is stamped,
    // not even the part that is there.
    const StampCase cases[] = {
        {"a logotype in the corner", 30, 10, 300, 300},
        {"no logotype", 0, 0, 0, 0},
        {"fewer pixels than its size says", 30, 10, 299, 0},
        {"wider than the picture: clipped at its left edge", 200, 10, 2000, 44 * 10},
        {"taller than the picture: clipped at its top", 10, 200, 2000, 10 * 44},
    };
    for (const auto& c : cases) {
        engine::Texture2D picture(64, 64, engine::TextureFormat::RGB24, false);
        picture.SetPixels(std::vector<Color>(64 * 64, Color{0, 0, 1, 1}));
        const std::vector<Color> logo(c.colors, Color{1, 0, 0, 1});
        PhotoButton::StampLogo(picture, logo, c.logoWidth, c.logoHeight);
        int stamped = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                // The picture starts pure blue and the logotype is opaque red, so the red channel
                // alone tells a stamped pixel.
                if (picture.GetPixel(x, y).r < 0.5f) continue;
                ++stamped;
                EXPECT_LT(x, 64 - 20) << c.name << ": 20 pixels clear of the right edge";
                EXPECT_GE(y, 20) << c.name << ": 20 pixels clear of the bottom";
                EXPECT_GE(x, 64 - 20 - c.logoWidth) << c.name;
            }
        EXPECT_EQ(stamped, c.stampedPixels) << c.name;
    }
}

TEST(PhotoLogo, TheLogotypeBlendsByItsAlphaRowsFromTheBottom) {
    engine::Texture2D picture(100, 100, engine::TextureFormat::RGBA32, false);
    picture.SetPixels(std::vector<Color>(100 * 100, Color{0, 0, 1, 1}));
    // Two rows: the bottom one opaque red, the top one half-transparent green.
    std::vector<Color> logo = {{1, 0, 0, 1}, {1, 0, 0, 1}, {0, 1, 0, 0.5f}, {0, 1, 0, 0.5f}};
    PhotoButton::StampLogo(picture, logo, 2, 2);
    // The logotype covers x 78 to 79 and y 20 to 21, so its first colour lands at (78, 20) and its
    // last at (79, 21). With rows running from the top, the two samples would swap colours.
    const Color bottom = picture.GetPixel(100 - 20 - 2, 20), top = picture.GetPixel(100 - 20 - 1, 21);
    EXPECT_NEAR(bottom.r, 1.0f, 0.01f);
    EXPECT_NEAR(bottom.b, 0.0f, 0.01f);
    EXPECT_NEAR(top.g, 0.5f, 0.01f);
    EXPECT_NEAR(top.b, 0.5f, 0.01f);
    EXPECT_NEAR(picture.GetPixel(100 - 20, 20).b, 1.0f, 0.01f) << "the 20 pixels to the right stay as they were";
}

// [SECTION] Screen scalers --------------------------------------------------------------------------

TEST(PanelScale, ScreensAbove1800AreDoubledBelow500Halved) {
    // Both limits belong to the middle range: 500 and 1800 still give 1.
    const std::pair<int, float> cases[] = {{320, 0.5f}, {499, 0.5f}, {500, 1}, {1280, 1},
                                           {1800, 1},   {1801, 2},   {2560, 2}};
    for (const auto& [width, scale] : cases) EXPECT_EQ(AutoScalePanelIgnoreSD::ScaleFor(width), scale) << width;
}

// [SECTION] Row and bar states -------------------------------------------------------------------------

class BarStandIn : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        root = engine::GameObject::Create("MainScene");
        hud = engine::GameObject::Create("HUD");
        back = engine::GameObject::Create("QuitButton");
        // Given out of order, with one the row does not know.
        for (const char* name : {"StretchMan", "Stranger", "CraneCharacter", "Ball", "JumpMan", "BlockManLegacy",
                                 "PaintCharacter", "StompCharacter", "BlockCharacter2"}) {
            // The components are left at their defaults, so the name is what a character's place
            // in the row can go by.
            auto go = engine::GameObject::Create(name);
            go->AddComponent<Characters::Character>();
            characters.push_back(go);
        }
        bar = BuildMenuBar({root, nullptr, back, {hud}, characters});
        Frames(1);
    }
    // at() throws past the row's end, and the component is dereferenced unchecked: every row
    // button must carry a SelectCharacterButton.
    SelectCharacterButton& ButtonAt(size_t i) {
        return *bar.panel->characterButtons.at(i)->GetComponent<SelectCharacterButton>();
    }

    engine::Ref<engine::GameObject> root, hud, back;
    std::vector<engine::Ref<engine::GameObject>> characters;
    MenuBar bar;
};

// Nine characters go in and nine names must come out: the unknown one is moved to the end, not
// dropped.
TEST_F(BarStandIn, TheRowShowsEveryMachineInTheWorkshopsOrderAndTheUnknownLast) {
    std::vector<std::string> names;
    for (const auto& button : bar.panel->characterButtons)
        names.push_back(button->GetComponent<SelectCharacterButton>()->targetCharacter->name());
    EXPECT_EQ(names,
              (std::vector<std::string>{"Ball", "BlockCharacter2", "BlockManLegacy", "PaintCharacter", "StompCharacter",
                                        "CraneCharacter", "JumpMan", "StretchMan", "Stranger"}));
}

TEST_F(BarStandIn, RowButtonIStartsIFiftiethsOfASecondLaterAndSlidesAt300UnitsASecond) {
    bar.menu->ShowCharacterMenu();
    const double opened = engine::Time::time();
    const size_t n = bar.panel->characterButtons.size();
    // -1 means not seen yet; a button that never moves keeps it and fails the lower bound on its
    // start.
    std::vector<double> started(n, -1), arrived(n, -1);
    constexpr double kDt = 0.005;
    // 200 frames of 5 ms cover one second. The ninth button starts at 9 / 50 = 0.18 s and slides
    // for 80 / 300 = 0.27 s, so it arrives at about 0.45 s.
    for (int frame = 0; frame < 200; ++frame) {
        Frames(1, kDt);
        for (size_t i = 0; i < n; ++i) {
            const float y = ButtonAt(i).transform()->localPosition().y;
            // Heights are sampled once a frame, so a time can be noted late; the bounds below
            // allow two frames for that.
            if (started[i] < 0 && y > SelectCharacterButton::kHiddenHeight) started[i] = engine::Time::time() - opened;
            if (arrived[i] < 0 && y >= SelectCharacterButton::kShownHeight) arrived[i] = engine::Time::time() - opened;
        }
    }
    for (size_t i = 0; i < n; ++i) {
        const double delay = static_cast<double>(i + 1) * CharacterPanel::kButtonStagger;
        EXPECT_GE(started[i], delay - 1e-6) << "button " << i + 1;
        EXPECT_LE(started[i], delay + 2 * kDt + 1e-6) << "button " << i + 1;
        // 80 units up at 300 a second.
        EXPECT_NEAR(arrived[i] - started[i], 80.0 / SelectCharacterButton::kSlideSpeed, 2 * kDt) << "button " << i + 1;
        // A 5 ms frame moves 1.5 units and 80 is not a multiple of that, so the last step has to
        // be cut to end exactly at the shown height.
        EXPECT_FLOAT_EQ(ButtonAt(i).transform()->localPosition().y, SelectCharacterButton::kShownHeight);
        EXPECT_FALSE(ButtonAt(i).animating);
    }
}

// One bar goes through all the steps, each starting from the state the last one left, so their
// order matters.
TEST_F(BarStandIn, AtMostOneOfRowWheelAndPhotoIsOpen) {
    auto& menu = *bar.menu;
    // The wheel opens: no photo, the row's toggle, back and photo buttons away.
    menu.ShowColorWheel();
    EXPECT_FALSE(menu.canTakePhoto);
    EXPECT_TRUE(menu.colorWheelAnchor->activeSelf());
    EXPECT_TRUE(menu.colorWheelCloseButton->activeSelf());
    EXPECT_FALSE(menu.backButton->activeSelf());
    EXPECT_FALSE(menu.photoButton->activeSelf());
    EXPECT_FALSE(menu.colorWheelButton->activeSelf());
    // The row opens in its place and closes the wheel.
    menu.ShowCharacterMenu();
    EXPECT_TRUE(menu.canTakePhoto);
    EXPECT_FALSE(menu.colorWheelAnchor->activeSelf());
    EXPECT_TRUE(bar.panel->gameObject()->activeSelf());
    // A photo under way refuses both.
    menu.DidSelectCharacter();
    // After these two calls, and until DidCloseScreenShot, the bar turns the wheel and the row
    // away.
    menu.WillTakeScreenshot();
    menu.DidTakeScreenShot();
    menu.ShowColorWheel();
    menu.ShowCharacterMenu();
    EXPECT_FALSE(menu.colorWheelAnchor->activeSelf());
    // Opening the wheel clears this flag, as checked above, so a true value shows that the refused
    // call did not touch it.
    EXPECT_TRUE(menu.canTakePhoto);
    EXPECT_FALSE(menu.backButton->activeSelf());
    EXPECT_FALSE(menu.photoButton->activeSelf());
    menu.DidCloseScreenShot();
    EXPECT_FALSE(menu.isTakingPhoto);
    EXPECT_TRUE(menu.backButton->activeSelf());
    EXPECT_TRUE(menu.photoButton->activeSelf());
    EXPECT_TRUE(menu.colorWheelButton->activeSelf());
}

TEST_F(BarStandIn, PausingSavesThroughTheBackButtonAndResumingDoesNothing) {
    int saves = 0;
    bar.menu->tryForceSave = [&saves] { ++saves; };
    // Resuming goes first, so a handler that ignored its argument would already show a save here.
    bar.menu->OnApplicationPause(false);
    EXPECT_EQ(saves, 0);
    bar.menu->OnApplicationPause(true);
    EXPECT_EQ(saves, 1);
}

} // namespace
} // namespace Tinkra::Scripts::GUI::MainScene
