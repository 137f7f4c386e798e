// The rigid mesh body on the real native library: a mesh's vertex count gives its Edges and each
// triangle's density share, every piece sits in group -2, the shield circle is there in the lab
// only, a heavy element falls harder only after a throw, the spin loses its friction's share at
// every step, the drag pulls by the mass and the edges, and a body outliving its world lets go of
// nothing.
#include "games/elements_lab/creature/B2DMeshBlob.h"
#include "games/elements_lab/creature/BlobDescription.h"
#include "games/elements_lab/kit/LabCamera.h"

#include "games/kit/physics2d/B2DWorld.h"
#include "games/kit/physics2d/Box2DApi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Zintra {
namespace {

using engine::Vector2;
using engine::Vector3;
using GamesKit::Box2DApi;

// A mesh of `triangles` separate triangles, each its own three vertices, along the x axis: two
// units wide each, so the whole is 2 x triangles wide.
engine::Ref<engine::Mesh> SeparateTriangles(int triangles) {
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    // Centres the row on x = 0. Four triangles start at -4, -2, 0 and 2 and the last one ends at
    // 4, so the mesh is eight wide.
    const float left = -static_cast<float>(triangles);
    for (int t = 0; t < triangles; ++t) {
        const float x = left + 2.0f * static_cast<float>(t);
        // The corners run counter-clockwise. No vertex is shared, even where neighbours touch, so
        // the vertex count is exactly three times the triangle count, and the edge counts in the
        // tests rest on that.
        for (const Vector3& v : {Vector3(x, -1, 0), Vector3(x + 2, -1, 0), Vector3(x + 1, 1, 0)}) {
            // The index is taken before the push, when the size is still the position the new
            // vertex will get.
            indices.push_back(static_cast<int>(vertices.size()));
            vertices.push_back(v);
        }
    }
    auto mesh = engine::MakeRef<engine::Mesh>();
    mesh->SetVertices(vertices);
    mesh->SetTriangles(indices);
    return mesh;
}

// Sets up a live physics world and a creature that carries only the mesh body. The tests build and
// destroy the blob themselves, often several times on the same component.
class MeshBodyTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The same length as the step passed to the library in Step, so code that reads the
        // engine's fixed time agrees with the simulation.
        engine::Time::SetFixedDeltaTime(1.0f / 60.0f);
        worldObject = engine::GameObject::Create("World");
        // The component is added while the object is inactive and comes up when it is activated,
        // so the world's handle is read only after that.
        worldObject->SetActive(false);
        worldObject->AddComponent<GamesKit::B2DWorld>();
        worldObject->SetActive(true);
        world = GamesKit::B2DWorld::Instance()->World();
        ASSERT_NE(world, nullptr);
        creature = engine::GameObject::Create("Creature");
        body = creature->AddComponent<B2DMeshBlob>();
    }

    // The library moves the world first and the body's own step follows, so what the body writes
    // there is still untouched by the solver when a test reads it.
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            Box2DApi::Step(world, 1.0f / 60.0f, 6, 2);
            body->PhysicsStep();
        }
    }

    // The lab's camera, which the shield circle looks for.
    void EnterLab() {
        // Nothing takes the camera away again within a test, so checks made outside the lab have
        // to come before this call.
        auto cam = engine::GameObject::Create("Main Camera");
        cam->AddComponent<engine::Camera>();
        cam->AddComponent<LabCamera>();
    }

    engine::Ref<engine::GameObject> worldObject;
    B2Handle world = nullptr;
    engine::Ref<engine::GameObject> creature;
    engine::Ref<B2DMeshBlob> body;
};

TEST_F(MeshBodyTest, TheVertexCountGivesEdgesAndEachTriangleItsShareOfTheDensityInGroupMinusTwo) {
    struct Case {
        int triangles;
        int edges;
    };
    // Edges is a third of the vertex count here: four triangles bring 12 vertices and give 4.
    for (const Case& c : {Case{4, 4}, Case{2, 2}, Case{6, 6}}) {
        SCOPED_TRACE(c.triangles);
        // Density and restitution differ from the values set after the build, so the later checks
        // can pass only if the step has written the new ones to the fixtures. Friction stays the
        // same throughout.
        body->MaxDensity = 0.6f;
        body->Restitution = 0.25f;
        body->Friction = 0.5f;
        body->BuildMeshBlob(SeparateTriangles(c.triangles), 1.0f, 0.0f, 0.0f, {0.0f, 0.0f}, 0.0f);
        EXPECT_EQ(body->Edges, c.edges);
        ASSERT_EQ(body->fixtuers.size(), static_cast<size_t>(c.triangles));
        // Built at the full density; every step gives each triangle its share.
        body->MaxDensity = 0.8f;
        body->Restitution = 0.5f;
        Step();
        for (B2Handle f : body->fixtuers) {
            ASSERT_NE(f, nullptr);
            // The full density is divided among the triangles: 0.8 becomes 0.2 each for four, 0.4
            // for two and about 0.133 for six.
            EXPECT_FLOAT_EQ(Box2DApi::GetDensity(f), 0.8f / static_cast<float>(c.edges));
            EXPECT_FLOAT_EQ(Box2DApi::GetRestitution(f), 0.5f);
            EXPECT_FLOAT_EQ(Box2DApi::GetFriction(f), 0.5f);
            int32_t category = 0, mask = 0, group = 0;
            Box2DApi::GetFilterData(f, &category, &mask, &group);
            // In Box2D, fixtures that share a negative group never collide with each other,
            // whatever their category and mask say, so the pieces of one body cannot push each
            // other apart.
            EXPECT_EQ(group, -2);
            EXPECT_EQ(category, 1);
        }
        body->DestroyBlob();
    }
}

TEST_F(MeshBodyTest, TheShieldCircleIsAsWideAsTheUnscaledMeshAndOnlyInTheLab) {
    // The order matters: the pass outside the lab runs first because EnterLab cannot be undone
    // here.
    for (const bool inLab : {false, true}) {
        SCOPED_TRACE(inLab ? "in the lab" : "outside the lab");
        if (inLab) EnterLab();
        // Two different bits, so a swap of category and mask would show in the filter check below.
        body->ToyShield2CatogoryBits = 8;
        body->ToyShield2MaskBits = 16;
        // Four triangles make a mesh eight wide; the scale widens the triangles, not the shield.
        body->BuildMeshBlob(SeparateTriangles(4), 1.5f, 0.0f, 0.0f, {0.0f, 0.0f}, 0.0f);
        // Width is measured before scaling. With the scale of 1.5 it would be 12.
        EXPECT_FLOAT_EQ(body->Width, 8.0f);
        EXPECT_EQ(Box2DApi::GetFixtureCount(body->centerBody), inLab ? 5 : 4);
        // An assert and not an expect, because the block below hands this fixture to the library
        // and must not do so with null.
        ASSERT_EQ(body->shieldFixture != nullptr, inLab);
        if (inLab) {
            B2Vec2 lower{}, upper{};
            Box2DApi::GetAABB(body->shieldFixture, 0, &lower, &upper);
            EXPECT_NEAR(upper.x - lower.x, 8.0f, 1e-3f);
            // At this density the circle adds next to no weight: a radius of 4 covers about 50
            // square units, which makes a mass of about 0.005.
            EXPECT_FLOAT_EQ(Box2DApi::GetDensity(body->shieldFixture), 0.0001f);
            int32_t category = 0, mask = 0, group = 0;
            Box2DApi::GetFilterData(body->shieldFixture, &category, &mask, &group);
            EXPECT_EQ(category, 8);
            EXPECT_EQ(mask, 16);
            EXPECT_EQ(group, -2);
        }
        B2Vec2 lower{}, upper{};
        Box2DApi::GetAABB(body->fixtuers[0], 0, &lower, &upper);
        // (a polygon's box takes its skin, a hundredth on each side, along)
        EXPECT_NEAR(upper.x - lower.x, 3.02f, 1e-3f) << "the first triangle, scaled by 1.5";
        body->DestroyBlob();
    }
}

TEST_F(MeshBodyTest, AHeavyElementFallsHarderOnlyAfterAThrowAndEveryDragHoldsItAtOne) {
    struct Case {
        float heaviness;
        float thrown;
    };
    // For this four-triangle mesh the gravity scale after a throw fits 1 + 4 x heaviness: 0 stays
    // at 1, 1.5 gives 7 and 3 gives 13.
    for (const Case& c : {Case{0.0f, 1.0f}, Case{1.5f, 7.0f}, Case{3.0f, 13.0f}}) {
        SCOPED_TRACE(c.heaviness);
        body->BuildMeshBlob(SeparateTriangles(4), 1.0f, 0.0f, c.heaviness, {0.0f, 0.0f}, 0.0f);
        EXPECT_FLOAT_EQ(body->SuperHeavyness, c.heaviness);
        EXPECT_FLOAT_EQ(Box2DApi::GetGravityScale(body->centerBody), 1.0f) << "before the first throw";
        EXPECT_FLOAT_EQ(Box2DApi::GetGravityScale(body->tempBody), 1.0f);
        // No joint exists yet, so this release does not count as a throw and must leave the scale
        // alone.
        body->StopDrag();
        EXPECT_FLOAT_EQ(Box2DApi::GetGravityScale(body->centerBody), 1.0f) << "a release without a drag";
        body->StartDrag({0.0f, 0.5f});
        ASSERT_NE(body->mouseJoint, nullptr);
        body->StopDrag();
        EXPECT_EQ(body->mouseJoint, nullptr);
        EXPECT_FLOAT_EQ(Box2DApi::GetGravityScale(body->centerBody), c.thrown) << "after the throw";
        // Taking hold again has to undo the throw's scale, or the heavy element would drag at up
        // to 13 times its weight.
        body->StartDrag({0.0f, 0.5f});
        EXPECT_FLOAT_EQ(Box2DApi::GetGravityScale(body->centerBody), 1.0f) << "held again";
        body->StopDrag();
        body->DestroyBlob();
    }
}

TEST_F(MeshBodyTest, TheDragPullsByMassTimesAHundredTimesEdgesAndIsRefusedInBuildMode) {
    body->BuildMeshBlob(SeparateTriangles(4), 1.0f, 0.0f, 0.0f, {0.0f, 0.0f}, 0.0f);
    // The flag is looked at when a drag starts: the same body refuses while it is set and accepts
    // as soon as it is cleared.
    body->BuildMode = true;
    body->StartDrag({0.0f, 0.0f});
    EXPECT_EQ(body->mouseJoint, nullptr);
    body->BuildMode = false;
    body->StartDrag({1.0f, 0.5f});
    ASSERT_NE(body->mouseJoint, nullptr);
    const float m = Box2DApi::GetMass(body->centerBody);
    ASSERT_GT(m, 0.0f);
    EXPECT_FLOAT_EQ(Box2DApi::MouseJointGetMaxForce(body->mouseJoint), 1000.0f);
    // The frequency grows with the body's mass and with Edges, which is the 4 here: a mass of 2
    // would give 800. The force limit and the damping ratio are compared with plain numbers.
    EXPECT_FLOAT_EQ(Box2DApi::MouseJointGetFrequency(body->mouseJoint), m * 100.0f * 4.0f);
    EXPECT_FLOAT_EQ(Box2DApi::MouseJointGetDampingRatio(body->mouseJoint), 600.0f);
    EXPECT_TRUE(Box2DApi::JointGetCollideConnected(body->mouseJoint));
    // A Box2D mouse joint pulls its second body towards the target, so the creature's centre must
    // be B and the helper body A.
    EXPECT_EQ(Box2DApi::JointGetBodyA(body->mouseJoint), body->tempBody);
    EXPECT_EQ(Box2DApi::JointGetBodyB(body->mouseJoint), body->centerBody);
    // Setting the field moves nothing by itself. The joint's target follows when the body's next
    // step passes it on.
    body->MouseTarget = {3.0f, 2.0f};
    Step();
    B2Vec2 target{};
    Box2DApi::MouseJointGetTarget(body->mouseJoint, &target);
    EXPECT_FLOAT_EQ(target.x, 3.0f);
    EXPECT_FLOAT_EQ(target.y, 2.0f);
}

TEST_F(MeshBodyTest, EveryStepTakesTheRotationFrictionsShareOfTheSpin) {
    // Without gravity the body does not fall, and nothing touches it, so the spin changes only by
    // the friction under test.
    Box2DApi::SetGravity(world, {0.0f, 0.0f});
    struct Case {
        float friction;
        float after;
    };
    // One step leaves 10 x (1 - friction): 0.4 keeps 6 and 1.0 stops the body at once.
    for (const Case& c : {Case{0.0f, 10.0f}, Case{0.4f, 6.0f}, Case{1.0f, 0.0f}}) {
        SCOPED_TRACE(c.friction);
        body->BuildMeshBlob(SeparateTriangles(4), 1.0f, c.friction, 0.0f, {0.0f, 0.0f}, 0.0f);
        // With no damping in the library, the whole loss must come from the body's own step and
        // none of it from the solver.
        EXPECT_FLOAT_EQ(Box2DApi::GetAngularDamping(body->centerBody), 0.0f);
        Box2DApi::SetAngularVelocity(body->centerBody, 10.0f);
        Step();
        EXPECT_NEAR(Box2DApi::GetAngularVelocity(body->centerBody), c.after, 1e-4f);
        body->DestroyBlob();
    }
}

TEST_F(MeshBodyTest, ABodyThatOutlivesItsWorldRemovesNothingAndAnswersZero) {
    body->BuildMeshBlob(SeparateTriangles(4), 1.0f, 0.0f, 0.0f, {2.0f, 3.0f}, 0.0f);
    // The drag adds a joint to the two bodies, so all three handles are in use when the world
    // goes.
    body->StartDrag({2.0f, 3.0f});
    ASSERT_NE(body->centerBody, nullptr);
    // Destroyed immediately, so the world is already gone when the next line looks for it. Box2D
    // frees bodies and joints along with their world, which leaves the blob's handles pointing at
    // nothing.
    engine::Object::DestroyImmediate(worldObject);
    ASSERT_FALSE(GamesKit::B2DWorld::Instance());
    // The blob was built at (2, 3), so a zero answer cannot be mistaken for its position. The
    // handles must still be cleared, or a later call would use freed memory.
    EXPECT_EQ(body->DestroyBlob(), Vector3(0.0f));
    EXPECT_EQ(body->centerBody, nullptr);
    EXPECT_EQ(body->tempBody, nullptr);
    EXPECT_EQ(body->mouseJoint, nullptr);
    // Destroying the component after that is harmless too.
    engine::Object::DestroyImmediate(body);
}

} // namespace
} // namespace Zintra
