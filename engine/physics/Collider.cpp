// Colliders: registration with the world while active and enabled, materials, and the queries
// against one collider (ray, closest point, bounds), which read the transform as it is now.
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/internal/PhysicsWorld.h"

namespace engine {

using physics_internal::PhysicsWorld;

// The contact offset is read from the world's settings at construction, replacing the in-class
// 0.01. A later change to that setting does not reach colliders already built.
Collider::Collider() : m_State(std::make_unique<physics_internal::ColliderState>()) {
    m_State->owner = this;
    m_ContactOffset = PhysicsWorld::Get().settings.defaultContactOffset;
}

// The copy gets a fresh state record pointing back at itself, so it does not inherit the source's
// registration. It starts out sharing the material, and its first material() call makes a clone.
Collider::Collider(const Collider& other)
    : Component(other), m_IsTrigger(other.m_IsTrigger), m_ContactOffset(other.m_ContactOffset),
      m_Material(other.m_Material), m_OwnMaterial(false), m_ShapeVersion(other.m_ShapeVersion),
      m_State(std::make_unique<physics_internal::ColliderState>()) {
    m_State->owner = this;
}

Collider::~Collider() {
    if (m_State->registered) PhysicsWorld::Get().Unregister(this);
}

void Collider::OnEnable() { PhysicsWorld::Get().Register(this); }
void Collider::OnDisable() { PhysicsWorld::Get().Unregister(this); }
void Collider::OnDestroy() {
    if (m_State->registered) PhysicsWorld::Get().Unregister(this);
}

void Collider::SetIsTrigger(bool trigger) {
    if (trigger == m_IsTrigger) return;
    m_IsTrigger = trigger;
    // The shape version stays as it is, because a trigger change leaves the geometry alone. An
    // unregistered collider only stores the flag.
    if (m_State->registered) PhysicsWorld::Get().MarkStructureDirty();
}

void Collider::SetSharedMaterial(Ref<PhysicMaterial> m) {
    m_Material = std::move(m);
    m_OwnMaterial = false;
    if (m_State->registered) PhysicsWorld::Get().MarkStructureDirty();
}

// Clones once, then returns the same instance until SetSharedMaterial clears the flag. A shared
// "Ice" becomes "Ice (Instance)", and with no material set a default one is made.
Ref<PhysicMaterial> Collider::material() {
    if (!m_OwnMaterial) {
        auto copy = m_Material ? MakeRef<PhysicMaterial>(*m_Material) : MakeRef<PhysicMaterial>();
        copy->SetName((m_Material ? m_Material->name() : std::string("Default Material")) + " (Instance)");
        m_Material = copy;
        m_OwnMaterial = true;
    }
    return m_Material;
}

Ref<Rigidbody> Collider::attachedRigidbody() const {
    // The body is looked up through the world, so an unregistered collider reports none even when
    // a parent object has one.
    Rigidbody* b = m_State->registered ? PhysicsWorld::Get().AttachedBody(this) : nullptr;
    if (!b) return {};
    return Ref<Rigidbody>(std::static_pointer_cast<Rigidbody>(b->shared_from_this()));
}

Bounds Collider::bounds() const {
    Bounds b;
    if (!isActiveAndEnabled()) {
        if (gameObjectPtr()) b.center = gameObjectPtr()->transformPtr()->position();
        return b;
    }
    auto* self = const_cast<Collider*>(this);
    btCollisionShape* shape = PhysicsWorld::Get().EnsureShape(self);
    if (!shape) {
        b.center = physics_internal::FromBt(PhysicsWorld::ShapeTransform(this).getOrigin());
        return b;
    }
    btVector3 mn, mx;
    // The box is axis-aligned around the shape as placed, so rotation enlarges it: a unit cube
    // turned 45 degrees about y spans about 1.41 in x and z.
    shape->getAabb(PhysicsWorld::ShapeTransform(this), mn, mx);
    b.SetMinMax(physics_internal::FromBt(mn), physics_internal::FromBt(mx));
    return b;
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    // Written as a negated comparison so that a NaN distance is rejected along with zero and
    // negative ones.
    if (!isActiveAndEnabled() || !(maxDistance > 0.0f)) return false;
    return PhysicsWorld::Get().RayCollider(const_cast<Collider*>(this), ray, maxDistance, hit);
}

Vector3 Collider::ClosestPoint(const Vector3& position) const {
    if (!isActiveAndEnabled()) return position;
    // Starts as the input, so position comes back unchanged unless the query writes a nearer
    // point.
    Vector3 closest = position;
    PhysicsWorld::Get().DistanceToCollider(const_cast<Collider*>(this), position, closest);
    return closest;
}

Vector3 Collider::ClosestPointOnBounds(const Vector3& position) const {
    Bounds b = bounds();
    // Clamps each axis separately: with bounds from 0 to 1, (2, 0.5, -1) gives (1, 0.5, 0), and a
    // point inside is returned as is.
    return glm::clamp(position, b.min(), b.max());
}

} // namespace engine
