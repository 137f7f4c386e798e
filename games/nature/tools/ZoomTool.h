// ZoomTool: the magnifying glass. A finger grabs the lens and drags it over the island; let go
// after more than 0.25 s with the lens out over ground, the camera controller flies into the zoom
// view at the map point under the lens's centre and the ambience hears of the change. A shorter
// touch leaves the lens where it is; a lens let go over its button, or over no ground, goes back
// without zooming.
#pragma once

#include "games/nature/Export.h"
#include "games/nature/tools/NatureTool.h"

#include <functional>

namespace engine {
class Camera;
}

namespace Feldra::Runtime::Nature {

class IMagnifyingGlass;

class GAMES_NATURE_API ZoomTool : public NatureTool {
public:
    // A grab held this long or less does not zoom.
    static constexpr float kTapSeconds = 0.25f;

    // The lens and the interface camera (the scene fills them from the interface).
    IMagnifyingGlass* mag = nullptr;
    engine::Ref<engine::Camera> guiCam;
    // The time at which the lens was last grabbed.
    float touchTime = 0;

    // The zoom-in sequence toward a map point; empty: the camera controller's SwitchToZoomView.
    std::function<void(engine::Vector3 mapPos)> SwitchToZoomView;
    // Ambience.ViewChanged(toOverview): the zoom tool is one of its two callers.
    std::function<void(bool toOverview)> ViewChanged;

    void Selected(bool selectedByUser) override;
    void Unselected() override;
    void Begin(const STTouchRef& touch) override { GrabMagnifier(touch); }
    void BeginDrag(const STTouchRef& touch) override { GrabMagnifier(touch); }
    void Continue(const STTouchRef& touch) override { UpdateMag(touch); }
    void End() override;

    void GrabMagnifier(const STTouchRef& touch);
    void UpdateMag(const STTouchRef& touch);

private:
    void MoveLens(engine::Vector2 screen);
};

} // namespace Feldra::Runtime::Nature
