// DepthGroup: stacks objects one in front of the other along z at a fixed spacing, in order of
// addition, so that later additions draw in front (smaller z is nearer). Back is the group's own
// z; Front is where the next element goes. Removing an element can close the gap.
#pragma once

#include "framework/core/Export.h"

#include "framework/core/Utils/Objects/IDepthGroupElement.h"

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"

#include <vector>

namespace VumoUtils {

class FRAMEWORK_CORE_API DepthGroup : public engine::Component {
public:
    bool IsElementContainer = false; // elements become children of the group's object
    bool CompactOnRemove = false;    // re-space the others after a removal
    float Spacing = 0.0f;
    engine::Event<DepthGroup*, IDepthGroupElement*> OnAddElement;
    engine::Event<DepthGroup*, IDepthGroupElement*> OnRemoveElement;
    engine::Event<DepthGroup*, IDepthGroupElement*> OnSetElementDepth;

    // Leaves its current group first (this one too), then goes to the front.
    void AddElement(IDepthGroupElement* element);
    void RemoveElement(IDepthGroupElement* element);
    void SetElementDepth(IDepthGroupElement* element, float depth);
    float GetElementDepth(IDepthGroupElement* element) const;
    void CompactElements();
    void ParentElement(IDepthGroupElement* element);
    void DeparentElement(IDepthGroupElement* element);

    float Back();
    float Front();
    IDepthGroupElement* LastElement() const { return m_Elements.empty() ? nullptr : m_Elements.back(); }
    const std::vector<IDepthGroupElement*>& Elements() const { return m_Elements; }

    void OnDestroy() override;

private:
    engine::Ref<engine::Transform> OwnTransform();

    std::vector<IDepthGroupElement*> m_Elements;
    engine::Ref<engine::Transform> m_Transform;
};

} // namespace VumoUtils
