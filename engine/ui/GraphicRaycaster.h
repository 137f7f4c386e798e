// GraphicRaycaster: pointer hits on the graphics of the canvas on its object: every graphic
// that is a raycast target, drawn, under the point (with its raycast padding), not turned away
// from the viewer, and accepted by the filters above it (canvas groups, rect masks). Hits are
// reported topmost first; the event system orders them against other canvases by camera
// depth, overlay order and sorting order.
//
// A canvas seen through a camera (camera or world space) is hit where the ray from the camera
// through the pointer meets each graphic's plane, and only when that camera shows its layer. With
// `blockingObjects` set, 3-D and/or 2-D colliders of `blockingMask`'s layers that the same ray
// meets first, within the camera's far plane, hide the graphics behind them from the pointer (a
// wall in front of a sign).
#pragma once

#include "engine/ui/Export.h"

#include "engine/ui/BaseRaycaster.h"

namespace engine {

class Canvas;

class ENGINE_UI_API GraphicRaycaster : public BaseRaycaster {
public:
    // Which colliders in front of the canvas stop the pointer; never for screen overlays.
    enum class BlockingObjects { None = 0, TwoD = 1, ThreeD = 2, All = 3 };

    bool ignoreReversedGraphics() const { return m_IgnoreReversedGraphics; }
    void SetIgnoreReversedGraphics(bool v) { m_IgnoreReversedGraphics = v; }
    BlockingObjects blockingObjects() const { return m_BlockingObjects; }
    void SetBlockingObjects(BlockingObjects v) { m_BlockingObjects = v; }
    // The layers whose colliders block (all of them unless set).
    int blockingMask() const { return m_BlockingMask; }
    void SetBlockingMask(int mask) { m_BlockingMask = mask; }

    void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) override;
    Camera* eventCamera() const override;
    int sortOrderPriority() const override;
    int renderOrderPriority() const override;
    const BaseRaycaster* rootRaycaster() const override;

    Canvas* canvas() const;

private:
    // How far along the ray the first blocking collider lies (infinite when none does).
    float BlockingDistance(const Camera& cam, const Ray& ray) const;

    bool m_IgnoreReversedGraphics = true;
    BlockingObjects m_BlockingObjects = BlockingObjects::None;
    int m_BlockingMask = ~0;
};

} // namespace engine
