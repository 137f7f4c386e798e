// Queries of the 3D world: against one collider (rays, sphere casts, distance to the surface) and
// against the whole world (all hits of a ray or sphere cast, overlaps), in a stable order.
//
// Sections: [SECTION] Single-collider queries, [SECTION] World queries
#include "engine/physics/internal/PhysicsWorld.h"

#include "engine/core/Transform.h"
#include "engine/physics/internal/ComponentObject.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

namespace engine::physics_internal {

// [SECTION] Single-collider queries --------------------------------------------------------------------

namespace {

// Keeps the closest hit of one ray test with its world normal and triangle. Bullet may report hits
// in any order, so a hit farther than the best so far is dropped, and the returned fraction tells
// Bullet how much of the ray still matters.
struct NearestRay : btCollisionWorld::RayResultCallback {
    btVector3 normal;
    int triangle = -1;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        if (r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        // Bullet may hand the normal over in the object's frame; only the rotation is applied to
        // it, since a direction has no position.
        normal = normalInWorldSpace ? r.m_hitNormalLocal
                                    : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Shapes without triangles pass no shape info, which leaves -1 as the index.
        triangle = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        return r.m_hitFraction;
    }
};

// Nearest point of triangle abc to p (Ericson, Real-Time Collision Detection 5.1.5).
btVector3 ClosestOnTriangle(const btVector3& p, const btVector3& a, const btVector3& b, const btVector3& c) {
    const btVector3 ab = b - a, ac = c - a, ap = p - a;
    // The dot products place p against the edges from a; together with those taken from b and c
    // below they decide whether a corner, an edge or the face is nearest, without a square root.
    const btScalar d1 = ab.dot(ap), d2 = ac.dot(ap);
    if (d1 <= 0 && d2 <= 0) return a;
    const btVector3 bp = p - b;
    const btScalar d3 = ab.dot(bp), d4 = ac.dot(bp);
    if (d3 >= 0 && d4 <= d3) return b;
    const btScalar vc = d1 * d4 - d3 * d2;
    // Nearest to edge ab. With a = (0,0,0), b = (4,0,0), c = (0,4,0) and p = (1,-2,0), d1 is 4, d3
    // is -12 and vc is -128, so the point lies 4/16 along ab, at (1,0,0).
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    const btVector3 cp = p - c;
    const btScalar d5 = ab.dot(cp), d6 = ac.dot(cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const btScalar vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    const btScalar va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // No corner or edge claimed p, so its projection falls inside the face; va, vb and vc are the
    // unscaled weights of a, b and c, and a's share is implied by starting from a.
    const btScalar denom = 1 / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}

// How far along a ray it is worth looking for this shape: past its far side, at most max.
float RayLength(const btCollisionShape* shape, const btTransform& tr, const Ray& ray, float maxDistance, float pad) {
    btVector3 mn, mx;
    shape->getAabb(tr, mn, mx);
    const btVector3 center = (mn + mx) * 0.5f;
    // Distance to the centre of the bounds plus half their diagonal, with one unit to spare. For a
    // 2 x 2 x 2 box centred 10 away this is 10 + 1.73 + 1 = 12.73. It also turns an infinite
    // maxDistance into a finite end point, which the callers need.
    const float reach = (center - ToBt(ray.origin)).length() + (mx - mn).length() * 0.5f + pad + 1.0f;
    return std::min(maxDistance, reach);
}

} // namespace

// Finds the shape and pose the simulation holds for a collider. It has either a collision object
// of its own or a place among the children of its body's compound shape; false means it is in
// neither, and the caller must not use shape or tr.
bool PhysicsWorld::WorldShape(const Collider* c, btCollisionShape*& shape, btTransform& tr) const {
    const auto& s = c->state();
    shape = nullptr;
    if (!s.registered) return false;
    if (s.object && s.objectInWorld) {
        shape = s.object->getCollisionShape();
        tr = s.object->getWorldTransform();
        return shape != nullptr;
    }
    if (!s.body) return false;
    const auto& bs = s.body->state();
    if (!bs.inWorld || !bs.compound) return false;
    for (size_t i = 0; i < bs.children.size(); ++i) {
        // The children list and the compound's child shapes share their indices, so both must keep
        // the same order; an index past the compound's end is skipped.
        if (bs.children[i] != c || static_cast<int>(i) >= bs.compound->getNumChildShapes()) continue;
        shape = bs.compound->getChildShape(static_cast<int>(i));
        // A child's pose is stored relative to the body, so the body's pose goes on the left.
        tr = bs.body->getWorldTransform() * bs.compound->getChildTransform(static_cast<int>(i));
        return true;
    }
    return false;
}

// Casts against this collider alone. With inWorld the shape and pose come from WorldShape,
// otherwise from EnsureShape and ShapeTransform, so a collider can be tested without being in the
// world. The hit is written only on success.
bool PhysicsWorld::RayCollider(Collider* c, const Ray& ray, float maxDistance, RaycastHit& hit, bool inWorld) {
    btCollisionShape* shape = nullptr;
    btTransform tr;
    if (!inWorld) {
        shape = EnsureShape(c);
        tr = ShapeTransform(c);
    } else if (!WorldShape(c, shape, tr)) {
        return false;
    }
    if (!shape || glm::dot(ray.direction, ray.direction) < 1e-12f) return false;
    const float length = RayLength(shape, tr, ray, maxDistance, 0.0f);
    // Written as a negation so that a NaN length is turned away along with zero and negative ones.
    if (!(length > 0.0f)) return false;
    if (shape->isConvex()) {
        // A ray that starts inside does not hit.
        btGjkEpaSolver2::sResults r;
        // A sphere of radius zero stands for the origin, and a negative distance means it is
        // inside. The small tolerance lets a ray that starts on the surface go on to the cast.
        const btScalar d =
            btGjkEpaSolver2::SignedDistance(ToBt(ray.origin), 0, static_cast<btConvexShape*>(shape), tr, r);
        if (d < -1e-5f) return false;
    }
    const Vector3 dir = glm::normalize(ray.direction);
    const btVector3 from = ToBt(ray.origin), to = ToBt(ray.origin + dir * length);
    auto& s = c->state();
    // The query object lives in the collider's state and is refilled for each cast, so two casts
    // on one collider must not overlap in time.
    s.query.setCollisionShape(shape);
    s.query.setWorldTransform(tr);
    s.query.setUserPointer(&s.tag);
    NearestRay cb;
    // The flag concerns triangles only: with it set, a ray that meets a triangle from behind
    // passes through.
    cb.m_flags = settings.queriesHitBackfaces ? 0u : unsigned(btTriangleRaycastCallback::kF_FilterBackfaces);
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                    btTransform(btQuaternion::getIdentity(), to), &s.query, shape, tr, cb);
    if (!cb.hasHit()) return false;
    // The fraction refers to the shortened ray, not to maxDistance: 0.5 of a 12.73 ray is 6.37.
    const float distance = cb.m_closestHitFraction * length;
    if (distance > maxDistance) return false;
    hit = RaycastHit();
    hit.SetDistance(distance);
    hit.SetPoint(ray.origin + dir * distance);
    btVector3 n = cb.normal;
    if (n.length2() > 0) n.normalize();
    hit.SetNormal(FromBt(n));
    hit.SetCollider(RefOf(c));
    if (c->IsConcave()) c->CompleteMeshHit(hit, cb.triangle, TransformOf(c)->localToWorldMatrix());
    return true;
}

// Returns the distance from p to the surface and the nearest point. Inside a convex shape the
// result is negative and closest stays p; a triangle mesh has no inside here, so its result is
// never negative. Infinity means there is nothing to measure, which keeps the collider out of a
// finite radius test.
float PhysicsWorld::DistanceToCollider(Collider* c, const Vector3& p, Vector3& closest, bool inWorld) {
    closest = p;
    btCollisionShape* shape = nullptr;
    btTransform tr;
    if (!inWorld) {
        shape = EnsureShape(c);
        tr = ShapeTransform(c);
    } else if (!WorldShape(c, shape, tr)) {
        return Mathf::Infinity;
    }
    if (!shape) return Mathf::Infinity;
    if (shape->isConvex()) {
        btGjkEpaSolver2::sResults r;
        const btScalar d = btGjkEpaSolver2::SignedDistance(ToBt(p), 0, static_cast<btConvexShape*>(shape), tr, r);
        if (d == SIMD_INFINITY) return 0.0f; // no answer: treat as touching
        if (d > 0) closest = FromBt(r.witnesses[0]);
        return d;
    }
    // A shape that is not convex relies on keepAlive holding its mesh data; the cast is unchecked,
    // so another type stored there would be misread.
    auto data = std::static_pointer_cast<MeshShapeData>(c->state().keepAlive);
    if (!data) return Mathf::Infinity;
    // The point is moved into the mesh's frame once rather than moving every vertex out of it. The
    // transform is rigid, so distances measured there hold in the world too.
    const btVector3 local = tr.invXform(ToBt(p));
    btScalar best = SIMD_INFINITY;
    btVector3 bestPoint = local;
    // Every triangle is visited, so the cost grows with the mesh; the bound ignores an incomplete
    // triple at the end.
    for (size_t i = 0; i + 2 < data->indices.size(); i += 3) {
        const btVector3 q =
            ClosestOnTriangle(local, data->vertices[data->indices[i]], data->vertices[data->indices[i + 1]],
                              data->vertices[data->indices[i + 2]]);
        const btScalar d = (q - local).length2();
        if (d < best) {
            best = d;
            bestPoint = q;
        }
    }
    if (best == SIMD_INFINITY) return Mathf::Infinity;
    closest = FromBt(tr * bestPoint);
    return std::sqrt(best);
}

bool PhysicsWorld::SphereCastCollider(Collider* c, const Ray& ray, float radius, float maxDistance, RaycastHit& hit,
                                      bool inWorld) {
    btCollisionShape* shape = nullptr;
    btTransform tr;
    if (!inWorld) {
        shape = EnsureShape(c);
        tr = ShapeTransform(c);
    } else if (!WorldShape(c, shape, tr)) {
        return false;
    }
    if (!shape || glm::dot(ray.direction, ray.direction) < 1e-12f) return false;
    Vector3 closest;
    // Inside a convex shape the distance is negative, so this also catches a sphere whose centre
    // starts within it.
    if (DistanceToCollider(c, ray.origin, closest, inWorld) <= radius) return false; // overlapping at the start
    // The radius pads the length so that the sweep still reaches past the far side when only the
    // sphere's rim touches.
    const float length = RayLength(shape, tr, ray, maxDistance, radius);
    if (!(length > 0.0f)) return false;
    const Vector3 dir = glm::normalize(ray.direction);
    const btVector3 from = ToBt(ray.origin), to = ToBt(ray.origin + dir * length);
    btSphereShape sphere(std::max(radius, 1e-4f));
    auto& s = c->state();
    s.query.setCollisionShape(shape);
    s.query.setWorldTransform(tr);
    s.query.setUserPointer(&s.tag);
    btCollisionWorld::ClosestConvexResultCallback cb(from, to);
    btCollisionWorld::objectQuerySingle(&sphere, btTransform(btQuaternion::getIdentity(), from),
                                        btTransform(btQuaternion::getIdentity(), to), &s.query, shape, tr, cb, 0.0f);
    if (!cb.hasHit()) return false;
    // This is how far the sphere's centre travels, not how far away the contact point is: a sphere
    // of radius 0.5 facing a wall 10 away hits at 9.5.
    const float distance = cb.m_closestHitFraction * length;
    if (distance > maxDistance) return false;
    hit = RaycastHit();
    hit.SetDistance(distance);
    hit.SetPoint(FromBt(cb.m_hitPointWorld));
    btVector3 n = cb.m_hitNormalWorld;
    if (n.length2() > 0) n.normalize();
    hit.SetNormal(FromBt(n));
    hit.SetCollider(RefOf(c));
    return true;
}

// [SECTION] World queries -------------------------------------------------------------------------------

bool PhysicsWorld::Accepts(const Collider* c, const QueryFilter& f) const {
    if (!c->state().registered) return false;
    // One bit per layer: a collider on layer 3 passes a mask of 8, since 8 >> 3 is 1.
    if (!((f.layerMask >> LayerOf(c)) & 1)) return false;
    if (c->isTrigger() && !f.hitTriggers) return false;
    return true;
}

namespace {

// Turns a broadphase object into colliders. A body's object stands for all its children, including
// those nowhere near the query, so callers still have to test each one exactly.
void Expand(const btCollisionObject* o, std::vector<Collider*>& out) {
    auto* tag = static_cast<const ObjectTag*>(o->getUserPointer());
    if (!tag) return;
    if (tag->kind != ObjectKind::Body) {
        if (tag->collider) out.push_back(tag->collider);
        return;
    }
    for (Collider* c : tag->body->state().children) out.push_back(c);
}

struct AabbCollect3D : btBroadphaseAabbCallback {
    std::vector<const btCollisionObject*> objects;
    bool process(const btBroadphaseProxy* proxy) override {
        objects.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
};

// Collects the objects whose bounds the ray may cross. Bullet's tree walk reads the inverse
// direction, signs and length from the callback, so they must be set before rayTest; from and to
// must differ because the length is a divisor.
struct RayCollect3D : btBroadphaseRayCallback {
    std::vector<const btCollisionObject*> objects;
    RayCollect3D(const btVector3& from, const btVector3& to) {
        btVector3 dir = to - from;
        const btScalar len = dir.length();
        dir /= len;
        for (int i = 0; i < 3; ++i) {
            // A zero component gets a huge inverse instead of a division by zero. The direction
            // (0.6, 0, -0.8) gives about 1.67, BT_LARGE_FLOAT and -1.25, with only the last sign
            // set.
            m_rayDirectionInverse[i] = dir[i] == 0 ? BT_LARGE_FLOAT : 1 / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = len;
    }
    bool process(const btBroadphaseProxy* proxy) override {
        objects.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
};

// Gives results an order that does not depend on the broadphase. Sorting must come first, as
// unique removes only neighbouring duplicates.
void SortBySerial3D(std::vector<Collider*>& v) {
    std::sort(v.begin(), v.end(), [](Collider* a, Collider* b) { return a->state().serial < b->state().serial; });
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

} // namespace

// Returns accepted colliders from objects whose bounds meet the box, so a result may still miss
// the real shape. It does not sync; callers do so beforehand.
std::vector<Collider*> PhysicsWorld::Candidates(const btVector3& mn, const btVector3& mx, const QueryFilter& f) {
    AabbCollect3D cb;
    m_Broadphase->aabbTest(mn, mx, cb);
    std::vector<Collider*> all, out;
    for (auto* o : cb.objects) Expand(o, all);
    SortBySerial3D(all);
    for (Collider* c : all)
        if (Accepts(c, f)) out.push_back(c);
    return out;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, const QueryFilter& f,
                                                 bool nearestOnly) {
    std::vector<RaycastHit> hits;
    if (!(maxDistance > 0.0f) || glm::dot(ray.direction, ray.direction) < 1e-12f) return hits;
    SyncIfAuto();
    const Vector3 dir = glm::normalize(ray.direction);
    // The cap applies to the broadphase search only; RayCollider still gets the full maxDistance
    // and shortens it for each shape.
    const float reach = std::min(maxDistance, 1e6f);
    RayCollect3D cb(ToBt(ray.origin), ToBt(ray.origin + dir * reach));
    m_Broadphase->rayTest(ToBt(ray.origin), ToBt(ray.origin + dir * reach), cb);
    std::vector<Collider*> all;
    for (auto* o : cb.objects) Expand(o, all);
    SortBySerial3D(all);
    for (Collider* c : all) {
        if (!Accepts(c, f)) continue;
        RaycastHit hit;
        if (RayCollider(c, ray, maxDistance, hit, true)) hits.push_back(hit);
    }
    // The hits arrive in serial order and a stable sort keeps that order among equal distances, so
    // nearestOnly picks the same collider each time.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance() < b.distance(); });
    if (nearestOnly && hits.size() > 1) hits.resize(1);
    return hits;
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(const Ray& ray, float radius, float maxDistance,
                                                    const QueryFilter& f, bool nearestOnly) {
    std::vector<RaycastHit> hits;
    if (!(maxDistance > 0.0f) || glm::dot(ray.direction, ray.direction) < 1e-12f) return hits;
    SyncIfAuto();
    const Vector3 dir = glm::normalize(ray.direction);
    const float reach = std::min(maxDistance, 1e6f);
    const Vector3 end = ray.origin + dir * reach;
    const Vector3 r(radius);
    std::vector<Collider*> candidates;
    // The box encloses the whole sweep: 10 units along x from the origin with radius 1 spans
    // (-1,-1,-1) to (11,1,1). For very long casts, infinite ones included, every collider is tried
    // instead, with the sorting and filtering that Candidates would have done.
    if (reach < 1e5f) {
        candidates = Candidates(ToBt(glm::min(ray.origin, end) - r), ToBt(glm::max(ray.origin, end) + r), f);
    } else {
        candidates = m_Colliders;
        SortBySerial3D(candidates);
        std::erase_if(candidates, [&](Collider* c) { return !Accepts(c, f); });
    }
    for (Collider* c : candidates) {
        RaycastHit hit;
        if (SphereCastCollider(c, ray, radius, maxDistance, hit, true)) hits.push_back(hit);
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance() < b.distance(); });
    if (nearestOnly && hits.size() > 1) hits.resize(1);
    return hits;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& p, float radius, const QueryFilter& f) {
    SyncIfAuto();
    std::vector<Collider*> out;
    const Vector3 r(std::max(radius, 0.0f));
    for (Collider* c : Candidates(ToBt(p - r), ToBt(p + r), f)) {
        Vector3 closest;
        // Touching counts as overlap. With radius zero this still finds convex colliders around p,
        // whose distance is negative.
        if (DistanceToCollider(c, p, closest, true) <= radius) out.push_back(c);
    }
    return out;
}

} // namespace engine::physics_internal
