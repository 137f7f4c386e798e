// The sound table over the game's real bundle: every one of the 54 names finds its authored set of
// the right kind with clips that load, and the ambience finds its loops and effect sets; a name
// the bundle lacks stays silent with a log line; the developer's audition plays every set, the
// effects ending by themselves.
#include "games/nature/world/Ambience.h"
#include "games/nature/world/AudioHub.h"

#include "games/kit/sound/SAEditorTestEffect.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "games/nature/world/tests/FeldraBundleFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

namespace Feldra::Runtime::Nature {
namespace {

// Adds nothing to the bundle fixture; the name only groups the cases, each of which starts with
// the game's scope and bundle loaded.
class FeldraSoundTable : public Feldra::testing::FeldraBundleFixture {};

TEST_F(FeldraSoundTable, EveryNamedSetLoadsWithItsKindAndAudibleClips) {
    auto hub = engine::GameObject::Create("AudioHub")->AddComponent<AudioHub>();
    EXPECT_EQ(hub->LoadSets(), AudioHub::kSetCount);
    EXPECT_EQ(CountLogs(engine::LogType::Warning, ""), 0);
    std::set<std::string> names;
    int loops = 0;
    // The visitor is generic because the fields have different types, one for loops and another
    // for effects. A failed ASSERT inside it ends the visit of that set only, and the remaining
    // sets are still checked.
    hub->VisitSets([&](const char* name, auto& field) {
        SCOPED_TRACE(name);
        names.insert(name);
        ASSERT_TRUE(field);
        loops += field->IsLoop();
        // The loaded set's own answer must agree with the declared type of the field that holds
        // it.
        EXPECT_EQ(field->IsLoop(),
                  (std::is_same_v<std::decay_t<decltype(field)>, engine::Ref<GamesKit::Zuduze::SALoop>>));
        ASSERT_FALSE(field->Clips.empty());
        for (const auto& clip : field->Clips) {
            ASSERT_TRUE(clip);
            EXPECT_GT(clip->length(), 0.05f);
            EXPECT_LT(clip->length(), 20.0f) << "short";
        }
        // Looking the name up must give the very object the field holds, not a second copy.
        EXPECT_EQ(hub->Find(name), field);
    });
    // A set drops duplicates, so 54 also proves that no name occurs twice. With 9 loops, 45 are
    // effects.
    EXPECT_EQ(names.size(), 54u);
    EXPECT_EQ(loops, 9);
    EXPECT_EQ(hub->Find("NoSuchSound"), nullptr);
}

TEST_F(FeldraSoundTable, EverySetAuditionsAndItsEffectsEndByThemselves) {
    engine::AudioEngine::SetManualRender(true);
    auto hub = engine::GameObject::Create("AudioHub")->AddComponent<AudioHub>();
    ASSERT_EQ(hub->LoadSets(), AudioHub::kSetCount);
    // The Ref is kept so that the object can still be asked whether it was destroyed once its
    // effect has ended.
    struct Audition {
        std::string name;
        bool loop;
        engine::Ref<engine::GameObject> object;
    };
    std::vector<Audition> auditions;
    float longest = 0;
    hub->VisitSets([&](const char* name, auto& field) {
        SCOPED_TRACE(name);
        auto go = engine::GameObject::Create(std::string("Audition ") + name);
        auto audition = go->AddComponent<GamesKit::Zuduze::SAEditorTestEffect>();
        audition->PlayEffect(field.get(), field->IsLoop());
        ASSERT_TRUE(audition->src && audition->src->clip());
        EXPECT_TRUE(audition->src->isPlaying());
        longest = std::max(longest, audition->src->clip()->length());
        auditions.push_back({name, field->IsLoop(), go});
    });
    ASSERT_EQ(auditions.size(), 54u);
    // All auditions start together, so one wait a little longer than the longest clip covers them
    // all: 4.8 s gives 5.0 x 60 = 300 frames.
    Frames(static_cast<int>((longest + 0.2f) * 60.0f));
    // Checks both ways: effects must have destroyed their objects, while loops must still be
    // there.
    for (const Audition& a : auditions) EXPECT_EQ(a.object->IsDestroyed(), !a.loop) << a.name;
}

TEST_F(FeldraSoundTable, TheAmbienceFindsItsLoopsAndEffectSets) {
    auto ambience = engine::GameObject::Create("Ambience")->AddComponent<Ambience>();
    // Called directly, with no frame run, so the checks below see what this call alone has loaded.
    ambience->LoadContent();
    for (const auto* clip :
         {&ambience->dayOverview, &ambience->nightOverview, &ambience->dayZoomview, &ambience->nightZoomview}) {
        ASSERT_TRUE(*clip);
        EXPECT_GT((*clip)->length(), 5.0f);
    }
    EXPECT_NE(ambience->dayOverview, ambience->nightOverview);
    for (const auto* set : {&ambience->overviewEffects, &ambience->zoomviewForestDayEffects,
                            &ambience->zoomviewForestNightEffects, &ambience->zoomviewWaterEffects})
        EXPECT_TRUE(*set);
    // A missing set logs a warning, as the next case shows, so a count of zero means that no load
    // failed quietly.
    EXPECT_EQ(CountLogs(engine::LogType::Warning, ""), 0);
}

// Both loaders are called without a hub: one takes a set's name, the other a clip's path, and each
// answers null when there is nothing to load.
TEST_F(FeldraSoundTable, ASetTheBundleLacksIsSilentAndLogged) {
    EXPECT_EQ(AudioHub::LoadSet("NoSuchSound"), nullptr);
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "Sound set missing: NoSuchSound"), 1);
    EXPECT_EQ(AudioHub::LoadClip("Audio/Effects/NoSuchSound.tune"), nullptr);
}

} // namespace
} // namespace Feldra::Runtime::Nature
