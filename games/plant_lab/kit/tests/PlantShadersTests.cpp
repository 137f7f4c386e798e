// The plant lab's shaders on headless GL, drawn on a row of flat strips facing the camera under a
// plain white ambient light (so a lit colour is the surface colour): each strip's vertex colour
// picks one of the colour set's four entries and its first UV set lightens or darkens it; the
// tint covers every region but the leaves' when their multiplier is 0; the flat colour ignores
// the vertex colours and the light. A thin upright tube shows the pipe shader's bulge (round a world
// point, growing with its size) and shake; a quad of the neck mask hides the colour-swap strips it
// covers, even from behind them, and nothing else. The oscilloscope draws its wave where its
// frequency and time put it.
#include "games/plant_lab/kit/PlantShaders.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace Gruvio {
namespace {

using engine::Color;
using engine::Ref;
using engine::Vector2;
using engine::Vector3;

// One strip: its region colour and its (lighten, darken).
struct Strip {
    // The vertex colour is a selector for the colour-swap shader, not a colour to show; the
    // vertex-colour shader draws it as it stands.
    Color region;
    Vector2 shade;
};
// Red, green, blue and black pick entries 0, 1, 2 and 3 of the colour set. Olive is half red and
// half green, so it has to come out as an even blend of entries 0 and 1.
const Color kRed(1, 0, 0, 1), kGreen(0, 1, 0, 1), kBlue(0, 0, 1, 1), kBlack(0, 0, 0, 1), kOlive(0.5f, 0.5f, 0, 1);
// The order matters: the lists of wanted colours below are matched to it by index. Strips 0 to 3
// show the plain entries, 4 is fully lightened, 5 fully darkened and 6 is the blend.
const std::vector<Strip> kStrips = {{kRed, {0, 0}}, {kGreen, {0, 0}}, {kBlue, {0, 0}}, {kBlack, {0, 0}},
                                    {kRed, {1, 0}}, {kGreen, {0, 1}}, {kOlive, {0, 0}}};
// Seven strips of 0.3 make a row 2.1 wide, from x = -1.05 to 1.05. SetUp, Drawn and the mask test
// each work out positions from this width, so they stay in step when it changes.
constexpr float kStripWidth = 0.3f;

// SetUp builds the window, the camera and the row of strips; a test then puts a material on the
// renderer and calls Drawn, which renders a frame and reads one pixel per strip. Tests that draw
// an object of their own switch the strips off first, so that they do not get into the picture.
class PlantShadersTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::WindowSettings settings;
        settings.width = 480;
        settings.height = 240;
        settings.headless = true;
        window = engine::Window::Create(settings);
        // A fatal failure here ends SetUp, and gtest then skips the test's body, so the tests can
        // use the window and camera without checking them.
        ASSERT_NE(window, nullptr) << "no headless GL context";
        window->SetSize(settings.width, settings.height);
        engine::RenderTexture::SetActive(nullptr);
        RegisterPlantShaders();
        auto cameraObject = engine::GameObject::Create("Main Camera");
        camera = cameraObject->AddComponent<engine::Camera>();
        // The camera stands on the negative z side looking towards +z, which is why the strips'
        // normals point to -z.
        cameraObject->transform()->SetPosition({0, 0, -3});
        cameraObject->transform()->LookAt(Vector3(0));
        camera->SetFieldOfView(30);
        camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        // Mid grey stands for "nothing drawn here": the mask test compares hidden strips with it,
        // and the pipe test's colour filter leaves it out.
        camera->SetBackgroundColor(Color(0.5f, 0.5f, 0.5f, 1));
        engine::RenderSettings::SetAmbientLight(Color(1, 1, 1, 1));

        std::vector<Vector3> vertices, normals;
        std::vector<Color> colors;
        std::vector<Vector2> uv;
        std::vector<int> triangles;
        // Half the row's width to the left of the origin: -0.5 * 0.3 * 7 = -1.05.
        const float left = -0.5f * kStripWidth * static_cast<float>(kStrips.size());
        for (size_t i = 0; i < kStrips.size(); ++i) {
            const float x0 = left + kStripWidth * static_cast<float>(i), x1 = x0 + kStripWidth;
            // Each strip has four vertices of its own. Shared edges would blend the region colours
            // of neighbours, and base is where this strip's indices start.
            const int base = static_cast<int>(vertices.size());
            for (const Vector3& p :
                 {Vector3(x0, -0.3f, 0), Vector3(x1, -0.3f, 0), Vector3(x1, 0.3f, 0), Vector3(x0, 0.3f, 0)}) {
                vertices.push_back(p);
                normals.push_back({0, 0, -1});
                colors.push_back(kStrips[i].region);
                uv.push_back(kStrips[i].shade);
            }
            // Seen from the camera with x to the right, both triangles run clockwise: bottom left,
            // top right, bottom right, then bottom left, top left, top right. The mask and the
            // oscilloscope quads use the same order.
            for (int k : {0, 2, 1, 0, 3, 2}) triangles.push_back(base + k);
        }
        auto mesh = engine::MakeRef<engine::Mesh>();
        mesh->SetVertices(vertices);
        mesh->SetNormals(normals);
        mesh->SetColors(colors);
        mesh->SetUVs(uv);
        mesh->SetTriangles(triangles);
        strips = engine::GameObject::Create("Strips");
        strips->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        renderer = strips->AddComponent<engine::MeshRenderer>();
    }

    // The colour drawn in the middle of each strip.
    std::vector<Color> Drawn() {
        // The frame has to run before the capture, or the picture would not show the material just
        // set.
        Frames(1);
        auto shot = engine::ScreenCapture::CaptureScreenshotAsTexture();
        std::vector<Color> out;
        const float left = -0.5f * kStripWidth * static_cast<float>(kStrips.size());
        for (size_t i = 0; i < kStrips.size(); ++i) {
            // Takes the strip's centre, well away from its edges, through the camera to a pixel.
            // Strip 0, for example, is read at x = -1.05 + 0.15 = -0.9.
            const Vector3 s =
                camera->WorldToScreenPoint(Vector3(left + kStripWidth * (static_cast<float>(i) + 0.5f), 0, 0));
            out.push_back(shot->GetPixel(static_cast<int>(s.x), static_cast<int>(s.y)));
        }
        return out;
    }

    engine::Window* window = nullptr;
    Ref<engine::Camera> camera;
    // Owns the strips' mesh and renderer; switching it off takes the whole row out of the picture.
    Ref<engine::GameObject> strips;
    // Tests change the look of the row by swapping this renderer's shared material, so a material
    // stays on until the next one is set.
    Ref<engine::MeshRenderer> renderer;
};

// Allows 0.02, about five byte steps, for rounding on the way through the screen. Alpha is not
// compared.
void ExpectColor(const Color& got, const Color& want, const std::string& what) {
    EXPECT_NEAR(got.r, want.r, 0.02f) << what;
    EXPECT_NEAR(got.g, want.g, 0.02f) << what;
    EXPECT_NEAR(got.b, want.b, 0.02f) << what;
}

// A straight blend, a at t = 0 and b at t = 1, with alpha fixed at 1. With the set used below, the
// olive strip is (0.9 + 0.2) / 2 = 0.55 in red.
Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

TEST_F(PlantShadersTest, EachRegionTakesItsColourOfTheSetAndTheShadeAndTintChangeIt) {
    const Color set[4] = {{0.9f, 0.3f, 0.2f, 1}, {0.2f, 0.7f, 0.3f, 1}, {0.3f, 0.4f, 0.9f, 1}, {0.8f, 0.7f, 0.1f, 1}};
    // What the fully lightened and fully darkened strips come out as. Both stay the same in all
    // the cases, even under a full tint, so the shade has to win over the set's colour and the
    // tint.
    const Color cream(1.0f, 0.95f, 0.84f, 1), ink(0.23f, 0.16f, 0.24f, 1), tint(0.1f, 0.3f, 1.0f, 1);
    struct Case {
        const char* name;
        std::function<void(engine::Material&)> setup;
        std::vector<Color> want; // one per strip
    };
    const Case cases[] = {
        {"the set's colours, lightened and darkened, a half-and-half blend",
         [&](engine::Material& m) {
             for (int i = 0; i < 4; ++i) m.SetColor(kColorSetProperties[i], set[i]);
         },
         {set[0], set[1], set[2], set[3], cream, ink, Mix(set[0], set[1], 0.5f)}},
        {"no set given: the lily's colours",
         [](engine::Material&) {},
         {DefaultPlantColor(0), DefaultPlantColor(1), DefaultPlantColor(2), DefaultPlantColor(3), cream, ink,
          Mix(DefaultPlantColor(0), DefaultPlantColor(1), 0.5f)}},
        {"a full tint past its start, the leaves spared",
         [&](engine::Material& m) {
             for (int i = 0; i < 4; ++i) m.SetColor(kColorSetProperties[i], set[i]);
             m.SetColor("_TintColor", tint);
             m.SetFloat("_TintAmount", 1.0f);
             m.SetFloat("_TintStart", 0.5f);
             // With the multiplier at 0 the green region takes no tint, so strip 1 keeps set[1].
             // Olive is half green and takes half of it: its blend has 0.55 in red and the tint
             // 0.1, which gives 0.325.
             m.SetFloat("_GreenTintAmountMultiplier", 0.0f);
         },
         {tint, set[1], tint, tint, cream, ink, Mix(tint, Mix(set[0], set[1], 0.5f), 0.5f)}},
        {"a tint below its start does nothing",
         [&](engine::Material& m) {
             for (int i = 0; i < 4; ++i) m.SetColor(kColorSetProperties[i], set[i]);
             m.SetColor("_TintColor", tint);
             m.SetFloat("_TintAmount", 0.4f);
             // The amount of 0.4 lies under the start of 0.5, so the colours wanted are those of
             // the first case. The multiplier is left at its default, as it has no part in this.
             m.SetFloat("_TintStart", 0.5f);
         },
         {set[0], set[1], set[2], set[3], cream, ink, Mix(set[0], set[1], 0.5f)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new material for each case, so that values set by one case do not reach the next; the
        // second case depends on finding the shader's defaults.
        auto material = engine::MakeRef<engine::Material>(engine::Shader::Find(kColorSwapShader));
        // The rim is turned off so that the pixel read is the surface colour alone.
        material->SetFloat("_RimStrength", 0.0f);
        c.setup(*material);
        renderer->SetSharedMaterial(material);
        const auto drawn = Drawn();
        for (size_t i = 0; i < kStrips.size(); ++i) ExpectColor(drawn[i], c.want[i], "strip " + std::to_string(i));
    }
}

TEST_F(PlantShadersTest, TheFlatColourIgnoresVertexColoursAndLightAndTheVertexColourShaderShowsThem) {
    // Dim light on purpose: a shader that took the light into account would come out at about a
    // fifth of its colour.
    engine::RenderSettings::SetAmbientLight(Color(0.2f, 0.2f, 0.2f, 1));
    auto flat = engine::MakeRef<engine::Material>(engine::Shader::Find(kColorOnlyShader));
    renderer->SetSharedMaterial(flat);
    // Read before any colour is set, so this checks the shader's default.
    for (const Color& c : Drawn()) ExpectColor(c, Color(1, 0, 1, 1), "magenta until told otherwise");
    flat->SetColor(Color(1, 0.92156863f, 0.015686275f, 1));
    for (const Color& c : Drawn()) ExpectColor(c, Color(1, 0.92156863f, 0.015686275f, 1), "the yellow of broken legs");

    // White light again, because the colours drawn next are compared with the strips' own without
    // any scaling.
    engine::RenderSettings::SetAmbientLight(Color(1, 1, 1, 1));
    auto props = engine::MakeRef<engine::Material>(engine::Shader::Find(kVertexColorShader));
    props->SetFloat("_RimStrength", 0.0f);
    renderer->SetSharedMaterial(props);
    const auto drawn = Drawn();
    // The vertex-colour shader leaves the shade UVs alone: strips 4 and 5, lightened and darkened
    // under the colour swap, must show plain red and green here.
    for (size_t i = 0; i < kStrips.size(); ++i)
        ExpectColor(drawn[i], kStrips[i].region, "the prop's own colour, strip " + std::to_string(i));
}

// An upright tube `radius` round, 1.4 tall, centred on its object's origin, in one colour.
Ref<engine::Mesh> Tube(float radius, const Color& colour) {
    constexpr int kRings = 56, kSides = 12;
    std::vector<Vector3> vertices, normals;
    std::vector<Color> colors;
    std::vector<int> triangles;
    // Runs to kRings inclusive: 56 bands need 57 rings, the first at height -0.7 and the last at
    // 0.7.
    for (int i = 0; i <= kRings; ++i)
        for (int k = 0; k < kSides; ++k) {
            const float a = 2.0f * engine::Mathf::PI * static_cast<float>(k) / kSides;
            const Vector3 out(std::cos(a), 0.0f, std::sin(a));
            vertices.push_back(out * radius + Vector3(0.0f, -0.7f + 1.4f * static_cast<float>(i) / kRings, 0.0f));
            normals.push_back(out);
            colors.push_back(colour);
        }
    for (int i = 0; i < kRings; ++i)
        for (int k = 0; k < kSides; ++k) {
            // The modulo closes the tube. For i = 0 and k = 11, n is 0 and the corners are a = 11,
            // b = 23, c = 12, d = 0; without it the last panel would reach into the next ring.
            const int n = (k + 1) % kSides, a = i * kSides + k, b = (i + 1) * kSides + k;
            const int c = (i + 1) * kSides + n, d = i * kSides + n;
            for (int v : {a, b, c, a, c, d}) triangles.push_back(v);
        }
    auto mesh = engine::MakeRef<engine::Mesh>();
    mesh->SetVertices(vertices);
    mesh->SetNormals(normals);
    mesh->SetColors(colors);
    mesh->SetTriangles(triangles);
    // The shader moves the wall outside the mesh's own box, so the box is widened by 1 on every
    // side; otherwise the tube could be culled while its deformed part is in view.
    engine::Bounds b = mesh->bounds();
    b.extents += Vector3(1.0f);
    mesh->SetBounds(b);
    return mesh;
}

TEST_F(PlantShadersTest, ThePipeSwellsRoundItsBulgeInWorldSpaceByItsSizeAndShakesRoundItsSkew) {
    // The red strips would pass the colour filter below and be counted as tube.
    strips->SetActive(false);
    const Color red(0.9f, 0.1f, 0.1f, 1);
    auto tube = engine::GameObject::Create("Pipe");
    // Placed off the origin so that world space and the tube's own space differ; at x = 0 the
    // third bulge case could not tell them apart.
    tube->transform()->SetPosition({0.4f, 0.0f, 0.0f});
    tube->AddComponent<engine::MeshFilter>()->SetSharedMesh(Tube(0.08f, red));
    auto look = engine::MakeRef<engine::Material>(engine::Shader::Find(kPipeDeformShader));
    look->SetFloat("_RimStrength", 0.0f);
    // At size 1 the wall moves out by the swell of 0.1 on each side, which makes the growth of 0.2
    // expected below, and 1.7 times that at size 1.7.
    look->SetFloat("_BulgeReach", 0.3f);
    look->SetFloat("_BulgeSwell", 0.1f);
    tube->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(look);

    // The tube's drawn pixels on the screen's row at world height y: how many, and their middle.
    struct Row {
        int width = 0;
        // In screen pixels, or -1 when the row has no tube pixel.
        float middle = 0.0f;
    };
    // Renders one frame with the material as it stands and measures that single picture at each
    // height, so the rows of one call belong together.
    const auto rows = [&](std::initializer_list<float> heights) {
        Frames(1);
        auto shot = engine::ScreenCapture::CaptureScreenshotAsTexture();
        std::vector<Row> out;
        for (float y : heights) {
            const int sy = static_cast<int>(camera->WorldToScreenPoint(Vector3(0.4f, y, 0.0f)).y);
            Row row;
            float sum = 0.0f;
            for (int x = 0; x < shot->width(); ++x) {
                const Color c = shot->GetPixel(x, sy);
                // The tube is red at 0.9 with green at 0.1, the background 0.5 in both, so the two
                // limits keep the tube and drop the grey.
                if (c.r > 0.7f && c.g < 0.3f) {
                    ++row.width;
                    sum += static_cast<float>(x);
                }
            }
            row.middle = row.width > 0 ? sum / static_cast<float>(row.width) : -1.0f;
            out.push_back(row);
        }
        return out;
    };
    // Screen pixels for one world unit in the tube's plane; it turns the expected growth and shift
    // into pixels.
    const float perUnit =
        camera->WorldToScreenPoint(Vector3(1.4f, 0, 0)).x - camera->WorldToScreenPoint(Vector3(0.4f, 0, 0)).x;

    // Measured before a bulge or a shake is set. Both the widths and the middles of this picture
    // are the reference for the rest of the test.
    const auto plain = rows({0.4f, -0.4f});
    ASSERT_GT(plain[0].width, 0) << "the tube is drawn";
    EXPECT_NEAR(plain[0].width, plain[1].width, 2) << "no bulge: one width all along";
    const int base = plain[1].width;

    struct Case {
        const char* name;
        // xyz is the bulge's centre in world space, w its size.
        engine::Vector4 bulge;
        float wantGrowth; // world units the tube widens by at height 0.4 (both sides)
    };
    const Case cases[] = {
        {"a bulge of size 1 at the tube's world point", {0.4f, 0.4f, 0.0f, 1.0f}, 0.2f},
        {"a bulge of size 1.7 there swells further", {0.4f, 0.4f, 0.0f, 1.7f}, 0.34f},
        {"the same point in the tube's own space is off the tube", {0.0f, 0.4f, 0.0f, 1.0f}, 0.0f},
        {"size 0 is no bulge", {0.4f, 0.4f, 0.0f, 0.0f}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The third case puts the bulge at x = 0. The nearest wall is at 0.4 - 0.08 = 0.32, just
        // outside the reach of 0.3, so nothing may grow; a shader working in the tube's own space
        // would swell it.
        look->SetVector("_BulgePosition", c.bulge);
        const auto drawn = rows({0.4f, -0.4f});
        EXPECT_NEAR(static_cast<float>(drawn[0].width - base), c.wantGrowth * perUnit, 0.05f * perUnit + 3.0f);
        // The lower row is 0.8 from the bulge's height, well beyond the reach of 0.3.
        EXPECT_NEAR(drawn[1].width, base, 2) << "far from the bulge the tube keeps its width";
    }

    // The shake moves the wall near its point by the force, and nothing out of its reach.
    look->SetVector("_BulgePosition", engine::Vector4(0.0f));
    // xyz is the shaken point in world space and w the reach. The bulge was set to zero just
    // before, so the rows now differ from the plain ones by the shake alone.
    look->SetVector("_SkewPosition", engine::Vector4(0.4f, -0.4f, 0.0f, 0.3f));
    // A push along x only, so it shows as a shift of the row's middle.
    look->SetVector("_SkewForce", engine::Vector4(0.15f, 0.0f, 0.0f, 0.0f));
    const auto shaken = rows({0.4f, -0.4f});
    // (the wall stands a radius off the point, where the shake has eased a little)
    EXPECT_GT(shaken[1].middle - plain[1].middle, 0.7f * 0.15f * perUnit) << "moved by the force at its point";
    // Together with the check above, this holds the shift between 0.105 and about 0.158 units,
    // plus a pixel, for a force of 0.15.
    EXPECT_LT(shaken[1].middle - plain[1].middle, 1.05f * 0.15f * perUnit + 1.0f) << "by no more than the force";
    EXPECT_NEAR(shaken[0].middle, plain[0].middle, 1.0f) << "out of its reach the tube stays";
    // The force is still set, so it is the reach of 0 alone that has to stop the shake.
    look->SetVector("_SkewPosition", engine::Vector4(0.4f, -0.4f, 0.0f, 0.0f));
    EXPECT_NEAR(rows({-0.4f})[0].middle, plain[1].middle, 1.0f) << "a shake of no reach moves nothing";
}

TEST_F(PlantShadersTest, TheNeckMaskHidesTheColourSwapItCoversEvenFromBehindAndShowsNothingItself) {
    // A quad over the left half of the strips, behind them.
    const std::vector<Vector3> corners = {
        {-1.6f, -0.5f, 0.5f}, {0.0f, -0.5f, 0.5f}, {0.0f, 0.5f, 0.5f}, {-1.6f, 0.5f, 0.5f}};
    // The quad ends at x = 0, on the camera's axis, so its right edge falls on the same screen
    // column as the middle of the strips although it lies 0.5 deeper.
    auto maskMesh = engine::MakeRef<engine::Mesh>();
    maskMesh->SetVertices(corners);
    maskMesh->SetNormals(std::vector<Vector3>(4, Vector3(0, 0, -1)));
    maskMesh->SetColors(std::vector<Color>(4, Color(1, 1, 1, 1)));
    maskMesh->SetTriangles({0, 2, 1, 0, 3, 2});
    auto mask = engine::GameObject::Create("NeckMask");
    mask->AddComponent<engine::MeshFilter>()->SetSharedMesh(maskMesh);
    mask->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
        engine::MakeRef<engine::Material>(engine::Shader::Find(kNeckMaskShader)));
    // The background's colour: a hidden strip must let that through, not the mask's white
    // vertices.
    const Color grey(0.5f, 0.5f, 0.5f, 1);
    const float left = -0.5f * kStripWidth * static_cast<float>(kStrips.size());
    // Tells by its centre whether a strip lies under the mask: strips 0 to 2, at -0.9, -0.6 and
    // -0.3, do. Strip 3 is centred on 0 and counts as beside it, like 4 to 6. This has to match
    // the quad's right edge.
    const auto covered = [&](size_t i) { return left + kStripWidth * (static_cast<float>(i) + 0.5f) < 0.0f; };

    auto swap = engine::MakeRef<engine::Material>(engine::Shader::Find(kColorSwapShader));
    swap->SetFloat("_RimStrength", 0.0f);
    // All four entries get the same green, so the strips differ by their shade only.
    for (int i = 0; i < 4; ++i) swap->SetColor(kColorSetProperties[i], Color(0.1f, 0.8f, 0.2f, 1));
    auto props = engine::MakeRef<engine::Material>(engine::Shader::Find(kVertexColorShader));
    props->SetFloat("_RimStrength", 0.0f);

    // Each strip as drawn without the mask (the set's colour, lightened or darkened), then with it.
    renderer->SetSharedMaterial(swap);
    // The picture without the mask comes first, since it is the reference for both the masked
    // picture and the last one.
    mask->SetActive(false);
    const auto unmasked = Drawn();
    // If a strip looked like the background even unmasked, "hidden" would prove nothing. The green
    // differs from grey by 0.4 in red and 0.3 in green, far over the 0.1 asked for.
    for (size_t i = 0; i < kStrips.size(); ++i)
        EXPECT_GT(std::abs(unmasked[i].g - grey.g) + std::abs(unmasked[i].r - grey.r), 0.1f)
            << "without the mask strip " << i << " shows";
    mask->SetActive(true);
    auto drawn = Drawn();
    for (size_t i = 0; i < kStrips.size(); ++i)
        ExpectColor(drawn[i], covered(i) ? grey : unmasked[i],
                    (covered(i) ? "hidden under the mask, strip " : "drawn beside it, strip ") + std::to_string(i));
    // Makes sure that the loop met both a covered strip and a free one.
    ASSERT_TRUE(covered(0) && !covered(kStrips.size() - 1));

    // The mask is still on; only the strips' material changes, so what shows them again is their
    // shader.
    renderer->SetSharedMaterial(props);
    drawn = Drawn();
    for (size_t i = 0; i < kStrips.size(); ++i)
        ExpectColor(drawn[i], kStrips[i].region, "the props are not masked, strip " + std::to_string(i));

    // With the strips gone the mask is alone in the view, and the pixel is taken at the centre of
    // its quad.
    strips->SetActive(false);
    const Vector3 s = camera->WorldToScreenPoint(Vector3(-0.8f, 0.0f, 0.5f));
    Frames(1);
    ExpectColor(
        engine::ScreenCapture::CaptureScreenshotAsTexture()->GetPixel(static_cast<int>(s.x), static_cast<int>(s.y)),
        grey, "the mask itself is not seen");

    // Back to the first setup after frames drawn with the mask: the picture has to match the one
    // from the start, with nothing of the mask left over.
    strips->SetActive(true);
    renderer->SetSharedMaterial(swap);
    mask->SetActive(false);
    drawn = Drawn();
    for (size_t i = 0; i < kStrips.size(); ++i)
        ExpectColor(drawn[i], unmasked[i], "put away, the mask hides nothing: strip " + std::to_string(i));
}

// The oscilloscope's screen, 1.2 by 0.6, its UVs 0 to 1 across and up: in each column the wave's
// brightest row lies where its formula puts it, for a few frequencies and times (a time a quarter
// turn on moves the whole wave; a higher frequency packs more waves across).
TEST_F(PlantShadersTest, TheOscilloscopeDrawsItsWaveWhereItsFrequencyAndTimePutIt) {
    strips->SetActive(false);
    // Half the width and half the height.
    constexpr float kW = 0.6f, kH = 0.3f;
    auto mesh = engine::MakeRef<engine::Mesh>();
    mesh->SetVertices({{-kW, -kH, 0}, {kW, -kH, 0}, {kW, kH, 0}, {-kW, kH, 0}});
    mesh->SetNormals(std::vector<Vector3>(4, Vector3(0, 0, -1)));
    mesh->SetColors(std::vector<Color>(4, Color(1, 1, 1, 1)));
    mesh->SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->SetTriangles({0, 2, 1, 0, 3, 2});
    auto screen = engine::GameObject::Create("Screen");
    screen->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    auto look = engine::MakeRef<engine::Material>(engine::Shader::Find(kOscilloscopeShader));
    // Makes sure that the material runs on this very shader before its default speed is read.
    ASSERT_TRUE(look->shader() && look->shader()->name() == kOscilloscopeShader);
    EXPECT_GT(look->GetFloat("_Speed"), 0.0f) << "a wave that runs of itself once timed";
    // The wave has green over blue by 0.4, the back colour blue over green by 0.1. Green minus
    // blue therefore tells them apart, and the checks below are built on that difference.
    look->SetColor("_Color", Color(0.2f, 1.0f, 0.6f, 1));
    look->SetColor("_BackColor", Color(0.1f, 0.2f, 0.3f, 1));
    // A share of the screen's height: around the middle at 0.5 the wave stays between 0.2 and 0.8,
    // clear of the top and bottom edges.
    look->SetFloat("_Amplitude", 0.3f);
    look->SetFloat("_LineWidth", 0.05f);
    screen->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(look);
    // The quad faces the camera at a single depth, so a UV maps to a pixel by a straight blend
    // between these two corners.
    const Vector3 lo = camera->WorldToScreenPoint({-kW, -kH, 0}), hi = camera->WorldToScreenPoint({kW, kH, 0});
    const struct {
        // The second case is a quarter turn later than the first. At u = 0.25 the wave goes from
        // its crest at 0.8 down to the middle at 0.5, so a shader that ignored the time would
        // fail.
        float frequency, time;
    } cases[] = {{1.0f, 0.0f}, {1.0f, 1.5707963f}, {2.5f, 0.0f}, {2.5f, 4.0f}, {0.5f, 2.0f}};
    for (const auto& c : cases) {
        const std::string what = "frequency " + std::to_string(c.frequency) + ", time " + std::to_string(c.time);
        look->SetFloat("_Frequency", c.frequency);
        look->SetFloat("_OscilloscopeTime", c.time);
        Frames(1);
        auto shot = engine::ScreenCapture::CaptureScreenshotAsTexture();
        // Columns spread over the width, so that a wrong frequency cannot match at all of them by
        // chance.
        for (float u : {0.12f, 0.3f, 0.47f, 0.66f, 0.85f}) {
            const int x = static_cast<int>(lo.x + (hi.x - lo.x) * u);
            // The middle of the rows in the wave's full colour (its core is a few rows thick, more
            // where it runs steep).
            float brightest = -1.0f;
            // Finds the strongest wave colour in the column, leaving out two rows at either end to
            // keep off the quad's border.
            for (int y = static_cast<int>(lo.y) + 2; y < static_cast<int>(hi.y) - 2; ++y)
                brightest = std::max(brightest, shot->GetPixel(x, y).g - shot->GetPixel(x, y).b);
            // First and last row within 0.02 of the strongest. Their middle is taken as the wave's
            // height: rows 130 to 134 would give 132.
            int first = -1, last = -1;
            for (int y = static_cast<int>(lo.y) + 2; y < static_cast<int>(hi.y) - 2; ++y)
                if (shot->GetPixel(x, y).g - shot->GetPixel(x, y).b >= brightest - 0.02f) {
                    if (first < 0) first = y;
                    last = y;
                }
            const float best = 0.5f * static_cast<float>(first + last);
            // For frequency 1, time 0 and u = 0.3 the sine is 0.951, so v = 0.5 + 0.285 = 0.785; a
            // quarter turn later the sine is 0.309 and v = 0.593.
            const float v = 0.5f + 0.3f * std::sin(6.2831853f * c.frequency * u - c.time);
            const float want = lo.y + (hi.y - lo.y) * v;
            EXPECT_NEAR(best, want, 2.5f) << what << ", u " << u;
            // Full colour gives 0.4. Without this check a column with no wave at all would still
            // have a "brightest" row.
            EXPECT_GT(brightest, 0.3f) << what << ", u " << u << ": the wave's own colour";
        }
        // Off the wave: the screen's own calm colour (with its grid), not the wave's.
        const float u = 0.3f;
        const float v = 0.5f + 0.3f * std::sin(6.2831853f * c.frequency * u - c.time);
        // Steps 0.3 towards the other half, which keeps the point on the screen: v = 0.785 gives
        // 0.485, and v = 0.2 gives 0.5. The line's width is 0.05, so the point is well off it.
        const float away = v > 0.5f ? v - 0.3f : v + 0.3f;
        const Color p =
            shot->GetPixel(static_cast<int>(lo.x + (hi.x - lo.x) * u), static_cast<int>(lo.y + (hi.y - lo.y) * away));
        EXPECT_LT(p.g - p.b, 0.3f) << what;
    }
}

} // namespace
} // namespace Gruvio
