// The start menu's controller in a small scene built here: the camera idle and the interface's
// intro with anti-aliasing on and off, the exit after panOutTime with the white fade asked for at
// once, the play button's press (gone for good, the corner buttons away, the background kept at
// its offset from the panning camera), the back key quitting in every state, the music on resume,
// and the menu's statics with the game's reset.
#include "games/character_maker/show/MenuScene.h"

#include "games/character_maker/base/SceneFlow.h"
#include "games/character_maker/base/Statics.h"

#include "games/kit/sprite_ui/UIAtlas.h"
#include "games/kit/sprite_ui/UIButtonMessage.h"
#include "games/kit/tween/UIButtonScale.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/MessageTable.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeOf.h"
#include "engine/input/Input.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/SdlEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Dolbo {
namespace {

using engine::GameObject;
using engine::Ref;

// What the white plane was asked to do.
class FadeRecorder : public engine::Component {
public:
    // Static, so tests can read the count without a handle on the plane. It outlives each test,
    // which is why SetUp puts it back to 0.
    static inline int fades = 0;
    void FadeToWhite() { ++fades; }
};

// A clip without any curves: only its name, length and wrap mode matter here, since the tests
// watch when clips play and not what they move.
Ref<engine::AnimationClip> EmptyClip(const std::string& name, float seconds,
                                     engine::WrapMode wrap = engine::WrapMode::Once) {
    auto clip = engine::MakeRef<engine::AnimationClip>();
    clip->SetName(name);
    clip->SetLength(seconds);
    clip->SetWrapMode(wrap);
    return clip;
}

class StartMenu : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::AudioEngine::SetManualRender(true);
        // Both registrations come before any scene is built: the type makes the recorder known to
        // the engine, and the table entry ties the name "FadeToWhite" to its method, so a message
        // sent by name can reach it.
        engine::TypeRegistry::Register<FadeRecorder>();
        engine::MessageTable::Register<FadeRecorder>("FadeToWhite", &FadeRecorder::FadeToWhite);
        FadeRecorder::fades = 0;
        // The scene the menu leaves for is reduced to one object named "Empty". Finding that
        // object is how Left() knows the change of scene has happened.
        engine::SceneManager::RegisterScene(ScenePath(SceneNames::EmptySceneBeforeLoader),
                                            [](engine::Scene) { GameObject::Create("Empty"); });
        // The scene carries the menu's own name and is made active before Build, so the objects
        // created there belong to it.
        engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene(SceneNames::MenuScene));
    }

    // The menu's scene: the camera with its idle and the controller, the interface's intro on
    // "GUI" (inactive), the play button with its pulsing art, the corner buttons, the white
    // plane, the background and the music.
    Ref<MenuScene> Build(float panOutTime, bool antiAliasing, float idleSeconds = 1.0f) {
        engine::QualitySettings::SetAntiAliasing(antiAliasing ? 2 : 0);
        auto camera = GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        camera->transform()->SetPosition({0.0f, 0.4f, -1.5f});
        auto idle = camera->AddComponent<engine::Animation>();
        idle->AddClip(EmptyClip(MenuScene::kCameraIdleClip, idleSeconds), MenuScene::kCameraIdleClip);
        // Automatic play is off on this and the other two animations, so a clip seen playing was
        // started by the controller and not by the engine.
        idle->SetPlayAutomatically(false);
        auto gui = GameObject::Create("GUI");
        auto guiAnim = gui->AddComponent<engine::Animation>();
        guiAnim->SetClip(EmptyClip("GuiIntro", 0.6f));
        guiAnim->SetPlayAutomatically(false);
        auto play = GameObject::Create("PlayButton");
        play->transform()->SetParent(gui->transform(), false);
        play->AddComponent<engine::BoxCollider>();
        play->AddComponent<GamesKit::UIButtonScale>();
        auto message = play->AddComponent<GamesKit::UIButtonMessage>();
        // The press travels by name: the button sends "ButtonPlay" to the camera object, and the
        // MenuScene added to it below receives it.
        message->target = camera;
        message->functionName = "ButtonPlay";
        auto art = GameObject::Create("PlayButtonArt");
        art->transform()->SetParent(play->transform(), false);
        auto pulse = art->AddComponent<engine::Animation>();
        pulse->SetClip(EmptyClip("PlayButtonIdle", 1.2f, engine::WrapMode::Loop));
        pulse->SetPlayAutomatically(false);
        for (const char* name : {"AndroidSettingsButton", "ForParentsButton"})
            GameObject::Create(name)->transform()->SetParent(gui->transform(), false);
        // Switched off only after its children are in place, so the play button and the corner
        // buttons are hidden with it until the controller shows the interface.
        gui->SetActive(false);
        GameObject::Create("WhitePlane")->AddComponent<FadeRecorder>();
        background = GameObject::Create("Background");
        background->transform()->SetPosition({1.0f, 2.0f, 3.0f});
        auto music = GameObject::Create("Music")->AddComponent<engine::AudioSource>();
        // 2205 samples at 22050 a second are a tenth of a second of sound. It loops, so
        // isPlaying() stays true until something stops it.
        const std::vector<float> samples(2205, 0.1f);
        music->SetClip(engine::AudioClip::Create("tune", 1, 22050, samples));
        music->SetLoop(true);

        // The controller comes last, when the objects it works with exist. Its fields are filled
        // before the next frame is stepped, and its start runs in that frame.
        auto menu = camera->AddComponent<MenuScene>();
        menu->camTrans = camera->transform();
        menu->bgTrans = background->transform();
        menu->guiAnim = guiAnim;
        menu->playButtonAnim = pulse;
        menu->panOutTime = panOutTime;
        // Quitting is only counted, so the test process lives on and a second quit can be seen.
        menu->hooks.quit = [this] { ++quits; };
        return menu;
    }

    static bool Left() { return static_cast<bool>(GameObject::Find("Empty")); }

    // Press and release each get a frame of their own. Without the release the key would still be
    // down at the next call, and the second press would not count as new.
    void BackKey() {
        engine::Input::ProcessEvent(engine::testing::Key(SDL_KEYDOWN, SDLK_ESCAPE));
        Frames(1);
        engine::Input::ProcessEvent(engine::testing::Key(SDL_KEYUP, SDLK_ESCAPE));
        Frames(1);
    }

    Ref<GameObject> background;
    int quits = 0;
};

TEST_F(StartMenu, TheCameraIdleRestartsTheIntroEachTimeItEndsButNeverPlaysWithoutAntiAliasing) {
    struct Case {
        bool antiAliasing;
        int introStarts;
    };
    // Over 3.5 s with a camera idle of 1 s: four starts with anti-aliasing, exactly one without.
    for (const Case c : {Case{true, 4}, Case{false, 1}}) {
        SCOPED_TRACE(c.antiAliasing ? "anti-aliasing on" : "anti-aliasing off");
        // A pan of 100 s puts the menu's exit far beyond the 3.5 s watched, so the scene stays in
        // place for the whole count.
        auto menu = Build(100.0f, c.antiAliasing);
        auto own = menu->GetComponent<engine::Animation>();
        int starts = 0, idleFrames = 0;
        float last = -1.0f;
        // 210 frames at 60 a second are 3.5 s. With a camera idle of 1 s the intro starts at about
        // 0, 1, 2 and 3 s, which gives the four starts.
        for (int f = 0; f < 210; ++f) {
            Frames(1);
            auto* state = menu->guiAnim->GetStateAt(0);
            const bool playing = menu->guiAnim->isPlaying();
            // A start is either the first playing frame after a silent one, where last is -1, or a
            // clip time lower than the frame before. The second case catches a restart that comes
            // before the clip has ended.
            if (playing && state && (last < 0.0f || state->time() < last)) ++starts;
            // The 0.6 s intro is over before the next restart at 1 s, so last falls back to -1 in
            // between and the next playing frame counts as a start.
            last = playing && state ? state->time() : -1.0f;
            idleFrames += own->IsPlaying(MenuScene::kCameraIdleClip);
        }
        EXPECT_EQ(starts, c.introStarts);
        EXPECT_EQ(idleFrames > 0, c.antiAliasing) << "cameraStartIdle played";
        EXPECT_TRUE(menu->guiAnim->gameObject()->activeSelf());
        EXPECT_TRUE(menu->playButtonAnim->isPlaying()) << "the play button's idle, a second after the intro";
        // The second case builds objects with the same names, so the first case's must be gone at
        // once; otherwise a search by name could return an old one.
        for (auto& go : engine::SceneManager::GetActiveScene().GetRootGameObjects())
            engine::Object::DestroyImmediate(go);
    }
}

TEST_F(StartMenu, WithTheDefaultPanTheFadeIsAskedAtOnceAndTheMenuLeavesAfterATenthOfASecond) {
    // With 0.1 s of pan the fade's lead time is longer than the whole wait, so the delay before
    // the fade comes out negative. The frame checks below show that this means the next frame, not
    // the same one.
    auto menu = Build(0.1f, true);
    Frames(1); // the start
    EXPECT_EQ(FadeRecorder::fades, 0);
    Frames(1);
    EXPECT_EQ(FadeRecorder::fades, 1) << "a wait below zero ends at the next frame";
    // Five frames in all are 0.083 s, still short of the 0.1 s exit, so the menu must not have
    // left yet.
    Frames(3);
    EXPECT_FALSE(Left());
    ASSERT_TRUE(FramesUntil(&Left, 1.0));
    EXPECT_GE(engine::Time::time(), 0.1f);
    EXPECT_LT(engine::Time::time(), 0.2f);
}

TEST_F(StartMenu, PlayCannotBePressedTwiceAndTheBackgroundKeepsItsOffsetDuringThePan) {
    auto menu = Build(4.0f, true);
    // 70 frames are 1.17 s, past the 0.6 s intro, so the button is visible and its message can be
    // sent.
    Frames(70); // the intro has shown the buttons
    auto play = GameObject::Find("PlayButton");
    ASSERT_TRUE(play->activeInHierarchy());
    // Taken before the press, while the camera is at rest, so it is the offset the pan has to
    // keep.
    const auto offset = background->transform()->position() - menu->camTrans->position();
    ASSERT_TRUE(play->GetComponent<GamesKit::UIButtonMessage>()->Send());
    EXPECT_TRUE(menu->playPressed);
    EXPECT_EQ(menu->exitsScheduled(), 2) << "the start's exit and the button's";
    // These checks follow the press without a frame between, so the collider and both scripts must
    // be dealt with inside the call itself. A removal put off to the end of the frame would still
    // be visible here.
    EXPECT_FALSE(play->GetComponent<engine::BoxCollider>());
    EXPECT_FALSE(play->GetComponent<GamesKit::UIButtonScale>());
    EXPECT_FALSE(play->GetComponent<GamesKit::UIButtonMessage>()->enabled());
    EXPECT_FALSE(play->GetComponent<GamesKit::UIButtonMessage>()->Send()) << "its message is off";
    EXPECT_FALSE(menu->playButtonAnim->isPlaying());
    EXPECT_FALSE(menu->GetComponent<engine::Animation>()->isPlaying()) << "the camera idle stopped";
    for (const char* name : {"AndroidSettingsButton", "ForParentsButton"})
        EXPECT_FALSE(GameObject::Find(name)) << name << " gone";
    // The direct call goes round the disabled message, so it is the menu's own state that has to
    // refuse the second press. The count staying at 2 shows that no third exit was added.
    menu->ButtonPlay(play); // by hand: the way is taken already
    EXPECT_EQ(menu->exitsScheduled(), 2);

    // The pan: the camera moves toward x = -1.8, the background with it on all three axes.
    Frames(50);
    // The camera began at x = 0, so a negative x proves that the pan is under way. Without this
    // the offset checks would also pass with both objects standing still.
    EXPECT_LT(menu->camTrans->position().x, 0.0f);
    const auto now = background->transform()->position() - menu->camTrans->position();
    EXPECT_NEAR(now.x, offset.x, 1e-4f);
    EXPECT_NEAR(now.y, offset.y, 1e-4f);
    EXPECT_NEAR(now.z, offset.z, 1e-4f);
    // 100 frames after the press are 1.67 s, so the button's shrink and spin have long ended and
    // their final values can be read.
    Frames(50); // past 0.7 s
    EXPECT_NEAR(play->transform()->localScale().x, 0.0f, 1e-4f) << "shrunk away";
    EXPECT_NEAR(play->transform()->localEulerAngles().z, 40.0f, 0.5f) << "the spin's last step";
    // The first exit due (the start's, 4 s after the start) leaves; the button's finds the way
    // taken.
    EXPECT_FALSE(Left());
    // By now 170 frames, 2.83 s, have passed, so the start's exit at 4 s is about 1.2 s away. The
    // button's exit, asked for at 1.17 s, would come at about 5.2 s; the bound of 4.2 s below
    // therefore tells which of the two left.
    ASSERT_TRUE(FramesUntil(&Left, 3.0));
    EXPECT_LT(engine::Time::time(), 4.2f);
}

TEST_F(StartMenu, TheBackKeyQuitsInEveryState) {
    // The whole test runs 16 frames, about 0.27 s, so the 3 s exit cannot take the menu away
    // before the second press of the key.
    auto menu = Build(3.0f, true);
    Frames(2);
    BackKey();
    EXPECT_EQ(quits, 1) << "while idling";
    // Called by hand in place of a message, to put the menu into its pan before the key is pressed
    // again.
    menu->ButtonPlay(GameObject::Find("PlayButton"));
    Frames(10);
    BackKey();
    EXPECT_EQ(quits, 2) << "during the pan";
}

TEST_F(StartMenu, ResumingAppliesTheMusicPreferenceAfterTheTwoCallbacks) {
    auto menu = Build(100.0f, true);
    Frames(2);
    auto music = GameObject::Find("Music")->GetComponent<engine::AudioSource>();
    EXPECT_TRUE(music->isPlaying()) << "started as the menu starts, the key absent";
    std::vector<std::string> calls;
    // Both callbacks write to one list, so the comparison below checks their order as well as
    // their number.
    MenuSceneState::MusicSettingChangeCallback = [&] { calls.push_back("music"); };
    MenuSceneState::SoundSettingChangeCallback = [&] { calls.push_back("sound"); };

    engine::PlayerPrefs::SetInt(MenuScene::kMusicEnabledKey, 0);
    menu->OnApplicationPause(true);
    EXPECT_TRUE(calls.empty()) << "pausing does nothing";
    menu->OnApplicationPause(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"music", "sound"}));
    EXPECT_EQ(music->volume(), 0.0f);
    // Stopped by hand first, so that the next resume would show a restart if the muted preference
    // allowed one.
    music->Stop();
    menu->OnApplicationPause(false);
    EXPECT_FALSE(music->isPlaying()) << "muted, not restarted";

    // Deleting the key, not writing 1, tests the default: an absent preference has to count as
    // music on.
    engine::PlayerPrefs::DeleteKey(MenuScene::kMusicEnabledKey);
    menu->OnApplicationPause(false);
    EXPECT_EQ(music->volume(), 1.0f);
    EXPECT_TRUE(music->isPlaying()) << "the key absent: full volume, restarted";

    // The music button turns the preference over.
    menu->ButtonMusic(nullptr);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(MenuScene::kMusicEnabledKey, 1), 0);
    EXPECT_FALSE(music->isPlaying());
    menu->ButtonMusic(nullptr);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(MenuScene::kMusicEnabledKey, 1), 1);
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(StartMenu, TheMenusStaticsComeBackWithTheGamesReset) {
    EXPECT_EQ(MenuScene::activeScene, "Menu");
    // All three statics are moved off their initial values first, so the checks after the reset
    // cannot pass on values that were never changed.
    MenuScene::activeScene = MenuSceneState::kInGame;
    MenuScene::MusicSettingChangeCallback = [] {};
    MenuScene::SoundSettingChangeCallback = [] {};
    ResetStatics();
    EXPECT_EQ(MenuScene::activeScene, "Menu");
    EXPECT_FALSE(MenuScene::MusicSettingChangeCallback);
    EXPECT_FALSE(MenuScene::SoundSettingChangeCallback);
}

TEST_F(StartMenu, WithoutItsAtlasTheReferenceKeepsNoReplacement) {
    auto menu = GameObject::Create("Main Camera")->AddComponent<MenuScene>();
    EXPECT_FALSE(menu->loadedAtlas()) << "no scoped asset map here: nothing loaded, nothing reported";
}

} // namespace
} // namespace Dolbo
