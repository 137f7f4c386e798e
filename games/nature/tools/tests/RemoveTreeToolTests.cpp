// The axe over the real tree controller: every tree within reach falls away from the finger, those
// farther stay, and a tree already falling is not cut again.
#include "games/nature/tools/RemoveTreeTool.h"
#include "games/nature/tools/tests/ToolsTestIsland.h"
#include "games/nature/world/TreeController.h"

namespace Feldra::Runtime::Nature::ToolsTesting {
namespace {

using External::Zuduze::STTouchState;

// Plants single trees at known spots on the test island and cuts at them with the axe, either by
// calling RemoveTrees or by a finger pressed through the controller. The tree controller gets no
// initial forests, so the number of trees cut can be checked exactly against what the test
// planted.
class Axe : public ToolsScene {
protected:
    void SetUp() override {
        ToolsScene::SetUp();
        auto holder = engine::GameObject::Create("TreeController");
        trees = holder->AddComponent<TreeController>();
        trees->SetWorld(&island);
        trees->InitialForests = 0;
        brush = std::make_shared<TreeBrush>();
        brush->BrushId = TreeCategory::Pine;
        auto model = std::make_shared<NatureObject>();
        model->Radius = 0.3f;
        model->StemRadius = 0.1f;
        brush->Trees.push_back(model);
        trees->treeBrushes.push_back(brush);
        axe = AddTool<RemoveTreeTool>("Axe");
        Frames(1);
    }
    TreeObjectInstance* Plant(float x, float z) {
        TreeObjectInstance* tree = trees->PlaceTree({x, z}, brush.get(), brush->Trees[0], true);
        // ASSERT_NE cannot be used in a function that returns a value, so a failed placement is
        // recorded here and the null is still returned.
        EXPECT_NE(tree, nullptr);
        return tree;
    }

    engine::Ref<TreeController> trees;
    std::shared_ptr<TreeBrush> brush;
    engine::Ref<RemoveTreeTool> axe;
};

// The trees stand 1, 1.5, 2.2, 3 and 4 units from the finger at (50, 50), which puts the end of
// the reach between 2.2 and 3.
TEST_F(Axe, TreesWithinReachFallAwayFromTheFinger) {
    const struct {
        engine::Vector2 at;
        bool cut;
    } cases[] = {{{51, 50}, true}, {{50, 48.5f}, true}, {{52.2f, 50}, true}, {{53, 50}, false}, {{50, 46}, false}};
    std::vector<TreeObjectInstance*> planted;
    for (const auto& c : cases) planted.push_back(Plant(c.at.x, c.at.y));
    tools->SelectTool(axe, true);
    EXPECT_EQ(sounds, std::vector<std::string>{"SelectAxe"});
    EXPECT_EQ(axe->RemoveTrees(Px(50, 50)), 3);
    for (size_t i = 0; i < planted.size(); ++i) EXPECT_EQ(planted[i]->IsCutDown(), cases[i].cut) << "tree " << i;
    // No frame runs between the two calls, so the three trees are still standing in the controller
    // as falling ones.
    EXPECT_EQ(axe->RemoveTrees(Px(50, 50)), 0) << "falling trees are not cut again";
    // Each call plays the swish, even the second one, which cuts nothing.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "CutSwish (loop)"), 2);
}

TEST_F(Axe, NoGroundUnderTheFingerCutsNothing) {
    TreeObjectInstance* tree = Plant(50, 50);
    tools->SelectTool(axe, false);
    island.noGround = true;
    // The tree is right under this finger, so only the lack of ground can spare it.
    auto finger = Finger(0, Px(50, 50), STTouchState::Press);
    Frame({finger});
    EXPECT_FALSE(tree->IsCutDown());
    EXPECT_TRUE(sounds.empty());
}

} // namespace
} // namespace Feldra::Runtime::Nature::ToolsTesting
