// Path data: reading the authored arrays and the closest point of the polyline.
#include "framework/presentation/Paths/PathData.h"

#include "engine/core/TypeOf.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <stdexcept>

namespace VumoPaths {

// Called by RegisterFrameworkPresentation() (framework/presentation/RegisterFrameworkPresentation.cpp).
void RegisterPathData() { engine::TypeRegistry::Register<PathData>(); }

namespace {

// Turns authored JSON into the polyline arrays and projects a local point onto that polyline.
// Deserialize reads the three arrays through shared helpers that throw on a wrong shape. The
// closest-point search then walks the segments and uses one index for a segment's start vertex,
// tangent and start distance, so the arrays need to run in parallel.
engine::Vector2 ReadPoint(const nlohmann::json& j) {
    if (j.is_array() && j.size() >= 2) return {j[0].get<float>(), j[1].get<float>()};
    if (j.is_object()) return {j.value("x", 0.0f), j.value("y", 0.0f)};
    throw std::runtime_error("a path point must be [x, y] or {\"x\", \"y\"}");
}

const nlohmann::json& Array(const nlohmann::json& j, const char* name) {
    // Static because the function returns a reference, which must stay valid after the call for a
    // missing or null array.
    static const nlohmann::json empty = nlohmann::json::array();
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return empty;
    if (!it->is_array()) throw std::runtime_error(std::string("\"") + name + "\" must be an array");
    return *it;
}

} // namespace

void PathData::Deserialize(const nlohmann::json& json) {
    Vertices.clear();
    Tangents.clear();
    Distances.clear();
    for (auto& v : Array(json, "Vertices")) Vertices.push_back(ReadPoint(v));
    for (auto& t : Array(json, "Tangents")) Tangents.push_back(ReadPoint(t));
    for (auto& d : Array(json, "Distances")) Distances.push_back(d.get<float>());
}

engine::Vector2 PathData::ClosestPointOnLine(engine::Vector2 start, engine::Vector2 end, engine::Vector2 point) {
    engine::Vector2 segment = end - start;
    float length = glm::length(segment);
    // A segment of almost no length gets a zero direction, so the projection below is 0 and the
    // start is returned.
    engine::Vector2 u = length > 1e-5f ? segment / length : engine::Vector2{0.0f};
    float s = glm::dot(point - start, u);
    if (s <= 0.0f) return start;
    if (s >= length) return end;
    return start + u * s;
}

// For vertices (0, 0), (4, 0), (4, 3) with distances 0, 4, 7 and the point (5, 1), the first
// segment gives (4, 0) at about 1.41 and the second (4, 1) at 1; the result has distance 4 + 1 =
// 5. Fewer than two vertices give a default point.
PathPoint PathData::GetClosestPointOnPath(engine::Vector2 localPoint) const {
    PathPoint result;
    float best = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i + 1 < Vertices.size(); ++i) {
        engine::Vector2 c = ClosestPointOnLine(Vertices[i], Vertices[i + 1], localPoint);
        float distance = glm::distance(c, localPoint);
        if (distance < best) {
            best = distance;
            result.SetLocalPosition(c);
            result.SetLocalTangent(i < Tangents.size() ? Tangents[i] : engine::Vector2{0.0f});
            result.SetDistance((i < Distances.size() ? Distances[i] : 0.0f) + glm::distance(Vertices[i], c));
        }
    }
    return result;
}

} // namespace VumoPaths
