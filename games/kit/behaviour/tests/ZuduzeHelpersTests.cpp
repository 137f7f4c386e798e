// The single and multi behaviour bases on real scene objects, and the vector and mask helpers.
#include "games/kit/behaviour/EnumMaskAttribute.h"
#include "games/kit/behaviour/MultiBehaviour.h"
#include "games/kit/behaviour/SingleBehaviour.h"
#include "games/kit/behaviour/ZuduzeVec.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace GamesKit::Zuduze {
namespace {

// Runs the behaviour bases through enabling, disabling and destruction on real scene objects, then
// checks the vector and enum mask helpers against tables of expected values. Each small class here
// gets its own slot or list, because the storage is keyed by type. The step tables depend on their
// order, as each row starts from the state the row before it left. Random helpers are tested by
// range and by repeating a seed, not by fixed values.
class Solo : public SingleBehaviour<Solo> {};
class Other : public SingleBehaviour<Other> {};
// Uses the other policy, under which enabling a second component destroys the first and a disable
// clears the slot only for its own component.
class OneAtATime : public SingleBehaviour<OneAtATime, SinglePolicy::DestroyEarlier> {};
class Many : public MultiBehaviour<Many> {};

using ZuduzeBehaviours = engine::testing::EngineFixture;

TEST_F(ZuduzeBehaviours, TheLastEnabledIsTheInstanceAndAnyDisableClearsIt) {
    EXPECT_FALSE(Solo::Instance());
    // Adding the component to a new object enables it at once, so it is published without a
    // further call.
    auto a = engine::GameObject::Create("a")->AddComponent<Solo>();
    EXPECT_EQ(Solo::Instance().get(), a.get());
    EXPECT_FALSE(Other::Instance()) << "one slot per type";
    auto b = engine::GameObject::Create("b")->AddComponent<Solo>();
    EXPECT_EQ(Solo::Instance().get(), b.get());
    struct Step {
        const char* name;
        engine::Ref<Solo> target;
        bool enable;
        Solo* expected;
    };
    // `b` holds the slot when the table starts. Disabling `a` still empties it, because under this
    // policy a disable does not check who is published.
    const Step steps[] = {
        {"disabling the older one clears the slot", a, false, nullptr},
        {"enabling it again takes it", a, true, a.get()},
        {"disabling the other one clears it too", b, false, nullptr},
        {"enabling b", b, true, b.get()},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.target->SetEnabled(s.enable);
        EXPECT_EQ(Solo::Instance().get(), s.expected);
    }
    // Immediate destruction takes effect inside the call, so the slot can be checked without
    // running a frame.
    engine::Object::DestroyImmediate(b->gameObject());
    EXPECT_FALSE(Solo::Instance());
    EXPECT_FALSE(Solo::HasInstance());
}

TEST_F(ZuduzeBehaviours, UnderDestroyEarlierASecondEnabledDestroysTheFirstAndKeepsTheSlot) {
    auto a = engine::GameObject::Create("a")->AddComponent<OneAtATime>();
    auto b = engine::GameObject::Create("b")->AddComponent<OneAtATime>();
    EXPECT_EQ(OneAtATime::Instance().get(), b.get());
    Frames(1); // the first one's destruction, and its disable, come at the end of the frame
    // A reference to a destroyed component tests as false, although the object behind it can still
    // be reached through the pointer, as the next check does.
    EXPECT_FALSE(a) << "the earlier component is destroyed";
    EXPECT_TRUE(a->gameObject()) << "its object stays";
    EXPECT_EQ(OneAtATime::Instance().get(), b.get()) << "the first one's disable left the slot to the second";
    // A disable of one that is not published leaves the slot; the published one's clears it.
    auto c = engine::GameObject::Create("c")->AddComponent<OneAtATime>();
    // Enabling `c` published it and marked `b` for destruction, so this disable finds its own
    // component in the slot and clears it.
    c->SetEnabled(false);
    // The destruction of `b` falls due in this frame; its disable finds the slot already empty and
    // changes nothing.
    Frames(1);
    EXPECT_FALSE(b) << "enabling c destroyed b";
    EXPECT_FALSE(OneAtATime::HasInstance()) << "c was published, then disabled";
    c->SetEnabled(true);
    EXPECT_EQ(OneAtATime::Instance().get(), c.get());
    engine::Object::DestroyImmediate(c->gameObject());
    EXPECT_FALSE(OneAtATime::Instance()) << "a destroyed one counts as absent";
}

TEST_F(ZuduzeBehaviours, MultiBehavioursListTheEnabledOnesInOrder) {
    EXPECT_TRUE(Many::Instances().empty());
    auto a = engine::GameObject::Create("a")->AddComponent<Many>();
    auto b = engine::GameObject::Create("b")->AddComponent<Many>();
    // Reads the list afresh on each call, so every check sees the current members and their order.
    auto names = [] {
        std::vector<std::string> out;
        for (auto& m : Many::Instances()) out.push_back(m->gameObject()->name());
        return out;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"a", "b"}));
    a->SetEnabled(false);
    EXPECT_EQ(names(), (std::vector<std::string>{"b"}));
    // Enabling again appends to the end, so the list follows the order of enabling and not that of
    // creation: "a" now comes after "b".
    a->SetEnabled(true);
    EXPECT_EQ(names(), (std::vector<std::string>{"b", "a"}));
    engine::Object::DestroyImmediate(b->gameObject());
    EXPECT_EQ(names(), (std::vector<std::string>{"a"}));
}

TEST(ZuduzeVec, HelpersGiveTheirTablesResults) {
    const float kPi = 3.14159265f;
    struct Case {
        const char* name;
        engine::Vector3 got;
        engine::Vector3 expected;
    };
    // 2D results are lifted to three components with a chosen z, so one table and one loop can
    // check both kinds of vector.
    const Case cases[] = {
        {"Vec2.Unit(0)", Vec3::New(Vec2::Unit(0), 0), {0, 1, 0}},
        {"Vec2.Unit(pi/2, 3)", Vec3::New(Vec2::Unit(kPi / 2, 3), 0), {3, 0, 0}},
        {"Vec2.Unit(pi, 2, 5)", Vec3::New(Vec2::Unit(kPi, 2, 5), 0), {0, -5, 0}},
        {"Vec3.FromAngle(90)", Vec3::FromAngle(90), {1, 0, 0}},
        {"Vec3.FromAngle(180)", Vec3::FromAngle(180), {0, 0, -1}},
        {"Vec3.FromTo", Vec3::FromTo({1, 5, 2}, {4, -3, 6}), {3, 0, 4}},
        {"Vec2.XYZ", Vec2::XYZ({2, 3}), {2, 0, 3}},
        {"Vec3.XZ", Vec3::New(Vec3::XZ({1, 2, 3}), 0), {1, 3, 0}},
        {"Vec2.New", Vec3::New(Vec2::New({1, 2, 3}), 9), {1, 2, 9}},
        {"Vec2.Swap", Vec3::New(Vec2::Swap({1, 2}), 0), {2, 1, 0}},
        {"Vec3.Uniform", Vec3::Uniform(4), {4, 4, 4}},
        {"Vec3.AddToY", Vec3::AddToY({1, 1, 1}, 2), {1, 3, 1}},
        {"Vec3.AddToZ", Vec3::AddToZ({1, 1, 1}, -2), {1, 1, -1}},
        {"Vec3.UnitaryMul", Vec3::UnitaryMul({1, 2, 3}, {2, 3, 4}), {2, 6, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A small tolerance is needed because pi is rounded to a float: its sine comes out near
        // zero, not exactly zero.
        EXPECT_NEAR(c.got.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(c.got.y, c.expected.y, 1e-5f);
        EXPECT_NEAR(c.got.z, c.expected.z, 1e-5f);
    }
    // The height difference of 100 is ignored, which leaves the 3-4-5 triangle in the ground
    // plane.
    EXPECT_FLOAT_EQ(Vec3::Distance({0, 0, 0}, {3, 100, 4}), 5.0f);
    EXPECT_FLOAT_EQ(Vec2::Angle({0, 1}), kPi / 2);
    EXPECT_EQ(MathfExt::TAU, 6.28318f);
    // Guards the shortened constant: 6.28318 and the float nearest to two pi are different values,
    // and replacing one with the other would fail here.
    EXPECT_NE(MathfExt::TAU, 2.0f * kPi);
    EXPECT_EQ(Vec3::PrintText({{1, 2, 3}, {4, 5, 6}}), "Vectors: 2\n( 1 , 2 , 3 ) ( 4 , 5 , 6 ) ");
}

TEST(ZuduzeVec, RandomDrawsStayInTheirRangesAndFollowTheSeed) {
    // A fixed seed makes all 500 rounds repeatable, so a failure shows up again on the next run.
    engine::Random::InitState(11);
    for (int i = 0; i < 500; ++i) {
        const auto d2 = Vec2::RandomRangeDonut(3, 1);
        const float l2 = glm::length(d2);
        // The length is worked out again from sine and cosine, and rounding may put it just
        // outside the ring; hence the slack at both bounds.
        EXPECT_GE(l2, 1.0f - 1e-4f);
        EXPECT_LE(l2, 3.0f + 1e-4f);
        const auto d3 = Vec3::RandomRangeDonut(1, 3); // either order
        EXPECT_EQ(d3.y, 0.0f);
        EXPECT_GE(glm::length(d3), 1.0f - 1e-4f);
        EXPECT_LE(glm::length(d3), 3.0f + 1e-4f);
        const auto ri = Vec3::RandomRange(2, 5);
        for (float v : {ri.x, ri.y, ri.z}) {
            EXPECT_TRUE(v == 2 || v == 3 || v == 4) << v; // up to but not including 5
        }
        const auto rf = Vec2::RandomRange(-1.0f, 1.0f);
        EXPECT_LE(std::fabs(rf.x), 1.0f);
        EXPECT_LE(std::fabs(rf.y), 1.0f);
    }
    engine::Random::InitState(5);
    const auto first = Vec3::RandomRange(0.0f, 10.0f);
    // Setting the same seed restarts the stream, so the three draws must match exactly, with no
    // tolerance.
    engine::Random::InitState(5);
    EXPECT_EQ(Vec3::RandomRange(0.0f, 10.0f), first);
}

TEST(ZuduzeEnumMask, BitsModulo32AndNamesCutTo32) {
    struct Case {
        int value;
        int mask;
        bool in;
    };
    // The value modulo 32 picks the bit: 33 picks bit 1, which is mask 2, and -1 wraps to bit 31.
    // That bit is the sign bit of an int, hence the cast from the unsigned constant.
    const Case cases[] = {{0, 1, true},
                          {1, 1, false},
                          {33, 2, true},
                          {33, 1, false},
                          {31, int(0x80000000u), true},
                          {4, 0x10, true},
                          {-1, int(0x80000000u), true},
                          {32, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " in " + std::to_string(c.mask));
        EXPECT_EQ(EnumMaskAttribute::EnumInMaskedAttribute(c.value, c.mask), c.in);
    }
    // Forty names exceed the 32 bits of a mask. From index 0 the list is cut to 32, from index 10
    // only 30 names remain, and a negative start counts as 0.
    std::vector<std::string> forty;
    for (int i = 0; i < 40; ++i) forty.push_back("V" + std::to_string(i));
    EXPECT_EQ(EnumMaskAttribute(forty, 0).names().size(), 32u);
    EXPECT_EQ(EnumMaskAttribute(forty, 10).names().size(), 30u);
    EXPECT_EQ(EnumMaskAttribute(forty, 10).names()[0], "V10");
    EXPECT_EQ(EnumMaskAttribute(forty, -3).names()[0], "V0");
    EXPECT_EQ(EnumMaskAttribute::GetEnumIndex("V7", forty), 7);
    // "V70" is not in the list, although "V7" is a prefix of it; only a whole match counts, and a
    // miss gives -1.
    EXPECT_EQ(EnumMaskAttribute::GetEnumIndex("V70", forty), -1);
}

} // namespace
} // namespace GamesKit::Zuduze
