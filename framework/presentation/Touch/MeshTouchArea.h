// MeshTouchArea: a touch area whose rectangle must hit first and then the camera's ray through
// the point must hit one of the meshes on the area's object or its active descendants (both faces,
// within the camera's far clip distance). The mesh filters are gathered at the first test and
// kept, unless IsDirty asks for a fresh list at every test.
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/Touch/TouchArea.h"

#include "engine/render/MeshFilter.h"

#include <vector>

namespace VumoTouch {

class FRAMEWORK_PRESENTATION_API MeshTouchArea : public TouchArea {
public:
    MeshTouchArea() = default;
    // A copy gathers the mesh filters of its own tree, not the original's.
    MeshTouchArea(const MeshTouchArea& other) : TouchArea(other), IsDirty(other.IsDirty) {}

    bool IsDirty = false;

    bool HitTest(const engine::Vector3& screenPoint) override;
    using TouchArea::HitTest;

private:
    const std::vector<engine::Ref<engine::MeshFilter>>& MeshFilters();

    std::vector<engine::Ref<engine::MeshFilter>> m_MeshFilters;
    bool m_HasMeshFilters = false;
};

} // namespace VumoTouch
