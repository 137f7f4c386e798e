// Geometry from a path (see MeshAlongPath.h).
#include "games/sushi/paths/MeshAlongPath.h"

#include "games/sushi/paths/Spline.h"
#include "games/sushi/paths/SplineExtensions.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

#include <algorithm>
#include <cmath>

namespace Maroki {

namespace {

using engine::Vector2;
using engine::Vector3;

constexpr int kMaxCopies = 10000;

// Each row holds a reference point in the base mesh's UV square, the V at the start and at the end
// of its range, and the vertex axis that runs through that range (0 for x, 1 for y).
const UVRemap kUVRemaps[4] = {
    {{0.0f, 0.5f}, 0.25f, 0.0f, 1},
    {{0.5f, 1.0f}, 0.75f, 1.0f, 0},
    {{1.0f, 0.5f}, 0.5f, 0.75f, 1},
    {{0.5f, 0.5f}, 0.5f, 0.25f, 0},
};

// Picks the row whose reference point is nearest to the vertex's UV, then maps the vertex's place
// within the bounds onto that row's range. UV (0.1, 0.5) picks the first row; a vertex halfway up
// in y then gets 0.25 + (0 - 0.25) * 0.5 = 0.125.
float ComputeUVY(const Vector3& vert, const Vector2& uv, const engine::Bounds& bounds) {
    int best = 0;
    float bestDistance = glm::length(uv - kUVRemaps[0].referencePoint);
    for (int i = 1; i < 4; ++i) {
        const float d = glm::length(uv - kUVRemaps[i].referencePoint);
        // The strict comparison leaves a tie with the earlier row. UV (1, 1), which Rebuild passes
        // when the base mesh has too few UVs, is 0.5 from both the second and the third row and
        // takes the second.
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    const UVRemap& remap = kUVRemaps[best];
    const int d = remap.mappingDimension;
    // Extents are half sizes, hence the doubling. A mesh flat along this axis has size 0 and gets
    // the start offset instead of a division by zero.
    const float size = 2.0f * bounds.extents[d];
    const float u =
        size > 0.0f ? engine::Mathf::Clamp01((vert[d] - (bounds.center[d] - bounds.extents[d])) / size) : 0.0f;
    return remap.startOffset + (remap.endOffset - remap.startOffset) * u;
}

// Check returns an empty string for a usable path and the fault otherwise. Both builders ask here
// before they evaluate a single point; `who` tells their log lines apart.
bool Usable(const engine::Ref<PlaygroundSpline>& path, const char* who) {
    if (!path) return false;
    if (const std::string fault = path->Check(); !fault.empty()) {
        engine::Debug::LogError(std::string(who) + ": the path is refused: " + fault);
        return false;
    }
    return true;
}

} // namespace

// ---- CubicBezier ----

float CubicBezier::CubicBezierEvaluator1D(float p0, float p1, float p2, float p3, float t) {
    // The four weights add up to 1 for any t, for example 0.125, 0.375, 0.375 and 0.125 at t =
    // 0.5. At t = 0 the result is p0 and at t = 1 it is p3; outside that range the curve is
    // extrapolated.
    const float o = 1.0f - t;
    return o * o * o * p0 + 3.0f * o * o * t * p1 + 3.0f * o * t * t * p2 + t * t * t * p3;
}

Vector2 CubicBezier::CubicBezierEvaluator2D(const Vector2& p0, const Vector2& p1, const Vector2& p2, const Vector2& p3,
                                            float t) {
    const float o = 1.0f - t;
    return o * o * o * p0 + 3.0f * o * o * t * p1 + 3.0f * o * t * t * p2 + t * t * t * p3;
}

Vector3 CubicBezier::CubicBezierEvaluator3D(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                                            float t) {
    const float o = 1.0f - t;
    return o * o * o * p0 + 3.0f * o * o * t * p1 + 3.0f * o * t * t * p2 + t * t * t * p3;
}

// ---- MeshFollowPath ----

MeshFollowPath::MeshFollowPath(const MeshFollowPath& o)
    : engine::Component(o), baseMesh(o.baseMesh), path(o.path), offset(o.offset), scale(o.scale),
      distributionMode(o.distributionMode), temporalInterval(o.temporalInterval), spatialInterval(o.spatialInterval) {}

void MeshFollowPath::Start() {
    // The game plays: the mesh already built is what shows; nothing more is rebuilt.
    SetEnabled(false);
}

void MeshFollowPath::Update() {
    if (!path) return;
    // A changed hash only raises the flag. The flag stays up while there is no base mesh, so a
    // change seen in that time still leads to a rebuild once one is set.
    if (path->lastChangeHash != _splineChangeHash) {
        _splineChangeHash = path->lastChangeHash;
        _triggerUpdate = true;
    }
    if (!baseMesh || !_triggerUpdate) return;
    // Cleared before the rebuild, so a refused path is not tried and logged again on every update,
    // only after the next change or UpdateMesh call.
    _triggerUpdate = false;
    Rebuild();
}

float MeshFollowPath::GetNextTime(float time) {
    if (distributionMode == MeshDistributionMode::TemporalDistributed) {
        // The result may pass 1, for example 0.95 + 0.1 = 1.05; GetTRS and the loop in Rebuild
        // limit it. The lower clamp keeps each step moving forward.
        return time + std::clamp(temporalInterval, 0.001f, 1.0f);
    }
    const float interval = std::clamp(spatialInterval, 0.001f, 10.0f);
    Vector3 p = path->GetPoint(time);
    float walked = 0.0f;
    // Adds up short chords until the interval is covered, so a copy overshoots it by at most one
    // 0.001 step. The limit on `time` ends the walk where the path runs out or its points
    // coincide.
    while (walked < interval && time <= 1.0f) {
        time += 0.001f;
        const Vector3 q = path->GetPoint(time);
        walked += glm::length(q - p);
        p = q;
    }
    return time;
}

engine::Matrix4x4 MeshFollowPath::GetTRS(float t, float zScale) {
    // Vertices of the last copy whose parameter lies past the end all get the frame at 0.9999, so
    // that part of the copy is flattened onto the end of the path.
    t = std::min(t, MAX_CLAMPED_VALUE);
    const Vector3 direction = path->GetDirection(t, true);
    // A zero direction gives no heading to look along, so the rotation falls back to identity.
    const engine::Quaternion rotation =
        glm::dot(direction, direction) > 0.0f ? engine::Quat::LookRotation(direction) : engine::Quat::identity;
    return engine::TRS(path->GetPoint(t), rotation, {1.0f, 1.0f, zScale});
}

engine::Ref<engine::Mesh> MeshFollowPath::Rebuild() {
    // Cleared before the checks, so after a refused rebuild CopyStarts is empty and does not show
    // the copies of an earlier one.
    m_CopyStarts.clear();
    if (!baseMesh || !Usable(path, "mesh along a path")) return nullptr;
    const auto& baseVertices = baseMesh->vertices();
    const auto& baseNormals = baseMesh->normals();
    const auto& baseColours = baseMesh->colors32();
    const auto& baseUVs = baseMesh->uv();
    const std::vector<int> baseTriangles = baseMesh->triangles();
    const engine::Bounds bounds = baseMesh->bounds();
    auto own = transform();
    // Path points are taken as world positions. The offset is added in world space first, then the
    // result is brought into this object's space, so the object's own transform does not move the
    // mesh a second time.
    const engine::Matrix4x4 placement = (own ? own->worldToLocalMatrix() : engine::Matrix4x4(1.0f)) *
                                        engine::TRS(offset, engine::Quat::identity, Vector3(1.0f));

    // Path parameter to the fraction of the path's length.
    const int n = path->NodeCount();
    // Twenty samples per node, held as two parallel arrays: the parameter, and the length walked
    // up to it. The first UV is later looked up in them.
    std::vector<float> times(static_cast<size_t>(20 * n)), lengths(static_cast<size_t>(20 * n));
    float sum = 0.0f;
    Vector3 previous(0.0f);
    for (int c = 0; c < n; ++c) {
        const float t0 = static_cast<float>(c) / static_cast<float>(n);
        // The last span stops at 0.9999 instead of 1. With four nodes the spans start at 0, 0.25,
        // 0.5 and 0.75, and the last one is 0.2499 long.
        const float span = std::min(static_cast<float>(c + 1) / static_cast<float>(n), MAX_CLAMPED_VALUE) - t0;
        for (int i = 0; i < 20; ++i) {
            const float t = t0 + span * (static_cast<float>(i) / 19.0f);
            const Vector3 p = path->GetPoint(t);
            // The first sample of a span adds nothing, as it sits at the parameter where the span
            // before it ended.
            if (i > 0) sum += glm::length(p - previous);
            previous = p;
            times[static_cast<size_t>(20 * c + i)] = t;
            lengths[static_cast<size_t>(20 * c + i)] = sum;
        }
    }
    // Turns lengths into fractions of the whole. A path of no length keeps its zeros instead of
    // dividing by zero.
    if (sum > 0.0f) {
        for (auto& l : lengths) l /= sum;
    }

    // Applied to the flat cross-section before it is placed on the path. Each vertex goes in with
    // z = 0, so only scale.x and scale.y have an effect.
    const engine::Matrix4x4 s = engine::TRS(Vector3(0.0f), engine::Quat::identity, scale);
    std::vector<Vector3> vertices, normals;
    std::vector<engine::Color32> colours;
    std::vector<Vector2> uvs;
    std::vector<int> triangles;
    // Normals and colours are carried over only when the base mesh has one per vertex; otherwise
    // indexing them by vertex would run past their end or leave the arrays out of step.
    const bool hasNormals = baseNormals.size() == baseVertices.size();
    const bool hasColours = baseColours.size() == baseVertices.size();
    const engine::Matrix4x4 normalPlacement = glm::transpose(glm::inverse(placement));
    float time = 0.0f;
    // Each step moves the parameter by about 0.001 or more, so a path normally ends after a
    // thousand copies or so; the budget is the backstop that bounds the loop.
    for (int budget = kMaxCopies; budget > 0; --budget) {
        const float next = GetNextTime(time);
        m_CopyStarts.push_back(time);
        // The number of vertices before this copy, added to its indices below. With a base mesh of
        // 24 vertices, index 5 of the third copy becomes 48 + 5 = 53.
        const int first = static_cast<int>(vertices.size());
        for (size_t k = 0; k < baseVertices.size(); ++k) {
            const Vector3& v = baseVertices[k];
            const float depth = 2.0f * bounds.extents.z;
            const float f =
                depth > 0.0f ? engine::Mathf::Clamp01((v.z - (bounds.center.z - bounds.extents.z)) / depth) : 0.0f;
            // The vertex's z picks its place along the copy, from the back at `time` to the front
            // at `next`. Halfway in depth between 0.2 and 0.3 gives 0.25. This is what bends the
            // mesh, so a base mesh with few vertices along z bends coarsely.
            const float tv = time + (next - time) * f;
            // z has already been spent on the parameter, so it goes in as 0; otherwise the depth
            // would count twice.
            const Vector3 bent = engine::MultiplyPoint3x4(GetTRS(tv, 1.0f) * s, {v.x, v.y, 0.0f});
            vertices.push_back(engine::MultiplyPoint3x4(placement, bent));
            if (hasNormals) normals.push_back(glm::normalize(engine::MultiplyVector(normalPlacement, baseNormals[k])));
            if (hasColours) colours.push_back(baseColours[k]);
            // Stays 1, the end of the path, when no sample lies beyond `tv`.
            float ux = 1.0f;
            for (size_t j = 1; j < times.size(); ++j) {
                // The first later sample and the one before it enclose `tv`, and the length is
                // interpolated between them. With times 0.2 and 0.3, lengths 0.1 and 0.3, and tv =
                // 0.25, the result is 0.2.
                if (times[j] > tv) {
                    const float dt = times[j] - times[j - 1];
                    const float w = dt > 0.0f ? engine::Mathf::Clamp01((tv - times[j - 1]) / dt) : 0.0f;
                    ux = lengths[j - 1] + (lengths[j] - lengths[j - 1]) * w;
                    break;
                }
            }
            if (!times.empty() && times[0] > tv) ux = lengths[0];
            const Vector2 baseUV = baseUVs.size() >= baseVertices.size() ? baseUVs[k] : Vector2(1.0f, 1.0f);
            uvs.emplace_back(ux, ComputeUVY(v, baseUV, bounds));
        }
        for (int index : baseTriangles) triangles.push_back(first + index);
        // An open path stops once a copy's end reaches 0.9999, a looped one once a copy's start
        // does. With temporal steps of 0.25, the open path has starts 0, 0.25, 0.5 and 0.75; the
        // looped one also has 0.9999.
        const bool more = path->loop ? time < MAX_CLAMPED_VALUE : next < MAX_CLAMPED_VALUE;
        if (!more) break;
        time = std::min(next, MAX_CLAMPED_VALUE);
    }

    // A new mesh on each rebuild, so a mesh returned earlier is left as it was. It is returned
    // even when there is no object to carry a filter.
    auto combined = engine::MakeRef<engine::Mesh>();
    combined->SetVertices(std::move(vertices));
    if (hasNormals) combined->SetNormals(std::move(normals));
    if (hasColours) combined->SetColors32(std::move(colours));
    combined->SetUVs(std::move(uvs));
    combined->SetTriangles(triangles);
    if (auto go = gameObject()) {
        auto filter = go->GetComponent<engine::MeshFilter>();
        if (!filter) filter = go->AddComponent<engine::MeshFilter>();
        filter->SetSharedMesh(combined);
    }
    return combined;
}

// ---- PopulateOverPath ----

PopulateOverPath::PopulateOverPath(const PopulateOverPath& o)
    : engine::Component(o), spline(o.spline), populationArea(o.populationArea), cloneObject(o.cloneObject),
      spacing(o.spacing), offset(o.offset), normalOffset(o.normalOffset), rotationMode(o.rotationMode) {}

int PopulateOverPath::Populate() {
    if (m_Done) return 0;
    // Set before the checks, so a refused attempt also counts as the one run, and Start places
    // nothing after an explicit call.
    m_Done = true;
    if (!populationArea || !cloneObject || !Usable(spline, "clones over a path")) return 0;
    float s = populationArea->startTime;
    const float end = populationArea->endTime;
    // Written as a negated comparison so that a NaN bound is refused too, along with an empty or
    // reversed stretch.
    if (!(s < end)) return 0;
    const engine::Quaternion r0 = cloneObject->transform()->rotation();
    int placed = 0;
    while (placed < kMaxCopies) {
        const Vector3 d = spline->GetDirection(s, false);
        const Vector3 p = spline->GetPoint(s);
        // Steps ahead along the direction at `s`, then snaps back to the closest point of the
        // path, so on a curve the spacing is approximate. The clone goes to the snapped point: the
        // first stands one step after startTime, not on it.
        const SplinePositionTime c = spline->ClosestSplinePositionAndTime(p + d * spacing, 16);
        const Vector3 normal = spline->GetNormal(c.time, false);
        // `offset` is in world axes, while `normalOffset` is in a frame whose x axis points along
        // the normal: (2, 0, 0) moves the clone 2 units that way.
        const Vector3 position = c.position + offset + engine::Quat::FromToRotation({1, 0, 0}, normal) * normalOffset;
        engine::Quaternion rotation = r0;
        auto look = [](const Vector3& v) {
            return glm::dot(v, v) > 0.0f ? engine::Quat::LookRotation(v) : engine::Quat::identity;
        };
        // The direction is the one at the start of the step, while the normal belongs to the point
        // where the clone stands. With mode None the template's own rotation is kept.
        if (rotationMode == CloneRotationMode::Direction) rotation = r0 * look(d);
        else if (rotationMode == CloneRotationMode::Normal) rotation = r0 * look(normal);
        auto clone = engine::Object::Instantiate(cloneObject, position, rotation);
        // The clone was created at a world position, and passing true keeps it there when it
        // becomes a child of this object.
        if (auto own = transform()) clone->transform()->SetParent(own, true);
        clone->SetActive(true); // the template itself may be kept switched off
        ++placed;
        // A clone that does not move along the path (no spacing, or the open path's end reached)
        // is the last: never thousands in one place.
        if (!(c.time > s)) break;
        s = c.time;
        // Tested after placing, so the last clone may stand beyond the end. From 0.2 to 0.5 with
        // steps landing at 0.35 and 0.52, two clones are placed, the second at 0.52.
        if (s >= end) break;
    }
    return placed;
}

} // namespace Maroki
