// The tray's plates on the built restaurant: foods jump onto the best plate and pile up on their
// like, the plate scores rank a plate of the same food far above an empty one and a plate under
// the trash can far below, a finger scrolls the plates, a food over the bench's count goes to a
// temporary plate, foods left untouched on the bench wait on temporary plates while the view is in
// a sub-station and come back in their places, the view tilts as the tray opens, a second open
// right after a close is ignored, a row of one plate is refused, and a tray point whose ray misses
// the food plane leaves the caller's point as it was.
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/food/FridgeAndTray.h"
#include "games/sushi/food/TrayAudio.h"
#include "games/sushi/food/TrayPlates.h"
#include "games/sushi/scenes/tests/RestaurantSceneFixture.h"
#include "games/sushi/stations/StationManager.h"
#include "games/sushi/tools/ToolGUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace Maroki {
namespace {

class TrayPlatesTest : public sushi_testing::RestaurantSceneTest {
protected:
    void SetUp() override {
        PrepareRestaurant();
        restFrames = 20;
        ASSERT_NO_FATAL_FAILURE(OpenRestaurantScene());
        foods = FoodManager::Instance();
        ASSERT_TRUE(foods && foods->tray);
        tray = foods->tray;
        camera = foods->mainCamera.get();
        RestAt(StationType::FoodPreparation);
    }
    std::shared_ptr<FoodInstance> Make(FoodType type) { return foods->CreateFoodInstance(foods->Blueprint(type)); }
    void OpenFully() {
        tray->Open(true, false);
        ASSERT_TRUE(FramesUntil([&] { return tray->_trayOpenAmount >= 1.0f; }, 3.0));
    }
    TrayPlate* PlateOf(const std::shared_ptr<FoodInstance>& instance) {
        auto food = instance->trayFood.Lock();
        return food ? food->trayPlate : nullptr;
    }
    FoodManager* foods = nullptr;
    TrayManager* tray = nullptr;
    engine::Camera* camera = nullptr;
};

TEST_F(TrayPlatesTest, FoodsJumpOntoTheirLikeAndStackTopNearest) {
    ASSERT_GE(tray->plates().size(), 2u);
    EXPECT_EQ(tray->plates().back()->plateType, TrayPlateType::TrashCan) << "the row ends with the trash can";
    OpenFully();
    auto tuna = Make(FoodType::TUNA), salmon = Make(FoodType::SALMON), tuna2 = Make(FoodType::TUNA);
    ASSERT_TRUE(tray->AddFood(tuna, TrayPlateType::Normal, true));
    ASSERT_TRUE(tray->AddFood(salmon, TrayPlateType::Normal, true));
    TrayPlate* first = PlateOf(tuna);
    ASSERT_TRUE(first);
    // Jumping on, the plate shows its ring.
    bool ringSeen = false;
    for (int i = 0; i < 10; ++i) {
        Frames(1);
        ringSeen = ringSeen || first->RingShown();
    }
    EXPECT_TRUE(ringSeen) << "the ring shows while a food jumps on";
    ASSERT_TRUE(tray->AddFood(tuna2, TrayPlateType::Normal, true));
    EXPECT_EQ(PlateOf(tuna2), first) << "a tuna goes onto the tuna";
    EXPECT_NE(PlateOf(salmon), first) << "the salmon takes a plate of its own";
    EXPECT_EQ(first->FoodCount(), 2);
    EXPECT_EQ(first->TopFood(), tuna2->trayFood.Lock().get());
    ASSERT_TRUE(FramesUntil([&] { return !first->IsRelayouting() && first->slots().back().jumpTime < 0.0f; }, 3.0));
    const auto low = tuna->trayFood.Lock()->transform()->localPosition();
    const auto top = tuna2->trayFood.Lock()->transform()->localPosition();
    EXPECT_LT(top.z, low.z) << "the top food is drawn nearer the view";
    EXPECT_GT(top.y, low.y) << "and above the one below";
    EXPECT_LT(tuna->trayFood.Lock()->transform()->localScale().x, tuna2->trayFood.Lock()->transform()->localScale().x);
    // A finger on the pile takes its top food.
    EXPECT_EQ(tray->TrayFoodAt(ScreenOf(*camera, tuna2->trayFood.Lock()->transform()->position())),
              tuna2->trayFood.Lock().get());
    EXPECT_EQ(first->RemoveTopFood(), tuna2);
    EXPECT_EQ(first->TopFood(), tuna->trayFood.Lock().get());
    EXPECT_EQ(tray->plates().back()->RemoveTopFood(), nullptr) << "the trash can gives nothing back";
}

// Piled on a plate, each food leans to its side of the pile: on a plate of the row about its up
// and its view axes, on a temporary plate about its side and view axes.
TEST_F(TrayPlatesTest, EachFoodOfAPileLeansToItsSideAboutThePlatesAxes) {
    OpenFully();
    struct Case {
        const char* what;
        TrayPlateType type;
        bool temporal;
    } cases[] = {{"a plate of the row", TrayPlateType::Normal, false},
                 {"a temporary plate", TrayPlateType::Temporal, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Plates showing three: the pile's foods lie far apart in its depth, each leaning its own way.
        const float usualMax = tray->maxVisibleFoodsPerPlate;
        for (TrayPlate* p : tray->plates()) p->maxFoodPerPlate = 3.0f;
        std::vector<std::shared_ptr<FoodInstance>> pile;
        for (int i = 0; i < 3; ++i) {
            pile.push_back(Make(FoodType::SALMON));
            // Laid out at once as it comes.
            ASSERT_TRUE(tray->AddFood(pile.back(), c.type, false));
        }
        TrayPlate* plate = PlateOf(pile.front());
        ASSERT_TRUE(plate);
        ASSERT_EQ(plate->maxFoodPerPlate, 3.0f);
        ASSERT_TRUE(plate && plate->curves);
        ASSERT_EQ(plate->plateType, c.type);
        ASSERT_EQ(plate->FoodCount(), 3) << "the like foods pile up";
        Frames(2);
        const auto& slots = plate->slots();
        const float m = std::max(plate->maxFoodPerPlate, 1.0f);
        int leaning = 0;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const float d = static_cast<float>(slots.size() - 1 - i) / m;
            const float side = i % 2 == 0 ? -1.0f : 1.0f;
            const float r = (c.temporal ? plate->curves->temporalTurnByDepth : plate->curves->turnByDepth).Evaluate(d);
            if (std::abs(r) > 0.3f) ++leaning;
            const engine::Quaternion expected = c.temporal ? engine::Quat::Euler(side * r, 0.0f, side * r)
                                                           : engine::Quat::Euler(0.0f, side * r, side * r);
            // Small leans: told apart by where they carry the food's axes.
            for (const engine::Vector3 axis : {engine::Vector3(1, 0, 0), engine::Vector3(0, 1, 0)}) {
                const engine::Vector3 want = expected * axis;
                const engine::Vector3 aimed = slots[i].targetTurn * axis, reached = slots[i].turn * axis;
                for (int k = 0; k < 3; ++k) {
                    EXPECT_NEAR(aimed[k], want[k], 1e-5f) << "food " << i;
                    // The blend may end a hair short of its aim; a lean about other axes is far off.
                    EXPECT_NEAR(reached[k], want[k], 1e-2f) << "reached, food " << i;
                }
            }
        }
        EXPECT_GT(leaning, 0) << "some food of the pile leans";
        for (TrayPlate* p : tray->plates()) p->maxFoodPerPlate = usualMax;
        for (const auto& f : pile) foods->DestroyFoodInstance(f, true);
        Frames(2);
    }
}

TEST_F(TrayPlatesTest, PlateScoresPreferTheSameFoodOverAnEmptyPlate) {
    auto tuna = Make(FoodType::TUNA);
    ASSERT_TRUE(tray->AddFood(tuna, TrayPlateType::Normal, false));
    TrayPlate* withTuna = PlateOf(tuna);
    ASSERT_TRUE(withTuna);
    // The next normal plate along, so no third one lies between them.
    TrayPlate* empty = nullptr;
    for (int i = withTuna->plateIndex + 1; !empty && tray->GetTrayPlate(i); ++i)
        if (tray->GetTrayPlate(i)->plateType == TrayPlateType::Normal) empty = tray->GetTrayPlate(i);
    ASSERT_TRUE(empty);
    const auto a = withTuna->GetTargetPosition(), b = empty->GetTargetPosition();
    const float gap2 = (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
    const int normal = TrayPlateMask(TrayPlateType::Normal);
    const FoodBlueprint* bp = tuna->blueprint.get();
    struct Case {
        const char* what;
        float towardEmpty; // the query's place from the tuna's plate toward the empty one (0..1)
        const FoodBlueprint* blueprint;
        bool preferEmpty;
        TrayPlate* expected;
    };
    // On the line between them at fraction f: the tuna plate scores f²g × 0.0001, the empty one
    // (1-f)²g × 0.01; the empty plate wins only when more than a hundred times nearer squared.
    const Case cases[] = {
        {"both preferences, nearer the empty plate", 0.8f, bp, true, withTuna},
        {"both preferences, the empty plate 100x nearer squared", 0.95f, bp, true, empty},
        {"no blueprint: the empty plate's x0.01", 0.3f, nullptr, true, empty},
        {"no preference: the nearest", 0.6f, nullptr, false, empty},
        {"no preference: the nearest, the other way", 0.4f, nullptr, false, withTuna},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const engine::Vector3 q = a + (b - a) * c.towardEmpty;
        EXPECT_EQ(tray->GetClosestPlate(q, 1e30f, c.blueprint, c.preferEmpty, normal), c.expected);
    }
    EXPECT_EQ(tray->GetClosestPlate(a, gap2 * 1e-6f, nullptr, false, normal), withTuna) << "within the distance";
    EXPECT_EQ(tray->GetClosestPlate(a + engine::Vector3(50.0f, 0, 0), 1.0f, nullptr, false, normal), nullptr)
        << "nothing within the distance";
    EXPECT_EQ(tray->GetClosestPlate(a, 1e30f, nullptr, false, TrayPlateMask(TrayPlateType::Temporal))->plateType,
              TrayPlateType::Temporal)
        << "the temporary filter takes hidden temporary plates too";
}

TEST_F(TrayPlatesTest, AFingerScrollsThePlatesWithinTheRow) {
    OpenFully();
    const auto bounds = tray->scrollBounds();
    ASSERT_LT(std::min(bounds.x, bounds.y), std::max(bounds.x, bounds.y)) << "the row is longer than the view";
    TrayPlate* plate = nullptr;
    for (TrayPlate* p : tray->plates())
        if (p->plateIndex > 0 && p->plateType == TrayPlateType::Normal && !plate) plate = p;
    ASSERT_TRUE(plate && plate->IsEmpty());
    const float before = tray->scrollPosition();
    const auto from = ScreenOf(*camera, plate->transform()->position());
    // Plates slide with the finger: dragging leftwards shows the row's right.
    Drag(from, from - engine::Vector2(500.0f, 0.0f), {.steps = 10, .framesPerMove = 2, .holdFrames = 2});
    EXPECT_GT(tray->scrollPosition(), before + 0.3f);
    EXPECT_GT(foods->tray->audio->scrollVolume(), 0.0f) << "the scrolling loop sounds";
    Frames(60);
    const float lo = std::min(bounds.x, bounds.y), hi = std::max(bounds.x, bounds.y);
    EXPECT_GE(tray->scrollPosition(), lo - 0.05f);
    EXPECT_LE(tray->scrollPosition(), hi + 0.05f) << "it settles back within the row";
    EXPECT_FALSE(tray->IsScrolling());
}

// A press on the tray stays undecided until it moves more than 5 pixels sideways; from then on it
// scrolls the row. Until then the row keeps still under the finger.
TEST_F(TrayPlatesTest, AScrollTouchDecidesOnceItMovesMoreThanFivePixelsSideways) {
    OpenFully();
    TrayPlate* plate = nullptr;
    for (TrayPlate* p : tray->plates())
        if (p->plateIndex > 0 && p->plateType == TrayPlateType::Normal && !plate) plate = p;
    ASSERT_TRUE(plate && plate->IsEmpty());
    const auto at = ScreenOf(*camera, plate->transform()->position());
    const engine::Vector2 from{std::floor(at.x), std::floor(at.y)};
    struct Case {
        const char* what;
        engine::Vector2 move;
        bool decided;
    };
    const Case cases[] = {
        {"still", {0.0f, 0.0f}, false},
        {"4 pixels right", {4.0f, 0.0f}, false},
        {"exactly 5 pixels left", {-5.0f, 0.0f}, false},
        {"4 pixels down and 3 right", {3.0f, -4.0f}, false},
        {"6 pixels right", {6.0f, 0.0f}, true},
        {"7 pixels left", {-7.0f, 0.0f}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(FramesUntil([&] { return std::abs(tray->scrollPosition() - tray->scrollTarget()) < 1e-4f; }, 3.0));
        FingerDown(from);
        ASSERT_TRUE(tray->IsScrolling()) << "a press on an empty plate is the tray's";
        EXPECT_TRUE(tray->IsScrollUndecided());
        const float target = tray->scrollTarget();
        FingerMove(from + c.move, 3);
        EXPECT_EQ(tray->IsScrollUndecided(), !c.decided);
        EXPECT_TRUE(tray->IsScrolling());
        if (!c.decided) {
            EXPECT_FLOAT_EQ(tray->scrollTarget(), target) << "the row keeps still";
        }
        // Decided, the next sideways move slides the row with the finger: leftwards shows the row's
        // right. The finger goes the way there is more row to show.
        const auto bounds = tray->scrollBounds();
        const float lo = std::min(bounds.x, bounds.y), hi = std::max(bounds.x, bounds.y);
        const float towardsRight = target - lo < hi - target ? 1.0f : -1.0f;
        const engine::Vector2 end = from + c.move - engine::Vector2(80.0f * towardsRight, 0.0f);
        FingerMove(end, 3);
        if (c.decided) {
            EXPECT_GT((tray->scrollTarget() - target) * towardsRight, 0.01f);
        }
        FingerUp(end, 2);
        EXPECT_FALSE(tray->IsScrolling());
    }
}

// A press on the tray below a plate's pile scrolls; slid up out of the tray, it takes that pile's top.
TEST_F(TrayPlatesTest, AScrollTouchSlidUpOutOfTheTrayTakesTheFoodItStartedUnder) {
    OpenFully();
    auto tuna = Make(FoodType::TUNA);
    ASSERT_TRUE(tray->AddFood(tuna, TrayPlateType::Normal, false));
    Frames(30);
    TrayPlate* plate = PlateOf(tuna);
    ASSERT_TRUE(plate);
    const engine::Vector3 below = plate->transform()->position() - tray->transform()->up() * 0.5f;
    const engine::Vector2 from = ScreenOf(*camera, below);
    FingerDown(from);
    ASSERT_TRUE(tray->IsScrolling()) << "under the pile, not on it: the finger scrolls";
    EXPECT_FALSE(foods->draggers->IsDragging());
    FingerSlide(from, from + engine::Vector2(0.0f, 0.4f * static_cast<float>(camera->pixelHeight())), 4, 1);
    EXPECT_FALSE(tray->IsScrolling());
    EXPECT_TRUE(foods->draggers->IsDragging()) << "slid up out of the tray, the finger holds the food";
    EXPECT_TRUE(tuna->sceneFood.Lock()) << "it is a table food now";
    FingerUp(from + engine::Vector2(0.0f, 0.4f * static_cast<float>(camera->pixelHeight())), 5);
}

TEST_F(TrayPlatesTest, OverTheCountLimitTheFirstUntouchedFoodGoesToATemporaryPlate) {
    Station* bench = manager->station();
    bench->sceneFoodCountLimit = 3;
    std::vector<std::shared_ptr<FoodInstance>> made;
    const auto at = bench->transform()->position() + engine::Vector3(0.0f, 1.0f, 0.0f);
    for (FoodType t : {FoodType::TUNA, FoodType::SALMON, FoodType::CUCUMBER}) {
        made.push_back(Make(t));
        foods->SpawnSceneFood(made.back(), at);
    }
    Frames(2);
    made.push_back(Make(FoodType::AVOCADO));
    foods->SpawnSceneFood(made.back(), at);
    EXPECT_EQ(foods->sceneFoods.size(), 3u);
    ASSERT_TRUE(PlateOf(made[0])) << "the first, untouched, went to the tray";
    EXPECT_EQ(PlateOf(made[0])->plateType, TrayPlateType::Temporal);
    EXPECT_TRUE(made[3]->sceneFood.Lock()) << "the new one stays";
    Frames(30);
    EXPECT_TRUE(PlateOf(made[0])->IsVisible()) << "the temporary plate shows while it holds food";
    EXPECT_GT(PlateOf(made[0])->transform()->localScale().x, 0.5f);
}

TEST_F(TrayPlatesTest, UntouchedFoodsWaitOnTemporaryPlatesAndComeBackInPlace) {
    Station* bench = manager->station();
    auto waiting = Make(FoodType::SALMON);
    const auto at = bench->transform()->position() + engine::Vector3(0.6f, 0.3f, 0.0f);
    auto food = foods->SpawnSceneFood(waiting, at);
    ASSERT_TRUE(food);
    Frames(60); // it settles on the table, untouched
    const auto settled = food->transform()->position();
    // Into the hot plate by the bench's button, as a child goes.
    ToolGUISelectStation* button = BenchButton(StationType::HotPlate);
    ASSERT_TRUE(button && button->onSelect);
    button->onSelect(*button);
    ASSERT_TRUE(manager->IsTransitioning());
    ASSERT_TRUE(FramesUntil(
        [&] { return manager->type() == StationType::HotPlate && manager->station()->stationStarted(); }, 5.0));
    auto onTray = waiting->trayFood.Lock();
    ASSERT_TRUE(onTray) << "it waits on the tray";
    ASSERT_TRUE(onTray->trayPlate);
    EXPECT_EQ(onTray->trayPlate->plateType, TrayPlateType::Temporal);
    EXPECT_EQ(onTray->originalStation, static_cast<int>(StationType::FoodPreparation));
    EXPECT_FALSE(waiting->sceneFood.Lock());
    manager->TransitionToPreviousStation();
    ASSERT_TRUE(FramesUntil(
        [&] { return manager->type() == StationType::FoodPreparation && manager->station()->stationStarted(); }, 5.0));
    auto back = waiting->sceneFood.Lock();
    ASSERT_TRUE(back) << "it came back to the bench";
    EXPECT_FALSE(waiting->trayFood.Lock());
    EXPECT_LT(glm::length(back->transform()->position() - settled), 0.3f) << "where it was";
}

TEST_F(TrayPlatesTest, TheViewTiltsAsTheTrayOpensAndAQuickReopenIsIgnored) {
    const auto view = camera->transform();
    const auto closed = view->localPosition();
    OpenFully();
    EXPECT_NEAR(view->localPosition().y, closed.y + tray->mainCameraOpenOffset.y, 1e-3f);
    tray->Close(true, false);
    const float closedAt = FrameTimes::Current().time;
    ASSERT_TRUE(FramesUntil([&] { return FrameTimes::Current().time - closedAt >= 0.05f; }, 1.0));
    ASSERT_LT(FrameTimes::Current().time - closedAt, TrayManager::kRecentChange);
    tray->Open(true, true);
    EXPECT_FALSE(tray->isOpen) << "an open asked to skip a recent change";
    tray->Open(true, false);
    EXPECT_TRUE(tray->isOpen);
    tray->Close(true, false);
    ASSERT_TRUE(FramesUntil([&] { return tray->_trayOpenAmount <= 0.0f && !tray->IsAnimating(); }, 3.0));
    EXPECT_NEAR(view->localPosition().y, closed.y, 1e-3f) << "back as it was";
}

TEST_F(TrayPlatesTest, ARowOfOnePlateIsRefusedAndAMissedRayKeepsThePoint) {
    auto go = engine::GameObject::Create("LoneTray");
    auto lone = go->AddComponent<TrayManager>();
    auto group = engine::GameObject::Create("Plates");
    group->transform()->SetParent(go->transform(), false);
    auto one = engine::GameObject::Create("OnlyPlate");
    one->transform()->SetParent(group->transform(), false);
    one->AddComponent<TrayPlate>();
    lone->trayPlatesGroup = group->transform();
    Frames(2);
    EXPECT_TRUE(lone->plates().empty()) << "refused";
    EXPECT_FALSE(lone->AddFood(Make(FoodType::TUNA), TrayPlateType::Normal, false)) << "it takes no food";
    EXPECT_EQ(lone->FreeSpots(), 0);
    engine::Object::Destroy(go);

    // The food plane edge-on to the view: the ray runs along it.
    auto plane = tray->foodSpawnPlane;
    tray->foodSpawnPlane = [&](engine::Vector3& point, engine::Vector3& normal) {
        point = camera->transform()->position();
        normal = camera->transform()->up();
        return true;
    };
    engine::Vector3 kept{1.0f, 2.0f, 3.0f};
    EXPECT_FALSE(tray->TrayPosToScenePos({0.0f, 0.0f, 0.0f}, 0.0f, kept));
    EXPECT_EQ(kept, engine::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(tray->TrayPosToScenePos({0.0f, 0.0f, 0.0f}, 0.0f), engine::Vector3(0.0f));
    tray->foodSpawnPlane = plane;
    engine::Vector3 hit{0.0f};
    EXPECT_TRUE(tray->TrayPosToScenePos(tray->GetTrayPlate(0)->GetTargetPosition(), 0.0f, hit));
}

// The built plate row reads; damaged rows are refused with their reason.
TEST(TrayPlateLayout, TheBuiltRowReadsAndDamagedRowsAreRefused) {
    namespace fs = std::filesystem;
    const fs::path rel = "generated-content/sushi_art/Assets/Games/Maroki/Content/_Resources_/Data/TrayPlates.json";
    std::string text;
    for (fs::path dir = fs::current_path(); !dir.empty(); dir = dir.parent_path()) {
        for (const fs::path& candidate : {dir / rel, dir / "build" / rel})
            if (fs::exists(candidate)) {
                std::ifstream in(candidate);
                std::stringstream ss;
                ss << in.rdbuf();
                text = ss.str();
            }
        if (!text.empty() || dir == dir.parent_path()) break;
    }
    ASSERT_FALSE(text.empty()) << "Data/TrayPlates.json is built";
    std::string error;
    auto built = ReadTrayPlateLayout(text, error);
    ASSERT_TRUE(built) << error;
    EXPECT_EQ(built->plates.back().type, TrayPlateType::TrashCan);
    EXPECT_GE(built->plates.size(), 2u);

    struct Case {
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {"[1, 2]", "not a JSON object"},
        {R"({"plates": [{"type": "TrashCan"}]})", "2 to 64 plates"},
        {R"({"plates": [{"type": "Normal"}, {"type": "Normal"}]})", "must end with the trash can"},
        {R"({"plates": [{"type": "TrashCan"}, {"type": "TrashCan"}]})", "must be the last"},
        {R"({"plates": [{"type": "Normal", "followsPrevious": true}, {"type": "TrashCan"}]})", "first plate"},
        {R"({"plates": [{"type": "Spoon"}, {"type": "TrashCan"}]})", "unknown kind"},
        {R"({"plates": [{"type": "Normal", "x": 1e39}, {"type": "TrashCan"}]})", "\"x\""},
        {R"({"plates": [{"type": "Normal", "size": 0}, {"type": "TrashCan"}]})", "\"size\""},
        {R"({"maxVisibleFoodsPerPlate": 0, "plates": [{"type": "Normal"}, {"type": "TrashCan"}]})",
         "maxVisibleFoodsPerPlate"},
        {R"({"plates": [{"type": "Normal", "alwaysVisible": 1}, {"type": "TrashCan"}]})", "true or false"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        error.clear();
        EXPECT_FALSE(ReadTrayPlateLayout(c.text, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

} // namespace
} // namespace Maroki
