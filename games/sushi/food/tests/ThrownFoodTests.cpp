// Thrown food, as tables: a throw's speed is its last frame's move over that frame's length, cut to
// five units a second, with a spin growing with the move; no move (or a frame of no length) throws
// it straight up with a small random sideways speed and spin, never NaN; it ends below the picture
// and its freed piece is taken by the next throw. A flight into a place gets there on time (told
// once), stays there and shrinks away. The trash bits' bounce delays rise up the pile, none for one.
#include "games/sushi/food/ThrownFood.h"
#include "games/sushi/food/TrayTrashCan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace Maroki {
namespace {

using engine::Vector3;

engine::Matrix4x4 At(Vector3 p, float scale = 1.0f) {
    return glm::scale(glm::translate(engine::Matrix4x4(1.0f), p), Vector3(scale));
}

bool Finite(const engine::Matrix4x4& m) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            if (!std::isfinite(m[c][r])) return false;
    return true;
}

TEST(ThrownFoodTest, AThrowTakesItsSpeedAndSpinFromTheLastFrameOrFliesStraightUp) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        Vector3 direction;
        float frameDelta;
        bool straightUp;
        float speed, spin;
    } cases[] = {
        {"a fast move, cut to five, full spin", {0.25f, 1.0f, 0.0f}, 1.0f / 60.0f, false, 5.0f, 360.0f},
        {"to the left: the spin turns the other way", {-0.05f, 0.0f, 0.0f}, 1.0f / 60.0f, false, 3.0f, -46.5f},
        {"a slow move keeps its speed", {0.01f, 0.0f, 0.0f}, 0.1f, false, 0.1f, 33.3f},
        {"no move", {0.0f, 0.0f, 0.0f}, 1.0f / 60.0f, true, 0.0f, 0.0f},
        {"a frame of no length", {0.2f, 0.1f, 0.0f}, 0.0f, true, 0.0f, 0.0f},
        {"a move that is not a number", {nan, 0.0f, 0.0f}, 1.0f / 60.0f, true, 0.0f, 0.0f},
    };
    std::mt19937 random(7);
    for (const Case& c : cases) {
        ThrownFood piece;
        piece.Throw(nullptr, nullptr, At({1.0f, 2.0f, 3.0f}), c.direction, c.frameDelta, 10.0f, random);
        const Vector3 v = piece.velocity();
        ASSERT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z)) << c.what;
        if (c.straightUp) {
            EXPECT_FLOAT_EQ(v.y, 5.0f) << c.what;
            EXPECT_LE(std::abs(v.x), 0.5f) << c.what;
            EXPECT_LE(std::abs(piece.rotationAngle()), 45.0f) << c.what;
        } else {
            EXPECT_NEAR(glm::length(v), c.speed, 1e-3f) << c.what;
            EXPECT_NEAR(piece.rotationAngle(), c.spin, 0.1f) << c.what;
        }
        EXPECT_TRUE(Finite(piece.Matrix(10.5f))) << c.what;
    }
}

TEST(ThrownFoodTest, AThrowEndsBelowThePictureAndItsPieceIsReused) {
    std::mt19937 random(3);
    ThrownFoodPool pool;
    ThrownFood& first = pool.Get();
    first.Throw(nullptr, nullptr, At({0.0f, 0.0f, 0.0f}), {0.0f, 0.0f, 0.0f}, 1.0f / 60.0f, 0.0f, random);
    const ThrownFood* piece = &first;
    float now = 0.0f, top = 0.0f;
    int frames = 0;
    while (!pool.active().empty() && frames < 1000) {
        now += 1.0f / 60.0f;
        if (!pool.active().empty()) top = std::max(top, pool.active()[0]->position().y);
        pool.Tick(now, 1.0f / 60.0f);
        ++frames;
    }
    ASSERT_TRUE(pool.active().empty()) << "it fell out of the picture";
    EXPECT_NEAR(top, 5.0f * 5.0f / (2.0f * ThrownFood::kGravity), 0.1f) << "up at five, under gravity 20";
    // Up 0.625 and down to -10: about 1.27 s; a frame's step either way.
    EXPECT_NEAR(static_cast<float>(frames) / 60.0f, 0.25f + std::sqrt(2.0f * 10.625f / 20.0f), 2.0f / 60.0f);
    EXPECT_EQ(pool.freeCount(), 1u);
    EXPECT_EQ(&pool.Get(), piece) << "the freed piece is taken again";
    EXPECT_EQ(pool.freeCount(), 0u);
}

TEST(ThrownFoodTest, AFlightGetsThereOnTimeThenShrinksAway) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        Vector3 target;
        Vector3 expected;
    } cases[] = {{{2.0f, 1.0f, 0.5f}, {2.0f, 1.0f, 0.5f}}, {{nan, 0.0f, 0.0f}, {0.0f, -1.0f, 0.0f}}};
    for (const Case& c : cases) {
        ThrownFoodPool pool;
        int arrived = 0;
        pool.Get().FlyInto(nullptr, nullptr, At({0.0f, -1.0f, 0.0f}, 0.8f), c.target, 0.0f, [&] { ++arrived; });
        const ThrownFood& piece = *pool.active()[0];
        const float dt = 1.0f / 60.0f;
        float now = 0.0f;
        for (; now < ThrownFood::kFlightTime - dt * 0.5f; now += dt) pool.Tick(now, dt);
        EXPECT_EQ(arrived, 0);
        EXPECT_FLOAT_EQ(piece.ScaleFactor(0.1f), 1.0f) << "full size early in the flight";
        for (int i = 0; i < 3; ++i, now += dt) pool.Tick(now, dt);
        EXPECT_EQ(arrived, 1) << "told once as it gets there";
        const Vector3 p = piece.position();
        EXPECT_NEAR(glm::length(p - c.expected), 0.0f, 0.2f) << "on the target (a frame's step)";
        EXPECT_LT(piece.ScaleFactor(now), 1.0f);
        EXPECT_TRUE(Finite(piece.Matrix(now)));
        for (int i = 0; i < 60 && !pool.active().empty(); ++i, now += dt) pool.Tick(now, dt);
        EXPECT_TRUE(pool.active().empty()) << "gone once shrunk";
        EXPECT_LE(now, ThrownFood::kShrinkAfter + ThrownFood::kShrinkTime + 2.0f * dt);
        EXPECT_EQ(arrived, 1);
    }
}

TEST(ThrownFoodTest, TrashBitsBounceLaterUpThePileAndASingleBitAtOnce) {
    struct Case {
        int i, n;
        float delay;
    } cases[] = {{0, 1, 0.0f}, {0, 5, 0.0f}, {2, 5, 0.05f}, {4, 5, 0.1f}, {1, 2, 0.1f}, {0, 0, 0.0f}};
    for (const Case& c : cases) {
        const float d = TrashBitBounceDelay(c.i, c.n);
        EXPECT_TRUE(std::isfinite(d)) << c.i << "/" << c.n;
        EXPECT_NEAR(d, c.delay, 1e-6f) << c.i << "/" << c.n;
    }
}

} // namespace
} // namespace Maroki
