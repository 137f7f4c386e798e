// Vector arrays on materials: a `uniform vec4 name[n]` set whole from the material, read element
// by element in the shader, copied with the material, and never leaking from one material of a
// shader into another that leaves elements unset.
#include "RenderFixture.h"

#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

using namespace engine;
using namespace engine::testing;

namespace {

// The quad's left third shows element 0, the middle third element 1, the right third element 2;
// the vertex stage moves the quad by element 3's xy, as a vertex-deforming shader would.
Ref<Shader> ArrayShader() {
    ShaderDesc desc;
    desc.name = "Hidden/Test Vector Array";
    desc.vertexSource = R"(
uniform vec4 _Values[4];
out float v_X;
void main() {
    v_X = a_Position.x + 0.5;
    gl_Position = u_MatrixVP * (u_ObjectToWorld * vec4(a_Position + vec3(_Values[3].xy, 0.0), 1.0));
}
)";
    desc.fragmentSource = R"(
uniform vec4 _Values[4];
in float v_X;
void main() {
    int i = clamp(int(v_X * 3.0), 0, 2);
    o_Color = vec4(_Values[i].rgb, 1.0);
}
)";
    ShaderProperty values{"_Values", ShaderPropertyType::VectorArray, Vector4(0, 0, 1, 1), ""};
    values.arraySize = 4;
    desc.properties = {values};
    desc.objectSpaceVertices = true;
    return Shader::Register(desc);
}

class MaterialVectorArrayTest : public RenderFixture {
protected:
    Ref<MeshRenderer> Quad() {
        auto quad = GameObject::Create("Quad");
        quad->transform()->SetLocalScale({3, 3, 1});
        quad->AddComponent<MeshFilter>()->SetSharedMesh(Primitives::GetMesh(PrimitiveType::Quad));
        return quad->AddComponent<MeshRenderer>();
    }
    // The colour at a world x on the line y = 0 (camera half height 2, so 16 pixels a unit).
    Color32 At(const Image& image, float worldX, float worldY = 0.0f) {
        const float perUnit = kHeight / 4.0f;
        return PixelAt(image, static_cast<int>(kWidth / 2 + worldX * perUnit),
                       static_cast<int>(kHeight / 2 - worldY * perUnit));
    }
};

} // namespace

TEST_F(MaterialVectorArrayTest, EachElementReachesTheShaderAndUnsetOnesTakeTheDefault) {
    MakeCamera();
    auto renderer = Quad();
    auto full = MakeRef<Material>(ArrayShader());
    full->SetVectorArray("_Values", {Vector4(1, 0, 0, 1), Vector4(0, 1, 0, 1), Vector4(1, 1, 1, 1), Vector4(0)});
    renderer->SetSharedMaterial(full);
    Frames(1);
    Image image = ScreenImage();
    EXPECT_EQ(At(image, -1.0f), Color32(255, 0, 0, 255)) << "element 0";
    EXPECT_EQ(At(image, 0.0f), Color32(0, 255, 0, 255)) << "element 1";
    EXPECT_EQ(At(image, 1.0f), Color32(255, 255, 255, 255)) << "element 2";

    // A second material of the same shader giving only one element: the others are the default
    // (blue), not what the first material left in the shared program.
    auto partial = MakeRef<Material>(full->shader());
    partial->SetVectorArray("_Values", {Vector4(1, 1, 0, 1)});
    renderer->SetSharedMaterial(partial);
    Frames(1);
    image = ScreenImage();
    EXPECT_EQ(At(image, -1.0f), Color32(255, 255, 0, 255));
    EXPECT_EQ(At(image, 0.0f), Color32(0, 0, 255, 255));
    EXPECT_EQ(At(image, 1.0f), Color32(0, 0, 255, 255));
}

TEST_F(MaterialVectorArrayTest, ChangingAnElementRedrawsAndMovesTheVertices) {
    MakeCamera();
    auto renderer = Quad();
    auto m = MakeRef<Material>(ArrayShader());
    std::vector<Vector4> values = {Vector4(1, 0, 0, 1), Vector4(1, 0, 0, 1), Vector4(1, 0, 0, 1), Vector4(0)};
    m->SetVectorArray("_Values", values);
    renderer->SetSharedMaterial(m);
    Frames(1);
    EXPECT_EQ(At(ScreenImage(), 1.4f).r, 255) << "the quad reaches x 1.5";
    EXPECT_EQ(At(ScreenImage(), 2.2f).r, 0);

    // The same material, its array changed in place between frames: the kept picture must not
    // hold, and the vertex stage moves the quad half its width to the right.
    const uint64_t before = m->version();
    m->SetVectorArray("_Values", values);
    EXPECT_EQ(m->version(), before) << "an unchanged array is no change";
    values[3] = Vector4(0.25f, 0, 0, 0); // local units: times the scale of 3
    m->SetVectorArray("_Values", values);
    EXPECT_NE(m->version(), before);
    Frames(1);
    const Image moved = ScreenImage();
    EXPECT_EQ(At(moved, 2.2f).r, 255) << "moved right by 0.75";
    EXPECT_EQ(At(moved, -1.2f).r, 0) << "its left edge left x -1.5";
}

TEST_F(MaterialVectorArrayTest, CopiesKeepTheirOwnArraysAndOversizedOnesAreCut) {
    auto m = MakeRef<Material>(ArrayShader());
    EXPECT_TRUE(m->GetVectorArray("_Values").empty());
    m->SetVectorArray("_Values", {Vector4(1, 2, 3, 4), Vector4(5, 6, 7, 8)});
    auto copy = MakeRef<Material>(*m);
    copy->SetVectorArray("_Values", {Vector4(9)});
    EXPECT_EQ(m->GetVectorArray("_Values"), (std::vector<Vector4>{Vector4(1, 2, 3, 4), Vector4(5, 6, 7, 8)}));
    EXPECT_EQ(copy->GetVectorArray("_Values"), std::vector<Vector4>{Vector4(9)});
    // A plain vector under the same name replaces the array, and the other way round.
    copy->SetVector("_Values", Vector4(3));
    EXPECT_TRUE(copy->GetVectorArray("_Values").empty());
    EXPECT_EQ(copy->GetVector("_Values"), Vector4(3));

    std::vector<Vector4> huge(1000, Vector4(1));
    m->SetVectorArray("_Values", huge);
    EXPECT_EQ(m->GetVectorArray("_Values").size(), static_cast<size_t>(ShaderProperty::kMaxVectorArray));
}
