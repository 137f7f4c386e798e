// MeshAnimationAsset: frames, outlines and boxes.
#include "games/ghost_house/kit/MeshAnimationAsset.h"

#include "engine/render/Mesh.h"

#include <cmath>
#include <limits>

namespace Wispen {

// The comparison is negated so that a NaN, which fails both tests, also takes the fallback:
// casting a NaN or an out-of-range value to int is undefined. The work is done in double because
// double holds both int limits exactly, which float does not. 2.5 gives 2 and 3.5 gives 4.
int intVector2::RoundToInt(float f) {
    const double r = std::nearbyint(static_cast<double>(f)); // the default rounding: halves to even
    if (!(r >= static_cast<double>(std::numeric_limits<int>::min()) &&
          r <= static_cast<double>(std::numeric_limits<int>::max())))
        return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

intVector2 intVector2::FromVector2(engine::Vector2 v) { return {RoundToInt(v.x), RoundToInt(v.y)}; }

int MeshAnimationAsset::frameCount() const {
    return static_cast<int>(useObjMeshes ? meshes.size() : meshAssets.size());
}

engine::Ref<engine::Mesh> MeshAnimationAsset::FrameMesh(int index) const {
    if (index < 0 || index >= frameCount()) return nullptr;
    const auto i = static_cast<size_t>(index);
    return useObjMeshes ? meshes[i] : MeshAsset::ToMesh(meshAssets[i]);
}

// A duration of 1 over 4 frames gives 0.25.
float MeshAnimationAsset::Interval() const {
    const int n = frameCount();
    return n > 0 ? duration / static_cast<float>(n) : 0.0f;
}

std::vector<engine::Vector2> MeshAnimationAsset::GetPolyColliderPoints(int index) const {
    if (index < 0 || index >= static_cast<int>(m_PolyColliderPointInts.size())) return {};
    std::vector<engine::Vector2> out;
    for (const intVector2& p : m_PolyColliderPointInts[static_cast<size_t>(index)]) out.push_back(p.ToVector2());
    return out;
}

bool MeshAnimationAsset::SetPolyColliderPoints(int index, const std::vector<engine::Vector2>& newPoints, int skip) {
    // The skip test has to come before the division below, which a skip of 0 would break.
    if (skip < 1 || index < 0 || index >= static_cast<int>(m_PolyColliderPointInts.size())) return false;
    std::vector<intVector2> outline;
    // The division rounds down: 10 points with skip 3 keep points 0, 3 and 6. A skip larger than
    // the list stores an empty outline and still returns true.
    const size_t count = newPoints.size() / static_cast<size_t>(skip);
    for (size_t i = 0; i < count; ++i)
        outline.push_back(intVector2::FromVector2(newPoints[i * static_cast<size_t>(skip)]));
    m_PolyColliderPointInts[static_cast<size_t>(index)] = std::move(outline);
    return true;
}

void MeshAnimationAsset::RecalculateBounds() {
    engine::Bounds b; // the zero box at the origin, which the result always holds
    // The choice rests on meshAssets being empty, not on useObjMeshes.
    if (!meshAssets.empty()) {
        for (const auto& frame : meshAssets)
            if (frame) b.Encapsulate(frame->Bounds());
    } else {
        for (const auto& mesh : meshes)
            if (mesh) b.Encapsulate(mesh->bounds());
    }
    bounds = b;
}

// The box is built locally and then replaces the old crop, so earlier values don't linger. Since
// it starts at the origin, crops spanning x from 2 to 5 give 0 to 5.
void MeshAnimationAsset::RecalculateCrop() {
    engine::Bounds b;
    for (const auto& frame : meshAssets)
        if (frame) b.Encapsulate(frame->Crop());
    crop = b;
}

} // namespace Wispen
