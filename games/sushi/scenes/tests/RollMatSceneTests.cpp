// The roll mat's sheet dispenser and rice button on the built restaurant, by a child's finger: a
// sheet pulled out far enough flies onto the mat and lies there as a layer of its kind (the mat busy
// until it is there, the sheet's sounds heard), while a short pull, or one the wrong way, springs
// back and adds nothing; a tap on the dispenser switches to the next kind of sheet, round the four
// kinds and back, the piles behind showing the kinds that follow. Holding the rice button sends the
// hose down and keeps it looping, one delivery of rice per loop; each delivery plays the splash (its
// mesh opening by its blend shape) and then lays a rice layer on the mat, the stack never passing its
// height limit, with the button's sounds heard.
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/scenes/tests/RollMatRollFixture.h"
#include "games/sushi/stations/StationManager.h"
#include "games/sushi/tools/KitchenTools.h"
#include "games/sushi/tools/RollingArea.h"
#include "games/sushi/tools/RollingAudioController.h"
#include "games/sushi/tools/RollingToolRiceButton.h"
#include "games/sushi/tools/RollingToolRiceSplash.h"
#include "games/sushi/tools/RollingToolSheetDispenser.h"
#include "games/sushi/tools/ShapeMachineHose.h"
#include "games/sushi/tools/Tool.h"
#include "games/sushi/tools/rolling/RollLayerBlueprint.h"
#include "games/sushi/tools/rolling/RollLayerObject.h"

#include "app/startup/tests/HeardSounds.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioTrace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace Maroki {
namespace {

using engine::Vector2;
using engine::Vector3;

// Tests act through a finger at screen points projected from world positions, then step frames
// until a condition on the tools holds or its time limit runs out, so a stuck animation ends as a
// failed assertion. SetUp enters the station and fills the two tool pointers that the helpers
// read, so no helper may be called before it has finished. Counters on the tools keep growing
// within a test, which is why the checks compare them with values read just before the action.
class RollMatSceneTest : public sushi_testing::RollMatStationTest {
protected:
    void SetUp() override {
        // A fatal assertion inside EnterRollMat returns only from that function. The wrapper makes
        // SetUp stop too, before the next lines read through a tool that may not have been set.
        ASSERT_NO_FATAL_FAILURE(EnterRollMat(20));
        dispenser = tool->sheetDispenser;
        rice = tool->riceButton;
        ASSERT_TRUE(dispenser->topSheet && dispenser->topSheet->animator);
        ASSERT_TRUE(dispenser->topSheet->animator->runtimeAnimatorController()) << "the built sheet animator";
        // The tap tests rely on this count: they wrap their expected index at four and list four
        // kinds in a fixed order.
        ASSERT_EQ(dispenser->rollLayerBlueprints.size(), 4u);
        engine::AudioTrace::Start();
        // Cleared after the station has been entered, so a sound heard on the way in cannot
        // satisfy a test's Heard check.
        engine::AudioTrace::ClearRecords();
    }

    // The projection is done anew on each call, so a point taken after something has moved is
    // still where that thing is seen.
    Vector2 Screen(const Vector3& world) const { return ScreenOf(*camera, world); }
    // The middle of the dispenser's touch box, where a finger takes the top sheet.
    Vector3 DispenserAt() const { return dispenser->touchCollider->bounds().center; }
    Vector3 RiceButtonAt() const { return rice->touchCollider->bounds().center; }
    // Found by name under the sheet's transform, so the built sheet has to keep a child called
    // SheetMotion. Its local x is what tells the pull test that the sheet has slid back.
    engine::Transform* SheetMotion() const { return dispenser->topSheet->sheetTransform->Find("SheetMotion").get(); }
    // All three must hold: the dispenser reports idle, it is not in use, and no stack switch is
    // playing. A switch that has been asked for but not started is not covered; a test that cares
    // also checks shouldSwitchStack.
    bool Idle() const { return dispenser->IsIdle() && !dispenser->IsUsing() && !dispenser->isSwitchingStack(); }

    // Both pointers are taken from the tool in SetUp and are not released here.
    RollingToolSheetDispenser* dispenser = nullptr;
    RollingToolRiceButton* rice = nullptr;
};

// The three pulls run one after another on the same mat. The first leaves its sheet there, so the
// two that must add nothing start from one layer and have to end with one.
TEST_F(RollMatSceneTest, APullFarEnoughSendsTheSheetOntoTheMatAndAShortOrBackwardPullSpringsBack) {
    struct Case {
        const char* what;
        // The sign chooses the side: 1.9 moves the finger 1.9 units along pulloutDirection, -1.9
        // the same distance the opposite way.
        float pull; // along the dispenser's pull, in world units
        bool sends;
    } cases[] = {
        {"pulled well past the sending distance", 1.9f, true},
        {"pulled a little", 0.5f, false},
        {"pulled the wrong way", -1.9f, false},
    };
    const float sendAt = dispenser->pullDistance();
    // These two bounds keep the table honest if the sending distance is retuned: the 0.5 pull
    // stays at least 0.1 short of it and the 1.9 pull at least 0.1 beyond it.
    ASSERT_GT(sendAt, 0.6f);
    ASSERT_LT(sendAt, 1.8f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::AudioTrace::ClearRecords();
        const size_t layersBefore = area->layers().size();
        const int rollbacksBefore = tool->rollbackRequests;
        const Vector3 from = DispenserAt();
        const Vector3 to = from + dispenser->pulloutDirection() * c.pull;
        FingerDown(Screen(from));
        EXPECT_TRUE(dispenser->IsUsing()) << "the finger is on the sheet";
        EXPECT_TRUE(area->IsUsing()) << "the mat is busy";
        bool pulledOut = false;
        // The pull is made in twelve steps, about 0.16 units each for 1.9, so the dispenser sees a
        // moving finger. The flag is latched across the steps because it need not still be set
        // after the last one.
        for (int i = 1; i <= 12; ++i) {
            FingerMove(Screen(from + (to - from) * (float(i) / 12.0f)), 2);
            pulledOut = pulledOut || dispenser->topSheet->animator->GetBool("isPullingOut");
        }
        EXPECT_TRUE(pulledOut) << "a moving finger pulls (a still one would be a tap)";
        // The backward pull is left out, since nothing is claimed about the blend when the finger
        // moves away from the mat.
        if (c.pull > 0.0f) {
            // Half-way through a pull the sheet follows the finger toward the mat.
            EXPECT_GT(dispenser->topSheet->animator->GetFloat("pullOutBlend"), 0.3f);
        }
        // Lifted at the last point moved to, so the distance at release is exactly the case's pull
        // and the choice to send or spring back rests on that number.
        FingerUp(Screen(to), 2);
        if (c.sends) {
            EXPECT_GT(tool->rollbackRequests, rollbacksBefore) << "a roll under way rolls back";
            EXPECT_TRUE(area->IsUsing()) << "busy while the sheet flies";
            // Fatal on purpose: the lines below read the last layer, and calling back() on an
            // empty list is undefined.
            ASSERT_TRUE(FramesUntil([&] { return area->layers().size() == layersBefore + 1; }, 5.0))
                << "the sheet lands on the mat";
            EXPECT_FALSE(dispenser->IsUsing());
            const auto& top = area->layers().back();
            ASSERT_TRUE(top->rollLayerBlueprint && top->rollLayerBlueprint->foodBlueprint);
            EXPECT_EQ(top->rollLayerBlueprint->foodBlueprint->Type, FoodType::NORI_SHEET);
            // The stack's height can equal this one layer's height only because the sending case
            // comes first, on an empty mat. A sending case added later in the table would have
            // other layers beneath it.
            EXPECT_NEAR(area->GetCurrentHeight(), top->rollLayerBlueprint->layerHeight * float(top->numberOfLayers()),
                        1e-5f);
            EXPECT_TRUE(pipkin_test::Heard("PutSheetGrab_effect")) << pipkin_test::HeardClips();
            EXPECT_TRUE(pipkin_test::Heard("PutSheetEnd_effect")) << pipkin_test::HeardClips();
        } else {
            // Free at once does not mean at rest: the sheet may still be sliding home, which the
            // wait after this branch covers.
            EXPECT_FALSE(dispenser->IsUsing()) << "let go, the dispenser is free at once";
            EXPECT_EQ(tool->rollbackRequests, rollbacksBefore);
        }
        // Either way the sheet is back in the box, the animator at rest.
        ASSERT_TRUE(FramesUntil([&] { return Idle() && std::fabs(SheetMotion()->localPosition().x) < 1e-3f; }, 5.0))
            << "x = " << SheetMotion()->localPosition().x;
        // A few spare frames give a late sheet the chance to land before the layers are counted;
        // otherwise a wrongly sent one could be missed.
        Frames(5);
        EXPECT_EQ(area->layers().size(), layersBefore + (c.sends ? 1u : 0u)) << "no sheet came afterwards";
        EXPECT_FALSE(pipkin_test::Heard("PutSheetBreadEnd_effect")) << "a nori sheet sounds as nori";
    }
}

TEST_F(RollMatSceneTest, ATapSwitchesToTheNextKindOfSheetRoundTheFourKinds) {
    // Indexed by topLayerBlueprintIndex, so the order here has to match the dispenser's
    // blueprints.
    const FoodType order[] = {FoodType::NORI_SHEET, FoodType::LEAF_SHEET, FoodType::BREAD_SHEET, FoodType::TOFU_SHEETS};
    ASSERT_EQ(dispenser->CurrentFoodType(), FoodType::NORI_SHEET) << "nori first";
    Shot("RollMatAtRest");
    // Five taps go once round and one further: the expected indexes are 1, 2, 3, 0, 1, so both the
    // wrap to nori and the step after it are checked.
    for (int tap = 1; tap <= 5; ++tap) {
        SCOPED_TRACE(tap);
        engine::AudioTrace::ClearRecords();
        // Down and up at the same place with no move between them, which is what makes this a tap
        // and not a pull.
        FingerDown(Screen(DispenserAt()));
        FingerUp(Screen(DispenserAt()), 2);
        // The start is awaited before the end. Just after the finger lifts the dispenser may still
        // count as idle, and waiting for Idle alone could then pass before the switch had begun.
        EXPECT_TRUE(FramesUntil([&] { return dispenser->isSwitchingStack(); }, 1.0)) << "the switch starts";
        ASSERT_TRUE(FramesUntil([&] { return Idle(); }, 5.0));
        const int index = tap % 4;
        EXPECT_EQ(dispenser->topLayerBlueprintIndex(), index);
        EXPECT_EQ(dispenser->CurrentFoodType(), order[index]);
        // Only the kind's look shows, on the top sheet and the sheets under it.
        auto* top = dispenser->topSheet.get();
        // Listed in the same order as the kinds above, so one index picks both the expected type
        // and the one look that may be active.
        const engine::GameObject* looks[] = {top->noriSheet.get(), top->leafSheet.get(), top->breadSheet.get(),
                                             top->tofuSheet.get()};
        for (int k = 0; k < 4; ++k) EXPECT_EQ(looks[k]->activeSelf(), k == index) << "look " << k;
        for (const auto& sheet : dispenser->bottomSheets) EXPECT_EQ(sheet->GetCurrentFoodType(), order[index]);
        EXPECT_TRUE(pipkin_test::Heard("SwitchSheet_effect")) << pipkin_test::HeardClips();
        EXPECT_TRUE(area->layers().empty()) << "a tap sends no sheet";
    }
}

// Requests made during a switch are not counted up. Three taps in all, starting from index 0, end
// at 2 and not at 3.
TEST_F(RollMatSceneTest, TapsDuringASwitchAskForExactlyOneMoreSwitch) {
    FingerDown(Screen(DispenserAt()));
    FingerUp(Screen(DispenserAt()), 2);
    // Without this wait the next taps could arrive before the switch starts, and the test would no
    // longer be about taps during one.
    ASSERT_TRUE(FramesUntil([&] { return dispenser->isSwitchingStack(); }, 1.0));
    // Two more taps while the first switch plays.
    for (int i = 0; i < 2; ++i) {
        FingerDown(Screen(DispenserAt()));
        FingerUp(Screen(DispenserAt()), 1);
    }
    // Between the first switch and the requested one the dispenser may look idle for a moment, so
    // the pending request must be gone as well before the index is read.
    ASSERT_TRUE(FramesUntil([&] { return Idle() && !dispenser->shouldSwitchStack(); }, 5.0));
    EXPECT_EQ(dispenser->topLayerBlueprintIndex(), 2) << "the first switch and one more";
}

// Both cases use the same button, whose delivery and layer counters are not reset, so those are
// compared as differences. The mat is emptied for each case, so its sheets can be compared as a
// plain number.
TEST_F(RollMatSceneTest, HoldingTheRiceButtonDeliversRiceOncePerLoopAndLaysItOnTheMatWithTheSplash) {
    struct Case {
        const char* what;
        int deliveries; // held until this many, then let go
        int riceSheets; // rice sheets on the mat afterwards
    } cases[] = {
        {"held for one loop", 1, 1},
        // 0.02 each under a limit of 0.05: the third gives room by taking the bottom one away.
        {"held for three loops", 3, 2},
    };
    ASSERT_TRUE(rice->hose && rice->riceSplash && rice->riceSplash->blender);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        area->ClearLayers();
        engine::AudioTrace::ClearRecords();
        const int before = rice->riceDeliveries();
        const int layersBefore = rice->riceLayersAdded();
        const int rollbacksBefore = tool->rollbackRequests;
        // Read before the press, as both the drop and the return of the hose are measured from
        // this position.
        const Vector3 hoseRest = rice->hose->transform()->position();
        FingerDown(Screen(RiceButtonAt()));
        ASSERT_TRUE(rice->touch) << "the roll tool handed the button the touch";
        EXPECT_TRUE(rice->hose->IsUsedByRollingTool()) << "the hose starts down";
        EXPECT_TRUE(area->IsUsing()) << "the mat is busy";
        EXPECT_GT(tool->rollbackRequests, rollbacksBefore) << "a roll under way rolls back";
        // The splash's opening as the rice lands, frame by frame.
        std::vector<float> weights;
        // Holds the most negative height offset from rest seen so far. It starts at zero, so a
        // hose that never goes down leaves it there and fails the check below.
        float lowest = 0.0f;
        ASSERT_TRUE(FramesUntil(
            [&] {
                // The weight is recorded only while the splash is in use, so values left over
                // between splashes do not enter the list.
                if (rice->riceSplash->IsUsing()) weights.push_back(rice->riceSplash->blender->GetBlendShapeWeight(0));
                lowest = std::min(lowest, rice->hose->transform()->position().y - hoseRest.y);
                // Reaching the count is enough to stop waiting; the exact number is checked after
                // release, once no further delivery can be under way.
                return rice->riceDeliveries() - before >= c.deliveries;
            },
            10.0));
        EXPECT_LT(lowest, -0.5f) << "the hose went down to the mat";
        Shot(std::string("RollMatRice") + std::to_string(c.deliveries));
        // Compared with the full duration because the press time has to stop at its end while the
        // finger stays down, however many loops go by.
        EXPECT_FLOAT_EQ(rice->animationTime(), rice->animationDuration()) << "held, the button stays pressed";
        FingerUp(Screen(RiceButtonAt()), 1);
        ASSERT_TRUE(FramesUntil(
            [&] {
                // Sampling goes on after release because the last delivery's splash may have only
                // just begun when the count was reached. With a single delivery, much of the
                // opening can fall in this second wait.
                if (rice->riceSplash->IsUsing()) weights.push_back(rice->riceSplash->blender->GetBlendShapeWeight(0));
                return !area->IsUsing();
            },
            10.0));
        EXPECT_FLOAT_EQ(rice->animationTime(), 0.0f) << "let go, it came back up";
        EXPECT_EQ(rice->riceDeliveries() - before, c.deliveries) << "one delivery per loop, none after letting go";
        // This counts rice laid, not rice remaining: after three loops it has risen by 3 while the
        // layer below holds 2 sheets.
        EXPECT_EQ(rice->riceLayersAdded() - layersBefore, c.deliveries) << "each delivery lays rice";
        EXPECT_NEAR(rice->hose->transform()->position().y, hoseRest.y, 1e-3f) << "the hose is back up";
        // The same kind on top of itself adds to the existing layer's numberOfLayers, so the list
        // keeps one entry whether one loop or three were held.
        ASSERT_EQ(area->layers().size(), 1u) << "rice on rice grows one object";
        const auto& layer = area->layers().back();
        EXPECT_EQ(layer->rollLayerBlueprint->foodBlueprint->Type, FoodType::RICE);
        EXPECT_EQ(layer->numberOfLayers(), c.riceSheets);
        // Two sheets of 0.02 make 0.04, within the 0.05 limit, where a third would make 0.06. The
        // small margin only absorbs float rounding.
        EXPECT_LE(area->GetCurrentHeight(), area->maxHeight + 1e-5f);
        // The splash opened (weight from near 100 down to near 0) and hid at its end.
        ASSERT_GE(weights.size(), 3u);
        // A weight that jumped straight from open to closed would still give samples at both ends,
        // so at least one strictly between 10 and 90 is required.
        bool midway = false;
        for (float w : weights) midway = midway || (w > 10.0f && w < 90.0f);
        EXPECT_TRUE(midway) << "the blend shape passes through the middle";
        EXPECT_FALSE(rice->riceSplash->blender->gameObject()->activeSelf()) << "hidden after the splash";
        EXPECT_TRUE(pipkin_test::Heard("PutRicePress_effect")) << pipkin_test::HeardClips();
        EXPECT_TRUE(pipkin_test::Heard("PutRiceSplash_effect")) << pipkin_test::HeardClips();
        EXPECT_TRUE(pipkin_test::Heard("PutRiceRelease_effect")) << pipkin_test::HeardClips();
    }
}

// The counterpart of rice on rice: a different kind on top starts a second entry in the list and
// does not grow the first.
TEST_F(RollMatSceneTest, RiceOnASheetIsANewLayerThatRollsBackARoll) {
    // A sheet first, then rice on it.
    const Vector3 from = DispenserAt();
    FingerDown(Screen(from));
    FingerSlide(Screen(from), Screen(from + dispenser->pulloutDirection() * 1.9f), 10, 2);
    FingerUp(Screen(from + dispenser->pulloutDirection() * 1.9f), 2);
    // Waiting for the mat to be free as well as for the layer means the rice press does not
    // overlap the sheet's landing.
    ASSERT_TRUE(FramesUntil([&] { return area->layers().size() == 1u && !area->IsUsing(); }, 5.0));
    // Read after the sheet has landed, so the rollbacks caused by the sheet itself are not counted
    // towards the two expected from the rice.
    const int rollbacks = tool->rollbackRequests;
    FingerDown(Screen(RiceButtonAt()));
    // Compared with 1 directly, as no rice has been asked for earlier in this test.
    ASSERT_TRUE(FramesUntil([&] { return rice->riceDeliveries() >= 1; }, 5.0));
    FingerUp(Screen(RiceButtonAt()), 1);
    ASSERT_TRUE(FramesUntil([&] { return !area->IsUsing(); }, 10.0));
    ASSERT_EQ(area->layers().size(), 2u);
    EXPECT_EQ(area->layers()[0]->rollLayerBlueprint->foodBlueprint->Type, FoodType::NORI_SHEET);
    EXPECT_EQ(area->layers()[1]->rollLayerBlueprint->foodBlueprint->Type, FoodType::RICE);
    EXPECT_GE(tool->rollbackRequests, rollbacks + 2) << "the press and the new kind each roll back";
    // The rice lies on the sheet.
    EXPECT_NEAR(area->GetHeightInStack(*area->layers()[1]), area->layers()[0]->GetLayerHeight(), 1e-4f);
}

// The hop is played on the renderer's transform and not on the food's own, so it is measured as
// the gap between the two.
TEST_F(RollMatSceneTest, TheLandingSheetSendsAWaveThatMakesTheTablesFoodsHopAndSettleBack) {
    // A tuna lying on the mat.
    auto instance = foods->CreateFoodInstance(foods->Blueprint(FoodType::TUNA), false);
    ASSERT_TRUE(instance);
    // Spawned 0.6 above the roll root and 0.6 to one side of it.
    auto food = foods->SpawnSceneFood(instance, area->rollRoot->position() + Vector3(-0.6f, 0.6f, 0.0f));
    ASSERT_TRUE(food && food->renderer);
    // Lets the food come to rest before the sheet is sent, so what follows is due to the wave.
    Frames(30);
    engine::Transform* look = food->renderer->transform().get();
    const Vector3 from = DispenserAt();
    const Vector3 to = from + dispenser->pulloutDirection() * 1.9f;
    FingerDown(Screen(from));
    FingerSlide(Screen(from), Screen(to), 10, 2);
    FingerUp(Screen(to), 1);
    // The test waits for the wave itself and not for the new layer, so that sampling begins close
    // to the wave's start.
    ASSERT_TRUE(FramesUntil([&] { return area->jumpWave().IsRunning(); }, 5.0)) << "the landing starts the wave";
    // While it runs the look hops above its food (along the restaurant's up) and tilts.
    float highest = 0.0f, tilt = 0.0f;
    ASSERT_TRUE(FramesUntil(
        [&] {
            // Taking the food's own height away leaves just the hop, even if the food moves
            // meanwhile. The maximum is kept because the look is back down by the time the wave
            // ends.
            highest = std::max(highest, look->position().y - food->transform()->position().y);
            tilt = std::max(tilt, engine::Quat::Angle(look->localRotation(), engine::Quat::identity));
            return !area->jumpWave().IsRunning();
        },
        5.0));
    EXPECT_GT(highest, 0.1f) << "the food hopped";
    EXPECT_GT(tilt, 1.0f) << "and tilted";
    // The front has passed: the look is back at rest on its food.
    EXPECT_LT(glm::length(look->localPosition()), 0.02f);
    EXPECT_LT(engine::Quat::Angle(look->localRotation(), engine::Quat::identity), 0.5f);
    foods->DestroyFoodInstance(instance, true);
}

// Each TriggerLayerHint call plays one hint and the next call plays the other. The second round
// shows that the turn comes back to the sheet.
TEST_F(RollMatSceneTest, TheMatsHintsTakeTurnsTheSheetsCornerThenTheRiceButtonsShake) {
    auto* animator = dispenser->topSheet->animator.get();
    auto* box = rice->buttonBoxRotationPivot.get();
    ASSERT_TRUE(box && rice->buttonHintRattle);
    // Angles are measured from this pose and not from identity, so the check holds whatever
    // rotation the box was built with.
    const engine::Quaternion rest = box->localRotation();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        area->TriggerLayerHint();
        EXPECT_TRUE(FramesUntil([&] { return animator->GetCurrentAnimatorStateInfo(0).IsName("corner_promt"); }, 1.0))
            << "the sheet's corner wiggles";
        EXPECT_FALSE(rice->buttonHintRattle->IsRattling());
        // The corner's animation is allowed to finish before the next hint is asked for, so the
        // two do not overlap.
        ASSERT_TRUE(FramesUntil([&] { return Idle(); }, 3.0));
        area->TriggerLayerHint();
        // Checked with no frame in between, so the shake has to begin within the call itself.
        ASSERT_TRUE(rice->buttonHintRattle->IsRattling()) << "then the rice button shakes";
        // Defaults: intensity 1, 20 per second, 5 degrees, 0.2 s, shadow 0.005.
        EXPECT_FLOAT_EQ(rice->buttonHintRattle->rattleIntensity(), 1.0f);
        EXPECT_FLOAT_EQ(rice->buttonHintRattle->rattleFrequency(), 20.0f);
        EXPECT_FLOAT_EQ(rice->buttonHintRattle->rattleAngle(), 5.0f);
        EXPECT_FLOAT_EQ(rice->buttonHintRattle->rattleDuration(), 0.2f);
        EXPECT_FLOAT_EQ(rice->buttonHintRattle->shadowDistance(), 0.005f);
        float turned = 0.0f;
        ASSERT_TRUE(FramesUntil(
            [&] {
                // At 20 per second for 0.2 s there are about four shakes, and the box passes
                // through rest between them. A single reading could catch it there, so the largest
                // angle is gathered over the whole shake.
                turned = std::max(turned, engine::Quat::Angle(box->localRotation(), rest));
                return !rice->buttonHintRattle->IsRattling();
            },
            2.0));
        EXPECT_GT(turned, 0.5f) << "the box shook";
        // The extra hundredth of a degree allows for rounding when the angle is worked out from
        // quaternions.
        EXPECT_LE(turned, 5.0f + 0.01f) << "by at most its angle";
        EXPECT_LT(engine::Quat::Angle(box->localRotation(), rest), 1e-3f) << "and came back to rest";
    }
}

TEST_F(RollMatSceneTest, BreadAndTofuSheetsShareTheBreadSoundsNoriAndLeafTheOthers) {
    struct Case {
        // Taps are made from the kind the previous row left on top, so the order of rows matters:
        // 0, 1, 1 and 1 taps visit nori, leaf, bread and tofu in turn.
        int taps; // from nori
        FoodType kind;
        const char* grab;
        const char* end;
    } cases[] = {
        {0, FoodType::NORI_SHEET, "PutSheetGrab_effect", "PutSheetEnd_effect"},
        {1, FoodType::LEAF_SHEET, "PutSheetGrab_effect", "PutSheetEnd_effect"},
        {1, FoodType::BREAD_SHEET, "PutSheetBreadGrab_effect", "PutSheetBreadEnd_effect"},
        {1, FoodType::TOFU_SHEETS, "PutSheetBreadGrab_effect", "PutSheetBreadEnd_effect"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.kind));
        for (int i = 0; i < c.taps; ++i) {
            FingerDown(Screen(DispenserAt()));
            FingerUp(Screen(DispenserAt()), 2);
            ASSERT_TRUE(FramesUntil([&] { return dispenser->isSwitchingStack(); }, 1.0));
            ASSERT_TRUE(FramesUntil([&] { return Idle(); }, 5.0));
        }
        ASSERT_EQ(dispenser->CurrentFoodType(), c.kind);
        // Cleared after the taps, so only sounds from this row's pull count. Otherwise a grab
        // sound from the row before could pass for this one.
        engine::AudioTrace::ClearRecords();
        const size_t before = area->layers().size();
        const Vector3 from = DispenserAt();
        const Vector3 to = from + dispenser->pulloutDirection() * 1.9f;
        FingerDown(Screen(from));
        FingerSlide(Screen(from), Screen(to), 10, 2);
        FingerUp(Screen(to), 1);
        // The new layer shows that the sheet has landed; Idle is also needed because the next row
        // begins by tapping the dispenser.
        ASSERT_TRUE(FramesUntil([&] { return area->layers().size() > before && Idle(); }, 5.0));
        EXPECT_EQ(area->layers().back()->rollLayerBlueprint->foodBlueprint->Type, c.kind);
        EXPECT_TRUE(pipkin_test::Heard(c.grab)) << pipkin_test::HeardClips();
        EXPECT_TRUE(pipkin_test::Heard(c.end)) << pipkin_test::HeardClips();
        // Each row starts with an empty mat, so sheets do not pile up towards the height limit.
        area->ClearLayers();
    }
}

// The controller is fed speeds directly, without a finger or a roll, one call per frame, so the
// smoothing can be checked against known input.
TEST_F(RollMatSceneTest, TheRollingLoopFollowsTheRollsSpeedSmoothlyAndRestsSilentWhenItStops) {
    auto* audio = tool->audioController;
    ASSERT_TRUE(audio && audio->audio.RollingLoop_loop) << "the mat's sounds are the restaurant's";
    // Slow rolls (0.02 or less) refresh nothing: the loop is not started.
    for (int i = 0; i < 10; ++i) {
        // Exactly the threshold value, so this also fixes that 0.02 itself still counts as slow.
        audio->RollingTouchUpdate(0.02f);
        Frames(1);
    }
    EXPECT_FLOAT_EQ(audio->rollSmoothVolume(), 0.0f);
    EXPECT_FALSE(pipkin_test::Heard("RollingLoop_loop"));
    // A fast roll: the volume and pitch approach 1 and 1.05 at 8 per second, never past them.
    float lastVolume = 0.0f;
    for (int i = 0; i < 12; ++i) {
        // Negative here and positive in the wait below, yet the volume rises both times: the loop
        // follows the size of the speed, not its direction.
        audio->RollingTouchUpdate(-3.0f);
        EXPECT_GE(audio->rollSmoothVolume(), lastVolume) << "rising";
        EXPECT_LE(audio->rollSmoothVolume(), 1.0f);
        EXPECT_LE(audio->rollSmoothPitch(), 1.05f + 1e-6f);
        lastVolume = audio->rollSmoothVolume();
        Frames(1);
    }
    // A loose bound, because the step depends on frame time. With frames of 1/60 s, twelve of them
    // at 8 per second would bring the volume to about 0.8.
    EXPECT_GT(audio->rollSmoothVolume(), 0.3f) << "on its way";
    ASSERT_TRUE(FramesUntil(
        [&] {
            // The speed is fed inside the condition so that the roll goes on during the wait.
            audio->RollingTouchUpdate(3.0f);
            return audio->rollSmoothVolume() > 0.99f;
        },
        5.0));
    EXPECT_NEAR(audio->rollSmoothPitch(), 1.05f, 0.01f);
    EXPECT_TRUE(pipkin_test::Heard("RollingLoop_loop")) << pipkin_test::HeardClips();
}

// The finger is lifted with no frames asked for after it, so the release comes while the press is
// still near its start. The button has to remember it and finish the press first.
TEST_F(RollMatSceneTest, ATapOnTheRiceButtonPlaysThePressToItsEndAndStillDeliversOneLoop) {
    const int before = rice->riceDeliveries();
    FingerDown(Screen(RiceButtonAt()));
    FingerUp(Screen(RiceButtonAt()), 0);
    float deepest = 0.0f;
    ASSERT_TRUE(FramesUntil(
        [&] {
            // The press time falls back to zero before the wait ends, so its greatest value has to
            // be caught along the way.
            deepest = std::max(deepest, rice->animationTime());
            return !area->IsUsing();
        },
        10.0));
    // Exact equality is possible only if the press time stops at its duration for at least one
    // sampled frame; a press turned back early would leave a smaller maximum.
    EXPECT_FLOAT_EQ(deepest, rice->animationDuration()) << "the press played to its end before coming back";
    EXPECT_FLOAT_EQ(rice->animationTime(), 0.0f);
    EXPECT_EQ(rice->riceDeliveries() - before, 1) << "the loop under way finishes";
    ASSERT_EQ(area->layers().size(), 1u);
}

} // namespace
} // namespace Maroki
