// A child's walk through the house, drawn for real on a headless GL screen: the ghost is dragged
// from the north hallway through the stairs into the attic, each room compared with our own
// pictures of it (lit by the light pass, the ghost's glow included).
#include "games/ghost_house/core/GameScenes.h"
#include "games/ghost_house/core/Messenger.h"
#include "games/ghost_house/core/RoomsHandler.h"
#include "games/ghost_house/house/Doors.h"
#include "games/ghost_house/kit/EdgePosition.h"
#include "games/ghost_house/kit/FadeQuad.h"
#include "games/ghost_house/kit/LightCamera.h"
#include "games/ghost_house/kit/MeshAssetLoader.h"
#include "games/ghost_house/kit/VirtualTouch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/ImageCompare.h"
#include "engine/testing/TempDir.h"

#include <gtest/gtest.h>

namespace Wispen {
namespace {

using engine::TouchPhase;
using engine::testing::Image;

class GhostWalk : public engine::testing::EngineFixture {
protected:
    static constexpr int kWidth = 320, kHeight = 180;
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Input::ResetForTesting();
        engine::WindowSettings settings;
        settings.width = kWidth;
        settings.height = kHeight;
        settings.headless = true;
        window = engine::Window::Create(settings);
        ASSERT_NE(window, nullptr) << "no headless GL context";
        window->SetSize(kWidth, kHeight);
        // A phone's density on this small screen: the ghost floats as far above the finger.
        engine::Screen::SetDpi(40);
        engine::RenderTexture::SetActive(nullptr);
        Messenger::Cleanup();
        RegisterGhostHouseScenes();
        MeshAssetLoader::EnsureScope(); // the shell loads it when it opens the game
        engine::Random::InitState(19);  // the ghost's idle animations are picked at random
        RoomsHandler::Reset();
        RoomsHandler::startRoom = RoomsHandler::ATTIC;
        FadeQuadContainer::isBlack = true;
        VirtualTouch::inputBusy = false;
        DoorContainer::switching = false;
        EdgePosition::ScaleValues = 0;
    }
    void TearDown() override {
        MeshAssetLoader::ReleaseAll();
        Messenger::Cleanup();
        VirtualTouch::ClearDelegates();
        VirtualTouch::VTHandler = nullptr;
        VirtualTouch::inputBusy = false;
        EdgePosition::ScaleValues = 0;
        engine::Input::ResetForTesting();
        engine::RenderTexture::SetActive(nullptr);
        EngineFixture::TearDown();
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }
    engine::Vector2 Pixel(float x, float y) {
        const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint({x, y, 0});
        return {p.x, p.y};
    }
    Image Screen() {
        Frames(1);
        auto tex = engine::ScreenCapture::CaptureScreenshotAsTexture();
        if (!tex) return {};
        auto px = tex->GetPixels32();
        return Image::FromBottomUp(tex->width(), tex->height(), reinterpret_cast<const uint8_t*>(px.data()));
    }
    // Drags the ghost from where it floats to the world point (x, y) and lets go.
    void DragGhostTo(float x, float y) {
        const engine::Vector3 g = HouseGhost::instance->transform()->position();
        const float offset = HouseGhost::instance->fingerOffset();
        const engine::Vector2 from = Pixel(g.x, g.y + 1.0f), to = Pixel(x, y - offset);
        engine::Input::InjectTouch(1, TouchPhase::Began, from);
        Frames(1);
        for (int i = 1; i <= 30; ++i) {
            engine::Input::InjectTouch(1, TouchPhase::Moved, from + (to - from) * (static_cast<float>(i) / 30.0f));
            Frames(1);
        }
        Seconds(0.5);
        engine::Input::InjectTouch(1, TouchPhase::Ended, to);
        Frames(1);
    }
    static std::filesystem::path Reference(const std::string& name) {
        return engine::testing::SourceDir() / "games" / "ghost_house" / "tests" / "data" / name;
    }
    engine::Window* window = nullptr;
};

TEST_F(GhostWalk, TheGhostGoesThroughThreeRoomsAndEachLooksAsDrawn) {
    engine::PlayerPrefs::SetInt(RoomsHandler::TIMES_FINISHED_TUTORIAL, 3);
    engine::SceneManager::LoadScene(SceneNames::Base);
    Seconds(2.5); // faded in, input allowed
    ASSERT_EQ(RoomsHandler::CurrentRoomName(), RoomsHandler::HALLWAY_NORTH);
    EXPECT_TRUE(engine::testing::MatchesReference(Screen(), Reference("walk-hallway-north.png"), {2.0, 64}));

    DragGhostTo(7.1f, -1.2f); // the door to the east stairs
    Seconds(2.6);
    ASSERT_EQ(RoomsHandler::CurrentRoomName(), RoomsHandler::STAIRS_EAST);
    EXPECT_TRUE(engine::testing::MatchesReference(Screen(), Reference("walk-stairs-east.png"), {2.0, 64}));

    DragGhostTo(7.1f, -1.2f); // up to the attic
    Seconds(2.6);
    ASSERT_EQ(RoomsHandler::CurrentRoomName(), RoomsHandler::ATTIC);
    EXPECT_TRUE(engine::testing::MatchesReference(Screen(), Reference("walk-attic.png"), {2.0, 64}));
}

} // namespace
} // namespace Wispen
