// The zoom bar's food bar made from its template by the GUI controller over the real tool
// controller, food tool and food stock: five boxes showing their stock, the box that wins when
// two go down or two are left in one frame, a stock change's squash, lift and rumble, and the
// empty box's rumble at most once per rumble while the food tool is out.
#include "games/nature/gui/FoodBar.h"
#include "games/nature/gui/GuiTemplates.h"
#include "games/nature/gui/ZoomInToolBar.h"
#include "games/nature/gui/tests/GuiTestScene.h"
#include "games/nature/tools/FoodTool.h"
#include "games/nature/tools/ToolController.h"
#include "games/nature/world/FoodInventoryController.h"

#include <string>
#include <vector>

namespace Feldra::Runtime::Gui::Testing {
namespace {

class FoodBarTest : public GuiScene {
protected:
    void SetUp() override {
        GuiScene::SetUp();
        tools = engine::GameObject::Create("ToolController")->AddComponent<Nature::ToolController>();
        stock = engine::GameObject::Create("Food")->AddComponent<Nature::FoodInventoryController>();
        BuildGuiTemplates(MakeGui());
        Frames(1);
        gui->ShowZoomViewGUI();
        Frames(2);
        ASSERT_TRUE(gui->zoomInToolBar && gui->zoomInToolBar->FoodBar);
        bar = gui->zoomInToolBar->FoodBar.get();
        ASSERT_TRUE(bar->view);
        view = bar->view.get();
        ASSERT_EQ(view->Boxes().size(), 5u);
        tool = dynamic_cast<Nature::FoodTool*>(bar->foodTool.get());
        ASSERT_NE(tool, nullptr);
        Frames(45); // past the boxes' rumble 0.2 s after they were enabled
    }
    FoodButton* Box(FoodCategory food) const {
        for (FoodButton* b : view->Boxes())
            if (b->FoodCategory == food) return b;
        return nullptr;
    }
    static int Shown(const FoodButton& box) {
        int n = 0;
        for (const auto& t : box.FoodIndicators) n += t->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }
    engine::Ref<Nature::ToolController> tools;
    engine::Ref<Nature::FoodInventoryController> stock;
    FoodBar* bar = nullptr;
    FoodBarView* view = nullptr;
    Nature::FoodTool* tool = nullptr;
};

TEST_F(FoodBarTest, TheZoomBarShowsFiveBoxesWithTheirStockAndHidesThemWithIt) {
    EXPECT_FALSE(bar->Hidden);
    EXPECT_EQ(bar->gameObject()->transform()->parent(), gui->transform()) << "under the interface once started";
    const struct {
        FoodButton* box;
        const char* name;
        FoodCategory food;
    } boxes[] = {{view->RedBerryToolButton, "RedBerryToolButton", FoodCategory::RedBerry},
                 {view->BlueBerryToolButton, "BlueBerryToolButton", FoodCategory::BlueBerry},
                 {view->MushroomToolButton, "MushroomToolButton", FoodCategory::Mushroom},
                 {view->AcornToolButton, "AcornToolButton", FoodCategory::Acorn},
                 {view->FishToolButton, "FishToolButton", FoodCategory::Fish}};
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.name);
        ASSERT_NE(b.box, nullptr);
        EXPECT_EQ(b.box->gameObject()->name(), b.name);
        EXPECT_EQ(b.box->FoodCategory, b.food);
        EXPECT_EQ(b.box->prevValue, stock->StartFoodCount);
        EXPECT_EQ(Shown(*b.box), stock->StartFoodCount);
        EXPECT_TRUE(b.box->TouchEnabled());
        // The box's own parts, not the template's.
        ASSERT_TRUE(b.box->FoodBox && b.box->MovableBox);
        EXPECT_TRUE(b.box->FoodBox->gameObject()->activeInHierarchy());
    }
    gui->HideZoomViewGUI();
    Frames(1);
    EXPECT_TRUE(bar->Hidden);
    for (FoodButton* b : view->Boxes()) EXPECT_FALSE(b->TouchEnabled());
}

// Boxes put down in one frame choose the food of the first in the order red berry, blue berry,
// mushroom, acorn, fish; boxes left in one frame are looked at in the order blue berry,
// mushroom, red berry, acorn, fish, and the first of them takes the frame: when it is not the
// chosen box, the chosen one is not carried out that frame.
TEST_F(FoodBarTest, TwoBoxesDownTheRedBerryWinsTwoLeftTheBlueBerryTakesTheFrame) {
    const struct {
        std::vector<FoodCategory> down;
        FoodCategory chosen;
    } downs[] = {
        {{FoodCategory::BlueBerry, FoodCategory::RedBerry}, FoodCategory::RedBerry},
        {{FoodCategory::Fish, FoodCategory::Mushroom}, FoodCategory::Mushroom},
        {{FoodCategory::Fish, FoodCategory::Acorn, FoodCategory::BlueBerry}, FoodCategory::BlueBerry},
    };
    for (const auto& c : downs) {
        SCOPED_TRACE(ToString(c.chosen));
        for (FoodCategory f : c.down) Box(f)->OnTouchPress({});
        Frames(1);
        EXPECT_EQ(bar->selectedToolButton(), Box(c.chosen));
        EXPECT_EQ(stock->SelectedFood, c.chosen);
        EXPECT_EQ(tools->currentTool.get(), tool);
        for (FoodCategory f : c.down) Box(f)->OnTouchRelease({});
        Frames(10);
    }

    const struct {
        std::vector<FoodCategory> left;
        bool carried;
    } outs[] = {
        {{FoodCategory::RedBerry, FoodCategory::BlueBerry}, false},
        {{FoodCategory::RedBerry, FoodCategory::Acorn}, true},
        {{FoodCategory::RedBerry}, true},
    };
    for (const auto& c : outs) {
        SCOPED_TRACE(c.left.size());
        // The finger carried out last time is let go.
        tools->ReleaseTouch();
        tool->End();
        Box(FoodCategory::RedBerry)->OnTouchPress({});
        Frames(1);
        ASSERT_EQ(bar->selectedToolButton(), Box(FoodCategory::RedBerry));
        auto finger = std::make_shared<External::Zuduze::STTouch>();
        for (FoodCategory f : c.left) Box(f)->OnTouchLeave(finger);
        Frames(1);
        EXPECT_EQ(bar->draggedOut, c.carried);
        EXPECT_EQ(tool->HasFinished, !c.carried) << "the food tool took the finger";
        Frames(10);
    }
}

TEST_F(FoodBarTest, AStockChangeSquashesTheBoxLiftsTheNewTopItemAndRumbles) {
    FoodButton* box = Box(FoodCategory::Acorn);
    const float frame = 1.0f / 60.0f;
    const struct {
        int stock;
        int shown;
        int top;
    } cases[] = {{2, 2, 1}, {0, 0, 0}, {7, 5, 4}, {3, 3, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stock);
        while (stock->Count(FoodCategory::Acorn) > c.stock) stock->Remove(FoodCategory::Acorn);
        while (stock->Count(FoodCategory::Acorn) < c.stock) stock->Add(FoodCategory::Acorn);
        Frames(1);
        EXPECT_EQ(Shown(*box), c.shown);
        ASSERT_TRUE(box->currentFood);
        EXPECT_EQ(box->currentFood, box->FoodIndicators[c.top]);
        EXPECT_NEAR(box->FoodBox->localScale().y, 0.8f, 1.5f * frame) << "squashed, one frame of recovery";
        EXPECT_GT(box->currentFood->localPosition().y, box->originalFoodPosition.y + 0.1f) << "popped up";
        EXPECT_NEAR(box->rotateTimer, box->rotateMaxTime - frame, 1.5f * frame) << "rumbling";
        Frames(30);
        EXPECT_FLOAT_EQ(box->FoodBox->localScale().y, 1.0f);
        EXPECT_FLOAT_EQ(box->rotateTimer, 0.0f);
        EXPECT_NEAR(engine::Quat::Angle(box->FoodBox->localRotation(), box->boxOriginalRotation), 0.0f, 0.5f);
        EXPECT_NEAR(box->currentFood->localPosition().y, box->originalFoodPosition.y, 1e-3f) << "back at rest";
    }
}

// An empty box pressed rumbles (and puffs its dust) only while the food tool is out, and not
// again until its rumble is over.
TEST_F(FoodBarTest, AnEmptyBoxPressedRumblesOncePerRumbleWhileTheFoodToolIsOut) {
    FoodButton* box = Box(FoodCategory::Fish);
    while (stock->Remove(FoodCategory::Fish)) {}
    Frames(30);
    ASSERT_EQ(box->prevValue, 0);
    ASSERT_FALSE(box->Rumbling());
    tools->SelectTool({}, true);
    box->OnTouchPress({});
    bar->Hide(); // the bar does not take the press, so the food tool stays away
    Frames(1);
    EXPECT_FALSE(box->Rumbling()) << "without the food tool";
    box->OnTouchRelease({});
    Frames(2);
    bar->Show();
    tools->SelectTool(bar->foodTool, true);
    Frames(45);
    const struct {
        int framesBefore;
        bool restarted;
    } presses[] = {{0, true}, {6, false}, {6, false}, {20, true}};
    for (const auto& p : presses) {
        SCOPED_TRACE(p.framesBefore);
        Frames(p.framesBefore);
        const float before = box->rotateTimer;
        box->OnTouchPress({});
        Frames(1);
        if (p.restarted) {
            EXPECT_GT(box->rotateTimer, before);
        } else {
            EXPECT_LT(box->rotateTimer, before);
        }
        box->OnTouchRelease({});
        Frames(1);
    }
}

} // namespace
} // namespace Feldra::Runtime::Gui::Testing
