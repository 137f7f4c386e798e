// The character view's furniture with the real touch manager, scripted fingers, the real food
// controller and 2-D physics: the fridge sets' reader and the vegetarian preference (read, never
// written), the fridge's taps, slides, scroll band, door and opening by itself, its items taken out
// by a tap or a flick (the flick's speed capped after a long frame) and handed to the scroll by a
// vertical swipe, the shelf's taps and drags and its once-a-run opening, the tool buttons' zoom
// bounds and their refusal to make a loader, and the wall clock's hands.
#include "games/cooking/base/Statics.h"
#include "games/cooking/food/FoodController.h"
#include "games/cooking/food/tests/FoodShapes.h"
#include "games/cooking/kit/Cameras.h"
#include "games/cooking/kit/TouchManager.h"
#include "games/cooking/kit/tests/ScriptedFingers.h"
#include "games/cooking/kitchen/Clock.h"
#include "games/cooking/kitchen/FridgeController.h"
#include "games/cooking/kitchen/FridgeFood.h"
#include "games/cooking/kitchen/FridgeSets.h"
#include "games/cooking/kitchen/KitchenLinks.h"
#include "games/cooking/kitchen/ShelfController.h"
#include "games/cooking/kitchen/ToolButton.h"
#include "games/cooking/physics/Physics.h"
#include "games/cooking/tools/KitchenHooks.h"

#include "engine/core/GameObject.h"
#include "engine/core/ScriptableObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/ProcessState.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

namespace Brasko {
namespace {

using engine::Vector2;
using engine::Vector3;
using GamesKit::Zuduze::STTouchState;
using NativeBox2D::B2D;

// [SECTION] The fridge sets and the preference ------------------------------------------------------

TEST(FridgeSets, TheReaderKeepsWhatItCanAndFallsBackToTheBuiltInSets) {
    const FridgeSets builtIn = FridgeSets::BuiltIn();
    struct Case {
        const char* text;
        std::vector<std::string> normal, vegetarian;
        bool noted;
    } cases[] = {
        {R"({"normal":["Food/Bread.asset"],"vegetarian":["Food/Corn.asset","Food/Pear.asset"]})",
         {"Food/Bread.asset"},
         {"Food/Corn.asset", "Food/Pear.asset"},
         false},
        {"", builtIn.normal, builtIn.vegetarian, true},
        {"[1,2]", builtIn.normal, builtIn.vegetarian, true},
        {R"({"normal":"Food/Bread.asset"})", builtIn.normal, builtIn.vegetarian, true},
        // Not keys, unsafe keys and other kinds of file are skipped; what is left is kept.
        {R"({"normal":[3,null,"../x.asset","/abs.asset","Food/Bread.json","Food/Pear.asset"],"vegetarian":[]})",
         {"Food/Pear.asset"},
         builtIn.vegetarian,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        const FridgeSets s = FridgeSets::FromJsonText(c.text, error);
        EXPECT_EQ(s.normal, c.normal);
        EXPECT_EQ(s.vegetarian, c.vegetarian);
        EXPECT_EQ(!error.empty(), c.noted) << error;
    }
    // A set longer than the fridge's slots is cut.
    std::string many = R"({"normal":[)";
    for (int i = 0; i < 40; ++i) many += std::string(i ? "," : "") + "\"Food/Bread.asset\"";
    many += "]}";
    std::string error;
    EXPECT_EQ(static_cast<int>(FridgeSets::FromJsonText(many, error).normal.size()), FridgeSets::kMaxSlots);
    EXPECT_FALSE(error.empty());
}

engine::Ref<FoodBlueprint> Lens(FoodType type = FoodType::TOMATO, float squish = 0.0f) {
    auto b = engine::ScriptableObject::CreateInstance<FoodBlueprint>();
    b->Type = type;
    b->Texture = "raw";
    b->PhysicalSquishiness = squish;
    b->SetDisplayMesh(testing::LensMesh(0.6f, 8, 16));
    b->SetHullMesh(testing::FanHull(0.6f, 16));
    return b;
}

// The furniture of the character view on its own: a camera 10 in front, the touch manager, the
// food controller, a fridge (closed at x -8, out by 5.5, two slots in each set) and a shelf (closed
// at x 8, in by 4.5, one tool button).
class AtTheFridge : public testing::ScriptedFingersFixture {
protected:
    void SetUp() override {
        Physics2DFixture::SetUp();
        RegisterPhysics();
        world = MakeWorld(true);
        MakeCameraAndTouches("GameCamera", [](engine::GameObject& cam) { cam.AddComponent<GameCamera>(); });
        foodController = engine::GameObject::Create("food controller")->AddComponent<FoodController>();
        foodController->Start();
        Frames(3); // the touch manager starts two frames after it is first active
    }
    void TearDown() override {
        KitchenLinks::Clear();
        Physics2DFixture::TearDown();
    }

    engine::Ref<ShelfController> MakeShelf() {
        auto go = engine::GameObject::Create("Shelf");
        go->transform()->SetPosition({8.0f, 0.0f, 0.0f});
        go->SetActive(false);
        go->AddComponent<engine::BoxCollider>()->SetSize({4.5f, 10.0f, 1.0f});
        shelf = go->AddComponent<ShelfController>();
        shelf->MaxDist = -4.5f;
        auto button = engine::GameObject::Create("ToolButtonBoiler");
        button->transform()->SetParent(go->transform(), false);
        button->transform()->SetLocalPosition({-0.2f, 2.0f, -0.5f});
        button->AddComponent<engine::BoxCollider>()->SetSize({1.1f, 1.1f, 1.0f});
        toolButton = button->AddComponent<ToolButton>();
        toolButton->ToolScene = "Tools/Boiler";
        go->SetActive(true);
        Frames(1);
        return shelf;
    }
    engine::Ref<FridgeController> MakeFridge(int slots = 2) {
        auto go = engine::GameObject::Create("Fridge");
        go->transform()->SetPosition({-8.0f, 0.0f, 0.0f});
        go->SetActive(false);
        go->AddComponent<engine::BoxCollider>()->SetSize({5.0f, 10.0f, 3.0f});
        auto area = engine::GameObject::Create("FridgeArea");
        area->transform()->SetParent(go->transform(), false);
        auto areaCol = area->AddComponent<engine::BoxCollider>();
        areaCol->SetSize({4.3f, 10.0f, 3.0f});
        auto roots = std::vector<engine::Ref<engine::GameObject>>{};
        for (const char* name : {"FoodSpawnerRoot", "VegFoodSpawnerRoot"}) {
            auto root = engine::GameObject::Create(name);
            root->transform()->SetParent(go->transform(), false);
            root->SetActive(false);
            for (int i = 0; i < slots; ++i) {
                auto slot = engine::GameObject::Create("Slot");
                slot->transform()->SetParent(root->transform(), false);
                slot->transform()->SetLocalPosition({0.0f, 2.0f - 2.5f * i, 0.0f});
                slot->AddComponent<FridgeFoodSpawner>()->FoodBlueprint =
                    Lens(roots.empty() ? FoodType::SAUSAGE : FoodType::CARROT, 0.5f);
            }
            roots.push_back(root);
        }
        fridge = go->AddComponent<FridgeController>();
        fridge->FridgeArea = areaCol;
        fridge->FoodSpawnerRoot = roots[0];
        fridge->VegFoodSpawnerRoot = roots[1];
        fridge->SlideOutDist = 5.5f;
        fridge->MaxScrollY = 4.0f;
        fridge->CameraScroll = 0.0f; // the camera stays: screen points stay where the test put them
        go->SetActive(true);
        Frames(1);
        return fridge;
    }

    // A finger of index 0 whose touch begins where and when it comes down.
    GamesKit::Zuduze::STTouchRef Press(Vector3 at) {
        auto f = std::make_shared<GamesKit::Zuduze::STTouch>();
        f->State = STTouchState::Press;
        f->StartTime = engine::Time::time();
        f->Position = f->StartPosition = Screen(at);
        fingers->fingers.push_back(f);
        return f;
    }
    void Move(const GamesKit::Zuduze::STTouchRef& f, Vector3 to) { f->Position = Screen(to); }
    // A finger down and up again `frames` frames later, where it came down.
    void Tap(Vector3 at, int frames = 2) {
        auto f = Press(at);
        Frames(frames);
        Lift(f);
        Frames(2);
    }
    void Settle(int frames = 90) { Frames(frames); }
    // The open fridge's right edge moved from where the touch begins.
    Vector3 FridgeCentre() const { return fridge->transform()->position(); }

    engine::Ref<B2DWorld> world;
    engine::Ref<FoodController> foodController;
    engine::Ref<FridgeController> fridge;
    engine::Ref<ShelfController> shelf;
    engine::Ref<ToolButton> toolButton;
};

TEST_F(AtTheFridge, TheVegetarianPreferenceAbsentZeroOrOneGivesNormalNormalVegetarianAndIsNeverWritten) {
    struct Case {
        int pref; // -1: absent
        bool vegetarian;
    } cases[] = {{-1, false}, {0, false}, {1, true}, {7, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pref);
        if (c.pref < 0) engine::PlayerPrefs::DeleteKey(FridgeSets::VegetarianModePlayerPrefsKey);
        else engine::PlayerPrefs::SetInt(FridgeSets::VegetarianModePlayerPrefsKey, c.pref);
        auto f = MakeFridge();
        EXPECT_EQ(f->_vegetarian_mode, c.vegetarian);
        EXPECT_EQ(f->FoodSpawnerRoot->activeSelf(), !c.vegetarian);
        EXPECT_EQ(f->VegFoodSpawnerRoot->activeSelf(), c.vegetarian);
        // Only the switched-on set made its items; the slots hold the set's own food.
        int items = 0;
        for (const auto& s : f->gameObject()->GetComponentsInChildren<FridgeFoodSpawner>(false)) {
            ASSERT_TRUE(s->Item());
            EXPECT_EQ(s->Item()->foodInstance->OriginBlueprint->Type,
                      c.vegetarian ? FoodType::CARROT : FoodType::SAUSAGE);
            ++items;
        }
        EXPECT_EQ(items, 2);
        // The fridge never wrote the preference.
        EXPECT_EQ(engine::PlayerPrefs::HasKey(FridgeSets::VegetarianModePlayerPrefsKey), c.pref >= 0);
        if (c.pref >= 0) {
            EXPECT_EQ(engine::PlayerPrefs::GetInt(FridgeSets::VegetarianModePlayerPrefsKey), c.pref);
        }
        engine::Object::Destroy(f->gameObject());
        Frames(1);
    }
}

// [SECTION] The fridge's touches, door and opening by itself ----------------------------------------

TEST_F(AtTheFridge, ATapTogglesTheFridgeAndASlideSettlesByItsDirection) {
    MakeFridge();
    const float closedX = fridge->closedX;
    // The strip that shows of a closed fridge: a quick tap opens it, a quick tap on it open shuts it.
    Tap({closedX + 2.0f, -4.0f, 0.0f});
    EXPECT_FALSE(fridge->IsClosed);
    Settle();
    EXPECT_NEAR(fridge->transform()->position().x, closedX + 5.5f, 0.05f);
    EXPECT_NEAR(fridge->doorRot, 90.0f, 1.0f) << "the door opens with the second half of the slide";
    Tap({FridgeCentre().x + 2.0f, -4.0f, 0.0f});
    EXPECT_TRUE(fridge->IsClosed);
    Settle();
    EXPECT_NEAR(fridge->transform()->position().x, closedX, 0.05f);
    // A slide held past the tap time settles by its direction, however short.
    for (float dx : {1.0f, -1.0f}) {
        SCOPED_TRACE(dx);
        const Vector3 at{FridgeCentre().x + 2.0f, -4.0f, 0.0f};
        auto f = Press(at);
        Frames(2);
        if (dx < 0.0f) {
            Move(f, at + Vector3(3.0f, 0, 0)); // out first, then back to the left of the start
            Frames(10);
        }
        Move(f, at + Vector3(dx, 0, 0));
        Frames(20);
        Lift(f);
        Frames(2);
        EXPECT_EQ(fridge->IsClosed, dx < 0.0f);
        Settle();
    }
}

TEST_F(AtTheFridge, HalfWayOutTheDoorIsShutAndTheDoorFollowsTheProgressAfter) {
    MakeFridge();
    struct Case {
        float share; // of the slide
        float progress;
    } cases[] = {{0.25f, 0.0f}, {0.5f, 0.0f}, {0.75f, 0.5f}, {1.0f, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.share);
        const Vector3 p = fridge->transform()->position();
        fridge->transform()->SetPosition({fridge->closedX + 5.5f * c.share, p.y, p.z});
        fridge->IsClosed = false;
        fridge->touchDirectionX = 1.0f;
        fridge->Step(0.0f); // no movement: the progress of the place itself
        EXPECT_NEAR(fridge->lastProg, c.progress, 1e-4f);
    }
}

TEST_F(AtTheFridge, ScrollingTheOpenFridgeStretchesAtMostFiveAndSpringsBack) {
    MakeFridge();
    fridge->IsClosed = false;
    Settle();
    const float minY = fridge->minY, maxY = fridge->maxY;
    for (float pull : {40.0f, -40.0f}) {
        SCOPED_TRACE(pull);
        const Vector3 at{FridgeCentre().x, FridgeCentre().y - 4.0f, 0.0f}; // below the items
        auto f = Press(at);
        Frames(2);
        Move(f, at + Vector3(0.0f, 0.5f * (pull > 0 ? 1.0f : -1.0f), 0.0f)); // decides: a scroll
        Frames(2);
        EXPECT_EQ(fridge->dragDir, 2);
        Move(f, at + Vector3(0.0f, pull, 0.0f));
        Frames(3);
        const float y = fridge->transform()->position().y;
        EXPECT_LE(y, maxY + 5.0f + 1e-3f);
        EXPECT_GE(y, minY - 5.0f - 1e-3f);
        EXPECT_TRUE(pull > 0 ? y > maxY : y < minY) << "past the end, on the band";
        Lift(f);
        Frames(2);
        EXPECT_FALSE(fridge->IsClosed) << "a scroll never toggles";
        Settle();
        EXPECT_NEAR(fridge->transform()->position().y, pull > 0 ? maxY : minY, 0.05f) << "back in range";
    }
}

TEST_F(AtTheFridge, WithNothingToPlayWithItOpensAfterOneSecondTheFirstTimeAndThreeLater) {
    bool autoOpened = false;
    KitchenLinks::fridgeHasAutoOpen = [&autoOpened] { return &autoOpened; };
    MakeFridge();
    // Without an eater it never opens by itself.
    Frames(120);
    EXPECT_TRUE(fridge->IsClosed);
    bool idle = true;
    KitchenHooks::Get().eaterIsIdle = [&idle] { return idle; };
    Frames(55);
    EXPECT_TRUE(fridge->IsClosed) << "not before 1 s";
    Frames(10);
    EXPECT_FALSE(fridge->IsClosed);
    EXPECT_TRUE(autoOpened);
    fridge->QuickClose();
    Settle(60);
    const int before = static_cast<int>(fridge->autoOpenTimer * 60.0f);
    Frames(170 - before);
    EXPECT_TRUE(fridge->IsClosed) << "later: not before 3 s";
    Frames(20);
    EXPECT_FALSE(fridge->IsClosed);
    // A busy eater or an open tray keeps it shut.
    fridge->QuickClose();
    idle = false;
    Frames(300);
    EXPECT_TRUE(fridge->IsClosed);
    idle = true;
    KitchenLinks::trayIsOpen = [] { return true; };
    Frames(300);
    EXPECT_TRUE(fridge->IsClosed);
}

// [SECTION] The items ----------------------------------------------------------------------------------

TEST_F(AtTheFridge, ATappedItemPopsOutUpAndRightAtSpeedTenAndTheFridgeShuts) {
    MakeFridge();
    fridge->IsClosed = false;
    Settle();
    ASSERT_GE(fridge->lastProg, 0.9f);
    auto spawners = fridge->gameObject()->GetComponentsInChildren<FridgeFoodSpawner>(false);
    ASSERT_EQ(spawners.size(), 2u);
    const Vector3 at = spawners[0]->activeFood->transform()->position();
    Tap(at);
    ASSERT_EQ(foodController->GetActiveFood().size(), 1u) << "a kitchen food";
    EXPECT_FALSE(spawners[0]->activeFood) << "the slot is empty until the fridge shuts";
    EXPECT_TRUE(fridge->IsClosed);
    auto* food = foodController->GetActiveFood()[0]->Object;
    ASSERT_TRUE(food);
    B2Vec2 v{};
    B2D::GetLinearVelocity(food->NativeBody(), &v);
    EXPECT_GT(v.x, 0.0f);
    EXPECT_GT(v.y, 0.0f);
    EXPECT_NEAR(std::hypot(v.x, v.y), 10.0f, 1.5f);
    Settle(120);
    EXPECT_TRUE(spawners[0]->activeFood) << "refilled once shut";
}

TEST_F(AtTheFridge, AReleaseAfterASidewaysFlickTakesTheFoodOutAndAnyOtherPutsItBack) {
    struct Case {
        float dx, dy;
        bool out;
    } cases[] = {{3.0f, 1.0f, true}, {1.5f, 0.0f, false}, {0.3f, 5.0f, false}};
    MakeFridge();
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.dx << "," << c.dy);
        fridge->IsClosed = false;
        Settle();
        auto spawner = fridge->gameObject()->GetComponentsInChildren<FridgeFoodSpawner>(false)[1];
        ASSERT_TRUE(spawner->activeFood);
        const size_t before = foodController->GetActiveFood().size();
        const Vector3 at = spawner->activeFood->transform()->position();
        auto f = Press(at);
        Frames(30); // past the tap time
        Move(f, at + Vector3(c.dx, c.dy, 0.0f));
        Frames(2);
        Lift(f);
        Frames(2);
        EXPECT_EQ(foodController->GetActiveFood().size(), before + (c.out ? 1 : 0));
        if (!c.out) {
            Settle(60);
            ASSERT_TRUE(spawner->activeFood);
            EXPECT_LT(glm::length(spawner->activeFood->transform()->localPosition()), 0.05f) << "back in its slot";
        }
        fridge->QuickClose();
        Settle(120);
    }
}

TEST_F(AtTheFridge, AMostlyVerticalSwipeOnAnItemScrollsTheFridge) {
    MakeFridge();
    fridge->IsClosed = false;
    Settle();
    auto spawner = fridge->gameObject()->GetComponentsInChildren<FridgeFoodSpawner>(false)[0];
    const Vector3 at = spawner->activeFood->transform()->position();
    auto f = Press(at);
    Frames(2);
    Move(f, at + Vector3(0.05f, 1.5f, 0.0f));
    Frames(2);
    EXPECT_EQ(fridge->touch, f) << "handed to the fridge";
    EXPECT_EQ(fridge->dragDir, 0);
    // From the hand-over on, the finger scrolls the fridge.
    Move(f, at + Vector3(0.05f, 3.0f, 0.0f));
    Frames(2);
    EXPECT_GT(fridge->transform()->position().y, fridge->minY + 0.5f);
    Lift(f);
    Frames(2);
    EXPECT_EQ(foodController->GetActiveFood().size(), 0u);
}

TEST(FridgeFlick, TheDragSpeedIsKeptAndCappedAfterALongFrame) {
    struct Case {
        float dt;
        Vector3 step;
        Vector3 expected;
    } cases[] = {
        {1.0f / 60.0f, {0.06f, 0.03f, 0.0f}, {0.8f, 0.4f, 0.0f}},   // 800 x dt x step
        {1.0f / 60.0f, {0.0f, 0.0f, 5.0f}, {0.0f, 0.0f, 0.0f}},     // only x and y
        {0.5f, {0.3f, 0.0f, 0.0f}, {8.0f, 0.0f, 0.0f}},             // a long frame counts as 1/30 s
        {0.5f, {4.0f, 3.0f, 0.0f}, {32.0f, 24.0f, 0.0f}},           // and the speed stops at 40
        {NAN, {1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},              // no frame time, no throw
        {1.0f / 60.0f, {INFINITY, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}}, // nothing unbounded
    };
    for (const auto& c : cases) {
        const Vector3 v = FridgeDragable::FlickVelocity(c.dt, c.step);
        EXPECT_NEAR(v.x, c.expected.x, 1e-3f) << c.dt;
        EXPECT_NEAR(v.y, c.expected.y, 1e-3f) << c.dt;
        EXPECT_EQ(v.z, 0.0f);
    }
}

TEST_F(AtTheFridge, AnItemCarriedPastTheEdgeBecomesAFoodUnderTheSameFinger) {
    MakeFridge();
    fridge->IsClosed = false;
    Settle();
    auto spawner = fridge->gameObject()->GetComponentsInChildren<FridgeFoodSpawner>(false)[0];
    const Vector3 at = spawner->activeFood->transform()->position();
    auto f = Press(at);
    Frames(20); // the long press: the item follows the finger
    for (int i = 1; i <= 30 && spawner->activeFood; ++i) {
        Move(f, at + Vector3(0.25f * i, 0.0f, 0.0f));
        Frames(1);
    }
    ASSERT_FALSE(spawner->activeFood) << "taken out past the fridge's right edge";
    ASSERT_EQ(foodController->GetActiveFood().size(), 1u);
    EXPECT_TRUE(f->Used);
    auto* food = foodController->GetActiveFood()[0]->Object;
    ASSERT_TRUE(food);
    EXPECT_GT(food->transform()->position().x, fridge->FridgeArea->bounds().max().x - 1.0f);
    Lift(f);
    Frames(2);
}

// [SECTION] The shelf and its buttons ------------------------------------------------------------------

TEST_F(AtTheFridge, TheShelfTapsAndDragsAndOpensByItselfOnceARun) {
    MakeShelf();
    const float closedX = shelf->closedX;
    Tap({closedX - 2.0f, -4.0f, 0.0f});
    EXPECT_FALSE(shelf->IsClosed);
    Settle();
    EXPECT_NEAR(shelf->transform()->position().x, closedX - 4.5f, 0.05f);
    EXPECT_TRUE(ShelfController::HasBeenOpened);
    Tap({shelf->transform()->position().x - 2.0f, -4.0f, 0.0f});
    EXPECT_TRUE(shelf->IsClosed);
    Settle();
    // A drag ending right of its start closes, left of it opens, however short.
    for (float dx : {-1.0f, 1.0f}) {
        const Vector3 at{shelf->transform()->position().x - 1.5f, -4.0f, 0.0f};
        auto f = Press(at);
        Frames(20);
        Move(f, at + Vector3(dx, 0, 0));
        Frames(2);
        Lift(f);
        Frames(2);
        EXPECT_EQ(shelf->IsClosed, dx > 0.0f) << dx;
        Settle();
    }
    // Opened once in this run, food on the table never opens it by itself again, and leaving the
    // game does not forget that.
    engine::ProcessState::ResetScope(kStaticsScope);
    EXPECT_TRUE(ShelfController::HasBeenOpened);
    foodController->CreateTableFood(foodController->CreateFoodInstance(Lens()), nullptr, {0, 0, 0}, 0.0f,
                                    foodController->FoodLayer);
    Frames(400);
    EXPECT_TRUE(shelf->IsClosed);
}

TEST_F(AtTheFridge, NeverOpenedTheShelfShowsItselfFiveSecondsAfterFoodIsOnTheTable) {
    ShelfController::HasBeenOpened = false;
    MakeShelf();
    Frames(400);
    EXPECT_TRUE(shelf->IsClosed) << "no food: no count";
    foodController->CreateTableFood(foodController->CreateFoodInstance(Lens()), nullptr, {0, 0, 0}, 0.0f,
                                    foodController->FoodLayer);
    Frames(290);
    EXPECT_TRUE(shelf->IsClosed);
    Frames(20);
    EXPECT_FALSE(shelf->IsClosed);
    EXPECT_TRUE(ShelfController::HasBeenOpened);
}

TEST_F(AtTheFridge, TheZoomTowardAButtonKeepsToItsBoundsAndEasesTheDepth) {
    MakeShelf();
    struct Case {
        float cx, cy;
        Vector3 target;
    } cases[] = {{30.0f, 2.0f, {21.0f, 5.0f, -10.0f}},
                 {4.0f, 40.0f, {4.0f, 17.0f, -10.0f}},
                 {-3.0f, 9.0f, {-3.0f, 9.0f, -10.0f}},
                 {NAN, NAN, {0.0f, 0.0f, -10.0f}}};
    for (const auto& c : cases) {
        const Vector3 t = toolButton->ZoomTarget(c.cx, c.cy, {0.0f, 0.0f, -10.0f});
        EXPECT_EQ(t, c.target) << c.cx << "," << c.cy;
    }
    toolButton->originalPosition = {0.0f, 0.0f, -10.0f};
    toolButton->newPos = {8.0f, 6.0f, -10.0f};
    // x and y move in step with t, the depth with t squared toward ZoomZ (-30).
    const Vector3 half = toolButton->ZoomPosition(0.5f);
    EXPECT_NEAR(half.x, 4.0f, 1e-4f);
    EXPECT_NEAR(half.y, 3.0f, 1e-4f);
    EXPECT_NEAR(half.z, -15.0f, 1e-4f);
    EXPECT_EQ(toolButton->ZoomPosition(1.0f), Vector3(8.0f, 6.0f, -30.0f));
    EXPECT_EQ(toolButton->ZoomPosition(NAN), Vector3(8.0f, 6.0f, -30.0f));
}

TEST_F(AtTheFridge, AToolButtonWithoutALoaderLogsItAndMakesNone) {
    MakeShelf();
    shelf->IsClosed = false;
    Settle();
    ToolButton::missingLoaderLogs = 0;
    const size_t components = toolButton->gameObject()->GetComponents<engine::Component>().size();
    Tap(toolButton->transform()->position());
    EXPECT_TRUE(toolButton->toolStarted);
    EXPECT_TRUE(shelf->locked) << "a tool starting locks the shelf";
    EXPECT_EQ(ToolButton::missingLoaderLogs, 1);
    EXPECT_EQ(toolButton->gameObject()->GetComponents<engine::Component>().size(), components);
    // Locked, the shelf no longer moves.
    const float x = shelf->transform()->position().x;
    shelf->IsClosed = true;
    Frames(30);
    EXPECT_EQ(shelf->transform()->position().x, x);
}

TEST_F(AtTheFridge, WhileTheShelfSlidesTheButtonsTakeNoTouch) {
    MakeShelf();
    shelf->IsClosed = false;
    Frames(3); // still sliding in
    ASSERT_TRUE(shelf->Animating());
    auto f = Press(toolButton->transform()->position());
    Frames(1);
    EXPECT_FALSE(toolButton->touch);
    Lift(f);
    Frames(2);
    EXPECT_FALSE(toolButton->toolStarted);
    shelf->IsClosed = false; // that press was the shelf's own tap
    Settle();
    Tap(toolButton->transform()->position());
    EXPECT_TRUE(toolButton->toolStarted) << "open, the shelf's buttons take touches";
}

// [SECTION] The wall clock --------------------------------------------------------------------------------

class WallClock : public engine::testing::EngineFixture {
protected:
    // Sets the wall clock so that the local time of day is h:m:s.
    static void SetLocal(int h, int m, int s) {
        engine::Clock::SetManual(true);
        const auto day = std::chrono::system_clock::time_point(std::chrono::hours(24 * 20000));
        const long offset = engine::Clock::LocalOffsetSeconds(day);
        engine::Clock::SetUtcNow(day + std::chrono::seconds(h * 3600 + m * 60 + s - offset));
    }
    void TearDown() override {
        engine::Clock::SetManual(false);
        EngineFixture::TearDown();
    }
};

TEST_F(WallClock, TheHandsShowTheLocalTimeAndTheMinuteHandMovesInWholeMinutes) {
    struct Case {
        int h, m, s;
        float hour, minute;
    } cases[] = {{12, 30, 0, 15.0f, 180.0f},      {13, 0, 0, 30.0f, 0.0f}, {12, 0, 0, 360.0f, 0.0f},
                 {0, 0, 59, 0.49167f, 0.0f},      {0, 1, 0, 0.5f, 6.0f},   {18, 45, 30, 202.75f, 270.0f},
                 {23, 59, 59, 359.99167f, 354.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.h << ":" << c.m << ":" << c.s);
        SetLocal(c.h, c.m, c.s);
        const float secs = Clock::LocalSecondsOfDay();
        EXPECT_EQ(secs, static_cast<float>(c.h * 3600 + c.m * 60 + c.s));
        EXPECT_NEAR(Clock::HourAngle(secs), c.hour, 1e-3f);
        EXPECT_NEAR(Clock::MinuteAngle(secs), c.minute, 1e-3f);
    }
    // The clock's hands turn about z only, refreshed each second.
    SetLocal(12, 30, 0);
    auto go = engine::GameObject::Create("Clock");
    auto hour = engine::GameObject::Create("HourHand");
    auto minute = engine::GameObject::Create("MinuteHand");
    hour->transform()->SetParent(go->transform(), false);
    minute->transform()->SetParent(go->transform(), false);
    go->SetActive(false);
    auto clock = go->AddComponent<Clock>();
    clock->hoursArm = hour->transform();
    clock->minutesArm = minute->transform();
    go->SetActive(true);
    Frames(2);
    EXPECT_NEAR(hour->transform()->localEulerAngles().z, 15.0f, 1e-2f);
    EXPECT_NEAR(std::abs(minute->transform()->localEulerAngles().z), 180.0f, 1e-2f);
    EXPECT_NEAR(hour->transform()->localEulerAngles().x, 0.0f, 1e-3f);
    SetLocal(13, 0, 0);
    Frames(70);
    EXPECT_NEAR(hour->transform()->localEulerAngles().z, 30.0f, 1e-2f);
}

} // namespace
} // namespace Brasko
