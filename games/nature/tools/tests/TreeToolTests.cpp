// The tree tool over the real tree controller on the test island: one tree per brush delay on the
// brush's rim while the finger moves over land, none over water, the brush's own trees grown and
// others' not, the brush choice, and the brushes that cannot plant.
#include "games/nature/tools/TreeTool.h"

#include "games/nature/ecosystem/BioGrid.h"
#include "games/nature/tools/tests/ToolsTestIsland.h"
#include "games/nature/world/CollisionRefObject.h"
#include "games/nature/world/TreeController.h"

#include "engine/core/Time.h"

namespace Feldra::Runtime::Nature::ToolsTesting {
namespace {

using External::Zuduze::STTouchState;

constexpr double kPlantDt = 1.0 / 240.0;

// An authored filter with no tests that passes, as the small-screen filter on a small screen.
engine::Ref<External::Zuduze::DeviceLockFilter> SmallScreenPasses() {
    auto filter = External::Zuduze::ReadDeviceLockFilterText(R"({"androidPass": true})", "small screen");
    EXPECT_TRUE(filter && filter->Passed());
    return filter;
}

class BrushTool : public ToolsScene {
protected:
    void SetUp() override {
        ToolsScene::SetUp();
        std::vector<std::shared_ptr<TreeBrush>> brushes;
        for (int kind = 0; kind < kTreeCategoryCount; ++kind)
            brushes.push_back(MakeBrush(static_cast<TreeCategory>(kind), 0.05f));
        trees = AddTreeController(brushes);
        tool = AddTool<TreeTool>("TreeTool");
        Frames(1);
    }

    // A planted tree, where the finger was when it was planted, and when.
    struct Planting {
        engine::Vector2 finger;
        double time;
    };
    // A finger pressed at `from` and moved by `step` a frame for `seconds`; what was planted.
    std::vector<Planting> Hold(engine::Vector2 from, engine::Vector2 step, double seconds) {
        std::vector<Planting> planted;
        auto finger = Finger(0, Px(from.x, from.y), STTouchState::Press);
        engine::Vector2 at = from;
        int count = tool->PlantedCount();
        for (double t = 0; t < seconds; t += kPlantDt) {
            Frame({finger}, kPlantDt);
            if (tool->PlantedCount() != count) planted.push_back({at, engine::Time::timeAsDouble()});
            count = tool->PlantedCount();
            finger->State = STTouchState::Hold;
            at += step;
            finger->Position = Px(at.x, at.y);
        }
        finger->State = STTouchState::Release;
        Frame({finger}, kPlantDt);
        Frame({}, kPlantDt);
        return planted;
    }
    std::vector<TreeObjectInstance*> TreesNear(engine::Vector2 p, float radius) {
        std::vector<TreeObjectInstance*> out;
        for (CollisionKey key : island.AllCollisionsMasked(p, radius, VegetationMask::Tree))
            if (auto* tree = dynamic_cast<TreeObjectInstance*>(CollisionRefObject::GetByPtr(key)))
                if (std::find(out.begin(), out.end(), tree) == out.end()) out.push_back(tree);
        return out;
    }

    engine::Ref<TreeController> trees;
    engine::Ref<TreeTool> tool;
};

TEST_F(BrushTool, AMovingFingerOnLandPlantsOneTreePerDelayOnTheBrushRim) {
    const struct {
        const char* name;
        bool smallScreen;
        double delay;
    } cases[] = {
        {"a large screen", false, 0.1},
        {"a small screen", true, 0.08},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tool->SmallScreenFilter = c.smallScreen ? SmallScreenPasses() : nullptr;
        tools->SelectTool(tool, true);
        const float row = c.smallScreen ? 70.0f : 40.0f;
        const std::vector<Planting> planted = Hold({30, row}, {0.1f, 0}, 1.0);
        ASSERT_GE(planted.size(), 8u);
        ASSERT_LE(planted.size(), static_cast<size_t>(1.0 / c.delay) + 1);
        for (size_t i = 1; i < planted.size(); ++i) {
            const double gap = planted[i].time - planted[i - 1].time;
            EXPECT_GE(gap, c.delay - 1e-6) << "tree " << i;
            EXPECT_LT(gap, c.delay + 2 * kPlantDt) << "tree " << i;
        }
        // Each tree stands on the rim: brush radius 4 less the model's radius 0.05.
        for (const Planting& p : planted) {
            const auto near = TreesNear(p.finger, 4.5f);
            const bool onRim = std::any_of(near.begin(), near.end(), [&](TreeObjectInstance* tree) {
                const float d = glm::distance(engine::Vector2(tree->Positions.x, tree->Positions.z), p.finger);
                return std::fabs(d - 3.95f) < 1e-3f;
            });
            EXPECT_TRUE(onRim) << "at " << p.finger.x;
        }
    }
}

TEST_F(BrushTool, OverWaterNothingIsPlanted) {
    tools->SelectTool(tool, true);
    sounds.clear();
    const std::vector<Planting> planted = Hold({20, 20}, {0, 0}, 1.0); // the lake's middle, radius 10
    EXPECT_TRUE(planted.empty());
    EXPECT_TRUE(TreesNear({20, 20}, 10).empty());
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "TreePlanted"), 0);
    const auto splashes = std::count(sounds.begin(), sounds.end(), "PlantTreeInWater");
    EXPECT_GE(splashes, 11); // every 20th of 240 frames
    EXPECT_LE(splashes, 13);
}

TEST_F(BrushTool, TheBrushGrowsItsOwnTreesUnderTheFingerAndNoOthers) {
    tools->SelectTool(tool, false);
    const TreeBrush* pine = trees->treeBrushes[0].get();
    const TreeBrush* oak = trees->treeBrushes[4].get();
    TreeObjectInstance* own = trees->PlaceTree({60, 60}, pine, pine->Trees[0], false);
    TreeObjectInstance* other = trees->PlaceTree({61, 60}, oak, oak->Trees[0], false);
    ASSERT_TRUE(own && other);
    const float ownBefore = own->Growth, otherBefore = other->Growth;
    Hold({60, 61}, {0, 0}, 0.5);
    EXPECT_GT(own->Growth, ownBefore);
    EXPECT_FLOAT_EQ(other->Growth, otherBefore);
}

// A tree of the brush that reaches its full size under the finger is one work event of the brush's
// population; growing on toward it, or standing grown, is none.
TEST_F(BrushTool, ATreeGrownToItsFullSizeIsAWorkEventOfItsBrushsPopulation) {
    auto grid = engine::GameObject::Create("BioGrid")->AddComponent<BioGrid>();
    auto birds = std::make_shared<AnimalPopulation>();
    birds->Name = "Birds";
    grid->AnimalPopulations = {birds};
    trees->treeBrushes[0]->animalPopulation = "Birds";
    Frames(1);
    tools->SelectTool(tool, false);
    const TreeBrush* pine = trees->treeBrushes[0].get();
    TreeObjectInstance* first = trees->PlaceTree({60, 60}, pine, pine->Trees[0], false);
    TreeObjectInstance* second = trees->PlaceTree({61, 61}, pine, pine->Trees[0], false);
    ASSERT_TRUE(first && second);
    AnimalPopulationInstance* state = grid->FindPopulation("Birds");
    ASSERT_NE(state, nullptr);
    // The tool plants a tree of its own as each hold begins; it grows under the finger too.
    auto grown = [&] {
        int n = 0;
        for (TreeObjectInstance* tree : TreesNear({60, 61}, 8)) n += tree->Growth >= tree->MaxGrowth;
        return n;
    };
    Hold({60, 61}, {0, 0}, 0.05);
    EXPECT_EQ(grown(), 0);
    EXPECT_EQ(state->TreeCount, 0) << "still growing";
    Hold({60, 61}, {0, 0}, 0.5);
    EXPECT_GE(grown(), 2);
    EXPECT_EQ(state->TreeCount, grown()) << "one event for each tree grown";
    // Held again: the grown trees are no further work, the newly planted ones add as they grow.
    Hold({60, 61}, {0, 0}, 0.5);
    EXPECT_EQ(state->TreeCount, grown());
}

TEST_F(BrushTool, TheBrushChoiceKeepsTheBrushForNoneAndUnknownKinds) {
    tools->SelectTool(tool, false);
    EXPECT_EQ(tool->SelectedBrush(), TreeCategory::Pine) << "the default brush";
    const struct {
        TreeCategory choice;
        TreeCategory brush;
    } cases[] = {
        {TreeCategory::Oak, TreeCategory::Oak},
        {TreeCategory::None, TreeCategory::Oak},
        {static_cast<TreeCategory>(9), TreeCategory::Oak},
        {static_cast<TreeCategory>(-5), TreeCategory::Oak},
        {TreeCategory::Birch, TreeCategory::Birch},
    };
    for (const auto& c : cases) {
        sounds.clear();
        tool->SelectBrush(c.choice);
        EXPECT_EQ(tool->SelectedBrush(), c.brush) << static_cast<int>(c.choice);
        EXPECT_EQ(sounds, std::vector<std::string>{"SelectTreeType"});
    }
    tools->SelectTool(nullptr, false);
    tools->SelectTool(tool, false);
    EXPECT_EQ(tool->SelectedBrush(), TreeCategory::Birch) << "kept across selections";
}

TEST_F(BrushTool, ABrushThatCannotPlantPlantsNothingAndSaysSoOnce) {
    const struct {
        const char* name;
        int defaultBrush;
        bool emptyBrush;
    } cases[] = {
        {"a default brush past the list", 7, false},
        {"a negative default brush", -1, false},
        {"a brush without models", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        logs.clear();
        auto fresh = AddTool<TreeTool>("Fresh");
        fresh->DefaultBrush = c.defaultBrush;
        if (c.emptyBrush) trees->treeBrushes[0]->Trees.clear();
        Frames(1);
        tools->SelectTool(fresh, true);
        const int planted = fresh->PlantedCount();
        auto finger = Finger(0, Px(50, 80), STTouchState::Press);
        for (int i = 0; i < 30; ++i) {
            Frame({finger}, kPlantDt);
            finger->State = STTouchState::Hold;
        }
        EXPECT_EQ(fresh->PlantedCount(), planted);
        EXPECT_TRUE(TreesNear({50, 80}, 5).empty());
        EXPECT_EQ(CountLogs(engine::LogType::Warning, "TreeTool"), 1);
        finger->State = STTouchState::Release;
        Frame({finger}, kPlantDt);
        Frame({}, kPlantDt);
        tools->Disable();
    }
}

TEST_F(BrushTool, LeavingTheToolOrTouchingTheIslandHidesTheTreeBar) {
    int hidden = 0;
    tool->HideTreeBar = [&] { ++hidden; };
    tools->SelectTool(tool, true);
    EXPECT_EQ(hidden, 0);
    Hold({60, 30}, {0, 0}, 0.05);
    EXPECT_EQ(hidden, 1) << "Begin";
    tools->SelectTool(nullptr, true);
    EXPECT_EQ(hidden, 2) << "Unselected";
}

} // namespace
} // namespace Feldra::Runtime::Nature::ToolsTesting
