// The ring of four points and its 0.6875 middle, corners, and distances along the ring; the easing
// equations landing exactly on their ends (the elastic one on exactly 1.0); the vector helpers; the
// object helpers with their logged complaints; and the single-instance base cleared by any disable.
#include "games/elements_lab/kit/BezierCurves.h"
#include "games/elements_lab/kit/Ease.h"
#include "games/elements_lab/kit/EditorAnnotations.h"
#include "games/elements_lab/kit/ExtensionMethods.h"
#include "games/elements_lab/kit/SingleBehaviour.h"
#include "games/elements_lab/kit/Vec2.h"
#include "games/elements_lab/kit/Vec3.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Zintra {
namespace {

// Both components are compared to within 1e-5 and each mismatch prints the label, so a failing
// call shows which of the many points was off. The checks don't stop the test.
void ExpectAt(const engine::Vector2& got, const engine::Vector2& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-5f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-5f) << what;
}

// By hand for the first point (0, 1): its side midpoints are (-0.5, 0.5) and (0.5, 0.5), whose own
// midpoint is (0, 0.5). Moving both by (0, 0.5) puts that midpoint on the point and gives the
// handles (-0.5, 1) and (0.5, 1).
TEST(LabRing, FourPointsGiveTheirHandlesTheirPointsAndTheMiddleAtOneHalf) {
    BezierCurves bc(std::vector<engine::Vector2>{{0, 1}, {1, 0}, {0, -1}, {-1, 0}});
    ExpectAt(bc.OutHandles()[0], {0.5f, 1.0f}, "leaving the first point");
    ExpectAt(bc.InHandles()[0], {-0.5f, 1.0f}, "arriving at the first point");
    engine::Vector2 p;
    const engine::Vector2 points[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    // A whole number n is the start of curve n, where the cubic puts its full weight on point n,
    // so the handles have no say here.
    for (int i = 0; i < 4; ++i) {
        bc.Evaluate(static_cast<float>(i), p);
        ExpectAt(p, points[i], "a point itself");
    }
    // The cubic's weights at one half are 0.125, 0.375, 0.375, 0.125 over (0, 1), (0.5, 1), (1,
    // 0.5), (1, 0). For x that is 0 + 0.1875 + 0.375 + 0.125 = 0.6875, and y is the same by
    // symmetry.
    bc.Evaluate(0.5f, p);
    ExpectAt(p, {0.6875f, 0.6875f}, "the first curve's middle");

    // Along the ring by distance: 0 and the total are both the first point.
    const float total = bc.CalculateRelativeLength();
    // The four curves are turned copies of each other, so each has a quarter of the total. A
    // quarter of the way is therefore point 1, a half is point 2, and an eighth is the middle of
    // the first curve. The last two rows go outside the range on either side and still give the
    // first point.
    const struct {
        float at;
        engine::Vector2 want;
    } along[] = {{0.0f, {0, 1}},
                 {total, {0, 1}},
                 {total * 0.25f, {1, 0}},
                 {total * 0.5f, {0, -1}},
                 {total * 0.125f, {0.6875f, 0.6875f}},
                 {-1.0f, {0, 1}},
                 {total * 2.0f, {0, 1}}};
    for (const auto& a : along) {
        bc.EvaluateRelative(a.at, p);
        ExpectAt(p, a.want, "by distance");
    }

    // A scale of 0 makes a corner: the handles sit on the point.
    bc.ScaleTangents(1, 0.0f);
    ExpectAt(bc.InHandles()[1], {1, 0}, "corner in");
    ExpectAt(bc.OutHandles()[1], {1, 0}, "corner out");
    // With the handles on the point the curve only loses its smooth turn there; a cubic still
    // begins exactly at its first control point.
    bc.Evaluate(1.0f, p);
    ExpectAt(p, {1, 0}, "the path still passes through it");
}

// All the families share one call shape: time, start, change, duration. The pointer type also
// picks the overload, since CubicEaseIn has a one-argument form too.
TEST(LabEase, EveryFamilyStartsOnItsStartAndLandsOnItsEnd) {
    using F = float (*)(float, float, float, float);
    // The default tolerance holds for rows that give none. The two elastic rows need more: 0.6 /
    // 1024 is about 0.0006, which is over 1e-5 but under 1e-3.
    const struct {
        const char* name;
        F ease;
        // (Penner's elastic in and in-out have no start case: 2^-10 of the change is left there)
        float startTolerance = 1e-5f;
    } families[] = {
        {"Linear", &Ease::Linear},
        {"ExpoEaseOut", &Ease::ExpoEaseOut},
        {"ExpoEaseIn", &Ease::ExpoEaseIn},
        {"ExpoEaseInOut", &Ease::ExpoEaseInOut},
        {"ExpoEaseOutIn", &Ease::ExpoEaseOutIn},
        {"CircEaseOut", &Ease::CircEaseOut},
        {"CircEaseIn", &Ease::CircEaseIn},
        {"QuadEaseOut", &Ease::QuadEaseOut},
        {"QuadEaseIn", &Ease::QuadEaseIn},
        {"QuadEaseInOut", &Ease::QuadEaseInOut},
        {"SineEaseOut", &Ease::SineEaseOut},
        {"SineEaseIn", &Ease::SineEaseIn},
        {"SineEaseInOut", &Ease::SineEaseInOut},
        {"CubicEaseOut", &Ease::CubicEaseOut},
        {"CubicEaseIn", &Ease::CubicEaseIn},
        {"QuartEaseOut", &Ease::QuartEaseOut},
        {"QuintEaseOut", &Ease::QuintEaseOut},
        {"ElasticEaseOut", &Ease::ElasticEaseOut},
        {"ElasticEaseIn", &Ease::ElasticEaseIn, 1e-3f},
        {"ElasticEaseInOut", &Ease::ElasticEaseInOut, 1e-3f},
        {"ElasticEaseOutIn", &Ease::ElasticEaseOutIn},
        {"BounceEaseOut", &Ease::BounceEaseOut},
        {"BounceEaseIn", &Ease::BounceEaseIn},
        {"BackEaseOut", &Ease::BackEaseOut},
        {"BackEaseIn", &Ease::BackEaseIn},
    };
    for (const auto& f : families) {
        // The change is negative, so the value falls from 1.6 to 1.6 - 0.6 = 1.0; a curve that
        // only worked for rising values would show up here.
        EXPECT_NEAR(f.ease(0.0f, 1.6f, -0.6f, 1.2f), 1.6f, f.startTolerance) << f.name << " at its start";
        EXPECT_NEAR(f.ease(1.2f, 1.6f, -0.6f, 1.2f), 1.0f, 1e-5f) << f.name << " at its end";
    }
    // Exactly, where the lab compares: the elastic pop lands on 1.0, the exponential ends on b + c.
    EXPECT_EQ(Ease::ElasticEaseOut(1.2f, 1.6f, -0.6f, 1.2f), 1.0f);
    EXPECT_EQ(Ease::ElasticEaseOut(0.0f, 1.6f, -0.6f, 1.2f), 1.6f);
    // The exponential never reaches its limit by itself: 1 - 2^-10 is about 0.999 at t = d, so an
    // exact 1.0 needs the end to be treated as its own case.
    EXPECT_EQ(Ease::ExpoEaseOut(0.8f, 0.0f, 1.0f, 0.8f), 1.0f);
    // The same holds at the other end: 2 + 3 * 2^-10 would be about 2.003 at t = 0, not the exact
    // start.
    EXPECT_EQ(Ease::ExpoEaseIn(0.0f, 2.0f, 3.0f, 4.0f), 2.0f);
    EXPECT_EQ(Ease::BounceEaseOut(4.0f, 2.0f, 3.0f, 4.0f), 5.0f);
}

TEST(LabVectorHelpers, UnitOnAnEllipseMulAndTheDepthHelpers) {
    // The angle is a quarter turn from up towards right, so x gets the whole first radius and y
    // none of the second: (3, 0). At angle 0 below it is the second radius that counts.
    const engine::Vector2 e = Vec2::Unit(1.5707964f, 3.0f, 2.0f);
    EXPECT_NEAR(e.x, 3.0f, 1e-5f);
    EXPECT_NEAR(e.y, 0.0f, 1e-5f);
    const engine::Vector2 top = Vec2::Unit(0.0f, 3.0f, 2.0f);
    EXPECT_NEAR(top.y, 2.0f, 1e-6f);
    EXPECT_EQ(Vec2::Mul({2.0f, -3.0f}, {4.0f, 5.0f}), engine::Vector2(8.0f, -15.0f));
    // New replaces the depth, 3 becoming 9, while AddToZ below adds to it, 3 + 4 = 7.
    EXPECT_EQ(Vec3::New(engine::Vector3(1.0f, 2.0f, 3.0f), 9.0f), engine::Vector3(1.0f, 2.0f, 9.0f));
    EXPECT_EQ(Vec3::Single(2.5f), engine::Vector3(2.5f));
    EXPECT_EQ(Vec3::AddToZ({1.0f, 2.0f, 3.0f}, 4.0f), engine::Vector3(1.0f, 2.0f, 7.0f));
    EXPECT_EQ(Vec3::AddToY({1.0f, 2.0f, 3.0f}, -2.0f), engine::Vector3(1.0f, 0.0f, 3.0f));
}

TEST(LabAnnotations, TheyKeepTheirArgumentsAndTheMaskReadsBitsModulo32) {
    std::vector<std::string> names;
    for (int i = 0; i < 40; ++i) names.push_back("E" + std::to_string(i));
    // Starting at index 2 leaves 38 of the 40 names, E2 to E39, which is still more than a 32-bit
    // mask can hold, so both the offset and the cut are put to use.
    const EnumMaskAttribute mask(names, 2);
    ASSERT_EQ(mask.names().size(), 32u) << "cut to 32";
    EXPECT_EQ(mask.names()[0], "E2") << "from the starting index";
    // The index is counted in the list passed in, so E7 is 7 even though the mask above starts at
    // E2. An unknown name gives -1.
    EXPECT_EQ(EnumMaskAttribute::GetEnumIndex("E7", names), 7);
    EXPECT_EQ(EnumMaskAttribute::GetEnumIndex("E99", names), -1);
    // 35 modulo 32 is 3, the one bit set in the mask, while 4 asks for its neighbour.
    EXPECT_TRUE(EnumMaskAttribute::EnumInMaskedAttribute(35, 1 << 3)) << "35 modulo 32";
    EXPECT_FALSE(EnumMaskAttribute::EnumInMaskedAttribute(4, 1 << 3));
    // The argument types choose the constructor, and that choice sets useFloat: 1 and 1.0f are not
    // interchangeable here.
    EXPECT_FALSE(MinMaxRangeAttribute(1, 5).useFloat);
    EXPECT_TRUE(MinMaxRangeAttribute(1.0f, 5.0f).useFloat);
    const PercentRangeAttribute percent(0.2f, 0.8f);
    EXPECT_EQ(percent.Min, 0.2f);
    EXPECT_EQ(InspectorNoteAttribute("Head", "Body").message, "Body");
    EXPECT_EQ(IntListAttribute({"a", "b"}, {1, 2}).Values[1], 2);
}

// The type passes itself to its base, so Instance() is its own. OtherHelpedThing below is a plain
// component, used as a host that leaves that instance alone.
class HelpedThing : public SingleBehaviour<HelpedThing> {};
class OtherHelpedThing : public engine::Component {};

using LabObjectHelpers = engine::testing::EngineFixture;

TEST_F(LabObjectHelpers, ChildrenComponentsAndTheComplaintsOfMissingOnes) {
    auto parent = engine::GameObject::Create("Parent");
    parent->SetLayer(8);
    // The parent is moved and scaled so that the child's local values mean something: a child that
    // kept its world pose would have local position (-1.5, -2, -2.5) and scale 0.5 instead of 0
    // and 1.
    parent->transform()->SetPosition({3.0f, 4.0f, 5.0f});
    parent->transform()->SetLocalScale(engine::Vector3(2.0f));
    auto child = ExtensionMethods::AddChild(parent);
    EXPECT_EQ(child->name(), "go");
    EXPECT_EQ(child->transform()->parent(), parent->transform());
    EXPECT_EQ(child->transform()->localPosition(), engine::Vector3(0.0f));
    EXPECT_EQ(child->transform()->localScale(), engine::Vector3(1.0f));
    EXPECT_EQ(child->layer(), 8);

    auto host = parent->AddComponent<OtherHelpedThing>();
    // Given a component rather than an object, the new child goes under that component's object
    // and is named after the type it carries.
    auto made = ExtensionMethods::AddChild<HelpedThing>(*host);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->gameObject()->name(), ExtensionMethods::TypeName(typeid(HelpedThing)));
    EXPECT_EQ(made->transform()->parent(), parent->transform());

    EXPECT_EQ(ExtensionMethods::GetOrAddComponent<OtherHelpedThing>(*host), host);
    auto added = ExtensionMethods::GetOrAddComponent<HelpedThing>(*host);
    EXPECT_TRUE(added);
    // A second call has to find what the first one added; returning another component would mean
    // duplicates piling up on each call.
    EXPECT_EQ(ExtensionMethods::GetOrAddComponent<HelpedThing>(*host), added);

    // This object has neither the component nor children, so each lookup below comes back empty
    // and leaves a log entry instead of stopping the program.
    auto lonely = engine::GameObject::Create("Lonely")->AddComponent<OtherHelpedThing>();
    EXPECT_FALSE(ExtensionMethods::GetRequiredComponent<HelpedThing>(*lonely));
    EXPECT_FALSE(ExtensionMethods::GetRequiredComponentInChildren<HelpedThing>(*lonely));
    EXPECT_TRUE(ExtensionMethods::GetRequiredComponentsInChildren<HelpedThing>(*lonely).empty());
    const std::string type = ExtensionMethods::TypeName(typeid(HelpedThing));
    // The three texts differ, so each count of 1 stands for one of the three calls above.
    EXPECT_EQ(CountLogs(engine::LogType::Log, "Required component " + type + " is missing on Lonely"), 1);
    EXPECT_EQ(
        CountLogs(engine::LogType::Log, "Required component " + type + "is missing amongst the children of Lonely"), 1);
    EXPECT_EQ(
        CountLogs(engine::LogType::Log, "Required components " + type + "is missing amongst the children of Lonely"),
        1);
    EXPECT_TRUE(ExtensionMethods::GetRequiredComponentInChildren<HelpedThing>(*host)) << "a child's counts";
}

TEST_F(LabObjectHelpers, AnyDisableOfASingleInstanceTypeClearsItsInstance) {
    auto a = engine::GameObject::Create("A")->AddComponent<HelpedThing>();
    auto b = engine::GameObject::Create("B")->AddComponent<HelpedThing>();
    // The latest to be enabled holds the instance, so B has replaced A although A is still on.
    EXPECT_EQ(HelpedThing::Instance(), b);
    a->SetEnabled(false);
    EXPECT_FALSE(HelpedThing::Instance()) << "even though B is still enabled";
    // Switching A on again claims the instance anew. B was enabled all the time but doesn't get it
    // back by itself.
    a->SetEnabled(true);
    EXPECT_EQ(HelpedThing::Instance(), a);
}

} // namespace
} // namespace Zintra
