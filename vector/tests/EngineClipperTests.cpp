// The polygon toolkit on engine meshes placed in a scene: world space through the object's
// transform, another object's local space, and filters without a mesh.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/testing/EngineFixture.h"
#include "vector/EngineClipper.h"
#include "vector/VectorUtils.h"

using namespace VumoPolygon::VumoClipper;

namespace {

// A 1 x 1 square around the origin in two sub-meshes (one triangle each).
engine::Ref<engine::Mesh> SplitSquare() {
    // The two triangles share the diagonal from vertex 0 to vertex 2 and lie in different
    // sub-meshes, so a reader that takes just the first sub-mesh would see half the square.
    auto mesh = engine::MakeRef<engine::Mesh>();
    mesh->SetVertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}});
    mesh->SetSubMeshCount(2);
    mesh->SetIndices({0, 1, 2}, 0);
    mesh->SetIndices({0, 2, 3}, 1);
    return mesh;
}

// Bounds of the polygons in world units.
void ExpectBounds(const std::optional<PolygonList>& polygons, double xMin, double yMin, double xMax, double yMax) {
    // A failed ASSERT leaves just this helper, not the calling test; it is here so that an empty
    // optional is not dereferenced below.
    ASSERT_TRUE(polygons);
    auto b = VumoVectorGraphics::VectorUtils::Bounds(*polygons); // fixed point, 65536 per unit
    EXPECT_NEAR(b.x() / FixedPointScale, xMin, 1e-4);
    EXPECT_NEAR(b.y() / FixedPointScale, yMin, 1e-4);
    EXPECT_NEAR((b.x() + b.width()) / FixedPointScale, xMax, 1e-4);
    EXPECT_NEAR((b.y() + b.height()) / FixedPointScale, yMax, 1e-4);
}

class EngineClipperTest : public engine::testing::EngineFixture {};

} // namespace

TEST_F(EngineClipperTest, MeshesArePlacedByTheirTransforms) {
    auto mesh = SplitSquare();
    auto art = engine::GameObject::Create("Art");
    // Scale applies before position: the corner at -0.5 goes to -0.5 * 2 + 10 = 9 in x and to -1
    // in y.
    art->transform()->SetPosition({10, 0, 0});
    art->transform()->SetLocalScale({2, 2, 1});
    auto filter = art->AddComponent<engine::MeshFilter>();
    filter->SetSharedMesh(mesh);
    auto frame = engine::GameObject::Create("Frame");
    frame->transform()->SetPosition({10, 5, 0});

    ExpectBounds(CreatePolygons(*mesh), -0.5, -0.5, 0.5, 0.5);
    ExpectBounds(CreatePolygons(*mesh, *art->transform()), 9, -1, 11, 1);
    ExpectBounds(CreatePolygons(*filter), 9, -1, 11, 1);
    // The frame at (10, 5) is neither turned nor scaled, so its local space is world space minus
    // its position: x 9..11 becomes -1..1 and y -1..1 becomes -6..-4.
    ExpectBounds(CreatePolygons(*mesh, *art->transform(), *frame->transform()), -1, -6, 1, -4);
    ExpectBounds(CreatePolygons(*filter, *frame->transform()), -1, -6, 1, -4);

    auto one = CreatePolygon(*filter);
    ASSERT_TRUE(one);
    // Four points mean that the shared diagonal is gone.
    EXPECT_EQ(one->size(), 4u) << "both sub-meshes' triangles merge into the square";
    EXPECT_NEAR(WorldArea(*one), 4.0, 1e-6);

    // A filter without a mesh yields an empty result in both the world and the local variant.
    auto empty = engine::GameObject::Create("Empty")->AddComponent<engine::MeshFilter>();
    EXPECT_FALSE(CreatePolygons(*empty));
    EXPECT_FALSE(CreatePolygon(*empty, *frame->transform()));

    // World (11, 5) minus the frame's (10, 5) is (1, 0), which is one whole unit in fixed point,
    // so the comparison can be exact.
    Polygon local = ToPolygon({{11, 5, 0}}, *frame->transform());
    ASSERT_EQ(local.size(), 1u);
    EXPECT_EQ(local[0].X, static_cast<std::int64_t>(FixedPointScale));
    EXPECT_EQ(local[0].Y, 0);
}
