// Path: the component that carries a PathData and samples it by distance.
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/Paths/PathData.h"
#include "framework/presentation/Paths/PathPoint.h"

#include "engine/core/Component.h"

namespace VumoPaths {

class FRAMEWORK_PRESENTATION_API Path : public engine::Component {
public:
    const engine::Ref<PathData>& Data() const { return m_Data; }
    void SetData(engine::Ref<PathData> data) { m_Data = std::move(data); }

    // The point at that distance (clamped to the path's length). At a vertex k > 0 it carries the
    // tangent of vertex k - 1. Needs data with at least one vertex.
    PathPoint GetPointAt(float distance) const;

private:
    engine::Ref<PathData> m_Data;
};

} // namespace VumoPaths
