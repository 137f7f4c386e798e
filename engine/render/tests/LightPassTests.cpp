// A second camera rendering a light picture into a screen-sized texture: renderers of chosen
// layers draw there with a replacement shader while keeping their own materials; global shader
// values reach every material; transparent scenery on an orthographic camera stacks by world z.
#include "RenderFixture.h"

#include "engine/render/Display.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/ShaderGlobals.h"

#include <functional>
#include <string>

using namespace engine;
using namespace engine::testing;

namespace {

constexpr int kLightLayer = 8;

// Fills with the global "_LightColor": what the light pass draws scenery in; `coverage` below 1
// stands for scenery's soft edges.
Ref<Shader> FlatLightShader(float coverage = 1.0f) {
    ShaderDesc d;
    d.name = coverage >= 1.0f ? "Tests/Flat Light" : "Tests/Flat Light Edge";
    d.vertexSource = R"(
void main() { gl_Position = u_MatrixVP * (u_ObjectToWorld * vec4(a_Position, 1.0)); }
)";
    d.fragmentSource = "uniform vec4 _LightColor;\nvoid main() { o_Color = vec4(_LightColor.rgb, " +
                       std::to_string(coverage) + "); }\n";
    d.properties = {{"_LightColor", ShaderPropertyType::Color, Vector4(1, 0, 1, 1)}};
    d.renderQueue = RenderQueue::Transparent;
    d.blend = BlendMode::Alpha;
    d.zWrite = false;
    return Shader::Register(d);
}

// Colour times the light texture at the fragment's screen position, twice (so mid grey is 1).
Ref<Shader> LitShader() {
    ShaderDesc d;
    d.name = "Tests/Lit";
    d.vertexSource = R"(
out vec2 v_Screen;
void main() {
    gl_Position = u_MatrixVP * (u_ObjectToWorld * vec4(a_Position, 1.0));
    v_Screen = gl_Position.xy / gl_Position.w * 0.5 + 0.5;
}
)";
    d.fragmentSource = R"(
uniform vec4 _Color;
uniform sampler2D _RT;
in vec2 v_Screen;
void main() { o_Color = vec4(_Color.rgb * texture(_RT, v_Screen).rgb * 2.0, _Color.a); }
)";
    d.properties = {{"_Color", ShaderPropertyType::Color, Vector4(1)}, {"_RT", ShaderPropertyType::Texture}};
    d.renderQueue = RenderQueue::Transparent;
    d.blend = BlendMode::Alpha;
    d.zWrite = false;
    return Shader::Register(d);
}

class LightPassTest : public RenderFixture {
protected:
    void TearDown() override {
        ShaderGlobals::Clear();
        RenderFixture::TearDown();
    }
    Ref<MeshRenderer> Quad(const Ref<Material>& m, Vector3 pos, float size, int layer = 0) {
        auto go = GameObject::Create("Quad");
        go->SetLayer(layer);
        go->transform()->SetPosition(pos);
        go->transform()->SetLocalScale({size, size, 1});
        go->AddComponent<MeshFilter>()->SetSharedMesh(Primitives::GetMesh(PrimitiveType::Quad));
        auto r = go->AddComponent<MeshRenderer>();
        r->SetSharedMaterial(m);
        return r;
    }
    Ref<Material> Colored(const char* shader, Color c) {
        auto m = MakeRef<Material>(Shader::Find(shader));
        m->SetColor(c);
        return m;
    }
    // The light camera: draws the light layer and the default layer, the default one in flat light.
    Ref<Camera> LightCamera(const Ref<RenderTexture>& target, Color base) {
        auto cam = MakeCamera("LightCamera", 2.0f, base);
        cam->SetDepth(-10);
        cam->SetTargetTexture(target);
        cam->SetCullingMask((1 << 0) | (1 << kLightLayer));
        cam->SetReplacementShader(FlatLightShader(), 1 << 0);
        return cam;
    }
    static Color32 TexturePixel(const Ref<RenderTexture>& rt, int x, int y) {
        auto tex = MakeRef<Texture2D>(rt->width(), rt->height(), TextureFormat::RGBA32, false);
        RenderTexture::SetActive(rt);
        tex->ReadPixels(Rect(0, 0, static_cast<float>(rt->width()), static_cast<float>(rt->height())), 0, 0);
        RenderTexture::SetActive(nullptr);
        return tex->GetPixels32()[static_cast<size_t>(y * rt->width() + x)];
    }
};

} // namespace

TEST_F(LightPassTest, ReplacedLayersDrawInFlatLightWhileOthersKeepTheirShaders) {
    auto rt = MakeRef<RenderTexture>(kWidth, kHeight, 16);
    LightCamera(rt, Color(0.25f, 0.25f, 0.25f, 1));
    ShaderGlobals::SetColor("_LightColor", Color(0, 0, 1, 1));
    auto sofa = Quad(Colored("Vumo/Transparent Color", Color::red()), {-1, 0, -1}, 1.0f, 0);
    auto lamp = Quad(Colored("Vumo/Transparent Color", Color::green()), {1, 0, -1}, 1.0f, kLightLayer);
    const uint64_t sofaVersion = sofa->sharedMaterial()->version();
    Frames(1);
    EXPECT_EQ(TexturePixel(rt, 32, 32), Color32(0, 0, 255, 255)) << "scenery is drawn in the light colour";
    EXPECT_EQ(TexturePixel(rt, 64, 32), Color32(0, 255, 0, 255)) << "a light keeps its own shader";
    EXPECT_EQ(TexturePixel(rt, 48, 8), Color32(64, 64, 64, 255)) << "elsewhere the base light";
    EXPECT_EQ(sofa->sharedMaterial()->shader()->name(), "Vumo/Transparent Color");
    EXPECT_EQ(sofa->sharedMaterial()->version(), sofaVersion) << "the swap never touches the material";
}

TEST_F(LightPassTest, OtherCamerasSeeTheOwnShadersAndIdleFramesStayUndrawn) {
    auto rt = MakeRef<RenderTexture>(kWidth, kHeight, 16);
    LightCamera(rt, Color(0.5f, 0.5f, 0.5f, 1));
    ShaderGlobals::SetColor("_LightColor", Color(0, 0, 1, 1));
    MakeCamera("Main", 2.0f, Color::black());
    Quad(Colored("Vumo/Transparent Color", Color::red()), {0, 0, -1}, 1.0f, 0);
    Frames(5);
    EXPECT_EQ(PixelAt(ScreenImage(), 48, 32), Color32(255, 0, 0, 255)) << "the main camera draws the material";
    Frames(1); // the capture asked for a fresh frame
    const uint64_t drawn = RenderStats::Get().framesDrawn;
    Frames(3);
    EXPECT_EQ(RenderStats::Get().framesDrawn, drawn) << "a light pass alone changes nothing on screen";
}

TEST_F(LightPassTest, GlobalLightTextureAndColourReachEveryMaterial) {
    auto rt = MakeRef<RenderTexture>(kWidth, kHeight, 16);
    LightCamera(rt, Color(0.5f, 0.5f, 0.5f, 1));
    ShaderGlobals::SetTexture("_RT", rt);
    ShaderGlobals::SetColor("_LightColor", Color(0.5f, 0.5f, 0.5f, 1));
    MakeCamera("Main", 2.0f, Color::black())->SetCullingMask(~(1 << kLightLayer));
    auto lit = MakeRef<Material>(LitShader());
    lit->SetColor(Color(0.8f, 0.4f, 0.2f, 1));
    // The wall is on the default layer (flat base light in the light picture); a warm lamp glow
    // on the light layer brightens its right half.
    Quad(lit, {0, 0, -1}, 3.0f, 0);
    Quad(Colored("Vumo/Transparent Color", Color(1, 1, 1, 1)), {1, 0, -1.5f}, 1.0f, kLightLayer);
    Frames(1);
    Image img = ScreenImage();
    const Color32 dark = PixelAt(img, 30, 32), bright = PixelAt(img, 64, 32);
    EXPECT_NEAR(dark.r, 204, 3) << "base light 0.5 times 2 shows the colour as it is";
    EXPECT_NEAR(dark.g, 102, 3);
    EXPECT_EQ(bright.r, 255) << "under the lamp the wall is lit up";
    EXPECT_NEAR(bright.g, 204, 3);
    // Without the light texture the shader's default (white) lights everything twice over.
    ShaderGlobals::Clear();
    Frames(1);
    EXPECT_EQ(PixelAt(ScreenImage(), 30, 32).r, 255);
}

TEST_F(LightPassTest, TransparentSceneryStacksByWorldZWhateverTheCreationOrder) {
    MakeCamera("Main", 2.0f, Color::black());
    // Made front first: z -2 is nearest the camera (at z -10 looking along +z).
    Quad(Colored("Vumo/Transparent Color", Color::red()), {0, 0, -2.0f}, 1.0f);
    Quad(Colored("Vumo/Transparent Color", Color::green()), {0.3f, 0, -1.5f}, 1.0f);
    Quad(Colored("Vumo/Transparent Color", Color::blue()), {0.6f, 0, -1.0f}, 1.0f);
    Frames(1);
    Image img = ScreenImage();
    // 16 pixels a unit, x 0 at pixel 48.
    EXPECT_EQ(PixelAt(img, 53, 32), Color32(255, 0, 0, 255)) << "the nearest covers both";
    EXPECT_EQ(PixelAt(img, 58, 32), Color32(0, 255, 0, 255)) << "the middle one covers the farthest";
    EXPECT_EQ(PixelAt(img, 63, 32), Color32(0, 0, 255, 255));
}

TEST_F(LightPassTest, SceneryInTheBaseLightIsLeftOutOnlyWhereNoLightLiesUnderIt) {
    const Color base(0.31f, 0.36f, 0.52f, 1);
    auto rt = MakeRef<RenderTexture>(kWidth, kHeight, 16);
    auto light = LightCamera(rt, base);
    light->SetTargetSampledInPlace(true);
    light->SetReplacementShader(FlatLightShader(0.6f), 1 << 0);
    ShaderGlobals::SetTexture("_RT", rt);
    ShaderGlobals::SetColor("_LightColor", base);
    MakeCamera("Main", 2.0f, Color::black())->SetCullingMask(~(1 << kLightLayer));
    auto lit = MakeRef<Material>(LitShader());
    lit->SetColor(Color(0.8f, 0.6f, 0.4f, 1));
    auto glowMaterial = Colored("Vumo/Transparent Color", Color(1, 0.9f, 0.6f, 0.7f));
    // Back to front (z -1 nearest of these): a wall behind everything, a lamp's glow, a chair in
    // front of the glow and a cupboard away from it, both drawn over in part.
    auto wall = Quad(lit, {0, 0, 1.0f}, 3.5f, 0);
    auto glow = Quad(glowMaterial, {1.0f, 0.4f, 0.5f}, 1.2f, kLightLayer);
    auto chair = Quad(lit, {0.6f, 0.2f, 0.0f}, 0.8f, 0);
    auto cupboard = Quad(lit, {-1.6f, -0.5f, -1.0f}, 0.9f, 0);
    auto lightPicture = [&] {
        auto tex = MakeRef<Texture2D>(rt->width(), rt->height(), TextureFormat::RGBA32, false);
        RenderTexture::SetActive(rt);
        tex->ReadPixels(Rect(0, 0, static_cast<float>(rt->width()), static_cast<float>(rt->height())), 0, 0);
        RenderTexture::SetActive(nullptr);
        auto px = tex->GetPixels32();
        for (auto& p : px) p.a = 255; // the colour is the promise; the game reads no alpha
        return Image::FromBottomUp(tex->width(), tex->height(), reinterpret_cast<const uint8_t*>(px.data()));
    };
    struct Case {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"as built", [] {}},
        {"the chair moves off the glow",
         [&] {
             chair->transform()->SetPosition({-0.4f, 1.2f, 0.0f});
         }},
        {"the glow moves under the cupboard",
         [&] {
             glow->transform()->SetPosition({-1.2f, -0.6f, 0.5f});
         }},
        {"the glow goes out", [&] { glow->SetEnabled(false); }},
    };
    for (const Case& c : cases) {
        c.change();
        light->SetReplacementDrawsBackground(true);
        Frames(2);
        const Image lightShort = lightPicture(), screenShort = ScreenImage();
        const int shortVertices = RenderStats::Get().vertices;
        light->SetReplacementDrawsBackground(false);
        Frames(2);
        const Image lightFull = lightPicture(), screenFull = ScreenImage();
        EXPECT_EQ(Compare(lightShort, lightFull).maxDifference, 0) << c.name << ": the light is the same";
        EXPECT_EQ(Compare(screenShort, screenFull).maxDifference, 0) << c.name << ": so is the screen";
        EXPECT_LT(shortVertices, RenderStats::Get().vertices) << c.name << ": the wall at least is left out";
    }
    // A partial redraw with the scenery left out gives what a whole one does.
    light->SetReplacementDrawsBackground(true);
    Frames(2);
    glow->SetEnabled(true);
    chair->transform()->SetPosition({-1.0f, 0.5f, 0.0f});
    Frames(1);
    EXPECT_LT(RenderStats::Get().pixelsRedrawn, static_cast<int64_t>(kWidth) * kHeight);
    const Image partial = ScreenImage();
    Display::SetPartialRedraws(false);
    Frames(1);
    EXPECT_EQ(Compare(partial, ScreenImage()).maxDifference, 0) << "the partial redraw is the whole one";
    Display::SetPartialRedraws(true);
}
