// The raise and dig tools: where and how strongly each step edits by the finger's speed, a resting
// finger editing nothing, the loop sound by ground, water and strength, and the selection sounds.
#include "games/nature/tools/DigTool.h"
#include "games/nature/tools/RaiseTool.h"
#include "games/nature/tools/tests/ToolsTestIsland.h"

#include "games/nature/ecosystem/BioGrid.h"

namespace Feldra::Runtime::Nature::ToolsTesting {
namespace {

using External::Zuduze::STTouchState;

// Drives the raise and dig tools with simulated finger strokes, then checks the edits that reached
// the test island and the sounds that were played. Stroke sends one whole touch through the scene,
// from the press to an empty frame after the release, so that strokes can follow one another
// within a test. The recorded edits and sounds pile up across strokes, so a test that loops over
// cases clears the lists it checks before each one.
class RaiseAndDig : public ToolsScene {
protected:
    // A finger pressed at `from` that moves by `step` map units every frame for `frames` frames.
    void Stroke(engine::Vector2 from, engine::Vector2 step, int frames) {
        auto finger = Finger(0, Px(from.x, from.y), STTouchState::Press);
        Frame({finger});
        finger->State = STTouchState::Hold;
        engine::Vector2 at = from;
        // The finger moves before its frame is run, so even the first of these frames has a full
        // step behind it: three frames give three moves.
        for (int i = 0; i < frames; ++i) {
            at += step;
            finger->Position = Px(at.x, at.y);
            Frame({finger});
        }
        finger->State = STTouchState::Release;
        Frame({finger});
        Frame({});
    }
};

// The expected distance ahead is four times the speed, up to 8, and the strength is half the
// speed, up to 1. At 1 unit a frame that gives 4 ahead at 0.5; at 4 units it would be 16 and 2,
// but the limits hold it at 8 and 1.
TEST_F(RaiseAndDig, EachStepEditsAheadOfTheFingerByItsSpeed) {
    const struct {
        const char* name;
        float speed; // map units a frame, along +x
        float ahead;
        float strength;
    } cases[] = {
        {"4 units a frame: 8 ahead at full strength", 4, 8, 1},
        {"2 units a frame: still full", 2, 8, 1},
        {"1 unit a frame: half", 1, 4, 0.5f},
        {"0.5 units a frame: 2 ahead at a quarter", 0.5f, 2, 0.25f},
    };
    auto raise = AddTool<RaiseTool>("Raise");
    Frames(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tools->SelectTool(raise, true);
        island.raises.clear();
        Stroke({40, 60}, {c.speed, 0}, 3);
        ASSERT_EQ(island.raises.size(), 3u) << "the press itself does not move";
        for (size_t i = 0; i < island.raises.size(); ++i) {
            // Counts i + 1 steps because the press makes no edit. At speed 1 the first edit comes
            // with the finger at 41 and lands at 45.
            const float fingerX = 40 + c.speed * static_cast<float>(i + 1);
            EXPECT_NEAR(island.raises[i].at.x, fingerX + c.ahead, 1e-3);
            EXPECT_NEAR(island.raises[i].at.y, 60, 1e-3);
            EXPECT_NEAR(island.raises[i].strength, c.strength, 1e-4);
            EXPECT_FLOAT_EQ(island.raises[i].radiance, 1);
            EXPECT_FLOAT_EQ(island.raises[i].smooth, 0.5f);
            EXPECT_FLOAT_EQ(island.raises[i].resistance, 0.5f);
        }
    }
}

// Each edit is a work event of every population the tool names, for the habitat grid under the
// finger; a resting finger's steps are none.
TEST_F(RaiseAndDig, EveryEditIsAWorkEventOfEachPopulationTheToolNames) {
    auto grid = engine::GameObject::Create("BioGrid")->AddComponent<BioGrid>();
    for (const char* name : {"Hares", "Beavers", "Birds"}) {
        auto population = std::make_shared<AnimalPopulation>();
        population->Name = name;
        grid->AnimalPopulations.push_back(population);
    }
    auto dig = AddTool<DigTool>("Dig");
    // "Unknown" has no population in the grid; it must not keep the edit from counting for the
    // names beside it.
    dig->AnimalPopulation = {"Hares", "Beavers", "Unknown"};
    Frames(1);
    tools->SelectTool(dig, true);
    Stroke({40, 60}, {1, 0}, 4);
    ASSERT_EQ(island.raises.size(), 4u);
    EXPECT_EQ(grid->FindPopulation("Hares")->TreeCount, 4);
    EXPECT_EQ(grid->FindPopulation("Beavers")->TreeCount, 4);
    EXPECT_EQ(grid->FindPopulation("Birds")->TreeCount, 0) << "not named by the tool";
    Stroke({40, 60}, {0, 0}, 5);
    EXPECT_EQ(grid->FindPopulation("Hares")->TreeCount, 4) << "a resting finger works nothing";
}

// Ten steps of 0.05 add up to 0.5, well over the threshold, so small moves must not be saved up
// from frame to frame. The tool is selected without the user flag because a user's selection would
// put its own sound in the list.
TEST_F(RaiseAndDig, AFingerThatDoesNotMoveEditsNothingAndPlaysNoLoop) {
    auto raise = AddTool<RaiseTool>("Raise");
    Frames(1);
    tools->SelectTool(raise, false);
    Stroke({50, 50}, {0.05f, 0}, 10); // under the 0.1 threshold each frame
    EXPECT_TRUE(island.raises.empty());
    EXPECT_TRUE(sounds.empty());
}

// The finger itself stays on the map; only the points ahead of it, 102 and 106, go over. Both
// edits are still made, pulled back to the edge instead of dropped.
TEST_F(RaiseAndDig, TheEditStaysInsideTheIsland) {
    auto raise = AddTool<RaiseTool>("Raise");
    Frames(1);
    tools->SelectTool(raise, false);
    Stroke({90, 50}, {4, 0}, 2); // 8 ahead of 94 and 98 lies past the edge
    ASSERT_EQ(island.raises.size(), 2u);
    for (const RaiseCall& r : island.raises) EXPECT_FLOAT_EQ(r.at.x, TestIsland::kSize);
}

TEST_F(RaiseAndDig, TheLoopFollowsTheGroundAndTheStrength) {
    const struct {
        const char* name;
        bool dig;
        engine::Vector2 from;
        const char* loop;
    } cases[] = {
        {"raising land", false, {60, 60}, "RaiseLoop (loop)"},
        {"digging land", true, {60, 60}, "DigLoop (loop)"},
        {"raising under water", false, {14, 20}, "WaterLoop (loop)"},
        {"digging under water", true, {14, 20}, "WaterLoop (loop)"},
    };
    engine::Ref<RaiseTool> raise = AddTool<RaiseTool>("Raise");
    engine::Ref<RaiseTool> dig = AddTool<DigTool>("Dig");
    dig->Strength = -1; // as its scene object sets it
    Frames(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tools->SelectTool(c.dig ? dig : raise, false);
        sounds.clear();
        island.raises.clear();
        Stroke(c.from, {1, 0}, 2);
        EXPECT_EQ(sounds, (std::vector<std::string>{c.loop, c.loop}));
        ASSERT_EQ(island.raises.size(), 2u);
        // The sign comes from the tool's Strength and the size from the speed: -1 times 0.5 gives
        // -0.5 for digging.
        EXPECT_NEAR(island.raises[0].strength, c.dig ? -0.5f : 0.5f, 1e-4) << "1 unit a frame: half strength";
    }
}

TEST_F(RaiseAndDig, OnlyTheUsersChoicePlaysTheSelectionSound) {
    engine::Ref<RaiseTool> raise = AddTool<RaiseTool>("Raise");
    engine::Ref<RaiseTool> dig = AddTool<DigTool>("Dig");
    tools->SelectTool(raise, false);
    tools->SelectTool(dig, false);
    EXPECT_TRUE(sounds.empty());
    tools->SelectTool(raise, true);
    tools->SelectTool(dig, true);
    EXPECT_EQ(sounds, (std::vector<std::string>{"SelectMountain", "SelectDig"}));
}

// Steps of 4 would edit at full strength if there were ground. Without it the controller's map
// point is the zero vector, which the tool must not take for the map corner at (0, 0).
TEST_F(RaiseAndDig, NoGroundUnderTheFingerMakesTheStepDoNothing) {
    auto raise = AddTool<RaiseTool>("Raise");
    Frames(1);
    tools->SelectTool(raise, false);
    island.noGround = true;
    Stroke({40, 40}, {4, 0}, 3);
    EXPECT_TRUE(island.raises.empty());
    EXPECT_EQ(raise->touchLastTouch, engine::Vector3(0));
}

} // namespace
} // namespace Feldra::Runtime::Nature::ToolsTesting
