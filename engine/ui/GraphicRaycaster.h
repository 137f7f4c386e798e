// GraphicRaycaster: pointer hits on the graphics of the canvas on its object: every graphic
// that is a raycast target, drawn, under the point (with its raycast padding), not turned away
// from the viewer, and accepted by the filters above it (canvas groups, rect masks). Hits are
// reported topmost first; the event system orders them against other canvases by camera
// depth, overlay order and sorting order.
#pragma once

#include "engine/ui/Export.h"

#include "engine/ui/BaseRaycaster.h"

namespace engine {

class Canvas;

class ENGINE_UI_API GraphicRaycaster : public BaseRaycaster {
public:
    bool ignoreReversedGraphics() const { return m_IgnoreReversedGraphics; }
    void SetIgnoreReversedGraphics(bool v) { m_IgnoreReversedGraphics = v; }

    void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) override;
    Camera* eventCamera() const override;
    int sortOrderPriority() const override;
    int renderOrderPriority() const override;
    const BaseRaycaster* rootRaycaster() const override;

    Canvas* canvas() const;

private:
    bool m_IgnoreReversedGraphics = true;
};

} // namespace engine
