// LayoutUtility: the layout answers of a rect transform's object, combined over all the layout
// elements on it: the element with the highest priority that has an opinion (a value of 0 or
// more) decides; among equal priorities the largest value wins.
#pragma once

#include "engine/ui/Export.h"

#include "engine/core/Ref.h"

#include <functional>

namespace engine {

class ILayoutElement;
class RectTransform;

class ENGINE_UI_API LayoutUtility {
public:
    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    static float GetMinWidth(const RectTransform* rect);
    static float GetPreferredWidth(const RectTransform* rect);
    static float GetFlexibleWidth(const RectTransform* rect);
    static float GetMinHeight(const RectTransform* rect);
    static float GetPreferredHeight(const RectTransform* rect);
    static float GetFlexibleHeight(const RectTransform* rect);

    // The combined answer of `property`, `defaultValue` when no element has an opinion; the
    // element that decided is written to `source` when given.
    static float GetLayoutProperty(const RectTransform* rect,
                                   const std::function<float(const ILayoutElement&)>& property, float defaultValue,
                                   const ILayoutElement** source = nullptr);
};

} // namespace engine
