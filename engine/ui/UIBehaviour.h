// UIBehaviour: the base of every canvas component. Rect transforms tell the components on their
// object about size, parent and child changes through these hooks, so layout and graphics can
// mark themselves dirty without polling.
#pragma once

#include "engine/ui/Export.h"

#include "engine/core/Component.h"

namespace engine {

class RectTransform;

class ENGINE_UI_API UIBehaviour : public Component {
public:
    // Active in the hierarchy and enabled (and woken).
    virtual bool IsActive() const { return isActiveAndEnabled(); }

    // The object's rect transform; null when the object has a plain transform.
    Ref<RectTransform> rectTransform() const;
    RectTransform* rectTransformPtr() const;

    // Hooks called by the object's rect transform and by canvases.
    virtual void OnRectTransformDimensionsChange() {}
    virtual void OnTransformParentChanged() {}
    virtual void OnTransformChildrenChanged() {}
    virtual void OnCanvasHierarchyChanged() {}
    virtual void OnCanvasGroupChanged() {}
};

} // namespace engine
