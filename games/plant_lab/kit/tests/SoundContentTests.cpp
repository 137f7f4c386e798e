// The plant lab's sounds as the game's bundle holds them: the interface's clicks, the two first
// plants' calls and the ambience snippets load as sets of the right kind with short, mono, audible
// clips that stay under full scale; the general hub finds its interface sounds by field name; the
// snippets play only while the music preference is on; and each set auditions as the game's
// player would configure it.
#include "games/plant_lab/base/AppContentSelector.h"
#include "games/plant_lab/kit/AmbienceSnippetsContent.h"
#include "games/plant_lab/kit/AudioHub.h"
#include "games/plant_lab/kit/AudioLibrary.h"
#include "games/plant_lab/kit/tests/SoundClipChecks.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Gruvio {
namespace {

using GruvioSoundContent = SoundBundleFixture;

TEST_F(GruvioSoundContent, EverySoundOfTheGameLoadsShortMonoAudibleAndUnderFullScale) {
    struct Case {
        const char* set;
        float shortest, longest; // seconds
    };
    const Case cases[] = {
        {"backButton", 0.05f, 1.0f},           {"buttonDown", 0.03f, 0.5f},
        {"FlowerLily_uniqueCall", 0.3f, 2.0f}, {"AlgaeWaterMelonSnow_uniqueCall", 0.3f, 2.0f},
        {"ambienceSnippet1", 2.0f, 10.0f},     {"ambienceSnippet2", 2.0f, 10.0f},
        {"ambienceSnippet3", 2.0f, 10.0f},     {"ambienceSnippet4", 2.0f, 10.0f},
    };
    std::vector<float> lengths;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        ASSERT_TRUE(HasSoundSet(c.set));
        auto effect = LoadSoundEffect(c.set);
        ASSERT_TRUE(effect);
        ASSERT_EQ(effect->Clips.size(), 1u);
        const auto& clip = effect->Clips[0];
        ASSERT_NO_FATAL_FAILURE(ExpectGameClip(*clip, c.shortest, c.longest));
        lengths.push_back(clip->length());
    }
    EXPECT_NE(lengths[2], lengths[3]) << "the two calls differ";
    EXPECT_EQ(CountLogs(engine::LogType::Warning, ""), 0);
    EXPECT_FALSE(HasSoundSet("noSuchSound"));
    EXPECT_EQ(LoadSoundEffect("noSuchSound"), nullptr);
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "Sound set missing: Audio/Sets/noSuchSound.json"), 1);
    EXPECT_EQ(LoadSoundLoop("backButton"), nullptr) << "an effect is no loop";
}

TEST_F(GruvioSoundContent, TheGeneralHubFindsItsInterfaceSoundsAndTheSnippetsPlayOnlyWithTheMusicOn) {
    auto go = engine::GameObject::Create("Audio");
    go->SetActive(false);
    auto player = AddSoundPlayer(*go);
    auto hub = go->AddComponent<AudioHub>();
    go->SetActive(true);
    Frames(1);
    EXPECT_EQ(hub->LoadSounds(), 31) << "the interface's two, the plant's fourteen body sounds and its spit, the "
                                        "evolution's ten and the hanging chart's four";
    EXPECT_TRUE(hub->chartDown && hub->chartDownEnd && hub->chartPullLoop && hub->chartUp);
    EXPECT_TRUE(hub->plantSpit) << "the cross-breed machine's special seed";
    EXPECT_TRUE(hub->evoStartAnticipation && hub->evoSeedSoaring && hub->evoAddToChart);
    EXPECT_TRUE(hub->backButton && hub->buttonDown);
    EXPECT_TRUE(hub->plantJump && hub->plantLandsHard && hub->plantFootstepTiny);
    EXPECT_FALSE(hub->plantRustle) << "not in the content yet";
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "Sound"), 0) << "sounds still to come are not warned of";

    // The lab takes the snippets of the running edition through its content selector.
    auto halloween = go->AddComponent<AmbienceSnippetsContent>();
    halloween->contentType = AppContentSelectorEnum::GRUVIO_HALLOWEEN;
    auto update = go->AddComponent<AmbienceSnippetsContent>();
    update->contentType = AppContentSelectorEnum::GRUVIO_UPDATE;
    auto selector = go->AddComponent<AppContentSelector>();
    selector->contents = {halloween, update};
    auto snippets = selector->content<AmbienceSnippetsContent>();
    ASSERT_EQ(snippets.get(), update.get());
    EXPECT_EQ(snippets->LoadSnippets(), 4);
    struct Case {
        const char* name;
        std::optional<int> preference;
        bool plays;
    };
    const Case cases[] = {{"no preference", std::nullopt, true}, {"music off", 0, false}, {"music on", 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.preference) engine::PlayerPrefs::SetInt(AmbienceSnippetsContent::kMusicEnabledKey, *c.preference);
        else engine::PlayerPrefs::DeleteKey(AmbienceSnippetsContent::kMusicEnabledKey);
        EXPECT_EQ(AmbienceSnippetsContent::MusicEnabled(), c.plays);
        auto s = snippets->PlayNext();
        EXPECT_EQ(static_cast<bool>(s), c.plays);
        if (s) {
            EXPECT_TRUE(s->Source->isPlaying());
            EXPECT_FLOAT_EQ(s->Source->panStereo(), 0.0f);
        }
    }
    // The scene's once-a-frame call: a snippet, none while it sounds (ten one-shots later it still
    // holds its source), then, once it has ended, the next after the gap.
    auto first = snippets->PlayWhenQuiet();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->DontOverride);
    auto click = hub->buttonDown;
    for (int i = 0; i < 10; ++i) EXPECT_NE(player->PlayEffect(click, 1.0f, -1.0f).get(), first.get());
    EXPECT_EQ(snippets->PlayWhenQuiet(), nullptr);
    first->Source->Stop();
    EXPECT_EQ(snippets->PlayWhenQuiet(), nullptr) << "the gap begins";
    Frames(int(snippets->gap * 10) - 1, 0.1);
    EXPECT_EQ(snippets->PlayWhenQuiet(), nullptr);
    Frames(2, 0.1);
    EXPECT_TRUE(snippets->PlayWhenQuiet());

    // A round plays each of the four once.
    std::vector<const engine::AudioClip*> round;
    engine::PlayerPrefs::SetInt(AmbienceSnippetsContent::kMusicEnabledKey, 1);
    auto fresh = go->AddComponent<AmbienceSnippetsContent>();
    fresh->effects = snippets->effects;
    for (int i = 0; i < 4; ++i) round.push_back(fresh->PlayNext()->Source->clip().get());
    std::sort(round.begin(), round.end());
    EXPECT_EQ(std::unique(round.begin(), round.end()), round.end());
}

TEST_F(GruvioSoundContent, EachSoundAuditionsAsTheGamesPlayerWouldPlayIt) {
    for (const char* name : {"backButton", "buttonDown", "FlowerLily_uniqueCall", "AlgaeWaterMelonSnow_uniqueCall"}) {
        SCOPED_TRACE(name);
        auto effect = LoadSoundEffect(name);
        ASSERT_TRUE(effect);
        auto go = engine::GameObject::Create(std::string("Audition ") + name);
        auto audition = AddAudition(*go);
        audition->PlayEffect(effect.get(), false);
        ASSERT_TRUE(audition->src);
        EXPECT_TRUE(audition->src->isPlaying());
        EXPECT_FLOAT_EQ(audition->src->volume(), effect->BaseVolume);
        EXPECT_FLOAT_EQ(audition->src->spatialBlend(), 0.0f) << "flat";
        EXPECT_FLOAT_EQ(audition->src->dopplerLevel(), 0.0f);
        engine::Object::DestroyImmediate(go);
    }
}

} // namespace
} // namespace Gruvio
