// The vector, grid and math helpers: the table of each helper's results (the misnamed ones kept as
// the game uses them), the grid value's integer rules, and the random helpers' draws from a seeded
// stream: their order, their bounds and the odds of RandomSign.
#include "games/plant_lab/base/Utils.h"
#include "games/plant_lab/base/Vec2.h"
#include "games/plant_lab/base/Vector2i.h"

#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <unordered_set>
#include <vector>

namespace Gruvio {
namespace {

// Tables of named cases pair each helper's result with the value it must give, and one loop per
// table compares them, floats within a tolerance and grid values exactly. The random helpers are
// checked in two ways: reseeding replays the same draws for an exact match, and repeated draws are
// held to bounds or to a frequency. Shuffles run on streams of their own, so their results do not
// depend on the global generator.
constexpr float kPi = 3.14159265f;

void ExpectNear(const engine::Vector3& got, const engine::Vector3& expected, const char* name) {
    EXPECT_NEAR(got.x, expected.x, 1e-5f) << name;
    EXPECT_NEAR(got.y, expected.y, 1e-5f) << name;
    EXPECT_NEAR(got.z, expected.z, 1e-5f) << name;
}

TEST(VectorMath, HelpersGiveTheirTablesResults) {
    // Rotate changes its argument in place, so the turned vector is prepared before the table is
    // built.
    engine::Vector2 turned(1, 0);
    Vec2::Rotate(turned, 90);
    // All results share one shape: a scalar is spread over three components with Uniform, and a
    // two-component vector gets a z of 0.
    struct Case {
        const char* name;
        engine::Vector3 got, expected;
    };
    // Unit measures its angle from +y towards +x, so pi/2 with radius 3 gives (3, 0), while Angle
    // measures from +x, so (0, 1) gives pi/2. The XZ distances ignore y: differences of 3 and 4
    // give 5. Remap of 20 from 0..10 to 100..200 runs on past the end: 100 + 2 * 100 = 300.
    const Case cases[] = {
        {"Vec2.Unit(0)", Vec3::New(Vec2::Unit(0), 0), {0, 1, 0}},
        {"Vec2.Unit(pi/2, 3)", Vec3::New(Vec2::Unit(kPi / 2, 3), 0), {3, 0, 0}},
        {"Vec2.Unit(pi, 2, 5)", Vec3::New(Vec2::Unit(kPi, 2, 5), 0), {0, -5, 0}},
        {"Vec2.Angle((0, 1))", Vec3::Uniform(Vec2::Angle({0, 1})), Vec3::Uniform(kPi / 2)},
        {"Vec2.Rotate((1, 0), 90)", Vec3::New(turned, 0), {0, 1, 0}},
        {"Vec2.SqrDistance((0,0), (3,4)): the product of the differences",
         Vec3::Uniform(Vec2::SqrDistance({0, 0}, {3, 4})), Vec3::Uniform(12)},
        {"Vec2.XYZ", Vec2::XYZ({2, 3}), {2, 0, 3}},
        {"Vec2.ComponentClamp", Vec2::ComponentClamp({5, -5}, {1, 2}), {1, -2, 0}},
        {"Vec3.XZFromAngle(90)", Vec3::XZFromAngle(90), {1, 0, 0}},
        {"Vec3.FromTo", Vec3::FromTo({1, 5, 1}, {4, -2, 5}), {3, 0, 4}},
        {"Vec3.XZDistance", Vec3::Uniform(Vec3::XZDistance({1, 5, 1}, {4, -2, 5})), Vec3::Uniform(5)},
        {"Vec3.AbsDistance", Vec3::AbsDistance({1, 5, 1}, {4, -2, 5}), {3, 7, 4}},
        {"Vec3.Sub", Vec3::Sub({5, 6, 7}, {1, 2}), {4, 4, 0}},
        {"Vec3.ComponentClamp", Vec3::ComponentClamp({5, -5, 0.5f}, {1, 2, 3}), {1, -2, 0.5f}},
        {"Vec3.NewSetY", Vec3::NewSetY({1, 2, 3}, 9), {1, 9, 3}},
        {"Utils.Lerp((2, 4), 1.5): clamped", Vec3::Uniform(Utils::Lerp({2, 4}, 1.5f)), Vec3::Uniform(4)},
        {"Utils.Lerp((2, 4), 0.25)", Vec3::Uniform(Utils::Lerp({2, 4}, 0.25f)), Vec3::Uniform(2.5f)},
        {"Utils.Remap(5, 0, 10, 100, 200)", Vec3::Uniform(Utils::Remap(5, 0, 10, 100, 200)), Vec3::Uniform(150)},
        {"Utils.Remap(20, ...): not clamped", Vec3::Uniform(Utils::Remap(20, 0, 10, 100, 200)), Vec3::Uniform(300)},
        {"Utils.MemberWiseClamp", Utils::MemberWiseClamp({-3, 0.5f, 9}, 0, 1), {0, 0.5f, 1}},
        {"Utils.MemberWiseLerp: per component, not clamped",
         Utils::MemberWiseLerp({0, 0, 0}, {2, 4, 8}, {0.5f, 2, -1}),
         {1, 8, -8}},
        {"Utils.XZDistance", Vec3::Uniform(Utils::XZDistance({0, 9, 0}, {3, -9, 4})), Vec3::Uniform(5)},
        {"Utils.Sign(0)", Vec3::Uniform(Utils::Sign(0.0f)), Vec3::Uniform(0)},
        {"Utils.Sign(-0.001)", Vec3::Uniform(Utils::Sign(-0.001f)), Vec3::Uniform(-1)},
        {"Utils.Sign(1e-30)", Vec3::Uniform(Utils::Sign(1e-30f)), Vec3::Uniform(1)},
    };
    for (const Case& c : cases) ExpectNear(c.got, c.expected, c.name);
    EXPECT_TRUE(Utils::PopulateIndexArray(0).empty());
    EXPECT_EQ(Utils::PopulateIndexArray(4), (std::vector<int>{0, 1, 2, 3}));
    // One NaN component is enough, while an infinity does not count as NaN.
    EXPECT_TRUE(Utils::IsNan({0, NAN, 0}));
    EXPECT_FALSE(Utils::IsNan({0, INFINITY, 0}));
}

TEST(VectorMath, GridValuesFollowIntegerRules) {
    struct Case {
        const char* name;
        Vector2i got, expected;
    };
    // Conversion from floats floors, so -0.5 becomes -1, but integer division truncates, so -7 / 2
    // is -3. A zero divisor gives 0 for its own component only. The quotient INT_MIN / -1 does not
    // fit an int and stays INT_MIN.
    const Case cases[] = {
        {"floor of (-0.5, 1.9)", Vector2i(engine::Vector2(-0.5f, 1.9f)), {-1, 1}},
        {"(7, -7) / 2 truncates toward zero", Vector2i(7, -7) / 2, {3, -3}},
        {"(5, 5) / 0", Vector2i(5, 5) / 0, {0, 0}},
        {"per component, one divisor 0", Vector2i(9, 9) / Vector2i(2, 0), {4, 0}},
        {"a sum wraps", Vector2i(INT_MAX, 0) + Vector2i::right(), {INT_MIN, 0}},
        {"INT_MIN / -1 wraps", Vector2i(INT_MIN, 4) / -1, {INT_MIN, -4}},
        {"negation", -Vector2i(3, -2), {-3, 2}},
        {"product", Vector2i(3, -2) * Vector2i(4, 5), {12, -10}},
        {"not a number and beyond the integers", Vector2i(engine::Vector2(NAN, 1e20f)), {0, INT_MAX}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.name << ": " << c.got.ToString();
    // The packed value is x * 2^32 + y with y signed, so (1, -1) gives 4294967296 - 1, not a
    // number with y's bits simply set in the low half.
    EXPECT_EQ(Vector2i(1, -1).ToInt64(), 4294967295LL);
    EXPECT_EQ(Vector2i(-1, 0).ToInt64(), -4294967296LL);
    EXPECT_EQ(Vector2i(3, -2).ToString(), "(3,-2)");
    EXPECT_EQ(Vector2i(3, -2).Area(), -6);
    EXPECT_EQ(Vector2i(1, 2).Add({0.5f, 0.5f}), engine::Vector2(1.5f, 2.5f));
    EXPECT_EQ(Vector2i(4, 5).GetHashCode(), Vector2i(4, 5).GetHashCode());
    std::unordered_set<Vector2i> cells;
    for (int x = -20; x < 20; ++x)
        for (int y = -20; y < 20; ++y) cells.insert({x, y});
    // 40 values of x times 40 of y. Hash collisions would not lower this count, since the set
    // tells its members apart by equality.
    EXPECT_EQ(cells.size(), 1600u);
    EXPECT_TRUE(Vector2i(2, 3).Equals({2, 3}));
    EXPECT_NE(Vector2i(2, 3), Vector2i(3, 2));
}

TEST(VectorMath, RandomHelpersDrawFromTheSeededStreamInOrderAndWithinBounds) {
    // The same seed gives the same draws, x before y before z.
    engine::Random::InitState(42);
    // Separate declarators are evaluated left to right, which fixes the order of the draws; as
    // constructor arguments their order would be unspecified.
    const float x = engine::Random::Range(-2.0f, 2.0f), y = engine::Random::Range(-2.0f, 2.0f),
                z = engine::Random::Range(-2.0f, 2.0f);
    engine::Random::InitState(42);
    // Each component of the argument is a half-width, so 2 means a draw from -2 to 2.
    EXPECT_EQ(Utils::RandomRange({2, 2, 2}), engine::Vector3(x, y, z));
    engine::Random::InitState(42);
    EXPECT_EQ(Vec3::RandomRange(-2.0f, 2.0f), engine::Vector3(x, y, z));

    engine::Random::InitState(7);
    int minusOnes = 0;
    // With 40000 draws the share of -1 has a standard deviation of about 0.002, so the tolerance
    // of 0.01 leaves ample room.
    const int draws = 40000;
    for (int i = 0; i < draws; ++i) {
        const float s = Utils::RandomSign();
        ASSERT_TRUE(s == 1.0f || s == -1.0f);
        minusOnes += s < 0;
    }
    EXPECT_NEAR(minusOnes / double(draws), 0.25, 0.01) << "-1 one time in four, as the game's motion expects";
    for (int i = 0; i < 200; ++i) {
        // The outer radius comes first here and the inner second; the small slack in the bounds
        // absorbs float rounding.
        const float d = glm::length(Vec2::RandomRangeDonut(3, 1));
        EXPECT_GE(d, 1 - 1e-4f);
        EXPECT_LE(d, 3 + 1e-4f);
        // The inner radius is given as -2, and the length is still held to at least 2.
        const engine::Vector3 donut = Utils::RandomDonut(-2, 5);
        EXPECT_GE(glm::length(donut), 2 - 1e-4f);
        EXPECT_LE(glm::length(donut), 5 + 1e-4f);
        const engine::Vector3 padded = Utils::RandomPaddedRange({10, 10, 10}, 0.5f);
        // The smallest signed component must reach 10 * 0.5 = 5, so a negative draw would fail
        // too.
        EXPECT_GE(std::min({padded.x, padded.y, padded.z}), 5 - 1e-4f);
        // Integer arguments pick whole-number draws, here 0, 1 or 2, so the check needs no
        // tolerance.
        const engine::Vector3 ints = Vec3::RandomRange(0, 3);
        EXPECT_LE(std::max({ints.x, ints.y, ints.z}), 2.0f) << "the upper end is excluded";
    }
}

TEST(VectorMath, ShufflingIsAPermutationAndSmallArraysDrawNothing) {
    engine::RandomStream stream(5);
    for (std::vector<int> small : {std::vector<int>{}, std::vector<int>{7}}) {
        // The copy keeps the state from before the shuffle; a single draw inside it would put the
        // two streams out of step and their next numbers would differ.
        engine::RandomStream before = stream;
        Utils::ShuffleArray(small, &stream);
        EXPECT_EQ(stream.Next(), before.Next()) << "no number drawn";
        EXPECT_LE(small.size(), 1u);
    }
    std::vector<int> a = Utils::PopulateIndexArray(50), b = a;
    engine::RandomStream s1(99), s2(99);
    Utils::ShuffleArray(a, &s1);
    Utils::ShuffleArray(b, &s2);
    EXPECT_EQ(a, b) << "the same generator state gives the same order";
    EXPECT_NE(a, Utils::PopulateIndexArray(50));
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    // Sorting back to 0..49 shows that the shuffle lost and repeated nothing.
    EXPECT_EQ(sorted, Utils::PopulateIndexArray(50));
    // The stream carries on from where the shuffle left it. For n = 1 the only result allowed is
    // 0.
    for (int n : {1, 2, 7, 1000}) {
        for (int i = 0; i < 50; ++i) {
            const int k = Utils::NextBelow(s1, n);
            ASSERT_GE(k, 0);
            ASSERT_LT(k, n);
        }
    }
}

} // namespace
} // namespace Gruvio
