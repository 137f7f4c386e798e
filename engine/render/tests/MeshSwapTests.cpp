// A mesh swapped in play: a renderer draws whatever mesh its filter holds now (a squeezed tube's
// next shape, a changed face), its bounds follow, a mesh changed in place is drawn changed, an
// object's own copy leaves the shared mesh alone, and no mesh draws nothing.
#include "RenderFixture.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <string>
#include <vector>

using namespace engine;
using namespace engine::testing;

namespace {

Ref<Material> SwapWhite() {
    ShaderDesc desc;
    desc.name = "Hidden/Test Mesh Swap White";
    desc.vertexSource = "void main() { gl_Position = u_MatrixVP * (u_ObjectToWorld * vec4(a_Position, 1.0)); }\n";
    desc.fragmentSource = "void main() { o_Color = vec4(1.0); }\n";
    desc.cull = CullMode::Off;
    return MakeRef<Material>(Shader::Register(desc));
}

// A square from x0 to x1, one unit above and below the middle.
Ref<Mesh> SwapSquare(const std::string& name, float x0, float x1) {
    auto mesh = MakeRef<Mesh>();
    mesh->SetName(name);
    mesh->SetVertices({{x0, -1, 0}, {x0, 1, 0}, {x1, 1, 0}, {x1, -1, 0}});
    mesh->SetTriangles({0, 1, 2, 2, 3, 0});
    return mesh;
}

class MeshSwapTest : public RenderFixture {
protected:
    // Whether the left (x -1.5) and the right (x 1.5) spots of the screen are lit: the camera shows
    // x -3..3 over 96 pixels.
    std::pair<bool, bool> Lit() {
        Frames(1);
        const Image image = ScreenImage();
        return {PixelAt(image, 24, kHeight / 2).r == 255, PixelAt(image, 72, kHeight / 2).r == 255};
    }
};

} // namespace

TEST_F(MeshSwapTest, TheRendererDrawsTheMeshItsFilterHoldsNow) {
    MakeCamera();
    const auto left = SwapSquare("Left", -2.5f, -0.5f), right = SwapSquare("Right", 0.5f, 2.5f);
    auto go = GameObject::Create("Swapped");
    auto filter = go->AddComponent<MeshFilter>();
    auto renderer = go->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(SwapWhite());
    struct Step {
        const char* what;
        Ref<Mesh> mesh;
        bool leftLit, rightLit;
        float centreX; // of the renderer's bounds
    } steps[] = {
        {"left", left, true, false, -1.5f},
        {"swapped to the right", right, false, true, 1.5f},
        {"none", nullptr, false, false, 0.0f},
        {"back to the left", left, true, false, -1.5f},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        filter->SetSharedMesh(step.mesh);
        EXPECT_EQ(Lit(), std::make_pair(step.leftLit, step.rightLit));
        if (step.mesh) {
            EXPECT_NEAR(renderer->bounds().center.x, step.centreX, 1e-4f);
        }
    }

    // Changed in place (a new shape for the same mesh): drawn changed at the next frame.
    left->SetVertices({{-2.5f, -1, 0}, {-2.5f, 1, 0}, {2.5f, 1, 0}, {2.5f, -1, 0}});
    left->RecalculateBounds();
    EXPECT_EQ(Lit(), std::make_pair(true, true));
    EXPECT_NEAR(renderer->bounds().center.x, 0.0f, 1e-4f);

    // The object's own copy, squeezed, leaves the shared mesh (and another object drawing it) alone.
    auto other = GameObject::Create("Sharing");
    other->transform()->SetPosition({0, 0, 1});
    other->AddComponent<MeshFilter>()->SetSharedMesh(right);
    other->AddComponent<MeshRenderer>()->SetSharedMaterial(SwapWhite());
    filter->SetSharedMesh(right);
    auto own = filter->mesh();
    ASSERT_TRUE(own);
    EXPECT_NE(own.get(), right.get());
    EXPECT_EQ(filter->sharedMesh().get(), own.get());
    own->SetVertices({{-2.5f, -1, 0}, {-2.5f, 1, 0}, {-0.5f, 1, 0}, {-0.5f, -1, 0}});
    own->RecalculateBounds();
    EXPECT_EQ(Lit(), std::make_pair(true, true)) << "the copy on the left, the shared mesh still on the right";
    EXPECT_NEAR(right->bounds().center.x, 1.5f, 1e-4f);

    // A destroyed mesh draws nothing and breaks nothing.
    Object::DestroyImmediate(other);
    Object::DestroyImmediate(own);
    EXPECT_EQ(Lit(), std::make_pair(false, false));
}
