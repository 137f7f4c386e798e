// What the interface asks of the parts around it (the camera controller's view switches, the tool
// controller, the globe, the sound table, the ambience and the light cycle), handed in by the
// scene that assembles the game. An empty hook is skipped, so a part that is not there yet (or a
// test that does not need it) costs nothing. The touch record is the one the interface reads.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <functional>
#include <memory>
#include <vector>

namespace Feldra::Runtime::Gui {

// One finger as the touch dispatcher hands it on: a handler claims it by setting Used.
enum class GuiTouchState { Press = 0, Release = 1, Cancel = 2 };
struct GuiTouch {
    int Index = 0;
    engine::Vector2 Position{0, 0};
    engine::Vector2 StartPosition{0, 0};
    GuiTouchState State = GuiTouchState::Press;
    bool Used = false;
    int HolderLayer = 0;
};
using TouchRef = std::shared_ptr<GuiTouch>;
using TouchList = std::vector<TouchRef>;

// A tool as the bars hold it: the tool component on the bar's own scene object.
using ToolRef = engine::Ref<engine::Component>;

struct GuiHooks {
    // The camera controller's switches.
    std::function<void()> HomeScreenToOverView;
    std::function<void()> OverViewToHome;
    std::function<void()> ZoomViewToOverView;
    // Whether the game's touch dispatcher runs (it does not during view changes).
    std::function<bool()> TouchDispatcherRunning;
    // The globe rotation's Enable and Disable.
    std::function<void(bool enabled)> SetGlobeRotation;
    // Plays the named effect of the game's sound table.
    std::function<void(const char* effect)> PlayEffect;
    std::function<void(bool toOverview)> AmbienceViewChanged;
    // The light cycle's ScrollTime (0 does nothing).
    std::function<void(float amount)> ScrollTime;
    // The touch dispatcher at the lowest priority: the logo's drag listens there.
    std::function<void(std::function<void(TouchList&)>* callback)> AddToolTouchDelegate;
    std::function<void(std::function<void(TouchList&)>* callback)> RemoveTouchDelegate;

    // The tool controller.
    std::function<void(const ToolRef& tool, bool selectedByUser)> SelectTool;
    std::function<void(const TouchRef& touch)> BeginDrag;
    std::function<ToolRef()> CurrentTool;
    // The tree tool: whether a tool is one, its brush (a tree kind) and choosing one.
    std::function<bool(const ToolRef& tool)> IsTreeTool;
    std::function<bool(const ToolRef& tool)> IsCameraTool;
    std::function<int(const ToolRef& tool)> SelectedBrush;
    std::function<void(const ToolRef& tool, int treeKind)> SelectBrush;
};

} // namespace Feldra::Runtime::Gui
