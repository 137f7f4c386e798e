// The transform, scene-object and camera helpers on real objects and cameras: conversions between
// two transforms' spaces, copying poses, every match of a name pattern in depth-first order, layers
// set through switched-off children, the reprojection between two cameras, and the cache's
// property writes by id.
#include "games/sushi/kit/Materials.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <string>
#include <vector>

namespace Maroki {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

using TransformHelpersTest = engine::testing::EngineFixture;

// Compares each component with an absolute tolerance, so one wrong axis shows up by itself; `what`
// names the table row in the failure message.
void TransformHelpersNear(const Vector3& got, const Vector3& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-4f) << what;
}

TEST_F(TransformHelpersTest, PointsVectorsAndDirectionsMoveBetweenTwoSpaces) {
    // `from` turned a quarter about y, moved and doubled; `to` moved and halved.
    auto from = GameObject::Create("From")->transform();
    // These are world values on an object without a parent, so they are its local ones too.
    from->SetPositionAndRotation({1, 2, 3}, engine::Quat::Euler(0, 90, 0));
    from->SetLocalScale(Vector3(2.0f));
    auto to = GameObject::Create("To")->transform();
    to->SetPosition({0, 0, 10});
    to->SetLocalScale(Vector3(0.5f));
    const Vector3 p{1, 0, 0};
    // Both sides of each row are worked out while the table is built, so the two transforms must
    // be fully set up before it. For the point row, p goes to (1, 2, 3) + (0, 0, -2) = (1, 2, 1)
    // in the world, then ((1, 2, 1) - (0, 0, 10)) / 0.5 = (2, 4, -18) in the space of `to`.
    const struct {
        const char* name;
        Vector3 got, want;
    } cases[] = {
        {"point", TransformExtensions::ConvertPointFrom(*from, p, *to),
         to->InverseTransformPoint(from->TransformPoint(p))},
        {"point, receiver first", TransformExtensions::ConvertPointTo(*to, p, *from),
         TransformExtensions::ConvertPointFrom(*from, p, *to)},
        // The quarter turn takes +x to -z; doubled, then halved twice over: (0, 0, -4).
        {"vector", TransformExtensions::ConvertVectorFrom(*from, p, *to), {0, 0, -4}},
        {"vector, receiver first", TransformExtensions::ConvertVectorTo(*to, p, *from), {0, 0, -4}},
        // A direction turns and keeps its length.
        {"direction", TransformExtensions::ConvertDirectionFrom(*from, p, *to), {0, 0, -1}},
        {"direction, receiver first", TransformExtensions::ConvertDirectionTo(*to, p, *from), {0, 0, -1}},
    };
    for (const auto& c : cases) TransformHelpersNear(c.got, c.want, c.name);
    // The point lands where both transforms agree in world space.
    TransformHelpersNear(to->TransformPoint(cases[0].got), from->TransformPoint(p), "same world point");
}

TEST_F(TransformHelpersTest, CopyingAPoseTakesPositionRotationAndTheChosenScale) {
    // The scaled parent is what tells local from lossy scale: a local (1, 2, 1) under a parent of
    // 3 is (3, 6, 3) in the world. Without it the last two rows would expect the same value.
    auto parent = GameObject::Create("Parent")->transform();
    parent->SetLocalScale(Vector3(3.0f));
    auto source = GameObject::Create("Source")->transform();
    source->SetParent(parent, false);
    source->SetPositionAndRotation({4, 5, 6}, engine::Quat::Euler(10, 20, 30));
    source->SetLocalScale({1, 2, 1});
    // The three copy functions share one signature, so a function pointer lets a single loop run
    // them all.
    const struct {
        const char* name;
        void (*copy)(engine::Transform&, const engine::Transform&);
        Vector3 scale;
    } cases[] = {{"TR", &TransformExtensions::CopyTR, {7, 7, 7}},
                 {"TRS", &TransformExtensions::CopyTRS, {1, 2, 1}},
                 {"TRS lossy", &TransformExtensions::CopyTRSLossy, {3, 6, 3}}};
    for (const auto& c : cases) {
        auto target = GameObject::Create("Target")->transform();
        // A scale of 7 occurs nowhere in the source, so a copy that leaves the scale alone is told
        // from one that writes it. The target has no parent, so its local scale is also its world
        // scale.
        target->SetLocalScale(Vector3(7.0f));
        c.copy(*target, *source);
        TransformHelpersNear(target->position(), source->position(), c.name);
        // A quaternion and its negative are the same rotation, so the dot product may come out
        // near 1 or near -1; the absolute value accepts both.
        EXPECT_NEAR(std::abs(glm::dot(target->rotation(), source->rotation())), 1.0f, 1e-5f) << c.name;
        TransformHelpersNear(target->localScale(), c.scale, c.name);
    }
}

TEST_F(TransformHelpersTest, EveryMatchIsFoundDepthFirstAndLayersReachSwitchedOffChildren) {
    // Key / (Keyboard / (Monkey), Lid), Turkey: a child's whole subtree before the next child.
    auto root = GameObject::Create("Key");
    // Returns the new child so that deeper ones can hang from it. The order of the calls sets the
    // order of the siblings, and the expected lists below depend on it.
    auto add = [](const Ref<GameObject>& parent, const char* name) {
        auto go = GameObject::Create(name);
        go->transform()->SetParent(parent->transform());
        return go;
    };
    auto keyboard = add(root, "Keyboard");
    auto monkey = add(keyboard, "Monkey");
    add(root, "Lid");
    auto turkey = add(root, "Turkey");
    // Switched off once it is in the tree: both the name search and the layer change must still
    // reach it.
    monkey->SetActive(false);
    // Joins the names with commas in the order found, so one string comparison checks the matches
    // and their order together. No match gives an empty string.
    auto names = [](const std::vector<Ref<engine::Transform>>& found) {
        std::string out;
        for (const auto& t : found) out += (out.empty() ? "" : ",") + t->gameObject()->name();
        return out;
    };
    // The expression may match anywhere in a name and case counts: "^K" takes Key and Keyboard,
    // but not Turkey with its inner k. Clearing `self` drops only the root from the result.
    const struct {
        const char* expression;
        bool self;
        const char* found;
    } cases[] = {{"ey", true, "Key,Keyboard,Monkey,Turkey"},
                 {"ey", false, "Keyboard,Monkey,Turkey"},
                 {"^K", true, "Key,Keyboard"},
                 {"zebra", true, ""},
                 {"(", true, ""}}; // an expression that does not compile matches nothing
    for (const auto& c : cases)
        EXPECT_EQ(names(TransformExtensions::FindAllMatchingRecursively(root->transform(), c.expression, c.self)),
                  c.found)
            << c.expression;

    SceneObjectExtensions::SetLayerRecursively(*root, 7);
    for (const auto& go : {root, keyboard, monkey, turkey}) EXPECT_EQ(go->layer(), 7) << go->name();

    // Turkey has no camera yet, so the first call has to add one and the second has to find that
    // same one.
    auto camera = SceneObjectExtensions::GetComponentOrCreate<engine::Camera>(*turkey);
    ASSERT_TRUE(camera);
    EXPECT_EQ(SceneObjectExtensions::GetComponentOrCreate<engine::Camera>(*turkey).get(), camera.get())
        << "the one there, not a second";
}

TEST_F(TransformHelpersTest, AReprojectedPointKeepsItsScreenPlaceAndDepth) {
    auto a = GameObject::Create("A")->AddComponent<engine::Camera>();
    // Camera A keeps its default rotation and looks along +z, so the three points below lie 1, 10
    // and 30 units in front of it.
    a->transform()->SetPosition({0, 0, -10});
    auto b = GameObject::Create("B")->AddComponent<engine::Camera>();
    b->transform()->SetPositionAndRotation({5, 1, 0}, engine::Quat::Euler(0, 30, 0));
    // With a different field of view as well as another pose, the same screen place and depth
    // means a different world offset, so a plain change of camera space would not pass.
    b->SetFieldOfView(30.0f);
    for (const Vector3 pos : {Vector3{0, 0, -9}, Vector3{1, 2, 0}, Vector3{-3, 0.5f, 20}}) {
        const Vector3 onA = a->WorldToScreenPoint(pos);
        // `out` is again a world position: the one that camera B shows where camera A shows `pos`.
        const Vector3 out = CameraExtensions::Reproject(*a, *b, pos);
        const Vector3 onB = b->WorldToScreenPoint(out);
        EXPECT_NEAR(onB.x, onA.x, 1e-2f);
        EXPECT_NEAR(onB.y, onA.y, 1e-2f);
        EXPECT_NEAR(onB.z, onA.z, 1e-3f) << "the same depth in front of the target camera";
        EXPECT_GT(onB.z, 0.0f);
    }
}

TEST_F(TransformHelpersTest, SmallVectorAndCacheHelpers) {
    // The fixed seed makes the 200 draws the same on every run, so a failure can be repeated.
    engine::Random::InitState(3);
    for (int i = 0; i < 200; ++i) {
        const float v = Vector2Extensions::Random({-1.5f, 2.0f});
        // ASSERT ends the test at the first value out of range instead of reporting up to 200 of
        // them.
        ASSERT_GE(v, -1.5f);
        ASSERT_LE(v, 2.0f);
    }
    const engine::Ray ray({0, 0, 0}, {0, 0, 1});
    // The ray runs along z, so only x and y count: the square root of 9 + 16 is 5, and the 100
    // along the ray drops out.
    EXPECT_FLOAT_EQ(Vector3Extensions::DistanceToRay({3, 4, 100}, ray), 5.0f);
    EXPECT_FLOAT_EQ(Vector3Extensions::DistanceToRay({0, 0, -7}, ray), 0.0f) << "the line, both ways";
    // The first candidate is about 1.41 away and the other two are 0.1 away. Those two are equal,
    // so the test holds whichever of them wins the tie.
    EXPECT_EQ(Vector3Extensions::FindClosestVector({1, 0, 0}, {{0, 1, 0}, {1, 0.1f, 0}, {1, 0.1f, 0.0f}}),
              Vector3(1, 0.1f, 0));

    auto shared = engine::MakeRef<engine::Material>(engine::Shader::Find("Unlit/Color"));
    MaterialCache cache;
    // The setters of the cache write to the copy handed out here. The checks below read the copy
    // and the shared material separately to show that only the copy changes.
    auto copy = cache.Get(shared);
    const int id = engine::Shader::PropertyToID("_Glow");
    cache.SetInt(id, 3);
    EXPECT_FLOAT_EQ(cache.GetFloat(id), 3.0f);
    EXPECT_FLOAT_EQ(copy->GetFloat(id), 3.0f);
    EXPECT_FLOAT_EQ(shared->GetFloat(id), 0.0f) << "the shared material untouched";
    cache.SetVector(id, {1, 2, 3, 4});
    EXPECT_EQ(copy->GetVector(id), engine::Vector4(1, 2, 3, 4));
    int seen = 0;
    // The copy adds 1 and any other material adds 100, so a total of 1 proves that the copy was
    // visited exactly once and nothing else was.
    MaterialCache::ForEachDelegate count = [&](const Ref<engine::Material>& m) { seen += m == copy ? 1 : 100; };
    cache.ForEachMaterial(count);
    EXPECT_EQ(seen, 1);
}

} // namespace
} // namespace Maroki
