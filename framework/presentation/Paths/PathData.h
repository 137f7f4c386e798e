// PathData: an authored, flattened polyline in a path's local plane: the vertices, a unit tangent
// per vertex (towards the next vertex; the last repeats the one before) and the cumulative length
// at each vertex. Read-only at run time. Stored as JSON with "$type": "VumoPaths.PathData" and the
// arrays "Vertices", "Tangents" (points as [x, y] or {"x", "y"}) and "Distances".
#pragma once

#include "framework/presentation/Export.h"

#include "framework/presentation/Paths/PathPoint.h"

#include "engine/core/ScriptableObject.h"

#include <vector>

namespace VumoPaths {

class FRAMEWORK_PRESENTATION_API PathData : public engine::ScriptableObject {
public:
    std::vector<engine::Vector2> Vertices;
    std::vector<engine::Vector2> Tangents;
    std::vector<float> Distances;

    // The last distance; 0 without vertices.
    float Length() const { return Distances.empty() ? 0.0f : Distances.back(); }
    // The nearest point of the polyline (earliest segment on a tie), without a path.
    PathPoint GetClosestPointOnPath(engine::Vector2 localPoint) const;
    // The point of the segment nearest to `point`.
    static engine::Vector2 ClosestPointOnLine(engine::Vector2 start, engine::Vector2 end, engine::Vector2 point);

    void Deserialize(const nlohmann::json& json) override;
};

} // namespace VumoPaths
