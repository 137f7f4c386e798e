// A finger on a food on the open tray of the built restaurant: the food stays on the tray and
// follows the finger there, lifted above it and tipping as it moves, and lands on the plate nearest
// the finger; a tap sends it out onto the table; slid up off the tray it comes out as a table food
// in the same finger; a cancelled drag puts it back on its plate; held off the tray where the
// station takes no food it shrinks and grows back over the tray. A table food held over the tray stays in the finger
// there and goes onto a normal plate, and a pressed food that may not be dragged lets the station hand out another one
// to drag.
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/food/FridgeAndTray.h"
#include "games/sushi/food/TrayPlates.h"
#include "games/sushi/scenes/tests/RestaurantSceneFixture.h"
#include "games/sushi/stations/KitchenStations.h"
#include "games/sushi/stations/StationManager.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Maroki {
namespace {

class TrayFoodDraggerTest : public sushi_testing::RestaurantSceneTest {
protected:
    void SetUp() override {
        PrepareRestaurant();
        restFrames = 20;
        ASSERT_NO_FATAL_FAILURE(OpenRestaurantScene());
        foods = FoodManager::Instance();
        ASSERT_TRUE(foods && foods->tray && foods->draggers);
        tray = foods->tray;
        ASSERT_TRUE(tray->trayCamera);
        RestAt(StationType::FoodPreparation);
        tray->Open(true, false);
        ASSERT_TRUE(FramesUntil([&] { return tray->_trayOpenAmount >= 1.0f; }, 3.0));
    }
    std::shared_ptr<FoodInstance> OnTray(FoodType type) {
        auto instance = foods->CreateFoodInstance(foods->Blueprint(type));
        EXPECT_TRUE(tray->AddFood(instance, TrayPlateType::Normal, false));
        Frames(30);
        return instance;
    }
    static TrayPlate* PlateOf(const std::shared_ptr<FoodInstance>& instance) {
        auto food = instance->trayFood.Lock();
        return food ? food->trayPlate : nullptr;
    }
    engine::Vector2 Screen(const engine::Vector3& world) const { return ScreenOf(*tray->trayCamera, world); }
    engine::Vector2 ScreenOfFood(const std::shared_ptr<FoodInstance>& instance) const {
        return Screen(instance->trayFood.Lock()->transform()->position());
    }
    // The empty normal plate in view farthest across from `from`, clear of the tray's sides (a
    // food held there scrolls the plates).
    TrayPlate* FarEmptyPlate(TrayPlate* from) const {
        TrayPlate* best = nullptr;
        float far = 0.0f;
        const float width = static_cast<float>(tray->trayCamera->pixelWidth());
        for (TrayPlate* p : tray->plates()) {
            if (p->plateType != TrayPlateType::Normal || !p->IsEmpty()) continue;
            const engine::Vector2 s = Screen(p->transform()->position());
            if (s.x < 0.3f * width || s.x > 0.7f * width || !tray->IsScreenPositionOverTray(s)) continue;
            const float d = std::abs(p->GetTargetPosition().x - from->GetTargetPosition().x);
            if (d > far) {
                far = d;
                best = p;
            }
        }
        return best;
    }
    FoodManager* foods = nullptr;
    TrayManager* tray = nullptr;
};

TEST_F(TrayFoodDraggerTest, AHeldTrayFoodFollowsWithinTheTrayTippingAndLandsOnTheNearestPlate) {
    auto tuna = OnTray(FoodType::TUNA);
    TrayPlate* own = PlateOf(tuna);
    ASSERT_TRUE(own);
    TrayPlate* other = FarEmptyPlate(own);
    ASSERT_TRUE(other) << "an empty plate in view to carry the food to";
    auto food = tuna->trayFood.Lock();
    // Along the row of plates, clear of the bench's buttons behind the tray.
    const engine::Vector2 from = Screen(own->transform()->position());
    FingerDown(from);
    ASSERT_EQ(foods->draggers->trayDraggers().size(), 1u) << "the press holds the food on the tray";
    EXPECT_TRUE(foods->draggers->draggers().empty()) << "no table food's dragger";
    EXPECT_FALSE(tuna->sceneFood.Lock()) << "it is still a tray food";
    EXPECT_TRUE(food->dragged);
    EXPECT_EQ(food->trayPlate, nullptr) << "off its plate";
    EXPECT_EQ(food->lastTrayPlate, own);
    EXPECT_TRUE(foods->draggers->TouchHasFoodDragger(*foods->draggers->trayDraggers()[0]->GetTouch()));
    // Carried across: it moves with the finger and tips as it goes.
    const engine::Vector2 to = Screen(other->transform()->position());
    ASSERT_TRUE(tray->IsScreenPositionOverTray(from));
    ASSERT_TRUE(tray->IsScreenPositionOverTray(to));
    float mostTilt = 0.0f;
    for (int i = 1; i <= 10; ++i) {
        FingerMove(from + (to - from) * (static_cast<float>(i) / 10.0f), 2);
        ASSERT_TRUE(food->foodInstance) << "still on the tray at step " << i << " " << from.x << "," << from.y << " "
                                        << to.x << "," << to.y;
        const float tilt =
            glm::degrees(glm::angle(glm::inverse(food->baseRotation) * food->transform()->localRotation()));
        mostTilt = std::max(mostTilt, tilt);
    }
    EXPECT_GT(mostTilt, 2.0f) << "it leans with its speed";
    Frames(60);
    EXPECT_FALSE(tuna->sceneFood.Lock()) << "along the tray it stays a tray food";
    engine::Vector3 finger;
    ASSERT_TRUE(tray->ScreenToPlatesPoint(to, finger));
    const engine::Vector3 at = food->transform()->localPosition();
    EXPECT_NEAR(at.x, finger.x, 0.05f) << "under the finger";
    EXPECT_NEAR(at.y, finger.y + FoodDraggerController::kTrayLift, 0.05f) << "a little above it";
    EXPECT_LT(at.z, own->GetTargetPosition().z) << "drawn in front of the plates' foods";
    const float rest = glm::degrees(glm::angle(glm::inverse(food->baseRotation) * food->transform()->localRotation()));
    EXPECT_LT(rest, 1.0f) << "held still, it stands straight again";
    FingerUp(to, 2);
    EXPECT_TRUE(foods->draggers->trayDraggers().empty());
    EXPECT_EQ(PlateOf(tuna), other) << "let go, it lands on the plate under the finger";
    EXPECT_FALSE(food->dragged);
    EXPECT_EQ(foods->draggers->trayPool().size(), 1u);
    // The next drag takes the same dragger again.
    FingerDown(to);
    EXPECT_EQ(foods->draggers->trayDraggers().size(), 1u);
    EXPECT_EQ(foods->draggers->trayPool().size(), 1u) << "the pool's dragger serves again";
    FingerUp(to, 2);
}

// How a drag of a tray food ends: a tap sends it out onto the table; slid up off the tray it is
// a table food in the same finger; cancelled over another plate it goes back to its own.
TEST_F(TrayFoodDraggerTest, TheEndOfATrayDragDecidesWhereTheFoodGoes) {
    enum class End { Tap, SlideUp, Cancel };
    struct Case {
        const char* what;
        End end;
    } cases[] = {
        {"a tap sends it out onto the table", End::Tap},
        {"slid up off the tray it is a table food in the finger", End::SlideUp},
        {"cancelled, it goes back to its own plate", End::Cancel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto salmon = OnTray(FoodType::SALMON);
        TrayPlate* own = PlateOf(salmon);
        ASSERT_TRUE(own);
        const engine::Vector2 from = ScreenOfFood(salmon);
        FingerDown(from);
        ASSERT_EQ(foods->draggers->trayDraggers().size(), 1u);
        const float height = static_cast<float>(tray->trayCamera->pixelHeight());
        switch (c.end) {
        case End::Tap:
            FingerUp(from, 2);
            EXPECT_TRUE(salmon->sceneFood.Lock()) << "out on the table";
            EXPECT_FALSE(salmon->trayFood.Lock());
            EXPECT_TRUE(foods->draggers->draggers().empty()) << "no finger holds it";
            break;
        case End::SlideUp: {
            const engine::Vector2 up = from + engine::Vector2(0.0f, 0.45f * height);
            FingerSlide(from, up, 6, 2);
            ASSERT_TRUE(salmon->sceneFood.Lock()) << "off the tray it became a table food";
            EXPECT_TRUE(foods->draggers->trayDraggers().empty());
            ASSERT_EQ(foods->draggers->draggers().size(), 1u) << "in the same finger";
            EXPECT_TRUE(foods->draggers->draggers()[0]->fromTray);
            FingerUp(up, 5);
            break;
        }
        case End::Cancel: {
            TrayPlate* other = FarEmptyPlate(own);
            ASSERT_TRUE(other);
            const engine::Vector2 to = Screen(other->transform()->position());
            FingerSlide(from, to, 6, 2);
            ASSERT_EQ(foods->draggers->trayDraggers().size(), 1u);
            foods->draggers->CancelTrayDrag(*foods->draggers->trayDraggers()[0]);
            FingerUp(to, 2);
            EXPECT_TRUE(foods->draggers->trayDraggers().empty());
            EXPECT_EQ(PlateOf(salmon), own) << "back where it lay";
            break;
        }
        }
        // Clear the tray and the table for the next case.
        foods->DestroyFoodInstance(salmon, true);
        Frames(40);
    }
}

// Taken out onto the table, the tray food's picture flies over the scene onto its table food,
// which stays hidden until the picture lands there and then shows; a table food that goes
// mid-flight ends the flight at once.
TEST_F(TrayFoodDraggerTest, ATakenTrayFoodFliesOntoItsHiddenTableFoodWhichShowsWhenItLands) {
    enum class Take { Tap, SlideUp, TableFoodGoes };
    const struct Case {
        const char* what;
        Take take;
        float flight; // seconds, at most
    } cases[] = {
        {"a tap flies it out", Take::Tap, 1.0f},
        {"slid up, it flies into the finger, quicker", Take::SlideUp, 0.5f},
        {"its table food goes mid-flight", Take::TableFoodGoes, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto salmon = OnTray(FoodType::SALMON);
        const engine::WeakRef<TrayFood> picture = salmon->trayFood;
        ASSERT_TRUE(picture.Lock());
        const engine::Vector2 from = ScreenOfFood(salmon);
        const engine::Vector2 up =
            from + engine::Vector2(0.0f, 0.45f * static_cast<float>(tray->trayCamera->pixelHeight()));
        FingerDown(from);
        if (c.take == Take::SlideUp) FingerSlide(from, up, 6, 1);
        else FingerUp(from, 1);
        auto table = salmon->sceneFood.Lock();
        ASSERT_TRUE(table) << "out on the table";
        EXPECT_FALSE(salmon->trayFood.Lock()) << "no longer in the tray";
        auto flying = picture.Lock();
        ASSERT_TRUE(flying) << "its picture stays to fly";
        EXPECT_TRUE(flying->IsLerpingIntoScene());
        EXPECT_FALSE(flying->trayPlate) << "off its plate";
        EXPECT_FALSE(table->IsRendererEnabled()) << "the table food is hidden while the picture flies";
        flying.reset();
        if (c.take == Take::TableFoodGoes) {
            foods->DestroyFoodInstance(salmon, true);
            Frames(2);
            EXPECT_FALSE(picture.Lock()) << "no table food to fly to: the picture goes at once";
            Frames(40);
            continue;
        }
        // Frame by frame, the picture nears where the tray's view shows the table food.
        const float startGap = glm::length(picture.Lock()->transform()->localPosition() -
                                           tray->ScenePosToTrayPos(table->transform()->position()));
        float lastGap = startGap;
        float flown = 0.0f;
        bool hiddenAll = true;
        ASSERT_TRUE(FramesUntil(
            [&] {
                auto p = picture.Lock();
                if (!p) return true;
                flown += FrameTimes::Current().deltaTime;
                const engine::Vector3 onTray = tray->ScenePosToTrayPos(table->transform()->position());
                const engine::Vector2 gap(p->transform()->localPosition().x - onTray.x,
                                          p->transform()->localPosition().y - onTray.y);
                lastGap = glm::length(gap);
                hiddenAll = hiddenAll && !table->IsRendererEnabled();
                return false;
            },
            3.0))
            << "the picture lands and goes";
        EXPECT_TRUE(hiddenAll) << "hidden for the whole flight";
        EXPECT_LE(flown, c.flight + 0.1f);
        EXPECT_GE(flown, c.flight * 0.5f) << "it flew, not jumped";
        EXPECT_LT(lastGap, std::max(0.05f, startGap * 0.25f)) << "it came down onto the table food";
        EXPECT_TRUE(table->IsRendererEnabled()) << "landed: the table food shows";
        EXPECT_TRUE(table->HasPhysics()) << "and moves again";
        if (c.take == Take::SlideUp) FingerUp(up, 2);
        foods->DestroyFoodInstance(salmon, true);
        Frames(40);
    }
}

// Where the station takes no food, a tray food held off the tray stays a tray food and shrinks;
// back over the tray it grows to its size again.
TEST_F(TrayFoodDraggerTest, HeldOffTheTrayWhereNoFoodIsTakenItShrinksAndGrowsBack) {
    manager->station()->foodCanBeSpawned = false;
    auto tuna = OnTray(FoodType::TUNA);
    auto food = tuna->trayFood.Lock();
    const float size = food->originalScale.x;
    const engine::Vector2 from = ScreenOfFood(tuna);
    const engine::Vector2 up =
        from + engine::Vector2(0.0f, 0.45f * static_cast<float>(tray->trayCamera->pixelHeight()));
    FingerDown(from);
    EXPECT_NEAR(food->transform()->localScale().x, size, 1e-4f) << "over the tray at its size";
    FingerSlide(from, up, 6, 2);
    ASSERT_FALSE(tray->IsScreenPositionOverTray(up));
    Frames(60);
    EXPECT_FALSE(tuna->sceneFood.Lock()) << "the station takes none: still a tray food";
    ASSERT_EQ(foods->draggers->trayDraggers().size(), 1u);
    EXPECT_NEAR(food->transform()->localScale().x, size * (1.0f - 0.75f * (1.0f - TrayFood::kStartScale)), 0.01f)
        << "off the tray it shrank";
    FingerSlide(up, from, 6, 2);
    Frames(60);
    EXPECT_NEAR(food->transform()->localScale().x, size, 0.01f) << "back over the tray it grew again";
    FingerUp(from, 2);
    EXPECT_TRUE(PlateOf(tuna)) << "let go over the tray, onto a plate";
    manager->station()->foodCanBeSpawned = true;
}

// A table food held down over the tray goes onto a normal plate, not a temporary one.
TEST_F(TrayFoodDraggerTest, ATableFoodHeldOverTheTrayGoesOntoANormalPlate) {
    auto cucumber = foods->CreateFoodInstance(foods->Blueprint(FoodType::CUCUMBER));
    ASSERT_TRUE(tray->AddFood(cucumber, TrayPlateType::Normal, false));
    Frames(30);
    const engine::Vector2 at = ScreenOfFood(cucumber);
    const float height = static_cast<float>(tray->trayCamera->pixelHeight());
    const engine::Vector2 up = at + engine::Vector2(0.0f, 0.45f * height);
    FingerDown(at);
    FingerSlide(at, up, 6, 2);
    ASSERT_TRUE(cucumber->sceneFood.Lock()) << "taken off the tray";
    Frames(20);
    FingerSlide(up, at, 10, 2);
    ASSERT_TRUE(FramesUntil([&] { return static_cast<bool>(cucumber->trayFood.Lock()); }, 2.0))
        << "held down over the tray it went onto it";
    EXPECT_EQ(PlateOf(cucumber), nullptr) << "still in the finger, on the tray";
    FingerUp(at, 5);
    TrayPlate* plate = PlateOf(cucumber);
    ASSERT_TRUE(plate) << "let go, onto a plate";
    EXPECT_EQ(plate->plateType, TrayPlateType::Normal);
}

// On the shaping table a pressed food that may not be dragged asks the station, which may hand
// out another food to drag in its place.
TEST_F(TrayFoodDraggerTest, APressedFoodThatMayNotBeDraggedLetsTheStationHandOutAnother) {
    tray->Close(false, false);
    RestAt(StationType::FoodShaping);
    auto* shaping = dynamic_cast<ShapingStation*>(manager->station());
    ASSERT_TRUE(shaping);
    const engine::Vector3 spawn = shaping->GetFoodSpawnTransform()->position();
    auto held = foods->CreateFoodInstance(foods->Blueprint(FoodType::TUNA));
    auto other = foods->CreateFoodInstance(foods->Blueprint(FoodType::SALMON));
    auto heldFood = foods->SpawnSceneFood(held, spawn);
    auto otherFood = foods->SpawnSceneFood(other, spawn + engine::Vector3(1.5f, 0.0f, 0.0f));
    ASSERT_TRUE(heldFood && otherFood);
    Frames(30);
    heldFood->DisableInteractions();
    bool asked = false;
    const auto keepHas = shaping->shaperTool.hasFood;
    const auto keepRelease = shaping->shaperTool.releaseSuctionedFood;
    shaping->shaperTool.hasFood = [&](const FoodInstance& f) { return &f == held.get(); };
    shaping->shaperTool.releaseSuctionedFood = [&](bool) {
        asked = true;
        return other;
    };
    FingerDown(ScreenOf(*foods->mainCamera, heldFood->transform()->position()));
    EXPECT_TRUE(asked) << "the station was asked";
    ASSERT_EQ(foods->draggers->draggers().size(), 1u);
    EXPECT_EQ(foods->draggers->draggers()[0]->draggedFoodInstance, other) << "the food it handed out is held";
    FingerUp(ScreenOf(*foods->mainCamera, heldFood->transform()->position()), 2);
    shaping->shaperTool.hasFood = keepHas;
    shaping->shaperTool.releaseSuctionedFood = keepRelease;
}

} // namespace
} // namespace Maroki
