// TimeTrailRenderer bodies: the point list's expiry, growth and head, and the ribbon mesh.
#include "games/cooking/kit/TimeTrailRenderer.h"

#include "framework/presentation/Navigation/SceneObjectUtil.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

namespace Brasko {

namespace {

// Turns the recent path of an object into a ribbon mesh. Update passes the engine's time to Step,
// which drops expired points from the back of the list, loosens the thresholds on a long trail,
// moves or adds the head at the front, and then has BuildTrailRibbon rebuild the mesh. Colours and
// widths are read by age through TableAt, which needs at least two entries, so its callers deal
// with shorter tables first. Start makes the mesh and the renderer; Step still keeps the points
// when they are absent.
template <class T, class Blend>
T TableAt(const std::vector<T>& table, float t, Blend blend) {
    t = std::clamp(t, 0.0f, 1.0f);
    if (table.size() == 2) return blend(table[0], table[1], t);
    if (t >= 1.0f) return table.back();
    // Four entries read at t = 0.5 give s = 1.5, so i = 1 and the result lies halfway between
    // entries 1 and 2.
    const float s = t * float(table.size() - 1);
    const size_t i = size_t(std::floor(s));
    return blend(table[i], table[std::min(i + 1, table.size() - 1)], std::clamp(s - float(i), 0.0f, 1.0f));
}

} // namespace

engine::Color TrailColorAt(const std::vector<engine::Color>& colors, float t) {
    const float c = std::clamp(t, 0.0f, 1.0f);
    // With no table the trail goes from white to clear, and alpha falls along with the colour: t =
    // 0.25 gives 0.75 in all four channels.
    if (colors.empty()) return {1.0f - c, 1.0f - c, 1.0f - c, 1.0f - c};
    if (colors.size() == 1) return engine::Color::Lerp(colors[0], engine::Color::clear(), c);
    return TableAt(colors, t, [](const engine::Color& a, const engine::Color& b, float f) {
        return engine::Color::Lerp(a, b, f);
    });
}

float TrailWidthAt(const std::vector<float>& widths, float t) {
    if (widths.empty()) return 1.0f;
    if (widths.size() == 1) return widths[0];
    return TableAt(widths, t, [](float a, float b, float f) { return a + (b - a) * f; });
}

TrailRibbon BuildTrailRibbon(const std::vector<TrailPoint>& points, float now, float lifeTimeRatio,
                             const std::vector<engine::Color>& colors, const std::vector<float>& widths) {
    TrailRibbon r;
    const size_t n = points.size();
    if (n == 0) return r;
    r.vertices.reserve(2 * n);
    r.colors.reserve(2 * n);
    r.uvs.reserve(2 * n);
    r.triangles.reserve(n > 1 ? 6 * (n - 1) : 0);
    const float newest = now - points.front().timeCreated;
    // `now` cancels out here, leaving the time between the creation of the oldest and the newest
    // point. Points made at 10.0 and 9.5 give a span of 0.5 and k = 2, so a point made at 9.75
    // gets u = 0.5.
    const float span = (now - points.back().timeCreated) - newest;
    // Points of one age (the first frame's two) all take u = 0.
    const float k = span > 0.0f && std::isfinite(span) ? 1.0f / span : 0.0f;
    for (size_t j = 0; j < n; ++j) {
        const float age = now - points[j].timeCreated;
        const float t = age * lifeTimeRatio;
        const engine::Color c = TrailColorAt(colors, t);
        const float half = TrailWidthAt(widths, t) * 0.5f;
        const engine::Vector3 up = points[j].rotation * engine::Vector3(0.0f, half, 0.0f);
        r.vertices.push_back(points[j].position + up);
        r.vertices.push_back(points[j].position - up);
        r.colors.push_back(c);
        r.colors.push_back(c);
        const float u = k * (age - newest);
        r.uvs.emplace_back(u, 0.0f);
        r.uvs.emplace_back(u, 1.0f);
        if (j >= 1) {
            const int v = int(2 * j);
            // Two triangles join this pair of vertices to the previous one. For j = 1 they are 0,
            // 1, 2 and 3, 2, 1, which wind the same way, so both halves of the strip face the same
            // side.
            r.triangles.insert(r.triangles.end(), {v - 2, v - 1, v, v + 1, v, v - 1});
        }
    }
    return r;
}

void TimeTrailRenderer::Start() {
    trailObj = VumoNavigation::SceneObjectUtil::CreateGameObject("");
    if (!trailObj) return;
    // The points hold world positions and become vertices unchanged, so the ribbon's object must
    // sit at the origin, unturned and unscaled.
    trailObj->transform()->SetPosition(engine::Vector3(0.0f));
    trailObj->transform()->SetRotation(engine::Quat::identity);
    trailObj->transform()->SetLocalScale(engine::Vector3(1.0f));
    mesh = engine::MakeRef<engine::Mesh>();
    trailObj->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    ribbonRenderer = trailObj->AddComponent<engine::MeshRenderer>();
    if (material) {
        instanceMaterial = engine::MakeRef<engine::Material>(*material);
        ribbonRenderer->SetMaterial(instanceMaterial);
    }
    ribbonRenderer->SetEnabled(false);
    prevPosition = transform()->position();
}

void TimeTrailRenderer::OnEnable() {
    prevPosition = transform()->position();
    // Starting from the present place and zero keeps a move made while the trail was off from
    // counting as movement.
    accumulatedMovement = 0.0f;
}

void TimeTrailRenderer::OnDisable() {
    points.clear();
    if (ribbonRenderer) ribbonRenderer->SetEnabled(false);
}

void TimeTrailRenderer::OnDestroy() {
    if (trailObj) engine::Object::Destroy(trailObj);
    trailObj = nullptr;
}

void TimeTrailRenderer::Update() { Step(engine::Time::time()); }

void TimeTrailRenderer::InsertPoint(float now) {
    const auto t = transform();
    points.insert(points.begin(), TrailPoint{now, t->position(), t->rotation()});
}

void TimeTrailRenderer::MoveHead(float now) {
    const auto t = transform();
    points.front() = TrailPoint{now, t->position(), t->rotation()};
}

void TimeTrailRenderer::Step(float now) {
    if (!emit) emittingDone = true;
    if (emittingDone) emit = false;

    while (!points.empty() && now - points.back().timeCreated > lifeTime) points.pop_back();

    // Raising optimizeCount as well keeps this from firing every frame. With the defaults, 31
    // points take it from 30 to 31, maxAngle from 2.0 to 2.1 and maxVertexDistance from 1.0 to
    // 1.05; the next step comes at 32 points.
    if (int(points.size()) > optimizeCount) {
        optimizeCount += 1;
        maxAngle += optimizeAngleInterval;
        maxVertexDistance += optimizeDistanceInterval;
    }

    const auto t = transform();
    const engine::Vector3 pos = t->position();
    if (emit) {
        // The code below reads points[1], the last fixed point, behind the head at points[0].
        // Expiry may have left one point or none, so the list is filled up to two first.
        if (points.empty()) {
            InsertPoint(now);
            InsertPoint(now);
        } else if (points.size() == 1) {
            InsertPoint(now);
        }
        accumulatedMovement += glm::length(pos - prevPosition);
        const engine::Vector3 d = pos - points[1].position;
        const float d2 = glm::dot(d, d);
        if (accumulatedMovement > 1.0f || d2 > minVertexDistance * minVertexDistance) {
            const bool movedFar = accumulatedMovement > 1.0f;
            if (movedFar) accumulatedMovement = 0.0f;
            // The old head stays where it was and becomes the new points[1]. The angle is tested
            // only once the object has passed minVertexDistance or the accumulated movement limit,
            // so turning on the spot just turns the head.
            if (d2 > maxVertexDistance * maxVertexDistance || movedFar ||
                engine::Quat::Angle(t->rotation(), points[1].rotation) > maxAngle)
                InsertPoint(now);
            else MoveHead(now);
        } else {
            MoveHead(now);
        }
    }

    if (points.size() < 2) {
        if (ribbonRenderer) ribbonRenderer->SetEnabled(false);
    } else {
        if (ribbonRenderer) ribbonRenderer->SetEnabled(true);
        // A lifeTime of zero or less gives ratio 0, so every point is drawn as if new instead of
        // dividing by zero.
        lifeTimeRatio = lifeTime > 0.0f ? 1.0f / lifeTime : 0.0f;
        // After emission ends the mesh is left as last built, while the points go on expiring; the
        // ribbon is hidden once fewer than two remain.
        if (emit && mesh) {
            TrailRibbon r = BuildTrailRibbon(points, now, lifeTimeRatio, colors, widths);
            mesh->Clear();
            mesh->SetVertices(std::move(r.vertices));
            mesh->SetColors(r.colors);
            mesh->SetUVs(std::move(r.uvs));
            mesh->SetTriangles(r.triangles);
        }
    }
    prevPosition = pos;
}

} // namespace Brasko
