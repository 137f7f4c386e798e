// Screen multisampling: the quality setting's samples give a slanted edge pixels of partial cover
// in the shown picture, none without it, and the screen follows the setting and the window's size
// while it runs, and a screen camera that does not allow samples.
#include "RenderFixture.h"

#include "engine/core/QualitySettings.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderTexture.h"

#include <epoxy/gl.h>

using namespace engine;
using namespace engine::testing;

namespace {

class ScreenMultisampleTest : public RenderFixture {
protected:
    // A white square turned 30 degrees on black: its edges cross pixels at every slant.
    Ref<Camera> MakeTurnedSquare() {
        Ref<Camera> camera = MakeCamera("Camera", 2.0f, Color::black());
        auto go = GameObject::Create("Square");
        go->transform()->SetLocalScale({2.2f, 2.2f, 1});
        go->transform()->SetRotation(Quaternion(glm::radians(Vector3(0, 0, 30.0f))));
        go->AddComponent<MeshFilter>()->SetSharedMesh(Primitives::GetMesh(PrimitiveType::Quad));
        auto mat = MakeRef<Material>(Shader::Find("Unlit/Color"));
        mat->SetColor(Color::white());
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(mat);
        return camera;
    }

    // Pixels neither background nor square: only covered in part.
    static int PartlyCovered(const Image& img) {
        int n = 0;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x)
                if (img.At(x, y)[0] > 24 && img.At(x, y)[0] < 231) ++n;
        return n;
    }

    static int MostSamples() {
        GLint most = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &most);
        return most;
    }
};

TEST_F(ScreenMultisampleTest, TheSettingsSamplesSmoothEdgesAndNoSamplesLeaveThemHard) {
    MakeTurnedSquare();
    struct Case {
        int samples;
        bool smooth;
    };
    const Case cases[] = {{0, false}, {4, true}, {2, true}, {8, true}, {0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.samples);
        QualitySettings::SetAntiAliasing(c.samples);
        EXPECT_EQ(window->antiAliasing(), std::min(c.samples, MostSamples()));
        Frames(1);
        const Image img = ScreenImage();
        ASSERT_EQ(img.width, kWidth);
        // The square's middle and the corners stay whole colours either way.
        EXPECT_EQ(PixelAt(img, kWidth / 2, kHeight / 2).r, 255);
        EXPECT_EQ(PixelAt(img, 1, 1).r, 0);
        if (c.smooth) {
            EXPECT_GT(PartlyCovered(img), 40);
        } else {
            EXPECT_EQ(PartlyCovered(img), 0);
        }
        if (c.samples == 4) {
            EXPECT_TRUE(MatchesReference(img, Reference("screen_msaa4.png")));
        }
    }
}

TEST_F(ScreenMultisampleTest, AMultisampledScreenFollowsTheWindowsSizeAndALevelsSetting) {
    QualitySettings::SetQualityLevel(QualitySettings::IndexOf("Very High"));
    EXPECT_EQ(window->antiAliasing(), std::min(4, MostSamples()));
    MakeTurnedSquare();
    window->SetSize(kWidth * 2, kHeight * 2);
    Frames(1);
    const Image img = ScreenImage();
    EXPECT_EQ(img.width, kWidth * 2);
    EXPECT_EQ(img.height, kHeight * 2);
    EXPECT_GT(PartlyCovered(img), 80);
    QualitySettings::SetQualityLevel(QualitySettings::IndexOf("Low"));
    EXPECT_EQ(window->antiAliasing(), 0);
    Frames(1);
    EXPECT_EQ(PartlyCovered(ScreenImage()), 0);
}

TEST_F(ScreenMultisampleTest, AScreenCameraThatDoesNotAllowSamplesHasTheScreenDrawnWithout) {
    QualitySettings::SetAntiAliasing(4);
    const Ref<Camera> screen = MakeTurnedSquare();
    // A camera drawing into a texture of its own refuses samples for that texture, not the screen.
    auto go = GameObject::Create("Offscreen");
    const Ref<Camera> offscreen = go->AddComponent<Camera>();
    offscreen->SetTargetTexture(MakeRef<RenderTexture>(32, 32, 24));
    offscreen->SetDepth(-1);
    struct Case {
        bool screenAllows, textureAllows;
        bool smooth;
    };
    const Case cases[] = {
        {true, true, true}, {false, true, false}, {true, false, true}, {false, false, false}, {true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.screenAllows << c.textureAllows);
        screen->SetAllowMSAA(c.screenAllows);
        offscreen->SetAllowMSAA(c.textureAllows);
        Frames(1);
        EXPECT_EQ(window->antiAliasing(), c.smooth ? std::min(4, MostSamples()) : 0);
        const Image img = ScreenImage();
        EXPECT_EQ(PixelAt(img, kWidth / 2, kHeight / 2).r, 255);
        if (c.smooth) {
            EXPECT_GT(PartlyCovered(img), 40);
        } else {
            EXPECT_EQ(PartlyCovered(img), 0);
        }
    }
    // The refusing camera going away gives the screen its samples back.
    screen->SetAllowMSAA(false);
    Frames(1);
    EXPECT_EQ(window->antiAliasing(), 0);
    screen->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(window->antiAliasing(), std::min(4, MostSamples()));
}

} // namespace
