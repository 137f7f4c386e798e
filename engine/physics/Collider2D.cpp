// 2D colliders: registration with the 2D world while active and enabled, and the queries against
// one collider, which use shapes built in world space from the transform as it is now.
#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/internal/PhysicsWorld2D.h"

namespace engine {

using physics_internal::PhysicsWorld2D;

Collider2D::Collider2D() : m_State(std::make_unique<physics_internal::Collider2DState>()) { m_State->owner = this; }

// The own-material flag is not copied and keeps its default of false, so the copy shares the
// material until it calls material(). The state record is new, which leaves the copy unregistered.
Collider2D::Collider2D(const Collider2D& o)
    : Component(o), m_Offset(o.m_Offset), m_IsTrigger(o.m_IsTrigger), m_Density(o.m_Density), m_Material(o.m_Material),
      m_ShapeVersion(o.m_ShapeVersion), m_State(std::make_unique<physics_internal::Collider2DState>()) {
    m_State->owner = this;
}

Collider2D::~Collider2D() {
    auto& world = PhysicsWorld2D::Get();
    if (m_State->registered) world.Unregister(this);
    // Runs even for a collider that is not registered, since the world must not keep a pointer to
    // it past this point.
    world.Forget(this);
}

// The clone has the same values as the material it replaces, so the shape version need not change
// here. SetSharedMaterial clears the flag, and the next call then clones again.
Ref<PhysicsMaterial2D> Collider2D::material() {
    if (!m_OwnMaterial) {
        auto copy = m_Material ? MakeRef<PhysicsMaterial2D>(*m_Material) : MakeRef<PhysicsMaterial2D>();
        copy->SetName((m_Material ? m_Material->name() : std::string("Default Material 2D")) + " (Instance)");
        m_Material = copy;
        m_OwnMaterial = true;
    }
    return m_Material;
}

void Collider2D::OnEnable() { PhysicsWorld2D::Get().Register(this); }
void Collider2D::OnDisable() { PhysicsWorld2D::Get().Unregister(this); }
void Collider2D::OnDestroy() {
    if (m_State->registered) PhysicsWorld2D::Get().Unregister(this);
}

void Collider2D::SetIsTrigger(bool t) {
    if (t == m_IsTrigger) return;
    m_IsTrigger = t;
    // Unlike the 3D collider, this signals the change through the shape version, so it needs no
    // check for registration.
    ShapeChanged();
}

Ref<Rigidbody2D> Collider2D::attachedRigidbody() const {
    Rigidbody2D* b = m_State->registered ? PhysicsWorld2D::Get().AttachedBody(this) : nullptr;
    if (!b) return {};
    return Ref<Rigidbody2D>(std::static_pointer_cast<Rigidbody2D>(b->shared_from_this()));
}

Bounds Collider2D::bounds() const {
    Bounds out;
    Transform* t = gameObjectPtr() ? gameObjectPtr()->transformPtr() : nullptr;
    if (!t) return out;
    const float z = t->position().z;
    // Set before the early returns below, so a disabled collider, or one that yields no shapes,
    // still reports its object's position as the centre.
    out.center = t->position();
    if (!isActiveAndEnabled()) return out;
    const auto& shapes = PhysicsWorld2D::Get().QueryShapes(const_cast<Collider2D*>(this));
    // The query shapes are already in world space, so they are measured with an identity
    // transform; passing the object's own would apply it twice.
    b2Transform identity;
    identity.SetIdentity();
    bool any = false;
    Vector3 mn(0.0f), mx(0.0f);
    for (const auto& shape : shapes) {
        // A chain shape has one child per edge and each has its own box, so all children are
        // merged.
        for (int child = 0; child < shape->GetChildCount(); ++child) {
            b2AABB box;
            shape->ComputeAABB(&box, identity, child);
            const Vector3 lo(box.lowerBound.x, box.lowerBound.y, z), hi(box.upperBound.x, box.upperBound.y, z);
            // The first box is taken whole. Merging it with the zero start values would drag the
            // bounds to the origin: a shape spanning x 5 to 6 would report 0 to 6.
            mn = any ? glm::min(mn, lo) : lo;
            mx = any ? glm::max(mx, hi) : hi;
            any = true;
        }
    }
    if (any) out.SetMinMax(mn, mx);
    return out;
}

bool Collider2D::OverlapPoint(const Vector2& point) const {
    if (!isActiveAndEnabled()) return false;
    b2Transform identity;
    identity.SetIdentity();
    for (const auto& shape : PhysicsWorld2D::Get().QueryShapes(const_cast<Collider2D*>(this)))
        if (shape->TestPoint(identity, physics_internal::ToB2(point))) return true;
    return false;
}

bool Collider2D::IsTouching(const Ref<Collider2D>& other) const {
    // A null other gives false without asking the world.
    return other && PhysicsWorld2D::Get().Touching(this, other.get());
}

bool Collider2D::IsTouchingLayers(int layerMask) const { return PhysicsWorld2D::Get().TouchingLayers(this, layerMask); }

} // namespace engine
