// The capsule mover. A move is made in three passes over the world's colliders (the shapes the
// world held at its last sync): up by the step offset (and any upward motion), sideways with up to
// four slides along what it meets, then down by the step taken (and any downward motion). A move
// whose down pass lands on a slope too steep to stand on is made again without the step, so a
// steep slope is never climbed in small steps. In the side pass a surface leans the move upwards
// only when it is a walkable slope: its sweep normal matches the face a ray finds there (a ledge's
// edge gives a slanted sweep normal but a flat or upright face), so ledges above the step offset
// stop the capsule like walls. Likewise the capsule stands on a ledge's edge when the face beside
// the edge is flat enough.
#include "engine/physics/CharacterController.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/internal/ComponentObject.h"
#include "engine/physics/internal/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

namespace engine {

using physics_internal::FromBt;
using physics_internal::PhysicsWorld;
using physics_internal::ToBt;
using physics_internal::TransformOf;

GameObject* ControllerColliderHit::gameObject() const { return collider ? collider->gameObjectPtr() : nullptr; }

const char* ToString(CollisionFlags flags) {
    static const char* names[] = {"None",  "Sides",       "Above",       "Sides|Above",
                                  "Below", "Sides|Below", "Above|Below", "Sides|Above|Below"};
    const int i = static_cast<int>(flags);
    return i >= 0 && i < 8 ? names[i] : "?";
}

namespace {

constexpr int kSlides = 4;
const Vector3 kUp{0.0f, 1.0f, 0.0f};

// The capsule in world units: radius and the length of its straight part.
struct CapsuleSize {
    float radius, cylinder;
};

CapsuleSize WorldCapsule(const Transform* t, float radius, float height) {
    const Vector3 s = t ? glm::abs(t->lossyScale()) : Vector3(1.0f);
    const float r = std::max(radius * std::max(s.x, s.z), 1e-4f);
    return {r, std::max(height * s.y - 2.0f * r, 0.0f)};
}

Vector3 Flatten(const Vector3& n) {
    Vector3 f(n.x, 0.0f, n.z);
    const float len = glm::length(f);
    return len > 1e-5f ? f / len : Vector3(0.0f);
}

} // namespace

// What one attempt at a move found.
struct CharacterController::Pass {
    CollisionFlags flags = CollisionFlags::None;
    bool steepBelow = false;
    std::vector<std::pair<SweepHit, Vector3>> hits; // with the direction of the pass that met it
};

bool CharacterController::Sweep(const Vector3& from, const Vector3& dir, float distance, SweepHit& best) const {
    if (!(distance > 0.0f)) return false;
    auto& world = PhysicsWorld::Get();
    const Transform* t = TransformOf(this);
    const CapsuleSize size = WorldCapsule(t, radius(), height());
    btCapsuleShape capsule(size.radius, size.cylinder);
    const Vector3 to = from + dir * distance;
    const Vector3 reach(size.radius, size.radius + size.cylinder * 0.5f, size.radius);
    physics_internal::QueryFilter filter;
    filter.hitTriggers = false;
    filter.layerMask = 0;
    const int layer = physics_internal::LayerOf(this);
    for (int l = 0; l < 32; ++l)
        if (world.LayersCollide(layer, l)) filter.layerMask |= 1 << l;
    bool found = false;
    best.distance = Mathf::Infinity;
    for (Collider* c : world.Candidates(ToBt(glm::min(from, to) - reach - Vector3(m_SkinWidth)),
                                        ToBt(glm::max(from, to) + reach + Vector3(m_SkinWidth)), filter)) {
        if (c == this || world.PairIgnored(this, c)) continue;
        btCollisionShape* shape = nullptr;
        btTransform tr;
        if (!world.WorldShape(c, shape, tr) || !shape) continue;
        auto& s = c->state();
        s.query.setCollisionShape(shape);
        s.query.setWorldTransform(tr);
        s.query.setUserPointer(&s.tag);
        btCollisionWorld::ClosestConvexResultCallback cb(ToBt(from), ToBt(to));
        btCollisionWorld::objectQuerySingle(&capsule, btTransform(btQuaternion::getIdentity(), ToBt(from)),
                                            btTransform(btQuaternion::getIdentity(), ToBt(to)), &s.query, shape, tr, cb,
                                            0.0f);
        if (!cb.hasHit()) continue;
        Vector3 n = FromBt(cb.m_hitNormalWorld);
        const float len = glm::length(n);
        if (len < 1e-6f) continue;
        n /= len;
        // A surface the move leaves or runs along does not stop it (this also frees a capsule
        // that starts touching one).
        if (glm::dot(n, dir) > -1e-4f) continue;
        const float d = cb.m_closestHitFraction * distance;
        if (d < best.distance) {
            best = SweepHit{c, d, FromBt(cb.m_hitPointWorld), n};
            found = true;
        }
    }
    return found;
}

bool CharacterController::Standable(const SweepHit& hit, const Vector3& center, float highestEdge) const {
    const float limit = std::cos(m_SlopeLimit * Mathf::Deg2Rad);
    if (glm::dot(hit.normal, kUp) >= limit - 1e-4f) return true;
    // Resting on an edge: one within the step's reach of where the move started holds the capsule
    // when the face beside the contact point, away from the capsule's axis, is flat enough.
    if (hit.point.y > highestEdge) return false;
    const Vector3 out = Flatten(hit.point - center);
    RaycastHit face;
    const Ray ray(hit.point + out * 0.02f + kUp * 0.05f, -kUp);
    if (!PhysicsWorld::Get().RayCollider(hit.collider, ray, 0.1f, face, true)) return false;
    return glm::dot(face.normal(), kUp) >= limit - 1e-4f;
}

bool CharacterController::Walkable(const SweepHit& hit) const {
    const float limit = std::cos(m_SlopeLimit * Mathf::Deg2Rad);
    if (glm::dot(hit.normal, kUp) < limit - 1e-4f) return false;
    // The face under the contact point, found by a short ray along the sweep normal.
    RaycastHit face;
    const Ray ray(hit.point + hit.normal * 0.05f, -hit.normal);
    if (!PhysicsWorld::Get().RayCollider(hit.collider, ray, 0.1f, face, true)) return false;
    return glm::dot(face.normal(), hit.normal) > 0.996f; // within about 5 degrees
}

void CharacterController::Slide(Vector3& p, Vector3 rest, Pass& pass, bool neverUp,
                                const std::function<bool(const SweepHit&, Vector3&)>& onHit) const {
    SweepHit hit;
    for (int i = 0; i < kSlides; ++i) {
        const float d = glm::length(rest);
        if (d < 1e-6f) break;
        const Vector3 dir = rest / d;
        if (!Sweep(p, dir, d + m_SkinWidth, hit)) {
            p += rest;
            break;
        }
        const float advance = std::max(hit.distance - m_SkinWidth, 0.0f);
        p += dir * advance;
        pass.hits.emplace_back(hit, dir);
        Vector3 n = hit.normal;
        if (!onHit(hit, n)) break;
        rest = dir * (d - advance);
        rest -= n * glm::dot(rest, n);
        if (neverUp && rest.y > 0.0f) rest.y = 0.0f; // sliding down a steep face, never up it
    }
}

Vector3 CharacterController::Attempt(const Vector3& start, const Vector3& horizontal, float vertical, float step,
                                     Pass& pass) const {
    Vector3 p = start;
    SweepHit hit;
    // Up: the upward motion first, then the step.
    const float rise = std::max(vertical, 0.0f);
    const float up = rise + step;
    float stepTaken = 0.0f;
    if (up > 0.0f) {
        float moved = up;
        if (Sweep(p, kUp, up + m_SkinWidth, hit)) {
            moved = std::max(hit.distance - m_SkinWidth, 0.0f);
            pass.flags |= CollisionFlags::Above;
            pass.hits.emplace_back(hit, kUp);
        }
        p.y += moved;
        stepTaken = Mathf::Clamp(moved - rise, 0.0f, step);
    }
    // Sideways, sliding.
    Slide(p, horizontal, pass, false, [&](const SweepHit& h, Vector3& n) {
        pass.flags |= n.y < -0.7f ? CollisionFlags::Above : CollisionFlags::Sides;
        if (!Walkable(h)) n = Flatten(n);
        return glm::dot(n, n) > 0.5f;
    });
    // Down: the step taken, then the downward motion; walkable ground stops it, steep ground slides.
    const CapsuleSize size = WorldCapsule(TransformOf(this), radius(), height());
    const float highestEdge = start.y - size.cylinder * 0.5f - size.radius - m_SkinWidth + m_StepOffset + 0.01f;
    const float down = stepTaken + std::max(-vertical, 0.0f);
    Slide(p, -kUp * down, pass, true, [&](const SweepHit& h, Vector3&) {
        if (h.normal.y <= 0.0f) {
            pass.flags |= CollisionFlags::Sides;
            return true;
        }
        pass.flags |= CollisionFlags::Below;
        if (Standable(h, p, highestEdge)) return false;
        pass.steepBelow = true;
        return true;
    });
    return p;
}

CollisionFlags CharacterController::Move(const Vector3& motion) {
    Transform* t = TransformOf(this);
    if (!t || !enabled() || !gameObjectPtr()->activeInHierarchy()) return CollisionFlags::None;
    if (glm::length(motion) < m_MinMoveDistance) return m_Flags;
    auto& world = PhysicsWorld::Get();
    world.Sync();
    const Vector3 start = MultiplyPoint3x4(t->localToWorldMatrix(), center());
    const Vector3 horizontal(motion.x, 0.0f, motion.z);
    const bool stepping = m_StepOffset > 0.0f && glm::length(horizontal) > 1e-6f;
    Pass pass;
    // The foot hovers a skin above the ground, so lifting it by the offset less the skin puts it
    // the step offset above the ground.
    const float step = stepping ? std::max(m_StepOffset - m_SkinWidth, 0.0f) : 0.0f;
    Vector3 end = Attempt(start, horizontal, motion.y, step, pass);
    if (step > 0.0f && pass.steepBelow && end.y > start.y + 1e-4f) {
        pass = Pass{};
        end = Attempt(start, horizontal, motion.y, 0.0f, pass);
    }
    t->SetPosition(t->position() + (end - start));
    world.Sync();
    m_Flags = pass.flags;
    const float dt = Time::deltaTime();
    m_Velocity = dt > 0.0f ? (end - start) / dt : Vector3(0.0f);

    // One message per collider touched, to every component of this object.
    std::vector<Collider*> told;
    for (const auto& [h, dir] : pass.hits) {
        if (std::find(told.begin(), told.end(), h.collider) != told.end()) continue;
        told.push_back(h.collider);
        ControllerColliderHit info;
        info.controller = physics_internal::RefOf(this);
        info.collider = physics_internal::RefOf(h.collider);
        info.point = h.point;
        info.normal = h.normal;
        info.moveDirection = dir;
        info.moveLength = glm::length(motion);
        physics_internal::Send(gameObjectPtr(), [&](Component& c) { c.OnControllerColliderHit(info); });
    }
    return m_Flags;
}

bool CharacterController::SimpleMove(const Vector3& speed) {
    const float dt = Time::deltaTime();
    m_FallSpeed = isGrounded() ? 0.0f : m_FallSpeed + Physics::gravity().y * dt;
    Move(Vector3(speed.x, 0.0f, speed.z) * dt + Vector3(0.0f, std::min(m_FallSpeed, -0.01f) * dt, 0.0f));
    return isGrounded();
}

} // namespace engine
