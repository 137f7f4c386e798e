// Deep links: reading the destination from a launch link (this app's scheme only; bad escapes,
// other schemes, unreadable and huge links carry none), the menu action's matching, and the
// service acting once on a link: selecting the module on the showing menu, leaving a game for
// it, taking a link a later launch hands over, ignoring modules the app does not host, and waiting
// while there is no project navigator yet.
#include "app/bindings/tests/BindingsTestSupport.h"

#include "app/startup/DeepLinks/DeepLinkHandler.h"
#include "app/startup/DeepLinks/DeepLinkMenu.h"
#include "app/startup/DeepLinks/DeepLinkService.h"
#include "app/startup/DeepLinks/NavigateToContentAction.h"
#include "app/startup/DeepLinks/ProjectDeepLinkNavigator.h"

#include "platform/DeeplinkHandler.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace pipkin::testing;
using namespace PipkinBundle::App::DeepLinks;
using platform::vumodeeplinkhandler::DeeplinkHandlerActivity;
using VumoDeepLinking::DeepLinkHandler;

TEST(DeepLinkReadingTest, TheDestinationComesOnlyFromReadableLinksOfThisApp) {
    const std::string huge = "pipkin://open?navigateto=menu/Wispen&pad=" + std::string(9000, 'a');
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"pipkin://open?navigateto=menu/abc", "menu/abc"},
        {"PIPKIN://open?NavigateTo=menu/abc", "menu/abc"},
        {"pipkin://open?x=1&navigateto=menu%2FWispen&navigateto=menu/b", "menu/Wispen,menu/b"},
        {"pipkin://open?navigateto=", ""},
        {"pipkin://open?x=1", std::nullopt},
        {"pipkin://open", std::nullopt},
        {"pipkin://open?navigateto=menu%zzabc", std::nullopt}, // bad escape
        {"pipkin://open?navigateto=%C3", std::nullopt},        // not UTF-8
        {"https://pipkin.test/?navigateto=menu/abc", std::nullopt},
        {"javascript:alert(1)?navigateto=menu/abc", std::nullopt},
        {"menu/abc", std::nullopt},
        {"", std::nullopt},
        {huge, std::nullopt},
    };
    for (const auto& [url, expected] : cases)
        EXPECT_EQ(DeepLinkHandler::GetValueForQueryParameter(url, "navigateto"), expected) << url.substr(0, 80);
}

TEST(DeepLinkMatchingTest, TheMenuActionTakesTheWordAfterAMenuWord) {
    const std::pair<const char*, const char*> cases[] = {
        {"menu/abc", "abc"}, {"MainMenu/abc_2", "abc_2"}, {"home/menu/abc", "abc"},
        {"menu/a/b", "a"},   {"menu/ab cd", "ab"},        {"MENU/Wispen", "Wispen"},
        {"menu/", nullptr},  {"parentsarea", nullptr},    {"", nullptr},
    };
    VumoDeepLinking::DeepLinkNavigator::Initialize({std::make_shared<NavigateToContentAction>()});
    for (const auto& [value, module] : cases) {
        std::string requested;
        bool resumed = false;
        VumoDeepLinking::DeepLinkNavigator::NavigateTo(
            value, [&](const std::string& m) { requested = m; }, {}, [&] { resumed = true; });
        EXPECT_EQ(requested, module ? module : "") << value;
        EXPECT_FALSE(resumed) << value; // no match: the navigator runs no action at all
        EXPECT_EQ(VumoDeepLinking::DeepLinkNavigator::CanNavigateTo(value), module != nullptr) << value;
    }
}

// A menu and a game host that record what the link asked of them.
class RecordingMenu : public engine::Component, public IDeepLinkMenu {
public:
    bool HasMenuModule(const std::string&) const override { return true; }
    void SetDefaultMenuModule(const std::string& id) override { m_Default = id; }
    void NavigateToDefaultMenuModule() override { selected.push_back(m_Default); }
    std::vector<std::string> selected;

private:
    std::string m_Default;
};

class RecordingNavigator : public IDeepLinkProjectNavigator {
public:
    State state = State::Project;
    int leftGames = 0;
    State CurrentState() const override { return state; }
    bool CanNavigateToProject() const override { return state == State::Content; }
    void NavigateToProject() override { ++leftGames; }
    bool IsKnownModule(const std::string& id) const override { return id == "abc" || id == "Wispen"; }
};

class DeepLinkServiceTest : public BindingsFixture {
protected:
    void SetUp() override {
        BindingsFixture::SetUp();
        DeeplinkHandlerActivity::SetImplementation(nullptr);
        navigator = std::make_shared<RecordingNavigator>();
        DeepLinkProjectNavigator() = navigator;
        menu = engine::GameObject::Create("Menu")->AddComponent<RecordingMenu>();
    }
    void TearDown() override {
        DeeplinkHandlerActivity::StopListening();
        DeeplinkHandlerActivity::SetImplementation(nullptr);
        BindingsFixture::TearDown();
    }
    std::shared_ptr<RecordingNavigator> navigator;
    engine::Ref<RecordingMenu> menu;
};

TEST_F(DeepLinkServiceTest, ALaunchLinkSelectsItsModuleOnceOnTheShowingMenu) {
    DeeplinkHandlerActivity::SetLaunchUrl("pipkin://open?navigateto=menu/abc");
    DeepLinkService::Initialize();
    Frames(3);
    EXPECT_EQ(menu->selected, std::vector<std::string>{"abc"});
    EXPECT_TRUE(DeeplinkHandlerActivity::getDeeplinkURL().empty()); // cleared before it ran
    auto host = DeepLinkService::Instance()->gameObject();
    EXPECT_EQ(host->name(), "[ Deep Link Service - Singleton ]");
    EXPECT_FALSE(host->GetComponent<DeepLinkDevUI>()); // removed itself at start
    EXPECT_FALSE(PendingMenuModule::ForceNavigateTo());
    // A resume after the handled link finds nothing to do.
    engine::Engine::Pause(true);
    engine::Engine::Pause(false);
    Frames(2);
    EXPECT_EQ(menu->selected.size(), 1u);
}

TEST_F(DeepLinkServiceTest, WhileAGameRunsTheLinkLeavesItAndTheMenuTakesTheModuleWhenItStands) {
    navigator->state = IDeepLinkProjectNavigator::State::Content;
    DeepLinkService::Initialize();
    Frames(1);
    DeeplinkHandlerActivity::SetLaunchUrl("pipkin://open?navigateto=menu/Wispen");
    engine::Engine::Pause(true);
    engine::Engine::Pause(false);
    Frames(2);
    EXPECT_EQ(navigator->leftGames, 1);
    EXPECT_TRUE(menu->selected.empty());
    EXPECT_TRUE(PendingMenuModule::ForceNavigateTo());
    EXPECT_EQ(PendingMenuModule::ContentIdentifier(), "Wispen");

    // While the navigator is busy nothing is asked of it.
    navigator->state = IDeepLinkProjectNavigator::State::Busy;
    DeeplinkHandlerActivity::SetLaunchUrl("pipkin://open?navigateto=menu/abc");
    engine::Engine::Pause(true);
    engine::Engine::Pause(false);
    Frames(2);
    EXPECT_EQ(navigator->leftGames, 1);
}

TEST_F(DeepLinkServiceTest, UnknownModulesAndMalformedLinksAreLoggedAndIgnored) {
    DeepLinkService::Initialize();
    Frames(1);
    for (const char* url :
         {"pipkin://open?navigateto=menu/nothere", "pipkin://open?navigateto=parentsarea",
          "pipkin://open?navigateto=menu%2&mail=kid@home.test&token=s3cr3t", "https://x.test/?navigateto=menu/abc"}) {
        DeeplinkHandlerActivity::SetLaunchUrl(url);
        engine::Engine::Pause(true);
        engine::Engine::Pause(false);
        Frames(2);
        EXPECT_TRUE(menu->selected.empty()) << url;
    }
    EXPECT_EQ(CountLogs(engine::LogType::Log, "The app has no module 'nothere'"), 1);
    EXPECT_EQ(CountLogs(engine::LogType::Log, "No place in the app answers to 'parentsarea'"), 1);
    EXPECT_GE(CountLogs(engine::LogType::Log, "DeepLinkHandler - Unable to parse URL"), 2);
    for (const auto& line : logs) { // what a link carries from outside is logged without private values
        EXPECT_EQ(line.message.find("kid@home.test"), std::string::npos) << line.message;
        EXPECT_EQ(line.message.find("s3cr3t"), std::string::npos) << line.message;
    }
}

TEST_F(DeepLinkServiceTest, WithoutADestinationTheLinkFallsBackToThePromotionsOne) {
    DeepLinkService::Initialize();
    DeepLinkHandler::PromotionNavigateTo() = "menu/abc";
    DeeplinkHandlerActivity::SetLaunchUrl("pipkin://open?navigateto=");
    EXPECT_EQ(DeepLinkService::NavigateTo(), "menu/abc");
    const int before = CountLogs(engine::LogType::Log, "Calling out to getDeeplinkURL");
    EXPECT_TRUE(DeepLinkService::CanNavigateToDeepLink());
    EXPECT_TRUE(DeepLinkService::CanNavigateToDeepLink());
    EXPECT_EQ(CountLogs(engine::LogType::Log, "Calling out to getDeeplinkURL"), before + 2);
    DeepLinkService::Clear();
    EXPECT_EQ(DeepLinkHandler::PromotionNavigateTo(), "");
}

TEST_F(DeepLinkServiceTest, ALaterLaunchHandsItsLinkToTheRunningApp) {
    ASSERT_TRUE(DeeplinkHandlerActivity::Listen());
    DeepLinkService::Initialize();
    Frames(1);
    EXPECT_TRUE(DeeplinkHandlerActivity::HandOver("pipkin://open?navigateto=menu/Wispen"));
    ASSERT_TRUE(FramesUntil([&] { return !menu->selected.empty(); }, 5.0));
    EXPECT_EQ(menu->selected, std::vector<std::string>{"Wispen"});
    // Too long for the handover: refused by the sender, and by the app if sent anyway.
    EXPECT_FALSE(
        DeeplinkHandlerActivity::HandOver("pipkin://open?x=" + std::string(DeeplinkHandlerActivity::MaxUrlBytes, 'a')));
    DeeplinkHandlerActivity::StopListening();
    EXPECT_FALSE(DeeplinkHandlerActivity::HandOver("pipkin://open?navigateto=menu/abc")); // no running app
}

// Before the shell has started the project navigator, a link waits: the navigator reads as busy,
// nothing is selected and the module waits for the menu to come up. (With the shell running, the
// home menu's in-app tests follow links to the real menu and out of a running game.)
TEST_F(DeepLinkServiceTest, WithoutAProjectNavigatorALinkWaits) {
    auto project = std::make_shared<ProjectDeepLinkNavigator>();
    EXPECT_EQ(project->CurrentState(), IDeepLinkProjectNavigator::State::Busy);
    EXPECT_FALSE(project->CanNavigateToProject());
    EXPECT_FALSE(project->IsKnownModule(""));
    project->NavigateToProject(); // nothing to leave: no effect
    DeepLinkProjectNavigator() = project;
    DeeplinkHandlerActivity::SetLaunchUrl("pipkin://open?navigateto=menu/Gruvio");
    DeepLinkService::Initialize();
    Frames(3);
    EXPECT_TRUE(menu->selected.empty());
    EXPECT_TRUE(PendingMenuModule::ForceNavigateTo());
    EXPECT_EQ(PendingMenuModule::ContentIdentifier(), "Gruvio");
}

} // namespace
