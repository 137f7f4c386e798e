// Perlin noise: its range, its smoothness, the same values on every call, and a field that varies.
#include "engine/core/Math.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

// Samples the noise function over grids, lines and single points and checks properties of the
// results, not stored values. Range and variation are judged from the extremes and the spread of
// many samples, smoothness from pairs of close points, and repeatability by exact comparison.
TEST(PerlinNoise, StaysInZeroToOneAndIsAHalfOnWholePoints) {
    float lo = 1.0f, hi = 0.0f;
    for (int i = 0; i < 200; ++i) {
        for (int j = 0; j < 200; ++j) {
            // The steps do not divide a cell evenly, so samples land at many offsets inside it; x
            // runs from -13 to about 14.3, crossing zero.
            const float v = Mathf::PerlinNoise(i * 0.137f - 13.0f, j * 0.091f + 1000.0f);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    }
    EXPECT_GE(lo, 0.0f);
    EXPECT_LE(hi, 1.0f);
    EXPECT_LT(lo, 0.2f) << "the field uses its range";
    EXPECT_GT(hi, 0.8f);
    for (const auto& [x, y] : {std::pair{0.0f, 0.0f}, {3.0f, -7.0f}, {1000.0f, 12.0f}})
        EXPECT_FLOAT_EQ(Mathf::PerlinNoise(x, y), 0.5f);
}

TEST(PerlinNoise, IsSmoothAcrossCellsAndVariesInsideThem) {
    // Steps of a thousandth, across many cell borders: no jump.
    float worst = 0.0f, sum = 0.0f, sum2 = 0.0f;
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        const float x = -5.0f + i * 0.001f, y = 2.3f + i * 0.0004f;
        const float v = Mathf::PerlinNoise(x, y);
        // Only x moves between the two samples, so the limit of 0.005 per 0.001 step allows a
        // slope of at most 5.
        worst = std::max(worst, std::fabs(Mathf::PerlinNoise(x + 0.001f, y) - v));
        sum += v;
        sum2 += v * v;
    }
    EXPECT_LT(worst, 0.005f);
    // Standard deviation, from the mean of the squares less the square of the mean; a constant
    // field would give about 0.
    const float mean = sum / n, spread = std::sqrt(sum2 / n - mean * mean);
    EXPECT_NEAR(mean, 0.5f, 0.1f);
    EXPECT_GT(spread, 0.05f) << "not flat";
}

TEST(PerlinNoise, GivesTheSameValueForTheSamePoint) {
    struct Case {
        float x, y;
    };
    // Near 100000 a float moves in steps of 1/128, so the last x is stored as 100000.296875 and
    // still lies inside a cell.
    const Case cases[] = {{0.5f, 0.5f}, {10.25f, -3.75f}, {-100.1f, 55.5f}, {1e5f + 0.3f, 7.7f}};
    for (const auto& c : cases) {
        const float first = Mathf::PerlinNoise(c.x, c.y);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Mathf::PerlinNoise(c.x, c.y), first);
    }
    // Neighbouring cells differ: the lattice is not one repeated cell.
    EXPECT_NE(Mathf::PerlinNoise(0.5f, 0.5f), Mathf::PerlinNoise(1.5f, 0.5f));
    EXPECT_NE(Mathf::PerlinNoise(0.5f, 0.5f), Mathf::PerlinNoise(0.5f, 1.5f));
    EXPECT_EQ(Mathf::PerlinNoise(NAN, 1.0f), 0.5f) << "no garbage from a bad input";
}

} // namespace
