// Lit drawing: the colours lights give at worked points (a directional light head on and at 60
// degrees, a point light's falloff, a spot light's cone), a program for each renderer's lights,
// the main light's shadow of a cube on a plane against a reference picture, and the quality switch
// that turns it off.
#include "RenderFixture.h"

#include "engine/core/QualitySettings.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"

#include <cmath>
#include <cstdlib>
#include <string>

using namespace engine;
using namespace engine::testing;

namespace {

// A pixel's channel against an expected 0..1 value, within two steps.
::testing::AssertionResult ChannelNear(int actual, float expected) {
    const int want = static_cast<int>(std::lround(expected * 255.0f));
    if (std::abs(actual - want) <= 2) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " where " << want << " (" << expected << ") was expected";
}

class LightTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        RenderSettings::SetAmbientLight(Color::black());
    }

    Ref<MeshRenderer> Place(const Ref<Mesh>& mesh, Color color, Vector3 pos, Vector3 scale) {
        auto go = GameObject::Create("Lit");
        go->transform()->SetPosition(pos);
        go->transform()->SetLocalScale(scale);
        go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
        auto r = go->AddComponent<MeshRenderer>();
        auto m = MakeRef<Material>(Shader::Find("Standard"));
        m->SetColor(color);
        r->SetSharedMaterial(m);
        return r;
    }
    // A white quad facing the camera and filling its view.
    Ref<MeshRenderer> Wall() {
        return Place(Primitives::GetMesh(PrimitiveType::Quad), Color::white(), {0, 0, 0}, {8, 6, 1});
    }
    static Ref<Light> AddLight(LightType type, Vector3 pos, Vector3 euler, float intensity, float range = 10.0f) {
        auto go = GameObject::Create("Light");
        go->transform()->SetPosition(pos);
        go->transform()->SetEulerAngles(euler);
        auto l = go->AddComponent<Light>();
        l->SetType(type);
        l->SetIntensity(intensity);
        l->SetRange(range);
        return l;
    }
    // The red channel at a world point on the wall (the orthographic camera of RenderFixture).
    int RedAt(float worldX, float worldY) {
        const Image img = ScreenImage();
        const int x = static_cast<int>((worldX + 3.0f) * 16.0f), y = static_cast<int>((worldY + 2.0f) * 16.0f);
        return PixelAt(img, x, y).r;
    }
};

// A box from -0.5 to 0.5 with a normal per face.
Ref<Mesh> Cube() {
    auto m = MakeRef<Mesh>();
    std::vector<Vector3> v, n;
    std::vector<int> t;
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-1.0f, 1.0f}) {
            Vector3 normal(0);
            normal[axis] = side;
            const Vector3 u = axis == 0 ? Vector3(0, 1, 0) : Vector3(1, 0, 0);
            const Vector3 w = glm::cross(normal, u);
            const int base = static_cast<int>(v.size());
            for (auto [a, b] : {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}}) {
                v.push_back((normal + u * a + w * b) * 0.5f);
                n.push_back(normal);
            }
            t.insert(t.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    m->SetVertices(v);
    m->SetNormals(n);
    m->SetTriangles(t);
    return m;
}

// A square in the xz plane facing up, 1 x 1.
Ref<Mesh> Floor() {
    auto m = MakeRef<Mesh>();
    m->SetVertices({{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}});
    m->SetNormals({{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}});
    m->SetTriangles({0, 1, 2, 0, 2, 3});
    return m;
}

} // namespace

TEST_F(LightTest, DirectionalLightGivesTheCosineOfItsAngleToTheSurface) {
    struct Case {
        const char* what;
        float yaw; // the light's turn about y from shining straight at the wall
        Color ambient;
        float expected; // red on a white wall under a white light of intensity 0.8
    };
    const Case cases[] = {
        {"head on", 0, Color::black(), 0.8f},
        {"at 60 degrees", 60, Color::black(), 0.4f},
        {"at 60 degrees, ambient added", 60, Color(0.1f, 0.1f, 0.1f), 0.5f},
        {"from behind", 180, Color(0.1f, 0.1f, 0.1f), 0.1f},
    };
    MakeCamera();
    Wall();
    auto light = AddLight(LightType::Directional, {0, 0, -5}, {0, 0, 0}, 0.8f);
    for (const Case& c : cases) {
        light->transform()->SetEulerAngles({0, c.yaw, 0});
        RenderSettings::SetAmbientLight(c.ambient);
        Frames(1);
        EXPECT_TRUE(ChannelNear(RedAt(0, 0), c.expected)) << c.what;
        EXPECT_TRUE(ChannelNear(RedAt(2, -1), c.expected)) << c.what << ": alike everywhere";
    }
}

TEST_F(LightTest, PointLightFallsOffWithDistanceAndStopsAtItsRange) {
    // q = (d / range)², a = 1 / (1 + 25 q), faded out from q = 0.9 to 1; range 10.
    struct Case {
        float distance;
        float expected;
    };
    const Case cases[] = {
        {1.0f, 0.8f},    // q 0.01: 1 / 1.25
        {2.0f, 0.5f},    // q 0.04: 1 / 2
        {5.0f, 0.1379f}, // q 0.25: 1 / 7.25
        {9.6f, 0.0326f}, // q 0.9216: 0.784 / 24.04
        {11.0f, 0.0f},   // out of range
    };
    MakeCamera();
    Wall();
    auto light = AddLight(LightType::Point, {0, 0, -1}, {0, 0, 0}, 1.0f, 10.0f);
    for (const Case& c : cases) {
        light->transform()->SetPosition({0, 0, -c.distance});
        Frames(1);
        EXPECT_TRUE(ChannelNear(RedAt(0, 0), c.expected)) << "at " << c.distance;
    }
}

TEST_F(LightTest, SpotLightLightsInsideItsConeOnly) {
    // 5 units from the wall, a 30 degree cone: its edge meets the wall 1.34 units off the axis,
    // and full light reaches 1.07 (0.8 of the half angle).
    MakeCamera("Camera", 2.0f, Color(0, 0, 1, 1));
    Wall();
    auto spot = AddLight(LightType::Spot, {0, 0, -5}, {0, 0, 0}, 1.0f, 100.0f);
    spot->SetSpotAngle(30);
    Frames(1);
    struct Case {
        float x;
        float expected;
    };
    // Range 100: a = 1 / (1 + 25 d² / 10000), times cos θ off the axis.
    const Case cases[] = {
        {0.0f, 1.0f / (1.0f + 25.0f * 25.0f / 10000.0f)},                           // on the axis
        {0.75f, 5.0f / std::sqrt(25.5625f) / (1.0f + 25.0f * 25.5625f / 10000.0f)}, // inside
        {2.0f, 0.0f},                                                               // outside the cone
        {-2.5f, 0.0f},
    };
    for (const Case& c : cases) EXPECT_TRUE(ChannelNear(RedAt(c.x, 0), c.expected)) << "at x " << c.x;
}

TEST_F(LightTest, EachRendererTakesTheLightsThatReachIt) {
    // Two walls side by side, each with a point light in front of it that does not reach the
    // other (range 1.7, the other wall 1.8 away): each is lit by its own only.
    MakeCamera();
    auto mesh = Primitives::GetMesh(PrimitiveType::Quad);
    Place(mesh, Color::white(), {-1.5f, 0, 0}, {3, 4, 1});
    Place(mesh, Color::white(), {1.5f, 0, 0}, {3, 4, 1});
    AddLight(LightType::Point, {-1.5f, 0, -1}, {0, 0, 0}, 4.0f, 1.7f)->SetColor(Color::red());
    AddLight(LightType::Point, {1.5f, 0, -1}, {0, 0, 0}, 4.0f, 1.7f)->SetColor(Color::green());
    Frames(1);
    const Image img = ScreenImage();
    const Color32 left = PixelAt(img, 24, 32), right = PixelAt(img, 72, 32);
    // 4 / (1 + 25 / 2.89) at the centres.
    EXPECT_TRUE(ChannelNear(left.r, 0.4143f));
    EXPECT_EQ(left.g, 0);
    EXPECT_EQ(right.r, 0);
    EXPECT_TRUE(ChannelNear(right.g, 0.4143f));
}

// A lit program is compiled for the lights its renderer is given, so that the rasterizer adds up
// only those: two walls of one material, one reached by a point light and one by none, draw with
// two programs, each right; more frames of the same lights compile nothing more, and a light that
// comes to reach the second wall gives it the first one's.
TEST_F(LightTest, ALitProgramIsCompiledForTheLightsItsRendererGets) {
    ShaderDesc desc = Shader::Find("Standard")->desc();
    desc.name = "Test/LitForms";
    auto shader = Shader::Register(desc);
    MakeCamera();
    auto mesh = Primitives::GetMesh(PrimitiveType::Quad);
    auto material = MakeRef<Material>(shader);
    auto left = Place(mesh, Color::white(), {-1.5f, 0, 0}, {3, 4, 1});
    auto right = Place(mesh, Color::white(), {1.5f, 0, 0}, {3, 4, 1});
    left->SetSharedMaterial(material);
    right->SetSharedMaterial(material);
    AddLight(LightType::Point, {-1.5f, 0, -1}, {0, 0, 0}, 4.0f, 1.7f)->SetColor(Color::red());
    Frames(1);
    Image img = ScreenImage();
    EXPECT_TRUE(ChannelNear(PixelAt(img, 24, 32).r, 0.4143f));
    EXPECT_EQ(PixelAt(img, 72, 32).r, 0) << "no light reaches the right wall";
    EXPECT_EQ(shader->variantCount(), 2) << "the main light's slot and the point light; the main light's alone";
    const int compiles = shader->compileCount();
    left->transform()->SetPosition({-1.4f, 0, 0});
    Frames(2);
    EXPECT_EQ(shader->compileCount(), compiles);
    AddLight(LightType::Point, {1.5f, 0, -1}, {0, 0, 0}, 4.0f, 1.7f)->SetColor(Color::green());
    Frames(1);
    img = ScreenImage();
    EXPECT_TRUE(ChannelNear(PixelAt(img, 72, 32).g, 0.4143f));
    EXPECT_EQ(shader->compileCount(), compiles) << "the right wall now takes the left one's program";
}

namespace {

class ShadowTest : public LightTest {
protected:
    void SetUp() override {
        LightTest::SetUp();
        RenderSettings::SetAmbientLight(Color(0.25f, 0.25f, 0.3f));
        auto camGo = GameObject::Create("Camera");
        camGo->transform()->SetPosition({0, 4, -6});
        camGo->transform()->LookAt({0, 0, 0});
        auto cam = camGo->AddComponent<Camera>();
        cam->SetOrthographic(false);
        cam->SetFieldOfView(50);
        cam->SetClearFlags(CameraClearFlags::SolidColor);
        cam->SetBackgroundColor(Color(0.1f, 0.1f, 0.2f));
        cam->SetNearClipPlane(0.3f);
        cam->SetFarClipPlane(50);
        floor = Place(Floor(), Color(0.9f, 0.9f, 0.9f), {0, 0, 0}, {8, 1, 8});
        cube = Place(Cube(), Color(0.9f, 0.4f, 0.2f), {0, 0.5f, 0}, {1.2f, 1, 1.2f});
        sun = AddLight(LightType::Directional, {0, 5, 0}, {35, -60, 0}, 1.0f);
        sun->SetShadows(LightShadows::Soft);
        sun->SetShadowStrength(0.8f);
    }
    Ref<MeshRenderer> floor, cube;
    Ref<Light> sun;
};

} // namespace

TEST_F(ShadowTest, CubeOnAPlaneCastsASoftShadow) {
    Frames(1);
    EXPECT_TRUE(MatchesReference(ScreenImage(), Reference("lit_shadowed_cube.png"), {2.0, 48}));
}

TEST_F(ShadowTest, AnUnchangedLitSceneIsNotDrawnAgain) {
    Frames(2);
    const uint64_t drawn = RenderStats::Get().framesDrawn, partial = RenderStats::Get().framesPartial;
    Frames(3);
    EXPECT_EQ(RenderStats::Get().framesDrawn, drawn);
    sun->transform()->SetEulerAngles({40, -60, 0});
    Frames(1);
    EXPECT_EQ(RenderStats::Get().framesDrawn, drawn + 1) << "the light turned";
    cube->transform()->SetPosition({0.5f, 0.5f, 0});
    Frames(1);
    EXPECT_EQ(RenderStats::Get().framesDrawn, drawn + 2) << "the cube moved";
    EXPECT_EQ(RenderStats::Get().framesPartial, partial) << "under a light every change is drawn whole";
}

TEST_F(ShadowTest, ShadowGoesWithTheQualitySwitchTheCasterAndTheReceiver) {
    Frames(1);
    const Image shadowed = ScreenImage();
    struct Case {
        const char* what;
        ShadowQuality quality;
        ShadowCastingMode casts;
        bool receives;
        bool shadow;
        bool cubeShows = true;
    };
    const Case cases[] = {
        {"all on", ShadowQuality::All, ShadowCastingMode::On, true, true},
        {"hard only", ShadowQuality::HardOnly, ShadowCastingMode::On, true, true},
        {"quality off", ShadowQuality::Disable, ShadowCastingMode::On, true, false},
        {"cube casts none", ShadowQuality::All, ShadowCastingMode::Off, true, false},
        {"floor receives none", ShadowQuality::All, ShadowCastingMode::On, false, false},
        {"only the cube's shadow", ShadowQuality::All, ShadowCastingMode::ShadowsOnly, true, true, false},
    };
    const int cx = 48, cy = 32; // the cube's front face
    // Where the reference shows the cube's shadow on the floor, and a lit floor point.
    const int sx = 36, sy = 34, lx = 20, ly = 8;
    const int shadowRed = PixelAt(shadowed, sx, sy).r, litRed = PixelAt(shadowed, lx, ly).r;
    ASSERT_LT(shadowRed + 40, litRed) << "the scene shows a shadow at the probe point";
    for (const Case& c : cases) {
        QualitySettings::SetShadows(c.quality);
        cube->SetShadowCastingMode(c.casts);
        floor->SetReceiveShadows(c.receives);
        Frames(1);
        const Image img = ScreenImage();
        const int red = PixelAt(img, sx, sy).r;
        if (c.shadow) EXPECT_LT(red + 40, PixelAt(img, lx, ly).r) << c.what;
        else EXPECT_GT(red, shadowRed + 40) << c.what;
        const Color32 front = PixelAt(img, cx, cy);
        EXPECT_EQ(front.r > front.b + 60, c.cubeShows) << c.what << ": the orange cube, else the floor behind";
    }
}
