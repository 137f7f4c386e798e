// The restaurant's ambience on the built sound sets and mixer: the door's cut-off, the targets per
// station, the smoothing toward them, the loops renewed while the child stays and let go as the
// child leaves, the door's sounds; and the start screen's open filter.
#include "games/sushi/interface/AudioControllers.h"
#include "games/sushi/interface/AudioHubs.h"
#include "games/sushi/stations/StationManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerLoader.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace Maroki {
namespace {

namespace fs = std::filesystem;

// Climbs from the working folder first, then from the binary's folder, and takes the first match.
// At each level it tries the folder itself and then its build subfolder, so the tests run from the
// source tree as well as from a build tree.
fs::path AmbienceContentRoot() {
    const fs::path rel = "generated-content/sushi_art/Assets/Games/Maroki/Content/_Resources_";
    for (fs::path start : {fs::current_path(), fs::read_symlink("/proc/self/exe").parent_path()})
        for (fs::path p = start; !p.empty(); p = p.parent_path()) {
            if (fs::exists(p / rel)) return p / rel;
            if (fs::exists(p / "build" / rel)) return p / "build" / rel;
            // The parent of the root folder is the root itself, so the path does not become empty
            // there; without this break the climb would not end.
            if (p == p.parent_path()) break;
        }
    // An empty path means not found, which SetUp turns into a failure.
    return {};
}

// Read in binary because the same helper loads sound files as well as JSON. A file that cannot be
// opened gives an empty string.
std::string AmbienceText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class AmbienceTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::AudioEngine::SetManualRender(true);
        root = AmbienceContentRoot();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can count on
        // a found root and, after the last assert below, on a mixer.
        ASSERT_FALSE(root.empty()) << "the sushi content is not built";
        // Keys are paths relative to the content root, so root has to be set first. A missing file
        // gives null and leaves the decision to the reader.
        const ClipLookup clips = [this](std::string_view key) -> engine::Ref<engine::AudioClip> {
            const fs::path p = root / std::string(key);
            if (!fs::exists(p)) return nullptr;
            const std::string bytes = AmbienceText(p);
            return engine::AudioClip::LoadFromMemory(std::vector<std::uint8_t>(bytes.begin(), bytes.end()),
                                                     std::string(key));
        };
        hub = ReadAudioHubRestaurantText(AmbienceText(root / "AudioHubRestaurant.asset.json"), clips, {},
                                         "AudioHubRestaurant");
        std::string error;
        mixer = engine::AudioMixerLoader::FromJson(AmbienceText(root / "Audio/Mixers/Restaurant.mixer.json"),
                                                   "Restaurant.mixer", error);
        ASSERT_TRUE(mixer) << error;
    }
    void TearDown() override {
        // The hub references are static and outlive the fixture, so they are cleared here to keep
        // the next test from finding this test's hub.
        AudioHub::UnsetRefs();
        EngineFixture::TearDown();
    }
    // A controller with curves that tell where they were read: c / 100 for the outdoor level, and so on.
    static void Author(RestaurantAudioController& c) {
        // The four lines differ in start or direction, so a mixed-up curve shows. Read at 18 they
        // give 0.18, -0.18, 0.82 and 0.32, the values expected at the bench below.
        c.outdoorAmbienceVolumeCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 100.0f, 1.0f);
        c.outdoorAmbiencePanCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 100.0f, -1.0f);
        c.doorVolumeCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 100.0f, 0.0f);
        c.doorPanCurve = engine::AnimationCurve::Linear(0.0f, 0.5f, 100.0f, -0.5f);
    }
    fs::path root;
    engine::Ref<AudioHubRestaurant> hub;
    engine::Ref<engine::AudioMixer> mixer;
};

TEST_F(AmbienceTest, TheDoorSetsTheCutOffAndTheStationSetsTheTargets) {
    auto go = engine::GameObject::Create("ambience");
    // The object stays inactive throughout, as the test only calls the controller's calculations
    // directly.
    go->SetActive(false);
    auto c = go->AddComponent<RestaurantAudioController>();
    Author(*c);
    struct Cutoff {
        // The cut-off runs in a straight line from 351 to 16000 Hz: half open is 351 + 0.5 x 15649
        // = 8175.5. The last two rows check that amounts outside 0 to 1 are held at the ends.
        float open, hertz;
    } cutoffs[] = {{0.0f, 351.0f}, {0.5f, 8175.5f}, {1.0f, 16000.0f}, {-1.0f, 351.0f}, {3.0f, 16000.0f}};
    for (const auto& k : cutoffs) EXPECT_FLOAT_EQ(c->OutdoorCutoff(k.open), k.hertz) << "open " << k.open;

    auto stationObject = engine::GameObject::Create("station");
    auto station = stationObject->AddComponent<Station>();
    struct Case {
        const char* what;
        bool hasStation;
        StationSetupType setup;
        float cameraX;
        AmbienceLevels expected;
    } cases[] = {
        {"no station: the fixed targets", false, StationSetupType::MainStation, -12.0f, {0.2f, -0.3f, 0.4f, -0.3f}},
        {"a sub-station: the fixed targets", true, StationSetupType::SubStation, -12.0f, {0.2f, -0.3f, 0.4f, -0.3f}},
        {"at the door: the curves at 0", true, StationSetupType::MainStation, 0.0f, {0.0f, 0.0f, 1.0f, 0.5f}},
        {"at the bench: the curves at minus its x",
         true,
         StationSetupType::MainStation,
         -18.0f,
         {0.18f, -0.18f, 0.82f, 0.32f}},
        {"a station of no kind counts as a main one", true, StationSetupType::None, -50.0f, {0.5f, -0.5f, 0.5f, 0.0f}},
    };
    // The first two rows use a camera x of -12, where the curves would give an outdoor volume of
    // 0.12; getting 0.2 proves that the fixed targets were used.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        station->setupType = k.setup;
        const AmbienceLevels t = c->Targets(k.hasStation ? station.get() : nullptr, k.cameraX);
        EXPECT_NEAR(t.outdoorVolume, k.expected.outdoorVolume, 1e-5f);
        EXPECT_NEAR(t.outdoorPan, k.expected.outdoorPan, 1e-5f);
        EXPECT_NEAR(t.doorVolume, k.expected.doorVolume, 1e-5f);
        EXPECT_NEAR(t.doorPan, k.expected.doorPan, 1e-5f);
    }
}

TEST_F(AmbienceTest, TheLevelsMoveEightTimesTheFrameTimeOfTheWayAndTheDoorFallsSilentAsTheChildLeaves) {
    // Starting from zero makes each result the fraction times its target, which is why the pan
    // expectations below are -fraction and half the fraction.
    const AmbienceLevels from{0.0f, 0.0f, 0.0f, 0.0f}, to{1.0f, -1.0f, 1.0f, 0.5f};
    struct Case {
        float dt;
        bool leaving;
        float fraction;
    } cases[] = {{0.0f, false, 0.0f}, {1.0f / 60.0f, false, 8.0f / 60.0f},
                 {0.1f, false, 0.8f}, {0.125f, false, 1.0f},
                 {0.5f, false, 1.0f}, {0.125f, true, 1.0f}};
    for (const auto& k : cases) {
        SCOPED_TRACE("dt " + std::to_string(k.dt) + (k.leaving ? " leaving" : ""));
        const AmbienceLevels l = RestaurantAudioController::Smooth(from, to, k.dt, k.leaving);
        EXPECT_NEAR(l.outdoorVolume, k.fraction, 1e-5f);
        EXPECT_NEAR(l.outdoorPan, -k.fraction, 1e-5f);
        // Leaving replaces only the door's volume target with 0; the other levels keep moving to
        // theirs.
        EXPECT_NEAR(l.doorVolume, k.leaving ? 0.0f : k.fraction, 1e-5f);
        EXPECT_NEAR(l.doorPan, 0.5f * k.fraction, 1e-5f);
    }
}

TEST_F(AmbienceTest, TheLoopsSoundThroughTheirGroupsUntilTheChildLeavesAndTheDoorThenStaysSilent) {
    AudioHub::SetRefs(hub, nullptr);
    auto soundObject = engine::GameObject::Create("sound");
    soundObject->SetActive(false);
    auto player = AddSoundPlayer(*soundObject);
    soundObject->SetActive(true);
    auto managerObject = engine::GameObject::Create("stations");
    auto stations = managerObject->AddComponent<StationManager>();
    auto go = engine::GameObject::Create("ambience");
    // Kept inactive until the mixer, groups, station manager and door callback are set, so the
    // controller starts with them in place.
    go->SetActive(false);
    auto c = go->AddComponent<RestaurantAudioController>();
    c->audioMixer = mixer;
    // Groups are matched by name, so renaming one in the mixer file fails at the assert below and
    // not later in a less clear place.
    for (const auto& g : mixer->Groups()) {
        if (g->name() == "Ambience") c->indoorGroup = g;
        if (g->name() == "Outdoor") c->outdoorGroup = g;
    }
    ASSERT_TRUE(c->indoorGroup && c->outdoorGroup);
    c->stationManager = stations.get();
    float open = 0.5f;
    // The callback reads the local variable by reference, so changing open later moves the door,
    // and the variable must outlive the controller's updates.
    c->doorOpenAmount = [&open] { return open; };
    go->SetActive(true);
    Frames(20);

    float hertz = 0.0f;
    ASSERT_TRUE(mixer->GetFloat(AudioController::kOutdoorCutoffName, hertz));
    EXPECT_FLOAT_EQ(hertz, 8175.5f) << "the half-open door";
    ASSERT_TRUE(c->IndoorSource() && c->OutdoorSource());
    ASSERT_TRUE(c->IndoorSource()->Source && c->OutdoorSource()->Source);
    EXPECT_EQ(c->IndoorSource()->Source->outputAudioMixerGroup(), c->indoorGroup);
    EXPECT_EQ(c->OutdoorSource()->Source->outputAudioMixerGroup(), c->outdoorGroup);
    EXPECT_EQ(c->OutdoorSource()->CurrentLoop, hub->general.outdoorAmbience);
    EXPECT_NEAR(c->Current().outdoorVolume, 0.2f, 0.01f) << "no station: the fixed level, nearly reached";
    EXPECT_EQ(player->FreeLoopSources(), 3u) << "two loops sound";

    // A baseline, so that only the sounds started by OpenDoor are counted.
    int plays = player->PlayIDCount();
    c->OpenDoor();
    EXPECT_EQ(player->PlayIDCount(), plays + 2) << "the door and its bell";

    // Shutting the door and leaving happen together; the frames that follow give the filter, the
    // fading loops and the door level time to settle.
    open = 0.0f;
    stations->ExitRestaurant();
    Frames(60);
    ASSERT_TRUE(mixer->GetFloat(AudioController::kOutdoorCutoffName, hertz));
    EXPECT_FLOAT_EQ(hertz, 351.0f) << "the shut door";
    EXPECT_EQ(player->FreeLoopSources(), 5u) << "no longer renewed, both loops have faded out";
    EXPECT_LT(c->Current().doorVolume, 0.01f);
    // Ordinary smoothing only comes close to 0. One frame of 0.125 s covers 8 x 0.125 = 1, the
    // whole way, so the next check can ask for exactly 0.
    Frames(1, 0.125);
    EXPECT_EQ(c->Current().doorVolume, 0.0f);
    plays = player->PlayIDCount();
    // An effect asked to play at volume 0 falls back to its base volume, so a silent door has to
    // skip the call altogether.
    c->CloseDoor();
    EXPECT_EQ(player->PlayIDCount(), plays) << "a silenced door plays nothing (not its sounds' full level)";
}

TEST_F(AmbienceTest, TheStartScreenOpensTheOutdoorFilterFully) {
    auto go = engine::GameObject::Create("start");
    go->SetActive(false);
    // The mixer is set before the object is switched on, so it is there from the first frame.
    go->AddComponent<StartScreenAudioController>()->audioMixer = mixer;
    go->SetActive(true);
    Frames(1);
    float hertz = 0.0f;
    ASSERT_TRUE(mixer->GetFloat(AudioController::kOutdoorCutoffName, hertz));
    // The start screen goes above the 16000 Hz that a fully open restaurant door gives.
    EXPECT_FLOAT_EQ(hertz, 22000.0f);
}

} // namespace
} // namespace Maroki
