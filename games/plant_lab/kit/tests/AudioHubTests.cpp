// The static view of the current scene's sound hubs: what SetRefs publishes for each kind of scene
// hub (from the hub handed in and from the scene's hook), that UnsetRefs and the statics reset
// empty it; and the sound that outlives its scene, gone after its duration once played.
#include "games/plant_lab/kit/AudioHub.h"
#include "games/plant_lab/kit/SoundOverScenes.h"

#include "games/plant_lab/base/Statics.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

namespace Gruvio {
namespace {

// Checks the static views, the hubs' sound lists and the over-scene sound on real engine objects.
// MakeHub builds a scene hub of the wanted type around a general hub, and Published flattens the
// static views into one line, so a table row states everything that should be set and a stray view
// shows up as a difference. The views are static and carry over from one step to the next, so the
// order of SetRefs, UnsetRefs and the reset is part of what the first test checks.
class GruvioSoundHubs : public engine::testing::EngineFixture {
protected:
    // The views published, as one line: which of the seven typed views are set, and whether
    // general is the given hub.
    static std::string Published(const engine::Ref<AudioHub>& expectedGeneral) {
        std::string out;
        // A typed view adds its word and a space, in this fixed order, and general adds no space.
        // A lab hub without a general one therefore reads "lab " with the space kept, as the table
        // below expects.
        out += AudioHub::lab ? "lab " : "";
        out += AudioHub::cloningMachine ? "cloningMachine " : "";
        out += AudioHub::crossBreed ? "crossBreed " : "";
        out += AudioHub::growLight ? "growLight " : "";
        out += AudioHub::nutrition ? "nutrition " : "";
        out += AudioHub::waterTank ? "waterTank " : "";
        out += AudioHub::chart ? "chart " : "";
        // Presence alone is not enough: a general hub other than the expected one gets its own
        // wording, so the comparison fails with a readable reason.
        if (AudioHub::general) out += AudioHub::general == expectedGeneral ? "general" : "another general";
        return out;
    }
    template <class Hub>
    engine::Ref<SceneAudioHub> MakeHub(const engine::Ref<AudioHub>& general) {
        auto hub = engine::GameObject::Create("SceneAudioHub")->AddComponent<Hub>();
        // The qualified name picks the member that SceneAudioHub declares, even if Hub has one of
        // the same name.
        hub->SceneAudioHub::general = general;
        return hub;
    }
};

// Goes through the three ways the views change: a hub handed in, the hub the hook returns, and the
// statics reset.
TEST_F(GruvioSoundHubs, SetRefsPublishesTheScenesOwnViewAndItsGeneralHubAndUnsetRefsEmptiesAll) {
    auto general = engine::GameObject::Create("AudioHub")->AddComponent<AudioHub>();
    // A real effect object, so that the later comparison of backButton is between set references;
    // two nulls would be equal and show nothing.
    general->backButton = engine::MakeRef<SAEffect>();
    struct Case {
        const char* name;
        engine::Ref<SceneAudioHub> hub;
        std::string published;
    };
    // All the hubs exist before the first row runs, so the views set in a row follow from the hub
    // handed to SetRefs and not from the hub made last.
    const Case cases[] = {
        {"the lab", MakeHub<LabAudioHub>(general), "lab general"},
        {"the cloning machine", MakeHub<CloningMachineAudioHub>(general), "cloningMachine general"},
        {"the cross-breed station", MakeHub<CrossBreedAudioHub>(general), "crossBreed general"},
        {"the grow light", MakeHub<GrowLightAudioHub>(general), "growLight general"},
        {"the nutrition station", MakeHub<NutritionAudioHub>(general), "nutrition general"},
        {"the water tank", MakeHub<WaterTankAudioHub>(general), "waterTank general"},
        {"the chart", MakeHub<ChartAudioHub>(general), "chart general"},
        {"a scene with only the general hub", MakeHub<SceneAudioHub>(general), "general"},
        {"a hub without a general one", MakeHub<LabAudioHub>(nullptr), "lab "},
        {"no hub", nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioHub::SetRefs(c.hub);
        EXPECT_EQ(Published(general), c.published);
        // The lab hub without a general one leaves here with its lab view still set. The next row,
        // no hub, then expects an empty line, which shows that SetRefs itself clears what an
        // earlier call published.
        if (!AudioHub::general) continue;
        EXPECT_EQ(AudioHub::general->backButton, general->backButton);
        AudioHub::UnsetRefs();
        EXPECT_EQ(Published(general), "");
    }

    // Through the scene's hook: the current controller's hub, none without one.
    engine::Ref<SceneAudioHub> current = MakeHub<WaterTankAudioHub>(general);
    // The hook captures current by reference, so assigning current below changes the scene's hub
    // without installing the hook again.
    AudioHub::SetCurrentSceneHubHook([&] { return current; });
    AudioHub::SetRefs();
    EXPECT_EQ(Published(general), "waterTank general");
    // The water tank's views are still published at this point, with no UnsetRefs between, so the
    // empty line must come from SetRefs finding no hub.
    current = nullptr;
    AudioHub::SetRefs();
    EXPECT_EQ(Published(general), "");

    // The way out of the game empties the views.
    current = MakeHub<LabAudioHub>(general);
    AudioHub::SetRefs();
    ASSERT_EQ(Published(general), "lab general");
    ResetStatics();
    EXPECT_EQ(Published(general), "");
    // current still holds the lab hub, so a surviving hook would publish "lab general" again. The
    // hook also refers to a local of this test and must not outlive it.
    AudioHub::SetRefs();
    EXPECT_EQ(Published(general), "") << "the hook went with the reset";
}

// Walks each hub's VisitSounds and compares the number of effects and loops, and the first and
// last name, with a fixed table. A sound added to or removed from a hub changes its row.
TEST_F(GruvioSoundHubs, EveryHubListsItsSoundsInOrderWithTheirKinds) {
    struct Counts {
        int effects = 0, loops = 0;
        std::vector<std::string> names;
    };
    auto count = [](auto& hub) {
        Counts c;
        // The kind comes from the field's declared type, not from the object in it, so sounds that
        // were never assigned are counted too. Whatever is not an SALoop counts as an effect.
        hub.VisitSounds([&](const char* name, auto& field) {
            using Set = typename std::decay_t<decltype(field)>::element_type;
            (std::is_same_v<Set, SALoop> ? c.loops : c.effects)++;
            c.names.emplace_back(name);
        });
        return c;
    };
    // One object carries all eight hubs; the counts are taken while the table below is built.
    auto go = engine::GameObject::Create("Hubs");
    struct Case {
        const char* hub;
        Counts counts;
        int effects, loops;
        const char* first;
        const char* last;
    };
    const Case cases[] = {
        {"general", count(*go->AddComponent<AudioHub>()), 31, 6, "plantDirtSkid", "plantFart"},
        {"lab", count(*go->AddComponent<LabAudioHub>()), 18, 3, "labCameraShake_heavy", "labWateringCanWaters"},
        {"cloning", count(*go->AddComponent<CloningMachineAudioHub>()), 4, 2, "cloningSeedlingAppear",
         "cloningGateOpen"},
        {"cross-breed", count(*go->AddComponent<CrossBreedAudioHub>()), 7, 2, "breedAnimation", "musicAfterCrossbreed"},
        {"grow light", count(*go->AddComponent<GrowLightAudioHub>()), 7, 3, "lightLeverGrab", "lightRayMediumOn"},
        {"nutrition", count(*go->AddComponent<NutritionAudioHub>()), 9, 0, "nutritionGrabCan_01",
         "nutritionSprinkle_02"},
        {"water tank", count(*go->AddComponent<WaterTankAudioHub>()), 8, 5, "waterHoseOnClick", "watermovement"},
        {"chart", count(*go->AddComponent<ChartAudioHub>()), 2, 0, "chartPlantDown", "chartPlantUp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hub);
        EXPECT_EQ(c.counts.effects, c.effects);
        EXPECT_EQ(c.counts.loops, c.loops);
        EXPECT_EQ(c.counts.names.front(), c.first);
        EXPECT_EQ(c.counts.names.back(), c.last);
    }
}

// Runs a played and an unplayed sound for ten frames each and watches whether the object is
// destroyed.
TEST_F(GruvioSoundHubs, ASoundOverScenesStaysQuietUntilPlayedThenGoesAfterItsDuration) {
    engine::AudioEngine::SetManualRender(true);
    struct Case {
        const char* name;
        bool played;
        int framesToGo; // frames of 0.1 s until its object is gone; 0: stays
    };
    // With frames of 0.1 s, three frames make 0.3 s, still short of 0.35, and the fourth makes
    // 0.4, so the object must be alive through frame 3.
    const Case cases[] = {{"played, 0.35 s", true, 4}, {"never played", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto go = engine::GameObject::Create("Jingle");
        auto src = go->AddComponent<engine::AudioSource>();
        // The clip holds one second of samples at the mixer's rate, longer than the 0.35 s
        // duration, so its own end cannot be what removes the object.
        src->SetClip(engine::AudioClip::Create("jingle", 1, engine::kAudioMixerRate,
                                               std::vector<float>(size_t(engine::kAudioMixerRate), 0.1f)));
        auto over = go->AddComponent<SoundOverScenes>();
        over->source = src;
        over->duration = 0.35f;
        // A first frame lets the component settle into its disabled state; Play then has to enable
        // it again for the duration to count.
        Frames(1, 0.1);
        EXPECT_FALSE(over->enabled()) << "no per-frame work before it plays";
        if (c.played) {
            over->Play();
            EXPECT_TRUE(src->isPlaying());
            EXPECT_TRUE(over->enabled());
        }
        for (int f = 1; f <= 10; ++f) {
            Frames(1, 0.1);
            // A framesToGo of 0 skips this check; the unplayed row rests on the one after the
            // loop.
            if (c.framesToGo && f < c.framesToGo) {
                EXPECT_FALSE(go->IsDestroyed()) << f;
            }
        }
        EXPECT_EQ(go->IsDestroyed(), c.played);
        // The unplayed object never removes itself, so the test does it.
        if (!go->IsDestroyed()) engine::Object::DestroyImmediate(go);
    }
}

} // namespace
} // namespace Gruvio
