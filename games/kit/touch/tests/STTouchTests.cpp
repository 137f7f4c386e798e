// The touch record's gesture tests in density-independent units at a phone's densities, its tap
// window on the engine's game time, and its points on planes through a real perspective and a real
// orthographic camera.
#include "games/kit/touch/STTouch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace GamesKit::Zuduze {
namespace {

class STTouchGestures : public engine::testing::EngineFixture {
protected:
    void TearDown() override {
        engine::Screen::SetDpi(0.0f);
        EngineFixture::TearDown();
    }
    // A record pressed `elapsed` seconds ago at (100, 100) and now `moved` pixels away.
    STTouch Touch(float elapsed, engine::Vector2 moved) const {
        STTouch t;
        t.State = STTouchState::Hold;
        t.StartPosition = {100.0f, 100.0f};
        t.PrevPosition = t.StartPosition;
        t.Position = t.StartPosition + moved;
        t.StartTime = engine::Time::time() - elapsed;
        return t;
    }
};

TEST_F(STTouchGestures, TapsAndSlidesAreMeasuredInDensityIndependentUnitsWithinTheTapTime) {
    // Game time 0.4 s: a press 0.2 s before it is exactly the tap window away.
    Frames(2, 0.2);
    ASSERT_FLOAT_EQ(engine::Time::time(), 0.4f);
    struct Case {
        float dpi;
        float elapsed;
        engine::Vector2 moved; // pixels
        bool tapped, outside, slided, vertically, horizontally;
    };
    const Case cases[] = {
        // 320 dpi: two pixels a unit.
        {320, 0.19f, {58, 0}, true, false, false, false, false},  // 29 units
        {320, 0.19f, {60, 0}, false, true, false, false, false},  // 30 units: outside the tap
        {320, 0.2f, {0, 0}, false, false, false, false, false},   // the time test is strict
        {320, 0.19f, {122, 0}, false, true, true, false, true},   // 61 units across
        {320, 0.25f, {122, 0}, false, true, false, false, false}, // the same slide too late
        {320, 0.1f, {0, -122}, false, true, true, true, false},   // 61 units down
        {320, 0.1f, {120, 0}, false, true, false, false, false},  // 60 units is no slide
        {320, 0.1f, {100, 100}, false, true, true, false, false}, // 70.7 units, neither axis over 60
        // No dpi reported: pixels are units.
        {0, 0.1f, {29, 0}, true, false, false, false, false},
        {0, 0.1f, {61, 0}, false, true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dpi) + " dpi, " + std::to_string(c.elapsed) + " s, moved " +
                     std::to_string(c.moved.x) + "," + std::to_string(c.moved.y));
        engine::Screen::SetDpi(c.dpi);
        const STTouch t = Touch(c.elapsed, c.moved);
        EXPECT_EQ(t.Tapped(), c.tapped);
        EXPECT_EQ(t.IsOutsideTapMovementThreshold(), c.outside);
        EXPECT_EQ(t.Slided(), c.slided);
        EXPECT_EQ(t.VerticallySlided(), c.vertically);
        EXPECT_EQ(t.HorizontallySlided(), c.horizontally);
    }
    engine::Screen::SetDpi(320.0f);
    EXPECT_EQ(STTouch::ComputeDIPos({120.0f, 60.0f, 5.0f}), engine::Vector2(60.0f, 30.0f));
    engine::Screen::SetDpi(0.0f);
    EXPECT_EQ(STTouch::ComputeDIPos({120.0f, 60.0f, 5.0f}), engine::Vector2(120.0f, 60.0f));
}

TEST_F(STTouchGestures, APanIsASidewaysStepOfMoreThanTenUnitsSinceTheLastFrameAtAnyTime) {
    engine::Screen::SetDpi(320.0f);
    struct Case {
        engine::Vector2 step; // pixels since the previous frame
        bool panned;
    };
    for (const Case& c : {Case{{22, 0}, true}, Case{{-22, 0}, true}, Case{{20, 0}, false}, Case{{0, 80}, false}}) {
        STTouch t = Touch(5.0f, {0, 0});
        t.PrevPosition = t.Position - c.step;
        EXPECT_EQ(t.HorizontallyPanned(), c.panned) << c.step.x << "," << c.step.y;
    }
}

TEST_F(STTouchGestures, PointsOnPlanesThroughPerspectiveAndOrthographicCameras) {
    auto go = engine::GameObject::Create("Camera");
    go->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    auto camera = go->AddComponent<engine::Camera>();
    STTouch t;
    const engine::Vector3 centre{engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f, 0.0f};
    t.Position = {centre.x, centre.y};

    struct Case {
        bool orthographic;
        float z;
        engine::Vector3 expected;
    };
    // The orthographic rule takes the depth (camera z - z): from z -10, z = -12 is 2 in front.
    for (const Case& c : {Case{false, 0.0f, {0, 0, 0}}, Case{false, 5.0f, {0, 0, 5}}, Case{true, -12.0f, {0, 0, -8}}}) {
        SCOPED_TRACE(std::string(c.orthographic ? "orthographic" : "perspective") + " at z " + std::to_string(c.z));
        camera->SetOrthographic(c.orthographic);
        const engine::Vector3 p = t.PositionAtZ(c.z, camera.get());
        EXPECT_NEAR(p.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(p.y, c.expected.y, 1e-3f);
        EXPECT_NEAR(p.z, c.expected.z, 1e-3f);
    }
    camera->SetOrthographic(false);
    // A plane the ray runs along gives the ray's origin; a plane behind the camera a point behind it.
    const engine::Ray ray = t.ToRay(camera.get());
    const engine::Vector3 along = t.PositionOnPlane(engine::Plane({1, 0, 0}, {0, 0, 0}), camera.get());
    EXPECT_NEAR(glm::distance(along, ray.origin), 0.0f, 1e-4f);
    const engine::Vector3 behind = t.PositionOnZPlane(-20.0f, camera.get());
    EXPECT_NEAR(behind.z, -20.0f, 1e-3f);
    // A point as far from the camera as the origin is: on the view's axis, 10 units out.
    const engine::Vector3 same = t.PositionAtSameDistanceFromCameraAsPosition({0, 0, 0}, camera.get());
    EXPECT_NEAR(same.z, 0.0f, 1e-3f);
    // Without a camera and without a dispatcher: nothing to convert through.
    EXPECT_EQ(t.PositionAtDepth(3.0f, nullptr), engine::Vector3(0.0f));
}

} // namespace
} // namespace GamesKit::Zuduze
