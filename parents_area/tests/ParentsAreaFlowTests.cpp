// The parents area as a family meets it: opened through the facade from the menu, the gate
// first every time, the view built from the real configuration on the first tab (or the deep
// link's), tabs switched by their headers, exits handed back after the view has closed, the
// settings and erase requests stored at once, and a broken configuration still opening.
#include "accounts/flows/ParentalLockView.h"
#include "accounts/flows/SocialShareCoordinator.h"

#include "parents_area/core/ButtonProviders.h"
#include "parents_area/core/ConfigElement.h"
#include "parents_area/core/ParentsAreaCoordinator.h"
#include "parents_area/settings/SettingsProviders.h"
#include "parents_area/view/CharacterPopUp.h"
#include "parents_area/view/DownloadList.h"
#include "parents_area/view/FamilyApps.h"
#include "parents_area/view/GraphicMultiplexer.h"
#include "parents_area/view/HeaderAnimations.h"
#include "parents_area/view/HomeBanners.h"
#include "parents_area/view/HomeTab.h"
#include "parents_area/view/LayoutDirection.h"
#include "parents_area/view/ParentsAreaView.h"
#include "parents_area/view/ProgressiveDisclosure.h"
#include "parents_area/view/ViewElements.h"

#include "app/bindings/Config/ServicesConfig.h"

#include "menu/modules/ContentMenuModuleInfo.h"
#include "menu/modules/MenuModuleLibraryInfo.h"

#include "hosting/downloader/Downloader.h"
#include "hosting/downloader/PipkinDownloaderSetup.h"
#include "hosting/project/DownloadSettings.h"
#include "hosting/project/ProjectOptions.h"

#include "screens/core/AccountFlows.h"
#include "screens/core/CoordinatorRunner.h"
#include "screens/core/IStoreFactory.h"
#include "screens/core/StoreFacade.h"
#include "screens/core/StoreModel.h"
#include "screens/core/StoreServices.h"
#include "screens/core/ViewTemplate.h"
#include "screens/core/VumoStoreBindings.h"
#include "screens/tests/AnalyticsTestSupport.h"
#include "screens/tests/ScreensTestSupport.h"
#include "screens/tests/StoreFacadeTestSupport.h"

#include "framework/core/Analytics/AnalyticsService.h"
#include "framework/core/Analytics/IAnalyticsTracker.h"

#include "framework/core/Localization/Locale.h"
#include "framework/core/Localization/LocaleProvider.h"
#include "framework/core/Platform/PlatformUtil.h"
#include "framework/core/Platform/ProductInfo.h"
#include "framework/core/Utils/Permissions/AndroidPermissionUtil.h"

#include "framework/presentation/UI/MeshGraphic.h"

#include "engine/core/AwakeBatch.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Display.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Window.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "platform/Activity.h"
#include "platform/SocialShare.h"
#include "platform/UrlOpener.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

using namespace VumoParentsArea;
using VumoStore::StoreServices;

namespace {

// Extends the shared recorder of the same name with counting, so a test can ask how often an event
// was sent instead of walking the recorded list. SetUp makes a new one for each test, so counts
// start from what that test itself causes.
struct RecordingTracker : screens_test::RecordingTracker {
    // With no key, events are counted by name alone. With a key, an event counts when it carries
    // that key with exactly this value, so an event lacking the key is passed over. After two
    // openings from the menu, Count("Parents Area Impression", "Context", "Menu") is 2.
    int Count(const std::string& name, const std::string& key = "", const std::string& value = "") const {
        int n = 0;
        // The presence check has to come before at(), which throws for a key the event does not
        // carry.
        for (auto& [e, info] : events)
            if (e == name && (key.empty() || (info.count(key) && info.at(key) == value))) ++n;
        return n;
    }
};

// Drives the area through the store facade and watches it through the coordinator runner's stack
// of view loaders. The runner shows what is open and whether it is still busy, the tracker what
// was reported, and the counters what the opener heard. Opening the area again makes a new view
// object, so a test must fetch its view, headers and elements again after a reopening.
class FlowFixture : public screens_test::ScreensFixture {
protected:
    // The configuration, the running flag, the downloader and the analytics trackers are static,
    // so they outlive a fixture object and are put into a known state here before the facade is
    // created. The base class goes first in SetUp and last in TearDown.
    void SetUp() override {
        ScreensFixture::SetUp();
        ParentsAreaConfig::ResetForTesting();
        VumoStore::VumoStoreBindings::IsParentsAreaRunning() = false;
        ParentsAreaStoreSetup::Init();
        // The reset has to come before the content is added: the other way round it would empty
        // the downloader again, and the games tab test looks up an item there for each game in the
        // project.
        VumoContentDownloader::Downloader::ResetForTesting();
        PipkinBundle::App::ContentDownloader::PipkinDownloaderSetup::AddContentToDownloader();
        tracker = std::make_shared<RecordingTracker>();
        VumoCore::Analytics::AnalyticsService::RegisterTracker(tracker);
        facade = VumoStore::StoreFacadeBase::Create<screens_test::BundleModelFacade>();
        // The tests need the concrete runner for its ViewLoaders, IsOpen and IsBusy. If the cast
        // gives null, the fatal failure here keeps the test body from running, while TearDown
        // still runs.
        runner = std::dynamic_pointer_cast<VumoStore::CoordinatorRunner>(facade->Runner());
        ASSERT_TRUE(runner);
    }
    // Clears the static state this test has touched, including the function that creates the
    // parents area coordinator, so the next test in the process does not inherit it. SetUp calls
    // Init again before the next facade is made.
    void TearDown() override {
        VumoCore::Analytics::AnalyticsService::ResetForTesting();
        VumoStore::VumoStoreBindings::CreateParentsAreaCoordinatorFunc() = nullptr;
        ParentsAreaConfig::ResetForTesting();
        VumoContentDownloader::Downloader::ResetForTesting();
        ScreensFixture::TearDown();
    }

    // Opens the area from the menu; answers the gate when asked; waits until the view has built.
    engine::Ref<ParentsAreaView> OpenFromMenu(const std::string& deepLink = "", bool pass = true) {
        // The callbacks go by position: close, close and continue, sign out, navigate to a game,
        // then the deep link. Navigation is null here, so a test that follows a game out of the
        // area calls the facade itself.
        facade->OpenAndGoToParentsArea(
            "Menu", [this] { ++closes; }, [this] { ++continues; }, [this] { ++signOuts; }, nullptr, deepLink);
        // Both conditions matter: the gate can already be on top of the stack while the runner is
        // still busy bringing it in. If the wait runs out, the failure is recorded and null is
        // returned, which the caller's ASSERT_TRUE on the view turns into a stop.
        EXPECT_TRUE(
            FramesUntil([&] { return TopView<VumoStore::Accounts::ParentalLockView>() && !runner->IsBusy(); }, 10.0))
            << "the gate shows first";
        auto gate = TopView<VumoStore::Accounts::ParentalLockView>();
        if (!gate) return nullptr;
        // A cancelled gate returns at once, with the closing still under way. The caller has to
        // Settle before it looks at the counters or the running flag.
        if (!pass) {
            gate->CancelAction();
            return nullptr;
        }
        gate->PassAction();
        engine::Ref<ParentsAreaView> view;
        // The view is assigned inside the condition, so after the wait it holds the last one
        // found. On a timeout the expectation fails and that last value is returned as it is, be
        // it null or a view not yet built.
        EXPECT_TRUE(FramesUntil(
            [&] {
                view = FindView();
                return view && view->IsBuilt() && !runner->IsBusy();
            },
            10.0));
        return view;
    }
    // Looks at the last loader alone, so the result is null both for an empty stack and for a top
    // view of another type. Tests use that null to show that the gate or a question is not in
    // front.
    template <class T>
    engine::Ref<T> TopView() {
        return runner->ViewLoaders().empty() ? nullptr : runner->ViewLoaders().back()->ViewBase().template As<T>();
    }
    // Searches the whole stack, unlike TopView, so it still finds the area while a question lies
    // over it. That is how tests tell a question shown over the area from one that has replaced
    // it.
    engine::Ref<ParentsAreaView> FindView() {
        for (auto& loader : runner->ViewLoaders())
            if (auto v = loader->ViewBase().As<ParentsAreaView>()) return v;
        return nullptr;
    }
    // The area opened again in place of `old`, once built and settled; none within 10 s.
    engine::Ref<ParentsAreaView> Reopened(const engine::Ref<ParentsAreaView>& old) {
        engine::Ref<ParentsAreaView> again;
        const bool built = FramesUntil(
            [&] {
                again = FindView();
                // The old view may still be on the stack while it closes, and it is built too, so
                // without the comparison with `old` the wait could end at once on the view that is
                // going away.
                return again && again != old && again->IsBuilt() && !runner->IsBusy();
            },
            10.0);
        return built ? again : nullptr;
    }
    // Collects the elements of one type in the view's own order, from hidden tabs as well as the
    // open one. A caller that cares about what is on show has to check activeInHierarchy itself.
    template <class T>
    std::vector<engine::Ref<T>> ElementsOf(const engine::Ref<ParentsAreaView>& view) {
        std::vector<engine::Ref<T>> out;
        for (auto& e : view->Elements())
            if (auto t = e.template As<T>()) out.push_back(t);
        return out;
    }
    // Matches the name of the configuration node, not of the object built from it. Names may
    // repeat in the tree, so the search goes on past a match of the wrong type: two sections are
    // called Footer, and the type asked for decides between them. Elements without a configuration
    // are skipped, and null means nothing fitted.
    template <class T>
    engine::Ref<T> ElementNamed(const engine::Ref<ParentsAreaView>& view, const std::string& node) {
        for (auto& e : view->Elements())
            if (auto c = e->Config(); c && c->NodeObject()->name() == node)
                if (auto t = e.template As<T>()) return t;
        return nullptr;
    }
    // Invokes the button's listeners directly, with no pointer and no hit test, so it also works
    // on a button in a hidden tab. A null button fails the test but the assertion leaves just this
    // helper, so the caller runs on. The touch test injects real touches where hit testing
    // matters.
    void Click(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button);
        button->onClick().Invoke();
    }
    // Waits for the runner to finish whatever the last action started. Checks on closes, on IsOpen
    // or on stored keys after a close or an answer belong behind this call.
    void Settle() {
        EXPECT_TRUE(FramesUntil([&] { return !runner->IsBusy(); }, 10.0));
    }
    // The area's configuration as one scrolling tab, its node's name and deep link given; the
    // tab's node, under the configuration's root.
    engine::Ref<engine::GameObject> OneTabConfig(const std::string& name, const std::string& link) {
        auto root = engine::GameObject::Create("Config");
        auto config = root->AddComponent<ParentsAreaConfig>();
        root->AddComponent<StoreServicesDataProvider>();
        auto tab = engine::GameObject::Create(name);
        tab->transform()->SetParent(root->transform(), false);
        tab->AddComponent<ConfigElement>()->m_ViewElement = "VumoParentsArea/Elements/TabScroll";
        tab->AddComponent<DeepLinkDataProvider>()->m_DeepLinkIdentifier = link;
        // From here the next opening builds from this tree instead of the real configuration. The
        // tree is read when the area opens, so callers may go on adding rows and providers to the
        // returned tab until they call OpenFromMenu.
        ParentsAreaConfig::SetInstanceForTesting(config);
        return tab;
    }
    // One family-apps tab with one app row named `name`, whose app the caller gives; the row's node.
    engine::Ref<engine::GameObject> AppsTabWithOneApp(const std::string& name) {
        // The row is incomplete on purpose: the caller adds the provider that says which app it
        // stands for, a BundleAppDataProvider or a BundleAppIOSOnlyDataProvider, and must do so
        // before opening the area.
        auto tab = OneTabConfig("Apps", "Tab.Apps");
        tab->AddComponent<EventSender>();
        auto row = engine::GameObject::Create(name);
        row->transform()->SetParent(tab->transform(), false);
        row->AddComponent<ConfigElement>()->m_ViewElement = "VumoParentsArea/Elements/AppRow";
        row->AddComponent<PrimaryTextDataProvider>()->m_LocalizedStringDefinition = {"", name};
        row->AddComponent<EventSenderProxy>();
        row->AddComponent<DownloadedAppStateChangedReceiver>();
        return row;
    }
    // A question whose yes cannot be undone: its button wears the close button's destructive
    // colour, not the green of going on.
    static void ExpectDestructive(VumoStore::ActionView& question) {
        // Yields null when the button is missing, when it has no child named Face, or when that
        // child has no Graphic. The assertion below catches each of these before a colour is read.
        const auto face = [](const engine::Ref<engine::Button>& button) {
            auto found = button ? button->transform()->Find("Face") : nullptr;
            return found ? found->gameObject()->GetComponent<engine::Graphic>() : nullptr;
        };
        auto yes = face(question.PrimaryButton()), close = face(question.CloseButton());
        ASSERT_TRUE(yes && close);
        // The colour is compared with that of the question's own close button, not with a fixed
        // value, so the check survives a change of palette as long as the two buttons still match.
        EXPECT_EQ(yes->color(), close->color());
    }

    std::shared_ptr<RecordingTracker> tracker;
    std::shared_ptr<screens_test::BundleModelFacade> facade;
    std::shared_ptr<VumoStore::CoordinatorRunner> runner;
    // These add up over the openings of one test, so after the second close `closes` is 2. A test
    // that wants counts for a single opening sets them back to 0 itself.
    int closes = 0, continues = 0, signOuts = 0;
};

} // namespace

TEST_F(FlowFixture, EveryOpeningShowsTheGateAndTheFirstTab) {
    // The second round shows that closing leaves nothing behind that would skip the gate or change
    // the starting tab: OpenFromMenu fails if the gate does not come up, and the whole state is
    // checked again.
    for (int opening = 1; opening <= 2; ++opening) {
        auto view = OpenFromMenu();
        ASSERT_TRUE(view) << "opening " << opening;
        EXPECT_TRUE(VumoStore::VumoStoreBindings::IsParentsAreaRunning());
        ASSERT_EQ(view->Tabs().size(), 5u);
        std::vector<std::string> order;
        for (auto& tab : view->Tabs()) order.push_back(tab->Identifier());
        EXPECT_EQ(order,
                  (std::vector<std::string>{"Tab.Home", "Tab.Games", "Tab.Settings", "Tab.Apps", "Tab.Account"}));
        ASSERT_TRUE(view->ActiveTab());
        EXPECT_EQ(view->ActiveTab()->Identifier(), "Tab.Home");
        // The stored number is the tab's place in the list: Home is 0, and Settings, two places
        // on, is stored as 2 in the deep link test. The default of -1 keeps a missing key from
        // passing as the first tab.
        EXPECT_EQ(engine::PlayerPrefs::GetInt("ParentsArea.Tab.Home", -1), 0);
        EXPECT_TRUE(view->HeaderOf("Tab.Home")->IsSelected);
        EXPECT_FALSE(view->HeaderOf("Tab.Games")->IsSelected);
        EXPECT_FALSE(view->HeaderOf("Tab.Settings")->IsSelected);
        // Comparing the two sides for equality checks both directions in one pass: the active
        // tab's object is on, and the other four are off.
        for (auto& tab : view->Tabs()) EXPECT_EQ(tab->gameObject()->activeSelf(), tab == view->ActiveTab());
        // The impressions add up across the loop, so the expected count is the number of the
        // opening: 1 after the first, 2 after the second.
        EXPECT_EQ(tracker->Count("Parents Area Impression", "Context", "Menu"), opening);
        EXPECT_TRUE(StoreServices::Get<VumoStore::IStoreFacade>()->StoreModel()->DidDisplayParentsArea());

        Click(view->m_CloseButton);
        Settle();
        EXPECT_EQ(closes, opening) << "the opener hears back once the view has closed";
        EXPECT_FALSE(runner->IsOpen());
        EXPECT_FALSE(VumoStore::VumoStoreBindings::IsParentsAreaRunning());
    }
}

TEST_F(FlowFixture, TheHomeTabShowsOneTopBannerItsButtonsAndItsFooterAndLosesTheReviewOnceUsed) {
    PipkinApp::Bindings::ServicesConfig policies;
    policies.policies.privacyPolicyUrl = "https://policies.test/privacy";
    policies.policies.termsOfUseUrl = "https://policies.test/terms";
    // The addresses must be in place before the area opens. Without them the footer offers the
    // contact link alone, and the count of three further down would not hold.
    PipkinApp::Bindings::ServicesConfig::SetCurrentForTesting(policies);
    auto view = OpenFromMenu();
    ASSERT_TRUE(view && view->ActiveTab());
    ASSERT_EQ(view->ActiveTab()->Identifier(), "Tab.Home");
    auto banners = ElementsOf<BannerViewElement>(view);
    ASSERT_EQ(banners.size(), 2u) << "no new games to fetch: every game is built in";
    EXPECT_FALSE(ElementNamed<BannerViewElement>(view, "NewGames"));
    engine::Ref<BannerViewElement> shown;
    for (auto& banner : banners)
        if (banner->gameObject()->activeInHierarchy()) {
            // `shown` is still null at the first active banner, so this passes once. A second
            // active banner would find it set and fail, while having none at all is caught after
            // the loop.
            EXPECT_FALSE(shown) << "one banner at a time";
            shown = banner;
        }
    ASSERT_TRUE(shown);
    auto art = shown->m_GraphicMultiplexerComponent;
    ASSERT_TRUE(art && art->m_MeshGraphic && art->m_Image);
    EXPECT_TRUE(art->m_MeshGraphic->Mesh()) << "our picture, as a mesh";
    EXPECT_TRUE(art->m_MeshGraphic->gameObject()->activeSelf());
    // The multiplexer holds both a mesh and an image for the same place. Just the mesh may be on
    // here, otherwise two pictures would lie over each other.
    EXPECT_FALSE(art->m_Image->gameObject()->activeSelf());
    EXPECT_GT(art->Height(), 0.0f);
    // Once laid out, the text's box keeps the midpoint between the text and the widest it may be.
    const float text = shown->m_TextRectTransform->rect().width,
                widest = shown->m_MaxWidthContainerRectTransform->rect().width;
    ASSERT_GT(text, 0.0f);
    // If the text already filled the widest box, the midpoint would equal both widths and the next
    // check would prove nothing. With a text 200 wide and a limit of 300, the preferred width has
    // to be 200 + 100 / 2 = 250.
    ASSERT_GT(widest, text);
    EXPECT_FLOAT_EQ(shown->m_PseudoTextBoxLayoutElement->preferredWidth(), text + (widest - text) / 2);

    auto footer = ElementsOf<HomeFooterButtonViewElement>(view);
    ASSERT_EQ(footer.size(), 3u);
    // 0x55 is 85, so the underline is drawn at 85 / 255, one third opaque. The comparison is
    // exact, so the alpha has to come from the same division and not from a rounded 0.33.
    for (auto& link : footer) EXPECT_EQ(link->m_TextUnderlineGraphic->color().a, 0x55 / 255.0f);
    for (auto& button : ElementsOf<GraphicTextButtonViewElement>(view)) {
        auto icon = button->m_Graphic.As<VumoUI::MeshGraphic>();
        ASSERT_TRUE(icon) << button->Config()->NodeObject()->name();
        EXPECT_TRUE(icon->Mesh()) << "each home button shows its picture";
        EXPECT_EQ(icon->PixelsPerUnit(), 100);
    }
    EXPECT_EQ(ElementsOf<GraphicTextButtonViewElement>(view).size(), 4u);
    auto buttons = ElementsOf<HomeButtonsModule>(view);
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0]->Identifier(), "Module.HomeButtons");
    Click(ElementNamed<TextButtonViewElement>(view, "Settings")->m_Button);
    EXPECT_EQ(view->ActiveTab()->Identifier(), "Tab.Settings") << "a home button leads to its tab";

    // Asking for a review uses the request up: the next opening leaves its banner out.
    auto review = ElementNamed<BannerViewElement>(view, "Review");
    // The area is on the settings tab by now, so this banner sits in a hidden tab. It is still
    // among the view's elements, and Click reaches its listeners all the same.
    ASSERT_TRUE(review);
    Click(review->m_Button);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ParentsArea.ReviewUs", 0), 1);
    // Searching backwards from position 0 can match at the very start alone, so a result of 0
    // means the address begins with this scheme and path.
    EXPECT_EQ(platform::UrlOpener::RequestedUrls().back().rfind("market://details?id=", 0), 0u) << "the store page";
    Click(view->m_CloseButton);
    Settle();
    // The open view keeps the banner that was just used. The list has to be read from a newly
    // built view to show that it went from two banners to one.
    view = OpenFromMenu();
    ASSERT_TRUE(view);
    EXPECT_EQ(ElementsOf<BannerViewElement>(view).size(), 1u);
    EXPECT_FALSE(ElementNamed<BannerViewElement>(view, "Review"));
}

// A link out of the app (a policy page, a family app's store page) asks the grown-up gate every
// time before the page opens, and brings the parent back on its tab whatever the answer; a link
// with no page to open is not offered at all.
TEST_F(FlowFixture, ALinkOutAsksTheGateEveryTimeAndALinkWithoutAPageIsNotOffered) {
    // Counts a link as offered when it is active in the hierarchy, not merely built. The home tab
    // therefore has to be the open one when this is called, which holds right after an opening
    // without a deep link.
    auto footerNames = [&](const engine::Ref<ParentsAreaView>& v) {
        std::vector<std::string> names;
        for (auto& link : ElementsOf<HomeFooterButtonViewElement>(v))
            if (link->gameObject()->activeInHierarchy()) names.push_back(link->Config()->NodeObject()->name());
        return names;
    };
    auto view = OpenFromMenu();
    ASSERT_TRUE(view);
    EXPECT_EQ(footerNames(view), std::vector<std::string>{"Contact"}) << "no policy address is configured";
    Click(view->m_CloseButton);
    Settle();

    PipkinApp::Bindings::ServicesConfig config;
    config.policies.privacyPolicyUrl = "https://policies.test/privacy";
    config.policies.termsOfUseUrl = "https://policies.test/terms";
    PipkinApp::Bindings::ServicesConfig::SetCurrentForTesting(config);
    view = OpenFromMenu();
    ASSERT_TRUE(view);
    EXPECT_EQ(footerNames(view), (std::vector<std::string>{"Contact", "Privacy", "Terms"}));
    // Closing and reopening has gone on since the start of the test, so the record of requested
    // pages is emptied before the taps that matter.
    platform::UrlOpener::ClearRequestedUrls();

    // Each tap on a link: the gate, then the page only once the gate is passed.
    struct Case {
        const char* tab;
        // The button is looked up by a function of the view because each case ends in a newly
        // built area. A button kept from the case before would belong to a view that has closed.
        std::function<engine::Ref<engine::Button>(const engine::Ref<ParentsAreaView>&)> link;
        bool pass;
        std::vector<std::string> opened;
    };
    const auto privacy = [&](const engine::Ref<ParentsAreaView>& v) {
        auto link = ElementNamed<HomeFooterButtonViewElement>(v, "Privacy");
        return link ? link->m_Button : nullptr;
    };
    // Also confirms that the entry offers a download before it is tapped, since an entry in
    // another state would not lead to a store page. The empty Ref is spelled out because both
    // returns of the lambda must have the same type. Click then reports the null.
    const auto getIt = [&](const engine::Ref<ParentsAreaView>& v) {
        auto entry = ElementNamed<BundleAppListViewElement>(v, "Orlanda");
        if (!entry) return engine::Ref<engine::Button>();
        EXPECT_EQ(entry->ShownState(), BundleAppDownloadState::DownloadApp);
        return entry->m_Button;
    };
    const Case cases[] = {
        {"Tab.Home", privacy, false, {}},
        {"Tab.Home", privacy, true, {"https://policies.test/privacy"}},
        {"Tab.Apps", getIt, false, {}},
        {"Tab.Apps", getIt, true, {"https://apps.pipkin.example/orlanda"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tab) + (c.pass ? " passed" : " cancelled"));
        // The link has to be tapped from its own tab, because the area is expected back on the tab
        // it was left from. In the second case for a tab this header is already selected, and the
        // click changes nothing.
        Click(view->HeaderOf(c.tab)->m_Button);
        platform::UrlOpener::ClearRequestedUrls();
        Click(c.link(view));
        ASSERT_TRUE(
            FramesUntil([&] { return TopView<VumoStore::Accounts::ParentalLockView>() && !runner->IsBusy(); }, 10.0))
            << "the gate first";
        EXPECT_TRUE(platform::UrlOpener::RequestedUrls().empty()) << "nothing opens before the gate is passed";
        auto gate = TopView<VumoStore::Accounts::ParentalLockView>();
        if (c.pass) gate->PassAction();
        else gate->CancelAction();
        // Passed or cancelled, the answer leads to a new view of the area, so the wait is the same
        // in both cases and `view` is replaced for the next one.
        auto again = Reopened(view);
        ASSERT_TRUE(again) << "back in the parents area";
        view = again;
        ASSERT_TRUE(view->ActiveTab());
        EXPECT_EQ(view->ActiveTab()->Identifier(), c.tab);
        // Checked once the area is back, so a page requested late in the return would count as
        // well. A cancelled gate expects an empty list, a passed one exactly one address.
        EXPECT_EQ(platform::UrlOpener::RequestedUrls(), c.opened);
    }
    Click(view->m_CloseButton);
    Settle();
}

// A family app with no store page on this platform offers no "Get it" and its tap opens nothing.
TEST_F(FlowFixture, AFamilyAppWithoutAStorePageOffersNothingToGet) {
    auto row = AppsTabWithOneApp("Nowhere");
    row->AddComponent<StoreServicesDataProvider>();
    row->AddComponent<BundleAppDataProvider>(); // an app the store knows no page for

    auto view = OpenFromMenu("Tab.Apps");
    ASSERT_TRUE(view);
    auto entry = ElementNamed<BundleAppListViewElement>(view, "Nowhere");
    ASSERT_TRUE(entry);
    // Unknown is the state in which neither button is shown, which the two checks after it confirm
    // on the objects themselves.
    EXPECT_EQ(entry->ShownState(), BundleAppDownloadState::Unknown);
    EXPECT_FALSE(entry->m_DownloadApp->activeSelf()) << "no Get it";
    EXPECT_FALSE(entry->m_PlayNow->activeSelf());
    platform::UrlOpener::ClearRequestedUrls();
    Click(entry->m_Button);
    // A gate needs some frames to come up. Checked straight after the click, its absence would
    // prove nothing.
    Frames(5);
    EXPECT_FALSE(TopView<VumoStore::Accounts::ParentalLockView>()) << "no gate for nothing";
    EXPECT_TRUE(platform::UrlOpener::RequestedUrls().empty());
    Click(view->m_CloseButton);
    Settle();
}

TEST_F(FlowFixture, TheHomeTabsScrollingCollapsesTheHeaderOnceAndTheTopExpandsIt) {
    auto view = OpenFromMenu();
    ASSERT_TRUE(view && view->ActiveTab());
    auto watcher = view->ActiveTab()->m_TabScrollRectComponent;
    // The view hands these two actions to the tab's scroll watcher. The test calls them directly,
    // so it follows what the header does on a request without depending on how far a scroll has to
    // go to cause one.
    ASSERT_TRUE(watcher && watcher->ExpandHeaderAction && watcher->CollapseHeaderAction);
    auto base = view->gameObject()->GetComponent<HeaderAnimationBaseComponent>();
    ASSERT_TRUE(base && base->m_HeaderContainerRectTransform);
    EXPECT_FLOAT_EQ(watcher->HeaderExpandHeight, base->HeaderExpandHeight()) << "the view's heights reach the tab";
    EXPECT_FLOAT_EQ(watcher->HeaderCollapseHeight, base->HeaderCollapseHeight());
    // Reads the height anew at each call, so the same lambda gives the expanded, partway and
    // collapsed heights as the animation moves on.
    auto header = [&] { return base->m_HeaderContainerRectTransform->rect().height; };
    const float expanded = header();
    EXPECT_FLOAT_EQ(expanded, base->HeaderExpandHeight());
    watcher->CollapseHeaderAction();
    EXPECT_EQ(view->CurrentAnimationState, ParentsAreaView::AnimationState::Collapsed);
    // Few enough frames that the collapse is still running. At the 60 frames a second these tests
    // step at, 8 frames are about 0.13 s, and the next assertion makes sure the header has started
    // to shrink.
    Frames(8);
    const float partway = header();
    ASSERT_LT(partway, expanded);
    watcher->CollapseHeaderAction(); // asked again while scrolling: the running collapse goes on
    // The height is read before another frame runs. A collapse that began anew would have put the
    // header back to its expanded height, so an unchanged value shows the request was ignored.
    EXPECT_FLOAT_EQ(header(), partway) << "not started again from the expanded height";
    Frames(20);
    EXPECT_FLOAT_EQ(header(), base->HeaderCollapseHeight());
    EXPECT_FLOAT_EQ(base->m_TitleCanvasGroup->alpha(), 0);
    watcher->ExpandHeaderAction();
    Frames(20);
    EXPECT_EQ(view->CurrentAnimationState, ParentsAreaView::AnimationState::Expanded);
    EXPECT_FLOAT_EQ(header(), expanded);
    EXPECT_FLOAT_EQ(base->m_TitleCanvasGroup->alpha(), 1);
}

TEST_F(FlowFixture, ASwitchFlipsOncePerTapAndATapOutsideAnOpenDropdownClosesIt) {
    auto view = OpenFromMenu("Tab.Settings");
    ASSERT_TRUE(view);
    Frames(2); // the switches have started and own their buttons
    // Takes the WifiOnly switch that is active in the hierarchy, so the check mark and state read
    // below belong to a switch on the open tab.
    engine::Ref<ToggleViewElement> wifi;
    for (auto& toggle : ElementsOf<ToggleViewElement>(view))
        if (toggle->gameObject()->activeInHierarchy() && toggle->Config()->NodeObject()->name() == "WifiOnly")
            wifi = toggle;
    ASSERT_TRUE(wifi);
    const char* key = "PipkinApp.Content.DownloadSettings.DownloadViaWiFiOnly";
    // The default of 1 makes a key that was not yet stored read as on, which matches the setting's
    // default. The test needs this start, because it proves the change by seeing the value become
    // 0.
    ASSERT_EQ(engine::PlayerPrefs::GetInt(key, 1), 1);
    Click(wifi->m_ToggleButton);
    // If the button's click reached the switch twice, the value would go from 1 to 0 and back to
    // 1, so seeing 0 shows that exactly one change was made.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(key, 1), 0) << "one tap, one change";
    EXPECT_FALSE(wifi->State());
    auto check = wifi->m_ToggleButton->gameObject()->GetComponent<ToggleComponent>();
    ASSERT_TRUE(check && check->m_CheckMark);
    EXPECT_FALSE(check->m_CheckMark->activeSelf());

    auto language = ElementNamed<StringDropdownViewElement>(view, "Choice");
    ASSERT_TRUE(language);
    Click(language->m_DropdownOpenButton);
    ASSERT_TRUE(language->IsOpen());
    ASSERT_TRUE(view->m_DropdownBlockerGameObject->activeSelf());
    engine::PointerEventData down(engine::EventSystem::current());
    // Sends a pointer-down through the blocker's own event handler, so the link from the blocker
    // to the open dropdown is part of the check. Calling CloseActiveDropdown would leave that link
    // out.
    engine::ExecuteEvents::Execute<engine::IPointerDownHandler>(view->m_DropdownBlockerGameObject, down,
                                                                [](auto& h, auto& d) { h.OnPointerDown(d); });
    EXPECT_FALSE(language->IsOpen());
    EXPECT_FALSE(view->m_DropdownBlockerGameObject->activeSelf());
    EXPECT_FALSE(view->ActiveDropdown());
}

TEST_F(FlowFixture, EveryLanguagesTabTitlesFitTheHeaderRow) {
    // The language is set while the area is closed, so each opening builds its headers and their
    // widths in it from the start.
    for (const auto& language : ActiveLanguageHelper::GetLanguages()) {
        SCOPED_TRACE(language.Identifier());
        ActiveLanguageHelper::SetActiveLanguage(language);
        auto view = OpenFromMenu();
        ASSERT_TRUE(view);
        float widths = 0;
        for (auto& tab : view->Tabs())
            widths += view->HeaderOf(tab->Identifier())
                          ->gameObject()
                          ->GetComponent<engine::LayoutElement>()
                          ->preferredWidth();
        const auto row = view->m_HeaderContainer;
        // Five tabs have four gaps of 4 units, so 16 units are added to the headers' widths. The
        // sum must fit the row, with half a unit allowed for rounding.
        const float gaps = 4.0f * float(view->Tabs().size() - 1);
        EXPECT_LE(widths + gaps, row->rect().width + 0.5f);
        EXPECT_EQ(view->HeaderOf("Tab.Home")->m_HeaderBoldText->text(), view->ActiveTab()->HeaderTitle())
            << "titled in the language";
        Click(view->m_CloseButton);
        Settle();
    }
}

TEST_F(FlowFixture, ACancelledGateEndsAsAClose) {
    // The result is ignored because a cancelled gate has no view to return. The Settle after it is
    // needed, since the helper does not wait for the closing to finish.
    OpenFromMenu("", false);
    Settle();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(VumoStore::VumoStoreBindings::IsParentsAreaRunning());
    EXPECT_FALSE(FindView());
}

TEST_F(FlowFixture, DeepLinksChooseTheTabAndHeadersSwitchIt) {
    // The link has two parts parted by a slash. The tab part decides what opens, and the module
    // part is looked up on that tab and kept as its deep linked module.
    auto view = OpenFromMenu("Tab.Settings/Module.Language");
    ASSERT_TRUE(view && view->ActiveTab());
    EXPECT_EQ(view->ActiveTab()->Identifier(), "Tab.Settings");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ParentsArea.Tab.Settings", -1), 2);
    auto module = view->ActiveTab()->DeepLinkedModule();
    ASSERT_TRUE(module);
    EXPECT_EQ(module->Config()->NodeObject()->name(), "Language");
    auto header = view->HeaderOf("Tab.Account");
    Click(header->m_Button);
    EXPECT_EQ(view->ActiveTab()->Identifier(), "Tab.Account");
    EXPECT_TRUE(header->IsSelected);
    EXPECT_FALSE(view->HeaderOf("Tab.Settings")->IsSelected);
    // By now the account header is the selected one, so a handler that toggled instead of
    // selecting would show up here.
    Click(header->m_Button); // the active tab's header changes nothing
    EXPECT_EQ(view->ActiveTab()->Identifier(), "Tab.Account");
    Click(view->m_CloseButton);
    Settle();

    view = OpenFromMenu("Tab.Nowhere");
    ASSERT_TRUE(view && view->ActiveTab());
    EXPECT_EQ(view->ActiveTab()->Identifier(), "Tab.Home") << "an unknown tab opens the first";
}

TEST_F(FlowFixture, ADeepLinkToAModuleScrollsItsTabToTheModule) {
    // A scrolling tab far taller than the screen: five modules of six rows each.
    auto root = engine::GameObject::Create("Config");
    auto config = root->AddComponent<ParentsAreaConfig>();
    root->AddComponent<StoreServicesDataProvider>();
    // Adds one node of the given element kind under a parent. The tree made with it has to be
    // complete before OpenFromMenu, which builds the view from it.
    auto node = [&](const std::string& name, const std::string& element,
                    const engine::Ref<engine::GameObject>& parent) {
        auto go = engine::GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        go->AddComponent<ConfigElement>()->m_ViewElement = "VumoParentsArea/Elements/" + element;
        return go;
    };
    auto tabNode = node("Long", "TabScroll", root);
    tabNode->AddComponent<DeepLinkDataProvider>()->m_DeepLinkIdentifier = "Tab.Long";
    tabNode->AddComponent<TabServicesDataProvider>();
    // Keeps hold of a component on a configuration node, not on a built element. The node stays
    // while views come and go, so the same object can be asked for its scroll view after both
    // openings.
    engine::Ref<TabServicesDataProvider> rowServices;
    // Five modules of six rows make thirty rows. The link's target, module C, is the third, so
    // twelve rows lie above it and the tab has to scroll well away from its start.
    for (char m = 'A'; m <= 'E'; ++m) {
        auto module = node(std::string("Module") + m, "Module", tabNode);
        module->AddComponent<DeepLinkDataProvider>()->m_DeepLinkIdentifier = std::string("Module.") + m;
        for (int r = 0; r < 6; ++r) {
            auto row = node("Row" + std::to_string(r), "Text", module);
            row->AddComponent<PrimaryTextDataProvider>()->m_LocalizedStringDefinition = {"", "A row of text"};
            // The sixth row of module C is two levels below the tab, so its services have to look
            // up through the module to find the tab's scroll view.
            if (m == 'C' && r == 5) rowServices = row->AddComponent<TabServicesDataProvider>();
        }
    }
    ParentsAreaConfig::SetInstanceForTesting(config);

    auto view = OpenFromMenu("Tab.Long/Module.C");
    ASSERT_TRUE(view && view->ActiveTab());
    auto tab = view->ActiveTab();
    ASSERT_EQ(tab->Identifier(), "Tab.Long");
    ASSERT_TRUE(tab->m_ScrollRect);
    EXPECT_EQ(rowServices->ScrollRect(), tab->m_ScrollRect) << "a row inside the tab finds the tab's scroll view";
    auto module = tab->DeepLinkedModule();
    ASSERT_TRUE(module);
    EXPECT_EQ(module->Config()->NodeObject()->name(), "ModuleC");
    // The tab is moved to the module over some frames after the view has been built, so positions
    // may be read only when the snapping has ended.
    EXPECT_TRUE(FramesUntil([&] { return !tab->IsSnapping(); }, 1.0));
    auto target = module->ElementObject()->GetComponent<engine::RectTransform>();
    auto content = tab->m_ScrollRect->content();
    // A module further down has a more negative y, and scrolling down moves the content up by a
    // positive y, so the sizes are compared without the sign: a module at -400 needs the content
    // at 400.
    const float offset = std::abs(target->anchoredPosition().y);
    // Guards the checks below: for a module at offset 0 a tab that had not scrolled at all would
    // pass them.
    ASSERT_GT(offset, 1.0f) << "the module is not the tab's first";
    EXPECT_FLOAT_EQ(target->pivot().y, 1.0f);
    EXPECT_NEAR(content->anchoredPosition().y, offset, 0.5f);
    Frames(2); // laid out again at the new position, and still there
    // World corners run from the bottom left through the top left, so index 1 gives the upper
    // edge. Comparing edges in world space checks the result on the screen, whatever the anchors
    // and the content's own position say.
    const auto top = [](const engine::Ref<engine::RectTransform>& rect) { return rect->GetWorldCorners()[1].y; };
    EXPECT_NEAR(top(target), top(tab->m_ScrollRect->viewport()), 1.0f) << "the module's top is the viewport's top";
    Click(view->m_CloseButton);
    Settle();

    view = OpenFromMenu("Tab.Long");
    ASSERT_TRUE(view && view->ActiveTab());
    EXPECT_EQ(rowServices->ScrollRect(), view->ActiveTab()->m_ScrollRect) << "the new view's, not the closed one's";
    Frames(2);
    EXPECT_FLOAT_EQ(view->ActiveTab()->m_ScrollRect->content()->anchoredPosition().y, 0) << "no module: no scroll";
}

TEST_F(FlowFixture, TheGamesTabListsEveryGameAndTheFooterCountsThem) {
    auto view = OpenFromMenu();
    ASSERT_TRUE(view);
    auto lists = ElementsOf<ContentDownloadListModule>(view);
    ASSERT_EQ(lists.size(), 1u);
    ASSERT_EQ(lists[0]->Rows().size(), 9u);
    std::vector<std::string> names;
    for (auto& row : lists[0]->Rows()) names.push_back(row->LocalizedGameName);
    // Rows with equal names would also pass, since is_sorted rejects just a name that comes before
    // the one ahead of it.
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end())) << "in order of their names";
    EXPECT_TRUE(lists[0]->Rows().front()->IsFirstViewElement);
    for (auto& row : lists[0]->Rows()) {
        ASSERT_TRUE(row->m_GameIconMeshGraphic) << row->LocalizedGameName;
        EXPECT_TRUE(row->m_GameIconMeshGraphic->gameObject()->activeSelf() && row->m_GameIconMeshGraphic->Mesh())
            << "the menu's icon of " << row->LocalizedGameName;
    }
    EXPECT_TRUE(ElementsOf<ContentProgressiveDisclosureListModule>(view).empty()) << "every game is revealed";
    auto footer = ElementsOf<ContentFooterAllContentRevealedViewElement>(view);
    ASSERT_EQ(footer.size(), 1u);
    auto totals = ElementsOf<ContentFooterModule>(view);
    ASSERT_EQ(totals.size(), 1u);
    EXPECT_GT(totals[0]->gameObject()->GetComponent<engine::RectTransform>()->rect().height, 40.0f)
        << "the footer takes its rows' room";
    EXPECT_EQ(footer[0]->m_Text->text(), "9 games");
    // Games built into the app are on the device: once their refresh has answered (Remove shown
    // disabled), every one counts as downloaded, with its bundles' size.
    ASSERT_TRUE(FramesUntil(
        [&] {
            for (auto& row : lists[0]->Rows())
                if (row->ContentDownloadStateFunc() != ContentDownloadState::RemoveDownloadDisabled) return false;
            return true;
        },
        10.0))
        << "every game is built in";
    // The total is worked out from the project's list of games and the downloader's items, not
    // from the rows, so the footer is compared with an independent sum. It is 64 bits wide, as
    // sizes of bundles can pass what 32 bits hold.
    std::int64_t bytes = 0;
    auto downloader = VumoContentDownloader::Downloader::ExistingInstance();
    ASSERT_TRUE(downloader);
    for (const auto& info : PipkinApp::Project::ProjectOptions::CurrentProjectOptions()->AllContentInfo()) {
        auto item = downloader->GetDownloadItem(info->SubmoduleName());
        ASSERT_TRUE(item && item->Downloadable()) << info->SubmoduleName();
        bytes += item->Downloadable()->GetDownloadSizeInBytes();
    }
    // With a sum of 0 the footer could match while no size was known at all, so the comparison
    // counts for something only once this holds.
    ASSERT_GT(bytes, 0) << "the built-in bundles have a size";
    EXPECT_EQ(footer[0]->m_SecondaryText->text(), "9 downloaded, " + LocalizedByteSize(bytes, MegabytesText()));
    // Counted as downloaded or not, none of them is a game to fetch: the home tab offers none.
    Click(view->HeaderOf("Tab.Home")->m_Button);
    // Half a second for a banner to turn up after the switch. Without the frames its absence would
    // say little.
    Frames(30);
    EXPECT_FALSE(ElementNamed<BannerViewElement>(view, "NewGames"));
}

namespace {
// A game downloaded to the device, whose removal the test watches for.
class DownloadedItem : public VumoContentDownloader::IDownloadItem {
public:
    int removals = 0;
    const std::shared_ptr<VumoContentDownloader::IDownloadable>& Downloadable() const override { return m_None; }
    // The state stays Complete even after RemoveDownload, which merely counts. That is why the row
    // is expected to rest in RemovingDownload after the confirmation and does not move on.
    VumoContentDownloader::DownloadState State() const override {
        return VumoContentDownloader::DownloadState::Complete;
    }
    VumoContentDownloader::DownloadError Error() const override { return VumoContentDownloader::DownloadError::None; }
    bool IsRemovable() const override { return true; }
    float DownloadProgress() const override { return 1; }
    void RequestDownload(const std::string&) override {}
    void CancelDownload(bool) override {}
    void RequestRefresh() override {}
    void CancelRefresh() override {}
    void RemoveDownload(float) override { ++removals; }
    void ClearError() override {}

private:
    // Downloadable returns a reference, so the empty pointer has to live as long as the item. A
    // temporary made in the getter would be gone before the caller could look at it.
    std::shared_ptr<VumoContentDownloader::IDownloadable> m_None;
};
} // namespace

// Removing a downloaded game asks first: closing the question keeps the game, its destructive
// Remove removes it.
TEST_F(FlowFixture, RemovingAGameAsksFirstAndOnlyTheConfirmationRemovesIt) {
    auto tab = OneTabConfig("Games", "Tab.Games");
    // The helper returns the tab, but the provider that holds the games goes on the root, from
    // where the provider on the download list takes them.
    auto root = tab->transform()->parent()->gameObject();
    auto downloads = engine::GameObject::Create("Downloads");
    downloads->transform()->SetParent(tab->transform(), false);
    downloads->AddComponent<ConfigElement>()->m_ViewElement = "VumoParentsArea/Elements/DownloadList";
    downloads->AddComponent<StoreServicesDataProvider>();
    downloads->AddComponent<PipkinProjectContentModelDataProvider>(); // takes the root's games
    auto games = root->AddComponent<PipkinProjectContentModelDataProvider>();
    auto library = std::make_shared<PipkinBundle::Menu::Modules::MenuModuleLibraryInfo>();
    std::vector<PipkinBundle::Menu::Modules::MenuModuleLibraryInfo::MenuModuleConfig> modules;
    // A single content module, so the factory below supplies a single model and the list has
    // exactly one row.
    modules.emplace_back(engine::MakeRef<PipkinBundle::Menu::Modules::ContentMenuModuleInfo>(), nullptr);
    library->SetMenuModuleConfigs(std::move(modules));
    games->SetMenuModuleLibrary(library);
    auto item = std::make_shared<DownloadedItem>();
    // The item is captured by value, so the model shares ownership of the same object the test
    // holds, and `item->removals` shows what the area did to it. Both arguments are ignored:
    // whatever game is asked for, this one is returned.
    games->ContentModelFactory = [item](const std::string&, const std::string&) {
        return std::make_shared<PipkinContentModel>("Gruvio", "Plants", item);
    };

    auto view = OpenFromMenu("Tab.Games");
    ASSERT_TRUE(view);
    auto lists = ElementsOf<ContentDownloadListModule>(view);
    ASSERT_EQ(lists.size(), 1u);
    ASSERT_EQ(lists[0]->Rows().size(), 1u);
    auto row = lists[0]->Rows().front();
    ASSERT_TRUE(FramesUntil([&] { return row->ShownState() == ContentDownloadState::RemoveDownload; }, 5.0));
    Frames(60); // the remove button has fully come in
    auto remove = row->StateObject(ContentDownloadState::RemoveDownload);
    ASSERT_TRUE(remove && remove->m_Button);
    // The order matters. Closing the question must leave the game removable, which the second
    // round then relies on. Had the confirmed round come first, the row would be left removing and
    // could not be asked about again.
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm ? "confirmed" : "closed");
        remove->m_Button->onClick().Invoke();
        ASSERT_TRUE(FramesUntil([&] { return TopView<RemoveDownloadConfirmationView>() && !runner->IsBusy(); }, 5.0))
            << "asked first";
        auto question = TopView<RemoveDownloadConfirmationView>();
        ExpectDestructive(*question);
        ASSERT_TRUE(question->TitleText());
        EXPECT_EQ(question->TitleText()->text(), "Remove Plants?");
        EXPECT_TRUE(FindView()) << "over the parents area";
        EXPECT_EQ(item->removals, 0);
        if (confirm) question->PrimaryAction();
        else question->CloseAction();
        Settle();
        EXPECT_FALSE(TopView<RemoveDownloadConfirmationView>());
        // The wait applies to the closed question as well: a removal that came late in spite of
        // the refusal would be caught by the count that follows.
        Frames(90); // the removing spinner has come in and asked
        EXPECT_EQ(item->removals, confirm ? 1 : 0);
        EXPECT_EQ(row->ShownState(),
                  confirm ? ContentDownloadState::RemovingDownload : ContentDownloadState::RemoveDownload);
    }
    Click(view->m_CloseButton);
    Settle();
}

TEST_F(FlowFixture, SettingsAreStoredAtOnceAndTheLanguageAppliesAtOnce) {
    auto view = OpenFromMenu("Tab.Settings");
    ASSERT_TRUE(view);
    auto wifi = ElementNamed<ToggleViewElement>(view, "WifiOnly");
    auto promos = ElementNamed<ToggleViewElement>(view, "Promotions");
    ASSERT_TRUE(wifi && promos);
    EXPECT_TRUE(wifi->State()) << "on by default";
    EXPECT_TRUE(promos->State());
    Click(promos->m_ToggleButton);
    EXPECT_FALSE(promos->State());
    // The default of -1 tells a stored 0 from a key that was not written. The switch was on, so
    // the tap has to store an explicit off.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ParentsArea.ShowBundlePromos", -1), 0);
    // Nothing waiting to be saved means the click itself wrote the preferences out. The kill test
    // further down proves the same from the file.
    EXPECT_FALSE(engine::PlayerPrefs::HasUnsavedChanges());
    // The other switch must not have moved. Its setting is read through the downloader's own
    // accessor, before and after its own tap.
    EXPECT_TRUE(PipkinApp::Content::DownloadSettings::DownloadViaWifiOnly());
    Click(wifi->m_ToggleButton);
    EXPECT_FALSE(PipkinApp::Content::DownloadSettings::DownloadViaWifiOnly())
        << "the downloader reads the same setting";

    auto language = ElementNamed<StringDropdownViewElement>(view, "Choice");
    ASSERT_TRUE(language);
    EXPECT_EQ(language->OptionListCount(), 10);
    EXPECT_EQ(language->m_SelectedPreviewText->text(), "English");
    Click(language->m_DropdownOpenButton);
    EXPECT_TRUE(language->IsOpen());
    // The view tracks the open dropdown as an IViewElement, so the typed reference is converted to
    // that type for the comparison.
    EXPECT_EQ(view->ActiveDropdown(), engine::Ref<IViewElement>(language));
    view->CloseActiveDropdown(); // a tap on the blocker
    EXPECT_FALSE(language->IsOpen());
    Click(language->m_DropdownOpenButton);
    Click(language->Rows()[1]->GetComponent<engine::Button>()); // Deutsch
    EXPECT_FALSE(language->IsOpen());
    EXPECT_EQ(language->m_SelectedPreviewText->text(), "Deutsch");
    // The choice has to reach three places: the locale in use, the record kept in the preferences,
    // and the language helper. They are checked one by one because a choice that misses one would
    // look right until the next start.
    EXPECT_EQ(VumoLocalization::Locale::Current().PreferredLanguages().front().Identifier(), "de");
    auto record = VumoLocalization::LocaleProvider::ReadFromPlayerPrefs();
    EXPECT_EQ(record.preferredLanguageIdentifiers, std::vector<std::string>{"de"});
    EXPECT_FALSE(engine::PlayerPrefs::HasUnsavedChanges());
    EXPECT_EQ(ActiveLanguageHelper::GetActiveLanguage().Identifier(), "de") << "and after a restart";

    // The area opens again at once in the new language, on the tab it was on, without the gate.
    auto again = Reopened(view);
    ASSERT_TRUE(again);
    ASSERT_TRUE(again->ActiveTab());
    EXPECT_EQ(again->ActiveTab()->Identifier(), "Tab.Settings");
    EXPECT_EQ(again->HeaderOf("Tab.Settings")->m_HeaderBoldText->text(), "Einstellungen");
    EXPECT_FALSE(TopView<VumoStore::Accounts::ParentalLockView>());
}

TEST_F(FlowFixture, ConfirmingAnEraseSetsOnlyThatGamesKeyAndGoingBackSetsNothing) {
    auto view = OpenFromMenu("Tab.Settings");
    ASSERT_TRUE(view);
    auto gruvio = ElementNamed<TextButtonViewElement>(view, "EraseGruvio");
    ASSERT_TRUE(gruvio);
    Click(gruvio->m_Button);
    Settle();
    auto confirm = TopView<GruvioEraseSavedProgressView>();
    ASSERT_TRUE(confirm);
    ExpectDestructive(*confirm);
    confirm->BackAction();
    Settle();
    // Asks for the key itself and not its value, so even a 0 written by going back would fail.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("gruvio_delete_plants_progress"));
    EXPECT_TRUE(FindView()) << "the parents area stays open underneath";

    // The same button can be used again because the question lay over the area and the area was
    // not rebuilt. After a reopening it would have to be looked up anew.
    Click(gruvio->m_Button);
    Settle();
    confirm = TopView<GruvioEraseSavedProgressView>();
    ASSERT_TRUE(confirm);
    confirm->PrimaryAction();
    Settle();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("gruvio_delete_plants_progress", 0), 1);
    // The two games keep separate keys. A confirmation that set both would erase the progress of a
    // game the parent did not choose.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("zintra_delete_progress"));
    EXPECT_FALSE(engine::PlayerPrefs::HasUnsavedChanges());
    EXPECT_TRUE(FindView());
}

TEST_F(FlowFixture, ABrokenConfigurationIsWarnedAboutAndTheRestStillOpens) {
    auto root = engine::GameObject::Create("Config");
    auto config = root->AddComponent<ParentsAreaConfig>();
    root->AddComponent<StoreServicesDataProvider>();
    // Leaves out the element component or the link component when its string is empty, so one
    // helper makes sound nodes as well as the broken ones.
    auto child = [&](const std::string& name, const std::string& element, const std::string& link,
                     const engine::Ref<engine::GameObject>& parent) {
        auto go = engine::GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        if (!element.empty()) go->AddComponent<ConfigElement>()->m_ViewElement = element;
        if (!link.empty()) go->AddComponent<DeepLinkDataProvider>()->m_DeepLinkIdentifier = link;
        return go;
    };
    auto tab = child("Tab", "VumoParentsArea/Elements/TabColumns", "Tab.One", root);
    child("Unknown", "VumoParentsArea/Elements/NoSuchElement", "", tab);
    child("Bare", "", "", tab);
    child("Text", "VumoParentsArea/Elements/Text", "", tab); // no text provider: left as authored
    child("Twin", "VumoParentsArea/Elements/TabColumns", "Tab.One", root);
    child("Other", "VumoParentsArea/Elements/TabColumns", "Tab.Two", root);
    ParentsAreaConfig::SetInstanceForTesting(config);

    // The link adds a fault of its own: the tab exists, the module does not. The tab must open all
    // the same, with a warning about the module.
    auto view = OpenFromMenu("Tab.Two/Module.Missing");
    ASSERT_TRUE(view);
    EXPECT_EQ(view->Tabs().size(), 2u) << "the second tab named Tab.One is left out";
    ASSERT_TRUE(view->ActiveTab());
    EXPECT_EQ(view->ActiveTab()->Identifier(), "Tab.Two");
    int warnings = 0;
    for (const auto& line : Lines(engine::LogType::Warning))
        if (line.find("Missing Prefab") != std::string::npos ||
            line.find("IConfigElement not found") != std::string::npos ||
            line.find("second tab") != std::string::npos || line.find("Could not find module") != std::string::npos)
            ++warnings;
    // One warning for each broken part: the unknown element, the bare node without a configuration
    // element, the second Tab.One, and the missing module of the link. The text without a provider
    // is not among them.
    EXPECT_EQ(warnings, 4);
    Click(view->m_CloseButton);
    Settle();
    EXPECT_EQ(closes, 1);
}

// A configuration content file with a component of a kind this build does not know leaves that
// component out with a warning and opens with the rest; deep links that name their parts out of
// order, twice or in a loop open on the first tab they name.
TEST_F(FlowFixture, AnUnknownKindInTheConfigurationFileIsLeftOutAndOddDeepLinksStillOpen) {
    using nlohmann::json;
    // Makes the JSON of one node with its element and its deep link, followed by any further
    // components given. `extra` defaults to an empty array, so the loop then adds nothing.
    const auto node = [](const char* name, const char* element, const char* link, json extra = json::array()) {
        json components = {{{"type", "VumoParentsArea.ConfigElement"}, {"m_ViewElement", element}},
                           {{"type", "VumoParentsArea.DeepLinkDataProvider"}, {"m_DeepLinkIdentifier", link}}};
        for (auto& c : extra) components.push_back(c);
        return json{{"name", name}, {"components", components}};
    };
    // json::array is written out because a braced list of pairs that start with a string is read
    // as an object by the JSON library. The loop in `node` needs an array of components here.
    json tabOne = node("One", "VumoParentsArea/Elements/TabColumns", "Tab.One",
                       json::array({{{"type", "VumoParentsArea.NoSuchProviderKind"}}}));
    // The section hangs under tab One alone. The cases below count on that when a link asks for it
    // on tab Two.
    tabOne["children"] = json::array({node("Section", "VumoParentsArea/Elements/Module", "Module.Section")});
    const json params = {{"skipUnknownComponents", true},
                         {"root",
                          {{"name", "Config"},
                           {"components",
                            {{{"type", "VumoParentsArea.ParentsAreaConfig"}},
                             {{"type", "VumoParentsArea.StoreServicesDataProvider"}},
                             {{"type", "VumoParentsArea.NoSuchRootKind"}}}},
                           {"children", {tabOne, node("Two", "VumoParentsArea/Elements/TabColumns", "Tab.Two")}}}}};
    engine::AssetImportContext context;
    context.path = "odd-configuration";
    engine::Ref<engine::GameObject> built;
    {
        engine::TemplateScope scope;
        // A copy with the flag taken out, so both builds differ in nothing else and the failure of
        // the first can be put down to the missing flag.
        auto strict = params;
        strict.erase("skipUnknownComponents");
        EXPECT_FALSE(VumoStore::ViewTemplate::Build(strict, context)) << "without the flag a template fails whole";
        // The failed build shares this context, so its message is cleared. Otherwise a failure of
        // the second build could be reported with the text of the first.
        context.error.clear();
        built = VumoStore::ViewTemplate::Build(params, context);
    }
    ASSERT_TRUE(built) << context.error;
    int unknown = 0;
    for (const auto& line : Lines(engine::LogType::Warning))
        if (line.find("no component type") != std::string::npos) ++unknown;
    // One unknown kind sits on tab One and one on the root, which makes two. The lines are taken
    // from the whole test, so the strict build must not have logged any of its own.
    EXPECT_EQ(unknown, 2) << "each unknown kind is warned about";
    // What was built is a template. The live configuration is a copy made from it once the
    // template scope has ended, and the area opens on that copy.
    auto root = engine::Object::Instantiate(built);
    ParentsAreaConfig::SetInstanceForTesting(root->GetComponent<ParentsAreaConfig>());

    // The first known tab in the link wins, wherever it stands, and the module is then looked for
    // on that tab. "Tab.Two/Module.Section/Tab.One" opens Two although One is named later, and
    // since the section belongs to One there is one warning. A section named twice still gives
    // none.
    struct Case {
        const char* link;
        const char* tab;
        int missingModuleWarnings;
    } cases[] = {
        {"Module.Section/Tab.One", "Tab.One", 0},
        {"Tab.Two/Module.Section/Tab.One", "Tab.Two", 1}, // the section is not on tab two
        {"Tab.One/Tab.Two/Module.Section/Module.Section", "Tab.One", 0},
        {"Tab.Three/Module.Four", "Tab.One", 1}, // no such tab: the first, which lacks the module
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        // The log keeps the lines of the earlier cases, so the count starts at its present length
        // and takes in what this opening adds.
        const auto before = Lines(engine::LogType::Warning).size();
        auto view = OpenFromMenu(c.link);
        ASSERT_TRUE(view);
        ASSERT_EQ(view->Tabs().size(), 2u);
        ASSERT_TRUE(view->ActiveTab());
        EXPECT_EQ(view->ActiveTab()->Identifier(), c.tab);
        int missing = 0;
        const auto lines = Lines(engine::LogType::Warning);
        for (size_t i = before; i < lines.size(); ++i)
            if (lines[i].find("Could not find module") != std::string::npos) ++missing;
        EXPECT_EQ(missing, c.missingModuleWarnings);
        Click(view->m_CloseButton);
        Settle();
    }
}

TEST_F(FlowFixture, AKillRightAfterASettingOrAnEraseLosesNothing) {
    auto view = OpenFromMenu("Tab.Settings");
    ASSERT_TRUE(view);
    auto promos = ElementNamed<ToggleViewElement>(view, "Promotions");
    auto erase = ElementNamed<TextButtonViewElement>(view, "EraseZintra");
    ASSERT_TRUE(promos && erase);
    // The erase is taken from the row's provider, so it can be carried out without the question
    // view, which would need frames that the killed process does not get.
    auto eraseProvider = erase->Config()->Get<EraseSavedProgressButtonDataProvider>();
    ASSERT_TRUE(eraseProvider);
    struct Case {
        const char* what;
        std::function<void()> act;
        // Reads the stored preferences in the parent process. The toggle's default of -1 matters
        // here: a write that was lost would leave the key out, and that must not read as the
        // expected 0.
        std::function<bool()> kept;
    } cases[] = {
        {"a toggle", [&] { promos->m_ToggleButton->onClick().Invoke(); },
         [] { return engine::PlayerPrefs::GetInt("ParentsArea.ShowBundlePromos", -1) == 0; }},
        {"an erase", [&] { eraseProvider->OnPrimaryAction(); },
         [] { return engine::PlayerPrefs::GetInt("zintra_delete_progress", 0) == 1; }},
        {"a language", [] { ActiveLanguageHelper::SetActiveLanguage(VumoLocalization::Language("ja")); },
         [] {
             return VumoLocalization::LocaleProvider::ReadFromPlayerPrefs().preferredLanguageIdentifiers ==
                    std::vector<std::string>{"ja"};
         }},
    };
    for (const auto& c : cases) {
        // Writes out whatever the earlier steps left waiting, so both processes start from the
        // same file and the change found later is the one the child made.
        engine::PlayerPrefs::Save();
        // The child gets its own copy of memory but shares the file system. What it changes in
        // memory is gone with it, so the parent can see the change only if it reached the file.
        const pid_t child = fork();
        if (child == 0) {
            // The parent taps, and the app is killed before its next frame could save anything.
            c.act();
            // SIGKILL cannot be handled, so no destructor, exit handler or later frame gets to
            // save. The _exit below would run just if the signal failed to end the child, and the
            // check on the wait status would then fail.
            raise(SIGKILL);
            _exit(1);
        }
        ASSERT_GT(child, 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        engine::PlayerPrefs::ResetForTesting(); // read again from the file
        EXPECT_TRUE(c.kept()) << c.what << " is lost";
    }
}

TEST_F(FlowFixture, AFlowReturningFromInsideReopensOnItsTabWithoutTheGate) {
    auto view = OpenFromMenu();
    ASSERT_TRUE(view);
    auto config = ParentsAreaConfig::Instance();
    ASSERT_TRUE(config);
    // A row deep in the tree reaches the flow through its own copy of the services.
    auto row = ElementNamed<TextButtonViewElement>(view, "EraseGruvio");
    ASSERT_TRUE(row);
    // These are the services as seen from a row far below the root. The next lines show that they
    // carry the same runner and a working action to open the area again.
    auto services = row->Config()->Get<StoreServicesDataProvider>();
    ASSERT_TRUE(services && services->StoreRunParentsAreaAction());
    EXPECT_EQ(services->CoordinatorRunner(), engine::Ref<VumoStore::ICoordinatorRunner>(runner));
    // The action takes a deep link, so the flow chooses the tab on which the area comes back.
    services->StoreRunParentsAreaAction()("Tab.Account");
    auto again = Reopened(view);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->ActiveTab()->Identifier(), "Tab.Account");
    EXPECT_FALSE(TopView<VumoStore::Accounts::ParentalLockView>());
    // The return counts as an impression of its own: one for the opening from the menu and one for
    // the reopening.
    EXPECT_EQ(tracker->Count("Parents Area Impression"), 2);
    Click(again->m_CloseButton);
    Settle();
    // Replacing one view with the next does not tell the opener anything. It hears once, when the
    // parent closes the second view, so the count is 1 and not 2.
    EXPECT_EQ(closes, 1);
}

TEST_F(FlowFixture, ThisAppsFamilyEntryPlaysNowAndItsTapClosesTheArea) {
    auto view = OpenFromMenu("Tab.Apps");
    ASSERT_TRUE(view && view->ActiveTab());
    EXPECT_EQ(view->ActiveTab()->Identifier(), "Tab.Apps");
    auto self = ElementNamed<BundleAppListViewElement>(view, "Pipkin");
    auto sibling = ElementNamed<BundleAppListViewElement>(view, "Orlanda");
    ASSERT_TRUE(self && sibling);
    // Two entries side by side: the running app can be played at once, while the sibling is
    // offered for download. The states come from the apps, since both rows are of the same element
    // type.
    EXPECT_EQ(self->ShownState(), BundleAppDownloadState::PlayNow);
    EXPECT_EQ(sibling->ShownState(), BundleAppDownloadState::DownloadApp) << "not installed on this desktop";
    Click(self->m_Button);
    Settle();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(tracker->Count("Parents Area Link", "Link", "Play now"), 1);
}

TEST_F(FlowFixture, ATabBecomingActiveSlidesInFromTheRightWhileItFadesIn) {
    auto view = OpenFromMenu();
    ASSERT_TRUE(view);
    auto settings = view->HeaderOf("Tab.Settings");
    Click(settings->m_Button);
    // Read before any frame runs, so the tab is caught at the very start of its slide, still fully
    // transparent and at its full offset.
    auto tab = view->ActiveTab();
    auto rect = tab->gameObject()->GetComponent<engine::RectTransform>();
    auto group = tab->gameObject()->GetComponent<engine::CanvasGroup>();
    ASSERT_TRUE(rect && group);
    EXPECT_TRUE(tab->IsAnimating());
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f) << "invisible at the start";
    const float start = rect->anchoredPosition().x;
    Frames(30); // half a second: past the slide's quarter second
    EXPECT_FALSE(tab->IsAnimating());
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    // The distance is taken between start and rest, so the check does not depend on where the tab
    // rests. A positive result means it moved left, so it came from the right.
    EXPECT_FLOAT_EQ(start - rect->anchoredPosition().x, TabViewElement::SlideOffset) << "150 units from the right";
}

// The language code has to match as a whole up to a separator, either "-" or "_". "ar-EG" and
// "fa_IR" count as right to left, while "arn" does not although it begins with "ar". An empty
// identifier counts as left to right.
TEST(LayoutDirection, RightToLeftLanguagesByTheirLanguageCode) {
    const std::pair<const char*, bool> cases[] = {{"ar", true},    {"ar-EG", true}, {"he", true},
                                                  {"fa_IR", true}, {"en", false},   {"de", false},
                                                  {"arn", false},  {"", false},     {"zh-Hant", false}};
    for (const auto& [id, rtl] : cases) EXPECT_EQ(IsRightToLeftLanguage(id), rtl) << id;
}

TEST_F(FlowFixture, ChoosingArabicMirrorsTheOpenAreaAndChoosingEnglishPutsItBack) {
    auto view = OpenFromMenu("Tab.Settings");
    ASSERT_TRUE(view);
    // The middle between two opposite corners stays the same if mirroring swaps left and right, so
    // it can be compared before and after.
    auto centreX = [](const engine::Ref<engine::GameObject>& go) {
        auto corners = go->GetComponent<engine::RectTransform>()->GetWorldCorners();
        return (corners[0].x + corners[2].x) / 2;
    };
    const float middle = centreX(view->gameObject());
    auto games = view->HeaderOf("Tab.Games")->gameObject();
    auto account = view->HeaderOf("Tab.Account")->gameObject();
    auto close = view->m_CloseButton->gameObject();
    const float closeLeftToRight = centreX(close);
    ASSERT_LT(centreX(games), centreX(account)) << "the first tab leads from the left";
    ASSERT_GT(closeLeftToRight, middle);

    // A choice opens the area again in the new language; the open one mirrors at once too.
    auto choose = [&](int row) {
        // Works on the variables outside: `view` and the three objects are replaced with those of
        // the new area, so the checks after each call look at what is now on the screen.
        auto language = ElementNamed<StringDropdownViewElement>(view, "Choice");
        ASSERT_TRUE(language);
        Click(language->m_DropdownOpenButton);
        Click(language->Rows()[row]->GetComponent<engine::Button>());
        auto again = Reopened(view);
        ASSERT_TRUE(again);
        view = again;
        games = view->HeaderOf("Tab.Games")->gameObject();
        account = view->HeaderOf("Tab.Account")->gameObject();
        close = view->m_CloseButton->gameObject();
    };
    choose(9); // العربية
    ASSERT_EQ(VumoLocalization::Locale::Current().PreferredLanguages().front().Identifier(), "ar");
    EXPECT_TRUE(FramesUntil([&] { return centreX(games) > centreX(account); }, 2.0))
        << "the first tab leads from the right";
    // Mirroring keeps the distance from the middle and swaps the side. With the middle at 640 and
    // the button at 1200, it must end at 80: 80 - 640 and 640 - 1200 are both -560.
    EXPECT_NEAR(centreX(close) - middle, middle - closeLeftToRight, 0.5f) << "the close button sits on the left";
    Click(view->HeaderOf("Tab.Games")->m_Button);
    auto slid = view->ActiveTab()->gameObject()->GetComponent<engine::RectTransform>();
    // Read right after the click, before a frame has moved the tab. The sign is the opposite of
    // the left-to-right case, and the tab comes to rest at 0 half a second later.
    EXPECT_FLOAT_EQ(slid->anchoredPosition().x, -TabViewElement::SlideOffset) << "a tab comes in from the left";
    Frames(30);
    EXPECT_FLOAT_EQ(slid->anchoredPosition().x, 0);
    // Goes back to the tab with the language list and lets its slide end, so the second choice
    // starts from a tab at rest and the area comes back on it.
    Click(view->HeaderOf("Tab.Settings")->m_Button);
    Frames(30);

    choose(0); // English
    EXPECT_TRUE(FramesUntil([&] { return centreX(games) < centreX(account); }, 2.0));
    // Compared with the position noted before the first choice, so a mirror applied twice, or one
    // left over, would show as a shift.
    EXPECT_NEAR(centreX(close), closeLeftToRight, 0.5f) << "mirrored back exactly, not twice";
}

// The language box's arrow is a drawn picture, not a text glyph (which the faces of the other
// scripts lack, so it showed only in English): in every language it is shown, inside the box, at
// the box's trailing end (the left one in Arabic), and the box holds no glyph in its place.
TEST_F(FlowFixture, TheLanguageBoxsArrowIsDrawnAtTheTrailingEndOfTheBoxInEveryLanguage) {
    auto view = OpenFromMenu("Tab.Settings");
    ASSERT_TRUE(view);
    // Looks the box up in whatever `view` holds now. The view is replaced at each choice, so a
    // reference kept from before would show the closed area's box.
    const auto box = [&] { return ElementNamed<StringDropdownViewElement>(view, "Choice"); };
    ASSERT_TRUE(box());
    const size_t languages = box()->Rows().size();
    ASSERT_GE(languages, 10u);
    // Gives the left and right edges in that order. The corners are sorted because the first one
    // need not be the left one on a mirrored object.
    const auto span = [](const engine::Ref<engine::GameObject>& go) {
        auto corners = go->GetComponent<engine::RectTransform>()->GetWorldCorners();
        return std::pair{std::min(corners[0].x, corners[2].x), std::max(corners[0].x, corners[2].x)};
    };
    // Each choice a change (the area opens again in it): English, the first row, comes last.
    for (size_t step = 1; step <= languages; ++step) {
        // With ten languages, steps 1 to 9 choose rows 1 to 9, and step 10 gives row 0. The test
        // starts in English, so choosing row 0 first would change nothing and the wait for a
        // reopening would run out.
        const size_t row = step % languages;
        auto language = box();
        ASSERT_TRUE(language && language->m_DropdownOpenButton);
        Click(language->m_DropdownOpenButton);
        ASSERT_LT(row, language->Rows().size());
        Click(language->Rows()[row]->GetComponent<engine::Button>());
        auto again = Reopened(view);
        ASSERT_TRUE(again);
        view = again;
        const std::string chosen = VumoLocalization::Locale::Current().PreferredLanguages().front().Identifier();
        SCOPED_TRACE(chosen);
        language = box();
        ASSERT_TRUE(language && language->m_DropdownOpenButton);
        auto field = language->m_DropdownOpenButton->gameObject();
        engine::Ref<engine::Image> arrow;
        for (auto& image : field->GetComponentsInChildren<engine::Image>())
            if (image->gameObject()->name() == "Arrow") arrow = image;
        ASSERT_TRUE(arrow) << "the box has its arrow";
        ASSERT_TRUE(arrow->sprite() && arrow->sprite()->texture()) << "drawn from its picture";
        EXPECT_TRUE(arrow->gameObject()->activeInHierarchy() && arrow->enabled());
        for (auto& text : field->GetComponentsInChildren<engine::Text>())
            EXPECT_EQ(text->text().find("\u25be"), std::string::npos) << "no glyph stands for it";
        const bool rtl = IsRightToLeftLanguage(chosen);
        const auto atTrailingEnd = [&] {
            const auto [boxLeft, boxRight] = span(field);
            const auto [left, right] = span(arrow->gameObject());
            const float middle = (boxLeft + boxRight) / 2;
            // The arrow must have a width, lie within the box and keep wholly to one side of its
            // middle: the left half for right-to-left languages, the right half otherwise. An
            // arrow across the middle fails in both.
            return right > left && left >= boxLeft && right <= boxRight && (rtl ? right < middle : left > middle);
        };
        // The condition is retried for up to two seconds, because the layout may need some frames
        // after the reopening to bring the arrow to its place.
        EXPECT_TRUE(FramesUntil(atTrailingEnd, 2.0)) << (rtl ? "on the left" : "on the right");
    }
}

TEST_F(FlowFixture, TheFamilyAppsCharacterPeeksUpAtTheEndOfTheTabAndGoesBackDownAtTheTop) {
    // A real 1280x720 screen, drawn headless: the tab must overflow it for the character to come.
    engine::WindowSettings settings;
    settings.headless = true;
    ASSERT_TRUE(engine::Window::Create(settings)) << "no headless GL context";
    // Destroys the window on each way out of the test, including an assertion that fails halfway.
    // It is declared before the view, so the references below it are released first.
    struct CloseWindow {
        ~CloseWindow() { engine::Window::Destroy(); }
    } closeWindow;
    auto view = OpenFromMenu("Tab.Apps");
    ASSERT_TRUE(view && view->ActiveTab());
    auto popUps = ElementsOf<CharacterPopUpViewElement>(view);
    ASSERT_EQ(popUps.size(), 1u);
    auto popUp = popUps.front();
    auto scroll = view->ActiveTab()->m_ScrollRect;
    ASSERT_TRUE(scroll);
    ASSERT_TRUE(popUp->m_CharacterTransform);
    ASSERT_TRUE(popUp->m_GraphicMultiplexerComponent);
    EXPECT_GT(popUp->m_GraphicMultiplexerComponent->Height(), 0) << "the character's art is shown";
    const auto corners = [](const engine::Ref<engine::RectTransform>& rect) { return rect->GetWorldCorners(); };
    const auto screen = corners(view->gameObject()->GetComponent<engine::RectTransform>());
    // A precondition: if the content fitted the viewport there would be no end to scroll to, and
    // the character's coming and going could not be seen.
    ASSERT_GT(scroll->content()->rect().height, scroll->viewport()->rect().height)
        << "the family apps overflow the screen";
    // Saves a picture of the screen when PIPKIN_SHOTS_DIR is set and otherwise does nothing, so
    // the checks do not depend on it.
    const auto shot = [this](const char* name) {
        const char* dir = std::getenv("PIPKIN_SHOTS_DIR");
        if (!dir) return;
        const std::string path = (std::filesystem::path(dir) / (std::string(name) + ".png")).string();
        // The picture is taken at the end of a frame, when the scene has been drawn. A redraw is
        // asked for so there is a fresh frame to take, and the hook is removed after it, or later
        // frames would overwrite the file.
        int hook = engine::Engine::AddPhaseHook(engine::FramePhase::EndOfFrame,
                                                [path] { engine::ScreenCapture::CaptureScreenshot(path); });
        engine::Display::RequestRedraw();
        Frames(1);
        engine::Engine::RemovePhaseHook(hook);
    };
    // The cases run on one view and build on each other: hidden at the start, up at the end of the
    // tab, then down again. The last one shows that the character leaves as well as comes.
    struct Case {
        const char* where;
        float normalizedY; // 1 the top, 0 the end
        bool shown;
    } cases[] = {{"at the top", 1, false}, {"at the end", 0, true}, {"back at the top", 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        scroll->SetVerticalNormalizedPosition(c.normalizedY);
        Frames(30); // past the quarter-second slide
        EXPECT_EQ(popUp->IsHiding(), !c.shown);
        // Corner 0 is the bottom left, 1 the top left and 2 the top right. These three are enough
        // to hold the character's edges against the screen's.
        const auto character = corners(popUp->m_CharacterTransform);
        if (c.shown) {
            EXPECT_GE(character[0].y, screen[0].y) << "all of it above the screen's bottom edge";
            EXPECT_LE(character[1].y, screen[1].y);
            EXPECT_GE(character[0].x, screen[0].x);
            EXPECT_LE(character[2].x, screen[2].x);
            shot("parents-apps-character");
        } else {
            // Hidden means that even the character's upper edge is no higher than the screen's
            // lower one, so no part of it shows.
            EXPECT_LE(character[1].y, screen[0].y) << "wholly below the screen";
        }
    }
}

TEST_F(FlowFixture, EverySectionOfTheTreeIsBuiltAsItsOwnKindWithItsHeading) {
    auto view = OpenFromMenu();
    ASSERT_TRUE(view);
    struct Case {
        const char* node;
        const char* kind;
        const char* heading; // null: no heading of its own
    } cases[] = {
        {"General", "Module - More Options", "General"},
        {"Progress", "Module - Advanced", "Saved progress"},
        {"Language", "Module - Settings Language", "Language"},
        {"Footer", "Module - Settings Footer", nullptr},
        {"Family", "Module - Settings Account", nullptr},
        {"Header", "Module - Bundle App List Header", nullptr},
        {"Title", "App List Header View Element", "More apps from us"},
        {"List", "Module - Bundle App List", nullptr},
        {"Footer", "Module - Bundle Footer", nullptr},
        {"Character", "Module - Character Pop Up", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.node);
        engine::Ref<AbstractViewElement> element;
        // The name alone is not enough: Footer appears twice in the table, once in the settings
        // and once with the family apps. The kind picks the right one, so a node built as another
        // kind leaves `element` null and fails.
        for (auto& e : view->Elements())
            if (auto config = e->Config(); config && config->NodeObject()->name() == c.node)
                if (auto a = e.As<AbstractViewElement>(); a && a->PrefabTypeIdentifier() == c.kind) element = a;
        ASSERT_TRUE(element) << "built as " << c.kind;
        if (!c.heading) continue;
        engine::Ref<engine::Text> label;
        // The heading sits in a different field for each family of elements. A case that expects a
        // heading on any other type finds no label and fails at the assertion below.
        if (auto module = element.As<SettingsModule>()) label = module->m_ModuleLabelText;
        if (auto header = element.As<BundleAppListHeaderViewElement>()) label = header->m_HeaderText;
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text(), c.heading);
    }
}

TEST_F(FlowFixture, InvitingFriendsSharesTheDefaultLinkAndTellsWhichButton) {
    // Stands in for the platform's share sheet: it keeps the address and reports success at once.
    // The callback is checked first, as an empty std::function would throw when called.
    struct Sharer : platform::vumosocialshare::ISocialShare {
        std::vector<std::string> urls;
        void _SocialShare_Share(const std::string& url, const std::string&, std::function<void(bool)> done) override {
            urls.push_back(url);
            if (done) done(true);
        }
    };
    auto sharer = std::make_shared<Sharer>();
    platform::vumosocialshare::SocialShareUtil::SetImplementation(sharer);
    auto node = engine::GameObject::Create("Invite");
    // ClickAction returns the function to run, and the second pair of brackets runs it. The
    // provider stands on a bare node, so the action is tried without opening the area.
    node->AddComponent<InviteFriendsButtonDataProvider>()->ClickAction()();
    // The static implementation is taken away before the first check, so an assertion that ends
    // the test early cannot leave this one in place for later tests.
    platform::vumosocialshare::SocialShareUtil::SetImplementation(nullptr);
    EXPECT_EQ(tracker->Count("Parents Area Link", "Link", "Invite Friends"), 1);
    EXPECT_EQ(tracker->Count("Parents Area Link", "Tab", "Hello"), 1);
    ASSERT_EQ(sharer->urls.size(), 1u);
    EXPECT_EQ(sharer->urls.front(), VumoStore::Accounts::SocialShareCoordinator::DefaultShareInviteUrl());
    EXPECT_FALSE(sharer->urls.front().empty());
}

TEST_F(FlowFixture, AnAppFromAnotherPlatformSaysSoAndItsTapDoesNothing) {
    auto state = AppsTabWithOneApp("Elsewhere")->AddComponent<BundleAppIOSOnlyDataProvider>();

    auto view = OpenFromMenu("Tab.Apps");
    ASSERT_TRUE(view);
    auto entry = ElementNamed<BundleAppListViewElement>(view, "Elsewhere");
    ASSERT_TRUE(entry);
    // The action is empty until the area has been built with this row, so the test looks for it
    // after the opening.
    ASSERT_TRUE(state->RefreshDownloadStateAction) << "the entry can ask every entry to look again";
    state->RefreshDownloadStateAction();
    EXPECT_EQ(entry->ShownState(), BundleAppDownloadState::IOSOnly);
    EXPECT_TRUE(entry->m_IOSOnly->activeSelf());
    EXPECT_FALSE(entry->m_DownloadApp->activeSelf());
    EXPECT_FALSE(entry->m_PlayNow->activeSelf());
    // Opening the area has already sent events, so the sizes are noted here and compared after the
    // tap instead of being expected to be 0.
    const size_t events = tracker->events.size();
    const size_t urls = platform::UrlOpener::RequestedUrls().size();
    Click(entry->m_Button);
    EXPECT_EQ(tracker->events.size(), events) << "no link, no event";
    EXPECT_EQ(platform::UrlOpener::RequestedUrls().size(), urls) << "nothing opened";
    Click(view->m_CloseButton);
    Settle();
}

TEST_F(FlowFixture, ALanguageIsChosenByTouchOverTheOpenListAndATouchBesideItOnlyClosesIt) {
    const auto centre = [](const engine::Ref<engine::GameObject>& go) {
        auto corners = go->GetComponent<engine::RectTransform>()->GetWorldCorners();
        return engine::Vector2{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    };
    // Press and release go into separate frames, so the input system sees both phases of the
    // touch. Unlike Click, this passes through hit testing, so whatever lies on top at that point
    // takes the touch.
    const auto touch = [this](engine::Vector2 p) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, p);
        Frames(1);
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, p);
        Frames(1);
    };
    engine::EventSystem::current(); // touches reach the canvas through it
    auto view = OpenFromMenu("Tab.Settings");
    ASSERT_TRUE(view);
    Frames(2);
    auto language = ElementNamed<StringDropdownViewElement>(view, "Choice");
    ASSERT_TRUE(language);
    // The first case leaves English in place, the next goes to German and the last back again.
    // Both rows are therefore real changes, which matters because the loop waits for the area to
    // reopen after each of them.
    struct Case {
        const char* what;
        int row; // -1: beside the list
        const char* chosen;
    } cases[] = {{"a touch beside the list", -1, "en"}, {"Deutsch", 1, "de"}, {"English", 0, "en"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        touch(centre(language->m_DropdownOpenButton->gameObject()));
        ASSERT_TRUE(language->IsOpen()) << "the list opens to a touch";
        Frames(1);
        // The games header is the spot beside the list. It would switch tabs if the touch got
        // through to it, so the tab staying on the settings shows that the blocker took the touch.
        const auto header = centre(view->HeaderOf("Tab.Games")->gameObject());
        touch(c.row < 0 ? header : centre(language->Rows()[c.row]));
        EXPECT_FALSE(language->IsOpen());
        EXPECT_FALSE(view->m_DropdownBlockerGameObject->activeSelf());
        EXPECT_EQ(VumoLocalization::Locale::Current().PreferredLanguages().front().Identifier(), c.chosen);
        EXPECT_EQ(view->ActiveTab()->Identifier(), "Tab.Settings") << "the touch beside the list reaches nothing else";
        if (c.row < 0) continue;
        // A new language opens the area again in it, on the same tab.
        auto again = Reopened(view);
        ASSERT_TRUE(again);
        view = again;
        EXPECT_EQ(view->ActiveTab()->Identifier(), "Tab.Settings");
        Frames(2);
        // The old dropdown belongs to the closed view. The next case touches this one.
        language = ElementNamed<StringDropdownViewElement>(view, "Choice");
        ASSERT_TRUE(language);
    }
}

TEST_F(FlowFixture, EachWayOutReachesTheOpenerOnceTheAreaHasClosed) {
    // Each case takes one exit through the services and lists how often each of the opener's three
    // callbacks has to run, so a wrong callback fails as surely as a missing one.
    struct Case {
        const char* exit;
        std::function<void(StoreServicesDataProvider&)> take;
        int closes, continues, navigations;
    } cases[] = {
        {"close", [](StoreServicesDataProvider& s) { s.StoreCloseAction()(); }, 1, 0, 0},
        {"close and continue", [](StoreServicesDataProvider& s) { s.StoreCloseAndContinueAction()("Create Account"); },
         0, 1, 0},
        {"a game",
         [](StoreServicesDataProvider& s) { s.StoreNavigateToContentAction()(std::any(std::string("feldra"))); }, 0, 0,
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exit);
        closes = continues = 0;
        int navigations = 0;
        // Starts true and is and-ed in each callback, so one call made while the runner is still
        // open turns it false for good. It stays true when no callback runs, and the counts cover
        // that case.
        bool closedFirst = true;
        std::string game;
        // Calls the facade directly because OpenFromMenu passes no navigation callback, and the
        // game exit needs one that records its target.
        facade->OpenAndGoToParentsArea(
            "Menu", [&] { ++closes, closedFirst &= !runner->IsOpen(); },
            [&] { ++continues, closedFirst &= !runner->IsOpen(); }, nullptr,
            [&](const std::any& target) {
                ++navigations, closedFirst &= !runner->IsOpen();
                // any_cast demands the exact type and throws for another, so the exit has to hand
                // over a std::string. That is why the case wraps the name in one and does not pass
                // a plain literal.
                game = std::any_cast<std::string>(target);
            },
            "");
        ASSERT_TRUE(FramesUntil([&] { return TopView<VumoStore::Accounts::ParentalLockView>() && !runner->IsBusy(); }));
        TopView<VumoStore::Accounts::ParentalLockView>()->PassAction();
        ASSERT_TRUE(FramesUntil([&] { return FindView() && FindView()->IsBuilt() && !runner->IsBusy(); }));
        // These services sit on the root of the real configuration. They are fetched after the
        // area has been built, when their actions lead to the open area.
        auto services = ParentsAreaConfig::Instance()->gameObject()->GetComponent<StoreServicesDataProvider>();
        ASSERT_TRUE(services);
        c.take(*services);
        Settle();
        EXPECT_EQ(closes, c.closes);
        EXPECT_EQ(continues, c.continues);
        EXPECT_EQ(navigations, c.navigations);
        EXPECT_TRUE(closedFirst) << "the opener hears back only after the view has closed";
        EXPECT_EQ(game, c.navigations ? "feldra" : "");
        EXPECT_FALSE(VumoStore::VumoStoreBindings::IsParentsAreaRunning());
    }
}

TEST_F(FlowFixture, ThePhotoSwitchAsksTheFirstTimeAndThenOpensTheDevicesSettings) {
    VumoUtils::AndroidPermissionUtil::ResetForTesting();
    auto activity = std::make_shared<platform::Activity>("Pipkin");
    // Starting another activity goes through the current one, so it is set before the area opens,
    // and its list of started activities shows whether a tap left the app.
    platform::Activity::SetCurrentActivity(activity);
    auto view = OpenFromMenu("Tab.Settings");
    ASSERT_TRUE(view);
    Frames(2);
    auto photos = ElementNamed<ToggleViewElement>(view, "Photos");
    ASSERT_TRUE(photos);
    EXPECT_FALSE(photos->State()) << "never asked: off";
    Click(photos->m_ToggleButton);
    EXPECT_TRUE(activity->startedActivities().empty()) << "the first tap asks, in the app";
    Frames(2); // the answer comes on a later frame
    EXPECT_TRUE(photos->State()) << "granted";
    Click(photos->m_ToggleButton);
    // With the permission granted, the second tap does not switch anything off. It opens the
    // device's page for this app, and the switch goes on showing what the device says.
    ASSERT_EQ(activity->startedActivities().size(), 1u);
    EXPECT_EQ(activity->startedActivities().front().action, "android.settings.APPLICATION_DETAILS_SETTINGS");
    EXPECT_TRUE(photos->State()) << "only the device's settings take it back";
    platform::Activity::SetCurrentActivity(nullptr);
    VumoUtils::AndroidPermissionUtil::ResetForTesting();
}

TEST_F(FlowFixture, TheVersionLineReadsMajorMinorAndBuild) {
    // These settings are shared and not a copy, so the values set in the loop are what the next
    // opening reads. Each case therefore opens the area anew.
    auto info = VumoPlatform::PlatformUtil::GetSettings<VumoPlatform::ProductInfo>();
    ASSERT_TRUE(info);
    // The first two parts of the version are kept and the rest dropped: "2.4.1" with build 118
    // reads 2.4 (118). The parts are whole numbers and not a decimal, so "3.10" keeps its 10. An
    // empty version falls back to 0.0.
    const std::pair<std::pair<const char*, int>, const char*> cases[] = {
        {{"2.4.1", 118}, "Version 2.4 (118)"}, {{"3.10", 7}, "Version 3.10 (7)"}, {{"", 0}, "Version 0.0 (0)"}};
    for (const auto& [version, shown] : cases) {
        SCOPED_TRACE(shown);
        info->SetVersion(version.first);
        info->SetBuild(version.second);
        auto view = OpenFromMenu("Tab.Settings");
        ASSERT_TRUE(view);
        auto line = ElementNamed<TextViewElement>(view, "Version");
        ASSERT_TRUE(line);
        EXPECT_EQ(line->m_Text->text(), shown);
        // The version is the settings' footer, not a row of any labelled section.
        auto section =
            line->Config()->NodeObject()->transform()->parent()->gameObject()->GetComponent<IConfigElement>();
        // Goes from the line's configuration node up to its parent and asks what was built for
        // that. The section's element is then checked by type, so moving the line into a labelled
        // section would fail.
        ASSERT_TRUE(section && section->ViewElementInstance());
        EXPECT_TRUE(section->ViewElementInstance().As<SettingsFooterModule>());
        Click(view->m_CloseButton);
        Settle();
    }
}

TEST_F(FlowFixture, TheRevealInformationCountsTheGamesAndComesBackToTheGamesTab) {
    struct Case {
        const char* language;
        const char* body;
    } cases[] = {
        {"en", "9 games wait to be revealed. Reveal them here when your child is ready."},
        {"ru", "9 игр ждут, когда их откроют. Откройте их здесь, когда ребёнок будет готов."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // Set before the opening so that the area and the information view opened from it use this
        // language.
        SetLanguages({c.language});
        auto view = OpenFromMenu("Tab.Games");
        ASSERT_TRUE(view);
        // The reveal list is left out in this app (nothing to reveal); its node still carries the button.
        auto reveal = ParentsAreaConfig::Instance()->transform()->Find("Games/Reveal");
        ASSERT_TRUE(reveal);
        auto button = reveal->gameObject()->GetComponent<ProgressiveDisclosureMoreInfoButtonDataProvider>();
        ASSERT_TRUE(button);
        button->ClickAction()();
        engine::Ref<ProgressiveDisclosureMoreInfoView> info;
        ASSERT_TRUE(
            FramesUntil([&] { return (info = TopView<ProgressiveDisclosureMoreInfoView>()) && !runner->IsBusy(); }));
        EXPECT_EQ(info->ContentCount, 9);
        ASSERT_TRUE(info->BodyText());
        // The whole sentence is compared, since the number changes the words around it: Russian
        // uses another form of the noun after 9 than after 1 or 2.
        EXPECT_EQ(info->BodyText()->text(), c.body);
        // The view's main button leads back into the area, which is built anew. The wait below
        // therefore asks for a view other than the first before it looks at the tab.
        info->PrimaryAction();
        engine::Ref<ParentsAreaView> back;
        ASSERT_TRUE(
            FramesUntil([&] { return (back = FindView()) && back != view && back->IsBuilt() && !runner->IsBusy(); }));
        EXPECT_EQ(back->ActiveTab()->Identifier(), "Tab.Games");
        Click(back->m_CloseButton);
        Settle();
    }
}
