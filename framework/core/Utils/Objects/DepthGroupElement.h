// DepthGroupElement: the component that makes its object stackable by a DepthGroup. When it is
// destroyed it leaves its group, so the group never stacks against an element that is gone.
#pragma once

#include "framework/core/Utils/Objects/DepthGroup.h"
#include "framework/core/Utils/Objects/IDepthGroupElement.h"

#include "engine/core/Component.h"

namespace VumoUtils {

class DepthGroupElement : public engine::Component, public IDepthGroupElement {
public:
    VumoUtils::DepthGroup* DepthGroup() const override { return m_DepthGroup; }
    void SetDepthGroup(VumoUtils::DepthGroup* group) override { m_DepthGroup = group; }
    engine::Ref<engine::Transform> Transform() override {
        if (!m_Transform) m_Transform = transform();
        return m_Transform;
    }
    void OnDestroy() override {
        if (m_DepthGroup) m_DepthGroup->RemoveElement(this);
    }

private:
    VumoUtils::DepthGroup* m_DepthGroup = nullptr;
    engine::Ref<engine::Transform> m_Transform;
};

} // namespace VumoUtils
