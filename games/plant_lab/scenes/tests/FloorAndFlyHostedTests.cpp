// The lab's floor, shelf shadows, station places and fly as the app places them, entered from the
// tile: a finger held on the floor and dragged swells a mound of earth under it (heard) that
// relaxes when it goes, and a new drag after a pause lets the old mound sink first; the shelves'
// shadows fade with the plant behind or below them; a held station place squeezes and presses with
// its sounds and opens (here: stays shut) only when let go over it; the fly shows on every fifth
// visit without the flytrap, flying about over the plant with its buzz, and with the flytrap it
// rests on a spot in view, sleeps by the game clock and takes off when the plant comes near.
#include "games/plant_lab/scenes/BugEyes.h"
#include "games/plant_lab/scenes/GroundDeformer.h"
#include "games/plant_lab/scenes/LabFly.h"
#include "games/plant_lab/scenes/LabShelfShadows.h"
#include "games/plant_lab/scenes/PlantsTouchProxy.h"
#include "games/plant_lab/scenes/tests/PlantHostedFixture.h"

#include "games/plant_lab/character/TouchLocomotion.h"

#include "app/startup/tests/HeardSounds.h"

#include "engine/audio/AudioTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace Gruvio {
namespace {

// Drives the running lab with synthetic touches and stepped frames, then reads the outcome from
// materials, transforms, state getters and the record of sounds. Apart from the sleep table, which
// calls static functions directly, the tests enter the lab first and look up its live objects
// afterwards. The fly's visit count and its flytrap switch are statics that outlive a test, so
// they are reset before and after each one. A test that needs other values sets them before Enter,
// because the fly has already counted the visit and chosen to show or hide by the time Enter
// returns.
class FloorAndFlyHosted : public PlantHostedFixture {
protected:
    FloorAndFlyHosted() {
        Fly::appearCount = 0;
        Fly::treatPlantAsFlytrapForTesting = false;
    }
    ~FloorAndFlyHosted() override {
        Fly::appearCount = 0;
        Fly::treatPlantAsFlytrapForTesting = false;
    }
    // Passing true makes the search include inactive objects. The fourth-visit test depends on it,
    // since the fly's object is switched off there and must still be found. The first match is
    // returned, or null when the scene has no fly, so callers assert the result before using it.
    static engine::Ref<Fly> TheFly() {
        for (const auto& fly : engine::Object::FindObjectsOfType<Fly>(true)) return fly;
        return nullptr;
    }
    // Reads the vector handed to the shader, not the deformer's own fields: x is compared with
    // world positions and w is taken as the mound's height. The material is dereferenced
    // unchecked, so a caller must first know that it exists.
    static engine::Vector4 MoundOf(const engine::Ref<GroundDeformer>& deformer) {
        return deformer->material()->GetVector("_DeformWorldPos");
    }
};

TEST_F(FloorAndFlyHosted, AFingerDraggedOnTheFloorSwellsAMoundUnderItHeardThatRelaxesWhenItGoes) {
    // Recording begins before the lab is entered, so the sounds of the entry are in the record as
    // well as those of the drag.
    engine::AudioTrace::Start();
    Enter();
    auto lab = LabController::Current();
    auto deformer = lab->groundDeformer;
    ASSERT_TRUE(deformer && deformer->material());
    auto floor = engine::GameObject::Find("LabFloor");
    ASSERT_TRUE(floor);
    auto filter = floor->GetComponent<engine::MeshFilter>();
    ASSERT_TRUE(filter && filter->sharedMesh()) << "the floor's top is built content";
    EXPECT_GT(filter->sharedMesh()->vertexCount(), 5000) << "finely divided, so that it can swell";
    // The same material object is required, not an equal one. The checks below read the deformer's
    // material, and they describe what the floor shows only while the floor draws with that very
    // object.
    EXPECT_EQ(floor->GetComponent<engine::MeshRenderer>()->sharedMaterial(), deformer->material())
        << "the floor draws with the deformer's own copy";
    EXPECT_EQ(MoundOf(deformer), engine::Vector4(100.0f)) << "far away until a finger drags";
    EXPECT_FLOAT_EQ(deformer->material()->GetFloat("_Distance"), 0.01f);

    // A finger held on the floor beside the plant (past the tap's time), then dragged slowly away.
    const engine::Vector3 p = CurrentPlant()->transform()->position();
    // Both ends lie on the floor plane, y = 0, well to the plant's side and somewhat in front of
    // it, so that the press lands on the floor and not on the plant.
    const engine::Vector2 from = OnScreen({p.x + 1.6f, 0.0f, p.z - 0.8f});
    const engine::Vector2 to = OnScreen({p.x + 2.8f, 0.0f, p.z - 1.2f});
    Press(from, 20);
    float peak = 0.0f;
    // Counting from 1 to 40 makes the last move land exactly on the end point, because 40/40 is 1.
    // The world distance is about 1.2 units, so the finger covers roughly 0.03 units a frame. The
    // height is sampled after each move to keep the highest value, whatever the last frame shows.
    for (int i = 1; i <= 40; ++i) {
        Move(from + (to - from) * (float(i) / 40.0f));
        peak = std::max(peak, MoundOf(deformer).w);
    }
    EXPECT_TRUE(deformer->targeted()) << "the plant's walk handed the floor its finger";
    EXPECT_GT(peak, 0.1f) << "a mound rose under the finger";
    EXPECT_GT(MoundOf(deformer).x, p.x + 1.0f) << "it follows the finger, off to the plant's side";
    EXPECT_GT(deformer->material()->GetFloat("_Distance"), 0.1f) << "its radius grew";
    EXPECT_TRUE(pipkin_test::Heard("labDirtTouch")) << pipkin_test::HeardClips();
    Release(to, 2);
    // The reference strength is taken after the release, so the comparison covers just the
    // relaxing. The 120 frames that follow are two seconds at 60 frames a second.
    const float held = deformer->strength();
    Frames(120);
    EXPECT_LT(deformer->strength(), held * 0.5f) << "two seconds after the finger went it has relaxed";
}

TEST_F(FloorAndFlyHosted, ADragAfterAPauseLetsTheOldMoundSinkFirstAQuickOneMovesIt) {
    Enter();
    auto deformer = LabController::Current()->groundDeformer;
    ASSERT_TRUE(deformer);
    const engine::Vector3 p = CurrentPlant()->transform()->position();
    // The two targets are one unit apart along x. The closing tolerance of 0.2 therefore can't be
    // met by a mound that stayed at the first place.
    const engine::Vector3 first{p.x + 2.5f, 0.0f, p.z - 1.0f}, second{p.x + 3.5f, 0.0f, p.z - 1.0f};
    const struct {
        const char* what;
        // At 60 frames a second, 3 frames are 0.05 s and 15 are 0.25 s. The two cases lie on
        // either side of the pause at which the deformer stops moving a mound and lets it sink
        // instead.
        int pauseFrames;
        bool sinksFirst;
    } cases[] = {{"a pause of 0.05 s", 3, false}, {"a pause of 0.25 s", 15, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < 40; ++i) {
            // The target is given anew before each frame, as a dragging finger would do. Frames
            // run without this call are what the deformer takes for a pause.
            deformer->SetTarget(first);
            Frames(1);
        }
        // The mound must not be sinking already, or the check after the pause could not tell
        // whether the new target had started it.
        ASSERT_FALSE(deformer->deflating());
        EXPECT_GT(deformer->strength(), 0.3f) << "a full mound under the first drag";
        Frames(c.pauseFrames);
        deformer->SetTarget(second);
        // Read before another frame runs: the choice between sinking and moving is made inside
        // SetTarget itself, from the time since the previous target.
        EXPECT_EQ(deformer->deflating(), c.sinksFirst);
        Frames(1);
        for (int i = 0; i < 40; ++i) {
            deformer->SetTarget(second);
            Frames(1);
        }
        EXPECT_LT(glm::distance(deformer->transform()->position(), second), 0.2f) << "now under the second";
        // The finger gone for good: it relaxes before the next case.
        Frames(150);
    }
}

TEST_F(FloorAndFlyHosted, ShelfShadowsFadeWithThePlantBehindOrBelowThem) {
    Enter();
    auto go = engine::GameObject::Find("ShelfShadows");
    ASSERT_TRUE(go);
    auto shadows = go->GetComponent<LabShelfShadowManager>();
    ASSERT_TRUE(shadows);
    ASSERT_EQ(shadows->shadowRenderers.size(), 4u) << "on the floor and the lower board of both units";
    // The alpha is a value of the material, so two shadows sharing one material would be forced to
    // the same fade.
    EXPECT_NE(shadows->shadowRenderers[0]->sharedMaterial(), shadows->shadowRenderers[1]->sharedMaterial())
        << "each fades on its own";
    // The shadow's place for the table, from which the plant's offsets count: larger z is behind
    // it and smaller y is below it. The expected values fit 1 - behind / 3, so 1.5 behind gives
    // 0.5, and full strength down to 1 below, then a fall to zero at 3 below. A plant at y = -1 is
    // 2 below and gives 0.5.
    const engine::Vector3 r{0.0f, 1.0f, 0.0f};
    const struct {
        const char* what;
        engine::Vector3 plant;
        float alpha;
    } cases[] = {{"in front, level", {0.0f, 1.0f, -2.0f}, 1.0f}, {"1.5 behind", {0.0f, 1.0f, 1.5f}, 0.5f},
                 {"3 behind", {0.0f, 1.0f, 3.0f}, 0.0f},         {"1 below", {0.0f, 0.0f, 0.0f}, 1.0f},
                 {"2 below", {0.0f, -1.0f, 0.0f}, 0.5f},         {"3 below and behind", {0.0f, -2.0f, 2.0f}, 0.0f}};
    for (const auto& c : cases) EXPECT_NEAR(shadows->AlphaFor(r, c.plant), c.alpha, 1e-5f) << c.what;
    Frames(2);
    const engine::Vector3 plant = CurrentPlant()->transform()->position();
    for (const auto& renderer : shadows->shadowRenderers) {
        // The table has settled the curve, so AlphaFor serves here as the expected value for the
        // real positions. What is tested is that the result reaches the material, and that a
        // shadow faded to exactly zero has its renderer switched off.
        const float a = shadows->AlphaFor(renderer->transform()->position(), plant);
        EXPECT_NEAR(renderer->sharedMaterial()->GetFloat("_Alpha"), a, 1e-5f);
        EXPECT_EQ(renderer->enabled(), a > 0.0f);
    }
}

TEST_F(FloorAndFlyHosted, AHeldStationPlaceSqueezesAndOpensOnlyWhenLetGoOverIt) {
    engine::AudioTrace::Start();
    Enter();
    auto lab = LabController::Current();
    auto place = lab->workStations[0];
    ASSERT_TRUE(place);
    // (a place whose station is missing: the lab stays to be held again)
    place->toolScene = "NoSuchStation";
    // Aimed 0.6 above the place's origin, so that the finger meets its body. The second point is
    // shifted 260 along the screen's y, far enough to leave it.
    const engine::Vector2 on = OnScreen(place->transform()->position() + engine::Vector3(0.0f, 0.6f, 0.0f));
    const engine::Vector2 off = on + engine::Vector2(0.0f, 260.0f);
    const struct {
        const char* what;
        std::vector<engine::Vector2> path; // held 12 frames at each point, let go at the last
        bool opens;
        const char* heard;
    } cases[] = {{"held over it", {on}, true, "labPressStation"},
                 {"dragged off, let go outside", {on, off}, false, "labPressOutStation"},
                 {"off and back on, let go over it", {on, off, on}, true, "labSelectStation"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without clearing, the select sound of the first case would still be on record in the
        // second, where it must be absent.
        engine::AudioTrace::ClearRecords();
        const int bounces = place->bounces();
        Press(c.path.front(), 2);
        ASSERT_TRUE(place->holdsTouch()) << "the place took the finger";
        Frames(20);
        EXPECT_TRUE(place->touchIn());
        EXPECT_GT(place->pressScaleLerp(), 0.5f) << "it squeezes while held";
        for (size_t i = 1; i < c.path.size(); ++i) {
            Move(c.path[i], 12);
            // Exact comparison of the floats works because the path holds copies of the same two
            // points. Leaving the place changes touchIn but doesn't end the hold, which is why the
            // third case can come back and still open it.
            EXPECT_EQ(place->touchIn(), c.path[i] == on);
        }
        Release(c.path.back(), 2);
        EXPECT_FALSE(place->holdsTouch());
        EXPECT_TRUE(pipkin_test::Heard(c.heard)) << pipkin_test::HeardClips();
        // Checked in both directions: a release over the place must sound the selection and a
        // release outside must not. The first case thus needs both its press sound and this one.
        EXPECT_EQ(pipkin_test::Heard("labSelectStation"), c.opens);
        // Its station is missing: an opened place stays shut, squeezes once, and the lab plays on.
        EXPECT_EQ(place->bounces(), bounces + (c.opens ? 1 : 0));
        EXPECT_FALSE(lab->IsPreparingSceneLoad());
        // Gives the squeeze, and the extra bounce of an opened place, about two thirds of a second
        // to die away, so that the next case starts from rest.
        Frames(40);
        EXPECT_FLOAT_EQ(place->pressScaleLerp(), 0.0f) << "back to its shape";
    }
}

TEST_F(FloorAndFlyHosted, OnTheFourthVisitWithoutTheFlytrapTheFlyStaysAway) {
    // Three visits are already counted, so entering makes this the fourth, one short of the visit
    // on which the fly shows.
    Fly::appearCount = 3;
    Enter();
    auto fly = TheFly();
    ASSERT_TRUE(fly);
    EXPECT_FALSE(fly->shows()) << "the fourth visit";
    EXPECT_FALSE(fly->gameObject()->activeSelf());
    EXPECT_EQ(fly->transform()->position(), Fly::kHiddenAt);
    EXPECT_EQ(Fly::appearCount, 4);
}

TEST_F(FloorAndFlyHosted, OnTheFifthVisitTheFlyBuzzesAboutOverThePlant) {
    engine::AudioTrace::Start();
    // Entering raises the count from 4 to 5, which brings the fly out and sets the count back to
    // 0.
    Fly::appearCount = 4;
    Enter();
    auto fly = TheFly();
    ASSERT_TRUE(fly);
    EXPECT_TRUE(fly->shows());
    EXPECT_EQ(Fly::appearCount, 0) << "counting again";
    EXPECT_EQ(fly->state(), Fly::State::Flying) << "without the flytrap it never rests";
    EXPECT_FLOAT_EQ(fly->wingSpeed(), 1.0f);
    EXPECT_GE(fly->spots().size(), 5u) << "the lab's resting spots";
    for (const char* part : {"LabFly", "WingLeft", "WingRight", "LabFlyPupil", "LabFlyLid"}) {
        auto go = engine::GameObject::Find(part);
        ASSERT_TRUE(go) << part;
        auto filter = go->GetComponent<engine::MeshFilter>();
        EXPECT_TRUE(filter && filter->sharedMesh()) << part << " is built content";
    }
    Frames(400);
    const engine::Vector3 f = fly->transform()->position(), p = CurrentPlant()->transform()->position();
    // The distance is measured across the floor alone, from x and z, since the fly's height is
    // checked separately. The 400 frames before it, between six and seven seconds, give the fly
    // time to come over.
    EXPECT_LT(glm::length(engine::Vector2(f.x - p.x, f.z - p.z)), 3.5f) << "it came over to the plant";
    EXPECT_GT(f.y, p.y) << "above it";
    // The flight range is a pair, with the low end in x and the high end in y. The fly may stray
    // up to 1.5 beyond either end.
    EXPECT_GE(f.x, fly->minMaxX().x - 1.5f);
    EXPECT_LE(f.x, fly->minMaxX().y + 1.5f);
    EXPECT_TRUE(pipkin_test::Heard("labFlyLoop")) << pipkin_test::HeardClips();
    const auto view = engine::Camera::main()->WorldToViewportPoint(f);
    EXPECT_TRUE(view.x > 0.0f && view.x < 1.0f && view.y > 0.0f && view.y < 1.0f) << "in view";
}

TEST_F(FloorAndFlyHosted, TheFlyDozesOnAStandSpotByTheDayAndHour) {
    // 0 Sunday .. 6 Saturday; a chance of 0.9 never falls asleep by chance, 0.1 always does.
    const struct {
        int weekday, hour;
        bool asleep, byChance;
    } cases[] = {{2, 5, true, false},  {2, 7, false, true},  {2, 23, true, false}, {5, 22, false, true},
                 {5, 23, false, true}, {6, 12, false, true}, {6, 3, true, false},  {6, 10, true, false},
                 {6, 11, false, true}, {0, 9, true, false},  {0, 22, false, true}, {0, 23, true, false},
                 {1, 6, true, false},  {4, 0, true, false}};
    // Each row is tried with both chances. Friday at 23, for example, is awake with 0.9 and asleep
    // with 0.1, while Tuesday at 23 sleeps with either. Neighbouring hours pin the edges: Saturday
    // still sleeps outright at 10 but not at 11.
    for (const auto& c : cases) {
        EXPECT_EQ(Fly::ShouldSleep(c.weekday, c.hour, 0.9f), c.asleep) << c.weekday << " " << c.hour;
        EXPECT_EQ(Fly::ShouldSleep(c.weekday, c.hour, 0.1f), c.asleep || c.byChance) << c.weekday << " " << c.hour;
    }
    // 2027-01-05 is a Tuesday.
    using namespace std::chrono;
    const Timestamp::DateTime tuesday = time_point_cast<Timestamp::Ticks>(sys_days{year{2027} / 1 / 5} + hours{5});
    // Neither start value is a possible weekday or hour, so the checks fail if the call leaves one
    // of them unwritten. The hour must come back as the 5 put in, without a time zone shift.
    int weekday = -1, hour = -1;
    Fly::WeekdayAndHour(tuesday, weekday, hour);
    EXPECT_EQ(weekday, 2);
    EXPECT_EQ(hour, 5);
}

TEST_F(FloorAndFlyHosted, WithTheFlytrapTheFlyRestsInViewAndTakesOffWhenThePlantComes) {
    Fly::treatPlantAsFlytrapForTesting = true;
    Enter();
    auto fly = TheFly();
    ASSERT_TRUE(fly && fly->shows());
    // The fly shows although the count is 0, so with the flytrap its appearance doesn't wait for a
    // fifth visit.
    EXPECT_EQ(Fly::appearCount, 0) << "a flytrap visit is not counted";
    ASSERT_EQ(fly->state(), Fly::State::Idle);
    auto spot = fly->currentSpot();
    ASSERT_TRUE(spot);
    const auto view = engine::Camera::main()->WorldToViewportPoint(spot->transform()->position());
    // The depth has to be positive as well, because a point behind the camera can also project to
    // coordinates between 0 and 1.
    EXPECT_TRUE(view.z > 0.0f && view.x >= 0.0f && view.x <= 1.0f && view.y >= 0.0f && view.y <= 1.0f)
        << "the first rest is in view";
    EXPECT_LT(glm::distance(fly->transform()->position(), spot->transform()->position()), 1.1f);
    // The plant lifted next to it: the fly is off.
    CurrentPlant()->transform()->SetPosition(spot->transform()->position() + engine::Vector3(0.3f, -0.2f, 0.0f));
    // The plant was set about 0.36 units from the spot. The fly gets up to two seconds to react,
    // as its take-off need not fall in the very next frame.
    ASSERT_TRUE(FramesUntil([&] { return fly->state() == Fly::State::Flying; }, 2.0));
    EXPECT_FLOAT_EQ(fly->wingSpeed(), 1.0f);
    // Resting again later, it picks a spot out of view.
    fly->StartIdle();
    auto later = fly->currentSpot();
    ASSERT_TRUE(later);
    const auto second = engine::Camera::main()->WorldToViewportPoint(later->transform()->position());
    // The whole condition is negated, so a spot passes if it is behind the camera or beyond any
    // one edge of the view.
    EXPECT_FALSE(second.z > 0.0f && second.x >= 0.0f && second.x <= 1.0f && second.y >= 0.0f && second.y <= 1.0f)
        << "later rests are out of sight";
}

TEST_F(FloorAndFlyHosted, ThePlantsTouchProxyHandsTheLabPlantTheTouchesOnItAndOnItsFloor) {
    Enter();
    auto lab = LabController::Current();
    ASSERT_TRUE(lab->plantsTouchProxy);
    auto plant = CurrentPlant();
    auto locomotion = std::dynamic_pointer_cast<TouchLocomotion>(plant->locomotion);
    ASSERT_TRUE(locomotion);
    EXPECT_TRUE(locomotion->isProxied) << "the proxy, not the touch system, hands it touches";
    const engine::Vector3 p = plant->transform()->position();
    const struct {
        const char* what;
        engine::Vector3 at;
        bool taken, onPlant;
    } cases[] = {{"on the plant", PlantMiddle(), true, true},
                 {"on the floor beside it", {p.x + 1.5f, 0.0f, p.z - 0.8f}, true, false},
                 {"on the back wall, high up", {p.x, 3.5f, 3.2f}, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The touch is built by hand and given straight to the proxy, so the choice is tested
        // apart from the touch system. Equal start and current positions with the Press state make
        // it a finger that has just come down.
        STTouch touch;
        touch.Position = OnScreen(c.at);
        touch.StartPosition = touch.Position;
        touch.State = STTouchState::Press;
        auto chosen = lab->plantsTouchProxy->PlantToReceiveTouch(touch);
        EXPECT_EQ(static_cast<bool>(chosen), c.taken);
        if (chosen) {
            EXPECT_EQ(locomotion->_touchStartedOnCharacter, c.onPlant);
        }
        // Clears the flags left by this case. Otherwise the touch on the plant could leave its
        // mark on the floor case, which expects a touch that did not start on the character.
        locomotion->SetTouchStates(false, false);
    }
    // A finger dragging the plant keeps the camera following it.
    Drag(OnScreen(PlantMiddle()), OnScreen(PlantMiddle() + engine::Vector3(1.0f, 0.0f, 0.0f)), 20);
    // Compared by identity: the camera must hold the plant's own transform, which moves with the
    // plant.
    EXPECT_EQ(lab->labCameraController->GetFixedCameraFollow(), plant->transform());
}

} // namespace
} // namespace Gruvio
