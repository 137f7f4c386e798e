// The bars made from their templates by the GUI controller over the real tool controller and
// tools: the overview bar's default tree tool and its staggered slide, the tree tool button's tap
// toggling the tree bar, the tree bar's swing in (0.75 s, presses ignored meanwhile) and out (0.5 s).
#include "games/nature/gui/FoodBar.h"
#include "games/nature/gui/GuiTemplates.h"
#include "games/nature/gui/OverViewToolBar.h"
#include "games/nature/gui/TreeBar.h"
#include "games/nature/gui/ZoomInToolBar.h"
#include "games/nature/gui/tests/GuiTestScene.h"
#include "games/nature/tools/DigTool.h"
#include "games/nature/tools/FoodTool.h"
#include "games/nature/tools/RaiseTool.h"
#include "games/nature/tools/ToolController.h"
#include "games/nature/tools/TreeTool.h"

namespace Feldra::Runtime::Gui::Testing {
namespace {

class ToolBarTest : public GuiScene {
protected:
    void SetUp() override {
        GuiScene::SetUp();
        tools = engine::GameObject::Create("ToolController")->AddComponent<Nature::ToolController>();
        auto& g = MakeGui();
        g.buttonIntroDuration = 0.3f;
        g.buttonsAppearanceDuration = 0.05f;
        g.buttonOutroDuration = 0.2f;
        g.buttonsDisappearanceDuration = 0.02f;
        BuildGuiTemplates(g);
        Frames(1);
    }
    // A tap on a button as its collider button reports it, one frame each way.
    static void Tap(Button& b) { b.OnTouchPress({}); }
    engine::Ref<Nature::ToolController> tools;
};

TEST_F(ToolBarTest, TheOverviewBarSlidesItsButtonsInOneAfterAnotherWithTheTreeToolChosen) {
    gui->ShowOverViewToolBar();
    Frames(2);
    auto bar = gui->overViewToolBar;
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->gameObject()->name(), "OverWorldToolBar");
    ASSERT_TRUE(bar->view);
    ASSERT_EQ(bar->view->buttons.size(), 5u);
    // 0.3 s plus 0.05 s times five buttons along a rising linear stagger: 0.3, 0.35 ... 0.5 s.
    const float durations[] = {0.3f, 0.35f, 0.4f, 0.45f, 0.5f};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(bar->view->buttons[i]->gameObject()->name());
        ASSERT_NE(bar->view->buttons[i]->view, nullptr);
        EXPECT_NEAR(bar->view->buttons[i]->view->animationDuration, durations[i], 1e-5f);
        EXPECT_TRUE(bar->view->buttons[i]->TouchEnabled());
    }
    EXPECT_EQ(tools->currentTool, bar->treeTool) << "the tree tool is the overview's default";
    EXPECT_TRUE(bar->view->TreeToolButton->Selected);
    gui->HideOverViewToolBar();
    Frames(1);
    for (auto* b : bar->view->buttons) EXPECT_FALSE(b->TouchEnabled());
    EXPECT_NEAR(bar->view->buttons[0]->view->animationDuration, 0.2f + 0.02f * 5, 1e-5f) << "the first leaves last";
    gui->ShowOverViewToolBar();
    Frames(1);
    EXPECT_EQ(tools->currentTool, bar->treeTool) << "showing again chooses the tree tool whatever was chosen";
    // The raise and dig tools keep the same defaults; the bar's object turns the dig tool round.
    ASSERT_TRUE(bar->raiseTool && bar->digTool);
    EXPECT_EQ(Nature::DigTool().Strength, Nature::RaiseTool().Strength);
    EXPECT_EQ(dynamic_cast<Nature::RaiseTool&>(*bar->raiseTool).Strength, 1.0f);
    EXPECT_EQ(dynamic_cast<Nature::RaiseTool&>(*bar->digTool).Strength, -1.0f);
}

TEST_F(ToolBarTest, TappingTheChosenTreeToolButtonOpensAndClosesTheTreeBar) {
    gui->ShowOverViewToolBar();
    Frames(30);
    auto* treeButton = gui->overViewToolBar->view->TreeToolButton;
    const bool open[] = {true, false, true};
    for (bool expectOpen : open) {
        Tap(*treeButton);
        Frames(2);
        treeButton->OnTouchRelease({});
        Frames(3);
        EXPECT_EQ(gui->currentToolBar != nullptr, expectOpen);
        if (expectOpen) {
            EXPECT_EQ(gui->treeBar->gameObject()->name(), "TreeBar");
        }
        Frames(60);
    }
}

TEST_F(ToolBarTest, TheTreeBarSwingsInInThreeQuartersOfASecondAndOutInHalfOfOne) {
    gui->ShowOverViewToolBar();
    Frames(2);
    gui->ShowTreeBar();
    Frames(1);
    auto bar = gui->treeBar;
    ASSERT_TRUE(bar && bar->view);
    auto view = bar->view;
    EXPECT_EQ(view->state, TreeBarView::State::Intro);
    int frames = 1;
    bool pressedDuringIntro = false;
    while (view->state == TreeBarView::State::Intro && frames < 120) {
        if (frames == 10) {
            Tap(*view->BirchButton);
            pressedDuringIntro = true;
        }
        Frames(1);
        ++frames;
        if (pressedDuringIntro && view->state == TreeBarView::State::Intro) {
            EXPECT_NE(bar->selectedToolButton(), view->BirchButton) << "ignored while swinging in";
        }
    }
    EXPECT_EQ(view->state, TreeBarView::State::Idle);
    EXPECT_NEAR(frames / 60.0f, 0.75f, 2.5f / 60.0f);
    auto birch = view->BirchButton->transform();
    EXPECT_NEAR(engine::Quat::Angle(birch->localRotation(), engine::Quat::identity), 0.0f, 0.5f) << "unfolded";

    gui->HideTreeBar(); // the swing's first step runs with the hide
    Frames(14);
    EXPECT_EQ(view->state, TreeBarView::State::Outro);
    EXPECT_NEAR(engine::Quat::Angle(birch->localRotation(), engine::Quat::identity), 45.0f, 4.0f) << "half way";
    Frames(15);
    EXPECT_NEAR(engine::Quat::Angle(birch->localRotation(), engine::Quat::identity), 90.0f, 0.5f) << "folded away";
}

TEST_F(ToolBarTest, WithoutATreeButtonForTheBrushNoMarkerIsPlaced) {
    gui->ShowOverViewToolBar();
    Frames(2);
    auto treeTool =
        engine::Ref<Nature::TreeTool>(std::dynamic_pointer_cast<Nature::TreeTool>(tools->currentTool.shared()));
    ASSERT_TRUE(treeTool) << "the overview's default tool";
    ASSERT_EQ(treeTool->SelectedBrush(), TreeCategory::None) << "an island without brushes";
    gui->ShowTreeBar();
    Frames(60);
    auto bar = gui->treeBar;
    ASSERT_TRUE(bar && bar->SelectedIndicator);
    EXPECT_EQ(bar->selectedToolButton(), nullptr);
    EXPECT_EQ(bar->SelectedIndicator->parent(), bar->transform()) << "the marker stays where it was authored";
}

TEST_F(ToolBarTest, TheZoomBarCarriesTheFoodToolAndLaysOutTheFoodBoxesInTheirOrder) {
    gui->ShowZoomViewGUI();
    Frames(2);
    auto bar = gui->zoomInToolBar;
    ASSERT_TRUE(bar);
    ASSERT_TRUE(bar->foodTool);
    EXPECT_NE(dynamic_cast<Nature::FoodTool*>(bar->foodTool.get()), nullptr);
    // The bar's boxes are the food bar's, in the bar's order.
    ASSERT_TRUE(bar->FoodBar && bar->FoodBar->view);
    ASSERT_EQ(bar->view->buttons.size(), 5u);
    EXPECT_EQ(bar->view->buttons[0], bar->FoodBar->view->BlueBerryToolButton);
    EXPECT_EQ(bar->view->buttons[4], bar->FoodBar->view->FishToolButton);

    // Boxes authored in any order line up blueberry, red berry, acorn, mushroom, fish; the camera
    // button is the view's but not one of the bar's buttons.
    auto viewObject = engine::GameObject::Create("FoodView");
    auto view = viewObject->AddComponent<ZoomInToolBarView>();
    const char* authored[] = {"FishToolButton",      "CameraToolButton",   "AcornToolButton",
                              "BlueBerryToolButton", "MushroomToolButton", "RedBerryToolButton"};
    for (const char* name : authored) MakeButton(name, {0, 0, 0}, viewObject->transform());
    view->CollectButtons();
    std::vector<std::string> order;
    for (Button* b : view->buttons) order.push_back(b->gameObject()->name());
    EXPECT_EQ(order, (std::vector<std::string>{"BlueBerryToolButton", "RedBerryToolButton", "AcornToolButton",
                                               "MushroomToolButton", "FishToolButton"}));
    ASSERT_NE(view->CameraToolButton, nullptr);
    EXPECT_EQ(view->CameraToolButton->gameObject()->name(), "CameraToolButton");
}

} // namespace
} // namespace Feldra::Runtime::Gui::Testing
