// The editor's sounds as a child meets them, the game hosted by the app with its built package:
// every sound list and interface clip filled, each sound below the mixer's -1 dBFS ceiling at the
// volume it plays at; the music looping in the editor when the music preference allows it (absent
// or 1), silent and not started when it is 0, and gone once the editor is left; and the character's
// voice held back while its face has no mouth, while its scratching is heard.
#include "games/character_maker/base/SceneFlow.h"
#include "games/character_maker/character/AnimControl.h"
#include "games/character_maker/character/Animation3D.h"
#include "games/character_maker/editor/UserInteraction.h"
#include "games/character_maker/scenes/GameScenes.h"

#include "app/startup/tests/HostedGameFixture.h"
#include "menu/scene/MenuScene.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace Dolbo {
namespace {

using engine::AudioClip;
using engine::Ref;

class EditorSoundsHosted : public pipkin_test::HostedGameFixture {
protected:
    void RegisterGame() override { RegisterCharacterMakerScenes(); }
    const char* HomeScene() const override { return PipkinBundle::Menu::Scene::kMenuScene; }

    void EnterEditor() {
        EnterGame("Dolbo");
        ASSERT_TRUE(FramesUntil(
            [] {
                return engine::SceneManager::GetActiveScene().name() == SceneNames::EditCharacter &&
                       engine::GameObject::Find("Character");
            },
            60.0));
        // The sounds arrive over the editor's first frames.
        ASSERT_TRUE(FramesUntil(
            [] {
                auto music = engine::GameObject::Find("Music")->GetComponent<engine::AudioSource>();
                auto catalogue = engine::GameObject::Find("Character")->GetComponent<Animation3D>();
                for (std::string_view name : Animation3D::SoundListNames())
                    if (catalogue->SoundList(name)->empty()) return false;
                return music->clip() != nullptr;
            },
            30.0));
    }
    void Leave() {
        LeaveEditor();
        ASSERT_TRUE(WaitFor(State::Project));
        Frames(10);
    }

    // The loudest sample of a clip.
    static float Peak(const Ref<AudioClip>& clip) {
        float peak = 0.0f;
        if (auto data = clip ? clip->data() : nullptr)
            for (float v : data->mixerData()) peak = std::max(peak, std::abs(v));
        return peak;
    }
    // Sources playing one of the clips now (the mixer is rendered by hand here, so none ends).
    static int Playing(const AudioClipList& clips) {
        int n = 0;
        for (auto& s : engine::Object::FindObjectsOfType<engine::AudioSource>(true))
            n += s->isPlaying() && std::find(clips.begin(), clips.end(), s->clip()) != clips.end();
        return n;
    }
};

TEST_F(EditorSoundsHosted, EverySoundIsFilledAtASaneLevelAndTheMusicFollowsItsPreference) {
    struct Visit {
        const char* name;
        std::optional<int> musicPreference;
        bool musicPlays;
    };
    const Visit visits[] = {{"no music preference", std::nullopt, true}, {"music switched off", 0, false}};
    for (const Visit& visit : visits) {
        SCOPED_TRACE(visit.name);
        if (visit.musicPreference) engine::PlayerPrefs::SetInt("dolbo_music_enabled", *visit.musicPreference);
        else engine::PlayerPrefs::DeleteKey("dolbo_music_enabled");
        EnterEditor();

        auto character = engine::GameObject::Find("Character");
        auto catalogue = character->GetComponent<Animation3D>();
        ASSERT_TRUE(catalogue);
        for (std::string_view name : Animation3D::SoundListNames()) {
            SCOPED_TRACE(std::string(name));
            const auto list = catalogue->SoundList(name);
            ASSERT_FALSE(list->empty()) << "filled from the package";
            for (const auto& clip : *list) {
                ASSERT_TRUE(clip);
                EXPECT_LT(Peak(clip), engine::Mixer::kLimiterCeiling) << clip->name();
            }
        }
        auto controller = engine::GameObject::Find("UI")->GetComponent<UserInteraction>();
        ASSERT_TRUE(controller);
        const Ref<AudioClip>* clips[] = {
            &controller->palettebOpenClip,  &controller->palettebCloseClip,  &controller->toolsBGInClip,
            &controller->toolsBGOutClip,    &controller->toolsButtonsInClip, &controller->toolsButtonsOutClip,
            &controller->toolsPapersInClip, &controller->toolsPapersOutClip, &controller->charTapClip,
            &controller->stickerJump,       &controller->menuButtonClip,     &controller->colorPickerButtonClip,
            &controller->facepartTakeClip,  &controller->facepartTake2Clip,  &controller->facepartAwayClip,
            &controller->stampTakeClip,     &controller->cameraClip,         &controller->buttonUpClip};
        for (const Ref<AudioClip>* clip : clips) {
            ASSERT_TRUE(*clip) << "interface clip " << (clip - clips[0]);
            EXPECT_LT(Peak(*clip), engine::Mixer::kLimiterCeiling) << (*clip)->name();
        }

        auto music = controller->musicSource;
        ASSERT_TRUE(music) << "the controller found the \"Music\" source";
        ASSERT_TRUE(music->clip()) << "the editor's music";
        EXPECT_TRUE(music->loop());
        EXPECT_EQ(music->isPlaying(), visit.musicPlays);
        EXPECT_EQ(music->volume() > 0.0f, visit.musicPlays);
        EXPECT_LT(Peak(music->clip()), engine::Mixer::kLimiterCeiling) << "at the full volume it plays at";

        const Ref<AudioClip> musicClip = music->clip();
        Leave();
        EXPECT_EQ(Playing({musicClip}), 0) << "the music ends with the editor";
    }
}

TEST_F(EditorSoundsHosted, WithoutAMouthTheCharactersVoiceIsHeldBackWhileItsScratchingIsHeard) {
    EnterEditor();
    ASSERT_FALSE(engine::GameObject::FindWithTag("Mouth")) << "a new character has no face yet";
    auto control = engine::GameObject::Find("Character")->GetComponent<AnimControl>();
    auto catalogue = engine::GameObject::Find("Character")->GetComponent<Animation3D>();
    ASSERT_TRUE(control && catalogue);

    // A giggle is a voice, due at once.
    const AudioClipList giggles = *catalogue->SoundList("idle5GiggleClip");
    ASSERT_TRUE(Animation3D::CharacterIdle5Giggle->isVoiceSound);
    control->Play3D(Animation3D::CharacterIdle5Giggle, false);
    Frames(30);
    EXPECT_EQ(Playing(giggles), 0) << "no mouth, no voice";
    EXPECT_FALSE(control->hasPlayedSound);

    // Scratching a leg is no voice; it is due 0.8 s in.
    const AudioClipList scratches = *catalogue->SoundList("characterIdle4LegScratchClip");
    ASSERT_FALSE(Animation3D::CharacterIdle4LegScratch->isVoiceSound);
    control->Play3D(Animation3D::CharacterIdle4LegScratch, false);
    Frames(30);
    EXPECT_EQ(Playing(scratches), 0) << "not yet due";
    Frames(30);
    EXPECT_EQ(Playing(scratches), 1);
    Leave();
}

} // namespace
} // namespace Dolbo
