// The screen-shape components: a camera's size or field of view and an object's position and
// scale blended by the screen's aspect between the references, clamped, in the middle too; the
// two ways the games read the screen, and which of them follows a turned screen.
#include "games/kit/screen/AspectRatioFOV.h"
#include "games/kit/screen/AspectRatioMover.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace GamesKit {
namespace {

// Sets a screen size, puts a component on a fresh object, runs a frame and compares what the
// component wrote with values worked out by hand. The tables give the expected blend directly or
// through the resulting position and scale: 0 at one reference shape, 1 at the other. The screen
// size is shared state, so each case sets its own before the frame, and it destroys its objects
// before the next case starts.
class AspectRatioTest : public engine::testing::EngineFixture {};

void ExpectNear(const engine::Vector3& a, const engine::Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

TEST_F(AspectRatioTest, ACameraTakesTheBlendOfItsSettingsByTheScreensAspect) {
    // Default references 2688 x 1242 and 960 x 640; field of view 40 to 60, size 5 to 7.
    const struct {
        const char* name;
        AspectMode mode;
        int width, height;
        // The expected blend, already clamped. 16:9 gives (1.778 - 1.5) / (2.164 - 1.5) = 0.418,
        // so a field of view of 48.4 and a size of 5.84.
        float t;
    } cases[] = {
        {"the widest reference", AspectMode::LANDSCAPE, 2688, 1242, 1.0f},
        {"the narrowest reference", AspectMode::LANDSCAPE, 960, 640, 0.0f},
        {"4:3, below the narrowest", AspectMode::LANDSCAPE, 2048, 1536, 0.0f},
        {"19.5:9, past the widest", AspectMode::LANDSCAPE, 2340, 1080, 1.0f},
        {"16:9, in between", AspectMode::LANDSCAPE, 1920, 1080,
         (1920.0f / 1080.0f - 1.5f) / (2688.0f / 1242.0f - 1.5f)},
        {"upright 19.5:9", AspectMode::PORTRAIT, 1080, 2340, 1.0f},
        {"upright 3:4", AspectMode::PORTRAIT, 768, 1024, 0.0f},
    };
    for (const auto& c : cases) {
        // Both projections run through the same cases, because the blend goes to orthographicSize
        // in one and to fieldOfView in the other.
        for (bool ortho : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (ortho ? " orthographic" : " perspective"));
            engine::Screen::SetSize(c.width, c.height);
            auto go = engine::GameObject::Create("camera");
            auto camera = go->AddComponent<engine::Camera>();
            camera->SetOrthographic(ortho);
            auto fit = go->AddComponent<AspectRatioFOV>();
            fit->mode = c.mode;
            fit->baseFov = 40.0f;
            fit->maxFov = 60.0f;
            fit->baseSize = 5.0f;
            fit->maxSize = 7.0f;
            Frames(1);
            EXPECT_TRUE(fit->isInitialized);
            if (ortho) EXPECT_NEAR(camera->orthographicSize(), 5.0f + 2.0f * c.t, 1e-3f);
            else EXPECT_NEAR(camera->fieldOfView(), 40.0f + 20.0f * c.t, 1e-3f);
            engine::Object::DestroyImmediate(go);
        }
    }
}

TEST_F(AspectRatioTest, AnObjectTakesTheBlendOfItsValuesByEachGamesReading) {
    using Policy = AspectRatioMover::Policy;
    using Fix = AspectRatioMover::Fix;
    // Upright, the slimmer shape is the maximum, so both differences are negative and the quotient
    // positive: -0.104 / -0.205 = 0.509, which puts x at 5.09 and its scale at 2.02.
    const float upright1080 = (1080.0f / 1920.0f - 640.0f / 960.0f) / (1242.0f / 2688.0f - 640.0f / 960.0f);
    const float wide1080 = (1920.0f / 1080.0f - 1.5f) / (2688.0f / 1242.0f - 1.5f);
    // Values from (0, 0, 0) and scale (1, 1, 1) to position (10, -4, 2) and scale (3, 5, 7); the
    // object sits under a parent at (10, 0, 0) scaled 2.
    const struct {
        const char* name;
        Policy policy;
        AspectMode mode;
        Fix fix;
        int width, height;
        // For the by-mode cases the blended world value is carried into the parent: at blend 0, x
        // is (0 - 10) / 2 = -5 and its scale 1 / 2 = 0.5; at blend 1, y is -4 / 2 = -2 and its
        // scale 5 / 2 = 2.5. The upright cases expect the blended values as local ones, with the
        // parent left out.
        engine::Vector3 position, scale; // local, under the parent
    } cases[] = {
        {"upright 19.5:9", Policy::Upright(), AspectMode::LANDSCAPE, Fix::BOTH, 1080, 2340, {10, -4, 2}, {3, 5, 7}},
        {"upright 3:4", Policy::Upright(), AspectMode::LANDSCAPE, Fix::BOTH, 768, 1024, {0, 0, 0}, {1, 1, 1}},
        {"upright 9:16, position only",
         Policy::Upright(),
         AspectMode::LANDSCAPE,
         Fix::POSITION,
         1080,
         1920,
         upright1080 * engine::Vector3(10, -4, 2),
         {9, 9, 9}},
        {"upright 9:16, scale only",
         Policy::Upright(),
         AspectMode::LANDSCAPE,
         Fix::SCALE,
         1080,
         1920,
         {8, 8, 8},
         engine::Vector3(1) + upright1080 * engine::Vector3(2, 4, 6)},
        // Relative to the scene root (none here: the world), carried into the parent; depth scale 1.
        {"by mode, 4:3",
         Policy::ByModeFollowingTheScreen(),
         AspectMode::LANDSCAPE,
         Fix::BOTH,
         2048,
         1536,
         {-5, 0, 0},
         {0.5f, 0.5f, 1}},
        {"by mode, 19.5:9",
         Policy::ByModeFollowingTheScreen(),
         AspectMode::LANDSCAPE,
         Fix::BOTH,
         2340,
         1080,
         {0, -2, 1},
         {1.5f, 2.5f, 1}},
        {"by mode, 16:9",
         Policy::ByModeFollowingTheScreen(),
         AspectMode::LANDSCAPE,
         Fix::POSITION,
         1920,
         1080,
         (wide1080 * engine::Vector3(10, -4, 2) - engine::Vector3(10, 0, 0)) / 2.0f,
         {9, 9, 9}},
        {"by mode, portrait reading of the default references",
         Policy::ByModeFollowingTheScreen(),
         AspectMode::PORTRAIT,
         Fix::SCALE,
         1080,
         2340,
         {8, 8, 8},
         {0.5f, 0.5f, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Screen::SetSize(c.width, c.height);
        auto parent = engine::GameObject::Create("parent");
        parent->transform()->SetPosition({10, 0, 0});
        parent->transform()->SetLocalScale({2, 2, 2});
        auto go = engine::GameObject::Create("mover");
        go->transform()->SetParent(parent->transform(), false);
        // Start values that no blend here produces: where the case asks for the position or the
        // scale alone, the other must still read 9 or 8.
        go->transform()->SetLocalPosition({8, 8, 8});
        go->transform()->SetLocalScale({9, 9, 9});
        auto mover = go->AddComponent<AspectRatioMover>();
        mover->policy = c.policy;
        mover->mode = c.mode;
        mover->fix = c.fix;
        mover->referenceScale = {1, 1, 1};
        mover->maxOffsetPosition = {10, -4, 2};
        mover->maxOffsetScale = {3, 5, 7};
        Frames(1);
        ExpectNear(go->transform()->localPosition(), c.position);
        ExpectNear(go->transform()->localScale(), c.scale);
        // Counts the mover alone, so a helper object left under the parent would fail here.
        EXPECT_EQ(parent->transform()->childCount(), 1) << "the stand-in is gone";
        engine::Object::DestroyImmediate(parent);
    }
}

TEST_F(AspectRatioTest, OnlyTheReadingByModeFollowsATurnedScreenAndDebugAsksOnceMore) {
    using Policy = AspectRatioMover::Policy;
    const struct {
        const char* name;
        Policy policy;
        // The x expected after the new shape alone, then after debug is set: 0 means the object
        // was not placed again, 10 that it reached the full offset.
        float afterTurn, afterDebug;
    } cases[] = {
        {"upright", Policy::Upright(), 0.0f, 10.0f},
        {"by mode", Policy::ByModeFollowingTheScreen(), 10.0f, 10.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Upright reads 1242 x 2688 as its maximum, by mode (landscape) 2688 x 1242: start at
        // each one's minimum, then show the shape that is its maximum.
        const bool upright = !c.policy.readByMode;
        // The minimum shape comes first, so the first frame leaves x at 0 and a later 10 must come
        // from a new placing.
        engine::Screen::SetSize(upright ? 640 : 960, upright ? 960 : 640);
        auto go = engine::GameObject::Create("mover");
        auto mover = go->AddComponent<AspectRatioMover>();
        mover->policy = c.policy;
        mover->fix = AspectRatioMover::Fix::POSITION;
        mover->maxOffsetPosition = {10, 0, 0};
        Frames(1);
        EXPECT_NEAR(go->transform()->localPosition().x, 0.0f, 1e-3f);
        engine::Screen::SetSize(upright ? 1242 : 2688, upright ? 2688 : 1242);
        Frames(1);
        EXPECT_NEAR(go->transform()->localPosition().x, c.afterTurn, 1e-3f);
        // debug asks for one more placing and is cleared in the same frame, so both readings end
        // at 10.
        mover->debug = true;
        Frames(1);
        EXPECT_FALSE(mover->debug);
        EXPECT_NEAR(go->transform()->localPosition().x, c.afterDebug, 1e-3f);
        engine::Object::DestroyImmediate(go);
    }
    EXPECT_FLOAT_EQ(AspectRatioMover::Remap(2.0f, 1.0f, 3.0f, 10.0f, 20.0f), 15.0f);
    // Outside the input range the line goes on: (0 - 1) / (3 - 1) = -0.5, giving 10 - 0.5 * 10 =
    // 5. Remap does not clamp, so the clamped results of the camera cases need a step outside it.
    EXPECT_FLOAT_EQ(AspectRatioFOV::Remap(0.0f, 1.0f, 3.0f, 10.0f, 20.0f), 5.0f);
}

} // namespace
} // namespace GamesKit
