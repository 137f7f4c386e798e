// The video tile's controller on a real film the content build makes from our art (FFmpeg into a
// WebM, decoded by the engine's player): the still shows until the film is prepared and then fades
// out on real time, the film draws into a texture of the rectangle's size that follows the
// rectangle, fitted to cover it; a missing clip or one that is no film leaves the still.
#include "menu/controls/VideoPlayerController.h"

#include "framework/core/tests/support/FrameworkTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/Hash128.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <thread>

using PipkinBundle::Menu::View::Controls::VideoPlayerController;

namespace {

// Tiles load by GUID, which is the MD5 of this path. The tests do not write the path itself; the
// build makes the film from the Tile.film.json written in SetUp.
constexpr const char* kFilm = "Assets/Games/A/_Resources_/Tile.film";

class VideoPlayerControllerTest : public pipkin::testing::FrameworkFixture {
protected:
    // The window comes first, as it brings the GL context that render textures need. Then the
    // sources are written, listed in a bundle and built, and the built package is put in use.
    void SetUp() override {
        FrameworkFixture::SetUp();
        engine::WindowSettings settings;
        settings.width = 160;
        settings.height = 120;
        settings.headless = true;
        ASSERT_NE(engine::Window::Create(settings), nullptr) << "no headless GL context";
        content.Write(
            "Assets/Games/A/_Resources_/Tile.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="36" viewBox="0 0 64 36">)"
            R"(<rect width="64" height="36" fill="#4fb6d9"/><circle cx="32" cy="18" r="10" fill="#fff4dc"/></svg>)");
        content.Write("Assets/Games/A/_Resources_/Tile.film.json",
                      R"({"picture": "Tile.svg", "width": 64, "height": 36, "seconds": 1, "fps": 12})");
        content.Write("Assets/Games/A/_Resources_/Note.txt", "not a film");
        content.SetBundles({{"remoteAdaptorTypes", nlohmann::json::array()},
                            {"bundles",
                             {{{"name", "a"},
                               {"folders", {"Assets/Games/A"}},
                               {"adaptorTypes", {"StreamingAssets"}},
                               {"path", ""},
                               {"installTimeDelivery", false}}}}});
        UsePackage(content.Build());
    }
    // Undoes global changes: the time scale that the first test stops and the active render
    // texture. The window goes last, so the GL context outlives the framework's own teardown.
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        engine::RenderTexture::SetActive(nullptr);
        FrameworkFixture::TearDown();
        engine::Window::Destroy();
    }
    // A tile with its film rectangle and still, under a canvas; inactive until the test starts it.
    engine::Ref<VideoPlayerController> MakeTile(const std::string& guid, engine::Vector2 size) {
        auto canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>()->UpdateRootRect();
        auto go = engine::GameObject::Create("Tile");
        // Kept off while it is put together, so that the controller finds its still and GUID
        // already set when it wakes.
        go->SetActive(false);
        auto rect = go->AddComponent<engine::RectTransform>();
        rect->SetParent(canvas->transform(), false);
        // Both anchors at the middle make the size delta the rectangle's size itself, whatever the
        // canvas measures; the first test resizes the tile through it.
        rect->SetAnchors(engine::Vector2(0.5f), engine::Vector2(0.5f));
        rect->SetSizeDelta(size);
        go->AddComponent<engine::VideoPlayer>()->SetPlayOnAwake(false);
        go->AddComponent<engine::RawImage>();
        auto stillObject = engine::GameObject::Create("Still");
        stillObject->AddComponent<engine::RectTransform>()->SetParent(go->transform(), false);
        // The helper fills in the still and the GUID; the player and the film picture are left for
        // the controller to pick up.
        auto controller = go->AddComponent<VideoPlayerController>();
        controller->m_StillImage = stillObject->AddComponent<engine::Image>();
        controller->m_VideoResourceGuid = guid;
        return controller;
    }
    // Steps frames until pred holds or maxFrames have run. The 2 ms sleep gives the decoder real
    // time to work, as the manual clock alone would race ahead of it. pred is asked once more at
    // the end, so success on the last frame counts; it should have no side effects.
    template <class Pred>
    bool StepUntil(Pred pred, int maxFrames = 400) {
        for (int i = 0; i < maxFrames && !pred(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Frames(1);
        }
        return pred();
    }
};

} // namespace

TEST_F(VideoPlayerControllerTest, TheStillGivesWayToTheFilmWhichCoversItsRectangle) {
    auto tile = MakeTile(engine::Md5Hex(kFilm), {120, 100});
    engine::Time::SetTimeScale(0); // the still's fade runs on real time all the same
    tile->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(tile->m_StillImage->color().a, 1);
    ASSERT_TRUE(StepUntil([&] { return tile->VideoPlayer->isPlaying(); })) << "loaded by GUID and prepared";
    EXPECT_EQ(tile->m_VideoWidth, 64);
    EXPECT_EQ(tile->m_VideoHeight, 36);
    ASSERT_TRUE(StepUntil([&] { return tile->m_StillImage->color().a == 0; }, 60)) << "faded out in a quarter second";

    struct Case {
        engine::Vector2 size;
        bool texture;
        engine::VideoAspectRatio fit;
    };
    // The film is 64 by 36, a ratio of about 1.78. A 120 by 100 tile has 1.2, so the film takes
    // the full height and is 178 wide, cut at the sides; 200 by 50 has 4, so it takes the full
    // width and is 112.5 high, cut above and below.
    const Case cases[] = {
        {{120, 100}, true, engine::VideoAspectRatio::FitVertically},  // narrower than the film
        {{200, 50}, true, engine::VideoAspectRatio::FitHorizontally}, // wider than the film
        {{0, 50}, false, engine::VideoAspectRatio::FitHorizontally},  // nothing to show
    };
    for (const auto& c : cases) {
        tile->GetComponent<engine::RectTransform>()->SetSizeDelta(c.size);
        Frames(1);
        // A zero width can hold no texture, so both the controller's and the picture's must be
        // gone; the fit given in that row is not read.
        if (!c.texture) {
            EXPECT_FALSE(tile->VideoRenderTexture) << c.size.x;
            EXPECT_FALSE(tile->m_VideoImage->texture()) << c.size.x;
            continue;
        }
        ASSERT_TRUE(tile->VideoRenderTexture) << c.size.x;
        EXPECT_EQ(tile->VideoRenderTexture->width(), static_cast<int>(c.size.x));
        EXPECT_EQ(tile->VideoRenderTexture->height(), static_cast<int>(c.size.y));
        // The player must be aimed at the texture of the current size, or it would go on drawing
        // into an old one.
        EXPECT_EQ(tile->VideoPlayer->targetTexture(), tile->VideoRenderTexture);
        EXPECT_EQ(tile->VideoPlayer->aspectRatio(), c.fit) << c.size.x;
    }
}

TEST_F(VideoPlayerControllerTest, NoFilmLeavesTheStill) {
    // One GUID belongs to a bundled file that is no film, the other is well formed but belongs to
    // no file here; both must end the same way.
    for (const std::string& guid :
         {engine::Md5Hex("Assets/Games/A/_Resources_/Note.txt"), std::string("0123456789abcdef0123456789abcdef")}) {
        auto tile = MakeTile(guid, {120, 100});
        tile->gameObject()->SetActive(true);
        Frames(30);
        EXPECT_FALSE(tile->VideoPlayer->isPlaying()) << guid;
        EXPECT_FLOAT_EQ(tile->m_StillImage->color().a, 1) << guid;
        EXPECT_FALSE(tile->VideoRenderTexture) << guid;
    }
}
