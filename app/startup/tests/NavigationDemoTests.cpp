// The road of one scene change, end to end on real parts: the demo scenes from the real scene map,
// SDL finger events through the touch dispatcher to a touch area, the scene controller starting a
// navigation with transitions copied from the real built-in resources, the veil and the wipe on a
// headless GL screen, and the wipe's sounds through the audio manager.
#include "app/startup/NavigationDemo.h"
#include "app/startup/NavigationDemoController.h"
#include "app/startup/ScreensDeveloperPage.h"
#include "app/startup/Showcase.h"
#include "framework/presentation/Navigation/SceneNavigator.h"
#include "framework/presentation/Touch/TouchArea.h"
#include "framework/presentation/Touch/TouchDispatcher.h"
#include "screens/core/ICoordinatorRunner.h"
#include "screens/core/StoreServices.h"
#include "screens/core/internal/ResettableState.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/presentation/tests/RenderTestSupport.h"
#include "framework/presentation/tests/SdlEvents.h"

#include <string>

using namespace engine;
using namespace PipkinApp;
using namespace pipkin_test;
using VumoNavigation::SceneNavigator;

namespace {

class NavigationDemoTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        window->SetSize(1136, 640);
        Input::Install();
        VumoTouch::TouchDispatcher::Instance();
        RegisterNavigationDemo();
        SceneManager::LoadScene(kNavigationDemoMeadowScene);
        navigator = SceneNavigator::Instance();
        Frames(1);
    }
    Ref<NavigationDemoController> Current() {
        return navigator->CurrentSceneController().As<NavigationDemoController>();
    }
    std::string CurrentName() { return Current() ? Current()->gameObject()->name() : "none"; }
    // The SDL window pixel (top left) of the current scene's button.
    Vector2 ButtonPixel() {
        auto c = Current();
        Vector3 p = c->Camera->WorldToScreenPoint(c->Button->transform()->position());
        return {p.x, 640.0f - p.y};
    }
    void Frame(std::initializer_list<SDL_Event> events = {}) {
        for (auto& e : events) Input::ProcessEvent(e);
        Frames(1);
    }
    void Tap(int finger) {
        Vector2 b = ButtonPixel();
        Frame({FingerDown(finger, b.x, b.y)});
        Frame({FingerUp(finger, b.x, b.y)});
    }
    int FramesUntilReady() {
        for (int i = 1; i <= 240; ++i) {
            Frames(1);
            if (navigator->IsReady()) return i;
        }
        return -1;
    }
    // The screen's pixels, rows from the bottom.
    static std::vector<Color32> Screenshot() {
        auto tex = ScreenCapture::CaptureScreenshotAsTexture();
        return tex ? tex->GetPixels32() : std::vector<Color32>{};
    }
    // Where the greeting across the top shows its ink now (indices into Screenshot()).
    static std::vector<size_t> GreetingInk() {
        const Color32 ink{0x3B, 0x2F, 0x4A};
        const auto shot = Screenshot();
        std::vector<size_t> at;
        for (int y = 640 - 140; y < 640 - 20; ++y)
            for (int x = 0; x < 1136; ++x) {
                const size_t i = static_cast<size_t>(y) * 1136 + static_cast<size_t>(x);
                if (i < shot.size() && Near(shot[i], ink, 24)) at.push_back(i);
            }
        return at;
    }
    // How many of the pixels show `colour`.
    static size_t Showing(const std::vector<size_t>& pixels, Color32 colour, int tolerance) {
        const auto shot = Screenshot();
        return static_cast<size_t>(std::count_if(pixels.begin(), pixels.end(), [&](size_t i) {
            return i < shot.size() && Near(shot[i], colour, tolerance);
        }));
    }
    // Names of the clips the audio manager's players hold now.
    std::vector<std::string> ClipsPlaying() {
        std::vector<std::string> names;
        for (auto& p : Object::FindObjectsOfType<VumoAudio::AudioPlayer>(true)) {
            if (p->IsPlaying() && p->Source()->clip()) names.push_back(p->Source()->clip()->name());
        }
        return names;
    }

    // How many pixels of the screen box around what `renderer` draws are near `colour`.
    int PixelsNear(const Ref<Renderer>& renderer, Color32 colour) {
        auto c = Current();
        Bounds b = renderer->bounds();
        Vector3 lo = c->Camera->WorldToScreenPoint(b.min()), hi = c->Camera->WorldToScreenPoint(b.max());
        auto tex = ScreenCapture::CaptureScreenshotAsTexture();
        auto pixels = tex->GetPixels32();
        int n = 0;
        for (int y = std::max(0, int(lo.y)); y < std::min(tex->height(), int(hi.y)); ++y)
            for (int x = std::max(0, int(lo.x)); x < std::min(tex->width(), int(hi.x)); ++x)
                n += Near(pixels[static_cast<size_t>(y * tex->width() + x)], colour, 12);
        return n;
    }
    // The renderers of the photo button's art and of Bouncing Pip's body, in the current scene.
    std::vector<Ref<Renderer>> ShowcaseRenderers() {
        std::vector<Ref<Renderer>> out;
        for (const char* path : {"PhotoButton/Face/Art", "BouncingPip/L0001"}) {
            auto t = Current()->transform()->Find(std::string("Layers/") + path);
            out.push_back(t ? Ref<Renderer>(t->GetComponent<MeshRenderer>()) : Ref<Renderer>());
        }
        return out;
    }

    Ref<SceneNavigator> navigator;
};

TEST_F(NavigationDemoTest, TappingNavigatesWithAFadeOneWayAndTheCircleWipeTheOther) {
    ASSERT_EQ(CurrentName(), "Meadow");
    const Color32 mint{0x9A, 0xDB, 0xC9}, cream{0xFF, 0xF4, 0xDF};
    EXPECT_TRUE(Near(PixelAt(20, 620), mint)) << "the meadow's backdrop";

    // Press: the button goes in; release on it: the fade starts and touches are off.
    Vector2 b = ButtonPixel();
    Frame({FingerDown(1, b.x, b.y)});
    EXPECT_TRUE(Current()->IsPressed());
    EXPECT_FLOAT_EQ(Current()->ButtonVisual->localScale().x, 0.9f);
    Frame({FingerUp(1, b.x, b.y)});
    EXPECT_FALSE(Current()->IsPressed());
    Frames(1);
    EXPECT_TRUE(navigator->IsBusy());
    EXPECT_FALSE(VumoTouch::TouchDispatcher::Instance()->enabled());
    Frames(28);
    EXPECT_TRUE(Near(PixelAt(20, 620), cream, 14)) << "the veil covers the screen between the scenes";

    ASSERT_GT(FramesUntilReady(), 0);
    EXPECT_EQ(CurrentName(), "Pond");
    EXPECT_TRUE(VumoTouch::TouchDispatcher::Instance()->enabled());
    Frames(2);
    EXPECT_TRUE(Near(PixelAt(20, 620), Color32(0x8F, 0xD0, 0xF2))) << "the pond's sky";
    {
        std::string left;
        for (auto& root : SceneManager::GetSceneByPath(kNavigationDemoMeadowScene).GetRootGameObjects())
            left += root->name() + " ";
        EXPECT_TRUE(left.empty()) << "the meadow was unloaded; left: " << left;
    }

    // Press and drag off: the button springs back and nothing happens on release.
    b = ButtonPixel();
    Frame({FingerDown(2, b.x, b.y)});
    EXPECT_TRUE(Current()->IsPressed());
    Frame({FingerMove(2, b.x + 400, b.y)});
    EXPECT_FALSE(Current()->IsPressed());
    Frame({FingerUp(2, b.x + 400, b.y)});
    Frames(2);
    EXPECT_TRUE(navigator->IsReady());

    // A tap on the pond's button closes the circle around it, with its sound, and opens it on the
    // meadow with the other.
    Tap(3);
    Frames(1);
    ASSERT_TRUE(navigator->IsBusy());
    EXPECT_TRUE(ClipsPlaying().empty());
    Frames(1); // the wipe's first step after its opening frame
    EXPECT_EQ(ClipsPlaying(), std::vector<std::string>{"CircleWipeClose"});
    Frames(30);
    EXPECT_TRUE(Near(PixelAt(4, 4), Color32(0xFE, 0xFE, 0xFE))) << "the wipe's fill";
    ASSERT_GT(FramesUntilReady(), 0);
    EXPECT_EQ(CurrentName(), "Meadow");
    auto clips = ClipsPlaying();
    EXPECT_NE(std::find(clips.begin(), clips.end(), "CircleWipeOpen"), clips.end());
    Frames(2);
    EXPECT_TRUE(Near(PixelAt(20, 620), mint));
}

// The greeting is on an interface canvas drawn over the scene's camera; the veil and the wipe
// are drawn over both, so mid-transition nothing of the greeting shows through.
TEST_F(NavigationDemoTest, TheFadeAndTheWipeCoverTheGreetingToo) {
    const std::vector<size_t> ink = GreetingInk();
    ASSERT_GT(ink.size(), 500u) << "the greeting shows across the top";
    const Color32 cream{0xFF, 0xF4, 0xDF}, fill{0xFE, 0xFE, 0xFE};

    Tap(1);
    Frames(29); // the veil is opaque between the scenes
    ASSERT_TRUE(Near(PixelAt(20, 620), cream, 14));
    EXPECT_EQ(Showing(ink, cream, 14), ink.size()) << "the veil covers the greeting";
    ASSERT_GT(FramesUntilReady(), 0);
    ASSERT_EQ(CurrentName(), "Pond");
    Frames(2);

    // Back to the meadow: the wipe opens from its closed state over the meadow and its greeting.
    Tap(2);
    int frames = 0;
    while (CurrentName() != "Meadow" && frames++ < 240) Frames(1);
    ASSERT_EQ(CurrentName(), "Meadow");
    Frames(2);
    ASSERT_TRUE(navigator->IsBusy()) << "the wipe is still opening";
    ASSERT_TRUE(Near(PixelAt(4, 620), fill));
    EXPECT_EQ(Showing(ink, fill, 6), ink.size()) << "the wipe covers the greeting";
    ASSERT_GT(FramesUntilReady(), 0);
    Frames(2);
    EXPECT_EQ(Showing(ink, Color32{0x3B, 0x2F, 0x4A}, 24), ink.size()) << "the greeting shows again";
}

// The pieces from the built-in resources stand in front of the backdrop on the first visit and
// again after a trip to the pond and back, when the scene's layer tree has been rebuilt.
TEST_F(NavigationDemoTest, PhotoButtonAndBouncingPipShowAgainAfterARoundTrip) {
    const Color32 purple{0x8E, 0x7C, 0xD8}, orange{0xF5, 0x9E, 0x42};
    auto visible = [&](const char* when) {
        auto renderers = ShowcaseRenderers();
        ASSERT_EQ(renderers.size(), 2u);
        ASSERT_TRUE(renderers[0] && renderers[1]) << when;
        EXPECT_GT(PixelsNear(renderers[0], purple), 400) << "the photo button " << when;
        EXPECT_GT(PixelsNear(renderers[1], orange), 400) << "Bouncing Pip's body " << when;
    };
    Frames(2);
    visible("on the first visit");
    Tap(1);
    ASSERT_GT(FramesUntilReady(), 0);
    ASSERT_EQ(CurrentName(), "Pond");
    Frames(2);
    Tap(2);
    ASSERT_GT(FramesUntilReady(), 0);
    ASSERT_EQ(CurrentName(), "Meadow");
    Frames(2);
    visible("after the round trip");
}

// Escape is the back key: on the pond it goes back to the meadow with the pond's wipe, ignored
// while the navigator is busy; on the meadow, the home scene, it sends the app to the background
// (a headless window pauses).
TEST_F(NavigationDemoTest, TheBackKeyLeadsBackToTheMeadowAndFromThereToTheBackground) {
    auto escape = [&] {
        Frame({engine::testing::Key(SDL_KEYDOWN, SDLK_ESCAPE)});
        Frame({engine::testing::Key(SDL_KEYUP, SDLK_ESCAPE)});
    };
    Tap(1);
    ASSERT_GT(FramesUntilReady(), 0);
    ASSERT_EQ(CurrentName(), "Pond");
    escape();
    ASSERT_TRUE(navigator->IsBusy());
    escape(); // while busy: ignored
    ASSERT_GT(FramesUntilReady(), 0);
    EXPECT_EQ(CurrentName(), "Meadow");
    EXPECT_FALSE(Application::isPaused());
    Frames(2);
    escape();
    EXPECT_TRUE(Application::isPaused()) << "the app went to the background";
    EXPECT_EQ(CurrentName(), "Meadow");
    Engine::Pause(false);
}

// A screen of the shell open over the meadow pauses it: the back key goes to the screen (which
// closes) and not to the meadow (the app stays in front), and the meadow's button takes no taps;
// once the screen has closed, both work again.
TEST_F(NavigationDemoTest, AScreenOpenOverTheSceneTakesTheBackKeyAndTheTaps) {
    VumoStore::internal::ResettableState::ResetAll();
    auto escape = [&] {
        Frame({engine::testing::Key(SDL_KEYDOWN, SDLK_ESCAPE)});
        Frame({engine::testing::Key(SDL_KEYUP, SDLK_ESCAPE)});
    };
    ASSERT_TRUE(ScreensDeveloperPage::Open("VumoStore.ErrorGenericView", false));
    auto runner = VumoStore::StoreServices::Get<VumoStore::ICoordinatorRunner>();
    ASSERT_TRUE(runner);
    for (int i = 0; i < 30 && runner->IsBusy(); ++i) Frames(1);
    ASSERT_TRUE(runner->IsOpen());
    EXPECT_TRUE(Current()->IsPaused());
    auto areas = Current()->GetComponentsInChildren<VumoTouch::TouchArea>(true);
    ASSERT_GE(areas.size(), 2u) << "the button and the photo button";
    for (auto& area : areas) EXPECT_FALSE(area->enabled()) << area->gameObject()->name();
    Tap(1);
    Frames(2);
    EXPECT_TRUE(navigator->IsReady()) << "no navigation from under the screen";
    escape();
    for (int i = 0; i < 60 && runner->IsBusyOrOpen(); ++i) Frames(1);
    EXPECT_FALSE(runner->IsOpen()) << "the back key closed the screen";
    EXPECT_FALSE(Application::isPaused()) << "and did not send the app to the background";
    EXPECT_FALSE(Current()->IsPaused());
    for (auto& area : areas) EXPECT_TRUE(area->enabled()) << area->gameObject()->name();
    Tap(1);
    ASSERT_GT(FramesUntilReady(), 0);
    EXPECT_EQ(CurrentName(), "Pond");
    VumoStore::internal::ResettableState::ResetAll();
}

// The meadow in windows of every shape, with and without a phone's safe area: the pieces a child
// touches or looks for are in view, the corner pieces inside the safe area, and the greeting
// between them, in one piece.
TEST_F(NavigationDemoTest, TheMeadowFitsWindowsOfEveryShape) {
    struct Case {
        int width, height;
        bool phone;
    };
    const Case cases[] = {{1136, 640, false}, {640, 1136, false}, {480, 640, false},
                          {1600, 640, false}, {1136, 640, true},  {640, 1136, true}};
    struct Piece {
        const char* path;
        bool inSafeArea;
    };
    const Piece pieces[] = {{"Button/Face", false},
                            {"Props", false},
                            {"BouncingPip/L0001", false},
                            {"Sun", true},
                            {"PhotoButton/Face/Art", true}};
    auto greeting = GameObject::Find("Greeting");
    ASSERT_TRUE(greeting);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + (c.phone ? " phone" : ""));
        window->SetSize(c.width, c.height);
        Screen::SetSimulatePhoneSafeArea(c.phone);
        Frames(2);
        const Rect screen(0, 0, float(c.width), float(c.height)), safe = Screen::safeArea();
        auto camera = Current()->Camera;
        std::vector<Rect> corners;
        for (const Piece& piece : pieces) {
            auto t = Current()->transform()->Find(std::string("Layers/") + piece.path);
            ASSERT_TRUE(t) << piece.path;
            Bounds b = t->GetComponent<MeshRenderer>()->bounds();
            Vector3 lo = camera->WorldToScreenPoint(b.min()), hi = camera->WorldToScreenPoint(b.max());
            const Rect& room = piece.inSafeArea ? safe : screen;
            EXPECT_TRUE(lo.x >= room.x - 0.5f && lo.y >= room.y - 0.5f && hi.x <= room.xMax() + 0.5f &&
                        hi.y <= room.yMax() + 0.5f)
                << piece.path << " at " << lo.x << "," << lo.y << " .. " << hi.x << "," << hi.y;
            if (piece.inSafeArea) corners.push_back(Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y));
        }
        auto text = greeting->GetComponent<Text>();
        auto box = greeting->GetComponent<RectTransform>()->GetWorldCorners();
        const Rect area = Rect::MinMaxRect(box[0].x, box[0].y, box[2].x, box[2].y);
        EXPECT_GE(area.yMin(), safe.yMin() - 0.5f);
        EXPECT_LE(area.yMax(), safe.yMax() + 0.5f) << "below the notch";
        for (const Rect& corner : corners)
            EXPECT_TRUE(corner.xMax() <= area.x || corner.x >= area.xMax() || corner.yMax() <= area.y)
                << "the greeting's box keeps clear of the corner pieces";
        EXPECT_EQ(text->cachedTextGenerator().lineCount(), 1) << "the greeting on one line";
    }
    Screen::SetSimulatePhoneSafeArea(false);
}

} // namespace
