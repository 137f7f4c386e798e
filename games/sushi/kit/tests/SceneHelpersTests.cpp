// The scene helpers on real objects: an object kept over a renderer another camera draws (place,
// size, a hidden target), shuffles and random picks over ranges, the children's components, a
// component copied, a renderer's colour set, shared mesh reads, a collider's ray test out to 100
// units, a collider's outlines reduced, and a pooled effect emitting with its own overrides.
#include "games/sushi/kit/FollowCamera.h"
#include "games/sushi/kit/ParticleEffects.h"
#include "games/sushi/kit/SceneUtils.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <string>
#include <vector>

namespace Maroki {
namespace {

using SceneHelpersTest = engine::testing::EngineFixture;

// Gives a camera at a fixed place without turning it. The size is set only for an orthographic
// camera; a perspective one keeps its default field of view.
engine::Ref<engine::Camera> CameraAt(const char* name, engine::Vector3 at, bool orthographic) {
    auto go = engine::GameObject::Create(name);
    go->transform()->SetPosition(at);
    auto camera = go->AddComponent<engine::Camera>();
    camera->SetOrthographic(orthographic);
    if (orthographic) camera->SetOrthographicSize(5.0f);
    return camera;
}

// Returns the renderer and not the object, because a FollowCamera is given renderers; the tests
// reach the object through gameObject().
engine::Ref<engine::Renderer> QuadAt(const char* name, engine::Vector3 at) {
    auto quad = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Quad);
    quad->SetName(name);
    quad->transform()->SetPosition(at);
    return quad->GetComponent<engine::MeshRenderer>();
}

TEST_F(SceneHelpersTest, AFollowerKeepsOverItsTargetInPlaceAndSizeAndVanishesWithIt) {
    auto base = CameraAt("Base", {0, 0, -10}, true);
    // The target camera is a perspective one, so that an object nearer to it looks larger, and it
    // stands 100 units to the side so that the two quads are well apart.
    auto target = CameraAt("Target", {100, 0, -10}, false);
    auto follower = QuadAt("Follower", {0, 0, 0});
    auto shown = QuadAt("Shown", {100, 0, 0});
    // The object is switched off while the component is added, so that it wakes only when it is
    // switched on again, with its cameras and renderers already set. The offset is then ready
    // without a frame in between.
    follower->gameObject()->SetActive(false);
    auto follow = follower->gameObject()->AddComponent<FollowCamera>();
    follow->baseCamera = base;
    follow->targetCamera = target;
    follow->baseRenderer = follower;
    follow->targetRenderer = shown;
    follower->gameObject()->SetActive(true);
    ASSERT_NEAR(glm::length(follow->offset()), 0.0f, 1e-3f) << "both in the middle of their screens";

    // In the third row the target is 5 units from its camera at z -10 where it began 10 away, so
    // it looks 10 / 5 = 2 times as large and the follower's scale is 2. The hidden row checks the
    // place as well: the follower still moves there and only its scale drops to 0.
    struct Case {
        const char* what;
        engine::Vector3 targetAt;
        bool targetShown;
        engine::Vector2 scale; // half as far from its camera: twice the size on screen
    };
    for (const Case& c :
         {Case{"where it began", {100, 0, 0}, true, {1, 1}}, Case{"moved up and right", {101, 0.5f, 0}, true, {1, 1}},
          Case{"half as far from its camera", {100.5f, -0.25f, -5}, true, {2, 2}},
          Case{"hidden", {100, 0, 0}, false, {0, 0}}}) {
        SCOPED_TRACE(c.what);
        shown->transform()->SetPosition(c.targetAt);
        shown->gameObject()->SetActive(c.targetShown);
        Frames(1);
        const engine::Vector3 screen = target->WorldToScreenPoint(c.targetAt);
        // The 10 is the distance from the base camera at z -10 to the follower's plane at z 0. The
        // expected place is thus the point of that plane under the same screen position the target
        // has in its own camera.
        const engine::Vector3 expected = base->ScreenToWorldPoint({screen.x, screen.y, 10.0f});
        const engine::Vector3 at = follower->transform()->position();
        EXPECT_NEAR(at.x, expected.x, 1e-3f);
        EXPECT_NEAR(at.y, expected.y, 1e-3f);
        EXPECT_EQ(at.z, 0.0f) << "it keeps its own depth";
        const engine::Vector3 scale = follower->transform()->localScale();
        EXPECT_NEAR(scale.x, c.scale.x, 1e-3f);
        EXPECT_NEAR(scale.y, c.scale.y, 1e-3f);
        EXPECT_EQ(scale.z, 0.0f) << "flat";
    }
}

TEST_F(SceneHelpersTest, ShufflesStayInTheirRangeAndPicksComeFromTheCollection) {
    // A fixed seed makes the shuffles and the picks below the same on each run.
    engine::Random::InitState(7);
    // Both ends of the range are included. An end of -1 stands for the whole array, a negative
    // start is taken as 0 and an end past the array as 9, so -4 to 2 may touch places 0 to 2 and 8
    // to 40 only places 8 and 9.
    struct Case {
        int from, to;
        int firstMoved, lastMoved; // the places a shuffle may touch
    };
    for (const Case& c :
         {Case{0, -1, 0, 9}, Case{3, 6, 3, 6}, Case{-4, 2, 0, 2}, Case{8, 40, 8, 9}, Case{5, 5, 5, 5}}) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        std::array<int, 10> items{};
        std::iota(items.begin(), items.end(), 0);
        bool movedSome = false;
        // The array is not reset between rounds, so a stray move in any round stays visible. Many
        // rounds are needed for the small ranges: a fair shuffle of two places leaves them in
        // order about half the time, so one round could miss a move.
        for (int round = 0; round < 20; ++round) {
            ObjectUtils::ShuffleArray(std::span<int>(items), c.from, c.to);
            for (int i = 0; i < 10; ++i) {
                if (i < c.firstMoved || i > c.lastMoved) {
                    EXPECT_EQ(items[static_cast<size_t>(i)], i);
                }
            }
            // The sorted copy must read 0 to 9 again, which proves that the shuffle only swapped
            // items and did not overwrite one with another.
            auto sorted = items;
            std::sort(sorted.begin(), sorted.end());
            for (int i = 0; i < 10; ++i) ASSERT_EQ(sorted[static_cast<size_t>(i)], i) << "nothing lost or doubled";
            for (int i = c.firstMoved; i <= c.lastMoved; ++i) movedSome |= items[static_cast<size_t>(i)] != i;
        }
        // A range of one place, as in 5 to 5, has nothing to exchange, so the array must stay as
        // it was.
        EXPECT_EQ(movedSome, c.lastMoved > c.firstMoved);
    }
    const std::vector<std::string> names = {"tuna", "rice", "egg"};
    std::vector<int> seen(3, 0);
    for (int i = 0; i < 300; ++i) {
        const auto picked = ObjectUtils::GetRandomElement(names);
        ++seen[static_cast<size_t>(std::find(names.begin(), names.end(), picked) - names.begin())];
    }
    // An even spread would be about 100 each over 300 picks, so 50 leaves wide room for chance.
    for (int n : seen) EXPECT_GT(n, 50) << "every element comes up";
    EXPECT_EQ(ObjectUtils::GetRandomElement(std::vector<std::string>{}), "") << "nothing to pick: the default";
}

TEST_F(SceneHelpersTest, ChildrenComponentsCopiesAndColourSetsActOnRealObjects) {
    auto pivot = engine::GameObject::Create("Pivot");
    for (const char* name : {"A", "B", "C"}) {
        auto child = engine::GameObject::Create(name);
        child->transform()->SetParent(pivot->transform(), false);
        if (std::string(name) != "B") child->AddComponent<engine::SphereCollider>();
    }
    // The result has one entry for each child, in the order they were parented, so an index can be
    // matched with a child even where the component is absent.
    const auto colliders = ObjectUtils::GetComponentsInImmediateChildren<engine::SphereCollider>(*pivot->transform());
    ASSERT_EQ(colliders.size(), 3u);
    EXPECT_TRUE(colliders[0]);
    EXPECT_FALSE(colliders[1]) << "a child without one keeps its place, empty";
    EXPECT_TRUE(colliders[2]);

    // A clone under a parent, placed locally; and a component copied onto it, replacing its own.
    auto templ = QuadAt("Template", {3, 0, 0})->gameObject();
    auto clone = ObjectUtils::InstantiateAndParent(templ, pivot->transform());
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->transform()->parent().get(), pivot->transform().get());
    auto follow = templ->AddComponent<FollowCamera>();
    follow->baseCamera = CameraAt("Base", {0, 0, -10}, true);
    // The clone gets a FollowCamera of its own first, so that the copy has one to replace.
    // GetComponent must then return the copy.
    clone->AddComponent<FollowCamera>();
    auto copied = ObjectUtils::CopyComponent(follow, clone.get());
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->baseCamera, follow->baseCamera);
    EXPECT_EQ(clone->GetComponent<FollowCamera>(), copied) << "the copy is the one it has now";
    // An empty source gives an empty result.
    EXPECT_FALSE(ObjectUtils::CopyComponent(engine::Ref<FollowCamera>(), clone.get()));

    // The four colours land on every material instance, in 0..1; three are refused untouched.
    auto renderer = clone->GetComponent<engine::MeshRenderer>();
    // The bytes are divided by 255 on the way to the material: 102 becomes 0.4 and the alpha of
    // 204 becomes 0.8. The three colours given without an alpha count as opaque.
    const std::array<engine::Color32, 4> set = {engine::Color32(255, 0, 0), engine::Color32(0, 255, 0),
                                                engine::Color32(0, 0, 255), engine::Color32(51, 102, 153, 204)};
    ASSERT_TRUE(ObjectUtils::SetColorSetOnRenderer(*renderer, set));
    for (const auto& m : renderer->materials()) {
        EXPECT_EQ(m->GetColor("_Color1"), engine::Color(1, 0, 0, 1));
        EXPECT_NEAR(m->GetColor("_Color4").g, 0.4f, 1e-4f);
        EXPECT_NEAR(m->GetColor("_Color4").a, 0.8f, 1e-4f);
    }
    EXPECT_FALSE(ObjectUtils::SetColorSetOnRenderer(*renderer, std::span(set).first(3)));
    EXPECT_EQ(renderer->materials()[0]->GetColor("_Color1"), engine::Color(1, 0, 0, 1));
}

TEST_F(SceneHelpersTest, MeshReadsShareTheirListsAndRayTestsReachOneHundredUnits) {
    auto small = engine::MakeRef<engine::Mesh>();
    small->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    small->SetTriangles({0, 1, 2});
    auto big = engine::MakeRef<engine::Mesh>();
    big->SetName("Big");
    big->SetVertices(std::vector<engine::Vector3>(1200, engine::Vector3(2.0f)));
    // Kept as a reference on purpose: the next GetVertices call overwrites the same list, so the
    // size seen here goes from 3 to 1200. Code that needs the vertices of two meshes at once has
    // to copy the first.
    const auto& first = MeshUtils::GetVertices(*small);
    EXPECT_EQ(first.size(), 3u);
    // Room for BUFFER_SIZE entries is held even for a mesh of three vertices.
    EXPECT_GE(first.capacity(), static_cast<size_t>(MeshUtils::BUFFER_SIZE));
    EXPECT_EQ(MeshUtils::GetTriangles(*small), (std::vector<int>{0, 1, 2}));
    const auto& second = MeshUtils::GetVertices(*big);
    EXPECT_EQ(&first, &second) << "one shared list, overwritten";
    EXPECT_EQ(first.size(), 1200u);
    EXPECT_NE(&MeshUtils::GetNormals(*small), &first) << "normals have a list of their own";
    std::vector<engine::Vector3> tight;
    tight.reserve(10);
    // The answer is true when the mesh has more vertices than the list has room for: 1200 do not
    // fit in the 10 reserved, while the 3 of the small mesh do.
    EXPECT_TRUE(MeshUtils::CheckBufferResize(*big, tight, "Vector3"));
    EXPECT_FALSE(MeshUtils::CheckBufferResize(*small, tight, "Vector3"));

    auto ball = engine::GameObject::Create("Ball");
    auto sphere = ball->AddComponent<engine::SphereCollider>();
    struct Case {
        engine::Vector3 origin, direction;
        bool hits;
    };
    // The ball is at the origin, so the starts at 99 and 101 units from its centre lie on either
    // side of the reach. The last two rays begin close enough but miss, one pointing away and one
    // passing 2 units above.
    for (const Case& c :
         {Case{{0, 0, -5}, {0, 0, 1}, true}, Case{{0, 0, -99}, {0, 0, 1}, true}, Case{{0, 0, -101}, {0, 0, 1}, false},
          Case{{0, 0, -5}, {0, 0, -1}, false}, Case{{0, 2, -5}, {0, 0, 1}, false}}) {
        EXPECT_EQ(ColliderExtensions::Raycast(sphere.get(), engine::Ray(c.origin, c.direction)), c.hits)
            << "from z " << c.origin.z << ", y " << c.origin.y;
    }
    // A null collider is answered with false.
    EXPECT_FALSE(ColliderExtensions::Raycast(nullptr, engine::Ray({0, 0, -5}, {0, 0, 1})));
}

TEST_F(SceneHelpersTest, AColliderOptimizerReducesOutlinesAndKeepsTheOriginalsForANewTolerance) {
    // A square with a point halfway along each side, and one a little off the bottom side.
    const std::vector<engine::Vector2> outline = {{0, 0}, {1, -0.05f}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}};
    auto go = engine::GameObject::Create("Cutter");
    auto polygon = go->AddComponent<engine::PolygonCollider2D>();
    polygon->SetPoints(outline);
    auto optimizer = go->AddComponent<PolygonColliderOptimizer>();
    struct Case {
        double tolerance;
        size_t points;
    };
    // The outline's ends stay (the last, halfway up the left side, too); the point off the bottom
    // side goes only at the larger tolerance. Found on its object at the first step; each later
    // tolerance starts from the unreduced outline.
    for (const Case& c : {Case{0.01, 6}, Case{0.1, 5}, Case{0.0, 8}, Case{0.01, 6}}) {
        SCOPED_TRACE("tolerance " + std::to_string(c.tolerance));
        optimizer->tolerance = c.tolerance;
        ASSERT_TRUE(optimizer->Validate());
        EXPECT_EQ(polygon->GetPath(0).size(), c.points);
        ASSERT_EQ(optimizer->originalPaths.size(), 1u) << "the originals taken once";
    }
    // Fetching takes what the collider has now as the new originals.
    optimizer->tolerance = 0.1;
    // The collider holds the 6 points of the last row at this moment, and they become the
    // originals. From here on the full outline of 8 cannot be brought back by a smaller tolerance.
    optimizer->Recompute(true);
    EXPECT_EQ(optimizer->originalPaths[0].size(), 6u);
    EXPECT_EQ(polygon->GetPath(0).size(), 5u);
    auto bare = engine::GameObject::Create("Bare")->AddComponent<PolygonColliderOptimizer>();
    EXPECT_FALSE(bare->Validate()) << "nothing to reduce";
}

TEST_F(SceneHelpersTest, APooledEffectEmitsWithItsOwnOverridesFromTheChosenSystem) {
    auto templ = engine::GameObject::Create("Bubbles");
    auto ps = templ->AddComponent<engine::ParticleSystem>();
    // With play on awake off, the only particles in the pool are those sent by Emit().
    ps->main().playOnAwake = false;
    // In world space a particle's position can be compared directly with the one asked for.
    ps->main().simulationSpace = engine::ParticleSystemSimulationSpace::World;
    templ->SetActive(false);
    auto parent = engine::GameObject::Create("Effects");
    ParticleFx fx;
    fx.effectTemplate = templ;
    fx.poolAmount = 3;
    ASSERT_TRUE(fx.Setup(parent->transform()));

    engine::ParticleSystem::EmitParams params;
    params.position = engine::Vector3(1, 2, 3);
    params.startColor = engine::Color(1, 0.5f, 0, 1);
    params.startSize = 0.25f;
    // The pool has three systems, so the valid indexes are 0 to 2. An index outside is moved to
    // the nearest end: -3 uses system 0 and 9 uses system 2.
    struct Case {
        int poolIndex, count;
        size_t emitter;
    };
    for (const Case& c : {Case{1, 4, 1}, Case{-3, 2, 0}, Case{9, 5, 2}, Case{0, 0, 0}}) {
        SCOPED_TRACE("pool index " + std::to_string(c.poolIndex));
        std::vector<int> before;
        // System 0 is used by two of the cases and keeps its particles between them, so the test
        // compares growth and not totals. No frame runs in between, so no particle ages or moves.
        for (const auto& s : fx.Pool()) before.push_back(s->particleCount());
        fx.Emit(params, c.count, c.poolIndex);
        for (size_t i = 0; i < fx.Pool().size(); ++i)
            EXPECT_EQ(fx.Pool()[i]->particleCount(), before[i] + (i == c.emitter ? c.count : 0));
        std::vector<engine::ParticleSystem::Particle> particles;
        fx.Pool()[c.emitter]->GetParticles(particles);
        // This also covers particles left from an earlier case, which works because all the cases
        // send the same parameters.
        for (const auto& p : particles) {
            EXPECT_NEAR(glm::distance(p.position, *params.position), 0.0f, 1e-4f);
            EXPECT_EQ(p.color, *params.startColor);
            EXPECT_EQ(p.size, 0.25f);
        }
    }
    // Naming a pool index bypasses the rotation, so neither the cursor nor the per-frame call
    // count changes.
    EXPECT_EQ(fx.Index(), 0) << "the cursor is left where it was";
    EXPECT_EQ(fx.TimesCalledThisFrame(), 0);
}

} // namespace
} // namespace Maroki
