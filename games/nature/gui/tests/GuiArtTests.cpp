// The interface's pictures from the game's real bundle on a headless GL screen: the overview bar's
// five tool buttons and the home button, the tree bar's five kinds on their discs and the home
// screen's logo and play button each show their drawing's own colour where the button is (read
// back at points of the drawing itself, so the slides and sways move the probe with the picture),
// the buttons' boxes cover their pictures, and the logo bird carries its six clips and events.
#include "games/nature/gui/GuiArt.h"
#include "games/nature/gui/GuiTemplates.h"
#include "games/nature/gui/LogoController.h"
#include "games/nature/gui/OverViewToolBar.h"
#include "games/nature/gui/PlayButton.h"
#include "games/nature/gui/SpecialButtons.h"
#include "games/nature/gui/TreeBar.h"
#include "games/nature/gui/internal/FindByName.h"
#include "games/nature/gui/tests/GuiTestScene.h"
#include "games/nature/tools/ToolController.h"

#include "framework/core/AssetBundles/AssetBundleLoader.h"
#include "framework/core/AssetBundles/AssetBundleLoaderRequest.h"
#include "framework/core/ScopedAssetMaps/ScopedAssetMap.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"
#include "engine/testing/ImageCompare.h"

#include <cstdlib>
#include <filesystem>
#include <map>

namespace Feldra::Runtime::Gui::Testing {
namespace {

struct Rgb {
    int r, g, b;
};

class GuiArtTest : public GuiScene {
protected:
    void SetUp() override {
        GuiScene::SetUp();
        engine::WindowSettings settings;
        settings.width = 568;
        settings.height = 320;
        settings.headless = true;
        ASSERT_NE(engine::Window::Create(settings), nullptr) << "no headless GL context";
        engine::RenderTexture::SetActive(nullptr);
        UseScreen(568, 320);
        camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(engine::Color(0.1f, 0.1f, 0.3f, 1));
        VumoScopedAssetMaps::ScopedAssetMap::LoadAssetScope("Feldra");
        bundle = VumoCore::AssetBundles::AssetBundleLoader::LoadAsync("feldra");
        ASSERT_TRUE(FramesUntil([&] { return bundle->isDone(); }));
        ASSERT_TRUE(bundle->assetBundle()) << "the game's bundle";
        tools = engine::GameObject::Create("ToolController")->AddComponent<Nature::ToolController>();
        BuildGuiTemplates(MakeGui());
        Frames(1);
    }
    void TearDown() override {
        if (bundle) bundle->Dispose();
        engine::RenderTexture::SetActive(nullptr);
        GuiScene::TearDown();
    }

    void Picture(const char* shot) {
        Frames(1);
        if (const char* dir = std::getenv("PIPKIN_SHOTS_DIR"))
            engine::ScreenCapture::CaptureScreenshot((std::filesystem::path(dir) / shot).string());
        auto tex = engine::ScreenCapture::CaptureScreenshotAsTexture();
        ASSERT_TRUE(tex);
        auto px = tex->GetPixels32();
        image = engine::testing::Image::FromBottomUp(tex->width(), tex->height(),
                                                     reinterpret_cast<const uint8_t*>(px.data()));
    }

    // The picture's renderer on the named object below `root`.
    static engine::Ref<engine::SpriteRenderer> PictureOn(const engine::Ref<engine::GameObject>& root,
                                                         const std::string& name) {
        for (auto& r : root->GetComponentsInChildren<engine::SpriteRenderer>(true))
            if (r->gameObject()->name() == name ||
                (r->transform()->parent() && r->transform()->parent()->gameObject()->name() == name))
                return r;
        return {};
    }

    // The screen's colour at a point of the drawing (in its pixels, y down as drawn).
    Rgb At(const engine::SpriteRenderer& r, float px, float py) const {
        const auto& sprite = *r.sprite();
        const float ppu = sprite.pixelsPerUnit();
        const engine::Vector3 local{(px - sprite.rect().width * 0.5f) / ppu, (sprite.rect().height * 0.5f - py) / ppu,
                                    0};
        const engine::Vector3 screen = camera->WorldToScreenPoint(r.transform()->TransformPoint(local));
        const int x = static_cast<int>(screen.x), y = image.height - 1 - static_cast<int>(screen.y);
        if (x < 0 || y < 0 || x >= image.width || y >= image.height) return {-1, -1, -1};
        const uint8_t* p = image.At(x, y);
        return {p[0], p[1], p[2]};
    }

    static ::testing::AssertionResult Near(Rgb got, Rgb want) {
        if (std::abs(got.r - want.r) <= 24 && std::abs(got.g - want.g) <= 24 && std::abs(got.b - want.b) <= 24)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "got " << got.r << " " << got.g << " " << got.b << ", want " << want.r
                                             << " " << want.g << " " << want.b;
    }

    // The button's box, as the GUI camera sees it, covers its picture's middle.
    void ExpectBoxCovers(const engine::Ref<engine::GameObject>& button, const engine::SpriteRenderer& r) {
        auto box = button->GetComponent<engine::BoxCollider>();
        ASSERT_TRUE(box);
        const engine::Bounds b = box->bounds();
        const engine::Vector3 middle = r.transform()->position();
        EXPECT_TRUE(std::abs(middle.x - b.center.x) < b.extents.x && std::abs(middle.y - b.center.y) < b.extents.y)
            << button->name();
    }

    // The named object on `root` or below.
    static engine::Ref<engine::GameObject> Named(const engine::Ref<engine::GameObject>& root, const char* name) {
        auto t = root ? internal::FindNamedTransform(*root->transform(), name) : nullptr;
        return t ? t->gameObject() : nullptr;
    }

    std::shared_ptr<VumoCore::AssetBundles::AssetBundleLoaderRequest> bundle;
    engine::Ref<Nature::ToolController> tools;
    engine::testing::Image image;
};

// A point of each drawing on its disc's face, clear of the picture on it, with the disc's colour.
constexpr float kDiscX = 60, kDiscY = 120;

TEST_F(GuiArtTest, TheOverviewBarAndTheHomeButtonShowTheirToolsOnTheirDiscs) {
    gui->ShowOverViewToolBar();
    gui->ShowHomeButton();
    Frames(90);
    Picture("nature_gui_overview.png");
    auto bar = gui->overViewToolBar->gameObject();
    const struct {
        const char* button;
        Rgb disc;
    } cases[] = {{"ZoomToolButton", {0x5f, 0xb2, 0xe6}},
                 {"RaiseToolButton", {0x7c, 0xc4, 0x5e}},
                 {"DigToolButton", {0xd9, 0xa0, 0x66}},
                 {"TreeToolButton", {0x6c, 0xc0, 0xa0}},
                 {"RemoveTreeToolButton", {0xf0, 0x8a, 0x5d}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        auto button = Named(bar, c.button);
        ASSERT_TRUE(button);
        auto picture = PictureOn(button, "Icon");
        ASSERT_TRUE(picture && picture->sprite()) << "the tool's drawing is on the button";
        EXPECT_TRUE(Near(At(*picture, kDiscX, kDiscY), c.disc));
        ExpectBoxCovers(button, *picture);
    }
    // The chosen kind rides on the tree tool as a badge, the spruce's green at its crown.
    auto spruce = PictureOn(Named(bar, "TreeToolButton"), "SpruceIcon");
    ASSERT_TRUE(spruce && spruce->sprite());
    EXPECT_TRUE(Near(At(*spruce, 120, 130), {0x2f, 0x7d, 0x4f}));
    auto home = gui->homeButton->gameObject();
    auto homePicture = PictureOn(home, "Icon");
    ASSERT_TRUE(homePicture && homePicture->sprite());
    EXPECT_TRUE(Near(At(*homePicture, kDiscX, kDiscY), {0xf6, 0xc4, 0x53}));
    ExpectBoxCovers(home, *homePicture);
}

TEST_F(GuiArtTest, TheTreeBarShowsTheFiveKindsOnRoundDiscs) {
    gui->ShowOverViewToolBar();
    Frames(60);
    gui->ShowTreeBar();
    Frames(90);
    Picture("nature_gui_treebar.png");
    ASSERT_TRUE(gui->treeBar);
    auto bar = gui->treeBar->gameObject();
    const struct {
        const char* button;
        Rgb crown;
    } cases[] = {{"SpruceButton", {0x2f, 0x7d, 0x4f}},
                 {"BirchButton", {0x8f, 0xcf, 0x5a}},
                 {"PineButton", {0x3f, 0x8f, 0x5a}},
                 {"AspenButton", {0xe2, 0xc2, 0x4a}},
                 {"OakButton", {0x5a, 0x9e, 0x3a}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        auto button = Named(bar, c.button);
        ASSERT_TRUE(button);
        auto tree = PictureOn(button, "Picture");
        auto disc = PictureOn(button, "Disc");
        ASSERT_TRUE(tree && tree->sprite() && disc && disc->sprite());
        EXPECT_TRUE(Near(At(*tree, 120, 104), c.crown)) << "the kind's crown";
        EXPECT_TRUE(Near(At(*disc, 40, 120), {0xff, 0xf4, 0xdf})) << "the disc's cream round it";
        ExpectBoxCovers(button, *tree);
    }
}

TEST_F(GuiArtTest, TheHomeScreenShowsTheLogoThePlayButtonAndTheBird) {
    auto play = BuildPlayButton();
    auto logo = BuildLogo();
    gui->playButton = play;
    gui->Logo = logo;
    Frames(1);
    logo->Show();
    gui->ShowHomeScreen();
    // The scene wakes the button with the home screen and runs its intro.
    play->gameObject()->SetActive(true);
    play->StartCoroutine(play->Intro());
    Frames(150); // past the title's fade (0.54 + 0.68 s) and the button's (1.42 + 0.68 s)
    Picture("nature_gui_home.png");
    auto nature = PictureOn(logo->gameObject(), "LogoNature");
    auto wexo = PictureOn(logo->gameObject(), "LogoWexo");
    auto button = PictureOn(play->gameObject(), "Picture");
    ASSERT_TRUE(nature && nature->sprite() && wexo && wexo->sprite() && button && button->sprite());
    EXPECT_TRUE(Near(At(*nature, 240, 100), {0x7c, 0xc4, 0x5e})) << "the title's green band";
    EXPECT_TRUE(Near(At(*wexo, 120, 90), {0xf0, 0x8a, 0x5d})) << "the maker's mark";
    EXPECT_TRUE(Near(At(*button, kDiscX, kDiscY), {0x7c, 0xc4, 0x5e})) << "the play button";
    ExpectBoxCovers(play->gameObject(), *button);

    ASSERT_TRUE(logo->birdAnimator && logo->birdRender) << "the bird's model is in the bundle";
    EXPECT_TRUE(logo->birdRender->enabled()) << "the bird has flown in";
    const std::map<std::string, int> picks = {{"FlyIn", 0},      {"FlyOff", 0}, {"Idle", 0},
                                              {"LookAround", 0}, {"Pick1", 1},  {"Pick2", 2}};
    for (const auto& [name, count] : picks) {
        SCOPED_TRACE(name);
        auto clip = logo->birdAnimator->GetClip(name);
        ASSERT_TRUE(clip);
        int pickEvents = 0, flyIn = 0, flyOff = 0;
        for (const auto& e : clip->events()) {
            pickEvents += e.functionName == "OnPick";
            flyIn += e.functionName == "OnFlyIn";
            flyOff += e.functionName == "OnFlyOff";
        }
        EXPECT_EQ(pickEvents, count);
        EXPECT_EQ(flyIn, name == "FlyIn" ? 1 : 0);
        EXPECT_EQ(flyOff, name == "FlyOff" ? 1 : 0);
    }

    // At play the logo fades away: after the fade-out the pieces draw nothing.
    logo->Hide();
    Frames(40);
    EXPECT_FALSE(nature->enabled());
    EXPECT_FALSE(wexo->enabled());
}

} // namespace
} // namespace Feldra::Runtime::Gui::Testing
