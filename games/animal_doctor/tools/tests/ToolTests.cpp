// The treatment tools against the live touch handler, real input frames, the main camera (128
// pixels a unit, 720 x 1280) and the engine's 2-D physics: where a released tool lands, when a
// rub reports its half and completes, how a flask drips and finishes, and what misauthored tools do.
#include "games/animal_doctor/kit/AtlasSprites.h"
#include "games/animal_doctor/kit/SpriteAnimsHelper.h"
#include "games/animal_doctor/kit/tests/TouchTestSupport.h"
#include "games/animal_doctor/tools/DragDropObject.h"
#include "games/animal_doctor/tools/DropTargets.h"
#include "games/animal_doctor/tools/FlaskNew.h"
#include "games/animal_doctor/tools/ScrubObject.h"

#include "engine/core/Debug.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace Pawlo {
namespace {

using engine::TouchPhase;

class DoctorTools : public testing::DoctorTouchFixture {
protected:
    // A bare object used as a goal, spout or flight end; `z` lets a test place it at another depth
    // than the tool.
    engine::Ref<engine::Transform> Point(const char* name, float x, float y, float z = 0.0f) {
        auto go = engine::GameObject::Create(name);
        go->transform()->SetPosition({x, y, z});
        return go->transform();
    }
    // A finger's path between world points: down, moves, up, one frame each.
    void Drag(std::initializer_list<engine::Vector2> path) {
        // An empty `last` marks the first point, which goes down as Began; the later ones are
        // moves. The release repeats the last point, so the path needs at least one. The pointer
        // stays valid because the list lives for the whole call.
        const engine::Vector2* last = nullptr;
        for (const auto& p : path) {
            Touch(1, last ? TouchPhase::Moved : TouchPhase::Began, p.x, p.y);
            last = &p;
        }
        Touch(1, TouchPhase::Ended, last->x, last->y);
    }
    // Takes raw screen pixels and skips the conversion from world points, because the rubbing
    // tests count progress in pixels.
    void Pixels(TouchPhase phase, float x, float y) {
        engine::Input::InjectTouch(1, phase, {x, y});
        Frames(1);
    }
};

// 0.75 has an exact binary value, so the first case really tests the border and not a rounded
// neighbour. The drop area is a box of side 2 about the origin, reaching from -1 to 1: (0.9, 0.9)
// is inside it although it lies 1.27 from the centre, while (1.1, 0) is outside.
TEST_F(DoctorTools, AReleasedToolSettlesOnItsGoalWithinReachInXAndYElseGlidesBack) {
    struct Case {
        const char* name;
        bool dropArea;
        float releaseX, releaseY;
        bool settles;
    };
    const Case cases[] = {
        {"exactly distToHitGoal from the goal point counts", false, 0.75f, 0.0f, true},
        {"just beyond it does not", false, 0.78f, 0.0f, false},
        {"inside the drop area", true, 0.9f, 0.9f, true},
        {"outside the drop area", true, 1.1f, 0.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        auto go = engine::GameObject::Create("patch");
        go->transform()->SetPosition({0, -3, 0});
        // Inactive until the goal or drop area and the callback are set, so that the tool starts
        // with them in place.
        go->SetActive(false);
        auto tool = go->AddComponent<DragDropObject>();
        tool->followSpeed = 1000.0f; // (keeps up with the finger in one frame)
        if (c.dropArea) {
            auto area = engine::GameObject::Create("area");
            auto box = area->AddComponent<engine::BoxCollider>();
            box->SetSize({2, 2, 2});
            tool->dropSurface = box;
        } else {
            // The goal lies 5 deep: if depth counted, no release in the tool's plane could come
            // within 0.75 of it.
            tool->MoveToTransform = Point("goal", 0, 0, 5); // (its z plays no part)
        }
        // Stays negative unless the tool reports; the unsettled cases check just that.
        float reported = -1.0f;
        tool->CorrectCallback.push_back([&](float wait) { reported = wait; });
        go->SetActive(true);
        Frames(1);
        // The middle point is still more than 1 from the goal, so the outcome rests on the release
        // point alone.
        Drag({{0, -3}, {0.3f, -1}, {c.releaseX, c.releaseY}});
        Frames(30);
        if (c.settles) {
            EXPECT_TRUE(tool->busy);
            EXPECT_FLOAT_EQ(reported, 0.5f) << "the wait is correctDelay without a correct sprite";
        } else {
            EXPECT_FALSE(tool->busy);
            EXPECT_LT(reported, 0.0f);
            EXPECT_NEAR(go->transform()->position().y, -3.0f, 1e-4f) << "back at the resting place";
        }
    }
}

// The finger stops at (0.2, 0.1), about 0.22 from the goal and within the reach of 0.75, and the
// tool has to settle there and then. The release at (3, 3) is far out of reach: a tool that still
// listened to it would leave its goal.
TEST_F(DoctorTools, ASnappingToolSettlesUnderTheFingerAndIgnoresTheRelease) {
    auto go = engine::GameObject::Create("ice bag");
    go->transform()->SetPosition({0, -3, 0});
    go->SetActive(false);
    auto tool = go->AddComponent<DragDropObject>();
    tool->followSpeed = 1000.0f;
    tool->shouldSnap = true;
    tool->MoveToTransform = Point("goal", 0, 0);
    int reports = 0;
    tool->CorrectCallback.push_back([&](float) { ++reports; });
    go->SetActive(true);
    Frames(1);
    Touch(1, TouchPhase::Began, 0, -3);
    Touch(1, TouchPhase::Moved, 0.2f, 0.1f);
    EXPECT_TRUE(tool->busy) << "settling while the finger is still down";
    Touch(1, TouchPhase::Ended, 3, 3);
    Frames(30);
    // One report although both the move and the release passed through the tool.
    EXPECT_EQ(reports, 1);
    EXPECT_NEAR(go->transform()->position().x, 0.0f, 1e-4f) << "the release moved nothing";
}

TEST_F(DoctorTools, AToolWithoutGoalIsLoggedOnceAndTakesNoTouches) {
    auto go = engine::GameObject::Create("lost patch");
    go->transform()->SetPosition({0, -3, 0});
    auto tool = go->AddComponent<DragDropObject>();
    Frames(1);
    Drag({{0, -3}, {1, 1}});
    // The second drag shows that the error is not logged again with every touch.
    Drag({{0, -3}, {1, 1}});
    EXPECT_FALSE(tool->hasBeenPicked);
    EXPECT_EQ(CountLogs(engine::LogType::Error, "neither a drop area nor a goal point"), 1);
}

// A band-aid: an arriving object, then "Start" (3 frames) and "Full" (frames 3 to 18: 15 frames).
class ScrubBandAid : public DoctorTools {
protected:
    void SetUp() override {
        DoctorTools::SetUp();
        // Set before the band-aid is activated, so that it starts up with a density of 0.
        engine::Screen::SetDpi(0.0f); // (a display that reports no density)
        auto go = engine::GameObject::Create("band-aid");
        go->SetActive(false);
        auto figure = engine::GameObject::Create("figure");
        figure->transform()->SetParent(go->transform(), false);
        auto frames = figure->AddComponent<AtlasSpriteAnimation>();
        // 19 empty sprites cover frames 0 to 18, the last frame of "Full".
        frames->SetFrames(std::vector<engine::Ref<engine::Sprite>>(19));
        sprite = figure->AddComponent<SpriteAnimsHelper>();
        sprite->makePixelPerfect = false;
        SpriteAnimsHelper::AnimationFrameRange start, full;
        start.AnimationName = "Start";
        start.AnimStartFrame = 0;
        start.AnimEndFrame = 2;
        full.AnimationName = "Full";
        full.AnimStartFrame = 3;
        full.AnimEndFrame = 18;
        sprite->AtlasAnimations = {start, full};
        scrub = go->AddComponent<ScrubObject_SpriteAnim>();
        scrub->InObject = Point("arriving", 0, 5);
        scrub->InTransform = Point("in place", 0, 0);
        // A short arrival: with 0.1 s for it, the 30 frames (half a second) at the end of SetUp
        // cover both the flight and the "Start" animation, and each test begins with a band-aid
        // ready to be rubbed.
        scrub->inTime = 0.1f;
        // 160 dpi over 720 pixels, times 4.5: one frame a pixel
        scrub->scrubMultiplier = 4.5f;
        scrub->CorrectCallback.push_back([this](float wait) { completed = wait; });
        scrub->HalfwayCallback.push_back([this](float) { ++halves; });
        go->SetActive(true);
        Frames(30);
    }
    engine::Ref<SpriteAnimsHelper> sprite;
    engine::Ref<ScrubObject_SpriteAnim> scrub;
    // Negative until the completion is reported.
    float completed = -1.0f;
    int halves = 0;
};

TEST_F(ScrubBandAid, TheHalfComesAtFrameSevenOfFifteenOnceAndCompletionOnlyAtTheRelease) {
    ASSERT_FALSE(scrub->busy) << "arrived and through its intro";
    // Every pixel distance below rests on these 15 frames; with another count the later checks
    // would mean nothing.
    ASSERT_EQ(scrub->frames, 15);
    Pixels(TouchPhase::Began, 100, 100); // (anywhere on the screen)
    Pixels(TouchPhase::Moved, 106.5f, 100);
    EXPECT_EQ(halves, 0) << "frame 6";
    Pixels(TouchPhase::Moved, 107.5f, 100);
    EXPECT_EQ(halves, 1) << "frame 7";
    Pixels(TouchPhase::Moved, 115.5f, 100);
    EXPECT_TRUE(scrub->wentAllTheWay);
    EXPECT_LT(completed, 0.0f) << "rubbed to the end but still held";
    Pixels(TouchPhase::Ended, 115.5f, 100);
    EXPECT_EQ(halves, 1);
    EXPECT_FLOAT_EQ(completed, 1.0f) << "finishDelay";
    EXPECT_TRUE(scrub->busy);
    EXPECT_GT(ScrubObject::ScreenSizeMultiplier, 0.0f) << "no density counts as 160 dpi";
}

// 10.5 frames from the first rub and 5 from the second make 15.5, past the 15 needed, while
// neither would do alone. The second rub starts elsewhere on the screen: the distance moved
// counts, not the place.
TEST_F(ScrubBandAid, LiftingEarlyKeepsTheProgressForTheNextRub) {
    Pixels(TouchPhase::Began, 100, 100);
    Pixels(TouchPhase::Moved, 110.5f, 100);
    Pixels(TouchPhase::Ended, 110.5f, 100);
    EXPECT_LT(completed, 0.0f);
    EXPECT_NEAR(scrub->currentFrame, 10.5f, 1e-3f);
    Pixels(TouchPhase::Began, 300, 300);
    Pixels(TouchPhase::Moved, 305, 300);
    Pixels(TouchPhase::Ended, 305, 300);
    EXPECT_FLOAT_EQ(completed, 1.0f);
}

TEST_F(DoctorTools, AChainOfFewerThanTwoStepsOrUnequalListsIsLoggedOnceAndInert) {
    struct Case {
        const char* name;
        int steps, looks;
        const char* logged;
    };
    const Case cases[] = {
        {"no steps", 0, 0, "fewer than two steps"},
        {"one step", 1, 1, "fewer than two steps"},
        {"fewer looks than steps", 2, 1, "one finished look per step"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        // The first two cases expect the same message, so each counts only what it adds itself.
        const int before = CountLogs(engine::LogType::Error, c.logged);
        auto go = engine::GameObject::Create("bandage");
        go->SetActive(false);
        auto chain = go->AddComponent<ScrubObject_LegacyAnimations>();
        for (int i = 0; i < c.steps; ++i)
            chain->AnimationSteps.push_back(engine::GameObject::Create("step")->AddComponent<engine::Animation>());
        for (int i = 0; i < c.looks; ++i) chain->StaticSteps.push_back(engine::GameObject::Create("look"));
        // The arrival is authored properly, which leaves the lists as the one thing wrong with the
        // chain.
        chain->InObject = Point("arriving", 0, 5);
        chain->InTransform = Point("in place", 0, 0);
        bool done = false;
        chain->CorrectCallback.push_back([&](float) { done = true; });
        go->SetActive(true);
        // Two seconds, time enough for an arrival and for an error repeated each frame to show in
        // the count.
        Frames(120);
        Pixels(TouchPhase::Began, 100, 100);
        // A rub of 500 pixels, far more than a tap, so that a chain which took touches would show
        // it.
        Pixels(TouchPhase::Moved, 600, 100);
        Pixels(TouchPhase::Ended, 600, 100);
        EXPECT_FALSE(done);
        EXPECT_FALSE(chain->isPicked);
        EXPECT_EQ(chain->StepIndex, 0);
        EXPECT_EQ(CountLogs(engine::LogType::Error, c.logged) - before, 1);
    }
}

class FlaskScene : public DoctorTools {
protected:
    void SetUp() override {
        DoctorTools::SetUp();
        auto go = engine::GameObject::Create("bottle");
        go->transform()->SetPosition({0, -2, 0});
        go->SetActive(false);
        flask = go->AddComponent<FlaskNew>();
        flask->followSpeed = 1000.0f;
        // The spout is an object of its own, half a unit below the bottle and not attached to it.
        flask->spawnDropsTransform = Point("spout", 0, -2.5f);
        flask->drop = engine::GameObject::Create("drop template");
        // The template waits far outside the view, which reaches 2.8125 to each side and 5 up and
        // down.
        flask->drop->transform()->SetPosition({50, 50, 0});
        flask->CorrectCallback.push_back([this](float wait) { reported = wait; });
        go->SetActive(true);
        Frames(1);
    }
    engine::Ref<FlaskNew> flask;
    float reported = -1.0f;
};

// The first drop falls at the pick itself. 10 frames are 0.17 s, which leaves it at that one; 36
// frames are 0.6 s, with drops at 0, 0.25 and 0.5 s.
TEST_F(FlaskScene, DropsFallAtThePickAndEveryQuarterSecondOnlyWhileHeld) {
    struct Case {
        const char* name;
        int heldFrames; // at 60 a second
        int drops;
    };
    const Case cases[] = {{"a tap under 0.25 s", 10, 1}, {"held 0.6 s", 36, 3}};
    // Both cases use the same flask and its count runs on, so the expected numbers add up: 1, then
    // 1 + 3 = 4.
    int total = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Touch(1, TouchPhase::Began, 0, -2);
        // Starts at 1 because the frame of the pick already counts as held.
        for (int i = 1; i < c.heldFrames; ++i) Touch(1, TouchPhase::Stationary, 0, -2);
        Touch(1, TouchPhase::Ended, 0, -2);
        // A second without a finger would bring about four more drops if dripping went on after
        // the release.
        Frames(60);
        total += c.drops;
        EXPECT_EQ(flask->dropsMade, total);
    }
}

TEST_F(FlaskScene, TheTiltStaysWithinFifteenDegreesAndRelaxesToUpright) {
    Touch(1, TouchPhase::Began, 0, -2);
    float most = 0.0f;
    // One unit a frame to the left, a jump of 4 to the right, then on to the right: both
    // directions are tried, and the unsigned angle lets one maximum cover them.
    for (float x : {-1.0f, -2.0f, -3.0f, 1.0f, 2.0f, 3.0f}) {
        Touch(1, TouchPhase::Moved, x, -2);
        most = std::max(most, engine::Quat::Angle(flask->transform()->rotation(), engine::Quat::identity));
    }
    // Being near 15 shows two things at once: the limit is reached, and no frame went beyond it.
    EXPECT_NEAR(most, 15.0f, 0.01f) << "a fast sideways drag tilts it fully, no further";
    Touch(1, TouchPhase::Ended, 3, -2);
    Frames(30);
    EXPECT_NEAR(engine::Quat::Angle(flask->transform()->rotation(), engine::Quat::identity), 0.0f, 0.01f);
}

// A finish asked for in mid-drag waits, so that the flask is not pulled from under the finger. The
// caller gets 0 at once and learns the real time of 0.75 s through CorrectCallback at the release.
TEST_F(FlaskScene, AFinishAskedForWhileHeldHappensAtTheRelease) {
    flask->OutTransform = Point("out", 5, -2);
    Touch(1, TouchPhase::Began, 0, -2);
    EXPECT_FLOAT_EQ(flask->FinishThis(), 0.0f) << "only recorded";
    // One more held frame, to show that the recorded request does not take effect by itself.
    Touch(1, TouchPhase::Stationary, 0, -2);
    EXPECT_LT(reported, 0.0f);
    Touch(1, TouchPhase::Ended, 0, -2);
    EXPECT_FLOAT_EQ(reported, 0.75f) << "outTime, at the release";
    EXPECT_TRUE(flask->busy);
    EXPECT_FLOAT_EQ(flask->FinishThis(), 0.0f) << "a second finish while leaving does nothing";
    // One second, longer than the flight of 0.75 s.
    Frames(60);
    EXPECT_FALSE(flask) << "gone after its flight";
}

// Drops under the engine's 2-D physics on a wound of two stages.
TEST_F(DoctorTools, DropsHealAWoundStageByStageThroughRealContacts) {
    auto woundObject = engine::GameObject::Create("wound");
    woundObject->transform()->SetPosition({0, -3, 0});
    // The box is 1 high about y -3, so its top lies at -2.5; a drop of radius 0.2 falling from 0
    // touches it after 2.3 units.
    woundObject->AddComponent<engine::BoxCollider2D>()->SetSize({4, 1});
    auto wound = woundObject->AddComponent<Wound>();
    wound->Wounds = {engine::GameObject::Create("stage 0"), engine::GameObject::Create("stage 1")};
    int firstHits = 0, corrects = 0;
    wound->FirstHitCallback.push_back([&] { ++firstHits; });
    // The handler answers false, and the checks below hold with that answer.
    wound->CorrectCallback.push_back([&] {
        ++corrects;
        return false;
    });
    // Lets one drop fall for 1.5 s and hands back its reference, which tests false if the drop was
    // destroyed on the way.
    auto fall = [&] {
        auto go = engine::GameObject::Create("drop");
        go->transform()->SetPosition({0, 0, 0});
        go->AddComponent<engine::Rigidbody2D>();
        go->AddComponent<engine::CircleCollider2D>()->SetRadius(0.2f);
        go->AddComponent<Drop>()->outForce = 10.0f;
        Frames(90);
        return go;
    };
    auto first = fall();
    EXPECT_FALSE(first) << "a drop goes at its splash";
    // One drop heals one stage: the index moves on and the look of stage 0 is switched off.
    EXPECT_EQ(wound->curIndex, 1);
    EXPECT_FALSE(wound->Wounds[0]->activeSelf());
    fall();
    // Two drops have hit by now, but the first hit is reported once and the completion only after
    // the last stage.
    EXPECT_EQ(firstHits, 1);
    EXPECT_EQ(corrects, 1);
    EXPECT_TRUE(wound->healed());
    EXPECT_FALSE(woundObject->GetComponent<engine::BoxCollider2D>()) << "later drops pass through";
}

TEST_F(DoctorTools, AWoundWithoutStagesIsLoggedOnceAndDoesNothing) {
    auto wound = engine::GameObject::Create("empty wound")->AddComponent<Wound>();
    int calls = 0;
    // Counts the call and returns true, so a wound that wrongly ran its handlers would show in
    // `calls`.
    wound->CorrectCallback.push_back([&] { return ++calls > 0; });
    wound->FirstHitCallback.push_back([&] { ++calls; });
    // HitMe is called directly, without physics. The second call shows that the error is logged
    // once and not once for each hit.
    EXPECT_FALSE(wound->HitMe());
    EXPECT_FALSE(wound->HitMe());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(CountLogs(engine::LogType::Error, "has no stages"), 1);
}

} // namespace
} // namespace Pawlo
