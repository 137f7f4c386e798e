// Elements placed through the real GUI camera: the notch inset scaled to the screen, screen points
// and anchors of their bounds, the share of the width, the ten depth slices, the orientation
// watcher taking the inset away and back, and the element's slide in and out.
#include "games/nature/gui/GuiAlignment.h"
#include "games/nature/gui/GuiElement.h"
#include "games/nature/gui/tests/GuiTestScene.h"

namespace Feldra::Runtime::Gui::Testing {
namespace {

// Puts one boxed element at a time in front of the GUI camera, starting from a 1218 x 563 screen,
// and compares where its collider corners or its origin end up. Each test makes the GUI controller
// first, then the element, sets the element's fields, and only then runs a frame, since the
// results are read after that frame. The camera shows 10 units of height, so one unit is 56.3 px
// here.
class GuiAlignmentTest : public GuiScene {
protected:
    void SetUp() override {
        GuiScene::SetUp();
        UseScreen(1218, 563);
    }
    template <class T = GuiAlignment>
    engine::Ref<T> Element(engine::Vector3 at = {0, 0, 0}, engine::Vector3 size = {2, 2, 0.5f}) {
        // The box collider comes from Boxed and must exist for the corner helpers below, which
        // read its bounds.
        return Boxed("Element", at, size)->AddComponent<T>();
    }
    // The screen points of an element's bounds corners.
    engine::Vector3 ScreenMin(const GuiAlignment& e) const {
        // The camera looks straight along +z, so the smallest world corner is also the lower left
        // one on the screen; screen y grows upwards.
        auto b = e.GetComponent<engine::BoxCollider>()->bounds();
        return camera->WorldToScreenPoint(b.min());
    }
    engine::Vector3 ScreenMax(const GuiAlignment& e) const {
        auto b = e.GetComponent<engine::BoxCollider>()->bounds();
        return camera->WorldToScreenPoint(b.max());
    }
};

// The inset is authored for a width of 2436 px, so at 1218 px it becomes 132 * 1218 / 2436 = 66,
// and at 2436 px it stays 132. It applies only when the element is marked for the notch and the
// filter passes; if either says no, applyInset is false and Inset keeps its authored value.
TEST_F(GuiAlignmentTest, TheInsetIsScaledToTheScreenOnlyWhereItApplies) {
    const struct {
        const char* name;
        int width;
        bool onNotch, filterPasses;
        bool applies;
        engine::Vector2 inset;
    } cases[] = {
        {"1218 px wide", 1218, true, true, true, {66, 0}},
        {"the authored width", 2436, true, true, true, {132, 0}},
        {"the filter refuses", 1218, true, false, false, {132, 0}},
        {"not a notch element", 1218, false, true, false, {132, 0}},
    };
    MakeGui();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UseScreen(c.width, 563);
        auto e = Element();
        e->InsetOnIphoneX = c.onNotch;
        e->Inset = {132, 0};
        e->ApplyInsetDeviceFilter = [pass = c.filterPasses] { return pass; };
        Frames(1);
        EXPECT_EQ(e->applyInset, c.applies);
        EXPECT_NEAR(e->Inset.x, c.inset.x, 1e-4f);
        EXPECT_NEAR(e->Inset.y, c.inset.y, 1e-4f);
        // Removed at once, so the next case, which may change the screen width, runs without this
        // element.
        engine::Object::DestroyImmediate(e->gameObject());
    }
}

TEST_F(GuiAlignmentTest, AnElementLandsOnItsScreenPointByItsAnchor) {
    const float W = 1218, H = 563;
    struct Case {
        const char* name;
        GuiAlignmentPoint alignment, anchor;
        float virtualWidth, insetX;
        // What to compare: 0 the lower right corner, 1 the upper left corner, 2 the origin.
        int probe;
        float x, y;
    };
    // With a virtual width of 0.5 the right edge lies at half the screen, so right centre comes
    // out at (609, 281.5), the same point as the plain centre case.
    const Case cases[] = {
        {"bottom right by its lower right corner", GuiAlignmentPoint::BottomRight, GuiAlignmentPoint::BottomRight, 1, 0,
         0, W, 0},
        {"the same moved by the inset", GuiAlignmentPoint::BottomRight, GuiAlignmentPoint::BottomRight, 1, -132, 0,
         W - 66, 0},
        {"top left by its upper left corner", GuiAlignmentPoint::TopLeft, GuiAlignmentPoint::TopLeft, 1, 0, 1, 0, H},
        {"half the width: right centre is the middle", GuiAlignmentPoint::RightCenter, GuiAlignmentPoint::Custom, 0.5f,
         0, 2, W / 2, H / 2},
        {"centre", GuiAlignmentPoint::Center, GuiAlignmentPoint::Custom, 1, 0, 2, W / 2, H / 2},
    };
    MakeGui();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The start at (3, 1) is off every expected point: its origin would show at about (778,
        // 338), so a case can't pass by the element staying where it was.
        auto e = Element({3, 1, 0});
        e->Alignment = c.alignment;
        e->Anchor = c.anchor;
        e->VirtualScreenWidth = c.virtualWidth;
        e->SkipZ = true;
        if (c.insetX != 0) {
            e->InsetOnIphoneX = true;
            e->Inset = {c.insetX, 0}; // authored for 2436 px: half of it here
            e->ApplyInsetDeviceFilter = [] { return true; };
        }
        Frames(1);
        engine::Vector3 p;
        // The lower right corner has no bounds point of its own here: its x comes from the largest
        // corner and its y from the smallest. The upper left corner is put together the other way
        // round.
        if (c.probe == 0) p = {ScreenMax(*e).x, ScreenMin(*e).y, 0};
        else if (c.probe == 1) p = {ScreenMin(*e).x, ScreenMax(*e).y, 0};
        else p = camera->WorldToScreenPoint(e->transform()->position());
        EXPECT_NEAR(p.x, c.x, 0.05f);
        EXPECT_NEAR(p.y, c.y, 0.05f);
        engine::Object::DestroyImmediate(e->gameObject());
    }
}

TEST_F(GuiAlignmentTest, AuthoredDepthsFallIntoTenSlicesBeforeTheCamera) {
    MakeGui();
    const float nearPlane = 0.3f, farPlane = 100.0f;
    for (float k : {0.0f, 4.0f, 9.0f}) {
        SCOPED_TRACE(k);
        auto e = Element({0, 0, k});
        e->Alignment = GuiAlignmentPoint::Center;
        Frames(1);
        // For an authored depth of 4 this gives 0.3 + 5 * 100.3 / 10 = 50.45 units from the
        // camera, which stands at z -10, so the element lands at z 40.45. The stored
        // originalPosition must hold the same depth.
        const float d = nearPlane + (k + 1.0f) * (farPlane + nearPlane) / 10.0f;
        EXPECT_NEAR(e->transform()->position().z, -10.0f + d, 1e-3f);
        EXPECT_NEAR(e->originalPosition.z, -10.0f + d, 1e-3f);
        engine::Object::DestroyImmediate(e->gameObject());
    }
    // The same authored depth of 4 that the loop expects at 40.45, now left alone.
    auto kept = Element({0, 0, 4});
    kept->Alignment = GuiAlignmentPoint::Center;
    kept->SkipZ = true;
    Frames(1);
    EXPECT_FLOAT_EQ(kept->transform()->position().z, 4.0f) << "SkipZ keeps the authored depth";
}

TEST_F(GuiAlignmentTest, TurningOutOfTheInsetsOrientationsMovesTheElementBackAndIn) {
    MakeGui();
    // Set before the element exists, so that its first placement already happens in an orientation
    // its filter accepts.
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
    auto e = Element();
    e->Alignment = GuiAlignmentPoint::BottomRight;
    e->Anchor = GuiAlignmentPoint::BottomRight;
    e->InsetOnIphoneX = true;
    e->Inset = {-132, 0};
    e->ApplyInsetDeviceFilter = [] { return true; };
    e->ApplyInsetOrientationFilter = 1 << 3; // landscape left only
    Frames(1);
    const float inset = ScreenMax(*e).x;
    EXPECT_NEAR(inset, 1218 - 66, 0.05f);
    const struct {
        engine::ScreenOrientation turn;
        float x;
    } steps[] = {{engine::ScreenOrientation::LandscapeRight, 1218},
                 {engine::ScreenOrientation::LandscapeRight, 1218},
                 {engine::ScreenOrientation::LandscapeLeft, 1218 - 66}};
    for (const auto& s : steps) {
        engine::Screen::SetOrientation(s.turn);
        Frames(1);
        EXPECT_NEAR(ScreenMax(*e).x, s.x, 0.05f);
    }
}

TEST_F(GuiAlignmentTest, AnElementSlidesInOverItsDurationAndOutInTwoThirdsAlongAQuadraticEase) {
    MakeGui();
    auto e = Element<GuiElement>({0, 0, 0});
    e->SkipZ = true;
    e->HidePosition = {0, -1, 0}; // one own height (2 units) below
    Frames(1);
    EXPECT_NEAR(e->transform()->position().y, -2.0f, 1e-4f) << "a new element waits hidden";
    e->Show();
    const struct {
        // Frames are counted on from the previous step. At 60 frames a second and a slide of 0.5
        // s, 9 frames are 0.3 of the way, eased to 0.09, so y is -2 + 2 * 0.09 = -1.82; 15 frames
        // give -1.5 and 30 give 0. The last 5 frames run past the end and must change nothing.
        int frames;
        float y;
    } showing[] = {{9, -2.0f + 2.0f * 0.3f * 0.3f}, {6, -2.0f + 2.0f * 0.5f * 0.5f}, {15, 0.0f}, {5, 0.0f}};
    for (const auto& s : showing) {
        Frames(s.frames);
        EXPECT_NEAR(e->transform()->position().y, s.y, 1e-3f) << "after " << e->animationTime << " s";
    }
    e->Hide();
    Frames(10); // 10 frames at 1.5 speed: a quarter of a second of the slide gone
    // Hiding counts the same time backwards from 0.5, so the extra frames after the slide in must
    // not have been added to it. Half the time left eases to a quarter of the way, y -1.5.
    EXPECT_NEAR(e->animationTime, 0.25f, 1e-4f);
    EXPECT_NEAR(e->transform()->position().y, -2.0f + 2.0f * 0.25f, 1e-3f);
    Frames(10);
    EXPECT_NEAR(e->transform()->position().y, -2.0f, 1e-4f) << "hidden after a third of a second";
}

} // namespace
} // namespace Feldra::Runtime::Gui::Testing
