// The skinned renderer on a two-bone strip: worked skinned positions, blend shapes, bounds that
// follow the pose, bad skins refused with an error, and the GPU path drawing what BakeMesh gives.
#include "RenderFixture.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

using namespace engine;
using namespace engine::testing;

namespace {

constexpr float kSkinTolerance = 1e-4f;

::testing::AssertionResult NearVector(const Vector3& actual, const Vector3& expected) {
    if (glm::length(actual - expected) <= kSkinTolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// A root with two bones: "Lower" at the root's origin and "Upper" one unit along x below it.
// Vertex 0 follows Lower, vertex 1 Upper, vertex 2 both by halves; a fourth vertex (a triangle
// needs three, the strip two) sits on Lower. The blend shape "Lift" raises vertex 0 by one.
struct TwoBoneStrip {
    Ref<GameObject> root;
    Ref<Transform> lower, upper;
    Ref<SkinnedMeshRenderer> renderer;
    Ref<Mesh> mesh;

    explicit TwoBoneStrip(const Ref<Material>& material = nullptr) {
        root = GameObject::Create("Strip");
        lower = GameObject::Create("Lower")->transform();
        lower->SetParent(root->transform(), false);
        upper = GameObject::Create("Upper")->transform();
        upper->SetParent(lower, false);
        upper->SetLocalPosition({1, 0, 0});
        mesh = MakeRef<Mesh>();
        mesh->SetName("strip");
        mesh->SetVertices({{0.5f, 0, 0}, {2, 0, 0}, {1, 1, 0}, {0, 1, 0}});
        mesh->SetNormals({{0, 0, -1}, {1, 0, 0}, {0, 0, -1}, {0, 0, -1}});
        mesh->SetTriangles({0, 1, 2, 0, 2, 3});
        mesh->SetBoneWeights({{.weight0 = 1},
                              {.weight0 = 1, .boneIndex0 = 1},
                              {.weight0 = 0.5f, .weight1 = 0.5f, .boneIndex0 = 0, .boneIndex1 = 1},
                              {.weight0 = 1}});
        mesh->SetBindposes({Matrix4x4(1.0f), glm::translate(Matrix4x4(1.0f), Vector3(-1, 0, 0))});
        mesh->AddBlendShapeFrame("Lift", 100, {{0, 1, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {});
        renderer = root->AddComponent<SkinnedMeshRenderer>();
        renderer->SetSharedMesh(mesh);
        renderer->SetBones({lower, upper});
        renderer->SetRootBone(lower);
        if (material) renderer->SetSharedMaterial(material);
    }

    std::vector<Vector3> Baked() const {
        auto baked = MakeRef<Mesh>();
        renderer->BakeMesh(*baked);
        return baked->vertices();
    }
};

Quaternion QuarterTurnZ() { return Quaternion(glm::radians(Vector3(0, 0, 90.0f))); }

class SkinnedMeshRendererTest : public RenderFixture {};

} // namespace

TEST_F(SkinnedMeshRendererTest, BakeMeshMovesEachVertexByItsWeightedBones) {
    // Upper turned a quarter about z: (2, 0) on it goes to (1, 1); (1, 1) goes to (0, 0) on
    // Upper and stays on Lower, so by halves it lands at (0.5, 0.5).
    struct Case {
        const char* name;
        Vector3 rootPosition;
        Vector3 lowerPosition;
        Quaternion upperRotation;
        Vector3 v0, v1, v2;
    };
    const Quaternion none(1, 0, 0, 0), quarter = QuarterTurnZ();
    const Case cases[] = {
        {"rest", {0, 0, 0}, {0, 0, 0}, none, {0.5f, 0, 0}, {2, 0, 0}, {1, 1, 0}},
        {"upper turned", {0, 0, 0}, {0, 0, 0}, quarter, {0.5f, 0, 0}, {1, 1, 0}, {0.5f, 0.5f, 0}},
        {"lower raised", {0, 0, 0}, {0, 2, 0}, quarter, {0.5f, 2, 0}, {1, 3, 0}, {0.5f, 2.5f, 0}},
        // The baked mesh is in the renderer's space: moving the whole tree changes nothing.
        {"tree moved", {5, -3, 1}, {0, 0, 0}, quarter, {0.5f, 0, 0}, {1, 1, 0}, {0.5f, 0.5f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TwoBoneStrip strip;
        strip.root->transform()->SetPosition(c.rootPosition);
        strip.lower->SetLocalPosition(c.lowerPosition);
        strip.upper->SetLocalRotation(c.upperRotation);
        auto baked = MakeRef<Mesh>();
        strip.renderer->BakeMesh(*baked);
        ASSERT_EQ(baked->vertexCount(), 4);
        EXPECT_TRUE(NearVector(baked->vertices()[0], c.v0));
        EXPECT_TRUE(NearVector(baked->vertices()[1], c.v1));
        EXPECT_TRUE(NearVector(baked->vertices()[2], c.v2));
        // Vertex 1's normal turns with its bone.
        EXPECT_TRUE(NearVector(baked->normals()[1], c.upperRotation * Vector3(1, 0, 0)));
        EXPECT_EQ(baked->triangles(), strip.mesh->triangles());
        EXPECT_TRUE(baked->boneWeights().empty());
    }
}

TEST_F(SkinnedMeshRendererTest, BlendShapeWeightsAddTheirShareOfTheDeltas) {
    const float weights[] = {0, 25, 50, 100, 150};
    for (float w : weights) {
        SCOPED_TRACE(w);
        TwoBoneStrip strip;
        strip.renderer->SetBlendShapeWeight(strip.mesh->GetBlendShapeIndex("Lift"), w);
        EXPECT_FLOAT_EQ(strip.renderer->GetBlendShapeWeight(0), w);
        // The shape moves the rest vertex before the bones do: turned Lower turns the lift too.
        strip.lower->SetLocalRotation(QuarterTurnZ());
        EXPECT_TRUE(NearVector(strip.Baked()[0], QuarterTurnZ() * Vector3(0.5f, w / 100, 0)));
    }
    TwoBoneStrip strip;
    strip.renderer->SetBlendShapeWeight(3, 10);
    EXPECT_EQ(CountLogs(LogType::Error, "no blend shape 3"), 1);
    EXPECT_FLOAT_EQ(strip.renderer->GetBlendShapeWeight(3), 0);
}

TEST_F(SkinnedMeshRendererTest, BoundsFollowThePoseOrTheRootBone) {
    TwoBoneStrip strip;
    strip.root->transform()->SetPosition({10, 0, 0});
    // With updateWhenOffscreen the bounds enclose the posed vertices, and hug them along the strip.
    strip.renderer->SetUpdateWhenOffscreen(true);
    const Quaternion poses[] = {Quaternion(1, 0, 0, 0), QuarterTurnZ(), QuarterTurnZ() * QuarterTurnZ()};
    for (const Quaternion& q : poses) {
        strip.upper->SetLocalRotation(q);
        const Bounds b = strip.renderer->bounds();
        Vector3 lo(1e9f), hi(-1e9f);
        for (const Vector3& v : strip.Baked()) {
            const Vector3 world = v + Vector3(10, 0, 0);
            EXPECT_TRUE(b.Contains(world)) << world.x << ", " << world.y;
            lo = glm::min(lo, world);
            hi = glm::max(hi, world);
        }
        // Each bone's box moves whole, so the bounds may reach past the vertices, never by more
        // than the strip is long.
        EXPECT_LE(glm::length(b.min() - lo), 1.5f);
        EXPECT_LE(glm::length(b.max() - hi), 1.5f);
    }
    // Upper turned back over Lower: the strip ends a unit from the root, and so do the bounds
    // (two units at rest).
    EXPECT_LT(strip.renderer->bounds().max().x, 11.5f);

    // Without it, the mesh's bounds in the root bone's space, carried by the root bone.
    strip.renderer->SetUpdateWhenOffscreen(false);
    strip.upper->SetLocalRotation(Quaternion(1, 0, 0, 0));
    const Bounds before = strip.renderer->bounds();
    strip.lower->SetLocalPosition({0, 4, 0});
    const Bounds after = strip.renderer->bounds();
    EXPECT_TRUE(NearVector(after.center, before.center + Vector3(0, 4, 0)));
    EXPECT_TRUE(NearVector(after.extents, strip.mesh->bounds().extents));
    strip.renderer->SetLocalBounds(Bounds({0, 0, 0}, {3, 3, 3}));
    EXPECT_TRUE(NearVector(strip.renderer->bounds().center, Vector3(10, 4, 0)));
}

TEST_F(SkinnedMeshRendererTest, ABadSkinIsRefusedWithAnErrorNamingTheFault) {
    struct Case {
        const char* name;
        void (*spoil)(TwoBoneStrip&);
        const char* error;
    };
    const Case cases[] = {
        {"one bone short", [](TwoBoneStrip& s) { s.renderer->SetBones({s.lower}); },
         "has 2 bind poses but the renderer has 1 bones"},
        {"a null bone",
         [](TwoBoneStrip& s) {
             s.renderer->SetBones({s.lower, nullptr});
         },
         "bone 1 is missing"},
        {"a destroyed bone", [](TwoBoneStrip& s) { Object::DestroyImmediate(s.upper->gameObject()); },
         "bone 1 is missing"},
        {"a vertex past the bones",
         [](TwoBoneStrip& s) {
             auto w = s.mesh->boneWeights();
             w[2].boneIndex1 = 7;
             s.mesh->SetBoneWeights(w);
         },
         "names bone 7 of 2"},
        {"no mesh", [](TwoBoneStrip& s) { s.renderer->SetSharedMesh(nullptr); }, "has no mesh"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logs.clear();
        auto camera = MakeCamera();
        TwoBoneStrip strip(MakeRef<Material>(Shader::Find("Unlit/Color")));
        c.spoil(strip);
        EXPECT_NE(strip.renderer->skinError().find(c.error), std::string::npos) << strip.renderer->skinError();
        auto baked = MakeRef<Mesh>();
        baked->SetVertices({{1, 2, 3}});
        strip.renderer->BakeMesh(*baked);
        EXPECT_EQ(baked->vertexCount(), 0);
        // Drawn frames log the fault once, draw nothing of it and go on.
        Frames(3);
        EXPECT_FALSE(strip.renderer->isVisible());
        EXPECT_GE(CountLogs(LogType::Error, c.error), 1);
        EXPECT_LE(CountLogs(LogType::Error, c.error), 2); // BakeMesh's, and the frames' once
        Object::DestroyImmediate(strip.root);
        Object::DestroyImmediate(camera->gameObject());
    }
}

TEST_F(SkinnedMeshRendererTest, TheGpuSkinDrawsWhatBakeMeshGives) {
    // The strip turned and lifted by its bones, drawn skinned on the GPU, beside nothing; then
    // its baked mesh drawn plainly in its place: the two pictures agree.
    MakeCamera("Camera", 2.0f, Color(0.1f, 0.1f, 0.1f, 1));
    auto material = MakeRef<Material>(Shader::Find("Unlit/Color"));
    material->SetColor(Color(1, 0.8f, 0.2f, 1));
    TwoBoneStrip strip(material);
    strip.root->transform()->SetPosition({-1.5f, -1, 0});
    strip.lower->SetLocalRotation(Quaternion(glm::radians(Vector3(0, 0, 20.0f))));
    strip.upper->SetLocalRotation(Quaternion(glm::radians(Vector3(0, 0, 60.0f))));
    Frames(1);
    ASSERT_TRUE(strip.renderer->skinnedOnGpu());
    const Image skinned = ScreenImage();

    auto baked = MakeRef<Mesh>();
    strip.renderer->BakeMesh(*baked);
    strip.renderer->SetEnabled(false);
    auto plain = GameObject::Create("Baked");
    plain->transform()->SetPosition({-1.5f, -1, 0});
    plain->AddComponent<MeshFilter>()->SetSharedMesh(baked);
    plain->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    Frames(1);
    const Image reference = ScreenImage();
    const ImageDifference d = Compare(skinned, reference);
    EXPECT_TRUE(d.sameSize);
    EXPECT_LE(d.meanDifference, 0.5);
    // Some pixels were painted at all.
    int painted = 0;
    for (size_t i = 0; i < reference.rgba.size(); i += 4) painted += reference.rgba[i] > 200 ? 1 : 0;
    EXPECT_GT(painted, 100);

    // Weighted shapes skin on the processor, which draws the same.
    strip.renderer->SetEnabled(true);
    plain->SetActive(false);
    strip.renderer->SetBlendShapeWeight(0, 100);
    baked->Clear();
    strip.renderer->BakeMesh(*baked);
    Frames(1);
    EXPECT_FALSE(strip.renderer->skinnedOnGpu());
    const Image shapedCpu = ScreenImage();
    strip.renderer->SetEnabled(false);
    plain->SetActive(true);
    Frames(1);
    EXPECT_LE(Compare(shapedCpu, ScreenImage()).meanDifference, 0.5);
}

TEST_F(SkinnedMeshRendererTest, AStillPoseIsNotDrawnAgainAndAnyChangeOfItIs) {
    struct Case {
        const char* name;
        void (*change)(TwoBoneStrip&);
    };
    const Case cases[] = {
        {"a bone turned", [](TwoBoneStrip& s) { s.upper->SetLocalRotation(QuarterTurnZ()); }},
        {"a shape weighted", [](TwoBoneStrip& s) { s.renderer->SetBlendShapeWeight(0, 100); }},
        {"the bones swapped",
         [](TwoBoneStrip& s) {
             s.renderer->SetBones({s.upper, s.lower});
         }},
        {"another mesh", [](TwoBoneStrip& s) { s.renderer->SetSharedMesh(MakeRef<Mesh>(*s.mesh)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto camera = MakeCamera();
        TwoBoneStrip strip(MakeRef<Material>(Shader::Find("Unlit/Color")));
        Frames(2);
        const uint64_t before = RenderStats::Get().framesDrawn;
        Frames(2);
        EXPECT_EQ(RenderStats::Get().framesDrawn, before);
        c.change(strip);
        Frames(1);
        EXPECT_EQ(RenderStats::Get().framesDrawn, before + 1);
        Object::DestroyImmediate(strip.root);
        Object::DestroyImmediate(camera->gameObject());
    }
}
