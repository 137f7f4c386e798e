// Rolling on the built restaurant's roll mat, by a child's finger: a nori sheet pulled from the
// dispenser lies on the mat, and a drag across it rolls it. Let go short of the click zone, the
// roll rolls back (the unroll sound only past 20 %); pulled into the zone, or held at its click
// point for more than 0.2 s, it completes by itself and becomes one roll food, with the finishing
// sound and smoke, carried to its resting pose on the mat. While nothing rolls on an empty mat the
// idle hints come, the first 10 s after the station starts and then every 5 s, a touch putting the
// next one off to 5 s from then. Rice pressed while a pulled sheet still flies lies on the sheet,
// a second portion growing it upwards, and the roll shows the nori outside.
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/food/FridgeAndTray.h"
#include "games/sushi/kit/ParticleEffects.h"
#include "games/sushi/scenes/tests/RollMatRollFixture.h"
#include "games/sushi/stations/StationManager.h"
#include "games/sushi/tools/KitchenTools.h"
#include "games/sushi/tools/RollingArea.h"
#include "games/sushi/tools/RollingTool.h"
#include "games/sushi/tools/RollingToolRattleObject.h"
#include "games/sushi/tools/RollingToolRiceButton.h"
#include "games/sushi/tools/RollingToolSheetDispenser.h"
#include "games/sushi/tools/Tool.h"
#include "games/sushi/tools/rolling/ConeRollShape.h"
#include "games/sushi/tools/rolling/HiddenRollMaterial.h"
#include "games/sushi/tools/rolling/RollLayerBlueprint.h"
#include "games/sushi/tools/rolling/RollLayerObject.h"

#include "games/kit/scene/SceneBuilding.h"

#include "app/startup/tests/HeardSounds.h"

#include "engine/audio/AudioTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace Maroki {
namespace {

using engine::Vector2;
using engine::Vector3;
using Status = RollingTool::RollStatus;

class RollMatRollingSceneTest : public sushi_testing::RollMatStationTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(EnterRollMat(20));
        root = area->rollRoot.get();
        ASSERT_TRUE(root);
        engine::AudioTrace::Start();
        engine::AudioTrace::ClearRecords();
    }

    float Rate() const { return tool->GetCurrentShape().GetCompletionRate(tool->rollingData()); }
    // The roll has come to rest on its anchor, and the anchor on the finger's target or held.
    bool Settled() const {
        return glm::length(tool->rollPos() - tool->targetSpringPos()) < 2e-4f &&
               glm::length(tool->rollSpringVelocity()) < 2e-3f &&
               (glm::length(tool->targetSpringPos() - tool->targetRollPos()) < 1e-4f || tool->isPulling());
    }

    // The finger, put down at the start, moved on in small steps, the roll coming to rest after
    // each, until the roll rests within `tolerance` short of `rate`; the finger's distance from the
    // start is returned. The finger may already be `distance` along.
    float DragToRate(const Vector3& start, const Vector3& direction, float rate, float tolerance,
                     float distance = 0.0f) {
        while (Rate() < rate - tolerance && distance < 1.6f) {
            distance += Rate() < rate - 0.06f ? 0.05f : 0.004f;
            FingerMove(Screen(Mat(start + direction * distance)), 1);
            EXPECT_TRUE(FramesUntil([&] { return Settled(); }, 5.0)) << "the roll comes to rest at " << distance;
        }
        EXPECT_NEAR(Rate(), rate, tolerance);
        return distance;
    }

    engine::Transform* root = nullptr;
};

// Near the mat's near edge, in its middle: far from every corner. The roll runs across the mat.
const Vector3 kEdgeStart{0.0f, 0.0f, 0.78f};
const Vector3 kAcross{0.0f, 0.0f, -1.0f};
// The mat's sheet is 1.6 deep: a straight roll is complete once the fold has come that far.
constexpr float kSheetDepth = 1.6f;
// From the start into the click zone, short of the click point (nine tenths of the sheet).
constexpr float kIntoTheZone = 0.9f * kSheetDepth - 0.02f;

TEST_F(RollMatRollingSceneTest, LettingGoShortOfTheClickZoneRollsBackAndPullingIntoItCompletes) {
    struct Case {
        const char* what;
        float rate; // where the roll rests when the finger lets go (-1: pulled on into the zone)
        bool completes;
        bool unrollSound;
    } cases[] = {
        {"let go at 15 %", 0.15f, false, false},
        {"let go at 79 %, never in the click zone", 0.79f, false, true},
        {"pulled on into the click zone", -1.0f, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(PullSheet());
        ASSERT_EQ(tool->status(), Status::None);
        engine::AudioTrace::ClearRecords();
        FingerDown(Screen(Mat(kEdgeStart)));
        ASSERT_EQ(tool->status(), Status::Rolling) << "a finger on a mat with a sheet starts a roll";
        EXPECT_EQ(tool->currentRollShape(), RollingTool::RollShape::Cylinder) << "away from the corners";
        EXPECT_TRUE(pipkin_test::Heard("StartRollingTouch_effect")) << pipkin_test::HeardClips();
        float distance = 0.0f;
        if (c.rate >= 0.0f) {
            distance = DragToRate(kEdgeStart, kAcross, c.rate, 0.008f);
            EXPECT_FALSE(tool->isPulling());
        } else {
            // Into the zone but short of the click point: the roll holds at the zone's edge.
            distance = kIntoTheZone;
            FingerSlide(Screen(Mat(kEdgeStart)), Screen(Mat(kEdgeStart + kAcross * distance)), 12, 2);
            ASSERT_TRUE(FramesUntil([&] { return Settled(); }, 5.0));
            EXPECT_TRUE(tool->isPulling()) << "the finger pulls on in the click zone";
            EXPECT_LE(Rate(), RollingTool::ROLL_CLICK + 1e-3f) << "held at the zone's edge";
            EXPECT_GT(Rate(), 0.7f);
        }
        engine::AudioTrace::ClearRecords();
        FingerUp(Screen(Mat(kEdgeStart + kAcross * distance)), 1);
        if (!c.completes) {
            EXPECT_EQ(tool->status(), Status::Rollback);
            EXPECT_EQ(pipkin_test::Heard("Unroll_effect"), c.unrollSound) << pipkin_test::HeardClips();
            ASSERT_TRUE(FramesUntil([&] { return tool->status() == Status::None; }, 5.0)) << "rolled back";
            EXPECT_EQ(area->layers().size(), 1u) << "the sheet still lies on the mat";
            EXPECT_NEAR(glm::distance(root->position(), tool->origPosRot().position), 0.0f, 1e-5f);
            area->ClearLayers();
            Frames(2);
            continue;
        }
        EXPECT_EQ(tool->status(), Status::Completing);
        EXPECT_FALSE(pipkin_test::Heard("Unroll_effect"));
        const size_t before = foods->sceneFoods.size();
        ASSERT_TRUE(FramesUntil([&] { return tool->lastCompletedRoll() != nullptr; }, 5.0)) << "the roll is baked";
        Food* roll = tool->lastCompletedRoll();
        EXPECT_EQ(foods->sceneFoods.size(), before + 1) << "one food";
        ASSERT_TRUE(roll->foodInstance);
        EXPECT_EQ(roll->foodInstance->type(), FoodType::NORI_SHEET);
        EXPECT_EQ(roll->foodInstance->rollShape, FoodRollShape::Cylinder);
        ASSERT_TRUE(roll->renderer);
        EXPECT_TRUE(roll->renderer->sharedMaterial() != nullptr) << "drawn with the foods' material";
        ASSERT_TRUE(roll->foodInstance->displayMesh);
        const auto& colours = roll->foodInstance->displayMesh->colors32();
        ASSERT_FALSE(colours.empty());
        EXPECT_TRUE(std::all_of(colours.begin(), colours.end(), [](const engine::Color32& c) { return c.a > 0; }))
            << "in the sheet's colour, not the sheet's cleared working colours (black)";
        EXPECT_TRUE(area->layers().empty()) << "the mat is cleared";
        EXPECT_TRUE(pipkin_test::Heard("EndRollingFinished_effect")) << pipkin_test::HeardClips();
        auto effects = ParticleEffectsManager::Current();
        ASSERT_TRUE(effects);
        ParticleFx* smoke = effects->GetParticleFx(EffectType::FinishRollSmoke);
        ASSERT_TRUE(smoke && smoke->IsPooled()) << "the finishing smoke is pooled";
        bool smoking = false;
        for (const auto& system : smoke->Pool())
            smoking =
                smoking || (system && system->isPlaying() &&
                            glm::distance(system->transform()->position(), area->rollAreaPivot->position()) < 1e-3f);
        EXPECT_TRUE(smoking) << "and plays at the mat's pivot";
        // Carried to its resting place, then a food like any other.
        EXPECT_FALSE(roll->body->simulated()) << "held while it moves";
        ASSERT_TRUE(FramesUntil([&] { return tool->status() == Status::None; }, 5.0));
        // On the table's plane: the food keeps the plane's depth.
        const Vector3 at = roll->transform()->position(), rest = tool->targetPosRot().position;
        EXPECT_NEAR(at.x, rest.x, 0.02f);
        EXPECT_NEAR(at.y, rest.y, 0.02f);
        EXPECT_TRUE(roll->body->simulated());
    }
}

// A roll travels toward the mat's middle and its completion counts from the nearest corner's
// line, so one started off the middle of the near edge begins well on (over half way on the wide
// mat). Wherever along that edge the finger comes down, the roll starts short of the click zone, and
// a finger moved on a little and lifted lets it roll back: the sheet lies flat, nothing is baked.
TEST_F(RollMatRollingSceneTest, AFingerLiftedEarlyAnywhereAlongTheNearEdgeLetsTheRollGoBack) {
    const Vector3 low = root->InverseTransformPoint(area->GetRollBounds().min());
    for (const float share : {-0.55f, 0.0f, 0.3f, 0.55f}) {
        SCOPED_TRACE(share);
        ASSERT_NO_FATAL_FAILURE(PullSheet());
        const Vector3 start{std::fabs(low.x) * share, 0.0f, kEdgeStart.z};
        FingerDown(Screen(Mat(start)));
        ASSERT_EQ(tool->status(), Status::Rolling);
        EXPECT_EQ(tool->currentRollShape(), RollingTool::RollShape::Cylinder);
        const float atStart = Rate();
        EXPECT_LT(atStart, RollingTool::ROLL_CLICK) << "the roll starts short of the click zone";
        const Vector3 lift = start + kAcross * 0.05f;
        FingerMove(Screen(Mat(lift)), 1);
        ASSERT_TRUE(FramesUntil([&] { return Settled(); }, 5.0));
        EXPECT_LT(Rate(), RollingTool::ROLL_CLICK);
        EXPECT_FALSE(tool->isPulling());
        FingerUp(Screen(Mat(lift)), 1);
        EXPECT_EQ(tool->status(), Status::Rollback) << "lifted early at " << Rate();
        ASSERT_TRUE(FramesUntil([&] { return tool->status() == Status::None; }, 5.0));
        EXPECT_EQ(tool->lastCompletedRoll(), nullptr);
        EXPECT_EQ(area->layers().size(), 1u) << "the sheet still lies on the mat";
        EXPECT_NEAR(glm::distance(root->position(), tool->origPosRot().position), 0.0f, 1e-5f);
        area->ClearLayers();
        Frames(2);
    }
}

TEST_F(RollMatRollingSceneTest, HeldAtTheClickPointForMoreThanAFifthOfASecondTheRollSnapsAndCompletes) {
    ASSERT_NO_FATAL_FAILURE(PullSheet());
    FingerDown(Screen(Mat(kEdgeStart)));
    ASSERT_EQ(tool->status(), Status::Rolling);
    // The finger past the sheet's end: the target is complete, the anchor held at the zone.
    const Vector3 end = kEdgeStart + kAcross * 1.6f;
    FingerSlide(Screen(Mat(kEdgeStart)), Screen(Mat(end)), 12, 1);
    ASSERT_TRUE(FramesUntil([&] { return tool->rollClickTime() > 0.0f; }, 5.0)) << "the roll reaches the click point";
    const Vector3 anchor = tool->targetSpringPos();
    float held = tool->rollClickTime();
    int frames = 0;
    while (tool->rollClickFinnishTime() < 0.0f && frames < 60) {
        ASSERT_LE(tool->rollClickTime(), RollingTool::ROLL_CLICK_HOLD_TIME + 1e-4f) << "no click before 0.2 s";
        ASSERT_NEAR(glm::distance(tool->targetSpringPos(), anchor), 0.0f, 1e-6f) << "the anchor holds";
        held = tool->rollClickTime();
        Frames(1);
        ++frames;
    }
    ASSERT_GE(tool->rollClickFinnishTime(), 0.0f) << "the click plays";
    EXPECT_GT(tool->rollClickTime(), RollingTool::ROLL_CLICK_HOLD_TIME);
    EXPECT_GT(held, RollingTool::ROLL_CLICK_HOLD_TIME - 1.0f / 60.0f - 1e-4f)
        << "the click came in the first frame past";
    EXPECT_GT(glm::distance(tool->targetSpringPos(), anchor), 0.0f) << "the anchor snaps forward";
    const float rateAtLetGo = Rate();
    EXPECT_LT(rateAtLetGo, RollingTool::ROLL_CLICK + 0.05f);
    FingerUp(Screen(Mat(end)), 1);
    EXPECT_EQ(tool->status(), Status::Completing) << "completes though let go at " << rateAtLetGo;
    ASSERT_TRUE(FramesUntil([&] { return tool->lastCompletedRoll() != nullptr; }, 5.0));
}

// A drag that starts at a corner of the mat rolls a cone-shaped hand roll, one along an edge a
// straight roll; without a cone shape a corner rolls straight too.
TEST_F(RollMatRollingSceneTest, ADragFromAMatCornerRollsAConeAndOneFromAnEdgeRollsStraight) {
    ASSERT_NE(tool->coneRollShape, nullptr) << "the mat's assembly gives the cone";
    ConeRollShape* cone = tool->coneRollShape;
    struct Case {
        const char* what;
        float across; // along the mat's x from its middle, a share of its half width
        bool withCone;
        RollingTool::RollShape shape;
    };
    for (const Case c : {Case{"at a corner", 0.97f, true, RollingTool::RollShape::Cone},
                         Case{"along the edge", 0.0f, true, RollingTool::RollShape::Cylinder},
                         Case{"at a corner, no cone", 0.97f, false, RollingTool::RollShape::Cylinder}}) {
        SCOPED_TRACE(c.what);
        tool->coneRollShape = c.withCone ? cone : nullptr;
        ASSERT_NO_FATAL_FAILURE(PullSheet());
        const engine::Bounds box = area->GetRollBounds();
        const Vector3 low = root->InverseTransformPoint(box.min());
        const Vector3 start{low.x * c.across, 0.0f, low.z * 0.97f};
        FingerDown(Screen(Mat(start)));
        EXPECT_EQ(tool->status(), Status::Rolling);
        EXPECT_EQ(tool->currentRollShape(), c.shape);
        FingerUp(Screen(Mat(start)), 1);
        ASSERT_TRUE(FramesUntil([&] { return tool->status() == Status::None; }, 5.0));
    }
    tool->coneRollShape = cone;
}

// A finger put down on a corner of the sheet and drawn round the tip beyond the neighbouring corner,
// a quarter turn and a little more, at a child's pace, rolls a hand roll: lifted at once, the roll
// completes by itself and is baked into one cone-shaped food. The cone's completion is its own turn,
// whatever travel a straight roll needs over the same sheet.
TEST_F(RollMatRollingSceneTest, AFingerDrawnRoundFromASheetCornerCompletesAHandRoll) {
    ConeRollShape* cone = tool->coneRollShape;
    ASSERT_TRUE(cone) << "the mat's assembly gives the cone";
    struct Case {
        const char* what;
        float x, z; // the corner, as shares of the mat's half width and half depth (+z the near edge)
    } cases[] = {{"the near corner at +x", 1.0f, 1.0f},
                 {"the near corner at -x", -1.0f, 1.0f},
                 {"the far corner at +x", 1.0f, -1.0f}};
    const Vector3 half = 0.5f * Vector3(area->rollBounds->bounds().size().x, 0.0f, kSheetDepth);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(PullSheet());
        engine::AudioTrace::ClearRecords();
        const Food* before = tool->lastCompletedRoll();
        // Within the corner's reach, a little in from both edges.
        const Vector3 start{c.x * (half.x - 0.06f), 0.0f, c.z * (half.z - 0.04f)};
        FingerDown(Screen(Mat(start)));
        ASSERT_EQ(tool->status(), Status::Rolling);
        ASSERT_EQ(tool->currentRollShape(), RollingTool::RollShape::Cone);
        EXPECT_LT(Rate(), 0.1f) << "a hand roll starts from nothing";
        const Vector3 end = cone->RotatatePos(tool->rollingData(), start, 100.0f);
        FingerSlide(Screen(Mat(start)), Screen(Mat(end)), 45, 2);
        EXPECT_GT(Rate(), 0.5f) << "the fold has followed the finger round";
        FingerUp(Screen(Mat(end)), 1);
        EXPECT_EQ(tool->status(), Status::Completing) << "let go at " << Rate();
        EXPECT_EQ(tool->currentRollShape(), RollingTool::RollShape::Cone);
        EXPECT_FALSE(pipkin_test::Heard("Unroll_effect")) << pipkin_test::HeardClips();
        ASSERT_TRUE(FramesUntil(
            [&] {
                return tool->lastCompletedRoll() && tool->lastCompletedRoll() != before &&
                       tool->status() == Status::None;
            },
            10.0))
            << "the hand roll is baked and at rest";
        Food* roll = tool->lastCompletedRoll();
        ASSERT_TRUE(roll && roll->foodInstance);
        EXPECT_EQ(roll->foodInstance->rollShape, FoodRollShape::Cone);
        EXPECT_TRUE(pipkin_test::Heard("EndRollingFinished_effect")) << pipkin_test::HeardClips();
        EXPECT_TRUE(area->layers().empty()) << "the sheet went into the roll";
    }
}

TEST_F(RollMatRollingSceneTest, IdleHintsComeTenSecondsAfterTheStationStartsThenEveryFiveAndATouchPutsThemOff) {
    ASSERT_TRUE(area->layers().empty());
    ASSERT_TRUE(tool->doIdleHints);
    const double dt = 1.0 / 60.0;
    // The rest after the station started has used part of the first wait.
    const float left = tool->rollAnimationCountDown();
    EXPECT_GT(left, RollingTool::ROLL_TOOL_FIRST_HINT_COUNTDOWN - 1.0f);
    EXPECT_LE(left, RollingTool::ROLL_TOOL_FIRST_HINT_COUNTDOWN);
    const auto secondsToHint = [&] {
        const int before = area->layerHints();
        int frames = 0;
        while (area->layerHints() == before && frames < 1000) {
            Frames(1);
            ++frames;
        }
        return frames * dt;
    };
    EXPECT_NEAR(secondsToHint(), left, 1.5 * dt) << "the first";
    EXPECT_NEAR(secondsToHint(), 5.0, 1.5 * dt) << "the next";
    EXPECT_NEAR(secondsToHint(), 5.0, 1.5 * dt) << "and the next";
    // Two seconds on, a tap on the mat: the next hint is 5 s from the tap.
    Frames(120);
    Tap(Screen(Mat({0.3f, 0.0f, 0.2f})));
    EXPECT_NEAR(secondsToHint(), 5.0, 5 * dt) << "after the tap";
}

TEST_F(RollMatRollingSceneTest, TheTablesPhysicsPlaneRisesWithTheSheetsOnTheMatAndSinksWhenTheRollTakesThem) {
    auto* station = dynamic_cast<RollingStation*>(manager->GetStation(StationType::RollMat));
    ASSERT_TRUE(station && station->physicsPlaneTransform);
    const Vector3 before = station->physicsPlaneTransform->position();
    const Vector3 up = station->physicsPlaneTransform->forward();
    ASSERT_NO_FATAL_FAILURE(PullSheet());
    const float sheet = area->layers().front()->rollLayerBlueprint->layerHeight;
    EXPECT_NEAR(area->physicsPlaneTargetHeight(), sheet, 1e-6f);
    ASSERT_TRUE(FramesUntil([&] { return area->physicsPlaneHeight() == sheet; }, 5.0)) << "it follows the stack";
    EXPECT_NEAR(glm::dot(station->physicsPlaneTransform->position() - before, up), sheet, 1e-5f);
    // Rolled up and baked, the sheet leaves the mat: the plane goes back down.
    const Vector3 end = kEdgeStart + kAcross * kIntoTheZone;
    FingerDown(Screen(Mat(kEdgeStart)));
    FingerSlide(Screen(Mat(kEdgeStart)), Screen(Mat(end)), 12, 2);
    ASSERT_TRUE(FramesUntil([&] { return Settled(); }, 5.0));
    FingerUp(Screen(Mat(end)), 1);
    ASSERT_TRUE(FramesUntil([&] { return tool->lastCompletedRoll() != nullptr; }, 5.0));
    EXPECT_TRUE(area->layers().empty());
    ASSERT_TRUE(FramesUntil([&] { return area->physicsPlaneHeight() == 0.0f; }, 5.0));
    EXPECT_NEAR(glm::distance(station->physicsPlaneTransform->position(), before), 0.0f, 1e-5f);
}

TEST_F(RollMatRollingSceneTest, TheHidingQuadComesHalfASecondAfterTheFirstSheetAndGrowsFromThirtyToFiftyPercent) {
    auto quad = area->rollHidingFoodQuad;
    ASSERT_TRUE(quad);
    EXPECT_FALSE(quad->gameObject()->activeSelf()) << "off on an empty mat";
    ASSERT_NO_FATAL_FAILURE(PullSheet());
    ASSERT_TRUE(FramesUntil([&] { return quad->gameObject()->activeSelf(); }, 2.0));
    EXPECT_NEAR(glm::length(quad->localScale()), 0.0f, 1e-6f) << "flat until a roll sizes it";
    FingerDown(Screen(Mat(kEdgeStart)));
    struct Case {
        float rate;
        float share; // of the quad's full height
    } cases[] = {{0.2f, 0.0f}, {0.4f, 0.5f}, {0.6f, 1.0f}};
    float distance = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        distance = DragToRate(kEdgeStart, kAcross, c.rate, 0.004f, distance);
        const float share = std::clamp((Rate() - 0.3f) / 0.2f, 0.0f, 1.0f);
        EXPECT_NEAR(share, c.share, 0.03f);
        // Rolled toward the mat's far side the quad is wide and tall.
        EXPECT_NEAR(quad->localScale().x, 1.5f, 1e-5f);
        EXPECT_NEAR(quad->localScale().y, 2.0f * share, 1e-4f);
    }
    FingerUp(Screen(Mat(kEdgeStart + kAcross * distance)), 1);
    ASSERT_TRUE(FramesUntil([&] { return tool->status() == Status::None; }, 5.0));
    area->ClearLayers();
    EXPECT_FALSE(quad->gameObject()->activeSelf()) << "off with the mat cleared";
}

// While a roll is under way the hidden roll draws the first sheet with its own material, stretched
// twenty times along the roll's axis through the roll's pivot; the hiding quad stands along the
// rolling shape's own direction. The straight roll goes first, so a hand roll after it would show
// any of the straight roll's values left behind.
TEST_F(RollMatRollingSceneTest, DuringARollTheHiddenRollIsStretchedAlongTheRollsAxisAndTheQuadFollowsTheShape) {
    ConeRollShape* cone = tool->coneRollShape;
    ASSERT_TRUE(cone);
    auto filter = area->rollHidingFoodRoll;
    auto renderer = area->rollHidingFoodRollRenderer;
    ASSERT_TRUE(filter && renderer && area->rollHidingFoodRollParent) << "the mat's assembly places the hidden roll";
    EXPECT_FALSE(renderer->gameObject()->activeInHierarchy()) << "off before any roll";
    ASSERT_NO_FATAL_FAILURE(PullSheet());
    const engine::Bounds box = area->GetRollBounds();
    const Vector3 low = root->InverseTransformPoint(box.min());
    struct Case {
        const char* what;
        Vector3 start, direction;
        RollingTool::RollShape shape;
        float quadWidth;
    };
    const Vector3 corner{low.x * 0.97f, 0.0f, low.z * 0.97f};
    for (const Case& c :
         {Case{"a straight roll", kEdgeStart, kAcross, RollingTool::RollShape::Cylinder, 1.5f},
          Case{"a hand roll from a corner", corner, glm::normalize(-corner), RollingTool::RollShape::Cone, 1.5f}}) {
        SCOPED_TRACE(c.what);
        FingerDown(Screen(Mat(c.start)));
        ASSERT_EQ(tool->currentRollShape(), c.shape);
        float distance = 0.0f;
        while (Rate() < 0.45f && distance < 1.2f) {
            distance += 0.05f;
            FingerMove(Screen(Mat(c.start + c.direction * distance)), 2);
        }
        ASSERT_EQ(tool->status(), Status::Rolling);
        ASSERT_GT(Rate(), 0.3f) << "rolled far enough for the quad to grow";
        Frames(1);
        const RollingDataContainer& data = tool->rollingData();
        ASSERT_FALSE(data.meshes.empty());
        EXPECT_TRUE(renderer->gameObject()->activeInHierarchy());
        EXPECT_EQ(filter->sharedMesh().get(), data.meshes[0].get()) << "it shows the first sheet";
        EXPECT_TRUE(renderer->isVisible()) << "a camera draws it";
        auto material = renderer->sharedMaterial();
        ASSERT_TRUE(material);
        EXPECT_EQ(material->shader()->desc().name, HiddenRollMaterial::kShaderName);

        // The pivot and the frame's axes from the shape that rolls.
        Vector3 pivot, direction;
        if (c.shape == RollingTool::RollShape::Cone) {
            Vector3 unused;
            pivot = cone->CalculatePivotOffset(data, unused);
            direction = cone->rollingLocalDirection;
        } else {
            pivot = tool->cylinderRollShape.centerLocalPos;
            direction = tool->cylinderRollShape.rollingLocalDirection;
        }
        ASSERT_GT(glm::length(direction), 0.0f);
        const engine::Quaternion look = engine::Quat::LookRotation(direction, engine::Vec3::up);
        const engine::Vector4 centre = material->GetVector("_CenterPosition");
        EXPECT_NEAR(glm::length(Vector3(centre) - pivot), 0.0f, 1e-5f) << "the centre is the pivot";
        EXPECT_EQ(centre.w, 0.0f);
        const engine::Matrix4x4 m = HiddenRollMaterial::GetDeformation(*material);
        EXPECT_NEAR(glm::length(engine::MultiplyPoint3x4(m, pivot) - pivot), 0.0f, 1e-4f) << "the pivot stays";
        // The stretched axis: the one direction twenty times longer; the others keep their length.
        const Vector3 up = look * engine::Vec3::up;
        EXPECT_NEAR(glm::length(engine::MultiplyVector(m, up) - up), 0.0f, 1e-4f);
        const Vector3 axis = look * engine::Vec3::right;
        // The hand roll's axis is turned 7.5 degrees about the mat's up from its frame's.
        const float turn = c.shape == RollingTool::RollShape::Cone ? 7.5f : 0.0f;
        bool found = false;
        for (float sign : {-1.0f, 1.0f}) {
            const Vector3 a = engine::Quat::AngleAxis(sign * turn, up) * axis;
            if (glm::length(engine::MultiplyVector(m, a) - a * 20.0f) < 1e-3f) {
                found = true;
                const Vector3 side = glm::normalize(glm::cross(up, a));
                EXPECT_NEAR(glm::length(engine::MultiplyVector(m, side) - side), 0.0f, 1e-3f);
            }
        }
        EXPECT_TRUE(found) << "stretched by 20 along the axis turned by " << turn;

        // The quad stands along the same shape's direction, and the parent sits on the pivot.
        auto quad = area->rollHidingFoodQuad;
        const engine::Quaternion expected =
            data.rollingRoot->rotation() * look * engine::Quat::AngleAxis(-90.0f, engine::Vec3::right);
        EXPECT_LT(engine::Quat::Angle(quad->rotation(), expected), 0.5f);
        EXPECT_NEAR(quad->localScale().x, c.quadWidth, 1e-5f);
        EXPECT_NEAR(glm::length(area->rollHidingFoodRollParent->position() - data.rollingRoot->TransformPoint(pivot)),
                    0.0f, 1e-4f);

        FingerUp(Screen(Mat(c.start + c.direction * distance)), 1);
        ASSERT_TRUE(FramesUntil([&] { return tool->status() == Status::None; }, 5.0));
        EXPECT_FALSE(renderer->gameObject()->activeInHierarchy()) << "off once the roll is over";
        if (area->layers().empty()) {
            ASSERT_NO_FATAL_FAILURE(PullSheet());
        }
    }
}

TEST_F(RollMatRollingSceneTest, TheFirstVisitsStartHintRattlesTheRiceButtonTwoSecondsInAndALaterVisitHasNone) {
    ASSERT_TRUE(tool->riceButton && tool->riceButton->buttonHintRattle);
    const double dt = 1.0 / 60.0;
    const float into = area->startHintTime();
    ASSERT_GT(into, 0.0f) << "the first visit starts the hint";
    ASSERT_LT(into, 1.0f);
    const int layerHints = area->layerHints();
    int frames = 0;
    while (!tool->riceButton->buttonHintRattle->IsRattling() && frames < 300) {
        Frames(1);
        ++frames;
    }
    EXPECT_NEAR(frames * dt, 2.0 - into, 1.5 * dt) << "the rattle, two seconds in";
    EXPECT_FALSE(area->startHintRunning());
    EXPECT_EQ(area->layerHints(), layerHints) << "no idle hint meanwhile";
    const int starts = tool->stationStarts;
    RestAt(StationType::FoodPreparation);
    RestAt(StationType::RollMat);
    EXPECT_EQ(tool->stationStarts, starts + 1);
    EXPECT_FALSE(area->startHintRunning()) << "only the first visit";
    EXPECT_GT(tool->rollAnimationCountDown(), RollingTool::ROLL_TOOL_FIRST_HINT_COUNTDOWN - 1.0f)
        << "the idle hint's first wait begins again";
}

TEST_F(RollMatRollingSceneTest, AFingerOnTheMatPressesWhileDownAndItsPressureFadesAfterItLifts) {
    ASSERT_NO_FATAL_FAILURE(PullSheet());
    const auto& curves = tool->GetRollToolCurves();
    ASSERT_FALSE(curves.pressureStart.keys().empty() || curves.pressureRelease.keys().empty());
    FingerDown(Screen(Mat(kEdgeStart)));
    const Vector3 at = kEdgeStart + kAcross * 0.3f;
    FingerSlide(Screen(Mat(kEdgeStart)), Screen(Mat(at)), 6, 2);
    ASSERT_EQ(tool->GetPressurePoints().size(), 1u) << "one finger, one pressure point";
    const RollingPressurePoint& point = tool->GetPressurePoints().front();
    EXPECT_TRUE(point.touch);
    EXPECT_NEAR(glm::distance(point.localPressurePoint, tool->origPosRot().InverseTransformPoint(Mat(at))), 0.0f, 1e-3f)
        << "under the finger";
    EXPECT_GT(point.pressure, 0.0f);
    // Held past the press's own curve, it presses fully.
    ASSERT_TRUE(FramesUntil([&] { return tool->GetPressurePoints().front().startDone; }, 2.0));
    Frames(1);
    EXPECT_FLOAT_EQ(tool->GetPressurePoints().front().pressure, 1.0f);
    EXPECT_NE(point.projectedPos, Vector3(0.0f)) << "the roll's shape places the press on the roll";
    // Lifted, it fades along the release curve (read within a frame of its time) and goes.
    FingerUp(Screen(Mat(at)), 4);
    const float dt = 1.0f / 60.0f;
    ASSERT_GT(curves.pressureRelease.keys().back().time, 6.0f * dt);
    ASSERT_EQ(tool->GetPressurePoints().size(), 1u);
    const RollingPressurePoint& fading = tool->GetPressurePoints().front();
    EXPECT_FALSE(fading.touch);
    const float early = curves.pressureRelease.Evaluate(2.0f * dt), late = curves.pressureRelease.Evaluate(6.0f * dt);
    EXPECT_LE(fading.pressure, std::max(early, late) + 1e-5f);
    EXPECT_GE(fading.pressure, std::min(early, late) - 1e-5f);
    EXPECT_LT(late, early) << "the release curve falls";
    EXPECT_TRUE(FramesUntil([&] { return tool->GetPressurePoints().empty(); }, 5.0)) << "faded and gone";
}

TEST_F(RollMatRollingSceneTest, AFinishedRollStaysOnTheMatUntilTheNextSheetSendsItToTheOpenTray) {
    ASSERT_NO_FATAL_FAILURE(PullSheet());
    const Vector3 end = kEdgeStart + kAcross * kIntoTheZone;
    FingerDown(Screen(Mat(kEdgeStart)));
    FingerSlide(Screen(Mat(kEdgeStart)), Screen(Mat(end)), 12, 2);
    ASSERT_TRUE(FramesUntil([&] { return Settled(); }, 5.0));
    FingerUp(Screen(Mat(end)), 1);
    ASSERT_TRUE(FramesUntil([&] { return tool->lastCompletedRoll() && tool->status() == Status::None; }, 5.0));
    std::shared_ptr<FoodInstance> roll = tool->lastCompletedRoll()->foodInstance;
    ASSERT_TRUE(roll);
    Frames(30);
    EXPECT_TRUE(roll->sceneFood.Lock()) << "it rests on the mat";
    ASSERT_TRUE(foods->tray);
    if (foods->tray->isOpen) {
        foods->tray->Close(false, false);
        Frames(2);
    }
    ASSERT_NO_FATAL_FAILURE(PullSheet());
    EXPECT_EQ(tool->lastCompletedRoll(), nullptr);
    EXPECT_FALSE(roll->sceneFood.Lock()) << "off the table";
    EXPECT_TRUE(roll->trayFood.Lock()) << "onto the tray";
    EXPECT_TRUE(foods->tray->isOpen) << "which opens";
}

// A food lying on the sheet rolls with it: held still under the roll (no longer simulated) while
// the finger rolls, and a food moved by the table again once the roll has rolled back.
TEST_F(RollMatRollingSceneTest, AFoodOnTheSheetIsHeldStillWhileRollingAndLetGoWhenTheRollRollsBack) {
    ASSERT_NO_FATAL_FAILURE(PullSheet());
    auto salmon = foods->CreateFoodInstance(foods->Blueprint(FoodType::SALMON), false);
    ASSERT_TRUE(salmon);
    engine::Ref<Food> food = foods->SpawnSceneFood(salmon, Mat({0.6f, 0.0f, -0.4f}));
    ASSERT_TRUE(food && food->body);
    Frames(10);
    ASSERT_EQ(tool->status(), Status::None);
    ASSERT_TRUE(food->HasPhysics());
    FingerDown(Screen(Mat(kEdgeStart)));
    ASSERT_EQ(tool->status(), Status::Rolling);
    const auto& held = tool->rollIngredients();
    ASSERT_TRUE(std::any_of(held.begin(), held.end(), [&](const auto& i) { return i.food.get() == food.get(); }))
        << "the salmon lies on the sheet";
    EXPECT_FALSE(food->HasPhysics()) << "held still under the roll";
    EXPECT_EQ(food->transform()->parent().get(), area->rollRoot.get());
    const float distance = DragToRate(kEdgeStart, kAcross, 0.15f, 0.01f);
    EXPECT_FALSE(food->HasPhysics());
    FingerUp(Screen(Mat(kEdgeStart + kAcross * distance)), 1);
    ASSERT_TRUE(FramesUntil([&] { return tool->status() == Status::None; }, 5.0)) << "rolled back";
    EXPECT_TRUE(food->HasPhysics()) << "let go";
    EXPECT_EQ(food->body->bodyType(), engine::RigidbodyType2D::Dynamic);
    EXPECT_NE(food->transform()->parent().get(), area->rollRoot.get());
    EXPECT_TRUE(tool->rollIngredients().empty());
}

TEST_F(RollMatRollingSceneTest, AFoodComingToTheTableWhileRollingRollsTheSheetBack) {
    ASSERT_NO_FATAL_FAILURE(PullSheet());
    FingerDown(Screen(Mat(kEdgeStart)));
    const float distance = DragToRate(kEdgeStart, kAcross, 0.5f, 0.01f);
    ASSERT_EQ(tool->status(), Status::Rolling);
    engine::AudioTrace::ClearRecords();
    auto salmon = foods->CreateFoodInstance(foods->Blueprint(FoodType::SALMON), false);
    ASSERT_TRUE(salmon);
    ASSERT_TRUE(foods->SpawnSceneFood(salmon, Mat({0.8f, 0.3f, 0.0f})));
    EXPECT_EQ(tool->status(), Status::Rollback) << "the new food rolls the sheet back";
    Frames(1);
    EXPECT_TRUE(pipkin_test::Heard("Unroll_effect")) << pipkin_test::HeardClips();
    // The finger no longer rolls: lifted, it completes nothing.
    FingerUp(Screen(Mat(kEdgeStart + kAcross * distance)), 1);
    ASSERT_TRUE(FramesUntil([&] { return tool->status() == Status::None; }, 5.0));
    EXPECT_EQ(tool->lastCompletedRoll(), nullptr);
    EXPECT_EQ(area->layers().size(), 1u);
}

TEST_F(RollMatRollingSceneTest, APressOnAFoodOnTheMatWaitsToSeeWhetherItSlidesHoldsOrTaps) {
    struct Case {
        const char* what;
        bool sheet;  // a sheet lies on the mat
        int gesture; // 0: a quick slide across the mat, 1: held still, 2: a tap
        bool heldBack, rolls, dragged;
    } cases[] = {
        {"a quick slide from the food rolls the sheet", true, 0, true, true, false},
        {"held still past the tap time, the food is dragged", true, 1, true, false, true},
        {"a tap goes to the food", true, 2, true, false, false},
        {"without a sheet the food is taken at once", false, 1, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The food first: a food coming to the table rolls a roll back.
        auto instance = foods->CreateFoodInstance(foods->Blueprint(FoodType::TUNA), false);
        ASSERT_TRUE(instance);
        engine::Ref<Food> food = foods->SpawnSceneFood(instance, Mat({0.5f, 0.1f, 0.0f}));
        ASSERT_TRUE(food && food->renderer);
        ASSERT_TRUE(FramesUntil([&] { return !food->IsLerping() && food->HasPhysics(); }, 5.0));
        if (c.sheet) {
            ASSERT_NO_FATAL_FAILURE(PullSheet());
        }
        ASSERT_TRUE(FramesUntil([&] { return glm::length(food->body->velocity()) < 0.02f; }, 5.0));
        food->ResetTapCount();
        const Vector2 at = Screen(food->renderer->bounds().center);
        FingerDown(at);
        EXPECT_EQ(tool->holdOutTouch() != nullptr, c.heldBack);
        if (c.heldBack) {
            EXPECT_EQ(tool->touchedFood(), food.get());
            EXPECT_FALSE(food->HasDragger()) << "the food is not taken yet";
            EXPECT_EQ(tool->status(), Status::None);
        }
        Vector2 liftAt = at;
        // Where the finger was the frame the slide was told and the roll began.
        Vector2 toldAt = at;
        if (c.gesture == 0) {
            // Up the view, across the mat, 100 pixels in a tenth of a second.
            liftAt = at + Vector2(0.0f, 100.0f);
            for (int i = 1; i <= 6; ++i) {
                const Vector2 p = glm::mix(at, liftAt, float(i) / 6.0f);
                FingerMove(p, 1);
                if (tool->status() == Status::Rolling && toldAt == at) toldAt = p;
            }
            EXPECT_EQ(tool->holdOutTouch(), nullptr);
        } else if (c.gesture == 1) {
            Frames(20);
            EXPECT_EQ(tool->holdOutTouch(), nullptr) << "past the tap time the press is let go";
        }
        EXPECT_EQ(tool->status() == Status::Rolling, c.rolls);
        EXPECT_EQ(food->HasDragger(), c.dragged);
        if (c.rolls) {
            // Where the finger came down and where it is now, on the mat's surface, in roll space.
            const auto onMat = [&](Vector2 screen) {
                const engine::Ray ray = camera->ScreenPointToRay(Vector3(screen, 0.0f));
                const engine::Plane& plane = tool->surfacePlane();
                const float enter = -plane.GetDistanceToPoint(ray.origin) / glm::dot(plane.normal, ray.direction);
                return tool->origPosRot().InverseTransformPoint(ray.GetPoint(enter));
            };
            ASSERT_NE(toldAt, at) << "the slide is told after the finger has moved";
            EXPECT_LT(glm::distance(tool->touchStartPos(), onMat(toldAt)), 0.02f)
                << "the roll starts where the slide is told, its travel counted from there";
            EXPECT_GT(glm::distance(tool->touchStartPos(), onMat(at)), 0.05f) << "not where the finger came down";
            EXPECT_GT(glm::distance(onMat(liftAt), onMat(at)), 0.3f);
        }
        FingerUp(liftAt, 2);
        if (c.gesture == 2) {
            // The food's dragger had the tap: with the tray open it throws the food onto it, else it
            // counts toward a double tap (so one more makes two).
            const bool toTray = instance->trayFood.Lock() != nullptr;
            EXPECT_TRUE(toTray || food->CheckDoubleTap()) << "the tap was the food's";
        }
        ASSERT_TRUE(FramesUntil([&] { return tool->status() == Status::None && !food->HasDragger(); }, 5.0));
        area->ClearLayers();
        for (const auto& f : std::vector<engine::Ref<Food>>(foods->sceneFoods.begin(), foods->sceneFoods.end()))
            if (f && f->foodInstance) foods->DestroyFoodInstance(f->foodInstance, true);
        Frames(2);
    }
}

// The order a child goes through at the mat: a nori sheet pulled out of the dispenser and, while
// it still flies onto the mat, the rice button pressed and held long enough for two portions of
// rice; once the mat is free, a drag across it from its near edge. The sheet lies under the rice
// in the stack, and the finished roll shows its nori outside, the rice wound inside it.
TEST_F(RollMatRollingSceneTest, ASheetPulledThenRiceHeldWhileItFliesRollsWithTheNoriOutside) {
    RollingToolSheetDispenser* dispenser = tool->sheetDispenser;
    RollingToolRiceButton* rice = tool->riceButton;
    const Vector3 from = dispenser->touchCollider->bounds().center;
    const Vector3 to = from + dispenser->pulloutDirection() * 1.9f;
    FingerDown(Screen(from));
    FingerSlide(Screen(from), Screen(to), 10, 2);
    FingerUp(Screen(to), 2);
    ASSERT_TRUE(dispenser->IsUsing()) << "the sheet is still on its way";
    ASSERT_TRUE(area->layers().empty());
    const Vector2 button = Screen(rice->touchCollider->bounds().center);
    FingerDown(button);
    ASSERT_TRUE(FramesUntil([&] { return rice->riceDeliveries() >= 2; }, 5.0)) << "held: the hose drops rice again";
    FingerUp(button, 2);
    ASSERT_TRUE(FramesUntil([&] { return !area->IsUsing() && rice->riceLayersAdded() >= 2; }, 10.0))
        << "the sheet and two portions of rice are on the mat";
    const auto& layers = area->layers();
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_EQ(layers[0]->rollLayerBlueprint, dispenser->rollLayerBlueprints[0]) << "the nori at the bottom";
    EXPECT_EQ(layers[1]->rollLayerBlueprint, rice->riceBlueprint) << "the rice on it";
    EXPECT_EQ(layers[1]->numberOfLayers(), 2);
    // Each sheet lies on the one below it, the doubled rice grown upwards, not down into the nori.
    ASSERT_TRUE(FramesUntil([&] { return std::fabs(layers[1]->transform()->localScale().y - 2.0f) < 1e-4f; }, 5.0));
    auto heights = [&](const RollLayerObject& layer) {
        float low = 1e9f, high = -1e9f;
        for (const Vector3& v : layer.GetMesh()->vertices()) {
            const float h = root->InverseTransformPoint(layer.transform()->TransformPoint(v)).y;
            low = std::min(low, h);
            high = std::max(high, h);
        }
        return std::pair<float, float>(low, high);
    };
    const auto [noriLow, noriHigh] = heights(*layers[0]);
    const auto [riceLow, riceHigh] = heights(*layers[1]);
    EXPECT_NEAR(noriLow, 0.0f, 1e-3f) << "the nori lies on the mat";
    EXPECT_NEAR(riceLow, noriHigh, 1e-3f) << "the rice on the nori";
    EXPECT_NEAR(riceHigh - riceLow, 2.0f * rice->riceBlueprint->layerHeight, 1e-3f) << "two portions high";

    const Vector3 end = kEdgeStart + kAcross * 1.6f;
    FingerDown(Screen(Mat(kEdgeStart)));
    ASSERT_EQ(tool->status(), Status::Rolling);
    FingerSlide(Screen(Mat(kEdgeStart)), Screen(Mat(end)), 15, 2);
    ASSERT_TRUE(FramesUntil([&] { return tool->rollClickFinnishTime() >= 0.0f; }, 5.0)) << "the roll clicks";
    FingerUp(Screen(Mat(end)), 1);
    ASSERT_TRUE(FramesUntil([&] { return tool->lastCompletedRoll() != nullptr; }, 5.0)) << "the roll is baked";
    ASSERT_TRUE(FramesUntil([&] { return tool->status() == Status::None; }, 5.0)) << "and at rest";
    Food* roll = tool->lastCompletedRoll();
    ASSERT_TRUE(roll && roll->body && roll->foodInstance);
    EXPECT_EQ(roll->foodInstance->type(), FoodType::NORI_SHEET) << "the bottom sheet is the roll's root";
    roll->body->SetBodyType(engine::RigidbodyType2D::Kinematic); // held still where the camera sees it
    EXPECT_TRUE(ShowsItsNori(*roll, 5.0));
}

// Midway through a roll the hiding quad lies grown over the mat. It draws no colour of its own: the
// picture where it lies is the picture without it. What lies behind it (a bright piece standing for
// a food going into the roll, between the quad and the mat) is kept out of the picture, and shows
// when the quad is switched off.
TEST_F(RollMatRollingSceneTest, DuringARollTheHidingQuadShowsNoColourOfItsOwnAndHidesWhatLiesBehindIt) {
    ASSERT_NO_FATAL_FAILURE(PullSheet());
    auto quad = area->rollHidingFoodQuad;
    ASSERT_TRUE(quad);
    ASSERT_TRUE(FramesUntil([&] { return quad->gameObject()->activeSelf(); }, 2.0));
    FingerDown(Screen(Mat(kEdgeStart)));
    DragToRate(kEdgeStart, kAcross, 0.45f, 0.01f);
    ASSERT_EQ(tool->status(), Status::Rolling);
    ASSERT_GT(quad->localScale().y, 0.5f) << "grown";
    auto renderer = quad->gameObject()->GetComponent<engine::MeshRenderer>();
    ASSERT_TRUE(renderer && renderer->enabled());

    // Points of the quad's face (its box spans half a unit by 0.15 each way before its scale).
    const Vector3 local[] = {
        {0.0f, 0.0f, 0.0f}, {0.4f, 0.1f, 0.0f}, {-0.4f, 0.1f, 0.0f}, {0.4f, -0.1f, 0.0f}, {-0.4f, -0.1f, 0.0f}};
    const Vector3 eye = camera->transform()->position();
    const auto seen = [&] {
        std::vector<engine::Color> colours;
        EXPECT_TRUE(FramesUntil([&] { return Settled(); }, 5.0));
        Frames(2);
        auto shot = engine::ScreenCapture::CaptureScreenshotAsTexture();
        if (!shot) return colours;
        const float scale = static_cast<float>(shot->width()) / static_cast<float>(engine::Screen::width());
        for (const Vector3& p : local) {
            const Vector3 s = camera->WorldToScreenPoint(quad->TransformPoint(p));
            colours.push_back(shot->GetPixel(static_cast<int>(s.x * scale), static_cast<int>(s.y * scale)));
        }
        return colours;
    };
    const auto same = [](const engine::Color& a, const engine::Color& b, float tolerance) {
        return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
               std::fabs(a.b - b.b) <= tolerance;
    };
    const std::vector<engine::Color> withQuad = seen();
    renderer->SetEnabled(false);
    const std::vector<engine::Color> withoutQuad = seen();
    ASSERT_EQ(withQuad.size(), std::size(local));
    ASSERT_EQ(withoutQuad.size(), std::size(local));
    for (size_t i = 0; i < withQuad.size(); ++i)
        EXPECT_TRUE(same(withQuad[i], withoutQuad[i], 2.5f / 255.0f))
            << "point " << i << ": with the quad " << withQuad[i].r << " " << withQuad[i].g << " " << withQuad[i].b
            << ", without it " << withoutQuad[i].r << " " << withoutQuad[i].g << " " << withoutQuad[i].b;

    // The whole sheet wound is a thick roll that by now stands between the camera and the quad, so
    // the pictures above see the roll where the quad is: the roll's sheets are switched off to see
    // the quad's face itself and what it keeps out of the picture.
    std::vector<engine::Ref<engine::Renderer>> sheets;
    const auto takeRenderers = [&](const engine::Ref<engine::GameObject>& go) {
        if (!go) return;
        for (const auto& r : go->GetComponentsInChildren<engine::Renderer>(false))
            if (r->enabled() && r.get() != renderer.get()) sheets.push_back(r);
    };
    for (const auto& layer : area->layers()) takeRenderers(layer->gameObject());
    if (area->rollRoot) takeRenderers(area->rollRoot->gameObject());
    if (area->rollHidingFoodRollParent) takeRenderers(area->rollHidingFoodRollParent->gameObject());
    ASSERT_FALSE(sheets.empty());
    for (const auto& r : sheets) r->SetEnabled(false);
    // On the bare mat the quad's face is in sight: there too the picture is the one without it.
    renderer->SetEnabled(true);
    const std::vector<engine::Color> bareWithQuad = seen();
    renderer->SetEnabled(false);
    const std::vector<engine::Color> bareWithoutQuad = seen();
    ASSERT_EQ(bareWithQuad.size(), std::size(local));
    ASSERT_EQ(bareWithoutQuad.size(), std::size(local));
    for (size_t i = 0; i < bareWithQuad.size(); ++i)
        EXPECT_TRUE(same(bareWithQuad[i], bareWithoutQuad[i], 2.5f / 255.0f))
            << "point " << i << " on the bare mat: with the quad " << bareWithQuad[i].r << " " << bareWithQuad[i].g
            << " " << bareWithQuad[i].b << ", without it " << bareWithoutQuad[i].r << " " << bareWithoutQuad[i].g << " "
            << bareWithoutQuad[i].b;

    // A bright piece just behind the quad's middle, as the camera sees it.
    const engine::Color magenta{1.0f, 0.0f, 1.0f, 1.0f};
    const Vector3 middle = quad->position();
    auto piece = GamesKit::SceneBuilding::Box(
        quad->parent()->gameObject(), "BehindTheQuad",
        quad->parent()->InverseTransformPoint(middle + glm::normalize(middle - eye) * 0.04f), {0.12f, 0.01f, 0.12f},
        magenta);
    struct Case {
        const char* what;
        bool quadOn;
        bool pieceShows;
    } cases[] = {{"the quad off", false, true}, {"the quad on", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        renderer->SetEnabled(c.quadOn);
        const std::vector<engine::Color> colours = seen();
        ASSERT_FALSE(colours.empty());
        EXPECT_EQ(same(colours[0], magenta, 0.15f), c.pieceShows)
            << colours[0].r << " " << colours[0].g << " " << colours[0].b;
        if (!c.pieceShows) {
            EXPECT_TRUE(same(colours[0], bareWithoutQuad[0], 2.5f / 255.0f)) << "the mat as without the quad";
        }
    }
    engine::Object::Destroy(piece);
    for (const auto& r : sheets) r->SetEnabled(true);
    FingerUp(Screen(Mat(kEdgeStart)), 1);
    ASSERT_TRUE(FramesUntil([&] { return tool->status() == Status::None; }, 5.0));
}

} // namespace
} // namespace Maroki
