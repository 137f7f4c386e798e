// The zoom camera: the scare presets, greeting and scare zooms with their returns, the clamp to the
// rest view, the shake, the darkening with its hidden objects, and the east stairs' wider return.
#include "games/ghost_house/ghost/ZoomOnBooCamera.h"
#include "games/ghost_house/scenes/tests/GhostFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>

namespace Wispen {
namespace {

using Preset = ZoomOnBooCamera::Preset;

// The table is the authority here: each preset is compared in all seven columns, once under the
// animation's plain name and once with "_LowMem" added. A change to a preset's number has to be
// made in this table too.
TEST(ZoomPresets, EveryScareAnimationHasItsSettingsAndLowMemoryNamesShareThem) {
    struct Row {
        const char* name;
        // Filled by position: zoom, cameraOffsetY, zoomInTime, darknessTime, shakeDelay,
        // shakeDuration, shakeIntensity. If the struct's fields change places, these values land
        // in the wrong ones.
        Preset p;
    } rows[] = {
        {"oldman_ScaredLarge_1", {1.15f, 0, 0.5f, 0.25f, 0.333f, 2.2f, 0.025f}},
        {"oldman_ScaredLarge_2", {1.5f, -0.333f, 0.5f, 0, 0.6f, 0.2f, 0.09f}},
        {"oldman_ScaredLarge_3", {0.225f, 0.65f, 0.25f, 0.25f, 0, 3.5f, 0.01f}},
        {"woman_ScaredLarge_1", {0.8f, 0.3f, 0.25f, 0.25f, 0.2f, 1, 0.045f}},
        {"woman_ScaredLarge_2", {1, 0, 0.25f, 0.25f, 1.25f, 0.2f, 0.1f}},
        {"woman_ScaredLarge_3", {1.5f, -0.25f, 0.5f, 0, 1.5f, 1, 0.015f}},
        {"teenager_ScaredLarge_1", {1.3f, -0.25f, 0.25f, 0.25f, 1.3f, 0.175f, 0.1f}},
        {"teenager_ScaredLarge_2", {1.3f, -0.25f, 4, 0.5f, 0, 0, 0.05f}},
        {"teenager_ScaredLarge_3", {0.5f, 0.4f, 4, 0.75f, 0.2f, 2.5f, 0.0225f}},
        {"twins_ScaredLarge_1", {1.5f, 0, 0.25f, 0, 0.25f, 0.9f, 0.025f}},
        {"twins_ScaredLarge_2", {1.2f, 0.1f, 1.9f, 0.5f, 0.85f, 0.175f, 0.015f}},
        {"twins_ScaredLarge_3", {1.2f, 0.1f, 1.9f, 0.5f, 0.8f, 0.175f, 0.12f}},
        {"boy_ScaredLarge_1", {0.7f, 0, 1, 0.25f, 1.5f, 99, 0.04f}},
        {"boy_ScaredLarge_2", {0.6f, 0, 6.5f, 1, 3, 99, 0.02f}},
    };
    for (const Row& r : rows) {
        for (const std::string& name : {std::string(r.name), std::string(r.name) + "_LowMem"}) {
            SCOPED_TRACE(name);
            auto p = ZoomOnBooCamera::PresetFor(name);
            ASSERT_TRUE(p.has_value());
            const float got[] = {p->zoom,       p->cameraOffsetY, p->zoomInTime,    p->darknessTime,
                                 p->shakeDelay, p->shakeDuration, p->shakeIntensity};
            const float want[] = {r.p.zoom,       r.p.cameraOffsetY, r.p.zoomInTime,    r.p.darknessTime,
                                  r.p.shakeDelay, r.p.shakeDuration, r.p.shakeIntensity};
            // The failing column's number follows the order of the two arrays, so 4 is shakeDelay.
            // A new preset field needs an entry in both arrays and a higher limit here, or it goes
            // uncompared.
            for (int i = 0; i < 7; ++i) EXPECT_FLOAT_EQ(got[i], want[i]) << "column " << i;
        }
    }
    // An animation outside the table gives an empty optional rather than a default preset, even
    // when its name has the usual form. The caller then keeps the settings it has, as the unlisted
    // scare further down shows.
    for (const char* unlisted : {"oldman_ScaredLarge_4", "boy_ScaredMedium_1", ""})
        EXPECT_FALSE(ZoomOnBooCamera::PresetFor(unlisted).has_value()) << unlisted;
}

// Adds to the house fixture a second camera and a music source, so that a test can see a zoom move
// both cameras and mute the music. SetUp makes these two, and a test then calls Enter before it
// uses `zoom`.
class Zoom : public testing::GhostHouseFixture {
protected:
    void SetUp() override {
        GhostHouseFixture::SetUp();
        auto light = engine::GameObject::Create("LightCamera");
        light->SetTag("Camera");
        light->transform()->SetPosition({0, 0, -10});
        lightCamera = light->AddComponent<engine::Camera>();
        lightCamera->SetOrthographic(true);
        lightCamera->SetOrthographicSize(5.4f);
        auto music = engine::GameObject::Create("Music");
        music->SetTag("MusicPlayer");
        musicSource = music->AddComponent<engine::AudioSource>();
        // Below full volume on purpose: a return that simply set the volume to 1 would fail the
        // check for 0.8.
        musicSource->SetVolume(0.8f);
    }
    // The assertion inside leaves only this helper, not the test that called it. The flag is
    // cleared last, after the two settling frames, so a later true can only have been set during
    // the test itself.
    void Enter(const std::string& room) {
        House(room, -6, -3);
        zoom = ghost->GetComponent<ZoomOnBooCamera>().get();
        ASSERT_TRUE(zoom);
        Frames(2);
        GhostContainer::listenReady = false;
    }
    // Authored sizes count against a rest size of 2, while the cameras here rest at 5.4. A preset
    // of 1.3 therefore becomes 1.3 x 5.4 / 2 = 3.51, and 2 would be the rest view itself.
    float Scaled(float authored) const { return authored * 5.4f / 2.0f; }
    // The type is spelled out so that the name is broadcast as a std::string and not as the const
    // char* passed in.
    void Scare(const char* animation) { Messenger::Broadcast<std::string>(GhostEvents::PlayingScaredLarge, animation); }
    engine::Vector3 CameraAt() const { return camera->transform()->position(); }

    // Not owned: it points into the ghost of the current house, so it is stale after a TearDown
    // until Enter fetches it again.
    ZoomOnBooCamera* zoom = nullptr;
    engine::Ref<engine::Camera> lightCamera;
    engine::Ref<engine::AudioSource> musicSource;
};

TEST_F(Zoom, AScareZoomsBlocksAndSilencesAndTheReturnEasesEverythingBack) {
    Enter(RoomsHandler::LIVINGROOM);
    ASSERT_EQ(zoom->Cameras().size(), 2u) << "the tagged camera and the main camera";
    // The scare area's centre lies one unit above the victim, here at (0, 0), so the camera's
    // final height is the preset's offset alone.
    auto v = Victim(0, -1);
    Log({"ZoomReset"});
    // This preset has the longest way in that is easy to catch halfway (4 s) and a shake duration
    // of 0, so both the easing and the absence of a shake can be checked.
    Scare("teenager_ScaredLarge_2_LowMem");
    EXPECT_TRUE(VirtualTouch::inputBusy);
    EXPECT_FLOAT_EQ(musicSource->volume(), 0);
    Seconds(2.0);
    EXPECT_GT(camera->orthographicSize(), Scaled(1.3f)) << "a 4 s ease";
    Seconds(2.1);
    EXPECT_NEAR(camera->orthographicSize(), Scaled(1.3f), 1e-3f);
    EXPECT_NEAR(lightCamera->orthographicSize(), Scaled(1.3f), 1e-3f);
    EXPECT_NEAR(CameraAt().y, 0 - 0.25f, 1e-3f) << "the victim's centre with the preset's offset";
    EXPECT_NEAR(camera->transform()->rotation().z, 0, 1e-6f) << "no shake";

    Messenger::Broadcast(GhostEvents::StartRunningOut);
    EXPECT_FALSE(VirtualTouch::inputBusy);
    EXPECT_EQ(Count("ZoomReset"), 1);
    // Input is free at once, but the ghost settles only when the camera has arrived, so the flag
    // must still be false here and true after the 0.6 s below.
    EXPECT_FALSE(GhostContainer::listenReady);
    Seconds(0.6);
    EXPECT_NEAR(camera->orthographicSize(), 5.4f, 1e-3f);
    EXPECT_NEAR(CameraAt().x, 0, 1e-3f);
    EXPECT_NEAR(CameraAt().y, 0, 1e-3f);
    EXPECT_NEAR(CameraAt().z, -10, 1e-3f);
    EXPECT_NEAR(musicSource->volume(), 0.8f, 1e-4f);
    EXPECT_TRUE(GhostContainer::listenReady) << "the return to the rest size settles the ghost";
}

TEST_F(Zoom, AGreetingReturnsAfterThreeQuartersOfItsDelayAndAnUnlistedScareKeepsItsSettings) {
    Enter(RoomsHandler::LIVINGROOM);
    auto v = Victim(2, -2);
    auto spot = engine::GameObject::Create("Spot");
    spot->transform()->SetPosition({-2, -2, 0});
    Messenger::Broadcast<engine::Transform*, float>(GhostEvents::SpotPosition, spot->transformPtr(), 0);
    // The delay of 2 s gives a return at 0.75 x 2 = 1.5 s. The checks stand on either side of it:
    // still busy at 0.5 + 0.9 = 1.4 s, free at 1.55 s.
    Messenger::Broadcast<engine::Transform*, float>(GhostEvents::PostSpotPosition, spot->transformPtr(), 2.0f);
    Seconds(0.5);
    EXPECT_NEAR(camera->orthographicSize(), Scaled(1.3f), 1e-3f);
    EXPECT_NEAR(CameraAt().x, 0, 1e-3f) << "between the victim's centre and the spot";
    Seconds(0.9);
    EXPECT_TRUE(VirtualTouch::inputBusy);
    Seconds(0.15);
    EXPECT_FALSE(VirtualTouch::inputBusy) << "returned after 1.5 s";
    Seconds(1.0);
    EXPECT_NEAR(camera->orthographicSize(), 5.4f, 1e-3f);

    // With no preset under this name, the zoom runs on the settings already in place, so the size
    // reached is 3.51 again.
    Scare("oldman_ScaredMedium_9");
    EXPECT_TRUE(VirtualTouch::inputBusy);
    Seconds(1.0);
    EXPECT_NEAR(camera->orthographicSize(), Scaled(1.3f), 1e-3f) << "the greeting's size again";
    EXPECT_NEAR(camera->transform()->rotation().z, 0, 1e-6f) << "and no visible shake";
}

// The rest view reaches 9.6 across and 5.4 up from the centre. At size 3.105 the half width is
// 5.52, so the centre may go no further than 9.6 - 5.52 = 4.08 across and 2.295 up. The top right
// victim's centre of (9, 5) is held to those limits, while (0.5, 0) is inside them and stays.
TEST_F(Zoom, AZoomNearACornerTouchesTheRestViewsEdgesAndOneInTheMiddleIsNotMoved) {
    struct Case {
        const char* name;
        engine::Vector2 victim; // its scare area's centre is one unit above
        engine::Vector2 expected;
    } cases[] = {
        // oldman_ScaredLarge_1: size 1.15 of 2, so 3.105 of 5.4; half width 3.105 x 16/9.
        {"top right", {9, 4}, {9.6f - 3.105f * 16 / 9, 5.4f - 3.105f}},
        {"bottom left", {-9, -6}, {-9.6f + 3.105f * 16 / 9, -5.4f + 3.105f}},
        {"the middle", {0.5f, -1}, {0.5f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh house. The first TearDown undoes the SetUp that gtest ran, and
        // gtest's own TearDown at the end matches the last SetUp, so the calls stay paired.
        TearDown();
        SetUp();
        Enter(RoomsHandler::LIVINGROOM);
        auto v = Victim(c.victim.x, c.victim.y);
        Scare("oldman_ScaredLarge_1");
        Seconds(0.1);
        // The destination is already fixed while the camera is still on its 0.5 s way there; the
        // camera's own position is checked after the shake.
        EXPECT_NEAR(zoom->OriginPosition().x, c.expected.x, 1e-3f);
        EXPECT_NEAR(zoom->OriginPosition().y, c.expected.y, 1e-3f);
        Seconds(3.0); // eased in, shaken (0.333 s on, for 2.2 s) and still
        EXPECT_NEAR(CameraAt().x, c.expected.x, 1e-3f);
        EXPECT_NEAR(CameraAt().y, c.expected.y, 1e-3f);
    }
}

// The preset's duration of 99 s is far longer than the test plays, so it is the return, not the
// shake running out, that has to bring the rotation and position back to zero.
TEST_F(Zoom, TheBoysShakeLastsUntilTheReturn) {
    Enter(RoomsHandler::LIVINGROOM);
    auto v = Victim(0, -1);
    Scare("boy_ScaredLarge_1");
    Seconds(1.4);
    EXPECT_NEAR(camera->transform()->rotation().z, 0, 1e-6f) << "the shake waits 1.5 s";
    float most = 0;
    // The largest tilt over many frames is kept, since a single frame of a shake may happen to lie
    // near zero. With the intensity of 0.04 the bound is 0.2 x 0.04 = 0.008.
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        most = std::max(most, std::abs(camera->transform()->rotation().z));
    }
    EXPECT_GT(most, 0.0f);
    EXPECT_LE(most, 0.2f * 0.04f + 1e-6f);
    Seconds(5.0);
    Messenger::Broadcast(GhostEvents::StartRunningOut);
    Seconds(0.6);
    EXPECT_NEAR(camera->transform()->rotation().z, 0, 1e-6f);
    EXPECT_NEAR(CameraAt().x, 0, 1e-3f);
    EXPECT_NEAR(CameraAt().y, 0, 1e-3f);
}

TEST_F(Zoom, ADarkenedZoomHidesTheDecorationsAndTheReturnShowsOnlyThoseThatWereOn) {
    Enter(RoomsHandler::LIVINGROOM);
    auto v = Victim(0, -1);
    auto deco = engine::GameObject::Create("Cobweb");
    deco->SetTag("HideOnScare");
    auto on = deco->AddComponent<engine::MeshRenderer>();
    auto child = engine::GameObject::Create("Spider");
    child->transform()->SetParent(deco->transform(), false);
    auto off = child->AddComponent<engine::MeshRenderer>();
    // Switched off before any scare. A return that turned on every renderer below the tagged
    // object would wrongly show this one.
    off->SetEnabled(false);
    struct Case {
        const char* scare;
        // Follows the preset's darknessTime: 0 for the first scare, which leaves the decorations
        // visible, and 0.75 for the second, which hides them.
        bool hides;
    } cases[] = {{"oldman_ScaredLarge_2", false}, {"teenager_ScaredLarge_3", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scare);
        Scare(c.scare);
        Frames(2);
        EXPECT_EQ(on->enabled(), !c.hides);
        EXPECT_FALSE(off->enabled());
        Messenger::Broadcast(GhostEvents::StartRunningOut);
        Frames(2); // darkened 0.75 s against a 0.5 s return: the light comes back at once
        EXPECT_TRUE(on->enabled());
        EXPECT_FALSE(off->enabled());
        // Both cases share one house, so the first return has to finish before the next scare
        // begins.
        Seconds(1.0);
    }
}

// The return here ends at 4 x 5.4 / 2 = 10.8, twice the usual rest size. Since that is not the
// rest size, the flag that Enter cleared must stay false even after the camera has arrived.
TEST_F(Zoom, OnTheEastStairsTheReturnIsWiderAndDoesNotSettleTheGhost) {
    Enter(RoomsHandler::STAIRS_EAST);
    zoom->ZoomOnListen();
    Seconds(0.5);
    EXPECT_NEAR(camera->orthographicSize(), Scaled(0.75f), 1e-3f);
    zoom->Reset();
    Seconds(0.6);
    EXPECT_NEAR(camera->orthographicSize(), Scaled(4), 1e-3f);
    EXPECT_FALSE(GhostContainer::listenReady);
}

} // namespace
} // namespace Wispen
