// ColliderTouchArea: a touch area whose rectangle must hit first, and then either the camera's
// ray through the point must hit one of the 3D colliders on the area's object or its active
// descendants (within twice the camera's far clip distance), or the point under it must lie in one
// of their 2D colliders. Disabled colliders take part: each is switched on for the test alone and
// gets its flag back. The collider lists are gathered at the first test and kept, unless IsDirty
// asks for fresh lists at every test.
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/Touch/TouchArea.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"

#include <vector>

namespace VumoTouch {

class FRAMEWORK_PRESENTATION_API ColliderTouchArea : public TouchArea {
public:
    ColliderTouchArea() = default;
    // A copy gathers the colliders of its own tree, not the original's.
    ColliderTouchArea(const ColliderTouchArea& other) : TouchArea(other), IsDirty(other.IsDirty) {}

    bool IsDirty = false;

    bool HitTest(const engine::Vector3& screenPoint) override;
    using TouchArea::HitTest;

private:
    bool HitTest3D(const engine::Vector3& screenPoint);
    bool HitTest2D(const engine::Vector3& screenPoint);
    const std::vector<engine::Ref<engine::Collider>>& Colliders();
    const std::vector<engine::Ref<engine::Collider2D>>& Colliders2D();

    std::vector<engine::Ref<engine::Collider>> m_Colliders;
    std::vector<engine::Ref<engine::Collider2D>> m_Colliders2D;
    bool m_HasColliders = false;
    bool m_HasColliders2D = false;
};

} // namespace VumoTouch
