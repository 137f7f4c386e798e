// IDepthGroupElement: something a DepthGroup can stack: the group it belongs to and its transform.
#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

namespace VumoUtils {

class DepthGroup;

class IDepthGroupElement {
public:
    virtual ~IDepthGroupElement() = default;
    virtual VumoUtils::DepthGroup* DepthGroup() const = 0;
    virtual void SetDepthGroup(VumoUtils::DepthGroup* group) = 0;
    virtual engine::Ref<engine::Transform> Transform() = 0;
};

} // namespace VumoUtils
