// CanvasUpdateRegistry: the per-frame canvas update. Elements queue themselves for a layout
// rebuild or a graphic rebuild; once per frame, after the late updates and before drawing, the
// queued layouts are rebuilt (shallowest first) and the queued graphics fill their vertices.
// Canvas::ForceUpdateCanvases runs the same update on demand.
#pragma once

#include "engine/ui/Export.h"

#include "engine/core/Ref.h"

namespace engine {

class Transform;

enum class CanvasUpdate { Prelayout = 0, Layout = 1, PostLayout = 2, PreRender = 3, LatePreRender = 4 };

class ICanvasElement {
public:
    virtual ~ICanvasElement() = default;
    virtual void Rebuild(CanvasUpdate executing) = 0;
    // The transform the element works on; used to order layout rebuilds by depth.
    virtual Transform* elementTransform() const = 0;
    virtual void LayoutComplete() {}
    virtual void GraphicUpdateComplete() {}
    // True once the element's component is gone: it is dropped from the queues.
    virtual bool IsDestroyedElement() const = 0;
};

class ENGINE_UI_API CanvasUpdateRegistry {
public:
    // False when the element is already queued. Elements queued while layouts are being rebuilt
    // wait for the next update.
    static bool RegisterCanvasElementForLayoutRebuild(ICanvasElement* element);
    static bool RegisterCanvasElementForGraphicRebuild(ICanvasElement* element);
    static void UnRegisterCanvasElementForRebuild(ICanvasElement* element);
    static bool IsRebuildingLayout();
    static bool IsRebuildingGraphics();

    // Runs the update now (layouts, then graphics). Installed as a frame hook by the
    // first canvas; runs every frame after LateUpdate.
    static void PerformUpdate();
    static void Install();

    // Empties the queues (tests, engine reset).
    static void Clear();
};

} // namespace engine
