// The home menu in the app, end to end on the built package: the app started on the menu scene
// in a headless 1280 x 720 window, mouse clicks and a drag through SDL events. A tap on an icon
// selects its game and reveals its tile; a tap on the tile enters the game through the project
// navigator; leaving the game comes back to the menu with that game selected. A press shows on its
// icon in the frame the finger comes down in and counts however long it is held. Pictures are
// checked against our reference pictures in tests/data (PIPKIN_UPDATE_REFERENCES=1 rewrites them).
#include "menu/controls/AsyncLoader.h"
#include "menu/controls/Scaleable.h"
#include "menu/controls/VideoPlayerController.h"
#include "menu/modules/MenuModuleLibraryInfo.h"
#include "menu/scene/MenuController.h"
#include "menu/scene/MenuScene.h"
#include "menu/scene/MenuStrings.h"
#include "menu/scene/tests/MenuInAppDriving.h"
#include "menu/view/MenuView.h"
#include "menu/view/MenuViewHighlight.h"
#include "menu/widget/DownloadIndicators.h"
#include "menu/widget/MenuModuleWidget.h"
#include "menu/widget/MenuModuleWidgetIcon.h"

#include "app/startup/AppStartup.h"
#include "app/startup/CrossAppNavigation.h"
#include "app/startup/DeepLinks/DeepLinkService.h"
#include "app/startup/DownloadErrorViews.h"

#include "hosting/project/ProjectNavigator.h"
#include "hosting/project/ProjectOptions.h"

#include "platform/DeeplinkHandler.h"
#include "platform/DeviceInfo.h"
#include "platform/UrlOpener.h"

#include "screens/core/AccountFlows.h"
#include "screens/core/CoordinatorRunner.h"
#include "screens/core/ICoordinatorRunner.h"
#include "screens/core/IViewLoader.h"
#include "screens/core/StoreFacade.h"
#include "screens/core/StoreModel.h"
#include "screens/core/StorePrefs.h"
#include "screens/core/StoreServices.h"
#include "screens/tests/AnalyticsTestSupport.h"

#include "framework/core/Analytics/AnalyticsService.h"
#include "framework/core/Localization/LocalizationUtil.h"
#include "framework/core/tests/support/FrameworkTestSupport.h"
#include "framework/presentation/Audio/AudioSet.h"
#include "framework/presentation/Audio/AudioSetElement.h"
#include "framework/presentation/Touch/TouchDispatcher.h"
#include "framework/presentation/tests/RenderTestSupport.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/io/BundleCache.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Display.h"
#include "engine/render/ScreenCapture.h"
#include "engine/testing/HttpTestServer.h"
#include "engine/testing/ImageCompare.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>

using namespace engine;
using PipkinApp::Project::ProjectNavigator;
using State = PipkinApp::Project::ProjectNavigatorState;

namespace {

class MenuInAppTest : public pipkin_test::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        window->SetSize(1280, 720);
        Input::Install();
        PipkinApp::AppStartup::Register(StartupOptions()); // the menu's scene with it
        Engine::Startup(PipkinBundle::Menu::Scene::kMenuScene);
        Frames(3);
    }
    void TearDown() override { RenderTest::TearDown(); }
    virtual PipkinApp::AppStartup::Options StartupOptions() { return {}; }
    void Mouse(Uint32 type, Vector2 p) { mouse.Event(type, p); }
    void ClickAt(Vector2 p) { mouse.ClickAt(p); }
    void DragBy(Vector2 from, float dx, int steps) { mouse.DragBy(from, dx, steps); }
    Ref<PipkinBundle::Menu::MenuController> Controller() {
        auto all = Object::FindObjectsOfType<PipkinBundle::Menu::MenuController>();
        return all.empty() ? nullptr : all.front();
    }
    static PipkinBundle::Menu::View::MenuView* View() { return menu_test::ShowingMenuView(); }
    static Vector2 IconPixel(const std::string& id) { return menu_test::IconPixel(id); }
    // The picture at the end of the last frame `step` runs.
    engine::testing::Image PictureOf(const std::function<void()>& step) {
        engine::testing::Image img;
        int hook = Engine::AddPhaseHook(FramePhase::EndOfFrame, [&] {
            auto tex = ScreenCapture::CaptureScreenshotAsTexture();
            if (!tex) return;
            auto px = tex->GetPixels32();
            img = engine::testing::Image::FromBottomUp(tex->width(), tex->height(),
                                                       reinterpret_cast<const uint8_t*>(px.data()));
        });
        step();
        Engine::RemovePhaseHook(hook);
        return img;
    }
    engine::testing::Image Screen() {
        Display::RequestRedraw();
        return PictureOf([&] { Frames(1); });
    }
    // Pixels that differ clearly between two pictures within `half` pixels of a screen point.
    static int ChangedPixels(const engine::testing::Image& a, const engine::testing::Image& b, Vector2 around,
                             int half) {
        int changed = 0;
        for (int y = std::max(0, int(around.y) - half); y < std::min(a.height, int(around.y) + half); ++y)
            for (int x = std::max(0, int(around.x) - half); x < std::min(a.width, int(around.x) + half); ++x) {
                const auto *p = a.At(x, a.height - 1 - y), *q = b.At(x, b.height - 1 - y);
                for (int c = 0; c < 3; ++c)
                    if (std::abs(p[c] - q[c]) > 40) {
                        ++changed;
                        break;
                    }
            }
        return changed;
    }
    static std::filesystem::path Reference(const std::string& name) {
        return engine::testing::SourceDir() / "menu" / "scene" / "tests" / "data" / name;
    }
    // Waits until the films of the tiles shown have played (they play once): pictures taken then
    // do not depend on when a film's decoder got ready.
    bool FilmsPlayed() {
        return FramesUntil(
            [&] {
                for (auto& c : Object::FindObjectsOfType<PipkinBundle::Menu::View::Controls::VideoPlayerController>())
                    if (!c->VideoPlayer || !c->VideoPlayer->isPrepared() || c->VideoPlayer->isPlaying()) return false;
                return true;
            },
            30.0);
    }
    bool WaitFor(State state) {
        return FramesUntil(
            [&] {
                auto n = ProjectNavigator::ExistingInstance();
                return n && n->State() == state && n->IsReady();
            },
            30.0);
    }
    menu_test::MenuMouse mouse{[this](int n) { Frames(n); }};
};

} // namespace

TEST_F(MenuInAppTest, TapsDragsAndTheWayIntoAGameAndBack) {
    auto* view = View();
    ASSERT_TRUE(view);
    ASSERT_EQ(view->Options().size(), 9u);
    EXPECT_EQ(view->GetSelectionOption(), "Wispen");
    Frames(30);
    ASSERT_TRUE(FilmsPlayed());
    EXPECT_TRUE(engine::testing::MatchesReference(Screen(), Reference("MenuStart.png"), {3.0, 255}));

    // A drag moves the row under the finger; it keeps its nine icons, copies included.
    const Vector2 bar = IconPixel("Tinkra");
    const float before = view->m_IconBarScroller->ScrollPosition();
    DragBy(bar, -300, 10);
    EXPECT_GT(view->m_IconBarScroller->ScrollPosition(), before + 1.0f);
    Frames(120);

    // A tap on an icon selects its game and reveals its tile from the icon.
    auto leaving = view->Options().front().Highlight;
    ASSERT_TRUE(leaving);
    ClickAt(IconPixel("Zintra"));
    EXPECT_EQ(view->GetSelectionOption(), "Zintra");
    // Our sounds, rendered at build time: the tap's short chime, and the game's own loop of eight
    // beats (116 a minute for this one) fading in on its tile.
    ASSERT_TRUE(view->m_AudioSet);
    EXPECT_TRUE(view->m_AudioSet->IsPlaying("IconTap"));
    auto tap = view->m_AudioSet->ElementByName("IconTap");
    ASSERT_TRUE(tap && tap->AudioClip);
    EXPECT_NEAR(tap->AudioClip->length(), 0.375f, 0.01f);
    // The new tile on layer 10 seen by a camera of depth 5, the old one on 11 with depth 3.
    Ref<PipkinBundle::Menu::View::MenuViewHighlight> entering;
    for (auto& o : view->Options())
        if (o.Identifier == "Zintra") entering = o.Highlight;
    ASSERT_TRUE(entering);
    EXPECT_EQ(entering->gameObject()->layer(), 10);
    EXPECT_EQ(entering->m_HighlightCamera->depth(), 5);
    EXPECT_EQ(entering->m_HighlightCamera->cullingMask(), 1 << 10);
    EXPECT_TRUE(entering->TransitionInRunning());
    ASSERT_TRUE(entering->m_MusicAudioSetElement && entering->m_MusicAudioSetElement->AudioClip);
    EXPECT_NEAR(entering->m_MusicAudioSetElement->AudioClip->length(), 8 * 60.0f / 116, 0.01f);
    EXPECT_TRUE(entering->m_MusicAudioSetElement->IsPlaying());
    EXPECT_EQ(leaving->gameObject()->layer(), 11);
    EXPECT_EQ(leaving->m_HighlightCamera->depth(), 3);
    EXPECT_TRUE(leaving->TransitionOutRunning());
    Frames(22);
    {
        // Halfway: inside the circle the new tile, outside it the old one still (not the backdrop),
        // darkening under its fade panel (its purple is 143, 123, 219 undimmed).
        auto mid = Screen();
        const auto* inside = mid.At(300, 250);   // the new tile's blue
        const auto* outside = mid.At(1050, 150); // the old tile's purple
        EXPECT_LT(inside[0], 120);
        EXPECT_GT(inside[1], 150);
        EXPECT_GT(outside[0], 80);
        EXPECT_LT(outside[1], 150);
        EXPECT_GT(outside[2], outside[0] + 30);
        EXPECT_LT(outside[2], 210) << "darker than the tile itself";
    }
    Frames(38);
    EXPECT_FALSE(entering->TransitionInRunning());
    EXPECT_TRUE(leaving->IsDestroyed() || !leaving->gameObject()) << "the old tile goes at the end of its way out";
    ASSERT_TRUE(FilmsPlayed());
    EXPECT_TRUE(engine::testing::MatchesReference(Screen(), Reference("MenuZintra.png"), {3.0, 255}));

    // A tap on the tile enters the game; leaving it comes back with it selected.
    ClickAt({640, 420});
    ASSERT_TRUE(WaitFor(State::Content));
    ProjectNavigator::ExistingInstance()->NavigateToProject();
    ASSERT_TRUE(WaitFor(State::Project));
    Frames(5);
    ASSERT_TRUE(View());
    EXPECT_EQ(View()->GetSelectionOption(), "Zintra");
}

// A child's press on the home menu: an icon dips in the very frame the finger comes down in, and
// a press lifted where it came down counts however long it was held (the icon selects its game,
// the tile enters its game); a drag that starts on an icon moves the row, selects nothing and lets
// the icon's press go, and a drag over the tile enters nothing.
TEST_F(MenuInAppTest, APressShowsAtOnceAndCountsHoweverLongItIsHeldWhileADragStaysADrag) {
    struct Hold {
        float seconds;
        const char* game;
    };
    const Hold holds[] = {{0.1f, "Brasko"}, {0.6f, "Wispen"}, {2.0f, "Feldra"}};
    ASSERT_TRUE(View());
    Frames(30);
    ASSERT_TRUE(FilmsPlayed());
    for (const auto& h : holds) {
        SCOPED_TRACE(h.game);
        const Vector2 at = IconPixel(h.game);
        Mouse(SDL_MOUSEMOTION, at);
        Frames(120); // the row and the last selection at rest
        const auto before = Screen();
        const auto pressed = PictureOf([&] { Mouse(SDL_MOUSEBUTTONDOWN, at); });
        EXPECT_GT(ChangedPixels(before, pressed, at, 60), 300) << "the press shows in the frame of the touch";
        Frames(static_cast<int>(h.seconds * 60) - 1);
        EXPECT_NE(View()->GetSelectionOption(), h.game) << "nothing is chosen before the lift";
        Mouse(SDL_MOUSEBUTTONUP, at);
        EXPECT_EQ(View()->GetSelectionOption(), h.game) << "held " << h.seconds << " s";
    }

    Frames(120);
    auto* view = View();
    const float scrolled = view->m_IconBarScroller->ScrollPosition();
    DragBy(IconPixel("Tinkra"), -300, 10);
    EXPECT_EQ(view->GetSelectionOption(), "Feldra") << "a drag chooses nothing";
    EXPECT_GT(view->m_IconBarScroller->ScrollPosition(), scrolled + 1.0f) << "the row follows the finger";
    Frames(30);
    for (auto& item : view->m_IconBarScroller->ScrollerItems()) {
        EXPECT_FALSE(item->PressingTouch()) << item->gameObject()->name();
        EXPECT_EQ(item->ItemRootLayer()->transform()->localScale().x, 1.0f) << item->gameObject()->name();
    }

    const Vector2 tile{640, 420};
    DragBy(tile, 300, 10);
    Frames(30);
    EXPECT_EQ(ProjectNavigator::ExistingInstance()->State(), State::Project) << "a drag over the tile enters nothing";
    for (const auto& h : holds) {
        SCOPED_TRACE(h.seconds);
        Mouse(SDL_MOUSEMOTION, tile);
        Mouse(SDL_MOUSEBUTTONDOWN, tile);
        Frames(static_cast<int>(h.seconds * 60) - 1);
        Mouse(SDL_MOUSEBUTTONUP, tile);
        ASSERT_TRUE(WaitFor(State::Content)) << "the tile held " << h.seconds << " s enters its game";
        ProjectNavigator::ExistingInstance()->NavigateToProject();
        ASSERT_TRUE(WaitFor(State::Project));
        ASSERT_TRUE(FramesUntil([&] { return View() && View()->GetSelectionOption() == "Feldra"; }, 10.0));
        Frames(60);
    }
}

// A tile shows its art at once; its window's film comes through the tile's async loader onto the
// tile's layer, shows its still until the film is prepared and then plays once into a texture of
// the window's size. The window's frame takes the module's colour, the play widget fades back in
// after the tile's entry, a reselection bounces the badge and the widget, and a leaving tile
// darkens under its fade panel.
TEST_F(MenuInAppTest, ATileBringsInItsFilmAndItsPictureControls) {
    using namespace PipkinBundle::Menu::View;
    auto* view = View();
    ASSERT_TRUE(view);
    auto tile = view->Options().front().Highlight;
    ASSERT_TRUE(tile);
    auto loader = tile->GetComponent<Loading::AsyncLoader>();
    ASSERT_TRUE(loader);
    ASSERT_TRUE(FramesUntil([&] { return loader->IsSpawningComplete(); }));
    auto film = tile->GetComponentInChildren<Controls::VideoPlayerController>(true);
    ASSERT_TRUE(film) << "the loader spawned the window's film";
    EXPECT_EQ(film->gameObject()->layer(), tile->gameObject()->layer()) << "on the tile's layer, for its camera";
    ASSERT_TRUE(film->m_StillImage && film->m_StillImage->sprite()) << "the still of the window";
    ASSERT_TRUE(film->VideoPlayer);
    ASSERT_TRUE(FramesUntil([&] { return film->VideoPlayer->isPlaying(); }, 20.0)) << "the film plays";
    Frames(2);
    ASSERT_TRUE(film->VideoRenderTexture);
    auto rect = film->m_VideoImage->rectTransform()->rect();
    EXPECT_EQ(film->VideoRenderTexture->width(), static_cast<int>(rect.width));
    EXPECT_EQ(film->VideoRenderTexture->height(), static_cast<int>(rect.height));
    EXPECT_FALSE(film->VideoPlayer->isLooping()) << "played once: a menu left still draws nothing new";

    EXPECT_EQ(tile->m_IconBackgroundPanel->color(), Color(0.561f, 0.482f, 0.859f, 1)) << "the frame in its colour";
    auto widget = tile->GetComponentInChildren<MenuModuleWidget>(true);
    ASSERT_TRUE(widget);
    auto play = widget->m_PlayIcon->GetComponent<Widget::MenuModuleWidgetIcon>();
    ASSERT_TRUE(FramesUntil([&] { return play->AppliedAlpha() == 1.0f; })) << "the widget fades back in";

    ASSERT_TRUE(tile->m_LogoBouncer && tile->m_PlayButtonBouncer);
    tile->DoReselect();
    Frames(1);
    EXPECT_LT(tile->m_LogoBouncer->m_Scaleable->LocalScale().x, 1.0f) << "the badge bounces";
    EXPECT_LT(tile->m_PlayButtonBouncer->m_Scaleable->LocalScale().x, 1.05f) << "and the widget";

    ClickAt(IconPixel("Zintra"));
    Frames(20);
    ASSERT_TRUE(tile && !tile->IsDestroyed());
    EXPECT_GT(tile->m_FadePanel->color().a, 0.1f) << "the leaving tile darkens";
    EXPECT_LE(tile->m_FadePanel->color().a, 0.5f);
}

TEST_F(MenuInAppTest, EveryGameHasItsNameInEveryLanguageOfTheApp) {
    using PipkinBundle::Menu::Scene::MenuStrings;
    using VumoLocalization::Language;
    using VumoLocalization::LocalizationUtil;
    auto controller = Controller();
    ASSERT_TRUE(controller);
    ASSERT_EQ(controller->MenuModuleMap().size(), 9u);
    for (const auto& [id, module] : controller->MenuModuleMap()) {
        auto* content = dynamic_cast<PipkinBundle::Menu::Modules::IContentMenuModule*>(module);
        ASSERT_TRUE(content) << id;
        auto name = content->LocalizedContentNameStringDefinition();
        ASSERT_TRUE(name) << id;
        EXPECT_EQ(name->Key(), MenuStrings::GameNameKey(id));
        std::set<std::string> seen;
        for (const auto& language : MenuStrings::Languages()) {
            const std::string text = LocalizationUtil::GetString(name->Key(), "", Language(language));
            EXPECT_FALSE(text.empty()) << id << " in " << language;
            if (language == "en") {
                EXPECT_EQ(text, name->DefaultValue()) << id;
            }
            const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return c > 0; });
            if (language == "ar" || language == "ja" || language == "ru" || language.rfind("zh", 0) == 0) {
                EXPECT_FALSE(ascii) << id << " in " << language << " is written in its own script: " << text;
            }
            seen.insert(text);
        }
        EXPECT_GE(seen.size(), 8u) << id << ": translated, not copied";
    }
    EXPECT_EQ(LocalizationUtil::GetString("DownloadButton.Text.Cancel", "", Language("de")), "Download abbrechen");
}

// The same menu for a child whose device speaks Arabic: the same picture (the menu shows no words),
// and the game names of its modules in Arabic script.
// A link to a game selects it on the showing menu; while a game runs, the link leaves the game and
// the menu comes back with the linked game selected. Links to games the app does not have change
// nothing.
// Every game comes with its visibility rule from the menu's content, and the menu asks it each
// time it is built: a game the rule hides has no icon and no tile, and comes back once the rule
// shows it again.
TEST_F(MenuInAppTest, EachGamesShippedRuleDecidesWhetherTheMenuShowsIt) {
    using PipkinBundle::Menu::Modules::MenuModuleLibraryInfo;
    auto controller = Controller();
    ASSERT_TRUE(controller);
    auto* library = dynamic_cast<MenuModuleLibraryInfo*>(controller->MenuModuleLibrary());
    ASSERT_TRUE(library);
    ASSERT_EQ(library->MenuModuleConfigs().size(), 9u);
    for (const auto& config : library->MenuModuleConfigs()) {
        ASSERT_TRUE(config.MenuModule());
        EXPECT_TRUE(config.VisibilityRule()) << config.MenuModule()->Identifier() << " carries its rule";
        EXPECT_TRUE(config.IsVisible()) << config.MenuModule()->Identifier();
    }
    auto shown = [&] {
        std::set<std::string> ids;
        for (const auto& o : View()->Options()) ids.insert(o.Identifier);
        return ids;
    };
    ASSERT_EQ(shown().size(), 9u);
    ASSERT_EQ(CountLogs(LogType::Warning, "No visibility rule"), 0);

    struct Case {
        const char* game;
        int hidden; // the value the game's rule reads; above 0 hides it
        bool shown;
    } cases[] = {{"Tinkra", 1, false}, {"Tinkra", 0, true}, {"Maroki", 3, false}, {"Maroki", -1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.game) + " " + std::to_string(c.hidden));
        PlayerPrefs::SetInt(std::string("PipkinMenu.HiddenGame.") + c.game, c.hidden);
        controller->RequestRebuild();
        Frames(5);
        EXPECT_EQ(shown().count(c.game) == 1, c.shown);
        EXPECT_EQ(shown().size(), c.shown ? 9u : 8u) << "the others stay";
        EXPECT_EQ(library->AllModules().size(), 9u);
    }
}

TEST_F(MenuInAppTest, ALinkSelectsItsGameOnTheMenuAndLeavesARunningGameForIt) {
    using platform::vumodeeplinkhandler::DeeplinkHandlerActivity;
    auto* view = View();
    ASSERT_TRUE(view);
    // The services the title started on the way here (this run starts on the menu).
    PipkinBundle::App::DeepLinks::DeepLinkService::Initialize();
    auto follow = [&](const char* url) {
        DeeplinkHandlerActivity::SetLaunchUrl(url);
        Engine::Pause(true);
        Engine::Pause(false);
    };
    follow("pipkin://open?navigateto=menu/Gruvio");
    EXPECT_TRUE(FramesUntil([&] { return view->GetSelectionOption() == "Gruvio"; }, 5.0));
    follow("pipkin://open?navigateto=menu/Nothere");
    Frames(30);
    EXPECT_EQ(view->GetSelectionOption(), "Gruvio");

    auto navigator = ProjectNavigator::ExistingInstance();
    Ref<PipkinApp::Content::ContentInfo> game;
    for (const auto& c : PipkinApp::Project::ProjectOptions::CurrentProjectOptions()->AllContentInfo())
        if (c && c->SubmoduleName() == "Tinkra") game = c;
    ASSERT_TRUE(game);
    ASSERT_TRUE(navigator->TryNavigateToContent(game, false));
    ASSERT_TRUE(WaitFor(State::Content));
    follow("pipkin://open?navigateto=menu/Zintra");
    ASSERT_TRUE(WaitFor(State::Project)) << "the link left the game";
    ASSERT_TRUE(FramesUntil([&] { return View() && View()->GetSelectionOption() == "Zintra"; }, 10.0));
    DeeplinkHandlerActivity::SetLaunchUrl("");
}

// The banner of the family's other apps, tapped with the mouse: its impression is reported, the
// cross-app panel opens with touch off, an installed app opens only past the grown-up gate (then
// the panel is back), and closing the panel gives the menu its touch again.
TEST_F(MenuInAppTest, TheFamilyAppsBannerOpensThePanelAndAnAppOnlyPastTheGate) {
    namespace Cross = PipkinBundle::Store::CrossAppNavigation;
    auto tracker = std::make_shared<screens_test::RecordingTracker>();
    VumoCore::Analytics::AnalyticsService::RegisterTracker(tracker);
    auto prefs = VumoStore::StorePrefs::Instance();
    ASSERT_TRUE(prefs);
    const std::string chatterby =
        prefs->BundlesAppsPrefs().GetBundleIdOrUrlScheme(VumoStore::StoreBundlesAppName::Chatterby);
    ASSERT_FALSE(chatterby.empty());
    platform::vumodeviceinfo::DeviceInfo::SetInstalledApps({chatterby});
    platform::UrlOpener::ClearRequestedUrls();

    auto banner = Object::FindObjectOfType<Cross::CrossAppNavigationBannerController>();
    ASSERT_TRUE(banner && banner->m_ContentContainer && banner->m_CrossAppNavigationButton);
    ASSERT_TRUE(banner->m_ContentContainer->activeInHierarchy()) << "the menu shows its banner";
    auto corners = banner->m_ContentContainer->GetComponent<RectTransform>()->GetWorldCorners();
    const Vector2 centre{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    EXPECT_GT(centre.x, 1280 * 0.9f) << "in the top corner opposite the grown-ups' button";
    EXPECT_GT(centre.y, 720 * 0.85f);
    Shot("menu-family-apps-banner");
    ClickAt(centre);
    auto impression = std::find_if(tracker->events.begin(), tracker->events.end(),
                                   [](const auto& e) { return e.first == "[PipkinBundle] Cross App Nav Impression"; });
    ASSERT_NE(impression, tracker->events.end());
    EXPECT_EQ(impression->second.at("Context"), "Not All Apps Downloaded");

    Ref<Cross::CrossAppNavigationView> panel;
    auto shown = [&] {
        panel = nullptr;
        for (auto& v : Object::FindObjectsOfType<Cross::CrossAppNavigationView>())
            if (v->gameObject()->activeInHierarchy() && !v->IsBusy) panel = v;
        return static_cast<bool>(panel);
    };
    ASSERT_TRUE(FramesUntil(shown, 10.0)) << "the tap opened the panel";
    auto dispatcher = VumoTouch::TouchDispatcher::ExistingInstance();
    ASSERT_TRUE(dispatcher);
    EXPECT_FALSE(dispatcher->enabled()) << "the menu holds no touch while the panel is open";
    Frames(2);
    Shot("menu-cross-app-panel");
    Ref<Cross::CrossAppNavigationProduct> installed;
    for (const auto& product : panel->GetComponentsInChildren<Cross::CrossAppNavigationProduct>(true))
        if (product->m_AppName == VumoStore::StoreBundlesAppName::Chatterby) installed = product;
    ASSERT_TRUE(installed && installed->m_StateObjects.size() >= 2);
    EXPECT_TRUE(installed->m_StateObjects[1]->activeSelf()) << "its play look";
    installed->m_ContainerButton->onClick().Invoke();
    Frames(3);
    auto gate = VumoStore::ParentalLockCoordinator::Waiting();
    ASSERT_TRUE(gate) << "the grown-up gate before another app opens";
    EXPECT_TRUE(platform::UrlOpener::RequestedUrls().empty());
    gate->Pass();
    ASSERT_TRUE(FramesUntil(shown, 10.0)) << "the panel again";
    EXPECT_EQ(platform::UrlOpener::RequestedUrls(), std::vector<std::string>{chatterby + "://"});

    panel->CloseButton()->onClick().Invoke();
    EXPECT_TRUE(FramesUntil([&] { return dispatcher->enabled(); }, 10.0)) << "touch back once the panel closed";
    platform::vumodeviceinfo::DeviceInfo::SetInstalledApps({});
}

class MenuArabicInAppTest : public MenuInAppTest {
protected:
    void SetUp() override {
        MenuInAppTest::SetUp();
        // After the start-up, which takes the desktop's language.
        VumoLocalization::Locale::SetCurrent(VumoLocalization::Locale("ar", {VumoLocalization::Language("ar")}));
    }
    void TearDown() override {
        MenuInAppTest::TearDown();
        VumoLocalization::Locale::ResetCurrentForTesting();
    }
};

TEST_F(MenuArabicInAppTest, TheMenuLooksTheSameAndNamesItsGamesInArabic) {
    auto* view = View();
    ASSERT_TRUE(view);
    ASSERT_EQ(view->Options().size(), 9u);
    Frames(30);
    ASSERT_TRUE(FilmsPlayed());
    EXPECT_TRUE(engine::testing::MatchesReference(Screen(), Reference("MenuStart.png"), {3.0, 255}));
    auto* ghost =
        dynamic_cast<PipkinBundle::Menu::Modules::IContentMenuModule*>(Controller()->MenuModuleMap().at("Wispen"));
    ASSERT_TRUE(ghost);
    const auto name =
        VumoLocalization::LocalizationUtil::GetString(ghost->LocalizedContentNameStringDefinition()->Key(),
                                                      ghost->LocalizedContentNameStringDefinition()->DefaultValue());
    EXPECT_NE(name, "Ghost House");
    EXPECT_FALSE(std::all_of(name.begin(), name.end(), [](char c) { return c > 0; })) << name;
}

// With an asset host the games are not packaged: the selected game's tile offers the download; a
// tap on its play widget queues it, the ring follows the download (a local server pacing the
// bundle), and the play icon comes once the game is on the device; a tap then enters it.
class MenuHostedInAppTest : public MenuInAppTest {
protected:
    void SetUp() override {
        const auto hosted = engine::testing::PackageDir() / "Hosted" / "games";
        for (const auto& entry : std::filesystem::directory_iterator(hosted))
            server.RouteFile("/games/" + entry.path().filename().string(), entry.path());
        engine::testing::HttpTestServer::Response paced{200, {}, "", hosted / "wispen"};
        paced.bytesPerSecond = static_cast<double>(std::filesystem::file_size(hosted / "wispen")) * PaceShare();
        server.Route("/games/wispen", paced);
        MenuInAppTest::SetUp();
    }
    PipkinApp::AppStartup::Options StartupOptions() override {
        PipkinApp::AppStartup::Options options;
        options.assetHost = server.url();
        return options;
    }
    // How much of the game's bundle the server sends a second.
    // (Slow enough that a frame of a sanitizer build falls inside the download.)
    virtual double PaceShare() const { return 0.4; }
    Ref<PipkinBundle::Menu::View::MenuModuleWidget> SelectedWidget() {
        auto* view = View();
        if (!view) return nullptr;
        for (auto& o : view->Options())
            if (o.Identifier == view->GetSelectionOption() && o.Highlight)
                return o.Highlight->GetComponentInChildren<PipkinBundle::Menu::View::MenuModuleWidget>(true);
        return nullptr;
    }
    engine::testing::HttpTestServer server;
};

// A download slow enough to be held and cancelled.
class MenuSlowHostedInAppTest : public MenuHostedInAppTest {
protected:
    double PaceShare() const override { return 0.05; }
};

TEST_F(MenuSlowHostedInAppTest, HoldingTheWidgetDuringADownloadOffersToCancelIt) {
    using PipkinBundle::Menu::View::MenuModuleWidget;
    using WidgetState = MenuModuleWidget::State;
    auto widget = SelectedWidget();
    ASSERT_TRUE(widget);
    ASSERT_TRUE(FramesUntil([&] { return widget->IsIconShown() && widget->CurrentState() == WidgetState::Download; }));
    Frames(60);
    auto* view = View();
    auto at = view->m_Camera->WorldToScreenPoint(widget->transform()->position());
    ClickAt({at.x, at.y});
    ASSERT_TRUE(FramesUntil([&] { return widget->CurrentState() == WidgetState::Downloading; }, 20.0));

    // Held for three seconds: the overlay comes and the menu's touch input goes off.
    Mouse(SDL_MOUSEMOTION, {at.x, at.y});
    Mouse(SDL_MOUSEBUTTONDOWN, {at.x, at.y});
    Frames(185);
    Mouse(SDL_MOUSEBUTTONUP, {at.x, at.y});
    ASSERT_TRUE(widget->IsCancelButtonShown());
    ASSERT_TRUE(widget->m_CancelButton && widget->m_CancelButton->activeInHierarchy());
    EXPECT_FALSE(VumoTouch::TouchDispatcher::ExistingInstance()->enabled());
    Frames(2);
    auto label = widget->m_CancelButton->GetComponentInChildren<engine::Text>(true);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), "Cancel download");

    // Its button cancels: the game offers its download again and the input comes back.
    ClickAt({640, 360});
    EXPECT_FALSE(widget->IsCancelButtonShown());
    EXPECT_TRUE(VumoTouch::TouchDispatcher::ExistingInstance()->enabled());
    ASSERT_TRUE(FramesUntil([&] { return widget->CurrentState() == WidgetState::Download; }, 10.0));
}

TEST_F(MenuHostedInAppTest, TheTileFollowsTheDownloadFromOfferToPlay) {
    using PipkinBundle::Menu::View::MenuModuleWidget;
    using WidgetState = MenuModuleWidget::State;
    auto* view = View();
    ASSERT_TRUE(view);
    ASSERT_EQ(view->GetSelectionOption(), "Wispen");
    Ref<MenuModuleWidget> widget;
    for (auto& o : view->Options())
        if (o.Identifier == "Wispen" && o.Highlight)
            widget = o.Highlight->GetComponentInChildren<MenuModuleWidget>(true);
    ASSERT_TRUE(widget);
    ASSERT_TRUE(FramesUntil([&] { return widget->IsIconShown() && widget->CurrentState() == WidgetState::Download; }))
        << "a game not on the device offers its download";
    Frames(60);

    auto at = view->m_Camera->WorldToScreenPoint(widget->transform()->position());
    ClickAt({at.x, at.y});
    std::vector<WidgetState> states;
    float ringSeen = 0;
    auto ring =
        widget->m_DownloadingIcon->GetComponentInChildren<PipkinBundle::Menu::View::Widget::DownloadRadialProgressBar>(
            true);
    ASSERT_TRUE(ring);
    ASSERT_TRUE(FramesUntil(
        [&] {
            if (states.empty() || states.back() != widget->CurrentState()) states.push_back(widget->CurrentState());
            ringSeen = std::max(ringSeen, ring->Progress);
            return widget->CurrentState() == WidgetState::Play;
        },
        30.0));
    EXPECT_NE(std::find(states.begin(), states.end(), WidgetState::Downloading), states.end())
        << "the ring shows while the bundle comes";
    EXPECT_GT(ringSeen, 0.05f);
    EXPECT_EQ(server.RequestCount("/games/wispen"), 1);

    Frames(60);
    ClickAt({at.x, at.y});
    ASSERT_TRUE(WaitFor(State::Content)) << "play enters the game";
    EXPECT_FALSE(BundleCache::GetCachedVersions("wispen").empty()) << "entered from the download cache";

    // Left the way the game leaves, and asked for again: entered at once, nothing fetched again.
    auto navigator = ProjectNavigator::ExistingInstance();
    auto wispen = navigator->GetContentInfo();
    navigator->NavigateToProject();
    ASSERT_TRUE(WaitFor(State::Project));
    ASSERT_TRUE(navigator->TryNavigateToContent(wispen, false));
    ASSERT_TRUE(WaitFor(State::Content));
    EXPECT_EQ(server.RequestCount("/games/wispen"), 1);
}

// A press on the download icon bounces the play widget as it asks for the download.
TEST_F(MenuSlowHostedInAppTest, APressOnTheDownloadIconBouncesTheWidget) {
    using PipkinBundle::Menu::View::MenuModuleWidget;
    using PipkinBundle::Menu::View::MenuViewHighlight;
    auto widget = SelectedWidget();
    ASSERT_TRUE(widget);
    ASSERT_TRUE(FramesUntil(
        [&] { return widget->IsIconShown() && widget->CurrentState() == MenuModuleWidget::State::Download; }));
    Frames(60);
    auto tile = widget->GetComponentInParent<MenuViewHighlight>();
    ASSERT_TRUE(tile && tile->m_PlayButtonBouncer);
    auto scale = tile->m_PlayButtonBouncer->m_Scaleable;
    ASSERT_TRUE(scale);
    const float rest = scale->LocalScale().x;
    auto at = View()->m_Camera->WorldToScreenPoint(widget->transform()->position());
    float smallest = rest;
    Mouse(SDL_MOUSEMOTION, {at.x, at.y});
    Mouse(SDL_MOUSEBUTTONDOWN, {at.x, at.y});
    smallest = std::min(smallest, scale->LocalScale().x);
    Mouse(SDL_MOUSEBUTTONUP, {at.x, at.y});
    for (int i = 0; i < 10; ++i) {
        smallest = std::min(smallest, scale->LocalScale().x);
        Frames(1);
    }
    EXPECT_LT(smallest, rest - 1e-3f) << "the widget bounces";
    ASSERT_TRUE(FramesUntil([&] { return widget->CurrentState() != MenuModuleWidget::State::Download; }, 20.0))
        << "and the download is asked for";
    ASSERT_TRUE(FramesUntil([&] { return std::abs(scale->LocalScale().x - rest) < 1e-3f; }, 10.0)) << "and settles";
}

// The app's screens booted by the app's own facade (the menu starts the app's services, which
// boot it): a download that fails opens the download-error screen over the visible menu, whose
// close gives the menu its touch input back.
class MenuFailingHostedInAppTest : public MenuHostedInAppTest {
protected:
    void SetUp() override {
        MenuHostedInAppTest::SetUp();
        server.Route("/games/wispen", engine::testing::HttpTestServer::Response{500});
    }
};

TEST_F(MenuFailingHostedInAppTest, AFailedDownloadOpensItsErrorScreenOverTheMenu) {
    using PipkinBundle::Menu::View::MenuModuleWidget;
    using WidgetState = MenuModuleWidget::State;
    auto widget = SelectedWidget();
    ASSERT_TRUE(widget);
    ASSERT_TRUE(FramesUntil([&] { return widget->IsIconShown() && widget->CurrentState() == WidgetState::Download; }));
    Frames(60);
    auto at = View()->m_Camera->WorldToScreenPoint(widget->transform()->position());
    ClickAt({at.x, at.y});
    auto runner = VumoStore::StoreServices::Get<VumoStore::ICoordinatorRunner>().As<VumoStore::CoordinatorRunner>();
    ASSERT_TRUE(runner) << "the app's facade booted the screens";
    ASSERT_TRUE(FramesUntil([&] { return runner->IsOpen() && !runner->IsBusy(); }, 20.0));
    EXPECT_EQ(runner->ViewLoaders().back()->ViewTypeName(), "ErrorDownloadingView");
    EXPECT_FALSE(VumoTouch::TouchDispatcher::ExistingInstance()->enabled());
    EXPECT_TRUE(View()->gameObject()->activeInHierarchy()) << "the menu stays in sight under the screen";
    auto view = runner->ViewLoaders().back()->ViewBase().As<PipkinBundle::Store::ErrorDownloadingView>();
    ASSERT_TRUE(view);
    view->CloseAction();
    ASSERT_TRUE(FramesUntil([&] { return !runner->IsOpen() && !runner->IsBusy(); }, 5.0));
    EXPECT_TRUE(VumoTouch::TouchDispatcher::ExistingInstance()->enabled());
}
