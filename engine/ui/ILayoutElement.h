// The layout contracts. An element answers minimum, preferred and flexible sizes per axis; a
// controller sets rectangles (a group its children's, a self controller its own); an ignorer
// takes its object out of its parent's layout. The layout pass asks all horizontal questions
// first (children before parents), then sets widths (parents before children), then does the
// same for heights, so heights may depend on widths (wrapped text).
#pragma once

#include "engine/ui/Export.h"

namespace engine {

class ENGINE_UI_API ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    // Negative answers mean "no opinion"; the layout takes another element's or 0.
    virtual float minWidth() const = 0;
    virtual float preferredWidth() const = 0;
    virtual float flexibleWidth() const = 0;
    virtual float minHeight() const = 0;
    virtual float preferredHeight() const = 0;
    virtual float flexibleHeight() const = 0;
    // Among several elements on one object, the highest priority with an opinion wins.
    virtual int layoutPriority() const = 0;
};

class ENGINE_UI_API ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// Sets its children's rectangles.
class ENGINE_UI_API ILayoutGroup : public virtual ILayoutController {};

// Sets its own rectangle (content size fitters).
class ILayoutSelfController : public virtual ILayoutController {};

class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

} // namespace engine
