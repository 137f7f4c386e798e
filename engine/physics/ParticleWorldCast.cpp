// What particles hit in the world and which trigger colliders they are in: the physics world's
// casts and overlap tests, handed to the particle systems by the library's front door (rendering,
// where particles live, sits below physics).
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/physics/internal/PhysicsWorld2D.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

namespace {

// A particle of radius 0 is a segment; a larger one a swept sphere. Triggers are not hit.
bool CastParticleThroughWorld(const Vector3& from, const Vector3& to, float radius, int layerMask,
                              ParticleWorldHit& out) {
    const Vector3 move = to - from;
    const float length = glm::length(move);
    if (length <= 0) return false;
    const Ray ray(from, move / length);
    RaycastHit hit;
    const bool found = radius > 0
                           ? Physics::SphereCast(ray, radius, hit, length, layerMask, QueryTriggerInteraction::Ignore)
                           : Physics::Raycast(ray, hit, length, layerMask, QueryTriggerInteraction::Ignore);
    if (!found) return false;
    out.point = hit.point();
    out.normal = hit.normal();
    out.distance = hit.distance();
    out.collider = hit.collider();
    return true;
}

// The same across x and y among the 2-D colliders; the hit keeps the particle's depth there.
// Triggers are flown through whatever the 2-D queries' setting says.
bool CastParticleThroughWorld2D(const Vector3& from, const Vector3& to, float radius, int layerMask,
                                ParticleWorldHit& out) {
    const Vector2 start(from), move(to - from);
    const float length = glm::length(move);
    if (length <= 0) return false;
    const Vector2 dir = move / length;
    const std::vector<RaycastHit2D> hits = radius > 0 ? Physics2D::CircleCastAll(start, radius, dir, length, layerMask)
                                                      : Physics2D::RaycastAll(start, dir, length, layerMask);
    for (const RaycastHit2D& hit : hits) {
        // A cast that starts touching a collider reports it at once, facing back along the cast:
        // that is a particle leaving or resting on the surface it last hit, not a new hit.
        if (!hit.collider() || hit.collider()->isTrigger() || hit.fraction() <= 0) continue;
        const float f = Mathf::Clamp01(hit.fraction());
        out.point = Vector3(hit.point(), from.z + (to.z - from.z) * f);
        out.normal = Vector3(hit.normal(), 0.0f);
        out.distance = glm::length(to - from) * f;
        out.collider = hit.collider();
        return true;
    }
    return false;
}

// A particle is in a 3-D collider when the collider's nearest point lies within its radius (the
// centre itself when inside), in a 2-D one when its centre lies in the shape or its circle (in x
// and y) touches it; trigger or not, and in none that is off.
bool ParticleOverlapsCollider(const Component& component, const Vector3& centre, float radius) {
    if (!component.isActiveAndEnabled()) return false;
    if (const auto* c = dynamic_cast<const Collider*>(&component))
        return glm::distance(c->ClosestPoint(centre), centre) <= radius;
    const auto* flat = dynamic_cast<const Collider2D*>(&component);
    if (!flat) return false;
    const Vector2 at(centre);
    if (flat->OverlapPoint(at)) return true;
    if (radius <= 0) return false;
    const Bounds box = flat->bounds();
    if (at.x < box.min().x - radius || at.x > box.max().x + radius || at.y < box.min().y - radius ||
        at.y > box.max().y + radius)
        return false;
    b2CircleShape circle;
    circle.m_p = physics_internal::ToB2(at);
    circle.m_radius = radius;
    physics_internal::QueryFilter2D filter;
    filter.layerMask = 1 << flat->gameObjectPtr()->layer();
    for (const Collider2D* hit : physics_internal::PhysicsWorld2D::Get().OverlapShape(circle, filter))
        if (hit == flat) return true;
    return false;
}

// The boxes of the colliders a 3-D cast could hit within a box: the shapes as the world holds
// them, which is what the casts test.
void ParticleWorldBoxesAround(const Vector3& min, const Vector3& max, int layerMask,
                              std::vector<ParticleWorldBox>& out) {
    using namespace physics_internal;
    out.clear();
    if (!PhysicsWorld::Exists()) return;
    PhysicsWorld& world = PhysicsWorld::Get();
    world.SyncIfAuto();
    QueryFilter filter;
    filter.layerMask = layerMask;
    filter.hitTriggers = false;
    for (Collider* c : world.Candidates(ToBt(min), ToBt(max), filter)) {
        btCollisionShape* shape = nullptr;
        btTransform pose;
        if (!world.WorldShape(c, shape, pose)) continue;
        btVector3 lo, hi;
        shape->getAabb(pose, lo, hi);
        out.push_back({FromBt(lo), FromBt(hi)});
    }
}

// The same among the 2-D colliders, each box through every depth.
void ParticleWorldBoxesAround2D(const Vector3& min, const Vector3& max, int layerMask,
                                std::vector<ParticleWorldBox>& out) {
    out.clear();
    for (const Ref<Collider2D>& c : Physics2D::OverlapAreaAll(Vector2(min), Vector2(max), layerMask)) {
        if (!c || c->isTrigger()) continue;
        const Bounds b = c->bounds();
        out.push_back(
            {Vector3(b.min().x, b.min().y, -Mathf::Infinity), Vector3(b.max().x, b.max().y, Mathf::Infinity)});
    }
}

} // namespace

void RegisterParticleWorldCast() {
    ParticleSystem::SetWorldCast(&CastParticleThroughWorld);
    ParticleSystem::SetWorldCast2D(&CastParticleThroughWorld2D);
    ParticleSystem::SetOverlapTest(&ParticleOverlapsCollider);
    ParticleSystem::SetWorldBoxes(&ParticleWorldBoxesAround);
    ParticleSystem::SetWorldBoxes2D(&ParticleWorldBoxesAround2D);
}

} // namespace engine
