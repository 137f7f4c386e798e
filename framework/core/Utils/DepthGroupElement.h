// DepthGroupElement: the component that makes its object stackable by a DepthGroup.
#pragma once

#include "framework/core/Utils/IDepthGroupElement.h"

#include "engine/core/Component.h"

namespace VumoUtils {

// Keeps a plain pointer to the group it is given, which it never deletes, and looks up its
// transform on the first request, reusing that reference on later calls.
class DepthGroupElement : public engine::Component, public IDepthGroupElement {
public:
    VumoUtils::DepthGroup* DepthGroup() const override { return m_DepthGroup; }
    void SetDepthGroup(VumoUtils::DepthGroup* group) override { m_DepthGroup = group; }
    engine::Ref<engine::Transform> Transform() override {
        if (!m_Transform) m_Transform = transform();
        return m_Transform;
    }

private:
    // Null until SetDepthGroup is called.
    VumoUtils::DepthGroup* m_DepthGroup = nullptr;
    engine::Ref<engine::Transform> m_Transform;
};

} // namespace VumoUtils
