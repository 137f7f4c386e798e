// The extension helpers: each helper's table of results (the misnamed Rect.Scale kept), the
// searches over a real object tree in depth-first order, the tree walks over inactive objects,
// camera rays onto a plane, curves, colours, directions and the shared list generator.
#include "games/plant_lab/base/CameraExtensions.h"
#include "games/plant_lab/base/Color32Extensions.h"
#include "games/plant_lab/base/CurveExtensions.h"
#include "games/plant_lab/base/Direction.h"
#include "games/plant_lab/base/IListExtensions.h"
#include "games/plant_lab/base/RectExtensions.h"
#include "games/plant_lab/base/TransformExtensions.h"
#include "games/plant_lab/base/VectorExtensions.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Gruvio {
namespace {

using ExtensionsTest = engine::testing::EngineFixture;
using R = RectExtensions;

TEST_F(ExtensionsTest, DirectionsAndPersonalitiesGiveTheirTables) {
    struct Case {
        Direction d, opposite;
    };
    for (const Case& c :
         {Case{Direction::Left, Direction::Right}, Case{Direction::Up, Direction::Down},
          Case{Direction::UpLeft, Direction::DownRight}, Case{Direction::DownLeft, Direction::UpRight}}) {
        // Each pair is checked both ways, so the four rows cover eight directions.
        EXPECT_EQ(DirectionExtensions::OppositeDirection(c.d), c.opposite);
        EXPECT_EQ(DirectionExtensions::OppositeDirection(c.opposite), c.d);
    }
    // Neither AllAxes nor None has an opposite. Both give None and log an error, which makes the
    // count of 2 below; the valid pairs above must therefore have logged nothing.
    EXPECT_EQ(DirectionExtensions::OppositeDirection(Direction::AllAxes), Direction::None);
    EXPECT_EQ(DirectionExtensions::OppositeDirection(Direction::None), Direction::None);
    EXPECT_EQ(CountLogs(engine::LogType::Error, "Invalid connection"), 2);
    struct FromVector {
        engine::Vector2 v;
        Direction d;
    };
    // The sign of x decides whenever x is not 0, however large y is: (-1, 5) is Left and (0.2, -9)
    // is Right. The sign of y counts just for x = 0, and the zero vector gives None.
    for (const FromVector& c : {FromVector{{-1, 5}, Direction::Left}, FromVector{{0, -0.1f}, Direction::Down},
                                FromVector{{0.2f, -9}, Direction::Right}, FromVector{{0, 3}, Direction::Up},
                                FromVector{{0, 0}, Direction::None}})
        EXPECT_EQ(DirectionExtensions::DirectionFromVector(c.v), c.d);
    const float values[] = {0, 0.25f, 0.5f, 0.75f, 1, 1.25f};
    // The value rises by 0.25 a step and is not held at 1: 5 gives 1.25.
    for (int p = 0; p <= 5; ++p) EXPECT_FLOAT_EQ(PersonalityTypeExtensions::AnimatorValue(p), values[p]) << p;
}

TEST_F(ExtensionsTest, ColoursPackIntoOneIntegerAndBack) {
    const engine::Color32 orange(255, 128, 0, 255);
    // Red is the highest byte and alpha the lowest: FF 80 00 FF is 4286578943 unsigned, and less
    // 2^32 that is -8388353 as a signed integer. A red of 128 or more thus gives a negative
    // number, which has to survive the way back.
    EXPECT_EQ(Color32Extensions::ToInt(orange), -8388353);
    EXPECT_EQ(Color32Extensions::ColorFromInt(-8388353), orange);
    EXPECT_EQ(Color32Extensions::ToHexString(orange), "#FF8000");
    // Each channel keeps two digits, so 10 becomes 0A, and alpha is not written.
    EXPECT_EQ(Color32Extensions::ToHexString({10, 171, 205, 0}), "#0AABCD");
    // The sum of the absolute channel differences, 638; counting alpha would add another 255.
    EXPECT_EQ(Color32Extensions::Distance(orange, {0, 0, 255, 0}), 255 + 128 + 255) << "alpha ignored";
}

TEST_F(ExtensionsTest, RectanglesGiveTheirTables) {
    const engine::Rect r(0, 0, 10, 10);
    struct Case {
        const char* name;
        bool got, expected;
    };
    // The calls run while the table is built, and the loop only compares. The circle in r has its
    // centre at (5, 5) and radius 5: the point (0.5, 0.5) lies about 6.36 away, the box's corner
    // (4, 4) about 1.41. A point's margin widens the rectangle, whereas the epsilon between two
    // rectangles does not bridge a gap: 0.05 apart under an epsilon of 0.1 is still no hit.
    const Case cases[] = {
        {"a border point is not inside", R::HitTest(r, engine::Vector2(0, 5)), false},
        {"a point inside", R::HitTest(r, engine::Vector2(5, 5)), true},
        {"inside with a margin", R::HitTest(r, engine::Vector2(-0.5f, 5), 1.0f), true},
        {"touching rectangles do not overlap", R::HitTest(r, engine::Rect(10, 0, 5, 5)), false},
        {"overlapping ones do", R::HitTest(r, engine::Rect(9, 9, 5, 5)), true},
        {"a rectangle contains itself", R::Contains(r, r), true},
        {"not one sticking out", R::Contains(r, engine::Rect(5, 5, 6, 1)), false},
        {"10 x 10.001 is not square", R::HitTestCircular(engine::Rect(0, 0, 10, 10.001f), engine::Vector2(5, 5)),
         false},
        {"the centre is in the circle", R::HitTestCircular(r, engine::Vector2(5, 5)), true},
        {"a corner is not", R::HitTestCircular(r, engine::Vector2(0.5f, 0.5f)), false},
        {"a box with a corner in the circle", R::HitTestCircular(r, engine::Rect(4, 4, 20, 20)), true},
        {"epsilon test: apart by more than epsilon", R::HitTest(r, engine::Rect(10.5f, 0, 5, 5), 0.1f), false},
        {"epsilon test: within epsilon", R::HitTest(r, engine::Rect(10.05f, 0, 5, 5), 0.1f), false},
        {"epsilon test: overlapping", R::HitTest(r, engine::Rect(5, 5, 5, 5), 0.1f), true},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.name;
    // The factor times the size is added to the size, 10 + 2 * 10 = 30, and the centre stays at
    // (5, 5). Callers must not expect a factor of 1 to leave the rectangle as it is.
    EXPECT_EQ(R::Scale(r, 2), engine::Rect(-10, -10, 30, 30)) << "a factor of 2 triples the size";
    // The margin goes on each side, so the size grows by twice as much.
    EXPECT_EQ(R::Expand(r, 1), engine::Rect(-1, -1, 12, 12));
    // The smallest rectangle around both: x runs from 0 to 25, y from -5 to 10.
    EXPECT_EQ(R::Encapsulate(r, engine::Rect(5, -5, 20, 1)), engine::Rect(0, -5, 25, 15));
    EXPECT_EQ(R::Encapsulate(r, engine::Vector2(-2, 12)), engine::Rect(-2, 0, 12, 12));
    EXPECT_EQ(R::Translate(r, 1, 2), engine::Rect(1, 2, 10, 10));
    // Position and size are blended separately: the width goes from 10 toward 0 and is 5 halfway,
    // the height from 10 toward 20 and is 15.
    EXPECT_EQ(R::Lerp(r, engine::Rect(10, 10, 0, 20), 0.5f), engine::Rect(5, 5, 5, 15));
    EXPECT_EQ(R::Lerp(r, engine::Rect(10, 10, 0, 20), 3), engine::Rect(10, 10, 0, 20)) << "clamped";
    EXPECT_EQ(R::RectWithCenterAndSize({5, 5}, {2, 4}), engine::Rect(4, 3, 2, 4));
    // Bounds takes a centre and a full size, so the lower corner is (1 - 2, 2 - 3); z is dropped.
    EXPECT_EQ(R::RectFromBounds(engine::Bounds({1, 2, 3}, {4, 6, 8})), engine::Rect(-1, -1, 4, 6));
    // The second rectangle spans x from -3 to 2, so its right edge lies 2 beyond r's left edge
    // along (1, 0).
    EXPECT_FLOAT_EQ(R::Displacement(r, engine::Rect(-3, 0, 5, 5), {1, 0}), 2) << "reaching 2 into r from the left";
    // Its right edge is at -25, and the gap is reported as 0, not as a negative number.
    EXPECT_FLOAT_EQ(R::Displacement(r, engine::Rect(-30, 0, 5, 5), {1, 0}), 0) << "not reaching: 0";
    EXPECT_EQ(R::DebugLimitsString(engine::Rect(0.5f, -1, 2, 3)), "xMin: 0.5 xMax: 2.5 yMin: -1 yMax: 2");
    EXPECT_EQ(Vector3Extensions::ClampedIntoRect({20, -3, 7}, r), engine::Vector3(10, 0, 7));
}

TEST_F(ExtensionsTest, VectorsCurvesAndTheListGenerator) {
    struct Case {
        engine::Vector3 euler;
        bool nonAligned;
    };
    // The limit is 10 degrees of remainder. 95 leaves 5 and passes, 355 leaves 85 and does not,
    // and exact quarter turns leave 0. The rows put the odd angle on different axes, as one axis
    // out of line is enough.
    for (const Case& c : {Case{{95, 0, 0}, false}, Case{{-5, 0, 0}, false}, Case{{0, 85, 0}, true},
                          Case{{0, 0, 355}, true}, Case{{180, 270, -90}, false}})
        EXPECT_EQ(Vector3Extensions::IsNonAlignedRotation(c.euler), c.nonAligned)
            << c.euler.x << c.euler.y << c.euler.z;
    EXPECT_EQ(Vector3Extensions::Sign({0, -2, 3}), engine::Vector3(1, -1, 1));
    EXPECT_TRUE(Vector3Extensions::IsNonUniformScaling({1, 1, 2}));
    EXPECT_FALSE(Vector3Extensions::IsNonUniformScaling({2, 2, 2}));
    // 2 + (4 - 2) * 1.5 = 5, beyond the upper end of 4.
    EXPECT_FLOAT_EQ(Vector2Extensions::Lerp({2, 4}, 1.5f), 5) << "not clamped";

    engine::AnimationCurve empty;
    // A curve without keys gives 0 for both, so callers need not test for it first.
    EXPECT_EQ(AnimationCurveExtensions::Duration(empty), 0);
    EXPECT_EQ(AnimationCurveExtensions::EndValue(empty), 0);
    engine::AnimationCurve curve({{0, 3}, {0.4f, 1}, {2.5f, 7}});
    // The last key supplies both the duration, its time 2.5, and the end value 7; the first key
    // supplies the start value.
    EXPECT_FLOAT_EQ(AnimationCurveExtensions::Duration(curve), 2.5f);
    EXPECT_FLOAT_EQ(AnimationCurveExtensions::StartValue(curve), 3);
    EXPECT_FLOAT_EQ(AnimationCurveExtensions::EndValue(curve), 7);
    EXPECT_FLOAT_EQ(MinMaxCurveExtensions::GetValue(engine::MinMaxCurve(4.5f)), 4.5f);
    // A curve made of two constants draws a value between them, so only the range can be checked,
    // over several draws, with both ends allowed.
    for (int i = 0; i < 20; ++i) {
        const float v = MinMaxCurveExtensions::GetValue(engine::MinMaxCurve(2, 3));
        EXPECT_GE(v, 2);
        EXPECT_LE(v, 3);
    }

    for (std::vector<int> small : {std::vector<int>{}, std::vector<int>{4}}) {
        // A copy of the shared generator, taken before the shuffle. Its next number equals the
        // shared one's just when Shuffle has drawn nothing; a needless draw would shift the
        // results of everything that uses the generator later.
        engine::RandomStream before = IListExtensions::rng();
        IListExtensions::Shuffle(small);
        EXPECT_EQ(IListExtensions::rng().Next(), before.Next()) << "fewer than two elements draw nothing";
    }
    std::vector<int> list = {0, 1, 2, 3, 4, 5, 6, 7};
    IListExtensions::Shuffle(list);
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    // Sorting before comparing checks that no element was lost or doubled, without relying on a
    // particular shuffled order.
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

// root
//   hip_jnt
//     knee_l_jnt_phys
//       foot
//     (inactive) knee_r_jnt_phys
//   root_jnt_anim
TEST_F(ExtensionsTest, SearchesAndWalksGoDepthFirstOverTheTree) {
    // A null parent leaves the object without one, as for the root here and the separate "moved"
    // object below.
    auto make = [](const char* name, const engine::Ref<engine::GameObject>& parent) {
        auto go = engine::GameObject::Create(name);
        if (parent) go->transform()->SetParent(parent->transform());
        return go;
    };
    // The order of creation sets the order of siblings, and the expected lists below depend on it:
    // hip_jnt comes before root_jnt_anim, and the left knee before the right.
    auto root = make("root", nullptr);
    auto hip = make("hip_jnt", root);
    auto kneeL = make("knee_l_jnt_phys", hip);
    make("foot", kneeL);
    auto kneeR = make("knee_r_jnt_phys", hip);
    // Inactive, to tell the searches, which still find it, from the action walk, which here leaves
    // it out.
    kneeR->SetActive(false);
    make("root_jnt_anim", root);
    auto names = [](const std::vector<engine::Ref<engine::Transform>>& ts) {
        std::vector<std::string> out;
        for (auto& t : ts) out.push_back(t->gameObject()->name());
        return out;
    };
    using T = TransformExtensions;
    const auto rt = root->transform();
    EXPECT_FALSE(T::FindRecursively(rt, "root", false)) << "itself only when asked";
    EXPECT_EQ(T::FindRecursively(rt, "root", true).get(), rt.get());
    EXPECT_EQ(T::FindRecursively(rt, "foot", false)->gameObject()->name(), "foot");
    EXPECT_FALSE(T::FindRecursively(rt, "Foot", false)) << "ordinal comparison";
    // Both knees match; the left one is returned because it comes first in the walk.
    EXPECT_EQ(T::FindMatchingRecursively(rt, ".*knee.*phys", false)->gameObject()->name(), "knee_l_jnt_phys");
    EXPECT_EQ(T::FindMatchingRecursively(rt, "anim", false)->gameObject()->name(), "root_jnt_anim")
        << "a match anywhere in the name";
    // The root itself is included in the search, but its name has no "jnt", so it is not in the
    // list. The inactive right knee is.
    EXPECT_EQ(names(T::FindAllMatchingRecursively(rt, "jnt", true)),
              (std::vector<std::string>{"hip_jnt", "knee_l_jnt_phys", "knee_r_jnt_phys", "root_jnt_anim"}));
    EXPECT_EQ(T::FindMatchingInChildren(rt, "jnt")->gameObject()->name(), "hip_jnt");
    EXPECT_FALSE(T::FindMatchingInChildren(rt, "foot")) << "direct children only";
    // An invalid expression yields an empty result, not an exception that the caller would have to
    // catch.
    EXPECT_FALSE(T::FindMatchingRecursively(rt, "([", false)) << "a broken expression matches nothing";
    // Repeated repetitions would make matching take exponential time: refused, they match nothing,
    // while lazy and counted repetitions, classes and escapes still work.
    for (const std::string& unsafe : {std::string("^spi*****ne_jnt_anim$"), std::string("(.*jnt)*x"),
                                      std::string("(a+)+"), std::string("k{1,2}*"), std::string(300, 'a')})
        EXPECT_FALSE(T::NameMatches("knee_l_jnt_phys", unsafe)) << unsafe;
    // The b at the end makes the match fail, and that is where a backtracking matcher would try
    // every way of dividing the run of a's between the two nested stars.
    EXPECT_FALSE(T::NameMatches("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab", "^(a*)*$"));
    // The star and plus in "[*+]?" stand inside a class, so they are plain characters and not a
    // repetition of a repetition.
    for (const char* safe : {"^knee_.*?_jnt", "e{2}", "[*+]?knee", "\\w+_phys$", "^(knee|hip)_l?_?jnt"})
        EXPECT_TRUE(T::NameMatches("knee_l_jnt_phys", safe)) << safe;

    std::vector<std::string> visited;
    GameObjectExtensions::PerformActionRecursively(
        root, [&](const auto& go) { visited.push_back(go->name()); }, false);
    // Parents come before their children. With the last argument false the inactive right knee is
    // passed over.
    EXPECT_EQ(visited, (std::vector<std::string>{"root", "hip_jnt", "knee_l_jnt_phys", "foot", "root_jnt_anim"}));
    GameObjectExtensions::SetLayerRecursively(root, 8);
    EXPECT_EQ(kneeR->layer(), 8) << "inactive ones too";

    auto tr = make("moved", nullptr);
    // Values that differ from the source's, so that the checks below show which of them CopyTR
    // overwrites and which it leaves.
    tr->transform()->SetLocalPosition({1, 2, 3});
    tr->transform()->SetLocalScale({2, 2, 2});
    hip->transform()->SetPosition({5, 0, 0});
    // The target comes first and the source second; swapped, the hip would be moved instead.
    TransformExtensions::CopyTR(*tr->transform(), *hip->transform());
    EXPECT_EQ(tr->transform()->position(), engine::Vector3(5, 0, 0));
    EXPECT_EQ(tr->transform()->localScale(), engine::Vector3(2, 2, 2)) << "scale untouched";
    // Unlike CopyTR, this resets the scale as well, from 2 back to 1.
    TransformExtensions::ResetToPivot(*tr->transform());
    EXPECT_EQ(tr->transform()->localPosition(), engine::Vector3(0));
    EXPECT_EQ(tr->transform()->localScale(), engine::Vector3(1));
}

TEST_F(ExtensionsTest, TotalBoundsMeasuresAnInactiveObjectAsActiveAndLeavesItInactive) {
    // One triangle is enough despite the name: its corners reach from -0.5 to 0.5 on each axis, so
    // its bounds are those of a unit cube.
    auto cube = [](const char* name, engine::Vector3 at) {
        auto go = engine::GameObject::Create(name);
        auto mesh = engine::MakeRef<engine::Mesh>();
        mesh->SetVertices({{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, {0.5f, -0.5f, 0.5f}});
        mesh->SetTriangles({0, 1, 2});
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        go->AddComponent<engine::MeshRenderer>();
        go->transform()->SetPosition(at);
        return go;
    };
    auto a = cube("a", {0, 0, 0});
    auto b = cube("b", {4, 0, 0});
    b->transform()->SetParent(a->transform());
    // Switching off the parent makes b inactive in the tree as well, so neither renderer is active
    // when the bounds are asked for.
    a->SetActive(false);
    const engine::Bounds box = GameObjectExtensions::TotalBounds(a, false);
    // The measuring must leave no trace: the object has to be as inactive afterwards as it was
    // before.
    EXPECT_FALSE(a->activeSelf());
    EXPECT_NEAR(box.min().x, -0.5f, 1e-5f);
    // a covers x from -0.5 to 0.5 and b, centred at 4, from 3.5 to 4.5, so the child must be
    // counted to reach 4.5.
    EXPECT_NEAR(box.max().x, 4.5f, 1e-5f);
    EXPECT_NEAR(box.max().y, 0.5f, 1e-5f);
    // With no renderer to measure, the result is a box without size.
    EXPECT_EQ(GameObjectExtensions::TotalBounds(engine::GameObject::Create("empty"), true).extents, engine::Vector3(0));
}

TEST_F(ExtensionsTest, CameraRaysMeetPlanes) {
    auto camera = engine::GameObject::Create("camera")->AddComponent<engine::Camera>();
    // The plane z = 10, facing the camera. The middle of the viewport, (0.5, 0.5), looks straight
    // ahead along z, so the ray should meet it at (0, 0, 10).
    const engine::Plane ahead({0, 0, -1}, {0, 0, 10});
    const engine::Vector3 hit = CameraExtensions::ViewPortPositionToPositionOnPlane(*camera, {0.5f, 0.5f, 0}, ahead);
    EXPECT_NEAR(hit.x, 0, 1e-4f);
    EXPECT_NEAR(hit.y, 0, 1e-4f);
    EXPECT_NEAR(hit.z, 10, 1e-3f);
    // A plane along the ray: as good as parallel, the ray's origin.
    const engine::Ray ray({0, 0, 0}, {0, 0, 1});
    // The plane x = 0 contains the whole ray, so there is no single meeting point to compute. A
    // caller cannot tell this fallback from a real hit at the origin of the ray.
    EXPECT_EQ(CameraExtensions::RayOnPlane(ray, engine::Plane({1, 0, 0}, {0, 0, 0})), engine::Vector3(0));
    EXPECT_TRUE(CameraExtensions::IsPositionWithinFrustum(*camera, {0, 0, 10}));
    // At depth 10, a point 100 to the side is about 84 degrees off the viewing axis, outside the
    // view.
    EXPECT_FALSE(CameraExtensions::IsPositionWithinFrustum(*camera, {100, 0, 10}));
}

} // namespace
} // namespace Gruvio
