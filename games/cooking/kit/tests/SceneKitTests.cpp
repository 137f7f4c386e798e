// The scene toolkit: the four fades (end colour shown one frame before the event, handlers added
// after a fade began left out), the music preference (absent, 0, 5: on, off, on), track switches
// and fade-outs, the game bank's names, the anchors' notch shift and the sphere cull.
#include "games/cooking/kit/AudioHubs.h"
#include "games/cooking/kit/Cameras.h"
#include "games/cooking/kit/Diagnostics.h"
#include "games/cooking/kit/FadeQuad.h"
#include "games/cooking/kit/MusicPlayer.h"
#include "games/cooking/kit/ViewportAnchors.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Brasko {
namespace {

// Builders for the scene tests. Both make their object inactive, fill in the component's fields,
// then activate it and run one frame, because the components read those fields as they start.
// Fields set after activation would come too late for that.
class SceneKit : public engine::testing::EngineFixture {
protected:
    // An eighth has an exact binary form, so eight steps add up to 1.0 with no rounding error and
    // the end of a fade falls on a known frame.
    static constexpr double kStep = 0.125; // a fade of 1 s is eight of these, exactly

    engine::Ref<FadeQuad> MakeFade() {
        auto go = engine::GameObject::Create("FadePlane");
        go->SetActive(false);
        auto quad = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Quad);
        quad->transform()->SetParent(go->transform(), false);
        // Each quad gets a new material, so colours written by one fade cannot reach the quad of
        // another.
        quad->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(
            engine::MakeRef<engine::Material>(engine::Shader::Find("Vumo/Transparent Color")));
        auto fade = go->AddComponent<FadeQuad>();
        fade->FadeTransforms = {quad->transform()};
        fade->LerpTime = 1.0f;
        go->SetActive(true);
        Frames(1, kStep);
        return fade;
    }

    engine::Ref<MusicPlayer> MakeMusic(bool twoTracks) {
        auto go = engine::GameObject::Create("Music");
        go->SetActive(false);
        auto music = go->AddComponent<MusicPlayer>();
        // Four seconds of one-channel sound at a constant level of 0.1.
        auto clip = engine::AudioClip::Create("tune", 1, engine::kAudioMixerRate,
                                              std::vector<float>(size_t(engine::kAudioMixerRate) * 4, 0.1f));
        music->source = go->AddComponent<engine::AudioSource>();
        music->source->SetClip(clip);
        music->source->SetVolume(0.5f);
        if (twoTracks) {
            // The second track's volume is deliberately left unset: the preference test expects
            // the player to copy the first track's 0.5 to it.
            music->source2 = engine::GameObject::Create("Music2")->AddComponent<engine::AudioSource>();
            music->source2->SetClip(clip);
        }
        go->SetActive(true);
        Frames(1, kStep);
        return music;
    }

    void SetUp() override {
        EngineFixture::SetUp();
        engine::AudioEngine::SetManualRender(true);
    }
};

// Compares channel by channel within 1e-5, which absorbs float rounding in the blended colours. A
// NaN in any channel makes the result false.
bool Same(const engine::Color& a, const engine::Color& b) {
    return std::abs(a.r - b.r) < 1e-5f && std::abs(a.g - b.g) < 1e-5f && std::abs(a.b - b.b) < 1e-5f &&
           std::abs(a.a - b.a) < 1e-5f;
}

// Pointers to the four start methods let one loop check them all on the same timeline: step one
// inside the start call, step four at half way, step eight at the end colour, and the event on the
// frame after that.
TEST_F(SceneKit, EachFadeShowsItsEndColourOneFrameBeforeItsEventAndSkipsLateHandlers) {
    enum class Ends { Black, Clear, White };
    // Two rows end in FadedToClear. They differ in the colour they leave behind the zero alpha:
    // black for the plain one, white for the one from white.
    const struct {
        const char* name;
        void (FadeQuad::*start)();
        engine::Color from, to;
        Ends event;
    } fades[] = {
        {"to black", &FadeQuad::FadeToBlack, {0, 0, 0, 0}, {1, 1, 1, 1}, Ends::Black},
        {"to clear", &FadeQuad::FadeToClear, {1, 1, 1, 1}, {0, 0, 0, 0}, Ends::Clear},
        {"white to clear", &FadeQuad::FadeToClearFromWhite, {1, 1, 1, 1}, {1, 1, 1, 0}, Ends::Clear},
        {"to white", &FadeQuad::FadeToWhite, {1, 1, 1, 0}, {1, 1, 1, 1}, Ends::White},
    };
    for (const auto& f : fades) {
        SCOPED_TRACE(f.name);
        auto fade = MakeFade();
        ASSERT_EQ(fade->materials().size(), 1u);
        int black = 0, clear = 0, white = 0, late = 0;
        fade->FadedToBlack.Add([&] { ++black; });
        fade->FadedToClear.Add([&] { ++clear; });
        fade->FadedToWhite.Add([&] { ++white; });
        (fade.get()->*f.start)();
        EXPECT_TRUE(fade->isFadeing());
        // Added once the fade runs: waits for the next fade.
        fade->FadedToBlack.Add([&] { ++late; });
        fade->FadedToClear.Add([&] { ++late; });
        fade->FadedToWhite.Add([&] { ++late; });
        // The start call itself applies one step of 0.125 s, before any frame runs. For the fade
        // from white that means an alpha of 0.875 already here.
        EXPECT_TRUE(Same(fade->materials()[0]->color(), f.from * 0.875f + f.to * 0.125f)) << "the first step at once";
        // Three frames on top of the step made at the start are four steps, 0.5 s, hence the even
        // mix.
        Frames(3, kStep);
        EXPECT_TRUE(Same(fade->color(), f.from * 0.5f + f.to * 0.5f));
        // Four more make eight steps, and the sum is exactly 1 s.
        Frames(4, kStep);
        EXPECT_TRUE(Same(fade->color(), f.to)) << "the end colour as the summed time reaches 1 s";
        EXPECT_EQ(black + clear + white, 0) << "the event waits a frame";
        EXPECT_TRUE(fade->isFadeing());
        Frames(1, kStep);
        EXPECT_FALSE(fade->isFadeing());
        // Each handler is checked separately, so an event of the wrong kind fails even when the
        // total is right.
        EXPECT_EQ(black, f.event == Ends::Black ? 1 : 0);
        EXPECT_EQ(clear, f.event == Ends::Clear ? 1 : 0);
        EXPECT_EQ(white, f.event == Ends::White ? 1 : 0);
        EXPECT_EQ(late, 0);
        Frames(4, kStep);
        EXPECT_EQ(black + clear + white, 1) << "once";
        // The fade is removed, with a frame for the destruction to take effect, before the next
        // row makes its own.
        engine::Object::Destroy(fade->gameObject());
        Frames(1, kStep);
    }
}

TEST_F(SceneKit, AFadeStartedCoveredAndTwoFadesAtOnce) {
    auto go = engine::GameObject::Create("Covered");
    go->SetActive(false);
    auto quad = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Quad);
    quad->transform()->SetParent(go->transform(), false);
    quad->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(
        engine::MakeRef<engine::Material>(engine::Shader::Find("Vumo/Transparent Color")));
    auto fade = go->AddComponent<FadeQuad>();
    fade->FadeTransforms = {quad->transform(), nullptr}; // a missing quad is passed over
    fade->StartWhite = true;
    go->SetActive(true);
    // No frame has run since the activation, so the cover must be in place from the first picture,
    // not from the first update.
    EXPECT_TRUE(Same(fade->color(), {1, 1, 1, 1})) << "covered from the start";
    auto shared = quad->GetComponent<engine::MeshRenderer>()->sharedMaterial();
    // The material put on the quad above is replaced at activation by the copy listed in
    // materials, so a fade does not alter a material that other objects may share.
    EXPECT_EQ(shared.get(), fade->materials()[0].get()) << "the quad draws with its own copy";

    // A zero fade time ends after one frame instead of dividing by zero; two fades both end.
    fade->LerpTime = 0.0f;
    int ends = 0;
    // Added before both fades start, so it counts for both, and each is expected to raise
    // FadedToClear by itself.
    fade->FadedToClear.Add([&] { ++ends; });
    fade->FadeToClearFromWhite();
    fade->FadeToClear();
    EXPECT_EQ(fade->runningFades(), 2);
    Frames(1, kStep);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(fade->runningFades(), 0);
    // The two fades end in different colours, clear white and clear black. The result shows that
    // the one started second also wrote last.
    EXPECT_TRUE(Same(fade->color(), {0, 0, 0, 0})) << "the later fade to write decides";
}

TEST_F(SceneKit, TheMusicPreferenceAbsentZeroAndFiveGivesOnOffOn) {
    // Only a stored 0 turns the music off here. Both 5 and -1 count as on, so the test is against
    // zero and not for the value 1.
    const struct {
        std::optional<int> stored;
        bool on;
    } cases[] = {{std::nullopt, true}, {0, false}, {5, true}, {-1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent");
        // Without this the row for an absent preference would find whatever an earlier run had
        // stored.
        engine::PlayerPrefs::DeleteKey(MusicPlayer::kMusicPreference);
        if (c.stored) engine::PlayerPrefs::SetInt(MusicPlayer::kMusicPreference, *c.stored);
        EXPECT_EQ(MusicPlayer::MusicPreferenceOn(), c.on);
        // The player is made after the preference is stored, because it decides as it starts
        // whether to play.
        auto music = MakeMusic(true);
        EXPECT_EQ(music->_playMusic, c.on);
        EXPECT_EQ(music->source->isPlaying(), c.on);
        EXPECT_TRUE(music->source->loop());
        EXPECT_TRUE(music->source2->loop());
        EXPECT_FLOAT_EQ(music->source2->volume(), 0.5f) << "the second track at the first's volume";
        // A switch with music off sets the volumes but starts nothing.
        music->SwitchTrack();
        // Ten frames are 1.25 s, time enough for the switch to finish.
        Frames(10, kStep);
        // The current track changes even with music off, so turning the sound off does not upset
        // which track is next.
        EXPECT_EQ(music->currentSource.get(), music->source2.get());
        EXPECT_EQ(music->source2->isPlaying(), c.on);
        EXPECT_FLOAT_EQ(music->source2->volume(), 0.5f);
        EXPECT_FLOAT_EQ(music->source->volume(), 0.0f);
        // The second source sits on an object of its own, so destroying the player's object would
        // leave it in the scene.
        engine::Object::Destroy(music->source2->gameObject());
        engine::Object::Destroy(music->gameObject());
        Frames(1, kStep);
    }
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(MusicPlayer::kMusicPreference) &&
                 engine::PlayerPrefs::GetInt(MusicPlayer::kMusicPreference) == 99)
        << "the game writes no value of its own";
    // Preferences outlive a single test, so the last stored value is removed for those that
    // follow.
    engine::PlayerPrefs::DeleteKey(MusicPlayer::kMusicPreference);
}

TEST_F(SceneKit, SwitchesKeepTheirDirectionAndOneTrackPlaysOn) {
    auto music = MakeMusic(true);
    music->SwitchTrack();
    // Two frames are 0.25 s, which leaves the first switch still under way when the second is
    // asked for.
    Frames(2, kStep);
    music->SwitchTrack(); // before the first has ended: the same pair, the same way
    EXPECT_EQ(music->currentSource.get(), music->source.get()) << "the track changes only when a switch ends";
    Frames(12, kStep);
    // A second request during a switch does not turn it round: the outcome is the second track, as
    // after a single call.
    EXPECT_EQ(music->currentSource.get(), music->source2.get());
    // A switch stops the track it leaves. A fade-out, further down, only silences it.
    EXPECT_FALSE(music->source->isPlaying());

    auto single = MakeMusic(false);
    single->SwitchTrack(); // without a second track the track plays on
    Frames(10, kStep);
    EXPECT_EQ(single->currentSource.get(), single->source.get());
    EXPECT_TRUE(single->source->isPlaying());
    // With nowhere to switch to, the volume must stay at 0.5 as well; a fade without a partner
    // would leave silence.
    EXPECT_FLOAT_EQ(single->source->volume(), 0.5f);

    // A finished fade-out leaves the tracks silent but playing; a pause and a resume bring the
    // current track back at full volume.
    single->FadeOut();
    Frames(12, kStep);
    EXPECT_FLOAT_EQ(single->source->volume(), 0.0f);
    EXPECT_TRUE(single->source->isPlaying());
    single->OnApplicationPause(true);
    // The pause takes effect inside the call, so no frame is run before this check, whereas the
    // resume below is given two.
    EXPECT_FLOAT_EQ(single->source->volume(), MusicPlayer::kVolumeMin);
    single->OnApplicationPause(false);
    Frames(2, kStep);
    EXPECT_FLOAT_EQ(single->source->volume(), MusicPlayer::kMasterVolume);
}

TEST_F(SceneKit, TheGameBankHasSeventyNamesSixteenLoopsAndTakesOnlyTheRightKind) {
    // A set counts a repeated name once, so the 70 below are distinct names. Loops are counted per
    // entry of the list.
    std::set<std::string> names;
    int loops = 0;
    for (const auto& n : GameSoundNames()) {
        names.insert(std::string(n.name));
        loops += n.loop ? 1 : 0;
    }
    EXPECT_EQ(names.size(), 70u);
    EXPECT_EQ(loops, 16);
    // The first and last names pin the two ends of the list, so an entry added at either end shows
    // up here.
    EXPECT_EQ(GameSoundNames().front().name, "FoodHitWall");
    EXPECT_EQ(GameSoundNames().back().name, "LiftDeepFryerBasket");

    auto hub = engine::GameObject::Create("Hub")->AddComponent<GameAudioHub>();
    auto effect = engine::MakeRef<SAEffect>();
    auto loop = engine::MakeRef<SALoop>();
    EXPECT_TRUE(hub->SetSound("BackButton", effect));
    EXPECT_TRUE(hub->SetSound("FryingLoop", loop));
    // SetSound reports whether it took the sound. It refuses a sound of the wrong kind as well as
    // a name that is not in the bank.
    EXPECT_FALSE(hub->SetSound("FoodCut", loop)) << "an effect's place takes no loop";
    EXPECT_FALSE(hub->SetSound("BoilingWaterLoop", effect)) << "a loop's place takes no effect";
    EXPECT_FALSE(hub->SetSound("NoSuchSound", effect));
    EXPECT_EQ(hub->Effect("BackButton").get(), effect.get());
    EXPECT_EQ(hub->Loop("FryingLoop").get(), loop.get());
    // FryingLoop is filled, but asking for it as an effect yields nothing: the kind is checked on
    // reading too.
    EXPECT_FALSE(hub->Effect("FryingLoop"));
    // The refused loop above must not have been stored, so this place is still empty.
    EXPECT_FALSE(hub->Sound("FoodCut")) << "an empty place plays nothing";
    EXPECT_EQ(GameAudioHub::Instance().get(), hub.get());
}

TEST_F(SceneKit, TheFrameRateCounterTextsColoursAndTheDeviceSettings) {
    // The rows sit on the borders: 30 is still green, 29.9 is red, 10.5 is red and 10 is already
    // yellow.
    const struct {
        float rate;
        engine::Color colour;
    } colours[] = {{60, {0, 1, 0, 1}},
                   {30, {0, 1, 0, 1}},
                   {29.9f, {1, 0, 0, 1}},
                   {10.5f, {1, 0, 0, 1}},
                   {10, {1, 0.92156863f, 0.015686275f, 1}},
                   {0, {1, 0.92156863f, 0.015686275f, 1}}};
    for (const auto& c : colours) EXPECT_TRUE(Same(FPSCounter::RateColour(c.rate), c.colour)) << c.rate;

    auto counter = engine::GameObject::Create("Counter")->AddComponent<FPSCounter>();
    counter->Refresh(); // before any frame was counted: 0 / 0
    // Plain float division of 0 by 0 would give NaN and print as such, so the empty case has to
    // come out as zeros.
    EXPECT_EQ(counter->FirstLine(), "0.0 FPS 0.0 ms");
    // Rates are sums divided by frame counts: 120 over 2 frames is 60, and 100 over 2 fixed frames
    // is 50.
    counter->accum = 120.0f;
    counter->frames = 2;
    counter->fixedAccum = 100.0f;
    counter->fixedFrames = 2;
    counter->nbDecimal = 12; // clamped to 10
    counter->Refresh();
    EXPECT_EQ(counter->sFPS, "60.0000000000");
    // 1000 / 60 is 16.67, shown with one decimal. The number of decimals set above applies to the
    // two rates, not to the milliseconds.
    EXPECT_EQ(counter->sMS, "16.7");
    EXPECT_EQ(counter->SecondLine(3), "50.0000000000 Fixed Q: 3");
    EXPECT_TRUE(Same(counter->color, {0, 1, 0, 1}));
    EXPECT_EQ(counter->frames, 0) << "the sums start again";

    engine::GameObject::Create("Cap")->AddComponent<FrameRate>();
    // Read without running a frame, so the component must set the cap as soon as it is added.
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    // The sample count depends on the current settings, so it is read first and compared instead
    // of being written as a number.
    const int samples = engine::QualitySettings::antiAliasing();
    engine::GameObject::Create("Quality")->AddComponent<QualitySet>(); // no filter: nothing changes
    Frames(1);
    EXPECT_EQ(engine::QualitySettings::antiAliasing(), samples);
}

TEST_F(SceneKit, TheTextureControllerLoadsEachListedTextureOnceAndSkipsEmptySlots) {
    std::vector<std::string> asked;
    // Builds a proxy whose loader notes each request before answering, so a texture that does not
    // exist is recorded as well.
    auto proxy = [&](const std::string& name, bool exists) {
        auto p = engine::ScriptableObject::CreateInstance<GamesKit::Zuduze::ProxyTexture>();
        p->DefaultResTexture = name;
        // exists is captured by value because it is a parameter that is gone once proxy returns,
        // while the loader runs later, during Load. asked may be captured by reference since it
        // lives for the whole test.
        p->loader = [&asked, exists](const std::string& n) {
            asked.push_back(n);
            return exists ? engine::MakeRef<engine::Texture2D>(4, 4) : engine::Ref<engine::Texture2D>();
        };
        return p;
    };
    auto textures = engine::GameObject::Create("Textures")->AddComponent<TextureController>();
    textures->Textures = {proxy("Board", true), nullptr, proxy("Missing", false)};
    EXPECT_EQ(textures->Load(), 1) << "only the texture that exists counts";
    EXPECT_EQ(asked, (std::vector<std::string>{"Board", "Missing"})) << "one load each, the empty slot skipped";
    EXPECT_TRUE(textures->Textures[0]->GetTexture());
}

TEST(SceneKitMath, NotchShiftAndSphereCull) {
    // The anchor is 0 for left, 1 for centred and 2 for right. The right margin is negative, so
    // adding it moves an item inward. For the left row with factor 2 the shift is 0.4 * 2 = 0.8.
    const struct {
        int xAnchor;
        float left, right, factor, shift;
    } shifts[] = {
        {0, 0.0f, 0.0f, 1.0f, 0.0f},   // no cut-outs: the recorded offset stands
        {2, 0.4f, -0.3f, 1.0f, -0.3f}, // right edge: inward by the right margin
        {0, 0.4f, -0.3f, 2.0f, 0.8f},  // left edge: by the left margin, times the factor
        {1, 0.4f, -0.3f, 1.0f, 0.0f},  // centred: none
    };
    for (const auto& s : shifts)
        EXPECT_FLOAT_EQ(NotchShift(s.xAnchor, s.left, s.right, s.factor), s.shift) << s.xAnchor;

    // One plane facing +x through the origin (the five others far away).
    std::array<engine::Plane, 6> planes;
    // These planes face up from y = -1000, so each sphere tested, at y = 0, is far inside them and
    // planes[0] alone decides.
    for (auto& p : planes) p = engine::Plane({0, 1, 0}, {0, -1000, 0});
    planes[0] = engine::Plane({1, 0, 0}, {0, 0, 0});
    EXPECT_TRUE(CullableCamera::CullSphere(planes, {1, 0, 0}, 0.1f)) << "inside";
    // The centre is 0.5 behind the plane and the radius is 1, so half a unit still shows. At 2
    // behind, the same radius leaves the whole sphere out.
    EXPECT_TRUE(CullableCamera::CullSphere(planes, {-0.5f, 0, 0}, 1.0f)) << "outside by less than its radius";
    EXPECT_FALSE(CullableCamera::CullSphere(planes, {-2, 0, 0}, 1.0f)) << "wholly outside";
}

} // namespace
} // namespace Brasko
