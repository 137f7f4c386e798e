// The fridge on the built restaurant, played by scripted touches as a child plays it: taps above
// and below the drum and slides on it turn it a row; a tap or a downward slide on a box takes a
// piece onto the tray; a fresh piece brought back out of the tray and let go flies home with the
// put-back sound, a cooked one shuts the door fast and stays out; an emptied box refills once the
// view is at another station than the door; only the row in front glitters with its chill; the
// vegan setting shows the rows without fish.
#include "games/sushi/food/FoodBoxes.h"
#include "games/sushi/food/FoodFeedback.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/food/Fridge.h"
#include "games/sushi/food/FridgeAndTray.h"
#include "games/sushi/kit/AnimationCurveHub.h"
#include "games/sushi/kit/Lifecycle.h"
#include "games/sushi/scenes/FoodAssembly.h"
#include "games/sushi/scenes/GameMaster.h"
#include "games/sushi/scenes/tests/RestaurantSceneFixture.h"
#include "games/sushi/stations/StationManager.h"

#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <vector>

namespace Maroki {
namespace {

using engine::Vector2;
using engine::Vector3;

class FridgeSceneTest : public sushi_testing::RestaurantSceneTest {
protected:
    void SetUp() override {
        PrepareRestaurant();
        restFrames = 40;
    }
    void TearDown() override {
        engine::PlayerPrefs::DeleteKey("maroki_" + Game::VEGAN_MODE_SETTING);
        sushi_testing::RestaurantSceneTest::TearDown();
    }
    void Open() {
        ASSERT_NO_FATAL_FAILURE(OpenRestaurantScene());
        foods = FoodManager::Instance();
        fridge = sushi_testing::FindMaster<Fridge>();
        ASSERT_TRUE(foods && foods->tray && fridge && foods->audio);
        tray = foods->tray;
        camera = foods->mainCamera.get();
        auto play = foods->audio->play;
        foods->audio->play = [this, play](FoodSound kind, float pan, float volume, float pitch, float delay) {
            foodSounds.push_back(kind);
            if (play) play(kind, pan, volume, pitch, delay);
        };
        auto door = fridge->playSound;
        fridge->playSound = [this, door](FridgeSound kind, float pitch) {
            fridgeSounds.push_back({kind, pitch});
            return door ? door(kind, pitch) : -1;
        };
        RestAt(StationType::Fridge);
        ASSERT_EQ(fridge->rows().size(), 7u);
        ASSERT_TRUE(fridge->isDoorOpen());
    }
    Vector2 Centre() const { return ScreenOf(*camera, fridge->touchBounds.center); }
    // A point over the open tray's row of plates, below the boxes.
    Vector2 OverTheTray() const {
        const Vector3 row = tray->trayCamera->WorldToScreenPoint(tray->SpotWorldPosition(0));
        return {Centre().x, std::max(row.y, 4.0f)};
    }
    void Settle() {
        ASSERT_TRUE(FramesUntil([&] { return !fridge->IsScrolling(); }, 3.0)) << "the drum settles";
    }
    FoodBox* MiddleBox() const {
        const auto& row = fridge->rows()[static_cast<size_t>(fridge->selectedRow())]->compartments();
        return row[row.size() / 2]->foodBox;
    }
    int Heard(FoodSound kind) const { return static_cast<int>(std::count(foodSounds.begin(), foodSounds.end(), kind)); }
    bool HeardFridge(FridgeSound kind, float pitch) const {
        return std::any_of(fridgeSounds.begin(), fridgeSounds.end(),
                           [&](const auto& s) { return s.first == kind && s.second == pitch; });
    }

    FoodManager* foods = nullptr;
    TrayManager* tray = nullptr;
    Fridge* fridge = nullptr;
    engine::Camera* camera = nullptr;
    std::vector<FoodSound> foodSounds;
    std::vector<std::pair<FridgeSound, float>> fridgeSounds;
    int hums = 0;
    bool humming = false;
    std::vector<float> asked; // the distances a condiment is asked about
    bool held = false;
};

TEST_F(FridgeSceneTest, TapsAboveAndBelowAndSlidesTurnTheDrumOneRowTheShortWayAndKeepFiveRowsOnIt) {
    ASSERT_NO_FATAL_FAILURE(Open());
    const Vector2 above = ScreenOf(*camera, fridge->touchTopArea.center);
    const Vector2 below = ScreenOf(*camera, fridge->touchBottomArea.center);
    const Vector2 up(0.0f, 150.0f);
    struct Case {
        const char* what;
        std::function<void()> gesture;
        int row; // the selected row after it
    };
    const sushi_testing::DragTiming quick{.steps = 3, .framesPerMove = 1, .holdFrames = 0, .framesAfter = 2};
    const sushi_testing::DragTiming slow{.steps = 20, .framesPerMove = 2, .holdFrames = 10, .framesAfter = 2};
    const float tenth = camera->pixelHeight() * 0.1f;
    const Case cases[] = {
        {"a tap above: the row above comes round", [&] { Tap(above); }, 6},
        {"a tap below: back again", [&] { Tap(below); }, 0},
        {"a quick slide up from a box: the row below comes up", [&] { Drag(Centre(), Centre() + up, quick); }, 1},
        {"a quick slide down above the boxes: back", [&] { Drag(above, above - up, quick); }, 0},
        // 20 degrees of a 60-degree row (two thirds of a tenth of the screen) turns it; 10 does not.
        {"a slow drag of 20 degrees", [&] { Drag(above, above + Vector2(0.0f, tenth * 2.0f / 3.0f), slow); }, 1},
        {"a slow drag of 10 degrees", [&] { Drag(above, above + Vector2(0.0f, tenth / 3.0f), slow); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.gesture();
        Settle();
        EXPECT_EQ(fridge->selectedRow(), c.row);
        EXPECT_FLOAT_EQ(fridge->currentRotation(), fridge->targetRotation());
        ASSERT_EQ(fridge->activeRows().size(), 5u);
        EXPECT_EQ(fridge->activeRows()[2], fridge->rows()[static_cast<size_t>(c.row)]) << "selected in the middle";
        for (std::size_t i = 0; i < 5; ++i)
            for (std::size_t j = i + 1; j < 5; ++j) EXPECT_NE(fridge->activeRows()[i], fridge->activeRows()[j]);
    }
    EXPECT_TRUE(foods->trayFoods.empty()) << "turning takes nothing out";
    // A tap above while the drum still settles turns nothing, though the touch's end sounds.
    fridge->IncreaseRow(1);
    const int row = fridge->selectedRow();
    const std::size_t sounds = fridgeSounds.size();
    Tap(above);
    Settle();
    EXPECT_EQ(fridge->selectedRow(), row);
    EXPECT_TRUE(std::any_of(fridgeSounds.begin() + static_cast<long>(sounds), fridgeSounds.end(),
                            [](const auto& s) { return s.first == FridgeSound::TumblerTouchEnd; }));
}

// A wheel on each side of the drum turns with it; a finger on a wheel always turns the drum: a
// slide down from a wheel at a box's height turns a row where the same slide from the box takes a
// piece out, and a tap on a wheel takes nothing, whichever way the drum has turned.
TEST_F(FridgeSceneTest, AFingerOnASideWheelTurnsTheDrumAndNeverTakesAPiece) {
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_TRUE(fridge->touchLeftWheelArea && fridge->touchRightWheelArea);
    // The front of each wheel's rim (its side nearer the view, well inside its tyre), level with its
    // axle.
    auto rimFront = [&](const engine::Ref<engine::MeshCollider>& wheel) {
        const Vector3 axle = wheel->transform()->position();
        const float towardsView = camera->transform()->position().z > axle.z ? 1.0f : -1.0f;
        return ScreenOf(*camera, axle + Vector3(0.0f, 0.0f, towardsView * 0.6f * wheel->transform()->lossyScale().z));
    };
    for (const auto* wheel : {&fridge->touchLeftWheelArea, &fridge->touchRightWheelArea}) {
        EXPECT_TRUE((*wheel)->transform()->IsChildOf(fridge->rotationPivot.get())) << "it turns with the drum";
        EXPECT_TRUE(fridge->IsOnSideWheel(GamesKit::Zuduze::STTouch::ScreenPosToRay(rimFront(*wheel), nullptr)));
    }
    const Vector2 box = ScreenOf(*camera, MiddleBox()->transform()->position());
    EXPECT_FALSE(fridge->IsOnSideWheel(GamesKit::Zuduze::STTouch::ScreenPosToRay(box, nullptr)));
    EXPECT_LT((rimFront(fridge->touchLeftWheelArea).x - box.x) * (rimFront(fridge->touchRightWheelArea).x - box.x),
              0.0f)
        << "a wheel each side of the boxes";

    const Vector2 down(0.0f, -150.0f);
    const sushi_testing::DragTiming quick{.steps = 3, .framesPerMove = 1, .holdFrames = 0, .framesAfter = 2};
    struct Case {
        const char* what;
        std::function<Vector2()> from;
        bool slide;
        int turn;   // rows the selection moves by (mod the row count)
        bool takes; // a piece comes out of the box
    };
    const Case cases[] = {
        {"a slide down from the box takes a piece", [&] { return box; }, true, 0, true},
        {"a slide down from the left wheel turns a row", [&] { return rimFront(fridge->touchLeftWheelArea); }, true, -1,
         false},
        {"a slide down from the right wheel turns a row", [&] { return rimFront(fridge->touchRightWheelArea); }, true,
         -1, false},
        {"a tap on the left wheel takes nothing", [&] { return rimFront(fridge->touchLeftWheelArea); }, false, 0,
         false},
        {"a tap on the right wheel takes nothing", [&] { return rimFront(fridge->touchRightWheelArea); }, false, 0,
         false},
    };
    const int rows = static_cast<int>(fridge->rows().size());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Settle();
        const int row = fridge->selectedRow();
        const int pieces = foods->GetFoodCount();
        const Vector2 from = c.from();
        if (c.slide) Drag(from, from + down, quick);
        else Tap(from);
        Settle();
        if (c.slide) {
            EXPECT_EQ(fridge->selectedRow(), ((row + c.turn) % rows + rows) % rows);
        }
        EXPECT_EQ(foods->GetFoodCount() > pieces, c.takes);
    }
}

TEST_F(FridgeSceneTest, APieceTakenOutFliesHomeWhenBroughtBackFreshButACookedOneShutsTheDoorAndStaysOut) {
    ASSERT_NO_FATAL_FAILURE(Open());
    FoodBox* box = MiddleBox();
    ASSERT_TRUE(box);
    const int full = box->ingredientCount();
    ASSERT_EQ(full, 5);
    // A slide down on the box takes a piece out, as a tap does; the finger takes it on to the tray.
    FingerDown(Centre());
    FingerSlide(Centre(), Centre() - Vector2(0.0f, 150.0f), 3, 1);
    FingerSlide(Centre() - Vector2(0.0f, 150.0f), OverTheTray(), 8, 2);
    Frames(4);
    FingerUp(OverTheTray(), 2);
    ASSERT_EQ(foods->trayFoods.size(), 1u);
    Tap(Centre());
    ASSERT_EQ(foods->trayFoods.size(), 2u);
    EXPECT_EQ(box->ingredientCount(), full - 2);
    EXPECT_EQ(Heard(FoodSound::PickedUp), 2);
    auto piece = foods->trayFoods[0];
    EXPECT_TRUE(piece->isFreshFromBox);
    EXPECT_EQ(piece->type(), box->foodBlueprint->Type);
    ASSERT_TRUE(FramesUntil([&] { return tray->_trayOpenAmount >= 1.0f; }, 3.0));

    // Out of the tray and let go over the fridge: home into its box, with the put-back sound. The
    // press is on the piece where it rests on its plate (mid-jump it is still below the tray).
    auto onTray = piece->trayFood.Lock();
    ASSERT_TRUE(onTray && onTray->trayPlate);
    ASSERT_TRUE(FramesUntil(
        [&] {
            const auto& slots = onTray->trayPlate->slots();
            return std::none_of(slots.begin(), slots.end(), [](const auto& s) { return s.jumpTime >= 0.0f; });
        },
        2.0));
    Drag(ScreenOf(*camera, onTray->transform()->position()), Centre());
    Frames(2);
    EXPECT_EQ(foods->trayFoods.size(), 1u);
    EXPECT_TRUE(foods->sceneFoods.empty()) << "the piece went into the box";
    EXPECT_EQ(box->ingredientCount(), full - 1);
    EXPECT_GE(Heard(FoodSound::PutBack) + Heard(FoodSound::PutBackSmall) + Heard(FoodSound::PutBackLarge), 1);
    ASSERT_TRUE(FramesUntil(
        [&] {
            return std::none_of(box->foods().begin(), box->foods().end(), [](FoodLoader* f) { return f->IsFlying(); });
        },
        2.0));

    // A cooked piece held over the fridge shuts its door fast, high; let go it stays out.
    auto cooked = foods->trayFoods[0];
    cooked->isFreshFromBox = false;
    onTray = cooked->trayFood.Lock();
    ASSERT_TRUE(onTray);
    const Vector2 from = ScreenOf(*camera, onTray->transform()->position());
    FingerDown(from);
    FingerSlide(from, Centre(), 8, 2);
    Frames(4);
    EXPECT_FALSE(fridge->isDoorOpen());
    EXPECT_TRUE(HeardFridge(FridgeSound::Close, 2.0f));
    FingerUp(Centre(), 4);
    EXPECT_EQ(foods->sceneFoods.size(), 1u) << "a cooked piece does not go back";
    EXPECT_EQ(box->ingredientCount(), full - 1);
    ASSERT_TRUE(FramesUntil([&] { return fridge->isDoorOpen(); }, 2.0)) << "let go, the door opens again";
}

// A slide down from a box hands the piece to the finger: it follows the finger out over the fridge
// as a table food (carried down onto the tray, it lands there: see the put-back test). Let go at
// once, the gesture that took it does not put it back; held a while first, it goes home. A tray
// that takes nothing sends the piece flying from its box onto the table.
// Put back into a full box, the spare model flies home along the game's box curves (its share of
// the way, its size, a hop over the middle of the flight) while the last model goes along the
// game's disappear curve (moving back and up, shrinking to nothing); both end at rest.
TEST_F(FridgeSceneTest, PutBackModelsFlyHomeAndGoAlongTheGamesBoxCurves) {
    ASSERT_NO_FATAL_FAILURE(OpenContent());
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_TRUE(foods->curves);
    NormalizedVector3AnimationCurve home = foods->curves->food.lerpToBoxFromTrayTRSCurve;
    const engine::AnimationCurve lift = foods->curves->food.lerpToBoxFromTrayVerticalCurve;
    NormalizedVector3AnimationCurve disappear = foods->curves->fridgeStation.foodDisappearCurve;
    const float flight = home.Duration(), going = disappear.Duration();
    ASSERT_GT(flight, 0.2f) << "the game's flight home";
    ASSERT_GT(going, 0.1f) << "the game's disappearing";
    EXPECT_GT(lift.Evaluate(0.5f), 0.1f) << "a hop over the middle of the way";
    EXPECT_NEAR(disappear.Evaluate(going).z, 0.0f, 1e-3f) << "gone to nothing";

    FoodBox* box = MiddleBox();
    ASSERT_TRUE(box && box->ingredientCount() == static_cast<int>(box->foods().size())) << "a full box";
    FoodLoader* last = box->foods().back();
    const Vector3 lastFrom = last->transform()->localPosition();
    const engine::Quaternion lastTurn = last->transform()->localRotation();
    const Vector3 lastScale = last->transform()->localScale();
    const Vector3 at = box->transform()->position() + Vector3(0.0f, -1.0f, -0.5f);
    auto piece = foods->CreateFoodInstance(box->foodBlueprint, false);
    ASSERT_TRUE(piece);
    box->DropFood(piece, at, engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    FoodLoader* spare = box->spare();
    ASSERT_TRUE(spare && spare->IsShown() && spare->IsFlying());
    const Vector3 spareFrom = spare->transform()->localPosition();
    const Vector3 spareScale = spare->transform()->localScale();
    const Vector3 rest = spare->restPosition();

    float elapsed = 0.0f;
    bool checkedFlight = false, checkedGoing = false;
    while ((spare->IsFlying() || last->IsMoving()) && elapsed < 2.0f) {
        Frames(1);
        elapsed += FrameTimes::Current().clampedDeltaTime;
        if (spare->IsFlying() && elapsed > 0.3f * flight && elapsed < 0.7f * flight) {
            const Vector3 v = home.Evaluate(elapsed);
            const Vector3 want =
                spareFrom + (rest - spareFrom) * v.x + Vector3(0.0f, lift.Evaluate(elapsed / flight), 0.0f);
            const Vector3 got = spare->transform()->localPosition();
            EXPECT_NEAR(got.x, want.x, 2e-3f) << "at " << elapsed << " s";
            EXPECT_NEAR(got.y, want.y, 2e-3f) << "at " << elapsed << " s";
            EXPECT_NEAR(spare->transform()->localScale().x,
                        spareScale.x + (spare->GetOriginalScale().x - spareScale.x) * v.z, 2e-3f);
            checkedFlight = true;
        }
        if (last->IsMoving() && elapsed > 0.3f * going && elapsed < 0.7f * going) {
            const Vector3 v = disappear.Evaluate(elapsed);
            const Vector3 got = last->transform()->localPosition();
            EXPECT_NEAR(got.y, lastFrom.y + 0.5f * v.x, 2e-3f) << "at " << elapsed << " s";
            EXPECT_NEAR(got.z, lastFrom.z + v.x, 2e-3f);
            EXPECT_NEAR(last->transform()->localScale().x, lastScale.x * v.z, 2e-3f);
            const engine::Quaternion tip = last->transform()->localRotation() * glm::inverse(lastTurn);
            EXPECT_NEAR(glm::degrees(glm::angle(tip)), std::abs(v.y), 0.1f) << "tipped back about x";
            EXPECT_GT(std::abs(v.y), 1.0f);
            checkedGoing = true;
        }
    }
    EXPECT_TRUE(checkedFlight && checkedGoing);
    EXPECT_FALSE(spare->IsFlying());
    EXPECT_FALSE(last->IsMoving());
    EXPECT_EQ(last->transform()->localPosition(), lastFrom) << "the last model is back at rest";
    EXPECT_EQ(last->transform()->localScale(), last->GetOriginalScale());
}

// A piece taken pushes its neighbours away and back along the game's wobble curves: the push is
// the offset curve times the way between their rest places, as strong as the distance curve says;
// the swing about z follows the rotation curve over the wobble's share of its time. A row turning
// rocks every model along the row curve.
TEST_F(FridgeSceneTest, BoxModelsWobbleAlongTheGamesCurvesWhenANeighbourIsTakenAndWhenTheRowTurns) {
    ASSERT_NO_FATAL_FAILURE(OpenContent());
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_TRUE(foods->curves);
    const auto& c = foods->curves->fridgeStation;
    NormalizedVector3AnimationCurve push = c.foodReactToGrabFoodOnBoxOffsetCurve;
    NormalizedVector3AnimationCurve rock = c.foodReactToRowMovementRotationCurve;
    const float pushTime = push.Duration(), rockTime = rock.Duration();
    ASSERT_GT(pushTime, 0.1f) << "the game's neighbour wobble";
    ASSERT_GT(rockTime, 0.1f) << "the game's row wobble";
    ASSERT_GT(c.foodReactionsDistanceToStrengthCurve.Evaluate(0.1f), 0.0f);

    FoodBox* box = MiddleBox();
    ASSERT_TRUE(box && box->foods().size() >= 3u);
    const std::vector<FoodLoader*> before(box->foods().begin(), box->foods().end());
    ASSERT_TRUE(FramesUntil(
        [&] { return std::none_of(before.begin(), before.end(), [](FoodLoader* f) { return f->IsMoving(); }); }, 2.0))
        << "the models at rest";
    std::vector<engine::Quaternion> restTurns;
    for (FoodLoader* f : before) restTurns.push_back(f->transform()->localRotation());
    ASSERT_TRUE(fridge->TakeOutNext());
    FoodLoader* taken = nullptr;
    for (FoodLoader* f : before)
        if (!f->IsShown()) taken = f;
    ASSERT_TRUE(taken);
    FoodLoader* next = nullptr;
    for (FoodLoader* f : before)
        if (f != taken && (!next || glm::length(f->restPosition() - taken->restPosition()) <
                                        glm::length(next->restPosition() - taken->restPosition())))
            next = f;
    ASSERT_TRUE(next && next->IsMoving()) << "the nearest neighbour wobbles";
    const Vector3 d = next->restPosition() - taken->restPosition();
    const float r = next->animationRandom();
    const float a = c.foodReactionsDistanceToStrengthCurve.Evaluate(glm::length(d)) * 0.25f;
    ASSERT_GT(a, 0.0f);
    const Vector3 offset = d * a * r;
    const engine::Quaternion restTurn =
        restTurns[static_cast<std::size_t>(std::find(before.begin(), before.end(), next) - before.begin())];
    float maxSwing = 0.0f;

    float elapsed = 0.0f;
    int checked = 0;
    while (next->IsMoving() && elapsed < 2.0f) {
        Frames(1);
        elapsed += FrameTimes::Current().clampedDeltaTime;
        const float t = elapsed * r;
        if (!next->IsMoving() || t < 0.1f * pushTime || t > 0.8f * pushTime) continue;
        const Vector3 want = next->restPosition() + push.Evaluate(t) * offset;
        const Vector3 got = next->transform()->localPosition();
        EXPECT_NEAR(got.x, want.x, 1e-3f) << "at " << t << " s";
        EXPECT_NEAR(got.y, want.y, 1e-3f) << "at " << t << " s";
        // Swung on its rest turn by the rotation curve (degrees), about z away from the neighbour.
        const Vector3 turn = c.foodReactToGrabFoodOnBoxRotationCurve.Evaluate(t / pushTime) * a;
        const float away = offset.x <= 0.0f ? 1.0f : -1.0f;
        const engine::Quaternion wantTurn = restTurn * engine::Quat::Euler(turn.x, turn.y, turn.z * away);
        EXPECT_GT(std::abs(glm::dot(wantTurn, next->transform()->localRotation())), 1.0f - 1e-5f) << "at " << t;
        maxSwing = std::max(maxSwing, std::abs(turn.z));
        ++checked;
    }
    EXPECT_GT(maxSwing, 0.5f) << "a visible swing";
    EXPECT_GT(checked, 3) << "the push was sampled along its way";
    EXPECT_FALSE(next->IsMoving()) << "the wobble ends";
    EXPECT_EQ(next->transform()->localPosition(), next->restPosition()) << "back at rest";
    EXPECT_EQ(next->transform()->localRotation(), restTurn);

    // A row turning rocks the models by the row curve, degrees, at their own speed.
    Frames(2);
    box->ReactToRotation(1.0f);
    FoodLoader* rocking = nullptr;
    for (FoodLoader* f : box->foods())
        if (f->IsShown() && f->IsMoving()) rocking = f;
    ASSERT_TRUE(rocking) << "the shown models rock";
    const engine::Quaternion rowRest = rocking->transform()->localRotation();
    const float speed = rocking->animationRandom();
    elapsed = 0.0f;
    checked = 0;
    while (rocking->IsMoving() && elapsed < 2.0f) {
        Frames(1);
        elapsed += FrameTimes::Current().clampedDeltaTime;
        const float t = elapsed * speed;
        if (!rocking->IsMoving() || t < 0.1f * rockTime || t > 0.8f * rockTime) continue;
        const Vector3 v = rock.Evaluate(t) * speed;
        const float want = glm::degrees(glm::angle(engine::Quat::Euler(v.x, v.y, v.z)));
        const float got = glm::degrees(glm::angle(glm::inverse(rowRest) * rocking->transform()->localRotation()));
        EXPECT_NEAR(got, want, 0.2f) << "at " << t << " s";
        ++checked;
    }
    EXPECT_GT(checked, 3);
    EXPECT_FALSE(rocking->IsMoving());
    EXPECT_EQ(rocking->transform()->localRotation(), rowRest);
}

// A model drawn with another look of its food makes a piece of that look: the piece has the
// model's mesh and the look's own outline; a plain model's piece has the food's usual mesh and
// outline.
TEST_F(FridgeSceneTest, APieceTakenFromAModelOfAnotherLookHasThatLooksMeshAndOutline) {
    ASSERT_NO_FATAL_FAILURE(OpenContent());
    ASSERT_NO_FATAL_FAILURE(Open());
    FoodBox* box = nullptr;
    for (const auto* row : fridge->rows())
        for (const auto* compartment : row->compartments())
            if (compartment->foodBox && compartment->foodBox->foodBlueprint &&
                !compartment->foodBox->foodBlueprint->variations.empty())
                box = compartment->foodBox;
    ASSERT_TRUE(box) << "a box of a food with another look";
    const auto& blueprint = *box->foodBlueprint;
    int plain = 0, other = 0;
    for (FoodLoader* model : box->foods()) {
        SCOPED_TRACE(model->gameObject()->name());
        const bool looks = model->foodVariation != nullptr;
        if (looks) {
            ASSERT_TRUE(model->overrideMesh) << "drawn with the look's own mesh";
            ASSERT_TRUE(model->foodVariation->HullData);
        } else {
            EXPECT_FALSE(model->overrideMesh);
        }
        // Aimed straight at the model, the take takes it.
        const Vector3 at = model->transform()->position();
        auto piece = box->TakeOut(engine::Ray(at + Vector3(0.0f, 0.0f, 5.0f), {0.0f, 0.0f, -1.0f}));
        ASSERT_TRUE(piece);
        ASSERT_FALSE(model->IsShown()) << "this model was taken";
        ASSERT_TRUE(piece->displayMesh);
        const auto& want = looks ? *model->foodVariation->HullData : *blueprint.HullData;
        ASSERT_EQ(piece->hullPaths.size(), want.paths.size());
        for (std::size_t i = 0; i < want.paths.size(); ++i) EXPECT_EQ(piece->hullPaths[i], want.paths[i].path);
        const auto& mesh = looks ? model->overrideMesh : blueprint.DisplayMesh;
        EXPECT_EQ(piece->displayMesh->vertices(), mesh->vertices());
        EXPECT_NE(piece->displayMesh, mesh) << "a copy of its own";
        (looks ? other : plain) += 1;
    }
    EXPECT_GT(other, 0);
    EXPECT_GT(plain, 0);
    EXPECT_TRUE(blueprint.DisplayMesh && blueprint.HullData) << "the food keeps its own mesh and outline";
}

// A fresh piece let go over the fridge hands over to a model at the piece's place and size, the
// model growing or shrinking to its own on the way home: however big the piece has become.
TEST_F(FridgeSceneTest, AModelPutBackStartsAtThePiecesSizeAndEndsAtItsOwn) {
    ASSERT_NO_FATAL_FAILURE(OpenContent());
    ASSERT_NO_FATAL_FAILURE(Open());
    FoodBox* box = MiddleBox();
    ASSERT_TRUE(box);
    const float sizes[] = {0.5f, 1.0f, 2.0f};
    for (float grown : sizes) {
        SCOPED_TRACE(grown);
        ASSERT_TRUE(fridge->TakeOutNext());
        auto piece = foods->instances().back();
        foods->tray->RemoveFood(*piece);
        auto food = foods->SpawnSceneFood(piece, box->transform()->position() + Vector3(0.0f, -0.4f, 0.0f));
        ASSERT_TRUE(food);
        food->transform()->SetLocalScale(food->transform()->localScale() * grown);
        piece->UpdateTRS(*food->transform());
        const engine::Bounds seen = piece->GetCombinedBounds(true);
        ASSERT_TRUE(fridge->WantsToReceiveReleasedFood(piece, food->transform()->position(),
                                                       food->transform()->rotation(), engine::Ray()));
        FoodLoader* home = nullptr;
        for (FoodLoader* f : box->foods())
            if (f->IsFlying()) home = f;
        ASSERT_TRUE(home);
        const Vector3 mesh = home->GetComponent<engine::MeshFilter>()->sharedMesh()->bounds().size();
        const Vector3 world = mesh * home->transform()->lossyScale();
        EXPECT_NEAR(std::hypot(world.x, world.y), std::hypot(seen.size().x, seen.size().y), 2e-3f)
            << "the model starts as big as the piece looked";
        ASSERT_TRUE(FramesUntil([&] { return !home->IsFlying(); }, 2.0));
        EXPECT_EQ(home->transform()->localScale(), home->GetOriginalScale()) << "and ends at its own size";
    }
}

TEST_F(FridgeSceneTest, APieceSlidOutOfItsBoxIsHeldByTheFingerThatTookIt) {
    ASSERT_NO_FATAL_FAILURE(OpenContent());
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_TRUE(FramesUntil([&] { return tray->_trayOpenAmount >= 1.0f; }, 3.0));
    FoodBox* box = MiddleBox();
    ASSERT_TRUE(box && foods->draggers);
    const int full = box->ingredientCount();

    auto plates = tray->trayPlatesGroup;
    tray->trayPlatesGroup = nullptr;
    const auto flown = box->TakeOut(GamesKit::Zuduze::STTouch::ScreenPosToRay(Centre(), nullptr));
    tray->trayPlatesGroup = plates;
    ASSERT_TRUE(flown);
    EXPECT_FALSE(flown->trayFood.Lock());
    ASSERT_EQ(box->ingredientCount(), full - 1);
    ASSERT_EQ(foods->sceneFoods.size(), 1u);
    Food* flying = foods->sceneFoods.back().get();
    ASSERT_TRUE(flying && flying->IsLerping()) << "on its way";
    const Vector3 target = flying->LerpTarget();
    ASSERT_TRUE(FramesUntil([&] { return !flying->IsLerping(); }, 3.0));
    EXPECT_NEAR(flying->transform()->position().x, target.x, 0.05f) << "landed where the station puts its foods";
    EXPECT_TRUE(flying->HasPhysics());
    foods->DestroyFoodInstance(flown, true);

    const Vector2 down = Centre() - Vector2(0.0f, 150.0f);
    struct Case {
        const char* what;
        int holdFrames;
        bool home; // put back into its box, else out on the fridge's table
    };
    // Let go at once, the slide is still the gesture that took the piece out.
    const Case cases[] = {{"a quick slide let go over the fridge", 1, false}, {"held, then let go", 30, true}};
    int taken = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Settle();
        const std::size_t onTray = foods->trayFoods.size(), onTable = foods->sceneFoods.size();
        FingerDown(Centre());
        FingerSlide(Centre(), down, 3, 1);
        ++taken;
        ASSERT_EQ(box->ingredientCount(), full - taken) << "taken out mid-slide";
        ASSERT_TRUE(foods->draggers->IsDragging()) << "and held by the finger";
        const auto piece = foods->instances().back();
        Frames(c.holdFrames);
        ASSERT_TRUE(foods->draggers->IsDragging()) << "still held";
        EXPECT_TRUE(piece->sceneFood.Lock()) << "out over the fridge as a table food";
        EXPECT_FALSE(piece->trayFood.Lock()) << "one place at a time";
        FingerUp(down, 4);
        EXPECT_FALSE(foods->draggers->IsDragging());
        if (c.home) --taken;
        EXPECT_EQ(box->ingredientCount(), full - taken);
        EXPECT_EQ(foods->trayFoods.size(), onTray);
        EXPECT_EQ(foods->sceneFoods.size(), onTable + (c.home ? 0u : 1u));
    }
}

TEST_F(FridgeSceneTest, AnEmptiedBoxRefillsOnceTheViewIsAtAStationOtherThanTheDoor) {
    ASSERT_NO_FATAL_FAILURE(Open());
    FoodBox* box = MiddleBox();
    for (int i = 0; i < 5; ++i) Tap(Centre());
    ASSERT_EQ(box->ingredientCount(), 0);
    EXPECT_FALSE(box->IsInterestedInTouch()) << "an empty box takes no touches";
    RestAt(StationType::Door);
    EXPECT_EQ(box->ingredientCount(), 0) << "not at the door";
    EXPECT_TRUE(fridge->isRefillPending());
    RestAt(StationType::Serving);
    EXPECT_EQ(box->ingredientCount(), 5);
    EXPECT_TRUE(std::all_of(box->foods().begin(), box->foods().end(), [](FoodLoader* f) { return f->IsShown(); }));
}

TEST_F(FridgeSceneTest, ComingToTheFridgeOpensTheTrayItHumsAtRestAndShuttingTheTrayLeavesForTheDoor) {
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_TRUE(tray->isOpen) << "the tray opened as the view came to the fridge";
    auto hum = fridge->staticLoop;
    ASSERT_TRUE(hum);
    fridge->staticLoop = [this, hum](bool on) {
        hums += on ? 1 : 0;
        humming = on;
        hum(on);
    };
    Frames(3);
    EXPECT_GE(hums, 3) << "renewed each frame at rest";
    EXPECT_TRUE(humming);
    // The tray shut at the fridge: the view goes back to the door, the hum falls off, the door shuts.
    tray->Close(true, false);
    ASSERT_TRUE(FramesUntil([&] { return manager->type() == StationType::Door; }, 1.0));
    ASSERT_TRUE(FramesUntil([&] { return !humming && !fridge->isDoorOpen(); }, 2.0));
    EXPECT_TRUE(HeardFridge(FridgeSound::Close, 1.0f));
    // Back at the fridge the tray opens again with the door.
    RestAt(StationType::Fridge);
    EXPECT_TRUE(tray->isOpen);
    EXPECT_TRUE(fridge->isDoorOpen());
    EXPECT_TRUE(HeardFridge(FridgeSound::Open, 1.0f));
}

TEST_F(FridgeSceneTest, ACondimentHeldOverTheSceneShutsTheDoorFastAndItOpensOnceLetGo) {
    ASSERT_NO_FATAL_FAILURE(Open());
    fridge->isCondimentOverScene = [this](float distance) {
        asked.push_back(distance);
        return held;
    };
    Frames(2);
    EXPECT_TRUE(fridge->isDoorOpen());
    held = true;
    Frames(2);
    EXPECT_FALSE(fridge->isDoorOpen());
    EXPECT_TRUE(HeardFridge(FridgeSound::Close, 2.0f)) << "fast and high";
    held = false;
    ASSERT_TRUE(FramesUntil([&] { return fridge->isDoorOpen(); }, 2.0));
    // Open it asks within half a unit; shut, at the least distance.
    EXPECT_NE(std::find(asked.begin(), asked.end(), 0.5f), asked.end());
    EXPECT_NE(std::find(asked.begin(), asked.end(), 0.0f), asked.end());
}

TEST_F(FridgeSceneTest, TheDoorAndTheDrumMoveAlongTheGamesFridgeCurves) {
    ASSERT_NO_FATAL_FAILURE(OpenContent());
    ASSERT_NO_FATAL_FAILURE(Open());
    auto game = Game::Instance();
    ASSERT_TRUE(game && game->animationCurveHub) << "the built content's curves";
    const curve_groups::FridgeStation& curves = game->animationCurveHub->fridgeStation;
    ASSERT_EQ(fridge->curves, &curves);
    for (const engine::AnimationCurve* c :
         {&curves.fridgeOpenDoor, &curves.fridgeCloseDoor, &curves.goToTargetCurve,
          &curves.fridgeOpenDoorTumbleRotation, &curves.fridgeCloseDoorTumbleRotation}) {
        ASSERT_GE(c->keys().size(), 2u);
        EXPECT_NEAR(c->Evaluate(0.0f), 0.0f, 1e-4f) << "from the start";
        EXPECT_NEAR(c->Evaluate(c->length()), 1.0f, 1e-4f) << "to the end";
    }
    // Settled on a row, the drum stands exactly at its target.
    fridge->IncreaseRow(1);
    Frames(1);
    EXPECT_TRUE(fridge->IsScrolling());
    Settle();
    EXPECT_FLOAT_EQ(fridge->currentRotation(), fridge->targetRotation());
}

// As the drum turns, its sound is as loud and as high as the game's curves give for the angle it
// still has to turn; at rest it falls silent.
TEST_F(FridgeSceneTest, TheDrumsTurningSoundFollowsTheGamesCurvesOfTheAngleStillToTurn) {
    ASSERT_NO_FATAL_FAILURE(OpenContent());
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_TRUE(fridge->curves);
    const auto& volume = fridge->curves->fridgeTumblerLoopVolume;
    const auto& pitch = fridge->curves->fridgeTumblerLoopPitch;
    ASSERT_FALSE(volume.keys().empty());
    ASSERT_FALSE(pitch.keys().empty());
    struct Heard {
        float gap, volume, pitch;
    };
    std::vector<Heard> heard;
    auto loop = fridge->tumblerLoop;
    fridge->tumblerLoop = [&, loop](float v, float p) {
        heard.push_back({std::abs(fridge->targetRotation() - fridge->currentRotation()), v, p});
        if (loop) loop(v, p);
    };
    fridge->IncreaseRow(1);
    Frames(1);
    ASSERT_TRUE(fridge->IsScrolling());
    Settle();
    Frames(2);
    int turning = 0;
    float loudest = 0.0f, quietest = 1.0f;
    for (const Heard& h : heard) {
        if (h.gap <= 0.02f) {
            EXPECT_EQ(h.volume, 0.0f) << "at rest the loop is let go";
            continue;
        }
        ++turning;
        EXPECT_NEAR(h.volume, std::clamp(volume.Evaluate(h.gap), 0.0f, 1.0f), 1e-5f) << "at " << h.gap << " degrees";
        EXPECT_NEAR(h.pitch, pitch.Evaluate(h.gap), 1e-5f) << "at " << h.gap << " degrees";
        loudest = std::max(loudest, h.volume);
        quietest = std::min(quietest, h.volume);
    }
    EXPECT_GT(turning, 3) << "heard while the drum turns";
    EXPECT_GT(loudest, quietest) << "it fades as the drum comes to rest";
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back().volume, 0.0f);
}

// Each compartment's chill glitters only while its row is the one in front: taps above turn the
// drum, and the row turned away stops emitting, then switches its effects off once their last
// glint is gone, while the new row's come on.
TEST_F(FridgeSceneTest, OnlyTheRowInFrontGlittersAndARowTurnedAwaySwitchesItsEffectsOffOnceTheyFade) {
    ASSERT_NO_FATAL_FAILURE(Open());
    auto rowGlitters = [&](const FridgeRow& row) {
        for (FridgeCompartment* c : row.compartments()) {
            if (c->particles().empty()) return false;
            for (const auto& p : c->particles())
                if (!p->gameObject()->activeInHierarchy() || !p->isEmitting()) return false;
        }
        return true;
    };
    auto rowIsDark = [&](const FridgeRow& row) {
        for (FridgeCompartment* c : row.compartments())
            for (const auto& p : c->particles())
                if (p->gameObject()->activeSelf()) return false;
        return true;
    };
    const Vector2 above = ScreenOf(*camera, fridge->touchTopArea.center);
    const Vector2 below = ScreenOf(*camera, fridge->touchBottomArea.center);
    struct Case {
        const char* what;
        Vector2 at;
    };
    const Case cases[] = {{"a tap above", above}, {"another tap above", above}, {"a tap below", below}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FridgeRow* was = fridge->rows()[static_cast<size_t>(fridge->selectedRow())];
        ASSERT_TRUE(FramesUntil(
            [&] { return rowGlitters(*was) && was->compartments()[0]->particles()[0]->particleCount() > 0; }, 3.0))
            << "the row in front glitters";
        for (FridgeRow* row : fridge->rows())
            if (row != was) {
                EXPECT_TRUE(rowIsDark(*row)) << "row " << row->rowID;
            }
        Tap(c.at);
        Settle();
        FridgeRow* now = fridge->rows()[static_cast<size_t>(fridge->selectedRow())];
        ASSERT_NE(now, was);
        EXPECT_TRUE(rowGlitters(*now));
        for (FridgeCompartment* comp : was->compartments())
            for (const auto& p : comp->particles())
                EXPECT_FALSE(p->isEmitting() && p->gameObject()->activeSelf()) << "the old row stops emitting";
        EXPECT_TRUE(FramesUntil([&] { return rowIsDark(*was); }, 4.0)) << "its effects switch off once faded";
    }
}

TEST_F(FridgeSceneTest, TheVeganSettingShowsRowsWithoutFish) {
    engine::PlayerPrefs::SetInt("maroki_" + Game::VEGAN_MODE_SETTING, 1);
    ASSERT_NO_FATAL_FAILURE(Open());
    for (FridgeRow* row : fridge->rows())
        for (FridgeCompartment* c : row->compartments()) {
            ASSERT_TRUE(c->foodBox && c->foodBox->foodBlueprint);
            const FoodType type = c->foodBox->foodBlueprint->Type;
            EXPECT_TRUE(type != FoodType::TUNA && type != FoodType::SALMON && type != FoodType::SHRIMP)
                << ToString(type);
        }
}

} // namespace
} // namespace Maroki
