#pragma once

// The shaping station entered from the bench as a child reaches it, and the machine's panel
// controls found on its tool, for the shape machine's scene tests.

#include "games/sushi/scenes/tests/RestaurantSceneFixture.h"
#include "games/sushi/tools/ShapePanelControlButton.h"
#include "games/sushi/tools/ShapePanelControlLever.h"
#include "games/sushi/tools/Tool.h"
#include "games/sushi/tools/shaping/ShapeMachineControlPanel.h"
#include "games/sushi/tools/shaping/ShapePanelShapeSelector.h"
#include "games/sushi/tools/shaping/ShaperTool.h"

#include <gtest/gtest.h>

#include <vector>

namespace Maroki::sushi_testing {

// The panel, its lever, its shape selector and its push buttons, as the tool holds them.
struct ShapePanelControls {
    ShapeMachineControlPanel* panel = nullptr;
    ShapePanelControlLever* lever = nullptr;
    ShapePanelShapeSelector* selector = nullptr;
    std::vector<ShapePanelControlButton*> pushButtons;
};

inline ShapePanelControls FindShapePanelControls(const ShaperTool& tool) {
    ShapePanelControls c;
    for (const auto& gui : tool.shapeToolGUIs) {
        if (auto* p = dynamic_cast<ShapeMachineControlPanel*>(gui.get())) c.panel = p;
        if (auto* l = dynamic_cast<ShapePanelControlLever*>(gui.get())) c.lever = l;
        if (auto* s = dynamic_cast<ShapePanelShapeSelector*>(gui.get())) c.selector = s;
        if (auto* b = dynamic_cast<ShapePanelControlButton*>(gui.get())) c.pushButtons.push_back(b);
    }
    return c;
}

class ShapeMachineSceneFixture : public RestaurantSceneTest {
protected:
    // The kitchen opened, a tap on the bench's button into the shaping station, and its tool once
    // it is the selected one.
    void EnterShapingStation() {
        ASSERT_NO_FATAL_FAILURE(OpenFoodKitchen());
        ASSERT_NO_FATAL_FAILURE(EnterFromBench(StationType::FoodShaping));
        auto* tools = FindMaster<ToolManager>();
        ASSERT_TRUE(tools);
        ASSERT_TRUE(FramesUntil([&] { return tools->selectedToolType() == ToolType::ShaperTool; }, 3.0));
        tool = dynamic_cast<ShaperTool*>(tools->selectedTool());
        ASSERT_TRUE(tool);
    }

    ShaperTool* tool = nullptr; // the shaping station's, once EnterShapingStation has entered it
};

} // namespace Maroki::sushi_testing
