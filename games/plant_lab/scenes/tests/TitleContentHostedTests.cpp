// The title as the app builds it from the game's content: the camera's, the logo's and each logo
// part's clips; the logo's parts take a finger only once its intro is over and play their clips for
// it; the leaves rustle, the music plays while the title waits and stops at play, whose sound goes on
// into the loader.
#include "games/plant_lab/kit/SoundOverScenes.h"
#include "games/plant_lab/scenes/SceneController.h"
#include "games/plant_lab/scenes/TitleScenes.h"
#include "games/plant_lab/scenes/tests/PlantTitleFixture.h"

#include "menu/scene/MenuScene.h"

#include "app/startup/tests/HeardSounds.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"

#include <gtest/gtest.h>

#include <string>

namespace Gruvio {
namespace {

class TitleContentHosted : public PlantTitleFixture {
protected:
    void RegisterGame() override { RegisterLabScenes(); }
    const char* HomeScene() const override { return PipkinBundle::Menu::Scene::kMenuScene; }

    static engine::Ref<LogoInteractiveObject> Part(const std::string& name) {
        auto go = engine::GameObject::Find(name);
        return go ? go->GetComponent<LogoInteractiveObject>() : nullptr;
    }
    // Where a logo part's middle shows on screen.
    static engine::Vector2 OnScreen(const engine::Ref<LogoInteractiveObject>& part) {
        const auto at = part->collider->transform()->TransformPoint(part->collider->center());
        const auto p = engine::Camera::main()->WorldToScreenPoint(at);
        return {p.x, p.y};
    }
    static bool Plays(const engine::Ref<LogoInteractiveObject>& part, const std::string& clip) {
        auto animation = part->GetComponent<engine::Animation>();
        return animation && animation->IsPlaying(clip);
    }
    static bool HasMesh(const std::string& name) {
        auto go = engine::GameObject::Find(name);
        auto filter = go ? go->GetComponent<engine::MeshFilter>() : nullptr;
        return filter && filter->sharedMesh();
    }
};

TEST_F(TitleContentHosted, TheLogoPartsTakeAFingerOnlyAfterTheIntroAndPlayTheirFourClips) {
    EnterGame("Gruvio");
    ASSERT_TRUE(FramesUntil([] { return TitleController::Current() && Logo::Instance(); }, 20.0));
    auto title = TitleController::Current();
    // The scene's content: every model and clip the title names.
    for (const char* model : {"TitleLogoFlask", "TitleLogoBanner", "Pupil", "UpperLid", "LowerLid", "TitleEyeWhite"})
        EXPECT_TRUE(HasMesh(model)) << model;
    auto camera = title->titleCamera->GetComponent<engine::Animation>();
    ASSERT_TRUE(camera);
    EXPECT_TRUE(camera->HasClip(TitleCamera::kIntroClip) && camera->HasClip(TitleCamera::kLoopClip));
    EXPECT_NEAR(title->titleCamera->IntroLength(), 1.5f, 1e-4f);
    EXPECT_TRUE(title->logo->animation->HasClip(Logo::_introAnim) && title->logo->animation->HasClip(Logo::_bumpAnim));
    ASSERT_EQ(title->logo->interactiveObjects().size(), 3u) << "the sprout and the two flowers";
    for (const auto& part : title->logo->interactiveObjects()) {
        auto animation = part->GetComponent<engine::Animation>();
        ASSERT_TRUE(animation) << part->gameObject()->name();
        for (const auto* clip : {&part->idleClip, &part->onTouchDownClip, &part->onTouchUpClip, &part->onTouchOutClip})
            EXPECT_TRUE(animation->HasClip(*clip)) << part->gameObject()->name() << " " << *clip;
        EXPECT_FALSE(part->collider->enabled()) << "touches are tested against the stored bounds";
        EXPECT_TRUE(HasMesh(part->gameObject()->name()));
    }

    // A finger on the sprout while the logo still pops up: not taken.
    auto sprout = Part("Sprout");
    ASSERT_TRUE(sprout);
    ASSERT_FALSE(title->logo->isIdling());
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, OnScreen(sprout));
    Frames(2);
    EXPECT_FALSE(sprout->HoldsTouch());
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, OnScreen(sprout));
    Frames(2);

    // Once the intro is over the parts idle; the sprout bends under a finger, springs back up when
    // it lifts and idles again.
    ASSERT_TRUE(FramesUntil([&] { return title->logo->isIdling(); }, 5.0));
    Frames(20);
    EXPECT_TRUE(Plays(sprout, sprout->idleClip));
    {
        const auto at = OnScreen(sprout);
        EXPECT_TRUE(sprout->Hits(engine::Camera::main()->ScreenPointToRay({at.x, at.y, 0.0f}))) << at.x << "," << at.y;
    }
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, OnScreen(sprout));
    Frames(3);
    EXPECT_TRUE(sprout->HoldsTouch() && sprout->IsOn());
    EXPECT_TRUE(Plays(sprout, sprout->onTouchDownClip));
    EXPECT_FALSE(Part("FlowerLeft")->HoldsTouch()) << "one part per touch";
    // Slid off it: out; lifted away: let go, and idle again.
    engine::Input::InjectTouch(0, engine::TouchPhase::Moved, {20.0f, 20.0f});
    Frames(3);
    EXPECT_FALSE(sprout->IsOn());
    EXPECT_TRUE(Plays(sprout, sprout->onTouchOutClip));
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, {20.0f, 20.0f});
    Frames(3);
    EXPECT_FALSE(sprout->HoldsTouch());
    ASSERT_TRUE(FramesUntil([&] { return Plays(sprout, sprout->idleClip); }, 2.0));

    // Tapped: down, then up.
    auto flower = Part("FlowerRight");
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, OnScreen(flower));
    Frames(3);
    EXPECT_TRUE(flower->HoldsTouch());
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, OnScreen(flower));
    Frames(2);
    EXPECT_FALSE(flower->HoldsTouch());
    EXPECT_TRUE(Plays(flower, flower->onTouchUpClip));
}

TEST_F(TitleContentHosted, LeavesRustleMusicPlaysUntilPlayAndPlaysSoundGoesOnIntoTheLoader) {
    engine::AudioTrace::Start();
    EnterTitle();
    auto title = TitleController::Current();
    ASSERT_TRUE(title->mainAudioLoop && title->leafFadeAudio && title->playButtonSound);
    EXPECT_TRUE(pipkin_test::Heard(".*titleLeafFade.*")) << pipkin_test::HeardClips();
    EXPECT_TRUE(title->isPlayingMusic());
    EXPECT_TRUE(title->musicSounds());
    EXPECT_TRUE(pipkin_test::Heard(".*titleMusic.*")) << pipkin_test::HeardClips();

    TapScreen(PlayButtonOnScreen());
    EXPECT_FALSE(title->isPlayingMusic());
    EXPECT_FALSE(title->musicSounds()) << "the music falls off";
    Frames(2);
    EXPECT_TRUE(pipkin_test::Heard(".*titlePlayButton.*")) << pipkin_test::HeardClips();
    auto sound = engine::GameObject::Find("PlayButtonSound");
    ASSERT_TRUE(sound);
    const float duration = sound->GetComponent<SoundOverScenes>()->duration;
    // The title fades out in 0.5 + 0.64 s and the sound rings on into the loader; it goes once it
    // has sounded.
    EXPECT_GT(duration, 1.3f);
    ASSERT_TRUE(FramesUntil([] { return SceneController::previousLoadedSceneName == TitleScenes::kLoader; }, 5.0));
    EXPECT_FALSE(TitleController::Current());
    sound = engine::GameObject::Find("PlayButtonSound");
    ASSERT_TRUE(sound) << "kept over the load";
    EXPECT_TRUE(sound->GetComponent<engine::AudioSource>()->isPlaying());
    ASSERT_TRUE(FramesUntil([] { return !engine::GameObject::Find("PlayButtonSound"); }, duration + 1.0));
}

} // namespace
} // namespace Gruvio
