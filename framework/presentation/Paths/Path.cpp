// Sampling a path by distance.
#include "framework/presentation/Paths/Path.h"

#include <algorithm>

namespace VumoPaths {

namespace {

// The array search of the authoring runtime: the index of an equal entry, else the complement of
// the index of the first larger one.
int BinarySearch(const std::vector<float>& values, float value) {
    int lo = 0, hi = static_cast<int>(values.size()) - 1;
    while (lo <= hi) {
        int mid = lo + ((hi - lo) >> 1);
        float v = values[static_cast<size_t>(mid)];
        if (v == value) return mid;
        if (v < value) lo = mid + 1;
        else hi = mid - 1;
    }
    return ~lo;
}

} // namespace

PathPoint Path::GetPointAt(float distance) const {
    PathPoint point;
    point.SetPath(SelfRef<Path>());
    if (!m_Data || m_Data->Vertices.empty() || m_Data->Distances.size() != m_Data->Vertices.size()) return point;
    const PathData& data = *m_Data;
    int last = static_cast<int>(data.Vertices.size()) - 1;

    float d = std::clamp(distance, 0.0f, data.Length());
    int b = BinarySearch(data.Distances, d);
    if (b < 0) b = ~b;
    b = std::clamp(b, 0, last);
    int a = std::clamp(b - 1, 0, last);
    float da = data.Distances[static_cast<size_t>(a)], db = data.Distances[static_cast<size_t>(b)];
    float f = db == da ? 0.0f : std::clamp((d - da) / (db - da), 0.0f, 1.0f);

    engine::Vector2 va = data.Vertices[static_cast<size_t>(a)], vb = data.Vertices[static_cast<size_t>(b)];
    point.SetLocalPosition(va + (vb - va) * f);
    if (static_cast<size_t>(a) < data.Tangents.size()) point.SetLocalTangent(data.Tangents[static_cast<size_t>(a)]);
    point.SetDistance(d);
    return point;
}

} // namespace VumoPaths
