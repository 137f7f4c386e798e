// The shell's linear scenes on the real scene map and navigator: the intro's brand sound at its
// frame (once), moving on when the animation stops or on a touch, and the title's music, start
// button and fades of the master volume, entering a configured game or moving on.
#include "HostingTestSupport.h"

#include "hosting/services/IntroSceneController.h"
#include "hosting/services/TitleSceneController.h"

#include "framework/core/Scenes/SceneMap.h"
#include "framework/presentation/Audio/AudioManager.h"
#include "framework/presentation/MeshAnimation/Mesh/MeshAnimationSource.h"
#include "framework/presentation/Navigation/SceneNavigator.h"
#include "framework/presentation/Touch/TouchDispatcher.h"

#include "engine/core/Scene.h"

#include <gtest/gtest.h>

using namespace engine;
using PipkinApp::Scenes::IntroSceneController;
using PipkinApp::Scenes::TitleSceneController;

namespace {

// Builds an intro and a title scene that name each other as the next scene, and drives them frame
// by frame through the real navigator. A test fills g_Setup, calls StartAt, takes the controller
// from the current scene, and then watches the scene name, the music players or the master volume.
// The builders read g_Setup when their scene is built, so changes made after StartAt do not reach
// a scene already on screen.
constexpr const char* kIntro = "Assets/Pipkin/Intro/Intro.scene";
constexpr const char* kTitle = "Assets/Pipkin/Intro/Title.scene";

VumoCore::Scenes::SceneReference Scene(const char* path) { return VumoCore::Scenes::SceneMap::GetSceneReference(path); }

// The scenes of these tests, built here at the intro's and title's paths.
struct SceneSetup {
    int animationFrames = 8;
    bool withAnimator = true;
    int brandFrame = 3;
    bool withMusic = true;
    Ref<PipkinApp::Content::ContentInfo> titleGame;
};
// Global because the builders are registered as plain functions that receive nothing but the
// scene. SetUp and TearDown put the defaults back, so one test's choices do not leak into the
// next.
SceneSetup g_Setup;

void BuildIntro(engine::Scene) {
    auto root = GameObject::Create("Intro");
    auto intro = root->AddComponent<IntroSceneController>();
    intro->SetNextScene(Scene(kTitle));
    intro->m_BrandAudio = hosting_test::MakeClip("brand", 48000);
    if (g_Setup.withAnimator) {
        auto brand = GameObject::Create("Brand");
        brand->transform()->SetParent(root->transform(), false);
        brand->AddComponent<VumoMesh::MeshAnimationSource>(
            hosting_test::MakeMeshAnimation(g_Setup.animationFrames, 10));
        brand->AddComponent<VumoMesh::MeshAnimator>();
    }
    // Set last, because the frame is clamped to the animation found at this moment: without an
    // animator in place it would be stored as 0.
    intro->SetBrandAudioFrame(g_Setup.brandFrame);
}

void BuildTitle(engine::Scene) {
    auto root = GameObject::Create("Title");
    auto title = root->AddComponent<TitleSceneController>();
    title->SetNextScene(Scene(kIntro));
    title->SetShouldPreloadNextScene(false);
    if (g_Setup.withMusic) title->m_Music = hosting_test::MakeClip("music", 48000 * 4);
    // Null by default, and the title then moves on to its next scene; with a game set, it tries to
    // enter that game.
    title->m_ContentInfo = g_Setup.titleGame;
}

class FlowSceneTest : public hosting_test::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        UseManualAudio();
        g_Setup = SceneSetup();
    }
    void TearDown() override {
        g_Setup = SceneSetup();
        ShellFixture::TearDown();
    }
    // Starts the shell and goes to the scene (the intro or the title) with the fade.
    void StartAt(const char* path) {
        StartShell();
        SceneManager::RegisterScene(kIntro, &BuildIntro);
        SceneManager::RegisterScene(kTitle, &BuildTitle);
        auto navigator = VumoNavigation::SceneNavigator::Instance();
        navigator->NavigateToScene(Scene(path), nullptr, nullptr, nullptr, true, true);
        // The navigator can still report ready on the home scene right after the request, so the
        // wait also demands that the current scene is no longer Home. A failed assertion here
        // leaves this helper but not the calling test.
        ASSERT_TRUE(
            FramesUntil([&] { return navigator->IsReady() && CurrentScene() && CurrentScene()->name() != "Home"; }));
    }
    template <class T>
    Ref<T> Controller() {
        // Looks on the root object of the current scene, where the builders put their controllers.
        // The result is null with no scene or with a scene of another kind.
        auto scene = CurrentScene();
        return scene ? scene->GetComponent<T>() : nullptr;
    }
    int Players(const std::string& holder) {
        // Needs a current scene. The count goes by object name, each match adding 1, so a second
        // music player would be seen even though the controller refers to a single one.
        auto scene = CurrentScene();
        int n = 0;
        for (auto& t : scene->GetComponentsInChildren<Transform>(true)) n += t->gameObject()->name() == holder;
        return n;
    }
    float Volume() { return VumoAudio::AudioManager::Instance()->Volume(); }
};

TEST_F(FlowSceneTest, TheBrandSoundStartsOnceAtItsFrameAndTheIntroMovesOnWhenTheAnimationStops) {
    StartAt(kIntro);
    auto intro = Controller<IntroSceneController>();
    ASSERT_TRUE(intro);
    std::vector<int> framesWithSound;
    auto animator = intro->IntroAnimator();
    ASSERT_TRUE(animator);
    // Eight animation frames at 10 per second last 0.8 s, about 48 ticks, so the limit of 200 is
    // reached only if the intro fails to move on.
    for (int i = 0; i < 200 && CurrentScene() && CurrentScene()->name() == "Intro"; ++i) {
        // Records the animation frame on the first pass that finds the player; the emptiness check
        // keeps later passes from adding to it.
        if (intro->BrandAudioPlayer && framesWithSound.empty()) framesWithSound.push_back(animator->CurrentIndex());
        Frames(1);
    }
    ASSERT_EQ(framesWithSound, std::vector<int>{3}) << "the sound began at the configured frame";
    EXPECT_EQ(CurrentScene()->name(), "Title") << "moved on when the animation stopped";
}

TEST_F(FlowSceneTest, TheBrandFrameIsClampedToTheAnimation) {
    struct Case {
        bool animator;
        int asked, stored;
    };
    // With eight frames the last index is 7, so 99 is stored as 7 and -4 as 0. Without an animator
    // there is no range to clamp to, and 5 becomes 0.
    for (const Case& c : {Case{true, 99, 7}, Case{true, -4, 0}, Case{false, 5, 0}}) {
        g_Setup.withAnimator = c.animator;
        g_Setup.brandFrame = c.asked;
        auto root = GameObject::Create("Intro");
        auto intro = root->AddComponent<IntroSceneController>();
        if (c.animator) {
            root->AddComponent<VumoMesh::MeshAnimationSource>(hosting_test::MakeMeshAnimation(8, 10));
            root->AddComponent<VumoMesh::MeshAnimator>();
        }
        intro->SetBrandAudioFrame(c.asked);
        EXPECT_EQ(intro->BrandAudioFrame(), c.stored) << c.asked;
        Object::DestroyImmediate(root);
    }
}

TEST_F(FlowSceneTest, ATouchSkipsTheIntroButNotWhenItReceivesNoTouches) {
    g_Setup.animationFrames = 200; // twenty seconds: only a touch moves on
    StartAt(kIntro);
    auto intro = Controller<IntroSceneController>();
    intro->SetReceiveTouches(false);
    auto touch = std::make_shared<VumoTouch::Touch>();
    Frames(10);
    EXPECT_EQ(CurrentScene()->name(), "Intro");
    intro->SetReceiveTouches(true);
    // The handler is called directly, without the dispatcher. It returns false and still starts
    // the move to the title, which the next line waits for.
    EXPECT_FALSE(intro->OnTouchBegan(touch)) << "the touch is never claimed";
    ASSERT_TRUE(FramesUntil([&] { return CurrentScene()->name() == "Title"; }));
}

TEST_F(FlowSceneTest, TheTitleMusicFadesInAndTheStartButtonFadesItOutAndMovesOn) {
    StartAt(kTitle);
    auto title = Controller<TitleSceneController>();
    ASSERT_TRUE(title);
    ASSERT_TRUE(title->MusicPlayer) << "started one frame into the transition in";
    EXPECT_TRUE(title->MusicPlayer->Source()->loop());
    EXPECT_TRUE(title->MusicPlayer->DontPool);
    Frames(60);
    EXPECT_NEAR(Volume(), 1.0f, 0.05f) << "faded in over a second";
    // The music is already running from the transition in, so this is the second start.
    title->StartMusic();
    EXPECT_EQ(Players("TitleMusic"), 1) << "starting twice reuses the one player";
    Frames(60);

    title->StopMusicAndNavigateToNextScene();
    Frames(15); // a quarter second: half way out
    // The band around one half is wide because the exact value depends on the frame in which the
    // fade began.
    EXPECT_GT(Volume(), 0.2f);
    EXPECT_LT(Volume(), 0.8f);
    ASSERT_TRUE(FramesUntil([&] { return CurrentScene()->name() == "Intro"; }));
    // The master volume is shared with the scenes that follow, so leaving it at the faded value
    // would silence them.
    EXPECT_FLOAT_EQ(Volume(), 1.0f) << "restored before moving on";
}

TEST_F(FlowSceneTest, ATitleWithoutMusicStillFadesAndMovesOn) {
    g_Setup.withMusic = false;
    StartAt(kTitle);
    auto title = Controller<TitleSceneController>();
    Frames(5);
    EXPECT_FALSE(title->MusicPlayer);
    EXPECT_EQ(Players("TitleMusic"), 0);
    // With no player to stop, the fade must still run to its end, since moving on waits for it.
    title->StopMusicAndNavigateToNextScene();
    ASSERT_TRUE(FramesUntil([&] { return CurrentScene()->name() == "Intro"; }));
    EXPECT_FLOAT_EQ(Volume(), 1.0f);
}

TEST_F(FlowSceneTest, ATitleWithAGameEntersItOrMovesOnWhenTheNavigatorRefuses) {
    for (bool refused : {false, true}) {
        SCOPED_TRACE(refused);
        // Set again on each pass, because the SetUp at the end of the loop body clears it.
        g_Setup.titleGame = Game("Dolbo");
        if (!refused) {
            StartAt(kTitle);
        } else {
            StartAt(kTitle);
            // Forced only after StartAt, as the shell's start asserts the Project state. In the
            // Content state the request to enter the game is refused, and the title falls back to
            // its next scene.
            Navigator()->SetState(PipkinApp::Project::ProjectNavigatorState::Content); // inside a game: refused
        }
        Controller<TitleSceneController>()->StopMusicAndNavigateToNextScene();
        if (!refused) {
            ASSERT_TRUE(WaitFor(PipkinApp::Project::ProjectNavigatorState::Content));
            EXPECT_EQ(CurrentScene()->name(), "SkinnySceneController Dolbo");
        } else {
            ASSERT_TRUE(FramesUntil([&] { return CurrentScene()->name() == "Intro"; }));
        }
        // Each pass needs a fresh shell, so the fixture is cycled by hand. The closing SetUp pairs
        // with the TearDown that the test framework runs after the test.
        TearDown();
        SetUp();
    }
}

} // namespace
