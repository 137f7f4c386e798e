// The food tool on the real island with the real food registry and stock: a drag out of a box
// takes one piece, which hangs under the finger and lies where the finger lets go; a drag back
// puts it back (it flies into the stock) and hands the finger back; an empty stock or a kind
// without a template drags nothing; HasReleasedFood follows the stock; a finger put straight onto
// the island makes no food.
#include "games/nature/ecosystem/tests/FoodIsland.h"
#include "games/nature/tools/FoodTool.h"
#include "games/nature/tools/ToolController.h"

namespace Feldra::Runtime::Nature::FoodTesting {
namespace {

using GamesKit::Zuduze::STTouchState;

class FoodDrag : public FoodOnTheIsland {
protected:
    void SetUp() override {
        FoodOnTheIsland::SetUp();
        auto holder = engine::GameObject::Create("ToolController");
        holder->SetLayer(kToolsLayer);
        tools = holder->AddComponent<ToolController>();
        tools->mainCamera = camera;
        tool = engine::GameObject::Create("FoodTool")->AddComponent<FoodTool>();
        at = LandSpot();
        LookAt(at);
        Frames(1);
    }
    // The food bar's press and drag out: the kind chosen, the tool selected, the finger handed on.
    STTouchRef DragOut(FoodCategory kind) {
        EXPECT_TRUE(tool->HasFinished);
        tools->SelectTool(tool, true);
        tool->SelectFood(kind);
        auto finger = std::make_shared<STTouch>();
        finger->Position = Middle();
        finger->State = STTouchState::Hold;
        finger->Used = true;
        tools->BeginDrag(finger);
        return finger;
    }
    void Frame(const GamesKit::Zuduze::STTouchList& fingers) {
        tools->onTouch(fingers);
        Frames(1);
    }
    engine::Ref<ToolController> tools;
    engine::Ref<FoodTool> tool;
    engine::Vector2 at{0};
};

TEST_F(FoodDrag, ADragTakesOnePieceThatLiesWhereTheFingerLetsGo) {
    registry->FoodPrefabs = {mushroom, acorn, fish}; // no red berries
    const struct {
        FoodCategory kind;
        int stockBefore;
        bool dragged;
    } cases[] = {
        {FoodCategory::Acorn, 2, true},
        {FoodCategory::Fish, 0, false},     // none left
        {FoodCategory::RedBerry, 2, false}, // no food of that kind
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.kind));
        Stock(c.kind, c.stockBefore);
        STTouchRef finger = DragOut(c.kind);
        EXPECT_FALSE(tool->HasFinished);
        EXPECT_EQ(static_cast<bool>(tool->dragFood), c.dragged);
        auto piece = tool->dragFood;
        for (int i = 0; i < 20; ++i) Frame({finger});
        if (c.dragged) {
            ASSERT_TRUE(piece);
            EXPECT_EQ(piece->state, FoodState::Draging);
            EXPECT_EQ(tool->FoodTouchPosition(), Middle());
        }
        finger->State = STTouchState::Release;
        Frame({finger});
        Frames(60);
        EXPECT_EQ(stock->Count(c.kind), c.stockBefore - (c.dragged ? 1 : 0));
        EXPECT_TRUE(tool->HasFinished);
        EXPECT_FALSE(tool->dragFood);
        if (c.dragged) {
            ASSERT_TRUE(piece);
            EXPECT_EQ(piece->state, FoodState::Droped);
            EXPECT_NEAR(piece->transform()->position().x, at.x, 0.3f);
            EXPECT_NEAR(piece->transform()->position().z, at.y, 0.3f);
            piece->DestroyMe();
        }
    }
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "Missing FeedFood for category: RedBerry"), 1);
}

TEST_F(FoodDrag, FoodBroughtBackGoesIntoTheStockAndTheFingerIsHandedBack) {
    Stock(FoodCategory::Acorn, 2);
    STTouchRef finger = DragOut(FoodCategory::Acorn);
    finger->Position = Middle() + engine::Vector2(10, 5);
    Frame({finger});
    EXPECT_EQ(tool->FoodTouchPosition(), Middle() + engine::Vector2(10, 5));
    EXPECT_FALSE(tool->HasReleasedFood()) << "a new piece counts -1";
    auto piece = tool->dragFood;
    tool->ReleaseFood();
    EXPECT_EQ(piece->state, FoodState::Absorbing);
    EXPECT_EQ(tools->touch, nullptr);
    EXPECT_FALSE(finger->Used);
    EXPECT_EQ(finger->State, STTouchState::Press);
    EXPECT_TRUE(tool->HasFinished);
    EXPECT_EQ(tool->FoodTouchPosition(), engine::Vector2(0));
    EXPECT_TRUE(tool->HasReleasedFood());
    Frames(60);
    EXPECT_FALSE(piece) << "flown into the stock";
    EXPECT_EQ(stock->Count(FoodCategory::Acorn), 2);
    EXPECT_FALSE(tool->HasReleasedFood()) << "the stock of its kind changed";
}

TEST_F(FoodDrag, AFingerStraightOntoTheIslandMakesNoFood) {
    Stock(FoodCategory::Acorn, 2);
    tools->SelectTool(tool, true);
    tool->SelectFood(FoodCategory::Acorn);
    auto finger = std::make_shared<STTouch>();
    finger->Position = Middle();
    finger->State = STTouchState::Press;
    Frame({finger});
    EXPECT_FALSE(tool->HasFinished);
    finger->State = STTouchState::Release;
    Frame({finger});
    Frame({});
    EXPECT_TRUE(registry->foodGameObjects.empty());
    EXPECT_EQ(stock->Count(FoodCategory::Acorn), 2);
    EXPECT_TRUE(tool->HasFinished);
}

} // namespace
} // namespace Feldra::Runtime::Nature::FoodTesting
