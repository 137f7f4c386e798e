// Queries of the 2D world: ray casts, point and shape overlaps and the ray intersection, filtered
// by layer mask, depth range and triggers.
#include "engine/physics/internal/PhysicsWorld2D.h"

#include "engine/core/Transform.h"
#include "engine/physics/internal/ComponentObject.h"

#include <box2d/b2_distance.h>

#include <algorithm>
#include <cmath>

namespace engine::physics_internal {

// [SECTION] Queries ---------------------------------------------------------------------------------

bool PhysicsWorld2D::Accepts(const Collider2D* c, const QueryFilter2D& f) const {
    if (!c->state().registered) return false;
    if (!((f.layerMask >> LayerOf(c)) & 1)) return false;
    if (c->isTrigger() && !f.hitTriggers) return false;
    // A collider may stay registered while its body is not simulated; such a collider is hidden
    // from queries.
    if (c->state().body && !c->state().body->simulated()) return false;
    Transform* t = TransformOf(c);
    const float z = t ? t->position().z : 0.0f;
    // Both ends of the depth range are included, and a collider without a transform counts as
    // being at depth 0.
    return z >= f.minDepth && z <= f.maxDepth;
}

// Returns the collider's outline in world space, rebuilt only when its shape version or its matrix
// has changed. The vector belongs to the collider's state, so a reference to it shows new contents
// after the next rebuild.
const std::vector<std::unique_ptr<b2Shape>>& PhysicsWorld2D::QueryShapes(Collider2D* c) {
    auto& s = c->state();
    Transform* t = TransformOf(c);
    if (!t) return s.queryShapes;
    const Matrix4x4& m = t->localToWorldMatrix();
    if (s.queryVersion == c->m_ShapeVersion && m == s.queryMatrix) return s.queryShapes;
    s.queryShapes.clear();
    ShapeFrame2D frame;
    frame.toFrame = m;
    frame.offset = c->offset();
    const Vector3 scale = t->lossyScale();
    // A circle cannot be stretched into an ellipse, so the larger axis scale counts: a scale of
    // (2, -3) gives 3.
    frame.radiusScale = std::max(std::fabs(scale.x), std::fabs(scale.y));
    c->BuildShapes(frame, s.queryShapes);
    // Queries see the exact outline, without the skin Box2D keeps around polygons.
    for (auto& shape : s.queryShapes)
        if (shape->GetType() != b2Shape::e_circle) shape->m_radius = 0.0f;
    // The cache key is stored together with the finished shapes; missing either half would cause
    // needless rebuilds or leave old shapes in use.
    s.queryMatrix = m;
    s.queryVersion = c->m_ShapeVersion;
    return s.queryShapes;
}

namespace {

struct RayCollect2D : b2RayCastCallback {
    struct Hit {
        Collider2D* collider;
        b2Vec2 point, normal;
        float fraction;
    };
    std::vector<Hit> hits;
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        // The collider may be null here; Raycast drops such hits.
        hits.push_back({ColliderOf(fixture), point, normal, fraction});
        return 1.0f; // keep going: every fixture along the ray
    }
};

struct AabbCollect2D : b2QueryCallback {
    std::vector<b2Fixture*> fixtures;
    bool ReportFixture(b2Fixture* fixture) override {
        fixtures.push_back(fixture);
        return true;
    }
};

// A collider with several fixtures turns up several times; sorting by serial brings the copies
// together so that unique can drop them.
void SortBySerial2D(std::vector<Collider2D*>& v) {
    std::sort(v.begin(), v.end(), [](Collider2D* a, Collider2D* b) { return a->state().serial < b->state().serial; });
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

} // namespace

// Returns at most one hit per collider, sorted by distance. Negative and NaN distances give
// nothing, but zero is allowed: the ray is then skipped and only colliders containing the origin
// are considered.
std::vector<RaycastHit2D> PhysicsWorld2D::Raycast(const Vector2& origin, const Vector2& direction, float distance,
                                                  const QueryFilter2D& f, bool nearestOnly) {
    std::vector<RaycastHit2D> out;
    if (glm::dot(direction, direction) < 1e-12f || !(distance >= 0.0f)) return out;
    SyncIfAuto();
    const Vector2 dir = glm::normalize(direction);
    // Box2D needs a finite end point, so even an infinite ray looks no farther than 1e5.
    const float length = std::min(distance, 1e5f);
    std::map<Collider2D*, RaycastHit2D> best;
    if (length > 0.0f) {
        RayCollect2D cb;
        m_World->RayCast(&cb, ToB2(origin), ToB2(origin + dir * length));
        for (auto& h : cb.hits) {
            if (!h.collider || !Accepts(h.collider, f)) continue;
            const float d = h.fraction * length;
            auto it = best.find(h.collider);
            // Fixtures are reported in no set order, so a collider's hit is replaced only by a
            // nearer one.
            if (it != best.end() && it->second.distance() <= d) continue;
            RaycastHit2D hit;
            hit.SetCollider(RefOf(h.collider));
            hit.SetPoint(FromB2(h.point));
            hit.SetNormal(FromB2(h.normal));
            hit.SetDistance(d);
            // The fraction is relative to the distance asked for, not the capped length: halfway
            // along the capped ray with distance 200000, d is 50000 and the fraction 0.25. An
            // infinite distance gives 0.
            hit.SetFraction(std::isfinite(distance) && distance > 0 ? d / distance : 0.0f);
            best[h.collider] = hit;
        }
    }
    // Colliders the ray starts in: hit at its origin, or not at all.
    for (Collider2D* c : OverlapPoint(origin, f)) {
        if (settings.queriesStartInColliders) {
            RaycastHit2D hit;
            hit.SetCollider(RefOf(c));
            hit.SetPoint(origin);
            hit.SetNormal(-dir);
            // Replaces a hit the ray may have made on another fixture of the same collider; the
            // erase below removes such a hit for the same reason.
            best[c] = hit;
        } else {
            best.erase(c);
        }
    }
    for (auto& [c, hit] : best) out.push_back(hit);
    // The map is ordered by pointer, which varies between runs, so equal distances are settled by
    // serial.
    std::stable_sort(out.begin(), out.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        if (a.distance() != b.distance()) return a.distance() < b.distance();
        return a.collider()->state().serial < b.collider()->state().serial;
    });
    if (nearestOnly && out.size() > 1) out.resize(1);
    return out;
}

// Works in two stages: colliders the circle overlaps at its origin are found first, then the
// circle is swept against the others near its path. Distances are how far the centre travels.
std::vector<RaycastHit2D> PhysicsWorld2D::CircleCast(const Vector2& origin, float radius, const Vector2& direction,
                                                     float distance, const QueryFilter2D& f, bool nearestOnly) {
    std::vector<RaycastHit2D> out;
    if (glm::dot(direction, direction) < 1e-12f || !(distance >= 0.0f) || !(radius >= 0.0f)) return out;
    SyncIfAuto();
    const Vector2 dir = glm::normalize(direction);
    const float length = std::min(distance, 1e5f);
    const Vector2 end = origin + dir * length;
    b2CircleShape circle;
    circle.m_radius = std::max(radius, 1e-4f);
    circle.m_p = ToB2(origin);
    // Overlapping at the start.
    std::vector<Collider2D*> starting = OverlapShape(circle, f);
    for (Collider2D* c : starting) {
        // The list is kept even when these hits are not reported, because the sweep below uses it
        // to skip the same colliders.
        if (!settings.queriesStartInColliders) continue;
        RaycastHit2D hit;
        hit.SetCollider(RefOf(c));
        hit.SetPoint(origin);
        hit.SetNormal(-dir);
        out.push_back(hit);
    }
    AabbCollect2D cb;
    b2AABB box;
    // The box covers the circle at both ends of the sweep, so a diagonal cast also gathers
    // colliders well off its path; the shape cast sorts them out.
    box.lowerBound = ToB2(glm::min(origin, end) - Vector2(circle.m_radius));
    box.upperBound = ToB2(glm::max(origin, end) + Vector2(circle.m_radius));
    m_World->QueryAABB(&cb, box);
    std::vector<Collider2D*> candidates;
    for (b2Fixture* fixture : cb.fixtures)
        if (Collider2D* c = ColliderOf(fixture)) candidates.push_back(c);
    SortBySerial2D(candidates);
    b2CircleShape moving;
    moving.m_radius = circle.m_radius;
    for (Collider2D* c : candidates) {
        if (!Accepts(c, f) || std::find(starting.begin(), starting.end(), c) != starting.end()) continue;
        bool found = false;
        b2ShapeCastOutput best{};
        // A cast's lambda runs from 0 to 1, so starting at 2 lets the first real hit win.
        best.lambda = 2.0f;
        for (const auto& shape : QueryShapes(c)) {
            for (int child = 0; child < shape->GetChildCount(); ++child) {
                b2ShapeCastInput input;
                input.proxyA.Set(shape.get(), child);
                input.proxyB.Set(&moving, 0);
                // The shapes from QueryShapes are already in world space; applying the body's
                // transform would move them twice.
                input.transformA.SetIdentity();
                input.transformB.Set(ToB2(origin), 0.0f);
                input.translationB = ToB2(dir * length);
                b2ShapeCastOutput output;
                if (b2ShapeCast(&output, &input) && output.lambda < best.lambda) {
                    best = output;
                    found = true;
                }
            }
        }
        if (!found || best.lambda > 1.0f) continue;
        Vector2 n = FromB2(best.normal);
        // The normal is made to point against the motion, whichever way the cast reported it.
        if (glm::dot(n, dir) > 0.0f) n = -n;
        const float d = best.lambda * length;
        RaycastHit2D hit;
        hit.SetCollider(RefOf(c));
        hit.SetPoint(FromB2(best.point));
        hit.SetNormal(n);
        hit.SetDistance(d);
        hit.SetFraction(std::isfinite(distance) && distance > 0 ? d / distance : 0.0f);
        out.push_back(hit);
    }
    std::stable_sort(out.begin(), out.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        if (a.distance() != b.distance()) return a.distance() < b.distance();
        return a.collider()->state().serial < b.collider()->state().serial;
    });
    if (nearestOnly && out.size() > 1) out.resize(1);
    return out;
}

// A tiny box gathers fixtures near the point and TestPoint decides. Edge and chain shapes enclose
// no area, so Box2D's TestPoint is false for them and they are not found here.
std::vector<Collider2D*> PhysicsWorld2D::OverlapPoint(const Vector2& p, const QueryFilter2D& f) {
    SyncIfAuto();
    AabbCollect2D cb;
    b2AABB box;
    box.lowerBound = b2Vec2(p.x - 1e-4f, p.y - 1e-4f);
    box.upperBound = b2Vec2(p.x + 1e-4f, p.y + 1e-4f);
    m_World->QueryAABB(&cb, box);
    std::vector<Collider2D*> out;
    for (b2Fixture* fixture : cb.fixtures) {
        Collider2D* c = ColliderOf(fixture);
        if (c && Accepts(c, f) && fixture->TestPoint(ToB2(p))) out.push_back(c);
    }
    SortBySerial2D(out);
    return out;
}

// The shape must be given in world coordinates, since it is tested with an identity transform, and
// only its child 0 is used.
std::vector<Collider2D*> PhysicsWorld2D::OverlapShape(const b2Shape& shape, const QueryFilter2D& f) {
    SyncIfAuto();
    b2Transform identity;
    identity.SetIdentity();
    b2AABB box;
    shape.ComputeAABB(&box, identity, 0);
    AabbCollect2D cb;
    m_World->QueryAABB(&cb, box);
    std::vector<Collider2D*> out;
    for (b2Fixture* fixture : cb.fixtures) {
        Collider2D* c = ColliderOf(fixture);
        if (!c || !Accepts(c, f)) continue;
        const b2Shape* other = fixture->GetShape();
        for (int child = 0; child < other->GetChildCount(); ++child) {
            if (b2TestOverlap(&shape, 0, other, child, identity, fixture->GetBody()->GetTransform())) {
                out.push_back(c);
                // One overlapping child is enough for this fixture; repeats from the collider's
                // other fixtures go in SortBySerial2D.
                break;
            }
        }
    }
    SortBySerial2D(out);
    return out;
}

RaycastHit2D PhysicsWorld2D::GetRayIntersection(const Ray& ray, float distance, const QueryFilter2D& f) {
    SyncIfAuto();
    RaycastHit2D best;
    float bestDistance = Mathf::Infinity;
    // A ray running parallel to the planes of constant z never crosses a collider's plane, and the
    // division below would blow up.
    if (std::fabs(ray.direction.z) < 1e-9f) return best;
    for (Collider2D* c : m_Colliders) {
        if (!Accepts(c, f)) continue;
        const float z = TransformOf(c)->position().z;
        // Solves for where the ray reaches the collider's depth: from z = -10 with direction z =
        // 1, a collider at z = 5 gives t = 15. A negative t lies behind the origin.
        const float t = (z - ray.origin.z) / ray.direction.z;
        if (t < 0.0f || t > distance || t >= bestDistance) continue;
        const Vector3 p = ray.GetPoint(t);
        bool inside = false;
        // The crossing point must lie in at least one fixture; once one contains it, the rest are
        // not tested.
        for (b2Fixture* fixture : c->state().fixtures) inside = inside || fixture->TestPoint(b2Vec2(p.x, p.y));
        if (!inside) continue;
        bestDistance = t;
        best = RaycastHit2D();
        best.SetCollider(RefOf(c));
        best.SetPoint(Vector2(p.x, p.y));
        best.SetNormal(Vector2(0.0f));
        best.SetDistance(t);
    }
    return best;
}

} // namespace engine::physics_internal
