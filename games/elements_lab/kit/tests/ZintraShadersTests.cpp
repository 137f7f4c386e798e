// The elements lab's shaders on headless GL: one white quad facing the camera over a grey
// background, drawn with each shader. The body shaders blend and tint as their materials say and
// every shader shrinks the mesh by "_Scale"; none of them fails to compile (which draws magenta).
#include "games/elements_lab/kit/ZintraShaders.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Zintra {
namespace {

using engine::Color;
using engine::Ref;
using engine::Vector2;
using engine::Vector3;

// Draws the same quad with one material after another and reads two pixels back from the finished
// frame. The fixture sets up the window, camera and quad once per test; Drawn swaps the material,
// runs a frame and samples the centre and a point near the right edge. The centre tells the colour
// and the edge tells the size, because a quad shrunk to half no longer covers that point. Mid grey
// is the background since it differs from the colours expected of the body and has equal channels,
// so an undrawn quad is noticed.
const Color kBackground(0.5f, 0.5f, 0.5f, 1);

class ZintraShadersTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::WindowSettings settings;
        // Square, so the view is equally wide and high. At distance 3 a 30 degree view reaches 3 x
        // tan(15) = 0.80 from the centre, which leaves background around the quad's 0.5.
        settings.width = 240;
        settings.height = 240;
        settings.headless = true;
        window = engine::Window::Create(settings);
        // A fatal failure in SetUp skips the test body, so nothing is drawn without a window.
        ASSERT_NE(window, nullptr) << "no headless GL context";
        window->SetSize(settings.width, settings.height);
        engine::RenderTexture::SetActive(nullptr);
        // Before the tests, which look the shaders up by name.
        RegisterZintraShaders();
        auto cameraObject = engine::GameObject::Create("Main Camera");
        camera = cameraObject->AddComponent<engine::Camera>();
        cameraObject->transform()->SetPosition({0, 0, -3});
        cameraObject->transform()->LookAt(Vector3(0));
        camera->SetFieldOfView(30);
        camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(kBackground);

        auto mesh = engine::MakeRef<engine::Mesh>();
        mesh->SetVertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}});
        mesh->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
        // White, so a shader that multiplies by the vertex colour leaves the material's colour
        // unchanged.
        mesh->SetColors({Color(1, 1, 1, 1), Color(1, 1, 1, 1), Color(1, 1, 1, 1), Color(1, 1, 1, 1)});
        mesh->SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
        // Wound to agree with the normals: for 0, 2, 1 the cross product of (1, 1, 0) and (1, 0,
        // 0) is (0, 0, -1), towards the camera.
        mesh->SetTriangles({0, 2, 1, 0, 3, 2});
        quad = engine::GameObject::Create("Quad");
        quad->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        renderer = quad->AddComponent<engine::MeshRenderer>();
    }

    // The colours drawn at the quad's centre and near its right edge (x 0.4).
    std::pair<Color, Color> Drawn(const Ref<engine::Material>& material) {
        renderer->SetSharedMaterial(material);
        // The new material reaches the screen only with a frame, so this comes before the capture.
        Frames(1);
        auto shot = engine::ScreenCapture::CaptureScreenshotAsTexture();
        auto at = [&](float x) {
            // Goes through the camera instead of fixed pixel numbers, so the samples follow the
            // window size and the field of view.
            const Vector3 s = camera->WorldToScreenPoint(Vector3(x, 0, 0));
            return shot->GetPixel(static_cast<int>(s.x), static_cast<int>(s.y));
        };
        return {at(0), at(0.4f)};
    }

    engine::Window* window = nullptr;
    Ref<engine::Camera> camera;
    Ref<engine::GameObject> quad;
    Ref<engine::MeshRenderer> renderer;
};

// Allows 0.02 a channel, about 5 steps of 255, for rounding in the frame buffer. Alpha is not
// compared.
void ExpectColor(const Color& got, const Color& want, const std::string& what) {
    EXPECT_NEAR(got.r, want.r, 0.02f) << what;
    EXPECT_NEAR(got.g, want.g, 0.02f) << what;
    EXPECT_NEAR(got.b, want.b, 0.02f) << what;
}

TEST_F(ZintraShadersTest, TheBodyBlendsToItsSecondTextureOrColourIsTintedByTheTintsAlphaAndShrinksByScale) {
    // One material setting and the colours expected at the two samples; the edge differs from the
    // centre only where the quad has shrunk away from it.
    struct Case {
        const char* name;
        const char* shader;
        std::function<void(engine::Material&)> setup;
        Color centre;
        Color edge;
    };
    const Color white(1, 1, 1, 1), red(1, 0, 0, 1), blue(0, 0, 1, 1);
    // The tint's alpha is its weight: red with alpha 0 leaves white, with alpha 1 it gives red.
    // _Progress is the weight of the second colour: white and blue at 0.5 give (0.5, 0.5, 1). At
    // _Scale 0.5 the quad ends at x 0.25, so the sample at 0.4 sees the background.
    const Case cases[] = {
        {"the texture as it is", kBlobTexShader, [](engine::Material&) {}, white, white},
        {"a tint with no alpha changes nothing", kBlobTexShader,
         [&](engine::Material& m) { m.SetColor("_Tint", Color(1, 0, 0, 0)); }, white, white},
        {"a full tint paints the body", kBlobTexShader, [&](engine::Material& m) { m.SetColor("_Tint", red); }, red,
         red},
        {"halfway to a blue element", kBlobTex2ColorShader,
         [&](engine::Material& m) {
             m.SetColor("_SecondColor", blue);
             m.SetFloat("_Progress", 0.5f);
         },
         Color(0.5f, 0.5f, 1, 1), Color(0.5f, 0.5f, 1, 1)},
        {"all the way to a black texture", kBlobTex2TexShader,
         [&](engine::Material& m) {
             m.SetTexture("_SecondTex", engine::Texture2D::blackTexture());
             m.SetFloat("_Progress", 1.0f);
         },
         Color(0, 0, 0, 1), Color(0, 0, 0, 1)},
        {"shrunk to half before an evolution", kBlobTexShader,
         [&](engine::Material& m) { m.SetVector("_Scale", engine::Vector4(0.5f, 0.5f, 0.5f, 1)); }, white, kBackground},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh material for each case, so no tint, progress or scale carries over from the one
        // before.
        auto material = engine::MakeRef<engine::Material>(engine::Shader::Find(c.shader));
        c.setup(*material);
        const auto [centre, edge] = Drawn(material);
        ExpectColor(centre, c.centre, "centre");
        ExpectColor(edge, c.edge, "edge");
    }
}

TEST_F(ZintraShadersTest, EveryOtherShaderCompilesDrawsItsColourAndScales) {
    // Green clearly above red, which neither magenta nor the grey background has.
    const Color green(0.2f, 0.8f, 0.3f, 1);
    for (const char* name : {kGasCloudShader, kGasFaceShader, kVertexColorShader, kMiniBlobShader, kSplatShader,
                             kShadowShader, kParticleShader, kIceShader}) {
        SCOPED_TRACE(name);
        auto shader = engine::Shader::Find(name);
        // Ends the whole test, so the shaders after a missing one are not tried.
        ASSERT_NE(shader, nullptr);
        auto material = engine::MakeRef<engine::Material>(shader);
        material->SetColor(green);
        const Color centre = Drawn(material).first;
        EXPECT_FALSE(centre.r > 0.9f && centre.g < 0.1f && centre.b > 0.9f) << "magenta: the shader did not compile";
        // Only the order of the channels is asked for, as these shaders need not give the
        // material's exact colour. An undrawn quad fails too: the grey background has green equal
        // to red.
        EXPECT_GT(centre.g, centre.r) << "drawn in its colour";
        // The same material drawn again, so the scale is the only change between the two pictures.
        material->SetVector("_Scale", engine::Vector4(0.5f, 0.5f, 0.5f, 1));
        ExpectColor(Drawn(material).second, kBackground, "shrunk away from the edge");
    }
}

} // namespace
} // namespace Zintra
