// The food tool on a stand-in stock: a drag out of a box takes one piece and drops it where the
// finger lets go, a drag back puts it back and hands the finger back, an empty stock or a kind
// without food drags nothing, and HasReleasedFood follows the stock.
#include "games/nature/tools/FoodTool.h"
#include "games/nature/tools/tests/ToolsTestIsland.h"

#include <map>

namespace Feldra::Runtime::Nature::ToolsTesting {
namespace {

using External::Zuduze::STTouchState;

class StandInFood : public IFeedFood {
public:
    explicit StandInFood(FoodCategory c, std::vector<std::string>& journal) : category(c), journal(journal) {}
    FoodCategory Category() const override { return category; }
    void Continue(const STTouchRef& touch) override {
        if (touch) {
            touch->Used = true;
            at = touch->Position;
        }
        journal.push_back(touch ? "follow" : "drop");
    }
    void Release() override { journal.push_back("put back"); }
    engine::Vector2 TouchPos() const override { return at; }
    FoodCategory category;
    std::vector<std::string>& journal;
    engine::Vector2 at{0};
};

class StandInStock : public FoodStock {
public:
    std::map<FoodCategory, int> stock{{FoodCategory::Acorn, 2}, {FoodCategory::Fish, 0}};
    std::vector<std::string> journal;
    FoodCategory selected = FoodCategory::Mushroom;
    void SetSelectedFood(FoodCategory food) override { selected = food; }
    bool HasFeedFood(FoodCategory food) const override { return food != FoodCategory::RedBerry; }
    bool Remove(FoodCategory food) override {
        if (stock[food] <= 0) return false;
        --stock[food];
        return true;
    }
    int Count(FoodCategory food) const override {
        auto it = stock.find(food);
        return it == stock.end() ? 0 : it->second;
    }
    std::shared_ptr<IFeedFood> SpawnFeedFood(FoodCategory food, engine::Vector2) override {
        journal.push_back(std::string("spawn ") + ToString(food));
        return std::make_shared<StandInFood>(food, journal);
    }
};

class Feeding : public ToolsScene {
protected:
    void SetUp() override {
        ToolsScene::SetUp();
        food = AddTool<FoodTool>("FoodTool");
        food->foodController = &stock;
        Frames(1);
    }
    // The food bar's press and drag out: the kind chosen, the tool selected, the finger handed on.
    STTouchRef DragOut(FoodCategory kind) {
        food->SelectFood(kind);
        EXPECT_TRUE(food->HasFinished);
        tools->SelectTool(food, true);
        auto finger = Finger(0, {30, 30}, STTouchState::Hold);
        finger->Used = true;
        tools->BeginDrag(finger);
        return finger;
    }
    StandInStock stock;
    engine::Ref<FoodTool> food;
};

TEST_F(Feeding, ADragTakesOnePieceThatFallsWhereTheFingerLetsGo) {
    const struct {
        FoodCategory kind;
        std::vector<std::string> journal;
        int stockAfter;
    } cases[] = {
        {FoodCategory::Acorn, {"spawn Acorn", "follow", "follow", "drop"}, 1},
        {FoodCategory::Fish, {}, 0}, // none left
        {FoodCategory::RedBerry, {}, 0}, // no food of that kind
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.kind));
        stock.journal.clear();
        STTouchRef finger = DragOut(c.kind);
        EXPECT_FALSE(food->HasFinished);
        finger->Position = {60, 80};
        Frame({finger});
        Frame({finger});
        finger->State = STTouchState::Release;
        Frame({finger});
        Frame({});
        EXPECT_EQ(stock.journal, c.journal);
        EXPECT_EQ(stock.Count(c.kind), c.stockAfter);
        EXPECT_TRUE(food->HasFinished);
        EXPECT_EQ(food->dragFood, nullptr);
    }
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "Missing FeedFood for category: RedBerry"), 1);
}

TEST_F(Feeding, FoodBroughtBackGoesBackAndTheFingerIsHandedBack) {
    STTouchRef finger = DragOut(FoodCategory::Acorn);
    finger->Position = {44, 55};
    Frame({finger});
    EXPECT_EQ(food->FoodTouchPosition(), engine::Vector2(44, 55));
    EXPECT_FALSE(food->HasReleasedFood()) << "a new piece counts -1";
    food->ReleaseFood();
    EXPECT_EQ(stock.journal, (std::vector<std::string>{"spawn Acorn", "follow", "put back"}));
    EXPECT_EQ(tools->touch, nullptr);
    EXPECT_FALSE(finger->Used);
    EXPECT_EQ(finger->State, STTouchState::Press);
    EXPECT_TRUE(food->HasFinished);
    EXPECT_EQ(food->FoodTouchPosition(), engine::Vector2(0));
    EXPECT_TRUE(food->HasReleasedFood());
    stock.stock[FoodCategory::Acorn] += 1; // the piece back in the box
    EXPECT_FALSE(food->HasReleasedFood());
}

TEST_F(Feeding, AFingerStraightOntoTheIslandMakesNoFood) {
    food->SelectFood(FoodCategory::Acorn);
    tools->SelectTool(food, true);
    auto finger = Finger(0, Px(50, 50), STTouchState::Press);
    Frame({finger});
    EXPECT_FALSE(food->HasFinished);
    finger->State = STTouchState::Release;
    Frame({finger});
    Frame({});
    EXPECT_TRUE(stock.journal.empty());
    EXPECT_EQ(stock.Count(FoodCategory::Acorn), 2);
    EXPECT_TRUE(food->HasFinished);
}

} // namespace
} // namespace Feldra::Runtime::Nature::ToolsTesting
