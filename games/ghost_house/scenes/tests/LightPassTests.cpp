// The light pass on a headless GL screen: the light texture is drawn again only when something the
// light camera sees changed, and only where it changed; the picture stays the one a whole redraw
// gives.
#include "games/ghost_house/scenes/tests/RealHouseFixture.h"

#include "games/ghost_house/base/Messenger.h"
#include "games/ghost_house/ghost/Ghost.h"
#include "games/ghost_house/house/Doors.h"
#include "games/ghost_house/house/RoomsHandler.h"
#include "games/ghost_house/kit/EdgePosition.h"
#include "games/ghost_house/kit/FadeQuad.h"
#include "games/ghost_house/kit/LightCamera.h"
#include "games/ghost_house/kit/MeshAnimator.h"
#include "games/ghost_house/kit/MeshAssetLoader.h"
#include "games/ghost_house/kit/VirtualTouch.h"
#include "games/ghost_house/scenes/GameScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderStats.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/ImageCompare.h"

#include <gtest/gtest.h>

#include <functional>

namespace Wispen {
namespace {

using engine::testing::Image;

class LightPass : public testing::RealHouseFixture {
protected:
    static constexpr int kWidth = 320, kHeight = 180;
    void SetUp() override {
        RealHouseFixture::SetUp();
        OpenHouse(kWidth, kHeight, 19);
    }
    Image Screen() {
        auto tex = engine::ScreenCapture::CaptureScreenshotAsTexture();
        if (!tex) return {};
        auto px = tex->GetPixels32();
        return Image::FromBottomUp(tex->width(), tex->height(), reinterpret_cast<const uint8_t*>(px.data()));
    }
    // The same frame drawn whole, from nothing.
    Image WholeScreen() {
        engine::Display::SetPartialRedraws(false);
        Frames(1);
        Image whole = Screen();
        engine::Display::SetPartialRedraws(true);
        Frames(1);
        return whole;
    }
    // The room's first door glow: a lamp-like light drawn only into the light texture.
    engine::MeshRenderer* DoorGlow() {
        CRoom* room = RoomsHandler::GetCurrentRoom();
        if (!room) return nullptr;
        for (auto& r : room->GetComponentsInChildren<engine::MeshRenderer>(true))
            if (r->gameObject()->name() == "Glow") return r.get();
        return nullptr;
    }
};

TEST_F(LightPass, TheLightIsRedrawnOnlyWhenALightChangesAndOnlyWhereItChanged) {
    engine::PlayerPrefs::SetInt(RoomsHandler::TIMES_FINISHED_TUTORIAL, 3);
    engine::SceneManager::LoadScene(SceneNames::Base);
    Frames(150); // faded in, the ghost at rest
    engine::Camera* light = LightCamera::myCamera;
    ASSERT_NE(light, nullptr);
    ASSERT_NE(GhostContainer::instance, nullptr);
    engine::MeshRenderer* glow = DoorGlow();
    ASSERT_NE(glow, nullptr);
    const int64_t wholeScreen = static_cast<int64_t>(kWidth) * kHeight;
    // The ghost holds its pose: its idle animations would change its outline in the light.
    for (auto& animator : GhostContainer::instance->GetComponentsInChildren<MeshAnimator>(true))
        animator->SetEnabled(false);
    // And so do the corridor's clock and mouse.
    HoldTheMoversStill();

    struct Case {
        const char* name;
        std::function<void()> change;
        int renders;       // of the light texture in the next frame
        bool partOfScreen; // the frame redrew only part of the screen
    } cases[] = {
        {"a still room with a still ghost", [] {}, 0, false},
        {"a door glow lights up", [glow] { glow->material()->SetColor(engine::Color(1, 0.95f, 0.7f, 0.3f)); }, 1, true},
        {"the base light changes", [] { LightCamera::AffectBaseLighting(0.2f); }, 1, false},
        {"the ghost is placed elsewhere",
         [] {
             GhostContainer::instance->PlaceAt({2.0f, -1.0f, -1.5f});
         },
         1, true},
    };
    for (const Case& c : cases) {
        // Whatever was still moving settles first.
        Frames(30);
        const uint64_t before = light->renderCount();
        c.change();
        Frames(1);
        EXPECT_EQ(light->renderCount() - before, static_cast<uint64_t>(c.renders)) << c.name;
        if (c.renders > 0) {
            EXPECT_EQ(engine::RenderStats::Get().pixelsRedrawn < wholeScreen, c.partOfScreen) << c.name;
            const Image drawn = Screen();
            const auto diff = engine::testing::Compare(drawn, WholeScreen());
            EXPECT_TRUE(diff.sameSize) << c.name;
            EXPECT_LE(diff.maxDifference, 2) << c.name << ": the partly redrawn picture is the whole one";
        }
        // And then the room stands still again: the light is kept.
        Frames(30);
        const uint64_t still = light->renderCount();
        Frames(30);
        EXPECT_EQ(light->renderCount(), still) << c.name;
    }
}

// Every pixel shows the light of its own texel, never a neighbour's: a light picture of texels
// that all differ from their neighbours, read through the lit shader with a colour that shows the
// light as it is (mid grey times the multiplier of 2), comes out on the screen texel for pixel.
TEST_F(LightPass, EachPixelShowsTheLightOfItsOwnTexel) {
    LightCamera::RegisterShaders();
    auto light = engine::MakeRef<engine::Texture2D>(kWidth, kHeight, engine::TextureFormat::RGBA32, false);
    std::vector<engine::Color32> texels(static_cast<size_t>(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            texels[static_cast<size_t>(y) * kWidth + x] =
                engine::Color32(static_cast<uint8_t>(x * 37 + y * 11), static_cast<uint8_t>((x ^ y) * 53),
                                static_cast<uint8_t>(x * 7 + y * 101), 255);
    light->SetPixels32(texels);
    light->SetFilterMode(engine::FilterMode::Bilinear);
    light->Apply(false);
    engine::ShaderGlobals::SetTexture("_RT", light);

    auto cameraObject = engine::GameObject::Create("Main");
    auto camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(1);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(engine::Color(0, 0, 0, 1));
    cameraObject->transform()->SetPosition({0, 0, -10});
    auto lit =
        engine::MakeRef<engine::Material>(engine::Shader::Find("Pipkin/Content/Wispen/RTLighting Normal as Color"));
    lit->SetColor(engine::Color(0.5f, 0.5f, 0.5f, 1));
    auto wall = engine::GameObject::Create("Wall");
    wall->transform()->SetLocalScale({4, 4, 1}); // past the view on every side
    wall->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Primitives::GetMesh(engine::PrimitiveType::Quad));
    wall->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(lit);
    Frames(1);

    const Image shown = Screen();
    ASSERT_EQ(shown.width, kWidth);
    ASSERT_EQ(shown.height, kHeight);
    int wrong = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // The screen picture reads top down, the texture bottom up.
            const engine::Color32 want = texels[static_cast<size_t>(kHeight - 1 - y) * kWidth + x];
            const uint8_t* got = shown.At(x, y);
            if (got[0] != want.r || got[1] != want.g || got[2] != want.b) ++wrong;
        }
    EXPECT_EQ(wrong, 0) << "pixels that show another texel's light";
    engine::ShaderGlobals::Clear();
}

} // namespace
} // namespace Wispen
