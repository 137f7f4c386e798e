// Face culling by the engine's winding: a front face is wound clockwise as the camera sees it
// (the shared quad's side that faces -Z, as the content build winds models), so culling the back
// leaves it seen from the front and hides it from behind, and culling the front does the opposite.
#include "RenderFixture.h"

#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

using namespace engine;
using namespace engine::testing;

namespace {

Ref<Material> CulledWhite(CullMode cull) {
    ShaderDesc desc;
    desc.name = "Hidden/Test Culled White";
    desc.vertexSource = "void main() { gl_Position = u_MatrixVP * (u_ObjectToWorld * vec4(a_Position, 1.0)); }\n";
    desc.fragmentSource = "void main() { o_Color = vec4(1.0); }\n";
    desc.cull = cull;
    return MakeRef<Material>(Shader::Register(desc));
}

class FaceCullingTest : public RenderFixture {};

} // namespace

TEST_F(FaceCullingTest, CullingBackOrFrontHidesTheSideTheQuadTurnsAway) {
    struct Case {
        CullMode cull;
        bool turned; // half a turn about Y: the camera sees the quad's back
        bool drawn;
    };
    const Case cases[] = {
        {CullMode::Back, false, true}, {CullMode::Back, true, false}, {CullMode::Front, false, false},
        {CullMode::Front, true, true}, {CullMode::Off, true, true},
    };
    MakeCamera(); // at -10 looking along +Z, at the quad's front
    auto quad = GameObject::Create("Quad");
    quad->transform()->SetLocalScale({2, 2, 1});
    quad->AddComponent<MeshFilter>()->SetSharedMesh(Primitives::GetMesh(PrimitiveType::Quad));
    auto renderer = quad->AddComponent<MeshRenderer>();
    for (const Case& c : cases) {
        renderer->SetSharedMaterial(CulledWhite(c.cull));
        quad->transform()->SetLocalEulerAngles({0, c.turned ? 180.0f : 0.0f, 0});
        Frames(1);
        const Color32 middle = PixelAt(ScreenImage(), kWidth / 2, kHeight / 2);
        EXPECT_EQ(middle.r, c.drawn ? 255 : 0) << "cull " << int(c.cull) << (c.turned ? " from behind" : " in front");
    }
}
