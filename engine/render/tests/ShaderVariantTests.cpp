// Material keywords and stencil state: a variant per keyword combination in use, compiled once
// and kept; global keywords; a mask drawn into the stencil limits what a later quad draws.
#include "RenderFixture.h"

#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

#include <string>
#include <vector>

using namespace engine;
using namespace engine::testing;

namespace {

// The matrices and a_Position are not declared here, nor is o_Color in the fragment sources below,
// so whatever builds the program has to put those declarations in front.
const char* kFlatVertex = "void main() { gl_Position = u_MatrixVP * (u_ObjectToWorld * vec4(a_Position, 1.0)); }";

// Red with RED_ON, else blue with BLUE_ON, else green.
Ref<Shader> KeywordShader() {
    ShaderDesc d;
    d.name = "Tests/Keyword Colour";
    d.vertexSource = kFlatVertex;
    d.fragmentSource = R"(
void main() {
#if defined(RED_ON)
    o_Color = vec4(1.0, 0.0, 0.0, 1.0);
#elif defined(BLUE_ON)
    o_Color = vec4(0.0, 0.0, 1.0, 1.0);
#else
    o_Color = vec4(0.0, 1.0, 0.0, 1.0);
#endif
}
)";
    // Just the names listed here take part in choosing a variant. Two names allow four
    // combinations, and each one in use is a program of its own.
    d.keywords = {"RED_ON", "BLUE_ON"};
    // Several tests register this same name and then count compiles from 0, so each registration
    // has to hand back a shader with no variants compiled yet.
    return Shader::Register(d);
}

// _Color, with the stencil test and pass operation from the material's values.
Ref<Shader> StencilShader() {
    ShaderDesc d;
    d.name = "Tests/Stencil Colour";
    d.vertexSource = kFlatVertex;
    d.fragmentSource = "uniform vec4 _Color;\nvoid main() { o_Color = _Color; }\n";
    // A material that sets none of the stencil values gets reference 0 and a test that passes
    // everywhere. The enum values are kept as floats, and the tests write them through SetInt.
    d.properties = {{"_Color", ShaderPropertyType::Color, Vector4(1)},
                    {"_StencilID", ShaderPropertyType::Float, Vector4(0)},
                    {"_StencilOp", ShaderPropertyType::Float, Vector4(static_cast<float>(CompareFunction::Always))},
                    {"_StencilPassOp", ShaderPropertyType::Float, Vector4(0)}};
    d.stencil.enabled = true;
    // Naming a property makes the value come from each material, so the mask and the cover can
    // share one shader and still test and write differently.
    d.stencil.ref.property = "_StencilID";
    d.stencil.compare.property = "_StencilOp";
    d.stencil.pass.property = "_StencilPassOp";
    return Shader::Register(d);
}

class ShaderVariantTest : public RenderFixture {
protected:
    // Positions and scales are in units of 16 pixels: x = -2, 0 and 2 land on columns 16, 48 and
    // 80. A scale of {8, 6, 1} is 128 by 96 pixels, more than the whole screen.
    Ref<MeshRenderer> Quad(const Ref<Material>& m, Vector3 pos, Vector3 scale) {
        auto go = GameObject::Create("Quad");
        go->transform()->SetPosition(pos);
        go->transform()->SetLocalScale(scale);
        go->AddComponent<MeshFilter>()->SetSharedMesh(Primitives::GetMesh(PrimitiveType::Quad));
        auto r = go->AddComponent<MeshRenderer>();
        r->SetSharedMaterial(m);
        return r;
    }
};

} // namespace

TEST_F(ShaderVariantTest, KeywordsOfTheMaterialOrTheWorldChooseTheVariant) {
    struct Case {
        const char* what;
        std::vector<std::string> material;
        std::vector<std::string> global;
        Color32 expected;
    };
    const Case cases[] = {
        {"none", {}, {}, {0, 255, 0, 255}},
        {"the material's", {"BLUE_ON"}, {}, {0, 0, 255, 255}},
        {"a global one", {}, {"RED_ON"}, {255, 0, 0, 255}},
        {"both", {"BLUE_ON"}, {"RED_ON"}, {255, 0, 0, 255}},
        {"one the shader does not list", {"OTHER"}, {"MORE"}, {0, 255, 0, 255}},
    };
    auto shader = KeywordShader();
    MakeCamera();
    auto m = MakeRef<Material>(shader);
    Quad(m, {0, 0, 0}, {8, 6, 1});
    for (const Case& c : cases) {
        // This replaces the whole set. The last row expects green, which it would not get if
        // BLUE_ON stayed on from the row before.
        m->SetShaderKeywords(c.material);
        for (const auto& k : c.global) Shader::EnableKeyword(k);
        Frames(1);
        // The globals must still be on here, because ScreenImage may draw the scene anew when
        // called outside a frame.
        EXPECT_EQ(PixelAt(ScreenImage(), 48, 32), c.expected) << c.what;
        // Global keywords reach every material, so they are switched off before the next row; a
        // RED_ON left on would turn the last row red.
        for (const auto& k : c.global) Shader::DisableKeyword(k);
        EXPECT_FALSE(Shader::IsKeywordEnabled(c.global.empty() ? "RED_ON" : c.global[0])) << c.what;
    }
    // Five rows give four programs: OTHER and MORE are dropped from the last row's set, which
    // leaves the empty set that the first row has already compiled.
    EXPECT_EQ(shader->compileCount(), 4) << "none, BLUE_ON, RED_ON and RED_ON with BLUE_ON: "
                                            "the unlisted keywords made no variant of their own";
}

TEST_F(ShaderVariantTest, VariantsAreCompiledOnFirstUseAndKept) {
    auto shader = KeywordShader();
    MakeCamera();
    auto blue = MakeRef<Material>(shader);
    blue->EnableKeyword("BLUE_ON");
    // Copied after the keyword is enabled, so both materials ask for the same variant and must
    // share one program.
    auto alsoBlue = MakeRef<Material>(*blue);
    EXPECT_TRUE(alsoBlue->IsKeywordEnabled("BLUE_ON")) << "a copy keeps the keywords";
    auto plain = MakeRef<Material>(shader);
    Quad(blue, {-2, 0, 0}, {1, 1, 1});
    Quad(alsoBlue, {0, 0, 0}, {1, 1, 1});
    EXPECT_EQ(shader->compileCount(), 0) << "nothing compiles before it is drawn";
    Frames(1);
    EXPECT_EQ(shader->compileCount(), 1) << "two materials, one combination";
    Quad(plain, {2, 0, 0}, {1, 1, 1});
    Frames(1);
    blue->SetColor(Color::white()); // redraw
    // Further frames with all three quads must leave the count at 2: one program for BLUE_ON and
    // one for no keywords.
    Frames(3);
    EXPECT_EQ(shader->compileCount(), 2);
    EXPECT_EQ(shader->variantCount(), 2);
    const Image img = ScreenImage();
    EXPECT_EQ(PixelAt(img, 16, 32), Color32(0, 0, 255, 255));
    EXPECT_EQ(PixelAt(img, 48, 32), Color32(0, 0, 255, 255));
    EXPECT_EQ(PixelAt(img, 80, 32), Color32(0, 255, 0, 255));
    alsoBlue->DisableKeyword("BLUE_ON");
    EXPECT_FALSE(alsoBlue->IsKeywordEnabled("BLUE_ON"));
    EXPECT_TRUE(blue->IsKeywordEnabled("BLUE_ON")) << "the copy's keywords are its own";
}

TEST_F(ShaderVariantTest, AStencilMaskLimitsWhereALaterQuadDraws) {
    // A red mask over the middle writes its reference; then a green quad over everything tests
    // against it. Each row: the test the green quad uses, and what the middle and the edge show.
    struct Case {
        const char* what;
        CompareFunction compare;
        int ref;
        Color32 middle;
        Color32 edge;
    };
    const Color32 red{255, 0, 0, 255}, green{0, 255, 0, 255}, black{0, 0, 0, 255};
    // The mask raises the stencil from 0 to 1 in the middle and leaves 0 at the edge. With Equal
    // and 1 the cover passes in the middle alone; with NotEqual and 1 it passes at the edge alone;
    // with Equal and 2 it passes nowhere, so red and black remain.
    const Case cases[] = {
        {"equal to the mask", CompareFunction::Equal, 1, green, black},
        {"not equal to the mask", CompareFunction::NotEqual, 1, red, green},
        {"equal to another value", CompareFunction::Equal, 2, red, black},
        {"always", CompareFunction::Always, 1, green, green},
    };
    auto shader = StencilShader();
    auto camera = MakeCamera();
    auto mask = MakeRef<Material>(shader);
    mask->SetColor(Color::red());
    mask->SetInt("_StencilID", 1);
    mask->SetInt("_StencilOp", static_cast<int>(CompareFunction::Always));
    // Incremented, not replaced: a stencil left from the frame before would show.
    mask->SetInt("_StencilPassOp", static_cast<int>(StencilOp::IncrementSaturate));
    auto cover = MakeRef<Material>(shader);
    cover->SetColor(Color::green());
    // The mask has to be drawn first, as the cover tests what it wrote. The later queue fixes that
    // order whatever order the quads were created in.
    cover->SetRenderQueue(RenderQueue::Geometry + 1);
    // Two units are 32 pixels, so the mask covers columns 32 to 64 and rows 16 to 48. Pixel (48,
    // 32) lies inside it and (4, 4) outside.
    Quad(mask, {0, 0, 0}, {2, 2, 1});
    Quad(cover, {0, 0, -1}, {8, 6, 1});
    for (const Case& c : cases) {
        cover->SetInt("_StencilID", c.ref);
        cover->SetInt("_StencilOp", static_cast<int>(c.compare));
        // The second frame shows whether the stencil was cleared. Without a clear the mask would
        // raise the middle from 1 to 2, and the Equal row with reference 1 would show red instead
        // of green.
        for (int frame = 0; frame < 2; ++frame) {
            camera->SetBackgroundColor(frame == 0 ? Color::black() : Color(0, 0, 0, 1)); // a whole redraw
            Frames(1);
            const Image img = ScreenImage();
            EXPECT_EQ(PixelAt(img, 48, 32), c.middle) << c.what << ", frame " << frame;
            EXPECT_EQ(PixelAt(img, 4, 4), c.edge) << c.what << ", frame " << frame;
        }
    }
}

TEST_F(ShaderVariantTest, AWarmUpCompilesEveryRegisteredShaderOnceBeforeItIsDrawn) {
    auto keyword = KeywordShader();
    auto stencil = StencilShader();
    // A start at 0 makes the later count of 1 the work of the warm-up alone.
    ASSERT_EQ(keyword->compileCount(), 0);
    ASSERT_EQ(stencil->compileCount(), 0);
    const int first = Shader::WarmupAllShaders();
    EXPECT_GE(first, 2) << "both new shaders, besides the built-in ones not drawn yet";
    for (const auto& shader : {keyword, stencil}) {
        EXPECT_EQ(shader->compileCount(), 1) << shader->desc().name;
        EXPECT_EQ(shader->variantCount(), 1) << shader->desc().name;
        EXPECT_TRUE(shader->isSupported()) << shader->desc().name;
    }
    EXPECT_EQ(Shader::WarmupAllShaders(), 0) << "a second warm-up finds everything compiled";
    // Drawing the warmed program compiles nothing more.
    MakeCamera();
    // This material has no keywords, and the count stays at 1 after the draw, so the variant the
    // warm-up built is the one without keywords. A material with BLUE_ON would still need a
    // compile of its own.
    Quad(MakeRef<Material>(keyword), {0, 0, 0}, {8, 6, 1});
    Frames(1);
    EXPECT_EQ(PixelAt(ScreenImage(), 48, 32), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(keyword->compileCount(), 1);
}

TEST_F(ShaderVariantTest, AProgramCompiledAheadIsOnlyFinishedAtItsFirstDraw) {
    auto good = KeywordShader();
    ShaderDesc d;
    d.name = "Tests/Broken Ahead";
    d.vertexSource = kFlatVertex;
    // The name is declared nowhere, so GLSL rejects the source when it is compiled, while
    // registering it still succeeds.
    d.fragmentSource = "void main() { o_Color = not_declared; }";
    auto broken = Shader::Register(d);
    for (const auto& shader : {good, broken}) {
        shader->CompileAhead();
        shader->CompileAhead(); // started already: nothing more
        // compileCount counts finished programs, not started ones. For the same reason isSupported
        // is still true for the broken shader: its result has not been fetched, so true at this
        // point does not mean that it compiled.
        EXPECT_EQ(shader->compileCount(), 0) << shader->desc().name << ": nothing is asked of the driver yet";
        EXPECT_TRUE(shader->isSupported()) << shader->desc().name;
    }
    MakeCamera();
    // Three units wide and centred at -2 and 2, the quads leave a gap of one unit between them, so
    // pixels 16 and 80 each show one shader's result.
    Quad(MakeRef<Material>(good), {-2, 0, 0}, {3, 6, 1});
    Quad(MakeRef<Material>(broken), {2, 0, 0}, {3, 6, 1});
    Frames(1);
    EXPECT_EQ(good->compileCount(), 1);
    EXPECT_EQ(good->variantCount(), 1);
    // The draw needs the program, so that is where the result is fetched and the error comes to
    // light. The good shader drawn in the same frame is not affected.
    EXPECT_FALSE(broken->isSupported()) << "a compile error started ahead is still found";
    const Image img = ScreenImage();
    EXPECT_EQ(PixelAt(img, 16, 32), Color32(0, 255, 0, 255));
    EXPECT_EQ(PixelAt(img, 80, 32), Color32(255, 0, 255, 255)) << "the broken one draws in magenta";
}
