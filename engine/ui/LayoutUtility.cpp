// LayoutUtility: combining the layout answers of an object's elements.
#include "engine/ui/LayoutUtility.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <limits>

namespace engine {

// Scans the components of a rect transform's object and reduces their layout values to a single
// number. GetLayoutProperty does the work: the width and height getters hand it a lambda that
// picks the value to read, and the Size getters choose width for axis 0 and height for any other
// axis. Nothing is cached, so each query walks the component list again.
float LayoutUtility::GetLayoutProperty(const RectTransform* rect,
                                       const std::function<float(const ILayoutElement&)>& property, float defaultValue,
                                       const ILayoutElement** source) {
    // Cleared before the early returns, so the caller never reads a stale element when nothing
    // decides.
    if (source) *source = nullptr;
    // A null rect gives 0, whatever defaultValue is.
    if (!rect) return 0;
    GameObject* go = rect->gameObjectPtr();
    if (!go) return 0;
    float min = defaultValue;
    int maxPriority = std::numeric_limits<int>::min();
    for (auto& c : go->components()) {
        if (!c || c->IsDestroyed()) continue;
        auto* element = dynamic_cast<const ILayoutElement*>(c.get());
        if (!element) continue;
        // Disabled behaviours give no answers (the rect transform itself is never an element).
        if (!c->isActiveAndEnabled()) continue;
        int priority = element->layoutPriority();
        if (priority < maxPriority) continue;
        float value = property(*element);
        // This comes before maxPriority is raised, so an element without an opinion cannot hide a
        // lower one: with -1 at priority 5 and 40 at priority 1, the result is 40.
        if (value < 0) continue;
        if (priority > maxPriority) {
            min = value;
            maxPriority = priority;
            // A higher priority replaces the value even when its own is smaller: 10 at priority 2
            // beats 90 at priority 1.
            if (source) *source = element;
        } else if (value > min) {
            min = value;
            if (source) *source = element;
        }
    }
    return min;
}

float LayoutUtility::GetMinWidth(const RectTransform* rect) {
    return GetLayoutProperty(
        rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0);
}
float LayoutUtility::GetPreferredWidth(const RectTransform* rect) {
    // Preferred never falls below minimum: minimum 80 and preferred 50 give 80. The two queries
    // are separate, so different elements may decide them.
    return std::max(GetLayoutProperty(
                        rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0),
                    GetLayoutProperty(
                        rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0));
}
float LayoutUtility::GetFlexibleWidth(const RectTransform* rect) {
    return GetLayoutProperty(
        rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0);
}
float LayoutUtility::GetMinHeight(const RectTransform* rect) {
    return GetLayoutProperty(
        rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0);
}
float LayoutUtility::GetPreferredHeight(const RectTransform* rect) {
    return std::max(GetLayoutProperty(
                        rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0),
                    GetLayoutProperty(
                        rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0));
}
float LayoutUtility::GetFlexibleHeight(const RectTransform* rect) {
    return GetLayoutProperty(
        rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetMinWidth(rect) : GetMinHeight(rect);
}
float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetPreferredWidth(rect) : GetPreferredHeight(rect);
}
float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetFlexibleWidth(rect) : GetFlexibleHeight(rect);
}

} // namespace engine
