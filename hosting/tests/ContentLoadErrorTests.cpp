// Loads that fail, on the built package: the error kind chosen by the network and the Wi-Fi-only
// setting for a game that must be downloaded, a game whose bundle is missing from the catalogue,
// a game whose main scene never registers, and a game that switches into portrait once loaded.
// Each lands on the error scene with its text, and Retry and Close each work.
#include "HostingTestSupport.h"

#include "hosting/downloader/AssetHostSettings.h"
#include "hosting/project/DownloadSettings.h"
#include "hosting/project/GameContentInfos.h"
#include "hosting/project/PortraitAppHelper.h"

#include "framework/core/Scenes/SceneReference.h"

#include "engine/core/Scene.h"
#include "engine/input/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using namespace engine;
using PipkinApp::Content::ContentLoaderError;
using State = PipkinApp::Project::ProjectNavigatorState;

namespace {

class ContentLoadErrorTest : public hosting_test::ShellFixture {
protected:
    std::string ErrorText() {
        auto scene = CurrentScene();
        auto text = scene ? scene->transform()->Find("Canvas/ErrorText") : nullptr;
        return text ? text->GetComponent<Text>()->text() : std::string("(no error scene)");
    }
    // Enters the game and expects the error scene with the text; true when it got there.
    bool EnterExpectingError(const Ref<PipkinApp::Content::ContentInfo>& game, ContentLoaderError kind,
                             const std::string& text) {
        Navigator()->NavigateToContent(game, false);
        if (!WaitFor(State::Error)) return false;
        EXPECT_EQ(Navigator()->GetContentLoaderError(), kind);
        EXPECT_EQ(Navigator()->GetContentInfo(), game) << "the failed game stays current";
        EXPECT_EQ(ErrorText(), text);
        return true;
    }
};

TEST_F(ContentLoadErrorTest, AGameToDownloadWithoutAUsableNetworkGetsTheTextOfItsKind) {
    PipkinBundle::App::ContentDownloader::AssetHostSettings::SetAssetHostUrlForThisRun("http://127.0.0.1:9");
    StartShell();
    struct Case {
        NetworkReachability network;
        bool wifiOnly;
        ContentLoaderError kind;
        const char* text;
    };
    const Case cases[] = {
        {NetworkReachability::ReachableViaCarrierDataNetwork, true, ContentLoaderError::NoWifi,
         "Please turn on WiFi to continue downloading!"},
        {NetworkReachability::NotReachable, false, ContentLoaderError::NoInternet, "Oops. No internet connection!"},
        {NetworkReachability::NotReachable, true, ContentLoaderError::NoWifi,
         "Please turn on WiFi to continue downloading!"},
    };
    auto game = Game("Gruvio");
    for (const Case& c : cases) {
        network->Set(c.network);
        PipkinApp::Content::DownloadSettings::SetDownloadViaWifiOnly(c.wifiOnly);
        ASSERT_TRUE(EnterExpectingError(game, c.kind, c.text)) << static_cast<int>(c.network);
        EXPECT_EQ(game->ContentLoaderErrorMessage(), "Internet is not reachable.");
        auto retry = CurrentScene()->transform()->Find("Canvas/RetryButton")->GetComponent<Button>();
        ASSERT_TRUE(Click("RetryButton"));
        EXPECT_EQ(retry->onClick().GetListenerCount(), 0) << "a button acts once per visit";
        EXPECT_TRUE(Navigator()->IsBusy());
        ASSERT_TRUE(WaitFor(State::Error)) << "the retry fails the same way";
        ASSERT_TRUE(Click("CloseButton"));
        ASSERT_TRUE(WaitFor(State::Project));
        EXPECT_FALSE(Navigator()->GetContentInfo());
    }
}

TEST_F(ContentLoadErrorTest, ABundleMissingFromTheCatalogueEndsOnTheDefaultText) {
    StartShell();
    auto game = MakeRef<Wispen::ContentInfo>();
    game->m_ResourceAssetBundleName = "nowhere";
    game->m_SceneAssetBundleName = "wispen_scenes";
    game->m_MainScene = Game("Wispen")->m_MainScene;
    ASSERT_TRUE(EnterExpectingError(game, ContentLoaderError::UnknownError, "Something went wrong. Please try again!"));
    ASSERT_TRUE(Click("RetryButton"));
    ASSERT_TRUE(WaitFor(State::Error));
    EXPECT_EQ(ErrorText(), "Something went wrong. Please try again!");
    // From the error scene another game can be entered; the failed one is unloaded first.
    Navigator()->NavigateToContent(Game("Tinkra"), false);
    ASSERT_TRUE(WaitFor(State::Content));
    EXPECT_EQ(CurrentScene()->name(), "SkinnySceneController Tinkra");
}

TEST_F(ContentLoadErrorTest, AMainSceneThatNeverRegistersEndsOnTheErrorSceneInsteadOfWaitingForGood) {
    StartShell();
    auto feldra = Game("Feldra");
    // The game's scene is built, but brings no scene controller.
    engine::SceneManager::RegisterScene(feldra->MainScene().AssetPath(),
                                        [](engine::Scene) { engine::GameObject::Create("No controller"); });
    ASSERT_TRUE(
        EnterExpectingError(feldra, ContentLoaderError::UnknownError, "Something went wrong. Please try again!"));
    EXPECT_NE(feldra->ContentLoaderErrorMessage().find("did not register"), std::string::npos);
    ASSERT_TRUE(Click("CloseButton"));
    ASSERT_TRUE(WaitFor(State::Project));
    for (const auto& path : LoadedScenePaths())
        EXPECT_EQ(path.find("Assets/Games/Feldra"), std::string::npos) << "the failed game's scene is unloaded";
}

// A game like the plant lab: portrait once its bundles have loaded, back when it is unloaded.
class PortraitGame : public Gruvio::ContentInfo {
public:
    void OnDidActivateContent() override {
        Gruvio::ContentInfo::OnDidActivateContent();
        PipkinApp::Content::PortraitAppHelper::TransitionIntoPortraitApp();
    }
    void OnDidDeactivateContent() override {
        Gruvio::ContentInfo::OnDidDeactivateContent();
        PipkinApp::Content::PortraitAppHelper::TransitionOutOfPortraitApp();
    }
};

TEST_F(ContentLoadErrorTest, APortraitGameWhoseLoadFailedIsRetriedAndClosedSafely) {
    StartShell();
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    auto game = MakeRef<PortraitGame>();
    game->m_ResourceAssetBundleName = "gruvio";
    game->m_SceneAssetBundleName = "missing_scenes"; // fails before the game enters portrait
    game->m_MainScene = Game("Gruvio")->m_MainScene;
    ASSERT_TRUE(EnterExpectingError(game, ContentLoaderError::UnknownError, "Something went wrong. Please try again!"));
    ASSERT_TRUE(Click("RetryButton"));
    ASSERT_TRUE(WaitFor(State::Error));
    ASSERT_TRUE(Click("CloseButton"));
    ASSERT_TRUE(WaitFor(State::Project));
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(CountLogs(LogType::Warning, "No saved screen state"), 2) << "each unload after a failed load";

    // Loaded for real, it goes into portrait and comes back out.
    game->m_SceneAssetBundleName = "gruvio_scenes";
    Navigator()->NavigateToContent(game, false);
    ASSERT_TRUE(WaitFor(State::Content));
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    ASSERT_TRUE(Click("Button"));
    ASSERT_TRUE(WaitFor(State::Project));
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
}

} // namespace
