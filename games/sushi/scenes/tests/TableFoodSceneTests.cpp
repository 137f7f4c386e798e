// The table foods on the built restaurant, played by scripted fingers: a food brought out onto the
// bench collides by its own outline with a mass of its area, and landing it squashes and knocks;
// two fingers hold two foods at once; a food held at the screen's border carries the view on to
// the station beside; brought down over the tray it goes onto it while the finger is still down,
// the finger holding it on the tray until it is let go over a plate, and onto a bench button with
// the tray closed it goes in with the view; a double tap opens the tray and a tap then throws the
// food onto it. The physics face finds the food under a finger's ray, and the food's own cast
// reaches as far as it is asked to.
#include "games/sushi/food/ColliderOutlines.h"
#include "games/sushi/food/FoodFeedback.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/food/FridgeAndTray.h"
#include "games/sushi/food/TrayPlates.h"
#include "games/sushi/scenes/FoodAssembly.h"
#include "games/sushi/scenes/tests/RestaurantSceneFixture.h"
#include "games/sushi/stations/StationManager.h"
#include "games/sushi/tools/ToolGUI.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace Maroki {
namespace {

using engine::Vector2;
using engine::Vector3;

class TableFoodSceneTest : public sushi_testing::RestaurantSceneTest {
protected:
    void SetUp() override {
        PrepareRestaurant();
        if (Wide()) window->SetSize(1280, 720);
        restFrames = 40;
        ASSERT_NO_FATAL_FAILURE(OpenContent());
        ASSERT_NO_FATAL_FAILURE(OpenRestaurantScene());
        foods = FoodManager::Instance();
        ASSERT_TRUE(foods && foods->tray && foods->draggers && foods->audio);
        tray = foods->tray;
        camera = foods->mainCamera.get();
        RestAt(StationType::FoodPreparation);
    }
    // A food of the kind put on the tray and brought out onto the bench, `height` above its table
    // top and `dx` along it, left to settle for `frames` frames.
    Food* FoodOnTheBench(FoodType type, float dx, float height, int frames) {
        auto instance = foods->CreateFoodInstance(foods->Blueprint(type));
        tray->AddFood(instance, TrayPlateType::Temporal, false);
        auto onTray = instance->trayFood.Lock();
        if (!onTray) return nullptr;
        auto food = foods->PassTrayFoodToScene(*onTray, false, true, false, true);
        if (!food) return nullptr;
        const Vector3 at = TableTop() + Vector3(dx, height, 0.0f);
        food->transform()->SetPosition(at);
        food->body->SetPosition({at.x, at.y});
        Frames(frames);
        return food.get();
    }
    Vector3 TableTop() const {
        return manager->station()->transform()->position() + Vector3(0.0f, kFoodTableTop, kFoodPlaneZ);
    }
    Vector2 ScreenOfFood(const Food& food) const { return ScreenOf(*camera, food.transform()->position()); }
    void Touch(int id, engine::TouchPhase phase, Vector2 at) { engine::Input::InjectTouch(id, phase, at); }
    // The session's own shape of window, where the open tray lies over the bench's buttons.
    virtual bool Wide() const { return false; }

    FoodManager* foods = nullptr;
    TrayManager* tray = nullptr;
    engine::Camera* camera = nullptr;
};

TEST_F(TableFoodSceneTest, AFoodCollidesByItsOwnOutlineWeighsItsAreaAndSquashesAndKnocksAsItLands) {
    std::vector<FoodSound> heard;
    foods->audio->play = [&heard, real = foods->audio->play](FoodSound s, float pan, float volume, float pitch,
                                                             float delay) {
        heard.push_back(s);
        if (real) real(s, pan, volume, pitch, delay);
    };
    // The knocks' throttle reads a clock of the test's frames, so a knock is not held back by the
    // real time the test runs in.
    using Clock = FoodAudioController::Clock;
    const Clock::time_point start = Clock::now();
    foods->audio->now = [start] {
        return start + std::chrono::milliseconds(static_cast<long>(engine::Time::time() * 1000.0f) + 10000);
    };
    foods->audio->collisionTime = start;
    Food* food = FoodOnTheBench(FoodType::TUNA, 0.0f, 1.5f, 0);
    ASSERT_TRUE(food);
    ASSERT_TRUE(food->polygonCollider) << "its outline, not a stand-in circle";
    EXPECT_FALSE(food->circle);
    const auto& hull = food->foodInstance->hullPaths;
    ASSERT_FALSE(hull.empty());
    EXPECT_EQ(food->polygonCollider->pathCount(), static_cast<int>(hull.size()));
    EXPECT_EQ(food->polygonCollider->GetPath(0), hull[0]);
    EXPECT_NEAR(food->polygonArea, ColliderOutlines::PolygonArea(hull), 0.02f * food->polygonArea)
        << "its mass is its area";
    EXPECT_TRUE(food->body->useAutoMass()) << "the body weighs its collider";
    ASSERT_TRUE(foods->curves) << "the game's curves";

    bool squashed = false;
    const Vector3 rest = food->renderer->transform()->localScale();
    ASSERT_TRUE(FramesUntil(
        [&] {
            squashed = squashed || (food->IsReacting() && food->renderer->transform()->localScale() != rest);
            return squashed;
        },
        3.0))
        << "landing squashes its look; heard " << heard.size();
    EXPECT_FALSE(heard.empty()) << "and it knocks";
    const size_t knocks = heard.size();
    Frames(2);
    EXPECT_EQ(heard.size(), knocks) << "no second knock while it still squashes";
    ASSERT_TRUE(FramesUntil([&] { return !food->IsReacting(); }, 3.0));
    EXPECT_EQ(food->renderer->transform()->localScale(), rest) << "back to its own size";
    const float radius = food->Radius();
    ASSERT_TRUE(FramesUntil([&] { return glm::length(food->body->velocity()) < 0.02f; }, 10.0));
    const float y = food->transform()->position().y;
    EXPECT_GT(y, TableTop().y) << "on the table, not through it";
    EXPECT_LT(y, TableTop().y + radius + 0.05f);
}

TEST_F(TableFoodSceneTest, TwoFingersHoldTwoFoodsEachFollowingItsOwn) {
    Food* left = FoodOnTheBench(FoodType::TUNA, -1.2f, 0.5f, 0);
    Food* right = FoodOnTheBench(FoodType::CUCUMBER, 1.2f, 0.5f, 90);
    ASSERT_TRUE(left && right);
    const Vector2 a = ScreenOfFood(*left), b = ScreenOfFood(*right);
    Touch(0, engine::TouchPhase::Began, a);
    Touch(1, engine::TouchPhase::Began, b);
    Frames(2);
    FoodDraggerController& draggers = *foods->draggers;
    ASSERT_EQ(draggers.draggers().size(), 2u) << "a dragger for each finger";
    ASSERT_TRUE(left->dragger && right->dragger);
    EXPECT_NE(left->dragger, right->dragger);
    EXPECT_NE(left->dragger->touch, right->dragger->touch);
    const float leftY = left->transform()->position().y, rightY = right->transform()->position().y;
    for (int i = 1; i <= 10; ++i) {
        Touch(0, engine::TouchPhase::Moved, a + Vector2(0.0f, 12.0f * i));
        Touch(1, engine::TouchPhase::Moved, b + Vector2(0.0f, 12.0f * i));
        Frames(2);
    }
    Frames(30);
    EXPECT_GT(left->transform()->position().y, leftY + 0.3f) << "each food follows its finger up";
    EXPECT_GT(right->transform()->position().y, rightY + 0.3f);
    EXPECT_NEAR(ScreenOfFood(*left).x, a.x, 40.0f) << "and not the other's";
    EXPECT_NEAR(ScreenOfFood(*right).x, b.x, 40.0f);
    Touch(0, engine::TouchPhase::Ended, a + Vector2(0.0f, 120.0f));
    Frames(2);
    EXPECT_EQ(draggers.draggers().size(), 1u) << "one let go";
    EXPECT_FALSE(left->dragger);
    EXPECT_TRUE(right->dragger);
    Touch(1, engine::TouchPhase::Ended, b + Vector2(0.0f, 120.0f));
    Frames(2);
    EXPECT_TRUE(draggers.draggers().empty());
    EXPECT_EQ(draggers.GetLastInteractedFoodDragger(), nullptr) << "a released dragger is never the last one";
    for (const auto& d : draggers.pool()) EXPECT_TRUE(d->IsAvailable()) << "pooled, free again";
    // Another drag takes a pooled dragger instead of making one.
    const size_t made = draggers.pool().size();
    Drag(ScreenOfFood(*left), ScreenOfFood(*left) + Vector2(30.0f, 0.0f));
    EXPECT_EQ(draggers.pool().size(), made);
}

TEST_F(TableFoodSceneTest, AFoodHeldAtTheScreensBorderCarriesTheViewOnButNotWithTheTrayOpen) {
    Food* food = FoodOnTheBench(FoodType::SALMON, 0.0f, 0.4f, 60);
    ASSERT_TRUE(food);
    const float width = static_cast<float>(engine::Screen::width());
    const Vector2 from = ScreenOfFood(*food);
    const Vector2 edge{width * 0.98f, from.y + 60.0f};
    // With the tray open the border rule is off.
    tray->Open(false, false);
    Frames(20);
    FingerDown(ScreenOfFood(*food));
    FingerSlide(ScreenOfFood(*food), edge, 6, 2);
    Frames(60);
    EXPECT_EQ(manager->type(), StationType::FoodPreparation) << "the open tray keeps the view";
    EXPECT_FALSE(manager->IsTransitioning());
    FingerUp(edge, 2);
    tray->Close(false, false);
    ASSERT_TRUE(FramesUntil([&] { return glm::length(food->body->velocity()) < 0.05f; }, 5.0));

    FingerDown(ScreenOfFood(*food));
    ASSERT_TRUE(food->dragger);
    FingerSlide(ScreenOfFood(*food), edge, 6, 2);
    ASSERT_TRUE(
        FramesUntil([&] { return manager->IsTransitioning() || manager->type() != StationType::FoodPreparation; }, 2.0))
        << "held at the border, the view carries on";
    FingerUp(edge, 2);
}

TEST_F(TableFoodSceneTest, AFoodBroughtDownOverTheTrayGoesOntoItWhileTheFingerIsDown) {
    Food* food = FoodOnTheBench(FoodType::TUNA, 0.0f, 0.4f, 60);
    ASSERT_TRUE(food);
    auto instance = food->foodInstance;
    tray->Open(false, false);
    ASSERT_TRUE(FramesUntil([&] { return tray->_trayOpenAmount >= 1.0f; }, 3.0));
    const Vector2 from = ScreenOfFood(*food);
    const Vector3 row = tray->trayCamera->WorldToScreenPoint(tray->SpotWorldPosition(0));
    const Vector2 down{row.x, std::max(row.y, 4.0f)};
    FingerDown(from);
    ASSERT_TRUE(food->dragger);
    FingerSlide(from, down, 8, 2);
    Frames(10);
    EXPECT_TRUE(foods->sceneFoods.empty()) << "off the table";
    ASSERT_EQ(foods->trayFoods.size(), 1u) << "onto the tray, mid-drag";
    EXPECT_EQ(foods->trayFoods[0], instance);
    EXPECT_TRUE(tray->isOpen);
    EXPECT_TRUE(foods->draggers->draggers().empty());
    // The drag goes on in the tray: the same finger holds the tray food and carries it along.
    ASSERT_EQ(foods->draggers->trayDraggers().size(), 1u) << "the finger holds it on the tray";
    auto onTray = instance->trayFood.Lock();
    ASSERT_TRUE(onTray);
    EXPECT_EQ(foods->draggers->trayDraggers()[0]->trayFood.Lock(), onTray);
    EXPECT_TRUE(foods->draggers->trayDraggers()[0]->isPassedTouched) << "handed over, not picked up again";
    EXPECT_TRUE(onTray->dragged);
    EXPECT_EQ(onTray->trayPlate, nullptr) << "in the finger, not on a plate";
    const Vector3 row1 = tray->trayCamera->WorldToScreenPoint(tray->SpotWorldPosition(1));
    const Vector2 along{row1.x, std::max(row1.y, 4.0f)};
    ASSERT_TRUE(tray->IsScreenPositionOverTray(along));
    FingerSlide(down, along, 6, 2);
    Frames(40);
    Vector3 finger;
    ASSERT_TRUE(tray->ScreenToPlatesPoint(along, finger));
    EXPECT_NEAR(onTray->transform()->localPosition().x, finger.x, 0.05f) << "it follows the finger along the tray";
    EXPECT_EQ(onTray->trayPlate, nullptr) << "still in the finger";
    FingerUp(along, 4);
    EXPECT_EQ(foods->trayFoods.size(), 1u) << "the lift takes nothing back";
    EXPECT_TRUE(foods->sceneFoods.empty());
    EXPECT_TRUE(foods->draggers->trayDraggers().empty());
    ASSERT_TRUE(onTray->trayPlate) << "let go, it lands on a plate";
    EXPECT_EQ(onTray->trayPlate,
              tray->GetClosestPlate(finger, std::numeric_limits<float>::max(), nullptr, false, kAnyTrayPlate))
        << "the plate under the finger";
}

class TableFoodOnAWideScreenTest : public TableFoodSceneTest {
protected:
    bool Wide() const override { return true; }
};

TEST_F(TableFoodOnAWideScreenTest, AFoodBroughtDownOntoABenchButtonGoesInWithTheViewUnlessTheOpenTrayLiesOverIt) {
    ToolGUISelectStation* hotPlate = nullptr;
    for (const auto& b : engine::Object::FindObjectsOfType<ToolGUISelectStation>())
        if (b->stationType == StationType::HotPlate) hotPlate = b.get();
    ASSERT_TRUE(hotPlate);
    const Vector2 button = ScreenOf(*camera, hotPlate->transform()->position());
    // Closed, the tray lies below the view and gives way to the button under the finger.
    ASSERT_FALSE(tray->isOpen);
    Food* first = FoodOnTheBench(FoodType::SALMON, 0.0f, 0.4f, 60);
    ASSERT_TRUE(first);
    FingerDown(ScreenOfFood(*first));
    ASSERT_TRUE(first->dragger);
    FingerSlide(ScreenOfFood(*first), button, 20, 1);
    Frames(10);
    EXPECT_TRUE(foods->trayFoods.empty()) << "held over the button, not taken by the tray";
    EXPECT_FALSE(tray->isOpen);
    FingerUp(button, 2);
    ASSERT_TRUE(manager->IsTransitioning()) << "the button zooms in";
    EXPECT_EQ(manager->transitionStation(), StationType::HotPlate);
    EXPECT_TRUE(foods->trayFoods.empty());
    EXPECT_EQ(foods->sceneFoods.size(), 1u) << "carried in with the view";

    // Back at the bench, the tray opened under a held food lies in front of the buttons: the food
    // goes onto it on the way down, and the button behind it takes nothing.
    ASSERT_TRUE(FramesUntil(
        [&] { return manager->type() == StationType::HotPlate && manager->station()->stationStarted(); }, 5.0));
    RestAt(StationType::FoodPreparation);
    Food* second = FoodOnTheBench(FoodType::TUNA, 0.0f, 0.4f, 60);
    ASSERT_TRUE(second);
    FingerDown(ScreenOfFood(*second));
    ASSERT_TRUE(second->dragger);
    const auto instance = second->foodInstance;
    tray->Open(false, false);
    ASSERT_TRUE(FramesUntil([&] { return tray->_trayOpenAmount >= 1.0f; }, 3.0));
    FingerSlide(ScreenOfFood(*second), button, 20, 1);
    Frames(4);
    EXPECT_FALSE(instance->sceneFood.Lock()) << "the tray took it on the way down";
    ASSERT_EQ(foods->draggers->trayDraggers().size(), 1u) << "held over the button, still on the tray";
    EXPECT_EQ(foods->draggers->trayDraggers()[0]->draggedFoodInstance, instance);
    FingerUp(button, 4);
    EXPECT_FALSE(manager->IsTransitioning()) << "the open tray takes it, not the button behind it";
    EXPECT_EQ(manager->type(), StationType::FoodPreparation);
    EXPECT_TRUE(std::find(foods->trayFoods.begin(), foods->trayFoods.end(), instance) != foods->trayFoods.end())
        << "on the tray";
}

// Picked up off the open tray and carried onto a bench button, a food comes out there and goes in
// with the view; the tray lies in front of the buttons only for a food brought down from the table.
TEST_F(TableFoodOnAWideScreenTest, ATrayFoodCarriedOntoABenchButtonGoesInWithTheView) {
    ToolGUISelectStation* rollMat = nullptr;
    for (const auto& b : engine::Object::FindObjectsOfType<ToolGUISelectStation>())
        if (b->station == StationType::FoodPreparation && b->stationType == StationType::RollMat) rollMat = b.get();
    ASSERT_TRUE(rollMat);
    auto instance = foods->CreateFoodInstance(foods->Blueprint(FoodType::SALMON));
    ASSERT_TRUE(tray->AddFood(instance, TrayPlateType::Normal, false));
    tray->Open(false, false);
    ASSERT_TRUE(FramesUntil([&] { return tray->_trayOpenAmount >= 1.0f; }, 3.0));
    Frames(20);
    auto onTray = instance->trayFood.Lock();
    ASSERT_TRUE(onTray && onTray->trayPlate);
    const Vector2 from = ScreenOf(*camera, onTray->transform()->position());
    const Vector2 button = ScreenOf(*camera, rollMat->transform()->position());
    ASSERT_TRUE(tray->IsScreenPositionOverTray(button)) << "the open tray lies over the button";
    FingerDown(from);
    ASSERT_TRUE(foods->draggers->IsDragging() || !foods->draggers->trayDraggers().empty()) << "the finger holds it";
    FingerSlide(from, button, 20, 1);
    Frames(4);
    EXPECT_TRUE(foods->draggers->trayDraggers().empty()) << "over the button it comes out of the tray";
    EXPECT_TRUE(instance->sceneFood.Lock()) << "as a table food in the finger";
    FingerUp(button, 2);
    ASSERT_TRUE(manager->IsTransitioning()) << "the button zooms in";
    EXPECT_EQ(manager->transitionStation(), StationType::RollMat);
    EXPECT_TRUE(foods->trayFoods.empty());
    ASSERT_EQ(foods->sceneFoods.size(), 1u) << "carried in with the view";
    EXPECT_EQ(foods->sceneFoods[0]->foodInstance, instance);
}

TEST_F(TableFoodSceneTest, ADoubleTapOpensTheTrayAndATapThenThrowsTheFoodOntoIt) {
    Food* food = FoodOnTheBench(FoodType::SALMON, 0.0f, 0.4f, 60);
    ASSERT_TRUE(food);
    auto instance = food->foodInstance;
    ASSERT_FALSE(tray->isOpen);
    Tap(ScreenOfFood(*food), {.framesAfter = 4});
    EXPECT_FALSE(tray->isOpen) << "one tap is not a double tap";
    Tap(ScreenOfFood(*food), {.framesAfter = 4});
    EXPECT_TRUE(tray->isOpen) << "the second opens the tray";
    ASSERT_EQ(foods->sceneFoods.size(), 1u) << "and leaves the food";
    ASSERT_TRUE(FramesUntil([&] { return tray->_trayOpenAmount >= 1.0f; }, 3.0));
    Tap(ScreenOfFood(*food), {.framesAfter = 4});
    EXPECT_TRUE(foods->sceneFoods.empty()) << "a tap with the tray open throws the food onto it";
    ASSERT_EQ(foods->trayFoods.size(), 1u);
    EXPECT_EQ(foods->trayFoods[0], instance);
}

TEST_F(TableFoodSceneTest, ThePhysicsFaceFindsTheFoodUnderARayAndInABox) {
    Food* food = FoodOnTheBench(FoodType::TUNA, 0.0f, 0.4f, 90);
    ASSERT_TRUE(food);
    auto* proxy = dynamic_cast<Physics2DProxy*>(&foods->Physics());
    ASSERT_TRUE(proxy);
    const Vector3 p = food->transform()->position();
    const Vector3 n = proxy->planeNormal();
    ASSERT_NEAR(glm::length(n), 1.0f, 1.0e-4f) << "the bench's plane";
    const float r = food->Radius();
    struct Case {
        const char* what;
        Vector3 origin, direction;
        float radius;
        bool finds;
    };
    const Vector3 eye{0.0f, 0.0f, -10.0f};
    const Vector3 aside = p + Vector3(r + 0.15f, 0.0f, 0.0f);
    for (const Case& c : {
             Case{"straight at it", p + eye, -eye, 0.0f, true},
             Case{"beside it, within the reach", aside + eye, -eye, 0.3f, true},
             Case{"beside it, beyond the reach", aside + eye, -eye, 0.05f, false},
             Case{"along the plane", p + Vector3(-5.0f, 0.0f, 0.0f), {1.0f, 0.0f, 0.0f}, 1.0f, false},
             Case{"away from the plane", p + eye, eye, 1.0f, false},
         }) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(proxy->RayToFood(engine::Ray(c.origin, c.direction), c.radius) == food, c.finds);
    }
    const auto& inBox = proxy->OverlapBoxToFood({p.x, p.y}, {0.2f, 0.2f});
    ASSERT_EQ(inBox.size(), 1u);
    EXPECT_EQ(inBox[0], food);
    const auto& empty = proxy->OverlapBoxToFood({p.x + 50.0f, p.y}, {0.2f, 0.2f});
    EXPECT_EQ(&empty, &inBox) << "one list, reused";
    EXPECT_TRUE(inBox.empty()) << "the first result overwritten";

    // The food's own cast reaches as far as asked, no further.
    const engine::Ray past(p + Vector3(-3.0f, r + 0.3f, 0.0f), {1.0f, 0.0f, 0.0f});
    EXPECT_TRUE(foods->RaycastFood(past, *food, nullptr, 0.5f));
    EXPECT_FALSE(foods->RaycastFood(past, *food, nullptr, 0.1f));
    EXPECT_FALSE(foods->RaycastFood(past, *food, nullptr, 0.0f));

    // Gravity: the 2-D one as given, the 3-D one down, or backward for a flat one, its length kept.
    const Vector2 g2 = engine::Physics2D::gravity();
    const Vector3 g3 = engine::Physics::gravity();
    const float length = glm::length(g3);
    proxy->SetGravity({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(proxy->GetGravity(), Vector3(0.0f));
    EXPECT_NEAR(engine::Physics::gravity().z, -length, 1.0e-4f);
    proxy->SetGravity({0.0f, -9.8f, 0.0f});
    EXPECT_NEAR(engine::Physics::gravity().y, -length, 1.0e-4f);
    EXPECT_EQ(proxy->GetGravity(), Vector3(0.0f, -9.8f, 0.0f));
    engine::Physics2D::SetGravity(g2);
    engine::Physics::SetGravity(g3);
}

} // namespace
} // namespace Maroki
