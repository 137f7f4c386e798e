// Queries against one 3D collider: rays of each shape (hit, miss, distance limit, disabled,
// trigger, start inside), scaled and rotated shapes, mesh hits with texture coordinates,
// closest points and world bounds.
#include "PhysicsTestSupport.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshFilter.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;
using physics_test::PhysicsFixture;

namespace {

class ColliderTest : public PhysicsFixture {};

// A unit quad in the xy plane facing -z (towards a viewer at negative z), UVs over its corners.
Ref<Mesh> Quad() {
    auto mesh = MakeRef<Mesh>();
    mesh->SetVertices({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}});
    mesh->SetUVs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    // The order makes the cross product of the first two sides point to -z, which is the front.
    // Triangle 0 lies above the diagonal from lower left to upper right and triangle 1 below it;
    // the mesh hit test relies on that numbering.
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    return mesh;
}

struct ShapeCase3D {
    const char* name;
    std::function<Ref<Collider>(GameObject&)> make;
    // Subtracted from the object's distance of 5 to get the expected hit, so 1.0 means a hit at 4.
    float nearFace; // distance from the object's centre to the face the ray from -z meets
};

const ShapeCase3D kShapes[] = {
    {"box",
     [](GameObject& go) {
         auto c = go.AddComponent<BoxCollider>();
         c->SetSize({2, 2, 2});
         return Ref<Collider>(c);
     },
     1.0f},
    {"sphere",
     [](GameObject& go) {
         auto c = go.AddComponent<SphereCollider>();
         c->SetRadius(1.0f);
         return Ref<Collider>(c);
     },
     1.0f},
    {"capsule",
     [](GameObject& go) {
         auto c = go.AddComponent<CapsuleCollider>();
         c->SetRadius(1.0f);
         // The ray meets the round side, so only the radius decides the distance; the height does
         // not enter into it.
         c->SetHeight(4.0f);
         return Ref<Collider>(c);
     },
     1.0f},
    {"mesh",
     [](GameObject& go) {
         auto c = go.AddComponent<MeshCollider>();
         // The quad is flat and passes through the object's centre, hence a near face of 0.
         c->SetSharedMesh(Quad());
         return Ref<Collider>(c);
     },
     0.0f},
    {"convex mesh",
     [](GameObject& go) {
         auto mesh = MakeRef<Mesh>();
         std::vector<Vector3> v;
         // The three bits of i pick the signs of x, y and z: i = 5 sets bits 0 and 2 and gives (1,
         // -1, 1).
         for (int i = 0; i < 8; ++i) v.push_back({i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f});
         mesh->SetVertices(v);
         // Triangles are listed only for the two faces across z. The convex setting below makes a
         // solid hull of the eight corners.
         mesh->SetTriangles({0, 1, 2, 1, 3, 2, 4, 6, 5, 5, 6, 7});
         auto c = go.AddComponent<MeshCollider>();
         c->SetSharedMesh(mesh);
         c->SetConvex(true);
         return Ref<Collider>(c);
     },
     1.0f},
};

// One object per shape goes through hits, misses and state changes in turn. The collider is asked
// directly, so what else is in the world does not affect the result.
TEST_F(ColliderTest, ARayAgainstOneColliderOfEachShape) {
    for (const auto& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        auto go = GameObject::Create(shape.name);
        go->transform()->SetPosition({3, 0, 5});
        Ref<Collider> c = shape.make(*go);
        RaycastHit hit;
        const Ray ray({3, 0, 0}, {0, 0, 1});
        // Asserted rather than expected, because the checks below read the hit it fills in.
        ASSERT_TRUE(c->Raycast(ray, hit, 100.0f));
        EXPECT_NEAR(hit.distance(), 5.0f - shape.nearFace, 2e-3f);
        EXPECT_NEAR(hit.point().z, 5.0f - shape.nearFace, 2e-3f);
        EXPECT_NEAR(hit.normal().z, -1.0f, 1e-3f);
        EXPECT_TRUE(hit.collider() == c);

        // At y = 5 the ray clears even the tallest shape, the capsule, whose top is at 2.
        EXPECT_FALSE(c->Raycast(Ray({3, 5, 0}, {0, 0, 1}), hit, 100.0f)) << "a ray that passes by";
        // For the box the face is at 4 and the limit 3.99, so the ray ends just before touching
        // it.
        EXPECT_FALSE(c->Raycast(ray, hit, 5.0f - shape.nearFace - 0.01f)) << "stops short of the face";
        EXPECT_FALSE(c->Raycast(Ray({3, 0, 10}, {0, 0, 1}), hit, 100.0f)) << "points away";

        c->SetIsTrigger(true);
        EXPECT_TRUE(c->Raycast(ray, hit, 100.0f)) << "a trigger is still hit when asked alone";
        c->SetEnabled(false);
        EXPECT_FALSE(c->Raycast(ray, hit, 100.0f)) << "disabled";
        // Enabled again first, so that the next miss can only come from the inactive object.
        c->SetEnabled(true);
        go->SetActive(false);
        EXPECT_FALSE(c->Raycast(ray, hit, 100.0f)) << "inactive";
        Object::DestroyImmediate(go);
    }
}

// Rays starting within a solid report neither the surface they leave through nor a hit at distance
// zero. The sphere's ray starts 0.1 off the centre, so the rule is not tied to the exact middle.
TEST_F(ColliderTest, ARayStartingInsideASolidShapeDoesNotHitIt) {
    auto box = Make<BoxCollider>("box", {0, 0, 0});
    RaycastHit hit;
    EXPECT_FALSE(box->Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, 10.0f));
    auto sphere = Make<SphereCollider>("sphere", {0, 5, 0});
    EXPECT_FALSE(sphere->Raycast(Ray({0, 5.1f, 0}, {1, 0, 0}), hit, 10.0f));
}

TEST_F(ColliderTest, ShapesFollowScaleRotationAndCentre) {
    // A 1x1x1 box scaled to 4 along x, turned 90 degrees about y: 4 deep along z.
    auto box = Make<BoxCollider>("box", {0, 0, 10}, {0, 90, 0}, {4, 1, 1});
    RaycastHit hit;
    ASSERT_TRUE(box->Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, 100.0f));
    // Half the depth of 4 lies in front of the centre: 10 - 2 = 8.
    EXPECT_NEAR(hit.distance(), 8.0f, 2e-3f);
    ASSERT_TRUE(box->Raycast(Ray({0.45f, 0, 0}, {0, 0, 1}), hit, 100.0f));
    // The local z size of 1 now lies along world x, so the box ends at 0.5, between this ray and
    // the one before.
    EXPECT_FALSE(box->Raycast(Ray({0.55f, 0, 0}, {0, 0, 1}), hit, 100.0f));

    // The centre is in local units, so it moves with scale and rotation too.
    box->SetCenter({0.5f, 0, 0}); // local +x is world -z here, scaled by 4
    ASSERT_TRUE(box->Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, 100.0f));
    // The shift is 0.5 x 4 = 2 towards the ray's origin, which puts the centre at z = 8 and the
    // near face at 6.
    EXPECT_NEAR(hit.distance(), 6.0f, 2e-3f);

    // A sphere takes the largest scale axis; moving the object moves it without any step.
    auto sphere = Make<SphereCollider>("sphere", {0, 10, 0}, {0, 0, 0}, {1, 3, 2});
    ASSERT_TRUE(sphere->Raycast(Ray({0, 0, 0}, {0, 1, 0}), hit, 100.0f));
    // Radius 0.5 times the largest scale, 3, is 1.5, so the hit is at 10 - 1.5; the scale of 2 or
    // 1 would give 9 or 9.5.
    EXPECT_NEAR(hit.distance(), 8.5f, 2e-3f);
    sphere->transform()->SetPosition({0, 20, 0});
    ASSERT_TRUE(sphere->Raycast(Ray({0, 0, 0}, {0, 1, 0}), hit, 100.0f));
    EXPECT_NEAR(hit.distance(), 18.5f, 2e-3f);

    // A capsule along x, parented under a scaled parent.
    auto parent = GameObject::Create("parent");
    parent->transform()->SetLocalScale({2, 2, 2});
    auto capsule = Make<CapsuleCollider>("capsule", {0, 0, 0});
    // Passing false keeps the local values instead of the world ones, so the parent's scale of 2
    // really enlarges the capsule.
    capsule->transform()->SetParent(parent->transform(), false);
    // Direction 0 is the x axis, so the ray along x meets a rounded end and not the side.
    capsule->SetDirection(0);
    capsule->SetRadius(0.5f);
    capsule->SetHeight(3.0f); // world: radius 1, length 6
    ASSERT_TRUE(capsule->Raycast(Ray({-10, 0, 0}, {1, 0, 0}), hit, 100.0f));
    // Half the length of 6 reaches to x = -3, which is 7 from the start at -10.
    EXPECT_NEAR(hit.distance(), 7.0f, 2e-3f);
    Bounds b = capsule->bounds();
    EXPECT_NEAR(b.extents.x, 3.0f, 1e-3f);
    EXPECT_NEAR(b.extents.y, 1.0f, 1e-3f);
}

TEST_F(ColliderTest, MeshHitsCarryTriangleAndTextureCoordinates) {
    auto go = GameObject::Create("quad");
    go->transform()->SetPosition({0, 0, 2});
    go->transform()->SetLocalScale({4, 4, 1});
    // The filter has to be there before the collider is added, since the collider takes its mesh
    // from it.
    go->AddComponent<MeshFilter>()->SetSharedMesh(Quad());
    auto mesh = go->AddComponent<MeshCollider>();
    ASSERT_TRUE(mesh->sharedMesh()) << "takes the filter's mesh";
    RaycastHit hit;
    // Scaled by 4, the quad spans -2 to 2. World (1, -1) is local (0.25, -0.25), which gives the
    // texture coordinate (0.75, 0.25) and lies below the diagonal, in triangle 1.
    ASSERT_TRUE(mesh->Raycast(Ray({1, -1, 0}, {0, 0, 1}), hit, 10.0f));
    EXPECT_NEAR(hit.distance(), 2.0f, 1e-4f);
    EXPECT_EQ(hit.triangleIndex(), 1);
    EXPECT_NEAR(hit.textureCoord().x, 0.75f, 1e-4f);
    EXPECT_NEAR(hit.textureCoord().y, 0.25f, 1e-4f);
    EXPECT_FALSE(mesh->Raycast(Ray({1, -1, 4}, {0, 0, -1}), hit, 10.0f)) << "the back face";
    // The same ray from behind missed just before; this global setting alone turns it into a hit.
    Physics::SetQueriesHitBackfaces(true);
    EXPECT_TRUE(mesh->Raycast(Ray({1, -1, 4}, {0, 0, -1}), hit, 10.0f));

    // A changed mesh is read again.
    auto m = mesh->sharedMesh();
    // The variable holds a copy, so the changed points reach the mesh only through SetVertices.
    auto v = m->vertices();
    for (auto& p : v) p.z = 1.0f;
    m->SetVertices(v);
    ASSERT_TRUE(mesh->Raycast(Ray({1, -1, 0}, {0, 0, 1}), hit, 10.0f));
    // The object stands at z = 2 and the vertices now add 1 more. The collider was not given the
    // mesh again.
    EXPECT_NEAR(hit.distance(), 3.0f, 1e-4f);
}

TEST_F(ColliderTest, MeshHitsCarryTheSecondUVSetAndTheTriangleAcrossSubMeshes) {
    // Two quads side by side, the right one in a second sub-mesh; the second UV set lays each
    // quad on its own quarter of an atlas (left: lower left quarter, right: upper right).
    auto mesh = MakeRef<Mesh>();
    // The two corners at x = 0 are stored twice, because the left and right quads need different
    // second coordinates there, such as (0.5, 0) and (0.5, 0.5).
    mesh->SetVertices({{-1, -0.5f, 0},
                       {-1, 0.5f, 0},
                       {0, 0.5f, 0},
                       {0, -0.5f, 0}, //
                       {0, -0.5f, 0},
                       {0, 0.5f, 0},
                       {1, 0.5f, 0},
                       {1, -0.5f, 0}});
    mesh->SetUVs({{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh->SetUVs(1, {{0, 0}, {0, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}, {0.5f, 0.5f}, {0.5f, 1}, {1, 1}, {1, 0.5f}});
    mesh->SetSubMeshCount(2);
    mesh->SetTriangles({0, 1, 2, 0, 2, 3}, 0);
    // Indices count through the whole vertex list, so the second sub-mesh uses 4 to 7. Its
    // triangles are reported as 2 and 3, continuing after the first sub-mesh.
    mesh->SetTriangles({4, 5, 6, 4, 6, 7}, 1);
    auto go = GameObject::Create("atlas");
    auto collider = go->AddComponent<MeshCollider>();
    collider->SetSharedMesh(mesh);
    struct Case {
        Vector2 at;
        int triangle;
        Vector2 uv, uv2;
    };
    // The third case traced: x = 0.25, y = 0.25 is a quarter across and three quarters up the
    // right quad, so uv is (0.25, 0.75). Halved and moved by (0.5, 0.5) into the upper right
    // quarter, that is (0.625, 0.875).
    const Case cases[] = {
        {{-0.75f, 0.25f}, 0, {0.25f, 0.75f}, {0.125f, 0.375f}},
        {{-0.25f, -0.25f}, 1, {0.75f, 0.25f}, {0.375f, 0.125f}},
        {{0.25f, 0.25f}, 2, {0.25f, 0.75f}, {0.625f, 0.875f}},
        {{0.75f, -0.25f}, 3, {0.75f, 0.25f}, {0.875f, 0.625f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.triangle);
        RaycastHit hit;
        ASSERT_TRUE(collider->Raycast(Ray({c.at.x, c.at.y, -1}, {0, 0, 1}), hit, 10.0f));
        EXPECT_EQ(hit.triangleIndex(), c.triangle);
        EXPECT_NEAR(glm::length(hit.textureCoord() - c.uv), 0.0f, 1e-4f);
        EXPECT_NEAR(glm::length(hit.textureCoord2() - c.uv2), 0.0f, 1e-4f);
    }
    // Without a second set the second coordinate stays zero.
    mesh->SetUVs(1, {});
    RaycastHit hit;
    ASSERT_TRUE(collider->Raycast(Ray({0.25f, 0.25f, -1}, {0, 0, 1}), hit, 10.0f));
    EXPECT_EQ(hit.textureCoord2(), Vector2(0));
}

TEST_F(ColliderTest, ClosestPointsAndBounds) {
    auto box = Make<BoxCollider>("box", {0, 0, 0}, {0, 0, 45});
    // A point within the solid is its own closest point; it is not pushed out to the surface.
    EXPECT_TRUE(ApproximatelyEqual(box->ClosestPoint({0.1f, 0.1f, 0}), Vector3(0.1f, 0.1f, 0))) << "inside";
    const Vector3 p = box->ClosestPoint({3, 0, 0});
    EXPECT_NEAR(p.x, std::sqrt(0.5f), 1e-3f); // the turned box's corner
    EXPECT_NEAR(p.y, 0.0f, 1e-3f);
    Bounds b = box->bounds();
    // The world bounds grow with the turn, from a half size of 0.5 to half the diagonal, about
    // 0.707.
    EXPECT_NEAR(b.extents.x, std::sqrt(0.5f), 1e-3f);

    auto sphere = Make<SphereCollider>("sphere", {10, 0, 0});
    const Vector3 q = sphere->ClosestPoint({10, 5, 0});
    // The point is straight above the centre, so the answer is the top of the sphere at its radius
    // of 0.5.
    EXPECT_NEAR(q.y, 0.5f, 1e-3f);

    auto quad = Make<MeshCollider>("quad", {0, 10, 0});
    quad->SetSharedMesh(Quad());
    // The point lies in front of the quad and within its outline, so it drops straight onto the
    // plane: z becomes 0 and x stays.
    const Vector3 r = quad->ClosestPoint({0.2f, 10.1f, -3});
    EXPECT_NEAR(r.z, 0.0f, 1e-4f);
    EXPECT_NEAR(r.x, 0.2f, 1e-4f);

    box->SetEnabled(false);
    // A disabled collider hands the asked point back unchanged and has bounds of zero size.
    EXPECT_EQ(box->ClosestPoint({3, 0, 0}), Vector3(3, 0, 0));
    EXPECT_EQ(box->bounds().size(), Vector3(0.0f));
}

TEST_F(ColliderTest, CopiesOfAnObjectGetTheirOwnColliders) {
    auto box = Make<BoxCollider>("box", {0, 0, 5});
    box->SetSize({2, 2, 2});
    auto copy = Object::Instantiate(box->gameObject());
    // Moves the copy behind the original on the same line, so the rays below can tell the two
    // apart.
    copy->transform()->SetPosition({0, 0, 10});
    auto copied = copy->GetComponent<BoxCollider>();
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->size(), Vector3(2, 2, 2));
    RaycastHit hit;
    ASSERT_TRUE(copied->Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, 100.0f));
    // Asked alone, the copy is hit at 10 - 1 = 9 although the original stands in front of it.
    EXPECT_NEAR(hit.distance(), 9.0f, 2e-3f);
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
    // The world query returns the nearer box, the original with its face at 4, so copying left it
    // in place.
    EXPECT_TRUE(hit.collider() == box);
}

} // namespace
