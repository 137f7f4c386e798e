// The plating table on the built restaurant: the main plate's food grid fills its cells before it
// stacks, a sixth food on a stack pushes the bottom one back onto the tray, and lifting a food out
// of the middle of a stack lifts those on it; the spare plates' stack beside the turntable lets a
// pull bring its top plate in (the foods staying on the turntable, on the new plate) and a tap
// throw it away; and the turntable, flicked, spins on, slows down and tilts back.
#include "games/sushi/counter/PlateSwitching.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/food/FridgeAndTray.h"
#include "games/sushi/food/PlatingFood.h"
#include "games/sushi/scenes/tests/RestaurantSceneFixture.h"
#include "games/sushi/stations/StationManager.h"
#include "games/sushi/tools/PlatingGrid.h"
#include "games/sushi/tools/SpinningPlate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Maroki {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using engine::Vector3;

// The fixture opens the food kitchen, rests at the plate presentation station and looks up the
// plate switching and the turntable. Tests then drive these two directly through their touch
// calls, or with the base fixture's injected finger, and run frames in between so that animations
// and deferred work take effect. Shared state is the main plate, which a switch replaces, so its
// grid is reached through Grid() and not kept across a switch.
class PlatingTableSceneTest : public sushi_testing::RestaurantSceneTest {
protected:
    void SetUp() override {
        // A fatal assertion inside a called function returns from that function alone. The wrapper
        // makes SetUp stop here too, before the lookups below run on a kitchen that never opened.
        ASSERT_NO_FATAL_FAILURE(OpenFoodKitchen());
        RestAt(StationType::PlatePresentation);
        switching = engine::Object::FindObjectOfType<PlateSwitching>().get();
        spin = engine::Object::FindObjectOfType<SpinningPlate>().get();
        ASSERT_TRUE(switching && spin) << "the plating table's plates and turntable are placed";
        // Grid() dereferences both the selected plate and its grid without a check, so both have
        // to be proven here before a test calls it.
        ASSERT_TRUE(switching->selectedMainPlate() && switching->selectedMainPlate()->foodGrid);
    }
    // Looks the plate up anew at each call, so after a switch the same expression reaches the new
    // plate's cells. A reference kept from before a switch would still name the old plate's grid.
    FoodGrid& Grid() const { return *switching->selectedMainPlate()->foodGrid; }
    // A plating food made by the food manager, over the plate's middle.
    Ref<PlatingFood> PlatedFood() {
        // Two steps: an instance from the blueprint, then the plating food that shows it. If
        // either yields nothing the result is null. The food is not on the grid yet; the caller
        // hands it to PlaceFood, or to AddFood with a cell.
        auto instance = foods->CreateFoodInstance(foods->Blueprint(FoodType::TUNA));
        auto plated = instance ? foods->CreatePlatingFood(instance, false) : nullptr;
        if (plated) plated->transform()->SetPosition(Grid().transform()->position());
        return plated;
    }
    // Counts the foods in the fullest cell, 0 on an empty plate. The maximum is taken in size_t,
    // the type of size(), and cast once at the end so that it compares with the int columns of the
    // case tables.
    int TallestStack() const {
        size_t tallest = 0;
        for (const auto& cell : Grid().cells) tallest = std::max(tallest, cell.stack.size());
        return static_cast<int>(tallest);
    }
    // The screen's size in pixels. Gestures are given as fractions of it, so a pull of 0.3 covers
    // the same share of the view at whatever resolution the test runs.
    Vector2 Screen() const {
        return {static_cast<float>(camera->pixelWidth()), static_cast<float>(camera->pixelHeight())};
    }
    PlateSwitching* switching = nullptr;
    SpinningPlate* spin = nullptr;
};

TEST_F(PlatingTableSceneTest, FoodsPlacedFillTheCellsThenStack) {
    // The numbers in the table below follow from six cells; another grid size would need another
    // table.
    ASSERT_EQ(Grid().cells.size(), 6u);
    struct Case {
        int foodsAfter, cellsWithFood, tallest;
    };
    // Cells are filled before stacks grow, so the tallest stack is the food count divided by six,
    // rounded up: 6 foods give 1, 7 give 2, 12 still give 2 and 13 give 3.
    const Case cases[] = {{1, 1, 1}, {2, 2, 1}, {6, 6, 1}, {7, 6, 2}, {12, 6, 2}, {13, 6, 3}};
    int placed = 0;
    for (const Case& c : cases) {
        // The count carries over from case to case, so a case adds just the difference, as from 2
        // to 6 four more foods. The table must therefore stay in ascending order.
        for (; placed < c.foodsAfter; ++placed) {
            auto food = PlatedFood();
            ASSERT_TRUE(food);
            ASSERT_TRUE(switching->PlaceFood(food->gameObject()));
        }
        SCOPED_TRACE(c.foodsAfter);
        EXPECT_EQ(Grid().GridCellsWithFoodCount(), c.cellsWithFood);
        EXPECT_EQ(TallestStack(), c.tallest);
    }
    // Each food of a stack hangs below the one under it and rests above it.
    for (const auto& cell : Grid().cells)
        for (size_t i = 1; i < cell.stack.size(); ++i) {
            // The loop starts at the second food because the bottom one has no food under it to
            // hang from; its parent is the cell grid's transform.
            EXPECT_EQ(cell.stack[i]->transform()->parent(), cell.stack[i - 1]->transform());
            EXPECT_GT(cell.stack[i]->transform()->position().y, cell.stack[i - 1]->transform()->position().y);
        }
}

TEST_F(PlatingTableSceneTest, ASixthFoodPushesTheBottomOneToTheTrayAndLiftingAMiddleFoodLiftsThoseOnIt) {
    std::vector<Ref<PlatingFood>> stack;
    // AddFood names the cell, unlike PlaceFood, which picks one itself. Without the fixed index
    // the five foods would spread over five cells and no stack would form.
    for (int i = 0; i < 5; ++i) {
        stack.push_back(PlatedFood());
        ASSERT_TRUE(stack.back());
        ASSERT_TRUE(Grid().AddFood(3, stack.back()->gameObject()));
    }
    ASSERT_EQ(Grid().cells[3].stack.size(), 5u);
    // The instance outlives its plating food. Its weak links tell afterwards which form the food
    // has, so it must be fetched while the plating food still exists.
    const auto bottomInstance = stack.front()->foodInstance;
    auto sixth = PlatedFood();
    ASSERT_TRUE(Grid().AddFood(3, sixth->gameObject()));
    // Of the foods numbered 0 to 4 and the sixth, number 0 has been pushed out, which leaves 1, 2,
    // 3, 4 and the sixth, bottom first. The grid is already right before a frame has run.
    const auto& cell = Grid().cells[3].stack;
    ASSERT_EQ(cell.size(), 5u) << "a stack holds five";
    EXPECT_EQ(cell.front(), stack[1]->gameObject()) << "the second is the bottom now";
    EXPECT_EQ(cell.back(), sixth->gameObject());
    // Number 1 used to hang from number 0. It has to be hung from the grid instead, or it would go
    // along with the food that leaves.
    EXPECT_EQ(stack[1]->transform()->parent(), Grid().gridTransform) << "resting on the cell";
    // The vector still holds its reference to the bottom food, yet that reference tests false
    // after this frame: it reports whether the object is alive, not whether a pointer was stored.
    Frames(1);
    EXPECT_FALSE(stack.front()) << "the bottom food left the plate";
    EXPECT_FALSE(bottomInstance->platingFood.Lock());
    EXPECT_TRUE(bottomInstance->trayFood.Lock()) << "it is on the tray";

    // Lifting the middle one of the five takes it and the two on it, bottom first.
    const Vector3 middleAt = stack[3]->transform()->position();
    // The cell holds 1, 2, 3, 4 and the sixth. Lifting number 3 returns 3, 4 and the sixth and
    // leaves 1 and 2, hence the sizes 3 and 2 below.
    auto lifted = Grid().LiftFood(stack[3]->gameObject());
    ASSERT_EQ(lifted.size(), 3u);
    EXPECT_EQ(lifted[0], stack[3]->gameObject());
    EXPECT_EQ(lifted[2], sixth->gameObject());
    EXPECT_FALSE(stack[3]->transform()->parent()) << "off its stack";
    // Losing its parent must not move the food in the world, though its local position now means
    // something else. The small tolerance allows for rounding in that conversion.
    EXPECT_NEAR(glm::distance(stack[3]->transform()->position(), middleAt), 0.0f, 1e-4f) << "where it was";
    EXPECT_EQ(stack[4]->transform()->parent(), stack[3]->transform()) << "those on it ride on it";
    EXPECT_EQ(Grid().cells[3].stack.size(), 2u);
    // A food that is not on the grid gives an empty list, so lifting the same food twice does no
    // harm.
    EXPECT_EQ(Grid().LiftFood(stack[3]->gameObject()).size(), 0u) << "no longer on the plate";
}

TEST_F(PlatingTableSceneTest, TheSpareStackBringsItsTopPlateInOnAPullAndThrowsItAwayOnATap) {
    ASSERT_EQ(switching->visiblePlateStack().size(), 3u) << "three spare plates wait beside the turntable";
    for (const auto& p : switching->visiblePlateStack()) EXPECT_TRUE(p->gameObject()->activeInHierarchy());
    std::vector<Ref<PlatingFood>> plated;
    for (int i = 0; i < 3; ++i) {
        plated.push_back(PlatedFood());
        ASSERT_TRUE(switching->PlaceFood(plated.back()->gameObject()));
    }
    // Pulls are graded by length: 0.3 of the width switches while the finger is still down, 0.12
    // switches at release, and 0.01 counts as a tap, just like no movement at all.
    struct Case {
        const char* what;
        float pull;                           // to the right, over the screen's width
        bool switchedBeforeRelease, switched; // the top plate comes in
        bool scrapped;                        // it flies away instead
    };
    const Case cases[] = {
        {"a long pull brings it in while the finger still pulls", 0.3f, true, true, false},
        {"a shorter pull brings it in when let go", 0.12f, false, true, false},
        {"a tap throws it away", 0.0f, false, false, true},
        {"a tiny wobble is a tap", 0.01f, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A switch or throw left over from the previous case must be finished first. Otherwise the
        // count of scrapped plates would not start from zero and a count of one after release
        // would prove nothing.
        ASSERT_TRUE(
            FramesUntil([&] { return !switching->IsSwitchingPlate() && switching->scrappedPlatesCount() == 0; }, 5.0));
        Frames(15); // past the gap between two throws
        // Both are copies, not references into the stack or the selection, so they keep naming the
        // same two plates after the switch has changed what is selected and what is on top.
        auto before = switching->selectedMainPlate();
        auto top = switching->visiblePlateStack().front();
        const Vector2 at = ScreenOf(*camera, switching->plateSwitchingCollider->bounds().center);
        ASSERT_TRUE(switching->IsTouchingPlateStack(at)) << "the finger is on the stack";
        switching->OnTouchStart(at);
        Frames(1);
        const int steps = 6;
        for (int s = 1; s <= steps; ++s) {
            // The product is in float before the division, so the steps are real fractions: for a
            // pull of 0.3 the finger goes to 0.05, 0.10 and so on up to 0.30 of the width, one
            // step a frame.
            switching->OnTouchUpdate(at + Vector2(Screen().x * c.pull * static_cast<float>(s) / steps, 0.0f));
            Frames(1);
        }
        EXPECT_EQ(switching->selectedMainPlate() == top, c.switchedBeforeRelease);
        switching->OnTouchEnd(at + Vector2(Screen().x * c.pull, 0.0f));
        // No frame runs between the release and these checks, so OnTouchEnd itself has to decide
        // between switching and throwing away.
        EXPECT_EQ(switching->selectedMainPlate() == top, c.switched);
        EXPECT_EQ(switching->scrappedPlatesCount() == 1, c.scrapped);
        ASSERT_TRUE(
            FramesUntil([&] { return !switching->IsSwitchingPlate() && switching->scrappedPlatesCount() == 0; }, 5.0));
        EXPECT_EQ(switching->visiblePlateStack().size(), 3u) << "a new plate grew in at the bottom";
        EXPECT_TRUE(std::find(switching->visiblePlateStack().begin(), switching->visiblePlateStack().end(), top) ==
                    switching->visiblePlateStack().end());
        if (c.switched) {
            EXPECT_FALSE(before->gameObject()->activeInHierarchy()) << "the old plate shrank away";
            EXPECT_EQ(top->transform()->parent(), spin->plateTransform) << "the new one is on the turntable";
            EXPECT_EQ(before->foodGrid->GridCellsWithFoodCount(), 0);
        } else {
            EXPECT_EQ(switching->selectedMainPlate(), before);
            if (c.scrapped) {
                EXPECT_FALSE(top->gameObject()->activeInHierarchy()) << "it flew away";
            }
        }
        // The foods stay on the turntable, on whichever plate is there now.
        int onPlate = 0;
        for (const auto& cell : Grid().cells) onPlate += static_cast<int>(cell.stack.size());
        EXPECT_EQ(onPlate, 3);
        for (const auto& food : plated) {
            ASSERT_TRUE(food);
            // CellOf gives a negative index for a food that is not on the grid. It is checked
            // before the cast below, which would turn -1 into a huge index.
            const int index = Grid().CellOf(food->gameObject().get());
            ASSERT_GE(index, 0);
            const auto& stack = Grid().cells[static_cast<size_t>(index)].stack;
            // Only a food at the bottom of its cell hangs from the grid; one higher up would hang
            // from the food beneath it.
            if (stack.front() == food->gameObject()) {
                EXPECT_EQ(food->transform()->parent(), Grid().gridTransform) << "seated on the new plate's cell";
            }
        }
    }
}

// A pull begun on the stack makes the main plate hint at the switch: it rises a little and
// wobbles while the finger holds, and settles back when the pull is given up. A switch makes the
// foods on the turntable hop.
TEST_F(PlatingTableSceneTest, APullBegunOnTheStackLiftsAndWobblesTheMainPlateAndASwitchMakesTheFoodsHop) {
    std::vector<Ref<PlatingFood>> plated;
    for (int i = 0; i < 2; ++i) {
        plated.push_back(PlatedFood());
        ASSERT_TRUE(switching->PlaceFood(plated.back()->gameObject()));
    }
    auto main = switching->selectedMainPlate();
    const Vector3 seat = main->turntableOffset;
    // Measures the whole angle of the local rotation, whichever axis it is about, so a value near
    // zero means the plate lies exactly as it is seated.
    const auto tilt = [&] { return glm::degrees(glm::angle(main->transform()->localRotation())); };
    ASSERT_TRUE(FramesUntil([&] { return std::fabs(main->transform()->localPosition().y - seat.y) < 1e-3f; }, 3.0));
    const Vector2 at = ScreenOf(*camera, switching->plateSwitchingCollider->bounds().center);
    switching->OnTouchStart(at);
    Frames(1);
    // The finger ends 0.06 of the width away, between the 0.01 that still counts as a tap and the
    // 0.12 that switches on release in the test above.
    for (int s = 1; s <= 3; ++s) {
        switching->OnTouchUpdate(at + Vector2(Screen().x * 0.02f * static_cast<float>(s), 0.0f));
        Frames(1);
    }
    ASSERT_TRUE(switching->IsHinting()) << "pulled a little: a hint";
    EXPECT_EQ(switching->selectedMainPlate(), main) << "no switch yet";
    EXPECT_TRUE(FramesUntil(
        [&] { return main->transform()->localPosition().y > seat.y + 0.9f * PlateSwitching::kHintLift; }, 2.0))
        << "it rises off the turntable";
    float widest = 0.0f;
    // The condition never comes true on purpose: FramesUntil serves as a sampling loop that runs
    // for its full half second while the widest tilt is recorded, and its result is not used.
    FramesUntil(
        [&] {
            widest = std::max(widest, tilt());
            return false;
        },
        0.5);
    EXPECT_GT(widest, 0.5f * PlateSwitching::kHintWobbleDegrees) << "and wobbles";
    EXPECT_LT(widest, 3.0f * PlateSwitching::kHintWobbleDegrees);
    switching->ForceTouchRelease();
    EXPECT_FALSE(switching->IsHinting());
    EXPECT_EQ(switching->selectedMainPlate(), main);
    EXPECT_TRUE(FramesUntil(
        [&] { return std::fabs(main->transform()->localPosition().y - seat.y) < 1e-3f && tilt() < 0.05f; }, 3.0))
        << "given up, it settles back";

    // Nothing may be hopping beforehand, or the hop seen right after SwitchPlate could be one left
    // over from placing the foods.
    for (const auto& food : plated) ASSERT_FALSE(food->IsJumping());
    ASSERT_TRUE(switching->SwitchPlate());
    for (const auto& food : plated) EXPECT_TRUE(food->IsJumping()) << "the new plate came: the foods hop";
    ASSERT_TRUE(FramesUntil([&] { return !switching->IsSwitchingPlate(); }, 5.0));
}

TEST_F(PlatingTableSceneTest, AFlickSpinsTheTurntableWhichSlowsDownAndTiltsBack) {
    // The turntable's centre, which its lift and tilt do not move.
    const Vector2 centre = ScreenOf(*camera, spin->tiltTransform->position());
    ASSERT_TRUE(spin->IsTouchingPlate(centre)) << "a finger meets the turntable";
    struct Case {
        const char* what;
        float reach;                     // the finger's distance from the centre, over the screen's height
        float startDegrees, stepDegrees; // where it starts about the centre, and its turn each frame
        float drawDown;                  // pixels it moves down each frame besides
        bool capped;                     // the spin is capped; else slower than half the cap
        bool tiltToLimit;                // drawn down far enough to tilt the plate to its limit
    };
    // A turn anticlockwise on the screen spins the plate the negative way.
    const Case cases[] = {
        {"a quick flick far out: the spin is capped", 0.45f, 0.0f, 30.0f, 0.0f, true, false},
        {"a quick flick the other way", 0.45f, 0.0f, -30.0f, 0.0f, true, false},
        {"a slow turn near the centre", 0.05f, 0.0f, 5.0f, 0.0f, false, false},
        {"a finger drawn straight down above the centre: no turn, tilted to the limit", 0.45f, 90.0f, 0.0f, 0.06f,
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Spin and lift must both be back at zero, since a leftover spin from the case before
        // would mix with this flick's speed.
        ASSERT_TRUE(FramesUntil([&] { return spin->spinVelocity() == 0.0f && spin->liftT() == 0.0f; }, 10.0));
        const float r = c.reach * Screen().y;
        const auto onCircle = [&](float degrees) {
            // Angles are counted anticlockwise from the right with y upward, so 90 degrees is
            // straight above the centre.
            const float a = glm::radians(degrees);
            return centre + r * Vector2(std::cos(a), std::sin(a));
        };
        float angle = c.startDegrees;
        Vector2 at = onCircle(angle);
        spin->OnTouchStart(at);
        float largestTilt = 0.0f;
        for (int s = 0; s < 6; ++s) {
            angle += c.stepDegrees;
            // The downward draw is scaled by the screen's height. In the last case the finger
            // starts 0.45 of the height above the centre and comes down 0.06 a frame, 0.36 in all,
            // ending 0.09 above it. It never leaves the vertical through the centre, so its angle
            // does not change.
            at = onCircle(angle) - Vector2(0.0f, c.drawDown * Screen().y * static_cast<float>(s + 1));
            spin->OnTouchUpdate(at);
            Frames(1);
            EXPECT_GE(spin->tiltAngle(), -10.0f);
            EXPECT_LE(spin->tiltAngle(), 10.0f);
            largestTilt = std::max(largestTilt, std::fabs(spin->tiltAngle()));
        }
        if (c.tiltToLimit) {
            EXPECT_GT(spin->tiltAngle(), 0.0f) << "drawn down, it tilts";
            EXPECT_NEAR(largestTilt, 10.0f, 1e-4f) << "the tilt stops at its limit";
        }
        EXPECT_GT(spin->liftT(), 0.0f) << "held, it lifts";
        const float angleBefore = spin->spinAngle();
        spin->OnTouchEnd(at);
        // The spin runs against the screen angle: a step of 30 degrees gives -1, a step of -30
        // gives 1, and a finger that did not turn gives 0.
        const float sign = c.stepDegrees > 0.0f ? -1.0f : (c.stepDegrees < 0.0f ? 1.0f : 0.0f);
        if (c.capped) {
            EXPECT_NEAR(spin->spinVelocity(), sign * SpinningPlate::kMaxSpinVelocity, 1e-3f);
        } else {
            // With a sign of 0 this product is zero whatever the speed, so for the straight draw
            // the bound on the magnitude is what counts. The strict check below is kept for cases
            // that did turn.
            EXPECT_GE(spin->spinVelocity() * sign, 0.0f);
            EXPECT_LT(std::fabs(spin->spinVelocity()), 0.5f * SpinningPlate::kMaxSpinVelocity) << "slower";
            if (sign != 0.0f) {
                EXPECT_GT(spin->spinVelocity() * sign, 0.0f);
            }
        }
        EXPECT_EQ(spin->rotatedByFinger(), c.stepDegrees != 0.0f);
        // The speed may be zero after a straight draw, so the comparison after five frames allows
        // equality and the check for spinning on is skipped.
        const float v0 = std::fabs(spin->spinVelocity());
        Frames(5);
        EXPECT_LE(std::fabs(spin->spinVelocity()), v0) << "it slows down";
        if (v0 > 0.0f) {
            EXPECT_NE(spin->spinAngle(), angleBefore) << "it spins on";
        }
        ASSERT_TRUE(FramesUntil([&] { return spin->spinVelocity() == 0.0f; }, 10.0)) << "and stops";
        ASSERT_TRUE(FramesUntil([&] { return std::fabs(spin->tiltAngle()) < 1e-3f && spin->liftT() == 0.0f; }, 5.0))
            << "let go, it tilts back and drops";
    }
}

TEST_F(PlatingTableSceneTest, AChildsFingerTurnsTheTurntableAndTapsThePlateAwayThroughThePlatingTool) {
    // A finger sweeping round the turntable's centre, from well inside its edge, and lifted while
    // still moving.
    const Vector3 middle = spin->tiltTransform->position();
    const Vector2 centre = ScreenOf(*camera, middle);
    // Projects the collider's half width to pixels. A radius of 0.6 of that keeps the press well
    // inside the edge, however large the turntable appears.
    const float edge =
        glm::length(ScreenOf(*camera, middle + Vector3(spin->plateCollider->bounds().extents.x, 0, 0)) - centre);
    const float r = 0.6f * edge;
    const auto onCircle = [&](float degrees) {
        const float a = glm::radians(degrees);
        return centre + r * Vector2(std::cos(a), std::sin(a));
    };
    ASSERT_TRUE(spin->IsTouchingPlate(onCircle(0.0f))) << "the finger comes down on the turntable";
    FingerDown(onCircle(0.0f));
    // The press reaches the turntable by way of the input and the tool, which may take some
    // frames. Sweeping before it is held could lose part of the turn.
    ASSERT_TRUE(FramesUntil([&] { return spin->IsHeld(); }, 2.0)) << "the plating tool hands it the finger";
    // The sweep runs clockwise from 0 to -120 degrees in six steps, so by the rule of the flick
    // test the spin comes out positive.
    for (int s = 1; s <= 6; ++s) FingerMove(onCircle(-20.0f * static_cast<float>(s)), 1);
    FingerUp(onCircle(-120.0f), 1);
    EXPECT_FALSE(spin->IsHeld());
    EXPECT_TRUE(spin->rotatedByFinger());
    EXPECT_GT(spin->spinVelocity(), 0.0f) << "let go, it spins on";
    EXPECT_EQ(manager->type(), StationType::PlatePresentation) << "the sweep turned the plate, not the view";

    ASSERT_TRUE(FramesUntil([&] { return spin->spinVelocity() == 0.0f && spin->liftT() == 0.0f; }, 10.0));
    auto top = switching->visiblePlateStack().front();
    Tap(ScreenOf(*camera, switching->plateSwitchingCollider->bounds().center));
    ASSERT_TRUE(FramesUntil([&] { return !top->gameObject()->activeInHierarchy(); }, 3.0)) << "the top plate flew away";
    // Two checks tell a throw from a switch: the plate is gone from the top of the stack, and it
    // has not become the main plate.
    EXPECT_NE(switching->visiblePlateStack().front(), top);
    EXPECT_NE(switching->selectedMainPlate(), top);

    // A pull to the right brings the next top plate onto the turntable, the view staying.
    Frames(15);
    auto next = switching->visiblePlateStack().front();
    const Vector2 onStack = ScreenOf(*camera, switching->plateSwitchingCollider->bounds().center);
    Drag(onStack, onStack + Vector2(0.3f * Screen().x, 0.0f));
    ASSERT_TRUE(FramesUntil([&] { return !switching->IsSwitchingPlate(); }, 3.0));
    EXPECT_EQ(switching->selectedMainPlate(), next);
    EXPECT_EQ(next->transform()->parent(), spin->plateTransform);
    EXPECT_EQ(manager->type(), StationType::PlatePresentation);
}

TEST_F(PlatingTableSceneTest, APushWaitsWithinItsLimitAndIsIgnoredWhileHeld) {
    const float before = spin->spinAngle();
    // All five pushes arrive with no frame between them, so they have to be held until the next
    // frames apply them.
    for (int i = 0; i < 5; ++i) spin->TryAddForce(60.0f);
    Frames(3);
    EXPECT_NE(spin->spinAngle(), before) << "pushed, it turns";
    const Vector2 centre = ScreenOf(*camera, spin->plateTransform->position());
    spin->OnTouchStart(centre + Vector2(50.0f, 0.0f));
    spin->TryAddForce(60.0f);
    Frames(2);
    // The angle is read two frames after the push and again two frames later. The finger does not
    // move, so a larger change than the tolerance would have to come from the push.
    const float held = spin->spinAngle();
    Frames(2);
    EXPECT_NEAR(spin->spinAngle(), held, 0.5f) << "held, a push does nothing";
    spin->ForceTouchRelease();
    EXPECT_FALSE(spin->IsHeld());
}

TEST_F(PlatingTableSceneTest, TheViewLooksDownOnThePlateSoItsFaceIsReadable) {
    const auto& plate = switching->selectedMainPlate();
    ASSERT_TRUE(plate && plate->instanceRenderer);
    const engine::Bounds look = plate->instanceRenderer->bounds();
    // The rim of the plate's face, as the child sees it.
    Vector2 lo(1e9f), hi(-1e9f);
    // The bounds start inverted, so the first projected point replaces both. The 32 points stand
    // 11.25 degrees apart on the ellipse through the box's horizontal extents, at the height of
    // its top.
    for (int i = 0; i < 32; ++i) {
        const float a = glm::radians(360.0f * static_cast<float>(i) / 32.0f);
        const Vector3 rim =
            look.center + Vector3(look.extents.x * std::cos(a), look.extents.y, look.extents.z * std::sin(a));
        const Vector2 p = ScreenOf(*camera, rim);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    ASSERT_GT(hi.x - lo.x, 0.0f);
    // Height over width is about 1 for a round plate seen from straight above and 0 seen edge-on.
    // Leaving perspective aside, 0.25 is a view some 14.5 degrees above the plate's plane.
    EXPECT_GT((hi.y - lo.y) / (hi.x - lo.x), 0.25f) << "not seen edge-on";
    EXPECT_GE(lo.x, 0.0f);
    EXPECT_GE(lo.y, 0.0f);
    EXPECT_LE(hi.x, Screen().x);
    EXPECT_LE(hi.y, Screen().y) << "the whole plate is in view";
}

} // namespace
} // namespace Maroki
